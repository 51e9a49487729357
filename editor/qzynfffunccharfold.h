// The Mirror and Fold tool ("Mirror and Fold"): mirrors the selected points
// about the centre of their bounding box (left / right, top / bottom or
// both, modes 1 to 3) or folds them (modes 4 to 11): one half or quadrant
// stays and is completed by its mirror images. Folding needs ZQ outlines;
// on others it changes nothing. The worker runs on a copy of the outline,
// which becomes the glyph's outline, one undo step under the mode's caption,
// only when the worker succeeded and a point changed. The mode is stored
// under "/function/fold/mode".
#pragma once
#include "foldparaminit.h"
#include "qzynfffoldparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncCharFold : public QZYNffFuncCharParDockTool<int, QZYNffFoldParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharFold(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                       QObject *parent = nullptr);
    ~QZYNffFuncCharFold() override;

    // The undo caption of a mode: its own for 1 to 11, the tool's otherwise.
    static QString modeCaption(int mode);

    void settingsIO(QZYNSettings::IOMode mode) override;
    QString undoCaption() const override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const int &mode) override;
    void connectW(QZYNffFoldParamWidget *widget) override;

signals:
    void parameterChanged(const int &mode);

public slots:
    void setParameter(const int &mode);
};
