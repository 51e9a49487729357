/*
 * Applies a mode number to the contours of a glyph outline. The number arrives from the form's
 * signal or from a settings read, and both ways end in setParameterValue(). editOutline() hands it
 * to rwb_sense_of_rotation() on a private copy, so the outline passed in keeps its points whatever
 * the result.
 */
#include "qzynfffunccharsenseofrotation.h"

#include <QCoreApplication>
#include <memory>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharSenseOfRotation::QZYNffFuncCharSenseOfRotation(QZYNffCharacterItem *item,
                                                             QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    current = 0;
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Sense of &Rotation")), QZYNIcon("senserotation"),
                          QZYNShortcut::ToolSenseOfRotation, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelContour, QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharSenseOfRotation::~QZYNffFuncCharSenseOfRotation() = default;

int QZYNffFuncCharSenseOfRotation::checkP() const
{
    // The cast folds both range checks into one: modes 0 to 5 give 1, while -1 turns into a huge
    // unsigned number and gives 0.
    return unsigned(current) <= 5 ? 1 : 0;
}

void QZYNffFuncCharSenseOfRotation::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

void QZYNffFuncCharSenseOfRotation::connectW(QZYNffSenseOfRotationParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const int &)), this, SLOT(setParameter(const int &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const int &)), w, SLOT(setParameter(const int &)), true);
}

void QZYNffFuncCharSenseOfRotation::setParameter(const int &mode)
{
    setParameterValue(mode);
}

void QZYNffFuncCharSenseOfRotation::settingsIO(QZYNSettings::IOMode mode)
{
    int m = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("sor/mode"), m, mode);
    // Only a read goes through setParameterValue(); a write leaves the current mode alone.
    if (mode == QZYNSettings::Read)
        setParameterValue(m);
}

QZYNOutline *QZYNffFuncCharSenseOfRotation::editOutline(QZYNOutline *outline)
{
    if (!outline || outline->selection.rangeArray().empty())
        return nullptr;
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(-1, RWBS_SEL_CNT, false))
        return nullptr;
    const int32_t status = rwb_sense_of_rotation(copy->buffer(), current);
    // The edit is closed before the status is looked at, so the failure path leaves no open edit
    // on the copy either.
    copy->endEditXYKSel(-1, 0, false);
    if (status != 0) {
        QZYNApplication::uWarning(
            QCoreApplication::translate("QObject", "[ERROR] Sense of Rotation failed with error code %1.")
                .arg(QZYN::rwbStatus(status)),
            true);
        return nullptr;
    }
    // release() hands the copy over to changedCopy(); on the earlier returns the unique_ptr
    // deletes it.
    return changedCopy(outline, copy.release());
}
