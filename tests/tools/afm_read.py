#!/usr/bin/python3
"""AFM files as fontTools' afmLib reads them, one section a file:

  F <path>
  E <error text>                   when afmLib refuses the file
  C <index> <width> <l> <b> <r> <t> per character in file order
  K <left index> <right index> <value> per kerning pair (indexes of the
                                   characters by name)

usage: afm_read.py AFM...
"""
import sys

from fontTools import afmLib


def main():
    out = []
    for path in sys.argv[1:]:
        out.append("F %s" % path)
        try:
            afm = afmLib.AFM(path)
        except Exception as e:  # afmLib.error and what its parsing raises
            out.append("E %s" % str(e).replace("\n", " ")[:300])
            continue
        index = {}
        for i, (name, (_, width, box)) in enumerate(afm._chars.items()):
            index[name] = i
            out.append("C %d %d %d %d %d %d" % ((i, width) + tuple(box)))
        for (left, right), value in afm._kerning.items():
            out.append("K %d %d %d" % (index.get(left, -1), index.get(right, -1), value))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
