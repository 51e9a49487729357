#!/usr/bin/env python3
"""Lists every cmap subtable of a font with its mappings, read by fontTools.

Usage: cmap_mappings.py FONT [FONTNUMBER] > OUT

Output: for each subtable a line "S platformID encodingID format", then one
line "code varsel gid" per mapping (decimal). Mappings of formats other than
14 carry the selector 0xE0100; default variation sequences of format 14 carry
the glyph id 65535 (not resolved).
"""
import sys

from fontTools.ttLib import TTFont


def main():
    path = sys.argv[1]
    number = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    font = TTFont(path, fontNumber=number, lazy=True)
    out = sys.stdout
    for t in font["cmap"].tables:
        out.write("S %d %d %d\n" % (t.platformID, t.platEncID, t.format))
        if t.format == 14:
            for vs, pairs in sorted(t.uvsDict.items()):
                for uv, name in pairs:
                    gid = 65535 if name is None else font.getGlyphID(name)
                    out.write("%d %d %d\n" % (uv, vs, gid))
        else:
            for code, name in sorted(t.cmap.items()):
                out.write("%d %d %d\n" % (code, 0xE0100, font.getGlyphID(name)))


if __name__ == "__main__":
    main()
