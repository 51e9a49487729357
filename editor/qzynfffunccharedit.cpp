/*
 * Creates the edit actions, keeps their enabled states and captions in step with the glyph, and
 * turns a typed code into a loaded glyph. init() has to run first, as the update methods do
 * nothing until the actions exist. A typed code is read through the validator, searched in the
 * glyph set and, if absent, replaced by a neighbour the user agrees to. The validator also formats
 * the text shown, so its type is brought up to date before the line edit is filled. While a typed
 * code is being loaded, a request kept in a member tells the window update to block the graphics
 * view and later to unblock it.
 */
#include "qzynfffunccharedit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <cmath>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynfffontinfo.h"
#include "qzynmodal.h"
#include "qzynffshiftwidget.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynshortcuts.h"
#include "qzynvalidator.h"
#include "ucl.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The message box texts are looked up under the class name, while the action and menu texts use
// the context "FN".
QString trE(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharEdit", text);
}

ZYNCode noCode()
{
    ZYNCode c;
    uclCodeInit(&c, UCLNoType);
    return c;
}

// The code of a cell; no code for a missing cell or one without code.
ZYNCode cellCode(const QZYNffCharset &set, uint32_t cell)
{
    ZYNCode c = noCode();
    if (cell == QZYNff::NoIndex || !set.charInfoAt(cell, &c))
        return noCode();
    return c;
}

bool isNoCode(const ZYNCode &c)
{
    return c.type == UCLNoType;
}

} // namespace

template <> void PScale<QZYNffFuncCharEdit::ShiftPasteParameter>(QZYNffFuncCharEdit::ShiftPasteParameter &p,
                                                                 double fromBody, double toBody)
{
    p.x = QZYNLength::scaled(p.x, fromBody, toBody);
    p.y = QZYNLength::scaled(p.y, fromBody, toBody);
}

template <> void PNUpdate<QZYNffFuncCharEdit::ShiftPasteParameter>(
    QZYNffFuncCharEdit::ShiftPasteParameter &reference, const QZYNffFuncCharEdit::ShiftPasteParameter &current,
    double currentBody)
{
    reference.x = QZYNLength::updated(reference.x, current.x, currentBody);
    reference.y = QZYNLength::updated(reference.y, current.y, currentBody);
}

QZYNffFuncCharEdit::QZYNffFuncCharEdit(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncCharEdit::~QZYNffFuncCharEdit() = default;

// Fills the action pointers from one table, in which m_next comes last; the checks for m_next
// elsewhere therefore also tell that the other entries have been through the loop.
void QZYNffFuncCharEdit::init()
{
    m_shiftPaste = {DefaultShiftPasteX, DefaultShiftPasteY};
    m_codeEdit = nullptr;
    m_viewRequest = ViewNothing;
    struct
    {
        QAction **action;
        const char *text;
        const char *slot;
        int flags;
        const char *icon;
    } const actions[] = {
        {&m_revert, QT_TRANSLATE_NOOP("FN", "Revert to Saved"), SLOT(resetCharacter()), Disabled, ":/reverttosaved.png"},
        {&m_undo, QT_TRANSLATE_NOOP("FN", "&Undo"), SLOT(undoChanges()), Disabled, ":/undo.png"},
        {&m_redo, QT_TRANSLATE_NOOP("FN", "Redo"), SLOT(redoChanges()), Disabled, ":/redo.png"},
        {&m_delete, QT_TRANSLATE_NOOP("FN", "&Delete"), SLOT(removeSelected()), Disabled, ":/delete.png"},
        {&m_cut, QT_TRANSLATE_NOOP("FN", "Cu&t"), SLOT(cutSelected()), Disabled, ":/cut.png"},
        {&m_copy, QT_TRANSLATE_NOOP("FN", "&Copy"), SLOT(copyToClipboard()), Disabled, ":/copy.png"},
        {&m_paste, QT_TRANSLATE_NOOP("FN", "P&aste"), SLOT(pasteFromClipboard()), Disabled, ":/paste.png"},
        {&m_pasteShift, QT_TRANSLATE_NOOP("FN", "Paste && Shift"), SLOT(shiftPasteFromClipboard()), Disabled,
         ":/pasteshift.png"},
        {&m_previous, QT_TRANSLATE_NOOP("FN", "&Previous"), SLOT(previousCharacter()), 0, ":/previous.png"},
        {&m_next, QT_TRANSLATE_NOOP("FN", "&Next"), SLOT(nextCharacter()), 0, ":/next.png"},
    };
    for (const auto &a : actions)
        *a.action = updateFunctionAction(this, fn(a.text), a.slot, a.flags, false, true);
    for (const auto &a : actions)
        (*a.action)->setIcon(QIcon(a.icon));
    // The unique connection keeps a second init() from making the paste update run twice for one
    // clipboard change.
    if (QZYNApplication *app = QZYNApplication::instance())
        connect(app, SIGNAL(clipboardChanged()), this, SLOT(enableDisablePaste()), Qt::UniqueConnection);
    m_codeValidator = new QZYNValidator(this, 1, 1, 0);
}

void QZYNffFuncCharEdit::updateShortcuts()
{
    if (!m_next)
        return;
    uShortcuts.updateAST(m_revert, QZYNShortcut::Revert);
    uShortcuts.updateAST(m_undo, QZYNShortcut::Undo);
    uShortcuts.updateAST(m_redo, QZYNShortcut::Redo);
    uShortcuts.updateAST(m_delete, QZYNShortcut::Delete);
    uShortcuts.updateAST(m_cut, QZYNShortcut::Cut);
    uShortcuts.updateAST(m_copy, QZYNShortcut::Copy);
    uShortcuts.updateAST(m_paste, QZYNShortcut::Paste);
    uShortcuts.updateAST(m_pasteShift, QZYNShortcut::ShiftPaste);
    uShortcuts.updateAST(m_previous, QZYNShortcut::Previous);
    uShortcuts.updateAST(m_next, QZYNShortcut::Next);
}

void QZYNffFuncCharEdit::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_next)
        return;
    // The code edit and the next action follow the other entries of the
    // tool bar; guarded, as the bar goes with its last entry.
    QPointer<QToolBar> bar = updateMainWindowEntries(
        window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Edit"))),
        {m_revert, m_undo, m_redo, m_delete, m_cut, m_copy, m_paste, m_pasteShift, m_previous, m_next},
        fn(QT_TRANSLATE_NOOP("FN", "Edit")),
        {m_revert, m_undo, m_redo, m_cut, m_copy, m_paste, m_pasteShift, m_previous}, remove);
    QLineEdit *edit = makeToolBarFunctionEdit(bar, QStringLiteral("codeEdit"), remove);
    makeToolBarFunctionAction(bar, m_next, remove);
    // The pointer is dropped with the entry, and the slots that use the edit test it for null.
    if (remove) {
        m_codeEdit = nullptr;
        return;
    }
    m_codeEdit = edit;
    // An edit without a validator is a new one, so the set-up below is done once for each edit,
    // however often the window is updated. Its text is filled at once, as a new edit starts empty.
    if (edit && !edit->validator()) {
        edit->setValidator(m_codeValidator);
        edit->setFixedWidth(120);
        edit->setAlignment(Qt::AlignHCenter);
        connect(edit, SIGNAL(editingFinished()), this, SLOT(loadLineEditCode()), Qt::UniqueConnection);
        updateCodeValidator();
        updateCodeLineEdit();
    }
    // Carries out what loadLineEditCode() asked for before it announced a change; at other times
    // the request is ViewNothing and the view is left alone.
    if (m_viewRequest == ViewBlock)
        blockGraphicsView(window, true);
    else if (m_viewRequest == ViewUnblock)
        blockGraphicsView(window, false);
}

void QZYNffFuncCharEdit::updateCharacterFunction()
{
    // The validator must come before the line edit: the text is formatted by the validator, and in
    // the other order it would still have the form of the previous encoding.
    updateActionAttributes();
    updateCodeValidator();
    updateCodeLineEdit();
}

void QZYNffFuncCharEdit::updateActionAttributes()
{
    updateUndoAction();
    updatePasteAction();
    updateSelActions();
    updateLoadActions();
}

void QZYNffFuncCharEdit::updateUndoAction()
{
    if (!m_undo)
        return;
    const bool undo = canUndo(), redo = canRedo();
    // Revert stays available while there are steps to undo or redo, even when isRevertible() says
    // no.
    m_revert->setEnabled(isRevertible() || undo || redo);
    // The ampersand is taken out of the menu text before the place for the step's caption is
    // added, so the English pattern passed on is "Undo %1".
    m_undo->setText(undoTitle(fn(QT_TRANSLATE_NOOP("FN", "&Undo")).remove(QLatin1Char('&')) + QLatin1String(" %1")));
    m_undo->setEnabled(undo);
    m_redo->setText(redoTitle(fn(QT_TRANSLATE_NOOP("FN", "Redo")).remove(QLatin1Char('&')) + QLatin1String(" %1")));
    m_redo->setEnabled(redo);
    QZYN::updateActionToolTip(*m_undo);
    QZYN::updateActionToolTip(*m_redo);
}

void QZYNffFuncCharEdit::updatePasteAction()
{
    if (!m_paste)
        return;
    const bool can = item && canPasteFromClipboard();
    m_paste->setEnabled(can);
    m_pasteShift->setEnabled(can);
}

void QZYNffFuncCharEdit::enableDisablePaste()
{
    updatePasteAction();
}

void QZYNffFuncCharEdit::updateSelActions()
{
    if (!m_delete)
        return;
    QZYNOutline *o = itemOutline();
    // Delete, cut and copy share one condition: an outline with a non-empty selection.
    const bool selected = o && !o->selection.isEmpty();
    m_delete->setEnabled(selected);
    m_cut->setEnabled(selected);
    m_copy->setEnabled(selected);
}

void QZYNffFuncCharEdit::updateLoadActions()
{
    if (!m_next)
        return;
    bool previous = false, next = false;
    if (item) {
        const QZYNffCharset &set = itemCharset();
        // Without a current cell there is nothing to search from, so both actions stay disabled.
        if (set.currentIndex != NoIndex) {
            previous = set.findNext(true, false) != NoIndex;
            next = set.findNext(false, false) != NoIndex;
        }
    }
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

void QZYNffFuncCharEdit::nextCharacter()
{
    // The first argument is the direction, as in findNext(): false goes forward, true goes back.
    loadNextCharacter(false, false);
}

void QZYNffFuncCharEdit::previousCharacter()
{
    loadNextCharacter(true, false);
}

// Derives the validator's type from the codes of the selected encoding and its mode from the same
// list. Without an encoding the type stays 17 and the mode comes from the font's display of glyph
// ids, or stays 1 if there is no glyph.
void QZYNffFuncCharEdit::updateCodeValidator()
{
    if (!m_codeValidator)
        return;
    int type = 17, mode = 1;
    const QZYNffCharset *set = item ? &itemCharset() : nullptr;
    if (set && set->encodingIndex() != NoIndex) {
        const ZYNCodeGidList &list = set->codeList();
        const bool inUse = uclAttrFlags(&list, 1) != 0;
        if (inUse && uclAttrCodeType(&list) == UCLNamType) {
            type = 1;
        } else if (inUse) {
            const UCLSize size = uclAttrCodeSize(&list);
            // Number codes of size 1 give type 5 and size 2 gives type 10; another size, such as
            // 4, gives 17, the same as a list not in use.
            type = size == 1 ? 5 : size == 2 ? 10 : 17;
        }
        mode = inUse && uclAttrFlags(&list, 2) ? 2 : 1;
    } else {
        QZYNffFont *f = nullptr;
        unsigned fi = NoIndex;
        if (getGlyphInfo(&f, &fi, nullptr, nullptr, nullptr))
            mode = f->gidDisplayMode(fi);
    }
    if (m_codeValidator->type() != type)
        m_codeValidator->setType(type);
    if (m_codeValidator->mode() != mode)
        m_codeValidator->setMode(mode);
}

QString QZYNffFuncCharEdit::codeText(const ZYNCode &code) const
{
    switch (code.type) {
    case UCLNumType:
    case UCLVarType:
        return m_codeValidator->value(int(uclCodeNumber(&code)));
    case UCLNamType:
        return m_codeValidator->value(QString::fromLatin1(uclCodeName(&code)));
    // A cell without code ends here, so the line edit is emptied for it.
    default:
        return QString();
    }
}

void QZYNffFuncCharEdit::updateCodeLineEdit()
{
    if (!item || !m_codeEdit)
        return;
    const QZYNffCharset &set = itemCharset();
    m_codeEdit->setText(codeText(cellCode(set, set.currentIndex)));
}

void QZYNffFuncCharEdit::loadLineEditCode()
{
    if (!item || !m_codeEdit)
        return;
    // The view is blocked before the search and unblocked after the load, each time by a request
    // followed by an announcement. The final reset to ViewNothing keeps later window updates from
    // repeating the unblocking.
    m_viewRequest = ViewBlock;
    announceChange();
    QZYNffCharset &set = itemCharset();
    // A name code points at these bytes while the search runs.
    QByteArray name;
    ZYNCode code;
    // Type 1 is the one updateCodeValidator() sets for name codes; with the others the text is
    // read as a number.
    if (m_codeValidator->type() == 1) {
        name = m_codeValidator->string(m_codeEdit->text());
        uclCodeSetName(&code, name.constData());
    } else {
        uclCodeSetNumber(&code, UCLNumber(m_codeValidator->inumber(m_codeEdit->text())));
    }
    uint32_t found = NoIndex;
    const ZYNCode current = cellCode(set, set.currentIndex);
    // Typing the code that is already loaded skips the search; found then stays NoIndex and the
    // text is just written afresh.
    if (isNoCode(current) || uclCodeVarselCompare(&current, &code) != 0) {
        // Each round searches one code. If it is missing, the substitute the user accepted is
        // searched in the next round, and a code of type none, meaning no substitute, ends the
        // loop with found still NoIndex.
        while (!isNoCode(code)) {
            found = set.findCode(code, 0);
            if (found != NoIndex)
                break;
            // A message box takes the focus from the edit, and a QLineEdit emits editingFinished()
            // when it loses focus; unblocked, that would start this slot again inside itself.
            const bool blocked = m_codeEdit->blockSignals(true);
            code = chooseAltCode(code);
            // The box may have closed the window.
            if (m_codeEdit)
                m_codeEdit->blockSignals(blocked);
        }
    }
    ZYNGid gid;
    if (found != NoIndex && set.charInfoAt(found, nullptr, &gid) && gid.type == UCLNumType) {
        // The cell is made current before the load, because updateCodeLineEdit() reads the text
        // from the current cell.
        set.currentIndex = found < set.charCount() ? found : NoIndex;
        if (loadCharacter(gid.value.number))
            updateCodeLineEdit();
    } else {
        // Nothing to load: the typed text gives way to the code of the glyph still shown.
        updateCodeLineEdit();
    }
    m_viewRequest = ViewUnblock;
    announceChange();
    m_viewRequest = ViewNothing;
}

ZYNCode QZYNffFuncCharEdit::chooseAltCode(const ZYNCode &code)
{
    const QZYNffCharset &set = itemCharset();
    const ZYNCodeFindResult cells = set.findCodes(code);
    // The set holds the code after all, so there is nothing to offer.
    if (!cells.equal.empty())
        return noCode();
    const ZYNCode current = cellCode(set, set.currentIndex);
    // The sentence is built in two halves, and its places are filled only at the end: %1 the
    // label, %2 the typed code, %3 the one offered.
    QString text = trE("%1 %2 does not exist, ");
    ZYNCode alt = noCode();
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    bool message = false;
    auto goDown = [&] {
        if (cells.below.empty())
            return;
        alt = cellCode(set, cells.below.front());
        if (isNoCode(alt))
            return;
        message = true;
        // Cancel is added only when there is a choice. If the neighbour is the glyph already
        // loaded, the box merely informs, and its Ok still returns that code, so the caller looks
        // it up again.
        if (uclCodeVarselCompare(&alt, &current) != 0) {
            text += trE("load previous existing %3 instead?");
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
        } else {
            text += trE("last existing %3 is currently loaded.");
        }
    };
    // The side to offer depends on the current code. With 65, 70 and 80 in the set and 70 loaded,
    // typing 75 offers 80 and typing 67 offers 65. Typing 60 finds nothing below and so goes up to
    // 65.
    if (isNoCode(current) || uclCodeVarselCompare(&code, &current) > 0 || cells.below.empty()) {
        const ZYNCode above = cells.above.empty() ? noCode() : cellCode(set, cells.above.front());
        if (!isNoCode(above)) {
            alt = above;
            message = true;
            if (uclCodeVarselCompare(&alt, &current) != 0) {
                text += trE("load next existing %3 instead?");
                buttons = QMessageBox::Ok | QMessageBox::Cancel;
            } else {
                text += trE("first existing %3 is currently loaded.");
            }
        } else {
            // Nothing usable above, so the nearest lower code is tried: in a set ending at 80,
            // typing 90 leads to 80.
            goDown();
        }
    } else {
        goDown();
    }
    // Neither side gave a code, for instance in a set without codes; the caller then ends its
    // search without a box.
    if (!message)
        return noCode();
    QString label = trE("Character Code");
    // With no encoding selected, the font's own name for that case replaces the general label, if
    // the font can be reached.
    if (set.encodingIndex() == NoIndex)
        if (QZYNffFont *f = QZYNffFontInfo::fontInterfaceOf(set.file()))
            label = f->encodingName(set.fontIndex(), NoIndex);
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.parent = QApplication::activeWindow();
    r.title = trE("Load %1").arg(label);
    // The three texts are put in by one arg() call, so a percent sign in a code name is not taken
    // for another place.
    r.text = text.arg(label, codeText(code), codeText(alt));
    r.buttons = buttons;
    r.defaultButton = QMessageBox::Ok;
    // Cancelling or closing the box gives a code of type none, which stops the caller's loop.
    if (QZYNModal::ask(r).button != QMessageBox::Ok)
        return noCode();
    return alt;
}

void QZYNffFuncCharEdit::shiftPasteFromClipboard()
{
    // The shift tool's stored offsets (its page's offset fields), else the defaults.
    double x = m_shiftPaste.x, y = m_shiftPaste.y;
    uSet.storedLengthIO(QZYNSettingsKeys::functionKey("edit/shiftpastex"), x, QZYNSettings::Read,
                        QZYNffShiftWidget::OffsetField, bodySize);
    uSet.storedLengthIO(QZYNSettingsKeys::functionKey("edit/shiftpastey"), y, QZYNSettings::Read,
                        QZYNffShiftWidget::OffsetField, bodySize);
    // The offsets are in units of the stored body and have to be brought to this font's size: the
    // defaults 3000 and 1500 for 15000 units become 200 and 100 at a body size of 1000.
    x = QZYNLength::scaled(x, QZYNLength::StoredBody, bodySize);
    y = QZYNLength::scaled(y, QZYNLength::StoredBody, bodySize);
    QZYNApplication *app = QZYNApplication::instance();
    if (!app)
        return;
    QZYNClipRing &ring = app->clipRing();
    // Covers an empty ring as well, where index 0 is already out of range.
    if (ring.icurrent >= ring.size())
        return;
    // The matrix part is the identity, so the pasted outline is moved by x and y but neither
    // scaled nor turned.
    transformPasteFromClipboard(ring.items[ring.icurrent], QTransform(1, 0, 0, 1, x, y));
}
