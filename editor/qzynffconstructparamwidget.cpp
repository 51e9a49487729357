/*
 * Keeps a group of shape radios and two count edits in step with a ConstructParam record. setP
 * shows a record and stores it whole in m_kept; getP starts from that copy and overwrites only the
 * shape and the two counts, so fields without a control survive the round trip. Clicks and
 * finished edits run tellParameter, and tellP passes a record on as parameterChanged.
 */
#include "qzynffconstructparamwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qzynvalidator.h"

QZYNffConstructParamWidget::QZYNffConstructParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffConstructSetup"));
    // getP copies m_kept even if setP has never run, so it is filled before any signal is
    // connected.
    PClear(m_kept);
    m_validator = new QZYNValidator(this, CountField);
    ui.m_polygon_edit->setValidator(m_validator);
    ui.m_star_edit->setValidator(m_validator);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The ids are the ConstructShape values themselves, which lets getP cast the checked id and
    // setP look a button up by shape.
    m_group->addButton(ui.m_triangle_radio, ConstructShapeTriangle);
    m_group->addButton(ui.m_rectangle_radio, ConstructShapeRectangle);
    m_group->addButton(ui.m_polygon_radio, ConstructShapePolygon);
    m_group->addButton(ui.m_star_radio, ConstructShapeStar);
    m_group->addButton(ui.m_circle_radio, ConstructShapeCircle);
    m_group->addButton(ui.m_ellipse_radio, ConstructShapeEllipse);
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(tellParameter()));
    connect(ui.m_polygon_edit, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    connect(ui.m_star_edit, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    ui.m_exec_button->hide();
}

QZYNffConstructParamWidget::~QZYNffConstructParamWidget() = default;

void QZYNffConstructParamWidget::tellP(const ConstructParam &p)
{
    emit parameterChanged(p);
}

void QZYNffConstructParamWidget::setParameter(const ConstructParam &p)
{
    setU(p);
}

void QZYNffConstructParamWidget::getP(ConstructParam &p)
{
    p = m_kept;
    p.shape = ConstructShape(m_group->checkedId());
    bool ok = false;
    int n = m_validator->inumber(ui.m_polygon_edit->text(), &ok);
    // Text that gives no number counts as 0; the count in m_kept is not used as a fallback.
    p.npoly = ok ? n : 0;
    n = m_validator->inumber(ui.m_star_edit->text(), &ok);
    p.nstar = ok ? n : 0;
}

void QZYNffConstructParamWidget::setP(const ConstructParam &p)
{
    // A shape without a button leaves the earlier choice checked, and getP then reports that one
    // instead of p.shape.
    if (QAbstractButton *b = m_group->button(int(p.shape))) {
        const QSignalBlocker block(b);
        b->setChecked(true);
    }
    const QSignalBlocker b1(ui.m_polygon_edit), b2(ui.m_star_edit);
    ui.m_polygon_edit->setText(m_validator->value(int(p.npoly)));
    ui.m_star_edit->setText(m_validator->value(int(p.nstar)));
    m_kept = p;
}
