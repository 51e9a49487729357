// The per-user settings store of the application: one global instance uSet
// over QSettings, with helpers for window geometry, main-window state,
// splitter sizes, small records and check boxes.
#pragma once
#include <QString>
#include <QVariant>

class QSettings;
class QWidget;
class QMainWindow;
class QSplitter;

// File options record: bit 0 of flags asks for subroutinized CFF charstrings.
class QZYNFileSettings
{
public:
    int flags = 0;
    bool operator==(const QZYNFileSettings &o) const { return flags == o.flags; }
    bool operator!=(const QZYNFileSettings &o) const { return !(*this == o); }
};

class QZYNSettings
{
public:
    // Direction of a settings transfer: 0 reads, any other value writes.
    enum IOMode { Read = 0, Write = 1 };

    QZYNSettings();
    ~QZYNSettings();
    QZYNSettings(const QZYNSettings &) = delete;
    QZYNSettings &operator=(const QZYNSettings &) = delete;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    void setValue(const QString &key, const QVariant &value);
    bool contains(const QString &key);
    void clear();
    // Writes pending changes and forgets the QSettings object; the next
    // access creates a new one.
    void flushSettings();
    // Whether the QSettings object currently exists.
    bool hasSettingsObject() const { return m_settings != nullptr; }

    void windowGeometry(const QString &key, QWidget &widget, IOMode mode);
    void mainWindowState(const QString &key, QMainWindow &mainWindow, IOMode mode);
    void splitterSizes(const QString &key, QSplitter &splitter, IOMode mode);

    template <class T> void settingsIO(const QString &key, T &record, IOMode mode);

    template <class W> void widgetChecked(const QString &key, W &widget, IOMode mode)
    {
        if (mode != Read)
            setValue(key, QVariant(bool(widget.isChecked())));
        else
            widget.setChecked(value(key, QVariant(bool(widget.isChecked()))).toBool());
    }

private:
    QSettings *settings();
    QSettings *m_settings = nullptr;
};

template <> void QZYNSettings::settingsIO<QZYNFileSettings>(const QString &key, QZYNFileSettings &record, IOMode mode);

// The one settings store of the process.
extern QZYNSettings uSet;
