#!/usr/bin/python3
"""Writes the content of the 'GSUB', 'GPOS' and 'GDEF' tables of a font by
glyph name, one line per mapping, as fontTools reads them, leaving out every
line that names one of the glyphs given after the output file (by name, or by
index as a number). The "#1" that fontTools adds to a repeated name is not
written. Extension lookups are shown as the lookups they wrap.

Lines start with the table tag; lookups are named by index ("L3") and their
subtables by index ("S0"):
  script / feature / lookup lines     the lists (no glyphs)
  single a b, multiple a b c, alternate a b, ligature lig first next ...
  pair a b values, cursive g entry exit, mark g class anchor, base g anchors,
  ligattach g component anchors, value g values (single positioning)
  cov<k> <i> g                        the glyphs of context coverages
  class<k> g c                        class definitions (class 0 left out)
  rule ...                            context rules by class or glyph
  glyphclass / markclass g c, attach g points, caret g carets, markset i g
  featvar i conditions > feature lookups ...   feature variations (no glyphs)
  varstore ...                        GDEF's item variation store (no glyphs)

usage: layout_refs.py font output [--tables=GSUB,GPOS,GDEF] [glyph ...]
"""
import re
import sys

from fontTools.ttLib import TTFont


def show(v):
    """A value (anchor, value record, device table) as text, by its fields."""
    if v is None:
        return "-"
    if isinstance(v, (list, tuple)):
        return "[" + " ".join(show(x) for x in v) + "]"
    if hasattr(v, "__dict__"):
        items = sorted((k, x) for k, x in vars(v).items() if not k.startswith("_"))
        return "{" + ",".join("%s=%s" % (k, show(x)) for k, x in items) + "}"
    return str(v)


class Lines:
    def __init__(self, font, left_out):
        self.font = font
        self.left_out = left_out
        self.lines = []

    def add(self, names, text):
        if not any(n in self.left_out for n in names):
            self.lines.append(re.sub(r"#[0-9]+", "", text))

    def gid(self, name):
        return self.font.getGlyphID(name)

    def classes(self, head, k, cd):
        if cd is None:
            return
        for g, c in sorted(cd.classDefs.items(), key=lambda x: self.gid(x[0])):
            if c:
                self.add([g], "%s class%s %s %d" % (head, k, g, c))

    def coverage(self, head, k, cov):
        if cov is None:
            return
        for i, g in enumerate(cov.glyphs):
            self.add([g], "%s cov%s %s" % (head, k, g))

    def records(self, recs):
        return " ".join("%d:%d" % (r.SequenceIndex, r.LookupListIndex) for r in recs or [])

    def context(self, head, st, lookup_type, pos):
        """Context (5 or 7) and chaining context (6 or 8) subtables."""
        chain = lookup_type in (6, 8)
        kind = "Pos" if pos else "Sub"
        record = "PosLookupRecord" if pos else "SubstLookupRecord"
        if st.Format == 1:
            self.coverage(head, "", st.Coverage)
            sets = getattr(st, ("Chain" if chain else "") + kind + "RuleSet") or []
            for i, rs in enumerate(sets):
                if rs is None:
                    continue
                first = st.Coverage.glyphs[i]
                for r in getattr(rs, ("Chain" if chain else "") + kind + "Rule"):
                    if chain:
                        back, inp, ahead = list(r.Backtrack), list(r.Input), list(r.LookAhead)
                    else:
                        back, inp, ahead = [], list(r.Input), []
                    names = back + [first] + inp + ahead
                    recs = getattr(r, record)
                    self.add(names, "%s rule %s | %s | %s > %s" % (head, " ".join(back), " ".join([first] + inp),
                                                                  " ".join(ahead), self.records(recs)))
        elif st.Format == 2:
            self.coverage(head, "", st.Coverage)
            if chain:
                self.classes(head, "back", st.BacktrackClassDef)
                self.classes(head, "in", st.InputClassDef)
                self.classes(head, "ahead", st.LookAheadClassDef)
            else:
                self.classes(head, "in", st.ClassDef)
            sets = getattr(st, ("ChainSubClassSet" if not pos else "ChainPosClassSet") if chain else
                           (kind + "ClassSet")) or []
            for i, cs in enumerate(sets):
                if cs is None:
                    continue
                rules = getattr(cs, ("Chain" if chain else "") + kind + "ClassRule")
                for r in rules:
                    if chain:
                        text = "%s | %d %s | %s" % (" ".join(map(str, r.Backtrack)), i, " ".join(map(str, r.Input)),
                                                    " ".join(map(str, r.LookAhead)))
                    else:
                        text = "%d %s" % (i, " ".join(map(str, r.Class)))
                    self.add([], "%s rule %s > %s" % (head, text, self.records(getattr(r, record))))
        else:
            if chain:
                groups = [("back", st.BacktrackCoverage), ("in", st.InputCoverage), ("ahead", st.LookAheadCoverage)]
            else:
                groups = [("in", st.Coverage)]
            for k, covs in groups:
                for i, cov in enumerate(covs):
                    self.coverage(head, "%s%d" % (k, i), cov)
            self.add([], "%s rule > %s" % (head, self.records(getattr(st, record))))

    def gsub(self, head, t, st):
        if t == 1:
            for a, b in st.mapping.items():
                self.add([a, b], "%s single %s %s" % (head, a, b))
        elif t == 2:
            for a, seq in st.mapping.items():
                self.add([a] + list(seq), "%s multiple %s %s" % (head, a, " ".join(seq)))
        elif t == 3:
            for a, alts in st.alternates.items():
                for b in alts:
                    self.add([a, b], "%s alternate %s %s" % (head, a, b))
        elif t == 4:
            for a, ligs in st.ligatures.items():
                for lg in ligs:
                    self.add([a, lg.LigGlyph] + list(lg.Component),
                             "%s ligature %s %s %s" % (head, lg.LigGlyph, a, " ".join(lg.Component)))
        elif t in (5, 6):
            self.context(head, st, t, False)
        else:
            self.add([], "%s type %d" % (head, t))

    def gpos(self, head, t, st):
        if t == 1:
            if st.Format == 1:
                for g in st.Coverage.glyphs:
                    self.add([g], "%s value %s %s" % (head, g, show(st.Value)))
            else:
                for g, v in zip(st.Coverage.glyphs, st.Value):
                    self.add([g], "%s value %s %s" % (head, g, show(v)))
        elif t == 2:
            if st.Format == 1:
                for a, ps in zip(st.Coverage.glyphs, st.PairSet):
                    for r in ps.PairValueRecord:
                        self.add([a, r.SecondGlyph], "%s pair %s %s %s %s" % (head, a, r.SecondGlyph,
                                                                            show(getattr(r, "Value1", None)),
                                                                            show(getattr(r, "Value2", None))))
            else:
                self.coverage(head, "", st.Coverage)
                self.classes(head, "1", st.ClassDef1)
                self.classes(head, "2", st.ClassDef2)
                for i, c1 in enumerate(st.Class1Record):
                    for k, c2 in enumerate(c1.Class2Record):
                        self.add([], "%s classpair %d %d %s %s" % (head, i, k, show(getattr(c2, "Value1", None)),
                                                                  show(getattr(c2, "Value2", None))))
        elif t == 3:
            for g, r in zip(st.Coverage.glyphs, st.EntryExitRecord):
                self.add([g], "%s cursive %s %s %s" % (head, g, show(r.EntryAnchor), show(r.ExitAnchor)))
        elif t in (4, 5, 6):
            marks = st.Mark1Coverage if t == 6 else st.MarkCoverage
            arr = st.Mark1Array if t == 6 else st.MarkArray
            for g, r in zip(marks.glyphs, arr.MarkRecord):
                self.add([g], "%s mark %s %d %s" % (head, g, r.Class, show(r.MarkAnchor)))
            if t == 4:
                for g, r in zip(st.BaseCoverage.glyphs, st.BaseArray.BaseRecord):
                    self.add([g], "%s base %s %s" % (head, g, show(r.BaseAnchor)))
            elif t == 6:
                for g, r in zip(st.Mark2Coverage.glyphs, st.Mark2Array.Mark2Record):
                    self.add([g], "%s base %s %s" % (head, g, show(r.Mark2Anchor)))
            else:
                for g, la in zip(st.LigatureCoverage.glyphs, st.LigatureArray.LigatureAttach):
                    for k, c in enumerate(la.ComponentRecord):
                        self.add([g], "%s ligattach %s %d %s" % (head, g, k, show(c.LigatureAnchor)))
        elif t in (7, 8):
            self.context(head, st, t - 2, True)
        else:
            self.add([], "%s type %d" % (head, t))

    def layout(self, tag):
        if tag not in self.font:
            return
        table = self.font[tag].table
        pos = tag == "GPOS"
        ext = 9 if pos else 7
        if table.ScriptList:
            for sr in table.ScriptList.ScriptRecord:
                langs = [("dflt", sr.Script.DefaultLangSys)] + [(r.LangSysTag, r.LangSys)
                                                                for r in sr.Script.LangSysRecord]
                for lt, ls in langs:
                    if ls is not None:
                        self.add([], "%s script %s %s %d %s" % (tag, sr.ScriptTag, lt, ls.ReqFeatureIndex,
                                                               list(ls.FeatureIndex)))
        if table.FeatureList:
            for i, fr in enumerate(table.FeatureList.FeatureRecord):
                self.add([], "%s feature %d %s %s %s" % (tag, i, fr.FeatureTag, list(fr.Feature.LookupListIndex),
                                                        show(fr.Feature.FeatureParams)))
        variations = getattr(table, "FeatureVariations", None)
        if variations:
            for i, r in enumerate(variations.FeatureVariationRecord):
                subst = r.FeatureTableSubstitution.SubstitutionRecord if r.FeatureTableSubstitution else []
                self.add([], "%s featvar %d %s > %s" % (tag, i, show(r.ConditionSet.ConditionTable),
                                                         " ".join("%d:%s" % (x.FeatureIndex,
                                                                             list(x.Feature.LookupListIndex))
                                                                  for x in subst)))
        if not table.LookupList:
            return
        for li, lk in enumerate(table.LookupList.Lookup):
            subs = list(lk.SubTable)
            t = lk.LookupType
            if t == ext and subs:
                t = subs[0].ExtensionLookupType
                subs = [s.ExtSubTable for s in subs]
            self.add([], "%s lookup L%d type %d flag %d set %s" % (tag, li, t, lk.LookupFlag,
                                                                  getattr(lk, "MarkFilteringSet", None)))
            for si, st in enumerate(subs):
                head = "%s L%d S%d" % (tag, li, si)
                if pos:
                    self.gpos(head, t, st)
                else:
                    self.gsub(head, t, st)

    def gdef(self):
        if "GDEF" not in self.font:
            return
        g = self.font["GDEF"].table
        self.add([], "GDEF version %s" % hex(g.Version))
        self.classes("GDEF", "glyph", g.GlyphClassDef)
        self.classes("GDEF", "mark", g.MarkAttachClassDef)
        if g.AttachList:
            for name, ap in zip(g.AttachList.Coverage.glyphs, g.AttachList.AttachPoint):
                self.add([name], "GDEF attach %s %s" % (name, list(ap.PointIndex)))
        if g.LigCaretList:
            for name, lg in zip(g.LigCaretList.Coverage.glyphs, g.LigCaretList.LigGlyph):
                self.add([name], "GDEF caret %s %s" % (name, show(lg.CaretValue)))
        sets = getattr(g, "MarkGlyphSetsDef", None)
        if sets:
            for i, cov in enumerate(sets.Coverage):
                self.coverage("GDEF markset", i, cov)
        store = getattr(g, "VarStore", None)
        if store:
            self.add([], "GDEF varstore %s" % show(store))


def main():
    font = TTFont(sys.argv[1], fontNumber=0)
    order = font.getGlyphOrder()
    args = sys.argv[3:]
    tables = ("GSUB", "GPOS", "GDEF")
    if args and args[0].startswith("--tables="):
        tables = args.pop(0)[len("--tables="):].split(",")
    left_out = set(order[int(a)] if a.isdigit() else a for a in args)
    out = Lines(font, left_out)
    for tag in ("GSUB", "GPOS"):
        if tag in tables:
            out.layout(tag)
    if "GDEF" in tables:
        out.gdef()
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out.lines) + "\n")


if __name__ == "__main__":
    main()
