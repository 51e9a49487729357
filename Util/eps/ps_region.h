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
// curves). Contours that cross, touch or run along one another, or
// themselves, are cut where they meet: their polygons (curves flattened)
// are split at every crossing found by a sweep over the edges, and their
// pieces joined again at each meeting point so that no two loops cross
// (each loop keeps the contours' direction, and pieces running along one
// another the other way round cancel), which gives simple loops that wind
// as the contours did; a loop follows the contours' own curves where they
// have them. The contours and loops are then nested by a tree of their
// boxes.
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
    // The region (a number of the caller's, 0 or more) whose contours
    // these are, where they come from one already built: they cross
    // neither one another nor themselves, so only pieces of other regions
    // are looked for where they meet them (-1: none, any piece may cross).
    int32_t Region = -1;
    // A contour with what lies inside it (Next_Contour[0]) kept as it is:
    // nothing meets it; it is placed, and kept whole or dropped whole.
    bool Whole = false;
    // Of a piece of a region (Region 0 or more) whose nesting is known
    // (Nested): the piece right round it in that region, by its place in
    // the list (one before it), -1 at the region's top. Whether a contour
    // of the region holds another of it is then read from the nesting, not
    // tested, where neither is cut.
    bool Nested = false;
    int32_t Parent = -1;
    // How many times the contour counts (as painted that many times over):
    // its winding is Mult where it winds once.
    int32_t Mult = 1;
};

// The work of a region as it is done, in the operations of the
// interpreter's budget (a unit about as long as an executor step): Spend,
// when set, is called with the units done since its last call about every
// 4,096 of them; false from it stops the work (the budget is spent, or the
// host asked the run to stop), and so does Stopped once set.
struct PS_Region_Work {
    int64_t Spent = 0;
    bool (*Spend)(void *Context, int64_t Units) = nullptr;
    void *Context = nullptr;
    bool Stopped = false;
    int64_t Unspent = 0; // done, not yet handed to Spend
    // Adds units; false when the work is to stop.
    bool Charge(int64_t Units)
    {
        Spent += Units;
        Unspent += Units;
        if (Unspent >= 4096)
            return Flush();
        return !Stopped;
    }
    // Hands what is unspent to Spend now.
    bool Flush()
    {
        if (Unspent > 0 && Spend && !Stopped && !Spend(Context, Unspent))
            Stopped = true;
        Unspent = 0;
        return !Stopped;
    }
};

// The region of the pieces by the rule, as a forest of ZQ contours of
// Bezier kinds in zone 0, each with its orientation set (counter-clockwise
// at an even depth). True with the pieces consumed (the contours kept
// are reused, relinked; the others disposed). False when it could not be
// made (no memory, points that are no numbers, or the work stopped:
// Work.Stopped): nothing is changed then.
bool PS_Region_Build(std::vector<PS_Region_Piece> &Pieces, PS_Winding_Rule Rule, TGF_Contour *&Result,
                     PS_Region_Work &Work);

// Regions already built (or contours taken as drawn) combined by a rule:
// each forest in the regions' form (its contours' orientations set by
// PS_Region_Build; a forest with a contour of no known orientation is
// taken as any contours, which may cross), taken the other way round when
// Reversed. Only what meets another forest is cut and nested again: a
// subtree whose box meets none of another forest's boxes (nor does any
// contour below it) keeps its place and its contours, whole. True with the
// forests consumed, the result a forest as PS_Region_Build's; false with
// nothing changed.
struct PS_Region_Forest {
    TGF_Contour *Forest;
    bool Reversed;
    // Its contours' winding counted this many times: a region taken out of
    // several others at once (their windings summed) by the positive rule
    // counts one more time than there are others.
    int32_t Mult = 1;
};
bool PS_Region_Combine(std::vector<PS_Region_Forest> &Forests, PS_Winding_Rule Rule, TGF_Contour *&Result,
                       PS_Region_Work &Work);

// The most edges (their polygons' and the pieces cuts make of them) one
// region may hold, for its memory: a region beyond is not built. 0 sets
// the default, 2 million (some 300 MB); tests set less.
void PS_Region_Set_Most_Edges(int64_t Most);

// A line-and-arc contour (LC or LCx) as ZQ points of Bezier kinds: lines as
// corner points, arcs as cubic pieces of at most 90 degrees. Null for a
// contour without segments.
TGF_Contour *PS_Region_LC_To_Bezier(TGF_Contour *Contour, bool Reversed);

// How a pen strokes: its half width, the dash lengths and offset (in the
// units of the path as Matrix takes it back, the user space), Cap 0 butt, 1
// round, 2 square; Join 0 mitre (a bevel beyond Miter_Limit), 1 round (as
// cubic pieces), 2 bevel; and the matrix of the pen: the path's points are
// mapped back by its inverse, stroked with a round pen, and the outline
// mapped by it (so that a matrix that scales unevenly gives the pen its
// ellipse). An empty dash array draws the whole subpath.
struct PS_Region_Pen {
    double Half_Width = 0;
    int32_t Cap = 0, Join = 0;
    double Miter_Limit = 10;
    std::vector<double> Dashes;
    double Dash_Offset = 0;
    double Matrix[2][2] = {{1, 0}, {0, 1}}; // x' = M[0][0] x + M[0][1] y, y' = M[1][0] x + M[1][1] y
};

// The pen's outline along one subpath (a ZQ contour of Bezier kinds; Closed
// as closepath closed it), its curves flattened: closed polygons appended to
// Out whose winding numbers, taken together by the nonzero rule, cover what
// the pen paints (the segments' rectangles, the joins and the caps; a
// subpath of one point, or a dash of length 0, a round cap's disc or a
// square cap's square). False when the outline could not be made (no
// memory, or the work stopped); Out is then as it was.
bool PS_Region_Stroke(TGF_Contour *Path, bool Closed, const PS_Region_Pen &Pen, std::vector<PS_Region_Piece> &Out,
                      PS_Region_Work &Work);

// A deep copy of a forest in zone 0 (no recursion); null when a contour
// cannot be copied (nothing is left then).
TGF_Contour *PS_Region_Copy(TGF_Contour *Forest);

// Every contour of a forest (each before what it holds), its links as
// they are; no recursion (a file sets the depth).
void PS_Region_Collect(TGF_Contour *Forest, std::vector<TGF_Contour *> &Into);

// Twice the signed area of the contour (its Bezier curves flattened; LC
// arcs followed): above 0 counter-clockwise.
double PS_Region_Area(TGF_Contour *Contour);
