// One glyph shown large at a chosen pixel size inside a scrollable view: a
// text scroll area whose text holds at most one character, the shown glyph,
// driven with a GID, a pixel size, the code and name to label it with and
// show flags, and reloading on changes of the file that concern the glyph.
#pragma once
#include "qzyncharsettings.h"
#include "qzynfftextwidget.h"

class QZYNffCharScrollArea : public QZYNffTextScrollArea
{
    Q_OBJECT
public:
    explicit QZYNffCharScrollArea(QWidget *parent = nullptr);

    int GID() const;
    int pixelSize() const;

signals:
    void gidChanged(int);

public slots:
    void setCharInfo(uint gid);
    void setPixelSize(int ppem);
    void setGlyphName(QString rname);
    void setGlyphName();
    void setGlyphCode(uint code, uint varsel, int cwid, int vswid, bool bhex);
    void setShowFlags(QZYNCharSettings cs);
    void setShowImage(bool bshow);
    void setShowOutline(bool bshow);
    void setShowPoints(bool bshow);
    void setShowNumbers(bool bshow);
    void setShowFontBox(bool bshow);
    void setShowAscender(bool bshow);
    void setShowDescender(bool bshow);
    void setShowTypoAscender(bool bshow);
    void setShowTypoDescender(bool bshow);
    void setShowWinAscender(bool bshow);
    void setShowWinDescender(bool bshow);
    void setShowGridFit(bool bshow);
    void setShowGrayScale(bool bshow);
    void setShowHinting(bool bshow);
    void changeShowFlags(int flags);
    void changeShowFlags(bool bset, int mask);
    void watchFormat(const char *path);

private:
    void updateFontData();
};
