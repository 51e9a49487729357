// Glyph classes and glyph ranges of parsed statements: the elements of a
// class statement (glyphs, ranges, class references), their expansion into
// single glyphs through references (at most 32 levels) and ranges (a to z,
// a01 to a99, CIDs), the search of a glyph in a class, class definitions
// written as feature text, and the place where class definitions belong.
//
// One expansion visits at most kPedGclMaxVisits glyphs and class references
// (result 103): classes that refer to one class twice at each of 32 levels
// would stand for 2^32 glyphs. Within one expansion the element list of each
// class is built once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "pedfeat.h"
#include "ttlistinfo.h"
#include "ttmessage.h"

namespace {

const auto stmtAt = PedStmtList_at;
const auto typeAt = PedStmtList_type_at;

// The element a glyph statement stands for at one end of a range.
SISid glyphId(const PedStmt &s)
{
    // A glyph statement with no string id is a CID, whose number sits in value. The two kinds
    // share one SISid field from here on, so a range has to carry flags to tell them apart.
    return s.sid != SI_NO_SID ? s.sid : (SISid)s.value;
}

// Selection callback for PedGlyphClassByRef; cntx points to the wanted SISid. A null statement
// counts as no match.
int classAssignNamed(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    const PedStmt *s = stmtAt(psl, istmt);
    return s && s->type == PED_GCLASS_ASSIGN && s->sid == *static_cast<const SISid *>(cntx);
}

// The elements of class statement istmt, handed to collect in index order.
template <typename F> int collectElements(const PedStmtList *psl, uint32_t istmt, F collect)
{
    uint32_t first = PedStmtList_contained_first(psl, istmt);
    if (first == kPedNoIndex)
        return PED_GCL_ARGUMENT;
    // A class statement comes after the statements it contains, so the loop runs upwards and ends
    // at istmt. Including istmt does no harm for a definition: PedGlyphClassRange_filter accepts
    // references, ranges and glyphs, not PED_GCLASS_ASSIGN.
    for (uint32_t i = first; i <= istmt; ++i) {
        if (!PedGlyphClassRange_filter(psl, nullptr, i))
            continue;
        PedGlyphClassRange r;
        PedGlyphClassRangeAssign(&r, psl, i);
        // A nonzero result from collect ends the walk at once, so the caller may be left with part
        // of the elements and has to discard them.
        int st = collect(r);
        if (st)
            return ped_callback_error(st);
    }
    return 0;
}

// State of one expansion, passed by reference through all nested levels. That sharing is what
// makes visits a limit on the whole expansion and not on a single class, so each public call must
// build a new one.
struct Expansion {
    const PedStmtList *psl;
    const pslsel *pcl;
    SITable *psi;
    void *cntx;
    PedGlyphFunc func;
    uint64_t visits = 0;
    std::unordered_map<SISid, std::vector<PedGlyphClassRange>> classes; // element lists built so far
    Expansion(const PedStmtList *l, const pslsel *c, SITable *t, void *x, PedGlyphFunc f)
        : psl(l), pcl(c), psi(t), cntx(x), func(f)
    {
    }
};

int visitGlyph(Expansion &x, SISid sid)
{
    // The count is raised before the call, so func never sees a glyph beyond the limit.
    if (++x.visits > kPedGclMaxVisits)
        return PED_GCL_TOO_MANY;
    // A nonzero callback result passes through ped_callback_error and then stops each enclosing
    // loop, which is how findGlyph ends a search early.
    return ped_callback_error(x.func(x.cntx, sid));
}

// Sorts a character into digit, upper case or lower case letter. enumerateNames compares the kinds
// of both ends and relies on 0 meaning a digit.
bool kindOf(char c, int *kind)
{
    if (c >= '0' && c <= '9')
        *kind = 0;
    else if (c >= 'A' && c <= 'Z')
        *kind = 1;
    else if (c >= 'a' && c <= 'z')
        *kind = 2;
    else
        return false;
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks a range of glyph names by finding the one run of characters in which the two names differ,
// then counting that run up from first to last. Names on the way that the string table lacks are
// added to it, so an expansion can change the table.
int enumerateNames(Expansion &x, SISid sfirst, SISid slast)
{
    if (!x.psi)
        return PED_GCL_ARGUMENT;
    std::string first = siString(x.psi, sfirst), last = siString(x.psi, slast);
    size_t len = first.size();
    // Names of equal length that are not the same must differ at some index below len. The search
    // for j below has no bound of its own and depends on this test.
    if (len != last.size() || first == last)
        return PED_GCL_BAD_RANGE;
    size_t j = 0;
    while (first[j] == last[j])
        ++j;
    size_t i = j + 1;
    while (i < len && first[i] != last[i])
        ++i;
    // Only one run may differ, and it may be at most three characters long. For a1b2 and a2b3, j
    // is 1 and i is 2, and the tails b2 and b3 differ, so the range is refused.
    if (first.compare(i, std::string::npos, last, i, std::string::npos) != 0 || i - j > 3)
        return PED_GCL_BAD_RANGE;
    bool digits = true;
    // A single differing character may be a letter or a digit, but both ends must be of the same
    // kind: A to z is refused. A longer run must consist of digits at both ends.
    if (i - j == 1) {
        int k1, k2;
        if (!kindOf(first[j], &k1) || !kindOf(last[j], &k2) || k1 != k2)
            return PED_GCL_BAD_RANGE;
        digits = k1 == 0;
    } else {
        for (size_t k = j; k < i; ++k)
            if (!isDigit(first[k]) || !isDigit(last[k]))
                return PED_GCL_BAD_RANGE;
    }
    std::string name = first;
    if (!digits) {
        // Letter range: the last letter is a letter, so the loop ends.
        while (name[j] <= last[j]) {
            SISid sid = siAssignSid(x.psi, name.c_str());
            if (sid == SI_NO_SID)
                return PED_GCL_MEMORY;
            int st = visitGlyph(x, sid);
            if (st)
                return st;
            ++name[j];
        }
        return 0;
    }
    // The field is widened to all digits next to the run, because the run alone may be only part
    // of the number. For a08 and a18 the run is just the tens digit, j = 1 and i = 2; widened to b
    // = 1, e = 3 it gives a08, a09, a10 and so on to a18, eleven names.
    size_t b = j, e = i; // the digit field [b, e)
    while (b > 0 && isDigit(name[b - 1]))
        --b;
    while (e < len && isDigit(name[e]))
        ++e;
    // Both fields have the same width, so comparing them as text orders them as numbers. Three
    // digits at most keep a range to 1000 names.
    if (e - b > 3 || first.compare(b, e - b, last, b, e - b) > 0)
        return PED_GCL_BAD_RANGE;
    for (;;) {
        SISid sid = siSid(x.psi, name.c_str());
        if (sid == SI_NO_SID)
            sid = siAssignSid(x.psi, name.c_str());
        if (sid == SI_NO_SID)
            return PED_GCL_MEMORY;
        // Assigning may move the table's strings: the last name is held as a
        // copy here, so nothing needs fetching again.
        int st = visitGlyph(x, sid);
        if (st)
            return st;
        // The test comes after the visit, so the last name is handed out too, and before the
        // increment, so the field cannot run over from 999 to 000.
        if (name.compare(b, e - b, last, b, e - b) >= 0)
            return 0;
        // Adds one to the decimal field from its right end: in a09 the 9 becomes 0 and the carry
        // turns the 0 before it into 1, giving a10. Leading zeros are kept.
        for (size_t k = e; k-- > b;) {
            if (name[k] < '9') {
                ++name[k];
                break;
            }
            name[k] = '0';
        }
    }
}

int expandElement(Expansion &x, const PedGlyphClassRange &r, int depth);

// Expands the class called name in element order. There is no record of the classes being
// expanded: a class that refers to itself goes round until the depth limit, or an earlier stop,
// ends it.
int expandClass(Expansion &x, SISid name, int depth)
{
    if (depth > kPedGclMaxDepth)
        return PED_GCL_TOO_DEEP;
    // Class references count as visits as well as glyphs. Otherwise classes that branch at each
    // level but hold no glyphs would never reach the limit.
    if (++x.visits > kPedGclMaxVisits)
        return PED_GCL_TOO_MANY;
    auto it = x.classes.find(name);
    if (it == x.classes.end()) {
        // The definition is looked up among the statements that pcl selects, so a class defined
        // outside the selection is reported as undefined.
        uint32_t def = PedGlyphClassByRef(x.psl, x.pcl, name);
        if (def == kPedNoIndex)
            return PED_GCL_UNDEFINED;
        std::vector<PedGlyphClassRange> elems;
        int st = collectElements(x.psl, def, [&](const PedGlyphClassRange &r) {
            elems.push_back(r);
            return 0;
        });
        // A list that could not be read completely is not stored in the map.
        if (st)
            return st;
        it = x.classes.emplace(name, std::move(elems)).first;
    }
    // The map may grow during the loop (rehashing keeps the vector's storage).
    const std::vector<PedGlyphClassRange> &elems = it->second;
    for (size_t k = 0; k < elems.size(); ++k) {
        // This is the one place where the depth grows; expandElement hands its depth on unchanged.
        int st = expandElement(x, elems[k], depth + 1);
        if (st)
            return st;
    }
    return 0;
}

// The two ids encode the kind of element: both set is a range, only last a class reference, only
// first a single glyph, and neither an empty element that expands to nothing with result 0. The
// range test must come first, since a range would also pass the two tests after it.
int expandElement(Expansion &x, const PedGlyphClassRange &r, int depth)
{
    if (!x.func)
        return 0;
    if (r.first != SI_NO_SID && r.last != SI_NO_SID) {
        // Named ends are not compared by id, as ids need not follow the order of the names;
        // enumerateNames works on the text.
        if (!r.flags)
            return enumerateNames(x, r.first, r.last);
        // CID ends may be equal and then give one glyph, whereas a name range with equal ends is
        // refused.
        if (r.last < r.first)
            return PED_GCL_BAD_RANGE;
        // The 64-bit counter can step past r.last even where a narrower one would wrap at its
        // highest value and never end the loop.
        for (uint64_t c = r.first; c <= r.last; ++c) {
            int st = visitGlyph(x, (SISid)c);
            if (st)
                return st;
        }
        return 0;
    }
    if (r.last != SI_NO_SID)
        return expandClass(x, r.last, depth);
    if (r.first != SI_NO_SID)
        return visitGlyph(x, r.first);
    return 0;
}

// Counts the glyphs passed before the wanted one, so that icl is its index from 0 when the result
// 1 stops the expansion.
int findGlyph(void *cntx, SISid sid)
{
    GclFndCntx *f = static_cast<GclFndCntx *>(cntx);
    if (sid == f->sid)
        return 1;
    ++f->icl;
    return 0;
}

// Lets an expansion run to its end for the sake of its result code alone.
int acceptGlyph(void *, SISid)
{
    return 0;
}

// Passing null for linelen appends text that does not count towards the line width. The length is
// added only once the append has succeeded.
bool appendText(ZynString *out, const char *text, size_t *linelen)
{
    if (!zynstrAppendC(out, text))
        return false;
    if (linelen)
        *linelen += strlen(text);
    return true;
}

// cidfmt must be a printf format that takes exactly one int. Text longer than 127 characters is
// cut by snprintf.
std::string cidText(const char *cidfmt, SISid cid)
{
    char buf[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(buf, sizeof buf, cidfmt, (int)cid);
#pragma GCC diagnostic pop
    return buf;
}

// Gives the feature text of one element: a class name, a glyph, or a range such as "a - z". An
// empty element gives an empty string.
std::string elementText(const SITable *psi, const char *cidfmt, const PedGlyphClassRange &r)
{
    if (r.first == SI_NO_SID)
        return r.last == SI_NO_SID ? std::string() : std::string(siString(psi, r.last));
    auto glyph = [&](SISid g) { return r.flags ? cidText(cidfmt, g) : std::string(siString(psi, g)); };
    std::string s = glyph(r.first);
    if (r.last != SI_NO_SID)
        s += " - " + glyph(r.last);
    return s;
}

// Appends one record to the list at index 0 of owner, the only index the info functions below
// answer.
template <typename T> int pushRecord(void *owner, ste_finf info, const T &rec)
{
    return ste_push_sub(owner, 0, info, &rec);
}

} // namespace

// ---------------------------------------------------------------- record types

int PedGlyphClassRange_comp(const void *a, const void *b)
{
    const PedGlyphClassRange *x = static_cast<const PedGlyphClassRange *>(a);
    const PedGlyphClassRange *y = static_cast<const PedGlyphClassRange *>(b);
    // The order depends on the string table that is the current ste comparison context, so that
    // context must be set before a sort or search that uses this function.
    const SITable *psi = static_cast<const SITable *>(ste_comp_ctx());
    bool rx = x->first == SI_NO_SID, ry = y->first == SI_NO_SID; // class references
    // Glyphs and ranges come before class references, and among them names come before CIDs. Only
    // first is compared after that: the glyph a and the range a - z count as equal.
    if (rx != ry)
        return rx ? 1 : -1;
    if (rx)
        return siCompare(psi, x->last, y->last);
    bool cx = x->flags != 0, cy = y->flags != 0;
    if (cx != cy)
        return cx ? 1 : -1;
    if (cx)
        return x->first < y->first ? -1 : x->first > y->first ? 1 : 0;
    return siCompare(psi, x->first, y->first);
}

int PedGlyphClass_comp(const void *a, const void *b)
{
    const PedGlyphClass *x = static_cast<const PedGlyphClass *>(a);
    const PedGlyphClass *y = static_cast<const PedGlyphClass *>(b);
    return siCompare(static_cast<const SITable *>(ste_comp_ctx()), x->name, y->name);
}

int SISid_comp(const void *a, const void *b)
{
    SISid x = *static_cast<const SISid *>(a), y = *static_cast<const SISid *>(b);
    // Orders by id, not by name. Comparing instead of subtracting avoids a wrong sign when
    // unsigned values wrap.
    return x < y ? -1 : x > y ? 1 : 0;
}

void SISid_init(void *pstruct, int fl)
{
    // With STE_FL_EXI set the record keeps its contents.
    if (pstruct && !(fl & STE_FL_EXI))
        *static_cast<SISid *>(pstruct) = SI_NO_SID;
}

namespace {
void PedGlyphClassRange_init(void *pstruct, int fl)
{
    if (pstruct && !(fl & STE_FL_EXI)) {
        PedGlyphClassRange *r = static_cast<PedGlyphClassRange *>(pstruct);
        r->flags = 0;
        // Both ids unset is the empty element, which expands to nothing.
        r->first = r->last = SI_NO_SID;
    }
}
} // namespace

void PedGlyphClass_init(void *pstruct, int fl)
{
    if (pstruct && !(fl & STE_FL_EXI))
        static_cast<PedGlyphClass *>(pstruct)->name = SI_NO_SID;
}

ste_info *PedGlyphClassRangeList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedGlyphClassRangeList *l = static_cast<PedGlyphClassRangeList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    // The null argument stands where PedGlyphClassList_info passes PedGlyphClass_info: an element
    // holds no list of its own.
    return ttListInfo(&l->count, &l->entries, nullptr, PedGlyphClassRange_comp, PedGlyphClassRange_init, pinfo, fl);
}

ste_info *PedGlyphClass_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedGlyphClass *c = static_cast<PedGlyphClass *>(pstruct);
    if (!c || index != 0)
        return nullptr;
    // A class record offers its element list as its own list 0, which lets the list of classes
    // nest the lists of elements.
    return PedGlyphClassRangeList_info(&c->ranges, 0, pinfo, fl);
}

ste_info *PedGlyphClassList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PedGlyphClassList *l = static_cast<PedGlyphClassList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    return ttListInfo(&l->count, &l->entries, PedGlyphClass_info, PedGlyphClass_comp, PedGlyphClass_init, pinfo, fl);
}

ste_info *SISidList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    SISidList *l = static_cast<SISidList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    return ttListInfo(&l->count, &l->entries, nullptr, SISid_comp, SISid_init, pinfo, fl);
}

// ---------------------------------------------------------------- elements

int PedGlyphClassRangeAssign(PedGlyphClassRange *range, const PedStmtList *psl, uint32_t istmt)
{
    if (!range)
        return 0;
    // Cleared before any test, so that a result of 0 leaves the empty element behind. Callers that
    // ignore the result, such as PedGlyphClassLoopS, then expand nothing.
    range->flags = 0;
    range->first = range->last = SI_NO_SID;
    const PedStmt *s = stmtAt(psl, istmt);
    if (!s)
        return 0;
    switch (s->type) {
    case PED_GCLASS_ASSIGN:
    case PED_GCLASS_REF:
        // A definition is turned into a reference to its own name. PedGlyphClassLoopS on a
        // definition therefore expands whatever PedGlyphClassByRef finds for that name, within the
        // selection.
        range->last = s->sid;
        return 1;
    case PED_GLYPH:
        if (s->sid == SI_NO_SID) {
            range->flags = 1;
            range->first = (SISid)s->value;
        } else {
            range->first = s->sid;
        }
        return 1;
    case PED_GRANGE: {
        // A range statement stands between the statements of its two ends. The guards keep istmt -
        // 1 from wrapping below 0 and istmt + 1 from going above 0xFFFFFFFE.
        const PedStmt *a = istmt > 0 ? stmtAt(psl, istmt - 1) : nullptr;
        const PedStmt *b = istmt < 0xFFFFFFFEu ? stmtAt(psl, istmt + 1) : nullptr;
        if (!a || !b)
            return 0;
        range->flags = a->sid == SI_NO_SID ? 1 : 0;
        range->first = glyphId(*a);
        range->last = glyphId(*b);
        return 1;
    }
    default:
        return 0;
    }
}

// Decides from a statement and its neighbours whether it starts an element of its own. For a b - c
// d the statements are a, b, range, c, d; a, the range and d pass, while b and c are left out
// because PedGlyphClassRangeAssign takes them up as the ends of the range.
int PedGlyphClassRange_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    if (t == PED_GCLASS_REF)
        return 1;
    int before = istmt > 0 ? typeAt(psl, istmt - 1) : -1;
    int after = istmt < 0xFFFFFFFEu ? typeAt(psl, istmt + 1) : -1;
    if (t == PED_GRANGE)
        return before == PED_GLYPH && after == PED_GLYPH;
    if (t == PED_GLYPH)
        return before != PED_GRANGE && after != PED_GRANGE;
    return 0;
}

int PedGlyphClassAssign_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    return typeAt(psl, istmt) == PED_GCLASS_ASSIGN;
}

// Gives kPedNoIndex if no selected statement defines name. The search starts at index 0.
uint32_t PedGlyphClassByRef(const PedStmtList *psl, const pslsel *pcl, SISid name)
{
    return PedStmtList_select_next(psl, pcl, &name, classAssignNamed, 0);
}

// ---------------------------------------------------------------- expansion

int PedGlyphClassLoopN(const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid name, void *cntx,
                       PedGlyphFunc func)
{
    if (!func)
        return 0;
    if (name == SI_NO_SID) // a name the string table lacks names no class
        return PED_GCL_UNDEFINED;
    Expansion x{psl, pcl, psi, cntx, func};
    // The name is wrapped as a class reference at depth 0, so the outermost class goes through the
    // same limits as nested ones.
    PedGlyphClassRange r{0, SI_NO_SID, name};
    return expandElement(x, r, 0);
}

int PedGlyphClassLoopS(const PedStmtList *psl, const pslsel *pcl, SITable *psi, uint32_t istmt, void *cntx,
                       PedGlyphFunc func)
{
    if (!func)
        return 0;
    PedGlyphClassRange r;
    PedGlyphClassRangeAssign(&r, psl, istmt);
    Expansion x{psl, pcl, psi, cntx, func};
    return expandElement(x, r, 0);
}

// Gives the index of glyph in the order of expansion, from 0, counting repeated glyphs: in a class
// of a b a c, c has index 3 and a has 0. The result -1 covers both a missing glyph and an
// expansion that failed first. Errors after the glyph go unnoticed, as the walk has stopped by
// then.
int32_t PedGlyphClassFind(const PedStmtList *psl, const pslsel *pcl, SITable *psi, SISid name, SISid glyph)
{
    GclFndCntx f{0, glyph};
    int st = PedGlyphClassLoopN(psl, pcl, psi, name, &f, findGlyph);
    return st == ped_callback_error(1) && f.icl <= (uint32_t)INT32_MAX ? (int32_t)f.icl : -1;
}

int PedGlyphClassRangeLoop(const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                           const PedGlyphClassRange *range, void *cntx, PedGlyphFunc func)
{
    if (!range || !func)
        return 0;
    Expansion x{psl, pcl, psi, cntx, func};
    return expandElement(x, *range, 0);
}

// Finds the hyphen that divides name into two known glyph names. The result is 0 for none, 1 for
// exactly one and 2 for an ambiguous name; at receives the first match and is left alone if there
// is none. In a-b-c, if a, b-c, a-b and c are all known, both hyphens fit: the result is 2 and at
// is 1.
int PedGlyphNameSplit(const char *name, int (*known)(void *cntx, const char *name), void *cntx, size_t *at)
{
    if (!name || !known)
        return 0;
    int found = 0;
    const std::string n = name;
    // The bounds keep at least one character on each side of the hyphen.
    for (size_t k = 1; k + 1 < n.size(); ++k) {
        if (n[k] != '-')
            continue;
        if (known(cntx, n.substr(0, k).c_str()) && known(cntx, n.c_str() + k + 1)) {
            if (!found && at)
                *at = k;
            if (++found > 1)
                return 2;
        }
    }
    return found;
}

// Runs the full expansion and drops the glyphs, so it reports the same errors and limits as a real
// one. It also adds missing names of a name range to the string table.
int PedGlyphClassRangeCheck(const PedStmtList *psl, const pslsel *pcl, SITable *psi,
                            const PedGlyphClassRange *range)
{
    if (!range)
        return 0;
    Expansion x{psl, pcl, psi, nullptr, acceptGlyph};
    return expandElement(x, *range, 0);
}

// ---------------------------------------------------------------- element and class lists

int PedGlyphClassRangeListAlloc(const PedStmtList *psl, uint32_t istmt, PedGlyphClassRangeList **ppl)
{
    // Cleared first, so the caller holds null after any failure.
    if (ppl)
        *ppl = nullptr;
    if (!ppl || !stmtAt(psl, istmt))
        return PED_GCL_ARGUMENT;
    // The zeroed record is an empty list, which pushRecord can extend and
    // PedGlyphClassRangeListFree can release at any stage.
    PedGlyphClassRangeList *l = static_cast<PedGlyphClassRangeList *>(calloc(1, sizeof *l));
    if (!l)
        return PED_GCL_MEMORY;
    int st = collectElements(psl, istmt, [&](const PedGlyphClassRange &r) {
        return pushRecord(l, PedGlyphClassRangeList_info, r);
    });
    if (st) {
        PedGlyphClassRangeListFree(&l);
        return st;
    }
    *ppl = l;
    return 0;
}

void PedGlyphClassRangeListFree(PedGlyphClassRangeList **ppl)
{
    if (!ppl || !*ppl)
        return;
    free((*ppl)->entries);
    free(*ppl);
    *ppl = nullptr;
}

// Without a selection this takes each class definition of the list; with one it takes the selected
// statements in the order of the selection and does not test their type, so pcl should select
// definitions, as PedGlyphClassAssign_filter does.
int PedGlyphClassListAlloc(const PedStmtList *psl, const pslsel *pcl, PedGlyphClassList **ppl)
{
    if (ppl)
        *ppl = nullptr;
    if (!ppl || !psl || (pcl && !PedStmtList_sel_check(pcl)))
        return PED_GCL_ARGUMENT;
    PedGlyphClassList *l = static_cast<PedGlyphClassList *>(calloc(1, sizeof *l));
    if (!l)
        return PED_GCL_MEMORY;
    uint32_t n = pcl ? PedStmtList_sel_count(pcl) : (uint32_t)(psl->count > 0xFFFFFFFEu ? 0xFFFFFFFEu : psl->count);
    int st = 0;
    for (uint32_t k = 0; k < n && !st; ++k) {
        uint32_t i = pcl ? PedStmtList_sel_at(pcl, k) : k;
        if (!pcl && psl->entries[i].type != PED_GCLASS_ASSIGN)
            continue;
        // Must precede the reads of entries[i] below, because an index from a selection may lie
        // outside the list.
        if (!stmtAt(psl, i)) {
            st = PED_GCL_ARGUMENT;
            break;
        }
        PedGlyphClass c;
        c.name = psl->entries[i].sid;
        c.ranges.count = 0;
        c.ranges.entries = nullptr;
        st = collectElements(psl, i, [&](const PedGlyphClassRange &r) {
            return pushRecord(&c.ranges, PedGlyphClassRangeList_info, r);
        });
        // The push copies the record together with its entries pointer, so on success the list
        // owns the element array. After a failure c still owns it, and it is released here, even
        // if only partly filled.
        if (!st)
            st = pushRecord(l, PedGlyphClassList_info, c) ? PED_GCL_MEMORY : 0;
        if (st)
            free(c.ranges.entries);
    }
    if (st) {
        PedGlyphClassListFree(&l);
        return st;
    }
    *ppl = l;
    return 0;
}

void PedGlyphClassListFree(PedGlyphClassList **ppl)
{
    if (!ppl || !*ppl)
        return;
    // The element arrays belong to the class records and must go before the array that holds those
    // records.
    for (size_t i = 0; i < (*ppl)->count; ++i)
        free((*ppl)->entries[i].ranges.entries);
    free((*ppl)->entries);
    free(*ppl);
    *ppl = nullptr;
}

// ---------------------------------------------------------------- writing

int PedGlyphClassRangeListWrite(const SITable *psi, const char *cidfmt, int cidflag, SISid name,
                                const PedGlyphClassRangeList *pl, ZynString *pout)
{
    if (!psi || !cidfmt || !pl || !pout)
        return PED_GCL_ARGUMENT;
    const char *nm = siString(psi, name);
    // siString marks an unknown id by returning the siStringUndef pointer itself, so the pointers
    // are compared, not the text.
    std::string head = nm == siStringUndef ? std::string("@UNKNOWN = [") : std::string(nm) + " = [";
    size_t linelen = 0;
    if (!appendText(pout, head.c_str(), &linelen))
        return PED_GCL_MEMORY;
    // An empty class is written with .notdef, or CID 0 if cidflag is set, so that the brackets are
    // never left empty.
    if (pl->count == 0) {
        std::string e = cidflag ? cidText(cidfmt, 0) : std::string(".notdef");
        if (!appendText(pout, e.c_str(), &linelen))
            return PED_GCL_MEMORY;
    }
    for (size_t k = 0; k < pl->count; ++k) {
        if (!appendText(pout, elementText(psi, cidfmt, pl->entries[k]).c_str(), &linelen))
            return PED_GCL_MEMORY;
        if (k + 1 < pl->count) {
            // The width is tested after an element has been written, so a line may pass 72 by the
            // length of its last element. Breaks fall only between elements, where a space would
            // stand otherwise.
            if (linelen > 72) {
                if (!appendText(pout, "\n  ", nullptr))
                    return PED_GCL_MEMORY;
                // The length of the text just appended, with the line break counted.
                linelen = 3;
            } else if (!appendText(pout, " ", &linelen)) {
                return PED_GCL_MEMORY;
            }
        }
    }
    return appendText(pout, "];", nullptr) ? 0 : PED_GCL_MEMORY;
}

int PedGlyphClassListWrite(const SITable *psi, const char *cidfmt, int cidflag, const PedGlyphClassList *pl,
                           ZynString *pout)
{
    if (!pl || !pout)
        return PED_GCL_ARGUMENT;
    for (size_t k = 0; k < pl->count; ++k) {
        if (k && !zynstrAppendC(pout, "\n"))
            return PED_GCL_MEMORY;
        // On failure the classes already written stay in pout.
        int st = PedGlyphClassRangeListWrite(psi, cidfmt, cidflag, pl->entries[k].name, &pl->entries[k].ranges, pout);
        if (st)
            return st;
    }
    return 0;
}

// ---------------------------------------------------------------- place, dump, results

ZynCursor PedGlyphClassMoveFirst(ZynString *text, const PedStmtList *psl, const pslsel *pcl)
{
    ZynCursor c;
    zyncrsInit(&c);
    if (PedStmtList_sel_check(pcl) && psl) {
        uint32_t first = PedStmtList_sel_front(pcl);
        // The front statement of the selection gives the place only if no other statement contains
        // it; otherwise the search below decides.
        if (stmtAt(psl, first) && PedStmtList_select_container(psl, first, nullptr, nullptr, 0) == kPedNoIndex) {
            c = psl->entries[first].crs;
            zyncrsMoveSpace(&c);
            // Size 0 makes the cursor a point in front of the statement, not a span over it.
            c.size = 0;
            return c;
        }
    }
    for (size_t i = 0; psl && i < psl->count; ++i) {
        int t = psl->entries[i].type;
        // The first statement in list order of one of these types marks the place, so new
        // definitions come before it. If there is none, the end of the text is used.
        if (t == PED_TABLE || t == PED_FEATURE || t == PED_LOOKUP_STANDALONE || t == PED_GCLASS_ASSIGN ||
            t == PED_MARK_STATEMENT) {
            c = psl->entries[i].crs;
            c.size = 0;
            return c;
        }
    }
    if (text)
        zyncrsMoveSF(&c, text, ZYNCRS_END);
    return c;
}

void PedGlyphClassDump(const PedStmtList *psl, const SITable *psi)
{
    for (size_t i = 0; psl && i < psl->count; ++i) {
        if (psl->entries[i].type != PED_GCLASS)
            continue;
        PedGlyphClassRangeList *l = nullptr;
        // A list that cannot be built ends the whole dump, not just this class.
        if (PedGlyphClassRangeListAlloc(psl, (uint32_t)i, &l))
            return;
        std::string line = "[ ";
        for (size_t k = 0; k < l->count; ++k) {
            const PedGlyphClassRange &r = l->entries[k];
            auto glyph = [&](SISid g) {
                return r.flags ? "\\" + std::to_string(g) : std::string(siString(psi, g));
            };
            if (r.first == SI_NO_SID)
                line += siString(psi, r.last);
            else if (r.last == SI_NO_SID)
                line += glyph(r.first);
            else
                line += glyph(r.first) + "-" + glyph(r.last);
            line += " ";
        }
        line += "]\n";
        // The line goes in as an argument, since a percent sign in it would be read as a
        // conversion if it were the format.
        ttMessage("%s", line.c_str());
        PedGlyphClassRangeListFree(&l);
    }
}

int PedGlyphClassFatal(int result)
{
    // Results from PED_GCL_UNDEFINED to PED_GCL_TOO_MANY become 0 and all others pass unchanged.
    // This relies on the numeric order of the codes: a new code has to be placed inside or outside
    // that span according to whether it should count as fatal.
    return result >= PED_GCL_UNDEFINED && result <= PED_GCL_TOO_MANY ? 0 : result;
}
