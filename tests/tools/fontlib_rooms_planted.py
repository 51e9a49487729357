#!/usr/bin/env python3
"""The rooms' check (fontlib_rooms.py) on planted includes.

Builds a tree of its own in a temporary folder: the source folder's
fontlib/README.md as it is, every room of its table as a folder with its
entry header, and in every room one file a room it includes the entry header
of, three times (a bare quoted name, a quoted path through the room's
folder, a name in angle brackets), and one that includes a header of a lib/
folder (above the rooms). The check must name every planted include that
its row's "May use" does not allow, above all every upward one between any
two rooms, and no other; and the same again when the README lists each
planted include as a crossing ("`ROOM/FILE` includes `ROOM/HEADER`"), which
the map's rule does not take as an exception.

Usage: fontlib_rooms_planted.py SOURCE_FOLDER
Exit status 0 when the check fails exactly on the includes it must, 1 with
one line per include it misjudged otherwise.
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fontlib_rooms  # noqa: E402

FORMS = {
    'bare': '#include "%(entry)s"\n',
    'path': '#include "../%(room)s/%(entry)s"\n',
    'angle': '#include <%(entry)s>\n',
}
FAULT_RE = re.compile(r'^fontlib/([^/]+)/(plant_[A-Za-z0-9_]+\.cpp):\d+: ')
LIB_HEADER = 'plantlib.h'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def plant(tree, readme, rows, crossings):
    """Writes the tree; {(room, planted file): whether the check must fail it}."""
    text = readme
    if crossings:
        text += '\nCrossings (includes that run against the order):\n'
    write(os.path.join(tree, 'CMakeLists.txt'), 'set(VELMO_QT_FOLDERS app:app exchange:tools)\n')
    write(os.path.join(tree, 'exchange', 'lib', LIB_HEADER), '#pragma once\n')
    entries = {name: entry for name, entry, _ in rows}
    order = [name for name, _, _ in rows]
    expected = {}
    for name, entry, uses in rows:
        write(os.path.join(tree, 'fontlib', name, entry), '#pragma once\n')
        for other in order:
            if other == name:
                continue
            fail = other not in uses
            if order.index(other) > order.index(name):
                assert fail, '%s may use %s above it' % (name, other)
            for form, line in FORMS.items():
                fn = 'plant_%s_%s.cpp' % (form, other)
                write(os.path.join(tree, 'fontlib', name, fn), line % {'room': other, 'entry': entries[other]})
                expected[(name, fn)] = fail
                if crossings and fail:
                    text += '- `%s/%s` includes `%s/%s`.\n' % (name, fn, other, entries[other])
        fn = 'plant_lib.cpp'
        write(os.path.join(tree, 'fontlib', name, fn), '#include "%s"\n' % LIB_HEADER)
        expected[(name, fn)] = True
    write(os.path.join(tree, 'fontlib', 'README.md'), text)
    return expected


def misjudged(source, crossings):
    with open(os.path.join(source, 'fontlib', 'README.md'), encoding='utf-8') as f:
        readme = f.read()
    rows = fontlib_rooms.read_map(os.path.join(source, 'fontlib', 'README.md'))
    with tempfile.TemporaryDirectory() as tree:
        expected = plant(tree, readme, rows, crossings)
        faults, summary = fontlib_rooms.check(tree)
    failed, out = set(), []
    for fault in faults:
        m = FAULT_RE.match(fault)
        if not m or (m.group(1), m.group(2)) not in expected:
            out.append('a difference not planted: ' + fault)
        else:
            failed.add((m.group(1), m.group(2)))
    for (room, fn), fail in sorted(expected.items()):
        if fail and (room, fn) not in failed:
            out.append('fontlib/%s/%s: a planted include the check passed' % (room, fn))
        elif not fail and (room, fn) in failed:
            out.append('fontlib/%s/%s: an allowed include the check failed' % (room, fn))
    order = [name for name, _, _ in rows]
    upward = sum(1 for (room, fn) in expected
                 if fn.startswith('plant_bare_') and order.index(fn[len('plant_bare_'):-4]) > order.index(room))
    print('%s: %d rooms, %d upward pairs, %d includes planted, %d to fail, %d failed (%s)' % (
        'with the includes listed as crossings' if crossings else 'plain', len(rows), upward, len(expected),
        sum(expected.values()), len(failed), summary))
    if upward != len(rows) * (len(rows) - 1) // 2:
        out.append('%d upward pairs planted of %d rooms' % (upward, len(rows)))
    return out


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: fontlib_rooms_planted.py SOURCE_FOLDER\n')
        return 2
    out = misjudged(argv[1], False) + misjudged(argv[1], True)
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
