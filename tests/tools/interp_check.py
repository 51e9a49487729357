#!/usr/bin/env python3
"""Two master fonts from prepared outlines, checked by fontTools.

usage: interp_check.py OUTLINES KIND DIR

OUTLINES holds one line per glyph and master: "name|master|l x y l x y ...",
master 0 or 1, the points with the outline library's labels (12 contour
start, 13 corner, 14 curve or control point, 15 tangent point; every
contour closed by a copy of its first point).  KIND is "be" (cubic Bezier:
each run of two 14s is a curve's two control points; written as CFF) or
"zq" (ZQ spline points: 13 and 15 written on the curve, 14 off it, as
glyf).  The two fonts are written into DIR and fontTools'
varLib.interpolatable runs on them; every problem is printed as
"name type", then "checked N".
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.varLib import interpolatable


def contours(pts):
    cur = []
    for p in pts:
        if p[0] == 12 and cur:
            yield cur
            cur = []
        cur.append(p)
    if cur:
        yield cur


def draw_be(pen, pts):
    for c in contours(pts):
        pen.moveTo(c[0][1:])
        i = 1
        while i < len(c):
            if c[i][0] == 14 and i + 2 < len(c):
                pen.curveTo(c[i][1:], c[i + 1][1:], c[i + 2][1:])
                i += 3
            else:
                pen.lineTo(c[i][1:])
                i += 1
        pen.closePath()


def draw_zq(pen, pts):
    for c in contours(pts):
        # the start's own kind is the closing copy's label
        body = [(c[-1][0],) + tuple(c[0][1:])] + c[1:-1] if len(c) > 1 else c
        on = [i for i, p in enumerate(body) if p[0] != 14]
        if not on:
            pen.qCurveTo(*[p[1:] for p in body], None)
            pen.closePath()
            continue
        s = on[0]
        ring = body[s:] + body[:s]
        pen.moveTo(ring[0][1:])
        off = []
        for p in ring[1:] + [ring[0]]:
            if p[0] == 14:
                off.append(p[1:])
                continue
            if off:
                pen.qCurveTo(*off, p[1:])
                off = []
            else:
                pen.lineTo(p[1:])
        pen.closePath()


def build(kind, glyphs, path):
    names = [".notdef"] + sorted(glyphs)
    fb = FontBuilder(1000, isTTF=(kind == "zq"))
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({})
    if kind == "be":
        strings = {}
        for n in names:
            pen = T2CharStringPen(500, None)
            if n in glyphs:
                draw_be(pen, glyphs[n])
            strings[n] = pen.getCharString()
        fb.setupCFF("Check", {"FullName": "Check"}, strings, {})
    else:
        outl = {}
        for n in names:
            pen = TTGlyphPen(None)
            if n in glyphs:
                draw_zq(pen, glyphs[n])
            outl[n] = pen.glyph()
        fb.setupGlyf(outl)
    fb.setupHorizontalMetrics({n: (500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Check", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    fb.save(path)


def main():
    src, kind, out = sys.argv[1], sys.argv[2], sys.argv[3]
    masters = [{}, {}]
    for line in open(src):
        line = line.strip()
        if not line:
            continue
        name, master, nums = line.split("|")
        v = [float(t) for t in nums.split()]
        masters[int(master)][name] = [
            (int(v[i]), v[i + 1], v[i + 2]) for i in range(0, len(v), 3)
        ]
    ext = "otf" if kind == "be" else "ttf"
    paths = ["%s/master%d.%s" % (out, i, ext) for i in range(2)]
    for m, p in zip(masters, paths):
        build(kind, m, p)
    sets = [TTFont(p).getGlyphSet() for p in paths]
    names = sorted(masters[0])
    problems = interpolatable.test(sets, glyphs=names, names=paths)
    for g, plist in problems.items():
        for p in plist:
            print(g, p["type"])
    print("checked", len(names))


if __name__ == "__main__":
    main()
