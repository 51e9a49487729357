// The "Shortcuts" page of the preferences: a copy of the shortcut table
// shown as 103 rows (number, label, portable and native text) whose
// portable texts the user edits.
#pragma once
#include <QAbstractItemModel>
#include <QWidget>

#include "qzynshortcuts.h"
#include "ui_qzynshortcutsetup.h"

// A flat table model over its own QZYNShortcutSettings. Rows count from 0 and entries from 1, so
// code that goes from a cell to the table has to pass the row through action().
class QZYNShortcutModel : public QAbstractItemModel
{
public:
    explicit QZYNShortcutModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static QString label(int entry);
    QString string(int entry, bool native) const;
    void setPortable(int entry, const QString &text);
    void setSettings(const QZYNShortcutSettings &s);
    const QZYNShortcutSettings &settings() const { return m_settings; }
    // Changes made through this reference send no signal; use setData or setSettings when a view
    // has to follow.
    QZYNShortcutSettings &settings() { return m_settings; }

    // Entry 0 gets no row: 104 entries give 103 rows.
    static int numActions() { return QZYNShortcutSettings::NumEntries - 1; }
    // Row 0 is entry 1 and row 102 is entry 103, the last one.
    static int action(int row) { return row + 1; }

private:
    bool validIndex(const QModelIndex &index) const;
    QZYNShortcutSettings m_settings;
};

class QZYNShortcutSetup : public QWidget, public Ui::QZYNShortcutSetup
{
public:
    explicit QZYNShortcutSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void getUiSettings(QZYNShortcutSettings &s) const;
    void setUiSettings(const QZYNShortcutSettings &s);
    QZYNShortcutModel &model() { return m_model; }

private:
    // The view only borrows the model, which lives as long as the page. Edits stay in it until
    // getUiSettings is called.
    QZYNShortcutModel m_model;
};
