/*
 * Feeds the glyph's guidelines and the tool's parameters to the library's adjustment and hands the
 * result back as a changed outline. A right press first stores the click position in the
 * parameters; editOutline() later reads them together with the outline's own selection mode.
 * Parameters travel both ways between tool and widget through a pair of
 * parameterChanged/setParameter connections, and settingsIO() packs the persistent part into one
 * number.
 */
#include "qzynfffuncgladjust.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <memory>

#include "qzyneditor.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbops.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncGlAdjust::QZYNffFuncGlAdjust(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Adjust to Guidelines")), QZYNIcon("adjusttoguideline"),
                          QZYNShortcut::ToolGlAdjust, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelPoint, QZYNOutlineSelection::SelChar);
    zyngladjustparam_init(&current);
}

QZYNffFuncGlAdjust::~QZYNffFuncGlAdjust() = default;

int QZYNffFuncGlAdjust::checkP() const
{
    return 1;
}

void QZYNffFuncGlAdjust::updateActivities()
{
    // Without an action there is nothing to switch the tool off, so it counts as active.
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

void QZYNffFuncGlAdjust::tellP(const ZynGlAdjustParam &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncGlAdjust::connectW(QZYNGlAdjustParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const ZynGlAdjustParam &)), this,
                           SLOT(setParameter(const ZynGlAdjustParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const ZynGlAdjustParam &)), w,
                           SLOT(setParameter(const ZynGlAdjustParam &)), true);
}

void QZYNffFuncGlAdjust::setParameter(const ZynGlAdjustParam &p)
{
    setParameterValue(p);
}

void QZYNffFuncGlAdjust::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Ignoring the event leaves the other buttons to whoever handles it next.
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    ZynGlAdjustParam p = current;
    // The guidelines and points are in character coordinates, so the click is converted when there
    // is an item.
    const QPointF pos = item ? characterPos(event->scenePos()) : event->scenePos();
    p.x_mouse_click = float(pos.x());
    p.y_mouse_click = float(pos.y());
    setParameterValue(p);
    if (editor())
        emit editor()->functionChanged(this, false);
    event->accept();
}

QZYNOutline *QZYNffFuncGlAdjust::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    ZynGlAdjustParam p = current;
    // The mode comes from the outline on each run, since the selection may have changed after the
    // parameters were set.
    p.selection_mode = outline->selection.mode;
    // The smart pointer frees the copy on the early return; release() gives it to changedCopy().
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(0, 16, true))
        return nullptr;
    const ZynGuidelines &gl = itemGuideLines().guidelines();
    rwb_adjust_to_guidelines(copy->buffer(), &gl, &p);
    // Closes the edit opened above and must use the same arguments.
    copy->endEditXYKSel(0, 16, true);
    return changedCopy(outline, copy.release());
}

void QZYNffFuncGlAdjust::settingsIO(QZYNSettings::IOMode mode)
{
    // Flags 3 with the font lines on give 3 + 16 = 19. Reading 19 gives back 19 & 15 = 3, and bit
    // 16 set gives 1.
    int packed = (current.flags & 0xF) | (current.include_hor_font_guidelines != 0 ? 16 : 0);
    uSet.numberIO(QZYNSettingsKeys::functionKey("gladjust/flags"), packed, mode);
    if (mode != QZYNSettings::Read)
        return;
    ZynGlAdjustParam p = current;
    p.flags = packed & 0xF;
    p.include_hor_font_guidelines = (packed & 16) != 0 ? 1 : 0;
    setParameterValue(p);
}
