#!/usr/bin/python3
"""Dump the GSUB single and ligature substitutions of one font as text, read
by fontTools (an independent reader).

usage: dump_layout_lists.py FONTFILE FONTNUMBER > out.txt

Lines (glyphs as glyph ids; L lookup index, S subtable index; extension
lookups are taken as the lookups they wrap):
  single L S GID SUB       single substitution, in coverage order
  lig L S LIG C1 C2 ...    ligature substitution: ligature glyph, components
"""
import sys

from fontTools.ttLib import TTFont

def lookups(table, ext_type):
    for li, lk in enumerate(table.LookupList.Lookup):
        subs, typ = lk.SubTable, lk.LookupType
        if typ == ext_type and subs:
            typ = subs[0].ExtensionLookupType
            subs = [s.ExtSubTable for s in subs]
        yield li, typ, subs


def main():
    f = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=False)
    gid = {n: i for i, n in enumerate(f.getGlyphOrder())}
    out = []
    if "GSUB" in f:
        for li, typ, subs in lookups(f["GSUB"].table, 7):
            for si, st in enumerate(subs):
                if typ == 1:
                    # fontTools keeps a mapping; its key order is the coverage order read
                    for n, s in st.mapping.items():
                        out.append("single %d %d %d %d" % (li, si, gid[n], gid[s]))
                elif typ == 4:
                    for first, ligs in st.ligatures.items():
                        for lg in ligs:
                            out.append("lig %d %d %d %s" % (li, si, gid[lg.LigGlyph],
                                                            " ".join(str(gid[c]) for c in [first] + lg.Component)))
    sys.stdout.write("\n".join(out) + ("\n" if out else ""))


if __name__ == "__main__":
    main()
