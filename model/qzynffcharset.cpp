/*
 * Translates the cells of a glyph view into codes and glyph ids. A cell number first goes through
 * m_shown, if a filter is set, and the result is an index into m_codeList or, without a list, a
 * glyph index of the font. charInfoAt makes this translation, and the searches by code or glyph id
 * and the highlight exports rely on it. Choosing an encoding refills m_codeList, and choosing
 * ranges rebuilds m_shown. m_hilite holds list indices, not cell numbers, and is cleared when a
 * new list or filter is set.
 */
#include "qzynffcharset.h"

#include <algorithm>

#include "qzynfffile.h"
#include "qzynsmf.h"

QZYNffCharset::QZYNffCharset()
{
    uclInit(&m_codeList);
}

QZYNffCharset::~QZYNffCharset()
{
    m_shown.reset();
    uclExit(&m_codeList);
}

// An encoding index has meaning only within one font, so it is dropped rather than carried over to
// the next.
void QZYNffCharset::onFontInfoChanged()
{
    selectFontEncoding(QZYNff::NoIndex);
}

void QZYNffCharset::onFontIndexChanged()
{
    selectFontEncoding(QZYNff::NoIndex);
}

bool QZYNffCharset::isCodeListInUse() const
{
    return uclAttrFlags(&m_codeList, 1) != 0;
}

// Without a font there are no cells, whatever list is kept: its names may
// point into the file's layout table.
uint32_t QZYNffCharset::charCount() const
{
    QZYNffFont *fi = fontInterface();
    if (!fi)
        return 0;
    // An empty m_shown differs from a null one: empty means that the filter lets nothing through
    // and gives 0 cells, null means that there is no filter.
    if (m_shown)
        return uint32_t(m_shown->size());
    if (isCodeListInUse())
        return uclNumEntries(&m_codeList);
    // A zero or negative glyph count is taken as no cells, which keeps a negative number from
    // becoming a huge unsigned one.
    const int n = fi->numGlyphs(fontIndex());
    return n > 0 ? uint32_t(n) : 0;
}

bool QZYNffCharset::charInfoAt(uint32_t i, ZYNCode *code, ZYNGid *gid, bool *codeList, bool *hilited,
                               uint32_t *listIndex) const
{
    const bool inUse = isCodeListInUse();
    // From here on i is a list index. With m_shown holding 4, 9 and 12, cell 1 becomes 9, and cell
    // 3 is past the end and becomes NoIndex.
    if (i < charCount())
        i = m_shown ? (*m_shown)[i] : i;
    else
        i = QZYNff::NoIndex;
    if (code || gid) {
        ZYNCode c;
        ZYNGid g;
        // Starting without a type gives the caller defined outputs even for a missing cell, and
        // lets the checks at the end detect it.
        uclCodeInit(&c, UCLNoType);
        uclGidInit(&g, UCLNoType);
        if (i != QZYNff::NoIndex) {
            if (inUse) {
                if (UCLEntry *e = uclIndexEntry(&m_codeList, i)) {
                    c = e->code;
                    g = e->gid;
                }
            } else if (QZYNffFont *fi = fontInterface()) {
                // In glyph order there is no code, so the glyph's number stands in for it and both
                // outputs carry the same value.
                const UCLNumber n = fi->index2gid(ZYNGlyphIndex(i), fontIndex());
                uclCodeSetNumber(&c, n);
                uclGidSetNumber(&g, n);
            }
        }
        if (code)
            *code = c;
        if (gid)
            *gid = g;
    }
    if (codeList)
        *codeList = inUse;
    if (hilited)
        *hilited = i != QZYNff::NoIndex && m_hilite.is_selected(i);
    if (listIndex)
        *listIndex = i;
    // Only what was asked for can fail the call: an entry without a code still succeeds when the
    // caller wants just its glyph id.
    if (i == QZYNff::NoIndex || (code && uclCodeType(code) == UCLNoType))
        return false;
    return !gid || uclGidType(gid) != UCLNoType;
}

uint32_t QZYNffCharset::findNext(bool backwards, bool wrap) const
{
    const uint32_t n = charCount();
    if (n == 0)
        return QZYNff::NoIndex;
    // A current index left over from a longer list counts as no current cell.
    const uint32_t cur = currentIndex >= n ? QZYNff::NoIndex : currentIndex;
    if (!backwards) {
        // With 5 cells and cell 4 current, a forward step gives 0 when wrapping and NoIndex
        // otherwise. Having no current cell is treated like standing at the end, so wrapping then
        // starts at 0, or at 4 when going backwards.
        if (cur == QZYNff::NoIndex || cur == n - 1)
            return wrap ? 0 : QZYNff::NoIndex;
        return cur + 1;
    }
    if (cur == QZYNff::NoIndex || cur == 0)
        return wrap ? n - 1 : QZYNff::NoIndex;
    return cur - 1;
}

uint32_t QZYNffCharset::findGid(const ZYNGid &gid, uint32_t start) const
{
    // An id without a type matches nothing. The start cell itself is searched too, so a caller
    // looking for the next match passes the last hit plus one.
    if (uclGidType(&gid) == UCLNoType)
        return QZYNff::NoIndex;
    ZYNGid g;
    for (uint32_t i = start; charInfoAt(i, nullptr, &g); ++i)
        if (uclGidCompare(&g, &gid) == 0)
            return i;
    return QZYNff::NoIndex;
}

uint32_t QZYNffCharset::moveGid(const ZYNGid &gid)
{
    ZYNGid g;
    // A glyph can sit in several cells. If it is in cells 3 and 40 and 40 is current, 40 stays
    // current instead of jumping to 3. A glyph that is not found sets the current cell to NoIndex.
    if (!charInfoAt(currentIndex, nullptr, &g) || uclGidCompare(&g, &gid) != 0)
        currentIndex = findGid(gid, 0);
    return currentIndex;
}

uint32_t QZYNffCharset::findCode(const ZYNCode &code, uint32_t start) const
{
    if (uclCodeType(&code) == UCLNoType)
        return QZYNff::NoIndex;
    ZYNCode c;
    // The variation selector takes part in the comparison, so a base character does not match its
    // sequence with a selector.
    for (uint32_t i = start; charInfoAt(i, &c); ++i)
        if (uclCodeVarselCompare(&c, &code) == 0)
            return i;
    return QZYNff::NoIndex;
}

// Finds the nearest codes in a single pass without expecting the cells to be sorted. For codes 10,
// 20, 20, 40 and a search for 30, below ends as cells 1 and 2, above as cell 3, and equal stays
// empty.
ZYNCodeFindResult QZYNffCharset::findCodes(const ZYNCode &code) const
{
    ZYNCodeFindResult r;
    if (uclCodeType(&code) == UCLNoType)
        return r;
    ZYNCode below, above, c;
    const uint32_t n = charCount();
    for (uint32_t i = 0; i < n; ++i) {
        if (!charInfoAt(i, &c))
            continue;
        const int k = uclCodeVarselCompare(&c, &code);
        if (k == 0) {
            r.equal.push_back(i);
        } else if (k < 0) {
            // The first smaller code is accepted without a comparison because below holds no code
            // yet; above is handled the same way.
            const int b = r.below.empty() ? 1 : uclCodeVarselCompare(&c, &below);
            if (b > 0) {
                r.below.clear();
                below = c;
            }
            if (b >= 0)
                r.below.push_back(i);
        } else {
            const int a = r.above.empty() ? -1 : uclCodeVarselCompare(&c, &above);
            if (a < 0) {
                r.above.clear();
                above = c;
            }
            if (a <= 0)
                r.above.push_back(i);
        }
    }
    return r;
}

bool QZYNffCharset::isCodeVarselSelected(const ZYNCode &code) const
{
    const UCLCodeType t = uclCodeType(&code);
    // The selector ranges restrict only codes that carry a selector; a plain code passes them.
    const bool varselPasses =
        m_varselRanges.isEmpty() || t != UCLVarType || m_varselRanges.is_selected(uclCodeVarsel(&code));
    // Empty code ranges mean no restriction, and codes that are not numbers cannot be tested
    // against them, so the selector test alone decides.
    if (m_codeRanges.isEmpty() || (t != UCLNumType && t != UCLVarType))
        return varselPasses;
    return m_codeRanges.is_selected(uclCodeNumber(&code)) && varselPasses;
}

void QZYNffCharset::updateSelectionList()
{
    const bool inUse = isCodeListInUse();
    // Selector ranges count only with a code list, as cells in glyph order have no selectors.
    if (!m_codeRanges.isEmpty() || (inUse && !m_varselRanges.isEmpty())) {
        if (m_shown)
            m_shown->clear();
        else
            m_shown.reset(new std::vector<uint32_t>);
        std::vector<uint32_t> &shown = *m_shown;
        const UCLSize count = uclNumEntries(&m_codeList);
        const UCLCodeType ctype = uclAttrCodeType(&m_codeList);
        if (!inUse) {
            if (QZYNffFont *fi = fontInterface()) {
                const int n = fi->numGlyphs(fontIndex());
                for (uint32_t i = 0; n > 0 && i < uint32_t(n); ++i) {
                    const ZYNGid g = fi->index2zyngid(ZYNGlyphIndex(i), fontIndex());
                    // Without a code list the code ranges are matched against glyph numbers
                    // instead.
                    if (uclGidType(&g) == UCLNumType && m_codeRanges.is_selected(uclGidNumber(&g)))
                        shown.push_back(i);
                }
            }
        } else if (ctype == UCLNumType || ctype == UCLVarType) {
            for (UCLSize i = 0; i < count; ++i)
                if (isCodeVarselSelected(m_codeList.entries[i].code))
                    shown.push_back(i);
        } else if (uclAttrGidType(&m_codeList) == UCLNumType) {
            // The codes here are neither numbers nor sequences, so the ranges apply to numeric
            // glyph ids. If the ids are not numeric either, nothing matches and the view has no
            // cells.
            for (UCLSize i = 0; i < count; ++i) {
                const UCLGid &g = m_codeList.entries[i].gid;
                if (uclGidType(&g) == UCLNumType && m_codeRanges.is_selected(uclGidNumber(&g)))
                    shown.push_back(i);
            }
        }
    } else {
        m_shown.reset();
    }
    m_hilite.clear();
}

// Drops just the filtered cells; the ranges stay, so the next updateSelectionList can bring the
// filter back.
void QZYNffCharset::clearSelectionList()
{
    m_shown.reset();
}

void QZYNffCharset::selectCodeRanges(const ZYNIndexSelection &ranges)
{
    m_codeRanges = ranges;
    updateSelectionList();
}

void QZYNffCharset::selectVarselRanges(const ZYNIndexSelection &ranges)
{
    m_varselRanges = ranges;
    updateSelectionList();
}

void QZYNffCharset::selectCodeVarselRanges(const ZYNIndexSelection &codeRanges,
                                           const ZYNIndexSelection &varselRanges)
{
    // Both ranges are stored before the one rebuild, so no list is made from a new range paired
    // with an old one.
    m_codeRanges = codeRanges;
    m_varselRanges = varselRanges;
    updateSelectionList();
}

bool QZYNffCharset::updateCodeGidList()
{
    m_hilite.clear();
    uclExit(&m_codeList);
    QZYNffFont *fi = fontInterface();
    if (m_encodingIndex != QZYNff::NoIndex && fi) {
        const int count = fi->encodingCount(fontIndex());
        const uint32_t n = count > 0 ? uint32_t(count) : 0;
        // Indices past the font's encodings choose the SMF orders. With 3 encodings, 0 to 2 are
        // the font's own, 3 and 4 are the element orders, and 5 loads nothing.
        if (m_encodingIndex < n) {
            fi->loadEncoding(fontIndex(), m_encodingIndex, m_codeList);
        } else if (uSmf.isActive()) {
            // Every element of every character, by element or by glyph.
            const ZYNIndexSelection all = ~ZYNIndexSelection();
            if (m_encodingIndex == n)
                uSmf.findElements(m_codeList, all, 1);
            else if (m_encodingIndex - n == 1)
                uSmf.findElements(m_codeList, all, 3);
            fi->reduceEncoding(fontIndex(), m_codeList);
        }
    }
    // If nothing was loaded, the index falls back as well, so encodingIndex() never names an
    // encoding that is not in use.
    if (!isCodeListInUse())
        m_encodingIndex = QZYNff::NoIndex;
    return isCodeListInUse();
}

bool QZYNffCharset::selectFontEncoding(uint32_t encoding)
{
    selectCodeRanges(ZYNIndexSelection());
    m_encodingIndex = encoding;
    return updateCodeGidList();
}

void QZYNffCharset::setCodeGidList(const ZYNCodeGidList &list)
{
    // A list handed in belongs to no encoding; this also keeps saveSmfElementNumber from taking
    // its codes for element numbers.
    m_encodingIndex = QZYNff::NoIndex;
    selectCodeRanges(ZYNIndexSelection());
    m_hilite.clear();
    uclCopy(&m_codeList, &list);
}

bool QZYNffCharset::changeHiliteSelection(const ZYNIndexSelection &ranges)
{
    if (ranges == m_hilite)
        return false;
    m_hilite = ranges;
    return true;
}

bool QZYNffCharset::hiliteSelect(uint32_t i, Qt::KeyboardModifiers modifiers)
{
    bool changed = false;
    // Keys on the numeric keypad carry an extra modifier that must not count as a different
    // combination.
    const Qt::KeyboardModifiers m = modifiers & ~Qt::KeypadModifier;
    const bool hilited = m_hilite.is_selected(i);
    if (hiliteMode != 0) {
        // Shift with nothing highlighted has no anchor and acts like a plain click. A plain click
        // on a highlighted cell leaves the whole highlight as it is.
        if (m == Qt::NoModifier || (m == Qt::ShiftModifier && hiliteMode == 2 && m_hilite.isEmpty())) {
            if (!hilited)
                changed = changeHiliteSelection(ZYNIndexSelection(i));
        } else if (m == Qt::ControlModifier) {
            // Control toggles the cell, but in single-cell mode it can only remove the highlight,
            // not add one.
            if (hilited)
                changed = changeHiliteSelection(m_hilite & ~ZYNIndexSelection(i));
            else if (hiliteMode == 2) {
                ZYNIndexSelection s = m_hilite;
                s.select(i, i);
                changed = changeHiliteSelection(s);
            }
        } else if (m == Qt::ShiftModifier && hiliteMode == 2) {
            // The anchor is the lowest highlighted index, not the last one clicked: with 5 to 8
            // highlighted, shift on 12 gives 5 to 12 and on 2 gives 2 to 5. The highlight cannot
            // be empty here, as that case was taken above.
            const uint32_t anchor = m_hilite.at(0).first;
            changed = changeHiliteSelection(ZYNIndexSelection(std::min(i, anchor), std::max(i, anchor)));
        }
    }
    // Runs whatever the modifiers and even with highlighting off.
    saveSmfElementNumber(i);
    return changed;
}

void QZYNffCharset::saveSmfElementNumber(uint32_t i) const
{
    if (m_encodingIndex == QZYNff::NoIndex)
        return;
    QZYNffFont *fi = fontInterface();
    if (!fi)
        return;
    const int count = fi->encodingCount(fontIndex());
    // An index below the count is one of the font's own encodings, whose codes are not element
    // numbers.
    if (count > 0 && m_encodingIndex < uint32_t(count))
        return;
    if (!uSmf.isActive())
        return;
    const UCLCode *c = uclIndexCode(&m_codeList, i);
    if (c && uclCodeType(c) == UCLNumType)
        uSmf.setRequestedElement(int32_t(uclCodeNumber(c)));
}

std::vector<ZYNGid> QZYNffCharset::hilitegids() const
{
    std::vector<ZYNGid> ids;
    ZYNGid g;
    bool h = false;
    const uint32_t n = charCount();
    // Walks the cells rather than m_hilite, so highlighted entries hidden by the filter are left
    // out and the ids come in cell order.
    for (uint32_t i = 0; i < n; ++i)
        if (charInfoAt(i, nullptr, &g, nullptr, &h) && h)
            ids.push_back(g);
    return ids;
}

QUrl QZYNffCharset::hiliteurl() const
{
    const QZYNffFile *f = file();
    return QZYNffFont::toUrl(f ? f->filePath() : QString(), fontIndex(), hilitegids());
}

QString QZYNffCharset::hilitetext() const
{
    QString text;
    for (const ZYNGid &g : hilitegids()) {
        if (uclGidType(&g) == UCLNumType)
            text += QStringLiteral("%1 ").arg(uclGidNumber(&g));
        else if (uclGidType(&g) == UCLNamType)
            text += QStringLiteral("%1 ").arg(QString::fromLatin1(uclGidName(&g)));
    }
    // Every id brings a trailing space, so 3 and 7 read "3 7" after the cut; on an empty text chop
    // does nothing.
    text.chop(1);
    return text;
}
