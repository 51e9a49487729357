#!/usr/bin/python3
"""Compares a subroutinized 'CFF ' table with the same table written without
subroutines: both are raw CFF files (fontTools reads them as bare CFF).
Every glyph of the subroutinized table, after fontTools' desubroutinizing,
must have the charstring program of the plain table, token for token; the
deepest subroutine nesting must stay within 10 and every INDEX within 65,535
items. Prints one line: glyphs, subroutines (global, local), the deepest
nesting, the glyphs that differ; exit status 1 when any check fails.

usage: cff_subr_check.py PLAIN.cff SUBR.cff
"""
import io
import sys

from fontTools.cffLib import CFFFontSet


def load(path):
    cff = CFFFontSet()
    with open(path, "rb") as f:
        cff.decompile(io.BytesIO(f.read()), None)
    return cff


def local_sets(top):
    if hasattr(top, "FDArray"):
        return [getattr(fd.Private, "Subrs", None) for fd in top.FDArray]
    return [getattr(top.Private, "Subrs", None)]


def depth_of(cs, gsubrs, subrs, memo, key):
    """Deepest chain of subroutine calls below cs (0 for none)."""
    if key is not None and key in memo:
        return memo[key]
    cs.decompile()
    prog = cs.program
    deepest = 0
    for i, tok in enumerate(prog):
        if tok in ("callsubr", "callgsubr"):
            num = prog[i - 1]
            index = gsubrs if tok == "callgsubr" else subrs
            bias = 107 if len(index) < 1240 else 1131 if len(index) < 33900 else 32768
            sub = index[num + bias]
            k = (tok, id(index), num + bias)
            deepest = max(deepest, 1 + depth_of(sub, gsubrs, subrs, memo, k))
    if key is not None:
        memo[key] = deepest
    return deepest


def main():
    plain, subr = load(sys.argv[1]), load(sys.argv[2])
    tp, ts = plain.topDictIndex[0], subr.topDictIndex[0]
    gsubrs = subr.GlobalSubrs
    locs = local_sets(ts)
    nlocal = sum(len(s) for s in locs if s is not None)
    nglobal = len(gsubrs)
    ok = len(gsubrs) <= 65535 and all(s is None or len(s) <= 65535 for s in locs)
    memo = {}
    deepest = 0
    csp, css = tp.CharStrings, ts.CharStrings
    names = tp.getGlyphOrder()
    for name in names:
        cs = css[name]
        subrs = cs.private.Subrs if hasattr(cs.private, "Subrs") else []
        deepest = max(deepest, depth_of(cs, gsubrs, subrs, memo, None))
    subr.desubroutinize()
    differ = 0
    for name in names:
        a, b = csp[name], css[name]
        a.decompile()
        b.decompile()
        if a.program != b.program:
            differ += 1
            if differ <= 3:
                print("differs:", name, a.program[:12], b.program[:12], file=sys.stderr)
    ok = ok and differ == 0 and deepest <= 10
    print("glyphs %d gsubrs %d lsubrs %d depth %d differ %d" % (len(names), nglobal, nlocal, deepest, differ))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
