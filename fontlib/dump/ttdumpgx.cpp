// Text dumps of the AAT tables: lookup and state tables, feature names and
// the 'mort' table.
#include "ttdumpgx.h"

#include <cstring>

#include "ttaat.h"
#include "ttdump.h"
#include "ttmessage.h"
#include "ttname.h"

namespace
{

// Indexed by the feature type, in step with the rows of kFeatureSetting: a type added or moved
// here must be added or moved there too. ttdumpfeature looks up types 0 to 21 and uses its own
// "Unknown" for the others.
const char *const kFeatureType[23] = {"All typographic features ",
                                      "Ligature",
                                      "Cursive connection",
                                      "Letter Case",
                                      "Vertical substitution",
                                      "Rearrangement",
                                      "Number spacing",
                                      "Alternate forms, reserved by Apple Computer",
                                      "Smart swashes",
                                      "Diacritics",
                                      "Verical Position",
                                      "Fractions",
                                      "Diphthong ligatures, reserved by Apple Computer",
                                      "Overlapping characters",
                                      "Typographic extras",
                                      "Math extras",
                                      "Ornament sets",
                                      "Character alternatives",
                                      "Design complexity",
                                      "Style options",
                                      "Character shapes",
                                      "Number case",
                                      "Unknown"};

// Setting names by type; a setting a row does not list is "Unknown".
const char *const kFeatureSetting[23][16] = {
    {"Features On", "Features Off"},
    {"Required On", "Required Off", "Common On", "Common Off", "Rare On", "Rare Off", "Logotype On", "Logotype Off",
     "Rebus On", "Rebus Off", "Diphtong On", "Diphtong Off"},
    {"None", "Partial", "Full"},
    {"UpperLower", "AllCaps", "AllLower", "SmallCaps", "InitialCaps", "InitilalCaps and SmallCaps"},
    {"On", "Off"},
    {"On", "Off"},
    {"For Columns", "Proportional"},
    {"Engraved On", "Engraved Off", "Cursive On", "Cursive Off", "Sloped On", "Sloped Off", "Chancery On",
     "Chancery Off", "BookText On", "BookText Off", "DisplayText On", "DisplayText Off", "Illuminated On",
     "Illuminated Off", "Titling On", "Titling Off"},
    {"WordInitials On", "WordInitials Off", "WordFinals On", "WordFinals Off", "LineInitials On", "LineInitials Off",
     "LineFinals On", "LineFinals Off", "NonFinals On", "NonFinals Off"},
    {"Show", "Hide", "Decompose"},
    {"Normal", "Superiors", "Inferiors", "Ordinals"},
    {"DontForm", "FormVertical", "FormDiagonal"},
    {"On", "Off"},
    {"Prevent On", "Prevent Off"},
    {"HyphensToEmDash On", "HyphensToEmDash Off", "HyphenToEnDash On", "HyphenToEnDash Off", "UnslashedZero On",
     "UnslashedZero Off", "FormInterrobang On", "FormInterrobang Off", "SmartQuotes On", "SmartQuotes Off"},
    {"HyphenToMinus On", "HyphenToMinus Off", "AsteriskToMultiply On", "AsteriskToMultiply Off", "SlashToDivide On",
     "SlashToDivide Off", "InequalityLigatures On", "InequalityLigatures Off", "Exponentiation On",
     "Exponentiation Off"},
    {"None", "Dingbats", "PiCharacters", "Fleurons", "DecorativeBorders", "IntlSymbols", "MathSymbols"},
    {"NoAlternates"},
    {"DesignLevel 1", "DesignLevel 2", "DesignLevel 3", "DesignLevel 4", "DesignLevel 5"},
    {"NoStyle", "DisplayText", "EngravedText", "illuminatedCaps", "titlingCaps", "TallCaps"},
    {"traditional", "simplified"},
    {"OldStyle", "Lining"},
    {},
};

// Indexed by the low three bits of a subtable's coverage word. Those bits reach 7 but the names
// end at 4, so the index has to be tested first.
const char *const kMortSubtableFormat[5] = {"Indic-style rearrangement", "Contextual glyph substitution",
                                            "Ligature substitution", "unknown type",
                                            "Non-Contextual glyph substitution"};

// Writes a title, its rule and an empty line. The rule's length is passed by the caller and not
// measured, so it has to be adjusted when a title changes. The title goes through %s and may hold
// percent signs.
void heading(FILE *fp, const char *text, int dashes)
{
    std::fprintf(fp, "%s\n", text);
    ttdumpDashes(fp, dashes);
    std::fputc('\n', fp);
}

} // namespace

int16_t ttdumplookup(FILE *pDump, const char *FullName, uint16_t lookupFormat, const uint16_t *lookupHeader,
                     const uint8_t *lookupSegments, uint16_t numGlyphs)
{
    // With pDump the listing becomes part of a dump already in progress and FullName is not used;
    // without it the function opens a file of its own.
    FILE *fp = pDump ? pDump : ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpLookupListing(fp, nullptr, false, lookupFormat, lookupHeader, lookupSegments, numGlyphs);
    // Only a file opened here is closed here. A caller's file stays open for the sections that
    // follow, and the result is then plain success; otherwise the result is that of closing.
    return pDump ? int16_t(TTDUMP_OK) : ttdumpClose(fp);
}

void ttdumpfeature(FILE *fp, uint16_t type, uint16_t setting)
{
    const char *t = "Unknown", *s = "Unknown";
    // Both numbers are tested before either table is indexed, so a setting above 15 also makes the
    // type print as "Unknown". Type 1 with setting 2 gives "Ligature" and "Common On"; type 1 with
    // setting 20 gives "Unknown" twice, beside the true numbers.
    if (setting <= 15 && type <= 21) {
        t = kFeatureType[type];
        // Settings a row does not list are null pointers, because the rest of each row is
        // zero-filled. Type 4 with setting 5 keeps "Vertical substitution" as its type and leaves
        // the setting "Unknown".
        if (kFeatureSetting[type][setting])
            s = kFeatureSetting[type][setting];
    }
    std::fprintf(fp, "   FeatureType:    %8d ('%s')\n", (int)type, t);
    std::fprintf(fp, "   FeatureSetting: %8d ('%s')\n", (int)setting, s);
}

// Lists one state table in the order header, classes, states, entries. Each section depends on its
// offset in the header being non-zero, and `length` is where the table's last section ends.
// ttdumpmort calls it for subtables of format 1.
int16_t ttdumpstat(FILE *fp, const char *, const SfntStateTable *st, uint32_t, uint32_t length)
{
    // A missing file or state table is no error: nothing is written and the result is 0.
    if (!fp || !st)
        return 0;
    heading(fp, "   State table header", 18);
    std::fprintf(fp, "   StateSize:         %6d\n", (int)st->stateSize);
    std::fprintf(fp, "   ClassTable:        %6d\n", (int)st->classTable);
    std::fprintf(fp, "   stateArray:        %6d\n", (int)st->stateArray);
    std::fprintf(fp, "   entryTable:        %6d\n", (int)st->entryTable);
    std::fputc('\n', fp);
    // An offset of 0 means that there is no class subtable, and the whole section is left out.
    if (st->classTable) {
        const SfntClassSubtable *k = st->pClassSub;
        // If the offset is set but no class subtable was read, both values become 0. The loop
        // below then does not run, so its test of k->classArray does not touch a null k.
        const uint16_t first = k ? k->firstGlyph : 0, n = k ? k->nGlyphs : 0;
        heading(fp, "   Class subtable", 14);
        std::fprintf(fp, "   FirstGlyph:        %6d\n", (int)first);
        std::fprintf(fp, "   NGlyphs:           %6d\n", (int)n);
        std::fputc('\n', fp);
        heading(fp, "   ClassArray", 10);
        std::fputs("   Class Code Description:\n", fp);
        ttdumpDashes(fp, 23);
        std::fputs("   0 =        End of text\n   1 =        Out of bounds\n   2 =        Deleted\n"
                   "   3 =        End of line\n",
                   fp);
        // A state row has one cell per class, so the classes run from 0 to stateSize - 1 and the
        // font's own begin at 4. A stateSize of 6 prints "4 -> 5".
        std::fprintf(fp, "   4 -> %3d = Defined by font developer\n", (int)st->stateSize - 1);
        std::fputc('\n', fp);
        heading(fp, "   Glyph:                Class Code:", 33);
        std::fprintf(fp, "   %5d:", (int)first);
        for (uint32_t i = 0; i < n && k->classArray; ++i) {
            std::fprintf(fp, "%4d  ", (int)k->classArray[i]);
            // Ten codes to a line, each line led by the glyph its first code belongs to. With
            // first = 36 the second line starts after i = 9 and is labelled 36 + 9 + 1 = 46.
            if ((i + 1) % 10 == 0)
                std::fprintf(fp, "\n   %5d:", (int)(first + i + 1));
        }
        std::fputs("\n\n\n", fp);
    }
    // stateSize is the divisor below, so a size of 0 has to be kept out here.
    if (st->stateArray && st->stateSize) {
        // The states from the state array to the entry subtable (or to the
        // end the caller gives); what the table does not hold is not listed.
        const uint16_t end = st->entryTable ? st->entryTable : uint16_t(length & 0xFFFF);
        // The number of states is not stored but follows from the space between the two offsets.
        // With the state array at 40, the end at 76 and rows of 6 bytes, it is 36 / 6 = 6. Bytes
        // left over that do not fill a row are ignored.
        const uint16_t states = uint16_t(uint16_t(end - st->stateArray) / st->stateSize);
        const uint8_t *rows = st->pStateArray ? st->pStateArray->stateArray : nullptr;
        if (states) {
            heading(fp, "   StateArray", 10);
            static const char *const names[3] = {"start of text state", "start of line state", "in-word state"};
            for (uint32_t i = 0; i < states; ++i) {
                // The count above comes from header offsets alone, while numStates tells how many
                // rows were read. At the first row beyond them one note is written and the listing
                // of states ends.
                if (!rows || i >= st->numStates) {
                    ttdumpNote(fp);
                    break;
                }
                // The first three states have fixed names, the rest belong to the font. The offset
                // is counted from the start of the state table, as the header's offsets are: state
                // 2 of an array at 40 with 6-byte rows is at 52.
                std::fprintf(fp, "   %3d. State (%s)\t(Offset = %6d)\n", (int)i, i < 3 ? names[i] : "vendor specific",
                             (int)(st->stateArray + st->stateSize * i));
                ttdumpDashes(fp, 10);
                std::fputc('\n', fp);
                std::fprintf(fp, "   %5d:", 0);
                const uint8_t *row = rows + (size_t)st->stateSize * i;
                for (uint32_t j = 0; j < st->stateSize; ++j) {
                    // Cells are printed as signed bytes, so 0xFF appears as -1.
                    std::fprintf(fp, "%4d  ", (int)int8_t(row[j]));
                    if ((j + 1) % 10 == 0) {
                        std::fputc('\n', fp);
                        // A new label is written only if cells remain. A row of 12 breaks once and
                        // continues under label 10; a row of exactly 10 ends without an empty
                        // label.
                        if (j + 1 < st->stateSize)
                            std::fprintf(fp, "   %5d:", (int)(j + 1));
                    }
                }
                std::fputs("\n\n\n", fp);
            }
        }
    }
    if (st->entryTable) {
        heading(fp, "   Entry Subtable", 14);
        heading(fp, "   Entry:    Offset:    Action (hex):      Description:", 52);
        // An entry takes 4 bytes, and the entries are taken to fill the space up to `length`: with
        // the entry table at 76 and a length of 100 there are 24 / 4 = 6. The caller must
        // therefore pass the end of the entries as the length.
        const uint32_t entries = ((length - st->entryTable) & 0xFFFF) / 4;
        for (uint32_t i = 0; i < entries; ++i) {
            // As with the states, the count derived from the offsets may exceed what was read; one
            // note then ends the list.
            if (!st->pEntrySub || i >= st->numEntries) {
                ttdumpNote(fp);
                break;
            }
            const SfntEntrySubtable &e = st->pEntrySub[i];
            char text[256];
            if (e.flags == 0) {
                std::snprintf(text, sizeof text, "- No action");
            } else {
                // The two top bits are printed as actions and the low 14 bits as an offset: 0x8012
                // gives the push line and offset 18. The runs of blanks bring each following line
                // under the description column.
                std::snprintf(text, sizeof text, "%s%s- Offset from start of state table = %d",
                              (e.flags & 0x8000) ? "- Push this glyph onto the kerning stack\n"
                                                   "                                       "
                                                 : "",
                              (e.flags & 0x4000) ? "- Don't advance to the next glyph beforegoing to the new state\n"
                                                   "                                      "
                                                 : "",
                              (int)(e.flags & 0x3FFF));
            }
            std::fprintf(fp, "   %6d    %6d        %6x      %s\n", (int)i, (int)e.newState, (unsigned)e.flags, text);
        }
        std::fputs("\n\n\n", fp);
    }
    return 0;
}

// The body runs with the table that SfntExtIntMort converted; SfntFreeIntMort is handed over with
// it, so the body frees nothing. It walks chains, then each chain's features, then its subtables.
int16_t ttdumpmort(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntMortTable>(pSfnt, FullName, "mort", 25, SfntExtIntMort, SfntFreeIntMort,
                                      "   *** 'mort' - glyph metamorphosis     ***",
                                      [&](FILE *fp, SfntDirEntry *, SfntMortTable *t) {
        heading(fp, "   Glyph metamorphosis header", 26);
        std::fprintf(fp, "   Version:          %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   NChains:     %6d\n", (int)t->nChains);
        std::fputc('\n', fp);
        // The counts come from the table, the arrays from the reader. Each loop here tests its
        // array too, so a table with a count but no array shows the count and no items.
        for (uint32_t c = 0; c < t->nChains && t->chain; ++c) {
            const SfntMortChain &ch = t->chain[c];
            std::fprintf(fp, "   %3d. Chain\n", (int)(c + 1));
            ttdumpDashes(fp, 40);
            std::fputc('\n', fp);
            heading(fp, "   Chain header", 12);
            std::fprintf(fp, "   DefaultFlags:    %6d\n", (int)ch.defaultFlags);
            std::fprintf(fp, "   ChainLength:     %6d\n", (int)ch.chainLength);
            std::fprintf(fp, "   NFeatureEntries: %6d\n", (int)ch.nFeatureEntries);
            std::fprintf(fp, "   NSubtables:      %6d\n", (int)ch.nSubtables);
            std::fputc('\n', fp);
            heading(fp, "   Feature array", 13);
            for (uint32_t f = 0; f < ch.nFeatureEntries && ch.mortFeat; ++f) {
                const SfntMortFeature &fe = ch.mortFeat[f];
                std::fprintf(fp, "   %3d. Feature\n", (int)(f + 1));
                ttdumpDashes(fp, 12);
                std::fputc('\n', fp);
                // The names come from the tables that the feature sets of 'feat' use as well,
                // through the same function.
                ttdumpfeature(fp, fe.featureType, fe.featureSetting);
                std::fprintf(fp, "   EnableFlags:    %8x\n", (unsigned)fe.enableFlags);
                std::fprintf(fp, "   DisableFlags:   %8x\n", (unsigned)fe.disableFlags);
                std::fputc('\n', fp);
            }
            for (uint32_t s = 0; s < ch.nSubtables && ch.subtable; ++s) {
                const SfntMortSubtable &sub = ch.subtable[s];
                std::fprintf(fp, "   %3d. Metamorphosis subtable\n", (int)(s + 1));
                ttdumpDashes(fp, 27);
                std::fputc('\n', fp);
                heading(fp, "   Subtable header", 15);
                std::fprintf(fp, "      Length:          %8d\n", (int)sub.length);
                std::fprintf(fp, "      Coverage:        %8x\n", (unsigned)sub.coverage);
                std::fprintf(fp, "      SubFeatureFlags: %8x\n", (unsigned)sub.subFeatureFlags);
                std::fputc('\n', fp);
                // This value only serves the printed name. Which body is listed further down is
                // decided by sub.format, the reader's own field.
                const int format = sub.coverage & 7;
                // The top two bits are the text direction and the glyph order. A coverage of
                // 0x8004 reads as vertical, ascending, format 4 and "Non-Contextual glyph
                // substitution".
                std::fputs((sub.coverage & 0x8000) ? "   - Subtable of vertical text !\n"
                                                   : "   - Subtable of horizontal text !\n",
                           fp);
                std::fputs((sub.coverage & 0x4000) ? "   - Glyph array in descending order !\n"
                                                   : "   - Glyph array in ascending order !\n",
                           fp);
                std::fprintf(fp, "   - Subtable Format: %d\n", format);
                std::fprintf(fp, "   - (%s)\n", format <= 4 ? kMortSubtableFormat[format] : "unknown");
                std::fputc('\n', fp);
                if (sub.format == 1) {
                    // The offset of the substitution table serves as the length, since ttdumpstat
                    // lets the entry subtable run up to that position. With the full subtable
                    // length it would count the substitution table's bytes as entries.
                    ttdumpstat(fp, nullptr, sub.stateTable, 0, sub.substitutionTableOffset);
                    heading(fp, "   Substitution Table", 18);
                    std::fprintf(fp, "   NewState:      %6d\n", (int)sub.substTable.newState);
                    std::fprintf(fp, "   Flags:         %6x\n", (unsigned)sub.substTable.flags);
                    std::fprintf(fp, "   MarkOffset:    %6d\n", (int)sub.substTable.markOffset);
                    std::fprintf(fp, "   CurrentOffset: %6d\n", (int)sub.substTable.currentOffset);
                    std::fputc('\n', fp);
                } else if (sub.format == 4) {
                    // The lookup is written into the open file, so no file name is passed.
                    ttdumplookupmort(pSfnt, fp, nullptr, sub.lookup.lookupFormat, sub.lookup.lookupHeader,
                                     sub.lookup.lookupSegments, 0);
                } else {
                    // Other formats show only the subtable header written above and this line; the
                    // loop goes on with the next subtable.
                    std::fprintf(fp, "      Subtable Format %6d not implemented yet\n", (int)sub.format);
                    std::fputc('\n', fp);
                }
            }
        }
        std::fputs("\n\n", fp);
    });
}

// ---------------------------------------------------------------------------
// bsln, fdsc, feat, just
// ---------------------------------------------------------------------------

namespace
{

// Indexed by the table's format; ttdumpbsln tests for 0 to 3 before using it.
const char *const bslnFormats[4] = {"Distance-based, no mapping", "Distance-based, with mapping",
                                    "Control point-based, no mapping", "Control point-based, with mapping"};

// Used for the default baseline and for the row labels of the delta array, so it accepts any
// number and has a text for each.
const char *bslnname(uint32_t c)
{
    switch (c) {
    case 0:
        return "Roman baseline";
    case 1:
        return "Ideographic centered baseline";
    case 2:
        return "Ideographic low baseline";
    case 3:
        return "Hanging baseline";
    case 4:
        return "Math baseline";
    case 16:
        return "Centered vertical baseline";
    case 17:
        return "Offset vertical baseline";
    default:
        // Reached for every number without a case of its own: 5 to 15 and 18 to 31 count as
        // unassigned, and from 32 on, past the end of the delta array, the answer is "unknown".
        return c <= 31 ? "Currently unassigned horizontal baseline" : "unknown";
    }
}

const char *const justpriority[4] = {"Kashida priority", "White Space priority", "Inter-character priority",
                                     "Null priority"};
// Indexed by the action type of a postcompensation record; justPart tests for 0 to 4 first.
const char *const JustPCActionType[5] = {"Decomposition action", "Unconditional add glyph action",
                                         "Conditional add Glyph action", "Stretch glyph action",
                                         "Ductile glyph action"};

// The whole word is compared as a number and not split into bits, so 2 gives "Inter-character
// priority" while 0x1000 gives "unknown". The hex value is printed beside it in either case.
const char *priorityName(uint16_t v)
{
    return v <= 3 ? justpriority[v] : "unknown";
}

// The text of a name id, cut to the buffer; empty when the font has none.
struct NameText {
    // The text lives inside the object, so a pointer to it is good only as long as the object is.
    // Callers that need the name longer copy it out.
    char text[512];
    NameText(SfntDataPtr pSfnt, int32_t id) { ttgetnamebyid(pSfnt, id, text, sizeof text); }
};

// A 'feat' name index: the name of an id of 256 or more, else "invalid".
void featName(SfntDataPtr pSfnt, int16_t index, char *out, size_t size)
{
    // The index is signed here, so stored values of 0x8000 and above arrive as negative numbers
    // and are reported as "invalid" together with the ids below 256.
    if (index < 256) {
        std::snprintf(out, size, "invalid");
        return;
    }
    NameText n(pSfnt, index);
    // The copy is cut to the caller's buffer and always terminated. An id without a name leaves an
    // empty text, which is printed as ('').
    std::snprintf(out, size, "%s", n.text);
}

// Lists one direction of the 'just' table. Both directions have the same structure, so
// `horizontal` changes only headings and the width of the cluster number.
void justPart(FILE *fp, const SfntJustHeader &h, bool horizontal)
{
    std::fputs(horizontal ? "   Horizontal Justification Header\n   -------------------------------\n"
                          : "   Vertical Justification Header\n   -----------------------------\n",
               fp);
    std::fputc('\n', fp);
    std::fprintf(fp, "   JustClassTableOffset:  %6d\n", (int)h.justClassTableOffset);
    std::fprintf(fp, "   WdcTableOffset:        %6d\n", (int)h.wdcTableOffset);
    std::fprintf(fp, "   PcTableOffset:         %6d\n", (int)h.pcTableOffset);
    std::fprintf(fp, "   LookupTable Format:    %6d\n", (int)h.lookup.lookupFormat);
    std::fputc('\n', fp);
    // With an open file ttdumplookup neither opens nor closes anything, so the listing continues
    // in place and its result needs no test.
    ttdumplookup(fp, nullptr, h.lookup.lookupFormat, h.lookup.lookupHeader, h.lookup.lookupSegments, 0);
    heading(fp, "   Width Delta Clusters Subtable", 29);
    // Clusters that were not read count as 0, and this adjusted number is the one printed and
    // looped over. The line can thus show 0 where the table itself states more.
    const uint32_t n = h.wdClusters && h.wdClusters->wdPairs ? h.wdClusters->count : 0;
    std::fprintf(fp, "   Number of WidthDeltaClusters:  %6d\n", (int)n);
    std::fputc('\n', fp);
    // Clusters are numbered from 0 in the dump, whereas the action records further down are
    // numbered from 1.
    for (uint32_t k = 0; k < n; ++k) {
        const SfntWidthDeltaPair &p = h.wdClusters->wdPairs[k];
        if (horizontal)
            std::fprintf(fp, "   %3d. Cluster:\n   -------------\n", (int)k);
        else
            std::fprintf(fp, "   %4d. Cluster:\n   --------------\n", (int)k);
        std::fputc('\n', fp);
        std::fprintf(fp, "   JustClass:          %6d\n", (int)p.justClass);
        std::fprintf(fp, "   BeforeGrowLimit:    %6.2f\n", ttdumpFixed(p.wdRecord.beforeGrowLimit));
        std::fprintf(fp, "   BeforeShrinkLimit:  %6.2f\n", ttdumpFixed(p.wdRecord.beforeShrinkLimit));
        std::fprintf(fp, "   AfterGrowLimit:     %6.2f\n", ttdumpFixed(p.wdRecord.afterGrowLimit));
        std::fprintf(fp, "   AfterShrinkLimit:   %6.2f\n", ttdumpFixed(p.wdRecord.afterShrinkLimit));
        std::fprintf(fp, "   GrowFlags (hex):    %6x (%s)\n", (unsigned)p.wdRecord.growFlags,
                     priorityName(p.wdRecord.growFlags));
        std::fprintf(fp, "   ShrinkFlags (hex):  %6x (%s)\n", (unsigned)p.wdRecord.shrinkFlags,
                     priorityName(p.wdRecord.shrinkFlags));
    }
    // Postcompensation is optional and comes last, so leaving here skips nothing else. The offset
    // and the converted table are both needed, as the offset alone does not show that the reader
    // produced one.
    if (!h.pcTableOffset || !h.pcTable)
        return;
    const SfntPCTable &pc = *h.pcTable;
    std::fputs("\n\n", fp);
    heading(fp, "   Postcomensation Subtable", 24);
    ttdumplookup(fp, nullptr, pc.pclookupFormat, pc.pclookupHeader, pc.pclookupSegments, 0);
    heading(fp, "   Postcompensation Action Records:", 32);
    // Handled like the clusters: without the record array the count is taken as 0.
    const uint32_t na = pc.pcaRecords.pcaSRecord ? pc.pcaRecords.actionCount : 0;
    std::fprintf(fp, "   ActionCount:     %6d\n", (int)na);
    std::fputc('\n', fp);
    for (uint32_t a = 0; a < na; ++a) {
        const SfntPCASubRecord &r = pc.pcaRecords.pcaSRecord[a];
        std::fprintf(fp, "   %4d. Action:\n   -------------\n", (int)(a + 1));
        std::fputc('\n', fp);
        std::fprintf(fp, "   ActionClass:        %6d\n", (int)r.actionClass);
        std::fprintf(fp, "   ActionType:         %6d (%s)\n", (int)r.actionType,
                     r.actionType <= 4 ? JustPCActionType[r.actionType] : "unknown");
        std::fprintf(fp, "   ActionLength:       %6d\n", (int)r.actionLength);
        // Only decomposition actions (type 0) have their data listed. For the other types the
        // action ends with its length.
        if (r.actionType == 0 && r.Type0Data) {
            const SfntPCAType0 &d = *r.Type0Data;
            std::fprintf(fp, "   LowerLimit:         %6.2f\n", ttdumpFixed(d.lowerLimit));
            std::fprintf(fp, "   UpperLimit:         %6.2f\n", ttdumpFixed(d.upperLimit));
            std::fprintf(fp, "   Order:              %6d\n", (int)d.order);
            std::fprintf(fp, "   DecomposedCount:    %6d\n", (int)d.decomposedCount);
            std::fputc('\n', fp);
            heading(fp, "   Glyphs Array:", 13);
            // The glyph array is tested on each pass, so a record with a count but no glyphs
            // prints the heading with nothing below it.
            for (uint32_t g = 0; g < d.decomposedCount && d.glyphs; ++g)
                std::fprintf(fp, "   %6d\n", (int)d.glyphs[g]);
        }
    }
}

} // namespace

int16_t ttdumpbsln(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntBslnTable>(pSfnt, FullName, "bsln", 27, SfntExtIntBsln, SfntFreeIntBsln,
                                      "   ******** 'bsln' - basline table ********",
                                      [&](FILE *fp, SfntDirEntry *, SfntBslnTable *t) {
        heading(fp, "   Baseline table header", 21);
        std::fprintf(fp, "   Version:        %6.2f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:         %6d ('%s')\n", (int)t->format,
                     t->format <= 3 ? bslnFormats[t->format] : "unknown");
        std::fputc('\n', fp);
        heading(fp, "   Default Baseline", 16);
        // The default baseline is an index into the same numbering as the deltas, so bslnname
        // serves both.
        std::fprintf(fp, "   %6d  (%s)\n", (int)t->defaultBaseline, bslnname(t->defaultBaseline));
        std::fputs("\n\n", fp);
        heading(fp, "   Distance-based data", 19);
        // Only format 0 has its values listed. The other formats still show the version, the
        // format name and the default baseline, and then the line below.
        if (t->format == 0) {
            heading(fp, "   Delta array (Format0Parts)", 26);
            heading(fp, "   Deltas[i]:    Value:    Basline description:", 44);
            // The delta array has one value for each of the 32 baseline numbers, assigned or not,
            // so no count is read from the table.
            for (uint32_t i = 0; i < 32; ++i)
                std::fprintf(fp, "   %4d          %5u      %s\n", (int)i, (unsigned)t->deltas[i], bslnname(i));
        } else {
            std::fputc('\n', fp);
            std::fprintf(fp, "   Basline Table Format %d not implemeted yet !\n", (int)t->format);
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpfdsc(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntFdscTable>(pSfnt, FullName, "fdsc", 28, SfntExtIntFdsc, SfntFreeIntFdsc,
                                      "   *** 'fdsc' - Font Descriptors Table ****",
                                      [&](FILE *fp, SfntDirEntry *, SfntFdscTable *t) {
        heading(fp, "   Font descriptors table header", 29);
        std::fprintf(fp, "   Version:         %6.2f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   descriptorCount: %6d\n", (int)t->descriptorCount);
        std::fputc('\n', fp);
        heading(fp, "   Font descriptor array", 21);
        heading(fp, "   Tag:        Value:", 18);
        for (uint32_t i = 0; i < t->descriptorCount && t->array; ++i) {
            // Four characters of the tag and one more byte for the end of the text that
            // ttdumpTagText writes.
            char tag[5];
            ttdumpTagText(t->array[i].tag, tag);
            // Printing the tag by single characters keeps it four places wide, so that the values
            // stay in their column.
            std::fprintf(fp, "   %c%c%c%c        %6.2f\n", tag[0], tag[1], tag[2], tag[3], ttdumpFixed(t->array[i].value));
        }
        std::fputs("\n\n", fp);
    });
}

int16_t ttdumpfeat(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntFeatTable>(pSfnt, FullName, "feat", 29, SfntExtIntFeat, SfntFreeIntFeat,
                                      "   ****** 'feat' - feature name table *****",
                                      [&](FILE *fp, SfntDirEntry *, SfntFeatTable *t) {
        // One buffer serves all the names in this table. Each featName call overwrites the last
        // name, so it has to stay directly before the line that prints it.
        char name[512];
        heading(fp, "   Feature name table header", 25);
        std::fprintf(fp, "   Version:            %6.2f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   FeatureNameCount:   %6d\n", (int)t->featureNameCount);
        std::fprintf(fp, "   FeatureSetCount:    %6d\n", (int)t->featureSetCount);
        std::fprintf(fp, "   FeatureSetOffset:   %6d\n", (int)t->featureSetOffset);
        std::fputs("\n\n", fp);
        heading(fp, "   Feature name array and Setting name array", 41);
        // The features come first, each with its settings nested below; the set records, which
        // refer to features by type and setting number, follow in a loop of their own.
        for (uint32_t f = 0; f < t->featureNameCount && t->pSfntFeatureNameArrays; ++f) {
            const SfntFeatureNameArray &r = t->pSfntFeatureNameArrays[f];
            std::fprintf(fp, "   %3d. Feature:\n   -------------\n\n", (int)(f + 1));
            std::fprintf(fp, "   Feature :     %6d\n", (int)r.feature);
            std::fprintf(fp, "   NSettings:    %6d\n", (int)r.nSettings);
            std::fprintf(fp, "   SettingTable: %6d\n", (int)r.settingTable);
            // Bit 0x8000 marks settings that exclude one another. The full flags word is printed
            // either way, so other bits can be seen in the hex value.
            if (r.featureFlags & 0x8000)
                std::fprintf(fp, "   Flags (hex):  %6x ('Exclusive settings')\n", (unsigned)r.featureFlags);
            else
                std::fprintf(fp, "   Flags (hex):  %6x\n", (unsigned)r.featureFlags);
            featName(pSfnt, r.nameIndex, name, sizeof name);
            std::fprintf(fp, "   NameIndex:    %6d ('%s')\n", (int)r.nameIndex, name);
            for (uint32_t s = 0; s < r.nSettings && r.pSfntSettingNameArrays; ++s) {
                const SfntSettingNameArray &sn = r.pSfntSettingNameArrays[s];
                featName(pSfnt, sn.nameIndex, name, sizeof name);
                std::fprintf(fp, "\n      Setting:   %6d\n", (int)sn.setting);
                std::fprintf(fp, "      NameIndex: %6d ('%s')\n", (int)sn.nameIndex, name);
            }
            std::fputs("\n\n", fp);
        }
        heading(fp, "   Feature set records", 19);
        // A set record holds pairs of numbers only; ttdumpfeature turns them into the built-in
        // English names, not into names from the font.
        for (uint32_t r = 0; r < t->featureSetCount && t->pSfntSetRecords; ++r) {
            const SfntFeatureSetRecord &s = t->pSfntSetRecords[r];
            std::fprintf(fp, "   %3d. Record:\n   ------------\n\n", (int)(r + 1));
            featName(pSfnt, s.nameIndex, name, sizeof name);
            std::fprintf(fp, "   PairCount:    %6d\n", (int)s.pairCount);
            std::fprintf(fp, "   NameIndex:    %6d ('%s')\n", (int)s.nameIndex, name);
            std::fputc('\n', fp);
            for (uint32_t k = 0; k < s.pairCount && s.pSfntSetPairs; ++k) {
                ttdumpfeature(fp, s.pSfntSetPairs[k].featureType, s.pSfntSetPairs[k].featureSetting);
                std::fputc('\n', fp);
            }
            std::fputc('\n', fp);
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpjust(SfntDataPtr pSfnt, const char *FullName)
{
    // No banner is passed to ttdumpTable (the nullptr), so the body has to write its own before
    // anything else.
    return ttdumpTable<SfntJustTable>(pSfnt, FullName, "just", 41, SfntExtIntJust, SfntFreeIntJust, nullptr,
                                      [&](FILE *fp, SfntDirEntry *, SfntJustTable *t) {
        ttdumpBanner(fp, "   ***** 'just' - justification table *****");
        heading(fp, "   Justification Table Header", 26);
        std::fprintf(fp, "   Version:      %6.2f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:       %6d\n", (int)t->format);
        std::fprintf(fp, "   horizOffset:  %6d\n", (int)t->horizOffset);
        std::fprintf(fp, "   vertOffset:   %6d\n", (int)t->vertOffset);
        std::fputc('\n', fp);
        // An offset of 0 means that the direction is absent. The offset is the only sign of this,
        // as horizTable and vertTable are passed to justPart by reference and so give no null to
        // test.
        if (t->horizOffset)
            justPart(fp, t->horizTable, true);
        if (t->vertOffset)
            justPart(fp, t->vertTable, false);
        std::fputc('\n', fp);
    });
}

// ---------------------------------------------------------------------------
// lcar, opbd, prop, trak
// ---------------------------------------------------------------------------

namespace
{

// Shared by 'lcar' and 'opbd', whose format words have the same two meanings; lcarFormatName
// guards the index for both.
const char *const LcarTableFormat[2] = {"The values are distances", "The values are control points"};

const char *lcarFormatName(uint16_t f)
{
    return f <= 1 ? LcarTableFormat[f] : "unknown";
}

// Indexed by the lookup format 0 to 8. The odd numbers have no format, but they need their places
// in the array so that the even ones line up.
const char *const LookupTableFormat[9] = {"Simple array format", "Unknown", "Segment single format",
                                          "Unknown",             "Segment array format", "Unknown",
                                          "Single Table format", "Unknown", "Trimmed array format"};

// Runs in parallel with PropValueMask: text f describes the bits of mask f. propLines treats
// places 4 and 6 specially, so the order cannot change without changing that function.
const char *const PropText[7] = {
    "   - This glyph is a floater !\n     (that is a Floating accent, vowel mark, and son on",
    "   - This glyph can hang off the left edge of a horizontal line\n     or the top edge of a vertical line !",
    "   - This glyph can hang off the right edge of a horizontal line\n     or the bottom edge of a vertical line !",
    "   - This Glyph is a left-to-right bracketing glyph and its\n     complementary glyph is a right-to-left bracket !",
    "   - Offset to the complementary bracketing glyph: ",
    "   - Reserved for future properties !",
    "   - Glyph directionaly class:                     "};
// The seven masks do not overlap and together cover all 16 bits, so each bit of a properties word
// belongs to exactly one text.
const uint16_t PropValueMask[7] = {0x8000, 0x4000, 0x2000, 0x1000, 0x0F00, 0x00F0, 0x000F};
// Indexed by the low four bits of the properties word. All 16 places are filled, which is why
// propLines can use the masked value without a range test.
const char *const PropDirectClass[16] = {"Strong (left-to-right)",
                                         "Strong (right-to-left, non-Arabic)",
                                         "Arabic letters (right-to-left)",
                                         "European number",
                                         "European number separator",
                                         "European number terminator",
                                         "Arabic number",
                                         "Common number separator",
                                         "Block separator",
                                         "Segement separator",
                                         "Whitespace",
                                         "Other neutrals",
                                         "Reserved",
                                         "Reserved",
                                         "Reserved",
                                         "Reserved"};

void propLines(FILE *fp, uint16_t v)
{
    // Places 4 and 6 are fields with a value and are printed even when they are 0; the others are
    // printed only if their bits are set. The word 0x8001 gives the floater line, a 0 for the
    // offset and the class "Strong (right-to-left, non-Arabic)".
    for (int f = 0; f < 7; ++f) {
        if (f == 4)
            std::fprintf(fp, "%s %d\n", PropText[f], (int)(v & PropValueMask[f]));
        else if (f == 6)
            std::fprintf(fp, "%s %s\n", PropText[f], PropDirectClass[v & PropValueMask[f]]);
        else if (v & PropValueMask[f])
            std::fprintf(fp, "%s\n", PropText[f]);
    }
}

// The two search header words of a lookup: unit size and unit count (0 for
// formats without them).
void searchHeader(const SfntAatLookup &l, uint16_t *unitSize, uint16_t *nUnits)
{
    // Only these formats begin with a binary search header. For the others both results are 0, so
    // the callers' loops over units or entries do not run at all.
    const bool search = l.lookupFormat == 2 || l.lookupFormat == 4 || l.lookupFormat == 6;
    *unitSize = search && l.lookupHeader ? l.lookupHeader[0] : 0;
    *nUnits = search && l.lookupHeader ? l.lookupHeader[1] : 0;
}

// Lists one direction of the 'trak' table. The sizes belong to the direction and are shared by its
// tracks, while each track has its own values: value k of a track applies at size k.
void trackData(FILE *fp, SfntDataPtr pSfnt, const SfntTrackData &d, bool horizontal)
{
    if (horizontal)
        heading(fp, "   TrackData table for horizontal text", 35);
    else
        heading(fp, "   TrackData table for vertical text", 33);
    std::fprintf(fp, "   NTracks:         %6d\n", (int)d.nTracks);
    std::fprintf(fp, "   NSizes:          %6d\n", (int)d.nSizes);
    std::fprintf(fp, "   SizeTableOffset: %6d\n", (int)d.sizeTableOffset);
    std::fputc('\n', fp);
    for (uint32_t t = 0; t < d.nTracks && d.trackTable; ++t) {
        const SfntTrackTableEntry &e = d.trackTable[t];
        std::fprintf(fp, "   %3d. Track\n", (int)(t + 1));
        ttdumpDashes(fp, 10);
        std::fputc('\n', fp);
        std::fprintf(fp, "   Track:          %6.4f\n", ttdumpFixed(e.track));
        // Stands for indexes outside 256 to 32767. Inside that range the name replaces it, even by
        // an empty text if the font has none.
        char name[512] = "unknown";
        if (e.nameIndex >= 256 && e.nameIndex <= 32767) {
            // The name object ends with this block, so its text is copied into the outer buffer
            // before it is printed.
            NameText n(pSfnt, e.nameIndex);
            std::snprintf(name, sizeof name, "%s", n.text);
        }
        std::fprintf(fp, "   NameIndex:  %6d ('%s')\n", (int)e.nameIndex, name);
        std::fprintf(fp, "   Offset:     %6d\n", (int)e.offset);
        std::fputc('\n', fp);
        heading(fp, "   PointSize:    Value:", 20);
        for (uint32_t k = 0; k < d.nSizes; ++k) {
            // Without the sizes or the track's values there is nothing to pair up. One note is
            // written in place of nSizes lines, and the next track follows.
            if (!d.sizeTable || !e.trakValues) {
                ttdumpNote(fp);
                break;
            }
            // Point sizes are fixed-point numbers and are rounded to whole points for display.
            std::fprintf(fp, "    %6.0f      %6d\n", ttdumpFixed(d.sizeTable[k]), (int)e.trakValues[k]);
        }
        std::fputs("\n\n", fp);
    }
}

} // namespace

int16_t ttdumplcar(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntLcarTable>(pSfnt, FullName, "lcar", 39, SfntExtIntLcar, SfntFreeIntLcar,
                                      "   **** 'lcar' - ligature caret table *****",
                                      [&](FILE *fp, SfntDirEntry *, SfntLcarTable *t) {
        heading(fp, "   Ligature caret table header", 27);
        std::fprintf(fp, "   Version:             %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:              %6d (%s)\n", (int)t->format, lcarFormatName(t->format));
        std::fputc('\n', fp);
        // The lookup is listed first by ttdumplookup; the entries its values lead to follow below
        // as a separate list.
        const SfntAatLookup &l = t->lookup;
        ttdumplookup(fp, nullptr, l.lookupFormat, l.lookupHeader, l.lookupSegments, 0);
        uint16_t unitSize, nUnits;
        // The counts are needed apart from the listing, because nUnits limits the entries shown
        // below.
        searchHeader(l, &unitSize, &nUnits);
        uint16_t offset = uint16_t((uint32_t(nUnits) + 1) * unitSize + 18);
        heading(fp, "   Entries", 7);
        heading(fp, "   Record:    Offset:    Count:    Partial:", 40);
        // The entries the reader found at the lookup's values (format 6).
        const uint32_t n = t->entries ? (t->numEntries < nUnits ? t->numEntries : nUnits) : 0;
        for (uint32_t i = 0; i < n; ++i) {
            const SfntLigCClassEntry &e = t->entries[i];
            // The first partial shares a line with the record number. An entry without partials
            // still gets this line, with 0 as its value, so no record number is missing from the
            // list.
            const int first = e.count && e.partials ? e.partials[0] : 0;
            // The offset column is filled only for lookup format 6; otherwise the place is left
            // blank so that the columns after it still line up.
            if (l.lookupFormat == 6)
                std::fprintf(fp, "     %4d      %4d        %3d      %5d\n", (int)i, (int)offset, 1, first);
            else
                std::fprintf(fp, "     %4d                 %3d      %5d\n", (int)i, 1, first);
            offset = uint16_t(offset + 4);
            // Starts at 1, as partial 0 is already on the record's own line. The number printed is
            // k + 1, so the lines of an entry count 1, 2, 3.
            for (uint32_t k = 1; k < e.count && e.partials; ++k) {
                std::fprintf(fp, "                           %3d      %5d\n", (int)(k + 1), (int)e.partials[k]);
                offset = uint16_t(offset + 4);
            }
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpopbd(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntOpbdTable>(pSfnt, FullName, "opbd", 38, SfntExtIntOpbd, SfntFreeIntOpbd,
                                      "   **** 'opbd' - optical bounds table *****",
                                      [&](FILE *fp, SfntDirEntry *, SfntOpbdTable *t) {
        heading(fp, "   Optical bounds table header", 27);
        std::fprintf(fp, "   Version:             %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:              %6d (%s)\n", (int)t->format, lcarFormatName(t->format));
        std::fputc('\n', fp);
        const SfntAatLookup &l = t->lookup;
        ttdumplookup(fp, nullptr, l.lookupFormat, l.lookupHeader, l.lookupSegments, 0);
        uint16_t unitSize, nUnits;
        searchHeader(l, &unitSize, &nUnits);
        heading(fp, "   Entries", 7);
        // The smaller of the entries read and the units in the lookup. With 5 entries and 3 units,
        // 3 are listed; a lookup without a search header has nUnits 0 and lists none.
        const uint32_t n = t->entries ? (t->numEntries < nUnits ? t->numEntries : nUnits) : 0;
        // Each entry holds four sides. Whether they are distances or control points is decided by
        // the format in the header above, not by the entry.
        for (uint32_t i = 0; i < n; ++i) {
            const SfntOpbdEntry &e = t->entries[i];
            std::fprintf(fp, "   %3d. Entry\n", (int)(i + 1));
            ttdumpDashes(fp, 11);
            std::fputc('\n', fp);
            std::fprintf(fp, "   Left   Side: %6d\n", (int)e.left);
            std::fprintf(fp, "   Top    Side: %6d\n", (int)e.top);
            std::fprintf(fp, "   Right  Side: %6d\n", (int)e.right);
            std::fprintf(fp, "   Bottom Side: %6d\n", (int)e.bottom);
            std::fputs("\n\n", fp);
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpprop(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntPropTable>(pSfnt, FullName, "prop", 34, SfntExtIntProp, SfntFreeIntProp,
                                      "   *** 'prop' - glyph properties table ****",
                                      [&](FILE *fp, SfntDirEntry *, SfntPropTable *t) {
        heading(fp, "   Glyph properties table header", 29);
        std::fprintf(fp, "   Version:             %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:              %6d\n", (int)t->format);
        std::fprintf(fp, "   Default Properties:  %6d\n", (int)t->defaultprops);
        std::fputc('\n', fp);
        // The default word is explained with the same texts as the values of the lookup, so the
        // two can be compared directly.
        propLines(fp, t->defaultprops);
        std::fputs("\n\n", fp);
        // Format 0 means that every glyph has the default properties and there is no lookup to
        // list.
        if (t->format) {
            const SfntAatLookup &l = t->lookup;
            std::fprintf(fp, "   LookupTable Format %d: (%s)\n", (int)l.lookupFormat,
                         l.lookupFormat <= 8 ? LookupTableFormat[l.lookupFormat] : "unknown");
            ttdumpDashes(fp, 45);
            std::fputc('\n', fp);
            uint16_t unitSize, nUnits;
            searchHeader(l, &unitSize, &nUnits);
            // The pointer is tested again although searchHeader has done so, because the five
            // header words are read directly here.
            if (l.lookupHeader && (l.lookupFormat == 2 || l.lookupFormat == 4 || l.lookupFormat == 6)) {
                heading(fp, "   Binary Search Header:", 21);
                std::fprintf(fp, "   UnitSize:       %6d\n", (int)l.lookupHeader[0]);
                std::fprintf(fp, "   NUnits:         %6d\n", (int)l.lookupHeader[1]);
                std::fprintf(fp, "   SearchRange:    %6d\n", (int)l.lookupHeader[2]);
                std::fprintf(fp, "   EntrySelector:  %6d\n", (int)l.lookupHeader[3]);
                std::fprintf(fp, "   RangeShift:     %6d\n", (int)l.lookupHeader[4]);
                std::fputc('\n', fp);
            }
            // Units are listed only for format 2. For other formats the section ends after the
            // format name and, where there is one, the search header.
            if (l.lookupFormat == 2) {
                // Declared outside the loop on purpose: the value of one unit is handed to
                // ttdumpLookupUnitValue for the next, and the default properties serve as the
                // start for the first.
                int32_t value = t->defaultprops;
                for (uint32_t i = 0; i < nUnits; ++i) {
                    // Every unit begins with two glyph numbers of 2 bytes each, so a unit size
                    // below 4 could not hold them. The same test covers a size of 0, with which
                    // the loop would stay on the first unit.
                    if (!l.lookupSegments || unitSize < 4) {
                        ttdumpNote(fp);
                        break;
                    }
                    // The step is the unit size from the header and not a fixed struct size: with
                    // 6-byte units, unit 2 begins at byte 12.
                    const uint8_t *unit = l.lookupSegments + (size_t)i * unitSize;
                    value = ttdumpLookupUnitValue(l.lookupFormat, unitSize, unit, value);
                    uint16_t last, first;
                    // The unit is a plain byte pointer and need not be aligned for a 16-bit read,
                    // hence memcpy. The last glyph comes before the first one in a unit.
                    std::memcpy(&last, unit, 2);
                    std::memcpy(&first, unit + 2, 2);
                    std::fprintf(fp, "   %3d. Entry\n", (int)(i + 1));
                    ttdumpDashes(fp, 10);
                    std::fprintf(fp, "   LastGlyph:  %6d\n", (int)last);
                    std::fprintf(fp, "   FirstGlyph: %6d\n", (int)first);
                    std::fprintf(fp, "   Value(hex): %6x\n", (unsigned)value);
                    std::fputc('\n', fp);
                    // The value is carried as 32 bits; the property word is its low 16 bits.
                    propLines(fp, uint16_t(value));
                    std::fputs("\n\n", fp);
                }
            }
        }
        std::fputs("\n\n", fp);
    });
}

int16_t ttdumptrak(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntTrakTable>(pSfnt, FullName, "trak", 33, SfntExtIntTrak, SfntFreeIntTrak,
                                      "   ***** 'trak' - track kerning table *****",
                                      [&](FILE *fp, SfntDirEntry *, SfntTrakTable *t) {
        heading(fp, "   Track kerning table header", 26);
        std::fprintf(fp, "   Version:          %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   Format:       %6d\n", (int)t->format);
        std::fprintf(fp, "   HorizOffset:  %6d\n", (int)t->horizOffset);
        std::fprintf(fp, "   VertOffset:   %6d\n", (int)t->vertOffset);
        std::fprintf(fp, "   Reserved:     %6d\n", (int)t->reserved);
        std::fputc('\n', fp);
        // As in 'just', an offset of 0 means that the direction is absent and its section is left
        // out.
        if (t->horizOffset)
            trackData(fp, pSfnt, t->horizData, true);
        if (t->vertOffset)
            trackData(fp, pSfnt, t->vertData, false);
        std::fputc('\n', fp);
    });
}

// ---------------------------------------------------------------------------
// fvar, gvar, cvar and the driver
// ---------------------------------------------------------------------------

namespace
{

// Coordinate k of an array of size-byte signed coordinates in host order,
// sign-extended.
int32_t coordinate(const uint8_t *p, uint32_t k, uint16_t size)
{
    // Sizes 1 and 2 have their own branches; anything else is read as 4 bytes. The callers skip
    // arrays with size 0, so that case does not reach the last branch.
    if (size == 1)
        return int8_t(p[k]);
    if (size == 2) {
        int16_t v;
        // The array is only a byte pointer, so memcpy is used where a cast could give a misaligned
        // read. Coordinate 3 of size 2 is taken from bytes 6 and 7.
        std::memcpy(&v, p + 2 * (size_t)k, 2);
        return v;
    }
    int32_t v;
    std::memcpy(&v, p + 4 * (size_t)k, 4);
    return v;
}

// Both format texts go straight to fprintf: `format` must take an int and a string, `unknown` an
// int only. Callers must pass fixed texts, not ones read from the font.
void nameIdLine(FILE *fp, SfntDataPtr pSfnt, const char *format, const char *unknown, uint16_t id)
{
    NameText n(pSfnt, id);
    // An empty text is the sign that the font has no such name.
    if (n.text[0])
        std::fprintf(fp, format, (int)id, n.text);
    else
        std::fprintf(fp, unknown, (int)id);
}

// Tuple coordinates, F2Dot14 in 16 bits: one line each, an empty line
// between two tuples.
void tupleLines(FILE *fp, const int16_t *coords, uint32_t tuples, uint32_t axes)
{
    // The coordinates lie in one flat array, tuple after tuple. With 2 tuples and 3 axes, s = 0 to
    // 2 is tuple 0, then comes an empty line, and 3 to 5 is tuple 1. With no axes the product is
    // 0, so the division by axes is not reached.
    for (uint32_t s = 0; s < tuples * axes; ++s) {
        if (s && s % axes == 0)
            std::fputc('\n', fp);
        // The number in brackets is the tuple, so it repeats for every axis. Negative values are
        // widened to 32 bits before printing: 0xC000 appears as ffffc000.
        std::fprintf(fp, "   coordinate[%3d] (hex): %6x (shortFrac)\n", (int)(s / axes), (unsigned)int32_t(coords[s]));
    }
}

} // namespace

int16_t ttdumpfvar(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntFvarTable>(pSfnt, FullName, "fvar", 33, SfntExtIntFvar, SfntFreeIntFvar,
                                      "   **** 'fvar' - font variations table ****",
                                      [&](FILE *fp, SfntDirEntry *, SfntFvarTable *t) {
        heading(fp, "   Font variations table header", 28);
        std::fprintf(fp, "   Version:             %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   OffsetToData:   %6d\n", (int)t->offsetToData);
        std::fprintf(fp, "   CountSizePairs: %6d\n", (int)t->countSizePairs);
        std::fprintf(fp, "   AxisCount:      %6d\n", (int)t->axisCount);
        std::fprintf(fp, "   AxisSize:       %6d\n", (int)t->axisSize);
        std::fprintf(fp, "   TupleCount:     %6d\n", (int)t->tupleCount);
        std::fprintf(fp, "   TupleSize:      %6d\n", (int)t->tupleSize);
        std::fprintf(fp, "   InstanceCount:  %6d\n", (int)t->instanceCount);
        std::fprintf(fp, "   InstanceSize:   %6d\n", (int)t->instanceSize);
        std::fputs("\n\n", fp);
        // The axis count is used only if the axis records were read. With 0 here the axis, tuple
        // and instance sections are all left out, and the division by axes below is not reached.
        const uint32_t axes = t->axis ? t->axisCount : 0;
        if (axes) {
            heading(fp, "   Font variations axis records", 28);
            for (uint32_t a = 0; a < axes; ++a) {
                const SfntFontVariationAxis &x = t->axis[a];
                std::fprintf(fp, "   %3d. Record:\n", (int)(a + 1));
                ttdumpDashes(fp, 12);
                std::fputc('\n', fp);
                char tag[5];
                ttdumpTagText(x.axisTag, tag);
                std::fprintf(fp, "   AxisTag:          %c%c%c%c\n", tag[0], tag[1], tag[2], tag[3]);
                std::fprintf(fp, "   MinValue:            %6.4f\n", ttdumpFixed(x.minValue));
                std::fprintf(fp, "   DefaultValue:        %6.4f\n", ttdumpFixed(x.defaultValue));
                std::fprintf(fp, "   MaxValue:            %6.4f\n", ttdumpFixed(x.maxValue));
                std::fprintf(fp, "   Flags (hex):    %6x\n", (unsigned)x.flags);
                // The two texts differ only in their ending, so the id is shown whether or not the
                // font has a name for it.
                nameIdLine(fp, pSfnt, "   NameID:         %6d (%s)\n", "   NameID:         %6d (unknown)\n", x.nameID);
                std::fputc('\n', fp);
            }
        }
        std::fputs("\n\n", fp);
        // Coordinates the reader could not read (no axes, a size other than
        // 1, 2 or 4 bytes) are not listed.
        if (t->tupleCount && axes && t->tupleCoor && t->tupleCoordSize) {
            heading(fp, "   Font variations tuple array", 27);
            // Same layout as tupleLines, but the coordinates here can be 1, 2 or 4 bytes wide, so
            // each one is fetched through coordinate() with the size the reader found.
            for (uint32_t s = 0; s < uint32_t(t->tupleCount) * axes; ++s) {
                if (s && s % axes == 0)
                    std::fputc('\n', fp);
                std::fprintf(fp, "   coordinate[%3d] (hex): %6x (shortFrac)\n", (int)(s / axes),
                             (unsigned)coordinate(t->tupleCoor, s, t->tupleCoordSize));
            }
        }
        // Instances have a coordinate size of their own, independent of that of the tuples, so one
        // section can be present without the other.
        if (t->instanceCount && axes && t->instance && t->instanceCoordSize) {
            heading(fp, "   Font instance array", 19);
            for (uint32_t n = 0; n < t->instanceCount; ++n) {
                const SfntFontInstance &in = t->instance[n];
                std::fprintf(fp, "   %3d FontInstance\n", (int)(n + 1));
                ttdumpDashes(fp, 16);
                std::fputc('\n', fp);
                nameIdLine(fp, pSfnt, "   NameID:    %6d (%s)\n", "   NameID:    %6d (unknown)\n", in.nameID);
                heading(fp, "   Entry:    Coordinate (hex):", 26);
                // One line per axis, in the order of the axis records above. An instance whose
                // coordinates were not read keeps its name line and heading.
                for (uint32_t j = 0; j < axes && in.Coord; ++j)
                    std::fprintf(fp, "  %6d        %6x (shortFrac)\n", (int)j,
                                 (unsigned)coordinate(in.Coord, j, t->instanceCoordSize));
            }
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpgvar(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntGvarTable>(pSfnt, FullName, "gvar", 33, SfntExtIntGvar, SfntFreeIntGvar,
                                      "   *** 'gvar' - glyph variations table ****",
                                      [&](FILE *fp, SfntDirEntry *, SfntGvarTable *t) {
        heading(fp, "   Glyph variations table header", 29);
        std::fprintf(fp, "   Version:              %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   AxisCount:       %6d\n", (int)t->axisCount);
        std::fprintf(fp, "   SharedTupleCount:%6d\n", (int)t->sharedTupleCount);
        std::fprintf(fp, "   SharedTuplesOffset:  %6d\n", (int)t->sharedTuplesOffset);
        std::fprintf(fp, "   GlyphCount:      %6d\n", (int)t->glyphCount);
        std::fprintf(fp, "   Flags (hex):     %6x\n", (unsigned)t->flags);
        std::fprintf(fp, "   GlyphVariationDataArrayOffset: %6d\n", (int)t->glyphVariationDataArrayOffset);
        std::fputs("\n\n", fp);
        // All three are needed: tuples without axes would have no coordinates, and the counts
        // alone do not show that the array was read.
        if (t->sharedTupleCount && t->axisCount && t->sharedTuples) {
            heading(fp, "   Shared tuples", 13);
            tupleLines(fp, t->sharedTuples, t->sharedTupleCount, t->axisCount);
            std::fputc('\n', fp);
        }
        if (t->offsets) {
            heading(fp, "   Glyph variation data offsets", 29);
            heading(fp, "   Entry:    Offset:    TupleCount:", 32);
            // Runs up to and including glyphCount, because there is one offset more than there are
            // glyphs: the data of glyph i ends where offset i + 1 begins, and the last offset
            // closes the last glyph.
            for (uint32_t i = 0; i <= t->glyphCount; ++i) {
                // The final offset belongs to no glyph and has no tuple count, so it is printed
                // alone. For the others the count is the low 12 bits: a stored 0x8003 shows as 3.
                if (i < t->glyphCount && t->tupleVariationCount)
                    std::fprintf(fp, "  %6d        %6d     %6d\n", (int)i, (int)t->offsets[i],
                                 (int)(t->tupleVariationCount[i] & 0x0FFF));
                else
                    std::fprintf(fp, "  %6d        %6d\n", (int)i, (int)t->offsets[i]);
            }
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpcvar(SfntDataPtr pSfnt, const char *FullName)
{
    // The conversion needs a number from another table, so a callback stands where the other dumps
    // name their converter directly.
    return ttdumpTable<SfntCvarTable>(pSfnt, FullName, "cvar", 31, TTDUMP_CONVERT_FIRST,
                                      [&](SfntDirEntry *e, SfntCvarTable **t) {
        // The tuple headers hold one coordinate per axis of 'fvar' (none
        // without a readable 'fvar').
        uint16_t axes = 0;
        // The result is ignored on purpose: if 'fvar' is missing or cannot be read, axes stays 0
        // and the conversion of 'cvar' still goes ahead.
        ttdumpNeeded<SfntFvarTable>(pSfnt, "fvar", 0, SfntExtIntFvar, SfntFreeIntFvar,
                                    [&](const SfntFvarTable *fv) { axes = fv->axisCount; });
        return SfntExtIntCvarAxes(e->ExtTable, t, e->length, axes);
    }, SfntFreeIntCvar, "   **** 'cvar' - CVT variations table *****", [&](FILE *fp, SfntDirEntry *, SfntCvarTable *t) {
        std::fputs(" CVT variations table header\n ---------------------------\n\n", fp);
        std::fprintf(fp, "   Version:         %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   TupleVariationCount (hex): %6x\n", (unsigned)t->tupleVariationCount);
        std::fprintf(fp, "   DataOffset:      %6d\n", (int)t->dataOffset);
        std::fprintf(fp, "   VariationCount:  %6d\n", (int)t->variationCount);
        std::fputc('\n', fp);
        std::fputs(" CVT variation array\n -------------------\n\n", fp);
        if (t->variationCount && t->variation) {
            std::fputs("   VariationCount:    tupleSize:   TupleIndex:\n", fp);
            ttdumpDashes(fp, 43);
            for (uint32_t i = 0; i < t->variationCount; ++i) {
                const SfntCvtVariations &v = t->variation[i];
                std::fprintf(fp, "   %6d           %6d          %6x\n", (int)i, (int)v.tupleSize, (unsigned)v.tupleIndex);
                // The peak tuple, then the intermediate region's start and end.
                const uint32_t coords = ((v.tupleIndex & 0x8000) ? 1u : 0u) + ((v.tupleIndex & 0x4000) ? 2u : 0u);
                // A tupleIndex of 0xC000 means 1 + 2 = 3 tuples, which with 2 axes is 6 coordinate
                // lines; with neither bit set there are no tuples and tupleLines prints nothing.
                // The axis count used is the one in the converted table.
                if (v.coordinates && t->axisCount)
                    tupleLines(fp, v.coordinates, coords, t->axisCount);
            }
            std::fputc('\n', fp);
        }
        std::fputc('\n', fp);
    });
}

int16_t ttdumpgx(SfntDataPtr pSfnt, const char *FullName)
{
    // The file header has to be written first. If that fails its status is returned and no table
    // is tried.
    const int16_t st = dumpfileheader(pSfnt, FullName);
    if (st)
        return st;
    // The order of the rows is the order of the tables in the dump. Each function finds its own
    // table, so a row can be added or moved without touching the others.
    static const struct {
        int16_t (*dump)(SfntDataPtr, const char *);
        const char *tag;
    } rows[] = {{ttdumpbsln, "bsln"}, {ttdumpcvar, "cvar"}, {ttdumpfdsc, "fdsc"}, {ttdumpfeat, "feat"},
                {ttdumpfvar, "fvar"}, {ttdumpgvar, "gvar"}, {ttdumpjust, "just"}, {ttdumplcar, "lcar"},
                {ttdumpopbd, "opbd"}, {ttdumpprop, "prop"}, {ttdumptrak, "trak"}, {ttdumpvhea, "vhea"},
                {ttdumpvmtx, "vmtx"}};
    // A table that cannot be listed leads to a message with its tag and status, and the loop goes
    // on. The result is then still 0, so to the caller 0 means that the header was written, not
    // that every table was listed.
    for (const auto &r : rows)
        if (const int16_t s = r.dump(pSfnt, FullName))
            ttMessage("\n>>> INFO:  can't list '%s' table (%d) !\n", r.tag, (int)s);
    return 0;
}
