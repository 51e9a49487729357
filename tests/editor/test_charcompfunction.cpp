// The comparison function over fonts the test makes: a font without a
// Unicode encoding compared by glyph number, the code validator following
// the visible fonts' code lists, the code sets and the slider over them, a
// changed attachment reloading the lists, the title, and no open file.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include "characterfixture.h"
#include "qttesthelpers.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharcompfunction.h"
#include "qzynffcharcomptool.h"
#include "qzynffitemtext.h"
#include "qzynfftextview.h"
#include "qzynvalidator.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charcompfunction {

using namespace velmotest;
using namespace charactertest;
using Index = QZYNffItemText::Index;

namespace {

// 50 glyphs; with codes, a Unicode list of them (code, glyph), best shown
// in hexadecimal, of two-byte codes.
class CodeFont : public FakeFont
{
public:
    explicit CodeFont(const char *path) { setFilePath(path); }
    std::vector<std::pair<unsigned, unsigned>> codes;
    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned) override
    {
        return glyph.value() < unsigned(glyphs) ? zynGidNumber(glyph.value()) : zynGidNone();
    }
    int encodingUnicodeIndex(unsigned) override { return codes.empty() ? -1 : 0; }
    bool loadEncoding(unsigned, unsigned encoding, ZYNCodeGidList &list) override
    {
        if (encoding != 0 || codes.empty())
            return false;
        uclExit(&list);
        if (uclResize(&list, UCLSize(codes.size())) != UCL_OK)
            return false;
        uclAttrSetCode(&list, UCLNumType, 2);
        uclAttrSetGid(&list, UCLNumType, 2);
        for (size_t i = 0; i < codes.size(); ++i) {
            uclCodeSetNumber(uclIndexCode(&list, UCLSize(i)), codes[i].first);
            uclGidSetNumber(uclIndexGid(&list, UCLSize(i)), codes[i].second);
        }
        uclAttrSetFlags(&list, 3, 1);
        return true;
    }
};

struct Fixture
{
    Fixture() : byNumber("/tmp/numbers.otf"), byCode("/tmp/codes.otf")
    {
        byCode.codes = {{0x41, 1}, {0x42, 2}, {0x100, 3}};
        viewsApp()->setFiles({&byNumber, &byCode});
        captureOut([&] { tool.reset(new QZYNffCharCompTool); });
    }
    ~Fixture()
    {
        tool.reset();
        viewsApp()->setFiles({});
    }
    QZYNffCharCompFunction *f() const { return tool->function(); }
    unsigned gid(int line) const { return tool->m_text_view->itemText()->glyphValid(Index(line, 0))->gid; }
    void choose(int k)
    {
        tool->m_codeset_combo->setCurrentIndex(k);
        captureOut([&] { f()->updateDescrCodes(); });
    }
    void type(const QString &code)
    {
        tool->m_code_edit->setText(code);
        captureOut([&] { f()->setSliderIndexByCodeEdit(); });
    }
    CodeFont byNumber, byCode;
    std::unique_ptr<QZYNffCharCompTool> tool;
};

} // namespace

TEST(CharCompFunction, AFontWithoutUnicodeIsComparedByGlyphNumber)
{
    Fixture t;
    ASSERT_EQ(t.f()->charInfo().size(), 2u);
    // The visible code list decides: two-byte codes in hexadecimal.
    EXPECT_EQ(t.f()->validator().type(), 10);
    EXPECT_EQ(t.f()->validator().mode(), 0x12);
    // Any font: the glyph numbers 0 to 49 and the three codes.
    QZYNffCharCompFunction::CodeSet any;
    t.f()->fillFullCodeSel(any);
    EXPECT_EQ(QZYNffCharCompFunction::codeCount(any), 53u);
    EXPECT_EQ(t.tool->m_gid_scroll->maximum(), 52);
    // Code 5: glyph 5 of the font by number, none of the other.
    t.type(t.f()->validator().value(5));
    EXPECT_EQ(t.f()->sliderCode(), 5);
    EXPECT_EQ(t.gid(0), 5u);
    EXPECT_EQ(t.gid(1), QZYNffCharacter::NoGlyph);
    // The title names the glyph of the first font that has it.
    EXPECT_EQ(t.tool->windowTitle(),
              QCoreApplication::applicationName() + " Side by Side Viewer - " + t.f()->validator().value(5) + " - " +
                  t.byNumber.gid2name(zynGidNumber(5), 0));
    t.type(t.f()->validator().value(0x41));
    EXPECT_EQ(t.gid(0), 0x41u);
    EXPECT_EQ(t.gid(1), 1u);
    EXPECT_TRUE(t.tool->windowTitle().endsWith(" - " + t.byCode.gid2name(zynGidNumber(1), 0)));
    // All fonts: none in common; the slider has one empty step and the edit
    // shows the 'none' text.
    t.choose(1);
    EXPECT_TRUE(t.f()->codeSet().isEmpty());
    EXPECT_EQ(t.tool->m_gid_scroll->maximum(), 0);
    EXPECT_EQ(t.f()->sliderCode(), -1);
    EXPECT_EQ(t.tool->m_code_edit->text(), t.f()->validator().value(-1));
    // Mapped in the font with codes and not in the other: all three codes.
    t.choose(3);
    EXPECT_EQ(t.tool->m_codeset_combo->currentText(), "codes mapped in codes.otf but unmapped in other fonts");
    EXPECT_EQ(QZYNffCharCompFunction::codeCount(t.f()->codeSet()), 3u);
    // A new attachment reloads the lists.
    t.byCode.codes.push_back({0x43, 4});
    captureOut([&] { emit t.byCode.attachmentChanged("CHA"); });
    EXPECT_EQ(QZYNffCharCompFunction::codeCount(t.f()->codeSet()), 4u);
    // With the code-list font hidden, no list is visible: LONG in decimal.
    t.f()->hideFontGlyph(1);
    EXPECT_EQ(t.f()->validator().type(), 13);
    EXPECT_EQ(t.f()->validator().mode(), 0x11);
    EXPECT_EQ(t.tool->m_codeset_combo->count(), 3);
}

TEST(CharCompFunction, NoOpenFileGivesAnEmptyText)
{
    viewsApp()->setFiles({});
    QZYNffCharCompTool tool;
    QZYNffCharCompFunction *f = tool.function();
    EXPECT_EQ(tool.m_text_view->itemText()->length(Index()), 0u);
    EXPECT_TRUE(f->charInfo().empty());
    EXPECT_TRUE(f->codeSet().isEmpty());
    EXPECT_EQ(f->sliderCode(), -1);
    EXPECT_EQ(tool.m_codeset_combo->count(), 2);
    EXPECT_EQ(tool.m_code_edit->text(), f->validator().value(-1));
    EXPECT_EQ(tool.windowTitle(), QCoreApplication::applicationName() + " Side by Side Viewer - " +
                                      f->validator().value(-1));
    // Bad range text is skipped; the typed code outside the set goes back.
    QTest::keyClicks(tool.m_coderange_combo->lineEdit(), "x-, 0x41-");
    QTest::keyClick(tool.m_coderange_combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f->sliderCode(), -1);
    EXPECT_EQ(tool.m_gid_scroll->maximum(), 0);
}

TEST(CharCompFunction, TranslatedFormAndTitleButEnglishCodeSets)
{
    QTranslator de;
    ASSERT_TRUE(de.load(":/velmo_de"));
    QCoreApplication::installTranslator(&de);
    {
        Fixture t;
        EXPECT_EQ(t.tool->m_coderange_label->text(), "Codebereiche:");
        EXPECT_EQ(t.tool->m_codeset_label->text(), "Codemenge:");
        EXPECT_TRUE(t.tool->windowTitle().contains(" Vergleichsansicht - "));
        // The descriptions of the code sets were made before any translation.
        EXPECT_EQ(t.tool->m_codeset_combo->itemText(0), "codes mapped in any font");
        EXPECT_EQ(t.tool->m_codeset_combo->itemText(1), "codes mapped in all fonts");
    }
    QCoreApplication::removeTranslator(&de);
}

} // namespace test_charcompfunction
} // namespace
