// The sense of rotation tool ("Sense of Rotation"): sets the direction the
// selected contours run in: reversed, all clockwise or counter-clockwise,
// by nesting with the filled area to the right ("Right Black") or to the
// left ("Left Black"), or the outline kind's standard ("Automatic"). Only
// contours whose sense changes have their points reversed. The work is done
// on a copy of the outline, which becomes the glyph's outline, one undo
// step, only when a contour changed. The mode is stored under
// "/function/sor/mode".
#pragma once
#include "qzynfffunccharpardocktool.h"
#include "qzynffsenseofrotationparamwidget.h"

class QZYNffFuncCharSenseOfRotation : public QZYNffFuncCharParDockTool<int, QZYNffSenseOfRotationParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharSenseOfRotation(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                                  QObject *parent = nullptr);
    ~QZYNffFuncCharSenseOfRotation() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const int &mode) override;
    void connectW(QZYNffSenseOfRotationParamWidget *widget) override;

signals:
    void parameterChanged(const int &mode);

public slots:
    void setParameter(const int &mode);
};
