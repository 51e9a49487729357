// The glyph hinting switch and the review of changes in the glyph editor
// window. Hinting: on an unedited DejaVuSans 'A' both buttons with
// "Autohinting On" and "Omit Original Hints"; the mark gives flags 7 and
// undo flags 1; saved, fontTools reads a new instruction program for 'A'
// (the points unchanged) or, with the original hints omitted, none; in
// FreeSerif 'A' stem hints in the charstring or none; ots-sanitize on each.
// Review: edits on three glyphs of DejaVuSans made with the Shift tool,
// walked in glyph-number order without wrapping with the view reset; the
// flags of the page as a table; Clear Undo Stack and Clear All; Revert All
// with one undoable step per glyph and a saved 'glyf' table equal to the
// original; an encoding chosen ends the tool. Pictures of both pages; the
// new texts in German and Japanese.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "glyphwindowfixture.h"
#include "qzyncharimportdialog.h"
#include "qzynclipboard.h"
#include "qzyneditor.h"
#include "qzyngraphicseditorview.h"
#include "qzynffcharset.h"
#include "qzynfffunccharhinting.h"
#include "qzynfffunccharreview.h"
#include "qzynfffunccharshift.h"
#include "qzynfffuncimport.h"
#include "qzynffhintingwidget.h"
#include "qzynffreviewwidget.h"
#include "rwbdata.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_hintingreview {

using namespace velmotest;
using glyphwindow::Window;

namespace {

unsigned gidOf(const std::string &path, const char *name)
{
    return unsigned(std::atoi(fontToolsEval(path, std::string("f.getGlyphID('") + name + "')").c_str()));
}

int glyphFlags(Window &w)
{
    return w.fn()->getGlyphflags();
}

template <class W> W *page(Window &w)
{
    return w.window->findChild<W *>();
}

// The TrueType instructions of a glyph (empty without any), and its points.
std::string glyfProgram(const std::string &path, const char *name)
{
    return fontToolsEval(path, std::string("' '.join(f['glyf']['") + name + "'].program.getAssembly()) if hasattr(f['glyf']['" +
                                   name + "'], 'program') else ''");
}

// The points of a glyph, sorted (the store writes an edited outline's
// contours outer ones first).
std::string glyfPoints(const std::string &path, const char *name)
{
    return fontToolsEval(path, std::string("sorted(f['glyf']['") + name + "'].getCoordinates(f['glyf'])[0])");
}

// The hint operators of a CFF charstring.
std::string cffHints(const std::string &path, const char *name)
{
    return fontToolsEval(path, std::string("(lambda c: (c.decompile(), ' '.join(str(x) for x in c.program if "
                                           "str(x) in ('hstem', 'vstem', 'hstemhm', 'vstemhm', 'hintmask', "
                                           "'cntrmask')))[1])(f['CFF '].cff.topDictIndex[0].CharStrings['") +
                                   name + "'])");
}

void saveFont(Window &w)
{
    const std::string log = captureOut([&] { w.fn()->saveFont(); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
}

} // namespace

// ---------------------------------------------------------------- hinting

TEST(HintingSwitch, AutohintingOnAndUndoOnDejaVuA)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36, "hint-on-DejaVuSans.ttf");
    auto *tool = w.function<QZYNffFuncCharHinting>();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->toolAction(), nullptr);
    EXPECT_EQ(tool->toolAction()->text(), "Character Hinting");
    EXPECT_EQ(tool->toolName(), "Character Hinting");
    EXPECT_EQ(tool->undoCaption(), "Character Hinting");
    QZYNffHintingWidget *p = page<QZYNffHintingWidget>(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), "QZYNffHintingSetup");
    tool->toolAction()->trigger();
    ASSERT_TRUE(tool->toolAction()->isChecked());
    EXPECT_EQ(glyphFlags(w), 1);
    EXPECT_EQ(tool->checkP(), 3);
    EXPECT_EQ(p->ui.m_autohint_button->text(), "Autohinting On");
    EXPECT_EQ(p->ui.m_orighint_button->text(), "Omit Original Hints");
    EXPECT_TRUE(p->ui.m_autohint_button->isEnabled());
    EXPECT_TRUE(p->ui.m_orighint_button->isEnabled());
    saveShot(*p, "hinting-page");
    const std::string before = glyfProgram(w.path, "A");
    const std::string points = glyfPoints(w.path, "A");
    ASSERT_FALSE(before.empty()) << "DejaVuSans 'A' is hinted";
    QZYNUndoStack<unsigned> &undo = w.window->editor()->undoStack();
    const unsigned gid = w.item()->gid;
    // The mark: flags 7, the texts of the way back, one button left.
    captureOut([&] { QTest::mouseClick(p->ui.m_autohint_button, Qt::LeftButton); });
    EXPECT_EQ(glyphFlags(w), 7);
    EXPECT_EQ(p->ui.m_autohint_button->text(), "Autohinting Off");
    EXPECT_EQ(p->ui.m_orighint_button->text(), "Use Original Hints");
    EXPECT_TRUE(p->ui.m_autohint_button->isEnabled());
    EXPECT_FALSE(p->ui.m_orighint_button->isEnabled());
    ASSERT_EQ(undo.count(gid), 1);
    EXPECT_EQ(undo.top(gid).text, "Autohinting On");
    // Back to the original hints: the step's snapshot is the saved glyph.
    captureOut([&] { w.fn()->undoChanges(); });
    EXPECT_EQ(glyphFlags(w), 1);
    EXPECT_TRUE(p->ui.m_orighint_button->isEnabled());
    EXPECT_EQ(p->ui.m_autohint_button->text(), "Autohinting On");
    // Twice: on and off, two steps.
    captureOut([&] {
        tool->toggleAutohintFlag();
        tool->toggleAutohintFlag();
    });
    EXPECT_EQ(glyphFlags(w), 3);
    ASSERT_EQ(undo.count(gid), 2);
    EXPECT_EQ(undo.entries()[gid][0].text, "Autohinting On");
    EXPECT_EQ(undo.entries()[gid][1].text, "Autohinting Off");
    // Original hints cannot be asked back by the tool; the same state asked
    // again changes nothing.
    captureOut([&] {
        tool->setOrighintFlag(true);
        tool->setOrighintFlag(false);
        tool->setAutohintFlag(false);
    });
    EXPECT_EQ(undo.count(gid), 2);
    // Marked and saved: a program of the autohinter, the points as they were.
    captureOut([&] { tool->setAutohintFlag(true); });
    EXPECT_EQ(glyphFlags(w), 7);
    saveFont(w);
    EXPECT_TRUE(otsSanitizes(w.path));
    const std::string after = glyfProgram(w.path, "A");
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(glyfPoints(w.path, "A"), points);
}

TEST(HintingSwitch, RightReleaseOnTheCanvasRunsTheTool)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36, "hint-run-DejaVuSans.ttf");
    auto *tool = w.function<QZYNffFuncCharHinting>();
    const QPoint at = w.viewPos(700, 700);
    // Not checked: the release is not the tool's.
    captureOut([&] { w.click(at, Qt::NoModifier, Qt::RightButton); });
    EXPECT_EQ(glyphFlags(w), 1);
    tool->toolAction()->trigger();
    captureOut([&] { w.click(at, Qt::NoModifier, Qt::RightButton); });
    EXPECT_EQ(glyphFlags(w), 3) << "the unchanged outline stored: the original hints left";
    QZYNUndoStack<unsigned> &undo = w.window->editor()->undoStack();
    ASSERT_EQ(undo.count(w.item()->gid), 1);
    EXPECT_EQ(undo.top(w.item()->gid).text, "Character Hinting");
    QZYNffHintingWidget *p = page<QZYNffHintingWidget>(w);
    EXPECT_FALSE(p->ui.m_orighint_button->isEnabled());
}

TEST(HintingSwitch, OmitOriginalHintsInDejaVuAndFreeSerif)
{
    struct Case
    {
        const char *font;
        bool mark;
    } const cases[] = {{"DejaVuSans.ttf", false}, {"FreeSerif.otf", false}, {"FreeSerif.otf", true}};
    for (const Case &c : cases) {
        isolateSettings();
        const unsigned a = gidOf(fontPath(c.font), "A");
        Window w(c.font, a, std::string(c.mark ? "mark-" : "omit-") + c.font);
        auto *tool = w.function<QZYNffFuncCharHinting>();
        QZYNffHintingWidget *p = page<QZYNffHintingWidget>(w);
        ASSERT_NE(p, nullptr);
        tool->toolAction()->trigger();
        const bool cff = std::string(c.font).find(".otf") != std::string::npos;
        if (cff)
            EXPECT_FALSE(cffHints(w.path, "A").empty()) << "FreeSerif 'A' is hinted";
        captureOut([&] { QTest::mouseClick((c.mark ? p->ui.m_autohint_button : p->ui.m_orighint_button), Qt::LeftButton); });
        EXPECT_EQ(glyphFlags(w), c.mark ? 7 : 3) << c.font;
        EXPECT_EQ(w.window->editor()->undoStack().top(w.item()->gid).text,
                  c.mark ? "Autohinting On" : "Omit Original Hints");
        EXPECT_FALSE(p->ui.m_orighint_button->isEnabled());
        saveFont(w);
        EXPECT_TRUE(otsSanitizes(w.path)) << c.font;
        if (cff)
            EXPECT_EQ(cffHints(w.path, "A").empty(), !c.mark) << c.font << " " << cffHints(w.path, "A");
        else
            EXPECT_EQ(glyfProgram(w.path, "A"), "") << c.font;
    }
}

// ---------------------------------------------------------------- review

namespace {

const unsigned Edited[] = {40, 60, 80};

// The review window: DejaVuSans at glyph 36, the glyphs of Edited moved up
// one unit each by the Shift tool's arrow key, the tool checked, glyph 36
// shown again.
struct Review
{
    explicit Review(const std::string &copy) : w("DejaVuSans.ttf", 36, copy)
    {
        tool = w.function<QZYNffFuncCharReview>();
        p = page<QZYNffReviewWidget>(w);
    }
    void edit(unsigned gid)
    {
        captureOut([&] {
            w.fn()->loadCharacter(gid);
            w.fn()->selectAllPoints();
            w.view()->setFocus();
            w.key(Qt::Key_Up);
        });
    }
    void show(unsigned gid)
    {
        captureOut([&] { w.fn()->loadCharacter(gid); });
    }
    // The buttons enabled, as the action flags' bits.
    int enabled() const
    {
        const QPushButton *b[] = {p->ui.m_previous_button, p->ui.m_next_button,   p->ui.m_undo_button,
                                  p->ui.m_redo_button,     p->ui.m_revert_button, p->ui.m_clear_button,
                                  p->ui.m_revertall_button, p->ui.m_clearall_button};
        int flags = 0;
        for (int i = 0; i < 8; ++i)
            flags |= b[i]->isEnabled() ? 1 << i : 0;
        return flags;
    }
    QZYNUndoStack<unsigned> &undo() { return w.window->editor()->undoStack(); }
    QZYNUndoStack<unsigned> &redo() { return w.window->editor()->redoStack(); }
    void click(QPushButton *b)
    {
        captureOut([&] { QTest::mouseClick(b, Qt::LeftButton); });
    }
    bool changed(unsigned gid) { return w.file->glyphChanged(0, ZYNGlyphIndex(gid), 0) != ZYNGlyphIndex::NoIndex; }

    Window w;
    QZYNffFuncCharReview *tool = nullptr;
    QZYNffReviewWidget *p = nullptr;
};

std::string glyfDigest(const std::string &path)
{
    return fontToolsEval(path, "__import__('hashlib').sha1(f.reader['glyf']).hexdigest()");
}

} // namespace

TEST(ReviewChanges, WalkFlagsClearAndRevertAll)
{
    isolateSettings();
    Review r("review-DejaVuSans.ttf");
    ASSERT_NE(r.tool, nullptr);
    ASSERT_NE(r.p, nullptr);
    EXPECT_EQ(r.p->objectName(), "QZYNffReviewSetup");
    EXPECT_EQ(r.tool->toolAction()->text(), "Review Changes");
    r.tool->toolAction()->trigger();
    ASSERT_TRUE(r.tool->toolAction()->isChecked());
    // Nothing edited: every button off, the bare titles.
    EXPECT_EQ(r.tool->actionFlags(), 0);
    EXPECT_EQ(r.enabled(), 0);
    EXPECT_EQ(r.p->ui.m_undo_button->text(), "Undo");
    EXPECT_EQ(r.p->ui.m_redo_button->text(), "Redo");
    saveShot(*r.p, "review-page-empty");
    // The edits with the Shift tool, which ends the review.
    r.w.function<QZYNffFuncCharShift>()->shiftAction()->trigger();
    ASSERT_FALSE(r.tool->toolAction()->isChecked());
    for (unsigned g : Edited)
        r.edit(g);
    for (unsigned g : Edited)
        ASSERT_EQ(r.undo().count(g), 1) << g;
    r.show(36);
    r.tool->toolAction()->trigger();
    // The flags where the walk stands, as the page shows them.
    using F = QZYNffReviewWidget;
    const int here = F::Undo | F::Revert | F::Clear | F::RevertAll | F::ClearAll;
    struct Stop
    {
        const char *button; // clicked to get here ("" none)
        unsigned gid;
        int flags;
    } const walk[] = {
        {"", 36, F::Next | F::RevertAll | F::ClearAll},
        {"Next", 40, here | F::Next},
        {"Next", 60, here | F::Next | F::Previous},
        {"Next", 80, here | F::Previous},
        {"Next", 80, here | F::Previous}, // no wrap: nothing after the last
        {"Previous", 60, here | F::Next | F::Previous},
        {"Next", 80, here | F::Previous},
    };
    auto *view = qobject_cast<QZYNGraphicsEditorView *>(r.w.view());
    ASSERT_NE(view, nullptr);
    for (const Stop &s : walk) {
        if (*s.button) {
            const unsigned from = r.w.item()->gid;
            view->scale(3, 3);
            r.click(std::string(s.button) == "Next" ? r.p->ui.m_next_button : r.p->ui.m_previous_button);
            // A glyph loaded by the walk is shown at unit zoom.
            EXPECT_EQ(view->transform() == view->baseMatrix(), r.w.item()->gid != from) << s.gid;
        }
        EXPECT_EQ(r.w.item()->gid, s.gid) << s.button;
        EXPECT_EQ(r.tool->actionFlags(), s.flags) << s.gid;
        EXPECT_EQ(r.enabled(), s.flags) << s.gid;
    }
    EXPECT_EQ(r.p->ui.m_undo_button->text(), "Undo key move up");
    saveShot(*r.p, "review-page");
    // Undone to its saved state: an empty key and a redo step, still found.
    r.click(r.p->ui.m_undo_button);
    EXPECT_FALSE(r.changed(80));
    EXPECT_TRUE(r.undo().entries().contains(80));
    EXPECT_EQ(r.undo().count(80), 0);
    EXPECT_EQ(r.p->ui.m_redo_button->text(), "Redo key move up");
    EXPECT_EQ(r.enabled(), F::Previous | F::Redo | F::Clear | F::RevertAll | F::ClearAll);
    r.show(36);
    EXPECT_EQ(r.enabled() & F::Next, F::Next);
    r.click(r.p->ui.m_next_button);
    r.click(r.p->ui.m_next_button);
    r.click(r.p->ui.m_next_button);
    EXPECT_EQ(r.w.item()->gid, 80u) << "the walk finds a glyph by its redo steps";
    // Clear Undo Stack: the glyph's keys go.
    r.click(r.p->ui.m_clear_button);
    EXPECT_FALSE(r.undo().entries().contains(80));
    EXPECT_FALSE(r.redo().entries().contains(80));
    EXPECT_EQ(r.enabled(), F::Previous | F::RevertAll | F::ClearAll);
    // Clear All: every glyph's history; the font's changes stay.
    r.click(r.p->ui.m_clearall_button);
    EXPECT_TRUE(r.undo().entries().isEmpty());
    EXPECT_TRUE(r.redo().entries().isEmpty());
    EXPECT_EQ(r.enabled(), F::Previous | F::RevertAll);
    // Revert All: one undoable step per reverted glyph.
    r.click(r.p->ui.m_revertall_button);
    for (unsigned g : {40u, 60u}) {
        EXPECT_FALSE(r.changed(g)) << g;
        ASSERT_EQ(r.undo().count(g), 1) << g;
        EXPECT_EQ(r.undo().top(g).text, "revert to saved") << g;
    }
    EXPECT_EQ(r.enabled(), F::Previous | F::ClearAll);
    const std::string log = captureOut([&] { r.w.fn()->saveFont(); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(glyfDigest(r.w.path), glyfDigest(fontPath("DejaVuSans.ttf")));
    EXPECT_TRUE(otsSanitizes(r.w.path));
    // Each revert undoes on its own.
    r.show(40);
    r.click(r.p->ui.m_undo_button);
    EXPECT_TRUE(r.changed(40));
    EXPECT_FALSE(r.changed(60));
}

TEST(ReviewChanges, RevertAllWithTheShownGlyphAndAnEncodingEndsTheTool)
{
    isolateSettings();
    Review r("review2-DejaVuSans.ttf");
    for (unsigned g : Edited)
        r.edit(g);
    r.tool->toolAction()->trigger();
    ASSERT_TRUE(r.tool->toolAction()->isChecked());
    EXPECT_EQ(r.w.fn()->itemCharset().encodingIndex(), QZYNff::NoIndex) << "glyph order while active";
    EXPECT_EQ(r.w.item()->gid, 80u);
    r.show(60);
    r.click(r.p->ui.m_revertall_button);
    for (unsigned g : Edited) {
        EXPECT_FALSE(r.changed(g)) << g;
        EXPECT_EQ(r.undo().count(g), 2) << g;
        EXPECT_EQ(r.undo().top(g).text, "revert to saved") << g;
        EXPECT_EQ(r.redo().count(g), 0) << g;
    }
    EXPECT_EQ(r.enabled(), QZYNffReviewWidget::Previous | QZYNffReviewWidget::Next | QZYNffReviewWidget::Undo |
                               QZYNffReviewWidget::Clear | QZYNffReviewWidget::ClearAll);
    // An encoding chosen for the glyph set: the tool ends, Shift is back.
    captureOut([&] { r.w.fn()->loadCharset(1); });
    EXPECT_FALSE(r.tool->toolAction()->isChecked());
}

// ---------------------------------------------------------------- translations

TEST(GlyphEditorTexts, GermanAndJapanese)
{
    struct Case
    {
        const char *file;
        const char *import, *hinting, *omit, *clearAll, *undo, *mode;
    } const cases[] = {
        {":/velmo_de", "&Importieren ...", "Zeichen-Hinting", "Urspr\u00fcngliche Hints weglassen", "Alles leeren",
         "R\u00fcckg\u00e4ngig", "Metriken des importierten Zeichens verwenden."},
        {":/velmo_jp", "\u30a4\u30f3\u30dd\u30fc\u30c8(&I) ...", "\u6587\u5b57\u306e\u30d2\u30f3\u30c6\u30a3\u30f3\u30b0",
         "\u5143\u306e\u30d2\u30f3\u30c8\u3092\u7701\u7565", "\u3059\u3079\u3066\u6d88\u53bb",
         "\u5143\u306b\u623b\u3059(U)", "\u30a4\u30f3\u30dd\u30fc\u30c8\u3057\u305f\u6587\u5b57\u306e\u30e1\u30c8\u30ea"
                                    "\u30af\u30b9\u3092\u4f7f\u7528\u3059\u308b\u3002"},
    };
    for (const Case &c : cases) {
        isolateSettings();
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        {
            Window w("DejaVuSans.ttf", 36, "texts-DejaVuSans.ttf", false);
            auto *import = w.function<QZYNffFuncImport>();
            ASSERT_NE(import, nullptr);
            EXPECT_EQ(import->importAction()->text(), QString::fromUtf8(c.import)) << c.file;
            EXPECT_EQ(w.function<QZYNffFuncCharHinting>()->toolAction()->text(), QString::fromUtf8(c.hinting));
            QZYNffHintingWidget *h = page<QZYNffHintingWidget>(w);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->ui.m_orighint_button->text(), QString::fromUtf8(c.omit)) << c.file;
            QZYNffReviewWidget *r = page<QZYNffReviewWidget>(w);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->ui.m_clearall_button->text(), QString::fromUtf8(c.clearAll)) << c.file;
            EXPECT_EQ(r->ui.m_undo_button->text(), QString::fromUtf8(c.undo)) << c.file;
            QZYNCharImportDialog d;
            EXPECT_EQ(d.m_use_imported_metrics_radio_button->text(), QString::fromUtf8(c.mode)) << c.file;
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_hintingreview
} // namespace
