// The line-and-arc conversions on real glyphs: FreeSerif and DejaVuSans
// glyphs made ZQ by the outline store. Every LC chain of their contours
// passes through its ZQ points, is tangent-continuous at every biarc
// junction and stays near fontTools' outline of the original glyph; ZQ to
// LC to ZQ (variant 'A', step 0.1, Eps 0.01) and back to LC stays within
// Eps of the first chain; the spline tangents of their curve runs agree with
// scipy and are compared with fontlib's float twin splin4_.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>

#include "outlinefonts.h"
#include "testfonts.h"
#include "tgf_lczq.h"
#include "tgf_ornt.h"
#include "tgf_zqlc.h"
#include "tgf_zqsp.h"
#include "tgfglyphs.h"
#include "utiltest.h"
#include "zqkern.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_tgfglyphconv {

namespace {

// Glyphs picked per font (in tens); fewer under the sanitizers.
#ifdef VELMO_TEST_SANITIZED
const size_t Spread = 4;
#else
// With 10, up to 40 FreeSerif and 30 DejaVuSans glyphs are picked. The minimum counts asserted in
// the tests scale with Spread, so they hold their meaning for the smaller value too.
const size_t Spread = 10;
#endif

struct Glyph {
    std::string font, name;
    double em;
    std::vector<std::vector<ZQ_Format_Point>> contours;
};

// FreeSerif and DejaVuSans glyphs as the store makes them ZQ (named letters
// and a spread over the fonts), read once.
const std::vector<Glyph> &Glyphs()
{
    // Built on the first call and not changed afterwards, which lets Curve_Run keep pointers to
    // these contours.
    static const std::vector<Glyph> glyphs = [] {
        std::vector<Glyph> out;
        auto add = [&out](const std::string &font, double em, const std::vector<velmotest::FontGlyph> &all, bool cubic,
                          size_t spread) {
            const std::vector<std::string> names = velmotest::glyphNames(font);
            // The names are indexed by glyph id, while all has an order of its own, so this map
            // leads from a name to the index in all. A letter the font lacks is passed over.
            std::map<std::string, size_t> byName;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i].gid < names.size())
                    byName[names[all[i].gid]] = i;
            std::vector<size_t> pick;
            for (const char *n : {"a", "g", "S", "O", "B", "Q", "eight", "at", "percent", "ampersand", "s", "e"})
                if (byName.count(n))
                    pick.push_back(byName[n]);
            // Fills up to spread picks with evenly spaced glyphs. The named letters count towards
            // the total: 12 of them leave room for 28 in FreeSerif when Spread is 10.
            for (size_t i = 11; i < all.size() && pick.size() < spread; i += all.size() / spread)
                pick.push_back(i);
            for (size_t i : pick) {
                const velmotest::FontGlyph &g = all[i];
                // Glyphs without outline or name are left out, as are those whose conversion fails
                // below. The result can thus be smaller than the 7 * Spread picks; the first test
                // asks for at least 6 * Spread.
                if (g.k.empty() || g.gid >= names.size())
                    continue;
                std::vector<int16_t> k(8000);
                std::vector<float> x(8000), y(8000);
                int32_t n = 0;
                if (!(cubic ? velmotest::zqFromCubic(g, k, x, y, &n) : velmotest::zqFromQuadratic(g, k, x, y, &n)))
                    continue;
                Glyph gl{font, names[g.gid], em, velmotest::labelledContours(k.data(), x.data(), y.data(), n)};
                if (!gl.contours.empty())
                    out.push_back(gl);
            }
        };
        add(velmotest::fontPath("FreeSerif.otf"), 1000, velmotest::freeSerifGlyphs(), true, Spread * 4);
        add(velmotest::fontPath("DejaVuSans.ttf"), 2048, velmotest::dejaVuSimpleGlyphs(), false, Spread * 3);
        return out;
    }();
    return glyphs;
}

// One record of an LC chain with its start point made explicit. The sign of r gives the turning
// sense and sweep follows it, positive being counterclockwise with y upwards. For a straight piece
// the fields after arc have no meaning.
struct Piece {
    double x0, y0, x1, y1;
    bool arc;
    double xm, ym, r, a0, sweep;
};

// An LC record stores its end point, so each piece starts where the record before it ended, and
// the first record supplies just the starting point: n records make n - 1 pieces. An arc for which
// no centre is found is kept as a straight piece, so that pieces and records stay in step. A null
// chain gives no pieces.
std::vector<Piece> Pieces(const LC_Format_Decl *LC)
{
    std::vector<Piece> v;
    if (!LC)
        return v;
    double x = LC->UU.U0.Dx, y = LC->UU.U0.Dy;
    for (const LC_Format_Decl *e = LC->Link; e; e = e->Link) {
        Piece p{x, y, e->UU.U0.Dx, e->UU.U0.Dy, false, 0, 0, 0, 0, 0};
        if (e->L_C == LC_Circle && TGF_Circle_Middlepoint_D(x, y, p.x1, p.y1, e->UU.U1.R, p.xm, p.ym)) {
            p.arc = true;
            p.r = e->UU.U1.R;
            p.a0 = std::atan2(y - p.ym, x - p.xm);
            // The difference of two atan2 values can have the wrong sign for the turning sense.
            // From 170 to -170 degrees it is -340: for r > 0 a full turn is added and the sweep is
            // 20 degrees, for r < 0 it stays -340, the long way round.
            double s = std::atan2(p.y1 - p.ym, p.x1 - p.xm) - p.a0;
            if (p.r > 0)
                while (s < 0)
                    s += 2 * M_PI;
            else
                while (s > 0)
                    s -= 2 * M_PI;
            p.sweep = s;
        }
        v.push_back(p);
        x = p.x1;
        y = p.y1;
    }
    return v;
}

void Sample(const Piece &p, double Spacing, std::vector<std::pair<double, double>> &Out)
{
    const double len = p.arc ? std::fabs(p.sweep * p.r) : std::hypot(p.x1 - p.x0, p.y1 - p.y0);
    const int n = 1 + static_cast<int>(len / Spacing);
    for (int k = 0; k <= n; ++k) {
        const double t = static_cast<double>(k) / n;
        if (p.arc) {
            // The radius is measured from the start point and not taken from p.r, so the samples
            // begin on the chain's own point even if rounding makes the two differ.
            const double a = p.a0 + t * p.sweep, r = std::hypot(p.x0 - p.xm, p.y0 - p.ym);
            Out.push_back({p.xm + r * std::cos(a), p.ym + r * std::sin(a)});
        } else {
            Out.push_back({p.x0 + t * (p.x1 - p.x0), p.y0 + t * (p.y1 - p.y0)});
        }
    }
}

// On an arc the radial distance counts if the point's angle, measured from a0 in the turning
// sense, lies within the sweep; otherwise the nearer end does. For the quarter arc about (0, 0)
// from (10, 0) to (0, 10), the point (0, -12) lies at 270 degrees, beyond 90, so the result is
// 15.62, its distance to (10, 0).
double Distance(const Piece &p, double X, double Y)
{
    const double d0 = std::hypot(X - p.x0, Y - p.y0), d1 = std::hypot(X - p.x1, Y - p.y1);
    if (p.arc) {
        double d = std::atan2(Y - p.ym, X - p.xm) - p.a0;
        if (p.sweep > 0)
            while (d < 0)
                d += 2 * M_PI;
        else
            while (d > 0)
                d -= 2 * M_PI;
        if (std::fabs(d) <= std::fabs(p.sweep))
            return std::fabs(std::hypot(X - p.xm, Y - p.ym) - std::hypot(p.x0 - p.xm, p.y0 - p.ym));
        return std::min(d0, d1);
    }
    const double dx = p.x1 - p.x0, dy = p.y1 - p.y0, l = dx * dx + dy * dy;
    // Clamping t makes a point beyond either end measure to that end. A piece of length 0 has l =
    // 0 and takes t = 0, which avoids the division.
    double t = l > 0 ? ((X - p.x0) * dx + (Y - p.y0) * dy) / l : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(X - (p.x0 + t * dx), Y - (p.y0 + t * dy));
}

// Distance of points to a set of pieces, through a grid of cells.
class Near_Pieces
{
public:
    // Keeps a reference to P, so the vector must outlive this object unchanged. Samples at most 8
    // apart mark the cells a piece runs through; a piece entered twice in one cell costs time but
    // does not alter the minimum.
    explicit Near_Pieces(const std::vector<Piece> &P) : pieces_(P)
    {
        for (size_t i = 0; i < P.size(); ++i) {
            std::vector<std::pair<double, double>> s;
            Sample(P[i], Cell / 2, s);
            for (const auto &q : s)
                cells_[Key(q.first, q.second)].push_back(i);
        }
    }
    double operator()(double X, double Y) const
    {
        // Nine cells are searched. A piece within 12 units is found for certain: some sample lies
        // at most 4 from its nearest point, and 12 + 4 is one cell width. Beyond that the result
        // can be too large, up to 1e30 with nothing near, which still fails the small limit tested
        // here.
        double best = 1e30;
        const long cx = static_cast<long>(std::floor(X / Cell)), cy = static_cast<long>(std::floor(Y / Cell));
        for (long i = cx - 1; i <= cx + 1; ++i)
            for (long j = cy - 1; j <= cy + 1; ++j) {
                // Must stay the same formula as in Key. If two cells ever shared a key, the lookup
                // would just yield extra pieces, whose distances are still real ones.
                auto it = cells_.find(i * 1000003L + j);
                if (it == cells_.end())
                    continue;
                for (size_t k : it->second)
                    best = std::min(best, Distance(pieces_[k], X, Y));
            }
        return best;
    }

private:
    static constexpr double Cell = 16;
    static long Key(double X, double Y)
    {
        return static_cast<long>(std::floor(X / Cell)) * 1000003L + static_cast<long>(std::floor(Y / Cell));
    }
    const std::vector<Piece> &pieces_;
    std::unordered_map<long, std::vector<size_t>> cells_;
};

class GlyphConversions : public VMBalanced
{
};

TEST_F(GlyphConversions, BiarcsThroughThePointsNearTheOutline)
{
    const std::vector<Glyph> &glyphs = Glyphs();
    ASSERT_GE(glyphs.size(), 6 * Spread);
    // Input for the reference script, one block per glyph: its name, one line per sample, then
    // "end". The fonts are kept apart because each is compared in a run of its own.
    std::map<std::string, std::string> input; // by font
    double worst_turn = 0;
    size_t junctions = 0;
    char buf[64];
    for (const Glyph &g : glyphs) {
        SCOPED_TRACE(g.name);
        std::string &in = input[g.font];
        in += "glyph " + g.name + "\n";
        for (const auto &c : g.contours) {
            std::vector<ZQ_Format_Point> pts = c;
            ZQ_Format_Point *pp = pts.data();
            int32_t n = 0;
            LC_Format_Decl *lc = TGF_ZQ_Data_to_LC_Data(nullptr, pp, static_cast<int32_t>(pts.size()), n);
            const std::vector<Piece> pieces = Pieces(lc);
            // Through every point, in order: a record ending at point k
            // closes each span; the record before it, when it is an arc that
            // ends elsewhere, is the first arc of a biarc.
            size_t k = 1;
            const LC_Format_Decl *e = lc->Link;
            EXPECT_EQ(lc->UU.U0.Dx, pts[0].X);
            EXPECT_EQ(lc->UU.U0.Dy, pts[0].Y);
            size_t index = 0;
            for (; e && k < pts.size(); e = e->Link, ++index) {
                // The comparison is exact, so the conversion must carry the coordinates over
                // unchanged. continue still runs the loop's step, which keeps index in line with
                // e.
                if (e->UU.U0.Dx == pts[k].X && e->UU.U0.Dy == pts[k].Y) {
                    ++k;
                    continue;
                }
                // A junction: the next record is the span's second arc.
                ASSERT_EQ(e->L_C, LC_Circle);
                ASSERT_TRUE(e->Link && e->Link->L_C == LC_Circle);
                const Piece &a = pieces[index], &b = pieces[index + 1];
                ASSERT_TRUE(a.arc && b.arc);
                // An arc's tangent is its radius vector turned by 90 degrees, to the side given by
                // the sign of r: counterclockwise about (0, 0) and ending at (10, 0), it is (0,
                // 10). The first arc is taken at its end, the second at its start. The atan2 of
                // cross and dot product gives the angle between them whatever the radii.
                const double s1 = a.r > 0 ? 1 : -1, s2 = b.r > 0 ? 1 : -1;
                const double ax = -s1 * (a.y1 - a.ym), ay = s1 * (a.x1 - a.xm);
                const double bx = -s2 * (b.y0 - b.ym), by = s2 * (b.x0 - b.xm);
                const double turn = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / M_PI;
                worst_turn = std::max(worst_turn, turn);
                EXPECT_LT(turn, 0.01) << "junction at " << e->UU.U0.Dx << " " << e->UU.U0.Dy;
                ++junctions;
            }
            // The loop can stop for two reasons, so two checks are needed: one fails when points
            // are left without a record, the other when records follow the last point.
            EXPECT_EQ(k, pts.size()) << "the chain passes through every point";
            EXPECT_EQ(e, nullptr);
            std::vector<std::pair<double, double>> s;
            for (const Piece &p : pieces)
                Sample(p, 0.5, s);
            for (const auto &q : s) {
                std::snprintf(buf, sizeof buf, "%.3f %.3f\n", q.first, q.second);
                in += buf;
            }
            TGF_Dispose_LC_Data(lc, 0);
        }
        in += "end\n";
    }
    // Turns are checked just at junctions, so too few biarcs would let the loop above pass without
    // proving much.
    EXPECT_GT(junctions, 400 * Spread);
    const std::string dir = velmotest::tempDir();
    double worst = 0;
    std::string worst_name;
    size_t compared = 0;
    for (const auto &f : input) {
        ASSERT_TRUE(velmotest::writeFile(dir + "/samples.txt", f.second));
        std::istringstream ref(geoCurves("distance '" + f.first + "' '" + dir + "/samples.txt'"));
        std::string name;
        double d1, d2;
        const double em = f.first.find("DejaVu") != std::string::npos ? 2048 : 1000;
        while (ref >> name >> d1 >> d2) {
            ++compared;
            // Half a percent of the em: 5 units in FreeSerif, 10.24 in DejaVuSans. Both directions
            // are needed, since a chain that left out part of the outline would still lie close to
            // it.
            EXPECT_LT(d1, 0.005 * em) << name << " (to fontTools' curve)";
            EXPECT_LT(d2, 0.005 * em) << name << " (from fontTools' curve)";
            const double rel = std::max(d1, d2) / em;
            if (rel > worst) {
                worst = rel;
                worst_name = name + " of " + f.first.substr(f.first.rfind('/') + 1);
            }
        }
    }
    // The reading loop ends quietly at the first answer it cannot parse, so this count is what
    // reveals a missing glyph.
    EXPECT_EQ(compared, glyphs.size());
    std::printf("worst distance %.4f em (%s); worst junction turn %.6f degrees over %zu junctions\n", worst,
                worst_name.c_str(), worst_turn, junctions);
}

TEST_F(GlyphConversions, RoundTripWithinEps)
{
    const std::vector<Glyph> &glyphs = Glyphs();
    TGF_Signet *sign = nullptr;
    TGF_Create_Signet(sign, Varying("round trip"));
    double worst = 0;
    std::string worst_name;
    size_t contours = 0;
    for (const Glyph &g : glyphs) {
        for (const auto &c : g.contours) {
            std::vector<ZQ_Format_Point> pts = c;
            ZQ_Format_Point *pp = pts.data();
            TGF_Contour *lc = nullptr;
            TGF_Create_Contour(lc, LC_Format, 0);
            lc->UU.LC_Data = TGF_ZQ_Data_to_LC_Data(nullptr, pp, static_cast<int32_t>(pts.size()), lc->N);
            lc->Closed = TGF_Contour_Closed(lc);
            TGF_Contour *zq = TGF_LC_Contour_To_ZQ(sign, lc, 0.1f, 0.01f, 'A');
            ASSERT_NE(zq, nullptr);
            int32_t n2 = 0;
            LC_Format_Decl *lc2 = TGF_ZQ_Data_to_LC_Data(sign, zq->UU.ZQ_Data, zq->N, n2);
            const std::vector<Piece> p1 = Pieces(lc->UU.LC_Data), p2 = Pieces(lc2);
            Near_Pieces near1(p1), near2(p2);
            // d becomes the largest deviation in both directions, so a part missing from either
            // chain is noticed. Samples are measured against the pieces themselves and not against
            // other samples, so the spacing of 0.25 adds nothing to a single distance.
            double d = 0;
            std::vector<std::pair<double, double>> s;
            for (const Piece &p : p2)
                Sample(p, 0.25, s);
            for (const auto &q : s)
                d = std::max(d, near1(q.first, q.second));
            s.clear();
            for (const Piece &p : p1)
                Sample(p, 0.25, s);
            for (const auto &q : s)
                d = std::max(d, near2(q.first, q.second));
            EXPECT_LT(d, 0.01 + 0.002) << g.name << " contour of " << c.size() << " points";
            if (d > worst) {
                worst = d;
                worst_name = g.name;
            }
            ++contours;
            TGF_Dispose_LC_Data(lc2, 0);
            TGF_Dispose_Contour(zq, 0);
            TGF_Dispose_Contour(lc, 0);
        }
    }
    TGF_Dispose_Sign(sign);
    std::printf("round trip over %zu contours: worst distance %.5f (%s)\n", contours, worst, worst_name.c_str());
}

// One curve run of a glyph contour as the LC conversion splits it, with the
// end rules of the spline's choice table.
struct Curve_Run {
    std::string glyph;
    const std::vector<ZQ_Format_Point> *pts;
    // Numbers of the run's first and last point, counted from 1, both included.
    int32_t I, J;
    std::string bc; // natural, left, right, both, periodic
    // Set when the contour closes in a curve point and the run has no prescribed end. If the run
    // reaches point N, that slot does not hold the run's own tangent, and both spline tests skip
    // it.
    bool close_tangent;
};

// Cuts each contour at the points that are not curve points; neighbouring runs share the cut.
// Labels start, curve, curve, corner, curve, tangent give the runs 1..4 and 4..6. Runs of two
// points are passed over, as are those with neighbouring points 1e-3 or less apart.
std::vector<Curve_Run> Curve_Runs(const std::vector<Glyph> &Glyphs)
{
    std::vector<Curve_Run> runs;
    for (const Glyph &g : Glyphs)
        for (const auto &c : g.contours) {
            const int32_t N = static_cast<int32_t>(c.size());
            auto K = [&c](int32_t i) { return c[i - 1].K; };
            const bool closed = std::fabs(c[0].X - c[N - 1].X) < (std::fabs(c[0].X) + 1) * 1e-6 &&
                                std::fabs(c[0].Y - c[N - 1].Y) < (std::fabs(c[0].Y) + 1) * 1e-6;
            for (int32_t I = 1; I + 1 <= N;) {
                int32_t J = I + 1;
                while (J < N && K(J) == Curve_Point)
                    ++J;
                if (J - I >= 2) {
                    Curve_Run r{g.name, &c, I, J, "natural", false};
                    bool start = false, end = false;
                    if (closed && I == 1 && J == N) {
                        r.bc = K(N) == Curve_Point ? "periodic" : "natural";
                    } else {
                        // Point 1 carries the start label, so in a closed contour the closing
                        // point N tells whether the joint is a tangent point. In an open contour
                        // nothing precedes the first point or follows the last, so no direction
                        // can be prescribed there.
                        start = closed ? (K(I) == Tangent_Point || (I == 1 && K(N) == Tangent_Point))
                                       : (K(I) == Tangent_Point && I > 1);
                        end = K(J) == Tangent_Point && (closed || J < N);
                        r.bc = start && end ? "both" : start ? "left" : end ? "right" : "natural";
                        r.close_tangent = closed && !end && K(N) == Curve_Point;
                    }
                    // scipy needs distinct knots.
                    bool distinct = true;
                    for (int32_t i = I; i < J; ++i)
                        distinct &= std::hypot(c[i].X - c[i - 1].X, c[i].Y - c[i - 1].Y) > 1e-3;
                    if (distinct)
                        runs.push_back(r);
                }
                I = J;
            }
        }
    return runs;
}

TEST_F(GlyphConversions, SplineTangentsOfGlyphRunsAgainstScipy)
{
    const std::vector<Curve_Run> runs = Curve_Runs(Glyphs());
    ASSERT_GT(runs.size(), 25 * Spread);
    std::string input;
    char buf[80];
    auto unit = [&](const ZQ_Format_Point &a, const ZQ_Format_Point &b) {
        const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y, l = std::hypot(dx, dy);
        std::snprintf(buf, sizeof buf, " %.17g %.17g", dx / l, dy / l);
        input += buf;
    };
    std::map<std::string, int> rules;
    for (const Curve_Run &r : runs) {
        const std::vector<ZQ_Format_Point> &c = *r.pts;
        const int32_t N = static_cast<int32_t>(c.size());
        ++rules[r.bc];
        input += r.bc + " " + std::to_string(r.J - r.I + 1);
        for (int32_t i = r.I; i <= r.J; ++i) {
            std::snprintf(buf, sizeof buf, " %.17g %.17g", static_cast<double>(c[i - 1].X), static_cast<double>(c[i - 1].Y));
            input += buf;
        }
        if (r.bc == "left" || r.bc == "both")
            r.I > 1 ? unit(c[r.I - 2], c[r.I - 1]) : unit(c[N - 2], c[N - 1]);
        if (r.bc == "right" || r.bc == "both")
            r.J < N ? unit(c[r.J - 1], c[r.J]) : unit(c[0], c[1]);
        input += "\n";
    }
    // Each end rule has to occur among the runs, or the comparison would say nothing about it.
    for (const auto &k : {"natural", "left", "right", "both", "periodic"})
        EXPECT_GT(rules[k], 0) << k;
    const std::string dir = velmotest::tempDir();
    ASSERT_TRUE(velmotest::writeFile(dir + "/runs.txt", input));
    std::istringstream ref(geoCurves("spline '" + dir + "/runs.txt'"));
    std::string line;
    double worst = 0;
    for (const Curve_Run &r : runs) {
        ASSERT_TRUE(std::getline(ref, line));
        const std::vector<double> v = oracleNumbers(line);
        const int32_t N = static_cast<int32_t>(r.pts->size());
        ASSERT_EQ(v.size(), 2u * static_cast<size_t>(r.J - r.I + 1));
        // The spline writes its results under the point numbers 1 to N, so slot 0 stays free.
        std::vector<double> cc(N + 1, 0), ss(N + 1, 0);
        double *cp = cc.data(), *sp = ss.data();
        TGF_ZQ_Spline(r.pts->data(), r.I, r.J, N, cp, sp);
        for (int32_t i = r.I; i <= r.J; ++i) {
            if (r.close_tangent && i == N)
                continue; // point 1's tangent, written by Close_Tangent
            const double e = std::hypot(cc[i] - v[2 * (i - r.I)], ss[i] - v[2 * (i - r.I) + 1]);
            worst = std::max(worst, e);
            EXPECT_LT(e, 1e-9) << r.glyph << " run " << r.I << ".." << r.J << " (" << r.bc << ") point " << i;
        }
    }
    std::printf("%zu runs (natural %d, left %d, right %d, both %d, periodic %d), worst %.3g\n", runs.size(),
                rules["natural"], rules["left"], rules["right"], rules["both"], rules["periodic"], worst);
}

// fontlib's float twin splin4_ (the same chord-length spline on flat
// arrays with the store's labels, in float) on the same runs.
TEST_F(GlyphConversions, SplineTangentsAgainstFontlibSplin4)
{
    const std::vector<Curve_Run> runs = Curve_Runs(Glyphs());
    double worst = 0;
    size_t compared = 0, far = 0, coarse = 0;
    std::vector<std::string> other_rules;
    for (const Curve_Run &r : runs) {
        const std::vector<ZQ_Format_Point> &c = *r.pts;
        const int32_t N = static_cast<int32_t>(c.size());
        auto K = [&c](int32_t i) { return c[i - 1].K; };
        // fontlib's end rules: a start is prescribed at a tangent point after
        // the contour's first point, an end at a tangent point (the chord to
        // the second point at the contour's end); a closed run of curve points
        // is periodic.
        const bool f_start = K(r.I) == Tangent_Point && r.I > 1;
        const bool f_end = K(r.J) == Tangent_Point;
        const bool f_periodic = r.I == 1 && r.J == N && K(N) == Curve_Point;
        // A closed run from point 1 to the closing corner: splin4_ gives the
        // closing point the tangent of point 1, this spline a free end.
        const bool f_closing_copy = r.I == 1 && r.J == N && K(N) == Corner_Point;
        const bool start = r.bc == "left" || r.bc == "both", end = r.bc == "right" || r.bc == "both";
        // Runs for which the two splines set different end conditions are listed in the output and
        // not compared. One such run starts at point 1 of a closed contour whose closing point is
        // a tangent point: Curve_Runs prescribes its start, while f_start needs I > 1.
        if (f_periodic != (r.bc == "periodic") || f_closing_copy ||
            (!f_periodic && (f_start != start || f_end != end))) {
            other_rules.push_back(r.glyph + " " + std::to_string(r.I) + ".." + std::to_string(r.J));
            continue;
        }
        std::vector<shortint> k(N + 2);
        std::vector<real> x(N + 2), y(N + 2), cc(N + 2), ss(N + 2), g(N + 2), c0(N + 2), s0(N + 2), ds(N + 2);
        for (int32_t i = 0; i < N; ++i) {
            k[i] = static_cast<shortint>(i == 0 ? 12 : c[i].K == Curve_Point ? 14 : c[i].K == Tangent_Point ? 15 : 13);
            x[i] = c[i].X;
            y[i] = c[i].Y;
        }
        integer a = r.I, b = r.J, i12 = 1, tot = N;
        splin4_(&a, &b, &i12, &tot, k.data(), x.data(), y.data(), cc.data(), ss.data(), g.data(), c0.data(), s0.data(),
                ds.data());
        std::vector<double> mc(N + 1, 0), ms(N + 1, 0);
        double *cp = mc.data(), *sp = ms.data();
        TGF_ZQ_Spline(c.data(), r.I, r.J, N, cp, sp);
        for (int32_t i = r.I; i <= r.J; ++i) {
            if (r.close_tangent && i == N)
                continue;
            // splin4_ puts point 1 at index 0 and this spline at index 1, hence i - 1 beside i.
            // The atan2 of cross and dot product gives the angle without the jump that subtracting
            // two angles has at 180 degrees.
            const double d = std::fabs(std::atan2(mc[i] * ss[i - 1] - ms[i] * cc[i - 1], mc[i] * cc[i - 1] + ms[i] * ss[i - 1]));
            worst = std::max(worst, d);
            ++compared;
            far += d > 1e-4;
            coarse += d > 0.1;
        }
    }
    std::string names;
    for (const std::string &n : other_rules)
        names += " " + n;
    // splin4_ follows its spline with kotta4_'s forward and backward sweep
    // over the run's tangents, so the two agree closely but not to float
    // precision: most within 1e-4 rad, nearly all within 0.1 rad.
    std::printf("splin4_: %zu tangents compared, %zu beyond 1e-4 rad, %zu beyond 0.1 rad, worst %.3g rad; runs with "
                "other end rules:%s\n",
                compared, far, coarse, worst, names.c_str());
    EXPECT_GT(compared, 100 * Spread);
    // The limits use integer division: with 1001 tangents compared, up to 249 may lie beyond 1e-4
    // rad and up to 4 beyond 0.1 rad.
    EXPECT_LT(far, compared / 4);
    EXPECT_LT(coarse, compared / 200);
}

} // namespace

} // namespace test_tgfglyphconv
} // namespace
