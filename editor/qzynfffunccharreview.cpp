/*
 * Finds the glyphs whose history or outline can still be undone, redone or reverted, and steps the
 * editor through them. nextUndoOrRevertGid is the single search: the button flags, the Previous
 * and Next steps and Revert All are loops or single calls over it. It reads the editor's undo and
 * redo stacks, keyed by glyph number, together with the font's own record of changed glyphs.
 * Commands act on those shared stacks, then either redraw the shown item or emit executableChanged
 * so that the page can refresh its buttons.
 */
#include "qzynfffunccharreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include "qzyn.h"
#include "qzyneditor.h"
#include "qzynffcharacter.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharset.h"
#include "qzynfffile.h"
#include "qzyngraphicseditorscene.h"

namespace {

QString fn(const char *text)
{
    // The context "FN" has to match the one given to QT_TRANSLATE_NOOP at the callers, or the
    // marked strings are not found in the translation.
    return QCoreApplication::translate("FN", text);
}

using F = QZYNffReviewWidget;

} // namespace

QZYNffFuncCharReview::QZYNffFuncCharReview(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                           QObject *parent)
    : QZYNffFuncCharDockTool<QZYNffReviewWidget>(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Review Changes")), QZYNIcon("review"), QZYNShortcut::ToolReview,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharReview::~QZYNffFuncCharReview() = default;

// ---------------------------------------------------------------- the walk

ZYNGlyphNumber QZYNffFuncCharReview::nextUndoOrRevertGid(ZYNGlyphNumber gid, bool backward, bool *hasUndo,
                                                         bool *hasRedo, bool *changed, ZYNGlyphIndex *glyphIndex) const
{
    // The outputs are reset before the first early return, so a caller that gets NoGlyph still
    // reads defined values. The same constant stands for a missing candidate in the search below.
    constexpr ZYNGlyphNumber none = QZYNffCharacter::NoGlyph;
    if (hasUndo)
        *hasUndo = false;
    if (hasRedo)
        *hasRedo = false;
    if (changed)
        *changed = false;
    if (glyphIndex)
        *glyphIndex = ZYNGlyphIndex::NoIndex;
    QZYNffFont *font = itemFont();
    if (!editor() || !font || item->fontIndex == NoIndex)
        return none;
    const unsigned fi = item->fontIndex;
    const ZYNGlyphIndex index = font->gid2index(zynGidNumber(gid), fi);
    if (index == ZYNGlyphIndex::NoIndex || font->numGlyphs(fi) <= 0)
        return none;
    QZYNUndoStack<unsigned> &undo = editor()->undoStack();
    QZYNUndoStack<unsigned> &redo = editor()->redoStack();
    ZYNGlyphNumber u = none, r = none, n = none;
    if (!undo.nextKey(gid, backward, &u))
        u = none;
    if (!redo.nextKey(gid, backward, &r))
        r = none;
    // The font is searched by glyph index but the stacks by glyph number, so the changed glyph is
    // turned into its number before the three candidates are compared. A glyph whose id is not a
    // number is dropped here.
    const ZYNGlyphIndex c = font->glyphChanged(fi, index, backward ? -1 : 1);
    if (c != ZYNGlyphIndex::NoIndex) {
        const ZYNGid id = font->index2zyngid(c, fi);
        n = id.type == UCLNumType ? ZYNGlyphNumber(id.value.number) : none;
    }
    // The nearer of two numbers in the walk's direction, either alone when
    // the other is missing.
    auto nearer = [backward](ZYNGlyphNumber a, ZYNGlyphNumber b) {
        // The missing value is tested before min or max, since it must not compete as a number.
        // Walking forward from 10 with undo at 14, redo at 12 and no changed glyph gives 12;
        // walking backward with undo at 4 and redo at 7 gives 7.
        if (a == none)
            return b;
        if (b == none)
            return a;
        return backward ? std::max(a, b) : std::min(a, b);
    };
    const ZYNGlyphNumber found = nearer(nearer(u, r), n);
    if (found == none)
        return none;
    // The glyph found may come from one source and still have entries in the others, so each
    // source is asked again for exactly this number. Direction 0 asks the font about the glyph
    // itself and not about a neighbour.
    if (hasUndo)
        *hasUndo = QZYNUndoStack<unsigned>::holdsData(undo.top(found));
    if (hasRedo)
        *hasRedo = QZYNUndoStack<unsigned>::holdsData(redo.top(found));
    const ZYNGlyphIndex foundIndex = font->gid2index(zynGidNumber(found), fi);
    if (glyphIndex)
        *glyphIndex = foundIndex;
    if (changed)
        *changed = foundIndex != ZYNGlyphIndex::NoIndex &&
                   font->glyphChanged(fi, foundIndex, 0) != ZYNGlyphIndex::NoIndex;
    return found;
}

int QZYNffFuncCharReview::actionFlags() const
{
    // The shown glyph sets its own bits first, then the walk in both directions adds those that
    // depend on other glyphs. Without an item no bit is set.
    if (!item)
        return 0;
    int flags = 0;
    if (canUndo())
        flags |= F::Undo | F::Clear | F::ClearAll;
    if (canRedo())
        flags |= F::Redo | F::Clear | F::ClearAll;
    if (isRevertible())
        flags |= F::Revert | F::RevertAll;
    for (bool backward : {false, true}) {
        const int step = backward ? F::Previous : F::Next;
        ZYNGlyphNumber g = item->gid;
        while (g != QZYNffCharacter::NoGlyph) {
            bool u = false, r = false, c = false;
            g = nextUndoOrRevertGid(g, backward, &u, &r, &c, nullptr);
            if (g == QZYNffCharacter::NoGlyph)
                break;
            if (u || r)
                flags |= F::ClearAll | step;
            if (c)
                flags |= F::RevertAll | step;
            // With both bits set, further glyphs can add nothing. The test comes after the step
            // bit is set, because in the backward pass both bits may already be there from the
            // forward one, and the first neighbour must still be able to enable Previous.
            if ((flags & (F::ClearAll | F::RevertAll)) == (F::ClearAll | F::RevertAll))
                break;
        }
    }
    return flags;
}

int QZYNffFuncCharReview::checkP() const
{
    return actionFlags();
}

// ---------------------------------------------------------------- page

QString QZYNffFuncCharReview::undoText() const
{
    // Removing the mnemonic mark turns "&Undo" into the pattern "Undo %1", so the button shares
    // the translation of the menu entry.
    return undoTitle(fn(QT_TRANSLATE_NOOP("FN", "&Undo")).remove(QLatin1Char('&')) + QStringLiteral(" %1"));
}

QString QZYNffFuncCharReview::redoText() const
{
    return redoTitle(fn(QT_TRANSLATE_NOOP("FN", "Redo")).remove(QLatin1Char('&')) + QStringLiteral(" %1"));
}

void QZYNffFuncCharReview::tellUndoText()
{
    emit undoTextChanged(undoText());
}

void QZYNffFuncCharReview::tellRedoText()
{
    emit redoTextChanged(redoText());
}

void QZYNffFuncCharReview::connectW(QZYNffReviewWidget *w)
{
    // The slots are named by text and resolved at run time, so a renamed slot still compiles. The
    // overloads without parameters exist for these connections, as clicked() carries no direction
    // or scope.
    const auto link = [this](QPushButton *button, const char *slot) {
        QZYN::updateConnection(button, SIGNAL(clicked()), this, slot, true);
    };
    link(w->ui.m_previous_button, SLOT(loadPreviousUndoOrRevert()));
    link(w->ui.m_next_button, SLOT(loadNextUndoOrRevert()));
    link(w->ui.m_undo_button, SLOT(undoChanges()));
    link(w->ui.m_redo_button, SLOT(redoChanges()));
    link(w->ui.m_revert_button, SLOT(revertCharacter()));
    link(w->ui.m_clear_button, SLOT(clearUndo()));
    link(w->ui.m_revertall_button, SLOT(revertAll()));
    link(w->ui.m_clearall_button, SLOT(clearUndoAll()));
    QZYN::updateConnection(this, SIGNAL(undoTextChanged(const QString &)), w, SLOT(setUndoText(const QString &)),
                           true);
    QZYN::updateConnection(this, SIGNAL(redoTextChanged(const QString &)), w, SLOT(setRedoText(const QString &)),
                           true);
    // The signals only carry later changes, so a newly connected page gets its first texts
    // directly.
    w->setUndoText(undoText());
    w->setRedoText(redoText());
}

// ---------------------------------------------------------------- framework hooks

void QZYNffFuncCharReview::updateActivities()
{
    // No canvas events: only the glyph set goes to glyph-index order.
    if (!action || action->isChecked())
        loadCharset(0);
}

void QZYNffFuncCharReview::updateCharacterFunction()
{
    // An encoding index means that the set is no longer the one the walk's positions rely on, so
    // the tool switches itself off. The titles are told on each call because the shown glyph may
    // have changed.
    if ((!action || action->isChecked()) && itemCharset().encodingIndex() != NoIndex && action)
        action->setChecked(false);
    tellUndoText();
    tellRedoText();
}

void QZYNffFuncCharReview::updateMainWindow(QMainWindow *window, bool remove)
{
    QZYNffFuncCharDockTool<QZYNffReviewWidget>::updateMainWindow(window, remove);
    if (!remove && m_resetView)
        resetGraphicsView(window);
}

// ---------------------------------------------------------------- commands

void QZYNffFuncCharReview::loadNextUndoOrRevert(bool backward)
{
    if (!item)
        return;
    ZYNGlyphIndex index;
    const ZYNGlyphNumber g = nextUndoOrRevertGid(item->gid, backward, nullptr, nullptr, nullptr, &index);
    if (g == QZYNffCharacter::NoGlyph)
        return;
    // The flag spans loadCharacter and announceChange, so an updateMainWindow that runs within
    // them also resets the view. Other updates leave the user's view as it is.
    m_resetView = true;
    QZYNffCharset &charset = itemCharset();
    // The glyph index serves directly as the position in the set, which is why updateActivities
    // loads glyph-index order. With 200 characters, index 199 is kept while 200 gives NoIndex. The
    // position is set before the character is loaded.
    charset.currentIndex = index.value() < charset.charCount() ? index.value() : NoIndex;
    loadCharacter(g);
    announceChange();
    m_resetView = false;
}

void QZYNffFuncCharReview::loadNextUndoOrRevert()
{
    loadNextUndoOrRevert(false);
}

void QZYNffFuncCharReview::loadPreviousUndoOrRevert()
{
    loadNextUndoOrRevert(true);
}

void QZYNffFuncCharReview::clearUndo(bool all)
{
    // Both values must be taken before the stacks are emptied, since afterwards nothing tells
    // whether there was a history. The full flags need a walk over the font, so they are computed
    // only for Clear All.
    const bool had = canUndo() || canRedo();
    const int old = all ? actionFlags() : 0;
    if (all) {
        if (editor()) {
            editor()->undoStack().clear();
            editor()->redoStack().clear();
        }
    } else {
        cancelUndo(true);
        cancelRedo(true);
    }
    if (had && item && editorScene()) {
        editorScene()->itemUpdate(item, item->boundingRect(), false);
    } else if (all) {
        // The shown glyph had no history, but others had: the page learns
        // that Clear All has nothing left to do as Revert All tells it.
        const int flags = actionFlags();
        if (flags != old)
            emit executableChanged(flags);
    }
}

void QZYNffFuncCharReview::clearUndo()
{
    clearUndo(false);
}

void QZYNffFuncCharReview::clearUndoAll()
{
    clearUndo(true);
}

void QZYNffFuncCharReview::revertAll()
{
    const int old = actionFlags();
    if (editor() && item) {
        QZYNUndoStack<unsigned> &undo = editor()->undoStack();
        QZYNUndoStack<unsigned> &redo = editor()->redoStack();
        const QString caption = QCoreApplication::translate("QZYNffFuncCharReview", "revert to saved");
        // A character of its own, not shown, reverts the other glyphs.
        QZYNffCharacter other;
        other.setFontInfo(item->fileNode.owner(), item->fontIndex);
        for (bool backward : {false, true}) {
            // The walk returns only glyphs beyond its starting number, so the shown glyph is left
            // out here and handled at the end. Each pass continues from the glyph just treated, so
            // one that could not be reverted, or that now has a new undo step, does not stop the
            // loop.
            ZYNGlyphNumber g = item->gid;
            while ((g = nextUndoOrRevertGid(g, backward, nullptr, nullptr, nullptr, nullptr)) !=
                   QZYNffCharacter::NoGlyph) {
                other.setCharInfo(g);
                // The snapshot must be taken before the revert, or it would hold the saved
                // outline. After a successful revert the glyph's redo steps no longer follow from
                // its outline and are removed. The walk also stops at glyphs that merely have
                // history; if nothing is reverted there, the snapshot is popped again so that no
                // empty step remains.
                const bool pushed = other.saveForUndo(undo, caption);
                if (other.revertOutline())
                    redo.remove(g);
                else if (pushed)
                    undo.pop(g);
            }
        }
    }
    // The shown glyph goes through the normal command. If it has nothing to revert, the flags are
    // compared with those from the start and the page is told only of a difference.
    if (isRevertible()) {
        revertCharacter();
    } else {
        const int flags = actionFlags();
        if (flags != old)
            emit executableChanged(flags);
    }
}
