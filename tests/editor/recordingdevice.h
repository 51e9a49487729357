// A paint device whose engine keeps what it is given in the painter's user
// coordinates (it claims every feature, so the painter hands over untransformed
// geometry): lines, rectangles, ellipses, paths, and texts with the pen
// colour each was drawn with; and everything in the order drawn, each with
// the pen, brush, font and antialiasing in force.
#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <vector>

namespace velmotest {

// What was drawn, in order per kind.
struct Recording
{
    struct Line { QLineF line; QColor colour; };
    struct Text { QPointF pos; QString text; QColor colour; };
    std::vector<QLineF> lines;
    // Grows in step with lines, so entry i holds the same line as lines[i], with the pen colour
    // added.
    std::vector<Line> colouredLines;
    std::vector<QRectF> rects, ellipses;
    std::vector<QPainterPath> paths;
    // Parallel to paths: pathColours[i] is the pen colour in force when paths[i] was drawn.
    std::vector<QColor> pathColours;
    std::vector<Text> texts;

    // One drawing call in order (Other: polygons, ellipses, pixmaps).
    struct Item
    {
        // For Other only an ellipse fills a geometry field, its bounding rectangle in rect;
        // polygons and pixmaps leave just their place in the order and the painter state.
        enum Kind { Line, Rect, Path, Text, Other } kind = Other;
        QLineF line;
        QRectF rect;
        QPainterPath path;
        QString text;
        QPointF pos;
        double textWidth = 0;
        QPen pen;
        QBrush brush;
        QFont font;
        bool antialiased = false;
    };
    std::vector<Item> items;
};

// Drawing overrides for lines, rectangles, ellipses, paths and texts write twice: to the list of
// their kind and, through item(), to items. Keep both in step when adding one.
class RecordingEngine : public QPaintEngine, public Recording
{
public:
    QColor pen;

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Nothing is cleared here, so a second painter on the same device appends to what the first
    // one recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // The painter flags only the parts that changed since the last call, so the members must hold
    // their values between calls; reading an unflagged part is not meant to work.
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & QPaintEngine::DirtyPen) {
            pen = s.pen().color();
            m_pen = s.pen();
        }
        if (s.state() & QPaintEngine::DirtyBrush)
            m_brush = s.brush();
        if (s.state() & QPaintEngine::DirtyFont)
            m_font = s.font();
        if (s.state() & QPaintEngine::DirtyHints)
            m_antialiased = s.renderHints() & QPainter::Antialiasing;
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { item(Item::Other); }
    void drawLines(const QLineF *l, int n) override
    {
        // One call with n lines gives n entries: three lines in one array become three items, each
        // with the same pen.
        for (int i = 0; i < n; ++i) {
            lines.push_back(l[i]);
            colouredLines.push_back({l[i], pen});
            item(Item::Line).line = l[i];
        }
    }
    void drawLines(const QLine *l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            lines.push_back(QLineF(l[i]));
            colouredLines.push_back({QLineF(l[i]), pen});
            item(Item::Line).line = QLineF(l[i]);
        }
    }
    void drawRects(const QRectF *r, int n) override
    {
        rects.insert(rects.end(), r, r + n);
        for (int i = 0; i < n; ++i)
            item(Item::Rect).rect = r[i];
    }
    void drawRects(const QRect *r, int n) override
    {
        for (int i = 0; i < n; ++i) {
            // The conversion keeps the size, not right(): a QRect(0, 0, 10, 5) has right() 9, its
            // QRectF has 10.
            rects.push_back(QRectF(r[i]));
            item(Item::Rect).rect = QRectF(r[i]);
        }
    }
    void drawEllipse(const QRectF &r) override
    {
        ellipses.push_back(r);
        item(Item::Other).rect = r;
    }
    void drawEllipse(const QRect &r) override
    {
        ellipses.push_back(QRectF(r));
        item(Item::Other).rect = QRectF(r);
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { item(Item::Other); }
    void drawPath(const QPainterPath &p) override
    {
        paths.push_back(p);
        pathColours.push_back(pen);
        item(Item::Path).path = p;
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        texts.push_back({p, t.text(), pen});
        Item &i = item(Item::Text);
        i.pos = p;
        i.text = t.text();
        i.textWidth = t.width();
        // Overwrites the font item() took from the painter state with the one the text item itself
        // carries.
        i.font = t.font();
    }
    Type type() const override { return QPaintEngine::User; }

private:
    // Appends an entry stamped with the current state; the caller adds the geometry. The reference
    // points into the vector, so it holds only until the next call, which may reallocate.
    Item &item(Item::Kind kind)
    {
        items.emplace_back();
        Item &i = items.back();
        i.kind = kind;
        i.pen = m_pen;
        i.brush = m_brush;
        i.font = m_font;
        i.antialiased = m_antialiased;
        return i;
    }
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    bool m_antialiased = false;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int w, int h) : w(w), h(h) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const yet must return a writable engine. As a member it
    // outlives each painter, so tests read the recording here after painting ends.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w;
        case PdmHeight: return h;
        // Millimetres follow from 96 dots per inch, cut to whole numbers: 960 pixels give 254, 100
        // pixels give 26.
        case PdmWidthMM: return int(w * 25.4 / 96);
        case PdmHeightMM: return int(h * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        // A fixed resolution keeps point sizes independent of the screen: a 12 point font is 16
        // pixels high.
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this ratio as a scaled integer, so a ratio of 1 is the scale factor itself.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int w, h;
};

} // namespace velmotest
