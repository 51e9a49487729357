#include "qzynfftableeditor.h"

#include <QFocusEvent>
#include <QHeaderView>

#include "qzynapplication.h"
#include "qzynffeditortreewidget.h"
#include "qzynclipboard.h"
#include "qzynfffile.h"
#include "qzynffnode.h"
#include "qzynffvalue.h"

// ---------------------------------------------------------------- table editor

QZYNffTableEditor::QZYNffTableEditor(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffEditor(file, path, parent, name)
{
}

QZYNffTableEditor::~QZYNffTableEditor() = default;

namespace {

template <class T> T *connectTable(QZYNffTableEditor *editor, T *table)
{
    QObject::connect(table, SIGNAL(selectNode(QZYNffFile *, const char *)), editor,
                     SIGNAL(selectNode(QZYNffFile *, const char *)));
    QObject::connect(table, SIGNAL(takeNode(QZYNffFile *, const char *)), editor,
                     SIGNAL(takeNode(QZYNffFile *, const char *)));
    QObject::connect(table, SIGNAL(focusChanged(bool)), editor, SLOT(updateFocus(bool)));
    return table;
}

} // namespace

void QZYNffTableEditor::makeWidget()
{
    if (m_kind == 0) {
        QZYNffEditor::makeWidget();
        return;
    }
    prepareUpdate();
    m_kind = 1;
    QZYNffNode *n = node();
    if (n && m_owner) {
        if (QZYNff::isNodeFile(n)) {
            if (auto *t = qobject_cast<QZYNffEditorTreeWidget *>(m_widget)) {
                t->updateTreeWidget();
            } else {
                clearWidget();
                m_widget = connectTable(this, new QZYNffEditorTreeWidget(this));
                connect(m_owner, SIGNAL(filePathChanged()), this, SLOT(makeWidget()), Qt::UniqueConnection);
            }
        } else if (QZYNff::isNodeList(n)) {
            if (auto *t = qobject_cast<QZYNffEditorListTable *>(m_widget)) {
                t->updateTable();
            } else {
                clearWidget();
                m_widget = connectTable(this, new QZYNffEditorListTable(this));
            }
        } else if (auto *t = qobject_cast<QZYNffEditorStructTable *>(m_widget)) {
            t->updateTable();
        } else {
            clearWidget();
            m_widget = connectTable(this, new QZYNffEditorStructTable(this));
        }
    } else {
        clearWidget();
    }
    finishUpdate();
}

QZYNffSelection QZYNffTableEditor::selection()
{
    if (auto *tree = qobject_cast<QZYNffEditorTreeWidget *>(m_widget))
        return QZYNffSelection(tree->pathSelected().constData());
    QZYNffSelection s(m_nodepath.constData());
    if (auto *t = qobject_cast<QZYNffEditorListTable *>(m_widget)) {
        unsigned first, last;
        t->selRange(&first, &last);
        if (first != NoIndex)
            s.ranges.select(first, last == NoIndex ? first : last);
    }
    return s;
}

void QZYNffTableEditor::setNoSelection()
{
    if (auto *tree = qobject_cast<QZYNffEditorTreeWidget *>(m_widget))
        tree->clearSelection();
}

void QZYNffTableEditor::setNodeSelected(const char *path)
{
    if (auto *tree = qobject_cast<QZYNffEditorTreeWidget *>(m_widget))
        tree->setNodeSelected(path);
}

void QZYNffTableEditor::copy()
{
    QZYNApplication *app = QZYNApplication::instance();
    if (!m_owner || !app)
        return;
    const QZYNffSelection s = selection();
    QZYNClipboard *clipboard = app->beginClipboard(1);
    if (!clipboard)
        return;
    clipboard->empty();
    m_owner->copySelectionToClipboard(clipboard, s);
    emit app->clipRing().clipboardDataChanged();
}

void QZYNffTableEditor::cut()
{
    if (!m_owner)
        return;
    const QZYNffSelection s = selection();
    copy();
    m_owner->removeSelection(s, 1, true);
}

void QZYNffTableEditor::paste()
{
    QZYNApplication *app = QZYNApplication::instance();
    if (!m_owner || !app)
        return;
    const QZYNffSelection s = selection();
    m_owner->pasteClipboardToSelection(&app->clipRing().current(), s, 1, true);
}

void QZYNffTableEditor::create()
{
    if (!m_owner)
        return;
    const QZYNffSelection s = selection();
    m_owner->growSelection(s, 1, true);
}

void QZYNffTableEditor::fixup(int level)
{
    if (!m_owner)
        return;
    const QZYNffSelection s = selection();
    if (s.path != "/")
        m_owner->fixupSelection(s, level, true);
}

// ---------------------------------------------------------------- items

QZYNffTableEditorItem::QZYNffTableEditorItem(const QString &text, int type, int kind_, int valueType_, int display_,
                                             unsigned length_)
    : QTableWidgetItem(text, type), valueType(valueType_), display(display_), length(length_), kind(kind_)
{
}

// ---------------------------------------------------------------- tables

QZYNffEditorTable::QZYNffEditorTable(QZYNffEditor *e)
    : QTableWidget(nullptr), QZYNffWidgetInterface(nullptr), editor(e)
{
    if (editor)
        editor->placeInLayout(editor->widgetParent(), this);
    setSortingEnabled(false);
    setShowGrid(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, SIGNAL(cellChanged(int, int)), this, SLOT(changeFormat(int, int)));
    connect(this, SIGNAL(cellDoubleClicked(int, int)), this, SLOT(tellNode(int, int)));
    connect(this, SIGNAL(itemSelectionChanged()), this, SLOT(editSelChanged()));
    if (editor && editor->owner())
        connect(editor->owner(), SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
}

QZYNffEditorTable::~QZYNffEditorTable() = default;

void QZYNffEditorTable::selRange(unsigned *first, unsigned *last)
{
    *first = *last = NoIndex;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    *first = unsigned(ranges.first().topRow());
    *last = unsigned(ranges.first().bottomRow());
}

void QZYNffEditorTable::setStatic(int row, int col, const QString &text, int kind)
{
    auto *item = new QZYNffTableEditorItem(text, 0, kind, 1, 1, 4);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, col, item);
}

void QZYNffEditorTable::initNodeItem(int row, int col, QZYNffValue *value)
{
    if (!value)
        return;
    auto *item = new QZYNffTableEditorItem(value->value(), 0, QZYNffTableEditorItem::Value, value->type(),
                                           value->isHex() ? 2 : 1, value->length());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (value->access() & 2)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    setItem(row, col, item);
}

void QZYNffEditorTable::updateNodeItem(int row, int col, QZYNffValue *value)
{
    if (!item(row, col))
        initNodeItem(row, col, value);
}

void QZYNffEditorTable::editSelChanged() {}

void QZYNffEditorTable::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    emit focusChanged(true);
}

void QZYNffEditorTable::focusOutEvent(QFocusEvent *e)
{
    QTableWidget::focusOutEvent(e);
    emit focusChanged(false);
}

void QZYNffEditorTable::writeBack(int row, int col, const QByteArray &path)
{
    QZYNffFile *file = editor ? editor->owner() : nullptr;
    QTableWidgetItem *cell = item(row, col);
    if (!file || !cell)
        return;
    const QString text = cell->text();
    file->changeValue(path.constData(), text, true);
    const QString stored = file->findValue(path.constData(), nullptr, 3);
    // The change may have rebuilt the table.
    cell = item(row, col);
    if (cell && stored != cell->text()) {
        const bool blocked = blockSignals(true);
        cell->setData(Qt::DisplayRole, stored);
        blockSignals(blocked);
    }
}

bool QZYNffEditorTable::changedBelow(const char *path)
{
    const QByteArray P = editor ? editor->nodepath() : QByteArray();
    if (P.isEmpty() || !path)
        return false;
    if (QZYNff::isParent(path, P.constData())) {
        updateTable();
        return false;
    }
    return QZYNff::isParent(P.constData(), path) && editor->owner();
}

void QZYNffEditorTable::init()
{
    updateTable();
}

// ---------------------------------------------------------------- list table

QZYNffEditorListTable::QZYNffEditorListTable(QZYNffEditor *e)
    : QZYNffEditorTable(e)
{
    init();
}

void QZYNffEditorListTable::fitListTable(QZYNffList *list)
{
    const std::vector<QZYNffPath> &names = list->childNames();
    const int n = int(names.size());
    setColumnCount(n + 2);
    setRowCount(int(list->count()));
    QStringList headers;
    headers << "#";
    for (const QZYNffPath &p : names)
        headers << QString::fromLatin1(p.constData());
    headers << tr("Description");
    setHorizontalHeaderLabels(headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void QZYNffEditorListTable::fillTableRow(QZYNffList *list, unsigned row)
{
    if (!list->load(row))
        return;
    const std::vector<QZYNffPath> names = list->childNames();
    const int r = int(row);
    for (size_t i = 0; i < names.size(); ++i) {
        QZYNffNode *child = list->findNode(names[i].constData(), 3);
        const int col = int(i) + 1;
        if (QZYNff::isNodeValue(child))
            initNodeItem(r, col, qobject_cast<QZYNffValue *>(child));
        else if (child)
            setStatic(r, col, QZYNff::nodeLabel(child), QZYNffTableEditorItem::Label);
        else
            setStatic(r, col, QZYNff::nodeLabel(nullptr), QZYNffTableEditorItem::Missing);
    }
    setStatic(r, 0, QString::number(row), QZYNffTableEditorItem::Number);
    setStatic(r, int(names.size()) + 1, QZYNff::nodeComment(list), QZYNffTableEditorItem::Comment);
}

void QZYNffEditorListTable::fillVisibleRows(QZYNffList *list)
{
    for (unsigned r = 0; r < list->count(); ++r)
        fillTableRow(list, r);
}

int QZYNffEditorListTable::findColumn(const QString &name)
{
    for (int c = 1; c < columnCount() - 1; ++c)
        if (QTableWidgetItem *h = horizontalHeaderItem(c))
            if (h->text() == name)
                return c;
    return -1;
}

void QZYNffEditorListTable::updateTable()
{
    clear();
    QZYNffList *list = editor ? qobject_cast<QZYNffList *>(editor->node()) : nullptr;
    if (!list) {
        setColumnCount(0);
        setRowCount(0);
    } else {
        const bool blocked = blockSignals(true);
        fitListTable(list);
        verticalHeader()->hide();
        setUpdatesEnabled(false);
        fillVisibleRows(list);
        setUpdatesEnabled(true);
        update();
        resizeColumnsToContents();
        blockSignals(blocked);
    }
    setFocus(Qt::OtherFocusReason);
}

void QZYNffEditorListTable::changeFormat(int irow, int icol)
{
    if (!editor || icol < 1 || icol > columnCount() - 2 || irow < 0)
        return;
    QTableWidgetItem *h = horizontalHeaderItem(icol);
    if (!h)
        return;
    writeBack(irow, icol,
              QZYNff::listPathBA(editor->nodepath().constData(), unsigned(irow), h->text().toLatin1().constData()));
}

void QZYNffEditorListTable::watchFormat(const char *path)
{
    if (!changedBelow(path))
        return;
    QZYNffFile *file = editor->owner();
    bool found = false;
    const QString text = file->findValue(path, &found, 3);
    const unsigned index = QZYNff::listIndex(path, 1);
    const int col = findColumn(QString::fromLatin1(QZYNff::nodeName(path)));
    if (!found || index == NoIndex || int(index) >= rowCount() || col < 0)
        return;
    const bool blocked = blockSignals(true);
    if (QTableWidgetItem *cell = item(int(index), col)) {
        if (cell->text() != text)
            cell->setText(text);
    } else if (QZYNffValue *v = qobject_cast<QZYNffValue *>(file->findNode(path, 3))) {
        updateNodeItem(int(index), col, v);
    }
    QZYNffList *list = qobject_cast<QZYNffList *>(editor->node());
    if (list && list->load(index))
        setStatic(int(index), columnCount() - 1, QZYNff::nodeComment(list), QZYNffTableEditorItem::Comment);
    blockSignals(blocked);
}

void QZYNffEditorListTable::tellNode(int irow, int icol)
{
    QZYNffList *list = editor ? qobject_cast<QZYNffList *>(editor->node()) : nullptr;
    if (!list)
        return;
    QZYNffNode *target = list;
    if (icol == 0 || icol == columnCount() - 1 || irow < 0) {
        list->load(NoIndex);
    } else {
        if (!list->load(unsigned(irow)))
            return;
        QTableWidgetItem *h = horizontalHeaderItem(icol);
        QZYNffNode *child = h ? list->findNode(h->text().toLatin1().constData(), 3) : nullptr;
        if (!child || QZYNff::isNodeValue(child))
            return;
        target = child;
    }
    const QByteArray path = *target->nodepath();
    emit takeNode(target->ownerDocument(), path.constData());
}

void QZYNffEditorListTable::editSelChanged()
{
    QZYNffList *list = editor ? qobject_cast<QZYNffList *>(editor->node()) : nullptr;
    if (!list)
        return;
    unsigned first, last;
    selRange(&first, &last);
    if (first != NoIndex && first == last)
        list->load(first);
    else
        list->load(NoIndex);
    const QByteArray path = *list->nodepath();
    emit selectNode(list->ownerDocument(), path.constData());
}

// ---------------------------------------------------------------- struct table

QZYNffEditorStructTable::QZYNffEditorStructTable(QZYNffEditor *e)
    : QZYNffEditorTable(e)
{
    init();
}

int QZYNffEditorStructTable::findRow(const QString &name)
{
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *cell = item(r, 1))
            if (cell->text() == name)
                return r;
    return -1;
}

void QZYNffEditorStructTable::updateTable()
{
    clear();
    QZYNffNode *node = editor ? editor->node() : nullptr;
    if (!node) {
        setColumnCount(0);
        setRowCount(0);
    } else {
        const bool blocked = blockSignals(true);
        const QList<QZYNffNode *> children = node->childNodes(3);
        setColumnCount(4);
        setRowCount(children.size());
        setHorizontalHeaderLabels({tr("Type"), tr("Name"), tr("Value"), tr("Comment")});
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(QAbstractItemView::NoSelection);
        verticalHeader()->hide();
        setUpdatesEnabled(false);
        for (int r = 0; r < children.size(); ++r) {
            QZYNffNode *c = children[r];
            setStatic(r, 0, QZYNff::typeName(c), QZYNffTableEditorItem::TypeName);
            setStatic(r, 1, QString::fromLatin1(c->name()), QZYNffTableEditorItem::Name);
            if (QZYNff::isNodeValue(c))
                initNodeItem(r, 2, qobject_cast<QZYNffValue *>(c));
            else
                setStatic(r, 2, QZYNff::nodeLabel(c), QZYNffTableEditorItem::Label);
            setStatic(r, 3, QZYNff::nodeDescription(c), QZYNffTableEditorItem::Comment);
        }
        setUpdatesEnabled(true);
        update();
        resizeColumnsToContents();
        blockSignals(blocked);
    }
    setFocus(Qt::OtherFocusReason);
}

namespace {

QByteArray childPathOf(const QByteArray &parent, const QString &name)
{
    QByteArray p = parent;
    if (p != "/")
        p += '/';
    return p + name.toLatin1();
}

} // namespace

void QZYNffEditorStructTable::changeFormat(int irow, int icol)
{
    if (!editor || icol != 2 || irow < 0)
        return;
    QTableWidgetItem *name = item(irow, 1);
    auto *cell = dynamic_cast<QZYNffTableEditorItem *>(item(irow, 2));
    if (!name || !cell || cell->kind != QZYNffTableEditorItem::Value)
        return;
    writeBack(irow, icol, childPathOf(editor->nodepath(), name->text()));
}

void QZYNffEditorStructTable::watchFormat(const char *path)
{
    if (!changedBelow(path))
        return;
    bool found = false;
    const QString text = editor->owner()->findValue(path, &found, 3);
    const int row = findRow(QString::fromLatin1(QZYNff::nodeName(path)));
    if (!found || row < 0)
        return;
    QTableWidgetItem *cell = item(row, 2);
    if (cell && cell->text() != text) {
        const bool blocked = blockSignals(true);
        cell->setText(text);
        blockSignals(blocked);
    }
}

void QZYNffEditorStructTable::tellNode(int irow, int icol)
{
    QZYNffNode *node = editor ? editor->node() : nullptr;
    if (!node)
        return;
    QZYNffNode *target = node;
    if (icol == 2 && irow >= 0) {
        QTableWidgetItem *name = item(irow, 1);
        QZYNffNode *child = name ? node->findNode(name->text().toLatin1().constData(), 3) : nullptr;
        if (!child || QZYNff::isNodeValue(child))
            return;
        target = child;
    }
    const QByteArray path = *target->nodepath();
    emit takeNode(target->ownerDocument(), path.constData());
}
