// 'GPOS' reader: bytes to the layout model with one record per positioning
// subtable. Subtables in formats the model does not hold become empty slots.
#include <cstdio>
#include <cstdlib>

#include "ttgpos.h"
#include "ttutil.h"
#include "zynmalloc.h"
#include "ttmessage.h"

// Reads a GPOS table into the layout model by giving the shared lookup readers fillSubTableGpos as
// callback. That function picks a reader by lookup type and then checks the result, noting damage
// on the cursor without changing the status. The subtable readers keep an unmoved copy of their
// cursor as the origin for offsets, while c walks through the bytes. They attach a record to its
// slot before filling it and set a count after its array exists, so a read that stops early leaves
// a consistent record. Extension subtables come back through fillSubTableGpos with the type they
// wrap.
int16_t SfntExtIntGpos(const uint8_t *pGposBuf, SfntGposTable **ppSfntGpos, uint32_t length)
{
    return LayoutReadTable(pGposBuf, length, ppSfntGpos, fillSubTableGpos, freeSubTableStructGpos);
}

// Starts at a lookup list instead of a whole table, with the same callback, so its subtables get
// the same checks as in SfntExtIntGpos.
int16_t fillLookupListTableGpos(TTCursor c, LookupListTable *pLLT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadLookupList(c, pLLT, fillSubTableGpos);
}

// Does the same for a single lookup whose first byte is where c stands.
int16_t fillLookupTableGpos(TTCursor c, LookupTable *pLT)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadLookup(c, pLT, fillSubTableGpos);
}

static int16_t readSubTableGpos(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS);

// Whether the classes a subtable gives stay below its class counts: a pair
// class or mark class beyond them names no record, and what it classes is
// lost (damage).
static bool classesInside(uint16_t LookupType, const SubTableStruct *pSTS)
{
    // A slot without a record has no classes to compare; whether it counts as damage is decided in
    // fillSubTableGpos.
    if (!pSTS->pSubTable)
        return true;
    if (LookupType == GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT && pSTS->SubstFormat == 2) {
        const auto *p = static_cast<const PairPositionFormat2Subtable *>(pSTS->pSubTable);
        // Classes run from 0 to the count minus 1, so a Class1Count of 3 admits 0, 1 and 2. The
        // largest class in use is enough to decide.
        return LayoutClassDefMax(p->ClassDefFormat1TabFormat, p->pClassDefFormat1Tab) < p->Class1Count &&
               LayoutClassDefMax(p->ClassDefFormat2TabFormat, p->pClassDefFormat2Tab) < p->Class2Count;
    }
    const MarkArrayTable *marks = nullptr;
    uint16_t classes = 0;
    // Both types are read by fillMarkToBaseSubTab into the same struct, so one cast serves both.
    if ((LookupType == GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT || LookupType == GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT) &&
        pSTS->SubstFormat == 1) {
        const auto *p = static_cast<const MarkBasePosFormat1Subtable *>(pSTS->pSubTable);
        marks = &p->MAT;
        classes = p->ClassCount;
    } else if (LookupType == GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT && pSTS->SubstFormat == 1) {
        const auto *p = static_cast<const MarkLigPosFormat1Subtable *>(pSTS->pSubTable);
        marks = &p->MAT;
        classes = p->ClassCount;
    }
    // marks stays null for the other lookup types and formats, which then pass. With a ClassCount
    // of 2, a mark of class 2 fails.
    for (uint16_t i = 0; marks && marks->pMarkRecord && i < marks->MarkCount; ++i)
        if (marks->pMarkRecord[i].Class >= classes)
            return false;
    return true;
}

static int32_t coverageCount(const CoverageTable *pCT);

// Whether a subtable has a record for every glyph of its coverages: a
// covered glyph past the records has no value, anchor or pair set, and what
// the font meant for it is lost (damage).
static bool recordsCoverGlyphs(uint16_t LookupType, const SubTableStruct *pSTS)
{
    if (!pSTS->pSubTable)
        return true;
    switch (LookupType) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
        if (pSTS->SubstFormat == 2) {
            const auto *p = static_cast<const SingleAdjustPos2SubTab *>(pSTS->pSubTable);
            // A missing array counts as no records. Five covered glyphs with 4 values fail, while
            // 4 glyphs with 5 values pass, because a surplus record loses nothing.
            return coverageCount(p->CoverageTab) <= (p->Value ? p->ValueCount : 0);
        }
        break;
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
        if (pSTS->SubstFormat == 1) {
            const auto *p = static_cast<const PairPositionFormat1Subtable *>(pSTS->pSubTable);
            return coverageCount(p->CoverageTab) <= (p->PairSetTab ? p->PairSetCount : 0);
        }
        break;
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT:
        if (pSTS->SubstFormat == 1) {
            const auto *p = static_cast<const CursivePosFormat1SubTable *>(pSTS->pSubTable);
            // The coverage is embedded in this record rather than pointed to, hence the address.
            return coverageCount(&p->CoverageTab) <= (p->pEntryExitRecord ? p->EntryExitCount : 0);
        }
        break;
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT: {
        if (pSTS->SubstFormat != 1)
            break;
        // The marks, and the bases (or ligatures) they attach to.
        const CoverageTable *marks, *bases;
        const MarkArrayTable *mat;
        int32_t records;
        // The two structs differ in layout, so the branches reduce them to the same four values
        // for one common test.
        if (LookupType == GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT) {
            const auto *p = static_cast<const MarkLigPosFormat1Subtable *>(pSTS->pSubTable);
            marks = p->pMarkCoverageTable, bases = p->pLigCoverageTable, mat = &p->MAT;
            records = p->LArrT.pLigAttTab ? p->LArrT.LigCount : 0;
        } else {
            const auto *p = static_cast<const MarkBasePosFormat1Subtable *>(pSTS->pSubTable);
            marks = p->pMarkCoverageTable, bases = p->pBaseCoverageTable, mat = &p->MAT;
            records = p->BAT.pBaseRecord ? p->BAT.BaseCount : 0;
        }
        // Both sides must be complete, since an attachment needs an anchor on the mark and one on
        // the glyph that carries it.
        return coverageCount(marks) <= (mat->pMarkRecord ? mat->MarkCount : 0) && coverageCount(bases) <= records;
    }
    default:
        break;
    }
    return true;
}

// Returns the reader's status unchanged; damage is noted only on the cursor. A fatal status skips
// both checks, as the record behind it may be incomplete.
int16_t fillSubTableGpos(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    const int16_t st = readSubTableGpos(c, LookupType, pSTS);
    // A subtable the model leaves out (or reads as empty) in a format GPOS
    // defines is an empty slot; in another format, or of no lookup type, it
    // is damage.
    static const uint8_t formats[10] = {0, 2, 2, 1, 1, 1, 1, 3, 3, 1};
    // The range test must precede the lookup in formats, which has entries for 0 to 9 only. A
    // single adjustment of format 3 exceeds 2 and is damage. A context subtable of format 1 is
    // within 3, so it becomes an empty slot without damage, although its reader refuses it.
    if (!LayoutFatal(st) && (LookupType < 1 || LookupType > 9 || pSTS->SubstFormat < 1 ||
                             pSTS->SubstFormat > formats[LookupType]))
        c.damage(0);
    else if (st == 0 && (!classesInside(LookupType, pSTS) || !recordsCoverGlyphs(LookupType, pSTS)))
        c.damage(0);
    return st;
}

// Chooses the reader by lookup type and passes its status on. SubstFormat is written by the chosen
// reader, and fillSubTableGpos relies on it afterwards.
static int16_t readSubTableGpos(TTCursor c, uint16_t LookupType, SubTableStruct *pSTS)
{
    switch (LookupType) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
        return fillSingleAdjPosSubTab(c, pSTS);
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
        return fillPairAdjPosSubTab(c, pSTS);
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT:
        return ExtIntGposCursivePosFormat1Subtable(c, pSTS);
    // Mark-to-mark has the same byte layout as mark-to-base; its base fields then describe the
    // marks that are attached to.
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT:
        return fillMarkToBaseSubTab(c, pSTS);
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT:
        return fillMarkToLigatureSubTab(c, pSTS);
    case GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING:
        return fillContextualPositioningSubtable(c, pSTS);
    case GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING:
        return fillChainedContextualPositioningSubtable(c, pSTS);
    case GPOS_LOOKUP_TYPE_EXTENSION:
        return fillPosTableExtension(c, pSTS);
    // Returns 0 and leaves the slot alone. The type is reported as damage by the range test in
    // fillSubTableGpos.
    default:
        ttMessage("<fillLookupTableGpos> unknown Lookup Type: %d !\n", LookupType);
        return 0;
    }
}

// The number of glyphs a coverage holds (0 for none).
static int32_t coverageCount(const CoverageTable *pCT)
{
    int32_t n = 0;
    // Other formats count as empty without asking GetNumberOfCoverageValues.
    if (pCT && pCT->pCoverageTable && (pCT->CoverageFormat == 1 || pCT->CoverageFormat == 2))
        GetNumberOfCoverageValues(pCT, &n);
    return n;
}

// Counts the set bits among the low eight; higher bits are ignored. 0x0005 gives 2, which makes a
// value record of 4 bytes.
int32_t NumOfValsInValueRecord(uint16_t ValueFormat)
{
    int32_t n = 0;
    for (int b = 0; b < 8; b++)
        if (ValueFormat & (1u << b))
            n++;
    return n;
}

// Takes c by reference so that the caller's cursor ends up behind the record and can read the next
// one. sub is the origin of the device offsets, which depends on the table that holds the record.
// Val is packed: entry k belongs to the k-th set bit, not to bit k.
int16_t fillValueRecord(TTCursor &c, const TTCursor &sub, uint16_t ValueFormat, ValueRecord *pV)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    int32_t n = NumOfValsInValueRecord(ValueFormat);
    // Room for the whole record is tested once, before memory is taken, so the reads in the loop
    // cannot run past the end.
    if (!c.fits((uint32_t)n, 2))
        return TT_SYNTAX_ERR;
    int16_t st = LayoutNew(c, &pV->Val, (size_t)n);
    if (st)
        return st;
    int k = 0;
    for (int b = 0; b < 8; b++) {
        // A clear bit takes neither bytes nor an entry in Val, so k must not advance.
        if (!(ValueFormat & (1u << b)))
            continue;
        pV->Val[k] = c.s16();
        // Bits 4 to 7 stand for device table offsets, and 0 means no table. A format of 0x0044
        // puts the advance in Val[0] and the offset in Val[1], and its table goes to pDevice[2],
        // since bit 6 less 4 is 2.
        if (b >= 4 && pV->Val[k]) {
            DeviceTable **pd = &pV->pDevice[b - 4];
            if ((st = LayoutNew(c, pd)) != 0)
                return st;
            // Val is signed but an offset is not: 0x8010 is stored as -32752, and the cast brings
            // back 32784.
            if ((st = (int16_t)ExtIntDeviceTable(LayoutAt(sub, (uint16_t)pV->Val[k]), *pd)) != 0)
                return st;
        }
        k++;
    }
    return 0;
}

// Format 1 holds one value for all covered glyphs, format 2 one value per coverage index. Another
// format is logged and returns 0 without a record.
int16_t fillSingleAdjPosSubTab(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    // Coverage and device offsets count from the start of the subtable, so this copy is taken
    // before the first read.
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        SingleAdjustPos1SubTab *p = nullptr;
        // The record is attached to the slot here, so the error returns below need not free it.
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        p->ValueFormat = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutNewCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
            return st;
        if ((st = LayoutNew(c, &p->Value)) != 0)
            return st;
        return fillValueRecord(c, sub, p->ValueFormat, p->Value);
    }
    if (pSTS->SubstFormat == 2) {
        SingleAdjustPos2SubTab *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->Coverage = c.u16();
        p->ValueFormat = c.u16();
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutNewCoverageAt(sub, p->Coverage, &p->CoverageTab)) != 0)
            return st;
        // The byte size of one record goes along with the count: 10 records of format 0x0005 take
        // 10 * 4 = 40 bytes.
        if ((st = LayoutRecords(c, n, 2u * NumOfValsInValueRecord(p->ValueFormat), &p->Value)) != 0)
            return st;
        p->ValueCount = n;
        // The records lie back to back, and the calls move c from one to the next.
        for (uint16_t i = 0; i < n; i++)
            if ((st = fillValueRecord(c, sub, p->ValueFormat, &p->Value[i])) != 0)
                return st;
        return 0;
    }
    ttMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n");
    ttMessage("unknown format identifier for single positioning subtable ! %d\n", pSTS->SubstFormat);
    return 0;
}

// Format 1 lists pairs by first glyph, format 2 by the classes of both glyphs. They agree on the
// first two words, which is why the coverage offset is read before the format is examined.
int16_t fillPairAdjPosSubTab(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    uint16_t covOff = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 1) {
        PairPositionFormat1Subtable *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->Coverage = covOff;
        if ((st = LayoutNewCoverageAt(sub, covOff, &p->CoverageTab)) != 0)
            return st;
        // With nothing covered no pair set can be reached, so the read ends here with success and
        // the rest of the record is not filled.
        if (coverageCount(p->CoverageTab) == 0)
            return 0;
        p->ValueFormat1 = c.u16();
        p->ValueFormat2 = c.u16();
        uint16_t n = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        if ((st = LayoutReadWords(c, n, &p->PairSet)) != 0)
            return st;
        if ((st = LayoutNew(c, &p->PairSetTab, n)) != 0)
            return st;
        p->PairSetCount = n;
        // A pair record is the second glyph plus both values. With formats 0x0004 and 0 it takes 2
        // + 2 = 4 bytes.
        uint32_t recBytes = 2 + 2u * (NumOfValsInValueRecord(p->ValueFormat1) + NumOfValsInValueRecord(p->ValueFormat2));
        for (uint16_t i = 0; i < n; i++) {
            PairSetTable *ps = &p->PairSetTab[i];
            // The device offsets of a pair set's value records count from
            // the pair set's start.
            const TTCursor set = LayoutAt(sub, p->PairSet[i]);
            // sc walks through the pairs while set stays put as the origin for their device
            // offsets.
            TTCursor sc = set;
            uint16_t nv = sc.u16();
            // An offset that points outside the subtable also shows up here, because LayoutAt's
            // result is not tested by itself.
            if (!sc.ok())
                return TT_SYNTAX_ERR;
            if ((st = LayoutRecords(sc, nv, recBytes, &ps->PairValueRec)) != 0)
                return st;
            ps->PairValueCount = nv;
            for (uint16_t k = 0; k < nv; k++) {
                PairValueRecord *r = &ps->PairValueRec[k];
                r->SecondGlyph = sc.u16();
                // Both values get a record even if their format is 0, so neither pointer depends
                // on the format.
                if ((st = LayoutNew(c, &r->Value1)) != 0 || (st = LayoutNew(c, &r->Value2)) != 0)
                    return st;
                // Value1 comes before Value2 in the bytes, and both calls move sc, so their order
                // must not change.
                if ((st = fillValueRecord(sc, set, p->ValueFormat1, r->Value1)) != 0 ||
                    (st = fillValueRecord(sc, set, p->ValueFormat2, r->Value2)) != 0)
                    return st;
            }
        }
        return 0;
    }
    if (pSTS->SubstFormat == 2) {
        PairPositionFormat2Subtable *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->PosFormat = 2;
        p->Coverage = covOff;
        if ((st = LayoutNewCoverageAt(sub, covOff, &p->CoverageTab)) != 0)
            return st;
        if (coverageCount(p->CoverageTab) == 0)
            return 0;
        p->ValueFormat1 = c.u16();
        p->ValueFormat2 = c.u16();
        p->ClassDef1 = c.u16();
        p->ClassDef2 = c.u16();
        uint16_t n1 = c.u16(), n2 = c.u16();
        if (!c.ok())
            return TT_SYNTAX_ERR;
        // Unlike in format 1 there is no second glyph here, since the position in the matrix names
        // both classes.
        uint32_t recBytes = 2u * (NumOfValsInValueRecord(p->ValueFormat1) + NumOfValsInValueRecord(p->ValueFormat2));
        // The matrix is measured as a whole before rows are allocated: 300 by 300 classes of 4
        // bytes need 360000 bytes. The product is formed in 64 bits because two 16-bit counts can
        // exceed int.
        if (!c.fits((uint64_t)n1 * n2, recBytes))
            return TT_SYNTAX_ERR;
        if ((st = LayoutNew(c, &p->pClass1Record, n1)) != 0)
            return st;
        p->Class1Count = n1;
        for (uint16_t i = 0; i < n1; i++) {
            if ((st = LayoutNew(c, &p->pClass1Record[i].pClass2Record, n2)) != 0)
                return st;
        }
        // One count describes all rows, so it is set only after the last row has its array.
        p->Class2Count = n2;
        // The file stores the matrix row by row, so the inner loop must run over the second class.
        // With 4 second classes, record (2, 1) is number 9, counted from 0.
        for (uint16_t i = 0; i < n1; i++)
            for (uint16_t k = 0; k < n2; k++) {
                Class2Record *r = &p->pClass1Record[i].pClass2Record[k];
                // A value whose format is 0 takes no bytes, so skipping the call leaves c in the
                // right place.
                if (p->ValueFormat1 && (st = fillValueRecord(c, sub, p->ValueFormat1, &r->Value1)) != 0)
                    return st;
                if (p->ValueFormat2 && (st = fillValueRecord(c, sub, p->ValueFormat2, &r->Value2)) != 0)
                    return st;
            }
        // These offsets count from sub, so c's position after the matrix does not matter.
        if ((st = ExtIntClassDefTab(LayoutAt(sub, p->ClassDef1), &p->pClassDefFormat1Tab)) != 0)
            return st;
        // The pointer alone does not tell which class definition layout it holds; classesInside
        // needs the format to read it.
        p->ClassDefFormat1TabFormat = ClassDefFormatOf(p->pClassDefFormat1Tab);
        if ((st = ExtIntClassDefTab(LayoutAt(sub, p->ClassDef2), &p->pClassDefFormat2Tab)) != 0)
            return st;
        p->ClassDefFormat2TabFormat = ClassDefFormatOf(p->pClassDefFormat2Tab);
        return 0;
    }
    ttMessage("Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !\n");
    ttMessage("unknown format identifier for pair positioning subtable ! %d\n", pSTS->SubstFormat);
    return 0;
}

// Formats 1 to 3 share the two coordinates; format 2 adds a contour point and format 3 two device
// tables. Fields a format lacks are not written.
int16_t get_anchor_table_values_new(TTCursor c, AnchorTable *pA)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor a = c;
    pA->AnchorFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Refused before the coordinates are read, so just the format is set. readAnchor turns a
    // non-fatal refusal into a missing anchor.
    if (pA->AnchorFormat < 1 || pA->AnchorFormat > 3) {
        ttMessage("get_anchor_table_values_new: AnchorFormat !=1/2 NOT YET IMPLEMENTED, found %d\n", pA->AnchorFormat);
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    pA->XCoordinate = c.s16();
    pA->YCoordinate = c.s16();
    if (pA->AnchorFormat == 2)
        pA->AnchorPoint = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pA->AnchorFormat != 3)
        return 0;
    pA->XDeviceTable = c.u16();
    pA->YDeviceTable = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    // Both device records are allocated even when an offset is 0. A non-null pointer therefore
    // does not mean that a table was read; the offset tells that.
    if ((st = LayoutNew(c, &pA->pXDeviceTable)) != 0 || (st = LayoutNew(c, &pA->pYDeviceTable)) != 0)
        return st;
    // Device offsets count from the anchor's own start, which a preserves.
    if (pA->XDeviceTable && (st = (int16_t)ExtIntDeviceTable(LayoutAt(a, pA->XDeviceTable), pA->pXDeviceTable)))
        return st;
    if (pA->YDeviceTable && (st = (int16_t)ExtIntDeviceTable(LayoutAt(a, pA->YDeviceTable), pA->pYDeviceTable)))
        return st;
    return 0;
}

// Anchor at off of base; only fatal statuses are passed on.
static int16_t readAnchor(const TTCursor &base, uint16_t off, AnchorTable *pA)
{
    int16_t st = get_anchor_table_values_new(LayoutAt(base, off), pA);
    // One unusable anchor is noted and passed over, so the other anchors of the subtable are still
    // read.
    if (st && !LayoutFatal(st))
        base.damage(off); // the anchor is left out: the table is damaged
    return LayoutFatal(st) ? st : 0;
}

// Reads an entry and an exit anchor for each covered glyph; record i belongs to coverage index i.
int16_t ExtIntGposCursivePosFormat1Subtable(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 1)
        return TT_UNSUPPORTED_FORMAT_ERR; // an empty slot; the rest of the table is read
    CursivePosFormat1SubTable *p = nullptr;
    int16_t st = LayoutNewSlotRecord(c, pSTS, &p);
    if (st)
        return st;
    p->PosFormat = 1;
    p->CoverageOff = c.u16();
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if ((st = fillCoverageTable(LayoutAt(sub, p->CoverageOff), &p->CoverageTab)) != 0)
        return st;
    // A record is two 2-byte anchor offsets, hence 4 bytes.
    if ((st = LayoutRecords(c, n, 4, &p->pEntryExitRecord)) != 0)
        return st;
    p->EntryExitCount = n;
    for (uint16_t i = 0; i < n; i++) {
        EntryExitRecord *r = &p->pEntryExitRecord[i];
        r->EntryAnchorOff = c.u16();
        r->ExitAnchorOff = c.u16();
        // Offset 0 means that the glyph has no entry anchor. EntryAnchorTab is then left alone, so
        // users must check the offset first.
        if (r->EntryAnchorOff && (st = readAnchor(sub, r->EntryAnchorOff, &r->EntryAnchorTab)) != 0)
            return st;
        if (r->ExitAnchorOff && (st = readAnchor(sub, r->ExitAnchorOff, &r->ExitAnchorTab)) != 0)
            return st;
    }
    return 0;
}

// Reads the class and anchor of each mark, with anchor offsets counted from the start of the mark
// array. covered serves for the message alone, and msg must take two int values.
static int16_t readMarkArray(const TTCursor &ma, MarkArrayTable *pM, int32_t covered, const char *msg)
{
    TTCursor c = ma;
    uint16_t n = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // A mismatch does not stop the read. recordsCoverGlyphs judges it later, and there only too
    // few records are damage.
    if (n != covered)
        ttMessage(msg, n, (int)covered);
    int16_t st = LayoutRecords(c, n, 4, &pM->pMarkRecord);
    if (st)
        return st;
    pM->MarkCount = n;
    for (uint16_t i = 0; i < n; i++) {
        MarkRecord *r = &pM->pMarkRecord[i];
        r->Class = c.u16();
        r->MarkAnchor = c.u16();
        if ((st = readAnchor(ma, r->MarkAnchor, &r->Anchor)) != 0)
            return st;
    }
    return 0;
}

// Format word of a mark attachment subtable: false (with the status to
// return) unless it is format 1; other formats become empty slots.
static bool markFormat1(TTCursor &c, SubTableStruct *pSTS, const char *fn, int16_t *st)
{
    // c is a reference, so the caller's cursor is left behind the format word, where
    // readMarkAttachHeader goes on.
    pSTS->SubstFormat = c.u16();
    *st = 0;
    if (!c.ok()) {
        *st = TT_SYNTAX_ERR;
        return false;
    }
    // *st is still 0 here, so the caller returns success with an empty slot.
    if (pSTS->SubstFormat != 1) {
        ttMessage("Error: <%s> GPOS pSubTableStruct->SubstFormat == 1 expected !\n", fn);
        ttMessage("unknown format identifier ! %d\n", pSTS->SubstFormat);
        return false;
    }
    return true;
}

// Mark attachment header after the format word: mark and base (ligature)
// coverage offsets, class count, mark and base (ligature) array offsets,
// with both coverages read.
static int16_t readMarkAttachHeader(TTCursor &c, const TTCursor &sub, uint16_t *markCovOff, CoverageTable **markCov,
                                    uint16_t *baseCovOff, CoverageTable **baseCov, uint16_t *classCount,
                                    uint16_t *markArrayOff, uint16_t *baseArrayOff)
{
    *markCovOff = c.u16();
    *baseCovOff = c.u16();
    *classCount = c.u16();
    *markArrayOff = c.u16();
    *baseArrayOff = c.u16();
    // One test after the five words is enough because the offsets are not followed before it.
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if ((st = LayoutNewCoverageAt(sub, *markCovOff, markCov)) != 0 ||
        (st = LayoutNewCoverageAt(sub, *baseCovOff, baseCov)) != 0)
        return st;
    return 0;
}

// Also serves mark-to-mark. The base array is a matrix of anchor offsets with one row per base
// glyph and one column per mark class.
int16_t fillMarkToBaseSubTab(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    int16_t st;
    if (!markFormat1(c, pSTS, "fillMarkToBaseSubTab", &st))
        return st;
    MarkBasePosFormat1Subtable *p = nullptr;
    if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
        return st;
    if ((st = readMarkAttachHeader(c, sub, &p->MarkCoverage, &p->pMarkCoverageTable, &p->BaseCoverage,
                                   &p->pBaseCoverageTable, &p->ClassCount, &p->MarkArray, &p->BaseArray)) != 0)
        return st;
    // ba stays at the start of the base array as origin for the anchor offsets, while b walks
    // through the matrix.
    TTCursor ba = LayoutAt(sub, p->BaseArray);
    TTCursor b = ba;
    uint16_t nb = b.u16();
    if (!b.ok())
        return TT_SYNTAX_ERR;
    int32_t covered = coverageCount(p->pBaseCoverageTable);
    if (nb != covered)
        ttMessage("Unexpected: pMBPF1S->BAT.BaseCount != num_vals_BaseCoverage %d %d\n", nb, (int)covered);
    // Three bases and 2 classes need 3 * 2 * 2 = 12 bytes. After this test the reads in the inner
    // loop need none.
    if (!b.fits((uint64_t)nb * p->ClassCount, 2))
        return TT_SYNTAX_ERR;
    if ((st = LayoutNew(c, &p->BAT.pBaseRecord, nb)) != 0)
        return st;
    p->BAT.BaseCount = nb;
    for (uint16_t i = 0; i < nb; i++) {
        BaseRecord *r = &p->BAT.pBaseRecord[i];
        if ((st = LayoutNew(c, &r->pBaseAnchor, p->ClassCount)) != 0)
            return st;
        for (uint16_t k = 0; k < p->ClassCount; k++) {
            BaseAnchorStruct *a = &r->pBaseAnchor[k];
            a->BaseAnchor = b.u16();
            // A zero offset means that marks of class k have no anchor on this base, and Anchor is
            // left unfilled.
            if (a->BaseAnchor && (st = readAnchor(ba, a->BaseAnchor, &a->Anchor)) != 0)
                return st;
        }
    }
    // The marks come last and need ClassCount for no step of their own; classesInside compares
    // their classes with it afterwards.
    return readMarkArray(LayoutAt(sub, p->MarkArray), &p->MAT, coverageCount(p->pMarkCoverageTable),
                         "Unexpected: pMBPF1S->MAT.MarkCount != num_vals_MarkCoverage %d %d\n");
}

// Goes one level deeper than mark-to-base: each ligature has components, and each component has
// one anchor per mark class.
int16_t fillMarkToLigatureSubTab(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    int16_t st;
    if (!markFormat1(c, pSTS, "fillMarkToLigatureSubTab", &st))
        return st;
    MarkLigPosFormat1Subtable *p = nullptr;
    if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
        return st;
    if ((st = readMarkAttachHeader(c, sub, &p->MarkCoverageOff, &p->pMarkCoverageTable, &p->LigCoverageOff,
                                   &p->pLigCoverageTable, &p->ClassCount, &p->MarkArrayOff, &p->LigArrayOff)) != 0)
        return st;
    TTCursor la = LayoutAt(sub, p->LigArrayOff);
    TTCursor l = la;
    uint16_t nl = l.u16();
    if (!l.ok())
        return TT_SYNTAX_ERR;
    int32_t covered = coverageCount(p->pLigCoverageTable);
    if (nl != covered)
        ttMessage("Unexpected: pMLPF1S->LArrT.LigCount != num_vals_LigCoverage %d %d\n", nl, (int)covered);
    if ((st = LayoutReadWords(l, nl, &p->LArrT.pLigAttOff)) != 0)
        return st;
    if ((st = LayoutNew(c, &p->LArrT.pLigAttTab, nl)) != 0)
        return st;
    p->LArrT.LigCount = nl;
    for (uint16_t i = 0; i < nl; i++) {
        LigAttachTable *t = &p->LArrT.pLigAttTab[i];
        // Ligature offsets count from the ligature array, but the anchor offsets inside count from
        // this ligature's own table, so each level keeps its own origin.
        TTCursor at = LayoutAt(la, p->LArrT.pLigAttOff[i]);
        TTCursor a = at;
        uint16_t nc = a.u16();
        // The component matrix is tested per ligature because the component counts differ. The
        // 64-bit product cannot overflow.
        if (!a.ok() || !a.fits((uint64_t)nc * p->ClassCount, 2))
            return TT_SYNTAX_ERR;
        if ((st = LayoutNew(c, &t->pComponentRecord, nc)) != 0)
            return st;
        t->ComponentCount = nc;
        for (uint16_t k = 0; k < nc; k++) {
            ComponentRecord *r = &t->pComponentRecord[k];
            // Takes one row and moves a to the next component. With 2 classes, the offsets of
            // component 1 are at bytes 6 and 8 of the ligature's table.
            if ((st = LayoutReadWords(a, p->ClassCount, &r->LigAnchorOff)) != 0)
                return st;
            if ((st = LayoutNew(c, &r->pAnchor, p->ClassCount)) != 0)
                return st;
            // Offset 0 leaves this component without an anchor for class m.
            for (uint16_t m = 0; m < p->ClassCount; m++)
                if (r->LigAnchorOff[m] && (st = readAnchor(at, r->LigAnchorOff[m], &r->pAnchor[m])) != 0)
                    return st;
        }
    }
    return readMarkArray(LayoutAt(sub, p->MarkArrayOff), &p->MAT, coverageCount(p->pMarkCoverageTable),
                         "Unexpected: pMLPF1S->MAT.MarkCount != num_vals_MarkCoverage %d %d\n");
}

// Binds the fields of this rule type to the shared class rule reader. It is passed as callback to
// LayoutReadRuleSet, so its signature must match.
static int16_t ExtIntPosClassRuleTab(TTCursor c, PosClassRuleTab *r)
{
    return LayoutReadClassRule(c, &r->GlyphCount, &r->Class, &r->PosCount, &r->pPosLookupRecord);
}

// Reads the rule offsets and then the rules of one class set, with ExtIntPosClassRuleTab called
// for the single rules.
static int16_t ExtIntPosClassSetTable(TTCursor c, PosClassSetTable *s)
{
    return LayoutReadRuleSet(c, &s->PosClassRuleCnt, &s->PosClassRule, &s->pPosClassRuleTab, ExtIntPosClassRuleTab);
}

// Reads the class-based format 2; other formats give an empty slot.
int16_t fillContextualPositioningSubtable(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    if (pSTS->SubstFormat != 2) {
        ttMessage("<fillContextualPositioningSubtable> Unsupported SubstFormat %d, 2 was expected.\n",
               pSTS->SubstFormat);
        // Returned before a record is allocated, so pSubTable is not set. fillSubTableGpos adds
        // damage unless the format is 1 or 3.
        return TT_UNSUPPORTED_FORMAT_ERR;
    }
    ContextPosFormat2Subtable *p = nullptr;
    int16_t st = LayoutNewSlotRecord(c, pSTS, &p);
    if (st)
        return st;
    p->PosFormat = 2;
    // c stands behind the format word and sub at the subtable's start, so the shared reader can
    // take fields from one and resolve offsets against the other.
    return LayoutReadContextClass(c, sub, GposContextFields(p), ExtIntPosClassSetTable);
}

// Binds the three glyph sequences (backtrack, input, lookahead) and the lookup records of a
// chained rule to the shared reader.
static int16_t ExtIntChainPosClassRuleSubTable(TTCursor c, ChainPosClassRuleSubTable *r)
{
    return LayoutReadChainClassRule(c, &r->BacktrackGlyphCount, &r->Backtrack, &r->InputGlyphCount, &r->Input,
                                    &r->LookaheadGlyphCount, &r->Lookahead, &r->PosCount, &r->pPosLookupRecord);
}

// The chained counterpart of ExtIntPosClassSetTable.
static int16_t ExtIntChainPosClassSetTable(TTCursor c, ChainPosClassSetTable *s)
{
    return LayoutReadRuleSet(c, &s->ChainPosClassRuleCnt, &s->ChainPosClassRuleOff, &s->pChainPosClassRuleSubTable,
                             ExtIntChainPosClassRuleSubTable);
}

// Reads format 2 (classes) and format 3 (one coverage per position) into different record types.
// SubstFormat is what tells later code which cast of pSubTable is right.
int16_t fillChainedContextualPositioningSubtable(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    TTCursor sub = c;
    pSTS->SubstFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st;
    if (pSTS->SubstFormat == 2) {
        ContextChainedPosFormat2Subtable *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->PosFormat = 2;
        return LayoutReadChainClass(c, sub, GposChainClassFields(p), ExtIntChainPosClassSetTable);
    }
    if (pSTS->SubstFormat == 3) {
        ChainContextPosFormat3SubTab *p = nullptr;
        if ((st = LayoutNewSlotRecord(c, pSTS, &p)) != 0)
            return st;
        p->PosFormat = 3;
        // Format 3 holds a single rule in the subtable itself, so there is no rule set callback to
        // pass.
        return LayoutReadChainCoverage(c, sub, GposChainCoverageFields(p));
    }
    ttMessage("<fillChainedContextualPositioningSubtable> unexpected SubstFormat %d, 2 expected.\n", pSTS->SubstFormat);
    // Format 1 ends here as an empty slot; a format of 0 or above 3 is also noted as damage by
    // fillSubTableGpos.
    return TT_UNSUPPORTED_FORMAT_ERR;
}

// Hands fillSubTableGpos on as callback, so a wrapped subtable passes the same class and coverage
// checks as a direct one.
int16_t fillPosTableExtension(TTCursor c, SubTableStruct *pSTS)
{
    TTBudgetScope budget(c, kTTBudgetLayout);
    return LayoutReadExtension(c, pSTS, GPOS_LOOKUP_TYPE_EXTENSION, fillSubTableGpos, "tteigpos: unexpected format %d",
                               "<fillPosTableExtension> unknown Lookup Type: %d !\n");
}

// Prints the fields present in a value record, using the packing of fillValueRecord. The names in
// words are in bit order, so the two must stay in step.
void ListValueRecord(const char *prefix, uint16_t ValueFormat, const ValueRecord *pV)
{
    static const char *const words[8] = {"Xplacement", "Yplacement", "Xadvance", "Yadvance",
                                         "Xpladevice", "Ypladevice", "Xadvdev", "Yadvdev"};
    int k = 0;
    for (int b = 0; b < 8; b++)
        if (ValueFormat & (1u << b)) {
            // k counts printed fields and b counts bits: for 0x0005, Xplacement shows Val[0] and
            // Xadvance Val[1]. A null record or a missing Val prints as 0.
            ttMessage("                %s %s %d\n", prefix, words[b], pV && pV->Val ? pV->Val[k] : 0);
            k++;
        }
}
