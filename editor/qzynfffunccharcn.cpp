/*
 * Holds the contouring parameters at two scales and runs the worker on a copy of the outline. The
 * current record carries the distances at the edited font's body, while m_reference carries them
 * at the body used for storage. PScale and PNUpdate convert between the two, and settingsIO relies
 * on both directions. editOutline reads the current record, so the distances must already fit the
 * edited font when it runs.
 */
#include "qzynfffunccharcn.h"

#include <QCoreApplication>
#include <array>
#include <vector>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The six distances of a record, in the order they are rescaled.
std::array<float *, 6> distances(CN_PARAM &p)
{
    // The pointers lead into p itself, so they are valid just as long as that record. PNUpdate
    // pairs two of these arrays by index, so both must list the fields in the same order.
    return {&p.contour1x, &p.contour2x, &p.contour3x, &p.contour1y, &p.contour2y, &p.contour3y};
}

} // namespace

template <> void PScale<CN_PARAM>(CN_PARAM &p, double fromBody, double toBody)
{
    for (float *v : distances(p))
        *v = QZYNLength::scaled(*v, fromBody, toBody, 1);
}

template <> void PNUpdate<CN_PARAM>(CN_PARAM &reference, const CN_PARAM &current, double currentBody)
{
    // Starting from a full copy of current takes over the factors and flags unchanged; the loop
    // then replaces the distances alone.
    CN_PARAM n = current;
    const std::array<float *, 6> dn = distances(n), dr = distances(reference);
    for (size_t i = 0; i < dn.size(); ++i)
        *dn[i] = QZYNLength::updated(*dr[i], *dn[i], currentBody, 1);
    // The assignment comes last because dr points into reference: an earlier one would overwrite
    // the old distances that updated() still has to compare with.
    reference = n;
}

CN_PARAM QZYNffFuncCharCn::defaults()
{
    CN_PARAM p;
    // Clearing first gives a defined value to the fields not set below, such as the second and
    // third distances.
    PClear(p);
    p.contour1x = 300;
    p.contour1y = 300;
    p.factor_x = 1.0f;
    p.factor_y = 1.0f;
    p.keep_original = 1;
    p.remove_overlaps = 1;
    p.keep_baseline = 1;
    return p;
}

QZYNffFuncCharCn::QZYNffFuncCharCn(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    current = defaults();
    // The reference needs values from the start, since settingsIO passes it to PNUpdate before it
    // has read anything.
    m_reference = defaults();
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Contouring")), QZYNIcon("cn"), QZYNShortcut::ToolCn,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelContour,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharCn::~QZYNffFuncCharCn() = default;

// Gives 0 as soon as one factor is zero. The distances are not looked at, so a record with all of
// them zero still gives 1.
int QZYNffFuncCharCn::checkP() const
{
    return current.factor_x != 0 && current.factor_y != 0 ? 1 : 0;
}

void QZYNffFuncCharCn::tellP(const CN_PARAM &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharCn::connectW(QZYNffCnParamWidget *w)
{
    // SIGNAL and SLOT match by the text of the signature, so a renamed parameter type must be
    // changed here too; a mismatch shows only at run time.
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const CN_PARAM &)), this,
                           SLOT(setParameter(const CN_PARAM &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const CN_PARAM &)), w,
                           SLOT(setParameter(const CN_PARAM &)), true);
}

void QZYNffFuncCharCn::setParameter(const CN_PARAM &p)
{
    setParameterValue(p);
}

QZYNOutline *QZYNffFuncCharCn::editOutline(QZYNOutline *outline)
{
    if (!outline || rwb_zqtot(outline->buffer()) <= 0)
        return nullptr;
    uint64_t selected = 0;
    // Ranges include both ends: one from 4 to 6 counts as 3 points.
    for (const auto &r : outline->selection.rangeArray())
        selected += uint64_t(r.last - r.first) + 1;
    if (selected == 0)
        return nullptr;
    // The contour flags come from the glyph's own outline.
    const int32_t *flags = outline->contourSelArray();
    if (!flags)
        return nullptr;
    // The worker gets its own copy of the flags, one per contour, through a writable pointer, so
    // the outline's array stays untouched.
    std::vector<int32_t> contourFlags(flags, flags + outline->numberOfContours());
    // The worker needs room for 30000 points; a copy without it, a failing
    // worker and a result equal to the glyph leave the glyph as it was.
    int32_t status = 0;
    QZYNOutline *result = editCopy(outline, 30000, true, [&](QZYNOutline &copy) {
        rwb_data *b = copy.buffer();
        status = velmo_contouringneu(b, rwb_kh(b, 15000), &current, contourFlags.data());
        return status == 0;
    });
    // The status is still 0 when the callback never ran or the result equalled the glyph, so those
    // cases end without a message.
    if (status != 0)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncCharCn", "[ERROR] Contouring failed with error code %1")
                .arg(QZYN::rwbStatus(status, "the offset contours could not be made")),
            true);
    return result;
}

void QZYNffFuncCharCn::settingsIO(QZYNSettings::IOMode mode)
{
    // Folds the current record into the reference first, so that a write stores the latest edits.
    PNUpdate(m_reference, current, bodySize);
    CN_PARAM &r = m_reference;
    using QZYNSettingsKeys::functionKey;
    // The page's fields take any float: a stored value is read when it is one.
    const auto floats = {std::make_pair("cn/contour1x", &r.contour1x), std::make_pair("cn/contour1y", &r.contour1y),
                         std::make_pair("cn/contour2x", &r.contour2x), std::make_pair("cn/contour2y", &r.contour2y),
                         std::make_pair("cn/contour3x", &r.contour3x), std::make_pair("cn/contour3y", &r.contour3y),
                         std::make_pair("cn/factor_x", &r.factor_x),   std::make_pair("cn/factor_y", &r.factor_y)};
    for (const auto &f : floats)
        uSet.numberIO(functionKey(QLatin1String(f.first)), *f.second, mode);
    // The five flags share one key, so their order here belongs to the stored format.
    uSet.flagsIO(functionKey("cn/flags"), mode, r.keep_original, r.cut_corners, r.round_corners, r.remove_overlaps,
                 r.keep_baseline);
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}
