#!/usr/bin/python3
"""Prints the dictionaries of a font's 'CFF ' table as decoded by fontTools,
one "key value" line each, without the entries that only locate data or
depend on the charstring encoding (offsets, Subrs, width defaults).

usage: cff_dicts.py FONT FONTNUMBER
"""
import sys

from fontTools.ttLib import TTFont

SKIP = {"charset", "Encoding", "CharStrings", "Private", "FDArray", "FDSelect",
        "Subrs", "defaultWidthX", "nominalWidthX", "CharstringType"}

DEFAULTS = {"isFixedPitch": 0, "ItalicAngle": 0, "UnderlinePosition": -100,
            "UnderlineThickness": 50, "PaintType": 0, "StrokeWidth": 0,
            "FontMatrix": [0.001, 0, 0, 0.001, 0, 0], "CIDFontVersion": 0,
            "CIDFontRevision": 0, "CIDFontType": 0, "CIDCount": 8720,
            "BlueScale": 0.039625, "BlueShift": 7, "BlueFuzz": 1, "ForceBold": 0,
            "LanguageGroup": 0, "ExpansionFactor": 0.06, "initialRandomSeed": 0}


def show(prefix, raw):
    for k in sorted(raw):
        if k in SKIP:
            continue
        v = raw[k]
        if k in DEFAULTS and v == DEFAULTS[k]:
            continue
        print("%s%s %r" % (prefix, k, v))


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    cff = font["CFF "].cff
    print("name", cff.fontNames[0])
    td = cff.topDictIndex[0]
    show("top.", td.rawDict)
    fds = td.FDArray if hasattr(td, "ROS") else [td]
    for i, fd in enumerate(fds):
        if fd is not td:
            show("fd%d." % i, fd.rawDict)
        show("fd%d.private." % i, fd.Private.rawDict)
    enc = getattr(td, "Encoding", None)
    if enc is not None and not hasattr(td, "ROS"):
        print("encoding", enc if isinstance(enc, str) else
              " ".join("%d:%s" % (c, n) for c, n in enumerate(enc) if n != ".notdef"))


if __name__ == "__main__":
    main()
