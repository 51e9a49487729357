#!/usr/bin/python3
"""Compares the 'glyf' outlines of two fonts point by point, as fontTools
reads them (composites decomposed):

  glyf_points_compare.py ORIGINAL WRITTEN TOLERANCE [GLYPH ...]

Every contour is taken in its own order with its on-curve flags; an on-curve
point lying exactly at the midpoint of two off-curve neighbours is left out
on both sides (it is the same outline whether written or implied), and a
contour is compared from any of its points (a writer may start it at another
point). Coordinates may differ by TOLERANCE (0 for simple glyphs that must
come back exactly; 0.5 lets a decomposed composite's scaled points round).
Without glyph names every glyph is compared.

Prints one line per differing glyph (name and reason), then the number of
glyphs compared and the number that differ.
"""
import sys

from fontTools.ttLib import TTFont


def contours(font, name):
    glyf = font["glyf"]
    g = glyf[name]
    if g.numberOfContours == 0:
        return []
    coords, ends, flags = g.getCoordinates(glyf)
    out, start = [], 0
    for end in ends:
        pts = [(coords[i][0], coords[i][1], flags[i] & 1) for i in range(start, end + 1)]
        start = end + 1
        n = len(pts)
        kept = []
        for j in range(n):
            a, b, c = pts[j - 1], pts[j], pts[(j + 1) % n]
            implied = n > 2 and b[2] and not a[2] and not c[2] and a[0] + c[0] == 2 * b[0] and a[1] + c[1] == 2 * b[1]
            if not implied:
                kept.append(b)
        out.append(kept)
    return out


def same_contour(a, b, tol):
    if len(a) != len(b):
        return False
    n = len(a)
    if n == 0:
        return True
    for r in range(n):
        if all(a[i][2] == b[(i + r) % n][2] and abs(a[i][0] - b[(i + r) % n][0]) <= tol
               and abs(a[i][1] - b[(i + r) % n][1]) <= tol for i in range(n)):
            return True
    return False


def main():
    orig, written, tol = TTFont(sys.argv[1]), TTFont(sys.argv[2]), float(sys.argv[3])
    names = sys.argv[4:] or orig.getGlyphOrder()
    bad = 0
    for name in names:
        a, b = contours(orig, name), contours(written, name)
        reason = None
        if len(a) != len(b):
            reason = "%d contours, written %d" % (len(a), len(b))
        else:
            for i, (ca, cb) in enumerate(zip(a, b)):
                if not same_contour(ca, cb, tol):
                    reason = "contour %d: %s written %s" % (i, ca[:6], cb[:6])
                    break
        if reason:
            bad += 1
            print("%s: %s" % (name, reason))
    print("%d %d" % (len(names), bad))


if __name__ == "__main__":
    main()
