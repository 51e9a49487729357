// Edit operations of nodes: capability checks, remove, copy, paste, grow
// and fix-up of selections, forwarded along the selection's path; list
// operations over ranges of elements and their struct-array primitives.
#include <memory>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynfffile.h"
#include "qzynffnode.h"
#include "qzynffselection.h"
#include "structedit.h"

// ---------------------------------------------------------------- node

bool QZYNffNode::canRemove(const QZYNClipboard *, const QZYNffSelection &)
{
    // Removal needs edit flag 1 together with access bit 2, the bit QZYNff::isAccess tests for
    // writing.
    return (m_editFlags & 1) && (access() & 2);
}

bool QZYNffNode::canCopy(const QZYNClipboard *clipboard, const QZYNffSelection &)
{
    // Access is not asked here, unlike for removal; a clipboard to copy to and edit flag 2 are
    // enough.
    return clipboard && (m_editFlags & 2);
}

bool QZYNffNode::canPaste(const QZYNClipboard *, const QZYNffSelection &)
{
    return false;
}

bool QZYNffNode::canGrow(const QZYNffSelection &)
{
    return false;
}

// Each out pointer may be null, and a capability is computed only when it is asked for. The
// answers come from the same checks that copy, paste and grow make before acting.
void QZYNffNode::evalCapabilities(const QZYNClipboard *clipboard, const QZYNffSelection &selection, bool *changed,
                                  bool *removable, bool *copyable, bool *pasteable, bool *growable)
{
    // A node without an owner has no changed flag to ask and reports false.
    if (changed)
        *changed = m_owner ? m_owner->changed() : false;
    if (removable)
        *removable = canRemove(clipboard, selection);
    if (copyable)
        *copyable = canCopy(clipboard, selection);
    if (pasteable)
        *pasteable = canPaste(clipboard, selection);
    if (growable)
        *growable = canGrow(selection);
}

// Works by routing: a selection that names this node is removed through the parent, while another
// path is handed to the node findNode returns, which repeats the test there.
void QZYNffNode::removeSelection(const QZYNffSelection &selection, int mode, bool notify)
{
    if (selection.path.isEmpty())
        return;
    if (QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        if (m_parent) {
            // Built children of the parent are saved before removeChildNode alters it, so the
            // removal starts from their current state.
            if (m_parent->m_built)
                m_parent->saveChildNodes();
            // A copy of the path, because the removal may destroy this node and with it the string
            // nodepath points to. For the same reason nothing of this node is touched afterwards.
            const QByteArray own = *nodepath();
            m_parent->removeChildNode(own.constData(), mode, notify);
        }
        return;
    }
    // The test against this prevents endless recursion when the search ends at the node it started
    // from. A path with no node is dropped silently.
    if (QZYNffNode *n = findNode(selection.path.constData(), 3))
        if (n != this)
            n->removeSelection(selection, mode, notify);
}

void QZYNffNode::copySelectionToClipboard(QZYNClipboard *clipboard, const QZYNffSelection &selection)
{
    if (!clipboard || selection.path.isEmpty())
        return;
    if (QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        // A refused copy still ends here, since the selection named this node. The save comes
        // before the copy so that pending edits of the node can go along.
        if (canCopy(clipboard, selection)) {
            save();
            copyNodeToClipboard(*clipboard);
        }
        return;
    }
    if (QZYNffNode *n = findNode(selection.path.constData(), 3))
        if (n != this)
            n->copySelectionToClipboard(clipboard, selection);
}

void QZYNffNode::pasteClipboardToSelection(const QZYNClipboard *clipboard, const QZYNffSelection &selection, int mode,
                                           bool notify)
{
    if (!clipboard || selection.path.isEmpty())
        return;
    // Paste compares with matchPathPatterns, where remove, copy, grow and fix-up use
    // matchListPaths.
    if (QZYNff::matchPathPatterns(selection.path.constData(), nodepath()->constData())) {
        if (!canPaste(clipboard, selection))
            return;
        // Selected ranges are replaced by the pasted data. They are removed with mode 0 and
        // without notification, because the fix-up and the notification for the whole paste follow
        // below. Without a removal the node is saved instead.
        if (!selection.ranges.isEmpty() && canRemove(clipboard, selection))
            removeSelection(selection, 0, false);
        else
            save();
        pasteClipboardToNode(*clipboard, selection);
        fixupNode(mode);
        // A change is reported only for a positive mode, so mode 0 stays silent whatever notify
        // says.
        if (notify && mode > 0)
            updateFormat(nodepath()->constData());
        return;
    }
    if (QZYNffNode *n = findNode(selection.path.constData(), 3))
        if (n != this)
            n->pasteClipboardToSelection(clipboard, selection, mode, notify);
}

void QZYNffNode::growSelection(const QZYNffSelection &selection, int mode, bool notify)
{
    if (selection.path.isEmpty())
        return;
    if (QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        if (canGrow(selection)) {
            save();
            growNode(selection);
            fixupNode(mode);
            if (notify && mode > 0)
                updateFormat(nodepath()->constData());
        }
        return;
    }
    // An existing node gets the request and the search ends; going on to the parent is only for
    // paths without a node.
    if (QZYNffNode *n = findNode(selection.path.constData(), 3)) {
        if (n != this)
            n->growSelection(selection, mode, notify);
        return;
    }
    // A child that does not exist yet: its parent may create it.
    const QZYNffPath parentPath = QZYNff::parentPathP(selection.path.constData(), true);
    QZYNffNode *p = parentPath.isEmpty() ? nullptr : findNode(parentPath, 3);
    if (p && p->canGrow(selection)) {
        p->save();
        p->growNode(selection);
        p->fixupNode(mode);
        // The path reported is that of the selection, the child to be created, and not the
        // parent's own.
        if (notify && mode > 0)
            p->updateFormat(selection.path.constData());
    }
}

void QZYNffNode::fixupSelection(const QZYNffSelection &selection, int mode, bool notify)
{
    if (selection.path.isEmpty())
        return;
    if (QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        // Children are saved only when they are built; the fix-up then works on data that includes
        // their edits.
        if (m_built)
            saveChildNodes();
        fixupNode(mode);
        if (notify && mode > 0)
            updateFormat(nodepath()->constData());
        return;
    }
    if (QZYNffNode *n = findNode(selection.path.constData(), 3))
        if (n != this)
            n->fixupSelection(selection, mode, notify);
}

// Fallback that only reports. It is reached when canCopy agrees, for which a clipboard and edit
// flag 2 suffice in the base, but the node type supplies no copy of its own.
void QZYNffNode::copyNodeToClipboard(QZYNClipboard &)
{
    QZYNApplication::uWarning(
        tr("[ERROR] Don't know how to copy node \"%1\".").arg(QString::fromLatin1(*nodepath())), true);
}

// The base canPaste refuses, so a paste gets here from a type that allows pasting without
// supplying this method, or from growNode of such a list.
void QZYNffNode::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &)
{
    const char *name = clipboard.dataname();
    QZYNApplication::uWarning(tr("[ERROR] Don't know how to paste \"%1\" to node \"%2\".")
                                  .arg(QString::fromLatin1(name ? name : ""), QString::fromLatin1(*nodepath())),
                              true);
}

void QZYNffNode::growNode(const QZYNffSelection &)
{
    QZYNApplication::uWarning(
        tr("[ERROR] Don't know how to grow node \"%1\".").arg(QString::fromLatin1(*nodepath())), true);
}

// Does nothing by default, so that paste, grow and fix-up can call it on a node with no order or
// count to restore.
void QZYNffNode::fixupNode(int)
{
}

void QZYNffNode::ste_pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection,
                                          void *pstruct, size_t isub, ste_finf_t finfo)
{
    const char *data = nullptr;
    unsigned len = 0;
    clipboard.getdata(&data, &len);
    size_t l = len;
    // The start of the first range is the target index; without ranges NoIndex is passed on. When
    // items 2 to 4 are grown, for example, the index is 5.
    const size_t index = selection.ranges.isEmpty() ? size_t(QZYNff::NoIndex) : size_t(selection.ranges.at(0).first);
    const int rc = ste_inflate_range_sub(pstruct, isub, finfo, data, &l, index);
    if (rc != 0)
        QZYNApplication::uWarning(tr("[ERROR] Paste clipboard to node \"%1\" failed with error code %2.")
                                      .arg(QString::fromLatin1(*nodepath()))
                                      .arg(QZYN::statusText(int16_t(rc), ste_status_text(rc))),
                                  true);
}

// ---------------------------------------------------------------- list

static bool firstBelowCount(const QZYNffSelection &s, unsigned count)
{
    // Looks only at the start of the first range. With a count of 5 a range starting at 4 passes
    // and one starting at 5 does not; an empty list passes none.
    return !s.path.isEmpty() && !s.ranges.isEmpty() && s.ranges.at(0).first < count;
}

bool QZYNffList::canRemove(const QZYNClipboard *, const QZYNffSelection &selection)
{
    return (m_editFlags & 1) && (access() & 2) && firstBelowCount(selection, m_count);
}

bool QZYNffList::canCopy(const QZYNClipboard *clipboard, const QZYNffSelection &selection)
{
    return (m_editFlags & 2) && clipboard && firstBelowCount(selection, m_count);
}

// The count is not tested, so an empty list can grow too; growNode then creates its first item.
bool QZYNffList::canGrow(const QZYNffSelection &selection)
{
    return (m_editFlags & 4) && (access() & 2)
           && QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData());
}

bool QZYNffList::canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &)
{
    // The edit flags play no part here. What decides is that the clipboard holds data whose name
    // fits this list's path, and that the list can be written.
    return clipboard && clipboard->count() > 0 && (access() & 2)
           && QZYNff::matchPathPatterns(nodepath()->constData(), clipboard->dataname());
}

void QZYNffList::removeSelection(const QZYNffSelection &selection, int mode, bool notify)
{
    // A selection without ranges means a node as a whole, and a foreign path means another node;
    // the base class routes both.
    if (selection.path.isEmpty() || selection.ranges.isEmpty()
        || !QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        QZYNffNode::removeSelection(selection, mode, notify);
        return;
    }
    if (m_built)
        saveChildNodes();
    const size_t n = selection.ranges.count();
    // Ranges go from last to first, so a removal does not shift the ones still to come; this needs
    // them in ascending order. With 1-2 and 5-6, 5-6 goes first and 1-2 is still in place; the
    // other way round, 5-6 would hit the former items 7 and 8. The loop stops before range 0.
    for (size_t i = n; i-- > 1;) {
        removeRange(selection.ranges.at(i).first, selection.ranges.at(i).last);
        // Mode 0 is ignored by ste_fixupList, so a list built on it sorts or merges only once,
        // with the caller's mode after the last removal.
        fixupNode(0);
    }
    removeRange(selection.ranges.at(0).first, selection.ranges.at(0).last);
    fixupNode(mode);
    if (notify && mode > 0)
        updateFormat(nodepath()->constData());
}

void QZYNffList::copySelectionToClipboard(QZYNClipboard *clipboard, const QZYNffSelection &selection)
{
    if (!selection.path.isEmpty() && !selection.ranges.isEmpty()
        && QZYNff::matchListPaths(selection.path.constData(), nodepath()->constData())) {
        // canCopy tests the start of the first range, and that same range is the one copied below.
        // A refusal ends without a warning.
        if (!clipboard || !canCopy(clipboard, selection))
            return;
        if (m_built)
            saveChildNodes();
        copyRangeToClipboard(*clipboard, selection.ranges.at(0).first, selection.ranges.at(0).last);
        return;
    }
    QZYNffNode::copySelectionToClipboard(clipboard, selection);
}

// Grows by duplication: the selected items are copied to a temporary clipboard and pasted right
// behind their range, so items 2 to 4 are inserted again at index 5.
void QZYNffList::growNode(const QZYNffSelection &selection)
{
    if (!selection.ranges.isEmpty()) {
        QZYNClipboard temp;
        const unsigned first = selection.ranges.at(0).first, last = selection.ranges.at(0).last;
        copyRangeToClipboard(temp, first, last);
        // A copy that put nothing on the temporary clipboard ends the growth here.
        if (temp.count() > 0) {
            QZYNffSelection at(selection.path.constData(), last + 1, last + 1);
            pasteClipboardToNode(temp, at);
        }
    } else if (m_count > 0) {
        // Without a range the first item serves as the model: this call takes the branch above
        // with range 0 to 0 and inserts the duplicate at index 1.
        growNode(QZYNffSelection(selection.path.constData(), 0, 0));
    } else {
        createInitialItem();
    }
}

void QZYNffList::removeRange(unsigned first, unsigned last)
{
    QZYNApplication::uWarning(tr("[ERROR] Don't know how to remove range %1 - %2 from node \"%3\".")
                                  .arg(first)
                                  .arg(last)
                                  .arg(QString::fromLatin1(*nodepath())),
                              true);
}

void QZYNffList::copyRangeToClipboard(QZYNClipboard &, unsigned first, unsigned last)
{
    QZYNApplication::uWarning(tr("[ERROR] Don't know how to copy range %1 - %2 of node \"%3\".")
                                  .arg(first)
                                  .arg(last)
                                  .arg(QString::fromLatin1(*nodepath())),
                              true);
}

void QZYNffList::createInitialItem()
{
    QZYNApplication::uWarning(tr("[ERROR] Don't know how to create \"%1\" list item from scratch.")
                                  .arg(QString::fromLatin1(*nodepath())),
                              true);
}

void QZYNffList::ste_removeRange(unsigned first, unsigned last, void *pstruct, size_t isub, ste_finf_t finfo)
{
    // An inverted range is ignored; the unsigned subtraction below would otherwise wrap to a huge
    // count.
    if (last < first)
        return;
    // Both ends belong to the range, so 3 to 5 gives a count of 3. The cast comes first so that
    // the arithmetic is done in size_t.
    const int rc = ste_remove_range_sub(pstruct, isub, finfo, first, size_t(last) - first + 1);
    if (rc != 0)
        QZYNApplication::uWarning(tr("[ERROR] Remove range %1 - %2 from list node \"%3\" failed with error code %4.")
                                      .arg(first)
                                      .arg(last)
                                      .arg(QString::fromLatin1(listpath()))
                                      .arg(QZYN::statusText(int16_t(rc), ste_status_text(rc))),
                                  true);
}

void QZYNffList::ste_copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last, void *pstruct,
                                          size_t isub, ste_finf_t finfo)
{
    if (last < first)
        return;
    const size_t n = size_t(last) - first + 1;
    size_t size = 0;
    // The first call, with a null buffer, only determines the size; the second packs into a buffer
    // of that size.
    int rc = ste_deflate_range_sub(nullptr, &size, pstruct, isub, finfo, first, n);
    if (rc == 0) {
        // Packed into a private buffer first; the block is appended only whole.
        QByteArray block(int(size), '\0');
        // Goes in as the room in the buffer and comes back as the length that is put on the
        // clipboard.
        size_t l = size;
        rc = ste_deflate_range_sub(block.data(), &l, pstruct, isub, finfo, first, n);
        if (rc == 0)
            clipboard.putdata(block.constData(), unsigned(l), nodepath()->constData(), QZYNff::NoIndex);
        else
            clipboard.empty();
    }
    if (rc != 0)
        QZYNApplication::uWarning(
            tr("[ERROR] Copy range %1 - %2 from list node \"%3\" to clipboard failed with error code %4.")
                .arg(first)
                .arg(last)
                .arg(QString::fromLatin1(listpath()))
                .arg(QZYN::statusText(int16_t(rc), ste_status_text(rc))),
            true);
}

void QZYNffList::ste_createInitialItem(void *pstruct, size_t isub, ste_finf_t finfo)
{
    const int rc = ste_create_initial_sub(pstruct, isub, finfo);
    if (rc != 0)
        QZYNApplication::uWarning(tr("[ERROR] Create initial item for list node \"%1\" failed with error code %2.")
                                      .arg(QString::fromLatin1(listpath()))
                                      .arg(QZYN::statusText(int16_t(rc), ste_status_text(rc))),
                                  true);
}

// Mode 0 and below does nothing, not even refresh the count. Modes 1 and 2 only refresh it, 3
// sorts first, and 4 and above call ste_remove_multi_sub first.
void QZYNffList::ste_fixupList(int mode, void *pstruct, size_t isub, ste_finf_t finfo, const void *ctx)
{
    if (mode <= 0)
        return;
    if (mode == 3)
        ste_sort_sub(pstruct, isub, finfo, ctx);
    else if (mode >= 4)
        ste_remove_multi_sub(pstruct, isub, finfo, ctx);
    // The count is read after the step above, because removing entries can lower it.
    reset(unsigned(ste_nstruct_sub(pstruct, isub, finfo)));
}
