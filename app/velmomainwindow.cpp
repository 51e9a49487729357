/*
 * Adds a Tools menu to the browser's main window and opens the viewers, checkers and editors
 * behind it. Most menu slots first ask activeFont() for the file and the face the user is looking
 * at, then pass both to an opener; the glyph tools also ask chosenGlyph() for a starting glyph.
 * The openers create separate windows that delete themselves when closed, so a returned pointer is
 * good only while its window is open. Nodes handed out by a font viewer or the checker come back
 * through makeGlyphViewWindow(), which opens the glyph they name.
 */
#include "velmomainwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "otfbitmapdisplay.h"
#include "otfbitmapdisplay2.h"
#include "otfchecker.h"
#include "otfcolrdisplay.h"
#include "otfdiffdisplay.h"
#include "otfglyfcopytool.h"
#include "otfkerndisplay.h"
#include "otffontdisplay.h"
#include "otfglyfdisplay.h"
#include "otflayoutdisplay.h"
#include "qzynffbrowserwidget.h"
#include "qzynffcharcomptool.h"
#include "qzynfffile.h"
#include "qzynfffontinfo.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "qzynffeditor.h"
#include "velmocharactermainwindow.h"

VelmoMainWindow::VelmoMainWindow()
{
    // The program creates no empty fonts.
    m_new->setVisible(false);
    // The window is the parent of the actions; adding them to the menu does not transfer
    // ownership.
    m_fontView = new QAction(tr("Font Viewer"), this);
    m_glyphView = new QAction(tr("Glyph Viewer"), this);
    m_compView = new QAction(tr("Side by Side Viewer"), this);
    m_bitmapView = new QAction(tr("Embedded Bitmap Viewer"), this);
    m_strikeView = new QAction(tr("Bitmap Strike Viewer"), this);
    m_colorView = new QAction(tr("Color Viewer"), this);
    m_kerningView = new QAction(tr("'kern' Table Viewer"), this);
    m_layoutView = new QAction(tr("'GPOS'/'GSUB' Table Viewer"), this);
    m_checkView = new QAction(tr("Consistency Checker"), this);
    m_compareView = new QAction(tr("Table Comparator"), this);
    m_glyfCopy = new QAction(tr("Glyph Copy Tool"), this);
    m_glyphEdit = new QAction(tr("Glyph Editor"), this);

    m_tools = new QMenu(tr("&Tools"), this);
    // Inserted in front of the help menu, which must already exist, so the base class has to
    // create m_helpMenu in its constructor.
    menuBar()->insertMenu(m_helpMenu, m_tools);
    m_tools->addAction(m_fontView);
    m_tools->addAction(m_glyphView);
    m_tools->addAction(m_compView);
    m_tools->addAction(m_bitmapView);
    m_tools->addAction(m_strikeView);
    m_tools->addAction(m_colorView);
    m_tools->addAction(m_kerningView);
    m_tools->addAction(m_layoutView);
    m_tools->addSeparator();
    m_tools->addAction(m_checkView);
    m_tools->addAction(m_compareView);
    m_tools->addAction(m_glyfCopy);
    m_tools->addAction(m_glyphEdit);

    // These connections are matched by name at run time. A renamed slot still compiles, but its
    // menu entry then does nothing except for a warning in the log.
    connect(m_fontView, SIGNAL(triggered(bool)), this, SLOT(toolFontView()));
    connect(m_glyphView, SIGNAL(triggered(bool)), this, SLOT(toolGlyphView()));
    connect(m_compView, SIGNAL(triggered(bool)), this, SLOT(toolCompView()));
    connect(m_glyphEdit, SIGNAL(triggered(bool)), this, SLOT(toolGlyphEdit()));
    connect(m_layoutView, SIGNAL(triggered(bool)), this, SLOT(toolLayoutView()));
    connect(m_bitmapView, SIGNAL(triggered(bool)), this, SLOT(toolBitmapView()));
    connect(m_strikeView, SIGNAL(triggered(bool)), this, SLOT(toolStrikeView()));
    connect(m_colorView, SIGNAL(triggered(bool)), this, SLOT(toolColorView()));
    connect(m_kerningView, SIGNAL(triggered(bool)), this, SLOT(toolKerningView()));
    connect(m_compareView, SIGNAL(triggered(bool)), this, SLOT(toolCompareView()));
    connect(m_glyfCopy, SIGNAL(triggered(bool)), this, SLOT(toolGlyfCopy()));
    connect(m_checkView, SIGNAL(triggered(bool)), this, SLOT(toolCheckView()));
    // The entry starts disabled and is judged anew each time the menu is about to open, since the
    // active font can change in between.
    m_colorView->setEnabled(false);
    connect(m_tools, SIGNAL(aboutToShow()), this, SLOT(updateColorViewAction()));
    m_tools->menuAction()->setVisible(!m_tools->actions().isEmpty());
}

VelmoMainWindow::~VelmoMainWindow() = default;

// Returns false only when no file is active. A file that is not OpenType still gives true, with
// font index 0, so the openers test the format themselves.
bool VelmoMainWindow::activeFont(QZYNffFile *&file, unsigned &fontIndex)
{
    file = activeFileFormat();
    fontIndex = 0;
    if (file && QZYNffOTF::isOTF(file)) {
        QZYNffBrowserWidget *w = browserWidget();
        // The browser's editor of the file shows what the user chose last:
        // the face its font display's "TTC Selector" shows (its selection
        // is that face's node), or the node it edits; else the tree's
        // selection.
        QByteArray path;
        // An editor that belongs to another file is ignored, because its selection says nothing
        // about the active one.
        QZYNffEditor *current = w ? w->currentEditor() : nullptr;
        if (current && current->owner() == file)
            path = current->selection().path;
        // The selector is consulted only if the current editor gave no path. If both have none,
        // the index stays 0.
        QZYNffEditor *s = w ? w->findSelector(file) : nullptr;
        if (path.isEmpty() && s)
            path = s->selection().path;
        if (!path.isEmpty())
            fontIndex = QZYNffOTF::fontindex(file->findNode(path.constData(), 3));
    }
    return file != nullptr;
}

// ---------------------------------------------------------------- tool slots

void VelmoMainWindow::toolFontView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openFontView(file, fontIndex);
}

void VelmoMainWindow::toolGlyphView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    // The last argument is false here, so the viewer takes no options from the active window;
    // makeGlyphViewWindow() passes true.
    if (activeFont(file, fontIndex))
        openGlyphView(file, fontIndex, chosenGlyph(file, fontIndex), false);
}

void VelmoMainWindow::toolCompView()
{
    // This tool needs no active font. Having the main window as parent, it is destroyed together
    // with it, unlike the viewers created without a parent.
    auto *w = new QZYNffCharCompTool(this, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void VelmoMainWindow::toolLayoutView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openLayoutView(file, fontIndex);
}

void VelmoMainWindow::toolGlyphEdit()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openGlyphEditTool(file, fontIndex, chosenGlyph(file, fontIndex), false);
}

// Finds the glyph to start with by trying, in this order, the grid in focus, the browser's current
// editor of the file and the tree's selection. The first usable answer wins, and glyph 0 is the
// fallback.
ZYNGlyphIndex VelmoMainWindow::chosenGlyph(QZYNffFile *file, unsigned fontIndex) const
{
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    if (!font)
        return ZYNGlyphIndex(0);
    // The grid must show the same file and face, as a glyph id from another font would point to
    // the wrong glyph. Of several highlighted cells, the first that maps to an index is taken. On
    // failure the output may be left at NoIndex.
    auto highlighted = [&](const QZYNffFontWidget *grid, ZYNGlyphIndex &glyph) {
        if (!grid || grid->file() != file || grid->fontIndex() != fontIndex)
            return false;
        for (const ZYNGid &g : grid->hilitegids()) {
            glyph = font->gid2index(g, fontIndex);
            if (glyph != ZYNGlyphIndex::NoIndex)
                return true;
        }
        return false;
    };
    ZYNGlyphIndex glyph(0);
    // A grid in focus (the browser's font display, a font viewer): its
    // highlighted cell.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // The focus may sit on a child deep inside a display, so the walk goes up through the
        // parents until it meets a grid or a display that owns one.
        auto *display = qobject_cast<OTFFontDisplay *>(w);
        QZYNffFontWidget *grid = display ? display->fontWidget() : qobject_cast<QZYNffFontWidget *>(w);
        if (grid) {
            if (highlighted(grid, glyph))
                return glyph;
            // Only the innermost grid counts. If it shows another face or has nothing highlighted,
            // the search goes on with the browser instead of further parents.
            break;
        }
    }
    // A glyph's node or row of a 'glyf' or 'CFF ' glyph list in a selection.
    const unsigned count = unsigned(std::max(0, font->numGlyphs(fontIndex)));
    // Turns a selection into a glyph of the wanted face. The path may name the glyph itself; if it
    // names only a glyph list, the first selected row is used as the index, so a range starting at
    // row 7 gives glyph 7.
    auto glyphOf = [&](const QZYNffSelection &sel, ZYNGlyphIndex &glyph) {
        // Starting from NoIndex makes an empty path fail the face test below.
        unsigned fi = QZYNff::NoIndex;
        ZYNGlyphIndex gi;
        if (!sel.path.isEmpty())
            font->path2index(sel.path.constData(), fi, gi);
        if (gi == ZYNGlyphIndex::NoIndex && fi != QZYNff::NoIndex && !sel.ranges.isEmpty() &&
            (sel.path.endsWith("glyf/List") || sel.path.endsWith("CFF /GlyphInfo")))
            gi = ZYNGlyphIndex(sel.ranges.at(0).first);
        // The bound rejects an index past the end of the font. With a count of 0 nothing passes,
        // and the std::max above keeps a negative count from becoming a huge unsigned one.
        if (fi != fontIndex || gi == ZYNGlyphIndex::NoIndex || gi.value() >= count)
            return false;
        glyph = gi;
        return true;
    };
    // The browser's editor of the file: the highlighted cell of its font
    // display (the focus may have stayed in the tree), the glyph row of its
    // table.
    QZYNffBrowserWidget *browser = browserWidget();
    QZYNffEditor *current = browser ? browser->currentEditor() : nullptr;
    if (current && current->owner() == file) {
        // The display's highlighted cell is tried before the selection, which for a font display
        // may name just the face.
        auto *display = qobject_cast<OTFFontDisplay *>(current->widget());
        if (display && highlighted(display->fontWidget(), glyph))
            return glyph;
        if (glyphOf(current->selection(), glyph))
            return glyph;
    }
    if (QZYNffEditor *s = browser ? browser->findSelector(file) : nullptr)
        if (glyphOf(s->selection(), glyph))
            return glyph;
    // A fresh 0 is returned instead of the local variable, which a failed search may have set to
    // NoIndex.
    return ZYNGlyphIndex(0);
}

void VelmoMainWindow::toolBitmapView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openBitmapView(file, fontIndex);
}

void VelmoMainWindow::toolStrikeView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openStrikeView(file, fontIndex);
}

void VelmoMainWindow::toolColorView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openColorView(file, fontIndex);
}

void VelmoMainWindow::updateColorViewAction()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    bool colour = false;
    if (activeFont(file, fontIndex) && QZYNffOTF::isOTF(file)) {
        const QByteArray font = QZYNffOTF::OTFMainNodePath(file, fontIndex);
        // Both tables are required, because COLR layers take their colours from the CPAL palettes.
        // The test for an empty font path matters: without it, "/COLR" alone would be looked up
        // from the top of the file.
        colour = !font.isEmpty() && file->findNode((font + "/COLR").constData(), 3)
            && file->findNode((font + "/CPAL").constData(), 3);
    }
    m_colorView->setEnabled(colour);
}

void VelmoMainWindow::toolKerningView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openKerningView(file, fontIndex);
}

void VelmoMainWindow::toolCompareView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openCompareView(file, fontIndex);
}

void VelmoMainWindow::toolGlyfCopy()
{
    openGlyfCopyTool();
}

void VelmoMainWindow::toolCheckView()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openCheckView(file, fontIndex);
}

// Receives nodes picked in other windows. Holding Shift while picking opens the glyph editor
// instead of the viewer.
void VelmoMainWindow::makeGlyphViewWindow(QZYNffFile *pff, const char *path)
{
    // If the file offers no font interface, the index stays NoIndex, which openGlyphEditTool()
    // refuses.
    unsigned fontIndex = QZYNff::NoIndex;
    ZYNGlyphIndex glyphIndex;
    if (QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(pff))
        font->path2index(path, fontIndex, glyphIndex);
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
        openGlyphEditTool(pff, fontIndex, glyphIndex, false);
    else
        openGlyphView(pff, fontIndex, glyphIndex, true);
}

// ---------------------------------------------------------------- openers

namespace {

// A new top-level viewer W on a font of file, deleted when closed and closed
// with the file; null when the file is no OpenType file.
template <class W>
W *showOnFont(QZYNffFile *file, unsigned fontIndex)
{
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    QZYNffOTF *otf = QZYNffOTF::OTFNode(file);
    auto *w = new W(nullptr, Qt::Window);
    // The viewer has no parent to delete it, so closing it must free it. The same flag makes the
    // close() connected below destroy the viewer when its font goes away.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setOTF(otf, fontIndex);
    w->show();
    QObject::connect(otf, SIGNAL(destroyed()), w, SLOT(close()));
    return w;
}

} // namespace

OTFFontDisplay *VelmoMainWindow::openFontView(QZYNffFile *file, unsigned fontIndex)
{
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    // Must come before the new display is built, so that any settings it reads are the ones just
    // written.
    writeDisplaySettings();
    auto *w = new OTFFontDisplay(nullptr, Qt::Window);
    w->setOTF(QZYNffOTF::OTFNode(file), fontIndex);
    connect(file, SIGNAL(destroyed()), w, SLOT(close()));
    connect(w, SIGNAL(takeNode(QZYNffFile *, const char *)), this,
            SLOT(makeGlyphViewWindow(QZYNffFile *, const char *)));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

OTFGlyfDisplay *VelmoMainWindow::openGlyphView(QZYNffFile *file, unsigned fontIndex, ZYNGlyphIndex glyphIndex,
                                               bool copyOptions)
{
    // Taken before the new window is shown, since the new window may itself become the active one.
    QWidget *active = QApplication::activeWindow();
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    QZYNffOTF *otf = QZYNffOTF::OTFNode(file);
    auto *w = new OTFGlyfDisplay(nullptr, Qt::Window);
    w->setOTF(otf, fontIndex);
    const ZYNGid id = otf->index2zyngid(glyphIndex, fontIndex);
    // Only an id of the numeric type carries a glyph number; for other types the viewer starts at
    // glyph 0.
    w->setCharInfo(id.type == UCLNumType ? int(id.value.number) : 0);
    if (copyOptions && active) {
        // The first grid found at any depth below the active window supplies the view options.
        if (QZYNffFontWidget *grid = active->findChild<QZYNffFontWidget *>())
            w->copyViewOptions(grid);
        // The stored settings are read after the copy, whether or not a grid was found. Without
        // copyOptions or an active window, both steps are left out.
        w->settingsIO(QZYNSettings::Read);
    }
    connect(file, SIGNAL(destroyed()), w, SLOT(close()));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

OTFLayoutDisplay *VelmoMainWindow::openLayoutView(QZYNffFile *file, unsigned fontIndex)
{
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    auto *w = new OTFLayoutDisplay(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setOTF(QZYNffOTF::OTFNode(file), fontIndex);
    w->show();
    connect(file, SIGNAL(destroyed()), w, SLOT(close()));
    return w;
}

OTFChecker *VelmoMainWindow::openCheckView(QZYNffFile *file, unsigned fontIndex)
{
    auto *w = showOnFont<OTFChecker>(file, fontIndex);
    // The helper gives null for a file that is not OpenType, and there is then no window to
    // connect.
    if (!w)
        return nullptr;
    connect(w, SIGNAL(takeNode(QZYNffFile *, const char *)), this, SLOT(makeGlyphViewWindow(QZYNffFile *, const char *)));
    return w;
}

OTFBitmapDisplay2 *VelmoMainWindow::openBitmapView(QZYNffFile *file, unsigned fontIndex)
{
    return showOnFont<OTFBitmapDisplay2>(file, fontIndex);
}

OTFBitmapDisplay *VelmoMainWindow::openStrikeView(QZYNffFile *file, unsigned fontIndex)
{
    return showOnFont<OTFBitmapDisplay>(file, fontIndex);
}

OTFColrDisplay *VelmoMainWindow::openColorView(QZYNffFile *file, unsigned fontIndex)
{
    return showOnFont<OTFColrDisplay>(file, fontIndex);
}

OTFKernDisplay *VelmoMainWindow::openKerningView(QZYNffFile *file, unsigned fontIndex)
{
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    auto *w = new OTFKernDisplay(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setOTF(QZYNffOTF::OTFNode(file), fontIndex);
    w->show();
    return w;
}

OTFDiffDisplay *VelmoMainWindow::openCompareView(QZYNffFile *file, unsigned fontIndex)
{
    if (!QZYNffOTF::isOTF(file))
        return nullptr;
    auto *w = new OTFDiffDisplay(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // The comparator is given the file itself, not its OpenType node, though the test above still
    // keeps other formats out.
    w->setFontinfo(file, fontIndex);
    connect(file, SIGNAL(destroyed()), w, SLOT(close()));
    return w;
}

OTFGlyfCopyTool *VelmoMainWindow::openGlyfCopyTool()
{
    // The main window is the parent, so the tool cannot outlive it. It starts without a font,
    // whatever file is active.
    auto *w = new OTFGlyfCopyTool(this, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

QMainWindow *VelmoMainWindow::openGlyphEditTool(QZYNffFile *file, unsigned fontIndex, ZYNGlyphIndex glyphIndex,
                                                bool copyOptions)
{
    // Remembered before the editor appears, because the display that supplies the options is
    // searched in the window the user came from.
    QWidget *active = QApplication::activeWindow();
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    // A font interface is enough here; unlike the viewers, the editor does not insist on an
    // OpenType file.
    if (!font || fontIndex == QZYNff::NoIndex)
        return nullptr;
    auto *w = new VelmoCharacterMainWindow(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setFontInfo(file, fontIndex);
    // The active window can be a font viewer itself or contain a display, as the browser does. If
    // neither holds, display stays null and no options are copied.
    OTFFontDisplay *display = qobject_cast<OTFFontDisplay *>(active);
    if (!display && active)
        display = active->findChild<OTFFontDisplay *>();
    w->settingsIO(QZYNSettings::Read);
    w->show();
    const ZYNGid id = font->index2zyngid(glyphIndex, fontIndex);
    // An id without a number opens the editor on NoGlyph, where the glyph viewer would fall back
    // to glyph 0.
    w->setCharInfo(id.type == UCLNumType ? unsigned(id.value.number) : QZYNffCharacter::NoGlyph);
    // Comes after setCharInfo(), so the options go into the glyph just loaded and not into what
    // the item held before. The encoding is copied on every call, the show flags only when the
    // caller asks for them.
    w->copyOptions(display, copyOptions, true);
    return w;
}
