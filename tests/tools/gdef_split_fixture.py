#!/usr/bin/python3
"""A font whose GSUB and GPOS both rely on its GDEF, for the feature export
of one of them alone imported back: a GSUB of a ligature that skips marks
(IgnoreMarks), a contextual substitution with a mark filtering set, small
capitals and a Turkish 'locl'; a GPOS of mark-to-base
lookups with a mark attachment class (MarkAttachmentType) and a mark
filtering set, a mark-to-ligature, a mark-to-mark with a filtering set and
kerning that skips marks (its Turkish language system adds a pair); a GDEF
of glyph classes (bases, the ligature f_i, four marks), a ligature caret,
mark attachment classes and mark glyph sets. Its glyphs are the box font's
(box_font.py); the marks have an advance of 200, which the shaping zeroes
only for glyphs of the mark class. Language
systems DFLT dflt, latn dflt and latn TRK.

usage: gdef_split_fixture.py OUT.ttf
       gdef_split_fixture.py shape FONT
         hb-shape of strings of the font's rules in each Latin language
         system (English: latn's default; Turkish: TRK), with the default
         features and with each feature of the font turned on and off
         alone: one line a run and string
       gdef_split_fixture.py gdef FONT
         the GDEF by glyph name: the glyph classes, the mark attachment
         classes, the mark glyph sets and the ligature carets, one line each
"""
import os
import subprocess
import sys
import tempfile

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString

from box_font import box_font

GLYPHS = {".notdef": None, "a": 0x61, "b": 0x62, "f": 0x66, "i": 0x69, "o": 0x6F, "T": 0x54, "V": 0x56,
          "f_i": None, "a.sc": None, "i.TRK": None, "acutecomb": 0x301, "gravecomb": 0x300,
          "dotbelowcomb": 0x323, "cedillacomb": 0x327}
MARKS = ("acutecomb", "gravecomb", "dotbelowcomb", "cedillacomb")

FEATURES = r"""
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem latn TRK;
markClass [acutecomb gravecomb] <anchor 100 500> @TOP;
markClass [dotbelowcomb cedillacomb] <anchor 100 -50> @BOTTOM;
@TOPS = [acutecomb gravecomb];
@BELOW = [dotbelowcomb cedillacomb];
@BASES = [a b f i o T V a.sc i.TRK];
lookup LIGA { lookupflag IgnoreMarks; sub f i by f_i; } LIGA;
lookup SMCP { sub a by a.sc; } SMCP;
lookup LOCL { sub i by i.TRK; } LOCL;
lookup DOTLESS { lookupflag UseMarkFilteringSet @TOPS; sub i' @TOPS by i.TRK; } DOTLESS;
feature ccmp { lookup DOTLESS; } ccmp;
feature liga { lookup LIGA; } liga;
feature smcp { lookup SMCP; } smcp;
feature locl { script latn; language TRK; lookup LOCL; } locl;
lookup TOP {
  lookupflag MarkAttachmentType @TOPS;
  pos base @BASES <anchor 250 600> mark @TOP;
} TOP;
lookup BOTTOM {
  lookupflag UseMarkFilteringSet @BELOW;
  pos base @BASES <anchor 250 -80> mark @BOTTOM;
} BOTTOM;
lookup LIGMARK {
  pos ligature f_i <anchor 150 600> mark @TOP ligComponent <anchor 400 650> mark @TOP;
} LIGMARK;
lookup MKMK {
  lookupflag UseMarkFilteringSet @TOPS;
  pos mark [acutecomb gravecomb] <anchor 100 800> mark @TOP;
} MKMK;
lookup KERN { lookupflag IgnoreMarks; pos T o -80; pos V a -60; pos a b -20; } KERN;
lookup KERNTRK { lookupflag IgnoreMarks; pos T i.TRK -40; } KERNTRK;
feature mark { lookup TOP; lookup BOTTOM; lookup LIGMARK; } mark;
feature mkmk { lookup MKMK; } mkmk;
feature kern { lookup KERN; script latn; language TRK; lookup KERNTRK; } kern;
table GDEF {
  GlyphClassDef @BASES, [f_i], [acutecomb gravecomb dotbelowcomb cedillacomb], ;
  LigatureCaretByPos f_i 250;
} GDEF;
"""

STRINGS = ["fi", "f\u0301i", "f\u0323i", "fi\u0301", "fi\u0301\u0300", "To", "T\u0301o", "T\u0323o", "Va",
           "ab", "a\u0301b", "a\u0301", "a\u0323", "a\u0327", "a\u0301\u0300", "a\u0323\u0301", "o\u0327",
           "Ti", "T\u0301i", "i\u0301", "b\u0300\u0323"]
LANGUAGES = ("en", "tr")
FEATURE_TAGS = ("ccmp", "liga", "smcp", "locl", "mark", "mkmk", "kern")


def build(out):
    names = list(GLYPHS)
    fb = box_font(names, {u: n for n, u in GLYPHS.items() if u}, "Gdef Split")
    fb.font["hmtx"].metrics.update({n: (200, 0) for n in MARKS})
    addOpenTypeFeaturesFromString(fb.font, FEATURES)
    fb.save(out)


def shape(path):
    runs = [("", "")] + [(f, "+") for f in FEATURE_TAGS] + [(f, "-") for f in FEATURE_TAGS]
    with tempfile.TemporaryDirectory() as d:
        text = os.path.join(d, "strings.txt")
        with open(text, "w", encoding="utf-8") as t:
            t.write("\n".join(STRINGS) + "\n")
        lines, outs = [], []
        for lang in LANGUAGES:
            for feature, sign in runs:
                out = os.path.join(d, "%d.txt" % len(outs))
                outs.append((lang, sign + feature, out))
                args = ["--font-file=" + path, "--text-file=" + text, "--script=latn", "--language=" + lang,
                        "--output-file=" + out]
                if feature:
                    args.append("--features=" + sign + feature)
                lines.append(";".join(args))
        subprocess.run(["hb-shape", "--batch"], input="\n".join(lines) + "\n", check=True,
                       stdout=subprocess.DEVNULL, universal_newlines=True, env=dict(os.environ, LANG="C"))
        for lang, run, out in outs:
            with open(out, encoding="utf-8") as o:
                for s, shaped in zip(STRINGS, o.read().split("\n")):
                    print(lang, run or "default", " ".join("%04X" % ord(c) for c in s), shaped)


def gdef(path):
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    table = font["GDEF"].table
    classes = table.GlyphClassDef.classDefs if table.GlyphClassDef else {}
    print("classes", " ".join("%s=%d" % (g, classes[g]) for g in sorted(classes) if classes[g]))
    attach = table.MarkAttachClassDef.classDefs if table.MarkAttachClassDef else {}
    print("attachment", " ".join("%s=%d" % (g, attach[g]) for g in sorted(attach) if attach[g]))
    sets = table.MarkGlyphSetsDef.Coverage if getattr(table, "MarkGlyphSetsDef", None) else []
    print("sets", " | ".join(" ".join(sorted(c.glyphs)) for c in sets))
    carets = []
    if table.LigCaretList:
        for g, lig in zip(table.LigCaretList.Coverage.glyphs, table.LigCaretList.LigGlyph):
            carets.append("%s:%s" % (g, ",".join(str(c.Coordinate) for c in lig.CaretValue)))
    print("carets", " ".join(carets))


def main():
    if sys.argv[1] == "shape":
        shape(sys.argv[2])
    elif sys.argv[1] == "gdef":
        gdef(sys.argv[2])
    else:
        build(sys.argv[1])


if __name__ == "__main__":
    main()
