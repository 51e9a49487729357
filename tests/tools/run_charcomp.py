#!/usr/bin/env python3
"""Starts velmo with copies of DejaVuSans.ttf and FreeSerif.otf on a virtual
X display and opens the side-by-side viewer as a user does: Tools, Side by
Side Viewer (keys through xdotool; the entry is found by stepping down the
menu until the window that opens is the viewer). Finds the viewer's window
with xwininfo, saves a screenshot of the display as a PNG, gives the viewer
another size, focuses the main window (the viewer writes its geometry when
it stops being active) and checks that a second viewer opens with that
size; quits with Ctrl+Q.

    run_charcomp.py VELMO FONT... OUTDIR      (runs itself again under xvfb-run)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_check import xwd_to_png  # noqa: E402
from run_glyphedit import quit_velmo, top_windows, velmo_windows, wait_for  # noqa: E402

VIEWER = "Side by Side Viewer"


def window_name(wid):
    return subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True).stdout.strip()


def geometry(wid):
    """(x, y, width, height) of a window, from xwininfo."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    values = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        m = re.search(key + r":\s+(-?\d+)", info)
        values[key] = int(m.group(1)) if m else None
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"])


def focus(wid):
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=False, capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    time.sleep(0.3)


def tools_entry(main, pid, steps):
    """Opens the Tools menu, steps down and triggers the entry; the windows
    that appeared."""
    before = velmo_windows(pid)
    focus(main)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
    time.sleep(0.5)
    for _ in range(steps):
        subprocess.run(["xdotool", "key", "Down"], check=False)
        time.sleep(0.1)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    try:
        return wait_for(lambda: [w for w in velmo_windows(pid) if w not in before], "a new window", 10)
    except SystemExit:
        return []


def open_viewer(main, pid, steps=None):
    """The viewer's window and the number of steps to its entry."""
    for k in ([steps] if steps is not None else range(12)):
        for w in tools_entry(main, pid, k):
            if VIEWER in window_name(w):
                return w, k
    raise SystemExit("no entry of the Tools menu opened the side-by-side viewer")


def inner(velmo, outdir, *fonts):
    home = tempfile.mkdtemp(prefix="velmo-charcomp-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo] + list(fonts), stdout=log, stderr=err, env=env)
    main = wait_for(lambda: [w for w, n in top_windows() if n.startswith("Velmo:")], "the main window")[0]
    print("main window:", main)
    time.sleep(1.0)
    viewer, steps = open_viewer(main, proc.pid)
    name = window_name(viewer)
    print("viewer window:", viewer, repr(name), "entry", steps)
    # The viewer is a top-level window of its own, found by its title.
    listed = [w for w, n in top_windows() if VIEWER in n]
    if not listed:
        raise SystemExit("xwininfo lists no window of the viewer")
    if not name.startswith("Velmo Side by Side Viewer - "):
        raise SystemExit("unexpected title " + repr(name))
    time.sleep(1.0)  # let it paint
    xwd = os.path.join(home, "screen.xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, "velmo_charcomp.png")
    xwd_to_png(xwd, png)
    print("screenshot:", png)
    # Another size; the geometry is written when the viewer stops being active.
    focus(viewer)
    subprocess.run(["xdotool", "windowsize", "--sync", viewer, "840", "380"], check=False)
    time.sleep(0.5)
    size = geometry(viewer)[2:]
    print("viewer resized to", size)
    if size != (840, 380):
        raise SystemExit("the viewer did not take the size 840x380: %r" % (size,))
    focus(main)
    second, _ = open_viewer(main, proc.pid, steps)
    time.sleep(0.5)
    got = geometry(second)[2:]
    print("second viewer:", second, got)
    if got != size:
        raise SystemExit("the second viewer has the size %r, not the stored %r" % (got, size))
    quit_velmo(proc, main, log, home)


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    velmo, fonts, outdir = sys.argv[1], sys.argv[2:-1], sys.argv[-1]
    work = tempfile.mkdtemp(prefix="velmo-charcomp.")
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
