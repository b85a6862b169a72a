#!/usr/bin/env python3
"""zz-window-holds.py PROGRAM PROBE [FOLDER] [SCENARIO...]: the program's window holds, measured
from outside on a private Xvfb (no window manager), the keys pressed with xdotool and the
clipboard read with xclip, each span's longest hold told by zz-window-probe (see its header).

PROGRAM is a built `zudezar` (build/release/src/zudezar), PROBE the probe
(build/bench/bench/zz-window-probe). FOLDER (default: a temporary one) receives the files, made
as zz-editing-bench makes them when absent: big.js (200 MiB of synthetic JavaScript), short.js
(200,000,000 bytes of short functions: 12.8 M lines, 4.27 M folds), big.json (150 MB of JSON on
one line) and big.md (50 MiB of Markdown), and a fresh home for each run of the program. Each scenario starts the program on its
file; its first span, open, runs from the window's first showing (the file is read after it)
(200,000,000 bytes of short functions: 12.8 M lines, 4.27 M folds) and big.json (150 MB of JSON on
one line; nolf.json the same without its final line feed), and a fresh home for each run of
the program. Each scenario starts the program on its file; its first span, open, runs from the window's first showing (the file is read after it)
until the program is idle. Scenarios (all without arguments):
  js-early  big.js opened, "k" pressed as soon as the window shows (it waits for the open and
            lands in the editor): open-key, from the window shown until the program is idle
  js-close  big.js opened, Ctrl+W pressed as soon as the window shows (it waits for the open and
            closes the tab): open-close, then the window's title
  js        big.js opened until idle (open), "k" typed (first-key), Ctrl+A Ctrl+C (copy), then
            `xclip -o -selection clipboard` reading it to its end, its bytes checked (copy-served)
  short     short.js opened (open), "Ir a un símbolo…" (symbols-open), ten resizes of the window
            with the palette open (symbols-paint), "f1234" typed into it a key every 0.1 s
            (symbols-type), Escape, "Dividir el editor" (split), then "Plegar todo" (fold-all-split)
  folds     short.js opened (open), "Dividir el editor" (split), "Plegar todo" (fold-all-split),
            then 5 s later (rest)
  folds-type  the same, then after "Plegar todo" a key at the text's start (key) and one at its
            end (key-end), «Desplegar todo» from the palette (unfold-all), then 5 s later (rest)
  fold-keys  short.js opened (open), "Plegar todo" (fold-all), Ctrl+Home, "k" typed (first-key),
            then "abcde" a key every 0.2 s (keys): keys among 4.27 M collapsed regions
  fold-enter  short.js opened (open), "Plegar todo" (fold-all), then at the function on line 4
            and at the one on line 6,400,000 (reached with Ctrl+L): Return at the header's end
            (enter-in), Backspace (join-in), Return at its start (enter-beside), Backspace
            (join-beside), each a span; then «Desplegar todo» (unfold-all) and the same keys with
            nothing folded (spans folded-start.*, folded-middle.*, open-start.*, open-middle.*)
  js-keys   big.js opened (open), "k" typed (first-key), then "abcde" a key every 0.2 s (keys)
  json      big.json opened (open), Ctrl+Home, "Buscar…", "tags" typed and Return (find-top)
  case      big.js opened (open), all selected and «MAYÚSCULAS» (upper), all selected and
            «minúsculas» (lower), all selected and «Base64: codificar» (base64), then five seconds
            later at rest (rest): the results of the text tools and the history's files
  case-undo  big.js opened (open), all selected and «MAYÚSCULAS» (upper), all selected and
            «Base64: codificar» (base64), Ctrl+Z twice (undo-base64, undo-upper: each text read
            back on a worker), Ctrl+Shift+Z twice (redo-upper, redo-base64), then five seconds
            later at rest (rest)
  case-close  big.js opened (open), all selected and «MAYÚSCULAS» (upper), Ctrl+W answered «No
            guardar» (close), then five seconds later (rest): "case-close.closed" tells the file
            watches before and after the close (one fewer: the document went), "case-close.primary"
            whether the upper-case text selected was offered as the primary selection before the
            close and after it; unnamed_x at rest is what the closed document left open
  commands  big.js opened, "k" typed, then each whole-text command after Ctrl+A, in a row: sort
            (sort), comment (comment), Tab (tab), Shift+Tab (backtab), join (join), remove
            duplicates (unique); each span from the command until idle
  five-commands  big.js opened, then after Ctrl+A in a row: sort (sort), comment (comment),
            «MAYÚSCULAS» (upper), Tab (tab), «minúsculas» (lower), then five seconds later (rest)
  commands-split  the same with the editor split first ("Dividir el editor": two panes on it)
  joins     big.js opened, "k" typed, then Ctrl+A and join three times in a row (join1, join2,
            join3: the first makes one line of the whole text, the next ones join that line), then
            five seconds later (rest)
  commands-undo  the same in one pane, each command undone (Ctrl+Z, unmeasured) before the next:
            each runs on the file as opened plus the key, not on what the commands before made
  json-compare  big.json opened (open), "abc" typed at its start (keys), «Comparar con la versión
            guardada» from the palette until its window is idle (compare), then 5 s later (rest)
  json-compare  big.json opened (open), "abc" typed at its start and at once «Comparar con la
            versión guardada» from the palette (the backup of the edit runs meanwhile), until
            the comparison's window is idle (keys-compare), then 5 s later (rest)
  nolf      nolf.json (big.json without its final line feed) opened (open), "k" typed at its
            start (first-key)
  restore   big.js opened (first-open), the program ended with SIGTERM (its session written) and
            started again without a file: the session brings big.js back (open)
  restore-dirty  big.js opened (first-open), "k" typed at its top and its backup written (key),
            "abc" at its end and their journal written (keys), then ended and started again as in
            restore: the session brings the unsaved text back (open), then five seconds later
            (rest)
  restore-key  the same with the key at its top alone (its backup, no journal): first-open, key,
            open, rest
  md        big.md (50 MiB of Markdown: headings, lists, code, links, tables) opened (open), its
            preview asked for with Ctrl+Shift+V (preview: a page this large is refused, its size
            and the limit said), "hello" typed a key every 0.3 s at its top (keys-paced), then 26
            keys a key every 0.03 s (keys-burst)
  html      big.html (50 MiB of HTML: sections with headings, paragraphs, lists, tables, code)
            opened (open), its preview asked for with Ctrl+Shift+V until idle (preview, refused
            as md's)
  hex       big.js opened (open), all selected and «Texto → hexadecimal» (hex: a text three times
            the file's), then five seconds later (rest)
  number    big.js opened (open), all selected and «Numerar líneas» (number), then five seconds
            later (rest)
  md-small  small.md (64 KiB of the same Markdown) opened, its preview shown, "hello" typed: after
            each until idle, "md-small.STEP vmhwm_mib H rss_mib R anon_mib A mapped_mib M
            children_mib C", the memory the program takes whatever the file (MiB; the peak since the
            window showed, the resident size as own memory and mapped files' pages, and the web
            engine's processes below it); the preview's showing is also a span (preview-span), its
            hold that of the engine's first start whatever the file
  many      small.js (64 KiB) opened (open), then a second launch hands ZZ_MANY_FILES (default
            10,000) small files over (many-N/ in FOLDER) and the question is answered "Abrir":
            "many.files" tells the files opened a second over the first tenth and over the tenth
            from the 6,000th (documents counted by the file watches they hold), the seconds until
            all were open, the program's processor seconds over them (cpu_s) and its processor
            milliseconds a file over the same two tenths, and the process's VmHWM and VmRSS in
            MB; then many.all as a span; then «Cerrar todas las pestañas» from the palette
            (many.close-all, "many.closed" telling the file watches left)
  cjk       a file of one empty line opened, 529 different CJK characters typed with `xdotool type --delay 1`
            (xdotool maps a spare keycode to each, a keymap change a key) (type), then the text
            copied and read with xclip: "cjk.typed duplicated D dropped R" counts the characters
            that came more than once and those that never came (with ZZ_CJK_ORDER=1 also
            "cjk.order", each character's place in what was typed, in the order they came)
  ascii     the same file opened, 520 letters of the layout typed with `xdotool type --delay 1`
            (no keymap change) (type), then read back as in cjk: "ascii.typed same S length L"
            (S 1 when the text is the one typed)
  flood     the same file opened, then zz-keymap-flood (beside the probe) changes the keymap as
            fast as the X server takes it for 3 s (flood, until the program is idle again:
            "flood.keymap changes N per_second R server up U"), then after a quiet second 40
            CJK characters typed as in cjk (after: "flood.typed duplicated D dropped R")
  git       a copy of big.js committed in a repository of its own (FOLDER/repo, made once; the
            file is checked out again before each run) opened until idle, the change marks read
            from the staged text (open), "k" typed (first-key), Ctrl+S and the marks read again
            after it (save), then five seconds untouched (rest); the folder is opened with it
  save      the same outside a repository, on a fresh copy of big.js (FOLDER/plain/big.js)
  small-save  small.js (64 KiB) copied to FOLDER/small-save/ and opened (open), then five times a
            key and Ctrl+S, 0.4 s apart (saves), then a macro recorded from the palette («Empezar a
            grabar», "ab", «Detener la grabación») and saved («Guardar la macro…», the name
            proposed taken with Return) (macro-save: the macros' file written);
            "small-save.saved ok 1" when the file begins with what was typed
  untracked a copy of big.js never added to a repository of its own (FOLDER/untracked, one small
            file committed) opened with its folder until idle, its marks made (open), then five
            seconds untouched (rest)
  head      the committed copy of git opened until idle (open), «Comparar con HEAD» from the
            palette until idle (diff-head), five seconds later (diff-head-rest), Escape, then
            «¿Quién cambió esta línea? (blame)» until idle (blame), five seconds later (blame-rest)
  find-files  find-files/large-b.js (60 MiB of JavaScript) opened with its folder (three more files:
            large-a.js 30 MiB, large-c.js 12 MiB, small.js 64 KiB; "zzneedle" once in the middle of
            large-a.js, in the last line of large-b.js and in small.js, nowhere in large-c.js) (open),
            «Buscar en archivos…» (Ctrl+Shift+F) "zzneedle" and Return over the folder (search),
            then "zzneedle " typed at the top of the open document, unsaved, and the search run again
            (search-edited); "find-files.grep files F lines L" tells what `grep -rl`/`grep -rc` find on
            disk, and the window's image after each search goes to ZZ_WINDOW_SHOTS (else
            FOLDER/find-shots) as find-files.SPAN.ppm, where the summary and the matches are read
  find-open  the same file and folder: "zzneedle " typed at the top of the open document, then
            «Buscar en archivos…» "zzneedle" with «Documentos abiertos» chosen and Return
            (search-open-docs), then "zzfound" as the replacement, «Todo» and «Reemplazar todo»
            (replace: the open document rewritten in the editor, nothing on disk); shots as
            find-open.SPAN.ppm beside the others
  reload    big.js opened (open), "Volver a la versión guardada" run from the palette: the clean
            document reads its file again (reload), then at rest (reload-rest)
  again     big.js opened (open), a new tab (Ctrl+N), then the program started again with big.js,
            which hands it to the running one: its tab is shown again (open-again)
  history   big.js opened (open), then twenty whole-text commands after Ctrl+A, «MAYÚSCULAS» and
            «minúsculas» in turn, each a span (history.01 … history.20); the whole screen shot
            about once a second meanwhile and for 10 s after (ZZ_WINDOW_SHOTS, else
            FOLDER/history-shots), to see the message that the undo history was cut on screen
  five      small.js opened (open), then five copies of big.json (FOLDER/five, 150 MB each) handed
            over at once by a second launch, until all are open and the program idle (all):
            "five.opened N of 5", VmHWM ÷ one file's bytes
  five-yes, five-no  the same on a machine of ZZ_FIVE_MEMORY_KB kB (default 2,200,000: three of
            the files' estimates fit in the share of it the program weighs against, a fourth
            does not), as bench/zz-meminfo-shim.c (built beside the files, preloaded) makes
            /proc/meminfo say: each question «Abrir X puede agotar la memoria» told with the file
            it names ("SCENARIO.asked N title T at_s S") and its screen shot (ZZ_WINDOW_SHOTS),
            answered «Abrir igual» (Return) or «Cancelar» (Escape)
  sql       dump-150m.sql (a database dump as mysqldump writes it: 150 MB of INSERT lines of about
            250 KB, rows of strings, numbers, NULLs and dates) opened (open), five keys at its top a
            key a span (top-1 … top-5), then five in line 300, reached with Ctrl+L (line300-1 …)
  sql-small  the same on dump-20m.sql (80 such lines)
  js-find   big.js opened (open), Ctrl+Home, Ctrl+F and a phrase found once near the end typed a
            key every 0.1 s (find-typed), Return (find-return: to the match), Return again
            (find-again); "js-find.phrase" tells the phrase
  sql-find  the same on dump-150m.sql
Each span prints "SCENARIO.SPAN hold_ms H over_250 N vmhwm_x X rss_x R unnamed_x U seconds S faults F anon_x A
mapped_x M": the longest time the window did not answer, how many pings waited over 0.25 s, the
process's resident peak during the span (VmHWM, reset at the span's start), its size at the end and
the unnamed files it holds open at the end (memfd and deleted files) ÷ the file's bytes (every
ratio is over the larger of the file and the text the scenario's commands made: made_x tells that
size over the file's), the span's
length until the process was idle (its window answering, and under 60 ms of processor time in 0.5 s
by it and the processes it started, three times running), the page faults of the process (all
threads) during the span, and of the resident size at the end its own memory (anon_x) and the pages
of mapped files (mapped_x), ÷ the file's bytes, and the processor time of the main thread alone over the
span (main_cpu_ms: the window's own work, which a loaded machine stretches in wall time but much less
in ticks; about 60 ms a second of it is the probe's pings), the time the main thread waited for
a processor while it had work (main_wait_ms: the machine's load, or the program's own workers
taking the processors), the processor time of the program's other threads (workers_cpu_ms), and
unnamed_peak_x, the unnamed files' most over the span (read every 50 ms) ÷ the file's bytes, and
history_peak_x, the same of those in the program's cache folder only (the undo history's files
and the results'; a save or backup is written unnamed too until it is whole), children_hwm_x and
children_rss_x, the resident peak and size summed over the processes below the program (the
preview's renderers: the program's memory too), and all_hwm_x, the program's peak and theirs
together. Then
"load" with the load averages. Each run's fresh home goes at its end (ZZ_KEEP_HOME=1 keeps it). With
ZZ_WINDOW_PERF=FILE, `perf record` samples the main thread (with its stacks) from the window's
showing to the end, into FILE, on the monotonic clock, with its switches off the processor
(sched_switch: preempted or asleep, and where). With ZZ_PROBE_LOG=1 the probe's round trips and
"span NAME from T0 to T1" (the monotonic clock's seconds) go to standard error: with the
recording, `zz-main-stretches.py FILE --log LOG` tells each span's work and waits. With ZZ_WINDOW_SHOTS=FOLDER, the
window's image at the end of each span goes there as SCENARIO.SPAN.ppm; with ZZ_WINDOW_SMAPS=FOLDER,
the process's /proc/PID/smaps as SCENARIO.SPAN.smaps (where the resident memory lies).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

MIB = 1024 * 1024


def short_lines(limit):
    out, size, i = [], 0, 1
    while True:
        s = "function f%d(a,b){ // sum\n  return a+b;\n}\n" % i
        if size + len(s) > limit:
            break
        out.append(s)
        size += len(s)
        i += 1
    return "".join(out).encode()


def one_line_json(limit):
    words = ["alpha", "beta", "gamma", "lorem ipsum", 'a \\"quoted\\" word', "x"]
    out, size, i = ["["], 1, 0
    while size < limit - 200:
        s = (("," if i else "") + '{"id":%d,"name":"item %d %s","price":%d.%d,"tags":["%s","%s"],"ok":%s,'
             '"note":"lorem ipsum dolor sit amet, consectetur adipiscing"}') % (
            i, i, words[i % 6], i % 9973, i % 89, words[(i // 6) % 6], words[(i // 36) % 6],
            "true" if i % 3 else "false")
        out.append(s)
        size += len(s)
        i += 1
    out.append("]\n")
    return "".join(out).encode()


def javascript(limit):
    out, size, i = [], 0, 100000
    while size < limit:
        a = i % 1000
        s = ("export const get%d = (o) => { return o.value + %d; };\n"
             "function sum%d(a, b) {\n"
             "  if (a > b) return a - b;\n"
             "  const label = \"sum-%d\", pattern = /^[a-z_]+\\d*$/i;\n"
             "  return pattern.test(label) ? a + b : %d;\n"
             "}\n"
             "class Item%d extends Base {\n"
             "  get id() { return %d; }\n"
             "  get ok() { return true; }\n"
             "  valueOf() { return this.id * 2; }\n"
             "  toString() { return `item ${this.id} of %d`; }\n"
             "}\n\n") % (i, a, i, i, a, i, i, a)
        out.append(s)
        size += len(s)
        i += 1
    data = "".join(out).encode()
    return data[:data.rfind(b"\n", 0, limit) + 1]


# Real-looking Markdown: chapters and sections, paragraphs with emphasis, code and links, lists,
# fenced code, tables and quotes, each section a little different.
def markdown(limit):
    words = ("the editor keeps every line of the buffer while the parser walks the tree and the "
             "server answers each request in order").split()
    out, size, i = [], 0, 0
    while size < limit:
        w = [words[(i * 7 + k) % len(words)] for k in range(24)]
        s = ("" if i % 20 else "# Chapter %d\n\n" % (i // 20)) + (
            "## Section %d: %s %s\n\n"
            "%s **%s** %s *%s* %s `%s()` %s [the guide](https://example.com/docs/%d#%s) %s.\n"
            "%s %s %s %s %s %s, %s %s %s.\n\n"
            "- %s %s\n- %s with `code_%d`\n  - nested %s\n- [link %d](#section-%d)\n\n"
            "1. first %s\n2. second %s\n\n"
            "```js\nfunction step%d(input) {\n  const out = input.map((x) => x * %d);\n  return out.filter(Boolean);\n}\n```\n\n"
            "| Name | Value | Note |\n|------|------:|------|\n| %s | %d | %s |\n| %s | %d | %s |\n\n"
            "> %s %s %s.\n\n") % (
            i, w[0], w[1], w[2].capitalize(), w[3], w[4], w[5], w[6], w[7], w[8], i, w[9], w[10],
            w[11].capitalize(), w[12], w[13], w[14], w[15], w[16], w[17], w[18], w[19],
            w[20], w[21], w[22], i, w[23], i, max(0, i - 3), w[1], w[2],
            i, i % 13 + 2, w[3], i % 997, w[4], w[5], i % 31, w[6], w[7], w[8], w[9])
        out.append(s)
        size += len(s)
        i += 1
    return "".join(out).encode()


# Real-looking HTML: a page of sections with headings, paragraphs with links and emphasis, lists,
# tables and code, each section a little different.
def html(limit):
    words = ("the editor keeps every line of the buffer while the parser walks the tree and the "
             "server answers each request in order").split()
    out, size, i = ["<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Page</title>"
                    "<style>table{border-collapse:collapse} td{border:1px solid #ccc}</style></head><body>\n"], 0, 0
    while size < limit:
        w = [words[(i * 7 + k) % len(words)] for k in range(12)]
        s = ("<section id=\"s%d\"><h2>Section %d: %s %s</h2>\n"
             "<p>%s <b>%s</b> %s <em>%s</em> <code>%s()</code> <a href=\"#s%d\">%s</a> %s.</p>\n"
             "<ul><li>%s</li><li>%s <code>x%d</code></li></ul>\n"
             "<table><tr><th>Name</th><th>Value</th></tr><tr><td>%s</td><td>%d</td></tr></table>\n"
             "<pre>function step%d(x) { return x * %d; }</pre></section>\n") % (
            i, i, w[0], w[1], w[2].capitalize(), w[3], w[4], w[5], w[6], max(0, i - 3), w[7], w[8],
            w[9], w[10], i, w[11], i % 997, i, i % 13 + 2)
        out.append(s)
        size += len(s)
        i += 1
    out.append("<p id=\"end\">end</p></body></html>\n")
    return "".join(out).encode()


# A database dump as mysqldump writes it: a header, then one INSERT a line of rows (strings with
# escaped quotes and accents, numbers, NULLs, dates) until the line holds about `line_bytes`.
def sql_dump(limit, line_bytes=250_000):
    import random
    rnd = random.Random(116)
    names = ("Ana", "Bruno", "Carla", "Diego", "Elena", "Facundo", "Gimena", "Hernán", "Inés", "Julián",
             "Lucía", "Martín", "Nahuel", "Olivia", "Pilar", "Ramiro", "Sofía", "Tomás", "Valentina", "Ñandú")
    words = ("pedido entregado en término", "cliente pidió factura A", "reclamo por demora",
             "pago con tarjeta", "envío a domicilio", "devolución parcial", "it\\'s \\'quoted\\' here",
             "línea con \\\\ barra", "nota: revisar stock", "sin observaciones")
    head = ("-- MySQL dump 10.13  Distrib 8.0.36, for Linux (x86_64)\n--\n-- Host: localhost    Database: tienda\n"
            "-- ------------------------------------------------------\n-- Server version\t8.0.36\n\n"
            "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n/*!40101 SET NAMES utf8mb4 */;\n"
            "/*!40103 SET @OLD_TIME_ZONE=@@TIME_ZONE */;\n/*!40103 SET TIME_ZONE='+00:00' */;\n\n"
            "--\n-- Table structure for table `t`\n--\n\nDROP TABLE IF EXISTS `t`;\nCREATE TABLE `t` (\n"
            "  `id` int NOT NULL,\n  `name` varchar(64) NOT NULL,\n  `email` varchar(128) DEFAULT NULL,\n"
            "  `age` int DEFAULT NULL,\n  `balance` decimal(12,2) NOT NULL,\n  `note` text,\n"
            "  `created` datetime NOT NULL,\n  `active` tinyint(1) NOT NULL,\n  PRIMARY KEY (`id`)\n"
            ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n\n--\n-- Dumping data for table `t`\n--\n\n"
            "LOCK TABLES `t` WRITE;\n/*!40000 ALTER TABLE `t` DISABLE KEYS */;\n")
    tail = "/*!40000 ALTER TABLE `t` ENABLE KEYS */;\nUNLOCK TABLES;\n"
    out, size, row = [head], len(head.encode()) + len(tail), 1
    while size < limit:
        rows, length = [], 0
        while length < line_bytes:
            name = rnd.choice(names)
            email = "NULL" if rnd.random() < 0.15 else "'%s.%d@example.com'" % (name.lower(), rnd.randrange(10000))
            note = "NULL" if rnd.random() < 0.4 else "'%s'" % rnd.choice(words)
            r = "(%d,'%s %s',%s,%s,%d.%02d,%s,'20%02d-%02d-%02d %02d:%02d:%02d',%d)" % (
                row, name, rnd.choice(names), email, "NULL" if rnd.random() < 0.1 else str(rnd.randrange(18, 90)),
                rnd.randrange(100000), rnd.randrange(100), note, rnd.randrange(10, 25), rnd.randrange(1, 13),
                rnd.randrange(1, 29), rnd.randrange(24), rnd.randrange(60), rnd.randrange(60), rnd.randrange(2))
            rows.append(r)
            length += len(r) + 1
            row += 1
        line = "INSERT INTO `t` VALUES " + ",".join(rows) + ";\n"
        out.append(line)
        size += len(line.encode())
    out.append(tail)
    return "".join(out).encode()


FILES = {"big.js": lambda: javascript(200 * MIB), "short.js": lambda: short_lines(200_000_000),
         "big.json": lambda: one_line_json(150_000_000),
         "big.md": lambda: markdown(50 * MIB),
         "big.html": lambda: html(50 * MIB),
         "small.md": lambda: markdown(64 * 1024),
         "small.js": lambda: javascript(64 * 1024),
         "nolf.json": lambda: one_line_json(150_000_000),
         "cjk.txt": lambda: b"\n",
         "dump-150m.sql": lambda: sql_dump(150_000_000),
         "dump-20m.sql": lambda: sql_dump(20_000_000)}


def stat_fields(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()


def cpu_ticks(pid):
    fields = stat_fields(pid)
    return int(fields[11]) + int(fields[12])


# The processor time of the process and of every process below it (the web engine's renderers):
# the program is busy while any of them is.
def tree_ticks(pid):
    total = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            fields = stat_fields(int(entry))
        except OSError:
            continue
        at, chain = int(entry), 0
        while at > 1 and at != pid and chain < 32:
            try:
                at = int(stat_fields(at)[1])
            except OSError:
                at = 0
            chain += 1
        if at == pid:
            total += int(fields[11]) + int(fields[12])
    return total


# Bytes of the unnamed files the process holds open (memfd and deleted files): memory or disk the
# program keeps that neither VmRSS nor the folder shows. `history`: only those in its cache folder
# (the undo history's and the results'), not a save or backup written unnamed until it is whole.
def unnamed_bytes(pid, history=False):
    total = 0
    folder = "/proc/%d/fd" % pid
    for fd in os.listdir(folder):
        try:
            target = os.readlink(os.path.join(folder, fd))
            if (target.startswith("/memfd:") or target.endswith(" (deleted)")) and (not history or "/cache/" in target):
                total += os.stat(os.path.join(folder, fd)).st_size
        except OSError:
            pass
    return total


# The resident bytes that are the process's own memory and those that are pages of mapped files
# (the texts mapped back from the unnamed files among them).
def resident_kinds(pid):
    kinds = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("RssAnon:", "RssFile:", "RssShmem:")):
                kinds[line.split(":")[0]] = int(line.split()[1]) * 1024
    return kinds.get("RssAnon", 0), kinds.get("RssFile", 0) + kinds.get("RssShmem", 0)


def page_faults(pid):
    fields = stat_fields(pid)
    return int(fields[7]) + int(fields[9])


# The processor time of the main thread alone (its thread id is the process's): the window's
# own work, which a loaded machine stretches in wall time but not in ticks.
def main_thread_ticks(pid):
    with open("/proc/%d/task/%d/stat" % (pid, pid)) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


# The main thread's time waiting for a processor while runnable, in nanoseconds (schedstat's
# second field): the window's wait that the machine's load makes, not its own work.
def main_thread_waited_ns(pid):
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
        return int(f.read().split()[1])


# The processor time of the process's threads other than the main one (its workers), in ticks.
def worker_ticks(pid):
    fields = stat_fields(pid)
    return int(fields[11]) + int(fields[12]) - main_thread_ticks(pid)


class Run:
    def __init__(self, program, probe, folder, file_name, display, home=None, extra_env=None):
        self.path = os.path.join(folder, file_name)
        self.bytes = os.path.getsize(self.path)
        self.made = 0
        self.program, self.probe_path, self.folder, self.file_name, self.display = program, probe, folder, file_name, display
        self.home = home or tempfile.mkdtemp(prefix="home-", dir=folder)
        # A home made here goes with the run (its session backups weigh as much as the file),
        # unless ZZ_KEEP_HOME is set; a restart hands it on.
        self.owns_home = home is None
        env = dict(os.environ, DISPLAY=display, HOME=self.home, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(self.home, "config"), XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=os.path.join(self.home, "run"),
                   **(extra_env or {}))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.env = env
        self.started = time.monotonic()
        # A file in a folder of its own opens with that folder as the project (where the program
        # looks for its repository).
        given = [os.path.dirname(self.path), self.path] if os.path.dirname(file_name) else [self.path]
        self.app = subprocess.Popen([program] + ([] if home else given), env=env, stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(self.home, "stderr.txt"), "wb"))
        self.probe = subprocess.Popen([probe, str(self.app.pid)], env=env, stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True, bufsize=1)
        self.window = (self.ask("window").split() + ["", "0x0"])[1]
        if self.window == "0x0":
            self.end()
            raise SystemExit("the program's window did not show")
        self.shown_s = time.monotonic() - self.started
        # With ZZ_WINDOW_PERF=FILE the main thread is sampled by perf from here to the end.
        self.perf = None
        if os.environ.get("ZZ_WINDOW_PERF"):
            self.perf = subprocess.Popen(["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-e", "cpu-clock", "-F", "400",
                                          "-e", "sched:sched_switch", "--call-graph", "dwarf,16384",
                                          "-t", str(self.app.pid), "-o", os.environ["ZZ_WINDOW_PERF"]],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.mark()

    def ask(self, line):
        self.probe.stdin.write(line + "\n")
        self.probe.stdin.flush()
        return self.probe.stdout.readline().strip()

    def tool(self, *argv):
        subprocess.run(list(argv), env=self.env, check=True)

    def keys(self, *names):
        self.tool("xdotool", "key", "--clearmodifiers", *names)

    def mark(self):
        self.ask("mark")
        self.span_start = time.monotonic()
        self.faults = page_faults(self.app.pid)
        self.main_ticks = main_thread_ticks(self.app.pid)
        self.main_waited = main_thread_waited_ns(self.app.pid)
        self.worker_ticks = worker_ticks(self.app.pid)


        self.unnamed_peak = unnamed_bytes(self.app.pid)
        self.history_peak = unnamed_bytes(self.app.pid, True)
        self.sample_unnamed()

    # The unnamed files' most since the span's start, read every 50 ms on a thread of its own (a
    # result written to its file may come and go between two reports).
    def sample_unnamed(self):
        if getattr(self, "sampler", None):
            return

        def sample():
            while not getattr(self, "ended", False):
                try:
                    self.unnamed_peak = max(self.unnamed_peak, unnamed_bytes(self.app.pid))
                    self.history_peak = max(self.history_peak, unnamed_bytes(self.app.pid, True))
                except OSError:
                    pass
                time.sleep(0.05)

        self.sampler = threading.Thread(target=sample, daemon=True)
        self.sampler.start()

    # Idle: the window answers and the program and its children are quiet. A main thread that
    # waits without working (on another process) is not idle.
    def idle(self, limit=300, during=None):
        quiet = 0
        last = tree_ticks(self.app.pid)
        deadline = time.monotonic() + limit
        while quiet < 3 and time.monotonic() < deadline:
            time.sleep(0.5)
            if during:
                during()
            now = tree_ticks(self.app.pid)
            answers = float(self.ask("waiting").split()[1]) < 100
            quiet = quiet + 1 if now - last < 6 and answers else 0
            last = now
        return time.monotonic() - self.span_start - 1.5  # the quiet wait itself is not the span's

    def report(self, name, seconds):
        if os.environ.get("ZZ_PROBE_LOG"):
            print("span %s from %.6f to %.6f" % (name, self.span_start, time.monotonic()), file=sys.stderr, flush=True)
        fields = self.ask("report " + name).split()
        values = dict(zip(fields[1::2], fields[2::2]))
        anon, mapped = resident_kinds(self.app.pid)
        unnamed = unnamed_bytes(self.app.pid)
        # The ratios are over the larger of the file and the text the commands made (a scenario
        # that makes a larger text sets `made`, its bytes).
        size = max(self.bytes, self.made)
        children_hwm = float(values.get("children_hwm_mb", 0)) * MIB
        line = ("%s hold_ms %s over_250 %s vmhwm_x %.2f rss_x %.2f unnamed_x %.2f seconds %.2f faults %d"
                " anon_x %.2f mapped_x %.2f main_cpu_ms %d main_wait_ms %d workers_cpu_ms %d"
                " unnamed_peak_x %.2f history_peak_x %.2f children_hwm_x %.2f children_rss_x %.2f all_hwm_x %.2f"
                " made_x %.2f") % (
            name, values["hold_ms"], values["over_250"], float(values["vmhwm_mb"]) * MIB / size,
            float(values["vmrss_mb"]) * MIB / size, unnamed / size, seconds,
            page_faults(self.app.pid) - self.faults, anon / size, mapped / size,
            (main_thread_ticks(self.app.pid) - self.main_ticks) * 1000 // os.sysconf("SC_CLK_TCK"),
            (main_thread_waited_ns(self.app.pid) - self.main_waited) // 1000000,
            (worker_ticks(self.app.pid) - self.worker_ticks) * 1000 // os.sysconf("SC_CLK_TCK"),
            max(self.unnamed_peak, unnamed) / size,
            max(self.history_peak, unnamed_bytes(self.app.pid, True)) / size,
            children_hwm / size, float(values.get("children_rss_mb", 0)) * MIB / size,
            (float(values["vmhwm_mb"]) * MIB + children_hwm) / size, size / self.bytes)
        print(line, flush=True)
        if os.environ.get("ZZ_WINDOW_SHOTS"):
            self.ask("shot " + os.path.join(os.environ["ZZ_WINDOW_SHOTS"], name + ".ppm"))
        if os.environ.get("ZZ_WINDOW_SMAPS"):
            shutil.copyfile("/proc/%d/smaps" % self.app.pid, os.path.join(os.environ["ZZ_WINDOW_SMAPS"], name + ".smaps"))

    # A command run from the palette by its title, as a keyboard user runs one.
    def command(self, title):
        self.keys("ctrl+shift+p")
        time.sleep(0.3)
        self.tool("xdotool", "type", "--delay", "20", title)
        time.sleep(0.3)
        self.keys("Return")

    def focus(self):
        self.tool("xdotool", "mousemove", "--window", self.window, "500", "400")
        self.tool("xdotool", "windowfocus", self.window)

    # The program ended as a termination signal ends it (its session written), then started
    # again in the same home without a file: the session brings the file back.
    def restart(self):
        self.ended = True
        if self.perf:
            self.perf.send_signal(2)
            self.perf.wait()
        self.ask("quit")
        self.probe.wait()
        self.app.terminate()
        self.app.wait()
        again = Run(self.program, self.probe_path, self.folder, self.file_name, self.display, self.home)
        again.owns_home, self.owns_home = self.owns_home, False
        return again

    def end(self):
        if getattr(self, "ended", False):
            return
        self.ended = True
        if self.perf:
            self.perf.send_signal(2)
            self.perf.wait()
        try:
            self.ask("quit")
        except BrokenPipeError:
            pass
        self.probe.wait()
        self.app.kill()
        self.app.wait()
        if self.owns_home and not os.environ.get("ZZ_KEEP_HOME"):
            shutil.rmtree(self.home, ignore_errors=True)


def scenario_js_early(r):
    r.focus()
    r.keys("k")
    r.report("js-early.open-key", r.idle())


def scenario_js_close(r):
    r.focus()
    r.keys("ctrl+w")
    r.report("js-close.open-close", r.idle())
    print("js-close.title %s" % r.ask("title")[6:], flush=True)


def scenario_js(r):
    r.report("js.open", r.idle())
    r.focus()
    r.mark()
    r.keys("k")
    r.report("js.first-key", r.idle())
    r.mark()
    r.keys("ctrl+a", "ctrl+c")
    r.report("js.copy", r.idle())
    r.mark()
    out = os.path.join(r.home, "served.txt")
    with open(out, "wb") as sink:
        begun = time.monotonic()
        subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=r.env, stdout=sink, check=True)
        served = time.monotonic() - begun
    r.report("js.copy-served", r.idle())
    with open(r.path, "rb") as f, open(out, "rb") as g:
        same = g.read() == b"k" + f.read()
    os.unlink(out)
    print("js.copy-served served_s %.2f ok %d" % (served, same), flush=True)


def scenario_short(r):
    r.report("short.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+shift+o")
    r.report("short.symbols-open", r.idle())
    r.mark()
    for i in range(10):
        r.tool("xdotool", "windowsize", r.window, *(("1200", "800") if i % 2 == 0 else ("1300", "850")))
        time.sleep(0.3)
    r.report("short.symbols-paint", r.idle())
    r.mark()
    r.tool("xdotool", "type", "--delay", "100", "f1234")
    r.report("short.symbols-type", r.idle())
    r.keys("Escape")
    r.idle()
    r.mark()
    r.keys("ctrl+backslash")
    r.report("short.split", r.idle())
    r.mark()
    r.keys("ctrl+alt+0")
    r.report("short.fold-all-split", r.idle())


def scenario_folds(r):
    r.report("folds.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+backslash")
    r.report("folds.split", r.idle())
    r.mark()
    r.keys("ctrl+alt+0")
    r.report("folds.fold-all-split", r.idle())
    r.mark()
    time.sleep(5)
    r.report("folds.rest", r.idle())


def scenario_folds_type(r):
    r.report("folds-type.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+backslash")
    r.report("folds-type.split", r.idle())
    r.mark()
    r.keys("ctrl+alt+0")
    r.report("folds-type.fold-all-split", r.idle())
    r.mark()
    r.keys("ctrl+Home", "k")
    r.report("folds-type.key", r.idle())
    r.mark()
    r.keys("ctrl+End", "k")
    r.report("folds-type.key-end", r.idle())
    r.mark()
    r.command("Desplegar todo")
    r.report("folds-type.unfold-all", r.idle())
    r.mark()
    time.sleep(5)
    r.report("folds-type.rest", r.idle())


# A key typed, then five more a key every 0.2 s, each span until idle.
def keys_after(r, name):
    r.mark()
    r.keys("k")
    r.report(name + ".first-key", r.idle())
    r.mark()
    r.tool("xdotool", "type", "--delay", "200", "abcde")
    r.report(name + ".keys", r.idle())


def scenario_fold_keys(r):
    r.report("fold-keys.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+alt+0")
    r.report("fold-keys.fold-all", r.idle())
    r.keys("ctrl+Home")
    r.idle()
    keys_after(r, "fold-keys")


# Keys that add or remove a line inside and beside a function's region, at the function on
# line LINE (1-based, a header line): Return at the header's end and Backspace after it (inside),
# Return at the header's start and Backspace after it (beside), each span until idle.
def enter_keys_at(r, name, line):
    r.keys("ctrl+l")
    time.sleep(0.3)
    r.tool("xdotool", "type", "--delay", "20", str(line))
    r.keys("Return")
    r.idle()
    for span, keys in (("enter-in", ("End", "Return")), ("join-in", ("BackSpace",)),
                       ("enter-beside", ("Home", "Return")), ("join-beside", ("BackSpace",))):
        r.mark()
        r.keys(*keys)
        r.report("%s.%s" % (name, span), r.idle())


def scenario_fold_enter(r):
    r.report("fold-enter.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+alt+0")
    r.report("fold-enter.fold-all", r.idle())
    # Near the start (the longest tail after it) and in the middle, folded, then unfolded.
    enter_keys_at(r, "fold-enter.folded-start", 4)
    enter_keys_at(r, "fold-enter.folded-middle", 6400000)
    r.mark()
    r.command("Desplegar todo")
    r.report("fold-enter.unfold-all", r.idle())
    enter_keys_at(r, "fold-enter.open-start", 4)
    enter_keys_at(r, "fold-enter.open-middle", 6400000)


def scenario_js_keys(r):
    r.report("js-keys.open", r.idle())
    r.focus()
    keys_after(r, "js-keys")


def scenario_json(r):
    r.report("json.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+Home", "ctrl+f")
    time.sleep(0.3)
    r.tool("xdotool", "type", "--delay", "50", "tags")
    r.keys("Return")
    r.report("json.find-top", r.idle())


def scenario_case(r):
    r.report("case.open", r.idle())
    r.focus()
    for span, title in (("upper", "MAYÚSCULAS"), ("lower", "minúsculas"), ("base64", "Base64: codificar")):
        r.mark()
        r.keys("ctrl+a")
        time.sleep(0.3)
        r.command(title)
        r.report("case." + span, r.idle())
    time.sleep(5)
    r.mark()
    r.report("case.rest", r.idle())


# A large command's result, then its document closed without saving: nothing of it stays open.
def scenario_case_close(r):
    r.report("case-close.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+a")
    time.sleep(0.3)
    r.command("MAYÚSCULAS")
    r.report("case-close.upper", r.idle())
    watches = file_watches(r.app.pid)
    offered_before = primary_offered(r)
    r.mark()
    r.keys("ctrl+w")
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not subprocess.run(
            ["xdotool", "search", "--name", "Guardar los cambios"], env=r.env, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True).stdout.split():
        time.sleep(0.2)
    r.keys("Tab", "Return")  # «No guardar»
    r.report("case-close.close", r.idle())
    r.mark()
    time.sleep(5)
    r.report("case-close.rest", r.idle())
    print("case-close.closed file_watches %d then %d" % (watches, file_watches(r.app.pid)), flush=True)
    print("case-close.primary offered %s then %s" % (offered_before, primary_offered(r)), flush=True)


# Whether the primary selection is offered (its targets answered), asked as another program.
def primary_offered(r):
    got = subprocess.run(["xclip", "-o", "-selection", "primary", "-t", "TARGETS"], env=r.env,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=20)
    return "yes" if got.returncode == 0 and "UTF8_STRING" in got.stdout else "no"


# A large command's result undone and done again, the text read back from the history's files on
# a worker: memory, the unnamed files at their most and the holds of each.
def scenario_case_undo(r):
    r.report("case-undo.open", r.idle())
    r.focus()
    steps = [("upper", lambda: r.command("MAYÚSCULAS")), ("base64", lambda: r.command("Base64: codificar")),
             ("undo-base64", lambda: r.keys("ctrl+z")), ("undo-upper", lambda: r.keys("ctrl+z")),
             ("redo-upper", lambda: r.keys("ctrl+shift+z")), ("redo-base64", lambda: r.keys("ctrl+shift+z"))]
    for name, run in steps:
        if name in ("upper", "base64"):
            r.keys("ctrl+a")
            time.sleep(0.3)
        r.mark()
        run()
        r.report("case-undo." + name, r.idle())
    time.sleep(5)
    r.mark()
    r.report("case-undo.rest", r.idle())


# Five different whole-text commands in a row over the whole text, then five seconds at rest: what
# the history's files and the resident memory settle at after them.
def scenario_five_commands(r):
    r.report("five-commands.open", r.idle())
    r.focus()
    steps = [("sort", lambda: r.command("Ordenar líneas (A")), ("comment", lambda: r.keys("ctrl+slash")),
             ("upper", lambda: r.command("MAYÚSCULAS")), ("tab", lambda: r.keys("Tab")),
             ("lower", lambda: r.command("minúsculas"))]
    for name, run in steps:
        r.keys("ctrl+a")
        r.idle()
        r.mark()
        run()
        r.report("five-commands." + name, r.idle())
    time.sleep(5)
    r.mark()
    r.report("five-commands.rest", r.idle())


# The whole-text commands in a row, each over the whole text (Ctrl+A first), one key typed before.
def whole_text_commands(r, prefix, split, undo=False):
    r.report(prefix + ".open", r.idle())
    r.focus()
    r.mark()
    r.keys("k")
    r.report(prefix + ".first-key", r.idle())
    if split:
        r.mark()
        r.keys("ctrl+backslash")
        r.report(prefix + ".split", r.idle())
    steps = [("sort", lambda: r.command("Ordenar líneas (A")), ("comment", lambda: r.keys("ctrl+slash")),
             ("tab", lambda: r.keys("Tab")), ("backtab", lambda: r.keys("shift+Tab")),
             ("join", lambda: r.command("Unir líneas")), ("unique", lambda: r.command("Quitar líneas duplicadas"))]
    for name, run in steps:
        r.keys("ctrl+a")
        r.idle()
        r.mark()
        run()
        r.report("%s.%s" % (prefix, name), r.idle())
        if undo:
            r.keys("ctrl+z")
            r.idle()


def scenario_commands(r):
    whole_text_commands(r, "commands", False)


def scenario_joins(r):
    r.report("joins.open", r.idle())
    r.focus()
    r.mark()
    r.keys("k")
    r.report("joins.first-key", r.idle())
    for n in (1, 2, 3):
        r.keys("ctrl+a")
        r.idle()
        r.mark()
        r.command("Unir líneas")
        r.report("joins.join%d" % n, r.idle())
    r.mark()
    time.sleep(5)
    r.report("joins.rest", r.idle())


def scenario_commands_split(r):
    whole_text_commands(r, "commands-split", True)


def scenario_commands_undo(r):
    whole_text_commands(r, "commands-undo", False, True)


# Open, one key, Ctrl+S and rest; the save's span runs on while the program's children (git reading
# the staged text) work, so what follows the save is inside it.
def open_key_save(r, name):
    r.report(name + ".open", r.idle())
    r.focus()
    r.mark()
    r.keys("k")
    r.report(name + ".first-key", r.idle())
    r.mark()
    r.keys("ctrl+s")
    time.sleep(5)
    r.report(name + ".save", r.idle())
    r.mark()
    time.sleep(5)
    r.report(name + ".rest", r.idle())
    with open(r.path, "rb") as f:
        print("%s.saved ok %d" % (name, f.read(1) == b"k"), flush=True)


def scenario_git(r):
    open_key_save(r, "git")


def scenario_save(r):
    open_key_save(r, "save")


def scenario_small_save(r):
    r.report("small-save.open", r.idle())
    r.focus()
    r.keys("ctrl+Home")
    r.mark()
    for _ in range(5):
        r.keys("k", "ctrl+s")
        time.sleep(0.4)
    r.report("small-save.saves", r.idle())
    r.mark()
    r.command("Empezar a grabar")
    time.sleep(0.5)
    r.tool("xdotool", "type", "--delay", "50", "ab")
    r.command("Detener la grabación")
    time.sleep(0.5)
    r.command("Guardar la macro")
    time.sleep(0.5)
    r.keys("Return")
    r.report("small-save.macro-save", r.idle())
    with open(r.path, "rb") as f:
        print("small-save.saved ok %d" % (f.read(5) == b"kkkkk"), flush=True)


def scenario_untracked(r):
    r.report("untracked.open", r.idle())
    r.mark()
    time.sleep(5)
    r.report("untracked.rest", r.idle())


def scenario_head(r):
    r.report("head.open", r.idle())
    r.focus()
    for span, title in (("diff-head", "Comparar con HEAD"), ("blame", "¿Quién cambió esta línea? (blame)")):
        r.mark()
        r.command(title)
        r.report("head." + span, r.idle())
        r.mark()
        time.sleep(5)
        r.report("head." + span + "-rest", r.idle())
        r.keys("Escape")
        r.idle()


# The file a scenario under "repo/" or "plain/" opens, made afresh from big.js before each run.
def prepare(folder, file_name):
    source = os.path.join(folder, "big.js")
    if file_name.startswith("plain/"):
        os.makedirs(os.path.join(folder, "plain"), exist_ok=True)
        shutil.copyfile(source, os.path.join(folder, file_name))
    elif file_name.startswith("untracked/"):
        repo = os.path.join(folder, "untracked")
        git = ["git", "-C", repo, "-c", "user.name=zz", "-c", "user.email=zz@example.invalid"]
        if not os.path.isdir(os.path.join(repo, ".git")):
            os.makedirs(repo, exist_ok=True)
            with open(os.path.join(repo, "small.js"), "w") as f:
                f.write("let a = 1;\n")
            subprocess.run(git + ["init", "-q"], check=True)
            subprocess.run(git + ["add", "--", "small.js"], check=True)
            subprocess.run(git + ["commit", "-q", "-m", "small.js"], check=True)
        if not os.path.exists(os.path.join(folder, file_name)):
            shutil.copyfile(source, os.path.join(folder, file_name))
    elif file_name.startswith("small-save/"):
        os.makedirs(os.path.join(folder, "small-save"), exist_ok=True)
        shutil.copyfile(os.path.join(folder, "small.js"), os.path.join(folder, file_name))
    elif file_name.startswith("find-files/"):
        find_files_folder(folder)
    elif file_name.startswith("repo/"):
        committed_repository(os.path.join(folder, "repo"), "big.js",
                             lambda: shutil.copyfile(source, os.path.join(folder, file_name)))


def committed_repository(repo, path, make, message=None):
    """A repository at `repo` whose `path` is committed: made at the first run (`make` writes
    what it holds), and at later runs `path` put back as committed, so every run starts alike."""
    git = ["git", "-C", repo, "-c", "user.name=zz", "-c", "user.email=zz@example.invalid"]
    if not os.path.isdir(os.path.join(repo, ".git")):
        os.makedirs(repo, exist_ok=True)
        make()
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "--", path], check=True)
        subprocess.run(git + ["commit", "-q", "-m", message or path], check=True)
    else:
        subprocess.run(git + ["checkout", "-q", "--", path], check=True)


def scenario_json_compare(r):
    r.report("json-compare.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+Home", "a", "b", "c")
    r.command("Comparar con la versión guardada")
    r.report("json-compare.keys-compare", r.idle())
    r.mark()
    time.sleep(5)
    r.report("json-compare.rest", r.idle())


def scenario_nolf(r):
    r.report("nolf.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+Home", "k")
    r.report("nolf.first-key", r.idle())


def scenario_restore(r):
    r.report("restore.first-open", r.idle())
    again = r.restart()
    try:
        again.report("restore.open", again.idle())
    finally:
        again.end()


# An unsaved large document brought back: a key typed at its top and its backup written (the
# whole text), three more at its end and their journal's records, then the program ended as a
# termination signal ends it and started again: the session brings the unsaved text back.
def scenario_restore_dirty(r):
    r.report("restore-dirty.first-open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+Home", "k")
    time.sleep(2)  # its backup is queued within a second
    r.report("restore-dirty.key", r.idle())
    r.mark()
    r.keys("ctrl+End", "a", "b", "c")
    time.sleep(2)
    r.report("restore-dirty.keys", r.idle())
    again = r.restart()
    try:
        again.report("restore-dirty.open", again.idle())
        again.mark()
        time.sleep(5)
        again.report("restore-dirty.rest", again.idle())
    finally:
        again.end()


# The same with one key alone: the backup brought back, no journal after it.
def scenario_restore_key(r):
    r.report("restore-key.first-open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+Home", "k")
    time.sleep(2)  # its backup is queued within a second
    r.report("restore-key.key", r.idle())
    again = r.restart()
    try:
        again.report("restore-key.open", again.idle())
        again.mark()
        time.sleep(5)
        again.report("restore-key.rest", again.idle())
    finally:
        again.end()


def scenario_md(r):
    r.report("md.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+shift+v")
    r.report("md.preview", r.idle())
    r.mark()
    r.tool("xdotool", "type", "--delay", "300", "hello")
    r.report("md.keys-paced", r.idle())
    r.mark()
    r.tool("xdotool", "type", "--delay", "30", "a burst of keys typed fast")
    r.report("md.keys-burst", r.idle())


def scenario_html(r):
    r.report("html.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+shift+v")
    r.report("html.preview", r.idle())


# The bytes «Texto → hexadecimal» makes of a text of ASCII: two digits a byte, a space between.
def hex_bytes(path):
    return 3 * os.path.getsize(path) - 1


# The bytes «Numerar líneas» makes: each line led by its number, right-aligned to the widest, and ". ".
def numbered_bytes(path):
    with open(path, "rb") as f:
        data = f.read()
    lines = data.count(b"\n") + (0 if data.endswith(b"\n") else 1)
    return len(data) + lines * (len(str(lines)) + 2)


def scenario_hex(r):
    r.report("hex.open", r.idle())
    r.focus()
    r.made = hex_bytes(r.path)
    r.mark()
    r.keys("ctrl+a")
    r.command("Texto → hexadecimal")
    r.report("hex.hex", r.idle())
    r.mark()
    time.sleep(5)
    r.report("hex.rest", r.idle())


def scenario_number(r):
    r.report("number.open", r.idle())
    r.focus()
    r.made = numbered_bytes(r.path)
    r.mark()
    r.keys("ctrl+a")
    r.command("Numerar líneas")
    r.report("number.number", r.idle())
    r.mark()
    time.sleep(5)
    r.report("number.rest", r.idle())


# The memory the program takes whatever the file, in MiB: its peak since the window showed (VmHWM)
# and its resident size (VmRSS) as the process's own memory and mapped files' pages, with what the
# web engine's processes below it hold besides (their resident sizes summed).
def fixed_memory(r, name):
    anon, mapped = resident_kinds(r.app.pid)
    children = 0
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != r.app.pid:
            try:
                at, chain = int(entry), 0
                while at > 1 and at != r.app.pid and chain < 32:
                    at, chain = int(stat_fields(at)[1]), chain + 1
                if at == r.app.pid:
                    children += status_mb(int(entry), "VmRSS")
            except (OSError, ValueError):
                pass
    print("%s vmhwm_mib %.1f rss_mib %.1f anon_mib %.1f mapped_mib %.1f children_mib %.1f" % (
        name, status_mb(r.app.pid, "VmHWM"), status_mb(r.app.pid, "VmRSS"), anon / MIB, mapped / MIB, children),
        flush=True)
    if os.environ.get("ZZ_WINDOW_SHOTS"):
        r.ask("shot " + os.path.join(os.environ["ZZ_WINDOW_SHOTS"], name + ".ppm"))
    if os.environ.get("ZZ_WINDOW_SMAPS"):
        shutil.copyfile("/proc/%d/smaps" % r.app.pid, os.path.join(os.environ["ZZ_WINDOW_SMAPS"], name + ".smaps"))


def scenario_md_small(r):
    r.idle()
    fixed_memory(r, "md-small.open")
    r.focus()
    r.mark()
    r.keys("ctrl+shift+v")
    r.report("md-small.preview-span", r.idle())
    fixed_memory(r, "md-small.preview")
    r.tool("xdotool", "type", "--delay", "100", "hello")
    r.idle()
    fixed_memory(r, "md-small.keys")


# Watches the process holds on files (each open local document watches its file), over all of
# its inotify descriptors: the documents opened so far, give or take the program's own few.
def file_watches(pid):
    total = 0
    folder = "/proc/%d/fd" % pid
    for fd in os.listdir(folder):
        try:
            if os.readlink(os.path.join(folder, fd)) != "anon_inode:inotify":
                continue
            with open("/proc/%d/fdinfo/%s" % (pid, fd)) as f:
                total += sum(1 for line in f if line.startswith("inotify wd:"))
        except OSError:
            pass
    return total


def status_mb(pid, field):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def scenario_many(r):
    r.report("many.open", r.idle())
    count = int(os.environ.get("ZZ_MANY_FILES", "10000"))
    folder = os.path.join(r.folder, "many-%d" % count)
    if not os.path.isdir(folder):
        os.makedirs(folder)
        for i in range(count):
            with open(os.path.join(folder, "f%05d.js" % i), "w") as f:
                f.write("// file %d\nfunction f%d(a, b) {\n  return a + b * %d;\n}\n" % (i, i, i) * 8)
    paths = [os.path.join(folder, "f%05d.js" % i) for i in range(count)]
    base = file_watches(r.app.pid)
    r.mark()
    begun = time.monotonic()
    # A second launch hands the names over to the running program and ends.
    subprocess.run([r.program] + paths, env=r.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    time.sleep(1.0)
    r.keys("Return")  # "¿Abrir N archivos?": Abrir
    ticks_at_start = cpu_ticks(r.app.pid)
    marks, seen, last_change = [], 0, time.monotonic()
    while seen < count and time.monotonic() - last_change < 60:
        time.sleep(0.25)
        now = file_watches(r.app.pid) - base
        if now != seen:
            seen, last_change = now, time.monotonic()
        marks.append((time.monotonic() - begun, now, cpu_ticks(r.app.pid) - ticks_at_start))

    def between(at, span):
        start = next((m for m in marks if m[1] >= at), None)
        end = next((m for m in marks if m[1] >= at + span), None)
        return (start, end) if start is not None and end is not None and end[0] > start[0] else None

    # Files a second, and the program's processor time a file (all its threads): the rate
    # follows the machine's load, the processor time much less.
    def rate(at, span):
        found = between(at, span)
        return (found[1][1] - found[0][1]) / (found[1][0] - found[0][0]) if found else 0.0

    def cpu_ms(at, span):
        found = between(at, span)
        ticks = os.sysconf("SC_CLK_TCK")
        return 1000.0 * (found[1][2] - found[0][2]) / ticks / (found[1][1] - found[0][1]) if found else 0.0

    span = max(count // 10, 100)
    late = min(6000, count - span)
    total = next((m[0] for m in marks if m[1] >= count), marks[-1][0] if marks else 0)
    print("many.files %d opened %d seconds %.2f first_files_per_s %.1f files_per_s_after_%d %.1f "
          "cpu_s %.1f first_cpu_ms_per_file %.2f cpu_ms_per_file_after_%d %.2f vmhwm_mb %.0f vmrss_mb %.0f"
          % (count, seen, total, rate(0, span), late, rate(late, span),
             (cpu_ticks(r.app.pid) - ticks_at_start) / os.sysconf("SC_CLK_TCK"), cpu_ms(0, span), late,
             cpu_ms(late, span), status_mb(r.app.pid, "VmHWM"), status_mb(r.app.pid, "VmRSS")), flush=True)
    r.report("many.all", r.idle())
    # Then every tab closed at once from the palette: one hold, whatever the number open.
    r.focus()
    r.mark()
    r.command("Cerrar todas las pestañas")
    seconds = r.idle(limit=1800)
    print("many.closed file_watches_left %d" % file_watches(r.app.pid), flush=True)
    r.report("many.close-all", seconds)


# Types `count` different CJK characters a millisecond apart and tells how they came.
def type_cjk(r, name, count):
    typed = "".join(chr(0x4E00 + i * 37) for i in range(count))
    subprocess.run(["xdotool", "type", "--delay", "1", typed], env=dict(r.env, LC_ALL="C.UTF-8"), check=True)
    r.report(name + ".type", r.idle())
    r.keys("ctrl+a", "ctrl+c")
    r.idle()
    got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=r.env, stdout=subprocess.PIPE,
                         check=True).stdout.decode("utf-8", "replace")
    counts = {c: got.count(c) for c in typed}
    print("%s.typed duplicated %d dropped %d other %d" % (
        name, sum(n - 1 for n in counts.values() if n > 1), sum(1 for n in counts.values() if n == 0),
        sum(1 for c in got if c not in counts)), flush=True)
    return typed, got


def scenario_cjk(r):
    r.report("cjk.open", r.idle())
    r.focus()
    r.mark()
    typed, got = type_cjk(r, "cjk", 529)
    if os.environ.get("ZZ_CJK_ORDER"):
        index = {c: i for i, c in enumerate(typed)}
        print("cjk.order " + " ".join(str(index.get(c, "?")) for c in got), flush=True)


def scenario_ascii(r):
    r.report("ascii.open", r.idle())
    r.focus()
    r.mark()
    typed = "".join(chr(ord("a") + i % 26) for i in range(520))
    subprocess.run(["xdotool", "type", "--delay", "1", typed], env=r.env, check=True)
    r.report("ascii.type", r.idle())
    r.keys("ctrl+a", "ctrl+c")
    r.idle()
    got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=r.env, stdout=subprocess.PIPE,
                         check=True).stdout.decode("utf-8", "replace").rstrip("\n")
    print("ascii.typed same %d length %d" % (got == typed, len(got)), flush=True)


def scenario_flood(r):
    r.report("flood.open", r.idle())
    r.focus()
    r.mark()
    flood = subprocess.run([os.path.join(os.path.dirname(r.probe_path), "zz-keymap-flood"), "3"], env=r.env,
                           stdout=subprocess.PIPE, text=True)
    fields = flood.stdout.split()
    r.report("flood.flood", r.idle())
    up = subprocess.run(["xdpyinfo"], env=r.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    print("flood.keymap changes %s per_second %s server up %d" % (fields[1], fields[5], up and flood.returncode == 0),
          flush=True)
    time.sleep(1.5)
    r.mark()
    type_cjk(r, "flood", 40)


# A folder with files over 8 MiB for «Buscar en archivos», made once: the word once in the middle of
# a 30 MiB file, in the last line of a 60 MiB one and in a small one, nowhere in a 12 MiB one.
NEEDLE = "zzneedle"


def find_files_folder(folder):
    base = os.path.join(folder, "find-files")
    os.makedirs(base, exist_ok=True)
    body = javascript(60 * MIB)
    made = {"large-a.js": body[:15 * MIB] + b"const marker = \"" + NEEDLE.encode() + b"\";\n" + body[15 * MIB:30 * MIB],
            "large-b.js": body + b"// " + NEEDLE.encode() + b" at the end\n",
            "large-c.js": body[:12 * MIB],
            "small.js": javascript(64 * 1024) + b"let " + NEEDLE.encode() + b" = 1;\n"}
    for name, data in made.items():
        path = os.path.join(base, name)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(data)


def find_in_files_shot(r, name):
    shots = os.environ.get("ZZ_WINDOW_SHOTS") or os.path.join(r.folder, "find-shots")
    os.makedirs(shots, exist_ok=True)
    r.ask("shot " + os.path.join(shots, name + ".ppm"))


def scenario_find_files(r):
    folder = os.path.dirname(r.path)
    found = subprocess.run(["grep", "-rlF", "--", NEEDLE, folder], stdout=subprocess.PIPE, text=True).stdout.split()
    counts = subprocess.run(["grep", "-rcF", "--", NEEDLE, folder], stdout=subprocess.PIPE, text=True).stdout.split()
    print("find-files.grep files %d lines %d %s" % (len(found), sum(int(c.rsplit(":", 1)[1]) for c in counts),
                                                   " ".join(sorted(os.path.basename(f) for f in found))), flush=True)
    r.report("find-files.open", r.idle())
    r.focus()
    r.mark()
    r.keys("ctrl+shift+f")
    time.sleep(0.5)
    r.tool("xdotool", "type", "--delay", "50", NEEDLE)
    r.keys("Return")
    r.report("find-files.search", r.idle())
    find_in_files_shot(r, "find-files.search")
    r.focus()
    r.tool("xdotool", "mousemove", "--window", r.window, "900", "400", "click", "1")
    r.keys("ctrl+Home")
    r.tool("xdotool", "type", "--delay", "50", NEEDLE + " ")
    r.idle()
    r.mark()
    r.keys("ctrl+shift+f")
    time.sleep(0.5)
    r.keys("Return")
    r.report("find-files.search-edited", r.idle())
    find_in_files_shot(r, "find-files.search-edited")


def scenario_find_open(r):
    r.report("find-open.open", r.idle())
    r.focus()
    r.tool("xdotool", "mousemove", "--window", r.window, "900", "400", "click", "1")
    r.keys("ctrl+Home")
    r.tool("xdotool", "type", "--delay", "50", NEEDLE + " ")
    r.idle()
    r.keys("ctrl+shift+f")
    time.sleep(0.5)
    r.tool("xdotool", "type", "--delay", "50", NEEDLE)
    # «Documentos abiertos» in the scope picker (the second entry), then back to the query.
    r.tool("xdotool", "mousemove", "--window", r.window, "168", "187", "click", "1")
    time.sleep(0.5)
    r.keys("Down")
    r.keys("Return")
    time.sleep(0.3)
    r.tool("xdotool", "mousemove", "--window", r.window, "176", "101", "click", "1")
    r.idle()
    r.mark()
    r.keys("Return")
    r.report("find-open.search-open-docs", r.idle())
    find_in_files_shot(r, "find-open.search-open-docs")
    # The replacement row, "zzfound" in it, «Todo», then «Reemplazar todo» in the question.
    r.tool("xdotool", "mousemove", "--window", r.window, "58", "101", "click", "1")
    time.sleep(0.5)
    find_in_files_shot(r, "find-open.replace-row")
    r.tool("xdotool", "mousemove", "--window", r.window, "134", "158", "click", "1")
    r.tool("xdotool", "type", "--delay", "50", "zzfound")
    r.tool("xdotool", "mousemove", "--window", r.window, "245", "158", "click", "1")
    time.sleep(1)
    find_in_files_shot(r, "find-open.replace-question")
    r.idle()
    r.mark()
    r.keys("Return")
    r.report("find-open.replace", r.idle())
    find_in_files_shot(r, "find-open.replace")


def scenario_reload(r):
    r.report("reload.open", r.idle())
    r.focus()
    r.mark()
    r.command("Volver a la versión guardada")
    r.report("reload.reload", r.idle())
    r.mark()
    time.sleep(2)
    r.report("reload.reload-rest", r.idle())


def scenario_again(r):
    r.report("again.open", r.idle())
    r.focus()
    r.keys("ctrl+n")
    r.idle()
    r.mark()
    subprocess.run([r.program, r.path], env=r.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    r.report("again.open-again", r.idle())


# Twenty whole-text commands in a row (MAYÚSCULAS and minúsculas in turn, each after Ctrl+A), the
# screen shot about once a second from the first command until 10 s after the last
# (ZZ_WINDOW_SHOTS, else FOLDER/history-shots: history.NNNN.ppm, with "history.shot N at_s S
# command C" for each), so that what the window showed meanwhile (the message that the undo
# history was cut among it) can be looked at; each command a span.
def scenario_history(r):
    shots = os.environ.get("ZZ_WINDOW_SHOTS") or os.path.join(r.folder, "history-shots")
    os.makedirs(shots, exist_ok=True)
    r.report("history.open", r.idle())
    r.focus()
    begun, taken, command = time.monotonic(), [0, 0.0], [0]

    def shoot():
        now = time.monotonic()
        if now - taken[1] < 1.0:
            return
        taken[0] += 1
        taken[1] = now
        r.ask("screen " + os.path.join(shots, "history.%04d.ppm" % taken[0]))
        print("history.shot %d at_s %.1f command %d" % (taken[0], now - begun, command[0]), flush=True)

    for i in range(20):
        command[0] = i + 1
        r.mark()
        r.keys("ctrl+a")
        time.sleep(0.3)
        r.command("MAYÚSCULAS" if i % 2 == 0 else "minúsculas")
        r.report("history.%02d" % (i + 1), r.idle(during=shoot))
    end = time.monotonic() + 10
    while time.monotonic() < end:
        shoot()
        time.sleep(0.2)


# Five copies of big.json (150 MB each) in FOLDER/five, made once.
def five_files(folder):
    source = os.path.join(folder, "big.json")
    if not os.path.exists(source):
        with open(source, "wb") as f:
            f.write(FILES["big.json"]())
    os.makedirs(os.path.join(folder, "five"), exist_ok=True)
    paths = [os.path.join(folder, "five", "f%d.json" % i) for i in range(1, 6)]
    for path in paths:
        if not os.path.exists(path):
            shutil.copyfile(source, path)
    return paths


# The memory a machine has for the five scenarios, in kB: ZZ_FIVE_MEMORY_KB, or enough for three
# of the five files' estimates (3× each) within the program's share of what is available.
def five_memory_kb():
    return int(os.environ.get("ZZ_FIVE_MEMORY_KB", "2200000"))


# The five files handed at once to a running program (a second launch gives them over, as a
# file manager's "open with" does); with `answers`, the machine has five_memory_kb() of memory
# (zz-meminfo-shim.so preloaded) and each question about the memory is answered in turn
# (Return: «Abrir igual», Escape: «Cancelar»). "SCENARIO.asked N title T at_s S" for each
# question (the file it names, seconds from the handing over), then "SCENARIO.opened N of 5"
# (documents counted by the file watches they hold) and the span all with VmHWM ÷ one file.
def five_at_once(r, name, answers):
    paths = five_files(r.folder)
    r.report(name + ".open", r.idle())
    base = file_watches(r.app.pid)
    r.bytes = os.path.getsize(paths[0])
    r.mark()
    begun = time.monotonic()
    subprocess.run([r.program] + paths, env=r.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    asked = 0
    deadline = time.monotonic() + 20
    while answers and time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", "puede agotar la memoria"], env=r.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
        if not found:
            time.sleep(0.1)
            continue
        title = subprocess.run(["xdotool", "getwindowname", found[0]], env=r.env, stdout=subprocess.PIPE,
                               text=True).stdout.strip()
        asked += 1
        print("%s.asked %d title %s at_s %.2f opened_so_far %d" % (name, asked, title, time.monotonic() - begun,
                                                                  file_watches(r.app.pid) - base), flush=True)
        if os.environ.get("ZZ_WINDOW_SHOTS"):
            r.ask("screen " + os.path.join(os.environ["ZZ_WINDOW_SHOTS"], "%s.asked%d.ppm" % (name, asked)))
        time.sleep(0.5)  # as a reader would
        subprocess.run(["xdotool", "windowfocus", found[-1]], env=r.env, stderr=subprocess.DEVNULL)
        r.keys(answers[min(asked, len(answers)) - 1])
        while subprocess.run(["xdotool", "search", "--name", "puede agotar la memoria"], env=r.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split() == found:
            time.sleep(0.1)
        deadline = time.monotonic() + 5  # a further question comes at once, or none does
    seconds = r.idle()
    print("%s.opened %d of 5 asked %d" % (name, file_watches(r.app.pid) - base, asked), flush=True)
    r.report(name + ".all", seconds)


def scenario_five(r):
    five_at_once(r, "five", [])


def scenario_five_yes(r):
    five_at_once(r, "five-yes", ["Return"])


def scenario_five_no(r):
    five_at_once(r, "five-no", ["Escape"])


# Keys in a dump of long lines: five at its top a key every second, then five in line 300 (reached
# with Ctrl+L), each a span of its own (PREFIX.top-1 … PREFIX.line300-5).
def dump_keys(r, prefix):
    r.report(prefix + ".open", r.idle())
    r.focus()
    r.keys("ctrl+Home")
    r.idle()
    for i in range(1, 6):
        r.mark()
        r.keys("k")
        r.report("%s.top-%d" % (prefix, i), r.idle())
    r.keys("ctrl+l")
    time.sleep(0.3)
    r.tool("xdotool", "type", "--delay", "20", "300")
    r.keys("Return")
    r.idle()
    for i in range(1, 6):
        r.mark()
        r.keys("k")
        r.report("%s.line300-%d" % (prefix, i), r.idle())


def scenario_sql(r):
    dump_keys(r, "sql")


def scenario_sql_small(r):
    dump_keys(r, "sql-small")


# A phrase found once near the end of the file: a row's id in the dump's last line, a label of
# one of big.js's last functions.
def phrase_near_end(path):
    import re
    with open(path, "rb") as f:
        f.seek(max(0, os.path.getsize(path) - 65536))
        tail = f.read().decode("utf-8", "replace")
    if path.endswith(".sql"):
        return re.findall(r"\((\d+),'", tail)[-50] .join(("(", ",'"))
    return re.findall(r'"sum-\d+"', tail)[-3][1:]


# Ctrl+Home, Ctrl+F, a phrase found once near the end typed a key every 0.1 s (find-typed: the
# live search), then Return (find-return: to the match) and Return again (find-again: the one
# match again, from after it).
def find_near_end(r, prefix):
    phrase = phrase_near_end(r.path)
    print("%s.phrase %s" % (prefix, phrase), flush=True)
    r.report(prefix + ".open", r.idle())
    r.focus()
    r.keys("ctrl+Home")
    r.idle()
    r.mark()
    r.keys("ctrl+f")
    time.sleep(0.3)
    r.tool("xdotool", "type", "--delay", "100", phrase)
    r.report(prefix + ".find-typed", r.idle())
    for span in ("find-return", "find-again"):
        r.mark()
        r.keys("Return")
        r.report("%s.%s" % (prefix, span), r.idle())


def scenario_js_find(r):
    find_near_end(r, "js-find")


def scenario_sql_find(r):
    find_near_end(r, "sql-find")


SCENARIOS = {"js-early": ("big.js", scenario_js_early),
             "five-commands": ("big.js", scenario_five_commands),
             "js-close": ("big.js", scenario_js_close),
             "js": ("big.js", scenario_js),
             "short": ("short.js", scenario_short),
             "json": ("big.json", scenario_json),
             "case": ("big.js", scenario_case),
             "case-undo": ("big.js", scenario_case_undo),
             "case-close": ("big.js", scenario_case_close),
             "restore": ("big.js", scenario_restore),
             "restore-dirty": ("big.js", scenario_restore_dirty),
             "restore-key": ("big.js", scenario_restore_key),
             "md": ("big.md", scenario_md),
             "md-small": ("small.md", scenario_md_small),
             "html": ("big.html", scenario_html),
             "hex": ("big.js", scenario_hex),
             "number": ("big.js", scenario_number),
             "commands": ("big.js", scenario_commands),
             "commands-split": ("big.js", scenario_commands_split),
             "joins": ("big.js", scenario_joins),
             "commands-undo": ("big.js", scenario_commands_undo),
             "many": ("small.js", scenario_many),
             "cjk": ("cjk.txt", scenario_cjk),
             "ascii": ("cjk.txt", scenario_ascii),
             "flood": ("cjk.txt", scenario_flood),
             "git": ("repo/big.js", scenario_git),
             "save": ("plain/big.js", scenario_save),
             "small-save": ("small-save/small.js", scenario_small_save),
             "untracked": ("untracked/big.js", scenario_untracked),
             "head": ("repo/big.js", scenario_head),
             "reload": ("big.js", scenario_reload),
             "find-files": ("find-files/large-b.js", scenario_find_files),
             "find-open": ("find-files/large-b.js", scenario_find_open),
             "again": ("big.js", scenario_again),
             "json-compare": ("big.json", scenario_json_compare),
             "folds": ("short.js", scenario_folds),
             "folds-type": ("short.js", scenario_folds_type),
             "fold-keys": ("short.js", scenario_fold_keys),
             "fold-enter": ("short.js", scenario_fold_enter),
             "js-keys": ("big.js", scenario_js_keys),
             "nolf": ("nolf.json", scenario_nolf),
             "history": ("big.js", scenario_history),
             "five": ("small.js", scenario_five),
             "five-yes": ("small.js", scenario_five_yes),
             "five-no": ("small.js", scenario_five_no),
             "sql": ("dump-150m.sql", scenario_sql),
             "sql-small": ("dump-20m.sql", scenario_sql_small),
             "js-find": ("big.js", scenario_js_find),
             "sql-find": ("dump-150m.sql", scenario_sql_find)}


# The scenarios run on a machine of less memory than this one: the shim (built beside the files
# from bench/zz-meminfo-shim.c) preloaded.
def limited_memory_env(folder):
    shim = os.path.join(folder, "zz-meminfo-shim.so")
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zz-meminfo-shim.c")
    if not os.path.exists(shim) or os.path.getmtime(shim) < os.path.getmtime(source):
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, source, "-ldl"], check=True)
    return {"LD_PRELOAD": shim, "ZZ_MEMORY_KB": str(five_memory_kb())}


LAUNCH_ENV = {"five-yes": limited_memory_env, "five-no": limited_memory_env}


# A private Xvfb at a display it picks; another server starting at the same moment can take
# that display from it, so it is started again until it stands.
def start_server():
    for _ in range(10):
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = os.read(read, 64).decode().strip()
        os.close(read)
        time.sleep(0.5)
        if number and server.poll() is None and os.path.exists("/tmp/.X11-unix/X" + number):
            return server, ":" + number
        server.kill()
        server.wait()
    raise SystemExit("Xvfb did not start")


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program, probe = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rest = sys.argv[3:]
    folder = rest.pop(0) if rest and rest[0] not in SCENARIOS else tempfile.mkdtemp(prefix="zz-window-holds-")
    chosen = rest or list(SCENARIOS)
    for name in chosen:
        if name not in SCENARIOS:
            raise SystemExit("no scenario " + name + "; the scenarios: " + " ".join(SCENARIOS))
    os.makedirs(folder, exist_ok=True)
    for name in {os.path.basename(SCENARIOS[s][0]) for s in chosen}:
        path = os.path.join(folder, name)
        if name in FILES and not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(FILES[name]())
    # A server of its own for each scenario, and one more try when it went away under it (other
    # programs on the machine may end X servers).
    for name in chosen:
        file_name, body = SCENARIOS[name]
        for attempt in (1, 2):
            prepare(folder, file_name)
            server, display = start_server()
            try:
                run = Run(program, probe, folder, file_name, display,
                          extra_env=LAUNCH_ENV[name](folder) if name in LAUNCH_ENV else None)
                try:
                    print("%s.shown_s %.2f" % (name, run.shown_s), flush=True)
                    body(run)
                finally:
                    run.end()
                break
            except (BrokenPipeError, IndexError, SystemExit):
                if attempt == 2 or server.poll() is None:
                    raise
                print("%s: the X server went away; again" % name, flush=True)
            finally:
                server.terminate()
                server.wait()
    print("load %s" % " ".join(open("/proc/loadavg").read().split()[:3]), flush=True)


if __name__ == "__main__":
    main()
