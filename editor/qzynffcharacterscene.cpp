#include "qzynffcharacterscene.h"

#include <algorithm>
#include <cmath>

#include "qzynffcharacteritem.h"

namespace {

bool positive(const QRectF &r)
{
    return r.width() > 0 && r.height() > 0;
}

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::min(std::fabs(a), std::fabs(b));
}

} // namespace

QZYNffCharacterScene::QZYNffCharacterScene(QObject *parent)
    : QZYNGraphicsEditorScene(parent), item(new QZYNffCharacterItem(nullptr, nullptr))
{
    item->setZValue(2000);
    // The scene's glyph has the room to say why it does not load.
    item->messageReasons = true;
    addEditorItem(item);
}

QZYNffCharacterScene::~QZYNffCharacterScene()
{
    // The functions go first (writing their settings), then the item, then
    // the graphics editor scene with its ground items and editor.
    clearFunctions();
    removeItem(item);
    delete item;
}

void QZYNffCharacterScene::fitSceneRect(QRectF rect)
{
    QRectF r(0, 0, 1, 1);
    if (positive(rect))
        r = r.united(rect);
    const QRectF cur = sceneRect();
    if (positive(cur)) {
        r = r.united(cur);
        if (nearlyEqual(cur.left(), r.left()) && nearlyEqual(cur.top(), r.top()) &&
            nearlyEqual(cur.width(), r.width()) && nearlyEqual(cur.height(), r.height()))
            return;
    }
    const double left = std::floor(r.left()) - 1, top = std::floor(r.top()) - 1;
    const double right = std::ceil(r.right()) + 1, bottom = std::ceil(r.bottom()) + 1;
    setSceneRect(QRectF(left, top, right - left, bottom - top));
}
