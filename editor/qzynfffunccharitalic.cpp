#include "qzynfffunccharitalic.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>
#include <vector>

#include "qzynsettings.h"
#include "qzynsettingskeys.h"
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
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Italization")), QZYNIcon("italic"), QZYNShortcut::ToolItalic,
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
    uSet.io(QZYNSettingsKeys::functionKey("italic/angle"), a, mode, QZYNffItalicParamWidget::AngleField);
    if (mode == QZYNSettings::Read)
        setParameterValue(a);
}

QZYNOutline *QZYNffFuncCharItalic::editOutline(QZYNOutline *outline)
{
    const std::vector<int32_t> contourFlags = selectedContours(outline);
    if (contourFlags.empty() || !checkP())
        return nullptr;
    return editCopy(outline, rwb_zqtot(outline->buffer()), false, [&](QZYNOutline &copy) {
        rwb_data *b = copy.buffer();
        const double alpha = current * Pi / 180;
        for (size_t c = 0; c < contourFlags.size(); ++c) {
            int first = 0, last = 0;
            if (contourFlags[c] && copy.getContourRange(int(c), first, last))
                italic(last - first + 1, b->x + first, b->y + first, alpha);
        }
        return true;
    });
}
