#!/usr/bin/python3
"""A variable TrueType font for glyph edits, built with fontTools.varLib.build
from two fontBuilder masters (wght 100, the default, and 900): fvar, gvar,
HVAR and VVAR (the masters have vertical metrics). Glyphs:
  .notdef
  o       one quadratic contour whose off-curve points come in pairs (an
          implied on-curve point between the two of a pair), its bold
          master scaled, so that varLib leaves some points to be inferred
  c       a contour starting at an off-curve point, holding an on-curve
          point that is the midpoint of its two off-curve neighbours
  square  two contours of four on-curve points of one pattern, each point
          with a delta of its own (none can be inferred)
  box     a glyph of the structure of square: other points, other deltas
  bar     one rectangle (a glyph no edit touches)
Every advance and side bearing varies.

usage: var_edit_fixture.py make OUT.ttf [mapped]
         mapped: 'HVAR' and 'VVAR' with an advance map and a side-bearing
         map each (varLib writes them without maps here)
       var_edit_fixture.py fromfont FONT OUT.ttf STEP
         a variable font of FONT's outlines (its layout and hinting left
         out): the default master FONT (wght 400), the bold one (700) FONT
         with every point moved by a rule of its own (x * 1.1 and y * 1.05,
         plus a shift by its index), components spread and advances widened
         alike; prints every STEP-th simple glyph holding an off-curve
         point beside an implied on-curve point: "gid x,y" (that point,
         where an editor shows it: placed by the side bearing of 'hmtx')
       var_edit_fixture.py sweep ORIGINAL SAVED MOVE LISTING
         the glyphs of LISTING (as fromfont printed it), each with its
         listed point moved by MOVE units to the right in SAVED, compared
         as compare does (a point of SAVED may be any of the original's
         points that share its place); prints "glyphs N differ M" and the
         first that differ
       var_edit_fixture.py compare ORIGINAL SAVED NAME [MOVED...]
         glyph NAME of SAVED against the one of ORIGINAL at both ends of
         the wght axis through the instancer, the implied on-curve points of both
         made explicit: every point of SAVED must be, at both ends, the
         point of ORIGINAL that lay where it lies at the default (at a half
         unit from it where it is implied in either), or a moved one:
         MOVED "x,y,dx,dy" says that the point of ORIGINAL at (x, y) at the
         default moved by (dx, dy), at every instance. Prints "same", or
         what differs, one line a point
       var_edit_fixture.py advances FONT
         the advance of every glyph a character maps to at both ends of the
         axis through hb-shape --variations (horizontal, and vertical where
         the font has 'vmtx': they read 'HVAR' and 'VVAR') against the
         instancer's (which reads 'gvar''s phantom points): prints "agree",
         or the glyphs that differ
       var_edit_fixture.py data FONT NAME (NAME: a glyph name, or #N for glyph N)
         the glyph's variation data: "tuples N", "points still" where no
         tuple moves a point of the outline ("points moving" else) and the
         phantom points' deltas; "none" when it has none
       var_edit_fixture.py metrics FONT NAME
         the deltas of the glyph's advance item in 'HVAR' and in 'VVAR'
         ("region:delta" for each delta not 0, "0" for none)
       var_edit_fixture.py order FONT NAME
         the default outline, one line a contour: "x,y,on" for each point
       var_edit_fixture.py check ORIGINAL SAVED NAME [MOVED...]
         compare, then advances of SAVED, data and metrics of NAME in
         SAVED, each after a line naming it ("compare:", "advances:",
         "data:", "metrics:")
"""
import os
import subprocess
import sys
import tempfile
import unicodedata

from fontTools.designspaceLib import AxisDescriptor, DesignSpaceDocument, SourceDescriptor
from fontTools.fontBuilder import FontBuilder
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphCoordinates
from fontTools.varLib import build

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from var_layout_fixture import two_masters  # noqa: E402

GLYPHS = [".notdef", "o", "c", "square", "box", "bar"]
CODES = {"o": 0x6F, "c": 0x63, "square": 0x25A1, "box": 0x25A0, "bar": 0x7C}

# Points of each glyph at the default: contours of (x, y, on); every
# coordinate a multiple of 8, so that the scaled bold master moves each by
# a multiple of 4 and an implied point's deltas (the mean of its
# neighbours') are whole.
O = [[(248, 0, 1), (448, 0, 0), (504, 200, 0), (504, 304, 1), (504, 448, 0), (352, 504, 0), (248, 504, 1),
      (104, 504, 0), (0, 400, 0), (0, 104, 0), (104, 0, 0)]]
C = [[(0, 0, 0), (200, 0, 1), (400, 0, 0), (400, 200, 1), (400, 400, 0), (200, 400, 0), (0, 400, 0), (0, 200, 1)]]
SQUARE = [[(96, 96, 1), (304, 96, 1), (304, 304, 1), (96, 304, 1)],
          [(400, 96, 1), (600, 96, 1), (600, 304, 1), (400, 304, 1)]]
BOX = [[(48, 48, 1), (248, 48, 1), (248, 400, 1), (48, 400, 1)],
       [(304, 48, 1), (496, 48, 1), (496, 400, 1), (304, 400, 1)]]
BAR = [[(40, 0, 1), (120, 0, 1), (120, 600, 1), (40, 600, 1)]]

# Bold deltas of their own for the points of square and box (even, none
# inferable from the others).
SQUARE_BOLD = [[(10, 4), (30, -6), (-8, 20), (14, 12)], [(-12, 6), (22, 8), (6, -14), (-20, 18)]]
BOX_BOLD = [[(4, 10), (-6, 30), (20, -8), (12, 14)], [(8, -12), (6, 22), (-14, 6), (18, -20)]]


def glyph_of(contours):
    g = Glyph()
    points = [(x, y) for c in contours for x, y, _ in c]
    g.numberOfContours = len(contours)
    g.coordinates = GlyphCoordinates(points)
    g.flags = bytearray(on for c in contours for _, _, on in c)
    ends, n = [], 0
    for c in contours:
        n += len(c)
        ends.append(n - 1)
    g.endPtsOfContours = ends
    g.program = ttProgram.Program()
    g.program.fromBytecode(b"")
    return g


def bold_of(contours, scale, shifts=None):
    out = []
    for ci, c in enumerate(contours):
        row = []
        for pi, (x, y, on) in enumerate(c):
            dx, dy = shifts[ci][pi] if shifts else (0, 0)
            row.append((int(x * scale) + dx, int(y * scale) + dy, on))
        out.append(row)
    return out


def master(weight):
    bold = weight > 400
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({u: n for n, u in CODES.items()})
    shapes = {
        ".notdef": BAR,
        "o": bold_of(O, 1.5) if bold else O,
        "c": bold_of(C, 1.25, [[(0, 0), (8, 0), (0, 0), (0, 4), (0, 0), (-4, 8), (0, 0), (0, 0)]]) if bold else C,
        "square": bold_of(SQUARE, 1, SQUARE_BOLD) if bold else SQUARE,
        "box": bold_of(BOX, 1, BOX_BOLD) if bold else BOX,
        "bar": bold_of(BAR, 1, [[(0, 0), (40, 0), (40, 20), (0, 20)]]) if bold else BAR,
    }
    fb.setupGlyf({n: glyph_of(s) for n, s in shapes.items()})
    advances = {".notdef": 500, "o": 560, "c": 450, "square": 700, "box": 560, "bar": 160}
    # Side bearings as the outlines have them (xMin; the top one from 880).
    xmin = {n: min(x for c in s for x, _, _ in c) for n, s in shapes.items()}
    ymax = {n: max(y for c in s for _, y, _ in c) for n, s in shapes.items()}
    fb.setupHorizontalMetrics({n: (a + (120 + 20 * i if bold else 0), xmin[n])
                               for i, (n, a) in enumerate(advances.items())})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupVerticalMetrics({n: (1000 + (60 + 10 * i if bold else 0), 880 - ymax[n]) for i, n in enumerate(GLYPHS)})
    fb.setupVerticalHeader(ascent=500, descent=-500)
    fb.setupNameTable({"familyName": "Var Edit", "styleName": "Bold" if bold else "Thin"})
    fb.setupOS2(usWeightClass=weight)
    fb.setupPost()
    return fb.font


def make(out, kind):
    font = two_masters(master)
    if kind == "mapped":
        from fontTools.ttLib.tables import otTables
        order = font.getGlyphOrder()
        for tag, adv, side in (("HVAR", "AdvWidthMap", "LsbMap"), ("VVAR", "AdvHeightMap", "TsbMap")):
            t = font[tag].table
            for name in (adv, side):
                if getattr(t, name) is None:
                    m = otTables.VarIdxMap()
                    m.mapping = {g: i for i, g in enumerate(order)}
                    setattr(t, name, m)
    font.save(out)


def glyph_name(font, name):
    """NAME, or "#N" for glyph N."""
    return font.getGlyphOrder()[int(name[1:])] if name.startswith("#") else name


def explicit(font, name):
    """The glyph's contours with implied on-curve points made explicit:
    lists of (2x, 2y, on, implied) in doubled units."""
    name = glyph_name(font, name)
    glyf = font["glyf"]
    coords, ends, flags = glyf[name].getCoordinates(glyf)
    out, start = [], 0
    for end in ends:
        pts = [(2 * round(coords[i][0]), 2 * round(coords[i][1]), flags[i] & 1) for i in range(start, end + 1)]
        row = []
        for k, (x, y, on) in enumerate(pts):
            row.append((x, y, on, False))
            nx, ny, non = pts[(k + 1) % len(pts)]
            if not on and not non:
                row.append(((x + nx) // 2, (y + ny) // 2, 1, True))
        out.append(row)
        start = end + 1
    return out


def instance(path, wght):
    from fontTools.varLib.instancer import instantiateVariableFont
    return instantiateVariableFont(TTFont(path), {"wght": float(wght)})


def axis_ends(font):
    """The minimum and the maximum of the font's wght axis."""
    axis = [a for a in font["fvar"].axes if a.axisTag == "wght"][0]
    return axis.minValue, axis.maxValue


def differences(original, saved, fo, fs, name, moved, shift=0, unique=True, instances=None):
    """What differs between glyph NAME of SAVED and of ORIGINAL (fonts fo,
    fs): each point of SAVED paired with the points of ORIGINAL that lay
    at its place at the default (moved: (2x, 2y, on) of an original point
    to its (2dx, 2dy); shift: how far SAVED's glyph lies to the right,
    doubled), then compared at both ends of the axis; unique: a point
    must have one such."""
    base_o, base_s = explicit(fo, name), explicit(fs, name)
    faults = []
    where = {}
    for ci, c in enumerate(base_o):
        for pi, (x, y, on, _) in enumerate(c):
            dx, dy = moved.get((x, y, on), (0, 0))
            where.setdefault((x + shift + dx, y + dy, on), []).append((ci, pi, dx + shift, dy))
    pairs = []
    for ci, c in enumerate(base_s):
        for pi, (x, y, on, imp) in enumerate(c):
            found = where.get((x, y, on))
            if not found:
                # An explicit point of the saved glyph where the original
                # had an implied one rounded to a whole unit.
                for (ox, oy, oon), f in where.items():
                    if oon == on and abs(ox - x) <= 1 and abs(oy - y) <= 1:
                        found = f
                        break
            if not found or (unique and len(found) != 1):
                faults.append("point %d of contour %d (%g,%g) is no point of the original" % (pi, ci, x / 2, y / 2))
                continue
            pairs.append(((ci, pi), found))
    for wght in axis_ends(fo):
        io, isv = [explicit(instances[(p, wght)] if instances else instance(p, wght), name) for p in (original, saved)]
        if [len(c) for c in isv] != [len(c) for c in base_s]:
            faults.append("wght %g: contours of %s points at the instance" % (wght, [len(c) for c in isv]))
            continue
        for (ci, pi), found in pairs:
            sx, sy, _, simp = isv[ci][pi]
            near = [(io[oc][op][0] + dx, io[oc][op][1] + dy, 1 if simp or io[oc][op][3] else 0) for oc, op, dx, dy in found]
            if not any(abs(sx - ox) <= tol and abs(sy - oy) <= tol for ox, oy, tol in near):
                faults.append("wght %g: point %d of contour %d at (%g,%g), the original's at (%g,%g)%s" % (
                    wght, pi, ci, sx / 2, sy / 2, near[0][0] / 2, near[0][1] / 2,
                    " moved" if any(f[2] - shift or f[3] for f in found) else ""))
    return faults


def compare(original, saved, name, moved):
    moves = {}
    for m in moved:
        x, y, dx, dy = (int(v) for v in m.split(","))
        for on in (0, 1):
            moves[(2 * x, 2 * y, on)] = (2 * dx, 2 * dy)
    faults = differences(original, saved, TTFont(original), TTFont(saved), name, moves)
    print("\n".join(faults) if faults else "same")


def from_font(path, out, step):
    a, b = TTFont(path), TTFont(path)
    glyf = b["glyf"]
    for name in b.getGlyphOrder():
        g = glyf[name]
        if g.numberOfContours > 0:
            c = g.coordinates
            for k in range(len(c)):
                x, y = c[k]
                c[k] = (int(x * 1.1) + 2 * ((k * 7) % 5), int(y * 1.05) + (k * 3) % 4)
        elif g.isComposite():
            for comp in g.components:
                comp.x = int(comp.x * 1.1)
        aw, lsb = b["hmtx"][name]
        b["hmtx"][name] = (int(aw * 1.1), lsb)
    for f in (a, b):
        for tag in ("GSUB", "GPOS", "GDEF", "kern", "fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX", "gasp"):
            if tag in f:
                del f[tag]
        os2 = f["OS/2"]
        if os2.version < 2:
            os2.version = 2
            os2.sxHeight = os2.sCapHeight = os2.usDefaultChar = os2.usBreakChar = os2.usMaxContext = 0
    doc = DesignSpaceDocument()
    axis = AxisDescriptor()
    axis.tag, axis.name, axis.minimum, axis.default, axis.maximum = "wght", "Weight", 400, 400, 700
    doc.addAxis(axis)
    for weight, f in ((400, a), (700, b)):
        s = SourceDescriptor()
        s.font = f
        s.location = {"Weight": weight}
        s.name = "w%d" % weight
        doc.addSource(s)
    font, _, _ = build(doc)
    font.save(out)
    glyf = a["glyf"]
    listed = 0
    for gid, name in enumerate(a.getGlyphOrder()):
        g = glyf[name]
        if g.numberOfContours <= 0:
            continue
        coords, ends, flags = g.getCoordinates(glyf)
        start, found = 0, None
        for end in ends:
            n = end - start + 1
            for k in range(n):
                i, j = start + k, start + (k + 1) % n
                if found is None and not flags[i] & 1 and not flags[j] & 1:
                    found = i
            start = end + 1
        if found is None:
            continue
        if listed % step == 0:
            shift = a["hmtx"][name][1] - g.xMin
            print(gid, "%d,%d" % (coords[found][0] + shift, coords[found][1]))
        listed += 1


def sweep(original, saved, move, listing):
    fo, fs = TTFont(original), TTFont(saved)
    order = fo.getGlyphOrder()
    instances = {(p, w): instance(p, w) for p in (original, saved) for w in axis_ends(fo)}
    lines = [l.split() for l in open(listing) if l.strip()]
    differ = []
    for gid, xy in lines:
        name = order[int(gid)]
        shift = 2 * (fo["hmtx"][name][1] - fo["glyf"][name].xMin)
        mx, my = (2 * int(t) for t in xy.split(","))
        faults = differences(original, saved, fo, fs, name, {(mx - shift, my, 0): (2 * move, 0)}, shift, False,
                             instances)
        if faults:
            differ.append("%s: %s" % (name, "; ".join(faults[:3])))
    print("glyphs %d differ %d" % (len(lines), len(differ)))
    for d in differ[:5]:
        print(d)


def advances(path):
    font = TTFont(path)
    best = font.getBestCmap()
    order = font.getGlyphOrder()
    # Each glyph a character maps to (.notdef through one the font does not
    # map), one a line: hb-shape shapes each line alone. Glyphs of no
    # character are out of its reach.
    codes = {}
    for u, n in sorted(best.items()):
        codes.setdefault(n, u)
    codes.setdefault(".notdef", next(u for u in range(0x41, 0x10000) if u not in best))
    # (Marks left out: without GPOS HarfBuzz zeroes their advances itself.)
    names = [n for n in order if n in codes and not 0xD800 <= codes[n] <= 0xDFFF and codes[n] not in (0x0A, 0x0D) and
             unicodedata.category(chr(codes[n])) not in ("Mn", "Me")]
    faults = []
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as t:
        t.write("".join(chr(codes[n]) + "\n" for n in names))
    try:
        for wght in axis_ends(font):
            inst = instance(path, wght)
            for direction, table in (("ltr", "hmtx"), ("ttb", "vmtx")):
                if table not in font:
                    continue
                out = subprocess.run(["hb-shape", "--no-glyph-names", "--variations=wght=%g" % wght,
                                      "--direction=" + direction, "--text-file=" + t.name, path],
                                     check=True, capture_output=True, text=True).stdout.splitlines()
                for name, line in zip(names, out):
                    gid, rest = line.strip("[]").split("|")[0].split("=", 1)
                    if int(gid) != order.index(name):
                        continue  # another glyph by the shaper's normalization
                    hb = abs(int(rest.split("+")[1].split(",")[-1]))
                    want = inst[table][name][0]
                    if hb != want:
                        faults.append("%s wght %g %s: hb-shape %d, the instancer %d" % (name, wght, table, hb, want))
    finally:
        os.unlink(t.name)
    print("\n".join(faults) if faults else "agree")


def data(path, name):
    font = TTFont(path)
    name = glyph_name(font, name)
    var = font["gvar"].variations.get(name, [])
    if not var:
        print("none")
        return
    n = len(font["glyf"][name].getCoordinates(font["glyf"])[0])
    still = all(c is None or c == (0, 0) for v in var for c in v.coordinates[:n])
    print("tuples %d" % len(var), "points still" if still else "points moving",
          " ".join(str(v.coordinates[n:n + 4]) for v in var))


def metrics(path, name):
    font = TTFont(path)
    name = glyph_name(font, name)
    gid = font.getGlyphID(name)
    out = []
    for tag, adv in (("HVAR", "AdvWidthMap"), ("VVAR", "AdvHeightMap")):
        t = font[tag].table
        m = getattr(t, adv)
        index = m.mapping[name] if m is not None else gid
        outer, inner = index >> 16, index & 0xFFFF
        d = t.VarStore.VarData[outer]
        deltas = ["%d:%d" % (r, v) for r, v in zip(d.VarRegionIndex, d.Item[inner]) if v]
        out.append(",".join(deltas) if deltas else "0")
    print(" ".join(out))


def order(path, name):
    font = TTFont(path)
    name = glyph_name(font, name)
    glyf = font["glyf"]
    coords, ends, flags = glyf[name].getCoordinates(glyf)
    start = 0
    for end in ends:
        print(" ".join("%d,%d,%d" % (coords[i][0], coords[i][1], flags[i] & 1) for i in range(start, end + 1)))
        start = end + 1


if __name__ == "__main__":
    what, args = sys.argv[1], sys.argv[2:]
    if what == "make":
        make(args[0], args[1] if len(args) > 1 else "")
    elif what == "compare":
        compare(args[0], args[1], args[2], args[3:])
    elif what == "advances":
        advances(args[0])
    elif what == "data":
        data(args[0], args[1])
    elif what == "metrics":
        metrics(args[0], args[1])
    elif what == "order":
        order(args[0], args[1])
    elif what == "fromfont":
        from_font(args[0], args[1], int(args[2]))
    elif what == "sweep":
        sweep(args[0], args[1], int(args[2]), args[3])
    elif what == "check":
        for title, run in (("compare", lambda: compare(args[0], args[1], args[2], args[3:])),
                           ("advances", lambda: advances(args[1])), ("data", lambda: data(args[1], args[2])),
                           ("metrics", lambda: metrics(args[1], args[2]))):
            print(title + ":")
            run()
