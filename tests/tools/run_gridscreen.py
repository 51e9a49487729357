#!/usr/bin/env python3
"""Runs the screen cases of the font grid and the copy panel (GridOnScreen.* of
tests/views/test_gridscreen.cpp) on a virtual X display (xvfb-run, the xcb platform
instead of offscreen): a slow drag with the real pointer (xdotool) and the
panel's stored geometry; every case must pass, none may be skipped. A
screenshot of the display is saved as well.

    run_gridscreen.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["GridOnScreen.ASlowDragOfHighlightedCellsDeliversTextAndUrl",
         "GridOnScreen.TheCopyPanelsGeometryReturnsFromItsKey"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "gridscreen", "(xcb)", shot_delay=1.2)
