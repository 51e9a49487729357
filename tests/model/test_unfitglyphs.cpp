// Glyphs no font table holds: every glyph of every face of the installed
// fonts (the collections' faces by a sample that differs face to face)
// moved by 40,000 units, then scaled by 1e39, is refused by the check its
// table's writer makes of every glyph it converts (every 16th glyph also
// through the writer alone, refused with the glyph named and the reason);
// the save of the font then fails, naming the first such glyph, and leaves
// the file on disk as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffuglnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_unfitglyphs {

using namespace velmotest;

namespace {

struct FontFile {
    const char *file;
    int faces; // 0: a single font
};

void PrintTo(const FontFile &f, std::ostream *os)
{
    *os << f.file;
}

class UnfitGlyphs : public testing::TestWithParam<FontFile> {};

QZYNffUGLNode *outlineNode(QZYNffOTF &f, const QByteArray &face)
{
    QZYNffUGLNode *n = nullptr;
    captureOut([&] {
        n = qobject_cast<QZYNffUGLNode *>(f.findNode((face + "/CFF ").constData()));
        if (!n)
            n = qobject_cast<QZYNffUGLNode *>(f.findNode((face + "/glyf").constData()));
    });
    return n;
}

// The glyphs of a face that the sweep edits: every one of a single font,
// every 97th of a collection's face from the face's own offset (the ten
// faces of a collection share their glyphs), with .notdef in every face.
std::vector<int32_t> sample(uint32_t count, int face)
{
    std::vector<int32_t> g;
    const uint32_t step = face < 0 ? 1 : 97;
    for (uint32_t i = face < 0 ? 0 : uint32_t(face) * 9; i < count; i += step)
        g.push_back(int32_t(i));
    if (face > 0)
        g.insert(g.begin(), 0);
    return g;
}

enum Edit { Move, Scale };

// The outline of glyph g moved by 40,000 units (its side bearing with it),
// or scaled by 1e39 (its metrics with it); null for a glyph without points.
rwb_data *edited(UGL *store, int32_t g, Edit e)
{
    rwb_data *o = uglIndexRwbDataAlloc(store, g, 0);
    if (!o)
        return nullptr;
    rwb_data *c = rwb_dup(o);
    uglIndexRwbDataCheckFree(store, g, &o);
    if (!c || rwb_zqtot(c) == 0) {
        rwb_free(&c);
        return nullptr;
    }
    for (int32_t i = 0; i < rwb_zqtot(c); ++i) {
        c->x[i] = e == Move ? c->x[i] + 40000.f : float(double(c->x[i]) * 1e39);
        c->y[i] = e == Move ? c->y[i] + 40000.f : float(double(c->y[i]) * 1e39);
    }
    const double f = e == Move ? 1 : 1e39;
    const double lsb = e == Move ? rwb_lsb(c) + 40000 : rwb_lsb(c) * f;
    rwb_update_charheader(c, 0, 1);
    rwb_copy_header_hv(c, rwb_zynnum(c), rwb_twid(c) * f, lsb, rwb_thig(c) * f, rwb_tsb(c) * f);
    return c;
}

} // namespace

TEST_P(UnfitGlyphs, MovedOrScaledGlyphsAreRefusedNamedAndTheFileStays)
{
    const FontFile &font = GetParam();
    const QString path = copyFont(font.file, "unfit-" + std::string(font.file));
    const std::string before = readFile(path.toStdString());
    ASSERT_FALSE(before.empty());
    QZYNffOTF f(path, 0);
    for (Edit e : {Move, Scale}) {
        SCOPED_TRACE(e == Move ? "moved by 40000" : "scaled by 1e39");
        int32_t firstEdited = -1;
        QByteArray firstName, firstTable;
        size_t edits = 0;
        for (int face = font.faces ? 0 : -1; face < font.faces; ++face) {
            const QByteArray main = face < 0 ? QByteArray("/OTF") : "/TTC/OTF" + QByteArray::number(face + 1);
            QZYNffUGLNode *n = outlineNode(f, main);
            ASSERT_NE(n, nullptr) << main.constData();
            UGL *store = n->glyphlist();
            ASSERT_NE(store, nullptr);
            const uint32_t type = uglTargetFontType(store);
            bool marked = false;
            for (int32_t g : sample(uglNumberOfGlyphEntries(store), face)) {
                rwb_data *o = edited(store, g, e);
                if (!o)
                    continue; // no points: nothing moves
                // The first edit of the face through the node, so that the
                // table counts as changed; the others straight into the store.
                if (!marked) {
                    std::unique_ptr<QZYNOutline> q(QZYNOutline::rwboutline(o));
                    ASSERT_TRUE(q);
                    captureOut([&] { ASSERT_TRUE(n->setOutline(ZYNGlyphIndex(g), *q)); });
                    marked = true;
                    if (firstEdited < 0) {
                        firstEdited = g;
                        char buf[64];
                        firstName = type == UGL_FONT_GLYF ? QByteArray(".notdef")
                                                          : QByteArray(uglCffWrittenName(store, g, buf, sizeof buf));
                        firstTable = type == UGL_FONT_GLYF ? "glyf" : "CFF";
                    }
                } else {
                    ASSERT_EQ(uglIndexSetRwb(store, g, o, 1), 0) << g;
                }
                // What the writers ask of every glyph they convert...
                char buf[160];
                const char *fault = uglOutlineUnfit(uglIndexRwbData(store, g), type, buf, sizeof buf);
                ASSERT_NE(fault, nullptr) << main.constData() << " glyph " << g;
                rwb_free(&o);
                // ...and, for every 16th glyph (a stand-alone 'CFF ' write
                // costs a millisecond), the glyph alone through its table's
                // writer: refused, named.
                if (edits++ % 16 != 0)
                    continue;
                int32_t st = 0;
                std::string log = captureOut([&] {
                    if (type == UGL_FONT_GLYF) {
                        uint8_t *glyf = nullptr, *loca = nullptr;
                        uint32_t gl = 0, ll = 0;
                        int16_t format = 0;
                        uint16_t upem = 0;
                        st = uglWriteGlyfData(store, 1, &g, UGL_WRITE_STANDALONE | UGL_WRITE_NOHINTS, &glyf, &gl,
                                              &loca, &ll, &format, &upem);
                        free(glyf);
                        free(loca);
                    } else {
                        uint8_t *cff = nullptr;
                        uint32_t len = 0;
                        st = uglWriteCff(store, 1, &g, UGL_WRITE_STANDALONE | UGL_WRITE_NOHINTS, &cff, &len);
                        free(cff);
                    }
                });
                const char *why = nullptr;
                ASSERT_EQ(st, UGL_GLYPH_UNFIT) << main.constData() << " glyph " << g << log;
                ASSERT_EQ(uglWriteFault(store, &why), g);
                const std::string reason(why);
                ASSERT_TRUE(reason.find("not finite") != std::string::npos ||
                            reason.find("lies beyond") != std::string::npos ||
                            reason.find("beyond the 16.16 range") != std::string::npos)
                    << main.constData() << " glyph " << g << ": " << reason;
            }
        }
        ASSERT_GT(edits, 0u);
        ASSERT_EQ(firstEdited, 0); // .notdef has points in every face
        // The whole file's save: refused with the first glyph named, the
        // file as it was.
        int saved = -1;
        const std::string log = captureOut([&] { saved = f.saveAs(path); });
        EXPECT_NE(saved, 1) << log;
        const std::string named = "[ERROR] Glyph " + std::to_string(firstEdited) + " \"" + firstName.toStdString() +
                                  "\" cannot be saved into the '" + firstTable.toStdString() + "' table: ";
        EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log.substr(0, 4000);
        // The table's failed conversion gives the store's status with its words.
        if (firstTable == "CFF")
            EXPECT_NE(log.find("table failed with error code 20 (a glyph its table cannot hold)."), std::string::npos)
                << log.substr(0, 4000);
        EXPECT_EQ(log.find("unknown status"), std::string::npos) << log.substr(0, 4000);
        EXPECT_TRUE(readFile(path.toStdString()) == before) << "the file on disk changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SetupFonts, UnfitGlyphs,
    testing::Values(FontFile{"DejaVuSans.ttf", 0}, FontFile{"DejaVuSans-Bold.ttf", 0},
                    FontFile{"DejaVuSansMono.ttf", 0}, FontFile{"DejaVuSansMono-Bold.ttf", 0},
                    FontFile{"DejaVuSerif.ttf", 0}, FontFile{"DejaVuSerif-Bold.ttf", 0}, FontFile{"FreeSerif.otf", 0},
                    FontFile{"FreeSerifBold.otf", 0}, FontFile{"FreeSerifItalic.otf", 0},
                    FontFile{"FreeSerifBoldItalic.otf", 0}, FontFile{"FreeSans.otf", 0},
                    FontFile{"FreeSansBold.otf", 0}, FontFile{"FreeSansOblique.otf", 0},
                    FontFile{"FreeSansBoldOblique.otf", 0}, FontFile{"FreeMono.otf", 0},
                    FontFile{"FreeMonoBold.otf", 0}, FontFile{"FreeMonoOblique.otf", 0},
                    FontFile{"FreeMonoBoldOblique.otf", 0}, FontFile{"NotoSansCJK-Regular.ttc", 10},
                    FontFile{"NotoSansCJK-Bold.ttc", 10}, FontFile{"NotoSerifCJK-Regular.ttc", 5},
                    FontFile{"NotoSerifCJK-Bold.ttc", 5}),
    [](const testing::TestParamInfo<FontFile> &i) {
        std::string n;
        for (const char *p = i.param.file; *p && *p != '.'; ++p)
            n += std::isalnum((unsigned char)*p) ? *p : '_';
        return n;
    });

} // namespace test_unfitglyphs
} // namespace
