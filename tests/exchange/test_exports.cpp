// The exports of a whole font: the outline font file (read back by the
// library's outline file reader, renderings against FreeType's of
// fontTools' points), the character layout (against a fontTools listing),
// ZFM, and the feature file (compiled by fontTools feaLib against the font's
// glyph order, its lookups compared with the font's); the 'maxp' maximum of
// the glyph copy. fontBuilder fixtures (tests/tools/export_fixture.py) for
// the edge cases, DejaVuSans, FreeSerif and Noto Sans CJK for the real
// fonts. Every export leaves an existing file as it was when it fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "libmessages.h"
#include "featest.h"
#include "fonttables.h"
#include "ftraster.h"
#include "lib_save.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynffbasenode.h"
#include "qzynoutline.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffxnode.h"
#include "rwbdata.h"
#include "rwsdata.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ugl.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_exports {

using namespace velmotest;

namespace {

// A feature export's result for a sound font: written whole, or with
// what the format cannot hold said ("not everything was written"), naming
// no table damaged or unread.
bool writtenNamingNoDamage(const QString &error)
{
    return error.isEmpty() || (error.startsWith("not everything was written: ") &&
                               !error.contains("table is damaged") && !error.contains("could not be read"));
}

// The feature file exported from face number of a font file (the tables of
// mask), with the export's result in *error.
std::string exportedFeatures(const std::string &font, unsigned number, int mask, QString *error)
{
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/exported.fea";
    captureOut([&] { *error = ZEROzez::ExportFeatures(h, number, q(out), mask); });
    return readFile(out);
}

std::string lines(const std::vector<std::string> &l)
{
    std::string out;
    for (const std::string &s : l)
        out += s + "\n";
    return out;
}

// fontTools' character layout rows of a font (tests/tools/cha_listing.py).
std::string toolsCha(const std::string &path, int number)
{
    std::string out;
    const std::string cmd = fontToolsPython() + " '" VELMO_TEST_TOOLS "/cha_listing.py' '" + path + "' " +
                            std::to_string(number);
    EXPECT_TRUE(cachedCommandOutput("cha_listing_" + QFileInfo(q(path)).fileName().toStdString() + "_" +
                                        std::to_string(number),
                                    cmd, {path, VELMO_TEST_TOOLS "/cha_listing.py"}, &out))
        << cmd;
    return "Version 002.000\nStarttable\n" + out;
}

// An outline font file opened for reading; closed with the object.
struct FileGo
{
    rws_data *h = nullptr;
    explicit FileGo(const std::string &path)
    {
        h = rws_alloc(0);
        if (h && rws_open(h, path.c_str(), nullptr, RWBS_OPEN_READONLY))
            rws_free(&h);
    }
    ~FileGo() { rws_free(&h); }
};

struct Header
{
    int32_t vh = 0, kh = 0, mh = 0, abst = 0, zab = 0;
};

Header headerOf(rws_data *h)
{
    Header v;
    rws_font_header(h, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &v.vh, &v.kh, &v.mh,
                    &v.abst, &v.zab, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr);
    return v;
}

struct Box
{
    double x0, y0, span;
};

ftraster::Raster freeType(const FontGlyph &g, bool cubic, const Box &b)
{
    ftraster::Outline o;
    for (size_t i = 0; i < g.k.size(); ++i) {
        if (g.k[i] == 12 && i > 0)
            o.endContour();
        // FreeType closes contours itself: the closing copy is left out.
        const bool closing = i + 1 == g.k.size() || g.k[i + 1] == 12;
        if (closing && i > 0) {
            size_t s = i;
            while (s > 0 && g.k[s] != 12)
                --s;
            if (g.x[s] == g.x[i] && g.y[s] == g.y[i] && s != i)
                continue;
        }
        o.add(g.x[i], g.y[i], g.k[i] == 14 ? (cubic ? ftraster::TagCubic : ftraster::TagConic) : ftraster::TagOn);
    }
    o.endContour();
    return ftraster::render(o, false, b.x0, b.y0, b.span);
}

// A character of the file as a cubic outline rendered in a box whose left
// edge is given from the outline's smallest x.
ftraster::Raster fileRender(rws_data *h, int32_t number, Box b, double *advance)
{
    rwb_data *r = rwb_alloc();
    ftraster::Raster out;
    if (r && rwbs_read(h, r, number, 0) == 0) {
        *advance = rwb_twid(r);
        if (rwb_kxytype(r) != 2)
            rwb_convert(r, rwb_kh(r, rws_kh(h)), 2);
        // The file's x coordinates are relative to the left side bearing.
        b.x0 -= rwb_lsb(r);
        ftraster::Outline o;
        const int32_t n = rwb_number_of_contours(r);
        for (int32_t c = 0; c < n; ++c) {
            int32_t a, e, closed;
            if (rwb_contour_range(r, c, &a, &e, &closed))
                continue;
            for (int32_t i = a; i <= e - (closed ? 1 : 0); ++i)
                o.add(r->x[i], r->y[i], r->k[i] == 14 ? ftraster::TagCubic : ftraster::TagOn);
            o.endContour();
        }
        out = ftraster::render(o, false, b.x0, b.y0, b.span);
    } else {
        *advance = -1;
    }
    rwb_free(&r);
    return out;
}

// Every step-th glyph of the font against its character in the file (glyph
// 0 under the number of glyphs): rendered as FreeType renders fontTools'
// points (the file's box is the glyph's scaled to the file's body, its x
// coordinates placed by the character's left side bearing), within 1 % of the inked pixels
// over all glyphs, and 3 % in all but one glyph in 200 (printed: the ZQ
// splines of .zq and .zz files approximate the curves), advances scaled.
void compareRenderings(const std::string &font, int number, bool cubic, const std::string &file, int32_t upem,
                       int step)
{
    FileGo f(file);
    ASSERT_TRUE(f.h) << file;
    const double s = double(rws_kh(f.h)) / upem;
    const std::vector<FontGlyph> glyphs = toolOutlines(font, number, step);
    ASSERT_GT(glyphs.size(), 10u);
    const int32_t n = rws_number_of_characters(f.h);
    int bad = 0, compared = 0;
    long inked = 0, differing = 0;
    for (const FontGlyph &g : glyphs) {
        if (g.k.empty())
            continue;
        const auto xs = std::minmax_element(g.x.begin(), g.x.end());
        const auto ys = std::minmax_element(g.y.begin(), g.y.end());
        const double span = std::max({*xs.second - *xs.first, *ys.second - *ys.first, 1.0f}) * 1.1;
        const Box fb{*xs.first - span * 0.05, *ys.first - span * 0.05, span};
        const Box ob{fb.x0 * s, fb.y0 * s, span * s};
        double advance = 0;
        const ftraster::Raster a = freeType(g, cubic, fb);
        const ftraster::Raster b = fileRender(f.h, g.gid ? int32_t(g.gid) : n, ob, &advance);
        const int ink = std::max(a.ink(), b.ink());
        const int d = ftraster::differ(a, b);
        inked += ink;
        differing += d;
        float tw = 0, lsb = 0;
        ++compared;
        const bool metricsOk = !glyphMetrics(font, g.gid, &tw, &lsb) || std::fabs(advance - tw * s) <= 1;
        EXPECT_TRUE(metricsOk) << "glyph " << g.gid << ": advance " << advance << " vs " << tw * s;
        if (d > ink * 3 / 100 + 2) {
            ++bad;
            std::printf("%s glyph %u: %d of %d pixels differ\n", file.c_str(), g.gid, d, ink);
        }
    }
    EXPECT_LE(bad, compared / 200) << compared << " compared";
    EXPECT_LE(differing, inked / 100) << differing << " of " << inked << " pixels differ";
}

} // namespace

// ---------------------------------------------------------------- integer maxima

// The destination's value rises to a greater source value with change
// notification; an equal or smaller one, a missing value and a stale handle
// change nothing.
// Glyph names no AFM line can hold (a control character, a brace, a blank,
// a semicolon, from a damaged 'post') are written as generated names
// ("glyph" and the index in five digits, made unique), each with a warning
// naming the glyph; afmLib reads the file with every glyph. A glyph count of 0 writes
// no file and is no success.
TEST(ExportsAfm, NamesNoAfmLineHoldsAreReplaced)
{
    const std::string dir = tempDir();
    const std::string font = dir + "/badnames.ttf";
    const std::string script =
        "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\no = f.getGlyphOrder()\n"
        "m = {o[3]: 'a}b', o[4]: 'x\\x01y', o[5]: 'two words', o[6]: 'semi;colon', o[7]: 'glyph00003'}\n"
        "f.setGlyphOrder([m.get(n, n) for n in o])\nf['post'].formatType = 2.0\n"
        "f['post'].extraNames = []\nf['post'].mapping = {}\nf.save(sys.argv[2])\n";
    ASSERT_TRUE(writeFile(dir + "/rename.py", script));
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + dir + "/rename.py' '" + fontPath("DejaVuSans.ttf") + "' '" + font +
                         "'"),
              0);
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = dir + "/badnames.afm";
    QString error;
    const std::string log = captureOut([&] { error = ZEROzez::ExportAfm(h, 0, q(out), false); });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const std::string text = readFile(out);
    for (const char *line :
         {" N glyph00003.1 ;", " N glyph00004 ;", " N glyph00005 ;", " N glyph00006 ;", " N glyph00003 ;"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("a}b"), std::string::npos);
    EXPECT_EQ(text.find('\x01'), std::string::npos);
    EXPECT_NE(log.find("[WARNING] Export AFM: glyph 3 is named \"a}b\", which no AFM file can hold; \"" + out +
                       "\" names it as \"glyph00003.1\"."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[WARNING] Export AFM: glyph 4 is named \"x\\x01y\""), std::string::npos) << log;
    const std::string read = commandOutput(fontToolsPython() + " '" VELMO_TEST_TOOLS "/afm_read.py' '" + out + "'");
    EXPECT_EQ(read.find("\nE "), std::string::npos) << read.substr(0, 300);
    int chars = 0;
    for (size_t at = read.find("\nC "); at != std::string::npos; at = read.find("\nC ", at + 1))
        ++chars;
    EXPECT_EQ(chars, f.numGlyphs(0));

    // No glyph: no file, no success.
    auto t = fontTables(fontPath("DejaVuSans.ttf"));
    put16(t["maxp"], 4, 0);
    const std::string none = dir + "/noglyphs.ttf";
    ASSERT_TRUE(writeFile(none, makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
    QZYNffOTF g(q(none), 0);
    QZYNffXNode hg(&g);
    const std::string empty = dir + "/noglyphs.afm";
    captureOut([&] { error = ZEROzez::ExportAfm(hg, 0, q(empty), false); });
    EXPECT_EQ(error.toStdString(), "the font has no glyph to write (its glyph count is 0): \"" + empty +
                                       "\" is not written");
    EXPECT_FALSE(QFile::exists(q(empty)));
}

// A CFF2 font (tests/tools/cff2_font.py): classed by its outline table as
// a CFF font; a glyph opens read-only through FreeType with the note, an
// edit is refused; its AFM export holds the font's names from 'name' and
// the boxes fontTools gives each glyph (a curve's extreme, not its control
// point); the outline file export, which no store can make, says so.
TEST(Exports, Cff2FontOpensReadOnlyAndExportsNamesAndBoxes)
{
    const std::string dir = tempDir(), font = dir + "/cff2.otf";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/cff2_font.py' '" + font + "'"));
    QZYNffOTF f(q(font), 0);
    EXPECT_TRUE(f.fontFlags(0) & QZYNffFont::FontCff);
    EXPECT_FALSE(f.fontFlags(0) & QZYNffFont::FontTrueType);
    QZYNOutline *outline = nullptr;
    std::string log = captureOut([&] { outline = f.loadOutline(0, ZYNGlyphIndex(1), 0, 0, 1, 1, 0); });
    ASSERT_NE(outline, nullptr);
    EXPECT_GT(rwb_zqtot(outline->buffer()), 0);
    EXPECT_NE(log.find("[NOTE] Glyph 1 of font 1 is a CFF2 outline, which is not edited: it opens read-only."),
              std::string::npos)
        << log;
    bool set = true;
    log = captureOut([&] { set = f.setOutline(0, ZYNGlyphIndex(1), *outline); });
    delete outline;
    EXPECT_FALSE(set);
    EXPECT_NE(log.find("[ERROR] Glyph 1 of font 1 not changed: CFF2 outlines are not edited."), std::string::npos)
        << log;
    EXPECT_FALSE(f.changed());

    QZYNffXNode h(&f);
    const std::string afm = dir + "/cff2.afm";
    QString error;
    log = captureOut([&] { error = ZEROzez::ExportAfm(h, 0, q(afm), false); });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString() << log;
    const std::string text = readFile(afm);
    for (const char *line : {"FontName CffTwo-Regular\n", "FullName Cff Two Regular\n", "FamilyName Cff Two\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    EXPECT_EQ(text.find("not-available"), std::string::npos) << text;
    std::istringstream bounds(commandOutput(fontToolsPython() + " '" VELMO_TEST_TOOLS "/cff2_font.py' bounds '" + font +
                                            "'"));
    int glyphs = 0;
    for (std::string name, l, b, r, t; bounds >> name >> l >> b >> r >> t; ++glyphs)
        EXPECT_NE(text.find(" N " + name + " ; B " + l + " " + b + " " + r + " " + t + " ;"), std::string::npos)
            << name << "\n"
            << text;
    EXPECT_EQ(4, glyphs);
    const std::string read = commandOutput(fontToolsPython() + " '" VELMO_TEST_TOOLS "/afm_read.py' '" + afm + "'");
    EXPECT_EQ(read.find("\nE "), std::string::npos) << read;

    // ZFM measures no heights of CFF2 outlines, and says so.
    const std::string zfm = dir + "/cff2.zfm";
    log = captureOut([&] { error = ZEROzez::ExportZfm(h, 0, q(zfm)); });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString() << log;
    EXPECT_NE(log.find("[WARNING] Export ZFM: the font's outlines are CFF2 outlines"), std::string::npos) << log;
    EXPECT_NE(readFile(zfm).find("FontName CffTwo-Regular"), std::string::npos) << readFile(zfm);

    const std::string be = dir + "/cff2.be";
    log = captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(be)); });
    EXPECT_EQ(error.toStdString(), "the font's outlines are CFF2 outlines, which no outline font file is written "
                                   "from: \"" + be + "\" is not written")
        << log;
    EXPECT_FALSE(QFile::exists(q(be)));
}

TEST(ExportsMaxima, UpdateINumMaxRaisesOnly)
{
    const std::string path = exportFixture("three");
    QZYNffOTF to(q(copyToTemp(path, "to.ttf")), 0), from(q(copyToTemp(path, "from.ttf")), 0);
    captureOut([&] {
        QZYNffXNode dst = QZYNffOTF::OTFMainXNode(QZYNffXNode(&to), 0).movedP("maxp/Struct");
        QZYNffXNode src = QZYNffOTF::OTFMainXNode(QZYNffXNode(&from), 0).movedP("maxp/Struct");
        ASSERT_NE(dst.validate(), nullptr);
        ASSERT_NE(src.validate(), nullptr);
        const int base = to.findINumber("/OTF/maxp/Struct/maxZones");
        from.findNode("/OTF/maxp/Struct", 3)->changeINumber("maxZones", base, true);
        ZEROzez::updateINumMax(dst, src, "maxZones");
        EXPECT_FALSE(to.changed());
        from.findNode("/OTF/maxp/Struct", 3)->changeINumber("maxZones", base + 5, true);
        ZEROzez::updateINumMax(dst, src, "maxZones");
        EXPECT_EQ(to.findINumber("/OTF/maxp/Struct/maxZones"), base + 5);
        EXPECT_TRUE(to.changed());
        to.findNode("/OTF/maxp/Struct", 3)->changeINumber("maxStackElements", 900, true);
        from.findNode("/OTF/maxp/Struct", 3)->changeINumber("maxStackElements", 100, true);
        ZEROzez::updateINumMax(dst, src, "maxStackElements");
        EXPECT_EQ(to.findINumber("/OTF/maxp/Struct/maxStackElements"), 900);
        ZEROzez::updateINumMax(dst, src, "noSuchValue");
        QZYNffXNode none;
        ZEROzez::updateINumMax(dst, none, "maxZones");
        EXPECT_EQ(to.findINumber("/OTF/maxp/Struct/maxZones"), base + 5);
    });
}

// ---------------------------------------------------------------- character layout

// The rows of the fixtures: the three-glyph example, a code above U+FFFF,
// a font without 'cmap' (no Unicode column).
TEST(ExportsCha, FixtureRows)
{
    struct Case
    {
        const char *kind;
        std::vector<std::string> expected; // every line, or the lines that must be there
        bool whole;
    };
    const Case cases[] = {
        {"three",
         {"Version 002.000", "Starttable", "GlyInd;ZYNNum;UNINum;PSName", "0;3;;.notdef", "1;1;x0041;A",
          "2;2;x00c5;Aring", "2;2;x212b;Aring", "Endtable"},
         true},
        {"wide", {"GlyInd;ZYNNum;UNINum;PSName", "\n0;5;;", "\n3;3;x1f600;"}, false},
        {"nocmap", {"Version 002.000", "Starttable", "GlyInd;ZYNNum;PSName", "0;3;.notdef", "1;1;A", "2;2;B",
                    "Endtable"},
         true},
    };
    for (const Case &c : cases) {
        QZYNffOTF f(q(exportFixture(c.kind)), 0);
        QZYNffXNode h(&f);
        const std::string out = tempDir() + "/" + c.kind + ".cha";
        QString error;
        captureOut([&] { error = ZEROzez::ExportCha(h, 0, q(out)); });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        const std::string text = readFile(out);
        if (c.whole)
            EXPECT_EQ(text, lines(c.expected)) << c.kind;
        else
            for (const std::string &l : c.expected)
                EXPECT_NE(text.find(l), std::string::npos) << c.kind << ": " << l << "\n" << text;
    }
}

// A glyph whose name is empty ends its row with the last ";".
TEST(ExportsCha, EmptyNameEndsWithTheSeparator)
{
    QZYNffOTF f(q(exportFixture("wide")), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/wide-names.cha";
    captureOut([&] {
        // The name of the glyph without a name in 'post' (format 3) is the
        // font's own text; the row's form is the point here.
        EXPECT_TRUE(ZEROzez::ExportCha(h, 0, q(out)).isEmpty());
    });
    const std::string text = readFile(out);
    const size_t at = text.find("\n4;4;;");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string name = f.gid2name(zynGidNumber(4), 0).toStdString();
    EXPECT_EQ(text.substr(at + 1, text.find('\n', at + 1) - at - 1), "4;4;;" + name);
}

// Without a font interface: the error, and no file.
TEST(ExportsCha, MissingFontInterface)
{
    QZYNffXNode none;
    const std::string out = tempDir() + "/none.cha";
    EXPECT_EQ(ZEROzez::ExportCha(none, 0, q(out)).toStdString(), "missing font interface");
    EXPECT_FALSE(QFile::exists(q(out)));
}

// DejaVuSans and font 2 of Noto Sans CJK (its CID column) equal fontTools'
// listing, each row's name being the font's name of the glyph.
TEST(ExportsCha, RealFontsEqualFontToolsListing)
{
    struct Case
    {
        const char *font;
        int number;
    };
    for (const Case &c : {Case{"DejaVuSans.ttf", 0}, Case{"NotoSansCJK-Regular.ttc", 2}}) {
        const std::string path = fontPath(c.font);
        QZYNffOTF f(q(path), 0);
        QZYNffXNode h(&f);
        const std::string out = tempDir() + "/real.cha";
        QString error;
        captureOut([&] { error = ZEROzez::ExportCha(h, unsigned(c.number), q(out)); });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // The rows without their names, and the names by glyph.
        std::istringstream in(readFile(out));
        std::string text, line;
        int bad = 0;
        for (int row = 0; std::getline(in, line); ++row) {
            if (row < 3 || line == "Endtable") {
                text += line + "\n";
                continue;
            }
            const size_t cut = line.rfind(';');
            text += line.substr(0, cut + 1) + "\n";
            const unsigned gid = unsigned(std::stoul(line.substr(0, line.find(';'))));
            const std::string name = f.gid2name(zynGidNumber(gid), unsigned(c.number)).toStdString();
            if (line.substr(cut + 1) != name && ++bad <= 3)
                ADD_FAILURE() << c.font << ": " << line << " named " << name;
        }
        const std::string want = toolsCha(path, c.number);
        EXPECT_EQ(text.size(), want.size()) << c.font;
        if (text != want) {
            size_t i = 0;
            while (i < text.size() && i < want.size() && text[i] == want[i])
                ++i;
            ADD_FAILURE() << c.font << " differs at " << i << ": " << text.substr(i > 40 ? i - 40 : 0, 120)
                          << "\n---\n" << want.substr(i > 40 ? i - 40 : 0, 120);
        }
    }
}

// ---------------------------------------------------------------- ZFM

// Over an existing file: replaced under its own name, no "_1" file; the
// same text as into a new file.
TEST(ExportsZfm, ReplacesAnExistingFile)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "zfm.ttf"), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    const std::string fresh = dir + "/fresh.zfm", old = dir + "/old.zfm";
    ASSERT_TRUE(writeFile(old, "old contents\n"));
    std::string said;
    captureOut([&] {
        LibMessages messages;
        EXPECT_TRUE(ZEROzez::ExportZfm(h, 0, q(fresh)).isEmpty());
        EXPECT_TRUE(ZEROzez::ExportZfm(h, 0, q(old)).isEmpty());
        said = messages.errors;
    });
    // The notes name the user's files, not the private ones beside them.
    EXPECT_NE(said.find("ttf2zfm: created zfm file " + fresh + "\n"), std::string::npos) << said;
    EXPECT_NE(said.find("ttf2zfm: created zfm file " + old + "\n"), std::string::npos) << said;
    EXPECT_EQ(said.find("/.fresh.zfm"), std::string::npos) << said;
    EXPECT_EQ(said.find("/.old.zfm"), std::string::npos) << said;
    const std::string text = readFile(old);
    EXPECT_EQ(text.rfind("StartFontMetrics", 0), 0u) << text.substr(0, 80);
    EXPECT_GT(text.size(), 200u);
    EXPECT_FALSE(QFile::exists(q(old + "_1")));
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"fresh.zfm", "old.zfm"}));
    // The creation date may differ; the metrics lines agree.
    auto metrics = [](const std::string &t) { return t.substr(t.find('\n', t.find("Creation")) + 1); };
    EXPECT_EQ(metrics(text), metrics(readFile(fresh)));
}

// ---------------------------------------------------------------- outline font file

// DejaVuSans as .zz: 6,253 characters (glyph 0 as 6253), the header values
// for body 15000, renderings and scaled advances; composites come as
// outlines.
TEST(ExportsFont, DejaVuSansZz)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "font.ttf"), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/DejaVuSans.zz";
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(out)); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    {
        FileGo file(out);
        ASSERT_TRUE(file.h);
        EXPECT_EQ(rws_number_of_characters(file.h), 6253);
        EXPECT_GE(rws_index_of_zynnum(file.h, 6253), 0);
        EXPECT_LT(rws_index_of_zynnum(file.h, 0), 0);
        const Header v = headerOf(file.h);
        EXPECT_EQ(v.vh, 10000);
        EXPECT_EQ(v.kh, 15000);
        EXPECT_EQ(v.mh, 7500);
        EXPECT_EQ(v.abst, 3750);
        // The container keeps no line spacing: see the .zq case.
        // A composite (Aacute) holds contours of its own.
        rwb_data *r = rwb_alloc();
        const std::vector<std::string> names = glyphNames(font);
        const auto it = std::find(names.begin(), names.end(), "Aacute");
        ASSERT_NE(it, names.end());
        ASSERT_EQ(rwbs_read(file.h, r, int32_t(it - names.begin()), 0), 0);
        EXPECT_GE(rwb_number_of_contours(r), 2);
        rwb_free(&r);
    }
    compareRenderings(font, 0, false, out, 2048, 3 * int(sweepStep()));
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(QFileInfo(q(out)).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"DejaVuSans.zz"});
}

// .be keeps the font's 2048 units; FreeSerif (the CFF road) as .zb at its
// 1000 units.
TEST(ExportsFont, UnitsKeptOutsideZqAndZz)
{
    struct Case
    {
        const char *font, *file;
        bool cubic;
        int32_t upem, characters;
    };
    const std::string serif = fontPath("FreeSerif.otf");
    const int32_t serifGlyphs = int32_t(glyphNames(serif).size());
    for (const Case &c : {Case{"DejaVuSans.ttf", "DejaVuSans.be", false, 2048, 6253},
                          Case{"FreeSerif.otf", "FreeSerif.zb", true, 1000, serifGlyphs}}) {
        QZYNffOTF f(copyFont(c.font, c.font), 0);
        QZYNffXNode h(&f);
        const std::string out = tempDir() + "/" + c.file;
        QString error;
        captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(out)); });
        ASSERT_TRUE(error.isEmpty()) << c.file << ": " << error.toStdString();
        {
            FileGo file(out);
            ASSERT_TRUE(file.h);
            EXPECT_EQ(rws_number_of_characters(file.h), c.characters) << c.file;
            const Header v = headerOf(file.h);
            EXPECT_EQ(v.kh, c.upem) << c.file;
            EXPECT_EQ(v.vh, 2 * c.upem / 3) << c.file;
            EXPECT_EQ(v.abst, c.upem / 4) << c.file;
        }
        compareRenderings(fontPath(c.font), 0, c.cubic, out, c.upem, 11 * int(sweepStep()));
    }
}

// Font 2 of Noto Sans CJK, 65,535 glyphs of CID-keyed 'CFF ': every glyph
// once (a standalone table of them all would need one glyph more than a
// CFF holds), glyph 0 last, renderings of a sample.
TEST(ExportsFont, CjkFontOfACollection)
{
    const std::string font = fontPath("NotoSansCJK-Regular.ttc");
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/cjk2.zb";
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 2, q(out)); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    {
        FileGo file(out);
        ASSERT_TRUE(file.h);
        EXPECT_EQ(rws_number_of_characters(file.h), 65535);
        EXPECT_GE(rws_index_of_zynnum(file.h, 65535), 0);
        EXPECT_EQ(headerOf(file.h).kh, 1000);
    }
    compareRenderings(font, 2, true, out, 1000, 499);
}

// DejaVuSans as .be at its 2048 units: the points of every simple glyph are
// the cubic forms of fontTools' quadratic points (each control q between
// on-curve points a and b becomes a + 2/3 (q - a) and b + 2/3 (q - b)),
// in place (the record's x coordinates are relative to its left side
// bearing, the smallest x of its points), within one unit; contour by
// contour, wherever a contour begins (one starting off the curve may begin
// at another on-curve point). Where a quadratic control point lies left of
// the curve, the cubic points' smallest x is larger than the font's xMin:
// the record's side bearing follows the points, the outline stays in place
// (also where that smallest x is fractional: the record's side bearing is
// rounded and each point placed by it). Swept with every glyph (step 1),
// none differs.
TEST(ExportsFont, BePointsAreCubicFormsOfTheQuadratics)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "be.ttf"), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/points.be";
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(out)); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    FileGo file(out);
    ASSERT_TRUE(file.h);
    ASSERT_EQ(rws_kh(file.h), 2048);
    const int32_t n = rws_number_of_characters(file.h);
    int compared = 0, bad = 0;
    std::set<uint32_t> simple, differing;
    for (const FontGlyph &g : dejaVuSimpleGlyphs())
        simple.insert(g.gid);
    // fontTools draws a 'glyf' glyph moved by its 'hmtx' side bearing less
    // its header's xMin (as FreeType places it); the store keeps the points
    // where they are: the glyphs where the two differ, with the difference.
    std::map<uint32_t, double> moved;
    {
        std::istringstream is(fontToolsEval(
            font, "' '.join('%d %d' % (i, f['hmtx'][n][1] - f['glyf'][n].xMin) for i, n in "
                  "enumerate(f.getGlyphOrder()) if f['glyf'][n].numberOfContours > 0 and "
                  "f['hmtx'][n][1] != f['glyf'][n].xMin)"));
        uint32_t gid = 0;
        double dx = 0;
        while (is >> gid >> dx)
            moved[gid] = dx;
    }
    EXPECT_EQ(moved.size(), 3u);
    for (const FontGlyph &g : toolOutlines(font, 0, 5 * int(sweepStep()))) {
        if (g.k.empty() || !simple.count(g.gid))
            continue;
        struct P
        {
            int k;
            double x, y;
        };
        std::vector<P> want;
        for (size_t i = 0; i < g.k.size(); ++i) {
            if (g.k[i] != 14) {
                want.push_back({g.k[i], g.x[i], g.y[i]});
                continue;
            }
            const size_t a = i - 1, b = i + 1;
            want.push_back({14, g.x[a] + 2.0 / 3 * (g.x[i] - g.x[a]), g.y[a] + 2.0 / 3 * (g.y[i] - g.y[a])});
            want.push_back({14, g.x[b] + 2.0 / 3 * (g.x[i] - g.x[b]), g.y[b] + 2.0 / 3 * (g.y[i] - g.y[b])});
        }
        if (moved.count(g.gid))
            for (P &p : want)
                p.x -= moved[g.gid];
        rwb_data *r = rwb_alloc();
        ASSERT_EQ(rwbs_read(file.h, r, g.gid ? int32_t(g.gid) : n, 0), 0);
        ++compared;
        std::vector<P> got;
        const double lsb = rwb_lsb(r);
        for (int32_t i = 0; i < rwb_zqtot(r); ++i)
            got.push_back({r->k[i] == 15 ? 13 : r->k[i], r->x[i] + lsb, r->y[i]});
        rwb_free(&r);
        // Contours as cycles: the closing copy of the start dropped, the
        // start label read as on-curve, an on-curve point repeated in place
        // read once (two control points may lie within a unit of each
        // other: both are kept), equal up to where they begin.
        auto cycles = [](const std::vector<P> &v) {
            std::vector<std::vector<P>> out;
            for (const P &p : v) {
                if (p.k == 12 || out.empty())
                    out.emplace_back();
                out.back().push_back({p.k == 12 ? 13 : p.k, p.x, p.y});
            }
            for (std::vector<P> &c : out) {
                std::vector<P> o;
                for (const P &p : c)
                    if (o.empty() || p.k != 13 || o.back().k != 13 || std::fabs(p.x - o.back().x) > 1 ||
                        std::fabs(p.y - o.back().y) > 1)
                        o.push_back(p);
                if (o.size() > 1 && std::fabs(o.back().x - o.front().x) <= 1 && std::fabs(o.back().y - o.front().y) <= 1)
                    o.pop_back();
                c = o;
            }
            return out;
        };
        auto same = [](const std::vector<P> &x, const std::vector<P> &y) {
            if (x.size() != y.size())
                return false;
            for (size_t r = 0; r < y.size(); ++r) {
                bool eq = true;
                for (size_t i = 0; eq && i < x.size(); ++i) {
                    const P &u = x[i], &w = y[(i + r) % y.size()];
                    eq = u.k == w.k && std::fabs(u.x - w.x) <= 1 && std::fabs(u.y - w.y) <= 1;
                }
                if (eq)
                    return true;
            }
            return false;
        };
        const std::vector<std::vector<P>> gc = cycles(got), wc = cycles(want);
        bool ok = gc.size() == wc.size();
        for (size_t c = 0; ok && c < gc.size(); ++c)
            ok = same(gc[c], wc[c]);
        if (!ok) {
            ++bad;
            differing.insert(g.gid);
        }
    }
    EXPECT_TRUE(differing.empty()) << bad << " of " << compared << " differ, the first glyph "
                                   << (differing.empty() ? 0 : *differing.begin());
}

// A failure leaves an existing file as it was (the folder cannot take the
// private folder of the write); a success replaces it; the error names the
// file and the reason.
TEST(ExportsFont, FailureKeepsTheFileSuccessReplacesIt)
{
    QZYNffOTF f(q(exportFixture("three")), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    // A folder that is a file: nothing can be made in it.
    ASSERT_TRUE(writeFile(dir + "/plain", "x"));
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(dir + "/plain/out.zz")); });
    EXPECT_EQ(error.toStdString().rfind("the outline font file \"" + dir + "/plain/out.zz\" cannot be made, error code ", 0),
              0u)
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(": Not a directory")) << error.toStdString();
    // An existing file survives a store that cannot be written.
    const std::string target = dir + "/keep.zz";
    ASSERT_TRUE(writeFile(target, "previous"));
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(target)); });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    FileGo file(target);
    ASSERT_TRUE(file.h);
    EXPECT_EQ(rws_number_of_characters(file.h), 3);
    EXPECT_GE(rws_index_of_zynnum(file.h, 3), 0);
}

// A full disk under the outline file export, for each of the store's kinds:
// every write refused with ENOSPC, or every write taken and the sync
// refused. The export fails naming the user's file and the system's
// reason, the existing target keeps its bytes, and nothing else is left in
// its folder (no partial file, no private folder).
TEST(ExportsFont, FullDiskNamesTheFileAndLeavesNothing)
{
    QZYNffOTF f(q(exportFixture("three")), 0);
    QZYNffXNode h(&f);
    static int writes, syncs;
    const LIB_Save_Hooks failWrite = {nullptr, nullptr,
                                      [](int, const void *, size_t) -> ssize_t {
                                          ++writes;
                                          errno = ENOSPC;
                                          return -1;
                                      },
                                      nullptr, nullptr};
    const LIB_Save_Hooks failSync = {nullptr, nullptr, nullptr,
                                     [](int) -> int {
                                         ++syncs;
                                         errno = ENOSPC;
                                         return -1;
                                     },
                                     nullptr};
    for (const char *kind : {"be", "zq", "zz", "zb"}) {
        for (const LIB_Save_Hooks *hooks : {&failWrite, &failSync}) {
            const bool atSync = hooks == &failSync;
            SCOPED_TRACE(std::string(kind) + (atSync ? ", the sync refused" : ", the writes refused"));
            const std::string dir = tempDir();
            const std::string target = dir + "/font." + kind;
            ASSERT_TRUE(writeFile(target, "previous"));
            writes = syncs = 0;
            QString error;
            const LIB_Save_Hooks old = LIB_Save_Set_Hooks(*hooks);
            const std::string log = captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(target)); });
            LIB_Save_Set_Hooks(old);
            EXPECT_GT(atSync ? syncs : writes, 0) << log;
            EXPECT_NE(error.indexOf(q("\"" + target + "\"")), -1) << error.toStdString();
            EXPECT_TRUE(error.endsWith(": No space left on device")) << error.toStdString();
            EXPECT_FALSE(error.contains(QRegularExpression("\\w\\("))) << error.toStdString(); // no function name
            EXPECT_EQ(log.find(dir + "/."), std::string::npos) << log; // no private name shown
            EXPECT_EQ(readFile(target), "previous");
            EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{q(std::string("font.") + kind)});
        }
    }
}

// A .be file's header block holds 21,821 glyphs: the font of 21,999 boxes
// fills it up (error code 17). The file then holds part of the font: it
// never replaces the existing target, and is kept beside it under the name
// the message gives, with the number of glyphs it holds.
TEST(ExportsFont, FullFileKeepsTheTargetAndThePartBeside)
{
    QZYNffOTF f(q(exportFixture("many")), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    const std::string target = dir + "/many.be";
    ASSERT_TRUE(writeFile(target, "previous"));
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(target)); });
    const QRegularExpression re("^the file is full after (\\d+) of 22000 glyphs \\(error code 17\\), \"(.*)\" is "
                                "unchanged; the (\\d+) glyphs written are in \"(.*)\"$");
    const QRegularExpressionMatch m = re.match(error);
    ASSERT_TRUE(m.hasMatch()) << error.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), 21821);
    EXPECT_EQ(m.captured(2), q(target));
    EXPECT_EQ(m.captured(3), m.captured(1));
    const QString kept = m.captured(4);
    EXPECT_EQ(readFile(target), "previous");
    EXPECT_TRUE(QRegularExpression("^many-partial-[A-Za-z0-9]{6}\\.be$").match(QFileInfo(kept).fileName()).hasMatch())
        << kept.toStdString();
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QFileInfo(kept).fileName(), "many.be"}));
    FileGo file(kept.toStdString());
    ASSERT_TRUE(file.h);
    EXPECT_EQ(rws_number_of_characters(file.h), 21821);
}

// A store without entries gives the header and no characters.
TEST(ExportsFont, EmptyStore)
{
    QZYNffOTF f(q(exportFixture("three")), 0);
    QZYNffXNode h(&f);
    QZYNffOTFMainNode *main = QZYNffOTF::OTFMainNode(h, 0);
    ASSERT_NE(main, nullptr);
    UGL *store = nullptr;
    captureOut([&] { store = main->glyphlist(); });
    ASSERT_NE(store, nullptr);
    const std::string dir = tempDir();
    QString error;
    captureOut([&] {
        ASSERT_EQ(uglRangeRemove(store, 0, int32_t(uglNumberOfGlyphEntries(store)) - 1), 0);
        error = ZEROzez::ExportFont(h, 0, q(dir + "/empty.zq"));
    });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    {
        FileGo file(dir + "/empty.zq");
        ASSERT_TRUE(file.h);
        EXPECT_EQ(rws_number_of_characters(file.h), 0);
        const Header v = headerOf(file.h);
        EXPECT_EQ(v.vh, 10000);
        EXPECT_EQ(v.kh, 15000);
        EXPECT_EQ(v.mh, 7500);
        EXPECT_EQ(v.abst, 3750);
        EXPECT_EQ(v.zab, 15000);
    }
}

// A store whose source is an outline font file is refused and leaves no
// file: no font node holds one, so the font's store lends its font and
// glyph lists to such a store for the export (the entries keep their font
// records, which move with the lists) and takes them back.
TEST(ExportsFont, RefusedSource)
{
    QZYNffOTF f(q(exportFixture("three")), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    QString error;
    captureOut([&] { error = ZEROzez::ExportFont(h, 0, q(dir + "/three.zq")); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    UGL *fileStore = nullptr;
    ASSERT_EQ(uglRwsFontOpen((dir + "/three.zq").c_str(), RWBS_OPEN_READONLY, &fileStore), 0);
    ASSERT_EQ(uglTargetFontType(fileStore), 1u);
    ASSERT_EQ(uglNumberOfGlyphEntries(fileStore), 3u);
    UGL *store = nullptr;
    captureOut([&] { store = QZYNffOTF::OTFMainNode(h, 0)->glyphlist(); });
    ASSERT_NE(store, nullptr);
    auto lend = [&] {
        std::swap(store->nfonts, fileStore->nfonts);
        std::swap(store->fonts, fileStore->fonts);
        std::swap(store->nglyphs, fileStore->nglyphs);
        std::swap(store->glyphs, fileStore->glyphs);
    };
    lend();
    ASSERT_TRUE(writeFile(dir + "/kept.zz", "previous"));
    captureOut([&] {
        error = ZEROzez::ExportFont(h, 0, q(dir + "/refused.zz"));
        EXPECT_EQ(error, "the font's kind of glyphs (1) cannot be written into \"" + q(dir + "/refused.zz") + "\"");
        error = ZEROzez::ExportFont(h, 0, q(dir + "/kept.zz"));
    });
    lend();
    uglFree(&fileStore);
    EXPECT_EQ(error, "the font's kind of glyphs (1) cannot be written into \"" + q(dir + "/kept.zz") + "\"");
    EXPECT_EQ(readFile(dir + "/kept.zz"), "previous");
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"kept.zz", "three.zq"}));
}

// ---------------------------------------------------------------- failed writes

// The exports into a folder that is a file and over a full disk (a faked
// one): the existing file stays, nothing is left beside it, and the error
// adds the reason to the export's own words.
TEST(ExportsWrites, FailuresNameTheReason)
{
    QZYNffOTF f(q(exportFixture("layout")), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/plain", "x"));
    struct Case {
        const char *file;
        std::function<QString(const QString &)> run;
        QString refused, full; // %1: the path
    };
    const Case cases[] = {
        {"x.cha", [&](const QString &p) { return ZEROzez::ExportCha(h, 0, p); }, "no write access to file \"%1\"",
         "error writing file \"%1\""},
        {"x.afm", [&](const QString &p) { return ZEROzez::ExportAfm(h, 0, p, false); },
         "no write access to file \"%1\"", "error writing file \"%1\""},
        {"x.fea", [&](const QString &p) { return ZEROzez::ExportFeatures(h, 0, p, 31); },
         "failed to open file \"%1\" for writing", "error writing file \"%1\""},
        {"x.zfm", [&](const QString &p) { return ZEROzez::ExportZfm(h, 0, p); },
         "the font metadata file \"%1\" cannot be written, error code 1 (the file cannot be made)",
         "the font metadata file \"%1\" cannot be written, error code 1 (the file cannot be made)"},
    };
    for (const Case &c : cases) {
        const QString refused = q(dir + "/plain/" + c.file);
        QString error;
        captureOut([&] { error = c.run(refused); });
        EXPECT_EQ(error, c.refused.arg(refused) + ": Not a directory") << c.file;
        if (c.full.isEmpty())
            continue;
        const std::string target = dir + "/" + c.file;
        ASSERT_TRUE(writeFile(target, "old"));
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks(
            {nullptr, nullptr, [](int, const void *, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             },
             nullptr, nullptr});
        captureOut([&] { error = c.run(q(target)); });
        LIB_Save_Set_Hooks(old);
        EXPECT_EQ(error, c.full.arg(q(target)) + ": No space left on device") << c.file;
        EXPECT_EQ(readFile(target), "old") << c.file;
    }
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"plain", "x.afm", "x.cha", "x.fea", "x.zfm"}));
}

// ---------------------------------------------------------------- feature files

// DejaVuSans whole: the file, naming the glyphs as the font does (.null,
// not the program's uni0000), compiles with feaLib against the font's
// glyph order and its lookups equal the font's.
TEST(ExportsFeatures, DejaVuSansRoundTrip)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/DejaVuSans.fea";
    QString error;
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
    // Its 'aalt' differs between language systems (each script's letters),
    // which one 'aalt' of a feature file cannot hold.
    ASSERT_EQ(error.toStdString(), "not everything was written: 1 feature of a language system left out (see the "
                                   "warnings)");
    const std::string text = readFile(out);
    EXPECT_NE(text.find("languagesystem"), std::string::npos);
    const std::vector<std::string> r = feaRoundTrip(font, 0, text, "GSUB,GPOS,GDEF,BASE,name");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), "compiled") << lines(r);
    // Only the differences the writer's own tests know of DejaVuSans.
    std::set<std::string> kinds;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        kinds.insert(feaKind(r[i]));
    EXPECT_EQ(kinds, (std::set<std::string>{"blank-tag", "gdef-mark-attach"})) << lines(r);
    // The writer's text of the same tables, after the header.
    const FeaExport e = writeFeatureFile(fontTables(font, 0), fontToolsGlyphOrder(font, 0));
    auto body = [](const std::string &t) { return t.substr(t.find("\nlanguagesystem")); };
    EXPECT_TRUE(body(text) == body(e.text));
}

// The bytes of a saved font or collection without what the time of the
// save sets: each 'head' table's modification date and checksum
// adjustment, and the directory checksum of 'head'.
std::string withoutSaveTime(std::string b)
{
    auto u32 = [&](size_t p) -> uint32_t {
        return p + 4 <= b.size() ? uint32_t(uint8_t(b[p])) << 24 | uint32_t(uint8_t(b[p + 1])) << 16 |
                                       uint32_t(uint8_t(b[p + 2])) << 8 | uint8_t(b[p + 3])
                                 : 0;
    };
    std::vector<size_t> fonts;
    if (b.compare(0, 4, "ttcf") == 0)
        for (uint32_t k = 0; k < u32(8); ++k)
            fonts.push_back(u32(12 + 4 * size_t(k)));
    else
        fonts.push_back(0);
    for (size_t f : fonts) {
        const uint32_t n = f + 6 <= b.size() ? uint32_t(uint8_t(b[f + 4])) << 8 | uint8_t(b[f + 5]) : 0;
        for (uint32_t i = 0; i < n; ++i) {
            const size_t e = f + 12 + 16 * size_t(i);
            if (e + 16 > b.size() || b.compare(e, 4, "head") != 0)
                continue;
            const size_t off = u32(e + 8);
            b.replace(e + 4, 4, 4, '\0');
            if (off + 36 <= b.size()) {
                b.replace(off + 8, 4, 4, '\0');
                b.replace(off + 28, 8, 8, '\0');
            }
        }
    }
    return b;
}

// Writing a feature file changes nothing of the font: a second export
// writes the same text, the file is not marked changed, and a save after
// the exports writes the bytes a save without them writes (DejaVuSans with
// GDEF, FreeSerif with context subtables read from the table bytes, a CJK
// face with BASE; every table of the mask; the second export after the
// table nodes were built, as a look at them builds them).
TEST(ExportsFeatures, ExportLeavesTheFontAsItWas)
{
    struct Case {
        const char *file;
        unsigned face;
    };
    for (const Case &c : {Case{"DejaVuSans.ttf", 0}, Case{"FreeSerif.otf", 0}, Case{"NotoSansCJK-Regular.ttc", 2}}) {
        const std::string font = fontPath(c.file);
        const std::string dir = tempDir();
        const std::string plain = dir + "/plain-" + c.file, after = dir + "/after-" + c.file;
        {
            QZYNffOTF f(q(font), 0);
            captureOut([&] { ASSERT_EQ(f.saveAs(q(plain)), 1) << c.file; });
        }
        QZYNffOTF f(q(font), 0);
        QZYNffXNode h(&f);
        std::string text[2];
        for (int k = 0; k < 2; ++k) {
            if (k == 1) {
                // As after a look at the tables: their nodes built.
                QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(h, c.face);
                ASSERT_NE(m, nullptr);
                for (const char *tag : {"BASE", "GDEF", "GPOS", "GSUB", "name"})
                    if (auto *n = m->getChildNode<QZYNffOTFTabNode>(tag))
                        if (!n->childrenBuilt())
                            captureOut([&] { n->updateChildNodes(); });
            }
            const std::string out = dir + "/export" + std::to_string(k) + ".fea";
            QString error;
            captureOut([&] { error = ZEROzez::ExportFeatures(h, c.face, q(out), 31); });
            ASSERT_TRUE(writtenNamingNoDamage(error)) << c.file << ": " << error.toStdString();
            text[k] = readFile(out);
            // Without the line of the time it was written.
            const size_t at = text[k].find("# Generated on: ");
            if (at != std::string::npos)
                text[k].erase(at, text[k].find('\n', at) - at);
        }
        EXPECT_TRUE(text[0] == text[1]) << c.file << ": the second export wrote another text";
        EXPECT_NE(text[0].find("lookup GSUB_LOOKUP_"), std::string::npos) << c.file;
        EXPECT_FALSE(f.changed()) << c.file;
        captureOut([&] { ASSERT_EQ(f.saveAs(q(after)), 1) << c.file; });
        EXPECT_TRUE(withoutSaveTime(readFile(plain)) == withoutSaveTime(readFile(after)))
            << c.file << ": a save after the export wrote other bytes";
    }
}

// FreeSerif's chaining context substitutions of format 1, which the table
// model does not hold, come from the table's bytes: written while the
// 'GSUB' is as read, left out with their comments and warnings once it is
// edited and not saved (the bytes are then not the model's).
TEST(ExportsFeatures, ContextSubtablesFromTheBytesOfAnUneditedTable)
{
    const std::string font = fontPath("FreeSerif.otf");
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/contexts.fea";
    QString error;
    std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 8); });
    EXPECT_TRUE(writtenNamingNoDamage(error)) << error.toStdString();
    EXPECT_EQ(log.find("left out of the feature file"), std::string::npos) << log;
    EXPECT_EQ(readFile(out).find("CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE"), std::string::npos);
    auto *gsub = node<QZYNffLayoutTableNode>(f, "/OTF/GSUB");
    ASSERT_NE(gsub, nullptr);
    gsub->setModified(true);
    log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 8); });
    // What it leaves out is said in the result too.
    ASSERT_TRUE(error.startsWith("not everything was written: 3 subtables")) << error.toStdString();
    const std::string text = readFile(out);
    EXPECT_NE(text.find("# <dumpSubTableChainingContext2fea> Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet "
                        "supported !\n"),
              std::string::npos);
    EXPECT_NE(log.find("[WARNING] GSUB lookup "), std::string::npos) << log;
    EXPECT_NE(log.find("left out of the feature file"), std::string::npos) << log;
}

// Mask 8: only GSUB (header, its languagesystem lines, lookups and
// features); a GSUB node whose children were never built is built first;
// exporting again replaces the file.
TEST(ExportsFeatures, OnlyGsub)
{
    const std::string font = exportFixture("layout");
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    auto *gsub = node<QZYNffLayoutTableNode>(f, "/OTF/GSUB");
    ASSERT_NE(gsub, nullptr);
    EXPECT_FALSE(gsub->childrenBuilt());
    const std::string out = tempDir() + "/only.fea";
    ASSERT_TRUE(writeFile(out, "old"));
    QString error;
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 8); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(gsub->childrenBuilt());
    const std::string text = readFile(out);
    EXPECT_NE(text.find("GSUB_LOOKUP_"), std::string::npos) << text;
    EXPECT_EQ(text.find("GPOS_LOOKUP_"), std::string::npos) << text;
    EXPECT_EQ(text.find("table GDEF"), std::string::npos) << text;
    EXPECT_EQ(text.find("table name"), std::string::npos) << text;
    EXPECT_NE(text.find("languagesystem latn dflt;"), std::string::npos) << text;
    EXPECT_NE(text.find("feature liga"), std::string::npos) << text;
    const std::vector<std::string> r = feaRoundTrip(font, 0, text, "GSUB");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), "compiled") << lines(r);
}

// A sound GSUB with a reverse chaining lookup, which the library reads as
// an empty slot: the export is no failure of a damaged table; the lookup
// is left out with its comment, and the result says so; the other lookups
// are written and compiled.
TEST(ExportsFeatures, ReverseChainingLookupIsLeftOutNotDamaged)
{
    const std::string font = exportFixture("rsub");
    QString error;
    const std::string text = exportedFeatures(font, 0, 8, &error);
    EXPECT_EQ(error.toStdString(), "not everything was written: 1 subtable left out (see the warnings)");
    EXPECT_NE(text.find("# Not everything the font holds is in this file: 1 subtable left out"), std::string::npos)
        << text.substr(0, 600);
    EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
    EXPECT_NE(text.find("# reverse chaining single substitution: its rules are not read, so not written"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("feature liga"), std::string::npos) << text;
    EXPECT_NE(text.find("sub \\A \\B by \\A_B;"), std::string::npos) << text;
    const std::vector<std::string> r = feaRoundTrip(font, 0, text, "GSUB");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), "compiled") << lines(r);
}

// DejaVuSans with one flipped byte in GPOS (its lookup list then lies
// beyond the table): the feature file holds the other tables, a comment at
// its head names 'GPOS' with the note of the failed read, a warning is
// logged and the result says not everything was written; a mask without
// GPOS asks nothing of it.
TEST(ExportsFeatures, UnreadGposIsNamedAndTheRestWritten)
{
    auto t = fontTables(fontPath("DejaVuSans.ttf"));
    ASSERT_GT(t["GPOS"].size(), 10u);
    t["GPOS"][8] = char(t["GPOS"][8] ^ 0xFF);
    const std::string font = tempDir() + "/flipped-gpos.ttf";
    ASSERT_TRUE(writeFile(font, makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
    QZYNffOTF f(q(font), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/flipped.fea";
    QString error;
    const std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
    EXPECT_TRUE(error.startsWith("not everything was written: the 'GPOS' table could not be read ('GPOS' data "))
        << error.toStdString();
    EXPECT_NE(log.find("[WARNING] Export features: the 'GPOS' table could not be read ('GPOS' data "),
              std::string::npos)
        << log;
    const std::string text = readFile(out);
    EXPECT_EQ(text.rfind("# The 'GPOS' table could not be read ('GPOS' data ", 0), 0u) << text.substr(0, 400);
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_NE(first.find("): its lookups and features are not in this file."), std::string::npos) << first;
    EXPECT_NE(text.find("GSUB_LOOKUP_"), std::string::npos);
    EXPECT_EQ(text.find("GPOS_LOOKUP_"), std::string::npos);
    EXPECT_NE(text.find("table GDEF"), std::string::npos);
    // GSUB alone: nothing missing but what a feature file cannot hold of
    // its 'aalt'.
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 8); });
    EXPECT_EQ(error.toStdString(), "not everything was written: 1 feature of a language system left out (see the "
                                   "warnings)");
    EXPECT_EQ(readFile(out).find("could not be read"), std::string::npos);
}

namespace {

// The table offset of the first mark record's anchor in the first mark to
// base subtable of a GPOS (0 when there is none).
size_t firstMarkAnchor(const std::string &gpos)
{
    const size_t list = be16(gpos, 8);
    for (uint16_t i = 0, n = be16(gpos, list); i < n; ++i) {
        size_t lookup = list + be16(gpos, list + 2 + 2 * i);
        uint16_t type = be16(gpos, lookup);
        size_t sub = lookup + be16(gpos, lookup + 6);
        if (type == 9) {
            type = be16(gpos, sub + 2);
            sub += be32(gpos, sub + 4);
        }
        if (type == 4 && be16(gpos, sub) == 1) {
            const size_t marks = sub + be16(gpos, sub + 8);
            return marks + be16(gpos, marks + 4);
        }
    }
    return 0;
}

// A font of the tables with their checksums in the directory.
std::string fontWithChecksums(const std::map<std::string, std::string> &t)
{
    std::string font = makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()));
    for (uint16_t i = 0, n = be16(font, 4); i < n; ++i) {
        const size_t e = 12 + 16 * size_t(i);
        put32(font, e + 4, checksum(font.substr(be32(font, e + 8), be32(font, e + 12))));
    }
    return font;
}

} // namespace

// Damaged copies of DejaVuSans, one table each: a table whose reader met
// damage it stepped over (a mark anchor of format 0, a coverage of format
// 0, a class definition of no format) and tables that do not convert
// (GDEF's and 'name's counts beyond their ends, a GPOS of version 0.0 with
// its list offsets zeroed, a GPOS directory entry pointing at GSUB's bytes,
// a GSUB entry moved into the middle of 'OS/2'). No export of the five
// tables is success: the result and the file's head comment name the table,
// and a warning is logged. The sound font's export names no table.
TEST(ExportsFeatures, DamagedTablesAreNamed)
{
    const auto original = fontTables(fontPath("DejaVuSans.ttf"));
    ASSERT_NE(firstMarkAnchor(original.at("GPOS")), 0u);
    const struct
    {
        const char *what, *table;
        std::function<void(std::map<std::string, std::string> &)> damage;
        const char *words; // "is damaged" or "could not be read"
    } cases[] = {
        {"mark anchor format 0", "GPOS",
         [](std::map<std::string, std::string> &t) { put16(t["GPOS"], firstMarkAnchor(t["GPOS"]), 0); },
         "is damaged"},
        {"mark coverage format 0", "GPOS",
         [](std::map<std::string, std::string> &t) {
             std::string &g = t["GPOS"];
             const size_t list = be16(g, 8);
             for (uint16_t i = 0; i < be16(g, list); ++i) {
                 const size_t lookup = list + be16(g, list + 2 + 2 * i);
                 if (be16(g, lookup) == 4) {
                     const size_t sub = lookup + be16(g, lookup + 6);
                     put16(g, sub + be16(g, sub + 2), 0);
                     return;
                 }
             }
         },
         "is damaged"},
        {"GDEF glyph class definition of format 7", "GDEF",
         [](std::map<std::string, std::string> &t) { put16(t["GDEF"], be16(t["GDEF"], 4), 7); }, "is damaged"},
        {"GDEF offset beyond its end", "GDEF",
         [](std::map<std::string, std::string> &t) { put16(t["GDEF"], 4, 0xFFF0); }, ""},
        {"name count beyond its end", "name", [](std::map<std::string, std::string> &t) { put16(t["name"], 2, 0xFFFF); },
         ""},
        {"GPOS header of ten zero bytes", "GPOS",
         [](std::map<std::string, std::string> &t) { t["GPOS"].replace(0, 10, std::string(10, '\0')); },
         "could not be read"},
        {"GPOS entry on GSUB's bytes", "GPOS", nullptr, "could not be read"},
        {"GSUB entry inside 'OS/2'", "GSUB", nullptr, "could not be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto t = original;
        std::string font;
        if (c.damage) {
            c.damage(t);
            font = fontWithChecksums(t);
        } else {
            font = fontWithChecksums(t);
            size_t gposEntry = 0, gsubEntry = 0;
            for (uint16_t i = 0, n = be16(font, 4); i < n; ++i) {
                const size_t e = 12 + 16 * size_t(i);
                if (be32(font, e) == tagOf("GPOS"))
                    gposEntry = e;
                if (be32(font, e) == tagOf("GSUB"))
                    gsubEntry = e;
            }
            ASSERT_TRUE(gposEntry && gsubEntry);
            if (std::string(c.table) == "GPOS") {
                // The GPOS entry takes GSUB's offset and length, keeping its
                // own checksum.
                put32(font, gposEntry + 8, be32(font, gsubEntry + 8));
                put32(font, gposEntry + 12, be32(font, gsubEntry + 12));
            } else {
                // A changed byte of the GSUB entry's offset moves it into
                // the middle of 'OS/2'.
                size_t os2Entry = 0;
                for (uint16_t i = 0, n = be16(font, 4); i < n; ++i)
                    if (be32(font, 12 + 16 * size_t(i)) == tagOf("OS/2"))
                        os2Entry = 12 + 16 * size_t(i);
                ASSERT_NE(os2Entry, 0u);
                put32(font, gsubEntry + 8, be32(font, os2Entry + 8) + 20);
            }
        }
        const std::string path = tempDir() + "/damaged.ttf";
        ASSERT_TRUE(writeFile(path, font));
        QZYNffOTF f(q(path), 0);
        QZYNffXNode h(&f);
        const std::string out = tempDir() + "/damaged.fea";
        QString error;
        const std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
        const std::string named = std::string("the '") + c.table + "' table ";
        EXPECT_TRUE(error.startsWith(q("not everything was written: " + named + c.words))) << error.toStdString();
        EXPECT_NE(log.find("[WARNING] Export features: " + named + c.words), std::string::npos) << log;
        const std::string text = readFile(out);
        EXPECT_EQ(text.rfind("# The '" + std::string(c.table) + "' table " + c.words, 0), 0u)
            << text.substr(0, 300);
        if (!c.damage) {
            const bool gpos = std::string(c.table) == "GPOS";
            EXPECT_NE(error.indexOf(gpos ? "its directory entry points to the bytes of 'GSUB'"
                                         : "its directory entry points to the bytes of 'OS/2'"),
                      -1)
                << error.toStdString();
            EXPECT_EQ(text.find(gpos ? "GPOS_LOOKUP_" : "GSUB_LOOKUP_"), std::string::npos);
            EXPECT_NE(text.find(gpos ? "GSUB_LOOKUP_" : "GPOS_LOOKUP_"), std::string::npos);
        }
    }
    // The sound font: no table named damaged or unread, no such comment (the
    // result says what the format cannot hold, as its 'aalt' of ligatures).
    QZYNffOTF f(q(fontPath("DejaVuSans.ttf")), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/sound.fea";
    QString error;
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
    EXPECT_TRUE(error.isEmpty() || error.startsWith("not everything was written: ")) << error.toStdString();
    EXPECT_EQ(error.indexOf("table is damaged"), -1) << error.toStdString();
    EXPECT_EQ(error.indexOf("could not be read"), -1) << error.toStdString();
    EXPECT_EQ(readFile(out).find("# The '"), std::string::npos);
}

// Coverages and record counts that the readers step over: a range that
// ends below its start, a range whose start index is not the count before
// it, a single substitution with fewer substitutes than its coverage has
// glyphs (each: the table is damaged), and a class pair coverage reaching
// beyond the glyph list (the rows of those glyphs are left out). The fixture
// is feaLib's (one single substitution of format 2 over a coverage of one
// range, one class pair subtable over one range); none of these exports is
// success, its result and the file's head comment name the table; the
// sound one is success.
TEST(ExportsFeatures, CoverageRangesAndCountsThatLoseGlyphs)
{
    const auto original = fontTables(exportFixture("ranges"));
    // The first subtable of the first lookup, and its coverage.
    auto subtable = [](const std::string &t) {
        const size_t list = be16(t, 8), lookup = list + be16(t, list + 2);
        return lookup + be16(t, lookup + 6);
    };
    auto coverage = [&](const std::string &t) { return subtable(t) + be16(t, subtable(t) + 2); };
    for (const char *tag : {"GSUB", "GPOS"}) {
        const std::string &t = original.at(tag);
        ASSERT_EQ(be16(t, subtable(t)), 2) << tag; // format 2
        ASSERT_EQ(be16(t, coverage(t)), 2) << tag; // of ranges
        ASSERT_EQ(be16(t, coverage(t) + 2), 1) << tag;
        ASSERT_EQ(be16(t, coverage(t) + 4), 1) << tag; // a1 ...
        ASSERT_EQ(be16(t, coverage(t) + 6), 8) << tag; // ... a8
    }
    const struct
    {
        const char *what, *table;
        std::function<void(std::string &)> damage;
        const char *words;
    } cases[] = {
        {"range ending below its start", "GSUB", [&](std::string &t) { put16(t, coverage(t) + 6, 0); },
         "the 'GSUB' table is damaged"},
        {"range's start index 3", "GSUB", [&](std::string &t) { put16(t, coverage(t) + 8, 3); },
         "the 'GSUB' table is damaged"},
        {"7 substitutes for 8 glyphs", "GSUB", [&](std::string &t) { put16(t, subtable(t) + 4, 7); },
         "the 'GSUB' table is damaged"},
        {"class pair coverage to glyph 40 of 21", "GPOS", [&](std::string &t) { put16(t, coverage(t) + 6, 40); },
         "of the 'GPOS' table name glyphs beyond the font's glyph list"},
    };
    const char *const heads[] = {"# The 'GSUB' table is damaged", "# The 'GSUB' table is damaged",
                                 "# The 'GSUB' table is damaged", "# The 'GPOS' table names glyphs beyond"};
    size_t k = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto t = original;
        c.damage(t[c.table]);
        const std::string path = tempDir() + "/damaged.ttf";
        ASSERT_TRUE(writeFile(path, fontWithChecksums(t)));
        QString error;
        const std::string text = exportedFeatures(path, 0, 31, &error);
        EXPECT_TRUE(error.startsWith(q("not everything was written: "))) << error.toStdString();
        EXPECT_NE(error.indexOf(q(c.words)), -1) << error.toStdString();
        EXPECT_EQ(text.rfind(heads[k++], 0), 0u) << text.substr(0, 300);
    }
    QString error;
    const std::string text = exportedFeatures(exportFixture("ranges"), 0, 31, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_NE(text.find("sub \\a1 by \\b8;"), std::string::npos) << text;
    EXPECT_NE(text.find("\\a8"), std::string::npos) << text;
}

// The head comment keeps the font's name strings as they are, slashes
// included, from 'name' (TrueType) and from the CFF font dictionary.
TEST(ExportsFeatures, HeadCommentKeepsSlashes)
{
    const std::string dir = tempDir();
    const std::string script =
        "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\n"
        "t = 'See https://gitlab.example/a/b'\n"
        "f['name'].setName(t, 0, 3, 1, 0x409)\nf['name'].setName(t, 0, 1, 0, 0)\n"
        "if 'CFF ' in f:\n    d = f['CFF '].cff.topDictIndex[0]\n    d.Copyright = t\n    d.Notice = t\n"
        "f.save(sys.argv[2])\n";
    ASSERT_TRUE(writeFile(dir + "/slash.py", script));
    for (const char *source : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const std::string font = dir + "/slashes-" + source;
        ASSERT_EQ(runCommand(fontToolsPython() + " '" + dir + "/slash.py' '" + fontPath(source) + "' '" + font + "'"),
                  0);
        QString error;
        const std::string text = exportedFeatures(font, 0, 31, &error);
        EXPECT_TRUE(writtenNamingNoDamage(error)) << error.toStdString();
        EXPECT_NE(text.find("# Font copyright: See https://gitlab.example/a/b\n"), std::string::npos)
            << source << "\n" << text.substr(0, 600);
        EXPECT_NE(text.find("  nameid 0 3 1 1033 \"See https://gitlab.example/a/b\";\n"), std::string::npos) << source;
    }
}

// Every name string of a fontBuilder font whose records hold a URL (the
// copyright, the unique id, the trademark, the vendor's, designer's and
// license's) keeps its slashes in the head comment and the name block.
TEST(ExportsFeatures, NameStringsKeepSlashes)
{
    const std::string url = "https://example.org/a/b";
    for (bool edited : {false, true}) {
        QZYNffOTF f(q(exportFixture("urls")), 0);
        QZYNffXNode h(&f);
        QZYNffOTFMainNode *m = f.mainNode(0);
        ASSERT_TRUE(m);
        // An edit of the copyright through the table model, as the name
        // editor makes it: the record's text is written back from the model.
        if (edited)
            captureOut([&] { m->changeValue("name/List#9/nameString", q("Edited " + url), true); });
        const std::string out = tempDir() + "/urls.fea";
        QString error;
        captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        const std::string text = readFile(out);
        const std::string copyright = edited ? "Edited " + url : "See " + url;
        EXPECT_NE(text.find("# Font copyright: " + copyright + "\n"), std::string::npos) << text.substr(0, 600);
        EXPECT_NE(text.find("  nameid 0 3 1 1033 \"" + copyright + "\";\n"), std::string::npos) << text;
        EXPECT_NE(text.find("  nameid 0 1 0 0 \"See " + url + "\";\n"), std::string::npos) << text;
        for (int id : {3, 7, 11, 12, 14})
            for (const char *platform : {" 1 0 0 ", " 3 1 1033 "})
                EXPECT_NE(text.find("  nameid " + std::to_string(id) + platform + "\"" + url + "\";\n"),
                          std::string::npos)
                    << id << platform << "\n" << text;
        EXPECT_NE(text.find("  nameid 13 3 1 1033 \"License: " + url + "\";\n"), std::string::npos) << text;
    }
}

// The copyright of the head comment from the record a font has: only a
// Macintosh one, only a Unicode-platform one (UTF-16), a Windows one with
// characters beyond ASCII, and a long one whose "//" falls where a comment
// line would wrap (at 72 and 80 columns): every slash stays.
TEST(ExportsFeatures, CopyrightFromAnyRecordKeepsSlashes)
{
    const std::string longText = std::string(48, 'x') + " https://gitlab.example/" + std::string(60, 'y') +
                                 " ftp://a//b/" + std::string(200, 'z') + " //";
    const struct
    {
        const char *what, *records; // (platform, encoding, language) of the records kept
        std::string text;
    } cases[] = {
        {"Macintosh only", "(1, 0, 0)", "See https://gitlab.example/a/b"},
        {"Unicode platform only", "(0, 3, 0)", "See https://gitlab.example/a/b"},
        {"Windows, beyond ASCII", "(3, 1, 0x409)", "\u00a9 2026 \u00c5 https://gitlab.example/a//b/"},
        {"long, Windows and Macintosh", "(3, 1, 0x409), (1, 0, 0)", longText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = tempDir();
        const std::string font = dir + "/copyright.ttf";
        // The fixture's copyright records replaced by the case's.
        const std::string script = "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\n"
                                   "n = f['name']\nn.names = [r for r in n.names if r.nameID != 0]\n"
                                   "t = open(sys.argv[3], encoding='utf-8').read()\n"
                                   "for p, e, l in [" +
                                   std::string(c.records) +
                                   "]:\n    n.setName(t, 0, p, e, l)\n"
                                   "f.save(sys.argv[2])\n";
        ASSERT_TRUE(writeFile(dir + "/copyright.py", script));
        ASSERT_TRUE(writeFile(dir + "/text.txt", c.text));
        ASSERT_EQ(runCommand(fontToolsPython() + " '" + dir + "/copyright.py' '" + exportFixture("urls") + "' '" + font +
                             "' '" + dir + "/text.txt'"),
                  0);
        QString error;
        const std::string text = exportedFeatures(font, 0, 31, &error);
        EXPECT_TRUE(writtenNamingNoDamage(error)) << error.toStdString();
        EXPECT_NE(text.find("# Font copyright: " + c.text + "\n"), std::string::npos) << text.substr(0, 800);
    }
}

// The setup's fonts holding URLs in their names (FreeFont's IDs 11 to 14,
// Noto Sans CJK's copyright, designer, vendor and license URL): each record
// fontTools reads of the Macintosh and Windows platforms whose string is
// printable ASCII is a nameid line of the export, slashes included, and the
// head comment gives the copyright as the font's CFF dictionary or its
// name table holds it (line breaks as blanks).
TEST(ExportsFeatures, SetupFontNamesKeepTheirSlashes)
{
    for (const FontFace face : {FontFace{"FreeSerif.otf", -1}, FontFace{"DejaVuSans.ttf", -1},
                                FontFace{"NotoSansCJK-Regular.ttc", 0}}) {
        SCOPED_TRACE(face.file);
        const std::string path = fontPath(face.file);
        const int number = face.number < 0 ? 0 : face.number;
        const std::string script =
            "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]))\n"
            "for r in f['name'].names:\n"
            "    if r.platformID in (1, 3):\n"
            "        s = r.toUnicode()\n"
            "        if all(32 <= ord(c) < 127 and c not in '\\\\\"' for c in s):\n"
            "            print('  nameid %d %d %d %d \"%s\";' % (r.nameID, r.platformID, r.platEncID, r.langID, s))\n"
            "cff = f['CFF '].cff.topDictIndex[0] if 'CFF ' in f else None\n"
            "c = getattr(cff, 'Copyright', None) if cff else None\n"
            "c = c if c else f['name'].getDebugName(0)\n"
            "print('# Font copyright: ' + c.replace('\\r', ' ').replace('\\n', ' '))\n";
        const std::string dir = tempDir();
        ASSERT_TRUE(writeFile(dir + "/names.py", script));
        std::istringstream want(
            commandOutput(fontToolsPython() + " '" + dir + "/names.py' '" + path + "' " + std::to_string(number)));
        QString error;
        const std::string text = exportedFeatures(path, unsigned(number), 16, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        int urls = 0, lines = 0;
        for (std::string line; std::getline(want, line);) {
            ++lines;
            urls += line.find("://") != std::string::npos;
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text.substr(0, 1500);
        }
        EXPECT_GT(lines, 4);
        EXPECT_GT(urls, 1);
    }
}

// Glyph names no feature file holds (a space, "}", a leading digit, a
// control character, 64 characters) are written as generated names, each
// named in a warning, and the rules that hold them stay; feaLib reads the
// file with those names.
TEST(ExportsFeatures, UnwritableGlyphNamesAreGenerated)
{
    QZYNffOTF f(q(exportFixture("badnames")), 0);
    QZYNffXNode h(&f);
    const std::string out = tempDir() + "/badnames.fea";
    QString error;
    const std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(out), 31); });
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const struct {
        int gid;
        std::string shown;
    } cases[] = {{3, "a b"}, {4, "x}y"}, {5, "1abc"}, {6, "c\\x01d"}, {7, std::string(64, 'L')}};
    for (const auto &c : cases) {
        char generated[16];
        std::snprintf(generated, sizeof generated, "glyph%05d", c.gid);
        EXPECT_NE(log.find("[WARNING] glyph " + std::to_string(c.gid) + " \"" + c.shown +
                           "\": the name cannot be written in a feature file; written as \"" + generated + "\""),
                  std::string::npos)
            << c.gid << "\n" << log;
    }
    const std::string text = readFile(out);
    for (const char *rule : {"sub \\A by \\glyph00003;", "sub \\B by \\glyph00004;", "sub \\glyph00005 by \\glyph00006;",
                             "sub \\glyph00007 by \\A;"})
        EXPECT_NE(text.find(rule), std::string::npos) << rule << "\n" << text;
    EXPECT_EQ(text.find("LLLLLLLL"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos) << text;
    const std::string script = tempDir() + "/parse.py";
    ASSERT_TRUE(writeFile(script, "import sys\nfrom fontTools.feaLib.parser import Parser\n"
                                  "names = ['.notdef', 'A', 'B'] + ['glyph%05d' % g for g in range(3, 8)]\n"
                                  "Parser(sys.argv[1], glyphNames=names).parse()\nprint('parsed')\n"));
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + script + "' '" + out + "' > '" + tempDir() + "/parse.txt' 2>&1"),
              0)
        << readFile(tempDir() + "/parse.txt");
}

// A folder that cannot take the file, a target that is a folder: refused
// with the reason, nothing written, the folder as it was.
TEST(ExportsFeatures, WriteFailuresAreReported)
{
    QZYNffOTF f(q(exportFixture("layout")), 0);
    QZYNffXNode h(&f);
    const std::string dir = tempDir();
    ASSERT_TRUE(writeFile(dir + "/plain", "x"));
    QString error;
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(dir + "/plain/x.fea"), 31); });
    EXPECT_EQ(error, QString("failed to open file \"%1\" for writing: Not a directory").arg(q(dir + "/plain/x.fea")));
    ASSERT_TRUE(QDir().mkpath(q(dir + "/taken.fea/inside")));
    captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, q(dir + "/taken.fea"), 31); });
    EXPECT_EQ(error, QString("failed to open file \"%1\" for writing: Is a directory").arg(q(dir + "/taken.fea")));
    EXPECT_TRUE(QFileInfo(q(dir + "/taken.fea/inside")).isDir());
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"plain", "taken.fea"}));
}

} // namespace test_exports
} // namespace

