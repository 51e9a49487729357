// The Merge tool of the glyph editor window: its record rescaled for 15000
// units without drift, the stored flags, the outline-kind check and its
// message, DejaVuSans 'e' with 'acute' placed by "Center Width" and saved
// (fontTools and ots-sanitize), the width kept, drops that carry no open
// file refused, and the dialog a plain drop opens.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>
#include <QCheckBox>
#include <QFile>
#include <cmath>
#include <cstdio>

#include "modalanswers.h"
#include "outlinefonts.h"
#include "qzynfffunccharmerge.h"
#include "qzynfffont.h"
#include "qzynffotf.h"
#include "rwbdata.h"
#include "stateguard.h"
#include "qzynsettings.h"
#include "viewsapp.h"
#include "workertoolwindow.h"

// Each test drives the merge tool by its record, its page's button or hand-made drag events, and
// judges the result by undo steps, contour counts, advance widths, the log or a saved copy read
// with fontTools. The usual path opens a ToolWindow, publishes the open files with
// viewsApp()->setFiles, lets the events run, changes a copy of the tool's parameter() and hands it
// back with setParameter before executing. The file list has to come first, because the tool drops
// a source whose file leaves that list. Settings are written before the window opens and read back
// after it is gone.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_mergetool {

using namespace velmotest;
using namespace workertools;

namespace {

// Inherits the base's constructors, so a window can be opened by font name and glyph or by a
// function that makes the file.
struct ToolWindow : ToolWindowBase
{
    using ToolWindowBase::ToolWindowBase;
    // Looks the page up through the tool, so it depends on merge being set; the tests assert that
    // the result is not null before they use it.
    QZYNffMergeParamWidget *mergePage() const { return page<QZYNffMergeParamWidget>(merge); }
    // This initializer also runs under the inherited constructors, after the base is complete, so
    // the lookup works on a finished window.
    QZYNffFuncCharMerge *merge = tool<QZYNffFuncCharMerge>();
};

// Four numbers of a fontTools answer "(a, b, c, d)".
std::vector<double> numbers(const std::string &text)
{
    // The vector needs its eight elements before the scan, since sscanf writes straight into them.
    std::vector<double> v(8, 0);
    // The scan stops at the first mismatch, and n is the count of numbers read: "(12, 300)" gives
    // 2, because the closing bracket does not match the next comma.
    const int n = std::sscanf(text.c_str(), "(%lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf)", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7]);
    // Empty text makes sscanf return EOF, which is negative; max turns that into an empty vector.
    // Callers can therefore tell a failed answer by its size.
    v.resize(size_t(std::max(n, 0)));
    return v;
}

} // namespace

// The reference record holds lengths for 15000 units, while the working copies hold whole numbers
// in the font's units. Converting back blindly would drift: 1500 becomes 205 at 2048 units, and
// 205 * 15000 / 2048 is 1501.
TEST(MergeTool, LengthsRescaledWithoutDrift)
{
    QZYNffFuncCharMergeParameter ref;
    QZYNffFuncCharMerge::initParameter(ref);
    EXPECT_EQ(ref.gid, QZYNffCharacter::NoGlyph);
    ref.xNumeric = 15000;
    ref.yOffset = 1500;
    for (int round = 0; round < 3; ++round) {
        QZYNffFuncCharMergeParameter big = ref;
        PScale(big, 15000, 2048);
        EXPECT_EQ(big.xNumeric, 2048);
        EXPECT_EQ(big.yOffset, 205);  // 204.8
        // The copy still equals the rescaled reference, so the update has to leave the 1500 alone
        // and not store the rounded value.
        PNUpdate(ref, big, 2048);
        QZYNffFuncCharMergeParameter small = ref;
        // Source units of 0 count as 15000 here: 15000 becomes 1000 and 1500 becomes 100.
        PScale(small, 0, 1000);
        EXPECT_EQ(small.xNumeric, 1000);
        EXPECT_EQ(small.yOffset, 100);
        PNUpdate(ref, small, 1000);
        // Checked in each of the three rounds, so an error of one unit that builds up with every
        // font change would show.
        EXPECT_EQ(ref.xNumeric, 15000);
        EXPECT_EQ(ref.yOffset, 1500);
    }
}

TEST(MergeTool, StoredFlagsAndTheKindCheck)
{
    isolateSettings();
    // The low four bits hold the rule, here 9, and 0x10 is the keep-width flag. The page has no
    // button for rule 9.
    uSet.setValue("/function/merge/flags", 9 | 0x10);
    uSet.setValue("/function/merge/yoff", 1500);
    {
        // Opening the window reads the settings, so they are stored before this block; the block
        // ends the window before the stored values are read back.
        ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "a"));
        ASSERT_NE(w.mergePage(), nullptr);
        // A rule without button gives way to the page's checked one.
        EXPECT_EQ(w.merge->parameter().adjustment, 0);
        EXPECT_EQ(w.merge->parameter().keepWidth, 1);
        // 1500 for 15000 units is 100 in this font of 1000 units.
        EXPECT_EQ(w.merge->parameter().yOffset, 100);
        EXPECT_EQ(w.mergePage()->ui.m_exec_button->text(), "Execute Merge");
        EXPECT_FALSE(w.mergePage()->ui.m_exec_button->isEnabled()) << "no source glyph";
        // Without a source the kind check refuses: "" into "Bezier".
        ModalAnswers answers(QMessageBox::Ok);
        // Called directly because the page's button is disabled without a source. The ModalAnswers
        // object has to exist by now to take the message box.
        w.merge->execute();
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].title, "Glyph Editor");
        // The two spaces are right: the source kind is an empty string between them.
        EXPECT_EQ(answers.requests[0].text, "[ERROR] Cannot merge  outline into Bezier outline.");
        EXPECT_EQ(w.undoCount(), 0);
    }
    // The rule that replaced 9 is stored as 0 and the keep-width bit survives, so 9 | 0x10 has
    // become 0x10.
    EXPECT_EQ(uSet.value("/function/merge/flags").toInt(), 0x10);
    EXPECT_EQ(uSet.value("/function/merge/yoff").toInt(), 1500);
}

TEST(MergeTool, AcuteCentredOnESavedAndTheWidthKept)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned e = glyphId(font, "e"), acute = glyphId(font, "acute");
    // Both settings run on a fresh window, so the second merge does not start from an outline that
    // already has an accent.
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        ToolWindow w(font, e);
        ASSERT_NE(w.mergePage(), nullptr);
        // Counted before the merge: this number later separates the glyph's own contours from the
        // added ones in the saved font.
        const int contours = w.outline()->numberOfContours();
        // The source file has to be among the open files before the record names it, even though
        // it is the file being edited.
        viewsApp()->setFiles({w.file.get()});
        QApplication::processEvents();
        QZYNffFuncCharMergeParameter p = w.merge->parameter();
        p.file = w.file.get();
        p.fontIndex = 0;
        p.gid = acute;
        // Rule 4 centres the source's x extent on that of the glyph.
        p.adjustment = 4;
        p.keepWidth = keep;
        w.merge->setParameter(p);
        EXPECT_EQ(w.merge->parameter().gid, acute);
        EXPECT_TRUE(w.mergePage()->ui.m_exec_button->isEnabled());
        // The press runs inside captureOut so that the tool's printed trace can be examined.
        const std::string trace = captureOut([&] { w.press(w.mergePage()->ui.m_exec_button); });
        EXPECT_NE(trace.find("italic_angle = 0"), std::string::npos) << trace;
        ASSERT_EQ(w.undoCount(), 1);
        EXPECT_GT(w.outline()->numberOfContours(), contours);
        const std::string target = saveCopy(w, keep ? ".keep.ttf" : ".ttf");
        // Extents of 'e', of the accent and of the merged glyph, advances.
        const std::string box = "(lambda g: (g.xMin, g.xMax, g.yMin, g.yMax))(f['glyf']['%s'])";
        // The template's single %s takes the glyph name; with the short names used here the
        // expression fits the buffer.
        char expr[200];
        std::snprintf(expr, sizeof expr, box.c_str(), "e");
        const auto eBox = numbers(fontToolsEval(fontPath(font), expr));
        std::snprintf(expr, sizeof expr, box.c_str(), "acute");
        const auto aBox = numbers(fontToolsEval(fontPath(font), expr));
        // Takes the x extent of the points behind the glyph's own last contour, which are the
        // added ones. With two contours before the merge, endPtsOfContours[1] is the last old
        // point, and the slice starts one after it.
        const std::string accentBox =
            "(lambda g, c: (lambda pts: (min(p[0] for p in pts), max(p[0] for p in pts)))(g.getCoordinates(c)[0][g.endPtsOfContours[" +
            std::to_string(contours - 1) + "] + 1:]))(f['glyf']['e'], f['glyf'])";
        const auto merged = numbers(fontToolsEval(target, accentBox));
        // The other side of the same cut: the points up to and including the last one of the old
        // contours.
        const std::string baseBox =
            "(lambda g, c: (lambda pts: (min(p[0] for p in pts), max(p[0] for p in pts)))(g.getCoordinates(c)[0][:g.endPtsOfContours[" +
            std::to_string(contours - 1) + "] + 1]))(f['glyf']['e'], f['glyf'])";
        const auto base = numbers(fontToolsEval(target, baseBox));
        ASSERT_EQ(base.size(), 2u);
        // Compares widths, not positions, so a shift of the whole glyph would pass; one unit is
        // allowed for rounding.
        EXPECT_NEAR(base[1] - base[0], eBox[1] - eBox[0], 1.0) << "e's contours as they were";
        ASSERT_EQ(eBox.size(), 4u);
        ASSERT_EQ(aBox.size(), 4u);
        // The sizes are asserted because a failed evaluation yields a shorter vector; the raw
        // answer is printed to show why.
        ASSERT_EQ(merged.size(), 2u) << fontToolsEval(target, accentBox);
        // The accent's x extent centred on e's.
        EXPECT_NEAR((merged[0] + merged[1]) / 2, (base[0] + base[1]) / 2, 1.0);
        // The accent is moved but not scaled, so its width matches the one in the source font.
        EXPECT_NEAR(merged[1] - merged[0], aBox[1] - aBox[0], 1.0);
        const int advE = std::atoi(fontToolsEval(fontPath(font), "f['hmtx']['e'][0]").c_str());
        const int advA = std::atoi(fontToolsEval(fontPath(font), "f['hmtx']['acute'][0]").c_str());
        const int adv = std::atoi(fontToolsEval(target, "f['hmtx']['e'][0]").c_str());
        // With the width kept, the advance stays that of 'e'; otherwise the glyph takes the
        // advance of the accent.
        EXPECT_EQ(adv, keep ? advE : advA) << "the rule's box is the source's";
        // Closing the source's file forgets it: the tool rests.
        viewsApp()->setFiles({});
        QApplication::processEvents();
        EXPECT_EQ(w.merge->parameter().file, nullptr);
        // The reference record must forget the file as well, or the next rescaling could bring the
        // closed file's pointer back.
        EXPECT_EQ(w.merge->reference().file, nullptr);
        EXPECT_FALSE(w.mergePage()->ui.m_exec_button->isEnabled());
    }
}

TEST(MergeTool, DropsAndTheDialog)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "a"));
    ASSERT_NE(w.merge, nullptr);
    // A file that is not open is not accepted; the drop leaves no source.
    QMimeData data;
    // The URL names two glyphs, 3 and 4, of a file that is not open.
    data.setUrls({QZYNffFont::toUrl(QStringLiteral("/nonexistent/font.otf"), 0, {zynGidNumber(3), zynGidNumber(4)})});
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&data);
    enter.setButtons(Qt::LeftButton);
    // Set to accepted beforehand, so the refusal checked below has to come from the handler and
    // not from the event's initial state.
    enter.setAccepted(true);
    w.merge->dragEnterEvent(&enter);
    EXPECT_FALSE(enter.isAccepted());
    // The glyph is still taken from the URL, the first of the two, while the file stays null
    // because no open file matches the path.
    EXPECT_EQ(w.merge->dropParameter(&enter).file, nullptr);
    EXPECT_EQ(w.merge->dropParameter(&enter).gid, 3u);
    // A plain left drop opens the dialog (Cancel closes it).
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    // The drop event is given no buttons here; the left button was set on the enter event before
    // it, so the two handlers have to be called in this order.
    w.merge->dropEvent(&drop);
    QApplication::processEvents();
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(w.merge->dialogRequested());
    QZYNffMergeParamWidget *dialog = nullptr;
    // The docked page is of the same class as the dialog, so isWindow() is what tells them apart.
    for (QZYNffMergeParamWidget *d : w.window->findChildren<QZYNffMergeParamWidget *>())
        if (d->isWindow())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Merge");
    EXPECT_TRUE(dialog->isVisible());
    // The dialog is confirmed by its Ok and Cancel buttons, so the page's execute button is hidden
    // in it.
    EXPECT_TRUE(dialog->ui.m_exec_button->isHidden());
    EXPECT_FALSE(saveShot(*dialog, "glypheditor-merge-dialog").isEmpty());
    w.press(dialog->ui.m_dialog_button_box->button(QDialogButtonBox::Cancel));
    QApplication::processEvents();
    // processEvents does not carry out deleteLater by itself here, so the deferred deletions are
    // sent explicitly; otherwise the closed dialog would still be counted below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.merge->dialogRequested());
    int dialogs = 0;
    for (QZYNffMergeParamWidget *d : w.window->findChildren<QZYNffMergeParamWidget *>())
        dialogs += d->isWindow() ? 1 : 0;
    EXPECT_EQ(dialogs, 0);
    // Neither the refused drag nor the cancelled dialog may leave an undo step.
    EXPECT_EQ(w.undoCount(), 0);
    w.check(w.merge);
    EXPECT_FALSE(saveShot(*w.mergePage(), "glypheditor-merge-page").isEmpty());
    // A right-button drop of glyphs of an open file merges the first at once.
    viewsApp()->setFiles({w.file.get()});
    QApplication::processEvents();
    const unsigned acute = glyphId("FreeSerif.otf", "acute");
    QMimeData open;
    // The same kind of URL, now for the open file: acute comes first and is the glyph to be
    // merged, glyph 5 is passed over.
    open.setUrls({QZYNffFont::toUrl(QString::fromStdString(w.path), 0, {zynGidNumber(acute), zynGidNumber(5)})});
    QGraphicsSceneDragDropEvent enter2(QEvent::GraphicsSceneDragEnter);
    enter2.setMimeData(&open);
    enter2.setButtons(Qt::RightButton);
    w.merge->dragEnterEvent(&enter2);
    EXPECT_TRUE(enter2.isAccepted());
    QGraphicsSceneDragDropEvent drop2(QEvent::GraphicsSceneDrop);
    drop2.setMimeData(&open);
    // The right button on the enter event selects the merge without a dialog, so the undo step
    // exists as soon as this call returns.
    captureOut([&] { w.merge->dropEvent(&drop2); });
    EXPECT_EQ(w.merge->parameter().gid, acute);
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_FALSE(w.merge->dialogRequested());
    viewsApp()->setFiles({});
}

// Checks the button, the checkbox and the kind-check message in both translations, the message
// with its %1 and %2 still in place.
TEST(MergeTool, PageAndMessageInGermanAndJapanese)
{
    struct Case
    {
        const char *file, *exec, *keep, *message;
    } const cases[] = {
        {":/velmo_de", "Zusammenfügen ausführen", "Zeichenbreite beibehalten",
         "[ERROR] %1-Kontur kann nicht mit %2-Kontur zusammengefügt werden."},
        {":/velmo_jp", "合成を実行", "文字幅を保持", "[ERROR] %1 アウトラインを %2 アウトラインに合成できません。"},
    };
    for (const Case &c : cases) {
        QTranslator tr;
        // A failed load ends the test, since the later comparisons would otherwise only see the
        // untranslated text.
        ASSERT_TRUE(tr.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&tr);
        {
            // Built after the translator is installed, so its texts are set in that language, and
            // destroyed before the translator is removed.
            QZYNffMergeParamWidget page;
            EXPECT_EQ(page.ui.m_exec_button->text(), QString::fromUtf8(c.exec)) << c.file;
            EXPECT_EQ(page.ui.m_keepwidth_checkbox->text(), QString::fromUtf8(c.keep)) << c.file;
            // The context and the source text together are the lookup key; if either differed from
            // the translation's entry, the English text would come back.
            EXPECT_EQ(QCoreApplication::translate("QZYNffFuncCharMerge",
                                                  "[ERROR] Cannot merge %1 outline into %2 outline."),
                      QString::fromUtf8(c.message))
                << c.file;
        }
        // The translator is a local of this round and is taken out before the next language is
        // installed.
        QCoreApplication::removeTranslator(&tr);
    }
}

// Runs each rule on a fresh glyph and checks the resulting advance, and for some rules the height
// of the accent.
TEST(MergeTool, RulesOffsetsAndKinds)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned e = glyphId(font, "e"), acute = glyphId(font, "acute");
    // The order of the rows matters: the first, rule 0 without offset, supplies the accent's
    // advance and lowest point that later rows are measured against. Rules 2 and 3 add the two
    // advances. Rule 6 gives the accent's advance when x and y are both -1234, and the base's when
    // at least one differs. Keeping the width gives the base's advance whatever the rule.
    struct Case
    {
        int rule, keep, yOffset, x, y;
        const char *advance;  // "a" the accent's, "e" the base's, "e+a" both
    } const cases[] = {{0, 0, 0, 0, 0, "a"},     {1, 0, 0, 0, 0, "a"},      {2, 0, 0, 0, 0, "e+a"},
                       {3, 0, 0, 0, 0, "e+a"},   {4, 0, 100, 0, 0, "a"},    {5, 0, 0, 0, 0, "a"},
                       {6, 0, 100, 50, 200, "e"}, {6, 0, 0, -1234, -1234, "a"}, {6, 0, 0, -1234, 7, "e"},
                       {2, 1, 0, 0, 0, "e"}};
    double advE = 0, advA = 0, accentLow0 = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " keep " << c.keep << " y " << c.yOffset << " x "
                                        << c.x << " y " << c.y);
        ToolWindow w(font, e);
        ASSERT_NE(w.merge, nullptr);
        viewsApp()->setFiles({w.file.get()});
        QApplication::processEvents();
        const int contours = w.outline()->numberOfContours();
        // Read before the merge, while the buffer still holds the plain 'e'.
        advE = rwb_twid(w.outline()->buffer());
        QZYNffFuncCharMergeParameter p = w.merge->parameter();
        p.file = w.file.get();
        p.gid = acute;
        p.adjustment = c.rule;
        p.keepWidth = c.keep;
        p.yOffset = c.yOffset;
        p.xNumeric = c.x;
        p.yNumeric = c.y;
        w.merge->setParameter(p);
        ASSERT_EQ(w.merge->parameter().adjustment, c.rule);
        captureOut([&] { w.merge->execute(); });
        ASSERT_EQ(w.undoCount(), 1);
        const rwb_data *b = w.outline()->buffer();
        // Still 0 in the first row only, so later rows do not overwrite the reference.
        if (advA == 0) {
            // The accent's advance from the first run (rule 0: its box).
            advA = rwb_twid(b);
        }
        const double adv = rwb_twid(b);
        // For the first row this compares the value with itself; the check against the font after
        // the loop is what confirms it.
        const double expected = std::string(c.advance) == "a" ? advA : std::string(c.advance) == "e" ? advE : advE + advA;
        EXPECT_NEAR(adv, expected, 1.0);
        // The accent's lowest point: raised once by the offset (rule 6 by
        // yNumeric as well).
        int first = 0, last = 0;
        // Contour numbers start at 0, so the old count is the index of the first added contour.
        // From its first point to the end of the buffer lie the added points.
        ASSERT_TRUE(w.outline()->getContourRange(contours, first, last));
        double low = 1e9;
        for (int i = first; i < b->zqtot; ++i)
            low = std::min(low, double(b->y[i]));
        // Rule 4 with offset 100 raises the accent by 100. Rule 6 with offset 100 and y 200 raises
        // it by 300. Applying the offset twice would miss by 100.
        if (c.rule == 0)
            accentLow0 = low;
        else if (c.rule == 4 || (c.rule == 6 && c.x != -1234))
            EXPECT_NEAR(low, accentLow0 + c.yOffset + (c.rule == 6 ? c.y : 0), 1.0);
        viewsApp()->setFiles({});
    }
    // Ties the advance taken from the first merge to the value in the font file.
    EXPECT_NEAR(advA, std::atoi(fontToolsEval(fontPath(font), "f['hmtx']['acute'][0]").c_str()), 1.0);
}

// A merge whose added contours cross the glyph's says so in the log (the
// glyph and the place), as every tool that leaves crossings does: 'o' laid
// over DejaVuSans' 'e' crosses it; 'acute' above it does not.
TEST(MergeTool, AddedContoursThatCrossTheGlyphAreReported)
{
    isolateSettings();
    // The log has to go to standard output before captureOut can collect it.
    velmotest::logToStdout();
    const std::string font = "DejaVuSans.ttf";
    const unsigned e = glyphId(font, "e");
    for (const char *added : {"o", "acute"}) {
        SCOPED_TRACE(added);
        ToolWindow w(font, e);
        ASSERT_NE(w.merge, nullptr);
        viewsApp()->setFiles({w.file.get()});
        QApplication::processEvents();
        QZYNffFuncCharMergeParameter p = w.merge->parameter();
        p.file = w.file.get();
        p.gid = glyphId(font, added);
        // Rule 0 without offset leaves 'o' where its own outline lies, on top of 'e', while the
        // accent stays above it.
        p.adjustment = 0;
        p.yOffset = 0;
        w.merge->setParameter(p);
        const std::string log = captureOut([&] { w.merge->execute(); });
        ASSERT_EQ(w.undoCount(), 1);
        const bool crosses = std::string(added) == "o";
        // Includes the glyph number, so a report about some other glyph would not match.
        const std::string said = " glyph " + std::to_string(e) + " is no longer a simple outline: contour";
        // Compares both ways: the message must appear for 'o' and must be missing for 'acute'.
        EXPECT_EQ(log.find(said) != std::string::npos, crosses) << log;
        viewsApp()->setFiles({});
    }
}

TEST(MergeTool, QuadraticAndCubicMergeBothWays)
{
    isolateSettings();
    // Both source fonts are declared outside the loop, so they outlive the windows that merge from
    // them.
    QZYNffOTF dejavu(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTF serif(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    struct Case
    {
        const char *base, *baseGlyph, *sourceGlyph;
        // A quadratic source goes into a cubic base in the first row, and the reverse in the
        // second.
        QZYNffOTF *source;
    } const cases[] = {{"FreeSerif.otf", "a", "grave", &dejavu}, {"DejaVuSans.ttf", "e", "grave", &serif}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.base);
        ToolWindow w(c.base, glyphId(c.base, c.baseGlyph));
        ASSERT_NE(w.merge, nullptr);
        // The source is a second open file beside the window's own, so both have to be listed.
        viewsApp()->setFiles({w.file.get(), c.source});
        QApplication::processEvents();
        const int contours = w.outline()->numberOfContours();
        QZYNffFuncCharMergeParameter p = w.merge->parameter();
        p.file = c.source;
        p.gid = glyphId(c.source == &dejavu ? "DejaVuSans.ttf" : "FreeSerif.otf", c.sourceGlyph);
        p.adjustment = 4;
        w.merge->setParameter(p);
        // If the kind check refused, its box would be recorded here and fail the test below, not
        // wait for a click.
        ModalAnswers answers(QMessageBox::Ok);
        captureOut([&] { w.merge->execute(); });
        EXPECT_TRUE(answers.requests.empty());
        EXPECT_EQ(w.undoCount(), 1);
        EXPECT_GT(w.outline()->numberOfContours(), contours);
        // The extension follows the base font: a DejaVuSans source means the FreeSerif base, saved
        // as .otf.
        saveCopy(w, std::string(".merged") + (c.source == &dejavu ? ".otf" : ".ttf"));
        viewsApp()->setFiles({});
    }
}

namespace {

// The merge dialog the window shows, or null.
QZYNffMergeParamWidget *mergeDialog(ToolWindow &w)
{
    // Pending events and deferred deletions run first, so a dialog that was just closed is gone
    // and is not returned.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QZYNffMergeParamWidget *d : w.window->findChildren<QZYNffMergeParamWidget *>())
        if (d->isWindow())
            return d;
    return nullptr;
}

// A drag of the URL's glyphs entering the canvas with buttons, dropped with
// modifiers; whether the enter was accepted.
bool dragAndDrop(ToolWindow &w, const QUrl &url, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMimeData data;
    data.setUrls({url});
    // Buttons are set on the enter event and not on the drop, so the tool has to remember them
    // between the two calls.
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&data);
    enter.setButtons(buttons);
    enter.setModifiers(modifiers);
    w.merge->dragEnterEvent(&enter);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&data);
    drop.setModifiers(modifiers);
    captureOut([&] { w.merge->dropEvent(&drop); });
    // The drop is taken even when the enter was refused; the returned value tells the two cases
    // apart.
    EXPECT_TRUE(drop.isAccepted());
    QApplication::processEvents();
    return enter.isAccepted();
}

} // namespace

TEST(MergeTool, DropsMergeAtOnceOrThroughTheDialogsOk)
{
    isolateSettings();
    const std::string font = "FreeSerif.otf";
    ToolWindow w(font, glyphId(font, "a"));
    ASSERT_NE(w.merge, nullptr);
    const unsigned acute = glyphId(font, "acute");
    // Ok without a source (a drop from a file that is not open): the kind
    // check's box with an empty first name, no step, the dialog closed.
    {
        const QUrl closed = QZYNffFont::toUrl(QString::fromStdString(w.path), 0, {zynGidNumber(acute)});
        // No file has been published yet, so even the window's own font counts as not open and the
        // enter is refused.
        EXPECT_FALSE(dragAndDrop(w, closed, Qt::LeftButton, Qt::NoModifier));
        QZYNffMergeParamWidget *dialog = mergeDialog(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->windowModality() == Qt::ApplicationModal);
        ModalAnswers answers(QMessageBox::Ok);
        captureOut([&] { w.press(dialog->ui.m_dialog_button_box->button(QDialogButtonBox::Ok)); });
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].text, "[ERROR] Cannot merge  outline into Bezier outline.");
        EXPECT_EQ(w.undoCount(), 0);
        // The dialog closes on Ok although the merge was refused.
        EXPECT_EQ(mergeDialog(w), nullptr);
    }
    viewsApp()->setFiles({w.file.get()});
    QApplication::processEvents();
    // The same file under another path string (a link to it) is not open.
    const QString link = QString::fromStdString(tempDir() + "/link-to-font.otf");
    // The link leads to the same font, but open files are matched by their path string, so it is
    // not found.
    ASSERT_TRUE(QFile::link(QString::fromStdString(w.path), link));
    // A right-button drop would merge at once if the file were known; here it leaves no source and
    // no step.
    EXPECT_FALSE(dragAndDrop(w, QZYNffFont::toUrl(link, 0, {zynGidNumber(acute)}), Qt::RightButton, Qt::NoModifier));
    EXPECT_EQ(w.merge->parameter().file, nullptr);
    EXPECT_EQ(w.undoCount(), 0);
    // Several glyphs: the first is merged.
    const QUrl url = QZYNffFont::toUrl(QString::fromStdString(w.path), 0, {zynGidNumber(acute), zynGidNumber(7)});
    // The left button merges at once with Shift, Ctrl or Alt, and opens the dialog with no
    // modifier or with Meta. The right button merges at once in both rows. The middle button does
    // neither, though the record still takes the glyph.
    struct Case
    {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool atOnce, dialog;
    } const cases[] = {
        {Qt::LeftButton, Qt::ShiftModifier, true, false},   {Qt::LeftButton, Qt::ControlModifier, true, false},
        {Qt::LeftButton, Qt::AltModifier, true, false},     {Qt::RightButton, Qt::NoModifier, true, false},
        {Qt::RightButton, Qt::ShiftModifier, true, false},  {Qt::MiddleButton, Qt::NoModifier, false, false},
        {Qt::LeftButton, Qt::NoModifier, false, true},      {Qt::LeftButton, Qt::MetaModifier, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << " modifiers " << std::hex << int(c.modifiers));
        // The rows share one window and the merges pile up, so each row counts from its own
        // starting values.
        const int steps = w.undoCount(), contours = w.outline()->numberOfContours();
        EXPECT_TRUE(dragAndDrop(w, url, c.buttons, c.modifiers));
        EXPECT_EQ(w.merge->parameter().gid, acute);
        EXPECT_EQ(w.merge->parameter().file, w.file.get());
        EXPECT_EQ(w.undoCount(), steps + (c.atOnce ? 1 : 0));
        // The accent is a single contour, so a merge adds exactly one.
        EXPECT_EQ(w.outline()->numberOfContours(), contours + (c.atOnce ? 1 : 0));
        QZYNffMergeParamWidget *dialog = mergeDialog(w);
        EXPECT_EQ(dialog != nullptr, c.dialog);
        EXPECT_EQ(w.merge->dialogRequested(), c.dialog);
        // Rows without a dialog end here; for the others nothing has been merged until Ok is
        // pressed.
        if (!dialog)
            continue;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->ui.m_dialog_button_box->isVisible());
        // Ok merges and closes the dialog.
        EXPECT_TRUE(dialog->ui.m_dialog_button_box->button(QDialogButtonBox::Ok)->isEnabled());
        captureOut([&] { w.press(dialog->ui.m_dialog_button_box->button(QDialogButtonBox::Ok)); });
        EXPECT_EQ(w.undoCount(), steps + 1);
        EXPECT_EQ(w.outline()->numberOfContours(), contours + 1);
        EXPECT_FALSE(w.merge->dialogRequested());
        EXPECT_EQ(mergeDialog(w), nullptr);
    }
    viewsApp()->setFiles({});
}

TEST(MergeTool, SettingsThatNameNoRuleAndLengthsAcrossFonts)
{
    isolateSettings();
    // A stored rule without button: not executable, whatever the source.
    for (int flags = 7; flags <= 15; ++flags) {
        // Bits 0 to 3 carry the rule, 0x10 the keep-width flag: 7 | 0x10 is 0x17.
        uSet.setValue("/function/merge/flags", flags | 0x10);
        QZYNffFuncCharMerge bare;
        // Reading without a window leaves the rule as stored; it is the page of a window that
        // replaces a rule it has no button for.
        bare.settingsIO(QZYNSettings::Read);
        EXPECT_EQ(bare.parameter().adjustment, flags);
        EXPECT_EQ(bare.parameter().keepWidth, 1);
        QZYNffFuncCharMergeParameter p = bare.parameter();
        p.gid = 3;
        p.file = reinterpret_cast<QZYNffFile *>(&bare);  // never used: the tool only tests it
        bare.setParameter(p);
        // The glyph and source are set, so the rule alone makes the tool refuse; changing it to 6
        // is enough to allow it.
        EXPECT_EQ(bare.checkP(), 0) << flags;
        p.adjustment = 6;
        bare.setParameter(p);
        EXPECT_EQ(bare.checkP(), 1) << flags;
        // Takes the made-up pointer out again before the tool is destroyed.
        p.file = nullptr;
        bare.setParameter(p);
    }
    // A stored X of 15000 reads 2048 in a 2048-unit font, 1000 in a
    // 1000-unit one, and is stored back as it was.
    uSet.setValue("/function/merge/flags", 6);
    uSet.setValue("/function/merge/xpos", 15000);
    // Small values that rounding would lose: -7 becomes -0.47 and reads 0 at 1000 units, and an
    // offset of 1 reads 0 in both fonts. They survive only if the stored reference is kept apart
    // from the rounded display.
    uSet.setValue("/function/merge/ypos", -7);
    uSet.setValue("/function/merge/yoff", 1);
    {
        ToolWindow w("DejaVuSans.ttf", glyphId("DejaVuSans.ttf", "e"));
        ASSERT_NE(w.merge, nullptr);
        EXPECT_EQ(w.merge->parameter().xNumeric, 2048);
        EXPECT_EQ(w.merge->parameter().adjustment, 6);
        // Declared after the window and so destroyed before it; each round therefore ends by
        // showing the window's own file again.
        QZYNffOTF serif(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
        for (int round = 0; round < 2; ++round) {
            captureOut([&] {
                w.window->setFontInfo(&serif, 0);
                // Glyph numbers differ between the fonts, so 'e' is looked up anew after each
                // change of font.
                w.window->setCharInfo(glyphId("FreeSerif.otf", "e"));
            });
            QApplication::processEvents();
            EXPECT_EQ(w.merge->parameter().xNumeric, 1000);
            EXPECT_EQ(w.merge->parameter().yNumeric, 0);  // -0.47
            captureOut([&] {
                w.window->setFontInfo(w.file.get(), 0);
                w.window->setCharInfo(glyphId("DejaVuSans.ttf", "e"));
            });
            QApplication::processEvents();
            EXPECT_EQ(w.merge->parameter().xNumeric, 2048);
            EXPECT_EQ(w.merge->parameter().yNumeric, -1);  // -0.95
        }
    }
    // The two fonts alternated twice, and none of the rounded values has replaced a stored one.
    EXPECT_EQ(uSet.value("/function/merge/xpos").toInt(), 15000);
    EXPECT_EQ(uSet.value("/function/merge/ypos").toInt(), -7);
    EXPECT_EQ(uSet.value("/function/merge/yoff").toInt(), 1);
}

TEST(MergeTool, LsbRsbAddsTheTwoWidths)
{
    isolateSettings();
    // A fixture: DejaVuSans with 'e' 500 and 'acute' 300 units wide.
    const std::string source = copyToTemp(fontPath("DejaVuSans.ttf"), "widths.ttf");
    const std::string fixture = source + ".500-300.ttf";
    // Only an expression can be evaluated, so the assignments are written as __setitem__ calls in
    // a tuple. Its third element is the result of save, which returns None. Element 1 of each hmtx
    // entry, the left side bearing, is carried over unchanged.
    ASSERT_EQ(fontToolsEval(source, "(f['hmtx'].__setitem__('e', (500, f['hmtx']['e'][1])), f['hmtx'].__setitem__("
                                    "'acute', (300, f['hmtx']['acute'][1])), f.save('" +
                                        fixture + "'))[2]"),
              "None");
    // The fixture changes widths but not the glyph order, so the numbers of the original font hold
    // for it.
    const unsigned e = glyphId("DejaVuSans.ttf", "e"), acute = glyphId("DejaVuSans.ttf", "acute");
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep);
        ToolWindow w([fixture] { return new QZYNffOTF(QString::fromStdString(fixture), 0); }, e);
        ASSERT_NE(w.merge, nullptr);
        // Confirms that the window really shows the altered font before its sums are relied on.
        EXPECT_EQ(rwb_twid(w.outline()->buffer()), 500);
        viewsApp()->setFiles({w.file.get()});
        QApplication::processEvents();
        QZYNffFuncCharMergeParameter p = w.merge->parameter();
        p.file = w.file.get();
        p.gid = acute;
        p.adjustment = 2;
        p.keepWidth = keep;
        w.merge->setParameter(p);
        captureOut([&] { w.press(w.mergePage()->ui.m_exec_button); });
        ASSERT_EQ(w.undoCount(), 1);
        // Rule 2 adds the advances, 500 + 300 = 800, unless the width is kept.
        EXPECT_EQ(rwb_twid(w.outline()->buffer()), keep ? 500 : 800);
        viewsApp()->setFiles({});
    }
}

} // namespace test_mergetool
} // namespace
