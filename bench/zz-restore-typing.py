#!/usr/bin/env python3
"""zz-restore-typing.py PROGRAM PROBE FOLDER [dirty|clean]... : how late letters typed while a session
comes back show, through the real window on a private Xvfb (zz-window-holds.py's runs and probe).

FOLDER receives restore-repo/ once, a Git repository with three documents committed in its folder
docs/ (the project folder): u8.js (12 MiB of JavaScript, UTF-8), u16.log (a log of 12 Mi characters
in UTF-16 with its mark, 24 MiB: read on the open worker) and w1252.csv (3 MiB of CSV with accents in
windows-1252), each beginning with an empty line. Each run makes its session by running the program
on a fresh home: u16.log opened with the folder, then w1252.csv and u8.js handed over by second
launches, the active document last. dirty: "k" typed at the top of each (each backup written whole),
then in u8.js 120 more edits (twelve lines of nine letters, then Return: the caret on an empty
line), which go to its backup's journal; then the program killed with SIGKILL, so that the journal
read at the restart is the one the program wrote. clean: no edits, the program ended with SIGTERM
(its session written). Before the end, ten commas typed at the caret and taken back (BackSpace, or
Ctrl+Z when clean) find the caret's row on the screen.

Then the program starts again in that home without a file and, from its window's first showing, a
comma is typed every 50 ms (ZZ_LETTERS, default 60) while the probe reads the caret's row every 4 ms.
Each letter shows when its glyph's columns (commas keep apart) hold what they hold at the end: "MODE.letters late_ms
median M max X first_shown_s F sent N shown S" (lateness: from the key's sending to its showing;
first_shown_s: from the window's showing to the first letter shown), then the span from the window's
showing until idle as zz-window-holds.py reports it (MODE.open). With ZZ_RESTORE_CHECK=1 the active
document's text is read back through the clipboard and compared with what was typed into its file
("MODE.text same 1"); with ZZ_LETTERS_EACH=1 each letter's lateness, the keys' times and the times the
row changed (seconds from the window's showing); with ZZ_WINDOW_SHOTS=FOLDER the row and the window as
they end (MODE.band.ppm, MODE.final.ppm). Then "load" with the load averages.
"""
import importlib.util
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("zz_window_holds", os.path.join(here, "zz-window-holds.py"))
holds = importlib.util.module_from_spec(spec)
spec.loader.exec_module(holds)

MIB = 1024 * 1024
REPO = "restore-repo"
DOCS = REPO + "/docs"
# The journal's edits in u8.js: twelve lines of nine letters (none a prefix of another, so that no
# completion takes the Return), then Return.
JOURNAL_LINES = ["%s" % (c * 9) for c in "abcdefghjmnp"]
COMMA = 0x2C  # the keysym typed


def log_lines(chars):
    out, size, i = [], 0, 0
    levels = ("INFO", "WARN", "DEBUG", "ERROR")
    while size < chars:
        s = "2026-12-18T06:%02d:%02d.%03d [%s] worker-%d: request %d served in %d ms (cache %s)\n" % (
            (i // 60000) % 60, (i // 1000) % 60, i % 1000, levels[i % 4], i % 16, i, i % 997,
            "hit" if i % 3 else "miss")
        out.append(s)
        size += len(s)
        i += 1
    return "".join(out)


def csv_lines(chars):
    names = ("José", "Mariña", "Ñandú", "Cañuelas", "Peñaflor", "Ituzaingó", "Güemes", "Señora", "Ángel", "Óscar")
    out, size, i = ["id;nombre;ciudad;importe;nota\n"], 0, 0
    while size < chars:
        s = "%d;%s %s;%s;%d,%02d;«pedido %d» — señal €\n" % (
            i, names[i % 10], names[(i // 10) % 10], names[(i // 100) % 10], i % 99991, i % 100, i)
        out.append(s)
        size += len(s)
        i += 1
    return "".join(out)


def make_repo(folder):
    repo, docs = os.path.join(folder, REPO), os.path.join(folder, DOCS)

    def make():
        os.makedirs(docs, exist_ok=True)
        with open(os.path.join(docs, "u8.js"), "wb") as f:
            f.write(b"\n" + holds.javascript(12 * MIB))
        with open(os.path.join(docs, "u16.log"), "wb") as f:
            f.write(("\n" + log_lines(12 * MIB)).encode("utf-16"))
        with open(os.path.join(docs, "w1252.csv"), "wb") as f:
            f.write(("\n" + csv_lines(3 * MIB)).encode("cp1252"))
        with open(os.path.join(repo, "README.md"), "w") as f:
            f.write("# docs\n")

    holds.committed_repository(repo, ".", make, "docs")


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    return width, height, parts[3]


# The rows of the glyphs of ten commas typed at the caret (rows where the change holds ten runs a
# glyph apart: the caret, blinking, is one run), a row more on either side, and the first comma's column.
def caret_row(before, after):
    width, height, a = read_ppm(before)
    _, _, b = read_ppm(after)
    rows = {}
    for y in range(height - 40):
        line_a, line_b = a[y * width * 3:(y + 1) * width * 3], b[y * width * 3:(y + 1) * width * 3]
        if line_a == line_b:
            continue
        xs = [x for x in range(width) if line_a[3 * x:3 * x + 3] != line_b[3 * x:3 * x + 3]]
        starts = [xs[0]] + [xs[i] for i in range(1, len(xs)) if xs[i] != xs[i - 1] + 1]
        # The commas: ten runs evenly a glyph apart (not the letters of a button shown meanwhile).
        for i in range(len(starts) - 9):
            gaps = [starts[j + 1] - starts[j] for j in range(i, i + 9)]
            if 0 < min(gaps) and max(gaps) - min(gaps) <= 1 and max(gaps) < 24:
                rows[y] = starts[i]
                break
    if not rows:
        raise SystemExit("the typed letters did not show")
    return min(rows) - 1, max(rows) - min(rows) + 3, min(rows.values())


def read_band(path):
    with open(path, "rb") as f:
        head = f.readline().split()
        width, height, count = int(head[1]), int(head[2]), int(head[3])
        frames = []
        for _ in range(count):
            at = struct.unpack("d", f.read(8))[0]
            frames.append((at, f.read(width * height * 4)))
    return width, height, frames


# The columns of each letter's glyph in the final image: runs of columns with ink (a pixel unlike the
# row's most common colour), from the caret's first column on.
def glyph_columns(width, height, final, start, letters):
    def pixel(x, y):
        o = 4 * (y * width + x)
        return final[o:o + 3]
    background = []
    for y in range(height):
        counts = {}
        for x in range(start, width):
            counts[pixel(x, y)] = counts.get(pixel(x, y), 0) + 1
        background.append(max(counts, key=counts.get))
    ink = [any(pixel(x, y) != background[y] for y in range(height)) for x in range(width)]
    runs, x = [], max(0, start - 1)
    while x < width and len(runs) < letters:
        if ink[x]:
            end = x
            while end + 1 < width and ink[end + 1]:
                end += 1
            runs.append((x, end))
            x = end + 1
        else:
            x += 1
    return runs


def column_bytes(frame, width, height, run):
    return b"".join(frame[4 * (y * width + run[0]):4 * (y * width + run[1] + 1)] for y in range(height))


def measure(program, probe, folder, mode, display):
    make_repo(folder)
    letters = int(os.environ.get("ZZ_LETTERS", "60"))
    r = holds.Run(program, probe, folder, DOCS + "/u16.log", display)
    docs = os.path.join(folder, DOCS)
    try:
        r.idle()
        r.focus()
        dirty = mode == "dirty"
        for name in ("w1252.csv", "u8.js"):
            if dirty:
                r.keys("ctrl+Home", "k")
                time.sleep(2)  # its backup is queued within a second
            subprocess.run([program, os.path.join(docs, name)], env=r.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
            r.idle()
            r.focus()
        r.keys("ctrl+Home")
        if dirty:
            r.keys("k")
            time.sleep(2)
            r.idle()
            for line in JOURNAL_LINES:
                r.tool("xdotool", "type", "--delay", "40", line)
                r.keys("Return")
            time.sleep(2)
        r.idle()
        shots = tempfile.mkdtemp(prefix="shots-", dir=r.home)
        before, after = os.path.join(shots, "before.ppm"), os.path.join(shots, "after.ppm")
        r.ask("shot " + before)
        r.keys(*["comma"] * 10)
        time.sleep(0.5)
        r.idle()
        r.ask("shot " + after)
        r.keys(*["BackSpace" if dirty else "ctrl+z"] * 10)
        time.sleep(2)
        r.idle()
        row, rows, column = caret_row(before, after)
        backups = os.path.join(r.home, "data")
        journals = [os.path.join(d, f) for d, _, fs in os.walk(backups) for f in fs if f.endswith(".journal")]
        texts = [os.path.join(d, f) for d, _, fs in os.walk(backups) for f in fs if f.endswith(".txt") and "Backups" in d]
        print("%s.session backups %d journal_bytes %s caret_row %d rows %d column %d" % (
            mode, len(texts), ",".join(str(os.path.getsize(j)) for j in journals) or "0", row, rows, column), flush=True)
        # Dirty: a kill, so that what is read back is what the program left as it ran.
        r.ended = True
        r.ask("quit")
        r.probe.wait()
        if dirty:
            r.app.kill()
        else:
            r.app.terminate()
        r.app.wait()
        again = holds.Run(program, probe, folder, DOCS + "/u16.log", display, r.home)
        again.owns_home, r.owns_home = r.owns_home, False
    except BaseException:
        r.end()
        raise
    try:
        shown_at = time.monotonic()
        again.focus()
        again.ask("band %d %d 4" % (row, rows))
        # The probe types them (XTEST), so that each key's time is when it went to the server.
        again.ask("type %d %d 50" % (COMMA, letters))
        time.sleep(0.05 * letters)
        sent = []
        while len(sent) < letters:
            sent = [float(t) for t in again.ask("typed").split()[1:]]
            time.sleep(0.05)
        seconds = again.idle()
        time.sleep(1)
        band = os.path.join(again.home, "band.bin")
        again.ask("bandsave " + band)
        width, height, frames = read_band(band)
        final = frames[-1][1]
        if os.environ.get("ZZ_WINDOW_SHOTS"):
            with open(os.path.join(os.environ["ZZ_WINDOW_SHOTS"], mode + ".band.ppm"), "wb") as f:
                f.write(b"P6\n%d %d\n255\n" % (width, height))
                f.write(b"".join(final[i + 2:i + 3] + final[i + 1:i + 2] + final[i:i + 1] for i in range(0, len(final), 4)))
            again.ask("shot " + os.path.join(os.environ["ZZ_WINDOW_SHOTS"], mode + ".final.ppm"))
        runs = glyph_columns(width, height, final, column, letters)
        finals = [column_bytes(final, width, height, run) for run in runs]
        shown_times = [None] * len(runs)
        for at, frame in frames:
            k = 0
            while k < len(runs) and column_bytes(frame, width, height, runs[k]) == finals[k]:
                k += 1
            for j in range(k):
                if shown_times[j] is None:
                    shown_times[j] = at
        late = [1000 * (shown_times[k] - sent[k]) for k in range(min(len(runs), letters)) if shown_times[k] is not None]
        first = min((t for t in shown_times if t is not None), default=None)
        print("%s.letters late_ms median %.0f max %.0f first_shown_s %.2f sent %d shown %d frames %d" % (
            mode, statistics.median(late) if late else -1, max(late) if late else -1,
            (first - shown_at) if first else -1, letters, len(late), len(frames)), flush=True)
        if os.environ.get("ZZ_LETTERS_EACH"):
            print("%s.each %s" % (mode, " ".join("%.0f" % v for v in late)), flush=True)
            print("%s.sent_s %s" % (mode, " ".join("%.2f" % (t - shown_at) for t in sent)), flush=True)
            print("%s.frames_s %s" % (mode, " ".join("%.2f" % (f[0] - shown_at) for f in frames)), flush=True)
        again.report(mode + ".open", seconds)
        if os.environ.get("ZZ_RESTORE_CHECK"):
            again.keys("ctrl+a", "ctrl+c")
            again.idle()
            got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=again.env, stdout=subprocess.PIPE,
                                 check=True).stdout
            with open(os.path.join(docs, "u8.js"), "rb") as f:
                original = f.read()
            typed = ("k" + "\n".join(JOURNAL_LINES) + "\n").encode() if dirty else b""
            expected = typed + b"," * letters + original
            print("%s.text same %d length %d expected %d" % (mode, got == expected, len(got), len(expected)), flush=True)
    finally:
        again.end()


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    program, probe, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    modes = sys.argv[4:] or ["dirty", "clean"]
    os.makedirs(folder, exist_ok=True)
    for mode in modes:
        if mode not in ("dirty", "clean"):
            raise SystemExit("no mode " + mode)
        server, display = holds.start_server()
        try:
            measure(program, probe, folder, mode, display)
        finally:
            server.terminate()
            server.wait()
    print("load %s" % " ".join(open("/proc/loadavg").read().split()[:3]), flush=True)


if __name__ == "__main__":
    main()
