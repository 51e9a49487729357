// Glyph store: the model (entries, source fonts, numbers, sorting), building
// from 'CFF ' and 'glyf' tables, inserting other fonts' glyphs with scaled
// metrics, metrics from the glyphs and from raw tables, glyph information
// against fontTools, outlines and change tracking, and damaged input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <cstring>

#include "cffrw.h"
#include "cfftest.h"
#include "fonttables.h"
#include "mutate.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "ugl.h"

using namespace velmotest;

namespace {

struct Store {
    UGL *p = nullptr;
    ~Store() { uglFree(&p); }
};

const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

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
    // Damaged bytes: status 2, nothing inserted.
    EXPECT_EQ(uglInsertCff(s.p, -1, u8(std::string("junk")), 4, nullptr, 0), 2);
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
    Store t;
    EXPECT_EQ(uglExtIntCff(u8(cff), 100, &t.p), 2);
    EXPECT_EQ(t.p, nullptr);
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
