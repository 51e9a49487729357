// The channelize tool ("Channelize"): x and y values of the selected points
// (every point when none is selected) that lie within the tolerance of each
// other are moved onto common channel values, vertical channels slanted by
// the italic angle (radians), through the library's velmo_channelize. A
// right click on the canvas or the page's button runs it. The work is done
// on a copy of the outline, which becomes the glyph's outline, one undo
// step, only when the worker succeeded and a point moved. The tolerance is
// stored for a body of 15000 units under "/function/channelize/".
#pragma once
#include "qzynffchannelizeparamwidget.h"
#include "qzynfffunccharpardocktool.h"

template <> void PScale<channelize_parameter>(channelize_parameter &p, double fromBody, double toBody);
template <>
void PNUpdate<channelize_parameter>(channelize_parameter &reference, const channelize_parameter &current,
                                    double currentBody);

class QZYNffFuncChannelize : public QZYNffFuncCharScaledParTool<channelize_parameter, QZYNffChannelizeParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncChannelize(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                         QObject *parent = nullptr);
    ~QZYNffFuncChannelize() override;

    static channelize_parameter defaults();

    void settingsIO(QZYNSettings::IOMode mode) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const channelize_parameter &p) override;
    void connectW(QZYNffChannelizeParamWidget *widget) override;

signals:
    void parameterChanged(const channelize_parameter &p);

public slots:
    void updateActivities() override;
    void setParameter(const channelize_parameter &p);
};
