#include "qzynfffunccharitalic.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>
#include <vector>

#include "qzynsettings.h"
#include "rwbdata.h"
#include "velmotools.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

constexpr double Pi = 3.141592653589793;

} // namespace

QZYNffFuncCharItalic::QZYNffFuncCharItalic(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                           QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Italization")), QZYNIcon("italic"), 51,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelContour,
                          QZYNOutlineSelection::SelChar);
    current = 11.0;
}

QZYNffFuncCharItalic::~QZYNffFuncCharItalic() = default;

int QZYNffFuncCharItalic::checkP() const
{
    if (current == 0.0 || !std::isfinite(current))
        return 0;
    return std::fabs(std::tan(current * Pi / 180)) <= 10 ? 1 : 0;
}

void QZYNffFuncCharItalic::tellP(const double &angle)
{
    emit parameterChanged(angle);
}

void QZYNffFuncCharItalic::connectW(QZYNffItalicParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const double &)), this, SLOT(setParameter(const double &)),
                           true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const double &)), w, SLOT(setParameter(const double &)),
                           true);
}

void QZYNffFuncCharItalic::setParameter(const double &angle)
{
    setParameterValue(angle);
}

void QZYNffFuncCharItalic::settingsIO(QZYNSettings::IOMode mode)
{
    double a = current;
    uSet.io("/function/italic/angle", a, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(a);
}

QZYNOutline *QZYNffFuncCharItalic::editOutline(QZYNOutline *outline)
{
    if (!outline || rwb_zqtot(outline->buffer()) <= 0 || outline->selection.rangeArray().empty() || !checkP())
        return nullptr;
    const int32_t *flags = outline->contourSelArray();
    if (!flags)
        return nullptr;
    const std::vector<int32_t> contourFlags(flags, flags + outline->numberOfContours());
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(rwb_zqtot(outline->buffer()), -1, false))
        return nullptr;
    rwb_data *b = copy->buffer();
    rwb_save_origin(b);
    const double alpha = current * Pi / 180;
    for (size_t c = 0; c < contourFlags.size(); ++c) {
        int first = 0, last = 0;
        if (!contourFlags[c] || !copy->getContourRange(int(c), first, last))
            continue;
        italic(last - first + 1, b->x + first, b->y + first, alpha);
    }
    copy->endEditXYKSel(0, -1, false);
    rwb_restore_origin(b);
    return changedCopy(outline, copy.release());
}
