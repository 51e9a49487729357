// Outlines of the outline object tests: a ring of two closed contours
// (outer square 0 .. 9, counter 10 .. 19, each closed by a twin of its
// start) in the three kinds, a transform with y down, and the outline
// block of an outline as bytes.
#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qzynchartrans.h"
#include "qzynoutline.h"
#include "rwbdata.h"

namespace outlinetest {

enum Kind { Sorven = 1, Bezier = 2, Quadratic = 4 };

struct Points
{
    std::vector<float> x, y;
    std::vector<short> k;
    void add(short label, float px, float py)
    {
        k.push_back(label);
        x.push_back(px);
        y.push_back(py);
    }
    // A closed square contour from (x0, y0) to (x1, y1) of ten points:
    // corners and points between them, counter-clockwise unless reversed.
    void square(float x0, float y0, float x1, float y1, bool reversed = false)
    {
        const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2, qy = (y0 + my) / 2;
        std::vector<std::pair<float, float>> p = {{x0, y0}, {mx, y0}, {x1, y0}, {x1, my}, {x1, y1},
                                                  {mx, y1}, {x0, y1}, {x0, my}, {x0, qy}};
        if (reversed)
            std::reverse(p.begin() + 1, p.end());
        for (size_t i = 0; i < p.size(); ++i)
            add(i == 0 ? 12 : 13, p[i].first, p[i].second);
        add(13, p[0].first, p[0].second);
    }
    QZYNOutline *make(int kind, double width = 1200, double lsb = 100, double height = 1000, double tsb = 0,
                      int body = 1000, const char *instructions = nullptr) const
    {
        const int n = int(k.size());
        switch (kind) {
        case Sorven:
            return new QZYNSorvenOutline(n, x.data(), y.data(), k.data(), instructions, width, lsb, height, tsb, body);
        case Bezier:
            return new QZYNBezierOutline(n, x.data(), y.data(), k.data(), instructions, width, lsb, height, tsb, body);
        default:
            return new QZYNQSplineOutline(n, x.data(), y.data(), k.data(), instructions, width, lsb, height, tsb,
                                          body);
        }
    }
};

inline Points ring()
{
    Points p;
    p.square(100, 0, 1100, 1000);
    p.square(350, 250, 850, 750, true);
    return p;
}

// Four contours: two rings side by side (0 .. 9 with 10 .. 19 inside,
// 20 .. 29 with 30 .. 39 inside).
inline Points twoRings()
{
    Points p;
    p.square(0, 0, 1000, 1000);
    p.square(250, 250, 750, 750, true);
    p.square(2000, 0, 3000, 1000);
    p.square(2250, 250, 2750, 750, true);
    return p;
}

inline std::unique_ptr<QZYNOutline> ringOutline(int kind)
{
    return std::unique_ptr<QZYNOutline>(ring().make(kind));
}

constexpr int Kinds[] = {Sorven, Bezier, Quadratic};

// One view unit a glyph unit, y down, the glyph's y 1000 at view y 0.
inline QZYNCharTrans unitTrans(double scale = 1)
{
    QZYNCharTrans t;
    t.viewSizeX = 1000 * scale;
    t.glyphSizeX = 1000;
    t.viewSizeY = -1000 * scale;
    t.glyphSizeY = 1000;
    t.viewOriginY = 1000 * scale;
    t.updateCoordinateDirections();
    return t;
}

inline std::string block(const QZYNOutline &o)
{
    unsigned n = 0;
    o.deflate(nullptr, n);
    std::string b(n, '\0');
    o.deflate(&b[0], n);
    b.resize(n);
    return b;
}

// A small well-formed instruction blob of the outline store (12 bytes:
// the length word, one block of code 1 with two records).
inline std::vector<char> instructionBlob()
{
    std::vector<char> b(12);
    const uint32_t total = 12;
    const uint16_t words[4] = {1, 8, 5, 6};
    std::memcpy(b.data(), &total, 4);
    std::memcpy(b.data() + 4, words, 8);
    return b;
}

inline QPointF viewOf(const QZYNCharTrans &t, const QZYNOutline &o, int i)
{
    return t.map(o.buffer()->x[i], o.buffer()->y[i]);
}

inline std::vector<std::pair<uint32_t, uint32_t>> ranges(const ZYNPointSet &s)
{
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (const auto &x : s.rangeArray())
        r.emplace_back(x.first, x.last);
    return r;
}

using RangeList = std::vector<std::pair<uint32_t, uint32_t>>;

} // namespace outlinetest
