// The glyph display window: its form, the view boxes and the flags they
// give, and the window driven as a user on NotoSansCJK-Regular.ttc (font of
// the collection, encoding, typed codes and variation selectors, the scroll
// bar and its keys) with the shown glyph judged by fontTools' cmap and
// variation sequences; the glyph order, a layout file attached, the keys
// under "/display/glyph/", printing through the print dialog's seam, and
// damaged fonts. The geometry and focus cases (GlyfDisplayOnScreen.*) run on an X
// display (tests/tools/run_glyfdisplay.py).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "glyphcellfixture.h"
#include "modalanswers.h"
#include "qzynffcharscrollarea.h"
#include "qzynfffontwidget.h"
#include "qzynffglyfdisplay.h"
#include "viewsapp.h"

// Builds glyph display windows, drives them through their own widgets with Qt test events or value
// setters, and compares the glyph on show with character maps worked out by separate fontTools
// runs. Control mostly follows one path: a font is set, an encoding is chosen in the code combo,
// then a code and perhaps a selector is typed, and the result is read back from the scroll area,
// the edits, the scroll bar and the code the window reports. The order counts, because each choice
// decides what the next input means. Two fixtures look at the platform name and exclude each
// other, so one run executes the offscreen cases or the on-screen case and skips the rest.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyfdisplay {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

// The node dictionary is static because googletest makes a new fixture object for each test, while
// the dictionary has to last for the whole suite. The settings, in contrast, are isolated anew
// before each test, so keys written by one test do not decide what another one reads.
class GlyfDisplayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dict.reset(new NodeDictionary); }
    // Frees the dictionary when the last test of the suite is done, rather than leaving it to
    // static destruction at program exit.
    static void TearDownTestSuite() { dict.reset(); }
    void SetUp() override
    {
        // A skip inside SetUp() returns at once and googletest does not run the test body, so on
        // an X display the settings are not touched by these cases.
        if (QGuiApplication::platformName() == "xcb")
            GTEST_SKIP() << "offscreen cases";
        isolateSettings();
    }
    static std::unique_ptr<NodeDictionary> dict;
};
// The static member is only declared in the class; this definition gives it storage. It is null
// until SetUpTestSuite() runs.
std::unique_ptr<NodeDictionary> GlyfDisplayTest::dict;

// fontTools' variation sequences of a font of the collection (format 14,
// from tests/tools/cmap_mappings.py): code -> (selector -> glyph), default
// sequences left out.
std::map<unsigned, std::map<unsigned, unsigned>> toolUvs(const std::string &name, int number)
{
    const std::string path = fontPath(name);
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/cmap_mappings.py";
    std::string text;
    // The cache name holds both the font file and the number in the collection, so the sequences
    // of font 0 and font 3 are kept apart. This is an EXPECT because the ASSERT macros return
    // without a value, which a function returning a map does not allow. After a failed command the
    // callers' own ASSERTs on the map stop the test if nothing was read.
    EXPECT_TRUE(cachedCommandOutput("cmap_mappings-" + name + "-" + std::to_string(number) + ".txt",
                                    fontToolsPython() + " '" + script + "' '" + path + "' " + std::to_string(number),
                                    {path, script}, &text));
    std::map<unsigned, std::map<unsigned, unsigned>> uvs;
    std::istringstream in(text);
    std::string line;
    // Tells whether the rows being read belong to a format 14 subtable. It starts false, so rows
    // before the first header are ignored, and it changes only at a header.
    bool fourteen = false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // A header row starts with S and ends with the subtable's format. For example "S 0 5 14"
        // turns collecting on, a following row "12289 65024 700" stores uvs[0x3001][0xFE00] = 700,
        // and a next header with format 4 turns it off again.
        if (line[0] == 'S') {
            int p = 0, e = 0, fmt = 0;
            std::sscanf(line.c_str(), "S %d %d %d", &p, &e, &fmt);
            fourteen = fmt == 14;
            continue;
        }
        unsigned code = 0, vs = 0, gid = 0;
        // All three numbers must parse, so a shorter row adds nothing. The glyph number 65535 is
        // the script's mark for a default sequence, which has no glyph of its own to compare with.
        if (fourteen && std::sscanf(line.c_str(), "%u %u %u", &code, &vs, &gid) == 3 && gid != 65535)
            uvs[code][vs] = gid;
    }
    return uvs;
}

// The code combo's item of an encoding, found by its name.
int encodingItem(QZYNffGlyfDisplay &w, const QString &name)
{
    // Returns -1 if no item has the name. Item 0 is the glyph order, so an encoding's item is its
    // index plus one; finding it by name avoids relying on that index being equal in two fonts.
    return w.m_code_combo->findText(name);
}

// Types text into an edit as a user and finishes with Return.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Selecting everything before Backspace makes the result independent of the old text, and it
    // also makes an empty text work: keyClicks() then sends nothing, and Return finishes an empty
    // edit. The characters go through the edit's validator one by one, as they do at the keyboard.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The three small helpers take their argument by value because the functions they call want a
// pointer. The parameter is an object with an address, so the result of an accessor such as
// glyphcode() can be passed straight in.
UCLCodeType gidType(ZYNGid g)
{
    return uclGidType(&g);
}
UCLCodeType codeType(ZYNCode c)
{
    return uclCodeType(&c);
}
unsigned codeNumber(ZYNCode c)
{
    return uclCodeNumber(&c);
}

// Gives lower case digits without padding, so 0x4E00 becomes "0x4e00". The window may write the
// same code differently, which is why the tests compare the edit with codeValidator().value() and
// not with this text.
QString hexText(unsigned n)
{
    return "0x" + QString::number(n, 16);
}

} // namespace

// ---------------------------------------------------------------- the form

TEST_F(GlyfDisplayTest, Form)
{
    // The window is not shown in this test. Visibility is therefore checked with isHidden(), which
    // reports an explicit hide; isVisible() would be false for every child of a window that is not
    // on screen.
    QZYNffGlyfDisplay w;
    EXPECT_EQ(w.size(), QSize(540, 660));
    EXPECT_EQ(w.windowTitle(), "QZYNffGlyfDisplay");
    struct Text
    {
        const char *object, *text;
    };
    const Text texts[] = {{"m_fontindex_groupbox", "Font Index Selector"},
                          {"m_codegid_groupbox", "Glyph Set and Code Selector"},
                          {"m_encoding_groupbox", "Glyph Encoding Editor"},
                          {"m_show_groupbox", "View"},
                          {"m_bboxGroupBox", "Bounding Box"},
                          {"m_metricsGroupBox", "Metrics Editor"},
                          {"m_gid_label", "GID:"},
                          {"m_map_button", "Enter"},
                          {"m_glyphname_label", "Glyph Name:"},
                          {"m_image_checkbox", "Image"},
                          {"m_outline_checkbox", "Outline"},
                          {"m_points_checkbox", "Points"},
                          {"m_numbers_checkbox", "Indices"},
                          {"m_fontbox_checkbox", "Box"},
                          {"m_hhea_checkbox", "hhea asc/dsc"},
                          {"m_typo_checkbox", "typo asc/dsc"},
                          {"m_win_checkbox", "win asc/dsc"},
                          {"m_hinting_checkbox", "Hints"},
                          {"m_gridfit_checkbox", "Gridfit"},
                          {"m_grayscale_checkbox", "Grayscale"},
                          {"m_ppem_label", "ppem:"},
                          {"m_zoom_label", "Zoom:"},
                          {"m_xmin_label", "xMin:"},
                          {"m_ymin_label", "yMin:"},
                          {"m_xmax_label", "xMax:"},
                          {"m_ymax_label", "yMax:"},
                          {"m_adw_label", "ADW:"},
                          {"m_lsb_label", "LSB:"},
                          {"m_adhcw_label", "ADH:"},
                          {"m_tsbrsb_label", "TSB:"},
                          {"m_print_button", "Print ..."}};
    for (const Text &t : texts) {
        QObject *o = w.findChild<QObject *>(t.object);
        ASSERT_NE(o, nullptr) << t.object;
        // A group box keeps its caption in the property "title", labels, buttons and check boxes
        // in "text". Reading it by property name lets one loop check them all, and the lookup by
        // object name checks those names too.
        const QVariant v = o->property(qobject_cast<QGroupBox *>(o) ? "title" : "text");
        EXPECT_EQ(v.toString(), t.text) << t.object;
    }
    // Initially ticked: Image, Box, hhea and Grayscale.
    const std::set<std::string> on = {"m_image_checkbox", "m_fontbox_checkbox", "m_hhea_checkbox",
                                      "m_grayscale_checkbox"};
    // Compares in both directions: a box in the set must be ticked and any other box must not be.
    // A check box added to the form and ticked by default fails here until its name joins the set.
    for (QCheckBox *c : w.findChildren<QCheckBox *>())
        EXPECT_EQ(c->isChecked(), on.count(c->objectName().toStdString()) == 1) << c->objectName().toStdString();
    EXPECT_EQ(w.m_ppem_spinbox->minimum(), 4);
    EXPECT_EQ(w.m_ppem_spinbox->maximum(), 4000);
    EXPECT_EQ(w.m_ppem_spinbox->singleStep(), 8);
    EXPECT_EQ(w.m_ppem_spinbox->value(), 160);
    EXPECT_EQ(w.m_zoom_spinbox->minimum(), 1);
    EXPECT_EQ(w.m_zoom_spinbox->maximum(), 10000);
    EXPECT_EQ(w.m_zoom_spinbox->singleStep(), 5);
    EXPECT_EQ(w.m_zoom_spinbox->value(), 100);
    EXPECT_EQ(w.m_code_edit->minimumWidth(), 90);
    EXPECT_EQ(w.m_code_edit->maximumWidth(), 90);
    EXPECT_EQ(w.m_varsel_edit->maximumSize(), QSize(80, 80));
    for (QLineEdit *e : {w.m_xmin_edit, w.m_ymin_edit, w.m_xmax_edit, w.m_ymax_edit, w.m_adw_edit, w.m_lsb_edit,
                         w.m_adhcw_edit, w.m_tsbrsb_edit}) {
        EXPECT_EQ(e->maximumWidth(), 52);
        EXPECT_TRUE(e->isReadOnly());
    }
    EXPECT_TRUE(w.m_psname_edit->isReadOnly());
    EXPECT_EQ(w.m_CharScrollArea->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.m_CharScrollArea->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(w.m_CharScrollArea->frameShadow(), QFrame::Raised);
    EXPECT_EQ(w.m_code_scrollbar->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.m_code_scrollbar->orientation(), Qt::Vertical);
    EXPECT_EQ(w.m_CodeWidget->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(w.m_gid_label->isHidden());
    EXPECT_TRUE(w.m_gid_spinbox->isHidden());
    EXPECT_TRUE(w.m_map_button->isHidden());
    EXPECT_TRUE(w.m_varsel_edit->isHidden());
    // Layouts: spacing 2; the outer one margins 6, those of the group boxes
    // 6 but at the top, the others none.
    for (QLayout *l : w.findChildren<QLayout *>()) {
        if (l->objectName().isEmpty())
            continue; // inside a widget of its own (a spin box, a scroll area)
        EXPECT_EQ(l->spacing(), 2) << l->objectName().toStdString();
        const QMargins m = l->contentsMargins();
        // The cases are tested in this order because a layout nested in a group box also reports
        // that box as its parent widget. Only if the box's own top layout is this very one do the
        // margins 6, 0, 6, 6 apply; a nested row falls through to zero margins.
        const QMargins expected = l == w.layout()                      ? QMargins(6, 6, 6, 6)
                                  : qobject_cast<QGroupBox *>(l->parentWidget()) &&
                                            l->parentWidget()->layout() == l
                                      ? QMargins(6, 0, 6, 6)
                                      : QMargins(0, 0, 0, 0);
        EXPECT_EQ(m, expected) << l->objectName().toStdString();
    }
    ASSERT_NE(w.findChild<QLayout *>("hboxLayout"), nullptr);
    EXPECT_EQ(w.layout()->objectName(), "hboxLayout");
    for (const char *name : {"vboxLayout", "vboxLayout4", "hboxLayout1", "hboxLayout2", "hboxLayout3", "hboxLayout4"})
        EXPECT_NE(w.findChild<QLayout *>(name), nullptr) << name;
    // The tab order.
    const std::vector<QWidget *> order = {
        w.m_fontindex_combo, w.m_code_combo,        w.m_code_edit,         w.m_varsel_edit,      w.m_gid_spinbox,
        w.m_map_button,      w.m_CharScrollArea,    w.m_code_scrollbar,    w.m_psname_edit,      w.m_image_checkbox,
        w.m_outline_checkbox, w.m_points_checkbox,  w.m_numbers_checkbox,  w.m_fontbox_checkbox, w.m_hhea_checkbox,
        w.m_typo_checkbox,   w.m_win_checkbox,      w.m_hinting_checkbox,  w.m_gridfit_checkbox, w.m_grayscale_checkbox,
        w.m_ppem_spinbox,    w.m_zoom_spinbox,      w.m_xmin_edit,         w.m_ymin_edit,        w.m_xmax_edit,
        w.m_ymax_edit,       w.m_adw_edit,          w.m_lsb_edit,          w.m_adhcw_edit,       w.m_tsbrsb_edit,
        w.m_print_button};
    // Stops one before the end, because the chain is a ring and the last widget's successor is not
    // part of the expected order.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // The next widget in the focus chain that takes the tab focus.
        QWidget *next = order[i]->nextInFocusChain();
        // Steps over widgets that do not take the tab key and over children of the current widget,
        // such as the line edit inside a spin box. Coming back to the start ends the search, so a
        // lone widget cannot loop for ever. Hidden widgets stay in the chain, which is why the
        // hidden selector edit and GID box can be part of the order.
        while (next != order[i] && (!(next->focusPolicy() & Qt::TabFocus) || order[i]->isAncestorOf(next)))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << i << " " << order[i]->objectName().toStdString();
    }
    // The validators.
    EXPECT_EQ(w.varselValidator().type(), 12);
    EXPECT_EQ(w.varselValidator().mode(), 2);
    // The code validator's type goes with the chosen list. It is 13 here, where there is only the
    // glyph order; later tests find 17 for the Unicode encoding, 12 for the variation sequences
    // and 1 for an encoding of glyph names.
    EXPECT_EQ(w.codeValidator().type(), 13);
    EXPECT_EQ(w.codeValidator().mode(), 1);
    EXPECT_EQ(w.m_code_edit->validator(), &w.codeValidator());
    EXPECT_EQ(w.m_varsel_edit->validator(), &w.varselValidator());
    // Without a font: the glyph order only, nothing to scroll, no code.
    EXPECT_EQ(w.Font(), nullptr);
    EXPECT_EQ(w.FileNode(), nullptr);
    EXPECT_EQ(gidType(w.GID()), UCLNoType);
    // The index -1 means that no encoding is chosen. It agrees with combo item 0, since item and
    // index differ by one throughout.
    EXPECT_EQ(w.codeindex(), -1);
    EXPECT_EQ(w.m_code_scrollbar->maximum(), 0);
}

TEST_F(GlyfDisplayTest, ViewBoxesGiveTheGlyphViewsFlags)
{
    QZYNffGlyfDisplay w;
    QZYNffTextWidget *t = w.m_CharScrollArea->textWidget();
    // Message figure, Image, Box (with the side bearings and vertical metrics), hhea, Grayscale.
    EXPECT_EQ(w.uiShowFlags(), 0xA0C391);
    // The figure is the sum of the ticked boxes' bits from the table below, 0x1 + 0xC090 + 0x300 +
    // 0x200000 = 0x20C391, plus 0x800000, which none of the boxes carries. The text widget must
    // already hold it before the window is shown.
    EXPECT_EQ(t->defaultShowFlags, 0xA0C391);
    w.show();
    struct Case
    {
        QCheckBox *box;
        int bits;
    };
    const Case cases[] = {{w.m_outline_checkbox, 0x2},     {w.m_points_checkbox, 0x4},
                          {w.m_numbers_checkbox, 0x8},     {w.m_typo_checkbox, 0xC00},
                          {w.m_win_checkbox, 0x3000},      {w.m_hinting_checkbox, 0x400000},
                          {w.m_gridfit_checkbox, 0x100000}, {w.m_image_checkbox, 0x1},
                          {w.m_fontbox_checkbox, 0xC090},  {w.m_hhea_checkbox, 0x300},
                          {w.m_grayscale_checkbox, 0x200000}};
    for (const Case &c : cases) {
        // The exclusive or serves boxes that start ticked and boxes that start empty. Outline goes
        // from 0xA0C391 to 0xA0C393, Image from 0xA0C391 to 0xA0C390. The second click must bring
        // the old value back, so each row starts from the same flags. A box with several bits,
        // such as 0xC00, has to switch them together.
        const int before = t->defaultShowFlags;
        clickCheckBox(c.box);
        EXPECT_EQ(t->defaultShowFlags, before ^ c.bits) << c.box->objectName().toStdString();
        clickCheckBox(c.box);
        EXPECT_EQ(t->defaultShowFlags, before) << c.box->objectName().toStdString();
    }
    // The font grid's options: its flags into the boxes, its encoding into the combo.
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    w.setFontInfo(&f, 0);
    QZYNffFontWidget grid;
    grid.changeFontInfo(&f, 0);
    captureOut([&] { grid.selectFontEncoding(3); });
    // The field is set directly and lacks the bits of Image, Box, hhea and Grayscale, which are
    // ticked in the window at this point. Copying must therefore clear boxes as well as tick them;
    // merging the two sets of flags would leave Image on.
    grid.showFlags = 0x800000 | 0x2 | 0x4 | 0x400000;
    w.copyViewOptions(&grid);
    EXPECT_EQ(w.uiShowFlags(), 0x800000 | 0x2 | 0x4 | 0x400000);
    EXPECT_TRUE(w.m_hinting_checkbox->isChecked());
    EXPECT_FALSE(w.m_image_checkbox->isChecked());
    // The glyph view shows what the boxes say.
    EXPECT_EQ(t->defaultShowFlags, w.uiShowFlags());
    EXPECT_EQ(w.m_code_combo->currentIndex(), 4);
    EXPECT_EQ(w.codeindex(), 3);
    captureOut([&] { grid.selectFontEncoding(QZYNff::NoIndex); });
    w.copyViewOptions(&grid);
    EXPECT_EQ(w.m_code_combo->currentIndex(), 0);
    // A null grid has to be accepted. No expectation follows: the step passes by returning.
    w.copyViewOptions(nullptr);
}

// ---------------------------------------------------------------- as a user

TEST_F(GlyfDisplayTest, NotoCollectionAsAUser)
{
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    QZYNffGlyfDisplay w;
    // Made before the font is set, so it also records the signals of the setup. That is why later
    // checks read only the last entry and do not count.
    QSignalSpy gids(&w, SIGNAL(gidChanged(int)));
    w.show();
    w.setFontInfo(&noto, 0);
    EXPECT_TRUE(w.windowTitle().startsWith("Velmo Glyph Viewer - NotoSansCJK-Regular.ttc"))
        << w.windowTitle().toStdString();
    EXPECT_TRUE(w.m_fontindex_groupbox->isVisibleTo(&w));
    ASSERT_EQ(w.m_fontindex_combo->count(), 10);
    EXPECT_EQ(w.m_code_combo->count(), noto.encodingCount(0) + 1);
    EXPECT_EQ(w.m_code_combo->currentIndex(), 0);
    // In the glyph order a scroll position is a glyph number, so the range ends at the number of
    // glyphs less one.
    EXPECT_EQ(w.m_code_scrollbar->maximum(), noto.numGlyphs(0) - 1);
    // Font 3 of the collection with the keys of its combo.
    w.m_fontindex_combo->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.m_fontindex_combo, Qt::Key_Down);
    ASSERT_EQ(w.fontindex(), 3u);
    // Its Unicode encoding.
    const int uni = noto.encodingUnicodeIndex(3);
    w.m_code_combo->setCurrentIndex(uni + 1);
    EXPECT_EQ(w.codeindex(), uni);
    EXPECT_TRUE(w.m_varsel_edit->isHidden());
    EXPECT_EQ(w.codeValidator().type(), 17);
    EXPECT_EQ(w.codeValidator().mode(), 2);
    const std::map<unsigned, unsigned> cmap = toolCmap("NotoSansCJK-Regular.ttc", 3);
    ASSERT_FALSE(cmap.empty());
    // In an encoding a position is the place of a code in the list, not the code itself. The range
    // follows the number of mapped codes.
    EXPECT_EQ(w.m_code_scrollbar->maximum(), int(cmap.size()) - 1);
    // A typed code.
    typeInto(w.m_code_edit, hexText(0x4E00));
    ASSERT_EQ(w.m_CharScrollArea->GID(), int(cmap.at(0x4E00)));
    ASSERT_FALSE(gids.isEmpty());
    EXPECT_EQ(gids.last().at(0).toInt(), int(cmap.at(0x4E00)));
    EXPECT_EQ(w.m_CodeWidget->charIndex(), cmap.at(0x4E00));
    EXPECT_EQ(codeNumber(w.glyphcode()), 0x4E00u);
    // The map is sorted by code, so the distance from its start is the position expected in the
    // list. With the codes 0x20, 0x21 and 0x4E00 alone it would be 2.
    EXPECT_EQ(w.m_code_scrollbar->value(), int(std::distance(cmap.begin(), cmap.find(0x4E00))));
    EXPECT_EQ(w.m_psname_edit->text(), noto.gid2name(zynGidNumber(cmap.at(0x4E00)), 3));
    EXPECT_TRUE(w.windowTitle().contains(" - " + QString::number(cmap.at(0x4E00)))) << w.windowTitle().toStdString();
    // The glyph view's label carries the code.
    EXPECT_EQ(w.m_CharScrollArea->textWidget()->chars.first().code, 0x4E00u);
    // Steps with the scroll bar's keys and the scroll bar itself.
    auto it = cmap.find(0x4E00);
    // From here the iterator mirrors the scroll bar: each key or action moves both by the same
    // number of entries, and the glyph at the iterator must be the one shown. This works because
    // enough codes follow U+4E00 for a page step not to be cut off at the end of the range.
    w.m_code_scrollbar->setFocus();
    QTest::keyClick(w.m_code_scrollbar, Qt::Key_Down);
    ++it;
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(it->second));
    EXPECT_EQ(w.m_code_edit->text(), w.codeValidator().value(int(it->first)));
    QTest::keyClick(w.m_code_scrollbar, Qt::Key_PageDown);
    std::advance(it, w.m_code_scrollbar->pageStep());
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(it->second));
    w.m_code_scrollbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    --it;
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(it->second));
    QTest::keyClick(w.m_code_scrollbar, Qt::Key_End);
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(cmap.rbegin()->second));
    // View boxes, ppem and zoom reach the glyph view.
    clickCheckBox(w.m_outline_checkbox);
    EXPECT_TRUE(w.m_CharScrollArea->textWidget()->chars.first().showFlags & 0x2);
    w.m_ppem_spinbox->setFocus();
    QTest::keyClick(w.m_ppem_spinbox, Qt::Key_Up);
    // One key press adds the spin box's single step to its initial value: 160 + 8 = 168.
    EXPECT_EQ(w.m_CharScrollArea->pixelSize(), 168);
    w.m_zoom_spinbox->setValue(150);
    EXPECT_EQ(w.m_CharScrollArea->textWidget()->zoomFactor, 150);
    typeInto(w.m_code_edit, hexText(0x6C34));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(cmap.at(0x6C34)));
    w.resize(700, 760);
    saveShot(w, "glyfdisplay-noto-6c34");
    EXPECT_GT(inkPixels(*w.m_CharScrollArea->viewport()), 200);

    // A code the encoding does not map: the missing symbol, the code kept.
    unsigned unmapped = 0xE000;
    // Takes the first code from U+E000, the start of the private use area, that the font leaves
    // unmapped. Searching keeps the test independent of which private codes the font uses.
    while (cmap.count(unmapped))
        ++unmapped;
    typeInto(w.m_code_edit, hexText(unmapped));
    EXPECT_EQ(w.m_CharScrollArea->GID(), 0);
    EXPECT_EQ(w.m_CodeWidget->charIndex(), 0u);
    EXPECT_EQ(w.m_code_edit->text(), w.codeValidator().value(int(unmapped)));
    // The edit keeps what was typed, but the window reports no code, because no entry of the list
    // is selected. The typed text and the selected entry are separate states.
    EXPECT_EQ(codeType(w.glyphcode()), UCLNoType);
    // A text that is no code empties the edit.
    typeInto(w.m_code_edit, "");
    EXPECT_EQ(w.m_code_edit->text(), "");

    // A glyph the encoding does not map (a glyph no code reaches).
    std::set<unsigned> mapped;
    for (const auto &m : cmap)
        mapped.insert(m.second);
    // Starts at 1 because glyph 0 is the missing symbol. The search knows nothing of the number of
    // glyphs, so the checks below rely on the font having a glyph that its encoding does not
    // reach.
    unsigned lone = 1;
    while (mapped.count(lone))
        ++lone;
    // Puts a known code in the edit and the scroll bar at a known place first. Otherwise the
    // checks that the edit is emptied and the position is left alone could pass without showing
    // anything.
    typeInto(w.m_code_edit, hexText(0x4E00));
    const int position = w.m_code_scrollbar->value();
    w.setCharInfo(int(lone));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(lone));
    EXPECT_EQ(w.m_CodeWidget->charIndex(), lone);
    EXPECT_EQ(w.m_code_edit->text(), "");
    EXPECT_EQ(w.m_code_scrollbar->value(), position);
    EXPECT_EQ(codeType(w.glyphcode()), UCLNoType);
    // A mapped glyph selects its first entry (U+2F54, a radical, comes
    // before U+6C34 and has its glyph).
    w.setCharInfo(int(cmap.at(0x6C34)));
    // Walking the sorted map gives the lowest code with this glyph. A glyph number does not tell
    // which of several codes was meant, so the window takes the first entry of its list.
    unsigned first = 0;
    for (const auto &m : cmap)
        if (m.second == cmap.at(0x6C34)) {
            first = m.first;
            break;
        }
    EXPECT_EQ(codeNumber(w.glyphcode()), first);
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(cmap.at(0x6C34)));

    // Its variation sequences: U+3001 with U+FE00 has a glyph of its own.
    const auto uvs = toolUvs("NotoSansCJK-Regular.ttc", 3);
    ASSERT_EQ(uvs.count(0x3001), 1u);
    const unsigned g = uvs.at(0x3001).at(0xFE00);
    // The encoding has to be chosen before typing, since the selector edit is shown only for the
    // variation sequences. The code is entered first and the selector then picks among that code's
    // entries.
    w.m_code_combo->setCurrentIndex(noto.encodingUvsIndex(3) + 1);
    EXPECT_FALSE(w.m_varsel_edit->isHidden());
    typeInto(w.m_code_edit, hexText(0x3001));
    typeInto(w.m_varsel_edit, hexText(0xFE00));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(g));
    const ZYNCode c = w.glyphcode();
    EXPECT_EQ(uclCodeNumber(&c), 0x3001u);
    EXPECT_EQ(uclCodeVarsel(&c), 0xFE00u);
}

TEST_F(GlyfDisplayTest, VariationSequencesSelectTheirGlyphs)
{
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    // Font 0 (Japanese) has codes with several sequences of their own glyphs.
    const auto uvs = toolUvs("NotoSansCJK-Regular.ttc", 0);
    // A code with two sequences of different glyphs.
    unsigned code = 0, vs1 = 0, vs2 = 0;
    // Looks for the first code whose sequences lead to at least two different glyphs and takes its
    // lowest and highest selector. That alone does not prove the two glyphs differ: sequences with
    // the glyphs 10, 11, 10 would pass the size check and give 10 twice. The comparison after the
    // loop covers that case, and a code left at 0 means that none was found.
    for (const auto &c : uvs) {
        std::set<unsigned> glyphs;
        for (const auto &s : c.second)
            glyphs.insert(s.second);
        if (glyphs.size() >= 2) {
            code = c.first;
            vs1 = c.second.begin()->first;
            vs2 = c.second.rbegin()->first;
            break;
        }
    }
    ASSERT_NE(code, 0u);
    const unsigned g1 = uvs.at(code).at(vs1), g2 = uvs.at(code).at(vs2);
    ASSERT_NE(g1, g2);
    QZYNffGlyfDisplay w;
    w.show();
    w.setFontInfo(&noto, 0);
    const int item = noto.encodingUvsIndex(0) + 1;
    // An index of -1 for a missing encoding would give item 0, the glyph order, and the steps
    // below would drive the wrong list.
    ASSERT_GT(item, 0);
    w.m_code_combo->setCurrentIndex(item);
    // Only here is the selector edit shown.
    EXPECT_FALSE(w.m_varsel_edit->isHidden());
    EXPECT_EQ(w.codeValidator().type(), 12);
    typeInto(w.m_code_edit, hexText(code));
    typeInto(w.m_varsel_edit, hexText(vs2));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(g2));
    const int second = w.m_code_scrollbar->value();
    ZYNCode c = w.glyphcode();
    EXPECT_EQ(uclCodeNumber(&c), code);
    EXPECT_EQ(uclCodeVarsel(&c), vs2);
    EXPECT_EQ(w.m_CharScrollArea->textWidget()->chars.first().selector, vs2);
    typeInto(w.m_varsel_edit, hexText(vs1));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(g1));
    // The code alone, typed while the second glyph is shown, keeps its entry.
    typeInto(w.m_varsel_edit, hexText(vs2));
    // Empties the selector without a Return, so the second glyph stays on show. As the code has
    // several entries, typing it alone could also lead to its first one; the glyph and the
    // position saved above prove that the current entry is kept.
    w.m_varsel_edit->clear();
    typeInto(w.m_code_edit, hexText(code));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(g2));
    EXPECT_EQ(w.m_code_scrollbar->value(), second);
    // Other encodings and the glyph order hide and empty it.
    w.m_code_combo->setCurrentIndex(noto.encodingUnicodeIndex(0) + 1);
    EXPECT_TRUE(w.m_varsel_edit->isHidden());
    EXPECT_EQ(w.m_varsel_edit->text(), "");
    w.m_code_combo->setCurrentIndex(item);
    EXPECT_FALSE(w.m_varsel_edit->isHidden());
    w.m_code_combo->setCurrentIndex(0);
    EXPECT_TRUE(w.m_varsel_edit->isHidden());
}

TEST_F(GlyfDisplayTest, ChangingTheCollectionFontKeepsTheCode)
{
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    QZYNffGlyfDisplay w;
    w.show();
    w.setFontInfo(&noto, 0);
    const QString unicode = noto.encodingName(0, unsigned(noto.encodingUnicodeIndex(0)));
    w.m_code_combo->setCurrentIndex(encodingItem(w, unicode));
    typeInto(w.m_code_edit, hexText(0x76F4));
    EXPECT_EQ(w.m_CharScrollArea->GID(), int(toolCmap("NotoSansCJK-Regular.ttc", 0).at(0x76F4)));
    for (int font : {3, 2, 9}) {
        w.m_fontindex_combo->setCurrentIndex(font);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(). The
        // test emits it itself, so the window gets both signals that a real pick would bring.
        emit w.m_fontindex_combo->activated(font);
        EXPECT_EQ(w.fontindex(), unsigned(font));
        EXPECT_EQ(w.m_code_combo->currentText(), unicode) << font;
        EXPECT_EQ(w.m_code_edit->text(), w.codeValidator().value(0x76F4)) << font;
        // Each font has its own character map, so the expected glyph is looked up anew for each
        // font: the code stays, the glyph number may change.
        EXPECT_EQ(w.m_CharScrollArea->GID(), int(toolCmap("NotoSansCJK-Regular.ttc", font).at(0x76F4))) << font;
    }
}

TEST_F(GlyfDisplayTest, GlyphOrderAndAnAttachedLayoutFile)
{
    // A private copy: the layout file stays attached to it.
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "DejaVuSans.ttf"), 1);
    // Declared after the font, so it is destroyed first and never outlives the file it shows.
    QZYNffGlyfDisplay w;
    w.show();
    captureOut([&] { w.setFontInfo(&f, 0); });
    EXPECT_TRUE(w.m_fontindex_groupbox->isHidden());
    // The glyph order: every glyph, typed glyph numbers of the font.
    EXPECT_EQ(w.m_code_combo->currentIndex(), 0);
    EXPECT_EQ(w.m_code_scrollbar->maximum(), f.numGlyphs(0) - 1);
    typeInto(w.m_code_edit, "36");
    EXPECT_EQ(w.m_CharScrollArea->GID(), 36);
    EXPECT_EQ(w.m_code_scrollbar->value(), 36);
    EXPECT_EQ(w.m_psname_edit->text(), "A");
    EXPECT_EQ(w.m_xmin_edit->text(), "16");
    EXPECT_EQ(w.m_ymax_edit->text(), "1493");
    EXPECT_EQ(w.m_lsb_edit->text(), "16");
    EXPECT_EQ(w.m_adw_edit->text(), "1401");
    EXPECT_EQ(w.m_tsbrsb_edit->text(), "") << "no vertical metrics";
    // Beyond the glyphs: the shown glyph's number comes back.
    typeInto(w.m_code_edit, QString::number(f.numGlyphs(0)));
    // The number typed is the first one past the end, since the glyphs run from 0 to the count
    // less one. The glyph order puts the old number back, whereas an encoding shows the missing
    // symbol and keeps an unmapped code.
    EXPECT_EQ(w.m_code_edit->text(), "36");
    EXPECT_EQ(w.m_CharScrollArea->GID(), 36);
    // The scroll bar walks the glyphs.
    w.m_code_scrollbar->setValue(37);
    EXPECT_EQ(w.m_CharScrollArea->GID(), 37);
    EXPECT_EQ(w.m_code_edit->text(), "37");
    EXPECT_EQ(codeType(w.glyphcode()), UCLNoType);
    // The Unicode list keeps its place when a layout file comes.
    const QString unicode = f.encodingName(0, 3);
    w.m_code_combo->setCurrentIndex(encodingItem(w, unicode));
    const int items = w.m_code_combo->count();
    const std::string cha = tempDir() + "/layout.cha";
    // A small table with the glyph number, name and code of two glyphs. The combo grows by two
    // items when it is attached, and a list made from it has two entries, at positions 0 and 1.
    ASSERT_TRUE(writeFile(cha, "Version 002.000\nStarttable\nGlyInd;PSName;UNINum\n36;A;x0041\n37;B;x0042\n"
                               "Endtable\n"));
    bool opened = false;
    // Only the font is told to open the file. The window gets no call of its own, so the new items
    // in its combo show that it follows changes of its font.
    captureOut([&] { opened = f.chaOpen(QString::fromStdString(cha)); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(w.m_code_combo->count(), items + 2);
    EXPECT_EQ(w.m_code_combo->currentText(), unicode);
    EXPECT_EQ(w.codeindex(), 3);
    typeInto(w.m_code_edit, "0x42");
    EXPECT_EQ(w.m_CharScrollArea->GID(), 37);
    // The layout file's column of glyph names is an encoding of name codes.
    int names = -1;
    // The new encodings come after the old ones, which leaves the index 3 valid. Which of the two
    // holds the names is not assumed: each is selected and the type of the window's code list is
    // asked. The loop leaves the last item selected, so the one found is selected again below.
    for (int item = items; item < items + 2; ++item) {
        w.m_code_combo->setCurrentIndex(item);
        if (uclAttrCodeType(&w.codeList()) == UCLNamType)
            names = item;
    }
    ASSERT_GE(names, items);
    w.m_code_combo->setCurrentIndex(names);
    EXPECT_EQ(w.codeValidator().type(), 1);
    EXPECT_EQ(w.m_code_scrollbar->maximum(), 1);
    typeInto(w.m_code_edit, "B");
    EXPECT_EQ(w.m_CharScrollArea->GID(), 37);
    EXPECT_EQ(w.m_code_scrollbar->value(), 1);
    EXPECT_EQ(w.m_CharScrollArea->textWidget()->chars.first().name, "B");
    w.m_code_scrollbar->setValue(0);
    EXPECT_EQ(w.m_CharScrollArea->GID(), 36);
    EXPECT_EQ(w.m_code_edit->text(), "A");
    // A name the list does not hold: the missing symbol, the name kept.
    typeInto(w.m_code_edit, "C");
    EXPECT_EQ(w.m_CharScrollArea->GID(), 0);
    EXPECT_EQ(w.m_code_edit->text(), "C");
}

TEST_F(GlyfDisplayTest, KeysRestoreANewWindow)
{
    {
        QZYNffGlyfDisplay w;
        w.m_ppem_spinbox->setValue(200);
        w.m_zoom_spinbox->setValue(250);
        // Turns one box on and another off, which gives (0xA0C391 | 0x4) & ~0x1 = 0xA0C394. Image
        // is ticked in a new window, so a restore that only added bits would fail.
        clickCheckBox(w.m_points_checkbox);
        clickCheckBox(w.m_image_checkbox);
        w.writeSettings();
    }
    EXPECT_EQ(uSet.value("/display/glyph/ppem").toInt(), 200);
    EXPECT_EQ(uSet.value("/display/glyph/zoom").toInt(), 250);
    EXPECT_EQ(uSet.value("/display/glyph/showflags").toInt(), (0xA0C391 | 0x4) & ~0x1);
    EXPECT_TRUE(uSet.value("/display/glyph/geometry").isValid());
    QZYNffGlyfDisplay again;
    again.readSettings();
    EXPECT_EQ(again.m_ppem_spinbox->value(), 200);
    EXPECT_EQ(again.m_zoom_spinbox->value(), 250);
    EXPECT_TRUE(again.m_points_checkbox->isChecked());
    EXPECT_FALSE(again.m_image_checkbox->isChecked());
    // The restored values have to reach the glyph view too, not just the boxes and spin boxes.
    EXPECT_EQ(again.m_CharScrollArea->textWidget()->defaultShowFlags, (0xA0C391 | 0x4) & ~0x1);
    EXPECT_EQ(again.m_CharScrollArea->textWidget()->defaultSize, 200);
    EXPECT_EQ(again.m_CharScrollArea->textWidget()->zoomFactor, 250);
}

TEST_F(GlyfDisplayTest, PrintsTheShownGlyph)
{
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    QZYNffGlyfDisplay w;
    w.show();
    w.setFontInfo(&noto, 0);
    const int uni = noto.encodingUnicodeIndex(0);
    w.m_code_combo->setCurrentIndex(uni + 1);
    typeInto(w.m_code_edit, hexText(0x4E00));
    const QString pdf = QString::fromStdString(tempDir()) + "/window.pdf";
    // Has to exist before the button is pressed, because the press and release lead to the dialog
    // request that it answers. It also records the requests, so the test can check that there was
    // exactly one and that this window was its parent.
    ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
    QTest::mousePress(w.m_print_button, Qt::LeftButton);
    QTest::mouseRelease(w.m_print_button, Qt::LeftButton);
    ASSERT_EQ(answers.requests.size(), 1u);
    EXPECT_EQ(answers.requests[0].parent, &w);
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string text = tempDir() + "/window.txt";
    // Needs the pdftotext program. A non-zero exit stops the test here, before a text file that
    // may not exist is read.
    ASSERT_EQ(runCommand("pdftotext -layout '" + pdf.toStdString() + "' '" + text + "'"), 0);
    const QString printed = QString::fromStdString(readFile(text));
    EXPECT_TRUE(printed.contains("Encoding: " + noto.encodingName(0, unsigned(uni))));
    EXPECT_TRUE(printed.contains("#1"));
    EXPECT_TRUE(printed.contains(noto.gid2name(zynGidNumber(toolCmap("NotoSansCJK-Regular.ttc", 0).at(0x4E00)), 0)));
}

TEST_F(GlyfDisplayTest, TextsInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *view, *print, *canceled, *page;
    } cases[] = {
        {":/velmo_de", "Ansicht", "Drucken ...", "[NOTE] Drucken vom Benutzer abgebrochen.\n", "Seite %1 von %2"},
        {":/velmo_jp", "表示", "印刷 ...", "[NOTE] 印刷はユーザーによって取り消されました。\n", "%1 / %2 ページ"},
    };
    // The note about canceled printing goes to the log, and captureOut() can see it only while the
    // log goes to standard output. The call at the end of the test closes that log again, as the
    // application object is shared with other tests.
    velmotest::logToStdout();
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        // Installed before the window is made, so the form's texts are looked up with the
        // translation in place. The inner block destroys the window before the translator is
        // removed.
        QCoreApplication::installTranslator(&t);
        {
            QZYNffGlyfDisplay w;
            EXPECT_EQ(w.m_show_groupbox->title(), QString::fromUtf8(c.view)) << c.file;
            EXPECT_EQ(w.m_print_button->text(), QString::fromUtf8(c.print)) << c.file;
            ModalAnswers cancel(QMessageBox::Cancel);
            EXPECT_EQ(captureOut([&] { w.print(); }), c.canceled) << c.file;
        }
        // The canceled job prints no page, so this text is asked from the translator directly. Its
        // placeholders stay as they are because nothing fills them in.
        EXPECT_EQ(t.translate("QZYNffPrinter", "page %1 of %2"), QString::fromUtf8(c.page)) << c.file;
        QCoreApplication::removeTranslator(&t);
    }
    QZYNApplication::instance()->closeLog(stdout);
}

// ---------------------------------------------------------------- damaged fonts

TEST_F(GlyfDisplayTest, DamagedFontsLeaveNoGlyphOrTheMissingSymbol)
{
    // A copy of DejaVuSans with the bytes of one table overwritten.
    const std::string source = readFile(fontPath("DejaVuSans.ttf"));
    // Reads n bytes as a big-endian number, the byte order of font files. It reads the intact
    // source, so damage to a table cannot disturb the search for it.
    auto be = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | uint8_t(source[at + size_t(i)]);
        return v;
    };
    const unsigned tables = be(4, 2);
    for (const char *tag : {"cmap", "maxp", "glyf", "loca", "hmtx", "head", "hhea", "post"}) {
        std::string bytes = source;
        bool found = false;
        for (unsigned i = 0; i < tables; ++i) {
            // The table directory starts at byte 12 with 16 bytes a record: tag, checksum, offset,
            // length. Record 3 is at 12 + 48 = 60, its offset at 68 and its length at 72.
            const size_t rec = 12 + 16 * size_t(i);
            if (source.compare(rec, 4, tag) != 0)
                continue;
            const size_t offset = be(rec + 8, 4), length = be(rec + 12, 4);
            // Only the table's contents change; its directory record still points to it, so the
            // font's reader goes on into the bad bytes. The pattern depends on the position alone
            // and is the same in each run: 0xFF where k is 0, 0xF8 where it is 1. The second bound
            // keeps a table that claims to pass the end of the file inside the string.
            for (size_t k = offset; k < offset + length && k < bytes.size(); ++k)
                bytes[k] = char(0xFF ^ (k * 7));
            found = true;
        }
        ASSERT_TRUE(found) << tag;
        const std::string path = tempDir() + "/damaged-" + tag + ".ttf";
        ASSERT_TRUE(writeFile(path, bytes));
        QZYNffOTF f(QString::fromStdString(path), 1);
        QZYNffGlyfDisplay w;
        w.show();
        captureOut([&] {
            w.setFontInfo(&f, 0);
            for (int item = 0; item < w.m_code_combo->count(); ++item) {
                w.m_code_combo->setCurrentIndex(item);
                for (int step = 0; step < 3; ++step)
                    w.m_code_scrollbar->setValue(step * 17);
                // Item 0 takes decimal glyph numbers, the encodings take codes. The second text
                // aims past the end: 99999 is more than a font's 16-bit glyph count can hold, and
                // 0x10ffff is the last Unicode code point.
                typeInto(w.m_code_edit, item ? "0x41" : "36");
                typeInto(w.m_code_edit, item ? "0x10ffff" : "99999");
                // Grabbing the widget makes it paint, so the damaged data also go through the
                // drawing and not only through the lookup.
                w.m_CharScrollArea->textWidget()->grab();
                // The value -1 stands for no glyph. Zero is accepted on its own below because a
                // damaged font may report no glyphs at all, and then no number lies between 0 and
                // the count.
                const int g = w.m_CharScrollArea->GID();
                const int glyphs = f.numGlyphs(0);
                // No glyph, the missing symbol or a glyph of the font.
                EXPECT_TRUE(g == -1 || g == 0 || (g > 0 && g < glyphs)) << tag << " " << item << " " << g;
            }
        });
    }
}

// ---------------------------------------------------------------- on an X display

class GlyfDisplayOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs an X display (tests/tools/run_glyfdisplay.py)";
        isolateSettings();
    }
};

TEST_F(GlyfDisplayOnScreen, TheGlyphWindowKeepsItsGeometryAndTellsItsFocus)
{
    // This fixture has no dictionary for its suite, so the test makes one before the windows, and
    // it outlives them.
    NodeDictionary dict;
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    QRect stored;
    QSize given;
    {
        QZYNffGlyfDisplay w;
        QSignalSpy focus(&w, SIGNAL(focusChanged(bool)));
        given = fittingSize(w, 600, 700);
        w.setGeometry(QRect(QPoint(120, 90), given));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTest::qWait(150);
        w.setFontInfo(&noto, 0);
        w.setCharInfo(1000);
        EXPECT_EQ(w.m_CharScrollArea->GID(), 1000);
        // The window itself takes the focus, then gives it to the glyph view.
        w.setFocus();
        QTest::qWait(100);
        EXPECT_TRUE(w.m_CharScrollArea->hasFocus());
        // The spy has been listening since before the window was shown, so entries 0 and 1 are the
        // first two focus signals of its life, whichever step caused them. More may follow, hence
        // the lower bound.
        ASSERT_GE(focus.count(), 2);
        EXPECT_TRUE(focus.at(0).at(0).toBool());
        EXPECT_FALSE(focus.at(1).at(0).toBool());
        // Read while the window is still on screen and just before writing, so the value compared
        // later is the one that the window manager really granted.
        stored = w.geometry();
        w.settingsIO(QZYNSettings::Write);
    }
    ASSERT_TRUE(uSet.value("/display/glyph/geometry").isValid());
    // Shown through the display base, which reads the keys.
    QZYNffGlyfDisplay again;
    again.activate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    // A window manager may place a window some time after it appears. This waits at most 40 times
    // 50 ms, two seconds in all, and stops as soon as the geometry fits; the comparison afterwards
    // decides.
    for (int i = 0; i < 40 && again.geometry() != stored; ++i)
        QTest::qWait(50);
    EXPECT_EQ(again.geometry(), stored);
    // Compares with the size first asked for, which the stored geometry alone would not prove.
    EXPECT_EQ(again.size(), given);
}

} // namespace test_glyfdisplay
} // namespace
