// The grid tool ("Grid"): lays a rectangular grid over the edited glyph,
// its lines either a distance apart in font units or a number of them per
// em square, its x origin at the left side bearing point or at the glyph's
// xMin, optionally inside the em square only. Running it hands the grid to
// the glyph's guide lines and switches on their "Grid" display; the outline
// is never touched and no undo step is left. The distances are stored for a
// body of 15000 units and shown rescaled to the edited font.
#pragma once
#include "gridparamwidget.h"
#include "qzynfffunccharpardocktool.h"
#include "zynguidelines.h"

template <> void PScale<grid_data>(grid_data &d, double fromBody, double toBody);
template <> void PNUpdate<grid_data>(grid_data &reference, const grid_data &current, double currentBody);

class GridFunction : public QZYNffFuncCharParDockTool<grid_data, GridParamWidget>
{
    Q_OBJECT
public:
    GridFunction(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                 QObject *parent = nullptr);
    ~GridFunction() override;

    const grid_data &reference() const { return m_reference; }

    void settingsIO(QZYNSettings::IOMode mode) override;
    void updateCharacterFunction(double oldBody, double newBody) override;
    using QZYNffFuncCharParDockTool::updateCharacterFunction;
    int checkP() const override;
    void tellP(const grid_data &p) override;
    void connectW(GridParamWidget *widget) override;

    // Hands the grid to the glyph's guide lines when theirs differs (with
    // withEdit inside the item's edit bracket); whether it did.
    bool changeGridData(const grid_data &data, bool withEdit) const;

signals:
    void parameterChanged(const grid_data &p);

public slots:
    void execute() override;
    void setParameter(const grid_data &p);

private:
    // The distances for a body of 15000 units, as stored.
    grid_data m_reference;
};
