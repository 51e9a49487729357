#!/usr/bin/python3
"""The peer of bench_svgexport: every glyph of DejaVuSans.ttf with an outline
written by fontTools' SVGPathPen as an SVG file of its own (a path in a group
turning the y axis up) into OUTDIR.

usage: svg_export_peer.py OUTDIR
"""
import os
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont


def main():
    out = sys.argv[1]
    font = TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    glyphs = font.getGlyphSet()
    for gid, name in enumerate(font.getGlyphOrder()):
        pen = SVGPathPen(glyphs)
        glyphs[name].draw(pen)
        d = pen.getCommands()
        if not d:
            continue
        with open(os.path.join(out, "g%d.svg" % gid), "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2048 2048">\n'
                    '\t<g transform="scale(1,-1) translate(0,-1638)">\n'
                    '\t\t<path d="%s"/>\n\t</g>\n</svg>\n' % d)


if __name__ == "__main__":
    main()
