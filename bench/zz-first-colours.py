#!/usr/bin/env python3
"""zz-first-colours.py PROBE FILE RUNS PROGRAM...: when the editor's first screen of a file shows,
and when it shows in colour, through the real window (zz-window-holds.py's Run, on a private
Xvfb of its own a run), the programs taking turns RUNS times each.

Each run starts the program on FILE, waits for its window and reads the editor's rows (the probe's
band, every 10 ms) until the program is idle. A row image counts as text once more than `INK`
pixels of the text's columns differ from the background, and as coloured once more than `COLOURED` pixels are
of a saturated colour (the syntax colours; the text's own ink and the interface are grey) beyond
what the first image held. Printed a line a run, then the medians a program, then the load:

  first-colours PROGRAM shown_s S text_s T colours_s C colours_after_shown_s D

all from the launch but the last. With ZZ_COLOURS_SHOTS=DIR the first coloured image of each run
is written there as a PPM (to see that it is what it says).
"""
import importlib.util
import os
import statistics
import struct
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("zz_window_holds", os.path.join(HERE, "zz-window-holds.py"))
holds = importlib.util.module_from_spec(spec)
spec.loader.exec_module(holds)

# The editor's first six lines of text (window rows 90 to 240, columns 395 to 1200 of the window
# of 1320x860 the program opens with; left of them the gutter and the sidebar, right the
# minimap), below the welcome screen's logo.
BAND_Y, BAND_H, BAND_MS = 90, 150, 10
LEFT, RIGHT = 395, 1200
INK = 1500
COLOURED = 300


def text_columns(pixels, width, height):
    return b"".join(pixels[(y * width + LEFT) * 4:(y * width + RIGHT) * 4] for y in range(height))


def saturated(pixels):
    return sum(1 for b, g, r in zip(pixels[0::4], pixels[1::4], pixels[2::4]) if max(r, g, b) - min(r, g, b) > 90)


def ink(pixels):
    # The most common pixel of a sample is the background.
    sample = {}
    for i in range(0, len(pixels), 4 * 97):
        key = pixels[i:i + 3]
        sample[key] = sample.get(key, 0) + 1
    background = max(sample, key=sample.get)
    words = memoryview(pixels).cast("I")
    value = int.from_bytes(background + bytes([pixels[3]]), "little")
    return len(words) - sum(1 for w in words if (w & 0xFFFFFF) == (value & 0xFFFFFF))


def read_band(path):
    with open(path, "rb") as f:
        head = f.readline().split()
        width, height, count = int(head[1]), int(head[2]), int(head[3])
        for _ in range(count):
            at = struct.unpack("d", f.read(8))[0]
            yield at, width, height, f.read(width * height * 4)


def one_run(program, probe, path, display, shots, index):
    run = holds.Run(program, probe, os.path.dirname(path), os.path.basename(path), display)
    try:
        run.ask("band %d %d %d" % (BAND_Y, BAND_H, BAND_MS))
        run.idle()
        band = os.path.join(run.home, "band.bin")
        run.ask("bandsave " + band)
        text_at = colours_at = None
        base = None
        for at, width, height, pixels in read_band(band):
            pixels = text_columns(pixels, width, height)
            width = RIGHT - LEFT
            colour = saturated(pixels)
            if base is None:
                base = colour
            if text_at is None and ink(pixels) > INK:
                text_at = at
            if colour > base + COLOURED:
                colours_at = at
                if shots:
                    with open(os.path.join(shots, "%d-%s.ppm" % (index, os.path.basename(program))), "wb") as out:
                        out.write(b"P6 %d %d 255\n" % (width, height))
                        out.write(bytes(v for i in range(0, len(pixels), 4) for v in (pixels[i + 2], pixels[i + 1], pixels[i])))
                break
        since = lambda at: at - run.started if at is not None else float("nan")
        return run.shown_s, since(text_at), since(colours_at), since(colours_at) - run.shown_s
    finally:
        run.end()


def main():
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    probe, path, runs = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), int(sys.argv[3])
    programs = [os.path.abspath(p) for p in sys.argv[4:]]
    shots = os.environ.get("ZZ_COLOURS_SHOTS")
    results = {p: [] for p in programs}
    for index in range(runs):
        for program in programs:
            server, display = holds.start_server()
            try:
                figures = one_run(program, probe, path, display, shots, index)
            finally:
                server.terminate()
                server.wait()
            results[program].append(figures)
            print("first-colours %s shown_s %.2f text_s %.2f colours_s %.2f colours_after_shown_s %.2f" % (
                (program,) + figures), flush=True)
    for program, rows in results.items():
        print("median %s shown_s %.2f text_s %.2f colours_s %.2f colours_after_shown_s %.2f" % (
            (program,) + tuple(statistics.median(r[k] for r in rows) for k in range(4))), flush=True)
    print("load %s" % " ".join(open("/proc/loadavg").read().split()[:3]), flush=True)


if __name__ == "__main__":
    main()
