#!/usr/bin/python3
"""Writes the glyph references of a font by glyph name, one per line, as
fontTools reads them, leaving out every line that names one of the glyphs
given after the output file (by name, or by index as a number). The "#1"
that fontTools adds to a repeated name is not written.

  C <composite> <component> ...        'glyf' composite glyphs
  M <platform> <encoding> <format> <code> <glyph>   'cmap' mappings
  V <platform> <encoding> <selector> <code> <glyph or -> 'cmap' format 14
  K <left> <right> <value>              'kern' format 0 pairs
  O <glyph> <y>                         'VORG' vertical origins
  B <base> <layer> <palette>            'COLR' layers
  H <ppem> <glyph> <width>              'hdmx' widths
  L <glyph> <ypel>                      'LTSH' thresholds

usage: glyph_refs.py font output [glyph ...]
"""
import re
import sys

from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1])
    order = font.getGlyphOrder()
    left_out = set(order[int(a)] if a.isdigit() else a for a in sys.argv[3:])
    lines = []

    def add(names, text):
        if not any(n in left_out for n in names):
            lines.append(re.sub(r"#[0-9]+", "", text))

    if "glyf" in font:
        glyf = font["glyf"]
        for name in order:
            g = glyf[name]
            if g.isComposite():
                parts = [c.glyphName for c in g.components]
                add([name], "C %s %s" % (name, " ".join(parts)))
    if "cmap" in font:
        for t in font["cmap"].tables:
            if t.format == 14:
                for sel, pairs in sorted(t.uvsDict.items()):
                    for code, name in sorted(pairs, key=lambda p: p[0]):
                        add([name] if name else [],
                            "V %d %d %X %X %s" % (t.platformID, t.platEncID, sel, code, name or "-"))
            else:
                for code, name in sorted(t.cmap.items()):
                    add([name], "M %d %d %d %X %s" % (t.platformID, t.platEncID, t.format, code, name))
    if "kern" in font:
        for t in font["kern"].kernTables:
            if getattr(t, "format", None) == 0:
                for (l, r), v in sorted(t.kernTable.items()):
                    add([l, r], "K %s %s %d" % (l, r, v))
    if "VORG" in font:
        for name, y in sorted(font["VORG"].VOriginRecords.items()):
            add([name], "O %s %d" % (name, y))
    if "COLR" in font:
        for base, layers in sorted(font["COLR"].ColorLayers.items()):
            for layer in layers:
                add([base, layer.name], "B %s %s %d" % (base, layer.name, layer.colorID))
    if "hdmx" in font:
        for ppem, widths in sorted(font["hdmx"].hdmx.items()):
            for name in order:
                add([name], "H %d %s %d" % (ppem, name, widths[name]))
    if "LTSH" in font:
        for name in order:
            add([name], "L %s %d" % (name, font["LTSH"].yPels[name]))
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
