/*
 * Shows and switches two hinting states of the glyph, keeping no copy of them: glyphFlags asks the
 * font each time, and the button texts and enabled buttons are worked out from the answer. A click
 * goes through a toggle slot, which reads the state and calls the setter with the wanted one. The
 * setter makes an outline edit, or returns if there is nothing to change. The setters do not send
 * the new button texts; these follow when updateFunction runs for the glyph's item.
 */
#include "qzynfffunccharhinting.h"

#include <QCoreApplication>
#include <QPushButton>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trH(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharHinting", text);
}

// Bits of the font's glyph flags, tested with a mask since several can be set: 5 is a glyph in the
// store that is marked but not edited.
enum GlyphFlags { InStore = 1, Edited = 2, Marked = 4 };

} // namespace

QZYNffFuncCharHinting::QZYNffFuncCharHinting(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharDockTool<QZYNffHintingWidget>(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Character Hinting")), QZYNIcon("hinting"),
                          QZYNShortcut::ToolHinting, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharHinting::~QZYNffFuncCharHinting() = default;

int QZYNffFuncCharHinting::glyphFlags() const
{
    // Without a font, font index or glyph there is no glyph index: no flags.
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    ZYNGlyphIndex glyphIndex;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, &glyphIndex, nullptr))
        return 0;
    return font->glyphFlags(fontIndex, glyphIndex);
}

int QZYNffFuncCharHinting::checkP() const
{
    // Flags 0 enable no button. Flags 1 or 5 enable both (1 | 2 = 3), and flags 3 the autohint
    // button alone, as an edited glyph has no original hints left to omit.
    const int flags = glyphFlags();
    if (!(flags & InStore))
        return 0;
    return (flags & Edited) ? AutohintButton : AutohintButton | OrighintButton;
}

QString QZYNffFuncCharHinting::autohintText() const
{
    return (glyphFlags() & Marked) ? trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHinting", "Autohinting Off"))
                                   : trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHinting", "Autohinting On"));
}

QString QZYNffFuncCharHinting::orighintText() const
{
    return (glyphFlags() & Edited) ? trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHinting", "Use Original Hints"))
                                   : trH(QT_TRANSLATE_NOOP("QZYNffFuncCharHinting", "Omit Original Hints"));
}

void QZYNffFuncCharHinting::connectW(QZYNffHintingWidget *w)
{
    QZYN::updateConnection(w->ui.m_autohint_button, SIGNAL(clicked()), this, SLOT(toggleAutohintFlag()), true);
    QZYN::updateConnection(w->ui.m_orighint_button, SIGNAL(clicked()), this, SLOT(toggleOrighintFlag()), true);
    QZYN::updateConnection(this, SIGNAL(autohintTextChanged(const QString &)), w,
                           SLOT(setAutohintText(const QString &)), true);
    QZYN::updateConnection(this, SIGNAL(orighintTextChanged(const QString &)), w,
                           SLOT(setOrighintText(const QString &)), true);
    // The signals report later changes only, so a newly connected widget gets the current texts
    // directly.
    w->setAutohintText(autohintText());
    w->setOrighintText(orighintText());
}

void QZYNffFuncCharHinting::updateFunction(QGraphicsItem *it, const QRectF &rect)
{
    QZYNffFuncCharDockTool<QZYNffHintingWidget>::updateFunction(it, rect);
    // Updates for other items, or for none, do not concern the shown glyph and send no texts.
    if (it && it == item) {
        emit autohintTextChanged(autohintText());
        emit orighintTextChanged(orighintText());
    }
}

void QZYNffFuncCharHinting::toggleAutohintFlag()
{
    setAutohintFlag(!(glyphFlags() & Marked));
}

void QZYNffFuncCharHinting::toggleOrighintFlag()
{
    // On an edited glyph this asks for the original hints, a request the setter ignores.
    setOrighintFlag((glyphFlags() & Edited) != 0);
}

void QZYNffFuncCharHinting::setAutohintFlag(bool on)
{
    // Asking for the state already set would otherwise add an undo step that changes nothing.
    if (on == ((glyphFlags() & Marked) != 0))
        return;
    // The caption is read before the mark changes, so it names the step being made: "Autohinting
    // On" while the glyph is still unmarked.
    QZYNOutline *outline = beginEditOutline(autohintText());
    if (!outline)
        return;
    rwb_set_autohinting(outline->buffer(), on ? 1 : 0);
    endEditOutline(outline);
}

void QZYNffFuncCharHinting::setOrighintFlag(bool use)
{
    // Original hints come back only by reverting the glyph or undoing its
    // first edit; storing the outline unchanged drops them.
    const bool usesOriginal = !(glyphFlags() & Edited);
    // Only false on a glyph not yet edited gets past this. True returns at once, and false on an
    // edited glyph equals usesOriginal, which is false there too.
    if (use || use == usesOriginal)
        return;
    if (QZYNOutline *outline = beginEditOutline(orighintText()))
        endEditOutline(outline);
}
