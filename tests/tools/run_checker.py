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
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_glyphedit import quit_velmo, top_windows, velmo_windows, wait_for, window_name  # noqa: E402
from run_viewers import focus, key, screenshot  # noqa: E402


def inner(velmo, font, outdir):
    home = tempfile.mkdtemp(prefix="velmo-checker-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo, font], stdout=log, stderr=err, env=env)
    title = "Velmo:" + os.path.abspath(font) + "/"
    main = wait_for(lambda: [w for w, n in top_windows() if n == title], "the main window")[0]
    print("main window:", main)
    time.sleep(1.0)
    base = os.path.basename(font)
    # The entry follows the viewers before it that the program has: each
    # entry is tried from the seventh on.
    prefix = "Velmo Consistency Checker - " + base
    lv = None
    for downs in range(6, 12):
        before = wait_for(lambda: velmo_windows(proc.pid), "velmo's windows")
        focus(main)
        key("alt+t", *(["Down"] * downs), "Return")
        try:
            opened = wait_for(lambda: [w for w in velmo_windows(proc.pid) if w not in before], "a new window", 10)
        except SystemExit:
            continue
        time.sleep(0.5)
        ours = [w for w in opened if (window_name(w) or "").startswith(prefix)]
        if ours:
            lv = ours[0]
            break
        # Another entry's window: closed again (Ctrl+W) so that it does not
        # cover the checker.
        for w in opened:
            focus(w)
            key("ctrl+w")
        time.sleep(0.5)
    if lv is None:
        raise SystemExit("Tools did not open the consistency checker")
    print("checker:", lv, window_name(lv))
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
    screenshot(home, outdir, "velmo_checker")
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: lv not in velmo_windows(proc.pid), "the checker to close", 30)
    print("the checker closed with the font")
    quit_velmo(proc, main, log, home)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    velmo, font, outdir = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="velmo-checker.")
    copy = os.path.join(work, os.path.basename(font))
    shutil.copyfile(font, copy)
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo), copy, outdir])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
