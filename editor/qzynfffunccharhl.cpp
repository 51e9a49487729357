#include "qzynfffunccharhl.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "velmotools.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharHl::QZYNffFuncCharHl(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Hidden Lines")), QZYNIcon("hl"), QZYNShortcut::ToolHl,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelContour,
                          QZYNOutlineSelection::SelChar);
    current = 3;
}

QZYNffFuncCharHl::~QZYNffFuncCharHl() = default;

int QZYNffFuncCharHl::checkP() const
{
    return uint32_t(current) <= 3 ? 1 : 0;
}

void QZYNffFuncCharHl::tellP(const int32_t &code)
{
    emit parameterChanged(code);
}

void QZYNffFuncCharHl::connectW(QZYNffHlParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const int32_t &)), this, SLOT(setParameter(const int32_t &)),
                           true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const int32_t &)), w, SLOT(setParameter(const int32_t &)),
                           true);
}

void QZYNffFuncCharHl::setParameter(const int32_t &code)
{
    setParameterValue(code);
}

void QZYNffFuncCharHl::settingsIO(QZYNSettings::IOMode mode)
{
    int c = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("hl/mode"), c, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(int32_t(c));
}

// The glyph in a message: its name and number, or its number alone.
QString QZYNffFuncCharHl::glyphText() const
{
    if (!item || item->gid == QZYNff::NoIndex)
        return QString();
    QZYNffFont *font = itemFont();
    const QString name = font ? font->gid2name(item->gid, item->fontIndex) : QString();
    return name.isEmpty() ? QStringLiteral("glyph %1").arg(item->gid)
                          : QStringLiteral("glyph \"%1\" (%2)").arg(name).arg(item->gid);
}

QZYNOutline *QZYNffFuncCharHl::editOutline(QZYNOutline *outline)
{
    const std::vector<int32_t> contourFlags = selectedContours(outline);
    if (contourFlags.empty())
        return nullptr;
    return editCopy(outline, 30000, true, [&](QZYNOutline &copy) {
        rwb_data *b = copy.buffer();
        rwb_copy_sel(b, contourFlags.data(), RWBS_SEL_CNT);
        const int32_t status = hidden_lines(b, current);
        if (status != 0) {
            // the status with the words of its cause, and the glyph
            QString what = QZYN::statusText(status, hidden_lines_status_text(status));
            const QString glyph = glyphText();
            if (!glyph.isEmpty())
                what += QStringLiteral(", ") + glyph;
            QZYNApplication::uWarning(QCoreApplication::translate("QZYNffFuncCharHl",
                                                                  "[ERROR] Hidden lines failed with error code %1")
                                          .arg(what),
                                      true);
        }
        return status == 0;
    });
}
