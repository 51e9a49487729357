/*
 * Shows the same node of several open files side by side in a table, where values can be edited
 * and the node tree walked. The mediator picks the nodes, base first, and hands them to the model,
 * which copies the handles, merges their child names into rows and resets the view. The model
 * stores no cell contents: a request moves a temporary handle to the node behind row and column.
 * An edit goes from the delegate through setData into the node, and the node's change signal then
 * makes the model refresh the cell or rebuild its rows.
 */
#include "qzynffdiff.h"

#include <QApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

#include "qzyn.h"
#include "qzynffapplication.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "qzynsettingskeys.h"

// ---------------------------------------------------------------- model

QZYNffDiffModel::QZYNffDiffModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

QZYNffDiffModel::~QZYNffDiffModel() = default;

std::vector<QZYNffXNode> QZYNffDiffModel::nodeList() const
{
    std::vector<QZYNffXNode> out;
    out.reserve(m_handles.size());
    for (const auto &h : m_handles)
        out.emplace_back(*h);
    return out;
}

// Replaces the columns. Handles without an owner are dropped, and a list equal to the present one
// returns early, so the view is not reset for nothing. The pointers in kept refer into the
// caller's vector and serve only until the copies are made.
void QZYNffDiffModel::setNodeList(const std::vector<QZYNffXNode> &handles)
{
    std::vector<const QZYNffXNode *> kept;
    for (const QZYNffXNode &h : handles)
        if (h.owner())
            kept.push_back(&h);
    bool same = kept.size() == m_handles.size();
    for (size_t i = 0; same && i < kept.size(); ++i)
        same = *kept[i] == *m_handles[i];
    if (same)
        return;
    // The order matters: the old handles are disconnected while m_handles still holds them, the
    // new ones are connected after the swap, and the names are rebuilt before endResetModel, when
    // views ask for the new counts. The old handles live on in the local list until the function
    // returns.
    beginResetModel();
    updateNodeConnections(false);
    std::vector<std::unique_ptr<QZYNffXNode>> list;
    for (const QZYNffXNode *h : kept)
        list.push_back(std::make_unique<QZYNffXNode>(*h));
    m_handles.swap(list);
    updateNodeConnections(true);
    updatePathList();
    endResetModel();
}

void QZYNffDiffModel::updateNodeConnections(bool on)
{
    for (const auto &h : m_handles) {
        QZYN::updateConnection(h.get(), SIGNAL(formatChanged()), this, SLOT(updateOnChangedNode()), on);
        if (h->owner())
            QZYN::updateConnection(h->owner(), SIGNAL(destroyed()), this, SLOT(removeDestroyedFileNodes()), on);
    }
}

// Builds the rows as the union of the child names of all columns, in the order first met: children
// a, b in one column and b, c in the next give a, b, c. The list size is the count of the longest
// list, or -1 when no column is a list; if the only lists are empty it is 0 and there are no rows.
void QZYNffDiffModel::updatePathList()
{
    m_names.clear();
    m_listSize = -1;
    for (const auto &h : m_handles) {
        for (const QZYNffPath &n : h->childNames())
            if (std::find(m_names.begin(), m_names.end(), n) == m_names.end())
                m_names.push_back(n);
        if (QZYNffList *l = h->listNode())
            if (m_listSize == -1 || m_listSize < int32_t(l->count()))
                m_listSize = int32_t(l->count());
    }
}

// Splits a row into list element and child name. With three names, row 7 is element 7 / 3 = 2 and
// name 7 % 3 = 1. Without a list the element comes out as 0. A row outside the table sets both to
// -1.
bool QZYNffDiffModel::getNodeIndex(int row, int &element, int &name) const
{
    if (row < 0 || row >= rowCount() || m_names.empty()) {
        element = name = -1;
        return false;
    }
    const int n = int(m_names.size());
    element = row / n;
    name = row % n;
    return true;
}

// Puts h on the base node, the first handle that still has an owner, or empties h if there is
// none. A handle can have lost its file before setNodeList has cleared it away.
QZYNffXNode *QZYNffDiffModel::moveXNodeB(QZYNffXNode &h) const
{
    h.moveOP(nullptr, nullptr);
    for (const auto &c : m_handles)
        if (c->owner()) {
            h.copyXNode(*c);
            break;
        }
    return &h;
}

QZYNffXNode *QZYNffDiffModel::moveXNodeN(QZYNffXNode &h, int column) const
{
    if (column >= 0 && column < handleCount())
        h.copyXNode(*m_handles[size_t(column)]);
    else
        h.moveOP(nullptr, nullptr);
    return &h;
}

// Puts h on the child behind a cell. Each column decides for itself whether the element counts: a
// list gets element and name, any other node the name alone, so a list can stand beside a node
// that is none. A column out of range falls back to column 0. The child may not exist in that
// file, so callers test h.node().
QZYNffXNode *QZYNffDiffModel::moveXNodeNLP(QZYNffXNode &h, int column, int element, int name) const
{
    if (m_handles.empty()) {
        h.moveOP(nullptr, nullptr);
        return &h;
    }
    // A name index outside the names denotes nothing.
    if (name < 0 || size_t(name) >= m_names.size()) {
        h.moveOP(nullptr, nullptr);
        return &h;
    }
    if (column < 0 || column >= handleCount())
        column = 0;
    h.copyXNode(*m_handles[size_t(column)]);
    h.validate();
    const bool list = h.listNode() != nullptr;
    h.moveIP(list ? unsigned(element) : NoIndex, m_names[size_t(name)]);
    return &h;
}

// Only for cells with a node of their own: a foreign or invalid index, or one in the description
// column, empties h. setData and the delegate rely on that to leave descriptions alone.
QZYNffXNode *QZYNffDiffModel::moveXNodeI(QZYNffXNode &h, const QModelIndex &index) const
{
    int element = -1, name = -1;
    if (index.isValid() && index.model() == this && index.column() < handleCount()
        && getNodeIndex(index.row(), element, name))
        return moveXNodeNLP(h, index.column(), element, name);
    h.moveOP(nullptr, nullptr);
    return &h;
}

QZYNffXNode *QZYNffDiffModel::moveXNodeS(QZYNffXNode &h, const QItemSelection &selection) const
{
    const QModelIndexList list = selection.indexes();
    if (list.isEmpty()) {
        h.moveOP(nullptr, nullptr);
        return &h;
    }
    return moveXNodeI(h, list.first());
}

// BaseMissing means a has no node. If a exists but either side is not a value, for example a list,
// the result is NotComparable; only two values are really compared.
int QZYNffDiffModel::diff(QZYNffXNode &a, QZYNffXNode &b) const
{
    int result = NotComparable;
    QZYNffNode *na = a.node();
    if (!na)
        result = BaseMissing;
    QZYNffValue *va = qobject_cast<QZYNffValue *>(na);
    QZYNffValue *vb = qobject_cast<QZYNffValue *>(b.node());
    if (!va || !vb)
        return result;
    return va->value() == vb->value() ? Equal : Different;
}

// Finds the cell that shows h by going back from its node: the parent must be a compared node,
// which gives the column, and the name must be among the row names. In a list the element is
// added, so name 1 of element 2 with three names is row 1 + 2 * 3 = 7, the reverse of
// getNodeIndex.
QModelIndex QZYNffDiffModel::findXNode(const QZYNffXNode &h) const
{
    QZYNffXNode copy(h);
    QZYNffNode *n = copy.node();
    QZYNffNode *p = n ? n->parentNode() : nullptr;
    if (!p)
        return QModelIndex();
    QZYNffXNode parent(p);
    int column = -1;
    for (size_t i = 0; i < m_handles.size() && column < 0; ++i)
        if (*m_handles[i] == parent)
            column = int(i);
    if (column < 0)
        return QModelIndex();
    const QZYNffPath name(QZYNff::nodeName(copy.path()));
    const auto it = std::find(m_names.begin(), m_names.end(), name);
    if (it == m_names.end())
        return QModelIndex();
    int row = int(it - m_names.begin());
    if (parent.listNode()) {
        const unsigned element = QZYNff::listIndex(copy.path(), 1);
        if (element == NoIndex)
            return QModelIndex();
        row += int(element) * int(m_names.size());
    }
    return index(row, column);
}

// When destroyed() arrives only the QObject part of the file is left, so the sender is compared by
// address and never cast to a file. The handles emptied here are copies; setNodeList does the
// actual removal.
void QZYNffDiffModel::removeDestroyedFileNodes()
{
    QObject *gone = sender();
    std::vector<QZYNffXNode> list = nodeList();
    for (QZYNffXNode &h : list)
        if (static_cast<QObject *>(h.owner()) == gone)
            h.moveOP(nullptr, nullptr);
    // Handles without owner (also those that dropped the closed file
    // themselves) are left out.
    setNodeList(list);
}

// Answers a change signal from one of the handles. Changes not related to the handle's path are
// passed over. If the changed node has a cell, dataChanged is sent for it; otherwise children may
// have come or gone, so names and list size are rebuilt inside a reset.
void QZYNffDiffModel::updateOnChangedNode()
{
    QZYNffXNode *s = qobject_cast<QZYNffXNode *>(sender());
    if (!s || !s->owner() || s->path().isEmpty())
        return;
    QZYNffSelection *changed = s->owner()->changedItems();
    if (!changed || changed->path.isEmpty() || !QZYNff::isRelated(changed->path.constData(), s->path()))
        return;
    QZYNffXNode moved(*s);
    moved.moveOP(s->owner(), changed->path.constData());
    const QModelIndex cell = findXNode(moved);
    if (cell.isValid()) {
        emit dataChanged(cell, cell);
        return;
    }
    beginResetModel();
    updatePathList();
    endResetModel();
}

QModelIndex QZYNffDiffModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex QZYNffDiffModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

// A list takes one block of rows per element, each block with all names: 4 elements and 3 names
// make 12 rows. Cells have no children, as the table is flat.
int QZYNffDiffModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const int n = int(m_names.size());
    return m_listSize == -1 ? n : m_listSize * n;
}

int QZYNffDiffModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : handleCount() + 1;
}

// Unlike moveXNodeI this accepts the description column too and borrows column 0 for it, so that
// data finds a path to describe.
bool QZYNffDiffModel::cellHandle(QZYNffXNode &h, const QModelIndex &index) const
{
    int element = -1, name = -1;
    if (!index.isValid() || index.model() != this || index.column() >= columnCount()
        || !getNodeIndex(index.row(), element, name))
        return false;
    const int column = index.column() < handleCount() ? index.column() : 0;
    moveXNodeNLP(h, column, element, name);
    return true;
}

QVariant QZYNffDiffModel::data(const QModelIndex &index, int role) const
{
    QZYNffXNode h;
    if (!cellHandle(h, index))
        return QVariant();
    const bool description = index.column() >= handleCount();
    QZYNffNode *n = description ? nullptr : h.node();
    QZYNffValue *v = qobject_cast<QZYNffValue *>(n);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (description)
            return QZYNff::pathDescription(QString::fromLatin1(h.path().bytes()));
        if (v)
            return h.value();
        if (QZYNffList *l = qobject_cast<QZYNffList *>(n))
            return tr("%1 list entries").arg(l->count());
        if (n)
            return tr("%1 child nodes").arg(n->childNodes(3).size());
        return QVariant();
    case Qt::TextAlignmentRole:
        if (description || !n)
            return QVariant();
        if (v)
            return v->type() == 1 ? int(Qt::AlignLeft | Qt::AlignTop) : int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    // The shading changes with the list element, not with the row: with three names, rows 0 to 2
    // take Base and rows 3 to 5 AlternateBase. A missing node is hatched before any comparison,
    // the base column keeps its shading, and BaseMissing ends in the default case.
    case Qt::BackgroundRole: {
        int element = -1, name = -1;
        getNodeIndex(index.row(), element, name);
        const QPalette palette;
        QBrush brush = palette.brush((element & 1) ? QPalette::AlternateBase : QPalette::Base);
        if (description)
            return brush;
        if (!n)
            return QBrush(Qt::BDiagPattern);
        if (index.column() == 0)
            return brush;
        QZYNffXNode base;
        moveXNodeNLP(base, 0, element, name);
        switch (diff(base, h)) {
        case Equal: return QBrush(Qt::green);
        case NotComparable: return QBrush(Qt::yellow);
        case Different: return QBrush(Qt::red);
        default: return palette.brush(QPalette::Window);
        }
    }
    default:
        return QVariant();
    }
}

// Writes into the node itself, as the model keeps no values. Missing nodes, lists and descriptions
// are refused.
bool QZYNffDiffModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    QZYNffXNode h;
    moveXNodeI(h, index);
    QZYNffValue *v = qobject_cast<QZYNffValue *>(h.node());
    if (!v)
        return false;
    // The change comes back through updateOnChangedNode.
    v->changeVal(value.toString());
    return true;
}

// A column header can read a.ttc#1; the index is added only for a font collection and only if the
// node's path yields a face. In a list, row 7 with three names is headed #2/ and the second name;
// otherwise the name stands alone.
QVariant QZYNffDiffModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == handleCount())
            return tr("Description");
        if (section < 0 || section > handleCount())
            return QVariant();
        const QZYNffXNode &h = *m_handles[size_t(section)];
        QZYNffFile *file = h.owner();
        if (!file)
            return QString();
        QString text = QZYNffDisplay::fileName(file);
        QZYNffFont *font = QZYNffDisplay::fontFile(file);
        if (font && font->fontCollectionCount() > 0) {
            unsigned fontIndex = NoIndex;
            ZYNGlyphIndex glyph;
            font->path2index(h.path(), fontIndex, glyph);
            if (fontIndex != NoIndex)
                text += QString("#%1").arg(fontIndex);
        }
        return text;
    }
    int element = -1, name = -1;
    if (!getNodeIndex(section, element, name))
        return QVariant();
    const QString n = QString::fromLatin1(m_names[size_t(name)].bytes());
    if (m_listSize == -1)
        return n;
    return QString("#%1/%2").arg(element).arg(n);
}

// Values can be edited if writable but never selected, inner nodes the other way round. moveUpDown
// takes its way down from the selection, so the selectable flag decides which cells can be
// entered.
Qt::ItemFlags QZYNffDiffModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.column() >= handleCount())
        return Qt::NoItemFlags;
    QZYNffXNode h;
    moveXNodeI(h, index);
    QZYNffNode *n = h.node();
    if (!n)
        return Qt::NoItemFlags;
    if (qobject_cast<QZYNffValue *>(n))
        return (n->access() & 2) ? Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// ---------------------------------------------------------------- delegate

QZYNffDiffDelegate::QZYNffDiffDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QSize QZYNffDiffDelegate::referenceSize(const QFont &font)
{
    return QFontMetrics(font).boundingRect("a suitable size for a text entry of type TypeAnyString").size();
}

// Sizes values of type 1. A text wider than the reference text gets that text's width and twice
// its own height for each full reference width it covers: 750 by 15 against a reference of 300
// gives 750 / 300 = 2, so 300 by 15 * 2 * 2 = 60. Other cells return an invalid size, on which
// sizeHint falls back to the default.
QSize QZYNffDiffDelegate::textValueSize(const QStyleOptionViewItem &option, const QModelIndex &index,
                                        bool *wide) const
{
    *wide = false;
    const QZYNffDiffModel *model = qobject_cast<const QZYNffDiffModel *>(index.model());
    if (!model)
        return QSize();
    QZYNffXNode h;
    model->moveXNodeI(h, index);
    QZYNffValue *v = qobject_cast<QZYNffValue *>(h.node());
    if (!v || v->type() != 1)
        return QSize();
    QSize size = QFontMetrics(option.font).boundingRect(h.value()).size();
    const QSize ref = referenceSize(option.font);
    if (ref.width() > 0 && ref.width() < size.width()) {
        *wide = true;
        size.setHeight(size.height() * 2 * (size.width() / ref.width()));
        size.setWidth(ref.width());
    }
    return size;
}

QSize QZYNffDiffDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    bool wide = false;
    const QSize size = textValueSize(option, index, &wide);
    return size.isValid() ? size : QItemDelegate::sizeHint(option, index);
}

// A wide text gets a multi-line editor, which setEditorData and setModelData later recognize by
// its class. A default line edit takes over the value's validator, which it does not own, and the
// alignment of the cell.
QWidget *QZYNffDiffDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    bool wide = false;
    const QSize size = textValueSize(option, index, &wide);
    if (wide) {
        auto *edit = new QTextEdit(parent);
        edit->setFrameStyle(0);
        edit->resize(size);
        return edit;
    }
    QWidget *editor = QItemDelegate::createEditor(parent, option, index);
    QLineEdit *line = qobject_cast<QLineEdit *>(editor);
    const QZYNffDiffModel *model = qobject_cast<const QZYNffDiffModel *>(index.model());
    if (line && model) {
        QZYNffXNode h;
        model->moveXNodeI(h, index);
        if (QZYNffValue *v = qobject_cast<QZYNffValue *>(h.node())) {
            line->setValidator(v->validator());
            line->setAlignment(v->type() == 1 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    return editor;
}

// QItemDelegate would go through the editor's user property, which for QTextEdit is its HTML.
// Using plain text here and in setModelData keeps markup out of the value.
void QZYNffDiffDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (QTextEdit *edit = qobject_cast<QTextEdit *>(editor))
        edit->setPlainText(index.data(Qt::EditRole).toString());
    else
        QItemDelegate::setEditorData(editor, index);
}

void QZYNffDiffDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (QTextEdit *edit = qobject_cast<QTextEdit *>(editor))
        model->setData(index, edit->toPlainText(), Qt::EditRole);
    else
        QItemDelegate::setModelData(editor, model, index);
}

// ---------------------------------------------------------------- mediator

QZYNffDiffMediator::QZYNffDiffMediator(QObject *parent)
    : QObject(parent)
{
}

QZYNffDiffMediator::~QZYNffDiffMediator() = default;

void QZYNffDiffMediator::mediate(QZYNffDiffModel *model, QTableView *view, QWidget *window, const QString &text,
                                 int flags)
{
    m_model = model;
    m_view = view;
    m_window = window;
    m_text = text;
    if (!model || !view)
        return;
    view->setModel(model);
    view->setRootIndex(QModelIndex());
    // A view does not own its delegate, so the mediator becomes the parent.
    view->setItemDelegate(new QZYNffDiffDelegate(this));
    view->resizeColumnsToContents();
    // The view connected itself to modelReset in setModel above, so it has already reset when the
    // columns are fitted.
    connect(model, SIGNAL(modelReset()), view, SLOT(resizeColumnsToContents()));
    if (flags & 1) {
        connect(view, SIGNAL(doubleClicked(const QModelIndex &)), this, SLOT(setSelectedXNode(QModelIndex)));
        connect(view->horizontalHeader(), SIGNAL(sectionDoubleClicked(int)), this, SLOT(setParentXNode(int)));
        view->installEventFilter(this);
    }
}

void QZYNffDiffMediator::setNodeList(const std::vector<QZYNffXNode> &handles)
{
    if (m_model)
        m_model->setNodeList(handles);
    updateWindowTitle();
}

// Makes h the base and compares it with the same place in the other open files. It first goes into
// the model alone, because resetOpenFileNodes reads the base from there; the connection then
// repeats that step whenever the open files change.
void QZYNffDiffMediator::setOpenFileNodes(const QZYNffXNode &h)
{
    if (!m_model)
        return;
    m_model->setNodeList({h});
    resetOpenFileNodes();
    if (QZYNffApplication *app = QZYNffApplication::instance())
        QZYN::updateConnection(app, SIGNAL(fileNodesChanged()), this, SLOT(resetOpenFileNodes()), true);
}

// Rebuilds the columns with the present base in front. If the base's file has gone, the next
// handle with an owner takes its place. The loop skips the base's file, which would otherwise
// appear twice.
void QZYNffDiffMediator::resetOpenFileNodes()
{
    if (!m_model)
        return;
    std::vector<QZYNffXNode> list(1);
    m_model->moveXNodeB(list[0]);
    QZYNffPath path = list[0].path();
    QZYNff::stripEndIndexP(path);
    for (QZYNffFile *f : QZYNffApplication::openFileNodes()) {
        if (!f || f == list[0].owner())
            continue;
        list.emplace_back();
        list.back().moveOP(f, path);
    }
    setNodeList(list);
}

void QZYNffDiffMediator::selectXNode(const QZYNffXNode &h)
{
    if (!m_model || !m_view)
        return;
    QModelIndex cell = m_model->findXNode(h);
    if (!cell.isValid()) {
        QZYNffXNode base;
        m_model->moveXNodeB(base);
        if (h == base)
            cell = m_model->index(0, 0);
    }
    if (cell.isValid())
        m_view->setCurrentIndex(cell);
}

// Walks into the selected node, ignoring column, or up from the node of a column; false means
// there was nowhere to go. The target becomes the base, so going up from column 2 moves that file
// to column 0.
bool QZYNffDiffMediator::moveUpDown(bool down, int column)
{
    if (!m_model || !m_view)
        return false;
    // Both handles are filled before setOpenFileNodes, which resets the model and with it the
    // selection. After going up, select is the node just left, so the user lands on its cell in
    // the parent's table.
    QZYNffXNode target, select;
    if (down) {
        m_model->moveXNodeS(target, m_view->selectionModel() ? m_view->selectionModel()->selection()
                                                             : QItemSelection());
        select.copyXNode(target);
    } else {
        m_model->moveXNodeN(select, column);
        QZYNffPath parent = QZYNff::parentPathP(select.path(), false);
        if (parent.isEmpty())
            parent = "/";
        target.moveOP(select.owner(), parent);
        if (!select.owner())
            return false;
    }
    if (!target.node())
        return false;
    setOpenFileNodes(target);
    selectXNode(select);
    return true;
}

void QZYNffDiffMediator::setSelectedXNode(QModelIndex)
{
    moveUpDown(true, 0);
}

void QZYNffDiffMediator::setParentXNode(int inode)
{
    moveUpDown(false, inode);
}

void QZYNffDiffMediator::updateWindowTitle()
{
    if (!m_window || !m_model)
        return;
    QZYNffXNode base;
    m_model->moveXNodeB(base);
    QString title = QZYNffDisplay::nodeWindowCaption(base);
    if (!m_text.isEmpty())
        title += " - " + m_text;
    m_window->setWindowTitle(title);
}

// A key is consumed only if the move succeeded; otherwise the table still gets it.
bool QZYNffDiffMediator::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Backspace)
            return moveUpDown(false, 0);
        if (key == Qt::Key_Return)
            return moveUpDown(true, 0);
        return false;
    }
    return QObject::eventFilter(object, event);
}

// ---------------------------------------------------------------- window

QZYNffDiffDisplay::QZYNffDiffDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffDisplay(parent, flags)
{
    // setupUi creates m_diff_table, so it has to run before mediate.
    setupUi(this);
    updateDisplayTitle(wname(), nullptr);
    m_mediator.mediate(&m_model, m_diff_table, this, tr("Diff"), 1);
    settingsIO(QZYNSettings::Read);
}

// Deleting the table also takes it off the window's children, so the base class does not delete it
// again.
QZYNffDiffDisplay::~QZYNffDiffDisplay()
{
    // The table goes before the model and the delegate it shows.
    delete m_diff_table;
}

void QZYNffDiffDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("diff/geometry"), *this, mode);
}
