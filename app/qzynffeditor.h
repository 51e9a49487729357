// Node editors: controller objects that show one node of an opened font
// file in a display widget chosen by an edit type (tables, nested node
// table, dump, the application's drawing), place that widget into a
// layout or window, keep its title and record which editor has the focus.
// Each class of the editor chain builds one more display kind and passes
// the others on to the class above it.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>

#include "qzynff.h"
#include "qzynffselection.h"

class QTreeWidgetItem;
class QWidget;
class QZYNffFile;
class QZYNffNode;
class QZYNffWidgetInterface;

class QZYNffEditorInterface : public QObject, public QZYNff
{
    Q_OBJECT
public:
    QZYNffEditorInterface(QObject *parent, const char *name);
    ~QZYNffEditorInterface() override;

    // Handlers the slots forward to; not owned.
    QZYNffWidgetInterface *widgetInterface = nullptr;

signals:
    void selectNode(QZYNffFile *pff, const char *path);
    void takeNode(QZYNffFile *pff, const char *path);
    void focusChanged(bool bfocus);

public slots:
    void watchFormat(const char *path);
    void changeFormat(int irow, int icol);
    void tellNode(int irow, int icol);
    void tellNode(QTreeWidgetItem *pti);
    void editSelChanged();
};

class QZYNffEditor : public QZYNffEditorInterface
{
    Q_OBJECT
public:
    // 0 none, 1 tables or file tree, 2 nested node table, 3 node dump, 4 the
    // application's drawing; 4 to 6 are tool types.
    typedef int EditType;
    // 0 a parent layout, 1 the central widget of a main window, 2 a window
    // of its own.
    typedef int WindowType;

    // What an editor hands over to its replacement.
    struct Attributes
    {
        bool valid = false;
        bool focus = false;
        EditType type = 0;
        QByteArray nodepath;
        int hScrollValue = -1;
        int vScrollValue = -1;
    };

    QZYNffEditor(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffEditor() override;

    // The editor that last received the keyboard focus, or null.
    static QZYNffEditor *focusEditor;

    virtual QZYNffNode *node();
    virtual QByteArray nodepath() const;
    virtual QZYNffFile *owner();
    virtual EditType type() const;
    virtual QWidget *widget() const;
    virtual QWidget *widgetParent();
    virtual QZYNffSelection selection();
    virtual bool hasFocus() const;
    virtual QString editTitle();
    virtual void placeInWindow(QWidget *parent, WindowType type);
    virtual void placeInLayout(QWidget *parent, QWidget *w);
    virtual bool isTool();
    virtual bool canPrint();

    void prepareUpdate();
    void finishUpdate();
    void clearWidget();
    void getAttributes(Attributes &a);
    void setAttributes(const Attributes &a);

signals:
    void widgetChanged(QWidget *pw);
    void editTitleChanged(QString title);

public slots:
    virtual void show();
    virtual void hide();
    virtual void setFocus();
    virtual void clearFocus();
    virtual void setGeometry(QRect r);
    virtual void setEditTitle(QString title);
    virtual void setEditType(EditType type);
    virtual void makeWidget();
    virtual void updateFocus(bool bfocus);
    virtual void updateEditTitle();
    virtual void setNoSelection();
    virtual void setNodeSelected(const char *path);
    virtual void forgetWidget();
    virtual void forgetParent();
    virtual void importFile();
    virtual void exportFile();
    virtual void print();
    virtual void copy();
    virtual void cut();
    virtual void paste();
    virtual void create();
    virtual void fixup(int level);
    virtual int getScrollValue(Qt::Orientation hv) const;
    virtual void setScrollValue(Qt::Orientation hv, int value);

protected:
    // The three "Don't know how to" errors, with the node path.
    void logError(const char *text);

    QWidget *m_widgetParent = nullptr;
    QWidget *m_widget = nullptr;
    QWidget *m_previousWidget = nullptr;
    QByteArray m_nodepath;
    QZYNffFile *m_owner = nullptr;
    EditType m_type = 0;
    int m_kind = 0;
    bool m_shown = false;
};

// The editor side of a display widget: handlers that do nothing in the base
// and the editor signals raised for the widget.
class QZYNffWidgetInterface : public QZYNff
{
public:
    explicit QZYNffWidgetInterface(QZYNffEditorInterface *editor);
    virtual ~QZYNffWidgetInterface();

    virtual void watchFormatFunction(const char *path);
    virtual void changeFormatFunction(int row, int col);
    virtual void tellNodeFunction(int row, int col);
    virtual void tellNodeFunction(QTreeWidgetItem *item);
    virtual void editSelChangedFunction();

    void emitFocusChanged(bool bfocus);
    void emitTakeNode(QZYNffFile *file, const char *path);
    void emitSelectNode(QZYNffFile *file, const char *path);

    QZYNffEditorInterface *editorInterface = nullptr;
};
