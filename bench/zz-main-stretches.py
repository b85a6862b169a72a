#!/usr/bin/env python3
"""zz-main-stretches.py PERF_DATA [MIN_MS] [TOP]: the main thread's busy stretches in a recording
of zz-window-holds.py made with ZZ_WINDOW_PERF=PERF_DATA (perf samples of the main thread alone, with
their stacks). A stretch is a run of samples under 15 ms apart: the thread working without a pause
back in the event loop's wait. Each stretch of MIN_MS (default 100) or more is told with its start
(seconds from the first sample), its length, and the TOP (default 25) functions found most often on
its stacks, with the share of its samples that hold each (the event loop's own frames left out):
where the window's time went.
"""
import collections
import subprocess
import sys


# Frames on every stack of the main thread: the event loop's and the program's entry.
LOOP = ("[unknown]", "main", "_start", "__libc_start_call_main", "__libc_start_main@@GLIBC_2.34", "QEventLoop::exec",
        "QCoreApplication::exec", "QCoreApplication::notifyInternal2", "QApplicationPrivate::notify_helper",
        "QApplication::notify", "QEventDispatcherGlib::processEvents", "g_main_context_iteration",
        "g_main_context_dispatch", "QCoreApplicationPrivate::sendPostedEvents")


def samples_of(path):
    text = subprocess.run(["perf", "script", "-i", path, "-F", "time,ip,sym", "--no-inline"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True, errors="replace", check=True).stdout
    samples = []
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            samples.append((float(line.split(":")[0]), []))
        elif samples:
            parts = line.strip().split(None, 1)
            samples[-1][1].append(parts[1] if len(parts) > 1 else parts[0])
    return samples


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    min_ms = float(sys.argv[2]) if len(sys.argv) > 2 else 100.0
    top = int(sys.argv[3]) if len(sys.argv) > 3 else 25
    samples = samples_of(sys.argv[1])
    if not samples:
        return
    start = 0
    for i in range(1, len(samples) + 1):
        if i < len(samples) and samples[i][0] - samples[i - 1][0] <= 0.015:
            continue
        stretch = samples[start:i]
        start = i
        length_ms = (stretch[-1][0] - stretch[0][0]) * 1000
        if length_ms < min_ms:
            continue
        held = collections.Counter()
        for _, frames in stretch:
            held.update(set(frames) - set(LOOP))
        print("== at %.2f s: %.0f ms, %d samples" % (stretch[0][0] - samples[0][0], length_ms, len(stretch)))
        for name, count in held.most_common(top):
            print("   %5.1f%% %s" % (100.0 * count / len(stretch), name[:150]))


if __name__ == "__main__":
    main()
