// The single-window strike viewer on the fonts of bitmap_fixture.py: table
// pairs and the glyph widget's bitmap bits, strike sizes, glyphs and metric
// fields against fontTools; stepping by scroll bar and glyph id; a metric
// typed into its field reaching the strike and the save road; the shared
// settings; a font without bitmaps; the window outliving its file (the
// opener's close connection is removed by setOTF). Also run on the xcb
// platform under xvfb-run (run_bitmapview.py).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "bitmapfixture.h"
#include "otfbitmapdisplay.h"
#include "qzynffcharwidget.h"
#include "qzynffotf.h"
#include "qzynsettings.h"
#include "viewsapp.h"

// Each test opens a fixture font, hands it to an OTFBitmapDisplay with setOTF and then drives the
// window's own combo boxes, scroll bar, spin box and fields. What the window shows is compared
// with the ToolStrike lists fontTools reads from the same file, whose metrics are looked up by
// glyph id. The order of choices matters: a table pair fills the size box, a size fills the range
// of strike glyphs, and the scroll position then picks the glyph the fields are bound to. Calls
// that may print run inside captureOut. The fixture isolates the settings first, because the
// window reads them when it is constructed.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfbitmapdisplay {

using namespace velmotest;
using namespace bitmaptest;

namespace {

// The order height, width, bearing X, bearing Y, advance is that of the metrics strings in
// ToolStrike, so both can be compared as whole strings: "9 8 1 7 11" is 9 high, 8 wide and
// advances by 11.
std::string fieldMetrics(OTFBitmapDisplay &w)
{
    return (w.m_height_edit->text() + " " + w.m_width_edit->text() + " " + w.m_horiBearingX_edit->text() + " "
            + w.m_horiBearingY_edit->text() + " " + w.m_horiAdvance_edit->text())
        .toStdString();
}

// Works by key events instead of setText, because QLineEdit reports textEdited and returnPressed
// only for user input. Deleting the selection first keeps the old digits out of the new value, and
// Return ends the edit.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class OTFBitmapDisplayTest : public ::testing::Test
{
protected:
    // Runs before a test constructs its window, so a test finds only the settings it wrote itself,
    // and no open files are left in the application's list.
    void SetUp() override
    {
        isolateSettings();
        viewsApp()->setFiles({});
    }
    // As a member of the fixture it exists before the test body runs and is destroyed after it, so
    // it outlives the fonts opened there.
    NodeDictionary dict;
};

TEST_F(OTFBitmapDisplayTest, StrikesGlyphsAndMetricsEqualFontTools)
{
    const std::vector<ToolStrike> tool = toolStrikes(fixture("eb.ttf"));
    // The second argument selects the bloc/bdat pair; without it the EBLC/EBDT pair is read.
    const std::vector<ToolStrike> toolBloc = toolStrikes(fixture("both.ttf"), true);
    ASSERT_EQ(tool.size(), 4u);
    ASSERT_EQ(toolBloc.size(), 1u);
    // The kind is what ebflags() gives right after setOTF: 1 for a single pair under either
    // spelling, 5 for a font with both pairs while bloc/bdat, the first entry, is current.
    struct
    {
        const char *font;
        QStringList pairs;
        int kind;
    } cases[] = {{"eb.ttf", {"EBLC/EBDT"}, 1}, {"bloc.ttf", {"bloc/bdat"}, 1}, {"both.ttf", {"bloc/bdat", "EBLC/EBDT"}, 5}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.font);
        std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture(c.font)));
        OTFBitmapDisplay w;
        w.show();
        captureOut([&] { w.setOTF(f.get(), 0); });
        EXPECT_NE(w.windowTitle().indexOf("Bitmap Viewer - " + QString(c.font)), -1) << w.windowTitle().toStdString();
        EXPECT_EQ(items(w.m_ebdtbdat_combo), c.pairs);
        EXPECT_EQ(w.ebflags(), c.kind);
        EXPECT_EQ(w.filenode(), f.get());
        EXPECT_EQ(w.fontindex(), 0u);
        EXPECT_TRUE(w.m_CharWidget->settings.guideflags() & 4);
        for (int pair = 0; pair < int(c.pairs.size()); ++pair) {
            captureOut([&] { choose(w.m_ebdtbdat_combo, pair); });
            // Only the first entry of both.ttf shows the bloc strikes. The EBLC strikes of
            // both.ttf and the strikes of bloc.ttf are expected to equal those of eb.ttf.
            const bool bloc16 = std::string(c.font) == "both.ttf" && pair == 0;
            const int flags = w.m_CharWidget->settings.showflags();
            // Of these two bits exactly one is set: 0x2000000 while the bloc pair of both.ttf is
            // current, 0x1000000 otherwise, also for bloc.ttf, whose single pair has kind 1.
            EXPECT_EQ(flags & 0x3000000, w.ebflags() == 5 ? 0x2000000 : 0x1000000);
            const std::vector<ToolStrike> &expected = bloc16 ? toolBloc : tool;
            // Fatal on a mismatch, since the loop below uses the same index for the size box and
            // the expected strikes.
            ASSERT_EQ(w.m_size_combo->count(), int(expected.size()));
            for (int s = 0; s < int(expected.size()); ++s) {
                SCOPED_TRACE(s);
                captureOut([&] { choose(w.m_size_combo, s); });
                const ToolStrike &t = expected[size_t(s)];
                EXPECT_EQ(w.m_CharWidget->pixelSizeX, t.ppemX);
                EXPECT_EQ(w.m_CharWidget->pixelSizeY, t.ppemY);
                ASSERT_NE(w.m_CharWidget->supData, nullptr);
                EXPECT_EQ(w.m_CharWidget->supData->guideLines.guidelines().griddata.x_num, t.ppemX);
                EXPECT_EQ(w.m_CharWidget->supData->guideLines.guidelines().griddata.y_num, t.ppemY);
                // isVisibleTo asks whether the bar is hidden within its window, whatever the state
                // of the window itself. A strike with a single glyph has nothing to step through.
                EXPECT_EQ(w.m_strike_scroll->isVisibleTo(&w), t.metrics.size() > 1);
                EXPECT_EQ(w.m_gid_spinbox->isEnabled(), t.metrics.size() > 1);
                int position = 0;
                for (const auto &g : t.metrics) {
                    // Positions count along with the glyph ids of the metrics, so the test also
                    // demands that the viewer lists a strike's glyphs in that order.
                    captureOut([&] { w.m_strike_scroll->setValue(position++); });
                    EXPECT_EQ(w.GID(), g.first);
                    EXPECT_EQ(int(w.m_CharWidget->gid), g.first);
                    EXPECT_EQ(w.m_gid_spinbox->value(), g.first);
                    EXPECT_EQ(fieldMetrics(w), g.second) << g.first;
                    EXPECT_EQ(w.m_CharWidget->label, QString("%1 (%2)").arg(g.first).arg(w.glyphname()));
                }
            }
        }
        saveShot(w, QString("otfbitmapdisplay-") + QString(c.font).section('.', 0, 0));
    }
    // No table pair: everything empty.
    std::unique_ptr<QZYNffOTF> f = openFont(QString::fromStdString(fixture("cbdt.ttf")));
    OTFBitmapDisplay w;
    captureOut([&] { w.setOTF(f.get(), 0); });
    // Kind 0 stands for no usable pair. The window says "no glyph" in two ways: its own GID() is
    // -1, the glyph widget holds NoGlyph.
    EXPECT_EQ(w.ebflags(), 0);
    EXPECT_EQ(w.m_size_combo->count(), 0);
    EXPECT_FALSE(w.m_size_combo->isEnabled());
    EXPECT_FALSE(w.m_ebdtbdat_combo->isEnabled());
    EXPECT_FALSE(w.m_strike_scroll->isVisibleTo(&w));
    EXPECT_FALSE(w.m_gid_spinbox->isEnabled());
    EXPECT_EQ(w.m_gid_spinbox->maximum(), 0);
    EXPECT_EQ(w.GID(), -1);
    EXPECT_EQ(w.m_CharWidget->gid, QZYNffCharacter::NoGlyph);
    EXPECT_TRUE(w.strikeHandle().path().constData()[0] == 0);
}

TEST_F(OTFBitmapDisplayTest, StepsByGlyphIdAndWritesTypedMetrics)
{
    // A copy, because the test later saves over the path it opened.
    const QString path = fixtureCopy("eb.ttf", "single-typed.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path);
    OTFBitmapDisplay w;
    w.show();
    captureOut([&] { w.setOTF(f.get(), 0); });
    // 12 x 12: glyphs 3, 7, 20.
    struct
    {
        // An id missing from the strike goes on in the direction of travel. From glyph 7, typing
        // 10 moves up to 20 and typing 5 moves down to 3; from 20, 19 moves down to 7; from 3, 8
        // passes over 7 and reaches 20.
        int from, typed, position;
    } steps[] = {{1, 10, 2}, {1, 5, 0}, {2, 19, 1}, {0, 8, 2}};
    for (auto &s : steps) {
        captureOut([&] { w.m_strike_scroll->setValue(s.from); });
        // With -1 the search gives the current position instead of looking for an id.
        EXPECT_EQ(w.findStrikeIndexByGID(-1), s.from);
        captureOut([&] { w.m_gid_spinbox->setValue(s.typed); });
        EXPECT_EQ(w.m_strike_scroll->value(), s.position) << s.typed;
        EXPECT_EQ(w.m_gid_spinbox->value(), w.GID());
    }
    // The width typed for glyph 7 reaches the strike's value.
    captureOut([&] { w.m_strike_scroll->setValue(1); });
    ASSERT_EQ(w.GID(), 7);
    EXPECT_EQ(w.metricspath("horiAdvance"), QByteArray("/OTF/EBLC/bitmapSizeTable#0/strike#1/metrics/horiAdvance"));
    captureOut([&] { typeInto(w.m_horiAdvance_edit, "11"); });
    QZYNffXNode advance;
    advance.moveOP(f.get(), "/OTF/EBLC/bitmapSizeTable#0/strike#1/metrics/horiAdvance");
    EXPECT_EQ(advance.inumber(), 11);
    EXPECT_TRUE(f->changed());
    // Another glyph rebinds the fields.
    captureOut([&] { w.m_strike_scroll->setValue(2); });
    // Glyph 20 shows its own advance of 7; a field still bound to glyph 7 would show 11.
    EXPECT_EQ(w.m_horiAdvance_edit->text(), "7");
    captureOut([&] { EXPECT_EQ(f->saveAs(path), 1); });
    const std::vector<ToolStrike> after = toolStrikes(path.toStdString());
    std::vector<ToolStrike> before = toolStrikes(fixture("eb.ttf"));
    // Only the last of the five numbers differs from the fixture. The loop then demands that the
    // other glyphs, the other strikes and the pixels survived the save.
    before[0].metrics[7] = "9 8 1 7 11";
    ASSERT_EQ(after.size(), before.size());
    for (size_t s = 0; s < after.size(); ++s) {
        EXPECT_EQ(after[s].metrics, before[s].metrics) << s;
        EXPECT_EQ(after[s].rows, before[s].rows) << s;
    }
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST_F(OTFBitmapDisplayTest, SharedSettings)
{
    uSet.setValue("/display/bitmap/zoom", 45);
    uSet.setValue("/display/bitmap/outline", true);
    {
        // The inner scope destroys the window before the store is read again.
        OTFBitmapDisplay w;
        EXPECT_EQ(w.m_zoom_spinbox->value(), 45);
        EXPECT_TRUE(w.m_outline_checkbox->isChecked());
        EXPECT_EQ(w.m_CharWidget->zoomIndex(), 45);
        EXPECT_TRUE(w.m_CharWidget->settings.showflags() & 0x2);
        clickCheckBox(w.m_outline_checkbox);
        EXPECT_FALSE(w.m_CharWidget->settings.showflags() & 0x2);
        w.m_zoom_spinbox->setValue(30);
        EXPECT_EQ(w.m_CharWidget->zoomIndex(), 30);
        w.settingsIO(QZYNSettings::Write);
        EXPECT_EQ(w.windowTitle(), "OTF Bitmap Display");
    }
    EXPECT_EQ(uSet.value("/display/bitmap/zoom").toInt(), 30);
    EXPECT_FALSE(uSet.value("/display/bitmap/outline").toBool());
    EXPECT_FALSE(uSet.contains("/display/bitmap/autofill"));
    // A zoom that is no number keeps the form's (20), with a warning
    // naming the key.
    uSet.setValue("/display/bitmap/zoom", "x");
    // Warnings add up over the run, so the test counts from here.
    const int warned = uSet.warnings().size();
    OTFBitmapDisplay w;
    EXPECT_EQ(w.m_zoom_spinbox->value(), 20);
    ASSERT_EQ(uSet.warnings().size(), warned + 1);
    EXPECT_TRUE(uSet.warnings().last().startsWith("[WARNING] The setting \"/display/bitmap/zoom\" in "));
}

TEST_F(OTFBitmapDisplayTest, OutlivesItsFile)
{
    // Released from its unique_ptr because the test deletes the file itself while the window is
    // still open.
    auto *f = openFont(QString::fromStdString(fixture("eb.ttf"))).release();
    OTFBitmapDisplay w;
    w.show();
    // An opener's close-on-destruction made before setOTF is gone after it.
    QObject::connect(f, SIGNAL(destroyed()), &w, SLOT(close()));
    captureOut([&] { w.setOTF(f, 0); });
    captureOut([&] { w.m_strike_scroll->setValue(1); });
    ASSERT_EQ(w.GID(), 7);
    captureOut([&] { delete f; });
    // Fails if the connection made above survived setOTF, as destroying the file would then close
    // the window.
    EXPECT_TRUE(w.isVisible());
    // Nothing refers to the file any more; using the window does nothing.
    EXPECT_EQ(w.filenode(), nullptr);
    EXPECT_EQ(w.m_CharWidget->gid, QZYNffCharacter::NoGlyph);
    EXPECT_EQ(w.m_size_combo->count(), 0);
    EXPECT_EQ(w.m_ebdtbdat_combo->count(), 0);
    EXPECT_EQ(w.GID(), -1);
    // The slots are called directly, since the emptied combo boxes have no entry left to choose.
    // None of them, nor a typed metric or a repaint, may reach the deleted file.
    captureOut([&] {
        w.setEbdtBdatIndex();
        w.setSizeIndex();
        w.setStrikeIndex();
        w.setFontIndex(0);
        w.m_gid_spinbox->setValue(20);
        typeInto(w.m_width_edit, "3");
        w.repaint();
    });
    EXPECT_EQ(w.filenode(), nullptr);
    saveShot(w, "otfbitmapdisplay-closedfile");
}

} // namespace test_otfbitmapdisplay
} // namespace
