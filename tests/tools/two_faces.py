"""A collection of two TrueType faces that share no table, for the tests of
the face a window works on.

  two_faces.py build OUT.ttc
      face 0 "Face One": .notdef, a, percent (squares, advance 600);
      face 1 "Face Two": .notdef, b, ampersand.mono (triangles, advance
      700); each face names its glyphs in its own 'post' (format 2)
  two_faces.py glyphs FILE
      one line per glyph of every face: face number, glyph id, name,
      advance, side bearing and the glyph's points
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection

FACES = [
    ("Face One", [".notdef", "a", "percent"], {0x61: "a", 0x25: "percent"}, 600),
    ("Face Two", [".notdef", "b", "ampersand.mono"], {0x62: "b", 0x26: "ampersand.mono"}, 700),
]


def glyph(face, i):
    pen = TTGlyphPen(None)
    s = 100 * i + 10 * face
    pen.moveTo((50 + s, 0))
    if face == 0:
        pen.lineTo((50 + s, 500))
        pen.lineTo((450 + s, 500))
        pen.lineTo((450 + s, 0))
    else:
        pen.lineTo((250 + s, 600))
        pen.lineTo((450 + s, 0))
    pen.closePath()
    return pen.glyph()


def build(out):
    fonts = []
    for face, (family, names, codes, advance) in enumerate(FACES):
        fb = FontBuilder(1000, isTTF=True)
        fb.setupGlyphOrder(names)
        fb.setupCharacterMap(codes)
        glyphs = {n: glyph(face, i) for i, n in enumerate(names)}
        fb.setupGlyf(glyphs)
        fb.setupHorizontalMetrics({n: (advance, glyphs[n].xMin) for n in names})
        fb.setupHorizontalHeader(ascent=800, descent=-200)
        fb.setupNameTable({"familyName": family, "styleName": "Regular"})
        fb.setupOS2()
        fb.setupPost()
        fonts.append(fb.font)
    tc = TTCollection()
    tc.fonts = fonts
    tc.save(out, shareTables=False)


def glyphs(path):
    tc = TTCollection(path)
    for face, f in enumerate(tc.fonts):
        glyf, hmtx = f["glyf"], f["hmtx"]
        for gid, name in enumerate(f.getGlyphOrder()):
            g = glyf[name]
            points = " ".join("%d,%d" % p for p in g.getCoordinates(glyf)[0]) if g.numberOfContours else ""
            print(face, gid, name, hmtx[name][0], hmtx[name][1], points)


if __name__ == "__main__":
    if sys.argv[1] == "build":
        build(sys.argv[2])
    elif sys.argv[1] == "glyphs":
        glyphs(sys.argv[2])
    else:
        sys.exit(__doc__)
