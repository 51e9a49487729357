#!/usr/bin/env python3
"""Starts velmo with a copy of DejaVuSans on a virtual X display and opens
the font and glyph viewers as a user does: Tools, Font Viewer and Tools,
Glyph Viewer (keys through xdotool); checks their windows and titles
(xwininfo), double-clicks a glyph cell of the font viewer and checks that
a glyph viewer of that glyph appears, saves a screenshot of the display as
a PNG, closes the font with File, Close and checks that the viewers went
with it; quits with Ctrl+Q.

    run_viewers.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_check import xwd_to_png  # noqa: E402
from run_glyphedit import quit_velmo, top_windows, velmo_windows, wait_for, window_name  # noqa: E402


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False)
        time.sleep(0.3)


def focus(wid):
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=False, capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False, capture_output=True)


def new_window(proc, before, prefix, what):
    """The one new velmo window whose name begins with prefix."""
    found = wait_for(lambda: [w for w in velmo_windows(proc.pid)
                              if w not in before and (window_name(w) or "").startswith(prefix)], what, 30)
    return found[0]


def screenshot(home, outdir, name):
    xwd = os.path.join(home, name + ".xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, name + ".png")
    xwd_to_png(xwd, png)
    print("screenshot:", png)


def inner(velmo, font, outdir):
    home = tempfile.mkdtemp(prefix="velmo-viewers-home.")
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
    # Tools, Font Viewer: the menu's first entry.
    before = wait_for(lambda: velmo_windows(proc.pid), "velmo's windows")
    focus(main)
    key("alt+t", "Return")
    fv = new_window(proc, before, "Velmo Font Viewer - " + base, "the font viewer")
    print("font viewer:", fv, window_name(fv))
    # Tools, Glyph Viewer: the second entry, on glyph 0.
    before = velmo_windows(proc.pid)
    focus(main)
    key("alt+t", "Down", "Return")
    gv = new_window(proc, before, "Velmo Glyph Viewer - %s - 0 - .notdef" % base, "the glyph viewer")
    print("glyph viewer:", gv, window_name(gv))
    # A double click on a cell of the grid's second row opens a glyph viewer of it.
    # (no window manager: the windows open at the display's corner, the
    # glyph viewer over the font viewer; it moves aside)
    before = velmo_windows(proc.pid)
    subprocess.run(["xdotool", "windowmove", "--sync", gv, "700", "300"], check=False, capture_output=True)
    subprocess.run(["xdotool", "windowraise", fv], check=False)
    focus(fv)
    time.sleep(1.0)
    subprocess.run(["xdotool", "mousemove", "--window", fv, "110", "210"], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=False)
    taken = new_window(proc, before, "Velmo Glyph Viewer - " + base + " - ", "the glyph viewer of the cell")
    name = window_name(taken)
    print("glyph viewer of the cell:", taken, name)
    if name.endswith(" - 0 - .notdef"):
        raise SystemExit("the double click opened glyph 0, not the cell's glyph")
    time.sleep(1.5)  # let them paint
    screenshot(home, outdir, "velmo_viewers")
    # File, Close in the main window closes the font and its viewers.
    viewers = [fv, gv, taken]
    focus(main)
    key("alt+f", "c")
    wait_for(lambda: all(w not in velmo_windows(proc.pid) for w in viewers), "the viewers to close", 30)
    print("the viewers closed with the font")
    quit_velmo(proc, main, log, home)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    velmo, font, outdir = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="velmo-viewers.")
    copy = os.path.join(work, os.path.basename(font))
    shutil.copyfile(font, copy)
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo), copy, outdir])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
