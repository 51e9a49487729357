// Glyph store: the model (entries, source fonts, numbers, sorting), building
// from 'CFF ' and 'glyf' tables, inserting other fonts' glyphs with scaled
// metrics, metrics from the glyphs and from raw tables, glyph information
// against fontTools, outlines and change tracking, and damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <cmath>
#include <sstream>
#include <cstring>
#include <map>
#include <random>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H

#include "cffrw.h"
#include "cfw.h"
#include "ttglyf.h"
#include "ttmessage.h"
#include "ttstat.h"
#include "cfftest.h"
#include "fonttables.h"
#include "fuzzseed.h"
#include "mutate.h"
#include "rwbdata.h"
#include "sfnt.h"
#include "statustable.h"
#include "ttbytewatch.h"
#include "testfonts.h"
#include "ugl.h"
#include "ugltest.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_ugl {

using namespace velmotest;

namespace {

// A store whose target is an (empty) blob array, with entries numbered as
// given.
UGL *numberedStore(const std::vector<int32_t> &numbers)
{
    UGL *p = uglNew();
    UGLRwbFont *b = static_cast<UGLRwbFont *>(calloc(1, sizeof(UGLRwbFont)));
    EXPECT_EQ(uglAppendFont(p, b, UGL_FONT_RWB), 0);
    EXPECT_EQ(uglResizeGlyphList(p, 0, (int32_t)numbers.size()), 0);
    for (size_t i = 0; i < numbers.size(); i++) {
        p->glyphs[i].gid = numbers[i];
        p->glyphs[i].fid = p->fonts;
        p->glyphs[i].ifd = -1;
        p->glyphs[i].zynnum = -1;
    }
    uglUpdateFls(p);
    return p;
}

// A name-keyed CFF of n empty glyphs (default charset and encoding).
std::string emptyCff(int n)
{
    return makeCff(std::vector<std::string>((size_t)n, std::string("\x0e", 1)), {});
}

// A 'glyf' and 'loca' (long) pair of the given glyph records.
void makeGlyf(const std::vector<std::string> &glyphs, std::string *glyf, std::string *loca)
{
    glyf->clear();
    loca->clear();
    for (const auto &g : glyphs) {
        *loca += bytes32((uint32_t)glyf->size());
        *glyf += g;
    }
    *loca += bytes32((uint32_t)glyf->size());
}

// A simple glyph record: one contour of the given points (on-curve).
std::string simpleGlyph(const std::vector<std::pair<int, int>> &pts, int contours = 1)
{
    std::string g;
    int x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
    for (auto &p : pts) {
        x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
        y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
    }
    g += bytes16((uint16_t)contours) + bytes16((uint16_t)x0) + bytes16((uint16_t)y0) + bytes16((uint16_t)x1) +
         bytes16((uint16_t)y1);
    // contours split evenly
    size_t per = pts.size() / (size_t)contours;
    for (int c = 0; c < contours; c++)
        g += bytes16((uint16_t)(c == contours - 1 ? pts.size() - 1 : (c + 1) * per - 1));
    g += bytes16(0); // no instructions
    for (size_t i = 0; i < pts.size(); i++)
        g += (char)0x01; // on-curve, 16-bit deltas
    int px = 0, py = 0;
    for (auto &p : pts) {
        g += bytes16((uint16_t)(p.first - px));
        px = p.first;
    }
    for (auto &p : pts) {
        g += bytes16((uint16_t)(p.second - py));
        py = p.second;
    }
    if (g.size() & 1)
        g += '\0';
    return g;
}

// A composite glyph record of components (glyph, dx, dy), word arguments.
std::string compositeGlyph(const std::vector<std::array<int, 3>> &parts)
{
    std::string g = bytes16(0xFFFF) + bytes16(0) + bytes16(0) + bytes16(100) + bytes16(100);
    for (size_t i = 0; i < parts.size(); i++) {
        uint16_t fl = 0x0001 | 0x0002 | (i + 1 < parts.size() ? 0x0020 : 0);
        g += bytes16(fl) + bytes16((uint16_t)parts[i][0]) + bytes16((uint16_t)parts[i][1]) +
             bytes16((uint16_t)parts[i][2]);
    }
    return g;
}

} // namespace

TEST(UglModel, NullAndEmptyStoresAnswerNone)
{
    EXPECT_EQ(uglNumberOfGlyphEntries(nullptr), 0u);
    EXPECT_EQ(uglIndexGid(nullptr, 0), -1);
    EXPECT_EQ(uglTargetFontType(nullptr), 0u);
    EXPECT_EQ(uglTargetBodysize(nullptr), 1000);
    EXPECT_EQ(uglGidNew(nullptr), -1);
    EXPECT_EQ(uglGlyphEntrySize(), 64u);
    Store s;
    s.p = uglNew();
    ASSERT_TRUE(s.p);
    EXPECT_EQ(s.p->windex, -1);
    for (int i = 0; i < 256; i++)
        ASSERT_EQ(uglEncoding(s.p)[i], -1);
    EXPECT_EQ(uglTargetFontType(s.p), 0u);
    EXPECT_EQ(uglTargetKxytype(s.p), 0);
    EXPECT_EQ(uglTargetBodysize(s.p), 1000);
    EXPECT_EQ(uglIndexGid(s.p, 0), -1);
    EXPECT_EQ(uglIndex2Gid(s.p, -1), -1);
    EXPECT_EQ(uglIndexGlyphEntry(s.p, 0), nullptr);
    EXPECT_EQ(uglSort(s.p, 1), 1);
    EXPECT_EQ(uglRangeRemove(s.p, 0, 5), 0);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, -1, 1), -1);
    int32_t gid = 0, cid = 0, aw = 5;
    UGLFont *f = reinterpret_cast<UGLFont *>(1);
    uglLoadGlyphInfo(s.p, 3, &gid, &f, nullptr, &cid, nullptr, &aw, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(gid, -1);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(cid, -1);
    EXPECT_EQ(aw, 0);
}

TEST(UglModel, ValidateRange)
{
    struct {
        int32_t count, first, last, n, f, l;
    } cases[] = {{10, 4, 20, 6, 4, 9}, {10, 12, 15, 0, -1, 0}, {10, 3, 2, 0, -1, 0},
                 {0, 0, 0, 0, -1, 0},  {10, 0, 9, 10, 0, 9},   {10, -1, 3, 0, -1, 0}};
    for (auto &c : cases) {
        int32_t f = c.first, l = c.last;
        EXPECT_EQ(uglValidateRange(c.count, f, l), c.n) << c.count << " " << c.first << " " << c.last;
        EXPECT_EQ(f, c.f);
        EXPECT_EQ(l, c.l);
    }
}

TEST(UglModel, GidNewByTarget)
{
    struct {
        std::vector<int32_t> numbers;
        int32_t want;
    } cases[] = {{{1, 2, 5}, 6}, {{1, 2, 2147483647}, 3}, {{}, 1}, {{-1, 0}, 1}, {{2, 3, 2147483647, 1}, 4}};
    for (auto &c : cases) {
        Store s;
        s.p = numberedStore(c.numbers);
        EXPECT_EQ(uglGidNew(s.p), c.want);
    }
    // 'CFF ' and 'glyf' targets: the entry count up to 65534.
    for (uint32_t type : {(uint32_t)UGL_FONT_CFF, (uint32_t)UGL_FONT_GLYF}) {
        Store s;
        s.p = uglNew();
        ASSERT_EQ(uglAppendFont(s.p, nullptr, type), 0);
        ASSERT_EQ(uglResizeGlyphList(s.p, 0, 65534), 0);
        EXPECT_EQ(uglGidNew(s.p), 65534);
        ASSERT_EQ(uglResizeGlyphList(s.p, 0, 1), 0);
        EXPECT_EQ(uglGidNew(s.p), -1);
    }
}

TEST(UglModel, NumbersLookupsAndSorting)
{
    Store s;
    s.p = numberedStore({5, 3, 9});
    EXPECT_EQ(s.p->fls, 0u);
    EXPECT_EQ(uglZyn2Index(s.p, -1, 0, 9), 2);
    EXPECT_EQ(uglGid2Index(s.p, 3), 1);
    EXPECT_EQ(uglGid2Index(s.p, 4), -1);
    EXPECT_EQ(uglZyn2Index(s.p, -1, 0, -3), -1);
    int32_t *l = nullptr, n = 0;
    ASSERT_EQ(uglZynNumListAlloc(s.p, 1, &l, &n), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(l[0], 3);
    EXPECT_EQ(l[2], 9);
    free(l);
    ASSERT_EQ(uglSort(s.p, 0), 0);
    EXPECT_EQ(s.p->fls, 3u);
    EXPECT_EQ(uglIndex2Gid(s.p, 0), 3);
    EXPECT_EQ(uglZyn2Index(s.p, -1, 0, 9), 2); // bisection

    // Unique sorting keeps the edited one of two equal numbers.
    Store u;
    u.p = numberedStore({7, 7});
    u.p->glyphs[0].prwb = rwb_alloc();
    rwb_copy_zynnum(u.p->glyphs[0].prwb, 7);
    ASSERT_EQ(uglSort(u.p, 1), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(u.p), 1u);
    EXPECT_TRUE(uglIndexRwbData(u.p, 0) != nullptr);

    // The index assignment before an export.
    Store a;
    a.p = uglNew();
    ASSERT_EQ(uglAppendFont(a.p, nullptr, UGL_FONT_GLYF), 0);
    ASSERT_EQ(uglResizeGlyphList(a.p, 0, 3), 0);
    uglInamesAssignByIndex(a.p);
    EXPECT_EQ(a.p->glyphs[0].zynnum, 3);
    EXPECT_EQ(a.p->glyphs[1].zynnum, 1);
    EXPECT_EQ(a.p->glyphs[2].zynnum, 2);

    // Sorting other targets is refused.
    testing::internal::CaptureStdout();
    EXPECT_EQ(uglSort(a.p, 0), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "UGL glyph list sorting not supported for OpenType 'glyf' table target font.\n");
}

TEST(UglModel, AppendingFontsKeepsEntriesOnTheirRecords)
{
    Store s;
    s.p = uglNew();
    ASSERT_EQ(uglAppendFont(s.p, nullptr, UGL_FONT_GLYF), 0);
    ASSERT_EQ(uglAppendFont(s.p, nullptr, UGL_FONT_CFF), 0);
    ASSERT_EQ(uglResizeGlyphList(s.p, 0, 2), 0);
    s.p->glyphs[0].fid = &s.p->fonts[0];
    s.p->glyphs[1].fid = &s.p->fonts[1];
    for (int i = 0; i < 20; i++)
        ASSERT_EQ(uglAppendFont(s.p, nullptr, UGL_FONT_NONE), 0);
    EXPECT_EQ(uglIndexFid(s.p, 0), &s.p->fonts[0]);
    EXPECT_EQ(uglIndexFid(s.p, 1), &s.p->fonts[1]);
    EXPECT_EQ(uglIndexFontType(s.p, 1), (uint32_t)UGL_FONT_CFF);
    EXPECT_EQ(uglIsTargetFid(s.p, uglIndexFid(s.p, 0)), 1);
}

TEST(UglLoad, FreeSerifCff)
{
    std::string path = fontPath("FreeSerif.otf");
    std::string cff = fontTable(path, "CFF ");
    ASSERT_FALSE(cff.empty());
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    EXPECT_EQ(uglTargetFontType(s.p), (uint32_t)UGL_FONT_CFF);
    EXPECT_EQ(uglTargetKxytype(s.p), RWBS_KXY_BE);
    EXPECT_EQ(uglTargetBodysize(s.p), 1000);
    const int step = 37;
    auto ref = cffReference(path, 0, step);
    std::string n = fontToolsEval(path, "len(f.getGlyphOrder())");
    ASSERT_EQ(std::to_string(uglNumberOfGlyphEntries(s.p)), n);
    int bad = 0;
    for (auto &kv : ref) {
        const char *name = nullptr;
        int32_t aw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, ifd = -2;
        uglLoadGlyphInfo(s.p, (int32_t)kv.first, nullptr, nullptr, &name, nullptr, &ifd, &aw, &x0, &y0, &x1, &y1);
        const RecGlyph &r = kv.second;
        bool ok = name && r.label == name && std::fabs(aw - r.width) <= 1 && ifd == 0;
        if (r.hasBox)
            ok = ok && std::abs(x0 - (int)std::floor(r.box[0])) <= 1 && std::abs(y0 - (int)std::floor(r.box[1])) <= 1 &&
                 std::abs(x1 - (int)std::ceil(r.box[2])) <= 1 && std::abs(y1 - (int)std::ceil(r.box[3])) <= 1;
        if (!ok && ++bad <= 5)
            ADD_FAILURE() << "glyph " << kv.first << " " << (name ? name : "(null)") << " aw " << aw << " vs "
                          << r.width << " box " << x0 << " " << y0 << " " << x1 << " " << y1;
    }
    EXPECT_EQ(bad, 0);
    // The encoding maps 'A' to the glyph named A.
    int32_t a = uglEncoding(s.p)[65];
    ASSERT_GE(a, 0);
    EXPECT_STREQ(cffrwTag2Name(uglMemoryContext(s.p), a), "A");
    // Metrics from the glyphs: the advance and xmin.
    uglRetrieveLongMetrics(s.p, 3);
    int32_t aw = 0, x0 = 0;
    uglLoadGlyphInfo(s.p, a, nullptr, nullptr, nullptr, nullptr, nullptr, &aw, &x0, nullptr, nullptr, nullptr);
    EXPECT_EQ(s.p->glyphs[a].aw, aw);
    EXPECT_EQ(s.p->glyphs[a].lsb, x0);
    EXPECT_EQ(s.p->glyphs[a].ah, 1000);
}

// The entries of a store just read stay implied while the font is only
// looked at (every glyph's source, outline, name, change and metrics are
// answered from the source font and the metric records): they answer as
// written ones do, and once written they are those entries; a store read
// and written and one read with its entries written at once save the same
// table. A CJK font's 65,535 entries are no part of its first view.
TEST(UglLoad, ImpliedEntriesAnswerAsWrittenOnes)
{
    const struct {
        const char *font;
        int index;
    } cases[] = {{"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.font);
        const std::string cff = fontTable(fontPath(k.font), "CFF ", k.index);
        ASSERT_FALSE(cff.empty());
        Store implied, written;
        ASSERT_EQ(uglExtIntCffInPlace(u8(cff), (uint32_t)cff.size(), &implied.p), 0);
        ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &written.p), 0);
        uglSettleEntries(written.p);
        ASSERT_EQ(written.p->pending, 0u);
        const uint32_t n = uglNumberOfGlyphEntries(implied.p);
        ASSERT_EQ(n, uglNumberOfGlyphEntries(written.p));
        std::vector<UGLLongMetric> h(n), v(n);
        for (uint32_t i = 0; i < n; ++i) {
            h[i] = {uint16_t(500 + i % 700), int16_t(int(i % 300) - 150)};
            v[i] = {uint16_t(1000 + i % 50), int16_t(int(i % 90) - 20)};
        }
        for (UGL *p : {implied.p, written.p}) {
            uglReadLongHorMetrics(p, 0, h.data(), n);
            uglReadLongVerMetrics(p, 0, v.data(), n);
        }
        const int step = n > 1000 ? 97 : 1;
        int differ = 0;
        for (uint32_t i = 0; i < n; i += uint32_t(step)) {
            const int32_t g = int32_t(i);
            differ += uglIndexGid(implied.p, g) != uglIndexGid(written.p, g);
            differ += (uglIndexFid(implied.p, g) == implied.p->fonts) != (uglIndexFid(written.p, g) == written.p->fonts);
            differ += uglIndexIsTarget(implied.p, g) != uglIndexIsTarget(written.p, g);
            differ += uglIndexNewIsTarget(implied.p, g) != uglIndexNewIsTarget(written.p, g);
            differ += uglIndex2Gid(implied.p, g) != uglIndex2Gid(written.p, g);
            differ += uglIndexGlyphName(implied.p, g) != nullptr || uglIndexRwbData(implied.p, g) != nullptr;
            differ += uglIndexGlyphChanged(implied.p, g, 0) != uglIndexGlyphChanged(written.p, g, 0);
            const char *na = nullptr, *nb = nullptr;
            int32_t a[7] = {}, b[7] = {};
            uglLoadGlyphInfo(implied.p, g, &a[0], nullptr, &na, &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], nullptr);
            const std::string nameA = na ? na : "";
            uglLoadGlyphInfo(written.p, g, &b[0], nullptr, &nb, &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], nullptr);
            differ += nameA != (nb ? nb : "") || !std::equal(a, a + 7, b);
            differ += std::string(uglGlyphName(implied.p, g) ? uglGlyphName(implied.p, g) : "") !=
                      (uglGlyphName(written.p, g) ? uglGlyphName(written.p, g) : "");
        }
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(uglIndexGlyphChanged(implied.p, -1, 1), -1);
        EXPECT_NE(implied.p->pending, 0u) << "looking at the glyphs wrote the entries";
        // The metrics as records, then every entry as written.
        UGLLongMetric *ma = nullptr, *mb = nullptr;
        uint32_t ca = 0, cb = 0;
        ASSERT_EQ(uglWriteLongVerMetrics(implied.p, &ma, &ca), 0);
        ASSERT_EQ(uglWriteLongVerMetrics(written.p, &mb, &cb), 0);
        ASSERT_EQ(ca, cb);
        EXPECT_EQ(std::memcmp(ma, mb, ca * sizeof(UGLLongMetric)), 0);
        std::free(ma);
        std::free(mb);
        EXPECT_EQ(implied.p->pending, 0u);
        for (uint32_t i = 0; i < n && differ < 5; ++i) {
            const UGLGlyphEntry &a = implied.p->glyphs[i], &b = written.p->glyphs[i];
            const bool same = a.name == b.name && a.prwb == b.prwb && (a.fid == implied.p->fonts) &&
                              (b.fid == written.p->fonts) && a.zynnum == b.zynnum && a.gid == b.gid &&
                              a.ifd == b.ifd && a.aw == b.aw && a.lsb == b.lsb && a.ah == b.ah && a.tsb == b.tsb;
            if (!same)
                ADD_FAILURE() << "entry " << i << " differs", ++differ;
        }
        if (n > 1000)
            continue; // the whole CJK table takes seconds under the sanitizers
        uint8_t *ta = nullptr, *tb = nullptr;
        uint32_t la = 0, lb = 0;
        ASSERT_EQ(uglIntExtCff(implied.p, 0, &ta, &la), 0);
        ASSERT_EQ(uglIntExtCff(written.p, 0, &tb, &lb), 0);
        EXPECT_TRUE(la == lb && std::memcmp(ta, tb, la) == 0);
        std::free(ta);
        std::free(tb);
    }
}

TEST(UglLoad, NotoSansCJKCidCff)
{
    std::string path = fontPath("NotoSansCJK-Regular.ttc");
    std::string cff = fontTable(path, "CFF ", 0);
    ASSERT_FALSE(cff.empty());
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    EXPECT_EQ(uglTargetFontType(s.p), (uint32_t)UGL_FONT_CFFCID);
    EXPECT_EQ(uglNumberOfGlyphEntries(s.p), 65535u);
    EXPECT_EQ(cffrwNumberOfFontDicts(uglMemoryContext(s.p)), 18);
    EXPECT_EQ(uglGidNew(s.p), -1);
    auto ref = cffReference(path, 0, 4099);
    int bad = 0;
    for (auto &kv : ref) {
        int32_t cid = -2, ifd = -2, aw = 0;
        const char *name = nullptr;
        uglLoadGlyphInfo(s.p, (int32_t)kv.first, nullptr, nullptr, &name, &cid, &ifd, &aw, nullptr, nullptr, nullptr,
                         nullptr);
        if ((std::to_string(cid) != kv.second.label || ifd != kv.second.fd || std::fabs(aw - kv.second.width) > 1 ||
             !name || std::string(name) != "CID" + kv.second.label) &&
            ++bad <= 5)
            ADD_FAILURE() << "glyph " << kv.first << " cid " << cid << " fd " << ifd;
        EXPECT_EQ(uglGid2Cid(s.p, (int32_t)kv.first), cid);
    }
    EXPECT_EQ(bad, 0);
    // No glyph more than 65,535: a paste into a full store inserts nothing.
    std::string three = emptyCff(3);
    EXPECT_EQ(uglInsertCff(s.p, -1, u8(three), (uint32_t)three.size(), nullptr, 0), 1);
    EXPECT_EQ(uglNumberOfGlyphEntries(s.p), 65535u);
}

TEST(UglLoad, DejaVuGlyfAgainstFontTools)
{
    std::string path = fontPath("DejaVuSans.ttf");
    auto t = fontTables(path);
    std::string glyf = t["glyf"], loca = t["loca"], head = t["head"];
    int16_t fmt = (int16_t)be16(head, 50);
    uint16_t upm = be16(head, 18);
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), fmt, upm, &s.p), 0);
    EXPECT_EQ(uglTargetFontType(s.p), (uint32_t)UGL_FONT_GLYF);
    EXPECT_EQ(uglTargetKxytype(s.p), RWBS_KXY_QQ);
    EXPECT_EQ(uglTargetBodysize(s.p), 2048);
    std::string n = fontToolsEval(path, "f['maxp'].numGlyphs");
    ASSERT_EQ(std::to_string(uglNumberOfGlyphEntries(s.p)), n);
    std::string hmtx = t["hmtx"];
    ASSERT_EQ(uglLoadExtHVmtx(s.p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0), 0);
    // Advance and box of every 17th glyph.
    std::string ref = fontToolsEval(
        path, "' '.join('%d,%d,%d,%d,%d' % ((f['hmtx'][g][0],) + ((f['glyf'][g].xMin, f['glyf'][g].yMin, "
              "f['glyf'][g].xMax, f['glyf'][g].yMax) if hasattr(f['glyf'][g], 'xMin') else (0, 0, 0, 0))) "
              "for g in f.getGlyphOrder()[::17])");
    std::istringstream in(ref);
    std::string item;
    int bad = 0;
    for (int32_t i = 0; in >> item; i += 17) {
        int a, b, c, d, e;
        ASSERT_EQ(sscanf(item.c_str(), "%d,%d,%d,%d,%d", &a, &b, &c, &d, &e), 5);
        int32_t aw = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const char *name = nullptr;
        uglLoadGlyphInfo(s.p, i, nullptr, nullptr, &name, nullptr, nullptr, &aw, &x0, &y0, &x1, &y1);
        if ((aw != a || x0 != b || y0 != c || x1 != d || y1 != e) && ++bad <= 5)
            ADD_FAILURE() << "glyph " << i << ": " << aw << " " << x0 << " " << y0 << " " << x1 << " " << y1
                          << " vs " << item;
        EXPECT_EQ(std::string(name), "GID" + std::to_string(i));
    }
    EXPECT_EQ(bad, 0);
}

TEST(UglLoad, PastedCffGlyphsSkipTheNotdef)
{
    Store s;
    std::string target = emptyCff(5), three = emptyCff(3);
    ASSERT_EQ(uglExtIntCff(u8(target), (uint32_t)target.size(), &s.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 5u);
    // A copied entry block: 64 bytes each, metrics at 24-31.
    std::string block(128, '\0');
    uint16_t aw = 500;
    int16_t lsb = -7;
    memcpy(&block[24], &aw, 2);
    memcpy(&block[26], &lsb, 2);
    ASSERT_EQ(uglInsertCff(s.p, 2, u8(three), (uint32_t)three.size(), u8(block), 128), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 7u);
    EXPECT_EQ(uglIndexGid(s.p, 2), 1);
    EXPECT_EQ(uglIndexGid(s.p, 3), 2);
    EXPECT_EQ(uglIndexGlyphEntry(s.p, 2)->aw, 500);
    EXPECT_EQ(uglIndexGlyphEntry(s.p, 2)->lsb, -7);
    EXPECT_EQ(uglIndexGid(s.p, 4), 2); // the old glyph 2
    EXPECT_FALSE(uglIsTargetFid(s.p, uglIndexFid(s.p, 2)));
    // A block that is no whole number of entries is refused.
    EXPECT_EQ(uglInsertCff(s.p, -1, u8(three), (uint32_t)three.size(), u8(block), 100), 1);
    EXPECT_EQ(uglNumberOfGlyphEntries(s.p), 7u);
    // No bytes: nothing happens.
    EXPECT_EQ(uglInsertCff(s.p, -1, nullptr, 0, nullptr, 0), 0);
    // Damaged bytes: the CFF reader's status, nothing inserted.
    EXPECT_EQ(uglInsertCff(s.p, -1, u8(std::string("junk")), 4, nullptr, 0), UGL_CFF_READ + cfrErrNotCFF1);
    EXPECT_EQ(uglNumberOfGlyphEntries(s.p), 7u);
    // Change tracking: the pasted glyph at 2 is changed (the target has a glyph there).
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 2, 0), 2);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 0, 0), -1);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, -1, 1), 2);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, -1, -1), 3);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 3, -1), 2);
    // Beyond the saved font's 5 glyphs a pasted glyph is not changed; edited,
    // it cannot be reverted.
    ASSERT_EQ(uglInsertCff(s.p, -1, u8(three), (uint32_t)three.size(), nullptr, 0), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 9u);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 8, 0), -1);
    // Unedited, it has no counterpart in the saved font either.
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 8), -2);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 7), -2);
    rwb_data *o = uglIndexRwbDataAlloc(s.p, 8, 0);
    ASSERT_TRUE(o);
    EXPECT_EQ(uglIndexSetRwb(s.p, 8, o, 1), 0);
    uglIndexRwbDataCheckFree(s.p, 8, &o);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 8, 0), 8);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 8), -2);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 2), 0);
    EXPECT_EQ(uglIndexGid(s.p, 2), 2);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 2), -1);
}

TEST(UglLoad, InsertedMetricsAreScaledAndClamped)
{
    std::string glyf, loca;
    makeGlyf({simpleGlyph({{0, 0}, {100, 0}, {100, 100}}), ""}, &glyf, &loca);
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 2u);
    struct {
        uint16_t aw;
        int16_t lsb;
        uint16_t wantAw;
        int16_t wantLsb;
        uint16_t upm;
    } cases[] = {{1229, -1, 600, -1, 2048}, {1000, 10, 500, 5, 2000}, {65535, -32768, 65535, -32768, 10}};
    for (auto &c : cases) {
        std::string block(64, '\0');
        memcpy(&block[24], &c.aw, 2);
        memcpy(&block[26], &c.lsb, 2);
        uint32_t before = uglNumberOfGlyphEntries(s.p);
        ASSERT_EQ(uglInsertGlyfData(s.p, -1, u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1,
                                    c.upm, u8(block), 64),
                  0);
        ASSERT_EQ(uglNumberOfGlyphEntries(s.p), before + 2);
        EXPECT_EQ(uglIndexGlyphEntry(s.p, (int32_t)before)->aw, c.wantAw);
        EXPECT_EQ(uglIndexGlyphEntry(s.p, (int32_t)before)->lsb, c.wantLsb);
        EXPECT_EQ(uglIndexGlyphEntry(s.p, (int32_t)before + 1)->aw, 0); // beyond the block
    }
}

TEST(UglLoad, EncodingLaterGlyphWinsACode)
{
    // Write a font whose glyphs 1 and 2 both claim code 65.
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    ASSERT_EQ(cfwBegSet(w, 0x70), 0);
    ASSERT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    const char *names[] = {".notdef", "A", "B"};
    for (int g = 0; g < 3; g++) {
        abfGlyphInfo gi;
        abfInitGlyphInfo(&gi);
        gi.tag = (uint16_t)g;
        gi.gname.ptr = const_cast<char *>(names[g]);
        if (g)
            gi.encoding.code = 65;
        ASSERT_EQ(cb.beg(&cb, &gi), 0);
        cb.width(&cb, 500);
        cb.end(&cb);
    }
    abfTopDict top;
    abfFontDict fd;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    fd.FontName.ptr = const_cast<char *>("T");
    ASSERT_EQ(cfwEndFont(w, &top), 0);
    ASSERT_EQ(cfwEndSet(w), 0);
    cfwFree(w);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(out.dst.data), (uint32_t)out.dst.data.size(), &s.p), 0);
    EXPECT_EQ(uglEncoding(s.p)[65], 2);
    EXPECT_EQ(uglEncoding(s.p)[66], -1);
}

TEST(UglLoad, EmptyLocaAndDamagedGlyf)
{
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(nullptr, 0, nullptr, 0, 0, 0, &s.p), 0);
    EXPECT_EQ(uglTargetFontType(s.p), (uint32_t)UGL_FONT_GLYF);
    EXPECT_EQ(uglNumberOfGlyphEntries(s.p), 0u);
    EXPECT_EQ(uglTargetBodysize(s.p), 2048);

    // Offsets past the 'glyf' data or decreasing: drawing gives the empty
    // prepared outline, the info an empty box.
    std::string glyf, loca;
    makeGlyf({simpleGlyph({{0, 0}, {100, 0}, {100, 100}}), simpleGlyph({{0, 0}, {50, 0}, {50, 50}})}, &glyf,
             &loca);
    std::string bad = loca;
    put32(bad, 4, 0x7FFFFFF0);
    Store d;
    int32_t st = uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(bad), (uint32_t)bad.size(), 1, 1000, &d.p);
    if (st == 0) {
        rwb_data *o = uglIndexRwbDataAlloc(d.p, 0, 0);
        ASSERT_TRUE(o);
        EXPECT_EQ(rwb_zqtot(o), 0);
        EXPECT_EQ(rwb_kxytype(o), RWBS_KXY_QQ);
        uglIndexRwbDataCheckFree(d.p, 0, &o);
    }
    // Offsets that run back before the last one, and a length that fits
    // no offset size: no table of offsets, refused as a damaged 'loca'.
    std::string back(16, '\0');
    put32(back, 4, 20);
    put32(back, 8, 10);
    put32(back, 12, 30);
    for (const std::string &damaged : {back, back.substr(0, 7)}) {
        Store r;
        EXPECT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(damaged), (uint32_t)damaged.size(), 1, 1000,
                                    &r.p),
                  UGL_LOCA_DAMAGED);
    }
    EXPECT_STREQ(uglStatusText(UGL_LOCA_DAMAGED), "a damaged 'loca' table (its offsets run back or fit no offset size)");
    // Mutated tables never read outside.
    Mutation how;
    how.rounds = 60;
    mutate(loca, how, [&](const uint8_t *p, uint32_t n, int) {
        Store x;
        if (uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), p, n, 1, 1000, &x.p) == 0)
            for (uint32_t i = 0; i < uglNumberOfGlyphEntries(x.p); i++) {
                rwb_data *o = uglIndexRwbDataAlloc(x.p, (int32_t)i, 0);
                uglIndexRwbDataCheckFree(x.p, (int32_t)i, &o);
            }
    });
    mutate(glyf, how, [&](const uint8_t *p, uint32_t n, int) {
        Store x;
        if (uglExtIntGlyfData(p, n, u8(loca), (uint32_t)loca.size(), 1, 1000, &x.p) != 0)
            return;
        for (uint32_t i = 0; i < uglNumberOfGlyphEntries(x.p); i++) {
            int32_t aw, x0, y0, x1, y1;
            uglLoadGlyphInfo(x.p, (int32_t)i, nullptr, nullptr, nullptr, nullptr, nullptr, &aw, &x0, &y0, &x1, &y1);
            rwb_data *o = uglIndexRwbDataAlloc(x.p, (int32_t)i, 0);
            uglIndexRwbDataCheckFree(x.p, (int32_t)i, &o);
        }
    });
}

TEST(UglLoad, DamagedCffLeavesNothing)
{
    std::string cff = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    ASSERT_FALSE(cff.empty());
    std::string small = emptyCff(6);
    Mutation how;
    how.rounds = 150;
    mutate(small, how, [&](const uint8_t *p, uint32_t n, int) {
        Store s;
        if (uglExtIntCff(p, n, &s.p) == 0) {
            for (uint32_t i = 0; i < uglNumberOfGlyphEntries(s.p); i++) {
                int32_t aw, x0;
                uglLoadGlyphInfo(s.p, (int32_t)i, nullptr, nullptr, nullptr, nullptr, nullptr, &aw, &x0, nullptr,
                                 nullptr, nullptr);
                rwb_data *o = uglIndexRwbDataAlloc(s.p, (int32_t)i, 0);
                uglIndexRwbDataCheckFree(s.p, (int32_t)i, &o);
            }
        } else {
            EXPECT_EQ(s.p, nullptr);
        }
    });
    // A table the CFF reader refuses: its status, told in the reader's words
    // (not in those of another family's code of the same number).
    std::string version9 = cff, names = cff;
    version9[0] = 9;
    // The name INDEX claims 65,535 names of offsets of four bytes.
    names[4] = names[5] = char(0xFF);
    names[6] = 4;
    const struct {
        const char *what;
        std::string bytes;
        int32_t status;
        const char *words;
    } refused[] = {
        {"cut at 100 bytes", cff.substr(0, 100), UGL_CFF_READ + cfrErrTruncated, "data truncated"},
        {"of version 9", version9, UGL_CFF_READ + cfrErrNotCFF1, "not a CFF version 1 font"},
        {"names beyond the table", names, UGL_CFF_READ + cfrErrBadIndex,
         "bad INDEX (count, offsets or data outside the table)"},
    };
    for (const auto &r : refused) {
        Store t;
        EXPECT_EQ(uglExtIntCff(u8(r.bytes), (uint32_t)r.bytes.size(), &t.p), r.status) << r.what;
        EXPECT_EQ(t.p, nullptr) << r.what;
        EXPECT_STREQ(uglStatusText(r.status), r.words) << r.what;
    }
    Store t;
    EXPECT_EQ(uglExtIntCff(nullptr, 0, &t.p), 1);
}

TEST(UglMetrics, RawTablesAndRecords)
{
    std::string glyf, loca;
    makeGlyf({"", ""}, &glyf, &loca);
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 2u);
    std::string hmtx = bytes16(700) + bytes16(20) + bytes16((uint16_t)-5); // one long, one short
    ASSERT_EQ(uglLoadExtHVmtx(s.p, u8(hmtx), 6, nullptr, 0), 0);
    EXPECT_EQ(s.p->glyphs[1].aw, 700);
    EXPECT_EQ(s.p->glyphs[1].lsb, -5);
    EXPECT_EQ(uglLoadExtHVmtx(s.p, u8(hmtx), 5, nullptr, 0), 1);
    EXPECT_EQ(uglLoadExtHVmtx(s.p, u8(hmtx), 4, nullptr, 0), 2); // h = 0
    std::string vmtx = bytes16(1000) + bytes16(3) + bytes16(900) + bytes16(4);
    ASSERT_EQ(uglLoadExtHVmtx(s.p, nullptr, 0, u8(vmtx), 8), 0);
    EXPECT_EQ(s.p->glyphs[1].ah, 900);
    EXPECT_EQ(s.p->glyphs[1].tsb, 4);
    UGLLongMetric *m = nullptr;
    uint32_t n = 0;
    ASSERT_EQ(uglWriteLongHorMetrics(s.p, &m, &n), 0);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(m[0].advance, 700);
    m[1].advance = 333;
    uglReadLongHorMetrics(s.p, 1, m, 5);
    EXPECT_EQ(s.p->glyphs[1].aw, 333);
    free(m);
    // Metrics from the glyphs of a font without CFF dictionaries.
    uglRetrieveLongMetrics(s.p, 1);
    EXPECT_EQ(s.p->glyphs[0].aw, 2048);
    EXPECT_EQ(s.p->glyphs[0].lsb, 1024);
    // The copied block form.
    uint8_t *b = nullptr;
    uint32_t bl = 0;
    ASSERT_EQ(uglEntriesToBlock(s.p, 0, 5, &b, &bl), 0);
    ASSERT_EQ(bl, 128u);
    uint16_t aw;
    memcpy(&aw, b + 64 + 24, 2);
    EXPECT_EQ(aw, 2048);
    free(b);
}

TEST(UglInfo, NamesCidsAndFds)
{
    std::string cff = emptyCff(4);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    const char *name = nullptr;
    int32_t cid = 0;
    uglLoadGlyphInfo(s.p, 1, nullptr, nullptr, &name, &cid, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "space");
    EXPECT_EQ(cid, -1);
    // An own name "CID42" gives the CID without the source.
    uglUnloadGlyphInfo(s.p, 2, "CID42", -1);
    uglLoadGlyphInfo(s.p, 2, nullptr, nullptr, &name, &cid, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "CID42");
    EXPECT_EQ(cid, 42);
    uglUnloadGlyphInfo(s.p, 2, nullptr, 3);
    int32_t fd = 0;
    uglLoadGlyphInfo(s.p, 2, nullptr, nullptr, &name, nullptr, &fd, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "exclam");
    EXPECT_EQ(fd, 3);
    // Glyph info records of the memory context.
    cffrwMemoryContext *ctx = uglMemoryContext(s.p);
    ASSERT_TRUE(ctx);
    cffrwUnloadGlyphInfo(ctx);
    EXPECT_STREQ(cffrwGlyphInfoName(ctx), "void");
    EXPECT_EQ(cffrwGlyphInfoCID(ctx), -1);
}

TEST(UglInfo, Compliance)
{
    // Default charset and encoding: ISOAdobe names, Standard encoding.
    std::string cff = emptyCff(229);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    EXPECT_EQ(uglCffEncodingCompliance(s.p), 1);
    EXPECT_EQ(uglCffCharsetCompliance(s.p), 1);
    uglUnloadGlyphInfo(s.p, 3, "nonstandard", -1);
    EXPECT_EQ(uglCffCharsetCompliance(s.p), 0);
    EXPECT_EQ(uglCffEncodingCompliance(s.p), 0); // code 34 "quotedbl" is glyph 3
    Store e;
    e.p = uglNew();
    EXPECT_EQ(uglCffCharsetCompliance(e.p), 3);
    // More glyphs than the ExpertSubset charset cannot match it.
    std::string big = emptyCff(90);
    Store b;
    ASSERT_EQ(uglExtIntCff(u8(big), (uint32_t)big.size(), &b.p), 0);
    EXPECT_EQ(uglCffCharsetCompliance(b.p) & 2, 0);
}

TEST(UglOutline, DrawingEditingAndReverting)
{
    std::string glyf, loca;
    makeGlyf({simpleGlyph({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), simpleGlyph({{10, 10}, {60, 10}, {60, 60}}),
              compositeGlyph({{1, 100, 0}, {1, 0, 200}}), compositeGlyph({{3, 0, 0}})},
             &glyf, &loca);
    std::string g2 = glyf, l2 = loca;
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p), 0);
    rwb_data *o = uglIndexRwbDataAlloc(s.p, 2, 0);
    ASSERT_TRUE(o);
    EXPECT_EQ(rwb_kxytype(o), RWBS_KXY_QQ);
    EXPECT_EQ(rwb_number_of_contours(o), 2);
    EXPECT_FLOAT_EQ(rwb_xmin(o), 10);
    EXPECT_FLOAT_EQ(rwb_xmax(o), 160);
    EXPECT_FLOAT_EQ(rwb_ymax(o), 260);
    uglIndexRwbDataCheckFree(s.p, 2, &o);
    EXPECT_EQ(o, nullptr);

    // Editing: the same edited object comes back; an equal outline is no change.
    rwb_data *e = uglIndexRwbDataAlloc(s.p, 0, 0);
    rwb_shift(e, 1, 5, 0);
    EXPECT_EQ(uglIndexSetRwb(s.p, 0, e, 1), 0);
    EXPECT_EQ(uglIndexSetRwb(s.p, 0, e, 1), -1);
    rwb_free(&e);
    rwb_data *a = uglIndexRwbDataAlloc(s.p, 0, 0);
    rwb_data *b = uglIndexRwbDataAlloc(s.p, 0, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, uglIndexRwbData(s.p, 0));
    uglIndexRwbDataCheckFree(s.p, 0, &a);
    EXPECT_TRUE(uglIndexRwbData(s.p, 0) != nullptr);
    rwb_data *src = uglIndexRwbDataAlloc(s.p, 0, 2); // from the source
    EXPECT_NE(src, uglIndexRwbData(s.p, 0));
    EXPECT_FLOAT_EQ(rwb_xmin(src), 0);
    uglIndexRwbDataCheckFree(s.p, 0, &src);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 0, 0), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(uglIndexSetRwb(s.p, 9, uglIndexRwbData(s.p, 0), 1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Internal error pglyph == 0\n");
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 0), 0);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 0, 0), -1);

    // A self-referencing composite is drawn without endless recursion.
    put16(g2, (size_t)be32(l2, 12) + 12, 3);
    Store c;
    ASSERT_EQ(uglExtIntGlyfData(u8(g2), (uint32_t)g2.size(), u8(l2), (uint32_t)l2.size(), 1, 1000, &c.p), 0);
    rwb_data *x = uglIndexRwbDataAlloc(c.p, 3, 0);
    ASSERT_TRUE(x);
    EXPECT_EQ(rwb_zqtot(x), 0);
    uglIndexRwbDataCheckFree(c.p, 3, &x);
}

// Whether the store holds its target as read, by reading every entry: no
// glyph changed, each the target's own glyph at its index.
bool asReadByEveryEntry(const UGL *p)
{
    if (uglIndexGlyphChanged(p, -1, 1) != -1)
        return false;
    for (uint32_t i = 0; i < uglNumberOfGlyphEntries(p); i++)
        if (!uglIndexNewIsTarget(p, (int32_t)i) || uglIndexGid(p, (int32_t)i) != (int32_t)i)
            return false;
    return true;
}

// The change marks a store reads, by entry index.
struct MarkReads {
    std::vector<int32_t> read;
    static void note(void *ctx, int32_t index) { static_cast<MarkReads *>(ctx)->read.push_back(index); }
};

// Whether a store holds its target as read is kept as its entries change:
// a sequence of edits stored, glyphs reverted, ranges taken out and put
// back elsewhere, removed, and glyphs inserted from another font, on a
// 'glyf' and a 'CFF ' target, each step answered as by a reading of every
// entry. An edit stored or a glyph reverted reads that glyph's mark alone
// (the first question after entries moved reads each once).
TEST(UglOutline, AsReadIsKeptAsEntriesChange)
{
    std::vector<std::string> records;
    for (int i = 0; i < 24; i++)
        records.push_back(simpleGlyph({{0, 0}, {100 + i, 0}, {100, 100 + i}}));
    std::string glyf, loca;
    makeGlyf(records, &glyf, &loca);
    const std::string cff = emptyCff(24);
    for (const bool cffTarget : {false, true}) {
        SCOPED_TRACE(cffTarget ? "CFF" : "glyf");
        Store s;
        if (cffTarget)
            ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
        else
            ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000,
                                        &s.p),
                      0);
        MarkReads marks;
        uglWatchMarks(s.p, &MarkReads::note, &marks);
        // Just read: as read, with no entry looked at.
        EXPECT_EQ(uglAsRead(s.p), 1);
        EXPECT_TRUE(marks.read.empty());
        std::mt19937 random(cffTarget ? 7 : 3);
        const auto pick = [&](uint32_t n) { return (int32_t)(random() % n); };
        int moved = 0, stored = 0, reverted = 0;
        for (int step = 0; step < 400; step++) {
            const uint32_t n = uglNumberOfGlyphEntries(s.p);
            const int op = pick(10);
            bool single = false;
            int32_t index = -1;
            marks.read.clear();
            if (op < 4 && n > 0) {
                // An edit of a glyph, stored.
                index = pick(n);
                rwb_data *o = uglIndexRwbDataAlloc(s.p, index, 2);
                ASSERT_TRUE(o);
                rwb_copy_twid(o, rwb_twid(o) + 1 + step);
                single = uglIndexSetRwb(s.p, index, o, 1) == 0;
                stored += single;
                rwb_free(&o);
            } else if (op < 7 && n > 0) {
                // A glyph reverted, an edited one mostly.
                index = pick(n);
                for (int32_t k = 0; k < (int32_t)n && !uglIndexRwbData(s.p, index) && op < 6; k++)
                    index = (index + 1) % (int32_t)n;
                const int32_t st = uglIndexRevertGlyph(s.p, index);
                single = st == 0 || st == -1 || st == -2;
                reverted += st == 0;
            } else if (op < 9 && n > 1) {
                // A range taken out, then put back at its place, put
                // elsewhere, or dropped.
                int32_t first = pick(n), last = std::min<int32_t>((int32_t)n - 1, first + pick(3));
                UGLHeldGlyphs held;
                ASSERT_EQ(uglRangeDetach(s.p, first, last, &held), 0);
                if (op == 7)
                    EXPECT_EQ(uglRangeAttach(s.p, pick(2) ? first : pick(uglNumberOfGlyphEntries(s.p) + 1), &held), 0);
                uglHeldFree(&held);
                moved++;
            } else if (n < 40) {
                // Glyphs of another font inserted.
                int32_t at = pick(n + 1);
                const int32_t st =
                    cffTarget ? uglInsertCff(s.p, at, u8(cff), (uint32_t)cff.size(), nullptr, 0)
                              : uglInsertGlyfData(s.p, at, u8(glyf), (uint32_t)glyf.size(), u8(loca),
                                                  (uint32_t)loca.size(), 1, 1000, nullptr, 0);
                EXPECT_EQ(st, 0);
                moved++;
                // Of so many, the most glyphs out again at once.
                UGLHeldGlyphs held;
                uglRangeDetach(s.p, at, at + 19, &held);
                uglHeldFree(&held);
            }
            const std::vector<int32_t> singleReads = marks.read;
            marks.read.clear();
            const bool kept = uglAsRead(s.p) != 0;
            const bool counted = marks.read.empty();
            uglWatchMarks(s.p, nullptr, nullptr);
            ASSERT_EQ(kept, asReadByEveryEntry(s.p)) << "step " << step << " op " << op;
            uglWatchMarks(s.p, &MarkReads::note, &marks);
            // The store was counted before this edit or revert: it read that
            // glyph's mark alone, and the question none.
            if (single && s.p->unread >= 0 && counted) {
                for (int32_t r : singleReads)
                    ASSERT_EQ(r, index) << "step " << step;
            }
        }
        EXPECT_GT(moved, 50);
        EXPECT_GT(stored, 50);
        EXPECT_GT(reverted, 20);
        // Everything back: as read again.
        UGLHeldGlyphs held;
        uglRangeDetach(s.p, 0, (int32_t)uglNumberOfGlyphEntries(s.p) - 1, &held);
        uglHeldFree(&held);
        if (cffTarget)
            ASSERT_EQ(uglInsertCff(s.p, 0, u8(cff), (uint32_t)cff.size(), nullptr, 0), 0);
        else
            ASSERT_EQ(uglInsertGlyfData(s.p, 0, u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1,
                                        1000, nullptr, 0),
                      0);
        EXPECT_EQ(uglAsRead(s.p), 0); // another font's glyphs
        for (uint32_t i = 0; i < uglNumberOfGlyphEntries(s.p); i++)
            EXPECT_EQ(uglIndexRevertGlyph(s.p, (int32_t)i), 0);
        EXPECT_EQ(uglAsRead(s.p), 1);
        uglWatchMarks(s.p, nullptr, nullptr);
        EXPECT_TRUE(asReadByEveryEntry(s.p));
    }
    // A store of another target never holds a font as read.
    Store numbered;
    numbered.p = numberedStore({1, 2, 3});
    EXPECT_EQ(uglAsRead(numbered.p), 0);
    EXPECT_EQ(uglAsRead(nullptr), 0);
}

TEST(UglOutline, CffGlyphsAgainstFontTools)
{
    std::string path = fontPath("FreeSerif.otf");
    std::string cff = fontTable(path, "CFF ");
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    auto ref = cffReference(path, 0, 101);
    int bad = 0;
    for (auto &kv : ref) {
        rwb_data *o = uglIndexRwbDataAlloc(s.p, (int32_t)kv.first, 0);
        ASSERT_TRUE(o);
        EXPECT_EQ(rwb_kxytype(o), RWBS_KXY_BE);
        // Points: every move, line end and curve point of the path.
        size_t want = 0;
        for (char op : kv.second.ops)
            want += op == 'C' ? 3 : 1;
        int32_t n = rwb_zqtot(o);
        // Closing lines back to the start may be added or dropped.
        if (std::abs((long)n - (long)want) > (long)(kv.second.ops.size()) && ++bad <= 5)
            ADD_FAILURE() << "glyph " << kv.first << ": " << n << " points, " << want << " in the path";
        uglIndexRwbDataCheckFree(s.p, (int32_t)kv.first, &o);
    }
    EXPECT_EQ(bad, 0);
}

// rwb_cff_draw_end against rwb_cff_draw and rwb_draw_end, buffers prepared as
// the store prepares them (with a side bearing the drawing replaces): every
// FreeSerif glyph (empty ones among them) and glyph numbers the font does
// not have give the same points, header, contour header, side bearing and
// status.
TEST(UglOutline, CffDrawEndAsDrawThenEnd)
{
    std::string cff = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    const int32_t n = (int32_t)cffrwNumberOfGlyphs(c);
    ASSERT_GT(n, 1000);
    std::vector<int32_t> gids;
    for (int32_t g = 0; g < n; ++g)
        gids.push_back(g);
    for (int32_t g : {n, n + 7, 0x10000, -1})
        gids.push_back(g);
    int empty = 0;
    for (int32_t g : gids) {
        rwb_data *o[2] = {rwb_alloc(), rwb_alloc()};
        int32_t st[2];
        for (int w = 0; w < 2; ++w) {
            rwb_copy_kxy(o[w], 0, nullptr, nullptr, nullptr);
            rwb_draw_begin(o[w]);
            rwb_set_kxytype(o[w], RWBS_KXY_BE);
            rwb_copy_kh(o[w], 1000);
            rwb_copy_lsb(o[w], 37);
            if (w == 0) {
                st[w] = rwb_cff_draw(c, g, o[w]);
                rwb_draw_end(o[w]);
            } else {
                st[w] = rwb_cff_draw_end(c, g, o[w]);
            }
        }
        ASSERT_EQ(st[1], st[0]) << g;
        ASSERT_EQ(rwb_ista(o[1]), rwb_ista(o[0])) << g;
        ASSERT_EQ(rwb_zqtot(o[1]), rwb_zqtot(o[0])) << g;
        ASSERT_EQ(o[1]->lsb, o[0]->lsb) << g;
        ASSERT_EQ(o[1]->twid, o[0]->twid) << g;
        const int32_t z = rwb_zqtot(o[0]);
        empty += z == 0;
        for (int32_t i = 0; i < z; ++i)
            ASSERT_TRUE(o[1]->k[i] == o[0]->k[i] && o[1]->x[i] == o[0]->x[i] && o[1]->y[i] == o[0]->y[i])
                << g << " point " << i;
        for (int i = 0; i <= 16; ++i)
            ASSERT_EQ(o[1]->head[i], o[0]->head[i]) << g << " header word " << i;
        const int32_t l = 2048 * (uint16_t)o[0]->khead[0] + (uint16_t)o[0]->khead[1];
        ASSERT_LE(l, o[0]->lkhead);
        for (int32_t i = 0; i < l; ++i)
            ASSERT_EQ(o[1]->khead[i], o[0]->khead[i]) << g << " contour header word " << i;
        rwb_free(&o[0]);
        rwb_free(&o[1]);
    }
    EXPECT_GT(empty, 0);
    cffrwMemoryContextFree(&c);
}

// ---- path operators before the first moveto ------------------------------------------------------

namespace {

// A Type 2 charstring built operator by operator: the operands (small
// integers, 28 and a 16-bit value beyond +-107) and the operator (an escaped
// one as 1200 + its code).
struct Charstring {
    std::string s;
    Charstring &op(std::initializer_list<int> args, int code)
    {
        for (int v : args) {
            if (v >= -107 && v <= 107) {
                s += (char)(v + 139);
            } else {
                s += (char)28;
                s += (char)((uint16_t)v >> 8);
                s += (char)v;
            }
        }
        if (code >= 1200) {
            s += (char)12;
            s += (char)(code - 1200);
        } else {
            s += (char)code;
        }
        return *this;
    }
    std::string end() { return op({}, 14).s; }
};

enum { kHstem = 1, kRlineto = 5, kHlineto = 6, kRrcurveto = 8, kRmoveto = 21, kFlex = 1235 };

// Contours as (x, y, on-curve) points, each without a closing point that
// repeats its start.
using Contours = std::vector<std::vector<std::array<int, 3>>>;

Contours storeContours(rwb_data *o)
{
    Contours c;
    for (int32_t i = 0; i < rwb_zqtot(o); ++i) {
        if (rwb_k(o)[i] == 12 || c.empty())
            c.emplace_back();
        c.back().push_back({(int)std::lround(rwb_x(o)[i]), (int)std::lround(rwb_y(o)[i]), rwb_k(o)[i] != 14});
    }
    for (auto &p : c)
        if (p.size() > 1 && p.back() == p.front())
            p.pop_back();
    return c;
}

// FreeType's unscaled, unhinted outline of a glyph of the face, its advance
// and its exact box (left and bottom floored, right and top ceiled); false
// when FreeType does not load it.
bool freetypeContours(FT_Face face, int gid, Contours *c, long *advance, std::array<int32_t, 4> *box)
{
    c->clear();
    if (FT_Load_Glyph(face, (FT_UInt)gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
        return false;
    const FT_Outline &o = face->glyph->outline;
    for (int k = 0, i = 0; k < o.n_contours; ++k) {
        c->emplace_back();
        for (; i <= o.contours[k]; ++i)
            c->back().push_back({(int)o.points[i].x, (int)o.points[i].y, (o.tags[i] & 1) != 0});
    }
    *advance = face->glyph->advance.x;
    FT_BBox b;
    if (FT_Outline_Get_BBox(&face->glyph->outline, &b))
        return false;
    *box = {(int32_t)std::floor(b.xMin), (int32_t)std::floor(b.yMin), (int32_t)std::ceil(b.xMax),
            (int32_t)std::ceil(b.yMax)};
    return true;
}

// Glyphs whose first path operator is no moveto, from glyph 2 on, in a font
// of the ISOAdobe charset (glyph 34 "A", 125 "acute"); glyph 1 puts the
// acute over an "A" that starts with lines.
struct LineFirstCase {
    const char *what;
    std::string charstring;
};

std::vector<LineFirstCase> lineFirstCases()
{
    return {
        {"rlineto", Charstring().op({100, 50}, kRlineto).op({0, 100}, kRlineto).end()},
        {"rrcurveto", Charstring().op({10, 20, 30, 40, 50, 60}, kRrcurveto).end()},
        {"hlineto, then lines after a moveto",
         Charstring().op({300}, kHlineto).op({0, 120}, kRlineto).op({200, 0}, kRmoveto).op({50, 0, 0, 50}, kRlineto).end()},
        {"flex", Charstring().op({10, 0, 10, 10, 10, 0, 10, 0, 10, -10, 10, 0, 50}, kFlex).end()},
        {"width with the stems", Charstring().op({500, 10, 20}, kHstem).op({100, 50, -20, 80}, kRlineto).end()},
        {"width at a later moveto",
         Charstring().op({100, 50, 0, 70}, kRlineto).op({300, 10, 10}, kRmoveto).op({50, 0, 0, 40}, kRlineto).end()},
        {"moveto first (as always)", Charstring().op({5, 5}, kRmoveto).op({100, 0, 0, 100}, kRlineto).end()},
    };
}

std::string lineFirstCff()
{
    std::vector<std::string> g(130, std::string("\x0e", 1));
    const auto cases = lineFirstCases();
    for (size_t i = 0; i < cases.size(); ++i)
        g[2 + i] = cases[i].charstring;
    g[34] = Charstring().op({30, 0}, kRlineto).op({0, 30}, kRlineto).end();
    g[125] = Charstring().op({5, 5}, kRmoveto).op({1, 0, 0, 1}, kRlineto).end();
    g[1] = Charstring().op({100, 200, 65, 194}, 14).s;
    return makeCff(g, {});
}

} // namespace

// A path operator before the charstring's first moveto (the reader passes
// it through) starts a contour at the current point, (0, 0) there: the
// store draws such glyphs as FreeType does, points, contours and advance,
// and reports success; the box of its glyph information (the reader's
// metrics) is FreeType's too. The seac glyph's components come in another
// order than FreeType's, so its contours are compared as a set.
TEST(UglOutline, CffPathBeforeMovetoDrawnAsFreeType)
{
    const std::string cff = lineFirstCff();
    fuzzTableSeed("ugl_cff_path_before_moveto", "rUglCff", 0, cff);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Memory_Face(lib, u8(cff), (FT_Long)cff.size(), 0, &face), 0);
    const auto cases = lineFirstCases();
    std::vector<std::pair<int, const char *>> glyphs = {{1, "seac over a base that starts with lines"}, {34, "A"}};
    for (size_t i = 0; i < cases.size(); ++i)
        glyphs.push_back({int(2 + i), cases[i].what});
    for (const auto &g : glyphs) {
        SCOPED_TRACE(g.second);
        Contours want;
        long advance = 0;
        std::array<int32_t, 4> box{}, info{};
        ASSERT_TRUE(freetypeContours(face, g.first, &want, &advance, &box));
        ASSERT_FALSE(want.empty());
        uglLoadGlyphInfo(s.p, g.first, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &info[0], &info[1],
                         &info[2], &info[3]);
        EXPECT_EQ(info, box);
        rwb_data *o = rwb_alloc();
        ASSERT_EQ(uglIndexRwbDrawGlyph(s.p, g.first, o), 0);
        EXPECT_EQ(rwb_ista(o), 0);
        EXPECT_EQ(rwb_twid(o), advance);
        Contours got = storeContours(o);
        rwb_free(&o);
        // The store's outline as its callers take it.
        o = uglIndexRwbDataAlloc(s.p, g.first, 0);
        ASSERT_TRUE(o);
        Contours taken = storeContours(o);
        uglIndexRwbDataCheckFree(s.p, g.first, &o);
        for (Contours *c : {&want, &got, &taken})
            if (g.first == 1)
                std::sort(c->begin(), c->end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(taken, want);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

// A drawing that fails gives its status, not success with an empty or cut
// outline: into a buffer whose drawing was not begun, after a failure of
// the drawing before the glyph (kept through the width and the end of the
// charstring), without a buffer or without a context; both draws alike.
TEST(UglOutline, CffDrawFailuresReported)
{
    const std::string cff = lineFirstCff();
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(u8(cff), (uint32_t)cff.size(), &c), 0);
    // Glyph 7: lines, then the width at a moveto and more lines.
    const int32_t glyph = 7;
    struct {
        const char *what;
        bool begin, failBefore;
    } cases[] = {{"drawing not begun", false, false}, {"failure before the glyph", true, true}};
    for (int end = 0; end < 2; ++end) {
        auto drawWith = [&](cffrwMemoryContext *ctx, rwb_data *o) {
            return end ? rwb_cff_draw_end(ctx, glyph, o) : rwb_cff_draw(ctx, glyph, o);
        };
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(k.what) + (end ? ", draw and end" : ", draw"));
            rwb_data *o = rwb_alloc();
            rwb_copy_kxy(o, 0, nullptr, nullptr, nullptr);
            if (k.begin)
                rwb_draw_begin(o);
            rwb_set_kxytype(o, RWBS_KXY_BE);
            rwb_copy_kh(o, 1000);
            if (k.failBefore)
                rwb_draw_lineto(o, 1, 1); // no contour open
            EXPECT_EQ(drawWith(c, o), RWBS_DRAW_ERR);
            EXPECT_EQ(rwb_ista(o), RWBS_DRAW_ERR);
            rwb_free(&o);
        }
        rwb_data *o = rwb_alloc();
        EXPECT_EQ(drawWith(c, nullptr), RWBS_NO_RWB_DATA);
        EXPECT_EQ(drawWith(nullptr, o), cfrErrNoFont);
        rwb_free(&o);
    }
    cffrwMemoryContextFree(&c);
}

// ---- writing -----------------------------------------------------------------------------------

namespace {

// DejaVuSans with new 'glyf' and 'loca' (and the 'head' loca format).
std::string fontWithGlyf(const std::string &path, const uint8_t *glyf, uint32_t gl, const uint8_t *loca, uint32_t ll,
                         int16_t format)
{
    auto t = fontTables(path);
    t["glyf"] = std::string((const char *)glyf, gl);
    t["loca"] = std::string((const char *)loca, ll);
    put16(t["head"], 50, (uint16_t)format);
    std::vector<std::pair<std::string, std::string>> v(t.begin(), t.end());
    std::string dir = tempDir();
    std::string out = dir + "/glyf.ttf";
    EXPECT_TRUE(writeFile(out, makeFont(v)));
    return out;
}

struct GlyfFont {
    std::string path, glyf, loca;
    int16_t format = 0;
    uint16_t upm = 0;
    Store s;
    explicit GlyfFont(const char *file)
    {
        path = fontPath(file);
        auto t = fontTables(path);
        glyf = t["glyf"];
        loca = t["loca"];
        format = (int16_t)be16(t["head"], 50);
        upm = be16(t["head"], 18);
        EXPECT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), format, upm,
                                    &s.p),
                  0);
        std::string hmtx = t["hmtx"];
        uglLoadExtHVmtx(s.p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0);
    }
};

using Tables = WrittenGlyfTables;

} // namespace

TEST(UglWriteGlyf, UnchangedAndWithoutHints)
{
    GlyfFont f("DejaVuSans.ttf");
    Tables t;
    ASSERT_EQ(uglIntExtGlyfData(f.s.p, 0, &t.glyf, &t.gl, &t.loca, &t.ll, &t.format, &t.upm), 0);
    EXPECT_EQ(t.upm, 2048);
    // The concatenation of the source glyph slices: the table as it was.
    ASSERT_EQ(t.gl, (uint32_t)f.glyf.size() - (uint32_t)(f.glyf.size() - be32(f.loca, f.loca.size() - 4)) *
                                                  (f.format == 1));
    EXPECT_EQ(std::string((const char *)t.glyf, t.gl), f.glyf.substr(0, t.gl));
    EXPECT_EQ(std::string((const char *)t.loca, t.ll), f.loca);
    EXPECT_EQ(t.format, f.format);
    std::string out = fontWithGlyf(f.path, t.glyf, t.gl, t.loca, t.ll, t.format);
    EXPECT_TRUE(otsSanitizes(out));

    // Without hints: no glyph keeps instructions.
    Tables n;
    ASSERT_EQ(uglIntExtGlyfData(f.s.p, UGL_WRITE_NOHINTS, &n.glyf, &n.gl, &n.loca, &n.ll, &n.format, &n.upm), 0);
    EXPECT_LT(n.gl, t.gl);
    std::string out2 = fontWithGlyf(f.path, n.glyf, n.gl, n.loca, n.ll, n.format);
    EXPECT_TRUE(otsSanitizes(out2));
    EXPECT_EQ(fontToolsEval(out2, "sum(1 for g in f.getGlyphOrder() if hasattr(f['glyf'][g], 'program') and "
                                  "len(f['glyf'][g].program.getBytecode()) > 0)"),
              "0");
    EXPECT_EQ(fontToolsEval(out2, "len(f.getGlyphOrder())"), fontToolsEval(f.path, "len(f.getGlyphOrder())"));
}

TEST(UglWriteGlyf, CompositesAsOutlinesAndEditedGlyph)
{
    GlyfFont f("DejaVuSans.ttf");
    Tables t;
    ASSERT_EQ(uglIntExtGlyfData(f.s.p, UGL_WRITE_NOCOMPOSITE, &t.glyf, &t.gl, &t.loca, &t.ll, &t.format, &t.upm), 0);
    std::string out = fontWithGlyf(f.path, t.glyf, t.gl, t.loca, t.ll, t.format);
    EXPECT_TRUE(otsSanitizes(out));
    // No composite remains; the points of a sample of former composites are
    // those fontTools decomposes.
    EXPECT_EQ(fontToolsEval(out, "sum(1 for g in f.getGlyphOrder() if f['glyf'][g].isComposite())"), "0");
    std::string names = fontToolsEval(
        f.path, "repr([g for g in f.getGlyphOrder() if f['glyf'][g].isComposite()][::23])");
    std::string expr = "' '.join('%s:%s' % (g, ','.join('%d/%d' % (round(x), round(y)) for x, y in "
                       "sorted(set(f['glyf'][g].getCoordinates(f['glyf'])[0])))) for g in " +
                       names + ")";
    std::string want = fontToolsEval(f.path, expr), got = fontToolsEval(out, expr);
    EXPECT_FALSE(want.empty());
    // A glyph whose 'hmtx' side bearing differs from its box is placed at the
    // side bearing: its points move by that difference (one of the sample in
    // DejaVuSans by 1 unit).
    // The implied on-curve points (midpoints of two control points) are left
    // out: every point written is one of fontTools' points.
    std::istringstream gw(want), gg(got);
    std::string a1, b1;
    int differ = 0, total = 0;
    auto points = [](const std::string &item) {
        std::set<std::string> r;
        std::istringstream in(item.substr(item.find(':') + 1));
        std::string p;
        while (std::getline(in, p, ','))
            r.insert(p);
        return r;
    };
    while (gw >> a1 && gg >> b1) {
        total++;
        auto pa = points(a1), pb = points(b1);
        bool subset = std::includes(pa.begin(), pa.end(), pb.begin(), pb.end());
        differ += !subset || pb.size() * 2 < pa.size();
    }
    EXPECT_GT(total, 50);
    EXPECT_LE(differ, 1) << got;

    // An edited glyph reads back shifted.
    int32_t a = 36; // 'A' in DejaVuSans
    rwb_data *o = uglIndexRwbDataAlloc(f.s.p, a, 0);
    ASSERT_TRUE(o);
    rwb_shift(o, 1, 10, 0);
    rwb_copy_lsb(o, rwb_lsb(o) + 10);
    ASSERT_EQ(uglIndexSetRwb(f.s.p, a, o, 1), 0);
    uglIndexRwbDataCheckFree(f.s.p, a, &o);
    Tables e;
    ASSERT_EQ(uglIntExtGlyfData(f.s.p, 0, &e.glyf, &e.gl, &e.loca, &e.ll, &e.format, &e.upm), 0);
    std::string out3 = fontWithGlyf(f.path, e.glyf, e.gl, e.loca, e.ll, e.format);
    EXPECT_TRUE(otsSanitizes(out3));
    std::string before = fontToolsEval(f.path, "f['glyf'][f.getGlyphOrder()[36]].xMin");
    std::string after = fontToolsEval(out3, "f['glyf'][f.getGlyphOrder()[36]].xMin");
    EXPECT_EQ(std::stoi(after), std::stoi(before) + 10);
    // Only that glyph changed.
    uint32_t o0, l0;
    ASSERT_EQ(uglLoadGlyfLocation(f.s.p, 37, &o0, &l0), 0);
    EXPECT_EQ(o0, be32(f.loca, 37 * 4) * (f.format == 1 ? 1 : 0) + (f.format == 1 ? 0 : 2u * be16(f.loca, 37 * 2)));
    SfntGlyph g;
    ASSERT_EQ(uglLoadGlyfIntern(f.s.p, a, &g), 0);
    EXPECT_GT(g.glyphHeader.numberOfContours, 0);
    ttglyfExit(&g);
    // Reverting restores the table.
    EXPECT_EQ(uglIndexRevertGlyph(f.s.p, a), 0);
    Tables r;
    ASSERT_EQ(uglIntExtGlyfData(f.s.p, 0, &r.glyf, &r.gl, &r.loca, &r.ll, &r.format, &r.upm), 0);
    EXPECT_EQ(std::string((const char *)r.glyf, r.gl), f.glyf.substr(0, r.gl));
}

TEST(UglWriteGlyf, CopiedRangeAndEmptyGlyph)
{
    std::string glyf, loca;
    makeGlyf({simpleGlyph({{0, 0}, {100, 0}, {100, 100}}), "", simpleGlyph({{0, 0}, {50, 0}, {50, 50}})}, &glyf,
             &loca);
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p), 0);
    int32_t list[] = {0, 1, 2};
    Tables t;
    ASSERT_EQ(uglWriteGlyfData(s.p, 3, list, 0x28, &t.glyf, &t.gl, &t.loca, &t.ll, &t.format, &t.upm), 0);
    EXPECT_EQ(t.format, 1);
    ASSERT_EQ(t.ll, 16u); // 4 long offsets
    EXPECT_EQ(be32(std::string((char *)t.loca, t.ll), 4), be32(std::string((char *)t.loca, t.ll), 8));
    EXPECT_EQ(t.upm, 1000);
    // Nothing to write.
    Tables z;
    EXPECT_EQ(uglWriteGlyfData(s.p, 0, list, 0, &z.glyf, &z.gl, &z.loca, &z.ll, &z.format, &z.upm), 0);
    EXPECT_EQ(z.glyf, nullptr);
    EXPECT_EQ(z.upm, 1000);
    EXPECT_EQ(uglWriteGlyfData(nullptr, 1, nullptr, 0, &z.glyf, &z.gl, &z.loca, &z.ll, &z.format, &z.upm), 0);
    EXPECT_EQ(z.upm, 1000);
    // A glyph whose bytes leave the data fails the write.
    std::string bad = loca;
    put32(bad, 8, 0x10000);
    Store d;
    if (uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(bad), (uint32_t)bad.size(), 1, 1000, &d.p) == 0) {
        Tables b;
        testing::internal::CaptureStdout();
        EXPECT_NE(uglIntExtGlyfData(d.p, 0, &b.glyf, &b.gl, &b.loca, &b.ll, &b.format, &b.upm), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(b.glyf, nullptr);
        EXPECT_EQ(b.format, -1);
    }
}

namespace {

// A name-keyed CFF written by the kit: glyphs by name with one code each
// (-1 none) and width 500, the FontMatrix of a body size.
std::string kitCff(const std::vector<std::pair<std::string, int>> &glyphs, int bodysize = 1000)
{
    CffMemStreams out;
    cfwCtx w = cfwNew(&out.mem, &out.cb, CFW_CHECK_ARGS);
    EXPECT_EQ(cfwBegSet(w, 0x70), 0);
    EXPECT_EQ(cfwBegFont(w, nullptr), 0);
    abfGlyphCallbacks cb = cfwGlyphCallbacks;
    cb.direct_ctx = w;
    for (size_t g = 0; g < glyphs.size(); g++) {
        abfGlyphInfo gi;
        abfInitGlyphInfo(&gi);
        gi.tag = (uint16_t)g;
        gi.gname.ptr = const_cast<char *>(glyphs[g].first.c_str());
        gi.encoding.code = glyphs[g].second;
        EXPECT_EQ(cb.beg(&cb, &gi), 0);
        cb.width(&cb, 500);
        cb.move(&cb, 10.5f, 0);
        cb.line(&cb, 400, 0);
        cb.line(&cb, 400, 300);
        cb.end(&cb);
    }
    abfTopDict top;
    abfFontDict fd;
    top.FDArray.cnt = 1;
    top.FDArray.array = &fd;
    abfInitAllDicts(&top);
    fd.FontName.ptr = const_cast<char *>("T");
    if (bodysize != 1000) {
        fd.FontMatrix.cnt = 6;
        double m[6] = {1.0 / bodysize, 0, 0, 1.0 / bodysize, 0, 0};
        for (int i = 0; i < 6; i++)
            fd.FontMatrix.array[i] = m[i];
    }
    EXPECT_EQ(cfwEndFont(w, &top), 0);
    EXPECT_EQ(cfwEndSet(w), 0);
    cfwFree(w);
    return out.dst.data;
}

// Every glyph of a CFF table through the recorder.
void recordCff(const uint8_t *p, uint32_t n, GlyphRecorder *rec, int32_t *nfd = nullptr, double *m0 = nullptr)
{
    cffrwMemoryContext *c = nullptr;
    ASSERT_EQ(cffrwMemoryContextNew(p, n, &c), 0);
    rec->cb.direct_ctx = rec;
    ASSERT_EQ(cfrIterateGlyphs(cffrwReadContext(c), &rec->cb), 0);
    if (nfd)
        *nfd = cffrwNumberOfFontDicts(c);
    if (m0)
        *m0 = cffrwFontDict(c, 0)->FontMatrix.cnt == 6 ? cffrwFontDict(c, 0)->FontMatrix.array[0] : 0.001;
    cffrwMemoryContextFree(&c);
}

// The new 'CFF ' in the font, against the original in fontTools and
// ots-sanitize; the edited glyphs are shifted by dx, all others equal.
void checkCffInFont(const std::string &path, int fontNo, const uint8_t *cff, uint32_t len, int step,
                    const std::map<uint32_t, float> &shifted, const std::map<uint32_t, float> &widened = {})
{
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/new.cff", std::string((const char *)cff, len)));
    std::string tools = VELMO_TEST_TOOLS;
    ASSERT_EQ(runCommand(velmotest::fontToolsPython() + " '" + tools + "/cff_replace.py' '" + path + "' " + std::to_string(fontNo) +
                         " '" + dir + "/new.cff' '" + dir + "/new.otf'"),
              0);
    EXPECT_TRUE(otsSanitizes(dir + "/new.otf"));
    auto ref = cffReference(path, fontNo, step);
    auto got = cffReference(dir + "/new.otf", 0, step);
    ASSERT_EQ(ref.size(), got.size());
    int bad = 0;
    for (auto &kv : ref) {
        RecGlyph want = kv.second;
        auto sh = shifted.find(kv.first);
        if (sh != shifted.end()) {
            for (size_t i = 0; i < want.pts.size(); i += 2)
                want.pts[i] += sh->second;
            want.box[0] += sh->second;
            want.box[2] += sh->second;
        }
        auto wi = widened.find(kv.first);
        if (wi != widened.end())
            want.width += wi->second;
        std::string d = compareGlyph(want, got[kv.first], 1e-3, 1e-3);
        if (!d.empty() && ++bad <= 5)
            ADD_FAILURE() << path << " glyph " << kv.first << ": " << d;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(cffDicts(path, fontNo), cffDicts(dir + "/new.otf", 0));
}

// The glyphs of edit moved right by 10 units, the first of them 50 units
// wider, written with the flags. A write that may keep the bytes read
// (UGL_WRITE_DICTS_AS_READ) keeps the size but for those glyphs, and the
// bytes themselves when nothing was edited.
void writeAndCheck(const char *file, int fontNo, int step, const std::vector<uint32_t> &edit, uint32_t flags = 0,
                   bool rewritten = false)
{
    std::string path = fontPath(file);
    std::string cff = fontTable(path, "CFF ", fontNo);
    if (rewritten) {
        // The table as the writer makes it (its own forms of the offsets).
        Store w;
        ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &w.p), 0);
        uint8_t *all = nullptr;
        uint32_t allLength = 0;
        ASSERT_EQ(uglIntExtCff(w.p, 0, &all, &allLength), 0);
        cff.assign((const char *)all, allLength);
        free(all);
    }
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    uglRetrieveLongMetrics(s.p, 1);
    std::map<uint32_t, float> shifted, widened;
    for (uint32_t g : edit) {
        rwb_data *o = uglIndexRwbDataAlloc(s.p, (int32_t)g, 0);
        ASSERT_TRUE(o);
        rwb_shift(o, 1, 10, 0);
        rwb_copy_lsb(o, rwb_lsb(o) + 10);
        if (widened.empty()) {
            rwb_copy_twid(o, rwb_twid(o) + 50);
            widened[g] = 50;
        }
        ASSERT_EQ(uglIndexSetRwb(s.p, (int32_t)g, o, 1), 0);
        uglIndexRwbDataCheckFree(s.p, (int32_t)g, &o);
        shifted[g] = 10;
    }
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(uglIntExtCff(s.p, flags, &out, &len), 0);
    EXPECT_EQ(len % 4, 0u);
    EXPECT_EQ(s.p->opflags, 0u);
    EXPECT_EQ(s.p->windex, -1);
    if (flags & UGL_WRITE_DICTS_AS_READ) {
        EXPECT_LE(std::abs((long long)len - (long long)cff.size()), 400ll * (long long)(edit.size() + 1));
        if (edit.empty())
            EXPECT_TRUE(std::string((const char *)out, cff.size()) == cff) << "the bytes read are not kept";
    }
    checkCffInFont(path, fontNo, out, len, step, shifted, widened);
    free(out);
    if (!edit.empty()) {
        for (uint32_t g : edit)
            EXPECT_EQ(uglIndexRevertGlyph(s.p, (int32_t)g), 0);
        ASSERT_EQ(uglIntExtCff(s.p, flags, &out, &len), 0);
        if (flags & UGL_WRITE_DICTS_AS_READ)
            EXPECT_TRUE(std::string((const char *)out, cff.size()) == cff) << "the bytes read are not kept";
        checkCffInFont(path, fontNo, out, len, step * 3, {});
        free(out);
    }
}

} // namespace

TEST(UglWriteCff, FreeSerifUnchangedAndEdited)
{
    writeAndCheck("FreeSerif.otf", 0, 7, {});
    writeAndCheck("FreeSerif.otf", 0, 7, {7, 36, 70});
}

// A store reads the font directory's 'CFF ' bytes in place; whichever way
// the directory frees them (the table removed, the font or collection
// released, identical tables of a collection shared again), the store takes
// its own copy first and writes the same table as a store that copied the
// bytes at once (under the sanitizers a read of the freed buffer fails).
// A table replaced by its owner (an edited save) hands its old buffer over
// to its single reader instead, which keeps and frees it; with two readers
// nothing is handed over, and both copy when it is freed.
TEST(UglLoad, CffInPlaceOutlivesTheDirectoryBytes)
{
    const std::string path = fontPath("FreeSerif.otf");
    const uint32_t cffTag = 0x43464620u;
    const std::string cff = fontTable(path, "CFF ");
    Store copied;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &copied.p), 0);
    uint8_t *want = nullptr;
    uint32_t wantLength = 0;
    ASSERT_EQ(uglIntExtCff(copied.p, 0, &want, &wantLength), 0);
    const std::string wanted(reinterpret_cast<char *>(want), wantLength);
    free(want);

    enum Way { Removed, FontReleased, SharedAgain, CollectionReleased, HandedOver, TwoReaders };
    for (Way way : {Removed, FontReleased, SharedAgain, CollectionReleased, HandedOver, TwoReaders}) {
        SCOPED_TRACE(way);
        const uint32_t watches = SfntBytesWatches();
        // Two fonts read apart (their buffers apart, alike) as a collection.
        TTCFont *ttc = static_cast<TTCFont *>(calloc(1, sizeof(TTCFont)));
        ttc->ttcheader = static_cast<TTCHeader *>(calloc(1, sizeof(TTCHeader)));
        ttc->ttcheader->DirCount = 2;
        for (int f = 0; f < 2; ++f)
            ASSERT_EQ(SfntRead(&ttc->ttcheader->sfntdata[f], path.c_str()), 0);
        SfntDirEntryPtr e = nullptr;
        // The later font's bytes: sharing again frees them.
        ASSERT_TRUE(SfntGetTabPtr(ttc->ttcheader->sfntdata[1], cffTag, &e) && e);
        const uint8_t *bytes = e->ExtTable;
        Store s;
        ASSERT_EQ(uglExtIntCffInPlace(bytes, e->length, &s.p), 0);
        EXPECT_EQ(SfntBytesWatches(), watches + 1);
        switch (way) {
        case Removed:
            SfntRemoveTable(ttc->ttcheader->sfntdata[1], cffTag);
            break;
        case FontReleased:
            SfntDispos(&ttc->ttcheader->sfntdata[1]);
            break;
        case SharedAgain:
            ASSERT_EQ(TTCShare(ttc), 0);
            ASSERT_TRUE(SfntGetTabPtr(ttc->ttcheader->sfntdata[1], cffTag, &e) && e);
            ASSERT_NE(e->ExtTable, bytes);
            break;
        case CollectionReleased:
            TTCDispos(&ttc);
            break;
        case HandedOver:
        case TwoReaders: {
            // The owner puts a new table in place and gives the old one up.
            uint8_t *old = e->ExtTable;
            e->ExtTable = static_cast<uint8_t *>(malloc(e->length));
            memcpy(e->ExtTable, old, e->length);
            Store other;
            if (way == TwoReaders) {
                ASSERT_EQ(uglExtIntCffInPlace(old, e->length, &other.p), 0);
                EXPECT_FALSE(SfntBytesHandOver(old));
                EXPECT_EQ(SfntBytesWatches(), watches + 2);
                SfntBytesLeaving(old);
                free(old);
                uint8_t *out = nullptr;
                uint32_t length = 0;
                ASSERT_EQ(uglIntExtCff(other.p, 0, &out, &length), 0);
                EXPECT_TRUE(std::string(reinterpret_cast<char *>(out), length) == wanted);
                free(out);
            } else {
                EXPECT_TRUE(SfntBytesHandOver(old));
            }
            break;
        }
        }
        // The store copied or took the bytes and watches nothing any more.
        EXPECT_EQ(SfntBytesWatches(), watches);
        uint8_t *out = nullptr;
        uint32_t length = 0;
        ASSERT_EQ(uglIntExtCff(s.p, 0, &out, &length), 0);
        EXPECT_TRUE(std::string(reinterpret_cast<char *>(out), length) == wanted);
        free(out);
        TTCDispos(&ttc);
    }
    // A store freed while its bytes stay leaves no watch behind.
    const uint32_t watches = SfntBytesWatches();
    SfntDataPtr font = nullptr;
    ASSERT_EQ(SfntRead(&font, path.c_str()), 0);
    SfntDirEntryPtr e = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(font, cffTag, &e) && e);
    {
        Store s;
        ASSERT_EQ(uglExtIntCffInPlace(e->ExtTable, e->length, &s.p), 0);
        EXPECT_EQ(SfntBytesWatches(), watches + 1);
    }
    EXPECT_EQ(SfntBytesWatches(), watches);
    SfntDispos(&font);
}

// While a hold is open, the buffers a removal or a sharing again lets go
// of stay allocated and watched (a store reading one in place reads on);
// the hold's end hands each over once, and freeing them ends the watch.
TEST(UglLoad, AHoldKeepsWhatTheDirectoryLetsGo)
{
    const std::string path = fontPath("FreeSerif.otf");
    const uint32_t cffTag = 0x43464620u;
    TTCFont *ttc = static_cast<TTCFont *>(calloc(1, sizeof(TTCFont)));
    ttc->ttcheader = static_cast<TTCHeader *>(calloc(1, sizeof(TTCHeader)));
    ttc->ttcheader->DirCount = 2;
    for (int f = 0; f < 2; ++f)
        ASSERT_EQ(SfntRead(&ttc->ttcheader->sfntdata[f], path.c_str()), 0);
    SfntDirEntryPtr e = nullptr;
    ASSERT_TRUE(SfntGetTabPtr(ttc->ttcheader->sfntdata[1], cffTag, &e) && e);
    uint8_t *shared = e->ExtTable;
    ASSERT_TRUE(SfntGetTabPtr(ttc->ttcheader->sfntdata[0], 0x6E616D65u, &e) && e); // 'name'
    uint8_t *removed = e->ExtTable;
    const uint32_t watches = SfntBytesWatches();
    Store s;
    ASSERT_TRUE(SfntGetTabPtr(ttc->ttcheader->sfntdata[1], cffTag, &e) && e);
    ASSERT_EQ(uglExtIntCffInPlace(shared, e->length, &s.p), 0);
    ASSERT_TRUE(SfntBytesHoldBegin());
    EXPECT_FALSE(SfntBytesHoldBegin()); // one at a time
    SfntRemoveTable(ttc->ttcheader->sfntdata[0], 0x6E616D65u);
    ASSERT_EQ(TTCShare(ttc), 0);
    // Still watched: the store reads the bytes where they are.
    EXPECT_EQ(SfntBytesWatches(), watches + 1);
    bool whole = false;
    std::vector<uint8_t *> held = SfntBytesHoldEnd(&whole);
    EXPECT_TRUE(whole);
    // Every table of the second font but 'name' shared with the first's,
    // and the first's 'name'.
    EXPECT_EQ(held.size(), size_t(ttc->ttcheader->sfntdata[1]->SDHead->numTables));
    EXPECT_EQ(std::count(held.begin(), held.end(), shared), 1);
    EXPECT_EQ(std::count(held.begin(), held.end(), removed), 1);
    EXPECT_TRUE(SfntBytesHoldEnd().empty());
    for (uint8_t *b : held)
        SfntBytesFree(b);
    EXPECT_EQ(SfntBytesWatches(), watches);
    uint8_t *out = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(uglIntExtCff(s.p, 0, &out, &length), 0);
    free(out);
    TTCDispos(&ttc);
}

TEST(UglWriteCff, NotoSansCJKUnchangedAndEdited)
{
    writeAndCheck("NotoSansCJK-Regular.ttc", 0, 1021, {1021, 30630});
}

namespace {

// A name-keyed CFF font of three glyphs whose Top DICT gives its offsets in
// the shortest forms: CharStrings at 25 (one byte), the Private DICT at
// 1119 (two bytes, which hold up to 1131). Glyph 1 is a zigzag of 359
// lines, glyphs 0 and 2 are empty; the default width is 500.
std::string compactCff()
{
    std::string cs1 = "\x8b\x8b\x15"; // 0 0 rmoveto
    for (int i = 0; i < 359; ++i)
        cs1 += i % 2 ? "\x8c\x8a\x05" : "\x8c\x8c\x05"; // 1 -1 or 1 1 rlineto
    cs1 += "\x0e";
    const std::string glyphs[3] = {"\x0e", cs1, "\x0e"};
    std::string out("\x01\x00\x04\x01", 4);
    out += std::string("\x00\x01\x01\x01\x02T", 6); // Name INDEX: "T"
    const uint32_t priv = 25 + 11 + 1 + (uint32_t)cs1.size() + 1;
    std::string top;
    top += (char)(25 + 139);
    top += '\x11'; // CharStrings
    top += (char)(5 + 139);
    top += (char)((priv - 108) / 256 + 247);
    top += (char)((priv - 108) % 256);
    top += '\x12'; // Private
    out += std::string("\x00\x01\x01\x01", 4);
    out += (char)(top.size() + 1);
    out += top;
    out += std::string("\x00\x00\x00\x00", 4); // String and Global Subrs INDEX
    out += std::string("\x00\x03\x02", 3);
    uint32_t at = 1;
    auto offset = [&](uint32_t v) {
        out += (char)(v >> 8);
        out += (char)v;
    };
    offset(at);
    for (const std::string &g : glyphs)
        offset(at += (uint32_t)g.size());
    for (const std::string &g : glyphs)
        out += g;
    out += std::string("\xf8\x88\x14\x8b\x15", 5); // defaultWidthX 500, nominalWidthX 0
    return out;
}

} // namespace

// A table whose Top DICT offsets no longer fit their fields once glyph 2
// takes the outline of glyph 1: the Top DICT is written with 5-byte
// offsets, and the table reads back with glyph 2 as glyph 1 and every
// width as it was.
TEST(UglWriteCff, APatchedTopDictGrowsWhereItsOffsetsNoLongerFit)
{
    const std::string cff = compactCff();
    ASSERT_EQ(cff.size(), 1119u + 5u);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(s.p), 3u);
    uglRetrieveLongMetrics(s.p, 1);
    rwb_data *zigzag = uglIndexRwbDataAlloc(s.p, 1, 0);
    ASSERT_TRUE(zigzag);
    const int32_t points = rwb_zqtot(zigzag);
    ASSERT_EQ(uglIndexSetRwb(s.p, 2, zigzag, 1), 0);
    uglIndexRwbDataCheckFree(s.p, 1, &zigzag);
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(uglIntExtCff(s.p, UGL_WRITE_DICTS_AS_READ, &out, &len), 0);
    const std::string patched((const char *)out, len);
    free(out);
    // The header, the Name INDEX and glyph 1 as they were; the Top DICT's
    // offsets in 5-byte form.
    EXPECT_EQ(patched.substr(0, 10), cff.substr(0, 10));
    EXPECT_NE(patched.find(cff.substr(36 + 1, cff.size() - 36 - 1 - 1 - 5)), std::string::npos);
    EXPECT_EQ(patched[15], '\x1d');
    Store t;
    ASSERT_EQ(uglExtIntCff(u8(patched), len, &t.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(t.p), 3u);
    for (int32_t g : {1, 2}) {
        rwb_data *o = uglIndexRwbDataAlloc(t.p, g, 0);
        ASSERT_TRUE(o) << g;
        EXPECT_EQ(rwb_zqtot(o), points) << g;
        uglIndexRwbDataCheckFree(t.p, g, &o);
    }
    for (int32_t g = 0; g < 3; ++g) {
        int32_t aw = 0;
        uglLoadGlyphInfo(t.p, g, nullptr, nullptr, nullptr, nullptr, nullptr, &aw, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(aw, 500) << g;
    }
}

// A save whose dictionaries are as read replaces the edited charstrings in
// the bytes read: a name-keyed font with subroutines and a CID-keyed one of
// several font dictionaries.
TEST(UglWriteCff, EditedCharstringsGoIntoTheBytesRead)
{
    writeAndCheck("FreeSerif.otf", 0, 7, {}, UGL_WRITE_DICTS_AS_READ);
    writeAndCheck("FreeSerif.otf", 0, 7, {7, 36, 70}, UGL_WRITE_DICTS_AS_READ);
    writeAndCheck("NotoSansCJK-Regular.ttc", 0, 1021, {1021, 30630, 65534}, UGL_WRITE_DICTS_AS_READ);
    // The bytes of a table the writer made.
    writeAndCheck("FreeSerif.otf", 0, 7, {}, UGL_WRITE_DICTS_AS_READ, true);
    writeAndCheck("FreeSerif.otf", 0, 7, {7, 36, 70}, UGL_WRITE_DICTS_AS_READ, true);
}

TEST(UglWriteCff, StandaloneCopies)
{
    std::string cff = kitCff({{".notdef", -1}, {"A", 65}, {"B", 66}, {"C", 67}}, 2048);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    EXPECT_EQ(uglTargetBodysize(s.p), 2048);
    uglUnloadGlyphInfo(s.p, 0, "first", -1);
    int32_t list[] = {0, 2};
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(uglWriteCff(s.p, 2, list, 0x28, &out, &len), 0);
    EXPECT_STREQ(uglIndexGlyphName(s.p, 0), "first");
    GlyphRecorder rec;
    double m0 = 0;
    recordCff(out, len, &rec, nullptr, &m0);
    ASSERT_EQ(rec.glyphs.size(), 3u);
    EXPECT_EQ(rec.glyphs[0].label, ".notdef");
    EXPECT_EQ(rec.glyphs[0].width, 1000);
    EXPECT_TRUE(rec.glyphs[0].ops.empty());
    EXPECT_EQ(rec.glyphs[1].label, ".not.notdef");
    EXPECT_EQ(rec.glyphs[2].label, "B");
    EXPECT_TRUE(rec.glyphs[2].codes.empty()); // a standalone copy is unencoded
    EXPECT_NEAR(m0, 1.0 / 2048, 1e-9);
    free(out);
    // A 1000-unit target keeps the default matrix; the output is a multiple of 4.
    std::string c1 = kitCff({{".notdef", -1}, {"A", 65}});
    Store t;
    ASSERT_EQ(uglExtIntCff(u8(c1), (uint32_t)c1.size(), &t.p), 0);
    ASSERT_EQ(uglWriteCff(t.p, 1, nullptr, 0x28, &out, &len), 0);
    EXPECT_EQ(len % 4, 0u);
    GlyphRecorder r2;
    recordCff(out, len, &r2, nullptr, &m0);
    EXPECT_NEAR(m0, 0.001, 1e-12);
    free(out);
    // Nothing to write.
    EXPECT_EQ(uglWriteCff(t.p, 0, list, 0, &out, &len), 0);
    EXPECT_EQ(out, nullptr);
    // Not a CFF target.
    Store g;
    g.p = uglNew();
    EXPECT_EQ(uglWriteCff(g.p, 0, nullptr, 0, &out, &len), 1);
}

namespace {

// The glyph names of a CFF table, in glyph order.
std::vector<std::string> cffNames(const uint8_t *p, uint32_t n)
{
    GlyphRecorder rec;
    recordCff(p, n, &rec);
    std::vector<std::string> names;
    for (const auto &g : rec.glyphs)
        names.push_back(g.second.label);
    return names;
}

// The names the store reports for its glyphs.
std::vector<std::string> storeNames(UGL *s)
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < uglNumberOfGlyphEntries(s); ++i) {
        const char *n = nullptr;
        uglLoadGlyphInfo(s, (int32_t)i, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
        names.push_back(n ? n : "(none)");
    }
    return names;
}

} // namespace

// A glyph with no name of its own nor of its source is written under a name
// made by its index ("GID" and the index), in the written table only. An
// export (a standalone table, the export's flags 45) of a store with two
// added glyphs, a new one drawn in the editor (an entry without a source)
// and one pasted from a 'glyf' font, leaves both entries without a name and
// every name the store reports as it was; a glyph inserted before them and
// a save then name them by their new index, as without the export (an own
// name "GID1" kept from the export would follow the glyph, stale, and
// could repeat another's). uglCffWrittenName tells the names a write gives.
TEST(UglWriteCff, NamesMadeForTheWrittenTableOnly)
{
    const std::string cff = kitCff({{".notdef", -1}, {"A", 65}, {"B", 66}});
    const std::string inserted = kitCff({{".notdef", -1}, {"X", 88}});
    std::string glyf, loca;
    makeGlyf({""}, &glyf, &loca);
    rwb_data *square = rwb_alloc();
    rwb_draw_begin(square);
    rwb_set_kxytype(square, RWBS_KXY_BE);
    rwb_copy_kh(square, 1000);
    rwb_draw_moveto(square, 0, 0);
    rwb_draw_lineto(square, 100, 0);
    rwb_draw_lineto(square, 100, 100);
    rwb_draw_end(square);
    Store stores[2];
    std::vector<std::string> saved[2], reported[2];
    for (int exported = 0; exported < 2; ++exported) {
        SCOPED_TRACE(exported ? "with an export" : "without");
        UGL *&s = stores[exported].p;
        ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s), 0);
        // Index 1: the new glyph; index 4: the pasted one.
        ASSERT_EQ(uglResizeGlyphList(s, 1, 1), 0);
        s->glyphs[1].ifd = -1;
        s->glyphs[1].zynnum = -1;
        ASSERT_EQ(uglIndexSetRwb(s, 1, square, 1), 0);
        ASSERT_EQ(uglInsertGlyfData(s, -1, u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000,
                                    nullptr, 0),
                  0);
        ASSERT_EQ(uglNumberOfGlyphEntries(s), 5u);
        reported[exported] = storeNames(s);
        if (exported) {
            uint8_t *out = nullptr;
            uint32_t len = 0;
            ASSERT_EQ(uglIntExtCff(s, 45, &out, &len), 0);
            EXPECT_EQ(cffNames(out, len),
                      (std::vector<std::string>{".notdef", ".not.notdef", "GID1", "A", "B", "GID4"}));
            free(out);
            EXPECT_EQ(uglIndexGlyphName(s, 1), nullptr);
            EXPECT_EQ(uglIndexGlyphName(s, 4), nullptr);
            EXPECT_EQ(storeNames(s), reported[0]);
        }
        ASSERT_EQ(uglInsertCff(s, 1, u8(inserted), (uint32_t)inserted.size(), nullptr, 0), 0);
        uint8_t *out = nullptr;
        uint32_t len = 0;
        ASSERT_EQ(uglIntExtCff(s, 0, &out, &len), 0);
        saved[exported] = cffNames(out, len);
        free(out);
        // The names the write gives, as the store tells them (for the
        // names block of a copy).
        ASSERT_EQ(saved[exported].size(), uglNumberOfGlyphEntries(s));
        for (uint32_t i = 0; i < uglNumberOfGlyphEntries(s); ++i) {
            char made[32];
            const char *n = uglCffWrittenName(s, (int32_t)i, made, sizeof made);
            EXPECT_EQ(n ? n : "(none)", saved[exported][i]) << i;
        }
    }
    rwb_free(&square);
    EXPECT_EQ(saved[0], (std::vector<std::string>{".notdef", "X", "GID2", "A", "B", "GID5"}));
    EXPECT_EQ(saved[1], saved[0]);
    EXPECT_EQ(storeNames(stores[1].p), storeNames(stores[0].p));
}

// A made name is the index after "GID" as printf writes it, cut to the
// buffer the caller gives (its last byte the terminating zero).
TEST(UglWriteCff, MadeNamesFitTheBuffer)
{
    const std::string cff = kitCff({{".notdef", -1}, {"A", 65}});
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    ASSERT_EQ(uglResizeGlyphList(s.p, 1, 12345), 0); // entries without a source
    for (int32_t index : {1, 9, 10, 99, 100, 12345}) {
        for (size_t size : {1, 2, 4, 5, 8, 13, 14, 32}) {
            char want[32], made[32];
            snprintf(want, size, "GID%d", (int)index);
            memset(made, 'x', sizeof made);
            const char *n = uglCffWrittenName(s.p, index, made, size);
            ASSERT_EQ(n, made) << index << " " << size;
            EXPECT_STREQ(n, want) << index << " " << size;
            for (size_t k = strlen(want) + 1; k < sizeof made; ++k)
                EXPECT_EQ(made[k], 'x') << index << " " << size << " " << k; // nothing past the end
        }
    }
    EXPECT_EQ(uglCffWrittenName(s.p, 12346, nullptr, 0), nullptr);
    char one[8];
    EXPECT_STREQ(uglCffWrittenName(s.p, 12346, one, sizeof one), "A");
}

TEST(UglWriteCff, CidRangeCopiedNameKeyed)
{
    std::string cff = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    int32_t list[] = {100, 2000, 30000};
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(uglWriteCff(s.p, 3, list, 0x28 | UGL_WRITE_NOHINTS, &out, &len), 0);
    GlyphRecorder rec;
    int32_t nfd = 0;
    recordCff(out, len, &rec, &nfd);
    ASSERT_EQ(rec.glyphs.size(), 4u);
    EXPECT_EQ(nfd, 1);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(rec.glyphs[i + 1].label, "CID" + std::to_string(uglGid2Cid(s.p, list[i])));
        EXPECT_TRUE(rec.glyphs[i + 1].stems.empty());
    }
    free(out);
    // Pasting the copy into another store: the .notdef is skipped.
    Store t;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &t.p), 0);
    ASSERT_EQ(uglRangeRemove(t.p, 60000, 65534), 0);
    ASSERT_EQ(uglWriteCff(s.p, 3, list, 0x28, &out, &len), 0);
    ASSERT_EQ(uglInsertCff(t.p, -1, out, len, nullptr, 0), 0);
    EXPECT_EQ(uglNumberOfGlyphEntries(t.p), 60003u);
    free(out);
}

TEST(UglWriteCff, EncodingsHintsAndFailures)
{
    std::string cff = kitCff({{".notdef", -1}, {"A", 65}, {"B", 66}});
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    uglEncoding(s.p)[97] = 1; // a second code of A
    uint8_t *out = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(uglIntExtCff(s.p, 0, &out, &len), 0);
    GlyphRecorder rec;
    recordCff(out, len, &rec);
    EXPECT_EQ(rec.glyphs[1].codes, (std::vector<int>{65, 97}));
    EXPECT_EQ(rec.glyphs[2].codes, (std::vector<int>{66}));
    free(out);
    // Without hints: a FreeSerif glyph passes through without its stems.
    std::string fs = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    Store f;
    ASSERT_EQ(uglExtIntCff(u8(fs), (uint32_t)fs.size(), &f.p), 0);
    EXPECT_EQ(uglIndexIsHinted(f.p, 36), 1);
    abfStem *st = nullptr;
    ASSERT_EQ(uglLoadStemInfo(f.p, 36, &st), 0);
    ASSERT_TRUE(st);
    EXPECT_GT(abfHStemCount(st), 0u);
    abfStemFree(&st);
    ASSERT_EQ(uglIntExtCff(f.p, UGL_WRITE_NOHINTS, &out, &len), 0);
    GlyphRecorder r2;
    r2.wanted[36] = true;
    recordCff(out, len, &r2);
    EXPECT_TRUE(r2.glyphs[36].stems.empty());
    free(out);
    // The hinting decision.
    f.p->opflags = UGL_WRITE_AUTOHINT;
    EXPECT_EQ(uglIndexAutohint(f.p, 36), 0); // hinted in its source
    f.p->opflags = UGL_WRITE_AUTOHINT | UGL_WRITE_NOHINTS;
    EXPECT_EQ(uglIndexAutohint(f.p, 36), 0);
    f.p->opflags = 0;
    uglSetSimpleAutohintingParameters(f.p, 15000, 3, 20, 30, 1000);
    EXPECT_FLOAT_EQ(f.p->ahp.stemtol, 300);
    EXPECT_FLOAT_EQ(f.p->ahp.stemlen, 450);
    EXPECT_FLOAT_EQ(f.p->ahp.bodysize, 15000);
    uglSetSimpleAutohintingParameters(f.p, 15000, 3, 20, 30, 0);
    EXPECT_FLOAT_EQ(f.p->ahp.stemtol, 20);
    int32_t keys[11] = {36, -1, 36, -1, -1, -1, -1, -1, -1, -1, -1};
    float h[11];
    testing::internal::CaptureStdout();
    uglEvalAutohintingGuidelines(f.p, 15000, keys, h);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(h[0], 0, 1);          // A sits on the baseline
    EXPECT_GT(h[2], 600 * 15);        // its top, at 15000 units
    EXPECT_EQ(h[1], 0);
    // A glyph without CID cannot be written CID-keyed.
    std::string cj = fontTable(fontPath("NotoSansCJK-Regular.ttc"), "CFF ", 0);
    Store c;
    ASSERT_EQ(uglExtIntCff(u8(cj), (uint32_t)cj.size(), &c.p), 0);
    ASSERT_EQ(uglInsertCff(c.p, 5, u8(cff), (uint32_t)cff.size(), nullptr, 0), 1); // full store
    ASSERT_EQ(uglRangeRemove(c.p, 65000, 65534), 0);
    ASSERT_EQ(uglInsertCff(c.p, 5, u8(cff), (uint32_t)cff.size(), nullptr, 0), 0); // names A and B
    testing::internal::CaptureStdout();
    EXPECT_EQ(uglIntExtCff(c.p, 0, &out, &len), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("uglWriteCffGlyph(pugl,5) failed with error code 1"),
              std::string::npos);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(c.p->opflags, 0u);
}

TEST(UglStatistics, DejaVuAgainstFontTools)
{
    GlyfFont f("DejaVuSans.ttf");
    int32_t st[TTSTAT_SIZE], gi[TTSTAT_SIZE];
    ASSERT_EQ(uglStatistics(f.s.p, 0, st, gi), 0);
    std::string ref =
        fontToolsEval(f.path, "f['maxp'].recalc(f) or '%d %d %d %d %d %d' % (f['maxp'].maxPoints, f['maxp'].maxContours, "
                              "f['maxp'].maxCompositePoints, f['maxp'].maxCompositeContours, "
                              "f['maxp'].maxComponentElements, f['maxp'].maxComponentDepth)") +
        " " +
        fontToolsEval(f.path, "(lambda gs: '%d %d %d %d' % (min(x.xMin for x in gs), min(x.yMin for x in gs), "
                              "max(x.xMax for x in gs), max(x.yMax for x in gs)))([f['glyf'][n] for n in "
                              "f.getGlyphOrder() if f['glyf'][n].numberOfContours])") +
        " " +
        fontToolsEval(f.path, "f['hhea'].recalc(f) or '%d %d %d' % (f['hhea'].advanceWidthMax, "
                              "f['hhea'].minLeftSideBearing, f['hhea'].xMaxExtent)");
    char buf[256];
    snprintf(buf, sizeof buf, "%d %d %d %d %d %d %d %d %d %d %d %d %d", st[TTSTAT_MAX_POINTS], st[TTSTAT_MAX_CONTOURS],
             st[TTSTAT_MAX_COMPOSITE_POINTS], st[TTSTAT_MAX_COMPOSITE_CONTOURS], st[TTSTAT_MAX_COMPONENTS],
             st[TTSTAT_MAX_COMPONENT_RECURSION], st[TTSTAT_XMIN], st[TTSTAT_YMIN], st[TTSTAT_XMAX], st[TTSTAT_YMAX],
             st[TTSTAT_ADVANCE_WIDTH_MAX], st[TTSTAT_MIN_LSB], st[TTSTAT_XMAX_EXTENT]);
    EXPECT_EQ(std::string(buf), ref);
    // The AFM lists every glyph's width and box.
    std::string afm = tempDir() + "/d.afm";
    ASSERT_EQ(uglAfmSave(f.s.p, afm.c_str()), 0);
    std::string text = readFile(afm);
    EXPECT_EQ(text.rfind("StartFontMetrics 4.1\n", 0), 0u);
    EXPECT_NE(text.find("Characters " + std::to_string(uglNumberOfGlyphEntries(f.s.p)) + "\n"), std::string::npos);
    EXPECT_NE(text.find("IsCIDFont false\n"), std::string::npos);
    std::string line36 = "C -1 ; WX " + fontToolsEval(f.path, "f['hmtx'][f.getGlyphOrder()[36]][0]") + " ; N GID36 ; B " +
                         fontToolsEval(f.path, "'%d %d %d %d' % tuple(getattr(f['glyf'][f.getGlyphOrder()[36]], k) "
                                               "for k in ('xMin', 'yMin', 'xMax', 'yMax'))") +
                         " ;\n";
    EXPECT_NE(text.find(line36), std::string::npos) << line36;
    // As fontTools' afmLib reads it: every glyph a character.
    const std::string read = tempDir() + "/d.read";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/afm_read.py' '" + afm + "' > '" + read + "'"),
              0);
    const std::string parsed = readFile(read);
    EXPECT_EQ(parsed.find("\nE "), std::string::npos) << parsed.substr(0, 300);
    EXPECT_EQ(size_t(std::count(parsed.begin(), parsed.end(), '\n')), 1 + size_t(uglNumberOfGlyphEntries(f.s.p)));
    EXPECT_EQ(uglAfmSave(f.s.p, "/nonexistent/dir/x.afm"), 1);
}

TEST(UglStatistics, CompositesAndCycles)
{
    std::string glyf, loca;
    // 0: 3 contours, 1: 2 contours, 2: composite of 0 and 1, 3: refers to itself.
    makeGlyf({simpleGlyph({{0, 0}, {10, 0}, {10, 10}, {20, 0}, {30, 0}, {30, 10}, {40, 0}, {50, 0}, {50, 10}}, 3),
              simpleGlyph({{0, 0}, {10, 0}, {10, 10}, {20, 0}, {30, 0}, {30, 10}}, 2),
              compositeGlyph({{0, 0, 0}, {1, 100, 0}}), compositeGlyph({{3, 0, 0}})},
             &glyf, &loca);
    Store s;
    ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p), 0);
    int32_t st[TTSTAT_SIZE], gi[TTSTAT_SIZE];
    ASSERT_EQ(uglStatistics(s.p, 0, st, gi), 0);
    EXPECT_EQ(st[TTSTAT_MAX_COMPOSITE_CONTOURS], 5);
    EXPECT_EQ(gi[TTSTAT_MAX_COMPOSITE_CONTOURS], 2);
    EXPECT_EQ(st[TTSTAT_MAX_COMPONENTS], 2);
    EXPECT_EQ(st[TTSTAT_MAX_COMPONENT_RECURSION], 1);
    EXPECT_EQ(st[TTSTAT_MAX_CONTOURS], 3);
    EXPECT_EQ(uglHasGlyfComponent(s.p, 2, 1), 1);
    EXPECT_EQ(uglHasGlyfComponent(s.p, 2, 3), 0);
    EXPECT_EQ(uglHasGlyfComponent(s.p, 3, 3), 1);
    EXPECT_EQ(uglHasGlyfComponent(s.p, 2, 2), 0);
    EXPECT_EQ(uglIndexCheckGlyfDataInstructions(s.p, 3), 0);
    // An empty name-keyed store: no glyph lines.
    std::string cff = emptyCff(1);
    Store c;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &c.p), 0);
    ASSERT_EQ(uglRangeRemove(c.p, 0, 0), 0);
    std::string afm = tempDir() + "/e.afm";
    ASSERT_EQ(uglAfmSave(c.p, afm.c_str()), 0);
    std::string text = readFile(afm);
    EXPECT_NE(text.find("Characters 0\nIsBaseFont true\n"), std::string::npos);
    EXPECT_NE(text.find("StartCharMetrics 0\nEndCharMetrics\nEndFontMetrics\n"), std::string::npos);
}

// The side bearing of a glyph as written: the left extreme of the curves
// of a CFF glyph (not its control points, nor a lone point that is not
// written), the written xMin of a 'glyf' glyph; a user's move moves it.
TEST(UglWriteLsb, FromTheWrittenOutline)
{
    struct Case {
        const char *file, *glyph, *expr;
    };
    const std::string bounds = "(lambda gs, n: (lambda bp: (gs[n].draw(bp), __import__('math').floor(bp.bounds[0]))[1])"
                               "(__import__('fontTools.pens.boundsPen', fromlist=['BoundsPen']).BoundsPen(gs)))"
                               "(f.getGlyphSet(), '%s')";
    const Case cases[] = {
        {"FreeSerif.otf", "hhooksuper", "b"},   // control points left of the curve
        {"FreeSerif.otf", "dcaron", "b"},       // a lone point right of it
        {"FreeMonoBold.otf", "uni02b3", "b"},
        {"FreeMonoBold.otf", "coproduct", "h"}, // a lone point far left: the 'hmtx' value
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.glyph);
        const std::string path = fontPath(c.file);
        auto t = fontTables(path);
        Store s;
        ASSERT_EQ(uglExtIntCff(u8(t["CFF "]), (uint32_t)t["CFF "].size(), &s.p), 0);
        ASSERT_EQ(uglLoadExtHVmtx(s.p, u8(t["hmtx"]), (uint32_t)t["hmtx"].size(), nullptr, 0), 0);
        const int32_t g = std::stoi(fontToolsEval(path, std::string("f.getGlyphID('") + c.glyph + "')"));
        char expr[512];
        snprintf(expr, sizeof expr, bounds.c_str(), c.glyph);
        const int want = std::stoi(fontToolsEval(path, *c.expr == 'b' ? std::string(expr)
                                                                      : "f['hmtx']['" + std::string(c.glyph) + "'][1]"));
        int32_t lsb = -1;
        ASSERT_EQ(uglIndexWrittenLsb(s.p, g, &lsb), 0);
        EXPECT_EQ(lsb, (int32_t)s.p->glyphs[g].lsb); // unedited: the entry's own
        rwb_data *o = uglIndexRwbDataAlloc(s.p, g, 3);
        ASSERT_EQ(uglIndexSetRwb(s.p, g, o, 1), 0);
        uglIndexRwbDataCheckFree(s.p, g, &o);
        ASSERT_EQ(uglIndexWrittenLsb(s.p, g, &lsb), 0);
        EXPECT_EQ(lsb, want);
        o = rwb_dup(uglIndexRwbDataAlloc(s.p, g, 0)); // a copy of the edited outline
        rwb_shift(o, 1, 10, 0);
        rwb_copy_lsb(o, rwb_lsb(o) + 10);
        ASSERT_EQ(uglIndexSetRwb(s.p, g, o, 1), 0);
        rwb_free(&o);
        ASSERT_EQ(uglIndexWrittenLsb(s.p, g, &lsb), 0);
        EXPECT_EQ(lsb, want + 10);
    }
    // 'glyf': DejaVuSans uni0EB0, whose header xMin (109) is left of its
    // points (110), is written at its points with their xMin.
    GlyfFont f("DejaVuSans.ttf");
    const int32_t g = std::stoi(fontToolsEval(f.path, "f.getGlyphID('uni0EB0')"));
    const int want = std::stoi(fontToolsEval(f.path, "min(x for x, y in f['glyf']['uni0EB0'].getCoordinates(f['glyf'])[0])"));
    rwb_data *o = uglIndexRwbDataAlloc(f.s.p, g, 3);
    ASSERT_EQ(uglIndexSetRwb(f.s.p, g, o, 1), 0);
    uglIndexRwbDataCheckFree(f.s.p, g, &o);
    int32_t lsb = -1;
    ASSERT_EQ(uglIndexWrittenLsb(f.s.p, g, &lsb), 0);
    EXPECT_EQ(lsb, want);
    SfntGlyph w;
    ASSERT_EQ(uglLoadGlyfIntern(f.s.p, g, &w), 0);
    EXPECT_EQ(w.glyphHeader.xMin, want);
    ttglyfExit(&w);
    EXPECT_EQ(uglIndexWrittenLsb(f.s.p, -1, &lsb), 1);
}

// An edited 'glyf' glyph with coordinates (or deltas between them) beyond the
// 16-bit fields is refused with a status instead of being written wrapped
// (a triangle at x = 40000 read back at -25536); one at the limits is written.
TEST(UglWriteGlyf, CoordinatesBeyondSixteenBitsAreRefused)
{
    std::string glyf, loca;
    makeGlyf({simpleGlyph({{0, 0}, {100, 0}, {100, 100}})}, &glyf, &loca);
    struct Case {
        float x0, x1;
        bool ok;
    };
    const Case cases[] = {
        {40000, 40100, false}, {2147483648.f, 2147483648.f + 256, false}, {-20000, 20000, false},
        {-40000, -39900, false}, {32667, 32767, true}, {-32768, -32668, true}, {-16000, 16000, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x0);
        Store s;
        ASSERT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(), 1, 1000, &s.p),
                  0);
        rwb_data *o = rwb_alloc();
        const int16_t k[] = {12, 13, 13, 13};
        const float x[] = {c.x0, c.x1, c.x1, c.x0}, y[] = {0, 0, 100, 0};
        rwb_copy_flags(o, RWBS_KXY_QQ);
        rwb_copy_kh(o, 1000);
        ASSERT_EQ(rwb_copy_kxy(o, 4, k, x, y), 0);
        rwb_copy_header_hv(o, -1, 500, rwb_xmin(o), 1000, 0);
        ASSERT_EQ(uglIndexSetRwb(s.p, 0, o, 1), 0);
        rwb_free(&o);
        WrittenGlyfTables t;
        testing::internal::CaptureStdout();
        const int32_t st = uglIntExtGlyfData(s.p, 0, &t.glyf, &t.gl, &t.loca, &t.ll, &t.format, &t.upm);
        testing::internal::GetCapturedStdout();
        const char *why = nullptr;
        if (!c.ok) {
            EXPECT_EQ(st, UGL_GLYPH_UNFIT);
            EXPECT_EQ(t.glyf, nullptr);
            EXPECT_EQ(uglWriteFault(s.p, &why), 0);
            // Points beyond the fields are named; a step between two points
            // inside them is the record writer's refusal.
            EXPECT_NE(std::string(why).find(c.x0 == -20000 ? "the steps between them" : "point 0 at ("),
                      std::string::npos)
                << why;
            continue;
        }
        ASSERT_EQ(st, 0);
        EXPECT_EQ(uglWriteFault(s.p, &why), -1);
        EXPECT_STREQ(why, "");
        SfntGlyph g;
        ASSERT_EQ(uglLoadGlyfIntern(s.p, 0, &g), 0);
        EXPECT_EQ(g.glyphHeader.xMin, (int16_t)c.x0);
        EXPECT_EQ(g.glyphHeader.xMax, (int16_t)c.x1);
        ttglyfExit(&g);
    }
}

// What no 'CFF ' or 'glyf' glyph holds, as the writers place the points (x
// moved by lsb - xmin; rounded for 'glyf'): the first fault named.
TEST(UglWriteFault, OutlinesTheTablesCannotHold)
{
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        const char *what;
        float x1, y1;
        double twid, lsb;
        const char *cff, *glyf; // the reason's start, null when written
    };
    const Case cases[] = {
        {"in range", 100, 100, 500, 0, nullptr, nullptr},
        {"at the edges", 32767, -32768, 65535, -32768, nullptr, nullptr},
        {"a point not finite", nan, 100, 500, 0, "point 1 is not finite", "point 1 is not finite"},
        {"a point at infinity", 100, -inf, 500, 0, "point 1 is not finite", "point 1 is not finite"},
        {"y at 40000", 100, 40000, 500, 0, "point 1 at (100, 40000) lies beyond", "point 1 at (100, 40000) lies"},
        {"x moved by the side bearing", 100, 100, 500, 32700, "point 1 at (32800, 100) lies beyond",
         "point 1 at (32800, 100) lies beyond"},
        {"32767.4 rounds into 'glyf'", 32767.4f, 0, 500, 0, "point 1 at (32767.4, 0) lies beyond", nullptr},
        {"32767.6 rounds out of 'glyf'", 32767.6f, 0, 500, 0, "point 1 at (32767.6, 0) lies beyond",
         "point 1 at (32768, 0) lies beyond"},
        {"a side bearing not finite", 100, 100, 500, NAN, "its left side bearing is not finite",
         "its left side bearing is not finite"},
        {"an advance of 65536", 100, 100, 65536, 0, "its advance width 65536 lies beyond 0 to 65535",
         "its advance width 65536 lies beyond 0 to 65535"},
        {"a negative advance", 100, 100, -1, 0, "its advance width -1 lies beyond", "its advance width -1 lies"},
        {"an advance not finite", 100, 100, INFINITY, 0, "its advance width is not finite",
         "its advance width is not finite"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rwb_data *o = rwb_alloc();
        const int16_t k[] = {12, 13, 13, 13};
        const float x[] = {0, c.x1, 0, 0}, y[] = {0, c.y1, 100, 0};
        rwb_copy_flags(o, RWBS_KXY_QQ);
        rwb_copy_kh(o, 1000);
        ASSERT_EQ(rwb_copy_kxy(o, 4, k, x, y), 0);
        rwb_copy_header_hv(o, -1, c.twid, c.lsb, 1000, 0);
        char buf[160];
        for (uint32_t type : {(uint32_t)UGL_FONT_CFF, (uint32_t)UGL_FONT_GLYF}) {
            const char *want = type == UGL_FONT_CFF ? c.cff : c.glyf;
            const char *got = uglOutlineUnfit(o, type, buf, sizeof buf);
            if (!want) {
                EXPECT_EQ(got, nullptr) << type << ": " << got;
                continue;
            }
            ASSERT_NE(got, nullptr) << type;
            EXPECT_EQ(std::string(got).rfind(want, 0), 0u) << type << ": " << got;
        }
        rwb_free(&o);
    }
    // An empty glyph has no points to place: only its advance counts.
    rwb_data *e = rwb_alloc();
    rwb_copy_flags(e, RWBS_KXY_QQ);
    rwb_copy_header_hv(e, -1, 500, NAN, 1000, 0);
    char buf[160];
    EXPECT_EQ(uglOutlineUnfit(e, UGL_FONT_GLYF, buf, sizeof buf), nullptr);
    rwb_free(&e);
}

// An edited 'CFF ' glyph the table cannot hold fails the write, named with
// the reason: a point beyond 16 bits or not finite (the store's check), a
// step between two points beyond the charstring range (the writer's). The
// glyphs before and after it are not the subject; a good edit writes.
TEST(UglWriteCff, GlyphsTheTableCannotHoldAreRefused)
{
    const std::string cff = kitCff({{".notdef", -1}, {"a", 97}, {"b", 98}});
    struct Case {
        const char *what;
        float x0, x1, y1;
        const char *why; // null: written
    };
    const Case cases[] = {
        {"in range", 0, 300, 300, nullptr},
        {"y at 40000", 0, 300, 40000, "point 2 at (300, 40000) lies beyond the 16-bit range"},
        {"x scaled to infinity", 0, INFINITY, 300, "point 1 is not finite"},
        {"a step of 40000", -20000, 20000, 300,
         "a step between two of its points, or a stem edge, is not finite or beyond the 16.16 range"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Store s;
        ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
        rwb_data *o = rwb_alloc();
        const int16_t k[] = {12, 13, 13, 13};
        const float x[] = {c.x0, c.x1, c.x1, c.x0}, y[] = {0, 0, c.y1, 0};
        rwb_copy_flags(o, RWBS_KXY_BE);
        rwb_copy_kh(o, 1000);
        ASSERT_EQ(rwb_copy_kxy(o, 4, k, x, y), 0);
        rwb_copy_header_hv(o, -1, 500, c.x0, 1000, 0);
        ASSERT_EQ(uglIndexSetRwb(s.p, 1, o, 1), 0);
        rwb_free(&o);
        uint8_t *out = nullptr;
        uint32_t len = 0;
        testing::internal::CaptureStdout();
        const int32_t st = uglIntExtCff(s.p, UGL_WRITE_NOHINTS, &out, &len);
        testing::internal::GetCapturedStdout();
        const char *why = nullptr;
        if (!c.why) {
            EXPECT_EQ(st, 0);
            EXPECT_EQ(uglWriteFault(s.p, &why), -1);
            free(out);
            continue;
        }
        EXPECT_EQ(st, UGL_GLYPH_UNFIT);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(uglWriteFault(s.p, &why), 1);
        EXPECT_EQ(std::string(why).rfind(c.why, 0), 0u) << why;
        EXPECT_EQ(s.p->opflags, 0u);
        EXPECT_EQ(s.p->windex, -1);
    }
}

// Write flag 64 subroutinizes the table: smaller, with global and local
// subroutines, and the same glyphs in the same order; without it the table
// has none.
TEST(UglWriteCff, SubroutinizedUnderFlag64)
{
    const std::string cff = fontTable(fontPath("FreeSerif.otf"), "CFF ", 0);
    Store s;
    ASSERT_EQ(uglExtIntCff(u8(cff), (uint32_t)cff.size(), &s.p), 0);
    std::vector<int32_t> list;
    for (int32_t g = 0; g < (int32_t)uglNumberOfGlyphEntries(s.p); g += 29)
        list.push_back(g);
    uint8_t *plain = nullptr, *subr = nullptr;
    uint32_t plainLen = 0, subrLen = 0;
    ASSERT_EQ(uglWriteCff(s.p, (uint32_t)list.size(), list.data(), 0, &plain, &plainLen), 0);
    ASSERT_EQ(uglWriteCff(s.p, (uint32_t)list.size(), list.data(), UGL_WRITE_SUBRIZE, &subr, &subrLen), 0);
    EXPECT_EQ(s.p->opflags, 0u);
    EXPECT_LT(subrLen, plainLen);
    GlyphRecorder a, b;
    double m = 0;
    recordCff(plain, plainLen, &a, nullptr, &m);
    recordCff(subr, subrLen, &b, nullptr, &m);
    ASSERT_EQ(a.order.size(), list.size());
    ASSERT_EQ(a.order, b.order);
    for (auto &kv : a.glyphs) {
        EXPECT_EQ(compareGlyph(kv.second, b.glyphs[kv.first], 0, 0), "") << kv.first;
        EXPECT_EQ(kv.second.stems, b.glyphs[kv.first].stems) << kv.first;
    }
    // The subroutine INDEXes: fontTools counts them.
    std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/p.cff", std::string((const char *)plain, plainLen)));
    ASSERT_TRUE(writeFile(dir + "/s.cff", std::string((const char *)subr, subrLen)));
    EXPECT_EQ(runCommand(velmotest::fontToolsPython() + " -c \"import io,sys; from fontTools.cffLib import CFFFontSet; "
                         "c=[CFFFontSet() for _ in '..']; "
                         "[x.decompile(io.BytesIO(open(p,'rb').read()),None) for x,p in zip(c,sys.argv[1:])]; "
                         "t=[x.topDictIndex[0] for x in c]; "
                         "sys.exit(0 if len(c[0].GlobalSubrs)==0 and not hasattr(t[0].Private,'Subrs') and "
                         "len(c[1].GlobalSubrs)>0 and len(t[1].Private.Subrs)>0 else 1)\" '" +
                         dir + "/p.cff' '" + dir + "/s.cff'"),
              0);
    free(plain);
    free(subr);
}

// Every status the store's conversions and writes give has its words: the
// font file statuses, the store's own (a glyph its table cannot hold, a
// canceled write) and the outline statuses; none is "unknown status".
TEST(UglModel, EveryStatusHasItsWords)
{
    std::vector<int32_t> codes;
    // The outline statuses: the font file's below 100, the outline's own
    // up to RWBS_IMPLEMENTATION_ERR, the converters' from RWBS_MAX_ERR on.
    for (int32_t c = 0; c <= RWBS_IMPLEMENTATION_ERR; ++c)
        codes.push_back(c);
    for (int32_t c = RWBS_MAX_ERR; c <= RWBS_MAX_ERR + 100; ++c)
        codes.push_back(c);
    for (int32_t c = TT_TAB_NOT_FOUND; c <= TT_OFFSET_OVERFLOW_ERR; ++c)
        codes.push_back(c);
    for (int32_t c = TT_WARNING; c <= TT_LOCA_NUMGLYPHS_WARNING; ++c)
        codes.push_back(c);
    for (int32_t c : codes) {
        const char *words = uglStatusText(c);
        ASSERT_NE(words, nullptr) << c;
        EXPECT_STRNE(words, "unknown status") << c;
        EXPECT_GT(std::strlen(words), 3u) << c;
        if (c >= TT_TAB_NOT_FOUND)
            EXPECT_STREQ(words, ttStatusText(int16_t(c))) << c;
    }
    velmotest::expectStatusTable(UGL_STATUS_TABLE, uglStatusText, "unknown status");
    EXPECT_STREQ(uglStatusText(UGL_GLYPH_UNFIT), "a glyph its table cannot hold");
    EXPECT_STREQ(uglStatusText(UGL_CANCELLED), "canceled by the user");
    EXPECT_STREQ(uglStatusText(TT_SYNTAX_ERR), "bad table data");
    EXPECT_STREQ(uglStatusText(RWBS_NO_MEMORY), "out of memory");
    // The CFF reader's statuses, passed on by the CFF loader: its words.
    for (const UtilStatusEntry &e : CFR_STATUS_TABLE)
        if (e.code != 0)
            EXPECT_STREQ(uglStatusText(UGL_CFF_READ + e.code), e.text) << e.name;
    EXPECT_STREQ(uglStatusText(UGL_CFF_GLYPHS), "a 'CFF ' table of more glyphs than a font holds");
}

} // namespace test_ugl
} // namespace
