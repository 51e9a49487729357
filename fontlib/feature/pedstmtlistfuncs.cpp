// Statement selections, filters and comparison: selections of statement
// indexes (the dummy selection and the list selection with its inline store),
// the statement filters, searches and selections over a statement list, the
// structural questions (contained statements, containers, the feature blocks
// a rule belongs to, the uses of a lookup) and the comparison by content.
#include <cstdint>
#include <cstdlib>

#include "pedfeat.h"
#include "ttlistinfo.h"
#include "ttmessage.h"

namespace {

// ---------------------------------------------------------------- dummy selection

int dummyPush(void *, uint32_t)
{
    // The dummy selection cannot store anything, and its refusal has a code of its own;
    // PedStmtList_sel_push returns 2 for an invalid selection.
    return 3;
}
void dummyClear(void *) {}
uint32_t dummyCount(void *)
{
    return 0;
}
uint32_t dummyAt(void *, uint32_t)
{
    return kPedNoIndex;
}

// ---------------------------------------------------------------- list selection

void PslIndex_init(void *pstruct, int fl)
{
    // Unused slots hold kPedNoIndex, so reading one looks the same as reading past the end.
    if (pstruct && !(fl & STE_FL_EXI))
        *static_cast<uint32_t *>(pstruct) = kPedNoIndex;
}

int PslIndex_comp(const void *a, const void *b)
{
    uint32_t x = *static_cast<const uint32_t *>(a), y = *static_cast<const uint32_t *>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Puts the selection back on its inline array and frees the heap store. It serves first setup,
// clearing and exit alike, so list.entries must be null or a valid block before the first call;
// the constructor takes care of that.
void listClear(void *obj)
{
    pslsel_list *l = static_cast<pslsel_list *>(obj);
    l->begin = l->next = l->array;
    l->end = l->array + kPedSelInline;
    for (size_t i = 0; i < kPedSelInline; ++i)
        l->array[i] = kPedNoIndex;
    free(l->list.entries);
    l->list.entries = nullptr;
    l->list.count = 0;
}

// Appends an index, moving from the inline array to the heap when the array is full. With an
// inline size of N the capacity goes N, 2N, 3N and so on. If growing fails, the whole selection is
// emptied and the error returned, so earlier entries are lost too.
int listPush(void *obj, uint32_t istmt)
{
    pslsel_list *l = static_cast<pslsel_list *>(obj);
    if (l->next == l->end) {
        bool inlineStore = l->begin == l->array;
        // The fill level is noted as a number before resizing, because the resize can move the
        // store and make the old pointers useless.
        size_t used = (size_t)(l->next - l->begin);
        size_t want = inlineStore ? 2 * kPedSelInline : l->list.count + kPedSelInline;
        if (inlineStore) {
            free(l->list.entries);
            l->list.entries = nullptr;
            l->list.count = 0;
        }
        int st = ste_resize_sub(&l->list, 0, PslIndexList_info, want);
        if (st) {
            listClear(l);
            return st;
        }
        // The resize knows only the heap list, so entries from the inline array are copied by hand
        // on the first move.
        if (inlineStore)
            for (size_t i = 0; i < kPedSelInline; ++i)
                l->list.entries[i] = l->array[i];
        l->begin = l->list.entries;
        l->end = l->begin + l->list.count;
        l->next = l->begin + used;
    }
    *l->next++ = istmt;
    return 0;
}

uint32_t listCount(void *obj)
{
    const pslsel_list *l = static_cast<const pslsel_list *>(obj);
    return (uint32_t)(l->next - l->begin);
}

uint32_t listAt(void *obj, uint32_t pos)
{
    const pslsel_list *l = static_cast<const pslsel_list *>(obj);
    // The bound is the capacity, not the fill level. Positions between the two give the
    // kPedNoIndex filler, so callers see no difference.
    if ((size_t)pos >= (size_t)(l->end - l->begin))
        return kPedNoIndex;
    return l->begin[pos];
}

// ---------------------------------------------------------------- helpers

const auto stmtAt = PedStmtList_at;
const auto typeAt = PedStmtList_type_at;

bool passes(const PedStmtList *psl, const void *cntx, psl_fflt filter, uint32_t i)
{
    // The statement must exist before the filter is asked; a null filter then accepts it.
    if (!stmtAt(psl, i))
        return false;
    return !filter || filter(psl, cntx, i) != 0;
}

// The index at position pos of the input (null: every statement), -1 past its end.
uint32_t inputAt(const PedStmtList *psl, const pslsel *selin, uint32_t pos)
{
    if (!selin)
        return psl && (size_t)pos < psl->count ? pos : kPedNoIndex;
    return PedStmtList_sel_at(selin, pos);
}

uint32_t inputCount(const PedStmtList *psl, const pslsel *selin)
{
    // The cap keeps the count in 32 bits, and positions below it stay at or under 0xFFFFFFFD.
    if (!selin)
        return psl ? (uint32_t)(psl->count > 0xFFFFFFFEu ? 0xFFFFFFFEu : psl->count) : 0;
    return PedStmtList_sel_count(selin);
}

bool selHolds(const pslsel *sel, uint32_t istmt)
{
    uint32_t n = PedStmtList_sel_count(sel);
    for (uint32_t k = 0; k < n; ++k)
        if (PedStmtList_sel_at(sel, k) == istmt)
            return true;
    return false;
}

} // namespace

const PedStmt *PedStmtList_at(const PedStmtList *psl, uint32_t istmt)
{
    // kPedNoIndex is handled before the cast, because an unsigned 32-bit value widened to a 64-bit
    // ptrdiff_t does not turn negative.
    return istmt == kPedNoIndex ? nullptr : ped_stmt_at(psl, (ptrdiff_t)istmt);
}

int32_t PedStmtList_type_at(const PedStmtList *psl, uint32_t istmt)
{
    const PedStmt *s = PedStmtList_at(psl, istmt);
    // The -1 for a missing statement lets callers test a neighbour's type without a bounds check
    // of their own.
    return s ? s->type : -1;
}

ste_info *PslIndexList_info(void *pstruct, size_t index, ste_info *pinfo, int fl)
{
    PslIndexList *l = static_cast<PslIndexList *>(pstruct);
    if (!l || index != 0)
        return nullptr;
    return ttListInfo(&l->count, &l->entries, nullptr, PslIndex_comp, PslIndex_init, pinfo, fl);
}

pslsel_list::pslsel_list()
{
    // The list has to be empty before the init call, which goes through listClear and frees
    // list.entries.
    list.count = 0;
    list.entries = nullptr;
    PedStmtList_sellist_init(this);
}

pslsel_list::~pslsel_list()
{
    PedStmtList_sellist_exit(this);
}

// ---------------------------------------------------------------- selections

void PedStmtList_sel_init(pslsel *sel)
{
    // Sets up a valid selection that is always empty and refuses a push with 3.
    if (!sel)
        return;
    sel->sel = nullptr;
    sel->fpsh = dummyPush;
    sel->fclr = dummyClear;
    sel->fcnt = dummyCount;
    sel->fsat = dummyAt;
}

void PedStmtList_sellist_init(pslsel_list *list)
{
    if (!list)
        return;
    // The selection points at its own object, and listClear points begin into the inline array. A
    // bytewise copy or a move of the structure would therefore still refer to the old place.
    list->sel.sel = list;
    list->sel.fpsh = listPush;
    list->sel.fclr = listClear;
    list->sel.fcnt = listCount;
    list->sel.fsat = listAt;
    listClear(list);
}

void PedStmtList_sellist_exit(pslsel_list *list)
{
    if (list)
        listClear(list);
}

int PedStmtList_sel_push(pslsel *sel, uint32_t istmt)
{
    if (!PedStmtList_sel_check(sel))
        return 2;
    return sel->fpsh(sel->sel, istmt);
}

void PedStmtList_sel_clear(pslsel *sel)
{
    if (PedStmtList_sel_check(sel))
        sel->fclr(sel->sel);
}

uint32_t PedStmtList_sel_count(const pslsel *sel)
{
    return PedStmtList_sel_check(sel) ? sel->fcnt(sel->sel) : 0;
}

uint32_t PedStmtList_sel_at(const pslsel *sel, uint32_t pos)
{
    return PedStmtList_sel_check(sel) ? sel->fsat(sel->sel, pos) : kPedNoIndex;
}

uint32_t PedStmtList_sel_front(const pslsel *sel)
{
    return PedStmtList_sel_count(sel) ? PedStmtList_sel_at(sel, 0) : kPedNoIndex;
}

uint32_t PedStmtList_sel_back(const pslsel *sel)
{
    uint32_t n = PedStmtList_sel_count(sel);
    return n ? PedStmtList_sel_at(sel, n - 1) : kPedNoIndex;
}

// Two forms are valid: an object with all four functions set, or no object with exactly the four
// dummy functions. A zero-filled pslsel is thus invalid, and the other selection functions treat
// it as empty or return 2.
bool PedStmtList_sel_check(const pslsel *sel)
{
    if (!sel)
        return false;
    if (sel->sel)
        return sel->fpsh && sel->fclr && sel->fcnt && sel->fsat;
    return sel->fpsh == dummyPush && sel->fclr == dummyClear && sel->fcnt == dummyCount && sel->fsat == dummyAt;
}

uint32_t PedStmtList_sel_dump(const pslsel *sel)
{
    uint32_t n = PedStmtList_sel_count(sel);
    for (uint32_t k = 0; k < n; ++k)
        ttMessage(" %d", (int)PedStmtList_sel_at(sel, k));
    return n;
}

// ---------------------------------------------------------------- searches

uint32_t PedStmtList_sel_find(const PedStmtList *psl, const pslsel *sel, const void *cntx, psl_fflt filter,
                              uint32_t start)
{
    // The stop filter accepts nothing, so the scan is skipped. The result is a position in the
    // selection, not a statement index; for a selection of 7, 9, 12 where only 9 passes, it is 1.
    if (!PedStmtList_sel_check(sel) || filter == PedStmtList_stop_filter)
        return kPedNoIndex;
    uint32_t n = PedStmtList_sel_count(sel);
    for (uint32_t k = start; k < n; ++k)
        if (passes(psl, cntx, filter, PedStmtList_sel_at(sel, k)))
            return k;
    return kPedNoIndex;
}

uint32_t PedStmtList_find_next(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                               uint32_t start)
{
    if (!psl || filter == PedStmtList_stop_filter)
        return kPedNoIndex;
    // A selection that is given but invalid finds nothing; only a null one stands for the whole
    // list.
    if (selin && !PedStmtList_sel_check(selin))
        return kPedNoIndex;
    uint32_t n = inputCount(psl, selin);
    for (uint32_t k = start; k < n; ++k)
        if (passes(psl, cntx, filter, inputAt(psl, selin, k)))
            return k;
    return kPedNoIndex;
}

// Runs the same search as PedStmtList_find_next but returns the statement index. To continue a
// search through a selection, use the position from PedStmtList_find_next, as start counts
// positions.
uint32_t PedStmtList_select_next(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                                 uint32_t start)
{
    uint32_t k = PedStmtList_find_next(psl, selin, cntx, filter, start);
    return k == kPedNoIndex ? kPedNoIndex : inputAt(psl, selin, k);
}

// Appends the matching statements to selout in input order without clearing it first, so several
// calls can build up one selection. An invalid or stopping input is not an error and adds nothing.
int PedStmtList_select(const PedStmtList *psl, const pslsel *selin, const void *cntx, psl_fflt filter,
                       pslsel *selout)
{
    if (!PedStmtList_sel_check(selout))
        return 2;
    if (!psl || filter == PedStmtList_stop_filter || (selin && !PedStmtList_sel_check(selin)))
        return 0;
    uint32_t n = inputCount(psl, selin);
    for (uint32_t k = 0; k < n; ++k) {
        uint32_t i = inputAt(psl, selin, k);
        if (passes(psl, cntx, filter, i)) {
            int st = PedStmtList_sel_push(selout, i);
            if (st)
                return st;
        }
    }
    return 0;
}

// Relies on the order of the list, where contained statements stand directly before their
// container. The walk goes down while the source range of istmt contains that of the statement
// before. If 5 to 8 lie inside 9, then 9 gives 5; a statement that contains nothing gives its own
// index.
uint32_t PedStmtList_contained_first(const PedStmtList *psl, uint32_t istmt)
{
    const PedStmt *s = stmtAt(psl, istmt);
    if (!s)
        return kPedNoIndex;
    uint32_t j = istmt;
    while (j > 0 && zyncrsContains(&s->crs, &psl->entries[j - 1].crs))
        --j;
    return j;
}

int PedStmtList_select_contained(const PedStmtList *psl, uint32_t istmt, const void *cntx, psl_fflt filter,
                                 int self, pslsel *selout)
{
    if (!PedStmtList_sel_check(selout))
        return 2;
    if (filter == PedStmtList_stop_filter || !stmtAt(psl, istmt))
        return 0;
    for (uint32_t i = PedStmtList_contained_first(psl, istmt); i < istmt; ++i)
        if (passes(psl, cntx, filter, i)) {
            int st = PedStmtList_sel_push(selout, i);
            if (st)
                return st;
        }
    // The statement itself comes last, as in the list, and is added without asking the filter.
    if (self) {
        int st = PedStmtList_sel_push(selout, istmt);
        if (st)
            return st;
    }
    return 0;
}

uint32_t PedStmtList_select_container(const PedStmtList *psl, uint32_t istmt, const void *cntx, psl_fflt filter,
                                      int self)
{
    const PedStmt *s = stmtAt(psl, istmt);
    if (!s || filter == PedStmtList_stop_filter)
        return kPedNoIndex;
    // Containers stand after their contents, so the scan goes upward and the first hit is the
    // nearest one that passes the filter. Working in size_t keeps istmt + 1 from wrapping where
    // size_t is wider than 32 bits.
    for (size_t i = self ? istmt : (size_t)istmt + 1; i < psl->count; ++i)
        if (zyncrsContains(&psl->entries[i].crs, &s->crs) && passes(psl, cntx, filter, (uint32_t)i))
            return (uint32_t)i;
    return kPedNoIndex;
}

int PedStmtList_select_lkprefs(const PedStmtList *psl, uint32_t ilookup, pslsel *selout)
{
    int t = typeAt(psl, ilookup);
    // The type test also proves that ilookup exists, which the direct access below depends on.
    if ((t != PED_LOOKUP_STANDALONE && t != PED_LOOKUP_FEATURE) || !PedStmtList_sel_check(selout))
        return 2;
    SISid name = psl->entries[ilookup].sid;
    for (size_t i = 0; i < psl->count; ++i)
        if (psl->entries[i].type == PED_LOOKUP_USE && psl->entries[i].sid == name) {
            int st = PedStmtList_sel_push(selout, (uint32_t)i);
            if (st)
                return st;
        }
    return 0;
}

// Finds the features a rule takes effect in. A rule directly in a feature gives that feature. For
// a rule in a lookup block it is the features that use the lookup, plus the one around it if it is
// defined inside a feature. If the lookup is defined in feature 20 and used twice in feature 40,
// the result is 20 and 40.
int PedStmtList_select_features(const PedStmtList *psl, uint32_t istmt, pslsel *selout)
{
    if (!PedStmtList_sel_check(selout))
        return 2;
    // Self is 1, so istmt may itself be a feature or lookup block.
    uint32_t blk = PedStmtList_select_container(psl, istmt, nullptr, PedStmtList_ruleblock_filter, 1);
    if (blk == kPedNoIndex)
        return 0;
    int t = psl->entries[blk].type;
    if (t == PED_FEATURE)
        return PedStmtList_sel_push(selout, blk);
    if (t == PED_LOOKUP_FEATURE) {
        uint32_t f = PedStmtList_select_container(psl, blk, nullptr, PedStmtList_feablock_filter, 0);
        if (f != kPedNoIndex && !selHolds(selout, f)) {
            int st = PedStmtList_sel_push(selout, f);
            if (st)
                return st;
        }
    }
    pslsel_list uses;
    int st = PedStmtList_select_lkprefs(psl, blk, &uses.sel);
    if (st)
        return st;
    uint32_t n = PedStmtList_sel_count(&uses.sel);
    for (uint32_t k = 0; k < n; ++k) {
        uint32_t f = PedStmtList_select_container(psl, PedStmtList_sel_at(&uses.sel, k), nullptr,
                                                  PedStmtList_feablock_filter, 0);
        // A feature can use a lookup more than once or use the one it defines, so repeats are
        // filtered out. A use outside a feature block has no container and is passed over.
        if (f != kPedNoIndex && !selHolds(selout, f)) {
            st = PedStmtList_sel_push(selout, f);
            if (st)
                return st;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- comparison

int PedStmtList_compare(const PedStmtList *psl, uint32_t i1, uint32_t i2)
{
    if (!psl || i1 == i2)
        return 0;
    if (i1 == kPedNoIndex)
        return 1;
    if (i2 == kPedNoIndex)
        return -1;
    bool past1 = (size_t)i1 >= psl->count, past2 = (size_t)i2 >= psl->count;
    if (past1 && past2)
        return 0;
    if (past1)
        return 1;
    if (past2)
        return -1;
    uint32_t f1 = PedStmtList_contained_first(psl, i1), f2 = PedStmtList_contained_first(psl, i2);
    // From each statement downward through its run.
    uint32_t n1 = i1 - f1 + 1, n2 = i2 - f2 + 1;
    // The comparison starts at the containers and goes down, so the outer type decides first. If
    // one run ends while all compared statements agree, the longer run is greater: five statements
    // against a matching three give 1.
    for (uint32_t k = 0; k < n1 && k < n2; ++k) {
        const PedStmt &a = psl->entries[i1 - k], &b = psl->entries[i2 - k];
        if (a.type != b.type)
            return a.type > b.type ? 1 : -1;
        if (a.sid != b.sid)
            return a.sid > b.sid ? 1 : -1;
        if (a.value != b.value)
            return a.value > b.value ? 1 : -1;
    }
    if (n1 != n2)
        return n1 > n2 ? 1 : -1;
    return 0;
}

// ---------------------------------------------------------------- filters

int PedStmtList_stop_filter(const PedStmtList *, const void *, uint32_t)
{
    return 0;
}

int PedStmtList_scripttag_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    if (t == PED_SCRIPT)
        return 1;
    // In a language system the script tag stands two places before the PED_LANGSYS statement and
    // the language tag one place before. The limit on istmt keeps istmt + 2 from wrapping to the
    // start of the list.
    return t == PED_TAG && istmt < 0xFFFFFFFDu && typeAt(psl, istmt + 2) == PED_LANGSYS;
}

int PedStmtList_languagetag_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    if (t == PED_LANGUAGE)
        return 1;
    return t == PED_TAG && istmt < 0xFFFFFFFEu && typeAt(psl, istmt + 1) == PED_LANGSYS;
}

int PedStmtList_feablock_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    const PedStmt *s = stmtAt(psl, istmt);
    if (!s || s->type != PED_FEATURE)
        return 0;
    // The optional cntx points to the SISid of the wanted feature; null accepts each feature
    // block.
    return !cntx || s->sid == *static_cast<const SISid *>(cntx);
}

int PedStmtList_lookup_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    return t == PED_LOOKUP_STANDALONE || t == PED_LOOKUP_FEATURE;
}

int PedStmtList_topblock_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    return t == PED_FEATURE || t == PED_LOOKUP_STANDALONE;
}

int PedStmtList_ruleblock_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    int t = typeAt(psl, istmt);
    return t == PED_FEATURE || t == PED_LOOKUP_STANDALONE || t == PED_LOOKUP_FEATURE;
}

int PedStmtList_lookupflag_filter(const PedStmtList *psl, const void *, uint32_t istmt)
{
    return typeAt(psl, istmt) == PED_LOOKUPFLAG;
}

int PedStmtList_fealangsys_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    const PedStmt *s = stmtAt(psl, istmt);
    if (!s)
        return 0;
    // Script and language statements pass whatever name is asked for, because they decide which
    // language system the lookups after them belong to. The name in cntx narrows only the lookup
    // blocks and lookup uses.
    if (s->type == PED_SCRIPT || s->type == PED_LANGUAGE)
        return 1;
    if (s->type != PED_LOOKUP_FEATURE && s->type != PED_LOOKUP_USE)
        return 0;
    return !cntx || s->sid == *static_cast<const SISid *>(cntx);
}

int PedStmtList_toplangsys_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    if (typeAt(psl, istmt) != PED_LANGSYS)
        return 0;
    if (!cntx)
        return 1;
    // The script and language tags stand in the two statements before this one, so the first two
    // indexes cannot be checked by name.
    if (istmt < 2)
        return 0;
    const SISid *names = static_cast<const SISid *>(cntx);
    SISid script = psl->entries[istmt - 2].sid, lang = psl->entries[istmt - 1].sid;
    // cntx holds two names, script and then language, and SI_NO_SID in either place accepts any
    // value there.
    return (names[0] == SI_NO_SID || names[0] == script) && (names[1] == SI_NO_SID || names[1] == lang);
}

int PedStmtList_sid_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    const PedStmt *s = stmtAt(psl, istmt);
    // Without a name nothing passes, unlike the block filters above, where a null cntx accepts
    // every name.
    return s && cntx && s->sid == *static_cast<const SISid *>(cntx);
}

int PedStmtList_stmt_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    // cntx points to the index of a sample statement, and those with equal content pass, the
    // sample itself included. PedStmtList_index_filter below accepts only the very same index.
    return stmtAt(psl, istmt) && cntx && PedStmtList_compare(psl, *static_cast<const uint32_t *>(cntx), istmt) == 0;
}

int PedStmtList_index_filter(const PedStmtList *psl, const void *cntx, uint32_t istmt)
{
    return stmtAt(psl, istmt) && cntx && istmt == *static_cast<const uint32_t *>(cntx);
}
