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
    return QZYNffDisplay::windowTitle(tr("Glyph Editor"), file, gid);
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
    if (item && changed == static_cast<QGraphicsItem *>(item))
        emit windowTitleChanged(windowTitle(item));
}
