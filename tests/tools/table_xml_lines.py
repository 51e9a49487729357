#!/usr/bin/env python3
"""How much of a table fontTools reads: for each argument FILE:TAG, the
number of lines of the table's XML dump ("FILE:TAG N"), or "FILE:TAG ERR"
when fontTools cannot read the table (or the font has none: "FILE:TAG NONE").

The glyph order of a file without outlines comes from its 'post', 'maxp'
and 'cmap' alone (from the names of 'cmap' where 'post' has none, costly
for a large font): files whose three tables are byte for byte those of a
file before take its order instead of making it again (the damaged copies
of one face differ in other tables)."""
import io
import sys

from fontTools.misc.xmlWriter import XMLWriter
from fontTools.ttLib import TTFont


ORDERS = {}


def order_key(font):
    """What the glyph order of a font without outlines is made of, or None."""
    if any(t in font.reader for t in ("CFF ", "CFF2", "glyf")):
        return None
    return tuple(font.reader[t] if t in font.reader else None for t in ("post", "maxp", "cmap"))


def lines(path, tag):
    try:
        font = TTFont(path, lazy=True)
        if tag not in font:
            return "NONE"
        key = order_key(font)
        if key is not None:
            if key not in ORDERS:
                ORDERS[key] = list(font.getGlyphOrder())
            font.setGlyphOrder(list(ORDERS[key]))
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
