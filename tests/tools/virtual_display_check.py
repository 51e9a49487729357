#!/usr/bin/python3
"""Checks virtual_display.py: runs started at once get displays of their
own, each answering its run's clients and refusing a client without the
run's cookie; the command's exit status is the run's; a server that cannot
start fails the run with its message; nothing is left in the temporary
folder or running. Prints each failure and exits 1 on one."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER = os.path.join(HERE, "virtual_display.py")
SCREEN = "-screen 0 320x240x24"
# What a run's client sees: its display, whether the display answers it,
# and whether it answers a client without the cookie.
PROBE = ('echo "$DISPLAY"; xwininfo -root >/dev/null 2>&1 && echo answers || echo silent; '
         'XAUTHORITY=/nonexistent xwininfo -root >/dev/null 2>&1 && echo open || echo closed; sleep 1')


def main():
    failures = []
    tmp = tempfile.mkdtemp(prefix="velmo-vdcheck.")
    env = dict(os.environ, TMPDIR=tmp)
    runs = [subprocess.Popen([sys.executable, LAUNCHER, SCREEN, "sh", "-c", PROBE], env=env,
                             stdout=subprocess.PIPE, text=True) for _ in range(3)]
    seen = [run.communicate()[0].split() for run in runs]
    for run, out in zip(runs, seen):
        if run.returncode != 0 or out[1:] != ["answers", "closed"]:
            failures.append("run status %d, client saw %r" % (run.returncode, out))
    displays = [out[0] for out in seen if out]
    if len(set(displays)) != len(runs):
        failures.append("displays shared: %r" % displays)
    rc = subprocess.call([sys.executable, LAUNCHER, SCREEN, "sh", "-c", "exit 7"], env=env)
    if rc != 7:
        failures.append("status 7 of the command became %d" % rc)
    bad = subprocess.run([sys.executable, LAUNCHER, "-no-such-option", "true"], env=env,
                         stderr=subprocess.PIPE, text=True)
    if bad.returncode != 1 or "Xvfb did not start" not in bad.stderr or "-no-such-option" not in bad.stderr:
        failures.append("a server that cannot start: status %d, %r" % (bad.returncode, bad.stderr[:300]))
    left = os.listdir(tmp)
    if left:
        failures.append("left in the temporary folder: %r" % left)
    shutil.rmtree(tmp, ignore_errors=True)
    servers = subprocess.run(["pgrep", "-f", "Xvfb -displayfd .*" + tmp], stdout=subprocess.PIPE, text=True).stdout
    if servers.strip():
        failures.append("servers left running: " + servers)
    for f in failures:
        print("FAILED:", f)
    print("virtual display check:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
