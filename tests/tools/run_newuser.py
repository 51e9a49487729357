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
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_check import xwd_to_png  # noqa: E402

CASES = ["VelmoApplication.ACommittedValueHandsTheFocusBackToTheTable",
         "VelmoApplication.EditSaveEditCloseWithTheKeyboard",
         "VelmoApplication.ADamagedOrNonFontFileSaysWhyItDidNotOpen"]


def inner(program, outdir):
    home = tempfile.mkdtemp(prefix="velmo-newuser-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local",
               XDG_RUNTIME_DIR=home + "/run", TZ="UTC", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    os.makedirs(outdir, exist_ok=True)
    failed = []
    for case in CASES:
        proc = subprocess.Popen([program, "--gtest_filter=" + case], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        shot = os.path.join(outdir, "velmo_newuser_" + case.split(".")[1] + ".png")

        def screenshot():
            time.sleep(1.5)
            if proc.poll() is None:
                xwd = os.path.join(home, "screen.xwd")
                if subprocess.run(["xwd", "-root", "-silent", "-out", xwd]).returncode == 0:
                    xwd_to_png(xwd, shot)
        t = threading.Thread(target=screenshot)
        t.start()
        out, _ = proc.communicate(timeout=120)
        t.join()
        ok = proc.returncode == 0 and "[  PASSED  ] 1 test." in out
        print(case, "passed" if ok else "FAILED", "(xcb)")
        if not ok:
            failed.append(case)
            print(out)
    if failed:
        raise SystemExit("failed on the X display: " + ", ".join(failed))


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    program, outdir = sys.argv[1:]
    sys.exit(subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                              os.path.abspath(__file__), "--inner", os.path.abspath(program),
                              os.path.abspath(outdir)]))


if __name__ == "__main__":
    main()
