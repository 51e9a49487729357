#!/usr/bin/python3
"""Dump, read by fontTools, the common part of a font's GSUB or GPOS as the
layout table nodes show it: scripts, language systems, features and lookups
(extension lookups taken as the lookups they wrap).

usage: layout_nodes.py FONTFILE FONTNUMBER TAG > out.txt

Lines:
  script TAG langsys N                 (N language-system records)
  default TAG REQ F1,F2,...            (default language system)
  langsys TAG LANG REQ F1,F2,...       (REQ 65535 without required feature)
  feature I TAG L1,L2,...
  lookup I TYPE FLAG SUBTABLES F1,F2,... MARKSET
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables

# fontTools turns the GSUB subtables of types 1 to 4 into mappings after
# reading and drops their format; keep the format as read.
for _cls in (otTables.SingleSubst, otTables.MultipleSubst,
             otTables.AlternateSubst, otTables.LigatureSubst):
    def _keep(self, rawTable, font, _orig=_cls.postRead):
        fmt = self.Format
        _orig(self, rawTable, font)
        self.ReadFormat = fmt
    _cls.postRead = _keep


def main(path, num, tag):
    f = TTFont(path, fontNumber=num, lazy=True)
    t = f[tag].table
    ext = 9 if tag == "GPOS" else 7
    for sr in t.ScriptList.ScriptRecord if t.ScriptList else []:
        s = sr.Script
        print("script %s langsys %d" % (sr.ScriptTag, len(s.LangSysRecord)))
        if s.DefaultLangSys is not None:
            d = s.DefaultLangSys
            print("default %s %d %s" % (sr.ScriptTag, d.ReqFeatureIndex,
                                        ",".join(str(i) for i in d.FeatureIndex)))
        for lr in s.LangSysRecord:
            l = lr.LangSys
            print("langsys %s %s %d %s" % (sr.ScriptTag, lr.LangSysTag, l.ReqFeatureIndex,
                                           ",".join(str(i) for i in l.FeatureIndex)))
    for i, fr in enumerate(t.FeatureList.FeatureRecord if t.FeatureList else []):
        print("feature %d %s %s" % (i, fr.FeatureTag, ",".join(str(x) for x in fr.Feature.LookupListIndex)))
    for i, lk in enumerate(t.LookupList.Lookup if t.LookupList else []):
        typ = lk.LookupType
        subs = lk.SubTable
        if typ == ext and subs:
            typ = subs[0].ExtensionLookupType
            subs = [s.ExtSubTable for s in subs]
        mfs = getattr(lk, "MarkFilteringSet", None)
        print("lookup %d %d %d %d %s %d" % (i, typ, lk.LookupFlag, len(subs),
                                            ",".join(str(getattr(s, "ReadFormat", None) or s.Format) for s in subs),
                                            0 if mfs is None else mfs))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
