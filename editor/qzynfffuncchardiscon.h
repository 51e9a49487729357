// The disconnector tools of the glyph editor, which cut an outline apart
// into separately closed contours:
// - "T-Disconnector" cuts between two on-curve points, the two selected or,
//   with nothing selected, the two nearest a right-button click;
// - "X-Disconnector" separates contours crossing near a clicked centre (or
//   at four selected points);
// - "I-Disconnector" cuts along a line: the glyph guideline nearest a
//   right click, the line through two selected points, or a line dragged
//   with the right button (shown as a rubber band while dragged).
// T and I overlap the separated parts by a length in the edited font's
// units, stored for 15000 units under "/function/tdiscon/overlap" and
// "/function/idiscon/overlap". Each cut runs on a copy of the outline, which
// becomes the glyph's outline, one undo step, only when the worker
// succeeded and the outline changed.
#pragma once
#include "qzynffdisconparamwidget.h"
#include "qzynfffunccharpardocktool.h"

template <> void PScale<tdisconnector_parameter>(tdisconnector_parameter &p, double fromBody, double toBody);
template <> void PNUpdate<tdisconnector_parameter>(tdisconnector_parameter &reference,
                                                   const tdisconnector_parameter &current, double currentBody);
template <> void PScale<idisconnector_parameter>(idisconnector_parameter &p, double fromBody, double toBody);
template <> void PNUpdate<idisconnector_parameter>(idisconnector_parameter &reference,
                                                   const idisconnector_parameter &current, double currentBody);

class QZYNffFuncCharTDiscon : public QZYNffFuncCharScaledParTool<tdisconnector_parameter, QZYNffTDisconParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharTDiscon(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharTDiscon() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const tdisconnector_parameter &p) override;
    void connectW(QZYNffTDisconParamWidget *widget) override;

signals:
    void parameterChanged(const tdisconnector_parameter &p);

public slots:
    void updateActivities() override;
    void setParameter(const tdisconnector_parameter &p);
};

class QZYNffFuncCharXDiscon : public QZYNffFuncCharParDockTool<midpoint, QZYNffXDisconParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharXDiscon(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharXDiscon() override;

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const midpoint &p) override;
    void connectW(QZYNffXDisconParamWidget *widget) override;

signals:
    void parameterChanged(const midpoint &p);

public slots:
    void updateActivities() override;
    void setParameter(const midpoint &p);
};

class QZYNffFuncCharIDiscon : public QZYNffFuncCharScaledParTool<idisconnector_parameter, QZYNffIDisconParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharIDiscon(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharIDiscon() override;

    bool lineDragged() const { return m_lineDrag; }

    void updateGraphicsView(QGraphicsView *view, bool removing) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const idisconnector_parameter &p) override;
    void connectW(QZYNffIDisconParamWidget *widget) override;

signals:
    void parameterChanged(const idisconnector_parameter &p);

public slots:
    void updateActivities() override;
    void setParameter(const idisconnector_parameter &p);

private:
    bool m_lineDrag = false;
};
