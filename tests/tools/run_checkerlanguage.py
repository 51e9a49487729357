#!/usr/bin/env python3
"""Starts velmo with a copy of a font on a virtual X display and uses the
consistency checker's Language page as a user does: Tools, Consistency
Checker (keys through xdotool) opens the checker on its Language tab (a
fresh settings folder), the Check button is pressed, a screenshot is saved,
and a double click on a glyph cell of the page's grid opens a glyph viewer
(xwininfo); File, Close closes both with the font; Ctrl+Q quits.

    run_checkerlanguage.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (focus, geometry, key, new_window, picture, screenshot, settled, start_with_tool,  # noqa: E402
                        wait_for, window_name, xvfb_main)


def inner(velmo, font, outdir):
    base = os.path.basename(font)
    run, main, lv = start_with_tool(velmo, font, "checkerlanguage", range(6, 12), "Velmo Consistency Checker - " + base,
                                    "checker", close_others=True)
    subprocess.run(["xdotool", "windowraise", lv], check=False)
    focus(lv)
    settled(lv)
    width, height = geometry(lv)[2:]
    print("checker size:", width, height)
    # Check: the button left of Uncheck at the page's bottom right; then the
    # page with the check's results painted.
    before = picture(lv)
    subprocess.run(["xdotool", "mousemove", "--window", lv, str(width - CHECK_FROM_RIGHT), str(height - BUTTONS_FROM_BOTTOM),
                    "click", "1"], check=False)
    settled(lv, changed_from=before)
    screenshot(run.home, outdir, "velmo_checker_language")
    # A double click on the grid's first cell opens a glyph viewer of it.
    before = run.windows()
    gx, gy = int(width * GRID_X), GRID_Y
    subprocess.run(["xdotool", "mousemove", "--window", lv, str(gx), str(gy)], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=False)
    taken = new_window(run.proc, before, "Velmo Glyph Viewer - " + base + " - ", "the glyph viewer of the cell")
    print("glyph viewer of the cell:", taken, window_name(taken))
    subprocess.run(["xdotool", "windowmove", "--sync", taken, "700", "420"], check=False, capture_output=True)
    settled(taken)
    settled()
    screenshot(run.home, outdir, "velmo_checker_language_glyph")
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: lv not in run.windows() and taken not in run.windows(),
             "the checker and the glyph viewer to close", 30)
    print("the checker and the glyph viewer closed with the font")
    run.quit(main)


# Places on the checker window (no window manager: no frame), measured on
# the page's layout: the Check button's centre from the right and bottom
# edges, the first grid cell as a share of the width and from the top.
CHECK_FROM_RIGHT = 146
BUTTONS_FROM_BOTTOM = 36
GRID_X = 0.545
GRID_Y = 150


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
