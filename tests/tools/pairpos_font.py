#!/usr/bin/python3
"""A font whose GPOS holds one pair adjustment subtable of format 1 whose
PairSets are all alike: DejaVuSans with its GPOS replaced by fontTools' feaLib
build of `enum pos @A @B -50;` over glyphs 1-300 and 301-420. fontTools
writes the 300 identical PairSets once, so the stored GPOS is about 1 KB; one
copy per PairSet would need some 145 KB of 16-bit offsets.

usage: pairpos_font.py DejaVuSans.ttf OUT
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1])
    order = font.getGlyphOrder()
    first, second = order[1:301], order[301:421]
    fea = ("languagesystem DFLT dflt;\n"
           "@A = [%s];\n@B = [%s];\n"
           "feature kern { enum pos @A @B -50; } kern;\n") % (" ".join(first), " ".join(second))
    del font["GPOS"]
    addOpenTypeFeaturesFromString(font, fea, tables=["GPOS"])
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
