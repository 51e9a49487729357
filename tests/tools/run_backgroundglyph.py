#!/usr/bin/env python3
"""Starts velmo with copies of FreeSerif and DejaVuSans on a virtual X
display and shows FreeSerif's 'A' behind DejaVuSans' 'A' in the glyph
editor as a user does: Tools, Glyph Editor (keys through xdotool), Next
(Ctrl+Right) up to glyph 36 'A' (the window title tells), B for the
background glyph's page, then clicks on its "Match with Foreground" and
"Show Background Glyph" check boxes with the real pointer (found in a screen
dump as the first two unchecked check boxes of the page). Checks in screen
dumps that the view changed where the background glyph appeared, saves a
screenshot of it, unchecks "Show Background Glyph" and checks that the view
is as before; quits with Ctrl+Q.

    run_backgroundglyph.py VELMO DEJAVUSANS FREESERIF OUTDIR
                                             (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (ScreenDump, Velmo, font_title, geometry, picture, popup_after, settled,  # noqa: E402
                        shown_windows, wait_for, window_name, xvfb_main, xwd_to_png)

WHITE = (255, 255, 255)
BORDER = (188, 188, 188)  # the frame of an unchecked check box (Fusion)


def screen(home, name):
    """A screen dump: (path, width, height, pixel(x, y) -> (r, g, b))."""
    xwd = os.path.join(home, name + ".xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    dump = ScreenDump(xwd)
    width, height, bpl, masks, pixels, step, order = (dump.width, dump.height, dump.bpl, dump.masks, dump.pixels,
                                                      dump.step, dump.order)

    # Each channel's mask, shift and largest value, worked out once (the
    # checks below look at some hundred thousand pixels).
    channels = [(m, (m & -m).bit_length() - 1) for m in masks]
    channels = [(m, shift, m >> shift) for m, shift in channels]
    r, g, b = channels

    def pixel(x, y):
        o = y * bpl + x * step
        v = int.from_bytes(pixels[o:o + step], order)
        return (((v & r[0]) >> r[1]) * 255 // r[2], ((v & g[0]) >> g[1]) * 255 // g[2],
                ((v & b[0]) >> b[1]) * 255 // b[2])

    return xwd, width, height, pixel


def unchecked_boxes(pixel, x0, x1, y0, y1):
    """The centres of the unchecked check boxes in a screen area, top to
    bottom: a white square of 12 × 11 pixels between frame columns."""
    found = []
    for y in range(y0, y1 - 11):
        for x in range(x0, x1 - 13):
            if pixel(x, y + 5) != BORDER or pixel(x + 13, y + 5) != BORDER:
                continue
            if all(pixel(x + 1 + i, y + j) == WHITE for i in range(12) for j in range(11)) and \
               pixel(x + 6, y - 1) != WHITE and pixel(x + 6, y + 11) != WHITE:
                if not found or abs(found[-1][1] - (y + 5)) > 5:
                    found.append((x + 7, y + 5))
    return found


def changed(before, after, box):
    x0, y0, x1, y1 = box
    pts = [(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2) if before(x, y) != after(x, y)]
    if pts:
        print("changed:", len(pts), "in", min(p[0] for p in pts), min(p[1] for p in pts),
              max(p[0] for p in pts), max(p[1] for p in pts))
    return len(pts)


def click(x, y, win):
    """A click at a place of the screen, then the window's new picture
    painted."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.2)
    was = picture(win)
    subprocess.run(["xdotool", "click", "1"], check=True)
    settled(win, changed_from=was, seconds=5)


def inner(velmo, dejavu, serif, outdir):
    run = Velmo(velmo, [serif, dejavu], "bkg")
    home = run.home
    main = run.main_window(font_title(dejavu), "the main window with DejaVuSans")
    before = wait_for(run.windows, "velmo's windows")
    subprocess.run(["xdotool", "windowfocus", "--sync", main], check=False)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
    popup_after(shown)
    subprocess.run(["xdotool", "key", "Up"], check=False)
    time.sleep(0.2)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    editor = wait_for(lambda: [w for w in run.windows() if w not in before], "the glyph editor window")
    name = os.path.basename(dejavu)
    win = wait_for(lambda: [w for w in editor if window_name(w) == "Velmo Glyph Editor - %s - 0 - .notdef" % name],
                   "the glyph editor on glyph 0", 30)[0]
    settled(win)
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
    for _ in range(36):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Right"], check=False)
        time.sleep(0.05)
    want = "Velmo Glyph Editor - %s - 36 - A" % name
    wait_for(lambda: window_name(win) == want, repr(want), 30)
    print("glyph editor title:", want)
    settled(win)
    was = picture(win)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "b"], check=False)
    settled(win, changed_from=was)
    wx, wy, ww, wh = geometry(win)
    _, sw, sh, plain = screen(home, "page")
    boxes = unchecked_boxes(plain, wx + ww // 2, min(wx + ww, sw), wy + 60, min(wy + wh, sh))
    if len(boxes) < 2:
        raise SystemExit("no background glyph page after B (unchecked boxes %r)" % (boxes,))
    show, match = boxes[0], boxes[1]
    print("editor window at", (wx, wy, ww, wh), "Show Background Glyph at", show, "Match with Foreground at", match)
    # The view's left part, without its scroll bar (the scene grows with the
    # background glyph's frame).
    # The window fits the screen: its status bar (a tip, a note) and the
    # view's scroll bar below the part compared.
    view = (wx + 4, wy + 80, wx + ww // 2 - 20, min(wy + wh - 60, sh) - 4)
    click(*match, win)
    click(*show, win)
    xwd, _, _, shown = screen(home, "shown")
    n = changed(plain, shown, view)
    if n < 2000:
        raise SystemExit("the view hardly changed with the background glyph shown (%d pixels)" % n)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, "velmo_background_glyph.png")
    xwd_to_png(xwd, png)
    print("background shown: %d of every fourth pixel of the view changed; screenshot: %s" % (n, png))
    click(*show, win)
    _, _, _, hidden = screen(home, "hidden")
    n = changed(plain, hidden, view)
    if n > 50:
        raise SystemExit("the view is not as before with the background glyph hidden (%d pixels)" % n)
    print("background hidden: the view as before")
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 4, fonts=slice(1, 3), work_name="bkg")
