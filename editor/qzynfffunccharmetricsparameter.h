// The metrics of one glyph as the metrics panel edits them: whether the font
// has vertical metrics, the side bearings and advances, the bounding box and
// the numbers of points and contours. The record has a hole after vertical,
// so it is compared and copied field by field.
#pragma once
#include <QMetaType>
#include <cstdint>

#include "qzynparameterwidget.h"

struct QZYNffFuncCharMetricsParameter
{
    int32_t vertical;
    double lsb;
    double advanceWidth;
    double rsb;
    double tsb;
    double advanceHeight;
    double bsb;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    int32_t points;
    int32_t contours;
};
Q_DECLARE_METATYPE(QZYNffFuncCharMetricsParameter)

// Every field 0.
inline void init_parameter(QZYNffFuncCharMetricsParameter &p)
{
    p.vertical = 0;
    p.lsb = p.advanceWidth = p.rsb = p.tsb = p.advanceHeight = p.bsb = 0;
    p.xMin = p.yMin = p.xMax = p.yMax = 0;
    p.points = p.contours = 0;
}

template <>
inline bool PEqual<QZYNffFuncCharMetricsParameter>(const QZYNffFuncCharMetricsParameter &a,
                                                   const QZYNffFuncCharMetricsParameter &b)
{
    return a.vertical == b.vertical && a.lsb == b.lsb && a.advanceWidth == b.advanceWidth && a.rsb == b.rsb &&
           a.tsb == b.tsb && a.advanceHeight == b.advanceHeight && a.bsb == b.bsb && a.xMin == b.xMin &&
           a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax && a.points == b.points &&
           a.contours == b.contours;
}

template <>
inline void PAssign<QZYNffFuncCharMetricsParameter>(QZYNffFuncCharMetricsParameter &to,
                                                    const QZYNffFuncCharMetricsParameter &from)
{
    to.vertical = from.vertical;
    to.lsb = from.lsb;
    to.advanceWidth = from.advanceWidth;
    to.rsb = from.rsb;
    to.tsb = from.tsb;
    to.advanceHeight = from.advanceHeight;
    to.bsb = from.bsb;
    to.xMin = from.xMin;
    to.yMin = from.yMin;
    to.xMax = from.xMax;
    to.yMax = from.yMax;
    to.points = from.points;
    to.contours = from.contours;
}
