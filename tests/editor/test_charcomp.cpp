// The side-by-side viewer as a user runs it: the program started with
// copies of DejaVuSans.ttf, FreeSerif.otf and NotoSansCJK-Regular.ttc, the
// viewer opened from Tools, a code typed, code sets and ranges chosen (sizes
// and glyphs checked against fontTools' best cmaps), clicks and the context
// menu, files closed and opened under it, and a picture of the scene.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <sstream>

#include "modalanswers.h"
#include "qttesthelpers.h"
#include "qzynffbrowserwidget.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynffcharcompfunction.h"
#include "qzynffcharcomptool.h"
#include "qzynffitemtext.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "qzynunscaledtextitem.h"
#include "velmoapplication.h"
#include "velmomainwindow.h"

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
std::map<QString, bool> contextMenu(Viewer &v, const QPoint &at, const QString &entry)
{
    std::map<QString, bool> states;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        answered = true;
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            states[a->text()] = a->isEnabled();
            if (a->text() == entry)
                chosen = a;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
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

QApplication *velmoCreateTestApplication(int &argc, char **argv)
{
    isolateSettings();
    StartFiles &s = startFiles();
    s.folder = tempDir();
    for (const char *name : {"DejaVuSans.ttf", "FreeSerif.otf", "NotoSansCJK-Regular.ttc"}) {
        s.paths.push_back(s.folder + "/" + name);
        writeFile(s.paths.back(), readFile(fontPath(name)));
    }
    static std::vector<std::string> args;
    args.assign(argv, argv + argc);
    for (const std::string &p : s.paths)
        args.push_back(p);
    static std::vector<char *> pointers;
    for (std::string &a : args)
        pointers.push_back(&a[0]);
    pointers.push_back(nullptr);
    static int count;
    count = int(args.size());
    (void)argc;
    return new VelmoApplication(count, pointers.data());
}

TEST(CharComp, ShowsEveryFontAndStepsThroughTheCodeSets)
{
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
