// The browsing area of the main window: one file selector (the file's node
// tree) per open file on the left, one editor for the chosen node on the
// right. Opening, creating, saving and closing files; which editor shows
// which node, clones, tools and edit types; navigation to the parent node
// and to the same node in the neighbouring file.
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "qzynff.h"
#include "qzynffeditor.h"

class QZYNffFile;

class QZYNffBrowserWidget : public QWidget, public QZYNff
{
    Q_OBJECT
public:
    QZYNffBrowserWidget(QZYNffEditor *browser, const char *name);
    ~QZYNffBrowserWidget() override;

    virtual QList<QZYNffEditor *> &editors(const char *name);
    QList<QPointer<QZYNffEditor>> editorsKept(const char *name);
    QList<QZYNffFile *> fileNodes();
    QZYNffEditor *findSelector(const QString &path);
    QZYNffEditor *findSelector(QZYNffFile *file);
    bool prepareForQuit();
    void deleteEditor();
    void setEditType(QZYNffEditor::EditType type);
    void fitSelectorToEditorBox();
    bool selectNeighbor(bool forward);

    QZYNffEditor *currentEditor() const { return m_current; }
    QZYNffEditor::EditType nodeEditType() const { return m_nodeType; }

signals:
    void editCaptionChanged(const QString &caption);
    void fileNodesChanged();

public slots:
    void newFile();
    void open();
    void openPath(QString filepath);
    void closeFile();
    void closeAll();
    void save();
    void saveAs();
    void saveAll();
    void importFile();
    void exportFile();
    void print();
    void copy();
    void cut();
    void paste();
    void create();
    void fixup(int level);
    void selectParent();
    void selectNeighborA();
    void selectNeighborB();
    void createEditor(QZYNffFile *pff, const char *path);
    void cloneEditor();
    void detachEditor();
    void createOrCloneEditor(QZYNffFile *pff, const char *path);
    void createTool(QZYNffFile *pff, const char *path);
    void updateEditor();

private:
    QZYNffEditor *newEditor(QZYNffFile *pff, const char *path);

    QZYNffEditor *m_browser = nullptr;
    QWidget *m_editorBox = nullptr;
    QWidget *m_selectorBox = nullptr;
    QZYNffEditor *m_current = nullptr;
    QZYNffEditor::EditType m_nodeType = 1;
    QZYNffEditor::EditType m_toolType = 4;
    QList<QZYNffEditor *> m_editors;
};
