#!/usr/bin/env python3
"""Draws the application's simple icons as 32x32 PNG files beside this script.

Run: python3 resources/make_icons.py [OUTPUT-FOLDER]
Each icon is described by a small drawing function over an RGBA canvas.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZE = 32


def png_bytes(pixels):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c, w=2):
        self.rect(x0, y0, x1, y0 + w - 1, c)
        self.rect(x0, y1 - w + 1, x1, y1, c)
        self.rect(x0, y0, x0 + w - 1, y1, c)
        self.rect(x1 - w + 1, y0, x1, y1, c)

    def disc(self, cx, cy, r, c, inner=-1.0):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner < d <= r:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c, w=2):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for dy in range(w):
                for dx in range(w):
                    self.set(int(x) + dx - w // 2, int(y) + dy - w // 2, c)


BLUE = (40, 90, 170, 255)
DARK = (40, 40, 40, 255)
RED = (200, 40, 40, 255)
GREEN = (40, 150, 60, 255)
WHITE = (255, 255, 255, 255)
GOLD = (220, 170, 30, 255)


def icon_velmo(c):
    # A blue tile with a white V.
    c.rect(2, 2, 29, 29, BLUE)
    c.line(8, 8, 16, 25, WHITE, 3)
    c.line(16, 25, 24, 8, WHITE, 3)


def icon_messenger(c):
    # A speech balloon with lines of text.
    c.rect(3, 5, 28, 21, WHITE)
    c.frame(3, 5, 28, 21, DARK)
    c.line(9, 21, 7, 27, DARK, 2)
    for y in (10, 14, 18):
        c.rect(7, y, 24, y, DARK)


def icon_clear(c):
    # A red cross.
    c.line(7, 7, 24, 24, RED, 3)
    c.line(24, 7, 7, 24, RED, 3)


def icon_save(c):
    # A floppy disk.
    c.rect(4, 4, 27, 27, BLUE)
    c.rect(9, 4, 22, 12, WHITE)
    c.rect(8, 17, 23, 27, WHITE)
    c.rect(18, 6, 20, 10, DARK)


def icon_find(c):
    # A magnifying glass.
    c.disc(13, 13, 9, DARK, 6.5)
    c.line(19, 19, 27, 27, DARK, 4)


def icon_clipboard(c):
    c.rect(6, 5, 25, 28, GOLD)
    c.rect(9, 8, 22, 26, WHITE)
    c.rect(12, 3, 19, 7, DARK)


def icon_lock(c):
    # An open lock; lock_on is the closed one.
    c.rect(8, 15, 23, 27, DARK)
    c.disc(22, 11, 6, DARK, 3.5)
    c.rect(17, 11, 27, 14, (0, 0, 0, 0))


def icon_lock_on(c):
    c.rect(8, 15, 23, 27, GREEN)
    c.disc(16, 12, 6, GREEN, 3.5)
    c.rect(8, 12, 23, 14, GREEN)


def icon_undo(c):
    c.disc(16, 17, 9, DARK, 6.5)
    c.rect(16, 8, 26, 26, (0, 0, 0, 0))
    c.line(16, 9, 25, 9, DARK, 3)
    c.line(5, 17, 9, 13, DARK, 2)
    c.line(9, 13, 13, 17, DARK, 2)


def icon_redo(c):
    icon_undo(c)
    c.px = [list(reversed(row)) for row in c.px]


def magnifier(c):
    # A lens with its handle, the lens left open for a sign.
    c.disc(13, 13, 10, DARK, 7.5)
    c.disc(13, 13, 7.5, WHITE)
    c.line(20, 20, 28, 28, DARK, 4)


def icon_zoom(c):
    magnifier(c)
    c.frame(9, 10, 17, 16, BLUE, 1)


def icon_zoomin(c):
    magnifier(c)
    c.rect(9, 12, 17, 14, BLUE)
    c.rect(12, 9, 14, 17, BLUE)


def icon_zoomout(c):
    magnifier(c)
    c.rect(9, 12, 17, 14, BLUE)


def icon_scroll(c):
    # Four arrows from the middle: the canvas dragged by hand.
    c.rect(15, 5, 16, 26, DARK)
    c.rect(5, 15, 26, 16, DARK)
    for i in range(5):
        c.rect(15 - i, 4 + i, 16 + i, 4 + i, DARK)
        c.rect(15 - i, 27 - i, 16 + i, 27 - i, DARK)
        c.rect(4 + i, 15 - i, 4 + i, 16 + i, DARK)
        c.rect(27 - i, 15 - i, 27 - i, 16 + i, DARK)


def page(c, x0, y0, x1, y1):
    # A sheet of paper with a dark edge.
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, DARK, 1)


def icon_reverttosaved(c):
    # The saved disk with the undo arrow over it.
    icon_save(c)
    c.disc(16, 10, 7, RED, 5)
    c.rect(16, 3, 24, 17, (0, 0, 0, 0))
    c.line(6, 10, 9, 7, RED, 2)


def icon_delete(c):
    c.line(7, 7, 25, 25, RED, 4)
    c.line(25, 7, 7, 25, RED, 4)


def icon_cut(c):
    c.line(10, 4, 20, 20, DARK, 2)
    c.line(22, 4, 12, 20, DARK, 2)
    c.disc(10, 24, 4.5, DARK, 2.5)
    c.disc(22, 24, 4.5, DARK, 2.5)


def icon_copy(c):
    page(c, 4, 3, 19, 22)
    page(c, 12, 10, 27, 29)


def icon_paste(c):
    c.rect(6, 6, 25, 29, GOLD)
    c.rect(12, 3, 19, 8, DARK)
    page(c, 10, 11, 22, 27)


def icon_pasteshift(c):
    icon_paste(c)
    c.line(14, 19, 28, 19, BLUE, 3)
    for i in range(5):
        c.rect(27 - i, 15 + i // 1 - 0, 27 - i, 23 - i, BLUE)


def arrow_left(c, color):
    c.rect(9, 14, 26, 17, color)
    for i in range(8):
        c.rect(4 + i, 15 - i, 4 + i, 16 + i, color)


def icon_previous(c):
    arrow_left(c, BLUE)


def icon_next(c):
    arrow_left(c, BLUE)
    c.px = [list(reversed(row)) for row in c.px]


def icon_new(c):
    page(c, 7, 3, 24, 28)
    c.rect(18, 3, 24, 9, (0, 0, 0, 0))
    c.line(18, 3, 24, 9, DARK, 1)
    c.rect(14, 14, 16, 24, GREEN)
    c.rect(10, 18, 20, 20, GREEN)


def glyph_contours(c, color):
    # Two contours of a glyph: an outer box and an inner hole.
    c.frame(5, 5, 26, 26, color, 2)
    c.frame(11, 11, 20, 20, color, 2)


def icon_selpoint(c):
    glyph_contours(c, DARK)
    c.rect(3, 3, 8, 8, RED)


def icon_selcont(c):
    glyph_contours(c, DARK)
    c.frame(5, 5, 26, 26, RED, 2)


def icon_selgroup(c):
    glyph_contours(c, RED)


def icon_selchar(c):
    glyph_contours(c, RED)
    c.frame(1, 1, 30, 30, BLUE, 1)


def icon_selall(c):
    glyph_contours(c, DARK)
    for x, y in ((3, 3), (24, 3), (3, 24), (24, 24), (9, 9), (18, 9), (9, 18), (18, 18)):
        c.rect(x, y, x + 4, y + 4, RED)


def four_arrows(c, color):
    c.rect(15, 5, 16, 26, color)
    c.rect(5, 15, 26, 16, color)
    for i in range(5):
        c.rect(15 - i, 4 + i, 16 + i, 4 + i, color)
        c.rect(15 - i, 27 - i, 16 + i, 27 - i, color)
        c.rect(4 + i, 15 - i, 4 + i, 16 + i, color)
        c.rect(27 - i, 15 - i, 27 - i, 16 + i, color)


def icon_shift(c):
    four_arrows(c, BLUE)
    c.rect(13, 13, 18, 18, RED)


def icon_shiftsmooth(c):
    four_arrows(c, BLUE)
    c.disc(16, 16, 4, RED)

def icon_scale(c):
    # A small square growing into a large one along its diagonal.
    c.frame(4, 14, 17, 27, DARK, 1)
    c.frame(4, 4, 27, 27, BLUE)
    c.line(12, 19, 24, 7, RED)
    c.rect(20, 7, 24, 8, RED)
    c.rect(23, 7, 24, 11, RED)


def icon_rotate(c):
    # A three-quarter circle with an arrow head; also the cursor of the
    # rotating handles, whose hot spot is its centre.
    for a in range(0, 271, 3):
        t = math.radians(a)
        c.set(int(16 + 10 * math.cos(t)), int(16 - 10 * math.sin(t)), BLUE)
        c.set(int(16 + 11 * math.cos(t)), int(16 - 11 * math.sin(t)), BLUE)
    c.line(16, 27, 21, 23, RED)
    c.line(16, 27, 21, 31, RED)
    c.rect(15, 15, 16, 16, DARK)


def icon_affine(c):
    # A parallelogram over a dashed square.
    for x in range(4, 28, 4):
        c.rect(x, 4, x + 1, 4, DARK)
        c.rect(x, 27, x + 1, 27, DARK)
    c.line(4, 27, 12, 4, BLUE)
    c.line(12, 4, 28, 4, BLUE)
    c.line(28, 4, 20, 27, BLUE)
    c.line(20, 27, 4, 27, BLUE)
    c.disc(12, 4, 2.5, RED)


def icon_digitize(c):
    # A contour entered point by point: a polyline with square marks and
    # the pointer's cross.
    pts = ((5, 26), (9, 8), (22, 6), (26, 20))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, BLUE, 1)
    for x, y in pts:
        c.rect(x - 1, y - 1, x + 1, y + 1, DARK)
    c.rect(19, 27, 29, 27, RED)
    c.rect(24, 22, 24, 31, RED)


def icon_quickmode(c):
    # One point dragged along an arrow.
    c.line(6, 24, 24, 8, BLUE)
    c.line(24, 8, 17, 9, BLUE)
    c.line(24, 8, 23, 15, BLUE)
    c.rect(3, 23, 8, 28, RED)


def icon_diskette(c):
    # A diskette with its shutter and label.
    c.rect(4, 4, 27, 27, DARK)
    c.rect(10, 4, 21, 11, (170, 170, 170, 255))
    c.rect(17, 5, 19, 10, DARK)
    c.rect(8, 16, 23, 27, WHITE)
    for y in (19, 22, 25):
        c.rect(10, y, 21, y, BLUE)


def icon_preferences(c):
    # Three sliders with their knobs.
    for y, x in ((8, 20), (16, 10), (24, 16)):
        c.rect(4, y, 27, y + 1, DARK)
        c.rect(x - 2, y - 3, x + 2, y + 4, BLUE)


def icon_messages(c):
    # A log page: lines of text, the last one red.
    c.rect(5, 3, 26, 28, WHITE)
    c.frame(5, 3, 26, 28, DARK, 1)
    for y in (8, 12, 16, 20):
        c.rect(9, y, 22, y + 1, DARK)
    c.rect(9, 24, 18, 25, RED)


def icon_printer(c):
    # A printer with a sheet coming out.
    c.rect(9, 3, 22, 12, WHITE)
    c.frame(9, 3, 22, 12, DARK, 1)
    c.rect(3, 12, 28, 23, DARK)
    c.rect(24, 15, 26, 16, GREEN)
    c.rect(9, 20, 22, 29, WHITE)
    c.frame(9, 20, 22, 29, DARK, 1)
    for y in (23, 26):
        c.rect(11, y, 20, y, DARK)


def icon_gridlines(c):
    # A glyph box under a grid of thin lines.
    for v in (4, 11, 18, 25):
        c.rect(v, 3, v, 28, BLUE)
        c.rect(3, v, 28, v, BLUE)
    c.frame(8, 8, 21, 21, DARK, 2)


def icon_horlines(c):
    # Horizontal guidelines (ascender, baseline, descender) across a stem.
    c.rect(13, 4, 18, 27, DARK)
    for y, col in ((6, GREEN), (22, RED), (27, GREEN)):
        c.rect(2, y, 29, y, col)


def icon_ruler(c):
    # A slanted ruler with its ticks and two end points.
    c.line(5, 26, 26, 5, (255, 128, 0, 255), 3)
    for i in range(1, 6):
        x, y = 5 + i * 3.5, 26 - i * 3.5
        c.line(x, y, x + 2, y + 2, DARK, 1)
    c.disc(5, 26, 3, RED)
    c.disc(26, 5, 3, RED)


def icon_background(c):
    # A grey glyph behind a dark one, slightly apart.
    c.frame(4, 4, 20, 24, (170, 170, 170, 255), 3)
    c.frame(11, 8, 27, 28, DARK, 3)


def icon_import(c):
    # A page with an arrow pointing into it from the left.
    page(c, 12, 3, 28, 28)
    c.line(2, 16, 17, 16, GREEN, 3)
    c.line(12, 11, 17, 16, GREEN, 3)
    c.line(12, 21, 17, 16, GREEN, 3)


def icon_export(c):
    # A page with an arrow leaving it to the right.
    page(c, 3, 3, 19, 28)
    c.line(12, 16, 28, 16, BLUE, 3)
    c.line(23, 11, 28, 16, BLUE, 3)
    c.line(23, 21, 28, 16, BLUE, 3)


def icon_hinting(c):
    # A glyph stem snapped to pixel rows: grid lines and a filled stem.
    for v in range(4, 30, 6):
        c.rect(3, v, 28, v, (170, 170, 170, 255))
        c.rect(v, 3, v, 28, (170, 170, 170, 255))
    c.rect(10, 4, 15, 28, DARK)
    c.rect(10, 23, 26, 28, DARK)


def icon_review(c):
    # A list of changed glyphs with a check mark on the current one.
    for i, y in enumerate((5, 13, 21)):
        c.rect(4, y, 9, y + 5, GOLD if i == 1 else DARK)
        c.rect(13, y + 2, 27, y + 3, DARK)
    c.line(3, 27, 7, 30, GREEN, 2)
    c.line(7, 30, 14, 24, GREEN, 2)


def icon_cn(c):
    # A dark contour with a blue offset contour around it.
    c.frame(5, 5, 26, 26, BLUE, 2)
    c.frame(11, 11, 20, 20, DARK, 3)


def icon_improve(c):
    # A contour with red marks on two of its points and a green tick.
    c.frame(4, 6, 22, 26, DARK, 2)
    c.disc(5, 7, 3, RED)
    c.disc(21, 25, 3, RED)
    c.line(17, 14, 21, 19, GREEN, 3)
    c.line(21, 19, 29, 6, GREEN, 3)


def icon_resequence(c):
    # Two contours with the numbers' order turned round by an arrow.
    c.frame(3, 3, 13, 13, DARK, 2)
    c.frame(18, 18, 28, 28, BLUE, 2)
    c.line(16, 8, 24, 8, RED, 2)
    c.line(24, 8, 24, 14, RED, 2)
    c.line(21, 12, 24, 15, RED, 2)
    c.line(27, 12, 24, 15, RED, 2)
    c.line(15, 24, 8, 24, RED, 2)
    c.line(8, 24, 8, 17, RED, 2)


def icon_senserotation(c):
    # A circular arrow.
    c.disc(16, 16, 12, BLUE, 9)
    c.rect(16, 2, 29, 15, (0, 0, 0, 0))
    c.line(16, 5, 22, 2, DARK, 2)
    c.line(16, 5, 22, 9, DARK, 2)


def icon_italic(c):
    # An upright stem and its slanted copy.
    c.rect(7, 5, 10, 27, (170, 170, 170, 255))
    c.line(14, 27, 23, 5, BLUE, 4)


def icon_mirror(c):
    # A triangle and its mirror image across a dashed axis.
    for y in range(3, 30, 4):
        c.rect(15, y, 16, y + 1, DARK)
    for i in range(12):
        c.rect(12 - i, 9 + i, 12, 9 + i, BLUE)
        c.rect(19, 9 + i, 19 + i, 9 + i, (170, 170, 170, 255))


def icon_hl(c):
    # Two overlapping squares united: the lines inside them gone.
    c.frame(4, 4, 19, 19, DARK, 2)
    c.frame(12, 12, 27, 27, DARK, 2)
    c.rect(12, 12, 19, 19, (0, 0, 0, 0))
    c.rect(6, 6, 17, 17, GREEN)
    c.rect(14, 14, 25, 25, GREEN)
def icon_rounding(c):
    # A square corner and its rounded arc.
    c.line(6, 26, 6, 6, DARK, 2)
    c.line(6, 6, 26, 6, DARK, 2)
    c.disc(26, 26, 17, BLUE, 15)
    c.rect(0, 27, 31, 31, (0, 0, 0, 0))
    c.rect(27, 0, 31, 31, (0, 0, 0, 0))


def icon_modify_stems(c):
    # A stem with arrows pushing its edges apart.
    c.rect(12, 4, 19, 27, DARK)
    c.line(3, 16, 9, 16, RED, 2)
    c.line(3, 16, 6, 13, RED, 2)
    c.line(3, 16, 6, 19, RED, 2)
    c.line(22, 16, 28, 16, RED, 2)
    c.line(28, 16, 25, 13, RED, 2)
    c.line(28, 16, 25, 19, RED, 2)


def icon_crop(c):
    # Two crossing crop marks around a frame.
    c.line(8, 2, 8, 23, DARK, 2)
    c.line(8, 23, 29, 23, DARK, 2)
    c.line(2, 8, 23, 8, DARK, 2)
    c.line(23, 8, 23, 29, DARK, 2)
    c.rect(10, 10, 21, 21, BLUE)


def icon_construction(c):
    # A triangle and a circle, drawn.
    c.line(4, 27, 15, 6, DARK, 2)
    c.line(15, 6, 26, 27, DARK, 2)
    c.line(4, 27, 26, 27, DARK, 2)
    c.disc(22, 11, 6, BLUE, 4.5)


def icon_kanal(c):
    # Scattered points drawn onto two channel lines.
    c.rect(9, 3, 10, 28, BLUE)
    c.rect(21, 3, 22, 28, BLUE)
    for x, y in ((7, 7), (11, 14), (8, 22), (23, 9), (19, 18), (24, 25)):
        c.rect(x - 1, y - 1, x + 1, y + 1, DARK)


def icon_adjusttoguideline(c):
    # A point pulled onto a dashed guideline.
    for x in range(2, 30, 4):
        c.rect(x, 20, x + 2, 21, GREEN)
    c.disc(16, 9, 3, DARK)
    c.line(16, 12, 16, 18, RED, 2)
    c.line(16, 18, 13, 15, RED, 2)
    c.line(16, 18, 19, 15, RED, 2)


def icon_tdiscon(c):
    # A stem cut across between two points, the parts overlapping.
    c.rect(6, 4, 25, 13, DARK)
    c.rect(6, 18, 25, 27, DARK)
    c.rect(11, 12, 20, 19, BLUE)
    c.line(3, 16, 28, 16, RED, 2)


def icon_xdiscon(c):
    # Two crossing strokes parted at their crossing.
    c.line(4, 4, 13, 13, DARK, 4)
    c.line(18, 18, 27, 27, DARK, 4)
    c.line(27, 4, 18, 13, BLUE, 4)
    c.line(13, 18, 4, 27, BLUE, 4)
    c.disc(16, 16, 3, RED)


def icon_idiscon(c):
    # A shape cut along a straight line.
    c.rect(5, 5, 26, 26, DARK)
    c.line(3, 28, 28, 3, (0, 0, 0, 0), 3)
    c.line(2, 29, 29, 2, RED, 1)
def icon_switch(c):
    # A toggle switch: a rounded track with its knob on the right.
    c.rect(6, 11, 25, 20, BLUE)
    c.disc(6, 16, 5, BLUE)
    c.disc(26, 16, 5, BLUE)
    c.disc(24, 16, 4, (255, 255, 255, 255))


def icon_clone(c):
    # Two overlapping sheets, the front one with a plus.
    c.frame(4, 4, 19, 21, DARK)
    c.rect(11, 10, 27, 28, (255, 255, 255, 255))
    c.frame(11, 10, 27, 28, BLUE)
    c.line(19, 14, 19, 24, RED, 2)
    c.line(14, 19, 24, 19, RED, 2)


def icon_merge(c):
    # A base glyph with an accent placed over it.
    c.rect(7, 14, 24, 28, DARK)
    c.rect(12, 19, 19, 28, (0, 0, 0, 0))
    c.line(13, 10, 19, 4, BLUE, 3)
    c.line(16, 22, 16, 12, GREEN, 1)


def icon_interpolation(c):
    # Two masters, a thin and a bold bar, and the instance between them.
    c.rect(4, 6, 6, 26, DARK)
    c.rect(23, 6, 29, 26, DARK)
    c.rect(13, 6, 17, 26, BLUE)
    c.line(8, 16, 11, 16, RED, 1)
    c.line(19, 16, 21, 16, RED, 1)


ICONS = {name[5:]: fn for name, fn in globals().items() if name.startswith("icon_")}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    out.mkdir(parents=True, exist_ok=True)
    for name, fn in sorted(ICONS.items()):
        c = Canvas()
        fn(c)
        (out / f"{name}.png").write_bytes(png_bytes(c.px))
        print(f"{name}.png")


if __name__ == "__main__":
    main()
