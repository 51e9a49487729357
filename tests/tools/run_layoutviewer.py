#!/usr/bin/env python3
"""Starts velmo with a copy of DejaVuSans on a virtual X display and opens
the 'GPOS'/'GSUB' table viewer as a user does: Tools, 'GPOS'/'GSUB' Table
Viewer (keys through xdotool); checks its window and
title (xwininfo), picks the layout table GSUB with the keyboard, saves a
screenshot of the display as a PNG, closes the font with File, Close and
checks that the viewer went with it; quits with Ctrl+Q.

    run_layoutviewer.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (focus, key, picture, popup_after, screenshot, settled, shown_windows,  # noqa: E402
                        start_with_tool, wait_for, xvfb_main)


def inner(velmo, font, outdir):
    # The entry follows the three first ones and the viewers before it that
    # the program has: each entry is tried from the fourth on; a window of
    # another entry stays open until the font closes.
    run, main, lv = start_with_tool(velmo, font, "layoutviewer", range(3, 8),
                                    "Velmo GPOS/GSUB Viewer - " + os.path.basename(font), "layout viewer")
    # The layout combo follows the TTC combo (hidden) in the tab order.
    focus(lv)
    settled(lv)
    shown = shown_windows()
    subprocess.run(["xdotool", "mousemove", "--window", lv, "60", "45", "click", "1"], check=False)
    popup_after(shown, 5)  # the combo's list
    before = picture(lv)
    key("Down", "Return")
    settled(lv, changed_from=before)  # the GSUB table painted
    screenshot(run.home, outdir, "velmo_layoutviewer")
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: lv not in run.windows(), "the layout viewer to close", 30)
    print("the layout viewer closed with the font")
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
