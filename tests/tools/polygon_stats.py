"""Area statistics of polygon outlines with fontTools' StatisticsPen.

Input file: one contour a line as "x1 y1 x2 y2 ...", glyphs separated by a
line "---".  Output: one line a glyph, "area meanX meanY varianceX varianceY
covariance".
"""
import sys

from fontTools.pens.statisticsPen import StatisticsPen


def main(path):
    glyphs = [[]]
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line == "---":
                glyphs.append([])
            elif line:
                v = [float(t) for t in line.split()]
                glyphs[-1].append(list(zip(v[0::2], v[1::2])))
    for contours in glyphs:
        if not contours:
            continue
        pen = StatisticsPen()
        for pts in contours:
            pen.moveTo(pts[0])
            for p in pts[1:]:
                pen.lineTo(p)
            pen.closePath()
        print("%.9g %.9g %.9g %.9g %.9g %.9g" % (pen.area, pen.meanX, pen.meanY, pen.varianceX,
                                                  pen.varianceY, pen.covariance))


if __name__ == "__main__":
    main(sys.argv[1])
