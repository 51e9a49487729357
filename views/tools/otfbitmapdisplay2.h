// The embedded bitmap viewer: one glyph bitmap of one strike of the font's
// 'EBLC'/'EBDT' or 'bloc'/'bdat' tables drawn large in a glyph scene with
// its pixel grid (and the outline on request), its metrics as fields bound
// to the strike's values; pixels toggle under a click, strikes are created
// and images and glyph renderings imported. The window holds the form and
// the scene; the behaviour is its editor function's (OTFBitmapFunction).
#pragma once
#include "otfdisplay.h"
#include "ui_otfbitmapdisplay2.h"

class OTFBitmapFunction;
class QZYNffCharacterScene;
class QZYNffOTF;

class OTFBitmapDisplay2 : public OTFDisplay, public Ui::OTFBitmapDisplay2
{
    Q_OBJECT
public:
    explicit OTFBitmapDisplay2(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFBitmapDisplay2() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    OTFBitmapFunction *function() const { return m_function; }
    QZYNffCharacterScene *scene() const { return m_scene; }

public slots:
    void setOTF(QZYNffOTF *otf, uint fontIndex);

private:
    QZYNffCharacterScene *m_scene;
    OTFBitmapFunction *m_function;
};
