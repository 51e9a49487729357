// Outline font file handle: the six kinds opened, written, saved, closed and
// read back; font header fields; index and numbers; damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "mutate.h"
#include "outlinefonts.h"
#include "rwsdata.h"
#include "rwsfile.h"
#include "testfonts.h"
#include "zqkern.h"
#include "zzi.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_rwsdata {

using velmotest::FontGlyph;
using velmotest::readFile;
using velmotest::tempDir;
using velmotest::writeFile;

namespace {

// Drives the outline font file handle through opening, writing, saving, closing and rereading for
// the be, zq, qq, sc, zb and zz kinds. Glyph arrays pass through load into a Buffer and from there
// into the file; roundTrip reopens the result and expectSame compares it with the source arrays.
// Other tests work on a Handle directly to check header fields, character numbers, unit handling
// and damaged input. Units are recorded in a global table, so the fixture resets the module before
// and after each test, the later reset running once the handles local to the test body are gone.
class RwsData : public ::testing::Test {
protected:
    void SetUp() override
    {
        rws_reset();
        zqkern_reset();
    }
    void TearDown() override { rws_reset(); }
};

// A handle that is freed (and so closed) at the end of the scope.
struct Handle {
    rws_data *h = rws_alloc(0);
    ~Handle() { rws_free(&h); }
    // With ext null the kind follows from the extension in the path, and be is taken where there
    // is none. A given ext names the kind for a path without an extension. The result is 0 on
    // success.
    int32_t open(const std::string &path, int mode, const char *ext = nullptr)
    {
        return rws_open(h, path.c_str(), ext, mode);
    }
};

struct Buffer {
    rwb_data *b = rwb_alloc();
    ~Buffer() { rwb_free(&b); }
};

// The glyph into a buffer of the given kind and body height.
void load(rwb_data *b, const FontGlyph &g, int32_t number, int32_t kind, int32_t kh)
{
    rwb_copy_flags(b, kind);
    rwb_copy_kh(b, kh);
    // A fatal assertion in a helper returns from the helper only: after a failure here the calling
    // test goes on with a buffer that has no metrics.
    ASSERT_EQ(rwb_copy_kxy(b, (int32_t)g.k.size(), g.k.data(), g.x.data(), g.y.data()), 0);
    // The body height doubles as the vertical advance, with a top side bearing of 0.
    rwb_copy_header_hv(b, number, g.tw, g.lsb, kh, 0);
    // The header has to match the points before the buffer is used: rwbs_write_current writes it
    // without rebuilding it.
    rwb_update_charheader(b, 0, 1);
}

// An instruction blob (host order): one block of code 4 and one of code 13.
std::vector<uint8_t> blob(uint16_t tag)
{
    // The size adds up as 4 bytes of total length, 16 for the first block and 6 for the second.
    // The second word of each block is its length in bytes, its own two leading words included: 8
    // words make 16, 3 words make 6. The tag makes the blobs of different glyphs differ, so a blob
    // attached to the wrong character is noticed.
    std::vector<uint8_t> b(26);
    const uint32_t t = 26;
    const uint16_t words[] = {4, 16, 1, 2, 0, 3, 4, tag, 13, 6, 9};
    memcpy(b.data(), &t, 4);
    memcpy(b.data() + 4, words, sizeof words);
    return b;
}

struct Expect {
    bool beCodec;    // the BE/QQ record codec: 15 after an on-curve point reads as 13
    float unit = 1;  // coordinates stored in steps of unit
};

// Reads every glyph back: labels, x - xmin, y, advance and lsb.
void expectSame(rws_data *h, const std::vector<FontGlyph> &glyphs, Expect how)
{
    // Characters must be numbered 1 to n without gaps, as roundTrip writes them. The count is
    // checked first, so surplus characters in the file fail as well as lost ones.
    ASSERT_EQ(rws_number_of_characters(h), (int32_t)glyphs.size());
    Buffer b;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const FontGlyph &g = glyphs[i];
        const int32_t num = (int32_t)i + 1;
        // The last argument 0 asks for exactly this number; 1 would ask for the next higher one.
        ASSERT_EQ(rwbs_read(h, b.b, num, 0), 0) << num;
        ASSERT_EQ(rwb_zynnum(b.b), num);
        ASSERT_EQ(rwb_zqtot(b.b), (int32_t)g.k.size()) << num;
        EXPECT_EQ(rwb_kxytype(b.b), rws_kxytype(h));
        // Rounding to a step is off by at most half of it, and 0.01 allows for float error: 0.51
        // for steps of 1, 1.01 for steps of 2.
        const float tol = how.unit / 2 + 0.01f;
        EXPECT_NEAR(rwb_twid(b.b), g.tw, tol) << num;
        EXPECT_NEAR(rwb_lsb(b.b), g.lsb, tol) << num;
        // Writing moves the outline to a smallest x of 0 and leaves the side bearing alone, so the
        // source points are moved the same way before comparing. min_element needs at least one
        // point, which is why callers filter their glyphs.
        const float xmin = *std::min_element(g.x.begin(), g.x.end());
        for (size_t j = 0; j < g.k.size(); ++j) {
            int16_t want = g.k[j];
            // Only a 15 directly after a 14 keeps its label in these records. For example 12, 15,
            // 13 is expected back as 12, 13, 13, while 14, 14, 15 is expected unchanged.
            if (how.beCodec && want == 15 && (j == 0 || g.k[j - 1] != 14))
                want = 13;
            ASSERT_EQ(b.b->k[j], want) << num << " " << j;
            ASSERT_NEAR(b.b->x[j], g.x[j] - xmin, tol) << num << " " << j;
            ASSERT_NEAR(b.b->y[j], g.y[j], tol) << num << " " << j;
        }
    }
}

// Writes the glyphs (numbers 1, 2, ...) through a new handle, saves, closes,
// reopens read-only and reads them back.
void roundTrip(const std::string &path, const std::vector<FontGlyph> &glyphs, int32_t kind, int32_t kh, Expect how,
               bool instructions = false)
{
    {
        // The inner scope ends the writer before the reader opens the same path, so what is
        // compared comes from the file and not from memory.
        Handle w;
        ASSERT_EQ(w.open(path, RWBS_OPEN_WRITENEW), 0);
        int32_t khw = kh;
        // Function 1 writes the fields whose pointers are given and leaves those passed as null.
        // Only the body height matters to these glyph comparisons.
        ASSERT_EQ(rws_font_header(w.h, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, &khw, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                  0);
        Buffer b;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            load(b.b, glyphs[i], (int32_t)i + 1, kind, kh);
            if (instructions) {
                // The tag is the zero-based glyph index, cut to 16 bits; the check after reopening
                // derives the same tag from number - 1.
                std::vector<uint8_t> bl = blob((uint16_t)i);
                rwb_copy_zzi(b.b, bl.data());
            }
            ASSERT_EQ(rwbs_write(w.h, b.b), 0) << i;
        }
        ASSERT_EQ(rws_save(w.h), 0);
        // Closed explicitly although the destructor would do it, because the destructor drops the
        // status.
        ASSERT_EQ(rws_close(w.h), 0);
        EXPECT_FALSE(rws_isopen(w.h));
    }
    Handle r;
    ASSERT_EQ(r.open(path, RWBS_OPEN_READONLY), 0);
    EXPECT_EQ(rws_kh(r.h), kh);
    expectSame(r.h, glyphs, how);
    if (instructions) {
        Buffer b;
        // Only the first and last characters have their instructions compared; the outlines of all
        // of them were compared above.
        for (int32_t num : {1, (int32_t)glyphs.size()}) {
            ASSERT_EQ(rwbs_read(r.h, b.b, num, 0), 0);
            std::vector<uint8_t> bl = blob((uint16_t)(num - 1));
            EXPECT_EQ(zzi_compare(rwb_zzi(b.b), bl.data()), 0) << num;
        }
    }
}

std::vector<FontGlyph> drawn(std::vector<FontGlyph> all)
{
    // Glyphs without points, such as blanks, are dropped because expectSame takes the smallest x
    // of each glyph.
    all.erase(std::remove_if(all.begin(), all.end(), [](const FontGlyph &g) { return g.k.empty(); }), all.end());
    return all;
}

// 300 FreeSerif glyphs made ZQ at 15000 units.
std::vector<FontGlyph> serifZq()
{
    std::vector<FontGlyph> all = drawn(velmotest::freeSerifGlyphs()), out;
    // The step spreads the picks over the whole font: 3600 glyphs give a step of 12. The font must
    // have at least 300 drawn glyphs, since a smaller count makes the step 0 and i would not
    // advance.
    for (size_t i = 0; out.size() < 300 && i < all.size(); i += all.size() / 300) {
        FontGlyph f = all[i];
        std::vector<shortint> kh(6002);
        integer lk = 6002, st = 0, n = (integer)f.k.size(), cap = 40000, tot = 0;
        // Builds the contour table in kh from the points; betozq_ takes that table together with
        // the same points, so this call has to come first.
        fkhzq_(f.k.data(), f.x.data(), f.y.data(), &n, kh.data(), &lk, &st);
        FontGlyph z;
        z.gid = f.gid;
        // The output arrays are given their full capacity before the call, because betozq_ writes
        // through bare pointers, and are cut to the tot points produced afterwards.
        z.k.resize((size_t)cap);
        z.x.resize((size_t)cap);
        z.y.resize((size_t)cap);
        // The source font has 1000 units to the body, so a factor of 15 gives 15000. The advance
        // and side bearing below are multiplied by the same factor to stay in proportion.
        real fact = 15;
        betozq_(kh.data(), &fact, f.k.data(), f.x.data(), f.y.data(), z.k.data(), z.x.data(), z.y.data(), &cap, &tot,
                &st);
        // Glyphs that fail to convert or give fewer than two points are passed over, so the result
        // may fall short of 300; the calling test asserts the count.
        if (st || tot < 2)
            continue;
        z.k.resize((size_t)tot);
        z.x.resize((size_t)tot);
        z.y.resize((size_t)tot);
        z.tw = 15 * f.tw;
        z.lsb = 15 * f.lsb;
        out.push_back(z);
    }
    return out;
}

} // namespace

TEST_F(RwsData, KindsUnitsAndMissingFiles)
{
    const std::string dir = tempDir();
    Handle h;
    // No extension: kind be; "z" is no kind.
    EXPECT_EQ(h.open(dir + "/glyphs", RWBS_OPEN_READNEW), 0);
    EXPECT_TRUE(rws_format_be(h.h));
    EXPECT_EQ(rws_kxytype(h.h), RWBS_KXY_BE);
    EXPECT_EQ(std::string(h.h->ext), "be");
    rws_close(h.h);
    EXPECT_EQ(h.open(dir + "/glyphs", RWBS_OPEN_READNEW, "z"), RWBS_FMT_ERR);
    // The extension is kept as two letters, a single one being padded with a blank.
    EXPECT_EQ(std::string(h.h->ext), "z ");
    EXPECT_FALSE(rws_isopen(h.h));
    for (const char *ext : {"zq", "be", "qq", "sc", "zb", "zz"}) {
        const std::string p = dir + "/missing." + ext;
        // Read-only and read-write opening need an existing file; creating one is left to the two
        // NEW modes.
        EXPECT_EQ(h.open(p, RWBS_OPEN_READONLY), 2) << ext;
        EXPECT_EQ(h.open(p, RWBS_OPEN_READWRITE), 2) << ext;
        EXPECT_FALSE(rws_isopen(h.h));
        EXPECT_EQ(access(p.c_str(), F_OK), -1) << ext; // a failed open writes nothing
    }
    // A missing .zq opened READNEW is created with the body-height words.
    ASSERT_EQ(h.open(dir + "/new.zq", RWBS_OPEN_READNEW), 0);
    int32_t vh, kh, mh, abst;
    rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vh, &kh, &mh,
                    &abst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr);
    // Without a header of its own the new file gets a body height of 15000, and the other heights
    // are two thirds, a half and a quarter of it.
    EXPECT_EQ(kh, 15000);
    EXPECT_EQ(vh, 10000);
    EXPECT_EQ(mh, 7500);
    EXPECT_EQ(abst, 3750);
    const int32_t unit = h.h->lun;
    // Holds only while no other handle is open, which the reset in SetUp provides for. The table
    // entry is set while the unit is in use, and closing clears it and returns lun to 0.
    EXPECT_EQ(unit, 99); // the highest free unit
    EXPECT_TRUE(fp_rwsrwb[unit]);
    rws_close(h.h);
    EXPECT_FALSE(fp_rwsrwb[unit]);
    EXPECT_EQ(h.h->lun, 0);
    // A taken unit is refused; with every unit taken, unit 0 finds none.
    {
        Handle a, b;
        ASSERT_EQ(a.open(dir + "/a.zb", RWBS_OPEN_WRITENEW), 0);
        // A nonzero lun before opening requests that very unit. The first request names a unit
        // still held by a, the second a number above the highest unit, and both are refused with
        // the same status.
        b.h->lun = a.h->lun;
        EXPECT_EQ(b.open(dir + "/b.zb", RWBS_OPEN_WRITENEW), RWBS_LUN_ERR);
        b.h->lun = 100;
        EXPECT_EQ(b.open(dir + "/b.zb", RWBS_OPEN_WRITENEW), RWBS_LUN_ERR);
    }
    // Takes all the units from 1 to 99. The vector is built at its final size, so no Handle is
    // copied; a copy would free the same handle a second time.
    std::vector<Handle> many(99);
    for (size_t i = 0; i < many.size(); ++i)
        ASSERT_EQ(many[i].open(dir + "/u" + std::to_string(i) + ".zq", RWBS_OPEN_READNEW), 0) << i;
    Handle last;
    // lun is 0 here, which asks for any free unit, and none is left.
    EXPECT_EQ(last.open(dir + "/last.zq", RWBS_OPEN_READNEW), RWBS_LUN_ERR);
    EXPECT_EQ(rws_open(nullptr, "x.zq", nullptr, 0), RWBS_NO_RWS_DATA);
    EXPECT_EQ(rws_open(last.h, nullptr, nullptr, 0), RWBS_INVAL_ARG);
}

// A container's body height is the header word rws_font_header reads: the
// value written, 15000 for none (zero or below), cut to 16 bits; the
// status of the last operation stays.
TEST_F(RwsData, ContainerBodyHeightIsTheHeaderWord)
{
    const std::string dir = tempDir();
    for (const char *ext : {"zb", "zz"}) {
        Handle h;
        ASSERT_EQ(h.open(dir + "/kh." + ext, RWBS_OPEN_WRITENEW), 0) << ext;
        // The values cover ordinary heights, the smallest valid one, the two that fall back to
        // 15000 (0 and -7) and 32767, the largest signed 16-bit number.
        for (int32_t kh : {1000, 15000, 1, 0, -7, 32767, 20000}) {
            int32_t w = kh;
            ASSERT_EQ(rws_font_header(h.h, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, &w, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                      0);
            int32_t r = 0;
            rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &r,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr);
            EXPECT_EQ(r, kh > 0 ? kh : 15000) << ext << " " << kh;
            // A marker status: rws_kh must answer without recording a status of its own, or a
            // caller would lose the result of its last real operation.
            h.h->ista = 5;
            EXPECT_EQ(rws_kh(h.h), r) << ext << " " << kh;
            EXPECT_EQ(h.h->ista, 5);
            // A body size beyond 16 bits (set in the container itself) is cut as the word is.
            h.h->pzz->ZZFohd.lBodySize = 70000 + kh;
            rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &r,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr);
            // Both ways of reading must cut alike. For kh 1000 the size is 71000, whose low 16
            // bits are 71000 - 65536 = 5464.
            EXPECT_EQ(rws_kh(h.h), r) << ext << " " << kh;
        }
    }
}

// The kind comes from the two letters without regard to their case; other
// bytes (a blank, non-ASCII letters) name no kind.
TEST_F(RwsData, KindLettersIgnoreCase)
{
    struct Case {
        const char *ext;
        int32_t kxy;
        bool container;
    };
    const Case cases[] = {
        {"be", RWBS_KXY_BE, false}, {"BE", RWBS_KXY_BE, false}, {"zB", RWBS_KXY_BE, true},
        {"ZZ", RWBS_KXY_ZQ, true},  {"Zq", RWBS_KXY_ZQ, false}, {"QQ", RWBS_KXY_QQ, false},
        {"sC", RWBS_KXY_SC, false}, {"z ", 0, false},           {"\xda\xc2", 0, false},
        {"\xfa\xe2", 0, false},     {"b\xc5", 0, false},
    };
    rws_data h;
    for (const Case &c : cases) {
        // No file is opened: the kind is judged from the two extension bytes alone, so a fresh
        // handle with those bytes set is enough.
        rws_init(&h, 0);
        memcpy(h.ext, c.ext, 2);
        // Letters that name no kind give a contour type of 0. The containers share the contour
        // types of the plain files: zb goes with be and zz with zq.
        EXPECT_EQ(rws_kxytype(&h), c.kxy) << c.ext;
        EXPECT_EQ(rws_format_zb(&h) || rws_format_zz(&h), c.container) << c.ext;
    }
}

TEST_F(RwsData, ClosedHandleDefaultsAndHeaderFields)
{
    // The starting values differ from the expected defaults, so each check proves that the call
    // stored something.
    int32_t kh = 0, pt = 0, ken = 0, snum = -1;
    char fname[13] = "x";
    // A read with a null handle still fills the given fields with defaults instead of leaving them
    // untouched.
    rws_font_header(nullptr, 0, &snum, fname, nullptr, nullptr, nullptr, nullptr, &ken, nullptr, nullptr, &kh,
                    nullptr, nullptr, nullptr, nullptr, nullptr, &pt, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    EXPECT_EQ(kh, 15000);
    EXPECT_EQ(pt, 12);
    EXPECT_EQ(ken, 1);
    EXPECT_EQ(snum, 0);
    EXPECT_STREQ(fname, "");
    Handle closed;
    EXPECT_EQ(rws_kh(closed.h), 15000);
    EXPECT_EQ(rws_number_of_characters(closed.h), 0);
    EXPECT_EQ(rws_index_of_zynnum(closed.h, 1), -1);
    // Saving or closing a handle that is not open counts as success, while a null handle is an
    // error.
    EXPECT_EQ(rws_save(closed.h), 0);
    EXPECT_EQ(rws_close(closed.h), 0);
    EXPECT_EQ(rws_save(nullptr), RWBS_NO_RWS_DATA);
    EXPECT_EQ(rws_ista(nullptr), -1);

    // Every field round-trips through a save for all six kinds.
    for (const char *ext : {"be", "zq", "qq", "sc", "zb", "zz"}) {
        SCOPED_TRACE(ext);
        const std::string path = tempDir() + "/head." + ext;
        // zz is true for both containers, zb and zz, and false for zq: it tests for a z not
        // followed by q.
        const bool sc = std::string(ext) == "sc", zz = ext[0] == 'z' && ext[1] != 'q';
        {
            Handle h;
            ASSERT_EQ(h.open(path, RWBS_OPEN_WRITENEW), 0);
            int32_t snum = 7, crdat[3] = {3, 4, 2020}, chdat[3] = {5, 6, 2021}, ken = 2, anz = 99, vh = 700,
                    khv = 1000, mh = 500, abst = 250, zab = 11, sst = 80, pt = 10, mw = 3, xpix = 1, ypix = 2,
                    xres = 300, yres = 301, scd = 9, cw = 20, ch = 21;
            double kw = 12.25;
            // Each text array has one byte more than its longest text, for the terminating zero:
            // 12, 80 and 2 characters.
            char fname[13] = "Fontname", sname[81] = "A longer text", format[3] = "XY";
            ASSERT_EQ(rws_font_header(h.h, 1, &snum, fname, sname, format, crdat, chdat, &ken, &anz, &vh, &khv, &mh,
                                      &abst, &zab, &sst, &kw, &pt, &mw, &xpix, &ypix, &xres, &yres, &scd, &cw, &ch),
                      0);
            // ifun 1 leaves anz, format, chdat and scd.
            int32_t a = -1;
            rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &a, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
            EXPECT_EQ(a, 0);
            if (!zz) {
                anz = 5;
                // Function 2 reaches the fields that function 1 leaves alone. The count of 5 is
                // read back from the open handle only, since saving replaces it.
                ASSERT_EQ(rws_font_header(h.h, 2, nullptr, nullptr, nullptr, format, nullptr, chdat, nullptr, &anz,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, &scd, nullptr, nullptr),
                          0);
                rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &a, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                EXPECT_EQ(a, 5);
            }
            ASSERT_EQ(rws_save(h.h), 0);
        }
        // The writing handle went out of scope above, so these values have been through the file.
        Handle h;
        ASSERT_EQ(h.open(path, RWBS_OPEN_READONLY), 0);
        int32_t snum, crdat[3], chdat[3], ken, anz, vh, khv, mh, abst, zab, sst, pt, mw, xpix, ypix, xres, yres, scd,
            cw, ch;
        double kw;
        char fname[13], sname[81], format[3];
        ASSERT_EQ(rws_font_header(h.h, 0, &snum, fname, sname, format, crdat, chdat, &ken, &anz, &vh, &khv, &mh, &abst,
                                  &zab, &sst, &kw, &pt, &mw, &xpix, &ypix, &xres, &yres, &scd, &cw, &ch),
                  0);
        EXPECT_EQ(khv, 1000);
        EXPECT_EQ(vh, 700);
        EXPECT_EQ(mh, 500);
        EXPECT_EQ(abst, 250);
        // The angle is stored in tenths: 12.25 becomes 123 tenths and reads back as 12.3.
        EXPECT_NEAR(kw, 12.3, 1e-9);
        if (zz) {
            EXPECT_EQ(anz, 0);
            continue; // a container keeps the body heights, the texts and the italic angle
        }
        EXPECT_EQ(snum, 7);
        EXPECT_STREQ(fname, "Fontname");
        EXPECT_STREQ(sname, "A longer text");
        EXPECT_STREQ(format, "XY");
        EXPECT_EQ(crdat[2], 2020);
        EXPECT_GE(chdat[2], 2020); // the save dates the change
        EXPECT_EQ(ken, 2);
        EXPECT_EQ(anz, 0); // the save writes the address-book count
        EXPECT_EQ(zab, 11);
        EXPECT_EQ(sst, 80);
        EXPECT_EQ(pt, 10);
        EXPECT_EQ(mw, 3);
        // The resolution, scd and cell size fields belong to sc files; the other plain kinds read
        // them back as 0 although values were passed in.
        EXPECT_EQ(xres, sc ? 300 : 0);
        EXPECT_EQ(scd, sc ? 9 : 0);
        EXPECT_EQ(ch, sc ? 21 : 0);
    }
    // kw in tenths of a degree, halves away from zero.
    Handle h;
    ASSERT_EQ(h.open(tempDir() + "/kw.be", RWBS_OPEN_WRITENEW), 0);
    for (double kw : {12.25, -12.25}) {
        ASSERT_EQ(rws_font_header(h.h, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kw, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                  0);
        // This word of the header buffer holds the angle. 12.25 * 10 is exactly 122.5 in binary,
        // so the test really meets the halfway case: 123 and, for the negative angle, -123.
        EXPECT_EQ(h.h->iobuf[65], kw > 0 ? 123 : -123);
    }
}

TEST_F(RwsData, ContainerHeaderWriteKeepsFieldsNotGiven)
{
    Handle h;
    ASSERT_EQ(h.open(tempDir() + "/keep.zb", RWBS_OPEN_WRITENEW), 0);
    int32_t vh = 700, kh = 1000, mh = 500, abst = 250;
    rws_font_header(h.h, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vh, &kh, &mh,
                    &abst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr);
    // The whole-font export writes only the body height.
    int32_t kh2 = 2048;
    rws_font_header(h.h, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kh2,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
    // Cleared so that the values checked below must come from the header. kh needs no clearing
    // because its old value, 1000, differs from the expected 2048.
    vh = mh = abst = 0;
    rws_font_header(h.h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vh, &kh, &mh,
                    &abst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr);
    EXPECT_EQ(kh, 2048);
    EXPECT_EQ(vh, 700);
    EXPECT_EQ(mh, 500);
    EXPECT_EQ(abst, 250);
}

TEST_F(RwsData, NumbersIndexAndObsolete)
{
    for (const char *ext : {"zq", "zz"}) {
        SCOPED_TRACE(ext);
        Handle h;
        ASSERT_EQ(h.open(tempDir() + "/numbers." + ext, RWBS_OPEN_WRITENEW), 0);
        Buffer b;
        FontGlyph g;
        // A closed square of side 100: the fifth point repeats the first.
        g.k = {12, 13, 13, 13, 13};
        g.x = {0, 100, 100, 0, 0};
        g.y = {0, 0, 100, 100, 0};
        g.tw = 200;
        g.lsb = 50;
        // The gaps leave numbers that must not be found, and 40000 lies above 32767, so a number
        // kept as a signed 16-bit word would fail here.
        for (int32_t n : {1, 3, 5, 7, 9, 40000}) {
            load(b.b, g, n, RWBS_KXY_ZQ, 15000);
            ASSERT_EQ(rwbs_write(h.h, b.b), 0) << n;
        }
        const int32_t i40 = rws_index_of_zynnum(h.h, 40000);
        ASSERT_GE(i40, 0);
        EXPECT_EQ(rws_zynnum_by_index(h.h, i40), 40000);
        EXPECT_EQ(rws_index_of_zynnum(h.h, 2), -1);
        EXPECT_EQ(rws_index_of_zynnum(h.h, 0), -1);
        // Indices are zero-based: six characters take 0 to 5, and 6 is the first one outside.
        EXPECT_EQ(rws_zynnum_by_index(h.h, 6), -1);
        int32_t *list = nullptr, n = 0;
        ASSERT_EQ(rws_zynnum_list_alloc(h.h, 1, &list, &n), 0);
        // The list comes back in ascending order. It is allocated for the caller, who releases it
        // with free.
        EXPECT_EQ(std::vector<int32_t>(list, list + n), (std::vector<int32_t>{1, 3, 5, 7, 9, 40000}));
        free(list);
        // (3, 7, 0): 0 ends the list; 1, 5, 9 and 40000 go.
        const int32_t keep[] = {3, 7, 0};
        // Each removed character is reported on standard output; capturing it keeps the test log
        // quiet and lets the lines be counted.
        testing::internal::CaptureStdout();
        ASSERT_EQ(rws_delete_obsolete(h.h, keep, 3), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4);
        EXPECT_NE(out.find("rws_delete_obsolete() : character 5 removed from font file \""), std::string::npos);
        EXPECT_EQ(rws_number_of_characters(h.h), 2);
        // A null list is refused with a count of 1 but accepted with 0, where it means an empty
        // list: nothing is kept and every character goes.
        EXPECT_EQ(rws_delete_obsolete(h.h, nullptr, 1), RWBS_INVAL_ARG);
        EXPECT_EQ(rws_delete_obsolete(h.h, keep, -1), RWBS_INVAL_ARG);
        testing::internal::CaptureStdout();
        EXPECT_EQ(rws_delete_obsolete(h.h, nullptr, 0), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(rws_number_of_characters(h.h), 0);
        EXPECT_EQ(rwbs_read(h.h, b.b, 3, 0), 18);
        // A failed read does not leave the previous character in the buffer: it is marked as not
        // found, with number -1 and no points.
        EXPECT_TRUE(rwb_notfound(b.b));
        EXPECT_EQ(rwb_zynnum(b.b), -1);
        EXPECT_EQ(rwb_zqtot(b.b), 0);
    }
    // Comparison: valid numbers ascending, invalid ones last.
    int32_t v[] = {5, -1, 2, 0, 9};
    qsort(v, 5, sizeof(int32_t), rwbs_compare_zynnum);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[2], 9);
    // The order of the two invalid numbers, 0 and -1, is left open; they only have to follow 2, 5
    // and 9.
    EXPECT_LE(v[3], 0);
}

TEST_F(RwsData, WriteMovesToMinimumXZeroAndReadNext)
{
    for (const char *ext : {"be", "zb"}) {
        SCOPED_TRACE(ext);
        Handle h;
        ASSERT_EQ(h.open(tempDir() + "/minx." + ext, RWBS_OPEN_WRITENEW), 0);
        Buffer b;
        FontGlyph g;
        g.k = {12, 13, 13, 13, 13};
        // The smallest x equals the side bearing of 120, so the move made by writing is easy to
        // see.
        g.x = {120, 300, 300, 120, 120};
        g.y = {0, 0, 100, 100, 0};
        g.tw = 500;
        g.lsb = 120;
        load(b.b, g, 4, RWBS_KXY_BE, 1000);
        ASSERT_EQ(rwbs_write(h.h, b.b), 0);
        // Writing changes the caller's own buffer: x 120 becomes 0 while the side bearing keeps
        // 120. Code that needs the original points has to load them again, as is done below.
        EXPECT_EQ(rwb_xmin(b.b), 0.f);
        EXPECT_EQ(b.b->x[0], 0.f);
        EXPECT_EQ(rwb_lsb(b.b), 120.0);
        load(b.b, g, 2, RWBS_KXY_BE, 1000);
        ASSERT_EQ(rwbs_write(h.h, b.b), 0);
        // Next after -1 is the first character.
        Buffer r;
        ASSERT_EQ(rwbs_read(h.h, r.b, -1, 1), 0);
        // The characters were written as 4, then 2, but are stepped through by ascending number.
        EXPECT_EQ(rwb_zynnum(r.b), 2);
        ASSERT_EQ(rwbs_read(h.h, r.b, 2, 1), 0);
        EXPECT_EQ(rwb_zynnum(r.b), 4);
        EXPECT_EQ(rwb_lsb(r.b), 120.0);
        EXPECT_EQ(rwb_twid(r.b), 500.0);
        // There is no character after the last one. The nonzero status is what ends a loop that
        // steps through a file.
        EXPECT_NE(rwbs_read(h.h, r.b, 4, 1), 0);
        // An empty character of this file.
        ASSERT_EQ(rwbs_init(h.h, r.b, 8), 0);
        EXPECT_EQ(rwb_kxytype(r.b), RWBS_KXY_BE);
        EXPECT_EQ(rwb_zqtot(r.b), 0);
        // A fresh character starts with an advance of one body height and half of that, in whole
        // units, as its side bearing.
        EXPECT_EQ(rwb_twid(r.b), rws_kh(h.h));
        EXPECT_EQ(rwb_lsb(r.b), rws_kh(h.h) / 2);
    }
}

// A .be record keeps its side bearing rounded and places each point by it:
// x + lsb read back is the nearest integer to the point's place in the
// glyph (x - xmin + lsb), y its own nearest integer (with a fractional
// smallest x of 66.67 the side bearing was cut to 66 and 1306 read 1305;
// with ymin -0.4, 100.3 read 101).
TEST_F(RwsData, RecordPlacesPointsByTheRoundedSideBearing)
{
    Handle h;
    ASSERT_EQ(h.open(tempDir() + "/placed.be", RWBS_OPEN_WRITENEW), 0);
    Buffer b;
    FontGlyph g;
    g.k = {12, 13, 13, 13, 13};
    g.x = {66.67f, 1306, 1306, 66.67f, 66.67f};
    g.y = {-0.4f, -0.4f, 100.3f, 100.3f, -0.4f};
    g.tw = 1466;
    g.lsb = 66.67f;
    load(b.b, g, 3, RWBS_KXY_BE, 2048);
    ASSERT_EQ(rwbs_write(h.h, b.b), 0);
    Buffer r;
    ASSERT_EQ(rwbs_read(h.h, r.b, 3, 0), 0);
    EXPECT_EQ(rwb_lsb(r.b), 67.0);
    ASSERT_EQ(rwb_zqtot(r.b), 5);
    const float wx[] = {67, 1306, 1306, 67, 67}, wy[] = {0, 0, 100, 100, 0};
    for (int i = 0; i < 5; ++i) {
        // For the right edge the stored x is 1306 - 67 = 1239, and adding the bearing gives 1306
        // again. Rounding the width 1239.33 and cutting the bearing to 66 would have given 1305.
        EXPECT_EQ(r.b->x[i] + rwb_lsb(r.b), wx[i]) << i;
        EXPECT_EQ(r.b->y[i], wy[i]) << i;
    }
}

// rwbs_write_current writes an outline whose contour header is current as
// rwbs_write writes it (the header not rebuilt): nested contours of both
// read back alike, header and points, in both kinds of file.
TEST_F(RwsData, WriteCurrentAsWrite)
{
    for (const char *ext : {"be", "zb"}) {
        SCOPED_TRACE(ext);
        Handle h;
        ASSERT_EQ(h.open(tempDir() + "/current." + ext, RWBS_OPEN_WRITENEW), 0);
        FontGlyph g;
        // An outer rectangle, an inner one running the opposite way inside it, and a separate
        // third one beside them, so the contour header has both nested and unnested entries to
        // record.
        g.k = {12, 13, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13, 13, 13, 13};
        g.x = {100, 600, 600, 100, 100, 200, 200, 500, 500, 200, 700, 900, 900, 700, 700};
        g.y = {0, 0, 700, 700, 0, 100, 600, 600, 100, 100, 0, 0, 300, 300, 0};
        g.tw = 1000;
        g.lsb = 100;
        Buffer a, c;
        // Two buffers are loaded because writing moves the points; each call has to start from the
        // same untouched outline.
        load(a.b, g, 1, RWBS_KXY_BE, 1000);
        load(c.b, g, 2, RWBS_KXY_BE, 1000);
        ASSERT_EQ(rwbs_write(h.h, a.b), 0);
        ASSERT_EQ(rwbs_write_current(h.h, c.b), 0);
        Buffer ra, rc;
        ASSERT_EQ(rwbs_read(h.h, ra.b, 1, 0), 0);
        ASSERT_EQ(rwbs_read(h.h, rc.b, 2, 0), 0);
        ASSERT_EQ(rwb_number_of_contours(ra.b), 3);
        ASSERT_EQ(rwb_number_of_contours(rc.b), 3);
        // The contour header takes two leading entries and six for each contour, 20 in all for
        // these three.
        for (int i = 0; i < 2 + 6 * 3; ++i)
            EXPECT_EQ(ra.b->khead[i], rc.b->khead[i]) << i;
        ASSERT_EQ(rwb_zqtot(rc.b), rwb_zqtot(ra.b));
        for (int32_t i = 0; i < rwb_zqtot(ra.b); ++i) {
            EXPECT_EQ(ra.b->k[i], rc.b->k[i]) << i;
            EXPECT_EQ(ra.b->x[i], rc.b->x[i]) << i;
            EXPECT_EQ(ra.b->y[i], rc.b->y[i]) << i;
        }
        EXPECT_EQ(rwb_lsb(rc.b), 100.0);
    }
}

TEST_F(RwsData, ReadOnlyContainerRefusesWrites)
{
    const std::string path = tempDir() + "/ro.zb";
    {
        // Leaves an empty but valid container behind, closed at the end of the scope before it is
        // opened read-only.
        Handle h;
        ASSERT_EQ(h.open(path, RWBS_OPEN_WRITENEW), 0);
        ASSERT_EQ(rws_save(h.h), 0);
    }
    const std::string before = readFile(path);
    Handle h;
    ASSERT_EQ(h.open(path, RWBS_OPEN_READONLY), 0);
    Buffer b;
    FontGlyph g;
    g.k = {12, 13, 13, 13, 13};
    g.x = {0, 100, 100, 0, 0};
    g.y = {0, 0, 100, 100, 0};
    load(b.b, g, 1, RWBS_KXY_BE, 1000);
    EXPECT_EQ(rwbs_write(h.h, b.b), 22);
    EXPECT_EQ(rws_delete(h.h, 1), 22);
    rws_close(h.h);
    // Compared after closing, so a write delayed until the close would show up as well.
    EXPECT_EQ(readFile(path), before);
}

TEST_F(RwsData, FreeSerifThroughZbAndBe)
{
    std::vector<FontGlyph> glyphs = drawn(velmotest::freeSerifGlyphs());
    // Guards against passing on next to nothing if the font yields few glyphs.
    ASSERT_GT(glyphs.size(), 3000u);
    // The be record changes some labels, which the first Expect value allows for; the container
    // below must return them unaltered, and carries instructions too.
    roundTrip(tempDir() + "/FreeSerif.be", glyphs, RWBS_KXY_BE, 1000, {true});
    roundTrip(tempDir() + "/FreeSerif.zb", glyphs, RWBS_KXY_BE, 1000, {false}, true);
}

TEST_F(RwsData, DejaVuSansThroughQq)
{
    std::vector<FontGlyph> glyphs = velmotest::dejaVuSimpleGlyphs();
    ASSERT_GT(glyphs.size(), 2000u);
    roundTrip(tempDir() + "/DejaVuSans.qq", glyphs, RWBS_KXY_QQ, 2048, {true});
}

TEST_F(RwsData, FreeSerifZqThroughZzAndZq)
{
    std::vector<FontGlyph> glyphs = serifZq();
    // serifZq may return fewer glyphs when conversions fail, so the full number is required here.
    ASSERT_EQ(glyphs.size(), 300u);
    // Glyphs wider than the coordinate words are stored in steps of 2.
    roundTrip(tempDir() + "/FreeSerif.zq", glyphs, RWBS_KXY_ZQ, 15000, {false, 2});
    roundTrip(tempDir() + "/FreeSerif.zz", glyphs, RWBS_KXY_ZQ, 15000, {false, 2}, true);
}

// Saving under a new name as the glyph store does: a new file, the header
// copied, every glyph written, the ones no longer held deleted, saved.
TEST_F(RwsData, SaveUnderNewName)
{
    std::vector<FontGlyph> glyphs = drawn(velmotest::freeSerifGlyphs());
    glyphs.resize(40);
    for (const char *ext : {"zb", "be"}) {
        SCOPED_TRACE(ext);
        const std::string src = tempDir() + "/src." + ext, dst = tempDir() + "/dst." + ext;
        roundTrip(src, glyphs, RWBS_KXY_BE, 1000, {ext[0] == 'b'});
        Handle from, to;
        ASSERT_EQ(from.open(src, RWBS_OPEN_READONLY), 0);
        ASSERT_EQ(to.open(dst, RWBS_OPEN_WRITENEW), 0);
        // A stale character in the target that the source does not hold.
        Buffer b;
        // Number 900 lies outside the source's 1 to 40, so copying the glyphs cannot overwrite it
        // and only the removal step can take it out.
        load(b.b, glyphs[0], 900, RWBS_KXY_BE, 1000);
        ASSERT_EQ(rwbs_write(to.h, b.b), 0);
        ASSERT_EQ(rws_copy_fontheader(to.h, from.h), 0);
        EXPECT_EQ(rws_kh(to.h), 1000);
        std::vector<int32_t> nums;
        // Starting from -1 gives the first character, and each number read is the starting point
        // for the next. Any nonzero status ends the loop, an error as well as the end of the file,
        // so the count is checked afterwards.
        for (int32_t n = -1; rwbs_read(from.h, b.b, n, 1) == 0; n = rwb_zynnum(b.b)) {
            ASSERT_EQ(rwbs_write(to.h, b.b), 0);
            nums.push_back(rwb_zynnum(b.b));
        }
        EXPECT_EQ(nums.size(), glyphs.size());
        testing::internal::CaptureStdout();
        // The list names everything just copied, and whatever the target holds beyond it is
        // deleted. An incomplete list would delete wanted characters, so it is built only from
        // successful writes.
        ASSERT_EQ(rws_delete_obsolete(to.h, nums.data(), (int32_t)nums.size()), 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("character 900 removed"), std::string::npos);
        ASSERT_EQ(rws_save(to.h), 0);
        rws_close(to.h);
        Handle r;
        ASSERT_EQ(r.open(dst, RWBS_OPEN_READONLY), 0);
        expectSame(r.h, glyphs, {ext[0] == 'b'});
    }
}

TEST_F(RwsData, DamagedFilesThroughTheHandle)
{
    std::vector<FontGlyph> glyphs = drawn(velmotest::freeSerifGlyphs());
    glyphs.resize(6);
    for (const char *ext : {"zq", "be", "zb", "zz"}) {
        SCOPED_TRACE(ext);
        const std::string path = tempDir() + "/seed." + ext;
        // The second letter decides: zq and zz hold ZQ outlines, be and zb hold BE outlines.
        const bool zq = ext[1] == 'q' || ext[1] == 'z';
        roundTrip(path, glyphs, zq ? RWBS_KXY_ZQ : RWBS_KXY_BE, 1000, {!zq && ext[0] == 'b'});
        const std::string bytes = readFile(path), damaged = tempDir() + "/damaged." + ext;
        velmotest::Mutation how;
        how.rounds = 150;
        how.front = 4096;
        velmotest::mutate(bytes, how, [&](const uint8_t *p, uint32_t len, int) {
            // A private copy of the damaged bytes, kept to compare the file with after a refused
            // open.
            const std::string d(reinterpret_cast<const char *>(p), len);
            // A fatal assertion here leaves the lambda only, so the remaining rounds still run.
            ASSERT_TRUE(writeFile(damaged, d));
            // Each round starts from a reset module, so that state left by one damaged file cannot
            // decide the outcome of the next.
            rws_reset();
            Handle h;
            testing::internal::CaptureStdout();
            for (int mode : {RWBS_OPEN_READONLY, RWBS_OPEN_READWRITE}) {
                // Damage may be refused or accepted. When refused, the handle must stay closed and
                // the file unchanged, in read-write mode too; when accepted, reading and closing
                // merely have to come to an end.
                if (h.open(damaged, mode) != 0) {
                    EXPECT_FALSE(rws_isopen(h.h));
                    EXPECT_EQ(readFile(damaged), d);
                    continue;
                }
                Buffer b;
                int32_t n = -1, guard = 0;
                // The guard stops at the twentieth successful read, so damaged numbers that lead
                // back to earlier characters cannot keep the loop running. The undamaged seed has
                // only six characters.
                while (rwbs_read(h.h, b.b, n, 1) == 0 && ++guard < 20)
                    n = rwb_zynnum(b.b);
                rws_number_of_characters(h.h);
                rws_close(h.h);
            }
            testing::internal::GetCapturedStdout();
        });
    }
}

} // namespace test_rwsdata
} // namespace
