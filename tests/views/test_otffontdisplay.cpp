// The font viewer driven as a user drives it on DejaVuSans and the Noto Sans
// CJK collection: its defaults and their settings written when the window
// stops being active, code ranges typed into the range combo (A to Z shows
// exactly the glyphs fontTools' cmap maps), the variation-selector combo
// by encoding, the collection's font selector, character layout
// attachments and the cells' show flags; pictures of the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include "glyphcellfixture.h"
#include "modalanswers.h"
#include "otffontdisplay.h"
#include "qzynffcharwidget.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "pdftext.h"
#include "qzynapplication.h"
#include "qzynsettings.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otffontdisplay {

using namespace velmotest;
using glyphcelltest::sharedFont;

namespace {

// The glyph ids of the grid's cells in order.
std::vector<unsigned> cellGlyphs(const QZYNffFontWidget &w)
{
    std::vector<unsigned> out;
    for (uint32_t i = 0; i < w.charCount(); ++i) {
        ZYNGid gid;
        if (w.charInfoAt(i, nullptr, &gid))
            out.push_back(unsigned(gid.value.number));
    }
    return out;
}

// Types text into an editable combo and presses Enter, as a user does.
void typeRange(QComboBox *combo, const QString &text)
{
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), text);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
}

// The window stops being the active one.
void deactivate(QWidget &w)
{
    QEvent e(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &e);
}

} // namespace

class OTFFontDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<QZYNffFile *>("QZYNffFile*");
        isolateSettings();
        viewsApp()->setFiles({});
    }
    NodeDictionary dict;
};

TEST_F(OTFFontDisplayTest, DefaultsAndSettings)
{
    OTFFontDisplay w;
    EXPECT_EQ(w.m_zoom_spinbox->value(), 5);
    EXPECT_EQ(w.m_split_spinbox->value(), 8);
    EXPECT_TRUE(w.m_image_checkbox->isChecked());
    EXPECT_TRUE(w.m_fontbox_checkbox->isChecked());
    EXPECT_TRUE(w.m_grayscale_checkbox->isChecked());
    EXPECT_FALSE(w.m_outline_checkbox->isChecked());
    EXPECT_TRUE(w.m_varselrange_combo->isHidden());
    const int defaults = 0x800000 | 0x1 | 0xC090 | 0x200000;
    EXPECT_EQ(w.uiShowFlags(), defaults);
    EXPECT_EQ(w.fontWidget()->showFlags & 0xFFFFFF, defaults & 0xFFFFFF);
    EXPECT_EQ(w.fontWidget()->columns, 8);
    EXPECT_EQ(w.fontWidget()->hiliteMode, 2);
    EXPECT_FALSE(uSet.contains("/display/font/showflags"));
    deactivate(w);
    EXPECT_EQ(uSet.value("/display/font/showflags").toInt(), defaults);
    EXPECT_EQ(uSet.value("/display/font/zoom").toInt(), 5);
    EXPECT_EQ(uSet.value("/display/font/split").toInt(), 8);
    EXPECT_TRUE(uSet.contains("/display/font/geometry"));

    // A stored word with the outline and without the image: the boxes and
    // the grid follow on reading; the same word again changes nothing.
    uSet.setValue("/display/font/showflags", (defaults & ~0x1) | 0x2);
    uSet.setValue("/display/font/split", 12);
    OTFFontDisplay v;
    EXPECT_FALSE(v.m_image_checkbox->isChecked());
    EXPECT_TRUE(v.m_outline_checkbox->isChecked());
    EXPECT_EQ(v.fontWidget()->showFlags & 0x3, 0x2);
    EXPECT_EQ(v.m_split_spinbox->value(), 12);
    EXPECT_EQ(v.fontWidget()->columns, 12);
    // A click on a box reaches the grid.
    clickCheckBox(v.m_points_checkbox);
    EXPECT_TRUE(v.fontWidget()->showFlags & 0x4);
    v.m_zoom_spinbox->setValue(20);
    EXPECT_EQ(v.fontWidget()->zoomIndex, 20);
}

TEST_F(OTFFontDisplayTest, CodeRangesOnDejaVuSans)
{
    QZYNffOTF &f = sharedFont("DejaVuSans.ttf");
    OTFFontDisplay w;
    w.resize(640, 600);
    w.setOTF(&f, 0);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.windowTitle().startsWith("Velmo Font Viewer - DejaVuSans.ttf")) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.m_ttc_groupbox->isHidden());
    EXPECT_EQ(w.m_code_combo->currentIndex(), 0);
    EXPECT_EQ(w.fontWidget()->charCount(), unsigned(f.numGlyphs(0)));
    const int unicode = f.encodingUnicodeIndex(0);
    ASSERT_GE(unicode, 0);
    w.m_code_combo->setCurrentIndex(unicode + 1);
    const unsigned all = w.fontWidget()->charCount();
    EXPECT_TRUE(w.m_varselrange_combo->isHidden());

    typeRange(w.m_coderange_combo, "0x41-0x5A");
    const std::map<unsigned, unsigned> cmap = glyphcelltest::toolCmap("DejaVuSans.ttf");
    std::vector<unsigned> expect;
    for (unsigned c = 0x41; c <= 0x5A; ++c)
        expect.push_back(cmap.at(c));
    EXPECT_EQ(cellGlyphs(*w.fontWidget()), expect);
    saveShot(w, "otffontdisplay-dejavu-AZ");

    // Text without a number: the entry goes and the whole encoding shows.
    typeRange(w.m_coderange_combo, "abc");
    EXPECT_EQ(w.m_coderange_combo->findText("abc"), -1);
    EXPECT_EQ(w.m_coderange_combo->currentText(), "");
    EXPECT_EQ(w.fontWidget()->charCount(), all);
    // Cleared text drops the restriction too.
    typeRange(w.m_coderange_combo, "0x30-0x39");
    EXPECT_EQ(w.fontWidget()->charCount(), 10u);
    w.m_coderange_combo->lineEdit()->selectAll();
    QTest::keyClick(w.m_coderange_combo->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(w.fontWidget()->charCount(), all);
    // A change of encoding empties the range combos.
    typeRange(w.m_coderange_combo, "0x41");
    EXPECT_GT(w.m_coderange_combo->count(), 0);
    w.m_code_combo->setCurrentIndex(0);
    EXPECT_EQ(w.m_coderange_combo->count(), 0);
    EXPECT_EQ(w.fontWidget()->charCount(), unsigned(f.numGlyphs(0)));

    // A taken cell reaches the viewer's signal with the glyph's path.
    std::vector<std::pair<QZYNffFile *, QByteArray>> take;
    QObject::connect(&w, &OTFFontDisplay::takeNode,
                     [&](QZYNffFile *file, const char *p) { take.push_back({file, QByteArray(p)}); });
    QZYNffCharWidget *cell = w.fontWidget()->cellContainer()->findChild<QZYNffCharWidget *>("3");
    ASSERT_NE(cell, nullptr);
    QTest::mouseDClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
    ASSERT_EQ(take.size(), 1u);
    EXPECT_EQ(take[0].first, &f);
    unsigned font = 9;
    ZYNGlyphIndex glyph(9);
    f.path2index(take[0].second.constData(), font, glyph);
    EXPECT_EQ(font, 0u);
    EXPECT_EQ(glyph, ZYNGlyphIndex(3)) << take[0].second.constData();
}

TEST_F(OTFFontDisplayTest, CollectionAndSelectors)
{
    QZYNffOTF &f = sharedFont("NotoSansCJK-Regular.ttc");
    OTFFontDisplay w;
    w.resize(640, 600);
    captureOut([&] { w.setOTF(&f, 0); });
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(w.m_ttc_groupbox->isHidden());
    EXPECT_EQ(w.m_ttc_combo->count(), f.fontCollectionCount());
    const int uvs = f.encodingUvsIndex(0);
    ASSERT_GE(uvs, 0);
    captureOut([&] { w.m_code_combo->setCurrentIndex(uvs + 1); });
    EXPECT_FALSE(w.m_varselrange_combo->isHidden());
    saveShot(w, "otffontdisplay-cjk-uvs");
    w.m_code_combo->setCurrentIndex(0);
    EXPECT_TRUE(w.m_varselrange_combo->isHidden());
    // Font 3 of the collection through the selector.
    typeRange(w.m_coderange_combo, "5-9");
    const QString encoding = w.m_code_combo->currentText();
    captureOut([&] {
        w.m_ttc_combo->setCurrentIndex(2);
        emit w.m_ttc_combo->activated(2);
    });
    EXPECT_EQ(w.fontWidget()->fontIndex(), 2u);
    EXPECT_EQ(w.m_coderange_combo->count(), 0);
    EXPECT_EQ(w.m_code_combo->currentText(), encoding);
    EXPECT_EQ(w.fontWidget()->charCount(), unsigned(f.numGlyphs(2)));
    // Attachments other than a character layout change nothing.
    captureOut([&] { w.m_code_combo->setCurrentIndex(uvs + 1); });
    const int chosen = w.m_code_combo->currentIndex();
    w.watchAttachment("XYZ");
    EXPECT_EQ(w.m_code_combo->currentIndex(), chosen);
    captureOut([&] { w.watchAttachment("CHA"); });
    EXPECT_EQ(w.m_code_combo->currentIndex(), chosen);
}

TEST_F(OTFFontDisplayTest, WithoutFile)
{
    OTFFontDisplay w;
    w.setOTF(nullptr, 0);
    EXPECT_TRUE(w.windowTitle().endsWith(" Font Viewer"));
    EXPECT_LE(w.m_code_combo->count(), 1);
    EXPECT_EQ(w.fontWidget()->charCount(), 0u);
    QSignalSpy focus(&w, SIGNAL(focusChanged(bool)));
    w.show();
    QApplication::setActiveWindow(&w);
    w.setFocus();
    QApplication::processEvents();
}

TEST_F(OTFFontDisplayTest, PrintButton)
{
    QZYNffOTF &f = sharedFont("FreeSerif.otf");
    OTFFontDisplay w;
    captureOut([&] { w.setOTF(&f, 0); });
    w.show();
    const int unicode = f.encodingUnicodeIndex(0);
    captureOut([&] { w.m_code_combo->setCurrentIndex(unicode + 1); });
    typeRange(w.m_coderange_combo, "0x41-0x5A");
    const QString pdf = pdfPath("otffontdisplay-freeserif");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
        const std::string log = captureOut([&] { QTest::mouseClick(w.m_button_print, Qt::LeftButton); });
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Encoding: " + f.encodingName(0, unsigned(unicode)))) << text.toStdString();
    EXPECT_TRUE(text.contains("Selection: 0x00000041 - 0x0000005a")) << text.toStdString();
    renderShot(pdf, "otffontdisplay-print");
}

TEST_F(OTFFontDisplayTest, GermanAndJapaneseFormAndTitle)
{
    struct
    {
        const char *file;
        const char *group, *dist, *print, *title;
    } cases[] = {{":/velmo_de", "Glyphensatz und Codebereiche", "Abst.:", "Drucken...", " Font-Betrachter"},
                 {":/velmo_jp", "グリフセットとコード範囲", "間隔:", "印刷...", " フォントビューア"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file));
        QCoreApplication::installTranslator(&tr);
        {
            OTFFontDisplay w;
            w.setOTF(nullptr, 0);
            EXPECT_EQ(w.m_code_gid_groupbox->title(), QString::fromUtf8(c.group));
            EXPECT_EQ(w.m_zoom_label->text(), QString::fromUtf8(c.dist));
            EXPECT_EQ(w.m_button_print->text(), QString::fromUtf8(c.print));
            EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8(c.title))) << w.windowTitle().toStdString();
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_otffontdisplay
} // namespace
