"""What the whole-window runs of velmo on a virtual X display share: the run
of a runner script again under xvfb-run (on copies of its fonts), velmo
started with a private HOME, its windows found by name (xwininfo, xdotool),
keys and focus, the Tools menu's entries, screenshots as PNG, and the quit
with Ctrl+Q that must end with status 0. Used by the run_*.py scripts.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SCREEN = "-screen 0 1280x1024x24"


class ScreenDump:
    """A TrueColor ZPixmap screen dump as xwd writes it: its size, pixel
    layout (bytes a pixel and a line, byte order, channel masks) and
    pixels."""

    def __init__(self, path=None, data=None):
        if data is None:
            data = open(path, "rb").read()
        h = struct.unpack(">25I", data[:100])
        self.format, self.width, self.height = h[2], h[4], h[5]
        self.bpp, self.bpl = h[11], h[12]
        self.order = "little" if h[7] == 0 else "big"
        self.masks = h[14:17]
        self.step = self.bpp // 8
        self.pixels = data[h[0] + 12 * h[19]:]


def xwd_to_png(xwd, png):
    """A TrueColor ZPixmap screen dump (as xwd writes it) as an RGB PNG."""
    dump = ScreenDump(xwd)
    fmt, bpp, width, height, bpl = dump.format, dump.bpp, dump.width, dump.height, dump.bpl
    if fmt != 2 or bpp not in (24, 32):
        raise SystemExit("unsupported screen dump (format %d, %d bits)" % (fmt, bpp))
    pixels, step, order, masks = dump.pixels, dump.step, dump.order, dump.masks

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


def screenshot(home, outdir, name):
    """A dump of the whole display saved as OUTDIR/name.png."""
    xwd = os.path.join(home, name + ".xwd")
    subprocess.run(["xwd", "-root", "-silent", "-out", xwd], check=True)
    os.makedirs(outdir, exist_ok=True)
    png = os.path.join(outdir, name + ".png")
    xwd_to_png(xwd, png)
    print("screenshot:", png)


def picture(wid="root"):
    """The pixels of a window (of the whole display for "root") as xwd dumps
    them, or None when it cannot (the window is gone)."""
    where = ["-root"] if wid == "root" else ["-id", str(wid)]
    dump = subprocess.run(["xwd", "-silent"] + where, capture_output=True)
    if dump.returncode != 0 or len(dump.stdout) < 100:
        return None
    pixels = ScreenDump(data=dump.stdout)
    return pixels.pixels, pixels.step


def settled(wid="root", quiet=0.3, seconds=15, changed_from=None):
    """Waits until the picture of a window (of the whole display by default)
    has painted and stays so: the same in the dumps of quiet seconds, or of
    a second where it is of one colour (a new window that has not painted
    yet holds no picture of its own; some windows are plain or do not paint
    while they wait); with changed_from (a picture taken before a key or a
    click), only once it differs from that one. True, or False when that did
    not come within seconds (the caller goes on as after a fixed wait)."""
    deadline = time.time() + seconds
    last, since = None, time.time()
    while time.time() < deadline:
        got = picture(wid)
        now = time.time()
        if got is None or got != last or got == changed_from:
            last, since = got, now
        elif now - since >= quiet:
            pixels, step = got
            n = len(pixels) // step * step
            if now - since >= max(quiet, 1.0) or pixels[:step] * (n // step) != pixels[:n]:
                return True
        time.sleep(0.05)
    return False


def top_windows():
    """The named top-level windows of the display: (id, name)."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    out = []
    for line in tree.splitlines():
        parts = line.strip().split(None, 1)
        if len(parts) == 2 and parts[0].startswith("0x") and parts[1].startswith('"'):
            name = parts[1].split('"')[1]
            out.append((parts[0], name))
    return out


def mapped(wid):
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    return "IsViewable" in info


def window_name(wid):
    """The name xwininfo gives a window, or None."""
    info = subprocess.run(["xwininfo", "-id", str(wid)], capture_output=True, text=True).stdout
    for line in info.splitlines():
        if "Window id:" in line and '"' in line:
            return line.split('"', 1)[1].rsplit('"', 1)[0]
    return None


def geometry(wid):
    """(x, y, width, height) of a window, from xwininfo."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    values = {}
    for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        m = re.search(key + r":\s+(-?\d+)", info)
        values[key] = int(m.group(1)) if m else None
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"])


def velmo_windows(pid):
    res = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ".*"],
                         capture_output=True, text=True).stdout.split()
    return sorted(set(res))


def wait_for(cond, what, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        v = cond()
        if v:
            return v
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def shown_windows():
    """The top-level windows of the display that are shown (a menu's popup
    among them)."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    ids = [line.split()[0] for line in tree.splitlines() if line.strip().startswith("0x")]
    return [w for w in ids if mapped(w)]


def popup_after(before, seconds=10):
    """Waits until a top-level window not shown before (a menu's popup, a
    dialog) is shown, and a moment more, that it takes the keys that follow;
    its id, or None when none came within seconds."""
    try:
        found = wait_for(lambda: [w for w in shown_windows() if w not in before], "a new window", seconds)
    except SystemExit:
        return None
    time.sleep(0.15)
    return found[0]


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False)
        time.sleep(0.3)


def focus(wid, settle=0.0):
    """Activates and focuses a window, then waits settle seconds."""
    subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=False, capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False, capture_output=True)
    if settle:
        time.sleep(settle)


def new_window(proc, before, prefix, what):
    """The one new velmo window whose name begins with prefix."""
    found = wait_for(lambda: [w for w in velmo_windows(proc.pid)
                              if w not in before and (window_name(w) or "").startswith(prefix)], what, 30)
    return found[0]


def tools_entry(main, pid, steps):
    """Opens the Tools menu, steps down and triggers the entry; the windows
    that appeared."""
    before = velmo_windows(pid)
    focus(main)
    shown = shown_windows()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+t"], check=False)
    popup_after(shown)
    for _ in range(steps):
        subprocess.run(["xdotool", "key", "Down"], check=False)
        time.sleep(0.1)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    try:
        return wait_for(lambda: [w for w in velmo_windows(pid) if w not in before], "a new window", 10)
    except SystemExit:
        return []


def tools_window(main, pid, steps, prefix, what, close_others=False):
    """The window whose name begins with prefix that an entry of the Tools
    menu opens, tried in the order of steps (the entry's place depends on
    the viewers the program has), and the steps to its entry. A window of
    another entry is closed again (Ctrl+W) where close_others says so, that
    it may not cover the one sought; else it stays open until the font
    closes. The steps are tried twice: on a loaded machine a key pressed
    while the menu was still opening can be lost."""
    for k in list(steps) * 2:
        opened = tools_entry(main, pid, k)
        if not opened:
            continue
        # A window may be shown a moment before its title is set.
        try:
            ours = wait_for(lambda: [w for w in opened if (window_name(w) or "").startswith(prefix)], what, 0.5)
            return ours[0], k
        except SystemExit:
            pass
        if close_others:
            for w in opened:
                focus(w)
                key("ctrl+w")
            time.sleep(0.5)
    raise SystemExit("no entry of the Tools menu opened the " + what)


class Velmo:
    """velmo started with arguments and a private HOME (its settings fresh,
    or the text of settings written to them), its standard output and error
    in files there."""

    def __init__(self, velmo, args, name, settings=None):
        self.home = tempfile.mkdtemp(prefix="velmo-" + name + "-home.")
        if settings is not None:
            os.makedirs(os.path.join(self.home, ".config", "ZYN++"))
            with open(os.path.join(self.home, ".config", "ZYN++", "Velmo.conf"), "w") as conf:
                conf.write(settings)
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.home + "/.config", TZ="UTC")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(self.home, "stdout.txt"), "w+")
        self.err = open(os.path.join(self.home, "stderr.txt"), "w+")
        self.proc = subprocess.Popen([velmo] + list(args), stdout=self.log, stderr=self.err, env=self.env)

    def main_window(self, title=None, what="the main window"):
        """The main window, titled title or (without one) any "Velmo:" title,
        once it has painted (settled)."""
        def shown():
            found = [w for w, n in top_windows() if (n == title if title else n.startswith("Velmo:"))]
            if not found and self.proc.poll() is not None:
                raise SystemExit("velmo ended before " + what + " was shown")
            return found
        try:
            main = wait_for(shown, what)[0]
        except SystemExit as e:
            raise SystemExit("%s\n%s" % (e, self.state())) from None
        print("main window:", main)
        settled(main)
        return main

    def windows(self):
        return velmo_windows(self.proc.pid)

    def state(self):
        """What a failed wait reports: whether velmo still runs (or its exit
        status), the names of the display's windows, and the end of its
        standard output and error (a sanitizer's report among them)."""
        rc = self.proc.poll()
        lines = ["velmo " + ("still running" if rc is None else "ended with status %d" % rc),
                 "windows: " + repr([n for _, n in top_windows()])]
        for name, f in (("stdout", self.log), ("stderr", self.err)):
            # Read through a handle of its own: velmo shares the offset of ours.
            with open(f.name, errors="replace") as own:
                lines.append("%s of velmo:\n%s" % (name, own.read()[-4000:]))
        return "\n".join(lines)

    def quit_keys(self, wid):
        """Ctrl+Q to the window and to the focus; velmo's exit status, or
        None (velmo killed) when it did not end within 30 seconds."""
        subprocess.run(["xdotool", "key", "--window", wid, "ctrl+q"], check=False)
        subprocess.run(["xdotool", "key", "ctrl+q"], check=False)
        try:
            return self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None

    def finish(self):
        """velmo's standard output; the private home folder removed."""
        self.log.seek(0)
        out = self.log.read()
        shutil.rmtree(self.home, ignore_errors=True)
        return out

    def quit(self, main):
        """Quits velmo with Ctrl+Q in its main window; fails unless it ends
        with status 0. Removes the private home folder."""
        focus(main)
        rc = self.quit_keys(main)
        if rc is None:
            raise SystemExit("velmo did not quit on Ctrl+Q")
        out = self.finish()
        if rc != 0:
            raise SystemExit("exit status %d\n%s" % (rc, out))
        print("quit with status 0")


def font_title(font):
    """The main window's title with the font open."""
    return "Velmo:" + os.path.abspath(font) + "/"


def start_with_tool(velmo, font, name, steps, prefix, what, close_others=False):
    """velmo started on the font, its main window, and the window of the
    Tools menu's entry (see tools_window): (run, main, window)."""
    run = Velmo(velmo, [font], name)
    main = run.main_window(font_title(font))
    window, _ = tools_window(main, run.proc.pid, steps, prefix, what, close_others)
    print(what + ":", window, window_name(window))
    return run, main, window


# The status of an inner run whose display could not be reached, the texts
# that tell it in a failure, and how many fresh displays a run tries. Two
# xvfb-run -a of other programs on the machine can take one display number,
# and a server can go before the program connects; the run then says so and
# starts again instead of failing on the machine's state.
DISPLAY_LOST = 75
DISPLAY_FAILURES = ("could not connect to display", "The window system could not be started")
DISPLAY_ATTEMPTS = 3


def display_answers(seconds=10):
    """Whether the X server of DISPLAY answers within seconds."""
    deadline = time.time() + seconds
    while True:
        if subprocess.call(["xwininfo", "-root"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) == 0:
            return True
        if time.time() > deadline:
            return False
        time.sleep(0.2)


def xvfb_main(script, doc, inner, count, fonts=slice(1, 2), least=False, work_name=None):
    """The command line of a runner script: its count arguments (at least
    count where least says so), the fonts among them (a slice of them)
    copied to a work folder, which the run may change, the others as
    absolute paths; the script runs again under xvfb-run, which calls inner
    with them, and exits with its status. The work folder is named after
    work_name (else the script): a window may show the copies' paths, so a
    run's screen layout depends on their length."""
    if len(sys.argv) >= 2 and sys.argv[1] == "--inner":
        if len(sys.argv) - 2 == count or (least and len(sys.argv) - 2 > count):
            if not display_answers():
                print("the virtual display %s does not answer" % os.environ.get("DISPLAY"))
                sys.exit(DISPLAY_LOST)
            try:
                inner(*sys.argv[2:])
            except SystemExit as e:
                # velmo could not reach the display the run was given (a
                # server that went away, or a number another run took):
                # the outer run tries again on a fresh display.
                if isinstance(e.code, str) and any(m in e.code for m in DISPLAY_FAILURES):
                    print(e.code)
                    sys.exit(DISPLAY_LOST)
                raise
            return
    args = sys.argv[1:]
    if len(args) != count and not (least and len(args) > count):
        raise SystemExit(doc)
    args = [os.path.abspath(a) for a in args]
    work = None
    if fonts is not None:
        stem = work_name or os.path.splitext(os.path.basename(script))[0][4:]
        work = tempfile.mkdtemp(prefix="velmo-" + stem + ".")
        for i in range(len(args))[fonts]:
            copy = os.path.join(work, os.path.basename(args[i]))
            shutil.copyfile(args[i], copy)
            args[i] = copy
    for attempt in range(DISPLAY_ATTEMPTS):
        rc = subprocess.call(["xvfb-run", "-a", "-s", SCREEN, sys.executable, os.path.abspath(script), "--inner"] + args)
        if rc != DISPLAY_LOST:
            break
        print("the virtual display was lost (attempt %d of %d)%s" %
              (attempt + 1, DISPLAY_ATTEMPTS, ": trying a fresh one" if attempt + 1 < DISPLAY_ATTEMPTS else ""))
    if work:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(rc)
