/*
 * Edits a glyph's guidelines from the parameter widget, from mouse clicks and from the font's own
 * values. The working set is current, in the body size in use; m_reference holds the same lengths
 * at the stored body size, so size changes and settings do not pile up rounding errors. Mouse
 * presses change a copy of current, and execute() then carries the set into the item as an edit.
 * Sets own their character lines, so each goes through PClear() before its first use and
 * PRelease() at its end.
 */
#include "qzynfffuncguidelines.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QSignalBlocker>
#include <cmath>

#include "qzyn.h"
#include "qzynffcharacteritem.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "zqdisplay.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const int Activities = QZYNEditorFunction::MouseMove | QZYNEditorFunction::MousePress |
                       QZYNEditorFunction::MouseRelease;

// A font value as a whole number, truncated toward zero and held inside
// the 32-bit range (the unset value excluded).
int32_t whole(double v)
{
    // NaN and the infinities become 0. Otherwise 749.9 gives 749, -250.7 gives -250, and a value
    // such as 1e12 ends at the upper limit, where a plain cast would be undefined.
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= 2147483646.0)
        return 2147483646;
    if (t <= -2147483647.0)
        return -2147483647;
    return int32_t(t);
}

// The scaled fields of a set: the 16 lines, em square size and offset.
template <class F> void forEachLength(ZynGuidelines &s, F f)
{
    // The flag passed along says whether the field is a line, which may be unset; the em square
    // fields have no such state. PNUpdate() relies on the fields coming in the same order for
    // every set.
    for (int32_t &v : s.hlines.horlines)
        f(v, true);
    for (int32_t &v : s.vlines.lines)
        f(v, true);
    f(s.vlines.EmsquareSize, false);
    f(s.vlines.EmsquareOffsetY, false);
}

} // namespace

template <> void PScale<ZynGuidelines>(ZynGuidelines &set, double fromBody, double toBody)
{
    // An unset line must keep its marker, as scaling would turn it into an ordinary position. The
    // scaling runs in 64 bits and is limited before the cast, so a large value stops at the limit
    // and does not wrap.
    forEachLength(set, [&](int32_t &v, bool line) {
        if (!line || v != ZYNGL_UNSET)
            v = int32_t(qBound<int64_t>(-2147483647, QZYNLength::scaled<int64_t>(v, fromBody, toBody), 2147483646));
    });
}

// Brings the stored-size set up to date with current, but keeps the old stored number where the
// user changed nothing. Say the current body is half the stored one: a stored 501 is shown as a
// rounded 250 or 251, and scaling that back would give 500 or 502. As the shown value still equals
// the scaled reference, 501 stays.
template <> void PNUpdate<ZynGuidelines>(ZynGuidelines &reference, const ZynGuidelines &current, double currentBody)
{
    ZynGuidelines n;
    PClear(n);
    PAssign(n, current);
    PScale(n, currentBody, QZYNLength::StoredBody);
    ZynGuidelines r;
    PClear(r);
    PAssign(r, reference);
    PScale(r, QZYNLength::StoredBody, currentBody);
    // The fields in the same order in all three sets.
    std::vector<int32_t *> nf, rf, cf, ref;
    forEachLength(n, [&](int32_t &v, bool) { nf.push_back(&v); });
    forEachLength(r, [&](int32_t &v, bool) { rf.push_back(&v); });
    // The cast only lets the shared walker collect addresses; nothing is written through cf.
    forEachLength(const_cast<ZynGuidelines &>(current), [&](int32_t &v, bool) { cf.push_back(&v); });
    forEachLength(reference, [&](int32_t &v, bool) { ref.push_back(&v); });
    // Equal at the current body size means untouched, so the exact stored value replaces the one
    // scaled back.
    for (size_t i = 0; i < nf.size(); ++i)
        if (*cf[i] == *rf[i])
            *nf[i] = *ref[i];
    PAssign(reference, n);
    PRelease(n);
    PRelease(r);
}

QZYNffFuncGuidelines::QZYNffFuncGuidelines(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                           QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    // The reference must be a valid empty set before PNUpdate() first reads it or assigns to it.
    PClear(m_reference);
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Guidelines")), QZYNIcon("horlines"), QZYNShortcut::ToolGuidelines,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncGuidelines::~QZYNffFuncGuidelines()
{
    PRelease(m_reference);
}

int QZYNffFuncGuidelines::checkP() const
{
    return 1;
}

void QZYNffFuncGuidelines::tellP(const ZynGuidelines &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncGuidelines::connectW(QZYNGuidelinesParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const ZynGuidelines &)), this,
                           SLOT(setParameter(const ZynGuidelines &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const ZynGuidelines &)), w,
                           SLOT(setParameter(const ZynGuidelines &)), true);
}

void QZYNffFuncGuidelines::setParameter(const ZynGuidelines &p)
{
    setParameterValue(p);
}

void QZYNffFuncGuidelines::updateActivities()
{
    changeActivity(!action || action->isChecked(), Activities);
}

float QZYNffFuncGuidelines::originShift() const
{
    // Horizontal distance between outline coordinates and guideline coordinates. With a left side
    // bearing of 50 and a leftmost x of 20 the shift is 30, so a point at x = 120 belongs to a
    // line at 150. Only x values get it; without an outline it is 0.
    QZYNOutline *o = itemOutline();
    if (!o)
        return 0;
    const rwb_data *b = o->buffer();
    return float(rwb_lsb(b)) - rwb_xmin(b);
}

void QZYNffFuncGuidelines::execute()
{
    m_firstPoint = -1;
    if (!item || !item->beginEdit())
        return;
    QZYNGuideLines &lines = itemGuideLines();
    // The three results are kept apart, so every group is transferred even if an earlier one
    // changed nothing, and each one decides about its own display flag.
    const bool h = lines.changeHorLines(current.hlines);
    const bool v = lines.changeVertLines(current.vlines);
    const bool c = lines.changeCharLines(current.clines);
    QZYNCharSettings s = item->settings;
    int g = s.guideflags();
    if (h)
        g |= QZYNffCharacter::GuideLineShowHori;
    if (v)
        g |= QZYNffCharacter::GuideLineShowVert;
    // Horizontal and vertical lines are only switched on here. The character lines are also
    // switched off once the last of them is gone.
    if (c) {
        if (numofcharguidelines(&current) > 0)
            g |= QZYNffCharacter::GuideLineShowCharLines;
        else
            g &= ~QZYNffCharacter::GuideLineShowCharLines;
    }
    s.setGuideflags(g);
    // The settings change inside the same edit as the lines, so it must come before endEdit().
    item->changeSettings(s);
    item->endEdit();
}

bool QZYNffFuncGuidelines::fontDefaults(ZynGuidelines &set) const
{
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr))
        return false;
    double upm = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0, asc = 0, dsc = 0, tasc = 0, tdsc = 0, wasc = 0,
           wdsc = 0;
    int flags = 0;
    font->loadFontData(fontIndex, upm, xMin, yMin, xMax, yMax, asc, dsc, tasc, tdsc, wasc, wdsc, flags);
    zynguidelines_clearCharLines(&set);
    zynguidelines_init(&set);
    // The first three lines become ascender, baseline and descender: 750.4 and -250.4 give 750, 0
    // and -250. The em square starts at the descender too.
    set.hlines.horlines[0] = whole(asc);
    set.hlines.horlines[1] = 0;
    set.hlines.horlines[2] = whole(dsc);
    set.vlines.EmsquareSize = whole(upm);
    set.vlines.EmsquareOffsetY = whole(dsc);
    set.vlines.ItalicAngle = float(font->italicAngle(fontIndex, nullptr));
    return true;
}

void QZYNffFuncGuidelines::reset()
{
    m_firstPoint = -1;
    ZynGuidelines set;
    PClear(set);
    if (fontDefaults(set))
        setParameterValue(set);
    PRelease(set);
}

void QZYNffFuncGuidelines::updateCharacterFunction()
{
    // An em square size of 0 marks a set that has never received font values; any other size is
    // left alone, so the user's lines survive a change of glyph.
    if (current.vlines.EmsquareSize != 0) {
        m_firstPoint = -1;
        return;
    }
    // No font values yet: the horizontal lines 1 to 3 and the em square
    // follow the font, everything else stays.
    m_firstPoint = -1;
    ZynGuidelines font;
    PClear(font);
    if (fontDefaults(font)) {
        ZynGuidelines next;
        PClear(next);
        PAssign(next, current);
        for (int i = 0; i < 3; ++i)
            next.hlines.horlines[i] = font.hlines.horlines[i];
        next.vlines.EmsquareSize = font.vlines.EmsquareSize;
        next.vlines.EmsquareOffsetY = font.vlines.EmsquareOffsetY;
        setParameterValue(next);
        PRelease(next);
    }
    PRelease(font);
}

void QZYNffFuncGuidelines::updateCharacterFunction(double oldBody, double newBody)
{
    // The order matters: edits made at the old body size must reach the reference first, because
    // the new set is built from the reference alone.
    PNUpdate(m_reference, current, oldBody);
    ZynGuidelines c;
    PClear(c);
    PAssign(c, m_reference);
    PScale(c, QZYNLength::StoredBody, newBody);
    setParameterValue(c);
    PRelease(c);
    // No edit is opened here. The glyph's horizontal and vertical lines are replaced directly.
    changeGuidelines(current, false);
}

bool QZYNffFuncGuidelines::changeGuidelines(const ZynGuidelines &set, bool withEdit) const
{
    if (!item)
        return false;
    QZYNGuideLines &lines = itemGuideLines();
    const ZynGuidelines &has = lines.guidelines();
    // Only the horizontal and vertical groups are compared and written. A set that differs just in
    // its character lines returns false and leaves the glyph as it is.
    if (std::memcmp(&has.hlines, &set.hlines, sizeof(HorLines)) == 0 &&
        std::memcmp(&has.vlines, &set.vlines, sizeof(VertLines)) == 0)
        return false;
    // A refused edit returns before the first change, so the lines are not altered outside an
    // edit.
    if (withEdit && !item->beginEdit())
        return false;
    lines.changeHorLines(set.hlines);
    lines.changeVertLines(set.vlines);
    if (withEdit)
        item->endEdit();
    return true;
}

void QZYNffFuncGuidelines::settingsIO(QZYNSettings::IOMode mode)
{
    // The settings hold lengths at the stored body size, whatever size is in use. On a read this
    // step also carries over from current what has no key below, such as the character lines.
    PNUpdate(m_reference, current, bodySize);
    VertLines &v = m_reference.vlines;
    using QZYNSettingsKeys::functionKey;
    // Within this method the name hides the rounding function whole() above.
    constexpr QZYNValueType whole = QZYNGuidelinesParamWidget::IntField;
    uSet.flagsIO(functionKey("gl/flags"), mode, v.DispLsb, v.DispRsb, v.DispXmin, v.DispXmax, v.DispCenter,
                 v.DispCenterWidth, v.DispEmsquare, v.DispFrame);
    for (int i = 0; i < 8; ++i)
        uSet.io(functionKey(QStringLiteral("gl/hline%1").arg(i)), m_reference.hlines.horlines[i], mode, whole);
    for (int i = 0; i < 8; ++i)
        uSet.io(functionKey(QStringLiteral("gl/vline%1").arg(i)), v.lines[i], mode, whole);
    uSet.io(functionKey("gl/emsize"), v.EmsquareSize, mode, whole);
    uSet.io(functionKey("gl/emoffs"), v.EmsquareOffsetY, mode, whole);
    uSet.io(functionKey("gl/frame"), v.FrameSize, mode, whole);
    uSet.io(functionKey("gl/angle"), v.ItalicAngle, mode, QZYNGuidelinesParamWidget::FloatField);
    if (mode != QZYNSettings::Read)
        return;
    ZynGuidelines c;
    PClear(c);
    PAssign(c, m_reference);
    PScale(c, QZYNLength::StoredBody, bodySize);
    setParameterValue(c);
    PRelease(c);
}

void QZYNffFuncGuidelines::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // The code is kept until the release, because move and release events act on it and not on
    // their own buttons. Codes 4 and 5 start a drag; 1, 2, 3 and 6 do their work at the press.
    m_pressCode = qzynKnopf(event);
    if (m_pressCode == 0) {
        m_firstPoint = -1;
        return;
    }
    if (m_pressCode == 4 || m_pressCode == 5) {
        const QPointF p = characterPos(event->scenePos());
        // Kept without the origin shift, which the release adds to both ends of the drag.
        m_pressX = p.x();
        m_pressY = p.y();
        // This edit stays open during the drag and is closed by mouseReleaseEvent().
        if (item)
            item->beginEdit();
        return;
    }
    QZYNOutline *o = itemOutline();
    const rwb_data *b = o ? o->buffer() : nullptr;
    const int hit = b ? outlinePointHit(event, 1000000) : -1;
    const float shift = originShift();
    ZynGuidelines copy;
    PClear(copy);
    PAssign(copy, current);
    bool changed = false;
    switch (m_pressCode) {
    case 1:
        // A horizontal line needs only y, so no shift is applied, unlike the vertical case below.
        if (hit >= 0) {
            zynguidelines_addHCharLine(&copy, b->y[hit]);
            changed = true;
        }
        break;
    case 2:
        if (hit >= 0) {
            zynguidelines_addVCharLine(&copy, b->x[hit] + shift);
            changed = true;
        }
        break;
    case 3:
        // A press beside all points, or on the first point again, keeps the pair waiting as it is.
        if (hit < 0 || hit == m_firstPoint)
            break;
        // An index past the point count no longer fits the present outline, so the hit starts a
        // new pair instead of being used to read the arrays.
        if (m_firstPoint < 0 || m_firstPoint >= rwb_zqtot(b)) {
            m_firstPoint = hit;
            break;
        } else {
            const int f = m_firstPoint;
            float s1 = 0, c1 = 0, s2 = 0, c2 = 0;
            rwb_data *w = o->buffer();
            // If the outline type allows it and tanparac() succeeds, the line gets both points
            // with a sine/cosine-like value pair for each. Otherwise it is laid from the two
            // points alone.
            if (rwb_kxytype(w) == 1 &&
                tanparac(rwb_zqtot(w), w->k, w->x, w->y, w->khead, f, hit, &s1, &c1, &s2, &c2) == 0)
                zynguidelines_addPCharLine(&copy, b->x[f] + shift, b->y[f], s1, c1, b->x[hit] + shift, b->y[hit], s2,
                                           c2);
            else
                zynguidelines_addDCharLine(&copy, b->x[f] + shift, b->y[f], b->x[hit] + shift, b->y[hit]);
            changed = true;
        }
        break;
    case 6: {
        const QPointF p = characterPos(event->scenePos());
        zynguidelines_removeCharLine(&copy, float(p.x()) + shift, float(p.y()));
        changed = true;
        break;
    }
    default:
        break;
    }
    if (changed) {
        ZynGuidelines fresh;
        PClear(fresh);
        const bool notify = !PEqual(copy, fresh);
        PRelease(fresh);
        // Taken before current changes, so that executableChanged goes out only when the answer
        // really differs afterwards.
        const int e0 = isExecutable();
        PAssign(current, copy);
        if (notify) {
            updateP();
            tellP(current);
            const int e1 = isExecutable();
            if (e1 != e0)
                emit executableChanged(e1);
        }
        execute();
        m_firstPoint = -1;
    }
    PRelease(copy);
}

void QZYNffFuncGuidelines::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_pressCode != 4 && m_pressCode != 5)
        return event->ignore();
    event->accept();
    if (item)
        item->continueEdit();
}

void QZYNffFuncGuidelines::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const int code = m_pressCode;
    // Cleared before anything else, so moves after the release no longer count as part of a drag.
    m_pressCode = -1;
    if (code != 4 && code != 5)
        return event->ignore();
    const QPointF p = characterPos(event->scenePos());
    const float shift = originShift();
    ZynGuidelines copy;
    PClear(copy);
    PAssign(copy, current);
    // Both ends get the same shift, so the distance dragged is unaffected: with a shift of 30, a
    // drag from 100 to 140 runs from 130 to 170.
    const float xold = float(m_pressX) + shift, yold = float(m_pressY);
    // The library answers the index of the copy; the line copied is the
    // nearest one, found the same way before the copy is added.
    float dist = 0;
    const int32_t source = zynguidelines_nearestCharLine(&copy, xold, yold, &dist);
    const int32_t copied = copy_single_guideline(&copy, xold, yold, float(p.x()) + shift, float(p.y()));
    // Code 4 copies the line, code 5 moves it by removing the source afterwards. If the copy
    // failed, nothing is removed and the line is not lost.
    if (code == 5 && copied >= 0 && source >= 0 && uint32_t(source) < copy.clines.count)
        zynguidelines_removeCharLineByIndex(&copy, source);
    // A drag that changed nothing skips execute(), but the edit opened at the press is still
    // closed below.
    if (!PEqual(copy, current)) {
        setParameterValue(copy);
        execute();
    }
    PRelease(copy);
    // Comes after execute(), whose own edit thus lies within the one opened at the press.
    if (item)
        item->endEdit();
    event->accept();
}
