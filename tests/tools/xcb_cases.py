"""Runs chosen cases of a GoogleTest program on a virtual X display
(xvfb-run, the xcb platform instead of offscreen), one process a case, with
a private HOME, and saves a screenshot of the display while each case runs.
A case passes when its program exits 0 and reports one passed test (and no
skipped one). Used by run_newuser.py and run_editorview.py.
"""
import os
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_velmo import SCREEN, xwd_to_png  # noqa: E402


def run_cases(program, outdir, cases, name, note, shot_delay=1.5):
    home = tempfile.mkdtemp(prefix="velmo-" + name + "-home.")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", XDG_DATA_HOME=home + "/.local",
               XDG_RUNTIME_DIR=home + "/run", TZ="UTC", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    # Scaling from the caller's environment would change the resolution the cases see.
    for var in ("QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"):
        env.pop(var, None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    os.makedirs(outdir, exist_ok=True)
    failed = []
    for case in cases:
        proc = subprocess.Popen([program, "--gtest_filter=" + case], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        shot = os.path.join(outdir, "velmo_" + name + "_" + case.split(".")[1] + ".png")
        ended = threading.Event()

        # The shot is taken shot_delay seconds into a case that still runs;
        # a case that ends sooner has none, and the next one starts at once.
        def screenshot():
            if not ended.wait(shot_delay) and proc.poll() is None:
                xwd = os.path.join(home, "screen.xwd")
                if subprocess.run(["xwd", "-root", "-silent", "-out", xwd]).returncode == 0:
                    xwd_to_png(xwd, shot)
        t = threading.Thread(target=screenshot)
        t.start()
        out, _ = proc.communicate(timeout=120)
        ended.set()
        t.join()
        ok = proc.returncode == 0 and "[  PASSED  ] 1 test." in out and "[  SKIPPED ]" not in out
        print(case, "passed" if ok else "FAILED", note)
        if not ok:
            failed.append(case)
            print(out)
    if failed:
        raise SystemExit("failed on the X display: " + ", ".join(failed))


def main(script, doc, cases, name, note, screen=SCREEN, shot_delay=1.5):
    """The command line of a runner script: PROGRAM OUTDIR, run again under xvfb-run."""
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        run_cases(sys.argv[2], sys.argv[3], cases, name, note, shot_delay)
        return
    if len(sys.argv) != 3:
        raise SystemExit(doc)
    program, outdir = sys.argv[1:]
    sys.exit(subprocess.call(["xvfb-run", "-a", "-s", screen, sys.executable, os.path.abspath(script), "--inner",
                              os.path.abspath(program), os.path.abspath(outdir)]))
