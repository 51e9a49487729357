/*
 * Runs a scrolling grid of glyph cells, and a selector that ties two combo boxes to one file
 * handle. The scroll bar's value serves as the grid's top row: topRow() reads it, and valueChanged
 * comes back to setTopRow(), which pages the cells. Font, encoding and filter changes go to the
 * inherited layout first and then through updateDisplay(), while a new column count or widget size
 * goes through updateFontBoxLayout(). In the selector, combo changes, refills and outside
 * selections end in updateSelection(), which compares them with the remembered file and index and
 * announces a difference once.
 */
#include "qzynfffontwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>

#include "qzyn.h"
#include "qzynffapplication.h"
#include "qzynffcharwidget.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffnode.h"
#include "qzynffselection.h"

namespace {

QString readOnlyText(QZYNffXNode &handle)
{
    // A handle without a node counts as read only too. Otherwise the bit of value 2 decides:
    // access() 1 gives the suffix, 3 does not. The text starts with a space, so callers append it
    // directly.
    QZYNffNode *n = handle.node();
    return !n || !(n->access() & 2) ? QCoreApplication::translate("QZYNffFontWidget", " (read only)") : QString();
}

} // namespace

// ---------------------------------------------------------------- font widget

QZYNffFontWidget::QZYNffFontWidget(QWidget *parent, Qt::WindowFlags f) : QFrame(parent, f)
{
    // Virtual calls made from init() during construction reach this class's overrides, not those
    // of a class derived from it.
    init(nullptr, 0);
}

QZYNffFontWidget::~QZYNffFontWidget() = default;

void QZYNffFontWidget::init(QZYNffFile *file, unsigned fontindex)
{
    QHBoxLayout *box = new QHBoxLayout;
    m_cellContainer = new QWidget;
    m_scrollBar = new QScrollBar(Qt::Vertical);
    box->addWidget(m_cellContainer, 1);
    box->addWidget(m_scrollBar);
    // setLayout() reparents the container and the scroll bar to this frame, which then deletes
    // them.
    setLayout(box);
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    // Cells pass focus to the frame and the frame passes it on to the bar, so the arrow and page
    // keys scroll after a click on a glyph.
    setFocusProxy(m_scrollBar);
    connect(m_scrollBar, SIGNAL(valueChanged(int)), this, SLOT(setTopRow(int)));
    connect(&fileHandle(), SIGNAL(droppedOwner()), this, SLOT(forgetFileNode()));
    connect(&fileHandle(), SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    // A grid made without a file has its title too.
    if (!file)
        updateTitle();
    // Comes after the child widgets are made, because the overridden font change hooks page the
    // cells and set the scroll range.
    changeFontInfo(file, fontindex);
    const QString tip = cellTip();
    setToolTip(tip);
    setStatusTip(tip);
}

// What the cells do, for the grid's tool and status tips.
QString QZYNffFontWidget::cellTip()
{
    return QCoreApplication::translate("QZYNffFontWidget",
                                       "Click selects a glyph (Ctrl, Shift: more); double click opens it in a glyph "
                                       "viewer, Shift+double click in the glyph editor; wheel scrolls, Ctrl+wheel "
                                       "changes the cell size");
}

int QZYNffFontWidget::topRow() const
{
    return m_scrollBar ? m_scrollBar->value() : 0;
}

void QZYNffFontWidget::pageUpdate()
{
    updateCharWidgetPage(m_cellContainer, topRow());
}

QZYNffCharWidget *QZYNffFontWidget::createCharWidget(QWidget *parent, const QString &name)
{
    QZYNffCharWidget *c = QZYNffFontLayout::createCharWidget(parent, name);
    // The parent is the cell container and its parent the grid, whose own focus proxy is the
    // scroll bar.
    if (parent && parent->parentWidget())
        c->setFocusProxy(parent->parentWidget());
    // The status bar says what a cell does while the pointer is on it (the
    // tool tip comes from the grid).
    c->setStatusTip(cellTip());
    // A press or double click runs the cell's own slot. The node signals a cell sends are relayed
    // unchanged, so a window connects to the grid once and not to single cells.
    connect(c, SIGNAL(mousePressed(double, double)), c, SLOT(selectCharWidget()));
    connect(c, SIGNAL(mouseDoubleClicked(double, double)), c, SLOT(takeCharWidget()));
    connect(c, SIGNAL(selectNode(QZYNffFile *, const char *)), this, SIGNAL(selectNode(QZYNffFile *, const char *)));
    connect(c, SIGNAL(takeNode(QZYNffFile *, const char *)), this, SIGNAL(takeNode(QZYNffFile *, const char *)));
    return c;
}

void QZYNffFontWidget::updateTitle()
{
    QZYNffFile *f = file();
    QString title = f && !fileHandle().path().isEmpty()
                        ? f->filePath()
                        : QCoreApplication::translate("QZYNffFontWidget", "no font file selected");
    setWindowTitle(title + readOnlyText(fileHandle()));
}

void QZYNffFontWidget::onFontInfoChanged()
{
    // An encoding index counts within one font, so the old choice is dropped before the new font's
    // data is read. The display comes last because it pages from that data.
    selectFontEncoding(NoIndex);
    updateFontInfo();
    updateTitle();
    updateDisplay();
}

void QZYNffFontWidget::onFontIndexChanged()
{
    // The same order as for a new file. The title stays, since it depends on the file and not on
    // the font index.
    selectFontEncoding(NoIndex);
    updateFontInfo();
    updateDisplay();
}

void QZYNffFontWidget::forgetFileNode()
{
    // Leaves the grid in the state the constructor gives it: no file and font index 0.
    changeFontInfo(nullptr, 0);
}

// ---------------------------------------------------------------- geometry

void QZYNffFontWidget::updateFontBoxLayout()
{
    if (!m_cellContainer)
        return;
    // splitFontDisplay() writes its result into these layout members, so the old values are kept
    // to see whether the split changed them. A resize by a few pixels often changes none, and then
    // no cell is touched.
    const int c = cols, r = rows, w = cellWidth, h = cellHeight;
    splitFontDisplay(QRect(0, 0, m_cellContainer->width(), m_cellContainer->height()), 40);
    if (c == cols && r == rows && w == cellWidth && h == cellHeight)
        return;
    // Cells come first, then the scroll range, then the page: the range update may move the bar
    // with its signals blocked, so the page has to be read from it afterwards.
    updateCharWidgets(m_cellContainer);
    updateFontBoxScroll();
    pageUpdate();
}

void QZYNffFontWidget::updateFontBoxScroll()
{
    if (!m_scrollBar)
        return;
    // Both are read before the range changes, as setMaximum() may clamp the value. The position is
    // kept in proportion: row 50 of 200 becomes 50 * 100 / 200 = 25 when the new maximum is 100.
    // An old maximum of 0 leads to the top row.
    const int v = m_scrollBar->value(), m = m_scrollBar->maximum();
    int scrollRows = 0, pageStep = 1;
    splitFontPages(scrollRows, pageStep);
    // Unblocked, the changes below would send valueChanged and page the cells through setTopRow()
    // in mid-update. Callers page once afterwards. The former blocking state is put back at the
    // end, not simply cleared.
    const bool blocked = m_scrollBar->blockSignals(true);
    m_scrollBar->setMinimum(0);
    m_scrollBar->setMaximum(scrollRows);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(pageStep);
    // 64 bits: one column over 65,535 glyphs overflows int.
    m_scrollBar->setValue(m != 0 ? int(int64_t(v) * scrollRows / m) : 0);
    m_scrollBar->blockSignals(blocked);
}

void QZYNffFontWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The layout gives the container its size before this event arrives.
    if (QLayout *l = layout())
        l->activate();
    updateFontBoxLayout();
}

// ---------------------------------------------------------------- slots

// The wheel scrolls the rows (the scroll bar beside the cells would take it
// only over itself); with Ctrl it changes the number of columns, so the
// cells grow or shrink.
void QZYNffFontWidget::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units. Four turns of 30 add up to a notch on the fourth; -150 gives -1
    // notch and leaves -30, as the division truncates toward zero.
    m_wheelRest += event->angleDelta().y();
    const int notches = m_wheelRest / 120;
    m_wheelRest -= notches * 120;
    // Accepted even below a full notch, so that a parent does not scroll on the same small turns.
    event->accept();
    if (notches == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        const int before = columns;
        // Turning up means fewer and larger cells: 10 columns and 2 notches give 8. setColumns()
        // stops at 1, hence the comparison before the signal.
        setColumns(columns - notches);
        if (columns != before)
            emit columnsChanged(columns);
        return;
    }
    if (!m_scrollBar)
        return;
    // At most one row less than the page, so a row stays in view as a reference: with a system
    // setting of 3, a page of 5 rows moves by 3, one of 3 rows by 2 and one of 1 row by 1.
    const int lines = std::max(1, std::min(QApplication::wheelScrollLines(), std::max(1, rows - 1)));
    // setValue() clamps at both ends and, if the value moves, its signal pages the cells.
    m_scrollBar->setValue(m_scrollBar->value() - notches * lines);
}

void QZYNffFontWidget::setColumns(int num)
{
    if (num <= 0)
        num = 1;
    if (num == columns)
        return;
    columns = num;
    rangeText.clear();
    updateFontBoxLayout();
}

void QZYNffFontWidget::setZoomIndex(int izoom)
{
    // Columns and cell sizes do not depend on the zoom, so paging the visible cells is enough.
    if (izoom == zoomIndex)
        return;
    zoomIndex = izoom;
    rangeText.clear();
    pageUpdate();
}

void QZYNffFontWidget::setShowFlags(QZYNCharSettings cs)
{
    if (QZYNffFontLayout::changeShowFlags(cs.showflags()))
        pageUpdate();
}

void QZYNffFontWidget::changeShow(bool bshow, int mask)
{
    // Shared by the single-flag slots below. Setting a flag to the state it already has pages
    // nothing.
    if (QZYNffFontLayout::changeShowFlags(mask, bshow))
        pageUpdate();
}

void QZYNffFontWidget::setShowImage(bool bshow) { changeShow(bshow, 0x1); }
void QZYNffFontWidget::setShowOutline(bool bshow) { changeShow(bshow, 0x2); }
void QZYNffFontWidget::setShowPoints(bool bshow) { changeShow(bshow, 0x4); }
void QZYNffFontWidget::setShowNumbers(bool bshow) { changeShow(bshow, 0x8); }
// Switches four bits together: 0x8000 + 0x4000 + 0x80 + 0x10 = 0xC090.
void QZYNffFontWidget::setShowFontBox(bool bshow) { changeShow(bshow, 0xC090); }
void QZYNffFontWidget::setShowAscender(bool bshow) { changeShow(bshow, 0x100); }
void QZYNffFontWidget::setShowDescender(bool bshow) { changeShow(bshow, 0x200); }
void QZYNffFontWidget::setShowTypoAscender(bool bshow) { changeShow(bshow, 0x400); }
void QZYNffFontWidget::setShowTypoDescender(bool bshow) { changeShow(bshow, 0x800); }
void QZYNffFontWidget::setShowWinAscender(bool bshow) { changeShow(bshow, 0x1000); }
void QZYNffFontWidget::setShowWinDescender(bool bshow) { changeShow(bshow, 0x2000); }
void QZYNffFontWidget::setShowGridFit(bool bshow) { changeShow(bshow, 0x100000); }
void QZYNffFontWidget::setShowGrayScale(bool bshow) { changeShow(bshow, 0x200000); }
void QZYNffFontWidget::setShowHinting(bool bshow) { changeShow(bshow, 0x400000); }

void QZYNffFontWidget::setEncoding(ZYNCodeGidList encoding)
{
    setCodeGidList(encoding);
    updateDisplay();
}

void QZYNffFontWidget::setFontEncoding(int index)
{
    // Matches a combo whose first item is the plain glyph order: 0 or less means no encoding, 1 is
    // encoding 0, 3 is encoding 2.
    selectFontEncoding(index <= 0 ? NoIndex : uint32_t(index - 1));
    updateDisplay();
}

void QZYNffFontWidget::setCodeSelection(ZYNIndexSelection sel)
{
    selectCodeRanges(sel);
    updateDisplay();
}

void QZYNffFontWidget::setVarselSelection(ZYNIndexSelection sel)
{
    selectVarselRanges(sel);
    updateDisplay();
}

void QZYNffFontWidget::setCodeVarselSelection(ZYNIndexSelection codesel, ZYNIndexSelection varselsel)
{
    // Sets both filters before the one refresh, where two separate calls would page the cells
    // twice.
    selectCodeVarselRanges(codesel, varselsel);
    updateDisplay();
}

void QZYNffFontWidget::setTopRow(int toprow)
{
    // A call with another row only moves the bar; its signal enters this slot again with the bar's
    // own value, and that second pass pages the cells.
    if (m_scrollBar && toprow != m_scrollBar->value())
        m_scrollBar->setValue(toprow);
    else
        updateCharWidgetPage(m_cellContainer, toprow);
}

void QZYNffFontWidget::hiliteChanged()
{
    updateCharWidgetPageHilite(m_cellContainer, topRow());
    emit hiliteSelectionChanged();
}

void QZYNffFontWidget::setHiliteSelection(ZYNIndexSelection sel)
{
    // Nothing is sent when the selection stays the same, so two views that follow each other come
    // to rest.
    if (changeHiliteSelection(sel))
        hiliteChanged();
}

void QZYNffFontWidget::updateHiliteSelection(int index)
{
    // The -1 that charWidgetPressed() sends for a cell without an entry arrives here as
    // 0xFFFFFFFF. The modifier keys are read at the time of this call.
    if (hiliteSelect(uint32_t(index), QApplication::keyboardModifiers()))
        hiliteChanged();
}

void QZYNffFontWidget::updateDisplay()
{
    // The number of entries may have changed, so the range, and with it the top row, is settled
    // before the page is filled.
    updateFontBoxScroll();
    pageUpdate();
}

void QZYNffFontWidget::watchFormat()
{
    QZYNffFile *f = file();
    if (!QZYNffDisplay::fontFile(f) || !f->changedItems())
        return;
    QZYNffXNode list = glyphXList();
    if (!list.listNode())
        return;
    const QByteArray changed = f->changedItems()->path;
    // Only a change whose path isParent() relates to the glyph list rebuilds the lists; other
    // edits of the file cost no cell work.
    if (!changed.isEmpty() && QZYNff::isParent(changed.constData(), list.path().bytes().constData())) {
        updateCodeGidList();
        updateSelectionList();
        updateDisplay();
    }
}

// ---------------------------------------------------------------- mouse

void QZYNffFontWidget::mousePressEvent(QMouseEvent *event)
{
    // The states are 0 for idle, 1 for pressed on a glyph and 2 while a drag runs. A new press
    // starts from 0, so a press beside the glyphs cannot begin a drag.
    m_dragState = 0;
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && m_cellContainer) {
        const QPointF p = event->localPos() - QPointF(m_cellContainer->pos());
        int row = -1, col = -1;
        const QRectF r = charRectAt(p, row, col);
        if (r.width() > 0 && r.height() > 0) {
            // Top row 10, row 2, column 3 and 16 columns give (10 + 2) * 16 + 3 = 195. The product
            // is taken in 64 bits, and blank cells after the last glyph fail the test below.
            const int64_t cell = (int64_t(topRow()) + row) * cols + col;
            if (cell < int64_t(charCount())) {
                m_dragState = 1;
                // Kept in the frame's coordinates, like the positions in mouseMoveEvent(), and not
                // in those of the container.
                m_pressPos = event->pos();
                m_pressTime.start();
                uint32_t entry = NoIndex;
                charInfoAt(uint32_t(cell), nullptr, nullptr, nullptr, nullptr, &entry);
                emit charWidgetPressed(entry == NoIndex ? -1 : int(entry));
                event->accept();
                return;
            }
        }
    }
    event->ignore();
}

QMimeData *QZYNffFontWidget::hiliteMimeData() const
{
    QMimeData *data = new QMimeData;
    data->setText(hilitetext());
    data->setUrls(QList<QUrl>() << hiliteurl());
    return data;
}

void QZYNffFontWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer must have moved far enough, the button been down long enough and something be
    // highlighted, so a quick click with a slight slip stays a click.
    if (m_dragState == 1 && (event->pos() - m_pressPos).manhattanLength() > QApplication::startDragDistance() &&
        m_pressTime.isValid() && m_pressTime.elapsed() > QApplication::startDragTime() &&
        !hilite().rangeArray().empty()) {
        // exec() runs an event loop of its own. State 2 keeps moves that arrive during it from
        // starting a second drag.
        m_dragState = 2;
        QDrag *drag = new QDrag(this);
        drag->setMimeData(hiliteMimeData());
        drag->exec(Qt::CopyAction);
        m_dragState = 0;
        event->accept();
        return;
    }
    event->ignore();
}

// ---------------------------------------------------------------- font selector

QZYNffFontSelector::QZYNffFontSelector(QObject *parent, QComboBox *fileCombo, QComboBox *fontIndexCombo,
                                       QAbstractButton *openButton)
    : QObject(parent), m_fileCombo(fileCombo), m_fontIndexCombo(fontIndexCombo), m_openButton(openButton)
{
    if (m_fileCombo)
        connect(m_fileCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(updateFontindexCombo()));
    if (m_fontIndexCombo)
        connect(m_fontIndexCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(updateSelection()));
    QZYNffDisplay::connectFileOpenButton(m_openButton);
    connect(&m_fileHandle, SIGNAL(formatChanged()), this, SIGNAL(formatChanged()));
    connect(&m_fileHandle, SIGNAL(formatChanged(const char *)), this, SIGNAL(formatChanged(const char *)));
    connect(&m_fileHandle, SIGNAL(attachmentChanged(const char *)), this, SIGNAL(attachmentChanged(const char *)));
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(updateWidgets()));
    // This may emit selectionChanged() before a caller can connect, so the starting choice is read
    // through getFile() and getFontindex().
    updateWidgets();
}

QZYNffFontSelector::~QZYNffFontSelector() = default;

QZYNffFont *QZYNffFontSelector::getFont() const
{
    return QZYNffDisplay::fontFile(getFile());
}

void QZYNffFontSelector::setEnabled(bool enable)
{
    if (m_fileCombo)
        m_fileCombo->setEnabled(enable);
    if (m_fontIndexCombo)
        m_fontIndexCombo->setEnabled(enable);
}

void QZYNffFontSelector::bindHandle(QZYNffNode *node)
{
    m_fileHandle.wrapNode(node);
}

void QZYNffFontSelector::updateWidgets()
{
    QZYNffDisplay::initFileCombo(m_fileCombo, true);
    updateFontindexCombo();
}

void QZYNffFontSelector::updateFontindexCombo()
{
    // A change of file starts again at font 0.
    QZYNffDisplay::initFontCollectionCombo(m_fontIndexCombo, nullptr, QZYNffDisplay::comboFileNode(m_fileCombo), 0);
    if (m_locked)
        applyLock();
    // Called directly because currentIndexChanged stays silent when the index is 0 for the old and
    // the new file alike.
    updateSelection();
}

void QZYNffFontSelector::updateSelection()
{
    if (m_fileCombo) {
        QZYNffFile *node = QZYNffDisplay::comboFileNode(m_fileCombo);
        if (node != m_lastNode) {
            m_lastNode = node;
            bindHandle(node);
            m_pending = true;
        }
    } else if (m_lastNode != m_fileHandle.owner()) {
        // Without a file combo the handle is the reference: once its owner no longer matches the
        // remembered node, the binding is dropped and the change announced.
        m_lastNode = nullptr;
        bindHandle(nullptr);
        m_pending = true;
    }
    if (m_fontIndexCombo) {
        const int i = m_fontIndexCombo->currentIndex();
        const uint index = i < 0 ? 0u : uint(i);
        if (index != m_fontIndex) {
            m_fontIndex = index;
            // Cleared before the signal, so a slot that calls back into the selector finds nothing
            // left to announce.
            m_pending = false;
            emit selectionChanged(getFile(), m_fontIndex);
            return;
        }
    } else {
        int n = 0;
        if (QZYNffFont *f = getFont()) {
            // Without an index combo the index is fitted to the file: 5 in a collection of 3
            // becomes 2. A negative count is taken as one font, and no font gives NoIndex.
            const int c = f->fontCollectionCount();
            n = c < 0 ? 1 : c;
        }
        if (n <= 0)
            m_fontIndex = NoIndex;
        else if (m_fontIndex > uint(n - 1))
            m_fontIndex = uint(n - 1);
    }
    if (m_pending) {
        m_pending = false;
        emit selectionChanged(getFile(), m_fontIndex);
    }
}

void QZYNffFontSelector::setSelection(QZYNffFile *pff, uint fontindex)
{
    bool changed = false;
    if (pff != m_lastNode) {
        m_lastNode = pff;
        bindHandle(pff);
        changed = true;
    }
    if (fontindex != m_fontIndex) {
        m_fontIndex = fontindex;
        changed = true;
    }
    // Repeating the current choice ends here without a signal, so selectors that follow each other
    // do not loop.
    if (!changed)
        return;
    // The fields already hold the new choice, so updateSelection() would see no difference; this
    // flag makes it announce the change.
    m_pending = true;
    // Refilling the combos would otherwise run updateSelection() halfway, with the new file beside
    // the old font index.
    const bool b1 = m_fileCombo ? m_fileCombo->blockSignals(true) : false;
    const bool b2 = m_fontIndexCombo ? m_fontIndexCombo->blockSignals(true) : false;
    QZYNffDisplay::setComboFileNode(m_fileCombo, pff);
    QZYNffDisplay::initFontCollectionCombo(m_fontIndexCombo, nullptr, pff, fontindex);
    // Refilling enables a combo of several fonts; a locked selector keeps both off.
    if (m_locked)
        applyLock();
    if (m_fileCombo)
        m_fileCombo->blockSignals(b1);
    if (m_fontIndexCombo)
        m_fontIndexCombo->blockSignals(b2);
    updateSelection();
}

void QZYNffFontSelector::applyLock()
{
    if (m_fileCombo)
        m_fileCombo->setEnabled(!m_locked);
    // A list with a single font offers no choice, so it stays off even without the lock.
    if (m_fontIndexCombo)
        m_fontIndexCombo->setEnabled(!m_locked && m_fontIndexCombo->count() > 1);
}

void QZYNffFontSelector::lock(const QZYNffFontSelector &other, bool lock)
{
    m_locked = lock;
    applyLock();
    // The cast is needed because a connection takes a non-const sender. The flag decides whether
    // the two are connected or disconnected.
    QZYN::updateConnection(const_cast<QZYNffFontSelector *>(&other), SIGNAL(selectionChanged(QZYNffFile *, uint)),
                           this, SLOT(setSelection(QZYNffFile *, uint)), lock);
    // The other selector's choice is taken over on locking and on unlocking alike.
    setSelection(other.getFile(), other.getFontindex());
}
