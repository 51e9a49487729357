#!/usr/bin/env python3
"""Starts velmo with a copy of DejaVuSans on a virtual X display and opens
the font and glyph viewers as a user does: Tools, Font Viewer and Tools,
Glyph Viewer (keys through xdotool); checks their windows and titles
(xwininfo), double-clicks a glyph cell of the font viewer and checks that
a glyph viewer of that glyph appears, saves a screenshot of the display as
a PNG, closes the font with File, Close and checks that the viewers went
with it; quits with Ctrl+Q.

    run_viewers.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (Velmo, focus, font_title, key, new_window, screenshot, wait_for,  # noqa: E402
                        window_name, xvfb_main)


def inner(velmo, font, outdir):
    run = Velmo(velmo, [font], "viewers")
    main = run.main_window(font_title(font))
    base = os.path.basename(font)
    # Tools, Font Viewer: the menu's first entry.
    before = wait_for(run.windows, "velmo's windows")
    focus(main)
    key("alt+t", "Return")
    fv = new_window(run.proc, before, "Velmo Font Viewer - " + base, "the font viewer")
    print("font viewer:", fv, window_name(fv))
    # Tools, Glyph Viewer: the second entry, on glyph 0.
    before = run.windows()
    focus(main)
    key("alt+t", "Down", "Return")
    gv = new_window(run.proc, before, "Velmo Glyph Viewer - %s - 0 - .notdef" % base, "the glyph viewer")
    print("glyph viewer:", gv, window_name(gv))
    # A double click on a cell of the grid's second row opens a glyph viewer of it.
    # (no window manager: the windows open at the display's corner, the
    # glyph viewer over the font viewer; it moves aside)
    before = run.windows()
    subprocess.run(["xdotool", "windowmove", "--sync", gv, "700", "300"], check=False, capture_output=True)
    subprocess.run(["xdotool", "windowraise", fv], check=False)
    focus(fv)
    time.sleep(1.0)
    subprocess.run(["xdotool", "mousemove", "--window", fv, "110", "210"], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=False)
    taken = new_window(run.proc, before, "Velmo Glyph Viewer - " + base + " - ", "the glyph viewer of the cell")
    name = window_name(taken)
    print("glyph viewer of the cell:", taken, name)
    if name.endswith(" - 0 - .notdef"):
        raise SystemExit("the double click opened glyph 0, not the cell's glyph")
    time.sleep(1.5)  # let them paint
    screenshot(run.home, outdir, "velmo_viewers")
    # File, Close in the main window closes the font and its viewers.
    viewers = [fv, gv, taken]
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: all(w not in run.windows() for w in viewers), "the viewers to close", 30)
    print("the viewers closed with the font")
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
