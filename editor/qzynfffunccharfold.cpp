/*
 * Runs the mirror and fold worker on a copy of the outline and hands the result on if it
 * succeeded. The mode held in current drives everything: the widget and the settings set it
 * through setParameterValue, checkP reports it, undoCaption names the step after it and
 * editOutline passes it to the worker. A null result from editOutline means that there is nothing
 * to store.
 */
#include "qzynfffunccharfold.h"

#include <QCoreApplication>
#include <memory>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "rwbops.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The order is the mode numbering less one: mode 4 reads entry 3, "fold bottom to top". The
// context named here must match the one modeCaption translates with, or the captions stay
// untranslated.
const char *const modeCaptions[] = {
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "mirror left / right"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "mirror top / bottom"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "mirror top left / bottom right"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold bottom to top"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold left to right"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold top to bottom"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold right to left"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold quadrant I"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold quadrant II"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold quadrant III"),
    QT_TRANSLATE_NOOP("QZYNffFuncCharFold", "fold quadrant IV"),
};

} // namespace

QZYNffFuncCharFold::QZYNffFuncCharFold(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Mirror and Fold")), QZYNIcon("mirror"), QZYNShortcut::ToolFold,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelContour,
                          QZYNOutlineSelection::SelChar);
    // The starting mode comes from the worker's own defaults, so it is not repeated here as a
    // number.
    FoldParam p;
    FoldParamInit(&p);
    current = p.mode;
}

QZYNffFuncCharFold::~QZYNffFuncCharFold() = default;

QString QZYNffFuncCharFold::modeCaption(int mode)
{
    if (mode >= 1 && mode <= 11)
        return QCoreApplication::translate("QZYNffFuncCharFold", modeCaptions[mode - 1]);
    return fn(QT_TRANSLATE_NOOP("FN", "Mirror and Fold"));
}

QString QZYNffFuncCharFold::undoCaption() const
{
    return modeCaption(current);
}

int QZYNffFuncCharFold::checkP() const
{
    return current >= 12 ? 0 : current;
}

void QZYNffFuncCharFold::tellP(const int &mode)
{
    emit parameterChanged(mode);
}

// The first connection brings the widget's choice in, the second takes the tool's value back out,
// for instance after the settings were read.
void QZYNffFuncCharFold::connectW(QZYNffFoldParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const int &)), this, SLOT(setParameter(const int &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const int &)), w, SLOT(setParameter(const int &)), true);
}

void QZYNffFuncCharFold::setParameter(const int &mode)
{
    setParameterValue(mode);
}

void QZYNffFuncCharFold::settingsIO(QZYNSettings::IOMode mode)
{
    // Works on a local so that a value read goes through setParameterValue like one from the
    // widget, instead of changing current behind its back.
    int m = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("fold/mode"), m, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(m);
}

QZYNOutline *QZYNffFuncCharFold::editOutline(QZYNOutline *outline)
{
    // The order matters: the buffer may be asked for its count only after the null test. An
    // outline without points or without a selection ends here, before a copy is made.
    if (!outline || rwb_zqtot(outline->buffer()) <= 0 || outline->selection.rangeArray().empty())
        return nullptr;
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    // Asks for four times the present count, so 200 for an outline of 50: a quadrant and its three
    // mirror images make four parts.
    if (!copy || !copy->beginEditXYKSel(4 * rwb_zqtot(outline->buffer()), RWBS_SEL_PNT, true))
        return nullptr;
    FoldParam p;
    p.mode = current;
    QZYN::trace("calling rwb_mirror_or_fold(prwb,param=%d)\n", int(p.mode));
    const int32_t status = rwb_mirror_or_fold(copy->buffer(), &p);
    if (status != 0) {
        // The edit begun on the copy is closed on both paths, cancelled here and ended below. The
        // copy itself is freed by the unique_ptr on return.
        copy->cancelEditXYKSel();
        QZYNApplication::uWarning(QCoreApplication::translate("QZYNffFuncCharFold",
                                                              "[ERROR] Mirror and fold failed with error code %1.")
                                      .arg(QZYN::rwbStatus(status, "a boolean step of the fold failed")),
                                  true);
        return nullptr;
    }
    copy->endEditXYKSel(0, 0, true);
    // release gives up ownership of the copy, so it must not be used here afterwards.
    return changedCopy(outline, copy.release());
}
