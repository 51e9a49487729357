// The side-by-side viewer as a user runs it: the program started with
// copies of DejaVuSans.ttf, FreeSerif.otf and NotoSansCJK-Regular.ttc, the
// viewer opened from Tools, a code typed, code sets and ranges chosen (sizes
// and glyphs checked against fontTools' best cmaps), clicks and the context
// menu, files closed and opened under it, and a picture of the scene.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <algorithm>
#include <climits>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynffbrowserwidget.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynffotf.h"
#include "qzynoutline.h"
#include "rwbdata.h"
#include "qzynffcharcompfunction.h"
#include "qzynffcharcomptool.h"
#include "qzynffitemtext.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "qzynunscaledtextitem.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charcomp {

using namespace velmotest;
using Index = QZYNffItemText::Index;

namespace {

struct StartFiles
{
    std::string folder;
    std::vector<std::string> paths;
};

StartFiles &startFiles()
{
    static StartFiles s;
    return s;
}

VelmoApplication *app()
{
    return static_cast<VelmoApplication *>(QCoreApplication::instance());
}

VelmoMainWindow *window()
{
    return qobject_cast<VelmoMainWindow *>(app()->mainWindow);
}

// What fontTools' best cmaps give for U+0041 and the three code sets.
struct Reference
{
    std::vector<std::pair<std::string, int>> fonts;
    struct Set
    {
        uint64_t count = 0;
        int64_t first = -1, last = -1;
    };
    std::map<std::string, Set> sets;
};

const Reference &reference()
{
    static Reference r;
    static bool done = false;
    if (done)
        return r;
    done = true;
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/charcomp_sets.py";
    const StartFiles &s = startFiles();
    std::string cmd = fontToolsPython() + " " + tool + " 0x41";
    for (const std::string &p : s.paths)
        cmd += " '" + p + "'";
    std::string out;
    std::vector<std::string> inputs = {tool};
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"})
        inputs.push_back(fontPath(name));
    EXPECT_TRUE(cachedCommandOutput("charcomp_sets", cmd, inputs, &out)) << cmd;
    std::istringstream in(out);
    std::string kind;
    while (in >> kind) {
        if (kind == "font") {
            std::string label;
            int gid = -1;
            in >> label >> gid;
            r.fonts.emplace_back(label, gid);
        } else if (kind == "set") {
            std::string name;
            Reference::Set set;
            in >> name >> set.count >> set.first >> set.last;
            r.sets[name] = set;
        }
    }
    return r;
}

QZYNffCharCompTool *openViewer()
{
    const auto before = window()->findChildren<QZYNffCharCompTool *>();
    window()->toolsMenu()->show();
    window()->compViewAction()->trigger();
    window()->toolsMenu()->hide();
    for (QZYNffCharCompTool *t : window()->findChildren<QZYNffCharCompTool *>())
        if (!before.contains(t))
            return t;
    return nullptr;
}

struct Viewer
{
    Viewer() : tool(openViewer())
    {
        if (tool) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(tool));
        }
    }
    ~Viewer()
    {
        if (guard)
            guard->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QZYNffCharCompFunction *f() const { return tool->function(); }
    QZYNffItemText *text() const { return tool->m_text_view->itemText(); }
    int lines() const { return int(text()->length(Index())); }
    QZYNffCharacterItem *glyph(int line) const { return text()->glyphValid(Index(line, 0)); }
    QString label(int line) const
    {
        const auto &info = f()->charInfo();
        return size_t(line) < info.size() && info[size_t(line)].label ? info[size_t(line)].label->text() : QString();
    }
    std::vector<int> positions() const
    {
        std::vector<int> p;
        for (const auto &c : f()->charInfo())
            p.push_back(c.position);
        return p;
    }
    void typeCode(const QString &code)
    {
        QLineEdit *e = tool->m_code_edit;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, code);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void typeRanges(const QString &ranges)
    {
        QLineEdit *e = tool->m_coderange_combo->lineEdit();
        e->setFocus();
        e->selectAll();
        if (ranges.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, ranges);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Chooses an entry of the code-set combo by keys, as a user does.
    void chooseCodeSet(const QString &text)
    {
        QComboBox *c = tool->m_codeset_combo;
        const int k = c->findText(text);
        ASSERT_GE(k, 0) << text.toStdString();
        c->setFocus();
        // The entry already shown is chosen again by a step away and back.
        if (c->currentIndex() == k)
            QTest::keyClick(c, k > 0 ? Qt::Key_Up : Qt::Key_Down);
        while (c->currentIndex() < k)
            QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > k)
            QTest::keyClick(c, Qt::Key_Up);
    }
    int steps() const { return tool->m_gid_scroll->maximum() - tool->m_gid_scroll->minimum() + 1; }
    // The code shown at a slider value.
    QString codeAt(int value)
    {
        tool->m_gid_scroll->setValue(value);
        return tool->m_code_edit->text();
    }
    // The view position of a line's glyph box centre.
    QPoint glyphPoint(int line) const
    {
        QZYNffCharacterItem *g = glyph(line);
        const QPointF c = g->mapToScene(g->CharBoxRect().center());
        return tool->m_text_view->mapFromScene(c);
    }
    QZYNffCharCompTool *tool;
    QPointer<QZYNffCharCompTool> guard{tool};
};

// Opens the context menu at a point of the view and answers it with the
// entry of the text (none: Escape); the entries' enabled states are kept.
// A disabled entry cannot be chosen: the menu is closed with Escape then.
std::map<QString, bool> contextMenu(Viewer &v, const QPoint &at, const QString &entry)
{
    std::map<QString, bool> states;
    bool answered = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || answered)
            return;
        answered = true;
        timer.stop();
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            states[a->text()] = a->isEnabled();
            if (a->text() == entry)
                chosen = a;
        }
        if (chosen && chosen->isEnabled()) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    timer.start();
    QWidget *vp = v.tool->m_text_view->viewport();
    QContextMenuEvent ev(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
    QApplication::sendEvent(vp, &ev);
    EXPECT_TRUE(answered);
    return states;
}

QZYNffFile *openFile(const std::string &path)
{
    for (QZYNffFile *f : app()->fileNodes())
        if (f->filePath() == QFileInfo(QString::fromStdString(path)).absoluteFilePath())
            return f;
    return nullptr;
}

void closeFile(QZYNffFile *f)
{
    ASSERT_NE(f, nullptr);
    window()->browserWidget()->findSelector(f)->setFocus();
    ModalAnswers no([](const QZYNModal::Request &) { return buttonAnswer(QMessageBox::No); });
    window()->m_close->trigger();
}

} // namespace

QApplication *createTestApplication(int &argc, char **argv)
{
    isolateSettings();
    StartFiles &s = startFiles();
    s.folder = tempDir();
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        s.paths.push_back(s.folder + "/" + name);
        writeFile(s.paths.back(), readFile(fontPath(name)));
    }
    // The application keeps the count by reference.
    static int count;
    char **args = commandLine(argc, argv, s.paths, count);
    return new VelmoApplication(count, args);
}

TEST(CharComp, ShowsEveryFontAndStepsThroughTheCodeSets)
{
    velmotest::isolateSettings();
    ASSERT_NE(window(), nullptr);
    // The entry of the Tools menu.
    ASSERT_NE(window()->compViewAction(), nullptr);
    EXPECT_EQ(window()->compViewAction()->text(), "Side by Side Viewer");
    EXPECT_TRUE(window()->toolsMenu()->actions().contains(window()->compViewAction()));
    const Reference &ref = reference();
    ASSERT_EQ(ref.fonts.size(), 12u);

    Viewer v;
    ASSERT_NE(v.tool, nullptr);
    // A top-level child of the main window, deleted on close.
    EXPECT_EQ(v.tool->parentWidget(), window());
    EXPECT_TRUE(v.tool->isWindow());
    EXPECT_TRUE(v.tool->testAttribute(Qt::WA_DeleteOnClose));
    ASSERT_EQ(v.lines(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(v.label(i).toStdString(), ref.fonts[size_t(i)].first) << i;
    EXPECT_EQ(v.label(0), "DejaVuSans.ttf");
    EXPECT_EQ(v.label(2), "NotoSansCJK-Regular.ttc#0");
    EXPECT_EQ(v.label(11), "NotoSansCJK-Regular.ttc#9");
    // The code-set combo: the two sets, then one entry per font.
    QComboBox *sets = v.tool->m_codeset_combo;
    ASSERT_EQ(sets->count(), 14);
    EXPECT_EQ(sets->itemText(0), "codes mapped in any font");
    EXPECT_EQ(sets->itemText(1), "codes mapped in all fonts");
    EXPECT_EQ(sets->itemText(2), "codes mapped in DejaVuSans.ttf but unmapped in other fonts");
    EXPECT_EQ(sets->itemText(13), "codes mapped in NotoSansCJK-Regular.ttc#9 but unmapped in other fonts");

    v.typeCode("0x41");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(int(v.glyph(i)->gid), ref.fonts[size_t(i)].second) << i;
    const QString code = v.f()->validator().value(0x41);
    EXPECT_TRUE(code.contains("41", Qt::CaseInsensitive)) << code.toStdString();
    EXPECT_EQ(v.tool->m_code_edit->text(), code);
    EXPECT_EQ(v.tool->windowTitle(), "Velmo Side by Side Viewer - " + code + " - A");

    // The sets, as sizes, first and last codes.
    const std::pair<QString, std::string> cases[] = {
        {"codes mapped in any font", "any"},
        {"codes mapped in all fonts", "all"},
        {"codes mapped in DejaVuSans.ttf but unmapped in other fonts", "unmapped0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        v.chooseCodeSet(c.first);
        EXPECT_EQ(sets->currentText(), c.first);
        const Reference::Set &want = ref.sets.at(c.second);
        ASSERT_GT(want.count, 0u);
        EXPECT_EQ(uint64_t(v.steps()), want.count);
        EXPECT_EQ(QZYNffCharCompFunction::codeCount(v.f()->codeSet()), want.count);
        EXPECT_EQ(v.codeAt(0), v.f()->validator().value(int(want.first)));
        EXPECT_EQ(v.codeAt(v.tool->m_gid_scroll->maximum()), v.f()->validator().value(int(want.last)));
    }

    // A range filter over all fonts' codes: 26 capitals; a code in a gap
    // returns the edit to the code shown.
    v.chooseCodeSet("codes mapped in any font");
    v.typeRanges("0x41-0x5A");
    EXPECT_EQ(v.steps(), 26);
    v.typeRanges("0x41-0x5A, 0x61-0x7A");
    EXPECT_EQ(v.steps(), 52);
    v.typeCode("0x61");
    EXPECT_EQ(v.tool->m_gid_scroll->value(), 26);
    const QString shown = v.tool->m_code_edit->text();
    v.typeCode("0x5F");
    EXPECT_EQ(v.tool->m_code_edit->text(), shown);
    EXPECT_EQ(v.tool->m_gid_scroll->value(), 26);
    // Clearing the range text removes the filter.
    v.typeRanges("");
    EXPECT_EQ(uint64_t(v.steps()), ref.sets.at("any").count);
    saveShot(*v.tool, "charcomp_three_files");
}

TEST(CharComp, ContextMenuClicksAndClosingFiles)
{
    velmotest::isolateSettings();
    Viewer v;
    ASSERT_NE(v.tool, nullptr);
    ASSERT_EQ(v.lines(), 12);
    v.typeCode("0x41");
    QZYNffCharCompFunction *f = v.f();
    std::vector<int> order(12);
    for (int i = 0; i < 12; ++i)
        order[size_t(i)] = i;
    EXPECT_EQ(v.positions(), order);

    // Clicks: a glyph is highlighted alone, a second click clears it, a
    // click beside the glyphs clears all.
    QWidget *vp = v.tool->m_text_view->viewport();
    auto selected = [&](int line) { return (v.glyph(line)->stateFlags & QZYNffCharacter::Selected) != 0; };
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, v.glyphPoint(1));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, v.glyphPoint(0));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, v.glyphPoint(0));
    EXPECT_FALSE(selected(0));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, v.glyphPoint(2));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(selected(i)) << i;

    // The menu on the first glyph: it cannot move left; nothing is hidden.
    auto states = contextMenu(v, v.glyphPoint(0), "Move Right");
    EXPECT_FALSE(states.at("Move Left"));
    EXPECT_TRUE(states.at("Move Right"));
    EXPECT_TRUE(states.at("Hide DejaVuSans.ttf"));
    EXPECT_FALSE(states.at("Show Hidden Left"));
    EXPECT_FALSE(states.at("Show Hidden Right"));
    EXPECT_TRUE(states.at("Reset"));
    std::swap(order[0], order[1]);
    EXPECT_EQ(v.positions(), order);
    // The glyphs follow: DejaVuSans now stands right of FreeSerif.
    EXPECT_GT(v.glyph(0)->pos().x(), v.glyph(1)->pos().x());
    // Beside the glyphs the menu has only the last three entries.
    states = contextMenu(v, QPoint(2, 2), QString());
    EXPECT_EQ(states.size(), 3u);
    // Move it back, then hide FreeSerif and the last collection font.
    contextMenu(v, v.glyphPoint(0), "Move Left");
    std::swap(order[0], order[1]);
    EXPECT_EQ(v.positions(), order);
    states = contextMenu(v, v.glyphPoint(11), "Move Right");
    EXPECT_FALSE(states.at("Move Right"));
    EXPECT_EQ(v.positions(), order);
    contextMenu(v, v.glyphPoint(1), "Hide FreeSerif.otf");
    EXPECT_EQ(v.positions(), (std::vector<int>{0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(v.glyph(1)->isVisible());
    EXPECT_FALSE(f->charInfo()[1].label->isVisible());
    // The hidden font's entry leaves the code-set combo.
    EXPECT_EQ(v.tool->m_codeset_combo->findText("codes mapped in FreeSerif.otf but unmapped in other fonts"), -1);
    contextMenu(v, v.glyphPoint(11), "Hide NotoSansCJK-Regular.ttc#9");
    EXPECT_EQ(v.positions(), (std::vector<int>{0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}));
    states = contextMenu(v, v.glyphPoint(0), "Show Hidden Left");
    EXPECT_TRUE(states.at("Show Hidden Left"));
    EXPECT_EQ(v.positions(), (std::vector<int>{2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}));
    contextMenu(v, v.glyphPoint(0), "Hide DejaVuSans.ttf");
    contextMenu(v, v.glyphPoint(1), "Show Hidden Right");
    EXPECT_EQ(v.positions(), (std::vector<int>{11, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    contextMenu(v, QPoint(2, 2), "Reset");
    EXPECT_EQ(v.positions(), order);
    testing::internal::CaptureStdout();
    f->dumpCharInfo();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ntotal=12, ninvisible=0, nvisible=12, ipos= 0 1 2 3 4 5 6 7 8 9 10 11\n");

    // "All fonts" depends on the visible fonts only, not on their order.
    v.chooseCodeSet("codes mapped in all fonts");
    const uint64_t all = QZYNffCharCompFunction::codeCount(f->codeSet());
    contextMenu(v, v.glyphPoint(0), "Move Right");
    v.chooseCodeSet("codes mapped in all fonts");
    EXPECT_EQ(QZYNffCharCompFunction::codeCount(f->codeSet()), all);

    // Closing the collection rebuilds: two lines in line order, the chosen
    // set kept; 1.8 of the size between two fonts, 3.6 with one.
    closeFile(openFile(startFiles().paths[2]));
    ASSERT_EQ(v.lines(), 2);
    EXPECT_EQ(v.positions(), (std::vector<int>{0, 1}));
    EXPECT_EQ(v.tool->m_codeset_combo->currentText(), "codes mapped in all fonts");
    EXPECT_EQ(v.tool->m_codeset_combo->count(), 4);
    auto labelWidth = [&](int line) { return f->charInfo()[size_t(line)].label->boundingRect().width(); };
    EXPECT_NEAR(labelWidth(0), QZYNffCharCompFunction::LabelShare * 216, 1e-9);
    EXPECT_NEAR(v.glyph(1)->pos().x() + v.glyph(1)->trans.matrix().dx() -
                    (v.glyph(0)->pos().x() + v.glyph(0)->trans.matrix().dx()),
                1.8 * 120, 1e-9);
    contextMenu(v, v.glyphPoint(1), "Hide FreeSerif.otf");
    EXPECT_NEAR(labelWidth(0), QZYNffCharCompFunction::LabelShare * 432, 1e-9);
    // One visible font: "all fonts" is its own set, its own unmapped entry empty.
    v.chooseCodeSet("codes mapped in all fonts");
    {
        QZYNffCharCompFunction::CodeSet own;
        f->fillFontCodeSel(0, own);
        EXPECT_TRUE(f->codeSet() == own);
        v.chooseCodeSet("codes mapped in DejaVuSans.ttf but unmapped in other fonts");
        EXPECT_TRUE(f->codeSet().isEmpty());
        EXPECT_EQ(v.steps(), 1);
        EXPECT_EQ(f->sliderCode(), -1);
        EXPECT_EQ(v.tool->m_code_edit->text(), f->validator().value(-1));
    }

    // A file whose name holds "#": its entry names it, but gives no codes.
    const std::string hashed = startFiles().folder + "/Deja#Vu.ttf";
    writeFile(hashed, readFile(fontPath("DejaVuSans.ttf")));
    window()->fileOpenPath(QString::fromStdString(hashed));
    ASSERT_EQ(v.lines(), 3);
    EXPECT_EQ(v.label(2), "Deja#Vu.ttf");
    v.chooseCodeSet("codes mapped in Deja#Vu.ttf but unmapped in other fonts");
    EXPECT_TRUE(f->codeSet().isEmpty());
    // Under one name twice (another folder), labels and entries read alike
    // and the entry takes the first line of that name.
    const std::string twin = tempDir() + "/DejaVuSans.ttf";
    writeFile(twin, readFile(fontPath("DejaVuSans.ttf")));
    window()->fileOpenPath(QString::fromStdString(twin));
    ASSERT_EQ(v.lines(), 4);
    EXPECT_EQ(v.label(3), v.label(0));
    const QString twinEntry = "codes mapped in DejaVuSans.ttf but unmapped in other fonts";
    EXPECT_EQ(v.tool->m_codeset_combo->findText(twinEntry), 2);
    EXPECT_EQ(v.tool->m_codeset_combo->itemText(5), twinEntry);
    v.chooseCodeSet(twinEntry);
    QZYNffCharCompFunction::CodeSet expected;
    f->fillUnmappedCodeSel(0, expected);
    EXPECT_TRUE(f->codeSet() == expected);
    EXPECT_EQ(f->stringIndexByName("DejaVuSans.ttf"), 0);
    EXPECT_EQ(f->stringIndexByName("DejaVuSans.ttf#0"), 0);
    EXPECT_EQ(f->stringIndexByName("DejaVuSans.ttf#1"), -1);
    EXPECT_EQ(f->stringIndexByName("Deja#Vu.ttf"), -1);
}

TEST(CharComp, SceneRectangleShownWhiteOnLightBlue)
{
    velmotest::isolateSettings();
    Viewer v;
    ASSERT_NE(v.tool, nullptr);
    v.typeCode("0x41");
    v.tool->resize(900, 400);
    QApplication::processEvents();
    QZYNffTextView *view = v.tool->m_text_view;
    // Zoomed out a little, so that the ground outside shows around the scene.
    view->setZoomFactor(view->zoomFactor() * 0.5);
    QApplication::processEvents();
    const QString path = saveShot(*v.tool, "charcomp_scene_rect");
    ASSERT_FALSE(path.isEmpty());
    const QImage shot = view->viewport()->grab().toImage();
    const QRect inside = view->mapFromScene(view->scene()->sceneRect()).boundingRect();
    const QColor blue = QColor(Qt::blue).lighter(190);
    // A corner of the viewport lies outside the scene rectangle.
    ASSERT_FALSE(inside.contains(QPoint(1, 1)));
    EXPECT_EQ(shot.pixel(1, 1), blue.rgb());
    EXPECT_EQ(shot.pixel(shot.width() - 2, shot.height() - 2), blue.rgb());
    // Inside, just within the top left corner, white.
    EXPECT_EQ(shot.pixel(inside.topLeft() + QPoint(2, 2)), QColor(Qt::white).rgb());
}

// The font names under the glyphs, as the view paints them: every label's
// text lies in a box of its own, at every window size the user picks (twelve
// fonts side by side when the program runs this test alone).
TEST(CharComp, FontLabelsDoNotOverlap)
{
    velmotest::isolateSettings();
    Viewer v;
    ASSERT_NE(v.tool, nullptr);
    v.typeCode("0x41");
    QZYNffTextView *view = v.tool->m_text_view;
    // Where the label's text lands on the viewport: its box mapped there,
    // the text laid out in it as the item paints it (centred, bottom,
    // shortened to the box's width).
    const QFontMetricsF metrics(view->viewport()->font());
    auto painted = [&](const QZYNUnscaledTextItem *l) {
        const QRectF box = view->viewportTransform().mapRect(l->sceneBoundingRect());
        return metrics.boundingRect(box, QZYNUnscaledTextItem::shownFlags(metrics, box.height()),
                                    l->shownText(metrics, box.width()));
    };
    auto glyphBox = [&](int line) {
        QZYNffCharacterItem *g = v.glyph(line);
        // Less a rounding's worth: a label may start where the box ends.
        return view->viewportTransform().mapRect(g->mapToScene(g->CharBoxRect()).boundingRect()).adjusted(0, 0, 0, -1e-6);
    };
    auto check = [&](const char *what) {
        std::vector<std::pair<QRectF, QRectF>> shown; // box, text
        std::vector<QString> names;
        for (const auto &c : v.f()->charInfo())
            if (c.label && c.label->isVisible()) {
                shown.emplace_back(c.label->sceneBoundingRect(), painted(c.label));
                names.push_back(c.label->text());
                EXPECT_EQ(c.label->toolTip(), c.label->text()) << what;
            }
        ASSERT_FALSE(shown.empty()) << what;
        // No text runs into a glyph's box.
        for (size_t i = 0; i < shown.size(); ++i)
            for (int g = 0; g < v.lines(); ++g)
                if (v.glyph(g) && v.glyph(g)->isVisible())
                    EXPECT_FALSE(shown[i].second.intersects(glyphBox(g)))
                        << what << ": text of " << names[i].toStdString() << " and glyph " << g;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].first.intersects(shown[j].first))
                    << what << ": boxes of " << names[i].toStdString() << " and " << names[j].toStdString();
                EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                    << what << ": texts of " << names[i].toStdString() << " and " << names[j].toStdString();
            }
    };
    for (const QSize size : {QSize(1280, 400), QSize(700, 300), QSize(1600, 900)}) {
        v.tool->resize(size);
        QApplication::processEvents();
        check(qPrintable(QStringLiteral("%1 fonts at %2x%3").arg(v.lines()).arg(size.width()).arg(size.height())));
    }
    saveShot(*v.tool, "charcomp_labels");
}

TEST(CharComp, CodeCountsHoldTheFullRange)
{
    velmotest::isolateSettings();
    using Set = QZYNffCharCompFunction::CodeSet;
    struct Case
    {
        Set set;
        uint64_t count;
        int maximum;
    };
    const Case cases[] = {
        {Set(), 0, 0},
        {Set(0x41, 0x5A), 26, 25},
        {Set(0, 0xFFFFFFFFu), uint64_t(1) << 32, INT_MAX},
        {Set(0x80000000u, 0xFFFFFFFFu), uint64_t(1) << 31, INT_MAX},
        {Set(0x80000001u, 0xFFFFFFFFu), (uint64_t(1) << 31) - 1, INT_MAX - 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QZYNffCharCompFunction::codeCount(c.set), c.count);
        EXPECT_EQ(QZYNffCharCompFunction::sliderMaximum(c.set), c.maximum);
    }
    EXPECT_DOUBLE_EQ(QZYNffCharCompFunction::spacingFactor(1), 3.6);
    EXPECT_DOUBLE_EQ(QZYNffCharCompFunction::spacingFactor(2), 1.8);
    EXPECT_DOUBLE_EQ(QZYNffCharCompFunction::spacingFactor(3), 1.2);
    EXPECT_DOUBLE_EQ(QZYNffCharCompFunction::spacingFactor(12), 1.2);
}

// The glyph of a font edited and saved, then edited again and saved under
// another name: a viewer opened after each save draws the glyph with the
// points as saved (the moved point moved, every other point where it was).
TEST(CharComp, DrawsTheGlyphAsSaved)
{
    velmotest::isolateSettings();
    auto *file = qobject_cast<QZYNffOTF *>(openFile(startFiles().paths[0]));
    ASSERT_NE(file, nullptr);
    const auto shown = [] {
        Viewer v;
        std::vector<std::pair<float, float>> pts;
        if (!v.tool)
            return pts;
        v.typeCode("0x42");
        QZYNffCharacterItem *g = v.glyph(0);
        QZYNOutline *o = g ? g->outline() : nullptr;
        rwb_data *b = o ? o->buffer() : nullptr;
        for (int i = 0; b && i < rwb_zqtot(b); ++i)
            pts.emplace_back(rwb_x(b)[i], rwb_y(b)[i]);
        return pts;
    };
    // Moves the first corner point from index `from` on (an on-curve point
    // between on-curve points, not a contour's first: a point of the file
    // itself, which no implied point moves with) of 'B' up by 40 units, saves
    // the font at path and gives the point's index.
    const auto editAndSave = [&](int from, const QString &path) {
        const unsigned gid = 37;
        std::unique_ptr<QZYNOutline> o(file->loadOutline(0, ZYNGlyphIndex(gid), 0, 0, 1.0, 1.0, 0));
        if (!o)
            return -1;
        rwb_data *b = o->buffer();
        const int16_t *k = rwb_k(b);
        int p = std::max(from, 1);
        while (p + 1 < rwb_zqtot(b) && (k[p] != 13 || k[p - 1] == 14 || k[p + 1] == 14 || k[p + 1] == 12))
            ++p;
        if (p + 1 >= rwb_zqtot(b))
            return -1;
        rwb_y(b)[p] += 40;
        rwb_update_charheader(b, 0, 1);
        if (!file->setOutline(0, ZYNGlyphIndex(gid), *o) || file->saveAs(path) != 1)
            return -1;
        return p;
    };
    const std::vector<std::pair<float, float>> before = shown();
    ASSERT_GT(before.size(), 6u);
    const int first = editAndSave(1, file->filePath());
    ASSERT_GT(first, 0);
    const std::vector<std::pair<float, float>> saved = shown();
    const QString other = QString::fromStdString(startFiles().folder) + "/DejaVuSans-saved.ttf";
    const int second = editAndSave(first + 1, other);
    ASSERT_GT(second, first);
    const std::vector<std::pair<float, float>> savedAs = shown();
    ASSERT_EQ(saved.size(), before.size());
    ASSERT_EQ(savedAs.size(), before.size());
    // The viewer loads every glyph at one scale: the points compare as they are.
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved[i].first, before[i].first);
        EXPECT_EQ(savedAs[i].first, before[i].first);
        EXPECT_EQ(saved[i].second > before[i].second, int(i) == first);
        EXPECT_EQ(savedAs[i].second > before[i].second, int(i) == first || int(i) == second);
        if (int(i) != first && int(i) != second) {
            EXPECT_EQ(savedAs[i].second, before[i].second);
        }
    }
    EXPECT_EQ(file->filePath(), QFileInfo(other).absoluteFilePath());
}

} // namespace test_charcomp
} // namespace

// The program's application object (see tests/qtmain).
QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    return test_charcomp::createTestApplication(argc, argv);
}
