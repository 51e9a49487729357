// Releasing the AAT and variation table models.
#include <cstdlib>

#include "ttaat.h"
#include "zynmalloc.h"

// Frees the in-memory models of the AAT and variation tables from the inside out: nested buffers
// first, then the arrays that point to them, then the table struct. The table routines take the
// address of the owner's pointer, return at once when that address or the pointer itself is null,
// and finish by handing the same address to fifa. Lookups are embedded in several models, so their
// owners empty them through the shared helper before releasing the memory that contains them.
void SfntFreeLookup(SfntAatLookup *l)
{
    if (!l)
        return;
    fifa(&l->lookupHeader);
    fifa(&l->lookupSegments);
    // Callers here pass a lookup that is a member of a larger struct, so only its contents go;
    // zeroed counts no longer describe the released segments.
    l->unitSize = l->nUnits = 0;
}

void SfntFreeStateTable(SfntStateTable **ppState)
{
    if (!ppState || !*ppState)
        return;
    SfntStateTable *s = *ppState;
    // classArray and stateArray are reachable only through these intermediate structs, so they
    // must be freed before the structs are.
    if (s->pClassSub)
        free(s->pClassSub->classArray);
    if (s->pStateArray)
        free(s->pStateArray->stateArray);
    fifa(&s->pClassSub);
    fifa(&s->pStateArray);
    fifa(&s->pEntrySub);
    fifa(ppState);
}

void SfntFreeIntBsln(SfntBslnTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntFreeLookup(&(*pp)->lookup);
    fifa(pp);
}

void SfntFreeIntCvar(SfntCvarTable **pp)
{
    if (!pp || !*pp)
        return;
    // Testing the array inside the loop condition makes a null array count as empty, whatever
    // variationCount says.
    for (uint32_t i = 0; (*pp)->variation && i < (*pp)->variationCount; ++i) {
        free((*pp)->variation[i].packedData);
        free((*pp)->variation[i].coordinates);
    }
    fifa(&(*pp)->variation);
    fifa(pp);
}

void SfntFreeIntFdsc(SfntFdscTable **pp)
{
    if (!pp || !*pp)
        return;
    fifa(&(*pp)->array);
    fifa(pp);
}

void SfntFreeIntFeat(SfntFeatTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntFeatTable *t = *pp;
    // The feature names and the set records have separate counts, and their inner lists must go
    // before the outer arrays that hold the pointers.
    for (uint32_t i = 0; t->pSfntFeatureNameArrays && i < t->featureNameCount; ++i)
        free(t->pSfntFeatureNameArrays[i].pSfntSettingNameArrays);
    for (uint32_t i = 0; t->pSfntSetRecords && i < t->featureSetCount; ++i)
        free(t->pSfntSetRecords[i].pSfntSetPairs);
    fifa(&t->pSfntFeatureNameArrays);
    fifa(&t->pSfntSetRecords);
    fifa(pp);
}

void SfntFreeIntFvar(SfntFvarTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntFvarTable *t = *pp;
    for (uint32_t i = 0; t->instance && i < t->instanceCount; ++i)
        free(t->instance[i].Coord);
    fifa(&t->instance);
    fifa(&t->axis);
    fifa(&t->tupleCoor);
    fifa(pp);
}

void SfntFreeIntGvar(SfntGvarTable **pp)
{
    if (!pp || !*pp)
        return;
    fifa(&(*pp)->sharedTuples);
    fifa(&(*pp)->offsets);
    fifa(&(*pp)->tupleVariationCount);
    fifa(pp);
}

// Empties one direction's data but does not free h, which is a member of SfntJustTable.
static void freeJustHeader(SfntJustHeader *h)
{
    SfntFreeLookup(&h->lookup);
    if (h->wdClusters)
        free(h->wdClusters->wdPairs);
    fifa(&h->wdClusters);
    if (SfntPCTable *pc = h->pcTable) {
        fifa(&pc->pclookupHeader);
        fifa(&pc->pclookupSegments);
        for (uint32_t i = 0; pc->pcaRecords.pcaSRecord && i < pc->pcaRecords.actionCount; ++i) {
            SfntPCASubRecord &r = pc->pcaRecords.pcaSRecord[i];
            // Of the three action data kinds, only Type0Data has a further buffer to free before
            // it is released itself.
            if (r.Type0Data)
                free(r.Type0Data->glyphs);
            fifa(&r.Type0Data);
            fifa(&r.Type1Data);
            fifa(&r.Type2Data);
        }
        fifa(&pc->pcaRecords.pcaSRecord);
    }
    fifa(&h->pcTable);
}

void SfntFreeIntJust(SfntJustTable **pp)
{
    if (!pp || !*pp)
        return;
    freeJustHeader(&(*pp)->horizTable);
    freeJustHeader(&(*pp)->vertTable);
    fifa(pp);
}

void SfntFreeIntLcar(SfntLcarTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntLcarTable *t = *pp;
    SfntFreeLookup(&t->lookup);
    for (uint32_t i = 0; t->entries && i < t->numEntries; ++i)
        free(t->entries[i].partials);
    fifa(&t->entries);
    fifa(pp);
}

void SfntFreeIntMort(SfntMortTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntMortTable *t = *pp;
    // Works through chains, then subtables, then each subtable's lookup and state table; an outer
    // array is released only after the loop over it ends.
    for (uint32_t i = 0; t->chain && i < t->nChains; ++i) {
        SfntMortChain &c = t->chain[i];
        for (uint32_t k = 0; c.subtable && k < c.nSubtables; ++k) {
            SfntFreeLookup(&c.subtable[k].lookup);
            SfntFreeStateTable(&c.subtable[k].stateTable);
        }
        fifa(&c.subtable);
        fifa(&c.mortFeat);
    }
    fifa(&t->chain);
    fifa(pp);
}

void SfntFreeIntOpbd(SfntOpbdTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntFreeLookup(&(*pp)->lookup);
    fifa(&(*pp)->entries);
    fifa(pp);
}

void SfntFreeIntProp(SfntPropTable **pp)
{
    if (!pp || !*pp)
        return;
    SfntFreeLookup(&(*pp)->lookup);
    fifa(pp);
}

static void freeTrackData(SfntTrackData *d)
{
    for (uint32_t i = 0; d->trackTable && i < d->nTracks; ++i)
        free(d->trackTable[i].trakValues);
    fifa(&d->trackTable);
    fifa(&d->sizeTable);
}

void SfntFreeIntTrak(SfntTrakTable **pp)
{
    if (!pp || !*pp)
        return;
    freeTrackData(&(*pp)->horizData);
    freeTrackData(&(*pp)->vertData);
    fifa(pp);
}
