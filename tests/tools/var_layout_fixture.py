#!/usr/bin/python3
"""Builds a variable TrueType font with fontTools.varLib.build from two
masters made with fontBuilder (wght 100 and 900, the default at 100): fvar,
gvar, HVAR; a GPOS whose kerning and mark anchors vary (device tables of
variation indexes into the GDEF's item variation store), a mark lookup with
a mark filtering set, and a GSUB 1.1 whose feature variations substitute
dollar.alt for dollar from wght 500 on ('rvrn'). Glyphs: .notdef, a, b, o,
acutecomb, dollar, dollar.alt. The contour of 'o' starts at an off-curve
point, holds an on-curve point that is the midpoint of its two off-curve
neighbours and two off-curve points in a row (an implied on-curve point).

usage: var_layout_fixture.py OUT.ttf [gposvar]
         gposvar: a GPOS 1.1 too, whose feature variations add a lookup
         kerning a with dollar and dollar.alt (its value varying) to 'kern'
         from wght 500 on
       var_layout_fixture.py glyph FONT NAME [wght]
         the points of glyph NAME at the location (the default without
         wght; through the instancer otherwise), one line a contour:
         "x,y,on" for each point
       var_layout_fixture.py devices FONT
         "devices N store S resolved R": the GPOS device tables of variation
         indexes, whether GDEF has an item variation store (0 or 1), and how
         many of the devices name an item the store holds
       var_layout_fixture.py shape FONT [LEFT-OUT...]
         hb-shape of a few strings (kerning, marks, the 'rvrn' glyph) at
         wght 100 and 900, one line each; without the strings holding one
         of the glyphs left out (names)
       var_layout_fixture.py instances FONT [LEFT-OUT...]
         the instances at wght 100 and 900 (fontTools' instancer): every
         glyph but those left out, one line each ("name wght advance lsb
         x,y,on ..."), then the lines of tests/tools/layout_refs.py of the
         instance's GSUB, GPOS and GDEF without those naming them
"""
import os
import sys

from fontTools.designspaceLib import AxisDescriptor, DesignSpaceDocument, SourceDescriptor
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates
from fontTools.varLib import build
from fontTools.varLib.featureVars import addFeatureVariations, addFeatureVariationsRaw

GLYPHS = [".notdef", "a", "b", "o", "acutecomb", "dollar", "dollar.alt"]
CODES = {"a": 0x61, "b": 0x62, "o": 0x6F, "acutecomb": 0x301, "dollar": 0x24}

FEATURES = """
languagesystem DFLT dflt;
languagesystem latn dflt;
markClass acutecomb <anchor 100 %(top)d> @TOP;
lookup KERN { pos a b %(kern)d; pos b o %(kern2)d; } KERN;
lookup MARK {
  lookupflag UseMarkFilteringSet [acutecomb];
  pos base [a b o] <anchor 250 %(base)d> mark @TOP;
} MARK;
%(kernvar)s
feature kern { lookup KERN; } kern;
feature mark { lookup MARK; } mark;
table GDEF { GlyphClassDef [a b o dollar dollar.alt], , [acutecomb], ; } GDEF;
"""


def o_glyph(scale):
    # Off-curve start; (100, 0) the midpoint of (0, 0) and (200, 0); (200,
    # 200) and (0, 200) two off-curve points in a row.
    points = [(0, 0), (100, 0), (200, 0), (200, 100), (200, 200), (0, 200), (0, 100)]
    flags = [0, 1, 0, 1, 0, 0, 1]
    g = Glyph()
    g.numberOfContours = 1
    g.coordinates = GlyphCoordinates([(x * scale, y * scale) for x, y in points])
    g.flags = bytearray(flags)
    g.endPtsOfContours = [len(points) - 1]
    g.program = None
    from fontTools.ttLib.tables import ttProgram
    g.program = ttProgram.Program()
    g.program.fromBytecode(b"")
    return g


# Lookup 2 of GPOS (after KERN and MARK), in no feature but through the
# feature variations.
KERNVAR = "lookup KERNVAR { pos a [dollar dollar.alt] %d; } KERNVAR;"


def master(weight, gposvar=False):
    bold = weight > 400
    scale = 1.5 if bold else 1.0
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({u: n for n, u in CODES.items()})
    glyphs = {}
    for n in GLYPHS:
        if n == "o":
            glyphs[n] = o_glyph(scale)
            continue
        pen = TTGlyphPen(None)
        w = 100 * scale
        pen.moveTo((0, 0))
        pen.lineTo((w, 0))
        pen.lineTo((w, 500 + (50 if n == "dollar.alt" else 0)))
        pen.lineTo((0, 500))
        pen.closePath()
        glyphs[n] = pen.glyph()
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (0 if n == "acutecomb" else int(500 * scale), 0) for n in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Var Layout", "styleName": "Bold" if bold else "Thin"})
    fb.setupOS2(usWeightClass=weight)
    fb.setupPost()
    addOpenTypeFeaturesFromString(fb.font, FEATURES % {
        "top": 700 if bold else 600, "kern": -80 if bold else -50, "kern2": 30 if bold else 10,
        "base": 650 if bold else 550, "kernvar": KERNVAR % (-90 if bold else -40) if gposvar else ""})
    return fb.font


def two_masters(master):
    """The variable font varLib builds from master(100) and master(900)."""
    doc = DesignSpaceDocument()
    axis = AxisDescriptor()
    axis.tag, axis.name, axis.minimum, axis.default, axis.maximum = "wght", "Weight", 100, 100, 900
    doc.addAxis(axis)
    for weight in (100, 900):
        s = SourceDescriptor()
        s.font = master(weight)
        s.location = {"Weight": weight}
        s.name = "w%d" % weight
        doc.addSource(s)
    font, _, _ = build(doc)
    return font


def make(out, gposvar=False):
    font = two_masters(lambda weight: master(weight, gposvar))
    addFeatureVariations(font, [([{"wght": (0.5, 1.0)}], {"dollar": "dollar.alt"})], featureTag="rvrn")
    if gposvar:
        addFeatureVariationsRaw(font, font["GPOS"].table, [({"wght": (0.5, 1.0)}, [2])], featureTag="kern")
    font.save(out)


def glyph(path, name, wght=None):
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    if wght is not None:
        from fontTools.varLib.instancer import instantiateVariableFont
        font = instantiateVariableFont(font, {"wght": float(wght)})
    g = font["glyf"][name]
    coords, ends, flags = g.getCoordinates(font["glyf"])
    start = 0
    for end in ends:
        print(" ".join("%d,%d,%d" % (coords[i][0], coords[i][1], flags[i] & 1) for i in range(start, end + 1)))
        start = end + 1


def devices(path):
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    store = font["GDEF"].table.VarStore if "GDEF" in font and font["GDEF"].table.Version >= 0x10003 else None
    found = []

    def walk(obj, seen):
        if id(obj) in seen:
            return
        seen.add(id(obj))
        if type(obj).__name__ == "Device" and getattr(obj, "DeltaFormat", 0) == 0x8000:
            found.append((obj.StartSize, obj.EndSize))
            return
        if isinstance(obj, list):
            for x in obj:
                walk(x, seen)
        elif hasattr(obj, "__dict__"):
            for v in vars(obj).values():
                if isinstance(v, (list,)) or hasattr(v, "__dict__"):
                    walk(v, seen)

    if "GPOS" in font:
        walk(font["GPOS"].table, set())
    resolved = 0
    if store:
        for outer, inner in found:
            if outer < len(store.VarData) and inner < store.VarData[outer].ItemCount:
                resolved += 1
    print("devices %d store %d resolved %d" % (len(found), 1 if store else 0, resolved))


def shape(path, left_out=()):
    import subprocess
    chars = set(chr(CODES[n]) for n in left_out if n in CODES)
    for wght in (100, 900):
        for text in ("ab", "bo", "a\u0301", "o\u0301", "$", "a$"):
            if chars & set(text):
                continue
            out = subprocess.run(["hb-shape", "--variations=wght=%d" % wght, path, text], check=True,
                                 capture_output=True, text=True).stdout.strip()
            print(wght, out)


def instance_glyphs(font, left_out):
    """(name, "x,y,on ..." with components resolved, contour ends) of every
    glyph of a font but those left out."""
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        if name in left_out:
            continue
        coords, ends, flags = glyf[name].getCoordinates(glyf)
        yield name, " ".join("%d,%d,%d" % (round(x), round(y), f & 1) for (x, y), f in zip(coords, flags)), list(ends)


def instances(path, left_out):
    from fontTools.ttLib import TTFont
    from fontTools.varLib.instancer import instantiateVariableFont
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import layout_refs
    for wght in (100, 900):
        font = instantiateVariableFont(TTFont(path), {"wght": float(wght)})
        for name, points, ends in instance_glyphs(font, left_out):
            print(name, wght, font["hmtx"][name][0], font["hmtx"][name][1], points, ends)
        lines = layout_refs.Lines(font, set(left_out))
        for tag in ("GSUB", "GPOS"):
            lines.layout(tag)
        lines.gdef()
        for line in lines.lines:
            print(wght, line)


if __name__ == "__main__":
    if sys.argv[1] == "devices":
        devices(sys.argv[2])
    elif sys.argv[1] == "shape":
        shape(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "instances":
        instances(sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "glyph":
        glyph(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)
    else:
        make(sys.argv[1], sys.argv[2:] == ["gposvar"])
