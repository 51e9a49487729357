#!/usr/bin/python3
"""Writes the layout lines of tests/tools/layout_refs.py for raw 'GSUB',
'GPOS' and 'GDEF' tables decoded under a given glyph order (one glyph name a
line), as if they were the tables of a font with that order.

usage: layout_renumbered.py order.txt output TAG=table.bin ...
"""
import os
import sys

from fontTools.ttLib import TTFont, newTable

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layout_refs  # noqa: E402


def main():
    order = open(sys.argv[1]).read().split()
    font = TTFont()
    font.setGlyphOrder(order)
    for arg in sys.argv[3:]:
        tag, path = arg.split("=", 1)
        table = newTable(tag)
        table.decompile(open(path, "rb").read(), font)
        font[tag] = table
    out = layout_refs.Lines(font, set())
    for tag in ("GSUB", "GPOS"):
        out.layout(tag)
    out.gdef()
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out.lines) + "\n")


if __name__ == "__main__":
    main()
