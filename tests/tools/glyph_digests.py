#!/usr/bin/python3
"""Writes, for each glyph of a font in glyph order, a line "name advance lsb
digest inputs": its 'hmtx' entry, a SHA-1 digest of its outline as
fontTools' recording pen draws it (composites as their references), every
number written as a float (so 1 and 1.0, 0 and -0.0 give the same digest,
as they compare equal), and a digest of everything that draw reads ("-"
where it is not known): for a CFF glyph its charstring's bytes, the global
and its local subroutines; for a 'glyf' glyph its bytes, those of its
components at any depth and its lsb. Two fonts' glyphs differ in outline or
'hmtx' entry exactly where their first three fields differ; the glyph diff
of the tests compares such lists, the installed fonts' kept in the build
folder.

With a second font's lines (REFERENCE), a glyph whose inputs digest is the
one of the same glyph there takes its outline digest from there: the draw
is a function of those inputs alone, so it would give the same one (a
saved font's glyphs that were not edited are read as bytes, not drawn
again, which for FreeSerif's CFF charstrings takes seconds).

With a memo (--memo FOLDER, kept in the build folder: files of lines
"inputs digest"), a glyph whose inputs digest is there takes that outline
digest, for the same reason: the glyphs that Velmo's CFF writer writes
anew, without subroutines, are the same bytes in each saved FreeSerif, and
are drawn once a build folder. Runs side by side read and add to the memo:
each run that drew glyphs writes their lines to a file of its own (a
temporary name beginning with a dot) and renames it into place, so a run
reads only whole files.

usage: glyph_digests.py FONT [REFERENCE] [--memo FOLDER]
"""
import os
import re
import hashlib
import sys
import tempfile

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont


def plain(value):
    if isinstance(value, (tuple, list)):
        return tuple(plain(v) for v in value)
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return float(value) + 0.0
    return value


def index_digest(h, subrs):
    """Adds the bytes of a subroutine index to h; False where one of them
    is not held as bytes."""
    for i in range(len(subrs)):
        code = subrs[i].bytecode
        if code is None:
            return False
        h.update(b"%d:" % len(code) + code)
    return True


def cff_inputs(font):
    """Per glyph name the digest of a CFF 1 glyph's charstring bytes, global
    and local subroutines; empty without a 'CFF ' table."""
    if "CFF " not in font:
        return {}
    cff = font["CFF "].cff
    top = cff[cff.fontNames[0]]
    g = hashlib.sha1()
    if not index_digest(g, cff.GlobalSubrs):
        return {}
    local, out = {}, {}
    strings = top.CharStrings
    for name in font.getGlyphOrder():
        cs = strings[name]
        private = cs.private
        if id(private) not in local:
            h = g.copy()
            h.update(b"local")
            local[id(private)] = h if index_digest(h, getattr(private, "Subrs", [])) else None
        if local[id(private)] is None or cs.bytecode is None:
            continue
        h = local[id(private)].copy()
        h.update(b"glyph" + cs.bytecode)
        out[name] = h.hexdigest()
    return out


def glyf_inputs(font, hmtx):
    """Per glyph name the digest of a 'glyf' glyph's bytes, its components'
    at any depth (by the composite's own parse) and its lsb; empty without
    'glyf' or with 'gvar'."""
    if "glyf" not in font or "gvar" in font:
        return {}
    glyf = font["glyf"]
    raw = font.reader["glyf"]
    loca = font["loca"]
    order = font.getGlyphOrder()
    own = {}

    def of(name, depth=0):
        if name in own:
            return own[name]
        gid = font.getGlyphID(name)
        data = raw[loca[gid]:loca[gid + 1]]
        h = hashlib.sha1(b"%d:" % len(data) + data)
        if len(data) >= 2 and data[0] & 0x80:
            if depth > 16:
                return None
            for c in glyf[name].components:
                d = of(c.glyphName, depth + 1)
                if d is None:
                    return None
                h.update(d.encode())
        own[name] = h.hexdigest()
        return own[name]

    out = {}
    for name in order:
        d = of(name)
        if d is not None:
            out[name] = hashlib.sha1(("%s %d" % (d, hmtx[name][1])).encode()).hexdigest()
    return out


MEMO_LINE = re.compile(r"^([0-9a-f]{40}) ([0-9a-f]{40})$")


def read_memo(folder):
    """The "inputs digest" pairs of the memo's files (not those still being
    written, whose names begin with a dot)."""
    memo = {}
    if not folder or not os.path.isdir(folder):
        return memo
    for name in sorted(os.listdir(folder)):
        if name.startswith(".") or not name.endswith(".txt"):
            continue
        try:
            with open(os.path.join(folder, name)) as f:
                for line in f:
                    m = MEMO_LINE.match(line.rstrip("\n"))
                    if m:
                        memo[m.group(1)] = m.group(2)
        except OSError:
            continue
    return memo


def add_to_memo(folder, lines):
    """Adds lines to the memo as a file of this run, whole or not at all,
    named after its text (two runs that drew the same glyphs write the same
    file)."""
    os.makedirs(folder, exist_ok=True)
    text = "".join(lines)
    name = hashlib.sha1(text.encode()).hexdigest() + ".txt"
    fd, tmp = tempfile.mkstemp(dir=folder, prefix=".")
    try:
        with os.fdopen(fd, "w") as f:
            f.write(text)
        os.chmod(tmp, 0o644)
        os.rename(tmp, os.path.join(folder, name))
    except BaseException:
        os.unlink(tmp)
        raise


def main():
    args = sys.argv[1:]
    memo_path = None
    if "--memo" in args:
        i = args.index("--memo")
        memo_path = args[i + 1]
        del args[i:i + 2]
    font = TTFont(args[0], lazy=True)
    glyphs, hmtx = font.getGlyphSet(), font["hmtx"]
    inputs = cff_inputs(font) or glyf_inputs(font, hmtx)
    known = read_memo(memo_path)
    if len(args) > 1:
        with open(args[1]) as ref:
            for line in ref:
                f = line.split()
                if len(f) == 5 and f[4] != "-":
                    known[f[4]] = f[3]
    out, drawn = [], []
    for name in font.getGlyphOrder():
        key = inputs.get(name, "-")
        if key in known:
            digest = known[key]
        else:
            pen = RecordingPen()
            glyphs[name].draw(pen)
            digest = hashlib.sha1(repr(plain(pen.value)).encode()).hexdigest()
            if key != "-":
                known[key] = digest
                drawn.append("%s %s\n" % (key, digest))
        advance, lsb = hmtx[name]
        out.append("%s %d %d %s %s\n" % (name, advance, lsb, digest, key))
    if memo_path and drawn:
        add_to_memo(memo_path, drawn)
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
