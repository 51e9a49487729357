// The application-side object around one glyph outline: it owns the outline
// buffer of the outline store and, beside it, the same outline in cubic
// Bezier form for drawing and geometric tests (for the Bezier kind the
// buffer itself), and the current point selection. The kinds derive from
// it, one per point format: Sorven ZQ splines, cubic Bezier ('CFF ') and
// quadratic splines ('glyf').
//
// Every change of the points runs between beginEditXYKSel and
// endEditXYKSel. The bracket keeps a copy of the buffer and the selection
// taken at its opening, so that an edit whose store call fails goes back
// to exactly what was there (cancelEditXYKSel).
//
// The outline block (clipboard entries, undo snapshots), 32-bit words in
// host order, nothing aligned: L1, the glyph blob of rwb_deflate (with the
// instructions), L2, the selection bytes (pairs first, last, then mode and
// anchor); L1 + L2 + 8 bytes in all.
#pragma once
#include <QRectF>
#include <cstdint>
#include <vector>

#include "qzynoutlinepath.h"
#include "zynselection.h"

struct rwb_data;
class QPainter;
class QPainterPath;
class QPointF;
class QTransform;
class QZYNCharSettings;
class QZYNCharTrans;
class QZYNClipboard;

// A set of point indices with a selection mode and the anchor point of the
// last click selection. The ranges hold point indices in every mode; the
// mode says how they widen to contours.
class QZYNOutlineSelection : public zynselection<uint32_t>
{
public:
    enum SelMode { SelNone = 0, SelPoint = 1, SelContour = 2, SelGroup = 3, SelChar = 4 };
    static constexpr uint32_t NoAnchor = 0xFFFFFFFFu;

    QZYNOutlineSelection() = default;
    QZYNOutlineSelection(const QZYNOutlineSelection &) = default;
    QZYNOutlineSelection &operator=(const QZYNOutlineSelection &) = default;
    // The ranges of a range set with a mode and an anchor.
    explicit QZYNOutlineSelection(const zynselection<uint32_t> &ranges, int mode = SelPoint,
                                  uint32_t anchor = NoAnchor);

    // Intersection and complement: mode and anchor of the (left) operand.
    QZYNOutlineSelection operator&(const QZYNOutlineSelection &other) const;
    QZYNOutlineSelection operator~() const;
    // Ranges, mode and anchor equal.
    bool sameAs(const QZYNOutlineSelection &other) const
    {
        return rangeArray() == other.rangeArray() && mode == other.mode && anchor == other.anchor;
    }

    // The selection bytes: 8 bytes a range, then mode and anchor. length as
    // the outline block's: capacity (or bytes available) in, bytes out, 0 on
    // failure; a null destination asks for the size.
    void deflate(void *dest, unsigned &length) const override;
    void inflate(const void *src, unsigned &length) override;

    int mode = SelPoint;
    uint32_t anchor = NoAnchor;
};

using ZYNPointSet = zynselection<uint32_t>;

class QZYNOutline
{
public:
    // Data names of the outline block in a clipboard, indexed by format().
    static const char *const FmtNames[4];

    // Pointing flags of pointingDeviceSelection: a level in the low three
    // bits, then single bits (the last two are results).
    enum PdFlags {
        PdLevelPoint = 0,
        PdLevelContour = 1,
        PdLevelGroup = 2,
        PdLevelChar = 3,
        PdLevelByMode = 4,
        PdLevelMask = 7,
        PdReplace = 0x08,
        PdToggle = 0x10,
        PdExtend = 0x20,
        PdPick = 0x40,
        PdRect = 0x80,
        PdHit = 0x100,
        PdHitSelected = 0x200
    };
    // Flags of transformSelectedPoints.
    enum TransformFlags {
        TransformSmooth = 0x01,
        TransformScaleIntelligent = 0x02,
        TransformCurveStemControl = 0x04,
        TransformTangential = 0x08,
        TransformSection = 0x10
    };

    // The direction marks of one point: tangent, direction to the next
    // point, side factor.
    struct MarkerInfo
    {
        float tangentCos = 0, tangentSin = 0, nextCos = 0, nextSin = 0, side = 0;
    };

    QZYNOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize, int32_t kind);
    virtual ~QZYNOutline();
    QZYNOutline(const QZYNOutline &) = delete;
    QZYNOutline &operator=(const QZYNOutline &) = delete;

    virtual int format() const { return 0; }
    // One record per point; zeros but for the Sorven kind.
    virtual std::vector<MarkerInfo> markerInfo() const;
    // The point marks of the kind, colours from the settings.
    virtual void drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings);
    // Circles on the inflection points and squares on the ends of flat
    // curve pieces (at most 100 each) with the painter's pen and brush; the
    // base object draws nothing.
    virtual void drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings);
    virtual void drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings);
    // Moves point i to a view position (the closing twin with the last point).
    virtual void movePointTo(int i, double x, double y, const QZYNCharTrans &trans);
    // A new outline of the same kind with the same points, metrics, autohint
    // flag, character number and selection (cut to the points). The base
    // object copies itself as a base object of the same store kind.
    virtual QZYNOutline *copy() const;
    virtual bool beginEdit() { return true; }
    virtual void endEdit() {}

    // A new outline of the buffer's kind holding a copy of it; null for
    // another kind (none, conic, scanline).
    static QZYNOutline *rwboutline(rwb_data *buffer);

    // ---- edit bracket
    // The buffer grows to the work room of the outline tools (rwb_reserve_work);
    // capacity >= 0: it must then hold that many points; selType 16 or
    // 32 hands the selection to the buffer as point or contour flags, other
    // values >= 0 drop the buffer's selection, -1 leaves it.
    bool beginEditXYKSel(int capacity, int selType, bool saveOrigin);
    // updateHeader >= 0 recomputes the headers; selType >= 0 takes the
    // selection back from the buffer; restoreOrigin keeps the glyph origin.
    // The instructions are dropped, the cubic copy refreshed.
    void endEditXYKSel(int updateHeader, int selType, bool restoreOrigin);
    // Closes an open bracket after a failed edit: buffer and selection go
    // back to what they were at its opening.
    void cancelEditXYKSel();
    // Fix-up for a target format (RWB_FIXUP_OWN own files, RWB_FIXUP_CFF
    // 'CFF ', RWB_FIXUP_GLYF 'glyf').
    bool fixupExtern(int target);
    // Whether a contour does not end on its start point (one being
    // digitized); closeOpenContours ends each such contour with a copy of
    // its start (label 13), as a closed contour of the store ends, and
    // returns how many it closed.
    bool hasOpenContours() const;
    int closeOpenContours();
    bool canInsertFromFmt(const char *name) const;

    // ---- the outline block
    void deflate(void *dest, unsigned &length) const;
    // Replaces the outline by a block of the same kind; length 0 and the
    // outline unchanged for a block that is short, damaged or of another
    // kind.
    void inflate(const void *src, unsigned &length);
    static QZYNOutline *inflateoutline(const void *src, unsigned &length);
    static QZYNOutline *clipboardoutline(const QZYNClipboard &clipboard);
    void copyToClipboard(QZYNClipboard &clipboard) const;

    // ---- contours
    int numberOfContours() const;
    // The glyph's own points: numberOfPoints() without the closing copies
    // that closed contours end with.
    int numberOfGlyphPoints() const;
    int numberOfPoints() const;
    int getContourIndexOfPoint(int point) const;
    bool getContourRange(int contour, int &first, int &last) const;
    // First and last point of a contour of the cubic copy; false with -1, -1
    // for a contour that is not there.
    bool getContourRangeBe(int contour, int &first, int &last) const;
    bool getContourRangeOfPoint(int point, int &first, int &last) const;
    bool isContourInside(int inner, int outer) const;
    int groupIndex(int contour, const ZYNPointSet &contours) const;

    // ---- selection
    static int pdLevelBySelMode(int mode);
    ZYNPointSet contourSelection(const QZYNOutlineSelection &s) const;
    ZYNPointSet pointSelection(const QZYNOutlineSelection &s) const;
    int32_t *contourSelArray();
    int32_t *pointSelArray();
    static int32_t *selectionArray(std::vector<int32_t> &array, int n, const ZYNPointSet &set);
    void setSelection(const QZYNOutlineSelection &s);
    void setSelection(const int32_t *flags, int selType);
    void extendSelectionToMode(QZYNOutlineSelection &s) const;
    bool allPointsSelected() const;
    void selection_bbox(double *xmin, double *xmax, double *ymin, double *ymax);

    // ---- picking (view positions)
    int getPointIndexAt(double x, double y, const QZYNCharTrans &trans, double tolerance) const;
    void getPointsInRect(const QRectF &rect, const QZYNCharTrans &trans, ZYNPointSet &set, double tolerance) const;
    void getContourOfPoint(int point, ZYNPointSet &set) const;
    void getContourAt(const QPointF &pos, const QZYNCharTrans &trans, ZYNPointSet &set, double tolerance) const;
    void getRelatedPoints(int point, ZYNPointSet &set) const;
    void getRelatedPointsAt(const QPointF &pos, const QZYNCharTrans &trans, ZYNPointSet &set,
                            double tolerance) const;
    static void selectRwbRange(const rwb_data *buffer, ZYNPointSet &set, int32_t a, int32_t b);
    void selectContours(const ZYNPointSet &contours, QZYNOutlineSelection &s, bool add, bool extend) const;
    bool pointingDeviceSelection(QZYNOutlineSelection &result, int &flags, const QZYNOutlineSelection &current,
                                 const QPointF &pos, const QPointF &pos2, double tolerance,
                                 const QZYNCharTrans &trans) const;

    // ---- point edits (glyph positions)
    bool changePointLabel(const QPointF &p);
    bool deletePoint(const QPointF &p);
    bool insertPoint(const QPointF &p, long onContour);
    bool shiftPoint(const QPointF &p, long onContour);
    // True when points or metrics changed; a failed edit leaves the outline
    // as it was.
    bool removeSelected();
    bool transformSelectedPoints(const QTransform &m, int flags);
    bool insertSelected(QZYNOutline &other);
    // Moves every point by dx, dy; the headers are recomputed, the hinting
    // instructions dropped and the cubic copy refreshed.
    void shiftPoints(float dx, float dy);

    // ---- painter paths
    // Appends one contour of the cubic copy, in view coordinates; true when
    // it came out closed.
    bool getContourPainterPath(QPainterPath &path, int contour, const QZYNCharTrans &trans) const;
    // Rebuilds out from the contours that contourFlags includes (all for
    // null), closed ones cut to clip when given; returns the contour count.
    int getOutlinePath(QZYNOutlinePath &out, const QZYNCharTrans &trans, const int32_t *contourFlags = nullptr,
                       const QRectF *clip = nullptr) const;

    // ---- painting (glyph coordinates; the caller's pen and brush unless said)
    static void drawLine(QPainter *painter, const QZYNCharTrans &trans, double x1, double y1, double x2, double y2);
    static void drawLineI(QPainter *painter, const QZYNCharTrans &trans, double x1, double y1, double x2, double y2);
    // Marks by kind: 12 start, 13 to 15 points, 101 an anchor, others a square.
    static void drawPoint(QPainter *painter, const QZYNCharTrans &trans, double x, double y, int kind);
    static void drawPointI(QPainter *painter, const QZYNCharTrans &trans, double x, double y, int kind);
    // The start flag along the incoming and outgoing directions; the plain
    // start mark for a side factor other than 1 or -1.
    static void drawStartPoint(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings,
                               double x, double y, float cosIn, float sinIn, float cosOut, float sinOut, int side);
    // Squares on selected points, or the selected contours' paths.
    void drawSelection(const QZYNOutlineSelection &sel, QPainter *painter, const QZYNCharTrans &trans) const;
    // The stems the recogniser finds on a copy of the outline, as the guide
    // flags of the settings choose them: straight and diagonal stems as their
    // two edges with the width written between them (through the
    // transform's painter), curve stems along the outline, and the widths of
    // the curve extremes.
    void drawStems(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) const;

    rwb_data *buffer() const { return rwb; }
    rwb_data *bezierBuffer() const { return rwbBe; }

    QZYNOutlineSelection selection;

protected:
    // The kind's buffer cubic: a copy of rwb converted (Sorven, quadratic).
    void refreshBezierCopy(int kind);
    // The point operations: the store call at p inside the bracket.
    bool pointOperation(int op, const QPointF &p, long onContour);
    bool stemKeepingScale(const int32_t *flags, double sx, double sy, double dx, double dy, bool curveStems);
    // The refusal of a transform's result (a point not finite, or one moved
    // beyond -32768 to 32767), empty when it stands.
    QString unfitResult() const;
    void transformMetrics(const QTransform &m, double xmin, double xmax, double ymin, double ymax, double lsb,
                          double rsb, double bsb, double tsb);
    // The marks of a Bezier or quadratic outline, with the control lines.
    void drawPointMarks(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings,
                        bool controlLines) const;

    rwb_data *rwb = nullptr;
    rwb_data *rwbBe = nullptr;
    std::vector<int32_t> contourSelFlags;
    std::vector<int32_t> pointSelFlags;
    // The bracket's copy of the buffer and selection at its opening.
    rwb_data *rwbSaved = nullptr;
    QZYNOutlineSelection savedSelection;
};

// Sorven ZQ spline points (store kind 1), with a cubic copy for drawing.
class QZYNSorvenOutline : public QZYNOutline
{
public:
    QZYNSorvenOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                      double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize);
    int format() const override { return 3; }
    QZYNOutline *copy() const override;
    void endEdit() override { updateBE(); }
    void updateBE();
    // The records filled from the store's ZQ markers.
    std::vector<MarkerInfo> markerInfo() const override;
    // Direction marks of every point (no squares).
    void drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    // Marker callbacks of rwb_zqmarker: the mark of one ZQ point (context:
    // painter, transform, settings, mark size), and the record of one point
    // (context: a MarkerInfo vector).
    static int mak(void *context, int32_t contour, int32_t point, int16_t label, float x, float y, float tangentCos,
                   float tangentSin, float nextCos, float nextSin, float side);
    static int fillMarkerInfo(void *records, int32_t contour, int32_t point, int16_t label, float x, float y,
                              float tangentCos, float tangentSin, float nextCos, float nextSin, float side);
};

// Cubic Bezier points (store kind 2): the buffer is its own cubic copy.
class QZYNBezierOutline : public QZYNOutline
{
public:
    QZYNBezierOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                      double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize);
    int format() const override { return 2; }
    QZYNOutline *copy() const override;
    // Control points keep their handle pair straight, smooth points carry
    // their handles.
    void movePointTo(int i, double x, double y, const QZYNCharTrans &trans) override;
    // Point marks and the lines from control points to their on-curve points.
    void drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
};

// Quadratic spline points (store kind 4), as 'glyf' outlines hold them, with
// a cubic copy for drawing that every closed edit refreshes.
class QZYNQSplineOutline : public QZYNOutline
{
public:
    QZYNQSplineOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                       double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize);
    int format() const override { return 1; }
    QZYNOutline *copy() const override;
    void endEdit() override { updateBE(); }
    // Rebuilds the cubic copy from the buffer (body 2048 when it has none).
    void updateBE();
    void drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
    void drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) override;
};
