#!/usr/bin/env python3
"""The code sets of the side-by-side viewer, computed by fontTools from the
best Unicode cmap of every font of the given files (every font of a
collection), in the order given.

Usage: charcomp_sets.py CODE FONT... > OUT

Output: one line "font LABEL GID" per font, GID the glyph index that the
best cmap maps CODE to (-1 when unmapped); then "set any N FIRST LAST",
"set all N FIRST LAST" and "set unmapped0 N FIRST LAST" (codes mapped in the
first font but not in at least one other), FIRST and LAST -1 for an empty
set.
"""
import os
import sys

from fontTools.ttLib import TTCollection, TTFont


def fonts_of(path):
    name = os.path.basename(path)
    if path.lower().endswith(".ttc"):
        count = len(TTCollection(path, lazy=True).fonts)
        for i in range(count):
            yield "%s#%d" % (name, i), TTFont(path, fontNumber=i, lazy=True)
    else:
        yield name, TTFont(path, lazy=True)


def describe(kind, codes):
    if codes:
        return "set %s %d %d %d" % (kind, len(codes), min(codes), max(codes))
    return "set %s 0 -1 -1" % kind


def main():
    code = int(sys.argv[1], 0)
    maps = []
    for path in sys.argv[2:]:
        for label, font in fonts_of(path):
            best = font.getBestCmap() or {}
            name = best.get(code)
            gid = font.getGlyphID(name) if name is not None else -1
            print("font %s %d" % (label, gid))
            maps.append(set(best.keys()))
    anyset = set().union(*maps) if maps else set()
    allset = set.intersection(*maps) if maps else set()
    unmapped = set()
    if len(maps) > 1:
        # Mapped in the first and missing from at least one other: not in
        # every other.
        unmapped = maps[0] - set.intersection(*maps[1:])
    print(describe("any", anyset))
    print(describe("all", allset))
    print(describe("unmapped0", unmapped))


if __name__ == "__main__":
    main()
