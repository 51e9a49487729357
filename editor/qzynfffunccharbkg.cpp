/*
 * Shows a second glyph behind the edited one, places it by an alignment and an offset, and can
 * exchange the two. The settings live in current, and updateBackgroundItem() turns them into the
 * item m_bkg, which the tool creates, fills and deletes. Offsets are whole units of the background
 * font; m_offsetsUpm records the size they were made for and has to change together with them. If
 * the glyph follows the foreground, two encoding lists translate its number by way of Unicode. A
 * right drag writes a new offset, and swap() rewrites font, glyph and offsets for the reversed
 * roles.
 */
#include "qzynfffunccharbkg.h"

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <cmath>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzyncharsettings.h"
#include "qzyneditor.h"
#include "qzyngraphicseditorscene.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharset.h"
#include "qzynfffile.h"
#include "qzynfffontinfo.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"
#include "ucl.h"

namespace {

// Uses the context FN, which must match the marks at the callers; trB() serves the warnings, which
// have a context of their own.
QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trB(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharBkg", text);
}

const int Activities = QZYNEditorFunction::MouseMove | QZYNEditorFunction::MousePress |
                       QZYNEditorFunction::MouseRelease;

bool isFontFile(const QZYNffFile *file)
{
    // No file counts as format 0 and is refused. Accepted are the formats 5 to 13 and 15, so 14 is
    // left out.
    const int f = file ? file->format() : 0;
    return (f >= 5 && f <= 13) || f == 15;
}

// The background display settings as stored.
QZYNCharSettings bkgSettings()
{
    QZYNCharSettings s;
    s.setDefaults(2);
    s.settingsIO(QZYNSettingsKeys::glyphEditorBackground(), QZYNSettings::Read);
    return s;
}

// Rounded half up (floor of value + 0.5), 0 for a value that is no number.
long roundUp(double v)
{
    // Infinities are caught as well as NaN: converting either to long is undefined.
    if (!std::isfinite(v))
        return 0;
    // Halves go upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2. std::lround would
    // give -3 for the second.
    return long(std::floor(v + 0.5));
}

double advanceOf(const QZYNffCharacter *c)
{
    // Side bearings plus outline width plus xAdvance: 50 + 500 + 40 with an xAdvance of 10 makes
    // 600.
    return c->lsb + (c->xMax - c->xMin) + c->rsb + c->xAdvance;
}

} // namespace

void init_bkg_parameter(QZYNffFuncCharBkgParam &p)
{
    PClear(p);
    // Set after the clear, which would otherwise overwrite it.
    p.gid = QZYNffCharacter::NoGlyph;
    p.showflags = bkgSettings().showflags();
}

void update_units_per_em(QZYNffFuncCharBkgParam &p)
{
    // Stays 0 when the file is no font or gives no usable size; scale_parameter() then takes
    // StoredBody in its place.
    p.unitsPerEm = 0;
    QZYNffFont *font = isFontFile(p.file) ? QZYNffFontInfo::fontInterfaceOf(p.file) : nullptr;
    if (!font)
        return;
    // The array only receives the values that loadFontData() returns besides the size.
    double upm = 0, d[10];
    int flags = 0;
    if (font->loadFontData(p.fontIndex, upm, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], flags) &&
        std::isfinite(upm) && upm > 0)
        p.unitsPerEm = upm;
}

// Converts all offsets from one body to another, where a body of 0 stands for StoredBody. From
// 1000 to 2000 the factor is 2 and an offset of 30 becomes 60. Rounding makes the way back inexact
// for small bodies: 3 from 2000 to 1000 gives 2, and 2 returns as 4.
void scale_parameter(QZYNffFuncCharBkgParam &p, double fromBody, double toBody)
{
    if (fromBody == 0)
        fromBody = QZYNLength::StoredBody;
    if (toBody == 0)
        toBody = QZYNLength::StoredBody;
    const double f = toBody / fromBody;
    for (int i = 0; i < QZYNffFuncCharBkgParam::Alignments; ++i) {
        // The limits are symmetric and leave out the lowest int32_t, so a scaled offset can be
        // negated without overflow.
        p.xoff[i] = int32_t(qBound<long>(-2147483647, std::lround(p.xoff[i] * f), 2147483647));
        p.yoff[i] = int32_t(qBound<long>(-2147483647, std::lround(p.yoff[i] * f), 2147483647));
    }
}

int bkgAlignment(int posId)
{
    // Maps anything outside the offset arrays to alignment 0, so the result can be used as an
    // index directly.
    return posId >= 0 && posId < QZYNffFuncCharBkgParam::Alignments ? posId : 0;
}

QZYNffFuncCharBkg::QZYNffFuncCharBkg(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    // Both lists must be initialised before anything can release them, since releaseEncodings()
    // and the destructor call uclExit() without a test.
    uclInit(&m_frgList);
    uclInit(&m_bkgList);
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Background Glyph")), QZYNIcon("background"),
                          QZYNShortcut::ToolBackground, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))),
                          fn(QT_TRANSLATE_NOOP("FN", "Tools")), QStringLiteral("Transformation Actions"),
                          QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    init_bkg_parameter(current);
    // Starts disabled; updateSwapAction() enables it once there is a background glyph to swap
    // with.
    m_swap = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Swap Background")), SLOT(swap()), Disabled,
                                  false, true);
    if (m_swap)
        m_swap->setIcon(QZYNIcon("background"));
    // A change of the preferences reaches the background through updateShowflags().
    if (QZYNApplication *app = QZYNApplication::instance())
        connect(app, SIGNAL(prefsChanged()), this, SLOT(updateShowflags()));
}

QZYNffFuncCharBkg::~QZYNffFuncCharBkg()
{
    if (m_bkg) {
        // The tool owns the item even while the scene shows it, so it is taken out first and then
        // deleted.
        if (QGraphicsScene *s = m_bkg->scene())
            s->removeItem(m_bkg);
        delete m_bkg;
    }
    uclExit(&m_frgList);
    uclExit(&m_bkgList);
}

int QZYNffFuncCharBkg::checkP() const
{
    // The value 2 is added only while the glyph number is taken from the foreground.
    return current.matchForeground ? 3 : 1;
}

void QZYNffFuncCharBkg::tellP(const P &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharBkg::connectW(QZYNffCharBkgParamWidget *w)
{
    // The page is kept because fileDestroyed() has to reach its check box directly.
    m_page = w;
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNffFuncCharBkgParam &)), this,
                           SLOT(setParameter(const QZYNffFuncCharBkgParam &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffFuncCharBkgParam &)), w,
                           SLOT(setParameter(const QZYNffFuncCharBkgParam &)), true);
}

void QZYNffFuncCharBkg::setParameter(const QZYNffFuncCharBkgParam &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharBkg::updateShortcuts()
{
    QZYNffFuncCharSimpleTool::updateShortcuts();
    if (m_swap)
        uShortcuts.updateAST(m_swap, QZYNShortcut::CharBkgSwap);
}

void QZYNffFuncCharBkg::updateActivities()
{
    changeActivity(!action || action->isChecked(), Activities);
}

void QZYNffFuncCharBkg::updateMainWindow(QMainWindow *window, bool remove)
{
    QZYNffFuncCharSimpleTool::updateMainWindow(window, remove);
    if (!window || !m_swap)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Edit"))),
                            fn(QT_TRANSLATE_NOOP("FN", "Edit")), {m_swap}, remove);
    if (remove)
        return;
    // swap() leaves the request while it emits functionChanged and clears it afterwards. Request 1
    // blocks the view before the glyphs change, and request 2 recentres it before letting it paint
    // again, so the jump between the two states stays hidden.
    if (m_viewRequest == 1) {
        blockGraphicsView(window, true);
    } else if (m_viewRequest == 2) {
        recentre(window);
        blockGraphicsView(window, false);
    }
}

void QZYNffFuncCharBkg::recentre(QMainWindow *window)
{
    auto *view = qobject_cast<QGraphicsView *>(window->centralWidget());
    if (!view || !m_bkg)
        return;
    const QWidget *port = view->viewport();
    const QPointF c = view->mapToScene(QPoint(port->width() / 2, port->height() / 2));
    // With the foreground at the scene origin, a background that lay 40 to the right lies 40 to
    // the left after a swap. Moving the centre from 300 to 260 keeps both outlines at the same
    // place on the screen.
    view->centerOn(c + m_bkg->pos());
}

// ---------------------------------------------------------------- settings and units

void QZYNffFuncCharBkg::updateP()
{
    // The offsets belong to the font size in m_offsetsUpm. When the font's size differs, they are
    // converted once and the new size is noted; without that note each later call would scale them
    // again.
    if (current.unitsPerEm != m_offsetsUpm) {
        scale_parameter(current, m_offsetsUpm, current.unitsPerEm);
        m_offsetsUpm = current.unitsPerEm;
    }
    // A closed file must never be used again: its closing clears the record.
    if (m_watched != current.file) {
        if (m_watched)
            disconnect(m_watched, SIGNAL(destroyed(QObject *)), this, SLOT(fileDestroyed(QObject *)));
        m_watched = current.file;
        if (m_watched)
            connect(m_watched, SIGNAL(destroyed(QObject *)), this, SLOT(fileDestroyed(QObject *)));
    }
}

void QZYNffFuncCharBkg::fileDestroyed(QObject *file)
{
    // Only the address is compared, because the file is already being destroyed. A file that is no
    // longer the current one needs no action.
    if (static_cast<QObject *>(current.file) != file)
        return;
    // Everything tied to the file is cleared in one step. Setting unitsPerEm and m_offsetsUpm both
    // to 0 leaves updateP() no difference to convert.
    P p = current;
    p.file = nullptr;
    p.fontIndex = 0;
    p.gid = QZYNffCharacter::NoGlyph;
    p.showBackground = 0;
    p.unitsPerEm = 0;
    // The offsets stay in their units; no font of that size is left to rescale from.
    m_offsetsUpm = 0;
    {
        // Keeps parameterChanged from reaching the page while the new values are set.
        const QSignalBlocker block(this);
        setParameterValue(p);
    }
    // The page's controls must not be read now: its font selector still
    // holds the file. It only stops showing the background; the list of
    // files that follows the closing brings its font choice up to date.
    if (m_page) {
        const QSignalBlocker block(m_page->ui.m_show_checkbox);
        m_page->ui.m_show_checkbox->setChecked(false);
    }
    if (m_bkg) {
        if (QGraphicsScene *s = m_bkg->scene())
            s->removeItem(m_bkg);
        delete m_bkg;
        m_bkg = nullptr;
    }
    releaseEncodings();
    updateSwapAction();
}

void QZYNffFuncCharBkg::settingsIO(QZYNSettings::IOMode mode)
{
    P c = current;
    // Offsets are stored for StoredBody, so the stored numbers do not depend on the font in use.
    // The conversion is made on a copy and leaves current as it is.
    scale_parameter(c, c.unitsPerEm, QZYNLength::StoredBody);
    // The alignment takes the low three bits, matching adds 8 and showing adds 16: alignment 3
    // with both on is stored as 27. Reading takes 27 & 7 = 3 and finds both bits set.
    int flags = (bkgAlignment(c.posId) & 7) | (c.matchForeground ? 8 : 0) | (c.showBackground ? 16 : 0);
    using QZYNSettingsKeys::functionKey;
    constexpr QZYNValueType offset = QZYNffCharBkgParamWidget::OffsetField;
    for (int i = 0; i < P::Alignments; ++i) {
        uSet.io(functionKey(QStringLiteral("bkg/xoff%1").arg(i)), c.xoff[i], mode, offset);
        uSet.io(functionKey(QStringLiteral("bkg/yoff%1").arg(i)), c.yoff[i], mode, offset);
    }
    uSet.numberIO(functionKey("bkg/flags"), flags, mode);
    if (mode != QZYNSettings::Read)
        return;
    // An alignment of 5 to 7 would index past the five offsets.
    c.posId = bkgAlignment(flags & 7);
    c.matchForeground = (flags >> 3) & 1;
    c.showBackground = (flags >> 4) & 1;
    // Back into the units of the present font, the reverse of the conversion above.
    scale_parameter(c, QZYNLength::StoredBody, c.unitsPerEm);
    setParameterValue(c);
}

// ---------------------------------------------------------------- placement

void QZYNffFuncCharBkg::scales(const QZYNffCharacterItem *it, double &sx, double &sy, double &ux, double &uy)
{
    // Without an item all four are 0, which the callers test for before dividing.
    sx = it ? it->trans.viewSizeX : 0;
    sy = it ? it->trans.viewSizeY : 0;
    ux = it ? it->trans.glyphSizeX : 0;
    uy = it ? it->trans.glyphSizeY : 0;
}

// Converts background units to scene distances. With a view size of 500 for a glyph size of 1000,
// 7 units are 3.5 in the scene. A glyph size of 0 gives 0.
QPointF QZYNffFuncCharBkg::charToScene(long x, long y) const
{
    double sx, sy, ux, uy;
    scales(m_bkg, sx, sy, ux, uy);
    return QPointF(ux != 0 ? x * sx / ux : 0, uy != 0 ? y * sy / uy : 0);
}

// The reverse of charToScene(), rounded to whole units: in the same example a distance of 3.3 is
// 6.6 units and becomes 7.
void QZYNffFuncCharBkg::sceneToChar(const QPointF &p, long &x, long &y) const
{
    double sx, sy, ux, uy;
    scales(m_bkg, sx, sy, ux, uy);
    x = sx != 0 ? roundUp(p.x() / sx * ux) : 0;
    y = sy != 0 ? roundUp(p.y() / sy * uy) : 0;
}

QPointF QZYNffFuncCharBkg::fitOffset(const QPointF &d) const
{
    long x = 0, y = 0;
    sceneToChar(d, x, y);
    // Going to units and back snaps the distance to the background's unit grid: 3.3 turns into
    // 3.5.
    return charToScene(x, y);
}

// Gives the position for an alignment before any offset: 0 is the foreground's own origin, 1
// matches the advance ends, 2 the left edges, 3 the right edges and 4 the centres. The shift is
// horizontal in each case. For a foreground from 100 to 500 and a background from 50 to 350, the
// shifts for 2, 3 and 4 are 50, 150 and 100.
QPointF QZYNffFuncCharBkg::calcBkgItemPosition(int id) const
{
    if (!item)
        return QPointF(0, 0);
    double e = 0;
    if (m_bkg && id >= 1 && id <= 4) {
        const QRectF f = item->CharacterRect(), b = m_bkg->CharacterRect();
        switch (id) {
        case 1: {
            double sx, sy, ux, uy, bsx, bsy, bux, buy;
            scales(item, sx, sy, ux, uy);
            scales(m_bkg, bsx, bsy, bux, buy);
            // The two fonts may differ in units, so each advance is converted with its own item's
            // scale before they are subtracted.
            e = (ux != 0 ? advanceOf(item) * sx / ux : 0) - (bux != 0 ? advanceOf(m_bkg) * bsx / bux : 0);
            break;
        }
        case 2:
            e = f.left() - b.left();
            break;
        case 3:
            e = f.right() - b.right();
            break;
        default:
            e = (f.left() + 0.5 * f.width()) - (b.left() + 0.5 * b.width());
            break;
        }
    }
    return item->pos() + QPointF(e, 0);
}

QPointF QZYNffFuncCharBkg::fitPosition(const QPointF &p) const
{
    // The grid starts at the foreground's origin, not at the aligned position, so that the
    // background always lies whole units away from the foreground.
    const QPointF base = calcBkgItemPosition(0);
    return base + fitOffset(p - base);
}

void QZYNffFuncCharBkg::updateBkgItemPosition()
{
    if (!item || !m_bkg)
        return;
    const int id = bkgAlignment(current.posId);
    // The aligned position may fall between units, so the sum is snapped as a whole instead of the
    // offset alone.
    m_bkg->setPos(fitPosition(calcBkgItemPosition(id) + charToScene(current.xoff[id], current.yoff[id])));
}

// ---------------------------------------------------------------- showing

void QZYNffFuncCharBkg::execute()
{
    updateBackgroundItem();
    updateForegroundItem(true);
}

void QZYNffFuncCharBkg::updateSwapAction()
{
    // Swapping needs a background item with both a file and a real glyph, since these become the
    // foreground.
    if (m_swap)
        m_swap->setEnabled(m_bkg && m_bkg->fileNode.owner() && m_bkg->gid != QZYNffCharacter::NoGlyph);
}

// Brings the item in line with current in one of three ways: it is deleted when not to be shown,
// created when absent, or otherwise changed within an edit. In the last two the order is the same:
// font, encoding lists, glyph, load flag, settings and finally position, as each step uses what
// the earlier ones set.
void QZYNffFuncCharBkg::updateBackgroundItem()
{
    if (!current.showBackground) {
        if (!m_bkg)
            return;
        if (QGraphicsScene *s = m_bkg->scene())
            s->removeItem(m_bkg);
        delete m_bkg;
        // Cleared before updateSwapAction(), which reads the pointer.
        m_bkg = nullptr;
        updateFrgBkgEncoding();
        updateSwapAction();
        return;
    }
    if (!m_bkg) {
        m_bkg = new QZYNffCharacterItem(nullptr, nullptr);
        m_bkg->setZValue(1000.0);
        m_bkg->setFontInfo(current.file, current.fontIndex);
        updateFrgBkgEncoding();
        updateBkgItemGid();
        updateBkgLoadFlags();
        updateBkgItemSettings();
        if (editorScene())
            editorScene()->addItem(m_bkg);
        // Placed last, because the alignments measure the rectangle of the glyph just loaded.
        updateBkgItemPosition();
        return;
    }
    if (!m_bkg->beginEdit())
        return;
    if (m_bkg->fileNode.owner() != current.file || m_bkg->fontIndex != current.fontIndex) {
        // The lists depend on the pair of fonts and are rebuilt only when the background's file or
        // index changed.
        m_bkg->setFontInfo(current.file, current.fontIndex);
        updateFrgBkgEncoding();
    }
    updateBkgItemGid();
    updateBkgLoadFlags();
    updateBkgItemSettings();
    m_bkg->endEdit();
    updateBkgItemPosition();
}

void QZYNffFuncCharBkg::updateBkgItemSettings()
{
    if (!m_bkg)
        return;
    QZYNCharSettings s = bkgSettings();
    // The stored settings supply everything but the show flags, which come from the parameters.
    s.setShowflags(current.showflags);
    m_bkg->changeSettings(s);
}

void QZYNffFuncCharBkg::updateBkgLoadFlags()
{
    if (!m_bkg || !item)
        return;
    // The item loads the saved outline exactly when it shows the glyph being edited: same file,
    // same font index and same glyph. This compares the item's gid, so updateBkgItemGid() has to
    // run first.
    const bool itself = m_bkg->fileNode.owner() == item->fileNode.owner() && m_bkg->fontIndex == item->fontIndex &&
                        m_bkg->gid == item->gid;
    if (m_bkg->loadSavedOutline == itself)
        return;
    m_bkg->loadSavedOutline = itself;
    // The glyph number is unchanged, but it is set again so that the glyph is taken up under the
    // new flag.
    m_bkg->setCharInfo(m_bkg->gid);
}

void QZYNffFuncCharBkg::updateForegroundItem(bool inEdit)
{
    if (!item)
        return;
    // The foreground's guide flag mirrors showBackground. Leaving when they already agree avoids
    // an empty edit and ends the exchange with updateCharacterFunction(), which reads the same
    // flag.
    const bool shown = item->settings.guideflags() & BackgroundGuideFlag;
    if (shown == (current.showBackground != 0))
        return;
    if (inEdit && !item->beginEdit())
        return;
    QZYNCharSettings s = item->settings;
    s.setGuideflags(current.showBackground ? s.guideflags() | BackgroundGuideFlag
                                           : s.guideflags() & ~BackgroundGuideFlag);
    item->changeSettings(s);
    if (inEdit)
        item->endEdit();
}

// ---------------------------------------------------------------- glyph choice

void QZYNffFuncCharBkg::releaseEncodings()
{
    uclExit(&m_frgList);
    uclExit(&m_bkgList);
}

void QZYNffFuncCharBkg::updateFrgBkgEncoding()
{
    // The old lists go first, so every early return below leaves them empty instead of matching an
    // earlier pair of fonts.
    releaseEncodings();
    QZYNffFont *frg = nullptr;
    unsigned frgIndex = NoIndex;
    if (!getGlyphInfo(&frg, &frgIndex, nullptr, nullptr, nullptr) || !isFontFile(current.file))
        return;
    // Within one font the glyph numbers already agree, and no translation is needed.
    if (current.file == item->fileNode.owner() && current.fontIndex == frgIndex)
        return;
    QZYNffFont *bkg = QZYNffFontInfo::fontInterfaceOf(current.file);
    if (!bkg)
        return;
    auto unicode = [](QZYNffFont *font, unsigned index, ZYNCodeGidList &list) {
        // A negative index means the font has no Unicode encoding, and loading is not tried.
        const int e = font->encodingUnicodeIndex(index);
        return e >= 0 && font->loadEncoding(index, unsigned(e), list);
    };
    const bool f = unicode(frg, frgIndex, m_frgList);
    const bool b = unicode(bkg, current.fontIndex, m_bkgList);
    bool ok = f && b;
    // If just one font has a Unicode encoding, the other gets an identity list as its counterpart.
    // If neither has one, both lists are released and the foreground's number is used as it is.
    if (f != b)
        ok = f ? bkg->fillGidIdentEncoding(current.fontIndex, m_bkgList)
               : frg->fillGidIdentEncoding(frgIndex, m_frgList);
    if (ok)
        uclSort(&m_frgList, 3);
    else
        releaseEncodings();
}

// Chooses the background glyph and shows it. With matching on, the foreground glyph is looked up
// in its list, its code is searched in the background's list, and the glyph found there is used:
// glyph 36 with code 65 becomes glyph 34 if the background maps 65 to 34. Where the chain breaks
// the result is NoGlyph. With matching off the number in current stays.
void QZYNffFuncCharBkg::updateBkgItemGid()
{
    P copy = current;
    if (copy.matchForeground && item) {
        // Default for a pair without usable lists, such as two glyphs of one font; the lookup
        // below replaces it.
        copy.gid = item->gid;
        if (uclAttrFlags(&m_frgList, 1) && uclAttrFlags(&m_bkgList, 1)) {
            UCLGid g;
            g.type = UCLNumType;
            uclGidSetNumber(&g, item->gid);
            const UCLSize i = uclFindGidB(&m_frgList, &g, 0);
            if (i == UCL_NOT_FOUND) {
                // An empty foreground is no mapping failure and gives no warning.
                if (item->gid != QZYNffCharacter::NoGlyph)
                    QZYNApplication::uWarning(
                        trB(QT_TRANSLATE_NOOP("QZYNffFuncCharBkg", "[WARNING] No unicode mapped to foreground glyph %1."))
                            .arg(item->gid),
                        true);
                copy.gid = QZYNffCharacter::NoGlyph;
            } else {
                UCLCode *code = uclEntryCode(uclIndexEntry(&m_frgList, i));
                const UCLSize j = code ? uclFindCodeB(&m_bkgList, code) : UCL_NOT_FOUND;
                if (j != UCL_NOT_FOUND) {
                    copy.gid = uclGidNumber(uclEntryGid(uclIndexEntry(&m_bkgList, j)));
                } else {
                    // An entry without a code ends in NoGlyph too, but there is no number to name
                    // in a warning.
                    if (code)
                        QZYNApplication::uWarning(trB(QT_TRANSLATE_NOOP("QZYNffFuncCharBkg",
                                                                        "[WARNING] Unicode %1 not mapped to any "
                                                                        "background glyph."))
                                                      .arg(uclCodeNumber(code)),
                                                  true);
                    copy.gid = QZYNffCharacter::NoGlyph;
                }
            }
        }
    }
    // An unchanged glyph is not loaded again.
    if (m_bkg && m_bkg->gid != copy.gid)
        m_bkg->setCharInfo(copy.gid);
    setParameterValue(copy);
    updateSwapAction();
}

// ---------------------------------------------------------------- following the glyph

void QZYNffFuncCharBkg::updateCharacterFunction()
{
    if (!item)
        return;
    // The flag on the foreground can differ from the parameter, and here the flag wins. If both
    // agree, only the glyph and its position are refreshed; otherwise showBackground takes the
    // flag's value and the item is created or deleted to suit.
    const int f = (item->settings.guideflags() & BackgroundGuideFlag) ? 1 : 0;
    if (f == (current.showBackground ? 1 : 0)) {
        if (m_bkg) {
            if (m_bkg->beginEdit()) {
                // The glyph comes before the load flag, which is decided by comparing the new
                // number with the foreground's.
                updateBkgItemGid();
                updateBkgLoadFlags();
                m_bkg->endEdit();
            }
            updateBkgItemPosition();
        }
        return;
    }
    P p = current;
    p.showBackground = f;
    setParameterValue(p);
    updateBackgroundItem();
}

void QZYNffFuncCharBkg::updateCharacterFunction(double oldBody, double)
{
    // Acts when the body was 0 before, so a background that is switched on is set up once the
    // glyph first has a size.
    if (current.showBackground && oldBody == 0) {
        updateBackgroundItem();
        updateForegroundItem(false);
    }
}

void QZYNffFuncCharBkg::updateShowflags()
{
    const QZYNCharSettings s = bkgSettings();
    // The visible item takes the new preferences at once; the parameters then receive the same
    // flags, so that a later updateBkgItemSettings() does not bring the old ones back.
    if (m_bkg)
        m_bkg->settingsIO(QZYNSettingsKeys::glyphEditorBackground(), QZYNSettings::Read, &s);
    P p = current;
    p.showflags = s.showflags();
    setParameterValue(p);
}

// ---------------------------------------------------------------- dragging

void QZYNffFuncCharBkg::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_bkg) {
        m_dragging = true;
        // The start position stays fixed through the drag, and each move adds the whole distance
        // to it. Rounding to the grid therefore does not add up from move to move.
        m_dragStart = m_bkg->pos();
    }
    event->accept();
}

void QZYNffFuncCharBkg::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::RightButton) || !m_dragging || !m_bkg)
        return;
    QPointF d = event->scenePos() - event->buttonDownScenePos(Qt::RightButton);
    // Shift holds the drag to its longer axis; at equal distances the horizontal one is kept.
    if (event->modifiers() & Qt::ShiftModifier) {
        if (std::abs(d.x()) > std::abs(d.y()))
            d.setY(0);
        else if (std::abs(d.y()) > std::abs(d.x()))
            d.setX(0);
        else
            d.setY(0);
    }
    m_bkg->setPos(fitPosition(m_dragStart + d));
}

void QZYNffFuncCharBkg::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton || !m_dragging)
        return QZYNffFuncCharSimpleTool::mouseReleaseEvent(event);
    // The drag becomes a parameter change only here; until now it moved the item alone.
    P copy = current;
    // The offsets of all alignments are cleared and only the one in use gets the new value, so
    // changing the alignment after a drag starts from an offset of 0.
    for (int i = 0; i < P::Alignments; ++i)
        copy.xoff[i] = copy.yoff[i] = 0;
    const int id = bkgAlignment(copy.posId);
    if (m_bkg) {
        long x = 0, y = 0;
        // Measured from the aligned position, because updateBkgItemPosition() adds the offset to
        // that same point.
        sceneToChar(m_bkg->pos() - calcBkgItemPosition(id), x, y);
        copy.xoff[id] = int32_t(x);
        copy.yoff[id] = int32_t(y);
    }
    setParameterValue(copy);
    m_dragging = false;
    m_dragStart = QPointF();
    event->accept();
}

// ---------------------------------------------------------------- swap

void QZYNffFuncCharBkg::swapOffsets(P &copy) const
{
    // Must run while item and m_bkg still have their old roles, as both scales are read from them.
    // The alignment shift turns round by itself when the roles change, so only the offset needs
    // its sign reversed and its units changed.
    const int id = bkgAlignment(current.posId);
    const QPointF q = calcBkgItemPosition(id) + charToScene(current.xoff[id], current.yoff[id]);
    // The small distance added by snapping to the grid. It is carried into the new offsets, so
    // they describe where the background really stood.
    const QPointF c = fitPosition(q) - q;
    double sx, sy, ux, uy;
    scales(item, sx, sy, ux, uy);
    for (int i = 0; i < P::Alignments; ++i) {
        const QPointF o = charToScene(current.xoff[i], current.yoff[i]);
        // With both view sizes at 500, a background of 1000 units and a foreground of 2000, an
        // offset of 40 is 20 in the scene, then 80 foreground units, and is stored as -80.
        const long x = sx != 0 ? roundUp((c.x() + o.x()) / sx * ux) : 0;
        const long y = sy != 0 ? roundUp((c.y() + o.y()) / sy * uy) : 0;
        copy.xoff[i] = int32_t(-x);
        copy.yoff[i] = int32_t(-y);
    }
}

void QZYNffFuncCharBkg::swap()
{
    if (!item || !m_bkg)
        return;
    // Read out now, because the values are needed after the foreground has been changed.
    QZYNffFile *bkgFile = m_bkg->fileNode.owner();
    const unsigned bkgIndex = m_bkg->fontIndex, bkgGid = m_bkg->gid;
    const bool fontDiffers = bkgFile != item->fileNode.owner() || bkgIndex != item->fontIndex;
    const int id = bkgAlignment(current.posId);
    // The same glyph of the same font at offset 0 would be exchanged for itself, so nothing is
    // done.
    if (!fontDiffers && bkgGid == item->gid && current.xoff[id] == 0 && current.yoff[id] == 0)
        return;
    // The future background is described from the foreground before the edit below replaces its
    // font and glyph.
    P copy = current;
    copy.file = item->fileNode.owner();
    copy.fontIndex = item->fontIndex;
    copy.gid = item->gid;
    update_units_per_em(copy);
    swapOffsets(copy);
    m_viewRequest = 1;
    // The swapped offsets are already in the new background's units; noting its size here keeps
    // updateP() from scaling them a second time.
    m_offsetsUpm = copy.unitsPerEm;
    if (editor())
        emit editor()->functionChanged(this, false);
    if (item->beginEdit()) {
        // Saved so that the selection mode can be set again after the new glyph has been loaded.
        const int mode = selMode();
        if (fontDiffers) {
            if (editor()) {
                // Undo and redo steps are dropped only when the font changes; a swap within one
                // font keeps them.
                editor()->undoStack().clear();
                editor()->redoStack().clear();
            }
            item->setFontInfo(bkgFile, bkgIndex);
            updateFrgBkgEncoding();
            itemCharset().changeFontInfo(bkgFile, bkgIndex);
        }
        item->setCharInfo(bkgGid);
        changeSelMode(SelMode(mode), false);
        updateCharsetIndex(&itemCharset());
        item->endEdit();
    }
    setParameterValue(copy);
    // The item m_bkg still shows its old font and glyph at this point; this call gives it those of
    // the former foreground and places it by the swapped offsets.
    updateBackgroundItem();
    // Raised only after both glyphs are in place, since recentring reads the new position of
    // m_bkg.
    m_viewRequest = 2;
    if (editor())
        emit editor()->functionChanged(this, false);
    m_viewRequest = 0;
}
