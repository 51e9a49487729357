#include "qzynffpoweredit.h"

#include <QScrollBar>

#include "qzynffbrowserapplication.h"
#include "qzynffnode.h"
#include "qzynffwidget.h"

// ---------------------------------------------------------------- power edit

QZYNffPowerEdit::QZYNffPowerEdit(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffTableEditor(file, path, parent, name)
{
}

QZYNffPowerEdit::~QZYNffPowerEdit() = default;

void QZYNffPowerEdit::makeWidget()
{
    if (m_kind != 2) {
        QZYNffTableEditor::makeWidget();
        return;
    }
    prepareUpdate();
    if (m_widget && !qobject_cast<QZYNffWidget *>(m_widget))
        clearWidget();
    auto *w = qobject_cast<QZYNffWidget *>(m_widget);
    if (!w) {
        w = new QZYNffWidget(widgetParent());
        connect(w, SIGNAL(focusChanged(bool)), this, SLOT(updateFocus(bool)));
        if (QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance())
            connect(w, SIGNAL(selectionChanged()), app, SLOT(enableDisableActions()));
        placeInLayout(widgetParent(), w);
        m_widget = w;
    }
    QZYNffXNode h;
    h = node();
    w->setXNode(h, 0, 0u, 0u, 0u);
    finishUpdate();
}

QZYNffSelection QZYNffPowerEdit::selection()
{
    if (auto *w = qobject_cast<QZYNffWidget *>(m_widget))
        return QZYNffSelection(w->topSelection());
    return QZYNffTableEditor::selection();
}

void QZYNffPowerEdit::paste()
{
    if (auto *w = qobject_cast<QZYNffWidget *>(m_widget))
        w->editPaste();
    else
        QZYNffTableEditor::paste();
}

int QZYNffPowerEdit::getScrollValue(Qt::Orientation hv) const
{
    int value = -1;
    if (m_widget)
        for (QScrollBar *bar : m_widget->findChildren<QScrollBar *>())
            if (bar->orientation() == hv)
                value = bar->value();
    return value;
}

void QZYNffPowerEdit::setScrollValue(Qt::Orientation hv, int scrollValue)
{
    if (!m_widget || scrollValue < 0)
        return;
    for (QScrollBar *bar : m_widget->findChildren<QScrollBar *>())
        if (bar->orientation() == hv)
            bar->setValue(scrollValue);
}

// ---------------------------------------------------------------- node model

QZYNffNodeModel::QZYNffNodeModel(QZYNffNode *node, QObject *parent)
    : QAbstractItemModel(parent)
{
    m_xnode = node;
    QZYNffNode *n = m_xnode.validate();
    if (QZYNffList *list = m_xnode.listNode()) {
        m_rows = int(list->count());
        m_columns = int(list->childNames().size()) + 2;
    } else if (n) {
        m_rows = n->childNodes(3).size();
        m_columns = m_rows > 0 ? 4 : 0;
    }
}

QZYNffNodeModel::~QZYNffNodeModel() = default;

QModelIndex QZYNffNodeModel::index(int row, int column, const QModelIndex &parent) const
{
    // A cell outside the table has no index (views ask for such cells).
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column, nullptr);
}

QModelIndex QZYNffNodeModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int QZYNffNodeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int QZYNffNodeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant QZYNffNodeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this
        || (role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= m_rows)
        return QVariant();
    QZYNffXNode h(m_xnode);
    QZYNffNode *n = h.validate();
    if (!n)
        return QVariant();
    const int row = index.row(), col = index.column();
    if (QZYNffList *list = h.listNode()) {
        if (col == 0)
            return row;
        if (col == m_columns - 1)
            return h.loadList(unsigned(row)) ? QZYNff::nodeComment(list) : QZYNff::nodeComment(nullptr);
        if (col >= m_columns)
            return QVariant();
        const std::vector<QZYNffPath> &names = list->childNames();
        if (size_t(col - 1) >= names.size())
            return QVariant();
        QZYNffNode *found = h.loadList(unsigned(row)) ? list->findNode(names[size_t(col - 1)].constData(), 3) : nullptr;
        QZYNffXNode cell(found);
        if (QZYNff::isNodeValue(cell.node()))
            return cell.value();
        return QZYNff::nodeLabel(found);
    }
    const QList<QZYNffNode *> children = n->childNodes(3);
    if (row >= children.size() || col > 3)
        return QVariant();
    QZYNffNode *c = children[row];
    switch (col) {
    case 0: return QZYNff::typeName(c);
    case 1: return QString::fromLatin1(c->name());
    case 2: return QZYNff::isNodeValue(c) ? QZYNffXNode(c).value() : QZYNff::nodeLabel(c);
    default: return QZYNff::nodeDescription(c);
    }
}
