/*
 * Shows the clip ring in a combo box with an outline preview, and pastes by triggering the Paste
 * action of another window. Signals of the ring refresh the combo box and the preview, while
 * highlighting an entry previews it without making it current. An event filter on the application
 * records which other window was last active; when this window becomes active, that window's Edit
 * menu is searched for the action to trigger. Delete and Clear change the ring's indexes directly
 * and then call its notification methods.
 */
#include "qzynclipdisplay.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynoutline.h"
#include "qzynff.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"

namespace {

// The result is null while there is no QZYNApplication, so callers test it before touching the
// ring.
QZYNClipRing *ring()
{
    QZYNApplication *app = QZYNApplication::instance();
    return app ? &app->clipRing() : nullptr;
}

} // namespace

QZYNClipDisplay::QZYNClipDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QZYNDisplay(parent, flags)
{
    // This is read before the window itself is shown, so it names the window the user comes from
    // and gives a target before the event filter has seen an activation.
    m_target = QApplication::activeWindow();
    setupUi(this);
    QZYNCharSettings preview = m_charwidget->settings;
    preview.setShowflags(0x4864017);
    preview.setColor(1, QColor(Qt::lightGray));
    for (int i = 2; i <= 6; ++i)
        preview.setColor(i, QColor(Qt::gray));
    m_charwidget->changeSettings(preview);
    // The texts are indexed by message number minus one. A clipboard without an outline is
    // reported by this text, and the loop below blanks those from MessageNoGlyph on.
    m_charwidget->messages[QZYNffCharacter::MessageNoFont - 1] = tr("outline contents not available");
    for (int i = QZYNffCharacter::MessageNoGlyph - 1; i < QZYNffCharacter::MessageCount; ++i)
        m_charwidget->messages[i].clear();
    m_charwidget->setAutozoomEnabled(true);
    pasteButton()->setText(tr("Paste"));
    updateShortcuts();
    updateGraphics();
    initClipboardCombo(*m_clipboard_combo);
    setWindowTitle(QCoreApplication::applicationName() + " - " + tr("Clipboard"));
    settingsIO(QZYNSettings::Read);
    if (QZYNApplication *app = QZYNApplication::instance()) {
        connect(m_clipboard_combo, SIGNAL(activated(int)), app, SLOT(setCurrentClipboardIndex(int)));
        // highlighted() changes just the preview; activated(), connected above, is what makes an
        // entry the current clipboard.
        connect(m_clipboard_combo, SIGNAL(highlighted(int)), this, SLOT(updateGraphics(int)));
        connect(app, SIGNAL(clipboardChanged()), this, SLOT(updateGraphics()));
        QZYNClipRing *r = &app->clipRing();
        connect(r, SIGNAL(clipboardStackChanged()), this, SLOT(updateClipboardCombo()));
        connect(r, SIGNAL(clipboardCurrentChanged()), this, SLOT(updateClipboardComboCurrent()));
        connect(r, SIGNAL(clipboardDataChanged()), this, SLOT(updateClipboardComboText()));
        // The filter sits on the application because the activation of the other windows has to be
        // seen too. Qt drops it when this object is destroyed.
        app->installEventFilter(this);
    }
    m_clear = m_dialog_button_box->addButton(tr("Clear"), QDialogButtonBox::ActionRole);
    m_delete = m_dialog_button_box->addButton(tr("Delete"), QDialogButtonBox::ActionRole);
    connect(m_dialog_button_box->button(QDialogButtonBox::Close), SIGNAL(clicked()), this, SLOT(close()));
    connect(pasteButton(), SIGNAL(clicked()), this, SLOT(paste()));
    connect(m_clear, SIGNAL(clicked()), this, SLOT(clearClipring()));
    connect(m_delete, SIGNAL(clicked()), this, SLOT(removeClipboard()));
    connect(&uShortcuts, SIGNAL(prefsChanged()), this, SLOT(updateShortcuts()));
}

QZYNClipDisplay::~QZYNClipDisplay() = default;

QPushButton *QZYNClipDisplay::pasteButton() const
{
    return m_dialog_button_box->button(QDialogButtonBox::Apply);
}

void QZYNClipDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("clipboard/geometry"), *this, mode);
}

// ---------------------------------------------------------------- the list

QString QZYNClipDisplay::clipboardText(const QZYNClipboard &clipboard, int index)
{
    // A name starting with a slash is treated as a node path and gets its description; other names
    // appear as they are. A null name leaves the text after the colon empty. Index 0 is shown as
    // Clipboard 1.
    const char *name = clipboard.dataname();
    QString text;
    if (name && *name == '/')
        text = QZYNff::pathDescription(QString::fromLatin1(name));
    else if (name)
        text = QString::fromLatin1(name);
    return tr("Clipboard %1: %2").arg(index + 1).arg(text);
}

void QZYNClipDisplay::initClipboardCombo(QComboBox &box)
{
    QZYNClipRing *r = ring();
    if (!r)
        return;
    // The former blocking state is kept and put back at the end, so a caller that had already
    // blocked the signals finds them still blocked.
    const bool blocked = box.blockSignals(true);
    box.clear();
    // imax is the highest index in use, not a count: with imax 2 the box gets three items. The
    // size test also keeps the loop inside the ring.
    for (unsigned i = 0; i <= r->imax && i < r->size(); ++i)
        box.addItem(clipboardText(r->at(i), int(i)));
    box.setCurrentIndex(int(r->icurrent));
    box.blockSignals(blocked);
}

void QZYNClipDisplay::fitClipboardComboCurrent(QComboBox &box)
{
    QZYNClipRing *r = ring();
    if (!r)
        return;
    const bool blocked = box.blockSignals(true);
    box.setCurrentIndex(int(r->icurrent));
    box.blockSignals(blocked);
}

void QZYNClipDisplay::fitClipboardComboText(QComboBox &box)
{
    QZYNClipRing *r = ring();
    const int i = box.currentIndex();
    // An empty combo box has the current index -1, which must be caught before the conversion to
    // unsigned.
    if (!r || i < 0 || unsigned(i) >= r->size())
        return;
    const bool blocked = box.blockSignals(true);
    box.setItemText(i, clipboardText(r->at(unsigned(i)), i));
    box.blockSignals(blocked);
}

void QZYNClipDisplay::updateClipboardCombo()
{
    initClipboardCombo(*m_clipboard_combo);
}

void QZYNClipDisplay::updateClipboardComboCurrent()
{
    fitClipboardComboCurrent(*m_clipboard_combo);
}

void QZYNClipDisplay::updateClipboardComboText()
{
    fitClipboardComboText(*m_clipboard_combo);
}

// ---------------------------------------------------------------- preview

void QZYNClipDisplay::showOutline(const QZYNClipboard *clipboard)
{
    // The preview owns the outline; none draws the failure text.
    m_charwidget->setOutline(clipboard ? QZYNOutline::clipboardoutline(*clipboard) : nullptr);
}

void QZYNClipDisplay::updateGraphics()
{
    QZYNClipRing *r = ring();
    showOutline(r ? &r->current() : nullptr);
    updatePasteButton();
}

void QZYNClipDisplay::updateGraphics(int index)
{
    QZYNClipRing *r = ring();
    // An index beyond the entries in use clears the preview instead of showing a stale slot of the
    // ring.
    if (r && index >= 0 && unsigned(index) <= r->imax && unsigned(index) < r->size())
        showOutline(&r->at(unsigned(index)));
    else
        showOutline(nullptr);
}

// ---------------------------------------------------------------- ring operations

void QZYNClipDisplay::removeClipboard()
{
    QZYNClipRing *r = ring();
    if (!r)
        return;
    // Both indexes are copied first because the tests below need their old values. With c = 1 and
    // m = 3, entries 2 and 3 move down to 1 and 2, slot 3 is emptied and imax becomes 2.
    const unsigned c = r->icurrent, m = r->imax;
    if (c < m) {
        for (unsigned i = c; i < m; ++i)
            r->at(i) = r->at(i + 1);
        // The index is unchanged here, but another clipboard now lies at it, so the change is
        // announced all the same.
        r->on_current_changed();
    }
    if (m > 0) {
        r->at(m).empty();
        // When the last entry was current, the one before it takes over. icurrent is lowered
        // before imax, so it does not point past the entries in use when the first notification
        // goes out.
        if (c == m) {
            r->icurrent = m - 1;
            r->on_current_changed();
        }
        r->imax = m - 1;
        r->on_max_changed();
    } else {
        // The last remaining entry is emptied but stays in the ring, so the data signal is sent
        // instead of an index change.
        r->at(0).empty();
        emit r->clipboardDataChanged();
    }
}

void QZYNClipDisplay::clearClipring()
{
    QZYNClipRing *r = ring();
    if (!r)
        return;
    for (unsigned i = 0; i <= r->imax && i < r->size(); ++i)
        r->at(i).empty();
    // Remembered before icurrent is reset. If the first entry was already current, no index change
    // tells the views that its contents are gone, and the data signal at the end does so.
    const bool wasFirst = r->icurrent == 0;
    if (!wasFirst) {
        r->icurrent = 0;
        r->on_current_changed();
    }
    if (r->imax != 0) {
        r->imax = 0;
        r->on_max_changed();
    }
    if (wasFirst)
        emit r->clipboardDataChanged();
}

// ---------------------------------------------------------------- pasting into the target window

bool QZYNClipDisplay::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && object != this) {
        // The window losing activation gets this event as well; comparing with activeWindow()
        // picks the one gaining it. The event is passed on to the base class, not consumed.
        QWidget *w = qobject_cast<QWidget *>(object);
        if (w && w->isWindow() && w == QApplication::activeWindow() && w != m_target)
            m_target = w;
    }
    return QZYNDisplay::eventFilter(object, event);
}

void QZYNClipDisplay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (QZYNApplication *app = QZYNApplication::instance()) {
                QZYN::updateConnection(app, SIGNAL(clipboardChanged()), this, SLOT(updateGraphics()), false);
                QZYN::updateConnection(app, SIGNAL(clipboardChanged()), this, SLOT(updateGraphics()), true);
            }
            // The action is looked up anew on activation, since the target or its menus may have
            // changed, and dropped on deactivation. The button is updated after either step
            // because its state depends on the action.
            updatePasteAction();
        } else {
            m_pasteAction = nullptr;
        }
        updatePasteButton();
    }
    QZYNDisplay::changeEvent(event);
}

void QZYNClipDisplay::updatePasteAction()
{
    // Cleared first, so that each early return below leaves no action and the button ends up
    // disabled.
    m_pasteAction = nullptr;
    QMainWindow *mw = qobject_cast<QMainWindow *>(m_target.data());
    // menuWidget(), not menuBar(): asking must not give the window a menu bar.
    QMenuBar *bar = mw ? qobject_cast<QMenuBar *>(mw->menuWidget()) : nullptr;
    if (!bar)
        return;
    // The menu is recognised by its translated title including the mnemonic marker, so this text
    // has to match the one the window uses for its Edit menu.
    const QString edit = QCoreApplication::translate("FN", "&Edit");
    const QList<QKeySequence> keys = uShortcuts.settings().entry(QZYNShortcut::Paste);
    // Without Paste keys no action is taken for Paste: every action without
    // shortcuts would match.
    if (keys.isEmpty())
        return;
    for (QMenu *menu : bar->findChildren<QMenu *>()) {
        if (menu->title() != edit)
            continue;
        for (QAction *a : menu->actions()) {
            // The full shortcut lists must be equal, in the same order; the first match is taken.
            if (a->shortcuts() == keys) {
                m_pasteAction = a;
                return;
            }
        }
    }
}

void QZYNClipDisplay::updatePasteButton() const
{
    pasteButton()->setEnabled(m_pasteAction && m_pasteAction->isEnabled());
}

void QZYNClipDisplay::paste()
{
    // Tested again because the action may have been disabled since the button was last updated.
    if (m_pasteAction && m_pasteAction->isEnabled())
        m_pasteAction->trigger();
}

void QZYNClipDisplay::updateShortcuts()
{
    const QList<QKeySequence> keys = uShortcuts.settings().entry(QZYNShortcut::Paste);
    // A button takes a single shortcut, so the first Paste key is used; an empty sequence removes
    // the old one.
    pasteButton()->setShortcut(keys.isEmpty() ? QKeySequence() : keys.first());
}
