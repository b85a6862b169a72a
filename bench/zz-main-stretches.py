#!/usr/bin/env python3
"""zz-main-stretches.py PERF_DATA [MIN_MS] [TOP]: the main thread's busy stretches in a recording
of zz-window-holds.py made with ZZ_WINDOW_PERF=PERF_DATA (perf samples of the main thread alone, with
their stacks). A stretch is a run of samples under 15 ms apart: the thread working without a pause
back in the event loop's wait. Each stretch of MIN_MS (default 100) or more is told with its start
(seconds from the first sample), its length, and the TOP (default 25) functions found most often on
its stacks, with the share of its samples that hold each (the event loop's own frames left out):
where the window's time went.

zz-main-stretches.py PERF_DATA --log LOG [MIN_MS] [TOP]: with the recording's switches
(sched_switch) and the standard error of a run with ZZ_PROBE_LOG=1 (the probe's round trips and
the spans), each span's main-thread work (the samples, as milliseconds: 400 a second) with the TOP
functions in it, and each round trip over MIN_MS (default 100) with the work inside it and the
time the thread was off the processor: preempted while runnable (waiting for a processor: load)
or asleep (waiting for something: the frames where it slept that are not the event loop's poll).
"""
import collections
import subprocess
import sys


# Frames on every stack of the main thread: the event loop's and the program's entry.
LOOP = ("[unknown]", "main", "_start", "__libc_start_call_main", "__libc_start_main@@GLIBC_2.34", "QEventLoop::exec",
        "QCoreApplication::exec", "QCoreApplication::notifyInternal2", "QApplicationPrivate::notify_helper",
        "QApplication::notify", "QEventDispatcherGlib::processEvents", "g_main_context_iteration",
        "g_main_context_dispatch", "QCoreApplicationPrivate::sendPostedEvents")


# The recording's events in order: (time, kind, frames, state), kind "sample" or "switch" (the
# thread leaving the processor, state its prev_state: R preempted, S or D asleep).
def events_of(path):
    text = subprocess.run(["perf", "script", "-i", path, "-F", "time,event,ip,sym,trace", "--no-inline"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, errors="replace",
                          check=True).stdout
    events = []
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            head = line.split(":", 1)
            switch = "sched_switch" in line
            state = line.split("prev_state=", 1)[1].split()[0] if "prev_state=" in line else ""
            events.append((float(head[0]), "switch" if switch else "sample", [], state))
        elif events:
            parts = line.strip().split(None, 1)
            events[-1][2].append(parts[1] if len(parts) > 1 else parts[0])
    return events


def samples_of(path):
    return [(t, frames) for t, kind, frames, _ in events_of(path) if kind == "sample"]


SAMPLE_MS = 2.5  # 400 samples a second
POLL = ("__poll", "poll", "do_sys_poll", "g_main_context_poll", "g_main_context_iterate.constprop.0")


def top_of(samples, top):
    held = collections.Counter()
    for frames in samples:
        held.update(set(frames) - set(LOOP))
    return held.most_common(top)


# Each span's work and its longest round trips' work and waits (see the header).
def by_log(path, log, min_ms, top):
    events = events_of(path)
    spans, trips = [], []
    with open(log, errors="replace") as f:
        for line in f:
            w = line.split()
            if len(w) >= 6 and w[0] == "span":
                spans.append((w[1], float(w[3]), float(w[5])))
            elif len(w) >= 6 and w[0] == "ping":
                trips.append((float(w[5]) - float(w[2]) / 1000, float(w[5]), float(w[2])))

    def inside(t0, t1):
        return [e for e in events if t0 <= e[0] <= t1]

    def offs(t0, t1):
        # Each switch off the processor lasts until the thread's next event.
        preempted, asleep, where = 0.0, 0.0, collections.Counter()
        for i, e in enumerate(events):
            if e[1] != "switch" or not t0 <= e[0] <= t1:
                continue
            back = events[i + 1][0] if i + 1 < len(events) else t1
            ms = (min(back, t1) - e[0]) * 1000
            if e[3].startswith("R"):
                preempted += ms
            elif not any(f in POLL for f in e[2]):
                asleep += ms
                user = [f for f in e[2] if not f.startswith(("__schedule", "schedule", "do_syscall", "entry_SYSCALL"))]
                where[" < ".join(user[:4])] += ms
        return preempted, asleep, where

    for name, t0, t1 in spans:
        mine = inside(t0, t1)
        samples = [e[2] for e in mine if e[1] == "sample"]
        preempted, asleep, where = offs(t0, t1)
        print("== span %s: %.2f s, work %.0f ms, preempted %.0f ms, asleep outside the loop's poll %.0f ms" % (
            name, t1 - t0, len(samples) * SAMPLE_MS, preempted, asleep))
        for fn, count in top_of(samples, top):
            print("   %6.0f ms %s" % (count * SAMPLE_MS, fn[:150]))
        for place, ms in where.most_common(3):
            print("   asleep %.0f ms in %s" % (ms, place[:200]))
        for s0, s1, rtt in trips:
            if rtt < min_ms or not t0 <= s1 <= t1:
                continue
            samples = [e[2] for e in inside(s0, s1) if e[1] == "sample"]
            preempted, asleep, where = offs(s0, s1)
            print("   -- round trip %.0f ms at %.2f s: work %.0f ms, preempted %.0f ms, asleep %.0f ms" % (
                rtt, s0 - t0, len(samples) * SAMPLE_MS, preempted, asleep))
            for fn, count in top_of(samples, 8):
                print("      %6.0f ms %s" % (count * SAMPLE_MS, fn[:140]))
            for place, ms in where.most_common(2):
                print("      asleep %.0f ms in %s" % (ms, place[:200]))


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    if len(sys.argv) > 3 and sys.argv[2] == "--log":
        by_log(sys.argv[1], sys.argv[3], float(sys.argv[4]) if len(sys.argv) > 4 else 100.0,
               int(sys.argv[5]) if len(sys.argv) > 5 else 25)
        return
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
