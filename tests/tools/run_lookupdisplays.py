#!/usr/bin/env python3
"""Starts velmo with a copy of DejaVuSans on a virtual X display, opens the
'GPOS'/'GSUB' table viewer as a user does (Tools, 'GPOS'/'GSUB' Table
Viewer, keys through xdotool), chooses the "<any>" feature and lookup 0 (a
mark-to-mark lookup) with the keyboard, so the Image tab shows the mark
attachment display, drags with the real pointer from the middle of its
glyph view, saves screenshots before and after the drag, closes the font
with File, Close, saving the change, which fontTools reads back from the
saved copy, and quits with Ctrl+Q.

    run_lookupdisplays.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (focus, key, popup_after, screenshot, settled, shown_windows, start_with_tool,  # noqa: E402
                        wait_for, xvfb_main)


def inner(velmo, font, outdir):
    # The entry follows the three first ones and the viewers before it that
    # the program has: each entry from the fourth to the sixth is tried, the
    # sixth (its place in this build) first; a window of another entry stays
    # open until the font closes.
    run, main, lv = start_with_tool(velmo, font, "lookupdisplays", (6, 5, 4, 3),
                                    "Velmo GPOS/GSUB Viewer - " + os.path.basename(font), "layout viewer")
    # The layout combo follows the TTC combo (hidden) in the tab order; the
    # feature combo is three tabs on, the lookup combo four.
    focus(lv)
    settled(lv)
    # The click opens the layout combo's list, which Escape closes.
    shown = shown_windows()
    subprocess.run(["xdotool", "mousemove", "--window", lv, "60", "45", "click", "1"], check=False)
    popup_after(shown, 2)
    key("Escape", "Tab", "Tab", "Tab", "Home", "Tab", "Home")
    settled(lv)
    screenshot(run.home, outdir, "velmo_lookupdisplay_mark")
    geo = subprocess.run(["xdotool", "getwindowgeometry", lv], capture_output=True, text=True).stdout
    size = [l for l in geo.splitlines() if "Geometry:" in l][0].split()[-1].split("x")
    w, h = int(size[0]), int(size[1])
    # The glyph view fills the Image tab below the combos, left of the
    # groups; the mark of the first pair lies near its lower middle.
    x, y = w * 35 // 100, h * 77 // 100
    subprocess.run(["xdotool", "mousemove", "--window", lv, str(x), str(y), "mousedown", "1"], check=False)
    for step in range(1, 6):
        subprocess.run(["xdotool", "mousemove", "--window", lv, str(x + 6 * step), str(y - 3 * step)], check=False)
        time.sleep(0.1)
    subprocess.run(["xdotool", "mouseup", "1"], check=False)
    settled(lv)
    screenshot(run.home, outdir, "velmo_lookupdisplay_dragged")
    if run.proc.poll() is not None:
        raise SystemExit("velmo ended during the drag")
    focus(main)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+f"], check=False)
    menu = popup_after(shown)
    key("c")
    # The drag changed the mark's anchor: File, Close asks to save; Yes.
    popup_after(shown + [menu], 30)
    key("alt+y")
    wait_for(lambda: lv not in run.windows(), "the layout viewer to close", 30)
    print("the layout viewer closed with the font")
    # fontTools reads the dragged anchor from the saved copy.
    expr = ("from fontTools.ttLib import TTFont; f = TTFont(%r); a = f['GPOS'].table.LookupList.Lookup[0]"
            ".SubTable[0].Mark1Array.MarkRecord[0].Class; r = f['GPOS'].table.LookupList.Lookup[0].SubTable[0]"
            ".Mark1Array.MarkRecord[0].MarkAnchor; print(r.XCoordinate, r.YCoordinate)" % font)
    anchor = subprocess.run(["/usr/bin/python3", "-c", expr], capture_output=True, text=True).stdout.split()
    print("saved mark anchor:", anchor)
    if anchor == ["512", "0"] or len(anchor) != 2:
        raise SystemExit("the drag did not reach the saved font")
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
