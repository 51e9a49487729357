#!/usr/bin/python3
"""Builds a variable TrueType font with fontTools.varLib.build from two
masters made with fontBuilder (wght 100 and 900, the default at 100): fvar,
gvar, HVAR and VVAR (the masters have vertical metrics), no layout tables.
Glyphs: .notdef, a, b, o, ring (a composite of o, its offset varying), d, e;
every advance and side bearing but those of .notdef varies. The contour of
'o' starts at an off-curve point and holds on-curve midpoints.

usage: var_glyphs_fixture.py OUT.ttf [mapped]
         'HVAR' and 'VVAR' as varLib makes them here, without delta-set
         index maps (the glyph ids index the rows of their one item
         variation data table); mapped: with an advance map and a
         side-bearing map each
       var_glyphs_fixture.py instances FONT [LEFT-OUT...]
         every glyph but those left out (names) at wght 100, 500 and 900
         through the instancer, one line each: "name wght advance lsb vadvance
         tsb x,y,on ..." (the outline with its components resolved)
       var_glyphs_fixture.py shape FONT
         hb-shape --show-extents of the glyphs but b, at wght 100, 500 and 900
       var_glyphs_fixture.py damage FONT OUT TAG
         FONT with the major version of table TAG set to 2
       var_glyphs_fixture.py metrics TABLE TAG COUNT [TABLE TAG COUNT ...]
         each 'HVAR' or 'VVAR' (TAG) of the file TABLE as fontTools reads it
         for COUNT glyphs, one line a glyph: for each map (the advance map
         first, the glyph id when there is none) the deltas of the item it
         names ("region:delta" for each delta not 0, "0" for none), "-" for
         a map the table lacks; a line "--" after each table
"""
import struct
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent

# The glyph 'o' and the build from two masters of the layout fixture.
from var_layout_fixture import instance_glyphs, o_glyph, two_masters

GLYPHS = [".notdef", "a", "b", "o", "ring", "d", "e"]
CODES = {"a": 0x61, "b": 0x62, "o": 0x6F, "d": 0x64, "e": 0x65, "ring": 0x2DA}


def master(weight):
    bold = weight > 400
    scale = 1.5 if bold else 1.0
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({u: n for n, u in CODES.items()})
    glyphs = {}
    for i, n in enumerate(GLYPHS):
        if n == "o":
            glyphs[n] = o_glyph(scale)
            continue
        if n == "ring":
            g = Glyph()
            g.numberOfContours = -1
            c = GlyphComponent()
            c.glyphName, c.x, c.y, c.flags = "o", 80 if bold else 50, 400, 0x4
            g.components = [c]
            glyphs[n] = g
            continue
        pen = TTGlyphPen(None)
        w = (60 + 10 * i) * scale
        pen.moveTo((10 * i, 0))
        pen.lineTo((10 * i + w, 0))
        pen.lineTo((10 * i + w, 400 + 20 * i * scale))
        pen.lineTo((10 * i, 400))
        pen.closePath()
        glyphs[n] = pen.glyph()
    fb.setupGlyf(glyphs)
    metrics = {n: (500 if n == ".notdef" else int((400 + 30 * i) * scale), 0) for i, n in enumerate(GLYPHS)}
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupVerticalMetrics({n: (1000 if n == ".notdef" else int((900 + 20 * i) * scale), 100 + 5 * i)
                             for i, n in enumerate(GLYPHS)})
    fb.setupVerticalHeader(ascent=500, descent=-500)
    fb.setupNameTable({"familyName": "Var Glyphs", "styleName": "Bold" if bold else "Thin"})
    fb.setupOS2(usWeightClass=weight)
    fb.setupPost()
    return fb.font


def mapped(font, tag):
    """An advance map and a side-bearing map (the left or top one) over the
    items the table has, the side bearings varying by the advances' items."""
    from fontTools.ttLib.tables import otTables
    t = font[tag].table
    order = font.getGlyphOrder()
    adv, side = ("AdvWidthMap", "LsbMap") if tag == "HVAR" else ("AdvHeightMap", "TsbMap")
    if getattr(t, adv) is None:
        m = otTables.VarIdxMap()
        m.mapping = {g: i for i, g in enumerate(order)}
        setattr(t, adv, m)
    if getattr(t, side) is None:
        m = otTables.VarIdxMap()
        m.mapping = dict(getattr(t, adv).mapping)
        setattr(t, side, m)


def make(out, kind):
    font = two_masters(master)
    if kind == "mapped":
        for tag in ("HVAR", "VVAR"):
            mapped(font, tag)
    font.save(out)


def instances(path, left_out):
    from fontTools.varLib.instancer import instantiateVariableFont
    for wght in (100, 500, 900):
        font = instantiateVariableFont(TTFont(path), {"wght": float(wght)})
        for name, points, ends in instance_glyphs(font, left_out):
            aw, lsb = font["hmtx"][name]
            ah, tsb = font["vmtx"][name]
            print(name, wght, aw, lsb, ah, tsb, points, ends)


def shape(path):
    import subprocess
    for wght in (100, 500, 900):
        for text in ("a", "o", "ao", "d\u02DAe", "e"):
            for extra in ([], ["--direction=ttb"]):
                out = subprocess.run(["hb-shape", "--show-extents", "--variations=wght=%d" % wght] + extra +
                                     [path, text], check=True, capture_output=True, text=True).stdout.strip()
                print(wght, " ".join(extra), out)


def damage(path, out, tag):
    data = bytearray(open(path, "rb").read())
    count = struct.unpack(">H", data[4:6])[0]
    for i in range(count):
        rec = 12 + 16 * i
        if data[rec:rec + 4] == tag.encode("latin-1"):
            offset = struct.unpack(">I", data[rec + 8:rec + 12])[0]
            data[offset:offset + 2] = b"\x00\x02"
    open(out, "wb").write(data)


def metrics(path, tag, count):
    from fontTools.ttLib import newTable
    font = TTFont()
    font.setGlyphOrder(["g%d" % i for i in range(count)])
    table = newTable(tag)
    table.decompile(open(path, "rb").read(), font)
    t = table.table
    names = ("AdvWidthMap", "LsbMap", "RsbMap") if tag == "HVAR" else ("AdvHeightMap", "TsbMap", "BsbMap", "VOrgMap")
    data = t.VarStore.VarData
    for i, g in enumerate(font.getGlyphOrder()):
        fields = []
        for n in names:
            m = getattr(t, n, None)
            if m is None and n != names[0]:
                fields.append("-")
                continue
            index = m.mapping[g] if m is not None else i
            outer, inner = index >> 16, index & 0xFFFF
            if outer >= len(data) or inner >= data[outer].ItemCount:
                fields.append("0")
                continue
            deltas = ["%d:%d" % (r, d) for r, d in zip(data[outer].VarRegionIndex, data[outer].Item[inner]) if d]
            fields.append(",".join(deltas) if deltas else "0")
        print(" ".join(fields))
    print("--")


if __name__ == "__main__":
    if sys.argv[1] == "instances":
        instances(sys.argv[2], set(sys.argv[3:]))
    elif sys.argv[1] == "shape":
        shape(sys.argv[2])
    elif sys.argv[1] == "metrics":
        for at in range(2, len(sys.argv) - 2, 3):
            metrics(sys.argv[at], sys.argv[at + 1], int(sys.argv[at + 2]))
    elif sys.argv[1] == "damage":
        damage(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        make(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "")
