// The concrete application: the program's identity, its log outputs, the
// built-in translation, the node dictionary and the main window; the file
// node factory, the open, Save As and import dialogs, export, and the
// preferences and clipboard windows.
#pragma once
#include <QPointer>

#include "qzynclipdisplay.h"

#include "qzynffbrowserapplication.h"

class VelmoPreferencesDialog;

class VelmoApplication : public QZYNffBrowserApplication
{
    Q_OBJECT
public:
    VelmoApplication(int &argc, char **argv);
    ~VelmoApplication() override;

    bool isValidOpenFile(const QString &path) const override;

    QStringList BrowserWidgetGetOpenFileNames() override;
    QString BrowserWidgetGetSaveFileName(const QZYNffFile *file) override;
    QZYNffFile *BrowserWidgetNewFileNode(const QString &path) const override;
    void BrowserWidgetImportFile(QZYNffFile *file, const QZYNffSelection &selection) const override;
    void BrowserWidgetExportFile(QZYNffFile *file, const QZYNffSelection &selection) const override;

    // The font a drawing of the file shows for an editor's node path: the
    // number of "/TTC/OTF<n>" less one, else 0.
    static unsigned drawWindowFontIndex(const QByteArray &nodepath);

    // The browser's drawing of a font file is its font display.
    bool EditorCanPrint(const QWidget *w) const override;
    bool DrawWindowCheckWidget(QZYNffEditor *e) override;
    QWidget *DrawWindowNewWidget(QZYNffEditor *e) override;
    void DrawWindowSetUpWidget(QZYNffEditor *e) override;
    bool DrawWindowPrint(QZYNffEditor *e) override;
    QZYNffSelection DrawWindowSelection(QZYNffEditor *e) override;

    // The dialog texts (translated).
    static QString fontFilters();
    static QString allFontsFilter();
    static QString chaFilter();
    static QString feaFilter();
    static QString uvsFilter();

    VelmoPreferencesDialog *preferencesDialog() const { return m_preferences; }
    QZYNClipDisplay *clipboardWindow() const { return m_clipboard; }

public slots:
    void doPreferencesDialog() override;
    void doClipboardDialog() override;

private:
    VelmoPreferencesDialog *m_preferences = nullptr;
    QPointer<QZYNClipDisplay> m_clipboard;
};
