#!/usr/bin/env python3
"""Starts velmo with copies of DejaVuSans.ttf and FreeSerif.otf on a virtual
X display and opens the side-by-side viewer as a user does: Tools, Side by
Side Viewer (keys through xdotool; the entry is found by stepping down the
menu until the window that opens is the viewer). Finds the viewer's window
with xwininfo, saves a screenshot of the display as a PNG, gives the viewer
another size, focuses the main window (the viewer writes its geometry when
it stops being active) and checks that a second viewer opens with that
size; quits with Ctrl+Q.

    run_charcomp.py VELMO FONT... OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (Velmo, focus, geometry, screenshot, tools_window, top_windows, window_name,  # noqa: E402
                        xvfb_main)

VIEWER = "Side by Side Viewer"


def open_viewer(main, pid, steps=range(12)):
    """The viewer's window and the number of steps to its entry."""
    return tools_window(main, pid, steps, "Velmo " + VIEWER, "side-by-side viewer")


def inner(velmo, *fonts_outdir):
    fonts, outdir = fonts_outdir[:-1], fonts_outdir[-1]
    run = Velmo(velmo, fonts, "charcomp")
    main = run.main_window()
    viewer, steps = open_viewer(main, run.proc.pid)
    name = window_name(viewer)
    print("viewer window:", viewer, repr(name), "entry", steps)
    # The viewer is a top-level window of its own, found by its title.
    listed = [w for w, n in top_windows() if VIEWER in n]
    if not listed:
        raise SystemExit("xwininfo lists no window of the viewer")
    if not name.startswith("Velmo Side by Side Viewer - "):
        raise SystemExit("unexpected title " + repr(name))
    time.sleep(1.0)  # let it paint
    screenshot(run.home, outdir, "velmo_charcomp")
    # Another size; the geometry is written when the viewer stops being active.
    focus(viewer, 0.3)
    subprocess.run(["xdotool", "windowsize", "--sync", viewer, "840", "380"], check=False)
    time.sleep(0.5)
    size = geometry(viewer)[2:]
    print("viewer resized to", size)
    if size != (840, 380):
        raise SystemExit("the viewer did not take the size 840x380: %r" % (size,))
    focus(main, 0.3)
    second, _ = open_viewer(main, run.proc.pid, [steps])
    time.sleep(0.5)
    got = geometry(second)[2:]
    print("second viewer:", second, got)
    if got != size:
        raise SystemExit("the second viewer has the size %r, not the stored %r" % (got, size))
    run.quit(main)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3, fonts=slice(1, -1), least=True)
