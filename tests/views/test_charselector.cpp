// The glyph selector and the copy panel, driven as a user drives them on
// DejaVuSans and NotoSansCJK: GIDs and codes typed with Return against
// fontTools' cmap, the slider, font switches, the flags, validity of pending
// input and the selection dump; the panel's form, matching, same font,
// validity, its copy button and its geometry; a picture of the panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

#include "glyphcellfixture.h"
#include "qzynffcharcopytool.h"
#include "qzynffcharselector.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "qzynvalidator.h"
#include "ugl.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charselector {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

// The code validator of the last selector made.
QZYNValidator *codeForm = nullptr;

// The widgets of one selector.
struct Form
{
    QWidget window;
    QComboBox *files = new QComboBox(&window);
    QComboBox *fonts = new QComboBox(&window);
    QZYNffCharWidget *preview = new QZYNffCharWidget(&window);
    QScrollBar *slider = new QScrollBar(&window);
    QLineEdit *gid = new QLineEdit(&window);
    QLineEdit *code = new QLineEdit(&window);
    QLabel *gidLabel = new QLabel(&window);
    QLabel *codeLabel = new QLabel(&window);
    std::unique_ptr<QZYNffCharSelector> s;
    Form()
    {
        window.show();
        s.reset(new QZYNffCharSelector(nullptr, files, fonts, nullptr, preview, slider, gid, code, gidLabel, codeLabel));
        codeForm = s->codeValidator();
    }
};

void type(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// A code as the selector's code edit shows it.
QString hex(unsigned code)
{
    return codeForm->value(int(code));
}

// Counts gidSelChanged.
struct GidCount
{
    int n = 0;
    explicit GidCount(QZYNffCharSelector &s)
    {
        QObject::connect(&s, &QZYNffCharSelector::gidSelChanged, [this](ZYNGid) { ++n; });
    }
    int count() const { return n; }
};

// The copy panel with apply() recorded.
class RecordingCopyTool : public QZYNffCharCopyTool
{
public:
    int applied = 0;
    void apply() override { ++applied; }
};

} // namespace

class CharSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QZYNffFile *>("QZYNffFile*");
        isolateSettings();
        viewsApp()->setFiles({&sharedFont("DejaVuSans.ttf"), &sharedFont("NotoSansCJK-Regular.ttc")});
    }
    void TearDown() override { viewsApp()->setFiles({}); }
};

TEST_F(CharSelectorTest, TypedGidsAndCodesShowTheGlyphsOfFontToolsCmap)
{
    Form f;
    QZYNffCharSelector &s = *f.s;
    EXPECT_EQ(s.getFile(), &sharedFont("DejaVuSans.ttf"));
    EXPECT_EQ(f.preview->zoomIndex(), 10);
    EXPECT_EQ(f.slider->maximum(), sharedFont("DejaVuSans.ttf").numGlyphs(0) - 1);
    EXPECT_FALSE(f.code->isHidden());
    const std::map<unsigned, unsigned> sans = toolCmap("DejaVuSans.ttf");
    for (unsigned code : {0x41u, 0x3A9u, 0x2603u, 0x20ACu}) {
        type(f.code, hex(code));
        ASSERT_NE(sans.count(code), 0u);
        EXPECT_EQ(f.preview->gid, sans.at(code)) << code;
        EXPECT_EQ(f.slider->value(), int(sans.at(code)));
        EXPECT_EQ(f.gid->text(), QString::number(sans.at(code)));
        EXPECT_EQ(s.getUnicode().value.nbvs.number, code);
    }
    type(f.gid, "36");
    EXPECT_EQ(f.preview->gid, 36u);
    EXPECT_EQ(f.code->text(), hex(0x41));

    // The collection's fourth font in its Unicode encoding (32-bit codes).
    f.files->setCurrentIndex(1);
    f.fonts->setCurrentIndex(3);
    EXPECT_EQ(s.getFontIndex(), 3u);
    EXPECT_EQ(s.codeValidator()->type(), 17);
    const std::map<unsigned, unsigned> cjk = toolCmap("NotoSansCJK-Regular.ttc", 3);
    for (unsigned code : {0x41u, 0x4E00u, 0x9F8Du, 0x20B9Fu}) {
        type(f.code, hex(code));
        ASSERT_NE(cjk.count(code), 0u);
        EXPECT_EQ(f.preview->gid, cjk.at(code)) << code;
    }
    type(f.gid, "30000");
    EXPECT_EQ(f.preview->gid, 30000u);
    EXPECT_EQ(f.slider->value(), 30000);
    EXPECT_FALSE(saveShot(*f.preview, "charselector_notocjk_30000").isEmpty());
}

TEST_F(CharSelectorTest, CodesOfAGlyphAndUnmappedCodes)
{
    Form f;
    QZYNffCharSelector &s = *f.s;
    f.files->setCurrentIndex(1);
    ASSERT_EQ(s.getFile(), &sharedFont("NotoSansCJK-Regular.ttc"));
    const std::map<unsigned, unsigned> sans = toolCmap("NotoSansCJK-Regular.ttc", 0);
    // A glyph with two codes keeps the one typed; a GID shows its first code.
    std::map<unsigned, std::vector<unsigned>> codes;
    for (const auto &e : sans)
        codes[e.second].push_back(e.first);
    unsigned twice = 0;
    for (const auto &e : codes)
        if (e.second.size() > 1 && e.first > 0) {
            twice = e.first;
            break;
        }
    ASSERT_NE(twice, 0u);
    type(f.code, hex(codes[twice][1]));
    EXPECT_EQ(f.preview->gid, twice);
    EXPECT_EQ(f.code->text(), hex(codes[twice][1]));
    type(f.gid, QString::number(twice));
    EXPECT_EQ(f.code->text(), hex(codes[twice][1]));
    type(f.gid, "36");
    type(f.gid, QString::number(twice));
    EXPECT_EQ(f.code->text(), hex(codes[twice][0]));

    // An unmapped code: the missing-glyph symbol, the code kept in normal form.
    unsigned unmapped = 0xE0;
    while (sans.count(unmapped))
        ++unmapped;
    type(f.code, "0x" + QString::number(unmapped, 16));
    EXPECT_EQ(f.preview->gid, 0u);
    EXPECT_EQ(f.code->text(), hex(unmapped));
    // Code 0 is not written back: the edit shows the symbol's own code (none).
    type(f.code, "0");
    EXPECT_EQ(f.preview->gid, 0u);
    EXPECT_EQ(f.code->text(), "");

    // Flag 0x1: an unencoded glyph stays; an encoded one goes to the symbol.
    unsigned unencoded = 1;
    while (codes.count(unencoded))
        ++unencoded;
    EXPECT_TRUE(s.changeFlags(true, 0x1));
    EXPECT_FALSE(s.changeFlags(true, 0x1));
    type(f.gid, QString::number(unencoded));
    EXPECT_EQ(f.code->text(), "");
    type(f.code, hex(unmapped));
    EXPECT_EQ(f.preview->gid, unencoded);
    type(f.gid, "36");
    type(f.code, hex(unmapped));
    EXPECT_EQ(f.preview->gid, 0u);

    // A GID outside the font: glyph 0, unless flag 0x2 takes it as typed.
    type(f.gid, "70000");
    EXPECT_EQ(f.preview->gid, 0u);
    type(f.gid, "4294967295");
    EXPECT_EQ(f.preview->gid, 0u);
    EXPECT_EQ(f.gid->text(), "0");
    GidCount gids(s);
    s.changeFlags(true, 0x2);
    type(f.gid, "70000");
    EXPECT_EQ(f.preview->gid, 70000u);
    EXPECT_EQ(f.preview->messageState, 3);
    EXPECT_EQ(f.gid->text(), "70000");
    EXPECT_EQ(gids.count(), 1);
}

TEST_F(CharSelectorTest, SliderFontSwitchesAndValidity)
{
    Form f;
    QZYNffCharSelector &s = *f.s;
    GidCount gids(s);
    f.slider->setValue(10);
    f.slider->setValue(11);
    EXPECT_EQ(gids.count(), 2);
    f.slider->setValue(11);
    EXPECT_EQ(gids.count(), 2);
    EXPECT_EQ(f.preview->gid, 11u);
    EXPECT_EQ(f.gid->text(), "11");

    // A typed code selects that code's glyph in the new font.
    type(f.code, "0x4E00");
    EXPECT_EQ(f.preview->gid, 0u); // not in DejaVuSans
    QSignalSpy fonts(&s, SIGNAL(fontSelChanged(QZYNffFile *, uint)));
    f.files->setCurrentIndex(1);
    EXPECT_EQ(fonts.count(), 1);
    EXPECT_EQ(f.preview->gid, toolCmap("NotoSansCJK-Regular.ttc", 0).at(0x4E00));
    EXPECT_EQ(f.code->text(), hex(0x4E00));
    // Back to the smaller font with a glyph it does not have and no code: glyph 0.
    f.code->clear();
    type(f.gid, "60000");
    f.code->clear();
    f.files->setCurrentIndex(0);
    EXPECT_EQ(f.preview->gid, 0u);
    EXPECT_EQ(f.slider->value(), 0);

    // Pending input makes the selector invalid until the edit is finished.
    QSignalSpy validity(&s, SIGNAL(validityChanged(bool)));
    f.gid->setFocus();
    QTest::keyClicks(f.gid, "5");
    EXPECT_FALSE(s.isValid());
    QTest::keyClick(f.gid, Qt::Key_Return);
    EXPECT_TRUE(s.isValid());
    ASSERT_EQ(validity.count(), 2);

    // The dump.
    const std::string out = captureOut([&] { s.dumpSelection(); });
    EXPECT_EQ(out, "Selected character: file=\"" + fontPath("DejaVuSans.ttf") + "\", fontindex=0, gid=" +
                       std::to_string(f.preview->gid) + "\n");
    s.setEnabled(false);
    EXPECT_FALSE(f.slider->isEnabled());
    EXPECT_FALSE(f.files->isEnabled());
    EXPECT_TRUE(f.preview->isEnabled());
}

// A copy of DejaVu Sans opened as the views' one file (as a Font) and a
// selector form that shows its 'A' (glyph 36), chosen by its code.
template <class Font>
void showA(const char *copy, std::unique_ptr<Font> &font, std::unique_ptr<Form> &form)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), copy);
    captureOut([&] { font.reset(new Font(QString::fromStdString(path), 0)); });
    viewsApp()->setFiles({font.get()});
    form.reset(new Form);
    ASSERT_EQ(form->s->getFile(), font.get());
    type(form->code, hex(0x41));
    ASSERT_EQ(form->preview->gid, 36u);
}

// A glyph's own change (an outline stored, as an edit or an undo stores it)
// keeps the selection, the codes and the slider; a code typed and not yet
// taken is taken.
TEST_F(CharSelectorTest, GlyphChangeKeepsTheSelectionAndCodes)
{
    std::unique_ptr<QZYNffOTF> font;
    std::unique_ptr<Form> form;
    ASSERT_NO_FATAL_FAILURE(showA("selector-DejaVuSans.ttf", font, form));
    Form &f = *form;
    QZYNffCharSelector &s = *f.s;
    const UCLSize codes = uclNumEntries(&s.codeList());
    GidCount gids(s);
    std::unique_ptr<QZYNOutline> o(font->loadOutline(0, ZYNGlyphIndex(36), 0, 0, 1.0, 1.0, 0));
    ASSERT_TRUE(o);
    captureOut([&] { EXPECT_TRUE(font->setOutline(0, ZYNGlyphIndex(36), *o)); });
    EXPECT_EQ(f.preview->gid, 36u);
    EXPECT_EQ(f.code->text(), hex(0x41));
    EXPECT_EQ(f.gid->text(), "36");
    EXPECT_EQ(f.slider->value(), 36);
    EXPECT_EQ(uclNumEntries(&s.codeList()), codes);
    EXPECT_EQ(gids.count(), 0);

    // Typed, not taken: the next change takes it, as any change does.
    f.code->setFocus();
    f.code->selectAll();
    QTest::keyClick(f.code, Qt::Key_Backspace);
    QTest::keyClicks(f.code, hex(0x42));
    ASSERT_TRUE(f.code->isModified());
    std::unique_ptr<QZYNOutline> other(font->loadOutline(0, ZYNGlyphIndex(38), 0, 0, 1.0, 1.0, 0));
    ASSERT_TRUE(other);
    captureOut([&] { EXPECT_TRUE(font->setOutline(0, ZYNGlyphIndex(36), *other)); });
    EXPECT_EQ(f.preview->gid, 37u);
    EXPECT_GT(gids.count(), 0);

    viewsApp()->setFiles({});
}

// A font that counts the readings of its code lists.
class CountingOTF : public QZYNffOTF
{
public:
    using QZYNffOTF::QZYNffOTF;
    int encodingLoads = 0;
    bool loadEncoding(unsigned font, unsigned encoding, ZYNCodeGidList &list) override
    {
        ++encodingLoads;
        return QZYNffOTF::loadEncoding(font, encoding, list);
    }
};

// A change of one glyph's metrics (its 'hmtx' record, as a metric edit, an
// outline that moves the side bearing and their undo write it) keeps the
// selection without reading the font's code list again.
TEST_F(CharSelectorTest, GlyphMetricsChangeReadsNoCodeList)
{
    std::unique_ptr<CountingOTF> font;
    std::unique_ptr<Form> form;
    ASSERT_NO_FATAL_FAILURE(showA("selector-metrics-DejaVuSans.ttf", font, form));
    Form &f = *form;
    QZYNffCharSelector &s = *f.s;
    const int loads = font->encodingLoads;
    GidCount gids(s);
    QZYNffXNode h(font.get());
    QZYNffXNode hmtx = QZYNffOTF::OTFMainXNode(h, 0).movedP("hmtx/List");
    ASSERT_TRUE(hmtx.listNode());
    for (const char *field : {"leftSideBearing", "advanceWidth"})
        captureOut([&] { hmtx.changeListINumber(36, field, 77, true); });
    EXPECT_EQ(font->encodingLoads, loads);
    EXPECT_EQ(gids.count(), 0);
    EXPECT_EQ(f.preview->gid, 36u);
    EXPECT_EQ(f.code->text(), hex(0x41));
    EXPECT_EQ(f.slider->value(), 36);

    // Another glyph's record concerns this selector no more than its own.
    captureOut([&] { hmtx.changeListINumber(37, "advanceWidth", 99, true); });
    EXPECT_EQ(font->encodingLoads, loads);
    EXPECT_EQ(f.preview->gid, 36u);
    viewsApp()->setFiles({});
}

// The glyphs whose change marks the font's glyph store reads.
struct MarkReads
{
    std::vector<int32_t> read;
    static void note(void *ctx, int32_t index) { static_cast<MarkReads *>(ctx)->read.push_back(index); }
    // Those of other glyphs than g.
    size_t others(int32_t g) const { return size_t(std::count_if(read.begin(), read.end(), [g](int32_t i) { return i != g; })); }
};

// What an edit and its undo store (an outline, another one, the glyph
// reverted to its saved outline, a side bearing and its revert) reads the
// change mark of that glyph alone, with a selector on it that follows the
// change, and the font is no longer marked changed once back as saved.
TEST_F(CharSelectorTest, AnUndoReadsNoOtherGlyphsChangeMark)
{
    std::unique_ptr<QZYNffOTF> font;
    std::unique_ptr<Form> form;
    ASSERT_NO_FATAL_FAILURE(showA("selector-marks-DejaVuSans.ttf", font, form));
    UGL *store = font->glyphlist(0);
    ASSERT_NE(store, nullptr);
    MarkReads marks;
    uglWatchMarks(store, &MarkReads::note, &marks);
    std::unique_ptr<QZYNOutline> other(font->loadOutline(0, ZYNGlyphIndex(38), 0, 0, 1.0, 1.0, 0));
    std::unique_ptr<QZYNOutline> own(font->loadOutline(0, ZYNGlyphIndex(36), 0, 0, 1.0, 1.0, 0));
    ASSERT_TRUE(other && own);
    QZYNffXNode h(font.get());
    QZYNffXNode hmtx = QZYNffOTF::OTFMainXNode(h, 0).movedP("hmtx/List");
    const std::function<void()> steps[] = {
        [&] { EXPECT_TRUE(font->setOutline(0, ZYNGlyphIndex(36), *other)); },
        [&] { EXPECT_TRUE(font->setOutline(0, ZYNGlyphIndex(36), *own)); },
        [&] { EXPECT_TRUE(font->revertGlyph(0, ZYNGlyphIndex(36))); },
        [&] { hmtx.changeListINumber(36, "leftSideBearing", 77, true); },
        [&] { EXPECT_TRUE(font->revertGlyph(0, ZYNGlyphIndex(36))); },
    };
    bool changed[5];
    int k = 0;
    for (const auto &step : steps) {
        captureOut(step);
        changed[k++] = font->changed();
    }
    EXPECT_EQ(marks.others(36), 0u);
    EXPECT_FALSE(marks.read.empty());
    EXPECT_TRUE(changed[0] && changed[1] && changed[3]);
    EXPECT_FALSE(changed[2]);
    EXPECT_FALSE(changed[4]);
    EXPECT_EQ(form->preview->gid, 36u);
    uglWatchMarks(store, nullptr, nullptr);
    viewsApp()->setFiles({});
}

TEST_F(CharSelectorTest, ContourFlagRelaysThePreviewsContours)
{
    Form f;
    QZYNffCharSelector &s = *f.s;
    type(f.gid, "36");
    int relayed = 0;
    QObject::connect(&s, &QZYNffCharSelector::contourSelChanged, [&](const QZYNOutlineSelection &) { ++relayed; });
    s.changeFlags(true, 0x4);
    EXPECT_TRUE(f.preview->contoursEnabled());
    EXPECT_TRUE(f.preview->autozoomEnabled());
    s.setContours(QZYNOutlineSelection(zynselection<uint32_t>(0, 3)));
    EXPECT_EQ(relayed, 1);
    ASSERT_NE(s.getContours(), nullptr);
    EXPECT_TRUE(s.getContours()->is_selected(2));
    // Switching off clears the preview's selection (still relayed), then the relay ends.
    s.changeFlags(false, 0x4);
    EXPECT_FALSE(f.preview->contoursEnabled());
    EXPECT_TRUE(s.getContours()->rangeArray().empty());
    EXPECT_EQ(relayed, 2);
    f.preview->setContoursEnabled(true);
    f.preview->selectContours(QZYNOutlineSelection(zynselection<uint32_t>(0, 3)));
    EXPECT_EQ(relayed, 2);
}

TEST_F(CharSelectorTest, CopyPanelForm)
{
    RecordingCopyTool t;
    EXPECT_EQ(t.objectName(), "QZYNffCharCopyTool");
    EXPECT_EQ(t.size(), QSize(420, 620));
    EXPECT_EQ(t.minimumSize(), QSize(420, 580));
    EXPECT_EQ(t.windowTitle(), "Velmo Glyph Copy Tool");
    EXPECT_EQ(t.m_tool_title_label->font().family(), "Sans Serif");
    EXPECT_EQ(t.m_tool_title_label->font().pointSize(), 18);
    EXPECT_FALSE(t.m_tool_title_label->font().bold());
    struct Text
    {
        const char *name, *text;
    } texts[] = {{"m_tool_title_label", "Glyph Copy Tool"},
                 {"m_source_font_label", "Source Font:"},
                 {"m_source_unicode_label", "Source Unicode:"},
                 {"m_target_font_label", "Target Font:"},
                 {"m_same_as_source_checkbox", "same as source font"},
                 {"m_match_gid_checkbox", "Match with Source Glyph"},
                 {"m_supersede_checkbox", "Supersede Existing Glyph"},
                 {"m_target_unicode_label", "Target Unicode:"},
                 {"m_copy_instructions_checkbox", "Copy Instructions"},
                 {"m_save_target_checkbox", "Save Target Font after Copy"},
                 {"m_open_button", "Open Fonts ..."},
                 {"m_copy_button", "Copy Source Glyph To Target Glyph"}};
    for (const Text &x : texts) {
        QWidget *w = t.findChild<QWidget *>(x.name);
        ASSERT_NE(w, nullptr) << x.name;
        EXPECT_EQ(w->property("text").toString(), x.text) << x.name;
    }
    EXPECT_FALSE(t.m_same_as_source_checkbox->isChecked());
    EXPECT_TRUE(t.m_match_gid_checkbox->isChecked());
    EXPECT_FALSE(t.m_supersede_checkbox->isChecked());
    EXPECT_FALSE(t.m_copy_instructions_checkbox->isChecked());
    EXPECT_TRUE(t.m_save_target_checkbox->isChecked());
    EXPECT_EQ(t.m_source_charwidget->minimumSize(), QSize(160, 160));
    EXPECT_EQ(t.m_target_charwidget->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(t.m_source_scroll->orientation(), Qt::Vertical);
    EXPECT_TRUE(t.m_source_gid_edit->alignment() & Qt::AlignRight);
    // The tab order of the form.
    const char *order[] = {"m_source_font_combo", "m_source_ttc_combo", "m_source_gid_edit", "m_source_unicode_edit",
                           "m_source_scroll", "m_same_as_source_checkbox", "m_target_font_combo", "m_target_ttc_combo",
                           "m_target_gid_edit", "m_match_gid_checkbox", "m_supersede_checkbox",
                           "m_target_unicode_edit", "m_copy_instructions_checkbox", "m_save_target_checkbox",
                           "m_target_scroll", "m_open_button", "m_copy_button"};
    QStringList wanted, chain;
    for (const char *n : order)
        wanted << n;
    QWidget *w = t.findChild<QWidget *>(order[0]);
    ASSERT_NE(w, nullptr);
    for (QWidget *x = w; x && chain.size() < wanted.size(); x = x->nextInFocusChain()) {
        if (wanted.contains(x->objectName()) && !chain.contains(x->objectName()))
            chain << x->objectName();
        if (x->nextInFocusChain() == w)
            break;
    }
    EXPECT_EQ(chain, wanted);
    // Both selectors start on the first open file, the target on the source's glyph.
    EXPECT_EQ(t.sourceSelector->getFile(), &sharedFont("DejaVuSans.ttf"));
    EXPECT_EQ(t.targetSelector->getFile(), &sharedFont("DejaVuSans.ttf"));
    EXPECT_EQ(t.m_target_charwidget->gid, t.m_source_charwidget->gid);
    EXPECT_TRUE(t.m_copy_button->isEnabled());
    QTest::mouseClick(t.m_copy_button, Qt::LeftButton);
    EXPECT_EQ(t.applied, 1);
}

TEST_F(CharSelectorTest, CopyPanelMatchingSameFontAndValidity)
{
    RecordingCopyTool t;
    t.show();
    // Matching: the source slider moves the target; the box stays ticked.
    t.m_source_scroll->setValue(36);
    EXPECT_EQ(t.m_target_charwidget->gid, 36u);
    EXPECT_EQ(t.m_target_gid_edit->text(), "36");
    EXPECT_TRUE(t.m_match_gid_checkbox->isChecked());
    // Another target GID typed by hand ends the matching.
    type(t.m_target_gid_edit, "37");
    EXPECT_EQ(t.m_target_charwidget->gid, 37u);
    EXPECT_FALSE(t.m_match_gid_checkbox->isChecked());
    t.m_source_scroll->setValue(40);
    EXPECT_EQ(t.m_target_charwidget->gid, 37u);
    // Ticking it again brings the target to the source's glyph.
    clickCheckBox(t.m_match_gid_checkbox);
    EXPECT_EQ(t.m_target_charwidget->gid, 40u);

    // Same font: the target follows the source's file and font and its combos are off.
    t.m_source_font_combo->setCurrentIndex(1);
    t.m_source_ttc_combo->setCurrentIndex(2);
    EXPECT_EQ(t.targetSelector->getFile(), &sharedFont("DejaVuSans.ttf"));
    clickCheckBox(t.m_same_as_source_checkbox);
    EXPECT_EQ(t.targetSelector->getFile(), &sharedFont("NotoSansCJK-Regular.ttc"));
    EXPECT_EQ(t.targetSelector->getFontIndex(), 2u);
    EXPECT_FALSE(t.m_target_font_combo->isEnabled());
    EXPECT_FALSE(t.m_target_ttc_combo->isEnabled());
    t.m_source_ttc_combo->setCurrentIndex(5);
    EXPECT_EQ(t.targetSelector->getFontIndex(), 5u);
    EXPECT_FALSE(t.m_target_ttc_combo->isEnabled());
    EXPECT_FALSE(saveShot(t, "charcopytool").isEmpty());
    clickCheckBox(t.m_same_as_source_checkbox);
    EXPECT_TRUE(t.m_target_font_combo->isEnabled());
    EXPECT_TRUE(t.m_target_ttc_combo->isEnabled());
    t.m_target_font_combo->setCurrentIndex(0);
    EXPECT_FALSE(t.m_target_ttc_combo->isEnabled());

    // Supersede sets flag 0x1 of the target selector.
    clickCheckBox(t.m_supersede_checkbox);
    EXPECT_EQ(t.targetSelector->flags() & 0x1, 0x1);
    clickCheckBox(t.m_supersede_checkbox);
    EXPECT_EQ(t.targetSelector->flags() & 0x1, 0);

    // Unfinished input in either GID edit disables the copy button.
    EXPECT_TRUE(t.m_copy_button->isEnabled());
    t.m_source_gid_edit->setFocus();
    QTest::keyClicks(t.m_source_gid_edit, "1");
    EXPECT_FALSE(t.m_copy_button->isEnabled());
    QTest::keyClick(t.m_source_gid_edit, Qt::Key_Return);
    EXPECT_TRUE(t.m_copy_button->isEnabled());
    t.m_target_gid_edit->setFocus();
    QTest::keyClicks(t.m_target_gid_edit, "2");
    EXPECT_FALSE(t.m_copy_button->isEnabled());
    QTest::keyClick(t.m_target_gid_edit, Qt::Key_Return);
    EXPECT_TRUE(t.m_copy_button->isEnabled());
}

TEST_F(CharSelectorTest, CopyPanelGeometryIsKept)
{
    QSize given;
    {
        RecordingCopyTool t;
        given = fittingSize(t, 500, 700);
        t.resize(given);
        t.settingsIO(QZYNSettings::Write);
    }
    EXPECT_TRUE(uSet.value("/tool/glyfcopy/geometry", QVariant()).isValid());
    RecordingCopyTool t;
    EXPECT_EQ(t.size(), given);
}

} // namespace test_charselector
} // namespace
