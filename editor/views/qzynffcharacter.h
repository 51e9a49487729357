// The model of one glyph as the program shows and edits it: bound to a font
// file node and a font index, it selects a glyph by number, reads its
// metrics and (lazily, when marked stale) its outline and bitmap image
// through the font interface, shows a placeholder figure with a message when
// there is no font, no glyph, a glyph outside the font or one that cannot be
// loaded, keeps the display settings, the glyph-to-view transform, anchors,
// positioning adjustments and supplementary data, stores edited outlines and
// images back, reverts glyphs and makes and restores undo snapshots.
//
// Painting (DrawChar and its steps, the draw roles) is in
// qzynffcharacterpaint.cpp, the view placement and the boxes in
// qzynffcharacterboxes.cpp.
#pragma once
#include <QBrush>
#include <QFont>
#include <QPalette>
#include <QPen>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "improver.h"
#include "qzyn.h"
#include "qzyncharsettings.h"
#include "qzynchartrans.h"
#include "qzynff.h"
#include "qzynffcharset.h"
#include "qzynffxnode.h"
#include "qzynguidelines.h"
#include "qzynoutlinepath.h"
#include "qzynundostack.h"

class QPainter;
class QPixmap;
class QWidget;
class QZYNffFile;
class QZYNffFont;
class QZYNImage;
class QZYNOutline;
class QZYNOutlineSelection;

class QZYNffCharacter : public QZYNff
{
public:
    // State bits.
    enum StateFlag { Selected = 0x04, OutlineStale = 0x08, ImageStale = 0x10, PathStale = 0x20 };
    // The show-flag word of the settings.
    enum ShowFlag {
        ShowImage = 0x1,
        ShowOutline = 0x2,
        ShowPoints = 0x4,
        ShowPointNumbers = 0x8,
        ShowEmBox = 0x10,
        ShowAdvanceBox = 0x20,
        ShowVerticalBox = 0x40,
        ShowInfo = 0x80,
        ShowAscender = 0x100,
        ShowDescender = 0x200,
        ShowTypoAscender = 0x400,
        ShowTypoDescender = 0x800,
        ShowWinAscent = 0x1000,
        ShowWinDescent = 0x2000,
        ShowSideBearings = 0x4000,
        ShowVerticalMetrics = 0x8000,
        ShowAnchors = 0x10000,
        ShowFilled = 0x20000,
        ShowAntialiased = 0x40000,
        ShowBlack = 0x80000,
        ShowGridFit = 0x100000,
        ShowGray = 0x200000,
        ShowHinting = 0x400000,
        ShowMessageFigure = 0x800000,
        ShowEmbeddedBitmap = 0x1000000,
        ShowBlocBitmap = 0x2000000,
        ShowBaseline = 0x4000000,
        ShowWindingFill = 0x8000000,
        ShowLargeSideBearings = 0x10000000,
        ShowContourNumbers = 0x20000000
    };
    // The show flags of the glyphs of the layout displays (kern pairs,
    // positioning and substitution lookups): image, advance box, info line,
    // anti-aliased gray image and the message figure of a missing glyph.
    static constexpr int LayoutShowFlags =
        ShowImage | ShowAdvanceBox | ShowInfo | ShowAntialiased | ShowGray | ShowMessageFigure;
    // The guide-flag word of the settings.
    enum GuideFlag {
        GuideLineShowHori = 0x1,
        GuideLineShowVert = 0x2,
        GuideLineShowGrid = 0x4,
        GuideLineShowCharLines = 0x8,
        GuideLineShowInflections = 0x10,
        GuideLineShowFlatCurves = 0x20,
        GuideLineShowStemsH = 0x40,
        GuideLineShowStemsV = 0x80,
        GuideLineShowStemsD = 0x100,
        GuideLineShowStemsC = 0x200,
        GuideLineShowTargetImage = 0x400,
        GuideLineShowTargetOutline = 0x800
    };
    // What a pen, brush or font is for.
    enum DrawRole {
        RoleDefault = 0,
        RoleInfoText,
        RoleCharBox,
        RoleBaseline,
        RoleVerticalOrigin,
        RoleHheaLine,
        RoleTypoLine,
        RoleWinLine,
        RoleSideBearing,
        RoleVerticalMetrics,
        RoleGlyph,
        RoleOutline,
        RoleSelection,
        RolePointMark,
        RoleAnchorMark,
        RoleSoftAnchorMark,
        RoleControlMark,
        RoleInflection,
        RoleFlatCurve,
        RoleHint,
        RoleStem,
        RoleGrid,
        RoleGuideH,
        RoleGuideV,
        RoleCharLine,
        RoleContourNumber,
        RolePointNumber,
        RoleAnchor,
        RoleAnchorClass,
        RoleTarget,
        RoleMessage
    };

    // What is shown in place of the glyph (messageState): nothing but the
    // glyph itself, or the placeholder figure with messages[state - 1].
    enum MessageState {
        MessageNone = 0,
        MessageNoFont = 1,
        MessageNoGlyph = 2,
        // The glyph id (%1 of its message) is not in the font.
        MessageNotInFont = 3,
        // Its metrics or outline do not load (%1 is the glyph id).
        MessageLoadFailed = 4,
        MessageCount = 4
    };

    struct AnchorPoint
    {
        int x = 0, y = 0;
        int classValue = 0;
        // Carried unchanged for the caller.
        int extra = 0;
    };

    // Supplementary data, made on demand: guide lines, the marks the
    // improver writes (an IdMarks record over arrays of its own), the glyph
    // set the glyph editor steps through and extra selections to draw (not
    // owned). Lives as long as its character.
    struct SupData
    {
        enum { MaxMarks = 1000 };
        SupData();
        SupData(const SupData &) = delete;
        SupData &operator=(const SupData &) = delete;

        QZYNGuideLines guideLines;
        float markX[MaxMarks];
        float markY[MaxMarks];
        int32_t markId[MaxMarks];
        IdMarks marks;
        QZYNffCharset charset;
        std::vector<QZYNOutlineSelection *> extraSelections;
    };
    // For callers whose supplementary data could not be made.
    static SupData SupDataDefaultObject;

    QZYNffCharacter();
    virtual ~QZYNffCharacter();
    QZYNffCharacter(const QZYNffCharacter &) = delete;
    QZYNffCharacter &operator=(const QZYNffCharacter &) = delete;

    // ---- virtual operations, in slot order
    virtual void setFontInfo(QZYNffFile *file, unsigned fontIndex);
    // Shows the glyph of id number gid (NoGlyph: none).
    virtual void setCharInfo(ZYNGlyphNumber gid);
    virtual void setImage(QZYNImage *image);
    virtual void setOutline(QZYNOutline *outline);
    virtual void saveImage();
    virtual void saveOutline();
    virtual bool saveForUndo(QZYNUndoStack<unsigned int> &stack, const QString &caption);
    virtual bool restoreForUndo(QZYNUndoStack<unsigned int> &stack);

    // ---- font and glyph
    // The font interface of the bound file (format codes 5 to 13 and 15).
    QZYNffFont *Font() const;
    // The id of the shown glyph: a number, or an id of no type without one.
    ZYNGid glyphId() const;
    // The outline, loaded when stale; null in a message state.
    QZYNOutline *outline();
    // The image when ShowImage is set, loaded when stale; else null (and a
    // held image is freed).
    QZYNImage *getImage();
    void loadOutline();
    void loadImage();
    void loadBezierSmiley();
    void clearOutline();
    void clearImage();
    // Reverts the glyph in the font to its saved state and reads it again;
    // the font's answer (0 without font or glyph).
    int revertOutline();

    // ---- labels
    bool changeGlyphName(const QString &name);
    bool changeGlyphCode(unsigned code1, unsigned code2, int bytes1, int bytes2, bool hex);

    // ---- display settings
    bool changeShowFlags(int flags);
    bool changeShowFlags(bool on, int bits);
    bool changeSettings(const QZYNCharSettings &s);
    void settingsIO(const QString &key, QZYNSettings::IOMode mode, const QZYNCharSettings *given = nullptr);
    QColor imagecolor() const;
    bool changeImageColor(const QColor &color);
    bool changeCharOpacity(int alpha);
    bool changeCharColor(const QColor &color);
    void setPixelSize(int x, int y);
    static void setupCharPalette(QWidget *widget);

    // ---- anchors
    void clearAnchorPoints() { anchors.clear(); }
    void addAnchorPoint(int x, int y, int classValue, int extra);
    void addAnchorPoint(int pointIndex, int classValue, int extra);
    void setEntryAnchor(const AnchorPoint &a);
    void setEntryAnchor(int x, int y, int classValue, int extra);
    void setExitAnchor(const AnchorPoint &a);
    void setExitAnchor(int x, int y, int classValue, int extra);
    AnchorPoint entryAnchor(QZYN::WritingDirection direction) const;
    AnchorPoint exitAnchor(QZYN::WritingDirection direction) const;
    AnchorPoint mapToLayout(const AnchorPoint &a) const;
    AnchorPoint mapToCharacter(const AnchorPoint &a) const;

    bool makeSupplementaryData(bool remove);

    // ---- glyph-space reference points (font units)
    double originX() const { return xMin - (lsb + xPlacement); }
    double advanceX() const { return xMax + rsb + xAdvance - xPlacement; }
    double baselineY() const { return -yPlacement; }
    double verticalTopY() const { return yMax + tsb - yPlacement; }
    double verticalBottomY() const { return yMin - (bsb + yAdvance + yPlacement); }

    // ---- painting
    void DrawChar(QPainter *painter, const QPalette &palette, const QPixmap *background);
    void DrawCharImage(QPainter *painter, const QPixmap *background);
    void DrawCharPath(QPainter *painter);
    void DrawCharOutline(QPainter *painter);
    void DrawCharBox(QPainter *painter);
    void DrawCharInfo(QPainter *painter);
    void DrawHints(QPainter *painter);
    void DrawGuidelines(QPainter *painter);
    void DrawAnchorPoints(QPainter *painter);
    void DrawAnchorClassValues(QPainter *painter);
    void DrawContourNumbers(QPainter *painter);
    void DrawPointNumbers(QPainter *painter);
    void DrawCharSelection(QPainter *painter);
    void DrawTarget(QPainter *painter, bool antialias);
    void DrawMessage(QPainter *painter, const QString &text);
    void DrawNumber(double x, double y, int n);
    const QPen &getPen(DrawRole role);
    const QBrush &getBrush(DrawRole role);
    const QFont &getFont(DrawRole role);
    QZYNOutlinePath &getPath(Qt::FillRule rule);
    // The thin pen width: 0.3 point where a device pixel is finer than 0.3
    // point, else 0 (the one-pixel cosmetic pen).
    double thinWidth() const;

    // ---- view placement and boxes
    void transformFB1ToCharacter();
    void transformFB1ToRectF(const QRectF &rect, int marginPercent);
    void transformPosSizeF(double x, double y, double w, double h, QZYN::WritingDirection direction);
    QRectF EmSquareBox() const;
    QRectF CharacterRect() const;
    QRectF CharBoxRect() const;
    QRectF MetricsRect() const;
    QRectF AnchorRect() const;
    QRectF SelectionBox();
    QRectF BoundingBox() const;

    // ---- fields (open to derived classes and readers)
    int stateFlags = 0x38;
    QString label;
    QFont drawFont;
    QPen drawPen;
    QBrush drawBrush;
    QPalette palette;
    int pixelSizeX = 0, pixelSizeY = 0;
    QZYNCharSettings settings;
    QZYNCharTrans trans;
    QZYNffXNode fileNode;
    unsigned fontIndex = 0;
    double unitsPerEm = 1000, ascender = 500, descender = -200, typoAscender = 500, typoDescender = -200,
           winAscent = 500, winDescent = 200, fontXMin = 0, fontYMin = -250, fontXMax = 1000, fontYMax = 750;
    int fontFlags = 0;
    // The number of no glyph, as uclGidNumber gives it for an id of no type.
    static constexpr ZYNGlyphNumber NoGlyph = 0xFFFFFFFFu;
    // The shown glyph by the number of its id (NoGlyph: none); glyphId() is
    // its id, glyphIndex() its index.
    ZYNGlyphNumber gid = NoGlyph;
    double lsb = 0, rsb = 0, tsb = 0, bsb = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QZYNOutline *glyphOutline = nullptr;
    QZYNImage *glyphImage = nullptr;
    QZYNOutlinePath outlinePath;
    SupData *supData = nullptr;
    std::vector<AnchorPoint> anchors;
    double xPlacement = 0, yPlacement = 0, xAdvance = 0, yAdvance = 0;
    int messageState = MessageNoFont;
    QString messages[MessageCount];
    // Why the glyph did not load, as its font says (QZYNffFont::glyphsUnread):
    // empty while it loads or the font says nothing.
    QString loadFailure;
    // The message names that reason too (a view of one glyph, which has
    // the room: the glyph editor's); a grid's cells keep the short text.
    bool messageReasons = false;
    // The text shown in place of the glyph in a message state; empty in none.
    QString messageText() const;
    QZYNffFont *fontInterface = nullptr;
    // Load the outline as saved in the font, without its edits (the font's
    // loadOutline gets QZYNffFont::LoadSaved).
    bool loadSavedOutline = false;

protected:
    // The font interface while the bound file lives.
    QZYNffFont *font() const;
    // The glyph index of the shown glyph (ZYNGlyphIndex::NoIndex without font
    // or glyph).
    ZYNGlyphIndex glyphIndex() const;
    // The pixel size of one axis for loading; the fallback to the units per
    // em only for outlines.
    int loadPixelSize(int given, double viewSize, double logPerPixel, bool fallback) const;
    // Marks what a change of the show flags from old to now makes stale.
    void markStaleForShowFlags(int old, int now);
    // The stale marking of the transform set-ups.
    void markStaleForTransform();
    void drawMetricLine(QPainter *painter, const QRectF &box, double glyphY);
};
