// Small helpers of the graphics editor.
#pragma once
#include <QRectF>

class QZYNGraphics
{
public:
    // The largest rectangle centred on the origin: left and top at minus half
    // the largest double, width and height the largest double.
    static QRectF universe();
};
