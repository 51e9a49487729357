// Sorven record files: engine, address book, codecs and scanline records.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <strings.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "mutate.h"
#include "outlinefonts.h"
#include "rwsfile.h"
#include "testfonts.h"
#include "cff_funcs.h"
#include "fonttables.h"
#include "ttglyfbridge.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwsfile {

using velmotest::readFile;
using velmotest::tempDir;
using velmotest::writeFile;

namespace {

class RecFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        rws_reset();
        zqkern_reset();
    }
    void TearDown() override { rws_reset(); }
};

// Clears a buffer. memset: the test sources are built with -Og, where a
// fill of shorts is a loop of single stores.
template <class T> void zero(std::vector<T> &v)
{
    if (!v.empty())
        memset(v.data(), 0, v.size() * sizeof(T));
}

// One open record file on a unit with its buffers.
struct Rec {
    integer lun = 7, lbuf, lkh = 6002, lbody = 70000, lkxy = 40000;
    std::vector<shortint> buf, kh, body;
    char bs[1] = {'s'};
    std::string name;
    explicit Rec(integer lbuf_ = 200000) : lbuf(lbuf_), buf((size_t)lbuf_), kh((size_t)lkh), body((size_t)lbody) {}
    // As a new Rec of the same buffer length, without allocating its buffers
    // again.
    void renew()
    {
        const integer n = (integer)buf.size();
        lun = 7, lbuf = n, lkh = 6002, lbody = 70000, lkxy = 40000;
        zero(buf);
        zero(kh);
        zero(body);
        bs[0] = 's';
        name.clear();
    }
    integer rws(integer f)
    {
        integer st = -1;
        rws_(&f, &lun, name.c_str(), buf.data(), &lbuf, bs, &st, (ftnlen)name.size(), 1);
        return st;
    }
    integer create(const std::string &path, const char *ext)
    {
        name = path;
        integer st = rws(2);
        if (st)
            return st;
        initth_(buf.data(), "font", ext, 4, 2);
        return 0;
    }
    integer open(const std::string &path, integer f = 1, char mode = 's')
    {
        name = path;
        bs[0] = mode;
        return rws(f);
    }
    integer endlin() const
    {
        integer ldpos = 55 + buf[56] + buf[55 + buf[56] + 1] + 2;
        return (buf[ldpos] - 1) * 2048 + buf[ldpos + 1];
    }
};

struct Glyph {
    std::vector<shortint> k;
    std::vector<real> x, y;
    real head[100] = {};
    // As a new Glyph to read into: a read gives it buffers of zeros, which
    // it keeps.
    void renew()
    {
        zero(k);
        zero(x);
        zero(y);
        memset(head, 0, sizeof head);
    }
    void init(integer number)
    {
        memset(head, 0, sizeof head);
        head[2] = 3;
        head[3] = (real)number;
        head[5] = 12;
        head[6] = 1;
        head[16] = 1;
        head[7] = (real)k.size();
        real xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (size_t i = 0; i < k.size(); ++i) {
            xmin = std::min(xmin, x[i]);
            xmax = std::max(xmax, x[i]);
            ymin = std::min(ymin, y[i]);
            ymax = std::max(ymax, y[i]);
        }
        if (k.empty())
            xmin = xmax = ymin = ymax = 0;
        head[9] = 50;
        head[10] = xmax - xmin;
        head[11] = 30;
        head[8] = head[9] + head[10] + head[11];
        head[12] = xmin;
        head[13] = xmax;
        head[14] = ymin;
        head[15] = ymax;
    }
    void square(real x0, real y0, real s, shortint corner = 13)
    {
        const real px[] = {x0, x0 + s, x0 + s, x0, x0}, py[] = {y0, y0, y0 + s, y0 + s, y0};
        for (int i = 0; i < 5; ++i) {
            k.push_back(i == 0 ? 12 : corner);
            x.push_back(px[i]);
            y.push_back(py[i]);
        }
    }
};

// The operations that store a glyph (as the record store tells them: the
// first letters of the name, in either case); "next" is a read.
bool writes(const char *op)
{
    for (const char *w : {"WRITE", "NEW", "APP", "OVER", "WWRF"})
        if (strncasecmp(op, w, strlen(w)) == 0)
            return true;
    return false;
}

integer zq(Rec &r, const char *op, integer *number, Glyph &g, const char *ext = "zq")
{
    integer st = -1, lk = r.lkxy;
    if (writes(op))
        lk = std::max<integer>((integer)g.k.size(), 1);
    else if (g.k.size() < (size_t)lk) {
        g.k.resize((size_t)lk);
        g.x.resize((size_t)lk);
        g.y.resize((size_t)lk);
    }
    rwbzq_(op, &r.lun, number, r.bs, ext, r.buf.data(), &r.lbuf, g.head, r.kh.data(), &r.lkh, r.body.data(),
           &r.lbody, g.k.data(), g.x.data(), g.y.data(), &lk, &st, (ftnlen)strlen(op), 1, 2);
    return st;
}

integer be(Rec &r, const char *op, integer *number, Glyph &g)
{
    integer st = -1, lk = r.lkxy, nrlx = 0;
    if (writes(op))
        lk = std::max<integer>((integer)g.k.size(), 1);
    else if (g.k.size() < (size_t)lk) {
        g.k.resize((size_t)lk);
        g.x.resize((size_t)lk);
        g.y.resize((size_t)lk);
    }
    rwbbe_(op, &r.lun, number, r.bs, "be ", &nrlx, r.buf.data(), &r.lbuf, g.head, r.kh.data(), &r.lkh,
           r.body.data(), &r.lbody, g.k.data(), g.x.data(), g.y.data(), &lk, &st, (ftnlen)strlen(op), 1, 3);
    return st;
}

// Byte-swapped copy of a record file (words 4-50 kept as bytes), as a machine
// of the other byte order would have written it.
std::string swapped(const std::string &bytes)
{
    std::string s = bytes;
    for (size_t w = 0; w + 1 < s.size(); w += 2) {
        size_t lin = w / 2 + 1;
        if (lin >= 4 && lin <= 50)
            continue;
        std::swap(s[w], s[w + 1]);
    }
    return s;
}

// Scanlines of runs in the codec's arrays: isc holds each scanline's values
// ended by 32000; zei word 1 the words used, word 2 the scanlines, then each
// scanline's first index (1-based).
using Rows = std::vector<std::vector<shortint>>;
void putRows(const Rows &rows, std::vector<shortint> &isc, std::vector<integer> &zei)
{
    integer used = 0;
    zei[1] = (integer)rows.size();
    for (size_t s = 0; s < rows.size(); ++s) {
        zei[2 + s] = used + 1;
        for (shortint p : rows[s])
            isc[(size_t)used++] = p;
        isc[(size_t)used++] = 32000;
    }
    zei[0] = used;
}
Rows getRows(const std::vector<shortint> &isc, const std::vector<integer> &zei)
{
    Rows out;
    for (integer s = 0; s < zei[1]; ++s) {
        std::vector<shortint> l;
        for (integer i = zei[2 + s]; isc[(size_t)i - 1] != 32000; ++i)
            l.push_back(isc[(size_t)i - 1]);
        out.push_back(l);
    }
    return out;
}

} // namespace

TEST_F(RecFile, UnitAndBufferChecks)
{
    Rec r;
    r.name = tempDir() + "/x.zq";
    for (integer f : {1, 2, 3, 4, 5, 9}) {
        for (integer u : {0, 100}) {
            r.lun = u;
            EXPECT_EQ(r.rws(f), 5);
        }
        r.lun = 7;
        integer small = 2047, st = 0;
        rws_(&f, &r.lun, r.name.c_str(), r.buf.data(), &small, r.bs, &st, (ftnlen)r.name.size(), 1);
        EXPECT_EQ(st, 17);
    }
    EXPECT_EQ(r.open(tempDir() + "/missing.zq"), 2);
    std::string longname(300, 'a');
    EXPECT_EQ(r.open(tempDir() + "/" + longname), 2); // refused, not shortened
}

TEST_F(RecFile, CreateSaveOneRecord)
{
    Rec r;
    std::string path = tempDir() + "/new.zq";
    ASSERT_EQ(r.open(path), 2);
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    EXPECT_EQ(r.bs[0], 's');
    EXPECT_EQ(r.buf[0], 72);
    EXPECT_EQ(r.buf[1], 55);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(&r.buf[3]), 14), "font.ZQ       ");
    EXPECT_EQ(std::string(reinterpret_cast<char *>(&r.buf[49]), 2), "ZQ");
    EXPECT_EQ(r.buf[56], 12);
    EXPECT_EQ(r.buf[68], 1);
    EXPECT_EQ(r.buf[69], 3);
    EXPECT_EQ(r.buf[70], 1);
    EXPECT_EQ(r.buf[71], 1024);
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    std::string bytes = readFile(path);
    ASSERT_EQ(bytes.size(), 4096u);
    for (size_t i = 144; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    // SC files have lb 19 and 79 header words.
    Rec s;
    ASSERT_EQ(s.create(tempDir() + "/new.sc", "sc"), 0);
    EXPECT_EQ(s.buf[0], 79);
    EXPECT_EQ(s.buf[56], 19);
}

TEST_F(RecFile, ZqRoundTripAndScale)
{
    std::string path = tempDir() + "/rt.zq";
    Rec r;
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    Glyph a;
    a.square(100, -200, 500);
    a.square(200, -100, 100);
    a.init(65);
    integer n = 65;
    ASSERT_EQ(zq(r, "write", &n, a), 0);
    Glyph w; // 40000 units wide: stored with factor 2, read back on even coordinates
    w.square(0, 0, 40000);
    w.x[1] = w.x[2] = 40001;
    w.init(66);
    n = 66;
    ASSERT_EQ(zq(r, "WRITE", &n, w), 0);
    EXPECT_EQ(w.head[16], 2.f);
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    ASSERT_EQ(r.open(path, 4), 0);
    Glyph b;
    n = 65;
    ASSERT_EQ(zq(r, "read ", &n, b), 0);
    ASSERT_EQ(b.head[7], 10.f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b.k[i], i % 5 == 0 ? 12 : 13);
        EXPECT_EQ(b.x[i], a.x[i]) << i; // a.x was shifted to minimum x 0 on writing
        EXPECT_EQ(b.y[i], a.y[i]) << i;
    }
    EXPECT_EQ(a.x[0], 0.f);
    EXPECT_EQ(b.head[12], 0.f);
    EXPECT_EQ(b.head[16], 1.f);
    n = 66;
    ASSERT_EQ(zq(r, "read ", &n, b), 0);
    EXPECT_EQ(b.x[1], 40002.f);
    EXPECT_EQ(b.x[0], 0.f);
    EXPECT_EQ(b.y[2], 40000.f);
}

TEST_F(RecFile, ZqManyPointsStoresContourCount)
{
    std::string path = tempDir() + "/big.zq";
    Rec r(400000);
    r.lkh = 6 * 8000 + 2;
    r.kh.resize((size_t)r.lkh);
    r.lbody = 80002;
    r.body.resize((size_t)r.lbody);
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    Glyph g;
    for (int c = 0; c < 8000; ++c) // 40000 points
        g.square((real)(c % 100) * 30, (real)(c / 100) * 30, 20);
    g.init(3);
    integer n = 3;
    ASSERT_EQ(zq(r, "write", &n, g), 0);
    EXPECT_EQ(g.head[7], -8000.f);
    Glyph b;
    ASSERT_EQ(zq(r, "read", &n, b), 0);
    EXPECT_EQ(b.head[7], 40000.f);
    EXPECT_EQ(b.x[39999], g.x[39999]);
}

TEST_F(RecFile, BeSignPairsRoSb)
{
    std::string path = tempDir() + "/s.be";
    Rec r;
    ASSERT_EQ(r.create(path, "BE"), 0);
    Glyph g;
    const shortint ks[] = {12, 13, 14, 14, 15, 13, 15, 13};
    for (int i = 0; i < 8; ++i) {
        g.k.push_back(ks[i]);
        g.x.push_back((real)(10 * i + 5));
        g.y.push_back((real)(i % 3 * 7 - 3));
    }
    g.init(1);
    integer n = 1;
    ASSERT_EQ(be(r, "write", &n, g), 0);
    Glyph b;
    ASSERT_EQ(be(r, "read ", &n, b), 0);
    const shortint want[] = {12, 13, 14, 14, 15, 13, 13, 13}; // 15 after 13 reads as 13
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.k[i], want[i]) << i;
        EXPECT_EQ(b.x[i], g.x[i] - 5) << i;
        EXPECT_EQ(b.y[i], g.y[i]) << i;
    }
    // RO: a negative label keeps only its y.
    Glyph ro;
    ro.square(0, 0, 100);
    ro.k.push_back(-5);
    ro.x.push_back(33);
    ro.y.push_back(77);
    ro.init(2);
    n = 2;
    ASSERT_EQ(zq(r, "write", &n, ro, "RO"), 0);
    ASSERT_EQ(zq(r, "read", &n, b, "RO"), 0);
    EXPECT_EQ(b.k[5], -1);
    EXPECT_EQ(b.x[5], 0.f);
    EXPECT_EQ(b.y[5], 77.f);
    // SB: no contour header.
    Glyph sb;
    sb.square(0, 0, 10);
    sb.init(4);
    n = 4;
    ASSERT_EQ(zq(r, "write", &n, sb, "SB"), 0);
    EXPECT_EQ(r.kh[0], 0);
    EXPECT_EQ(r.kh[1], 2);
    ASSERT_EQ(zq(r, "read", &n, b, "sb"), 0);
    EXPECT_EQ(b.head[7], 5.f);
    EXPECT_EQ(b.y[2], 10.f);
}

TEST_F(RecFile, AddressBook)
{
    std::string path = tempDir() + "/book.zq";
    Rec r;
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    Glyph g;
    g.square(0, 0, 100);
    g.init(0);
    integer n = 0;
    ASSERT_EQ(zq(r, "APP", &n, g), 0);
    EXPECT_EQ(n, 1);
    integer e1 = r.endlin();
    n = -1;
    Glyph b;
    EXPECT_EQ(zq(r, "prev", &n, b), 18);
    for (integer num : {40000, 65534, 32768, 7}) {
        Glyph h;
        h.square(0, 0, (real)num / 100);
        h.init(num);
        n = num;
        ASSERT_EQ(zq(r, "new", &n, h), 0);
        EXPECT_EQ(n, num);
    }
    n = 7;
    EXPECT_EQ(zq(r, "new", &n, g), 19);
    // Reading through NEXT gives every number in order.
    std::vector<integer> seen;
    for (n = -1; zq(r, "next", &n, b) == 0;)
        seen.push_back(n);
    EXPECT_EQ(seen, (std::vector<integer>{1, 7, 32768, 40000, 65534}));
    n = 65534;
    ASSERT_EQ(zq(r, "read", &n, b), 0);
    EXPECT_EQ(b.y[2], 655.f);
    // An unchanged write writes nothing; a changed one goes behind the data.
    integer e = r.endlin();
    Glyph same;
    same.square(0, 0, 100);
    same.init(1);
    n = 1;
    ASSERT_EQ(zq(r, "write", &n, same), 0);
    EXPECT_EQ(r.endlin(), e);
    Glyph changed;
    changed.square(0, 0, 101);
    changed.init(1);
    ASSERT_EQ(zq(r, "write", &n, changed), 0);
    EXPECT_GT(r.endlin(), e);
    // Deleting the last in file order moves the end pointer back, another does not.
    e = r.endlin();
    n = 7;
    ASSERT_EQ(zq(r, "del", &n, b), 0);
    EXPECT_EQ(r.endlin(), e);
    n = 1;
    ASSERT_EQ(zq(r, "del", &n, b), 0);
    EXPECT_LT(r.endlin(), e);
    EXPECT_EQ(zq(r, "read", &n, b), 18);
    EXPECT_GT(e1, 1024);
    // Numbers are exhausted at 65534.
    n = 65534;
    integer eleven = 11, a = 0, c = 0, pla = 0, st = 0;
    getrec_(&eleven, &n, &a, &c, r.buf.data(), &pla, &st);
    EXPECT_EQ(st, 17);
}

TEST_F(RecFile, HeaderGrowthMovesData)
{
    for (char mode : {'s', 'b'}) {
        rws_reset();
        std::string path = tempDir() + "/grow" + mode + ".zq";
        Rec r;
        ASSERT_EQ(r.create(path, "ZQ"), 0);
        ASSERT_EQ(r.rws(3), 0);
        ASSERT_EQ(r.rws(5), 0);
        ASSERT_EQ(r.open(path, 1, mode), 0);
        EXPECT_EQ(r.bs[0], mode);
        // 320 characters bring the header block (72 + 3 per character) past word 1024.
        for (integer num = 1; num <= 320; ++num) {
            Glyph g;
            g.square((real)num, 0, 50);
            g.init(num);
            integer n = num;
            ASSERT_EQ(zq(r, "write", &n, g), 0) << num;
        }
        EXPECT_EQ(r.buf[0], 72 + 3 * 320);
        ASSERT_EQ(r.rws(3), 0);
        ASSERT_EQ(r.rws(5), 0);
        ASSERT_EQ(r.open(path, 4), 0);
        for (integer num = 1; num <= 320; ++num) {
            Glyph b;
            integer n = num;
            ASSERT_EQ(zq(r, "read", &n, b), 0) << num;
            EXPECT_EQ(b.y[2], 50.f);
            EXPECT_EQ(b.head[3], (real)num);
        }
        integer one = 1, rec = 0, wor = 0, pla = 0, st = 0, n = 1;
        getrec_(&one, &n, &rec, &wor, r.buf.data(), &pla, &st);
        EXPECT_EQ(rec, 2); // the first character moved one record further
        EXPECT_EQ(wor, 1025);
    }
}

TEST_F(RecFile, SwappedFileKeepsItsOrder)
{
    std::string path = tempDir() + "/host.zq", other = tempDir() + "/other.zq";
    {
        Rec r;
        ASSERT_EQ(r.create(path, "ZQ"), 0);
        Glyph g;
        g.square(10, 20, 300);
        g.init(5);
        integer n = 5;
        ASSERT_EQ(zq(r, "write", &n, g), 0);
        ASSERT_EQ(r.rws(3), 0);
        ASSERT_EQ(r.rws(5), 0);
    }
    ASSERT_TRUE(writeFile(other, swapped(readFile(path))));
    for (char mode : {'s', 'b'}) {
        Rec r;
        ASSERT_EQ(r.open(other, 1, mode), 0);
        EXPECT_EQ(r.bs[0], mode == 's' ? 'S' : 'B');
        EXPECT_EQ(std::string(reinterpret_cast<char *>(&r.buf[3]), 7), "font.ZQ");
        Glyph b;
        integer n = 5;
        ASSERT_EQ(zq(r, "read", &n, b), 0);
        EXPECT_EQ(b.y[2], 320.f);
        Glyph g;
        g.square(0, 0, 77);
        g.init(6);
        n = 6;
        ASSERT_EQ(zq(r, "write", &n, g), 0);
        ASSERT_EQ(r.rws(3), 0);
        ASSERT_EQ(r.rws(5), 0);
        std::string bytes = readFile(other);
        EXPECT_EQ(bytes[2], 0); // word 2 still 55 in the other order
        EXPECT_EQ(bytes[3], 55);
        ASSERT_EQ(r.open(other, 4), 0);
        n = 6;
        ASSERT_EQ(zq(r, "read", &n, b), 0);
        EXPECT_EQ(b.y[2], 77.f);
        r.rws(5);
    }
}

TEST_F(RecFile, LengthsDisagreeRead3)
{
    std::string path = tempDir() + "/bad.zq";
    Rec r;
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    Glyph g;
    g.square(0, 0, 10);
    g.init(1);
    integer n = 1;
    ASSERT_EQ(zq(r, "write", &n, g), 0);
    r.buf[1025] += 1; // the record's length word
    Glyph b;
    EXPECT_EQ(zq(r, "read", &n, b), 3);
}

TEST_F(RecFile, ScanlineCodec)
{
    real head[100] = {};
    head[2] = 3;
    head[5] = 12;
    head[16] = 1;
    std::vector<shortint> body(1000), kh(10), isc(2000);
    std::vector<integer> zei(300);
    integer lbody = 1000, lkh = 10, lisc = 2000, lzei = 300, st = 0;
    auto build = [&](const Rows &rows) { putRows(rows, isc, zei); };
    auto lines = [&]() { return getRows(isc, zei); };
    auto roundtrip = [&](const char *op, const std::vector<std::vector<shortint>> &in) {
        build(in);
        sccon_(op, body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &lzei, &st,
               (ftnlen)strlen(op));
        EXPECT_EQ(st, 0);
        std::vector<shortint> enc(body.begin(), body.begin() + rwsint::getlen(body.data()));
        std::fill(isc.begin(), isc.end(), 0);
        sccon_("read", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &lzei, &st, 4);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(lines(), in);
        return enc;
    };
    EXPECT_EQ(roundtrip("write", {}), (std::vector<shortint>{0, 2}));
    std::vector<std::vector<shortint>> ten(10, std::vector<shortint>{5, 9});
    // One run (4, 4) repeated 9 times: values 4 4 9 0 in two words.
    EXPECT_EQ(roundtrip("write", ten), (std::vector<shortint>{0, 4, 0x0404, 0x0900}));
    EXPECT_EQ(roundtrip("WWRF", ten).size(), 2u + 10 * 3 / 2);
    EXPECT_EQ(roundtrip("write", {{}}), (std::vector<shortint>{0, 3, 0x0000}));
    EXPECT_EQ(roundtrip("write", std::vector<std::vector<shortint>>(5)), (std::vector<shortint>{0, 3, 0x0400}));
    // A delta of 200 takes the two bytes 129, 72.
    auto e = roundtrip("write", {{1, 201}});
    EXPECT_EQ((uint16_t)e[2], 0x0081);
    EXPECT_EQ((uint16_t)e[3], 0x4800);
    roundtrip("write", {{1, 16384}, {}, {3, 4, 10, 16000}, {3, 4, 10, 16000}, {}});
    head[8] = 40000;
    build({{1, 2}});
    sccon_("write", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &lzei, &st, 5);
    EXPECT_EQ(st, 21);
    head[8] = 0;
    head[16] = 2;
    sccon_("read", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &lzei, &st, 4);
    EXPECT_EQ(st, 21);
    head[16] = 1;
    // The decoder stops at the scanline capacity.
    build(std::vector<std::vector<shortint>>(200, std::vector<shortint>{1, 3}));
    sccon_("WWRF", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &lzei, &st, 4);
    ASSERT_EQ(st, 0);
    integer small = 50;
    sccon_("read", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &lisc, zei.data(), &small, &st, 4);
    EXPECT_EQ(st, 17);
    small = 100;
    sccon_("read", body.data(), &lbody, head, kh.data(), &lkh, isc.data(), &small, zei.data(), &lzei, &st, 4);
    EXPECT_EQ(st, 17);
}

namespace {

// A saved ZQ file of count squares (each with an inner square when inner is
// set), as bytes; empty when it cannot be made.
std::string smallZqFile(const std::string &path, integer count, bool inner)
{
    Rec r;
    if (r.create(path, "ZQ"))
        return std::string();
    for (integer num = 1; num <= count; ++num) {
        Glyph g;
        g.square((real)num, 0, 50);
        if (inner)
            g.square((real)num + 10, 10, 20);
        g.init(num);
        integer n = num;
        if (zq(r, "write", &n, g))
            return std::string();
    }
    if (r.rws(3) || r.rws(5))
        return std::string();
    return readFile(path);
}

} // namespace

TEST_F(RecFile, DamagedFilesGiveStatuses)
{
    std::string bytes = smallZqFile(tempDir() + "/seed.zq", 5, true);
    ASSERT_FALSE(bytes.empty());
    std::string damaged = tempDir() + "/damaged.zq";
    velmotest::Mutation how;
    how.rounds = 300;
    how.front = 2048 + 400;
    velmotest::mutate(bytes, how, [&](const uint8_t *p, uint32_t len, int round) {
        ASSERT_TRUE(writeFile(damaged, std::string(reinterpret_cast<const char *>(p), len)));
        for (char mode : {'s', 'b'}) {
            rws_reset();
            Rec r(round % 2 ? 3000 : 200000);
            if (r.open(damaged, 1, mode) != 0)
                continue;
            Glyph b;
            integer n = -1, guard = 0;
            while (zq(r, "next", &n, b) != 18 && ++guard < 20) {
            }
            Glyph g;
            g.square(0, 0, 10);
            g.init(9);
            n = 9;
            zq(r, "write", &n, g);
            r.rws(3);
            r.rws(5);
        }
    });
}

namespace {

Glyph fromFont(const velmotest::FontGlyph &f, integer number)
{
    Glyph g;
    g.k = f.k;
    g.x = f.x;
    g.y = f.y;
    g.init(number);
    g.head[8] = f.tw;
    g.head[9] = f.lsb;
    return g;
}

// Writes the glyphs (numbers 1, 2, ...) through the BE/QQ codec into a new
// record file, saves it and reads every glyph back from a read-only open:
// labels, x - xmin, y, advance and lsb as written.
void bezierRoundTrip(const std::vector<velmotest::FontGlyph> &glyphs, const std::string &path, const char *ext)
{
    Rec r(4000000);
    ASSERT_EQ(r.create(path, ext), 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Glyph w = fromFont(glyphs[i], (integer)i + 1);
        integer num = (integer)i + 1;
        ASSERT_EQ(be(r, "write", &num, w), 0) << glyphs[i].gid;
    }
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    Rec q(4000000);
    ASSERT_EQ(q.open(path, 4), 0);
    EXPECT_EQ(q.bs[0], 's');
    // One glyph buffer of the record's capacity for every read, its points
    // set to values no glyph has (-1 labels, NaN coordinates) before each:
    // a fresh 400 KB buffer a glyph made this loop slow under the
    // sanitizers, whose allocator maps and poisons every large block.
    Glyph b;
    b.k.resize((size_t)q.lkxy);
    b.x.resize((size_t)q.lkxy);
    b.y.resize((size_t)q.lkxy);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const velmotest::FontGlyph &g = glyphs[i];
        const size_t n = std::min(g.k.size() + 1, b.k.size());
        std::fill(b.k.begin(), b.k.begin() + n, shortint(-1));
        std::fill(b.x.begin(), b.x.begin() + n, std::nanf(""));
        std::fill(b.y.begin(), b.y.begin() + n, std::nanf(""));
        memset(b.head, 0, sizeof b.head);
        integer num = (integer)i + 1;
        ASSERT_EQ(be(q, "read", &num, b), 0);
        ASSERT_EQ(b.head[7], (real)g.k.size());
        EXPECT_EQ(b.head[8], g.tw);
        EXPECT_EQ(b.head[9], g.lsb);
        real xmin = *std::min_element(g.x.begin(), g.x.end());
        for (size_t j = 0; j < g.k.size(); ++j) {
            shortint want = g.k[j] == 15 && (j == 0 || g.k[j - 1] != 14) ? 13 : g.k[j];
            ASSERT_EQ(b.k[j], want) << g.gid << " " << j;
            ASSERT_NEAR(b.x[j], g.x[j] - xmin, 0.5f) << g.gid << " " << j;
            ASSERT_NEAR(b.y[j], g.y[j], 0.5f) << g.gid << " " << j;
        }
    }
}

} // namespace

TEST_F(RecFile, FreeSerifThroughBe)
{
    std::vector<velmotest::FontGlyph> glyphs = velmotest::freeSerifGlyphs();
    ASSERT_GT(glyphs.size(), 4000u);
    std::vector<velmotest::FontGlyph> drawn;
    for (auto &g : glyphs)
        if (!g.k.empty())
            drawn.push_back(g);
    bezierRoundTrip(drawn, tempDir() + "/FreeSerif.be", "BE");
}

TEST_F(RecFile, DejaVuSansThroughQq)
{
    std::vector<velmotest::FontGlyph> glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 2000u);
    std::vector<velmotest::FontGlyph> comp = velmotest::dejaVuCompositeGlyphs();
    ASSERT_GE(comp.size(), 100u);
    glyphs.insert(glyphs.end(), comp.begin(), comp.end());
    bezierRoundTrip(glyphs, tempDir() + "/DejaVuSans.qq", "QQ");
}

// 300 FreeSerif glyphs made ZQ at 15000 units: read back to the nearest unit of
// the stored scale.
TEST_F(RecFile, FreeSerifZqAt15000Units)
{
    std::vector<velmotest::FontGlyph> all = velmotest::freeSerifGlyphs();
    ASSERT_GT(all.size(), 3000u);
    std::vector<Glyph> written;
    std::string path = tempDir() + "/FreeSerif.zq";
    Rec r(4000000);
    ASSERT_EQ(r.create(path, "ZQ"), 0);
    for (size_t i = 0; written.size() < 300 && i < all.size(); i += all.size() / 300) {
        velmotest::FontGlyph f = all[i];
        if (f.k.empty())
            continue;
        std::vector<shortint> kh(6002);
        integer lk = 6002, st = 0, n = (integer)f.k.size();
        fkhzq_(f.k.data(), f.x.data(), f.y.data(), &n, kh.data(), &lk, &st);
        ASSERT_EQ(st, 0);
        Glyph g;
        integer cap = 40000, tot = 0;
        g.k.resize((size_t)cap);
        g.x.resize((size_t)cap);
        g.y.resize((size_t)cap);
        real fact = 15;
        betozq_(kh.data(), &fact, f.k.data(), f.x.data(), f.y.data(), g.k.data(), g.x.data(), g.y.data(), &cap, &tot,
                &st);
        ASSERT_EQ(st, 0) << f.gid;
        g.k.resize((size_t)tot);
        g.x.resize((size_t)tot);
        g.y.resize((size_t)tot);
        integer num = (integer)written.size() + 1;
        g.init(num);
        g.head[8] = 15 * f.tw;
        g.head[9] = 15 * f.lsb;
        Glyph w = g;
        ASSERT_EQ(zq(r, "write", &num, w), 0) << f.gid;
        g.head[16] = w.head[16];
        written.push_back(g);
    }
    ASSERT_EQ(written.size(), 300u);
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    Rec q(4000000);
    ASSERT_EQ(q.open(path, 4), 0);
    for (const Glyph &g : written) {
        Glyph b;
        integer num = (integer)g.head[3];
        ASSERT_EQ(zq(q, "read", &num, b), 0);
        ASSERT_EQ(b.head[7], (real)g.k.size());
        const real unit = g.head[16]; // 2 for glyphs wider than the coordinate words
        EXPECT_NEAR(b.head[8], g.head[8], unit / 2) << num;
        EXPECT_NEAR(b.head[9], g.head[9], unit / 2) << num;
        real xmin = g.head[12];
        for (size_t j = 0; j < g.k.size(); ++j) {
            ASSERT_EQ(b.k[j], g.k[j]) << num << " " << j;
            ASSERT_NEAR(b.x[j], g.x[j] - xmin, unit / 2 + 0.01f) << num << " " << j;
            ASSERT_NEAR(b.y[j], g.y[j], unit / 2 + 0.01f) << num << " " << j;
        }
    }
}

namespace {

// FreeType's monochrome rendering of a glyph as scanline runs: per row from
// the top, each run of set pixels as (first column + 1, last column + 2).
Rows monoRuns(FT_Face face, uint32_t gid)
{
    Rows rows;
    if (FT_Load_Glyph(face, gid, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO))
        return rows;
    const FT_Bitmap &bm = face->glyph->bitmap;
    for (unsigned r = 0; r < bm.rows; ++r) {
        std::vector<shortint> runs;
        const unsigned char *line = bm.buffer + (ptrdiff_t)r * bm.pitch;
        bool on = false;
        for (unsigned c = 0; c <= bm.width; ++c) {
            bool px = c < bm.width && (line[c / 8] >> (7 - c % 8) & 1);
            if (px != on) {
                runs.push_back((shortint)(c + 1));
                on = px;
            }
        }
        rows.push_back(runs);
    }
    return rows;
}

} // namespace

TEST_F(RecFile, FreeTypeMonoRenderingsThroughSc)
{
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(lib, velmotest::fontPath("DejaVuSans.ttf").c_str(), 0, &face), 0);
    std::string path = tempDir() + "/DejaVuSans.sc";
    Rec r(4000000);
    ASSERT_EQ(r.create(path, "SC"), 0);
    integer lisc = 200000, lzei = 5000;
    std::vector<shortint> isc((size_t)lisc);
    std::vector<integer> zei((size_t)lzei);
    std::vector<Rows> written;
    auto sc = [&](Rec &f, const char *op, integer *num, real *head) {
        integer st = -1;
        char rw[8];
        snprintf(rw, sizeof rw, "%s", op);
        rwbsc_(rw, &f.lun, num, f.bs, f.buf.data(), &f.lbuf, head, f.kh.data(), &f.lkh, f.body.data(), &f.lbody,
               isc.data(), &lisc, zei.data(), &lzei, &st, (ftnlen)strlen(rw), 1);
        return st;
    };
    // Several sizes, so that rows repeat (stems) and runs are long (big sizes).
    const unsigned sizes[] = {12, 40, 150, 400};
    integer num = 0;
    for (unsigned ppem : sizes) {
        ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, ppem), 0);
        for (uint32_t gid = 0; gid < (uint32_t)face->num_glyphs; gid += ppem > 100 ? 97 : 13) {
            auto rows = monoRuns(face, gid);
            putRows(rows, isc, zei);
            real head[100] = {};
            head[2] = 3;
            head[3] = (real)++num;
            head[5] = 12;
            head[6] = 1;
            head[8] = (real)face->glyph->bitmap.width;
            head[16] = 1;
            ASSERT_EQ(sc(r, num % 2 ? "write" : "WWRF ", &num, head), 0) << gid << " at " << ppem;
            written.push_back(rows);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    Rec q(4000000);
    ASSERT_EQ(q.open(path, 4), 0);
    size_t withRows = 0;
    for (integer n = 1; n <= num; ++n) {
        real head[100] = {};
        integer m = n;
        std::fill(isc.begin(), isc.end(), 0);
        ASSERT_EQ(sc(q, "read", &m, head), 0) << n;
        const auto &want = written[(size_t)n - 1];
        ASSERT_EQ(getRows(isc, zei), want) << n;
        withRows += !want.empty();
    }
    EXPECT_GT(withRows, 500u);
}

// A small record file cut at every length: opens in both modes and reads give
// statuses, never a read outside the buffers; a refused open for update leaves
// the file as it was.
TEST_F(RecFile, CutAtEveryLength)
{
    // Eighty glyphs: the file's end pointer lies near the end of its second
    // record, the header block ends in the first. The cuts between them
    // hold the header block but not the data; few cuts hold all the data
    // (each of those opens reads every glyph).
    const integer glyphs = 80;
    const std::string bytes = smallZqFile(tempDir() + "/cut.zq", glyphs, false);
    ASSERT_GE(bytes.size(), 4096u);
    std::string cut = tempDir() + "/cut-short.zq";
    // The buffers of each mode and of the glyph read are made once and
    // cleared before each open, as new ones would be: making 600 KB of
    // buffers anew for each of the 16,000 opens was most of the test's time
    // under the sanitizers, whose allocator maps and poisons every large
    // block.
    Rec recs[2] = {Rec(16384), Rec(4096)};
    // What the whole file gives in each mode: the mode it opens in and the
    // words it reads (whole-file mode the file up to its end pointer, at
    // least the first record; buffered mode the header block, at least the
    // first record). A cut file opens only while it holds everything up to
    // the end pointer, in either mode (the buffered open checks that too,
    // though it reads only the header block), and then as the whole file.
    ASSERT_TRUE(writeFile(cut, bytes));
    char whole[2];
    size_t words[2];
    integer endlin = 0;
    for (int m : {0, 1}) {
        rws_reset();
        Rec &r = recs[m];
        r.renew();
        ASSERT_EQ(r.open(cut, 1, m == 0 ? 's' : 'b'), 0);
        whole[m] = r.bs[0];
        endlin = r.endlin();
        words[m] = (size_t)std::max<integer>(m == 0 ? endlin : (uint16_t)r.buf[0], 2048);
        r.rws(5);
    }
    EXPECT_EQ(whole[0], 's');
    EXPECT_EQ(whole[1], 'b');
    ASSERT_GT(endlin, 2048);
    ASSERT_EQ(words[1], 2048u);
    const size_t need = (size_t)endlin * 2;
    ASSERT_LE(need, bytes.size());
    ASSERT_EQ(words[0] * 2, need);
    // From the longest cut down, shortening one file (cheaper than writing each).
    Glyph b;
    for (size_t len = bytes.size(); len-- > 0;) {
        const std::string part = bytes.substr(0, len);
        ASSERT_EQ(truncate(cut.c_str(), (off_t)len), 0);
        for (int m : {0, 1}) {
            rws_reset();
            Rec &r = recs[m];
            r.renew();
            const integer st = r.open(cut, 1, m == 0 ? 's' : 'b');
            if (len < need) {
                // Damaged: the file stays as it was.
                ASSERT_EQ(st, 3) << len << ' ' << m;
                ASSERT_EQ(readFile(cut), part) << len;
                continue;
            }
            ASSERT_EQ(st, 0) << len << ' ' << m;
            ASSERT_EQ(r.bs[0], whole[m]) << len;
            ASSERT_EQ(memcmp(r.buf.data(), bytes.data(), words[m] * 2), 0) << len << ' ' << m;
            // Every glyph reads, in order, and then the end.
            b.renew();
            integer n = -1, read = 0, got;
            while ((got = zq(r, "next", &n, b)) == 0 && read < glyphs)
                EXPECT_EQ(n, ++read) << len << ' ' << m;
            EXPECT_EQ(read, glyphs) << len << ' ' << m;
            EXPECT_EQ(got, 18) << len << ' ' << m;
            r.rws(5);
            ASSERT_TRUE(writeFile(cut, part));
        }
    }
}

// A buffered open reads only the header block; one whose length word claims
// more words than the file holds (its end pointer inside the file) is
// refused before anything past the first record is read into the caller's
// buffer. Whole-file mode refuses it too, when its address book does not
// fit the data read. The lengths: a word past the file's end, a record past
// it and the largest that fits the buffer.
TEST_F(RecFile, HeaderBlockPastTheFileEndIsRefusedBeforeItIsRead)
{
    const std::string bytes = smallZqFile(tempDir() + "/long-header.zq", 80, false);
    ASSERT_EQ(bytes.size(), 2u * 2048 * 2) << "two records of 2048 words";
    const integer words = (integer)bytes.size() / 2;
    const std::string damaged = tempDir() + "/long-header-damaged.zq";
    Rec r(16384);
    for (integer hl : {words + 1, words + 2048, (integer)16384}) {
        SCOPED_TRACE(hl);
        std::string d = bytes;
        const uint16_t w = (uint16_t)hl;
        memcpy(&d[0], &w, 2);
        ASSERT_TRUE(writeFile(damaged, d));
        for (char mode : {'b', 's'}) {
            rws_reset();
            r.renew();
            std::fill(r.buf.begin(), r.buf.end(), (shortint)0x5a5a);
            EXPECT_EQ(r.open(damaged, 1, mode), 3) << mode;
            if (mode == 'b') {
                EXPECT_TRUE(std::all_of(r.buf.begin() + 2048, r.buf.end(), [](shortint v) { return v == 0x5a5a; }))
                    << "the header block was read";
            }
            EXPECT_EQ(readFile(damaged), d) << mode;
        }
    }
}

TEST_F(RecFile, CjkStopsAtAddressBookLimit)
{
    std::string font = velmotest::cjkFont0Otf(tempDir());
    ASSERT_FALSE(font.empty());
    cffRecovery jmp;
    int32_t cst = 0;
    cffuncCtx *ctx = cff_ctx_new(font.c_str(), &cst, nullptr, &jmp);
    ASSERT_TRUE(ctx);
    std::string path = tempDir() + "/cjk.be";
    Rec r(1000000);
    ASSERT_EQ(r.create(path, "BE"), 0);
    integer st = 0, num;
    const integer cap = 20000;
    Glyph last;
    // The reader's buffers, made once: a new 200 KB buffer for each of the
    // 21,821 glyphs is slow under the sanitizers, whose allocator maps and
    // poisons every large block.
    std::vector<shortint> kb(cap);
    std::vector<real> xb(cap), yb(cap);
    for (num = 1; num < 30000; ++num) {
        int32_t n = 0, lsb, rsb, tw, a, b, c, d;
        char nm[64];
        ASSERT_EQ(get_one_otf_glyph_fast(ctx, (uint32_t)num, kb.data(), xb.data(), yb.data(), cap, &n, &lsb, &rsb, &tw,
                                         &a, &b, &c, &d, nm, sizeof nm),
                  0);
        Glyph g;
        g.k.assign(kb.begin(), kb.begin() + n);
        g.x.assign(xb.begin(), xb.begin() + n);
        g.y.assign(yb.begin(), yb.begin() + n);
        g.init(num);
        Glyph w = g;
        integer m = num;
        st = be(r, "write", &m, w);
        if (st)
            break;
        last = g;
    }
    cff_ctx_delete(ctx);
    EXPECT_EQ(st, 17);
    EXPECT_EQ(num, (65535 - 72) / 3 + 1); // the header block is full
    EXPECT_EQ(r.bs[0], 'b');             // the data outgrew the buffer on the way
    ASSERT_EQ(r.rws(3), 0);
    ASSERT_EQ(r.rws(5), 0);
    Rec q(1000000);
    ASSERT_EQ(q.open(path, 4), 0);
    Glyph b;
    integer n = num - 1;
    ASSERT_EQ(be(q, "read", &n, b), 0);
    ASSERT_EQ(b.head[7], (real)last.k.size());
    real xmin = *std::min_element(last.x.begin(), last.x.end());
    for (size_t i = 0; i < last.k.size(); ++i) {
        ASSERT_NEAR(b.x[i], last.x[i] - xmin, 0.5f);
        ASSERT_NEAR(b.y[i], last.y[i], 0.5f);
    }
}

} // namespace test_rwsfile
} // namespace
