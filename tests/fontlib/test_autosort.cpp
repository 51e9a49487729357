// Weighted contour classifier: contour counts and their limits, the status
// texts, reordered sets, the plausibility repair and the one-to-one rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elcom.h"
#include "zqoutline.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_autosort {

namespace {

class Classifier : public ::testing::Test {
protected:
    void SetUp() override
    {
        afglobal_reset();
        zqkern_reset();
    }
};

struct Result {
    std::vector<integer> klass = std::vector<integer>(70, -1);
    integer n = 0, status = -1;
    std::string text;
};

Result classify(Outline a, Outline b)
{
    Result r;
    char text[80];
    std::memset(text, 'x', sizeof text);
    integer na = a.n(), nb = b.n();
    autosort_(a.k.data(), a.x.data(), a.y.data(), &na, b.k.data(), b.x.data(), b.y.data(), &nb,
              r.klass.data(), &r.n, &r.status, text);
    r.text.assign(text, 80);
    return r;
}

std::string padded(const std::string &s) { return s + std::string(80 - s.size(), ' '); }

// A rectangle contour counter-clockwise from its lower left corner.
void rect(Outline &o, real x0, real y0, real w, real h)
{
    o.add(12, x0, y0);
    o.add(13, x0 + w, y0);
    o.add(13, x0 + w, y0 + h);
    o.add(13, x0, y0 + h);
    o.add(13, x0, y0);
}

}  // namespace

TEST_F(Classifier, OneContourEach)
{
    Outline a, b;
    rect(a, 0, 0, 100, 50);
    rect(b, 500, 500, 20, 300);
    Result r = classify(a, b);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.n, 1);
    EXPECT_EQ(r.klass[0], 1);
    EXPECT_EQ(r.text, std::string(80, 'x'));  // unchanged
}

TEST_F(Classifier, TwoContoursUseTheSecondWeightGroup)
{
    Outline a, b;
    rect(a, 0, 0, 300, 600);
    rect(a, 400, 0, 100, 100);
    rect(b, 410, 0, 110, 110);
    rect(b, 0, 0, 320, 640);
    Result r = classify(a, b);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(afglobal_.idxweight, 2);
    EXPECT_EQ(afglobal_.weight[7 + 2], 0.f);  // area share
    EXPECT_EQ(afglobal_.weight[7 + 5], 0.f);  // moment ratio
    EXPECT_EQ(r.klass[0], 2);
    EXPECT_EQ(r.klass[1], 1);
}

TEST_F(Classifier, ReorderedSetsOfSeveralContours)
{
    // a glyph like "%": two rings' outer contours and a slash, plus a dot
    Outline a, b;
    const real box[4][4] = {{0, 400, 200, 300}, {300, 0, 200, 300}, {100, 0, 80, 700},
                            {600, 600, 50, 50}};
    for (auto &q : box) rect(a, q[0], q[1], q[2], q[3]);
    const int order[4] = {2, 0, 3, 1};  // b's contour i is a's order[i]
    for (int i : order) rect(b, box[i][0] + 8, box[i][1] - 5, box[i][2] * 1.1f, box[i][3]);
    Result r = classify(a, b);
    ASSERT_EQ(r.status, 0) << r.text;
    EXPECT_EQ(r.n, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(order[r.klass[i] - 1], i) << i;
    // every classified contour ends exactly on its first point
    Outline c;
    rect(c, 0, 0, 100, 100);
    c.x[4] = 0.005f;
    Outline d = c;
    integer n = c.n(), m = d.n(), kl[2], lc, st;
    char text[80];
    rect(c, 300, 0, 50, 50);
    rect(d, 300, 0, 50, 50);
    n = c.n(), m = d.n();
    autosort_(c.k.data(), c.x.data(), c.y.data(), &n, d.k.data(), d.x.data(), d.y.data(), &m, kl,
              &lc, &st, text);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(c.x[4], 0.f);
}

TEST_F(Classifier, Limits)
{
    struct Case {
        int n1, n2;
        integer status;
        std::string text;
    } cases[] = {
        {3, 4, 2, padded("number of contours zq1/zq2 are not equal")},
        {64, 64, 3, "af-error 1040: buffer for contour-data too small ---"},
        {65, 65, 3, "af-error 1010: buffer for contour-data too small ---"},
    };
    for (const Case &c : cases) {
        Outline a, b;
        for (int i = 0; i < c.n1; ++i) rect(a, (real)(i % 8) * 100, (real)(i / 8) * 100, 50, 60);
        for (int i = 0; i < c.n2; ++i) rect(b, (real)(i % 8) * 100, (real)(i / 8) * 100, 50, 60);
        Result r = classify(a, b);
        EXPECT_EQ(r.status, c.status) << c.n1;
        if (c.status == 3) {
            EXPECT_EQ(r.text.substr(0, 52), c.text) << c.n1;
            EXPECT_EQ(r.text.substr(52), std::string(28, 'x')) << c.n1;  // kept
        } else {
            EXPECT_EQ(r.text, c.text);
        }
    }
}

TEST_F(Classifier, OnePointContour)
{
    Outline a, b;
    rect(a, 0, 0, 100, 100);
    a.add(12, 500, 500);
    rect(b, 0, 0, 100, 100);
    rect(b, 500, 500, 10, 10);
    Result r = classify(a, b);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.text.substr(0, 52), "af-error 1024: division by zero --------------------");
}

TEST_F(Classifier, UnclosedContour)
{
    Outline a, b;
    rect(a, 0, 0, 100, 100);
    rect(a, 300, 0, 100, 100);
    a.x[9] += 1.f;
    rect(b, 0, 0, 100, 100);
    rect(b, 300, 0, 100, 100);
    Result r = classify(a, b);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.text.substr(0, 52), "af-error 1023: ZQ-contour isnot closed -------------");
}

TEST_F(Classifier, NoPartnerAnywhere)
{
    // two tall bars against two wide bars far away: every pair falls below
    // the position and distance scores or is given twice
    Outline a, b;
    rect(a, 0, 0, 10, 800);
    rect(a, 20, 0, 10, 800);
    rect(a, 40, 0, 10, 800);
    rect(b, 0, 0, 900, 10);
    rect(b, 0, 900, 900, 10);
    rect(b, 0, 450, 900, 10);
    Result r = classify(a, b);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.text, padded(" identification not completely possible !"));
}

namespace {

// Tables of the plausibility step for three contours in a row whose
// partners lie the same way.
struct Plaus {
    std::vector<real> c1 = std::vector<real>(65 * 14), c2 = std::vector<real>(64 * 14),
                      bew = std::vector<real>(64 * 64 * 7);
    std::vector<shortint> lage = std::vector<shortint>(64 * 6 * 64);
    integer klass[65] = {};
    Plaus()
    {
        for (int i = 0; i < 3; ++i) {
            c1[i * 14 + 1] = c2[i * 14 + 1] = (real)i * 100;
            c1[i * 14 + 2] = c2[i * 14 + 2] = 0;
        }
        afglobal_.idxweight = 1;
        afglobal_.maxabst1 = afglobal_.maxabst2 = 300;
    }
    real &total(int i, int j) { return bew[((i - 1) * 64 + (j - 1)) * 7]; }
    void run()
    {
        integer sw = 0, n = 3;
        shortint en = 0, et = 0;
        afplaus_(&sw, c1.data(), c2.data(), &n, &n, lage.data(), lage.data(), bew.data(), klass,
                 &en, &et);
    }
};

}  // namespace

TEST_F(Classifier, SharedBestPartner)
{
    for (real next : {70.f, 0.f}) {
        Plaus p;
        p.klass[0] = 1, p.klass[1] = 1, p.klass[2] = 3;
        p.total(1, 1) = 90, p.total(2, 1) = 80, p.total(2, 2) = next, p.total(3, 3) = 90;
        p.run();
        EXPECT_EQ(p.klass[0], 1);  // the higher total keeps it
        EXPECT_EQ(p.klass[1], next > 0 ? 2 : 0) << next;
        EXPECT_EQ(p.klass[2], 3);
    }
    // equal totals: the earlier contour keeps it
    Plaus p;
    p.klass[0] = 1, p.klass[1] = 1, p.klass[2] = 3;
    p.total(1, 1) = 80, p.total(2, 1) = 80, p.total(3, 3) = 90;
    p.run();
    EXPECT_EQ(p.klass[0], 1);
    EXPECT_EQ(p.klass[1], 0);
}

TEST_F(Classifier, HelpersAndWeights)
{
    real x1 = 0, y1 = 0, x2 = 3, y2 = 4, len;
    afhelp1_(&x1, &y1, &x2, &y2, &len);
    EXPECT_FLOAT_EQ(len, std::sqrt(25.5f));
    struct {
        real dx, dy;
        integer deg;
    } dirs[] = {{1, 0, 0}, {0, 1, 90}, {0, -1, 270}, {0, 0, 270}, {-1, 0, 180},
                {-1, -1, 225}, {1, -1, 315}, {1, 1, 45}};
    for (auto &d : dirs) {
        integer a;
        afhelp2_(&x1, &y1, &d.dx, &d.dy, &a);
        EXPECT_EQ(a, d.deg) << d.dx << "," << d.dy;
    }
    real z = 0, o[4];
    change_af_weight_(&z, &z, &z, &z, &o[0], &o[1], &o[2], &o[3]);
    EXPECT_EQ(o[0], 2.5f);
    EXPECT_EQ(o[1], 3.f);
    EXPECT_EQ(o[2], 1.5f);
    EXPECT_EQ(o[3], 1.f);
    EXPECT_EQ(afglobal_.weight[4], 0.f);
    real d[4];
    change_af_weight_(&o[0], &o[1], &o[2], &o[3], &d[0], &d[1], &d[2], &d[3]);
    EXPECT_EQ(afglobal_.weight[4], 2.5f);
    EXPECT_EQ(afglobal_.weight[21 + 4], 1.f);
}

} // namespace test_autosort
} // namespace
