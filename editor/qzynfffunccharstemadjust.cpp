/*
 * Adjusts stem widths of a glyph outline from one of three value sets: relative, absolute or
 * fixed. The parameter lives twice: current holds the values in use, m_reference the ones that are
 * stored, and PNUpdate and PScale carry lengths between body sizes. checkP decides from current
 * whether there is anything to do, and editOutline runs the library worker on a copy made by
 * editCopy. settingsIO first brings the reference up to date, then reads or writes it, and after a
 * read derives current from it again.
 */
#include "qzynfffunccharstemadjust.h"

#include <QCoreApplication>
#include <algorithm>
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

// The order of these five pointers is a contract: settingsIO pairs them by index with its key
// suffixes, and units builds on it. The pointers lead into v, so they must not outlive it.
std::array<int32_t *, 5> values(StemAdjustValues &v)
{
    return {&v.horizontal_straight, &v.vertical_straight, &v.horizontal_curve, &v.vertical_curve,
            &v.diagonal_straight};
}

// The ten unit values (absolute, then fixed).
std::array<int32_t *, 10> units(StemAdjustParam &p)
{
    const std::array<int32_t *, 5> a = values(p.absolute), f = values(p.fixed);
    return {a[0], a[1], a[2], a[3], a[4], f[0], f[1], f[2], f[3], f[4]};
}

} // namespace

template <> void PScale<StemAdjustParam>(StemAdjustParam &p, double fromBody, double toBody)
{
    // Only the absolute and fixed sets are lengths. The relative set holds percentages, which do
    // not depend on the body size and stay as they are.
    for (int32_t *v : units(p))
        *v = QZYNLength::scaled(*v, fromBody, toBody);
}

template <>
void PNUpdate<StemAdjustParam>(StemAdjustParam &reference, const StemAdjustParam &current, double currentBody)
{
    // Starting from current takes over the type and the percentages unchanged; just the ten
    // lengths are then replaced by what QZYNLength::updated makes of the old reference and the
    // current value. The second copy exists because units needs an object it may point into.
    StemAdjustParam n = current, cur = current;
    const std::array<int32_t *, 10> tn = units(n), tr = units(reference), tc = units(cur);
    for (size_t i = 0; i < tn.size(); ++i)
        *tn[i] = QZYNLength::updated(*tr[i], *tc[i], currentBody);
    reference = n;
}

QZYNffFuncCharStemAdjust::QZYNffFuncCharStemAdjust(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                                   QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Stem Adjustment")), QZYNIcon("modify_stems"),
                          QZYNShortcut::ToolStemAdjust, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    // Both sets start from the same defaults, so the first PNUpdate compares like with like.
    init_stem_adjust_parameter(&current);
    init_stem_adjust_parameter(&m_reference);
}

QZYNffFuncCharStemAdjust::~QZYNffFuncCharStemAdjust() = default;

int QZYNffFuncCharStemAdjust::checkP() const
{
    // The method is const and values hands out writable pointers, hence the copy.
    StemAdjustParam p = current;
    StemAdjustValues *v = p.type == STEM_ADJUST_RELATIVE   ? &p.relative
                          : p.type == STEM_ADJUST_ABSOLUTE ? &p.absolute
                          : p.type == STEM_ADJUST_FIXED    ? &p.fixed
                                                           : nullptr;
    if (!v)
        return 0;
    // One nonzero value in the chosen set is enough. With type relative and all percentages zero
    // the answer is 0, even if the absolute set has values; an unknown type gives 0 too.
    for (int32_t *x : values(*v))
        if (*x != 0)
            return 1;
    return 0;
}

void QZYNffFuncCharStemAdjust::tellP(const StemAdjustParam &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharStemAdjust::connectW(QZYNStemAdjustParamWidget *w)
{
    // Widget and tool are linked in both directions, so a change on either side reaches the other.
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const StemAdjustParam &)), this,
                           SLOT(setParameter(const StemAdjustParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const StemAdjustParam &)), w,
                           SLOT(setParameter(const StemAdjustParam &)), true);
}

void QZYNffFuncCharStemAdjust::setParameter(const StemAdjustParam &p)
{
    setParameterValue(p);
}

QZYNOutline *QZYNffFuncCharStemAdjust::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    if (outline->format() != 3 && outline->format() != 2) {
        QZYNApplication::uWarning(QCoreApplication::translate(
                                      "QZYNffFuncCharStemAdjust",
                                      "[ERROR] Stem adjustment not supported for current outline format."),
                                  true);
        return nullptr;
    }
    // 100: no copy, or one without room for twice the points.
    int32_t status = 100;
    // The room is twice the point count: an outline of 40 points asks for 80. The worker's status
    // leaves the lambda by reference, which lets the code below tell a failure from an unchanged
    // result.
    QZYNOutline *result = editCopy(outline, 2 * rwb_zqtot(outline->buffer()), true, [&](QZYNOutline &copy) {
        rwb_data *b = copy.buffer();
        const int contours = rwb_number_of_contours(b);
        // At least one element is kept, so flags.data() can be passed on even for an outline
        // without contours.
        std::vector<int32_t> flags(size_t(std::max(contours, 1)), 0);
        // The flags come from the original outline, and the smaller contour count limits the
        // copying. Without a selection array they all stay 0.
        if (const int32_t *sel = outline->contourSelArray())
            std::copy(sel, sel + std::min(contours, outline->numberOfContours()), flags.begin());
        rwb_copy_sel(b, flags.data(), RWBS_SEL_CNT);
        // The worker takes a writable pointer, so it gets a copy and current cannot be altered by
        // it.
        StemAdjustParam p = current;
        status = rwb_stem_adjust(b, &p);
        return status == 0;
    });
    // A null result with status 0 means that nothing changed, which is no error and brings no
    // warning.
    if (status != 0)
        QZYNApplication::uWarning(
            QCoreApplication::translate("QZYNffFuncCharStemAdjust", "[ERROR] Stem Adjustment failed with error code %1.")
                .arg(QZYN::rwbStatus(status)),
            true);
    return result;
}

void QZYNffFuncCharStemAdjust::settingsIO(QZYNSettings::IOMode mode)
{
    // This must run before the input or output, or a write would store lengths from before the
    // last change.
    PNUpdate(m_reference, current, bodySize);
    StemAdjustParam &r = m_reference;
    using QZYNSettingsKeys::functionKey;
    uSet.numberIO(functionKey("stemadjust/type"), r.type, mode);
    static const char *const suffixes[5] = {"/hstraight", "/vstraight", "/hcurve", "/vcurve", "/dstraight"};
    struct Block
    {
        const char *key;
        StemAdjustValues *v;
        QZYNValueType field;
        bool units;
    } const blocks[3] = {{"stemadjust/rel", &r.relative, QZYNStemAdjustParamWidget::PercentField, false},
                         {"stemadjust/abs", &r.absolute, QZYNStemAdjustParamWidget::UnitField, true},
                         {"stemadjust/fix", &r.fixed, QZYNStemAdjustParamWidget::UnitField, true}};
    for (const Block &bl : blocks) {
        const std::array<int32_t *, 5> v = values(*bl.v);
        for (int i = 0; i < 5; ++i) {
            // Block key and suffix join to names such as "stemadjust/abs/hcurve". Changing either
            // one, or the order of the suffixes, cuts the link to values already stored.
            const QString key = functionKey(QLatin1String(bl.key) + QLatin1String(suffixes[i]));
            // Percentages are no lengths; units are shown for the font.
            if (bl.units)
                uSet.storedLengthIO(key, *v[size_t(i)], mode, bl.field, bodySize);
            else
                uSet.io(key, *v[size_t(i)], mode, bl.field);
        }
    }
    // Reading fills only the reference; this step carries the values over to the tool for its body
    // size.
    if (mode == QZYNSettings::Read)
        applyReference(bodySize);
}
