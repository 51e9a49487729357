#!/usr/bin/env python3
"""Starts velmo with copies of FreeSerif and DejaVuSans on a virtual X
display and shows FreeSerif's 'A' behind DejaVuSans' 'A' in the glyph
editor as a user does: Tools, Glyph Editor (keys through xdotool), Next
(Ctrl+Right) up to glyph 36 'A' (the window title tells), B for the
background glyph's page, then clicks on its "Match with Foreground" and
"Show Background Glyph" check boxes with the real pointer (found in a screen
dump as the first two unchecked check boxes of the page). Checks in screen
dumps that the view changed where the background glyph appeared, saves a
screenshot of it, unchecks "Show Background Glyph" and checks that the view
is as before; quits with Ctrl+Q.

    run_backgroundglyph.py VELMO DEJAVUSANS FREESERIF OUTDIR
                                             (runs itself again under xvfb-run)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_check import xwd_to_png  # noqa: E402
from run_glyphedit import quit_velmo, top_windows, velmo_windows, wait_for, window_name  # noqa: E402

WHITE = (255, 255, 255)
BORDER = (188, 188, 188)  # the frame of an unchecked check box (Fusion)


def screen(home, name):
    """A screen dump: (path, width, height, pixel(x, y) -> (r, g, b))."""
    xwd = os.path.join(home, name + ".xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    data = open(xwd, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, width, height = h[0], h[4], h[5]
    byte_order, bpp, bpl = h[7], h[11], h[12]
    masks = h[14:17]
    pixels = data[header_size + 12 * h[19]:]
    step = bpp // 8
    order = "little" if byte_order == 0 else "big"

    def pixel(x, y):
        v = int.from_bytes(pixels[y * bpl + x * step:y * bpl + (x + 1) * step], order)
        out = []
        for m in masks:
            shift = (m & -m).bit_length() - 1
            out.append(((v & m) >> shift) * 255 // (m >> shift))
        return tuple(out)

    return xwd, width, height, pixel


def unchecked_boxes(pixel, x0, x1, y0, y1):
    """The centres of the unchecked check boxes in a screen area, top to
    bottom: a white square of 12 × 11 pixels between frame columns."""
    found = []
    for y in range(y0, y1 - 11):
        for x in range(x0, x1 - 13):
            if pixel(x, y + 5) != BORDER or pixel(x + 13, y + 5) != BORDER:
                continue
            if all(pixel(x + 1 + i, y + j) == WHITE for i in range(12) for j in range(11)) and \
               pixel(x + 6, y - 1) != WHITE and pixel(x + 6, y + 11) != WHITE:
                if not found or abs(found[-1][1] - (y + 5)) > 5:
                    found.append((x + 7, y + 5))
    return found


def geometry(wid):
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    v = {}
    for line in info.splitlines():
        line = line.strip()
        for key in ("Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"):
            if line.startswith(key):
                v[key] = int(line.split(":")[1])
    return (v["Absolute upper-left X:"], v["Absolute upper-left Y:"], v["Width:"], v["Height:"])


def changed(before, after, box):
    x0, y0, x1, y1 = box
    pts = [(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2) if before(x, y) != after(x, y)]
    if pts:
        print("changed:", len(pts), "in", min(p[0] for p in pts), min(p[1] for p in pts),
              max(p[0] for p in pts), max(p[1] for p in pts))
    return len(pts)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.8)


def inner(velmo, dejavu, serif, outdir):
    home = tempfile.mkdtemp(prefix="velmo-bkg-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo, serif, dejavu], stdout=log, stderr=err, env=env)
    title = "Velmo:" + os.path.abspath(dejavu) + "/"
    main = wait_for(lambda: [w for w, n in top_windows() if n == title], "the main window with DejaVuSans")[0]
    time.sleep(1.0)
    before = wait_for(lambda: velmo_windows(proc.pid), "velmo's windows")
    subprocess.run(["xdotool", "windowfocus", "--sync", main], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Up"], check=False)
    time.sleep(0.2)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    editor = wait_for(lambda: [w for w in velmo_windows(proc.pid) if w not in before], "the glyph editor window")
    name = os.path.basename(dejavu)
    win = wait_for(lambda: [w for w in editor if window_name(w) == "Velmo Glyph Editor - %s - 0 - .notdef" % name],
                   "the glyph editor on glyph 0", 30)[0]
    time.sleep(1.0)
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)
    for _ in range(36):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Right"], check=False)
        time.sleep(0.05)
    want = "Velmo Glyph Editor - %s - 36 - A" % name
    wait_for(lambda: window_name(win) == want, repr(want), 30)
    print("glyph editor title:", want)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "b"], check=False)
    time.sleep(1.5)
    wx, wy, ww, wh = geometry(win)
    _, sw, sh, plain = screen(home, "page")
    boxes = unchecked_boxes(plain, wx + ww // 2, min(wx + ww, sw), wy + 60, min(wy + wh, sh))
    if len(boxes) < 2:
        raise SystemExit("no background glyph page after B (unchecked boxes %r)" % (boxes,))
    show, match = boxes[0], boxes[1]
    print("editor window at", (wx, wy, ww, wh), "Show Background Glyph at", show, "Match with Foreground at", match)
    # The view's left part, without its scroll bar (the scene grows with the
    # background glyph's frame).
    view = (wx + 4, wy + 80, wx + ww // 2 - 20, min(wy + wh, sh) - 4)
    click(*match)
    click(*show)
    time.sleep(1.0)
    xwd, _, _, shown = screen(home, "shown")
    n = changed(plain, shown, view)
    if n < 2000:
        raise SystemExit("the view hardly changed with the background glyph shown (%d pixels)" % n)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, "velmo_background_glyph.png")
    xwd_to_png(xwd, png)
    print("background shown: %d of every fourth pixel of the view changed; screenshot: %s" % (n, png))
    click(*show)
    time.sleep(1.0)
    _, _, _, hidden = screen(home, "hidden")
    n = changed(plain, hidden, view)
    if n > 50:
        raise SystemExit("the view is not as before with the background glyph hidden (%d pixels)" % n)
    print("background hidden: the view as before")
    quit_velmo(proc, main, log, home)


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    velmo, dejavu, serif, outdir = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="velmo-bkg.")
    copies = []
    for f in (dejavu, serif):
        copies.append(os.path.join(work, os.path.basename(f)))
        shutil.copyfile(f, copies[-1])
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo)] + copies + [outdir])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
