/*
 * Moves whole glyphs in and out of fonts through the owning file's selection and clipboard calls.
 * Each operation resolves the file node to its font interface and glyph list, turns gids into
 * glyph indices, and works on one-glyph selections under the list's path. A cut is a copy followed
 * by a delete, and the delete runs only if the whole copy succeeded. The paste methods block the
 * file's signals while glyphs change, then call fixupSelection with the signals restored.
 */
#include "qzynfffontedit.h"

#include <QObject>

#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynfffile.h"
#include "qzynfffontinfo.h"
#include "qzynffselection.h"
#include "qzynffxnode.h"

const char *const QZYNffFontEdit::clipboardListIdString = "FontWidgetHiliteCharacterSet";

namespace {

// A null file and a file that has no font interface both give null, so callers need just one test.
QZYNffFont *fontOf(QZYNffFile *file)
{
    return file ? qobject_cast<QZYNffFont *>(static_cast<QObject *>(file)) : nullptr;
}

QString gidText(const ZYNGid &gid)
{
    char buffer[64];
    // fromLatin1 copies the characters, so the returned text outlives the stack buffer.
    return QString::fromLatin1(uclGidPrint(buffer, sizeof buffer, &gid));
}

// Signals of a file node blocked while alive.
class BlockedSignals
{
public:
    // blockSignals returns the previous state, which is kept so that nested guards work: an inner
    // guard on an already blocked file puts back "blocked", not "unblocked". The file must not be
    // null and must outlive the guard.
    explicit BlockedSignals(QZYNffFile *file) : m_file(file), m_was(file->blockSignals(true)) {}
    ~BlockedSignals() { m_file->blockSignals(m_was); }
    BlockedSignals(const BlockedSignals &) = delete;
    BlockedSignals &operator=(const BlockedSignals &) = delete;

private:
    QZYNffFile *m_file;
    bool m_was;
};

} // namespace

QString QZYNffFontEdit::copyCharsetToClipboard(QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                               const QZYNffXNode &font, unsigned fontIndex, bool withHints)
{
    // Emptied before any check, so each error return leaves the caller with an empty clipboard
    // rather than old content.
    clipboard.empty();
    QZYNffFile *file = font.owner();
    QZYNffFont *fi = fontOf(file);
    if (!fi)
        return QObject::tr("missing source font interface");
    QZYNffXNode list = fi->glyphXList(fontIndex);
    if (!list.node())
        return QObject::tr("missing source glyph list");
    // Held in a local for the whole loop, because the selections are built from its raw character
    // pointer.
    const QByteArray path = list.path().bytes();
    // Preferences left by an earlier operation are cleared first, so that withHints alone decides
    // whether the no-hints preference applies to this copy.
    file->clearPrefs();
    if (!withHints)
        file->setPrefs("uglnohints");
    QString error;
    QZYNClipboardList clipboards;
    // The copy is all or nothing: the first gid that fails ends the loop, and the glyphs gathered
    // so far are dropped. With gids A, B, C and B missing, A is not delivered either.
    for (const ZYNGid &gid : gids) {
        const ZYNGlyphIndex index = fi->gid2index(gid, fontIndex);
        if (index == ZYNGlyphIndex::NoIndex) {
            error = QObject::tr("gid (%1) missing in source font").arg(gidText(gid));
            break;
        }
        QZYNClipboard glyph;
        file->copySelectionToClipboard(&glyph, QZYNffSelection(path.constData(), index.value(), index.value()));
        // A glyph the list could not copy would be pasted as nothing, and a
        // cut would delete it.
        if (glyph.count() == 0) {
            error = QObject::tr("copy of gid (%1) failed").arg(gidText(gid));
            break;
        }
        clipboards.append(glyph);
    }
    if (error.isEmpty())
        clipboards.copyToClipboard(clipboard, clipboardListIdString);
    // Reached after a failed loop as well, so the no-hints preference does not leak into later
    // work on the file.
    file->clearPrefs();
    return error;
}

QString QZYNffFontEdit::cutCharsetToClipboard(QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                              const QZYNffXNode &font, unsigned fontIndex, bool withHints)
{
    // The error is tested before the delete, so no glyph is removed unless each requested one is
    // in the clipboard.
    const QString error = copyCharsetToClipboard(clipboard, gids, font, fontIndex, withHints);
    if (!error.isEmpty())
        return error;
    return deleteCharset(gids, font, fontIndex);
}

QString QZYNffFontEdit::deleteCharset(const std::vector<ZYNGid> &gids, const QZYNffXNode &font, unsigned fontIndex)
{
    QZYNffFile *file = font.owner();
    QZYNffFont *fi = fontOf(file);
    if (!fi)
        return QString();
    QZYNffXNode list = fi->glyphXList(fontIndex);
    if (!list.node())
        return QString();
    QZYNffSelection selection(list.path().constData());
    for (const ZYNGid &gid : gids) {
        const ZYNGlyphIndex index = fi->gid2index(gid, fontIndex);
        // Gids that the font lacks are passed over here, whereas the copy treats them as an error.
        // The ranges are added in the caller's order, so they can be unsorted or repeated until
        // fix_ranges has run.
        if (index != ZYNGlyphIndex::NoIndex)
            selection.ranges.rangeArray().push_back(ZYNIndexSelection::range(index.value(), index.value()));
    }
    selection.ranges.fix_ranges();
    if (selection.ranges.isEmpty())
        return QString();
    // Taken before the removal to tell afterwards whether anything went. If 200 glyphs are still
    // 200, the error text below is returned; 198 counts as success, even if more than two were
    // asked for.
    const int before = list.listCount();
    file->removeSelection(selection, 1, true);
    list.validate();
    // The glyph list keeps glyphs that kept composites use (it logs which).
    if (list.node() && list.listCount() == before)
        return QObject::tr("glyphs not removed: components of other glyphs");
    return QString();
}

QString QZYNffFontEdit::pasteClipboardToCharset(const QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                                const QZYNffXNode &font, unsigned fontIndex)
{
    QZYNffFile *file = font.owner();
    QZYNffFont *fi = fontOf(file);
    if (!fi)
        return QObject::tr("missing target font interface");
    QZYNffXNode list = fi->glyphXList(fontIndex);
    if (!list.node())
        return QObject::tr("missing target glyph list");
    const QByteArray path = list.path().bytes();
    QZYNClipboardList clipboards;
    clipboards.pasteFromClipboard(clipboard, clipboardListIdString);
    if (clipboards.isEmpty())
        return QObject::tr("no source glyphs to paste");
    // All target indices are looked up before the first paste, so the pastes and setGid calls in
    // the loop cannot change which slot a later gid refers to.
    std::vector<ZYNGlyphIndex> indices;
    indices.reserve(gids.size());
    for (const ZYNGid &gid : gids)
        indices.push_back(fi->gid2index(gid, fontIndex));
    size_t k = 0;
    {
        BlockedSignals blocked(file);
        for (; k < size_t(clipboards.size()) && k < gids.size(); ++k) {
            // A target gid missing from the font still uses up its source glyph. Source k always
            // belongs to gid k, so the later pairs stay aligned.
            if (indices[k] == ZYNGlyphIndex::NoIndex)
                continue;
            const QZYNClipboard &glyph = clipboards.at(int(k));
            const QZYNffSelection selection(path.constData(), indices[k].value(), indices[k].value());
            // The node is looked up again on each pass, so no node pointer is held across a paste.
            QZYNffNode *target = path.isEmpty() ? nullptr : file->findNode(path.constData());
            if (target && target->canPaste(&glyph, selection)) {
                file->pasteClipboardToSelection(&glyph, selection, 1, false);
                // Gives the slot its target gid again after the paste, whatever identity the
                // pasted glyph brought along.
                fi->setGid(fontIndex, indices[k], gids[k]);
            } else {
                const char *name = glyph.dataname();
                QZYNApplication::uWarning(QObject::tr("[WARNING] Cannot paste \"%1\" to \"%2\".")
                                              .arg(QString::fromLatin1(name ? name : ""),
                                                   QString::fromLatin1(path)),
                                          true);
            }
        }
    }
    // Runs once after the loop and outside the guard's scope, so signals sent from here on reach
    // their receivers.
    file->fixupSelection(QZYNffSelection(path.constData()), 1, true);
    // k counts the pairs handled, including skipped and refused ones, so these warnings report a
    // difference in length only. Five source glyphs and three gids end with k = 3 and two glyphs
    // left to paste; the opposite case reports two targets unchanged. Neither makes the result an
    // error.
    if (size_t(clipboards.size()) > k)
        QZYNApplication::uWarning(
            QObject::tr("[WARNING] %1 source glyphs left to paste.").arg(qulonglong(size_t(clipboards.size()) - k)),
            true);
    if (gids.size() > k)
        QZYNApplication::uWarning(
            QObject::tr("[WARNING] %1 target glyphs left unchanged.").arg(qulonglong(gids.size() - k)), true);
    return QString();
}

QString QZYNffFontEdit::copyGlyph(const QZYNffFontInfo &target, const ZYNGid &targetGid,
                                  const QZYNffFontInfo &source, const ZYNGid &sourceGid)
{
    QZYNffXNode targetList = target.glyphXList();
    QZYNffXNode sourceList = source.glyphXList();
    ZYNGlyphIndex targetIndex = target.gid2index(targetGid);
    const ZYNGlyphIndex sourceIndex = source.gid2index(sourceGid);
    targetList.validate();
    QZYNffFile *targetFile = targetList.owner();
    QZYNffFile *sourceFile = sourceList.owner();
    QZYNffFont *targetFont = target.fontInterface();
    if (!targetList.node() || !targetFont || uclGidType(&targetGid) == UCLNoType)
        return QObject::tr("missing target");
    if (sourceIndex == ZYNGlyphIndex::NoIndex || !sourceFile)
        return QObject::tr("missing source");
    // Copying a glyph onto itself is a success that touches nothing. File, list path and gid must
    // all match, since one file can hold several fonts.
    if (targetFile == sourceFile && targetList.path() == sourceList.path()
        && uclGidCompare(&targetGid, &sourceGid) == 0)
        return QString();
    const QByteArray targetPath = targetList.path().bytes();
    QZYNClipboard clipboard;
    sourceFile->clearPrefs();
    sourceFile->copySelectionToClipboard(
        &clipboard, QZYNffSelection(sourceList.path().constData(), sourceIndex.value(), sourceIndex.value()));
    {
        BlockedSignals blocked(targetFile);
        // A gid the target lacks is appended: in a list of 200 glyphs the indices run from 0 to
        // 199, so the new glyph goes to 200.
        if (targetIndex == ZYNGlyphIndex::NoIndex)
            targetIndex = ZYNGlyphIndex(unsigned(targetList.listCount()));
        const QZYNffSelection selection(targetPath.constData(), targetIndex.value(), targetIndex.value());
        // A list that refuses the glyph leaves the target unchanged: that is
        // no success.
        QZYNffNode *list = targetList.node();
        if (!list || !list->canPaste(&clipboard, selection))
            return QObject::tr("paste target failed");
        targetFile->pasteClipboardToSelection(&clipboard, selection, 1, true);
        targetList.validate();
        // Confirms that the slot now exists before it is given a gid. For an appended glyph this
        // holds only if the list has grown.
        if (!targetList.node() || targetIndex.value() >= unsigned(targetList.listCount()))
            return QObject::tr("paste target failed");
    }
    {
        // The guard is a scoped object, so the early return below also restores the file's
        // signals.
        BlockedSignals blocked(targetFile);
        if (!targetFont->setGid(target.fontIndex(), targetIndex, targetGid))
            return QObject::tr("set target gid failed");
    }
    targetFile->fixupSelection(QZYNffSelection(targetPath.constData()), 5, true);
    return QString();
}
