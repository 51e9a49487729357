// Edit type 2 of the node editors: the node in a nested node table, which
// edits values in place and expands sub-nodes in line; the editor takes its
// selection from the table and reads and restores its scroll positions.
// Also a read-only item model over one struct or list node with the
// columns of the plain tables.
#pragma once
#include <QAbstractItemModel>

#include "qzynfftableeditor.h"
#include "qzynffxnode.h"

class QZYNffPowerEdit : public QZYNffTableEditor
{
    Q_OBJECT
public:
    QZYNffPowerEdit(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffPowerEdit() override;

    QZYNffSelection selection() override;
    // Pastes through the table, which then selects the pasted rows.
    void paste() override;

public slots:
    void makeWidget() override;
    int getScrollValue(Qt::Orientation hv) const override;
    void setScrollValue(Qt::Orientation hv, int scrollValue) override;
};

class QZYNffNodeModel : public QAbstractItemModel, public QZYNff
{
    Q_OBJECT
public:
    QZYNffNodeModel(QZYNffNode *node, QObject *parent);
    ~QZYNffNodeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    int m_columns = 0;
    int m_rows = 0;
    QZYNffXNode m_xnode;
};
