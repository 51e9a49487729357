#!/usr/bin/python3
"""Print, read by fontTools, the fields that the bitmap dump tests parse from
the library's EBLC listing, as "key=value" lines.

usage: eblc_spot.py FONTFILE FONTNUMBER [bloc] > out.txt

With "bloc" the 'bloc'/'bdat' pair is read in place of 'EBLC'/'EBDT' (the
tags are swapped in a copy of the file's bytes: the tables are the same).

Keys: strikes, strike.S.ppemX, strike.S.ppemY, strike.S.subtables,
strike.S.sub.I (indexFormat imageFormat first last), and per glyph of a
strike strike.S.glyph.GID (height width horiBearingX horiBearingY
horiAdvance) and strike.S.rows.GID (the rows as "*" and ".", joined by "/").
S and I count from 1.
"""
import io
import struct
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import E_B_D_T_


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    if len(sys.argv) > 3 and sys.argv[3] == "bloc":
        data = bytearray(open(path, "rb").read())
        swap = {b"bloc": b"EBLC", b"bdat": b"EBDT", b"EBLC": b"bloc", b"EBDT": b"bdat"}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            at = 12 + 16 * i
            tag = bytes(data[at:at + 4])
            if tag in swap:
                data[at:at + 4] = swap[tag]
        f = TTFont(io.BytesIO(bytes(data)), fontNumber=num)
    else:
        f = TTFont(path, fontNumber=num)
    gid = {n: i for i, n in enumerate(f.getGlyphOrder())}
    eblc, ebdt = f["EBLC"], f["EBDT"]
    out = ["strikes=%d" % len(eblc.strikes)]
    for s, (strike, data) in enumerate(zip(eblc.strikes, ebdt.strikeData), 1):
        st = strike.bitmapSizeTable
        out.append("strike.%d.ppemX=%d" % (s, st.ppemX))
        out.append("strike.%d.ppemY=%d" % (s, st.ppemY))
        out.append("strike.%d.subtables=%d" % (s, len(strike.indexSubTables)))
        for i, sub in enumerate(strike.indexSubTables, 1):
            out.append("strike.%d.sub.%d=%d %d %d %d" % (s, i, sub.indexFormat, sub.imageFormat,
                                                         sub.firstGlyphIndex, sub.lastGlyphIndex))
        # Images of index formats 2 and 5 share their subtable's metrics.
        shared = {}
        for sub in strike.indexSubTables:
            if sub.indexFormat in (2, 5):
                for n in sub.names:
                    shared[n] = sub.metrics
        for name, glyph in data.items():
            glyph.decompile() if hasattr(glyph, "data") else None
            m = shared[name] if name in shared else glyph.metrics
            g = gid[name]
            out.append("strike.%d.glyph.%d=%d %d %d %d %d" % (s, g, m.height, m.width, m.BearingX if hasattr(m, "BearingX") else m.horiBearingX,
                                                            m.BearingY if hasattr(m, "BearingY") else m.horiBearingY,
                                                            m.Advance if hasattr(m, "Advance") else m.horiAdvance))
            # The bits as stored: rows of their own bytes (byte-aligned
            # formats) or one after the other.
            data = glyph.imageData
            byte_aligned = isinstance(glyph, E_B_D_T_.ByteAlignedBitmapMixin)
            row_bits = (m.width + 7) // 8 * 8 if byte_aligned else m.width
            rows = []
            for r in range(m.height):
                bits = ""
                for c in range(m.width):
                    k = r * row_bits + c
                    bits += "*" if (data[k // 8] >> (7 - k % 8)) & 1 else "."
                rows.append(bits)
            out.append("strike.%d.rows.%d=%s" % (s, g, "/".join(rows)))
    print("\n".join(out))


if __name__ == "__main__":
    main()
