// The application of the font browser: routes file-open events and the
// action updates to its browser main window, and declares the hooks
// through which the browser and its editors ask the concrete application
// for dialogs, file nodes, import, export, printing and draw windows. The
// base hooks give empty results.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "qzynffapplication.h"
#include "qzynffselection.h"

class QAction;
class QEvent;
class QWidget;
class QZYNffEditor;
class QZYNffFile;
class QZYNffBrowserMainWindow;

class QZYNffBrowserApplication : public QZYNffApplication
{
    Q_OBJECT
public:
    QZYNffBrowserApplication(int &argc, char **argv);
    ~QZYNffBrowserApplication() override;

    // The application object, or null when there is none of this class.
    static QZYNffBrowserApplication *instance();

    bool isValidOpenFile(const QString &path) const override;
    QAction *openAction() override;
    QList<QZYNffFile *> fileNodes() override;

    virtual bool EditorCanPrint(const QWidget *w) const;
    virtual QStringList BrowserWidgetGetOpenFileNames();
    virtual QString BrowserWidgetGetSaveFileName(const QZYNffFile *file);
    // The browser's own save dialog (BrowserWidgetGetSaveFileName).
    QString saveFileName(const QZYNffFile *file) override;
    virtual QZYNffFile *BrowserWidgetNewFileNode(const QString &path) const;
    virtual void BrowserWidgetImportFile(QZYNffFile *file, const QZYNffSelection &selection) const;
    virtual void BrowserWidgetExportFile(QZYNffFile *file, const QZYNffSelection &selection) const;
    virtual bool DrawWindowCheckWidget(QZYNffEditor *e);
    virtual QByteArray DrawWindowNodepath(QZYNffEditor *e);
    virtual QWidget *DrawWindowNewWidget(QZYNffEditor *e);
    virtual void DrawWindowSetUpWidget(QZYNffEditor *e);
    virtual bool DrawWindowPrint(QZYNffEditor *e);
    virtual QZYNffSelection DrawWindowSelection(QZYNffEditor *e);

    bool event(QEvent *e) override;

    // The browser main window, owned; null until the concrete application
    // creates it.
    QZYNffBrowserMainWindow *mainWindow = nullptr;

public slots:
    void fileOpenPath(QString filepath);
    void enableDisableActions();
};
