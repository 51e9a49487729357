#!/usr/bin/env python3
"""Fails where the documents outgrow their form.

The documents are the Markdown files (*.md) of the tree: git's files in the
source folder, or, outside a git checkout, every file below it but build
folders. No line of theirs is over 120 characters, but a table row (a line
whose first character other than a space is "|"). README.md is at most 120
lines; its "What Velmo does not do yet" names each limit in a bullet of one
sentence, and the details go to docs/limits.md, which it links.

Usage: docs_lines.py SOURCE_FOLDER
Exit status 0 when every document keeps its form, 1 with one line per fault
otherwise.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from section_numbers import files  # noqa: E402 (the tree's files, as that check takes them)

WIDTH = 120
README_LINES = 120
LIMITS = 'docs/limits.md'
LIMITS_HEADING = '## What Velmo does not do yet'
# A second sentence: a full stop, a space and a capital letter.
SENTENCE_END = re.compile(r'\.\s+[A-Z]')


def line_faults(name, lines):
    faults = []
    for number, line in enumerate(lines, 1):
        if len(line) > WIDTH and not line.lstrip(' ').startswith('|'):
            faults.append('%s:%d: %d characters (at most %d but in a table)' % (name, number, len(line), WIDTH))
    return faults


def limit_bullets(lines):
    """The bullets of the README's limits section, each as one text."""
    bullets = []
    inside = False
    for line in lines:
        if line.startswith('#'):
            inside = line.strip() == LIMITS_HEADING
        elif inside and line.startswith('- '):
            bullets.append(line[2:])
        elif inside and line.startswith('  ') and bullets:
            bullets[-1] += ' ' + line.strip()
    return bullets


def readme_faults(top, lines):
    faults = []
    if len(lines) > README_LINES:
        faults.append('README.md: %d lines (at most %d: details go to %s)' % (len(lines), README_LINES, LIMITS))
    if '(%s)' % LIMITS not in '\n'.join(lines):
        faults.append('README.md: no link to %s' % LIMITS)
    if not os.path.isfile(os.path.join(top, LIMITS)):
        faults.append('%s: missing' % LIMITS)
    bullets = limit_bullets(lines)
    if not bullets:
        faults.append('README.md: no bullets under "%s"' % LIMITS_HEADING[3:])
    for bullet in bullets:
        if SENTENCE_END.search(bullet):
            faults.append('README.md: a limit of more than one sentence (the rest goes to %s): "%s"' % (
                LIMITS, bullet[:60]))
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    top = sys.argv[1]
    faults = []
    seen_readme = False
    for name in sorted(files(top)):
        path = os.path.join(top, name)
        if not name.endswith('.md') or not os.path.isfile(path) or os.path.islink(path):
            continue
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
        if lines and lines[-1] == '':
            lines.pop()
        faults += line_faults(name, lines)
        if name == 'README.md':
            seen_readme = True
            faults += readme_faults(top, lines)
    if not seen_readme:
        faults.append('README.md: missing')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
