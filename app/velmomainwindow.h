// The program's main window: the browser main window with New hidden and a
// Tools menu before Help, which opens the viewers and the glyph editor on
// the font the user works on, and opens a glyph viewer (with Shift the glyph
// editor) on a glyph a font display hands over; the menu shows only while
// it has entries.
#pragma once
#include "qzynffbrowsermainwindow.h"
#include "qzynfffont.h"

class OTFBitmapDisplay;
class OTFBitmapDisplay2;
class OTFChecker;
class OTFColrDisplay;
class OTFDiffDisplay;
class OTFGlyfCopyTool;
class OTFKernDisplay;
class OTFFontDisplay;
class OTFGlyfDisplay;
class OTFLayoutDisplay;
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
    // The glyph index the user has chosen in a font of a file: the first
    // highlighted cell of the font grid that holds the focus, else that of
    // the browser's font display of the file or the glyph row selected in
    // its table, else the glyph node selected in the file's tree; 0 when
    // none is.
    ZYNGlyphIndex chosenGlyph(QZYNffFile *file, unsigned fontIndex) const;

    QMenu *toolsMenu() const { return m_tools; }
    QAction *fontViewAction() const { return m_fontView; }
    QAction *glyphViewAction() const { return m_glyphView; }
    QAction *compViewAction() const { return m_compView; }
    QAction *bitmapViewAction() const { return m_bitmapView; }
    QAction *strikeViewAction() const { return m_strikeView; }
    QAction *colorViewAction() const { return m_colorView; }
    QAction *kerningViewAction() const { return m_kerningView; }
    QAction *checkViewAction() const { return m_checkView; }
    QAction *compareViewAction() const { return m_compareView; }
    QAction *glyfCopyAction() const { return m_glyfCopy; }
    QAction *glyphEditAction() const { return m_glyphEdit; }

    // The viewers on a font of an OpenType, TrueType or collection file
    // (null for other files); each closes when the file node goes.
    OTFFontDisplay *openFontView(QZYNffFile *file, unsigned fontIndex);
    OTFGlyfDisplay *openGlyphView(QZYNffFile *file, unsigned fontIndex, ZYNGlyphIndex glyphIndex, bool copyOptions);
    OTFLayoutDisplay *openLayoutView(QZYNffFile *file, unsigned fontIndex);
    OTFBitmapDisplay2 *openBitmapView(QZYNffFile *file, unsigned fontIndex);
    // The plain strike viewer: one glyph of one strike with its metrics.
    OTFBitmapDisplay *openStrikeView(QZYNffFile *file, unsigned fontIndex);
    // A new consistency checker on every call.
    OTFChecker *openCheckView(QZYNffFile *file, unsigned fontIndex);
    OTFColrDisplay *openColorView(QZYNffFile *file, unsigned fontIndex);
    // The 'kern' viewer closes itself when its file goes.
    OTFKernDisplay *openKerningView(QZYNffFile *file, unsigned fontIndex);
    OTFDiffDisplay *openCompareView(QZYNffFile *file, unsigned fontIndex);
    // A new glyph copy tool, a top-level child of this window.
    OTFGlyfCopyTool *openGlyfCopyTool();
    // A glyph editor window on a glyph of a font file (null for a file that
    // is no font or the font index NoIndex).
    QMainWindow *openGlyphEditTool(QZYNffFile *file, unsigned fontIndex, ZYNGlyphIndex glyphIndex, bool copyOptions);

public slots:
    void toolFontView();
    void toolGlyphView();
    void toolLayoutView();
    // A new side-by-side viewer, a top-level child of this window.
    void toolCompView();
    void toolGlyphEdit();
    void toolBitmapView();
    void toolStrikeView();
    void toolColorView();
    void toolCheckView();
    void toolKerningView();
    void toolCompareView();
    void toolGlyfCopy();
    // The colour viewer's entry is enabled for a font with 'COLR' and 'CPAL'.
    void updateColorViewAction();
    void makeGlyphViewWindow(QZYNffFile *pff, const char *path);

private:
    QMenu *m_tools = nullptr;
    QAction *m_fontView = nullptr;
    QAction *m_glyphView = nullptr;
    QAction *m_compView = nullptr;
    QAction *m_bitmapView = nullptr;
    QAction *m_strikeView = nullptr;
    QAction *m_colorView = nullptr;
    QAction *m_kerningView = nullptr;
    QAction *m_layoutView = nullptr;
    QAction *m_checkView = nullptr;
    QAction *m_compareView = nullptr;
    QAction *m_glyfCopy = nullptr;
    QAction *m_glyphEdit = nullptr;
};
