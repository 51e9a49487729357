// 'GPOS' writer: the layout table writer frame with extension type 9 and the
// positioning subtable writers.
#include <cstdio>
#include <vector>

#include "ttgpos.h"
#include "ttutil.h"
#include "ttmessage.h"

namespace {

// A value record's device offset waiting for its device table, which is
// written after the rest of the subtable.
struct DeviceFix {
    // Position of the offset word in the output, counted from the start of the output and not of
    // the subtable.
    uint32_t field;
    const DeviceTable *dev;
    // Element of the model's Val array that receives the final offset, or null when the record has
    // no values. It points into the model, so that array must stay in place until flushDevices has
    // run.
    int16_t *store;
};
// The list belongs to one offset base: all its devices are flushed with the same start position,
// so fixes of different bases must not be mixed.
typedef std::vector<DeviceFix> DeviceFixes;

// Value record words; device elements become offsets to device tables
// written later by flushDevices (0 when the record has none).
uint32_t putValueRecord(LayoutOut &o, uint32_t pos, uint16_t format, ValueRecord *pV, DeviceFixes &fixes)
{
    // Val is packed: k advances for set format bits, not for all bits. With format 0x0044, bit 2
    // reads Val[0] and bit 6 reads Val[1].
    int k = 0;
    for (int b = 0; b < 8; b++) {
        if (!(format & (1u << b)))
            continue;
        // A missing record still produces its full number of words, as zeros, because readers find
        // the next record by a fixed size.
        int16_t v = pV && pV->Val ? pV->Val[k] : 0;
        // Bits 4 to 7 are the device offsets. Unlike Val, pDevice is indexed by the kind of device
        // and is not packed: bit 6 uses pDevice[2] whatever other bits are set.
        if (b >= 4) {
            const DeviceTable *d = pV ? pV->pDevice[b - 4] : nullptr;
            if (d)
                fixes.push_back({pos, d, pV->Val ? &pV->Val[k] : nullptr});
            else if (pV && pV->Val)
                pV->Val[k] = 0;
            // The word is zero until the device is placed, which also drops any old offset held in
            // the model. Without a device the zero stays as the null offset.
            v = 0;
        }
        pos = o.u16(pos, (uint16_t)v);
        k++;
    }
    return pos;
}

// Writes the queued device tables from pos on and fills in their offsets, counted from s. Must run
// after the rest of the table at s is laid out, since pos has to lie behind all of it.
uint32_t flushDevices(LayoutOut &o, uint32_t pos, uint32_t s, DeviceFixes &fixes, int16_t *st)
{
    for (const DeviceFix &f : fixes) {
        uint16_t off = 0;
        pos = LayoutPutChild(o, pos, f.field, s, &off, st,
                             [&](uint32_t at) { return IntExtDeviceTable(o, at, f.dev, st); });
        if (*st)
            return pos;
        // The model field is signed, so an offset above 32767 shows up negative there: 40000 is
        // stored as -25536, with the same 16 bits.
        if (f.store)
            *f.store = (int16_t)off;
    }
    // Emptying the list keeps a second flush from writing the same devices again.
    fixes.clear();
    return pos;
}

} // namespace

uint32_t IntExtPosLookupRecord(LayoutOut &o, uint32_t pos, const PosLookupRecord *p)
{
    pos = o.u16(pos, p->SequenceIndex);
    return o.u16(pos, p->LookupListIndex);
}

// Writes the value records, then the coverage, then the devices. Like the other subtable writers
// here it clears *st on entry, so a caller must test the status before calling the next writer or
// an earlier error is lost.
uint32_t IntExtGposLookupTypeSingleAdjustment(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    DeviceFixes fixes;
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable) {
        SingleAdjustPos1SubTab *p = static_cast<SingleAdjustPos1SubTab *>(pSTS->pSubTable);
        o.u16(s, 1);
        o.u16(s + 4, p->ValueFormat);
        // Format 1 has one value record for all covered glyphs, directly after the 6-byte header;
        // its length depends on ValueFormat, so the coverage goes wherever the record ends.
        pos = putValueRecord(o, s + 6, p->ValueFormat, p->Value, fixes);
        pos = LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
    } else if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        SingleAdjustPos2SubTab *p = static_cast<SingleAdjustPos2SubTab *>(pSTS->pSubTable);
        // The count written is the number of records that follow, so a null array has to give 0
        // and not ValueCount.
        uint16_t n = p->Value ? p->ValueCount : 0;
        o.u16(s, 2);
        o.u16(s + 4, p->ValueFormat);
        o.u16(s + 6, n);
        pos = s + 8;
        for (uint16_t i = 0; i < n; i++)
            pos = putValueRecord(o, pos, p->ValueFormat, &p->Value[i], fixes);
        pos = LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
    } else {
        ttMessage("<IntExtGposLookupTypeSingleAdjustment> unsupported format: %d\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    // After a failure the queued devices are dropped with the local list.
    if (*st)
        return pos;
    return flushDevices(o, pos, s, fixes, st);
}

// A value format of 0 adds no words. With ValueFormat1 4 and ValueFormat2 0 the record is 4 bytes:
// the second glyph and one advance.
static uint32_t IntExtPairValueRecord(LayoutOut &o, uint32_t pos, uint16_t ValueFormat1, uint16_t ValueFormat2,
                               PairValueRecord *r, DeviceFixes &fixes)
{
    pos = o.u16(pos, r->SecondGlyph);
    pos = putValueRecord(o, pos, ValueFormat1, r->Value1, fixes);
    return putValueRecord(o, pos, ValueFormat2, r->Value2, fixes);
}

// Format 1 lists glyph pairs in one PairSet per first glyph; format 2 is a full matrix of first
// class by second class. Devices in format 2 count their offsets from the subtable and are flushed
// at the end, while in format 1 they belong to their PairSet.
uint32_t IntExtGposLookupTypePairAdjustment(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    DeviceFixes fixes;
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable) {
        PairPositionFormat1Subtable *p = static_cast<PairPositionFormat1Subtable *>(pSTS->pSubTable);
        uint16_t n = p->PairSet && p->PairSetTab ? p->PairSetCount : 0;
        o.u16(s, 1);
        o.u16(s + 4, p->ValueFormat1);
        o.u16(s + 6, p->ValueFormat2);
        o.u16(s + 8, n);
        // The PairSets start behind the offset array: with 3 sets the header takes 10 + 6 = 16
        // bytes.
        pos = s + 10 + 2u * n;
        for (uint16_t i = 0; i < n && *st == 0; i++) {
            PairSetTable *ps = &p->PairSetTab[i];
            uint16_t nv = ps->PairValueRec ? ps->PairValueCount : 0;
            // A list per set, because the flush needs that set's start as its base. It stays empty
            // when neither format has device bits.
            DeviceFixes setFixes;
            auto pairSet = [&](uint32_t at) {
                at = o.u16(at, nv);
                for (uint16_t k = 0; k < nv; k++)
                    at = IntExtPairValueRecord(o, at, p->ValueFormat1, p->ValueFormat2, &ps->PairValueRec[k], setFixes);
                return at;
            };
            // With device tables the value records are complete only when the
            // devices are written: such PairSets are not shared. Their device
            // offsets count from the pair set's start, so its devices follow it.
            if ((p->ValueFormat1 | p->ValueFormat2) & 0x00F0) {
                // A failure shows up in *st, which is tested before the devices are flushed and
                // again by the loop condition.
                LayoutPutOffset(o, s + 10 + 2u * i, s, pos, &p->PairSet[i], st);
                const uint32_t set = pos;
                pos = pairSet(pos);
                if (*st == 0)
                    pos = flushDevices(o, pos, set, setFixes, st);
            } else {
                // Without devices the bytes of a set are final as soon as they are written, so
                // equal sets can be found by comparison and written once.
                pos = LayoutPutChild(o, pos, s + 10 + 2u * i, s, &p->PairSet[i], st, pairSet);
            }
        }
        if (*st)
            return pos;
        pos = LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
    } else if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        PairPositionFormat2Subtable *p = static_cast<PairPositionFormat2Subtable *>(pSTS->pSubTable);
        uint16_t n1 = p->pClass1Record ? p->Class1Count : 0;
        o.u16(s, 2);
        o.u16(s + 4, p->ValueFormat1);
        o.u16(s + 6, p->ValueFormat2);
        o.u16(s + 12, n1);
        o.u16(s + 14, p->Class2Count);
        pos = s + 16;
        for (uint16_t i = 0; i < n1; i++) {
            // A null row is written as zeros. The matrix has no offsets, so a skipped row would
            // shift all later ones: with 3 second classes and one 2-byte value, cell [1][2] must
            // lie at 16 + (1 * 3 + 2) * 2 = 26.
            Class2Record *row = p->pClass1Record[i].pClass2Record;
            for (uint16_t k = 0; k < p->Class2Count; k++) {
                if (p->ValueFormat1)
                    pos = putValueRecord(o, pos, p->ValueFormat1, row ? &row[k].Value1 : nullptr, fixes);
                if (p->ValueFormat2)
                    pos = putValueRecord(o, pos, p->ValueFormat2, row ? &row[k].Value2 : nullptr, fixes);
            }
        }
        pos = LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
        // The status is tested between the tables so that a failed coverage or class definition
        // ends the subtable with its own error.
        if (*st == 0)
            pos = LayoutPutClassDef(o, pos, s + 8, s, p->ClassDefFormat1TabFormat, p->pClassDefFormat1Tab, &p->ClassDef1,
                              st);
        if (*st == 0)
            pos = LayoutPutClassDef(o, pos, s + 10, s, p->ClassDefFormat2TabFormat, p->pClassDefFormat2Tab, &p->ClassDef2,
                              st);
    } else {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    if (*st)
        return pos;
    return flushDevices(o, pos, s, fixes, st);
}

// Writes an anchor of 6, 8 or 10 bytes for format 1, 2 or 3, with format 3 devices behind it.
// Device offsets count from the anchor's own start, so equal anchors have equal bytes wherever
// they lie.
uint32_t IntExtAnchorTable(LayoutOut &o, uint32_t pos, AnchorTable *pA, int16_t *st)
{
    *st = 0;
    const uint32_t a = pos;
    uint16_t format = pA->AnchorFormat;
    if (format < 1 || format > 3) {
        // An unknown format still gives a well-formed format 1 anchor, but the error status stays
        // set and callers stop on it.
        format = 1;
        *st = TT_UNSUPPORTED_FORMAT_ERR;
    }
    o.u16(a, format);
    o.u16(a + 2, (uint16_t)pA->XCoordinate);
    pos = o.u16(a + 4, (uint16_t)pA->YCoordinate);
    // Format 2 adds the contour point index after the coordinates.
    if (format == 2)
        return o.u16(pos, pA->AnchorPoint);
    if (format != 3)
        return pos;
    pos = a + 10;
    int16_t s2 = 0;
    const DeviceTable *dx = pA->pXDeviceTable, *dy = pA->pYDeviceTable;
    // A device whose start and end size are both 0 counts as absent and gets the null offset.
    if (dx && (dx->StartSize || dx->EndSize)) {
        // Directly behind the 10-byte anchor, so this offset is 10 and needs no range check.
        pA->XDeviceTable = (uint16_t)(pos - a);
        pos = IntExtDeviceTable(o, pos, dx, &s2);
        if (s2) {
            *st = s2;
            return pos;
        }
    } else {
        pA->XDeviceTable = 0;
    }
    if (dy && (dy->StartSize || dy->EndSize)) {
        // The X device has a variable length, so this offset is checked. After an 8-byte X device
        // it is 18; without an X device it is 10.
        if (!LayoutOffset(a, pos, &pA->YDeviceTable, st))
            return pos;
        pos = IntExtDeviceTable(o, pos, dy, &s2);
        if (s2) {
            *st = s2;
            return pos;
        }
    } else {
        pA->YDeviceTable = 0;
    }
    // Both words are written last, once it is known which devices exist and where.
    o.u16(a + 6, pA->XDeviceTable);
    o.u16(a + 8, pA->YDeviceTable);
    return pos;
}

// Anchor at pos, its offset from base into fieldPos.
static uint32_t putAnchor(LayoutOut &o, uint32_t pos, uint32_t fieldPos, uint32_t base, AnchorTable *pA,
                          uint16_t *store, int16_t *st)
{
    // The anchor writer clears *st on entry, so callers of putAnchor must have handled earlier
    // errors.
    return LayoutPutChild(o, pos, fieldPos, base, store, st,
                          [&](uint32_t at) { return IntExtAnchorTable(o, at, pA, st); });
}

// Writes 4 bytes per covered glyph, an entry and an exit offset, followed by the anchors and then
// the coverage.
uint32_t IntExtGposCursivePosFormat1Subtable(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    CursivePosFormat1SubTable *p = static_cast<CursivePosFormat1SubTable *>(pSTS->pSubTable);
    uint16_t n = p->pEntryExitRecord ? p->EntryExitCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    pos = s + 6 + 4u * n;
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        EntryExitRecord *r = &p->pEntryExitRecord[i];
        // The model's offset doubles as the presence flag: 0 means no entry anchor. It is then
        // replaced by the new offset, which cannot be 0 because anchors lie behind the header, so
        // the model can be written again.
        if (r->EntryAnchorOff)
            pos = putAnchor(o, pos, s + 6 + 4u * i, s, &r->EntryAnchorTab, &r->EntryAnchorOff, st);
        else
            o.u16(s + 6 + 4u * i, 0);
        // Without this stop, writing the exit anchor would clear the error of the entry anchor.
        if (*st)
            break;
        if (r->ExitAnchorOff)
            pos = putAnchor(o, pos, s + 8 + 4u * i, s, &r->ExitAnchorTab, &r->ExitAnchorOff, st);
        else
            o.u16(s + 8 + 4u * i, 0);
    }
    if (*st)
        return pos;
    return LayoutPutCoverage(o, pos, s + 2, s, &p->CoverageTab, &p->CoverageOff, st);
}

uint32_t IntExtMarkArrayTable(LayoutOut &o, uint32_t pos, MarkArrayTable *pM, int16_t *st)
{
    *st = 0;
    const uint32_t m = pos;
    uint16_t n = pM->pMarkRecord ? pM->MarkCount : 0;
    o.u16(m, n);
    // A class and an anchor offset take 4 bytes per mark, so with 3 marks the anchors start at 14.
    // Their offsets count from the mark array, not from the subtable.
    pos = m + 2 + 4u * n;
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        MarkRecord *r = &pM->pMarkRecord[i];
        o.u16(m + 2 + 4u * i, r->Class);
        pos = putAnchor(o, pos, m + 4 + 4u * i, m, &r->Anchor, nullptr, st);
    }
    return pos;
}

// Writes a matrix of anchor offsets, one row per base glyph and one column per mark class, then
// the anchors. ClassCount must be the value in the subtable header, since readers use that to find
// a row.
uint32_t IntExtBaseArrayTable(LayoutOut &o, uint32_t pos, BaseArrayTable *pB, uint16_t ClassCount, int16_t *st)
{
    *st = 0;
    const uint32_t b = pos;
    uint16_t n = pB->pBaseRecord ? pB->BaseCount : 0;
    o.u16(b, n);
    pos = b + 2 + 2u * n * ClassCount;
    for (uint16_t i = 0; i < n && *st == 0; i++) {
        BaseRecord *r = &pB->pBaseRecord[i];
        for (uint16_t k = 0; k < ClassCount && *st == 0; k++) {
            // With 2 classes, base 3 and class 1 give cell 7 and the field at 2 + 14 = 16. The
            // cast keeps the product unsigned, as two large 16-bit counts can exceed a signed int.
            uint32_t field = b + 2 + 2u * ((uint32_t)i * ClassCount + k);
            // A zero offset in the model means that this base has no anchor for the class; the
            // cell must still be written to hold its place.
            if (!r->pBaseAnchor || !r->pBaseAnchor[k].BaseAnchor) {
                o.u16(field, 0);
                continue;
            }
            pos = putAnchor(o, pos, field, b, &r->pBaseAnchor[k].Anchor, nullptr, st);
        }
    }
    return pos;
}

// Also writes mark-to-mark subtables, which have the same layout with a second mark coverage in
// place of the base coverage.
uint32_t IntExtGposLookupTypeMarkToBase(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    MarkBasePosFormat1Subtable *p = static_cast<MarkBasePosFormat1Subtable *>(pSTS->pSubTable);
    o.u16(s, pSTS->SubstFormat);
    o.u16(s + 6, p->ClassCount);
    // The header is 12 bytes, and the coverages come directly behind it, before the two arrays.
    pos = LayoutPutCoverage(o, s + 12, s + 2, s, p->pMarkCoverageTable, &p->MarkCoverage, st);
    if (*st == 0)
        pos = LayoutPutCoverage(o, pos, s + 4, s, p->pBaseCoverageTable, &p->BaseCoverage, st);
    // The offset has to succeed first: the array writer clears *st and would hide an offset that
    // did not fit.
    if (*st == 0 && LayoutPutOffset(o, s + 8, s, pos, &p->MarkArray, st))
        pos = IntExtMarkArrayTable(o, pos, &p->MAT, st);
    if (*st == 0 && LayoutPutOffset(o, s + 10, s, pos, &p->BaseArray, st))
        pos = IntExtBaseArrayTable(o, pos, &p->BAT, p->ClassCount, st);
    return pos;
}

// Runs in two passes: the first places the LigatureAttach tables and reserves their offset
// matrices, the second writes the anchors and fills the matrices in. This keeps the attach tables
// close to the array start, whose 16-bit offsets must reach them all.
uint32_t IntExtLigArrayTable(LayoutOut &o, uint32_t pos, LigArrayTable *pL, uint16_t ClassCount, int16_t *st)
{
    *st = 0;
    const uint32_t l = pos;
    // Both arrays are needed, as the new offsets are stored back into pLigAttOff.
    uint16_t n = pL->pLigAttTab && pL->pLigAttOff ? pL->LigCount : 0;
    o.u16(l, n);
    pos = l + 2 + 2u * n;
    // The LigatureAttach tables back to back, then all anchors.
    std::vector<uint32_t> attach(n);
    for (uint16_t i = 0; i < n; i++) {
        if (!LayoutPutOffset(o, l + 2 + 2u * i, l, pos, &pL->pLigAttOff[i], st))
            return pos;
        attach[i] = pos;
        LigAttachTable *t = &pL->pLigAttTab[i];
        uint16_t nc = t->pComponentRecord ? t->ComponentCount : 0;
        o.u16(pos, nc);
        // With 2 ligatures of 3 components and 2 classes, each table takes 2 + 12 = 14 bytes: they
        // start at 6 and 20, and the anchors at 34.
        pos += 2 + 2u * nc * ClassCount;
    }
    for (uint16_t i = 0; i < n; i++) {
        LigAttachTable *t = &pL->pLigAttTab[i];
        // Must be the same count as in the first pass, which reserved the space for these cells.
        uint16_t nc = t->pComponentRecord ? t->ComponentCount : 0;
        for (uint16_t k = 0; k < nc; k++) {
            ComponentRecord *r = &t->pComponentRecord[k];
            for (uint16_t m = 0; m < ClassCount; m++) {
                uint32_t field = attach[i] + 2 + 2u * ((uint32_t)k * ClassCount + m);
                if (!r->LigAnchorOff || !r->pAnchor || !r->LigAnchorOff[m]) {
                    o.u16(field, 0);
                    continue;
                }
                // Anchor offsets count from their own attach table and not from the ligature
                // array: in the example above the first anchor of ligature 0 has offset 34 - 6 =
                // 28.
                pos = putAnchor(o, pos, field, attach[i], &r->pAnchor[m], nullptr, st);
                if (*st)
                    return pos;
            }
        }
    }
    return pos;
}

uint32_t IntExtGposLookupTypeMarkToLigature(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    MarkLigPosFormat1Subtable *p = static_cast<MarkLigPosFormat1Subtable *>(pSTS->pSubTable);
    o.u16(s, pSTS->SubstFormat);
    o.u16(s + 6, p->ClassCount);
    pos = LayoutPutCoverage(o, s + 12, s + 2, s, p->pMarkCoverageTable, &p->MarkCoverageOff, st);
    if (*st == 0)
        pos = LayoutPutCoverage(o, pos, s + 4, s, p->pLigCoverageTable, &p->LigCoverageOff, st);
    if (*st == 0 && LayoutPutOffset(o, s + 8, s, pos, &p->MarkArrayOff, st))
        pos = IntExtMarkArrayTable(o, pos, &p->MAT, st);
    if (*st == 0 && LayoutPutOffset(o, s + 10, s, pos, &p->LigArrayOff, st))
        pos = IntExtLigArrayTable(o, pos, &p->LArrT, p->ClassCount, st);
    return pos;
}

// Passed to LayoutPutRuleSet as the writer of one rule, so its parameters must keep the form that
// helper calls.
uint32_t IntExtPosClassRuleTable(LayoutOut &o, uint32_t pos, PosClassRuleTab *r, int16_t *st)
{
    *st = 0;
    return LayoutPutClassRule(o, pos, r->GlyphCount, r->Class, r->PosCount, r->pPosLookupRecord);
}

uint32_t IntExtPosClassSetTable(LayoutOut &o, uint32_t pos, PosClassSetTable *p, int16_t *st)
{
    *st = 0;
    return LayoutPutRuleSet(o, pos, p->PosClassRuleCnt, p->PosClassRule, p->pPosClassRuleTab, IntExtPosClassRuleTable,
                            st);
}

// Context subtables are written in three levels, each handing its child writer down: the subtable
// to the class set writer, and that to the rule writer.
uint32_t IntExtContextPosFormat2Subtable(LayoutOut &o, uint32_t pos, ContextPosFormat2Subtable *p, int16_t *st)
{
    *st = 0;
    return LayoutPutContextClass(o, pos, GposContextFields(p), IntExtPosClassSetTable, st);
}

uint32_t IntExtChainPosClassRuleSubTable(LayoutOut &o, uint32_t pos, ChainPosClassRuleSubTable *r, int16_t *st)
{
    *st = 0;
    return LayoutPutChainClassRule(o, pos, r->BacktrackGlyphCount, r->Backtrack, r->InputGlyphCount, r->Input,
                                   r->LookaheadGlyphCount, r->Lookahead, r->PosCount, r->pPosLookupRecord);
}

// The chained counterpart of IntExtPosClassSetTable, differing in the offset array and the rule
// writer it passes on.
uint32_t IntExtChainPosClassSetTable(LayoutOut &o, uint32_t pos, ChainPosClassSetTable *p, int16_t *st)
{
    *st = 0;
    return LayoutPutRuleSet(o, pos, p->ChainPosClassRuleCnt, p->ChainPosClassRuleOff, p->pChainPosClassRuleSubTable,
                            IntExtChainPosClassRuleSubTable, st);
}

uint32_t IntExtContextChainedPosFormat2Subtable(LayoutOut &o, uint32_t pos, ContextChainedPosFormat2Subtable *p,
                                                int16_t *st)
{
    *st = 0;
    return LayoutPutChainClass(o, pos, GposChainClassFields(p), IntExtChainPosClassSetTable, st);
}

// Format 3 has no rule sets, so no child writer is passed.
uint32_t IntExtChainContextPosFormat3SubTab(LayoutOut &o, uint32_t pos, ChainContextPosFormat3SubTab *p,
                                            int16_t *st)
{
    *st = 0;
    return LayoutPutChainCoverage(o, pos, GposChainCoverageFields(p), st);
}

// Subtable of a data type (1-8) at pos; inExt: inside a model extension lookup.
static uint32_t writeGposData(LayoutOut &o, uint32_t pos, uint16_t type, SubTableStruct *slot, bool inExt,
                              int16_t *st)
{
    *st = 0;
    switch (type) {
    case GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT:
        pos = IntExtGposLookupTypeSingleAdjustment(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGposLookupTypeSingleAdjustment %d\n", *st);
        return pos;
    case GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT:
        pos = IntExtGposLookupTypePairAdjustment(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGposLookupTypePairAdjustment %d\n", *st);
        return pos;
    case GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT:
        return IntExtGposCursivePosFormat1Subtable(o, pos, slot, st);
    // Both types use one writer, so a mark-to-mark slot must also hold a
    // MarkBasePosFormat1Subtable.
    case GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT:
    case GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT:
        pos = IntExtGposLookupTypeMarkToBase(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGposLookupTypeMarkToBase %d\n", *st);
        return pos;
    case GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT:
        pos = IntExtGposLookupTypeMarkToLigature(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGposLookupTypeMarkToLigature %d\n", *st);
        return pos;
    case GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING:
        // Formats 1 and 3 of this type are refused with an error, not skipped, so a lookup cannot
        // silently lose a subtable.
        if (slot->SubstFormat != 2 || !slot->pSubTable) {
            ttMessage("<SfntIntExtGpos> ERROR: cannot convert GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING other than format 2: "
                   "%d\n",
                   slot->SubstFormat);
            *st = TT_UNSUPPORTED_FORMAT_ERR;
            return pos;
        }
        return IntExtContextPosFormat2Subtable(o, pos, static_cast<ContextPosFormat2Subtable *>(slot->pSubTable), st);
    case GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING:
        if (slot->pSubTable && slot->SubstFormat == 2)
            return IntExtContextChainedPosFormat2Subtable(
                o, pos, static_cast<ContextChainedPosFormat2Subtable *>(slot->pSubTable), st);
        if (slot->pSubTable && slot->SubstFormat == 3)
            return IntExtChainContextPosFormat3SubTab(o, pos, static_cast<ChainContextPosFormat3SubTab *>(slot->pSubTable),
                                                      st);
        // inExt changes nothing but the prefix of this message.
        ttMessage("%s ERROR: cannot convert GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING other than format 2 or 3, found "
               "%d\n",
               inExt ? "<SfntIntExtGposExtended>" : "<SfntIntExtGpos>", slot->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    default:
        ttMessage("<SfntIntExtGpos> ERROR: cannot convert LookupType %d\n", type);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
}

// Unwraps an extension slot and writes just the data subtable inside it; the extension record
// itself is not written here.
static uint32_t writeGposSubtable(LayoutOut &o, uint32_t pos, uint16_t LookupType, SubTableStruct *pSTS, int16_t *st)
{
    if (LookupType == GPOS_LOOKUP_TYPE_EXTENSION) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
        // The range also rules out an extension inside an extension, as type 9 is above 8.
        if (!e->pSTS || e->ExtensionLookupType < 1 || e->ExtensionLookupType > 8) {
            ttMessage("<SfntIntExtGposExtended> ERROR: cannot convert extended LookupType %d\n", e->ExtensionLookupType);
            *st = TT_UNSUPPORTED_FORMAT_ERR;
            return pos;
        }
        return writeGposData(o, pos, e->ExtensionLookupType, e->pSTS, true, st);
    }
    return writeGposData(o, pos, LookupType, pSTS, false, st);
}

// The subtable writers store new offsets in the model while writing, so pSfntGpos is changed by
// the call and must not be shared with a concurrent reader.
int16_t SfntIntExtGposExtended(int32_t WriteExtended, SfntGposTable *pSfntGpos, uint8_t **ppGposTable,
                               uint32_t *pLen)
{
    return LayoutWriteTable(WriteExtended, pSfntGpos, ppGposTable, pLen, GPOS_LOOKUP_TYPE_EXTENSION,
                            writeGposSubtable,
                            "<SfntIntExtGposExtended> unexpected: pSubTabStr->SubstFormat != 1 (got %d)\n");
}
