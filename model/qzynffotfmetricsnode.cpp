#include "qzynffotfmetricsnode.h"

#include <cstdlib>
#include <cstring>

#include "qzynclipboard.h"
#include "qzynff.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

static_assert(sizeof(LongHorMetric) == 4 && sizeof(LongVerMetric) == 4, "4-byte metric records");

// ---------------------------------------------------------------- common list

QZYNffOTFMetricsList::QZYNffOTFMetricsList(void **address, const char *advance, const char *bearing,
                                           unsigned pasteBlock, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "List", access), m_address(address), m_advanceName(advance), m_bearingName(bearing),
      m_pasteBlock(pasteBlock)
{
    m_childNames = {QZYNffPath(advance), QZYNffPath(bearing)};
    buildChildNodes();
    setIntern(address);
}

void QZYNffOTFMetricsList::buildChildNodes()
{
    if (!getChildNode(m_advanceName.constData()))
        new QZYNffValue(this, 11, 0, false, m_advanceName.constData(), 2);
    if (!getChildNode(m_bearingName.constData()))
        new QZYNffValue(this, 8, 0, false, m_bearingName.constData(), 2);
    m_advance = getChildNode<QZYNffValue>(m_advanceName.constData());
    m_bearing = getChildNode<QZYNffValue>(m_bearingName.constData());
}

void QZYNffOTFMetricsList::resetTo(unsigned count)
{
    reset(count);
    if (QZYNffOTFMetricsTable *t = qobject_cast<QZYNffOTFMetricsTable *>(m_parent))
        t->setRecords(count);
}

void QZYNffOTFMetricsList::setIntern(void *address)
{
    m_address = static_cast<void **>(address);
    // The table node knows how many records its array holds (the glyph
    // count of 'maxp' when it was read).
    unsigned n = 0;
    if (records())
        if (QZYNffOTFMetricsTable *t = qobject_cast<QZYNffOTFMetricsTable *>(m_parent))
            n = t->records();
    reset(n);
}

int QZYNffOTFMetricsList::elementAccess(unsigned)
{
    return 2;
}

bool QZYNffOTFMetricsList::loadItem(unsigned index)
{
    Record *r = records();
    if (!r || index >= m_count || !m_advance || !m_bearing)
        return false;
    const int a = elementAccess(index);
    m_advance->setAccess(a);
    m_bearing->setAccess(a);
    m_advance->setINumber(r[index].advance);
    m_bearing->setINumber(r[index].bearing);
    return true;
}

bool QZYNffOTFMetricsList::peek(unsigned index, int *advance, int *bearing) const
{
    const Record *r = records();
    if (!r || index >= m_count || !m_advance || !m_bearing || !QZYNff::isValueINumber(m_advance) ||
        !QZYNff::isValueINumber(m_bearing))
        return false;
    if (m_built && loadedIndex() == index) {
        *advance = m_advance->inumber();
        *bearing = m_bearing->inumber();
        return true;
    }
    // A load takes a record's value as it is when its value node's range
    // holds it (16-bit values in 16-bit nodes).
    if (m_advance->type() == 16 || m_bearing->type() == 16 || !m_advance->validator()->isInRange(int(r[index].advance)) ||
        !m_bearing->validator()->isInRange(int(r[index].bearing)))
        return false;
    *advance = r[index].advance;
    *bearing = r[index].bearing;
    return true;
}

void QZYNffOTFMetricsList::unloadItem()
{
    Record *r = records();
    const unsigned i = loadedIndex();
    if (!r || i >= m_count || !m_advance || !m_bearing)
        return;
    r[i].advance = uint16_t(m_advance->inumber());
    r[i].bearing = int16_t(m_bearing->inumber());
}

void QZYNffOTFMetricsList::replaceArray(void *array, unsigned count)
{
    if (m_address) {
        if (*m_address != array)
            std::free(*m_address);
        *m_address = array;
    }
    resetTo(array ? count : 0);
}

void QZYNffOTFMetricsList::removeRange(unsigned first, unsigned last)
{
    unsigned n = m_count;
    if (memRemoveRange(&n, m_address, sizeof(Record), 0, 0, 0, first, last))
        resetTo(n);
}

void QZYNffOTFMetricsList::copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last)
{
    memCopyRangeToClipboard(clipboard, m_count, records(), sizeof(Record), 0, first, last);
}

void QZYNffOTFMetricsList::createInitialItem()
{
    if (memCreateInitialItem(m_address, sizeof(Record), 0, 0, 0))
        resetTo(1);
}

void QZYNffOTFMetricsList::pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection)
{
    // Metrics arrive only with the five blocks of a glyph range.
    if (clipboard.count() != 5)
        return;
    unsigned n = m_count;
    if (memPasteClipboardToNode(&n, m_address, sizeof(Record), 0, 0, 0, selection, clipboard, m_pasteBlock))
        resetTo(n);
}

void QZYNffOTFMetricsList::fixupNode(int)
{
}

unsigned QZYNffOTFMetricsList::countLongMetrics() const
{
    const Record *r = records();
    const unsigned n = uint16_t(m_count);
    if (n == 0 || !r)
        return 0;
    const uint16_t a = r[n - 1].advance;
    for (unsigned k = n - 1; k >= 1; --k)
        if (r[k - 1].advance != a)
            return k + 1;
    return 1;
}

// ---------------------------------------------------------------- hmtx list

QZYNffHmtxEntryList::QZYNffHmtxEntryList(LongHorMetric **address, QZYNffNode *parent, int access)
    : QZYNffOTFMetricsList(reinterpret_cast<void **>(address), "advanceWidth", "leftSideBearing", 1, parent, access)
{
}

int QZYNffHmtxEntryList::elementAccess(unsigned index)
{
    // With 'CFF ' outlines the metrics follow the outline: they are edited
    // here only once the glyph's outline has changed.
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return 2;
    int flags = m->outlineTypeFlags();
    if (flags == 0)
        flags = m->updateTypeFlags();
    if (!(flags & 2))
        return 2;
    QZYNffOTF *f = QZYNffOTF::OTFNode(this);
    const ZYNGlyphIndex changed =
        f ? f->glyphChanged(unsigned(m->fontindex()), ZYNGlyphIndex(index), 0) : ZYNGlyphIndex::NoIndex;
    return changed == ZYNGlyphIndex::NoIndex ? 1 : 2;
}

void QZYNffHmtxEntryList::updateFormat(const char *path)
{
    QByteArray p(path ? path : "");
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0)) {
        if (m_built)
            saveChildNodes();
        m->changeINumber("hhea/Struct/numberLongMetrics", int(countHorMetrics()), true);
        // The glyph store takes the loaded record once the glyph data nodes hold one.
        int flags = m->outlineTypeFlags();
        if (flags == 0)
            flags = m->updateTypeFlags();
        if (flags & 2) {
            invalidateChildNodes();
            p = *nodepath();
        }
    }
    QZYNffOTFMetricsList::updateFormat(p.constData());
}

void QZYNffHmtxEntryList::changeIntern(LongHorMetric *array, unsigned count)
{
    replaceArray(array, count);
    const QByteArray own = *nodepath();
    updateFormat(own.constData());
}

// ---------------------------------------------------------------- vmtx list

QZYNffVmtxEntryList::QZYNffVmtxEntryList(LongVerMetric **address, QZYNffNode *parent, int access)
    : QZYNffOTFMetricsList(reinterpret_cast<void **>(address), "advanceHeight", "topSideBearing", 2, parent, access)
{
}

void QZYNffVmtxEntryList::updateFormat(const char *path)
{
    const QByteArray held(path);
    path = path ? held.constData() : nullptr;
    if (m_built)
        saveChildNodes();
    const unsigned n = countVerMetrics();
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
        m->changeINumber("vhea/Struct/numberOfLongVerMetrics", int(n), true);
    QZYNffOTFMetricsList::updateFormat(path);
}

void QZYNffVmtxEntryList::changeIntern(LongVerMetric *array, unsigned count)
{
    replaceArray(array, count);
    const QByteArray own = *nodepath();
    updateFormat(own.constData());
}

// ---------------------------------------------------------------- table nodes

QZYNffOTFMetricsTable::QZYNffOTFMetricsTable(QZYNffNode *parent, const char *name, uint32_t tag,
                                             const char *countPath, int access)
    : QZYNffOTFTabNode(parent, name, access), m_countPath(countPath)
{
    m_tag = tag;
}

QZYNffOTFMetricsTable::~QZYNffOTFMetricsTable()
{
    releaseIntern();
}

void QZYNffOTFMetricsTable::releaseIntern()
{
    // Both arrays are one plain allocation (SfntFreeIntHmtx, SfntFreeIntVmtxLVM).
    std::free(m_array);
    m_array = nullptr;
    m_records = 0;
}

bool QZYNffOTFMetricsTable::counts(uint16_t *numGlyphs, uint16_t *longMetrics)
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return false;
    *numGlyphs = uint16_t(m->findINumber("maxp/Struct/numGlyphs"));
    *longMetrics = uint16_t(m->findINumber(m_countPath));
    return true;
}

void QZYNffOTFMetricsTable::updateChildNodes()
{
    if (!m_array)
        loadIntern();
    prepareUpdate();
    if (m_array) {
        if (QZYNffOTFMetricsList *l = getChildNode<QZYNffOTFMetricsList>("List")) {
            l->setIntern(&m_array);
            updateChild(l);
        } else {
            makeList();
        }
    }
    finishUpdate();
}

QZYNffHmtxNode::QZYNffHmtxNode(QZYNffNode *parent, int access)
    : QZYNffOTFMetricsTable(parent, "hmtx", 0x686D7478u, "hhea/Struct/numberLongMetrics", access)
{
}

void QZYNffHmtxNode::makeList()
{
    new QZYNffHmtxEntryList(reinterpret_cast<LongHorMetric **>(&m_array), this, 0);
}

int16_t QZYNffHmtxNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    uint16_t glyphs = 0, longMetrics = 0;
    if (!counts(&glyphs, &longMetrics))
        return TT_SYNTAX_ERR;
    LongHorMetric *a = nullptr;
    const int16_t st = SfntExtIntHmtx(bytes, glyphs, longMetrics, &a, length);
    if (st != 0)
        SfntFreeIntHmtx(&a);
    m_array = a;
    m_records = a ? glyphs : 0;
    return st;
}

int16_t QZYNffHmtxNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_array)
        return 0;
    uint16_t glyphs = 0, longMetrics = 0;
    if (!counts(&glyphs, &longMetrics))
        return TT_SYNTAX_ERR;
    // The array must hold a record for every glyph the font declares.
    if (longMetrics == 0 || longMetrics > glyphs || glyphs > m_records)
        return TT_SYNTAX_ERR;
    return SfntIntExtHmtx(static_cast<const LongHorMetric *>(m_array), glyphs, longMetrics, bytes, length);
}

QZYNffVmtxNode::QZYNffVmtxNode(QZYNffNode *parent, int access)
    : QZYNffOTFMetricsTable(parent, "vmtx", 0x766D7478u, "vhea/Struct/numberOfLongVerMetrics", access)
{
}

void QZYNffVmtxNode::makeList()
{
    new QZYNffVmtxEntryList(reinterpret_cast<LongVerMetric **>(&m_array), this, 0);
}

int16_t QZYNffVmtxNode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    releaseIntern();
    uint16_t glyphs = 0, longMetrics = 0;
    if (!counts(&glyphs, &longMetrics))
        return TT_SYNTAX_ERR;
    LongVerMetric *a = nullptr;
    const int16_t st = SfntExtIntVmtxLVM(bytes, glyphs, longMetrics, &a, length);
    m_array = a;
    m_records = a ? glyphs : 0;
    return st;
}

int16_t QZYNffVmtxNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_array)
        return 0;
    uint16_t glyphs = 0, longMetrics = 0;
    counts(&glyphs, &longMetrics);
    if (longMetrics == 0 || longMetrics > glyphs || glyphs > m_records)
        return TT_SYNTAX_ERR;
    const LongVerMetric *records = static_cast<const LongVerMetric *>(m_array);
    SfntVmtxTable split = {nullptr, nullptr, nullptr};
    const unsigned rest = unsigned(glyphs) - longMetrics;
    split.advanceHeight = static_cast<uint16_t *>(std::malloc(2u * longMetrics));
    split.topSideBearing = static_cast<int16_t *>(std::malloc(2u * longMetrics));
    split.topsidebearing = rest ? static_cast<int16_t *>(std::malloc(2u * rest)) : nullptr;
    int16_t st = 0;
    if (!split.advanceHeight || !split.topSideBearing || (rest && !split.topsidebearing)) {
        st = TT_NO_MEM_AVAIL;
    } else {
        for (unsigned i = 0; i < longMetrics; ++i) {
            split.advanceHeight[i] = records[i].advanceHeight;
            split.topSideBearing[i] = records[i].topSideBearing;
        }
        for (unsigned i = 0; i < rest; ++i)
            split.topsidebearing[i] = records[longMetrics + i].topSideBearing;
        st = SfntIntExtVmtx(&split, glyphs, longMetrics, bytes, length);
    }
    std::free(split.advanceHeight);
    std::free(split.topSideBearing);
    std::free(split.topsidebearing);
    return st;
}
