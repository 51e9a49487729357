/*
 * Builds the scene and view of a glyph editor window and passes font and glyph changes to the
 * scene's character item inside its edit bracket. The item is looked up anew on each call, and
 * without one the setters do nothing. closeRequestAll works across the top-level windows that show
 * one file.
 */
#include "qzynffcharactermainwindow.h"

#include <QApplication>
#include <QGraphicsView>

#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharacterview.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynffgraphics.h"

QZYNffCharacterMainWindow::QZYNffCharacterMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QZYNGraphicsEditorMainWindow(nullptr, parent, flags)
{
    auto *scene = new QZYNffCharacterScene(this);
    auto *view = new QZYNffCharacterView(scene, nullptr);
    view->setMMUserCoordinateSystem(0, 0, 150, -150);
    setCentralWidget(view);
    setEditor(scene->editor());
}

QZYNffCharacterMainWindow::~QZYNffCharacterMainWindow() = default;

QString QZYNffCharacterMainWindow::settingsKey() const
{
    return QStringLiteral("/display/glyph/editor");
}

QZYNffCharacterScene *QZYNffCharacterMainWindow::characterScene() const
{
    return qobject_cast<QZYNffCharacterScene *>(editorScene());
}

QZYNffCharacterItem *QZYNffCharacterMainWindow::characterItem() const
{
    QZYNffCharacterScene *s = characterScene();
    return s ? s->item : nullptr;
}

QZYNffFile *QZYNffCharacterMainWindow::FileNode() const
{
    QZYNffCharacterItem *item = characterItem();
    return item ? item->fileNode.owner() : nullptr;
}

void QZYNffCharacterMainWindow::setFontInfo(QZYNffFile *pff, uint fontindex)
{
    QZYNffCharacterItem *item = characterItem();
    if (!item)
        return;
    item->beginEdit();
    item->setFontInfo(pff, fontindex);
    item->endEdit();
}

void QZYNffCharacterMainWindow::setFontInfo(QZYNffFile *pff)
{
    setFontInfo(pff, 0);
}

void QZYNffCharacterMainWindow::setCharInfo(uint gid)
{
    QZYNffCharacterItem *item = characterItem();
    if (!item)
        return;
    item->beginEdit();
    item->setCharInfo(gid);
    item->endEdit();
    // The view is reset after the bracket has closed, so it works on the finished glyph.
    QZYNffGraphics::resetGraphicsView(qobject_cast<QGraphicsView *>(centralWidget()), item);
}

void QZYNffCharacterMainWindow::setFastDisplayMode(bool bmode)
{
    if (bmode == QZYNff::FastDisplayMode)
        return;
    QZYNff::FastDisplayMode = bmode;
    auto *view = qobject_cast<QGraphicsView *>(centralWidget());
    // A null rectangle makes the scene repaint as a whole.
    if (view && view->scene())
        view->scene()->update(QRectF());
}

bool QZYNffCharacterMainWindow::closeRequestAll(QZYNffFile *file, QWidget *parent)
{
    // The answer is carried from window to window: after 0x8000 the remaining windows are given
    // that answer and close without a question.
    int answer = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<QZYNffCharacterMainWindow *>(w);
        if (!window || window->FileNode() != file)
            continue;
        if (answer == 0x8000) {
            window->setLastCloseAnswer(0x8000);
        } else {
            answer = window->closeRequest(true);
            // An answer of 0 is recorded as 0x4000, and 0x4000 or 0x8000 lets the window close.
            // Any other answer is recorded as 0 and ends the walk; windows closed before that stay
            // closed.
            if (answer == 0) {
                window->setLastCloseAnswer(0x4000);
            } else if (answer != 0x4000 && answer != 0x8000) {
                window->setLastCloseAnswer(0);
                return false;
            }
        }
        window->close();
    }
    // Reached only when no window refused.
    return QZYNffDisplay::saveRequest(file, parent);
}
