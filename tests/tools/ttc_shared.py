"""Collections whose fonts share their outline tables, and what fontTools
reads of them.

  ttc_shared.py build OUT.ttc cff|glyf|glyf-near
      two fonts ("One", "Two") of the same four glyphs whose outline table
      ('CFF ', or 'glyf' with 'loca') and metrics fontTools stores once
      (each with its own 'head');
      glyf-near: glyph 1 a polygon of 599 points and as many squares after
      the four glyphs as make 'glyf' 12,000 bytes short of 128 KB: a short
      'loca', which ten more polygons make long
  ttc_shared.py build OUT.ttc glyf-own-hmtx
      the 'glyf' fonts sharing 'glyf' and 'loca' but each with its own
      'hmtx': font "Two" gives every glyph an advance of 900 and "b" a side
      bearing 20 units beyond its xMin; font "One" gives "c" a side bearing
      of 32000
  ttc_shared.py build OUT.ttc loca-shared|glyf-two-loca|hmtx-shared
      two 'glyf' fonts sharing one table their other tables read with
      ('head' each its own): 'loca' beside a 'glyf' of each (font "Two"'s
      "c" its top edge 10 units higher, and an 'hmtx' of its own: advances
      of 900);
      'glyf' beside a 'loca' of each, short in "One" and long in "Two";
      'hmtx' beside a 'glyf' and 'loca' of each ("Two"'s "c" a point more)
  ttc_shared.py read FILE GID...
      one line per font: its number, the offsets of its outline tables (and
      the 'loca' format of a 'glyf' font), then the box (xMin yMin xMax
      yMax) of each glyph GID
  ttc_shared.py glyphs FILE
      one line per glyph of every font: font number, glyph id, advance,
      side bearing and the glyph drawn by fontTools' pens (a failed draw
      gives "failed" and why)
"""
import struct
import sys
from io import BytesIO

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTCollection, TTFont

NAMES = [".notdef", "a", "b", "c"]


def draw(pen, i):
    s = 100 * i
    pen.moveTo((50 + s, 0))
    pen.lineTo((50 + s, 600))
    pen.lineTo((450 + s, 600))
    pen.lineTo((450 + s, 0))
    pen.closePath()


def polygon(pen):
    pen.moveTo((0, 0))
    for i in range(1, 600):
        pen.lineTo(((i * 37) % 997, (i * 53) % 701 + (i % 2) * 3))
    pen.closePath()


def build_font(cff, family, squares=0, own_metrics=False, moved=0, extra=False):
    names = NAMES + ["s%d" % i for i in range(squares)]
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x61: "a", 0x62: "b", 0x63: "c"})
    if cff:
        charstrings = {}
        for i, n in enumerate(NAMES):
            pen = T2CharStringPen(800, None)
            draw(pen, i)
            charstrings[n] = pen.getCharString()
        fb.setupCFF("SharedOutlines", {"FullName": "Shared Outlines"}, charstrings, {})
    else:
        glyphs = {}
        for i, n in enumerate(names):
            pen = TTGlyphPen(None)
            if squares and i == 1:
                polygon(pen)
            elif n == "c" and (moved or extra):
                # "c" with its top edge moved (the record as long), or a
                # point more.
                s = 300
                pen.moveTo((50 + s, 0))
                pen.lineTo((50 + s, 600 + moved))
                if extra:
                    pen.lineTo((250 + s, 700))
                pen.lineTo((450 + s, 600 + moved))
                pen.lineTo((450 + s, 0))
                pen.closePath()
            else:
                draw(pen, i % 4)
            glyphs[n] = pen.glyph()
        fb.setupGlyf(glyphs)
    metrics = {n: (800, 50 + 100 * (i % 4)) for i, n in enumerate(names)}
    if own_metrics and family == "Two":
        metrics = {n: (900, b + (20 if n == "b" else 0)) for n, (a, b) in metrics.items()}
    elif own_metrics:
        metrics["c"] = (800, 32000)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    # Each font its own 'head', as in most collections.
    fb.font["head"].fontRevision = 2.0 if family == "Two" else 1.0
    return fb.font


def glyf_length(squares):
    from io import BytesIO
    from fontTools.ttLib import TTFont
    data = BytesIO()
    build_font(False, "One", squares).save(data)
    data.seek(0)
    return TTFont(data).reader.tables["glyf"].length


def raw_tables(font):
    data = BytesIO()
    font.save(data)
    f = TTFont(BytesIO(data.getvalue()))
    return {tag: f.reader[tag] for tag in f.reader.keys()}


def checksum(data):
    data = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def write_collection(out, fonts):
    """A collection of fonts given as tag -> bytes, tables of equal bytes
    stored once; each font's 'head' with its own checksum adjustment."""
    n = len(fonts)
    header = 12 + 4 * n
    dirs = [12 + 16 * len(f) for f in fonts]
    at = header + sum(dirs)
    stored, body, places = {}, bytearray(), []
    for f in fonts:
        place = {}
        for tag in sorted(f):
            data = f[tag]
            if tag == "head":
                data = data[:8] + b"\0\0\0\0" + data[12:]
            key = (tag if tag == "head" else "", data)
            if key not in stored or tag == "head":
                stored[key] = at + len(body)
                body += data + b"\0" * (-len(data) % 4)
            place[tag] = (stored[key], data)
        places.append(place)
    out_bytes = bytearray(b"ttcf" + struct.pack(">II", 0x00010000, n))
    offset = header
    for d in dirs:
        out_bytes += struct.pack(">I", offset)
        offset += d
    directories = []
    for place in places:
        tags = sorted(place)
        p, e = 1, 0
        while p * 2 <= len(tags):
            p, e = p * 2, e + 1
        d = bytearray(struct.pack(">IHHHH", 0x00010000, len(tags), 16 * p, e, 16 * len(tags) - 16 * p))
        for tag in tags:
            off, data = place[tag]
            d += struct.pack(">4sIII", tag.encode("latin-1"), checksum(data), off, len(data))
        directories.append(d)
    for d in directories:
        out_bytes += d
    out_bytes += body
    # Each font's adjustment: its directory and tables summed as one font.
    for place, d in zip(places, directories):
        total = checksum(bytes(d)) + sum(checksum(data) for _, data in place.values())
        off = place["head"][0]
        out_bytes[off + 8:off + 12] = struct.pack(">I", (0xB1B0AFBA - total) & 0xFFFFFFFF)
    open(out, "wb").write(out_bytes)


def build_partnered(out, kind):
    one = raw_tables(build_font(False, "One"))
    if kind == "loca-shared":
        two = raw_tables(build_font(False, "Two", moved=10))
        metrics = raw_tables(build_font(False, "Two", own_metrics=True))
        two["hmtx"], two["hhea"] = metrics["hmtx"], metrics["hhea"]
        assert two["loca"] == one["loca"] and two["glyf"] != one["glyf"]
    elif kind == "glyf-two-loca":
        two = raw_tables(build_font(False, "Two"))
        assert struct.unpack(">h", one["head"][50:52])[0] == 0
        short = struct.unpack(">%dH" % (len(one["loca"]) // 2), one["loca"])
        two["loca"] = struct.pack(">%dI" % len(short), *(2 * o for o in short))
        two["head"] = two["head"][:50] + struct.pack(">h", 1) + two["head"][52:]
    else:
        two = raw_tables(build_font(False, "Two", extra=True))
        two["hmtx"] = one["hmtx"]
        assert two["glyf"] != one["glyf"] and two["loca"] != one["loca"]
    write_collection(out, [one, two])


def glyphs(path):
    c = TTCollection(path)
    for number, f in enumerate(c.fonts):
        gs = f.getGlyphSet()
        for gid, name in enumerate(f.getGlyphOrder()):
            advance, lsb = f["hmtx"][name]
            try:
                pen = RecordingPen()
                gs[name].draw(pen)
                drawn = " ".join("%s%s" % (op, args) for op, args in pen.value).replace(" ", "")
            except Exception as e:  # the glyph does not decode
                drawn = "failed %s" % e
            print(number, gid, advance, lsb, drawn)


def build(out, kind):
    if kind in ("loca-shared", "glyf-two-loca", "hmtx-shared"):
        build_partnered(out, kind)
        return
    squares = 0
    if kind == "glyf-near":
        # The squares' share of the data from two sizes.
        a, b = glyf_length(1000), glyf_length(2000)
        squares = 1000 + int((0x20000 - 12000 - a) * 1000 / (b - a))
    c = TTCollection()
    own = kind == "glyf-own-hmtx"
    c.fonts = [build_font(kind == "cff", "One", squares, own), build_font(kind == "cff", "Two", squares, own)]
    c.save(out, shareTables=True)


def read(path, gids):
    c = TTCollection(path)
    for number, f in enumerate(c.fonts):
        r = f.reader
        offsets = [r.tables[t].offset for t in ("CFF ", "glyf", "loca") if t in r.tables]
        if "glyf" in r.tables:
            offsets.append(f["head"].indexToLocFormat)
        glyphs = f.getGlyphSet()
        order = f.getGlyphOrder()
        boxes = []
        for gid in gids:
            pen = BoundsPen(glyphs)
            glyphs[order[gid]].draw(pen)
            boxes.append(" ".join("%g" % v for v in (pen.bounds or (0, 0, 0, 0))))
        print(number, " ".join(str(o) for o in offsets), "|", " | ".join(boxes))


if __name__ == "__main__":
    if sys.argv[1] == "build":
        build(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "glyphs":
        glyphs(sys.argv[2])
    else:
        read(sys.argv[2], [int(g) for g in sys.argv[3:]])
