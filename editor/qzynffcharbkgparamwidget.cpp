/*
 * Turns the controls of the background glyph page into a parameter and back. getP reads the
 * controls, setP fills them with signals blocked so that filling is not taken for user input, and
 * user changes lead to executeParameter or executeFunction. The offsets of all alignments live in
 * m_offsets, the x values first and the y values after them, while the two edits show only the
 * pair of the current alignment. m_showflags keeps the display flags last set.
 */
#include "qzynffcharbkgparamwidget.h"

#include <QButtonGroup>
#include <QSignalBlocker>

#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "qzynffcharselector.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynvalidator.h"

QZYNffCharBkgParamWidget::QZYNffCharBkgParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    m_validator = new QZYNValidator(this, OffsetField);
    ui.m_xoff_edit->setValidator(m_validator);
    ui.m_yoff_edit->setValidator(m_validator);
    m_selector = new QZYNffCharSelector(this, ui.m_font_combo, ui.m_fontindex_combo, ui.m_font_button,
                                        ui.m_gid_charwidget, ui.m_gid_scroll, ui.m_gid_edit, ui.m_code_edit,
                                        ui.m_gid_label, ui.m_code_label);
    m_mediator = new QZYNCharSettingsMediator(this);
    m_mediator->mediate(2, ui.m_image_checkbox);
    m_mediator->mediate(3, ui.m_outline_checkbox);
    m_mediator->mediate(4, ui.m_points_checkbox);
    m_mediator->mediate(5, ui.m_numbers_checkbox);
    m_mediator->mediate(9, ui.m_baseline_checkbox);
    m_mediator->mediate(10, ui.m_adsc_checkbox);
    m_mediator->mediate(11, ui.m_typoadsc_checkbox);
    m_mediator->mediate(12, ui.m_winadsc_checkbox);
    m_group = new QButtonGroup(this);
    m_group->addButton(ui.m_lsb_radio, 0);
    m_group->addButton(ui.m_rsb_radio, 1);
    m_group->addButton(ui.m_xmin_radio, 2);
    m_group->addButton(ui.m_xmax_radio, 3);
    m_group->addButton(ui.m_xcenter_radio, 4);
    // The selector's signal is connected only below, so the first state is set by a direct call.
    updateAscDscWidgets(m_selector->getFile(), m_selector->getFontIndex());
    connect(m_selector, SIGNAL(fontSelChanged(QZYNffFile *, uint)), this,
            SLOT(updateAscDscWidgets(QZYNffFile *, uint)));
    connect(m_selector, SIGNAL(gidSelChanged(ZYNGid)), this, SLOT(executeParameter()));
    connect(m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(executeParameter()));
    // clicked() comes from the user and not from setChecked(), so setP does not trigger it.
    connect(ui.m_show_checkbox, SIGNAL(clicked()), this, SLOT(executeParameter()));
    connect(ui.m_match_checkbox, SIGNAL(clicked()), this, SLOT(executeParameter()));
    connect(ui.m_xoff_edit, SIGNAL(editingFinished()), this, SLOT(onDxyEditFinished()));
    connect(ui.m_yoff_edit, SIGNAL(editingFinished()), this, SLOT(onDxyEditFinished()));
    connect(m_group, SIGNAL(buttonClicked(int)), this, SLOT(onPosIdChanged(int)));
}

QZYNffCharBkgParamWidget::~QZYNffCharBkgParamWidget() = default;

void QZYNffCharBkgParamWidget::tellP(const P &p)
{
    emit parameterChanged(p);
}

void QZYNffCharBkgParamWidget::setParameter(const QZYNffFuncCharBkgParam &p)
{
    setU(p);
}

void QZYNffCharBkgParamWidget::setENABLED(int flags)
{
    // Bit 0x2 locks the three fields that pick the glyph; the remaining controls are left as they
    // are.
    const bool free = !(flags & 0x2);
    ui.m_gid_scroll->setEnabled(free);
    ui.m_gid_edit->setEnabled(free);
    ui.m_code_edit->setEnabled(free);
}

void QZYNffCharBkgParamWidget::getP(P &p)
{
    init_bkg_parameter(p);
    p.file = QZYNffDisplay::comboFileNode(ui.m_font_combo);
    // currentIndex() is -1 without a selection; that and an empty list both give font 0.
    p.fontIndex = ui.m_fontindex_combo->count() > 0 ? unsigned(qMax(0, ui.m_fontindex_combo->currentIndex())) : 0;
    p.gid = ui.m_gid_charwidget->gid;
    p.showflags = showflags();
    p.posId = bkgAlignment(m_group->checkedId());
    p.matchForeground = ui.m_match_checkbox->isChecked() ? 1 : 0;
    p.showBackground = ui.m_show_checkbox->isChecked() ? 1 : 0;
    for (int i = 0; i < P::Alignments; ++i) {
        p.xoff[i] = m_offsets[i];
        p.yoff[i] = m_offsets[P::Alignments + i];
    }
    // Runs last, when p already holds the file and font index.
    update_units_per_em(p);
}

void QZYNffCharBkgParamWidget::setP(const P &p)
{
    {
        // File, font index and glyph are set in this order, from the wider choice to the narrower.
        // A font index beyond the list leaves the list's selection alone.
        const QSignalBlocker block(m_selector);
        QZYNffDisplay::setComboFileNode(ui.m_font_combo, p.file);
        if (int(p.fontIndex) < ui.m_fontindex_combo->count())
            ui.m_fontindex_combo->setCurrentIndex(int(p.fontIndex));
        m_selector->setGid(p.gid);
    }
    {
        const QSignalBlocker b1(m_group), b2(ui.m_show_checkbox), b3(ui.m_match_checkbox);
        if (QAbstractButton *b = m_group->button(bkgAlignment(p.posId)))
            b->setChecked(true);
        ui.m_show_checkbox->setChecked(p.showBackground != 0);
        ui.m_match_checkbox->setChecked(p.matchForeground != 0);
    }
    changeShowflags(p.showflags);
    for (int i = 0; i < P::Alignments; ++i) {
        // For alignment 1 the x offset goes to m_offsets[1] and the y offset to
        // m_offsets[Alignments + 1].
        m_offsets[i] = p.xoff[i];
        m_offsets[P::Alignments + i] = p.yoff[i];
    }
    showOffsets(bkgAlignment(p.posId));
}

void QZYNffCharBkgParamWidget::showOffsets(int id)
{
    ui.m_xoff_edit->setText(m_validator->value(m_offsets[id]));
    ui.m_yoff_edit->setText(m_validator->value(m_offsets[P::Alignments + id]));
}

void QZYNffCharBkgParamWidget::changeShowflags(int flags)
{
    m_showflags = flags;
    QZYNCharSettings s;
    s.setShowflags(flags);
    const QSignalBlocker block(m_mediator);
    m_mediator->setUiSettings(s);
}

int QZYNffCharBkgParamWidget::showflags() const
{
    QZYNCharSettings s;
    // The flags last set are the base, with 0x800000 added, and the mediator then reads the
    // checkboxes into this copy; m_showflags itself does not change.
    s.setShowflags(m_showflags | 0x800000);
    s.setGuideflags(0);
    m_mediator->getUiSettings(s);
    return s.showflags();
}

void QZYNffCharBkgParamWidget::updateAscDscWidgets(QZYNffFile *file, uint)
{
    QWidget *const three[3] = {ui.m_adsc_checkbox, ui.m_typoadsc_checkbox, ui.m_winadsc_checkbox};
    // Without a file the checkboxes are set up for format 0.
    QZYNffDisplay::initAscDscWidgets(three, file ? QZYNff::Format(file->format()) : QZYNff::Format(0));
}

void QZYNffCharBkgParamWidget::onPosIdChanged(int id)
{
    // A new alignment starts from zero: the offsets of all alignments are dropped, not only those
    // of the one chosen.
    for (int &o : m_offsets)
        o = 0;
    showOffsets(bkgAlignment(id));
    tellU();
    emit executeFunction();
}

void QZYNffCharBkgParamWidget::onDxyEditFinished()
{
    // The edits belong to the checked alignment, so only its pair is stored.
    const int id = bkgAlignment(m_group->checkedId());
    m_offsets[id] = m_validator->inumber(ui.m_xoff_edit->text());
    m_offsets[P::Alignments + id] = m_validator->inumber(ui.m_yoff_edit->text());
    tellU();
    emit executeFunction();
}
