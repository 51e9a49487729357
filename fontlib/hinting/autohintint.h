// Shared steps of the two autohinting drivers (autohint, autohintqq): the
// work storage of one call, the contour order, the stem recognition on a
// one-to-one ZQ copy and the stem records of the found stems.
#pragma once
#include <vector>

#include "stemfind.h"
#include "ttautoh.h"

struct AutohintArrays {
    std::vector<int32_t> kind, ind;
    std::vector<float> xy, w;
    std::vector<int32_t> nest, col, rotated;
    std::vector<int16_t> kzq;
    std::vector<float> xzq, yzq;
    // The contour order's relation area and lists (the ordering clears the
    // part it uses: sized, not cleared).
    std::vector<int16_t> inout, korei;
    std::vector<int32_t> ivekt;
};

struct AutohintWork : AutohintArrays {
    enum { MAXSTEMS = 500 };
    int16_t numStems = 0;
    CurStemsStore css = {};
    // Room for nconts contours and npoints ZQ points (those arrays zeroed)
    // and for the stem lists; false without memory.
    bool alloc(int32_t nconts, int32_t npoints);
    // The arrays' storage is taken from the kept spare set (when no other
    // work holds it) and given back to it at the end, so that the calls of
    // one run do not allocate it again for every glyph.
    AutohintWork();
    ~AutohintWork();
    AutohintWork(const AutohintWork &) = delete;
    AutohintWork &operator=(const AutohintWork &) = delete;

  private:
    bool spare = false;
};

// Orders the contours by containment and rebuilds khead (more than 100
// contours keep their order).
void autohintOrderContours(int16_t *k, float *x, float *y, int32_t n, int16_t *khead, int32_t lkhead,
                           AutohintWork &wk);
// BE to ZQ one to one into the work copy, contours turned to one sense, the
// recognizer run and the contours turned back. Status 0 or 1 (its message printed).
int32_t autohintFindStems(int16_t *khead, int16_t *kbe, float *xbe, float *ybe, int32_t n, int32_t nconts,
                          const AutohintParams *pAHP, AutohintWork &wk);
// The character of the ZQ copy with its header, points and contour directory; null without memory.
ZZ_FORMAT *autohintZQChar(const float *head, int16_t *khead, int32_t nconts, int32_t npoints, AutohintWork &wk);
// Straight (flag 1) and curve (flag 2) stem records; with absolute, every
// inserted straight stem also gets its code 1 or 2 reference-point record
// and statuses are printed. Returns the status left by the last insertion.
int32_t autohintStemRecords(ZZ_FORMAT *z, int16_t *khead, const AutohintParams *pAHP, AutohintWork &wk,
                            bool absolute);
// The contour count of a contour header.
int32_t autohintContours(const int16_t *khead);
