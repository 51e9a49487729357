#!/usr/bin/env python3
"""fontlib/README.md's map of rooms against the folders and includes.

The font library keeps its files in rooms, one folder of fontlib/ a job
(with its kit folders inside it), beside the generated sources
(fontlib/generated/). README.md's table headed
"| Room | Entry header | What it does | May use |" lists the rooms from the
bottom. The check fails where
- a room of the table has no folder, or a folder of fontlib/ no row;
- a room's entry header is missing;
- a source or header lies directly in fontlib/ (scripts/fontlib-rooms places
  it by name);
- two headers of the library share a name (includes are bare names, found
  through the include folders, every folder of fontlib/ that holds headers);
- a room names in "May use" a room that is not below it;
- a file of a room includes a header of another room that its row does not
  name under "May use", unless the README lists that include as a crossing,
  in the words "`ROOM/FILE` includes `ROOM/HEADER`" (a crossing listed that
  the code no longer has fails too).
Includes resolve as the compiler resolves them: a quoted name in the
including file's folder first, then in the include folders.

Usage: fontlib_rooms.py SOURCE_FOLDER
Exit status 0 when the map and the tree agree, 1 with one line per
difference otherwise, 2 when the README cannot be read.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from readme_layers import names, table  # noqa: E402 (the table reader of README.md's layer check)

HEADER = ['room', 'entry header', 'what it does', 'may use']
NOT_ROOMS = ('generated',)
SOURCE_SUFFIXES = ('.c', '.cpp', '.h')
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CROSSING_RE = re.compile(r'`([^`]+)`\s+includes\s+`([^`]+)`')


def read_map(path):
    """([(room, entry header, [may use])] from the bottom, {(file, header)})."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    rows = table(lines, HEADER)
    if rows is None:
        raise ValueError('no table headed | Room | Entry header | What it does | May use |')
    rows = [(c[0].strip('`').rstrip('/'), c[1].strip('`'), names(c[3])) for c in rows]
    crossings = set()
    rooms = set(r[0] for r in rows)
    for m in CROSSING_RE.finditer(' '.join(lines)):
        if m.group(1).split('/')[0] in rooms and m.group(2).split('/')[0] in rooms:
            crossings.add((m.group(1), m.group(2)))
    return rows, crossings


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: fontlib_rooms.py SOURCE_FOLDER\n')
        return 2
    top = os.path.join(argv[1], 'fontlib')
    try:
        rows, crossings = read_map(os.path.join(top, 'README.md'))
    except (OSError, ValueError) as e:
        sys.stderr.write('fontlib/README.md: %s\n' % e)
        return 2
    faults = []
    folders = sorted(d for d in os.listdir(top)
                     if os.path.isdir(os.path.join(top, d)) and d not in NOT_ROOMS and not d.startswith('.'))
    room_names = [r[0] for r in rows]
    for d in folders:
        if d not in room_names:
            faults.append('fontlib/%s/: a folder without a row in fontlib/README.md' % d)
    for name, entry, _ in rows:
        if name not in folders:
            faults.append('%s: a room of fontlib/README.md without a folder' % name)
        elif not os.path.isfile(os.path.join(top, name, entry)):
            faults.append('%s: no entry header %s' % (name, entry))
    for fn in sorted(os.listdir(top)):
        if fn.endswith(SOURCE_SUFFIXES) and os.path.isfile(os.path.join(top, fn)):
            faults.append('fontlib/%s: outside the rooms (scripts/fontlib-rooms places it)' % fn)

    # Every file of the library (path inside fontlib/) and the include folders.
    files = []
    include_dirs = ['']
    for folder, dirs, found in os.walk(top):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.'))
        rel = os.path.relpath(folder, top)
        rel = '' if rel == '.' else rel
        here = [f for f in sorted(found) if f.endswith(SOURCE_SUFFIXES)]
        if rel:
            files += [rel + '/' + f for f in here]
            if any(f.endswith('.h') for f in here):
                include_dirs.append(rel)
    known = set(files)
    seen = {}
    for f in files:
        if f.endswith('.h'):
            base = os.path.basename(f)
            if base in seen:
                faults.append('fontlib/%s and fontlib/%s: two headers named %s' % (seen[base], f, base))
            seen[base] = f

    below = {}
    for i, (name, _, uses) in enumerate(rows):
        below[name] = set(room_names[:i])
        for u in uses:
            if u not in below[name]:
                faults.append('%s: may use %s, which is not a room below it' % (name, u))
    may_use = {name: set(uses) for name, _, uses in rows}

    def room_of(path):
        first = path.split('/')[0]
        return first if first in may_use else None

    found_crossings = set()
    checked = 0
    for f in files:
        room = room_of(f)
        if room is None:
            continue
        with open(os.path.join(top, f), encoding='utf-8', errors='replace') as src:
            for number, line in enumerate(src, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                name = m.group(1)
                candidates = [os.path.normpath(os.path.join(os.path.dirname(f), name))]
                candidates += [os.path.normpath(os.path.join(d, name)) for d in include_dirs]
                target = next((c for c in candidates if c in known), None)
                if target is None:
                    continue  # outside the library (Util/, exchange/lib/, system)
                checked += 1
                to_room = room_of(target)
                if to_room is None or to_room == room or to_room in may_use[room]:
                    continue
                if (f, target) in crossings:
                    found_crossings.add((f, target))
                    continue
                faults.append('fontlib/%s:%d: %s includes %s of %s, not in its "May use"' % (
                    f, number, room, target, to_room))
    for f, target in sorted(crossings - found_crossings):
        faults.append('crossing `%s` includes `%s` listed in fontlib/README.md, not in the code' % (f, target))
    for fault in faults:
        print(fault)
    print('%d rooms, %d files, %d includes within the library checked, %d crossings, %d differences' % (
        len(rows), len(files), checked, len(found_crossings), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
