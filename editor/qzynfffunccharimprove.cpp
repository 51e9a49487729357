#include "qzynfffunccharimprove.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <array>

#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "zqkern.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The eight tolerances with the decimals they keep; the area comes second.
std::array<float *, 8> tolerances(ImproveParam &p)
{
    return {&p.max_shift_extrem_pnt_corr,   &p.max_area_tiny_contours,   &p.max_deviation_aligned_lines,
            &p.max_dist_double_points,      &p.max_dist_double_contours, &p.channelize_tolerance,
            &p.min_deviation_inflections,   &p.fit_conic_tolerance};
}

constexpr int AreaIndex = 1;

// A tolerance rescaled: lengths by the factor to one decimal, the area by
// its square to a whole number.
float scaledTolerance(float v, int index, double fromBody, double toBody)
{
    if (fromBody == 0)
        fromBody = QZYNLength::StoredBody;
    if (toBody == 0)
        toBody = QZYNLength::StoredBody;
    if (fromBody == toBody)
        return v;
    const double f = toBody / fromBody;
    if (index == AreaIndex)
        return QZYNLength::roundedFloat(float(double(v) * f * f), 0);
    return QZYNLength::roundedFloat(float(double(v) * f), 1);
}

} // namespace

template <> void PScale<ImproveParam>(ImproveParam &p, double fromBody, double toBody)
{
    const std::array<float *, 8> t = tolerances(p);
    for (size_t i = 0; i < t.size(); ++i)
        *t[i] = scaledTolerance(*t[i], int(i), fromBody, toBody);
}

template <> void PNUpdate<ImproveParam>(ImproveParam &reference, const ImproveParam &current, double currentBody)
{
    ImproveParam n = current;
    PScale(n, currentBody, QZYNLength::StoredBody);
    ImproveParam cur = current;
    const std::array<float *, 8> tn = tolerances(n), tr = tolerances(reference), tc = tolerances(cur);
    for (size_t i = 0; i < tn.size(); ++i)
        if (*tc[i] == scaledTolerance(*tr[i], int(i), QZYNLength::StoredBody, currentBody))
            *tn[i] = *tr[i];
    reference = n;
}

QZYNffFuncCharImprove::QZYNffFuncCharImprove(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    ImproveParamInit(&current);
    ImproveParamInit(&m_reference);
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Improve ...")), QZYNIcon("improve"), QZYNShortcut::ToolImprove,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharImprove::~QZYNffFuncCharImprove() = default;

IdMarks &QZYNffFuncCharImprove::marks() const
{
    if (item && item->makeSupplementaryData(false))
        return item->supData->marks;
    return QZYNffCharacter::SupDataDefaultObject.marks;
}

int QZYNffFuncCharImprove::checkP() const
{
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr) || !font)
        return 0;
    return font->fontFlags(fontIndex);
}

void QZYNffFuncCharImprove::updateActivities()
{
    changeActivity(!action || action->isChecked(), MousePress | MouseRelease);
}

void QZYNffFuncCharImprove::tellP(const ImproveParam &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharImprove::connectW(QZYNffImproveParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const ImproveParam &)), this,
                           SLOT(setParameter(const ImproveParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const ImproveParam &)), w,
                           SLOT(setParameter(const ImproveParam &)), true);
}

void QZYNffFuncCharImprove::setParameter(const ImproveParam &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharImprove::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    ImproveParam p = current;
    const QPointF pos = item ? characterPos(event->scenePos()) : event->scenePos();
    p.x_click = float(pos.x());
    p.y_click = float(pos.y());
    setParameterValue(p);
    if (editor())
        emit editor()->functionChanged(this, false);
    event->accept();
}

QZYNOutline *QZYNffFuncCharImprove::editOutline(QZYNOutline *outline)
{
    if (!outline)
        return nullptr;
    IdMarks &m = marks();
    if (current.func_exec_displayonly_clear == 2) {
        // Clearing the marks runs no check and leaves the outline alone.
        m.numMarks = 0;
        return nullptr;
    }
    QZYNOutline *copy = outline->copy();
    if (!copy)
        return nullptr;
    const int32_t points = rwb_zqtot(copy->buffer());
    if (!copy->beginEditXYKSel(2 * points, -1, false)) {
        delete copy;
        return nullptr;
    }
    rwb_data *b = copy->buffer();
    rwb_save_origin(b);
    int32_t count = points;
    const int32_t kind = rwb_kxytype(b);
    const int32_t body = rwb_kh(b, 15000);
    // One flag a point, from the glyph's own selection.
    std::vector<int32_t> select(size_t(std::max(rwb_zqmax(b), 1)), 0);
    if (const int32_t *flags = outline->pointSelArray())
        std::copy(flags, flags + std::min(points, outline->numberOfPoints()), select.begin());
    ImproveParam p = current;
    const int32_t status = velmo_improver(kind, rwb_head(b), &count, rwb_k(b), rwb_x(b), rwb_y(b), rwb_zqmax(b),
                                          rwb_khead(b), *rwb_lkhead(b), select.data(), &p, body, &m);
    if (kind == RWBS_KXY_BE) {
        int32_t st = 0;
        fkhzq_(rwb_k(b), rwb_x(b), rwb_y(b), &count, rwb_khead(b), rwb_lkhead(b), &st);
        autofindsa_(rwb_k(b), rwb_x(b), rwb_y(b), rwb_khead(b));
    }
    if (current.func_exec_displayonly_clear == 0)
        m.numMarks = 0;
    if (status != 0)
        QZYNApplication::uWarning(QCoreApplication::translate("QZYNffFuncCharImprove", "[ERROR] Bad status ."), true);
    rwb_copy_zqtot(b, count);
    copy->endEditXYKSel(0, -1, false);
    rwb_restore_origin(b);
    copy->setSelection(QZYNOutlineSelection(ZYNPointSet(), copy->selection.mode));
    return changedCopy(outline, copy);
}

void QZYNffFuncCharImprove::settingsIO(QZYNSettings::IOMode mode)
{
    PNUpdate(m_reference, current, bodySize);
    ImproveParam &r = m_reference;
    auto flags = [&r, mode] {
        uSet.flagsIO(QZYNSettingsKeys::functionKey("improve/flags"), mode, r.extrem_pnt_corr, r.tiny_contours, r.aligned_lines,
                     r.double_points, r.double_contours, r.channelize, r.inflections, r.fit_conic,
                     r.sequence_of_contours, r.overlaps, r.open_contours, r.strt_pnt_corr, r.single_tangent_pnt,
                     r.tangent_continuity);
    };
    static const char *const keys[8] = {"maxshiftext", "maxareatiny", "maxdevalign", "maxdistdblp",
                                        "maxdistdblc", "chantol",     "mindeviflct", "fitctol"};
    const std::array<float *, 8> t = tolerances(r);
    auto floats = [&t, mode] {
        for (size_t i = 0; i < t.size(); ++i)
            uSet.io(QZYNSettingsKeys::functionKey("improve/") + QLatin1String(keys[i]), *t[i], mode,
                    QZYNffImproveParamWidget::ToleranceField);
    };
    if (mode != QZYNSettings::Read) {
        floats();
        flags();
        return;
    }
    flags();
    floats();
    applyReference(bodySize);
}
