// Where an outline is not simple: the places where its contours cross
// themselves or each other, found on the contours flattened (every curve
// segment as 16 chords), and the crossings a tool's result has that its
// input had not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct rwb_data;

// A crossing of contour a with contour b (a <= b; a == b: the contour
// crosses itself) at (x, y), in the outline's units. Contours count from 0
// in the order of their start points (label 12).
struct RwbCrossing {
    int32_t a, b;
    double x, y;
};

// The crossings of an outline's contours, at most limit of them (the first
// found in the order of the chords' left ends). Chords that touch, meet at
// their ends or run along each other do not cross; a contour's closing
// copy of its start point closes it. Points with negative labels (anchors)
// are left out. ZQ and scan-line outlines are taken as polygons of their
// points.
std::vector<RwbCrossing> rwb_crossings(const rwb_data *prwb, size_t limit);

// The crossings of result that input has not: for every pair of contours
// (by their numbers, when both outlines have as many contours; else for the
// outline as a whole) the crossings beyond as many as input had there.
std::vector<RwbCrossing> rwb_new_crossings(const rwb_data *input, const rwb_data *result, size_t limit);
