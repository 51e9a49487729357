// The node table widget's cell geometry and cell styles: the style metrics
// and fonts shared by every table, the value column widths measured once
// from sample texts, the column and row records, the hit tests and cell
// rectangles over those records, and the text attributes of each kind of
// cell.
#pragma once
#include <QByteArray>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstdint>

#include "qzynff.h"

class QPainter;
class QPaintDevice;
class QStyleOptionHeader;
class QZYNffNode;
class QZYNffSqueezeInTree;
class QZYNffValue;
class QZYNffXNode;

// One column of a table.
struct QZYNffWidgetXInfo
{
    int x = 0;
    int w = 0;
    QByteArray entry;
    bool bsqueeze = false;
};

// One visible row, or one visible expansion block.
struct QZYNffWidgetYInfo
{
    int y = 0;
    int h = 0;
    QByteArray entry;
    uint32_t index = QZYNff::NoIndex;
};

class QZYNffWidget : public QFrame, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffWidget(QWidget *parent = nullptr);
    ~QZYNffWidget() override;

    // Style metrics, set by InitLabelStyle.
    static int PadXY;
    static int LBHeight;
    static int LBXMargin;
    static int LBYMargin;
    static constexpr int NoValue = 0x7fffffff;
    static const char *const HeaderID;
    static const char *const IndexID;
    static const char *const CommentID;
    static const char *const HeadIndex;
    static const char *const HeadType;
    static const char *const HeadName;
    static const char *const HeadValue;
    static const char *const HeadComment;
    static QFont FLabel;
    static QFont FNumber;
    static QFont FComment;
    static QFont FLink;
    static bool bStyleInited;

    // Value column widths by value type, decimal (w) and hexadecimal (wx).
    static int wTypeAnyString, wTypeFixedLengthString, wTypeInt8, wTypeChar8, wTypeUint8, wTypeInt16, wTypeChar16,
        wTypeFWord, wTypeF2Dot14, wTypeUint16, wTypeUFWord, wTypeUint24, wTypeInt32, wTypeChar32, wTypeFixed,
        wTypeLongDateTime, wTypeUint32, wTypeFloat, wTypeDouble;
    static int wxTypeAnyString, wxTypeFixedLengthString, wxTypeInt8, wxTypeChar8, wxTypeUint8, wxTypeInt16,
        wxTypeChar16, wxTypeFWord, wxTypeF2Dot14, wxTypeUint16, wxTypeUFWord, wxTypeUint24, wxTypeInt32,
        wxTypeChar32, wxTypeFixed, wxTypeLongDateTime, wxTypeUint32, wxTypeFloat, wxTypeDouble;
    // The width of a value type (1 to 19) in decimal or hexadecimal display.
    static int typeWidth(int type, bool hex);
    // The sample text whose width is a value type's width.
    static QString typeSample(int type, bool hex);

    // Fonts and metrics, once per program run.
    static void InitLabelStyle(QPaintDevice *device);

    // Column width a value needs; the width of text values.
    int valueTypeWidth(QZYNffValue *value) const;
    void setStringEditWidth(const QString &text);
    int stringEditWidth = -1;

    // The sub-node an expansion record names below node ("#3/Name" in a
    // list loads element 3), or null.
    static QZYNffNode *findSqueezeInNode(QZYNffNode *node, const char *treePath);
    // Height of a node's table with everything expanded below it: a header
    // row and one row per child or element, plus the expanded tables.
    static int fullHeight(QZYNffNode *node, QZYNffSqueezeInTree *tree, int h);

    // Geometry over column and row records.
    static void shiftXInfo(QList<QZYNffWidgetXInfo> &columns, int x, int pad);
    static int maxXInfo(const QList<QZYNffWidgetXInfo> &columns);
    static int xItemHit(const QList<QZYNffWidgetXInfo> &columns, int x);
    static int yItemHit(const QList<QZYNffWidgetYInfo> &rows, int y);
    static int HeaderRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                          unsigned r, QRect &rect);
    static int IndexRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                         unsigned r, QRect &rect);
    static int LabelRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                         unsigned r, QRect &rect);
    static int ValueRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows, unsigned c,
                         unsigned r, QRect &rect);
    static int CommentRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows,
                           unsigned c, unsigned r, QRect &rect);
    static int SqueezeInRect(const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows,
                             unsigned c, unsigned r, QRect &rect);

    // Cell text attributes: the painter's font, an alignment and a palette.
    static void HeaderAttributes(const QWidget *widget, QPainter &painter, bool highlighted, QStyleOptionHeader &option);
    static void IndexAttributes(const QWidget *widget, QPainter &painter, bool highlighted, QStyleOptionHeader &option);
    static void LabelTextAttributes(const QWidget *widget, QPainter &painter, int &alignment, QPalette &palette);
    static void CommentTextAttributes(const QWidget *widget, QPainter &painter, int &alignment, QPalette &palette);
    static void ValueTextAttributes(QZYNffXNode &handle, const QWidget *widget, QPainter &painter, int &alignment,
                                    QPalette &palette);
    static void SqueezeInTextAttributes(const QWidget *widget, QPainter &painter, bool exists, int &alignment,
                                        QPalette &palette, QString &text);
    static void StructHeaderItemText(unsigned column, QString &text);
};
