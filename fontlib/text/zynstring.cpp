/*
 * Growable byte strings, cursors that mark a range of a string by offset and length, and a stack
 * that collects edits and applies them together. Memory goes through the ste_ routines, which
 * learn the layout of a record from the _info callbacks here. A cursor owns no bytes, and because
 * it holds offsets it stays usable when its string's block moves, though not once the string
 * record is gone. Pushed edits keep their replacement text in the stack's clipboard; zynsesExec
 * sorts them, runs them through zyncrsReplace from the highest position down, then empties the
 * stack. String routines leave their result code in ista, which zynstrStatus reads.
 */
#include "zynstring.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib_input.h"
#include "lib_save.h"
#include "sfnt.h"
#include "ttmessage.h"

namespace {

// Fills the caller's descriptor d for n records of l bytes at p. The descriptor is usually a local
// of the caller, so the returned pointer is good only as long as that local.
ste_info *view(ste_info *d, void *p, size_t n, size_t l, ste_finf finf)
{
    return ste_set(n, p, l, finf, nullptr, nullptr, d);
}

// A null p gives a count of 0, so the descriptor then stands for no record at all; zynstrAlloc
// relies on this and raises the count itself.
ste_info *strView(ste_info *d, ZynString *p)
{
    return view(d, p, p ? 1 : 0, sizeof(ZynString), ZynString_info);
}

ste_info *sesView(ste_info *d, ZynStringEditStack *p)
{
    return view(d, p, p ? 1 : 0, sizeof(ZynStringEditStack), ZynStringEditStack_info);
}

// The bytes of a cursor's range, clamped to its string.
bool crsBytes(const ZynCursor *c, const char **pp, size_t *pn)
{
    *pp = nullptr;
    *pn = 0;
    // False means there is no string to look at. An empty range still returns true, with a length
    // of 0, and the pointer may then be null.
    if (!c || !c->pstr)
        return false;
    size_t L = c->pstr->size;
    size_t pos = c->pos < L ? c->pos : L;
    // Comparing with the room left avoids adding pos and size, which could wrap. With 10 bytes,
    // pos 8 and size 5 give 2 bytes; pos 12 is first cut to 10 and gives 0.
    size_t n = c->size < L - pos ? c->size : L - pos;
    *pp = c->pstr->ptr ? c->pstr->ptr + pos : nullptr;
    *pn = n;
    return true;
}

// Appends n bytes; the source may lie inside the string itself (given by offset).
ZynString *appendBytes(ZynString *pstr, const char *src, size_t n, bool srcInside, size_t srcOff)
{
    if (!pstr)
        return nullptr;
    // Nothing to add counts as success and leaves ista as it was, so callers that report ista
    // clear it beforehand.
    if (n == 0)
        return pstr;
    size_t old = pstr->size;
    if (!zynstrResize(pstr, old + n))
        return nullptr;
    // The resize may have moved the block, so a source inside the string is found again from its
    // offset; the old src pointer would dangle.
    memmove(pstr->ptr + old, srcInside ? pstr->ptr + srcOff : src, n);
    return pstr;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

// Describes the single sub-block of a string, its bytes, with an element size of 1. With
// STE_FL_SET the direction turns round: the count and address in pinfo are stored into the string,
// which is how a resize reaches size and ptr.
ste_info *ZynString_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    ZynString *s = static_cast<ZynString *>(pstruct);
    if (!s || !pinfo || index != 0)
        return nullptr;
    if (fl & STE_FL_SET) {
        s->size = pinfo->nstruct;
        s->ptr = static_cast<char *>(pinfo->pstruct);
        return pinfo;
    }
    return ste_set(s->size, s->ptr, 1, nullptr, nullptr, nullptr, pinfo);
}

ste_info *ZynSecList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    ZynSecList *l = static_cast<ZynSecList *>(pstruct);
    if (!l || !pinfo || index != 0)
        return nullptr;
    if (fl & STE_FL_SET) {
        l->count = pinfo->nstruct;
        l->entries = static_cast<ZynSec *>(pinfo->pstruct);
        return pinfo;
    }
    // The list carries its own comparison, ZynSec_comp, which is why zynsesExec can pass null for
    // one.
    return ste_set(l->count, l->entries, sizeof(ZynSec), nullptr, ZynSec_comp, nullptr, pinfo);
}

// Sub-block 0 is the edit list and 1 the clipboard; a null return ends the sequence. zynsesPush
// and zynsesExec address the list by the number 0, so the order here must not change.
ste_info *ZynStringEditStack_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    ZynStringEditStack *s = static_cast<ZynStringEditStack *>(pstruct);
    if (!s)
        return nullptr;
    if (index == 0)
        return ZynSecList_info(&s->cmdlist, 0, pinfo, fl);
    if (index == 1)
        return ZynString_info(&s->clipboard, 0, pinfo, fl);
    return nullptr;
}

// Orders by string, then position, then length, which brings the edits of one string together in
// ascending position. A zero-length cursor sorts ahead of a longer one at the same position.
int ZynCursor_comp(const void *a, const void *b)
{
    const ZynCursor *x = static_cast<const ZynCursor *>(a), *y = static_cast<const ZynCursor *>(b);
    // Relational operators on pointers to unrelated objects give no dependable order, so the
    // addresses are compared as integers.
    uintptr_t sx = (uintptr_t)x->pstr, sy = (uintptr_t)y->pstr;
    if (sx != sy)
        return sx < sy ? -1 : 1;
    if (x->pos != y->pos)
        return x->pos < y->pos ? -1 : 1;
    if (x->size != y->size)
        return x->size < y->size ? -1 : 1;
    return 0;
}

// Equal ranges fall back to prio, which zynsesPush sets to the entry's place in the list. Since
// the sort need not be stable, this tie-break is what keeps the push order.
int ZynSec_comp(const void *a, const void *b)
{
    const ZynSec *x = static_cast<const ZynSec *>(a), *y = static_cast<const ZynSec *>(b);
    int c = ZynCursor_comp(&x->original, &y->original);
    if (c)
        return c;
    return x->prio < y->prio ? -1 : x->prio > y->prio;
}

// A missing string reads as a data error, so the result of a failed allocation can be tested
// without a separate null check.
int zynstrStatus(const ZynString *pstr)
{
    return pstr ? pstr->ista : ZYNSTR_DATA_ERROR;
}

int zynstrStatusSet(ZynString *pstr, int ista)
{
    if (!pstr)
        return ZYNSTR_DATA_ERROR;
    pstr->ista = ista;
    return pstr->ista;
}

int zynstrStatusClear(ZynString *pstr)
{
    return pstr ? (pstr->ista = ZYNSTR_OK) : ZYNSTR_DATA_ERROR;
}

bool zynstrStatusOk(const ZynString *pstr)
{
    return zynstrStatus(pstr) == ZYNSTR_OK;
}

void zynstrInit(ZynString *pstr)
{
    ste_info d;
    ste_init(strView(&d, pstr));
}

void zynstrExit(ZynString *pstr)
{
    ste_info d;
    ste_free(strView(&d, pstr), 0);
}

ZynString *zynstrAlloc()
{
    ste_info d;
    // The view of a null pointer has a count of 0; one record has to be asked for explicitly.
    strView(&d, nullptr)->nstruct = 1;
    return ste_alloc(&d) ? nullptr : static_cast<ZynString *>(d.pstruct);
}

void zynstrFree(ZynString **ppstr)
{
    if (!ppstr || !*ppstr)
        return;
    ste_info d;
    // STE_FL_ALL releases the record along with its bytes, whereas zynstrExit passes 0 and keeps
    // the record, which may be a local variable.
    ste_free(strView(&d, *ppstr), STE_FL_ALL);
    *ppstr = nullptr;
}

void zyncrsInit(ZynCursor *pcrs)
{
    if (pcrs)
        memset(pcrs, 0, sizeof *pcrs);
}

void zyncrsExit(ZynCursor *)
{
}

ZynCursor *zyncrsAlloc()
{
    ste_info d;
    view(&d, nullptr, 1, sizeof(ZynCursor), nullptr);
    return ste_alloc(&d) ? nullptr : static_cast<ZynCursor *>(d.pstruct);
}

void zyncrsFree(ZynCursor **ppcrs)
{
    if (!ppcrs || !*ppcrs)
        return;
    // A cursor has no sub-blocks, so plain free is enough; the string it refers to is not touched.
    free(*ppcrs);
    *ppcrs = nullptr;
}

void zynsesInit(ZynStringEditStack *pses)
{
    ste_info d;
    ste_init(sesView(&d, pses));
}

void zynsesExit(ZynStringEditStack *pses)
{
    ste_info d;
    ste_free(sesView(&d, pses), 0);
}

ZynStringEditStack *zynsesAlloc()
{
    ste_info d;
    sesView(&d, nullptr)->nstruct = 1;
    return ste_alloc(&d) ? nullptr : static_cast<ZynStringEditStack *>(d.pstruct);
}

void zynsesFree(ZynStringEditStack **ppses)
{
    if (!ppses || !*ppses)
        return;
    ste_info d;
    ste_free(sesView(&d, *ppses), STE_FL_ALL);
    *ppses = nullptr;
}

char *zynstrPtr(const ZynString *pstr)
{
    return pstr ? pstr->ptr : nullptr;
}

size_t zynstrSize(const ZynString *pstr)
{
    return pstr ? pstr->size : 0;
}

// Returns the byte as 0 to 255, so that -1 stays free to mean out of range; a plain char of 0xFF
// could be mistaken for it.
int zynstrAt(const ZynString *pstr, size_t pos)
{
    if (!pstr || !pstr->ptr || pos >= pstr->size)
        return -1;
    return (unsigned char)pstr->ptr[pos];
}

// Works through sub-block 0 of ZynString_info, which stores the new address and size. Pointers
// taken from zynstrPtr or zyncrsPtr before the call may be stale afterwards.
ZynString *zynstrResize(ZynString *pstr, size_t size)
{
    if (!pstr)
        return nullptr;
    pstr->ista = ZYNSTR_OK;
    if (ste_resize_sub(pstr, 0, ZynString_info, size))
        pstr->ista = ZYNSTR_MEM_ERROR;
    return pstr->ista ? nullptr : pstr;
}

// Turns CR LF and lone CR into LF in place. The write index never passes the read index, so no
// second buffer is needed: the 6 bytes "a\r\nb\rc" become the 5 bytes "a\nb\nc", and the string is
// then cut to that length.
ZynString *zynstrTidy(ZynString *pstr)
{
    if (!pstr)
        return nullptr;
    pstr->ista = ZYNSTR_OK;
    size_t w = 0;
    for (size_t r = 0; r < pstr->size; ++r) {
        char c = pstr->ptr[r];
        if (c == '\r') {
            if (r + 1 < pstr->size && pstr->ptr[r + 1] == '\n')
                ++r;
            c = '\n';
        }
        pstr->ptr[w++] = c;
    }
    return zynstrResize(pstr, w);
}

ZynString *zynstrAppend(ZynString *pstr, const ZynCursor *pcrs)
{
    if (!pstr)
        return nullptr;
    const char *p;
    size_t n;
    if (!crsBytes(pcrs, &p, &n))
        return pstr;
    bool inside = pcrs->pstr == pstr;
    // When the cursor lies in the string being extended, its bytes are handed over as an offset,
    // because growing may move them.
    return appendBytes(pstr, p, n, inside, inside ? (size_t)(p - pstr->ptr) : 0);
}

ZynString *zynstrAppendC(ZynString *pstr, const char *cstr)
{
    if (!pstr)
        return nullptr;
    if (!cstr)
        return pstr;
    return appendBytes(pstr, cstr, strlen(cstr), false, 0);
}

ZynString *zynstrAppendS(ZynString *pstr, const ZynString *ustr)
{
    if (!pstr)
        return nullptr;
    if (!ustr)
        return pstr;
    // The size is read before the string grows, so appending a string to itself doubles it: 3
    // bytes become 6.
    return appendBytes(pstr, ustr->ptr, ustr->size, ustr == pstr, 0);
}

// Takes ownership of ptr, which must come from malloc, since it is released with free here when
// size is 0. If pstr is null nothing is taken over and ptr stays with the caller.
ZynString *zynstrAttach(ZynString *pstr, char *ptr, size_t size)
{
    if (!pstr)
        return nullptr;
    pstr->ista = ZYNSTR_OK;
    zynstrExit(pstr);
    pstr->ptr = size ? ptr : nullptr;
    pstr->size = size;
    if (!size)
        free(ptr);
    return pstr;
}

// Hands the bytes to the caller, who then has to free them, and leaves the string empty but
// usable. The outputs are set even without a string, to null and 0.
void zynstrDetach(ZynString *pstr, char **pptr, size_t *psize)
{
    if (!pstr) {
        if (pptr)
            *pptr = nullptr;
        if (psize)
            *psize = 0;
        return;
    }
    if (pptr)
        *pptr = pstr->ptr;
    else
        free(pstr->ptr); // nobody takes the bytes
    if (psize)
        *psize = pstr->size;
    pstr->ptr = nullptr;
    pstr->size = 0;
}

// Creates a string when none is given and otherwise discards the old content first. Null is
// returned only when that creation fails; a load that goes wrong later still returns the string,
// emptied, so callers must not take a non-null result for success.
ZynString *zynstrLoad(ZynString *pstr, const char *fname, int tidy)
{
    if (pstr)
        zynstrExit(pstr);
    else if (!(pstr = zynstrAlloc()))
        return nullptr;
    // Only a regular file: a FIFO or device would block or never end.
    FILE *f = fname ? LIB_Input_Fopen(fname, LIB_INPUT_NO_LIMIT, nullptr, "rb") : nullptr;
    // Stays -1 if the file cannot be opened, sized or rewound, and all three cases end in one file
    // error. A length of 0 is valid and reads nothing.
    long len = -1;
    if (f && fseek(f, 0, SEEK_END) == 0) {
        len = ftell(f);
        if (len < 0 || fseek(f, 0, SEEK_SET) != 0)
            len = -1;
    }
    if (len < 0) {
        pstr->ista = ZYNSTR_FILE_ERROR;
    } else if (len > 0) {
        if (zynstrResize(pstr, (size_t)len)) {
            if (fread(pstr->ptr, 1, (size_t)len, f) != (size_t)len)
                pstr->ista = ZYNSTR_FILE_ERROR;
            else if (tidy)
                zynstrTidy(pstr);
        }
    }
    if (f)
        fclose(f);
    // A short read or failed resize must not leave partly filled bytes behind.
    if (pstr->ista)
        zynstrExit(pstr);
    return pstr;
}

int zynstrSave(const ZynString *pstr, const char *fname)
{
    if (!pstr)
        return ZYNSTR_DATA_ERROR;
    LIB_Save_File out(fname ? fname : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return ZYNSTR_FILE_ERROR;
    }
    // A short write is recorded on the output object instead of returning at once, so the one exit
    // after Commit reports it. An empty string skips fwrite, as its pointer may be null.
    if (pstr->size != 0 && fwrite(pstr->ptr, 1, pstr->size, out.File()) != pstr->size)
        out.Fail(EIO);
    if (!out.Commit()) {
        ttSaveFailure(out);
        return ZYNSTR_FILE_ERROR;
    }
    return ZYNSTR_OK;
}

// The bytes as library messages, in pieces between NUL bytes (a message is a
// C text, so a NUL byte itself is not sent).
static void dumpBytes(const char *p, size_t n)
{
    while (n) {
        size_t k = strnlen(p, n);
        for (size_t done = 0; done < k;) {
            // The precision of "%.*s" is an int, so a longer run is sent in pieces of at most 2^30
            // bytes.
            int piece = (int)std::min<size_t>(k - done, 1u << 30);
            ttMessage("%.*s", piece, p + done);
            done += (size_t)piece;
        }
        // Steps over the NUL that ended the run. For the 5 bytes "ab\0cd" the first pass sends
        // "ab" and consumes 3, the second sends "cd".
        if (k < n)
            ++k;
        p += k;
        n -= k;
    }
}

void zynstrDump(const ZynString *pstr)
{
    if (pstr && pstr->ptr && pstr->size)
        dumpBytes(pstr->ptr, pstr->size);
}

size_t zyncrsPos(const ZynCursor *pcrs)
{
    return pcrs ? pcrs->pos : 0;
}

size_t zyncrsSize(const ZynCursor *pcrs)
{
    return pcrs ? pcrs->size : 0;
}

// The end as stored, without clamping to the string; it can lie past the string's end if the
// string has shrunk since.
size_t zyncrsEnd(const ZynCursor *pcrs)
{
    return pcrs ? pcrs->pos + pcrs->size : 0;
}

ZynString *zyncrsString(const ZynCursor *pcrs)
{
    return pcrs ? pcrs->pstr : nullptr;
}

char *zyncrsPtr(const ZynCursor *pcrs)
{
    // A position equal to the size is allowed and gives the address just past the last byte, which
    // must not be read.
    if (!pcrs || !pcrs->pstr || !pcrs->pstr->ptr || pcrs->pos > pcrs->pstr->size)
        return nullptr;
    return pcrs->pstr->ptr + pcrs->pos;
}

// pos counts from the start of the cursor, and bytes beyond the cursor's range give -1 even where
// the string goes on.
int zyncrsAt(const ZynCursor *pcrs, size_t pos)
{
    if (!pcrs || pos >= pcrs->size)
        return -1;
    return zynstrAt(pcrs->pstr, pcrs->pos + pos);
}

// Moves by pos bytes from the string's start, its end or the current position, stopping at either
// end. Without ZYNCRS_SELECT the range collapses to the target. With it the range runs between the
// old pos and the target, and the old size is ignored: from pos 6, a move of -4 gives pos 2 and
// size 4.
ZynCursor *zyncrsMovePF(ZynCursor *pcrs, ptrdiff_t pos, int flags)
{
    if (!pcrs)
        return nullptr;
    size_t L = zynstrSize(pcrs->pstr);
    size_t base = (flags & ZYNCRS_BEGIN) ? 0 : (flags & ZYNCRS_END) ? L : pcrs->pos;
    if (base > L)
        base = L;
    size_t target;
    if (pos >= 0) {
        target = (size_t)pos > L - base ? L : base + (size_t)pos;
    } else {
        // Negating the smallest ptrdiff_t would overflow, so 1 is added before the negation and
        // again afterwards as a size_t.
        size_t m = (size_t)(-(pos + 1)) + 1;
        target = m >= base ? 0 : base - m;
    }
    size_t start = pcrs->pos;
    if (flags & ZYNCRS_SELECT) {
        // The far end moves to the target; the range spans start and target.
        if (target >= start) {
            pcrs->size = target - start;
        } else {
            pcrs->pos = target;
            pcrs->size = start - target;
        }
    } else {
        pcrs->pos = target;
        pcrs->size = 0;
    }
    return pcrs;
}

ZynCursor *zyncrsMoveS(ZynCursor *pcrs, ZynString *pstr)
{
    if (!pcrs)
        return nullptr;
    pcrs->pstr = pstr;
    pcrs->pos = 0;
    pcrs->size = 0;
    return pcrs;
}

ZynCursor *zyncrsMoveSF(ZynCursor *pcrs, ZynString *pstr, int flags)
{
    if (!zyncrsMoveS(pcrs, pstr))
        return nullptr;
    // Selecting wins over moving to the end when both flags are set; with neither, the cursor
    // stays at the start.
    if (flags & ZYNCRS_SELECT)
        pcrs->size = zynstrSize(pstr);
    else if (flags & ZYNCRS_END)
        pcrs->pos = zynstrSize(pstr);
    return pcrs;
}

// Both ends are clamped to the string, and an end before the beginning gives an empty range: in 10
// bytes, 8 and 5 become pos 8, size 0.
ZynCursor *zyncrsMoveSBE(ZynCursor *pcrs, ZynString *pstr, size_t posBegin, size_t posEnd)
{
    if (!pcrs)
        return nullptr;
    size_t L = zynstrSize(pstr);
    if (posBegin > L)
        posBegin = L;
    if (posEnd > L)
        posEnd = L;
    if (posEnd < posBegin)
        posEnd = posBegin;
    pcrs->pstr = pstr;
    pcrs->pos = posBegin;
    pcrs->size = posEnd - posBegin;
    return pcrs;
}

// Narrows the range to what lies between the first cleft and the last cright, so "(a)(b)" becomes
// "a)(b". A value of -1 leaves that side as it is. If a wanted bracket is missing, the cursor does
// not change.
ZynCursor *zyncrsMoveBracket(ZynCursor *pcrs, int cleft, int cright)
{
    const char *p;
    size_t n;
    if (!crsBytes(pcrs, &p, &n))
        return pcrs;
    size_t left = 0, right = n;
    if (cleft != -1) {
        size_t i = 0;
        while (i < n && (unsigned char)p[i] != (unsigned char)cleft)
            ++i;
        if (i == n)
            return pcrs;
        left = i + 1;
    }
    if (cright != -1) {
        size_t i = n;
        while (i > 0 && (unsigned char)p[i - 1] != (unsigned char)cright)
            --i;
        if (i == 0)
            return pcrs;
        right = i - 1;
    }
    // The closing character may come before the opening one, as in ")(", where left is 2 and right
    // is 0; the cursor is then left alone.
    if (right >= left) {
        size_t start = (size_t)(p - pcrs->pstr->ptr);
        pcrs->pos = start + left;
        pcrs->size = right - left;
    }
    return pcrs;
}

// Widens a range about to be deleted so that the blanks around it do not pile up. What it takes
// depends on whether text remains on either side of the range in its line.
ZynCursor *zyncrsMoveSpace(ZynCursor *pcrs)
{
    const char *p;
    size_t n;
    if (!crsBytes(pcrs, &p, &n) || !pcrs->pstr->ptr)
        return pcrs;
    const char *s = pcrs->pstr->ptr;
    size_t L = pcrs->pstr->size;
    size_t start = (size_t)(p - s), end = start + n;
    size_t l = start, r = end;
    while (l > 0 && isBlank(s[l - 1]))
        --l;
    while (r < L && isBlank(s[r]))
        ++r;
    bool rightBound = r == L || isLineEnd(s[r]);
    bool leftBound = l == 0 || isLineEnd(s[l - 1]);
    // Text follows, so only the blanks after the range go: in "a b c" the range "b" becomes "b "
    // and deleting it leaves "a c".
    if (!rightBound) {
        // The range is last on its line with text before it, so the blanks on both sides go: "a b"
        // is left as "a", without a trailing blank.
        end = r;
    } else if (!leftBound) {
        start = l;
        end = r;
    } else {
        // Nothing else is on the line, so the whole line goes, including one line end, be it CR
        // LF, LF or CR.
        start = l;
        end = r;
        if (end < L && s[end] == '\r')
            ++end;
        if (end < L && s[end] == '\n' && (end == r || s[end - 1] == '\r'))
            ++end;
    }
    pcrs->pos = start;
    pcrs->size = end - start;
    return pcrs;
}

// Extends the start back over blanks and then over at most one line end, while the end stays put.
// In "ab\r\n  cd" the range "cd" at pos 6 grows to pos 2, size 6. Blanks before that line end are
// not taken.
ZynCursor *zyncrsMoveSpaceBefore(ZynCursor *pcrs)
{
    const char *p;
    size_t n;
    if (!crsBytes(pcrs, &p, &n) || !pcrs->pstr->ptr)
        return pcrs;
    const char *s = pcrs->pstr->ptr;
    size_t start = (size_t)(p - s), end = start + n;
    size_t l = start;
    while (l > 0 && isBlank(s[l - 1]))
        --l;
    if (l > 0 && s[l - 1] == '\n') {
        --l;
        if (l > 0 && s[l - 1] == '\r')
            --l;
    } else if (l > 0 && s[l - 1] == '\r') {
        --l;
    }
    pcrs->pos = l;
    pcrs->size = end - l;
    return pcrs;
}

bool zyncrsContains(const ZynCursor *pcontainer, const ZynCursor *pcontained)
{
    if (!pcontainer || !pcontained || pcontainer->pstr != pcontained->pstr)
        return false;
    // Both ends count as inside, so an empty cursor sitting exactly at the container's end is
    // contained.
    return pcontained->pos >= pcontainer->pos && zyncrsEnd(pcontained) <= zyncrsEnd(pcontainer);
}

// The inputs are read in full before result is written, so result may be one of them. Ranges that
// merely touch, such as 2 to 5 and 5 to 8, give an empty cursor at 5 that keeps its string; ranges
// with a gap give a zeroed cursor without one.
ZynCursor *zyncrsIntersect(const ZynCursor *pcrs1, const ZynCursor *pcrs2, ZynCursor *result)
{
    if (!result)
        return nullptr;
    if (!pcrs1 || !pcrs2 || pcrs1->pstr != pcrs2->pstr || !pcrs1->pstr) {
        zyncrsInit(result);
        return result;
    }
    size_t lo = pcrs1->pos > pcrs2->pos ? pcrs1->pos : pcrs2->pos;
    size_t e1 = zyncrsEnd(pcrs1), e2 = zyncrsEnd(pcrs2);
    size_t hi = e1 < e2 ? e1 : e2;
    if (lo > hi) {
        zyncrsInit(result);
        return result;
    }
    ZynString *s = pcrs1->pstr;
    result->pstr = s;
    result->pos = lo;
    result->size = hi - lo;
    return result;
}

// Appends the cursor's bytes to the clipboard and points the cursor at the copy. On failure the
// cursor keeps its old range.
ZynCursor *zyncrsCopy(ZynString *pclipboard, ZynCursor *pcrs)
{
    if (!pclipboard || !pcrs)
        return nullptr;
    pclipboard->ista = ZYNSTR_OK;
    // Text already in the clipboard is not copied again; zynsesPushC depends on this, since it
    // stores its text there before calling zynsesPush.
    if (pcrs->pstr == pclipboard)
        return pcrs;
    const char *p;
    size_t n;
    // The result can be ignored: a cursor without a string yields 0 bytes and becomes an empty
    // range in the clipboard.
    crsBytes(pcrs, &p, &n);
    size_t at = pclipboard->size;
    if (!appendBytes(pclipboard, p, n, false, 0))
        return nullptr;
    pcrs->pstr = pclipboard;
    pcrs->pos = at;
    pcrs->size = n;
    return pcrs;
}

ZynCursor *zyncrsCopyC(ZynString *pclipboard, const char *cstr, ZynCursor *result)
{
    if (!pclipboard || !result)
        return nullptr;
    size_t at = pclipboard->size;
    size_t n = cstr ? strlen(cstr) : 0;
    if (!appendBytes(pclipboard, cstr, n, false, 0))
        return nullptr;
    result->pstr = pclipboard;
    result->pos = at;
    result->size = n;
    return result;
}

// Replaces the old range by the bytes of pcrsnew, or deletes it when pcrsnew is null. Afterwards
// pcrsold covers the inserted text. Other cursors into the same string are not adjusted, so those
// behind the change no longer mark the same bytes.
int zyncrsReplace(ZynCursor *pcrsold, ZynCursor *pcrsnew)
{
    if (!pcrsold || !pcrsold->pstr)
        return ZYNSTR_DATA_ERROR;
    ZynString *t = pcrsold->pstr;
    // The old range, clamped to its string.
    size_t L = t->size;
    size_t pos = pcrsold->pos < L ? pcrsold->pos : L;
    size_t oldn = pcrsold->size < L - pos ? pcrsold->size : L - pos;

    ZynString tmp;
    zynstrInit(&tmp);
    // A replacement taken from the target itself is copied out first, because moving the tail
    // could overwrite it and growing could move it.
    bool useTmp = pcrsnew && pcrsnew->pstr == t;
    const char *src = nullptr;
    size_t srcn = 0;
    if (useTmp) {
        const char *p;
        size_t n;
        crsBytes(pcrsnew, &p, &n);
        if (!appendBytes(&tmp, p, n, false, 0)) {
            zynstrExit(&tmp);
            return ZYNSTR_MEM_ERROR;
        }
        src = tmp.ptr;
        srcn = tmp.size;
    } else if (pcrsnew) {
        crsBytes(pcrsnew, &src, &srcn);
    }
    int st = ZYNSTR_OK;
    size_t tail = L - pos - oldn;
    // Growth has to come before the tail moves, and shrinking after, so that the tail always has
    // room and is not cut off. Replacing 1 byte at pos 2 of "abcdef" by 3 grows it to 8 and moves
    // "def" from 3 to 5.
    if (srcn > oldn) {
        if (!zynstrResize(t, L + (srcn - oldn))) {
            st = t->ista;
            zynstrExit(&tmp);
            return st;
        }
    }
    if (srcn != oldn && tail)
        memmove(t->ptr + pos + srcn, t->ptr + pos + oldn, tail);
    if (srcn)
        memcpy(t->ptr + pos, src, srcn);
    if (srcn < oldn && !zynstrResize(t, L - (oldn - srcn)))
        st = t->ista;
    pcrsold->pos = pos;
    pcrsold->size = srcn;
    if (useTmp) {
        pcrsnew->pstr = t;
        pcrsnew->pos = pos;
        pcrsnew->size = srcn;
    }
    zynstrExit(&tmp);
    return st;
}

void zyncrsDump(const ZynCursor *pcrs)
{
    const char *p;
    size_t n;
    if (crsBytes(pcrs, &p, &n) && p && n)
        dumpBytes(p, n);
}

size_t zynsesSize(const ZynStringEditStack *pses)
{
    return pses ? pses->cmdlist.count : 0;
}

// Records an edit without touching the target string. The replacement is copied to the clipboard,
// so its source may change or go away before zynsesExec; the string porig refers to must still
// exist then. A null prepl records a deletion.
int zynsesPush(ZynStringEditStack *pses, const ZynCursor *porig, const ZynCursor *prepl)
{
    if (!pses)
        return ZYNSTR_DATA_ERROR;
    ZynCursor r;
    zyncrsInit(&r);
    if (prepl)
        r = *prepl;
    else
        zyncrsMoveS(&r, &pses->clipboard);
    if (!zyncrsCopy(&pses->clipboard, &r))
        return pses->clipboard.ista ? pses->clipboard.ista : ZYNSTR_MEM_ERROR;
    ZynSec sec;
    // The current count serves as prio, numbering the edits in the order they were pushed.
    zynsecSet(&sec, porig, &r, (int)pses->cmdlist.count);
    if (ste_push_sub(pses, 0, ZynStringEditStack_info, &sec))
        return ZYNSTR_MEM_ERROR;
    return ZYNSTR_OK;
}

int zynsesPushS(ZynStringEditStack *pses, const ZynCursor *porig, ZynString *prepl)
{
    ZynCursor r;
    // Selects the whole string; a null prepl leaves an empty range, which makes the edit a
    // deletion.
    zyncrsMoveSF(&r, prepl, ZYNCRS_SELECT);
    return zynsesPush(pses, porig, &r);
}

int zynsesPushC(ZynStringEditStack *pses, const ZynCursor *porig, const char *prepl)
{
    if (!pses)
        return ZYNSTR_DATA_ERROR;
    ZynCursor r;
    zyncrsInit(&r);
    pses->clipboard.ista = ZYNSTR_OK;
    if (!zyncrsCopyC(&pses->clipboard, prepl, &r))
        return pses->clipboard.ista ? pses->clipboard.ista : ZYNSTR_MEM_ERROR;
    return zynsesPush(pses, porig, &r);
}

int zynsesExec(ZynStringEditStack *pses)
{
    if (!pses)
        return ZYNSTR_OK;
    ste_sort_sub(pses, 0, ZynStringEditStack_info, nullptr);
    int st = ZYNSTR_OK;
    // Going backwards keeps the offsets of the edits still waiting valid, as a change of length
    // moves only what lies behind it. Insertions at one position also come out in push order: with
    // "A" pushed before "B", B goes in first and A then lands in front of it.
    for (size_t i = pses->cmdlist.count; i-- > 0;) {
        ZynSec *s = &pses->cmdlist.entries[i];
        st = zyncrsReplace(&s->original, &s->replacement);
        if (st)
            break;
    }
    // The list and clipboard are released even after a failure, so the remaining edits are dropped
    // while those already made stay in place.
    zynsesExit(pses);
    return st;
}

void zynsecSet(ZynSec *psec, const ZynCursor *porig, const ZynCursor *prepl, int prio)
{
    if (!psec)
        return;
    memset(psec, 0, sizeof *psec);
    psec->prio = prio;
    if (porig)
        psec->original = *porig;
    if (prepl)
        psec->replacement = *prepl;
}
