// The glyph editor's everyday commands in the program's glyph editor window
// on copies of DejaVuSans (quadratic, 2048 units) and FreeSerif (CFF, 1000
// units), driven on the viewport and by keys: the selection modes on keys
// 1-4, clicks, Ctrl- and Shift-clicks, double clicks and the rubber band;
// copy, Paste && Shift by the stored offsets rescaled to the font, undo and
// redo with their captions; the code edit loading a typed glyph number or
// character code and offering the nearest existing code; Previous and Next
// at the ends of the glyph set; a new glyph; the view reset.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <iostream>

#include "characterfixture.h"
#include "glyphwindowfixture.h"
#include "modalanswers.h"
#include "qzynffcharselector.h"
#include "qzynffcharset.h"
#include "qzynffcharwidget.h"
#include "qzyngraphicseditorview.h"
#include "qzyntoolbox.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharencoding.h"
#include "qzynfffunccharfitinview.h"
#include "qzynfffunccharnew.h"
#include "qzynfffunccharselect.h"
#include "qzynsettings.h"
#include "qzynvalidator.h"
#include "ugl.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glypheditcommands {

using namespace velmotest;
using glyphwindow::Window;
using S = QZYNOutlineSelection;

namespace {

std::vector<int> selectedPoints(const QZYNOutline *o)
{
    std::vector<int> v;
    for (int i = 0; i < o->numberOfPoints(); ++i)
        if (o->selection.is_selected(uint32_t(i)))
            v.push_back(i);
    return v;
}

void selectAllAndCopy(Window &w)
{
    auto *edit = w.function<QZYNffFuncCharEdit>();
    w.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(w.outline()->allPointsSelected());
    ASSERT_TRUE(edit->copyAction()->isEnabled());
    w.key(Qt::Key_C, Qt::ControlModifier);
}

// A font node that takes changes of its flags.
class FlagFont : public charactertest::FakeFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)

public:
    FlagFont() : FakeFont(11, 0x31) {}
    bool changeFontFlags(unsigned, int f) override
    {
        flags = f;
        return true;
    }
    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned) override
    {
        return glyph.value() < unsigned(glyphs) ? zynGidNumber(glyph.value()) : zynGidNone();
    }
};

QAction *entryNamed(QZYNffFuncCharEncoding *enc, const QString &name)
{
    for (QAction *a : enc->encodingGroup()->actions())
        if (a->text() == name)
            return a;
    return nullptr;
}

int visibleEntries(QZYNffFuncCharEncoding *enc)
{
    int n = 0;
    for (QAction *a : enc->encodingGroup()->actions())
        n += a->isVisible() ? 1 : 0;
    return n;
}

void resetClipRing()
{
    QZYNClipRing &r = QZYNApplication::instance()->clipRing();
    for (unsigned i = 0; i < r.size(); ++i)
        r.items[i].empty();
    r.icurrent = r.ilast = 0;
}

} // namespace

TEST(GlyphEditCommands, ModeKeysAndClicksSelectAsTheOutlineRules)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    auto *sel = w.function<QZYNffFuncCharSelect>();
    ASSERT_NE(sel, nullptr);
    for (int mode : {4, 3, 2, 1}) {
        w.key(Qt::Key_0 + mode);
        EXPECT_EQ(w.fn()->selMode(), mode);
        EXPECT_TRUE(sel->modeAction(mode)->isChecked()) << mode;
    }
    // The mode already set: the check mark stays.
    sel->modeAction(1)->trigger();
    EXPECT_TRUE(sel->modeAction(1)->isChecked());

    const std::vector<int> p = w.lonePoints(3);
    ASSERT_EQ(p.size(), 3u);
    w.click(w.pointPos(p[0]));
    EXPECT_EQ(selectedPoints(w.outline()), std::vector<int>{p[0]});
    w.click(w.pointPos(p[2]), Qt::ControlModifier);
    EXPECT_EQ(selectedPoints(w.outline()), (std::vector<int>{p[0], p[2]}));
    // A plain click on a selected point keeps the whole selection.
    w.click(w.pointPos(p[0]));
    EXPECT_EQ(selectedPoints(w.outline()), (std::vector<int>{p[0], p[2]}));
    // Ctrl toggles it off again; Shift adds the range from the anchor.
    w.click(w.pointPos(p[2]), Qt::ControlModifier);
    EXPECT_EQ(selectedPoints(w.outline()), std::vector<int>{p[0]});
    w.click(w.pointPos(p[0]));
    w.click(w.pointPos(p[2]), Qt::ShiftModifier);
    const std::vector<int> range = selectedPoints(w.outline());
    for (int i = p[0]; i <= p[2]; ++i)
        EXPECT_TRUE(std::find(range.begin(), range.end(), i) != range.end()) << i;
    EXPECT_LT(range.size(), size_t(w.outline()->numberOfPoints()));
    // Alt+click is not this function's.
    w.click(w.viewPos(-400, -400), Qt::AltModifier);
    EXPECT_EQ(selectedPoints(w.outline()), range);
    EXPECT_EQ(sel->state(), 0);

    // A click on empty canvas: an empty rectangle replaces the selection.
    w.click(w.viewPos(-400, -400));
    EXPECT_TRUE(w.outline()->selection.isEmpty());

    // A rubber band around the lower half of the glyph.
    const rwb_data *b = w.outline()->buffer();
    const double mid = (rwb_ymin(b) + rwb_ymax(b)) / 2;
    QTest::mousePress(w.port(), Qt::LeftButton, {}, w.viewPos(rwb_xmin(b) - 100, rwb_ymin(b) - 100));
    EXPECT_EQ(sel->state(), QZYNffFuncCharSelect::Pressed | QZYNffFuncCharSelect::RubberBand);
    mouseDrag(w.port(), w.viewPos(rwb_xmax(b) + 100, mid), Qt::LeftButton);
    QTest::mouseRelease(w.port(), Qt::LeftButton, {}, w.viewPos(rwb_xmax(b) + 100, mid));
    EXPECT_EQ(sel->state(), 0);
    std::vector<int> lower;
    const QRect band = QRect(w.viewPos(rwb_xmin(b) - 100, rwb_ymin(b) - 100), w.viewPos(rwb_xmax(b) + 100, mid))
                           .normalized();
    std::vector<int> edge;
    for (int i = 0; i < w.outline()->numberOfPoints(); ++i) {
        const QPoint v = w.pointPos(i);
        // Points within the pixel rounding of the band's edge may go either way.
        if (std::abs(v.y() - band.top()) <= 2 || std::abs(v.y() - band.bottom()) <= 2)
            edge.push_back(i);
        else if (band.contains(v))
            lower.push_back(i);
    }
    std::vector<int> got = selectedPoints(w.outline());
    ASSERT_FALSE(lower.empty());
    for (int i : lower)
        EXPECT_TRUE(std::find(got.begin(), got.end(), i) != got.end()) << i;
    for (int i : got)
        EXPECT_TRUE(std::find(lower.begin(), lower.end(), i) != lower.end() ||
                    std::find(edge.begin(), edge.end(), i) != edge.end())
            << i;
    EXPECT_LT(got.size(), size_t(w.outline()->numberOfPoints()));

    // A double click far from every point takes the nearest point's contour.
    QTest::mouseDClick(w.port(), Qt::LeftButton, {}, w.viewPos(rwb_xmin(b) - 300, rwb_ymax(b) + 300));
    got = selectedPoints(w.outline());
    ASSERT_FALSE(got.empty());
    // The whole contour of the point nearest the pointer.
    int nearest = 0;
    double best = 1e300;
    const QPointF far = w.scenePos(rwb_xmin(b) - 300, rwb_ymax(b) + 300);
    for (int i = 0; i < w.outline()->numberOfPoints(); ++i) {
        const QPointF d = w.scenePos(b->x[i], b->y[i]) - far;
        if (QPointF::dotProduct(d, d) < best) {
            best = QPointF::dotProduct(d, d);
            nearest = i;
        }
    }
    ZYNPointSet contour;
    w.outline()->getContourOfPoint(nearest, contour);
    for (size_t r = 0; r < contour.count(); ++r)
        for (uint32_t i = contour.at(r).first; i <= contour.at(r).last; ++i)
            EXPECT_TRUE(w.outline()->selection.is_selected(i)) << i;

    // Select All turns into Deselect All.
    w.click(w.viewPos(-400, -400));
    w.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w.outline()->allPointsSelected());
    EXPECT_EQ(sel->selectAllAction()->text(), "Deselect All");
    w.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w.outline()->selection.isEmpty());
    EXPECT_EQ(sel->selectAllAction()->text(), "Select All");
}

namespace {

struct PasteCase
{
    const char *font;
    double dx, dy;
};

// In the test list and the ctest names: "DejaVuSans.ttf by 410 205".
void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.font << " by " << c.dx << ' ' << c.dy;
}

} // namespace

class PasteShift : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(PasteShift, MovesTheCopyByTheStoredOffsetsInFontUnits)
{
    velmotest::keepClipRing();
    isolateSettings();
    resetClipRing();
    const PasteCase c = GetParam();
    Window w(c.font, 36);
    auto *edit = w.function<QZYNffFuncCharEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->deleteAction()->isEnabled());
    EXPECT_FALSE(edit->pasteShiftAction()->isEnabled());
    EXPECT_EQ(edit->undoAction()->text(), "Undo");
    const std::vector<float> x0(w.outline()->buffer()->x, w.outline()->buffer()->x + w.outline()->numberOfPoints());
    const std::vector<float> y0(w.outline()->buffer()->y, w.outline()->buffer()->y + w.outline()->numberOfPoints());
    selectAllAndCopy(w);
    EXPECT_TRUE(edit->pasteShiftAction()->isEnabled());
    w.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const int n = int(x0.size());
    ASSERT_EQ(w.outline()->numberOfPoints(), 2 * n) << c.font;
    for (int i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(w.outline()->buffer()->x[n + i], x0[size_t(i)] + c.dx) << i;
        EXPECT_FLOAT_EQ(w.outline()->buffer()->y[n + i], y0[size_t(i)] + c.dy) << i;
    }
    // The copy stays selected; the step reads in the undo action.
    EXPECT_EQ(selectedPoints(w.outline()).front(), n);
    EXPECT_EQ(edit->undoAction()->text(), "Undo paste from clipboard");
    EXPECT_TRUE(edit->revertAction()->isEnabled());
    w.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.outline()->numberOfPoints(), n);
    EXPECT_EQ(edit->undoAction()->text(), "Undo");
    EXPECT_EQ(edit->redoAction()->text(), "Redo paste from clipboard");
    EXPECT_TRUE(edit->redoAction()->isEnabled());
}

TEST(GlyphEditCommands, SelectionActionsDeleteAndRevert)
{
    isolateSettings();
    resetClipRing();
    Window w("DejaVuSans.ttf", 36);
    auto *edit = w.function<QZYNffFuncCharEdit>();
    const int n = w.outline()->numberOfPoints();
    // Delete, Cut and Copy follow the selection, not the points.
    for (QAction *a : {edit->deleteAction(), edit->cutAction(), edit->copyAction()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(edit->revertAction()->isEnabled());
    const std::vector<int> p = w.lonePoints(1);
    ASSERT_EQ(p.size(), 1u);
    w.click(w.pointPos(p[0]));
    for (QAction *a : {edit->deleteAction(), edit->cutAction(), edit->copyAction()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    w.key(Qt::Key_Delete);
    EXPECT_LT(w.outline()->numberOfPoints(), n);
    EXPECT_EQ(edit->undoAction()->text(), "Undo delete selection");
    EXPECT_FALSE(edit->deleteAction()->isEnabled());
    // Revert to Saved: the saved outline again, no undo or redo left.
    EXPECT_TRUE(edit->revertAction()->isEnabled());
    captureOut([&] { w.key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier); });
    EXPECT_EQ(w.outline()->numberOfPoints(), n);
    EXPECT_FALSE(edit->undoAction()->isEnabled());
    EXPECT_FALSE(edit->redoAction()->isEnabled());
    EXPECT_FALSE(edit->revertAction()->isEnabled());
    EXPECT_EQ(edit->undoAction()->text(), "Undo");
}

INSTANTIATE_TEST_SUITE_P(Fonts, PasteShift,
                         ::testing::Values(PasteCase{"DejaVuSans.ttf", 410, 205}, PasteCase{"FreeSerif.otf", 200, 100}));

TEST(GlyphEditCommands, PasteAndShiftReadsTheStoredOffsets)
{
    velmotest::keepClipRing();
    isolateSettings();
    resetClipRing();
    uSet.setValue("/function/edit/shiftpastex", 4500.0);
    uSet.setValue("/function/edit/shiftpastey", -1500.0);
    Window w("FreeSerif.otf", 36);
    auto *edit = w.function<QZYNffFuncCharEdit>();
    const int n = w.outline()->numberOfPoints();
    const float x = w.outline()->buffer()->x[0], y = w.outline()->buffer()->y[0];
    selectAllAndCopy(w);
    edit->pasteShiftAction()->trigger();
    EXPECT_FLOAT_EQ(w.outline()->buffer()->x[n], x + 300);
    EXPECT_FLOAT_EQ(w.outline()->buffer()->y[n], y - 100);
}

TEST(GlyphEditCommands, CodeEditLoadsTypedGlyphsAndOffersTheNearestCode)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 0);
    auto *edit = w.function<QZYNffFuncCharEdit>();
    QLineEdit *code = edit->codeEdit();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "0");
    // The first glyph: Previous disabled, Next enabled.
    EXPECT_FALSE(edit->previousAction()->isEnabled());
    EXPECT_TRUE(edit->nextAction()->isEnabled());
    // Glyph order: 36 is 'A'.
    code->setFocus();
    code->setText("36");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(w.item()->gid, 36u);
    EXPECT_EQ(code->text(), "36");
    EXPECT_TRUE(edit->previousAction()->isEnabled());
    w.view()->setFocus();
    w.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w.item()->gid, 37u);
    EXPECT_EQ(code->text(), "37");
    w.key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w.item()->gid, 36u);

    // The (3, 1) 'cmap' subtable as the glyph set: codes in hexadecimal.
    QZYNffFont *font = w.file.get();
    int unicode = -1;
    for (int k = 0; k < font->encodingCount(0); ++k)
        if (font->encodingName(0, unsigned(k)) == "Microsoft; Unicode BMP only")
            unicode = k;
    ASSERT_GE(unicode, 0);
    ASSERT_TRUE(w.fn()->loadCharset(unicode + 1));
    EXPECT_EQ(edit->codeValidator()->mode(), 2);
    EXPECT_EQ(code->text(), "0x0041");
    {
        ModalAnswers answers(QMessageBox::Ok);
        code->setFocus();
        code->setText("0x0080");
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].title, "Load Character Code");
        // The validator writes hexadecimal digits in lower case.
        EXPECT_EQ(answers.requests[0].text.compare(
                      "Character Code 0x0080 does not exist, load next existing 0x00A0 instead?", Qt::CaseInsensitive),
                  0)
            << answers.requests[0].text.toStdString();
        EXPECT_EQ(answers.requests[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    EXPECT_EQ(code->text(), "0x00a0");
    const unsigned nbsp = w.item()->gid;
    EXPECT_NE(nbsp, 36u);
    {
        // Cancel keeps the glyph and shows its code again.
        ModalAnswers answers(QMessageBox::Cancel);
        code->setText("0x0090");
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(w.item()->gid, nbsp);
        EXPECT_EQ(code->text(), "0x00a0");
        // The shown glyph's own code loads nothing and asks nothing.
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(answers.requests.size(), 1u);
    }
    {
        // Above every code with the last glyph shown.
        QZYNffCharset &set = w.fn()->itemCharset();
        ZYNCode last;
        ASSERT_TRUE(set.charInfoAt(set.charCount() - 1, &last));
        ASSERT_LT(last.value.nbvs.number, 0xFFFFu);
        code->setText(QString("0x%1").arg(last.value.nbvs.number, 4, 16, QLatin1Char('0')));
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(set.currentIndex, set.charCount() - 1);
        EXPECT_FALSE(edit->nextAction()->isEnabled());
        ModalAnswers answers(QMessageBox::Ok);
        code->setText("0xffff");
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_TRUE(answers.requests[0].text.endsWith(
            QString("last existing 0x%1 is currently loaded.").arg(last.value.nbvs.number, 4, 16, QLatin1Char('0'))))
            << answers.requests[0].text.toStdString();
        EXPECT_EQ(answers.requests[0].buttons, QMessageBox::Ok);
    }
    // In glyph order the dialog names the glyph index list.
    ASSERT_TRUE(w.fn()->loadCharset(0));
    {
        ModalAnswers answers(QMessageBox::Cancel);
        code->setText("999999");
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].title, "Load Glyph Index (GID)");
    }
}

TEST(GlyphEditCommands, NewGlyphAndViewReset)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    auto *fit = w.function<QZYNffFuncCharFitInView>();
    auto *add = w.function<QZYNffFuncCharNew>();
    ASSERT_NE(fit, nullptr);
    ASSERT_NE(add, nullptr);
    w.view()->scale(3, 3);
    const QTransform zoomed = w.view()->transform();
    w.key(Qt::Key_F5);
    EXPECT_NE(w.view()->transform(), zoomed);
    const int glyphs = w.file->numGlyphs(0);
    captureOut([&] { add->newAction()->trigger(); });
    EXPECT_EQ(w.file->numGlyphs(0), glyphs + 1);
    EXPECT_EQ(w.item()->gid, unsigned(glyphs));
    ASSERT_NE(w.outline(), nullptr);
    EXPECT_EQ(w.outline()->numberOfPoints(), 0);
    // Menu placement: "&Edit" holds the edit command's ten actions, then New.
    QMenu *menu = nullptr;
    for (QAction *a : w.window->menuBar()->actions())
        if (a->text() == "&Edit")
            menu = a->menu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    EXPECT_TRUE(texts.join(",").contains("Revert to Saved,Undo,Redo,&Delete,Cu&t,&Copy,P&aste,Paste && Shift,&Previous,&Next"))
        << texts.join(",").toStdString();
    EXPECT_TRUE(texts.contains("N&ew"));
}

// F5 on a glyph three times the body (as an EPS import of a large drawing
// leaves it): the whole glyph and the em box in view, zoomed out; on the
// glyph scaled back, unit zoom again.
TEST(GlyphEditCommands, ResetFitsAGlyphLargerThanTheBody)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    w.window->resize(800, 600);
    QApplication::processEvents();
    auto *v = qobject_cast<QZYNGraphicsEditorView *>(w.view());
    ASSERT_NE(v, nullptr);
    auto scale = [&](float f) {
        QZYNOutline *o = w.fn()->beginEditOutline("scale");
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
        rwb_data *b = o->buffer();
        for (int i = 0; i < o->numberOfPoints(); ++i) {
            b->x[i] *= f;
            b->y[i] *= f;
        }
        o->endEditXYKSel(0, -1, false);
        w.fn()->endEditOutline(o);
    };
    const QRectF before = w.item()->CharacterRect();
    scale(3);
    const QRectF glyph = w.item()->CharacterRect();
    ASSERT_GT(glyph.height(), 2.5 * before.height());
    v->setZoomFactor(2);
    w.key(Qt::Key_F5);
    const QRectF visible = v->mapToScene(v->viewport()->rect()).boundingRect();
    const QRectF shown = w.item()->mapRectToScene(glyph);
    EXPECT_TRUE(visible.contains(shown)) << "view " << visible.width() << " x " << visible.height() << ", glyph "
                                         << shown.width() << " x " << shown.height();
    EXPECT_LT(v->zoomFactor(), 1);
    EXPECT_GT(v->zoomFactor(), 0.05);
    saveShot(*w.window, "glyph_editor_reset_large");
    scale(1.0f / 3);
    w.key(Qt::Key_F5);
    EXPECT_EQ(v->zoomFactor(), 1);
}

// A new user's window at 1280 x 800: every page of the Tools dock and the
// Properties dock fits its dock's width (no horizontal scroll bar, every
// group box title whole), also once the Bounding Box title grows with the
// glyph's points.
TEST(GlyphEditCommands, DockPagesFitTheirDocksAt1280x800)
{
    isolateSettings();
    Window w("DejaVuSans.ttf", 36);
    w.window->resize(1280, 800);
    w.window->show();
    QApplication::processEvents();
    auto check = [&](const char *when) {
        int pages = 0;
        for (QScrollArea *a : w.window->findChildren<QScrollArea *>()) {
            QWidget *page = a->widget();
            if (!page || !a->isVisible() || !page->layout())
                continue;
            ++pages;
            const std::string name = std::string(when) + " " + page->metaObject()->className();
            EXPECT_LE(page->minimumSizeHint().width(), a->viewport()->width()) << name;
            EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << name;
            for (QGroupBox *g : page->findChildren<QGroupBox *>())
                if (g->isVisible())
                    EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()), g->width()) << name;
        }
        return pages;
    };
    // The pages of the tools as each is chosen, and the Properties page.
    QZYNToolBox *box = w.window->findChild<QZYNToolBox *>();
    ASSERT_NE(box, nullptr);
    int shown = 0;
    for (QAction *a : box->actions()) {
        if (!box->actionWidget(a) || !a->isEnabled())
            continue;
        a->trigger();
        QApplication::processEvents();
        shown += check(a->text().toStdString().c_str()) > 0;
    }
    EXPECT_GT(shown, 20);
    for (QDockWidget *d : w.window->findChildren<QDockWidget *>()) {
        if (d->windowTitle() != "Properties")
            continue;
        d->show();
        d->raise();
        QApplication::processEvents();
        EXPECT_GT(check("Properties"), 0);
    }
    saveShot(*w.window, "glyph_editor_docks_1280x800");
    // The title as a glyph of many points and contours gives it.
    QGroupBox *bbox = nullptr;
    for (QGroupBox *g : w.window->findChildren<QGroupBox *>())
        if (g->title().startsWith("Bounding Box ("))
            bbox = g;
    ASSERT_NE(bbox, nullptr);
    bbox->setTitle("Bounding Box (123456 points, 65535 contours)");
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(check("Properties of a glyph of many points"), 0);
}

TEST(GlyphEditCommands, GlyphSetEntriesFollowTheFont)
{
    isolateSettings();
    Window w("NotoSansCJK-Regular.ttc", 36, std::string(), false);
    auto *enc = w.function<QZYNffFuncCharEncoding>();
    auto *edit = w.function<QZYNffFuncCharEdit>();
    ASSERT_NE(enc, nullptr);
    const int n = w.file->encodingCount(0);
    ASSERT_GT(n, 1);
    const QList<QAction *> entries = enc->encodingGroup()->actions();
    ASSERT_EQ(entries.size(), n + 1);
    EXPECT_EQ(visibleEntries(enc), n + 1);
    EXPECT_EQ(entries[0]->text(), "Glyph Index (GID)");
    EXPECT_TRUE(entries[0]->isChecked());
    int variation = 0;
    for (int k = 1; k <= n; ++k) {
        const bool vs = entries[k]->text().contains("Variation Sequences");
        variation += vs ? 1 : 0;
        EXPECT_EQ(entries[k]->isEnabled(), !vs) << entries[k]->text().toStdString();
    }
    EXPECT_EQ(variation, 1);
    // An OpenType font refuses flag changes: no "Character Number".
    ASSERT_NE(enc->numberMenuAction(), nullptr);
    EXPECT_FALSE(enc->numberMenuAction()->isVisible());
    EXPECT_TRUE(enc->decimalAction()->isChecked());

    // Another font with fewer encodings hides the surplus entries.
    std::unique_ptr<QZYNffOTF> dejavu;
    captureOut([&] { dejavu.reset(new QZYNffOTF(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0)); });
    const int m = dejavu->encodingCount(0);
    ASSERT_LT(m, n);
    captureOut([&] {
        w.window->setFontInfo(dejavu.get(), 0);
        w.window->setCharInfo(36);
    });
    EXPECT_EQ(enc->encodingGroup()->actions().size(), n + 1);
    EXPECT_EQ(visibleEntries(enc), m + 1);
    QAction *bmp = entryNamed(enc, "Microsoft; Unicode BMP only");
    ASSERT_NE(bmp, nullptr);
    bmp->trigger();
    EXPECT_TRUE(bmp->isChecked());
    EXPECT_EQ(w.fn()->itemCharset().encodingIndex(), unsigned(enc->encodingGroup()->actions().indexOf(bmp) - 1));
    EXPECT_EQ(w.item()->gid, 36u);
    EXPECT_EQ(edit->codeEdit()->text(), "0x0041");
    // The checked entry again changes nothing; Next follows the code order.
    bmp->trigger();
    EXPECT_TRUE(bmp->isChecked());
    w.key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(edit->codeEdit()->text(), "0x0042");
    enc->encodingGroup()->actions().at(0)->trigger();
    EXPECT_EQ(w.fn()->itemCharset().encodingIndex(), QZYNff::NoIndex);
    EXPECT_EQ(edit->codeEdit()->text(), "37");
    captureOut([&] { w.window->setFontInfo(w.file.get(), 0); });
}

TEST(GlyphEditCommands, CharacterNumberModesOfAFontThatTakesThem)
{
    isolateSettings();
    FlagFont font;
    VelmoCharacterMainWindow window;
    captureOut([&] {
        window.setFontInfo(&font, 0);
        window.setCharInfo(36);
    });
    QZYNffFuncCharEncoding *enc = nullptr;
    QZYNffFuncCharEdit *edit = nullptr;
    for (QZYNEditorFunction *f : window.editor()->functions()) {
        enc = enc ? enc : qobject_cast<QZYNffFuncCharEncoding *>(f);
        edit = edit ? edit : qobject_cast<QZYNffFuncCharEdit *>(f);
    }
    ASSERT_TRUE(enc && edit);
    ASSERT_NE(enc->numberMenuAction(), nullptr);
    EXPECT_TRUE(enc->numberMenuAction()->isVisible());
    EXPECT_EQ(font.flags, 0x31) << "the try is undone";
    EXPECT_EQ(edit->codeEdit()->text(), "36");
    enc->hexadecimalAction()->trigger();
    EXPECT_EQ(font.flags & 0x180, 0x80);
    EXPECT_TRUE(enc->hexadecimalAction()->isChecked());
    EXPECT_EQ(edit->codeEdit()->text(), "0x00000024");
    enc->compositeAction()->trigger();
    EXPECT_EQ(font.flags & 0x180, 0x100);
    EXPECT_EQ(edit->codeEdit()->text(), QZYNValidator(nullptr, 17, 4, 0).value(36));
    enc->decimalAction()->trigger();
    EXPECT_EQ(font.flags, 0x31);
    EXPECT_EQ(edit->codeEdit()->text(), "36");
    // Flags set elsewhere show their check mark at the next change.
    font.flags = 0x31 | 0x80;
    captureOut([&] { window.setCharInfo(37); });
    EXPECT_TRUE(enc->hexadecimalAction()->isChecked());
    EXPECT_EQ(edit->codeEdit()->text(), "0x00000025");
}

// A glyph of the collection's first font, whose 'CFF ' table all ten fonts
// share, moved by the arrow key: the first edit says that it applies to
// every font that shares the table; later edits say nothing more.
TEST(GlyphEditCommands, TheFirstEditOfASharedTableSaysItAppliesToEveryFont)
{
    isolateSettings();
    Window w("NotoSansCJK-Regular.ttc", 1234, "shared-edit.ttc");
    // The application's log, as the message window shows it.
    QZYNApplication::instance()->openLog(stdout);
    auto edit = [&](unsigned gid) {
        return captureOut([&] {
            w.fn()->loadCharacter(gid);
            w.fn()->selectAllPoints();
            w.view()->setFocus();
            w.key(Qt::Key_Up);
        });
    };
    const std::string note = "[NOTE] The 'CFF' table of font 1 is shared by 10 fonts of the collection "
                             "(1, 2, 3, 4, 5, 6, 7, 8, 9, 10): this edit applies to every one of them.";
    const std::string first = edit(1234);
    size_t said = 0;
    for (size_t at = first.find(note); at != std::string::npos; at = first.find(note, at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << first;
    EXPECT_EQ(w.file->glyphChanged(0, ZYNGlyphIndex(1234), 0), ZYNGlyphIndex(1234));
    const std::string later = edit(1234) + edit(1300);
    EXPECT_EQ(w.file->glyphChanged(0, ZYNGlyphIndex(1300), 0), ZYNGlyphIndex(1300));
    EXPECT_EQ(later.find("is shared by"), std::string::npos) << later;
    QZYNApplication::instance()->closeLog(stdout);
}

// The glyphs whose change marks the font's glyph store reads.
struct MarkReads
{
    std::vector<int32_t> read;
    static void note(void *ctx, int32_t index) { static_cast<MarkReads *>(ctx)->read.push_back(index); }
};

class UndoMarks : public ::testing::TestWithParam<std::pair<const char *, unsigned>>
{
};

// Edits of a glyph undone and redone in the glyph editor window, with a
// glyph selector of a tool page on the same glyph, read the change mark of
// that glyph alone, on a font of a few thousand glyphs as on one of 65,535:
// a point shift and its undo (the glyph as saved again: the font no longer
// marked changed), two shifts, an undo, a redo and both undone, a shift of
// the leftmost point (the side bearing follows) and its undo.
TEST_P(UndoMarks, UndoAndRedoReadTheirGlyphsMarkAlone)
{
    isolateSettings();
    const unsigned g = GetParam().second;
    Window w(GetParam().first, g, std::string("marks-") + GetParam().first);
    QZYNffCharWidget preview;
    QZYNffCharSelector selector(nullptr, nullptr, nullptr, nullptr, &preview, nullptr, nullptr, nullptr, nullptr,
                                nullptr);
    selector.setFontSel(w.file.get(), 0);
    selector.setGid(g);
    QApplication::processEvents();
    UGL *store = w.file->glyphlist(0);
    ASSERT_NE(store, nullptr);
    MarkReads marks;
    uglWatchMarks(store, &MarkReads::note, &marks);
    QZYNffCharacterFunction *fn = w.fn();
    bool ok = false;
    const QPointF p = fn->outlinePointScenePos(1, &ok);
    ASSERT_TRUE(ok);
    const auto shift = [&](int point, const QPointF &by) {
        const QPointF at = fn->outlinePointScenePos(point, &ok);
        ASSERT_TRUE(ok);
        captureOut([&] { fn->shiftOutlinePoint(at + by, 0); });
        ASSERT_TRUE(fn->canUndo());
    };
    const auto undo = [&] { captureOut([&] { fn->undoChanges(); }); };
    const auto redo = [&] { captureOut([&] { fn->redoChanges(); }); };
    // The scene holds the glyph in ems: a shift of some 10 to 20 units.
    shift(1, QPointF(0.01, 0));
    EXPECT_TRUE(w.file->changed());
    undo();
    EXPECT_EQ(fn->outlinePointScenePos(1, &ok), p);
    EXPECT_FALSE(w.file->changed());
    shift(1, QPointF(0.01, 0));
    shift(1, QPointF(0, 0.02));
    const QPointF q = fn->outlinePointScenePos(1, &ok);
    EXPECT_NE(q, p);
    undo();
    redo();
    EXPECT_EQ(fn->outlinePointScenePos(1, &ok), q);
    undo();
    undo();
    EXPECT_EQ(fn->outlinePointScenePos(1, &ok), p);
    EXPECT_FALSE(w.file->changed());
    int left = 0;
    for (int i = 1; fn->outlinePointScenePos(i, &ok), ok; ++i)
        if (fn->outlinePointScenePos(i).x() < fn->outlinePointScenePos(left).x())
            left = i;
    const QPointF leftmost = fn->outlinePointScenePos(left);
    const auto bearing = [&] {
        double lsb = 0;
        w.file->loadMetrics(0, ZYNGlyphIndex(g), &lsb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return lsb;
    };
    const double lsb = bearing();
    shift(left, QPointF(-0.01, 0));
    EXPECT_TRUE(w.file->changed());
    EXPECT_LT(bearing(), lsb);
    undo();
    EXPECT_EQ(fn->outlinePointScenePos(left), leftmost);
    EXPECT_EQ(bearing(), lsb);
    EXPECT_FALSE(w.file->changed());
    uglWatchMarks(store, nullptr, nullptr);
    EXPECT_FALSE(marks.read.empty());
    std::vector<int32_t> others;
    for (int32_t i : marks.read)
        if (i != int32_t(g))
            others.push_back(i);
    EXPECT_TRUE(others.empty()) << others.size() << " marks of other glyphs read, the first of glyph " << others[0];
}

INSTANTIATE_TEST_SUITE_P(Fonts, UndoMarks,
                         ::testing::Values(std::make_pair("DejaVuSans.ttf", 36u),
                                           std::make_pair("NotoSansCJK-Regular.ttc", 1234u)));

} // namespace test_glypheditcommands
} // namespace

#include "test_glypheditcommands.moc"
