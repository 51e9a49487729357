/*
 * Blends the outlines of two source glyphs and appends the result to the edited glyph as a pending
 * change, which is then committed or dropped. The record in current names the sources, their
 * chosen contours, the factors and the offsets. Two glyph models load the sources, and
 * updateSourceRwbData makes trimmed copies of their outlines, which editOutline interpolates. The
 * first execute opens the item's edit bracket and sets the Pending flag, updateP remakes the
 * result while that flag stands, and the second execute or cancel closes the bracket. The sources
 * can also be contours of the edited glyph itself, picked with the mouse. The models' selections
 * are then shown through pointers, which have to be renewed or removed whenever the models reload
 * or go.
 */
#include "qzynfffuncinterpol.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMainWindow>
#include <algorithm>

#include "qzyneditor.h"
#include "qzynapplication.h"
#include "qzynffapplication.h"
#include "qzynffcharacter.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffinterpolcontrol.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "rwbops.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The source a mouse button picks for: left 0 (Shift: 1), middle 1, else -1.
int inglyph_source_index(const QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        return (event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (event->button() == Qt::MiddleButton)
        return 1;
    return -1;
}

// The pick's flags: whole contours, Control toggling, else replacing.
int pickFlags(const QGraphicsSceneMouseEvent *event, int how)
{
    return how | QZYNOutline::PdLevelContour |
           ((event->modifiers() & Qt::ControlModifier) ? QZYNOutline::PdToggle : QZYNOutline::PdReplace);
}

// The outline of a model when it loads without a message; else null.
QZYNOutline *loadedOutline(QZYNffCharacter *c)
{
    if (!c)
        return nullptr;
    // The outline stays with the model: callers borrow the pointer, and must ask again after the
    // model was given another glyph or read again. A model that carries a message counts as not
    // loaded, even if it has an outline.
    c->loadOutline();
    return c->messageState == QZYNffCharacter::MessageNone ? c->glyphOutline : nullptr;
}

// Compares the ranges as they are stored, so equal contours held in differently split ranges count
// as different.
bool sameRanges(const zynselection<uint32_t> &a, const zynselection<uint32_t> &b)
{
    return a.rangeArray() == b.rangeArray();
}

// The settings' limits: a body of at most 16384 units (the offset sliders
// span twice the body size); factors within the sliders' range.
constexpr int32_t MaxBody = 16384;
// Factors are stored in ten-thousandths, see editOutline: -5000 stands for -0.5 and 15000 for 1.5,
// so the result may lie up to half the distance beyond either source.
constexpr int32_t MinFactor = -5000;
constexpr int32_t MaxFactor = 15000;

} // namespace

// True when the two records agree in every field tested here. Files are compared by address, and
// the Pending bit counts as part of flags, so starting or ending an interpolation makes the
// records differ.
bool PCmp(const QZYNffInterpolParameter &a, const QZYNffInterpolParameter &b)
{
    for (int i = 0; i < 2; ++i)
        if (a.file[i] != b.file[i] || a.fontIndex[i] != b.fontIndex[i] || a.gid[i] != b.gid[i] ||
            !sameRanges(a.contours[i], b.contours[i]))
            return false;
    return a.fx == b.fx && a.fy == b.fy && a.dx == b.dx && a.dy == b.dy && a.bodysize == b.bodysize &&
           a.flags == b.flags;
}

void QZYNffFuncCharInterpol::initParameter(QZYNffInterpolParameter &p)
{
    for (int i = 0; i < 2; ++i) {
        p.file[i] = nullptr;
        p.fontIndex[i] = 0;
        p.gid[i] = QZYNffCharacter::NoGlyph;
        p.contours[i] = zynselection<uint32_t>();
    }
    p.fx = p.fy = p.dx = p.dy = 0;
    // Zero means that the body size is not known yet; updateCharacterFunction fills it in from the
    // font.
    p.bodysize = 0;
    p.flags = QZYNffInterpolParameter::SameFactors;
}

QZYNffFuncCharInterpol::QZYNffFuncCharInterpol(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                               QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Interpolation")), QIcon(QStringLiteral(":/interpolation.png")),
                          QZYNShortcut::ToolInterpolate, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    initParameter(current);
    // A source file can vanish in two ways that are reported separately: the handle loses its
    // owner, or the application's file list changes. Both lead to the same slot, which tells them
    // apart by its sender.
    for (int i = 0; i < 2; ++i)
        connect(&sourceWatch[i], SIGNAL(droppedOwner()), this, SLOT(forgetClosedSources()));
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(forgetClosedSources()));
}

QZYNffFuncCharInterpol::~QZYNffFuncCharInterpol()
{
    // The outline copies and the two models belong to this object and are released here.
    clearSourceRwbData();
    for (int i = 0; i < 2; ++i) {
        delete sourceChar[i];
        sourceChar[i] = nullptr;
    }
}

bool QZYNffFuncCharInterpol::isActive() const
{
    // Without an action there is nothing to switch the tool off with, so it counts as active.
    return !action || action->isChecked();
}

int QZYNffFuncCharInterpol::checkP() const
{
    // Two independent bits: 1 when checkSourceRwbData accepts the copies, 2 when the sources are
    // not tied to the edited glyph. Ready sources from other glyphs therefore give 3, ready
    // In-Glyph sources give 1.
    return (checkSourceRwbData() ? 1 : 0) | ((current.flags & QZYNffInterpolParameter::InGlyph) ? 0 : 2);
}

void QZYNffFuncCharInterpol::tellP(const QZYNffInterpolParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharInterpol::connectW(QZYNffInterpolParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNffInterpolParameter &)), this,
                           SLOT(setParameter(const QZYNffInterpolParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffInterpolParameter &)), w,
                           SLOT(setParameter(const QZYNffInterpolParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(executeWhyChanged(const QString &)), w, SLOT(setExecuteWhy(const QString &)),
                           true);
    // The signal is sent on a change of the text, so a widget connected later has to be given the
    // present text directly.
    w->setExecuteWhy(m_why);
}

void QZYNffFuncCharInterpol::setExecuteWhy(const QString &why)
{
    if (why == m_why)
        return;
    // The text is stored before it is sent, so a slot that leads back here with the same text ends
    // at the comparison above.
    m_why = why;
    emit executeWhyChanged(m_why);
}

void QZYNffFuncCharInterpol::setParameter(const QZYNffInterpolParameter &p)
{
    // A widget that cannot show the record (a font its combo does not
    // list) answers the record told to it with another one; that answer
    // given while the tool installs one is not taken, so the two never
    // take turns without end.
    if (m_installing)
        return;
    m_installing = true;
    setParameterValue(p);
    m_installing = false;
}

bool QZYNffFuncCharInterpol::checkSourceInGlyph(const QZYNffInterpolParameter &p) const
{
    // With no glyph to compare against the answer is true, which keeps the callers from
    // overwriting the sources with an empty place.
    if (!item || !item->fileNode.owner() || item->gid == QZYNffCharacter::NoGlyph)
        return true;
    QZYNffFile *f = item->fileNode.owner();
    return p.file[0] == f && p.file[1] == f && p.fontIndex[0] == item->fontIndex &&
           p.fontIndex[1] == item->fontIndex && p.gid[0] == item->gid && p.gid[1] == item->gid;
}

void QZYNffFuncCharInterpol::setSourceInGlyph(QZYNffInterpolParameter &p) const
{
    if (!item)
        return;
    for (int i = 0; i < 2; ++i) {
        p.file[i] = item->fileNode.owner();
        p.fontIndex[i] = item->fontIndex;
        p.gid[i] = item->gid;
        // No ranges means no restriction: updateSourceRwbData then takes the whole glyph. A choice
        // made in the previous glyph would name contours of another outline.
        p.contours[i].rangeArray().clear();
    }
}

void QZYNffFuncCharInterpol::forgetSource(QZYNffInterpolParameter &p, int i) const
{
    // The same values as initParameter gives a source, while factors, offsets and flags stay as
    // the user set them.
    p.file[i] = nullptr;
    p.fontIndex[i] = 0;
    p.gid[i] = QZYNffCharacter::NoGlyph;
    p.contours[i].rangeArray().clear();
}

QZYNOutlineSelection QZYNffFuncCharInterpol::contourSelection(const zynselection<uint32_t> &contours)
{
    QZYNOutlineSelection s(contours, QZYNOutlineSelection::SelContour);
    // Done before the selection is handed out, so updateInterpolItem compares and installs ranges
    // that went through the same step.
    s.fix_ranges();
    return s;
}

// ---------------------------------------------------------------- sources

void QZYNffFuncCharInterpol::clearSourceRwbData()
{
    rwb_free(&sourceRwb[0]);
    rwb_free(&sourceRwb[1]);
    sourceRwb[0] = sourceRwb[1] = nullptr;
    // Back to the full mode, because updateSourceRwbData takes RWBSINPOL_TWID away for sources
    // with chosen contours, and that must not carry over to the next pair.
    interpolMode = RWBSINPOL_POS12 | RWBSINPOL_TWID;
}

void QZYNffFuncCharInterpol::makeInterpolItem(int i, bool remove)
{
    if (remove) {
        delete sourceChar[i];
        sourceChar[i] = nullptr;
        // The handle is released together with the model, so the file is no longer watched for a
        // source that has no model.
        sourceWatch[i] = static_cast<QZYNffNode *>(nullptr);
        return;
    }
    if (sourceChar[i])
        return;
    sourceChar[i] = new QZYNffCharacter;
    updateInterpolItem(i);
}

void QZYNffFuncCharInterpol::updateInterpolItem(int i)
{
    QZYNffCharacter *c = sourceChar[i];
    if (!c || !item)
        return;
    QZYNffFile *file = current.file[i];
    // The cheapest sufficient update is chosen: another file or font sets up the model anew,
    // another glyph changes the glyph alone, and otherwise the contour selection is compared. If
    // that matches too, the model is left untouched.
    if (c->fileNode.owner() != file || c->fontIndex != current.fontIndex[i]) {
        c->setFontInfo(file, current.fontIndex[i]);
        sourceWatch[i] = static_cast<QZYNffNode *>(file);
        c->setCharInfo(current.gid[i]);
    } else if (c->gid != current.gid[i]) {
        c->setCharInfo(current.gid[i]);
    } else if (QZYNOutline *o = loadedOutline(c)) {
        const QZYNOutlineSelection want = contourSelection(current.contours[i]);
        if (o->selection.rangeArray() == want.rangeArray() && o->selection.mode == QZYNOutlineSelection::SelContour)
            return;
    }
    // Reached after a change of font or glyph as well, since the outline loaded then does not yet
    // carry the contours chosen in the record.
    if (QZYNOutline *o = loadedOutline(c))
        o->setSelection(contourSelection(current.contours[i]));
}

void QZYNffFuncCharInterpol::updateSourceRwbData()
{
    clearSourceRwbData();
    if (action && !action->isChecked()) {
        // The copies are already released at this point, so a tool that is switched off holds none
        // and the text gives the reason.
        setExecuteWhy(tr("Execute needs the interpolation tool switched on."));
        return;
    }
    bool ok = true;
    QString why;
    for (int i = 0; i < 2 && ok; ++i) {
        QZYNffCharacter *c = sourceChar[i];
        QZYNOutline *o = c && c->gid != QZYNffCharacter::NoGlyph ? loadedOutline(c) : nullptr;
        // A copy is needed because unchosen contours are removed below and Complex may rearrange
        // the rest, while the model's own outline must keep its contour numbers for the picks.
        rwb_data *b = o ? rwb_dup(o->buffer()) : nullptr;
        if (!b) {
            ok = false;
            why = tr("Execute needs two source glyphs: source %1 has no glyph that can be loaded.").arg(i + 1);
            break;
        }
        sourceRwb[i] = b;
        // The chosen contours are marked in the copy, the marking is inverted and what is then
        // marked is removed. With contours 0, 1 and 2 and a choice of 1, the inversion marks 0 and
        // 2, and contour 1 remains. An empty choice skips this and keeps the whole glyph.
        if (!o->selection.rangeArray().empty()) {
            // Only the selected contours take part: the others are removed
            // from the copy.
            if (rwb_copy_sel(b, o->contourSelArray(), 32) != 0)
                ok = false;
            else if (rwb_invert_sel(b), rwb_remove_selected_contours(b) != 0)
                ok = false;
            if (!ok)
                why = tr("Execute needs two source glyphs: the contours chosen of source %1 cannot be taken.")
                          .arg(i + 1);
            rwb_sel(b, 4);
            // One source with chosen contours is enough to drop this flag for the pair; the next
            // clearSourceRwbData sets it again.
            interpolMode &= ~RWBSINPOL_TWID;
        }
    }
    if (ok && (current.flags & QZYNffInterpolParameter::Complex)) {
        // Has to come before the structure check, which would otherwise compare contours that have
        // not yet been brought into a common order.
        ok = rwb_interpol_prepare(sourceRwb[0], sourceRwb[1]) == 0;
        if (!ok)
            why = tr("Execute needs sources that Complex can match: the contours of the two sources cannot be "
                     "brought into one order.");
    }
    if (ok) {
        // The result is read the other way round than that of rwb_interpol_prepare: there zero is
        // success, here zero means that the sources do not correspond.
        ok = rwb_interpol_check(sourceRwb[0], sourceRwb[1]) != 0;
        if (!ok)
            why = tr("Execute needs sources of one structure: the two sources differ in their contours or in the "
                     "points of a contour.");
    }
    // Both copies or none: editOutline tests the first one alone and relies on the second being
    // there with it.
    if (!ok)
        clearSourceRwbData();
    setExecuteWhy(why);
    emit executableChanged(isExecutable());
}

void QZYNffFuncCharInterpol::updateP()
{
    // During a pending interpolation just the result is remade from the existing copies, for
    // instance after a factor changed. The sources are not read again, and the pointer is replaced
    // by the one the edit bracket returns.
    if ((current.flags & QZYNffInterpolParameter::Pending) && pendingOutline) {
        pendingOutline = continueEditOutline(editOutline(pendingOutline));
        return;
    }
    // The order matters from here on: the record is settled first, the models follow it, the picks
    // shown point into the models' outlines, and the copies are taken last, from the selections
    // just installed.
    if ((current.flags & QZYNffInterpolParameter::InGlyph) && !checkSourceInGlyph(current) && item)
        setSourceInGlyph(current);
    updateInterpolItem(0);
    updateInterpolItem(1);
    updateInGlyphExtraSelection(false);
    updateSourceRwbData();
}

void QZYNffFuncCharInterpol::updateActivities()
{
    if (isActive()) {
        changeActivity(true, MouseRelease);
        for (QZYNffXNode &w : sourceWatch)
            QZYN::updateConnection(&w, SIGNAL(formatChanged()), this, SLOT(watchBaseFormat()), true);
        makeInterpolItem(0, false);
        makeInterpolItem(1, false);
        updateInGlyphExtraSelection(false);
        updateSourceRwbData();
        if (current.flags & QZYNffInterpolParameter::InGlyph)
            deselectAllPoints();
    } else {
        changeActivity(false, MouseRelease);
        for (QZYNffXNode &w : sourceWatch)
            QZYN::updateConnection(&w, SIGNAL(formatChanged()), this, SLOT(watchBaseFormat()), false);
        // The pending change ends first, while the edit bracket, the models and the copies it may
        // use still exist.
        cancel();
        // The extra selections point into the models' outlines: they go first.
        updateInGlyphExtraSelection(true);
        makeInterpolItem(0, true);
        makeInterpolItem(1, true);
        // The action is unchecked in this branch, so this call releases the copies and sets the
        // reason for Execute without loading anything.
        updateSourceRwbData();
    }
}

void QZYNffFuncCharInterpol::watchBaseFormat()
{
    QZYN::trace("QZYNffFuncCharInterpol::watchBaseFormat( )\n");
    bool handled = false;
    for (int i = 0; i < 2; ++i) {
        // The slot acts on the handle that sent the signal; called directly, without a sender, it
        // changes nothing.
        if (sender() != &sourceWatch[i] || !sourceChar[i])
            continue;
        // The glyph is set again although its number is unchanged, as the font's data behind it
        // may differ now. The contour selection has to be put back afterwards.
        sourceChar[i]->setCharInfo(current.gid[i]);
        if (QZYNOutline *o = loadedOutline(sourceChar[i]))
            o->setSelection(contourSelection(current.contours[i]));
        handled = true;
    }
    if (handled) {
        // The models' outlines were read again: the picks shown point there.
        updateInGlyphExtraSelection(false);
        updateSourceRwbData();
    }
}

void QZYNffFuncCharInterpol::forgetClosedSources()
{
    QZYNffApplication *app = QZYNffApplication::instance();
    const QList<QZYNffFile *> open = app ? app->fileNodes() : QList<QZYNffFile *>();
    QZYNffFile *edited = item ? item->fileNode.owner() : nullptr;
    bool closed[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        QZYNffFile *f = current.file[i];
        if (!f)
            continue;
        // The handle lost its file, or the application lists it no longer
        // (the edited glyph's own file lives while the editor shows it).
        const bool lost = sender() == &sourceWatch[i] && !sourceWatch[i].owner();
        // Asked when the call does not come from one of the two handles. The edited glyph's own
        // file is exempt, so In-Glyph sources survive a change of the list.
        const bool unlisted = sender() != &sourceWatch[0] && sender() != &sourceWatch[1] && app &&
                              !open.contains(f) && f != edited;
        closed[i] = lost || unlisted;
    }
    // If both sources come from one file, the handle that reports first marks its own source
    // alone. The other is marked here, so that no pointer to the closed file stays in the record.
    for (int i = 0; i < 2; ++i)
        if (closed[i] && current.file[1 - i] == current.file[i])
            closed[1 - i] = true;
    if (!closed[0] && !closed[1])
        return;
    // The closed file is never used again: the pending interpolation ends
    // (it needs no source), and one record without the source and without
    // the pending bit is installed.
    QZYNffInterpolParameter r = current;
    const bool pending = (current.flags & QZYNffInterpolParameter::Pending) != 0;
    if (pending) {
        // Has to run while the saved point count is still there. It needs no source, as it just
        // cuts the glyph back to its own points.
        dropPending();
        r.flags &= ~QZYNffInterpolParameter::Pending;
    }
    for (int i = 0; i < 2; ++i)
        if (closed[i]) {
            forgetSource(r, i);
            if (sourceChar[i])
                sourceChar[i]->setFontInfo(nullptr, 0);
            sourceWatch[i] = static_cast<QZYNffNode *>(nullptr);
        }
    // The copies were made from the closed file's glyph, so they are released before the new
    // record is installed.
    clearSourceRwbData();
    setParameterValue(r);
    emit executableChanged(isExecutable());
    if (pending && editor())
        emit editor()->functionChanged(this, false);
}

// ---------------------------------------------------------------- the pending interpolation

QZYNOutline *QZYNffFuncCharInterpol::editOutline(QZYNOutline *outline)
{
    // Without copies, or when the outline cannot be opened for editing, it comes back as it is.
    // The pending state then simply adds no points, which execute recognises.
    if (!outline || !sourceRwb[0])
        return outline;
    rwb_data *b = outline->buffer();
    const int count = rwb_zqtot(b);
    if (!outline->beginEditXYKSel(count + rwb_zqtot(sourceRwb[0]), -1, false))
        return outline;
    // Points of an earlier run are cut off before the new ones are appended; without this every
    // slider move would add another result. With 40 points of its own and 12 interpolated ones,
    // the glyph goes from 52 back to 40 and then to 52 again.
    if (savedPointCount >= 0) {
        rwb_save_origin(b);
        rwb_copy_zqtot(b, savedPointCount);
        rwb_restore_origin(b);
    }
    rwb_save_origin(b);
    // The factors become fractions, so fx = 2500 gives 0.25 and fy = 15000 gives 1.5. The offsets
    // are passed on unscaled, in font units.
    rwb_interpol(b, sourceRwb[0], sourceRwb[1], float(current.fx / 10000.0), float(current.fy / 10000.0),
                 float(current.dx), float(current.dy), interpolMode);
    rwb_restore_origin(b);
    outline->endEditXYKSel(0, -1, false);
    const int now = rwb_zqtot(b);
    // Outside a pending interpolation the new points are selected right here; for a pending one
    // execute does it when it commits.
    if (savedPointCount < 0 && now > count) {
        QZYNOutlineSelection s = outline->selection;
        s.rangeArray().clear();
        s.select(uint32_t(count), uint32_t(now - 1));
        outline->setSelection(s);
    }
    return outline;
}

QZYNOutline *QZYNffFuncCharInterpol::restoreOutline(QZYNOutline *outline)
{
    if (!outline || savedPointCount < 0 || !outline->beginEditXYKSel(savedPointCount, -1, false))
        return outline;
    rwb_data *b = outline->buffer();
    rwb_save_origin(b);
    // Cutting the count is enough to remove the result, because interpolated points are appended
    // behind the glyph's own.
    rwb_copy_zqtot(b, savedPointCount);
    rwb_restore_origin(b);
    // The metrics are put back as well, since the interpolation may have changed them and cutting
    // off points does not undo that.
    rwb_copy_header(b, rwb_zynnum(b), savedTwid, savedLsb);
    outline->endEditXYKSel(0, -1, false);
    return outline;
}

void QZYNffFuncCharInterpol::dropPending()
{
    if (pendingOutline) {
        // The restored outline goes back to the item first, then the bracket is closed with null,
        // which means that there is no changed outline to take over. Without a pending outline
        // just the saved values are reset.
        continueEditOutline(restoreOutline(pendingOutline));
        endEditOutline(nullptr);
    }
    pendingOutline = nullptr;
    pendingInput.reset();
    savedPointCount = -1;
    savedLsb = savedTwid = 0;
}

void QZYNffFuncCharInterpol::execute()
{
    QZYNUserAction action(undoCaption());
    QZYNffInterpolParameter r = current;
    if (current.flags & QZYNffInterpolParameter::Pending) {
        r.flags &= ~QZYNffInterpolParameter::Pending;
        // The saved count is the glyph's size before the interpolation, so a count that is not
        // larger means an empty result. Committing it would make the range below run backwards.
        if (pendingOutline && rwb_zqtot(pendingOutline->buffer()) <= savedPointCount) {
            // Nothing was added (the sources no longer correspond, or the
            // outline could not grow): nothing to commit.
            dropPending();
        } else if (pendingOutline) {
            const int n = rwb_zqtot(pendingOutline->buffer());
            QZYNOutlineSelection s = pendingOutline->selection;
            s.rangeArray().clear();
            // Selects exactly the appended points: with 40 saved and 52 now, these are 40 to 51.
            s.select(uint32_t(savedPointCount), uint32_t(n - 1));
            pendingOutline->setSelection(s);
            QZYNOutline *o = pendingOutline;
            // The members are cleared before the outline is handed over, so that an updateP or
            // dropPending called meanwhile does not touch an outline that is no longer theirs.
            pendingOutline = nullptr;
            savedPointCount = -1;
            savedLsb = savedTwid = 0;
            // Compares the glyph as it was before the interpolation with the finished one, so the
            // input copy must live until here.
            if (pendingInput)
                reportCrossings(*pendingInput, *o);
            pendingInput.reset();
            endEditOutline(o);
        }
    } else {
        // If the glyph cannot be edited, the function returns with the record and the saved values
        // unchanged, and no Pending bit is set.
        pendingOutline = beginEditOutline(undoCaption());
        if (!pendingOutline)
            return;
        // Copied before anything is appended; the count and metrics below are likewise those of
        // the untouched glyph and are what restoreOutline goes back to.
        pendingInput.reset(pendingOutline->copy());
        savedPointCount = rwb_zqtot(pendingOutline->buffer());
        savedLsb = rwb_lsb(pendingOutline->buffer());
        savedTwid = rwb_twid(pendingOutline->buffer());
        r.flags |= QZYNffInterpolParameter::Pending;
    }
    // Installed last, because updateP needs the outline and the saved count in place as soon as
    // the record says Pending.
    setParameterValue(r);
    if (editor())
        emit editor()->functionChanged(this, false);
}

void QZYNffFuncCharInterpol::cancel()
{
    if (!(current.flags & QZYNffInterpolParameter::Pending))
        return;
    // The record is copied without the bit first and installed after dropPending, so the outline
    // is already restored when the new record takes effect.
    QZYNffInterpolParameter r = current;
    r.flags &= ~QZYNffInterpolParameter::Pending;
    dropPending();
    setParameterValue(r);
    if (editor())
        emit editor()->functionChanged(this, false);
}

void QZYNffFuncCharInterpol::updateScene(bool remove)
{
    QZYNffFuncCharParDockTool::updateScene(remove);
    if (remove) {
        // The window goes: a pending interpolation closes the item's edit
        // bracket before the item goes, and the picks shown leave the glyph.
        cancel();
        updateInGlyphExtraSelection(true);
    }
}

void QZYNffFuncCharInterpol::updateCharacterFunction()
{
    QZYNffInterpolParameter r = current;
    QZYNffFont *font = nullptr;
    unsigned fi = NoIndex;
    if (getGlyphInfo(&font, &fi, nullptr, nullptr, nullptr) && font) {
        double upm = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, a = 0, d = 0, ta = 0, td = 0, wa = 0, wd = 0;
        int flags = 0;
        if (font->loadFontData(fi, upm, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags)) {
            // Offsets are in units of the body, so they are reset when its size changes: 100 units
            // are a tenth of a 1000 unit body but about a twentieth of 2048. If the font data
            // cannot be loaded, size and offsets stay.
            r.bodysize = int32_t(upm);
            if (r.bodysize != current.bodysize)
                r.dx = r.dy = 0;
        }
    }
    // In-Glyph sources follow the editor to the glyph now shown; their contour choice is cleared,
    // as it belonged to the former outline.
    if ((r.flags & QZYNffInterpolParameter::InGlyph) && !checkSourceInGlyph(r) && item)
        setSourceInGlyph(r);
    if (isActive() && (r.flags & QZYNffInterpolParameter::InGlyph))
        deselectAllPoints();
    setParameterValue(r);
}

void QZYNffFuncCharInterpol::settingsIO(QZYNSettings::IOMode mode)
{
    // Reading goes into a copy, so the limits below are applied before any value takes effect, and
    // the record is then installed in one step. In the other modes the copy is dropped.
    QZYNffInterpolParameter r = current;
    using QZYNSettingsKeys::functionKey;
    constexpr QZYNValueType value = QZYNffInterpolControl::ValueField;
    uSet.io(functionKey("interpol/fx"), r.fx, mode, value);
    uSet.io(functionKey("interpol/fy"), r.fy, mode, value);
    uSet.io(functionKey("interpol/dx"), r.dx, mode, value);
    uSet.io(functionKey("interpol/dy"), r.dy, mode, value);
    uSet.numberIO(functionKey("interpol/bodysize"), r.bodysize, mode);
    uSet.numberIO(functionKey("interpol/flags"), r.flags, mode);
    if (mode != QZYNSettings::Read)
        return;
    // Stored values are outside input: a body size beyond the sliders'
    // reach reads as unknown, factors are held to the sliders' range, and a
    // stored pending bit has no interpolation behind it.
    if (r.bodysize < 0 || r.bodysize > MaxBody)
        r.bodysize = 0;
    // A stored 20000 becomes 15000, a stored -9000 becomes -5000.
    r.fx = std::min(std::max(r.fx, MinFactor), MaxFactor);
    r.fy = std::min(std::max(r.fy, MinFactor), MaxFactor);
    // The bit is taken from the running state, so reading settings neither starts an interpolation
    // nor loses track of one in progress.
    r.flags = (r.flags & ~QZYNffInterpolParameter::Pending) | (current.flags & QZYNffInterpolParameter::Pending);
    setParameterValue(r);
}

// ---------------------------------------------------------------- the control dialog

QZYNffInterpolControl *QZYNffFuncCharInterpol::controlDialog(QMainWindow *window) const
{
    if (!window)
        return nullptr;
    // The name includes the editor's id, so that the function finds its own dialog among others in
    // the same window.
    const QString objectName = idString(name, editorId(), number());
    for (QZYNffInterpolControl *d : window->findChildren<QZYNffInterpolControl *>())
        if (d->objectName() == objectName)
            return d;
    return nullptr;
}

void QZYNffFuncCharInterpol::updateMainWindow(QMainWindow *window, bool remove)
{
    QZYNffFuncCharParDockTool::updateMainWindow(window, remove);
    // The dialog exists as long as the interpolation is pending; this function both makes and
    // removes it, depending on that flag.
    const bool wanted = !remove && (current.flags & QZYNffInterpolParameter::Pending);
    if (!window)
        return;
    QZYNffInterpolControl *dialog = controlDialog(window);
    if (!wanted) {
        // Deletion is deferred because execute or cancel may have been called from one of the
        // dialog's own signals, which must still return into it.
        if (dialog)
            dialog->deleteLater();
        return;
    }
    if (!dialog) {
        dialog = new QZYNffInterpolControl(window, Qt::Dialog);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setObjectName(idString(name, editorId(), number()));
        dialog->setWindowTitle(name);
    }
    dialog->setDialogUi(true);
    QZYNffInterpolParameter shown = dialog->formP();
    // The form is set just when it shows something else, so a value the user is changing is not
    // written back over itself.
    if (!PCmp(shown, current)) {
        dialog->setP(current);
        dialog->tellU();
    }
    dialog->setENABLED(isExecutable());
    dialog->show();
    QZYN::updateConnection(dialog, SIGNAL(parameterChanged(const QZYNffInterpolParameter &)), this,
                           SLOT(setParameter(const QZYNffInterpolParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffInterpolParameter &)), dialog,
                           SLOT(setParameter(const QZYNffInterpolParameter &)), true);
    QZYN::updateConnection(dialog, SIGNAL(cancelFunction()), this, SLOT(cancel()), true);
    QZYN::updateConnection(dialog, SIGNAL(executeFunction()), this, SLOT(execute()), true);
    QZYN::updateConnection(this, SIGNAL(executableChanged(int)), dialog, SLOT(enableActions(int)), true);
}

// ---------------------------------------------------------------- In-Glyph picking

void QZYNffFuncCharInterpol::updateInGlyphExtraSelection(bool remove)
{
    if (!item)
        return;
    // A reference, not a copy: the changes below act directly on the list from which the
    // selections are shown.
    std::vector<QZYNOutlineSelection *> &list = item->makeSupplementaryData(false)
                                                    ? item->supData->extraSelections
                                                    : QZYNffCharacter::SupDataDefaultObject.extraSelections;
    QZYNOutline *o0 = loadedOutline(sourceChar[0]);
    QZYNOutline *o1 = loadedOutline(sourceChar[1]);
    const bool show = !remove && (current.flags & QZYNffInterpolParameter::InGlyph) && checkSourceInGlyph(current) &&
                      o0 && o1;
    if (show) {
        if (item->beginEdit()) {
            // The list holds addresses inside the models' outlines, not copies. Picks thus show up
            // without a new list, but it must be renewed after a reload and emptied before the
            // models are deleted.
            list.assign({&o0->selection, &o1->selection});
            item->endEdit();
        }
    } else if (!list.empty()) {
        // The list is emptied even when the bracket is refused, since leftover pointers could
        // outlive the outlines they point into.
        const bool bracket = item->beginEdit();
        list.clear();
        if (bracket)
            item->endEdit();
    }
    // Mouse events are taken over just for In-Glyph picking; otherwise they are left to the other
    // functions.
    changeActivity(isActive() && (current.flags & QZYNffInterpolParameter::InGlyph),
                   MouseDoubleClick | MousePress | MouseRelease);
}

bool QZYNffFuncCharInterpol::pick(QGraphicsSceneMouseEvent *event, int i, int flags, const QPointF &p2,
                                  double tolerance, QZYNffInterpolParameter &r, int *flagsOut)
{
    *flagsOut = 0;
    if (!(current.flags & QZYNffInterpolParameter::InGlyph) || !checkSourceInGlyph(current) || !item)
        return false;
    QZYNOutline *o = itemOutline();
    QZYNOutline *src = loadedOutline(sourceChar[i]);
    if (!o || !src)
        return false;
    QZYNOutlineSelection result;
    int f = flags;
    // The hit test runs on the outline shown, but starts from the source's selection, so Control
    // adds to or removes from that source's earlier choice. Contour numbers fit both, as In-Glyph
    // sources are the edited glyph itself.
    const bool changed =
        o->pointingDeviceSelection(result, f, src->selection, event->scenePos(), p2, tolerance, item->trans);
    *flagsOut = f;
    if (!changed)
        return false;
    // The choice goes into the caller's record; current and the models change when the caller
    // installs it. The flags were handed out before, so a press can tell a hit that changed
    // nothing from a miss.
    r.contours[i].rangeArray() = result.rangeArray();
    r.contours[i].fix_ranges();
    return true;
}

void QZYNffFuncCharInterpol::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const int i = inglyph_source_index(event);
    if (i < 0) {
        event->accept();
        return;
    }
    QZYNffInterpolParameter r = current;
    const int flags = pickFlags(event, QZYNOutline::PdPick);
    const double tol = editorScene() ? editorScene()->sceneTol(event, -1) : 1.0;
    int out = 0;
    pick(event, i, flags, QPointF(), tol, r, &out);
    const bool inGlyph = (current.flags & QZYNffInterpolParameter::InGlyph) != 0;
    // A press that hits no contour starts a rubber band; mouseReleaseEvent finishes it with the
    // rectangle drawn.
    if (inGlyph && !(out & QZYNOutline::PdHit)) {
        rubberBandActive |= 1;
        if (editor())
            emit editor()->functionChanged(this, false);
    }
    setParameterValue(r);
    // Outside In-Glyph mode the event is declined, so it can go on to another receiver.
    event->setAccepted(inGlyph);
}

void QZYNffFuncCharInterpol::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    const int i = inglyph_source_index(event);
    if (i < 0) {
        event->accept();
        return;
    }
    QZYNffInterpolParameter r = current;
    const int flags = pickFlags(event, QZYNOutline::PdPick);
    // A far larger tolerance than for a press, so a double click some way off the outline can
    // still pick a contour.
    const double tol = editorScene() ? editorScene()->sceneTol(event, 1000000) : 1000000.0;
    int out = 0;
    if (pick(event, i, flags, QPointF(), tol, r, &out))
        setParameter(r);
    event->setAccepted((current.flags & QZYNffInterpolParameter::InGlyph) != 0);
}

void QZYNffFuncCharInterpol::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const int i = inglyph_source_index(event);
    if (i < 0) {
        QZYNffFuncCharSimpleTool::mouseReleaseEvent(event);
        return;
    }
    if (rubberBandActive & 1) {
        QZYNffInterpolParameter r = current;
        const int flags = pickFlags(event, QZYNOutline::PdRect);
        int out = 0;
        // The rectangle runs from where this button went down to where it was released; the
        // tolerance is 0 because the area itself decides.
        if (pick(event, i, flags, event->buttonDownScenePos(event->button()), 0, r, &out))
            setParameter(r);
        // The band ends even if it caught nothing new, and the signal after it lets the editor
        // take the shape off the view.
        rubberBandActive &= ~1;
        if (editor())
            emit editor()->functionChanged(this, false);
    }
    event->setAccepted((current.flags & QZYNffInterpolParameter::InGlyph) != 0);
}

void QZYNffFuncCharInterpol::updateGraphicsView(QGraphicsView *view, bool remove)
{
    // Other kinds of view have no selection shape and are passed over.
    if (auto *v = qobject_cast<QZYNGraphicsEditorView *>(view))
        v->setSelShapeActive(QRubberBand::Rectangle, !remove && (rubberBandActive & 1));
}
