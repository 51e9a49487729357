/*
 * Presents a parsed 'post' table as nodes and carries edits back into the structure. The table
 * node owns that structure, while the header and the name list work on pointers taken from it. In
 * the list one pair of value children stands for whichever entry is loaded, and an edit of the
 * text or of the index is carried over to the other of the two. An edit of the format version
 * makes the table node refit the name index to the glyph count before its children are built
 * again. Changes to names also tell the font's main node to drop its quick-access data.
 */
#include "qzynffotfpostnode.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstring>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffvalue.h"
#include "ugl.h"

namespace {

typedef QZYNffOTFFieldStruct::Field Field;
// One token gives both the child's name and the member's offset, so the two cannot drift apart.
// The size has to be the member's byte count, because the field struct copies that many bytes at
// the offset.
#define F(name, type, hex, size) {#name, type, hex, 2, offsetof(SfntPostTable, header.name), size}
// The constructor below passes the number of these rows as the literal 9, so a row added or
// removed here needs that number changed as well.
const Field headerFields[] = {
    F(formatType, 15, true, 4),
    F(italicAngle, 15, false, 4),
    F(underlinePosition, 8, false, 2),
    F(underlineThickness, 8, false, 2),
    F(isFixedPitch, 17, false, 4),
    F(minMemType42, 17, false, 4),
    F(maxMemType42, 17, false, 4),
    F(minMemType1, 17, false, 4),
    F(maxMemType1, 17, false, 4),
};
#undef F

const uint32_t Version2 = 0x00020000u;

// Without this the main node could go on answering from names gathered before the edit. A node
// with no font main node above it is passed over.
void markGlyphNamesStale(QZYNffNode *node)
{
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(node, 0))
        m->invalidateInstantAccessData();
}

} // namespace

// ---------------------------------------------------------------- header

QZYNffPostHeaderStruct::QZYNffPostHeaderStruct(SfntPostTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, headerFields, 9, parent, access, "Header")
{
    invalidateChildNodes();
}

// ---------------------------------------------------------------- name list

QZYNffPostNameList::QZYNffPostNameList(SfntPostNameIndex *names, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_editFlags |= 1;
    m_childNames = {QZYNffPath("glyphNameIndex"), QZYNffPath("names")};
    setIntern(names);
}

// Takes the name index without owning it. The children are built here because loadItem uses both
// of them without a null test.
void QZYNffPostNameList::setIntern(void *names)
{
    m_names = static_cast<SfntPostNameIndex *>(names);
    reset(ttpostNameIndexCount(m_names));
    buildChildNodes();
}

// Makes a child only when it is missing, so the repeated calls through setIntern add no
// duplicates.
void QZYNffPostNameList::buildChildNodes()
{
    if (!getChildNode("glyphNameIndex"))
        new QZYNffValue(this, 10, 0, false, "glyphNameIndex", 2);
    if (!getChildNode("names"))
        new QZYNffValue(this, QString(), "names", 2);
}

void QZYNffPostNameList::markNamesStale()
{
    markGlyphNamesStale(this);
}

// The index is read first and the text is looked up from it, so both children describe the same
// entry. An index outside the list loads nothing and returns false.
bool QZYNffPostNameList::loadItem(unsigned index)
{
    if (!m_names || index >= ttpostNameIndexCount(m_names))
        return false;
    const int32_t nid = ttpostNameIndexIndex(m_names, int32_t(index));
    getChildNode<QZYNffValue>("glyphNameIndex")->setINumber(nid);
    getChildNode<QZYNffValue>("names")->setValue(QString::fromLatin1(ttpostNameByIndex(m_names, nid, ".notdef")));
    return true;
}

// Writes index and text back in one call. The loaded position is tested against the present count,
// since the name index may have shrunk after the entry was loaded.
void QZYNffPostNameList::unloadItem()
{
    const unsigned gid = loadedIndex();
    if (!m_names || gid >= ttpostNameIndexCount(m_names))
        return;
    const QByteArray text = getChildNode<QZYNffValue>("names")->value().toLatin1();
    ttpostNameIndexSet(m_names, int32_t(gid), getChildNode<QZYNffValue>("glyphNameIndex")->inumber(),
                       text.constData());
}

// The last part of the path tells which child was edited and so which of the two values decides.
// Other paths, such as the list's own path after entries were removed or inserted, change no entry
// and just mark the names stale and go on to the base class.
void QZYNffPostNameList::updateFormat(const char *path)
{
    // A copy is used because the caller's text may not outlive the changes below. Null is kept
    // apart, as constData() of an empty QByteArray is not a null pointer and the test of path
    // would then pass.
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    const unsigned gid = loadedIndex();
    if (path && m_names && childrenBuilt() && gid < ttpostNameIndexCount(m_names)) {
        const char *last = QZYNff::nodeName(path);
        QZYNffValue *index = getChildNode<QZYNffValue>("glyphNameIndex");
        QZYNffValue *name = getChildNode<QZYNffValue>("names");
        if (last && std::strcmp(last, "names") == 0) {
            // The text decides the index (a new name joins the custom names).
            unloadItem();
            // Reads the number back from the name index, not from the child, which still holds the
            // number from before the text was edited.
            index->changeINum(ttpostNameIndexIndex(m_names, int32_t(gid)));
        } else if (last && std::strcmp(last, "glyphNameIndex") == 0) {
            // Null is passed as the text because the text child still holds the old name, which
            // must not compete with the new index.
            ttpostNameIndexSet(m_names, int32_t(gid), index->inumber(), nullptr);
            name->changeVal(
                QString::fromLatin1(ttpostNameByIndex(m_names, ttpostNameIndexIndex(m_names, int32_t(gid)), ".notdef")));
        }
    }
    markNamesStale();
    QZYNffOTFTabList::updateFormat(path);
}

void QZYNffPostNameList::fixupNode(int mode)
{
    // Only modes above 4 reorganise the name index, while modes from 1 on reset the element count.
    // Mode 3 therefore just resets, and mode 5 reorganises first, so that the count is taken from
    // the result.
    if (mode > 4 && m_names) {
        const int16_t st = ttpostNameIndexReorg(m_names);
        if (st != 0)
            QZYNApplication::uWarning(tr("[ERROR] Fix up node \"%1\" failed with error code %2.")
                                          .arg(QString::fromLatin1(*nodepath()))
                                          .arg(QZYN::ttStatus(st)),
                                      true);
    }
    if (mode >= 1)
        reset(ttpostNameIndexCount(m_names));
    markNamesStale();
}

bool QZYNffPostNameList::removePostNameRange(int32_t first, int32_t last)
{
    if (!m_names)
        return true;
    if (uglValidateRange(int32_t(ttpostNameIndexCount(m_names)), first, last) == 0)
        return true;
    // A negative number removes entries: first 3 and last 5 give -(5 - 3 + 1) = -3, three entries
    // from position 3 on. The list is reset even after a failure, so its count follows what the
    // name index really holds.
    const int16_t st = ttpostNameIndexResize(m_names, first, -(last - first + 1));
    reset(ttpostNameIndexCount(m_names));
    const QByteArray own = *nodepath();
    updateFormat(own.constData());
    return st == 0;
}

bool QZYNffPostNameList::pastePostNamesFromClipboard(const QZYNClipboard &clipboard, int32_t index, int32_t count,
                                                     unsigned block)
{
    if (!m_names)
        return true;
    const char *bytes = nullptr;
    unsigned length = 0;
    clipboard.getdata(&bytes, &length, block);
    const int32_t n = int32_t(ttpostNameIndexCount(m_names));
    // A position outside 0 to n appends. The value n itself is valid and means the end as well.
    if (index < 0 || index > n)
        index = n;
    const int16_t st = ttpostNameIndexExternInsert(m_names, index, count,
                                                   reinterpret_cast<const uint8_t *>(bytes), length);
    reset(ttpostNameIndexCount(m_names));
    const QByteArray own = *nodepath();
    updateFormat(own.constData());
    return st == 0;
}

// ---------------------------------------------------------------- table node

QZYNffPostNode::QZYNffPostNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "post", access)
{
    m_tag = 0x706F7374u;
    m_editFlags |= 1;
}

QZYNffPostNode::~QZYNffPostNode()
{
    // The base destructor can no longer reach this class's releaseIntern, so the structure has to
    // be freed here.
    releaseIntern();
}

namespace {
// The reader takes the length before the structure.
int16_t readPost(const uint8_t *bytes, SfntPostTable **post, uint32_t length)
{
    return SfntExtIntPostSym(bytes, length, post);
}
} // namespace

typedef QZYNffOTFCodecOf<SfntPostTable, readPost, SfntIntExtPostSym, SfntFreeIntPostSym, QZYNffPostHeaderStruct>
    PostCodec;

int16_t QZYNffPostNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // The old structure goes first and t starts as null, so after a failed read m_post holds just
    // what the reader put there, not a stale pointer.
    releaseIntern();
    void *t = nullptr;
    const int16_t st = PostCodec::read(bytes, length, &t);
    m_post = static_cast<SfntPostTable *>(t);
    return st;
}

int16_t QZYNffPostNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    // Without a structure this is a success with no bytes, which the callers that save or copy
    // report as an empty table.
    return m_post ? PostCodec::write(m_post, bytes, length) : int16_t(0);
}

void QZYNffPostNode::releaseIntern()
{
    void *t = m_post;
    PostCodec::release(&t);
    m_post = nullptr;
}

void QZYNffPostNode::updateChildNodes()
{
    if (!m_post)
        loadIntern();
    prepareUpdate();
    if (m_post) {
        keepChild<QZYNffPostHeaderStruct>("Header", m_post);
        if (uint32_t(ttpostVersion(m_post)) == Version2)
            keepChild<QZYNffPostNameList>("List", ttpostNameIndex(m_post));
    }
    finishUpdate();
}

// Needs a loaded table, which updateFormat checks. The order matters: the font's names are
// gathered while the structure still has the old version, and only then do the children move the
// edited version into it.
void QZYNffPostNode::versionChanged()
{
    SfntPostNameIndex *names = ttpostNameIndex(m_post);
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    char **glyphNames = nullptr;
    int32_t taken = 0;
    // An index that already has entries keeps them, so names are gathered just for an empty one.
    if (ttpostNameIndexCount(names) == 0 && m)
        glyphNames = m->allocCStringNameList(taken);
    // The model takes the edited version.
    if (childrenBuilt())
        QZYNffNode::saveChildNodes();
    if (uint32_t(ttpostVersion(m_post)) == Version2) {
        int16_t st = 0;
        if (glyphNames && taken > 0) {
            st = ttpostNameIndexResize(names, 0, taken);
            if (st == 0)
                st = ttpostNameIndexFill(names, glyphNames, uint32_t(taken));
        }
        if (st == 0) {
            const int32_t count = ttpostNameIndexCount(names);
            const int32_t n = QZYNffOTF::findNumberOfGlyphs(this, nullptr, 0);
            // With 100 entries and 120 glyphs, 20 entries are added at position 100. With 120
            // entries and 100 glyphs, the 20 entries from position 100 on are removed.
            if (count < n)
                st = ttpostNameIndexResize(names, count, n - count);
            else if (count > n)
                st = ttpostNameIndexResize(names, n, -(count - n));
        }
        if (st != 0)
            QZYNApplication::uWarning(tr("[ERROR] 'post' table name list fitting error %1.").arg(st), true);
    }
    // Whether there is a "List" child depends on the version, so the children have to be built
    // anew.
    invalidateChildNodes();
    markGlyphNamesStale(this);
    QZYNffOTFMainNode::freeCStringNameList(glyphNames, taken);
}

void QZYNffPostNode::updateFormat(const char *path)
{
    static const QRegularExpression version(QStringLiteral("post/Header/formatType"));
    if (path && m_post && version.match(QString::fromLatin1(path)).hasMatch()) {
        versionChanged();
        // The children were just invalidated, so the base class gets the path of the table node in
        // place of the field's path.
        const QByteArray own = *nodepath();
        QZYNffOTFTabNode::updateFormat(own.constData());
        return;
    }
    QZYNffOTFTabNode::updateFormat(path);
}
