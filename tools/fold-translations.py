#!/usr/bin/env python3
"""Folds every context of a .ts file into the one context "ZudeZAR".

A text keeps the first translation found for it in any context (the "ZudeZAR" one first);
texts that lupdate marked as gone from the program are dropped unless another context still
uses them. Messages are written sorted by their source text, so reruns give stable files."""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "ZudeZAR"
GONE = {"vanished", "obsolete"}
# L("…") outside a class is skipped by lupdate ("tr() cannot be called without context"). The
# text may be adjacent literals, split over lines: the compiler joins them, and so do we.
LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CALL = re.compile(r'\bL\(\s*((?:' + LITERAL + r'\s*)+)\)')
PIECE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def called_texts(folder):
    texts = set()
    for path in sorted(pathlib.Path(folder).rglob("*")):
        if path.suffix in (".cpp", ".h"):
            for literals in CALL.findall(path.read_text(encoding="utf-8")):
                literal = "".join(PIECE.findall(literals))
                texts.add(re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), literal))
    return texts


def main(path, sources):
    tree = ET.parse(path)
    root = tree.getroot()
    live = set()
    found = {}  # source -> (translation element, type) preferring finished ones
    contexts = root.findall("context")
    contexts.sort(key=lambda c: c.findtext("name") != CONTEXT)
    for context in contexts:
        for message in context.findall("message"):
            source = message.findtext("source")
            if source is None:
                continue
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind not in GONE:
                live.add(source)
            text = translation.text if translation is not None else None
            if text and (source not in found or not found[source]):
                found[source] = text
            found.setdefault(source, None)
    live |= called_texts(sources)
    for context in root.findall("context"):
        root.remove(context)
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source in sorted(live):
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        translation = ET.SubElement(message, "translation")
        if found.get(source):
            translation.text = found[source]
        else:
            translation.set("type", "unfinished")
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
