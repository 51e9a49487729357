// The node difference view: one node compared across several open font
// files. The model has one column per compared node and one row per child
// (per child of each list element for lists), cells coloured against the
// first column; the delegate edits values with their own validators; the
// mediator ties the model to a table view and walks into child nodes and
// back up, always comparing the same path in every open file.
#pragma once
#include <QAbstractItemModel>
#include <QItemDelegate>
#include <QItemSelection>
#include <QObject>
#include <memory>
#include <vector>

#include "qzynffdisplay.h"
#include "qzynffpath.h"
#include "qzynffxnode.h"
#include "ui_qzynffdiffdisplay.h"

class QTableView;

class QZYNffDiffModel : public QAbstractItemModel, public QZYNff
{
    Q_OBJECT
public:
    // Comparison codes of a cell with the base column's cell.
    enum { Equal = 0, NotComparable = 1, Different = 2, BaseMissing = 3 };

    explicit QZYNffDiffModel(QObject *parent = nullptr);
    ~QZYNffDiffModel() override;

    void setNodeList(const std::vector<QZYNffXNode> &handles);
    std::vector<QZYNffXNode> nodeList() const;
    int handleCount() const { return int(m_handles.size()); }
    const std::vector<QZYNffPath> &names() const { return m_names; }
    int listSize() const { return m_listSize; }

    bool getNodeIndex(int row, int &element, int &name) const;
    QZYNffXNode *moveXNodeB(QZYNffXNode &h) const;
    QZYNffXNode *moveXNodeN(QZYNffXNode &h, int column) const;
    QZYNffXNode *moveXNodeNLP(QZYNffXNode &h, int column, int element, int name) const;
    QZYNffXNode *moveXNodeI(QZYNffXNode &h, const QModelIndex &index) const;
    QZYNffXNode *moveXNodeS(QZYNffXNode &h, const QItemSelection &selection) const;
    int diff(QZYNffXNode &a, QZYNffXNode &b) const;
    QModelIndex findXNode(const QZYNffXNode &h) const;
    void updatePathList();
    void updateNodeConnections(bool on);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void removeDestroyedFileNodes();
    void updateOnChangedNode();

private:
    bool cellHandle(QZYNffXNode &h, const QModelIndex &index) const;

    std::vector<std::unique_ptr<QZYNffXNode>> m_handles;
    std::vector<QZYNffPath> m_names;
    int32_t m_listSize = -1;
};

class QZYNffDiffDelegate : public QItemDelegate, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffDiffDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The size of the reference text in a font.
    static QSize referenceSize(const QFont &font);

private:
    // The size of a text value's text, or an invalid size for other cells.
    QSize textValueSize(const QStyleOptionViewItem &option, const QModelIndex &index, bool *wide) const;
};

class QZYNffDiffMediator : public QObject, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffDiffMediator(QObject *parent = nullptr);
    ~QZYNffDiffMediator() override;

    void mediate(QZYNffDiffModel *model, QTableView *view, QWidget *window, const QString &text, int flags);
    void setNodeList(const std::vector<QZYNffXNode> &handles);
    void setOpenFileNodes(const QZYNffXNode &h);
    void selectXNode(const QZYNffXNode &h);
    bool moveUpDown(bool down, int column);
    void updateWindowTitle();

    bool eventFilter(QObject *object, QEvent *event) override;

    QZYNffDiffModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }

public slots:
    void setSelectedXNode(QModelIndex index);
    void setParentXNode(int inode);
    void resetOpenFileNodes();

private:
    QZYNffDiffModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QWidget *m_window = nullptr;
    QString m_text;
};

class QZYNffDiffDisplay : public QZYNffDisplay, public Ui::QZYNffDiffDisplay
{
    Q_OBJECT
public:
    explicit QZYNffDiffDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffDiffDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffDiffModel &model() { return m_model; }
    QZYNffDiffMediator &mediator() { return m_mediator; }

private:
    QZYNffDiffModel m_model;
    QZYNffDiffMediator m_mediator;
};
