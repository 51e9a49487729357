/*
 * Builds and takes down the tree of graphics items behind a text of glyphs and finds elements in
 * it. The structure is held in lines, with the glyph items, and in markLists, keyed by glyph item;
 * both have to agree with the items that exist. validate() grows them up to an index, invalidate()
 * shrinks them from the back, and setLength() combines the two. The point and file searches and
 * the scene rectangle go through Iterator. Because each glyph is a child of its predecessor,
 * deletion has to run from the last glyph to the first.
 */
#include "qzynffitemtext.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <cmath>

#include "qzynffcharacteritem.h"
#include "qzynffgraphics.h"
#include "qzynfftextscene.h"

// ---------------------------------------------------------------- Index

QZYNffItemText::Index QZYNffItemText::Index::previous() const
{
    // The deepest component given decides the level, and the search never leaves it: (2, 5, 3)
    // gives (2, 5, 2), but (2, 5, 0) gives (-1, -1, -1) and not glyph 5 or glyph 4.
    if (line < 0)
        return Index();
    if (glyph < 0)
        return line > 0 ? Index(line - 1) : Index();
    if (mark < 0)
        return glyph > 0 ? Index(line, glyph - 1) : Index();
    return mark > 0 ? Index(line, glyph, mark - 1) : Index();
}

bool QZYNffItemText::Index::operator==(const Index &o) const
{
    // Compares from the line inwards and stops at a level left open in both, so (3, -1, 7) equals
    // (3, -1, -1).
    if (line != o.line)
        return false;
    if (line < 0)
        return true;
    if (glyph != o.glyph)
        return false;
    return glyph < 0 || mark == o.mark || (mark < 0 && o.mark < 0);
}

// ---------------------------------------------------------------- Iterator

void QZYNffItemText::Iterator::enterLine(int l)
{
    // Lines without glyphs are passed over, so the walk never stands on a line as such; when none
    // is left, the index goes back to the end position.
    const int n = int(m_text.lines.size());
    while (l < n && m_text.lines[size_t(l)].empty())
        ++l;
    if (l >= n) {
        m_index = Index();
        return;
    }
    enterGlyph(l, 0);
}

void QZYNffItemText::Iterator::enterGlyph(int l, int g)
{
    // A glyph with marks is entered at mark 0. An entry with an empty list counts as no marks,
    // since invalidate() empties a list without erasing its entry.
    const Glyphs *m = m_text.marks(m_text.lines[size_t(l)][size_t(g)]);
    m_index = Index(l, g, m && !m->empty() ? 0 : -1);
}

bool QZYNffItemText::Iterator::advance()
{
    // For a line of glyph A with two marks and glyph B without any, the walk gives (0, 0, 0), (0,
    // 0, 1), (0, 0, -1), (0, 1, -1). The end is the same index as the start, so a further call
    // after false begins a new walk.
    const Index i = m_index;
    if (i.line < 0 || size_t(i.line) >= m_text.lines.size()) {
        // A new walk, or the line went away under the walk: start afresh
        // only from the beginning.
        if (i.line < 0)
            enterLine(0);
        else
            m_index = Index();
        return !atEnd();
    }
    const Glyphs &line = m_text.lines[size_t(i.line)];
    // The line has become shorter than the walk's position, so the walk goes on with the next
    // line.
    if (i.glyph < 0 || size_t(i.glyph) >= line.size()) {
        enterLine(i.line + 1);
        return !atEnd();
    }
    if (i.mark >= 0) {
        const Glyphs *m = m_text.marks(line[size_t(i.glyph)]);
        // The marks are looked up afresh at each step. After the last one the index drops to the
        // glyph itself, and only from there does the walk go on to the next glyph.
        if (m && size_t(i.mark) + 1 < m->size())
            m_index = Index(i.line, i.glyph, i.mark + 1);
        else
            m_index = Index(i.line, i.glyph);
        return true;
    }
    if (size_t(i.glyph) + 1 < line.size())
        enterGlyph(i.line, i.glyph + 1);
    else
        enterLine(i.line + 1);
    return !atEnd();
}

QZYNffCharacterItem *QZYNffItemText::Iterator::item() const
{
    return m_text.glyphAccess(m_index);
}

// ---------------------------------------------------------------- text

QZYNffItemText::QZYNffItemText(QZYNffTextScene *s) : scene(s)
{
}

QZYNffItemText::~QZYNffItemText()
{
    // A QGraphicsScene deletes the items it still holds, so the text has to be destroyed before
    // its scene; otherwise lines and markLists would hold dead pointers here.
    setLength(Index(), 0);
}

bool QZYNffItemText::isValid(const Index &i) const
{
    // The index of the whole text is not valid here, as it names no element; length() and
    // validate() treat it before they ask.
    if (i.line < 0 || size_t(i.line) >= lines.size())
        return false;
    if (i.glyph < 0)
        return true;
    const Glyphs &line = lines[size_t(i.line)];
    if (size_t(i.glyph) >= line.size())
        return false;
    if (i.mark < 0)
        return true;
    const Glyphs *m = marks(line[size_t(i.glyph)]);
    return m && size_t(i.mark) < m->size();
}

unsigned QZYNffItemText::length(const Index &i) const
{
    if (i.line < 0)
        return unsigned(lines.size());
    if (!isValid(i) || i.mark >= 0)
        return 0;
    const Glyphs &line = lines[size_t(i.line)];
    if (i.glyph < 0)
        return unsigned(line.size());
    const Glyphs *m = marks(line[size_t(i.glyph)]);
    return m ? unsigned(m->size()) : 0;
}

QZYNffCharacterItem *QZYNffItemText::glyphAccess(const Index &i) const
{
    if (i.line < 0 || i.glyph < 0 || !isValid(Index(i.line, i.glyph)))
        return nullptr;
    QZYNffCharacterItem *glyph = lines[size_t(i.line)][size_t(i.glyph)];
    if (i.mark < 0)
        return glyph;
    const Glyphs *m = marks(glyph);
    return m && size_t(i.mark) < m->size() ? (*m)[size_t(i.mark)] : nullptr;
}

QZYNffCharacterItem *QZYNffItemText::glyphValid(const Index &i) const
{
    if (i.line < 0 || i.glyph < 0 || !isValid(i))
        return nullptr;
    return glyphAccess(i);
}

const QZYNffItemText::Glyphs *QZYNffItemText::marks(QZYNffCharacterItem *glyph) const
{
    auto it = markLists.find(glyph);
    return it == markLists.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- building

void QZYNffItemText::placeAfter(const QZYNffCharacterItem *p, QZYNffCharacterItem *item) const
{
    if (!p || !item)
        return;
    const QZYNCharTrans &t = p->trans;
    // The full advance in font units: both bearings, the width of the outline and the adjustment.
    // With 50 + 500 + 50 + 0 = 600, a viewSizeX of 20 and a glyphSizeX of 1000, the item is placed
    // 12 units to the right, or at -12 from right to left.
    const double a = p->lsb + (p->xMax - p->xMin) + p->rsb + p->xAdvance;
    const double b = p->tsb + (p->yMax - p->yMin) + p->bsb + p->yAdvance;
    // A glyph size of 0 gives the factor 0 instead of a division by zero, and the item then lies
    // on the origin of its predecessor. With a negative viewSizeY, ky is negative and -b * ky
    // positive, which is downwards in Qt's coordinates.
    const double kx = t.glyphSizeX != 0 ? t.viewSizeX / t.glyphSizeX : 0;
    const double ky = t.glyphSizeY != 0 ? t.viewSizeY / t.glyphSizeY : 0;
    QPointF pos(a * kx, 0);
    if (direction == QZYN::RightToLeft)
        pos = QPointF(-a * kx, 0);
    else if (direction == QZYN::TopToBottom)
        pos = QPointF(0, -b * ky);
    // The position is relative to the parent, which for a glyph of a line is p itself, so only the
    // single advance is needed and not the sum over the line.
    item->setPos(pos);
}

bool QZYNffItemText::validate(const Index &i)
{
    if (i.line < 0 || isValid(i))
        return true;
    // This also creates the empty lines in between. It has to come before the reference to a line
    // is taken below, since resizing may move the lines in memory.
    if (size_t(i.line) >= lines.size())
        lines.resize(size_t(i.line) + 1);
    if (i.glyph < 0)
        return true;
    // Every missing glyph up to the index, each after its predecessor.
    Glyphs &line = lines[size_t(i.line)];
    while (line.size() <= size_t(i.glyph)) {
        QZYNffCharacterItem *pred = line.empty() ? nullptr : line.back();
        // Only the first glyph of a line is given the scene; a later one gets its predecessor as
        // parent and belongs to the scene through it.
        auto *item = new QZYNffCharacterItem(pred, pred ? nullptr : scene);
        if (pred)
            placeAfter(pred, item);
        line.push_back(item);
    }
    if (i.mark < 0)
        return true;
    QZYNffCharacterItem *glyph = line[size_t(i.glyph)];
    // Creates the entry when the glyph has none yet. The marks get the glyph as parent but no
    // position here.
    Glyphs &m = markLists[glyph];
    while (m.size() <= size_t(i.mark))
        m.push_back(new QZYNffCharacterItem(glyph, nullptr));
    return true;
}

void QZYNffItemText::removeItem(QZYNffCharacterItem *item)
{
    // The item leaves its scene before it is deleted. Deleting it also deletes its child items, so
    // callers must have dropped the pointers to those first.
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

bool QZYNffItemText::invalidate(const Index &i)
{
    if (!isValid(i))
        return true;
    if (i.glyph < 0) {
        // Each line is emptied before it is dropped, as the vector holds plain pointers and would
        // not delete the items. For a line without glyphs the inner call finds an invalid index
        // and does nothing.
        while (lines.size() > size_t(i.line)) {
            invalidate(Index(int(lines.size()) - 1, 0));
            lines.pop_back();
        }
        return true;
    }
    Glyphs &line = lines[size_t(i.line)];
    if (i.mark < 0) {
        // The glyph at the index is an ancestor of all later ones in the line, so deleting it
        // first would delete them too and leave their pointers behind. With five glyphs and
        // i.glyph 2, the loop removes 4, 3 and 2.
        while (line.size() > size_t(i.glyph)) {
            QZYNffCharacterItem *glyph = line.back();
            // The marks go first because they are children of the glyph and would be deleted with
            // it while markLists still points to them.
            invalidate(Index(i.line, int(line.size()) - 1, 0));
            line.pop_back();
            // The entry must not outlive the glyph: a new item could get the same address and
            // would then take over the old list.
            markLists.erase(glyph);
            removeItem(glyph);
        }
        return true;
    }
    // The index is valid at this point, so the entry exists and the lookup adds none.
    Glyphs &m = markLists[line[size_t(i.glyph)]];
    while (m.size() > size_t(i.mark)) {
        QZYNffCharacterItem *mark = m.back();
        m.pop_back();
        removeItem(mark);
    }
    return true;
}

bool QZYNffItemText::setLength(const Index &i, unsigned n)
{
    // Index counts in int, so larger numbers are cut to the largest int.
    const int k = n > 0x7FFFFFFFu ? 0x7FFFFFFF : int(n);
    Index from, last;
    if (i.line < 0) {
        from = Index(k);
        last = Index(k - 1);
    } else if (i.glyph < 0) {
        from = Index(i.line, k);
        last = Index(i.line, k - 1);
    } else if (i.mark < 0) {
        from = Index(i.line, i.glyph, k);
        last = Index(i.line, i.glyph, k - 1);
    } else {
        return false;
    }
    // Surplus elements go first, then missing ones are created. For a line to hold 3 glyphs, 5
    // present means that 4 and 3 are removed and (0, 2) is already there; 2 present means that
    // nothing is removed and glyph 2 is created. For n = 0, last would name the level above, so
    // validate() is left out.
    bool ok = invalidate(from);
    if (ok && n > 0)
        ok = validate(last);
    return ok;
}

void QZYNffItemText::clearText()
{
    beginEditText();
    setLength(Index(), 0);
    endEditText();
}

void QZYNffItemText::editGlyph(const Index &i, QZYNffFile *file, unsigned fontIndex, unsigned gid, double sizeX,
                               double sizeY, double xPlacement, double yPlacement, double xAdvance, double yAdvance,
                               int showFlags, const QColor &imageColor, int z)
{
    // A missing glyph or mark is created here; the index of a line or of the whole text is
    // ignored.
    if (i.line < 0 || i.glyph < 0 || !validate(i))
        return;
    QZYNffCharacterItem *item = glyphAccess(i);
    if (!item)
        return;
    // The font is set only when the file or the font index differs from what the item has.
    if (item->fileNode.owner() != file || item->fontIndex != fontIndex)
        item->setFontInfo(file, fontIndex);
    item->setCharInfo(gid);
    item->xPlacement = xPlacement;
    item->yPlacement = yPlacement;
    item->xAdvance = xAdvance;
    item->yAdvance = yAdvance;
    item->transformPosSizeF(0, 0, sizeX, sizeY, QZYN::WritingDirection(direction));
    item->changeShowFlags(showFlags);
    item->changeImageColor(imageColor);
    item->setZValue(z);
    // placeAfter() reads the advances and the scale from the item, so this comes after the
    // settings above. Glyphs further on move along as descendants of the next one. At the end of
    // the line glyphValid() gives null, which placeAfter() ignores.
    if (i.mark < 0)
        placeAfter(item, glyphValid(Index(i.line, i.glyph + 1)));
}

void QZYNffItemText::setStringPosition(int line, double x, double y)
{
    // The first glyph has no parent item, so its position is in scene coordinates.
    if (QZYNffCharacterItem *first = glyphValid(Index(line, 0)))
        first->setPos(x, y);
}

// ---------------------------------------------------------------- brackets

void QZYNffItemText::blockViews(bool block) const
{
    if (!scene)
        return;
    for (QGraphicsView *v : scene->views())
        QZYNffGraphics::blockGraphicsView(v, block);
}

bool QZYNffItemText::beginEditText()
{
    // The bracket is a flag and not a count: a second begin changes nothing, and the first end
    // closes it, also when that end comes from clearText().
    if (!editing) {
        blockViews(true);
        editing = true;
    }
    return true;
}

void QZYNffItemText::endEditText()
{
    if (!editing)
        return;
    // The flag has to be cleared first, as resetSceneRect() returns at once while it is set. The
    // views are released last, when the new rectangle is in place.
    editing = false;
    resetSceneRect();
    blockViews(false);
}

bool QZYNffItemText::beginEditGlyph(const Index &i)
{
    // Inside a text bracket a glyph bracket does nothing, since the outer one already blocks the
    // views and updates the rectangle at its end.
    if (editing)
        return true;
    if (i.line < 0 || i.glyph < 0 || !validate(i))
        return false;
    QZYNffCharacterItem *item = glyphAccess(i);
    return item && item->beginEdit();
}

void QZYNffItemText::endEditGlyph(const Index &i)
{
    if (editing)
        return;
    if (i.line >= 0 && i.glyph >= 0 && validate(i))
        if (QZYNffCharacterItem *item = glyphAccess(i))
            item->endEdit();
    resetSceneRect();
}

void QZYNffItemText::resetSceneRect()
{
    if (editing || !scene)
        return;
    QRectF r(0, 0, 0, 0);
    for (Iterator it(*this); it.advance();) {
        QZYNffCharacterItem *item = it.item();
        if (!item || !item->isVisible())
            continue;
        const QRectF b = item->mapRectToScene(item->BoundingBox());
        // As long as r has no area it is replaced and not united, so an earlier box without area
        // leaves no trace once another follows.
        if (!(r.width() > 0 && r.height() > 0))
            r = b;
        else
            r = r.united(b);
    }
    scene->setSceneRect(r);
}

// ---------------------------------------------------------------- hit tests

template <class Test> std::vector<QZYNffItemText::Index> QZYNffItemText::hits(Test test) const
{
    // The indexes come in walk order, so a mark that is hit stands before its glyph.
    std::vector<Index> out;
    for (Iterator it(*this); it.advance();)
        if (QZYNffCharacterItem *item = it.item())
            if (test(item))
                out.push_back(it.index());
    return out;
}

std::vector<QZYNffItemText::Index> QZYNffItemText::glyphs(const QPointF &pos) const
{
    // The rectangle is in the item's own coordinates, so the scene point is mapped into each item
    // before the test.
    return hits([&](QZYNffCharacterItem *item) {
        return item->isVisible() && item->CharacterRect().contains(item->mapFromScene(pos));
    });
}

std::vector<QZYNffItemText::Index> QZYNffItemText::glyphsFB(const QPointF &pos) const
{
    return hits([&](QZYNffCharacterItem *item) {
        return item->isVisible() && item->CharBoxRect().contains(item->mapFromScene(pos));
    });
}

std::vector<QZYNffItemText::Index> QZYNffItemText::glyphs(const QZYNffFile *file) const
{
    // A null file finds nothing, rather than the items whose owner is null too.
    return hits([&](QZYNffCharacterItem *item) { return file && item->fileNode.owner() == file; });
}

QZYNffItemText::Index QZYNffItemText::anchorHit(const QPointF &pos, double tolerance) const
{
    // The first hit ends the search, so a mark wins over its glyph. The test is against -3 because
    // -1 and -2 are hits as well.
    for (Iterator it(*this); it.advance();)
        if (anchorHit(it.item(), pos, tolerance) != -3)
            return it.index();
    return Index();
}

int QZYNffItemText::anchorHit(const QZYNffCharacterItem *item, const QPointF &pos, double tolerance) const
{
    if (!item)
        return -3;
    // An item with anchor points of its own is tested against these alone; its entry and exit
    // anchors are not tried even when none of them is hit.
    if (!item->anchors.empty()) {
        for (size_t k = 0; k < item->anchors.size(); ++k)
            if (anchorHit(item, item->anchors[k], pos, tolerance))
                return int(k);
        return -3;
    }
    if (anchorHit(item, item->entryAnchor(QZYN::LeftToRight), pos, tolerance))
        return -1;
    if (anchorHit(item, item->exitAnchor(QZYN::LeftToRight), pos, tolerance))
        return -2;
    return -3;
}

bool QZYNffItemText::anchorHit(const QZYNffCharacterItem *item, const QZYNffCharacter::AnchorPoint &anchor,
                               const QPointF &pos, double tolerance) const
{
    if (!item)
        return false;
    // The anchor goes through the item's transformation into item coordinates and from there into
    // the scene, where pos and tolerance are measured.
    const QPointF p = item->mapToScene(item->trans.map(anchor.x, anchor.y));
    // The area is a square and not a circle: with a tolerance of 3, a point 3 off in both
    // directions is still a hit.
    return std::fabs(p.x() - pos.x()) <= tolerance && std::fabs(p.y() - pos.y()) <= tolerance;
}
