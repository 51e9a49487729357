#!/usr/bin/env python3
"""Runs the screen case of the glyph editor's further parameter tools
(ParamToolsOnScreen.* of tests/editor/test_paramtools.cpp: a crop rectangle and a
construction dragged over the canvas) on a virtual X display (xvfb-run, the
xcb platform instead of offscreen); the case must pass. A screenshot of the
display is saved as well.

    run_paramtools.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["ParamToolsOnScreen.CropAndConstructionDragged"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "paramtools", "(xcb)", screen="-screen 0 1280x1024x24 -dpi 96",
         shot_delay=1.5)
