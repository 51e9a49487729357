#!/usr/bin/python3
"""Checks glyph_digests.py's memo with runs side by side: two writer
processes each add 40 files of 2,000 lines to one memo folder while this
process reads the folder again and again, as glyph_digests.py's reader
would. Prints "files F lines L partial P left D": the memo's files and
lines at the end as read_memo takes them, the files that a read found cut
short or with a line of another form, and the temporary files left.

usage: glyph_digests_memo_check.py FOLDER
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glyph_digests  # noqa: E402

WRITERS, FILES, LINES = 2, 40, 2000


def write(folder, writer):
    # The lines made first, so that the writes follow each other closely.
    files = [["%040x %040x\n" % ((writer * FILES + f) * LINES + i, i) for i in range(LINES)] for f in range(FILES)]
    for lines in files:
        glyph_digests.add_to_memo(folder, lines)


def partial_files(folder):
    """The memo files (those read_memo reads) that are not whole."""
    bad = 0
    for name in os.listdir(folder):
        if name.startswith(".") or not name.endswith(".txt"):
            continue
        try:
            with open(os.path.join(folder, name)) as f:
                text = f.read()
        except OSError:
            continue
        lines = text.split("\n")
        if lines[-1] != "" or len(lines) != LINES + 1 or \
                not all(glyph_digests.MEMO_LINE.match(l) for l in lines[:-1]):
            bad += 1
    return bad


def main():
    folder = sys.argv[1]
    if len(sys.argv) > 2:
        write(folder, int(sys.argv[2]))
        return 0
    os.makedirs(folder, exist_ok=True)
    writers = [subprocess.Popen([sys.executable, __file__, folder, str(w)]) for w in range(WRITERS)]
    bad = 0
    deadline = time.time() + 60
    while any(w.poll() is None for w in writers) and time.time() < deadline:
        bad += partial_files(folder)
    status = max(w.wait() for w in writers)
    bad += partial_files(folder)
    files = [n for n in os.listdir(folder) if not n.startswith(".")]
    left = [n for n in os.listdir(folder) if n.startswith(".")]
    print("files %d lines %d partial %d left %d" % (len(files), len(glyph_digests.read_memo(folder)), bad,
                                                    len(left)))
    return status


if __name__ == "__main__":
    sys.exit(main())
