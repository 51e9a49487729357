// Unihan reference data: the database "unihan.db" in the program's folder,
// read on first use into memory, answering the Unihan fields of a code
// point. One object for the process, uUnihan.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "qzynsettings.h"

struct UNIHAN_INFO;
struct STRING_PAIR_LIST;

// Fixed options: never stored, no page edits them.
class QZYNUnihanSettings
{
public:
    enum Flags { Active = 0x1 };

    QZYNUnihanSettings() { setDefaults(); }
    void setDefaults();
    int flags() const { return m_flags; }
    const char *dbPath() const { return m_dbPath.constData(); }
    bool changeFlags(int flags);
    bool changeDbPath(const char *path);
    // Reading restores the defaults; writing stores nothing.
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);
    bool operator==(const QZYNUnihanSettings &o) const { return m_flags == o.m_flags && m_dbPath == o.m_dbPath; }
    bool operator!=(const QZYNUnihanSettings &o) const { return !(*this == o); }

private:
    int m_flags = 1;
    QByteArray m_dbPath;
};

class QZYNUnihanInfo : public QObject
{
    Q_OBJECT
public:
    QZYNUnihanInfo();
    ~QZYNUnihanInfo() override;

    bool updateSettings();
    bool isActive();
    bool open();
    // The path argument is not used: the database lives in the program's folder.
    bool open(const char *path);
    void close();
    bool checkRead(bool openWhenClosed);
    bool isOpen() const { return m_data != nullptr; }
    // The (field tag, value) pairs of a code point, owned by the caller
    // (free_string_pair_list, then free); null when the database cannot be read.
    STRING_PAIR_LIST *unicodeInfo(int32_t code);

    // The folder the database is read from: the program's folder, unless a
    // folder was set (tests, scripted runs); an empty folder restores it.
    static QString programFolder();
    static void setProgramFolder(const QString &folder);
    // Paths of this many bytes or more are refused, never cut.
    static constexpr int MaxPathBytes = 1024;

signals:
    void prefsChanged();

public slots:
    void checkPrefs();

private:
    UNIHAN_INFO *m_data = nullptr;
    QZYNUnihanSettings m_settings;
};

// The Unihan data of the process.
extern QZYNUnihanInfo uUnihan;
