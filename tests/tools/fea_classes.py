#!/usr/bin/python3
"""The glyphs of the glyph class definitions of a feature file, as fontTools
feaLib's parser (an independent reader) expands them.

usage: fea_classes.py FILE

FILE holds one glyph class definition a line (references to classes of
earlier lines allowed). Each line is parsed after the lines accepted before
it; prints "NAME GLYPH GLYPH ..." for each accepted definition and
"NAME refused" for one the parser refuses. CIDs are shown as "cid%05d".
"""
import io
import sys

from fontTools.feaLib import ast
from fontTools.feaLib.parser import Parser


def main():
    lines = [l for l in open(sys.argv[1], encoding='utf-8').read().split('\n') if l.strip()]
    accepted = []
    for line in lines:
        name = line.split('=')[0].strip()
        try:
            doc = Parser(io.StringIO('\n'.join(accepted + [line]) + '\n'), glyphNames=()).parse()
        except Exception:
            print(name, 'refused')
            continue
        accepted.append(line)
        last = [st for st in doc.statements if isinstance(st, ast.GlyphClassDefinition)][-1]
        print(last.name if last.name.startswith('@') else '@' + last.name, ' '.join(last.glyphSet()))


if __name__ == '__main__':
    main()
