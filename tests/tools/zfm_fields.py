#!/usr/bin/python3
"""Print, read by fontTools, the values the ZFM export test compares, as
"key=value" lines.

usage: zfm_fields.py FONTFILE FONTNUMBER > out.txt

Keys: upem; box.C (xmin ymin xmax ymax in font units of the glyph that
character C, given in hexadecimal, maps to, 0 0 0 0 without outline);
typoDescender, underlinePosition, italicAngle (16.16), weightClass,
familyClass, vendID, winAscent; name.ID (platform 3, encoding 1, language
0x409).
"""
import sys

from fontTools.misc.fixedTools import floatToFixed
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=num)
    out = []

    def put(k, v):
        out.append("%s=%s" % (k, v))

    put("upem", f["head"].unitsPerEm)
    cmap = f.getBestCmap()
    gs = f.getGlyphSet()
    for c in (0x48, 0x35, 0x78, 0x5F):
        pen = BoundsPen(gs)
        gs[cmap.get(c, f.getGlyphOrder()[0])].draw(pen)
        b = pen.bounds or (0, 0, 0, 0)
        put("box.%X" % c, " ".join(str(int(round(v))) for v in b))
    os2 = f["OS/2"]
    put("typoDescender", os2.sTypoDescender)
    put("weightClass", os2.usWeightClass)
    put("familyClass", os2.sFamilyClass)
    put("vendID", os2.achVendID)
    put("winAscent", os2.usWinAscent)
    put("underlinePosition", f["post"].underlinePosition)
    put("italicAngle", floatToFixed(f["post"].italicAngle, 16))
    for r in f["name"].names:
        if (r.platformID, r.platEncID, r.langID) == (3, 1, 0x409):
            put("name.%d" % r.nameID, "".join(ch if ord(ch) < 0x80 else " " for ch in r.toUnicode()))
    print("\n".join(out))


if __name__ == "__main__":
    main()
