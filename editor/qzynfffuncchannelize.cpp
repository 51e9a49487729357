/*
 * Runs velmo_channelize on a copy of the glyph's outline with two values, a tolerance and an
 * italic angle. Both reach the tool from its parameter page or from the settings: the page is
 * wired to setParameter() in both directions, while settingsIO() goes through m_reference, the
 * copy of the values that is stored. The work itself is in editOutline(), which reads current and
 * hands back either a changed copy or null. The two template specializations at the top tell the
 * scaled-parameter base which of the values is a length and has to follow the body size.
 */
#include "qzynfffuncchannelize.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "qzynapplication.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "velmotools.h"

namespace {

// The lookup uses the context FN, so the QT_TRANSLATE_NOOP marks at the callers must name the same
// context; under another one the text would come back untranslated.
QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

template <> void PScale<channelize_parameter>(channelize_parameter &p, double fromBody, double toBody)
{
    // The tolerance is a length and follows the body, while the angle has the same meaning at
    // every size and is left alone.
    p.tolerance = QZYNLength::scaled(p.tolerance, fromBody, toBody);
}

template <>
void PNUpdate<channelize_parameter>(channelize_parameter &reference, const channelize_parameter &current,
                                    double currentBody)
{
    // The old reference tolerance is an input of the update, so the result is built in a separate
    // value and assigned last.
    channelize_parameter n = current;
    n.tolerance = QZYNLength::updated(reference.tolerance, current.tolerance, currentBody);
    reference = n;
}

channelize_parameter QZYNffFuncChannelize::defaults()
{
    channelize_parameter p;
    // Clearing comes first, so that the values set below survive it.
    PClear(p);
    p.tolerance = 100.0f;
    p.italic_angle = 0.0f;
    return p;
}

QZYNffFuncChannelize::QZYNffFuncChannelize(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                           QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    // Both sets start out equal; from here on m_reference is brought up to date in settingsIO().
    current = defaults();
    m_reference = defaults();
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Channelize")), QZYNIcon("kanal"), QZYNShortcut::ToolChannelize,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncChannelize::~QZYNffFuncChannelize() = default;

int QZYNffFuncChannelize::checkP() const
{
    return 1;
}

void QZYNffFuncChannelize::updateActivities()
{
    // Clicks are enough for this tool, so mouse moves are not asked for. Without an action there
    // is nothing to switch it off, and it counts as active.
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

void QZYNffFuncChannelize::tellP(const channelize_parameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncChannelize::connectW(QZYNffChannelizeParamWidget *w)
{
    // These connections are matched as text at run time. A renamed type or slot has to be changed
    // in the strings too, since the compiler does not check them.
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const channelize_parameter &)), this,
                           SLOT(setParameter(const channelize_parameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const channelize_parameter &)), w,
                           SLOT(setParameter(const channelize_parameter &)), true);
}

void QZYNffFuncChannelize::setParameter(const channelize_parameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncChannelize::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The right press is taken so that its release, which runs the tool,
    // comes here.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        event->ignore();
}

// Leaves the given outline untouched and returns null whenever nothing is to be replaced: no
// points, no copy, no edit or a worker status other than 0.
QZYNOutline *QZYNffFuncChannelize::editOutline(QZYNOutline *outline)
{
    if (!outline || outline->numberOfPoints() <= 0)
        return nullptr;
    // Owned here until the very end, so each early return below deletes the copy.
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy)
        return nullptr;
    const int32_t points = rwb_zqtot(copy->buffer());
    if (!copy->beginEditXYKSel(points, -1, false))
        return nullptr;
    rwb_data *b = copy->buffer();
    // Paired with rwb_restore_origin() below, which runs before the status is looked at.
    rwb_save_origin(b);
    // Sized by the buffer's maximum and at least 1, so data() points at a real element. Entries
    // without a flag in the outline stay 0, and with no flag array at all every point reads as
    // unselected.
    std::vector<int32_t> select(size_t(std::max(rwb_zqmax(b), 1)), 0);
    if (const int32_t *flags = outline->pointSelArray())
        std::copy(flags, flags + std::min(points, outline->numberOfPoints()), select.begin());
    const int32_t status = velmo_channelize(rwb_kxytype(b), rwb_head(b), rwb_khead(b), points, rwb_k(b), rwb_x(b),
                                            rwb_y(b), rwb_zqmax(b), current.tolerance, current.italic_angle,
                                            select.data());
    // The edit is closed and the origin restored before the status is tested, so a failed run
    // passes through the same steps as a successful one.
    copy->endEditXYKSel(0, -1, false);
    rwb_restore_origin(b);
    // Status 2 is the one failure that is told to the user; the others end silently with null.
    if (status == 2)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncChannelize", "[ERROR] Bad point selection ."), true);
    if (status != 0)
        return nullptr;
    // The result starts with no selected ranges and no anchor, whatever the copy carried over.
    QZYNOutlineSelection none = copy->selection;
    none.rangeArray().clear();
    none.anchor = QZYNOutlineSelection::NoAnchor;
    copy->setSelection(none);
    // release() ends the ownership held here, so nothing may use the copy after this call.
    return changedCopy(outline, copy.release());
}

void QZYNffFuncChannelize::settingsIO(QZYNSettings::IOMode mode)
{
    // Done in both modes and before any value is transferred: a write stores m_reference, which
    // would otherwise lack the latest changes made in current.
    PNUpdate(m_reference, current, bodySize);
    using QZYNSettingsKeys::functionKey;
    uSet.storedLengthIO(functionKey("channelize/tolerance"), m_reference.tolerance, mode,
                        QZYNffChannelizeParamWidget::ToleranceField, bodySize);
    uSet.io(functionKey("channelize/angle"), m_reference.italic_angle, mode, QZYNffChannelizeParamWidget::AngleField);
    // After a read the new values are only in m_reference; this step carries them over to the
    // working values for the present body size.
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}
