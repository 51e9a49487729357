/*
 * Reads the glyph metrics of a font into one array of records, lets a list edit them through two
 * value nodes, and packs them again for writing. ExtInt fills the array, updateChildNodes hands
 * the list the address of the array pointer, and loadItem and unloadItem carry one record at a
 * time between array and value nodes. The table node owns the array, while the list changes it and
 * reports what it wrote, by index or as a whole. From those reports the table answers two
 * questions cheaply: how many long records are needed, and whether the font's bytes still match.
 * IntExt relies on the long-metric count in the header table, so updateFormat has to store it
 * after an edit and before writing.
 */
#include "qzynffotfmetricsnode.h"

#include <cstdlib>
#include <cstring>

#include "qzynclipboard.h"
#include "qzynff.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

// The lists and the table view these arrays through their own Record type and step by its size, so
// a metric type of another size would misplace every index after 0.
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

// Creates a value node only where none of that name exists, so a repeated call adds no duplicates,
// and then looks both pointers up again.
void QZYNffOTFMetricsList::buildChildNodes()
{
    if (!getChildNode(m_advanceName.constData()))
        new QZYNffValue(this, 11, 0, false, m_advanceName.constData(), 2);
    if (!getChildNode(m_bearingName.constData()))
        new QZYNffValue(this, 8, 0, false, m_bearingName.constData(), 2);
    m_advance = getChildNode<QZYNffValue>(m_advanceName.constData());
    m_bearing = getChildNode<QZYNffValue>(m_bearingName.constData());
}

// Range edits end here. The table needs the new count as well as the list, because longMetrics and
// IntExt check against the table's own number of records.
void QZYNffOTFMetricsList::resetTo(unsigned count)
{
    reset(count);
    if (QZYNffOTFMetricsTable *t = table()) {
        t->setRecords(count);
        t->recordsMoved();
    }
}

// Null when the parent is not a metrics table, so callers test the result.
QZYNffOTFMetricsTable *QZYNffOTFMetricsList::table() const
{
    return qobject_cast<QZYNffOTFMetricsTable *>(m_parent);
}

// Takes the address of the array pointer, not the array, so the list still finds the records after
// the pointer has been replaced. The change tracking is left alone, unlike in resetTo, because no
// record changes here. A null array gives an empty list.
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

// Fails before touching either value node, so a bad index leaves the values of the element loaded
// earlier in place.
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
    // The loaded element is answered from its value nodes, since they may hold an edit that
    // unloadItem has not yet written to the array.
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

// Writes the value nodes back into the record they were loaded from and reports only a real
// change. Changing an advance from 500 to 600 calls recordChanged(i, true); changing just the
// bearing passes false, which spares the step bits. The index test covers a list that has become
// shorter than the loaded index.
void QZYNffOTFMetricsList::unloadItem()
{
    Record *r = records();
    const unsigned i = loadedIndex();
    if (!r || i >= m_count || !m_advance || !m_bearing)
        return;
    const Record before = r[i];
    r[i].advance = uint16_t(m_advance->inumber());
    r[i].bearing = int16_t(m_bearing->inumber());
    if (r[i].advance != before.advance || r[i].bearing != before.bearing)
        if (QZYNffOTFMetricsTable *t = table())
            t->recordChanged(i, r[i].advance != before.advance);
}

// Ownership of the array passes to the table node, which releases it with std::free, so it must
// come from malloc or a relative. Handing in the array already held keeps it and only resets the
// count and the tracking.
void QZYNffOTFMetricsList::replaceArray(void *array, unsigned count)
{
    if (m_address) {
        if (*m_address != array)
            std::free(*m_address);
        *m_address = array;
    }
    // resetTo tells the table that the records changed as a whole.
    resetTo(array ? count : 0);
}

void QZYNffOTFMetricsList::removeRange(unsigned first, unsigned last)
{
    // The helper works on a copy of the count; m_count itself changes only through resetTo, and
    // only when the helper reports success.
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
    // m_pasteBlock picks this list's block of the five, 1 for the horizontal list and 2 for the
    // vertical one, so both can paste from the same clipboard.
    unsigned n = m_count;
    if (memPasteClipboardToNode(&n, m_address, sizeof(Record), 0, 0, 0, selection, clipboard, m_pasteBlock))
        resetTo(n);
}

void QZYNffOTFMetricsList::fixupNode(int)
{
}

// Uses the table's step bits when the table holds this very array with at least n records, and
// otherwise scans backwards for the last advance that differs.
unsigned QZYNffOTFMetricsList::countLongMetrics() const
{
    const Record *r = records();
    const unsigned n = uint16_t(m_count);
    if (n == 0 || !r)
        return 0;
    // The table keeps where the advances last change as records change.
    if (QZYNffOTFMetricsTable *t = table())
        if (t->records() >= n && static_cast<const Record *>(t->intern()) == r)
            return t->longMetrics(n);
    // With advances 500, 600, 700, 700, 700 the scan stops at k = 2, where r[1] is 600, and
    // returns 3: the third record carries the 700 that the rest share. If all advances are equal
    // the answer is 1, as one long record is still needed.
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
    // Flags of 0 are taken as not yet determined, so they are worked out before the outline type
    // is tested.
    int flags = m->outlineTypeFlags();
    if (flags == 0)
        flags = m->updateTypeFlags();
    if (!(flags & 2))
        return 2;
    QZYNffOTF *f = QZYNffOTF::OTFNode(this);
    const ZYNGlyphIndex changed =
        f ? f->glyphChanged(unsigned(m->fontindex()), ZYNGlyphIndex(index), 0) : ZYNGlyphIndex::NoIndex;
    // NoIndex means the glyph's outline is unchanged, which gives 1, the access that does not
    // allow editing. A list without a font node ends up here too.
    return changed == ZYNGlyphIndex::NoIndex ? 1 : 2;
}

void QZYNffHmtxEntryList::updateFormat(const char *path)
{
    QByteArray p(path ? path : "");
    if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0)) {
        // The loaded values must reach the array first, or the count below would be taken from
        // advances that lack the latest edit.
        if (m_built)
            saveChildNodes();
        m->changeINumber("hhea/Struct/numberLongMetrics", int(countHorMetrics()), true);
        // The glyph store takes the loaded record once the glyph data nodes hold one.
        int flags = m->outlineTypeFlags();
        if (flags == 0)
            flags = m->updateTypeFlags();
        if (flags & 2) {
            // The value nodes are dropped only after they were saved above. From here the list's
            // own path is passed on in place of the caller's.
            invalidateChildNodes();
            p = *nodepath();
        }
    }
    QZYNffOTFMetricsList::updateFormat(p.constData());
}

void QZYNffHmtxEntryList::changeIntern(LongHorMetric *array, unsigned count)
{
    // The array has to be in place before updateFormat, which derives the long-metric count from
    // it.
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
    // A copy keeps the path valid should saving or changing nodes alter the string it came from. A
    // null path stays null, whereas the horizontal list turns it into an empty one.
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

// Also run by both ExtInt methods before they read, so reading again does not leak the earlier
// array. Without an array it merely clears the tracking.
void QZYNffOTFMetricsTable::releaseIntern()
{
    // Both arrays are one plain allocation (SfntFreeIntHmtx, SfntFreeIntVmtxLVM).
    std::free(m_array);
    m_array = nullptr;
    m_records = 0;
    arrayRead(nullptr, 0);
}

// Starts from the state where nothing is known and leaves it only if the bytes are the very ones
// the font's directory entry points to, with the same length. Bytes from another buffer leave
// m_touchedAll set, so recordsAsHeld answers -1.
void QZYNffOTFMetricsTable::arrayRead(const uint8_t *bytes, uint32_t length)
{
    m_touched.clear();
    m_touchedAll = true;
    m_heldBytes = nullptr;
    m_stepsKnown = false;
    // Read from the font's own bytes, the array holds them.
    if (!m_array || !bytes)
        return;
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (!s || !SfntGetTabPtr(s, m_tag, &e) || !e || e->ExtTable != bytes || e->length != length ||
        !counts(&m_heldGlyphs, &m_heldLong))
        return;
    m_heldBytes = bytes;
    m_heldLength = length;
    m_heldVersion = fileVersion();
    m_touchedAll = false;
}

// Without a font node the version is 0 both when it is noted and when it is compared, so it does
// not cause a mismatch.
int32_t QZYNffOTFMetricsTable::fileVersion() const
{
    const QZYNffOTF *f = QZYNffOTF::OTFNode(const_cast<QZYNffOTFMetricsTable *>(this));
    return f ? f->fileVersion() : 0;
}

// Once everything counts as touched, single indices add nothing and are not collected.
void QZYNffOTFMetricsTable::recordChanged(unsigned index, bool advance)
{
    if (!m_touchedAll)
        m_touched.insert(index);
    if (!advance || !m_stepsKnown || index >= m_stepCount)
        return;
    const Record *r = static_cast<const Record *>(m_array);
    // An advance takes part in two comparisons, with the record before and the one after. If
    // record 1 of 500, 500, 500 becomes 600, bits 0 and 1 are both set and longMetrics gives 3.
    // The first record has no earlier neighbour and the last no later one.
    if (index > 0)
        setStep(r, index - 1);
    if (index + 1 < m_stepCount)
        setStep(r, index);
}

// After a range edit the same index may mean another glyph, so touched indices and step bits are
// both worthless. longMetrics rebuilds the bits when next asked.
void QZYNffOTFMetricsTable::recordsMoved()
{
    m_touchedAll = true;
    m_touched.clear();
    m_stepsKnown = false;
}

// Keeps two levels of bits in step: index 130 is bit 2 of m_steps[2], and bit 2 of m_stepWords[0]
// says that this word is not zero. Reads index + 1, so index must not be the last record.
void QZYNffOTFMetricsTable::setStep(const Record *r, unsigned index)
{
    const unsigned w = index / 64;
    const uint64_t bit = uint64_t(1) << (index % 64);
    if (r[index].advance != r[index + 1].advance)
        m_steps[w] |= bit;
    else
        m_steps[w] &= ~bit;
    const uint64_t wordBit = uint64_t(1) << (w % 64);
    if (m_steps[w])
        m_stepWords[w / 64] |= wordBit;
    else
        m_stepWords[w / 64] &= ~wordBit;
}

unsigned QZYNffOTFMetricsTable::longMetrics(unsigned count)
{
    const Record *r = static_cast<const Record *>(m_array);
    if (!r || count == 0 || count > m_records)
        return 0;
    // A different count also forces a rebuild, because the bits cover exactly the first
    // m_stepCount records. For 5000 records that is 79 words of steps and 2 words above them.
    if (!m_stepsKnown || m_stepCount != count) {
        m_stepCount = count;
        m_steps.assign((count + 63) / 64, 0);
        m_stepWords.assign((m_steps.size() + 63) / 64, 0);
        for (unsigned i = 0; i + 1 < count; ++i)
            setStep(r, i);
        m_stepsKnown = true;
    }
    // One record past the last step: every later one has the last advance.
    for (size_t w = m_stepWords.size(); w-- > 0;) {
        // __builtin_clzll is undefined for 0, so empty words are skipped. The word found through a
        // set bit cannot be 0, because setStep clears that bit along with the word's last step.
        if (!m_stepWords[w])
            continue;
        const size_t word = w * 64 + size_t(63 - __builtin_clzll(m_stepWords[w]));
        const unsigned step = unsigned(word * 64 + size_t(63 - __builtin_clzll(m_steps[word])));
        // For advances 500, 600, 700, 700, 700 the last step is at index 1, so 3 long records are
        // needed. No step at all gives 1.
        return step + 2;
    }
    return 1;
}

// Compares only the touched records with the font's bytes, which is valid only while those bytes
// and both counts are the ones noted by arrayRead.
int QZYNffOTFMetricsTable::recordsAsHeld()
{
    if (!m_array)
        return 0;
    // The list's values into the array, as a save takes them.
    QZYNffNode::saveChildNodes();
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    uint16_t glyphs = 0, longMetrics = 0;
    // A mismatch here means that the touched indices describe other bytes, so the answer is -1 and
    // not 0. Address and length alone could also fit a reused buffer, hence the version and the
    // counts.
    if (m_touchedAll || !m_heldBytes || !s || !SfntGetTabPtr(s, m_tag, &e) || !e || e->ExtTable != m_heldBytes ||
        e->length != m_heldLength || fileVersion() != m_heldVersion || !counts(&glyphs, &longMetrics) ||
        glyphs != m_heldGlyphs || longMetrics != m_heldLong)
        return -1;
    // What IntExt writes: a long record for each of the first longMetrics
    // glyphs, a side bearing for each other; nothing else.
    if (longMetrics == 0 || longMetrics > glyphs || glyphs > m_records ||
        e->length != 4u * longMetrics + 2u * (unsigned(glyphs) - longMetrics))
        return 0;
    const Record *r = static_cast<const Record *>(m_array);
    for (unsigned i : m_touched) {
        // The set is sorted, so the first index past the glyph count ends the search; such records
        // are not written.
        if (i >= glyphs)
            break;
        uint16_t advance = 0;
        int16_t bearing = 0;
        // Past the long records the bytes store no advance for the glyph itself, so just its
        // bearing is compared.
        if (SfntExtLongMetricEntry(e->ExtTable, glyphs, longMetrics, i, &advance, &bearing, e->length) != 0 ||
            r[i].bearing != bearing || (i < longMetrics && r[i].advance != advance))
            return 0;
    }
    return 1;
}

// Called once a comparison of the bytes found them equal: the current directory entry becomes the
// new reference and the touched records are forgotten. The step bits go too and are rebuilt on
// demand.
void QZYNffOTFMetricsTable::bytesAsHeld()
{
    SfntData *s = sfntData();
    SfntDirEntryPtr e = nullptr;
    if (m_array && s && SfntGetTabPtr(s, m_tag, &e) && e)
        arrayRead(e->ExtTable, e->length);
}

// Leaves both outputs untouched when it fails, which is why callers set them to 0 beforehand.
bool QZYNffOTFMetricsTable::counts(uint16_t *numGlyphs, uint16_t *longMetrics)
{
    QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0);
    if (!m)
        return false;
    *numGlyphs = uint16_t(m->findINumber("maxp/Struct/numGlyphs"));
    *longMetrics = uint16_t(m->findINumber(m_countPath));
    return true;
}

// Reads the table on first use. An existing list is given the address again so that it takes over
// the current record count; if loading yields no array, no list is made.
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

// Needs the glyph count and the long-metric count from other tables of the font before it can
// interpret the bytes. If they cannot be had, the node stays empty.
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
    // After a failed read null is passed, so the font's bytes are not taken as a reference for
    // this array.
    arrayRead(st == 0 ? bytes : nullptr, length);
    return st;
}

// A node without an array succeeds with null bytes and length 0. The long-metric count is used as
// stored in the font's header table and is not worked out again here.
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
    // The reader expands to one record per glyph, so the record count is the glyph count, not the
    // long-metric count.
    m_records = a ? glyphs : 0;
    arrayRead(st == 0 ? bytes : nullptr, length);
    return st;
}

int16_t QZYNffVmtxNode::IntExt(uint8_t **bytes, uint32_t *length)
{
    *bytes = nullptr;
    *length = 0;
    if (!m_array)
        return 0;
    uint16_t glyphs = 0, longMetrics = 0;
    // Without a main node both counts stay 0, and the range test that follows returns the syntax
    // error.
    counts(&glyphs, &longMetrics);
    if (longMetrics == 0 || longMetrics > glyphs || glyphs > m_records)
        return TT_SYNTAX_ERR;
    const LongVerMetric *records = static_cast<const LongVerMetric *>(m_array);
    // The writer takes three separate arrays, so the records are split. With 5 glyphs and 3 long
    // records, advanceHeight and topSideBearing get 3 entries each, and topsidebearing, which
    // differs only in case, gets the bearings of records 3 and 4.
    SfntVmtxTable split = {nullptr, nullptr, nullptr};
    const unsigned rest = unsigned(glyphs) - longMetrics;
    split.advanceHeight = static_cast<uint16_t *>(std::malloc(2u * longMetrics));
    split.topSideBearing = static_cast<int16_t *>(std::malloc(2u * longMetrics));
    split.topsidebearing = rest ? static_cast<int16_t *>(std::malloc(2u * rest)) : nullptr;
    int16_t st = 0;
    // When every glyph has a long record, rest is 0 and topsidebearing is null on purpose, so that
    // null counts as a failed allocation only if rest is not 0.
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
    // Reached on success and failure alike; std::free accepts the null pointers a failed
    // allocation leaves.
    std::free(split.advanceHeight);
    std::free(split.topSideBearing);
    std::free(split.topsidebearing);
    return st;
}
