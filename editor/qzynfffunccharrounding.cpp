/*
 * Rounds a private copy of the glyph's outline and hands it back only if the worker reports
 * success, so a failed attempt leaves the original untouched. The parameters exist twice: current
 * holds the values for the present body size and is what the worker gets, while m_reference is the
 * record that is stored. PNUpdate carries current into the reference before any settings access,
 * and applyReference goes the other way after a read. Only the seven lengths take part in scaling.
 */
#include "qzynfffunccharrounding.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The seven lengths of a record.
std::array<float *, 7> lengths(RoundingParam &p)
{
    // These are pointers into p, not copies: writing through them changes the record, and they are
    // valid only as long as it lives. A new length field must be added here to be scaled and
    // stored as a length.
    return {&p.rad_out_con_out_cor, &p.rad_out_con_inn_cor, &p.rad_inn_con_out_cor, &p.rad_inn_con_inn_cor,
            &p.dbl_cor_min_dist,    &p.dbl_cor_max_dist,    &p.dbl_cor_overhang};
}

} // namespace

template <> void PScale<RoundingParam>(RoundingParam &p, double fromBody, double toBody)
{
    for (float *v : lengths(p))
        *v = QZYNLength::scaled(*v, fromBody, toBody);
}

template <> void PNUpdate<RoundingParam>(RoundingParam &reference, const RoundingParam &current, double currentBody)
{
    // Starting from a copy of current brings the angles and the factor over unchanged; the loop
    // then replaces just the lengths. The reference is assigned last because tr points into it and
    // is still read in the loop.
    RoundingParam n = current, cur = current;
    const std::array<float *, 7> tn = lengths(n), tr = lengths(reference), tc = lengths(cur);
    for (size_t i = 0; i < tn.size(); ++i)
        *tn[i] = QZYNLength::updated(*tr[i], *tc[i], currentBody);
    reference = n;
}

QZYNffFuncCharRounding::QZYNffFuncCharRounding(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                               QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    // Both records start from the same defaults, so the first PNUpdate works on defined values.
    RoundingParamInit(&current);
    RoundingParamInit(&m_reference);
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Rounding")), QZYNIcon("rounding"), QZYNShortcut::ToolRound,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharRounding::~QZYNffFuncCharRounding() = default;

int QZYNffFuncCharRounding::checkP() const
{
    return 1;
}

void QZYNffFuncCharRounding::tellP(const RoundingParam &p)
{
    // The signal and the slot live in this class because Qt's moc does not support Q_OBJECT in
    // class templates; the template base reaches them through virtual methods.
    emit parameterChanged(p);
}

void QZYNffFuncCharRounding::connectW(QZYNffRoundingParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const RoundingParam &)), this,
                           SLOT(setParameter(const RoundingParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const RoundingParam &)), w,
                           SLOT(setParameter(const RoundingParam &)), true);
}

void QZYNffFuncCharRounding::setParameter(const RoundingParam &p)
{
    setParameterValue(p);
}

QZYNOutline *QZYNffFuncCharRounding::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy)
        return nullptr;
    const int32_t points = rwb_zqtot(copy->buffer());
    // The worker needs room for ten times the points; a buffer that cannot
    // get it leaves the glyph alone.
    if (!copy->beginEditXYKSel(10 * points, -1, false))
        return nullptr;
    rwb_data *b = copy->buffer();
    setiqq_(0);
    rwb_save_origin(b);
    // The array covers the buffer's whole capacity, so points added by the worker also have an
    // entry, and it has at least one element even for an empty buffer. Flags are copied only for
    // points that both counts cover; the rest stay 0, as do all of them when the outline has no
    // selection array.
    std::vector<int32_t> select(size_t(std::max(rwb_zqmax(b), 1)), 0);
    if (const int32_t *flags = outline->pointSelArray())
        std::copy(flags, flags + std::min(points, outline->numberOfPoints()), select.begin());
    // The worker takes a pointer it could write through, so it gets a copy and current stays as
    // the user set it.
    RoundingParam p = current;
    const int32_t status = velmo_rounding(b, select.data(), &p);
    // Restoring the origin and closing the edit come before the status test, so that both are done
    // on failure too.
    rwb_restore_origin(b);
    copy->endEditXYKSel(0, -1, false);
    if (status != 0)
        return nullptr;
    // Rounding can add points, after which the old ranges would name different ones, so the result
    // starts with nothing selected. Ownership of the copy then passes to changedCopy.
    QZYNOutlineSelection none = copy->selection;
    none.rangeArray().clear();
    none.anchor = QZYNOutlineSelection::NoAnchor;
    copy->setSelection(none);
    return changedCopy(outline, copy.release());
}

void QZYNffFuncCharRounding::settingsIO(QZYNSettings::IOMode mode)
{
    PNUpdate(m_reference, current, bodySize);
    // The two arrays run in parallel: entry i of keys names the setting for entry i of f, so they
    // must be changed together. Renaming a key loses the value users have stored under it.
    static const char *const keys[12] = {"outroc",  "outric",  "outminang",  "outmaxang",
                                         "innroc",  "innric",  "innminang",  "innmaxang",
                                         "dblmindist", "dblmaxdist", "dbloverhang", "dblfactor"};
    RoundingParam &r = m_reference;
    float *const f[12] = {&r.rad_out_con_out_cor, &r.rad_out_con_inn_cor, &r.rad_out_min_angle, &r.rad_out_max_angle,
                          &r.rad_inn_con_out_cor, &r.rad_inn_con_inn_cor, &r.rad_inn_min_angle, &r.rad_inn_max_angle,
                          &r.dbl_cor_min_dist,    &r.dbl_cor_max_dist,    &r.dbl_cor_overhang,  &r.dbl_cor_factor};
    // Radii and distances are lengths, judged as shown for the font; angles
    // and the factor are not.
    const std::array<float *, 7> len = lengths(r);
    for (int i = 0; i < 12; ++i) {
        const QString key = QZYNSettingsKeys::functionKey("rounding/") + QLatin1String(keys[i]);
        // The comparison is by address and works because len and f point into the same record.
        // Entry 0, "outroc", is found and stored as a length; entry 2, "outminang", is not and is
        // stored as a plain number.
        if (std::find(len.begin(), len.end(), f[i]) != len.end())
            uSet.storedLengthIO(key, *f[i], mode, QZYNffRoundingParamWidget::ValueField, bodySize);
        else
            uSet.io(key, *f[i], mode, QZYNffRoundingParamWidget::ValueField);
    }
    // Only a read brings new values into the reference, so only then do they have to be applied
    // for the present body size.
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}
