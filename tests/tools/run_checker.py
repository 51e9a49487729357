#!/usr/bin/env python3
"""Starts velmo with a copy of a font on a virtual X display and opens the
consistency checker as a user does: Tools, Consistency Checker (keys
through xdotool); checks its window and title (xwininfo), clicks the Header
tab and the Check button of Weight and Style, saves a screenshot of the
display as a PNG, closes the font with File, Close and checks that the
checker went with it; quits with Ctrl+Q.

    run_checker.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import focus, key, screenshot, start_with_tool, wait_for, xvfb_main  # noqa: E402


def inner(velmo, font, outdir):
    # The entry follows the viewers before it that the program has: each
    # entry is tried from the seventh on.
    run, main, lv = start_with_tool(velmo, font, "checker", range(6, 12),
                                    "Velmo Consistency Checker - " + os.path.basename(font), "checker",
                                    close_others=True)
    focus(lv)
    time.sleep(1.0)
    # The Header tab, then Check of Weight and Style (the window opens at
    # the form's size, 690 x 572).
    subprocess.run(["xdotool", "mousemove", "--window", lv, "45", "53", "click", "1"], check=False)
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousemove", "--window", lv, "450", "217", "click", "1"], check=False)
    time.sleep(1.0)
    # Raised and given time to paint before the screen is taken.
    subprocess.run(["xdotool", "windowraise", lv], check=False)
    focus(lv)
    time.sleep(2.5)
    screenshot(run.home, outdir, "velmo_checker")
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: lv not in run.windows(), "the checker to close", 30)
    print("the checker closed with the font")
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
