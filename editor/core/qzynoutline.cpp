// Outline object: its kinds and their cubic copies, the edit bracket, the
// outline block and its clipboard entries, contour ranges and nesting,
// selection modes and flag arrays, picking and pointing, the point edits
// and the transforms of the selected points, and the painter paths of the
// cubic copy.
#include "qzynoutline.h"

#include <QCoreApplication>
#include <QLine>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzyncharsettings.h"
#include "qzynchartrans.h"
#include "qzynclipboard.h"
#include "rwbdata.h"
#include "rwbops.h"
#include "stemfind.h"
#include "zqdetail.h"
#include "zqdisplay.h"
#include "zqkern.h"

namespace {

QString tr(const char *text)
{
    // The context must be the one that the QT_TRANSLATE_NOOP tables of pointOperation name, or
    // their messages would not be found in the translations.
    return QCoreApplication::translate("QZYNOutline", text);
}

void warn(const QString &text)
{
    QZYNApplication::uWarning(text, true);
}

// The contour header routine's statuses.
void putWord(uint8_t *p, uint32_t v)
{
    std::memcpy(p, &v, 4);
}

uint32_t getWord(const uint8_t *p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

using Range = ZYNPointSet::range;

// Every value of a lies in b.
bool allIn(const ZYNPointSet &a, const ZYNPointSet &b)
{
    // An empty a passes this test and noneIn alike, so callers that treat the two answers as
    // opposites have to rule out an empty set first.
    return (a & ~b).isEmpty();
}

// No value of a lies in b.
bool noneIn(const ZYNPointSet &a, const ZYNPointSet &b)
{
    return (a & b).isEmpty();
}

// Some value of first .. last lies in s (bisection over the sorted ranges).
bool intersects(const ZYNPointSet &s, uint32_t first, uint32_t last)
{
    // The ranges must be sorted and disjoint. With ranges 2-4 and 10-12, the query 5 .. 9 stops at
    // 10-12, whose first value 10 lies beyond 9, so the answer is false; 5 .. 10 gives true.
    const std::vector<Range> &r = s.rangeArray();
    auto it = std::lower_bound(r.begin(), r.end(), first, [](const Range &x, uint32_t v) { return x.last < v; });
    return it != r.end() && it->first <= last;
}

// Points, labels and metrics of two buffers differ (instructions and
// selection are not compared).
bool pointsOrMetricsDiffer(const rwb_data *a, const rwb_data *b)
{
    // Two null buffers count as equal and one null buffer as different. The arrays are compared
    // byte by byte, two bytes a label and four a coordinate, so 0 and -0 differ here although they
    // compare equal as floats.
    if (!a || !b)
        return a != b;
    if (a->zqtot != b->zqtot || !(a->twid == b->twid) || !(a->lsb == b->lsb) || !(a->thig == b->thig) ||
        !(a->tsb == b->tsb))
        return true;
    const size_t n = size_t(std::max(a->zqtot, 0));
    return n > 0 && (std::memcmp(a->k, b->k, 2 * n) != 0 || std::memcmp(a->x, b->x, 4 * n) != 0 ||
                     std::memcmp(a->y, b->y, 4 * n) != 0);
}

// A new outline of class K built from a buffer's points, instructions and
// metrics, with the body size defaulting as given.
template <class K, class... Extra> K *outlineFromBuffer(rwb_data *b, int32_t defaultBody, Extra... extra)
{
    // An empty buffer passes null arrays on. The extra arguments exist for the base class, whose
    // constructor takes the kind last; the derived classes fix their kind themselves. The caller
    // owns the new outline, and the buffer stays with its owner.
    const int n = rwb_zqtot(b);
    return new K(n, n > 0 ? rwb_x(b) : nullptr, n > 0 ? rwb_y(b) : nullptr, n > 0 ? rwb_k(b) : nullptr,
                 reinterpret_cast<const char *>(b ? b->zzi : nullptr), rwb_twid(b), rwb_lsb(b), rwb_thig(b),
                 rwb_tsb(b), rwb_kh(b, defaultBody), extra...);
}

// The two length fields of an outline block: L1 and L2 with the size
// they announce, false when the bytes available do not hold them.
bool blockFrame(const void *src, unsigned length, uint32_t &l1, uint32_t &l2, uint64_t &expected)
{
    // A block is L1, then L1 bytes of point data, then L2, then L2 bytes of selection. The sums
    // are made in 64 bits, so a length field near 2^32 cannot wrap round and pass the test. L1 =
    // 100 and L2 = 24 need 100 + 24 + 8 = 132 bytes.
    if (!src || length < 4)
        return false;
    const uint8_t *p = static_cast<const uint8_t *>(src);
    l1 = getWord(p);
    if (uint64_t(length) < uint64_t(l1) + 8)
        return false;
    l2 = getWord(p + 4 + l1);
    expected = uint64_t(l1) + l2 + 8;
    return uint64_t(length) >= expected;
}

// The selection bytes of a block: empty for a part of length 0; false for
// a damaged part (1 to 7 bytes).
bool readSelection(const uint8_t *p, uint32_t l2, QZYNOutlineSelection &sel)
{
    sel = QZYNOutlineSelection();
    if (l2 == 0)
        return true;
    // inflate sets len to 0 when it refuses the bytes and leaves it alone otherwise, so comparing
    // it with l2 tells whether the part was read.
    unsigned len = l2;
    sel.inflate(p, len);
    return len == l2;
}

} // namespace

// Indexed by format() and used as the data names on the clipboard, so the order has to follow the
// values of format(). Entry 0 stands for an outline without a known kind and is left out when
// names are matched against the clipboard.
const char *const QZYNOutline::FmtNames[4] = {"UnknownOutline", "QuadraticSplineOutline", "BezierOutline",
                                              "SorvenOutline"};

// ---------------------------------------------------------------- selection value

QZYNOutlineSelection::QZYNOutlineSelection(const zynselection<uint32_t> &ranges, int m, uint32_t a)
    : zynselection<uint32_t>(ranges), mode(m), anchor(a)
{
}

QZYNOutlineSelection QZYNOutlineSelection::operator&(const QZYNOutlineSelection &other) const
{
    // Mode and anchor come from the left operand. The anchor is not tested against the new ranges
    // and may lie outside them.
    return QZYNOutlineSelection(zynselection<uint32_t>::operator&(other), mode, anchor);
}

QZYNOutlineSelection QZYNOutlineSelection::operator~() const
{
    return QZYNOutlineSelection(zynselection<uint32_t>::operator~(), mode, anchor);
}

void QZYNOutlineSelection::deflate(void *dest, unsigned &length) const
{
    // Eight bytes for each range and eight more for mode and anchor at the end: three ranges take
    // 32 bytes. With a null dest the call only reports the size, so callers ask once, allocate and
    // call again. A length of 0 on return means that nothing was written, because the room was too
    // small or the size does not fit an unsigned.
    const uint64_t size = 8 * uint64_t(count()) + 8;
    if (size > UINT_MAX) {
        length = 0;
        return;
    }
    if (!dest) {
        length = unsigned(size);
        return;
    }
    if (length < size) {
        length = 0;
        return;
    }
    uint8_t *p = static_cast<uint8_t *>(dest);
    for (const Range &r : rangeArray()) {
        putWord(p, r.first);
        putWord(p + 4, r.last);
        p += 8;
    }
    putWord(p, uint32_t(mode));
    putWord(p + 4, anchor);
    length = unsigned(size);
}

void QZYNOutlineSelection::inflate(const void *src, unsigned &length)
{
    if (!src || length < 8) {
        length = 0;
        return;
    }
    const uint8_t *p = static_cast<const uint8_t *>(src);
    // The pairs go straight into the range array in the order of the block, past the checks of
    // select(), so fix_ranges has to run before the selection is used. Mode and anchor are the
    // last eight bytes.
    std::vector<Range> &r = rangeArray();
    r.clear();
    const unsigned pairs = (length - 8) / 8;
    r.reserve(pairs);
    for (unsigned i = 0; i < pairs; ++i)
        r.push_back(Range(getWord(p + 8 * i), getWord(p + 8 * i + 4)));
    fix_ranges();
    mode = int(getWord(p + length - 8));
    anchor = getWord(p + length - 4);
}

// ---------------------------------------------------------------- object and kinds

QZYNOutline::QZYNOutline(int count, const float *x, const float *y, const short *labels, const char *instructions,
                         double advanceWidth, double lsb, double totalHeight, double tsb, int32_t bodySize,
                         int32_t kind)
{
    // The steps run in this order and stop at the first failure. The object exists all the same
    // after a failure, possibly with a null rwb, which is why many methods test rwb. The character
    // number is passed as -1, since the constructor has no argument for it; rwboutline and
    // finishCopy set it afterwards.
    rwb = rwb_alloc();
    bool ok = rwb && rwb_copy_kxy(rwb, count, labels, x, y) == 0 &&
              rwb_copy_zzi(rwb, reinterpret_cast<const uint8_t *>(instructions)) == 0 &&
              rwb_copy_header_hv(rwb, -1, advanceWidth, lsb, totalHeight, tsb) == 0 &&
              rwb_copy_kh(rwb, bodySize) == 0 && rwb_set_kxytype(rwb, kind) == 0;
    if (!ok)
        warn(tr("[ERROR] The outline cannot be made: out of memory or a point beyond its capacity."));
}

QZYNOutline::~QZYNOutline()
{
    // In a Bezier outline rwb and rwbBe are the same buffer. It is then released through rwbBe
    // alone, since freeing both pointers would free it twice.
    if (rwb != rwbBe)
        rwb_free(&rwb);
    rwb_free(&rwbBe);
    rwb_free(&rwbSaved);
}

QZYNOutline *QZYNOutline::rwboutline(rwb_data *buffer)
{
    if (!buffer)
        return nullptr;
    QZYNOutline *o = nullptr;
    // The kind stored in the buffer picks the class, and the number is the body size used if the
    // buffer has none. A buffer of another kind gives null. The buffer is not taken over:
    // inflateoutline frees it right after this call.
    switch (rwb_kxytype(buffer)) {
    case RWBS_KXY_BE: o = outlineFromBuffer<QZYNBezierOutline>(buffer, 1000); break;
    case RWBS_KXY_QQ: o = outlineFromBuffer<QZYNQSplineOutline>(buffer, 2048); break;
    case RWBS_KXY_ZQ: o = outlineFromBuffer<QZYNSorvenOutline>(buffer, 15000); break;
    default: return nullptr;
    }
    rwb_copy_zynnum(o->rwb, rwb_zynnum(buffer));
    return o;
}

// The copy keeps the autohint flag, the character number and the selection
// cut to its points.
static QZYNOutline *finishCopy(QZYNOutline *o, const QZYNOutline &from)
{
    rwb_set_autohinting(o->buffer(), rwb_autohinting(from.buffer()));
    rwb_copy_zynnum(o->buffer(), rwb_zynnum(from.buffer()));
    o->setSelection(from.selection);
    return o;
}

QZYNOutline *QZYNOutline::copy() const
{
    // The base class has to hand the kind on, while the overrides build their own class, so a copy
    // made through a base pointer keeps its type and its cubic copy.
    return finishCopy(outlineFromBuffer<QZYNOutline>(rwb, 15000, rwb_kxytype(rwb)), *this);
}

QZYNOutline *QZYNSorvenOutline::copy() const
{
    return finishCopy(outlineFromBuffer<QZYNSorvenOutline>(rwb, 15000), *this);
}

QZYNOutline *QZYNBezierOutline::copy() const
{
    return finishCopy(outlineFromBuffer<QZYNBezierOutline>(rwb, 15000), *this);
}

QZYNOutline *QZYNQSplineOutline::copy() const
{
    return finishCopy(outlineFromBuffer<QZYNQSplineOutline>(rwb, 15000), *this);
}

void QZYNOutline::refreshBezierCopy(int kind)
{
    // The cubic copy starts as a full copy of rwb and is converted in place. An empty outline
    // skips the converters and just gets its kind changed. This is called for the two kinds that
    // own a separate rwbBe; in a Bezier outline it would copy the buffer onto itself. After a
    // failure a warning is given and rwbBe may be incomplete.
    if (!rwbBe)
        rwbBe = rwb_alloc();
    bool ok = rwbBe && rwb && rwb_copy(rwbBe, rwb) == 0;
    if (ok && rwb_zqtot(rwb) == 0)
        ok = rwb_set_kxytype(rwbBe, RWBS_KXY_BE) == 0; // nothing to convert
    else if (ok)
        ok = (kind == RWBS_KXY_ZQ ? rwb_zqtobe_fast(rwbBe) : rwb_qqtobe(rwbBe, rwb_kh(rwb, 2048))) == 0;
    if (!ok)
        warn(tr("[ERROR] update bezier data failed."));
}

QZYNSorvenOutline::QZYNSorvenOutline(int count, const float *x, const float *y, const short *labels,
                                     const char *instructions, double advanceWidth, double lsb, double totalHeight,
                                     double tsb, int32_t bodySize)
    : QZYNOutline(count, x, y, labels, instructions, advanceWidth, lsb, totalHeight, tsb, bodySize, RWBS_KXY_ZQ)
{
    updateBE();
}

void QZYNSorvenOutline::updateBE()
{
    refreshBezierCopy(RWBS_KXY_ZQ);
}

QZYNBezierOutline::QZYNBezierOutline(int count, const float *x, const float *y, const short *labels,
                                     const char *instructions, double advanceWidth, double lsb, double totalHeight,
                                     double tsb, int32_t bodySize)
    : QZYNOutline(count, x, y, labels, instructions, advanceWidth, lsb, totalHeight, tsb, bodySize, RWBS_KXY_BE)
{
    // Sharing the buffer makes each point edit visible in the cubic copy without a conversion. The
    // destructor relies on the two pointers staying equal.
    rwbBe = rwb;
}

QZYNQSplineOutline::QZYNQSplineOutline(int count, const float *x, const float *y, const short *labels,
                                       const char *instructions, double advanceWidth, double lsb, double totalHeight,
                                       double tsb, int32_t bodySize)
    : QZYNOutline(count, x, y, labels, instructions, advanceWidth, lsb, totalHeight, tsb, bodySize, RWBS_KXY_QQ)
{
    updateBE();
}

void QZYNQSplineOutline::updateBE()
{
    refreshBezierCopy(RWBS_KXY_QQ);
}

// ---------------------------------------------------------------- edit bracket

bool QZYNOutline::beginEditXYKSel(int capacity, int selType, bool saveOrigin)
{
    // A return of false means that the bracket is closed again, so the caller must not end it.
    // After true the caller has to finish with exactly one of endEditXYKSel and cancelEditXYKSel.
    // A negative capacity asks for no particular room, and a negative selType leaves the buffer's
    // selection flags alone.
    if (!beginEdit())
        return false;
    // The buffer is made at the size of its glyph: an edit gets the room the
    // tools' workers were written for (their own work arrays hold as many
    // points), which must hold the capacity it asks for.
    if (!rwb || rwb_reserve_work(rwb) || (capacity >= 0 && rwb_zqmax(rwb) < capacity)) {
        endEdit();
        return false;
    }
    // The copy a failed edit goes back to.
    if (!rwbSaved)
        rwbSaved = rwb_alloc();
    // The copy is taken before selection flags go into the buffer, so going back also restores the
    // old flags. It is kept after the bracket closes: removeSelected, insertSelected and
    // transformSelectedPoints compare the finished outline with it to tell whether anything
    // changed.
    if (!rwbSaved || rwb_copy(rwbSaved, rwb) != 0) {
        endEdit();
        return false;
    }
    savedSelection = selection;
    if (selType >= 0) {
        int32_t st = 0;
        if (selType == RWBS_SEL_PNT)
            st = rwb_copy_sel(rwb, pointSelArray(), RWBS_SEL_PNT);
        else if (selType == RWBS_SEL_CNT)
            st = rwb_copy_sel(rwb, contourSelArray(), RWBS_SEL_CNT);
        else {
            // Other types from 0 up, such as the 0 insertSelected passes for contours, copy
            // nothing of the object's selection in and set the buffer's selection type to 0.
            rwb_sel(rwb, 4);
            rwb_set_seltype(rwb, 0);
        }
        if (st) {
            rwb_copy(rwb, rwbSaved);
            endEdit();
            return false;
        }
    }
    if (saveOrigin)
        rwb_save_origin(rwb);
    return true;
}

void QZYNOutline::endEditXYKSel(int updateHeader, int selType, bool restoreOrigin)
{
    if (rwb) {
        // Both updateHeader and selType are switched on by 0 or more and off by a negative value,
        // so 0 means yes. Callers that ran the header update themselves, as pointOperation does to
        // catch its status, pass -1.
        if (updateHeader >= 0)
            rwb_update_charheader(rwb, 0, 1);
        if (selType >= 0) {
            // The flags are read out of the buffer here, before the next call changes them. Their
            // type decides whether they count points or contours.
            setSelection(rwb_sel(rwb, 0), rwb_seltype(rwb));
            rwb_sel(rwb, 4);
        }
        if (restoreOrigin)
            rwb_restore_origin(rwb);
        // The instructions refer to the points as they were.
        rwb_copy_zzi(rwb, nullptr);
    }
    endEdit();
}

void QZYNOutline::cancelEditXYKSel()
{
    // To be called only after beginEditXYKSel returned true. Otherwise rwbSaved and savedSelection
    // still hold the state before some earlier edit, and that would replace the present outline.
    if (rwb && rwbSaved)
        rwb_copy(rwb, rwbSaved);
    selection = savedSelection;
    endEdit();
}

bool QZYNOutline::fixupExtern(int target)
{
    // An outline that cannot be opened for editing gives true, as nothing was attempted. False
    // comes only from an error of the worker, after the points are back as they were and the user
    // has been warned.
    if (!beginEditXYKSel(numberOfPoints(), -1, false))
        return true;
    const int32_t st = rwb_fixup_extern(rwb, target);
    if (st) {
        cancelEditXYKSel();
        warn(tr("[ERROR] The outline cannot be made ready for the font, error code %1.").arg(QZYN::rwbStatus(st)));
        return false;
    }
    endEditXYKSel(0, -1, false);
    return true;
}

// The start and end (exclusive) of each contour of the buffer, found by
// its start labels (the contour header may not be current).
static std::vector<std::pair<int32_t, int32_t>> contourSpans(const rwb_data *b)
{
    std::vector<std::pair<int32_t, int32_t>> spans;
    const int32_t n = rwb_zqtot(b);
    for (int32_t i = 0; b && b->k && i < n; ++i) {
        // The first point opens a span whatever its label is. Labels 12, 13, 13, 12, 14, 14, 15
        // give the spans 0 to 3 and 3 to 7, ends excluded.
        if (b->k[i] == 12 || spans.empty())
            spans.emplace_back(i, i + 1);
        else
            spans.back().second = i + 1;
    }
    return spans;
}

static bool spanOpen(const rwb_data *b, const std::pair<int32_t, int32_t> &s)
{
    // A contour of one point counts as open. Otherwise start and end must agree exactly, without a
    // tolerance, to count as closed.
    const int32_t first = s.first, last = s.second - 1;
    return last == first || b->x[last] != b->x[first] || b->y[last] != b->y[first];
}

bool QZYNOutline::hasOpenContours() const
{
    // Points of the three kinds only (a scanline outline holds none).
    const int32_t kind = rwb ? rwb_kxytype(rwb) : 0;
    if (kind != RWBS_KXY_ZQ && kind != RWBS_KXY_BE && kind != RWBS_KXY_QQ)
        return false;
    for (const auto &s : contourSpans(rwb))
        if (spanOpen(rwb, s))
            return true;
    return false;
}

int QZYNOutline::closeOpenContours()
{
    if (!hasOpenContours() || !beginEditXYKSel(-1, -1, false))
        return 0;
    std::vector<int16_t> k;
    std::vector<float> x, y;
    int closed = 0;
    // The new points are gathered outside the buffer, which stays unchanged until the copy below,
    // so the spans remain right while closing points are added. A contour (0, 0), (100, 0), (100,
    // 50) gets a fourth point of label 13 at (0, 0). A single point gets a twin and then counts as
    // closed.
    for (const auto &s : contourSpans(rwb)) {
        for (int32_t i = s.first; i < s.second; ++i) {
            k.push_back(rwb->k[i]);
            x.push_back(rwb->x[i]);
            y.push_back(rwb->y[i]);
        }
        if (spanOpen(rwb, s)) {
            k.push_back(13);
            x.push_back(rwb->x[s.first]);
            y.push_back(rwb->y[s.first]);
            ++closed;
        }
    }
    // If the buffer cannot take the longer arrays, the outline goes back as it was and the result
    // is 0, the same as when nothing was open.
    if (rwb_copy_kxy(rwb, int32_t(k.size()), k.data(), x.data(), y.data()) != 0) {
        cancelEditXYKSel();
        return 0;
    }
    endEditXYKSel(0, -1, false);
    return closed;
}

bool QZYNOutline::canInsertFromFmt(const char *name) const
{
    if (!name)
        return false;
    // An outline accepts its own format and, if it is one of the three known kinds, the formats of
    // the other two. A Bezier outline takes "SorvenOutline", while one of kind 0 takes only
    // "UnknownOutline".
    const int f = format();
    if (f >= 0 && f < 4 && std::strcmp(name, FmtNames[f]) == 0)
        return true;
    bool known = false;
    for (int i = 1; i < 4; ++i)
        known = known || std::strcmp(name, FmtNames[i]) == 0;
    return known && f >= 1 && f <= 3;
}

// ---------------------------------------------------------------- outline block

void QZYNOutline::deflate(void *dest, unsigned &length) const
{
    // The sizes of both parts are asked for first, so a buffer that is too small is refused before
    // a byte is written. If the point data cannot be measured, the block still carries the
    // selection behind an L1 of 0.
    uint32_t l1 = 0;
    if (!rwb || rwb_deflate(rwb, 1, nullptr, &l1) != 0)
        l1 = 0;
    unsigned l2 = 0;
    selection.deflate(nullptr, l2);
    const uint64_t size = uint64_t(l1) + l2 + 8;
    if (size > UINT_MAX || (dest && length < size)) {
        length = 0;
        return;
    }
    if (!dest) {
        length = unsigned(size);
        return;
    }
    uint8_t *p = static_cast<uint8_t *>(dest);
    // The second part is placed by w1, the bytes really written, and not by the size announced
    // before. L1, L2 and the length returned therefore agree even if the point data came out
    // shorter.
    uint32_t w1 = l1;
    if (l1 && rwb_deflate(rwb, 1, p + 4, &w1) != 0)
        w1 = 0;
    putWord(p, w1);
    unsigned w2 = l2;
    selection.deflate(p + 8 + w1, w2);
    putWord(p + 4 + w1, w2);
    length = w1 + w2 + 8;
}

void QZYNOutline::inflate(const void *src, unsigned &length)
{
    uint32_t l1 = 0, l2 = 0;
    uint64_t expected = 0;
    if (!rwb || !blockFrame(src, length, l1, l2, expected)) {
        length = 0;
        return;
    }
    const uint8_t *p = static_cast<const uint8_t *>(src);
    // A block of another kind would put points of that kind under this
    // object's class: refused.
    int32_t flags = 0;
    uint32_t avail = l1;
    // This call reads the kind from the header alone and changes nothing. All refusals up to here
    // happen before the edit opens, so the outline stays untouched and the length returned is 0.
    if (rwb_inflate_header(nullptr, &flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, p + 4,
                           &avail) != 0 ||
        (flags & RWBS_KXY_FLAGS) != rwb_kxytype(rwb)) {
        length = 0;
        return;
    }
    if (!beginEdit()) {
        length = 0;
        return;
    }
    // Read into a buffer of its own, installed only when the whole block
    // is sound.
    rwb_data *tmp = rwb_alloc();
    uint32_t used = l1;
    QZYNOutlineSelection sel;
    // Whole means that the point data used exactly L1 bytes and that the selection part was
    // readable. With a shorter use the place of L2 would not be the end of the data, so the block
    // is refused.
    bool whole = tmp && rwb_inflate(tmp, p + 4, &used) == 0 && used == l1 && readSelection(p + 8 + l1, l2, sel);
    if (whole) {
        // The body size of this outline is put into the temporary buffer before the copy, so
        // reading a block does not change it.
        rwb_copy_kh(tmp, rwb_kh(rwb, 0));
        whole = rwb_copy(rwb, tmp) == 0;
    }
    rwb_free(&tmp);
    // The selection is set after the points, because setSelection cuts it to the number of points
    // the outline has at that moment.
    if (whole)
        setSelection(sel);
    length = whole ? unsigned(expected) : 0;
    endEdit();
}

QZYNOutline *QZYNOutline::inflateoutline(const void *src, unsigned &length)
{
    uint32_t l1 = 0, l2 = 0;
    uint64_t expected = 0;
    if (!blockFrame(src, length, l1, l2, expected)) {
        length = 0;
        return nullptr;
    }
    const uint8_t *p = static_cast<const uint8_t *>(src);
    rwb_data *tmp = rwb_alloc();
    // Unlike inflate, this call can return an outline from a damaged block: if the points are
    // readable but the selection is not, or bytes of the first part are left over, the outline
    // comes back with length 0. A caller that needs a sound block has to test the length as well
    // as the pointer. The caller owns the outline.
    uint32_t used = l1;
    const bool read = tmp && rwb_inflate(tmp, p + 4, &used) == 0;
    QZYNOutline *o = read ? rwboutline(tmp) : nullptr;
    rwb_free(&tmp);
    bool whole = o && used == l1;
    if (o) {
        QZYNOutlineSelection sel;
        // readSelection stands first so that the selection is read even if the point data already
        // failed the length test.
        whole = readSelection(p + 8 + l1, l2, sel) && whole;
        o->setSelection(sel);
    }
    length = whole ? unsigned(expected) : 0;
    return o;
}

QZYNOutline *QZYNOutline::clipboardoutline(const QZYNClipboard &clipboard)
{
    const char *name = clipboard.dataname();
    if (!name)
        return nullptr;
    // The name decides whether the bytes are looked at. Entry 0 of FmtNames is not accepted, since
    // there is no class to make for it.
    bool known = false;
    for (int i = 1; i < 4; ++i)
        known = known || std::strcmp(name, FmtNames[i]) == 0;
    if (!known)
        return nullptr;
    const char *data = nullptr;
    unsigned length = 0;
    clipboard.getdata(&data, &length);
    return inflateoutline(data, length);
}

void QZYNOutline::copyToClipboard(QZYNClipboard &clipboard) const
{
    // The old content goes first, so when the outline cannot be written the clipboard ends up
    // empty and does not offer an older entry.
    clipboard.empty();
    unsigned size = 0;
    deflate(nullptr, size);
    if (size == 0)
        return;
    // The block is written straight into the reserved entry.
    clipboard.putdata(nullptr, size, FmtNames[std::min(std::max(format(), 0), 3)]);
    // getdata gives the address of the reserved entry. Its length is compared with the size asked
    // for before deflate writes there, and the bytes written are compared again after it; an entry
    // that fails either test is removed below.
    const char *data = nullptr;
    unsigned length = 0;
    clipboard.getdata(&data, &length);
    if (data && length == size) {
        unsigned written = size;
        deflate(const_cast<char *>(data), written);
        if (written == size)
            return;
    }
    clipboard.empty();
}

// ---------------------------------------------------------------- contours

int QZYNOutline::numberOfContours() const
{
    return rwb ? rwb_number_of_contours(rwb) : 0;
}

int QZYNOutline::numberOfPoints() const
{
    return rwb_zqtot(rwb);
}

int QZYNOutline::numberOfGlyphPoints() const
{
    return rwb ? rwb_glyph_point_count(rwb) : 0;
}

int QZYNOutline::getContourIndexOfPoint(int point) const
{
    // A negative point, which the picking methods return for no hit, gives -1 here, and the range
    // methods turn that into -1, -1.
    return rwb && point >= 0 ? rwb_contour_index(rwb, point) : -1;
}

// First and last point of a contour of a buffer; -1, -1 when there is none.
static bool contourRange(const rwb_data *b, int contour, int &first, int &last)
{
    int32_t a = -1, e = -1;
    if (!b || contour < 0 || contour >= rwb_number_of_contours(b) || rwb_contour_range(b, contour, &a, &e, nullptr) != 0) {
        first = last = -1;
        return false;
    }
    first = a;
    last = e;
    return true;
}

bool QZYNOutline::getContourRange(int contour, int &first, int &last) const
{
    return contourRange(rwb, contour, first, last);
}

bool QZYNOutline::getContourRangeBe(int contour, int &first, int &last) const
{
    // The indices belong to the cubic copy and must be used with the arrays of rwbBe, not with
    // those of rwb. Contour numbers are shared: getOutlinePath counts the contours in rwb and asks
    // for their ranges here.
    return contourRange(rwbBe, contour, first, last);
}

bool QZYNOutline::getContourRangeOfPoint(int point, int &first, int &last) const
{
    return getContourRange(getContourIndexOfPoint(point), first, last);
}

bool QZYNOutline::isContourInside(int inner, int outer) const
{
    // The test uses the cubic copy when there is one. The worker answers -1 when inner lies inside
    // outer; other answers, errors among them, count as not inside.
    const rwb_data *b = rwbBe ? rwbBe : rwb;
    return b && rwb_contour_inout(b, inner, outer) == -1;
}

int QZYNOutline::groupIndex(int contour, const ZYNPointSet &contours) const
{
    const uint32_t n = uint32_t(std::max(numberOfContours(), 0));
    int taken = -1;
    for (const Range &r : contours.rangeArray()) {
        for (uint32_t j = r.first; j <= r.last && j < n; ++j) {
            // A contour replaces the one taken so far only if it encloses it, so the outermost
            // member of the set wins. With 0 around 1 around 2, contour 2 and the set {1, 2} give
            // 1, and the set {0, 1, 2} gives 0. The result is -1 when no member is the contour or
            // encloses it.
            if ((int(j) == contour || isContourInside(contour, int(j))) && (taken < 0 || isContourInside(taken, int(j))))
                taken = int(j);
            if (j == r.last)
                break;
        }
    }
    return taken;
}

// ---------------------------------------------------------------- selection modes

int QZYNOutline::pdLevelBySelMode(int mode)
{
    switch (mode) {
    case QZYNOutlineSelection::SelContour: return PdLevelContour;
    case QZYNOutlineSelection::SelGroup: return PdLevelGroup;
    case QZYNOutlineSelection::SelChar: return PdLevelChar;
    default: return PdLevelPoint;
    }
}

ZYNPointSet QZYNOutline::contourSelection(const QZYNOutlineSelection &s) const
{
    ZYNPointSet r;
    const int n = numberOfContours();
    if (n <= 0)
        return r;
    // In character mode one selected point is enough to take all contours, and an empty selection
    // takes none.
    if (s.mode == QZYNOutlineSelection::SelChar) {
        if (!s.isEmpty())
            r.select(0, uint32_t(n - 1));
        return r;
    }
    // One point inside a contour selects the contour. The ranges are pushed without being merged,
    // so fix_ranges must run before r is searched.
    std::vector<Range> &out = r.rangeArray();
    for (int i = 0; i < n; ++i) {
        int f, l;
        if (getContourRange(i, f, l) && l >= f && intersects(s, uint32_t(f), uint32_t(l)))
            out.push_back(Range(uint32_t(i), uint32_t(i)));
    }
    r.fix_ranges();
    if (s.mode == QZYNOutlineSelection::SelGroup && !r.isEmpty()) {
        // One pass over the contours as step one found them.
        const ZYNPointSet outer = r;
        // The contours inside a selected one are added. For a ring with outer contour 0 and inner
        // contour 1, a point on 0 gives {0, 1}, but a point on 1 gives {1}. The search runs over
        // the copy, because the loop appends to r.
        for (int l = 0; l < n; ++l) {
            if (outer.is_selected(uint32_t(l)))
                continue;
            bool inside = false;
            for (const Range &g : outer.rangeArray())
                for (uint32_t j = g.first; j <= g.last && !inside; ++j)
                    inside = isContourInside(l, int(j));
            if (inside)
                out.push_back(Range(uint32_t(l), uint32_t(l)));
        }
        r.fix_ranges();
    }
    return r;
}

ZYNPointSet QZYNOutline::pointSelection(const QZYNOutlineSelection &s) const
{
    // In point mode the ranges are taken as they are. In the other modes the points of all touched
    // contours are returned, so one selected point of a contour 10 .. 19 gives 10-19.
    if (s.mode == QZYNOutlineSelection::SelPoint)
        return ZYNPointSet(s);
    ZYNPointSet r;
    const ZYNPointSet contours = contourSelection(s);
    for (const Range &c : contours.rangeArray()) {
        for (uint32_t i = c.first; i <= c.last; ++i) {
            int f, l;
            if (getContourRange(int(i), f, l) && l >= f)
                r.rangeArray().push_back(Range(uint32_t(f), uint32_t(l)));
            // Leaving before the increment keeps i from wrapping to 0 if a range ends at the
            // largest 32-bit value.
            if (i == c.last)
                break;
        }
    }
    r.fix_ranges();
    return r;
}

int32_t *QZYNOutline::selectionArray(std::vector<int32_t> &array, int n, const ZYNPointSet &set)
{
    // The result is one flag of 0 or 1 per point or contour. With n = 10 the ranges 2-3 and 8-20
    // set 2, 3, 8 and 9. Ranges are in ascending order, so the first one beyond n ends the loop.
    // The pointer is null for an empty outline and otherwise points into the given vector.
    array.assign(size_t(std::max(n, 0)), 0);
    if (n <= 0)
        return nullptr;
    for (const Range &r : set.rangeArray()) {
        if (r.first >= uint32_t(n))
            break;
        const uint32_t last = std::min(r.last, uint32_t(n - 1));
        std::fill(array.begin() + r.first, array.begin() + last + 1, 1);
    }
    return array.data();
}

int32_t *QZYNOutline::contourSelArray()
{
    return selectionArray(contourSelFlags, numberOfContours(), contourSelection(selection));
}

int32_t *QZYNOutline::pointSelArray()
{
    // The flags live in the outline and are rewritten by the next call, so a pointer from here is
    // good only until then. The same holds for contourSelArray with its own array.
    return selectionArray(pointSelFlags, numberOfPoints(), pointSelection(selection));
}

void QZYNOutline::setSelection(const QZYNOutlineSelection &s)
{
    // The cut ranges are built in a new object, so s may be the outline's own selection. With 10
    // points a range 8-20 becomes 8-9 and a range 12-15 is dropped. Mode and anchor are taken over
    // without a test against the points.
    QZYNOutlineSelection r;
    r.mode = s.mode;
    r.anchor = s.anchor;
    const int n = numberOfPoints();
    for (const Range &x : s.rangeArray()) {
        if (n <= 0 || x.first > uint32_t(n - 1))
            break;
        r.rangeArray().push_back(Range(x.first, std::min(x.last, uint32_t(n - 1))));
    }
    r.fix_ranges();
    selection = r;
}

void QZYNOutline::setSelection(const int32_t *flags, int selType)
{
    // Null flags leave an empty selection without an anchor.
    selection.clear();
    selection.anchor = QZYNOutlineSelection::NoAnchor;
    if (!flags)
        return;
    std::vector<Range> &out = selection.rangeArray();
    // Contour flags are turned into the point ranges of those contours, because the selection
    // holds point indices in all modes. This needs contour ranges that match the current points.
    if (selType & RWBS_SEL_CNT) {
        const int n = numberOfContours();
        for (int c = 0; c < n; ++c) {
            int f, l;
            if (flags[c] && getContourRange(c, f, l) && l >= f)
                out.push_back(Range(uint32_t(f), uint32_t(l)));
        }
    } else {
        const int n = numberOfPoints();
        for (int i = 0; i < n; ++i) {
            if (!flags[i])
                continue;
            // A run of set flags becomes one range, and i moves to its end: flags 0, 1, 1, 0, 1
            // give 1-2 and 4-4.
            int e = i;
            while (e + 1 < n && flags[e + 1])
                ++e;
            out.push_back(Range(uint32_t(i), uint32_t(e)));
            i = e;
        }
    }
    selection.fix_ranges();
}

void QZYNOutline::extendSelectionToMode(QZYNOutlineSelection &s) const
{
    // Points are added and none removed. In point mode the selection stays as it is; in the other
    // modes partly selected contours become whole.
    s.select(pointSelection(s));
}

bool QZYNOutline::allPointsSelected() const
{
    const int n = numberOfPoints();
    // The test relies on merged ranges, so a full selection is one range from 0 to n - 1. The mode
    // is not looked at: one stored point in character mode gives false although it stands for the
    // whole glyph. An empty outline gives false.
    return n > 0 && selection.count() == 1 && selection.at(0).first == 0 && selection.at(0).last == uint32_t(n - 1);
}

void QZYNOutline::selection_bbox(double *xmin, double *xmax, double *ymin, double *ymax)
{
    float b[4] = {0, 0, 0, 0};
    int32_t count = 0;
    // The flags are written into the buffer because the worker measures the buffer's own
    // selection. Without a selected point all four values stay 0.
    if (rwb && rwb_copy_sel(rwb, pointSelArray(), RWBS_SEL_PNT) == 0)
        count = rwb_selection_bbox(rwb, &b[0], &b[1], &b[2], &b[3]);
    double v[4] = {b[0], b[1], b[2], b[3]};
    if (selection.mode == QZYNOutlineSelection::SelChar && rwb) {
        // The metrics box: origin to advance, bottom to top side bearing.
        const double ox = rwb_xmin(rwb) - rwb_lsb(rwb), ax = rwb_xmax(rwb) + rwb_rsb(rwb);
        const double by = rwb_ymin(rwb) - rwb_bsb(rwb), ty = rwb_ymax(rwb) + rwb_tsb(rwb);
        const double m[4] = {std::min(ox, ax), std::max(ox, ax), std::min(by, ty), std::max(by, ty)};
        // In character mode the metrics box widens the box of the points. Without counted points
        // it is used alone, since merging it with the zeros would draw the origin in. With xmin
        // 50, left bearing 50, xmax 450 and right bearing 30, it runs from 0 to 480.
        if (count == 0) {
            std::copy(m, m + 4, v);
        } else {
            v[0] = std::min(v[0], m[0]);
            v[1] = std::max(v[1], m[1]);
            v[2] = std::min(v[2], m[2]);
            v[3] = std::max(v[3], m[3]);
        }
    }
    if (xmin)
        *xmin = v[0];
    if (xmax)
        *xmax = v[1];
    if (ymin)
        *ymin = v[2];
    if (ymax)
        *ymax = v[3];
}

// ---------------------------------------------------------------- picking

int QZYNOutline::getPointIndexAt(double x, double y, const QZYNCharTrans &trans, double tolerance) const
{
    const int n = numberOfPoints();
    double gx = 0, gy = 0;
    if (n <= 0 || !trans.TransformToCHA(x, y, &gx, &gy))
        return -1;
    // The tolerance is given in view units and converted with the horizontal scale for both axes:
    // 1000 units shown over 500 make 4 into 8. TransformToCHA has succeeded by now, so viewSizeX
    // is not zero. With a tolerance of 0 only an exact position is a hit.
    const double r = tolerance * std::fabs(trans.glyphSizeX / trans.viewSizeX);
    const float *px = rwb->x, *py = rwb->y;
    double best = r * r;
    int answer = -1;
    // Ties go to the higher index: the closing twin wins over the start.
    for (int i = 0; i < n; ++i) {
        const double dx = px[i] - gx, dy = py[i] - gy;
        const double d = dx * dx + dy * dy;
        if (d <= best) {
            best = d;
            answer = i;
        }
    }
    return answer;
}

void QZYNOutline::getPointsInRect(const QRectF &rect, const QZYNCharTrans &trans, ZYNPointSet &set,
                                  double tolerance) const
{
    set.clear();
    const int n = numberOfPoints();
    // The two corners are converted separately. In a view with y running the other way top and
    // bottom change places, which the min and max below put right.
    double x0, y0, x1, y1;
    if (n <= 0 || !trans.TransformToCHA(rect.left(), rect.top(), &x0, &y0) ||
        !trans.TransformToCHA(rect.right(), rect.bottom(), &x1, &y1))
        return;
    const double r = tolerance * std::fabs(trans.glyphSizeX / trans.viewSizeX);
    // The rectangle is grown by the tolerance first: an empty rectangle at a
    // position (a point hit) holds the points within the tolerance, and only
    // without tolerance does a rectangle without extent hold nothing.
    if (!(r > 0) && (rect.width() == 0 || rect.height() == 0))
        return;
    const double left = std::min(x0, x1) - r, right = std::max(x0, x1) + r;
    const double bottom = std::min(y0, y1) - r, top = std::max(y0, y1) + r;
    std::vector<Range> &out = set.rangeArray();
    for (int i = 0; i < n; ++i) {
        const double x = rwb->x[i], y = rwb->y[i];
        if (x >= left && x <= right && y >= bottom && y <= top) {
            // Neighbouring hits extend the last range, so the ranges come out sorted and merged
            // without fix_ranges.
            if (!out.empty() && out.back().last + 1 == uint32_t(i))
                out.back().last = uint32_t(i);
            else
                out.push_back(Range(uint32_t(i), uint32_t(i)));
        }
    }
}

void QZYNOutline::getContourOfPoint(int point, ZYNPointSet &set) const
{
    // The contour is added to what the set holds, and the set is left alone if the point has no
    // contour. getContourAt clears the set first.
    int f, l;
    if (getContourRangeOfPoint(point, f, l) && l >= f)
        set.select(uint32_t(f), uint32_t(l));
}

void QZYNOutline::getContourAt(const QPointF &pos, const QZYNCharTrans &trans, ZYNPointSet &set,
                               double tolerance) const
{
    set.clear();
    getContourOfPoint(getPointIndexAt(pos.x(), pos.y(), trans, tolerance), set);
}

void QZYNOutline::getRelatedPoints(int point, ZYNPointSet &set) const
{
    set.clear();
    if (point < 0)
        return;
    // Start and closing point of a closed contour are taken together, as they are one point to the
    // user. In a contour 5 .. 9 whose ends agree, point 5 or 9 gives {5, 9} and point 7 gives {7}.
    // The ends must agree exactly.
    int f, l;
    if (getContourRangeOfPoint(point, f, l) && f != l && (point == f || point == l) && rwb->x[f] == rwb->x[l] &&
        rwb->y[f] == rwb->y[l]) {
        set.select(uint32_t(f), uint32_t(f));
        set.select(uint32_t(l), uint32_t(l));
    } else {
        set.select(uint32_t(point), uint32_t(point));
    }
}

void QZYNOutline::getRelatedPointsAt(const QPointF &pos, const QZYNCharTrans &trans, ZYNPointSet &set,
                                     double tolerance) const
{
    getRelatedPoints(getPointIndexAt(pos.x(), pos.y(), trans, tolerance), set);
}

void QZYNOutline::selectRwbRange(const rwb_data *buffer, ZYNPointSet &set, int32_t a, int32_t b)
{
    if (!buffer || a < 0 || b < 0)
        return;
    // The run goes from a to b through the contours between them and is added to the set. If
    // either point has no contour, the set stays unchanged.
    const int32_t ca = rwb_contour_index(buffer, a), cb = rwb_contour_index(buffer, b);
    if (ca < 0 || cb < 0)
        return;
    const bool descending = b < a;
    auto add = [&set](int32_t u, int32_t v) { set.rangeArray().push_back(Range(uint32_t(u), uint32_t(v))); };
    for (int32_t c = ca;; c += descending ? -1 : 1) {
        int32_t f, l, closed = 0;
        if (rwb_contour_range(buffer, c, &f, &l, &closed) != 0)
            break;
        // The contour of a starts at a, that of b ends at b, and contours between them are taken
        // whole.
        const int32_t s = c == ca ? a : (descending ? l : f);
        const int32_t e = c == cb ? b : (descending ? f : l);
        if (!closed || (c != ca && c != cb)) {
            // For b < a the contours are walked downwards.
            add(std::min(s, e), std::max(s, e));
        } else if (s <= e) {
            // Forward in point order; touching the closing point takes both twins.
            add(s, e);
            if (s == f && e != l)
                add(l, l);
            if (e == l && s != f)
                add(f, f);
        } else {
            // A closed contour is followed forward through its closing point. In a contour 0 .. 9,
            // a = 7 and b = 2 give 7-9 and 0-2. This also serves runs to a lower contour: with
            // contours 0 .. 9 and 10 .. 19, a = 15 and b = 4 give 15-19 and 10, then 9 and 0-4.
            add(s, l);
            add(f, e);
        }
        if (c == cb)
            break;
    }
    set.fix_ranges();
}

void QZYNOutline::selectContours(const ZYNPointSet &contours, QZYNOutlineSelection &s, bool add, bool extend) const
{
    QZYNOutlineSelection t;
    // The mode is taken over so that extend can bring in what belongs to the contours in that
    // mode, for example the inner contours in group mode. Numbers beyond the last contour are
    // skipped.
    t.mode = s.mode;
    const uint32_t n = uint32_t(std::max(numberOfContours(), 0));
    for (const Range &c : contours.rangeArray()) {
        for (uint32_t i = c.first; i <= c.last && i < n; ++i) {
            int f, l;
            if (getContourRange(int(i), f, l) && l >= f)
                t.rangeArray().push_back(Range(uint32_t(f), uint32_t(l)));
            if (i == c.last)
                break;
        }
    }
    t.fix_ranges();
    if (extend)
        t.select(pointSelection(t));
    if (add)
        s.select(t);
    else
        s.rangeArray() = (static_cast<const ZYNPointSet &>(s) & ~static_cast<const ZYNPointSet &>(t)).rangeArray();
}

// Removes the values of r from s, mode and anchor kept.
static void removeFrom(QZYNOutlineSelection &s, const ZYNPointSet &r)
{
    s.rangeArray() = (static_cast<const ZYNPointSet &>(s) & ~r).rangeArray();
}

bool QZYNOutline::pointingDeviceSelection(QZYNOutlineSelection &result, int &flags,
                                          const QZYNOutlineSelection &current, const QPointF &pos,
                                          const QPointF &pos2, double tolerance, const QZYNCharTrans &trans) const
{
    using S = QZYNOutlineSelection;
    // The outline itself is not changed; the caller gets the new selection in result and has to
    // store it. result and current must be two objects, because current is read again after result
    // has changed and is compared with it at the end. flags carries the request in and the two hit
    // bits out, so these are cleared first.
    result = current;
    flags &= ~(PdHit | PdHitSelected);
    int level = flags & PdLevelMask;
    if (level == PdLevelByMode)
        level = pdLevelBySelMode(current.mode);
    // Pick goes before rectangle. Within both, the branches below let replace go before the other
    // two, and for a pick extend goes before toggle.
    const bool pick = flags & PdPick, rect = !pick && (flags & PdRect);
    const bool replace = flags & PdReplace, toggle = flags & PdToggle, extend = flags & PdExtend;
    ZYNPointSet hit;
    int p = -1;
    if (pick) {
        p = getPointIndexAt(pos.x(), pos.y(), trans, tolerance);
        getRelatedPoints(p, hit);
        if (!hit.isEmpty())
            flags |= PdHit;
    } else if (rect) {
        getPointsInRect(QRectF(pos, pos2).normalized(), trans, hit, tolerance);
    }
    const ZYNPointSet &cur = current;
    if (level == PdLevelPoint) {
        // hit holds one point or the two twins of a closed contour, so first and last can differ.
        // A pick that hits nothing leaves both the ranges and the anchor as they were at this
        // level.
        if (pick && !hit.isEmpty()) {
            const uint32_t first = hit.at(0).first, last = hit.rangeArray().back().last;
            if (replace) {
                // Picking a point that is already selected keeps the whole selection and just
                // moves the anchor to it.
                if (!allIn(hit, cur))
                    result.rangeArray() = hit.rangeArray();
                flags |= PdHitSelected;
                result.anchor = first;
            } else if (extend && result.anchor != S::NoAnchor) {
                // The state of the anchor decides what happens to the run: a selected anchor adds
                // the points up to the hit, an unselected one removes them. The hit then becomes
                // the anchor for the next extension.
                ZYNPointSet run;
                selectRwbRange(rwb, run, int32_t(result.anchor), int32_t(last));
                if (result.is_selected(result.anchor)) {
                    result.select(run);
                    flags |= PdHitSelected;
                } else {
                    removeFrom(result, run);
                }
                result.anchor = last;
            } else {
                // Without an anchor, or with toggle, the hit changes its state. If one twin is
                // already selected, both are removed.
                if (noneIn(hit, cur)) {
                    result.select(hit);
                    flags |= PdHitSelected;
                } else {
                    removeFrom(result, hit);
                }
                result.anchor = first;
            }
        } else if (rect) {
            if (replace) {
                result.rangeArray() = hit.rangeArray();
            } else if (!hit.isEmpty()) {
                // Extend with toggle inverts the points in the rectangle: 1-5 selected and 4-8 hit
                // leave 1-3 and 6-8. Extend alone adds only if none of the hits was selected and
                // removes them otherwise. Toggle alone removes only if all were selected and adds
                // them otherwise.
                if (extend && toggle) {
                    const ZYNPointSet both = cur & hit;
                    result.rangeArray() = (cur.united<ZYNPointSet>(hit) & ~both).rangeArray();
                } else if (extend) {
                    if (noneIn(hit, result))
                        result.select(hit);
                    else
                        removeFrom(result, hit);
                } else if (toggle) {
                    if (allIn(hit, result))
                        removeFrom(result, hit);
                    else
                        result.select(hit);
                }
            }
            // A rectangle leaves no single point to extend from, so the anchor is dropped, even if
            // nothing was hit.
            result.anchor = S::NoAnchor;
        }
    } else if (level <= PdLevelChar) {
        // A point mode would make the helpers below treat the contours as loose points, so result
        // works in contour mode meanwhile. The old mode is put back at the end.
        const int savedMode = result.mode;
        if (result.mode < S::SelContour)
            result.mode = S::SelContour;
        // The hits become contour numbers, with point mode in the temporary selection so that no
        // inner contours are added. sc is taken from the selection before it changes, and the
        // branches below compare with it.
        ZYNPointSet hc = contourSelection(S(hit, S::SelPoint));
        const ZYNPointSet sc = contourSelection(result);
        if (pick) {
            if (hc.isEmpty()) {
                result.anchor = S::NoAnchor;
            } else {
                if (level == PdLevelGroup) {
                    // At group level the pick moves from an inner contour to the outermost
                    // selected contour around it. With 0 around 1 and 0 selected, a pick on 1
                    // works on 0. If no selected contour encloses it, the contour hit stays.
                    const int g = groupIndex(int(hc.at(0).first), sc);
                    if (g >= 0)
                        hc = ZYNPointSet(uint32_t(g), uint32_t(g));
                }
                int e;
                if (replace) {
                    // A contour not yet selected replaces the selection. One already selected
                    // keeps it, and contours selected in part are completed.
                    if (!allIn(hc, sc)) {
                        result.clear();
                        result.anchor = S::NoAnchor;
                        selectContours(hc, result, true, true);
                    } else {
                        extendSelectionToMode(result);
                    }
                    e = int(hc.at(0).first);
                } else if (extend && result.anchor != S::NoAnchor) {
                    const int l = int(hc.rangeArray().back().last);
                    // The extension covers the contour numbers between the anchor's contour and
                    // the one hit, in either order. They are added if the anchor's contour was
                    // selected and removed if not. An anchor without a contour counts as lying in
                    // the hit contour.
                    int a = getContourIndexOfPoint(int(result.anchor));
                    if (a < 0)
                        a = l;
                    selectContours(ZYNPointSet(uint32_t(std::min(a, l)), uint32_t(std::max(a, l))), result,
                                   sc.is_selected(uint32_t(a)), true);
                    extendSelectionToMode(result);
                    e = l;
                } else {
                    selectContours(hc, result, noneIn(hc, sc), true);
                    extendSelectionToMode(result);
                    e = int(hc.at(0).first);
                }
                // The bit reports whether the picked point is selected after the operation, so it
                // stays clear when the pick removed its contour.
                if (p >= 0 && result.is_selected(uint32_t(p)))
                    flags |= PdHitSelected;
                // The anchor is a point index at this level too: the first point of the contour e.
                int f, l;
                result.anchor = getContourRange(e, f, l) ? uint32_t(f) : S::NoAnchor;
            }
        } else if (rect) {
            if (replace) {
                result.clear();
                result.anchor = S::NoAnchor;
                selectContours(hc, result, true, true);
            } else if (!hc.isEmpty()) {
                if (toggle && extend) {
                    // Both calls use sc from before the change, so contours removed by the first
                    // are not added again by the second.
                    selectContours(hc & sc, result, false, true);
                    selectContours(hc & ~sc, result, true, true);
                } else if (toggle) {
                    selectContours(hc, result, !allIn(hc, sc), true);
                } else if (extend) {
                    selectContours(hc, result, noneIn(hc, sc), true);
                }
                extendSelectionToMode(result);
            }
            result.anchor = S::NoAnchor;
        } else {
            result.anchor = S::NoAnchor;
        }
        if (savedMode < S::SelContour)
            result.mode = savedMode;
    }
    return !result.sameAs(current);
}

// ---------------------------------------------------------------- point edits

void QZYNOutline::movePointTo(int i, double x, double y, const QZYNCharTrans &trans)
{
    double gx = 0, gy = 0;
    if (!trans.TransformToCHA(x, y, &gx, &gy) || !beginEditXYKSel(numberOfPoints(), -1, false))
        return;
    // A point outside all contours moves nothing, but the edit is still closed. When the closing
    // point moves, the start moves with it, which keeps the contour closed; getPointIndexAt
    // prefers the closing point when both lie at the same distance.
    int f, l;
    if (getContourRangeOfPoint(i, f, l)) {
        rwb->x[i] = float(gx);
        rwb->y[i] = float(gy);
        if (i == l) {
            rwb->x[f] = float(gx);
            rwb->y[f] = float(gy);
        }
    }
    endEditXYKSel(0, -1, false);
}

void QZYNBezierOutline::movePointTo(int i, double x, double y, const QZYNCharTrans &trans)
{
    double gx = 0, gy = 0;
    if (!trans.TransformToCHA(x, y, &gx, &gy) || !beginEditXYKSel(numberOfPoints(), -1, false))
        return;
    int f, l;
    if (!getContourRangeOfPoint(i, f, l)) {
        endEditXYKSel(0, -1, false);
        return;
    }
    const int16_t *k = rwb->k;
    float *px = rwb->x, *py = rwb->y;
    const QString order = tr("[WARNING] invalid bezier point order in character %1.").arg(rwb_zynnum(rwb));
    // Neighbours within the contour; the closing twin is skipped. A
    // contour of fewer than three points has none.
    if (l - f >= 2) {
        // Start and closing point share a place, so stepping past one end skips the twin. In a
        // closed contour 0 .. 6 the point before 0 is 5 and the point after 6 is 1.
        const int prev = i == f ? l - 1 : i - 1;
        const int next = i == l ? f + 1 : i + 1;
        switch (k[i]) {
        case 14: {
            // o is the neighbour of the moved handle that is no handle itself. The closing point
            // cannot be a handle, and with handles on both sides the order is broken; either case
            // gives a warning, and the point alone moves.
            const int o = k[prev] == 14 ? next : prev;
            if (i == l || k[o] == 14) {
                warn(order);
                break;
            }
            // q is the point on the far side of o, again past the twin at either end of the
            // contour.
            const int q = o == prev ? (o == f ? l - 1 : o - 1) : (o == l ? f + 1 : o + 1);
            if (k[q] != 14)
                break; // o joins a curve and a line: only i moves
            // The handle pair around o stays straight, q keeps its length.
            const double d = std::hypot(double(px[q]) - px[o], double(py[q]) - py[o]);
            // With o at (100, 100), the handle moved to (100, 50) and q at distance 30, the
            // direction from handle to o is (0, 1) and q goes to (100, 130). If either handle has
            // no length there is no direction to divide by, and q is put on o.
            const double ux = px[o] - gx, uy = py[o] - gy, len = std::hypot(ux, uy);
            if (d == 0 || len == 0) {
                px[q] = px[o];
                py[q] = py[o];
            } else {
                px[q] = float(px[o] + ux / len * d);
                py[q] = float(py[o] + uy / len * d);
            }
            break;
        }
        case 15:
            // A smooth point needs its start, or another point, and two handles before it, and
            // three points after it unless it closes the contour, where the next handle is found
            // behind the start. Otherwise it moves alone with a warning.
            if (i - f < 3 || (i != l && l - i < 3)) {
                warn(order);
            } else {
                // Both neighbours move by the same offset, so the handles keep their lengths and
                // directions. The offset comes from the old position, which is why the point
                // itself is written only after the switch.
                const float dx = float(gx - px[i]), dy = float(gy - py[i]);
                px[prev] += dx;
                py[prev] += dy;
                px[next] += dx;
                py[next] += dy;
            }
            break;
        case 12: warn(tr("[WARNING] possibly open contour in character %1.").arg(rwb_zynnum(rwb))); break;
        default: break;
        }
    } else if (k[i] == 12) {
        warn(tr("[WARNING] possibly open contour in character %1.").arg(rwb_zynnum(rwb)));
    }
    px[i] = float(gx);
    py[i] = float(gy);
    if (i == l) {
        px[f] = float(gx);
        py[f] = float(gy);
    }
    endEditXYKSel(0, -1, false);
}

bool QZYNOutline::pointOperation(int op, const QPointF &p, long onContour)
{
    // op selects the operation and also indexes both message tables, so it must stay within 0 to
    // 3, the values passed by the four methods below.
    static const char *const messages[4] = {
        QT_TRANSLATE_NOOP("QZYNOutline", "[ERROR] Change point label failed with error code %1."),
        QT_TRANSLATE_NOOP("QZYNOutline", "[ERROR] Delete point failed with error code %1."),
        QT_TRANSLATE_NOOP("QZYNOutline", "[ERROR] Insert point failed with error code %1."),
        QT_TRANSLATE_NOOP("QZYNOutline", "[ERROR] Shift point failed with error code %1.")};
    // True also stands for an edit that could not begin. False means that the operation failed,
    // the points are back as they were and a warning was given.
    if (!beginEditXYKSel(-1, RWBS_SEL_PNT, false))
        return true;
    // The operation can move the edges of the glyph box. The origin is noted before it, so that
    // closing the edit can set the side bearings from the same origin.
    rwb_save_origin(rwb);
    const float x = float(p.x()), y = float(p.y());
    int32_t st = 0;
    switch (op) {
    case 0: st = rwb_change_point_label(rwb, x, y); break;
    case 1: st = rwb_delete_point(rwb, x, y); break;
    case 2: st = rwb_insert_point(rwb, x, y, int32_t(onContour)); break;
    default: st = rwb_shift_point(rwb, x, y, int32_t(onContour)); break;
    }
    // The header update counts as part of the operation: its failure takes the point change back
    // too. The edit is closed with -1 below, because the update is already done.
    if (st == 0)
        st = rwb_update_charheader(rwb, 0, 1);
    if (st) {
        cancelEditXYKSel();
        // 1: the operation's own refusal; other codes are the buffer's.
        static const char *const refused[4] = {
            "no point near the position, or none whose kind can change",
            "no point near the position",
            "no room for another point, or no place for it near the position",
            "no point near enough, or the position on the outline is ambiguous"};
        warn(tr(messages[op]).arg(QZYN::rwbStatus(st, refused[op])));
        return false;
    }
    // The selection comes back as the store left it; the side bearings
    // follow the remembered origin.
    endEditXYKSel(-1, 0, true);
    return true;
}

bool QZYNOutline::changePointLabel(const QPointF &p)
{
    return pointOperation(0, p, 0);
}

bool QZYNOutline::deletePoint(const QPointF &p)
{
    return pointOperation(1, p, 0);
}

bool QZYNOutline::insertPoint(const QPointF &p, long onContour)
{
    return pointOperation(2, p, onContour);
}

bool QZYNOutline::shiftPoint(const QPointF &p, long onContour)
{
    return pointOperation(3, p, onContour);
}

bool QZYNOutline::removeSelected()
{
    // The mode decides what is handed to the buffer and which worker runs, single points or whole
    // contours.
    const int mode = selection.mode;
    const bool points = mode == QZYNOutlineSelection::SelPoint;
    if (!points && (mode < QZYNOutlineSelection::SelContour || mode > QZYNOutlineSelection::SelChar))
        return false;
    if (!beginEditXYKSel(-1, points ? RWBS_SEL_PNT : RWBS_SEL_CNT, false))
        return false;
    const int32_t st = points ? rwb_remove_selected_points(rwb) : rwb_remove_selected_contours(rwb);
    if (st) {
        cancelEditXYKSel();
        warn((points ? tr("[ERROR] The selected points cannot be removed, error code %1.")
                     : tr("[ERROR] The selected contours cannot be removed, error code %1."))
                 .arg(QZYN::rwbStatus(st)));
        return false;
    }
    endEditXYKSel(-1, 0, false);
    // The copy from before the edit outlives the bracket, so the result tells whether points or
    // metrics really changed and not just whether the worker succeeded.
    return pointsOrMetricsDiffer(rwb, rwbSaved);
}

void QZYNOutline::shiftPoints(float dx, float dy)
{
    if (!beginEditXYKSel(numberOfPoints(), -1, false))
        return;
    rwb_shift(rwb, 0, dx, dy);
    endEditXYKSel(0, -1, false);
}

bool QZYNOutline::insertSelected(QZYNOutline &source)
{
    // Inserting an outline's selection into itself works on a copy.
    std::unique_ptr<QZYNOutline> self;
    // The source's selection flags are written into its own buffer below, so the source is not
    // const and cannot be the buffer that is being extended.
    QZYNOutline *other = &source;
    if (other == this) {
        self.reset(copy());
        other = self.get();
    }
    const int mode = other->selection.mode;
    const bool points = mode == QZYNOutlineSelection::SelPoint;
    if (!other->rwb || (!points && (mode < QZYNOutlineSelection::SelContour || mode > QZYNOutlineSelection::SelChar)))
        return false;
    // For points the own selection goes into the buffer, and the origin is kept over the edit so
    // that the side bearings follow. For contours the buffer starts without the outline's
    // selection.
    if (!beginEditXYKSel(-1, points ? RWBS_SEL_PNT : 0, points))
        return false;
    // The appending workers read the selection from the source's buffer, so the flags must be in
    // place before they run. Without them nothing is appended and the status leads to the
    // rollback.
    int32_t st = points ? rwb_copy_sel(other->rwb, other->pointSelArray(), RWBS_SEL_PNT)
                        : rwb_copy_sel(other->rwb, other->contourSelArray(), RWBS_SEL_CNT);
    if (!st)
        st = points ? rwb_append_selected_points(rwb, other->rwb) : rwb_append_selected_contours(rwb, other->rwb);
    if (st) {
        cancelEditXYKSel();
        warn((points ? tr("[ERROR] The selected points cannot be inserted, error code %1.")
                     : tr("[ERROR] The selected contours cannot be inserted, error code %1."))
                 .arg(QZYN::rwbStatus(st)));
        return false;
    }
    endEditXYKSel(-1, 0, points);
    return pointsOrMetricsDiffer(rwb, rwbSaved);
}

// ---------------------------------------------------------------- transforms

bool QZYNOutline::transformSelectedPoints(const QTransform &m, int flags)
{
    // The identity is recognised before the edit opens, because closing an edit drops the
    // instructions even if no point moved.
    const double e = 1e-12;
    if (std::fabs(m.m11() - 1) <= e && std::fabs(m.m22() - 1) <= e && std::fabs(m.m12()) <= e &&
        std::fabs(m.m21()) <= e && std::fabs(m.dx()) <= e && std::fabs(m.dy()) <= e)
        return false;
    const bool wholeChar = selection.mode == QZYNOutlineSelection::SelChar;
    // In character mode an empty selection goes on, since the metrics are transformed even if no
    // stored point is selected.
    if (selection.isEmpty() && !wholeChar)
        return false;
    // A matrix that is not finite leaves no point finite: refused before
    // the outline opens for the edit.
    for (const double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        if (!std::isfinite(v)) {
            warn(tr("[ERROR] Transformation refused: its matrix is not finite."));
            return false;
        }
    if (!beginEditXYKSel(numberOfPoints(), -1, false))
        return false;
    rwb_save_origin(rwb);
    // The box and the bearings are read before a point moves; transformMetrics needs the old
    // values and the buffer no longer has them after the edit.
    const double xmin = rwb_xmin(rwb), xmax = rwb_xmax(rwb), ymin = rwb_ymin(rwb), ymax = rwb_ymax(rwb);
    const double lsb = rwb_lsb(rwb), rsb = rwb_rsb(rwb), bsb = rwb_bsb(rwb), tsb = rwb_tsb(rwb);
    const int32_t *sel = pointSelArray();
    double sx = 1, sy = 1, dx = 0, dy = 0;
    int32_t st = 0;
    QString failure;
    if (QZYN::isMatrixShift(m, dx, dy)) {
        st = rwb_copy_sel(rwb, sel, RWBS_SEL_PNT);
        const float fx = float(dx), fy = float(dy);
        if (st)
            failure = tr("[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.");
        else if (flags & TransformSmooth)
            st = rwb_shift_smooth_selected_points(rwb, fx, fy), failure = tr("[ERROR] The selected points cannot be shifted smoothly, error code %1.");
        else if (flags & TransformTangential)
            st = rwb_shift_tangential_selected_points(rwb, fx, fy), failure = tr("[ERROR] The selected points cannot be shifted along their tangents, error code %1.");
        else if (flags & TransformSection)
            st = rwb_shift_section_selected_points(rwb, fx, fy), failure = tr("[ERROR] The selected points cannot be shifted with their contour sections, error code %1.");
        else
            st = rwb_shift_selected_points(rwb, fx, fy), failure = tr("[ERROR] The selected points cannot be shifted, error code %1.");
        // The shifts refuse (the points as they were) an offset or a result
        // beyond what the font tables hold.
        if (st == RWBS_INVAL_ARG)
            failure = tr("[ERROR] Transformation refused: it would leave a point not finite or move one beyond the "
                         "16-bit coordinate range of -32768 to 32767 (error code %1).");
    } else if ((flags & TransformScaleIntelligent) && QZYN::isMatrixShiftScale(m, sx, sy, dx, dy)) {
        // The method has already warned when it returns false, so here the edit is only taken
        // back.
        if (!stemKeepingScale(sel, sx, sy, dx, dy, flags & TransformCurveStemControl)) {
            cancelEditXYKSel();
            return false;
        }
    } else if (sel) {
        const int n = numberOfPoints();
        for (int i = 0; i < n; ++i) {
            if (!sel[i])
                continue;
            const double x = rwb->x[i], y = rwb->y[i];
            // Row vectors: a turn with m11 = 0, m12 = 1, m21 = -1, m22 = 0 takes (10, 0) to (0,
            // 10). Both old coordinates are read first because each result needs both. The sums
            // are made in double and rounded to float once.
            rwb->x[i] = float(m.m11() * x + m.m21() * y + m.dx());
            rwb->y[i] = float(m.m12() * x + m.m22() * y + m.dy());
        }
    }
    if (!st) {
        // The result as the font tables hold it, or the outline goes back
        // as it was: every point finite, and none moved beyond the 16-bit
        // coordinate range (points that stay may lie there already).
        const QString refused = unfitResult();
        if (!refused.isEmpty()) {
            cancelEditXYKSel();
            warn(refused);
            return false;
        }
    }
    if (st) {
        cancelEditXYKSel();
        warn(failure.arg(QZYN::rwbStatus(st)));
        return false;
    }
    endEditXYKSel(0, -1, true);
    if (wholeChar)
        transformMetrics(m, xmin, xmax, ymin, ymax, lsb, rsb, bsb, tsb);
    return pointsOrMetricsDiffer(rwb, rwbSaved);
}

QString QZYNOutline::unfitResult() const
{
    const int n = rwb ? int(rwb_zqtot(rwb)) : 0;
    const int before = rwbSaved ? int(rwb_zqtot(rwbSaved)) : 0;
    for (int i = 0; i < n; ++i) {
        const float x = rwb->x[i], y = rwb->y[i];
        if (!std::isfinite(x) || !std::isfinite(y))
            return tr("[ERROR] Transformation refused: it leaves point %1 not finite.").arg(i);
        const bool inside = x >= -32768.f && x <= 32767.f && y >= -32768.f && y <= 32767.f;
        // A point outside the range is accepted only if the saved point of the same index has the
        // very same coordinates. An untouched point at y = 40000 passes, while one moved from x =
        // 32760 to 32770 is refused.
        if (!inside && !(i < before && x == rwbSaved->x[i] && y == rwbSaved->y[i]))
            return tr("[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate "
                      "range of -32768 to 32767.")
                .arg(i)
                .arg(double(x), 0, 'g', 6)
                .arg(double(y), 0, 'g', 6);
    }
    return QString();
}

void QZYNOutline::transformMetrics(const QTransform &m, double xmin, double xmax, double ymin, double ymax,
                                   double lsb, double rsb, double bsb, double tsb)
{
    const double ox = xmin - lsb;
    // A bearing becomes the distance between the two transformed ends, so it also has a value
    // under rotation. The distance has no sign, so the sign of the old bearing is put back.
    auto dist = [&m](double ax, double ay, double bx, double by, double sign) {
        const QPointF a = m.map(QPointF(ax, ay)), b = m.map(QPointF(bx, by));
        const double d = std::hypot(a.x() - b.x(), a.y() - b.y());
        return sign < 0 ? -d : d;
    };
    // Scaling x by 2 with xmin 50, left bearing 50, xmax 450 and right bearing 30 gives bearings
    // of 100 and 60. With the new width of 800 the advance is 960, twice the old 480.
    const double nl = dist(ox, 0, xmin, 0, lsb);
    const double nr = dist(xmax + rsb, 0, xmax, 0, rsb);
    const double nt = dist(ox, ymax + tsb, ox, ymax, tsb);
    const double nb = dist(ox, ymin - bsb, ox, ymin, bsb);
    const double width = double(rwb_xmax(rwb)) - rwb_xmin(rwb), height = double(rwb_ymax(rwb)) - rwb_ymin(rwb);
    rwb_copy_header_hv(rwb, rwb_zynnum(rwb), width + nl + nr, nl, height + nt + nb, nt);
}

bool QZYNOutline::stemKeepingScale(const int32_t *sel, double sx, double sy, double dx, double dy, bool curveStems)
{
    std::printf("curve stem control is %s\n", curveStems ? "on" : "off");
    std::fflush(stdout);
    const int32_t capacity = 30000;
    const int n = numberOfPoints();
    int16_t *khead = rwb_khead(rwb);
    integer contours = 0, total = 0;
    // Nothing to scale is a success: the caller goes on and closes the edit with the points
    // unchanged.
    if (!sel || !khead)
        return true;
    contsdigs_(khead, &contours, &total);
    // The selected contours packed in their order, each with its rotation
    // sense and nesting level at the same position.
    std::vector<int16_t> pk;
    std::vector<float> px, py;
    std::vector<int32_t> rot, nest;
    std::vector<char> packed(size_t(std::max(contours, 0)), 0);
    for (integer c = 0; c < contours; ++c) {
        integer sense = 0, level = 0, a = 0, e = 0;
        if (zq4poic(khead, c, &sense, &level, &a, &e) != 0 || a < 0 || e < a || e >= n)
            continue;
        // The first point decides for the whole contour, so a contour with only later points
        // selected is not scaled.
        if (!sel[a])
            continue;
        packed[size_t(c)] = 1;
        pk.insert(pk.end(), rwb->k + a, rwb->k + e + 1);
        px.insert(px.end(), rwb->x + a, rwb->x + e + 1);
        py.insert(py.end(), rwb->y + a, rwb->y + e + 1);
        rot.push_back(sense);
        nest.push_back(level);
    }
    const integer count = integer(pk.size());
    if (count == 0)
        return true;
    if (count > capacity) {
        warn(tr("[ERROR] Stem keeping scale: %1 points exceed the capacity of %2.").arg(count).arg(capacity));
        return false;
    }
    // The arrays get their full length before the workers run, because the workers can return more
    // points than they were given. result carries the number in and out.
    pk.resize(size_t(capacity), 0);
    px.resize(size_t(capacity), 0);
    py.resize(size_t(capacity), 0);
    // The header array has six entries for each contour and eight more: two contours get 20.
    std::vector<int16_t> kh(size_t(6 * rot.size() + 8), 0);
    integer lkh = integer(kh.size()), ista = 0, zqtot = count;
    fkhzq_(pk.data(), px.data(), py.data(), &zqtot, kh.data(), &lkh, &ista);
    if (ista) {
        warn(tr("[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.").arg(QZYN::statusText(int(ista), fkhzq_status_text(ista))));
        return false;
    }
    // The workers take a fixed point instead of an offset. It solves f = s * f + d: sx = 1.5 and
    // dx = -100 give -100 / -0.5 = 200, and 1.5 * 200 - 100 is 200 again. Close to a scale of 1
    // the quotient would grow without bound, so 0 is used there.
    float fx = std::fabs(sx - 1) < 0.001 ? 0.f : float(dx / (1 - sx));
    float fy = std::fabs(sy - 1) < 0.001 ? 0.f : float(dy / (1 - sy));
    float fsx = float(sx), fsy = float(sy), lsb0 = 0, rsb0 = 0, body = float(rwb_kh(rwb, 15000));
    int32_t curve = curveStems ? 1 : 0, result = count, status = 0;
    const bool bezier = rwb_kxytype(rwb) == RWBS_KXY_BE;
    if (bezier) {
        autofindsa_(pk.data(), px.data(), py.data(), kh.data());
        for (integer c = 0; c < integer(rot.size()); ++c) {
            integer sense, level, a, e;
            if (zq4poic(kh.data(), c, &sense, &level, &a, &e) != 0)
                continue;
            // zq4poic counts points from 0, while stpcorbeqq_ gets them counted from 1.
            integer a1 = a + 1, e1 = e + 1;
            stpcorbeqq_(&a1, &e1, pk.data(), px.data(), py.data());
        }
        int32_t cap = capacity;
        status = stemexcosbe(&curve, kh.data(), pk.data(), px.data(), py.data(), &result, &cap, &lsb0, &rsb0, &fsx,
                             &fsy, &fx, &fy, &body);
    } else {
        float serif = 0, guides[4] = {0, 0, 0, 0};
        int32_t guideCount = 0, sw2 = 0, sw3 = 0, sw4 = 0;
        // Quadratic and ZQ outlines share this worker. It takes rotation sense and nesting level
        // from the two arrays, so their order must match that of the packed contours.
        stemexcos1_(&curve, pk.data(), px.data(), py.data(), &result, &lsb0, &rsb0, rot.data(), nest.data(), &fsx,
                    &fsy, &serif, guides, &guideCount, &fx, &fy, &sw2, &sw3, &sw4, &status, &body);
    }
    if (status) {
        warn(tr("[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.")
                 .arg(QZYN::statusText(status, stem_tool_status_text(status))));
        return false;
    }
    // The number is tested before it is used to cut the arrays below.
    if (result < 0 || result > capacity) {
        warn(tr("[ERROR] Stem keeping scale: %1 points exceed the capacity of %2.").arg(result).arg(capacity));
        return false;
    }
    // The scaled contours first, then the others in their order.
    pk.resize(size_t(result));
    px.resize(size_t(result));
    py.resize(size_t(result));
    for (integer c = 0; c < contours; ++c) {
        integer sense = 0, level = 0, a = 0, e = 0;
        // khead still describes the old points, since the buffer has not been written yet; after
        // the copy below these ranges would no longer fit. With contours 0, 1, 2 and only 1
        // selected, the new order is 1, 0, 2.
        if (packed[size_t(c)] || zq4poic(khead, c, &sense, &level, &a, &e) != 0 || a < 0 || e < a || e >= n)
            continue;
        pk.insert(pk.end(), rwb->k + a, rwb->k + e + 1);
        px.insert(px.end(), rwb->x + a, rwb->x + e + 1);
        py.insert(py.end(), rwb->y + a, rwb->y + e + 1);
    }
    const int32_t st = rwb_copy_kxy(rwb, int32_t(pk.size()), pk.data(), px.data(), py.data());
    if (st) {
        warn(tr("[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.")
                 .arg(QZYN::rwbStatus(st)));
        return false;
    }
    if (bezier && !pk.empty()) {
        integer all = integer(pk.size()), s2 = 0;
        // The points have new positions in the buffer, so the header is made anew before the last
        // routine reads it.
        fkhzq_(rwb->k, rwb->x, rwb->y, &all, rwb_khead(rwb), rwb_lkhead(rwb), &s2);
        autofindsa_(rwb->k, rwb->x, rwb->y, rwb_khead(rwb));
    }
    // The contours have changed places and perhaps their number of points, so the old indices mean
    // nothing now. The scaled points lie at the front and become the selection.
    selection.clear();
    selection.anchor = QZYNOutlineSelection::NoAnchor;
    if (result > 0)
        selection.select(0, uint32_t(result - 1));
    return true;
}

// ---------------------------------------------------------------- painter paths

bool QZYNOutline::getContourPainterPath(QPainterPath &path, int contour, const QZYNCharTrans &trans) const
{
    int first, last;
    // The return value tells whether the path is a closed contour. The path can hold drawn pieces
    // even when it is false, and getOutlinePath and drawSelection use it then too.
    if (!trans.isValid() || !getContourRangeBe(contour, first, last) || last < first)
        return false;
    const int16_t *k = rwb_k(rwbBe);
    const float *x = rwb_x(rwbBe);
    const float *y = rwb_y(rwbBe);
    const int32_t glyph = rwb_zynnum(rwb ? rwb : rwbBe);
    const QString badSequence =
        QCoreApplication::translate("QZYNOutline", "[WARNING] Invalid sequence of bezier points in glyph %1.");
    QPointF start, current, c1, c2;
    // pending counts the handles collected since the last point on the curve: 0 leads to a line, 2
    // to a cubic.
    int pending = 0;
    for (int i = first; i <= last; ++i) {
        const QPointF p = trans.map(x[i], y[i]);
        switch (k[i]) {
        case 12:
            path.moveTo(p);
            start = p;
            pending = 0;
            break;
        case 14:
            if (pending == 0)
                c1 = p;
            else if (pending == 1)
                c2 = p;
            else
                QZYNApplication::uWarning(badSequence.arg(glyph), true);
            if (pending < 2)
                ++pending;
            break;
        case 13:
        case 15:
            if (pending == 0) {
                path.lineTo(p);
                current = p;
            } else if (pending == 2) {
                path.cubicTo(c1, c2, p);
                current = p;
                pending = 0;
            } else {
                QZYNApplication::uWarning(badSequence.arg(glyph), true);
            }
            break;
        default:
            QZYNApplication::uWarning(
                QCoreApplication::translate("QZYNOutline", "[WARNING] Invalid point type %1 in glyph %2.")
                    .arg(k[i])
                    .arg(glyph),
                true);
            break;
        }
    }
    // Handles left without an end point make the contour incomplete, so it is not closed.
    if (pending != 0)
        return false;
    // An exact comparison is enough: equal glyph coordinates go through the same calculation and
    // give equal view coordinates.
    if (current.x() == start.x() && current.y() == start.y()) {
        path.closeSubpath();
        return true;
    }
    return false;
}

int QZYNOutline::getOutlinePath(QZYNOutlinePath &out, const QZYNCharTrans &trans, const int32_t *contourFlags,
                                const QRectF *clip) const
{
    out.clear();
    // The result is the number of contours in the outline, not the number of paths added. Null
    // flags take all contours; otherwise the array needs one entry per contour, as contourSelArray
    // gives.
    const int n = rwb_number_of_contours(rwb);
    for (int i = 0; i < n; ++i) {
        if (contourFlags && !contourFlags[i])
            continue;
        QPainterPath p;
        bool closed = getContourPainterPath(p, i, trans);
        // A path holding just its first move draws nothing and is left out.
        if (p.elementCount() < 2)
            continue;
        // The intersection works on areas, so only closed contours are clipped; open ones are
        // added in full. The clip rectangle is in view coordinates, as the path is already
        // transformed.
        if (closed && clip) {
            QPainterPath r;
            r.addRect(*clip);
            p = p.intersected(r);
        }
        out.addPath(p, closed);
    }
    return n;
}


// ---------------------------------------------------------------- point marks

namespace {

// What the ZQ marker callback draws with.
struct MarkerContext
{
    // The pointers are borrowed for one marker call. The context lives on the caller's stack and
    // reaches the callback as a void pointer.
    QPainter *painter;
    const QZYNCharTrans *trans;
    const QZYNCharSettings *settings;
    float markSize;
};

// Halves away from zero.
int roundAway(double v)
{
    return int(std::lround(v));
}

void setPenColor(QPainter *painter, const QColor &c)
{
    QPen pen = painter->pen();
    pen.setColor(c);
    painter->setPen(pen);
}

} // namespace

void QZYNOutline::drawLine(QPainter *painter, const QZYNCharTrans &trans, double x1, double y1, double x2, double y2)
{
    if (!painter)
        return;
    // When a view unit is exactly a device pixel, the ends are rounded to whole pixels; under a
    // zoom they stay fractional, since whole units would no longer be whole pixels.
    if (trans.logPerPixelX == 1.0 && trans.logPerPixelY == 1.0) {
        drawLineI(painter, trans, x1, y1, x2, y2);
        return;
    }
    painter->drawLine(QLineF(trans.map(x1, y1), trans.map(x2, y2)));
}

void QZYNOutline::drawLineI(QPainter *painter, const QZYNCharTrans &trans, double x1, double y1, double x2, double y2)
{
    if (!painter)
        return;
    const QPointF a = trans.map(x1, y1), b = trans.map(x2, y2);
    painter->drawLine(QLine(roundAway(a.x()), roundAway(a.y()), roundAway(b.x()), roundAway(b.y())));
}

void QZYNOutline::drawPoint(QPainter *painter, const QZYNCharTrans &trans, double x, double y, int kind)
{
    if (!painter)
        return;
    const double ux = trans.logPerPixelX, uy = trans.logPerPixelY, m = trans.markSize;
    if (ux == 1.0 && uy == 1.0) {
        drawPointI(painter, trans, x, y, kind);
        return;
    }
    // Marks of whole device pixels: G is 1 or 2.
    const double g = uy > 0 ? std::min(std::max(std::ceil(m / uy), 1.0), 2.0) : 1.0;
    // A mark size of 0.67 with pixels of 0.5 units gives ceil(1.34) = 2, so g is 2 and the box of
    // a start point is 8 pixels wide, other points' boxes 4. The pixel sizes are applied per axis,
    // so boxes stay square on screen under unequal scales.
    const double gx = g * ux, gy = g * uy;
    const QPointF v = trans.map(x, y);
    switch (kind) {
    case 12: painter->drawRect(QRectF(v.x() - 2 * gx, v.y() - 2 * gy, 4 * gx, 4 * gy)); break;
    case 13:
    case 14:
    case 15: painter->drawRect(QRectF(v.x() - gx, v.y() - gy, 2 * gx, 2 * gy)); break;
    case 101:
        painter->drawLine(QLineF(v.x() - 4 * m, v.y(), v.x() + 4 * m, v.y()));
        painter->drawLine(QLineF(v.x(), v.y() - 4 * m, v.x(), v.y() + 4 * m));
        painter->drawEllipse(v, 2 * m, 2 * m);
        break;
    default: painter->drawRect(QRectF(v.x() - 2 * m, v.y() - 2 * m, 4 * m, 4 * m)); break;
    }
}

void QZYNOutline::drawPointI(QPainter *painter, const QZYNCharTrans &trans, double x, double y, int kind)
{
    if (!painter)
        return;
    const int v = roundAway(trans.markSize);
    const QPointF p = trans.map(x, y);
    const int q = roundAway(p.x()), r = roundAway(p.y());
    // Both corners of a QRect belong to it, hence the -1: h = 2 around 10 covers 8 to 11, a width
    // of 4.
    auto box = [&](int h) { return QRect(QPoint(q - h, r - h), QPoint(q + h - 1, r + h - 1)); };
    switch (kind) {
    case 13:
    case 14:
    case 15: painter->drawRect(box(v)); break;
    case 101:
        painter->drawLine(QLine(q - 4 * v, r, q + 4 * v, r));
        painter->drawLine(QLine(q, r - 4 * v, q, r + 4 * v));
        painter->drawEllipse(box(2 * v));
        break;
    default: painter->drawRect(box(2 * v)); break; // 12 and unknown kinds
    }
}

int QZYNSorvenOutline::mak(void *context, int32_t, int32_t, int16_t label, float x, float y, float tangentCos,
                           float tangentSin, float nextCos, float nextSin, float side)
{
    // The signature is the one rwb_zqmarker calls back. The result is 0 on all paths, also when
    // there is nothing to draw with.
    const MarkerContext *c = static_cast<const MarkerContext *>(context);
    if (!c || !c->painter || !c->trans || !c->settings || !(c->markSize > 0))
        return 0;
    const QZYNCharTrans &t = *c->trans;
    // The directions of the view's axes, so that marks keep their side of
    // the contour in a mirrored view.
    const float dx = t.viewSizeX * t.glyphSizeX < 0 ? -1.f : 1.f;
    const float dy = t.viewSizeY * t.glyphSizeY > 0 ? -1.f : 1.f;
    const float m = c->markSize;
    // Glyph directions become view directions. In the usual view dy is 1, so a glyph direction
    // pointing up gets a negative y, which is up for a painter.
    const float tx = dx * tangentCos, ty = -dy * tangentSin;
    const float ddx = dx * nextCos, ddy = -dy * nextSin;
    // The side changes sign with a mirrored axis and changes back when both are mirrored. The
    // normal (nx, ny) is the tangent turned by 90 degrees: tangent (1, 0) with side 1 in the usual
    // view gives (0, 1), down the screen.
    float s = side * dx * dy;
    if (s < -1 || s > 1)
        s = 1;
    const float nx = -s * ty, ny = s * tx;
    const float ex = -s * ddy, ey = s * ddx;
    const QPointF v = t.map(x, y);
    // Marks begin one mark size away from the contour, on the side of the normal, so they do not
    // cover the line.
    const float px = float(v.x()) + m * nx, py = float(v.y()) + m * ny;
    QPainter *p = c->painter;
    auto line = [p](float ax, float ay, float bx, float by) { p->drawLine(QLineF(ax, ay, bx, by)); };
    switch (label) {
    case 12: {
        setPenColor(p, c->settings->color(QZYNCharSettings::ColPntStart));
        // The start mark is a stem of five marks along the normal, then an arm of 7.5 marks in the
        // direction in which the contour leaves, with a short bar across it one mark before its
        // end.
        const float x1 = px + 5 * m * nx, y1 = py + 5 * m * ny;
        const float x2 = x1 + 7.5f * m * ddx, y2 = y1 + 7.5f * m * ddy;
        line(px, py, x1, y1);
        line(x1, y1, x2, y2);
        line(x2 - m * ddx - m * ex, y2 - m * ddy - m * ey, x2 - m * ddx + m * ex, y2 - m * ddy + m * ey);
        break;
    }
    case 13:
        setPenColor(p, c->settings->color(QZYNCharSettings::ColPntAnchor));
        line(px + m * nx, py + m * ny, px + 6 * m * nx, py + 6 * m * ny);
        break;
    case 14:
        setPenColor(p, c->settings->color(QZYNCharSettings::ColPntControl));
        line(px, py, px + 2 * m * nx, py + 2 * m * ny);
        break;
    case 15:
        setPenColor(p, c->settings->color(QZYNCharSettings::ColPntSoftAnchor));
        // Two lines spread from one foot, leaning forward and back along the tangent, so the
        // smooth point differs from the single straight line of an anchor.
        line(px, py, px + 2 * m * tx + 5 * m * nx, py + 2 * m * ty + 5 * m * ny);
        line(px, py, px - 2 * m * tx + 5 * m * nx, py - 2 * m * ty + 5 * m * ny);
        break;
    default: break;
    }
    return 0;
}

int QZYNSorvenOutline::fillMarkerInfo(void *records, int32_t, int32_t point, int16_t, float, float, float tangentCos,
                                      float tangentSin, float nextCos, float nextSin, float side)
{
    // The vector has its full size before the walk, so records are only filled in. Points the walk
    // does not report keep their default record.
    auto *v = static_cast<std::vector<MarkerInfo> *>(records);
    if (v && point >= 0 && size_t(point) < v->size())
        (*v)[size_t(point)] = MarkerInfo{tangentCos, tangentSin, nextCos, nextSin, side};
    return 0;
}

void QZYNOutline::drawStartPoint(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings,
                                 double x, double y, float cosIn, float sinIn, float cosOut, float sinOut, int side)
{
    if (!painter)
        return;
    // Without a definite side there is no direction to place the mark in, so a plain box stands
    // for the start point.
    if (side != 1 && side != -1) {
        drawPoint(painter, trans, x, y, 12);
        return;
    }
    // Directions that cancel leave the outgoing one as tangent, (1, 0)
    // when that is zero too.
    float tc = cosIn + cosOut, ts = sinIn + sinOut;
    const float r = std::hypot(tc, ts);
    if (r > 0) {
        tc /= r;
        ts /= r;
    } else if (std::hypot(cosOut, sinOut) > 0) {
        tc = cosOut;
        ts = sinOut;
    } else {
        tc = 1;
        ts = 0;
    }
    MarkerContext c{painter, &trans, &settings, float(trans.markSize)};
    QZYNSorvenOutline::mak(&c, 0, 0, 12, float(x), float(y), tc, ts, cosOut, sinOut, float(side));
}

std::vector<QZYNOutline::MarkerInfo> QZYNOutline::markerInfo() const
{
    return std::vector<MarkerInfo>(size_t(std::max(numberOfPoints(), 0)));
}

std::vector<QZYNOutline::MarkerInfo> QZYNSorvenOutline::markerInfo() const
{
    std::vector<MarkerInfo> v = QZYNOutline::markerInfo();
    if (!v.empty())
        rwb_zqmarker(rwb, &v, &QZYNSorvenOutline::fillMarkerInfo);
    return v;
}

void QZYNOutline::drawMarkers(QPainter *, const QZYNCharTrans &, const QZYNCharSettings &)
{
}

void QZYNSorvenOutline::drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings)
{
    if (!painter || !trans.isValid() || numberOfPoints() == 0)
        return;
    MarkerContext c{painter, &trans, &settings, float(trans.markSize)};
    rwb_zqmarker(rwb, &c, &QZYNSorvenOutline::mak);
}

void QZYNOutline::drawPointMarks(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings,
                                 bool controlLines) const
{
    const int n = numberOfPoints();
    if (!painter || !trans.isValid() || n == 0)
        return;
    // The pens take over the width that the caller has set on the painter, and the painter keeps
    // the last pen and brush used here.
    const int w = painter->pen().width();
    auto pen = [&](int colour) { return QPen(QBrush(settings.color(colour)), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };
    const QPen start = pen(QZYNCharSettings::ColPntStart), anchor = pen(QZYNCharSettings::ColPntAnchor);
    const QPen smooth = pen(QZYNCharSettings::ColPntSoftAnchor), control = pen(QZYNCharSettings::ColPntControl);
    const QBrush controlBrush(settings.color(QZYNCharSettings::ColPntControl));
    const int16_t *k = rwb->k;
    const float *px = rwb->x, *py = rwb->y;
    int previous = 0;
    double lx = 0, ly = 0;
    for (int i = 0; i < n; ++i) {
        const int label = k[i];
        switch (label) {
        case 12: {
            painter->setPen(start);
            painter->setBrush(Qt::NoBrush);
            float ci = 1, si = 0, co = 1, so = 0;
            const int side = rwb_directions_at_point(rwb, i, &ci, &si, &co, &so);
            drawStartPoint(painter, trans, settings, px[i], py[i], ci, si, co, so, side);
            break;
        }
        case 13:
        case 15:
            painter->setPen(label == 13 ? anchor : smooth);
            painter->setBrush(Qt::NoBrush);
            drawPoint(painter, trans, px[i], py[i], label);
            break;
        case 14:
            painter->setPen(Qt::NoPen);
            painter->setBrush(controlBrush);
            drawPoint(painter, trans, px[i], py[i], label);
            break;
        default:
            // A point with an unknown label gets a warning and no mark, but still counts as the
            // previous point for the control lines.
            warn(tr("[WARNING] invalid point type %1 in glyph %2.").arg(label).arg(rwb_zynnum(rwb)));
            break;
        }
        // Lines join a handle to its own curve point and not the two handles of a curve: labels
        // 12, 14, 14, 15 give lines from point 0 to 1 and from 2 to 3. The pen is set anew for the
        // next point's mark.
        if (controlLines && ((label == 14 && previous != 14) || ((label == 13 || label == 15) && previous == 14))) {
            painter->setPen(control);
            drawLine(painter, trans, lx, ly, px[i], py[i]);
        }
        previous = label;
        lx = px[i];
        ly = py[i];
    }
}

void QZYNBezierOutline::drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings)
{
    drawPointMarks(painter, trans, settings, true);
}

void QZYNQSplineOutline::drawMarkers(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings)
{
    drawPointMarks(painter, trans, settings, false);
}

void QZYNOutline::drawSelection(const QZYNOutlineSelection &sel, QPainter *painter, const QZYNCharTrans &trans) const
{
    // Pen and brush are those the caller has set. Points get squares of four marks a side; in the
    // other modes the contours that the mode takes in are redrawn from the cubic copy.
    if (!painter || sel.isEmpty())
        return;
    const int n = numberOfPoints();
    const double m = trans.markSize;
    if (sel.mode == QZYNOutlineSelection::SelPoint) {
        for (const Range &r : sel.rangeArray()) {
            for (uint32_t i = r.first; i <= r.last && i < uint32_t(n); ++i) {
                const QPointF v = trans.map(rwb->x[i], rwb->y[i]);
                painter->drawRect(QRectF(v.x() - 2 * m, v.y() - 2 * m, 4 * m, 4 * m));
                if (i == r.last)
                    break;
            }
        }
    } else if (sel.mode >= QZYNOutlineSelection::SelContour && sel.mode <= QZYNOutlineSelection::SelChar) {
        const ZYNPointSet contours = contourSelection(sel);
        for (const Range &r : contours.rangeArray()) {
            for (uint32_t c = r.first; c <= r.last; ++c) {
                QPainterPath path;
                // The result is ignored on purpose of drawing: an open contour still has a path to
                // show.
                getContourPainterPath(path, int(c), trans);
                painter->drawPath(path);
                if (c == r.last)
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------- analysis overlays

namespace {

// The guide flags of the stems.
enum { ShowStemsH = 0x40, ShowStemsV = 0x80, ShowStemsD = 0x100, ShowStemsC = 0x200 };
// Room the recogniser gets: stems by category, pairs of curve extremes.
constexpr int16_t StemLimit = 500;
constexpr int MaxPositions = 100;

using Collector = int32_t (*)(int32_t, int16_t *, float *, float *, int16_t *, int32_t, float *, float *, int32_t *);

// Marks the positions one collector finds in the buffer: circles of radius
// 3.6 marks, or squares of half side 2.8 marks.
void drawPositions(rwb_data *b, Collector collect, QPainter *painter, const QZYNCharTrans &trans, bool circles)
{
    const int32_t n = rwb_zqtot(b);
    if (!painter || !b || n <= 0)
        return;
    int16_t *khead = rwb_khead(b);
    if (!khead)
        return;
    float xs[MaxPositions], ys[MaxPositions];
    int32_t found = 0;
    collect(n, b->k, b->x, b->y, khead, MaxPositions, xs, ys, &found);
    // The count is held to the size of the two arrays before they are read, whatever the collector
    // reports.
    found = std::min<int32_t>(std::max<int32_t>(found, 0), MaxPositions);
    const double m = trans.markSize;
    for (int32_t i = 0; i < found; ++i) {
        const QPointF v = trans.map(xs[i], ys[i]);
        if (circles)
            painter->drawEllipse(QRectF(v.x() - 3.6 * m, v.y() - 3.6 * m, 7.2 * m, 7.2 * m));
        else
            painter->drawRect(QRectF(v.x() - 2.8 * m, v.y() - 2.8 * m, 5.6 * m, 5.6 * m));
    }
}

// A stem width as a whole number centred on a view point, through the
// transform's painter.
void drawStemWidth(const QPointF &viewPoint, const QZYNCharTrans &trans, float width)
{
    // The rectangle spans half the view size in each direction, with the point in its middle. The
    // text is centred in it, so its size does not matter for the position as long as the text
    // fits.
    const double hx = std::fabs(trans.viewSizeX) / 4, hy = std::fabs(trans.viewSizeY) / 4;
    const QRectF rect(viewPoint.x() - hx, viewPoint.y() - hy, 2 * hx, 2 * hy);
    trans.drawTextUnscaled(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString("%1").arg(std::lround(width)));
}

// Paints a path unless it holds no more than its first move.
void paintPiece(QPainter *painter, const QPainterPath &path)
{
    if (path.elementCount() > 1)
        painter->drawPath(path);
}

// The piece of a Bezier outline between two point indices; the point
// halfway along the last path drawn.
QPointF drawBeDetail(QPainter *painter, const int16_t *labels, const float *x, const float *y, int32_t count,
                     int32_t first, int32_t last, const QZYNCharTrans &trans)
{
    // An index outside the outline, or a piece of no length, draws nothing and returns (0, 0). The
    // two indices may come in either order.
    if (!painter || first < 0 || last < 0 || first >= count || last >= count || first == last)
        return QPointF(0, 0);
    const int32_t a = std::min(first, last), b = std::max(first, last);
    auto at = [&](int32_t i) { return trans.map(x[i], y[i]); };
    // Looking past the last point gives 0, which is no handle and no curve point, so an incomplete
    // curve at the end falls to the line branch and is not read beyond the arrays.
    auto label = [&](int32_t i) { return i < count ? labels[i] : int16_t(0); };
    QPainterPath path;
    path.moveTo(at(a));
    for (int32_t i = a + 1; i <= b;) {
        if (labels[i] == 12) {
            paintPiece(painter, path);
            path = QPainterPath();
            path.moveTo(at(i));
            ++i;
        } else if (labels[i] == 14 && label(i + 1) == 14 && (label(i + 2) == 13 || label(i + 2) == 15)) {
            // A curve is drawn to its end even if that lies beyond b: labels 12, 14, 14, 15 from 0
            // to 2 draw the whole curve to point 3.
            path.cubicTo(at(i), at(i + 1), at(i + 2));
            i += 3;
        } else {
            path.lineTo(at(i));
            ++i;
        }
    }
    painter->drawPath(path);
    return path.pointAtPercent(0.5);
}

// The same for a ZQ outline from its detail records: each curve piece as the
// two circular arcs of its record, each arc a cubic.
QPointF drawZqDetail(QPainter *painter, ZQDETAIL *detail, int32_t count, int32_t first, int32_t last,
                     const QZYNCharTrans &trans)
{
    if (!painter || !detail || first < 0 || last < 0 || first >= count || last >= count || first == last)
        return QPointF(0, 0);
    const int32_t a = std::min(first, last), b = std::max(first, last);
    QPainterPath path;
    for (int32_t i = a; i <= b; ++i) {
        ZQDETAIL &c = detail[i];
        // A contour start inside the piece ends the path drawn so far. The returned position then
        // refers to the last path alone.
        if (i == a || c.k == 12) {
            paintPiece(painter, path);
            path = QPainterPath();
            path.moveTo(trans.map(c.x, c.y));
            continue;
        }
        // The record of a point describes the piece that leaves it, so the piece ending at i is
        // found at i - 1.
        ZQDETAIL &p = detail[i - 1];
        if (p.cir.is_valid) {
            real x1, y1, x2, y2;
            // The first arc runs from the previous point to the joint (xh, yh), the second from
            // there to this point. Each call gives the two handles of the cubic for its arc.
            integer index = i, arc = 1;
            bearcc_(&p.x, &p.y, &p.cir.xh, &p.cir.yh, &p.s_aus, &p.s0, &p.c_aus, &p.c0, &p.cir.xm1, &p.cir.ym1,
                    &p.cir.r1, &x1, &y1, &x2, &y2, &index, &arc);
            path.cubicTo(trans.map(x1, y1), trans.map(x2, y2), trans.map(p.cir.xh, p.cir.yh));
            arc = 2;
            bearcc_(&p.cir.xh, &p.cir.yh, &c.x, &c.y, &p.s0, &c.s_ein, &p.c0, &c.c_ein, &p.cir.xm2, &p.cir.ym2,
                    &p.cir.r2, &x1, &y1, &x2, &y2, &index, &arc);
            path.cubicTo(trans.map(x1, y1), trans.map(x2, y2), trans.map(c.x, c.y));
        } else {
            path.lineTo(trans.map(c.x, c.y));
        }
    }
    painter->drawPath(path);
    return path.pointAtPercent(0.5);
}

// Where the width of a stem is written: the middle of the overlap of its two
// edges along the first edge's main direction, halfway between the edges
// taken as parallel to the first.
QPointF stemLabelPosition(const QPointF &a0, const QPointF &a1, const QPointF &b0, const QPointF &b1)
{
    const double dx = a1.x() - a0.x(), dy = a1.y() - a0.y();
    // The edges (0, 0) to (100, 0) and (40, 50) to (140, 50) overlap in x from 40 to 100, so x is
    // 70, and y is (0 + 50) / 2 = 25. Edges that do not overlap give the middle of the gap between
    // them.
    if (std::fabs(dx) >= std::fabs(dy)) {
        const double x = (std::max(std::min(a0.x(), a1.x()), std::min(b0.x(), b1.x())) +
                          std::min(std::max(a0.x(), a1.x()), std::max(b0.x(), b1.x()))) /
                         2;
        const double k = dx != 0 ? dy / dx : 0.0;
        // The mean of the two lines at x, both with slope k: a0.y + k * (x - a0.x) and b0.y + k *
        // (x - b0.x).
        return QPointF(x, (a0.y() + b0.y() - k * (a0.x() + b0.x() - 2 * x)) / 2);
    }
    const double y = (std::max(std::min(a0.y(), a1.y()), std::min(b0.y(), b1.y())) +
                      std::min(std::max(a0.y(), a1.y()), std::max(b0.y(), b1.y()))) /
                     2;
    // This branch is reached only if dy is larger than dx in size, so it is not zero.
    const double k = dx / dy;
    return QPointF((a0.x() + b0.x() - k * (a0.y() + b0.y() - 2 * y)) / 2, y);
}

} // namespace

void QZYNOutline::drawInflections(QPainter *, const QZYNCharTrans &, const QZYNCharSettings &)
{
}

void QZYNOutline::drawFlatcurves(QPainter *, const QZYNCharTrans &, const QZYNCharSettings &)
{
}

void QZYNSorvenOutline::drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    // The three kinds of outline differ here only in the collector, because the labels mean
    // different curves in each; circles mark inflections and squares flat curves.
    drawPositions(rwb, inflectionszq, painter, trans, true);
}

void QZYNSorvenOutline::drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    drawPositions(rwb, flatcurveszq, painter, trans, false);
}

void QZYNBezierOutline::drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    drawPositions(rwb, inflectionsbe, painter, trans, true);
}

void QZYNBezierOutline::drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    drawPositions(rwb, flatcurvesbe, painter, trans, false);
}

void QZYNQSplineOutline::drawInflections(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    drawPositions(rwb, inflectionsqq, painter, trans, true);
}

void QZYNQSplineOutline::drawFlatcurves(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &)
{
    drawPositions(rwb, flatcurvesqq, painter, trans, false);
}

void QZYNOutline::drawStems(QPainter *painter, const QZYNCharTrans &trans, const QZYNCharSettings &settings) const
{
    if (!painter || !rwb || rwb_zqtot(rwb) <= 0)
        return;
    // A copy with every point selected and every contour turned to sense -1.
    std::unique_ptr<rwb_data, void (*)(rwb_data *)> copy(rwb_dup(rwb), [](rwb_data *b) { rwb_free(&b); });
    // The recogniser works on this copy, so the turned contours and the full selection do not
    // reach the outline. Points are numbered as in the copy, and all coordinates below are read
    // from it.
    rwb_data *c = copy.get();
    if (!c || !rwb_sel(c, 5) || rwb_sense_of_rotation(c, 1) != 0)
        return;
    const int flags = settings.guideflags();
    const int32_t kind = rwb_kxytype(c);
    // Curve stems are asked for only if their flag is set and the kind is ZQ or Bezier; quadratic
    // outlines get 0.
    const int16_t mode = (flags & ShowStemsC) && (kind == RWBS_KXY_ZQ || kind == RWBS_KXY_BE) ? 1 : 0;
    const float body = float(rwb_kh(c, 15000));
    const int32_t n = rwb_zqtot(c);
    const int32_t contours = rwb_number_of_contours(c);
    std::vector<int32_t> nest, colour, types, indices, hPairs, vPairs;
    std::vector<float> xy, widths;
    try {
        nest.assign(size_t(std::max(contours, 1)), 0);
        colour.assign(nest.size(), 0);
        // Room for eight categories of stems and the extremes of each.
        const size_t stems = 8 * size_t(StemLimit);
        // For 8 * 500 = 4000 stems there are eight coordinates, one width, one type and four point
        // indices each, so xy holds 32000 floats. If memory runs out, nothing is drawn.
        xy.assign(8 * stems, 0);
        widths.assign(stems, 0);
        types.assign(stems, 0);
        indices.assign(4 * stems, 0);
        hPairs.assign(2 * size_t(StemLimit), 0);
        vPairs.assign(2 * size_t(StemLimit), 0);
    } catch (const std::bad_alloc &) {
        return;
    }
    for (int32_t i = 0; i < contours; ++i) {
        uint16_t level = 0, word = 0;
        rwb_contour_header(c, i, 0, nullptr, &level, &word, nullptr, nullptr);
        // The recogniser reads level and word of a contour from these two arrays, at the contour's
        // own number.
        nest[size_t(i)] = level;
        colour[size_t(i)] = word;
    }
    int16_t count = 0, status = 0, limit = StemLimit;
    int32_t hCount = 0, vCount = 0;
    if (kind == RWBS_KXY_BE)
        lgestem1neube(&mode, rwb_khead(c), &n, nest.data(), colour.data(), c->k, c->x, c->y, &count, xy.data(),
                      widths.data(), types.data(), indices.data(), &limit, &status, &body, &hCount, hPairs.data(),
                      &vCount, vPairs.data());
    else
        lgestem1neu_(&mode, &n, nest.data(), colour.data(), c->k, c->x, c->y, &count, xy.data(), widths.data(),
                     types.data(), indices.data(), &limit, &status, &body, &hCount, hPairs.data(), &vCount,
                     vPairs.data());
    // After an error the counts cannot be relied on, so nothing is drawn. The limits below keep
    // the loops within the arrays in the other cases.
    if (status != 0)
        count = 0, hCount = 0, vCount = 0;
    count = std::min<int16_t>(std::max<int16_t>(count, 0), int16_t(widths.size()));
    hCount = std::min<int32_t>(std::max(hCount, 0), StemLimit);
    vCount = std::min<int32_t>(std::max(vCount, 0), StemLimit);
    auto valid = [n](int32_t i) { return i >= 0 && i < n; };
    auto view = [&](int32_t i) { return trans.map(c->x[i], c->y[i]); };
    auto colourPen = [painter, &settings](int index) { setPenColor(painter, settings.color(index)); };

    ZQDETAIL *detail = nullptr;
    for (int16_t s = 0; s < count; ++s) {
        if (widths[size_t(s)] == 0)
            continue;
        const int32_t type = types[size_t(s)];
        const int32_t *e = &indices[4 * size_t(s)];
        // The four indices are the ends of the first edge and then of the second. They are tested
        // before use because they index the copy's arrays.
        if (!valid(e[0]) || !valid(e[1]) || !valid(e[2]) || !valid(e[3]))
            continue;
        // A straight stem is drawn as its two edges with the width between them; types 1, 2 and 5
        // each have their own flag. What is not drawn here goes on to the curve branch, which
        // accepts types 8 to 11.
        if ((type == 1 && (flags & ShowStemsH)) || (type == 2 && (flags & ShowStemsV)) ||
            (type == 5 && (flags & ShowStemsD))) {
            colourPen(type == 5 ? QZYNCharSettings::ColStemsD : QZYNCharSettings::ColStemsL);
            const QPointF a0 = view(e[0]), a1 = view(e[1]), b0 = view(e[2]), b1 = view(e[3]);
            painter->drawLine(QLineF(a0, a1));
            painter->drawLine(QLineF(b0, b1));
            drawStemWidth(stemLabelPosition(a0, a1, b0, b1), trans, widths[size_t(s)]);
        } else if (flags & ShowStemsC) {
            if (!detail)
                detail = rwb_zqdetail(c);
            if (!detail)
                continue;
            if (type < 8 || type > 11)
                continue;
            colourPen(QZYNCharSettings::ColStemsG);
            if (kind == RWBS_KXY_BE) {
                drawBeDetail(painter, c->k, c->x, c->y, n, e[0], e[1], trans);
                drawBeDetail(painter, c->k, c->x, c->y, n, e[2], e[3], trans);
            } else {
                drawZqDetail(painter, detail, n, e[0], e[1], trans);
                drawZqDetail(painter, detail, n, e[2], e[3], trans);
            }
        }
    }
    freedetail_(&detail);
    // The widths of the curve extremes, whatever the flags.
    if (hCount > 0 || vCount > 0)
        colourPen(QZYNCharSettings::ColStemsG);
    // The first pass measures its pairs along y, the second along x: extremes at y = 480 and y =
    // 520 write 40 at the point midway between them. Pairs with an index outside the copy are
    // skipped.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<int32_t> &pairs = pass == 0 ? hPairs : vPairs;
        const int32_t m = pass == 0 ? hCount : vCount;
        for (int32_t i = 0; i < m; ++i) {
            const int32_t p = pairs[2 * size_t(i)], q = pairs[2 * size_t(i) + 1];
            if (!valid(p) || !valid(q))
                continue;
            const QPointF mid = (view(p) + view(q)) / 2;
            drawStemWidth(mid, trans, pass == 0 ? std::fabs(c->y[p] - c->y[q]) : std::fabs(c->x[p] - c->x[q]));
        }
    }
}
