// The file tree of a table editor showing a file node: one item per node
// from the file node down to the list and struct nodes, each shown by its
// label. Table nodes get their items when they are first opened or when a
// path through them is looked up, so a collection shows without converting
// its tables. Rebuilds keep the expansion of surviving items and the
// selection (or the nearest surviving ancestor, announced).
#pragma once
#include <QByteArray>
#include <QList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "qzynffeditor.h"

class QZYNffTWItem : public QTreeWidgetItem, public QZYNff
{
public:
    QZYNffTWItem(QTreeWidget *tree, QZYNffNode *node);
    QZYNffTWItem(QTreeWidgetItem *parent, QZYNffNode *node);

    void setNode(QZYNffNode *node);
    QZYNffTWItem *findSelectedItem();
    void setSelectedItem(QZYNffTWItem *item);
    QZYNffTWItem *findChildItem(const char *path);
    QList<QZYNffTWItem *> allChildren();
    void deleteChildren(const QList<QZYNffTWItem *> &items, QZYNffTWItem *selected);

    // An item of a table node whose child items are not made yet.
    bool isDeferred() const { return m_deferred; }
    // Makes the child items of a deferred item.
    void populate();

    QByteArray nodepath;

private:
    void init(QZYNffNode *node);
    bool m_deferred = false;
};

class QZYNffEditorTreeWidget : public QTreeWidget, public QZYNffWidgetInterface
{
    Q_OBJECT
public:
    explicit QZYNffEditorTreeWidget(QZYNffEditor *editor);
    ~QZYNffEditorTreeWidget() override;

    void updateTreeWidget();
    QZYNffTWItem *twiByNodePath(const char *path);
    QByteArray pathSelected();
    void setNodeSelected(const char *path);

    QZYNffEditor *editor = nullptr;

signals:
    void selectNode(QZYNffFile *pff, const char *path);
    void takeNode(QZYNffFile *pff, const char *path);
    void focusChanged(bool bfocus);

public slots:
    void tellNode(QTreeWidgetItem *plv);
    void watchFormat(const char *path);
    void editSelChanged();
    void expandItem(QTreeWidgetItem *item);
    void updateCaption();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
