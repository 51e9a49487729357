// 'GSUB' writer: the layout table writer frame with extension type 7 and the
// substitution subtable writers.
#include <cstdio>

#include "ttgsub.h"
#include "ttutil.h"
#include "ttmessage.h"

// Four bytes per record, the sequence position first and the lookup index after it, which is the
// order a layout engine expects.
uint32_t IntExtSubstLookupRecord(LayoutOut &o, uint32_t pos, const SubstLookupRecord *p)
{
    pos = o.u16(pos, p->SequenceIndex);
    return o.u16(pos, p->LookupListIndex);
}

// The coverage table goes last and its offset, counted from the subtable start s, into s + 2. In
// format 2 with three glyphs the count sits at s + 4, the glyphs at s + 6 to s + 11 and the
// coverage at s + 12. A refused format returns pos unchanged with nothing written.
uint32_t IntExtGsubLookupTypeSingle(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (!pSTS->pSubTable) {
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    if (pSTS->SubstFormat == 1) {
        SingleSubstFormat1SubTab *p = static_cast<SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        o.u16(s, 1);
        // The delta is stored modulo 65536: -3 goes out as 65533, and adding that to a glyph index
        // with 16-bit wrap-around gives the same glyph as subtracting 3.
        o.u16(s + 4, (uint16_t)p->DeltaGlyphID);
        return LayoutPutCoverage(o, s + 6, s + 2, s, &p->CoverTab, &p->Coverage, st);
    }
    if (pSTS->SubstFormat == 2) {
        SingleSubstFormat2SubTab *p = static_cast<SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        // A missing array has to count as empty: LayoutPutWords writes nothing for a null pointer,
        // so the model's own count would promise glyphs that do not follow it.
        uint16_t n = p->Substitute ? p->GlyphCount : 0;
        o.u16(s, 2);
        o.u16(s + 4, n);
        pos = LayoutPutWords(o, s + 6, p->Substitute, n);
        return LayoutPutCoverage(o, pos, s + 2, s, &p->CoverTab, &p->Coverage, st);
    }
    *st = TT_UNSUPPORTED_FORMAT_ERR;
    return pos;
}

uint32_t IntExtSequenceTable(LayoutOut &o, uint32_t pos, const SequenceTable *p)
{
    uint16_t n = p->Substitute ? p->GlyphCount : 0;
    pos = o.u16(pos, n);
    return LayoutPutWords(o, pos, p->Substitute, n);
}

uint32_t IntExtAlternateSetTable(LayoutOut &o, uint32_t pos, const AlternateSetTable *p)
{
    uint16_t n = p->Alternate ? p->GlyphCount : 0;
    pos = o.u16(pos, n);
    return LayoutPutWords(o, pos, p->Alternate, n);
}

uint32_t IntExtGsubLookupTypeMultiple(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    // pSubTable is untyped, so the format is settled before the cast below. A null record ends
    // here too, with the same message.
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttMessage("<IntExtGsubLookupTypeMultiple> Error: SubstFormat 1 expected, found %d !\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    MultipleSubstFormat1SubTable *p = static_cast<MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
    uint16_t n = p->Sequence && p->pSequenceTable ? p->SequenceCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    // The offset array has a fixed size, so its room is skipped first and the sequence tables
    // follow behind it. With n = 2 the offset fields sit at s + 6 and s + 8, and the first
    // sequence starts at s + 10.
    pos = s + 6 + 2u * n;
    for (uint16_t i = 0; i < n; i++) {
        pos = LayoutPutChild(o, pos, s + 6 + 2u * i, s, &p->Sequence[i], st,
                             [&](uint32_t at) { return IntExtSequenceTable(o, at, &p->pSequenceTable[i]); });
        // Leaving at the first failure matters: IntExtCoverageTable starts by setting the status
        // to 0, so going on to the coverage would wipe out the error of a sequence.
        if (*st)
            return pos;
    }
    return LayoutPutCoverage(o, pos, s + 2, s, &p->CoverTab, &p->Coverage, st);
}

uint32_t IntExtGsubLookupTypeAlternate(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttMessage("<IntExtGsubLookupTypeAlternate> Error: pSubTableStruct->SubstFormat == 1 expected, found %d !\n",
               pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    AlternateSubstFormat1SubTab *p = static_cast<AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
    uint16_t n = p->AlternateSetOffs && p->AlternateSet ? p->AlternateSetCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    pos = s + 6 + 2u * n;
    for (uint16_t i = 0; i < n; i++) {
        pos = LayoutPutChild(o, pos, s + 6 + 2u * i, s, &p->AlternateSetOffs[i], st,
                             [&](uint32_t at) { return IntExtAlternateSetTable(o, at, &p->AlternateSet[i]); });
        if (*st)
            return pos;
    }
    // The coverage hangs on a pointer here instead of lying inside the record. A null one comes
    // back from LayoutPutCoverage as TT_UNSUPPORTED_FORMAT_ERR.
    return LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
}

// CompCount includes the first component, which the coverage table supplies, so Component holds
// one glyph less. For a ligature of three glyphs the count is 3 and two words follow. The test for
// more than 1 also keeps a count of 0 from wrapping in the subtraction.
uint32_t IntExtLigatureTable(LayoutOut &o, uint32_t pos, const LigatureTable *p)
{
    pos = o.u16(pos, p->LigGlyph);
    pos = o.u16(pos, p->CompCount);
    if (p->CompCount > 1)
        pos = LayoutPutWords(o, pos, p->Component, p->CompCount - 1u);
    return pos;
}

// Offsets inside a set count from the set's own start, not from the subtable. The status is not
// cleared here, so the caller has to pass it in as 0, or the loop stops after its first ligature.
uint32_t IntExtLigatureSet(LayoutOut &o, uint32_t pos, LigatureSetTable *p, int16_t *st)
{
    const uint32_t s = pos;
    uint16_t n = p->LigatureTableOffs && p->Ligature ? p->LigatureCount : 0;
    o.u16(s, n);
    pos = s + 2 + 2u * n;
    for (uint16_t k = 0; k < n; k++) {
        pos = LayoutPutChild(o, pos, s + 2 + 2u * k, s, &p->LigatureTableOffs[k], st,
                             [&](uint32_t at) { return IntExtLigatureTable(o, at, &p->Ligature[k]); });
        if (*st)
            return pos;
    }
    return pos;
}

uint32_t IntExtGsubLookupTypeLigature(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    const uint32_t s = pos;
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttMessage("<IntExtGsubLookupTypeLigature> ERROR: cannot convert SubstFormat %d\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    LigatureSubstFormat1SubTab *p = static_cast<LigatureSubstFormat1SubTab *>(pSTS->pSubTable);
    uint16_t n = p->LigatureSetOffs && p->LigatureSet ? p->LigSetCount : 0;
    o.u16(s, 1);
    o.u16(s + 4, n);
    pos = s + 6 + 2u * n;
    // Two levels nest here: each set is written as a child of the subtable and writes its
    // ligatures as children of itself. An error from the inner level arrives through the same st
    // and ends this loop before the coverage is written.
    for (uint16_t i = 0; i < n; i++) {
        // The model's set offsets keep their values.
        pos = LayoutPutChild(o, pos, s + 6 + 2u * i, s, nullptr, st,
                             [&](uint32_t at) { return IntExtLigatureSet(o, at, &p->LigatureSet[i], st); });
        if (*st)
            return pos;
    }
    return LayoutPutCoverage(o, pos, s + 2, s, p->CoverageTab, &p->Coverage, st);
}

uint32_t IntExtSubClassRuleTab(LayoutOut &o, uint32_t pos, const SubClassRuleTab *r)
{
    return LayoutPutClassRule(o, pos, r->GlyphCount, r->Class, r->SubstCount, r->pSubstLookupRecord);
}

uint32_t IntExtSubClassSetTable(LayoutOut &o, uint32_t pos, SubClassSetTab *p, int16_t *st)
{
    // The rule writer is handed over as a callback that takes a status. IntExtSubClassRuleTab has
    // none to report, so the lambda takes the parameter and ignores it.
    return LayoutPutRuleSet(
        o, pos, p->SubClassRuleCnt, p->SubClassRule, p->pSubClassRuleTab,
        [](LayoutOut &o, uint32_t pos, SubClassRuleTab *r, int16_t *) { return IntExtSubClassRuleTab(o, pos, r); },
        st);
}

// Only the class-based format 2 is written. Formats 1 and 3 are refused with a message, and pos
// comes back unchanged, so nothing of them reaches the table.
uint32_t IntExtGsubLookupTypeContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    if (pSTS->SubstFormat != 2 || !pSTS->pSubTable) {
        ttMessage("Error: Unsupported SubstFormat %d in GsubLookupTypeContext\n", pSTS->SubstFormat);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        return pos;
    }
    ContextSubstFormat2Subtable *p = static_cast<ContextSubstFormat2Subtable *>(pSTS->pSubTable);
    return LayoutPutContextClass(o, pos, GsubContextFields(p), IntExtSubClassSetTable, st);
}

uint32_t IntExtChainSubClassRuleSubTable(LayoutOut &o, uint32_t pos, const ChainSubClassRuleTable *r, int16_t *st)
{
    *st = 0;
    return LayoutPutChainClassRule(o, pos, r->BacktrackGlyphCount, r->BackTrack, r->InputGlyphCount, r->Input,
                                   r->LookaheadGlyphCount, r->LookAhead, r->SubstCount, r->pSubstLookupRecord);
}

uint32_t IntExtChainSubClassSetTable(LayoutOut &o, uint32_t pos, ChainSubClassSetSubTable *p, int16_t *st)
{
    *st = 0;
    return LayoutPutRuleSet(o, pos, p->ChainSubClassRuleCnt, p->pChainSubClassRuleOff, p->pChainSubClassRuleSubTable,
                            IntExtChainSubClassRuleSubTable, st);
}

// Formats 2 (classes) and 3 (a coverage per position) are written, and each is tested together
// with its data pointer because the record type depends on the format. A record without data falls
// through to the refusal at the end.
uint32_t IntExtGsubLookupTypeChainingContext(LayoutOut &o, uint32_t pos, SubTableStruct *pSTS, int16_t *st)
{
    *st = 0;
    if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        ChainContextSubstFormat2SubTab *p = static_cast<ChainContextSubstFormat2SubTab *>(pSTS->pSubTable);
        return LayoutPutChainClass(o, pos, GsubChainClassFields(p), IntExtChainSubClassSetTable, st);
    }
    if (pSTS->SubstFormat == 3 && pSTS->pSubTable) {
        ChainContextSubstFormat3SubTab *p = static_cast<ChainContextSubstFormat3SubTab *>(pSTS->pSubTable);
        return LayoutPutChainCoverage(o, pos, GsubChainCoverageFields(p), st);
    }
    if (pSTS->SubstFormat == 1)
        ttMessage("Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !\n");
    else
        ttMessage("<IntExtGsubLookupTypeChainingContext>Error: unknown CHAINING_CONTEXT_SUBST_FORMAT: %d !\n",
               pSTS->SubstFormat);
    *st = TT_UNSUPPORTED_FORMAT_ERR;
    return pos;
}

// Subtable dispatch of the writer frame.
static uint32_t writeGsubSubtable(LayoutOut &o, uint32_t pos, uint16_t LookupType, SubTableStruct *pSTS,
                                  int16_t *st)
{
    *st = 0;
    bool inExt = false;
    uint16_t type = LookupType;
    SubTableStruct *slot = pSTS;
    // An extension lookup is unwrapped here: type and slot move on to the wrapped subtable, and
    // only its data is written. The extension header itself comes from writeSubtable, which has
    // also refused a null pSubTable before calling, so e needs no test.
    if (LookupType == GSUB_LOOKUP_TYPE_EXTENSION) {
        const ExtensionSubstFormat1SubTab *e = static_cast<const ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
        type = e->ExtensionLookupType;
        slot = e->pSTS;
        inExt = true;
        // The wrapped type has to be 1 to 6, so an extension inside an extension is refused. The
        // null test catches an extension whose inner record was never created, as
        // LayoutReadExtension leaves it after a bad type.
        if (type < 1 || type > 6 || !slot) {
            ttMessage("<SfntIntExtGsubExtended> ERROR: cannot convert extended LookupType %d\n", type);
            *st = TT_UNSUPPORTED_FORMAT_ERR;
            return pos;
        }
    }
    // Each writer sets st itself. A failure is logged here with the writer's name and handed on,
    // and writeSubtable then gives up the table.
    switch (type) {
    case GSUB_LOOKUP_TYPE_SINGLE:
        pos = IntExtGsubLookupTypeSingle(o, pos, slot, st);
        if (*st)
            ttMessage(inExt ? "Bad status from IntExtGsubLookupTypeSingle as extended looup.%d\n"
                         : "Bad status from IntExtGsubLookupTypeSingle %d\n",
                   *st);
        break;
    case GSUB_LOOKUP_TYPE_MULTIPLE:
        pos = IntExtGsubLookupTypeMultiple(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGsubLookupTypeMultiple %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_ALTERNATE:
        pos = IntExtGsubLookupTypeAlternate(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGsubLookupTypeAlternate %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_LIGATURE:
        pos = IntExtGsubLookupTypeLigature(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGsubLookupTypeLigature %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_CONTEXT:
        pos = IntExtGsubLookupTypeContext(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGsubLookupTypeContext %d\n", *st);
        break;
    case GSUB_LOOKUP_TYPE_CHAINING_CONTEXT:
        pos = IntExtGsubLookupTypeChainingContext(o, pos, slot, st);
        if (*st)
            ttMessage("Bad status from IntExtGsubLookupTypeChainingContext %d\n", *st);
        break;
    default:
        // A plain lookup gets here with a type that has no writer, such as 8. Wrapped types were
        // already limited to 1 to 6 above.
        ttMessage("<SfntIntExtGsubExtended> ERROR: cannot convert LookupType %d\n", type);
        *st = TT_UNSUPPORTED_FORMAT_ERR;
        break;
    }
    return pos;
}

// On entry *pLen is the first size to reserve for the output, on success the length of the new
// table. LayoutWriteTable does the work, and this call supplies GSUB's extension type, the
// subtable dispatch and the message for a bad extension format, which must take one integer.
int16_t SfntIntExtGsubExtended(int32_t WriteExtended, SfntGsubTable *pSfntGsub, uint8_t **ppGsubTable,
                               uint32_t *pLen)
{
    int16_t st = LayoutWriteTable(WriteExtended, pSfntGsub, ppGsubTable, pLen, GSUB_LOOKUP_TYPE_EXTENSION,
                                  writeGsubSubtable,
                                  "<SfntIntExtGsubExtended> unexpected: pSubTabStr->SubstFormat != 1 (got %d)\n");
    // The length is reported only on success, since a failed write need not have set *pLen to the
    // size of anything written.
    if (st == 0)
        ttMessage("Laenge der erzeugten GSUB: %d\n", (int)*pLen);
    return st;
}
