// The Merge tool ("Merge"): adds the outline of a glyph of any open font
// (the accent) to the edited glyph (the base), placed by one of seven
// rules, raised by an offset, keeping the base's advance box or taking the
// rule's. The source is chosen on the page or by dragging glyphs from a font
// view onto the canvas: a plain left drop opens the parameters as a modal
// dialog, a drop with Shift, Ctrl or Alt or with the right button merges at
// once. The lengths are stored for 15000 units under "/function/merge/";
// the source is never stored, and forgotten when its file closes. The merge
// runs on a copy of the outline, committed, one undo step, only when the
// outline changed.
#pragma once
#include "qzynffmergeparamwidget.h"
#include "qzynfffunccharmergeparameter.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncCharMerge : public QZYNffFuncCharScaledParTool<QZYNffFuncCharMergeParameter, QZYNffMergeParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharMerge(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                        QObject *parent = nullptr);
    ~QZYNffFuncCharMerge() override;

    static void initParameter(QZYNffFuncCharMergeParameter &p);
    // The merge proper: the record's source glyph placed into outline (a
    // copy; null when nothing changed or the source cannot be loaded).
    static QZYNOutline *editOutline(const QZYNffFuncCharMergeParameter &p, double italicAngle, QZYNOutline *outline);
    // Whether the source's outline kind can be merged into the edited one's;
    // the refusal shown and logged.
    bool checkOutlineTypes();
    // Without a source: the first open font and its first glyph.
    void offerFirstSource();
    QZYNffFuncCharMergeParameter dropParameter(QGraphicsSceneDragDropEvent *event) const;
    bool dialogRequested() const { return m_dialogRequested; }

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const QZYNffFuncCharMergeParameter &p) override;
    void connectW(QZYNffMergeParamWidget *widget) override;

signals:
    void parameterChanged(const QZYNffFuncCharMergeParameter &p);

public slots:
    void cancel() override;
    void execute() override;
    void setParameter(const QZYNffFuncCharMergeParameter &p);

private slots:
    void forgetClosedSource();

private:
    int m_dragButtons = 0;
    bool m_dialogRequested = false;
    bool m_sourceOffered = false;
};
