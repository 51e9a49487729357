#!/usr/bin/env python3
"""Runs the browser's keyboard and focus cases of the application tests on a
real X display (xvfb-run, the xcb platform instead of offscreen): a committed
value hands the focus back to its table so that Ctrl+E and Ctrl+S act, a
session of typing, Ctrl+S and Ctrl+E, and the box that tells why a chosen
file did not open (answered through the modal handler). The cases save
their widget pictures; a screenshot of the display is saved as well.

    run_newuser.py TESTPROGRAM OUTDIR    (runs itself again under xvfb-run)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import main  # noqa: E402

CASES = ["VelmoApplication.ACommittedValueHandsTheFocusBackToTheTable",
         "VelmoApplication.EditSaveEditCloseWithTheKeyboard",
         "VelmoApplication.ADamagedOrNonFontFileSaysWhyItDidNotOpen"]

if __name__ == "__main__":
    main(__file__, __doc__, CASES, "newuser", "(xcb)")
