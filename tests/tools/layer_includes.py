#!/usr/bin/env python3
"""Include check of the layers.

Reads the layer table the build writes (cmake/VelmoQt.cmake: layers from the
bottom with their targets and folders, every target's include folders), gives
every source file of the layered folders the layer of the deepest folder that
holds it (app/core/ inside app/, exchange/lib/ inside exchange/), resolves
each #include as the compiler does (a quoted name in the including file's
folder first, then the include folders of the file's target; a name that only
a higher target's folders resolve counts too, since a header is compiled in
the targets that include it) and fails on an include that reaches a file of a
higher layer. The two library layers (Util/ and fontlib/) include no Qt
header at all.

The link check cannot see these: templates and inline code of a higher layer
compile into the lower one without an undefined symbol.

Usage: layer_includes.py LAYER_TABLE
Exit status 0 when every include goes to the same or a lower layer, 1 with one
line per upward include (file:line: ...) otherwise, 2 on a bad table.
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.c', '.cpp', '.h', '.hpp')
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_LIBRARY_RE = re.compile(r'^(Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*(\.h)?$)')


def read_table(path):
    source = None
    layers = []  # (name, target, [folders]) from the bottom
    includes = {}  # target -> [folders]
    with open(path, encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split('\t')
            if fields[0] == 'source':
                source = fields[1]
            elif fields[0] == 'layer':
                layers.append((fields[1], fields[2], [d for d in fields[3:] if d]))
            elif fields[0] == 'include':
                includes[fields[1]] = [d for d in fields[2:] if d]
            elif fields[0]:
                raise ValueError('unknown line: ' + line.strip())
    if not source or not layers:
        raise ValueError('no source folder or no layers')
    return source, layers, includes


def assign(source, layers):
    """Every source file below a layer's folders, with the layer of the
    deepest folder that holds it."""
    owner = {}  # folder -> layer
    for name, _target, folders in layers:
        for folder in folders:
            folder = os.path.normpath(folder)
            if folder in owner:
                raise ValueError('folder %s in layers %s and %s' % (folder, owner[folder], name))
            owner[folder] = name
    files = {}
    for folder in owner:
        top = os.path.join(source, folder)
        for root, dirs, fnames in os.walk(top):
            dirs.sort()
            for fn in sorted(fnames):
                if not fn.endswith(SOURCE_SUFFIXES) and not fn.endswith('.ui'):
                    continue
                full = os.path.join(root, fn)
                rel = os.path.relpath(full, source)
                here = os.path.dirname(rel)
                while here not in owner:
                    here = os.path.dirname(here)
                files[os.path.realpath(full)] = (rel, owner[here])
    return files


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: layer_includes.py LAYER_TABLE\n')
        return 2
    try:
        source, layers, includes = read_table(argv[1])
        files = assign(source, layers)
    except (OSError, ValueError) as e:
        sys.stderr.write('layer table %s: %s\n' % (argv[1], e))
        return 2
    rank = {l[0]: i for i, l in enumerate(layers)}
    target_of = {l[0]: l[1] for l in layers}
    # A layer's include folders; one without a target (no files yet) has none.
    folders_of = {l[0]: includes.get(l[1], []) for l in layers}
    # Generated form headers (ui_<form>.h) belong to the layer of <form>.ui.
    forms = {}
    for full, (rel, layer) in files.items():
        if rel.endswith('.ui'):
            forms['ui_' + os.path.splitext(os.path.basename(rel))[0] + '.h'] = (rel, layer)

    def resolve(name, here, layer, quoted):
        """The file the compiler takes, or None outside the source tree."""
        candidates = [here] if quoted else []
        # Own target's folders first, then those of the higher targets.
        for l in layers[rank[layer]:]:
            candidates += folders_of[l[0]]
        for d in candidates:
            p = os.path.join(d, name)
            if os.path.isfile(p):
                return os.path.realpath(p)
        return None

    faults = []
    checked = 0
    for full in sorted(files, key=lambda f: files[f][0]):
        rel, layer = files[full]
        if rel.endswith('.ui'):
            continue
        library = rank[layer] <= rank['lib']
        here = os.path.dirname(full)
        with open(full, encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                checked += 1
                quoted, name = m.group(1) == '"', m.group(2)
                where = '%s:%d: %s (target %s) includes %s' % (
                    rel, number, layer, target_of[layer] if target_of[layer] != '-' else layer,
                    m.group(1) + name + ('"' if quoted else '>'))
                if library and QT_LIBRARY_RE.match(name):
                    faults.append('%s, a Qt header in a library without Qt' % where)
                    continue
                found = resolve(name, here, layer, quoted)
                if found in files:
                    to_rel, to_layer = files[found]
                elif os.path.basename(name) in forms:
                    # Generated into the including target's build folder (or not yet).
                    to_rel, to_layer = forms[os.path.basename(name)]
                else:
                    continue  # system header, or generated outside the tree
                if rank[to_layer] > rank[layer]:
                    faults.append('%s = %s of the higher layer %s' % (where, to_rel, to_layer))
    for fault in faults:
        print(fault)
    print('%d files, %d includes checked, %d upward' % (
        sum(1 for r, _ in files.values() if not r.endswith('.ui')), checked, len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
