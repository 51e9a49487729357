#!/usr/bin/env python3
"""A long session of velmo on a virtual X display, repeated, to catch an
abnormal end or a window that never shows: each run starts velmo on fresh
copies of two fonts, opens every entry of the Tools menu (each must show a
new window), exports the first font through File, Export (every format),
edits glyph 'A' in the glyph editor (Quick Mode drags, a digitized contour
closed, undone and redone, an EPS export), starts and quits a second
instance, saves the font, closes the editor and quits with Ctrl+Q, which
must end with status 0. Core dumps are kept (the core size limit raised,
velmo run in a folder of its own); every run's folder with a core, a
missing window or a failed step is kept under OUTDIR, the others removed.
Not run by CTest (a run takes about a minute):

    run_longrun.py VELMO FONT1 FONT2 OUTDIR [RUNS]   (runs itself again under xvfb-run)
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (Velmo, focus, font_title, popup_after, screenshot, settled, shown_windows,  # noqa: E402
                        tools_entry, velmo_windows, wait_for, window_name, xvfb_main)

TOOLS_ENTRIES = 10   # the enabled entries of the Tools menu for the two fonts


def key(*ks, pause=0.2):
    for k in ks:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False)
        time.sleep(pause)


def mouse(*args, pause=0.08):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=False)
    time.sleep(pause)


def shot(folder, name):
    """A screenshot into the run's folder, if the display gives one."""
    try:
        screenshot(folder, folder, name)
    except Exception as e:  # noqa: BLE001 - a picture is a help, not a check
        print("no screenshot:", e)


def geometry(wid):
    from xvfb_velmo import geometry as g
    return g(wid)


def one_run(velmo, fonts, folder, log):
    """One session; the problems found (empty: none)."""
    problems = []
    copies = []
    for f in fonts:
        c = os.path.join(folder, os.path.basename(f))
        shutil.copyfile(f, c)
        copies.append(c)
    os.chdir(folder)
    run = Velmo(velmo, copies, "longrun")
    try:
        main = run.main_window(font_title(copies[-1]))
    except SystemExit:
        problems.append("no main window within 60 s")
        run.proc.kill()
        run.proc.wait()
        return problems, run
    editor = None
    # Every entry of the Tools menu: a new window each.
    for k in range(TOOLS_ENTRIES):
        opened = tools_entry(main, run.proc.pid, k)
        names = [window_name(w) or "" for w in opened]
        log.write("tools entry %d: %r\n" % (k, names))
        if not opened:
            problems.append("Tools entry %d showed no window" % k)
        for w, n in zip(opened, names):
            if n.startswith("Velmo Glyph Editor"):
                editor = w
        if run.proc.poll() is not None:
            problems.append("velmo ended after Tools entry %d (status %s)" % (k, run.proc.returncode))
            return problems, run
    # File, Export of the font shown (every format checked).
    focus(main)
    shown = shown_windows()
    key("alt+f")
    popup_after(shown, 5)
    key("x")
    try:
        dialog = wait_for(lambda: [w for w in velmo_windows(run.proc.pid) if window_name(w) == "OTF Export Dialog"],
                          "the export dialog", 15)[0]
        focus(dialog)
        key("Return", pause=1)
        wait_for(lambda: not [w for w in velmo_windows(run.proc.pid) if window_name(w) == "OTF Export Dialog"],
                 "the export to end", 120)
        # The files of every format (the last written after the dialog closed).
        want = (".afm", ".zfm", ".fea", ".cha", ".zz")
        try:
            wait_for(lambda: all(any(n.endswith(e) for n in os.listdir(folder)) for e in want), "every export", 120)
        except SystemExit:
            pass
        made = sorted(n for n in os.listdir(folder) if n.endswith(want))
        log.write("exported: %r\n" % made)
        if len(made) < len(want):
            problems.append("File, Export wrote %r only" % made)
    except SystemExit as e:
        problems.append(str(e))
    # The glyph editor: 'A', edits, an EPS export.
    if editor and run.proc.poll() is None:
        focus(editor)
        x, y, w, h = geometry(editor)
        cx, cy = x + (w - 350) // 2, y + h // 2
        # 'A', glyph 36, through Next (Ctrl+Right) from glyph 0.
        for _ in range(36):
            key("ctrl+Right", pause=0.03)
        time.sleep(0.5)
        log.write("editor: %r\n" % window_name(editor))
        mouse("mousemove", cx, cy)
        key("q")
        for i in range(3):
            mouse("mousemove", cx + 40 * i, cy - 30 * i)
            mouse("mousedown", 1)
            for j in range(1, 6):
                mouse("mousemove", cx + 40 * i + 6 * j, cy - 30 * i + 4 * j, pause=0.03)
            mouse("mouseup", 1)
        key("ctrl+z", "ctrl+z", "ctrl+shift+z")
        key("asciicircum")
        for dx, dy, button, mods in ((0, 0, 1, None), (60, 0, 2, None), (60, 60, 2, None), (0, 60, 2, None),
                                     (0, 60, 2, "ctrl")):
            mouse("mousemove", cx + 150 + dx, cy + dy)
            if mods:
                mouse("keydown", mods)
            mouse("click", button)
            if mods:
                mouse("keyup", mods)
        key("ctrl+z", "ctrl+shift+z", "ctrl+z")
        eps = os.path.join(folder, "glyph.eps")
        shown = shown_windows()
        key("ctrl+shift+alt+s")
        popup_after(shown, 5)
        subprocess.run(["xdotool", "type", "--delay", "10", eps], check=False)
        key("Return", pause=1)
        try:
            wait_for(lambda: os.path.exists(eps), "the EPS export", 20)
        except SystemExit:
            problems.append("the editor's EPS export wrote no file")
    elif not editor:
        problems.append("no glyph editor window")
    # A second instance, started and quit.
    if run.proc.poll() is None:
        ours = set(run.windows())
        second = Velmo(velmo, [], "longrun2")
        try:
            # Its main window: a new one titled "Velmo:" (no file open).
            w2 = wait_for(lambda: [w for w in second.windows() if w not in ours and window_name(w) == "Velmo:"],
                          "the second instance's main window", 60)[0]
            settled(w2)
            log.write("second instance windows: %r\n" % [(w, window_name(w)) for w in second.windows()])
            focus(w2)
            rc2 = second.quit_keys(w2)
            if rc2 is None:
                shot(folder, "velmo_longrun_second")
            if rc2 != 0:
                problems.append("the second instance ended with %r" % rc2)
        except SystemExit:
            problems.append("the second instance showed no window")
            second.proc.kill()
        second.finish()
    # Save, close the editor, quit.
    if run.proc.poll() is None:
        focus(main)
        key("ctrl+s", pause=1)
        if editor:
            subprocess.run(["xdotool", "key", "--window", editor, "ctrl+w"], check=False)
            time.sleep(0.5)
        focus(main)
        key("ctrl+q")
        deadline = time.time() + 30
        while run.proc.poll() is None and time.time() < deadline:
            # A question (unsaved changes of the other font): Yes.
            for w in velmo_windows(run.proc.pid):
                if (window_name(w) or "") in ("File Close", "Velmo"):
                    focus(w)
                    key("Return")
            time.sleep(0.5)
        if run.proc.poll() is None:
            problems.append("velmo did not quit within 30 s")
            shot(folder, "velmo_longrun_hang")
            run.proc.kill()
            run.proc.wait()
    rc = run.proc.returncode
    if rc != 0:
        problems.append("velmo ended with status %r" % rc)
    return problems, run


def inner(velmo, font1, font2, outdir, runs="1"):
    soft, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))
    os.makedirs(outdir, exist_ok=True)
    bad = 0
    started = time.time()
    runs = os.path.basename(runs)  # every argument came as an absolute path
    for n in range(int(runs)):
        folder = tempfile.mkdtemp(prefix="run%03d-" % n, dir=outdir)
        with open(os.path.join(folder, "steps.txt"), "w") as log:
            t0 = time.time()
            problems, run = one_run(velmo, [font1, font2], folder, log)
            cores = [f for f in os.listdir(folder) if f.startswith("core")]
            if cores:
                problems.append("core dumps: %r" % cores)
            out = run.finish() if run else ""
            log.write(out)
            for p in problems:
                log.write("PROBLEM: %s\n" % p)
        print("run %d: %.0f s, %s" % (n, time.time() - t0, "; ".join(problems) if problems else "ok"), flush=True)
        if problems:
            bad += 1
        else:
            shutil.rmtree(folder, ignore_errors=True)
    print("%d runs in %.0f s, %d with problems" % (int(runs), time.time() - started, bad))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 4, fonts=None, least=True)
