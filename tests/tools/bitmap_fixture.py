#!/usr/bin/python3
"""Write the fonts of the embedded bitmap viewer tests, made with fontTools.

usage: bitmap_fixture.py DEJAVUSANS OUTFOLDER

In OUTFOLDER:
  eb.ttf        DejaVuSans with 'EBLC'/'EBDT': strikes 12 x 12 (index 1,
                image 1: glyphs 3, 7, 20), 12 x 14 (index 2, image 5:
                glyphs 36-38), 16 x 16 (index 3, image 2: glyphs 36, 37, 50)
                and 20 x 20 (index 1, image 1: glyph 36 alone)
  bloc.ttf      the same tables as 'bloc'/'bdat'
  both.ttf      'EBLC'/'EBDT' of eb.ttf and 'bloc'/'bdat' with the 16 x 16
                strike alone
  eblconly.ttf  'EBLC' of eb.ttf without 'EBDT'
  cbdt.ttf      the tables of eb.ttf as 'CBLC'/'CBDT' only
  trunceblc.ttf, truncebdt.ttf  eb.ttf with 'EBLC' cut to 20 bytes, or
                'EBDT' cut to 2 bytes
  small.ttf     glyphs .notdef, A, B, C, D of DejaVuSans at 1000 units per
                em, 'hhea' descender -250, no bitmaps
  broken.ttf    small.ttf with glyph 3 damaged (FreeType cannot load it)
"""
import os
import struct
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.scaleUpem import scale_upem
from fontTools.ttLib.tables import E_B_D_T_, E_B_L_C_, DefaultTable
from fontTools.ttLib.tables.BitmapGlyphMetrics import BigGlyphMetrics, SmallGlyphMetrics


def pattern(gid, w, h):
    """Rows of a glyph's bitmap: a frame with a diagonal, varied by gid."""
    rows = []
    for r in range(h):
        row = []
        for c in range(w):
            on = r == 0 or r == h - 1 or c == 0 or c == w - 1 or (c + r + gid) % 3 == 0
            row.append(1 if on else 0)
        rows.append(row)
    return rows


def pack(rows, w, byte_aligned):
    bits = []
    out = bytearray()
    for row in rows:
        bits.extend(row)
        if byte_aligned:
            while len(bits) % 8:
                bits.append(0)
    while len(bits) % 8:
        bits.append(0)
    for i in range(0, len(bits), 8):
        v = 0
        for b in bits[i:i + 8]:
            v = v << 1 | b
        out.append(v)
    return bytes(out)


def line_metrics(asc, desc, wmax):
    m = E_B_L_C_.SbitLineMetrics()
    for k in ("ascender", "descender", "widthMax", "caretSlopeNumerator", "caretSlopeDenominator",
              "caretOffset", "minOriginSB", "minAdvanceSB", "maxBeforeBL", "minAfterBL", "pad1", "pad2"):
        setattr(m, k, 0)
    m.ascender, m.descender, m.widthMax = asc, desc, wmax
    m.caretSlopeNumerator = 1 if wmax else 0
    return m


def size_of(gid, ppem):
    w = 4 + (gid + ppem) % 5
    h = 6 + gid % 4
    return w, h


def build(font, strikes):
    """strikes: (ppemX, ppemY, indexFormat, imageFormat, gids)."""
    order = font.getGlyphOrder()
    eblc = newTable("EBLC")
    eblc.version = 2.0
    eblc.strikes = []
    ebdt = newTable("EBDT")
    ebdt.version = 2.0
    ebdt.strikeData = []
    for ppemX, ppemY, index_format, image_format, gids in strikes:
        st = E_B_L_C_.BitmapSizeTable()
        st.hori = line_metrics(ppemY - 2, -2, ppemX)
        st.vert = line_metrics(0, 0, 0)
        st.colorRef = 0
        st.startGlyphIndex = min(gids)
        st.endGlyphIndex = max(gids)
        st.ppemX, st.ppemY = ppemX, ppemY
        st.bitDepth = 1
        st.flags = 1
        strike = E_B_L_C_.Strike()
        strike.bitmapSizeTable = st
        sub = E_B_L_C_.eblc_sub_table_classes[index_format](None, font)
        sub.indexFormat = index_format
        sub.imageFormat = image_format
        sub.names = [order[g] for g in gids]
        data = {}
        shared = None
        if index_format in (2, 5):
            # One size for all glyphs of the subtable.
            w, h = size_of(gids[0], ppemX)
            shared = BigGlyphMetrics()
            shared.height, shared.width = h, w
            shared.horiBearingX, shared.horiBearingY, shared.horiAdvance = 1, h - 2, w + 1
            shared.vertBearingX, shared.vertBearingY, shared.vertAdvance = 0, 0, 0
            sub.metrics = shared
            sub.imageSize = len(pack(pattern(0, w, h), w, False))
        for g in gids:
            w, h = (shared.width, shared.height) if shared else size_of(g, ppemX)
            glyph = E_B_D_T_.ebdt_bitmap_classes[image_format](None, font)
            del glyph.data
            if image_format in (1, 2):
                m = SmallGlyphMetrics()
                m.height, m.width, m.BearingX, m.BearingY, m.Advance = h, w, 1, h - 2, w + 1
                glyph.metrics = m
            else:
                glyph.metrics = shared
            glyph.imageData = pack(pattern(g, w, h), w, image_format == 1)
            data[order[g]] = glyph
        strike.indexSubTables = [sub]
        eblc.strikes.append(strike)
        ebdt.strikeData.append(data)
    return eblc, ebdt


def tables_bytes(source, strikes):
    f = TTFont(source)
    f["EBLC"], f["EBDT"] = build(f, strikes)
    ebdt = f["EBDT"].compile(f)
    eblc = f["EBLC"].compile(f)
    return eblc, ebdt


def raw(tag, data):
    t = DefaultTable.DefaultTable(tag)
    t.data = data
    return t


def write(source, path, tables, drop=()):
    f = TTFont(source)
    for tag in drop:
        if tag in f:
            del f[tag]
    for tag, data in tables.items():
        f[tag] = raw(tag, data)
    f.save(path)


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    strikes = [(12, 12, 1, 1, [3, 7, 20]), (12, 14, 2, 5, [36, 37, 38]), (16, 16, 3, 2, [36, 37, 50]),
               (20, 20, 1, 1, [36])]
    eblc, ebdt = tables_bytes(source, strikes)
    bloc16, bdat16 = tables_bytes(source, [strikes[2]])
    write(source, out + "/eb.ttf", {"EBLC": eblc, "EBDT": ebdt})
    write(source, out + "/bloc.ttf", {"bloc": eblc, "bdat": ebdt})
    write(source, out + "/both.ttf", {"EBLC": eblc, "EBDT": ebdt, "bloc": bloc16, "bdat": bdat16})
    write(source, out + "/eblconly.ttf", {"EBLC": eblc})
    write(source, out + "/cbdt.ttf", {"CBLC": eblc[:4].replace(b"\0\2", b"\0\3") + eblc[4:],
                                      "CBDT": ebdt[:4].replace(b"\0\2", b"\0\3") + ebdt[4:]})
    write(source, out + "/trunceblc.ttf", {"EBLC": eblc[:20], "EBDT": ebdt})
    write(source, out + "/truncebdt.ttf", {"EBLC": eblc, "EBDT": ebdt[:2]})

    f = TTFont(source)
    names = [f.getGlyphOrder()[g] for g in (0, 36, 37, 38, 39)]
    options = subset.Options()
    options.notdef_outline = True
    options.glyph_names = True
    options.hinting = False
    options.layout_features = []
    s = subset.Subsetter(options)
    s.populate(glyphs=names)
    s.subset(f)
    scale_upem(f, 1000)
    f["hhea"].descent = -250
    f.save(out + "/small.ttf")
    # Glyph 3 claims 65536 points in a few bytes: FreeType refuses to load it.
    g = TTFont(out + "/small.ttf")
    order = g.getGlyphOrder()
    glyph = g["glyf"][order[3]]
    glyph.expand(g["glyf"])
    g.save(out + "/broken.ttf")
    data = bytearray(open(out + "/broken.ttf", "rb").read())
    tag_count = struct.unpack(">H", data[4:6])[0]
    offsets = {}
    for i in range(tag_count):
        rec = data[12 + 16 * i:28 + 16 * i]
        offsets[rec[:4].decode("latin-1")] = struct.unpack(">II", rec[8:16])
    head = TTFont(out + "/broken.ttf")
    loca = head["loca"]
    start = offsets["glyf"][0] + loca[3]
    # numberOfContours 1, box, then endPtsOfContours[0] = 65535.
    data[start:start + 2] = struct.pack(">h", 1)
    data[start + 10:start + 12] = struct.pack(">H", 0xFFFF)
    open(out + "/broken.ttf", "wb").write(bytes(data))


main()
