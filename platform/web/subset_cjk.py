#!/usr/bin/env python3
"""Cuts the CJK font collection down to the characters the game's own text uses, for the web page.

Usage: subset_cjk.py FONT.ttc CONTENT_DIR OUT.ttc

Every string in the content's XML and JSON files counts (all languages), plus printable ASCII.
Each face of the collection (Japanese, Korean, Simplified and Traditional Chinese, in the order
the text engine picks them by language) keeps its own forms of those characters, so the output
is a collection with the same faces in the same order. When the characters are the same as last
time (OUT.ttc.chars) the font is only touched: the subset takes a while.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The faces the text engine picks by language: Japanese, Korean, Simplified, Traditional Chinese.
FACES = 4


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)


def text_of(path):
    """The strings of one content file; its raw text when it does not parse."""
    try:
        if path.endswith(".json"):
            with open(path, encoding="utf-8") as f:
                return list(strings_in(json.load(f)))
        root = ET.parse(path).getroot()
        return [t for e in root.iter() for t in [e.text or "", e.tail or "", *e.attrib.values()]]
    except (ValueError, ET.ParseError):
        with open(path, encoding="utf-8", errors="ignore") as f:
            return [f.read()]


def characters(content):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder, _, files in os.walk(content):
        for name in files:
            if name.endswith((".xml", ".json")):
                for s in text_of(os.path.join(folder, name)):
                    chars.update(s)
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    font, content, out = sys.argv[1:]
    chars = characters(content)
    stamp = out + ".chars"
    if os.path.exists(out) and os.path.exists(stamp):
        with open(stamp, encoding="utf-8") as f:
            if f.read() == chars:
                os.utime(out)
                return
    options = subset.Options()
    options.layout_features = ["*"]  # the local forms (locl) and vertical/width variants stay
    options.name_IDs = ["*"]
    options.notdef_outline = True
    faces = []
    count = min(len(TTCollection(font).fonts), FACES)
    for number in range(count):
        face = TTFont(font, fontNumber=number, lazy=True)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=chars)
        subsetter.subset(face)
        faces.append(face)
    collection = TTCollection()
    collection.fonts = faces
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    collection.save(out, shareTables=True)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(chars)
    print(f"subset_cjk: {len(chars)} characters, {count} faces, {os.path.getsize(out) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
