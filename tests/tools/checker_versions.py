#!/usr/bin/env python3
"""The version values of one font as fontTools reads them, for the
consistency checker's Version page: one line "head.fontRevision as 16.16
bits|CFF version|CIDFontVersion|CIDFontRevision", "None" for a value the
font does not have (a CID-keyed font has its CID values, those it leaves out
with their defaults).

    checker_versions.py FONT [FONTNUMBER]
"""
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]) if len(sys.argv) > 2 else -1, lazy=True)
top = font['CFF '].cff.topDictIndex[0] if 'CFF ' in font else None
values = [round(font['head'].fontRevision * 65536)]
for key in ('version', 'CIDFontVersion', 'CIDFontRevision'):
    cid = top is not None and 'ROS' in top.rawDict
    present = top is not None and (key in top.rawDict or (cid and key.startswith('CID')))
    values.append(getattr(top, key, None) if present else None)
print('|'.join(str(v) for v in values))
