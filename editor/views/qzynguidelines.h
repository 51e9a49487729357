// The guide line set shown over a glyph: eight horizontal font lines, the
// vertical lines of the glyph's metrics (side bearings, extent, centres,
// eight free lines, the em square and a frame inside it, sheared by an
// italic angle), a grid and the glyph's own character lines. Its whole state
// is one guideline record of the library; the set owns the record's
// character lines and copies them deeply. The tools reach the record through
// guidelines().
//
// The drawing operations take the painter, the transform and twelve glyph
// values: body (units per em), baseline, descender, ascender, xMin, xMax,
// originX, advanceX, yMin, yMax, topY, bottomY. They draw with the
// painter's current pen, nothing without a painter or with a transform that
// is not valid.
#pragma once
#include "zynguidelines.h"

class QPainter;
class QZYNCharTrans;

class QZYNGuideLines
{
public:
    QZYNGuideLines();
    QZYNGuideLines(const QZYNGuideLines &other);
    QZYNGuideLines &operator=(const QZYNGuideLines &other);
    ~QZYNGuideLines();

    ZynGuidelines &guidelines() { return gl; }
    const ZynGuidelines &guidelines() const { return gl; }

    void setGridData(const grid_data &grid);
    // True (and the record taken) when the new lines differ from the held ones.
    bool changeHorLines(const HorLines &lines);
    bool changeVertLines(const VertLines &lines);
    // Compares entry by entry by type and field; a different list replaces
    // the held lines by a copy (the caller keeps its list).
    bool changeCharLines(const CharLineList &lines);

    // x sheared by angle (radians) about the baseline: x + tan(angle)(y - baselineY).
    double italicize(double angle, double baselineY, double x, double y) const;
    // The em size in view units (the settings' em square size when asked
    // for and set); 0 for a glyph size 0.
    double targetUnitsPerEm(const QZYNCharTrans &trans, bool useEmSquare, double size) const;
    // The em square (or the frame inside it) in view coordinates.
    void targetEmSquare(const QZYNCharTrans &trans, bool useEmSquare, bool withFrame, double size, double bottomY,
                        double leftX, double &left, double &right, double &top, double &bottom) const;
    // The box of the glyph, its metrics and its em, grown by margin ems, in
    // view coordinates.
    void targetBoundingBox(const QZYNCharTrans &trans, double margin, double body, double descender, double ascender,
                           double xMin, double xMax, double originX, double advanceX, double yMin, double yMax,
                           double topY, double bottomY, double &left, double &right, double &top,
                           double &bottom) const;
    // Crossings (at most two) of the line through (px, py) at angle with the
    // box edges y = yLow, y = yHigh, x = left, x = right; their number.
    int BBoxIntersections(double left, double right, double yHigh, double yLow, double px, double py, double angle,
                          double *xs, double *ys) const;

    void drawHori(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline, double descender,
                  double ascender, double xMin, double xMax, double originX, double advanceX, double yMin,
                  double yMax, double topY, double bottomY) const;
    void drawVert(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline, double descender,
                  double ascender, double xMin, double xMax, double originX, double advanceX, double yMin,
                  double yMax, double topY, double bottomY) const;
    // A grid spacing that is zero, negative or not finite draws the one line
    // through the origin; a spacing below a device pixel draws every k-th
    // line (k the least with k spacings at least a pixel), and only lines
    // the painter's device shows are drawn.
    void drawGrid(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline, double descender,
                  double ascender, double xMin, double xMax, double originX, double advanceX, double yMin,
                  double yMax, double topY, double bottomY) const;
    // A diagonal line follows its glyph-space direction through the transform.
    void drawCharLines(QPainter *painter, const QZYNCharTrans &trans, double body, double baseline,
                       double descender, double ascender, double xMin, double xMax, double originX,
                       double advanceX, double yMin, double yMax, double topY, double bottomY) const;

private:
    ZynGuidelines gl;
};
