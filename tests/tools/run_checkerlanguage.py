#!/usr/bin/env python3
"""Starts velmo with a copy of a font on a virtual X display and uses the
consistency checker's Language page as a user does: Tools, Consistency
Checker (keys through xdotool) opens the checker on its Language tab (a
fresh settings folder), the Check button is pressed, a screenshot is saved,
and a double click on a glyph cell of the page's grid opens a glyph viewer
(xwininfo); File, Close closes both with the font; Ctrl+Q quits.

    run_checkerlanguage.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_glyphedit import quit_velmo, top_windows, velmo_windows, wait_for, window_name  # noqa: E402
from run_viewers import focus, key, new_window, screenshot  # noqa: E402


def geometry(wid):
    out = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        line = line.strip()
        for name in ("Width:", "Height:"):
            if line.startswith(name):
                values[name[:-1]] = int(line.split()[1])
    return values["Width"], values["Height"]


def inner(velmo, font, outdir):
    home = tempfile.mkdtemp(prefix="velmo-checkerlanguage-home.")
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
        for w in opened:
            focus(w)
            key("ctrl+w")
        time.sleep(0.5)
    if lv is None:
        raise SystemExit("Tools did not open the consistency checker")
    print("checker:", lv, window_name(lv))
    subprocess.run(["xdotool", "windowraise", lv], check=False)
    focus(lv)
    time.sleep(1.5)
    width, height = geometry(lv)
    print("checker size:", width, height)
    # Check: the button left of Uncheck at the page's bottom right.
    subprocess.run(["xdotool", "mousemove", "--window", lv, str(width - CHECK_FROM_RIGHT), str(height - BUTTONS_FROM_BOTTOM),
                    "click", "1"], check=False)
    time.sleep(2.0)
    screenshot(home, outdir, "velmo_checker_language")
    # A double click on the grid's first cell opens a glyph viewer of it.
    before = velmo_windows(proc.pid)
    gx, gy = int(width * GRID_X), GRID_Y
    subprocess.run(["xdotool", "mousemove", "--window", lv, str(gx), str(gy)], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=False)
    taken = new_window(proc, before, "Velmo Glyph Viewer - " + base + " - ", "the glyph viewer of the cell")
    print("glyph viewer of the cell:", taken, window_name(taken))
    subprocess.run(["xdotool", "windowmove", "--sync", taken, "700", "420"], check=False, capture_output=True)
    time.sleep(1.5)
    screenshot(home, outdir, "velmo_checker_language_glyph")
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: lv not in velmo_windows(proc.pid) and taken not in velmo_windows(proc.pid),
             "the checker and the glyph viewer to close", 30)
    print("the checker and the glyph viewer closed with the font")
    quit_velmo(proc, main, log, home)


# Places on the checker window (no window manager: no frame), measured on
# the page's layout: the Check button's centre from the right and bottom
# edges, the first grid cell as a share of the width and from the top.
CHECK_FROM_RIGHT = 146
BUTTONS_FROM_BOTTOM = 36
GRID_X = 0.545
GRID_Y = 150


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    velmo, font, outdir = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="velmo-checkerlanguage.")
    copy = os.path.join(work, os.path.basename(font))
    shutil.copyfile(font, copy)
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo), copy, outdir])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
