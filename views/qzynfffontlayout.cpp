/*
 * Turns a pixel rectangle and a glyph set into a grid of cells, shown either by child widgets or
 * by direct painting. updateFontInfo supplies the cell proportions, splitFontDisplay derives the
 * grid from them, and the remaining methods read that stored grid. For widgets the order is
 * splitFontDisplay, updateCharWidgets, then updateCharWidgetPage; DrawPage needs only the first of
 * these. Cell i of a page starting at row r stands for entry r * cols + i.
 */
#include "qzynfffontlayout.h"

#include <QPainter>
#include <QWidget>
#include <climits>
#include <cmath>

#include "qzynffcharacter.h"
#include "qzynffcharwidget.h"
#include "qzynffdisplay.h"

QZYNffFontLayout::QZYNffFontLayout()
{
    hiliteMode = 2;
    updateFontInfo();
}

QZYNffFontLayout::~QZYNffFontLayout() = default;

void QZYNffFontLayout::onFontInfoChanged()
{
    selectFontEncoding(NoIndex);
    updateFontInfo();
}

void QZYNffFontLayout::onFontIndexChanged()
{
    selectFontEncoding(NoIndex);
    updateFontInfo();
}

QZYNffCharWidget *QZYNffFontLayout::createCharWidget(QWidget *parent, const QString &name)
{
    QZYNffCharWidget *w = new QZYNffCharWidget(parent);
    w->setObjectName(name);
    QObject::disconnect(&w->fileNode, SIGNAL(changedFlagChanged()), w, SLOT(updateDisplay()));
    return w;
}

bool QZYNffFontLayout::changeShowFlags(int flags)
{
    if (flags == showFlags)
        return false;
    showFlags = flags;
    return true;
}

// Returns whether the flags really changed: with 0x91 stored, setting 0x10 gives false because the
// bit is already on, while clearing it leaves 0x81 and gives true.
bool QZYNffFontLayout::changeShowFlags(int mask, bool set)
{
    const int old = showFlags;
    if (set)
        showFlags |= mask;
    else
        showFlags &= ~mask;
    return showFlags != old;
}

void QZYNffFontLayout::updateFontInfo()
{
    // The square default stays when there is no font or its box or em size is zero. Otherwise a
    // box from -200 to 1000 on 1000 units per em gives 1.2, height over width.
    cellAspect = 1;
    QZYNffFont *f = QZYNffDisplay::fontFile(file());
    if (!f)
        return;
    double upm = 0, xmin = 0, ymin = 0, xmax = 0, ymax = 0, a = 0, d = 0, ta = 0, td = 0, wa = 0, wd = 0;
    int flags = 0;
    f->loadFontData(fontIndex(), upm, xmin, ymin, xmax, ymax, a, d, ta, td, wa, wd, flags);
    if (ymax - ymin != 0 && upm != 0)
        cellAspect = (ymax - ymin) / upm;
}

// With a 605 by 300 rectangle, 10 columns, aspect 1.2 and minWidth 20, cells are 60 by 72 in 10
// columns and 5 rows. With minWidth 80, only 7 columns fit; they are widened to 86, giving a
// height of 103 and 3 rows.
void QZYNffFontLayout::splitFontDisplay(const QRect &rect, int minWidth)
{
    const int width = rect.right() - rect.left() + 1, height = rect.bottom() - rect.top() + 1;
    // Widest cell whose height still fits the rectangle. The comparison with INT_MAX comes before
    // the cast, since converting a double beyond the int range is undefined.
    const double mw = cellAspect > 0 ? std::floor(height / cellAspect) : double(INT_MAX);
    const int maxWidth = mw >= double(INT_MAX) ? INT_MAX : int(mw);
    int w = columns >= 1 ? width / columns : width;
    if (w < minWidth)
        w = minWidth;
    cols = rows = cellWidth = cellHeight = 0;
    if (w >= 1) {
        cols = width / w;
        w = cols > 0 ? width / cols : width;
        cellWidth = std::min(w, maxWidth);
        cellHeight = int(std::round(cellWidth * cellAspect));
        // Rounded up, so a bottom row that is cut off by the rectangle counts as a row too.
        if (cellHeight >= 1)
            rows = (height + cellHeight - 1) / cellHeight;
    }
    if (cellWidth < 1 || cellHeight < 1)
        cols = rows = cellWidth = cellHeight = 0;
    originX = rect.left();
    originY = rect.top();
}

void QZYNffFontLayout::splitFontPages(int &scrollRows, int &pageStep)
{
    const int64_t count = charCount();
    const int64_t total = cols > 0 ? (count + cols - 1) / cols : 0;
    // The extra 1 makes up for rows including a cut-off bottom row. With 256 entries, 10 columns
    // and 5 rows there are 26 rows in total and the result is 22: from there, rows 22 to 25 fill
    // the four complete slots.
    scrollRows = total < rows ? 0 : int(total - rows + 1);
    pageStep = rows < 4 ? 1 : rows - 2;
}

QRectF QZYNffFontLayout::charRectAt(const QPointF &point, int &row, int &col)
{
    if (cellWidth < 1 || cellHeight < 1) {
        row = col = -1;
        return QRectF();
    }
    // floor rather than a plain cast: a point 5 pixels left of the origin must give column -1,
    // where truncation would give 0. A miss is reported by row -1 alone, and a hit does not prove
    // that the glyph set has an entry there.
    row = int(std::floor((point.y() - originY) / cellHeight));
    col = int(std::floor((point.x() - originX) / cellWidth));
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        row = -1;
    if (row == -1)
        return QRectF();
    return QRectF(col * cellWidth + originX, row * cellHeight + originY, cellWidth, cellHeight);
}

QZYNffCharWidget *QZYNffFontLayout::cellAt(QWidget *container, int i)
{
    // The object name is the cell's number, so cells must be created with consecutive numbers as
    // names for this lookup to work.
    return container ? container->findChild<QZYNffCharWidget *>(QString::number(i), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

void QZYNffFontLayout::updateCharWidgets(QWidget *container)
{
    if (!container)
        return;
    const QList<QZYNffCharWidget *> cells = container->findChildren<QZYNffCharWidget *>();
    const int n = cells.size(), needed = rows * cols;
    for (int i = n; i < needed; ++i)
        createCharWidget(container, QString::number(i));
    for (int i = 0; i < needed; ++i) {
        QZYNffCharWidget *c = cellAt(container, i);
        if (!c)
            continue;
        c->hide();
        c->move(originX + cellWidth * (i % cols), originY + cellHeight * (i / cols));
        c->setFixedSize(cellWidth, cellHeight);
        c->show();
    }
    // Cells left over from a larger grid are detached from their file before being hidden, and
    // stay available for a later, larger grid.
    for (int i = needed; i < std::max(n, needed); ++i) {
        if (QZYNffCharWidget *c = cellAt(container, i)) {
            if (c->fileNode.owner())
                c->setFontInfo(nullptr, 0);
            c->hide();
        }
    }
}

QZYNffFontLayout::Label QZYNffFontLayout::cellLabel(const ZYNCode &code, bool codeList) const
{
    Label l;
    if (!codeList)
        return l;
    if (code.type == UCLNumType || code.type == UCLVarType) {
        l.byCode = true;
        l.code = uclCodeNumber(&code);
        l.varsel = uclCodeVarsel(&code);
        const ZYNCodeGidList &list = this->codeList();
        // Without this flag the defaults of Label stand: 4 code bytes, no selector bytes and no
        // hex.
        if (uclAttrFlags(&list, 1)) {
            l.codeBytes = int(uclAttrCodeSize(&list));
            l.varselBytes = int(uclAttrVarselSize(&list));
            l.hex = uclAttrFlags(&list, 2) != 0;
        }
    } else if (code.type == UCLNamType) {
        l.name = QString::fromUtf8(uclCodeName(&code));
    }
    return l;
}

void QZYNffFontLayout::updateCharWidgetPage(QWidget *container, int topRow)
{
    if (!container)
        return;
    // Computed in 64 bits so that the product cannot overflow. With 256 entries, 10 columns and
    // top row 22 the base is 220: cells 0 to 35 are filled and the others are hidden.
    const int64_t count = charCount(), base = int64_t(topRow) * cols;
    QZYNffFile *f = file();
    for (int i = 0; i < rows * cols; ++i) {
        QZYNffCharWidget *c = cellAt(container, i);
        if (!c)
            continue;
        if (base + i >= count) {
            if (c->fileNode.owner())
                c->setFontInfo(nullptr, 0);
            c->hide();
            continue;
        }
        ZYNCode code;
        ZYNGid id;
        bool codeList = false, hilited = false;
        // Both start without a type, so an entry for which charInfoAt sets no numeric glyph id
        // ends up as NoGlyph.
        uclCodeInit(&code, UCLNoType);
        uclGidInit(&id, UCLNoType);
        charInfoAt(uint32_t(base + i), &code, &id, &codeList, &hilited);
        c->hide();
        if (c->fileNode.owner() != f || c->fontIndex != fontIndex())
            c->setFontInfo(f, fontIndex());
        {
            // The cell passes through NoGlyph before it gets its real glyph; blocking keeps
            // signals of that intermediate state from reaching listeners. The previous blocking
            // state is put back, not simply false.
            const bool blocked = c->blockSignals(true);
            c->setCharInfo(QZYNffCharacter::NoGlyph);
            c->setCharInfo(id.type == UCLNumType ? id.value.number : QZYNffCharacter::NoGlyph);
            c->blockSignals(blocked);
        }
        const Label l = cellLabel(code, codeList);
        if (l.byCode)
            c->setGlyphCode(l.code, l.varsel, l.codeBytes, l.varselBytes, l.hex);
        else
            c->setGlyphName(l.name);
        c->QZYNffCharacter::changeShowFlags(showFlags);
        c->setSelected(hilited);
        c->setZoomIndex(zoomIndex);
        c->show();
    }
}

// Refreshes only the selection, so topRow must be the row the page was last filled from; otherwise
// the marks land on the wrong glyphs.
void QZYNffFontLayout::updateCharWidgetPageHilite(QWidget *container, int topRow)
{
    if (!container)
        return;
    const int64_t count = charCount(), base = int64_t(topRow) * cols;
    for (int i = 0; i < rows * cols && base + i < count; ++i) {
        QZYNffCharWidget *c = cellAt(container, i);
        if (!c)
            continue;
        bool hilited = false;
        charInfoAt(uint32_t(base + i), nullptr, nullptr, nullptr, &hilited);
        c->setSelected(hilited);
    }
}

void QZYNffFontLayout::DrawPage(QPainter *painter, const QPalette &palette, int firstRow)
{
    if (!painter)
        return;
    const int64_t count = charCount(), base = int64_t(firstRow) * cols;
    for (int i = 0; i < rows * cols && base + i < count; ++i) {
        ZYNCode code;
        ZYNGid id;
        bool codeList = false;
        uclCodeInit(&code, UCLNoType);
        uclGidInit(&id, UCLNoType);
        charInfoAt(uint32_t(base + i), &code, &id, &codeList);
        // A temporary character takes the place of the widget and gets the same label, flags and
        // zoom. The highlight state is not requested, so it is not passed on to the painting.
        QZYNffCharacter ch;
        ch.setFontInfo(file(), fontIndex());
        ch.setCharInfo(id.type == UCLNumType ? id.value.number : QZYNffCharacter::NoGlyph);
        const Label l = cellLabel(code, codeList);
        if (l.byCode)
            ch.changeGlyphCode(l.code, l.varsel, l.codeBytes, l.varselBytes, l.hex);
        else
            ch.changeGlyphName(l.name);
        ch.changeShowFlags(showFlags);
        ch.transformFB1ToRectF(QRectF(originX + cellWidth * (i % cols), originY + cellHeight * (i / cols), cellWidth,
                                      cellHeight),
                               zoomIndex);
        ch.transformFB1ToCharacter();
        ch.DrawChar(painter, palette, nullptr);
    }
}
