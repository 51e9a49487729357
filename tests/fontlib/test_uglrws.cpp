// Glyph store over Sorven outline font files: a font's glyphs written into a
// new file and read back (DejaVuSans 'glyf' into a QQ file, FreeSerif 'CFF '
// into a BE file and a container), edits, removals and single-glyph saves,
// saving to another file, blob arrays, and the failure statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fonttables.h"
#include "rwbdata.h"
#include "rwsdata.h"
#include "rwsfile.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_uglrws {

using namespace velmotest;

namespace {

struct Store {
    UGL *p = nullptr;
    ~Store() { uglFree(&p); }
};

struct Outline {
    rwb_data *b = nullptr;
    UGL *p = nullptr;
    int32_t i = -1;
    Outline(UGL *s, int32_t index) : b(uglIndexRwbDataAlloc(s, index, 0)), p(s), i(index) {}
    ~Outline() { uglIndexRwbDataCheckFree(p, i, &b); }
};

const uint8_t *u8(const std::string &s)
{
    return reinterpret_cast<const uint8_t *>(s.data());
}

class UglRws : public ::testing::Test {
protected:
    void SetUp() override { rws_reset(); }
    void TearDown() override { rws_reset(); }
};

// A store of a font's 'glyf' or 'CFF ' glyphs with their advances.
UGL *fontStore(const std::string &path)
{
    auto t = fontTables(path);
    UGL *p = nullptr;
    if (t.count("glyf")) {
        const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"];
        EXPECT_EQ(uglExtIntGlyfData(u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(),
                                    (int16_t)be16(head, 50), be16(head, 18), &p),
                  0);
    } else {
        EXPECT_EQ(uglExtIntCff(u8(t["CFF "]), (uint32_t)t["CFF "].size(), &p), 0);
    }
    const std::string &hmtx = t["hmtx"];
    EXPECT_EQ(uglLoadExtHVmtx(p, u8(hmtx), (uint32_t)hmtx.size(), nullptr, 0), 0);
    return p;
}

// The export road: a new outline font file as target, with the body size
// given, receiving every step-th glyph of a font (numbered by glyph index,
// glyph 0 after the last) and saved. 'glyf' data goes in as the font has it,
// composites included (drawn from their own font's glyphs).
void exportSample(const std::string &font, const std::string &file, int32_t bodysize, int step)
{
    Store src;
    src.p = fontStore(font);
    ASSERT_TRUE(src.p);
    Store dst;
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_WRITENEW, &dst.p), 0);
    ASSERT_EQ(uglNumberOfGlyphEntries(dst.p), 0u);
    int32_t kh = bodysize;
    rws_font_header(uglRwsFont(dst.p), 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, &kh, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(uglTargetBodysize(dst.p), bodysize);
    uint8_t *block = nullptr;
    uint32_t len = 0;
    const uint32_t n = uglNumberOfGlyphEntries(src.p);
    ASSERT_EQ(uglEntriesToBlock(src.p, 0, (int32_t)n - 1, &block, &len), 0);
    auto t = fontTables(font);
    if (t.count("glyf")) {
        const std::string &glyf = t["glyf"], &loca = t["loca"], &head = t["head"];
        ASSERT_EQ(uglInsertGlyfData(dst.p, 0, u8(glyf), (uint32_t)glyf.size(), u8(loca), (uint32_t)loca.size(),
                                    (int16_t)be16(head, 50), be16(head, 18), block, len),
                  0);
        ASSERT_EQ(uglNumberOfGlyphEntries(dst.p), n);
        uglInamesAssignByIndex(dst.p);
        // The runs between the sample glyphs removed, from the end.
        for (int32_t k = (int32_t)((n - 1) / (uint32_t)step) * step; k >= 0; k -= step) {
            if (k + 1 < (int32_t)n) {
                ASSERT_EQ(uglRangeRemove(dst.p, k + 1, std::min((int32_t)n - 1, k + step - 1)), 0);
            }
        }
    } else {
        // As the export does: a standalone copy of the sample, whose new
        // .notdef the insertion skips, with the sample's metrics.
        std::vector<int32_t> sample;
        std::string metrics;
        for (uint32_t i = 0; i < n; i += (uint32_t)step) {
            sample.push_back((int32_t)i);
            metrics.append(reinterpret_cast<const char *>(block) + i * UGL_ENTRY_BLOCK_SIZE, UGL_ENTRY_BLOCK_SIZE);
        }
        uint8_t *cff = nullptr;
        uint32_t clen = 0;
        ASSERT_EQ(uglWriteCff(src.p, (uint32_t)sample.size(), sample.data(), 45, &cff, &clen), 0);
        EXPECT_EQ(uglInsertCff(dst.p, 0, cff, clen, u8(metrics), (uint32_t)metrics.size()), 0);
        free(cff);
        ASSERT_EQ(uglNumberOfGlyphEntries(dst.p), sample.size());
        for (size_t i = 0; i < sample.size(); i++)
            dst.p->glyphs[i].zynnum = sample[i] ? sample[i] : (int32_t)n;
        uglUpdateFls(dst.p);
    }
    free(block);
    ASSERT_EQ(uglRwsFontSave(dst.p, nullptr), 0);
}

// Compares every glyph of a file store with the font glyph of its number
// (glyph 0 under the number of glyphs): points moved to minimum x 0, labels,
// advance and left side bearing, in the file's units within tol.
void compareWithFont(UGL *file, UGL *font, double tol, int *compared)
{
    const uint32_t nf = uglNumberOfGlyphEntries(font);
    const double f = (double)uglTargetBodysize(file) / uglTargetBodysize(font);
    int bad = 0;
    *compared = 0;
    for (uint32_t i = 0; i < uglNumberOfGlyphEntries(file); i++) {
        const int32_t num = uglIndex2Gid(file, (int32_t)i);
        const int32_t gid = num == (int32_t)nf ? 0 : num;
        ASSERT_GE(gid, 0);
        ASSERT_LT(gid, (int32_t)nf);
        Outline a(file, (int32_t)i), b(font, gid);
        ASSERT_TRUE(a.b && b.b);
        ++*compared;
        bool ok = rwb_zynnum(a.b) == num && rwb_zqtot(a.b) == rwb_zqtot(b.b) &&
                  rwb_kxytype(a.b) == uglTargetKxytype(file) &&
                  std::fabs(rwb_twid(a.b) - f * rwb_twid(b.b)) <= 1 && std::fabs(rwb_lsb(a.b) - f * rwb_lsb(b.b)) <= 1;
        const double x0 = rwb_zqtot(b.b) ? rwb_xmin(b.b) : 0;
        for (int32_t k = 0; ok && k < rwb_zqtot(a.b); k++) {
            ok = rwb_k(a.b)[k] == rwb_k(b.b)[k] && std::fabs(rwb_x(a.b)[k] - f * (rwb_x(b.b)[k] - x0)) <= tol &&
                 std::fabs(rwb_y(a.b)[k] - f * rwb_y(b.b)[k]) <= tol;
            if (!ok && bad < 5)
                ADD_FAILURE() << "glyph " << gid << " point " << k << ": " << rwb_x(a.b)[k] << "," << rwb_y(a.b)[k]
                              << " vs " << f * (rwb_x(b.b)[k] - x0) << "," << f * rwb_y(b.b)[k];
        }
        if (!ok && ++bad <= 5)
            ADD_FAILURE() << "glyph " << gid << " number " << rwb_zynnum(a.b) << ": " << rwb_zqtot(a.b) << " points vs "
                          << rwb_zqtot(b.b) << ", width " << rwb_twid(a.b) << " vs " << f * rwb_twid(b.b) << ", lsb "
                          << rwb_lsb(a.b) << " vs " << f * rwb_lsb(b.b);
    }
    EXPECT_EQ(bad, 0);
}

std::set<std::string> folderNames(const std::string &dir)
{
    std::set<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

int32_t fileCharacters(const std::string &path)
{
    Store s;
    EXPECT_EQ(uglRwsFontOpen(path.c_str(), RWBS_OPEN_READONLY, &s.p), 0);
    return (int32_t)uglNumberOfGlyphEntries(s.p);
}

} // namespace

TEST_F(UglRws, DejaVuGlyfIntoQuadraticFileAndBack)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::string file = tempDir() + "/dejavu.qq";
    exportSample(font, file, 2048, 25);
    Store src, back;
    src.p = fontStore(font);
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READONLY, &back.p), 0);
    EXPECT_EQ(uglTargetFontType(back.p), (uint32_t)UGL_FONT_RWS);
    EXPECT_EQ(uglTargetKxytype(back.p), RWBS_KXY_QQ);
    EXPECT_EQ(uglTargetBodysize(back.p), 2048);
    const uint32_t n = uglNumberOfGlyphEntries(src.p);
    EXPECT_EQ(uglNumberOfGlyphEntries(back.p), (n + 24) / 25);
    // Sorted by number, the glyph 0 (numbered n) last.
    EXPECT_EQ(uglIndex2Gid(back.p, 0), 25);
    EXPECT_EQ(uglIndex2Gid(back.p, (int32_t)uglNumberOfGlyphEntries(back.p) - 1), (int32_t)n);
    int compared = 0;
    compareWithFont(back.p, src.p, 0.01, &compared);
    EXPECT_GT(compared, 200);
}

TEST_F(UglRws, FreeSerifCffIntoCubicFilesAndBack)
{
    const std::string font = fontPath("FreeSerif.otf");
    Store src;
    src.p = fontStore(font);
    for (const char *name : {"/serif.be", "/serif.zb"}) {
        SCOPED_TRACE(name);
        const std::string file = tempDir() + name;
        exportSample(font, file, 15000, 40);
        Store back;
        ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READONLY, &back.p), 0);
        EXPECT_EQ(uglTargetKxytype(back.p), RWBS_KXY_BE);
        EXPECT_EQ(uglTargetBodysize(back.p), 15000);
        int compared = 0;
        // Points are whole units of the file (15 of them a font unit).
        compareWithFont(back.p, src.p, 1.0, &compared);
        EXPECT_GT(compared, 200);
    }
}

TEST_F(UglRws, EditsRemovalsAndUnchangedSaves)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::string file = tempDir() + "/edit.qq";
    exportSample(font, file, 2048, 200);
    const int32_t count = fileCharacters(file);
    ASSERT_GT(count, 20);

    // Unedited: no character written, none deleted.
    {
        Store s;
        ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READWRITE, &s.p), 0);
        EXPECT_EQ(uglIndexGlyphChanged(s.p, -1, 1), -1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(uglRwsFontSave(s.p, nullptr), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_EQ(fileCharacters(file), count);

    // One glyph shifted, one removed: only those change.
    int32_t shifted = -1, removed = -1;
    std::vector<float> before;
    {
        Store s;
        ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READWRITE, &s.p), 0);
        shifted = uglIndex2Gid(s.p, 3);
        removed = uglIndex2Gid(s.p, 5);
        rwb_data *e = uglIndexRwbDataAlloc(s.p, 3, 0);
        ASSERT_TRUE(e);
        before.assign(rwb_y(e), rwb_y(e) + rwb_zqtot(e));
        rwb_shift(e, 1, 0, 100);
        ASSERT_EQ(uglIndexSetRwb(s.p, 3, e, 1), 0);
        rwb_free(&e);
        EXPECT_EQ(uglIndexGlyphChanged(s.p, -1, 1), 3);
        ASSERT_EQ(uglRangeRemove(s.p, 5, 5), 0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(uglRwsFontSave(s.p, nullptr), 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("character " + std::to_string(removed) + " removed"),
                  std::string::npos);
    }
    Store s;
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READWRITE, &s.p), 0);
    EXPECT_EQ((int32_t)uglNumberOfGlyphEntries(s.p), count - 1);
    EXPECT_EQ(uglZyn2Index(s.p, -1, 0, removed), -1);
    const int32_t at = uglZyn2Index(s.p, -1, 0, shifted);
    ASSERT_GE(at, 0);
    {
        Outline o(s.p, at);
        ASSERT_EQ(rwb_zqtot(o.b), (int32_t)before.size());
        for (size_t k = 0; k < before.size(); k++)
            EXPECT_FLOAT_EQ(rwb_y(o.b)[k], before[k] + 100) << k;
    }

    // A single glyph saved and reverted to the saved character.
    rwb_data *e = uglIndexRwbDataAlloc(s.p, 0, 0);
    rwb_shift(e, 1, 0, -50);
    const float y0 = rwb_zqtot(e) ? rwb_y(e)[0] : 0;
    ASSERT_EQ(uglIndexSetRwb(s.p, 0, e, 1), 0);
    rwb_free(&e);
    EXPECT_EQ(uglIndexRwsGlyphSave(s.p, 0), 0);
    EXPECT_EQ(uglIndexGlyphChanged(s.p, 0, 0), -1);
    EXPECT_EQ(uglIndexRwbData(s.p, 0), nullptr);
    Store again;
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READONLY, &again.p), 0);
    Outline o(again.p, 0);
    ASSERT_GT(rwb_zqtot(o.b), 0);
    EXPECT_FLOAT_EQ(rwb_y(o.b)[0], y0);
}

TEST_F(UglRws, SavingIntoAnotherFile)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    const std::string dir = tempDir();
    const std::string file = dir + "/own.qq", other = dir + "/other.qq";
    exportSample(font, file, 2048, 300);
    Store s;
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READWRITE, &s.p), 0);
    char sname[81] = "Sample name";
    rws_font_header(uglRwsFont(s.p), 1, nullptr, nullptr, sname, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr);
    // An existing file at the other path: its characters the store lacks go.
    ASSERT_TRUE(writeFile(other, readFile(file)));
    ASSERT_EQ(uglRangeRemove(s.p, 0, 1), 0);
    EXPECT_EQ(uglRwsFontSave(s.p, other.c_str()), 0);
    // Nothing is left beside it.
    EXPECT_EQ(folderNames(dir), std::set<std::string>({"other.qq", "own.qq"}));
    Store o;
    ASSERT_EQ(uglRwsFontOpen(other.c_str(), RWBS_OPEN_READONLY, &o.p), 0);
    EXPECT_EQ(uglNumberOfGlyphEntries(o.p), uglNumberOfGlyphEntries(s.p));
    char got[81] = {};
    rws_font_header(uglRwsFont(o.p), 0, nullptr, nullptr, got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr);
    EXPECT_STREQ(got, "Sample name");
    for (uint32_t i = 0; i < uglNumberOfGlyphEntries(o.p); i++) {
        Outline a(o.p, (int32_t)i), b(s.p, (int32_t)i);
        EXPECT_EQ(rwb_zynnum(a.b), rwb_zynnum(b.b));
        EXPECT_EQ(rwb_compare(a.b, b.b, 1), 0) << i;
    }
    // The target file itself is untouched.
    EXPECT_EQ(fileCharacters(file), (int32_t)uglNumberOfGlyphEntries(s.p) + 2);
    // A folder in the way: the save fails and the target stays.
    EXPECT_NE(uglRwsFontSave(s.p, (dir + "/missing/x.qq").c_str()), 0);
}

TEST_F(UglRws, BlobArraysOfAStore)
{
    Store src;
    src.p = fontStore(fontPath("FreeSerif.otf"));
    UGLRwbFont *blobs = nullptr;
    // CFF glyphs have no numbers until they are given some.
    EXPECT_EQ(uglRangeRwbFontWrite(src.p, 0, 9, 0, &blobs), 1);
    EXPECT_EQ(blobs, nullptr);
    uglInamesAssignByIndex(src.p);
    EXPECT_EQ(uglRangeRwbFontWrite(src.p, 5, 4, 0, &blobs), 0);
    EXPECT_EQ(blobs, nullptr);
    ASSERT_EQ(uglRangeRwbFontWrite(src.p, 100, 100000, 1, &blobs), 0);
    ASSERT_TRUE(blobs);
    const int32_t n = (int32_t)uglNumberOfGlyphEntries(src.p) - 100;
    EXPECT_EQ(rwb_array_count(blobs->ptr, blobs->size), n);
    EXPECT_EQ(rwb_array_zynnum_by_index(0, blobs->ptr, blobs->size), 100);
    // Each blob is the glyph's outline under its number.
    for (int32_t i = 0; i < n; i += 97) {
        rwb_data *x = rwb_alloc();
        uint32_t len = blobs->size;
        ASSERT_EQ(rwb_array_inflate(x, 0, i, blobs->ptr, &len), 0);
        Outline y(src.p, i + 100);
        EXPECT_EQ(rwb_zynnum(x), i + 100);
        EXPECT_EQ(rwb_compare(x, y.b, 0), 0) << i;
        rwb_free(&x);
    }
    // The blobs as the source of a blob-array store.
    Store b;
    b.p = uglNew();
    ASSERT_EQ(uglRwbFontInsert(b.p, 0, blobs->ptr, blobs->size, 0), 0);
    free(blobs);
    ASSERT_EQ((int32_t)uglNumberOfGlyphEntries(b.p), n);
    EXPECT_EQ(uglIndex2Gid(b.p, 0), 100);
}

TEST_F(UglRws, FailureStatuses)
{
    const std::string dir = tempDir();
    Store s;
    EXPECT_NE(uglRwsFontOpen((dir + "/none.be").c_str(), RWBS_OPEN_READONLY, &s.p), 0);
    EXPECT_EQ(s.p, nullptr);
    ASSERT_TRUE(writeFile(dir + "/junk.be", std::string(5000, 'x')));
    EXPECT_NE(uglRwsFontOpen((dir + "/junk.be").c_str(), RWBS_OPEN_READONLY, &s.p), 0);
    EXPECT_EQ(s.p, nullptr);
    EXPECT_EQ(uglRwsFontOpen((dir + "/kind.xy").c_str(), RWBS_OPEN_WRITENEW, &s.p), RWBS_FMT_ERR);
    EXPECT_EQ(uglRwsFontOpen(nullptr, RWBS_OPEN_READONLY, nullptr), 1);
    // Every unit is free again.
    for (int u = 1; u < RWS_UNITS; u++)
        EXPECT_EQ(fp_rwsrwb[u], nullptr) << u;

    // Targets that are no file.
    Store cff;
    cff.p = fontStore(fontPath("FreeSerif.otf"));
    EXPECT_EQ(uglRwsFontSave(cff.p, nullptr), 1);
    EXPECT_EQ(uglRwsFontSave(nullptr, nullptr), 1);
    EXPECT_EQ(uglIndexRwsGlyphSave(cff.p, 0), 1);

    // A glyph without a valid number stops the writing with 1.
    ASSERT_EQ(uglRwsFontOpen((dir + "/new.zq").c_str(), RWBS_OPEN_WRITENEW, &s.p), 0);
    const std::string c = fontTable(fontPath("FreeSerif.otf"), "CFF ");
    ASSERT_EQ(uglInsertCff(s.p, 0, u8(c), (uint32_t)c.size(), nullptr, 0), 0);
    EXPECT_EQ(uglRwsFontWrite(s.p, 0, nullptr, uglRwsFont(s.p)), 1);
    EXPECT_EQ(uglRwsFontSave(s.p, nullptr), 1);
    // A zero count with a list writes nothing.
    const int32_t one = 1;
    EXPECT_EQ(uglRwsFontWrite(s.p, 0, &one, uglRwsFont(s.p)), 0);
    EXPECT_EQ(uglRwsFontWrite(s.p, 1, &one, nullptr), 1);
}

TEST_F(UglRws, LargeRecordFileSavedThroughACopy)
{
    // Every DejaVuSans glyph: a file larger than the handle's buffer, which
    // the record engine then changes in place; the save writes a copy.
    const std::string dir = tempDir();
    const std::string file = dir + "/large.qq";
    exportSample(fontPath("DejaVuSans.ttf"), file, 2048, 1);
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    Store s;
    ASSERT_EQ(uglRwsFontOpen(file.c_str(), RWBS_OPEN_READWRITE, &s.p), 0);
    ASSERT_TRUE(rws_buffered(uglRwsFont(s.p)));
    const int32_t count = (int32_t)uglNumberOfGlyphEntries(s.p);
    const int32_t num = uglIndex2Gid(s.p, 36);
    rwb_data *e = uglIndexRwbDataAlloc(s.p, 36, 0);
    ASSERT_GT(rwb_zqtot(e), 0);
    const float y0 = rwb_y(e)[0] + 7;
    rwb_shift(e, 1, 0, 7);
    ASSERT_EQ(uglIndexSetRwb(s.p, 36, e, 1), 0);
    rwb_free(&e);
    ASSERT_EQ(uglRangeRemove(s.p, 40, 40), 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(uglRwsFontSave(s.p, nullptr), 0);
    testing::internal::GetCapturedStdout();
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(folderNames(dir), std::set<std::string>({"large.qq"}));
    // The store reads the saved file again.
    EXPECT_TRUE(rws_isopen(uglRwsFont(s.p)));
    EXPECT_EQ(rws_number_of_characters(uglRwsFont(s.p)), count - 1);
    EXPECT_EQ(uglIndexRevertGlyph(s.p, 36), 0);
    Outline o(s.p, 36);
    EXPECT_EQ(rwb_zynnum(o.b), num);
    ASSERT_GT(rwb_zqtot(o.b), 0);
    EXPECT_FLOAT_EQ(rwb_y(o.b)[0], y0);
}

} // namespace test_uglrws
} // namespace
