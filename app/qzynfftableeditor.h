// Edit type 1 of the node editors: a list node as a table with one row per
// element and one column per element field, any other node as a table with
// one row per child (type, name, value, comment). Edited value cells are
// written back through their path and shown in their stored form; cells
// follow the file's changes. The table editor also answers the Edit actions
// on its selection, for every later class of the editor chain.
#pragma once
#include <QTableWidget>
#include <QTableWidgetItem>

#include "qzynffeditor.h"

class QZYNffList;
class QZYNffValue;

class QZYNffTableEditor : public QZYNffEditor
{
    Q_OBJECT
public:
    QZYNffTableEditor(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffTableEditor() override;

    QZYNffSelection selection() override;

public slots:
    void makeWidget() override;
    void setNoSelection() override;
    void setNodeSelected(const char *path) override;
    void copy() override;
    void cut() override;
    void paste() override;
    void create() override;
    void fixup(int level) override;
};

class QZYNffTableEditorItem : public QTableWidgetItem, public QZYNff
{
public:
    enum { Number = 1, Value = 2, Comment = 3, Label = 4, Missing = 5, TypeName = 6, Name = 7 };
    QZYNffTableEditorItem(const QString &text, int type, int kind, int valueType, int display, unsigned length);

    int valueType;
    int display;
    unsigned length;
    int kind;
};

class QZYNffEditorTable : public QTableWidget, public QZYNffWidgetInterface
{
    Q_OBJECT
public:
    explicit QZYNffEditorTable(QZYNffEditor *editor);
    ~QZYNffEditorTable() override;

    void selRange(unsigned *first, unsigned *last);
    void setStatic(int row, int col, const QString &text, int kind);
    void initNodeItem(int row, int col, QZYNffValue *value);
    void updateNodeItem(int row, int col, QZYNffValue *value);

    QZYNffEditor *editor = nullptr;

signals:
    void selectNode(QZYNffFile *pff, const char *path);
    void takeNode(QZYNffFile *pff, const char *path);
    void focusChanged(bool bfocus);

public slots:
    virtual void updateTable() = 0;
    virtual void changeFormat(int irow, int icol) = 0;
    virtual void watchFormat(const char *path) = 0;
    virtual void tellNode(int irow, int icol) = 0;
    virtual void editSelChanged();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    // Writes a cell's text to the value at path and shows the stored form.
    void writeBack(int row, int col, const QByteArray &path);
    // A change at or above the shown node rebuilds the table (false); true
    // for a change below it, which touches one cell.
    bool changedBelow(const char *path);
    void init();
};

class QZYNffEditorListTable : public QZYNffEditorTable
{
    Q_OBJECT
public:
    explicit QZYNffEditorListTable(QZYNffEditor *editor);

    void fitListTable(QZYNffList *list);
    void fillTableRow(QZYNffList *list, unsigned row);
    void fillVisibleRows(QZYNffList *list);
    int findColumn(const QString &name);

public slots:
    void updateTable() override;
    void changeFormat(int irow, int icol) override;
    void watchFormat(const char *path) override;
    void tellNode(int irow, int icol) override;
    void editSelChanged() override;
};

class QZYNffEditorStructTable : public QZYNffEditorTable
{
    Q_OBJECT
public:
    explicit QZYNffEditorStructTable(QZYNffEditor *editor);

    int findRow(const QString &name);

public slots:
    void updateTable() override;
    void changeFormat(int irow, int icol) override;
    void watchFormat(const char *path) override;
    void tellNode(int irow, int icol) override;
};
