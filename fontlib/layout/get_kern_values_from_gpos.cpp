// Kerning pairs from the pair adjustment lookups of GPOS, as shaping applies
// them: the lookups that some feature references, each once, in the order of
// the lookup list; in a lookup the first subtable that applies to a pair
// gives its value (a format 1 subtable applies to the pairs it lists, a
// format 2 one to every pair whose left glyph its coverage holds, a zero
// value too), so a pair an earlier format 2 subtable covers is left out of
// the later ones; a pair's value is the sum of its lookups' XAdvances.
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "featurewriter.h"
#include "kerninfo.h"
#include "ttgpos.h"
#include "ttlayout.h"
#include "ttmaxp.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

// (left, right) -> first list position, over 16-bit glyph ids (open
// addressing, keys left << 16 | right); room is the arrays' capacity.
struct KernPairIndex {
    int32_t room = 0;
    bool failed = false;
    std::vector<uint32_t> keys;
    std::vector<int32_t> pos; // -1: empty slot
    size_t used = 0;
    // The pairs the list held before the walk: kept as they are.
    int32_t base = 0;
    // The lookup being walked: the left glyphs an earlier format 2 subtable
    // of it covered (their stamp the lookup's), and the pairs an earlier
    // format 1 subtable of it applied to.
    std::vector<uint32_t> covered;
    uint32_t stamp = 0;
    std::unordered_set<uint32_t> applied;

    void beginLookup(int32_t numGlyphs)
    {
        applied.clear();
        if (covered.size() < size_t(numGlyphs > 0 ? numGlyphs : 0) || covered.size() < 65536)
            covered.assign(65536, 0);
        if (++stamp == 0) {
            std::fill(covered.begin(), covered.end(), 0u);
            stamp = 1;
        }
    }
    bool isCovered(uint32_t left) const { return left < covered.size() && covered[left] == stamp; }
    void cover(uint32_t left)
    {
        if (left < covered.size())
            covered[left] = stamp;
    }

    static bool fits(int32_t left, int32_t right) { return left >= 0 && left < 65536 && right >= 0 && right < 65536; }
    static size_t hash(uint32_t key) { return size_t((key * 2654435761u) ^ (key >> 15)); }

    // The first position of the pair, or -1.
    int32_t find(uint32_t key) const
    {
        if (pos.empty())
            return -1;
        const size_t mask = pos.size() - 1;
        for (size_t s = hash(key) & mask;; s = (s + 1) & mask) {
            if (pos[s] < 0)
                return -1;
            if (keys[s] == key)
                return pos[s];
        }
    }
    // Enters the pair at position p unless it is held; false without memory.
    bool enter(uint32_t key, int32_t p)
    {
        if ((used + 1) * 2 > pos.size()) {
            std::vector<uint32_t> oldKeys;
            std::vector<int32_t> oldPos;
            try {
                const size_t n = pos.empty() ? 1024 : pos.size() * 2;
                oldKeys.swap(keys);
                oldPos.swap(pos);
                keys.assign(n, 0);
                pos.assign(n, -1);
            } catch (...) {
                return false;
            }
            used = 0;
            for (size_t s = 0; s < oldPos.size(); s++)
                if (oldPos[s] >= 0)
                    place(oldKeys[s], oldPos[s]);
        }
        place(key, p);
        return true;
    }

private:
    void place(uint32_t key, int32_t p)
    {
        const size_t mask = pos.size() - 1;
        size_t s = hash(key) & mask;
        for (; pos[s] >= 0; s = (s + 1) & mask)
            if (keys[s] == key)
                return;
        keys[s] = key;
        pos[s] = p;
        used++;
    }
};

namespace {

const char kTooLong[] = "kerning pair list too long or out of memory\n";

uint32_t keyOf(int32_t left, int32_t right) { return (uint32_t(left) << 16) | uint32_t(right); }

// Room for at least need pairs (doubling with an index, exactly without).
bool growTo(KernInfo *ki, KernPairIndex *idx, int64_t need)
{
    const int32_t room = idx ? idx->room : ki->currentPairs;
    if (need <= room)
        return true;
    if (need > kKernInfoMaxPairs)
        return false;
    int64_t n = need;
    if (idx) {
        n = int64_t(room) * 2;
        if (n < need)
            n = need;
        if (n < 256)
            n = 256;
        if (n > kKernInfoMaxPairs)
            n = kKernInfoMaxPairs;
    }
    int32_t *arr[3] = {nullptr, nullptr, nullptr};
    int32_t *old[3] = {ki->ileft, ki->iright, ki->iwert};
    for (int k = 0; k < 3; k++) {
        arr[k] = static_cast<int32_t *>(zynmalloc(size_t(n) * sizeof(int32_t)));
        if (!arr[k]) {
            for (int j = 0; j < k; j++)
                fifa(&arr[j]);
            return false;
        }
        if (ki->currentPairs > 0 && old[k])
            std::memcpy(arr[k], old[k], size_t(ki->currentPairs) * sizeof(int32_t));
    }
    fifa(&ki->ileft);
    fifa(&ki->iright);
    fifa(&ki->iwert);
    ki->ileft = arr[0];
    ki->iright = arr[1];
    ki->iwert = arr[2];
    if (idx)
        idx->room = int32_t(n);
    return true;
}

// Appends a pair in room already made; enters it in the index.
bool appendPair(KernInfo *ki, KernPairIndex *idx, int32_t left, int32_t right, int32_t value)
{
    const int32_t p = ki->currentPairs;
    ki->ileft[p] = left;
    ki->iright[p] = right;
    ki->iwert[p] = value;
    ki->currentPairs = p + 1;
    if (idx && KernPairIndex::fits(left, right) && idx->find(keyOf(left, right)) < 0 &&
        !idx->enter(keyOf(left, right), p))
        return false;
    return true;
}

bool stopped(const KernPairIndex *idx) { return idx && idx->failed; }

void fail(KernPairIndex *idx)
{
    if (idx)
        idx->failed = true;
}

const char *nameOf(char **psnames, int32_t gid) { return psnames && gid >= 0 ? psnames[gid] : nullptr; }

// Members of each class of an expansion, in listing order.
std::vector<std::vector<uint16_t>> membersByClass(const ExpClassDefTab *pex, int32_t classCount)
{
    std::vector<std::vector<uint16_t>> m(size_t(classCount > 0 ? classCount : 0));
    for (int32_t i = 0; i < pex->numGIDs; i++)
        if (pex->classarr[i] > 0 && pex->classarr[i] < classCount)
            m[pex->classarr[i]].push_back(pex->gidarr[i]);
    return m;
}

size_t distinctCount(const std::vector<uint16_t> &v)
{
    std::vector<bool> seen(65536, false);
    size_t n = 0;
    for (uint16_t g : v)
        if (!seen[g]) {
            seen[g] = true;
            n++;
        }
    return n;
}

// Adds a value to the pair (appended when new; a pair the list held before
// the walk is kept as it is); false when the list cannot grow.
bool contribute(KernInfo *ki, KernPairIndex *idx, int32_t left, int32_t right, int32_t value)
{
    const int32_t at = idx->find(keyOf(left, right));
    if (at >= 0) {
        if (at >= idx->base)
            ki->iwert[at] += value;
        return true;
    }
    return growTo(ki, idx, int64_t(ki->currentPairs) + 1) && appendPair(ki, idx, left, right, value);
}

void pairFormat1(const PairPositionFormat1Subtable *t, KernInfo *ki, KernPairIndex *idx)
{
    if (!t->PairSetTab)
        return;
    int32_t nCoverage = 0;
    GetNumberOfCoverageValues(t->CoverageTab, &nCoverage);
    for (uint16_t i = 0; i < t->PairSetCount && int32_t(i) < nCoverage && !stopped(idx); i++) {
        int32_t left = -1;
        GetSingleCoverageValue(t->CoverageTab, i, &left);
        if (left < 0 || left > 0xFFFF || idx->isCovered(uint32_t(left)))
            continue;
        const PairSetTable &ps = t->PairSetTab[i];
        for (uint16_t j = 0; ps.PairValueRec && j < ps.PairValueCount; j++) {
            const uint32_t key = keyOf(left, ps.PairValueRec[j].SecondGlyph);
            // Applied by an earlier subtable of the lookup (or listed twice).
            if (!idx->applied.insert(key).second)
                continue;
            int32_t v = 0, st = 1;
            getValueRecord(t->ValueFormat1, ps.PairValueRec[j].Value1, &v, &st);
            if (st == 0 && !contribute(ki, idx, left, ps.PairValueRec[j].SecondGlyph, v)) {
                fail(idx);
                return;
            }
        }
    }
}

void pairFormat2(const PairPositionFormat2Subtable *t, int32_t NumGlyphs, KernInfo *ki, KernPairIndex *idx)
{
    int32_t nCoverage = 0;
    uint16_t *coverage = ExpandCoverageTable(t->CoverageTab, &nCoverage);
    std::vector<uint8_t> inCoverage(65536, 0);
    for (int32_t i = 0; i < nCoverage; i++)
        inCoverage[coverage[i]] = 1;
    ExpClassDefTab *first = t->pClass1Record ? ExpandClassDefinitionTable(t->ClassDefFormat1TabFormat,
                                                                          t->pClassDefFormat1Tab, NumGlyphs)
                                             : nullptr;
    ExpClassDefTab *second = first ? ExpandClassDefinitionTable(t->ClassDefFormat2TabFormat, t->pClassDefFormat2Tab,
                                                                NumGlyphs)
                                   : nullptr;
    if (first && second && ClassDefAndCoverageTable(first, t->CoverageTab) == 0) {
        std::vector<std::vector<uint16_t>> lefts = membersByClass(first, t->Class1Count);
        std::vector<std::vector<uint16_t>> rights = membersByClass(second, t->Class2Count);
        if (!lefts.empty())
            lefts[0].assign(first->gidarrzeroandcovtab, first->gidarrzeroandcovtab + first->numGIDsClass0AndCovTab);
        if (!rights.empty() && second->gidarrzero)
            rights[0].assign(second->gidarrzero, second->gidarrzero + second->numGIDsClass0);
        // Left glyphs the subtable applies to: in its coverage, not covered
        // by an earlier format 2 subtable of the lookup.
        for (std::vector<uint16_t> &l : lefts)
            l.erase(std::remove_if(l.begin(), l.end(),
                                   [&](uint16_t g) { return !inCoverage[g] || idx->isCovered(g); }),
                    l.end());
        for (uint16_t c1 = 0; c1 < t->Class1Count && !stopped(idx); c1++) {
            const Class2Record *row = t->pClass1Record[c1].pClass2Record;
            if (!row || lefts[c1].empty())
                continue;
            for (uint16_t c2 = 0; c2 < t->Class2Count && !stopped(idx); c2++) {
                int32_t v = 0, st = 1;
                getValueRecord(t->ValueFormat1, &row[c2].Value1, &v, &st);
                // A zero value applies too (and blocks), but adds nothing.
                if (st != 0 || v == 0)
                    continue;
                const std::vector<uint16_t> &L = lefts[c1], &R = rights[c2];
                if (R.empty())
                    continue;
                // So many distinct pairs can never fit: stop before adding them.
                if (double(distinctCount(L)) * double(distinctCount(R)) > double(kKernInfoMaxPairs)) {
                    fail(idx);
                    break;
                }
                for (uint16_t l : L)
                    for (uint16_t r : R)
                        if (!idx->applied.count(keyOf(l, r)) && !contribute(ki, idx, l, r, v)) {
                            fail(idx);
                            break;
                        }
            }
        }
    }
    FreeExpClassDefTab(&first);
    FreeExpClassDefTab(&second);
    // The subtable applies to every left glyph of its coverage: later ones
    // of the lookup do not.
    for (int32_t i = 0; i < nCoverage; i++)
        idx->cover(coverage[i]);
    fifa(&coverage);
}

// A walk state for one of the steps called alone (no index given): the list
// as it is is the walk's base.
struct OwnIndex {
    KernPairIndex own;
    KernPairIndex *idx;
    OwnIndex(KernInfo *ki, KernPairIndex *given) : idx(given ? given : &own)
    {
        if (given)
            return;
        own.room = ki->currentPairs;
        own.base = ki->currentPairs;
        for (int32_t i = 0; i < ki->currentPairs; i++)
            if (KernPairIndex::fits(ki->ileft[i], ki->iright[i]) && own.find(keyOf(ki->ileft[i], ki->iright[i])) < 0 &&
                !own.enter(keyOf(ki->ileft[i], ki->iright[i]), i))
                own.failed = true;
    }
};

} // namespace

void getValueRecord(uint16_t ValueFormat, const ValueRecord *pValue, int32_t *kerningwert, int32_t *status)
{
    *status = 1;
    if (!(ValueFormat & 0x0004) || !pValue || !pValue->Val)
        return;
    const int n = ((ValueFormat & 0x0001) ? 1 : 0) + ((ValueFormat & 0x0002) ? 1 : 0);
    *kerningwert = pValue->Val[n];
    *status = 0;
}

int32_t InsertKerningWert(KernInfo *ki, int32_t left, int32_t right, int32_t kerningwert, char **psnames,
                          KernPairIndex *idx)
{
    int32_t found = -1;
    if (idx && KernPairIndex::fits(left, right))
        found = idx->find(keyOf(left, right));
    else
        for (int32_t i = 0; i < ki->currentPairs; i++)
            if (ki->ileft[i] == left && ki->iright[i] == right) {
                found = i;
                break;
            }
    if (found >= 0) {
        const int32_t kept = ki->iwert[found];
        const char *ln = nameOf(psnames, left), *rn = nameOf(psnames, right);
        if (kept == kerningwert) {
            if (ln && rn)
                ttMessage("Duplicate kerning value skipped: %s (GID %d) <---> %s (GID %d) kerning %d\n", ln, left, rn,
                          right, kerningwert);
            else
                ttMessage("Duplicate kerning value skipped: GID %d <---> GID %d kerning %d\n", left, right,
                          kerningwert);
        } else if (ln && rn)
            ttMessage("Different kerning value skipped: %s (GID %d) <---> %s (GID %d) kerning %d, kept %d\n", ln,
                      left, rn, right, kerningwert, kept);
        else
            ttMessage("Different kerning value skipped: GID %d <---> GID %d kerning %d, kept %d\n", left, right,
                      kerningwert, kept);
        return 0;
    }
    if (!growTo(ki, idx, int64_t(ki->currentPairs) + 1) || !appendPair(ki, idx, left, right, kerningwert))
        return 3;
    return 0;
}

int32_t getPairAdjustmentPosSubTab(const SubTableStruct *pSTS, int32_t NumGlyphs, char **psnames, KernInfo *ki,
                                   KernPairIndex *idx)
{
    (void)psnames;
    OwnIndex w(ki, idx);
    if (!pSTS || stopped(w.idx))
        return 0;
    if (!idx)
        w.idx->beginLookup(NumGlyphs);
    // Format 2 takes the XAdvance of any first value format (an XPlacement
    // or YAdvance beside it is not the pair's kerning); no XAdvance, nothing.
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable)
        pairFormat1(static_cast<const PairPositionFormat1Subtable *>(pSTS->pSubTable), ki, w.idx);
    else if (pSTS->SubstFormat == 2 && pSTS->pSubTable)
        pairFormat2(static_cast<const PairPositionFormat2Subtable *>(pSTS->pSubTable), NumGlyphs, ki, w.idx);
    else
        ttMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected ! \n");
    return 0;
}

// Pair adjustment lookups, and pair adjustment subtables inside extension
// lookups (type 9 with inner type 2), which contribute as type 2 would.
int32_t getLookupTableGPOS(const LookupTable *pLookup, int32_t NumGlyphs, char **psnames, KernInfo *ki,
                           KernPairIndex *idx)
{
    if (!pLookup || !pLookup->pSTS)
        return 0;
    OwnIndex w(ki, idx);
    w.idx->beginLookup(NumGlyphs);
    for (uint16_t i = 0; i < pLookup->SubTableCount && !stopped(w.idx); i++) {
        const SubTableStruct *s = &pLookup->pSTS[i];
        if (pLookup->LookupType == 2)
            getPairAdjustmentPosSubTab(s, NumGlyphs, psnames, ki, w.idx);
        else if (pLookup->LookupType == 9 && s->pSubTable) {
            const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(s->pSubTable);
            if (e->ExtensionLookupType == 2 && e->pSTS)
                getPairAdjustmentPosSubTab(e->pSTS, NumGlyphs, psnames, ki, w.idx);
        }
    }
    return 0;
}

// Marks the lookups a feature references (processed later, in the order of
// the lookup list, by getFeature_and_Lookup_ListTables_GPOS); called alone,
// with a null list of marks made by it, it walks them in that order.
int32_t getFeature_and_Lookup_Table_GPOS(const FeatureTable *pFeature, const LookupListTable *pLookupList,
                                         int32_t NumGlyphs, char **psnames, uint8_t *lookupAlreadyProcessed,
                                         KernInfo *ki, KernPairIndex *idx)
{
    if (!pFeature || !pFeature->pLookupListIndex || !pLookupList || !pLookupList->pLookupTable)
        return 0;
    std::vector<uint8_t> own;
    uint8_t *marks = lookupAlreadyProcessed;
    if (!marks) {
        own.assign(pLookupList->LookupCount, 0);
        marks = own.data();
    }
    for (uint16_t i = 0; i < pFeature->LookupCount; i++) {
        const uint16_t l = pFeature->pLookupListIndex[i];
        if (l < pLookupList->LookupCount && marks[l] == 0)
            marks[l] = 2; // wanted
    }
    if (lookupAlreadyProcessed)
        return 0;
    OwnIndex w(ki, idx);
    for (uint16_t l = 0; l < pLookupList->LookupCount && !stopped(w.idx); l++)
        if (marks[l] == 2)
            getLookupTableGPOS(&pLookupList->pLookupTable[l], NumGlyphs, psnames, ki, w.idx);
    return 0;
}

int32_t getFeature_and_Lookup_ListTables_GPOS(const FeatureListTable *pFeatureList,
                                              const LookupListTable *pLookupList, int32_t NumGlyphs,
                                              char **psnames, KernInfo *ki, KernPairIndex *idx)
{
    if (!pFeatureList || !pFeatureList->pFeatureRecord || !pLookupList)
        return 0;
    OwnIndex w(ki, idx);
    uint8_t *flags = static_cast<uint8_t *>(zynmalloc(size_t(pLookupList->LookupCount)));
    if (!flags) {
        fail(w.idx);
        return 0;
    }
    // Every lookup some feature references, once, in shaping order: the
    // order of the lookup list.
    for (uint16_t f = 0; f < pFeatureList->FeatureCount; f++)
        getFeature_and_Lookup_Table_GPOS(&pFeatureList->pFeatureRecord[f].FeatTable, pLookupList, NumGlyphs,
                                         psnames, flags, ki, w.idx);
    for (uint16_t l = 0; l < pLookupList->LookupCount && !stopped(w.idx); l++)
        if (flags[l] == 2) {
            getLookupTableGPOS(&pLookupList->pLookupTable[l], NumGlyphs, psnames, ki, w.idx);
            flags[l] = 1;
        }
    fifa(&flags);
    return 0;
}

int32_t get_kern_values_from_gpos(SfntDataPtr pSfnt, KernInfo *ki, char **psnames)
{
    SfntDirEntryPtr e = nullptr;
    if (!pSfnt || !ki || !SfntGetTabPtr(pSfnt, strToInt32("maxp"), &e) || !e->ExtTable) {
        ttMessage("cannot get MAXP Table - NumOfGlyphs \n");
        return 1;
    }
    SfntMaxProfile *maxp = nullptr;
    if (TTFailed(SfntExtIntMaxpNew(e->ExtTable, &maxp, e->length)) || !maxp) {
        ttMessage("error during decode MAXP table.\n");
        return 1;
    }
    const int32_t NumGlyphs = maxp->numGlyphs;
    SfntFreeIntMaxp(&maxp);
    if (!SfntGetTabPtr(pSfnt, strToInt32("GPOS"), &e) || !e->ExtTable)
        return 2;
    SfntGposTable *gpos = nullptr;
    if (TTFailed(SfntExtIntGpos(e->ExtTable, &gpos, e->length)) || !gpos) {
        ttMessage("cannot get internal format gpos\n");
        return 1;
    }
    KernPairIndex idx;
    idx.room = ki->currentPairs;
    idx.base = ki->currentPairs;
    bool ok = true;
    try {
        for (int32_t i = 0; i < ki->currentPairs && ok; i++)
            if (KernPairIndex::fits(ki->ileft[i], ki->iright[i]) &&
                idx.find(keyOf(ki->ileft[i], ki->iright[i])) < 0)
                ok = idx.enter(keyOf(ki->ileft[i], ki->iright[i]), i);
    } catch (...) {
        ok = false;
    }
    if (ok)
        getFeature_and_Lookup_ListTables_GPOS(&gpos->FeatLisTab, &gpos->LookLisTab, NumGlyphs, psnames, ki, &idx);
    SfntFreeIntGpos(&gpos);
    if (!ok || idx.failed) {
        ttMessage(kTooLong);
        return 3;
    }
    return 0;
}

void ListValueRecord2feaNew(uint16_t ValueFormat, const int16_t *Val)
{
    int32_t v[4] = {0, 0, 0, 0};
    int n = 0;
    for (int b = 0; b < 4; b++)
        if (ValueFormat & (1u << b))
            v[b] = Val ? Val[n++] : 0;
    ttMessage("<%d %d %d %d>", v[0], v[1], v[2], v[3]);
}
