#!/usr/bin/env python3
"""Starts velmo as a user does, on a virtual X display, with a copy of
DejaVuSans: checks that a top-level window titled "Velmo:" and the file's
caption appears (xwininfo), saves a screenshot of the display as a PNG,
quits with Ctrl+Q and checks the node statistics on standard error; then
starts it without arguments, and with a toolkit option and two fonts; last
it exports the font: File, Export, the window "OTF Export Dialog" found and
shot, Return, and the five files it offers for DejaVuSans written beside
the font; and it imports a feature file: File, Import, the file typed into
the file dialog, the "Feature Import Dialog" shot and accepted, Ctrl+S, and
fontTools reads the new feature of the saved font.

    run_check.py VELMO FONT OUTDIR      (runs itself again under xvfb-run)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib


def xwd_to_png(xwd, png):
    """A TrueColor ZPixmap screen dump (as xwd writes it) as an RGB PNG."""
    data = open(xwd, "rb").read()
    h = struct.unpack(">25I", data[:100])
    header_size, fmt, depth, width, height = h[0], h[2], h[3], h[4], h[5]
    byte_order, bpp, bpl = h[7], h[11], h[12]
    masks = h[14:17]
    ncolors = h[19]
    if fmt != 2 or bpp not in (24, 32):
        raise SystemExit("unsupported screen dump (format %d, %d bits)" % (fmt, bpp))
    pixels = data[header_size + 12 * ncolors:]
    step = bpp // 8
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        return ((value & mask) >> shift) * 255 // top if top else 0

    # Where every channel is a whole byte of the pixel (the usual 24-bit
    # TrueColor visual), a row's channels are slices of its bytes; else each
    # pixel is taken apart by the masks (a pixel at a time in Python, about
    # 3.5 s for a 1280 x 1024 display).
    def byte_of(mask):
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            return None
        return shift // 8 if order == "little" else step - 1 - shift // 8

    places = [byte_of(m) for m in masks]
    rows = []
    for y in range(height):
        line = pixels[y * bpl:y * bpl + width * step]
        row = bytearray(1 + 3 * width)
        if None not in places:
            for c, b in enumerate(places):
                row[1 + c::3] = line[b::step]
        else:
            for x in range(width):
                v = int.from_bytes(line[x * step:(x + 1) * step], order)
                row[1 + 3 * x:4 + 3 * x] = bytes(channel(v, m) for m in masks)
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(png, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        out.write(chunk(b"IEND", b""))


STATS = ["*** total of findNode() calls = ", "*** total of checkpath() calls = ",
         "*** total of validate() calls = ", "*** total of new nodes = ",
         "*** total of nodes left = ", "*** max number of nodes = "]


def run_once(velmo, args, title, outdir, shot):
    """Starts velmo with args, waits for its window titled title, saves a
    screenshot when shot is given, quits with Ctrl+Q; returns its log."""
    home = tempfile.mkdtemp(prefix="velmo-run-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    err = open(os.path.join(home, "stderr.txt"), "w+")
    log = open(os.path.join(home, "stdout.txt"), "w+")
    proc = subprocess.Popen([velmo] + args, stdout=log, stderr=err, env=env)
    found = ""
    deadline = time.time() + 60
    while time.time() < deadline and proc.poll() is None:
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        lines = [l for l in tree.splitlines() if '"%s"' % title in l]
        if lines:
            found = lines[0]
            break
        time.sleep(0.3)
    if not found:
        proc.kill()
        raise SystemExit("no window titled %r (velmo %s)" % (title, "ended" if proc.poll() is not None else "running"))
    print("window:", found.strip())
    time.sleep(1.0)  # let it paint
    if shot:
        xwd = os.path.join(home, "screen.xwd")
        subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
        os.makedirs(outdir, exist_ok=True)
        png = os.path.join(outdir, shot)
        xwd_to_png(xwd, png)
        print("screenshot:", png)
    wid = found.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "ctrl+q"], check=False)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=False)
    try:
        rc = proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        raise SystemExit("velmo did not quit on Ctrl+Q")
    err.seek(0)
    stats = err.read()
    log.seek(0)
    out = log.read()
    shutil.rmtree(home, ignore_errors=True)
    missing = [e for e in STATS if e not in stats]
    if rc != 0 or missing:
        raise SystemExit("exit status %d, statistics missing: %s\n%s" % (rc, missing, stats))
    print("quit with status 0 and the node statistics")
    return out


def wait_window(title, proc, seconds=60):
    """The xwininfo line of the window titled title, or empty."""
    deadline = time.time() + seconds
    while time.time() < deadline and proc.poll() is None:
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        lines = [l for l in tree.splitlines() if '"%s"' % title in l]
        if lines:
            return lines[0]
        time.sleep(0.3)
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


def run_export(velmo, font, outdir):
    """File, Export on the font, the dialog answered with Return: the
    outline font file, ZFM, CHA, AFM and feature file beside the font."""
    home = tempfile.mkdtemp(prefix="velmo-run-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo, font], stdout=log, stderr=err, env=env)
    main = wait_window("Velmo:" + os.path.abspath(font) + "/", proc)
    if not main:
        proc.kill()
        raise SystemExit("no main window for the export")
    time.sleep(1.0)
    wid = main.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "alt+f"], check=False)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "x"], check=False)
    dialog = wait_window("OTF Export Dialog", proc, 30)
    if not dialog:
        proc.kill()
        raise SystemExit("no window titled 'OTF Export Dialog'")
    print("window:", dialog.strip())
    time.sleep(2.0)  # let it paint
    did = dialog.split()[0]
    shoot(home, outdir, "velmo_export_dialog.png", did)
    subprocess.run(["xdotool", "windowfocus", "--sync", did], check=False)
    subprocess.run(["xdotool", "key", "--window", did, "Return"], check=False)
    stem = os.path.splitext(os.path.abspath(font))[0]
    wanted = [stem + "." + e for e in ("zz", "zfm", "cha", "afm", "fea")]
    deadline = time.time() + 90
    while time.time() < deadline and not all(os.path.exists(w) for w in wanted):
        time.sleep(0.5)
    time.sleep(1.0)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "ctrl+q"], check=False)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=False)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
    log.seek(0)
    out = log.read()
    shutil.rmtree(home, ignore_errors=True)
    missing = [w for w in wanted if not os.path.exists(w)]
    if missing:
        raise SystemExit("export files missing: %s\n%s" % (missing, out))
    if os.path.exists(stem + ".uvs"):
        raise SystemExit("a variation sequence file for a font without them")
    print("exported:", " ".join(os.path.basename(w) for w in wanted))


FONTTOOLS_PYTHON = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else "python3"


def run_import(velmo, font, outdir):
    """File, Import with the feature filter (the last filter chosen, as the
    settings keep it), a feature file typed into the file dialog, the
    "Feature Import Dialog" shot and accepted with Return, Ctrl+S: fontTools
    reads the new GSUB feature of the saved font."""
    home = tempfile.mkdtemp(prefix="velmo-run-home.")
    os.makedirs(os.path.join(home, ".config", "ZYN++"))
    with open(os.path.join(home, ".config", "ZYN++", "Velmo.conf"), "w") as conf:
        conf.write("[filter]\nimport=Feature file (*.fea *.txt)\n")
    fea = os.path.join(os.path.dirname(os.path.abspath(font)), "run_import.fea")
    with open(fea, "w") as f:
        f.write("languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature ss05 {\n  sub a by b;\n} ss05;\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", TZ="UTC")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(home, "stdout.txt"), "w+")
    err = open(os.path.join(home, "stderr.txt"), "w+")
    proc = subprocess.Popen([velmo, font], stdout=log, stderr=err, env=env)
    main = wait_window("Velmo:" + os.path.abspath(font) + "/", proc)
    if not main:
        proc.kill()
        raise SystemExit("no main window for the import")
    time.sleep(1.0)
    wid = main.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "alt+f"], check=False)
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "i"], check=False)
    files = wait_window("Select file to import", proc, 30)
    if not files:
        proc.kill()
        raise SystemExit("no window titled 'Select file to import'")
    time.sleep(1.5)
    fid = files.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", fid], check=False)
    subprocess.run(["xdotool", "type", "--delay", "20", fea], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    dialog = wait_window("Feature Import Dialog", proc, 60)
    if not dialog:
        proc.kill()
        log.seek(0)
        raise SystemExit("no window titled 'Feature Import Dialog'\n" + log.read())
    print("window:", dialog.strip())
    time.sleep(1.5)
    did = dialog.split()[0]
    shoot(home, outdir, "velmo_featureimport_dialog.png", did)
    subprocess.run(["xdotool", "windowfocus", "--sync", did], check=False)
    subprocess.run(["xdotool", "key", "--window", did, "Return"], check=False)
    time.sleep(1.5)
    before = os.path.getmtime(font)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    subprocess.run(["xdotool", "key", "--window", wid, "ctrl+s"], check=False)
    deadline = time.time() + 30
    while time.time() < deadline and os.path.getmtime(font) == before:
        time.sleep(0.5)
    time.sleep(1.0)
    subprocess.run(["xdotool", "key", "--window", wid, "ctrl+q"], check=False)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=False)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
    log.seek(0)
    out = log.read()
    shutil.rmtree(home, ignore_errors=True)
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
    run_once(velmo, [font], "Velmo:" + os.path.abspath(font) + "/", outdir, "velmo_run_screen.png")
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
    run_import(velmo, font, outdir)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inner":
        inner(*sys.argv[2:])
        return
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    velmo, font, outdir = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="velmo-run.")
    copy = os.path.join(work, os.path.basename(font))
    shutil.copyfile(font, copy)
    rc = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                          os.path.abspath(__file__), "--inner", os.path.abspath(velmo), copy, outdir])
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)


if __name__ == "__main__":
    main()
