#!/usr/bin/env python3
"""Runs the screen case of the glyph display window (GlyfDisplayOnScreen.* of
tests/views/test_glyfdisplay.cpp) on a virtual X display (xvfb-run, the xcb platform
instead of offscreen): the stored geometry of a new window and the focus
signals as the window gives its focus to the glyph view; the case must pass,
not be skipped. A screenshot of the display is saved as well.

    run_glyfdisplay.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["GlyfDisplayOnScreen.TheGlyphWindowKeepsItsGeometryAndTellsItsFocus"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "glyfdisplay", "(xcb)", shot_delay=1.2)
