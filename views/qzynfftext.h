// A laid-out run of glyphs of one font: placed characters, each with its own
// glyph, pixel size, position, placement and advance adjustments, show
// flags, opacity, colour and code or name label, and text labels (boxes
// with centred captions). One character model per glyph is kept in a cache
// and paints every placed character into an off-screen pixmap. The text
// knows its zoom factor, the bounds of everything placed and the contents
// rectangle a widget shows. No line breaking and no shaping: every
// character carries its own position; the pen helps callers that append.
#pragma once
#include <QColor>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "qzynff.h"
#include "qzynffxnode.h"

class QPainter;
class QZYNffCharacter;
class QZYNffFile;

struct QZYNffTextCharInfo
{
    unsigned glyph = 0;
    double xSize = 0, ySize = 0;
    double x = 0, y = 0;
    double xPlacement = 0, yPlacement = 0, xAdvance = 0, yAdvance = 0;
    int opacity = 0;
    int showFlags = 0;
    unsigned code = 0;
    unsigned selector = 0;
    int codeWidth = 0;
    int selectorWidth = 0;
    bool hex = false;
    QString name;
    QColor colour;
};

struct QZYNffTextLabelInfo
{
    QString caption;
    QRectF rect;
};

class QZYNffText : public QZYNff
{
public:
    QZYNffText();
    virtual ~QZYNffText();
    QZYNffText(const QZYNffText &) = delete;
    QZYNffText &operator=(const QZYNffText &) = delete;

    virtual void setFontInfo(QZYNffFile *file, unsigned fontIndex);
    virtual void setBackgroundColor(const QColor &colour);
    virtual bool saveOutline(int index);
    virtual void updateContentsRect();
    virtual void updateWidget() {}

    // ---- building the text
    void addTextChar(const QZYNffTextCharInfo &info);
    void addTextChar(unsigned glyph, int xSize, int ySize, int x, int y, int xPlacement, int yPlacement, int xAdvance,
                     int yAdvance, int opacity, int showFlags, unsigned code, unsigned selector, int codeWidth,
                     int selectorWidth, bool hex, const QString &name, const QColor &colour);
    void addTextChar(unsigned glyph, double x, double y, int xPlacement, int yPlacement, int xAdvance, int yAdvance);
    void addTextChar(unsigned glyph, int xPlacement, int yPlacement, int xAdvance, int yAdvance);
    void replaceTextChar(int index, const QZYNffTextCharInfo &info);
    void addTextLabel(const QZYNffTextLabelInfo &label);
    void addTextLabel(const QString &caption, const QRectF &rect);
    void addTextLabel(const QString &caption, double x, double y, double width, double height);
    void addTextCharAnchor(unsigned glyph, int a, int b, int c, int d, int);
    void clearTextCharAnchors(unsigned glyph);
    void clearText();
    void makeTestString();
    void makePrinterTestString();

    // ---- zoom and geometry
    void setZoomFactor(int percent);
    QZYNffTextCharInfo zoom(const QZYNffTextCharInfo &info) const;
    QZYNffTextLabelInfo zoom(const QZYNffTextLabelInfo &label) const;
    QPoint zoom(const QPointF &point) const;
    double unzoom(int value) const;
    void updateBounds(const QZYNffTextLabelInfo &label);
    void updateBounds(QZYNffTextCharInfo *info);
    QZYNffText &beginText();
    void endText();
    void textUpdate();
    void textAdvance();

    // ---- characters and painting
    QZYNffCharacter *getChar(unsigned glyph, bool create);
    void clearCharCache();
    void DrawText(QPainter *painter, const QPalette &palette, const QRectF &exposed);

    // ---- fields
    QZYNffXNode fileNode;
    unsigned fontIndex = 0;
    double unitsPerEm = 1000, ascender = 500, descender = -200, typoAscender = 500, typoDescender = -200,
           winAscent = 500, winDescent = 200, fontXMin = 0, fontYMin = -250, fontXMax = 1000, fontYMax = 750;
    int fontFlags = 0;
    int defaultSize = 64;
    int defaultOpacity = 192;
    int defaultShowFlags = 0x200001;
    unsigned defaultCode = 0, defaultSelector = 0;
    int defaultCodeWidth = 0, defaultSelectorWidth = 0;
    bool defaultHex = true;
    QString defaultName;
    QColor defaultColour = Qt::black;
    double penX = 0, penY = 0;
    int zoomFactor = 100;
    QColor backgroundColour = Qt::white;
    unsigned centring = 0;
    bool inBracket = false;
    QRectF bounds;
    double contentsX = 0, contentsY = 0, contentsWidth = 0, contentsHeight = 0;
    double viewWidth = -1, viewHeight = -1;
    double viewPointX = 0, viewPointY = 0;
    QZYNffTextCharInfo lastChar;
    QHash<int, QZYNffCharacter *> charCache;
    QList<QZYNffTextCharInfo> chars;
    QList<QZYNffTextLabelInfo> labels;

protected:
    // Places a character from its zoomed copy at (x, y); null when its model
    // cannot be made.
    QZYNffCharacter *place(const QZYNffTextCharInfo &z, const QZYNffTextCharInfo &r, double x, double y);
};
