/*
 * Drives the bitmap viewer's controls and edits the strikes of the glyph item's font: pixels
 * toggled by mouse, new strikes, and bitmaps imported from image files or rendered from glyphs
 * dropped on the scene. The controls hold the selection, and m_sizeTable and m_strike are the
 * nodes bound to it; refreshFromTablePair, fitToSizeIndex and fitToStrikeIndex rebuild the state
 * from the table pair, the size or the position downwards. Changes to the file come back through
 * watchFormat, which refreshes just the part that the changed path touches. Import methods return
 * an error text, where an empty text means success or a user's refusal.
 */
#include "otfbitmapfunction.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>
#include <QUrl>
#include <map>

#include "otfdisplay.h"
#include "qzyn.h"
#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffcharacteritem.h"
#include "qzynffdisplay.h"
#include "qzynffeblcnode.h"
#include "qzynfffile.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzyngraphicseditorview.h"
#include "qzynimage.h"
#include "qzynmodal.h"
#include "qzynpathselector.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynvalidator.h"
#include "structedit.h"
#include "tteblc.h"
#include "ui_qzynlineeditdialog.h"

namespace {

bool isNumber(const ZYNGid &g)
{
    return uclGidType(&g) == UCLNumType;
}

// Meaningful for ids that pass isNumber; callers test that first where the id can be of another
// kind.
unsigned numberOf(const ZYNGid &g)
{
    return unsigned(uclGidNumber(&g));
}

// Turns the three-way comparison into the strict ordering that std::map needs for its keys.
struct GidLess
{
    bool operator()(const ZYNGid &a, const ZYNGid &b) const { return uclGidCompare(&a, &b) < 0; }
};

// The override cursor shown while renderings are made; every question takes
// it down first.
void waitCursor()
{
    // Qt keeps override cursors on a stack, so each call needs one matching restoreCursor, also on
    // early exits.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restoreCursor()
{
    QApplication::restoreOverrideCursor();
}

bool shiftHeld()
{
    return QApplication::keyboardModifiers() & Qt::ShiftModifier;
}

bool ctrlHeld()
{
    return QApplication::keyboardModifiers() & Qt::ControlModifier;
}

// A warning box with one Ok button.
void warningBox(QWidget *parent, const QString &title, const QString &text)
{
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = QMessageBox::Ok;
    QZYNModal::ask(r);
}

// The line edit dialog of the strike size and target questions.
class LineEditDialog : public QDialog, public Ui_QZYNLineEditDialog
{
public:
    explicit LineEditDialog(QWidget *parent) : QDialog(parent) { setupUi(this); }
};

} // namespace

// The order is shared with the edits in mediate and in OTFBitmapDisplay, which are paired with
// these names by index. Each name is also the last step of a path made by metricspath, so it must
// match the field's name in the strike.
const char *const OTFBitmapFunction::MetricNames[8] = {"width",       "height",       "horiBearingX",
                                                       "horiBearingY", "horiAdvance",  "vertBearingX",
                                                       "vertBearingY", "vertAdvance"};

OTFBitmapFunction::OTFBitmapFunction(QZYNffCharacterItem *item, QObject *parent)
    : QZYNffCharacterFunction(item, nullptr, parent)
{
    setObjectName(QStringLiteral("OTFBitmapFunction"));
}

OTFBitmapFunction::~OTFBitmapFunction()
{
    delete m_droppedImage;
}

// Has to run before mediate, because it resets the control pointers that mediate fills in. From
// here on, format changes of the item's file reach watchFormat, and the function takes part in
// mouse presses, drag enters and drops.
void OTFBitmapFunction::init()
{
    m_groupBox = nullptr;
    m_fontCombo = m_tableCombo = m_sizeCombo = nullptr;
    m_strikeScroll = nullptr;
    m_gidSpin = m_zoomSpin = nullptr;
    m_outlineCheck = nullptr;
    for (QLineEdit *&e : m_metrics)
        e = nullptr;
    m_autofill = false;
    if (item)
        connect(&item->fileNode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    changeActivity(true, MousePress | DragEnter | Drop);
}

// Stores the controls and connects those that are given; a null control is allowed and its feature
// is left out. The combos are connected by activated, which Qt sends for choices of the user,
// while valueChanged also fires for values set by code. Call it once, since a second call would
// connect the slots twice.
void OTFBitmapFunction::mediate(QGroupBox *groupBox, QComboBox *fontCombo, QComboBox *tableCombo,
                                QComboBox *sizeCombo, QScrollBar *strikeScroll, QSpinBox *gidSpin,
                                QSpinBox *zoomSpin, QCheckBox *outlineCheck, QLineEdit *width, QLineEdit *height,
                                QLineEdit *horiBearingX, QLineEdit *horiBearingY, QLineEdit *horiAdvance,
                                QLineEdit *vertBearingX, QLineEdit *vertBearingY, QLineEdit *vertAdvance)
{
    m_groupBox = groupBox;
    m_fontCombo = fontCombo;
    m_tableCombo = tableCombo;
    m_sizeCombo = sizeCombo;
    m_strikeScroll = strikeScroll;
    m_gidSpin = gidSpin;
    m_zoomSpin = zoomSpin;
    m_outlineCheck = outlineCheck;
    QLineEdit *edits[8] = {width, height, horiBearingX, horiBearingY, horiAdvance, vertBearingX, vertBearingY,
                           vertAdvance};
    for (int i = 0; i < 8; ++i)
        m_metrics[i] = edits[i];
    if (m_fontCombo)
        connect(m_fontCombo, SIGNAL(activated(int)), this, SLOT(setFontindex(int)));
    if (m_gidSpin)
        connect(m_gidSpin, SIGNAL(valueChanged(int)), this, SLOT(setNextGid(int)));
    if (m_tableCombo)
        connect(m_tableCombo, SIGNAL(activated(int)), this, SLOT(fitToEbdtBdatIndex()));
    if (m_zoomSpin)
        connect(m_zoomSpin, SIGNAL(valueChanged(int)), this, SLOT(fitToZoomIndex()));
    if (m_sizeCombo)
        connect(m_sizeCombo, SIGNAL(activated(int)), this, SLOT(fitToSizeIndex()));
    if (m_strikeScroll)
        connect(m_strikeScroll, SIGNAL(valueChanged(int)), this, SLOT(fitToStrikeIndex()));
    if (m_outlineCheck)
        connect(m_outlineCheck, SIGNAL(toggled(bool)), this, SLOT(updateShowflags()));
}

// ---------------------------------------------------------------- state

QZYNffOTF *OTFBitmapFunction::itemOTF() const
{
    return item ? qobject_cast<QZYNffOTF *>(item->fileNode.owner()) : nullptr;
}

// Without a scroll bar there is no position and the result is -1. With one, an empty strike still
// gives 0, so the position alone does not prove that a glyph exists.
int OTFBitmapFunction::strikeindex() const
{
    return m_strikeScroll ? m_strikeScroll->value() : -1;
}

int OTFBitmapFunction::sizetableindex() const
{
    return m_sizeCombo ? m_sizeCombo->currentIndex() : -1;
}

// With both table pairs present, index 0 gives 5 and index 1 gives 3; one entry gives 1, none
// gives 0. setEBFileNodePrefs turns the same values into the preference for writing.
int OTFBitmapFunction::ebflags() const
{
    if (!m_tableCombo)
        return 0;
    if (m_tableCombo->count() == 2)
        return m_tableCombo->currentIndex() == 1 ? 3 : 5;
    return m_tableCombo->count() == 1 ? 1 : 0;
}

// The id is -1 when the index is outside the strike or the entry has no readable id; ok, if given,
// reports the same outcome.
int OTFBitmapFunction::strikeGid(int index, bool *ok)
{
    bool read = false;
    int g = -1;
    if (index >= 0 && index < m_strike.listCount())
        g = m_strike.listINumber(unsigned(index), "GID", &read);
    if (!read)
        g = -1;
    if (ok)
        *ok = read;
    return g;
}

int OTFBitmapFunction::Gid()
{
    return strikeGid(strikeindex(), nullptr);
}

// Both values may be used only after a true result. False covers a missing selection, an entry
// that does not load and an unreadable value.
bool OTFBitmapFunction::getPpemXY(int &ppemX, int &ppemY)
{
    const int i = sizetableindex();
    if (i < 0 || i >= m_sizeTable.listCount() || !m_sizeTable.loadList(unsigned(i))) {
        ppemX = 0;
        return false;
    }
    bool okX = false, okY = false;
    ppemX = m_sizeTable.listINumber(unsigned(i), "ppemX", &okX);
    ppemY = m_sizeTable.listINumber(unsigned(i), "ppemY", &okY);
    return okX && okY;
}

// Both directions must match, so a strike of 12 by 13 is not found when asking for 12 by 12. It
// serves to refuse duplicates and to confirm that a new strike has arrived.
int OTFBitmapFunction::findSizeIndexByPpem(int ppemX, int ppemY)
{
    const int n = m_sizeTable.listCount();
    for (int i = 0; i < n; ++i) {
        bool okX = false, okY = false;
        const int x = m_sizeTable.listINumber(unsigned(i), "ppemX", &okX);
        const int y = m_sizeTable.listINumber(unsigned(i), "ppemY", &okY);
        if (okX && okY && x == ppemX && y == ppemY)
            return i;
    }
    return -1;
}

// Walks from the current position towards the target and relies on ascending ids. With ids 3, 7
// and 12 and position 0, target 10 stops at 12: the result is position 2, or -1 if an exact match
// is asked for. An unreadable current glyph also gives -1, while NoIndex without exact returns the
// current position.
int OTFBitmapFunction::findStrikeIndexByGid(unsigned target, bool exact)
{
    int i = strikeindex();
    int g = Gid();
    if (g == -1)
        return -1;
    const int count = m_strike.listCount();
    const int t = int(target);
    if (count > 0 && i != -1 && target != NoIndex && t != g) {
        if (g < t) {
            while (g < t && i < count - 1) {
                g = strikeGid(++i, nullptr);
                if (g == -1)
                    return -1;
            }
        } else {
            while (t < g && i > 0) {
                g = strikeGid(--i, nullptr);
                if (g == -1)
                    return -1;
            }
        }
    }
    if (g == -1 || (exact && g != t))
        return -1;
    return i;
}

// A null name gives the path of the whole metrics group, which watchFormat uses to recognise
// changes to the shown glyph. Without a scroll bar, position 0 is used.
QByteArray OTFBitmapFunction::metricspath(const char *name)
{
    QZYNffPath p = m_strike.path() + unsigned(strikeindex() < 0 ? 0 : strikeindex()) + "metrics";
    if (name)
        p = p + name;
    return QByteArray(p.constData());
}

// Names the table pair selected in the combo to the file. Callers set it just before an image is
// stored and take it back with clearEBFileNodePrefs right after, so that it does not outlast that
// one write. With no pair available nothing is set.
void OTFBitmapFunction::setEBFileNodePrefs()
{
    QZYNffOTF *f = itemOTF();
    if (!f)
        return;
    switch (ebflags()) {
    case 3: f->setPrefs("EBEbdt"); break;
    case 5: f->setPrefs("EBBdat"); break;
    case 1: f->setPrefs("EBAny"); break;
    default: break;
    }
}

void OTFBitmapFunction::clearEBFileNodePrefs()
{
    if (QZYNffOTF *f = itemOTF())
        f->clearPrefs();
}

// ---------------------------------------------------------------- refreshing

void OTFBitmapFunction::setFontinfo(QZYNffFile *file, unsigned fontIndex)
{
    // An unchanged font is skipped, so repeated calls keep the undo history. beginEdit is tested
    // last, which means no edit is left open when an earlier test fails.
    if (!item || (file == item->fileNode.owner() && fontIndex == item->fontIndex) || !item->beginEdit())
        return;
    if (QZYNEditor *e = editor()) {
        // Steps recorded for the former font must not be replayed on the new one.
        e->undoStack().clear();
        e->redoStack().clear();
    }
    // This has to be compared before setFontInfo, after which the item's file is the new one and
    // the difference is lost.
    const bool fileChanged = file != item->fileNode.owner();
    item->setFontInfo(file, fontIndex);
    item->endEdit();
    if (fileChanged)
        QZYNffDisplay::initFontCollectionCombo(m_fontCombo, m_groupBox, file, fontIndex);
    OTFDisplay::initEBDTbdatCombo(m_tableCombo, nullptr, itemOTF(), fontIndex);
    refreshFromTablePair();
}

void OTFBitmapFunction::setFontindex(int index)
{
    if (item && index >= 0)
        setFontinfo(item->fileNode.owner(), unsigned(index));
}

void OTFBitmapFunction::refreshFromTablePair()
{
    // Each step uses the result of one before it: the size combo is filled for the current table
    // pair, the pixel size is read from the bound size table, and the strike comes from the
    // selected size.
    updateShowflags();
    rebindSizeTable();
    // A refilled combo keeps the user's choice by its text (a strike made
    // elsewhere announces the whole strike list).
    const QString size = m_sizeCombo ? m_sizeCombo->currentText() : QString();
    // The selected text had to be saved before this call, because the refill replaces the entries.
    OTFDisplay::initEBDTSizeCombo(m_sizeCombo, nullptr, itemOTF(), item ? item->fontIndex : 0, ebflags());
    // A result of -1 or 0 leaves the selection that the refill made. For a later entry the signals
    // stay blocked, as the refresh continues below anyway.
    if (m_sizeCombo && !size.isEmpty() && m_sizeCombo->findText(size) > 0) {
        const bool blocked = m_sizeCombo->blockSignals(true);
        m_sizeCombo->setCurrentIndex(m_sizeCombo->findText(size));
        m_sizeCombo->blockSignals(blocked);
    }
    updatePixelSize();
    rebindStrike();
    refreshStrike();
}

void OTFBitmapFunction::refreshStrike()
{
    // The scroll range comes first because the glyph id is read at the scroll position, which the
    // new range may clamp.
    updateStrikeScroll();
    updateGidSpinBoxRange();
    updateGid();
    updateGidSpinBoxValue();
    plugInGlyphInfoControls();
}

void OTFBitmapFunction::fitToEbdtBdatIndex()
{
    refreshFromTablePair();
}

void OTFBitmapFunction::fitToZoomIndex()
{
    // The zoom is not kept here: updateGraphicsView reads it from the spin box when the view is
    // fitted.
    announceChange();
}

void OTFBitmapFunction::fitToSizeIndex()
{
    updatePixelSize();
    rebindStrike();
    refreshStrike();
}

// The strike stays the same, so its scroll range and id range need no update.
void OTFBitmapFunction::fitToStrikeIndex()
{
    updateGid();
    updateGidSpinBoxValue();
    plugInGlyphInfoControls();
}

void OTFBitmapFunction::rebindSizeTable()
{
    // The target stays null if a step of the lookup fails, and wrapping null then unbinds the old
    // table.
    QZYNffNode *target = nullptr;
    if (item)
        if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(item->fileNode.owner(), item->fontIndex))
            if (QZYNffEBLCNode *location = font->getBitmapLocationNode(ebflags()))
                target = location->findNode("bitmapSizeTable", 3);
    m_sizeTable.wrapNode(target);
}

// Must follow rebindSizeTable and the choice in the size combo. An index beyond the table, as can
// occur when combo and table differ for a moment, unbinds the strike.
void OTFBitmapFunction::rebindStrike()
{
    QZYNffNode *target = nullptr;
    const int i = sizetableindex();
    if (i != -1 && i < m_sizeTable.listCount())
        if (QZYNffList *size = m_sizeTable.loadList(unsigned(i)))
            target = size->findNode("strike", 3);
    m_strike.wrapNode(target);
}

void OTFBitmapFunction::updatePixelSize()
{
    int x = 0, y = 0;
    // Without a readable size the item keeps its former one. beginEdit stands last so that it is
    // reached only when the edit will also be ended below.
    if (!item || !m_sizeCombo || !getPpemXY(x, y) || !item->beginEdit())
        return;
    item->setPixelSize(x, y);
    if (item->makeSupplementaryData(false)) {
        grid_data grid = {2, 0, 0, x, y, 1, 0};
        item->supData->guideLines.setGridData(grid);
    }
    item->endEdit();
}

void OTFBitmapFunction::updateStrikeScroll()
{
    if (!m_strikeScroll)
        return;
    const int count = m_strike.listCount();
    // The position may be clamped here while the other controls still show the old strike. The
    // signal is held back because refreshStrike updates them next. Five glyphs give positions 0 to
    // 4; with fewer than two the bar is hidden.
    const bool blocked = m_strikeScroll->blockSignals(true);
    m_strikeScroll->setMaximum(count >= 2 ? count - 1 : 0);
    m_strikeScroll->setVisible(count >= 2);
    m_strikeScroll->blockSignals(blocked);
}

void OTFBitmapFunction::updateGidSpinBoxRange()
{
    if (!m_gidSpin)
        return;
    const int count = m_strike.listCount();
    // The first and last ids bound the range, again relying on ascending order. Ids 3, 7 and 12
    // give 3 to 12, though 4 can be typed and is resolved by setNextGid.
    int first = strikeGid(0, nullptr), last = strikeGid(count - 1, nullptr);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = 0;
    // Unblocked, a clamped value would run setNextGid and could move the scroll bar in the middle
    // of a refresh.
    const bool blocked = m_gidSpin->blockSignals(true);
    m_gidSpin->setRange(first, last);
    m_gidSpin->setEnabled(first < last);
    m_gidSpin->blockSignals(blocked);
}

void OTFBitmapFunction::updateGid()
{
    const int g = Gid();
    setCharInfo(g < 0 ? QZYNffCharacter::NoGlyph : unsigned(g));
}

void OTFBitmapFunction::updateGidSpinBoxValue()
{
    if (m_gidSpin)
        m_gidSpin->setValue(Gid());
}

void OTFBitmapFunction::setCharInfo(unsigned gid)
{
    if (!item || !item->beginEdit())
        return;
    item->setCharInfo(gid);
    // The edit is closed before the change is announced, so listeners do not meet a half-changed
    // item.
    item->endEdit();
    announceChange();
}

// With ids 3, 7 and 12 and glyph 3 shown, stepping to 4 moves the scroll bar to 7, and
// fitToStrikeIndex writes 7 back into the spin box. That second signal finds the position already
// current, which ends the cycle.
void OTFBitmapFunction::setNextGid(int gid)
{
    const int i = findStrikeIndexByGid(gid < 0 ? NoIndex : unsigned(gid), false);
    if (i != -1 && i != strikeindex() && m_strikeScroll)
        m_strikeScroll->setValue(i);
}

void OTFBitmapFunction::plugInGlyphInfoControls()
{
    // The paths contain the strike position, so the fields are released and bound anew whenever it
    // changes.
    QZYNffDisplay::unplugNplay(this);
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    for (int i = 0; i < 8; ++i)
        if (m_metrics[i])
            QZYNffDisplay::plugNplayValue(this, file, metricspath(MetricNames[i]).constData(), m_metrics[i]);
}

void OTFBitmapFunction::updateShowflags()
{
    const bool outline = m_outlineCheck && m_outlineCheck->isChecked();
    const bool bloc = ebflags() == 5;
    // The words for the two table choices differ in one pair of bits: 0x2000000 is set for choice
    // 5 and 0x1000000 otherwise, as in OTFBitmapDisplay. Showing the outline adds the bits 0x312
    // to either.
    const int word = bloc ? (outline ? 0x684C313 : 0x684C001) : (outline ? 0x584C313 : 0x584C001);
    setShowflags(word, 4);
}

void OTFBitmapFunction::updateGraphicsView(QGraphicsView *view, bool bclean)
{
    auto *v = qobject_cast<QZYNGraphicsEditorView *>(view);
    if (!v || !item)
        return;
    v->setRefitOnResize(!bclean);
    const QRectF box = item->CharBoxRect();
    // The zoom value is the percentage of the view left as margin. At 20 the scale is 0.8, so a
    // box 1000 wide is fitted into 1250, with 125 added on each side.
    const double s = m_zoomSpin ? (100.0 - m_zoomSpin->value()) / 100.0 : 0.8;
    // Written as negated comparisons so that NaN is caught too. A zoom of 100 would divide by zero
    // below.
    if (!(s > 0) || !(box.width() > 0) || !(box.height() > 0))
        return;
    const double dx = (box.width() / s - box.width()) * 0.5, dy = (box.height() / s - box.height()) * 0.5;
    const QRectF fit(box.x() - dx, box.y() - dy, box.width() + 2 * dx, box.height() + 2 * dy);
    v->setSceneRect(fit.adjusted(0.005, 0.005, -0.005, -0.005));
    v->zoomAndScroll(&fit, false);
}

void OTFBitmapFunction::watchFormat()
{
    // Sorts a change by its path, from the narrowest case to the widest. The strike is tested
    // before the size table because its node is found below an entry of that table. Unrelated
    // paths are dropped, while a change at a parent of the strike, or one arriving with no strike
    // bound, rebuilds everything from the table pair on.
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (!changed || changed->path.isEmpty())
        return;
    const QByteArray P = changed->path;
    const QByteArray S(m_strike.path().constData()), T(m_sizeTable.path().constData());
    if (QZYNff::isParent(S.constData(), P.constData())) {
        // A change of the whole strike can alter the number of glyphs, so the ranges are
        // refreshed. Below it, just the metrics of the glyph on show matter; setting the same
        // pixel size again inside an edit refreshes the item. Changes to other glyphs are ignored.
        if (P == S) {
            refreshStrike();
        } else if (QZYNff::isParent(metricspath(nullptr).constData(), P.constData()) && item->beginEdit()) {
            item->setPixelSize(item->pixelSizeX, item->pixelSizeY);
            item->endEdit();
        }
        return;
    }
    if (QZYNff::isParent(T.constData(), P.constData()) && P.size() > T.size()) {
        const int current = sizetableindex();
        OTFDisplay::initEBDTSizeCombo(m_sizeCombo, nullptr, itemOTF(), item->fontIndex, ebflags());
        // The selection is kept by index here and not by text, since the edited size may be the
        // very text that changed.
        if (m_sizeCombo && current >= 0 && current < m_sizeCombo->count()) {
            const bool blocked = m_sizeCombo->blockSignals(true);
            m_sizeCombo->setCurrentIndex(current);
            m_sizeCombo->blockSignals(blocked);
        }
        updatePixelSize();
        return;
    }
    if (!S.isEmpty() && !QZYNff::isParent(P.constData(), S.constData()))
        return;
    OTFDisplay::initEBDTbdatCombo(m_tableCombo, nullptr, itemOTF(), item->fontIndex);
    refreshFromTablePair();
}

// ---------------------------------------------------------------- pixel editing

void OTFBitmapFunction::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Presses with other button codes, or without a glyph or an editable image, return before
    // accept.
    const int code = qzynKnopf(event);
    if (code != 1 && code != 3)
        return;
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    ZYNGlyphIndex glyphIndex;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, &glyphIndex, nullptr))
        return;
    QZYNImage *image = nullptr;
    if (!beginEditImage(&image, QString()))
        return;
    if (image)
        image->invertPixel(image->pixelAt(event->scenePos(), item->trans));
    // The table preference covers endEditImage, so the changed image goes to the pair selected in
    // the combo.
    setEBFileNodePrefs();
    endEditImage(image);
    clearEBFileNodePrefs();
    event->accept();
}

// ---------------------------------------------------------------- settings

void OTFBitmapFunction::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    // Zoom and outline use the same keys as OTFBitmapDisplay, so the two viewers share them.
    // Setting the controls on a read runs their connected slots, which brings the view in line.
    if (m_zoomSpin) {
        int zoom = m_zoomSpin->value();
        uSet.numberIO(displayKey("bitmap/zoom"), zoom, mode, m_zoomSpin->minimum(), m_zoomSpin->maximum());
        if (mode == QZYNSettings::Read)
            m_zoomSpin->setValue(zoom);
    }
    if (m_outlineCheck) {
        bool outline = m_outlineCheck->isChecked();
        uSet.io(displayKey("bitmap/outline"), outline, mode);
        if (mode == QZYNSettings::Read)
            m_outlineCheck->setChecked(outline);
    }
    uSet.io(displayKey("bitmap/autofill"), m_autofill, mode);
}

// ---------------------------------------------------------------- dialogs

QWidget *OTFBitmapFunction::dialogParent() const
{
    return m_strikeScroll ? m_strikeScroll->window() : QApplication::activeWindow();
}

// Proposes one more than the size in the last entry: after 20 comes 21, and 255 stays 255. An
// empty table proposes 12, and an entry that cannot be read proposes 1.
int OTFBitmapFunction::newStrikeSize()
{
    const int n = m_sizeTable.listCount();
    if (n <= 0)
        return 12;
    bool ok = false;
    const int x = m_sizeTable.loadList(unsigned(n - 1)) ? m_sizeTable.listINumber(unsigned(n - 1), "ppemX", &ok) : 0;
    if (!ok)
        return 1;
    return std::min(x + 1, 255);
}

// ppem carries the proposal in and the answer out, and it may be used only after a true result.
// Cancelling leaves ppem and autofill as they were. Errors are reported here, so callers need not
// repeat them.
bool OTFBitmapFunction::newStrikeDialog(bool showAutofill, int &ppem, bool &autofill)
{
    LineEditDialog d(dialogParent());
    QZYNValidator validator(&d, 5, 1);
    d.m_info_label->hide();
    d.m_label->setText(tr("Create a new strike with ppemX = ppemY = "));
    d.m_edit->setAlignment(Qt::AlignRight);
    d.m_edit->setValidator(&validator);
    d.m_edit->setText(QString::number(ppem));
    d.m_checkbox->setText(tr("Initialize strike with bitmaps for all glyphs."));
    d.m_checkbox->setChecked(autofill);
    d.m_checkbox->setVisible(showAutofill);
    d.setWindowTitle(tr("New Strike"));
    if (d.exec() != QDialog::Accepted) {
        QZYNApplication::uWarning(tr("[NOTE] Create new strike canceled by user."), true);
        return false;
    }
    bool ok = false;
    ppem = validator.inumber(d.m_edit->text(), &ok);
    if (!ok)
        ppem = 0;
    // The tick is taken over before the size is checked, so newStrike remembers it even if the
    // size is refused.
    if (showAutofill)
        autofill = d.m_checkbox->isChecked();
    QString message;
    // Text that is not a number has become 0 and fails this test, so the duplicate search runs
    // with valid sizes only.
    if (ppem < 1 || ppem > 255)
        message = tr("Pixels per Em %1 out of range 1 - 255.").arg(ppem);
    else if (findSizeIndexByPpem(ppem, ppem) != -1)
        message = tr("A strike with %1 pixels per Em is already existing.").arg(ppem);
    if (message.isEmpty())
        return true;
    warningBox(dialogParent(), d.windowTitle(), message);
    QZYNApplication::uWarning(tr("[ERROR] %1").arg(message), true);
    return false;
}

// A numeric gid on entry is offered as the default, otherwise 0. On success gid is replaced by a
// number inside the font; after false it is unchanged.
bool OTFBitmapFunction::targetGidDialog(QZYNffFont *font, unsigned fontIndex, ZYNGid &gid)
{
    LineEditDialog d(dialogParent());
    QZYNValidator validator(&d, 10, 1);
    d.m_checkbox->hide();
    if (isNumber(gid)) {
        d.m_info_label->setText(tr("(use shift key to skip dialogs)"));
        d.m_edit->setText(QString::number(numberOf(gid)));
    } else {
        d.m_info_label->hide();
        d.m_edit->setText(QStringLiteral("0"));
    }
    d.m_label->setText(tr("Import bitmap for glyph"));
    d.m_edit->setAlignment(Qt::AlignRight);
    d.m_edit->setValidator(&validator);
    d.setWindowTitle(tr("Import Bitmap"));
    if (d.exec() != QDialog::Accepted) {
        QZYNApplication::uWarning(tr("[NOTE] Import bitmap canceled by user."), true);
        return false;
    }
    bool ok = false;
    int n = validator.inumber(d.m_edit->text(), &ok);
    if (!ok)
        n = -1;
    // A font with 300 glyphs accepts 0 to 299. Without a font the maximum is -1, so any number is
    // refused, as is unreadable text, which has become -1.
    const int max = (font ? font->numGlyphs(fontIndex) : 0) - 1;
    if (n < 0 || n > max) {
        const QString message = tr("Glyph identifier %1 out of range 0 - %2.").arg(n).arg(max);
        warningBox(dialogParent(), d.windowTitle(), message);
        QZYNApplication::uWarning(tr("[ERROR] %1").arg(message), true);
        return false;
    }
    gid = zynGidNumber(unsigned(n));
    return true;
}

bool OTFBitmapFunction::replaceExistingDialog(QZYNffFont *font, unsigned fontIndex, ZYNGid gid, int hints) const
{
    const QString name = font ? font->gid2name(gid, fontIndex) : QString();
    QString text = tr("Replace existing bitmap for glyph %1 (%2)").arg(numberOf(gid)).arg(name);
    // The hints are bits: 1 mentions the control key, 2 the shift key, and 3 both with a comma
    // between. Other values show no hint.
    if (hints >= 1 && hints <= 3) {
        text += "\n(";
        if (hints & 1)
            text += tr("use control key to keep the target");
        if (hints == 3)
            text += ", ";
        if (hints & 2)
            text += tr("use shift key to skip dialogs");
        text += ")";
    }
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Question;
    r.parent = dialogParent();
    r.title = tr("Replace Bitmap");
    r.text = text;
    r.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    r.defaultButton = QMessageBox::NoButton;
    if (QZYNModal::ask(r).button == QMessageBox::Ok)
        return true;
    QZYNApplication::uWarning(
        tr("[NOTE] User refused to replace existing glyph %1 (%2).").arg(numberOf(gid)).arg(name), true);
    return false;
}

// ---------------------------------------------------------------- strikes and imports

void OTFBitmapFunction::newStrike()
{
    int ppem = newStrikeSize();
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    const bool haveFont = getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr);
    QString error;
    if (haveFont) {
        if (newStrikeDialog(true, ppem, m_autofill)) {
            std::vector<ZYNGid> gids;
            // With autofill off the list stays empty, and createNewStrike then makes the strike
            // without rendering glyphs into it.
            if (m_autofill) {
                const int n = font->numGlyphs(fontIndex);
                gids.reserve(size_t(std::max(n, 0)));
                for (int g = 0; g < n; ++g)
                    gids.push_back(zynGidNumber(unsigned(g)));
            }
            error = createNewStrike(font, fontIndex, ppem, ppem, &gids);
        }
    } else {
        error = tr("[ERROR] Failed to create a new strike, font information not availble.");
    }
    if (!error.isEmpty())
        QZYNApplication::uWarning(error, true);
}

QString OTFBitmapFunction::createNewStrike(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY,
                                           const std::vector<ZYNGid> *gids)
{
    double upm = 1000, xMin, yMin, xMax, yMax, asc, desc, tAsc, tDesc, wAsc, wDesc;
    int flags = 0;
    font->loadFontData(fontIndex, upm, xMin, yMin, xMax, yMax, asc, desc, tAsc, tDesc, wAsc, wDesc, flags);
    const QZYNImage image(upm, ppemX, ppemY);
    setEBFileNodePrefs();
    // Storing an image for no glyph is what creates the strike. Whether that worked is judged by
    // looking the size up in the table afterwards.
    font->setImage(fontIndex, ZYNGlyphIndex::NoIndex, image);
    clearEBFileNodePrefs();
    QString error;
    const int index = findSizeIndexByPpem(ppemX, ppemY);
    if (index == -1) {
        error = tr("[ERROR] Failed to create a new strike with xem = %1, yem = %2.").arg(ppemX).arg(ppemY);
    } else {
        // setCurrentIndex does not send activated, so fitToSizeIndex is called by hand. It also
        // binds m_strike to the new strike, which the rendering below fills.
        if (m_sizeCombo) {
            const bool blocked = m_sizeCombo->blockSignals(true);
            m_sizeCombo->setCurrentIndex(index);
            m_sizeCombo->blockSignals(blocked);
        }
        fitToSizeIndex();
    }
    if (error.isEmpty() && gids && !gids->empty()) {
        const QString e = importFreeTypeBitmaps(font, fontIndex, ppemX, ppemY, *gids);
        if (!e.isEmpty())
            error = tr("[ERROR] Initialize strike, %1.").arg(e);
    }
    return error;
}

// Makes sure a strike is selected, asking for a new one if none is. After false, an empty error
// means that the user cancelled or the problem was already reported; a text is left for the caller
// to report.
bool OTFBitmapFunction::importStrike(QZYNffFont *font, unsigned fontIndex, int &ppemX, int &ppemY, QString &error)
{
    if (getPpemXY(ppemX, ppemY))
        return true;
    int ppem = newStrikeSize();
    bool fill = false;
    if (!newStrikeDialog(false, ppem, fill))
        return false;
    const QString e = createNewStrike(font, fontIndex, ppem, ppem, nullptr);
    if (!e.isEmpty()) {
        QZYNApplication::uWarning(e, true);
        return false;
    }
    if (getPpemXY(ppemX, ppemY))
        return true;
    error = tr("size information not available");
    return false;
}

// The caller owns the returned image. Null means failure, and tooLarge is filled only when the
// size was the reason, so callers can tell the two apart by its validity.
QImage *OTFBitmapFunction::readImageFile(const QString &path, QSize *tooLarge) const
{
    QImageReader reader(path);
    // The format is taken from the data, so a wrong file extension does not matter.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size comes from the file's header: a picture no strike glyph can
    // hold is refused before it is decoded.
    if (size.isValid() && (size.width() > MaxImageSide || size.height() > MaxImageSide)) {
        if (tooLarge)
            *tooLarge = size;
        return nullptr;
    }
    auto *image = new QImage(reader.read());
    // Checked again after decoding, because not every format can report a size in advance.
    if (!image->isNull() && (image->width() > MaxImageSide || image->height() > MaxImageSide)) {
        if (tooLarge)
            *tooLarge = image->size();
        delete image;
        return nullptr;
    }
    if (image->isNull()) {
        delete image;
        return nullptr;
    }
    return image;
}

QString OTFBitmapFunction::tooLargeText(const QSize &size) const
{
    QZYNffFont *font = itemFont();
    const unsigned g = item ? item->gid : QZYNffCharacter::NoGlyph;
    const QString name =
        font && g != QZYNffCharacter::NoGlyph ? font->gid2name(zynGidNumber(g), item->fontIndex) : QString();
    return tr("unable to set bitmap of size %1 x %2 for glyph %3 (%4)")
        .arg(size.width())
        .arg(size.height())
        .arg(g == NoIndex ? -1 : int(g))
        .arg(name);
}

void OTFBitmapFunction::importBmpFile()
{
    QZYNPathSelStandard selector(nullptr, {"*.bmp", "*"}, {tr("BMP files"), tr("All files")}, 0,
                                 QStringLiteral("/pathsel/bmp"), QString());
    selector.settingsIO(QZYNSettings::Read);
    const QString path = selector.OpenGetPath();
    // Cancelling the file choice ends here without a message and without storing the selector's
    // settings. After a choice they are stored even if the import fails.
    if (path.isEmpty())
        return;
    QString error;
    QSize tooLarge;
    QImage *image = readImageFile(path, &tooLarge);
    if (!image)
        error = tooLarge.isValid() ? tooLargeText(tooLarge)
                                   : tr("unable to read file \"%1\"").arg(QFileInfo(path).fileName());
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    if (image) {
        if (!getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr)) {
            error = tr("font information not available");
        } else {
            int ppemX = 0, ppemY = 0;
            if (importStrike(font, fontIndex, ppemX, ppemY, error))
                error = importImage(font, fontIndex, ppemX, ppemY, *image);
        }
    }
    if (!error.isEmpty())
        QZYNApplication::uWarning(tr("[ERROR] Bitmap import failed, %1.").arg(error), true);
    delete image;
    selector.settingsIO(QZYNSettings::Write);
}

QString OTFBitmapFunction::importImage(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY,
                                       const QImage &source)
{
    ZYNGid target = zynGidNone();
    if (item && item->gid != QZYNffCharacter::NoGlyph)
        target = zynGidNumber(item->gid);
    // Shift skips the question only if the item shows a glyph, since there is no target to fall
    // back on otherwise. A cancelled dialog returns an empty text, because the user has already
    // been told.
    if (!isNumber(target) || !shiftHeld())
        if (!targetGidDialog(font, fontIndex, target))
            return QString();
    const unsigned t = numberOf(target);
    const int existing = findStrikeIndexByGid(t, true);
    // The existing bitmap is brought into view before the question whether to replace it.
    if (existing != -1 && m_strikeScroll)
        m_strikeScroll->setValue(existing);
    // Shift is read afresh here, so it may be pressed or released while the first dialog is open.
    if (existing != -1 && !shiftHeld())
        if (!replaceExistingDialog(font, fontIndex, target, 2))
            return QString();
    const QString failure = tr("unable to set bitmap of size %1 x %2 for glyph %3 (%4)")
                                .arg(ppemX)
                                .arg(ppemY)
                                .arg(t)
                                .arg(font->gid2name(target, fontIndex));
    if (source.width() > MaxImageSide || source.height() > MaxImageSide)
        return failure;
    double upm = 1000, xMin, yMin, xMax, yMax, asc, desc = 0, tAsc, tDesc, wAsc, wDesc;
    int flags = 0;
    font->loadFontData(fontIndex, upm, xMin, yMin, xMax, yMax, asc, desc, tAsc, tDesc, wAsc, wDesc, flags);
    // The source picture is turned into an image of ppemX by ppemY, placed with the font's units
    // per em and descender.
    const QZYNImage image(upm, desc, ppemX, ppemY, source);
    // The record holds bearings and advance in bytes: a bitmap that leaves
    // them is refused here, before anything is stored.
    SfntEblcStrikeGlyph probe{};
    const bool fits = image.toStrike(&probe);
    ste_info probeInfo;
    ste_set(1, &probe, sizeof(probe), SfntEblcStrikeGlyph_info, nullptr, nullptr, &probeInfo);
    // The probe's contents are freed before the result is acted on, so both outcomes leave nothing
    // behind.
    ste_free(&probeInfo, 0);
    if (!fits)
        return failure;
    const ZYNGlyphIndex glyphIndex = font->gid2index(target, fontIndex);
    setEBFileNodePrefs();
    const bool ok = font->setImage(fontIndex, glyphIndex, image);
    clearEBFileNodePrefs();
    if (!ok)
        return failure;
    // The position is looked up anew because an added glyph shifts those after it: with 3 and 7 in
    // the strike, adding 5 moves 7 from position 1 to 2.
    showStrikeIndex(findStrikeIndexByGid(t, true));
    return QString();
}

void OTFBitmapFunction::showStrikeIndex(int s)
{
    // Setting the scroll bar to its present value sends no signal, so in that case the glyph is
    // refreshed directly.
    if (s == -1 || s == strikeindex() || !m_strikeScroll)
        fitToStrikeIndex();
    else
        m_strikeScroll->setValue(s);
}

// Renders the glyphs into a copy of the strike and swaps the copy in at the end, so an error on
// the way leaves the strike untouched. A refused replacement is no error: it ends the loop, and
// the glyphs finished before it are still stored.
QString OTFBitmapFunction::importFreeTypeBitmaps(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY,
                                                 const std::vector<ZYNGid> &gids)
{
    QString error;
    ZYNGid target = zynGidNone(), last = zynGidNone();
    waitCursor();
    bool skip = shiftHeld();
    // Control redirects a single glyph's rendering to the glyph on show instead of its own id.
    // With several glyphs they would all land on one target, so it does not apply.
    const bool keep = ctrlHeld() && gids.size() == 1 && item && item->gid != QZYNffCharacter::NoGlyph;
    const ZYNGid shown = item ? item->glyphId() : zynGidNone();

    SfntEblcStrike copy{};
    ste_info copyInfo;
    ste_set(1, &copy, sizeof(copy), SfntEblcStrike_info, nullptr, nullptr, &copyInfo);
    bool copied = false;
    size_t used = 0;
    auto *list = qobject_cast<QZYNffEBLCStrikeList *>(m_strike.node());
    SfntEblcStrike *strike = list ? static_cast<SfntEblcStrike *>(list->intern()) : nullptr;
    if (!strike) {
        error = tr("internal strike list not available");
    } else {
        ste_info from;
        ste_set(1, strike, sizeof(*strike), SfntEblcStrike_info, nullptr, nullptr, &from);
        if (ste_copy(&copyInfo, &from, 0) != STE_OK)
            error = tr("unable to copy internal strike list");
        else
            copied = true;
    }
    // Maps each glyph id in the copy to its index, to tell replacements from additions. It is
    // filled after the call that may remove entries, so the indexes fit the array as it then
    // stands.
    std::map<ZYNGid, unsigned, GidLess> existing;
    if (error.isEmpty()) {
        ste_remove_multi_sub(&copy, 0, SfntEblcStrike_info, nullptr);
        for (uint32_t i = 0; i < copy.numGlyphs; ++i)
            existing[zynGidNumber(copy.pGlyph[i].gid)] = i;
        used = copy.numGlyphs;
        // Room is made for the case that each glyph is new. With 10 entries and 3 glyphs the array
        // grows to 13; if 2 of them replace old entries, used ends at 11 and the rest is cut off
        // after the loop.
        if (ste_resize_sub(&copy, 0, SfntEblcStrike_info, used + gids.size()) != STE_OK)
            error = tr("unable to extend internal strike list");
    }
    for (size_t k = 0; k < gids.size() && error.isEmpty(); ++k) {
        const ZYNGid g = gids[k];
        QZYNImage *image = nullptr;
        ZYNGlyphIndex glyphIndex;
        // An id without a type or without a glyph in the font skips rendering and ends as the same
        // error as a failed rendering.
        if (uclGidType(&g) != UCLNoType && (glyphIndex = font->gid2index(g, fontIndex)) != ZYNGlyphIndex::NoIndex)
            image = font->loadImage(fontIndex, glyphIndex, ppemX, ppemY,
                                    QZYNffFont::LoadRenderFallback | QZYNffFont::LoadGridFit);
        if (!image) {
            error = tr("unable to render bitmap for glyph %1").arg(numberOf(g));
            break;
        }
        target = keep ? shown : g;
        long slot = -1;
        const auto found = existing.find(target);
        if (found != existing.end()) {
            if (!skip) {
                // The wait cursor is lifted for the question and set again on both ways out,
                // keeping the calls paired.
                restoreCursor();
                const int s = findStrikeIndexByGid(numberOf(target), true);
                int hints = 2;
                if (s == -1 || s == strikeindex()) {
                    fitToStrikeIndex();
                } else {
                    if (m_strikeScroll)
                        m_strikeScroll->setValue(s);
                    // The control key is worth mentioning only for a single glyph whose target was
                    // not the one on show.
                    hints = gids.size() == 1 ? 3 : 2;
                }
                if (!replaceExistingDialog(font, fontIndex, target, hints)) {
                    last = target;
                    delete image;
                    waitCursor();
                    break;
                }
                // Holding shift while answering suppresses the questions for the remaining glyphs.
                skip = shiftHeld();
                waitCursor();
            }
            slot = long(found->second);
        }
        if (slot == -1)
            slot = long(used++);
        if (image->toStrike(&copy.pGlyph[slot])) {
            copy.pGlyph[slot].gid = uint16_t(numberOf(target));
            last = target;
        } else {
            error = tr("strike conversion error for glyph %1").arg(numberOf(target));
        }
        delete image;
    }
    if (error.isEmpty() && used < copy.numGlyphs
        && ste_resize_sub(&copy, 0, SfntEblcStrike_info, used) != STE_OK)
        error = tr("unable to reduce internal strike list");
    if (error.isEmpty()) {
        // The node may have gone while a question was open.
        list = qobject_cast<QZYNffEBLCStrikeList *>(m_strike.node());
        strike = list ? static_cast<SfntEblcStrike *>(list->intern()) : nullptr;
        if (!strike) {
            error = tr("internal strike list not available");
        } else {
            ste_info own;
            ste_set(1, strike, sizeof(*strike), SfntEblcStrike_info, nullptr, nullptr, &own);
            // The old contents are freed before the members are overwritten, as their pointers
            // would be lost otherwise.
            ste_free(&own, 0);
            strike->flags = copy.flags;
            strike->numGlyphs = copy.numGlyphs;
            strike->pGlyph = copy.pGlyph;
            // The glyph array now belongs to the strike. Emptying the copy and clearing copied
            // keeps the clean-up at the end from freeing it a second time.
            copy = SfntEblcStrike{};
            copied = false;
            list->setIntern(strike);
            if (QZYNffFile *file = item ? item->fileNode.owner() : nullptr)
                file->fixupSelection(QZYNffSelection(list->nodepath()->constData()), 5, true);
        }
    }
    // Shows the last glyph handled, also after an error or a refusal. If there was none, the
    // current position is refreshed.
    showStrikeIndex(isNumber(last) ? findStrikeIndexByGid(numberOf(last), true) : strikeindex());
    if (copied)
        ste_free(&copyInfo, 0);
    restoreCursor();
    return error;
}

// ---------------------------------------------------------------- drag and drop

void OTFBitmapFunction::dropImage()
{
    delete m_droppedImage;
    m_droppedImage = nullptr;
}

void OTFBitmapFunction::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty()) {
        m_droppedGids.clear();
        event->ignore();
        return;
    }
    // Only the first URL of the drag is considered.
    const QUrl url = data->urls().first();
    QString path;
    unsigned fontIndex = NoIndex;
    std::vector<ZYNGid> ids;
    QZYNffFont::fromUrl(url, &path, &fontIndex, &ids);
    // Without a fragment the URL names no font in the file, so a plain link to an open file does
    // not count as a drag of glyphs.
    if (url.fragment().isEmpty())
        fontIndex = NoIndex;
    // For a file that is already open, only glyphs of the very font on show are accepted; it is
    // not tried as a picture. Other paths are read as image files.
    if (QZYNffFile *file = QZYNffDisplay::getFileNodeByPath(path)) {
        QZYNffFont *font = QZYNffFont::fontInterface(file);
        const int count = font && fontIndex != NoIndex ? font->numGlyphs(fontIndex) : 0;
        const bool sameFont = item && file == item->fileNode.owner() && fontIndex != NoIndex
                              && fontIndex == item->fontIndex && !ids.empty() && isNumber(ids.front());
        // Every glyph id is checked against the font: the renderings of the
        // drop take them as they come.
        const ZYNGid *outside = nullptr;
        for (const ZYNGid &g : ids)
            if (!outside && (!isNumber(g) || int(numberOf(g)) >= count))
                outside = &g;
        if (sameFont && outside)
            QZYNApplication::uWarning(tr("[ERROR] %1").arg(tr("Glyph identifier %1 out of range 0 - %2.")
                                                                .arg(uclGidNumber(outside))
                                                                .arg(count - 1)),
                                      true);
        // Accepting glyph ids drops any image from an earlier drag, and the image branch clears
        // the ids, so an accepted drag leaves one kind of source for dropEvent.
        if (sameFont && !outside) {
            dropImage();
            m_droppedGids = ids;
            event->accept();
            return;
        }
        m_droppedGids.clear();
        dropImage();
        event->ignore();
        return;
    }
    m_droppedGids.clear();
    dropImage();
    QSize tooLarge;
    // The picture is decoded on entering, so the drag can be refused at once; it is then held
    // until the drop or the next drag replaces it.
    m_droppedImage = readImageFile(path, &tooLarge);
    if (m_droppedImage) {
        event->accept();
        return;
    }
    if (tooLarge.isValid())
        QZYNApplication::uWarning(tr("[ERROR] Bitmap import failed, %1.").arg(tooLargeText(tooLarge)), true);
    event->ignore();
}

void OTFBitmapFunction::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    restoreCursor();
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    QString error;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr)) {
        error = tr("font information not available");
    } else {
        int ppemX = 0, ppemY = 0;
        // If no strike is selected this may open the dialog for a new one. A cancelled dialog
        // leaves error empty, and the drop ends silently.
        if (importStrike(font, fontIndex, ppemX, ppemY, error)) {
            if (!m_droppedGids.empty())
                error = importFreeTypeBitmaps(font, fontIndex, ppemX, ppemY, m_droppedGids);
            else if (m_droppedImage)
                error = importImage(font, fontIndex, ppemX, ppemY, *m_droppedImage);
            else
                error = tr("source bitmap not specified");
        }
    }
    if (!error.isEmpty())
        QZYNApplication::uWarning(tr("[ERROR] Bitmap import failed, %1.").arg(error), true);
    dropImage();
    event->accept();
}
