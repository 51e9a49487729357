#!/usr/bin/python3
"""Kerning pairs as feature text, and the pairs fontTools feaLib compiles
from feature text.

usage: fea_kern.py write FONT
       fea_kern.py pairs FONT FEA

"write" prints a kern feature block of every pair of the font's 'kern'
table (format 0, glyph names) followed by class pairs over the classes
@L1, @L2 (left) and @R1, @R2 (right), whose definitions come first; the
lines "# class NAME GLYPH ..." before them list the classes' glyphs.

"pairs" compiles FEA into the font (replacing its GPOS) with feaLib and
prints the pairs of the feature 'kern': "G LEFT RIGHT XPLA YPLA XADV YADV"
for the glyph pairs of format 1 subtables and "C LEFT RIGHT ..." for every
glyph pair a format 2 subtable gives a nonzero value (right class 0 left
out), sorted.
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont

FIELDS = ('XPlacement', 'YPlacement', 'XAdvance', 'YAdvance')


def write(font):
    f = TTFont(font)
    pairs = f['kern'].kernTables[0].kernTable
    order = {n: i for i, n in enumerate(f.getGlyphOrder())}
    lefts = sorted({l for l, _ in pairs}, key=order.get)
    rights = sorted({r for _, r in pairs}, key=order.get)
    classes = [('@L1', lefts[0:6]), ('@L2', lefts[6:10]), ('@R1', None), ('@R2', rights[3:8])]
    letters = [c for c in 'abcde']
    out = []
    for name, glyphs in classes:
        shown = glyphs if glyphs is not None else letters
        out.append('# class %s %s' % (name, ' '.join(shown)))
    for name, glyphs in classes:
        body = ' '.join(glyphs) if glyphs is not None else 'a - e'
        out.append('%s = [%s];' % (name, body))
    out.append('feature kern {')
    for (l, r), v in sorted(pairs.items(), key=lambda p: (order[p[0][0]], order[p[0][1]])):
        out.append('  pos %s %s %d;' % (l, r, v))
    out.append('  pos @L1 @R1 -40;')
    out.append('  pos @L2 @R1 <0 0 -25 0>;')
    out.append('  pos @L1 @R2 -15;')
    out.append('  pos @L2 %s -11;' % rights[10])
    out.append('  pos %s @R2 <5 0 -7 0>;' % lefts[12])
    out.append('} kern;')
    print('\n'.join(out))


def value(v):
    return ' '.join(str(getattr(v, k, 0) or 0) if v is not None else '0' for k in FIELDS)


def pairs(font, fea):
    f = TTFont(font)
    addOpenTypeFeaturesFromString(f, open(fea, encoding='utf-8').read(), tables=['GPOS'])
    gpos = f['GPOS'].table
    lookups = set()
    for fr in gpos.FeatureList.FeatureRecord:
        if fr.FeatureTag == 'kern':
            lookups.update(fr.Feature.LookupListIndex)
    lines = set()
    for li in sorted(lookups):
        for st in gpos.LookupList.Lookup[li].SubTable:
            if st.Format == 1:
                for g1, ps in zip(st.Coverage.glyphs, st.PairSet):
                    for pv in ps.PairValueRecord:
                        lines.add('G %s %s %s' % (g1, pv.SecondGlyph, value(pv.Value1)))
            else:
                cd1 = st.ClassDef1.classDefs
                cd2 = st.ClassDef2.classDefs
                for g1 in st.Coverage.glyphs:
                    rec = st.Class1Record[cd1.get(g1, 0)]
                    for g2, c2 in cd2.items():
                        if c2 == 0:
                            continue
                        v = value(rec.Class2Record[c2].Value1)
                        if v != '0 0 0 0':
                            lines.add('C %s %s %s' % (g1, g2, v))
    print('\n'.join(sorted(lines)))


if __name__ == '__main__':
    if sys.argv[1] == 'write':
        write(sys.argv[2])
    else:
        pairs(sys.argv[2], sys.argv[3])
