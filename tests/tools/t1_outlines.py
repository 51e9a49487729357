"""Outlines of every glyph of a Type 1 font (.t1, .pfb or .pfa) through
fontTools' t1Lib: one line "G name width" per glyph (names sorted), then its
pen calls with accented glyphs (seac) decomposed: "m x y", "l x y",
"c x1 y1 x2 y2 x3 y3", "z" (closePath), "e" (endPath)."""
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.t1Lib import T1Font


def main(path):
    font = T1Font(path)
    glyphs = font.getGlyphSet()
    out = []
    for name in sorted(glyphs.keys()):
        glyph = glyphs[name]
        pen = DecomposingRecordingPen(glyphs)
        glyph.draw(pen)
        out.append("G %s %s" % (name, glyph.width))
        for op, args in pen.value:
            pts = " ".join("%.9g %.9g" % p for p in args)
            letter = {"moveTo": "m", "lineTo": "l", "curveTo": "c", "closePath": "z", "endPath": "e"}[op]
            out.append((letter + " " + pts).strip())
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
