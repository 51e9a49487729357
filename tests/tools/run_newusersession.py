#!/usr/bin/env python3
"""A new user's first session with velmo on a 1280x800 virtual X display
(xvfb-run), with the real pointer and keys (xdotool), screenshots as PNG in
OUTDIR: velmo opens a copy of DejaVuSans; the wheel over the browser's grid
scrolls it and back; a click selects cell A and Tools, Glyph Editor opens A
in a window that fits the screen; Ctrl+A, M (Merge) and O (Rounding), each
page scrolled down with the wheel until its Execute button is in view and
the button clicked; each tab under the docks clicked shows its own dock; Q
(Quick Mode) and a drag move a point; Ctrl+S saves, after which the tree's
caption is as it was before the edits (no "*"); a double click on "'head'
table" opens a node window that grows with its row opened by "+" to at
least five rows; Ctrl+Q quits at once with status 0, asking nothing, and
fontTools reads the saved 'A' with the merged contours.

    run_newusersession.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (ScreenDump, Velmo, focus, font_title, geometry, mapped, popup_after, screenshot,  # noqa: E402
                        settled, shown_windows, top_windows, wait_for, window_name, xvfb_main)

SCREEN = "-screen 0 1280x800x24"
FRAME = (160, 160, 164)       # the frame of a glyph cell
BORDER = (171, 171, 171)      # a push button's, a line edit's, the current tab's border
TAB = (188, 188, 188)         # the other tabs' borders


def selected(p):
    """A pixel of a selected row of the tree (a blue, shaded where the tree
    has the focus)."""
    return p[2] > 150 and p[2] > p[0] + 80


class Shot:
    """The display's pixels (or a window's, its own origin at 0, 0), dumped
    once."""

    def __init__(self, wid=None):
        where = ["-id", str(wid)] if wid else ["-root"]
        data = subprocess.run(["xwd", "-silent"] + where, capture_output=True, check=True).stdout
        d = ScreenDump(data=data)
        self.w, self.h, self.bpl, self.step, self.pixels = d.width, d.height, d.bpl, d.step, d.pixels
        shifts = [(m & -m).bit_length() - 1 for m in d.masks]
        self.order, self.masks, self.shifts = d.order, d.masks, shifts

    def at(self, x, y):
        i = y * self.bpl + x * self.step
        v = int.from_bytes(self.pixels[i:i + self.step], self.order)
        return tuple(((v & m) >> s) * 255 // (m >> s) for m, s in zip(self.masks, self.shifts))

    def area(self, rect):
        x0, y0, x1, y1 = rect
        return b"".join(self.pixels[y * self.bpl + x0 * self.step:y * self.bpl + x1 * self.step] for y in range(y0, y1))


def raise_window(wid):
    """Brings a window to the front (no window manager does it) and gives it
    the focus."""
    subprocess.run(["xdotool", "windowraise", wid], check=False)
    focus(wid)
    time.sleep(0.2)


def mouse(*args, pause=0.1):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)
    time.sleep(pause)


def click(x, y, button=1, repeat=1):
    mouse("mousemove", x, y)
    mouse("click", "--repeat", repeat, "--delay", 80, button)


def keys(*ks):
    for k in ks:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False)
        time.sleep(0.15)


def changed(rect, before, seconds=10):
    """Waits until a region of the display differs from a picture of it."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if Shot().area(rect) != before:
            return True
        time.sleep(0.1)
    return False


def runs(shot, rect, colour, vertical, least, most=10 ** 6):
    """The lines (x for vertical, y for horizontal) of a region holding a run
    of a colour at least least and at most most pixels long."""
    x0, y0, x1, y1 = rect
    found = set()
    outer = range(x0, x1) if vertical else range(y0, y1)
    inner = range(y0, y1) if vertical else range(x0, x1)
    for a in outer:
        n = 0
        for b in inner:
            p = shot.at(a, b) if vertical else shot.at(b, a)
            if p == colour:
                n += 1
                continue
            if least <= n <= most:
                found.add(a)
            n = 0
        if least <= n <= most:
            found.add(a)
    return sorted(found)


def pairs(lines):
    """Cell edges (left, right) from the frame lines: one cell's right edge
    lies two pixels before the next one's left edge."""
    out, i = [], 0
    while i + 1 < len(lines):
        out.append((lines[i], lines[i + 1]))
        i += 2
    return out


def grid_cells(shot, rect):
    """Columns and rows (edges) of the glyph cells shown in a region."""
    cols = pairs(runs(shot, rect, FRAME, True, 40))
    if not cols:
        raise SystemExit("no glyph cells on the screen")
    c0 = cols[0]
    rows = pairs(runs(shot, (c0[0], rect[1], c0[1] + 1, rect[3]), FRAME, False, c0[1] - c0[0] - 4))
    return cols, rows


def buttons(shot, rect):
    """Push buttons in a region: rectangles of the border colour 16 to 40
    pixels tall whose inside is a light gradient (a line edit's is white)."""
    x0, y0, x1, y1 = rect
    found = []
    for y in range(y0, y1):
        x = x0
        while x < x1:
            if shot.at(x, y) != BORDER:
                x += 1
                continue
            # A top edge: the border runs on to the right.
            e = x
            while e + 1 < x1 and shot.at(e + 1, y) == BORDER:
                e += 1
            if e - x >= 50 and shot.at(x + 5, y + 1) != BORDER:
                bottom = next((b for b in range(y + 16, min(y + 41, y1)) if shot.at(x + (e - x) // 2, b) == BORDER), None)
                if bottom:
                    top_in, low_in = shot.at(x + 5, y + 2), shot.at(x + 5, bottom - 2)
                    if top_in != (255, 255, 255) and top_in[0] > low_in[0] + 4:
                        found.append((x, y, e, bottom))
            x = e + 1
    return found


def tabs(shot, rect):
    """The x edges of the tabs under the docks in a region: tab borders are
    vertical runs of their colours 16 to 32 pixels long."""
    xs = sorted(set(runs(shot, rect, TAB, True, 16, 32) + runs(shot, rect, BORDER, True, 16, 32)))
    edges = []
    for x in xs:
        if not edges or x - edges[-1] > 20:
            edges.append(x)
    return edges


def plus_mark(shot, rect):
    """The centre of a dark "+" in a region (a bar 5 to 13 pixels long
    crossed in its middle by an equal one, light around; of several the
    most even), or None."""
    x0, y0, x1, y1 = rect
    found = []

    def dark(x, y):
        return x0 <= x < x1 and y0 <= y < y1 and sum(shot.at(x, y)) <= 300

    for y in range(y0, y1):
        x = x0
        while x < x1:
            if not dark(x, y):
                x += 1
                continue
            e = x
            while dark(e + 1, y):
                e += 1
            n = e - x + 1
            cx, h = (x + e) // 2, (e - x) // 2
            if 5 <= n <= 13:
                up = next(d for d in range(0, n + 2) if not dark(cx, y - d - 1))
                down = next(d for d in range(0, n + 2) if not dark(cx, y + d + 1))
                corners = [(cx - h, y - h), (cx + h, y - h), (cx - h, y + h), (cx + h, y + h)]
                if abs(up - h) <= 2 and abs(down - h) <= 2 and not any(dark(a, b) for a, b in corners):
                    found.append((abs(up - h) + abs(down - h) + abs(up - down), -cx, cx, y))
            x = e + 1
    return min(found)[2:] if found else None


def tree_caption_band(shot, main):
    """A picture of the tree's caption: the band above its selected row."""
    mx, my, mw, mh = main
    col = mx + 245
    top = next((y for y in range(my, my + 200) if selected(shot.at(col, y))), None)
    if top is None:
        raise SystemExit("no selected row in the tree")
    return (mx + 12, top - 20, mx + 250, top - 2)


START = time.time()


def step(what):
    print("%5.1f s  %s" % (time.time() - START, what))


def inner(velmo, font, outdir):
    run = Velmo(velmo, [font], "newusersession")
    home = run.home
    main = run.main_window(font_title(font))
    mg = geometry(main)
    step(" ".join(str(a) for a in ("main window:", mg,)))
    screenshot(home, outdir, "velmo_newuser_session_start")
    shot = Shot()
    caption = tree_caption_band(shot, mg)
    clean_caption = shot.area(caption)

    # The wheel over the grid scrolls it down and back up.
    grid_rect = (mg[0] + 260, mg[1] + 60, mg[0] + mg[2] - 150, mg[1] + mg[3] - 30)
    cols, rows = grid_cells(shot, grid_rect)
    step(" ".join(str(a) for a in ("grid: %d columns, %d rows shown" % (len(cols), len(rows)),)))
    cells = (cols[0][0], rows[0][0], cols[-1][1], rows[-1][1])
    picture = shot.area(cells)
    mouse("mousemove", (cols[0][0] + cols[0][1]) // 2, (rows[0][0] + rows[0][1]) // 2)
    mouse("click", 5)
    if not changed(cells, picture):
        raise SystemExit("the wheel did not scroll the grid")
    mouse("click", 4)
    deadline = time.time() + 10
    while Shot().area(cells) != picture and time.time() < deadline:
        time.sleep(0.1)
    if Shot().area(cells) != picture:
        raise SystemExit("the wheel up did not scroll the grid back")
    step(" ".join(str(a) for a in ("the wheel scrolls the grid and back",)))

    # Cell A (glyph 36) selected, Tools, Glyph Editor.
    n = len(cols)
    r, c = divmod(36, n)
    pitch = rows[1][0] - rows[0][0] if len(rows) > 1 else rows[0][1] - rows[0][0] + 2
    top = rows[0][0] + r * pitch
    x = (cols[c][0] + cols[c][1]) // 2
    y = min(top + 12, grid_rect[3] - 8)
    click(x, y)
    time.sleep(0.3)
    screenshot(home, outdir, "velmo_newuser_session_cell_A")
    before = run.windows()
    editor = None
    for attempt in range(3):
        focus(main)
        shown = shown_windows()
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
        popup_after(shown, 5)
        subprocess.run(["xdotool", "key", "Up"], check=False)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=False)
        try:
            editor = wait_for(lambda: [w for w in run.windows() if w not in before and
                                       (window_name(w) or "").startswith("Velmo Glyph Editor")], "the glyph editor", 20)[0]
            break
        except SystemExit:
            if attempt == 2:
                raise
            subprocess.run(["xdotool", "key", "Escape"], check=False)
    # The window is mapped before its title names the glyph: the title is
    # read once it does (" - <glyph> - <name>" after the font's name).
    title = wait_for(lambda: (lambda t: t if t.count(" - ") >= 3 else None)(window_name(editor) or ""),
                     "the glyph editor's title with its glyph", 10)
    step(" ".join(str(a) for a in ("glyph editor:", title,)))
    if not title.endswith(" - 36 - A"):
        raise SystemExit("Tools, Glyph Editor opened %r, not glyph 36 'A'" % title)
    settled(editor)
    eg = geometry(editor)
    step(" ".join(str(a) for a in ("glyph editor geometry:", eg,)))
    if eg[0] < 0 or eg[1] < 0 or eg[0] + eg[2] > 1280 or eg[1] + eg[3] > 800 or eg[2] > 1152 or eg[3] > 720:
        raise SystemExit("the glyph editor does not fit the 1280x800 screen at 90 %%: %r" % (eg,))
    screenshot(home, outdir, "velmo_newuser_session_editor_A")

    # The tool pages: scrolled down by the wheel, their Execute pressed.
    ex, ey, ew, eh = eg
    dock = (ex + ew - 330, ey + 60, ex + ew - 2, ey + eh - 2)
    canvas = (ex + 20, ey + 90, ex + ew - 360, ey + eh - 60)
    focus(editor)
    mouse("mousemove", (canvas[0] + canvas[2]) // 2, (canvas[1] + canvas[3]) // 2)
    keys("ctrl+a")
    for key, name in (("m", "Merge"), ("o", "Rounding")):
        keys(key)
        time.sleep(0.5)
        settled(editor)
        mouse("mousemove", dock[0] + 150, (dock[1] + dock[3]) // 2 + 60)
        mouse("click", "--repeat", 8, "--delay", 30, 5)
        time.sleep(0.5)
        shot = Shot()
        # The page's lower part, where its buttons are once it is scrolled down.
        found = buttons(shot, (dock[0], dock[1] + 250, dock[2], dock[3] - 40))
        if not found:
            raise SystemExit("no button on the %s page" % name)
        low = max(b[1] for b in found)
        execute = max((b for b in found if b[1] >= low - 4), key=lambda b: b[0])
        step(" ".join(str(a) for a in (name, "Execute button at", execute,)))
        screenshot(home, outdir, "velmo_newuser_session_%s_page" % name.lower())
        before_canvas = shot.area(canvas)
        click((execute[0] + execute[2]) // 2, (execute[1] + execute[3]) // 2)
        if not changed(canvas, before_canvas):
            raise SystemExit("%s's Execute changed nothing on the canvas" % name)
        step(" ".join(str(a) for a in (name, "executed",)))

    # Each tab under the docks shows its own dock.
    shot = Shot()
    bar = (dock[0], ey + eh - 60, ex + ew, ey + eh - 2)
    edges = tabs(shot, bar)
    if len(edges) < 4:
        raise SystemExit("the tabs of the docks are not on the screen (edges %r)" % edges)
    band = next(y for y in range(bar[1], bar[3]) if shot.at(edges[0], y) in (TAB, BORDER))
    pictures = []
    for i in range(len(edges) - 1):
        above = (dock[0], dock[1], dock[2], band - 4)
        picture = Shot().area(above)
        click((edges[i] + edges[i + 1]) // 2, band + 10)
        changed(above, picture, 2)
        now = Shot().area(above)
        pictures.append(now)
        if i == 0:
            screenshot(home, outdir, "velmo_newuser_session_tab_magnifier")
    if len(set(pictures)) != len(pictures):
        raise SystemExit("two tabs under the docks show the same picture")
    step(" ".join(str(a) for a in ("tabs clicked:", len(pictures),)))
    # Back to the Tools dock, the last tab.
    click((edges[-2] + edges[-1]) // 2, band + 10)

    # A point moved with Quick Mode and the font saved.
    focus(editor)
    mouse("mousemove", (canvas[0] + canvas[2]) // 2, (canvas[1] + canvas[3]) // 2)
    keys("q")
    picture = Shot().area(canvas)
    cx, cy = (canvas[0] + canvas[2]) // 2, (canvas[1] + canvas[3]) // 2
    mouse("mousemove", cx, cy)
    mouse("mousedown", 1)
    for i in range(1, 9):
        mouse("mousemove", cx + 5 * i, cy - 3 * i, pause=0.03)
    time.sleep(0.3)
    mouse("mouseup", 1)
    if not changed(canvas, picture):
        raise SystemExit("the Quick Mode drag moved nothing")
    keys("ctrl+s")
    time.sleep(0.5)
    raise_window(main)
    deadline = time.time() + 20
    while Shot().area(caption) != clean_caption and time.time() < deadline:
        time.sleep(0.2)
    if Shot().area(caption) != clean_caption:
        screenshot(home, outdir, "velmo_newuser_session_marked")
        raise SystemExit("after Ctrl+S in the glyph editor the tree's caption still differs (the \"*\")")
    step(" ".join(str(a) for a in ("saved: the tree's caption shows no \"*\"",)))
    screenshot(home, outdir, "velmo_newuser_session_saved")

    # "'head' table" double clicked: a node window; "+" opens its row.
    raise_window(main)
    shot = Shot()
    caption_row = tree_caption_band(shot, mg)[3] + 2
    click(mg[0] + 60, caption_row + 8)
    # Typed, the item's first letters select it (the tree's keyboard search);
    # the main window's title then names the 'head' table's node.
    subprocess.run(["xdotool", "type", "--delay", "40", "'head"], check=False)
    try:
        wait_for(lambda: (window_name(main) or "").endswith("/OTF/head"), "the tree to select \"'head' table\"", 10)
    except SystemExit:
        raise SystemExit("typing 'head into the tree did not select \"'head' table\" (title %r)" % window_name(main))
    shot = Shot()
    head = next((y for y in range(caption_row, mg[1] + mg[3]) if selected(shot.at(mg[0] + 245, y))), None)
    if head is None:
        raise SystemExit("no row selected in the tree")
    before = run.windows()

    def node_window():
        return [w for w in run.windows() if w not in before and (window_name(w) or "").endswith("/OTF/head")]
    click(mg[0] + 120, head + 8, repeat=2)
    try:
        node = wait_for(node_window, "the node window of 'head'", 20)[0]
    except SystemExit:
        # On a loaded machine the two clicks can come further apart than a
        # double-click's interval, and the row is only selected again: the
        # user double-clicks once more.
        step("no node window after the double-click: once more")
        click(mg[0] + 120, head + 8, repeat=2)
        node = wait_for(node_window, "the node window of 'head'", 40)[0]
    # The window's own pixels (on this display a new top-level window may
    # show black in a dump of the whole screen).
    settled(node)
    ng = geometry(node)
    step(" ".join(str(a) for a in ("node window:", window_name(node), ng,)))
    mark = None
    deadline = time.time() + 10
    while not mark and time.time() < deadline:
        # Below the column titles: the table's one row.
        mark = plus_mark(Shot(node), (2, ng[3] // 2, min(ng[2], 600) - 2, ng[3] - 2))
        time.sleep(0.2)
    if not mark:
        screenshot(home, outdir, "velmo_newuser_session_node")
        raise SystemExit("no \"+\" in the node window")
    click(ng[0] + mark[0], ng[1] + mark[1])
    wait_for(lambda: geometry(node)[3] > ng[3], "the node window to grow", 10)
    time.sleep(0.3)
    grown = geometry(node)
    row = ng[3] / 2.0
    shown_rows = int(grown[3] / row) - 1
    step(" ".join(str(a) for a in ("node window grown:", grown, "about %d rows" % shown_rows,)))
    screenshot(home, outdir, "velmo_newuser_session_node")
    if shown_rows < 5:
        raise SystemExit("the node window shows %d rows" % shown_rows)
    subprocess.run(["xdotool", "key", "--window", node, "ctrl+w"], check=False)

    # Quit asks nothing: velmo ends at once.
    raise_window(main)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+q"], check=False)
    try:
        rc = run.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        asking = [n for w, n in top_windows() if mapped(w) and n and not n.startswith("Velmo")]
        screenshot(home, outdir, "velmo_newuser_session_quit")
        run.proc.kill()
        raise SystemExit("Ctrl+Q did not quit (windows: %r)" % asking)
    out = run.finish()
    if rc != 0:
        raise SystemExit("exit status %d\n%s" % (rc, out))
    # fontTools reads the saved 'A': the merged .notdef's contours too.
    # fontTools is installed for the system's Python.
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    check = subprocess.run([python, "-c",
                            "import sys\nfrom fontTools.ttLib import TTFont\n"
                            "g = TTFont(sys.argv[1])['glyf']['A']\nprint(g.numberOfContours)", font],
                           capture_output=True, text=True)
    if check.returncode != 0 or int(check.stdout.strip() or 0) < 4:
        raise SystemExit("fontTools reads 'A' with %r contours: %s" % (check.stdout.strip(), check.stderr))
    step(" ".join(str(a) for a in ("saved 'A' has", check.stdout.strip(), "contours; quit with status 0",)))


if __name__ == "__main__":
    import xvfb_velmo
    xvfb_velmo.SCREEN = SCREEN
    xvfb_main(__file__, __doc__, inner, 3)
