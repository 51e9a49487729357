/*
 * Combines the selected contours on a copy of the outline and reports why if that does not work.
 * editOutline marks the selected contours in the copy, runs the worker while an HlProgress object
 * is alive, and turns its status into a note, an error or acceptance of the copy. The operation
 * code in current comes from the widget or the settings through setParameterValue. glyphText
 * supplies the same glyph wording to the progress dialog and the messages.
 */
#include "qzynfffunccharhl.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynpollprogress.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "velmotools.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trH(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharHl", text);
}

// The progress of a combination, which runs on this thread: the worker
// polls it between the steps of its work (QZYNPollProgress: a busy dialog
// with Cancel after half a second), from the call's start to its end.
class HlProgress
{
public:
    // An empty glyph text selects the caption without a placeholder; arg belongs to the other
    // branch alone.
    explicit HlProgress(const QString &glyph)
        : m_progress(glyph.isEmpty() ? trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl", "Combining the selected contours ..."))
                                     : trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl",
                                                            "Combining the selected contours of %1 ..."))
                                           .arg(glyph),
                     trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl", "Cancel")),
                     trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl", "Hidden Lines")), QStringLiteral("HiddenLinesProgress"),
                     0)
    {
        // Registered in the body, when m_progress is already built, because the worker may poll
        // through this pointer as soon as it runs.
        hidden_lines_set_poll(&HlProgress::poll, this);
    }
    // The poll is taken away before m_progress is destroyed, so the worker is not left with a
    // pointer to a dead object.
    ~HlProgress() { hidden_lines_set_poll(nullptr, nullptr); }
    // The worker holds this object's address, which a copy would not share; the copy's destructor
    // would also remove the poll too early.
    HlProgress(const HlProgress &) = delete;
    HlProgress &operator=(const HlProgress &) = delete;

private:
    static bool poll(void *context) { return static_cast<HlProgress *>(context)->m_progress.step(); }
    QZYNPollProgress m_progress;
};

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
    // The cast covers both ends of the range in one test: -1 becomes 4294967295 and fails. Code 0
    // is a valid operation, so the result is 1 or 0 and not the code itself.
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
    // A stored number is not checked here; one outside 0 to 3 makes checkP return 0 if it becomes
    // the current code.
    int c = current;
    uSet.numberIO(QZYNSettingsKeys::functionKey("hl/mode"), c, mode);
    if (mode == QZYNSettings::Read)
        setParameterValue(int32_t(c));
}

// The glyph in a message: its name and number, or its number alone.
QString QZYNffFuncCharHl::glyphText() const
{
    // Empty without a glyph, which callers take as the sign to use wording without a name. Glyph
    // 36 named A gives: glyph "A" (36); without a name or font it gives: glyph 36.
    if (!item || item->gid == QZYNffCharacter::NoGlyph)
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
        // The worker gets no selection argument, so the contour flags must be in the copy's buffer
        // before it is called.
        rwb_copy_sel(b, contourFlags.data(), RWBS_SEL_CNT);
        const QString glyph = glyphText();
        int32_t status;
        {
            // The inner block ends the progress object's life as soon as the worker returns, so
            // the dialog and the poll are gone before a message is shown.
            HlProgress progress(glyph);
            status = hidden_lines(b, current);
        }
        // Tested ahead of the general nonzero case, so that a cancel is logged as a note and not
        // as an error.
        if (status == HL_CANCELLED) {
            QZYNApplication::uWarning(
                glyph.isEmpty()
                    ? trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl", "[NOTE] Hidden lines canceled by user: the glyph is unchanged."))
                    : trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl",
                                           "[NOTE] Hidden lines of %1 canceled by user: the glyph is unchanged."))
                          .arg(glyph),
                true);
        } else if (status != 0) {
            // the status with the words of its cause (and what could not be
            // united), and the glyph
            QString what = QZYN::statusText(status, hidden_lines_status_text(status));
            // The cause is asked for without naming a run, so it is read here before another
            // combination can start. The parts join as status, colon, cause, comma, glyph, and an
            // empty part drops out with its separator.
            const QString cause = QString::fromUtf8(hidden_lines_cause());
            if (!cause.isEmpty())
                what += QStringLiteral(": ") + cause;
            if (!glyph.isEmpty())
                what += QStringLiteral(", ") + glyph;
            QZYNApplication::uWarning(trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHl", "[ERROR] Hidden lines failed with error code %1"))
                                          .arg(what),
                                      true);
        }
        // Cancel and failure both return false, which leaves the glyph's own outline in place;
        // only status 0 offers the copy as the new one.
        return status == 0;
    });
}
