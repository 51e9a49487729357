/*
 * Loads the mouse options of the glyph editor on demand and announces changes. The first
 * settings() call goes through updateSettings, which reads into a fresh copy and replaces the
 * values in use only if they differ; checkPrefs does the same and emits prefsChanged on a
 * difference.
 */
#include "qzynguisettings.h"

#include "qzynsettingskeys.h"
#include "qzynvalidator.h"

QZYNGlyphEditorUiSettingsObject uGuis;

void QZYNGlyphEditorUiSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    uSet.io(prefix + "/PDTolLow", pdtollow, mode);
    uSet.io(prefix + "/ZoomRate", zoomrate, mode);
}

QZYNGlyphEditorUiSettingsObject::QZYNGlyphEditorUiSettingsObject()
{
    // Constructed before main: the store is touched on first use only.
    m_settings.setDefaults();
}

const QZYNGlyphEditorUiSettings &QZYNGlyphEditorUiSettingsObject::settings()
{
    if (!m_loaded)
        updateSettings();
    return m_settings;
}

bool QZYNGlyphEditorUiSettingsObject::updateSettings()
{
    QZYNGlyphEditorUiSettings s;
    s.setDefaults();
    s.settingsIO(QZYNSettingsKeys::glyphEditorUi(), QZYNSettings::Read);
    // Set before the comparison: stored values equal to the defaults count as loaded too, or
    // settings() would read the store on each call.
    m_loaded = true;
    if (s == m_settings)
        return false;
    m_settings = s;
    return true;
}

void QZYNGlyphEditorUiSettingsObject::checkPrefs()
{
    if (updateSettings())
        emit prefsChanged();
}

QZYNGlyphEditorUiSettingsSetup::QZYNGlyphEditorUiSettingsSetup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setupUi(this);
}

void QZYNGlyphEditorUiSettingsSetup::setUiSettings(const QZYNGlyphEditorUiSettings &s)
{
    const QZYNValidator v(nullptr, 17, 1);
    m_pdtollow_edit->setText(v.value(s.pdtollow));
    m_zoomrate_edit->setText(v.value(s.zoomrate));
}
