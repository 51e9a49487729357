/*
 * Shows the node tree of an editor's file as items that each hold the path of their node instead
 * of a pointer. updateTreeWidget creates the root item, and setNode binds items to nodes
 * recursively, reusing, adding and deleting children; watchFormat runs it again for the item of a
 * changed node. Items of tables whose children are not built stay deferred until expansion or a
 * path look-up calls populate. Selecting an item emits selectNode and double-clicking emits
 * takeNode, so a rebinding that has a selection to keep blocks the tree's signals meanwhile.
 */
#include "qzynffeditortreewidget.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>

#include "qzynfffile.h"
#include "qzynffnode.h"
#include "qzynffotftabnode.h"

namespace {

// Depth of nested item rebindings; only the outermost keeps the selection.
int bindDepth = 0;

// The cast comes first, so a null node counts as not deferred.
bool deferredNode(QZYNffNode *node)
{
    return qobject_cast<QZYNffOTFTabNode *>(node) && !node->childrenBuilt();
}

void collectItems(QTreeWidgetItem *item, QList<QZYNffTWItem *> &out)
{
    out << static_cast<QZYNffTWItem *>(item);
    for (int i = 0; i < item->childCount(); ++i)
        collectItems(item->child(i), out);
}

// Every item in tree order, whatever its label (a text search would miss
// labels that a wildcard does not match, such as ones with a "/").
QList<QZYNffTWItem *> allItems(QTreeWidget *tree)
{
    QList<QZYNffTWItem *> out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectItems(tree->topLevelItem(i), out);
    return out;
}

} // namespace

// ---------------------------------------------------------------- items

QZYNffTWItem::QZYNffTWItem(QTreeWidget *tree, QZYNffNode *node)
    : QTreeWidgetItem(tree, 0)
{
    init(node);
}

QZYNffTWItem::QZYNffTWItem(QTreeWidgetItem *parent, QZYNffNode *node)
    : QTreeWidgetItem(parent, 0)
{
    init(node);
}

void QZYNffTWItem::init(QZYNffNode *node)
{
    // setNode branches on this flag, so it has to be set before the call.
    m_deferred = deferredNode(node);
    setNode(node);
    // Opening a deferred item converts its table: it waits for the user.
    if (!m_deferred)
        setExpanded(true);
}

QZYNffTWItem *QZYNffTWItem::findSelectedItem()
{
    QTreeWidget *tree = treeWidget();
    if (!tree)
        return nullptr;
    const QList<QTreeWidgetItem *> sel = tree->selectedItems();
    return sel.isEmpty() ? nullptr : static_cast<QZYNffTWItem *>(sel.first());
}

void QZYNffTWItem::setSelectedItem(QZYNffTWItem *item)
{
    QTreeWidget *tree = treeWidget();
    if (!tree || !item)
        return;
    tree->clearSelection();
    item->setSelected(true);
}

QZYNffTWItem *QZYNffTWItem::findChildItem(const char *path)
{
    const QByteArray p(path ? path : "");
    for (QZYNffTWItem *c : allChildren())
        if (c->nodepath == p)
            return c;
    return nullptr;
}

QList<QZYNffTWItem *> QZYNffTWItem::allChildren()
{
    // A separate list, so a caller can move or delete children while working through it.
    QList<QZYNffTWItem *> out;
    for (int i = 0; i < childCount(); ++i)
        out << static_cast<QZYNffTWItem *>(child(i));
    return out;
}

void QZYNffTWItem::deleteChildren(const QList<QZYNffTWItem *> &items, QZYNffTWItem *selected)
{
    for (QZYNffTWItem *item : items) {
        // A selection inside a deleted subtree moves to the item's parent.
        for (QTreeWidgetItem *p = selected; p; p = p->parent())
            if (p == item) {
                // Null for a top-level item, in which case nothing is selected at the end.
                selected = static_cast<QZYNffTWItem *>(item->parent());
                break;
            }
        delete item;
    }
    if (selected)
        setSelectedItem(selected);
}

void QZYNffTWItem::populate()
{
    if (!m_deferred)
        return;
    // Cleared first, so that setNode builds the children. If the node is no longer found, the item
    // is bound to null and loses its path and children.
    m_deferred = false;
    QTreeWidget *tree = treeWidget();
    QZYNffFile *file = nullptr;
    if (auto *t = qobject_cast<QZYNffEditorTreeWidget *>(tree))
        file = t->editor ? t->editor->owner() : nullptr;
    setNode(file ? file->findNode(nodepath.constData(), 3) : nullptr);
}

void QZYNffTWItem::setNode(QZYNffNode *node)
{
    QTreeWidget *tree = treeWidget();
    // The outermost binding remembers the selection by path, since nested
    // bindings may delete the selected item.
    const bool outer = bindDepth == 0;
    QZYNffTWItem *remembered = outer ? findSelectedItem() : nullptr;
    const QByteArray rememberedPath = remembered ? remembered->nodepath : QByteArray();
    bool blocked = false;
    if (remembered && tree) {
        // Blocking keeps editSelChanged from reporting passing states. The former state is put
        // back at the end, in case a caller had already blocked the signals.
        blocked = tree->blockSignals(true);
        tree->clearSelection();
    }
    ++bindDepth;

    QZYNffList *list = qobject_cast<QZYNffList *>(node);
    if (list)
        list->load(NoIndex);
    nodepath = node ? *node->nodepath() : QByteArray();
    setText(0, QZYNff::nodeLabel(node));
    // Starts with the present children; those matched below are struck off and the rest deleted.
    // For a list or struct nothing is matched, so it ends without children.
    QList<QZYNffTWItem *> collected = allChildren();
    if (node && !list && !qobject_cast<QZYNffStruct *>(node)) {
        if (m_deferred) {
            // The item has no children to show yet, and without a forced indicator the user could
            // not open it.
            setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            collected.clear();
        } else {
            setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
            for (QZYNffNode *k : node->childNodes(3)) {
                if (QZYNffList *kl = qobject_cast<QZYNffList *>(k))
                    kl->load(NoIndex);
                // An unnamed node gets no item; one left from before stays in collected and is
                // deleted.
                if (k->name().isEmpty())
                    continue;
                const QByteArray kp = *k->nodepath();
                if (QZYNffTWItem *c = findChildItem(kp.constData())) {
                    // The expanded state belongs to the view and is lost when the item is taken
                    // out.
                    const bool expanded = c->isExpanded();
                    // Moving each match to the end yields node order. With items A, B, C and nodes
                    // A, C, D the row becomes B, C, A, then B, A, C, then B, A, C, D; deleting B
                    // leaves A, C, D.
                    takeChild(indexOfChild(c));
                    addChild(c);
                    if (tree)
                        tree->clearSelection();
                    c->setExpanded(expanded);
                    c->setNode(k);
                    collected.removeAll(c);
                } else {
                    new QZYNffTWItem(this, k);
                }
            }
        }
    }
    --bindDepth;
    deleteChildren(collected, nullptr);

    if (remembered && tree) {
        // The remembered item, else its nearest surviving ancestor.
        QZYNffTWItem *again = nullptr;
        QByteArray p = rememberedPath;
        for (;;) {
            for (QZYNffTWItem *i : allItems(tree))
                if (i->nodepath == p) {
                    again = i;
                    break;
                }
            // An empty parent path counts as "/", and the climb stops there even if nothing
            // matches.
            if (again || p.isEmpty() || p == "/")
                break;
            const QByteArray up = QZYNff::parentPathBA(p.constData(), true);
            p = up.isEmpty() ? QByteArray("/") : up;
        }
        if (again)
            again->setSelected(true);
        tree->blockSignals(blocked);
        // If the old path is still there, the silent selection is enough. On an ancestor it is
        // repeated after the signals are restored, so that editSelChanged can report the new node.
        if (again && again->nodepath != rememberedPath)
            setSelectedItem(again);
    }
}

// ---------------------------------------------------------------- tree

QZYNffEditorTreeWidget::QZYNffEditorTreeWidget(QZYNffEditor *e)
    : QTreeWidget(e ? e->widgetParent() : nullptr), QZYNffWidgetInterface(nullptr), editor(e)
{
    setRootIsDecorated(true);
    setSortingEnabled(false);
    setColumnCount(1);
    connect(this, SIGNAL(itemDoubleClicked(QTreeWidgetItem *, int)), this, SLOT(tellNode(QTreeWidgetItem *)));
    connect(this, SIGNAL(itemSelectionChanged()), this, SLOT(editSelChanged()));
    connect(this, SIGNAL(itemExpanded(QTreeWidgetItem *)), this, SLOT(expandItem(QTreeWidgetItem *)));
    if (editor && editor->owner()) {
        connect(editor->owner(), SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
        connect(editor->owner(), SIGNAL(changedFlagChanged()), this, SLOT(updateCaption()));
        connect(editor->owner(), SIGNAL(filePathChanged()), this, SLOT(updateCaption()));
    }
    updateTreeWidget();
}

QZYNffEditorTreeWidget::~QZYNffEditorTreeWidget() = default;

void QZYNffEditorTreeWidget::updateTreeWidget()
{
    // Emptied before the node test, so an editor without a node shows an empty tree.
    clear();
    QZYNffNode *node = editor ? editor->node() : nullptr;
    if (!node)
        return;
    updateCaption();
    auto *root = new QZYNffTWItem(this, node);
    scrollToItem(root);
    resizeColumnToContents(0);
}

// The file's name heads the tree; a "*" after it tells that the file has
// changes not yet saved.
void QZYNffEditorTreeWidget::updateCaption()
{
    QZYNffNode *node = editor ? editor->node() : nullptr;
    QZYNffFile *file = node ? node->ownerDocument() : nullptr;
    if (!node)
        return;
    QString caption = file ? QFileInfo(file->filePath()).fileName() : QStringLiteral("no file");
    if (file && file->changed())
        caption += QLatin1Char('*');
    setHeaderLabel(caption);
}

QZYNffTWItem *QZYNffEditorTreeWidget::twiByNodePath(const char *path)
{
    const QByteArray p(path ? path : "");
    // Each pass looks for the exact path, else opens one deferred item on the way and searches
    // again. For "/a/b" a deferred "/a" qualifies, since the path starts with "/a/"; for "/ab/c"
    // it does not. A populated item is no longer deferred, so it is not opened twice.
    for (;;) {
        QZYNffTWItem *through = nullptr;
        for (QZYNffTWItem *i : allItems(this)) {
            if (i->nodepath == p)
                return i;
            // A deferred item on the way is opened for the look-up.
            if (path && i->isDeferred() && !i->nodepath.isEmpty() && p.startsWith(i->nodepath + "/"))
                through = i;
        }
        if (!through)
            return nullptr;
        through->populate();
    }
}

QByteArray QZYNffEditorTreeWidget::pathSelected()
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? QByteArray() : static_cast<QZYNffTWItem *>(sel.first())->nodepath;
}

void QZYNffEditorTreeWidget::setNodeSelected(const char *path)
{
    QZYNffTWItem *item = twiByNodePath(path);
    if (!item) {
        clearSelection();
        return;
    }
    // Clearing silently spares listeners a moment with nothing selected; the new selection is
    // signalled after the old blocking state is back.
    const bool blocked = blockSignals(true);
    clearSelection();
    blockSignals(blocked);
    item->setSelected(true);
    setCurrentItem(item);
}

void QZYNffEditorTreeWidget::tellNode(QTreeWidgetItem *plv)
{
    QZYNffFile *file = editor ? editor->owner() : nullptr;
    if (file && plv)
        emit takeNode(file, static_cast<QZYNffTWItem *>(plv)->nodepath.constData());
}

void QZYNffEditorTreeWidget::watchFormat(const char *path)
{
    QZYNffFile *file = editor ? editor->owner() : nullptr;
    if (!file || !path)
        return;
    QZYNffTWItem *item = twiByNodePath(path);
    // Fetched after the item look-up, which can populate deferred items on the way. A path without
    // an item or without a node is ignored.
    QZYNffNode *node = file->findNode(path, 3);
    if (item && node)
        item->setNode(node);
}

void QZYNffEditorTreeWidget::editSelChanged()
{
    QZYNffFile *file = editor ? editor->owner() : nullptr;
    // This copy keeps the path's bytes valid while the slots run, even if they rebuild the tree.
    const QByteArray p = pathSelected();
    if (file && !selectedItems().isEmpty())
        emit selectNode(file, p.constData());
}

void QZYNffEditorTreeWidget::expandItem(QTreeWidgetItem *item)
{
    // populate returns at once for an item that is not deferred, so repeated expansion rebuilds
    // nothing.
    static_cast<QZYNffTWItem *>(item)->populate();
}

void QZYNffEditorTreeWidget::focusInEvent(QFocusEvent *)
{
    emit focusChanged(true);
}

void QZYNffEditorTreeWidget::focusOutEvent(QFocusEvent *)
{
    emit focusChanged(false);
}
