#!/usr/bin/env python3
"""Runs the screen cases of the graphics editor view (ViewOnScreen.* of
tests/editor/test_viewscreen.cpp) on a virtual X display at 96 dots per inch
(xvfb-run, the xcb platform instead of offscreen); every case must pass,
none may be skipped. A screenshot of the display is saved as well.

    run_editorview.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["ViewOnScreen.TenMillimetresAt96Dpi",
         "ViewOnScreen.ZoomInKeepsTheScenePointUnderThePointer",
         "ViewOnScreen.AWindowMadeAgainTakesItsStoredGeometry"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "editorview", "(xcb, 96 dpi)", screen="-screen 0 1280x1024x24 -dpi 96",
         shot_delay=0.8)
