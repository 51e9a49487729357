// Regions of paint: the area that closed contours cover by a winding rule,
// as a forest of contours that cross nowhere, outer contours running
// counter-clockwise and the holes in them clockwise, nested by depth.
//
// The painting hooks build each paint operation's region with it (its
// subpaths by the nonzero or the even-odd rule) and combine regions with it:
// two regions in that form united are their contours taken together by the
// nonzero rule; a region less another, the other's contours reversed and
// the positive rule; the common part, both taken together and a winding of
// at least two.
//
// Contours whose boundaries meet nowhere keep their own points (curves stay
// curves); only contours that cross or touch one another, or themselves,
// are flattened to lines and cut into loops at their crossings through the
// composition table of the geometry library (each loop follows the
// contours' own direction, so that the loops together wind as the contours
// did); the loops then take part as contours of lines.
#pragma once

#include <cstdint>
#include <vector>

#include "tgf_model.h"

enum class PS_Winding_Rule { Nonzero, Even_Odd, Positive, At_Least_Two };

struct PS_Region_Piece {
    // A closed contour: ZQ points with the Bezier kinds of the painting
    // converter (start, corner, control points as curve points, smooth
    // points as tangent points) or a line-and-arc contour (LC or LCx). An
    // open contour is taken as closed by a straight line, as fill closes it.
    TGF_Contour *Contour;
    bool Reversed; // taken the other way round
};

// The region of the pieces by the rule, as a forest of ZQ contours of
// Bezier kinds in zone 0. True with the pieces consumed (the contours kept
// are reused, relinked; the others disposed). False when the crossing
// contours could not be cut into loops that wind as they did (the
// composition failed): nothing is changed then. Work grows by the steps
// spent (segment pairs, point tests, composition entries).
bool PS_Region_Build(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                     int64_t &Work);

// A line-and-arc contour (LC or LCx) as ZQ points of Bezier kinds: lines as
// corner points, arcs as cubic pieces of at most 90 degrees. Null for a
// contour without segments.
TGF_Contour *PS_Region_LC_To_Bezier(TGF_Contour *Contour, bool Reversed);

// The pen's outline along one subpath (a ZQ contour of Bezier kinds; Closed
// as closepath closed it), its curves flattened: closed polygons appended to
// Out whose winding numbers, taken together by the nonzero rule, cover what
// the pen paints (the segments' rectangles, the joins and the caps).
// Half_Width, the dash lengths and offset in the contour's units; Cap 0
// butt, 1 round, 2 square; Join 0 mitre (a bevel beyond Miter_Limit), 1
// round (as cubic pieces), 2 bevel. An empty dash array draws the whole
// subpath. False when the outline could not be made (no memory); Out is
// then as it was.
bool PS_Region_Stroke(TGF_Contour *Path, bool Closed, double Half_Width, int32_t Cap, int32_t Join,
                      double Miter_Limit, const std::vector<double> &Dashes, double Dash_Offset,
                      std::vector<PS_Region_Piece> &Out, int64_t &Work);

// A deep copy of a forest in zone 0 (no recursion); null when a contour
// cannot be copied (nothing is left then).
TGF_Contour *PS_Region_Copy(TGF_Contour *Forest);

// Every contour of a forest (each before what it holds), its links as
// they are; no recursion (a file sets the depth).
void PS_Region_Collect(TGF_Contour *Forest, std::vector<TGF_Contour *> &Into);

// Twice the signed area of the contour (its Bezier curves flattened; LC
// arcs followed): above 0 counter-clockwise.
double PS_Region_Area(TGF_Contour *Contour);
