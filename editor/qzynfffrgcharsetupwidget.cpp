/*
 * Ties the display check boxes to a copy of the profiles through m_mediator. A user's change
 * arrives in onPropertyChanged, which updates m_profiles and emits profilesChanged; a change from
 * outside arrives through setProfiles and is emitted again only if it differs. That test stops two
 * connected holders of profiles from telling each other the same change forever.
 */
#include "qzynfffrgcharsetupwidget.h"

#include "qzynffcharacteritem.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"

QZYNffFrgCharSetupWidget::QZYNffFrgCharSetupWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_mediator(this)
{
    ui.setupUi(this);
    ui.m_trgimage_checkbox->hide();
    ui.m_trgoutline_checkbox->hide();
    // Pairs mediator property ids with their boxes. The order of the rows is free, the numbers are
    // not.
    const struct
    {
        int property;
        QCheckBox *box;
    } bound[] = {
        {2, ui.m_image_checkbox},       {3, ui.m_outline_checkbox},     {4, ui.m_points_checkbox},
        {5, ui.m_numbers_checkbox},     {6, ui.m_numberscnt_checkbox},  {23, ui.m_hinting_checkbox},
        {9, ui.m_baseline_checkbox},    {10, ui.m_adsc_checkbox},       {11, ui.m_typoadsc_checkbox},
        {12, ui.m_winadsc_checkbox},    {21, ui.m_winding_checkbox},    {13, ui.m_inflection_checkbox},
        {14, ui.m_flatcurve_checkbox},  {16, ui.m_stemV_checkbox},      {15, ui.m_stemH_checkbox},
        {17, ui.m_stemD_checkbox},      {18, ui.m_stemC_checkbox},      {25, ui.m_vguide_checkbox},
        {24, ui.m_hguide_checkbox},     {26, ui.m_grid_checkbox},       {27, ui.m_cguide_checkbox},
        {30, ui.m_background_checkbox}, {31, ui.m_secondary_checkbox},
    };
    for (const auto &b : bound)
        m_mediator.mediate(b.property, b.box);
    connect(&m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(onPropertyChanged(int)));
}

QZYNffFrgCharSetupWidget::~QZYNffFrgCharSetupWidget() = default;

bool QZYNffFrgCharSetupWidget::changeProfiles(const QZYNCharProfiles &cp)
{
    // The counts are compared as well, so profiles that == accepts still count as changed when
    // their counts differ.
    if (cp == m_profiles && cp.count() == m_profiles.count())
        return false;
    // Stored before the signal, so a receiver that calls profiles() sees the new state.
    m_profiles = cp;
    m_mediator.setUiSettings(m_profiles);
    emit profilesChanged(m_profiles);
    return true;
}

void QZYNffFrgCharSetupWidget::setProfiles(const QZYNCharProfiles &cp)
{
    changeProfiles(cp);
}

void QZYNffFrgCharSetupWidget::onPropertyChanged(int id)
{
    QZYNCharProfiles copy = m_profiles;
    // This box selects which profile is current (1 or 0) instead of changing an option, so the
    // boxes are filled again from the newly chosen profile.
    if (id == QZYNCharSettingsMediator::SecondaryProperty) {
        copy.setCurrent(m_mediator.property(id) ? 1 : 0);
        m_profiles = copy;
        m_mediator.setUiSettings(m_profiles);
    } else {
        // The other options edit the current profile only, starting from its present settings.
        QZYNCharSettings s = copy.currentSettings();
        m_mediator.getUiChanges(s);
        copy.changeSettings(copy.current(), s);
        m_profiles = copy;
    }
    emit profilesChanged(m_profiles);
}

void QZYNffFrgCharSetupWidget::updateUi(QZYNffCharacterItem *item)
{
    // Without an item or an owning file the boxes are set up for format 0.
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    QWidget *const boxes[3] = {ui.m_adsc_checkbox, ui.m_typoadsc_checkbox, ui.m_winadsc_checkbox};
    QZYNffDisplay::initAscDscWidgets(boxes, QZYNff::Format(file ? file->format() : 0));
}

void QZYNffFrgCharSetupWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_mediator.setUiSettings(m_profiles);
}
