/*
 * Decodes the 'cvt ' table through the codec and shows it, together with the ranges of 'gasp', as
 * child nodes. The cvt node holds the decoded SfntCvtTable and frees it; its list borrows the same
 * pointer, copies one control value into the "Value" child on load and copies it back on unload.
 * The gasp classes add a header field table, a list and a repair step to the templates they derive
 * from.
 */
#include "qzynffotfdevicenode.h"

#include <cstddef>
#include <cstdlib>

#include "qzynffvalue.h"

// A range is two 16-bit words without padding; a wider layout stops the build here.
static_assert(sizeof(GASPRANGE) == 4, "4-byte gasp ranges");

// ---------------------------------------------------------------- cvt

QZYNffCvtList::QZYNffCvtList(SfntCvtTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access)
{
    m_childNames = {QZYNffPath("Value")};
    setIntern(table);
}

void QZYNffCvtList::setIntern(void *table)
{
    m_table = static_cast<SfntCvtTable *>(table);
    // A table whose value array is missing counts as empty, so no index passes the check in
    // loadItem.
    reset(m_table && m_table->value ? m_table->NumEntries : 0);
    buildChildNodes();
}

void QZYNffCvtList::buildChildNodes()
{
    if (!getChildNode("Value"))
        new QZYNffValue(this, 8, 0, false, "Value", 1);
    m_value = getChildNode<QZYNffValue>("Value");
}

bool QZYNffCvtList::loadItem(unsigned index)
{
    if (!m_table || !m_table->value || index >= m_count || !m_value)
        return false;
    m_value->setINumber(m_table->value[index]);
    return true;
}

void QZYNffCvtList::unloadItem()
{
    const unsigned i = loadedIndex();
    // Writes into the borrowed table itself, narrowing the int of the value node to FWord.
    if (m_table && m_table->value && i < m_count && m_value)
        m_table->value[i] = FWord(m_value->inumber());
}

QZYNffCvtNode::QZYNffCvtNode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "cvt ", access)
{
    m_tag = 0x63767420u;
    m_editFlags &= ~1u;
}

QZYNffCvtNode::~QZYNffCvtNode()
{
    // Has to happen here: once this destructor is done, m_table can no longer be reached.
    releaseIntern();
}

int16_t QZYNffCvtNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // Releases the previous table first, so that decoding again does not leak it; a failed decode
    // has its partial result freed below.
    releaseIntern();
    const int16_t st = SfntExtIntCvt(bytes, &m_table, length);
    if (st != 0)
        SfntFreeIntCvt(&m_table);
    return st;
}

int16_t QZYNffCvtNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_table)
        return TT_SYNTAX_ERR;
    return SfntIntExtCvt(m_table, bytes, length);
}

void QZYNffCvtNode::releaseIntern()
{
    SfntFreeIntCvt(&m_table);
}

void QZYNffCvtNode::updateChildNodes()
{
    // Decodes on first use. If that leaves no table, the update still runs to its end but keeps no
    // "List".
    if (!m_table)
        loadIntern();
    prepareUpdate();
    if (m_table)
        keepChild<QZYNffCvtList>("List", m_table);
    finishUpdate();
}

// ---------------------------------------------------------------- gasp header

namespace {
// The name and the offset come from the same token, so they cannot drift apart; the final 2 is the
// field's size in bytes.
#define F(field, type, hex, access) {#field, type, hex, access, offsetof(SfntGaspTable, field), 2}
const QZYNffOTFFieldStruct::Field gaspHeaderFields[] = {
    F(version, 10, false, 2),
    F(numRanges, 10, false, 1),
};
#undef F
} // namespace

QZYNffGaspHeaderStruct::QZYNffGaspHeaderStruct(SfntGaspTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, gaspHeaderFields, 2, parent, access, "Header")
{
    invalidateChildNodes();
}

// ---------------------------------------------------------------- gasp ranges

QZYNffGaspRangeList::QZYNffGaspRangeList(SfntGaspTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFWordPairListOf(parent, "List", access, {"rangeMaxPPEM", 10, false}, {"rangeGaspBehaviour", 10, true},
                              "gasp/Header/numRanges", 0xFFFF)
{
    setIntern(table);
}

// Sorting comes first because the loop compares neighbours only. Sorted maxima 8, 8, 50, 50 become
// 8, 8, 50, 65535 and then 8, 50, 65535: the last range is raised before the comparison, so it
// stays beside an equal one.
void QZYNffGaspRangeList::fixupNode(int level)
{
    sortAndReset(level, GaspCompare);
    // Of ranges with the same maximum ppem the first stays; the last range
    // covers every size.
    if (level >= 4 && m_table && m_table->gaspRange && m_table->numRanges > 1) {
        GASPRANGE *r = m_table->gaspRange;
        const unsigned n = m_table->numRanges;
        r[n - 1].rangeMaxPPEM = 0xFFFF;
        unsigned kept = 1;
        // Compacts in place: kept never exceeds i, so no unread range is overwritten.
        for (unsigned i = 1; i < n; ++i)
            if (r[i].rangeMaxPPEM != r[kept - 1].rangeMaxPPEM)
                r[kept++] = r[i];
        m_table->numRanges = uint16_t(kept);
        reset(kept);
    }
}

// ---------------------------------------------------------------- gasp node

QZYNffGaspNode::QZYNffGaspNode(QZYNffNode *parent, int access)
    : QZYNffOTFPairTableOf(parent, "gasp", "List", access)
{
    m_tag = 0x67617370u;
    m_editFlags |= 1;
}
