/*
 * Connects the page's check boxes and colour buttons to a mediator and keeps its own copy of the
 * profile list in step with them. A user change arrives as a mediator signal and is stored in the
 * current profile at once, while the profile switch shows the other profile instead. Callers hand
 * in a record or a list with setUiSettings() and fetch the edited one with getUiSettings().
 */
#include "qzyncharsettingssetup.h"

QZYNCharSettingsSetup::QZYNCharSettingsSetup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_profiles(QZYNCharSettings::Viewer)
{
    setupUi(this);
    // The first argument is a row of the mediator's property table. The rows bound here work on
    // the show flags, except 31, the profile switch.
    m_mediator.mediate(2, m_image_checkbox);
    m_mediator.mediate(3, m_outline_checkbox);
    m_mediator.mediate(4, m_points_checkbox);
    m_mediator.mediate(5, m_numbers_checkbox);
    m_mediator.mediate(6, m_numberscnt_checkbox);
    m_mediator.mediate(9, m_baseline_checkbox);
    m_mediator.mediate(22, m_largelsbrsb_checkbox);
    m_mediator.mediate(10, m_adsc_checkbox);
    m_mediator.mediate(11, m_typoadsc_checkbox);
    m_mediator.mediate(12, m_winadsc_checkbox);
    m_mediator.mediate(23, m_hinting_checkbox);
    m_mediator.mediate(21, m_winding_checkbox);
    m_mediator.mediate(31, m_secondary_checkbox);

    // These numbers are QZYNCharSettings::Color values, a separate numbering: 1 is ColImage here.
    m_mediator.mediate(1, m_image_color_button, m_image_color_label);
    m_mediator.mediate(2, m_contour_color_button, m_contour_color_label);
    m_mediator.mediate(3, m_start_point_color_button, m_start_point_color_label);
    m_mediator.mediate(4, m_anchor_point_color_button, m_anchor_point_color_label);
    m_mediator.mediate(5, m_soft_anchor_point_color_button, m_soft_anchor_point_color_label);
    m_mediator.mediate(6, m_control_point_color_button, m_control_point_color_label);
    m_mediator.mediate(7, m_point_number_color_button, m_point_number_color_label);
    m_mediator.mediate(10, m_side_bearings_color_button, m_side_bearings_color_label);
    m_mediator.mediate(11, m_base_line_color_button, m_base_line_color_label);
    m_mediator.mediate(12, m_adsc_color_button, m_adsc_color_label);
    m_mediator.mediate(13, m_typoadsc_color_button, m_typoadsc_color_label);
    m_mediator.mediate(14, m_winadsc_color_button, m_winadsc_color_label);
    m_mediator.mediate(21, m_grid_color_button, m_grid_color_label);
    m_mediator.mediate(22, m_hguide_color_button, m_hguide_color_label);
    m_mediator.mediate(23, m_vguide_color_button, m_vguide_color_label);
    m_mediator.mediate(24, m_cguide_color_button, m_cguide_color_label);
    m_mediator.mediate(25, m_stemHV_color_button, m_stemHV_color_label);
    m_mediator.mediate(26, m_stemD_color_button, m_stemD_color_label);
    m_mediator.mediate(27, m_stemC_color_button, m_stemC_color_label);
    m_mediator.mediate(28, m_inflection_color_button, m_inflection_color_label);
    m_mediator.mediate(29, m_flatcurve_color_button, m_flatcurve_color_label);
    m_mediator.mediate(17, m_selection_color_button, m_selection_color_label);

    // These widgets are not bound, so configure(), which works on bound widgets, does not bring
    // them back.
    m_trgimage_color_label->hide();
    m_trgimage_color_button->hide();
    m_trgoutline_color_label->hide();
    m_trgoutline_color_button->hide();

    connect(&m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(onPropertyChanged(int)));
    connect(&m_mediator, SIGNAL(colorChanged(int)), this, SLOT(onColorChanged(int)));
}

void QZYNCharSettingsSetup::setUiSettings(const QZYNCharSettings &s)
{
    m_mediator.setUiSettings(s);
}

void QZYNCharSettingsSetup::getUiSettings(QZYNCharSettings &s) const
{
    // The mediator touches just the bits of available controls, so the words start from a fixed
    // base. No property mask contains 0x800000, so it stays set: with only the outline box checked
    // the result is 0x800002.
    s.setShowflags(0x800000);
    s.setGuideflags(0);
    m_mediator.getUiSettings(s);
}

void QZYNCharSettingsSetup::setUiSettings(const QZYNCharProfiles &p)
{
    m_profiles = p;
    m_mediator.setUiSettings(m_profiles);
}

void QZYNCharSettingsSetup::getUiSettings(QZYNCharProfiles &p) const
{
    // The slots pass m_profiles itself, which makes this a harmless self-assignment.
    p = m_profiles;
    QZYNCharSettings s = p.currentSettings();
    s.setShowflags(0x800000);
    s.setGuideflags(0);
    p.changeSettings(p.current(), s);
    // Reads the switch again to pick the profile, so the flags reset above belong to the same
    // profile as long as the switch shows the current index.
    m_mediator.getUiSettings(p);
}

void QZYNCharSettingsSetup::configure(int mode)
{
    m_mediator.configure(mode);
}

void QZYNCharSettingsSetup::onColorChanged(int)
{
    getUiSettings(m_profiles);
}

void QZYNCharSettingsSetup::onPropertyChanged(int id)
{
    if (id != QZYNCharSettingsMediator::SecondaryProperty) {
        getUiSettings(m_profiles);
        return;
    }
    // The user switched profiles: learn the new index, then show that
    // profile; the one left keeps what it stored at its last change.
    QZYNCharProfiles scratch(QZYNCharSettings::Viewer);
    // Read into a scratch list because the widgets still show the profile being left; reading into
    // m_profiles would write those values over the profile just chosen.
    m_mediator.getUiSettings(scratch);
    m_profiles.setCurrent(scratch.current());
    m_mediator.setUiSettings(m_profiles);
}
