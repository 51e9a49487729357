#!/usr/bin/python3
"""A command run on a virtual X display of its own.

  virtual_display.py SERVERARGS COMMAND [ARG...]

Starts Xvfb with SERVERARGS (one string, split at blanks: "-screen 0
1280x1024x24"), runs COMMAND with DISPLAY and XAUTHORITY set to that
server, stops the server and exits with COMMAND's status.

The server picks its display number itself (-displayfd): it takes the
first number whose lock it can create, in one step, and tells the number
once it accepts connections. xvfb-run -a instead looks for a number
without a lock file and then starts the server on it: two runs started at
once (two test runs on one machine) could pick the same number, and the
run whose server lost was left with a display that no server answered
("could not connect to display :100"). As under xvfb-run, the server takes
connections only with the cookie of an authority file of the run's own
and listens on no TCP port.
"""
import os
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 30  # seconds for the server to say its display number


def _xauth(path, *args):
    subprocess.run(["xauth", "-q", "-f", path] + list(args), check=True, stdin=subprocess.DEVNULL)


def _stop(server):
    if server.poll() is None:
        server.terminate()
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def run(server_args, command):
    """command run on a display of its own; its exit status (1 when the
    server did not start, with the server's messages on standard error)."""
    folder = tempfile.mkdtemp(prefix="velmo-xvfb.")
    server = None
    try:
        auth = os.path.join(folder, "Xauthority")
        cookie = secrets.token_hex(16)
        os.close(os.open(auth, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))
        # The server takes the cookies of every entry of its authority file,
        # whatever display the entry names: the entry for the clients, under
        # the number the server picks, is added once it is known.
        _xauth(auth, "add", ":0", "MIT-MAGIC-COOKIE-1", cookie)
        log_path = os.path.join(folder, "xvfb.log")
        read_end, write_end = os.pipe()
        with open(log_path, "wb") as log:
            server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-auth", auth, "-nolisten", "tcp"] +
                                      server_args.split(), pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                                      stdout=log, stderr=log)
        os.close(write_end)
        # The number, a line, once the server takes connections; nothing
        # (the pipe closed) when it ends first.
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            chunk = os.read(read_end, 16) if left > 0 and select.select([read_end], [], [], left)[0] else b""
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            _stop(server)
            with open(log_path, "rb") as log:
                sys.stderr.write("virtual_display.py: Xvfb did not start:\n" +
                                 log.read().decode("utf-8", "replace"))
            return 1
        display = ":" + number.strip().decode()
        _xauth(auth, "add", display, "MIT-MAGIC-COOKIE-1", cookie)
        env = dict(os.environ, DISPLAY=display, XAUTHORITY=auth)
        child = subprocess.Popen(command, env=env)
        try:
            return child.wait()
        except BaseException:
            child.send_signal(signal.SIGTERM)
            child.wait()
            raise
    finally:
        if server is not None:
            _stop(server)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    sys.exit(run(sys.argv[1], sys.argv[2:]))
