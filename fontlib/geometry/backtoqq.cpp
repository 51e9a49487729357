// Mapping an edited BE outline back onto its QQ source, segment by segment.
#include "backtoqq.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "conic2bezier.h"
#include "ttmessage.h"
#include "zqcontour.h"
#include "zynmalloc.h"

extern "C" {

// Looks for the next contour at or after *koanf, where label 12 marks a contour start; the end is
// the point before the next 12, or the last point. Labels 12 13 13 12 13 give 0 to 2, and a
// further call with *koanf = 3 gives 3 to 4. When no start is left the result is 0 and both
// outputs keep their values.
int32_t find_koanf_koend(int32_t zqtot, int16_t *k, int32_t *koanf, int32_t *koend)
{
    int32_t a = *koanf < 0 ? 0 : *koanf;
    while (a < zqtot && k[a] != 12)
        ++a;
    if (a >= zqtot)
        return 0;
    int32_t e = a + 1;
    while (e < zqtot && k[e] != 12)
        ++e;
    *koanf = a;
    *koend = e - 1;
    return 1;
}

}  // extern "C"

namespace {

// Cuts koanf..koend into segments of span points (3 cubic, 2 quadratic); a
// point labelled 14 after a segment start begins a curve, one cut short by the
// contour's end becomes a line to the end.
template <class Seg, int span, class Controls>
Seg *cutContour(Seg *sg, int16_t *k, float *x, float *y, int32_t koanf, int32_t koend,
                Controls controls)
{
    // Each segment's end anchor is the next one's start, so a contour of one point yields no
    // segment. A segment uses up at least one point, which is why an array with as many entries as
    // points is large enough.
    for (int32_t i = koanf; i < koend; ++sg) {
        *sg = Seg{};
        // A contour made of a single segment carries both marks, 1 for first and 2 for last, hence
        // flags 3.
        sg->flags = i == koanf ? 1 : 0;
        sg->xa = x[i];
        sg->ya = y[i];
        int32_t e;
        // Only the first control's label is looked at. For a cubic at i = 4 with koend = 6, 4 + 3
        // passes the end, so the segment becomes a line from point 4 to point 6 and nothing beyond
        // koend is read.
        if (k[i + 1] != 14 || i + span > koend) {
            e = k[i + 1] != 14 ? i + 1 : koend;
            sg->type = 1;
        } else {
            e = i + span;
            sg->type = 2;
            controls(*sg, i);
        }
        if (e == koend)
            sg->flags |= 2;
        sg->xe = x[e];
        sg->ye = y[e];
        i = e;
    }
    // Points one past the last segment written, so callers can go on filling from there or
    // subtract the array start to get the count.
    return sg;
}

}  // namespace

extern "C" {

BESEGMENT *betosegments_contour(BESEGMENT *bs, int16_t *k, float *x, float *y, int32_t koanf,
                                int32_t koend)
{
    return cutContour<BESEGMENT, 3>(bs, k, x, y, koanf, koend, [&](BESEGMENT &b, int32_t i) {
        b.xc1 = x[i + 1];
        b.yc1 = y[i + 1];
        b.xc2 = x[i + 2];
        b.yc2 = y[i + 2];
    });
}

QQSEGMENT *qqtosegments_contour(QQSEGMENT *qs, int16_t *k, float *x, float *y, int32_t koanf,
                                int32_t koend)
{
    return cutContour<QQSEGMENT, 2>(qs, k, x, y, koanf, koend, [&](QQSEGMENT &q, int32_t i) {
        q.xc = x[i + 1];
        q.yc = y[i + 1];
    });
}

BESEGMENT *betosegments(BESEGMENT *bs, int32_t zqtot, int16_t *k, float *x, float *y)
{
    // find_koanf_koend moves a forward to the contour start it finds, so points ahead of the first
    // label 12 are skipped; e + 1 is either the next start or zqtot, which ends the loop.
    for (int32_t a = 0, e; find_koanf_koend(zqtot, k, &a, &e); a = e + 1)
        bs = betosegments_contour(bs, k, x, y, a, e);
    return bs;
}

QQSEGMENT *qqtosegments(QQSEGMENT *qs, int32_t zqtot, int16_t *k, float *x, float *y)
{
    for (int32_t a = 0, e; find_koanf_koend(zqtot, k, &a, &e); a = e + 1)
        qs = qqtosegments_contour(qs, k, x, y, a, e);
    return qs;
}

static bool near1(float a, float b)
{
    // The limits are exclusive: 10 and 10.9 are near, 10 and 11 are not. A NaN on either side
    // makes both comparisons false, so it is near nothing.
    const float d = a - b;
    return -1.f < d && d < 1.f;
}

// Gives 1 when both segments run the same way, -1 when n is o reversed, 0 otherwise. The type is
// not compared; cutContour leaves a line's controls at their cleared values, so two lines are
// decided by their ends.
int32_t compare_bs(BESEGMENT *o, BESEGMENT *n)
{
    if (near1(o->xa, n->xa) && near1(o->ya, n->ya) && near1(o->xe, n->xe) &&
        near1(o->ye, n->ye) && near1(o->xc1, n->xc1) && near1(o->yc1, n->yc1) &&
        near1(o->xc2, n->xc2) && near1(o->yc2, n->yc2))
        return 1;
    // Reversing a cubic swaps its controls as well as its ends, so xc1 is held against xc2 here.
    // This test comes second, so a segment that matches both ways counts as running the same way.
    if (near1(o->xa, n->xe) && near1(o->ya, n->ye) && near1(o->xe, n->xa) &&
        near1(o->ye, n->ya) && near1(o->xc1, n->xc2) && near1(o->yc1, n->yc2) &&
        near1(o->xc2, n->xc1) && near1(o->yc2, n->yc1))
        return -1;
    return 0;
}

}  // extern "C"

namespace {

// The old cubic segments indexed by the cells of side 2 of their starts, so
// that the first one that compare_bs finds equal to a new segment (its
// ends within a unit of the new one's, either way round) is looked for
// among those that start near one of the new segment's ends: the same
// segment as the search of all of them finds, in far less time for an
// outline of many segments (below 64 of them, the search of all).
class SegIndex {
public:
    // Keeps the pointer without copying the segments, so the old array has to stay in place and
    // unchanged while the index is in use.
    SegIndex(const BESEGMENT *old, int32_t n) : old_(old), n_(n)
    {
        if (n < 64)
            return;
        for (int32_t i = 0; i < n; ++i) {
            uint64_t key;
            // (a start that is not a number is near no end)
            if (cell(old[i].xa, old[i].ya, key))
                starts_.push_back({key, i});
        }
        // Ordered by cell key and then by segment index, so the entries of one cell lie side by
        // side and lower_bound can find the first of them.
        std::sort(starts_.begin(), starts_.end());
        indexed_ = true;
    }

    // The first old segment equal to b (its index, the direction of
    // compare_bs in *hit), n when none is.
    int32_t first(BESEGMENT *b, int32_t *hit)
    {
        *hit = 0;
        if (!indexed_) {
            int32_t i = 0;
            for (; i < n_; ++i)
                if ((*hit = compare_bs(const_cast<BESEGMENT *>(&old_[i]), b)) != 0)
                    break;
            return i;
        }
        cand_.clear();
        // An old segment running the same way starts near the new start, a reversed one near the
        // new end, so both ends have to be looked up.
        for (int end = 0; end < 2; ++end) {
            const float px = end ? b->xe : b->xa, py = end ? b->ye : b->ya;
            uint64_t key;
            if (!cell(px, py, key))
                continue;
            const int64_t cx = (int64_t)std::floor((double)px / 2.), cy = (int64_t)std::floor((double)py / 2.);
            // Near means less than 1 apart and a cell is 2 wide, so a matching start is at most
            // one cell away on each axis. With a new end at x = 4.1 (cell 2), an old start at 3.5
            // lies in cell 1.
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    const uint64_t kk = pack(cx + dx, cy + dy);
                    // Index 0 is the lowest possible, so the pair (kk, 0) sorts before or level
                    // with every entry of that cell.
                    for (auto it = std::lower_bound(starts_.begin(), starts_.end(), std::make_pair(kk, (int32_t)0));
                         it != starts_.end() && it->first == kk; ++it)
                        cand_.push_back(it->second);
                }
        }
        // Candidates arrive cell by cell; sorting them by index makes the first hit the
        // lowest-numbered segment, as in the plain scan. A segment collected from both ends
        // appears twice, which costs only a second comparison.
        std::sort(cand_.begin(), cand_.end());
        for (int32_t i : cand_)
            if ((*hit = compare_bs(const_cast<BESEGMENT *>(&old_[i]), b)) != 0)
                return i;
        return n_;
    }

private:
    const BESEGMENT *old_;
    int32_t n_;
    bool indexed_ = false;
    std::vector<std::pair<uint64_t, int32_t>> starts_;
    std::vector<int32_t> cand_;

    // Going through uint32_t keeps a negative cell within its own half of the key; a sign-extended
    // cy of -1 would otherwise overwrite the bits of cx.
    static uint64_t pack(int64_t cx, int64_t cy) { return (uint64_t)(uint32_t)cx << 32 | (uint32_t)cy; }
    static bool cell(double px, double py, uint64_t &key)
    {
        // Below 1e9 the halved value stays under 5e8, so the cell and its neighbours fit into 32
        // bits. Written as a negated test so that NaN is turned away too.
        if (!(std::fabs(px) < 1e9 && std::fabs(py) < 1e9))
            return false;
        // floor rather than truncation, which would merge the cells on both sides of zero: -0.5
        // belongs to cell -1 and 0.5 to cell 0.
        key = pack((int64_t)std::floor(px / 2.), (int64_t)std::floor(py / 2.));
        return true;
    }
};

}  // namespace

extern "C" {

// Makes exactly one QQ segment for each new BE segment, at the same index, so qsnew needs numbsnew
// entries. A new segment equal to old BE segment i takes over old QQ segment i, which relies on
// both old outlines having been cut into corresponding segments in the same order. The others get
// a newly computed control point.
int32_t zuord(int32_t numqsold, QQSEGMENT *qsold, int32_t numbsold, BESEGMENT *bsold,
              int32_t numbsnew, BESEGMENT *bsnew, int32_t *numqsnew, QQSEGMENT *qsnew)
{
    SegIndex index(bsold, numbsold);
    for (int32_t j = 0; j < numbsnew; ++j) {
        BESEGMENT *b = &bsnew[j];
        QQSEGMENT *q = &qsnew[j];
        int32_t hit = 0;
        const int32_t i = index.first(b, &hit);
        if (hit != 0 && i < numqsold) {
            *q = qsold[i];
            // For a reversed match only the ends change places, as a quadratic's single control
            // serves both directions. The flags remain those of the old segment, so contour limits
            // have to be read from bsnew, as backtoqq does.
            if (hit < 0) {
                q->xa = qsold[i].xe;
                q->ya = qsold[i].ye;
                q->xe = qsold[i].xa;
                q->ye = qsold[i].ya;
            }
            continue;
        }
        *q = QQSEGMENT{};
        q->type = b->type;
        q->flags = b->flags;
        q->xa = b->xa;
        q->ya = b->ya;
        q->xe = b->xe;
        q->ye = b->ye;
        if (b->type != 2)
            continue;
        float d, tx0, ty0, txn, tyn;
        // The end tangents come from the control arms: start to first control, and second control
        // to end. The d of both calls is not used further.
        vektoc(b->xa, b->ya, b->xc1, b->yc1, &d, &tx0, &ty0);
        vektoc(b->xc2, b->yc2, b->xe, b->ye, &d, &txn, &tyn);
        float px[2] = {b->xa, b->xe}, py[2] = {b->ya, b->ye};
        float cx, cy;
        int32_t num = 0;
        if (qqoncnc(1, px, py, &tx0, &ty0, &txn, &tyn, &cx, &cy, &num)) {
            q->xc = cx;
            q->yc = cy;
        } else {
            // Without a usable control from qqoncnc the middle of the chord is taken, so the curve
            // runs straight but keeps type 2: ends (0, 0) and (100, 40) give the control (50, 20).
            q->xc = (b->xa + b->xe) / 2.f;
            q->yc = (b->ya + b->ye) / 2.f;
        }
    }
    *numqsnew = numbsnew;
    return 0;
}

// Cuts all three outlines into segments, pairs them through zuord and writes the result out as
// labelled points. Returns 0, 1 when memory is short, or 17 when the result needs more than
// lkxynewqq points; with 17, *zqtotnewqq counts the points written up to then.
int32_t backtoqq(int32_t *zqtotnewbe, int16_t *knewbe, float *xnewbe, float *ynewbe,
                 int32_t *zqtotoldqq, int16_t *koldqq, float *xoldqq, float *yoldqq,
                 int32_t *zqtotoldbe, int16_t *koldbe, float *xoldbe, float *yoldbe,
                 int32_t *zqtotnewqq, int16_t *knewqq, float *xnewqq, float *ynewqq,
                 int32_t lkxynewqq)
{
    const int32_t nnew = *zqtotnewbe > 0 ? *zqtotnewbe : 0;
    const int32_t noldqq = *zqtotoldqq > 0 ? *zqtotoldqq : 0;
    const int32_t noldbe = *zqtotoldbe > 0 ? *zqtotoldbe : 0;
    QQSEGMENT *qsold = static_cast<QQSEGMENT *>(zynmalloc(sizeof(QQSEGMENT) * (size_t)(noldqq + 1)));
    BESEGMENT *bsold = static_cast<BESEGMENT *>(zynmalloc(sizeof(BESEGMENT) * (size_t)(noldbe + 1)));
    BESEGMENT *bsnew = static_cast<BESEGMENT *>(zynmalloc(sizeof(BESEGMENT) * (size_t)(nnew + 1)));
    QQSEGMENT *qsnew = static_cast<QQSEGMENT *>(zynmalloc(sizeof(QQSEGMENT) * 2 * (size_t)(nnew + 1)));
    int32_t st = 0;
    *zqtotnewqq = 0;
    if (!qsold || !bsold || !bsnew || !qsnew) {
        st = 1;
    } else {
        const int32_t numqsold = (int32_t)(qqtosegments(qsold, noldqq, koldqq, xoldqq, yoldqq) - qsold);
        const int32_t numbsold = (int32_t)(betosegments(bsold, noldbe, koldbe, xoldbe, yoldbe) - bsold);
        const int32_t numbsnew = (int32_t)(betosegments(bsnew, nnew, knewbe, xnewbe, ynewbe) - bsnew);
        int32_t numqsnew = 0;
        zuord(numqsold, qsold, numbsold, bsold, numbsnew, bsnew, &numqsnew, qsnew);
        int32_t m = 0;
        // True when the next segment has to begin a contour. Within a contour a segment's start is
        // not written, since the end of the one before already stands for it.
        bool open = true;
        float xs = 0.f, ys = 0.f;
        // Refuses a point when the output is full, leaving m and the arrays as they were.
        auto put = [&](int16_t lab, float px, float py) {
            if (m >= lkxynewqq)
                return false;
            knewqq[m] = lab;
            xnewqq[m] = px;
            ynewqq[m] = py;
            ++m;
            return true;
        };
        for (int32_t j = 0; j < numqsnew && !st; ++j) {
            const QQSEGMENT &q = qsnew[j];
            if (open) {
                if (!put(12, q.xa, q.ya)) {
                    st = 17;
                    break;
                }
                xs = q.xa;
                ys = q.ya;
                open = false;
            }
            if (q.type == 2 && !put(14, q.xc, q.yc)) {
                st = 17;
                break;
            }
            if (!put(13, q.xe, q.ye)) {
                st = 17;
                break;
            }
            // the contour closes with the new outline's contour (a contour
            // may pass through its start before, where it touches itself)
            if (bsnew[j].flags & 2) {
                // Overwrites the end anchor just put with the contour's start. Matched segments
                // keep old coordinates that may differ from the edited ones by nearly a unit, so
                // the two could otherwise fall apart.
                xnewqq[m - 1] = xs;
                ynewqq[m - 1] = ys;
                open = true;
            }
        }
        *zqtotnewqq = m;
    }
    fifa(&qsold);
    fifa(&bsold);
    fifa(&bsnew);
    fifa(&qsnew);
    return st;
}

}  // extern "C"

namespace {

// A cubic and its derivative at t.
struct Cubic {
    double x[4], y[4];
    void at(double t, double &px, double &py) const
    {
        const double u = 1 - t;
        px = u * u * u * x[0] + 3 * u * u * t * x[1] + 3 * u * t * t * x[2] + t * t * t * x[3];
        py = u * u * u * y[0] + 3 * u * u * t * y[1] + 3 * u * t * t * y[2] + t * t * t * y[3];
    }
    void slope(double t, double &dx, double &dy) const
    {
        const double u = 1 - t;
        dx = 3 * (u * u * (x[1] - x[0]) + 2 * u * t * (x[2] - x[1]) + t * t * (x[3] - x[2]));
        dy = 3 * (u * u * (y[1] - y[0]) + 2 * u * t * (y[2] - y[1]) + t * t * (y[3] - y[2]));
    }
    // The piece between ta and tb as a cubic segment.
    BESEGMENT piece(double ta, double tb) const
    {
        double ax, ay, bx, by, dax, day, dbx, dby, h = (tb - ta) / 3;
        at(ta, ax, ay), at(tb, bx, by), slope(ta, dax, day), slope(tb, dbx, dby);
        BESEGMENT b{};
        b.type = 2;
        b.xa = (float)ax, b.ya = (float)ay, b.xe = (float)bx, b.ye = (float)by;
        b.xc1 = (float)(ax + h * dax), b.yc1 = (float)(ay + h * day);
        b.xc2 = (float)(bx - h * dbx), b.yc2 = (float)(by - h * dby);
        return b;
    }
};

// Distance from (px, py) to the polyline pts.
double toPolyline(const std::vector<std::pair<double, double>> &pts, double px, double py)
{
    double best = 1e300;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const double ax = pts[i].first, ay = pts[i].second, vx = pts[i + 1].first - ax,
                     vy = pts[i + 1].second - ay, l = vx * vx + vy * vy;
        // Projects the point onto the edge and clamps to its ends; an edge of zero length counts
        // as its start point.
        double t = l > 0 ? ((px - ax) * vx + (py - ay) * vy) / l : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        best = std::fmin(best, std::hypot(px - ax - t * vx, py - ay - t * vy));
    }
    return best;
}

// Largest distance between the cubic piece and its quadratic by zuord's rule.
double quadraticError(const BESEGMENT &b)
{
    BESEGMENT bb = b;
    QQSEGMENT q{};
    int32_t n = 0;
    // With no old segments nothing can match, so zuord has to compute the control exactly as it
    // will for a new segment later on.
    zuord(0, nullptr, 0, nullptr, 1, &bb, &n, &q);
    const Cubic c{{b.xa, b.xc1, b.xc2, b.xe}, {b.ya, b.yc1, b.yc2, b.ye}};
    const int steps = 16;
    std::vector<std::pair<double, double>> cp, qp;
    for (int j = 0; j <= steps; ++j) {
        const double t = (double)j / steps, u = 1 - t;
        double px, py;
        c.at(t, px, py);
        cp.emplace_back(px, py);
        qp.emplace_back(u * u * q.xa + 2 * u * t * q.xc + t * t * q.xe, u * u * q.ya + 2 * u * t * q.yc + t * t * q.ye);
    }
    double worst = 0;
    // Measured in both directions, because one curve can stay close to the other and still miss a
    // bulge of it. Measuring against polylines compares shapes, not points of equal t. The ends
    // are left out since both curves share them.
    for (int j = 1; j < steps; ++j) {
        worst = std::fmax(worst, toPolyline(cp, qp[j].first, qp[j].second));
        worst = std::fmax(worst, toPolyline(qp, cp[j].first, cp[j].second));
    }
    return worst;
}

}  // namespace

extern "C" {

// Replaces cubics by several shorter ones where a single quadratic would stray more than tol, to
// be run before the outline is mapped back. Returns 1 with the outline untouched when memory is
// short or it already exceeds lkxy. Running out of room for a split is no error; that cubic then
// stays whole.
int32_t besplitforqq(int32_t *zqtotbe, int16_t *k, float *x, float *y, int32_t lkxy,
                     int32_t zqtotoldbe, int16_t *koldbe, float *xoldbe, float *yoldbe, float tol)
{
    const int32_t n = *zqtotbe > 0 ? *zqtotbe : 0, nold = zqtotoldbe > 0 ? zqtotoldbe : 0;
    // The new outline is built in separate blocks, since splitting makes the output overtake the
    // points still to be read.
    ZynBlock<BESEGMENT> old((size_t)nold + 1);
    ZynBlock<int16_t> kk((size_t)lkxy + 1);
    ZynBlock<float> xx((size_t)lkxy + 1), yy((size_t)lkxy + 1);
    if (!old || !kk || !xx || !yy || n > lkxy)
        return 1;
    const int32_t numold = (int32_t)(betosegments(old.data(), nold, koldbe, xoldbe, yoldbe) - old.data());
    SegIndex index(old.data(), numold);
    int32_t m = 0;
    // Needs no limit test: the points written plus those still to be read never exceed lkxy, which
    // holds at the start and is kept by the room test for each split.
    auto put = [&](int16_t lab, float px, float py) {
        kk[m] = lab, xx[m] = px, yy[m] = py;
        ++m;
    };
    for (int32_t i = 0; i < n; ++i) {
        // Takes an anchor followed by two controls and an end in the same contour; anything else
        // is copied point by point.
        const bool cubic = i + 3 < n && k[i + 1] == 14 && k[i + 2] == 14 && k[i + 3] != 12 && k[i] != 14;
        put(k[i], x[i], y[i]);
        if (!cubic)
            continue;
        BESEGMENT b{};
        b.type = 2;
        b.xa = x[i], b.ya = y[i], b.xc1 = x[i + 1], b.yc1 = y[i + 1];
        b.xc2 = x[i + 2], b.yc2 = y[i + 2], b.xe = x[i + 3], b.ye = y[i + 3];
        int32_t hit = 0;
        index.first(&b, &hit);
        // A cubic that equals an old one stays whole, because splitting it would keep zuord from
        // finding its original quadratic.
        const bool known = hit != 0;
        int32_t pieces = 1;
        const Cubic c{{b.xa, b.xc1, b.xc2, b.xe}, {b.ya, b.yc1, b.yc2, b.ye}};
        // Tries 1 to 15 equal parameter steps and stops at the first count whose pieces all fit.
        // If none does, the loop ends with 16, which is used without being measured.
        if (!known)
            for (pieces = 1; pieces < 16; ++pieces) {
                bool fits = true;
                for (int32_t p = 0; p < pieces && fits; ++p)
                    fits = quadraticError(c.piece((double)p / pieces, (double)(p + 1) / pieces)) <= tol;
                if (fits)
                    break;
            }
        // Room for the pieces and every point after this segment.
        if (m + 3 * pieces - 1 + (n - i - 3) > lkxy)
            pieces = 1;
        // Unsplit controls are copied as they are, free of rounding. A split into p pieces writes
        // 2p controls and p - 1 inner anchors, so 3 pieces put 8 points where 2 stood.
        if (pieces == 1) {
            put(14, x[i + 1], y[i + 1]);
            put(14, x[i + 2], y[i + 2]);
        } else {
            for (int32_t p = 0; p < pieces; ++p) {
                const BESEGMENT s = c.piece((double)p / pieces, (double)(p + 1) / pieces);
                put(14, s.xc1, s.yc1);
                put(14, s.xc2, s.yc2);
                // The last piece leaves out its end, because the original end anchor follows with
                // its own label and exact coordinates.
                if (p + 1 < pieces)
                    put(13, s.xe, s.ye);
            }
        }
        // Together with the loop's own step this lands on the end anchor, which is then copied and
        // may itself start the next cubic.
        i += 2;  // the end anchor comes next
    }
    for (int32_t i = 0; i < m; ++i)
        k[i] = kk[i], x[i] = xx[i], y[i] = yy[i];
    *zqtotbe = m;
    return 0;
}

static const char *segtype(int32_t t)
{
    return t == 1 ? "LINE" : t == 2 ? "CURVE" : "unknown";
}

// Controls are printed for curves only, and the index counts from 0, so three segments show as 0
// to 2 of 3.
void dumpbesegments(const char *s, BESEGMENT *bs, int32_t numseg)
{
    for (int32_t i = 0; i < numseg; ++i) {
        const BESEGMENT &b = bs[i];
        ttMessage("%s BE Segement %d of %d, type %s\n", s, i, numseg, segtype(b.type));
        ttMessage("    bs->xa  /   bs->ya  %f %f\n", b.xa, b.ya);
        if (b.type == 2) {
            ttMessage("    bs->xc1 /   bs->yc1 %f %f\n", b.xc1, b.yc1);
            ttMessage("    bs->xc2 /   bs->yc2 %f %f\n", b.xc2, b.yc2);
        }
        ttMessage("    bs->xe  /   bs->ye  %f %f\n", b.xe, b.ye);
    }
}

void dumpqqsegments(const char *s, QQSEGMENT *qs, int32_t numseg)
{
    for (int32_t i = 0; i < numseg; ++i) {
        const QQSEGMENT &q = qs[i];
        ttMessage("%s QQ Segement %d of %d, type %s\n", s, i, numseg, segtype(q.type));
        ttMessage("    qs->xa  /   qs->ya  %f %f\n", q.xa, q.ya);
        if (q.type == 2)
            ttMessage("    qs->xc  /   qs->yc  %f %f\n", q.xc, q.yc);
        ttMessage("    qs->xe  /   qs->ye  %f %f\n", q.xe, q.ye);
    }
}

}  // extern "C"

// Lets edit work on a cubic version of a QQ outline and maps the result back. Returns 0 on
// success, else 1; k, x, y and *zqtot are written here only once the new outline is complete and
// known to fit lkxy. The callback may add up to room points to the arrays it gets.
int32_t qqEditAsBe(int32_t *zqtot, int16_t *k, float *x, float *y, int32_t lkxy, int16_t *khead,
                   int32_t lkhead, int32_t room,
                   const std::function<void(int32_t *, int16_t *, float *, float *)> &edit)
{
    const int32_t n = *zqtot > 0 ? *zqtot : 0;
    // A QQ point gives at most one and a half BE points.
    const int32_t cap = 2 * n + room + 2, capq = 2 * cap + 2;
    // For n = 10 and room = 8, cap is 30 and capq 62. The conversion is limited to cap - room, so
    // the callback's share is still free when it starts.
    int16_t *kob = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * (size_t)cap));
    float *xob = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)cap));
    float *yob = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)cap));
    int16_t *keb = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * (size_t)cap));
    float *xeb = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)cap));
    float *yeb = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)cap));
    int16_t *kq = static_cast<int16_t *>(zynmalloc(sizeof(int16_t) * (size_t)capq));
    float *xq = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)capq));
    float *yq = static_cast<float *>(zynmalloc(sizeof(float) * (size_t)capq));
    int32_t result = 1, nbe = 0;
    if (kob && xob && yob && keb && xeb && yeb && kq && xq && yq &&
        conic2bezier_char(k, x, y, n, kob, xob, yob, &nbe, cap - room) == 0) {
        integer ne, nq = 0, tot;
        // edit gets a copy, because backtoqq needs the unedited cubics in kob, xob and yob to
        // recognise the segments that did not change.
        copykxy(nbe, kob, xob, yob, &ne, keb, xeb, yeb);
        edit(&ne, keb, xeb, yeb);
        int32_t nold = n;
        // From here nbe, kob, xob and yob are the old BE outline, and k, x and y still hold the
        // old QQ outline that belongs to it; they must not be overwritten before backtoqq returns.
        if (ne >= 0 && ne <= cap &&
            backtoqq(&ne, keb, xeb, yeb, &nold, k, x, y, &nbe, kob, xob, yob, &nq, kq, xq, yq,
                     capq) == 0 && nq <= lkxy) {
            copykxy(nq, kq, xq, yq, &tot, k, x, y);
            *zqtot = tot;
            // Comes after the copy, as fkhzq_ is given the new points and their count along with
            // khead.
            integer lk = lkhead, st;
            fkhzq_(k, x, y, &tot, khead, &lk, &st);
            result = 0;
        }
    }
    fifa(&kob);
    fifa(&xob);
    fifa(&yob);
    fifa(&keb);
    fifa(&xeb);
    fifa(&yeb);
    fifa(&kq);
    fifa(&xq);
    fifa(&yq);
    return result;
}
