#!/usr/bin/python3
"""Lists, read by fontTools, what the layout viewer's combos offer for one
font: per table its scripts, per script its language systems (the default
one first as <default>), per language system its features in FeatureIndex
order and per feature its lookups in LookupListIndex order.

usage: layout_combos.py FONTFILE FONTNUMBER > out.txt

Lines: "table TAG", "script 'TAG'", "language <default>" or
"language 'TAG'", "features (I) 'TAG' ...", "lookups I ..." (one lookups
line per feature of the features line before it).
"""
import sys

from fontTools.ttLib import TTFont


def main(path, num):
    f = TTFont(path, fontNumber=num, lazy=True)
    for tag in ("GPOS", "GSUB"):
        if tag not in f:
            continue
        t = f[tag].table
        print("table " + tag)
        records = t.FeatureList.FeatureRecord if t.FeatureList else []
        for s in t.ScriptList.ScriptRecord if t.ScriptList else []:
            print("script '%s'" % s.ScriptTag)
            langs = []
            if s.Script.DefaultLangSys is not None:
                langs.append(("<default>", s.Script.DefaultLangSys))
            langs += [("'%s'" % r.LangSysTag, r.LangSys) for r in s.Script.LangSysRecord]
            for name, ls in langs:
                print("language " + name)
                indexes = [i for i in ls.FeatureIndex if i < len(records)]
                print("features " + " ".join("(%d) '%s'" % (i, records[i].FeatureTag) for i in indexes))
                for i in indexes:
                    print("lookups " + " ".join(str(x) for x in records[i].Feature.LookupListIndex))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
