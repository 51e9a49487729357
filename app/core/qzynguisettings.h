// Mouse options of the glyph editor canvas (point snap distance, zoom rate),
// the process-wide object uGuis holding the values in use, and the "User
// Interface" page of the preferences that edits them.
#pragma once
#include <QObject>
#include <QString>
#include <QWidget>

#include "qzynsettings.h"
#include "ui_qzynguisettings.h"

class QZYNGlyphEditorUiSettings
{
public:
    // Pick distance of outline points in pixels.
    int pdtollow;
    // Zoom factor of one zoom step in percent.
    int zoomrate;

    QZYNGlyphEditorUiSettings &setDefaults()
    {
        pdtollow = 5;
        zoomrate = 200;
        return *this;
    }
    bool operator==(const QZYNGlyphEditorUiSettings &o) const
    {
        return pdtollow == o.pdtollow && zoomrate == o.zoomrate;
    }
    bool operator!=(const QZYNGlyphEditorUiSettings &o) const { return !(*this == o); }
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);
};

class QZYNGlyphEditorUiSettingsObject : public QObject
{
    Q_OBJECT
public:
    QZYNGlyphEditorUiSettingsObject();

    // The values in use; loaded from the store on first call.
    const QZYNGlyphEditorUiSettings &settings();
    bool isLoaded() const { return m_loaded; }
    // Reads "/tool/gedt/ui" over the defaults; true when the values in use changed.
    bool updateSettings();

signals:
    void prefsChanged();

public slots:
    void checkPrefs();

private:
    QZYNGlyphEditorUiSettings m_settings;
    bool m_loaded = false;
};

extern QZYNGlyphEditorUiSettingsObject uGuis;

class QZYNGlyphEditorUiSettingsSetup : public QWidget, public Ui::QZYNUiSettingsSetup
{
public:
    explicit QZYNGlyphEditorUiSettingsSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void setUiSettings(const QZYNGlyphEditorUiSettings &s);
};
