#!/usr/bin/python3
"""Compare the layout tables of two fonts of one glyph order as compiled
content (the oracle of the built-in feature compiler against makeotfexe and
fontTools feaLib).

usage: fea_oracle.py compare FONT_A FONT_B [TABLES]
         TABLES: comma-separated subset of GSUB,GPOS,GDEF (default all three)
       fea_oracle.py named LIST FEA OUT
         writes FEA with every glyph id "\\<n>" as the name of line n of LIST
         ("n; name" lines), for compilers that take glyph names only
       fea_oracle.py fealib FONT FEA OUT
         compiles FEA with feaLib onto a copy of FONT without layout tables
       fea_oracle.py list FONT NUMBER OUT
         writes the glyph-name list of face NUMBER ("index; name" lines)
       fea_oracle.py merge FONT NUMBER STUB OUT
         writes face NUMBER of FONT with its BASE, GDEF, GPOS and GSUB
         replaced by those of the compiler's stub file STUB (none: removed)
       fea_oracle.py mergeshape FONT NUMBER STUB_A OUT_A STUB_B OUT_B MAX REF
         merge FONT NUMBER STUB_A OUT_A, merge FONT NUMBER STUB_B OUT_B,
         the output of fea_shape.py reference OUT_B 0 MAX written to REF and
         fea_shape.py compare REF OUT_A 0 printed, in one run
       fea_oracle.py stubs FONT NUMBER STUB_A STUB_B [TABLES]
         compare on the layout tables of two compilers' stub files, read
         against the glyph order of face NUMBER of FONT (no font written)
       fea_oracle.py stubs2 FONT NUMBER STUB STUB_A TABLES_A STUB_B TABLES_B
         stubs STUB_A STUB TABLES_A, a line "--", stubs STUB_B STUB TABLES_B,
         with FONT and STUB read once; exit 0 when both are the same
       fea_oracle.py fealibstub FONT NUMBER FEA OUT [LIST]
         compiles FEA with feaLib for face NUMBER of FONT (its layout tables
         left out) and writes a stub file of the compiled BASE, GDEF, GPOS
         and GSUB only; with LIST, FEA's glyph ids (and those of the
         feature files beside it, which it may include) are named first as
         "named" names them
       fea_oracle.py fealibstubs2 FONT NUMBER FEA OUT LIST STUB STUB_A TABLES_A TABLES_B
         fealibstub FONT NUMBER FEA OUT LIST, a line "fealib: compiled" or
         "fealib: refused" (feaLib failed: no OUT), then stubs2 FONT NUMBER
         STUB STUB_A TABLES_A OUT TABLES_B (its first comparison alone when
         feaLib refused), with FONT read once

Compared: per table, per (script, language, feature) the lookups in their
order, each as its type, its flag (the low flags, the glyphs of its mark
attachment class and of its mark filtering set) and its content: single,
multiple, alternate and ligature substitutions as glyph maps (the first
subtable wins), context rules as the set of their glyph set sequences with
the content of the lookups they apply, reverse chaining per glyph, single
and pair values as maps (class pairs by glyph, zero values left out), cursive
and mark anchors per glyph. Subtable boundaries, formats and coverage order
do not count. GDEF: glyph classes (an empty definition is not an absent one),
attachment points, ligature carets.

Output: one line per difference, then "same" or "differ"; exit 0 or 1.
"""
import re
import sys


def TTFont(*args, **kwargs):
    # Imported when a font is read: "named" reads none.
    from fontTools.ttLib import TTFont as font
    return font(*args, **kwargs)


def named_text(list_path, fea_path):
    """The text of fea_path with every glyph id "\\<n>" named as line n of
    the list list_path ("n; name" lines) names it."""
    names = {}
    for line in open(list_path, encoding="utf-8"):
        i, _, n = line.partition(";")
        if n.strip():
            names[int(i)] = n.split()[0]
    text = open(fea_path, encoding="utf-8").read()
    return lone_breaks_out(re.sub(r"\\(\d+)", lambda mo: names.get(int(mo.group(1)), mo.group(0)), text))


RULE = re.compile(r"\s*(pos|position|sub|substitute|rsub|reversesub|ignore|enum|enumerate)\b")


def lone_breaks_out(text):
    """The text without a "subtable;" that comes before any rule of its
    lookup block (the reductions leave one where they joined the rules
    before it into later ones): it means nothing, and feaLib fails on it."""
    out, before_rule = [], False
    for line in text.split("\n"):
        s = line.strip()
        if re.match(r"lookup\s+\S+(\s+useExtension)?\s*\{?\s*$", s):
            before_rule = True
        elif s.startswith("}"):
            before_rule = False
        elif before_rule and RULE.match(line):
            before_rule = False
        elif before_rule and s == "subtable;":
            line = ""
        out.append(line)
    return "\n".join(out)


def cov(c):
    return list(c.glyphs) if c is not None else []


def classes(cd):
    out = {}
    for g, c in (cd.classDefs if cd is not None else {}).items():
        out.setdefault(c, set()).add(g)
    return {k: tuple(sorted(v)) for k, v in out.items()}


def vr(v):
    if v is None:
        return (0, 0, 0, 0)
    return tuple(getattr(v, a, 0) or 0 for a in ("XPlacement", "YPlacement", "XAdvance", "YAdvance"))


def anchor(a):
    if a is None:
        return None
    return (a.XCoordinate, a.YCoordinate, getattr(a, "AnchorPoint", None))


class Content:
    """A lookup's content: its kind ("map" or "rules") and its items. Two are
    equal when their items are, in any order; shown as the kind and the
    items sorted by their repr (made when first asked for: a comparison that
    finds them equal never sorts)."""

    __slots__ = ("kind", "items", "_hash", "_repr")

    def __init__(self, kind, items):
        self.kind = kind
        self.items = frozenset(items)
        self._hash = None
        self._repr = None

    def __eq__(self, other):
        if self is other:
            return True
        if not isinstance(other, Content):
            return NotImplemented
        return self.kind == other.kind and self.items == other.items

    def __ne__(self, other):
        r = self.__eq__(other)
        return r if r is NotImplemented else not r

    def __hash__(self):
        if self._hash is None:
            self._hash = hash((self.kind, self.items))
        return self._hash

    def __repr__(self):
        if self._repr is None:
            self._repr = repr((self.kind, tuple(sorted(self.items, key=repr))))
        return self._repr


class Layout:
    def __init__(self, font, tag):
        self.font = font
        self.tag = tag
        self.table = font[tag].table if tag in font else None
        self.memo = {}
        gdef = font["GDEF"].table if "GDEF" in font else None
        self.mark_attach = classes(gdef.MarkAttachClassDef) if gdef is not None and gdef.MarkAttachClassDef else {}
        sets = getattr(gdef, "MarkGlyphSetsDef", None) if gdef is not None else None
        self.mark_sets = [tuple(sorted(cov(c))) for c in sets.Coverage] if sets else []

    def lookups(self):
        return self.table.LookupList.Lookup if self.table and self.table.LookupList else []

    def flag(self, lk):
        f = lk.LookupFlag
        mat = self.mark_attach.get(f >> 8, ()) if f >> 8 else None
        ms = None
        if f & 0x10:
            i = getattr(lk, "MarkFilteringSet", None)
            ms = self.mark_sets[i] if i is not None and i < len(self.mark_sets) else ()
        return (f & 0x0F, mat, ms)

    def key(self, li):
        if li in self.memo:
            return self.memo[li]
        self.memo[li] = ("recursive", li)
        lk = self.lookups()[li]
        ext = 7 if self.tag == "GSUB" else 9
        subs = list(lk.SubTable)
        t = lk.LookupType
        if t == ext:
            t = subs[0].ExtensionLookupType if subs else t
            subs = [s.ExtSubTable for s in subs]
        content = self.content(t, subs)
        k = (t if not (self.tag == "GSUB" and t == 5) and not (self.tag == "GPOS" and t == 7) else t + 1,
             self.flag(lk), content)
        self.memo[li] = k
        return k

    def ctx(self, st, chain):
        fmt = st.Format
        lk = "Subst" if self.tag == "GSUB" else "Pos"
        cs = "Sub" if self.tag == "GSUB" else "Pos"
        rules = []
        if fmt == 1:
            for first, rs in zip(cov(st.Coverage), getattr(st, ("Chain%sRuleSet" if chain else "%sRuleSet") % cs)):
                for r in getattr(rs, ("Chain%sRule" if chain else "%sRule") % cs) if rs else []:
                    one = lambda gl: [(g,) for g in gl]  # noqa: E731
                    back = one(reversed(r.Backtrack)) if chain else []
                    ahead = one(r.LookAhead) if chain else []
                    rules.append((back, [(first,)] + one(r.Input), ahead, getattr(r, "%sLookupRecord" % lk)))
        elif fmt == 2:
            if chain:
                cds = [st.BacktrackClassDef, st.InputClassDef, st.LookAheadClassDef]
                sets = getattr(st, "Chain%sClassSet" % cs)
            else:
                cds = [None, st.ClassDef, None]
                sets = getattr(st, "%sClassSet" % cs)
            cl = [classes(cd) for cd in cds]
            order = self.font.getGlyphOrder()
            for k in range(3):
                listed = set(g for v in cl[k].values() for g in v)
                cl[k][0] = tuple(sorted(g for g in order if g not in listed))
            covs = set(cov(st.Coverage))
            for c, s in enumerate(sets or []):
                if s is None:
                    continue
                for r in (getattr(s, "Chain%sClassRule" % cs) if chain else getattr(s, "%sClassRule" % cs)) or []:
                    first = tuple(g for g in cl[1].get(c, ()) if g in covs)
                    if chain:
                        back = [cl[0].get(k, ()) for k in reversed(r.Backtrack)]
                        inp = [first] + [cl[1].get(k, ()) for k in r.Input]
                        ahead = [cl[2].get(k, ()) for k in r.LookAhead]
                    else:
                        back, ahead = [], []
                        inp = [first] + [cl[1].get(k, ()) for k in r.Class]
                    rules.append((back, inp, ahead, getattr(r, "%sLookupRecord" % lk)))
        elif fmt == 3:
            if chain:
                rules.append(([tuple(cov(c)) for c in reversed(st.BacktrackCoverage)],
                              [tuple(cov(c)) for c in st.InputCoverage],
                              [tuple(cov(c)) for c in st.LookAheadCoverage], getattr(st, "%sLookupRecord" % lk)))
            else:
                rules.append(([], [tuple(cov(c)) for c in st.Coverage], [], getattr(st, "%sLookupRecord" % lk)))
        out = []
        for back, inp, ahead, recs in rules:
            recs = tuple((r.SequenceIndex, self.key(r.LookupListIndex)) for r in recs or [])
            out.append((tuple(tuple(sorted(x)) for x in back), tuple(tuple(sorted(x)) for x in inp),
                        tuple(tuple(sorted(x)) for x in ahead), recs))
        return out

    def content(self, t, subs):
        gsub = self.tag == "GSUB"
        m = {}
        rules = []
        for st in subs:
            if gsub and t == 1:
                for a, b in st.mapping.items():
                    m.setdefault(a, b)
            elif gsub and t == 2:
                for a, b in st.mapping.items():
                    m.setdefault(a, tuple(b))
            elif gsub and t == 3:
                for a, b in st.alternates.items():
                    m.setdefault(a, tuple(b))
            elif gsub and t == 4:
                for first, ligs in st.ligatures.items():
                    for lg in ligs:
                        m.setdefault((first,) + tuple(lg.Component), lg.LigGlyph)
            elif (gsub and t in (5, 6)) or (not gsub and t in (7, 8)):
                rules += self.ctx(st, t in (6, 8))
            elif gsub and t == 8:
                back = tuple(tuple(sorted(cov(c))) for c in reversed(st.BacktrackCoverage))
                ahead = tuple(tuple(sorted(cov(c))) for c in st.LookAheadCoverage)
                for g, s in zip(cov(st.Coverage), st.Substitute):
                    rules.append((back, g, ahead, s))
            elif not gsub and t == 1:
                gl = cov(st.Coverage)
                vals = [st.Value] * len(gl) if st.Format == 1 else st.Value
                for g, v in zip(gl, vals):
                    m.setdefault(g, vr(v))
            elif not gsub and t == 2:
                if st.Format == 1:
                    for g, ps in zip(cov(st.Coverage), st.PairSet):
                        for r in ps.PairValueRecord:
                            m.setdefault((g, r.SecondGlyph), (vr(r.Value1), vr(r.Value2)))
                else:
                    c1 = classes(st.ClassDef1)
                    c2 = classes(st.ClassDef2)
                    covg = cov(st.Coverage)
                    in1 = set(g for v in c1.values() for g in v)
                    c1[0] = tuple(g for g in covg if g not in in1)
                    for i, rec in enumerate(st.Class1Record):
                        for j, r2 in enumerate(rec.Class2Record):
                            v = (vr(r2.Value1), vr(r2.Value2))
                            if v == ((0, 0, 0, 0), (0, 0, 0, 0)) or j == 0:
                                continue
                            for a in c1.get(i, ()):
                                if a not in covg:
                                    continue
                                for b in c2.get(j, ()):
                                    m.setdefault((a, b), v)
            elif not gsub and t == 3:
                for g, r in zip(cov(st.Coverage), st.EntryExitRecord):
                    m.setdefault(g, (anchor(r.EntryAnchor), anchor(r.ExitAnchor)))
            elif not gsub and t in (4, 5, 6):
                marks = {}
                mcov = st.Mark1Coverage if t == 6 else st.MarkCoverage
                marr = st.Mark1Array if t == 6 else st.MarkArray
                for g, r in zip(cov(mcov), marr.MarkRecord):
                    marks[g] = (r.Class, anchor(r.MarkAnchor))
                if t == 4:
                    bases = [(g, [r.BaseAnchor]) for g, r in zip(cov(st.BaseCoverage), st.BaseArray.BaseRecord)]
                elif t == 6:
                    bases = [(g, [r.Mark2Anchor]) for g, r in zip(cov(st.Mark2Coverage), st.Mark2Array.Mark2Record)]
                else:
                    bases = [(g, [c.LigatureAnchor for c in la.ComponentRecord])
                             for g, la in zip(cov(st.LigatureCoverage), st.LigatureArray.LigatureAttach)]
                for b, comps in bases:
                    for ci, anchors in enumerate(comps):
                        anchors = [anchor(a) for a in anchors]
                        for mk, (cl, ma) in marks.items():
                            a = anchors[cl] if cl < len(anchors) else None
                            if a is None:
                                continue
                            m.setdefault((b, ci, mk), (a, ma))
        if rules:
            return Content("rules", rules)
        return Content("map", m.items())

    def features(self):
        """(script, language, feature) -> tuple of lookup keys in index order."""
        out = {}
        if not self.table or not self.table.ScriptList:
            return out
        frs = self.table.FeatureList.FeatureRecord
        for sr in self.table.ScriptList.ScriptRecord:
            langs = [("dflt", sr.Script.DefaultLangSys)] if sr.Script.DefaultLangSys else []
            langs += [(lr.LangSysTag, lr.LangSys) for lr in sr.Script.LangSysRecord]
            for lt, ls in langs:
                idx = list(ls.FeatureIndex)
                req = ls.ReqFeatureIndex
                if req != 0xFFFF:
                    idx.append(req)
                for fi in idx:
                    fr = frs[fi]
                    k = (sr.ScriptTag, lt, fr.FeatureTag + (" required" if fi == req and req != 0xFFFF else ""))
                    lis = sorted(set(out.get(k, ())) | set(fr.Feature.LookupListIndex))
                    out[k] = lis
        return {k: tuple(self.key(li) for li in v) for k, v in out.items()}


_shorts = {}


def short(x, n=300):
    """repr(x), cut at n characters; kept by the object, which the layouts
    hold to the end (one lookup differs alike in many language systems)."""
    k = (id(x), n)
    if k not in _shorts:
        s = repr(x)
        _shorts[k] = (x, s if len(s) <= n else s[:n] + "...")
    return _shorts[k][1]


def layout_features(font, tag):
    """Layout(font, tag).features(), kept on the font for a second comparison."""
    kept = font.__dict__.setdefault("_oracle_features", {})
    if tag not in kept:
        kept[tag] = Layout(font, tag).features()
    return kept[tag]


def compare_layout(a, b, tag, out):
    fa, fb = layout_features(a, tag), layout_features(b, tag)
    # The lookup keys are shared by every feature that applies the lookup:
    # each pair of them is compared once.
    equal = {}

    def same(x, y):
        k = (id(x), id(y))
        r = equal.get(k)
        if r is None:
            r = equal[k] = x == y
        return r

    for k in sorted(set(fa) | set(fb)):
        la, lb = fa.get(k), fb.get(k)
        if la is not None and lb is not None and len(la) == len(lb) and all(map(same, la, lb)):
            continue
        if la is None or lb is None:
            out.append("%s feature %s only in %s" % (tag, "/".join(k), "A" if lb is None else "B"))
            continue
        if len(la) != len(lb):
            out.append("%s feature %s: %d lookups against %d" % (tag, "/".join(k), len(la), len(lb)))
            continue
        for i, (x, y) in enumerate(zip(la, lb)):
            if not same(x, y):
                what = "type" if x[0] != y[0] else "flag" if x[1] != y[1] else "content"
                out.append("%s feature %s lookup %d differs in %s: %s | %s" % (
                    tag, "/".join(k), i, what, short(x[1] if what == "flag" else x[2]),
                    short(y[1] if what == "flag" else y[2])))


def gdef_data(font):
    if "GDEF" not in font:
        return {}
    t = font["GDEF"].table
    # An empty glyph class definition is not an absent one.
    d = {"classes": tuple(sorted(t.GlyphClassDef.classDefs.items())) if t.GlyphClassDef else None}
    if t.AttachList:
        d["attach"] = tuple(sorted((g, tuple(sorted(p.PointIndex))) for g, p in
                                   zip(cov(t.AttachList.Coverage), t.AttachList.AttachPoint)))
    if t.LigCaretList:
        d["carets"] = tuple(sorted((g, tuple(sorted((c.Format, getattr(c, "Coordinate", None),
                                                     getattr(c, "CaretValuePoint", None)) for c in lg.CaretValue)))
                                   for g, lg in zip(cov(t.LigCaretList.Coverage), t.LigCaretList.LigGlyph)))
    return d


class StubTables:
    """The layout tables of a stub file, read against a face's glyph order,
    in the shape the comparison reads a font in."""

    def __init__(self, font, path):
        from fontTools.ttLib import newTable
        self.font = font
        self.tables = {}
        stub = TTFont(path, lazy=True)
        for t in ("GSUB", "GPOS", "GDEF"):
            if t in stub.reader.tables:
                x = newTable(t)
                x.decompile(stub.reader[t], font)
                self.tables[t] = x

    def __contains__(self, tag):
        return tag in self.tables

    def __getitem__(self, tag):
        return self.tables[tag]

    def getGlyphOrder(self):
        return self.font.getGlyphOrder()


def compare_fonts(a, b, tables):
    out = []
    for tag in ("GSUB", "GPOS"):
        if tag in tables:
            compare_layout(a, b, tag, out)
    if "GDEF" in tables:
        ga, gb = gdef_data(a), gdef_data(b)
        for k in sorted(set(ga) | set(gb)):
            if ga.get(k) != gb.get(k):
                out.append("GDEF %s: %s | %s" % (k, short(ga.get(k)), short(gb.get(k))))
    return out


def fealib_stub(f, fea, out_path, list_path=None):
    """fealibstub on the face f (read lazily; its layout tables are left
    out here): feaLib's compilation of fea as a stub file at out_path."""
    from fontTools.feaLib.builder import addOpenTypeFeatures
    import fealib_once  # noqa: F401 - each contextual candidate compiled once
    from fontTools.ttLib.sfnt import SFNTWriter
    layout = ("BASE", "GDEF", "GPOS", "GSUB")
    for t in layout:
        if t in f:
            del f[t]
    keep = None
    if list_path is not None:
        # Named, with the files beside it that it may include.
        import os
        import tempfile
        keep = tempfile.TemporaryDirectory()
        folder = os.path.dirname(os.path.abspath(fea))
        for n in os.listdir(folder):
            if n.endswith(".fea") and os.path.isfile(os.path.join(folder, n)):
                with open(os.path.join(keep.name, n), "w", encoding="utf-8") as out:
                    out.write(named_text(list_path, os.path.join(folder, n)))
        fea = os.path.join(keep.name, os.path.basename(fea))
    addOpenTypeFeatures(f, fea, tables=["GSUB", "GPOS", "GDEF", "BASE"])
    data = {t: f[t].compile(f) for t in layout if t in f}
    with open(out_path, "wb") as out:
        w = SFNTWriter(out, len(data), sfntVersion="OTTO")
        for t in sorted(data):
            w[t] = data[t]
        w.close()


def merge(path, number, stub_path, out_path):
    """merge FONT NUMBER STUB OUT."""
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    # Lazy: the tables it does not replace are copied as they are; the
    # stub's tables are copied as bytes too (fontTools would lay them
    # out anew, and cannot always fit what a compiler fitted).
    f = TTFont(path, fontNumber=int(number), lazy=True)
    stub = TTFont(stub_path, lazy=True) if stub_path != "none" else None
    for t in ("GSUB", "GPOS", "GDEF", "BASE"):
        if t in f:
            del f[t]
        if stub is not None and t in stub.reader.tables:
            x = DefaultTable(t)
            x.data = stub.reader[t]
            f[t] = x
    f.save(out_path)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "compare":
        a, b = TTFont(sys.argv[2], lazy=True), TTFont(sys.argv[3], lazy=True)
        tables = (sys.argv[4] if len(sys.argv) > 4 else "GSUB,GPOS,GDEF").split(",")
        out = compare_fonts(a, b, tables)
        for line in out:
            print(line)
        print("same" if not out else "differ")
        return 0 if not out else 1
    if len(sys.argv) == 5 and sys.argv[1] == "named":
        open(sys.argv[4], "w", encoding="utf-8").write(named_text(sys.argv[2], sys.argv[3]))
        return 0
    if len(sys.argv) >= 6 and sys.argv[1] == "stubs":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        tables = (sys.argv[6] if len(sys.argv) > 6 else "GSUB,GPOS,GDEF").split(",")
        out = compare_fonts(StubTables(f, sys.argv[4]), StubTables(f, sys.argv[5]), tables)
        for line in out:
            print(line)
        print("same" if not out else "differ")
        return 0 if not out else 1
    if len(sys.argv) == 9 and sys.argv[1] == "stubs2":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        stub = StubTables(f, sys.argv[4])
        status = 0
        for at in (5, 7):
            out = compare_fonts(StubTables(f, sys.argv[at]), stub, sys.argv[at + 1].split(","))
            for line in out:
                print(line)
            print("same" if not out else "differ")
            if at == 5:
                print("--")
            status |= 1 if out else 0
        return status
    if len(sys.argv) in (6, 7) and sys.argv[1] == "fealibstub":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        fealib_stub(f, sys.argv[4], sys.argv[5], sys.argv[6] if len(sys.argv) == 7 else None)
        return 0
    if len(sys.argv) == 11 and sys.argv[1] == "fealibstubs2":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        try:
            fealib_stub(f, sys.argv[4], sys.argv[5], sys.argv[6])
            compiled = True
        except Exception:  # noqa: BLE001 - every failure of feaLib is its refusal
            import traceback
            traceback.print_exc()
            compiled = False
        print("fealib: compiled" if compiled else "fealib: refused")
        stub = StubTables(f, sys.argv[7])
        status = 0
        pairs = [(sys.argv[8], sys.argv[9])] + ([(sys.argv[5], sys.argv[10])] if compiled else [])
        for k, (other, tables) in enumerate(pairs):
            if k:
                print("--")
            out = compare_fonts(StubTables(f, other), stub, tables.split(","))
            for line in out:
                print(line)
            print("same" if not out else "differ")
            status |= 1 if out else 0
        return status
    if len(sys.argv) == 5 and sys.argv[1] == "fealib":
        from fontTools.feaLib.builder import addOpenTypeFeatures
        import fealib_once  # noqa: F401 - each contextual candidate compiled once
        f = TTFont(sys.argv[2])
        for t in ("GSUB", "GPOS", "GDEF", "BASE"):
            if t in f:
                del f[t]
        addOpenTypeFeatures(f, sys.argv[3], tables=["GSUB", "GPOS", "GDEF", "BASE"])
        f.save(sys.argv[4])
        return 0
    if len(sys.argv) == 5 and sys.argv[1] == "list":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        with open(sys.argv[4], "w", encoding="utf-8") as out:
            for i, n in enumerate(f.getGlyphOrder()):
                out.write("%d; %s\n" % (i, n))
        return 0
    if len(sys.argv) == 6 and sys.argv[1] == "merge":
        merge(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
        return 0
    if len(sys.argv) == 10 and sys.argv[1] == "mergeshape":
        import fea_shape
        font, number = sys.argv[2], sys.argv[3]
        merge(font, number, sys.argv[4], sys.argv[5])
        merge(font, number, sys.argv[6], sys.argv[7])
        with open(sys.argv[9], "w", encoding="utf-8") as out:
            out.write(fea_shape.reference_of(fea_shape.open_font(sys.argv[7], 0), sys.argv[7], 0, int(sys.argv[8])))
        fea_shape.compare(sys.argv[9], sys.argv[5], 0)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
