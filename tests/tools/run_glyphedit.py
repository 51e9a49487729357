#!/usr/bin/env python3
"""Starts velmo with a copy of DejaVuSans on a virtual X display and opens
the glyph editor as a user does: Tools, Glyph Editor, its last entry (keys through
xdotool). Checks that a second top-level window of velmo appears
(xwininfo) with the title of the font's first glyph, saves a screenshot
of the display as a PNG; selects all, presses S for the scale tool and
drags the top right corner of its frame with the real pointer (xdotool),
checking in screen dumps that the frame (its rectangle colour) appeared and
grew, with a screenshot of it; exports the glyph as EPS through the real file
dialog (Ctrl+Shift+Alt+S, the name typed: the EPS filter comes first) and
checks that Ghostscript finds ink on its page, imports that file
(Ctrl+Shift+Alt+O, the name typed, the EPS Import dialog confirmed with
Return) and checks that a second export holds the contours twice; closes the
font with File, Close, saving the changes, checks that the glyph editor window
went with it; quits with Ctrl+Q. (That the saved font holds the imported
contours is checked offscreen, through the save path, by the editor tests.)

    run_glyphedit.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (ScreenDump, Velmo, focus, font_title, mapped, popup_after, screenshot, settled,  # noqa: E402
                        shown_windows, top_windows, wait_for, window_name, xvfb_main, xwd_to_png)


def colour_box(xwd, rgb):
    """The bounding box (x0, y0, x1, y1) of the pixels of a colour in a
    TrueColor ZPixmap screen dump, or None."""
    dump = ScreenDump(xwd)
    width, height, bpl, masks, pixels, step, order = (dump.width, dump.height, dump.bpl, dump.masks, dump.pixels,
                                                      dump.step, dump.order)

    def value(channel, mask):
        shift = (mask & -mask).bit_length() - 1
        return channel * (mask >> shift) // 255 << shift

    want = value(rgb[0], masks[0]) | value(rgb[1], masks[1]) | value(rgb[2], masks[2])
    key = want.to_bytes(step, order)
    box = None
    for y in range(height):
        line = pixels[y * bpl:y * bpl + width * step]
        x = line.find(key)
        while x >= 0 and x % step:
            x = line.find(key, x + 1)
        if x < 0:
            continue
        last = line.rfind(key)
        while last >= 0 and last % step:
            last = line.rfind(key, 0, last)
        x0, x1 = x // step, last // step
        box = (x0, y, x1, y) if box is None else (min(box[0], x0), box[1], max(box[2], x1), y)
    return box


def frame_box(home, name):
    xwd = os.path.join(home, name + ".xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    return xwd, colour_box(xwd, (255, 64, 0))


def inner(velmo, font, outdir):
    run = Velmo(velmo, [font], "glyphedit")
    home = run.home
    title = font_title(font)
    main = run.main_window(title)
    before = wait_for(run.windows, "velmo's windows")
    focus(main)
    editor_title = "Velmo Glyph Editor - %s - 0 - .notdef" % os.path.basename(font)

    def editor_windows():
        return [w for w in run.windows() if w not in before and window_name(w) == editor_title]

    # Tools, Glyph Editor: the menu's last entry, one step up from the first.
    # On a busy machine the menu may open late and take no key: the menu is
    # closed and asked again.
    editor = None
    for attempt in range(3):
        subprocess.run(["xdotool", "windowactivate", "--sync", main], check=False)
        shown = shown_windows()
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
        popup_after(shown, 5)
        subprocess.run(["xdotool", "key", "Up"], check=False)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=False)
        try:
            editor = wait_for(editor_windows, "the glyph editor's title " + repr(editor_title), 20)
            break
        except SystemExit:
            if attempt == 2:
                raise
            subprocess.run(["xdotool", "key", "Escape"], check=False)
            time.sleep(0.5)
    print("glyph editor window:", editor)
    print("glyph editor title:", editor_title)
    settled(editor[0])
    screenshot(home, outdir, "velmo_glyph_editor")
    # Select all, S: the scale tool's frame around the glyph; a drag of its
    # top right corner with the real pointer scales the frame.
    win = editor[0]
    focus(win)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "s"], check=False)

    def frame():
        xwd, box = frame_box(home, "frame")
        return (xwd, box) if box and box[2] - box[0] >= 20 and box[3] - box[1] >= 20 else None
    try:
        xwd, box = wait_for(frame, "the scale frame", 10)
    except SystemExit:
        xwd, box = frame_box(home, "frame")
    if not box or box[2] - box[0] < 20 or box[3] - box[1] < 20:
        raise SystemExit("no scale frame on the screen after Ctrl+A, S (%r)" % (box,))
    print("frame on the screen:", box)
    x, y = box[2] - 2, box[1] + 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    for i in range(1, 13):
        subprocess.run(["xdotool", "mousemove", str(x + 6 * i), str(y - 4 * i)], check=True)
        time.sleep(0.05)
    # The last position held before the release: on a busy machine the
    # window may not have taken the last moves yet.
    time.sleep(0.5)
    subprocess.run(["xdotool", "mousemove", str(x + 72), str(y - 48)], check=True)
    time.sleep(0.5)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def grown_frame():
        xwd, grown = frame_box(home, "frame-dragged")
        # The corner scales freely, or in proportion when the window sees
        # Shift held (which xdotool cannot always rule out): either way the
        # top follows the pointer by its 48 pixels and the right side grows.
        return (xwd, grown) if grown and grown[2] >= box[2] + 15 and grown[1] <= box[1] - 30 else None

    try:
        xwd, grown = wait_for(grown_frame, "the frame to follow the corner drag", 10)
    except SystemExit:
        raise SystemExit("the frame did not follow the corner drag (%r, then %r)" % (box, frame_box(home, "frame-dragged")[1]))
    png = os.path.join(outdir, "velmo_glyph_editor_frame.png")
    xwd_to_png(xwd, png)
    print("frame dragged:", grown, "screenshot:", png)
    eps_export_import(win, home)
    # File, Close in the main window closes the font and its glyph editor.
    focus(main)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+f"], check=False)
    popup_after(shown)
    subprocess.run(["xdotool", "key", "c"], check=False)
    # The import changed the font: Return (Yes) saves it.
    question = wait_for(lambda: [w for w, n in top_windows() if n == "File Close" and mapped(w)],
                        "the question whether to save the changes", 30)
    subprocess.run(["xdotool", "windowfocus", "--sync", question[0]], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    wait_for(lambda: all(w not in run.windows() for w in editor), "the glyph editor to close", 30)
    print("the glyph editor closed with the font")
    wait_for(lambda: [w for w, n in top_windows() if n == "Velmo:" and mapped(w)] or
             [w for w, n in top_windows() if n.startswith("Velmo") and n != title and mapped(w)],
             "the main window without the file", 30)
    run.quit(main)


def type_into_dialog(win, keys, path):
    """Opens a file dialog of the window by its keys and types a path into
    it, then Return."""
    focus(win)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=False)
    dialog = popup_after(shown)
    if dialog:
        settled(dialog)
    subprocess.run(["xdotool", "type", "--delay", "20", path], check=False)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=False)


def export_eps(win, path):
    """Exports the edited glyph as EPS through the file dialog; the file's
    moveto lines."""
    type_into_dialog(win, "ctrl+shift+alt+s", path)
    wait_for(lambda: os.path.exists(path) and open(path, "rb").read().endswith(b"%%EOF\n\n"), "the EPS export", 30)
    return [line for line in open(path).read().splitlines() if line.endswith(" m")]


def eps_export_import(win, home):
    """Export as EPS, Ghostscript's verdict on the file, its import through
    the EPS Import dialog, and a second export holding the contours twice;
    the glyph's contour count."""
    eps = os.path.join(home, "exported-glyph.eps")
    moves = export_eps(win, eps)
    gs = subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=bbox", eps],
                        capture_output=True, text=True)
    box = [line for line in gs.stderr.splitlines() if line.startswith("%%BoundingBox:")]
    if gs.returncode != 0 or not box or box[0].split()[1:] == ["0", "0", "0", "0"] or not moves:
        raise SystemExit("Ghostscript finds no ink in the exported EPS file (%d): %s" % (gs.returncode, gs.stderr))
    print("EPS exported:", eps, "Ghostscript:", box[0], "contours:", len(moves))
    type_into_dialog(win, "ctrl+shift+alt+o", eps)

    def confirmation():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^EPS Import$"],
                              capture_output=True, text=True).stdout.split()
    dialog = wait_for(confirmation, "the EPS Import dialog", 30)
    # OK with the original size, to the dialog itself: on a busy machine it
    # may take the focus late, so the key is given again while it stays.
    for attempt in range(3):
        subprocess.run(["xdotool", "windowactivate", "--sync", dialog[0]], check=False, capture_output=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", dialog[0]], check=False, capture_output=True)
        subprocess.run(["xdotool", "key", "Return"], check=False)
        try:
            wait_for(lambda: not confirmation(), "the EPS Import dialog to close", 10)
            break
        except SystemExit:
            if attempt == 2:
                raise
    print("EPS Import dialog", dialog[0], "confirmed")
    again = export_eps(win, os.path.join(home, "exported-again.eps"))
    if len(again) != 2 * len(moves):
        raise SystemExit("after the import the glyph has %d contours, not %d" % (len(again), 2 * len(moves)))
    print("EPS imported: the glyph now has", len(again), "contours")
    return len(again)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3)
