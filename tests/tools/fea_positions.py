#!/usr/bin/python3
"""Where fontTools feaLib's parser (an independent reader) puts the
statements of a feature file.

usage: fea_positions.py FILE

Prints one line per statement, "CATEGORY LINE COLUMN" (columns from 1), in
the order of the file: "feature" (feature blocks), "lookup" (lookup blocks),
"langsys" (languagesystem), "class" (glyph class definitions), "markclass"
(markClass definitions at the top level), "rule" (substitution and
positioning rules), "script", "language", "lookupflag" and "lookupref"
(lookup references). Other statements are left out. Included files are not
followed (the parser is given no include folder).
"""
import sys

from fontTools.feaLib import ast
from fontTools.feaLib.parser import Parser

RULES = (ast.SingleSubstStatement, ast.MultipleSubstStatement, ast.AlternateSubstStatement,
         ast.LigatureSubstStatement, ast.ChainContextSubstStatement, ast.ReverseChainSingleSubstStatement,
         ast.SinglePosStatement, ast.PairPosStatement, ast.CursivePosStatement, ast.MarkBasePosStatement,
         ast.MarkLigPosStatement, ast.MarkMarkPosStatement, ast.ChainContextPosStatement,
         ast.IgnoreSubstStatement, ast.IgnorePosStatement)


CATEGORIES = ((ast.FeatureBlock, 'feature'), (ast.LookupBlock, 'lookup'), (ast.LanguageSystemStatement, 'langsys'),
              (ast.GlyphClassDefinition, 'class'), (RULES, 'rule'), (ast.ScriptStatement, 'script'),
              (ast.LanguageStatement, 'language'), (ast.LookupFlagStatement, 'lookupflag'),
              (ast.LookupReferenceStatement, 'lookupref'))


def category(st, top):
    if isinstance(st, ast.MarkClassDefinition):
        return 'markclass' if top else None
    for kind, name in CATEGORIES:
        if isinstance(st, kind):
            return name
    return None


def walk(statements, top, out):
    for st in statements:
        c = category(st, top)
        if c:
            loc = st.location
            out.append((loc.line, loc.column, c))
        if isinstance(st, ast.Block):
            walk(st.statements, False, out)


def main():
    doc = Parser(sys.argv[1], followIncludes=False).parse()
    out = []
    walk(doc.statements, True, out)
    for line, col, c in sorted(out):
        print('%s %d %d' % (c, line, col))


if __name__ == '__main__':
    main()
