/*
 * Gives a practically unbounded rectangle whose right and bottom edges stay finite.
 */
#include "qzyngraphics.h"

#include <limits>

QRectF QZYNGraphics::universe()
{
    const double m = std::numeric_limits<double>::max();
    return QRectF(-m / 2, -m / 2, m, m);
}
