#!/usr/bin/python3
"""Checks that velmo_pyfork with its server runs a script as /usr/bin/python3
does: for each case, the same standard output, standard error and exit
status both ways, and the case served by a fork (or declined where it must
be); a run whose client is killed ends too.

usage: pyfork_check.py SERVER_SCRIPT CLIENT
"""
import os
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

PYTHON = "/usr/bin/python3"

SCRIPT = r'''
import atexit, os, sys, tempfile
print("argv", sys.argv)
print("name", __name__, "file", __file__ == sys.argv[0])
print("cwd", os.getcwd())
print("path0", sys.path[0] == os.path.dirname(os.path.realpath(sys.argv[0])))
print("tmp", tempfile.gettempdir())
print("env", os.environ.get("PYFORK_CASE"))
print("stdin", sys.stdin.read().strip())
print("main", sys.modules["__main__"].__dict__.get("marker"))
marker = 1
sys.stdout.flush()
sys.stdout.buffer.write(b"bytes\n")
sys.stderr.write("to stderr\n")
atexit.register(lambda: print("atexit ran"))
import subprocess
print("child", subprocess.run(["sh", "-c", "echo $PYFORK_CASE"], capture_output=True, text=True).stdout.strip())
how = sys.argv[1] if len(sys.argv) > 1 else ""
if how == "status":
    sys.exit(3)
if how == "message":
    sys.exit("a message")
if how == "raise":
    raise ValueError("raised")
if how == "big":
    print("x" * 300000)
'''


def run(cmd, env, cwd, stdin):
    p = subprocess.run(cmd, env=env, cwd=cwd, input=stdin, capture_output=True)
    return p.returncode, p.stdout, p.stderr


def main():
    server_script, client = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as top:
        script = os.path.join(top, "case.py")
        with open(script, "w") as f:
            f.write(SCRIPT)
        served = os.path.join(top, "served")
        with open(os.path.join(top, "count.py"), "w") as f:
            f.write("import os\nopen(%r, 'a').write('%%d\\n' %% os.getppid())\n" % served)
        sock = os.path.join(top, "s.sock")
        work = os.path.join(top, "work")
        tmp = os.path.join(top, "tmp")
        os.mkdir(work)
        os.mkdir(tmp)
        base = dict(os.environ)
        base.pop("VELMO_PYFORK", None)
        server = subprocess.Popen([PYTHON, server_script, sock], stdin=subprocess.DEVNULL, env=base)
        try:
            for _ in range(200):
                if os.path.exists(sock):
                    break
                time.sleep(0.05)
            else:
                print("the server made no socket")
                return 1
            forked = dict(base, VELMO_PYFORK=sock, PYFORK_CASE="case", TMPDIR=tmp)
            plain = dict(base, PYFORK_CASE="case", TMPDIR=tmp)
            cases = [
                ("plain run", [script, "a b", "c"], b"input\n", forked),
                ("exit status", [script, "status"], b"", forked),
                ("exit message", [script, "message"], b"", forked),
                ("exception", [script, "raise"], b"", forked),
                ("large output", [script, "big"], b"", forked),
                ("-c", ["-c", "import sys; print(sys.argv, repr(sys.path[0])); sys.exit(4)", "x"], b"", forked),
                ("missing script (declined)", [os.path.join(top, "none.py")], b"", forked),
                ("other locale (declined)", [script], b"", dict(forked, LC_ALL="C")),
                ("PYTHONPATH (declined)", [script], b"", dict(forked, PYTHONPATH=top)),
            ]
            for name, args, stdin, env in cases:
                got = run([client] + args, env, work, stdin)
                want = run([PYTHON] + args, plain if env is forked else dict(env, VELMO_PYFORK=""), work, stdin)
                if got != want:
                    failures.append("%s: %r\n  against python3's %r" % (name, got[:3], want[:3]))
            # Served by a fork of the server, or declined: the parent of the
            # process that ran the script.
            for env, by_server in ((forked, True), (dict(forked, LC_ALL="C"), False)):
                if os.path.exists(served):
                    os.unlink(served)
                subprocess.run([client, os.path.join(top, "count.py")], env=env, check=True)
                with open(served) as f:
                    parent = int(f.read())
                if (parent == server.pid) != by_server:
                    failures.append("count.py ran with parent %d, server %d (%s)" %
                                    (parent, server.pid, "should serve" if by_server else "should decline"))
            # A request the server refuses (another wire's name) leaves none
            # of the descriptors it carried open in the server.
            before = len(os.listdir("/proc/%d/fd" % server.pid))
            for _ in range(3):
                c = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                c.connect(sock)
                body = b"velmo-pyfork-0\0" + b"0\0"
                c.sendmsg([struct.pack("<I", len(body)) + body],
                          [(socket.SOL_SOCKET, socket.SCM_RIGHTS, struct.pack("<3i", 0, 1, 2))])
                if c.recv(1) != b"":
                    failures.append("a request of another wire was answered")
                c.close()
            after = len(os.listdir("/proc/%d/fd" % server.pid))
            if after != before:
                failures.append("refused requests left %d descriptors open in the server" % (after - before))
            # A run whose client is killed ends.
            mark = os.path.join(top, "sleeping")
            with open(os.path.join(top, "sleep.py"), "w") as f:
                f.write("import os, time\nopen(%r, 'w').write(str(os.getpid()))\ntime.sleep(60)\n" % mark)
            c = subprocess.Popen([client, os.path.join(top, "sleep.py")], env=forked)
            for _ in range(200):
                if os.path.exists(mark) and open(mark).read():
                    break
                time.sleep(0.05)
            pid = int(open(mark).read())
            c.send_signal(signal.SIGTERM)
            c.wait()
            for _ in range(100):
                if not os.path.exists("/proc/%d" % pid):
                    break
                time.sleep(0.05)
            else:
                failures.append("the run of a killed client still runs")
        finally:
            server.terminate()
            server.wait()
    for f in failures:
        print(f)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
