#!/usr/bin/env python3
"""Starts velmo with copies of DejaVuSans.ttf and FreeSerif.otf on a virtual
X display and opens, as a user does, Tools, 'kern' Table Viewer, Tools,
Table Comparator and Tools, Glyph Copy Tool (keys through xdotool); checks
each window by its title (xwininfo lists it) and saves a screenshot of the
display with it; quits with Ctrl+Q.

    run_toolwindows.py VELMO FONT... OUTDIR      (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import Velmo, screenshot, settled, tools_window, top_windows, window_name, xvfb_main  # noqa: E402

# Title beginnings of the windows and the entry's place among the enabled
# entries of the menu, steps down from the first (searched around it).
TOOLS = [("Velmo 'kern' Table Viewer - ", 5, "velmo_kernviewer"),
         ("Velmo Table Comparator - ", 8, "velmo_comparator"),
         ("Velmo Glyph Copy Tool", 9, "velmo_glyfcopytool")]


def inner(velmo, *fonts_outdir):
    fonts, outdir = fonts_outdir[:-1], fonts_outdir[-1]
    run = Velmo(velmo, fonts, "toolwindows")
    main = run.main_window()
    for prefix, near, shot in TOOLS:
        w, steps = tools_window(main, run.proc.pid, (near, near - 1, near + 1, near - 2), prefix, "window " + prefix)
        name = window_name(w)
        print("window:", w, repr(name), "entry", steps)
        if not [x for x, n in top_windows() if n == name]:
            raise SystemExit("xwininfo lists no window " + repr(name))
        settled(w)
        screenshot(run.home, outdir, shot)
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3, fonts=slice(1, -1), least=True)
