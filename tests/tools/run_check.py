#!/usr/bin/env python3
"""Starts velmo as a user does, on a virtual X display, with a copy of
DejaVuSans: checks that a top-level window titled "Velmo:" and the file's
caption appears (xwininfo), saves a screenshot of the display as a PNG,
quits with Ctrl+Q and checks the node statistics on standard error; then
starts it without arguments, and with a toolkit option and two fonts; last
it exports the font: File, Export, the window "OTF Export Dialog" found and
shot, Return, and the five files it offers for DejaVuSans written beside
the font; it exports a copy of the CJK collection with every box, shoots
the progress window and clicks its Cancel once the first file is written:
the first files stay, the others are not written; and it imports a feature file: File, Import, the file typed into
the file dialog, the "Feature Import Dialog" shot and accepted, Ctrl+S, and
fontTools reads the new feature of the saved font.

    run_check.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import (Velmo, font_title, geometry, mapped, popup_after, screenshot, settled,  # noqa: E402
                        shown_windows, wait_for, xvfb_main, xwd_to_png)


# The node statistics at exit, which velmo prints where asked for.
os.environ["VELMO_NODE_STATISTICS"] = "1"
STATS = ["*** total of findNode() calls = ", "*** total of checkpath() calls = ",
         "*** total of validate() calls = ", "*** total of new nodes = ",
         "*** total of nodes left = ", "*** max number of nodes = "]


def run_once(velmo, args, title, outdir, shot):
    """Starts velmo with args, waits for its window titled title, saves a
    screenshot when shot is given, quits with Ctrl+Q; returns its log."""
    run = Velmo(velmo, args, "run")
    found = wait_window(title, run.proc)
    if not found:
        run.proc.kill()
        raise SystemExit("no window titled %r (velmo %s)" % (title, "ended" if run.proc.poll() is not None else "running"))
    print("window:", found.strip())
    wid = found.split()[0]
    settled(wid)
    if shot:
        screenshot(run.home, outdir, shot)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    rc = run.quit_keys(wid)
    if rc is None:
        raise SystemExit("velmo did not quit on Ctrl+Q")
    run.err.seek(0)
    stats = run.err.read()
    out = run.finish()
    missing = [e for e in STATS if e not in stats]
    if rc != 0 or missing:
        raise SystemExit("exit status %d, statistics missing: %s\n%s" % (rc, missing, stats))
    print("quit with status 0 and the node statistics")
    return out


def start_on(velmo, font, what, settings=None):
    """velmo started on the font (with the settings given), and its main
    window's id, once it has painted, that File (Alt+F) has been pressed in
    (its menu shown)."""
    run = Velmo(velmo, [font], "run", settings)
    main = wait_window(font_title(font), run.proc)
    if not main:
        # What velmo said and how it ended tell a start that failed from one
        # that was only slow.
        status = run.proc.poll()
        run.proc.kill()
        run.err.seek(0)
        run.log.seek(0)
        raise SystemExit("no main window for the %s (%s)\n%s%s" % (
            what, "still running" if status is None else "exit status %d" % status, run.log.read(), run.err.read()))
    wid = main.split()[0]
    settled(wid)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--window", wid, "alt+f"], check=False)
    popup_after(shown)
    return run, wid


def wait_window(title, proc, seconds=60):
    """The xwininfo line of the window titled title, or empty."""
    deadline = time.time() + seconds
    while time.time() < deadline and proc.poll() is None:
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        lines = [l for l in tree.splitlines() if '"%s"' % title in l]
        if lines:
            return lines[0]
        time.sleep(0.1)
    return ""


def shoot(home, outdir, name, window):
    """A picture of one window (a dump of the root may show a new window
    before the server has drawn it)."""
    xwd = os.path.join(home, "screen.xwd")
    subprocess.run(["xwd", "-id", window, "-silent", "-out", xwd], check=True)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, name)
    xwd_to_png(xwd, png)
    print("screenshot:", png)


def accept_export(velmo, font, what, seconds, outdir=None):
    """velmo started on the font, File, Export, the window "OTF Export
    Dialog" found (and shot into outdir when given) and answered with
    Return; the run and its main window's id."""
    run, wid = start_on(velmo, font, what)
    subprocess.run(["xdotool", "key", "x"], check=False)
    dialog = wait_window("OTF Export Dialog", run.proc, seconds)
    if not dialog:
        run.proc.kill()
        raise SystemExit("no window titled 'OTF Export Dialog' for the %s" % what)
    print("window:", dialog.strip())
    did = dialog.split()[0]
    settled(did)
    if outdir:
        shoot(run.home, outdir, "velmo_export_dialog.png", did)
    subprocess.run(["xdotool", "windowfocus", "--sync", did], check=False)
    subprocess.run(["xdotool", "key", "--window", did, "Return"], check=False)
    return run, wid


def run_export(velmo, font, outdir):
    """File, Export on the font, the dialog answered with Return: the
    outline font file, ZFM, CHA, AFM and feature file beside the font."""
    run, wid = accept_export(velmo, font, "export", 30, outdir)
    stem = os.path.splitext(os.path.abspath(font))[0]
    wanted = [stem + "." + e for e in ("zz", "zfm", "cha", "afm", "fea")]
    deadline = time.time() + 90
    # Each file is written beside its name and renamed into place; the quit
    # is taken after the export has returned.
    while time.time() < deadline and not all(os.path.exists(w) for w in wanted):
        time.sleep(0.1)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    run.quit_keys(wid)
    out = run.finish()
    missing = [w for w in wanted if not os.path.exists(w)]
    if missing:
        raise SystemExit("export files missing: %s\n%s" % (missing, out))
    if os.path.exists(stem + ".uvs"):
        raise SystemExit("a variation sequence file for a font without them")
    print("exported:", " ".join(os.path.basename(w) for w in wanted))


CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def run_export_progress(velmo, work, outdir):
    """File, Export on a copy of the CJK collection with every box: the
    progress window "Export" shown and shot while the outline font file is
    written, its Cancel clicked with the real pointer once it names the
    second file (or at once): the files finished stay, no other file, and
    nothing is left beside them."""
    folder = os.path.join(work, "progress")
    os.makedirs(folder, exist_ok=True)
    font = os.path.join(folder, os.path.basename(CJK))
    shutil.copyfile(CJK, font)
    run, wid = accept_export(velmo, font, "progressive export", 60)
    home, proc = run.home, run.proc
    progress = wait_window("Export", proc, 60)
    if not progress:
        proc.kill()
        raise SystemExit("no progress window titled 'Export'")
    pid = progress.split()[0]
    print("window:", progress.strip())
    settled(pid, seconds=5)
    shoot(home, outdir, "velmo_export_progress.png", pid)
    # Cancel, at the lower right of the dialog, clicked once the outline
    # font file is in place.
    stem = os.path.splitext(font)[0]
    deadline = time.time() + 120
    while time.time() < deadline and not os.path.exists(stem + ".zz") and proc.poll() is None:
        time.sleep(0.05)
    x, y, w, h = geometry(pid)
    if None in (x, y, w, h):
        raise SystemExit("the progress window went before its Cancel was clicked")
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w - 45), str(y + h - 22), "click", "1"], check=False)
    deadline = time.time() + 60
    while time.time() < deadline and wait_window("Export", proc, 0.2):
        time.sleep(0.1)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    run.quit_keys(wid)
    out = run.finish()
    left = sorted(n for n in os.listdir(folder) if n != os.path.basename(font))
    if "Export canceled by user; not written:" not in out:
        raise SystemExit("no note of the canceled export\n" + out)
    # The files finished before the cancel took effect: the first ones of
    # the export's order, at least the outline font file, never all.
    order = [os.path.basename(stem) + "." + e for e in ("zz", "zfm", "cha", "afm", "uvs", "fea")]
    if not 1 <= len(left) < len(order) or sorted(order[:len(left)]) != left:
        raise SystemExit("files after the canceled export: %s\n%s" % (left, out))
    print("canceled export left:", " ".join(left))


FONTTOOLS_PYTHON = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else "python3"


def run_import(velmo, font, outdir):
    """File, Import with the feature filter (the last filter chosen, as the
    settings keep it), a feature file typed into the file dialog, the
    "Feature Import Dialog" shot and accepted with Return, Ctrl+S: fontTools
    reads the new GSUB feature of the saved font."""
    fea = os.path.join(os.path.dirname(os.path.abspath(font)), "run_import.fea")
    with open(fea, "w") as f:
        f.write("languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature ss05 {\n  sub a by b;\n} ss05;\n")
    run, wid = start_on(velmo, font, "import", "[filter]\nimport=Feature file (*.fea *.txt)\n")
    home, proc, log = run.home, run.proc, run.log
    subprocess.run(["xdotool", "key", "i"], check=False)
    files = wait_window("Select file to import", proc, 30)
    if not files:
        proc.kill()
        raise SystemExit("no window titled 'Select file to import'")
    fid = files.split()[0]
    settled(fid)
    subprocess.run(["xdotool", "windowfocus", "--sync", fid], check=False)
    subprocess.run(["xdotool", "type", "--delay", "20", fea], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    dialog = wait_window("Feature Import Dialog", proc, 60)
    if not dialog:
        proc.kill()
        log.seek(0)
        raise SystemExit("no window titled 'Feature Import Dialog'\n" + log.read())
    print("window:", dialog.strip())
    did = dialog.split()[0]
    settled(did)
    shoot(home, outdir, "velmo_featureimport_dialog.png", did)
    subprocess.run(["xdotool", "windowfocus", "--sync", did], check=False)
    subprocess.run(["xdotool", "key", "--window", did, "Return"], check=False)
    # The import is done when the dialog has gone.
    wait_for(lambda: not mapped(did), "the feature import dialog to close", 30)
    before = os.path.getmtime(font)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "ctrl+s"], check=False)
    deadline = time.time() + 30
    # The save writes a file beside the font and renames it into place.
    while time.time() < deadline and os.path.getmtime(font) == before:
        time.sleep(0.1)
    run.quit_keys(wid)
    out = run.finish()
    os.remove(fea)
    check = ("from fontTools.ttLib import TTFont\nimport sys\nt=TTFont(sys.argv[1])['GSUB'].table\n"
             "ls=t.LookupList.Lookup\n"
             "print(sorted({(f.FeatureTag, s.mapping.get('a')) for f in t.FeatureList.FeatureRecord"
             " if f.FeatureTag == 'ss05' for i in f.Feature.LookupListIndex for s in ls[i].SubTable}))")
    got = subprocess.run([FONTTOOLS_PYTHON, "-c", check, font], capture_output=True, text=True)
    if got.stdout.strip() != "[('ss05', 'b')]" or "[ERROR]" in out:
        raise SystemExit("the imported feature was not saved: %s %s\n%s" % (got.stdout, got.stderr, out))
    print("imported and saved: ss05 a -> b")


def inner(velmo, font, outdir):
    run_once(velmo, [font], "Velmo:" + os.path.abspath(font) + "/", outdir, "velmo_run_screen")
    # Without arguments: the main window alone, no file; the statistics
    # are printed all the same.
    out = run_once(velmo, [], "Velmo:", outdir, None)
    if "[ERROR]" in out:
        raise SystemExit("errors without a file:\n" + out)
    # Options the toolkit takes are no files; the fonts open in argument
    # order, the last one opened holding the focus and the title.
    second = os.path.join(os.path.dirname(font), "second-" + os.path.basename(font))
    shutil.copyfile(font, second)
    out = run_once(velmo, ["-style", "Fusion", font, second], "Velmo:" + os.path.abspath(second) + "/", outdir,
                   None)
    if "[ERROR]" in out:
        raise SystemExit("the toolkit's options were taken for files:\n" + out)
    run_export(velmo, font, outdir)
    if os.path.exists(CJK):
        run_export_progress(velmo, os.path.dirname(font), outdir)
    run_import(velmo, font, outdir)


if __name__ == "__main__":
    xvfb_main(__file__, __doc__, inner, 3, work_name="run")
