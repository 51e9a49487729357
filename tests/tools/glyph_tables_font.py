#!/usr/bin/python3
"""Writes a copy of a TrueType font with per-glyph tables added for the glyph
renumbering tests: 'hdmx' (12 and 16 ppem, the advances rounded), 'LTSH'
(1 + glyph index % 50), 'VORG' (every seventh glyph) and 'COLR' with 'CPAL'
(every composite glyph coloured by its components).

usage: glyph_tables_font.py font output
"""
import sys

from fontTools.colorLib.builder import buildCOLR, buildCPAL
from fontTools.ttLib import TTFont, newTable


def main():
    font = TTFont(sys.argv[1])
    order = font.getGlyphOrder()
    upem = font["head"].unitsPerEm
    advances = font["hmtx"].metrics
    hdmx = newTable("hdmx")
    hdmx.version = 0
    hdmx.hdmx = {ppem: {n: int(round(advances[n][0] * ppem / upem)) for n in order} for ppem in (12, 16)}
    font["hdmx"] = hdmx
    ltsh = newTable("LTSH")
    ltsh.version = 0
    ltsh.yPels = {n: 1 + i % 50 for i, n in enumerate(order)}
    font["LTSH"] = ltsh
    vorg = newTable("VORG")
    vorg.majorVersion, vorg.minorVersion = 1, 0
    vorg.defaultVertOriginY = 1800
    vorg.VOriginRecords = {n: 1700 + i % 100 for i, n in enumerate(order) if i % 7 == 0}
    font["VORG"] = vorg
    layers = {}
    for n in order:
        g = font["glyf"][n]
        if g.isComposite():
            layers[n] = [(c.glyphName, k % 2) for k, c in enumerate(g.components)]
    font["COLR"] = buildCOLR(layers, version=0)
    font["CPAL"] = buildCPAL([[(1.0, 0.0, 0.0, 1.0), (0.0, 0.0, 1.0, 1.0)]])
    font.save(sys.argv[2])


if __name__ == "__main__":
    main()
