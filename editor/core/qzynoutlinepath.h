// An outline's contours as painter paths in view coordinates: the closed
// contours in one path painted with pen and brush, each open contour apart,
// painted with the pen only.
#pragma once
#include <QList>
#include <QPainterPath>

class QBrush;
class QPainter;
class QPen;
class QZYNCharTrans;

class QZYNOutlinePath
{
public:
    QPainterPath closedPath;
    QList<QPainterPath> openPaths;

    void addPath(const QPainterPath &path, bool closed);
    // Empties both; the closed path keeps its fill rule.
    void clear();
    // Leaves the painter with a default pen and no brush.
    void draw(QPainter *painter, const QPen &pen, const QBrush &brush) const;
    // Inspection aid: a plus sign on every element of the closed path,
    // black for moves, gray for lines, red for curves, magenta for their
    // control data.
    void drawElements(QPainter *painter, const QZYNCharTrans &trans) const;
};
