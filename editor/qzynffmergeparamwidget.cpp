/*
 * Carries the merge settings between the fields of the page and a parameter object: getP() reads
 * the fields, setP() fills them. Edits by the user lead to tellParameter(), while setP() blocks
 * the signals that would report its own changes. The parameter set last is kept in m_last, so that
 * it can be shown again after a change of the open files has refilled the font box. This relies on
 * the order in which the constructor makes its connections.
 */
#include "qzynffmergeparamwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "qzynffapplication.h"
#include "qzynffcharselector.h"
#include "qzynffdisplay.h"
#include "qzynvalidator.h"

QZYNffMergeParamWidget::QZYNffMergeParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QZYNffMergeSetup"));
    setDialogUi(false);
    // Connected before and after the selector's own handler.
    QZYNffApplication *app = QZYNffApplication::instance();
    // Qt calls the slots of a signal in the order they were connected, so m_refilling is set
    // before the selector refills and cleared after it. Creating the selector outside these two
    // connections would let the refill pass for a choice by the user.
    if (app)
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(beginFileRefill()));
    m_selector = new QZYNffCharSelector(this, ui.m_font_combo, ui.m_fontindex_combo, ui.m_font_button,
                                        ui.m_gid_charwidget, ui.m_gid_scroll, ui.m_gid_edit, ui.m_code_edit,
                                        ui.m_gid_label, ui.m_code_label);
    if (app)
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(endFileRefill()));
    m_group = new QButtonGroup(this);
    QRadioButton *const buttons[] = {ui.m_lsblsb_radio, ui.m_rsbrsb_radio,    ui.m_lsbrsb_radio,
                                     ui.m_rsblsb_radio, ui.m_width_radio, ui.m_totalwidth_radio,
                                     ui.m_numeric_radio};
    // The position in the array becomes the button's id, and getP() and setP() use that id as the
    // adjustment value: m_width_radio is 4. Changing the order changes what a given adjustment
    // selects.
    for (int i = 0; i < 7; ++i)
        m_group->addButton(buttons[i], i);
    // Signed 16-bit integers in decimal.
    m_validator = new QZYNValidator(this, NumberField);
    for (QLineEdit *e : {ui.m_x_edit, ui.m_y_edit, ui.m_yoffset_edit}) {
        e->setValidator(m_validator);
        connect(e, SIGNAL(editingFinished()), this, SLOT(tellParameter()));
    }
    connect(m_selector, SIGNAL(gidSelChanged(ZYNGid)), this, SLOT(selectorGidChanged()));
    // buttonClicked() comes only from a click, while toggled() of the check box also comes from
    // setChecked(), which is why setP() has to block it.
    connect(m_group, SIGNAL(buttonClicked(QAbstractButton *)), this, SLOT(tellParameter()));
    connect(ui.m_keepwidth_checkbox, SIGNAL(toggled(bool)), this, SLOT(tellParameter()));
    connect(ui.m_exec_button, SIGNAL(clicked()), this, SIGNAL(executeFunction()));
    // button() returns null for a standard button that the box does not have, so the form has to
    // keep both Ok and Cancel.
    connect(ui.m_dialog_button_box->button(QDialogButtonBox::Ok), SIGNAL(clicked()), this,
            SIGNAL(executeFunction()));
    connect(ui.m_dialog_button_box->button(QDialogButtonBox::Cancel), SIGNAL(clicked()), this,
            SIGNAL(cancelFunction()));
}

QZYNffMergeParamWidget::~QZYNffMergeParamWidget() = default;

void QZYNffMergeParamWidget::setDialogUi(bool dialog)
{
    ui.m_exec_button->setVisible(!dialog);
    ui.m_dialog_button_box->setVisible(dialog);
}

void QZYNffMergeParamWidget::tellP(const QZYNffFuncCharMergeParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffMergeParamWidget::setParameter(const QZYNffFuncCharMergeParameter &p)
{
    m_last = p;
    m_told = true;
    setU(p);
}

void QZYNffMergeParamWidget::beginFileRefill()
{
    m_refilling = true;
}

void QZYNffMergeParamWidget::endFileRefill()
{
    m_refilling = false;
    // Before any parameter has been set there is nothing to show again, and the page keeps what
    // the refill chose.
    if (m_told) {
        // setP() writes m_last, so it is given a copy and not a reference to the member it
        // overwrites.
        const QZYNffFuncCharMergeParameter last = m_last;
        setP(last);
    }
}

void QZYNffMergeParamWidget::selectorGidChanged()
{
    if (!m_refilling)
        tellParameter();
}

void QZYNffMergeParamWidget::getP(QZYNffFuncCharMergeParameter &p)
{
    p.file = QZYNffDisplay::comboFileNode(ui.m_font_combo);
    // An empty box and a box without a selection, whose index is -1, both give font index 0.
    p.fontIndex = ui.m_fontindex_combo->count() > 0 ? unsigned(qMax(0, ui.m_fontindex_combo->currentIndex())) : 0;
    p.gid = ui.m_gid_charwidget->gid;
    p.adjustment = m_group->checkedId();
    p.keepWidth = ui.m_keepwidth_checkbox->isChecked() ? 1 : 0;
    p.yOffset = m_validator->inumber(ui.m_yoffset_edit->text());
    p.xNumeric = m_validator->inumber(ui.m_x_edit->text());
    p.yNumeric = m_validator->inumber(ui.m_y_edit->text());
}

void QZYNffMergeParamWidget::setP(const QZYNffFuncCharMergeParameter &p)
{
    m_last = p;
    m_told = true;
    {
        // Without the blocker, gidSelChanged() would reach tellParameter() while the page is only
        // partly filled.
        const QSignalBlocker block(m_selector);
        // A source that is no open file shows no font, so that the page
        // reads it back as none and never hands the tool the font the box
        // happened to show.
        if (QZYNffDisplay::setComboFileNode(ui.m_font_combo, p.file) < 0)
            ui.m_font_combo->setCurrentIndex(-1);
        // An index beyond the entries of the box leaves its selection as it is.
        if (int(p.fontIndex) < ui.m_fontindex_combo->count())
            ui.m_fontindex_combo->setCurrentIndex(int(p.fontIndex));
        m_selector->setGid(uint(p.gid));
    }
    {
        const QSignalBlocker b1(m_group), b2(ui.m_keepwidth_checkbox);
        // An adjustment that no button has as its id, such as 7, leaves the checked button
        // unchanged.
        if (QAbstractButton *b = m_group->button(p.adjustment))
            b->setChecked(true);
        ui.m_keepwidth_checkbox->setChecked(p.keepWidth != 0);
    }
    // setText() does not emit editingFinished(), so the three edits need no blocker.
    ui.m_yoffset_edit->setText(m_validator->value(int(p.yOffset)));
    ui.m_x_edit->setText(m_validator->value(int(p.xNumeric)));
    ui.m_y_edit->setText(m_validator->value(int(p.yNumeric)));
}
