/*
 * Keeps the grid tool's parameters in two records and moves them between the page, the settings
 * and the glyph's guide lines. current holds the distances in the edited font's units, m_reference
 * at the stored body. Settings and body changes first take current into the reference with
 * PNUpdate; after a read or a new body a scaled copy goes back through setParameterValue. execute
 * and changeGridData hand a grid to the guide lines.
 */
#include "gridfunction.h"

#include <QCoreApplication>

#include "qzynffcharacteritem.h"
#include "qzynguidelines.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The settings' switch word of a grid record.
int gridFlags(const grid_data &d)
{
    // A value other than 2 counts as the first choice. Method 2, origin 1 and the em limit
    // switched on give 1 | 0 | 4 = 5, which settingsIO decodes into the same three values.
    return (d.grid_method == 2 ? 1 : 0) | (d.origin_x == 2 ? 2 : 0) | (d.inside_em_only != 0 ? 4 : 0);
}

} // namespace

template <> void PScale<grid_data>(grid_data &d, double fromBody, double toBody)
{
    d.x_dist = QZYNLength::scaled(d.x_dist, fromBody, toBody);
    d.y_dist = QZYNLength::scaled(d.y_dist, fromBody, toBody);
}

template <> void PNUpdate<grid_data>(grid_data &reference, const grid_data &current, double currentBody)
{
    // The distances need the old reference beside the new values, so the result is built in a copy
    // and assigned last.
    grid_data n = current;
    n.x_dist = QZYNLength::updated(reference.x_dist, current.x_dist, currentBody);
    n.y_dist = QZYNLength::updated(reference.y_dist, current.y_dist, currentBody);
    reference = n;
}

GridFunction::GridFunction(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Grid")), QZYNIcon("gridlines"), QZYNShortcut::ToolGrid,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
    ZynGuidelines gl;
    zynguidelines_init(&gl);
    current = gl.griddata;
    m_reference = gl.griddata;
    zynguidelines_exit(&gl);
}

GridFunction::~GridFunction() = default;

// Distances must be above zero, while a count of zero lines passes. A method other than 1 or 2 is
// refused.
int GridFunction::checkP() const
{
    if (current.grid_method == 1)
        return current.x_dist > 0 && current.y_dist > 0 ? 1 : 0;
    if (current.grid_method == 2)
        return current.x_num >= 0 && current.y_num >= 0 ? 1 : 0;
    return 0;
}

void GridFunction::tellP(const grid_data &p)
{
    emit parameterChanged(p);
}

void GridFunction::connectW(GridParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const grid_data &)), this,
                           SLOT(setParameter(const grid_data &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const grid_data &)), w,
                           SLOT(setParameter(const grid_data &)), true);
}

void GridFunction::setParameter(const grid_data &p)
{
    setParameterValue(p);
}

void GridFunction::settingsIO(QZYNSettings::IOMode mode)
{
    PNUpdate(m_reference, current, bodySize);
    using QZYNSettingsKeys::functionKey;
    constexpr QZYNValueType number = GridParamWidget::NumberField;
    int flags = gridFlags(m_reference);
    uSet.numberIO(functionKey("grid/flags"), flags, mode);
    uSet.storedLengthIO(functionKey("grid/xdist"), m_reference.x_dist, mode, number, bodySize);
    uSet.storedLengthIO(functionKey("grid/ydist"), m_reference.y_dist, mode, number, bodySize);
    uSet.io(functionKey("grid/xnum"), m_reference.x_num, mode, number);
    uSet.io(functionKey("grid/ynum"), m_reference.y_num, mode, number);
    if (mode != QZYNSettings::Read)
        return;
    m_reference.grid_method = (flags & 1) ? 2 : 1;
    m_reference.origin_x = (flags & 2) ? 2 : 1;
    m_reference.inside_em_only = (flags & 4) ? 1 : 0;
    // Scaled in a copy, so that the reference keeps its stored units.
    grid_data c = m_reference;
    PScale(c, QZYNLength::StoredBody, bodySize);
    setParameterValue(c);
}

void GridFunction::updateCharacterFunction(double oldBody, double newBody)
{
    // current is still in units of the old body here, so it must be taken over with oldBody before
    // anything is scaled to newBody.
    PNUpdate(m_reference, current, oldBody);
    grid_data c = m_reference;
    PScale(c, QZYNLength::StoredBody, newBody);
    setParameterValue(c);
    changeGridData(current, false);
}

bool GridFunction::changeGridData(const grid_data &data, bool withEdit) const
{
    if (!item)
        return false;
    QZYNGuideLines &lines = itemGuideLines();
    if (PEqual(lines.guidelines().griddata, data))
        return false;
    // A refused edit returns before the lines change, and endEdit follows only a beginEdit that
    // succeeded.
    if (withEdit && !item->beginEdit())
        return false;
    lines.setGridData(data);
    if (withEdit)
        item->endEdit();
    return true;
}

void GridFunction::execute()
{
    if (!item || !item->beginEdit())
        return;
    itemGuideLines().setGridData(current);
    QZYNCharSettings s = item->settings;
    // The flag is added to those already set, so the other guide flags keep their state.
    s.setGuideflags(s.guideflags() | QZYNffCharacter::GuideLineShowGrid);
    item->changeSettings(s);
    item->endEdit();
}
