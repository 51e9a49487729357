/*
 * Gives glyph tools their common ground: access to the item's font, outline and image, edit
 * brackets with undo, outline drags, glyph and charset navigation, saving, selection, hit tests
 * and the clipboard. An outline edit runs from beginEditOutline, which opens the item's edit and
 * takes a snapshot, through optional continueEditOutline steps to endEditOutline, which saves the
 * result or drops the snapshot. Undo and redo snapshots are kept per glyph number in the editor's
 * two stacks. Code that changes the glyph or the selection mode does so between the item's
 * beginEdit and endEdit. A tool normally overrides editOutline and lets execute run the bracket
 * around it.
 */
#include "qzynffcharacterfunction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMainWindow>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharset.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffontinfo.h"
#include "qzynffgraphics.h"
#include "qzynffprinter.h"
#include "qzyngraphicseditorscene.h"
#include "qzynimage.h"
#include "qzynmodal.h"
#include "rwbcross.h"
#include "rwbdata.h"

namespace {

// Gives the free functions and the member functions here one translation context, that of the
// class.
QString trF(const char *text)
{
    return QCoreApplication::translate("QZYNffCharacterFunction", text);
}

// Text without a percent sign skips arg, which would warn about a missing place marker. Trimming
// removes the gap an empty caption leaves: "Undo %1" becomes "Undo", and with "delete point" it
// becomes "Undo delete point".
QString fillTitle(const QString &text, const QString &caption)
{
    if (!text.contains(QLatin1Char('%')))
        return text.trimmed();
    return text.arg(caption).trimmed();
}

// The application's clip ring and its current clipboard, null when there is
// no application or the current index lies outside the ring.
QZYNClipRing *clipRing()
{
    QZYNApplication *app = QZYNApplication::instance();
    return app ? &app->clipRing() : nullptr;
}

QZYNClipboard *currentClipboard()
{
    QZYNClipRing *ring = clipRing();
    // An index equal to the size is already outside, which also covers an empty ring.
    if (!ring || ring->icurrent >= ring->size())
        return nullptr;
    return &ring->items[ring->icurrent];
}

// Tells a matrix that would move nothing, within 1e-12 per element, so that a plain paste can skip
// the transformation.
bool isIdentity(const QTransform &m)
{
    const double eps = 1e-12;
    return std::fabs(m.m11() - 1) <= eps && std::fabs(m.m22() - 1) <= eps && std::fabs(m.m12()) <= eps &&
           std::fabs(m.m21()) <= eps && std::fabs(m.dx()) <= eps && std::fabs(m.dy()) <= eps;
}

// Identifiers that are not plain numbers have no glyph number here and come back as NoGlyph.
ZYNGlyphNumber gidNumber(const ZYNGid &g)
{
    return g.type == UCLNumType ? ZYNGlyphNumber(g.value.number) : QZYNffCharacter::NoGlyph;
}

} // namespace

QZYNffCharacterFunction::QZYNffCharacterFunction(QZYNffCharacterItem *item_, QZYNGraphicsEditorScene *scene,
                                                 QObject *parent)
    : QZYNGraphicsEditorFunction(scene, parent), item(item_)
{
}

QZYNffCharacterFunction::~QZYNffCharacterFunction() = default;

// ---------------------------------------------------------------- glyph information

QZYNffFont *QZYNffCharacterFunction::itemFont() const
{
    return item ? item->Font() : nullptr;
}

QZYNOutline *QZYNffCharacterFunction::itemOutline() const
{
    if (!item)
        return nullptr;
    // The outline is loaded on demand, so callers need no load of their own. A message state on
    // the item means there is no usable outline and gives null, even if the pointer is set. The
    // outline remains the item's; fetch it again after anything that may replace it.
    item->loadOutline();
    return item->messageState == QZYNffCharacter::MessageNone ? item->glyphOutline : nullptr;
}

// Fills just the outputs asked for, and just these decide the result: asking for the font alone
// succeeds even when no glyph is shown. Outputs are written on failure too, with null, NoIndex or
// NoGlyph, so a caller may read them after false.
bool QZYNffCharacterFunction::getGlyphInfo(QZYNffFont **font, unsigned *fontIndex, ZYNGlyphNumber *gid,
                                           ZYNGlyphIndex *glyphIndex, int *glyphFlags) const
{
    QZYNffFont *f = itemFont();
    const unsigned fi = f ? item->fontIndex : NoIndex;
    const ZYNGlyphNumber g = item ? item->gid : QZYNffCharacter::NoGlyph;
    // The index lookup runs only with a font, a font index and a glyph number; otherwise the index
    // stays NoIndex.
    const ZYNGlyphIndex gi = (f && fi != NoIndex && g != QZYNffCharacter::NoGlyph) ? f->gid2index(zynGidNumber(g), fi)
                                                                                   : ZYNGlyphIndex::NoIndex;
    bool ok = true;
    if (font) {
        *font = f;
        ok = ok && f;
    }
    if (fontIndex) {
        *fontIndex = fi;
        ok = ok && fi != NoIndex;
    }
    if (gid) {
        *gid = g;
        ok = ok && g != QZYNffCharacter::NoGlyph;
    }
    if (glyphIndex) {
        *glyphIndex = gi;
        ok = ok && gi != ZYNGlyphIndex::NoIndex;
    }
    // Asking for the flags changes the meaning of success: when all other requested values are
    // there, the result is bit 0 of the glyph's flags. With flags 2 the call returns false
    // although the flags were delivered.
    if (glyphFlags) {
        *glyphFlags = (f && gi != ZYNGlyphIndex::NoIndex) ? f->glyphFlags(fi, gi) : 0;
        if (ok)
            return (*glyphFlags & 1) != 0;
    }
    return ok;
}

int QZYNffCharacterFunction::getGlyphflags() const
{
    // The result of the call is ignored on purpose, since it would tell about bit 0; without a
    // glyph the flags are 0.
    int flags = 0;
    getGlyphInfo(nullptr, nullptr, nullptr, nullptr, &flags);
    return flags;
}

// Maps a scene position to glyph coordinates: the share of the view size, scaled to the glyph
// size, minus the offset. With view origin 100, view size 200, glyph size 1000 and offset 50, x =
// 150 gives 0.25 * 1000 - 50 = 200. A view size of 0 is not divided by; its share counts as 0.
QPointF QZYNffCharacterFunction::characterPos(const QPointF &p) const
{
    if (!item)
        return p;
    const QZYNCharTrans &t = item->trans;
    double qx = 0, qy = 0;
    if (t.viewSizeX != 0) {
        qx = (p.x() - t.viewOriginX) / t.viewSizeX;
        qy = t.viewSizeY != 0 ? (p.y() - t.viewOriginY) / t.viewSizeY : 0;
    }
    return QPointF(qx * t.glyphSizeX - t.glyphOffsetX, qy * t.glyphSizeY - t.glyphOffsetY);
}

bool QZYNffCharacterFunction::isRevertible() const
{
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    ZYNGlyphIndex gi;
    if (!getGlyphInfo(&f, &fi, nullptr, &gi, nullptr))
        return false;
    // The glyph can be reverted when its current version differs from the original one; without a
    // font or a glyph index the answer is false.
    return f->glyphVersionCurrent(fi, gi) != f->glyphVersionOriginal(fi, gi);
}

// ---------------------------------------------------------------- undo and redo

void QZYNffCharacterFunction::saveForUndo(const QString &text)
{
    if (editor() && item)
        item->saveForUndo(editor()->undoStack(), text);
}

void QZYNffCharacterFunction::saveForRedo(const QString &text)
{
    // The item's saveForUndo writes into whichever stack it is handed, so the same call serves
    // redo.
    if (editor() && item)
        item->saveForUndo(editor()->redoStack(), text);
}

// The pointer leads to what the stack's top returns, so read it at once, before a push or pop, as
// the two title methods do.
const QZYNClipboard *QZYNffCharacterFunction::topSnapshot(bool redo) const
{
    if (!editor() || !item)
        return nullptr;
    QZYNUndoStack<unsigned> &stack = redo ? editor()->redoStack() : editor()->undoStack();
    return &stack.top(item->gid);
}

void QZYNffCharacterFunction::restoreForUndo()
{
    if (!editor() || !item)
        return;
    // The current state goes to the redo stack before the item is overwritten, under the caption
    // of the step being undone. If the restore works, the used undo snapshot is popped; if it
    // fails, the redo entry just made is popped, so both stacks stand as before. Without data
    // nothing was pushed, and a failure must not pop an older redo entry.
    item->beginEdit();
    const QZYNClipboard &s = editor()->undoStack().top(item->gid);
    const bool hasData = QZYNUndoStack<unsigned>::holdsData(s);
    if (hasData)
        saveForRedo(QString(s.text));
    if (item->restoreForUndo(editor()->undoStack()))
        cancelUndo(false);
    else if (hasData)
        cancelRedo(false);
    item->endEdit();
}

void QZYNffCharacterFunction::restoreForRedo()
{
    if (!editor() || !item)
        return;
    // Mirror image of restoreForUndo with the stacks exchanged: the current state goes to the undo
    // stack first, and the redo snapshot is popped when the restore succeeds.
    item->beginEdit();
    const QZYNClipboard &s = editor()->redoStack().top(item->gid);
    const bool hasData = QZYNUndoStack<unsigned>::holdsData(s);
    if (hasData)
        saveForUndo(QString(s.text));
    if (item->restoreForUndo(editor()->redoStack()))
        cancelRedo(false);
    else if (hasData)
        cancelUndo(false);
    item->endEdit();
}

bool QZYNffCharacterFunction::canUndo() const
{
    return editor() && item && editor()->undoStack().hasSnapshot(item->gid);
}

bool QZYNffCharacterFunction::canRedo() const
{
    return editor() && item && editor()->redoStack().hasSnapshot(item->gid);
}

void QZYNffCharacterFunction::cancelUndo(bool all)
{
    if (!editor() || !item)
        return;
    // With all the glyph's whole history goes, otherwise just its newest snapshot; other glyphs
    // keep theirs.
    if (all)
        editor()->undoStack().remove(item->gid);
    else
        editor()->undoStack().pop(item->gid);
}

void QZYNffCharacterFunction::cancelRedo(bool all)
{
    if (!editor() || !item)
        return;
    if (all)
        editor()->redoStack().remove(item->gid);
    else
        editor()->redoStack().pop(item->gid);
}

QString QZYNffCharacterFunction::undoTitle(const QString &text) const
{
    const QZYNClipboard *s = topSnapshot(false);
    // A top entry without data gives the title without a caption.
    if (s && QZYNUndoStack<unsigned>::holdsData(*s))
        return fillTitle(text, s->text);
    return fillTitle(text, QString());
}

QString QZYNffCharacterFunction::redoTitle(const QString &text) const
{
    const QZYNClipboard *s = topSnapshot(true);
    if (s && QZYNUndoStack<unsigned>::holdsData(*s))
        return fillTitle(text, s->text);
    return fillTitle(text, QString());
}

// Used by execute as the snapshot's text and in its crossing warning. An empty caption makes
// execute run without an undo snapshot.
QString QZYNffCharacterFunction::undoCaption() const
{
    return caption;
}

// ---------------------------------------------------------------- hooks

QZYNOutline *QZYNffCharacterFunction::editOutline(QZYNOutline *outline)
{
    // The base hands the outline back unchanged, and execute then saves it. An override returns
    // the outline to save, or null for no change, which makes endEditOutline drop the snapshot.
    return outline;
}

void QZYNffCharacterFunction::updateCharacterFunction()
{
}

void QZYNffCharacterFunction::updateCharacterFunction(double, double)
{
}

void QZYNffCharacterFunction::updateFunction(QGraphicsItem *changed, const QRectF &)
{
    // Changes of other scene items are ignored.
    if (!item || changed != static_cast<QGraphicsItem *>(item))
        return;
    const double old = bodySize;
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    if (getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr)) {
        double upm = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, a = 0, d = 0, ta = 0, td = 0, wa = 0, wd = 0;
        int flags = 0;
        // If the font data cannot be loaded, bodySize keeps its last value and no size change is
        // told.
        if (f->loadFontData(fi, upm, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags))
            bodySize = upm;
    }
    // The hook with the old and new size runs first, so the general hook after it already works
    // with the new bodySize.
    if (bodySize != old)
        updateCharacterFunction(old, bodySize);
    updateCharacterFunction();
    emit characterChanged(item);
}

// ---------------------------------------------------------------- edit brackets

QZYNOutline *QZYNffCharacterFunction::beginEditOutline(const QString &text)
{
    // A non-null result leaves the item's edit open, and the caller must close it with
    // endEditOutline. After null there is nothing to close.
    if (!item || !item->beginEdit())
        return nullptr;
    // The snapshot is taken before the outline is handed out, because a tool may change it in
    // place. undoPending remembers that it belongs to this edit: with empty text nothing is
    // pushed, and a cancelled edit must then not pop the snapshot of an earlier one.
    if (!text.isEmpty()) {
        saveForUndo(text);
        undoPending = true;
    } else {
        undoPending = false;
    }
    QZYNOutline *o = itemOutline();
    if (!o) {
        item->endEdit();
        return nullptr;
    }
    return o;
}

QZYNOutline *QZYNffCharacterFunction::continueEditOutline(QZYNOutline *outline)
{
    if (!item)
        return nullptr;
    // Shows an intermediate state without saving it or touching the stacks. The outline is fetched
    // anew because the item may hold another object afterwards, so the caller goes on with the
    // returned pointer.
    item->setOutline(outline);
    item->continueEdit();
    return itemOutline();
}

void QZYNffCharacterFunction::endEditOutline(QZYNOutline *outline)
{
    if (!item)
        return;
    // A result is stored and saved, and the glyph's redo history goes, since its snapshots
    // followed from the state now replaced. Null means the tool changed nothing: the snapshot
    // taken at the start is popped, so undo offers no empty step. The item's edit is closed either
    // way.
    if (outline) {
        item->setOutline(outline);
        item->saveOutline();
        cancelRedo(true);
    } else if (undoPending) {
        cancelUndo(false);
        undoPending = false;
    }
    item->endEdit();
}

// Remembers which glyph, file, font and outline a drag works on, with the heights of the glyph's
// two stacks, so that a later check can tell whether something else replaced the outline. Call it
// after beginEditOutline has pushed the drag's snapshot: dropOutlineDrag takes the top undo entry
// for the drag's own when the height is still the recorded one.
void QZYNffCharacterFunction::beginOutlineDrag(OutlineDrag &drag, QZYNOutline *outline) const
{
    drag = OutlineDrag();
    drag.outline = outline;
    if (!item)
        return;
    drag.gid = item->gid;
    drag.file = item->fileNode.owner();
    drag.fontIndex = item->fontIndex;
    drag.undoCount = editor() ? editor()->undoStack().count(drag.gid) : 0;
    drag.redoCount = editor() ? editor()->redoStack().count(drag.gid) : 0;
}

bool QZYNffCharacterFunction::outlineDragReplaced(const OutlineDrag &drag) const
{
    // Once lost, a drag stays lost, even if the glyph on show happens to match the record again.
    if (drag.lost || !item || item->gid != drag.gid || item->fileNode.owner() != drag.file ||
        item->fontIndex != drag.fontIndex || item->glyphOutline != drag.outline)
        return true;
    // A new outline may take the place (and address) of the old one; every
    // replacement of a glyph's outline passes through its undo or redo stack.
    return editor() && (editor()->undoStack().count(drag.gid) != drag.undoCount ||
                        editor()->redoStack().count(drag.gid) != drag.redoCount);
}

void QZYNffCharacterFunction::checkOutlineDrag(OutlineDrag &drag) const
{
    // During the drag's own step the item may already hold the new outline while the record still
    // names the old one. ownStep keeps a check that arrives then from declaring the drag lost.
    if (drag.outline && !drag.ownStep && outlineDragReplaced(drag))
        drag.lost = true;
}

void QZYNffCharacterFunction::dropOutlineDrag(OutlineDrag &drag)
{
    // Cleans up the stacks after a drag that is given up. Say they stood at undo 4 and redo 0. If
    // they still do, the drag's snapshot is popped and 3 are left. If an undo came in between, it
    // used that snapshot and pushed the half-dragged outline, leaving 3 and 1; then undo stays and
    // the redo entry is popped.
    if (drag.outline && editor()) {
        QZYNUndoStack<unsigned> &undo = editor()->undoStack();
        if (undo.count(drag.gid) == drag.undoCount)
            undo.pop(drag.gid);
        QZYNUndoStack<unsigned> &redo = editor()->redoStack();
        if (redo.count(drag.gid) == drag.redoCount + 1)
            redo.pop(drag.gid);
    }
    // Read before the record is cleared: only a drag that had an outline still owes the item an
    // endEdit.
    const bool open = drag.outline != nullptr;
    drag = OutlineDrag();
    undoPending = false;
    if (open && item)
        item->endEdit();
}

bool QZYNffCharacterFunction::continueOutlineDrag(OutlineDrag &drag, QZYNOutline *outline)
{
    // The flag covers just this call, and the record then takes over the returned outline, so the
    // next check compares with the right pointer. On failure the record keeps the old pointer and
    // the caller gets false.
    drag.ownStep = true;
    QZYNOutline *next = continueEditOutline(outline);
    drag.ownStep = false;
    if (!next)
        return false;
    drag.outline = next;
    return true;
}

bool QZYNffCharacterFunction::outlineChanged(const rwb_data *before, const rwb_data *after)
{
    // Two missing outlines count as equal, one missing outline as a change.
    if (!before || !after)
        return before != after;
    return rwb_compare(before, after, RWB_COMPARE_NO_INSTR) != 0;
}

// Takes over the copy: it is either returned to the caller or deleted here. A tool that works on a
// copy can return this result from editOutline, and an edit without effect then ends as null and
// leaves no undo step.
QZYNOutline *QZYNffCharacterFunction::changedCopy(const QZYNOutline *original, QZYNOutline *copy)
{
    if (copy && original && outlineChanged(original->buffer(), copy->buffer()))
        return copy;
    delete copy;
    return nullptr;
}

bool QZYNffCharacterFunction::beginEditImage(QZYNImage **image, const QString &)
{
    // Unlike an outline edit this takes no undo snapshot, and the text goes unused. True means the
    // edit is open and must be closed with endEditImage, even when the image handed out is null.
    if (!item || !item->beginEdit())
        return false;
    if (image) {
        item->loadImage();
        *image = item->messageState == QZYNffCharacter::MessageNone ? item->glyphImage : nullptr;
    }
    return true;
}

QZYNImage *QZYNffCharacterFunction::continueEditImage(QZYNImage *image)
{
    if (!item)
        return nullptr;
    // As with outlines, the image is loaded again after the step, and the caller continues with
    // the returned one.
    item->setImage(image);
    item->continueEdit();
    item->loadImage();
    return item->messageState == QZYNffCharacter::MessageNone ? item->glyphImage : nullptr;
}

void QZYNffCharacterFunction::endEditImage(QZYNImage *image)
{
    if (!item)
        return;
    // Null closes the edit without saving an image; there is no snapshot to drop.
    if (image) {
        item->setImage(image);
        item->saveImage();
    }
    item->endEdit();
}

void QZYNffCharacterFunction::execute()
{
    // A run the user asked for: its failures also come in a box.
    QZYNUserAction action(undoCaption());
    if (QZYNOutline *o = beginEditOutline(undoCaption())) {
        // The input as it was: a tool may change the outline in place.
        std::unique_ptr<QZYNOutline> input(o->copy());
        QZYNOutline *result = editOutline(o);
        // A null result skips the check but still goes to endEditOutline, which drops the snapshot
        // and closes the edit.
        if (result && input)
            reportCrossings(*input, *result);
        endEditOutline(result);
    }
}

void QZYNffCharacterFunction::reportCrossings(const QZYNOutline &input, const QZYNOutline &result) const
{
    // Contours that cross where the input's did not: renderers fill such an
    // outline otherwise than the editor draws it (gaps, slivers).
    const std::vector<RwbCrossing> added = rwb_new_crossings(input.buffer(), result.buffer(), 1000);
    if (added.empty() || !item)
        return;
    // The message describes the first crossing and counts the rest. Contours are counted from 0 in
    // the data and from 1 in the text, so a = 0 and b = 2 read "contours 1 and 3 cross".
    const RwbCrossing &c = added.front();
    const QString where = c.a == c.b ? trF("contour %1 crosses itself").arg(c.a + 1)
                                     : trF("contours %1 and %2 cross").arg(c.a + 1).arg(c.b + 1);
    // One arg call fills %1 to %3 together; each later call fills the lowest place left, so %4
    // gets x and %5 gets y, with one decimal.
    QString text = trF("[WARNING] %1: glyph %2 is no longer a simple outline: %3 at (%4, %5)")
                       .arg(undoCaption(), QString::number(item->gid), where)
                       .arg(c.x, 0, 'f', 1)
                       .arg(c.y, 0, 'f', 1);
    if (added.size() > 1)
        text += trF(", and the contours cross at %1 more places").arg(added.size() - 1);
    QZYNApplication::uWarning(text + QLatin1Char('.'), true);
}

void QZYNffCharacterFunction::executeEditOutline()
{
    // The qualified call runs this class's execute even where a subclass overrides it; editOutline
    // inside it is still called virtually.
    QZYNffCharacterFunction::execute();
}

// ---------------------------------------------------------------- loading glyphs

QZYNffCharset &QZYNffCharacterFunction::itemCharset() const
{
    // Without an item, or when its supplementary data cannot be made, the reference leads to the
    // class-wide default object, which everyone in this case shares.
    if (item && item->makeSupplementaryData(false))
        return item->supData->charset;
    return QZYNffCharacter::SupDataDefaultObject.charset;
}

QZYNGuideLines &QZYNffCharacterFunction::itemGuideLines() const
{
    if (item && item->makeSupplementaryData(false))
        return item->supData->guideLines;
    return QZYNffCharacter::SupDataDefaultObject.guideLines;
}

void QZYNffCharacterFunction::restoreSelMode(int mode) const
{
    // selMode gives 0 when there is no outline, so 0 or less means that no mode was remembered and
    // the present one stays.
    if (mode <= 0)
        return;
    QZYNOutline *o = itemOutline();
    if (!o || o->selection.mode == mode)
        return;
    // Just the mode is replaced in a copy of the selection; the selected points go back as they
    // were.
    QZYNOutlineSelection s = o->selection;
    s.mode = mode;
    o->setSelection(s);
}

bool QZYNffCharacterFunction::loadCharacter(ZYNGlyphNumber gid)
{
    // The glyph already on show counts as loaded, without opening an edit. Without an item this
    // also holds for NoGlyph.
    if (gid == (item ? item->gid : QZYNffCharacter::NoGlyph))
        return true;
    QZYNffFont *f = itemFont();
    if (!f)
        return false;
    const unsigned fi = item->fontIndex;
    // The font is asked first, so no edit is opened for a glyph it lacks.
    if (f->gid2index(zynGidNumber(gid), fi) != ZYNGlyphIndex::NoIndex && item->beginEdit()) {
        // The mode is read before setCharInfo, because afterwards itemOutline gives the new
        // glyph's outline with a selection of its own.
        const int mode = selMode();
        item->setCharInfo(gid);
        restoreSelMode(mode);
        item->endEdit();
        return true;
    }
    QZYNApplication::uWarning(trF("[ERROR] Missing %1 %2.").arg(f->codeGIDListName(fi, NoIndex)).arg(gid), true);
    if (editorScene())
        editorScene()->itemUpdate(item, QRectF(), false);
    return false;
}

void QZYNffCharacterFunction::loadNextCharacter(bool previous, bool wrap)
{
    if (!item)
        return;
    QZYNffCharset &charset = itemCharset();
    const uint32_t i = charset.findNext(previous, wrap);
    // Coming back to the current cell counts as not found, as when a search wraps around a charset
    // with a single cell.
    if (i != NoIndex && i != charset.currentIndex) {
        ZYNGid g = zynGidNone();
        charset.charInfoAt(i, nullptr, &g);
        if (item->beginEdit()) {
            // The charset moves along with the item inside the same edit, so cell and glyph change
            // together for whoever looks after endEdit.
            charset.currentIndex = i < charset.charCount() ? i : NoIndex;
            const ZYNGlyphNumber number = gidNumber(g);
            // Neighbouring cells can hold the same glyph; then just the cell moves and the glyph
            // is not loaded again.
            if (number != item->gid) {
                const int mode = selMode();
                item->setCharInfo(number);
                restoreSelMode(mode);
            }
            item->endEdit();
        }
        return;
    }
    QZYNApplication::uWarning(trF("[ERROR] Failed to find %1 glyph.").arg(previous ? trF("previous") : trF("next")),
                              true);
    if (editorScene())
        editorScene()->itemUpdate(item, QRectF(), false);
}

void QZYNffCharacterFunction::loadNextCharacter()
{
    loadNextCharacter(false, true);
}

void QZYNffCharacterFunction::loadPreviousCharacter()
{
    loadNextCharacter(true, true);
}

int QZYNffCharacterFunction::updateCharsetIndex(QZYNffCharset *charset) const
{
    if (!charset || !item || item->gid == QZYNffCharacter::NoGlyph)
        return -1;
    // In glyph order the glyph's cell is its glyph index: tried first, so
    // that the search over every cell is left for the other orders.
    QZYNffFont *f = charset->fontInterface();
    if (f && !charset->isCodeListInUse() && !charset->shownCells()) {
        const ZYNGlyphIndex i = f->gid2index(zynGidNumber(item->gid), charset->fontIndex());
        ZYNGid g = zynGidNone();
        // The cell at that index is taken only after it proves to hold this very glyph; otherwise
        // moveGid starts from the old cell.
        if (i != ZYNGlyphIndex::NoIndex && charset->charInfoAt(i.value(), nullptr, &g) && gidNumber(g) == item->gid)
            charset->currentIndex = i.value();
    }
    // moveGid has the last word in either case; its NoIndex becomes -1 for the callers.
    const uint32_t pos = charset->moveGid(zynGidNumber(item->gid));
    return pos == NoIndex ? -1 : int(pos);
}

bool QZYNffCharacterFunction::updateCharset(QZYNffCharset *charset) const
{
    if (!charset)
        return false;
    // The result tells whether anything about the charset changed: its font, its encoding or its
    // current cell.
    bool changed = false;
    const uint32_t oldPos = charset->currentIndex;
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    const unsigned fi = item ? item->fontIndex : NoIndex;
    // The font must be right before the glyph is looked up, as the cells belong to the charset's
    // font.
    if (charset->file() != file || charset->fontIndex() != fi) {
        charset->changeFontInfo(file, fi);
        changed = true;
    }
    int pos = updateCharsetIndex(charset);
    // An encoding that does not contain the glyph is given up for the unencoded list, and the
    // glyph is looked up again there. The warning further down comes only if that fails too.
    if (charset->encodingIndex() != NoIndex && pos == -1) {
        charset->selectFontEncoding(NoIndex);
        changed = true;
        pos = updateCharsetIndex(charset);
    }
    if (charset->currentIndex != oldPos)
        changed = true;
    if (charset->encodingIndex() == NoIndex && charset->currentIndex == NoIndex && item &&
        item->gid != QZYNffCharacter::NoGlyph)
        QZYNApplication::uWarning(trF("[ERROR] Current glyph identifier %1 is missing in font.").arg(item->gid),
                                  true);
    return changed;
}

bool QZYNffCharacterFunction::loadCharset(int encoding) const
{
    if (!item)
        return false;
    // The argument counts encodings from 1, with 0 or less for none: 3 selects encoding index 2,
    // and 0 selects NoIndex.
    const uint32_t e = encoding <= 0 ? NoIndex : uint32_t(encoding - 1);
    QZYNffCharset &charset = itemCharset();
    // beginEdit is tried only for a different encoding, so neither way out here leaves an edit
    // open.
    if (charset.encodingIndex() == e || !item->beginEdit())
        return false;
    charset.selectFontEncoding(e);
    // An encoding that yields no code list or no cells would leave nothing to show, so the
    // unencoded list takes its place.
    if (e != NoIndex && (!charset.isCodeListInUse() || charset.charCount() == 0)) {
        QZYNApplication::uWarning(trF("[ERROR] Font encoding is empty, falling back to unencoded."), true);
        charset.selectFontEncoding(NoIndex);
    }
    // When the new list lacks the current glyph, its first cell is shown instead, or NoGlyph if
    // the list is empty. If the glyph is found, it stays and only its cell changes.
    if (updateCharsetIndex(&charset) == -1) {
        charset.currentIndex = charset.charCount() ? 0 : NoIndex;
        ZYNGid g = zynGidNone();
        ZYNGlyphNumber number = QZYNffCharacter::NoGlyph;
        if (charset.currentIndex == 0 && charset.charInfoAt(0, nullptr, &g))
            number = gidNumber(g);
        QZYNOutline *o = itemOutline();
        const int mode = o ? o->selection.mode : 0;
        item->setCharInfo(number);
        restoreSelMode(mode);
    }
    item->endEdit();
    return true;
}

ZYNGid QZYNffCharacterFunction::gidNext(bool previous, bool wrap) const
{
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    // The glyph index is left out of this request and read separately below, since a missing one
    // is a valid start here and not a failure.
    if (!getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr))
        return zynGidNone();
    const int n = f->numGlyphs(fi);
    if (n <= 0)
        return zynGidNone();
    ZYNGlyphIndex gi;
    getGlyphInfo(nullptr, nullptr, nullptr, &gi, nullptr);
    const long i = gi == ZYNGlyphIndex::NoIndex ? -1 : long(gi.value());
    long next;
    // With 10 glyphs, next from index 9 gives 0 with wrap and nothing without it. With no current
    // glyph (-1) and wrap, next starts at 0 and previous at 9; without wrap there is no result.
    if (!previous)
        next = (i == -1 || i == n - 1) ? (wrap ? 0 : -1) : i + 1;
    else
        next = (i == -1 || i == 0) ? (wrap ? n - 1 : -1) : i - 1;
    if (next < 0)
        return zynGidNone();
    return f->index2zyngid(ZYNGlyphIndex(unsigned(next)), fi);
}

void QZYNffCharacterFunction::loadNewCharacter()
{
    QZYNffFont *f = itemFont();
    if (!f)
        return;
    const unsigned fi = item->fontIndex;
    // The glyph is added to the font before the item's edit is opened.
    if (!f->newGlyph(fi) || !item->beginEdit())
        return;
    const int mode = selMode();
    // The count is read after the glyph was added, so the last index, n - 1, is taken as the new
    // one.
    const int n = f->numGlyphs(fi);
    const ZYNGlyphIndex last(unsigned(n - 1));
    item->setCharInfo(gidNumber(f->index2zyngid(last, fi)));
    QZYNOutline *o = itemOutline();
    if (o) {
        // Empties the outline: a copy of zero points inside the outline's own edit calls, which
        // are told the point count before and after.
        if (o->beginEditXYKSel(o->numberOfPoints(), -1, true)) {
            rwb_copy_kxy(o->buffer(), 0, nullptr, nullptr, nullptr);
            o->endEditXYKSel(0, -1, true);
        }
        double tsb = 0, bsb = 0, yMin = 0, yMax = 0;
        // Keeps the top edge, bearing plus yMax, and the full height while the outline changes.
        // With tsb 100, yMax 700, yMin -200 and bsb 50 the edge lies at 800 and the height is
        // 1050; if rwb_ymax now gives 0, the new bearing is 800.
        if (f->loadMetrics(fi, last, nullptr, nullptr, &tsb, &bsb, nullptr, &yMin, nullptr, &yMax))
            f->setVerticalMetrics(fi, last, tsb + yMax - rwb_ymax(o->buffer()), tsb + bsb + yMax - yMin);
    }
    item->setOutline(o);
    item->saveOutline();
    restoreSelMode(mode);
    QZYNffCharset &charset = itemCharset();
    // The charset goes back to the unencoded list, where the glyph index serves as the cell; the
    // bounds check covers a list that does not reach that far.
    charset.selectFontEncoding(NoIndex);
    charset.currentIndex = last.value() < charset.charCount() ? last.value() : NoIndex;
    item->endEdit();
}

// ---------------------------------------------------------------- saving

void QZYNffCharacterFunction::saveCharacter(bool confirm)
{
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    ZYNGlyphNumber g = QZYNffCharacter::NoGlyph;
    ZYNGlyphIndex gi;
    if (!getGlyphInfo(&f, &fi, &g, &gi, nullptr))
        return;
    QZYNffFile *file = item->fileNode.owner();
    // A font that cannot store one glyph alone is saved as a whole file, without the question
    // below.
    if (!(f->fontFlags(fi) & QZYNffFont::FontSavesSingleGlyph)) {
        saveFont();
        return;
    }
    const QString title = trF("Save Single Character");
    // Only an answer equal to gi itself means that this glyph has changes; any other index does
    // not count.
    if (f->glyphChanged(fi, gi, 0) == gi) {
        if (confirm) {
            QZYNModal::Request r;
            r.kind = QZYNModal::Request::Question;
            r.title = title;
            r.text = trF("Save changes to character %1 in file \"%2\"?").arg(g).arg(file->fileName());
            r.buttons = QMessageBox::Yes | QMessageBox::No;
            r.defaultButton = QMessageBox::Yes;
            // Any answer but Yes, including a closed box, leaves the glyph unsaved.
            if (QZYNModal::ask(r).button != QMessageBox::Yes)
                return;
        }
        // After the save the glyph is set on the item again, and both its histories are emptied,
        // so undo does not reach back behind the saved state.
        if (f->saveGlyph(fi, gi) && item->beginEdit()) {
            const int mode = selMode();
            item->setCharInfo(g);
            restoreSelMode(mode);
            cancelUndo(true);
            cancelRedo(true);
            item->endEdit();
        }
        return;
    }
    // The note that nothing needs saving appears even when the caller asked for no confirmation.
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Information;
    r.title = title;
    r.text = trF("No changes need to be saved for character %1 in file \"%2\".").arg(g).arg(file->fileName());
    r.buttons = QMessageBox::Ok;
    QZYNModal::ask(r);
}

void QZYNffCharacterFunction::saveCharacter()
{
    saveCharacter(true);
}

void QZYNffCharacterFunction::saveFont()
{
    // Written in place as the browser's File, Save writes it: the file's
    // changed flag, and with it the marks of every window showing the file,
    // goes only when the file was written (a read-only file is refused).
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    // An unchanged file is not written again.
    if (file && file->changed())
        QZYNffDisplay::saveFile(file, QApplication::activeWindow());
}

void QZYNffCharacterFunction::resetCharacter()
{
    if (!item || !item->beginEdit())
        return;
    const int mode = selMode();
    // The history goes when there was nothing to revert or the revert worked; a failed revert
    // keeps it. No snapshot is taken, so unlike revertCharacter this cannot be undone.
    if (!isRevertible() || item->revertOutline()) {
        cancelUndo(true);
        cancelRedo(true);
    }
    restoreSelMode(mode);
    item->endEdit();
}

void QZYNffCharacterFunction::revertCharacter()
{
    if (!item || !item->beginEdit())
        return;
    // The snapshot comes before the outline is replaced, which makes the revert itself an undo
    // step. If it fails, the snapshot is popped again and the redo history is kept.
    saveForUndo(trF("revert to saved"));
    if (item->revertOutline())
        cancelRedo(true);
    else
        cancelUndo(false);
    item->endEdit();
}

// ---------------------------------------------------------------- display

void QZYNffCharacterFunction::setShowflags(int sfl, int gfl)
{
    // Nothing is redrawn or announced when both flag sets already have these values.
    if (!item || (sfl == item->settings.showflags() && gfl == item->settings.guideflags()))
        return;
    item->beginEdit();
    QZYNCharSettings s = item->settings;
    s.setShowflags(sfl);
    s.setGuideflags(gfl);
    item->changeSettings(s);
    item->endEdit();
}

void QZYNffCharacterFunction::setGidDisplayMode(int mode)
{
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    if (!getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr))
        return;
    const int flags = f->fontFlags(fi);
    const int bits = QZYNffFont::FontGidDisplayMode;
    // Only the bits under the mask are compared and replaced, the font's other flags stay. If the
    // mask were 0x30, flags 0x13 with mode 0x20 would become 0x23. The flags belong to the font,
    // so the mode holds beyond this glyph.
    if ((flags & bits) == (mode & bits) || !item->beginEdit())
        return;
    f->changeFontFlags(fi, (mode & bits) | (flags & ~bits));
    item->endEdit();
}

void QZYNffCharacterFunction::printCharacter()
{
    if (!item)
        return;
    QZYNffPrinter::printCharacter(nullptr, item->fileNode.owner(), item->fontIndex, item->gid, NoIndex, NoIndex,
                                  NoIndex, 0, 0, false, 0, item->settings.showflags(), 5);
}

void QZYNffCharacterFunction::blockGraphicsView(QMainWindow *window, bool block)
{
    // A central widget that is no QGraphicsView reaches the call as null.
    if (window)
        QZYNffGraphics::blockGraphicsView(qobject_cast<QGraphicsView *>(window->centralWidget()), block);
}

void QZYNffCharacterFunction::resetGraphicsView(QMainWindow *window) const
{
    if (window)
        QZYNffGraphics::resetGraphicsView(qobject_cast<QGraphicsView *>(window->centralWidget()), item);
}

// ---------------------------------------------------------------- selection modes

int QZYNffCharacterFunction::selMode() const
{
    QZYNOutline *o = itemOutline();
    // 0 stands both for mode 0 and for a missing outline.
    return o ? o->selection.mode : 0;
}

bool QZYNffCharacterFunction::checkOutlineSelection(SelMode min, SelMode max, bool needPoints) const
{
    QZYNOutline *o = itemOutline();
    const int mode = o ? o->selection.mode : 0;
    // The range includes both ends. A missing outline counts as mode 0, so it passes when min is
    // 0, and in mode 0 points are not asked for even with needPoints.
    if (mode < min || mode > max)
        return false;
    if (mode == 0 || !needPoints)
        return true;
    return !o->selection.isEmpty();
}

bool QZYNffCharacterFunction::changeSelMode(SelMode mode, bool bracket)
{
    QZYNOutline *o = itemOutline();
    if (!o || o->selection.mode == mode)
        return false;
    // bracket is false for a caller that already holds the item's edit open, as
    // ensureOutlineSelection does. True is returned only when the mode really changed.
    if (bracket && !item->beginEdit())
        return false;
    QZYNOutlineSelection s = o->selection;
    s.mode = mode;
    o->setSelection(s);
    if (bracket)
        item->endEdit();
    return true;
}

bool QZYNffCharacterFunction::ensureSelMode(SelMode min, SelMode max, bool bracket)
{
    QZYNOutline *o = itemOutline();
    if (!o)
        return false;
    int mode = o->selection.mode;
    // Moves the mode to the nearest end of the range: with 2 to 3, mode 1 becomes 2 and mode 4
    // becomes 3. A mode inside the range is left alone and gives false.
    if (mode < min)
        mode = min;
    if (mode > max)
        mode = max;
    if (mode == o->selection.mode)
        return false;
    return changeSelMode(SelMode(mode), bracket);
}

bool QZYNffCharacterFunction::ensureOutlineSelection(SelMode min, SelMode max, bool needPoints)
{
    // False means that nothing was changed, either because the selection already fits or because
    // no edit was possible.
    if (checkOutlineSelection(min, max, needPoints))
        return false;
    QZYNOutline *o = itemOutline();
    if (!o || !item->beginEdit())
        return false;
    ensureSelMode(min, max, false);
    // The outline is fetched again after the mode change. An empty selection then becomes all
    // points, with both ends included: 12 points give 0 to 11.
    o = itemOutline();
    if (o && needPoints && o->selection.isEmpty() && o->numberOfPoints() > 0) {
        QZYNOutlineSelection s = o->selection;
        s.select(0, uint32_t(o->numberOfPoints() - 1));
        o->setSelection(s);
    }
    item->endEdit();
    return true;
}

void QZYNffCharacterFunction::selectAllPoints()
{
    QZYNOutline *o = itemOutline();
    // Checked before beginEdit, so a selection that is already complete causes no edit.
    if (!o || o->numberOfPoints() <= 0 || o->allPointsSelected() || !item->beginEdit())
        return;
    QZYNOutlineSelection s = o->selection;
    s.select(0, uint32_t(o->numberOfPoints() - 1));
    // The anchor is cleared too, so a later range selection does not start from a point chosen
    // before.
    s.anchor = QZYNOutlineSelection::NoAnchor;
    o->setSelection(s);
    item->endEdit();
}

void QZYNffCharacterFunction::deselectAllPoints()
{
    QZYNOutline *o = itemOutline();
    if (!o || o->selection.isEmpty() || !item->beginEdit())
        return;
    QZYNOutlineSelection s = o->selection;
    // Just the points and the anchor go; the selection mode stays.
    s.rangeArray().clear();
    s.anchor = QZYNOutlineSelection::NoAnchor;
    o->setSelection(s);
    item->endEdit();
}

void QZYNffCharacterFunction::toggleSelectAllPoints()
{
    QZYNOutline *o = itemOutline();
    if (!o || o->numberOfPoints() <= 0)
        return;
    // A partial selection is first completed; only a full one is cleared.
    if (o->allPointsSelected())
        deselectAllPoints();
    else
        selectAllPoints();
}

// ---------------------------------------------------------------- hit tests

double QZYNffCharacterFunction::hitTolerance(const QGraphicsSceneEvent *event, int tolerance) const
{
    // The scene converts the tolerance for the view of the event. A tolerance of 0 stays exactly
    // 0, and without a scene the plain absolute number is used.
    if (tolerance != 0 && editorScene())
        return editorScene()->sceneTol(event, tolerance);
    return std::abs(tolerance);
}

int QZYNffCharacterFunction::outlinePointHit(const QGraphicsSceneMouseEvent *event, int tolerance) const
{
    QZYNOutline *o = itemOutline();
    // -1 stands for no outline or no event; point indexes count from 0.
    if (!o || !event)
        return -1;
    const QPointF p = event->scenePos();
    return o->getPointIndexAt(p.x(), p.y(), item->trans, hitTolerance(event, tolerance));
}

bool QZYNffCharacterFunction::outlinePointsHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points,
                                               int tolerance) const
{
    QZYNOutline *o = itemOutline();
    if (!o || !event) {
        points.rangeArray().clear();
        return false;
    }
    // An empty rectangle at the pointer, so only the tolerance gives the hit area its size. True
    // means that the test could be made, not that a point was hit; look at the set for that.
    o->getPointsInRect(QRectF(event->scenePos(), QSizeF(0, 0)), item->trans, points,
                       hitTolerance(event, tolerance));
    return true;
}

bool QZYNffCharacterFunction::outlinePointsCovered(QGraphicsSceneMouseEvent *event, ZYNPointSet &points,
                                                   Qt::MouseButton button, int tolerance) const
{
    QZYNOutline *o = itemOutline();
    if (!o || !event) {
        points.rangeArray().clear();
        return false;
    }
    // A drag can go up or left, which would give a negative size. Pressed at (50, 40) and now at
    // (10, 70), the normalized rectangle runs from 10 to 50 and from 40 to 70.
    const QRectF r = QRectF(event->buttonDownScenePos(button), event->scenePos()).normalized();
    o->getPointsInRect(r, item->trans, points, hitTolerance(event, tolerance));
    return true;
}

bool QZYNffCharacterFunction::outlineContourHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points,
                                                int tolerance) const
{
    QZYNOutline *o = itemOutline();
    if (!o || !event) {
        // The set is emptied when no test is possible, so the caller does not read points of an
        // earlier hit.
        points.rangeArray().clear();
        return false;
    }
    o->getContourAt(event->scenePos(), item->trans, points, hitTolerance(event, tolerance));
    return true;
}

QZYNOutline *QZYNffCharacterFunction::relatedOutlinePointsHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points,
                                                              int tolerance) const
{
    QZYNOutline *o = itemOutline();
    if (!o || !event) {
        points.rangeArray().clear();
        return nullptr;
    }
    // The outline is returned along with the points so that the caller can go on with it without
    // loading it again.
    o->getRelatedPointsAt(event->scenePos(), item->trans, points, hitTolerance(event, tolerance));
    return o;
}

QPointF QZYNffCharacterFunction::outlinePointScenePos(int index, bool *ok) const
{
    QZYNOutline *o = itemOutline();
    // (0, 0) is also a real scene position, so only ok tells a failure apart.
    if (!o || index < 0 || index >= o->numberOfPoints()) {
        if (ok)
            *ok = false;
        return QPointF(0, 0);
    }
    const float *x = rwb_x(o->buffer());
    const float *y = rwb_y(o->buffer());
    const QPointF v = item->trans.map(x[index], y[index]);
    if (ok)
        *ok = true;
    return v;
}

// ---------------------------------------------------------------- clipboard

void QZYNffCharacterFunction::copyToClipboard()
{
    QZYNClipRing *ring = clipRing();
    if (!ring || ring->size() == 0)
        return;
    QZYNClipboard *current = currentClipboard();
    // A filled clipboard is kept and the copy goes to the next slot; an empty one is simply used.
    // While the ring has unused slots imax grows, after that the slots are reused in turn: with 4
    // slots and ilast 3 the next copies go to 0, then 1.
    if (current && current->count() > 0) {
        if (ring->imax + 1 < ring->size()) {
            ++ring->imax;
            ring->ilast = ring->imax;
            ring->on_max_changed();
        } else {
            ring->ilast = ring->ilast + 1 > ring->imax ? 0 : ring->ilast + 1;
        }
        ring->icurrent = ring->ilast;
        ring->on_current_changed();
        // The current clipboard has to be looked up again, since the index has moved.
        current = currentClipboard();
    }
    if (!current)
        return;
    if (QZYNOutline *o = itemOutline())
        o->copyToClipboard(*current);
    else
        current->empty();
    emit ring->clipboardDataChanged();
}

bool QZYNffCharacterFunction::canPasteFromClipboard() const
{
    const QZYNClipboard *c = currentClipboard();
    QZYNOutline *o = itemOutline();
    // The first data name on the clipboard decides whether the outline can take it.
    return c && c->count() > 0 && o && o->canInsertFromFmt(c->dataname(0));
}

bool QZYNffCharacterFunction::pasteFromClipboard()
{
    const QZYNClipboard *c = currentClipboard();
    return c && transformPasteFromClipboard(*c, QTransform());
}

bool QZYNffCharacterFunction::transformPasteFromClipboard(const QZYNClipboard &clipboard, const QTransform &matrix)
{
    const char *data = nullptr;
    unsigned length = 0;
    clipboard.getdata(&data, &length);
    if (!data || length == 0)
        return false;
    // The data is unpacked before the edit opens, so unreadable data leaves no snapshot and no
    // open edit. The unpacked outline belongs to this method and is deleted at its end.
    QZYNOutline *pasted = QZYNOutline::inflateoutline(data, length);
    if (!pasted)
        return false;
    bool result = false;
    if (QZYNOutline *o = beginEditOutline(trF("paste from clipboard"))) {
        bool changed = o->insertSelected(*pasted);
        // The transformation works on the selection, so the mode is set to single points for this
        // call and put back afterwards. The fields are set directly, inside the edit that is
        // already open.
        if (changed && !isIdentity(matrix)) {
            const int mode = o->selection.mode;
            o->selection.mode = QZYNOutlineSelection::SelPoint;
            o->transformSelectedPoints(matrix, 0);
            o->selection.mode = mode;
        }
        // An insertion without effect ends the edit with null, which drops the snapshot.
        endEditOutline(changed ? o : nullptr);
        result = changed;
    }
    delete pasted;
    return result;
}

void QZYNffCharacterFunction::cutSelected()
{
    // The copy must come first, while the points are still there. Undo brings the points back but
    // leaves the clipboard as it is.
    copyToClipboard();
    removeSelected();
}

void QZYNffCharacterFunction::removeSelected()
{
    // When there was nothing to remove, the edit ends with null and no undo step remains.
    if (QZYNOutline *o = beginEditOutline(trF("delete selection")))
        endEditOutline(o->removeSelected() ? o : nullptr);
}

// ---------------------------------------------------------------- point edits

void QZYNffCharacterFunction::pointEdit(const QString &text, const QPointF &pos,
                                        const std::function<bool(QZYNOutline &, const QPointF &)> &op)
{
    // Common path of the four point commands below: open the edit, convert the scene position to
    // glyph coordinates, run op on the outline. If op returns false, the edit ends with null and
    // its snapshot goes.
    QZYNOutline *o = beginEditOutline(text);
    if (!o)
        return;
    endEditOutline(op(*o, characterPos(pos)) ? o : nullptr);
}

void QZYNffCharacterFunction::changeOutlinePointLabel(const QPointF &pos)
{
    pointEdit(trF("change point label"), pos, [](QZYNOutline &o, const QPointF &p) { return o.changePointLabel(p); });
}

void QZYNffCharacterFunction::deleteOutlinePoint(const QPointF &pos)
{
    pointEdit(trF("delete point"), pos, [](QZYNOutline &o, const QPointF &p) { return o.deletePoint(p); });
}

void QZYNffCharacterFunction::insertOutlinePoint(const QPointF &pos, long onContour)
{
    // onContour is captured by value and passed on unchanged; pointEdit runs the function before
    // it returns.
    pointEdit(trF("insert point"), pos,
              [onContour](QZYNOutline &o, const QPointF &p) { return o.insertPoint(p, onContour); });
}

void QZYNffCharacterFunction::shiftOutlinePoint(const QPointF &pos, long onContour)
{
    pointEdit(trF("shift point"), pos,
              [onContour](QZYNOutline &o, const QPointF &p) { return o.shiftPoint(p, onContour); });
}
