// The glyph copy tool driven as a user drives it: no file open; a glyph of
// DejaVuSans-Bold.ttf appended to a copy of DejaVuSans.ttf with a target
// Unicode value, saved through the real save path and read back by
// fontTools and ots-sanitize; a source value above 0xFFFF accepted while
// the target has only a 2-byte Unicode subtable; "same as source font";
// the self-copy with "Copy Instructions" refused; supersede mode; No to the
// save question; the sides following changes made elsewhere; the geometry;
// the German and Japanese texts of the four new windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include "modalanswers.h"
#include "otfdiffdisplay.h"
#include "otfkerndisplay.h"
#include "otfglyfcopytool.h"
#include "qzynffcharwidget.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "qzynsettings.h"
#include "qzynvalidator.h"
#include "toolviewfixture.h"
#include "viewsapp.h"
#include "zerozez.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfglyfcopytool {

using namespace velmotest;
using namespace toolview;

namespace {

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A copy of DejaVuSans.ttf whose 'cmap' keeps only its format 4 subtables.
std::string twoByteFont()
{
    static std::string path;
    if (path.empty()) {
        path = tempDir() + "/twobyte.ttf";
        const std::string cmd = fontToolsPython()
            + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
              "c=f['cmap']; c.tables=[t for t in c.tables if t.format==4]; f.save(sys.argv[2])\" '"
            + fontPath("DejaVuSans.ttf") + "' '" + path + "'";
        EXPECT_EQ(runCommand(cmd), 0) << cmd;
    }
    return path;
}

QZYNModal::Answer answer(const QZYNModal::Request &r, QMessageBox::StandardButton question)
{
    return buttonAnswer(r.kind == QZYNModal::Request::Question ? question : QMessageBox::Ok);
}

} // namespace

class OTFGlyfCopyToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    NodeDictionary dict;
};

TEST_F(OTFGlyfCopyToolTest, NoFileOpen)
{
    OTFGlyfCopyTool w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QCoreApplication::applicationName() + " Glyph Copy Tool");
    EXPECT_EQ(w.m_source_font_combo->count(), 0);
    EXPECT_EQ(w.m_target_font_combo->count(), 0);
    EXPECT_FALSE(w.m_source_ttc_combo->isVisibleTo(&w));
    EXPECT_FALSE(w.m_target_ttc_combo->isVisibleTo(&w));
    EXPECT_EQ(w.m_source_scroll->maximum(), 0);
    EXPECT_EQ(w.m_target_scroll->maximum(), 0);
    EXPECT_EQ(w.m_source_gid_edit->text(), "0");
    EXPECT_EQ(w.m_target_gid_edit->text(), "0");
    EXPECT_TRUE(w.m_source_unicode_edit->text().isEmpty());
    EXPECT_TRUE(w.m_target_unicode_edit->text().isEmpty());
    EXPECT_EQ(w.m_copy_button->text(), "Append Source Glyph to Target Font");
    EXPECT_EQ(w.m_target_gid_label->text(), "Glyph Index (GID) Selector:");
    EXPECT_FALSE(w.m_supersede_checkbox->isChecked());
    EXPECT_TRUE(w.m_save_target_checkbox->isChecked());
    ModalAnswers boxes(QMessageBox::Ok);
    std::string log = captureOut([&] { QTest::mouseClick(w.m_copy_button, Qt::LeftButton); });
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(boxes.requests[0].title, "Glyph Copy Tool");
    EXPECT_EQ(boxes.requests[0].text, "[ERROR] Glyph Copy Tool failure : empty source file node.");
    // Supersede mode's texts.
    clickCheckBox(w.m_supersede_checkbox);
    EXPECT_EQ(w.m_copy_button->text(), "Supersede Target Glyph by Source Glyph");
    EXPECT_EQ(w.m_target_gid_label->text(), "Target Glyph Index (GID):");
    // The geometry is the window's one setting.
    const QSize given = fittingSize(w, 460, 640);
    w.resize(given);
    w.settingsIO(QZYNSettings::Write);
    OTFGlyfCopyTool again;
    EXPECT_EQ(again.size(), given);
    EXPECT_FALSE(again.m_supersede_checkbox->isChecked());
}

TEST_F(OTFGlyfCopyToolTest, AppendWithUnicodeSavedAndReadByFontTools)
{
    std::unique_ptr<QZYNffOTF> source = openFont(fontPath("DejaVuSans-Bold.ttf"), 1);
    const QString path = copyFont("DejaVuSans.ttf", "copytarget.ttf");
    std::unique_ptr<QZYNffOTF> target = openFont(path.toStdString(), 2);
    viewsApp()->setFiles({source.get(), target.get()});
    OTFGlyfCopyTool w;
    w.show();
    ASSERT_EQ(items(w.m_source_font_combo), QStringList({source->filePath(), target->filePath()}));
    w.m_target_font_combo->setCurrentIndex(1);
    EXPECT_EQ(w.targetFileNode(), target.get());
    EXPECT_EQ(w.m_target_scroll->maximum(), 6252);
    EXPECT_EQ(w.targetFontIndex(), 0u);
    // Both fonts have a 4-byte Unicode subtable: 8 digits.
    EXPECT_EQ(w.sourceUnicodeValidator()->type(), 17);
    EXPECT_EQ(w.targetUnicodeValidator()->type(), 17);
    // The source glyph by its Unicode value.
    typeInto(w.m_source_unicode_edit, w.sourceUnicodeValidator()->value(0x41));
    EXPECT_EQ(w.m_source_charwidget->gid, 36u);
    EXPECT_EQ(w.m_source_gid_edit->text(), "36");
    EXPECT_EQ(w.m_source_scroll->value(), 36);
    // Typing disables the button until the entry is confirmed.
    w.m_target_gid_edit->setFocus();
    QTest::keyClicks(w.m_target_gid_edit, "1");
    EXPECT_FALSE(w.m_copy_button->isEnabled());
    QTest::keyClick(w.m_target_gid_edit, Qt::Key_Return);
    EXPECT_TRUE(w.m_copy_button->isEnabled());
    typeInto(w.m_target_unicode_edit, w.targetUnicodeValidator()->value(0xE123));
    EXPECT_EQ(w.m_target_unicode_edit->text(), w.targetUnicodeValidator()->value(0xE123));
    EXPECT_TRUE(w.m_copy_button->isEnabled());

    ModalAnswers boxes([](const QZYNModal::Request &r) { return answer(r, QMessageBox::Yes); });
    std::string log = captureOut([&] { QTest::mouseClick(w.m_copy_button, Qt::LeftButton); });
    ASSERT_EQ(boxes.requests.size(), 1u) << boxes.requests.back().text.toStdString();
    EXPECT_EQ(boxes.requests[0].kind, QZYNModal::Request::Question);
    EXPECT_EQ(boxes.requests[0].title, "Glyph Copy Tool");
    EXPECT_EQ(boxes.requests[0].text, "Save changes to file \"" + target->filePath() + "\"?");
    EXPECT_EQ(boxes.requests[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_FALSE(target->changed());
    // The new last glyph shown with its value.
    EXPECT_EQ(target->numGlyphs(0), 6254u);
    EXPECT_EQ(w.m_target_scroll->maximum(), 6253);
    EXPECT_EQ(w.m_target_scroll->value(), 6253);
    EXPECT_EQ(w.m_target_charwidget->gid, 6253u);
    EXPECT_EQ(w.m_target_gid_edit->text(), "6253");
    EXPECT_EQ(w.m_target_unicode_edit->text(), w.targetUnicodeValidator()->value(0xE123));
    saveShot(w, "otfglyfcopytool-appended");
    // The saved file: the glyph mapped in every Unicode subtable.
    const std::string saved = path.toStdString();
    EXPECT_EQ(fontToolsEval(saved, "f['maxp'].numGlyphs"), "6254");
    EXPECT_EQ(fontToolsEval(saved, "sorted(set(f.getGlyphID(t.cmap[0xE123]) for t in f['cmap'].tables "
                                   "if t.isUnicode() and 0xE123 in t.cmap))"),
              "[6253]");
    EXPECT_EQ(fontToolsEval(saved, "len(f['glyf'][f.getGlyphOrder()[6253]].coordinates) == "
                                   "len(TTFont('" + fontPath("DejaVuSans-Bold.ttf") + "')['glyf']['A'].coordinates)"),
              "True");
    EXPECT_TRUE(otsSanitizes(saved));

    // Another append answered No: the file stays changed, the warning follows.
    boxes.requests.clear();
    ModalAnswers no([](const QZYNModal::Request &r) { return answer(r, QMessageBox::No); });
    log = captureOut([&] { QTest::mouseClick(w.m_copy_button, Qt::LeftButton); });
    ASSERT_EQ(no.requests.size(), 2u);
    EXPECT_EQ(no.requests[0].kind, QZYNModal::Request::Question);
    EXPECT_EQ(no.requests[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(no.requests[1].text, "[WARNING] Glyph display may fail because target font has not been saved.");
    EXPECT_TRUE(target->changed());
    EXPECT_EQ(w.m_target_scroll->value(), 6254);
    // Unchecked save: the warning without a question.
    clickCheckBox(w.m_save_target_checkbox);
    ModalAnswers unchecked(QMessageBox::Ok);
    captureOut([&] { QTest::mouseClick(w.m_copy_button, Qt::LeftButton); });
    ASSERT_EQ(unchecked.requests.size(), 1u);
    EXPECT_EQ(unchecked.requests[0].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(target->numGlyphs(0), 6256u);

    // A glyph appended elsewhere: the target side follows (its range).
    QZYNffXNode s, t;
    s.wrapNode(source.get());
    t.wrapNode(target.get());
    captureOut([&] { EXPECT_EQ(ZEROzez::CopyGlyph(s, 0, t, 0, 37, QZYNff::NoIndex, 0, false, true), ""); });
    EXPECT_EQ(w.m_target_scroll->maximum(), 6256);
    viewsApp()->setFiles({});
}

// The Unicode fields of a font with a 4-byte subtable take no code above
// 10FFFF (its last digit is refused as it is typed) and leave a surrogate
// unconfirmed, the copy button off; 10FFFF itself is taken.
TEST_F(OTFGlyfCopyToolTest, UnicodeFieldsTakeNoCodeACmapCannotMap)
{
    const QString path = copyFont("DejaVuSans.ttf", "copycodes.ttf");
    std::unique_ptr<QZYNffOTF> target = openFont(path.toStdString(), 1);
    viewsApp()->setFiles({target.get()});
    OTFGlyfCopyTool w;
    w.show();
    ASSERT_EQ(w.targetUnicodeValidator()->type(), 17);
    for (QLineEdit *edit : {w.m_source_unicode_edit, w.m_target_unicode_edit}) {
        typeInto(edit, "0x110000");
        EXPECT_EQ(edit->text(), w.targetUnicodeValidator()->value(0x11000));
        typeInto(edit, "1114112");
        EXPECT_EQ(edit->text(), w.targetUnicodeValidator()->value(111411));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, "0xD800");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->isModified());
        EXPECT_FALSE(w.m_copy_button->isEnabled());
        typeInto(edit, "0x10FFFF");
        EXPECT_FALSE(edit->isModified());
        EXPECT_EQ(edit->text(), w.targetUnicodeValidator()->value(0x10FFFF));
        EXPECT_TRUE(w.m_copy_button->isEnabled());
    }
    EXPECT_EQ(w.targetUnicode(), 0x10FFFF);
    viewsApp()->setFiles({});
}

TEST_F(OTFGlyfCopyToolTest, OwnUnicodeRangePerSideSameFontAndSelfCopy)
{
    std::unique_ptr<QZYNffOTF> source = openFont(fontPath("DejaVuSans-Bold.ttf"), 1);
    const QString path = copyOf(twoByteFont(), "twobytecopy.ttf");
    std::unique_ptr<QZYNffOTF> target = openFont(path.toStdString(), 2);
    viewsApp()->setFiles({source.get(), target.get()});
    OTFGlyfCopyTool w;
    w.show();
    w.m_target_font_combo->setCurrentIndex(1);
    // The target refreshed last has no 4-byte subtable; the source keeps
    // its own 32-bit range.
    EXPECT_EQ(w.targetUnicodeValidator()->type(), 10);
    EXPECT_EQ(w.sourceUnicodeValidator()->type(), 17);
    typeInto(w.m_source_unicode_edit, w.sourceUnicodeValidator()->value(0x10300));
    EXPECT_FALSE(w.m_source_unicode_edit->isModified());
    EXPECT_TRUE(w.m_copy_button->isEnabled());
    EXPECT_EQ(w.m_source_charwidget->gid, source->mainNode(0)->uniCode2GID(0x10300));
    EXPECT_EQ(w.m_source_unicode_edit->text(), w.sourceUnicodeValidator()->value(0x10300));
    // The target field takes 16 bits only (U+0041 reads 0x0041).
    EXPECT_EQ(w.targetUnicodeValidator()->value(0x41), "0x0041");
    w.m_target_unicode_edit->setFocus();
    QTest::keyClicks(w.m_target_unicode_edit, "0x10300");
    QTest::keyClick(w.m_target_unicode_edit, Qt::Key_Return);
    // Not confirmed: the field stays modified, the button off.
    EXPECT_TRUE(w.m_target_unicode_edit->isModified());
    EXPECT_FALSE(w.m_copy_button->isEnabled());
    // Cleared: no 'cmap' entry, the button on.
    w.m_target_unicode_edit->selectAll();
    QTest::keyClick(w.m_target_unicode_edit, Qt::Key_Delete);
    QTest::keyClick(w.m_target_unicode_edit, Qt::Key_Return);
    EXPECT_TRUE(w.m_target_unicode_edit->text().isEmpty());
    EXPECT_TRUE(w.m_copy_button->isEnabled());

    // Same font on both sides: the target follows the source, both combos off.
    clickCheckBox(w.m_same_as_source_checkbox);
    EXPECT_EQ(w.targetFileNode(), source.get());
    EXPECT_FALSE(w.m_target_font_combo->isEnabled());
    w.m_source_font_combo->setCurrentIndex(1);
    EXPECT_EQ(w.targetFileNode(), target.get());
    EXPECT_EQ(w.sourceFileNode(), target.get());
    EXPECT_FALSE(w.m_target_font_combo->isEnabled());
    // The same glyph with "Copy Instructions": refused.
    typeInto(w.m_source_gid_edit, "36");
    clickCheckBox(w.m_supersede_checkbox);
    typeInto(w.m_target_gid_edit, "36");
    EXPECT_EQ(w.m_target_charwidget->gid, 36u);
    clickCheckBox(w.m_copy_instructions_checkbox);
    ModalAnswers boxes(QMessageBox::Ok);
    captureOut([&] { QTest::mouseClick(w.m_copy_button, Qt::LeftButton); });
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "[ERROR] Glyph Copy Tool failure : refused to copy GID 36 to itself.");
    EXPECT_FALSE(target->changed());
    // Unchecking "same as source font" frees the target file combo.
    clickCheckBox(w.m_same_as_source_checkbox);
    EXPECT_TRUE(w.m_target_font_combo->isEnabled());
    viewsApp()->setFiles({});
}

// The four windows' texts in German and Japanese.
TEST_F(OTFGlyfCopyToolTest, GermanAndJapaneseTexts)
{
    struct
    {
        const char *file, *title, *append, *supersede, *ttc, *comparator;
    } cases[] = {{":/velmo_de", "Glyphen kopieren", "Quellglyphe an Zielschrift anhängen",
                  "Vorhandene Glyphe ersetzen", "TTC-Auswahl", "Tabellenvergleich"},
                 {":/velmo_jp", "グリフコピーツール", "コピー元グリフをコピー先フォントに追加", "既存のグリフを置き換える",
                  "TTC 選択", "テーブル比較"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file));
        QCoreApplication::installTranslator(&tr);
        {
            OTFGlyfCopyTool w;
            EXPECT_EQ(w.windowTitle(), QCoreApplication::applicationName() + " " + QString::fromUtf8(c.title));
            EXPECT_EQ(w.m_copy_button->text(), QString::fromUtf8(c.append));
            EXPECT_EQ(w.m_supersede_checkbox->text(), QString::fromUtf8(c.supersede));
            OTFKernDisplay k;
            EXPECT_EQ(k.m_ttc_group->title(), QString::fromUtf8(c.ttc));
            OTFDiffDisplay d;
            EXPECT_EQ(d.windowTitle(), QCoreApplication::applicationName() + " " + QString::fromUtf8(c.comparator));
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_otfglyfcopytool
} // namespace
