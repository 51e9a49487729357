// The geometry and content of a grid of glyph cells over the glyph set of a
// font: divides a pixel rectangle into equal cells whose proportions follow
// the font's box, computes the rows the glyph set needs and how far it
// scrolls, maps a point to a cell, fills a page of cell widgets from a row
// on (cells made once per position and reused; hidden, never deleted) and
// paints a page of cells into a painter. The font grid widget lays its cells
// out with it; printing draws its pages with DrawPage.
#pragma once
#include <QPalette>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include "qzynffcharset.h"

class QPainter;
class QWidget;
class QZYNffCharWidget;

class QZYNffFontLayout : public QZYNffCharset
{
public:
    QZYNffFontLayout();
    ~QZYNffFontLayout() override;

    void onFontInfoChanged() override;
    void onFontIndexChanged() override;
    // A new cell widget, child of parent, named name; cells do not reload
    // when the file's changed flag flips.
    virtual QZYNffCharWidget *createCharWidget(QWidget *parent, const QString &name);

    bool changeShowFlags(int flags);
    bool changeShowFlags(int mask, bool set);
    void updateFontInfo();
    void splitFontDisplay(const QRect &rect, int minWidth);
    void splitFontPages(int &scrollRows, int &pageStep);
    QRectF charRectAt(const QPointF &point, int &row, int &col);
    void updateCharWidgets(QWidget *container);
    void updateCharWidgetPage(QWidget *container, int topRow);
    void updateCharWidgetPageHilite(QWidget *container, int topRow);
    void DrawPage(QPainter *painter, const QPalette &palette, int firstRow);

    int columns = 10;
    int zoomIndex = 5;
    int showFlags = 0x20C091;
    int originX = 0, originY = 0;
    int cols = 0;
    int rows = 0;
    int cellWidth = 0, cellHeight = 0;
    double cellAspect = 1;
    QString rangeText;

protected:
    // The cell numbered i of the container, or null.
    static QZYNffCharWidget *cellAt(QWidget *container, int i);
    // The cell label of an entry, for a cell widget or a painted cell.
    struct Label
    {
        bool byCode = false;
        QString name;
        unsigned code = 0, varsel = 0;
        int codeBytes = 4, varselBytes = 0;
        bool hex = false;
    };
    Label cellLabel(const ZYNCode &code, bool codeList) const;
};
