// New glyphs, reverted glyphs and the autohinting data of OpenType fonts:
// the next glyph id, a copy of glyph 0 appended (named GID or the next CID in
// CFF fonts), the 65536th glyph refused, an edit reverted with its stored
// metrics, the store's statistics with the font programs (a longer program
// keeps 'maxp''s instruction size), the stems of a glyph, saving with
// autohinting on that forces the outline table and raises 'maxp', and the
// font program functions the autohinted programs call (a new 'fpgm', or
// after a hinted font's own).
#include <gtest/gtest.h>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <string>

#include "qttesthelpers.h"
#include "../common/testfonts.h"
#include "cffrw.h"
#include "qzynautohintsettings.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "fonttables.h"
#include "ttfuncautoh.h"
#include "ttstat.h"
#include "ucl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_newglyphs {

using namespace velmotest;

namespace {

int toolsInt(const std::string &path, const std::string &expr)
{
    return std::atoi(fontToolsEval(path, expr).c_str());
}

// Stores glyph gid's own outline again, marked for autohinting.
bool markForAutohinting(QZYNffOTF &f, uint32_t gid)
{
    QZYNOutline *o = nullptr;
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0); });
    if (!o)
        return false;
    rwb_set_autohinting(o->buffer(), 1);
    bool ok = false;
    captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(gid), *o); });
    delete o;
    return ok;
}

// Writes the autohint settings with autohinting on saving.
void autohintOnSave()
{
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    s.flags |= QZYNAutohintSettings::AutohintOnSave;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
}

// The font program that defines the autohinter's functions at base.
std::string autohintFunctions(int32_t base)
{
    std::string f(SfntAutohFunctions(base, nullptr), '\0');
    SfntAutohFunctions(base, reinterpret_cast<uint8_t *>(&f[0]));
    return f;
}

// How many programs of the glyphs named (all by default) call a function
// (CALL or LOOPCALL outside their pushes).
int callingPrograms(const std::string &path, const std::string &names = "f.getGlyphOrder()")
{
    return toolsInt(path, "sum(1 for n in " + names + " if hasattr(f['glyf'][n], 'program') and "
                          "any(i.startswith(('CALL', 'LOOPCALL')) for i in f['glyf'][n].program.getAssembly()))");
}

} // namespace

TEST(NewGlyphs, NextIdAndCopyOfGlyphZero)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "new.ttf");
    QZYNffOTF f(QString::fromStdString(path), 3);
    const int n = f.numGlyphs(0);
    ZYNGid id;
    captureOut([&] { id = f.gidNew(0); });
    EXPECT_EQ(uclGidType(&id), UCLNumType);
    EXPECT_EQ(int(uclGidNumber(&id)), n);
    bool ok = false;
    const std::string out = captureOut([&] { ok = f.newGlyph(0); });
    EXPECT_TRUE(ok);
    const size_t copy = out.find("copy selection to local clipboard\n");
    const size_t paste = out.find("paste local clipboard to glyph list\n");
    const size_t name = out.find("set up glyph name\n");
    ASSERT_NE(name, std::string::npos) << out;
    EXPECT_LT(copy, paste);
    EXPECT_LT(paste, name);
    EXPECT_EQ(f.numGlyphs(0), n + 1);
    // The new glyph is glyph 0 again, with its advance.
    QZYNOutline *zero = nullptr, *last = nullptr;
    captureOut([&] {
        zero = f.loadOutline(0, ZYNGlyphIndex(0), 0, 0, 1.0, 1.0, 0);
        last = f.loadOutline(0, ZYNGlyphIndex(unsigned(n)), 0, 0, 1.0, 1.0, 0);
    });
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(rwb_zqtot(last->buffer()), rwb_zqtot(zero->buffer()));
    for (int i = 0; i < rwb_zqtot(zero->buffer()); ++i) {
        EXPECT_FLOAT_EQ(rwb_x(last->buffer())[i], rwb_x(zero->buffer())[i]);
        EXPECT_FLOAT_EQ(rwb_y(last->buffer())[i], rwb_y(zero->buffer())[i]);
    }
    EXPECT_EQ(f.mainNode(0)->findINumber(("hmtx/List#" + std::to_string(n) + "/advanceWidth").c_str()),
              f.mainNode(0)->findINumber("hmtx/List#0/advanceWidth"));
    delete zero;
    delete last;
    // A glyph created since the last save cannot be reverted.
    captureOut([&] { EXPECT_FALSE(f.revertGlyph(0, ZYNGlyphIndex(unsigned(n)))); });
    // No font node: no id.
    QZYNffOTF none(QStringLiteral("/nonexistent/x.ttf"), 0);
    id = none.gidNew(0);
    EXPECT_EQ(uclGidType(&id), UCLNoType);
    EXPECT_FALSE(none.newGlyph(0));
}

TEST(NewGlyphs, CffFontsNameTheNewGlyph)
{
    // A CID-keyed subset whose CIDs are not its glyph indices.
    const std::string subset = tempDir() + "/newcid.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -m fontTools.subset '" + fontPath("NotoSansCJK-Regular.ttc") +
                         "' --font-number=0 --gids=0,1000,2000,3000 --notdef-outline --output-file='" + subset +
                         "' 2>/dev/null"),
              0);
    const int lastCid = toolsInt(subset, "int(f.getGlyphOrder()[-1][3:])");
    ASSERT_GT(lastCid, 3);
    struct Case
    {
        std::string path;
        bool cid;
    };
    for (const Case &c : {Case{copyToTemp(fontPath("FreeSerif.otf"), "newcff.otf"), false}, Case{subset, true}}) {
        QZYNffOTF f(QString::fromStdString(c.path), 3);
        const int n = f.numGlyphs(0);
        bool ok = false;
        captureOut([&] { ok = f.newGlyph(0); });
        ASSERT_TRUE(ok) << c.path;
        EXPECT_EQ(f.numGlyphs(0), n + 1);
        QZYNffXNode h;
        captureOut([&] { h = f.glyphXList(0); });
        ASSERT_EQ(h.listCount(), n + 1);
        if (c.cid) {
            EXPECT_EQ(h.listValue(unsigned(n), "id"), QStringLiteral("CID%1").arg(lastCid + 1));
            EXPECT_EQ(h.listValue(unsigned(n), "iFD"), h.listValue(0, "iFD"));
        } else {
            EXPECT_EQ(h.listValue(unsigned(n), "id"), QStringLiteral("GID%1").arg(n));
        }
        // A copy of glyph 0.
        QZYNOutline *zero = nullptr, *last = nullptr;
        captureOut([&] {
            zero = f.loadOutline(0, ZYNGlyphIndex(0), 0, 0, 1.0, 1.0, 0);
            last = f.loadOutline(0, ZYNGlyphIndex(unsigned(n)), 0, 0, 1.0, 1.0, 0);
        });
        ASSERT_NE(zero, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_GT(rwb_zqtot(zero->buffer()), 0);
        ASSERT_EQ(rwb_zqtot(last->buffer()), rwb_zqtot(zero->buffer()));
        for (int i = 0; i < rwb_zqtot(zero->buffer()); ++i) {
            EXPECT_FLOAT_EQ(rwb_x(last->buffer())[i], rwb_x(zero->buffer())[i]);
            EXPECT_FLOAT_EQ(rwb_y(last->buffer())[i], rwb_y(zero->buffer())[i]);
        }
        delete zero;
        delete last;
    }
}

TEST(NewGlyphs, TheFullCjkFontTakesNoFurtherGlyph)
{
    QZYNffOTF f(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")), 3);
    ASSERT_EQ(f.numGlyphs(0), 65535);
    ZYNGid id;
    captureOut([&] { id = f.gidNew(0); });
    EXPECT_EQ(uclGidType(&id), UCLNoType);
    bool ok = true;
    captureOut([&] { ok = f.newGlyph(0); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.numGlyphs(0), 65535);
}

TEST(NewGlyphs, RevertRestoresOutlineAndMetrics)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "revert.ttf");
    const unsigned a = unsigned(toolsInt(path, "f.getGlyphID('a')"));
    const int advance = toolsInt(path, "f['hmtx']['a'][0]"), lsb = toolsInt(path, "f['hmtx']['a'][1]");
    QZYNffOTF f(QString::fromStdString(path), 3);
    QZYNOutline *o = nullptr;
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(a), 0, 0, 1.0, 1.0, 0); });
    ASSERT_NE(o, nullptr);
    const float y0 = rwb_y(o->buffer())[0];
    o->shiftPoints(30, 40);
    rwb_copy_header_hv(o->buffer(), -1, rwb_twid(o->buffer()) + 70, rwb_lsb(o->buffer()) + 30, rwb_thig(o->buffer()),
                       rwb_tsb(o->buffer()));
    bool ok = false;
    captureOut([&] { ok = f.setOutline(0, ZYNGlyphIndex(a), *o); });
    ASSERT_TRUE(ok);
    delete o;
    const QByteArray adv = "hmtx/List#" + QByteArray::number(a) + "/advanceWidth";
    const QByteArray side = "hmtx/List#" + QByteArray::number(a) + "/leftSideBearing";
    EXPECT_EQ(f.mainNode(0)->findINumber(adv.constData()), advance + 70);
    EXPECT_EQ(f.mainNode(0)->findINumber(side.constData()), lsb + 30);
    captureOut([&] { ok = f.revertGlyph(0, ZYNGlyphIndex(a)); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.glyphChanged(0, ZYNGlyphIndex(a), 0), ZYNGlyphIndex::NoIndex);
    EXPECT_EQ(f.glyphFlags(0, ZYNGlyphIndex(a)), 1);
    EXPECT_EQ(f.mainNode(0)->findINumber(adv.constData()), advance);
    EXPECT_EQ(f.mainNode(0)->findINumber(side.constData()), lsb);
    captureOut([&] { o = f.loadOutline(0, ZYNGlyphIndex(a), 0, 0, 1.0, 1.0, 0); });
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(rwb_y(o->buffer())[0], y0);
    delete o;
    // Beyond the stored glyphs.
    captureOut([&] { EXPECT_FALSE(f.revertGlyph(0, ZYNGlyphIndex(70000))); });
}

TEST(NewGlyphs, StatisticsWithFontPrograms)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffOTFMainNode *m = f.mainNode(0);
    int32_t values[TTSTAT_SIZE], glyphs[TTSTAT_SIZE];
    ttstatInit(values, glyphs);
    // The programs count once their nodes hold their bytes.
    captureOut([&] {
        m->findNode("fpgm/Instructions", 3);
        m->findNode("prep/Instructions", 3);
        EXPECT_TRUE(m->statistics(values, glyphs));
    });
    EXPECT_EQ(values[TTSTAT_MAX_POINTS], toolsInt(path, "(f['maxp'].recalc(f), f['maxp'].maxPoints)[1]"));
    const int prep = toolsInt(path, "len(f['prep'].program.getBytecode())");
    const int fpgm = toolsInt(path, "len(f['fpgm'].program.getBytecode())");
    const int glyphMax = toolsInt(path, "max(len(f['glyf'][n].program.getBytecode()) if hasattr(f['glyf'][n], "
                                        "'program') else 0 for n in f.getGlyphOrder())");
    EXPECT_EQ(values[TTSTAT_MAX_INSTRUCTIONS], std::max(std::max(prep, fpgm), glyphMax));
    if (prep > glyphMax && prep >= fpgm) {
        EXPECT_EQ(glyphs[TTSTAT_MAX_INSTRUCTIONS], -3);
    } else if (fpgm > glyphMax) {
        EXPECT_EQ(glyphs[TTSTAT_MAX_INSTRUCTIONS], -2);
    }
}

TEST(NewGlyphs, ALongerFontProgramKeepsTheInstructionSize)
{
    // One edit marked for autohinting: the statistics run, and as 'prep' is
    // longer than every glyph program, maxSizeOfInstructions stays.
    isolateSettings();
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "keep.ttf");
    const unsigned a = unsigned(toolsInt(path, "f.getGlyphID('a')"));
    QZYNffOTF f(QString::fromStdString(path), 3);
    ASSERT_TRUE(markForAutohinting(f, a));
    EXPECT_EQ(f.glyphFlags(0, ZYNGlyphIndex(a)), 7);
    QZYNffOTFMainNode *m = f.mainNode(0);
    // Marked values: maxPoints is set again, the instruction size is kept.
    QZYNffNode *maxp = nullptr;
    captureOut([&] {
        m->findNode("prep/Instructions", 3);
        maxp = m->findNode("maxp/Struct", 3);
    });
    ASSERT_NE(maxp, nullptr);
    maxp->changeINumber("maxPoints", 1, true);
    maxp->changeINumber("maxSizeOfInstructions", 100, true);
    captureOut([&] { f.updateAutohintStatistics(); });
    EXPECT_EQ(f.prefs().indexOf("uglautohint"), -1);
    EXPECT_EQ(m->findINumber("maxp/Struct/maxPoints"), toolsInt(path, "(f['maxp'].recalc(f), f['maxp'].maxPoints)[1]"));
    EXPECT_EQ(m->findINumber("maxp/Struct/maxSizeOfInstructions"), 100);
}

TEST(NewGlyphs, StemsOfAGlyphAndOfAnEditMarkedForAutohinting)
{
    isolateSettings();
    const std::string path = copyToTemp(fontPath("FreeSerif.otf"), "stems.otf");
    const unsigned h = unsigned(toolsInt(path, "f.getGlyphID('H')"));
    QZYNffOTF f(QString::fromStdString(path), 3);
    abfStem *plain = nullptr;
    captureOut([&] { plain = f.loadStemInfo(0, ZYNGlyphIndex(h)); });
    ASSERT_NE(plain, nullptr);
    const uint32_t hstems = abfHStemCount(plain), vstems = abfVStemCount(plain);
    EXPECT_GT(hstems + vstems, 0u);
    abfStemFree(&plain);
    EXPECT_EQ(f.loadStemInfo(0, ZYNGlyphIndex::NoIndex), nullptr);
    // The same stems once the glyph is an edit marked for autohinting, which
    // applies the autohint settings first.
    ASSERT_TRUE(markForAutohinting(f, h));
    EXPECT_EQ(f.glyphFlags(0, ZYNGlyphIndex(h)), 7);
    abfStem *marked = nullptr;
    captureOut([&] { marked = f.loadStemInfo(0, ZYNGlyphIndex(h)); });
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(abfHStemCount(marked), hstems);
    EXPECT_EQ(abfVStemCount(marked), vstems);
    abfStemFree(&marked);
    QZYNffOTF none(QStringLiteral("/nonexistent/x.otf"), 0);
    EXPECT_EQ(none.loadStemInfo(0, ZYNGlyphIndex(1)), nullptr);
}

TEST(NewGlyphs, AutohintOnSaveForcesTheOutlineTableAndRaisesMaxp)
{
    isolateSettings();
    autohintOnSave();
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "autohint.ttf");
    const std::string saved = tempDir() + "/autohinted.ttf";
    {
        QZYNffOTF f(QString::fromStdString(path), 3);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_NE(f.prefs().indexOf("uglautohint"), -1);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        // Nothing was edited, yet the outline tables were written.
        EXPECT_NE(log.find("[NOTE] Intern to extern conversion of 'glyf' and 'loca' tables successfully done."),
                  std::string::npos);
    }
    EXPECT_TRUE(otsSanitizes(saved));
    // The glyphs were written again and 'maxp'
    // holds their maxima; a font program longer than every glyph program
    // leaves the instruction size as it was.
    EXPECT_EQ(toolsInt(saved, "f['maxp'].maxPoints"), toolsInt(saved, "(f['maxp'].recalc(f), f['maxp'].maxPoints)[1]"));
    const std::string glyphPrograms = "max(len(f['glyf'][n].program.getBytecode()) if hasattr(f['glyf'][n], "
                                      "'program') else 0 for n in f.getGlyphOrder())";
    const int longest = toolsInt(saved, glyphPrograms);
    EXPECT_GE(toolsInt(saved, "f['maxp'].maxSizeOfInstructions"), longest);
    // The autohinted programs outgrow 'prep' (1384 bytes): the longest sets the value.
    if (longest > toolsInt(saved, "len(f['prep'].program.getBytecode())")) {
        EXPECT_EQ(toolsInt(saved, "f['maxp'].maxSizeOfInstructions"), longest);
    }
}

TEST(NewGlyphs, AutohintedProgramsCallFunctionsOfANewFontProgram)
{
    // An unhinted font saved with autohinting on: its glyph programs call
    // the autohinter's functions, which its new 'fpgm' defines.
    isolateSettings();
    autohintOnSave();
    const std::string dir = tempDir(), path = dir + "/unhinted-few.ttf", saved = dir + "/autohinted-few.ttf";
    std::string bytes;
    ASSERT_TRUE(cachedCommandOutput("unhinted-few-DejaVuSans.ttf",
                                    fontToolsPython() + " -m fontTools.subset '" + fontPath("DejaVuSans.ttf") +
                                        "' --text='HOdbxop10AEae' --unicodes=U+00C1,U+00C9,U+00E9 --no-hinting --notdef-outline "
                                        "--output-file='" + path + "' > /dev/null 2>&1 && cat '" + path + "'",
                                    {fontPath("DejaVuSans.ttf")}, &bytes));
    ASSERT_TRUE(writeFile(path, bytes));
    ASSERT_EQ(0, toolsInt(path, "int('fpgm' in f)"));
    // Above every function 'maxp' counts (none left by the subsetter).
    const int base = toolsInt(path, "f['maxp'].maxFunctionDefs");
    {
        QZYNffOTF f(QString::fromStdString(path), 3);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_TRUE(otsSanitizes(saved));
    EXPECT_EQ(fontTable(saved, "fpgm"), autohintFunctions(base));
    EXPECT_EQ(toolsInt(saved, "f['maxp'].maxFunctionDefs"), base + kAutohFunctionCount);
    EXPECT_GT(callingPrograms(saved), 5);
    EXPECT_GE(toolsInt(saved, "f['maxp'].maxSizeOfInstructions"), int(autohintFunctions(base).size()));
    // Saved again, the font program stays as it is.
    const std::string again = dir + "/autohinted-again.ttf";
    {
        QZYNffOTF f(QString::fromStdString(saved), 3);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(again)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontTable(again, "fpgm"), autohintFunctions(base));
    EXPECT_EQ(toolsInt(again, "f['maxp'].maxFunctionDefs"), base + kAutohFunctionCount);
}

TEST(NewGlyphs, AutohintedGlyphOfAHintedFontCallsFunctionsAfterTheFontsOwn)
{
    // One glyph of a hinted font marked for autohinting: the functions come
    // after the font program's own (8 of them), whose ids and glyphs stay.
    isolateSettings();
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "hinted-one.ttf");
    const std::string saved = tempDir() + "/hinted-one-saved.ttf";
    const std::string own = fontTable(path, "fpgm");
    const int functions = toolsInt(path, "f['maxp'].maxFunctionDefs");
    ASSERT_EQ(8, functions);
    const unsigned a = unsigned(toolsInt(path, "f.getGlyphID('a')"));
    {
        QZYNffOTF f(QString::fromStdString(path), 3);
        ASSERT_TRUE(markForAutohinting(f, a));
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(saved)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_TRUE(otsSanitizes(saved));
    EXPECT_EQ(fontTable(saved, "fpgm"), own + autohintFunctions(functions));
    EXPECT_EQ(toolsInt(saved, "f['maxp'].maxFunctionDefs"), functions + kAutohFunctionCount);
    EXPECT_EQ(1, callingPrograms(saved, "['a']"));
    // The other glyphs keep their programs.
    const std::string program = "len([n for n in f.getGlyphOrder() if n != 'a' and hasattr(f['glyf'][n], 'program') "
                                "and f['glyf'][n].program.getBytecode()])";
    EXPECT_EQ(toolsInt(path, program), toolsInt(saved, program));
    const std::string H = "f['glyf']['H'].program.getBytecode().hex()";
    EXPECT_EQ(fontToolsEval(path, H), fontToolsEval(saved, H));
}

} // namespace test_newglyphs
} // namespace
