#!/usr/bin/env python3
"""Fails on a section number of the design notes anywhere in the tree.

Code, comments, tests, scripts and documents say what they do in their own
words; none cites the notes' numbered sections (the word for a section, or
its plural, a space and two numbers with a point between; or a notes file's
name). The files are those git knows in the source folder, or, outside a git
checkout, every file below it but build folders.

Usage: section_numbers.py SOURCE_FOLDER
Exit status 0 when no file holds one, 1 with one line per place otherwise.
"""
import os
import re
import subprocess
import sys

# The bracket keeps this file from matching its own pattern.
PATTERN = re.compile(rb'\bP[a]rts?\s+[0-9]+\.[0-9]+|\bp[i]ece-[0-9]{2}\b')


def files(top):
    try:
        out = subprocess.run(['git', '-C', top, 'ls-files', '-z'], check=True, capture_output=True).stdout
        names = [n.decode('utf-8', 'surrogateescape') for n in out.split(b'\0') if n]
        if names:
            return names
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for folder, dirs, found in os.walk(top):
        dirs[:] = [d for d in dirs if not d.startswith('.') and not d.startswith('build')]
        for f in found:
            names.append(os.path.relpath(os.path.join(folder, f), top))
    return names


# The same for git grep (extended expressions), a tenth of the time.
GIT_PATTERN = r'\bP[a]rts?[[:space:]]+[0-9]+\.[0-9]+|\bp[i]ece-[0-9]{2}\b'


def git_places(top):
    """The places through git grep; None outside a git checkout."""
    try:
        run = subprocess.run(['git', '-C', top, 'grep', '-nIE', '-o', GIT_PATTERN], capture_output=True)
    except OSError:
        return None
    if run.returncode == 1:
        return []
    if run.returncode != 0:
        return None
    places = []
    for line in run.stdout.decode('utf-8', 'replace').splitlines():
        name, number, text = line.split(':', 2)
        places.append(f'{name}:{number}: "{text}"')
    return places


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    top = sys.argv[1]
    places = git_places(top)
    if places is not None:
        return report(places)
    places = []
    for name in sorted(files(top)):
        path = os.path.join(top, name)
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        with open(path, 'rb') as f:
            data = f.read()
        if b'\0' in data[:8192]:
            continue
        for m in PATTERN.finditer(data):
            line = data.count(b'\n', 0, m.start()) + 1
            places.append(f'{name}:{line}: "{m.group(0).decode("utf-8", "replace")}"')
    return report(places)


def report(places):
    for p in places:
        print(p)
    if places:
        print(f'{len(places)} places cite the design notes\' sections: say what the code does instead')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
