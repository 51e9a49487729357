// A text of glyphs on a graphics scene: lines of character items, each
// glyph with an optional list of mark items, every item with its own font,
// glyph, size, display flags, colour and adjustments. The glyphs of a line
// are chained (each a child item of its predecessor, placed after it by its
// advance in the writing direction), marks are children of their glyph, so
// moving a line's first glyph moves the line. Elements are addressed by an
// Index of line, glyph and mark and created on demand; edit brackets keep
// the views from repainting and the scene rectangle around the visible
// glyphs, computed once per edit.
#pragma once
#include <QColor>
#include <QPointF>
#include <map>
#include <vector>

#include "qzynffcharacter.h"

class QGraphicsScene;
class QZYNffCharacterItem;
class QZYNffFile;
class QZYNffTextScene;

class QZYNffItemText
{
public:
    // Line, glyph and mark; -1 stands for the whole level: (l, -1, -1) a
    // line, (l, g, -1) a glyph, (l, g, m) a mark, (-1, -1, -1) the whole
    // text (and no element). A component after a -1 is not looked at.
    struct Index
    {
        int line = -1;
        int glyph = -1;
        int mark = -1;
        Index(int l = -1, int g = -1, int m = -1) : line(l), glyph(g), mark(m) {}
        // The element before this one on its level; (-1, -1, -1) for the
        // first of its level and for the whole text.
        Index previous() const;
        bool operator==(const Index &o) const;
        bool operator!=(const Index &o) const { return !(*this == o); }
    };

    // Indexes of chosen elements, in the order they were chosen.
    using Selection = std::vector<Index>;

    // Walks the glyphs and marks: lines in order, a line's glyphs in order,
    // each glyph's marks before the glyph itself. A new iterator stands at
    // (-1, -1, -1); the walk has ended when it stands there again.
    class Iterator
    {
    public:
        explicit Iterator(const QZYNffItemText &text) : m_text(text) {}
        const Index &index() const { return m_index; }
        // Moves to the next element; false when the walk has ended.
        bool advance();
        bool atEnd() const { return m_index.line < 0; }
        // The item at the current index, null at the end.
        QZYNffCharacterItem *item() const;

    private:
        // The first element of the glyph g of line l: its first mark or itself.
        void enterGlyph(int l, int g);
        // The first glyph of the first line from l on that has glyphs, or the end.
        void enterLine(int l);

        const QZYNffItemText &m_text;
        Index m_index;
    };

    using Glyphs = std::vector<QZYNffCharacterItem *>;

    explicit QZYNffItemText(QZYNffTextScene *scene);
    ~QZYNffItemText();
    QZYNffItemText(const QZYNffItemText &) = delete;
    QZYNffItemText &operator=(const QZYNffItemText &) = delete;

    // ---- structure
    bool isValid(const Index &i) const;
    // Lines of the text, glyphs of a line, marks of a glyph; else 0.
    unsigned length(const Index &i) const;
    // The item of a glyph or mark index; null when the index names none
    // (a mark number beyond the glyph's marks too).
    QZYNffCharacterItem *glyphAccess(const Index &i) const;
    // The item when line and glyph are given and the index is valid.
    QZYNffCharacterItem *glyphValid(const Index &i) const;
    // The glyph's marks, or null when it has no entry.
    const Glyphs *marks(QZYNffCharacterItem *glyph) const;

    // ---- building
    // Creates what is missing up to the index; glyphs are placed after their
    // predecessors.
    bool validate(const Index &i);
    // Removes the element and every later one of its level, each with all
    // below it, from the last backwards.
    bool invalidate(const Index &i);
    // Lines of the text, glyphs of a line or marks of a glyph become n;
    // false for a mark index.
    bool setLength(const Index &i, unsigned n);
    void clearText();
    // Sets up the glyph or mark at the index: font, glyph, adjustments (font
    // units), size of an em in item units (a negative sizeY turns y up),
    // show flags, image colour and stacking order; the next glyph of the
    // line follows the new advance.
    void editGlyph(const Index &i, QZYNffFile *file, unsigned fontIndex, unsigned gid, double sizeX, double sizeY,
                   double xPlacement, double yPlacement, double xAdvance, double yAdvance, int showFlags,
                   const QColor &imageColor, int z);
    // Moves the line's first glyph (and so the line) to (x, y) of the scene.
    void setStringPosition(int line, double x, double y);

    // ---- brackets
    bool beginEditText();
    void endEditText();
    bool beginEditGlyph(const Index &i);
    void endEditGlyph(const Index &i);
    // The scene rectangle := the union of the bounding boxes of the visible
    // items (0, 0, 0, 0 without any); nothing inside a text bracket.
    void resetSceneRect();

    // ---- hit tests (scene coordinates), in walk order
    std::vector<Index> glyphs(const QPointF &pos) const;
    std::vector<Index> glyphsFB(const QPointF &pos) const;
    std::vector<Index> glyphs(const QZYNffFile *file) const;
    Index anchorHit(const QPointF &pos, double tolerance) const;
    // The number of the item's anchor point hit; without anchor points -1
    // for its entry and -2 for its exit anchor; -3 when none is hit.
    int anchorHit(const QZYNffCharacterItem *item, const QPointF &pos, double tolerance) const;
    bool anchorHit(const QZYNffCharacterItem *item, const QZYNffCharacter::AnchorPoint &anchor, const QPointF &pos,
                   double tolerance) const;

    // Places item after its predecessor p by p's advance in the writing
    // direction.
    void placeAfter(const QZYNffCharacterItem *p, QZYNffCharacterItem *item) const;

    bool editing = false;
    // A QZYN::WritingDirection; 0 places like left to right.
    int direction = 0;
    QGraphicsScene *scene = nullptr;
    std::vector<Glyphs> lines;
    std::map<QZYNffCharacterItem *, Glyphs> markLists;

private:
    void blockViews(bool block) const;
    template <class Test> std::vector<Index> hits(Test test) const;
    void removeItem(QZYNffCharacterItem *item);
};
