// The single-window strike viewer: one glyph of one embedded bitmap strike
// in a plain glyph widget, chosen by table pair, strike size, strike
// position and glyph id as in the embedded bitmap viewer, with the glyph's
// bitmap metrics as fields bound to the strike's values. No pixel editing,
// no strike creation and no import.
#pragma once
#include "otfdisplay.h"
#include "qzynffxnode.h"
#include "ui_otfbitmapdisplay.h"

class QZYNffFile;
class QZYNffOTF;

class OTFBitmapDisplay : public OTFDisplay, public Ui::OTFBitmapDisplay
{
    Q_OBJECT
public:
    explicit OTFBitmapDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFBitmapDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffFile *filenode() const;
    unsigned fontindex() const;
    int strikeindex() const;
    int ebflags() const;
    int GID();
    QString glyphname();
    QByteArray metricspath(const char *name);
    int findStrikeIndexByGID(int gid);
    QZYNffXNode &sizeTableHandle() { return m_sizeTable; }
    QZYNffXNode &strikeHandle() { return m_strike; }

public slots:
    void setOTF(QZYNffOTF *otf, uint fontIndex);
    void setFontIndex(int index);
    void setEbdtBdatIndex();
    void setSizeIndex();
    void setStrikeIndex();
    void setNextGID(int gid);

private slots:
    // The file went: nothing is shown and nothing refers to it any more.
    void forgetFile();

private:
    int strikeGID(int index);
    void updateEBDTbdatCombo();
    void updateCharWidgetShowFlags();
    void updateSizeTableNode();
    void updateSizeCombo();
    void updateCharWidgetPixelSize();
    void updateStrikeNode();
    void updateScroll();
    void updateGIDSpinBoxRange();
    void updateCharWidgetGID();
    void updateGIDSpinBoxValue();
    void plugInGlyphInfoControls();
    void updateAll();
    void updateFromShowFlags();
    void updateFromPixelSize();

    QZYNffXNode m_sizeTable;
    QZYNffXNode m_strike;
};
