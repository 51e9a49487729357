/*
 * Fills a metrics record for one glyph from the font's tables and outline, and writes edited
 * advances and side bearings back into the outline's header. Two records carry the state: m_glyph
 * holds the values last read from the glyph, current those shown and edited in the panel, and
 * checkP reports work while they differ. A glyph change refreshes m_glyph first, then current.
 * Tool and panel tell each other of changes by signal, and setParameterValue ends that exchange by
 * ignoring an equal record.
 */
#include "qzynfffunccharmetrics.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <memory>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynfffontinfo.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The record's metrics from the font's metric tables and glyph box; the
// counts are the caller's.
bool fontMetrics(QZYNffFont *font, unsigned fontIndex, ZYNGlyphIndex glyphIndex, QZYNffFuncCharMetricsParameter &p)
{
    // Valid indices end at numGlyphs - 1: with 200 glyphs, 199 passes and 200 fails. A failure
    // leaves p untouched, so callers zero it beforehand.
    if (!font || fontIndex == QZYNff::NoIndex || glyphIndex == ZYNGlyphIndex::NoIndex ||
        glyphIndex.value() >= unsigned(font->numGlyphs(fontIndex)))
        return false;
    p.vertical = (font->fontFlags(fontIndex) & QZYNffFont::FontVerticalMetrics) ? 1 : 0;
    font->loadMetrics(fontIndex, glyphIndex, &p.lsb, &p.rsb, &p.tsb, &p.bsb, &p.xMin, &p.yMin, &p.xMax, &p.yMax);
    // The advance is the box width plus both bearings: lsb 50, rsb 40, xMin 50 and xMax 550 give
    // 50 + 40 + 550 - 50 = 590.
    p.advanceWidth = p.lsb + p.rsb + p.xMax - p.xMin;
    p.advanceHeight = p.tsb + p.bsb + p.yMax - p.yMin;
    return true;
}

void countsOf(const QZYNOutline *outline, QZYNffFuncCharMetricsParameter &p)
{
    if (!outline)
        return;
    p.points = outline->numberOfGlyphPoints();
    p.contours = outline->numberOfContours();
}

} // namespace

QZYNffFuncCharMetrics::QZYNffFuncCharMetrics(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Character Metrics")), QIcon(), QZYNShortcut::NoEntry,
                          QStringList(), QString(), QString(), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
    // Always on: the panel is shown for every glyph, the action is never placed.
    if (action) {
        // Without the blocker, checking the action would emit its toggle signals while the tool is
        // still being constructed.
        const QSignalBlocker block(action);
        action->setChecked(true);
    }
    // The record's fields have no initialisers; zeroing both records lets checkP compare defined
    // values and return 0 before a glyph is read.
    init_parameter(current);
    init_parameter(m_glyph);
}

QZYNffFuncCharMetrics::~QZYNffFuncCharMetrics() = default;

void QZYNffFuncCharMetrics::getCharMetrics(QZYNffCharacter *character, P &p)
{
    init_parameter(p);
    QZYNffFont *font = character ? character->Font() : nullptr;
    if (!font || character->gid == QZYNffCharacter::NoGlyph || character->fontIndex == NoIndex)
        return;
    if (!fontMetrics(font, character->fontIndex, font->gid2index(character->glyphId(), character->fontIndex), p))
        return;
    // The counts need the outline. If loading leaves a message state, they stay 0 while the table
    // metrics remain valid.
    character->loadOutline();
    if (character->messageState == QZYNffCharacter::MessageNone)
        countsOf(character->glyphOutline, p);
}

void QZYNffFuncCharMetrics::getCharMetrics(QZYNffFile *file, unsigned fontIndex, ZYNGid gid, P &p)
{
    init_parameter(p);
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    if (!font || fontIndex == NoIndex)
        return;
    const ZYNGlyphIndex glyphIndex = font->gid2index(gid, fontIndex);
    if (!fontMetrics(font, fontIndex, glyphIndex, p))
        return;
    // The outline is owned here and deleted on return; a null one leaves the counts at 0.
    const std::unique_ptr<QZYNOutline> outline(font->loadOutline(fontIndex, glyphIndex, 0, 0, 1.0, 1.0, 0));
    countsOf(outline.get(), p);
}

void QZYNffFuncCharMetrics::getItemParameter(P &p) const
{
    getCharMetrics(item, p);
}

int QZYNffFuncCharMetrics::checkP() const
{
    return PEqual(m_glyph, current) ? 0 : 1;
}

void QZYNffFuncCharMetrics::updateCharacterFunction()
{
    // m_glyph must be renewed before current, or checkP would compare the new values with the
    // previous glyph and report an edit.
    getItemParameter(m_glyph);
    setParameterValue(m_glyph);
}

// Returns null when the header copy fails; an outline without a buffer comes back unchanged. The
// values of current.rsb and current.bsb are not passed on.
QZYNOutline *QZYNffFuncCharMetrics::editOutline(QZYNOutline *outline)
{
    if (!outline || !outline->buffer())
        return outline;
    rwb_data *b = outline->buffer();
    // The points stay; the header's right side bearing follows from the new
    // advance and left side bearing.
    if (rwb_copy_header_hv(b, rwb_zynnum(b), current.advanceWidth, current.lsb, current.advanceHeight,
                           current.tsb) != 0)
        return nullptr;
    return outline;
}

void QZYNffFuncCharMetrics::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    QDockWidget *dock = updateMainWindowSharedDock(window, fn(QT_TRANSLATE_NOOP("FN", "Properties")), remove);
    if (auto *panel = makeSharedDockWidget<QZYNffCharMetricsParamWidget>(dock, name, remove))
        wire(panel);
    // The dock is cleared only after the panel has been handled above.
    if (remove)
        clearMainWindowSharedDock(dock);
}

void QZYNffFuncCharMetrics::tellP(const P &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharMetrics::connectW(QZYNffCharMetricsParamWidget *w)
{
    // These string-based connections are matched at run time, so the type must be spelled as in
    // the signal and slot declarations.
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNffFuncCharMetricsParameter &)), this,
                           SLOT(setParameter(const QZYNffFuncCharMetricsParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffFuncCharMetricsParameter &)), w,
                           SLOT(setParameter(const QZYNffFuncCharMetricsParameter &)), true);
}

void QZYNffFuncCharMetrics::setParameter(const QZYNffFuncCharMetricsParameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharMetrics::updateActivities()
{
}
