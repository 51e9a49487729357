/*
 * Chooses the two sources of an interpolation through a pair of character selectors and offers the
 * Complex and In-Glyph switches. A change in a selector or a click on a box leads to
 * tellParameter(); getP() gathers the record from the selectors, the boxes and storedParameter,
 * and setP() spreads one over them again. Factors, offsets, body size and the remaining flags have
 * no control here and only pass through storedParameter. The tool sets what may be used, and why
 * execution is refused, from outside.
 */
#include "qzynffinterpolparamwidget.h"

#include <QMainWindow>
#include <QStatusBar>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "qzynffcharselector.h"
#include "qzynfffuncinterpol.h"

QZYNffInterpolParamWidget::QZYNffInterpolParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffInterpolSetup"));
    QZYNffFuncCharInterpol::initParameter(storedParameter);
    charSelector[0] = new QZYNffCharSelector(this, ui.m_font1_combo, ui.m_fontindex1_combo, ui.m_font_button,
                                             ui.m_gid1_charwidget, ui.m_gid1_scroll, ui.m_gid1_edit, ui.m_code1_edit,
                                             ui.m_gid1_label, ui.m_code1_label);
    charSelector[1] = new QZYNffCharSelector(this, ui.m_font2_combo, ui.m_fontindex2_combo, nullptr,
                                             ui.m_gid2_charwidget, ui.m_gid2_scroll, ui.m_gid2_edit, ui.m_code2_edit,
                                             ui.m_gid2_label, ui.m_code2_label);
    for (QZYNffCharSelector *s : charSelector) {
        s->changeFlags(true, 4);
        // Font, glyph and contour changes share one slot, because getP() reads both sources afresh
        // anyway.
        connect(s, SIGNAL(fontSelChanged(QZYNffFile *, uint)), this, SLOT(tellParameter()));
        connect(s, SIGNAL(gidSelChanged(ZYNGid)), this, SLOT(tellParameter()));
        connect(s, SIGNAL(contourSelChanged(QZYNOutlineSelection)), this, SLOT(tellParameter()));
    }
    // clicked() comes from the user only, not from setChecked(), so setP() can set the boxes
    // without telling the record back.
    connect(ui.m_complex_checkbox, SIGNAL(clicked()), this, SLOT(tellParameter()));
    connect(ui.m_inglyph_checkbox, SIGNAL(clicked()), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
}

QZYNffInterpolParamWidget::~QZYNffInterpolParamWidget() = default;

void QZYNffInterpolParamWidget::tellP(const QZYNffInterpolParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffInterpolParamWidget::setParameter(const QZYNffInterpolParameter &p)
{
    setU(p);
}

void QZYNffInterpolParamWidget::getP(QZYNffInterpolParameter &p)
{
    for (int i = 0; i < 2; ++i) {
        const QZYNffCharSelector *s = charSelector[i];
        p.file[i] = s->getFile();
        p.fontIndex[i] = s->getFontIndex();
        const ZYNGid g = s->getGid();
        // Only a glyph given by number can go into the record; a selection of another type counts
        // as no glyph.
        p.gid[i] = g.type == UCLNumType ? uint32_t(g.value.number) : QZYNffCharacter::NoGlyph;
        // The record passed in may still hold ranges. Cleared first, they stay empty when the
        // selector has no contour selection, which the record takes as all contours.
        p.contours[i].rangeArray().clear();
        if (const QZYNOutlineSelection *c = s->getContours()) {
            p.contours[i].rangeArray() = c->rangeArray();
            p.contours[i].fix_ranges();
        }
    }
    // Drops the two bits the page shows and keeps the rest: stored 0xD with only In-Glyph checked
    // gives 0xC, then 0xE.
    int flags = storedParameter.flags & ~(QZYNffInterpolParameter::Complex | QZYNffInterpolParameter::InGlyph);
    if (ui.m_complex_checkbox->isChecked())
        flags |= QZYNffInterpolParameter::Complex;
    if (ui.m_inglyph_checkbox->isChecked())
        flags |= QZYNffInterpolParameter::InGlyph;
    p.flags = flags;
    p.fx = storedParameter.fx;
    p.fy = storedParameter.fy;
    p.dx = storedParameter.dx;
    p.dy = storedParameter.dy;
    p.bodysize = storedParameter.bodysize;
}

void QZYNffInterpolParamWidget::setP(const QZYNffInterpolParameter &p)
{
    for (int i = 0; i < 2; ++i) {
        QZYNOutlineSelection s(p.contours[i], QZYNOutlineSelection::SelContour);
        s.fix_ranges();
        QZYNffCharSelector *c = charSelector[i];
        // Font, glyph and contours are set one after another; a signal in between would let getP()
        // read the new font together with the old glyph.
        const QSignalBlocker block(c);
        // The order goes from the whole to the part: a glyph number counts within a font, and
        // contours within a glyph.
        c->setFontSel(p.file[i], p.fontIndex[i]);
        c->setGid(uint(p.gid[i]));
        c->setContours(s);
    }
    ui.m_complex_checkbox->setChecked(p.flags & QZYNffInterpolParameter::Complex);
    ui.m_inglyph_checkbox->setChecked(p.flags & QZYNffInterpolParameter::InGlyph);
    // Files, glyphs and contours are not stored here, because getP() takes them from the
    // selectors.
    storedParameter.fx = p.fx;
    storedParameter.fy = p.fy;
    storedParameter.dx = p.dx;
    storedParameter.dy = p.dy;
    storedParameter.bodysize = p.bodysize;
    storedParameter.flags = p.flags;
}

void QZYNffInterpolParamWidget::setExecuteWhy(const QString &why)
{
    QPushButton *b = ui.m_exec_button;
    // The same reason again changes nothing, so repeated calls neither restart the timed message
    // nor clear one that something else has put up.
    if (b->toolTip() == why)
        return;
    b->setToolTip(why);
    b->setStatusTip(why);
    // The status bar tells only while the page is shown (the tool chosen).
    auto *window = qobject_cast<QMainWindow *>(this->window());
    // Searches for an existing bar, since QMainWindow::statusBar() would create one in a window
    // that has none.
    QStatusBar *bar = window && isVisible() ? window->findChild<QStatusBar *>() : nullptr;
    if (!bar)
        return;
    // The message goes after ten seconds, while the tool tip keeps the reason; an empty reason
    // takes the message away at once.
    if (!why.isEmpty())
        bar->showMessage(why, 10000);
    else
        bar->clearMessage();
}

void QZYNffInterpolParamWidget::setENABLED(int state)
{
    // Bit 1 enables the execute button, bit 2 both selectors. State 2 lets the user choose sources
    // but not run; 3 allows both.
    ui.m_exec_button->setEnabled(state & 1);
    for (QZYNffCharSelector *s : charSelector)
        s->setEnabled(state & 2);
}
