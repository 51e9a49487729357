#!/usr/bin/python3
"""Shaping as the oracle of the feature file round trip: strings built from
a font's cmap and lookups, HarfBuzz's hb-shape on them, the copy of a font
without layout tables that an exported feature file is imported into, and
fontTools feaLib's compilation of that file.

usage: fea_shape.py strings FONT NUMBER OUT [MAX]
         writes at most MAX (1500) strings, one a line (UTF-8): the inputs
         of the GSUB lookups (ligature components, substitution and context
         inputs), the pairs of the pair adjustments (class pairs by a few
         members of each class, class 0 of the coverage included), base +
         mark, ligature + mark and mark + mark of the attachments, cursive
         neighbours and the glyphs of single adjustments; only glyphs the
         cmap reaches (no control codes); a sample when there are more
         (always the same)
       fea_shape.py reference FONT NUMBER [MAX [EXTRA]]
         the strings (those of the file EXTRA first) and their hb-shape
         output as glyph ids: with the default features, then with each
         feature of the font turned on alone (a feature the user asks for;
         all at once would let features that exclude each other, init and
         fina say, meet). Line 1: the features; then one line a string: its
         code points (hex, blank-separated) and the shapings, separated by
         tabs
       fea_shape.py compare REFERENCE FONT NUMBER [MAXLINES]
         shapes the strings of REFERENCE (the output of "reference") with
         FONT and compares: prints "same N", or "differ K of N" and the
         first MAXLINES (10) differing strings with both shapings
       fea_shape.py uinames FONT NUMBER
         the UI names of the ss and cv features, one line a feature and
         name kind: tag, kind and the Windows and Macintosh strings
       fea_shape.py strip FONT NUMBER OUT
         FONT's face NUMBER as a single font without GSUB, GPOS, GDEF and
         BASE (the same glyph order)
       fea_shape.py bare FONT NUMBER OUT
         uinames FONT NUMBER, then strip FONT NUMBER OUT, in one run
       fea_shape.py face FONT NUMBER OUT REF NAMES [MAX [EXTRA]]
         bare FONT NUMBER OUT (the UI names, then a line "##" and "systems
         FONT NUMBER"), reference FONT NUMBER MAX EXTRA written to
         REF and the glyph order written to NAMES (one name a line, as
         fea_roundtrip.py names writes it), in one run that reads the face
         once; REF or NAMES "-": not written
       fea_shape.py check REFERENCE FONT NUMBER [MAXLINES]
         compare REFERENCE FONT NUMBER MAXLINES, a line "--", then uinames
         FONT NUMBER, a line "##" and systems FONT NUMBER, in one run
       fea_shape.py checkfealib REFERENCE FONT BARE FEA OUT
         check REFERENCE FONT 0, a line "----", then fealib BARE FEA OUT
         REFERENCE, in one run
       fea_shape.py systems FONT NUMBER
         the language systems of GSUB and GPOS with the features each
         registers that do something (a lookup of subtables, or 'size'
         with its parameters), one line a table and system: "GSUB latn
         TRK: liga locl" (tags without their blanks); a system of no such
         feature is left out
       fea_shape.py langref FONT NUMBER OUT STRINGS [BARE]
         the strings of the file STRINGS shaped under every language
         system of the font (hb-shape --script and --language, the
         language as its OpenType tag): a line "## SCRIPT LANG" a system,
         each followed by what "reference" writes for it; then "##" and
         the lines of "systems FONT NUMBER"; with BARE, "strip FONT
         NUMBER BARE" in the same run
       fea_shape.py langcheck REF FONT NUMBER
         shapes REF's strings with FONT under each of REF's systems and
         compares: "same N" (strings and systems), or a line "differ
         SCRIPT LANG: ..." a system that differs (as "compare" prints
         them); then "systems same", or "systems differ" and a line a
         difference ("- LINE" REF's, "+ LINE" FONT's)
       fea_shape.py fealib BARE FEA OUT [REFERENCE]
         compiles FEA onto BARE with feaLib; prints "compiled" or
         "compile-error: ..." (exit status 2); with REFERENCE, once it
         compiled, compare REFERENCE OUT 0 in the same run
"""
import os
import random
import subprocess
import sys
import tempfile

LAYOUT = ("GSUB", "GPOS", "GDEF", "BASE")


def open_font(path, number, lazy=True):
    # Imported here: the comparison of shapings reads no font.
    from fontTools.ttLib import TTFont
    return TTFont(path, fontNumber=int(number), lazy=lazy)


def quick_checksums():
    """Table checksums of a saved font summed by numpy for large tables: the
    same sums as fontTools' own (big-endian 32-bit words, the data padded
    with zeros, modulo 2**32), without a Python loop over every word of a
    CJK face's 25 MB."""
    from fontTools.ttLib import sfnt
    plain = sfnt.calcChecksum

    def checksum(data):
        if len(data) < 1 << 16:
            return plain(data)
        import numpy
        if len(data) % 4:
            data += b"\0" * (4 - len(data) % 4)
        return int(numpy.frombuffer(data, dtype=">u4").sum(dtype=numpy.uint64)) & 0xFFFFFFFF

    sfnt.calcChecksum = checksum


def unwrap(lookup, ext):
    subs = []
    typ = lookup.LookupType
    for st in lookup.SubTable:
        if typ == ext and hasattr(st, "ExtSubTable"):
            subs.append(st.ExtSubTable)
            typ2 = st.ExtensionLookupType
        else:
            subs.append(st)
            typ2 = typ
    return (typ2 if subs else typ), subs


def cov(c):
    return list(c.glyphs) if c is not None else []


def members(classdef, glyphs=None):
    """class -> glyphs (class 0: the glyphs of `glyphs` not listed)."""
    m = classdef.classDefs if classdef is not None else {}
    out = {}
    for g, c in sorted(m.items()):
        out.setdefault(c, []).append(g)
    if glyphs is not None:
        out[0] = [g for g in glyphs if m.get(g, 0) == 0]
    return out


def few(gs, k=3):
    """A few members: first, last and one between."""
    gs = list(gs)
    if len(gs) <= k:
        return gs
    return [gs[0], gs[len(gs) // 2], gs[-1]]


class Gather:
    def __init__(self, font):
        self.font = font
        self.order = font.getGlyphOrder()
        self.out = []

    def add(self, *positions):
        """One string per choice of glyphs: each position a list of glyphs;
        a few combinations, not all."""
        positions = [list(p) for p in positions if p is not None]
        if not positions or any(not p for p in positions):
            return
        width = max(len(p) for p in positions)
        for k in range(min(width, 3)):
            self.out.append([p[k % len(p)] for p in positions])

    def context(self, st, chain, gsub):
        fmt = st.Format
        if fmt == 1:
            cs = "Sub" if gsub else "Pos"
            sets = getattr(st, ("Chain%sRuleSet" if chain else "%sRuleSet") % cs) or []
            for first, rs in zip(cov(st.Coverage), sets):
                for r in (getattr(rs, ("Chain%sRule" if chain else "%sRule") % cs) or []) if rs else []:
                    back = list(reversed(r.Backtrack)) if chain else []
                    ahead = list(r.LookAhead) if chain else []
                    self.add(*[[g] for g in back + [first] + list(r.Input) + ahead])
        elif fmt == 2:
            cs = "Sub" if gsub else "Pos"
            if chain:
                cds = [st.BacktrackClassDef, st.InputClassDef, st.LookAheadClassDef]
                sets = getattr(st, "Chain%sClassSet" % cs) or []
            else:
                cds = [None, st.ClassDef, None]
                sets = getattr(st, "%sClassSet" % cs) or []
            cls = [members(cd, self.order) for cd in cds]
            first = members(cds[1], cov(st.Coverage))
            for c, s in enumerate(sets):
                if s is None:
                    continue
                rules = getattr(s, "Chain%sClassRule" % cs) if chain else getattr(s, "%sClassRule" % cs)
                for r in rules or []:
                    back = [few(cls[0].get(k, [])) for k in reversed(r.Backtrack)] if chain else []
                    inp = [few(first.get(c, []))] + [few(cls[1].get(k, [])) for k in (r.Input if chain else r.Class)]
                    ahead = [few(cls[2].get(k, [])) for k in r.LookAhead] if chain else []
                    self.add(*(back + inp + ahead))
        elif fmt == 3:
            if chain:
                back = [few(cov(c)) for c in reversed(st.BacktrackCoverage)]
                inp = [few(cov(c)) for c in st.InputCoverage]
                ahead = [few(cov(c)) for c in st.LookAheadCoverage]
            else:
                back, ahead = [], []
                inp = [few(cov(c)) for c in st.Coverage]
            self.add(*(back + inp + ahead))

    def gsub(self, typ, st):
        if typ in (1, 2):
            for g in st.mapping:
                self.add([g])
        elif typ == 3:
            for g in st.alternates:
                self.add([g])
        elif typ == 4:
            for first, ligs in st.ligatures.items():
                for lig in ligs:
                    self.add(*[[g] for g in [first] + list(lig.Component)])
        elif typ == 5:
            self.context(st, False, True)
        elif typ == 6:
            self.context(st, True, True)
        elif typ == 8:
            back = [few(cov(c)) for c in reversed(st.BacktrackCoverage)]
            ahead = [few(cov(c)) for c in st.LookAheadCoverage]
            self.add(*(back + [few(cov(st.Coverage))] + ahead))

    def gpos(self, typ, st):
        if typ == 1:
            for g in few(cov(st.Coverage), 6):
                self.add([g])
        elif typ == 2 and st.Format == 1:
            for first, ps in zip(cov(st.Coverage), st.PairSet):
                for pv in ps.PairValueRecord:
                    self.add([first], [pv.SecondGlyph])
        elif typ == 2 and st.Format == 2:
            c1 = members(st.ClassDef1, cov(st.Coverage))
            c2 = members(st.ClassDef2, self.order)
            for i, row in enumerate(st.Class1Record):
                for j, rec in enumerate(row.Class2Record):
                    v = rec.Value1
                    if v is None or not any(getattr(v, a, 0) for a in ("XPlacement", "YPlacement", "XAdvance",
                                                                       "YAdvance")):
                        continue
                    self.add(few(c1.get(i, [])), few(c2.get(j, [])))
        elif typ == 3:
            gs = cov(st.Coverage)
            for a, b in zip(gs, gs[1:]):
                self.add([a], [b])
        elif typ in (4, 5, 6):
            marks = cov(st.Mark1Coverage if typ == 6 else st.MarkCoverage)
            arr = st.Mark1Array if typ == 6 else st.MarkArray
            bycls = {}
            for m, rec in zip(marks, arr.MarkRecord):
                bycls.setdefault(rec.Class, []).append(m)
            bases = cov(st.BaseCoverage if typ == 4 else st.LigatureCoverage if typ == 5 else st.Mark2Coverage)
            for ms in bycls.values():
                for b in few(bases, 6):
                    self.add([b], few(ms))
        elif typ == 7:
            self.context(st, False, False)
        elif typ == 8:
            self.context(st, True, False)

    def run(self):
        for tag, ext, fn in (("GSUB", 7, self.gsub), ("GPOS", 9, self.gpos)):
            if tag not in self.font:
                continue
            ll = self.font[tag].table.LookupList
            for lk in ll.Lookup if ll else []:
                typ, subs = unwrap(lk, ext)
                for st in subs:
                    fn(typ, st)
        return self.out


def strings_of(font, maxn=1500):
    """The strings of a font (see "strings")."""
    cmap = font.getBestCmap() or {}
    code = {}
    for u in sorted(cmap):
        # No control codes and line separators: one string a line.
        if u < 0x20 or 0x7F <= u <= 0x9F or u in (0x2028, 0x2029) or 0xD800 <= u <= 0xDFFF:
            continue
        code.setdefault(cmap[u], u)
    seen, lines = set(), []
    for s in Gather(font).run():
        if not all(g in code for g in s):
            continue
        text = "".join(chr(code[g]) for g in s)
        if text in seen:
            continue
        seen.add(text)
        lines.append(text)
    if len(lines) > maxn:
        # In their order (the lines are distinct: their places by a map).
        at = {t: i for i, t in enumerate(lines)}
        lines = sorted(random.Random(1).sample(lines, maxn), key=at.__getitem__)
    return lines


def strings(path, number, out, maxn=1500):
    with open(out, "w", encoding="utf-8") as f:
        for t in strings_of(open_font(path, number), maxn):
            f.write(t + "\n")


def features(font):
    """The feature tags of a font's GSUB and GPOS, sorted."""
    tags = set()
    for t in ("GSUB", "GPOS"):
        if t in font and font[t].table.FeatureList:
            tags |= {fr.FeatureTag for fr in font[t].table.FeatureList.FeatureRecord if " " not in fr.FeatureTag}
    return sorted(tags)


def hb_args(path, number, strings_path, out, feats=(), system=None):
    """hb-shape's options for a shaping of the strings of strings_path into
    out; system: an OpenType (script, language) to shape under."""
    args = ["--font-file=" + path, "--face-index=%d" % int(number), "--text-file=" + strings_path,
            "--no-glyph-names", "--output-file=" + out]
    if system:
        args += ["--script=" + hb_script(system[0]), "--language=x-hbot" + system[1]]
    else:
        args.append("--language=en")
    if feats:
        args.append("--features=" + ",".join(feats))
    return args


OLD_INDIC = {"bng2": "Beng", "dev2": "Deva", "gjr2": "Gujr", "gur2": "Guru", "knd2": "Knda", "mlm2": "Mlym",
             "mym2": "Mymr", "ory2": "Orya", "tel2": "Telu", "tml2": "Taml"}


def hb_script(tag):
    """The ISO 15924 script of an OpenType script tag (DFLT: Common)."""
    tag = tag.strip()
    if tag == "DFLT":
        return "Zyyy"
    return OLD_INDIC.get(tag, tag[:1].upper() + tag[1:].lower())


def systems_of(font):
    """{(table, script, language): sorted feature tags} of the features
    that do something (see "systems")."""
    out = {}
    for t in ("GSUB", "GPOS"):
        if t not in font or not font[t].table.ScriptList:
            continue
        table = font[t].table
        records = table.FeatureList.FeatureRecord if table.FeatureList else []
        lookups = table.LookupList.Lookup if table.LookupList else []

        def acts(fr):
            if t == "GPOS" and fr.FeatureTag == "size" and fr.Feature.FeatureParams is not None:
                return True
            return any(i < len(lookups) and lookups[i].SubTableCount for i in fr.Feature.LookupListIndex)

        for sr in table.ScriptList.ScriptRecord:
            systems = [("dflt", sr.Script.DefaultLangSys)] + [(r.LangSysTag, r.LangSys) for r in sr.Script.LangSysRecord]
            for lang, ls in systems:
                if ls is None:
                    continue
                indexes = list(ls.FeatureIndex) + ([ls.ReqFeatureIndex] if ls.ReqFeatureIndex != 0xFFFF else [])
                tags = sorted({records[i].FeatureTag.strip() for i in indexes if i < len(records) and acts(records[i])})
                if tags:
                    out.setdefault((t, sr.ScriptTag.strip(), lang.strip()), set()).update(tags)
    return {k: sorted(v) for k, v in out.items()}


def systems_lines(font):
    return ["%s %s %s: %s" % (k[0], k[1], k[2], " ".join(v)) for k, v in sorted(systems_of(font).items())]


def hb_shape(path, number, strings_path, feats, system=None):
    with tempfile.NamedTemporaryFile(suffix=".txt") as o:
        subprocess.run(["hb-shape"] + hb_args(path, number, strings_path, o.name, feats, system), check=True,
                       env=dict(os.environ, LANG="C"))
        return open(o.name, encoding="utf-8").read().split("\n")[:-1]


def text_file(texts):
    f = tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False)
    for t in texts:
        f.write(t + "\n")
    f.close()
    return f.name


def shapings(path, number, name, feats, system=None):
    """The default shaping, then one per feature: lists of lines. One
    hb-shape process runs them all in its batch mode (each line of its input
    the options of a run of its own, as hb_shape gives them; separate
    processes where an option holds the batch's separator ";")."""
    runs = [[]] + [[f] for f in feats]
    outs = []
    try:
        lines = []
        for r in runs:
            o = tempfile.NamedTemporaryFile(suffix=".txt", delete=False)
            o.close()
            outs.append(o.name)
            args = hb_args(path, number, name, o.name, r, system)
            if any(";" in x for x in args):
                return [hb_shape(path, number, name, r, system) for r in runs]
            lines.append(";".join(args))
        subprocess.run(["hb-shape", "--batch"], input="\n".join(lines) + "\n", check=True,
                       stdout=subprocess.DEVNULL, universal_newlines=True, env=dict(os.environ, LANG="C"))
        return [open(o, encoding="utf-8").read().split("\n")[:-1] for o in outs]
    finally:
        for o in outs:
            os.unlink(o)


def reference(path, number, maxn=1500, extra=None):
    sys.stdout.write(reference_of(open_font(path, number), path, number, maxn, extra))


def reference_of(font, path, number, maxn=1500, extra=None):
    """The text of "reference" for face number of path, read as font."""
    # One reading of the face for its strings and its features. (No string
    # holds a line break: strings_of leaves out control codes and line
    # separators.)
    texts = strings_of(font, maxn)
    if extra:
        first = open(extra, encoding="utf-8").read().split("\n")[:-1]
        texts = first + [x for x in texts if x not in first]
    name = text_file(texts)
    try:
        feats = features(font)
        runs = shapings(path, number, name, feats)
    finally:
        os.unlink(name)
    out = [" ".join(feats)]
    for i, t in enumerate(texts):
        out.append("\t".join([" ".join("%X" % ord(c) for c in t)] + [r[i] for r in runs]))
    return "\n".join(out) + "\n"


def face(path, number, bare, ref, names, maxn=1500, extra=None):
    """bare, reference and the glyph order of one face in one run (see
    "face"): one reading of the face for the names, the strings, the
    features and the glyph order; the copy is made of a reading of its own,
    which leaves the tables it keeps as they are (the names' reading
    decompiles 'name', which the copy takes as it is)."""
    font = open_font(path, number)
    for line in uinames_of(font):
        print(line)
    print("##")
    for line in systems_lines(font):
        print(line)
    if ref != "-":
        with open(ref, "w", encoding="utf-8") as out:
            out.write(reference_of(font, path, number, maxn, extra))
    if names != "-":
        with open(names, "w", encoding="utf-8") as out:
            out.write("".join(n + "\n" for n in font.getGlyphOrder()))
    sys.stdout.flush()
    strip_font(open_font(path, number), bare)


def langref(path, number, out, strings_path, bare=None):
    """The strings shaped under every language system of the face."""
    font = open_font(path, number)
    lines = systems_lines(font)
    texts = open(strings_path, encoding="utf-8").read().split("\n")[:-1]
    feats = features(font)
    name = text_file(texts)
    blocks = []
    try:
        for system in sorted({(k[1], k[2]) for k in systems_of(font)}):
            runs = shapings(path, number, name, feats, system)
            block = ["## %s %s" % system, " ".join(feats)]
            for i, t in enumerate(texts):
                block.append("\t".join([" ".join("%X" % ord(c) for c in t)] + [r[i] for r in runs]))
            blocks.append("\n".join(block))
    finally:
        os.unlink(name)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(blocks + ["##"] + lines) + "\n")
    if bare:
        strip_font(open_font(path, number), bare)


def langcheck(ref_path, path, number):
    text = open(ref_path, encoding="utf-8").read()
    text, systems = text.split("\n##\n")
    blocks = [b for b in (text + "\n").split("## ")[1:]]
    bad, count = [], 0
    for b in blocks:
        head, rest = b.split("\n", 1)
        system = tuple(head.split())
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as r:
            r.write(rest)
        try:
            import io
            import contextlib
            o = io.StringIO()
            with contextlib.redirect_stdout(o):
                compare(r.name, path, number, 3, system)
        finally:
            os.unlink(r.name)
        said = o.getvalue()
        if said.startswith("same "):
            count += int(said.split()[1])
        else:
            bad.append("differ %s %s: %s" % (system[0], system[1], said.rstrip().replace("\n", "\n  ")))
    print("\n".join(bad) if bad else "same %d" % count)
    mine, theirs = systems.split("\n")[:-1], systems_lines(open_font(path, number))
    if mine == theirs:
        print("systems same")
        return
    print("systems differ")
    for line in sorted(set(mine) - set(theirs)):
        print("- " + line)
    for line in sorted(set(theirs) - set(mine)):
        print("+ " + line)


def compare(ref_path, path, number, maxlines=10, system=None):
    lines = open(ref_path, encoding="utf-8").read().split("\n")[:-1]
    feats = lines[0].split()
    ref = [l.split("\t") for l in lines[1:]]
    texts = ["".join(chr(int(c, 16)) for c in r[0].split()) for r in ref]
    name = text_file(texts)
    try:
        runs = shapings(path, number, name, feats, system)
    finally:
        os.unlink(name)
    if any(len(r) != len(ref) for r in runs):
        print("differ: %d shaped strings against %d" % (len(runs[0]), len(ref)))
        return
    kinds = ["default"] + feats
    diff = []
    for i, r in enumerate(ref):
        bad = [k for k, run in enumerate(runs) if r[k + 1] != run[i]]
        if bad:
            diff.append((i, bad))
    if not diff:
        print("same %d" % len(ref))
        return
    by = {}
    for _, bad in diff:
        for k in bad:
            by[kinds[k]] = by.get(kinds[k], 0) + 1
    print("differ %d of %d (%s)" % (len(diff), len(ref), ", ".join("%s %d" % kv for kv in sorted(by.items()))))
    for i, bad in diff[:maxlines]:
        k = bad[0]
        print("  %s  U+%s  %s" % (texts[i], " U+".join(ref[i][0].split()), kinds[k]))
        print("    was %s" % ref[i][k + 1])
        print("    now %s" % runs[k][i])


def uinames(path, number, systems=False):
    font = open_font(path, number)
    for line in uinames_of(font):
        print(line)
    if systems:
        print("##")
        for line in systems_lines(font):
            print(line)


def uinames_of(font):
    """The lines of "uinames" for a font."""
    name = font["name"] if "name" in font else None
    out = set()

    def strings(i):
        if name is None or not i:
            return ()
        return tuple(sorted((r.platformID, r.platEncID, r.langID, r.toUnicode()) for r in name.names
                            if r.nameID == i and r.platformID in (1, 3)))

    for t in ("GSUB", "GPOS"):
        if t not in font or not font[t].table.FeatureList:
            continue
        for fr in font[t].table.FeatureList.FeatureRecord:
            p = fr.Feature.FeatureParams
            if p is None:
                continue
            if fr.FeatureTag.startswith("ss"):
                out.add((fr.FeatureTag, "name", strings(getattr(p, "UINameID", 0))))
            elif fr.FeatureTag.startswith("cv"):
                for kind in ("FeatUILabelNameID", "FeatUITooltipTextNameID", "SampleTextNameID"):
                    out.add((fr.FeatureTag, kind, strings(getattr(p, kind, 0))))
                first = getattr(p, "FirstParamUILabelNameID", 0)
                for k in range(getattr(p, "NumNamedParameters", 0) or 0):
                    out.add((fr.FeatureTag, "param%d" % k, strings(first + k)))
                out.add((fr.FeatureTag, "chars", tuple(getattr(p, "Character", []) or [])))
    return [repr(line) for line in sorted(out)]


def strip(path, number, out):
    strip_font(open_font(path, number), out)


def strip_font(font, out):
    for t in LAYOUT:
        if t in font:
            del font[t]
    quick_checksums()
    font.save(out)


def fealib(bare, fea, out):
    from fontTools.feaLib.builder import addOpenTypeFeatures
    import fealib_once  # noqa: F401 - each contextual candidate compiled once
    from fontTools.ttLib import TTFont
    font = TTFont(bare)
    try:
        addOpenTypeFeatures(font, fea)
    except Exception as e:  # noqa: BLE001 - every compile error is the answer
        print("compile-error: " + str(e).replace("\n", " "))
        return 2
    font.save(out)
    print("compiled")
    return 0


def main():
    a = sys.argv[1:]
    if a[0] == "strings":
        strings(a[1], a[2], a[3], int(a[4]) if len(a) > 4 else 1500)
    elif a[0] == "reference":
        reference(a[1], a[2], int(a[3]) if len(a) > 3 else 1500, a[4] if len(a) > 4 else None)
    elif a[0] == "compare":
        compare(a[1], a[2], a[3], int(a[4]) if len(a) > 4 else 10)
    elif a[0] == "uinames":
        uinames(a[1], a[2])
    elif a[0] == "strip":
        strip(a[1], a[2], a[3])
    elif a[0] == "bare":
        # Two readings of the face: the names' reading decompiles 'name',
        # which the copy takes as it is.
        uinames(a[1], a[2])
        sys.stdout.flush()
        strip(a[1], a[2], a[3])
    elif a[0] == "face":
        face(a[1], a[2], a[3], a[4], a[5], int(a[6]) if len(a) > 6 else 1500, a[7] if len(a) > 7 else None)
    elif a[0] == "check":
        compare(a[1], a[2], a[3], int(a[4]) if len(a) > 4 else 10)
        print("--")
        uinames(a[2], a[3], True)
    elif a[0] == "checkfealib":
        compare(a[1], a[2], 0)
        print("--")
        uinames(a[2], 0, True)
        print("----")
        sys.stdout.flush()
        r = fealib(a[3], a[4], a[5])
        if r == 0:
            sys.stdout.flush()
            compare(a[1], a[5], 0)
        return r
    elif a[0] == "systems":
        for line in systems_lines(open_font(a[1], a[2])):
            print(line)
    elif a[0] == "langref":
        langref(a[1], a[2], a[3], a[4], a[5] if len(a) > 5 else None)
    elif a[0] == "langcheck":
        langcheck(a[1], a[2], a[3])
    elif a[0] == "fealib":
        r = fealib(a[1], a[2], a[3])
        if r == 0 and len(a) > 4:
            sys.stdout.flush()
            compare(a[4], a[3], 0)
        return r
    return 0


if __name__ == "__main__":
    sys.exit(main())
