#include "qzynfffuncmainwindowtitlesetup.h"

#include <QMainWindow>

#include "qzynffcharacteritem.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"

QZYNffFuncMainWindowTitleSetup::QZYNffFuncMainWindowTitleSetup(QZYNffCharacterItem *item,
                                                               QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncMainWindowTitleSetup::~QZYNffFuncMainWindowTitleSetup() = default;

QString QZYNffFuncMainWindowTitleSetup::windowTitle(QZYNffCharacterItem *item)
{
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    const ZYNGlyphNumber gid = item ? item->gid : QZYNffCharacter::NoGlyph;
    return QZYNffDisplay::windowTitle(tr("Glyph Editor"), file, gid, item ? item->fontIndex : 0u);
}

void QZYNffFuncMainWindowTitleSetup::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    disconnect(this, nullptr, window, nullptr);
    disconnect(window, nullptr, this, nullptr);
    if (remove)
        return;
    window->setWindowTitle(windowTitle(nullptr));
    connect(this, SIGNAL(windowTitleChanged(const QString &)), window, SLOT(setWindowTitle(const QString &)));
}

void QZYNffFuncMainWindowTitleSetup::updateFunction(QGraphicsItem *changed, const QRectF &rect)
{
    QZYNffCharacterFunction::updateFunction(changed, rect);
    if (item && changed == static_cast<QGraphicsItem *>(item)) {
        watchFile();
        emit windowTitleChanged(windowTitle(item));
    }
}

void QZYNffFuncMainWindowTitleSetup::watchFile()
{
    // The file's name and access change with a Save As: the title follows
    // at once, not at the next edit.
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    if (file == m_watched)
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = file;
    if (file)
        connect(file, SIGNAL(filePathChanged()), this, SLOT(updateTitle()));
}

void QZYNffFuncMainWindowTitleSetup::updateTitle()
{
    if (item)
        emit windowTitleChanged(windowTitle(item));
}
