// The Italic tool ("Italization"): slants the selected contours of the
// edited glyph by an angle in degrees, every point moving right by the
// tangent of the angle times its height; the advance width stays and the
// side bearings follow, so the glyph's origin does not move. The slant runs
// on a copy of the outline, which becomes the glyph's outline, one undo
// step, only when a point moved. An angle that is not a number, or whose
// tangent exceeds 10 in magnitude (within about 5.7 degrees of a right
// angle), would give a degenerate shear: the tool is then not executable,
// as it is for 0. The angle is stored under "/function/italic/angle".
#pragma once
#include "qzynffitalicparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncCharItalic : public QZYNffFuncCharParDockTool<double, QZYNffItalicParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharItalic(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                         QObject *parent = nullptr);
    ~QZYNffFuncCharItalic() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const double &angle) override;
    void connectW(QZYNffItalicParamWidget *widget) override;

signals:
    void parameterChanged(const double &angle);

public slots:
    void setParameter(const double &angle);
};
