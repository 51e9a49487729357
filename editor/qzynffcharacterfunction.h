// The base of every function of the glyph editor: a graphics editor
// function bound to the scene's one character item. It gives every command
// and tool the outline edit bracket (a per-glyph undo snapshot on entry, the
// redo history dropped on a commit), undo and redo on the editor's two
// per-glyph stacks, glyph loading (by number, next and previous in the
// glyph set, a new glyph), the glyph set's encoding, saving, resetting and
// reverting the glyph, the display operations, the rescaling hook for a
// change of units per em, and the outline operations the tools work with:
// selection modes, hit tests, the outline clipboard on the application's
// clip ring, removing the selection and the four point edits.
#pragma once
#include <QPointF>
#include <QString>
#include <QTransform>
#include <Qt>
#include <functional>

#include "qzyngraphicseditorfunction.h"
#include "qzynff.h"
#include "qzynffcharacter.h"
#include "qzynfffont.h"
#include "qzynoutline.h"

class QGraphicsSceneEvent;
class QGraphicsSceneMouseEvent;
class QMainWindow;
class QZYNClipboard;
class QZYNffCharacterItem;
class QZYNffCharset;
class QZYNGuideLines;
class QZYNImage;

class QZYNffCharacterFunction : public QZYNGraphicsEditorFunction, public QZYNff
{
    Q_OBJECT
public:
    using SelMode = QZYNOutlineSelection::SelMode;

    QZYNffCharacterFunction(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffCharacterFunction() override;

    QZYNffCharacterItem *characterItem() const { return item; }
    bool isUndoPending() const { return undoPending; }
    double bodySizeSeen() const { return bodySize; }

    // ---- overrides of the editor function
    bool isRevertible() const override;
    void saveForUndo(const QString &caption) override;
    void saveForRedo(const QString &caption) override;
    void restoreForUndo() override;
    void restoreForRedo() override;
    bool canUndo() const override;
    bool canRedo() const override;
    void cancelUndo(bool all) override;
    void cancelRedo(bool all);
    QString undoTitle(const QString &text) const override;
    QString redoTitle(const QString &text) const override;
    QString undoCaption() const override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;

    // ---- new virtual operations
    virtual QZYNOutline *editOutline(QZYNOutline *outline);
    virtual void updateCharacterFunction();
    virtual void updateCharacterFunction(double oldBodySize, double newBodySize);

    // ---- edit brackets
    QZYNOutline *beginEditOutline(const QString &caption);
    QZYNOutline *continueEditOutline(QZYNOutline *outline);
    void endEditOutline(QZYNOutline *outline);
    bool beginEditImage(QZYNImage **image, const QString &caption);
    QZYNImage *continueEditImage(QZYNImage *image);
    void endEditImage(QZYNImage *image);

    // Whether an edit changed the outline: points, labels, kind, metrics or
    // the autohinting switch differ (the instruction blob, which every
    // closed edit bracket drops, does not count). A tool that hands back an
    // unchanged outline adds no undo step and leaves the glyph unedited, so
    // a stored glyph keeps its original hints.
    static bool outlineChanged(const rwb_data *before, const rwb_data *after);
    // A tool that worked on a copy of the outline hands it back through
    // this: the copy when it differs from the original (outlineChanged),
    // else null with the copy deleted.
    static QZYNOutline *changedCopy(const QZYNOutline *original, QZYNOutline *copy);

    // ---- glyph information
    // The item's font, font index, glyph id number (QZYNffCharacter::NoGlyph
    // without a glyph) and glyph index; true when all asked for are there.
    bool getGlyphInfo(QZYNffFont **font, unsigned *fontIndex, ZYNGlyphNumber *gid, ZYNGlyphIndex *glyphIndex,
                      int *glyphFlags) const;
    int getGlyphflags() const;
    QPointF characterPos(const QPointF &p) const;
    // The item's font: its file node when that is a font file, else null.
    QZYNffFont *itemFont() const;
    // The item's outline, loaded on demand; null without a loaded glyph.
    QZYNOutline *itemOutline() const;

    // ---- loading glyphs
    bool loadCharacter(ZYNGlyphNumber gid);
    void loadNextCharacter(bool previous, bool wrap);
    bool loadCharset(int encoding) const;
    bool updateCharset(QZYNffCharset *charset) const;
    int updateCharsetIndex(QZYNffCharset *charset) const;
    ZYNGid gidNext(bool previous, bool wrap) const;
    // The glyph set of the item's supplementary data (the shared default
    // one when that cannot be made).
    QZYNffCharset &itemCharset() const;
    // The guide lines of the item's supplementary data (the shared default
    // ones when it cannot be made).
    QZYNGuideLines &itemGuideLines() const;

    // ---- views of a window
    static void blockGraphicsView(QMainWindow *window, bool block);
    void resetGraphicsView(QMainWindow *window) const;

    // ---- selection modes
    int selMode() const;
    bool checkOutlineSelection(SelMode min, SelMode max, bool needPoints) const;
    bool changeSelMode(SelMode mode, bool bracket);
    bool ensureSelMode(SelMode min, SelMode max, bool bracket);
    bool ensureOutlineSelection(SelMode min, SelMode max, bool needPoints);

    // ---- hit tests (tolerance in pixels; -1 the configured pick tolerance)
    int outlinePointHit(const QGraphicsSceneMouseEvent *event, int tolerance) const;
    bool outlinePointsHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points, int tolerance) const;
    bool outlinePointsCovered(QGraphicsSceneMouseEvent *event, ZYNPointSet &points, Qt::MouseButton button,
                              int tolerance) const;
    bool outlineContourHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points, int tolerance) const;
    QZYNOutline *relatedOutlinePointsHit(QGraphicsSceneMouseEvent *event, ZYNPointSet &points, int tolerance) const;
    QPointF outlinePointScenePos(int index, bool *ok = nullptr) const;

    // ---- clipboard
    bool canPasteFromClipboard() const;
    bool transformPasteFromClipboard(const QZYNClipboard &clipboard, const QTransform &matrix);

    // ---- point edits at a scene position
    void changeOutlinePointLabel(const QPointF &pos);
    void deleteOutlinePoint(const QPointF &pos);
    void insertOutlinePoint(const QPointF &pos, long onContour);
    void shiftOutlinePoint(const QPointF &pos, long onContour);

    void saveCharacter(bool confirm);
    // Says in the log where a tool's result crosses contours that its
    // input did not (the glyph, the contours and the first place).
    void reportCrossings(const QZYNOutline &input, const QZYNOutline &result) const;

signals:
    void characterChanged(QZYNffCharacterItem *item);

public slots:
    void execute() override;
    void executeEditOutline();
    void loadNextCharacter();
    void loadPreviousCharacter();
    void copyToClipboard();
    bool pasteFromClipboard();
    void removeSelected();
    void cutSelected();
    void revertCharacter();
    void resetCharacter();
    void loadNewCharacter();
    void selectAllPoints();
    void deselectAllPoints();
    void toggleSelectAllPoints();
    void setShowflags(int sfl, int gfl);
    void printCharacter();
    void setGidDisplayMode(int mode);
    void saveFont();
    void saveCharacter();

protected:
    // A mouse drag that keeps one outline edit open from the press (or the
    // first move) to the release, redrawing through continueEditOutline.
    struct OutlineDrag
    {
        QZYNOutline *outline = nullptr;
        ZYNGlyphNumber gid = QZYNffCharacter::NoGlyph;
        QZYNffFile *file = nullptr;
        unsigned fontIndex = NoIndex;
        int undoCount = 0;
        int redoCount = 0;
        // Set when the glyph or its outline was replaced by another
        // function while the button is held.
        bool lost = false;
        // Set while the drag itself changes the item.
        bool ownStep = false;
    };
    // Notes what a drag's edit was opened on.
    void beginOutlineDrag(OutlineDrag &drag, QZYNOutline *outline) const;
    // Whether the drag's glyph or outline was replaced while the button is
    // held (another glyph loaded, an undo, another edit): it cannot go on.
    bool outlineDragReplaced(const OutlineDrag &drag) const;
    // For updateFunction: marks a drag whose outline another function
    // replaced.
    void checkOutlineDrag(OutlineDrag &drag) const;
    // Ends a drag whose outline is gone: nothing applied, its undo snapshot
    // (and the redo entry an undo made of it) dropped, the item's bracket
    // closed.
    void dropOutlineDrag(OutlineDrag &drag);
    // Hands the drag's outline to the item with the edit kept open.
    bool continueOutlineDrag(OutlineDrag &drag, QZYNOutline *outline);

    // The tolerance of a hit test as a scene length.
    double hitTolerance(const QGraphicsSceneEvent *event, int tolerance) const;
    // The selection mode of the item's outline set back without a bracket.
    void restoreSelMode(int mode) const;
    // A point edit: the outline operation inside the bracket under the
    // caption; nothing is committed when the operation changes nothing.
    void pointEdit(const QString &caption, const QPointF &pos,
                   const std::function<bool(QZYNOutline &, const QPointF &)> &op);
    // The glyph's most recent snapshot on a stack (the stack's spare one,
    // emptied, without history).
    const QZYNClipboard *topSnapshot(bool redo) const;

    QZYNffCharacterItem *const item;
    QString caption;
    bool undoPending = false;
    double bodySize = 0;
};
