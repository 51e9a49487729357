// The colour glyph viewer: a drawing of the chosen 'COLR' base glyph record's
// layers in the colours of the first 'CPAL' palette above the node table of
// the font's base glyph records. The drawing is the work of the editor
// function OTFColrFunction of the text view's scene.
#pragma once
#include "otfdisplay.h"
#include "ui_otfcolrdisplay.h"

class OTFColrFunction;
class QZYNffOTF;

class OTFColrDisplay : public OTFDisplay, public Ui::OTFColrDisplay
{
    Q_OBJECT
public:
    explicit OTFColrDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFColrDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    // The scene editor's colour function, null when there is none.
    OTFColrFunction *colrFunction() const;

public slots:
    void setOTF(QZYNffOTF *otf, uint fontIndex);
};
