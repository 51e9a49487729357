// The glyph editor window for the worker tool tests: contours selected by
// index, the points and polygon areas of contours, tool pages in the
// "Tools" box, undo steps counted, the glyph ids of named glyphs, edits
// typed into pages, and edited fonts saved (ots-sanitize passing).
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "glyphwindowfixture.h"
#include "qzynfffunccharsimpletool.h"
#include "qzyntoolbox.h"
#include "testfonts.h"

namespace workertools {

struct ToolWindowBase : glyphwindow::Window
{
    using S = QZYNOutlineSelection;
    using glyphwindow::Window::Window;

    // The "Tools" box of the window, found through one of its tools.
    void findBox(QZYNffFuncCharSimpleTool *t) { box = t ? t->findMainWindowToolBox(window.get(), "Tools") : nullptr; }
    // The window's tool of type F, for the tool members of a test's window
    // (initialised in order after the window): the "Tools" box is found
    // through the first one.
    template <class F> F *tool()
    {
        F *t = function<F>();
        if (!box)
            findBox(t);
        return t;
    }
    template <class W> W *page(QZYNffFuncCharSimpleTool *t) const
    {
        return box ? qobject_cast<W *>(box->actionWidget(t->toolAction())) : nullptr;
    }
    int undoCount() const { return window->editor()->undoStack().count(item()->gid); }
    // The contours of the list selected in a contour-level mode (points in
    // point mode).
    void select(const std::vector<int> &contours, int mode = S::SelContour)
    {
        QZYNOutline *o = outline();
        S s;
        s.mode = mode;
        for (int c : contours) {
            int f = 0, l = 0;
            ASSERT_TRUE(o->getContourRange(c, f, l)) << c;
            s.select(uint32_t(f), uint32_t(l));
        }
        item()->beginEdit();
        o->setSelection(s);
        item()->endEdit();
        QApplication::processEvents();
    }
    void selectAll(int mode = S::SelContour)
    {
        std::vector<int> all;
        for (int c = 0; c < outline()->numberOfContours(); ++c)
            all.push_back(c);
        select(all, mode);
    }
    // The points of a contour (of the whole outline for -1), in order.
    std::vector<std::pair<float, float>> contourPoints(int contour = -1) const
    {
        std::vector<std::pair<float, float>> p;
        QZYNOutline *o = outline();
        const rwb_data *b = o->buffer();
        int f = 0, l = b->zqtot - 1;
        if (contour >= 0)
            o->getContourRange(contour, f, l);
        for (int i = f; i <= l; ++i)
            p.emplace_back(b->x[i], b->y[i]);
        return p;
    }
    // The signed area of each contour's polygon (positive counter-clockwise).
    std::vector<double> areas() const
    {
        std::vector<double> out;
        QZYNOutline *o = outline();
        const rwb_data *b = o->buffer();
        for (int c = 0; c < o->numberOfContours(); ++c) {
            int f = 0, l = 0;
            o->getContourRange(c, f, l);
            double a = 0;
            for (int i = f; i < l; ++i)
                a += double(b->x[i]) * b->y[i + 1] - double(b->x[i + 1]) * b->y[i];
            out.push_back(a / 2);
        }
        return out;
    }
    void check(QZYNffFuncCharSimpleTool *t)
    {
        t->toolAction()->setChecked(true);
        QApplication::processEvents();
    }
    void press(QAbstractButton *b)
    {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, glyphwindow::pressPoint(b));
        QApplication::processEvents();
    }

    QZYNToolBox *box = nullptr;
};

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
}

inline unsigned glyphId(const std::string &font, const char *name)
{
    return unsigned(std::atoi(
        velmotest::fontToolsEval(velmotest::fontPath(font), std::string("f.getGlyphID('") + name + "')").c_str()));
}

// The window's font saved beside its copy under the suffix; no error logged,
// ots-sanitize passing.
inline std::string saveCopy(glyphwindow::Window &w, const std::string &suffix)
{
    const std::string target = w.path + ".saved" + suffix;
    std::string log = velmotest::captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(target)), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_TRUE(velmotest::otsSanitizes(target)) << target;
    return target;
}

} // namespace workertools
