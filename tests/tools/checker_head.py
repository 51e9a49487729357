#!/usr/bin/env python3
"""The header values of one font as fontTools reads them, and the values the
consistency checker's Header page expects from them for every choice of
reference, computed here from the rules of that page.

Usage: checker_head.py FONT [FONTNUMBER]
Prints lines "stored NAME VALUE" (VALUE "none" for a missing field) and
"wsK NAME VALUE", "fmK NAME VALUE", "itK NAME VALUE" for the expected values
of each choice K (NAME is the page's edit name without the m_ prefix)."""
import math
import sys

from fontTools.ttLib import TTFont


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1, lazy=True)

    def field(tag, name):
        if tag not in font:
            return None
        return getattr(font[tag], name, None)

    os2 = 'OS/2' in font
    head = font['head']
    hhea = font['hhea']
    cff = font['CFF '].cff.topDictIndex[0] if 'CFF ' in font else None
    post_fixed = int(round(font['post'].italicAngle * 65536)) if 'post' in font else None
    cff_angle = cff.ItalicAngle if cff is not None else None
    stored = {
        'fsSelectionEdit': field('OS/2', 'fsSelection'),
        'usWeightClassEdit': field('OS/2', 'usWeightClass'),
        'macStyleEdit': head.macStyle,
        'ascenderEdit': hhea.ascent,
        'descenderEdit': hhea.descent,
        'sTypoAscenderEdit': field('OS/2', 'sTypoAscender'),
        'sTypoDescenderEdit': field('OS/2', 'sTypoDescender'),
        'usWinAscentEdit': field('OS/2', 'usWinAscent'),
        'usWinDescentEdit': field('OS/2', 'usWinDescent'),
        'lineGapEdit': hhea.lineGap,
        'sTypoLineGapEdit': field('OS/2', 'sTypoLineGap'),
        'post_italicAngleEdit': post_fixed,
        'cff_ItalicAngleEdit': cff_angle,
        'hhea_caretSlopeRiseEdit': hhea.caretSlopeRise,
        'hhea_caretSlopeRunEdit': hhea.caretSlopeRun,
        'vhea_caretSlopeRiseEdit': field('vhea', 'caretSlopeRise'),
        'vhea_caretSlopeRunEdit': field('vhea', 'caretSlopeRun'),
        'macStyleItalicEdit': head.macStyle,
        'fsSelectionItalicEdit': field('OS/2', 'fsSelection'),
    }
    for k, v in stored.items():
        print('stored', k, 'none' if v is None else v)

    def z(v):
        return 0 if v is None else v

    def bit(w, b):
        return (w >> b) & 1

    def put(w, b, on):
        return w | (1 << b) if on else w & ~(1 << b)

    # Weight and Style.
    for use in range(3):
        V, S, N, M = z(field('OS/2', 'version')), z(stored['fsSelectionEdit']), z(stored['usWeightClassEdit']), head.macStyle
        W = int((N + 50) / 100) * 100 if N + 50 >= 0 else -(-(N + 50) // 100) * 100
        W = 100 if W <= 0 else min(W, 900)
        if use == 0:
            S = put(S, 5, bit(M, 0))
            if bit(M, 0) and W <= 400:
                W = 700
            elif not bit(M, 0) and W >= 700:
                W = 400
            S = put(put(put(S, 0, bit(M, 1)), 1, bit(M, 2)), 3, bit(M, 3))
        elif use == 1:
            M = put(M, 0, bit(S, 5))
            if bit(S, 5) and W <= 400:
                W = 700
            elif not bit(S, 5) and W >= 700:
                W = 400
            M = put(put(put(M, 1, bit(S, 0)), 2, bit(S, 1)), 3, bit(S, 3))
        else:
            if W >= 700:
                M, S = put(M, 0, 1), put(S, 5, 1)
            elif W <= 400:
                M, S = put(M, 0, 0), put(S, 5, 0)
        if bit(S, 0) or bit(S, 5):
            S = put(S, 6, 0)
        if V <= 3:
            S &= ~0x380
        print('ws%d fsSelectionEdit %d' % (use, S & 0x3FF))
        print('ws%d usWeightClassEdit %d' % (use, W))
        print('ws%d macStyleEdit %d' % (use, M & 0x7F))

    # Font Metrics.
    yMin, yMax = head.yMin, head.yMax
    for use in range(6):
        hA, hD, hG = hhea.ascent, hhea.descent, hhea.lineGap
        tA, tD, tG = (z(stored[k]) for k in ('sTypoAscenderEdit', 'sTypoDescenderEdit', 'sTypoLineGapEdit'))
        wA, wD = z(stored['usWinAscentEdit']), z(stored['usWinDescentEdit'])
        ref, box = use % 3, use >= 3
        if ref == 0:
            tA, tD, tG = hA, hD, hG
        elif ref == 1:
            hA, hD, hG = tA, tD, tG
        if box:
            wA, wD = abs(yMax), abs(yMin)
        elif ref == 0:
            wA, wD = abs(hA), abs(hD)
        elif ref == 1:
            wA, wD = abs(tA), abs(tD)
        if ref == 2:
            a = abs(yMax) if box else abs(wA)
            d = yMin if box else (-abs(wD) if yMin < 0 else abs(wD))
            hA = tA = a
            hD = tD = d
        for name, v in (('ascenderEdit', hA), ('descenderEdit', hD), ('sTypoAscenderEdit', tA),
                        ('sTypoDescenderEdit', tD), ('usWinAscentEdit', wA), ('usWinDescentEdit', wD),
                        ('lineGapEdit', hG), ('sTypoLineGapEdit', tG)):
            print('fm%d %s %d' % (use, name, v))

    # Italic Angle.
    for use in ((0, 1) if cff is not None else (0,)):
        if use == 0:
            f = z(post_fixed)
            a = f / 65536.0
        else:
            a = float(cff_angle)
            f = int(a * 65536)  # truncated, as the library converts
        M = put(head.macStyle, 1, f != 0)
        S = put(z(stored['fsSelectionEdit']), 0, f != 0)
        x = a * (-math.pi) / 180
        s, c = math.sin(x), math.cos(x)
        if abs(c) > abs(s):
            rise = hhea.ascent or 2048
            if c < 0:
                rise = -rise
            run = math.floor(rise * (s / c) + 0.5)
            if run == 0:
                rise = 1 if rise > 0 else -1
        else:
            run = head.unitsPerEm or 2048
            if s < 0:
                run = -run
            rise = math.floor(run * (c / s) + 0.5)
            if rise == 0:
                run = 1 if run > 0 else -1
        for name, v in (('post_italicAngleEdit', f), ('cff_ItalicAngleEdit', a), ('hhea_caretSlopeRiseEdit', rise),
                        ('hhea_caretSlopeRunEdit', run), ('vhea_caretSlopeRiseEdit', run),
                        ('vhea_caretSlopeRunEdit', rise), ('macStyleItalicEdit', M), ('fsSelectionItalicEdit', S)):
            print('it%d %s %r' % (use, name, v))


main()
