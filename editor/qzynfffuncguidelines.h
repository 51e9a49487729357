// The guidelines tool ("Guidelines"): one guideline set applied to the
// edited glyph's guide lines. Its font guidelines (horizontal and vertical
// lines, metric lines, em square, frame, italic angle) are edited in the
// page, "Default" takes them from the font; its glyph guidelines are put
// through outline points with the mouse: left a horizontal line, middle a
// vertical one, right twice a diagonal or parabolic line through two
// points; Ctrl + left drags a copy of the nearest one, Ctrl + middle moves
// it, Ctrl + right removes it. x values count from the glyph origin. The
// outline is never touched and no undo step is left; the font guidelines
// are stored for a body of 15000 units.
#pragma once
#include "qzynfffunccharpardocktool.h"
#include "qzynguidelinesparamwidget.h"
#include "zynguidelines.h"

template <> void PScale<ZynGuidelines>(ZynGuidelines &set, double fromBody, double toBody);
template <> void PNUpdate<ZynGuidelines>(ZynGuidelines &reference, const ZynGuidelines &current, double currentBody);

class QZYNffFuncGuidelines : public QZYNffFuncCharParDockTool<ZynGuidelines, QZYNGuidelinesParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncGuidelines(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                         QObject *parent = nullptr);
    ~QZYNffFuncGuidelines() override;

    const ZynGuidelines &reference() const { return m_reference; }
    int firstPoint() const { return m_firstPoint; }
    int pressCode() const { return m_pressCode; }

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void updateCharacterFunction() override;
    void updateCharacterFunction(double oldBody, double newBody) override;
    int checkP() const override;
    void tellP(const ZynGuidelines &p) override;
    void connectW(QZYNGuidelinesParamWidget *widget) override;

    // Hands the set's font guidelines to the glyph's guide lines when they
    // differ (with withEdit inside the item's edit bracket); whether they did.
    bool changeGuidelines(const ZynGuidelines &set, bool withEdit) const;

signals:
    void parameterChanged(const ZynGuidelines &p);

public slots:
    void execute() override;
    void reset() override;
    void updateActivities() override;
    void setParameter(const ZynGuidelines &p);

private:
    // The font guidelines of the edited glyph's font in a new set; false
    // without a font.
    bool fontDefaults(ZynGuidelines &set) const;
    // Outline x to guideline x: lsb - xmin of the loaded outline, else 0.
    float originShift() const;

    int m_firstPoint = -1;
    double m_pressX = 0, m_pressY = 0;
    int m_pressCode = -1;
    ZynGuidelines m_reference;
};
