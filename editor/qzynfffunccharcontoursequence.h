// The contour sequence tool ("Sequence of Points / Contours"): in point
// selection mode it makes the selected point the start point of its closed
// contour; in the contour-level modes it moves the selected contours to the
// end or to the start of the glyph's contour list, or brings all contours
// into the outline checker's standard order. With "Move by Mouse Click" a
// left click picks the point or contour nearest to the pointer and runs the
// tool at once. The work is done on a copy of the outline, which becomes the
// glyph's outline, one undo step, only when the order changed. The mode is
// stored under "/function/csq/mode".
#pragma once
#include "qzynffcontoursequenceparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncCharContourSequence : public QZYNffFuncCharParDockTool<int, QZYNffContourSequenceParamWidget>
{
    Q_OBJECT
public:
    // Bits of the mode and of the executable state.
    enum ModeBits { MoveToStart = 0, MoveToEnd = 1, Automatic = 2, ByClick = 4 };
    enum StateBits { StateExecutable = 1, StateAutomatic = 2, StatePointMode = 4 };

    QZYNffFuncCharContourSequence(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                                  QObject *parent = nullptr);
    ~QZYNffFuncCharContourSequence() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void updateP() override;
    void tellP(const int &mode) override;
    void connectW(QZYNffContourSequenceParamWidget *widget) override;

signals:
    void parameterChanged(const int &mode);

public slots:
    void updateActivities() override;
    void setParameter(const int &mode);

private:
    QZYNOutline *moveStartPoint(QZYNOutline *outline);
    QZYNOutline *moveContours(QZYNOutline *outline);
    void warn(const QString &text) const;
};
