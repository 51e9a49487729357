#!/usr/bin/python3
"""Dump decoded fields of the header, metrics, OS/2, post, kern and device
tables of one font as text, read by fontTools (an independent reader).

usage: dump_tables.py FONTFILE FONTNUMBER > out.txt

Every table is a section "[tag]" followed by "field=value" lines; values are
integers (16.16 numbers as their 32-bit raw value, dates as their low 32
bits). The font library's tests print the same text from their own readers
and compare section by section.
"""
import sys

from fontTools.ttLib import TTFont


def fx(v):
    return int(round(v * 65536)) & 0xFFFFFFFF


def out(lines, k, v):
    lines.append("%s=%s" % (k, v))


def dump(path, num):
    f = TTFont(path, fontNumber=num, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    keys = set(f.reader.keys())
    order = f.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    res = []

    if "head" in keys:
        t = f["head"]
        L = ["[head]"]
        out(L, "version", fx(t.tableVersion))
        out(L, "fontRevision", fx(t.fontRevision))
        for k in ("checkSumAdjustment", "magicNumber", "flags", "unitsPerEm"):
            out(L, k, getattr(t, k))
        out(L, "created", t.created & 0xFFFFFFFF)
        out(L, "modified", t.modified & 0xFFFFFFFF)
        for k in ("xMin", "yMin", "xMax", "yMax", "macStyle", "lowestRecPPEM",
                  "fontDirectionHint", "indexToLocFormat", "glyphDataFormat"):
            out(L, k, getattr(t, k))
        res += L

    if "hhea" in keys:
        t = f["hhea"]
        L = ["[hhea]"]
        out(L, "version", t.tableVersion & 0xFFFFFFFF if isinstance(t.tableVersion, int)
            else fx(t.tableVersion))
        for k in ("ascent", "descent", "lineGap", "advanceWidthMax", "minLeftSideBearing",
                  "minRightSideBearing", "xMaxExtent", "caretSlopeRise", "caretSlopeRun",
                  "caretOffset", "reserved0", "reserved1", "reserved2", "reserved3",
                  "metricDataFormat", "numberOfHMetrics"):
            out(L, k, getattr(t, k))
        res += L

    if "vhea" in keys:
        t = f["vhea"]
        L = ["[vhea]"]
        out(L, "version", t.tableVersion & 0xFFFFFFFF if isinstance(t.tableVersion, int)
            else fx(t.tableVersion))
        for k in ("ascent", "descent", "lineGap", "advanceHeightMax", "minTopSideBearing",
                  "minBottomSideBearing", "yMaxExtent", "caretSlopeRise", "caretSlopeRun",
                  "caretOffset", "reserved1", "reserved2", "reserved3", "reserved4",
                  "metricDataFormat", "numberOfVMetrics"):
            out(L, k, getattr(t, k))
        res += L

    if "maxp" in keys:
        t = f["maxp"]
        L = ["[maxp]"]
        out(L, "version", t.tableVersion)
        out(L, "numGlyphs", t.numGlyphs)
        if t.tableVersion != 0x5000:
            for k in ("maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours",
                      "maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                      "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions",
                      "maxComponentElements", "maxComponentDepth"):
                out(L, k, getattr(t, k))
        res += L

    for tag in ("hmtx", "vmtx"):
        if tag in keys:
            t = f[tag]
            L = ["[%s]" % tag]
            for i, n in enumerate(order):
                a, s = t.metrics[n]
                L.append("%d %d %d" % (i, a, s))
            res += L

    if "VORG" in keys:
        t = f["VORG"]
        L = ["[VORG]"]
        for k in ("majorVersion", "minorVersion", "defaultVertOriginY"):
            out(L, k, getattr(t, k))
        recs = sorted((gid[n], y) for n, y in t.VOriginRecords.items())
        out(L, "numVertOriginYMetrics", len(recs))
        for g, y in recs:
            L.append("%d %d" % (g, y))
        res += L

    if "OS/2" in keys:
        t = f["OS/2"]
        L = ["[OS/2]"]
        for k in ("version", "xAvgCharWidth", "usWeightClass", "usWidthClass", "fsType",
                  "ySubscriptXSize", "ySubscriptYSize", "ySubscriptXOffset", "ySubscriptYOffset",
                  "ySuperscriptXSize", "ySuperscriptYSize", "ySuperscriptXOffset",
                  "ySuperscriptYOffset", "yStrikeoutSize", "yStrikeoutPosition", "sFamilyClass"):
            out(L, k, getattr(t, k))
        p = t.panose
        out(L, "panose", " ".join(str(getattr(p, k)) for k in (
            "bFamilyType", "bSerifStyle", "bWeight", "bProportion", "bContrast",
            "bStrokeVariation", "bArmStyle", "bLetterForm", "bMidline", "bXHeight")))
        for i in range(1, 5):
            out(L, "ulUnicodeRange%d" % i, getattr(t, "ulUnicodeRange%d" % i))
        out(L, "achVendID", t.achVendID)
        for k in ("fsSelection", "usFirstCharIndex", "usLastCharIndex", "sTypoAscender",
                  "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent"):
            out(L, k, getattr(t, k))
        if t.version >= 1:
            out(L, "ulCodePageRange1", t.ulCodePageRange1)
            out(L, "ulCodePageRange2", t.ulCodePageRange2)
        if t.version >= 2:
            for k in ("sxHeight", "sCapHeight", "usDefaultChar", "usBreakChar", "usMaxContext"):
                out(L, k, getattr(t, k))
        if t.version >= 5:
            out(L, "usLowerOpticalPointSize", t.usLowerOpticalPointSize)
            out(L, "usUpperOpticalPointSize", t.usUpperOpticalPointSize)
        res += L

    if "post" in keys:
        t = f["post"]
        L = ["[post]"]
        out(L, "formatType", fx(t.formatType))
        out(L, "italicAngle", fx(t.italicAngle))
        for k in ("underlinePosition", "underlineThickness", "isFixedPitch", "minMemType42",
                  "maxMemType42", "minMemType1", "maxMemType1"):
            out(L, k, getattr(t, k))
        if t.formatType == 2.0:
            for i, n in enumerate(order):
                L.append("%d %s" % (i, n))
        res += L

    if "gasp" in keys:
        t = f["gasp"]
        L = ["[gasp]"]
        out(L, "version", t.version)
        for ppem in sorted(t.gaspRange):
            L.append("%d %d" % (ppem, t.gaspRange[ppem]))
        res += L

    if "cvt " in keys:
        L = ["[cvt ]"]
        L += [str(v) for v in f["cvt "].values]
        res += L

    if "kern" in keys:
        t = f["kern"]
        L = ["[kern]"]
        out(L, "version", t.version)
        for st in t.kernTables:
            out(L, "subtable", "format %d coverage %d" % (st.format, st.coverage))
            pairs = sorted((gid[a], gid[b], v) for (a, b), v in st.kernTable.items())
            for a, b, v in pairs:
                L.append("%d %d %d" % (a, b, v))
        res += L

    return res


if __name__ == "__main__":
    sys.stdout.write("\n".join(dump(sys.argv[1], int(sys.argv[2]))) + "\n")
