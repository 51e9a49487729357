// The program's main window: the browser main window with New hidden and a
// Tools menu before Help, which opens tools on the font the user works on.
// The menu shows only while it has entries.
#pragma once
#include "qzynffbrowsermainwindow.h"

class QAction;
class QMainWindow;
class QMenu;

class VelmoMainWindow : public QZYNffBrowserMainWindow
{
    Q_OBJECT
public:
    VelmoMainWindow();
    ~VelmoMainWindow() override;

    // The file that owns the editor in focus and the font of the node
    // selected in its tree (0 without one); false without such a file.
    bool activeFont(QZYNffFile *&file, unsigned &fontIndex);

    QMenu *toolsMenu() const { return m_tools; }
    QAction *compViewAction() const { return m_compView; }
    QAction *glyphEditAction() const { return m_glyphEdit; }

    // A glyph editor window on a glyph of a font file (null for a file that
    // is no font or the font index NoIndex).
    QMainWindow *openGlyphEditTool(QZYNffFile *file, unsigned fontIndex, unsigned glyphIndex, bool copyOptions);

public slots:
    // A new side-by-side viewer, a top-level child of this window.
    void toolCompView();
    void toolGlyphEdit();

private:
    QMenu *m_tools = nullptr;
    QAction *m_compView = nullptr;
    QAction *m_glyphEdit = nullptr;
};
