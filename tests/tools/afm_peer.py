#!/usr/bin/python3
"""What the AFM export of one font face should say, as fontTools and
HarfBuzz's hb-shape see the face, at 1000 units per em (the export's
roundings: advances and kerning values half away from zero, box minima
down, maxima up):

  S <units per em>
  G <glyph id> <advance> <xMin> <yMin> <xMax> <yMax>
      every glyph's advance ('hmtx'); its box from the 'glyf' header, or the
      exact bounds of the CFF outline (0 0 0 0 empty) for every glyph of a
      font of at most 16,384 glyphs, else for every 61st glyph from the
      face number on
  K <left id> <right id> <value>
      every pair of the format 0 subtables of a version 0 'kern' table
  P <left id> <right id> <value>
      for a face with GPOS: pairs of up to 72 characters of the face's
      'cmap' (Latin, Greek, Cyrillic, kana and fullwidth forms; no mark),
      and up to 4,000 of the pairs its pair adjustment subtables name (those
      of format 1, three of every nonzero class pair of format 2; characters
      of the 'cmap', no mark), shaped by hb-shape with every feature that
      holds a pair adjustment lookup: the first glyph's advance less its
      'hmtx' advance, for the pairs whose glyphs come out as they went in.
      The export takes the pair lookups of every feature and script (an
      AFM knows no script), shaping those of the text's script: a pair is
      compared only when every pair lookup that can apply to its first
      glyph is one of the script hb-shape shapes it with (the first
      character's script that is not Common, else DFLT, dflt or latn)

With several face numbers (of a collection) the faces are read from one
opening of the file, their tables shared where the faces share them, each
face's lines after a line "F <number>".

usage: afm_peer.py FONT NUMBER...
"""
import math
import os
import re
import subprocess
import sys
import tempfile

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTCollection, TTFont


def half_away(v):
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


CANDIDATES = (list(range(0x21, 0x7F)) + list(range(0xC0, 0x100)) + list(range(0x391, 0x3CA)) +
              list(range(0x410, 0x450)) + list(range(0x3041, 0x3097)) + list(range(0x30A1, 0x30FB)) +
              list(range(0xFF01, 0xFF5F)))


def pair_features(gpos):
    """Feature tags whose lookups hold a pair adjustment (type 2, or 9 wrapping 2)."""
    lookups = gpos.LookupList.Lookup if gpos.LookupList else []

    def pairs(li):
        if li >= len(lookups):
            return False
        lk = lookups[li]
        if lk.LookupType == 2:
            return True
        return lk.LookupType == 9 and any(st.ExtensionLookupType == 2 for st in lk.SubTable)

    tags = set()
    for rec in (gpos.FeatureList.FeatureRecord if gpos.FeatureList else []):
        if any(pairs(li) for li in rec.Feature.LookupListIndex):
            tags.add(rec.FeatureTag)
    return sorted(tags)


def script_of(c):
    """The OpenType script tag of a character: None for Common, "?" for one
    of no range known here (its pair is not compared)."""
    if (0x41 <= c <= 0x5A or 0x61 <= c <= 0x7A or 0xC0 <= c <= 0x2AF and c not in (0xD7, 0xF7) or
            0x1E00 <= c <= 0x1EFF or 0xFF21 <= c <= 0xFF3A or 0xFF41 <= c <= 0xFF5A):
        return "latn"
    if 0x370 <= c <= 0x3FF and c not in (0x37E, 0x387) or 0x1F00 <= c <= 0x1FFF:
        return "grek"
    if 0x400 <= c <= 0x52F:
        return "cyrl"
    if 0x3041 <= c <= 0x30FF and c not in (0x30A0, 0x30FB, 0x30FC):
        return "kana"
    if c <= 0xBF or c in (0xD7, 0xF7, 0x37E, 0x387, 0x30A0, 0x30FB, 0x30FC) or 0xFF01 <= c <= 0xFF65:
        return None
    return "?"


def script_lookups(gpos, tag):
    """Pair-relevant lookup indices of a script's default language system
    (with HarfBuzz's fallbacks DFLT, dflt and latn)."""
    scripts = {r.ScriptTag: r.Script for r in (gpos.ScriptList.ScriptRecord if gpos.ScriptList else [])}
    for t in ([tag] if tag else []) + ["DFLT", "dflt", "latn"]:
        if t in scripts:
            ls = scripts[t].DefaultLangSys
            out = set()
            for fi in (ls.FeatureIndex if ls else []):
                out.update(gpos.FeatureList.FeatureRecord[fi].Feature.LookupListIndex)
            return out
    return set()


def touching(gpos, gid):
    """For every glyph id, the pair lookups with a subtable whose coverage holds it."""
    out = {}
    for i, lk in enumerate(gpos.LookupList.Lookup if gpos.LookupList else []):
        subs = lk.SubTable
        if lk.LookupType == 9:
            subs = [st.ExtSubTable for st in subs if st.ExtensionLookupType == 2]
        elif lk.LookupType != 2:
            continue
        for st in subs:
            for g in st.Coverage.glyphs:
                out.setdefault(gid(g), set()).add(i)
    return out


def named_pairs(gpos, gid):
    """(left, right) glyph id pairs the pair adjustment subtables name."""
    out = []
    for lk in (gpos.LookupList.Lookup if gpos.LookupList else []):
        subs = lk.SubTable
        if lk.LookupType == 9:
            subs = [st.ExtSubTable for st in subs if st.ExtensionLookupType == 2]
        elif lk.LookupType != 2:
            continue
        for st in subs:
            if st.Format == 1:
                for first, ps in zip(st.Coverage.glyphs, st.PairSet):
                    out.extend((gid(first), gid(rec.SecondGlyph)) for rec in ps.PairValueRecord)
            elif st.Format == 2:
                lefts, rights = {}, {}
                for g in st.Coverage.glyphs:
                    lefts.setdefault(st.ClassDef1.classDefs.get(g, 0), []).append(gid(g))
                for g, c in sorted(st.ClassDef2.classDefs.items()):
                    rights.setdefault(c, []).append(gid(g))
                for i, row in enumerate(st.Class1Record):
                    for j, rec in enumerate(row.Class2Record):
                        if (getattr(rec.Value1, "XAdvance", 0) or 0) and i in lefts and j in rights:
                            out.extend((l, r) for l in lefts[i][:3] for r in rights[j][:1])
    return out


def face_lines(path, number, font):
    """The lines of one face."""
    order = font.getGlyphOrder()
    upem = font["head"].unitsPerEm
    s = 1000.0 / upem if upem not in (0, 1000) else 1.0
    out = ["S %d" % upem]
    hmtx = font["hmtx"]
    step = 1 if len(order) <= 16384 else 61
    if "glyf" in font:
        glyf = font["glyf"]

        def box(name):
            g = glyf[name]
            return [getattr(g, k, 0) for k in ("xMin", "yMin", "xMax", "yMax")]
    else:
        gs = font.getGlyphSet()

        def box(name):
            bp = BoundsPen(gs)
            gs[name].draw(bp)
            return list(bp.bounds or (0, 0, 0, 0))
    for gid in range(number % step if step > 1 else 0, len(order), step):
        name = order[gid]
        b = box(name)
        out.append("G %d %d %d %d %d %d" % (gid, half_away(hmtx[name][0] * s), math.floor(b[0] * s),
                                            math.floor(b[1] * s), math.ceil(b[2] * s), math.ceil(b[3] * s)))
    if "kern" in font and font["kern"].version == 0:
        for t in font["kern"].kernTables:
            if t.format != 0:
                continue
            for (l, r), v in t.kernTable.items():
                out.append("K %d %d %d" % (font.getGlyphID(l), font.getGlyphID(r), half_away(v * s)))
    if "GPOS" in font:
        cmap = font.getBestCmap() or {}
        marks = set()
        if "GDEF" in font and font["GDEF"].table.GlyphClassDef:
            marks = {g for g, c in font["GDEF"].table.GlyphClassDef.classDefs.items() if c == 3}
        chars = [c for c in CANDIDATES if c in cmap and cmap[c] not in marks]
        if len(chars) > 72:
            chars = [chars[i * len(chars) // 72] for i in range(72)]
        lines = [chr(a) + chr(b) for a in chars for b in chars]
        char = {}
        for c, name in sorted(cmap.items()):
            if name not in marks and c < 0x110000 and not 0xD800 <= c <= 0xDFFF:
                char.setdefault(font.getGlyphID(name), c)
        named = []
        for l, r in named_pairs(font["GPOS"].table, font.getGlyphID):
            if l in char and r in char:
                named.append(chr(char[l]) + chr(char[r]))
        named = sorted(set(named))
        if len(named) > 4000:
            named = [named[i * len(named) // 4000] for i in range(4000)]
        listed = set(lines)
        lines += [n for n in named if n not in listed]
        features = pair_features(font["GPOS"].table)
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
            f.write("\n".join(lines) + "\n")
            text = f.name
        try:
            shaped = subprocess.run(["hb-shape", "--no-glyph-names", "--no-clusters", "--face-index=%d" % number,
                                     "--features=" + ",".join(features), "--text-file=" + text, path],
                                    check=True, capture_output=True, text=True).stdout.splitlines()
        finally:
            os.unlink(text)
        glyph = re.compile(r"(\d+)(?:@-?\d+,-?\d+)?\+(-?\d+)")
        gpos = font["GPOS"].table
        touch = touching(gpos, font.getGlyphID)
        reach = {}
        for line, result in zip(lines, shaped):
            got = glyph.findall(result)
            want = [font.getGlyphID(cmap[ord(c)]) for c in line]
            if len(got) != 2 or [int(g) for g, _ in got] != want:
                continue
            first, second = script_of(ord(line[0])), script_of(ord(line[1]))
            if "?" in (first, second):
                continue
            tag = first or second
            if tag not in reach:
                reach[tag] = script_lookups(gpos, tag)
            if not touch.get(want[0], set()) <= reach[tag]:
                continue
            kern = int(got[0][1]) - hmtx[order[want[0]]][0]
            out.append("P %d %d %d" % (want[0], want[1], half_away(kern * s)))
    return out


def main():
    path, numbers = sys.argv[1], [int(v) for v in sys.argv[2:]]
    if len(numbers) == 1:
        out = face_lines(path, numbers[0], TTFont(path, fontNumber=numbers[0], lazy=True))
    else:
        faces = TTCollection(path, lazy=True, shareTables=True)
        out = []
        orders = {}  # a shared 'CFF ' table gives its glyph order once
        for number in numbers:
            font = faces[number]
            if "CFF " in font:
                cff = font["CFF "]
                if id(cff) in orders:
                    font.setGlyphOrder(orders[id(cff)])
                else:
                    orders[id(cff)] = font.getGlyphOrder()
            out.append("F %d" % number)
            out += face_lines(path, number, font)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
