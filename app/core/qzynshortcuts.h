// The keyboard shortcut table: 104 entries of key-sequence lists (entry 0
// always empty), the built-in defaults, the portable and native text forms
// and the process-wide holder uShortcuts that gives actions their keys.
#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include "qzynsettings.h"

class QAction;

class QZYNShortcutSettings
{
public:
    enum { NumEntries = 104 };
    // How the shortcuts page labels an entry: as it is, "Tool %1" or
    // "Display Option %1".
    enum LabelKind { Plain, Tool, Option };

    QZYNShortcutSettings();

    void setDefaults();
    bool operator==(const QZYNShortcutSettings &o) const;
    bool operator!=(const QZYNShortcutSettings &o) const { return !(*this == o); }

    // The list of an entry; entry 0 for a number outside 0..103.
    const QList<QKeySequence> &entry(int n) const;
    QList<QKeySequence> &entry(int n);
    void setEntry(int n, const QList<QKeySequence> &list);

    static QList<QKeySequence> PortableToSequence(const QString &text);
    static QString SequenceToString(const QList<QKeySequence> &list, bool native);

    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);

    // The table's own data of an entry (null texts for entry 0 and numbers
    // outside the table): key appended to the prefix, translation context
    // and source text of the label, label kind.
    static const char *entryKey(int n);
    static const char *labelContext(int n);
    static const char *labelSource(int n);
    static LabelKind labelKind(int n);
    // The built-in default list of an entry.
    static QList<QKeySequence> defaultSequences(int n);

private:
    QList<QKeySequence> m_entries[NumEntries];
};

class QZYNShortcutObject : public QObject
{
    Q_OBJECT
public:
    QZYNShortcutObject();
    ~QZYNShortcutObject() override;

    // The current table, loaded from the store on first use.
    const QZYNShortcutSettings &settings();
    // Reloads the table from "/shortcuts"; true when it changed.
    bool updateSettings();
    // Gives the action the keys of an entry (entry 0 outside 0..103) and
    // renews its tool tip; updateAS leaves the tool tip alone.
    void updateAST(QAction *action, int entry);
    void updateAS(QAction *action, int entry);

signals:
    void prefsChanged();

public slots:
    void checkPrefs();

private:
    QZYNShortcutSettings *m_table = nullptr;
};

extern QZYNShortcutObject uShortcuts;
