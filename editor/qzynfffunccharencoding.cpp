/*
 * Keeps two exclusive action groups in step with the font of the shown glyph and turns a chosen
 * action into a base class call. The number actions are made once in the constructor; the encoding
 * actions are added when a font needs more of them, and surplus ones are hidden, not deleted. An
 * encoding action's position in its group is its meaning: 0 is glyph order and k + 1 is encoding
 * k. updateCharacterFunction carries state from font and charset to the check marks, while the two
 * slots carry the user's choice the other way.
 */
#include "qzynfffunccharencoding.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "qzynffcharacteritem.h"
#include "qzynffcharset.h"
#include "qzynfffontinfo.h"
#include "qzynshortcuts.h"
#include "qzynsmf.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharEncoding::QZYNffFuncCharEncoding(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene,
                                               QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
    m_decimal = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Decimal")), nullptr, Checkable | Checked,
                                     false, true);
    m_hexadecimal =
        updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Hexadecimal")), nullptr, Checkable, false, true);
    m_composite =
        updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Composite")), nullptr, Checkable, false, true);
    // The actions are created without a slot of their own, so the group's triggered signal is what
    // leads to setGidDisplayMode. They are grouped and connected together or not at all.
    if (m_decimal && m_hexadecimal && m_composite) {
        auto *numbers = new QActionGroup(this);
        numbers->setExclusive(true);
        numbers->addAction(m_decimal);
        numbers->addAction(m_hexadecimal);
        numbers->addAction(m_composite);
        connect(numbers, SIGNAL(triggered(QAction *)), this, SLOT(setGidDisplayMode(QAction *)), Qt::UniqueConnection);
    }
    m_encodings = new QActionGroup(this);
    m_encodings->setExclusive(true);
    connect(m_encodings, SIGNAL(triggered(QAction *)), this, SLOT(selectFontCharSetEncoding(QAction *)),
            Qt::UniqueConnection);
}

QZYNffFuncCharEncoding::~QZYNffFuncCharEncoding() = default;

void QZYNffFuncCharEncoding::updateShortcuts()
{
    uShortcuts.updateAS(m_decimal, QZYNShortcut::NumberDec);
    uShortcuts.updateAS(m_hexadecimal, QZYNShortcut::NumberHex);
    uShortcuts.updateAS(m_composite, QZYNShortcut::NumberCmp);
}

void QZYNffFuncCharEncoding::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    const QString view = fn(QT_TRANSLATE_NOOP("FN", "&View"));
    QPointer<QMenu> set = updateMainWindowMenu(window, QStringList{view, fn(QT_TRANSLATE_NOOP("FN", "Glyph Set"))},
                                               remove);
    // The group is empty until updateEncodingActions has run, so a first pass may add nothing
    // here.
    for (QAction *a : m_encodings->actions())
        makeMenuFunctionAction(set, a, remove);
    QPointer<QMenu> numbers =
        updateMainWindowMenu(window, QStringList{view, fn(QT_TRANSLATE_NOOP("FN", "Character Number"))}, remove);
    for (QAction *a : {m_decimal, m_hexadecimal, m_composite})
        makeMenuFunctionAction(numbers, a, remove);
    // Null after a removal, so that updateCharacterFunction stops showing or hiding a menu that
    // has been taken away.
    m_numberMenu = !remove && numbers ? numbers->menuAction() : nullptr;
    if (m_numberMenu) {
        QZYNffFont *f = nullptr;
        unsigned fi = NoIndex;
        m_numberMenu->setVisible(getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr) && fontCanChangeGidDisplay(f, fi));
    }
}

bool QZYNffFuncCharEncoding::fontCanChangeGidDisplay(QZYNffFont *font, unsigned fontIndex)
{
    if (!font)
        return false;
    // The XOR flips the mode bits, so the trial value differs from the current flags whichever
    // mode is set. A refused trial leaves nothing to restore; an accepted one is undone at once by
    // writing the old flags back.
    const int flags = font->fontFlags(fontIndex);
    if (!font->changeFontFlags(fontIndex, flags ^ QZYNffFont::FontGidDisplayMode))
        return false;
    font->changeFontFlags(fontIndex, flags);
    return true;
}

void QZYNffFuncCharEncoding::updateCharacterFunction()
{
    QZYNffFont *f = nullptr;
    unsigned fi = NoIndex;
    const bool font = getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr);
    // Without a glyph f is still null and must not be read; mode 0 then stands in. 1 checks
    // hexadecimal, 2 composite, and 0 or another value decimal.
    const int mode =
        font ? (f->fontFlags(fi) & QZYNffFont::FontGidDisplayMode) >> QZYNffFont::FontGidDisplayShift : 0;
    QAction *checked = mode == 2 ? m_composite : mode == 1 ? m_hexadecimal : m_decimal;
    // setChecked does not emit triggered, so following the font here does not call the slot and
    // write the mode back.
    if (checked && !checked->isChecked())
        checked->setChecked(true);
    if (m_numberMenu)
        m_numberMenu->setVisible(font && fontCanChangeGidDisplay(f, fi));
    updateCharsetFunction();
}

void QZYNffFuncCharEncoding::setGidDisplayMode(QAction *action)
{
    // The base method shares this slot's name and is hidden by it, so the calls must stay
    // qualified: a plain call with 0 would pass a null action to this slot.
    if (action == m_decimal)
        QZYNffCharacterFunction::setGidDisplayMode(0);
    else if (action == m_hexadecimal)
        QZYNffCharacterFunction::setGidDisplayMode(0x80);
    else if (action == m_composite)
        QZYNffCharacterFunction::setGidDisplayMode(0x100);
}

void QZYNffFuncCharEncoding::selectFontCharSetEncoding(QAction *action)
{
    // Works because actions() keeps the order of insertion; putting an action anywhere but at the
    // end would shift the meaning of those after it.
    loadCharset(m_encodings->actions().indexOf(action));
}

void QZYNffFuncCharEncoding::updateCharsetFunction()
{
    QZYNffCharset *set = item ? &itemCharset() : nullptr;
    updateEncodingActions(set);
    updateCheckedEncodingAction(set);
}

void QZYNffFuncCharEncoding::updateEncodingActions(QZYNffCharset *set)
{
    QZYNffFont *f = set ? QZYNffFontInfo::fontInterfaceOf(set->file()) : nullptr;
    const unsigned fi = set ? set->fontIndex() : NoIndex;
    const int n = f ? std::max(0, f->encodingCount(fi)) : 0;
    // One more than the encodings, for glyph order. A font with 3 encodings needs 4 entries, or 6
    // with SMF data active, whose two orders then sit at positions 4 and 5.
    int needed = n + 1;
    const bool smf = uSmf.isActive();
    if (smf)
        needed += 2;
    bool created = false;
    for (int k = m_encodings->actions().size(); k < needed; ++k) {
        // The numbered caption is a placeholder; each entry that ends up visible gets its real
        // text below.
        QAction *a = updateFunctionAction(this, QStringLiteral("encoding%1").arg(k), nullptr, Checkable, false, true);
        m_encodings->addAction(a);
        created = true;
    }
    const QList<QAction *> entries = m_encodings->actions();
    if (!f) {
        // Hides every entry when there is no font. The loop above has still made at least one, so
        // entry 0 exists for the check mark.
        needed = 0;
    } else {
        entries[0]->setText(f->encodingName(fi, NoIndex));
        for (int k = 0; k < n; ++k) {
            const QString name = f->encodingName(fi, unsigned(k));
            entries[k + 1]->setText(name);
            entries[k + 1]->setEnabled(!name.contains(QLatin1String("Variation Sequences")));
        }
        if (smf) {
            entries[n + 1]->setText(uSmf.encodingName(1));
            entries[n + 2]->setText(uSmf.encodingName(3));
        }
    }
    for (int k = 0; k < entries.size(); ++k)
        entries[k]->setVisible(k < needed);
    // New actions reach a menu when updateMainWindow walks the group, so their creation has to be
    // announced.
    if (created)
        announceChange();
}

void QZYNffFuncCharEncoding::updateCheckedEncodingAction(QZYNffCharset *set)
{
    const QList<QAction *> entries = m_encodings->actions();
    if (entries.isEmpty())
        return;
    int k = 0;
    // Encoding index 2 checks entry 3. No charset, NoIndex or an index past the entries falls back
    // to entry 0, glyph order.
    if (set && set->encodingIndex() != NoIndex && int(set->encodingIndex()) + 1 < entries.size())
        k = int(set->encodingIndex()) + 1;
    if (!entries[k]->isChecked())
        entries[k]->setChecked(true);
}
