#!/usr/bin/python3
"""Builds small TrueType fonts whose GSUB and GPOS exercise the frame of an
exported feature file: languagesystem pairs, feature blocks with and
without script and language lines, a required feature, 'aalt' and 'size'.

usage: fea_frame_fixture.py OUTDIR

Written (glyphs .notdef, g01-g20):
  frame-gsub.ttf  GSUB only: DFLT, latn (dflt, TRK, ROM), cyrl, grek without
                  a default language system (ELL only) and, added after
                  compiling, a language system TRK under DFLT; a feature in
                  every language system, one in all but latn/ROM, two
                  records of one tag ('locl' in latn and cyrl), a required
                  feature of latn/TRK, 'aalt' from 'salt'.
  frame-gpos.ttf  GPOS only: DFLT, latn; 'kern' and 'size'.
  frame-both.ttf  GSUB with DFLT and latn, GPOS with DFLT, latn and cyrl: the
                  GSUB 'liga' is in every GSUB language system but not in
                  GPOS's cyrl.
"""
import copy
import os
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib.tables import otTables

from box_font import box_font

GSUB = """
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem latn TRK;
languagesystem latn ROM;
languagesystem cyrl dflt;
languagesystem grek ELL;
lookup one { sub g01 by g02; } one;
lookup two { sub g03 by g04; } two;
lookup three { sub g05 by g06; } three;
lookup four { sub g09 by g10; } four;
lookup alts { sub g07 from [g08 g09]; } alts;
feature liga { lookup one; } liga;
feature smcp { lookup two; script latn; language ROM exclude_dflt; lookup three; } smcp;
feature locl { script latn; lookup one; script cyrl; lookup three; } locl;
feature rlig { script latn; language TRK required; lookup four; } rlig;
feature salt { lookup alts; } salt;
feature aalt { feature salt; } aalt;
"""

GPOS = """
languagesystem DFLT dflt;
languagesystem latn dflt;
lookup k1 { pos g01 g02 -50; } k1;
feature kern { lookup k1; } kern;
feature size { parameters 10.0 0; } size;
"""

BOTH = """
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem cyrl dflt;
lookup one { sub g01 by g02; } one;
lookup k1 { pos g01 g02 -50; } k1;
feature liga { script DFLT; lookup one; script latn; lookup one; } liga;
feature kern { lookup k1; } kern;
"""


def font(features):
    names = [".notdef"] + ["g%02d" % i for i in range(1, 21)]
    fb = box_font(names, {0x41 + i: n for i, n in enumerate(names[1:])}, "Frame Fixture")
    addOpenTypeFeaturesFromString(fb.font, features)
    return fb.font


def main():
    out = sys.argv[1]
    f = font(GSUB)
    # A language system other than dflt under DFLT (a feature file cannot
    # say so): a copy of DFLT's default.
    for sr in f["GSUB"].table.ScriptList.ScriptRecord:
        if sr.ScriptTag == "DFLT":
            lr = otTables.LangSysRecord()
            lr.LangSysTag = "TRK "
            lr.LangSys = copy.deepcopy(sr.Script.DefaultLangSys)
            sr.Script.LangSysRecord = [lr]
            sr.Script.LangSysCount = 1
    if "GDEF" in f:
        del f["GDEF"]
    f.save(os.path.join(out, "frame-gsub.ttf"))
    f = font(GPOS)
    if "GDEF" in f:
        del f["GDEF"]
    f.save(os.path.join(out, "frame-gpos.ttf"))
    f = font(BOTH)
    if "GDEF" in f:
        del f["GDEF"]
    f.save(os.path.join(out, "frame-both.ttf"))


if __name__ == "__main__":
    main()
