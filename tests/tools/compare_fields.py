#!/usr/bin/python3
"""The fields of the eight tables the table comparator shows, read by
fontTools, under the names the program's node tree gives them.

usage: compare_fields.py FONTFILE FONTNUMBER > out.txt

One line "TAB|NAME|KIND|VALUE" per field the font has: TAB 0 'head', 1
'hhea', 2 'vhea', 3 'OS/2', 4 'maxp', 5 'post' header, 6 'CFF ' top
dictionary, 7 'PCLT'; KIND i (integer, 16.16 numbers as their raw 32 bits),
f (a number shown with decimals), s (text), d (a date, as
"yyyy-Mon-dd hh:mm:ss").
"""
import datetime
import sys

from fontTools.ttLib import TTFont


def fx(v):
    return int(round(v * 65536)) & 0xFFFFFFFF


def date(v):
    d = datetime.datetime(1904, 1, 1) + datetime.timedelta(seconds=v)
    return d.strftime("%Y-%b-%d %H:%M:%S")


def main(path, num):
    f = TTFont(path, fontNumber=num, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    keys = set(f.reader.keys())
    out = []

    def put(tab, name, kind, value):
        out.append("%d|%s|%s|%s" % (tab, name, kind, value))

    if "head" in keys:
        t = f["head"]
        put(0, "version", "i", fx(t.tableVersion))
        put(0, "fontRevision", "f", t.fontRevision)
        for k in ("checkSumAdjustment", "magicNumber", "flags", "unitsPerEm"):
            put(0, k, "i", getattr(t, k))
        put(0, "created", "d", date(t.created))
        put(0, "modified", "d", date(t.modified))
        for k in ("xMin", "yMin", "xMax", "yMax", "macStyle", "lowestRecPPEM", "fontDirectionHint",
                  "indexToLocFormat", "glyphDataFormat"):
            put(0, k, "i", getattr(t, k))
    if "hhea" in keys:
        t = f["hhea"]
        v = t.tableVersion
        put(1, "version", "i", v if isinstance(v, int) else fx(v))
        names = {"ascender": "ascent", "descender": "descent", "maxInterCharExpansion": "caretOffset",
                 "maxInterCharCompression": "reserved0", "spaceCharMax": "reserved1",
                 "spaceCharMin": "reserved2", "slopRatio": "reserved3", "numberLongMetrics": "numberOfHMetrics"}
        for k in ("ascender", "descender", "lineGap", "advanceWidthMax", "minLeftSideBearing",
                  "minRightSideBearing", "xMaxExtent", "caretSlopeRise", "caretSlopeRun", "maxInterCharExpansion",
                  "maxInterCharCompression", "spaceCharMax", "spaceCharMin", "slopRatio", "metricDataFormat",
                  "numberLongMetrics"):
            put(1, k, "i", getattr(t, names.get(k, k)))
    if "vhea" in keys:
        t = f["vhea"]
        v = t.tableVersion
        put(2, "version", "i", v if isinstance(v, int) else fx(v))
        names = {"ascender": "ascent", "descender": "descent", "reserved0": "reserved1", "reserved1": "reserved2",
                 "reserved2": "reserved3", "reserved3": "reserved4", "numberOfLongVerMetrics": "numberOfVMetrics"}
        for k in ("ascender", "descender", "lineGap", "advanceHeightMax", "minTopSideBearing",
                  "minBottomSideBearing", "yMaxExtent", "caretSlopeRise", "caretSlopeRun", "caretOffset",
                  "reserved0", "reserved1", "reserved2", "reserved3", "metricDataFormat", "numberOfLongVerMetrics"):
            put(2, k, "i", getattr(t, names.get(k, k)))
    if "OS/2" in keys:
        t = f["OS/2"]
        for k in ("version", "xAvgCharWidth", "usWeightClass", "usWidthClass", "fsType", "ySubscriptXSize",
                  "ySubscriptYSize", "ySubscriptXOffset", "ySubscriptYOffset", "ySuperscriptXSize",
                  "ySuperscriptYSize", "ySuperscriptXOffset", "ySuperscriptYOffset", "yStrikeoutSize",
                  "yStrikeoutPosition", "sFamilyClass"):
            put(3, k, "i", getattr(t, k))
        for k in ("bFamilyType", "bSerifStyle", "bWeight", "bProportion", "bContrast", "bStrokeVariation",
                  "bArmStyle", "bLetterForm", "bMidline", "bXHeight"):
            put(3, "panose." + (k if k != "bLetterForm" else "bLetterform"), "i", getattr(t.panose, k))
        for i in range(1, 5):
            put(3, "ulUnicodeRange%d" % i, "i", getattr(t, "ulUnicodeRange%d" % i))
        put(3, "achVendID", "s", t.achVendID)
        for k in ("fsSelection", "usFirstCharIndex", "usLastCharIndex", "sTypoAscender", "sTypoDescender",
                  "sTypoLineGap", "usWinAscent", "usWinDescent"):
            put(3, k, "i", getattr(t, k))
        if t.version >= 1:
            put(3, "ulCodePageRange1", "i", t.ulCodePageRange1)
            put(3, "ulCodePageRange2", "i", t.ulCodePageRange2)
        if t.version >= 2:
            for k in ("sxHeight", "sCapHeight", "usDefaultChar", "usBreakChar", "usMaxContext"):
                put(3, k, "i", getattr(t, k))
        if t.version >= 5:
            put(3, "usLowerOpticalPointSize", "i", t.usLowerOpticalPointSize)
            put(3, "usUpperOpticalPointSize", "i", t.usUpperOpticalPointSize)
    if "maxp" in keys:
        t = f["maxp"]
        put(4, "version", "i", t.tableVersion)
        put(4, "numGlyphs", "i", t.numGlyphs)
        if t.tableVersion != 0x5000:
            for k in ("maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours", "maxZones",
                      "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                      "maxStackElements", "maxSizeOfInstructions", "maxComponentElements", "maxComponentDepth"):
                put(4, k, "i", getattr(t, k))
    if "post" in keys:
        t = f["post"]
        put(5, "formatType", "i", fx(t.formatType))
        put(5, "italicAngle", "f", t.italicAngle)
        for k in ("underlinePosition", "underlineThickness", "isFixedPitch", "minMemType42", "maxMemType42",
                  "minMemType1", "maxMemType1"):
            put(5, k, "i", getattr(t, k))
    if "CFF " in keys:
        cff = f["CFF "].cff
        top = cff.topDictIndex[0]
        cid = hasattr(top, "ROS")
        for k in ("version", "Notice", "Copyright", "FullName", "FamilyName", "Weight"):
            if hasattr(top, k) and getattr(top, k) is not None:
                put(6, k, "s", getattr(top, k))
        put(6, "CIDFontName" if cid else "FontName", "s", cff.fontNames[0])
        for k in ("isFixedPitch", "ItalicAngle", "UnderlinePosition", "UnderlineThickness", "StrokeWidth"):
            put(6, k, "i", getattr(top, k))
        if not cid:
            put(6, "PaintType", "i", top.PaintType)
        for name, v in zip(("left", "bottom", "right", "top"), top.FontBBox):
            put(6, "FontBBox." + name, "i", v)
        if cid:
            reg, order, sup = top.ROS
            put(6, "Registry", "s", reg)
            put(6, "Ordering", "s", order)
            put(6, "Supplement", "i", sup)
            put(6, "CIDFontVersion", "f", top.CIDFontVersion)
            put(6, "CIDFontRevision", "i", top.CIDFontRevision)
            put(6, "CIDCount", "i", top.CIDCount)
    if "PCLT" in keys:
        t = f["PCLT"]
        put(7, "version", "i", t.version)
        for k in ("fontNumber", "pitch", "xHeight", "style", "typeFamily", "capHeight", "symbolSet",
                  "strokeWeight", "widthType", "serifStyle"):
            put(7, k, "i", getattr(t, k))
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
