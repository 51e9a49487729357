// The program's glyph editor window on a copy of an installed font, shown
// and active, for tests that drive its commands and tools as a user does:
// the functions by class, glyph points as viewport positions, clicks and
// drags on the viewport.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QAbstractButton>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editorharness.h"
#include "qttesthelpers.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffotf.h"
#include "rwbdata.h"
#include "testfonts.h"
#include "velmocharactermainwindow.h"
#include "viewsapp.h"

namespace glyphwindow {

// Where a click presses a button of a tool page: a radio button or check
// box on its indicator (a page laid out wide, or not yet shown in its
// scroll area, stretches the button beyond its label, and a click in the
// middle would miss), any other button in its middle.
inline QPoint pressPoint(QAbstractButton *b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    if (qobject_cast<QRadioButton *>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, b).center();
    if (qobject_cast<QCheckBox *>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, b).center();
    return b->rect().center();
}

struct Window
{
    // A copy of the installed font under a name of its own (the installed
    // file itself, read only, without copy), glyph gid of font `face` of the
    // file shown.
    Window(const std::string &font, unsigned gid, const std::string &copyName = std::string(), bool copy = true,
           unsigned face = 0)
        : face(face)
    {
        path = copy ? velmotest::copyToTemp(velmotest::fontPath(font), copyName.empty() ? "w-" + font : copyName)
                    : velmotest::fontPath(font);
        velmotest::captureOut([&] { file.reset(new QZYNffOTF(QString::fromStdString(path), copy ? 3 : 0)); });
        open(gid);
    }
    // A font node of the test's own (the ZQ test font, say), made once the
    // node dictionary is in place; glyph gid shown.
    Window(const std::function<QZYNffOTF *()> &make, unsigned gid)
    {
        velmotest::captureOut([&] { file.reset(make()); });
        open(gid);
    }
    ~Window() { window.reset(); }

    template <class F> F *function() const { return velmotest::editorFunction<F>(window->editor()); }
    QZYNffCharacterFunction *fn() const
    {
        return qobject_cast<QZYNffCharacterFunction *>(window->editor()->functions().at(1));
    }
    QZYNffCharacterItem *item() const { return window->characterItem(); }
    QZYNOutline *outline() const { return fn()->itemOutline(); }
    QGraphicsView *view() const { return qobject_cast<QGraphicsView *>(window->centralWidget()); }
    QWidget *port() const { return view()->viewport(); }
    // The glyph scaled to fill most of the view; a glyph without extent
    // (an empty one has a box of the smallest doubles) by its em square.
    void fitGlyph()
    {
        QGraphicsView *v = view();
        QRectF box = item()->mapRectToScene(item()->CharacterRect());
        if (!(box.width() > 1e-9 && box.height() > 1e-9))
            box = item()->mapRectToScene(item()->EmSquareBox());
        if (box.width() > 1e-9 && box.height() > 1e-9)
            v->fitInView(box.adjusted(-box.width() * 0.2, -box.height() * 0.2, box.width() * 0.2, box.height() * 0.2),
                         Qt::KeepAspectRatio);
    }
    QPointF scenePos(double gx, double gy) const { return item()->mapToScene(item()->trans.map(gx, gy)); }
    QPoint viewPos(double gx, double gy) const { return view()->mapFromScene(scenePos(gx, gy)); }
    QPoint pointPos(int i) const
    {
        const rwb_data *b = outline()->buffer();
        return viewPos(b->x[i], b->y[i]);
    }
    // On-curve points inside their contours that lie apart from every other
    // point on the screen (at least 15 pixels), at most count of them.
    std::vector<int> lonePoints(int count) const
    {
        QZYNOutline *o = outline();
        std::vector<int> found;
        for (int i = 0; i < o->numberOfPoints() && int(found.size()) < count; ++i) {
            int first = 0, last = 0;
            o->getContourRange(o->getContourIndexOfPoint(i), first, last);
            if (o->buffer()->k[i] == 14 || i == first || i == last)
                continue;
            bool alone = true;
            for (int j = 0; j < o->numberOfPoints() && alone; ++j)
                alone = j == i || (pointPos(i) - pointPos(j)).manhattanLength() >= 15;
            if (alone)
                found.push_back(i);
        }
        return found;
    }
    // The points selected, in the selection mode `mode` (a
    // QZYNOutlineSelection::SelMode) of the outline, and with editorMode of
    // the editor too.
    void selectPoints(const std::vector<int> &points, int mode = QZYNOutlineSelection::SelPoint,
                      bool editorMode = false)
    {
        if (editorMode)
            fn()->changeSelMode(QZYNOutlineSelection::SelMode(mode), true);
        QZYNOutlineSelection s;
        s.mode = mode;
        for (int i : points)
            s.select(uint32_t(i), uint32_t(i));
        item()->beginEdit();
        outline()->setSelection(s);
        item()->endEdit();
        QApplication::processEvents();
    }
    void click(const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(port(), b, m, p);
        QTest::mouseRelease(port(), b, m, p);
    }
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers m = Qt::NoModifier, int steps = 4)
    {
        QTest::mousePress(port(), Qt::LeftButton, m, from);
        for (int i = 1; i <= steps; ++i)
            velmotest::mouseDrag(port(), from + (to - from) * i / steps, Qt::LeftButton, m);
        QTest::mouseRelease(port(), Qt::LeftButton, m, to);
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(view(), Qt::Key(k), m); }
    // The shown outline's contours doubled nine times as one edit of the
    // glyph, every point selected after: a glyph of 30 points becomes one of
    // over 15000, more than half of its arrays of 30000, so that a tool that
    // needs room for twice the points has none. A fatal failure where it
    // does not get there.
    void outgrowRoomForTwice()
    {
        QZYNOutline *o = fn()->beginEditOutline("grow");
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->beginEditXYKSel(-1, -1, false));
        rwb_data *b = o->buffer();
        for (int i = 0; i < 9; ++i) {
            rwb_data *t = rwb_dup(b);
            ASSERT_NE(t, nullptr);
            std::vector<int32_t> all(size_t(rwb_number_of_contours(t)), 1);
            ASSERT_EQ(rwb_copy_sel(t, all.data(), RWBS_SEL_CNT), 0);
            ASSERT_EQ(rwb_append_selected_contours(b, t), 0);
            rwb_free(&t);
        }
        rwb_sel(b, 4);
        o->endEditXYKSel(0, -1, false);
        fn()->endEditOutline(o);
        ASSERT_GT(outline()->numberOfPoints() * 2, rwb_zqmax(outline()->buffer()));
    }

    void open(unsigned gid)
    {
        window.reset(new VelmoCharacterMainWindow);
        velmotest::captureOut([&] {
            window->setFontInfo(file.get(), face);
            window->setCharInfo(gid);
        });
        window->setGeometry(0, 0, 900, 700);
        window->show();
        window->activateWindow();
        QTest::qWaitForWindowActive(window.get());
        view()->setFocus();
        fitGlyph();
    }

    // The font of the file shown.
    unsigned face = 0;
    // The font file node reads its tables through the node dictionary.
    velmotest::NodeDictionary dict;
    std::string path;
    std::unique_ptr<QZYNffOTF> file;
    std::unique_ptr<VelmoCharacterMainWindow> window;
};

} // namespace glyphwindow
