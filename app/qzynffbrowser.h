// The browser editor: the editor object through which the main window
// holds the browsing area and sends it every File, Edit and View command.
#pragma once
#include "qzynffeditor.h"

class QZYNffBrowserWidget;

class QZYNffBrowser : public QZYNffEditor
{
    Q_OBJECT
public:
    QZYNffBrowser(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffBrowser() override;

    QZYNffBrowserWidget *browserWidget() const;

public slots:
    void setEditType(EditType type) override;
    void makeWidget() override;
    void copy() override;
    void cut() override;
    void paste() override;
    void create() override;
    void fixup(int level) override;
    void selectParent();
    void selectNeighborA();
    void selectNeighborB();
    void newFile();
    void open();
    void openPath(QString filepath);
    void close();
    void closeAll();
    void print() override;
    void importFile() override;
    void exportFile() override;
    void save();
    void saveAs();
    void saveAll();
};
