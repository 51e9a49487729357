// A paint device whose engine keeps what it is given in the painter's user
// coordinates (it claims every feature, so the painter hands over untransformed
// geometry): lines, rectangles, ellipses, paths, and texts with the pen
// colour each was drawn with.
#pragma once
#include <QColor>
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
    std::vector<Line> colouredLines;
    std::vector<QRectF> rects, ellipses;
    std::vector<QPainterPath> paths;
    std::vector<QColor> pathColours;
    std::vector<Text> texts;
};

class RecordingEngine : public QPaintEngine, public Recording
{
public:
    QColor pen;

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & QPaintEngine::DirtyPen)
            pen = s.pen().color();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawLines(const QLineF *l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            lines.push_back(l[i]);
            colouredLines.push_back({l[i], pen});
        }
    }
    void drawLines(const QLine *l, int n) override
    {
        for (int i = 0; i < n; ++i) {
            lines.push_back(QLineF(l[i]));
            colouredLines.push_back({QLineF(l[i]), pen});
        }
    }
    void drawRects(const QRectF *r, int n) override { rects.insert(rects.end(), r, r + n); }
    void drawRects(const QRect *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            rects.push_back(QRectF(r[i]));
    }
    void drawEllipse(const QRectF &r) override { ellipses.push_back(r); }
    void drawEllipse(const QRect &r) override { ellipses.push_back(QRectF(r)); }
    void drawPath(const QPainterPath &p) override
    {
        paths.push_back(p);
        pathColours.push_back(pen);
    }
    void drawTextItem(const QPointF &p, const QTextItem &t) override { texts.push_back({p, t.text(), pen}); }
    Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int w, int h) : w(w), h(h) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w;
        case PdmHeight: return h;
        case PdmWidthMM: return int(w * 25.4 / 96);
        case PdmHeightMM: return int(h * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int w, h;
};

} // namespace velmotest
