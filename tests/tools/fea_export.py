#!/usr/bin/python3
"""Write the GSUB and GPOS of a font as a feature file, read by fontTools (an
independent reader), for the tests of the statement parser.

usage: fea_export.py FONT [NUMBER [MAXRULES [REPEAT]]]

NUMBER is the font number in a collection (0). MAXRULES cuts every lookup
to at most that many rules (0: all). REPEAT writes the lookups and features
that many times (as lookups of new names), for large test files.

Written: languagesystem statements, one stand-alone lookup block per lookup
("GSUB_LOOKUP_%05d", "GPOS_LOOKUP_%05d", repeats with a suffix) holding its
rules (single, multiple, alternate and ligature substitution, chained
contextual format 3 rules with lookup references (those without any
are left out), single and pair
positioning with glyph and class pairs, cursive, mark-to-base,
mark-to-ligature and mark-to-mark attachment; other formats are left out),
the mark classes and pair classes before them, and the feature blocks with
their script and language statements and lookup references. Glyph names are
written with a backslash. Names that are not made of letters, digits, "_"
and "." leave their rule out.
"""
import re
import sys

from fontTools.ttLib import TTFont

NAME = re.compile(r'^[A-Za-z0-9_.]+$')


class Out:
    def __init__(self):
        self.head = []
        self.body = []


def gname(g):
    if not NAME.match(g):
        raise KeyError(g)
    return '\\' + g


def glist(gs):
    return '[' + ' '.join(gname(g) for g in gs) + ']'


def value(v, fmt):
    if v is None:
        return '<0 0 0 0>'
    xp = getattr(v, 'XPlacement', 0) or 0
    yp = getattr(v, 'YPlacement', 0) or 0
    xa = getattr(v, 'XAdvance', 0) or 0
    ya = getattr(v, 'YAdvance', 0) or 0
    if fmt == 4 and not (xp or yp or ya):
        return str(xa)
    return '<%d %d %d %d>' % (xp, yp, xa, ya)


def anchor(a):
    if a is None:
        return '<anchor NULL>'
    return '<anchor %d %d>' % (a.XCoordinate, a.YCoordinate)


def cut(rules, maxrules):
    return rules if not maxrules else rules[:maxrules]


def unwrap(lk):
    typ = lk.LookupType
    subs = []
    for st in lk.SubTable:
        if typ in (7, 9) and hasattr(st, 'ExtSubTable'):
            subs.append(st.ExtSubTable)
            typ2 = st.ExtensionLookupType
        else:
            subs.append(st)
            typ2 = typ
    return (typ2 if subs else typ), subs


def gsub_rules(typ, subs, names, maxrules):
    rules = []
    for st in subs:
        try:
            if typ == 1:
                for a, b in sorted(st.mapping.items()):
                    rules.append('sub %s by %s;' % (gname(a), gname(b)))
            elif typ == 2:
                for a, bs in sorted(st.mapping.items()):
                    rules.append('sub %s by %s;' % (gname(a), ' '.join(gname(b) for b in bs)))
            elif typ == 3:
                for a, bs in sorted(st.alternates.items()):
                    rules.append('sub %s from %s;' % (gname(a), glist(bs)))
            elif typ == 4:
                for first, ligs in sorted(st.ligatures.items()):
                    for lig in ligs:
                        comps = [first] + list(lig.Component)
                        rules.append('sub %s by %s;' % (' '.join(gname(c) for c in comps), gname(lig.LigGlyph)))
            elif typ == 6 and st.Format == 3:
                rules.append(chain_rule('sub', st, names))
        except KeyError:
            continue
    return cut(rules, maxrules)


def chain_rule(kw, st, names):
    back = ' '.join(glist(c.glyphs) for c in reversed(st.BacktrackCoverage))
    look = ' '.join(glist(c.glyphs) for c in st.LookAheadCoverage)
    recs = {}
    records = getattr(st, 'SubstLookupRecord', None) or getattr(st, 'PosLookupRecord', None) or []
    for r in records:
        recs.setdefault(r.SequenceIndex, r.LookupListIndex)
    if not recs:
        raise KeyError('no lookup records')  # a rule that does nothing: left out
    inp = []
    for i, c in enumerate(st.InputCoverage):
        s = glist(c.glyphs) + "'"
        if i in recs:
            s += ' lookup ' + names[recs[i]]
        inp.append(s)
    return ' '.join(x for x in (kw, back, ' '.join(inp), look) if x) + ';'


def gpos_rules(typ, subs, out, lname, maxrules):
    rules = []
    for si, st in enumerate(subs):
        try:
            if typ == 1:
                glyphs = st.Coverage.glyphs
                for i, g in enumerate(glyphs):
                    v = st.Value if st.Format == 1 else st.Value[i]
                    rules.append('pos %s %s;' % (gname(g), value(v, st.ValueFormat)))
            elif typ == 2 and st.Format == 1:
                for g, ps in zip(st.Coverage.glyphs, st.PairSet):
                    for pv in ps.PairValueRecord:
                        rules.append('pos %s %s %s;' % (gname(g), gname(pv.SecondGlyph),
                                                        value(pv.Value1, st.ValueFormat1)))
            elif typ == 2 and st.Format == 2:
                c1 = {}
                for g in st.Coverage.glyphs:
                    c1.setdefault(st.ClassDef1.classDefs.get(g, 0), []).append(g)
                c2 = {}
                for g, c in st.ClassDef2.classDefs.items():
                    c2.setdefault(c, []).append(g)
                for k, gs in sorted(c1.items()):
                    out.head.append('@%s_S%d_L%d = %s;' % (lname, si, k, glist(sorted(gs))))
                for k, gs in sorted(c2.items()):
                    out.head.append('@%s_S%d_R%d = %s;' % (lname, si, k, glist(sorted(gs))))
                for k1 in sorted(c1):
                    for k2 in sorted(c2):
                        v = st.Class1Record[k1].Class2Record[k2].Value1
                        if v is None or not any(getattr(v, a, 0) for a in ('XPlacement', 'YPlacement', 'XAdvance',
                                                                             'YAdvance')):
                            continue
                        rules.append('pos @%s_S%d_L%d @%s_S%d_R%d %s;' % (lname, si, k1, lname, si, k2,
                                                                         value(v, st.ValueFormat1)))
            elif typ == 3:
                for g, r in zip(st.Coverage.glyphs, st.EntryExitRecord):
                    rules.append('pos cursive %s %s %s;' % (gname(g), anchor(r.EntryAnchor), anchor(r.ExitAnchor)))
            elif typ in (4, 5, 6):
                marks = (st.Mark1Coverage if typ == 6 else st.MarkCoverage).glyphs
                markArray = st.Mark1Array if typ == 6 else st.MarkArray
                base = (st.BaseCoverage if typ == 4 else st.LigatureCoverage if typ == 5 else st.Mark2Coverage).glyphs
                cls = '@MC_%s_S%d_' % (lname, si)
                for m, rec in zip(marks, markArray.MarkRecord):
                    out.head.append('markClass %s %s %s%d;' % (gname(m), anchor(rec.MarkAnchor), cls, rec.Class))
                n = st.ClassCount
                if typ == 4:
                    for b, rec in zip(base, st.BaseArray.BaseRecord):
                        parts = ['%s mark %s%d' % (anchor(rec.BaseAnchor[c]), cls, c) for c in range(n)
                                 if rec.BaseAnchor[c] is not None]
                        if parts:
                            rules.append('pos base %s %s;' % (gname(b), ' '.join(parts)))
                elif typ == 6:
                    for b, rec in zip(base, st.Mark2Array.Mark2Record):
                        parts = ['%s mark %s%d' % (anchor(rec.Mark2Anchor[c]), cls, c) for c in range(n)
                                 if rec.Mark2Anchor[c] is not None]
                        if parts:
                            rules.append('pos mark %s %s;' % (gname(b), ' '.join(parts)))
                else:
                    for b, att in zip(base, st.LigatureArray.LigatureAttach):
                        comps = []
                        for cr in att.ComponentRecord:
                            parts = ['%s mark %s%d' % (anchor(cr.LigatureAnchor[c]), cls, c) for c in range(n)
                                     if cr.LigatureAnchor[c] is not None]
                            comps.append(' '.join(parts) if parts else '<anchor NULL>')
                        rules.append('pos ligature %s %s;' % (gname(b), ' ligComponent '.join(comps)))
            elif typ == 8 and st.Format == 3:
                rules.append(chain_rule('pos', st, out.names))
        except KeyError:
            continue
    return cut(rules, maxrules)


def main():
    path = sys.argv[1]
    number = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    maxrules = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    repeat = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    font = TTFont(path, fontNumber=number, lazy=True)
    out = Out()
    langsys = []
    tables = [t for t in ('GSUB', 'GPOS') if t in font]
    for tag in tables:
        t = font[tag].table
        for sr in t.ScriptList.ScriptRecord:
            s = sr.Script
            if s.DefaultLangSys is not None and (sr.ScriptTag, 'dflt') not in langsys:
                langsys.append((sr.ScriptTag, 'dflt'))
            for lr in s.LangSysRecord:
                if (sr.ScriptTag, lr.LangSysTag) not in langsys:
                    langsys.append((sr.ScriptTag, lr.LangSysTag))
    langsys.sort(key=lambda x: (x[0] != 'DFLT', x))
    lines = ['languagesystem %s %s;' % (s.strip(), l.strip()) for s, l in langsys]
    for rep in range(repeat):
        suffix = '' if rep == 0 else '_R%d' % rep
        for tag in tables:
            t = font[tag].table
            names = ['%s_LOOKUP_%05d%s' % (tag, i, suffix) for i in range(len(t.LookupList.Lookup))]
            out.names = names
            written = set()
            for i, lk in enumerate(t.LookupList.Lookup):
                typ, subs = unwrap(lk)
                if tag == 'GSUB':
                    rules = gsub_rules(typ, subs, names, maxrules)
                else:
                    rules = gpos_rules(typ, subs, out, names[i], maxrules)
                # A chained rule may only name lookups written before it.
                rules = [r for r in rules if all(n in written for n in re.findall(r'lookup (\S+)', r))]
                if not rules:
                    continue
                written.add(names[i])
                flag = lk.LookupFlag
                out.body.append('lookup %s {' % names[i])
                if flag:
                    out.body.append('  lookupflag %d;' % (flag & 0x00FF))
                for r in rules:
                    out.body.append('  ' + r)
                out.body.append('} %s;' % names[i])
                out.body.append('')
            fl = t.FeatureList.FeatureRecord
            for sr in t.ScriptList.ScriptRecord:
                systems = []
                if sr.Script.DefaultLangSys is not None:
                    systems.append(('dflt', sr.Script.DefaultLangSys))
                for lr in sr.Script.LangSysRecord:
                    systems.append((lr.LangSysTag, lr.LangSys))
                for ltag, ls in systems:
                    for fi in ls.FeatureIndex:
                        fr = fl[fi]
                        refs = [names[li] for li in fr.Feature.LookupListIndex if names[li] in written]
                        if not refs:
                            continue
                        out.body.append('feature %s {' % fr.FeatureTag)
                        out.body.append('  script %s;' % sr.ScriptTag.strip())
                        out.body.append('  language %s;' % ltag.strip())
                        for r in refs:
                            out.body.append('  lookup %s;' % r)
                        out.body.append('} %s;' % fr.FeatureTag)
                        out.body.append('')
    sys.stdout.write('\n'.join(lines + [''] + out.head + [''] + out.body) + '\n')


if __name__ == '__main__':
    main()
