// The font grid: a frame that shows the glyphs of one font of an opened file
// as a scrollable grid of glyph cells, with a vertical scroll bar that moves
// by rows; slots for columns, zoom margin, every show flag, the encoding and
// the code and variation-selector filters; a highlight driven by clicks with
// modifier keys; a slow drag of the highlighted glyphs as text and URL; and
// signals that ask the surrounding window to select or open a glyph's node.
// It follows changes of the file's glyph list by itself and touches only the
// visible cells (never the whole glyph set) on a page or highlight change.
//
// QZYNffFontSelector keeps a (file, font index) choice over two combo boxes
// (the open files, the fonts of a collection) and an optional open button,
// announces every change once and can be locked to follow another selector.
#pragma once
#include <QElapsedTimer>
#include <QFrame>
#include <QPoint>

#include "qzyncharsettings.h"
#include "qzynff.h"
#include "qzynffcharset.h"
#include "qzynfffontlayout.h"
#include "qzynffxnode.h"

class QAbstractButton;
class QComboBox;
class QMimeData;
class QScrollBar;
class QZYNffFile;
class QZYNffFont;
class QZYNffNode;

class QZYNffFontWidget : public QFrame, public QZYNffFontLayout
{
    Q_OBJECT
public:
    explicit QZYNffFontWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QZYNffFontWidget() override;

    void init(QZYNffFile *file, unsigned fontindex);

    void onFontInfoChanged() override;
    void onFontIndexChanged() override;
    QZYNffCharWidget *createCharWidget(QWidget *parent, const QString &name) override;
    // The tool and status tip of the grid and its cells.
    static QString cellTip();

    void updateFontBoxLayout();
    void updateFontBoxScroll();
    // The data a drag of the highlighted glyphs carries: the highlight's text
    // and its one URL. Owned by the caller.
    QMimeData *hiliteMimeData() const;

    QWidget *cellContainer() const { return m_cellContainer; }
    QScrollBar *scrollBar() const { return m_scrollBar; }
    int topRow() const;
    int dragState() const { return m_dragState; }

signals:
    void takeNode(QZYNffFile *pff, const char *path);
    void selectNode(QZYNffFile *pff, const char *path);
    void charWidgetPressed(int index);
    void hiliteSelectionChanged();
    // Ctrl and the wheel asked for another number of columns (the cells
    // grow or shrink with it); the grid has taken it already.
    void columnsChanged(int num);

public slots:
    void forgetFileNode();
    void setColumns(int num);
    void setZoomIndex(int izoom);
    void setShowFlags(QZYNCharSettings cs);
    void setShowImage(bool bshow);
    void setShowOutline(bool bshow);
    void setShowPoints(bool bshow);
    void setShowNumbers(bool bshow);
    void setShowFontBox(bool bshow);
    void setShowAscender(bool bshow);
    void setShowDescender(bool bshow);
    void setShowTypoAscender(bool bshow);
    void setShowTypoDescender(bool bshow);
    void setShowWinAscender(bool bshow);
    void setShowWinDescender(bool bshow);
    void setShowGridFit(bool bshow);
    void setShowGrayScale(bool bshow);
    void setShowHinting(bool bshow);
    void setEncoding(ZYNCodeGidList encoding);
    void setFontEncoding(int index);
    void setCodeSelection(ZYNIndexSelection sel);
    void setVarselSelection(ZYNIndexSelection sel);
    void setCodeVarselSelection(ZYNIndexSelection codesel, ZYNIndexSelection varselsel);
    void setTopRow(int toprow);
    void setHiliteSelection(ZYNIndexSelection sel);
    void updateHiliteSelection(int index);
    void updateDisplay();
    void watchFormat();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void pageUpdate();
    void updateTitle();
    void changeShow(bool bshow, int mask);
    void hiliteChanged();

    QWidget *m_cellContainer = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    QPoint m_pressPos{0, 0};
    // Wheel turns below one notch (high-resolution wheels and touch pads).
    int m_wheelRest = 0;
    QElapsedTimer m_pressTime;
    int m_dragState = 0;
};

class QZYNffFontSelector : public QObject, public QZYNff
{
    Q_OBJECT
public:
    QZYNffFontSelector(QObject *parent, QComboBox *fileCombo, QComboBox *fontIndexCombo, QAbstractButton *openButton);
    ~QZYNffFontSelector() override;

    QZYNffFile *getFile() const { return m_fileHandle.owner(); }
    uint getFontindex() const { return m_fontIndex; }
    QZYNffFont *getFont() const;
    void setEnabled(bool enable);
    void lock(const QZYNffFontSelector &other, bool lock);

    QComboBox *fileCombo() const { return m_fileCombo; }
    QComboBox *fontIndexCombo() const { return m_fontIndexCombo; }

signals:
    void selectionChanged(QZYNffFile *pff, uint fontindex);
    void formatChanged();
    // The same change with the path of the node that changed.
    void formatChanged(const char *path);
    void attachmentChanged(const char *name);

public slots:
    void setSelection(QZYNffFile *pff, uint fontindex);
    void updateWidgets();
    void updateFontindexCombo();
    void updateSelection();

private:
    void bindHandle(QZYNffNode *node);
    // The combos' enabled states under the lock.
    void applyLock();

    QComboBox *m_fileCombo;
    QComboBox *m_fontIndexCombo;
    QAbstractButton *m_openButton;
    QZYNffXNode m_fileHandle;
    QZYNffNode *m_lastNode = nullptr;
    uint m_fontIndex = NoIndex;
    bool m_pending = false;
    bool m_locked = false;
};
