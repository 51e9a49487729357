#!/usr/bin/env python3
"""README.md's layer table against the build's.

Reads the layer table the build writes (cmake/VelmoQt.cmake: layers from the
bottom with their targets and folders) and the table of README.md whose
header is "| Layer | Library | Folders | May include |", one row a layer from
the bottom, and fails where they differ: a layer missing, added or out of
order, its library (target), its folders (in any order, each written with
or without a trailing slash) or the layers it may include (every layer below
it, in any order; "-" for none).

Usage: readme_layers.py LAYER_TABLE README
Exit status 0 when the tables agree, 1 with one line per difference
otherwise, 2 when a table cannot be read.
"""
import sys

HEADER = ['layer', 'library', 'folders', 'may include']


def build_layers(path):
    """[(name, target, [folders])] from the bottom."""
    layers = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            fields = line.rstrip('\n').split('\t')
            if fields[0] == 'layer':
                layers.append((fields[1], fields[2], [d for d in fields[3:] if d]))
    if not layers:
        raise ValueError('no layers')
    return layers


def cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def names(cell):
    """The comma-separated names of a cell, without backticks and trailing slashes."""
    out = []
    for part in cell.split(','):
        part = part.strip().strip('`').strip().rstrip('/')
        if part and part != '-':
            out.append(part)
    return out


def table(lines, header):
    """The rows (lists of cells) of the first table among lines whose header
    row is header (its cells in lower case), or None without one."""
    for i, line in enumerate(lines):
        if line.startswith('|') and [c.lower() for c in cells(line)] == header:
            rows = []
            for row in lines[i + 2:]:
                if not row.startswith('|'):
                    break
                c = cells(row)
                if len(c) != len(header):
                    raise ValueError('row of %d cells: %s' % (len(c), row))
                rows.append(c)
            return rows
    return None


def readme_layers(path):
    """[(name, library, [folders], [may include])] in the order of the rows."""
    with open(path, encoding='utf-8') as f:
        rows = table(f.read().split('\n'), HEADER)
    if rows is None:
        raise ValueError('no table headed | Layer | Library | Folders | May include |')
    return [(c[0].strip('`'), c[1].strip('`'), names(c[2]), names(c[3])) for c in rows]


def main(argv):
    if len(argv) != 3:
        sys.stderr.write('usage: readme_layers.py LAYER_TABLE README\n')
        return 2
    try:
        built = build_layers(argv[1])
        written = readme_layers(argv[2])
    except (OSError, ValueError) as e:
        sys.stderr.write('%s\n' % e)
        return 2
    faults = []
    built_names = [l[0] for l in built]
    written_names = [r[0] for r in written]
    if written_names != built_names:
        faults.append('layers %s in README.md, %s in the build' % (
            ', '.join(written_names), ', '.join(built_names)))
    rows = {r[0]: r for r in written}
    for i, (name, target, folders) in enumerate(built):
        row = rows.get(name)
        if not row:
            continue
        _, library, written_folders, may_include = row
        if target != '-' and library != target:
            faults.append('%s: library %s in README.md, %s in the build' % (name, library, target))
        if sorted(written_folders) != sorted(folders):
            faults.append('%s: folders %s in README.md, %s in the build' % (
                name, ', '.join(written_folders), ', '.join(folders)))
        below = built_names[:i]
        if sorted(may_include) != sorted(below):
            faults.append('%s: may include %s in README.md, %s in the build' % (
                name, ', '.join(may_include) or '-', ', '.join(below) or '-'))
    for fault in faults:
        print(fault)
    print('%d layers compared, %d differences' % (len(built), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
