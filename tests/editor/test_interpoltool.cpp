// The interpolation tool of the glyph editor window: its record's equality,
// the control dialog's conversions and ranges, the stored values held to
// their ranges, interpolations between glyphs of DejaVuSans and of
// FreeSerif and FreeSerifBold (Complex checked by fontTools'
// varLib.interpolatable), the pending interpolation committed, cancelled,
// dropped when nothing was added, when a source's file closes and when the
// window closes, In-Glyph picking with the mouse, and fontTools'
// varLib.instancer as the oracle of a halfway instance.
#include <gtest/gtest.h>

#include <QStatusBar>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QDialogButtonBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "outlinefonts.h"
#include "qzynffcharacter.h"
#include "qzynffcharselector.h"
#include "qzynfffuncinterpol.h"
#include "qzynffinterpolcontrol.h"
#include "qzynsettings.h"
#include "qzynvalidator.h"
#include "rwbdata.h"
#include "viewsapp.h"
#include "workertoolwindow.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_interpoltool {

using namespace velmotest;
using namespace workertools;
using P = QZYNffInterpolParameter;

namespace {

struct ToolWindow : ToolWindowBase
{
    ToolWindow(const std::string &font, unsigned gid) : ToolWindowBase(font, gid) { init(); }
    // A font file of the test's own, edited in place.
    ToolWindow(const std::string &path_, unsigned gid, bool)
        : ToolWindowBase([&] { return new QZYNffOTF(QString::fromStdString(path_), 3); }, gid)
    {
        path = path_;
        init();
    }
    ~ToolWindow() { viewsApp()->setFiles({}); }
    // The browser lists the file, so the page's font selectors show it.
    void init()
    {
        viewsApp()->setFiles({file.get()});
        QApplication::processEvents();
        tool = function<QZYNffFuncCharInterpol>();
        findBox(tool);
    }
    QZYNffInterpolParamWidget *interpolPage() const { return page<QZYNffInterpolParamWidget>(tool); }
    QZYNffInterpolControl *dialog() const { return tool->controlDialog(window.get()); }
    // Source i the glyph gid of file f, every contour.
    void setSource(int i, QZYNffFile *f, unsigned gid)
    {
        P p = tool->parameter();
        p.file[i] = f;
        p.fontIndex[i] = 0;
        p.gid[i] = gid;
        p.contours[i].rangeArray().clear();
        tool->setParameter(p);
    }
    void setFactors(int fx, int fy, int dx = 0, int dy = 0)
    {
        P p = tool->parameter();
        p.fx = fx;
        p.fy = fy;
        p.dx = dx;
        p.dy = dy;
        tool->setParameter(p);
    }
    void setFlags(int on, int off)
    {
        P p = tool->parameter();
        p.flags = (p.flags | on) & ~off;
        tool->setParameter(p);
    }
    void flush()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QZYNffFuncCharInterpol *tool = nullptr;
};

using Points = std::vector<std::pair<float, float>>;

// Points of a buffer from first to last (all for -1), moved so that their
// smallest x and y are 0.
Points shape(const rwb_data *b, int first = 0, int last = -1)
{
    Points p;
    if (last < 0)
        last = b->zqtot - 1;
    float x0 = 1e30f, y0 = 1e30f;
    for (int i = first; i <= last; ++i) {
        x0 = std::min(x0, b->x[i]);
        y0 = std::min(y0, b->y[i]);
    }
    for (int i = first; i <= last; ++i)
        p.emplace_back(b->x[i] - x0, b->y[i] - y0);
    return p;
}

void expectSame(const Points &a, const Points &b, float tol, const char *what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].first, b[i].first, tol) << what << " point " << i;
        EXPECT_NEAR(a[i].second, b[i].second, tol) << what << " point " << i;
    }
}

// A glyph's outline buffer as the font holds it now.
struct Glyph
{
    Glyph(QZYNffFile *f, unsigned gid)
    {
        c.setFontInfo(f, 0);
        c.setCharInfo(gid);
        o = c.outline();
    }
    QZYNffCharacter c;
    QZYNOutline *o = nullptr;
};

// A fontTools command's font in the test's temporary folder.
std::string madeFont(const std::string &command, const std::string &name)
{
    const std::string path = tempDir() + "/" + name;
    const std::string cmd = fontToolsPython() + " " + command + " > /dev/null 2>&1";
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, cmd.c_str(), path.c_str());
    EXPECT_EQ(runCommand(buffer), 0) << buffer;
    return path;
}

// The numbers of a fontTools answer, in order.
std::vector<double> numbers(const std::string &text)
{
    std::vector<double> v;
    const char *s = text.c_str();
    while (*s) {
        if (*s == '-' || (*s >= '0' && *s <= '9')) {
            char *end = nullptr;
            v.push_back(std::strtod(s, &end));
            s = end;
        } else {
            ++s;
        }
    }
    return v;
}

} // namespace

// ---------------------------------------------------------------- the record

TEST(InterpolRecord, EqualityFieldByFieldAndOverTheRanges)
{
    P base;
    QZYNffFuncCharInterpol::initParameter(base);
    EXPECT_EQ(base.flags, 4);
    EXPECT_EQ(base.gid[0], QZYNffCharacter::NoGlyph);
    base.contours[0].select(3, 7);
    base.contours[1].select(10, 12);
    QZYNffFile *someFile = reinterpret_cast<QZYNffFile *>(&base);
    struct Case
    {
        const char *what;
        void (*change)(P &, QZYNffFile *);
        bool equal;
    } cases[] = {
        {"unchanged", [](P &, QZYNffFile *) {}, true},
        {"file 1", [](P &p, QZYNffFile *f) { p.file[0] = f; }, false},
        {"file 2", [](P &p, QZYNffFile *f) { p.file[1] = f; }, false},
        {"font index 2", [](P &p, QZYNffFile *) { p.fontIndex[1] = 1; }, false},
        {"gid 1", [](P &p, QZYNffFile *) { p.gid[0] = 5; }, false},
        {"range end", [](P &p, QZYNffFile *) { p.contours[0].rangeArray()[0].last = 8; }, false},
        {"range count", [](P &p, QZYNffFile *) { p.contours[1].select(20, 21); }, false},
        {"ranges emptied", [](P &p, QZYNffFile *) { p.contours[1].rangeArray().clear(); }, false},
        {"limits", [](P &p, QZYNffFile *) { p.contours[0].lower = 2; p.contours[1].upper = 99; }, true},
        {"names", [](P &p, QZYNffFile *) { p.contours[0].ranges(4); }, true},
        {"fx", [](P &p, QZYNffFile *) { p.fx = 1; }, false},
        {"fy", [](P &p, QZYNffFile *) { p.fy = 1; }, false},
        {"dx", [](P &p, QZYNffFile *) { p.dx = -1; }, false},
        {"dy", [](P &p, QZYNffFile *) { p.dy = 1; }, false},
        {"bodysize", [](P &p, QZYNffFile *) { p.bodysize = 1000; }, false},
        {"flags", [](P &p, QZYNffFile *) { p.flags |= 8; }, false},
    };
    for (const Case &c : cases) {
        P p = base;
        c.change(p, someFile);
        EXPECT_EQ(PCmp(p, base), c.equal) << c.what;
        EXPECT_EQ(PEqual(base, p), c.equal) << c.what;
        // A copy owns its ranges: changing it leaves the original alone.
        P copy;
        PAssign(copy, p);
        EXPECT_TRUE(PCmp(copy, p)) << c.what;
        copy.contours[0].rangeArray().clear();
        EXPECT_FALSE(p.contours[0].rangeArray().empty()) << c.what;
    }
}

// ---------------------------------------------------------------- the control dialog

TEST(InterpolControl, ConversionsFollowingFactorsAndRanges)
{
    QZYNffInterpolControl d(nullptr, Qt::WindowFlags());
    std::vector<P> told;
    QObject::connect(&d, &QZYNffInterpolControl::parameterChanged, [&](const P &p) { told.push_back(p); });
    P p;
    QZYNffFuncCharInterpol::initParameter(p);
    p.flags = 0;
    p.bodysize = 1000;
    d.setP(p);
    EXPECT_TRUE(told.empty()) << "setP tells nothing";
    EXPECT_EQ(d.ui.m_dx_slider->minimum(), -2000);
    EXPECT_EQ(d.ui.m_dy_slider->maximum(), 2000);
    // The extrapolation range: -50 % to 150 %.
    EXPECT_EQ(d.ui.m_fx_slider->minimum(), -5000);
    EXPECT_EQ(d.ui.m_fx_slider->maximum(), 15000);
    struct Case
    {
        QLineEdit *edit;
        QSlider *slider;
        const char *text;
        int value;
    } cases[] = {
        {d.ui.m_fx_edit, d.ui.m_fx_slider, "50", 5000},      {d.ui.m_fx_edit, d.ui.m_fx_slider, "12.345", 1234},
        {d.ui.m_fy_edit, d.ui.m_fy_slider, "-12.345", -1234}, {d.ui.m_fx_edit, d.ui.m_fx_slider, "150", 15000},
        {d.ui.m_fx_edit, d.ui.m_fx_slider, "400", 15000},     {d.ui.m_fy_edit, d.ui.m_fy_slider, "-70", -5000},
        {d.ui.m_dx_edit, d.ui.m_dx_slider, "10.5", 11},       {d.ui.m_dx_edit, d.ui.m_dx_slider, "-10.5", -11},
        {d.ui.m_dy_edit, d.ui.m_dy_slider, "10.49", 10},      {d.ui.m_dy_edit, d.ui.m_dy_slider, "5000", 2000},
    };
    for (const Case &c : cases) {
        typeInto(c.edit, c.text);
        EXPECT_EQ(c.slider->value(), c.value) << c.text;
    }
    P now = d.formP();
    EXPECT_EQ(now.fx, 15000);
    EXPECT_EQ(now.fy, -5000);
    EXPECT_EQ(now.dx, -11);
    EXPECT_EQ(now.dy, 2000);
    // A finished edit that leaves the slider where it was keeps its text.
    EXPECT_EQ(d.ui.m_fx_edit->text(), "400");
    typeInto(d.ui.m_fx_edit, "100");
    EXPECT_EQ(d.ui.m_fx_edit->text(), d.numberValidator()->value(100.0));
    typeInto(d.ui.m_fx_edit, "150");
    // y-factor = x-factor: checking it copies x to y; then either slider
    // moves the other and one record with both equal goes out.
    d.ui.m_fxy_checkbox->setChecked(true);
    EXPECT_EQ(d.ui.m_fy_slider->value(), 15000);
    for (QSlider *s : {d.ui.m_fx_slider, d.ui.m_fy_slider}) {
        told.clear();
        const int v = s == d.ui.m_fx_slider ? 2500 : -1500;
        s->setValue(v);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].fx, v);
        EXPECT_EQ(told[0].fy, v);
        EXPECT_TRUE(told[0].flags & P::SameFactors);
        EXPECT_EQ(d.ui.m_fx_edit->text(), d.ui.m_fy_edit->text());
    }
    // setP with the bit: turning the box on copies x into y; with the box
    // on already, y is mirrored into x.
    d.ui.m_fxy_checkbox->setChecked(false);
    P q = p;
    q.fx = 3000;
    q.fy = 7000;
    q.flags = P::SameFactors;
    d.setP(q);
    EXPECT_EQ(d.ui.m_fx_slider->value(), 3000);
    EXPECT_EQ(d.ui.m_fy_slider->value(), 3000);
    q.fx = 1000;
    q.fy = 6000;
    d.setP(q);
    EXPECT_EQ(d.ui.m_fx_slider->value(), 6000);
    EXPECT_EQ(d.ui.m_fy_slider->value(), 6000);
    // Without the bit both go their own way; a record of body size 0 pins
    // the offsets.
    q.flags = 0;
    q.bodysize = 0;
    q.dx = 300;
    q.dy = -300;
    d.setP(q);
    EXPECT_FALSE(d.ui.m_fxy_checkbox->isChecked());
    EXPECT_EQ(d.ui.m_dx_slider->value(), 0);
    EXPECT_EQ(d.ui.m_dy_slider->value(), 0);
    typeInto(d.ui.m_dx_edit, "40");
    EXPECT_EQ(d.formP().dx, 0);
    // The rest of the record passes through.
    q.gid[1] = 77;
    q.flags = P::Complex | P::Pending;
    d.setP(q);
    EXPECT_EQ(d.formP().gid[1], 77u);
    EXPECT_EQ(d.formP().flags, P::Complex | P::Pending);
}

// ---------------------------------------------------------------- settings

TEST(InterpolSettings, StoredValuesHeldToTheirRanges)
{
    struct Case
    {
        int body, fx, fy, flags;
        int wantBody, wantFx, wantFy, wantFlags;
    } cases[] = {
        {2048, 5000, -2000, 1, 2048, 5000, -2000, 1},
        {16384, 15000, -5000, 6, 16384, 15000, -5000, 6},
        {16385, 99999, -99999, 9, 0, 15000, -5000, 1},
        {-3, 2147483647, -2147483647 - 1, 0x2a, 0, 15000, -5000, 0x22},
    };
    for (const Case &c : cases) {
        isolateSettings();
        uSet.setValue("/function/interpol/bodysize", c.body);
        uSet.setValue("/function/interpol/fx", c.fx);
        uSet.setValue("/function/interpol/fy", c.fy);
        uSet.setValue("/function/interpol/dx", 12);
        uSet.setValue("/function/interpol/dy", -7);
        uSet.setValue("/function/interpol/flags", c.flags);
        QZYNffFuncCharInterpol t;
        t.settingsIO(QZYNSettings::Read);
        const P &p = t.parameter();
        EXPECT_EQ(p.bodysize, c.wantBody) << c.body;
        EXPECT_EQ(p.fx, c.wantFx) << c.fx;
        EXPECT_EQ(p.fy, c.wantFy) << c.fy;
        EXPECT_EQ(p.flags, c.wantFlags) << c.flags;
        EXPECT_EQ(p.dx, 12);
        EXPECT_EQ(p.dy, -7);
        EXPECT_FALSE(t.isPending());
        // Written back unchanged.
        t.settingsIO(QZYNSettings::Write);
        EXPECT_EQ(uSet.value("/function/interpol/fx").toInt(), c.wantFx);
    }
}

// ---------------------------------------------------------------- DejaVuSans: glyphs as sources

TEST(InterpolTool, GlyphSourcesPendingCommitCancelAndTheDialog)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    const unsigned l = glyphId(font, "l"), I = glyphId(font, "I"), o = glyphId(font, "o"), n = glyphId(font, "n");
    ToolWindow w(font, o);
    ASSERT_NE(w.tool, nullptr);
    EXPECT_EQ(w.tool->toolName(), "Interpolation");
    EXPECT_FALSE(w.tool->toolAction()->icon().isNull());
    w.check(w.tool);
    ASSERT_NE(w.interpolPage(), nullptr);
    EXPECT_EQ(w.tool->parameter().bodysize, 2048);
    w.setSource(0, w.file.get(), l);
    w.setSource(1, nullptr, QZYNff::NoIndex);
    EXPECT_EQ(w.tool->preparedSource(0), nullptr);
    EXPECT_EQ(w.tool->isExecutable(), 2);
    EXPECT_FALSE(w.interpolPage()->ui.m_exec_button->isEnabled()) << "one source only";
    w.setSource(1, w.file.get(), I);
    ASSERT_NE(w.tool->preparedSource(0), nullptr);
    EXPECT_EQ(w.tool->isExecutable(), 3);
    EXPECT_TRUE(w.interpolPage()->ui.m_exec_button->isEnabled());
    EXPECT_EQ(w.interpolPage()->formP().gid[1], I) << "the page shows the sources";
    const Glyph gl(w.file.get(), l), gI(w.file.get(), I);
    ASSERT_TRUE(gl.o && gI.o);
    const int count = w.outline()->numberOfPoints();
    const Points before = w.contourPoints();
    // cancel() with nothing pending changes nothing.
    const P rest = w.tool->parameter();
    w.tool->cancel();
    EXPECT_TRUE(PCmp(rest, w.tool->parameter()));
    EXPECT_EQ(w.undoCount(), 0);
    // The defaults give source 1, 10000 source 2 (placed at the mean of
    // both sources' corners).
    w.press(w.interpolPage()->ui.m_exec_button);
    ASSERT_TRUE(w.tool->isPending());
    EXPECT_TRUE(w.tool->parameter().flags & P::Pending);
    const rwb_data *b = w.outline()->buffer();
    ASSERT_GT(b->zqtot, count);
    expectSame(shape(b, count), shape(gl.o->buffer()), 0.01f, "fx 0: 'l'");
    QZYNffInterpolControl *d = w.dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Interpolation");
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(d->ui.m_fxy_checkbox->isChecked());
    EXPECT_EQ(d->ui.m_dx_slider->maximum(), 4096);
    typeInto(d->ui.m_fx_edit, "100");
    EXPECT_EQ(w.tool->parameter().fx, 10000);
    EXPECT_EQ(w.tool->parameter().fy, 10000);
    b = w.outline()->buffer();
    expectSame(shape(b, count), shape(gI.o->buffer()), 0.01f, "fx 10000: 'I'");
    // Halfway, shifted by the offsets.
    typeInto(d->ui.m_fx_edit, "50");
    const float x50 = w.outline()->buffer()->x[count];
    typeInto(d->ui.m_dx_edit, "100");
    EXPECT_NEAR(w.outline()->buffer()->x[count], x50 + 100, 0.01);
    EXPECT_EQ(w.outline()->buffer()->zqtot, int(gl.o->buffer()->zqtot) + count) << "recomputed, not appended";
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-interpolation-pending").isEmpty());
    EXPECT_FALSE(saveShot(*d, "glypheditor-interpolation-control").isEmpty());
    {
        // The dialog over the window with the pending result, as on a screen.
        QPixmap shot = w.window->grab();
        QPainter painter(&shot);
        painter.drawPixmap(QPoint(40, shot.height() - d->height() - 40), d->grab());
        painter.end();
        QDir().mkpath(VELMO_TEST_SHOTS);
        EXPECT_TRUE(shot.save(QString(VELMO_TEST_SHOTS) + "/glypheditor-interpolation-control-over-result.png"));
    }
    EXPECT_FALSE(saveShot(*w.interpolPage(), "glypheditor-interpolation-page").isEmpty());
    // Closing the dialog's window is refused and cancels.
    QCloseEvent close;
    const std::string said = captureOut([&] { QApplication::sendEvent(d, &close); });
    EXPECT_FALSE(close.isAccepted());
    EXPECT_NE(said.find("close event for Interpolation."), std::string::npos) << said;
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.dialog(), nullptr);
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_EQ(w.contourPoints(), before);
    // Again, committed by OK: one undo entry, the added points the only ones
    // selected; the result saved into the font.
    w.press(w.interpolPage()->ui.m_exec_button);
    ASSERT_NE(w.dialog(), nullptr);
    typeInto(w.dialog()->ui.m_fx_edit, "50");
    const std::string trace = captureOut([&] { w.press(w.dialog()->ui.m_dialog_button_box->button(QDialogButtonBox::Ok)); });
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.dialog(), nullptr);
    EXPECT_EQ(w.undoCount(), 1);
    const int total = w.outline()->numberOfPoints();
    EXPECT_EQ(total, count + int(gl.o->buffer()->zqtot));
    const ZYNPointSet sel = w.outline()->pointSelection(w.outline()->selection);
    ASSERT_EQ(sel.rangeArray().size(), 1u);
    EXPECT_EQ(sel.rangeArray()[0].first, uint32_t(count));
    EXPECT_EQ(sel.rangeArray()[0].last, uint32_t(total - 1));
    // The saved glyph is a source's file: the tool hears of the change.
    EXPECT_NE(trace.find("QZYNffFuncCharInterpol::watchBaseFormat( )"), std::string::npos) << trace;
    EXPECT_EQ(Glyph(w.file.get(), o).o->numberOfPoints(), total);
    // Deactivating while pending restores the glyph and drops the entry.
    w.tool->execute();
    ASSERT_TRUE(w.tool->isPending());
    EXPECT_EQ(w.undoCount(), 2);
    w.tool->toolAction()->setChecked(false);
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfPoints(), total);
    EXPECT_EQ(w.tool->sourceModel(0), nullptr);
    EXPECT_EQ(w.tool->preparedSource(0), nullptr);
    EXPECT_EQ(w.dialog(), nullptr);
    // Sources that stopped preparing: a pending interpolation that added
    // nothing ends without an undo entry at the second execute().
    w.check(w.tool);
    w.setSource(1, nullptr, QZYNff::NoIndex);
    EXPECT_EQ(w.tool->preparedSource(0), nullptr);
    EXPECT_FALSE(w.interpolPage()->ui.m_exec_button->isEnabled());
    w.tool->execute();
    ASSERT_TRUE(w.tool->isPending());
    EXPECT_EQ(w.outline()->numberOfPoints(), total);
    w.tool->execute();
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.undoCount(), 1) << "nothing unchanged committed";
    EXPECT_EQ(w.outline()->numberOfPoints(), total);
    // Another units per em resets the offsets; the same keeps them.
    w.setSource(1, w.file.get(), I);
    for (int other : {0, 1}) {
        P p = w.tool->parameter();
        p.bodysize = other ? 1000 : 2048;
        p.dx = 30;
        p.dy = -40;
        w.tool->setParameter(p);
        w.fn()->loadCharacter(other ? n : o);
        QApplication::processEvents();
        EXPECT_EQ(w.tool->parameter().bodysize, 2048);
        EXPECT_EQ(w.tool->parameter().dx, other ? 0 : 30);
        EXPECT_EQ(w.tool->parameter().dy, other ? 0 : -40);
    }
    // The editor shows a glyph of FreeSerif (1000 units per em) and then
    // DejaVuSans again: each change of font resets the offsets.
    {
        auto serif = std::make_unique<QZYNffOTF>(
            QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "u-FreeSerif.otf")), 3);
        for (QZYNffFile *f : {static_cast<QZYNffFile *>(serif.get()), static_cast<QZYNffFile *>(w.file.get())}) {
            w.setFactors(0, 0, 25, -35);
            ASSERT_EQ(w.tool->parameter().dx, 25);
            captureOut([&] {
                w.window->setFontInfo(f, 0);
                w.window->setCharInfo(f == w.file.get() ? o : glyphId("FreeSerif.otf", "o"));
            });
            QApplication::processEvents();
            EXPECT_EQ(w.tool->parameter().bodysize, f == w.file.get() ? 2048 : 1000);
            EXPECT_EQ(w.tool->parameter().dx, 0);
            EXPECT_EQ(w.tool->parameter().dy, 0);
        }
    }
    EXPECT_EQ(w.item()->fileNode.owner(), w.file.get());
    // The window closes while an interpolation is pending: the tool cancels
    // it first; the font keeps the glyph as committed and the next editor
    // starts afresh.
    w.tool->execute();
    ASSERT_TRUE(w.tool->isPending());
    const int nPoints = Glyph(w.file.get(), o).o->numberOfPoints();
    w.window.reset();
    EXPECT_EQ(Glyph(w.file.get(), o).o->numberOfPoints(), nPoints);
    w.open(o);
    auto *again = w.function<QZYNffFuncCharInterpol>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->parameter().flags & P::Pending);
}

// ---------------------------------------------------------------- FreeSerif: Complex, files closing

TEST(InterpolTool, ComplexMastersAndASourceFileClosing)
{
    isolateSettings();
    ToolWindow w("FreeSerif.otf", glyphId("FreeSerif.otf", "x"));
    auto bold = std::make_unique<QZYNffOTF>(
        QString::fromStdString(copyToTemp(fontPath("FreeSerifBold.otf"), "bold-FreeSerifBold.otf")), 3);
    QZYNffFile *const boldFile = bold.get();
    viewsApp()->setFiles({w.file.get(), bold.get()});
    QApplication::processEvents();
    w.check(w.tool);
    const unsigned o = glyphId("FreeSerif.otf", "o"), a = glyphId("FreeSerif.otf", "a");
    const unsigned oBold = glyphId("FreeSerifBold.otf", "o");
    // Point counts that differ: no buffers, Execute off, also with Complex
    // off on glyphs of like structure but other points.
    w.setSource(0, w.file.get(), o);
    w.setSource(1, w.file.get(), a);
    EXPECT_EQ(w.tool->preparedSource(0), nullptr);
    EXPECT_FALSE(w.interpolPage()->ui.m_exec_button->isEnabled());
    // The disabled button says why, in its tool tip and the status bar.
    const QString why = "Execute needs sources of one structure: the two sources differ in their contours or in the "
                        "points of a contour.";
    EXPECT_EQ(w.interpolPage()->ui.m_exec_button->toolTip(), why);
    EXPECT_EQ(w.interpolPage()->ui.m_exec_button->statusTip(), why);
    QStatusBar *bar = w.window->findChild<QStatusBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentMessage(), why);
    // 'o' of both weights with Complex: masters fontTools accepts.
    w.setSource(1, bold.get(), oBold);
    w.interpolPage()->ui.m_complex_checkbox->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.tool->parameter().flags & P::Complex);
    const rwb_data *m0 = w.tool->preparedSource(0), *m1 = w.tool->preparedSource(1);
    ASSERT_NE(m0, nullptr);
    ASSERT_NE(m1, nullptr);
    EXPECT_TRUE(w.interpolPage()->ui.m_exec_button->isEnabled());
    EXPECT_EQ(w.interpolPage()->ui.m_exec_button->toolTip(), "");
    EXPECT_EQ(bar->currentMessage(), "");
    const MasterPair pair = masterPair("o", m0->k, m0->x, m0->y, m0->zqtot, m1->k, m1->x, m1->y, m1->zqtot);
    EXPECT_EQ(interpolatableIncompatibility("be", {pair}), "");
    const std::vector<std::string> problems = interpolatableProblems("be", {pair});
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.back(), "checked 1");
    // Pending with the bold source; the bold file closes in the browser: the
    // interpolation is cancelled, that source forgotten, nothing prepared.
    const int count = w.outline()->numberOfPoints();
    w.press(w.interpolPage()->ui.m_exec_button);
    ASSERT_TRUE(w.tool->isPending());
    EXPECT_GT(w.outline()->numberOfPoints(), count);
    viewsApp()->setFiles({w.file.get()});
    QApplication::processEvents();
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.outline()->numberOfPoints(), count);
    EXPECT_EQ(w.undoCount(), 0);
    // The closed file is no source any more (the page may offer a font
    // still open in its place).
    EXPECT_NE(w.tool->parameter().file[1], boldFile);
    EXPECT_EQ(w.tool->parameter().file[0], w.file.get());
    EXPECT_EQ(w.tool->sourceModel(1)->fileNode.owner(), w.tool->parameter().file[1]);
    EXPECT_EQ(w.dialog(), nullptr);
    // The file node itself goes while it is a source again (its handle
    // loses its owner): forgotten the same way.
    viewsApp()->setFiles({w.file.get(), bold.get()});
    w.setSource(1, bold.get(), oBold);
    ASSERT_NE(w.tool->preparedSource(0), nullptr);
    w.tool->execute();
    ASSERT_TRUE(w.tool->isPending());
    {
        // The browser's list goes without a word.
        const QSignalBlocker quiet(viewsApp());
        viewsApp()->setFiles({w.file.get()});
    }
    bold.reset();
    w.flush();
    EXPECT_FALSE(w.tool->isPending());
    EXPECT_EQ(w.outline()->numberOfPoints(), count);
    EXPECT_EQ(w.undoCount(), 0);
    EXPECT_NE(w.tool->parameter().file[1], boldFile);
    // Nothing of it is used again: the page and the tool go on.
    w.setSource(1, w.file.get(), o);
    EXPECT_NE(w.tool->preparedSource(0), nullptr);
    viewsApp()->setFiles({});
}

// ---------------------------------------------------------------- In-Glyph

TEST(InterpolTool, InGlyphPickingWithTheMouse)
{
    isolateSettings();
    // The ellipsis of DejaVuSans: three dots of one structure.
    const std::string font = "DejaVuSans.ttf";
    ToolWindow w(font, glyphId(font, "ellipsis"));
    w.check(w.tool);
    QZYNOutline *o = w.outline();
    ASSERT_EQ(o->numberOfContours(), 3);
    // In-Glyph off: no mouse event reaches the tool.
    EXPECT_EQ(w.tool->activity() & 0xd, 0);
    w.interpolPage()->ui.m_inglyph_checkbox->click();
    QApplication::processEvents();
    const P &p = w.tool->parameter();
    ASSERT_TRUE(p.flags & P::InGlyph);
    EXPECT_EQ(w.tool->activity() & 0xd, 0xd);
    EXPECT_EQ(p.file[0], w.file.get());
    EXPECT_EQ(p.gid[1], w.item()->gid);
    EXPECT_FALSE(w.interpolPage()->selector(0)->fontSelector() == nullptr);
    EXPECT_EQ(w.tool->isExecutable(), 1) << "whole glyph both times";
    EXPECT_EQ(w.interpolPage()->formP().gid[0], w.item()->gid) << "the page shows the edited glyph";
    EXPECT_FALSE(w.interpolPage()->ui.m_gid1_edit->isEnabled());
    ASSERT_TRUE(w.item()->supData);
    ASSERT_EQ(w.item()->supData->extraSelections.size(), 2u);
    // A point of each contour, on the screen.
    auto pointOf = [&](int c) {
        int f = 0, l = 0;
        o->getContourRange(c, f, l);
        return w.pointPos(f + 1);
    };
    auto group = [&](int i) {
        std::vector<int> cs;
        QZYNOutlineSelection s(w.tool->parameter().contours[i], QZYNOutlineSelection::SelContour);
        const ZYNPointSet c = o->contourSelection(s);
        for (int k = 0; k < o->numberOfContours(); ++k)
            if (c.is_selected(uint32_t(k)))
                cs.push_back(k);
        return cs;
    };
    w.click(pointOf(0));
    EXPECT_EQ(group(0), (std::vector<int>{0}));
    w.click(pointOf(1), Qt::ShiftModifier);
    EXPECT_EQ(group(1), (std::vector<int>{1}));
    w.click(pointOf(2), Qt::NoModifier, Qt::MiddleButton);
    EXPECT_EQ(group(1), (std::vector<int>{2}));
    w.click(pointOf(1), Qt::ControlModifier, Qt::MiddleButton);
    EXPECT_EQ(group(1), (std::vector<int>{1, 2})) << "Control toggles";
    w.click(pointOf(2), Qt::ControlModifier, Qt::MiddleButton);
    EXPECT_EQ(group(1), (std::vector<int>{1}));
    EXPECT_FALSE(w.tool->rubberBand());
    // A double click far from every point takes the nearest contour.
    int f2 = 0, l2 = 0;
    o->getContourRange(2, f2, l2);
    const QPoint near2 = w.viewPos(o->buffer()->x[f2] - 40, o->buffer()->y[f2] - 40);
    QTest::mouseDClick(w.port(), Qt::LeftButton, Qt::NoModifier, near2);
    QApplication::processEvents();
    EXPECT_EQ(group(0), (std::vector<int>{2}));
    // A press on empty canvas drags a rubber band; its release fills the
    // released button's group with the contours inside.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int c : {2}) {
        int f = 0, l = 0;
        o->getContourRange(c, f, l);
        for (int i = f; i <= l; ++i) {
            x0 = std::min(x0, o->buffer()->x[i]);
            x1 = std::max(x1, o->buffer()->x[i]);
            y0 = std::min(y0, o->buffer()->y[i]);
            y1 = std::max(y1, o->buffer()->y[i]);
        }
    }
    const QPoint from = w.viewPos(x0 - 60, y0 - 60), to = w.viewPos(x1 + 60, y1 + 60);
    QTest::mousePress(w.port(), Qt::LeftButton, Qt::ShiftModifier, from);
    QApplication::processEvents();
    EXPECT_TRUE(w.tool->rubberBand());
    mouseDrag(w.port(), (from + to) / 2, Qt::LeftButton, Qt::ShiftModifier);
    mouseDrag(w.port(), to, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(w.port(), Qt::LeftButton, Qt::ShiftModifier, to);
    QApplication::processEvents();
    EXPECT_FALSE(w.tool->rubberBand());
    EXPECT_EQ(group(1), (std::vector<int>{2}));
    EXPECT_EQ(w.tool->isExecutable(), 1) << "the same dot twice";
    w.click(pointOf(1), Qt::ControlModifier, Qt::MiddleButton);
    EXPECT_EQ(group(1), (std::vector<int>{1, 2}));
    // Dashed and dotted on the glyph.
    EXPECT_FALSE(saveShot(*w.window, "glypheditor-interpolation-inglyph").isEmpty());
    // The glyph's own selection stays empty.
    EXPECT_TRUE(o->selection.rangeArray().empty());
    // Groups of other contour counts: nothing prepared; a right press is
    // taken and does nothing, a right release runs nothing.
    EXPECT_EQ(w.tool->isExecutable(), 0);
    QGraphicsSceneMouseEvent rightPress(QEvent::GraphicsSceneMousePress);
    rightPress.setButton(Qt::RightButton);
    rightPress.setAccepted(false);
    const P beforeRight = w.tool->parameter();
    w.tool->mousePressEvent(&rightPress);
    EXPECT_TRUE(rightPress.isAccepted());
    EXPECT_TRUE(PCmp(beforeRight, w.tool->parameter()));
    w.click(w.viewPos(x1 + 200, y1 + 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_FALSE(w.tool->isPending());
    // Two single dots correspond: a right release starts the interpolation
    // between them.
    w.click(pointOf(1));
    EXPECT_EQ(group(0), (std::vector<int>{1}));
    // A replacing click on a contour the group holds already keeps the group.
    w.click(pointOf(2), Qt::ShiftModifier);
    EXPECT_EQ(group(1), (std::vector<int>{1, 2}));
    w.click(pointOf(1), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(group(1), (std::vector<int>{2})) << "Shift with Control toggles in group 2";
    const int count = o->numberOfPoints();
    ASSERT_EQ(w.tool->isExecutable(), 1);
    w.click(w.viewPos(x1 + 200, y1 + 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(w.tool->isPending());
    EXPECT_GT(w.outline()->numberOfPoints(), count);
    w.tool->cancel();
    w.flush();
    EXPECT_EQ(w.outline()->numberOfPoints(), count);
    // Nothing picked: both sources the whole glyph, the result a copy of all
    // contours in place.
    P none = w.tool->parameter();
    none.contours[0].rangeArray().clear();
    none.contours[1].rangeArray().clear();
    w.tool->setParameter(none);
    ASSERT_EQ(w.tool->isExecutable(), 1);
    const Points before = w.contourPoints();
    const double twid = rwb_twid(w.outline()->buffer());
    w.tool->execute();
    w.tool->execute();
    w.flush();
    EXPECT_EQ(w.undoCount(), 1);
    const rwb_data *b = w.outline()->buffer();
    ASSERT_EQ(b->zqtot, 2 * count);
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(b->x[count + i], before[size_t(i)].first, 0.01) << i;
        EXPECT_NEAR(b->y[count + i], before[size_t(i)].second, 0.01) << i;
    }
    EXPECT_NEAR(rwb_twid(b), twid, 0.01);
    // In-Glyph off: the extra selections go, no mouse event reaches the tool.
    w.interpolPage()->ui.m_inglyph_checkbox->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.item()->supData->extraSelections.empty());
    EXPECT_EQ(w.tool->activity() & 0xd, 0);
    w.interpolPage()->ui.m_inglyph_checkbox->click();
    QApplication::processEvents();
    EXPECT_EQ(w.item()->supData->extraSelections.size(), 2u);
    // Deactivated: they go too.
    w.tool->toolAction()->setChecked(false);
    QApplication::processEvents();
    EXPECT_TRUE(w.item()->supData->extraSelections.empty());
    EXPECT_EQ(w.tool->activity() & 0xd, 0);
}

// ---------------------------------------------------------------- fontTools' instancer as the oracle

TEST(InterpolTool, HalfwayAlongTheWeightAxisAsTheInstancer)
{
    isolateSettings();
    const std::string var = madeFont("'" + std::string(VELMO_TEST_TOOLS) + "/var_font.py' '%s'", "var.ttf");
    const std::string def =
        madeFont("-m fontTools.varLib.instancer '" + var + "' wght=400 wdth=100 -o '%s'", "var-default.ttf");
    const std::string heavy =
        madeFont("-m fontTools.varLib.instancer '" + var + "' wght=900 wdth=100 -o '%s'", "var-heavy.ttf");
    const std::string half =
        madeFont("-m fontTools.varLib.instancer '" + var + "' wght=650 wdth=100 -o '%s'", "var-half.ttf");
    // 'A' varies along the weight axis alone, without intermediate region.
    ToolWindow w(def, 1, true);
    auto heavyFile = std::make_unique<QZYNffOTF>(QString::fromStdString(heavy), 3);
    viewsApp()->setFiles({w.file.get(), heavyFile.get()});
    w.check(w.tool);
    const int count = w.outline()->numberOfPoints();
    w.setSource(0, w.file.get(), 1);
    w.setSource(1, heavyFile.get(), 1);
    w.setFactors(5000, 5000);
    ASSERT_NE(w.tool->preparedSource(0), nullptr);
    w.tool->execute();
    w.tool->execute();
    w.flush();
    const rwb_data *b = w.outline()->buffer();
    const std::string coords = "list(f['glyf']['A'].getCoordinates(f['glyf'])[0])";
    const std::vector<double> xy = numbers(fontToolsEval(half, coords));
    ASSERT_EQ(xy.size(), 6u);
    ASSERT_GE(b->zqtot, count + 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b->x[count + i], xy[size_t(2 * i)], 0.5) << i;
        EXPECT_NEAR(b->y[count + i], xy[size_t(2 * i + 1)], 0.5) << i;
    }
    // Saved, read by fontTools: the default contour, then the instance's.
    const std::string saved = saveCopy(w, ".ttf");
    EXPECT_EQ(fontToolsEval(saved, "f['glyf']['A'].numberOfContours"), "2");
    const std::vector<double> got = numbers(fontToolsEval(saved, coords));
    ASSERT_EQ(got.size(), 12u);
    const std::vector<double> def0 = numbers(fontToolsEval(def, coords));
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(got[i], def0[i], 0.5) << i;
        EXPECT_NEAR(got[6 + i], xy[i], 0.5) << i;
    }
    viewsApp()->setFiles({});
}

// ---------------------------------------------------------------- on a display

// Run under xvfb-run on the xcb platform by run_interpoltool.py, with the
// real pointer (xdotool): the two In-Glyph groups clicked on the shown
// window's canvas (left, Shift+left), the interpolation started by a right
// click and the control dialog's OK clicked. Offscreen the same clicks go
// through QTest.
TEST(InterpolOnScreen, InGlyphGroupsPickedAndTheDialogCommitted)
{
    isolateSettings();
    const std::string font = "DejaVuSans.ttf";
    ToolWindow w(font, glyphId(font, "colon"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    const bool screen = QGuiApplication::platformName() == "xcb";
    w.check(w.tool);
    w.interpolPage()->ui.m_inglyph_checkbox->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.tool->parameter().flags & P::InGlyph);
    QZYNOutline *o = w.outline();
    ASSERT_EQ(o->numberOfContours(), 2);
    const int count = o->numberOfPoints();
    auto at = [](const QPoint &g) { return QString::number(g.x()) + " " + QString::number(g.y()); };
    // One click of the real pointer (or of QTest offscreen), waited for
    // until done reports true.
    auto click = [&](QWidget *target, const QPoint &p, const char *keys, int button,
                     const std::function<bool()> &done) {
        if (screen) {
            QString script = "xdotool mousemove " + at(target->mapToGlobal(p)) + " sleep 0.2";
            if (keys)
                script += QString(" keydown ") + keys;
            script += " click " + QString::number(button);
            if (keys)
                script += QString(" keyup ") + keys;
            EXPECT_TRUE(QProcess::startDetached("sh", {"-c", script}));
            for (int i = 0; i < 100 && !done(); ++i)
                QTest::qWait(50);
        } else {
            const Qt::MouseButton b =
                button == 1 ? Qt::LeftButton : button == 2 ? Qt::MiddleButton : Qt::RightButton;
            QTest::mouseClick(target, b, keys ? Qt::ShiftModifier : Qt::NoModifier, p);
            QApplication::processEvents();
        }
        EXPECT_TRUE(done());
    };
    auto first = [&](int c) {
        int f = 0, l = 0;
        o->getContourRange(c, f, l);
        return f;
    };
    click(w.port(), w.pointPos(first(0) + 1), nullptr, 1,
          [&] { return !w.tool->parameter().contours[0].rangeArray().empty(); });
    click(w.port(), w.pointPos(first(1) + 1), "shift", 1,
          [&] { return !w.tool->parameter().contours[1].rangeArray().empty(); });
    QZYNOutlineSelection g0(w.tool->parameter().contours[0], QZYNOutlineSelection::SelContour);
    QZYNOutlineSelection g1(w.tool->parameter().contours[1], QZYNOutlineSelection::SelContour);
    EXPECT_TRUE(o->contourSelection(g0).is_selected(0));
    EXPECT_FALSE(o->contourSelection(g0).is_selected(1));
    EXPECT_TRUE(o->contourSelection(g1).is_selected(1));
    ASSERT_EQ(w.tool->isExecutable(), 1);
    // A right click on empty canvas (near the view's corner, on the screen
    // wherever the window lies) starts it; the dialog comes up.
    const QPoint empty(12, 12);
    ASSERT_EQ(w.port()->childAt(empty), nullptr);
    click(w.port(), empty, nullptr, 3, [&] { return w.dialog() && w.dialog()->isVisible(); });
    ASSERT_NE(w.dialog(), nullptr);
    ASSERT_TRUE(w.tool->isPending());
    EXPECT_EQ(w.outline()->numberOfPoints(), count + first(1) - first(0));
    w.dialog()->ui.m_fx_slider->setValue(5000);
    QApplication::processEvents();
    EXPECT_FALSE(saveShot(*w.dialog(), "glypheditor-interpolation-control-screen").isEmpty());
    QAbstractButton *ok = w.dialog()->ui.m_dialog_button_box->button(QDialogButtonBox::Ok);
    click(ok, ok->rect().center(), nullptr, 1, [&] { return !w.tool->isPending(); });
    w.flush();
    EXPECT_EQ(w.dialog(), nullptr);
    EXPECT_EQ(w.undoCount(), 1);
    EXPECT_EQ(w.outline()->numberOfContours(), 3);
}

} // namespace test_interpoltool
} // namespace
