#!/usr/bin/env python3
"""Writes the string tables under content/Resources/Langue from tools/langgen_data.py:
<code>_ui.xml (the UI toolkit's table, keyed by the authored text) and <code>_code.xml (the
texts the game's code shows, keyed by their source text) for every language code."""
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import langgen_data as data  # noqa: E402

CODES = ["en_US", "zh_CN", "zh_TW", "pt", "ru", "ja", "es", "ko", "id", "de",
         "ms", "th", "vi", "ar", "it", "fr", "tr", "uk", "pl", "nl"]
ENGLISH_CODE = {"测试": "Test"}


def write(path, root):
    ET.indent(root)
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n')
        f.write(ET.tostring(root, encoding="utf-8"))
        f.write(b"\n")


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "Langue")
    os.makedirs(out, exist_ok=True)
    n_ui = len(data.UI)
    for code in CODES:
        if code == "en_US":
            ui, texts = list(data.UI), [ENGLISH_CODE.get(t, t) for t in data.CODE]
        else:
            ui, texts = data.T[code][:n_ui], data.T[code][n_ui:]
        assert len(ui) == n_ui and len(texts) == len(data.CODE), code
        table = ET.Element("resources")
        for key, value in zip(data.UI, ui):
            ET.SubElement(table, "string", name=key).text = value
        write(os.path.join(out, code + "_ui.xml"), table)
        code_root = ET.Element("texts")
        for key, value in zip(data.CODE, texts):
            ET.SubElement(code_root, "text", original=key).text = value
        write(os.path.join(out, code + "_code.xml"), code_root)


if __name__ == "__main__":
    main()
