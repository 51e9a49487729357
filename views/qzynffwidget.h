// The node table widget: one struct or list node of a font file shown as
// an editable table (a header row, one row per member or list element),
// with sub-nodes expanded in line as nested tables. Only the visible rows
// are laid out and get child widgets (labels, line edits, nested tables),
// reused by key from pass to pass, so a list of any length costs what the
// screen shows. A nest of tables has one selection, one set of edit and
// view actions and one context menu, held by the outermost table.
#pragma once
#include <QByteArray>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "qzynff.h"
#include "qzynffmediator.h"
#include "qzynffpath.h"
#include "qzynffxnode.h"

class QAction;
class QMenu;
class QPainter;
class QPaintDevice;
class QScrollBar;
class QStyleOptionHeader;
class QZYNffLineEdit;
class QZYNffList;
class QZYNffNode;
class QZYNffSelection;
class QZYNffSqueezeInTree;
class QZYNffValue;
class QZYNffWidget;
class QZYNffBytesView;

// The node path argument of the table's slots.
typedef const char *QZYNffPathPtr;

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

// A cell label of a node table: header, index, type, name, expansion mark,
// description or comment, each mode with its own look and click action.
class QZYNffLabel : public QLabel, public QZYNff
{
    Q_OBJECT
public:
    enum { LBModePlain, LBModeHeader, LBModeIndex, LBModeType, LBModeEntry, LBModeSqueezer, LBModeDescription,
           LBModeComment };

    explicit QZYNffLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QZYNffLabel() override;

    void setLBMode(int mode);
    int mode() const { return lbMode; }
    void setLBStyle();
    void initLBStyle();
    void setLBConnect();
    void setLBConnect(QZYNffNode *file);
    // The node the label stands for, found from its table's file.
    QZYNffNode *node();

    void setPlainText(const QString &text);
    void setHeaderText(const char *key);
    void setHeaderText(unsigned column);
    void setIndex(unsigned index);
    void setNodeType(QZYNffNode *node);
    void setEntryText(const char *name);
    void setSqueezer(const char *name);
    void setNodeDescription(QZYNffNode *node);
    void setNodeComment(QZYNffNode *node);

    bool selectionHighlight();
    void setLabelColors(const QColor &activeWindow, const QColor &activeText, const QColor &inactiveWindow,
                        const QColor &inactiveText);
    void setLBColor();
    int fmWidth() const;
    void doMouseButtonPressed(bool bshift, bool bcontext);

    QZYNffWidget *owner = nullptr;
    QZYNffPath path;
    QByteArray selPath;

public slots:
    void watchFormat(const char *path);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void setPaths(const QZYNffPath &p);
    QZYNffPath ownerPath() const;

    int lbMode = -1;
};

// The value cell of a node table: a line edit bound to one value node
// through a value mediator; Up and Down go to the table's selection first.
class QZYNffLineEdit : public QLineEdit, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffLineEdit(QWidget *parent = nullptr);
    ~QZYNffLineEdit() override;

    void setNode(QZYNffNode *node);
    void fitFontToNode(QZYNffNode *node);
    void setMonoFont(bool on);
    void activate();
    void updateParentSelection(bool bshift);
    void initLEStyle();

    QZYNffXNode &xnode() { return mediator.xnode(); }
    QZYNffValueMediator &valueMediator() { return mediator; }

    QZYNffWidget *owner = nullptr;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    QZYNffValueMediator mediator;
    bool monoFont = false;
};

class QZYNffWidget : public QFrame, public QZYNff
{
    Q_OBJECT
public:
    enum WType { WTypeWidget = 0, WTypeLabel = 1, WTypeHeader = 2, WTypeLineEdit = 3 };

    explicit QZYNffWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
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
    // Every open table shows its values again after the number display mode
    // changed: columns for the new widths, fields with the new texts.
    static void showNumberMode();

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

    // Whole tables painted from column and row records, without child
    // widgets (highlights from the nest's selection).
    static void drawStructWidget(QZYNffWidget *widget, QPainter &painter, QZYNffXNode &handle,
                                 const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows);
    static void drawListWidget(QZYNffWidget *widget, QPainter &painter, QZYNffXNode &handle,
                               const QList<QZYNffWidgetXInfo> &columns, const QList<QZYNffWidgetYInfo> &rows);

    // Layout.
    void resetXYLayout();
    int updateXMaxFull();
    int updateYMaxFull();
    // A table that is a window of its own grows with its rows (a row
    // expanded with "+", the first layout) up to half its screen; it never
    // shrinks by itself, so the size the user gives it stays.
    void growWindowToContents();
    int updateContentsRect();
    void updateScrollBars();
    int scrollXHeight() const;
    int scrollYWidth() const;
    void updateXInfo();
    void updateYInfo();
    void updateStructYInfo();
    void updateListYInfo();
    bool appendStructY(QZYNffNode *child, int &y, int limit);
    void initXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffNode *node, int pad,
                   const std::vector<QZYNffPath> *excluded, QPaintDevice *device);
    void initListXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffList *list, const std::vector<QZYNffPath> *excluded,
                       QPaintDevice *device);
    void initStructXInfo(QList<QZYNffWidgetXInfo> &columns, QZYNffNode *node, QPaintDevice *device);
    int fullWidth(QZYNffNode *node, QZYNffSqueezeInTree *tree, int pad, int indent,
                  const std::vector<QZYNffPath> *excluded, QPaintDevice *device);
    void updateX0ChildWidgets(int x);
    QSize sizeHint() const override;
    static int dumpXInfo(QList<QZYNffWidgetXInfo> columns);
    static int dumpYInfo(QList<QZYNffWidgetYInfo> rows);

    // Node binding and in-line expansion.
    void setXNode(const QZYNffXNode &x, int row, QZYNffSqueezeInTree *tree, QZYNffSelection *sel);
    void setXNode(const QZYNffXNode &x, int row, unsigned depth, unsigned listCount, unsigned limit);
    QZYNffSqueezeInTree *squeezeInTree(const char *name, unsigned index);
    static QList<QZYNffNode *> nodeChildren(QZYNffNode *node);
    bool checkFormat(const char *path);
    void prepareUpdate();
    void finishUpdate();
    QZYNffLineEdit *findLineEditByPath(const char *path);

    // Child widgets.
    QMap<unsigned, QWidget *> *widgetMap(WType kind, bool current);
    bool checkChildWidget(int &x, int &y, int &w, int &h);
    void placeChildWidget(QWidget *widget, int x, int y, int w, int h);
    template <class T> T *prepareChildWidget(WType kind, unsigned key, int x, int y, int w, int h);
    void updateChildWidgets();
    void updateStructChildWidgets();
    void updateListChildWidgets();
    void updateNestedWidgets();

    // Selection and keys.
    void updateStructSelection(const char *name, bool bshift, bool bnoclear);
    void updateListSelection(unsigned index, bool bshift, bool bedit, bool bnoclear);
    void setSelection(const char *path, unsigned first, unsigned last);
    void setSelection(const QZYNffSelection &s);
    void expandSelection(unsigned index);
    void clearSelection(const char *path);
    bool selectionHighlight();
    bool keySelection(QKeyEvent *e);
    void ensureVisible(const char *path, unsigned index);
    static int ySel(const char *relPath, unsigned index, QZYNffXNode &x, unsigned listIndex,
                    QZYNffSqueezeInTree *tree, int h);
    // The one selection of the nest (the top widget's).
    QZYNffSelection &topSelection() const;
    // Equal path text and equal ends of the first range.
    static bool sameSelection(const QZYNffSelection &a, const QZYNffSelection &b);

    // Actions.
    void setActions(QAction *cut, QAction *copy, QAction *paste, QAction *grow, QAction *sort, QAction *fixup);
    void addEditActions(QMenu *menu);
    void addViewActions(QMenu *menu);
    void doContextMenu(const QPoint &globalPos);
    // Size of a node window opened on the table's own node, from the full
    // size, the visible area W x H and the scroll bar extent d.
    static QSize nodeWindowSize(const QSize &full, int W, int H, int d);
    void initWidgetStyle() {}
    void updateHelp() {}

    // Fields.
    QScrollBar *hScrollBar = nullptr;
    QScrollBar *vScrollBar = nullptr;
    bool inWheelEvent = false;
    int lastWidth = -1, lastHeight = -1;
    bool layoutSuspended = true;
    int contentsWidth = 0, contentsHeight = 0;
    int xPad = 2;
    int x0 = 0;
    int xMaxFull = NoValue;
    int xStep = 16;
    int y0 = 0;
    int yMaxFull = NoValue;
    int rowHeight = 0;
    QList<QZYNffWidgetYInfo> yInfo, ySqueezeIn;
    QList<QZYNffWidgetXInfo> xInfo;
    QZYNffSqueezeInTree *squeezeRoot = nullptr;
    std::vector<QZYNffPath> *excludedPaths = nullptr;
    QMap<unsigned, QWidget *> headerWidgets, labelWidgets, lineEditWidgets, nestedWidgets;
    QMap<unsigned, QWidget *> oldHeaderWidgets, oldLabelWidgets, oldLineEditWidgets, oldNestedWidgets;
    int depth = 0;
    QZYNffWidget *parentFFWidget = nullptr;
    QZYNffWidget *topFFWidget = nullptr;
    QZYNffXNode xnode;
    QZYNffSelection *selection = nullptr;
    QAction *cutAction = nullptr, *copyAction = nullptr, *pasteAction = nullptr, *growAction = nullptr,
            *sortAction = nullptr, *fixupAction = nullptr, *upAction = nullptr, *dumpAction = nullptr;
    QMenu *contextMenu = nullptr;
    // A top table bound to a table node without children (a tag without a
    // node class, or a table whose conversion failed) lists its bytes here
    // instead of rows; null until such a node is bound.
    QZYNffBytesView *bytesView = nullptr;
    bool showsBytes() const;

signals:
    void selectionChanged();
    void focusChanged(bool bfocus);
    void testsignal();
    void aboutToShowContextMenu();

public slots:
    void watchFormat(const char *path);
    void squeezeIn(QZYNffPathPtr path);
    void toggleSqueezeIn(QZYNffPathPtr path, bool bshift);
    void forgetSqueezeIn();
    void updateSelection(QZYNffPathPtr path, bool bshift, bool bedit, bool bnoclear);
    void openNewFFWindow(QZYNffXNode &rx);
    void openNewDumpWindow(QZYNffXNode &rx);
    void openNewDiffWindow(QZYNffXNode &rx);
    void setX0(int x);
    void setY0(int y);
    void test();
    void editCut();
    void editCopy();
    void editPaste();
    void editGrow();
    void editSort();
    void editFixup();
    void viewUp();
    void viewDump();
    void viewDiff();
    void enableDisableActions();
    void updateShortcuts();

protected:
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void relayout(bool columns);
    // Shows the bound node's bytes when it is a table node without children
    // (true), else hides the listing (false).
    bool updateBytesView();
    void rebuildKeepingSelection();
    // The file node the selection's path is looked up in, and the node there.
    QZYNffNode *selectedNode();
    void fillRange(QZYNffSelection &s, unsigned first, unsigned last) const;
};
