#!/usr/bin/env python3
"""The font statistics of one font from fontTools' reading of its glyphs,
for the consistency checker's Statistics page.

Usage: checker_stats.py FONT [FONTNUMBER [BOUNDS...]]
       checker_stats.py --bounds PART PARTS FONT FONTNUMBER
The second form prints, as JSON, the charstring bounds of the glyphs
PART, PART + PARTS, ... in glyph order ([name, bounds or null] pairs), in
one process; BOUNDS are files of such parts, which the first form takes in
place of computing those bounds itself (the test runs the parts side by
side). The first form prints
  "rule INDEX VALUE GID" for the 25 statistics, computed from fontTools'
      per-glyph data by the page's rules (point and contour counts of
      TrueType outlines only): glyphs in ascending GID order, a
      glyph without outline taking part with a zero box, a maximum replaced
      only by a strictly larger value and a minimum by a strictly smaller
      one (so the lowest GID stays on ties), the instruction maximum raised
      by 'fpgm' (GID -2) and then 'prep' (GID -3);
  "ft NAME VALUE" for fontTools' own recalculation: the font box
      (recalcBBoxes: the union of the inked glyphs' boxes, CFF charstring
      bounds rounded outward), the 'maxp' maxima of maxp.recalc (TrueType
      outlines only), the 'hhea' and 'vhea' extremes of their recalc, and
      maxSizeOfInstructions as the longest glyph program (fontTools leaves
      it alone);
  "stored PATH VALUE" for the 31 values the page binds ("none" when the
      font has no such field)."""
import json
import math
import multiprocessing
import sys

from fontTools.misc.psCharStrings import T2CharString
from fontTools.ttLib import TTFont

INT_MAX = 2147483647
INT_MIN = -2147483648


def remember_charstring_bounds(font, order, pieces):
    """Makes fontTools' charstring bounds computed once per charstring: the
    glyph loop below, hhea.recalc and vhea.recalc each ask for the bounds of
    every glyph of the font (three passes of the bounds pen over 65,535
    glyphs of a CJK font). They come from the files `pieces` (parts written
    by --bounds) or, without them, from two worker processes, each for every
    other glyph; every later call gets that result, which is fontTools' own
    calcBounds for the same charstring."""
    bounds_of = T2CharString.calcBounds
    known = {}

    def calc_bounds(self, glyph_set):
        entry = known.get(id(self))
        if entry is None or entry[0] is not self:
            entry = known[id(self)] = (self, bounds_of(self, glyph_set))
        return entry[1]

    T2CharString.calcBounds = calc_bounds
    if 'CFF ' not in font:
        return
    charstrings = font['CFF '].cff.topDictIndex[0].CharStrings
    if pieces:
        pairs = []
        for piece in pieces:
            with open(piece) as f:
                pairs += json.load(f)
    else:
        global _worker_charstrings, _worker_order
        _worker_charstrings, _worker_order = charstrings, order
        with multiprocessing.get_context('fork').Pool(2) as pool:
            halves = pool.map(_bounds_of_half, (0, 1))
        pairs = [p for half, bounds in enumerate(halves) for p in zip(order[half::2], bounds)]
    for name, b in pairs:
        cs = charstrings[name]
        known[id(cs)] = (cs, None if b is None else tuple(b))


_worker_charstrings = None
_worker_order = None


def _bounds_of_half(half):
    """The charstring bounds of every other glyph from glyph `half` on."""
    return [_worker_charstrings[name].calcBounds(_worker_charstrings) for name in _worker_order[half::2]]


def print_bounds_part(part, parts, path, number):
    """The charstring bounds of every `parts`-th glyph from glyph `part` on,
    as JSON (floats written so that they read back exactly)."""
    font = TTFont(path, fontNumber=number)
    order = font.getGlyphOrder()
    if 'CFF ' not in font:
        json.dump([], sys.stdout)
        return
    charstrings = font['CFF '].cff.topDictIndex[0].CharStrings
    json.dump([[name, charstrings[name].calcBounds(charstrings)] for name in order[part::parts]], sys.stdout)


def main():
    if sys.argv[1] == '--bounds':
        print_bounds_part(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], int(sys.argv[5]))
        return
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1)
    order = font.getGlyphOrder()
    remember_charstring_bounds(font, order, sys.argv[3:])
    hmtx = font['hmtx'].metrics if 'hmtx' in font else {}
    vmtx = font['vmtx'].metrics if 'vmtx' in font else {}
    glyf = font['glyf'] if 'glyf' in font else None
    cff = font['CFF '].cff.topDictIndex[0] if 'CFF ' in font else None

    stats = [0] * 13 + [INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX,
                        INT_MAX, INT_MIN]
    gids = [-1] * 25

    def upd_max(i, v, g):
        if v > stats[i]:
            stats[i] = v
            gids[i] = g

    def upd_min(i, v, g):
        if v < stats[i]:
            stats[i] = v
            gids[i] = g

    def resolve(g, path):
        """Points, contours and composite levels (the glyph itself
        counting 1) of a glyph resolved through its components."""
        if g.numberOfContours == 0:
            return 0, 0, 0
        if g.numberOfContours > 0:
            p, c = g.getMaxpValues()
            return p, c, 0
        points = contours = 0
        nesting = 1
        for comp in g.components:
            if comp.glyphName in path:
                continue
            p, c, n = resolve(glyf[comp.glyphName], path | {comp.glyphName})
            points += p
            contours += c
            nesting = max(nesting, n + 1)
        return points, contours, nesting

    inked = {}
    for gid, name in enumerate(order):
        box = (0, 0, 0, 0)
        points = contours = components = nesting = instructions = 0
        if glyf is not None:
            g = glyf[name]
            if g.numberOfContours:
                box = (g.xMin, g.yMin, g.xMax, g.yMax)
                inked[name] = box
                points, contours, nesting = resolve(g, {name})
                if g.numberOfContours < 0:
                    components = len(g.components)
            if hasattr(g, 'program'):
                instructions = len(g.program.getBytecode())
        elif cff is not None:
            cs = cff.CharStrings[name]
            b = cs.calcBounds(cff.CharStrings)
            if b is not None:
                box = (math.floor(b[0]), math.floor(b[1]), math.ceil(b[2]), math.ceil(b[3]))
                inked[name] = box
        aw, lsb = hmtx.get(name, (0, 0))
        ah, tsb = vmtx.get(name, (0, 0))
        xmin, ymin, xmax, ymax = box
        if nesting:
            upd_max(3, contours, gid)
            upd_max(2, points, gid)
            upd_max(11, components, gid)
            upd_max(12, nesting, gid)
        else:
            upd_max(1, contours, gid)
            upd_max(0, points, gid)
        upd_max(10, instructions, gid)
        upd_min(13, xmin, gid)
        upd_min(14, ymin, gid)
        upd_max(15, xmax, gid)
        upd_max(16, ymax, gid)
        upd_max(17, aw, gid)
        upd_min(18, lsb, gid)
        upd_min(19, aw + xmin - xmax - lsb, gid)
        upd_max(20, lsb + xmax - xmin, gid)
        upd_max(21, ah, gid)
        upd_min(22, tsb, gid)
        upd_min(23, ah + ymin - ymax - tsb, gid)
        upd_max(24, tsb + ymax - ymin, gid)
    glyph_instructions = stats[10]
    for tag, mark in (('fpgm', -2), ('prep', -3)):
        if tag in font:
            n = len(font.reader[tag]) if font.reader and tag in font.reader else 0
            if n > stats[10]:
                stats[10] = n
                gids[10] = mark
    for i in range(25):
        print('rule', i, stats[i], gids[i])

    # fontTools' own recalculation.
    ft = {}
    if inked:
        ft['xMin'] = min(b[0] for b in inked.values())
        ft['yMin'] = min(b[1] for b in inked.values())
        ft['xMax'] = max(b[2] for b in inked.values())
        ft['yMax'] = max(b[3] for b in inked.values())
    if glyf is not None:
        maxp = font['maxp']
        maxp.recalc(font)
        for k in ('maxPoints', 'maxContours', 'maxCompositePoints', 'maxCompositeContours', 'maxComponentElements',
                  'maxComponentDepth'):
            ft[k] = getattr(maxp, k)
        ft['maxSizeOfInstructions'] = glyph_instructions
    for tag, keys in (('hhea', ('advanceWidthMax', 'minLeftSideBearing', 'minRightSideBearing', 'xMaxExtent')),
                      ('vhea', ('advanceHeightMax', 'minTopSideBearing', 'minBottomSideBearing', 'yMaxExtent'))):
        if tag in font:
            t = font[tag]
            t.recalc(font)
            for k in keys:
                ft[k] = getattr(t, k)
    for k, v in ft.items():
        print('ft', k, v)

    font2 = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1, lazy=True)
    cff2 = font2['CFF '].cff.topDictIndex[0] if 'CFF ' in font2 else None

    def stored(path):
        tag, _, field = path.split('/')
        if tag == 'CFF ':
            if cff2 is None:
                return None
            edge = ('left', 'bottom', 'right', 'top').index(field.split('.')[1])
            return cff2.FontBBox[edge]
        tag = {'OS2': 'OS/2'}.get(tag, tag)
        if tag not in font2:
            return None
        return getattr(font2[tag], {'ascent': 'ascent'}.get(field, field), None)

    paths = ['head/Struct/' + k for k in ('xMin', 'yMin', 'xMax', 'yMax')]
    paths += ['CFF /FontInfo/FontBBox.' + k for k in ('left', 'bottom', 'right', 'top')]
    paths += ['hhea/Struct/' + k for k in ('advanceWidthMax', 'minLeftSideBearing', 'minRightSideBearing',
                                           'xMaxExtent')]
    paths += ['vhea/Struct/' + k for k in ('advanceHeightMax', 'minTopSideBearing', 'minBottomSideBearing',
                                           'yMaxExtent')]
    paths += ['maxp/Struct/' + k for k in ('maxPoints', 'maxContours', 'maxCompositePoints', 'maxCompositeContours',
                                           'maxZones', 'maxTwilightPoints', 'maxStorage', 'maxFunctionDefs',
                                           'maxInstructionDefs', 'maxStackElements', 'maxSizeOfInstructions',
                                           'maxComponentElements', 'maxComponentDepth')]
    paths += ['OS2/Struct/usWinAscent', 'OS2/Struct/usWinDescent']
    for p in paths:
        v = stored(p)
        print('stored', p.replace(' ', '_'), 'none' if v is None else v)


if __name__ == '__main__':
    main()
