#!/usr/bin/env python3
"""fontlib/README.md's map of rooms against the folders and includes.

The font library keeps its files in rooms, one folder of fontlib/ a job
(with its kit folders inside it), beside the generated sources
(fontlib/generated/). README.md's table headed
"| Room | Entry header | What it does | May use |" lists the rooms from the
bottom; the library code beside the Qt side (the lib/ folders of the Qt
side's folders, VELMO_QT_FOLDERS of CMakeLists.txt: exchange/lib/) builds
into the same library and lies above every room. The check fails where
- a room of the table has no folder, or a folder of fontlib/ no row;
- a room's entry header is missing;
- a source or header lies directly in fontlib/ (scripts/fontlib-rooms places
  it by name);
- two headers of the library share a name (includes are bare names, found
  through the include folders: every folder of fontlib/ that holds headers
  and the lib/ folders);
- a room names in "May use" a room that is not below it;
- a file of a room includes a header of another room that its row does not
  name under "May use", or a header of a lib/ folder. There are no
  exceptions: a piece two rooms need lies in the lower one.
Includes resolve as the compiler resolves them: a quoted name in the
including file's folder first, then in the include folders; a name in angle
brackets in the include folders only.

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
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
QT_FOLDERS_RE = re.compile(r'^set\(VELMO_QT_FOLDERS\s+([^)]*)\)', re.M)


def read_map(path):
    """[(room, entry header, [may use])] from the bottom."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    rows = table(lines, HEADER)
    if rows is None:
        raise ValueError('no table headed | Room | Entry header | What it does | May use |')
    return [(c[0].strip('`').rstrip('/'), c[1].strip('`'), names(c[3])) for c in rows]


def qt_folders(source):
    """The Qt side's folders (VELMO_QT_FOLDERS of the top CMakeLists.txt,
    "folder:layer" pairs), whose lib/ folders hold library code."""
    try:
        with open(os.path.join(source, 'CMakeLists.txt'), encoding='utf-8') as f:
            m = QT_FOLDERS_RE.search(f.read())
    except OSError:
        return []
    return sorted(set(pair.split(':')[0] for pair in m.group(1).split())) if m else []


def walk(folder, prefix):
    """The source files below folder (paths prefix/...) and the folders among
    them that hold headers."""
    files, header_dirs = [], []
    for here, dirs, found in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.'))
        rel = os.path.relpath(here, folder)
        rel = prefix if rel == '.' else prefix + '/' + rel
        mine = [f for f in sorted(found) if f.endswith(SOURCE_SUFFIXES)]
        files += [rel + '/' + f for f in mine]
        if any(f.endswith('.h') for f in mine):
            header_dirs.append(rel)
    return files, header_dirs


def check(source):
    """(the differences, one line each; the summary line) of the tree at
    source. Raises OSError or ValueError when the README cannot be read."""
    top = os.path.join(source, 'fontlib')
    rows = read_map(os.path.join(top, 'README.md'))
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

    # Every file of the library (paths from the source folder) and the
    # include folders: fontlib/ itself, its folders that hold headers, the
    # lib/ folders.
    files, include_dirs = [], ['fontlib']
    for d in sorted(os.listdir(top)):
        if os.path.isdir(os.path.join(top, d)) and not d.startswith('.'):
            f, h = walk(os.path.join(top, d), 'fontlib/' + d)
            files += f
            include_dirs += h
    lib_dirs = [d + '/lib' for d in qt_folders(source) if os.path.isdir(os.path.join(source, d, 'lib'))]
    for lib in lib_dirs:
        f, h = walk(os.path.join(source, lib), lib)
        files += f
        include_dirs += h
    known = set(files)
    seen = {}
    for f in files:
        if f.endswith('.h'):
            base = os.path.basename(f)
            if base in seen:
                faults.append('%s and %s: two headers named %s' % (seen[base], f, base))
            seen[base] = f

    for i, (name, _, uses) in enumerate(rows):
        for u in uses:
            if u not in room_names[:i]:
                faults.append('%s: may use %s, which is not a room below it' % (name, u))
    may_use = {name: set(uses) for name, _, uses in rows}

    def room_of(path):
        """The room of a library file, '' for a lib/ folder's, None for the
        rest (fontlib/generated/)."""
        parts = path.split('/')
        if parts[0] == 'fontlib':
            return parts[1] if len(parts) > 2 and parts[1] in may_use else None
        return ''

    checked = 0
    for f in files:
        room = room_of(f)
        if not room:
            continue  # a lib/ folder lies above every room; generated/ sources are no room's
        with open(os.path.join(source, f), encoding='utf-8', errors='replace') as src:
            for number, line in enumerate(src, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                name = m.group(2)
                candidates = [os.path.normpath(os.path.join(os.path.dirname(f), name))] if m.group(1) == '"' else []
                candidates += [os.path.normpath(os.path.join(d, name)) for d in include_dirs]
                target = next((c for c in candidates if c in known), None)
                if target is None:
                    continue  # outside the library (Util/, system)
                checked += 1
                to_room = room_of(target)
                if to_room is None or to_room == room or to_room in may_use[room]:
                    continue
                if to_room == '':
                    faults.append('%s:%d: %s includes %s, above the rooms' % (f, number, room, target))
                else:
                    faults.append('%s:%d: %s includes %s of %s, not in its "May use"' % (
                        f, number, room, target, to_room))
    summary = '%d rooms, %d files, %d includes within the library checked, %d differences' % (
        len(rows), len(files), checked, len(faults))
    return faults, summary


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: fontlib_rooms.py SOURCE_FOLDER\n')
        return 2
    try:
        faults, summary = check(argv[1])
    except (OSError, ValueError) as e:
        sys.stderr.write('fontlib/README.md: %s\n' % e)
        return 2
    for fault in faults:
        print(fault)
    print(summary)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
