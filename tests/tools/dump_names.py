#!/usr/bin/python3
"""Dump the name records of one font as fontTools reads them.

usage: dump_names.py FONTFILE FONTNUMBER [text] > out.txt

One line per record in table order: platform, encoding, language, name id,
the string's bytes (UTF-16 strings re-encoded big-endian from fontTools'
decoded text) and the string in the Windows Western code page as the font
library's decoded form holds it (hexadecimal). With "text": platform,
encoding, language, name id and fontTools' decoded string in UTF-8
(hexadecimal), "-" for a record fontTools does not decode.
"""
import sys

from fontTools.ttLib import TTFont


def ansi(units):
    """UTF-16 units (big-endian bytes) in the Windows Western code page."""
    out = bytearray()
    for i in range(0, len(units) - 1, 2):
        u = int.from_bytes(units[i:i + 2], "big")
        if u <= 0xFF:
            out.append(u)
        elif u == 0x2212:
            out.append(0x2D)
        elif u in (0x20AC, 0x017D, 0x017E):
            out.append(0x2A)
        else:
            try:
                out += chr(u).encode("cp1252")
            except (UnicodeEncodeError, ValueError):
                out.append(0x2A)
    return bytes(out)


def record_lines(f, text=False):
    """The dump lines of the name records of an open font."""
    out = []
    for r in f["name"].names:
        if text:
            try:
                s = r.toUnicode().encode("utf-8", "surrogatepass").hex()
            except (UnicodeDecodeError, TypeError):
                s = "-"
            out.append("%d %d %d %d %s" % (r.platformID, r.platEncID, r.langID, r.nameID, s))
            continue
        wide = r.platformID == 0 or (r.platformID == 3 and r.platEncID in (1, 10))
        raw = bytes(r.string if isinstance(r.string, bytes) else r.toBytes())
        if wide and len(raw) % 2 == 0:
            raw = r.toUnicode().encode("utf-16-be", "surrogatepass")
        dec = ansi(raw) if r.platformID in (0, 3) else raw
        out.append("%d %d %d %d %s %s" % (r.platformID, r.platEncID, r.langID, r.nameID,
                                          raw.hex(), dec.hex()))
    return out


def main(path, num, text=False):
    for line in record_lines(TTFont(path, fontNumber=num, lazy=True), text):
        print(line)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), len(sys.argv) > 3 and sys.argv[3] == "text")
