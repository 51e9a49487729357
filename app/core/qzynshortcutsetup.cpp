/*
 * Shows a table of shortcuts for editing and turns the typed texts back into key lists. The page
 * owns the model and the model owns a copy of the table: setUiSettings copies a table in, edits
 * arrive through setData and change just that copy, and getUiSettings copies the result out. The
 * texts of both key columns are made from the same list at each data call, so they agree. Nothing
 * here touches uShortcuts or the store, so the caller of getUiSettings has to pass the result on.
 */
#include "qzynshortcutsetup.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>

namespace {

// The order is the column order of the view. ColumnCount must stay last, since columnCount returns
// it.
enum Column { NumberColumn, LabelColumn, PortableColumn, NativeColumn, ColumnCount };

} // namespace

QZYNShortcutModel::QZYNShortcutModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

QModelIndex QZYNShortcutModel::index(int row, int column, const QModelIndex &parent) const
{
    // A cell outside the table has no index (views ask for such cells).
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex QZYNShortcutModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int QZYNShortcutModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a cell has no children, so just the invalid root index has rows. hasIndex
    // relies on this to refuse cells below another cell.
    return parent.isValid() ? 0 : numActions();
}

int QZYNShortcutModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool QZYNShortcutModel::validIndex(const QModelIndex &index) const
{
    // The model test keeps out an index of another model, whose row number would otherwise pick an
    // unrelated entry.
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rowCount()
        && index.column() >= 0 && index.column() < columnCount();
}

QVariant QZYNShortcutModel::data(const QModelIndex &index, int role) const
{
    if (!validIndex(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const int n = action(index.row());
    switch (index.column()) {
    case NumberColumn:
        return n;
    case LabelColumn:
        return label(n);
    case PortableColumn:
        return string(n, false);
    // validIndex has ruled out numbers beyond the last column, so this is NativeColumn.
    default:
        return string(n, true);
    }
}

bool QZYNShortcutModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!validIndex(index) || index.column() != PortableColumn || role != Qt::EditRole)
        return false;
    setPortable(action(index.row()), value.toString());
    // The native text comes from the list just replaced, so the signal covers both columns; with
    // the edited cell alone the view would keep showing the old native text.
    emit dataChanged(index, this->index(index.row(), NativeColumn));
    return true;
}

QVariant QZYNShortcutModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NumberColumn:
        return QCoreApplication::translate("QZYNShortcutModel", "#");
    case LabelColumn:
        return QCoreApplication::translate("QZYNShortcutModel", "Action");
    case PortableColumn:
        return QCoreApplication::translate("QZYNShortcutModel", "Portable");
    case NativeColumn:
        return QCoreApplication::translate("QZYNShortcutModel", "Native");
    default:
        return QVariant();
    }
}

Qt::ItemFlags QZYNShortcutModel::flags(const QModelIndex &index) const
{
    // Only the portable text can be edited, and not for the last entry.
    if (validIndex(index) && index.column() == PortableColumn && index.row() < numActions() - 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

// Translates the source text in its own context first and then puts it into the translated "Tool
// %1" or "Display Option %1" frame. An entry without a source text, such as entry 0, gets the
// fallback text.
QString QZYNShortcutModel::label(int entry)
{
    const char *source = QZYNShortcutSettings::labelSource(entry);
    if (!source)
        return QCoreApplication::translate("QZYNShortcutModel", "Undefined Action (should never happen)");
    QString text = QCoreApplication::translate(QZYNShortcutSettings::labelContext(entry), source);
    switch (QZYNShortcutSettings::labelKind(entry)) {
    case QZYNShortcutSettings::Tool:
        text = QCoreApplication::translate("QZYNShortcutModel", "Tool %1").arg(text);
        break;
    case QZYNShortcutSettings::Option:
        text = QCoreApplication::translate("QZYNShortcutModel", "Display Option %1").arg(text);
        break;
    default:
        break;
    }
    // Drops the mnemonic marks of menu texts: "&Undo" becomes "Undo". In "Cut && Paste" the first
    // & is followed by another & and stays, the second goes with its following blank kept, which
    // gives "Cut & Paste".
    static const QRegularExpression accel("&([^&])");
    return text.replace(accel, "\\1");
}

QString QZYNShortcutModel::string(int entry, bool native) const
{
    return QZYNShortcutSettings::SequenceToString(m_settings.entry(entry), native);
}

void QZYNShortcutModel::setPortable(int entry, const QString &text)
{
    // Numbers outside 0..103 are ignored. No model signal is sent from here; setData does that
    // after the call.
    if (entry >= 0 && entry < QZYNShortcutSettings::NumEntries)
        m_settings.setEntry(entry, QZYNShortcutSettings::PortableToSequence(text));
}

void QZYNShortcutModel::setSettings(const QZYNShortcutSettings &s)
{
    // The reset makes attached views drop their indexes and read all rows again, as any entry may
    // differ.
    beginResetModel();
    m_settings = s;
    endResetModel();
}

QZYNShortcutSetup::QZYNShortcutSetup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // setupUi creates m_shortcut_table, so it has to run before the table is used.
    setupUi(this);
    m_shortcut_table->setModel(&m_model);
    m_shortcut_table->setRootIndex(QModelIndex());
    // The widths fit the texts the model holds now; setUiSettings does not adjust them again.
    m_shortcut_table->resizeColumnsToContents();
}

void QZYNShortcutSetup::getUiSettings(QZYNShortcutSettings &s) const
{
    s = m_model.settings();
}

void QZYNShortcutSetup::setUiSettings(const QZYNShortcutSettings &s)
{
    m_model.setSettings(s);
}
