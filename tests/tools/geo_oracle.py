#!/usr/bin/env python3
"""Reference values for the geometry library tests (tests/util).

Usage: geo_oracle.py MODE INPUT
Reads numbers from INPUT and prints the reference results, one line each:
  hsv     lines "r g b"            -> "h s v" (colorsys.rgb_to_hsv)
  hsvrgb  lines "h s v"            -> "r g b" (colorsys.hsv_to_rgb)
  hls     lines "r g b" in 0..1    -> "h l s", h in degrees (colorsys.rgb_to_hls)
  hlsrgb  lines "h l s", h degrees -> "r g b" (colorsys.hls_to_rgb)
  matrix  lines "n a00 .. b00 .."  -> "c00 ..  inv00 .." (numpy, float64)
  bspline lines "k n t0.. c0.. m x0.." -> for each x: value and derivatives
          1..k-1 (scipy BSpline), then the pp form's breakpoints and
          coefficients (PPoly.from_spline), m sample points
"""
import colorsys
import sys

import numpy as np


def lines(path):
    with open(path) as f:
        for line in f:
            if line.strip():
                yield [float(v) for v in line.split()]


def main():
    mode, path = sys.argv[1], sys.argv[2]
    out = []
    if mode == 'hsv':
        for r, g, b in lines(path):
            out.append('%.9g %.9g %.9g' % colorsys.rgb_to_hsv(r, g, b))
    elif mode == 'hsvrgb':
        for h, s, v in lines(path):
            out.append('%.9g %.9g %.9g' % colorsys.hsv_to_rgb(h, s, v))
    elif mode == 'hls':
        for r, g, b in lines(path):
            h, l, s = colorsys.rgb_to_hls(r, g, b)
            out.append('%.9g %.9g %.9g' % (h * 360.0, l, s))
    elif mode == 'hlsrgb':
        for h, l, s in lines(path):
            out.append('%.9g %.9g %.9g' % colorsys.hls_to_rgb(h / 360.0, l, s))
    elif mode == 'matrix':
        for row in lines(path):
            n = int(row[0])
            a = np.array(row[1:1 + n * n]).reshape(n, n)
            b = np.array(row[1 + n * n:1 + 2 * n * n]).reshape(n, n)
            c = a @ b
            inv = np.linalg.inv(a)
            out.append(' '.join('%.17g' % v for v in list(c.flat) + list(inv.flat)))
    elif mode == 'bspline':
        from scipy.interpolate import BSpline, PPoly
        for row in lines(path):
            k, n = int(row[0]), int(row[1])
            t = np.array(row[2:2 + n + k])
            c = np.array(row[2 + n + k:2 + n + k + n])
            m = int(row[2 + n + k + n])
            xs = row[3 + n + k + n:3 + n + k + n + m]
            spl = BSpline(t, c, k - 1, extrapolate=False)
            vals = []
            for x in xs:
                vals.append(float(spl(x)))
                for d in range(1, k):
                    vals.append(float(spl(x, nu=d)))
            pp = PPoly.from_spline(spl)
            # Pieces of positive length only, each as value and derivatives at
            # its left breakpoint (the library's pp form).
            brk, coef = [], []
            for i in range(len(pp.x) - 1):
                if pp.x[i + 1] > pp.x[i]:
                    if not brk:
                        brk.append(pp.x[i])
                    brk.append(pp.x[i + 1])
                    col = pp.c[:, i]
                    deg = len(col) - 1
                    from math import factorial
                    coef.append([col[deg - j] * factorial(j) for j in range(k)])
            out.append(' '.join('%.17g' % v for v in vals))
            out.append(' '.join('%.17g' % v for v in brk))
            out.append(' '.join('%.17g' % v for col in coef for v in col))
    else:
        sys.exit('unknown mode ' + mode)
    print('\n'.join(out))


if __name__ == '__main__':
    main()
