#!/usr/bin/python3
"""Checks the layout viewer's HTML lookup reports of one layout table of a
font against fontTools: every page parses into balanced elements; its
lookup item has the lookup's index and type and names the features that
refer to it; the tables of single and pair adjustment (glyph pairs), mark
attachment (mark records and the anchors of base and mark-2 records),
single, alternate and ligature substitution hold fontTools' glyph ids, glyph names and values.

usage: layout_report_check.py font number table folder
The folder holds <lookup index>.html for every lookup of the table.
Prints one line per difference (at most 40) and "checked N" last.
"""
import html.parser
import os
import re
import sys

from fontTools.ttLib import TTFont

VOID = {"br", "img", "hr", "meta"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.tables, self.text = [], [], [], []
        self.row = self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag in VOID:
            if self.cell is not None and tag == "br":
                self.cell.append("\n")
            return
        self.stack.append(tag)
        if tag == "table":
            self.tables.append([])
        elif tag == "tr":
            self.row = []
        elif tag == "td":
            self.cell = []

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.errors.append("unbalanced </%s> in %s" % (tag, "/".join(self.stack)))
            return
        self.stack.pop()
        if tag == "td":
            self.row.append("".join(self.cell))
            self.cell = None
        elif tag == "tr":
            self.tables[-1].append(self.row)

    def handle_data(self, data):
        self.text.append(data)
        if self.cell is not None:
            self.cell.append(data)


def value_cell(pairs):
    return ", ".join("%s=%d" % (n, v) for n, v in pairs if v)


def record(vr, suffix=""):
    if vr is None:
        return []
    return [("XPlc" + suffix, getattr(vr, "XPlacement", 0) or 0), ("YPlc" + suffix, getattr(vr, "YPlacement", 0) or 0),
            ("XAdv" + suffix, getattr(vr, "XAdvance", 0) or 0), ("YAdv" + suffix, getattr(vr, "YAdvance", 0) or 0)]


def anchor(a):
    if a is None:
        return ""
    pairs = [("XCoord", a.XCoordinate), ("YCoord", a.YCoordinate)]
    text = value_cell(pairs)
    if a.Format == 2 and a.AnchorPoint != 0xFFFF:
        text += (", " if text else "") + "AnchPnt=%d" % a.AnchorPoint
    return text


def main():
    path, number, tag, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    font = TTFont(path, fontNumber=number)
    order = font.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    table = font[tag].table
    features = table.FeatureList.FeatureRecord if table.FeatureList else []
    problems = []

    # CID-keyed fonts: the program names glyph n "CIDn".
    cid = re.compile(r"^cid0*(\d+)$")

    def glyph(name, names):
        m = cid.match(name)
        return "(%d) %s" % (gid[name], ("CID" + m.group(1)) if m else name)

    checked = 0
    for index, lookup in enumerate(table.LookupList.Lookup):
        subtables = lookup.SubTable
        ltype = lookup.LookupType
        if ltype == (9 if tag == "GPOS" else 7):
            ltype = subtables[0].ExtensionLookupType
            subtables = [s.ExtSubTable for s in subtables]
        with open(os.path.join(folder, "%d.html" % index), encoding="utf-8") as f:
            page_text = f.read()
        page = Page()
        page.feed(page_text)
        page.close()
        problems += ["%d: %s" % (index, e) for e in page.errors]
        if page.stack:
            problems.append("%d: unclosed %s" % (index, "/".join(page.stack)))
        text = "".join(page.text)
        m = re.search(r"lookup: \(index=(\d+),type=(-?\d+)\)", text)
        if not m or int(m.group(1)) != index or int(m.group(2)) != ltype:
            problems.append("%d: lookup item %s, type %d" % (index, m and m.group(0), ltype))
        refs = ["(%d) '%s'" % (i, fr.FeatureTag) for i, fr in enumerate(features)
                for x in fr.Feature.LookupListIndex if x == index]
        expected = ("refered to by features: " + ", ".join(refs) + ".") if refs else \
            "not directly refered to by any feature."
        if expected not in text:
            problems.append("%d: references, expected %s" % (index, expected))
        rows, names = [], True
        if tag == "GPOS" and ltype == 1:
            for st in subtables:
                glyphs = st.Coverage.glyphs
                for k, g in enumerate(glyphs):
                    v = st.Value if st.Format == 1 else st.Value[k]
                    rows.append([str(len(rows)), glyph(g, names), value_cell(record(v))])
            ours = page.tables[0][1:] if page.tables else []
        elif tag == "GPOS" and ltype == 2:
            for st in subtables:
                if st.Format != 1:
                    continue
                for k, g in enumerate(st.Coverage.glyphs):
                    for pv in st.PairSet[k].PairValueRecord:
                        rows.append([str(len(rows)), glyph(g, names), glyph(pv.SecondGlyph, names),
                                     value_cell(record(pv.Value1, "1") + record(getattr(pv, "Value2", None), "2"))])
            ours = page.tables[0][1:] if page.tables else []
        elif tag == "GPOS" and ltype in (4, 6):
            ours = []
            for st in subtables:
                marks = st.MarkCoverage.glyphs if ltype == 4 else st.Mark1Coverage.glyphs
                array = st.MarkArray if ltype == 4 else st.Mark1Array
                for k, g in enumerate(marks):
                    mr = array.MarkRecord[k]
                    rows.append(["m%d" % k, glyph(g, names), str(mr.Class), anchor(mr.MarkAnchor)])
                bases = st.BaseCoverage.glyphs if ltype == 4 else st.Mark2Coverage.glyphs
                records = st.BaseArray.BaseRecord if ltype == 4 else st.Mark2Array.Mark2Record
                for k, g in enumerate(bases):
                    anchors = records[k].BaseAnchor if ltype == 4 else records[k].Mark2Anchor
                    # A class without an anchor has its row with an empty cell.
                    first = True
                    for c, a in enumerate(anchors):
                        rows.append(["b" + (str(k) if first else ""), glyph(g, names) if first else "", str(c),
                                     anchor(a)])
                        first = False
            for n, t in enumerate(page.tables):
                prefix = "m" if n % 2 == 0 else "b"
                ours += [[prefix + r[0]] + r[1:] for r in t[1:]]
        elif tag == "GSUB" and ltype == 1:
            for st in subtables:
                for g, s in st.mapping.items():
                    rows.append([str(len(rows)), glyph(g, names), glyph(s, names)])
            ours = page.tables[0][1:] if page.tables else []
            # Our rows follow the coverage; fontTools' mapping is a dict in it.
        elif tag == "GSUB" and ltype == 3:
            for st in subtables:
                for g, alts in st.alternates.items():
                    rows.append([str(len(rows)), glyph(g, names), ", ".join(glyph(a, names) for a in alts)])
            ours = page.tables[0][1:] if page.tables else []
        elif tag == "GSUB" and ltype == 4:
            for st in subtables:
                for first, ligatures in st.ligatures.items():
                    for lig in ligatures:
                        rows.append([str(len(rows)), glyph(lig.LigGlyph, names),
                                     ", ".join(glyph(c, names) for c in [first] + list(lig.Component))])
            ours = page.tables[0][1:] if page.tables else []
        else:
            continue
        checked += 1
        if ours != rows:
            for k, (a, b) in enumerate(zip(ours, rows)):
                if a != b:
                    problems.append("%d: row %d ours %r fontTools %r" % (index, k, a, b))
                    break
            if len(ours) != len(rows):
                problems.append("%d: %d rows, fontTools %d" % (index, len(ours), len(rows)))
    for p in problems[:40]:
        print(p)
    print("checked %d" % checked)


if __name__ == "__main__":
    main()
