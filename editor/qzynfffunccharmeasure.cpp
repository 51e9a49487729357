#include "qzynfffunccharmeasure.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include "qzyn.h"
#include "qzyngraphicseditorscene.h"
#include "qzynffcharacteritem.h"
#include "qzynmeasuretemplate.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

const int Activities = QZYNEditorFunction::MouseDoubleClick | QZYNEditorFunction::MouseMove |
                       QZYNEditorFunction::MousePress | QZYNEditorFunction::MouseRelease;

// Snapping is off while Shift alone is held.
bool snapping(const QGraphicsSceneMouseEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier;
}

double sq(double x, double y)
{
    return x * x + y * y;
}

} // namespace

QZYNffFuncCharMeasure::QZYNffFuncCharMeasure(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                             QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Measure")), QZYNIcon("ruler"), QZYNShortcut::ToolMeasure,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
}

QZYNffFuncCharMeasure::~QZYNffFuncCharMeasure()
{
    dropTemplate();
}

void QZYNffFuncCharMeasure::tellP(const QZYNMeasureParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharMeasure::connectW(QZYNMeasureParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNMeasureParameter &)), this,
                           SLOT(setParameter(const QZYNMeasureParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNMeasureParameter &)), w,
                           SLOT(setParameter(const QZYNMeasureParameter &)), true);
}

void QZYNffFuncCharMeasure::setParameter(const QZYNMeasureParameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharMeasure::updateActivities()
{
    changeActivity(!action || action->isChecked(), Activities);
    updateTemplate();
}

void QZYNffFuncCharMeasure::updateP()
{
    updateTemplate();
}

void QZYNffFuncCharMeasure::updateCharacterFunction()
{
    updateTemplate();
}

void QZYNffFuncCharMeasure::updateCharacterFunction(double oldBody, double newBody)
{
    if (oldBody == 0)
        oldBody = QZYNLength::StoredBody;
    if (newBody == 0)
        newBody = QZYNLength::StoredBody;
    if (oldBody == newBody)
        return;
    const double f = newBody / oldBody;
    QZYNMeasureParameter p = current;
    p.x1 = float(p.x1 * f);
    p.y1 = float(p.y1 * f);
    p.x2 = float(p.x2 * f);
    p.y2 = float(p.y2 * f);
    setParameterValue(p);
}

void QZYNffFuncCharMeasure::settingsIO(QZYNSettings::IOMode mode)
{
    const bool scaled = bodySize != 0 && bodySize != QZYNLength::StoredBody;
    const double toStored = scaled ? QZYNLength::StoredBody / bodySize : 1.0;
    float *const v[] = {&current.x1, &current.y1, &current.x2, &current.y2};
    const char *const keys[] = {"measure/x1", "measure/y1", "measure/x2", "measure/y2"};
    QZYNMeasureParameter p = current;
    float *const r[] = {&p.x1, &p.y1, &p.x2, &p.y2};
    for (int i = 0; i < 4; ++i) {
        float stored = float(*v[i] * toStored);
        uSet.io(QZYNSettingsKeys::functionKey(QLatin1String(keys[i])), stored, mode,
                QZYNMeasureParamWidget::LengthField);
        if (mode == QZYNSettings::Read)
            *r[i] = scaled ? float(stored * bodySize / QZYNLength::StoredBody) : stored;
    }
    if (mode == QZYNSettings::Read)
        setParameterValue(p);
}

float QZYNffFuncCharMeasure::originOffset(const QZYNOutline *o)
{
    const rwb_data *b = o->buffer();
    return float(rwb_xmin(b) - float(rwb_lsb(b)));
}

bool QZYNffFuncCharMeasure::outlinePointOrMetricsHit(const QGraphicsSceneMouseEvent *event, float &x, float &y,
                                                     int tol) const
{
    if (!event || !item)
        return false;
    QZYNOutline *o = itemOutline();
    const rwb_data *b = o ? o->buffer() : nullptr;
    if (!b || !b->x || !b->y)
        return false;
    const double ox = originOffset(o);
    const QPointF c[2] = {QPointF(ox, 0), QPointF(ox + rwb_twid(b), 0)};
    const QPointF m = characterPos(event->scenePos());
    const QZYNCharTrans &t = item->trans;
    double tolerance = tol != 0 && editorScene() ? editorScene()->sceneTol(event, tol) : std::abs(tol);
    tolerance *= t.viewSizeX != 0 ? t.glyphSizeX / t.viewSizeX : 0;
    double best = tolerance * tolerance;
    int chosen = -1;
    for (int i = 0; i < 2; ++i) {
        const double d = sq(c[i].x() - m.x(), c[i].y() - m.y());
        if (d <= best) {
            chosen = i;
            best = d;
        }
    }
    const int hit = outlinePointHit(event, tol);
    if (hit >= 0 && (chosen < 0 || sq(b->x[hit] - m.x(), b->y[hit] - m.y()) <= best)) {
        x = b->x[hit];
        y = b->y[hit];
        return true;
    }
    if (chosen < 0)
        return false;
    x = float(c[chosen].x());
    y = float(c[chosen].y());
    return true;
}

bool QZYNffFuncCharMeasure::getChaPos(const QGraphicsSceneMouseEvent *event, bool snap, float &x, float &y) const
{
    if (!event || !item)
        return false;
    if (!snap || !outlinePointOrMetricsHit(event, x, y, -1)) {
        const QPointF m = characterPos(event->scenePos());
        x = float(m.x());
        y = float(m.y());
    }
    if (QZYNOutline *o = itemOutline())
        x -= originOffset(o);
    return true;
}

void QZYNffFuncCharMeasure::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    float x = 0, y = 0;
    if (!getChaPos(event, snapping(event), x, y))
        return;
    setParameterValue(QZYNMeasureParameter{x, y, x, y});
    m_dragging = true;
}

void QZYNffFuncCharMeasure::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    float x = 0, y = 0;
    if (!m_dragging || !getChaPos(event, snapping(event), x, y))
        return;
    QZYNMeasureParameter p = current;
    p.x2 = x;
    p.y2 = y;
    setParameterValue(p);
}

void QZYNffFuncCharMeasure::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The right release runs nothing here.
    event->accept();
    m_dragging = false;
}

void QZYNffFuncCharMeasure::dropTemplate()
{
    if (!m_template)
        return;
    if (QGraphicsScene *s = m_template->scene())
        s->removeItem(m_template);
    delete m_template;
    m_template = nullptr;
}

void QZYNffFuncCharMeasure::updateTemplate()
{
    if (action && !action->isChecked())
        return dropTemplate();
    QZYNOutline *o = itemOutline();
    if (!o || !editorScene())
        return dropTemplate();
    const float offset = originOffset(o);
    if (m_template) {
        if (!m_template->beginEdit())
            return;
        m_template->setCharTrans(item->trans, offset);
        m_template->x1 = current.x1;
        m_template->y1 = current.y1;
        m_template->x2 = current.x2;
        m_template->y2 = current.y2;
        m_template->endEdit();
        return;
    }
    m_template = new QZYNMeasureTemplate;
    m_template->setZValue(3000);
    m_template->setCharTrans(item->trans, offset);
    m_template->x1 = current.x1;
    m_template->y1 = current.y1;
    m_template->x2 = current.x2;
    m_template->y2 = current.y2;
    editorScene()->addItem(m_template);
}
