// The embedded bitmap viewer on fonts made with fontTools (bitmap_fixture.py):
// table pairs and kinds, strike sizes, strike glyphs, metric fields and drawn
// pixels against fontTools' EBLC/EBDT; stepping by scroll bar and glyph id;
// show flags, grid and zoom fit; pixel clicks, new strikes (with and without
// FreeType fill), Import BMP and drops of image files and glyphs, each saved
// through the save road and read back by fontTools, with ots-sanitize; the
// refusals and their messages; damaged tables; settings; pictures. The
// drag source of the run on a virtual X display (BitmapDragOnScreen.*).
#include <gtest/gtest.h>

#include <QTranslator>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "bitmapfixture.h"
#include "modalanswers.h"
#include "otfbitmapdisplay2.h"
#include "otfbitmapfunction.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharacterview.h"
#include "qzynffotf.h"
#include "qzynimage.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "viewsapp.h"

// The tests drive an OTFBitmapDisplay2 as a user would, with clicks, keys, drags and dialog
// answers, and compare fields, drawn pixels and log with fontTools or with direct renderings. The
// window's controls lead to function(), which holds the current pair, strike and glyph, while
// scene()->characterItem() carries the glyph image. Modal dialogs block the click that opens them,
// so their answers are queued beforehand: line edit dialogs through answerLineEdit, message boxes
// and file dialogs through a ModalAnswers object. Tests that save work on a copy of a fixture,
// save over it and read the result back with toolStrikes. The drag source at the end is a separate
// program role and skips itself without a real X display.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfbitmapdisplay2 {

using namespace velmotest;
using namespace bitmaptest;

namespace {

// The rows of a glyph image as eblc_spot.py writes them.
std::string imageRows(const QZYNImage *image)
{
    // A glyph 3 wide and 2 high with ink in its middle column becomes ".*./.*.": one character for
    // a pixel, rows from the top, a slash between rows but none at the end.
    std::string out;
    // A null image gives an empty string, so a glyph that failed to load shows up as a failed
    // comparison and not as a crash.
    if (!image)
        return out;
    for (int r = 0; r < image->height(); ++r) {
        if (r)
            out += '/';
        // Palette index 0 counts as paper, any other index as ink.
        for (int c = 0; c < image->width(); ++c)
            out += image->image().pixelIndex(c, r) == 0 ? '.' : '*';
    }
    return out;
}

// The viewer's shown image (loaded as the scene paints it).
const QZYNImage *shownImage(OTFBitmapDisplay2 &w)
{
    // Loading is asked for here, so the result does not depend on whether the window has been
    // painted since the last change. The pointer is the item's own image and not a copy. Null
    // means that the item shows a message in place of a bitmap, which is what the damaged fonts
    // are tested for.
    QZYNffCharacterItem *item = w.scene()->characterItem();
    item->loadImage();
    return item->messageState == 0 ? item->glyphImage : nullptr;
}

// The metric fields as eblc_spot.py writes them.
std::string fieldMetrics(OTFBitmapDisplay2 &w)
{
    // Same order as the metrics strings of ToolStrike, so "12 10 0 8 10" is a glyph 12 high and 10
    // wide whose top row lies 8 pixels above the baseline.
    return (w.m_height_edit->text() + " " + w.m_width_edit->text() + " " + w.m_horiBearingX_edit->text() + " "
            + w.m_horiBearingY_edit->text() + " " + w.m_horiAdvance_edit->text())
        .toStdString();
}

// The scene position of the centre of pixel (column, row) of the shown image.
QPoint viewPosOfPixel(OTFBitmapDisplay2 &w, int column, int row)
{
    // Turns a pixel into font units, then through the item's transform into the scene and at last
    // into view coordinates. With an em of 2048 units at 16 pixels, a pixel is 128 units wide.
    // Rows count downwards while font units grow upwards, so the row is subtracted from the top.
    // The added 0.5 aims at the middle of the pixel, so that rounding to whole view coordinates
    // does not hit a neighbour.
    QZYNffCharacterItem *item = w.scene()->characterItem();
    const QZYNImage *image = shownImage(w);
    const double pw = image->emSize() / image->xPpem(), ph = image->emSize() / image->yPpem();
    const QPointF scene = item->trans.map(image->left() + (column + 0.5) * pw, image->top() - (row + 0.5) * ph);
    return w.m_CharView->mapFromScene(scene);
}

// Answers the next line edit dialogs, in turn: each handler checks one,
// then fills and closes it. A timer looks for the dialog while it runs.
std::deque<std::function<void(QDialog &)>> &pendingAnswers()
{
    // Built on first use and shared by the timer's slot, answerLineEdit and the fixture's
    // TearDown.
    static std::deque<std::function<void(QDialog &)>> queue;
    return queue;
}

// Must be called before the action that opens the dialog: a modal dialog runs its own event loop,
// so the click does not return until somebody closes the dialog. The timer keeps firing inside
// that loop and finds it there.
void answerLineEdit(const std::function<void(QDialog &)> &user)
{
    static QTimer *timer = nullptr;
    // One timer serves all tests of the program. As a child of qApp it lives until the application
    // object goes.
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Message boxes and other windows are passed over, as is a dialog that is not visible
            // yet. The "answered" property marks a dialog whose handler has started: the timer may
            // fire again before that dialog is gone, and would otherwise spend the next answer on
            // it.
            if (!d || !d->isVisible() || d->objectName() != "QZYNLineEditDialog" || d->property("answered").toBool())
                return;
            d->setProperty("answered", true);
            // The handler is taken off the queue, and the timer stopped if nothing is left, before
            // the handler runs. A handler may itself call answerLineEdit for a following dialog,
            // as the import test does; stopping the timer afterwards would switch off the one just
            // started and leave that dialog unanswered.
            auto handler = pendingAnswers().front();
            pendingAnswers().pop_front();
            if (pendingAnswers().empty())
                timer->stop();
            handler(*d);
        });
    }
    pendingAnswers().push_back(user);
    timer->start();
}

// The checkbox argument has three states: -1 leaves the box as the dialog set it, 0 clears it and
// 1 ticks it. A test that wants to see a remembered tick take effect therefore leaves the argument
// out.
void typeAndOk(QDialog &d, const QString &text, int checkbox = -1)
{
    auto *edit = d.findChild<QLineEdit *>("m_edit");
    edit->setText(text);
    if (checkbox != -1)
        d.findChild<QCheckBox *>("m_checkbox")->setChecked(checkbox == 1);
    // Clicks the real button, so the dialog's own connections and checks are part of the test.
    QTest::mouseClick(d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void cancel(QDialog &d)
{
    QTest::mouseClick(d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
}

// Holds a modifier key for the application as a user does.
class HeldKey
{
public:
    // The key goes to the window and not to a widget. QTest's window overload passes it through
    // the window system interface, which updates the modifiers QGuiApplication reports; an event
    // sent to a widget would leave them unchanged. The widget has to be shown before, since
    // windowHandle() is null until the native window exists.
    HeldKey(QWidget &w, Qt::Key key, Qt::KeyboardModifier modifier) : m_w(w), m_key(key)
    {
        QTest::keyPress(m_w.windowHandle(), key, modifier);
    }
    // Releasing in the destructor ends the hold with the scope, even if an assertion leaves the
    // test early, so no later click runs with the key still down.
    ~HeldKey() { QTest::keyRelease(m_w.windowHandle(), m_key, Qt::NoModifier); }

private:
    QWidget &m_w;
    Qt::Key m_key;
};

// Drags urls onto the glyph view and drops them; the drag enter's acceptance.
bool dropUrls(OTFBitmapDisplay2 &w, const QList<QUrl> &urls, bool drop = true)
{
    // The mime data lives on this stack frame. The events only point to it, so they are declared
    // after it and are sent synchronously before the function returns.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = w.m_CharView->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.m_CharView->viewport(), &enter);
    // The acceptance is read from the viewer's function object, not from the event. A refused drag
    // gets no move and no drop, just as Qt would deliver none to a target that refused the enter.
    const bool accepted = w.function()->dragAccepted();
    if (accepted && drop) {
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.m_CharView->viewport(), &move);
        // Enter, move and drop follow each other in the order Qt sends them. sendEvent returns
        // only after the drop is handled, including the dialogs it opens, so answers must be
        // queued before dropUrls is called.
        QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.m_CharView->viewport(), &dropEvent);
    }
    return accepted;
}

QString writeImage(const std::string &name, int width, int height, const std::function<bool(int, int)> &ink)
{
    // The ink function is asked with column first and row second, rows counted from the top. Ink
    // is dark grey and paper light grey, not pure black and white, so an importer has to decide
    // between them by brightness.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ink(x, y) ? qRgb(20, 20, 20) : qRgb(240, 240, 240));
    const QString path = QString::fromStdString(tempDir() + "/" + name);
    // The suffix of the name picks the file format. A non-fatal check is used because the fatal
    // ones need a function that returns void.
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

class OTFBitmapDisplay2Test : public ::testing::Test
{
protected:
    // Settings and file list are reset before the test body constructs a window. The registered
    // type name lets Qt carry the file pointer in variants and queued signals.
    void SetUp() override
    {
        qRegisterMetaType<QZYNffFile *>("QZYNffFile*");
        isolateSettings();
        viewsApp()->setFiles({});
        // The log reaches standard output, where the tests read it.
        velmotest::logToStdout();
    }
    void TearDown() override
    {
        viewsApp()->closeLog(stdout);
        // An answer left over means that a dialog the test expected never opened. The queue is
        // cleared so that the answer cannot go to a dialog of the next test.
        EXPECT_TRUE(pendingAnswers().empty());
        pendingAnswers().clear();
    }
    // Belongs to the fixture and so outlives the fonts and windows, which are locals of the test
    // bodies.
    NodeDictionary dict;
};

TEST_F(OTFBitmapDisplay2Test, PairsSizesGlyphsMetricsAndPixelsEqualFontTools)
{
    const std::vector<ToolStrike> tool = toolStrikes(fixture("eb.ttf"));
    ASSERT_EQ(tool.size(), 4u);
    const std::vector<ToolStrike> toolBloc = toolStrikes(fixture("both.ttf"), true);
    ASSERT_EQ(toolBloc.size(), 1u);
    // The pair box is enabled only where there is a choice, thus for both.ttf alone. The last two
    // fonts offer no pair: they expect kind 0 and no sizes.
    struct
    {
        const char *font;
        QStringList pairs;
        int kind;
        bool enabled;
    } cases[] = {{"eb.ttf", {"EBLC/EBDT"}, 1, false},
                 {"bloc.ttf", {"bloc/bdat"}, 1, false},
                 {"both.ttf", {"bloc/bdat", "EBLC/EBDT"}, 5, true},
                 {"eblconly.ttf", {}, 0, false},
                 {"cbdt.ttf", {}, 0, false}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.font);
        std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture(c.font)));
        OTFBitmapDisplay2 w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        EXPECT_NE(w.windowTitle().indexOf("Bitmap Viewer 2 - " + QString(c.font)), -1)
            << w.windowTitle().toStdString();
        EXPECT_EQ(items(w.m_ebdtbdat_combo), c.pairs);
        EXPECT_EQ(w.m_ebdtbdat_combo->isEnabled(), c.enabled);
        EXPECT_EQ(w.function()->ebflags(), c.kind);
        EXPECT_FALSE(w.m_ttc_groupbox->isVisible());
        // Every pair the font offers, its sizes and every glyph of every size.
        for (int pair = 0; pair < std::max(1, int(c.pairs.size())); ++pair) {
            // The loop runs at least once, so a font without pairs still passes through the check
            // that its size box is empty; choosing is left out there, as the box has no entry.
            if (!c.pairs.isEmpty())
                captureOut([&] { choose(w.m_ebdtbdat_combo, pair); });
            // The first entry of both.ttf is the bloc pair with its own strike. All other choices
            // must show the strikes of eb.ttf.
            const bool bloc16 = std::string(c.font) == "both.ttf" && pair == 0;
            const std::vector<ToolStrike> &expected = c.kind == 0 ? std::vector<ToolStrike>() : bloc16 ? toolBloc : tool;
            // Fatal, because the following loop reads box entries and expected strikes by the same
            // index.
            ASSERT_EQ(w.m_size_combo->count(), int(expected.size()));
            for (int s = 0; s < int(expected.size()); ++s) {
                SCOPED_TRACE(s);
                EXPECT_EQ(w.m_size_combo->itemText(s),
                          QString("%1 x %2").arg(expected[size_t(s)].ppemX).arg(expected[size_t(s)].ppemY));
                captureOut([&] { choose(w.m_size_combo, s); });
                const ToolStrike &t = expected[size_t(s)];
                // A bar appears only when a strike has more than one glyph to step through.
                EXPECT_EQ(w.m_strike_scroll->isVisibleTo(&w), t.metrics.size() > 1);
                int position = 0;
                for (const auto &g : t.metrics) {
                    SCOPED_TRACE(g.first);
                    captureOut([&] { w.m_strike_scroll->setValue(position++); });
                    // The glyph id is held in three places, the function object, the scene's item
                    // and the spin box. A move of the scroll bar has to bring all of them to the
                    // same id.
                    EXPECT_EQ(w.function()->Gid(), g.first);
                    EXPECT_EQ(int(w.scene()->characterItem()->gid), g.first);
                    EXPECT_EQ(w.m_gid_spinbox->value(), g.first);
                    EXPECT_EQ(fieldMetrics(w), g.second);
                    // The metrics string covers five values only, so the vertical advance is
                    // checked separately; these glyphs show 0.
                    EXPECT_EQ(w.m_vertAdvance_edit->text(), "0");
                    // Compares the image as drawn, pixel by pixel, with the rows fontTools decoded
                    // for the same glyph id.
                    EXPECT_EQ(imageRows(shownImage(w)), t.rows.at(g.first));
                    EXPECT_EQ(w.scene()->characterItem()->pixelSizeX, t.ppemX);
                    EXPECT_EQ(w.scene()->characterItem()->pixelSizeY, t.ppemY);
                }
            }
        }
        if (c.kind == 0) {
            // No pair: no strike, no glyph, nothing bound.
            EXPECT_EQ(w.m_size_combo->count(), 0);
            // Going back to "nothing" has to reach the scene as well: its item holds NoGlyph while
            // the function object answers -1.
            EXPECT_FALSE(w.m_strike_scroll->isVisibleTo(&w));
            EXPECT_FALSE(w.m_gid_spinbox->isEnabled());
            EXPECT_EQ(w.m_gid_spinbox->maximum(), 0);
            EXPECT_EQ(w.scene()->characterItem()->gid, QZYNffCharacter::NoGlyph);
            EXPECT_EQ(w.function()->Gid(), -1);
        }
        saveShot(w, QString("otfbitmapdisplay2-") + QString(c.font).section('.', 0, 0));
    }
}

TEST_F(OTFBitmapDisplay2Test, StepsByScrollBarAndGlyphIdInTheDirectionOfTravel)
{
    std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture("eb.ttf")));
    OTFBitmapDisplay2 w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    // 12 x 12: glyphs 3, 7 and 20.
    ASSERT_EQ(w.m_size_combo->currentIndex(), 0);
    EXPECT_TRUE(w.m_gid_spinbox->isEnabled());
    // The spin box runs from the first to the last glyph id of the strike, while the scroll bar
    // counts positions: three glyphs give positions 0 to 2.
    EXPECT_EQ(w.m_gid_spinbox->minimum(), 3);
    EXPECT_EQ(w.m_gid_spinbox->maximum(), 20);
    EXPECT_EQ(w.m_strike_scroll->maximum(), 2);
    // The last step types the id already shown, which must not move. The others type ids the
    // strike lacks and end on the next glyph in the direction of the typed id: 10 typed on glyph 7
    // shows 20, 5 typed there shows 3.
    struct
    {
        int from, typed, position, shown;
    } steps[] = {{1, 10, 2, 20}, {1, 5, 0, 3}, {0, 8, 2, 20}, {2, 19, 1, 7}, {1, 7, 1, 7}};
    for (auto &s : steps) {
        SCOPED_TRACE(s.typed);
        captureOut([&] { w.m_strike_scroll->setValue(s.from); });
        // Real key presses replace the selected number, and Return commits it. The spin box then
        // has to show the glyph that was found and not the number that was typed.
        captureOut([&] {
            w.m_gid_spinbox->setFocus();
            w.m_gid_spinbox->selectAll();
            QTest::keyClicks(w.m_gid_spinbox, QString::number(s.typed));
            QTest::keyClick(w.m_gid_spinbox, Qt::Key_Return);
        });
        EXPECT_EQ(w.m_strike_scroll->value(), s.position);
        EXPECT_EQ(w.m_gid_spinbox->value(), s.shown);
        EXPECT_EQ(int(w.scene()->characterItem()->gid), s.shown);
    }
    // Values beyond the strike are clamped to its first or last glyph.
    captureOut([&] { w.m_gid_spinbox->setValue(0); });
    // The lower end of the range is glyph 3, so 0 becomes 3 and leads to position 0; in the same
    // way 99 becomes 20 and leads to position 2.
    EXPECT_EQ(w.m_strike_scroll->value(), 0);
    captureOut([&] { w.m_gid_spinbox->setValue(99); });
    EXPECT_EQ(w.m_strike_scroll->value(), 2);
    EXPECT_EQ(w.m_gid_spinbox->value(), 20);
    // With true as second argument only an exact match counts: 10 is not in the strike and gives
    // -1, without the search for a neighbour that typing does.
    EXPECT_EQ(w.function()->findStrikeIndexByGid(10, true), -1);
    EXPECT_EQ(w.function()->findStrikeIndexByGid(20, true), 2);
    // The scroll bar's wheel steps the glyphs.
    captureOut([&] { w.m_strike_scroll->setValue(0); });
    // The Down key is a single step of the bar, from position 0 to 1, and so from glyph 3 to glyph
    // 7.
    captureOut([&] { QTest::keyClick(w.m_strike_scroll, Qt::Key_Down); });
    EXPECT_EQ(w.m_gid_spinbox->value(), 7);
    // 20 x 20 holds glyph 36 alone: no scroll bar, the spin box disabled.
    captureOut([&] { choose(w.m_size_combo, 3); });
    EXPECT_FALSE(w.m_strike_scroll->isVisibleTo(&w));
    EXPECT_FALSE(w.m_gid_spinbox->isEnabled());
    EXPECT_EQ(w.m_gid_spinbox->value(), 36);
    // The path is built from the index of the size and the position in the strike, not from ppem
    // or glyph id: fourth size and only glyph give #3 and #0.
    EXPECT_EQ(w.function()->metricspath("width"), QByteArray("/OTF/EBLC/bitmapSizeTable#3/strike#0/metrics/width"));
}

TEST_F(OTFBitmapDisplay2Test, ShowFlagsGridZoomFitAndSettings)
{
    std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture("both.ttf")));
    // Declared outside the block, because the size is compared again after the first window has
    // been destroyed.
    QSize given;
    {
        OTFBitmapDisplay2 w;
        w.resize(700, 500);
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        QZYNffCharacterItem *item = w.scene()->characterItem();
        EXPECT_EQ(w.function()->ebflags(), 5);
        // While the bloc pair is current bit 0x2000000 is set. Ticking the outline box adds 0x312
        // and leaves the rest alone: 0x684C001 becomes 0x684C313.
        EXPECT_EQ(item->settings.showflags(), 0x684C001);
        EXPECT_EQ(item->settings.guideflags(), 4);
        clickCheckBox(w.m_outline_checkbox);
        EXPECT_EQ(item->settings.showflags(), 0x684C313);
        captureOut([&] { choose(w.m_ebdtbdat_combo, 1); });
        // A font with both pairs has kind 5 on bloc and 3 on EBLC. The switch exchanges bit
        // 0x2000000 for 0x1000000, so 0x684C313 becomes 0x584C313, and the outline bits stay as
        // the user set them.
        EXPECT_EQ(w.function()->ebflags(), 3);
        EXPECT_EQ(item->settings.showflags(), 0x584C313);
        clickCheckBox(w.m_outline_checkbox);
        EXPECT_EQ(item->settings.showflags(), 0x584C001);
        // The pixel grid of the strike: 12 x 14.
        captureOut([&] { choose(w.m_size_combo, 1); });
        // Fatal, since the grid is read through this pointer next. Width and height of the 12 x 14
        // strike differ, so exchanged axes would be noticed.
        ASSERT_NE(item->supData, nullptr);
        const grid_data &g = item->supData->guideLines.guidelines().griddata;
        EXPECT_EQ(g.grid_method, 2);
        EXPECT_EQ(g.x_num, 12);
        EXPECT_EQ(g.y_num, 14);
        EXPECT_EQ(g.origin_x, 1);
        EXPECT_EQ(g.inside_em_only, 0);
        // The character box fills (100 - zoom) % of the fit.
        for (int zoom : {20, -20, 50}) {
            w.m_zoom_spinbox->setValue(zoom);
            // Lets pending events run, so the view has applied the new zoom before its scene
            // rectangle is read.
            QApplication::processEvents();
            const QRectF box = item->CharBoxRect();
            // The view's scene rectangle is widened by 0.005 on all sides before the comparison,
            // so the test expects the view to keep it that much smaller than the exact fit.
            const QRectF fit = w.m_CharView->sceneRect().adjusted(-0.005, -0.005, 0.005, 0.005);
            // Zoom 20 gives s = 0.8, so the fit is 1.25 times the character box. Zoom -20 gives
            // 1.2 and a box larger than the fit, and zoom 50 a fit twice the box. The centres must
            // agree in all three cases.
            const double s = (100.0 - zoom) / 100.0;
            EXPECT_NEAR(fit.width(), box.width() / s, 1e-6) << zoom;
            EXPECT_NEAR(fit.height(), box.height() / s, 1e-6) << zoom;
            EXPECT_NEAR(fit.center().x(), box.center().x(), 1e-6);
            EXPECT_NEAR(fit.center().y(), box.center().y(), 1e-6);
        }
        EXPECT_TRUE(w.m_CharView->refitOnResize());
        // Zoom, outline and autofill are set to known values before the explicit write, so that
        // the second window can only have them from the store.
        w.m_zoom_spinbox->setValue(35);
        clickCheckBox(w.m_outline_checkbox);
        w.function()->setAutofill(true);
        given = fittingSize(w, 800, 470);
        w.resize(given);
        w.settingsIO(QZYNSettings::Write);
    }
    EXPECT_EQ(uSet.value("/display/bitmap/zoom").toInt(), 35);
    EXPECT_TRUE(uSet.value("/display/bitmap/outline").toBool());
    EXPECT_TRUE(uSet.value("/display/bitmap/autofill").toBool());
    EXPECT_TRUE(uSet.contains("/display/bitmap/geometry"));
    {
        // The new window gets no font and no call but its constructor, so whatever it shows was
        // read there.
        OTFBitmapDisplay2 w;
        EXPECT_EQ(w.m_zoom_spinbox->value(), 35);
        EXPECT_TRUE(w.m_outline_checkbox->isChecked());
        EXPECT_TRUE(w.function()->autofill());
        EXPECT_EQ(w.size(), given);
    }
    // A zoom that is no number keeps the form's (20), with a warning
    // naming the key.
    uSet.setValue("/display/bitmap/zoom", "many");
    // Counted before the window is built, because its constructor is what reads the bad value and
    // warns.
    const int warned = uSet.warnings().size();
    OTFBitmapDisplay2 w;
    EXPECT_EQ(w.m_zoom_spinbox->value(), 20);
    ASSERT_EQ(uSet.warnings().size(), warned + 1);
    EXPECT_TRUE(uSet.warnings().last().startsWith("[WARNING] The setting \"/display/bitmap/zoom\" in "));
    EXPECT_EQ(w.windowTitle(), "OTF Bitmap Display");
    // At least the form's 600 x 360, and what its columns take.
    EXPECT_GE(w.minimumWidth(), 600);
    EXPECT_GE(w.minimumHeight(), 360);
    // The layout's own minimum depends on font and style; the window must not allow less than
    // that, even where it is more than 600.
    EXPECT_GE(w.minimumWidth(), w.layout()->minimumSize().width());
}

TEST_F(OTFBitmapDisplay2Test, PixelClicksSavedAndReadByFontTools)
{
    // The token is the text the font's prefs must hold while the changed bitmap is stored: one for
    // the only pair, and one for each pair of a font that has both.
    struct
    {
        const char *font;
        int pair; // -1: the only one
        bool bloc;
        int size, position;
        const char *token;
    } cases[] = {{"eb.ttf", -1, false, 0, 1, "EBAny"},
                 {"both.ttf", 1, false, 2, 2, "EBEbdt"},
                 {"both.ttf", 0, true, 0, 1, "EBBdat"}};
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.token);
        const QString path = fixtureCopy(c.font, std::string("clicked-") + c.token + ".ttf");
        // Read from the copy before it is opened, so that later differences can only come from the
        // clicks and the save.
        const std::vector<ToolStrike> before = toolStrikes(path.toStdString(), c.bloc);
        const bool bothPairs = c.pair != -1;
        const std::vector<ToolStrike> otherBefore =
            bothPairs ? toolStrikes(path.toStdString(), !c.bloc) : std::vector<ToolStrike>();
        std::unique_ptr<QZYNffOTF> f = openFont(path);
        OTFBitmapDisplay2 w;
        w.resize(700, 520);
        w.show();
        // The window is laid out before positions are computed, since the clicks depend on the
        // view's final size.
        QApplication::processEvents();
        captureOut([&] { w.setOTF(f.get(), 0); });
        if (c.pair != -1)
            captureOut([&] { choose(w.m_ebdtbdat_combo, c.pair); });
        captureOut([&] { choose(w.m_size_combo, c.size); });
        captureOut([&] { w.m_strike_scroll->setValue(c.position); });
        const int gid = w.function()->Gid();
        const ToolStrike &strike = before[size_t(c.size)];
        // A copy of the expected rows, changed below in step with the clicks. The distance to the
        // first slash is the glyph's width.
        std::string rows = strike.rows.at(gid);
        const int width = int(rows.find('/'));
        // The prefs are set around the store only: watch them while it runs.
        QByteArray seen;
        QObject::connect(f.get(), QOverload<const char *>::of(&QZYNffFile::formatChanged), [&](const char *) {
            if (seen.isEmpty())
                seen = f->prefs();
        });
        // Corner (0, 0) loses its ink, (1, 2) gains or loses it: a left and a right click.
        captureOut([&] { QTest::mouseClick(w.m_CharView->viewport(), Qt::LeftButton, {}, viewPosOfPixel(w, 0, 0)); });
        // The token must have been there while the change was signalled and be gone when the click
        // has returned; a token left behind would still be in force for the save or for the store
        // of another pair.
        EXPECT_EQ(seen, QByteArray(c.token));
        EXPECT_TRUE(f->prefs().isEmpty());
        captureOut([&] { QTest::mouseClick(w.m_CharView->viewport(), Qt::RightButton, {}, viewPosOfPixel(w, 2, 1)); });
        // Ctrl with the left button is no pixel click.
        captureOut([&] {
            QTest::mouseClick(w.m_CharView->viewport(), Qt::LeftButton, Qt::ControlModifier, viewPosOfPixel(w, 1, 1));
        });
        // A row takes width + 1 characters because of the slash behind it. In a glyph 8 wide,
        // column 2 of row 1 is character 1 * 9 + 2 = 11.
        auto flip = [&](int column, int row) {
            char &p = rows[size_t(row * (width + 1) + column)];
            p = p == '*' ? '.' : '*';
        };
        flip(0, 0);
        flip(2, 1);
        // Only two pixels are flipped in the expectation, so the Ctrl click on column 1, row 1
        // would show up here if it had changed anything.
        EXPECT_EQ(imageRows(shownImage(w)), rows);
        EXPECT_EQ(w.function()->Gid(), gid);
        EXPECT_TRUE(f->changed());
        // Pixel clicks go straight into the font and leave no entry on the editor's undo stack.
        EXPECT_TRUE(w.function()->editor()->undoStack().keys().isEmpty());
        saveShot(w, QString("otfbitmapdisplay2-clicked-") + c.token);
        captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
        const std::vector<ToolStrike> after = toolStrikes(path.toStdString(), c.bloc);
        ASSERT_EQ(after.size(), before.size());
        // Strikes are compared one by one; only the clicked glyph of the chosen size may differ
        // from what was read before.
        for (size_t s = 0; s < before.size(); ++s) {
            std::map<int, std::string> expected = before[s].rows;
            if (int(s) == c.size)
                expected[gid] = rows;
            EXPECT_EQ(after[s].rows, expected) << s;
            EXPECT_EQ(after[s].ppemX, before[s].ppemX);
        }
        // The other pair stays as it was.
        const std::vector<ToolStrike> otherAfter =
            bothPairs ? toolStrikes(path.toStdString(), !c.bloc) : std::vector<ToolStrike>();
        // Both lists are empty for a font with one pair, and the loop after it then has nothing to
        // do.
        ASSERT_EQ(otherAfter.size(), otherBefore.size());
        for (size_t s = 0; s < otherBefore.size(); ++s)
            EXPECT_EQ(otherAfter[s].rows, otherBefore[s].rows);
        EXPECT_TRUE(otsSanitizes(path.toStdString()));
    }
}

TEST_F(OTFBitmapDisplay2Test, NewStrikeSizesRefusalsAndSave)
{
    const QString path = fixtureCopy("eb.ttf", "newstrike.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    OTFBitmapDisplay2 w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    // The last strike is 20 x 20: 21 is proposed.
    EXPECT_EQ(w.function()->newStrikeSize(), 21);
    // Answers Ok to the message boxes and keeps their requests, so text and title can be checked
    // after the box has closed.
    ModalAnswers boxes(QMessageBox::Ok);
    std::string log;
    // The answer is queued first and the button clicked second, because the click returns only
    // when the dialog is closed. The log of this one click is kept for the checks after it.
    auto newStrike = [&](const std::function<void(QDialog &)> &user) {
        answerLineEdit(user);
        log = captureOut([&] { QTest::mouseClick(w.m_new_button, Qt::LeftButton); });
    };
    // The first round only looks at the dialog and cancels it. The info label is hidden here; it
    // carries the shift hint in the import dialog.
    newStrike([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "New Strike");
        EXPECT_EQ(d.findChild<QLabel *>("m_label")->text(), "Create a new strike with ppemX = ppemY = ");
        EXPECT_EQ(d.findChild<QLineEdit *>("m_edit")->text(), "21");
        EXPECT_TRUE(d.findChild<QLineEdit *>("m_edit")->alignment() & Qt::AlignRight);
        auto *box = d.findChild<QCheckBox *>("m_checkbox");
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->text(), "Initialize strike with bitmaps for all glyphs.");
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(d.findChild<QLabel *>("m_info_label")->isVisible());
        saveShot(d, "otfbitmapdisplay2-newstrike");
        cancel(d);
    });
    EXPECT_NE(log.find("[NOTE] Create new strike canceled by user."), std::string::npos) << log;
    // One value that exists already and one beyond each end of the allowed range, 1 to 255. A
    // refusal has to appear both as a warning box and as an [ERROR] line in the log, with the same
    // text.
    struct
    {
        QString typed;
        const char *message;
    } refused[] = {{"12", "A strike with 12 pixels per Em is already existing."},
                   {"0", "Pixels per Em 0 out of range 1 - 255."},
                   {"300", "Pixels per Em 300 out of range 1 - 255."}};
    for (auto &r : refused) {
        // Emptied for each value, so that exactly one box per attempt can be demanded.
        boxes.requests.clear();
        newStrike([&](QDialog &d) { typeAndOk(d, r.typed); });
        ASSERT_EQ(boxes.requests.size(), 1u) << r.message;
        EXPECT_EQ(boxes.requests[0].kind, QZYNModal::Request::Warning);
        EXPECT_EQ(boxes.requests[0].title, "New Strike");
        EXPECT_EQ(boxes.requests[0].text, r.message);
        EXPECT_NE(log.find(std::string("[ERROR] ") + r.message), std::string::npos) << log;
        EXPECT_EQ(w.m_size_combo->count(), 4);
    }
    // 12 x 14 does not count as 12; 21 and 255 are made and become current.
    for (const char *typed : {"21", "255"}) {
        // Leaves the fill box as it is, unticked, so both strikes start without glyphs: there is
        // no scroll bar and the glyph id is -1.
        newStrike([&](QDialog &d) { typeAndOk(d, typed); });
        EXPECT_TRUE(log.find("[ERROR]") == std::string::npos) << log;
        EXPECT_EQ(w.m_size_combo->currentText(), QString("%1 x %1").arg(typed));
        EXPECT_FALSE(w.m_strike_scroll->isVisibleTo(&w));
        EXPECT_EQ(w.function()->Gid(), -1);
    }
    EXPECT_EQ(items(w.m_size_combo), (QStringList{"12 x 12", "12 x 14", "16 x 16", "20 x 20", "21 x 21", "255 x 255"}));
    // The proposal is one more than the last strike's size, 20 giving 21, but stops at the upper
    // limit: after 255 it stays 255. Accepting it then runs into the refusal for an existing size.
    EXPECT_EQ(w.function()->newStrikeSize(), 255);
    boxes.requests.clear();
    newStrike([](QDialog &d) { typeAndOk(d, "255"); });
    EXPECT_NE(log.find("[ERROR] A strike with 255 pixels per Em is already existing."), std::string::npos) << log;
    // An image into the empty 21 strike, so that the saved strike holds a glyph.
    captureOut([&] { choose(w.m_size_combo, 4); });
    // A diagonal 5 wide that starts again after five rows: rows 5 and 6 repeat rows 0 and 1, so a
    // picture turned upside down would not compare equal.
    const QString image = writeImage("strike21.png", 5, 7, [](int x, int y) { return x == y % 5; });
    {
        // Takes over from the outer object for this block, since the import opens a file dialog
        // that needs a path as its answer.
        ModalAnswers files([&](const QZYNModal::Request &r) {
            return r.kind == QZYNModal::Request::OpenFileName ? filesAnswer({image}) : buttonAnswer(QMessageBox::Ok);
        });
        // The target dialog follows the file dialog; glyph 36 becomes the only glyph of the 21
        // strike.
        answerLineEdit([](QDialog &d) { typeAndOk(d, "36"); });
        log = captureOut([&] { QTest::mouseClick(w.m_import_button, Qt::LeftButton); });
    }
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(w.function()->Gid(), 36);
    captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
    const std::vector<ToolStrike> after = toolStrikes(path.toStdString());
    const std::vector<ToolStrike> before = toolStrikes(fixture("eb.ttf"));
    std::set<std::pair<int, int>> sizes;
    // Gathers the sizes that came back. Only 21 x 21 is demanded, since it holds a glyph; nothing
    // is asked of the empty 255 strike.
    for (const ToolStrike &s : after)
        sizes.insert({s.ppemX, s.ppemY});
    EXPECT_TRUE(sizes.count({21, 21}));
    for (const ToolStrike &s : after) {
        if (s.ppemX == 21) {
            // The metrics follow from the font's descender: -483 * 21 / 2048 is about -4.95,
            // rounded to -5. With the bottom row there, 7 rows end 2 pixels above the baseline,
            // hence bearing Y 2. The advance is the picture's width, 5.
            ASSERT_EQ(s.rows.size(), 1u);
            EXPECT_EQ(s.rows.at(36), "*..../.*.../..*../...*./....*/*..../.*...");
            // 2048 units, descender -483: the bottom row on -5 pixels.
            EXPECT_EQ(s.metrics.at(36), "7 5 0 2 5");
        }
        // Strikes are matched by both sizes and not by index, because the saved font has more
        // strikes than the fixture.
        for (const ToolStrike &b : before) {
            if (b.ppemX == s.ppemX && b.ppemY == s.ppemY) {
                EXPECT_EQ(s.rows, b.rows);
            }
        }
    }
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(OTFBitmapDisplay2Test, NewStrikeFilledByFreeTypeAndAFailingFill)
{
    // Five glyphs at 1000 units per em, no strike yet: 12 is proposed; the
    // fill renders glyphs 0 to 4 at 16 pixels per em.
    const QString path = fixtureCopy("small.ttf", "filled.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    {
        OTFBitmapDisplay2 w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        // Kind 0 at first, as the font has no bitmap tables. Making the first strike also makes
        // the pair, so the kind is 1 afterwards.
        EXPECT_EQ(w.function()->ebflags(), 0);
        EXPECT_EQ(w.function()->newStrikeSize(), 12);
        // The final 1 ticks the fill box, and the choice is remembered: autofill() is true after
        // the dialog has closed.
        answerLineEdit([](QDialog &d) { typeAndOk(d, "16", 1); });
        const std::string log = captureOut([&] { QTest::mouseClick(w.m_new_button, Qt::LeftButton); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_TRUE(w.function()->autofill());
        EXPECT_EQ(w.function()->ebflags(), 1);
        EXPECT_EQ(items(w.m_size_combo), QStringList{"16 x 16"});
        EXPECT_EQ(w.function()->strikeHandle().listCount(), 5);
        EXPECT_EQ(w.m_gid_spinbox->minimum(), 0);
        EXPECT_EQ(w.m_gid_spinbox->maximum(), 4);
        // Each stored bitmap is FreeType's monochrome hinted rendering.
        std::map<int, std::string> rendered;
        // The comparison image is rendered directly from the font at the same 16 pixels per em,
        // without the viewer. loadImage hands over a new image, which the unique_ptr deletes.
        for (int g = 0; g < 5; ++g) {
            std::unique_ptr<QZYNImage> image(f->loadImage(0, ZYNGlyphIndex(unsigned(g)), 16, 16, 3));
            ASSERT_TRUE(image);
            rendered[g] = imageRows(image.get());
            captureOut([&] { w.m_strike_scroll->setValue(g); });
            EXPECT_EQ(imageRows(shownImage(w)), rendered[g]) << g;
        }
        saveShot(w, "otfbitmapdisplay2-filled");
        captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
        const std::vector<ToolStrike> after = toolStrikes(path.toStdString());
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].ppemX, 16);
        // Keys and pixels together: the saved strike must hold exactly glyphs 0 to 4 with the
        // renderings seen before the save.
        EXPECT_EQ(after[0].rows, rendered);
        EXPECT_TRUE(otsSanitizes(path.toStdString()));
    }
    // Glyph 3 of the broken copy cannot be rendered: the strike stays empty.
    const QString broken = fixtureCopy("broken.ttf", "broken-fill.ttf");
    std::unique_ptr<QZYNffOTF> b = openFont(broken);
    OTFBitmapDisplay2 w;
    w.show();
    captureOut([&] { w.setOTF(b.get(), 0); });
    // Set beforehand to see that the dialog opens ticked. typeAndOk then leaves the box alone, so
    // the fill runs because of the remembered choice.
    w.function()->setAutofill(true);
    answerLineEdit([](QDialog &d) {
        EXPECT_TRUE(d.findChild<QCheckBox *>("m_checkbox")->isChecked());
        typeAndOk(d, "16");
    });
    const std::string log = captureOut([&] { QTest::mouseClick(w.m_new_button, Qt::LeftButton); });
    EXPECT_NE(log.find("[ERROR] Initialize strike, unable to render bitmap for glyph 3."), std::string::npos) << log;
    EXPECT_EQ(items(w.m_size_combo), QStringList{"16 x 16"});
    // The strike itself remains, but a failed fill leaves no partial result: not even glyphs 0 to
    // 2, which come before the failing one, are in it.
    EXPECT_EQ(w.function()->strikeHandle().listCount(), 0);
    // No override cursor may be left after the failure, or the whole application would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OTFBitmapDisplay2Test, ImportBmpTargetsReplacementsAndRefusals)
{
    const QString path = fixtureCopy("small.ttf", "imported.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    OTFBitmapDisplay2 w;
    w.show();
    QApplication::processEvents();
    captureOut([&] { w.setOTF(f.get(), 0); });
    // A 10 x 12 picture at 16 pixels per em of a 1000-unit font with descender
    // -250: bottom row on -4, so bearing Y 8; advance 10.
    const QString picture = writeImage("tenbytwelve.bmp", 10, 12, [](int x, int y) { return x == 0 || y == 11 || x == y; });
    // Read by reference when the file dialog is asked for, so later steps only assign a new path.
    // An empty path stands for a cancelled file dialog.
    QString chosen = picture;
    std::vector<QZYNModal::Request> asked;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // One responder for the whole test. It records requests in the order they arrive, answers the
    // file dialog with the chosen path and message boxes with the current button.
    ModalAnswers modal([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        if (r.kind == QZYNModal::Request::OpenFileName)
            return filesAnswer(chosen.isEmpty() ? QStringList() : QStringList{chosen});
        return buttonAnswer(answer);
    });
    std::string log;
    // A click takes the modifiers held with it (Shift held while clicking).
    auto import = [&](Qt::KeyboardModifiers held = Qt::NoModifier) {
        log = captureOut([&] { QTest::mouseClick(w.m_import_button, Qt::LeftButton, held); });
    };
    // No strike: the size dialog without the fill option, then the target.
    answerLineEdit([](QDialog &d) {
        // With no strike to import into, the size is asked first. The answer for the target dialog
        // is queued from inside this handler, after OK: the size dialog's event loop cannot return
        // before the handler has, so the answer is in place when the second dialog opens.
        EXPECT_FALSE(d.findChild<QCheckBox *>("m_checkbox")->isVisible());
        EXPECT_EQ(d.findChild<QLineEdit *>("m_edit")->text(), "12");
        typeAndOk(d, "16");
        answerLineEdit([](QDialog &t) {
            EXPECT_EQ(t.windowTitle(), "Import Bitmap");
            EXPECT_EQ(t.findChild<QLabel *>("m_label")->text(), "Import bitmap for glyph");
            EXPECT_FALSE(t.findChild<QLabel *>("m_info_label")->isVisible());
            EXPECT_FALSE(t.findChild<QCheckBox *>("m_checkbox")->isVisible());
            EXPECT_EQ(t.findChild<QLineEdit *>("m_edit")->text(), "0");
            typeAndOk(t, "2");
        });
    });
    import();
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].filter, "BMP files (*.bmp);;All files (*)");
    EXPECT_EQ(w.function()->Gid(), 2);
    // Height 12 and width 10 come from the picture. The descender gives -250 * 16 / 1000 = -4 for
    // the bottom, so the top is at 12 - 4 = 8.
    EXPECT_EQ(fieldMetrics(w), "12 10 0 8 10");
    EXPECT_EQ(w.m_vertBearingX_edit->text(), "0");
    // Shift while glyph 2 is shown: no target dialog, no replace question.
    const QString other = writeImage("other.png", 4, 4, [](int x, int y) { return x == y; });
    chosen = other;
    asked.clear();
    import(Qt::ShiftModifier);
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    // The file dialog alone was asked. Shift takes the shown glyph as target and replaces its
    // bitmap without a question.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, QZYNModal::Request::OpenFileName);
    // Four rows starting at -4 end on the baseline, hence bearing Y 0. These values replaced those
    // of the first picture.
    EXPECT_EQ(fieldMetrics(w), "4 4 0 0 4");
    // Without Shift: the target dialog shows the glyph and the hint; the
    // existing bitmap brings the question, refused.
    asked.clear();
    answer = QMessageBox::Cancel;
    chosen = picture;
    answerLineEdit([](QDialog &t) {
        EXPECT_EQ(t.findChild<QLineEdit *>("m_edit")->text(), "2");
        EXPECT_EQ(t.findChild<QLabel *>("m_info_label")->text(), "(use shift key to skip dialogs)");
        typeAndOk(t, "2");
    });
    import();
    // File dialog first, replace question second. The target dialog is not in this list, as it is
    // answered through the other queue.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Question);
    EXPECT_EQ(asked[1].title, "Replace Bitmap");
    EXPECT_EQ(asked[1].text, "Replace existing bitmap for glyph 2 (B)\n(use shift key to skip dialogs)");
    EXPECT_EQ(asked[1].defaultButton, QMessageBox::NoButton);
    EXPECT_NE(log.find("[NOTE] User refused to replace existing glyph 2 (B)."), std::string::npos) << log;
    // The fields still describe the 4 x 4 picture, so refusing the question left the stored bitmap
    // alone.
    EXPECT_EQ(fieldMetrics(w), "4 4 0 0 4");
    // Refusals: a glyph beyond the font, a cancelled target, an unreadable
    // file, a picture too large for a strike glyph, a cancelled file dialog.
    answer = QMessageBox::Ok;
    asked.clear();
    // The font has glyphs 0 to 4, so 7 is refused after the dialog with a warning box and a log
    // line.
    answerLineEdit([](QDialog &t) { typeAndOk(t, "7"); });
    import();
    EXPECT_NE(log.find("[ERROR] Glyph identifier 7 out of range 0 - 4."), std::string::npos) << log;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(asked[1].title, "Import Bitmap");
    answerLineEdit([](QDialog &t) { cancel(t); });
    import();
    EXPECT_NE(log.find("[NOTE] Import bitmap canceled by user."), std::string::npos) << log;
    const std::string junk = tempDir() + "/junk.bmp";
    // No answer is queued for this file or for the wide one below: both are refused before the
    // target dialog opens. If it did open, nobody would close it and the test would hang.
    writeFile(junk, "BM this is no picture");
    chosen = QString::fromStdString(junk);
    import();
    EXPECT_NE(log.find("[ERROR] Bitmap import failed, unable to read file \"junk.bmp\"."), std::string::npos) << log;
    chosen = writeImage("wide.png", 4000, 10, [](int, int) { return true; });
    import();
    EXPECT_NE(log.find("[ERROR] Bitmap import failed, unable to set bitmap of size 4000 x 10 for glyph 2 (B)."),
              std::string::npos)
        << log;
    // 10 x 200 fits the record's sides but puts its top 196 pixels above
    // the baseline, beyond the byte of the bearing: refused before the font
    // makes a record for glyph 3.
    chosen = writeImage("tall.png", 10, 200, [](int x, int) { return x == 0; });
    // This picture passes the first check, so the target is asked for. The bearing is a signed
    // byte with 127 as its largest value; 200 rows from -4 upwards would need 196.
    answerLineEdit([](QDialog &t) { typeAndOk(t, "3"); });
    import();
    EXPECT_NE(log.find("[ERROR] Bitmap import failed, unable to set bitmap of size 16 x 16 for glyph 3 (C)."),
              std::string::npos)
        << log;
    // Still glyph 2 alone: the refused import did not leave an empty record for glyph 3 behind.
    EXPECT_EQ(w.function()->strikeHandle().listCount(), 1);
    EXPECT_EQ(fieldMetrics(w), "4 4 0 0 4");
    chosen.clear();
    import();
    // A cancelled file dialog ends the import without a word in the log, unlike a cancelled target
    // dialog, which writes a note.
    EXPECT_TRUE(log.empty()) << log;
    captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
    const std::vector<ToolStrike> after = toolStrikes(path.toStdString());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].ppemX, 16);
    ASSERT_EQ(after[0].metrics.size(), 1u);
    EXPECT_EQ(after[0].metrics.at(2), "4 4 0 0 4");
    // The saved pixels are those of the second picture, the diagonal, so the replacement made with
    // Shift is what reached the file.
    EXPECT_EQ(after[0].rows.at(2), "*.../.*../..*./...*");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(OTFBitmapDisplay2Test, DropsOfImageFilesAndGlyphs)
{
    const QString path = fixtureCopy("eb.ttf", "dropped.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    std::unique_ptr<QZYNffOTF> other = openFont(QString::fromStdString(fixture("small.ttf")));
    // Both fonts are in the application's list, so the glyph of small.ttf dropped later comes from
    // an open file and has to be refused nevertheless.
    viewsApp()->setFiles({f.get(), other.get()});
    OTFBitmapDisplay2 w;
    w.show();
    QApplication::processEvents();
    captureOut([&] { w.setOTF(f.get(), 0); });
    // Drags reach the view from other programs too.
    EXPECT_TRUE(w.m_CharView->viewport()->acceptDrops() || w.m_CharView->acceptDrops());
    // 12 x 12: glyphs 3, 7, 20; glyph 7 shown.
    captureOut([&] { w.m_strike_scroll->setValue(1); });
    std::vector<QZYNModal::Request> asked;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Records and answers the message boxes; no file dialog is expected, since a drop brings its
    // own file.
    ModalAnswers modal([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return buttonAnswer(answer);
    });
    std::string log;
    // A dropped picture asks for the target like Import BMP (without file dialog).
    const QString picture = writeImage("dropped.png", 3, 5, [](int x, int) { return x == 1; });
    answerLineEdit([](QDialog &t) { typeAndOk(t, "9"); });
    log = captureOut([&] { EXPECT_TRUE(dropUrls(w, {QUrl::fromLocalFile(picture)})); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(w.function()->Gid(), 9);
    // Glyph 9 is put in order of its id, between 7 and 20, which makes the list 3, 7, 9, 20 and
    // its position 2.
    EXPECT_EQ(w.m_strike_scroll->value(), 2);
    // 2048 units, descender -483: the bottom row on -3 pixels.
    EXPECT_EQ(fieldMetrics(w), "5 3 0 2 3");
    // The picture held between drag enter and drop is given up once the drop is done.
    EXPECT_EQ(w.function()->droppedImage(), nullptr);
    // Files no picture reads, pictures too large, glyphs of another font or
    // beyond the font are refused at the drag.
    const std::string junk = tempDir() + "/junk.png";
    writeFile(junk, "not a picture");
    log = captureOut([&] { EXPECT_FALSE(dropUrls(w, {QUrl::fromLocalFile(QString::fromStdString(junk))})); });
    const QString wide = writeImage("wide-drop.png", 4000, 10, [](int, int) { return false; });
    log = captureOut([&] { EXPECT_FALSE(dropUrls(w, {QUrl::fromLocalFile(wide)})); });
    // The wide picture is read but does not fit a strike glyph. The message names glyph 9, the one
    // shown, as no target has been asked for at the drag stage.
    EXPECT_NE(log.find("[ERROR] Bitmap import failed, unable to set bitmap of size 4000 x 10 for glyph 9"),
              std::string::npos)
        << log;
    // Refused in turn are a glyph of another file, a glyph of the same file under another font
    // index, an id beyond the font's glyphs, and the font file itself, which names no glyph at
    // all.
    EXPECT_FALSE(dropUrls(w, {QZYNffFont::toUrl(other->filePath(), 0, {zynGidNumber(1)})}));
    EXPECT_FALSE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 1, {zynGidNumber(1)})}));
    log = captureOut([&] { EXPECT_FALSE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 0, {zynGidNumber(70000)})})); });
    EXPECT_NE(log.find("[ERROR] Glyph identifier 70000 out of range 0 - "), std::string::npos) << log;
    EXPECT_FALSE(dropUrls(w, {QUrl::fromLocalFile(f->filePath())}));
    // Refused drags leave nothing behind: no ids wait for a drop, and the strike still has its
    // four glyphs.
    EXPECT_TRUE(w.function()->droppedGids().empty());
    EXPECT_EQ(w.function()->strikeHandle().listCount(), 4);

    // Three glyphs of which the second (7) has a bitmap: the viewer moves to
    // it and asks with the shift hint only; refused, glyph 30 keeps its new
    // bitmap and glyph 40 is not rendered.
    captureOut([&] { w.m_strike_scroll->setValue(0); });
    asked.clear();
    answer = QMessageBox::Cancel;
    // The position is noted while the question is open, because afterwards it could no longer be
    // told whether the viewer moved before asking.
    int positionAsked = -1;
    // Answers in place of the first responder from here to the end of the test, and records into
    // the same list. It also checks that no override cursor is set while the user has to decide.
    ModalAnswers watch([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        positionAsked = w.m_strike_scroll->value();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return buttonAnswer(answer);
    });
    log = captureOut([&] {
        // The glyphs are handled in the order of the url, not by id: 30 is done before 7 is asked
        // about, and refusing 7 also stops 40.
        EXPECT_TRUE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 0, {zynGidNumber(30), zynGidNumber(7), zynGidNumber(40)})}));
    });
    const QString seven = f->gid2name(zynGidNumber(7), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Replace existing bitmap for glyph 7 (" + seven + ")\n(use shift key to skip dialogs)");
    EXPECT_EQ(positionAsked, 1);
    EXPECT_NE(log.find("[NOTE] User refused to replace existing glyph 7 (" + seven.toStdString() + ")."),
              std::string::npos)
        << log;
    std::unique_ptr<QZYNImage> rendered30(f->loadImage(0, ZYNGlyphIndex(30), 12, 12, 3));
    std::set<int> gids;
    // Collects the ids from the strike itself. 30 is there, 40 is not, and 9 comes from the
    // picture dropped before.
    for (int i = 0; i < w.function()->strikeHandle().listCount(); ++i)
        gids.insert(w.function()->strikeHandle().listINumber(unsigned(i), "GID"));
    EXPECT_EQ(gids, (std::set<int>{3, 7, 9, 20, 30}));
    // The viewer ends on the glyph of the refusal, as it was.
    EXPECT_EQ(w.function()->Gid(), 7);
    // Compared with the untouched fixture: the bitmap of glyph 7 survived the refusal.
    EXPECT_EQ(imageRows(shownImage(w)), toolStrikes(fixture("eb.ttf"))[0].rows.at(7));

    // One glyph with Ctrl while glyph 7 is shown: glyph 40's rendering
    // becomes glyph 7's bitmap; the question has no control-key hint.
    captureOut([&] { w.m_strike_scroll->setValue(1); });
    ASSERT_EQ(w.function()->Gid(), 7);
    asked.clear();
    answer = QMessageBox::Ok;
    {
        // The key is held through the drop and released when the block ends, since a later drop
        // expects the question that appears without Ctrl.
        HeldKey ctrl(w, Qt::Key_Control, Qt::ControlModifier);
        log = captureOut([&] { EXPECT_TRUE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 0, {zynGidNumber(40)})})); });
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Replace existing bitmap for glyph 7 (" + seven + ")\n(use shift key to skip dialogs)");
    std::unique_ptr<QZYNImage> rendered40(f->loadImage(0, ZYNGlyphIndex(40), 12, 12, 3));
    // With Ctrl the shown glyph remains the target, so glyph 7 now carries the rendering of 40,
    // and 40 gets no bitmap of its own.
    EXPECT_EQ(w.function()->Gid(), 7);
    EXPECT_EQ(imageRows(shownImage(w)), imageRows(rendered40.get()));
    // One glyph shown elsewhere (3) replacing 20 without Ctrl: the viewer
    // moves there and hints at both keys; Shift skips the question.
    captureOut([&] { w.m_strike_scroll->setValue(0); });
    asked.clear();
    log = captureOut([&] { EXPECT_TRUE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 0, {zynGidNumber(20)})})); });
    // The hint about the control key is given only where it would change the result: a single
    // glyph was dropped, and its target is not the one on display.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              "Replace existing bitmap for glyph 20 (" + f->gid2name(zynGidNumber(20), 0)
                  + ")\n(use control key to keep the target, use shift key to skip dialogs)");
    asked.clear();
    {
        // Glyph 3 has a bitmap, so without Shift this drop would bring up the question. It is
        // replaced silently.
        HeldKey shift(w, Qt::Key_Shift, Qt::ShiftModifier);
        log = captureOut([&] { EXPECT_TRUE(dropUrls(w, {QZYNffFont::toUrl(f->filePath(), 0, {zynGidNumber(3)})})); });
    }
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    saveShot(w, "otfbitmapdisplay2-dropped");

    const std::vector<ToolStrike> before = toolStrikes(fixture("eb.ttf"));
    // Starts from the fixture's 12 x 12 strike and enters the changes one by one: 3 and 20 get
    // their own renderings, 7 that of glyph 40, 30 its new one. Glyph 9 is written out by hand: 3
    // wide, 5 high, ink in the middle column.
    std::map<int, std::string> expected = before[0].rows;
    std::unique_ptr<QZYNImage> rendered3(f->loadImage(0, ZYNGlyphIndex(3), 12, 12, 3));
    std::unique_ptr<QZYNImage> rendered20(f->loadImage(0, ZYNGlyphIndex(20), 12, 12, 3));
    expected[3] = imageRows(rendered3.get());
    expected[7] = imageRows(rendered40.get());
    expected[9] = ".*./.*./.*./.*./.*.";
    expected[20] = imageRows(rendered20.get());
    expected[30] = imageRows(rendered30.get());
    captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
    const std::vector<ToolStrike> after = toolStrikes(path.toStdString());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].rows, expected);
    // Starts at 1, since only the first size was worked on; the remaining strikes must come back
    // unchanged.
    for (size_t s = 1; s < before.size(); ++s)
        EXPECT_EQ(after[s].rows, before[s].rows) << s;
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(OTFBitmapDisplay2Test, DamagedTablesShowTheirNoteAndNoStrike)
{
    // With the location table damaged no sizes can be listed. With the data table damaged the four
    // sizes are still listed, but none of them has a bitmap to show.
    struct
    {
        const char *font;
        int sizes;
    } cases[] = {{"trunceblc.ttf", 0}, {"truncebdt.ttf", 4}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.font);
        std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture(c.font)));
        OTFBitmapDisplay2 w;
        w.show();
        std::string log = captureOut([&] { w.setOTF(f.get(), 0); });
        EXPECT_EQ(w.m_size_combo->count(), c.sizes);
        // No glyph bitmap can be shown.
        EXPECT_EQ(shownImage(w), nullptr);
        for (int s = 0; s < c.sizes; ++s) {
            captureOut([&] { choose(w.m_size_combo, s); });
            EXPECT_EQ(shownImage(w), nullptr);
        }
        QZYNffXNode table;
        // Picks the damaged table of the case, the data table if there are sizes and the location
        // table if not. Its failure text must also stand in the window title.
        table.moveOP(f.get(), c.sizes ? "/OTF/EBDT" : "/OTF/EBLC");
        const QString note = OTFDisplay::tableFailureText(table);
        EXPECT_FALSE(note.isEmpty());
        EXPECT_NE(w.windowTitle().indexOf(" - " + note), -1) << w.windowTitle().toStdString();
        // Clicks and drops on a damaged strike change nothing.
        captureOut([&] { QTest::mouseClick(w.m_CharView->viewport(), Qt::LeftButton); });
        EXPECT_FALSE(f->changed());
    }
}

// ---------------------------------------------------------------- on an X display

// The drag source of the program's run on a virtual X display
// (tests/tools/run_bitmapview.py): a small window that drags the file named
// by VELMO_DRAG_FILE with the real pointer (xdotool presses on it, moves to
// the bitmap viewer of a running velmo and releases); the target must take
// the copy.
class BitmapDragOnScreen : public ::testing::Test
{
protected:
    // Skipping in SetUp keeps the test body from running. Both conditions are needed: offscreen
    // platforms have no real pointer, and without the variable there is no file to drag.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("VELMO_DRAG_FILE"))
            GTEST_SKIP() << "needs an X display and a target (tests/tools/run_bitmapview.py)";
    }
};

namespace {

class DragSource : public QWidget
{
public:
    // Stays IgnoreAction until a drag has ended, so a window that was never pressed fails the
    // final check as a refused drag does.
    Qt::DropAction result = Qt::IgnoreAction;
    bool done = false;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        // The mime data belongs to the drag after setMimeData, and Qt deletes the drag itself when
        // it is over, so nothing is freed here.
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(qEnvironmentVariable("VELMO_DRAG_FILE"))});
        drag->setMimeData(data);
        // Blocks in its own event loop until the button is released and returns what the target
        // did. done is set only afterwards, so the waiting test never reads an unfinished result.
        result = drag->exec(Qt::CopyAction);
        done = true;
    }
};

} // namespace

TEST_F(BitmapDragOnScreen, DragSourceOfAnImageFile)
{
    isolateSettings();
    DragSource source;
    source.setWindowTitle("velmo drag source");
    // A fixed place and size let a script press on the window without searching for it.
    source.setGeometry(20, 40, 160, 100);
    source.show();
    QElapsedTimer clock;
    clock.start();
    // Waits up to 60 seconds for a drag to begin and end. qWait handles events, so the mouse press
    // and the whole drag run inside it; the time is not looked at again until a running drag is
    // over.
    while (!source.done && clock.elapsed() < 60000)
        QTest::qWait(20);
    EXPECT_TRUE(source.done);
    EXPECT_EQ(source.result, Qt::CopyAction);
}

TEST_F(OTFBitmapDisplay2Test, ACollectionsFontChoiceClearsTheUndoStacks)
{
    std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc")));
    OTFBitmapDisplay2 w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    EXPECT_TRUE(w.m_ttc_groupbox->isVisible());
    EXPECT_TRUE(w.m_ttc_combo->isEnabled());
    // More than one font is needed for the choice of another below.
    EXPECT_GT(w.m_ttc_combo->count(), 1);
    // No bitmap tables: kind 0, nothing to show.
    EXPECT_EQ(w.function()->ebflags(), 0);
    EXPECT_EQ(w.m_size_combo->count(), 0);
    QZYNEditor *editor = w.function()->editor();
    // Any values will do, as only the emptiness of the stacks is looked at. They stand for steps
    // that belong to the font shown now and would make no sense on another one.
    editor->undoStack().push(5);
    editor->redoStack().push(6);
    captureOut([&] { choose(w.m_ttc_combo, 2); });
    // The new font index must have reached the scene, and both stacks must be empty.
    EXPECT_EQ(w.scene()->characterItem()->fontIndex, 2u);
    EXPECT_TRUE(editor->undoStack().keys().isEmpty());
    EXPECT_TRUE(editor->redoStack().keys().isEmpty());
    // The same font again changes nothing.
    editor->undoStack().push(5);
    captureOut([&] { choose(w.m_ttc_combo, 2); });
    // Choosing the current entry again must not count as a change, or the user would lose the undo
    // steps for nothing.
    EXPECT_FALSE(editor->undoStack().keys().isEmpty());
}

TEST_F(OTFBitmapDisplay2Test, FollowsChangesOfTheStrikesMadeElsewhere)
{
    const QString path = fixtureCopy("eb.ttf", "watched.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    OTFBitmapDisplay2 w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    captureOut([&] { choose(w.m_size_combo, 1); });
    captureOut([&] { w.m_strike_scroll->setValue(1); });
    // The second size, 12 x 14, at its second glyph: neither is the default, so a viewer that fell
    // back to the first size or glyph would be noticed.
    ASSERT_EQ(w.function()->Gid(), 37);
    // A width written elsewhere (another viewer's field) reloads the shown
    // bitmap: one column less; the position stays.
    const std::string rows = imageRows(shownImage(w));
    // A handle of its own on the same strike list. The change goes through the font's data and not
    // through the viewer's field, so the viewer can learn of it only from the font's signals.
    QZYNffXNode strike(w.function()->strikeHandle());
    captureOut([&] { strike.changeListINumber(1, "metrics/width", 6, true); });
    EXPECT_EQ(w.m_width_edit->text(), "6");
    EXPECT_EQ(w.m_strike_scroll->value(), 1);
    const QZYNImage *shown = shownImage(w);
    // Fatal on null, since the width is read through this pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 6);
    EXPECT_NE(imageRows(shown), rows);
    // A strike made elsewhere (a second viewer) refills the sizes; the
    // current size stays.
    OTFBitmapDisplay2 other;
    // Two viewers on one font. The strike is made in the second, and the first has to follow
    // without being touched.
    captureOut([&] { other.setOTF(f.get(), 0); });
    // The 0 clears the fill box explicitly, so the new strike stays empty whatever was remembered
    // before.
    answerLineEdit([](QDialog &d) { typeAndOk(d, "30", 0); });
    captureOut([&] { QTest::mouseClick(other.m_new_button, Qt::LeftButton); });
    EXPECT_EQ(items(w.m_size_combo), (QStringList{"12 x 12", "12 x 14", "16 x 16", "20 x 20", "30 x 30"}));
    // Refilling a combo box would normally drop its choice. The first viewer has to keep its size
    // and glyph, while the one that made the strike moves on to it.
    EXPECT_EQ(w.m_size_combo->currentText(), "12 x 14");
    EXPECT_EQ(w.function()->Gid(), 37);
    EXPECT_EQ(other.m_size_combo->currentText(), "30 x 30");
}

// The viewer's form in German and Japanese.
TEST_F(OTFBitmapDisplay2Test, GermanAndJapanese)
{
    // The expected texts are UTF-8, which is why they go through fromUtf8 in the comparisons.
    struct Case
    {
        const char *file, *title, *metrics, *import, *strike;
    };
    const Case cases[] = {
        {":/velmo_de", "OTF-Bitmapanzeige", "Glyphenmetriken", "BMP importieren", "Neuer Strike..."},
        {":/velmo_jp", "OTF \u30d3\u30c3\u30c8\u30de\u30c3\u30d7\u8868\u793a", "\u30b0\u30ea\u30d5\u30e1\u30c8\u30ea\u30af\u30b9",
         "BMP \u3092\u30a4\u30f3\u30dd\u30fc\u30c8", "\u65b0\u3057\u3044\u30b9\u30c8\u30e9\u30a4\u30af..."},
    };
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        // Installed before the window is constructed, because the form takes its texts while it is
        // being built.
        QCoreApplication::installTranslator(&tr);
        {
            // The window lives in a block of its own and is gone before the translator is removed,
            // so it does not see the change of language.
            OTFBitmapDisplay2 w;
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title)) << c.file;
            EXPECT_EQ(w.m_glyphmetrics_groupbox->title(), QString::fromUtf8(c.metrics)) << c.file;
            EXPECT_EQ(w.m_import_button->text(), QString::fromUtf8(c.import)) << c.file;
            EXPECT_EQ(w.m_new_button->text(), QString::fromUtf8(c.strike)) << c.file;
        }
        // The next round, and the tests after this one, begin without the language just tested.
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_otfbitmapdisplay2
} // namespace
