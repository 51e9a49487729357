#!/usr/bin/python3
"""The font box and extremes of a font as saved and as fontTools recalculates
them from its glyphs, one line "NAME SAVED RECALCULATED" per value:

  head.xMin head.yMin head.xMax head.yMax
  hhea.advanceWidthMax hhea.minLeftSideBearing hhea.minRightSideBearing
  hhea.xMaxExtent
  vhea.advanceHeightMax vhea.minTopSideBearing vhea.minBottomSideBearing
  vhea.yMaxExtent (a font with 'vhea' and 'vmtx')
  maxp.maxPoints maxp.maxContours maxp.maxCompositePoints
  maxp.maxCompositeContours maxp.maxComponentElements maxp.maxComponentDepth
  ('glyf' fonts: maxp.recalc, which also gives the 'head' box)
  cff.left cff.bottom cff.right cff.top
  (CFF fonts: the FontBBox, recalculated from the charstrings' bounds rounded
  outward; the 'head' box is set against the recalculated FontBBox)

usage: stats_recalc.py FONT
"""
import sys

from fontTools.ttLib import TTFont

HEAD = ('xMin', 'yMin', 'xMax', 'yMax')
HHEA = ('advanceWidthMax', 'minLeftSideBearing', 'minRightSideBearing', 'xMaxExtent')
MAXP = ('maxPoints', 'maxContours', 'maxCompositePoints', 'maxCompositeContours',
        'maxComponentElements', 'maxComponentDepth')
VHEA = ('advanceHeightMax', 'minTopSideBearing', 'minBottomSideBearing', 'yMaxExtent')
CFF = ('left', 'bottom', 'right', 'top')


def main():
    font = TTFont(sys.argv[1])
    saved = {}
    for n in HEAD:
        saved['head.' + n] = getattr(font['head'], n)
    for n in HHEA:
        saved['hhea.' + n] = getattr(font['hhea'], n)
    vertical = 'vhea' in font and 'vmtx' in font
    if vertical:
        for n in VHEA:
            saved['vhea.' + n] = getattr(font['vhea'], n)
    top = font['CFF '].cff.topDictIndex[0] if 'CFF ' in font else None
    if top is not None:
        for n, v in zip(CFF, top.FontBBox):
            saved['cff.' + n] = v
    else:
        for n in MAXP:
            saved['maxp.' + n] = getattr(font['maxp'], n)
    font['hhea'].recalc(font)
    if vertical:
        font['vhea'].recalc(font)
    again = {}
    if top is not None:
        top.recalcFontBBox()
        for n, v in zip(CFF, top.FontBBox):
            again['cff.' + n] = v
            again['head.' + HEAD[CFF.index(n)]] = v
    else:
        font['maxp'].recalc(font)
        for n in MAXP:
            again['maxp.' + n] = getattr(font['maxp'], n)
        for n in HEAD:
            again['head.' + n] = getattr(font['head'], n)
    for n in HHEA:
        again['hhea.' + n] = getattr(font['hhea'], n)
    if vertical:
        for n in VHEA:
            again['vhea.' + n] = getattr(font['vhea'], n)
    for k in sorted(saved):
        print(k, int(saved[k]), int(again[k]))


if __name__ == '__main__':
    main()
