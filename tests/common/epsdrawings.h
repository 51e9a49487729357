// EPS drawings of the kinds drawing programs write, made here for the
// import's tests and benchmarks (the same bytes on every machine): two
// illustrations of a few hundred paths, and a scribble stroked in one go.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velmotest {

// Numbers 0 to Range - 1 from a seed, the same on every machine.
struct EpsLcg {
    uint32_t Seed;
    int operator()(int Range)
    {
        Seed = Seed * 1103515245u + 12345u;
        return static_cast<int>((Seed >> 8) % static_cast<uint32_t>(Range));
    }
    double unit() { return (*this)(1000000) / 1000000.0; }
};

// An illustration as an illustration program writes one (550 by 550
// points): a prologue that keeps a fill and a stroke colour apart (CMYK),
// then about 280 closed shapes of 6 to 12 curves from the back to the
// front, large ones behind small ones, in a dozen colours, white among them
// (paint that covers what lies below); about half of them filled and then
// stroked in black ("B"), some outlined only, and thin open curves stroked
// with round caps over them, as whiskers and hatching are drawn.
inline std::string layeredIllustration()
{
    std::string t = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 550 550\n"
                    "/bd {bind def} bind def /fc [0 0 0 1] def /sc [0 0 0 1] def\n"
                    "/k {4 array astore /fc exch def} bd /K {4 array astore /sc exch def} bd\n"
                    "/m {moveto} bd /l {lineto} bd /c {curveto} bd /h {closepath} bd\n"
                    "/v {currentpoint 6 2 roll curveto} bd /y {2 copy curveto} bd\n"
                    "/w {setlinewidth} bd /j {setlinejoin} bd /J {setlinecap} bd /M {setmiterlimit} bd\n"
                    "/F {fc aload pop setcmykcolor fill} bd /S {sc aload pop setcmykcolor stroke} bd\n"
                    "/f {closepath F} bd /s {closepath S} bd\n"
                    "/B {gsave F grestore S} bd /b {closepath B} bd /u {} bd /U {} bd\n"
                    "gsave 0 J 0 j 4 M\n";
    static const double palette[][4] = {{0, 0.45, 0.9, 0},   {0, 0.65, 1, 0.1}, {0, 0, 0, 1},     {0, 0, 0, 0},
                                        {0, 0.2, 0.5, 0},    {0.1, 0.8, 1, 0.3}, {0, 0, 0, 0.6},  {0, 0.35, 0.2, 0},
                                        {0.05, 0.1, 0.4, 0}, {0, 0, 0, 0},      {0, 0.5, 0.6, 0.5}, {0, 0, 0, 1}};
    EpsLcg next{2718};
    char b[256];
    auto point = [&](double X, double Y) {
        std::snprintf(b, sizeof b, "%.2f %.2f ", X, Y);
        t += b;
    };
    const int shapes = 280;
    for (int i = 0; i < shapes; i++) {
        // From large shapes behind to small ones in front, round the middle.
        const double size = 230.0 * std::pow(0.988, i) + 4 + next(12);
        const double cx = 275 + (next(1000) / 1000.0 - 0.5) * (520 - size), cy = 275 + (next(1000) / 1000.0 - 0.5) * (520 - size);
        const int n = 6 + next(7);
        const double *col = palette[next(12)];
        std::snprintf(b, sizeof b, "%.3f %.3f %.3f %.3f k ", col[0], col[1], col[2], col[3]);
        t += b;
        const int style = next(10); // 0-4 fill and stroke, 5-8 fill, 9 stroke only
        if (style <= 4 || style == 9) {
            std::snprintf(b, sizeof b, "0 0 0 1 K %.3f w ", 0.2 + next(150) / 100.0);
            t += b;
        }
        // A blob: points round the centre at radii that wander, joined by
        // curves whose controls follow the tangents of the points.
        double rad[13], ang[13];
        for (int p = 0; p < n; p++) {
            rad[p] = size / 2 * (0.55 + next(450) / 1000.0);
            ang[p] = 2 * M_PI * (p + next(400) / 1000.0 - 0.2) / n;
        }
        auto at = [&](int P, double &X, double &Y) {
            const int q = (P % n + n) % n;
            X = cx + rad[q] * std::cos(ang[q] + (P >= n ? 2 * M_PI : 0));
            Y = cy + rad[q] * std::sin(ang[q] + (P >= n ? 2 * M_PI : 0));
        };
        double x0, y0;
        at(0, x0, y0);
        point(x0, y0);
        t += "m\n";
        for (int p = 0; p < n; p++) {
            double xa, ya, xb, yb, xp, yp, xn, yn;
            at(p, xa, ya);
            at(p + 1, xb, yb);
            at(p - 1, xp, yp);
            at(p + 2, xn, yn);
            point(xa + (xb - xp) / 6, ya + (yb - yp) / 6);
            point(xb - (xn - xa) / 6, yb - (yn - ya) / 6);
            point(xb, yb);
            t += "c\n";
        }
        t += style <= 4 ? "b\n" : style <= 8 ? "f\n" : "s\n";
        // Every fourth shape gets hatching: open curves, round caps.
        if (i % 4 == 3) {
            std::snprintf(b, sizeof b, "1 J 0 0 0 1 K %.3f w\n", 0.3 + next(200) / 100.0);
            t += b;
            for (int h = 0; h < 3; h++) {
                const double a = 2 * M_PI * next(1000) / 1000.0, r = size / 2;
                point(cx + r * 0.2 * std::cos(a), cy + r * 0.2 * std::sin(a));
                t += "m ";
                point(cx + r * 0.6 * std::cos(a + 0.5), cy + r * 0.6 * std::sin(a + 0.5));
                point(cx + r * 0.9 * std::cos(a - 0.3), cy + r * 0.9 * std::sin(a - 0.3));
                point(cx + r * 1.3 * std::cos(a), cy + r * 1.3 * std::sin(a));
                t += "c S\n";
            }
            t += "0 J\n";
        }
    }
    t += "grestore\nshowpage\n";
    return t;
}

// A figure as a drawing of gray shades is written (450 by 600 points):
// about 420 polygons of 8 to 40 corners, filled in black, grays and white
// (white laid over black takes it away), every fifth one also stroked,
// some filled by the even-odd rule, a clip round the lower third, and at
// its end a frame of a 1-point stroke round the whole figure.
inline std::string grayFigureIllustration()
{
    std::string t = "%!PS-Adobe-2.0 EPSF-2.0\n%%BoundingBox: 0 0 450 600\n"
                    "/n {newpath} def /m {moveto} def /l {lineto} def /cp {closepath} def\n"
                    "/g {setgray} def /lw {setlinewidth} def /F {fill} def /E {eofill} def /S {stroke} def\n"
                    "/P {gsave fill grestore 0 g 0.6 lw stroke} def\n";
    EpsLcg next{31415};
    char b[128];
    static const double grays[] = {0, 0, 0.25, 0.5, 0.75, 1, 1, 0};
    const int shapes = 420;
    for (int i = 0; i < shapes; i++) {
        if (i == 2 * shapes / 3)
            t += "gsave n 20 20 m 430 20 l 430 220 l 20 220 l cp clip n\n";
        const double size = 160.0 * std::pow(0.99, i) + 6 + next(20);
        const double cx = 225 + (next(1000) / 1000.0 - 0.5) * (400 - size);
        const double cy = (i < 2 * shapes / 3 ? 380 : 120) + (next(1000) / 1000.0 - 0.5) * (i < 2 * shapes / 3 ? 400 - size : 220 - size / 2);
        const int n = 8 + next(33);
        std::snprintf(b, sizeof b, "%.2f g n ", grays[next(8)]);
        t += b;
        for (int p = 0; p < n; p++) {
            const double a = 2 * M_PI * (p + next(600) / 1000.0) / n, r = size / 2 * (0.4 + next(600) / 1000.0);
            std::snprintf(b, sizeof b, "%.2f %.2f %s ", cx + r * std::cos(a), cy + r * std::sin(a), p ? "l" : "m");
            t += b;
            if (p % 10 == 9)
                t += "\n";
        }
        t += i % 5 == 0 ? "cp P\n" : i % 13 == 0 ? "cp E\n" : "cp F\n";
    }
    t += "grestore\n0 g 1 lw n 5 5 m 445 5 l 445 595 l 5 595 l cp S\nshowpage\n";
    return t;
}

// A scribble of Segments straight segments through random points of a
// 400-point square, stroked in one go (width 3, round joins): its pen
// outline crosses itself wherever the scribble does.
inline std::string scribbleStroke(int Segments)
{
    std::string t = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 400 400\n3 setlinewidth 1 setlinejoin newpath\n";
    EpsLcg next{4242};
    char b[64];
    for (int i = 0; i <= Segments; i++) {
        std::snprintf(b, sizeof b, "%d %d %s\n", next(400), next(400), i ? "lineto" : "moveto");
        t += b;
    }
    t += "stroke\nshowpage\n";
    return t;
}

} // namespace velmotest
