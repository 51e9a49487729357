#!/usr/bin/python3
"""Runs the tests' Python scripts in forks of one process that has started
Python and imported fontTools already: a test's script ran some 0.05 to
0.2 s of CPU in Python's start and fontTools' imports before its own work,
in each of the thousands of runs of a lane. velmo_pyfork (pyfork.cpp) is the
client a test starts instead of /usr/bin/python3 (fontToolsPython() in
tests/common/testfonts.cpp, when VELMO_PYFORK names this server's socket).

Each request is one run: "python3 SCRIPT ARGS..." with the client's
standard input, output and error (passed over the socket), its working
folder and its environment. A fork of this process makes itself what a new
Python would be for that run (the streams, folder, environment, argv,
sys.path[0], the temporary folder) and runs the script as __main__; its
exit status goes back to the client, which ends with it. The fork is of
this process as it was after the imports, so no run sees another's state.

Requests the fork cannot serve alike are declined, and the client runs
/usr/bin/python3 itself: an environment that differs from this process's
in what Python reads at its start (PYTHON*, the locale), a script that is
not a readable file, an option (-c and the like: the client runs those
itself). A run whose client ends (a test stopped by CTest's
time limit) ends too.

Wire (little-endian): the client sends u32 length, then that many bytes
of NUL-ended strings: "velmo-pyfork-1", argc, the args (argv[1:]), the
working folder, envc, the environment entries; its three descriptors ride
on the first message. The server answers "D" (declined) or "R" and then,
when the run ends, i32 exit status.

usage: pyfork_server.py SOCKET
"""
import atexit
import io
import os
import signal
import socket
import struct
import sys
import tempfile
import threading
import traceback

# What the tests' scripts import most, imported once here.
import fontTools.ttLib  # noqa: F401
from fontTools.ttLib import TTFont  # noqa: F401
import fontTools.ttLib.tables.otTables  # noqa: F401
import fontTools.ttLib.tables._g_l_y_f  # noqa: F401
import fontTools.ttLib.tables._c_m_a_p  # noqa: F401
import fontTools.ttLib.tables.C_F_F_  # noqa: F401
import fontTools.cffLib  # noqa: F401
import fontTools.feaLib.builder  # noqa: F401
import fontTools.feaLib.parser  # noqa: F401
import fontTools.fontBuilder  # noqa: F401
import fontTools.colorLib.builder  # noqa: F401
import fontTools.misc.xmlWriter  # noqa: F401
import fontTools.pens.basePen  # noqa: F401
import fontTools.pens.boundsPen  # noqa: F401
import fontTools.pens.recordingPen  # noqa: F401
import fontTools.pens.t2CharStringPen  # noqa: F401
import fontTools.pens.transformPen  # noqa: F401
import fontTools.pens.ttGlyphPen  # noqa: F401
import fontTools.unicode  # noqa: F401
import argparse  # noqa: F401
import hashlib  # noqa: F401
import json  # noqa: F401
import subprocess  # noqa: F401

# numpy, shapely and scipy too where importing them starts no thread (a
# fork keeps only the thread that forked: a threaded BLAS would be broken
# in the forks); asked of a Python of its own first.
_NUMERIC = "import numpy, scipy.spatial, shapely.geometry, shapely.ops"
if subprocess.run([sys.executable, "-c", _NUMERIC + "; import os, sys; sys.exit(len(os.listdir('/proc/self/task')) != 1)"],
                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
    exec(_NUMERIC)

MAGIC = b"velmo-pyfork-1"
_STARTUP_KEYS = ("LANG", "LANGUAGE")


def _startup_env(env):
    """The entries of an environment that Python reads as it starts."""
    return {k: v for k, v in env.items() if k.startswith("PYTHON") or k.startswith("LC_") or k in _STARTUP_KEYS}


OWN_STARTUP = _startup_env(os.environ)


def _recv_exact(conn, n):
    data = b""
    while len(data) < n:
        part = conn.recv(n - len(data))
        if not part:
            raise EOFError
        data += part
    return data


def _read_request(conn, fds):
    """(argv, folder, environment) of a request; the descriptors it carries
    go into fds, also when the rest is refused (the caller closes them)."""
    msg, anc, _flags, _addr = conn.recvmsg(65536, socket.CMSG_SPACE(3 * 4))
    for level, kind, data in anc:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.extend(struct.unpack("<%di" % (len(data) // 4), data[: len(data) - len(data) % 4]))
    if len(msg) < 4:
        raise EOFError
    (length,) = struct.unpack("<I", msg[:4])
    body = msg[4:]
    if length > 64 << 20:
        raise EOFError
    if len(body) < length:
        body += _recv_exact(conn, length - len(body))
    parts = body.split(b"\0")
    if parts[0] != MAGIC:
        raise EOFError
    i = 1
    argc = int(parts[i])
    i += 1
    argv = [os.fsdecode(p) for p in parts[i : i + argc]]
    i += argc
    folder = os.fsdecode(parts[i])
    i += 1
    envc = int(parts[i])
    i += 1
    env = {}
    for entry in parts[i : i + envc]:
        k, _, v = entry.partition(b"=")
        env[os.fsdecode(k)] = os.fsdecode(v)
    if len(argv) != argc or len(parts) < i + envc or len(fds) != 3:
        raise EOFError
    return argv, folder, env


def _servable(argv, env):
    if not argv or _startup_env(env) != OWN_STARTUP or argv[0].startswith("-"):
        return False
    script = argv[0]
    return os.path.isfile(script) and os.access(script, os.R_OK)


def _watch(conn):
    """Ends the run when its client has gone."""
    try:
        while conn.recv(1):
            pass
    except OSError:
        pass
    os._exit(1)


def _exit_code(e):
    code = e.code
    if code is None:
        return 0
    if isinstance(code, int):
        return code & 0xFF
    try:
        sys.stderr.write(str(code) + "\n")
    except Exception:
        pass
    return 1


def _run(conn, argv, folder, env, fds):
    """In the fork: become what `python3 argv...` would be, and run it."""
    for target, fd in enumerate(fds):
        os.dup2(fd, target)
        os.close(fd)
    signal.signal(signal.SIGCHLD, signal.SIG_DFL)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)  # as Python sets it
    os.chdir(folder)
    os.environ.clear()
    os.environ.update(env)
    tempfile.tempdir = None
    # The standard streams as a new Python makes them on these descriptors.
    enc = sys.stdout.encoding
    sys.stdin = sys.__stdin__ = io.TextIOWrapper(
        io.open(0, "rb", closefd=False), encoding=enc, errors=sys.stdin.errors, line_buffering=os.isatty(0))
    sys.stdout = sys.__stdout__ = io.TextIOWrapper(
        io.open(1, "wb", closefd=False), encoding=enc, errors=sys.stdout.errors, line_buffering=os.isatty(1))
    sys.stderr = sys.__stderr__ = io.TextIOWrapper(
        io.open(2, "wb", closefd=False), encoding=enc, errors="backslashreplace", line_buffering=True)
    script = argv[0]
    sys.argv = list(argv)
    sys.path[0] = os.path.dirname(os.path.realpath(script))
    threading.Thread(target=_watch, args=(conn,), daemon=True).start()
    code = 0
    try:
        with open(script, "rb") as f:
            source = f.read()
        main = type(sys)("__main__")
        main.__dict__.update({"__builtins__": __builtins__, "__loader__": None, "__spec__": None,
                              "__package__": None, "__cached__": None, "__file__": script})
        sys.modules["__main__"] = main
        exec(compile(source, script, "exec"), main.__dict__)
    except SystemExit as e:
        code = _exit_code(e)
    except BaseException as e:
        # As Python's own top level: the hook, from the script's frame on.
        tb = e.__traceback__.tb_next if e.__traceback__ else None
        e.__traceback__ = tb
        try:
            sys.excepthook(type(e), e, tb)
        except BaseException:
            traceback.print_exception(type(e), e, tb)
        code = 130 if isinstance(e, KeyboardInterrupt) else 1
    try:
        threading._shutdown()
    except BaseException:
        pass
    try:
        atexit._run_exitfuncs()
    except BaseException:
        pass
    for stream in (sys.stdout, sys.stderr):
        try:
            stream.flush()
        except Exception:
            code = code or 120
    try:
        conn.sendall(struct.pack("<i", code))
    except OSError:
        pass
    os._exit(code)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    path = sys.argv[1]
    if len(os.listdir("/proc/self/task")) != 1:
        # An import started a thread, which the forks would not have: serve
        # nothing (the clients run Python themselves).
        sys.stderr.write("pyfork_server.py: a thread runs after the imports; not serving\n")
        return 1
    signal.signal(signal.SIGCHLD, signal.SIG_IGN)  # forks reap themselves
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    old = os.umask(0o077)
    try:
        listener.bind(path)
    finally:
        os.umask(old)
    listener.listen(64)
    sys.stdout.flush()
    sys.stderr.flush()
    while True:
        conn, _ = listener.accept()
        fds = []
        try:
            argv, folder, env = _read_request(conn, fds)
            if not _servable(argv, env):
                conn.sendall(b"D")
                raise EOFError
            pid = os.fork()
            if pid == 0:
                listener.close()
                try:
                    # Said by the fork: where no fork could be made, the
                    # client hears nothing and runs Python itself.
                    conn.sendall(b"R")
                    _run(conn, argv, folder, env, fds)
                finally:
                    os._exit(1)
        except (EOFError, OSError, ValueError, IndexError):
            pass
        for fd in fds:
            try:
                os.close(fd)
            except OSError:
                pass
        conn.close()


if __name__ == "__main__":
    sys.exit(main())
