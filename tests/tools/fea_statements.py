#!/usr/bin/python3
"""The fixture of the feature statement table (FeatureStatements in
tests/exchange/test_featureimport.cpp): a TrueType font of the glyphs its
statements name, and the check of one statement's imports against the
tables a peer compiler builds from the same file.

usage: fea_statements.py font OUT
         writes the fixture font OUT (fontBuilder): .notdef and the glyphs
         of GLYPHS below, each with a code (its letter where the name is
         one, else from U+E000 on), a box outline and an advance of 500
         (marks: 0); no layout tables
       fea_statements.py check FONT FEA REFERENCE STRINGS FONT...
         REFERENCE "fealib": FEA compiled onto FONT by fontTools feaLib;
         else the path of the reference font. STRINGS: a file of strings,
         one a line, each glyph names separated by blanks, shaped first
         (then the reference's own strings, fea_shape.py's). For each FONT
         (the fonts the import saved) two lines: "tables same" or
         "tables differ" and the differences (fea_oracle.py's comparison of
         GSUB, GPOS and GDEF as compiled content), then "shaping same N" or
         "shaping differ ..." (fea_shape.py compare: the default features,
         then every feature alone); first "reference: compiled" or
         "reference: compile-error ..." (exit status 2)
"""
import os
import sys
import tempfile

import fea_cases
import fea_oracle
import fea_shape

GLYPHS = ("a b c d e f i l o p u x z A B C P T one two c.mid d.mid e.mid f_l c_t s_t A.sc B.sc A.alt1 A.alt2 "
          "acute grave dieresis macron ogonek hamza damma f_i").split()
MARKS = set("acute grave dieresis macron ogonek hamza damma".split())


def bold(font):
    """The fixture's style is Bold (not the "Regular" a compiler's stub font
    gives), so that a name it takes from the stub shows."""
    for r in font["name"].names:
        if r.nameID in (2, 4, 6):
            r.string = str(r.toUnicode()).replace("Regular", "Bold")


fea_cases.case("statements", GLYPHS, "", [], marks=MARKS, post=bold)


def font(out):
    with tempfile.TemporaryDirectory() as work:
        fea_cases.build("statements", work)
        os.replace(os.path.join(work, "fea-case-statements.ttf"), out)


def check(fixture, fea, reference, strings, fonts):
    # The work folder goes with the check: the test runner fails a test
    # that leaves anything in its temporary folder.
    with tempfile.TemporaryDirectory() as work:
        return check_in(work, fixture, fea, reference, strings, fonts)


def check_in(work, fixture, fea, reference, strings, fonts):
    if reference == "fealib":
        reference = os.path.join(work, "reference.ttf")
        from io import StringIO
        import contextlib
        said = StringIO()
        with contextlib.redirect_stdout(said):
            status = fea_shape.fealib(fixture, fea, reference)
        if status:
            print("reference: " + said.getvalue().strip())
            return 2
    print("reference: compiled")
    by_glyph = {g: chr(u) for u, g in fea_cases.codes(GLYPHS).items()}
    extra = os.path.join(work, "strings.txt")
    with open(extra, "w", encoding="utf-8") as out:
        for line in open(strings, encoding="utf-8"):
            if line.split():
                out.write("".join(by_glyph[g] for g in line.split()) + "\n")
    ref = fea_oracle.TTFont(reference)
    shaped = os.path.join(work, "reference.txt")
    with open(shaped, "w", encoding="utf-8") as out:
        out.write(fea_shape.reference_of(ref, reference, 0, 300, extra))
    for path in fonts:
        diff = fea_oracle.compare_fonts(fea_oracle.TTFont(path), ref, ("GSUB", "GPOS", "GDEF"))
        print("tables same" if not diff else "tables differ")
        for line in diff:
            print("  " + line)
        sys.stdout.write("shaping ")
        sys.stdout.flush()
        fea_shape.compare(shaped, path, 0)
        sys.stdout.flush()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "font":
        font(sys.argv[2])
        return 0
    if len(sys.argv) >= 7 and sys.argv[1] == "check":
        return check(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
    sys.stderr.write(__doc__)
    return 1


if __name__ == "__main__":
    sys.exit(main())
