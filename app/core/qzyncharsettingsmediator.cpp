/*
 * Carries display settings between a record's two flag words and 32 colours and the widgets bound
 * to them, in both directions. mediate() stores one widget per index and connects its user signal;
 * the record functions then go through the property table and the colour indices, using the small
 * read and change methods that skip missing or hidden widgets. Qt emits clicked() and triggered()
 * for user actions but not for setChecked(), so showing a record does not come back as
 * propertyChanged. The widgets are held as plain pointers and not owned, so a widget must stay
 * alive as long as it is bound.
 */
#include "qzyncharsettingsmediator.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "qzyncharsettings.h"
#include "qzynmodal.h"

namespace {

// None marks entries without a flag bit: isChecked() answers false for them and applyProperty()
// leaves the record alone.
enum Word { None, Show, Guide };

// Which flag word a property works on, the bits that check it and the bits
// a checked or unchecked property sets or clears.
struct PropertyBits
{
    Word word;
    // One of these bits is enough: with 0x300, a word holding just 0x100 already reads as checked.
    uint32_t checkMask;
    // May be wider than checkMask, and may share bits with the mask of another property.
    uint32_t setMask;
};

// Indexed by property number, so an entry must keep its position. Some masks overlap: properties 1
// and 2 share 0x1, and 7, 8 and 9 share 0xC000, which makes the result of applying several of them
// depend on the order.
const PropertyBits properties[QZYNCharSettingsMediator::NumProperties] = {
    {None, 0, 0}, // 0
    {Show, 0x1, 0x1}, // 1
    {Show, 0x1, 0x60001}, // 2
    {Show, 0x2, 0x2}, // 3
    {Show, 0x4, 0x4}, // 4
    {Show, 0x8, 0x8}, // 5
    {Show, 0x20000000, 0x20000000}, // 6
    {Show, 0x10, 0xC090}, // 7
    {Show, 0x20, 0xC0A0}, // 8
    {Show, 0x4000000, 0x400C000}, // 9
    {Show, 0x300, 0x300}, // 10
    {Show, 0xC00, 0xC00}, // 11
    {Show, 0x3000, 0x3000}, // 12
    {Guide, 0x10, 0x10}, // 13
    {Guide, 0x20, 0x20}, // 14
    {Guide, 0x40, 0x40}, // 15
    {Guide, 0x80, 0x80}, // 16
    {Guide, 0x100, 0x100}, // 17
    {Guide, 0x200, 0x200}, // 18
    {Show, 0x100000, 0x100000}, // 19
    {Show, 0x200000, 0x200000}, // 20
    {Show, 0x8000000, 0x8000000}, // 21
    {Show, 0x10000000, 0x10000000}, // 22
    {Show, 0x400000, 0x400000}, // 23
    {Guide, 0x1, 0x1}, // 24
    {Guide, 0x2, 0x2}, // 25
    {Guide, 0x4, 0x4}, // 26
    {Guide, 0x8, 0x8}, // 27
    {Guide, 0x400, 0x400}, // 28
    {Guide, 0x800, 0x800}, // 29
    {Guide, 0x1000, 0x1000}, // 30
    {None, 0, 0}, // 31: the profile switch
};

// Order in which records are written to and read from the widgets.
const int propertyOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23,
                             13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30};

// Widgets that do not apply to the background glyph.
const int foregroundProperties[] = {6, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 31};
// Values of QZYNCharSettings::Color: ColSelection (17) and the run from ColGrid (21) to
// ColTrgOutline (31). Their order has no effect.
const int foregroundColors[] = {28, 29, 25, 26, 27, 22, 23, 21, 24, 17, 30, 31};

// One bound serves properties and colours because both arrays have 32 entries; it has to follow if
// either count changes. It also rejects the -1 that propertyId() and colorId() return for an
// unknown sender.
bool validIndex(int i)
{
    return i >= 0 && i < 32;
}

} // namespace

QZYNCharSettingsMediator::QZYNCharSettingsMediator(QObject *parent)
    : QObject(parent)
{
}

void QZYNCharSettingsMediator::unmediateCheckbox(int p)
{
    if (!validIndex(p) || !m_checkboxes[p])
        return;
    // Cut before the pointer is forgotten; otherwise the box would still call the slot, which
    // could no longer find its index.
    disconnect(m_checkboxes[p], SIGNAL(clicked()), this, SLOT(tellProperty()));
    m_checkboxes[p] = nullptr;
}

void QZYNCharSettingsMediator::unmediateAction(int p)
{
    if (!validIndex(p) || !m_actions[p])
        return;
    disconnect(m_actions[p], SIGNAL(triggered()), this, SLOT(tellProperty()));
    m_actions[p] = nullptr;
}

// Releases the button alone; the label pointer stays until the next mediate() call for this
// colour.
void QZYNCharSettingsMediator::unmediateColor(int c)
{
    if (!validIndex(c) || !m_buttons[c])
        return;
    QPushButton *b = m_buttons[c];
    // Takes back the two appearance settings that mediate() made.
    b->setFlat(false);
    b->setAutoFillBackground(false);
    disconnect(b, SIGNAL(clicked()), this, SLOT(selectColor()));
    m_buttons[c] = nullptr;
}

void QZYNCharSettingsMediator::mediate(int p, QCheckBox *checkbox)
{
    if (!validIndex(p))
        return;
    // A different box bound to this property is released first, so a property has at most one.
    // Passing null therefore just unbinds.
    if (m_checkboxes[p] != checkbox)
        unmediateCheckbox(p);
    // Binding the same box again must stop here, as a second connect() would run tellProperty()
    // twice per click.
    if (!checkbox || m_checkboxes[p] == checkbox)
        return;
    m_checkboxes[p] = checkbox;
    connect(checkbox, SIGNAL(clicked()), this, SLOT(tellProperty()));
}

// Actions live in their own array, so a property can have an action and a check box at the same
// time.
void QZYNCharSettingsMediator::mediate(int p, QAction *action)
{
    if (!validIndex(p))
        return;
    if (m_actions[p] != action)
        unmediateAction(p);
    if (!action || m_actions[p] == action)
        return;
    m_actions[p] = action;
    connect(action, SIGNAL(triggered()), this, SLOT(tellProperty()));
}

void QZYNCharSettingsMediator::mediate(int c, QPushButton *button, QLabel *label)
{
    if (!validIndex(c))
        return;
    if (m_buttons[c] != button)
        unmediateColor(c);
    // Stored before the button is tested, so a call with the same button or with none still
    // replaces the label.
    m_labels[c] = label;
    if (!button || m_buttons[c] == button)
        return;
    m_buttons[c] = button;
    // A flat button draws no bevel of its own, and the automatic fill paints it with the palette's
    // Button brush, which is where changeColor() puts the colour.
    button->setFlat(true);
    button->setAutoFillBackground(true);
    connect(button, SIGNAL(clicked()), this, SLOT(selectColor()));
}

QCheckBox *QZYNCharSettingsMediator::propertyCheckbox(int p, bool availableOnly) const
{
    if (!validIndex(p))
        return nullptr;
    QCheckBox *w = m_checkboxes[p];
    // isHidden() is about explicit hiding, not about being on screen: a child widget of a window
    // not yet shown still counts as available, so settings can be filled in before the window
    // opens.
    return w && availableOnly && w->isHidden() ? nullptr : w;
}

QAction *QZYNCharSettingsMediator::propertyAction(int p, bool availableOnly) const
{
    if (!validIndex(p))
        return nullptr;
    QAction *a = m_actions[p];
    return a && availableOnly && !a->isVisible() ? nullptr : a;
}

QPushButton *QZYNCharSettingsMediator::colorButton(int c, bool availableOnly) const
{
    if (!validIndex(c))
        return nullptr;
    QPushButton *w = m_buttons[c];
    return w && availableOnly && w->isHidden() ? nullptr : w;
}

QLabel *QZYNCharSettingsMediator::colorLabel(int c, bool availableOnly) const
{
    if (!validIndex(c))
        return nullptr;
    QLabel *w = m_labels[c];
    return w && availableOnly && w->isHidden() ? nullptr : w;
}

// The action takes precedence if both controls are available. ok tells an unchecked control from a
// missing one, since both return false.
bool QZYNCharSettingsMediator::property(int p, bool *ok) const
{
    if (ok)
        *ok = true;
    if (QAction *a = propertyAction(p, true))
        return a->isChecked();
    if (QCheckBox *c = propertyCheckbox(p, true))
        return c->isChecked();
    if (ok)
        *ok = false;
    return false;
}

// Brings both controls of the property to the same state and returns whether at least one of them
// had to change.
bool QZYNCharSettingsMediator::changeProperty(int p, bool on)
{
    bool changed = false;
    if (QAction *a = propertyAction(p, true)) {
        if (a->isChecked() != on) {
            a->setChecked(on);
            changed = true;
        }
    }
    if (QCheckBox *c = propertyCheckbox(p, true)) {
        if (c->isChecked() != on) {
            c->setChecked(on);
            changed = true;
        }
    }
    return changed;
}

// The button's palette is the storage for the colour; without an available button the result is an
// invalid QColor.
QColor QZYNCharSettingsMediator::color(int c, bool *ok) const
{
    QPushButton *b = colorButton(c, true);
    if (ok)
        *ok = b != nullptr;
    return b ? b->palette().color(QPalette::Active, QPalette::Button) : QColor();
}

bool QZYNCharSettingsMediator::changeColor(int c, const QColor &col)
{
    QPushButton *b = colorButton(c, true);
    if (!b || !col.isValid())
        return false;
    QPalette pal = b->palette();
    // The Active and Inactive groups are set together so the colour stays when the window loses
    // focus; color() reads the Active one.
    pal.setBrush(QPalette::Active, QPalette::Button, QBrush(col));
    pal.setBrush(QPalette::Inactive, QPalette::Button, QBrush(col));
    // An unchanged palette returns false, which keeps selectColor() from reporting a change when
    // the same colour is chosen again.
    if (pal == b->palette())
        return false;
    b->setPalette(pal);
    return true;
}

// sender() is set only while a slot runs through a signal, so a direct call of the slot yields -1.
int QZYNCharSettingsMediator::propertyId() const
{
    QObject *s = sender();
    if (!s)
        return -1;
    for (int p = 0; p < NumProperties; ++p)
        if (m_actions[p] && m_actions[p] == s)
            return p;
    for (int p = 0; p < NumProperties; ++p)
        if (m_checkboxes[p] && m_checkboxes[p] == s)
            return p;
    return -1;
}

int QZYNCharSettingsMediator::colorId() const
{
    QObject *s = sender();
    if (!s)
        return -1;
    for (int c = 0; c < NumColors; ++c)
        if (m_buttons[c] && m_buttons[c] == s)
            return c;
    return -1;
}

// Hiding also takes these widgets out of reading and writing, so getUiSettings() leaves the
// matching bits and colours of a record as they were.
void QZYNCharSettingsMediator::configure(int mode)
{
    const bool hide = mode & 1;
    for (int p : foregroundProperties) {
        if (m_actions[p])
            m_actions[p]->setVisible(!hide);
        if (m_checkboxes[p])
            m_checkboxes[p]->setHidden(hide);
    }
    for (int c : foregroundColors) {
        if (m_labels[c])
            m_labels[c]->setHidden(hide);
        if (m_buttons[c])
            m_buttons[c]->setHidden(hide);
    }
}

bool QZYNCharSettingsMediator::isChecked(const QZYNCharSettings &s, int p)
{
    if (!validIndex(p) || properties[p].word == None)
        return false;
    const uint32_t w = uint32_t(properties[p].word == Show ? s.showflags() : s.guideflags());
    return (w & properties[p].checkMask) != 0;
}

// Bits outside setMask survive: property 2 switched on turns 0x800000 into 0x860001, and property
// 10 switched off turns 0x500 into 0x400.
void QZYNCharSettingsMediator::applyProperty(QZYNCharSettings &s, int p, bool on)
{
    if (!validIndex(p) || properties[p].word == None)
        return;
    const bool show = properties[p].word == Show;
    uint32_t w = uint32_t(show ? s.showflags() : s.guideflags());
    if (on)
        w |= properties[p].setMask;
    else
        w &= ~properties[p].setMask;
    if (show)
        s.setShowflags(int(w));
    else
        s.setGuideflags(int(w));
}

void QZYNCharSettingsMediator::setUiSettings(const QZYNCharSettings &s)
{
    for (int p : propertyOrder)
        changeProperty(p, isChecked(s, p));
    for (int c = 0; c < NumColors; ++c)
        changeColor(c, s.color(c));
}

void QZYNCharSettingsMediator::getUiSettings(QZYNCharSettings &s) const
{
    for (int p : propertyOrder) {
        bool ok;
        const bool on = property(p, &ok);
        // A property without an available control keeps the bits the caller passed in, so the
        // starting value of s matters.
        if (ok)
            applyProperty(s, p, on);
    }
    for (int c = 0; c < NumColors; ++c) {
        bool ok;
        const QColor col = color(c, &ok);
        if (ok && s.color(c) != col)
            s.setColor(c, col);
    }
}

// Compares before writing because setMask can be wider than checkMask. With a word of 0x10 and
// property 7 shown checked, nothing is written and 0x10 stays, while applying it regardless would
// give 0xC090. Colours are not read here.
void QZYNCharSettingsMediator::getUiChanges(QZYNCharSettings &s) const
{
    for (int p : propertyOrder) {
        bool ok;
        const bool on = property(p, &ok);
        if (ok && on != isChecked(s, p))
            applyProperty(s, p, on);
    }
}

void QZYNCharSettingsMediator::getUiSettings(QZYNCharProfiles &p) const
{
    bool ok;
    const bool second = property(SecondaryProperty, &ok);
    // The switch chooses between profiles 0 and 1; a missing or hidden switch means 0, and so does
    // a list with fewer than two entries.
    const int current = ok && second && p.count() > 1 ? 1 : 0;
    if (current != p.current())
        p.setCurrent(current);
    // Works on a copy, since the list hands out const references; changeSettings() then stores it
    // if it differs. The index was moved first, so the values go to the profile the switch names.
    QZYNCharSettings s = p.currentSettings();
    getUiSettings(s);
    p.changeSettings(p.current(), s);
}

void QZYNCharSettingsMediator::setUiSettings(const QZYNCharProfiles &p)
{
    changeProperty(SecondaryProperty, p.current() == 1);
    setUiSettings(p.currentSettings());
}

void QZYNCharSettingsMediator::tellProperty()
{
    const int id = propertyId();
    bool ok;
    // An id of -1 fails the index check in property(), so ok is false and nothing is emitted.
    property(id, &ok);
    if (ok)
        emit propertyChanged(id);
}

void QZYNCharSettingsMediator::selectColor()
{
    const int id = colorId();
    bool ok;
    const QColor current = color(id, &ok);
    if (!ok)
        return;
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Color;
    r.color = current;
    const QColor chosen = QZYNModal::ask(r).color;
    // Emitted after the button holds the new colour, so a receiver can read it back at once; an
    // invalid or unchanged colour emits nothing.
    if (changeColor(id, chosen))
        emit colorChanged(id);
}
