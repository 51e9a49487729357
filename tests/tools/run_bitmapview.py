#!/usr/bin/env python3
"""Starts velmo on a copy of a font with 'EBLC'/'EBDT' strikes (made by
bitmap_fixture.py from DejaVuSans.ttf) on a virtual X display and uses the
embedded bitmap viewer as a user does: Tools, Embedded Bitmap Viewer
(xdotool keys; the entry is found by stepping down the menu until the window
that opens is the viewer), a click in the middle of the glyph view (a pixel
toggled or inked), then an image file dragged from another program's window
(the drag source case of the bitmap viewer's test program) onto the view with
the real pointer and stored as glyph 9's bitmap through the target dialog.
Saves a screenshot, saves the font (Ctrl+S in the main window), quits with
Ctrl+Q and checks with fontTools (eblc_spot.py) that the saved 12 x 12
strike holds the dropped picture as glyph 9 and a changed glyph 3. Then runs
the single-window strike viewer's cases on the xcb platform.

    run_bitmapview.py VELMO BITMAPTEST STRIKETEST FONT OUTDIR   (runs itself again under xvfb-run)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xcb_cases import run_cases  # noqa: E402
from xvfb_velmo import (Velmo, focus, geometry, screenshot, settled, tools_window, top_windows,  # noqa: E402
                        wait_for, window_name, xvfb_main)

HERE = os.path.dirname(os.path.abspath(__file__))
VIEWER = "Bitmap Viewer 2"
STRIKE_CASES = ["OTFBitmapDisplayTest.StrikesGlyphsAndMetricsEqualFontTools",
                "OTFBitmapDisplayTest.StepsByGlyphIdAndWritesTypedMetrics",
                "OTFBitmapDisplayTest.SharedSettings", "OTFBitmapDisplayTest.OutlivesItsFile"]


def write_bmp(path, rows):
    """A 24-bit BMP of rows of "*" (black) and "." (white), top row first."""
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) // 4 * 4
    body = b""
    for row in reversed(rows):
        line = b"".join(b"\0\0\0" if c == "*" else b"\xff\xff\xff" for c in row)
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    open(path, "wb").write(header + info + body)


def spot(font):
    out = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "eblc_spot.py"), font, "0"], capture_output=True,
                         text=True, check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=False)


def inner(velmo, bitmaptest, striketest, source, outdir):
    # The fonts and the picture outlive velmo's home, which its quit removes.
    work = tempfile.mkdtemp(prefix="velmo-bitmapview.")
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "bitmap_fixture.py"), source, work + "/fx"], check=True,
                   capture_output=True)
    font = os.path.join(work, "bitmaps.ttf")
    shutil.copyfile(work + "/fx/eb.ttf", font)
    before = spot(font)
    picture = ["*..", ".*.", "..*", ".*.", "*.."]
    bmp = os.path.join(work, "dropped.bmp")
    write_bmp(bmp, picture)

    run = Velmo(velmo, [font], "bitmapview")
    main = run.main_window()
    # The entries are tried from the viewer's place in this build's menu
    # (the fourth) outward.
    order = sorted(range(12), key=lambda k: (abs(k - 3), k))
    viewer, steps = tools_window(main, run.proc.pid, order, "Velmo " + VIEWER, "embedded bitmap viewer")
    name = window_name(viewer)
    print("viewer window:", viewer, repr(name), "entry", steps)
    if not name.startswith("Velmo Bitmap Viewer 2 - bitmaps.ttf"):
        raise SystemExit("unexpected title " + repr(name))
    focus(viewer)
    xdo("windowsize", "--sync", viewer, 760, 520)
    settled(viewer)
    x, y, width, height = geometry(viewer)
    # The glyph view fills the upper left: its middle.
    view = (x + (width - 230) // 2, y + (height - 130) // 2)
    xdo("mousemove", "--sync", view[0], view[1])
    xdo("click", 1)
    time.sleep(0.5)

    # The drag: pressed on the source window, moved to the view, released.
    denv = dict(run.env, VELMO_DRAG_FILE=bmp, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    drag = subprocess.Popen([bitmaptest, "--gtest_filter=BitmapDragOnScreen.DragSourceOfAnImageFile"], env=denv,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    src = wait_for(lambda: [w for w, n in top_windows() if n == "velmo drag source"], "the drag source", 30)[0]
    settled(src)
    sx, sy, sw, sh = geometry(src)
    xdo("mousemove", "--sync", sx + sw // 2, sy + sh // 2)
    time.sleep(0.2)
    xdo("mousedown", 1)
    time.sleep(0.3)
    steps = 12
    for i in range(1, steps + 1):
        xdo("mousemove", sx + sw // 2 + (view[0] - sx - sw // 2) * i // steps,
            sy + sh // 2 + (view[1] - sy - sh // 2) * i // steps)
        time.sleep(0.08)
    time.sleep(0.5)
    xdo("mouseup", 1)
    # The picture needs a target: glyph 9.
    dialog = wait_for(lambda: [w for w, n in top_windows() if n.endswith("Import Bitmap")], "the target dialog", 30)
    print("target dialog:", dialog[0])
    settled(dialog[0])
    xdo("key", "--clearmodifiers", "ctrl+a")
    xdo("type", "9")
    xdo("key", "Return")
    out, _ = drag.communicate(timeout=60)
    if drag.returncode != 0 or "[  PASSED  ] 1 test." not in out:
        print(out)
        raise SystemExit("the drag source did not see its drop taken")
    settled()
    screenshot(run.home, outdir, "velmo_bitmapview")

    focus(main)
    # The save writes a file beside the font and renames it into place.
    saved = os.stat(font).st_mtime_ns
    xdo("key", "--clearmodifiers", "ctrl+s")
    wait_for(lambda: os.stat(font).st_mtime_ns != saved, "the font to be saved", 30)
    run.quit(main)
    after = spot(font)
    if after.get("strike.1.rows.9") != "/".join(picture):
        raise SystemExit("glyph 9 of the 12 x 12 strike is %r, not the dropped picture" % after.get("strike.1.rows.9"))
    if after.get("strike.1.rows.3") == before.get("strike.1.rows.3"):
        raise SystemExit("the click changed no pixel of glyph 3")
    for key, value in before.items():
        if not key.startswith("strike.1.") and after.get(key) != value:
            raise SystemExit("%s changed: %r, was %r" % (key, after.get(key), value))
    print("saved: glyph 9 dropped, glyph 3 clicked, the other strikes unchanged")
    shutil.rmtree(work, ignore_errors=True)
    run_cases(striketest, outdir, STRIKE_CASES, "bitmapdisplay", "(xcb)")


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 5, fonts=None)
