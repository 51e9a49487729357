// The measure tool's record: the ruler's start and end point in font units,
// x measured from the glyph origin, y from the baseline.
#pragma once
#include <QMetaType>

struct QZYNMeasureParameter
{
    float x1, y1, x2, y2;
};
Q_DECLARE_METATYPE(QZYNMeasureParameter)
