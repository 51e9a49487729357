/*
 * Copies one entry of the font's glyph list onto another by a copy and paste within the font's own
 * file. The slot settles a glyph id first, passes it to the overload that does the copying, then
 * re-selects the encoding and loads the copy by its number. The overload works with list indexes,
 * pastes while the file's signals are blocked, and checks the list again before it reports
 * success.
 */
#include "qzynfffuncchardup.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharset.h"
#include "qzynfffile.h"
#include "qzynffselection.h"
#include "qzynffxnode.h"
#include "qzynshortcuts.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

QZYNffFuncCharDup::QZYNffFuncCharDup(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
    m_action = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "Duplicate")), SLOT(duplicateCharacter()), 0,
                                    false, true);
    m_action->setIcon(QIcon(":/clone.png"));
}

QZYNffFuncCharDup::~QZYNffFuncCharDup() = default;

void QZYNffFuncCharDup::updateShortcuts()
{
    uShortcuts.updateAST(m_action, QZYNShortcut::CharDup);
}

void QZYNffFuncCharDup::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Edit"))),
                            fn(QT_TRANSLATE_NOOP("FN", "Edit")), {m_action}, remove);
}

ZYNGid QZYNffFuncCharDup::duplicateCharacterDialog(const ZYNGid &gid) const
{
    return gid;
}

void QZYNffFuncCharDup::duplicateCharacter()
{
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    ZYNGlyphNumber number = QZYNffCharacter::NoGlyph;
    if (!getGlyphInfo(&font, &fontIndex, &number, nullptr, nullptr))
        return;
    // An id of type none, from the font or from the hook, ends the command silently; only a failed
    // copy warns the user.
    const ZYNGid fresh = font->gidNew(fontIndex);
    if (uclGidType(&fresh) == UCLNoType)
        return;
    ZYNGid target = duplicateCharacterDialog(fresh);
    if (uclGidType(&target) == UCLNoType)
        return;
    const unsigned targetNumber = unsigned(uclGidNumber(&target));
    if (!duplicateCharacter(target)) {
        QZYNApplication::uWarning(tr("[ERROR] Failed to duplicate character %1 as %2.").arg(number).arg(targetNumber),
                                  true);
        return;
    }
    QZYNffCharset &charset = itemCharset();
    // Selecting the current encoding again rebuilds the glyph set, which has to happen before the
    // new glyph is loaded.
    charset.selectFontEncoding(charset.encodingIndex());
    loadCharacter(targetNumber);
}

bool QZYNffFuncCharDup::duplicateCharacter(const ZYNGid &gid)
{
    QZYNffFont *font = nullptr;
    unsigned fontIndex = NoIndex;
    ZYNGlyphIndex glyphIndex;
    if (!getGlyphInfo(&font, &fontIndex, nullptr, &glyphIndex, nullptr))
        return false;
    QZYNffXNode list = font->glyphXList(fontIndex);
    QZYNffFile *owner = list.owner();
    if (!list.node() || !owner)
        return false;
    // Keeps the bytes alive that the three selections below are given as a plain pointer.
    const QByteArray path = list.path().bytes();
    QZYNClipboard clipboard;
    owner->copySelectionToClipboard(&clipboard,
                                    QZYNffSelection(path.constData(), glyphIndex.value(), glyphIndex.value()));
    ZYNGlyphIndex target;
    bool ok = false;
    {
        // Unblocked again on every way out, so a failing step never leaves
        // the file's views deaf.
        const QSignalBlocker blocked(owner);
        target = font->gid2index(gid, fontIndex);
        // An id the font does not have yet goes one past the last entry: with 120 entries (0 to
        // 119) the target is 120, and the check below passes only if the paste made the list
        // longer.
        if (target == ZYNGlyphIndex::NoIndex)
            target = ZYNGlyphIndex(unsigned(list.listCount()));
        owner->pasteClipboardToSelection(&clipboard, QZYNffSelection(path.constData(), target.value(), target.value()),
                                         1, true);
        list.validate();
        // The id is set only on an entry that exists after the paste, since setGid() comes last in
        // the chain.
        ok = list.node() && target.value() < unsigned(list.listCount()) && font->setGid(fontIndex, target, gid);
    }
    // Runs after the blocker's scope has ended, so signals the file sends from here on reach its
    // views, and it runs after a failed paste too.
    owner->fixupSelection(QZYNffSelection(path.constData(), target.value(), target.value()), 5, true);
    return ok;
}
