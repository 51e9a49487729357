#include "qzynffwidget.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionHeader>

#include "qzynffnode.h"
#include "qzynffsqueezeintree.h"
#include "qzynffvalue.h"
#include "qzynffxnode.h"

int QZYNffWidget::PadXY = 2;
int QZYNffWidget::LBHeight = 0;
int QZYNffWidget::LBXMargin = 5;
int QZYNffWidget::LBYMargin = 3;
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

const QColor DarkBlue(0x00, 0x00, 0x80);
const QColor DarkGreen(0x00, 0x80, 0x00);
const QColor Grey(0xa0, 0xa0, 0xa4);

void setText(QPalette &palette, const QColor &color)
{
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
}

} // namespace

QZYNffWidget::QZYNffWidget(QWidget *parent)
    : QFrame(parent)
{
    InitLabelStyle(this);
}

QZYNffWidget::~QZYNffWidget() = default;

QString QZYNffWidget::typeSample(int type, bool hex)
{
    if (type < 1 || type > 19)
        return QString();
    if (type == 16)
        return " " + QDateTime::fromSecsSinceEpoch(0).toLocalTime().toString(Qt::TextDate);
    const char *s = hex && samples[type - 1][1] ? samples[type - 1][1] : samples[type - 1][0];
    return QString::fromLatin1(s);
}

int QZYNffWidget::typeWidth(int type, bool hex)
{
    if (type < 1 || type > 19)
        return wxTypeLongDateTime;
    return hex ? *hexWidths[type - 1] : *decimalWidths[type - 1];
}

void QZYNffWidget::InitLabelStyle(QPaintDevice *device)
{
    if (bStyleInited)
        return;
    const QFont base = QGuiApplication::font();
    FLink = FComment = FLabel = FNumber = base;
    FNumber.setFixedPitch(true);
    FNumber.setFamily("Andale Mono");
    FComment.setItalic(true);
    FLink.setUnderline(true);
    const QFontMetrics label = device ? QFontMetrics(FLabel, device) : QFontMetrics(FLabel);
    const QFontMetrics number = device ? QFontMetrics(FNumber, device) : QFontMetrics(FNumber);
    LBHeight = label.height();
    LBXMargin = 5;
    LBYMargin = 3;
    PadXY = 2;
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

int QZYNffWidget::valueTypeWidth(QZYNffValue *value) const
{
    if (!value)
        return wxTypeLongDateTime;
    const int type = value->type();
    if (type == 1 && stringEditWidth >= 0)
        return stringEditWidth;
    return typeWidth(type, value->isHex());
}

void QZYNffWidget::setStringEditWidth(const QString &text)
{
    const int w = QFontMetrics(FLabel).horizontalAdvance(text) + 2 * LBXMargin;
    stringEditWidth = w < 1 ? -1 : w;
}

// ---------------------------------------------------------------- geometry

QZYNffNode *QZYNffWidget::findSqueezeInNode(QZYNffNode *node, const char *treePath)
{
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

void QZYNffWidget::shiftXInfo(QList<QZYNffWidgetXInfo> &columns, int x, int pad)
{
    for (int i = 0; i < columns.size(); ++i) {
        columns[i].x = i == 0 ? x : columns[i - 1].x + columns[i - 1].w + pad;
    }
}

int QZYNffWidget::maxXInfo(const QList<QZYNffWidgetXInfo> &columns)
{
    if (columns.size() < 2)
        return NoValue;
    return columns.last().x + columns.last().w;
}

int QZYNffWidget::xItemHit(const QList<QZYNffWidgetXInfo> &columns, int x)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].x < x && x < columns[i].x + columns[i].w)
            return i;
    return -1;
}

int QZYNffWidget::yItemHit(const QList<QZYNffWidgetYInfo> &rows, int y)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].y < y && y < rows[i].y + rows[i].h)
            return i;
    return -1;
}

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
