#!/usr/bin/env python3
"""The OS/2 range words and the Unicode mapping of one font as fontTools
reads them, for the consistency checker's Unicode and Code Page pages.

Usage: checker_ranges.py FONT [FONTNUMBER]
Prints one line per item:
  stored W0 W1 W2 W3 C0 C1    the stored ulUnicodeRange1-4, ulCodePageRange1-2
                              (C0 C1 "none" for a version 0 table)
  pruned W0 W1 W2 W3          the Unicode words recalcUnicodeRanges(pruneOnly=True)
                              leaves
  codepages C0 C1             recalcCodePageRanges' words (where fontTools has it)
  stats MAPPINGS GIDS GLYPHS  the Unicode subtable's mappings, distinct glyph
                              ids, maxp.numGlyphs
  codes C C C ...             the subtable's code points (hexadecimal)
The subtable is the one the checker takes: (3,10) format 12, else the
preferred two-byte Unicode subtable."""
import sys

from fontTools.ttLib import TTFont


def unicode_subtable(cmap):
    for t in cmap.tables:
        if t.platformID == 3 and t.platEncID == 10 and t.format == 12:
            return t
    for pid, eid in ((3, 1), (0, 3), (0, 4), (0, 2), (0, 1), (0, 0), (3, 10)):
        for t in cmap.tables:
            if t.platformID == pid and t.platEncID == eid and t.format != 14:
                return t
    return None


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1)
    os2 = font['OS/2']
    words = [os2.ulUnicodeRange1, os2.ulUnicodeRange2, os2.ulUnicodeRange3, os2.ulUnicodeRange4]
    cps = [getattr(os2, 'ulCodePageRange1', None), getattr(os2, 'ulCodePageRange2', None)]
    print('stored', *words, *['none' if c is None else c for c in cps])
    os2.recalcUnicodeRanges(font, pruneOnly=True)
    print('pruned', os2.ulUnicodeRange1, os2.ulUnicodeRange2, os2.ulUnicodeRange3, os2.ulUnicodeRange4)
    # recalcCodePageRanges came with later fontTools releases.
    if os2.version >= 1 and hasattr(os2, 'recalcCodePageRanges'):
        os2.recalcCodePageRanges(font)
        print('codepages', os2.ulCodePageRange1, os2.ulCodePageRange2)
    sub = unicode_subtable(font['cmap'])
    m = sub.cmap if sub else {}
    gids = {font.getGlyphID(g) for g in m.values()}
    print('stats', len(m), len(gids), font['maxp'].numGlyphs)
    print('codes', *('%x' % c for c in sorted(m)))


main()
