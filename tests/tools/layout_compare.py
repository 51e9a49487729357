#!/usr/bin/python3
"""Compare the decoded GSUB or GPOS of two fonts with fontTools (an
independent reader).

usage: layout_compare.py FONT1 NUMBER1 FONT2 NUMBER2 TAG [SKIP]

SKIP is a comma-separated list of lookup indices whose subtables are left
out on both sides (lookups in formats the writer under test does not take).

Extension lookups are replaced by the lookups they wrap on both sides, so a
table written with extension lookups compares equal to one written without.
Coverage, class definitions and device tables are compared as fontTools
decodes them (glyph lists, class maps, deltas), not as bytes. Prints "same"
and exits 0 when the script list, feature list and every lookup agree;
otherwise prints the first difference and exits 1.
"""
import io
import sys

from fontTools.misc.xmlWriter import XMLWriter
from fontTools.ttLib import TTFont


def unwrap(table, ext_type):
    ll = table.LookupList
    if ll is None:
        return
    for lk in ll.Lookup:
        if lk.LookupType == ext_type and lk.SubTable:
            lk.LookupType = lk.SubTable[0].ExtensionLookupType
            lk.SubTable = [st.ExtSubTable for st in lk.SubTable]
        for st in lk.SubTable:
            if hasattr(st, "LookupType"):
                st.LookupType = lk.LookupType


def xml_of(obj, font, name):
    buf = io.BytesIO()
    w = XMLWriter(buf, newlinestr="\n")
    if obj is None:
        w.simpletag(name + "_absent")
    else:
        obj.toXML(w, font, name=name)
    w.newline()
    return buf.getvalue().decode("utf-8").splitlines()


def parts(path, num, tag, skip):
    f = TTFont(path, fontNumber=num, lazy=False)
    t = f[tag].table
    unwrap(t, 7 if tag == "GSUB" else 9)
    for i in skip:
        lk = t.LookupList.Lookup[i]
        lk.LookupType = 0
        lk.SubTable = []
        lk.SubTableCount = 0
    out = [("ScriptList", xml_of(t.ScriptList, f, "ScriptList")),
           ("FeatureList", xml_of(t.FeatureList, f, "FeatureList"))]
    lookups = t.LookupList.Lookup if t.LookupList else []
    out.append(("LookupCount", [str(len(lookups))]))
    for i, lk in enumerate(lookups):
        out.append(("Lookup %d" % i, xml_of(lk, f, "Lookup")))
    fv = getattr(t, "FeatureVariations", None)
    out.append(("FeatureVariations", xml_of(fv, f, "FeatureVariations")))
    return out


def main():
    skip = [int(x) for x in sys.argv[6].split(",") if x] if len(sys.argv) > 6 else []
    a = parts(sys.argv[1], int(sys.argv[2]), sys.argv[5], skip)
    b = parts(sys.argv[3], int(sys.argv[4]), sys.argv[5], skip)
    if len(a) != len(b):
        print("different number of parts: %d, %d" % (len(a), len(b)))
        return 1
    for (na, la), (nb, lb) in zip(a, b):
        if la != lb:
            for k, (x, y) in enumerate(zip(la, lb)):
                if x != y:
                    print("%s line %d:\n  %s\n  %s" % (na, k, x.strip(), y.strip()))
                    return 1
            print("%s: %d lines against %d" % (na, len(la), len(lb)))
            return 1
    print("same")
    return 0


if __name__ == "__main__":
    sys.exit(main())
