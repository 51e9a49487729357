// A user's sequences in the program's glyph editor window on DejaVuSans
// (TrueType), FreeSerif (CFF) and a Noto Sans CJK face (tables shared in the
// collection), a point dragged in Quick Mode each edit: edit, save, next
// glyph and back, edit, save; edit, save, editor closed and opened again,
// edit, save; edit, Save As, the glyph opened again, edit, save; edit, save,
// edit, Revert to Saved (the font no longer marked changed); edit, save, edit, a save that fails (no space left
// on the device when the beside-file writer writes, or when it syncs),
// next glyph and back, edit, save. After every step fontTools reads exactly
// the edits saved so far (each moved point where the editor put it, every
// other point where it was), a glyph loaded again shows the saved points,
// and a glyph cell and a Glyph Viewer kept open on the file since the start
// draw the pixels of a cell and a viewer opened on the saved file alone; a
// save that failed says so in a box naming the file and the reason, leaves
// the file as it was and the font marked changed, and the editor (the glyph
// loaded again too), the cell and the viewer go on showing the unsaved
// edit, which the next save writes with the edit after it. And a point
// dragged in a TrueType font whose stored boxes are not its points' moves
// alone, the saved side bearing and box following the points.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "glyphwindowfixture.h"
#include "lib_save.h"
#include "modalanswers.h"
#include "outlinefonts.h"
#include "qttesthelpers.h"
#include "qzynffcharscrollarea.h"
#include "qzynffcharwidget.h"
#include "qzynfffunccharquickmode.h"
#include "qzynffglyfdisplay.h"
#include "qzynffotf.h"
#include "qzynfftextwidget.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_savedsequences {

using namespace velmotest;

namespace {

struct Point
{
    double x, y;
};

// Whether two point lists differ anywhere.
bool operator!=(const std::vector<Point> &a, const std::vector<Point> &b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return true;
    return false;
}

// The glyph's points as fontTools' pens draw them from the file.
std::vector<Point> filePoints(const std::string &path, int face, unsigned gid)
{
    const FontGlyph g = toolGlyph(path, gid, face);
    std::vector<Point> pts;
    for (size_t i = 0; i < g.x.size(); ++i)
        pts.push_back(Point{g.x[i], g.y[i]});
    return pts;
}

// The glyph id fontTools gives a character in a face.
unsigned gidOfCode(const std::string &path, int face, unsigned code)
{
    return unsigned(std::atoi(commandOutput(fontToolsPython() +
                                            " -c \"import sys; from fontTools.ttLib import TTFont; "
                                            "f=TTFont(sys.argv[1], fontNumber=" +
                                            std::to_string(face) + "); print(f.getGlyphID(f.getBestCmap()[" +
                                            std::to_string(code) + "]))\" '" + path + "'")
                                  .c_str()));
}

enum Step { Edit, Save, SaveAs, NextAndBack, Reopen, Revert, FailWrite, FailSync };

// The beside-file writer's system calls failing as on a full disk: every
// write, or the sync after the writes.
ssize_t noSpaceToWrite(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

int noSpaceToSync(int)
{
    errno = ENOSPC;
    return -1;
}

struct Font
{
    const char *name, *file;
    int face;
    unsigned code;
};

struct Sequence
{
    const char *name;
    std::vector<Step> steps;
};

struct Case
{
    Font font;
    Sequence sequence;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.font.name << c.sequence.name;
}

const Font fonts[] = {{"DejaVuSans", "DejaVuSans.ttf", 0, 'A'},
                      {"FreeSerif", "FreeSerif.otf", 0, 'A'},
                      {"NotoSansCJK", "NotoSansCJK-Regular.ttc", 1, 0x5B57}};
const Sequence sequences[] = {
    {"NextGlyphAndBack", {Edit, Save, NextAndBack, Edit, Save}},
    {"EditorReopened", {Edit, Save, Reopen, Edit, Save}},
    {"SavedAs", {Edit, SaveAs, Reopen, Edit, Save}},
    {"RevertedToSaved", {Edit, Save, Edit, Revert}},
    {"FailedWriteBetween", {Edit, Save, Edit, FailWrite, NextAndBack, Edit, Save}},
    {"FailedSyncBetween", {Edit, Save, Edit, FailSync, NextAndBack, Edit, Save}},
};

std::vector<Case> allCases()
{
    std::vector<Case> v;
    for (const Font &f : fonts)
        for (const Sequence &s : sequences)
            v.push_back(Case{f, s});
    return v;
}

// A cell and a glyph viewer of one glyph, drawn alike whatever file they show.
struct Views
{
    Views(QZYNffFile *file, int face, unsigned gid)
    {
        cell.resize(200, 200);
        cell.setZoomIndex(5);
        cell.setFontInfo(file, unsigned(face));
        cell.setCharInfo(gid);
        cell.changeShowFlags(0x20C093);
        viewer.resize(500, 600);
        viewer.setFontInfo(file, unsigned(face));
        viewer.setCharInfo(int(gid));
    }
    QImage cellImage() { return cell.grab().toImage(); }
    QImage viewerImage() { return viewer.m_CharScrollArea->textWidget()->grab().toImage(); }

    QZYNffCharWidget cell;
    QZYNffGlyfDisplay viewer;
};

class SavedSequences : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        isolateSettings();
        const Case &c = GetParam();
        face = c.font.face;
        original = fontPath(c.font.file);
        gid = gidOfCode(original, face, c.font.code);
        ASSERT_GT(gid, 0u);
        w.reset(new glyphwindow::Window(c.font.file, gid, std::string("sequence-") + c.font.file, true, unsigned(face)));
        path = w->path;
        ASSERT_NE(w->file->mainNode(unsigned(face)), nullptr);
        saved = filePoints(path, face, gid);
        ASSERT_GT(saved.size(), 4u);
        views.reset(new Views(w->file.get(), face, gid));
        quickMode();
    }
    void TearDown() override
    {
        views.reset();
        w.reset();
    }

    void quickMode()
    {
        QZYNffFuncCharQuickMode *quick = w->function<QZYNffFuncCharQuickMode>();
        ASSERT_NE(quick, nullptr);
        if (!quick->quickAction()->isChecked())
            quick->quickAction()->trigger();
    }
    QZYNOutline *outline() const { return w->outline(); }
    std::vector<Point> editorPoints() const
    {
        std::vector<Point> p;
        const rwb_data *b = outline()->buffer();
        for (int i = 0; i < outline()->numberOfPoints(); ++i)
            p.push_back(Point{b->x[i], b->y[i]});
        return p;
    }
    // An on-curve point apart from every other on the screen: the
    // edit-th such point, so that every edit drags another.
    int lonePoint(int edit) const
    {
        const std::vector<int> found = w->lonePoints(8);
        return found.empty() ? -1 : found[size_t(edit) % found.size()];
    }

    // Quick Mode: a point dragged with the real mouse by (30, -20) pixels.
    void edit()
    {
        const int a = lonePoint(edits);
        ASSERT_GE(a, 0);
        const std::vector<Point> before = editorPoints();
        const QPoint from = w->pointPos(a);
        w->drag(from, from + QPoint(30, -20));
        const std::vector<Point> after = editorPoints();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_GT(std::fabs(after[size_t(a)].x - before[size_t(a)].x), 5.0);
        // The points the drag moved: the point, and with it the control
        // points that Quick Mode moves along (by some 30 pixels, far more
        // than 20 units) and the few it adjusts a little to keep a curve
        // smooth; a glyph moved whole by a few units is no point the user
        // moved.
        size_t stirred = 0;
        for (size_t i = 0; i < after.size(); ++i)
            stirred += std::hypot(after[i].x - before[i].x, after[i].y - before[i].y) > 0.5;
        for (size_t i = 0; i < after.size(); ++i) {
            const double d = std::hypot(after[i].x - before[i].x, after[i].y - before[i].y);
            if (d > 20 || (d > 0.5 && stirred * 2 < after.size()))
                moved.push_back(int(i));
        }
        ++edits;
    }
    // The saved file against the file before: the points dragged since the
    // last save where the editor put them, every other point unmoved.
    void checkFile()
    {
        const std::vector<Point> now = filePoints(path, face, gid);
        const std::vector<Point> shown = editorPoints();
        ASSERT_EQ(now.size(), saved.size());
        ASSERT_EQ(shown.size(), now.size());
        const int n = int(now.size());
        for (int i = 0; i < n; ++i) {
            bool dragged = false;
            for (int a : moved)
                dragged = dragged || a == i;
            if (dragged) {
                EXPECT_NEAR(now[size_t(i)].x, shown[size_t(i)].x, 0.51) << "dragged point " << i;
                EXPECT_NEAR(now[size_t(i)].y, shown[size_t(i)].y, 0.51) << "dragged point " << i;
            } else {
                EXPECT_EQ(now[size_t(i)].x, saved[size_t(i)].x) << "point " << i;
                EXPECT_EQ(now[size_t(i)].y, saved[size_t(i)].y) << "point " << i;
            }
        }
        saved = now;
        moved.clear();
    }
    // The glyph as the editor loaded it again: the saved points, or after
    // a save that failed the points as the editor showed them then.
    void checkLoaded()
    {
        const std::vector<Point> shown = editorPoints();
        const std::vector<Point> &want = unsaved.empty() ? saved : unsaved;
        ASSERT_EQ(shown.size(), want.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].x, want[i].x, 1.0 / 64) << "point " << i;
            EXPECT_NEAR(shown[i].y, want[i].y, 1.0 / 64) << "point " << i;
        }
        if (!unsaved.empty())
            checkUnsavedShown("next glyph and back");
    }
    // A save that fails: a box names the file and the system's reason; the
    // file, the changed mark and every window stay as they were.
    void failedSave(Step s)
    {
        unsaved = editorPoints();
        unsavedCell = views->cellImage();
        unsavedViewer = views->viewerImage();
        ModalAnswers boxes(QMessageBox::Ok);
        LIB_Save_Hooks fail = {nullptr, nullptr, nullptr, nullptr, nullptr};
        if (s == FailWrite)
            fail.Write = noSpaceToWrite;
        else
            fail.Sync = noSpaceToSync;
        const LIB_Save_Hooks old = LIB_Save_Set_Hooks(fail);
        captureOut([&] { w->key(Qt::Key_S, Qt::ControlModifier); });
        LIB_Save_Set_Hooks(old);
        EXPECT_TRUE(w->file->changed());
        ASSERT_EQ(boxes.requests.size(), 1u);
        const QString text = boxes.requests[0].text;
        EXPECT_TRUE(text.contains(QString::fromStdString(path))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << text.toStdString();
        EXPECT_FALSE(filePoints(path, face, gid) != saved) << "the file changed";
        EXPECT_FALSE(editorPoints() != unsaved);
        checkUnsavedShown("failed save");
    }
    // The cell and the viewer kept open draw the unsaved edit as before the
    // save that failed, not the glyph as saved.
    void checkUnsavedShown(const char *step)
    {
        EXPECT_TRUE(views->cellImage() == unsavedCell) << step << ": "
                                                       << saveShot(views->cell, "unsaved_cell").toStdString();
        EXPECT_TRUE(views->viewerImage() == unsavedViewer)
            << step << ": "
            << saveShot(*views->viewer.m_CharScrollArea->textWidget(), "unsaved_viewer").toStdString();
        std::unique_ptr<QZYNffOTF> fresh;
        captureOut([&] { fresh.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
        Views alone(fresh.get(), face, gid);
        EXPECT_FALSE(unsavedCell == alone.cellImage()) << step << ": the cell showed the glyph as saved";
    }
    // The cell and viewer kept open draw what a cell and a viewer of the
    // saved file opened alone draw.
    void checkViews(const char *step)
    {
        std::unique_ptr<QZYNffOTF> fresh;
        captureOut([&] { fresh.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
        Views alone(fresh.get(), face, gid);
        const QImage cell = views->cellImage(), viewer = views->viewerImage();
        EXPECT_TRUE(cell == alone.cellImage()) << step << ": " << saveShot(views->cell, "sequence_cell").toStdString();
        const QImage aloneViewer = alone.viewerImage();
        if (!(viewer == aloneViewer)) {
            ADD_FAILURE() << step << ": the viewer kept open differs from one opened on the saved file ("
                          << saveShot(*views->viewer.m_CharScrollArea->textWidget(), "sequence_viewer").toStdString()
                          << ")";
        }
        if (saved != original_points())
            EXPECT_FALSE(cell == firstCell) << step;
    }
    std::vector<Point> original_points()
    {
        if (originalPoints.empty())
            originalPoints = filePoints(original, face, gid);
        return originalPoints;
    }

    int face = 0;
    unsigned gid = 0;
    std::string path, original;
    std::vector<Point> saved, originalPoints;
    // The points shown when a save failed, until a save writes them.
    std::vector<Point> unsaved;
    QImage unsavedCell, unsavedViewer;
    std::vector<int> moved;
    int edits = 0;
    QImage firstCell;
    std::unique_ptr<glyphwindow::Window> w;
    std::unique_ptr<Views> views;
};

} // namespace

TEST_P(SavedSequences, EveryWindowShowsTheFontAsSaved)
{
    firstCell = views->cellImage();
    for (const Step s : GetParam().sequence.steps) {
        switch (s) {
        case Edit:
            edit();
            break;
        case Save: {
            ModalAnswers boxes(QMessageBox::Ok);
            captureOut([&] { w->key(Qt::Key_S, Qt::ControlModifier); });
            EXPECT_TRUE(boxes.requests.empty()) << boxes.requests[0].text.toStdString();
            EXPECT_FALSE(w->file->changed());
            checkFile();
            unsaved.clear();
            checkViews("save");
            break;
        }
        case FailWrite:
        case FailSync:
            failedSave(s);
            break;
        case SaveAs: {
            path = tempDir() + "/saved-as-" + GetParam().font.file;
            captureOut([&] { EXPECT_EQ(w->file->saveAs(QString::fromStdString(path)), 1); });
            checkFile();
            checkViews("save as");
            break;
        }
        case NextAndBack:
            w->key(Qt::Key_Right, Qt::ControlModifier);
            EXPECT_NE(w->item()->gid, gid);
            w->key(Qt::Key_Left, Qt::ControlModifier);
            ASSERT_EQ(w->item()->gid, gid);
            checkLoaded();
            break;
        case Reopen:
            w->window.reset();
            w->open(gid);
            quickMode();
            checkLoaded();
            break;
        case Revert:
            captureOut([&] { w->key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier); });
            // Nothing is left unsaved: the font is no longer marked changed.
            EXPECT_FALSE(w->file->changed());
            moved.clear();
            checkLoaded();
            checkViews("revert");
            break;
        }
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(otsSanitizes(path));
}

INSTANTIATE_TEST_SUITE_P(Fonts, SavedSequences, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case> &i) {
                             return std::string(i.param.font.name) + i.param.sequence.name;
                         });

// A TrueType font whose stored glyph boxes are not their points' (built by
// tests/tools/stale_boxes.py: 'A' one unit off with the side bearing of its
// points, 'B' one unit off with the side bearing of its stored box, 'F'
// six units off): a point dragged in Quick Mode and Ctrl+S move that point
// only, as fontTools' pens place the glyph, and the saved side bearing and
// box are the points'.
TEST(SavedStaleBoxes, ADraggedPointMovesAlone)
{
    isolateSettings();
    const std::string path = tempDir() + "/stale-boxes.ttf";
    const std::string script = std::string(VELMO_TEST_TOOLS) + "/stale_boxes.py";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + script + "' build '" + fontPath("DejaVuSans.ttf") + "' '" + path + "'"), 0);
    glyphwindow::Window w([&] { return new QZYNffOTF(QString::fromStdString(path), 3); }, 1);
    for (const char *name : {"A", "B", "F"}) {
        SCOPED_TRACE(name);
        const unsigned gid = unsigned(std::atoi(fontToolsEval(path, std::string("f.getGlyphID('") + name + "')").c_str()));
        w.window.reset();
        w.open(gid);
        QZYNffFuncCharQuickMode *quick = w.function<QZYNffFuncCharQuickMode>();
        ASSERT_NE(quick, nullptr);
        if (!quick->quickAction()->isChecked())
            quick->quickAction()->trigger();
        const std::vector<Point> before = filePoints(path, 0, gid);
        std::vector<Point> shown;
        for (int i = 0; i < w.outline()->numberOfPoints(); ++i)
            shown.push_back(Point{w.outline()->buffer()->x[i], w.outline()->buffer()->y[i]});
        ASSERT_EQ(shown.size(), before.size());
        const std::vector<int> lone = w.lonePoints(1);
        ASSERT_FALSE(lone.empty());
        const QPoint from = w.pointPos(lone[0]);
        w.drag(from, from + QPoint(30, -20));
        // The points the drag moved (by some 30 pixels, far more than 20
        // units), the point and what Quick Mode moves with it; a glyph moved
        // whole by a few units is no point the user moved.
        std::vector<bool> moved(shown.size(), false);
        for (size_t i = 0; i < shown.size(); ++i)
            moved[i] = std::hypot(w.outline()->buffer()->x[i] - shown[i].x, w.outline()->buffer()->y[i] - shown[i].y) > 20;
        ASSERT_TRUE(moved[size_t(lone[0])]);
        captureOut([&] { w.key(Qt::Key_S, Qt::ControlModifier); });
        EXPECT_FALSE(w.file->changed());
        const std::vector<Point> after = filePoints(path, 0, gid);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            if (moved[i]) {
                EXPECT_NEAR(after[i].x, w.outline()->buffer()->x[i], 0.51) << "dragged point " << i;
                EXPECT_NEAR(after[i].y, w.outline()->buffer()->y[i], 0.51) << "dragged point " << i;
            } else {
                EXPECT_EQ(after[i].x, before[i].x) << "point " << i;
                EXPECT_EQ(after[i].y, before[i].y) << "point " << i;
            }
        std::istringstream read(commandOutput(fontToolsPython() + " '" + script + "' read '" + path + "' " + name));
        std::string got;
        int storedXMin = 0, pointsMin = 0, lsb = 0;
        read >> got >> storedXMin >> pointsMin >> lsb;
        EXPECT_EQ(got, name);
        EXPECT_EQ(storedXMin, pointsMin);
        EXPECT_EQ(lsb, pointsMin);
    }
    EXPECT_TRUE(otsSanitizes(path));
}

} // namespace test_savedsequences
} // namespace
