// The editor function of the colour glyph viewer: it draws the layers of the
// base glyph record selected in the viewer's 'COLR' table (or the selected
// layer rows of an expanded record) stacked at one place, each filled with
// its colour from the first 'CPAL' palette, names the drawn glyphs in the
// window title, redraws when the font's 'COLR' or 'CPAL' changes and keeps
// the drawing fitted to its view.
#pragma once
#include <vector>

#include "qzynfftextfunction.h"
#include "zynselection.h"

class QGraphicsView;
class QZYNffFile;
class QZYNffWidget;

class OTFColrFunction : public QZYNffTextFunction
{
    Q_OBJECT
public:
    OTFColrFunction(QZYNffItemText *text, QZYNffTextScene *scene = nullptr, QObject *parent = nullptr);
    ~OTFColrFunction() override;

    void mediate(QZYNffWidget *widget);
    // The base glyph record to draw (-1 for none) and the layer indexes.
    int getSelectedBaseIndex(zynselection<unsigned long> &layers);
    void updateWindowTitle(QZYNffFile *file, unsigned fontIndex, const std::vector<int> &gids);
    void updateGraphicsView(QGraphicsView *view, bool remove) override;

public slots:
    void setFontinfo(QZYNffFile *file, uint fontIndex);
    void updateDisplay();
    void watchFormat();

private:
    QZYNffWidget *m_widget = nullptr;
};
