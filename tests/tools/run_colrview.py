#!/usr/bin/env python3
"""Runs the window case of the colour glyph viewer
(OTFColrDisplayTest.FitMarginSettingsAndDamagedTables of
tests/views/test_otfcolrdisplay.cpp) on a virtual X display (xvfb-run, the xcb
platform instead of offscreen): the drawing refitted with its margin on
every resize, the splitter and the geometry restored by a new window; the
case must pass, not be skipped. A screenshot of the display is saved too.

    run_colrview.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["OTFColrDisplayTest.FitMarginSettingsAndDamagedTables"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "colrview", "(xcb)", shot_delay=0.8)
