#!/usr/bin/env python3
"""Starts velmo with copies of DejaVuSans.ttf and FreeSerif.otf on a virtual
X display and opens, as a user does, Tools, 'kern' Table Viewer, Tools,
Table Comparator and Tools, Glyph Copy Tool (keys through xdotool); checks
each window by its title (xwininfo lists it) and saves a screenshot of the
display with it; quits with Ctrl+Q.

    run_toolwindows.py VELMO FONT... OUTDIR      (runs itself again under xvfb-run)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_charcomp import tools_entry, window_name  # noqa: E402
from run_glyphedit import quit_velmo, top_windows, wait_for  # noqa: E402
from run_viewers import screenshot  # noqa: E402

# Title beginnings of the windows and the entry's place among the enabled
# entries of the menu, steps down from the first (searched around it).
TOOLS = [("Velmo 'kern' Table Viewer - ", 4, "velmo_kernviewer"),
         ("Velmo Table Comparator - ", 7, "velmo_comparator"),
         ("Velmo Glyph Copy Tool", 8, "velmo_glyfcopytool")]


def open_tool(main, pid, prefix, near):
    for steps in (near, near - 1, near + 1, near - 2):
        for w in tools_entry(main, pid, steps):
            if window_name(w).startswith(prefix):
                return w, steps
    raise SystemExit("no entry of the Tools menu opened " + prefix)


def inner(velmo, outdir, *fonts):
    home = tempfile.mkdtemp(prefix="velmo-toolwindows-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo] + list(fonts), stdout=log, stderr=err, env=env)
    main = wait_for(lambda: [w for w, n in top_windows() if n.startswith("Velmo:")], "the main window")[0]
    print("main window:", main)
    time.sleep(1.0)
    for prefix, near, shot in TOOLS:
        w, steps = open_tool(main, proc.pid, prefix, near)
        name = window_name(w)
        print("window:", w, repr(name), "entry", steps)
        if not [x for x, n in top_windows() if n == name]:
            raise SystemExit("xwininfo lists no window " + repr(name))
        time.sleep(1.2)  # let it paint
        screenshot(home, outdir, shot)
    quit_velmo(proc, main, log, home)


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    velmo, fonts, outdir = sys.argv[1], sys.argv[2:-1], sys.argv[-1]
    work = tempfile.mkdtemp(prefix="velmo-toolwindows.")
    copies = []
    for font in fonts:
        copies.append(os.path.join(work, os.path.basename(font)))
        shutil.copyfile(font, copies[-1])
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo), outdir] + copies)
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
