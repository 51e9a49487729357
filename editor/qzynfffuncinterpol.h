// The interpolation tool ("Interpolation"): adds to the edited glyph an
// outline between two sources, weighted by an x and a y factor and shifted
// by an x and a y offset (rwb_interpol). The sources are two glyphs of any
// open fonts, chosen on the page, or (In-Glyph) two groups of contours of
// the edited glyph picked on the canvas: left click group 1, Shift+left or
// middle click group 2, Control toggles, a double click takes the nearest
// contour, a press on empty canvas drags a rubber band. With Complex the
// sources are made point-compatible first (rwb_interpol_prepare).
//
// The first execute() opens one undoable edit and shows the result; a modal
// control dialog moves factors and offsets while the glyph follows; a
// second execute() commits (the added points selected), cancel() restores
// the glyph and drops the undo entry. A pending interpolation to which
// nothing was added ends as a cancel; a source whose file closes is
// forgotten (the pending interpolation cancelled first); leaving the scene
// cancels too. Factors, offsets, body size and flags are stored under
// "/function/interpol/".
#pragma once
#include "qzynffinterpolparameter.h"
#include "qzynffinterpolparamwidget.h"
#include "qzynfffunccharpardocktool.h"
#include "qzynffxnode.h"

#include <memory>

struct rwb_data;
class QZYNffCharacter;
class QZYNffInterpolControl;

class QZYNffFuncCharInterpol : public QZYNffFuncCharParDockTool<QZYNffInterpolParameter, QZYNffInterpolParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharInterpol(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                           QObject *parent = nullptr);
    ~QZYNffFuncCharInterpol() override;

    static void initParameter(QZYNffInterpolParameter &p);

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateGraphicsView(QGraphicsView *view, bool remove) override;
    void updateScene(bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    void updateCharacterFunction() override;
    using QZYNffFuncCharParDockTool::updateCharacterFunction;
    int checkP() const override;
    void updateP() override;
    void tellP(const QZYNffInterpolParameter &p) override;
    void connectW(QZYNffInterpolParamWidget *widget) override;

    bool checkSourceRwbData() const { return sourceRwb[0] != nullptr; }
    bool checkSourceInGlyph(const QZYNffInterpolParameter &p) const;
    void setSourceInGlyph(QZYNffInterpolParameter &p) const;
    QZYNOutline *restoreOutline(QZYNOutline *outline);

    // For tests and the window: the source models, the prepared buffers,
    // the pending state and the control dialog of a window.
    QZYNffCharacter *sourceModel(int i) const { return sourceChar[i & 1]; }
    const rwb_data *preparedSource(int i) const { return sourceRwb[i & 1]; }
    bool isPending() const { return pendingOutline != nullptr; }
    int mode() const { return interpolMode; }
    bool rubberBand() const { return (rubberBandActive & 1) != 0; }
    QZYNffInterpolControl *controlDialog(QMainWindow *window) const;

signals:
    void parameterChanged(const QZYNffInterpolParameter &p);
    void executeWhyChanged(const QString &why);

public slots:
    void updateActivities() override;
    void cancel() override;
    void execute() override;
    void watchBaseFormat();
    void setParameter(const QZYNffInterpolParameter &p);

private slots:
    void forgetClosedSources();

private:
    void setExecuteWhy(const QString &why);
    QString m_why;

private:
    void clearSourceRwbData();
    void updateSourceRwbData();
    void updateInGlyphExtraSelection(bool remove);
    void updateInterpolItem(int source);
    void makeInterpolItem(int source, bool remove);
    // The source's contours as a contour selection of a model's outline.
    static QZYNOutlineSelection contourSelection(const zynselection<uint32_t> &contours);
    bool isActive() const;
    // Ends a pending interpolation without commit (glyph restored, undo entry dropped).
    void dropPending();
    void forgetSource(QZYNffInterpolParameter &p, int i) const;
    bool pick(QGraphicsSceneMouseEvent *event, int source, int flags, const QPointF &p2, double tolerance,
              QZYNffInterpolParameter &r, int *flagsOut);

    QZYNffCharacter *sourceChar[2] = {nullptr, nullptr};
    rwb_data *sourceRwb[2] = {nullptr, nullptr};
    QZYNOutline *pendingOutline = nullptr;
    // The glyph as it was when the interpolation began, for the report of
    // contours its result makes cross.
    std::unique_ptr<QZYNOutline> pendingInput;
    int savedPointCount = -1;
    int interpolMode = 7;
    double savedLsb = 0;
    double savedTwid = 0;
    QZYNffXNode sourceWatch[2];
    int rubberBandActive = 0;
    bool m_installing = false;
};
