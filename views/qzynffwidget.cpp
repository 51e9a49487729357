// The node table widget with its labels and line edits. Sections, in order:
//   value widths and samples, label style    typeWidth, typeSample, InitLabelStyle, showNumberMode
//   geometry (hit tests, cell rectangles)     xItemHit, yItemHit, HeaderRect ... SqueezeInRect
//   cell attributes (colours, fonts, texts)   HeaderAttributes ... StructHeaderItemText
//   painting                                  drawStructWidget, drawListWidget
//   construction                              QZYNffWidget, topSelection
//   layout (column widths, rows of the visible part, scrolling)
//                                             resetXYLayout, initXInfo, updateYInfo, setX0, relayout
//   binding to a node, squeezed-in levels     setXNode, watchFormat, squeezeIn
//   child widgets, reused by key              prepareUpdate, updateChildWidgets, finishUpdate
//   selection, keys and focus                 setSelection, keySelection, keyPressEvent, ensureVisible
//   actions (edit, view, context menu)        setActions, updateShortcuts, editCopy, viewDump
//   labels                                    QZYNffLabel
//   line edits                                QZYNffLineEdit

#include "qzynffwidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffbytesview.h"
#include "qzynffdisplay.h"
#include "qzynffdumper.h"
#include "qzynfffile.h"
#include "qzynffmainwindow.h"
#include "qzynffnode.h"
#include "qzynffotftabnode.h"
#include "qzynffselection.h"
#include "qzynffsqueezeintree.h"
#include "qzynffvalue.h"
#include "qzynffxnode.h"
#include "qzynshortcuts.h"

// These style values are shared by all tables, labels and fields. The label height stays 0 until
// InitLabelStyle has measured the font, so whatever derives a height from it has to run after that
// call.
int QZYNffWidget::PadXY = 2;
int QZYNffWidget::LBHeight = 0;
int QZYNffWidget::LBXMargin = 5;
int QZYNffWidget::LBYMargin = 3;
// The three marker keys share the entry field of rows and columns with real child names. The
// comparisons with them go by content, since the entries are byte arrays.
const char *const QZYNffWidget::HeaderID = "#h#";
const char *const QZYNffWidget::IndexID = "#i#";
const char *const QZYNffWidget::CommentID = "#c#";
const char *const QZYNffWidget::HeadIndex = "#";
const char *const QZYNffWidget::HeadType = "Type";
const char *const QZYNffWidget::HeadName = "Name";
const char *const QZYNffWidget::HeadValue = "Value";
const char *const QZYNffWidget::HeadComment = "Comment";
QFont QZYNffWidget::FLabel;
QFont QZYNffWidget::FNumber;
QFont QZYNffWidget::FComment;
QFont QZYNffWidget::FLink;
bool QZYNffWidget::bStyleInited = false;

// Pixel widths of a value cell by value type, margins included. They are filled once by
// InitLabelStyle and read through the two pointer tables below.
int QZYNffWidget::wTypeAnyString, QZYNffWidget::wTypeFixedLengthString, QZYNffWidget::wTypeInt8,
    QZYNffWidget::wTypeChar8, QZYNffWidget::wTypeUint8, QZYNffWidget::wTypeInt16, QZYNffWidget::wTypeChar16,
    QZYNffWidget::wTypeFWord, QZYNffWidget::wTypeF2Dot14, QZYNffWidget::wTypeUint16, QZYNffWidget::wTypeUFWord,
    QZYNffWidget::wTypeUint24, QZYNffWidget::wTypeInt32, QZYNffWidget::wTypeChar32, QZYNffWidget::wTypeFixed,
    QZYNffWidget::wTypeLongDateTime, QZYNffWidget::wTypeUint32, QZYNffWidget::wTypeFloat, QZYNffWidget::wTypeDouble;
int QZYNffWidget::wxTypeAnyString, QZYNffWidget::wxTypeFixedLengthString, QZYNffWidget::wxTypeInt8,
    QZYNffWidget::wxTypeChar8, QZYNffWidget::wxTypeUint8, QZYNffWidget::wxTypeInt16, QZYNffWidget::wxTypeChar16,
    QZYNffWidget::wxTypeFWord, QZYNffWidget::wxTypeF2Dot14, QZYNffWidget::wxTypeUint16, QZYNffWidget::wxTypeUFWord,
    QZYNffWidget::wxTypeUint24, QZYNffWidget::wxTypeInt32, QZYNffWidget::wxTypeChar32, QZYNffWidget::wxTypeFixed,
    QZYNffWidget::wxTypeLongDateTime, QZYNffWidget::wxTypeUint32, QZYNffWidget::wxTypeFloat,
    QZYNffWidget::wxTypeDouble;

namespace {

// The width members by value type 1 to 19, decimal and hexadecimal.
int *const decimalWidths[19] = {
    &QZYNffWidget::wTypeAnyString, &QZYNffWidget::wTypeFixedLengthString, &QZYNffWidget::wTypeInt8,
    &QZYNffWidget::wTypeChar8, &QZYNffWidget::wTypeUint8, &QZYNffWidget::wTypeInt16, &QZYNffWidget::wTypeChar16,
    &QZYNffWidget::wTypeFWord, &QZYNffWidget::wTypeF2Dot14, &QZYNffWidget::wTypeUint16, &QZYNffWidget::wTypeUFWord,
    &QZYNffWidget::wTypeUint24, &QZYNffWidget::wTypeInt32, &QZYNffWidget::wTypeChar32, &QZYNffWidget::wTypeFixed,
    &QZYNffWidget::wTypeLongDateTime, &QZYNffWidget::wTypeUint32, &QZYNffWidget::wTypeFloat,
    &QZYNffWidget::wTypeDouble};
// Must keep the same order as the decimal table, because both are indexed by value type minus 1.
int *const hexWidths[19] = {
    &QZYNffWidget::wxTypeAnyString, &QZYNffWidget::wxTypeFixedLengthString, &QZYNffWidget::wxTypeInt8,
    &QZYNffWidget::wxTypeChar8, &QZYNffWidget::wxTypeUint8, &QZYNffWidget::wxTypeInt16, &QZYNffWidget::wxTypeChar16,
    &QZYNffWidget::wxTypeFWord, &QZYNffWidget::wxTypeF2Dot14, &QZYNffWidget::wxTypeUint16,
    &QZYNffWidget::wxTypeUFWord, &QZYNffWidget::wxTypeUint24, &QZYNffWidget::wxTypeInt32,
    &QZYNffWidget::wxTypeChar32, &QZYNffWidget::wxTypeFixed, &QZYNffWidget::wxTypeLongDateTime,
    &QZYNffWidget::wxTypeUint32, &QZYNffWidget::wxTypeFloat, &QZYNffWidget::wxTypeDouble};

// Sample texts by value type: decimal, then hexadecimal (null: as decimal).
const char *const samples[19][2] = {
    {" a reasonable length for any string value appearing in a line edit", nullptr},
    {" 'XXXXXXXXXXXXXXXX'", nullptr},
    {" -000", " 0x00"},
    {" 'X'", " 0x00"},
    {" 000", " 0x00"},
    {" -00000", " 0x0000"},
    {" 'XX'", " 0x0000"},
    {" -00000", " 0x0000"},
    {" -0.000000", " 0x0000"},
    {" 00000", " 0x0000"},
    {" 00000", " 0x0000"},
    {" 0000000", " 0x000000"},
    {" -0000000000", " 0x00000000"},
    {" 'XXXX'", " 0x00000000"},
    {" -00000.000", " 0x00000000"},
    {nullptr, nullptr}, // the date: see typeSample
    {" 0000000000", " 0x00000000"},
    {" -00000.000", " -00000.000"},
    {" -00000.000", " -00000.000"},
};

// Text colours of the painted cells: blue for labels, green for comments, and grey for values
// without access bit 2 and for expansions whose node is absent.
const QColor DarkBlue(0x00, 0x00, 0x80);
const QColor DarkGreen(0x00, 0x80, 0x00);
const QColor Grey(0xa0, 0xa0, 0xa4);

// Changes the active colour group alone; the inactive and disabled groups keep the text colour of
// the palette passed in.
void setText(QPalette &palette, const QColor &color)
{
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
}

} // namespace


// Gives a text about as wide as a value of the type can get, for measuring columns. Type 5 in
// hexadecimal reads samples[4][1], which is " 0x00"; type 1 in hexadecimal has a null entry there
// and falls back to the decimal text. Types outside 1 to 19 give a null string.
QString QZYNffWidget::typeSample(int type, bool hex)
{
    if (type < 1 || type > 19)
        return QString();
    // The date's length depends on how the local time is written out, so it is formatted when
    // asked for instead of being held in the table, where both its entries are null.
    if (type == 16)
        return " " + QDateTime::fromSecsSinceEpoch(0).toLocalTime().toString(Qt::TextDate);
    const char *s = hex && samples[type - 1][1] ? samples[type - 1][1] : samples[type - 1][0];
    return QString::fromLatin1(s);
}

// Looks up the measured width for a type. A type outside 1 to 19 gets the width of a date, the
// same fallback valueTypeWidth uses for a missing value.
int QZYNffWidget::typeWidth(int type, bool hex)
{
    if (type < 1 || type > 19)
        return wxTypeLongDateTime;
    return hex ? *hexWidths[type - 1] : *decimalWidths[type - 1];
}

// A field bound to the same node again keeps its text, so the fields are
// set anew; those with typing or a proposal in them keep what they show.
void QZYNffWidget::showNumberMode()
{
    // Visits every widget of the application, so all open tables change together. The layout runs
    // before the fields are refreshed, because the column widths depend on whether values are
    // shown in hexadecimal.
    for (QWidget *w : QApplication::allWidgets()) {
        auto *table = qobject_cast<QZYNffWidget *>(w);
        // Nested tables are laid out by the passes of their top table, and a suspended table has
        // not been bound to a node yet, so both are passed over. The recursive findChildren below
        // still reaches the fields of nested tables.
        if (!table || table->parentFFWidget || table->layoutSuspended)
            continue;
        table->relayout(true);
        for (QZYNffLineEdit *e : table->findChildren<QZYNffLineEdit *>()) {
            QZYNffValueMediator &m = e->valueMediator();
            if (!m.isChanged() && !m.isChecked())
                m.resetPlugs();
        }
    }
}

// Sets the shared fonts, metrics and type widths on the first call; later calls return at once,
// even for another device. It needs a running GUI application for the base font, and has to run
// before any row height or label height is computed, which is why the table's constructor calls it
// first.
void QZYNffWidget::InitLabelStyle(QPaintDevice *device)
{
    if (bStyleInited)
        return;
    const QFont base = QGuiApplication::font();
    FLink = FComment = FLabel = FNumber = base;
    FNumber.setFixedPitch(true);
    // If this family is not installed, the fixed pitch asked for above still guides the choice of
    // a substitute, so digits keep lining up.
    FNumber.setFamily("Andale Mono");
    FComment.setItalic(true);
    FLink.setUnderline(true);
    const QFontMetrics label = device ? QFontMetrics(FLabel, device) : QFontMetrics(FLabel);
    const QFontMetrics number = device ? QFontMetrics(FNumber, device) : QFontMetrics(FNumber);
    LBHeight = label.height();
    LBXMargin = 5;
    LBYMargin = 3;
    PadXY = 2;
    // The decimal pass has to come first, since the hexadecimal widths of types 1 and 2 are copied
    // from the decimal ones. A sample that measures 40 pixels gives a width of 50 with a margin of
    // 5 on either side.
    for (int hex = 0; hex < 2; ++hex)
        for (int t = 1; t <= 19; ++t) {
            int *target = hex ? hexWidths[t - 1] : decimalWidths[t - 1];
            // Text samples measure in the label font; the hexadecimal width of
            // the two string types is their decimal one.
            if (hex && t <= 2)
                *target = *decimalWidths[t - 1];
            else
                *target = (t == 1 ? label : number).horizontalAdvance(typeSample(t, hex)) + 2 * LBXMargin;
        }
    bStyleInited = true;
}

// Width of the cell for one value. A width set for strings replaces the measured one for type 1
// alone; the other types use the shared width for their current number mode.
int QZYNffWidget::valueTypeWidth(QZYNffValue *value) const
{
    if (!value)
        return wxTypeLongDateTime;
    const int type = value->type();
    if (type == 1 && stringEditWidth >= 0)
        return stringEditWidth;
    return typeWidth(type, value->isHex());
}

// Makes string fields as wide as the given text plus margins: 60 pixels of text give 70. A stored
// -1 means that the shared width of type 1 applies. The new width shows in the columns at the next
// layout that rebuilds them.
void QZYNffWidget::setStringEditWidth(const QString &text)
{
    const int w = QFontMetrics(FLabel).horizontalAdvance(text) + 2 * LBXMargin;
    stringEditWidth = w < 1 ? -1 : w;
}

// ---------------------------------------------------------------- geometry

QZYNffNode *QZYNffWidget::findSqueezeInNode(QZYNffNode *node, const char *treePath)
{
    // Finds the node an expansion path stands for. Below a struct the path is looked up directly.
    // Below a list it must have the form "#3/abc": element 3 is loaded and "abc" is then looked up
    // in it, so the load has to come before findNode. Any other form below a list, an index too
    // large for an unsigned, or an element that fails to load gives null.
    if (!node || !treePath || !*treePath)
        return nullptr;
    QZYNffList *list = qobject_cast<QZYNffList *>(node);
    if (!list)
        return node->findNode(treePath, 3);
    static const QRegularExpression element("^#([0-9]+)/(.+)$");
    const QRegularExpressionMatch m = element.match(QString::fromLatin1(treePath));
    bool ok = false;
    const unsigned index = m.hasMatch() ? m.captured(1).toUInt(&ok) : 0;
    if (!ok || !list->load(index))
        return nullptr;
    return list->findNode(m.captured(2).toLatin1().constData(), 3);
}

// Height of a table with all its expansions: one header row plus one row per element or child,
// then the same again for each expanded branch. With rows of 24, a struct of 3 children takes 96;
// expanding one child that has 2 children of its own adds 72, giving 168. Without a node it is
// just the header row. Passing h as 1 counts rows instead of pixels.
int QZYNffWidget::fullHeight(QZYNffNode *node, QZYNffSqueezeInTree *tree, int h)
{
    if (!node)
        return h;
    int height;
    if (QZYNffList *list = qobject_cast<QZYNffList *>(node))
        height = h * (1 + int(list->count()));
    else
        height = h * (1 + node->childNodes(3).size());
    if (tree)
        for (QZYNffSqueezeInTree *t : tree->childTrees())
            height += fullHeight(findSqueezeInNode(node, t->path().c_str()), t, h);
    return height;
}

// Places the columns from left to right, starting at x, with pad between neighbours. Widths 50 and
// 80 from x 0 with a pad of 2 give positions 0 and 52. A negative x is how a horizontally scrolled
// table is laid out.
void QZYNffWidget::shiftXInfo(QList<QZYNffWidgetXInfo> &columns, int x, int pad)
{
    for (int i = 0; i < columns.size(); ++i) {
        columns[i].x = i == 0 ? x : columns[i - 1].x + columns[i - 1].w + pad;
    }
}

// Right edge of the last column, which is the table's width when the columns start at 0. Fewer
// than two columns count as no layout.
int QZYNffWidget::maxXInfo(const QList<QZYNffWidgetXInfo> &columns)
{
    if (columns.size() < 2)
        return NoValue;
    return columns.last().x + columns.last().w;
}

// Finds the column under x, or -1. Both edges are excluded, so the gap between columns and the
// border pixels belong to no column: a column at 0 with width 50 is hit from 1 to 49.
int QZYNffWidget::xItemHit(const QList<QZYNffWidgetXInfo> &columns, int x)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].x < x && x < columns[i].x + columns[i].w)
            return i;
    return -1;
}

// The same test for rows, again without the edges. The result is a position in the list of rows on
// view, not an element number.
int QZYNffWidget::yItemHit(const QList<QZYNffWidgetYInfo> &rows, int y)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].y < y && y < rows[i].y + rows[i].h)
            return i;
    return -1;
}

// Gives the full rectangle of a cell and returns its right edge, or an empty rectangle and -1 when
// the column or row does not exist. QRect counts the right edge inclusively: x 52 and width 80
// return 131.
int QZYNffWidget::HeaderRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows,
                             unsigned c, unsigned r, QRect &rect)
{
    if (c >= unsigned(columns.size()) || r >= unsigned(rows.size())) {
        rect = QRect();
        return -1;
    }
    rect = QRect(columns[int(c)].x, rows[int(r)].y, columns[int(c)].w, rows[int(r)].h);
    return rect.right();
}

int QZYNffWidget::IndexRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                            unsigned r, QRect &rect)
{
    return HeaderRect(columns, rows, c, r, rect);
}

// The cell rectangle narrowed by the text margin on both sides. A cell from 52 to 131 becomes 57
// to 126. Values, comments and expansion marks use the same inset.
int QZYNffWidget::LabelRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                            unsigned r, QRect &rect)
{
    if (c >= unsigned(columns.size()) || r >= unsigned(rows.size())) {
        rect = QRect();
        return -1;
    }
    HeaderRect(columns, rows, c, r, rect);
    rect.adjust(LBXMargin, 0, -LBXMargin, 0);
    return rect.right();
}

int QZYNffWidget::ValueRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                            unsigned r, QRect &rect)
{
    return LabelRect(columns, rows, c, r, rect);
}

int QZYNffWidget::CommentRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows,
                              unsigned c, unsigned r, QRect &rect)
{
    return LabelRect(columns, rows, c, r, rect);
}

int QZYNffWidget::SqueezeInRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows,
                                unsigned c, unsigned r, QRect &rect)
{
    return LabelRect(columns, rows, c, r, rect);
}

// ---------------------------------------------------------------- cell attributes

void QZYNffWidget::HeaderAttributes(const QWidget *widget, QPainter &painter, bool highlighted,
                                    QStyleOptionHeader &option)
{
    painter.setFont(FLabel);
    option.textAlignment = Qt::AlignCenter;
    option.palette = widget ? widget->palette() : QPalette();
    if (highlighted)
        option.palette.setColor(QPalette::Button, QColor(0xff, 0xff, 0x00));
}

void QZYNffWidget::IndexAttributes(const QWidget *widget, QPainter &painter, bool highlighted,
                                   QStyleOptionHeader &option)
{
    HeaderAttributes(widget, painter, highlighted, option);
}

void QZYNffWidget::LabelTextAttributes(const QWidget *widget, QPainter &painter, int &alignment, QPalette &palette)
{
    painter.setFont(FLabel);
    alignment = Qt::AlignLeft | Qt::AlignVCenter;
    palette = widget ? widget->palette() : QPalette();
    setText(palette, DarkBlue);
}

void QZYNffWidget::CommentTextAttributes(const QWidget *widget, QPainter &painter, int &alignment, QPalette &palette)
{
    painter.setFont(FComment);
    alignment = Qt::AlignLeft | Qt::AlignVCenter;
    palette = widget ? widget->palette() : QPalette();
    setText(palette, DarkGreen);
}

// Text is set in the label font and aligned left; numbers use the fixed-pitch font and align
// right, so that their digits stand below each other. A missing node or one without access bit 2
// is drawn grey.
void QZYNffWidget::ValueTextAttributes(QZYNffXNode &handle, const QWidget *widget, QPainter &painter, int &alignment,
                                       QPalette &palette)
{
    QZYNffNode *node = handle.node();
    QZYNffValue *value = qobject_cast<QZYNffValue *>(node);
    const bool text = value && value->type() == 1;
    painter.setFont(text ? FLabel : FNumber);
    alignment = (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    palette = widget ? widget->palette() : QPalette();
    if (!node || !(node->access() & 2))
        setText(palette, Grey);
}

// Gives the mark for a child that is not a value: "+" when its node exists, a grey "-" when it
// does not. The painted table makes do with these two, while the label on the live table also
// knows "*".
void QZYNffWidget::SqueezeInTextAttributes(const QWidget *widget, QPainter &painter, bool exists, int &alignment,
                                           QPalette &palette, QString &text)
{
    painter.setFont(FLabel);
    alignment = Qt::AlignCenter;
    palette = widget ? widget->palette() : QPalette();
    text = exists ? QStringLiteral("+") : QStringLiteral("-");
    if (!exists)
        setText(palette, Grey);
}

void QZYNffWidget::StructHeaderItemText(unsigned column, QString &text)
{
    switch (column) {
    case 0: text = QString::fromLatin1(HeadType); break;
    case 1: text = QString::fromLatin1(HeadName); break;
    case 2: text = QString::fromLatin1(HeadValue); break;
    case 3: text = QString::fromLatin1(HeadComment); break;
    default: text = tr("void"); break;
    }
}

// ---------------------------------------------------------------- painting

namespace {

const QColor Yellow(0xff, 0xff, 0x00);

// The first range of a selection as (first, last), NoIndex for none.
void firstRange(const QZYNffSelection &s, unsigned &first, unsigned &last)
{
    // The table works with one run of rows, so the first range stands for the whole selection
    // here; further ranges are ignored. No range at all means that the path itself is selected,
    // not rows in it.
    if (s.ranges.isEmpty()) {
        first = last = QZYNff::NoIndex;
        return;
    }
    first = s.ranges.at(0).first;
    last = s.ranges.at(0).last;
}

QByteArray nodePathOf(QZYNffNode *node)
{
    return node ? *node->nodepath() : QByteArray();
}

void drawHeaderSection(QZYNffWidget *widget, QPainter &painter, QStyleOptionHeader &option, const QRect &rect,
                       int section, QStyleOptionHeader::SectionPosition position, const QString &text)
{
    option.rect = rect;
    option.section = section;
    option.position = position;
    option.text = text;
    widget->style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, widget);
    widget->style()->drawControl(QStyle::CE_HeaderLabel, &option, &painter, widget);
}

void drawItemText(QZYNffWidget *widget, QPainter &painter, const QRect &rect, int alignment, const QPalette &palette,
                  const QString &text)
{
    widget->style()->drawItemText(&painter, rect, alignment, palette, true, text, QPalette::WindowText);
}

QString valueText(QZYNffXNode &handle)
{
    return handle.value();
}

} // namespace

// Paints a struct table straight from the given columns and rows, without child widgets. The
// positions come from the caller and may therefore belong to another device than the screen; the
// widget supplies style, palette and selection. Rows for expansions are not drawn here, just the
// table's own rows.
void QZYNffWidget::drawStructWidget(QZYNffWidget *widget, QPainter &painter, QZYNffXNode &handle,
                                    const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows)
{
    if (!widget || columns.size() < 4)
        return;
    const QZYNffSelection sel(widget->topSelection());
    QStyleOptionHeader option;
    option.initFrom(widget);
    for (int r = 0; r < rows.size(); ++r) {
        const QZYNffWidgetYInfo &row = rows[r];
        QRect rect;
        if (row.entry == HeaderID) {
            // The header lights up when the struct as a whole is selected: the path is its own and
            // no rows are picked.
            const bool hl = !sel.path.isEmpty() && sel.path == handle.path().bytes() && sel.ranges.isEmpty();
            HeaderAttributes(widget, painter, hl, option);
            for (unsigned c = 0; c < 4; ++c) {
                HeaderRect(columns, rows, c, unsigned(r), rect);
                QString text;
                StructHeaderItemText(c, text);
                drawHeaderSection(widget, painter, option, rect, int(c),
                                  c == 0 ? QStyleOptionHeader::Beginning
                                         : (c == 3 ? QStyleOptionHeader::End : QStyleOptionHeader::Middle),
                                  text);
            }
            continue;
        }
        // Works on a copy of the handle, so the caller's handle still points at the struct when
        // the next row is taken.
        QZYNffXNode member(handle);
        member.moveIP(NoIndex, row.entry.constData());
        QZYNffNode *node = member.node();
        // The highlight is filled before any text of the row, from the left edge of the first
        // column to the right edge of the last, so it also covers the gaps between the columns.
        if (sel.ranges.isEmpty() && !sel.path.isEmpty() && sel.path == member.path().bytes())
            painter.fillRect(QRect(columns[0].x, row.y, columns[3].x + columns[3].w - columns[0].x, row.h), Yellow);
        int alignment;
        QPalette palette;
        LabelTextAttributes(widget, painter, alignment, palette);
        LabelRect(columns, rows, 0, unsigned(r), rect);
        drawItemText(widget, painter, rect, alignment, palette, QZYNff::typeName(node));
        LabelRect(columns, rows, 1, unsigned(r), rect);
        drawItemText(widget, painter, rect, alignment, palette, QString::fromLatin1(row.entry.constData()));
        ValueRect(columns, rows, 2, unsigned(r), rect);
        QString text;
        if (QZYNff::isNodeValue(node)) {
            ValueTextAttributes(member, widget, painter, alignment, palette);
            text = valueText(member);
        } else {
            SqueezeInTextAttributes(widget, painter, node != nullptr, alignment, palette, text);
        }
        drawItemText(widget, painter, rect, alignment, palette, text);
        CommentTextAttributes(widget, painter, alignment, palette);
        CommentRect(columns, rows, 3, unsigned(r), rect);
        drawItemText(widget, painter, rect, alignment, palette, QZYNff::nodeDescription(node));
    }
}

// Paints a list table from the given columns and rows. The first and last columns are not fixed as
// in a struct: each column's entry tells whether it holds the index, the comment, a value or an
// expansion mark.
void QZYNffWidget::drawListWidget(QZYNffWidget *widget, QPainter &painter, QZYNffXNode &handle,
                                  const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows)
{
    if (!widget || columns.isEmpty())
        return;
    const QZYNffSelection sel(widget->topSelection());
    const QByteArray listPath = handle.path().bytes();
    QZYNffList *list = handle.listNode();
    QStyleOptionHeader option;
    option.initFrom(widget);
    const int last = columns.size() - 1;
    for (int r = 0; r < rows.size(); ++r) {
        const QZYNffWidgetYInfo &row = rows[r];
        QRect rect;
        if (row.entry == HeaderID) {
            const bool hl = !sel.path.isEmpty() && sel.path == listPath && sel.ranges.isEmpty();
            HeaderAttributes(widget, painter, hl, option);
            for (int c = 0; c <= last; ++c) {
                HeaderRect(columns, rows, unsigned(c), unsigned(r), rect);
                const QByteArray &e = columns[c].entry;
                const QString text = e == IndexID ? QString::fromLatin1(HeadIndex)
                                     : e == CommentID ? QString::fromLatin1(HeadComment)
                                                      : QString::fromLatin1(e.constData());
                drawHeaderSection(widget, painter, option, rect, c,
                                  c == 0 ? QStyleOptionHeader::Beginning
                                         : (c == last ? QStyleOptionHeader::End : QStyleOptionHeader::Middle),
                                  text);
            }
            continue;
        }
        if (row.index == NoIndex)
            continue;
        const bool hl = !sel.ranges.isEmpty() && sel.path == listPath && sel.isSelected(listPath, row.index);
        // The fill starts at column 1, because the index cell shows the selection through the
        // button colour of its header style instead.
        if (hl && columns.size() >= 2)
            painter.fillRect(QRect(columns[1].x, row.y, columns[last].x + columns[last].w - columns[1].x, row.h),
                             Yellow);
        // The element is loaded once for its row, and the cells below then look up their nodes in
        // it. When loading fails, the cells are handed a null node.
        const bool loaded = list && list->load(row.index);
        for (int c = 0; c <= last; ++c) {
            const QZYNffWidgetXInfo &col = columns[c];
            int alignment;
            QPalette palette;
            if (col.entry == IndexID) {
                IndexRect(columns, rows, unsigned(c), unsigned(r), rect);
                IndexAttributes(widget, painter, hl, option);
                option.rect = rect;
                option.section = c;
                option.text = tr("%1").arg(row.index);
                widget->style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, widget);
                widget->style()->drawControl(QStyle::CE_HeaderLabel, &option, &painter, widget);
            } else if (col.entry == CommentID) {
                CommentRect(columns, rows, unsigned(c), unsigned(r), rect);
                CommentTextAttributes(widget, painter, alignment, palette);
                drawItemText(widget, painter, rect, alignment, palette,
                             QZYNff::nodeComment(loaded ? static_cast<QZYNffNode *>(list) : nullptr));
            } else {
                // The column's entry is the path of the child inside the loaded element.
                QZYNffNode *node = loaded ? list->findNode(col.entry.constData(), 3) : nullptr;
                if (col.bsqueeze) {
                    SqueezeInRect(columns, rows, unsigned(c), unsigned(r), rect);
                    QString text;
                    SqueezeInTextAttributes(widget, painter, node != nullptr, alignment, palette, text);
                    drawItemText(widget, painter, rect, alignment, palette, text);
                } else {
                    QZYNffXNode cell(node);
                    ValueRect(columns, rows, unsigned(c), unsigned(r), rect);
                    ValueTextAttributes(cell, widget, painter, alignment, palette);
                    drawItemText(widget, painter, rect, alignment, palette, valueText(cell));
                }
            }
        }
    }
}

// ---------------------------------------------------------------- construction

QZYNffWidget::QZYNffWidget(QWidget *parent, Qt::WindowFlags f)
    : QFrame(parent, f)
{
    // Has to run before the row height below is computed, since that uses the measured label
    // height.
    InitLabelStyle(this);
    lastWidth = lastHeight = -1;
    // Keeps resize events from laying out a table that has no node yet. Binding a node or a
    // relayout lifts it.
    layoutSuspended = true;
    xPad = PadXY;
    xStep = 16;
    // One row is a label with its vertical margins plus the gap to the next row: a label height of
    // 16 gives 2 + 16 + 6 = 24.
    rowHeight = PadXY + LBHeight + 2 * LBYMargin;
    stringEditWidth = -1;

    hScrollBar = new QScrollBar(Qt::Horizontal, this);
    vScrollBar = new QScrollBar(Qt::Vertical, this);
    hScrollBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    vScrollBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    vScrollBar->setFocusPolicy(Qt::StrongFocus);
    hScrollBar->hide();
    vScrollBar->hide();
    connect(hScrollBar, SIGNAL(valueChanged(int)), this, SLOT(setX0(int)));
    connect(vScrollBar, SIGNAL(valueChanged(int)), this, SLOT(setY0(int)));

    // Only a parent that is itself such a table makes this one nested. Inside any other parent it
    // is a top table with its own selection, actions and context menu.
    parentFFWidget = qobject_cast<QZYNffWidget *>(parent);
    topFFWidget = this;
    depth = 0;
    // Walks up to the outermost table and counts the steps, so a table directly inside the top one
    // has depth 1.
    for (QZYNffWidget *p = parentFFWidget; p; p = p->parentFFWidget) {
        topFFWidget = p;
        ++depth;
    }
    // A nested table hands its signals to its parent, which does the same, so listeners need to
    // connect to the top table alone.
    if (parentFFWidget) {
        connect(this, SIGNAL(selectionChanged()), parentFFWidget, SIGNAL(selectionChanged()));
        connect(this, SIGNAL(focusChanged(bool)), parentFFWidget, SIGNAL(focusChanged(bool)));
    } else {
        // The selection is created once for the nest and belongs to the top table. The actions
        // must exist before updateShortcuts is called, because it skips actions that are null.
        selection = new QZYNffSelection;
        setActions(new QAction(tr("C&ut"), this), new QAction(tr("Co&py"), this), new QAction(tr("Pas&te"), this),
                   new QAction(tr("&Grow"), this), new QAction(tr("Sort"), this), new QAction(tr("Fixup"), this));
        updateShortcuts();
        connect(&uShortcuts, SIGNAL(prefsChanged()), this, SLOT(updateShortcuts()));
        // When the handle loses its file, the table closes instead of showing a node that is gone.
        // Nested tables are not connected, as their parent rebinds them.
        connect(&xnode, SIGNAL(droppedOwner()), this, SLOT(close()));
        connect(&xnode, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
        connect(this, SIGNAL(selectionChanged()), this, SLOT(enableDisableActions()));
        if (QZYNApplication *app = QZYNApplication::instance())
            connect(app, SIGNAL(clipboardChanged()), this, SLOT(enableDisableActions()));
    }
    resetXYLayout();
}

QZYNffWidget::~QZYNffWidget()
{
    // Children go later, with QWidget: keep them from reaching the table.
    disconnect(&xnode, nullptr, this, nullptr);
    // Labels and fields are destroyed after this body has run, when the table part of the object
    // is already gone. Clearing their owner makes their own checks for a null owner hold during
    // that time.
    for (QObject *o : children())
        if (auto *e = qobject_cast<QZYNffLineEdit *>(o))
            e->owner = nullptr;
        else if (auto *l = qobject_cast<QZYNffLabel *>(o))
            l->owner = nullptr;
    delete excludedPaths;
    excludedPaths = nullptr;
    // Nested tables use the top table's selection and must not delete it.
    if (!parentFFWidget) {
        delete selection;
        selection = nullptr;
    }
}

// Every table of a nest reads and writes this one selection. The reference is to the live object,
// so code that changes the selection while still needing the old one has to take a copy first.
QZYNffSelection &QZYNffWidget::topSelection() const
{
    return *topFFWidget->selection;
}

// Compares the path and the first range, the two things the table works with.
bool QZYNffWidget::sameSelection(const QZYNffSelection &a, const QZYNffSelection &b)
{
    if (a.path != b.path)
        return false;
    unsigned af, al, bf, bl;
    firstRange(a, af, al);
    firstRange(b, bf, bl);
    return af == bf && al == bl;
}

// Turns a pair of indexes into ranges: 5 and NoIndex select row 5 alone, 5 and 8 select rows 5 to
// 8, and a first of NoIndex leaves the ranges empty, which stands for the path as a whole.
void QZYNffWidget::fillRange(QZYNffSelection &s, unsigned first, unsigned last) const
{
    s.ranges.clear();
    if (first != NoIndex)
        s.ranges.select(first, last == NoIndex ? first : last);
}

// ---------------------------------------------------------------- layout

void QZYNffWidget::resetXYLayout()
{
    // Brings offsets, extents and scroll bars back to the state before any layout. NoValue marks
    // extents that have not been measured, and the later steps treat them as needing no scroll
    // bar.
    contentsWidth = contentsHeight = 0;
    x0 = y0 = 0;
    xMaxFull = yMaxFull = NoValue;
    for (QScrollBar *bar : {hScrollBar, vScrollBar}) {
        // Without blocking, resetting a bar would call setX0 or setY0 and rebuild the children in
        // the middle of a binding.
        const bool b = bar->blockSignals(true);
        bar->setRange(0, 0);
        bar->setSingleStep(0);
        bar->setPageStep(0);
        bar->setValue(0);
        bar->blockSignals(b);
    }
}

QList<QZYNffNode *> QZYNffWidget::nodeChildren(QZYNffNode *node)
{
    return node ? node->childNodes(3) : QList<QZYNffNode *>();
}

// Measures the four struct columns: each starts as wide as its heading and grows with its widest
// child. A child that is not a value adds nothing to the value column, since it shows just a
// one-character mark there.
void QZYNffWidget::initStructXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffNode *node, QPaintDevice *device)
{
    const QFontMetrics label = device ? QFontMetrics(FLabel, device) : QFontMetrics(FLabel);
    const QFontMetrics comment = device ? QFontMetrics(FComment, device) : QFontMetrics(FComment);
    columns.clear();
    const char *heads[4] = {HeadType, HeadName, HeadValue, HeadComment};
    for (const char *h : heads) {
        QZYNffWidgetXInfo c;
        c.w = label.horizontalAdvance(QString::fromLatin1(h)) + 2 * LBXMargin;
        columns << c;
    }
    for (QZYNffNode *child : nodeChildren(node)) {
        columns[0].w = qMax(columns[0].w, label.horizontalAdvance(QZYNff::typeName(child)) + 2 * LBXMargin);
        columns[1].w =
            qMax(columns[1].w, label.horizontalAdvance(QString::fromLatin1(child->name())) + 2 * LBXMargin);
        if (QZYNff::isNodeValue(child))
            columns[2].w = qMax(columns[2].w, valueTypeWidth(qobject_cast<QZYNffValue *>(child)));
        columns[3].w =
            qMax(columns[3].w, comment.horizontalAdvance(QZYNff::nodeDescription(child)) + 2 * LBXMargin);
    }
}

// Builds the columns of a list: the index, one per child name that is not excluded, and the
// comment. Kinds and widths are judged by element 0 alone, so a long list costs no more to measure
// than a short one. A null list gives no columns.
void QZYNffWidget::initListXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffList *list,
                                 const std::vector<QZYNffPath> *excluded, QPaintDevice *device)
{
    const QFontMetrics label = device ? QFontMetrics(FLabel, device) : QFontMetrics(FLabel);
    columns.clear();
    if (!list)
        return;
    const std::vector<QZYNffPath> names = QZYNff::excludeChildNames(list, excluded);
    bool comment = true;
    if (excluded)
        for (const QZYNffPath &p : *excluded)
            if (p.bytes() == CommentID)
                comment = false;
    QZYNffWidgetXInfo index;
    index.entry = IndexID;
    // The count is at least as wide in digits as the highest index: a list of 1000 reserves four
    // digits for indexes up to 999.
    index.w = label.horizontalAdvance(QString::number(list->count())) + 2 * LBXMargin;
    columns << index;
    const bool loaded0 = list->load(0);
    for (const QZYNffPath &p : names) {
        QZYNffWidgetXInfo c;
        c.entry = p.bytes();
        QZYNffNode *child = loaded0 ? list->findNode(p.constData(), 3) : nullptr;
        // Children that are not values become narrow columns, just wide enough for their heading,
        // and hold an expansion mark.
        c.bsqueeze = !QZYNff::isNodeValue(child);
        c.w = label.horizontalAdvance(QString::fromLatin1(p.constData())) + 2 * LBXMargin;
        if (!c.bsqueeze)
            c.w = qMax(c.w, valueTypeWidth(qobject_cast<QZYNffValue *>(child)));
        columns << c;
    }
    if (comment) {
        QZYNffWidgetXInfo c;
        c.entry = CommentID;
        // Comments differ from element to element and are not measured, so the width of a fixed
        // sentence is reserved for them.
        c.w = label.horizontalAdvance(
                  QStringLiteral("maximum string length to be reserved for string within comment label")) +
              2 * LBXMargin;
        columns << c;
    }
}

// Lays the columns out from 0, whatever the scroll offset is. A caller that shows a scrolled table
// has to shift them by x0 afterwards.
void QZYNffWidget::initXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffNode *node, int pad,
                             const std::vector<QZYNffPath> *excluded, QPaintDevice *device)
{
    if (QZYNffList *list = qobject_cast<QZYNffList *>(node))
        initListXInfo(columns, list, excluded, device);
    else
        initStructXInfo(columns, node, device);
    shiftXInfo(columns, 0, pad);
}

// The widest of the table's own columns and all its expansions, each of which starts one indent
// further right. With own columns 400 wide and an expansion of 420 behind an indent of 16, the
// result is 436. NoValue on one side leaves the other side's width standing.
int QZYNffWidget::fullWidth(QZYNffNode *node, QZYNffSqueezeInTree *tree, int pad, int indent,
                            const std::vector<QZYNffPath> *excluded, QPaintDevice *device)
{
    QList<QZYNffWidgetXInfo> columns;
    initXInfo(columns, node, pad, excluded, device);
    int w = maxXInfo(columns);
    if (node && tree)
        for (QZYNffSqueezeInTree *t : tree->childTrees()) {
            QZYNffNode *s = findSqueezeInNode(node, t->path().c_str());
            // Nested tables show every column of their node.
            const int inner = fullWidth(s, t, pad, indent, nullptr, device);
            const int d = inner == NoValue ? NoValue : indent + inner;
            if (w == NoValue)
                w = d;
            else if (d != NoValue && d > w)
                w = d;
        }
    return w;
}

// The size hint is the full extent: a layout that sized the top table by
// it (the browser's editor box) must size it again when an expansion
// changes it. Nested tables get their size from their parent.
int QZYNffWidget::updateXMaxFull()
{
    const int old = xMaxFull;
    xMaxFull = fullWidth(xnode.node(), squeezeRoot, xPad, xStep, excludedPaths, this);
    if (xMaxFull != old && !parentFFWidget)
        updateGeometry();
    return xMaxFull;
}

int QZYNffWidget::updateYMaxFull()
{
    const int old = yMaxFull;
    yMaxFull = fullHeight(xnode.node(), squeezeRoot, rowHeight);
    if (yMaxFull != old && !parentFFWidget) {
        updateGeometry();
        // The window grows on the first measurement and whenever rows are added. Collapsing a
        // branch leaves its size alone.
        if (yMaxFull != NoValue && (old == NoValue || yMaxFull > old))
            growWindowToContents();
    }
    return yMaxFull;
}

// Applies to a table that is itself a window, and enlarges it without ever making it smaller. Each
// direction is capped at half the screen: on a free area of 1920 by 1080, a hint of 900 by 1500
// turns a window of 800 by 300 into 900 by 540.
void QZYNffWidget::growWindowToContents()
{
    if (!isWindow() || parentFFWidget || showsBytes())
        return;
    const QSize hint = sizeHint();
    if (!hint.isValid())
        return;
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const int h = std::min(hint.height(), area.height() / 2);
    const int w = std::min(hint.width(), area.width() / 2);
    if (h > height() || w > width())
        resize(std::max(w, width()), std::max(h, height()));
}

int QZYNffWidget::scrollXHeight() const
{
    // Nested tables reserve no room for bars: they are sized by their parent and scrolled by the
    // top table. The same holds for the vertical bar below.
    if (parentFFWidget || !hScrollBar)
        return 0;
    const QSize s = hScrollBar->sizeHint();
    return s.isValid() ? s.height() : 16;
}

int QZYNffWidget::scrollYWidth() const
{
    if (parentFFWidget || !vScrollBar)
        return 0;
    const QSize s = vScrollBar->sizeHint();
    return s.isValid() ? s.width() : 16;
}

// Finds the area left after the bars. Either bar takes room that may make the other one necessary,
// so the second direction is tested after the first has been reduced. In a table of 300 by 200
// with full extent 295 by 400 and bars of 16, the vertical bar leaves 284, which is less than 295,
// so the horizontal bar is needed too and 284 by 184 remain.
int QZYNffWidget::updateContentsRect()
{
    int W = width(), H = height();
    if (xMaxFull == NoValue || W >= xMaxFull) {
        if (yMaxFull != NoValue && H < yMaxFull)
            W -= scrollYWidth();
        if (xMaxFull != NoValue && W < xMaxFull)
            H -= scrollXHeight();
    } else {
        H -= scrollXHeight();
        if (yMaxFull != NoValue && H < yMaxFull)
            W -= scrollYWidth();
    }
    contentsWidth = qMax(W, 0);
    contentsHeight = qMax(H, 0);
    return W;
}

void QZYNffWidget::updateScrollBars()
{
    // Relies on updateContentsRect having run just before: contents smaller than the widget are
    // the sign that room for a bar has been set aside.
    const int E = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The bars' values follow the offsets (a binding may start below row 0);
    // values are set silently and the offsets follow a clamped value.
    {
        QScrollBar *bar = hScrollBar;
        const bool b = bar->blockSignals(true);
        if (contentsHeight < height() && xMaxFull != NoValue && contentsWidth < xMaxFull) {
            // The bars count steps, not pixels, and the number of steps is rounded up so that the
            // end can be reached. A full width of 1000 in 700 with steps of 16 gives 19 steps, or
            // 304 pixels for the 300 that are hidden.
            const int max = (xMaxFull - contentsWidth + xStep - 1) / xStep;
            bar->setRange(0, max);
            bar->setSingleStep(1);
            bar->setPageStep(qMax(1, contentsWidth / xStep - 1));
            const int value = qMin(-x0 / xStep, max);
            bar->setValue(value);
            bar->setGeometry(0, contentsHeight, contentsWidth, E);
            bar->show();
            // When the range has become shorter than the current offset, the offset follows the
            // bar: an x0 of -400 against a maximum of 19 steps becomes -304, and the columns are
            // moved with it.
            if (-value * xStep != x0) {
                x0 = -value * xStep;
                shiftXInfo(xInfo, x0, xPad);
            }
        } else {
            bar->setRange(0, 0);
            bar->setSingleStep(0);
            bar->setPageStep(0);
            bar->hide();
            if (!parentFFWidget && x0 != 0) {
                x0 = 0;
                shiftXInfo(xInfo, 0, xPad);
            }
        }
        bar->blockSignals(b);
    }
    {
        QScrollBar *bar = vScrollBar;
        const bool b = bar->blockSignals(true);
        bar->setMinimum(0);
        if (contentsWidth < width() && yMaxFull != NoValue && contentsHeight < yMaxFull) {
            // The same rounding by rows: a full height of 1000 in 300 with rows of 24 gives 30
            // steps.
            const int max = (yMaxFull - contentsHeight + rowHeight - 1) / rowHeight;
            bar->setRange(0, max);
            bar->setSingleStep(1);
            bar->setPageStep(qMax(1, contentsHeight / rowHeight - 1));
            const int value = qMin(-y0 / rowHeight, max);
            bar->setValue(value);
            bar->setGeometry(contentsWidth, 0, E, contentsHeight);
            bar->show();
            y0 = -value * rowHeight;
        } else {
            bar->setRange(0, 0);
            bar->setSingleStep(0);
            bar->setPageStep(0);
            bar->hide();
            // A nested table keeps its offset, because it holds the rows that are scrolled off
            // above the parent's upper edge. Resetting it would make the nested table start again
            // from its first row.
            if (!parentFFWidget)
                y0 = 0;
        }
        bar->blockSignals(b);
    }
}

void QZYNffWidget::updateXInfo()
{
    // Measuring starts the columns at 0, so the current horizontal offset has to be applied again.
    initXInfo(xInfo, xnode.node(), xPad, excludedPaths, this);
    if (x0 != 0)
        shiftXInfo(xInfo, x0, xPad);
}

void QZYNffWidget::updateYInfo()
{
    if (xnode.listNode())
        updateListYInfo();
    else
        updateStructYInfo();
}

// Adds the row of one child, or the header row for null, and after it the block of its expansion.
// y is moved on even for rows above the widget, which are not recorded. The result is false once
// the lower edge is reached, and the caller stops there.
bool QZYNffWidget::appendStructY(QZYNffNode *child, int &y, int limit)
{
    if (y >= limit)
        return false;
    QZYNffWidgetYInfo row;
    row.y = y;
    row.h = rowHeight;
    row.entry = child ? child->name() : QByteArray(HeaderID);
    if (y + rowHeight > 0)
        yInfo << row;
    y += rowHeight;
    if (!child)
        return true;
    if (y >= limit)
        return false;
    if (QZYNffSqueezeInTree *t = squeezeRoot ? squeezeRoot->childTree(row.entry.constData()) : nullptr) {
        int h = fullHeight(child, t, rowHeight);
        // A block that runs past the lower edge is cut there: 66 pixels at y 460 with a limit of
        // 480 leave 20. The upper edge is not cut, so a block may have a negative y, from which
        // updateNestedWidgets works out how many rows to skip.
        if (y + h > limit)
            h = limit - y;
        if (y + h > 0) {
            QZYNffWidgetYInfo block;
            block.y = y;
            block.h = h;
            block.entry = row.entry;
            ySqueezeIn << block;
        }
        y += h;
    }
    return true;
}

void QZYNffWidget::updateStructYInfo()
{
    // The limit is the widget's full height, including a strip that the horizontal bar may cover.
    const int limit = height();
    int y = y0;
    yInfo.clear();
    ySqueezeIn.clear();
    if (appendStructY(nullptr, y, limit))
        for (QZYNffNode *child : nodeChildren(xnode.node()))
            if (!appendStructY(child, y, limit))
                break;
}

namespace {

// One expansion below a list element: its path relative to that element, and its full height in
// pixels.
struct ListBlock
{
    QByteArray path;
    int h;
};

// The expansion blocks of element e of a list, in tree order.
QList<ListBlock> elementBlocks(QZYNffList *list, QZYNffSqueezeInTree *tree, unsigned e, int rowHeight)
{
    QList<ListBlock> out;
    if (!tree || !list->load(e))
        return out;
    // Expansions of a list are stored with the element number in front. For element 12 the prefix
    // is "#12/", and "#12/abc" yields "abc". The closing slash keeps "#120/abc" from matching.
    const std::string prefix = "#" + std::to_string(e) + "/";
    for (QZYNffSqueezeInTree *t : tree->childTrees()) {
        const std::string &p = t->path();
        if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0)
            continue;
        const QByteArray rel(p.c_str() + prefix.size());
        // The element is loaded again for each block, so that findNode answers for element e
        // whatever the measuring of the previous block has loaded.
        if (!list->load(e))
            break;
        QZYNffNode *n = list->findNode(rel.constData(), 3);
        out << ListBlock{rel, QZYNffWidget::fullHeight(n, t, rowHeight)};
    }
    return out;
}

} // namespace

// Records the rows and expansion blocks of a list that are on view. The work depends on the
// visible rows and the expanded elements, not on the length of the list: runs of plain rows above
// the widget are skipped by arithmetic, and an expanded element is taken singly because its blocks
// add to its height. y is the position of element i at the head of each round.
void QZYNffWidget::updateListYInfo()
{
    const int limit = height();
    int y = y0;
    yInfo.clear();
    ySqueezeIn.clear();
    QZYNffList *list = xnode.listNode();
    auto addRow = [this](int y, unsigned index, const char *entry) {
        QZYNffWidgetYInfo r;
        r.y = y;
        r.h = rowHeight;
        r.entry = entry;
        r.index = index;
        yInfo << r;
    };
    if (y < limit && y + rowHeight > 0)
        addRow(y, NoIndex, HeaderID);
    y += rowHeight;
    if (y >= limit || !list || list->count() == 0)
        return;
    const unsigned n = list->count();
    // Used as the first expanded element at or after i, with NoIndex when there is none. The
    // subtraction e - i below depends on it not lying before i.
    auto nextExpanded = [this](unsigned i) { return squeezeRoot ? squeezeRoot->nextIListIndex(i) : NoIndex; };
    unsigned i = 0;
    for (;;) {
        unsigned e = NoIndex;
        bool expanded = false;
        // Rows wholly above the widget are skipped by division.
        while (y + rowHeight < 1) {
            // The loop condition means that y is at most -rowHeight, so k is at least 1 and each
            // round makes progress. With y -250 and rows of 24, k is 10: y becomes -10 and i moves
            // on by 10, and the next row is partly visible.
            const unsigned k = unsigned((-y) / rowHeight);
            e = nextExpanded(i);
            if (e == NoIndex || e >= i + k) {
                y += int(k) * rowHeight;
                i += k;
            } else {
                // An expanded element lies within the run to be skipped. Go to its row first; if
                // the row and its blocks all end above the widget, pass over them as a whole,
                // otherwise stop at this element and let the code below record what can be seen.
                const int ye = y + int(e - i) * rowHeight;
                int blocks = 0;
                for (const ListBlock &b : elementBlocks(list, squeezeRoot, e, rowHeight))
                    blocks += b.h;
                if (ye + rowHeight + blocks < 1) {
                    y = ye + rowHeight + blocks;
                    i = e + 1;
                } else {
                    y = ye;
                    i = e;
                    expanded = true;
                    break;
                }
            }
            if (i >= n)
                return;
        }
        // Plain rows are added up to the next expanded element, the lower edge or the end of the
        // list. This is left out when the skipping has already stopped at an expanded element,
        // since i is then that element.
        if (!expanded) {
            e = nextExpanded(i);
            while (y < limit && i < n && (e == NoIndex || i < e)) {
                addRow(y, i, "");
                y += rowHeight;
                ++i;
            }
            if (e == NoIndex || y >= limit || i >= n)
                return;
        }
        // The tree may hold an expansion for an element beyond the present end of the list; it is
        // not shown.
        if (e >= n)
            return;
        if (y < limit && y + rowHeight >= 0)
            addRow(y, e, "");
        y += rowHeight;
        if (y >= limit)
            return;
        for (const ListBlock &b : elementBlocks(list, squeezeRoot, e, rowHeight)) {
            // Blocks above the widget are not recorded but still move y. A block that reaches past
            // the lower edge keeps its full height here and is cut when its widget is placed.
            if (y + b.h >= 0) {
                QZYNffWidgetYInfo block;
                block.y = y;
                block.h = b.h;
                block.entry = b.path;
                block.index = e;
                ySqueezeIn << block;
            }
            y += b.h;
            if (y >= limit)
                break;
        }
        if (y >= limit)
            return;
        i = e + 1;
        if (i >= n)
            return;
    }
}

// Scrolling sideways leaves the rows as they are, so the existing child widgets are moved instead
// of being rebuilt. The distance is x - x0, which is why x0 is set after the loop. Updates are off
// meanwhile, so the many moves end in one repaint.
void QZYNffWidget::updateX0ChildWidgets(int x)
{
    if (x == x0)
        return;
    setUpdatesEnabled(false);
    for (QMap<unsigned, QWidget *> *map : {&headerWidgets, &labelWidgets, &lineEditWidgets, &nestedWidgets})
        for (QWidget *w : *map)
            if (w->isVisible())
                w->move(w->x() + x - x0, w->y());
    shiftXInfo(xInfo, x, xPad);
    x0 = x;
    setUpdatesEnabled(true);
}

// The bar counts steps to the right, the offset is in pixels to the left: step 3 with a width of
// 16 gives an x of -48.
void QZYNffWidget::setX0(int x)
{
    updateX0ChildWidgets(-x * xStep);
}

// Scrolling by rows brings other nodes into view, so rows and child widgets are worked out anew.
// Bar value 5 with rows of 24 gives a y0 of -120.
void QZYNffWidget::setY0(int y)
{
    y0 = -y * rowHeight;
    updateYInfo();
    rebuildKeepingSelection();
}

// Reuses and rebinds the child widgets for the rows now on view, and puts the selection back if
// the pass has changed it. The path and first range are copied beforehand, because topSelection
// refers to the live object.
void QZYNffWidget::rebuildKeepingSelection()
{
    const bool blocked = blockSignals(true);
    QZYNffSelection copy(topSelection().path.constData());
    unsigned first, last;
    firstRange(topSelection(), first, last);
    fillRange(copy, first, last);
    updateChildWidgets();
    if (!sameSelection(topSelection(), copy)) {
        topSelection() = copy;
        topFFWidget->update();
        emit selectionChanged();
    }
    blockSignals(blocked);
}

bool QZYNffWidget::showsBytes() const
{
    // isHidden tells whether the view itself was hidden. It also answers correctly while the
    // window is not on the screen yet, when isVisible would be false.
    return bytesView && !bytesView->isHidden();
}

// Shows the raw bytes in place of rows when a top table is bound to a font table node without
// children. True means that the bytes view has taken over and the caller must not lay out rows;
// false means that a bytes view from an earlier node has been hidden.
bool QZYNffWidget::updateBytesView()
{
    auto *table = parentFFWidget ? nullptr : qobject_cast<QZYNffOTFTabNode *>(xnode.node());
    if (!table || !nodeChildren(table).isEmpty()) {
        if (bytesView && !bytesView->isHidden()) {
            bytesView->hide();
            updateGeometry();
        }
        return false;
    }
    if (!bytesView) {
        bytesView = new QZYNffBytesView(this);
        connect(bytesView, SIGNAL(focusChanged(bool)), this, SIGNAL(focusChanged(bool)));
    }
    // Nothing is claimed between these two calls, so all labels, fields and nested tables of the
    // previous node are retired.
    prepareUpdate();
    finishUpdate();
    // Unknown extents make updateContentsRect and updateScrollBars put both bars away. The bytes
    // view fills the whole widget.
    xMaxFull = yMaxFull = NoValue;
    updateContentsRect();
    updateScrollBars();
    const QByteArray bytes = table->tableBytes();
    QString note = table->readFailure();
    // Three cases for the note: no bytes at all, bytes of a table that has no structure of its
    // own, and a failure to read the table, to which the size is added.
    if (bytes.isEmpty())
        note = tr("[NOTE] '%1' holds no bytes.").arg(QString::fromLatin1(table->name()));
    else if (note.isEmpty() && qobject_cast<QZYNffOTFExtTable *>(table))
        note = tr("[NOTE] '%1' is shown as its %2 bytes: it has no table structure of its own.")
                   .arg(QString::fromLatin1(table->name()))
                   .arg(bytes.size());
    else if (!note.isEmpty())
        note += QLatin1Char(' ') + tr("The table is shown as its %1 bytes.").arg(bytes.size());
    bytesView->setBytes(bytes, note);
    bytesView->setGeometry(rect());
    const bool wasHidden = bytesView->isHidden();
    bytesView->show();
    bytesView->raise();
    if (wasHidden)
        updateGeometry();
    return true;
}

// Each step uses the results of the ones before: full extents, then the area left by the bars, the
// bars with their offsets, the columns, the rows, and last the child widgets placed on them.
// Passing false keeps the column list, which suffices when just the expansions have changed.
void QZYNffWidget::relayout(bool columns)
{
    layoutSuspended = false;
    if (updateBytesView())
        return;
    updateXMaxFull();
    updateYMaxFull();
    updateContentsRect();
    updateScrollBars();
    if (columns)
        updateXInfo();
    updateYInfo();
    updateChildWidgets();
}

void QZYNffWidget::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    if (showsBytes()) {
        bytesView->setGeometry(rect());
        lastWidth = width();
        lastHeight = height();
        return;
    }
    // The size hint holds the horizontal bar while the table is narrower
    // than its full width.
    if (!parentFFWidget && xMaxFull != NoValue && (e->size().width() < xMaxFull) != (e->oldSize().width() < xMaxFull))
        updateGeometry();
    if (!layoutSuspended) {
        // The branches below separate a first layout from a change of height alone and from a
        // change of width. An event that brings the known size needs nothing.
        const bool known = lastWidth >= 0 && lastHeight >= 0;
        const bool wChanged = width() != lastWidth, hChanged = height() != lastHeight;
        if (known && !wChanged && !hChanged) {
        } else if (known && !wChanged) {
            updateContentsRect();
            updateScrollBars();
            updateYInfo();
            updateChildWidgets();
        } else {
            updateContentsRect();
            updateScrollBars();
            // A change of width alone leaves the recorded rows as they are; the child widgets are
            // still placed again, since the visible height may have changed with the bars.
            if (hChanged || lastHeight < 0)
                updateYInfo();
            updateChildWidgets();
        }
    }
    if (e->size() == size()) {
        lastWidth = e->size().width();
        lastHeight = e->size().height();
    } else {
        QZYN::trace("*** size mismatch in resize event : e->size=(%d,%d), size()=(%d,%d) ***\n", e->size().width(),
                    e->size().height(), width(), height());
        std::fflush(stdout);
        lastWidth = width();
        lastHeight = height();
    }
}

void QZYNffWidget::wheelEvent(QWheelEvent *e)
{
    // An ignored wheel event goes on to the parent, so it climbs to the top table, which owns the
    // working scroll bars.
    if (parentFFWidget) {
        e->ignore();
        return;
    }
    // A bar that ignores the event passes it to its parent, which is this table. The flag ends
    // that round instead of sending the event to the bar again.
    if (!inWheelEvent) {
        inWheelEvent = true;
        const bool vertical = e->angleDelta().y() != 0;
        QApplication::sendEvent(vertical ? vScrollBar : hScrollBar, e);
        inWheelEvent = false;
    }
    e->accept();
}

// The full extent; a top table narrower than that wants the horizontal
// scroll bar below it, or a box that sizes it by the hint would have the
// bar cover the last row and add a vertical bar for it.
QSize QZYNffWidget::sizeHint() const
{
    if (showsBytes())
        return bytesView->sizeHint();
    // An invalid size tells a surrounding layout that there is no hint until the extents have been
    // measured.
    if (xMaxFull == NoValue || yMaxFull == NoValue)
        return QSize(-1, -1);
    const int bar = !parentFFWidget && width() < xMaxFull ? scrollXHeight() : 0;
    return QSize(xMaxFull, yMaxFull + bar);
}

int QZYNffWidget::dumpXInfo(QList<QZYNffWidgetXInfo> columns)
{
    for (int i = 0; i < columns.size(); ++i)
        qWarning("%4d : x = %d, w = %d, entry = %s, bsqueeze = %s", i, columns[i].x, columns[i].w,
                 columns[i].entry.constData(), columns[i].bsqueeze ? "true" : "false");
    return columns.size();
}

int QZYNffWidget::dumpYInfo(QList<QZYNffWidgetYInfo> rows)
{
    for (int i = 0; i < rows.size(); ++i)
        qWarning("%4d : y = %d, h = %d, entry = %s, index = %u", i, rows[i].y, rows[i].h, rows[i].entry.constData(),
                 rows[i].index);
    return rows.size();
}

// ---------------------------------------------------------------- binding

void QZYNffWidget::setXNode(const QZYNffXNode &x, int row, QZYNffSqueezeInTree *tree, QZYNffSelection *sel)
{
    // Without this, the later destruction of the former tree would call forgetSqueezeIn and drop
    // the new tree.
    if (squeezeRoot)
        disconnect(squeezeRoot, nullptr, this, nullptr);
    QZYNffXNode old(xnode);
    xnode = x;
    squeezeRoot = tree;
    if (tree)
        connect(tree, SIGNAL(destroyed()), this, SLOT(forgetSqueezeIn()));
    setWindowTitle(QZYNffDisplay::nodeWindowCaption(xnode));
    layoutSuspended = false;
    // The reset sets the row offset to 0, so it has to come before the offset for the starting
    // row: row 3 with rows of 24 gives -72. The relayout then clamps an offset that lies beyond
    // the end.
    resetXYLayout();
    y0 = -(row * rowHeight);
    relayout(true);

    // The selection belongs to the top widget of the nest; nested tables
    // rebound by their parent's passes leave it alone.
    if (parentFFWidget)
        return;
    // Picks the selection for the new node: the one passed in when it lies under this node, else
    // the present one when the node is the same as before, else none.
    const QZYNffSelection oldSel(topSelection());
    const bool same = old == xnode;
    QZYNffSelection n;
    unsigned first, last;
    if (sel && QZYNff::isParent(xnode.path().constData(), sel->path.constData())) {
        n.path = sel->path;
        firstRange(*sel, first, last);
        fillRange(n, first, last);
    } else if (same) {
        n.path = oldSel.path;
        firstRange(oldSel, first, last);
        fillRange(n, first, last);
    }
    if (!sameSelection(n, oldSel)) {
        // The change is made silently, and listeners are told once at the end, when the new
        // selection is in place.
        const bool blocked = blockSignals(true);
        if (!sameSelection(n, topSelection())) {
            topSelection() = n;
            topFFWidget->update();
        }
        blockSignals(blocked);
    }
    if (!sameSelection(topSelection(), oldSel))
        emit selectionChanged();
    else if (!same)
        enableDisableActions();
}

// Binds a node with expansions remembered from earlier. The trees are kept as child objects of the
// table, named by node path, so coming back to a node finds its branches open as they were left. A
// node seen for the first time gets a new tree, grown by the given depth and limits.
void QZYNffWidget::setXNode(const QZYNffXNode &x, int row, unsigned depth, unsigned listCount, unsigned limit)
{
    QZYNffXNode h(x);
    const QString name = QString::fromLatin1(h.path().constData());
    QZYNffSqueezeInTree *found = nullptr;
    for (QObject *o : children()) {
        auto *t = qobject_cast<QZYNffSqueezeInTree *>(o);
        if (t && t->objectName() == name) {
            found = t;
            break;
        }
    }
    QZYNffNode *node = h.node();
    if (node && found) {
        setXNode(h, row, found, nullptr);
        return;
    }
    // A handle that resolves to nothing reuses its (empty) tree.
    if (found)
        found->clear();
    else
        found = new QZYNffSqueezeInTree(this, h.path().constData(), nullptr);
    found->grow(node, depth, listCount, limit);
    setXNode(h, row, found, nullptr);
}

QZYNffSqueezeInTree *QZYNffWidget::squeezeInTree(const char *name, unsigned index)
{
    return squeezeRoot ? squeezeRoot->getChild(name, index, true) : nullptr;
}

// Clears the expansions of each table in the nest that the change at path concerns, and tells
// whether there was one. The recursive call stands before the "or", so it is made for every nested
// table even after one has answered true.
bool QZYNffWidget::checkFormat(const char *path)
{
    bool result = false;
    for (QWidget *w : nestedWidgets)
        if (auto *n = qobject_cast<QZYNffWidget *>(w))
            result = n->checkFormat(path) || result;
    const char *own = xnode.path().constData();
    // A top table is concerned when the change lies at or above its own node; any table is
    // concerned when the two paths match as list paths.
    if ((!parentFFWidget && QZYNff::isParent(path, own)) || QZYNff::matchListPaths(own, path)) {
        if (squeezeRoot)
            squeezeRoot->clear();
        return true;
    }
    return result;
}

void QZYNffWidget::watchFormat(const char *path)
{
    if (parentFFWidget || !checkFormat(path))
        return;
    relayout(true);
    // The selected node may have gone, so the selection moves up to the changed path. It is
    // emptied first, so that setSelection sees a difference and signals even when that path was
    // already selected.
    if (QZYNff::isParent(path, topSelection().path.constData())) {
        topSelection() = QZYNffSelection();
        setSelection(QZYNffSelection(path));
    }
    // A field may now stand for another node: the focus goes from it to the
    // table, which keeps the keys and the edit commands.
    QWidget *f = QApplication::focusWidget();
    if (f && f != this && isAncestorOf(f))
        setFocus(Qt::OtherFocusReason);
}

// Opens or closes the branch at path. With shift, a closed branch is not opened but shown in a
// window of its own; an open one is closed here and then shown in a window.
void QZYNffWidget::toggleSqueezeIn(QZYNffPathPtr path, bool bshift)
{
    if (!squeezeRoot || !path)
        return;
    QZYNffXNode target = xnode.movedP(path);
    if (bshift && !squeezeRoot->isSqueezedIn(path)) {
        openNewFFWindow(target);
        return;
    }
    // The bytes are copied before the toggle alters the tree, in case the pointer leads into
    // something the toggle or the layout replaces.
    const QByteArray p(path);
    if (!squeezeRoot->toggle(p.constData()))
        clearSelection(p.constData());
    // Expanding a branch changes the height of every table around it, so the layout starts at the
    // top. The columns are kept.
    topFFWidget->relayout(false);
    if (bshift)
        openNewFFWindow(target);
}

// Opens a branch without ever closing one, and just for a direct child of the node shown.
void QZYNffWidget::squeezeIn(QZYNffPathPtr path)
{
    if (!squeezeRoot || !path)
        return;
    if (QZYNff::parentPathBA(path, false) == xnode.path().bytes() && !squeezeRoot->isSqueezedIn(path))
        toggleSqueezeIn(path, false);
}

// Called when the tree is destroyed from outside, so that no pointer to it is left behind.
void QZYNffWidget::forgetSqueezeIn()
{
    squeezeRoot = nullptr;
}

void QZYNffWidget::test()
{
    const QZYNffSelection &s = topSelection();
    if (s.path.isEmpty())
        qWarning("QZYNffSelection dump : nothing selected");
    else if (!s.ranges.isEmpty())
        qWarning("QZYNffSelection dump : nodepath() = %s, first() = %u, last = %u", s.path.constData(),
                 s.ranges.at(0).first, s.ranges.at(0).last);
    else
        qWarning("QZYNffSelection dump : nodepath() = %s", s.path.constData());
}

// ---------------------------------------------------------------- child widgets

QMap<unsigned, QWidget *> *QZYNffWidget::widgetMap(WType kind, bool current)
{
    switch (kind) {
    case WTypeWidget: return current ? &nestedWidgets : &oldNestedWidgets;
    case WTypeLabel: return current ? &labelWidgets : &oldLabelWidgets;
    case WTypeHeader: return current ? &headerWidgets : &oldHeaderWidgets;
    case WTypeLineEdit: return current ? &lineEditWidgets : &oldLineEditWidgets;
    }
    return nullptr;
}

// Starts a pass over the child widgets. All present widgets are noted as old; prepareChildWidget
// strikes out those that are used again, and finishUpdate retires the rest. Each pass has to be
// closed by finishUpdate, or widgets no longer needed would stay on view.
void QZYNffWidget::prepareUpdate()
{
    oldHeaderWidgets = headerWidgets;
    oldLabelWidgets = labelWidgets;
    oldLineEditWidgets = lineEditWidgets;
    oldNestedWidgets = nestedWidgets;
}

// Retired widgets are hidden and unbound, so that they hold on to no node, but they are not
// deleted here. A field whose own key press set off the pass can therefore still finish its event
// handler.
void QZYNffWidget::finishUpdate()
{
    for (WType kind : {WTypeHeader, WTypeLabel, WTypeLineEdit, WTypeWidget}) {
        QMap<unsigned, QWidget *> *old = widgetMap(kind, false);
        QMap<unsigned, QWidget *> *cur = widgetMap(kind, true);
        for (auto it = old->begin(); it != old->end(); ++it) {
            cur->remove(it.key());
            QWidget *w = it.value();
            w->hide();
            if (auto *l = qobject_cast<QZYNffLabel *>(w))
                l->setLBMode(0);
            else if (auto *e = qobject_cast<QZYNffLineEdit *>(w))
                e->setNode(nullptr);
            else if (auto *n = qobject_cast<QZYNffWidget *>(w))
                n->setXNode(QZYNffXNode(), 0, 0u, 0u, 0u);
        }
        old->clear();
    }
    // Widgets created during the pass lie above the bars until the bars are raised again.
    hScrollBar->raise();
    vScrollBar->raise();
}

// Searches from the top table, so fields of all nested tables are found. Fields exist for the rows
// on view alone, so null can also mean that the row has to be scrolled into view first.
QZYNffLineEdit *QZYNffWidget::findLineEditByPath(const char *path)
{
    if (parentFFWidget)
        return topFFWidget->findLineEditByPath(path);
    if (!path)
        return nullptr;
    const QByteArray p(path);
    for (QZYNffLineEdit *e : findChildren<QZYNffLineEdit *>())
        if (e->xnode().path().bytes() == p)
            return e;
    return nullptr;
}

// Cuts a child to the visible height and tells whether anything is left of it. At the top, a block
// at y -50 with height 120 becomes y 0 with height 70; at the bottom it ends where the horizontal
// bar begins. A height of NoValue stands for the widget's own height and is not cut.
bool QZYNffWidget::checkChildWidget(int &x, int &y, int &w, int &h)
{
    Q_UNUSED(x);
    if (w <= 0 || h <= 0)
        return false;
    if (h == NoValue)
        return true;
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (y + h > contentsHeight)
        h = contentsHeight - y;
    return h > 0;
}

void QZYNffWidget::placeChildWidget(QWidget *widget, int x, int y, int w, int h)
{
    if (!widget)
        return;
    // Labels and fields have a fixed height of their own, so just the width is set and their
    // height is read back.
    if (h == NoValue) {
        widget->setFixedWidth(w);
        h = widget->height();
    } else {
        widget->setFixedSize(w, h);
    }
    widget->setGeometry(x, y, w, h);
}

// Gives the widget for a key, reusing the one the last pass left there and creating it otherwise.
// Null means that nothing of it would be visible; the callers then do not raise their key, so the
// keys of the widgets in use stay without gaps.
template <class T> T *QZYNffWidget::prepareChildWidget(WType kind, unsigned key, int x, int y, int w, int h)
{
    if (!checkChildWidget(x, y, w, h))
        return nullptr;
    QMap<unsigned, QWidget *> *cur = widgetMap(kind, true);
    QMap<unsigned, QWidget *> *old = widgetMap(kind, false);
    T *widget = qobject_cast<T *>(cur->value(key));
    if (widget) {
        old->remove(key);
        // Placing the table below may resize it, and its resize event would lay out the node of
        // the last pass. The layout stays suspended until setXNode binds the new node.
        if (auto *n = qobject_cast<QZYNffWidget *>(widget))
            n->layoutSuspended = true;
    } else {
        widget = new T(this);
        cur->insert(key, widget);
    }
    placeChildWidget(widget, x, y, w, h);
    return widget;
}

void QZYNffWidget::updateChildWidgets()
{
    if (showsBytes())
        return;
    if (xnode.listNode())
        updateListChildWidgets();
    else
        updateStructChildWidgets();
}

void QZYNffWidget::updateStructChildWidgets()
{
    prepareUpdate();
    // The keys count the widgets placed so far, so the same position in the table gets the same
    // widget in each pass and is bound to whatever node now stands there.
    unsigned kLabel = 1, kHeader = 1, kEdit = 1;
    QZYNffNode *shown = xnode.node();
    if (xInfo.size() >= 4)
        for (const QZYNffWidgetYInfo &row : yInfo) {
            if (row.entry == HeaderID) {
                for (unsigned c = 0; c < 4; ++c)
                    if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeHeader, kHeader, xInfo[int(c)].x, row.y,
                                                                         xInfo[int(c)].w, NoValue)) {
                        l->setHeaderText(c);
                        l->show();
                        ++kHeader;
                    }
                continue;
            }
            QZYNffNode *member = shown ? shown->findNode(row.entry.constData(), 3) : nullptr;
            if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeLabel, kLabel, xInfo[0].x, row.y, xInfo[0].w,
                                                                 NoValue)) {
                l->setNodeType(member);
                l->show();
                ++kLabel;
            }
            if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeLabel, kLabel, xInfo[1].x, row.y, xInfo[1].w,
                                                                 NoValue)) {
                l->setEntryText(row.entry.constData());
                l->show();
                ++kLabel;
            }
            // A value gets a field that can be edited; anything else gets a label with the
            // expansion mark.
            if (QZYNff::isNodeValue(member)) {
                if (QZYNffLineEdit *e = prepareChildWidget<QZYNffLineEdit>(WTypeLineEdit, kEdit, xInfo[2].x, row.y,
                                                                           xInfo[2].w, NoValue)) {
                    e->setNode(member);
                    e->show();
                    ++kEdit;
                }
            } else if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeLabel, kLabel, xInfo[2].x, row.y,
                                                                        xInfo[2].w, NoValue)) {
                l->setSqueezer(row.entry.constData());
                l->show();
                ++kLabel;
            }
            if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeLabel, kLabel, xInfo[3].x, row.y, xInfo[3].w,
                                                                 NoValue)) {
                l->setNodeDescription(member);
                l->show();
                ++kLabel;
            }
        }
    // Nested tables belong to the same pass, so they have to be claimed before finishUpdate
    // retires what is left over.
    updateNestedWidgets();
    finishUpdate();
}

void QZYNffWidget::updateListChildWidgets()
{
    prepareUpdate();
    unsigned kLabel = 1, kHeader = 1, kEdit = 1;
    QZYNffList *list = xnode.listNode();
    for (const QZYNffWidgetYInfo &row : yInfo) {
        if (row.entry == HeaderID) {
            for (const QZYNffWidgetXInfo &c : xInfo)
                if (QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeHeader, kHeader, c.x, row.y, c.w, NoValue)) {
                    l->setHeaderText(c.entry.constData());
                    l->show();
                    ++kHeader;
                }
            continue;
        }
        if (row.index == NoIndex)
            continue;
        for (const QZYNffWidgetXInfo &c : xInfo) {
            if (c.entry == IndexID || c.entry == CommentID || c.bsqueeze) {
                QZYNffLabel *l = prepareChildWidget<QZYNffLabel>(WTypeLabel, kLabel, c.x, row.y, c.w, NoValue);
                if (!l)
                    continue;
                if (c.entry == IndexID)
                    l->setIndex(row.index);
                else if (c.entry == CommentID)
                    l->setNodeComment(list && list->load(row.index) ? list : nullptr);
                else
                    l->setSqueezer(QZYNff::listPathBA(nullptr, row.index, c.entry.constData()).constData());
                l->show();
                ++kLabel;
            } else if (QZYNffLineEdit *e =
                           prepareChildWidget<QZYNffLineEdit>(WTypeLineEdit, kEdit, c.x, row.y, c.w, NoValue)) {
                // Loads the row's element for every field, as the lookup goes by the name inside
                // the element now loaded.
                e->setNode(list && list->load(row.index) ? list->findNode(c.entry.constData(), 3) : nullptr);
                e->show();
                ++kEdit;
            }
        }
    }
    updateNestedWidgets();
    finishUpdate();
}

void QZYNffWidget::updateNestedWidgets()
{
    // Struct blocks have no element index (NoIndex), list blocks theirs.
    unsigned key = 1;
    for (const QZYNffWidgetYInfo &block : ySqueezeIn) {
        // Without a known full width there is nothing to size a nested table by.
        if (xMaxFull == NoValue)
            break;
        // The block is indented by one step and loses that step in width, so its right edge meets
        // the full width of this table.
        QZYNffWidget *n =
            prepareChildWidget<QZYNffWidget>(WTypeWidget, key, xStep + x0, block.y, xMaxFull - xStep, block.h);
        if (!n)
            continue;
        n->stringEditWidth = stringEditWidth < 1 ? -1 : stringEditWidth;
        QZYNffXNode h(xnode);
        h.moveIP(block.index, block.entry.constData());
        // Rows of the block above the upper edge are handed on as its starting row: a block at y
        // -50 with rows of 24 starts at row 2. The placed widget itself was cut to begin at 0.
        n->setXNode(h, block.y < 0 ? (-block.y) / rowHeight : 0,
                    squeezeInTree(block.entry.constData(), block.index), nullptr);
        n->show();
        ++key;
    }
}

// ---------------------------------------------------------------- selection

void QZYNffWidget::updateSelection(QZYNffPathPtr path, bool bshift, bool bedit, bool bnoclear)
{
    // Turns a click on a label or field into a selection. In a struct the last name of the path
    // counts. In a list it is the element number at the end of the path or, for a field inside an
    // element, the one a step before the end.
    if (!xnode.listNode()) {
        updateStructSelection(path ? QZYNff::nodeName(path) : nullptr, bshift, bnoclear);
        return;
    }
    unsigned index = QZYNff::listIndex(path, 0);
    if (index == NoIndex)
        index = QZYNff::listIndex(path, 1);
    updateListSelection(index, bshift, bedit, bnoclear);
}

// Selects a member, or the struct itself for a null name. A second click on the selected path
// clears it, unless bnoclear is set. Shift does nothing here, since members cannot be selected as
// a range.
void QZYNffWidget::updateStructSelection(const char *name, bool bshift, bool bnoclear)
{
    if (bshift)
        return;
    QByteArray target = xnode.path().bytes();
    if (name) {
        // The root path is already a slash, so no second one is added.
        if (target != "/")
            target += '/';
        target += name;
    }
    const QZYNffSelection &s = topSelection();
    if (s.path.isEmpty() || !s.ranges.isEmpty()) {
        setSelection(target.constData(), NoIndex, NoIndex);
        return;
    }
    if (s.path == target) {
        if (!bnoclear)
            clearSelection(nullptr);
    } else {
        setSelection(target.constData(), NoIndex, NoIndex);
    }
}

// Handles a click in a list. An index of NoIndex stands for the header and selects the list as a
// whole. Without shift, another list or another row takes over the selection, and a click on the
// one selected row, or on the header of a selected list, clears it. With shift, rows of the same
// list extend the range and everything else is ignored.
void QZYNffWidget::updateListSelection(unsigned index, bool bshift, bool bedit, bool bnoclear)
{
    const QByteArray L = xnode.path().bytes();
    const QZYNffSelection &S = topSelection();
    auto select = [&] { setSelection(L.constData(), index, index); };
    if (S.path.isEmpty()) {
        if (!bshift)
            select();
        return;
    }
    if (S.ranges.isEmpty()) {
        if (S.path != L || index != NoIndex) {
            if (!bshift)
                select();
        } else if (!bshift && !bnoclear) {
            clearSelection(nullptr);
        }
        return;
    }
    if (S.path != L) {
        if (!bshift)
            select();
        return;
    }
    if (index != NoIndex && bshift) {
        expandSelection(index);
        return;
    }
    if (bshift)
        return;
    if (index == NoIndex) {
        select();
        return;
    }
    if (S.ranges.at(0).first == index && S.ranges.at(0).last == index) {
        if (!bnoclear)
            clearSelection(nullptr);
        return;
    }
    // A context menu opened over another row comes with bnoclear and without bedit, so the rows
    // already selected are kept for the menu's commands. Entering a field comes with bedit and
    // selects its row.
    if (bedit || !bnoclear)
        select();
}

void QZYNffWidget::setSelection(const char *path, unsigned first, unsigned last)
{
    setSelection(QZYNffSelection(path, first, last));
}

// All changes of the selection by clicks and keys end here. The selection is reduced to its first
// range, and an equal one returns without a signal, so listeners hear of real changes alone.
void QZYNffWidget::setSelection(const QZYNffSelection &s)
{
    QZYNffSelection n(s.path.constData());
    unsigned first, last;
    firstRange(s, first, last);
    fillRange(n, first, last);
    if (sameSelection(n, topSelection()))
        return;
    topSelection() = n;
    topFFWidget->update();
    emit selectionChanged();
}

void QZYNffWidget::expandSelection(unsigned index)
{
    const QZYNffSelection &s = topSelection();
    if (s.ranges.isEmpty() || index == NoIndex)
        return;
    // The first selected row is the anchor. From row 5, index 8 gives 5 to 8, and index 3 after
    // that gives 3 to 5.
    const unsigned anchor = s.ranges.at(0).first;
    setSelection(s.path.constData(), qMin(anchor, index), qMax(anchor, index));
}

// Null clears whatever is selected. A path clears the selection when it lies under that path,
// which is what closing a branch needs, as its rows are then no longer shown.
void QZYNffWidget::clearSelection(const char *path)
{
    const QZYNffSelection &s = topSelection();
    if (s.path.isEmpty())
        return;
    if (!path) {
        setSelection(QZYNffSelection());
        return;
    }
    if (!QZYNff::isParent(path, s.path.constData()))
        return;
    // In a struct, closing a selected member's branch leaves the member itself selected, since its
    // row is still on view.
    if (!xnode.listNode() && s.ranges.isEmpty() && s.path == QByteArray(path))
        return;
    setSelection(QZYNffSelection());
}

// A table nested in a list also lights up when the element it belongs to is among the selected
// rows; elsewhere its own path has to be selected.
bool QZYNffWidget::selectionHighlight()
{
    const QZYNffSelection &s = topSelection();
    const char *own = xnode.path().constData();
    if (parentFFWidget && parentFFWidget->xnode.listNode())
        return s.isSelected(QZYNff::parentPathBA(own, false).constData(), QZYNff::listIndex(own, 1));
    return s.isSelected(own, NoIndex);
}

// Moves the selection with the Up and Down keys. True means that the key has been used up. That
// also holds at either end or with nothing selected, so a field that passes its keys here does not
// act on them itself.
bool QZYNffWidget::keySelection(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down)
        return false;
    const bool up = e->key() == Qt::Key_Up;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    // Remembers which child the focused field shows, so that the focus can move to the same column
    // in the new row.
    QByteArray focusName;
    if (auto *le = qobject_cast<QZYNffLineEdit *>(focusWidget()))
        if (const char *n = QZYNff::nodeName(le->xnode().path().constData()))
            focusName = n;
    // A copy, because the calls below change the live selection.
    const QZYNffSelection s(topSelection());
    QZYNffXNode x = xnode.movedP(s.path.constData());
    if (s.path.isEmpty())
        return true;
    QZYNffList *list = x.listNode();
    if (!s.ranges.isEmpty() && list) {
        unsigned c;
        if (up) {
            if (s.ranges.at(0).first == 0)
                return true;
            // The step goes from the near end of the range: with rows 5 to 8 selected, Up leads to
            // 4 and Down to 9.
            c = s.ranges.at(0).first - 1;
        } else {
            c = s.ranges.at(0).last + 1;
            if (c >= list->count())
                return true;
        }
        if (shift)
            expandSelection(c);
        else
            setSelection(x.path().constData(), c, c);
        // Scrolling comes before the search for the field, because fields exist for visible rows
        // alone.
        ensureVisible(topSelection().path.constData(), c);
        if (!focusName.isEmpty())
            if (QZYNffLineEdit *le = findLineEditByPath(x.movedIP(c, focusName.constData()).path().constData()))
                le->activate();
        return true;
    }
    QZYNffNode *n = x.node();
    if (!n || !n->parentNode())
        return true;
    // For a member, the handle is moved to the parent, whose child names give the neighbours in
    // order. Each move stays inside this parent and stops at its first and last child.
    x.wrapNode(n->parentNode());
    const char *name = QZYNff::nodeName(s.path.constData());
    const std::vector<QZYNffPath> names = x.childNames();
    int pos = -1;
    for (size_t i = 0; name && i < names.size(); ++i)
        if (names[i].bytes() == name) {
            pos = int(i);
            break;
        }
    if (pos < 0)
        return true;
    const int target = up ? pos - 1 : pos + 1;
    if (target < 0 || target >= int(names.size()))
        return true;
    QByteArray newPath = x.path().bytes();
    if (newPath != "/")
        newPath += '/';
    newPath += names[size_t(target)].bytes();
    setSelection(newPath.constData(), NoIndex, NoIndex);
    ensureVisible(newPath.constData(), NoIndex);
    if (!focusName.isEmpty())
        if (QZYNffLineEdit *le = findLineEditByPath(newPath.constData()))
            le->activate();
    return true;
}

void QZYNffWidget::keyPressEvent(QKeyEvent *e)
{
    if (!keySelection(e))
        QFrame::keyPressEvent(e);
}

void QZYNffWidget::focusInEvent(QFocusEvent *e)
{
    QFrame::focusInEvent(e);
    emit focusChanged(true);
}

void QZYNffWidget::focusOutEvent(QFocusEvent *e)
{
    QFrame::focusOutEvent(e);
    emit focusChanged(false);
}

// Scrolls the top table until the selected row can be seen. It works in rows: a y0 of -240 with
// rows of 24 puts row 10 at the top, and a contents height of 300 shows 12 rows. Setting the bar
// triggers setY0, which rebuilds the child widgets.
void QZYNffWidget::ensureVisible(const char *path, unsigned index)
{
    if (parentFFWidget) {
        topFFWidget->ensureVisible(path, index);
        return;
    }
    if (rowHeight <= 0)
        return;
    const int firstRow = -y0 / rowHeight;
    const int visibleRows = contentsHeight / rowHeight;
    unsigned listIndex = NoIndex;
    const char *rel = QZYNff::childPath(xnode.path().constData(), path, listIndex);
    // A height of 1 makes ySel return a row number, with the header as row 0.
    const int row = ySel(rel, index, xnode, listIndex, squeezeRoot, 1);
    if (firstRow < row) {
        if (row < firstRow + visibleRows)
            return;
        // A row below the view becomes the last visible one: row 30 with 12 visible rows sets the
        // bar to 19.
        vScrollBar->setValue(qMin(row + 1 - visibleRows, vScrollBar->maximum()));
    } else {
        // A row above the view is shown with one row before it: row 8 sets the bar to 7.
        vScrollBar->setValue(qMax(row - 1, vScrollBar->minimum()));
    }
}

// Position of the selected row, counted from the header of x, with all open branches above it
// included. It takes one step of the path, adds the heights of the branches that lie before that
// child, and calls itself for the branch that holds the target. The "+ 1" in the recursive calls
// is one row, so h has to be 1, as ensureVisible passes it.
int QZYNffWidget::ySel(const char *relPath, unsigned index, QZYNffXNode &x, unsigned listIndex,
                       QZYNffSqueezeInTree *tree, int h)
{
    QZYNffPath name;
    unsigned k = NoIndex;
    const char *rest = QZYNff::nextPathStep(relPath, name, k);
    if (!rest)
        k = NoIndex;
    if (QZYNffList *list = x.listNode()) {
        // The element comes from the step already taken off the path or, when no name follows,
        // from the selected index. Without either, the answer is the first row after the header.
        const unsigned b = listIndex != NoIndex ? listIndex : (name.isEmpty() ? index : NoIndex);
        if (b == NoIndex || b >= list->count())
            return h;
        int y = h * int(b + 1);
        if (!tree)
            return y;
        static const QRegularExpression element("^#([0-9]+)/(.+)$");
        for (QZYNffSqueezeInTree *t : tree->childTrees()) {
            const QRegularExpressionMatch m = element.match(QString::fromStdString(t->path()));
            if (!m.hasMatch())
                continue;
            const unsigned mi = m.captured(1).toUInt();
            const QByteArray c = m.captured(2).toLatin1();
            if (mi > b)
                continue;
            // Branches of earlier elements lie wholly above the target and count in full.
            if (mi < b) {
                y += fullHeight(findSqueezeInNode(list, t->path().c_str()), t, h);
                continue;
            }
            // The target is the element's own row, and its branches come below that row.
            if (name.isEmpty())
                break;
            if (c == name.bytes()) {
                QZYNffXNode inner = x.movedIP(b, c.constData());
                QZYNffList *innerList = inner.listNode();
                // Goes into the branch when the path leads on or an existing row of the inner list
                // is selected. Otherwise the branch's node itself is meant, and the row that holds
                // its mark is the answer.
                if (rest || (index != NoIndex && innerList && innerList->count() > index))
                    y += ySel(rest, index, inner, k, t, h) + 1;
                break;
            }
            // Another branch of the same element, standing before the wanted one in tree order, so
            // its height counts too.
            y += fullHeight(findSqueezeInNode(list, t->path().c_str()), t, h);
        }
        return y;
    }
    const int e = x.childIndex(name);
    if (e < 0)
        return h;
    // Member 2 is in row 3, after the header and two others. If its branch is open and the target
    // is the first member inside, the inner call returns 1 and the result is 3 + 1 + 1 = 5: row 4
    // is the header of the branch.
    int y = h * (e + 1);
    if (!tree)
        return y;
    // The loop goes through all branches and compares positions, so it does not depend on the tree
    // holding them in the order of the members.
    for (QZYNffSqueezeInTree *t : tree->childTrees()) {
        const int i = x.childIndex(QZYNffPath(t->path().c_str()));
        if (i < e) {
            if (i >= 0)
                y += fullHeight(x.node() ? x.node()->findNode(t->path().c_str(), 3) : nullptr, t, h);
        } else if (i == e) {
            QZYNffXNode inner = x.movedP(name.constData());
            QZYNffList *innerList = inner.listNode();
            if (rest || (index != NoIndex && innerList && innerList->count() > index))
                y += ySel(rest, index, inner, k, t, h) + 1;
        }
    }
    return y;
}

// ---------------------------------------------------------------- actions

void QZYNffWidget::setActions(QAction *cut, QAction *copy, QAction *paste, QAction *grow, QAction *sort,
                              QAction *fixup)
{
    if (parentFFWidget) {
        topFFWidget->setActions(cut, copy, paste, grow, sort, fixup);
        return;
    }
    const struct
    {
        QAction *action;
        QAction **field;
        const char *slot;
    } given[] = {{cut, &cutAction, SLOT(editCut())},       {copy, &copyAction, SLOT(editCopy())},
                 {paste, &pasteAction, SLOT(editPaste())}, {grow, &growAction, SLOT(editGrow())},
                 {sort, &sortAction, SLOT(editSort())},    {fixup, &fixupAction, SLOT(editFixup())}};
    for (const auto &g : given) {
        if (g.action)
            connect(g.action, SIGNAL(triggered(bool)), this, g.slot);
        *g.field = g.action;
    }
    // The two view actions are the table's own and are made once, while the edit actions may be
    // replaced by later calls.
    if (!upAction) {
        upAction = new QAction(tr("Up"), this);
        connect(upAction, SIGNAL(triggered(bool)), this, SLOT(viewUp()));
    }
    if (!dumpAction) {
        dumpAction = new QAction(tr("Dump"), this);
        connect(dumpAction, SIGNAL(triggered(bool)), this, SLOT(viewDump()));
    }
    if (contextMenu) {
        // Clearing the menu does not delete these actions, as they do not belong to the menu. It
        // is filled again below.
        contextMenu->clear();
    } else {
        contextMenu = new QMenu(this);
        connect(contextMenu, SIGNAL(aboutToShow()), this, SIGNAL(aboutToShowContextMenu()));
    }
    addEditActions(contextMenu);
    contextMenu->addSeparator();
    addViewActions(contextMenu);
}

// Adds the top table's actions, so every menu in the nest works on the same ones. Actions given as
// null are left out.
void QZYNffWidget::addEditActions(QMenu *menu)
{
    QZYNffWidget *top = topFFWidget;
    for (QAction *a : {top->cutAction, top->copyAction, top->pasteAction, top->growAction})
        if (a)
            menu->addAction(a);
    menu->addSeparator();
    for (QAction *a : {top->sortAction, top->fixupAction})
        if (a)
            menu->addAction(a);
}

void QZYNffWidget::addViewActions(QMenu *menu)
{
    QZYNffWidget *top = topFFWidget;
    for (QAction *a : {top->upAction, top->dumpAction})
        if (a)
            menu->addAction(a);
}

void QZYNffWidget::doContextMenu(const QPoint &globalPos)
{
    if (QMenu *m = topFFWidget->contextMenu)
        m->exec(globalPos);
}

// Also called when the preferences change, so new keys take effect in open tables. Sort and fixup
// have no entry here.
void QZYNffWidget::updateShortcuts()
{
    const struct
    {
        QAction *action;
        int entry;
    } entries[] = {{cutAction, QZYNShortcut::Cut},
                   {copyAction, QZYNShortcut::Copy},
                   {pasteAction, QZYNShortcut::Paste},
                   {growAction, QZYNShortcut::Grow}};
    for (const auto &e : entries)
        if (e.action)
            uShortcuts.updateAST(e.action, e.entry);
}

// The node is looked up by path each time and not kept, so a change of the file leaves no old
// pointer behind. Null means no file, nothing selected or a path that no longer exists.
QZYNffNode *QZYNffWidget::selectedNode()
{
    QZYNffFile *file = topFFWidget->xnode.owner();
    const QZYNffSelection &s = topSelection();
    return file && !s.path.isEmpty() ? file->findNode(s.path.constData(), 3) : nullptr;
}

void QZYNffWidget::enableDisableActions()
{
    if (parentFFWidget) {
        topFFWidget->enableDisableActions();
        return;
    }
    QZYNApplication *app = QZYNApplication::instance();
    const QZYNClipboard *clipboard = app ? &app->clipRing().current() : nullptr;
    const QZYNffSelection s(topSelection());
    QZYNffNode *n = selectedNode();
    const bool copy = n && n->canCopy(clipboard, s);
    // Cutting is copying followed by removing, so both have to be possible.
    if (cutAction)
        cutAction->setEnabled(copy && n->canRemove(clipboard, s));
    if (copyAction)
        copyAction->setEnabled(copy);
    if (pasteAction)
        pasteAction->setEnabled(n && n->canPaste(clipboard, s));
    // Asks the handle and not the selected node, because what can be grown may not exist yet:
    // setSqueezer marks such absent children in the same way.
    if (growAction)
        growAction->setEnabled(xnode.owner() && !s.path.isEmpty() && xnode.canGrow(s));
    if (sortAction)
        sortAction->setEnabled(true);
    if (fixupAction)
        fixupAction->setEnabled(true);
    if (upAction) {
        QZYNffNode *shown = xnode.node();
        // Up is offered as long as the node has a parent and is not the file itself.
        upAction->setEnabled(shown && shown->parentNode() && !QZYNff::isNodeFile(shown));
    }
    if (dumpAction)
        dumpAction->setEnabled(true);
}

void QZYNffWidget::editCopy()
{
    QZYNApplication *app = QZYNApplication::instance();
    QZYNClipboard *clipboard = app ? app->beginClipboard(1) : nullptr;
    if (!clipboard)
        return;
    clipboard->empty();
    const QZYNffSelection s(topSelection());
    // The file resolves the selection; without a file the clipboard has been emptied and stays
    // empty. The signal tells listeners of the clipboard ring in either case.
    if (QZYNffFile *file = topFFWidget->xnode.owner())
        file->copySelectionToClipboard(clipboard, s);
    emit app->clipRing().clipboardDataChanged();
}

void QZYNffWidget::editCut()
{
    QZYNApplication *app = QZYNApplication::instance();
    QZYNClipboard *clipboard = app ? app->beginClipboard(1) : nullptr;
    if (!clipboard)
        return;
    clipboard->empty();
    const QZYNffSelection s(topSelection());
    if (QZYNffFile *file = topFFWidget->xnode.owner()) {
        // The copy has to be made before the removal, while the selected data is still there.
        file->copySelectionToClipboard(clipboard, s);
        file->removeSelection(s, 1, true);
    }
    emit app->clipRing().clipboardDataChanged();
}

void QZYNffWidget::editPaste()
{
    QZYNApplication *app = QZYNApplication::instance();
    QZYNffFile *file = topFFWidget->xnode.owner();
    if (!app || !file)
        return;
    const QZYNffSelection s(topSelection());
    const QZYNClipboard *clip = &app->clipRing().current();
    // A paste into a list selects the rows it put there: at the selected
    // rows (which it replaces when they can be removed), or behind the last
    // row when the whole list was selected.
    QZYNffList *list = qobject_cast<QZYNffList *>(file->findNode(s.path.constData(), 3));
    unsigned first, last;
    firstRange(s, first, last);
    // These counts must be taken before the paste, as the number of added rows is worked out from
    // the difference. In a list of 10 with rows 3 and 4 selected and removable, removed is 2.
    const unsigned before = list ? list->count() : 0;
    const unsigned removed =
        list && first != NoIndex && first < before && list->canRemove(clip, s) ? qMin(last, before - 1) - first + 1 : 0;
    file->pasteClipboardToSelection(clip, s, 1, true);
    // Looked up again, since the paste may have replaced the list's node.
    list = qobject_cast<QZYNffList *>(file->findNode(s.path.constData(), 3));
    if (!list || list->count() + removed <= before)
        return;
    // Continuing the example: 3 pasted rows leave 11, so added is 11 + 2 - 10 = 3, and rows 3 to 5
    // are selected. With the whole list selected nothing is removed, and the new rows start at the
    // old count, 10.
    const unsigned added = list->count() + removed - before;
    const unsigned at = first != NoIndex ? qMin(first, before - removed) : before;
    setSelection(s.path.constData(), at, at + added - 1);
}

void QZYNffWidget::editGrow()
{
    if (QZYNffFile *file = topFFWidget->xnode.owner()) {
        const QZYNffSelection s(topSelection());
        file->growSelection(s, 1, true);
    }
}

// Sorting and fixing up both go through fixupSelection with a different second argument. The root
// is excluded in both.
void QZYNffWidget::editSort()
{
    const QZYNffSelection s(topSelection());
    QZYNffFile *file = topFFWidget->xnode.owner();
    if (file && s.path != "/")
        file->fixupSelection(s, 3, true);
}

void QZYNffWidget::editFixup()
{
    const QZYNffSelection s(topSelection());
    QZYNffFile *file = topFFWidget->xnode.owner();
    if (file && s.path != "/")
        file->fixupSelection(s, 5, true);
}

// Opens the parent node in a new window; this table keeps showing its own node.
void QZYNffWidget::viewUp()
{
    QZYNffXNode up;
    if (QZYNffNode *n = xnode.node())
        if (QZYNffNode *p = n->parentNode())
            up.wrapNode(p);
    openNewFFWindow(up);
}

void QZYNffWidget::viewDump()
{
    openNewDumpWindow(xnode);
}

void QZYNffWidget::viewDiff() {}

void QZYNffWidget::openNewDiffWindow(QZYNffXNode &rx)
{
    Q_UNUSED(rx);
}

// The window has no parent, so it deletes itself on closing. An open dump does not keep the
// application running.
void QZYNffWidget::openNewDumpWindow(QZYNffXNode &rx)
{
    auto *dumper = new QZYNffDumper(nullptr);
    dumper->setAttribute(Qt::WA_DeleteOnClose);
    dumper->setAttribute(Qt::WA_QuitOnClose, false);
    dumper->setNode(rx.node());
    dumper->show();
}

// Chooses the size for a window with the full extent given and W by H as the room to fit; d is the
// extent of a bar. With 400 by 300 and d 16: a table of 200 by 100 is taken as it is, 200 by 900
// gives 216 by 300 with room for the vertical bar, 900 by 200 gives 400 by 216, and a table too
// large both ways gives 416 by 316.
QSize QZYNffWidget::nodeWindowSize(const QSize &full, int W, int H, int d)
{
    const int w = full.width(), h = full.height();
    if (w < 0 || h < 0)
        return QSize(W + d, H + d);
    if (w <= W && h <= H)
        return QSize(w, h);
    if (w <= W)
        return w + d <= W ? QSize(w + d, H) : QSize(W + d, H + d);
    return h + d <= H ? QSize(W, h + d) : QSize(W + d, H + d);
}

void QZYNffWidget::openNewFFWindow(QZYNffXNode &rx)
{
    auto *window = new QZYNffMainWindow(nullptr);
    window->widget->stringEditWidth = stringEditWidth < 1 ? -1 : stringEditWidth;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    QRect geometry;
    // A second window on the same node opens over this table, with a tree made from this table's
    // expansions and the same selection. The window owns that tree.
    if (rx == xnode) {
        const int d = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const QSize full = xMaxFull != NoValue && yMaxFull != NoValue ? QSize(xMaxFull, yMaxFull) : QSize(-1, -1);
        geometry = QRect(mapToGlobal(QPoint(0, 0)), nodeWindowSize(full, contentsWidth, contentsHeight, d));
        auto *tree = new QZYNffSqueezeInTree(window, rx.path().constData(), squeezeRoot);
        QZYNffSelection sel(topSelection());
        window->setXNode(rx, 0, tree, &sel);
    } else {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect A = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // Another node opens near the upper left corner in two thirds of the screen: 1280 by 720
        // at 38, 21 on an area of 1920 by 1080.
        geometry = QRect(A.left() + A.width() / 50, A.top() + A.height() / 50, 2 * A.width() / 3,
                         2 * A.height() / 3);
        window->setXNode(rx, 0, 0u, 0u, 0u);
    }
    window->setGeometry(geometry);
    window->show();
}

// ---------------------------------------------------------------- labels

QZYNffLabel::QZYNffLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f), owner(qobject_cast<QZYNffWidget *>(parent))
{
    initLBStyle();
    // A mode that matches none of the real ones, so that the following call does not return early
    // and sets the style for the first time.
    lbMode = -1;
    setLBMode(0);
}

QZYNffLabel::~QZYNffLabel() = default;

void QZYNffLabel::setLBMode(int mode)
{
    if (mode == lbMode)
        return;
    lbMode = mode;
    setLBStyle();
    setLBConnect();
}

void QZYNffLabel::initLBStyle()
{
    // This is the table's row height without the gap between rows, so neighbouring labels do not
    // touch.
    setFixedHeight(QZYNffWidget::LBHeight + 2 * QZYNffWidget::LBYMargin);
}

void QZYNffLabel::setLBStyle()
{
    setAutoFillBackground(false);
    const bool panel = lbMode == LBModeHeader || lbMode == LBModeIndex;
    setFrameStyle(panel ? (QFrame::StyledPanel | QFrame::Raised) : QFrame::NoFrame);
    const bool comment = lbMode == LBModeDescription || lbMode == LBModeComment;
    setFont(comment ? QZYNffWidget::FComment : QZYNffWidget::FLabel);
    const bool centred = panel || lbMode == LBModeSqueezer;
    setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    initLBStyle();
}

void QZYNffLabel::setLBConnect()
{
    setLBConnect(owner ? owner->xnode.owner() : nullptr);
}

void QZYNffLabel::setLBConnect(QZYNffNode *file)
{
    if (!file)
        return;
    // Dropping the old connection first means that repeated calls do not connect twice, and that a
    // label changed to another mode stops listening. Descriptions and comments are the modes whose
    // text can change with the file.
    disconnect(file, nullptr, this, nullptr);
    if (lbMode == LBModeDescription || lbMode == LBModeComment)
        connect(file, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
}

// Looked up by path on each call, so the label holds no pointer to a node that may be replaced.
QZYNffNode *QZYNffLabel::node()
{
    QZYNffFile *file = owner ? owner->xnode.owner() : nullptr;
    return file && !path.isEmpty() ? file->findNode(path.constData(), 3) : nullptr;
}

QZYNffPath QZYNffLabel::ownerPath() const
{
    return owner ? owner->xnode.path() : QZYNffPath();
}

// Keeps the full path for the lookup and, for the selection, the path without an element number at
// its end: the selection holds the list's path and the row number separately. The copy is needed
// because stripping may change its argument.
void QZYNffLabel::setPaths(const QZYNffPath &p)
{
    path = p;
    QZYNffPath s(p);
    selPath = QZYNff::stripEndIndexP(s).bytes();
}

void QZYNffLabel::setPlainText(const QString &text)
{
    clear();
    setPaths(ownerPath());
    setLBMode(LBModePlain);
    setText(text);
}

void QZYNffLabel::setHeaderText(const char *key)
{
    clear();
    setPaths(ownerPath());
    setLBMode(LBModeHeader);
    const QByteArray k(key ? key : "");
    setText(k == QZYNffWidget::IndexID     ? QString::fromLatin1(QZYNffWidget::HeadIndex)
            : k == QZYNffWidget::CommentID ? QString::fromLatin1(QZYNffWidget::HeadComment)
                                           : QString::fromLatin1(k));
}

void QZYNffLabel::setHeaderText(unsigned column)
{
    clear();
    setPaths(ownerPath());
    setLBMode(LBModeHeader);
    QString text;
    QZYNffWidget::StructHeaderItemText(column, text);
    setText(text);
}

void QZYNffLabel::setIndex(unsigned index)
{
    clear();
    // The element number becomes part of the path, and selectionHighlight reads it back from
    // there.
    setPaths(ownerPath() + index);
    setLBMode(LBModeIndex);
    setText(QString::number(index));
}

void QZYNffLabel::setNodeType(QZYNffNode *node)
{
    clear();
    setPaths(QZYNffPath(nodePathOf(node)));
    setLBMode(LBModeType);
    setText(QZYNff::typeName(node));
}

void QZYNffLabel::setEntryText(const char *name)
{
    clear();
    setPaths(ownerPath() + name);
    setLBMode(LBModeEntry);
    setText(QString::fromLatin1(name));
}

// Shows whether a child can be opened or changed. "*" stands for an existing child that can be
// copied and removed, or an absent one that can be grown; "+" for one that exists but cannot be
// taken out; "-" for one that is absent and cannot be grown, and that label is disabled.
void QZYNffLabel::setSqueezer(const char *name)
{
    clear();
    QZYNffPath p = ownerPath();
    // A list path such as "#5/abc" already has its own form and is appended as it is; a plain name
    // is joined as one path step.
    if (name && *name == '#')
        p = QZYNffPath(p.bytes() + name);
    else
        p = p + name;
    setPaths(p);
    // The selection and the clipboard are made just for asking what would be possible, and the
    // user's selection and clipboard are not touched.
    QZYNffSelection temp(path.constData());
    QZYNClipboard clipboard;
    QString text;
    QZYNffXNode moved = owner ? owner->xnode.movedP(path.constData()) : QZYNffXNode();
    if (moved.node()) {
        QZYNffFile *file = owner->xnode.owner();
        QZYNffNode *n = file ? file->findNode(path.constData(), 3) : nullptr;
        text = n && n->canCopy(&clipboard, temp) && n->canRemove(&clipboard, temp) ? QStringLiteral("*")
                                                                                   : QStringLiteral("+");
    } else {
        text = owner && owner->xnode.canGrow(temp) ? QStringLiteral("*") : QStringLiteral("-");
    }
    setLBMode(LBModeSqueezer);
    setText(text);
    setEnabled(text != "-");
}

void QZYNffLabel::setNodeDescription(QZYNffNode *node)
{
    clear();
    setPaths(QZYNffPath(nodePathOf(node)));
    setLBMode(LBModeDescription);
    // A label reused for another file listens to that file.
    setLBConnect();
    // Fills in the text through the same slot that later changes of the file call.
    watchFormat(nullptr);
}

void QZYNffLabel::setNodeComment(QZYNffNode *node)
{
    clear();
    setPaths(QZYNffPath(nodePathOf(node)));
    setLBMode(LBModeComment);
    setLBConnect();
    watchFormat(nullptr);
}

// The changed path is not looked at: any change of format reads the text again. Labels in other
// modes do nothing.
void QZYNffLabel::watchFormat(const char *)
{
    if (lbMode == LBModeDescription)
        setText(QZYNff::nodeDescription(node()));
    else if (lbMode == LBModeComment)
        setText(QZYNff::nodeComment(node()));
}

// Tells whether the label lies in the selection. A mark in a list lights up both with its row and
// when the child it opens is itself selected. A header needs its table selected as a whole, and
// the other labels look for their row number at the end of the path.
bool QZYNffLabel::selectionHighlight()
{
    if (!owner)
        return false;
    const QZYNffSelection &s = owner->topSelection();
    if (lbMode == LBModeSqueezer && owner->xnode.listNode()) {
        const unsigned i = QZYNff::listIndex(path.constData(), 1);
        return s.isSelected(QZYNff::parentPathBA(path.constData(), false).constData(), i) ||
               s.isSelected(path.constData(), NoIndex);
    }
    if (lbMode == LBModeHeader)
        return s.isSelected(selPath.constData(), NoIndex);
    return s.isSelected(selPath.constData(), QZYNff::listIndex(path.constData(), 0));
}

void QZYNffLabel::setLabelColors(const QColor &activeWindow, const QColor &activeText, const QColor &inactiveWindow,
                                 const QColor &inactiveText)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Window, activeWindow);
    p.setColor(QPalette::Active, QPalette::WindowText, activeText);
    p.setColor(QPalette::Inactive, QPalette::Window, inactiveWindow);
    p.setColor(QPalette::Inactive, QPalette::WindowText, inactiveText);
    setPalette(p);
}

void QZYNffLabel::setLBColor()
{
    if (lbMode == LBModeHeader || lbMode == LBModeIndex)
        setLabelColors(QColor("#0000ff"), QColor("#ffffff"), QColor("#555555"), QColor("#ffffff"));
    else
        setLabelColors(QColor("#ffffff"), QColor("#000000"), QColor("#ffffff"), QColor("#000000"));
}

int QZYNffLabel::fmWidth() const
{
    return fontMetrics().horizontalAdvance(text());
}

// Passes a click to the table according to the label's mode. A context click hands on bcontext as
// bnoclear, so opening the menu on a selected row does not clear the selection the menu is meant
// for.
void QZYNffLabel::doMouseButtonPressed(bool bshift, bool bcontext)
{
    if (!owner || lbMode > LBModeComment)
        return;
    // The table may relayout (and reuse this label) while handling.
    const QByteArray p = path.bytes();
    switch (lbMode) {
    case LBModeIndex:
    case LBModeType:
    case LBModeEntry:
    case LBModeDescription:
    case LBModeComment: owner->updateSelection(p.constData(), bshift, false, bcontext); break;
    case LBModeSqueezer: owner->toggleSqueezeIn(p.constData(), bshift); break;
    // A null path stands for the table as a whole.
    case LBModeHeader: owner->updateSelection(nullptr, bshift, false, bcontext); break;
    default: break;
    }
}

void QZYNffLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        doMouseButtonPressed(e->modifiers() & Qt::ShiftModifier, false);
    e->accept();
}

void QZYNffLabel::contextMenuEvent(QContextMenuEvent *e)
{
    doMouseButtonPressed(e->modifiers() & Qt::ShiftModifier, true);
    if (owner)
        owner->doContextMenu(e->globalPos());
    e->accept();
}

void QZYNffLabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && lbMode == LBModeHeader && owner)
        owner->openNewFFWindow(owner->xnode);
    e->accept();
}

// Two painters may not be active on one widget, so the one for the background lives in its own
// block and has ended before QLabel starts painting the text.
void QZYNffLabel::paintEvent(QPaintEvent *e)
{
    {
        QPainter p(this);
        if (selectionHighlight())
            p.fillRect(rect(), Yellow);
        else
            p.eraseRect(rect());
    }
    QLabel::paintEvent(e);
}

// ---------------------------------------------------------------- line edits

QZYNffLineEdit::QZYNffLineEdit(QWidget *parent)
    : QLineEdit(parent), owner(qobject_cast<QZYNffWidget *>(parent)), mediator(nullptr)
{
    // The mediator stands between the field and the node's value. It is given the widget first,
    // and the node follows in setNode.
    mediator.plugWidget(this);
    mediator.resetPlugs();
    // The flag has to agree with the font set on the next line, because setMonoFont returns early
    // when the flag already has the wanted value.
    monoFont = false;
    setFont(QZYNffWidget::FLabel);
    initLEStyle();
}

QZYNffLineEdit::~QZYNffLineEdit()
{
    // Takes the field away from the mediator while it is still whole; the mediator itself is
    // destroyed after this body.
    mediator.plugWidget(nullptr);
}

void QZYNffLineEdit::initLEStyle()
{
    // The same height as the labels, so fields and labels of a row line up.
    setFixedHeight(QZYNffWidget::LBHeight + 2 * QZYNffWidget::LBYMargin);
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Disabled, QPalette::Text).darker(200));
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Disabled, QPalette::Base).lighter(150));
    setPalette(p);
}

// Binds the field to a node. The same file and path return at once, so a pass that rebuilds the
// table does not disturb what is being typed. For another node the font is chosen before the new
// value is shown, and the focus is given up, since it was meant for the former node.
void QZYNffLineEdit::setNode(QZYNffNode *node)
{
    QZYNffXNode h(node);
    if (h.owner() == mediator.xnode().owner() && h.path() == mediator.xnode().path())
        return;
    fitFontToNode(h.node());
    mediator.plugNode(h);
    mediator.resetPlugs();
    clearFocus();
}

// Values other than type 1 get the fixed-pitch font; strings and an empty field use the label
// font.
void QZYNffLineEdit::fitFontToNode(QZYNffNode *node)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(node);
    setMonoFont(v && v->type() != 1);
}

void QZYNffLineEdit::setMonoFont(bool on)
{
    if (on == monoFont)
        return;
    setFont(on ? QZYNffWidget::FNumber : QZYNffWidget::FLabel);
    monoFont = on;
}

void QZYNffLineEdit::activate()
{
    setFocus(Qt::OtherFocusReason);
}

// Selects the field's row or member without ever clearing the selection, since both bedit and
// bnoclear are set.
void QZYNffLineEdit::updateParentSelection(bool bshift)
{
    if (owner)
        owner->updateSelection(mediator.xnode().path().constData(), bshift, true, true);
}

void QZYNffLineEdit::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
}

void QZYNffLineEdit::keyPressEvent(QKeyEvent *e)
{
    // The table sees the keys first, so Up and Down move the selection by rows instead of reaching
    // the field.
    if (owner && owner->keySelection(e))
        return;
    bool commit = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (commit) {
        // Only a value its node takes is committed; a refused one stays in
        // the field to be mended.
        QZYNffValue *v = qobject_cast<QZYNffValue *>(mediator.xnode().node());
        QString typed = text();
        int pos = 0;
        // The validator works on a copy, because it is allowed to change the text it checks. A
        // value without a validator is taken as it is.
        commit = v && (!v->validator() || v->validator()->validate(typed, pos) == QValidator::Acceptable);
    }
    // The commit may rebuild the table and delete this field.
    QPointer<QZYNffWidget> table = owner;
    QPointer<QZYNffLineEdit> self = this;
    QLineEdit::keyPressEvent(e);
    // A committed value hands the focus back to its table, so that the
    // window's shortcuts (Close, Copy, Paste: keys a field would take for
    // itself) act again; a value still being typed keeps the field.
    if (commit && table && (!self || self->hasFocus() || !QApplication::focusWidget()))
        table->setFocus(Qt::OtherFocusReason);
}

void QZYNffLineEdit::focusInEvent(QFocusEvent *e)
{
    const Qt::FocusReason r = e->reason();
    // Only focus given by mouse or Tab selects the row. Focus set through activate has another
    // reason, and keySelection, which calls it, has already made the selection.
    if (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
        updateParentSelection(false);
    QLineEdit::focusInEvent(e);
    // A field in focus makes its table the one the edit commands act on.
    if (owner)
        emit owner->focusChanged(true);
}
