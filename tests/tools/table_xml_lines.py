#!/usr/bin/env python3
"""How much of a table fontTools reads: for each argument FILE:TAG, the
number of lines of the table's XML dump ("FILE:TAG N"), or "FILE:TAG ERR"
when fontTools cannot read the table (or the font has none: "FILE:TAG NONE")."""
import io
import sys

from fontTools.misc.xmlWriter import XMLWriter
from fontTools.ttLib import TTFont


def lines(path, tag):
    try:
        font = TTFont(path, lazy=True)
        if tag not in font:
            return "NONE"
        out = io.StringIO()
        writer = XMLWriter(out)
        font[tag].toXML(writer, font)
        writer.close()
        return str(out.getvalue().count("\n"))
    except Exception:  # a damaged table: any failure of the reader
        return "ERR"


def main():
    for arg in sys.argv[1:]:
        path, tag = arg.rsplit(":", 1)
        print("%s %s" % (arg, lines(path, tag)))


if __name__ == "__main__":
    main()
