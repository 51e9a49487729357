// Text dumps of the AAT tables: lookup and state tables, feature names and
// the 'mort' table.
#include "ttdumpgx.h"

#include "ttaat.h"
#include "ttdump.h"

namespace
{

// Row n names feature type n and pairs with row n of kFeatureSetting, so a type has to be added,
// moved or removed in both tables together. For example, type 3 reads "Letter Case" here and its
// setting 1 reads "AllCaps" there. The strings go into the listing exactly as spelled.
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

// Indexed by the low three bits of a subtable's coverage word. Those bits can hold 0 to 7 but only
// 0 to 4 have a name, so the reader checks the value before it indexes.
const char *const kMortSubtableFormat[5] = {"Indic-style rearrangement", "Contextual glyph substitution",
                                            "Ligature substitution", "unknown type",
                                            "Non-Contextual glyph substitution"};

// The text brings its own indent but no line end. The dash count is chosen by each caller and not
// measured from the text, so a reworded heading may need a new count as well.
void heading(FILE *fp, const char *text, int dashes)
{
    std::fprintf(fp, "%s\n", text);
    ttdumpDashes(fp, dashes);
    std::fputc('\n', fp);
}

} // namespace

// Writes either to a stream the caller already has open or, when pDump is null, to the file
// FullName, which it opens for appending and closes itself. FullName is used only in the second
// case.
int16_t ttdumplookup(FILE *pDump, const char *FullName, uint16_t lookupFormat, const uint16_t *lookupHeader,
                     const uint8_t *lookupSegments, uint16_t numGlyphs)
{
    FILE *fp = pDump ? pDump : ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpLookupListing(fp, nullptr, false, lookupFormat, lookupHeader, lookupSegments, numGlyphs);
    // A caller's stream stays open, so more of the same listing can follow; only a stream opened
    // here is closed, and its close status becomes the result.
    return pDump ? int16_t(TTDUMP_OK) : ttdumpClose(fp);
}

// Type and setting are looked up together. Type 3 with setting 1 prints "Letter Case" and
// "AllCaps"; type 3 with setting 9 keeps the type name but prints "Unknown" for the setting. A
// type above 21 or a setting above 15 leaves both names "Unknown", while the raw numbers are still
// printed.
void ttdumpfeature(FILE *fp, uint16_t type, uint16_t setting)
{
    const char *t = "Unknown", *s = "Unknown";
    // Both values come from the font, so both limits must hold before either table is indexed: 15
    // is the last setting column and 21 the last type with a name of its own.
    if (setting <= 15 && type <= 21) {
        t = kFeatureType[type];
        // Columns a row does not list are null pointers through the array's initialization. The
        // test keeps "Unknown" for them, as a null must not reach the %s below.
        if (kFeatureSetting[type][setting])
            s = kFeatureSetting[type][setting];
    }
    std::fprintf(fp, "   FeatureType:    %8d ('%s')\n", (int)type, t);
    std::fprintf(fp, "   FeatureSetting: %8d ('%s')\n", (int)setting, s);
}

// Lists the header, then the class, state and entry parts, skipping a part whose header offset is
// zero. The path and the fourth argument are ignored. The length matters only as an end mark: for
// the entries, and for the states when there is no entry table. The result is 0 in every case,
// also when a null stream or table means nothing is written.
int16_t ttdumpstat(FILE *fp, const char *, const SfntStateTable *st, uint32_t, uint32_t length)
{
    if (!fp || !st)
        return 0;
    heading(fp, "   State table header", 18);
    std::fprintf(fp, "   StateSize:         %6d\n", (int)st->stateSize);
    std::fprintf(fp, "   ClassTable:        %6d\n", (int)st->classTable);
    std::fprintf(fp, "   stateArray:        %6d\n", (int)st->stateArray);
    std::fprintf(fp, "   entryTable:        %6d\n", (int)st->entryTable);
    std::fputc('\n', fp);
    if (st->classTable) {
        const SfntClassSubtable *k = st->pClassSub;
        // Without a loaded class subtable both values become 0, so the headings still appear and
        // the loop below, which reads through k, does not run.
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
        // A state row holds one byte per class, so the highest class code is the state size less
        // one: a size of 6 gives "4 ->   5".
        std::fprintf(fp, "   4 -> %3d = Defined by font developer\n", (int)st->stateSize - 1);
        std::fputc('\n', fp);
        heading(fp, "   Glyph:                Class Code:", 33);
        std::fprintf(fp, "   %5d:", (int)first);
        // The glyph count can be nonzero while the array is null, hence the pointer test in the
        // loop condition.
        for (uint32_t i = 0; i < n && k->classArray; ++i) {
            std::fprintf(fp, "%4d  ", (int)k->classArray[i]);
            // Ten codes go on a line, and the next line is labelled with the glyph that follows.
            // With a first glyph of 32, the second line starts at 42.
            if ((i + 1) % 10 == 0)
                std::fprintf(fp, "\n   %5d:", (int)(first + i + 1));
        }
        std::fputs("\n\n\n", fp);
    }
    // The state size is the divisor in the state count below, so a zero size has to skip the whole
    // part.
    if (st->stateArray && st->stateSize) {
        // The states from the state array to the entry subtable (or to the
        // end the caller gives); what the table does not hold is not listed.
        const uint16_t end = st->entryTable ? st->entryTable : uint16_t(length & 0xFFFF);
        // The byte distance divided by the row size, dropping any remainder: a state array at 40,
        // an end at 64 and a size of 8 give 24 / 8 = 3 states. The subtraction is cut to 16 bits,
        // so an end before the state array wraps to a large distance instead of a negative one;
        // the numStates test in the loop then limits what is read.
        const uint16_t states = uint16_t(uint16_t(end - st->stateArray) / st->stateSize);
        const uint8_t *rows = st->pStateArray ? st->pStateArray->stateArray : nullptr;
        if (states) {
            heading(fp, "   StateArray", 10);
            static const char *const names[3] = {"start of text state", "start of line state", "in-word state"};
            for (uint32_t i = 0; i < states; ++i) {
                // The count from the offsets may exceed the rows actually loaded. The note is
                // written once and the loop ends, so no row past numStates is read.
                if (!rows || i >= st->numStates) {
                    ttdumpNote(fp);
                    break;
                }
                // The offset counts from the start of the state table, like the header offsets:
                // with the array at 40 and a size of 8, state 2 is at 56. Only the first three
                // states have fixed names.
                std::fprintf(fp, "   %3d. State (%s)\t(Offset = %6d)\n", (int)i, i < 3 ? names[i] : "vendor specific",
                             (int)(st->stateArray + st->stateSize * i));
                ttdumpDashes(fp, 10);
                std::fputc('\n', fp);
                std::fprintf(fp, "   %5d:", 0);
                const uint8_t *row = rows + (size_t)st->stateSize * i;
                for (uint32_t j = 0; j < st->stateSize; ++j) {
                    // The byte is shown as a signed value, so 0xFF prints as -1.
                    std::fprintf(fp, "%4d  ", (int)int8_t(row[j]));
                    if ((j + 1) % 10 == 0) {
                        std::fputc('\n', fp);
                        // A new label is written only if columns remain. A size of 10 fills one
                        // line and stops; a size of 12 adds a second line labelled 10.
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
        // An entry takes four bytes, and the entries are taken to run from the entry table to the
        // given length: a table at 64 and a length of 100 give 36 / 4 = 9. The mask keeps the
        // distance to 16 bits, and numEntries bounds the reads below.
        const uint32_t entries = ((length - st->entryTable) & 0xFFFF) / 4;
        for (uint32_t i = 0; i < entries; ++i) {
            if (!st->pEntrySub || i >= st->numEntries) {
                ttdumpNote(fp);
                break;
            }
            const SfntEntrySubtable &e = st->pEntrySub[i];
            char text[256];
            if (e.flags == 0) {
                std::snprintf(text, sizeof text, "- No action");
            } else {
                // The two top bits each add a line of text and the low 14 bits are the offset, so
                // flags 0x4010 give the "Don't advance" line and offset 16. The spaces after each
                // line break move the following text toward the description column. The longest
                // result, with both lines, fits the 256-byte buffer.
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

// The load and free functions are handed to ttdumpTable along with a callback that only writes the
// listing; the callback neither closes the stream nor frees the table. Output goes from chain to
// features to subtables, in the order they are stored.
int16_t ttdumpmort(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntMortTable>(pSfnt, FullName, "mort", 25, SfntExtIntMort, SfntFreeIntMort,
                                      "   *** 'mort' - glyph metamorphosis     ***",
                                      [&](FILE *fp, SfntDirEntry *, SfntMortTable *t) {
        heading(fp, "   Glyph metamorphosis header", 26);
        std::fprintf(fp, "   Version:          %6.4f\n", ttdumpFixed(t->version));
        std::fprintf(fp, "   NChains:     %6d\n", (int)t->nChains);
        std::fputc('\n', fp);
        // Here and in the feature and subtable loops the count comes from the table, so the array
        // pointer is tested too. A null array lists no items, although the count is still printed
        // above. Items are numbered from 1 in the text but indexed from 0.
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
                // This writes two lines and no empty line after them, so the flag lines below join
                // the same block.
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
                // One coverage word supplies all the lines that follow: 0x8004 reads as vertical
                // text, ascending order and format 4, "Non-Contextual glyph substitution".
                const int format = sub.coverage & 7;
                std::fputs((sub.coverage & 0x8000) ? "   - Subtable of vertical text !\n"
                                                   : "   - Subtable of horizontal text !\n",
                           fp);
                std::fputs((sub.coverage & 0x4000) ? "   - Glyph array in descending order !\n"
                                                   : "   - Glyph array in ascending order !\n",
                           fp);
                std::fprintf(fp, "   - Subtable Format: %d\n", format);
                // Values 5 to 7 lie past the end of the name table and print "unknown"; value 3 is
                // inside it and prints "unknown type".
                std::fprintf(fp, "   - (%s)\n", format <= 4 ? kMortSubtableFormat[format] : "unknown");
                std::fputc('\n', fp);
                // The body is chosen by the format field of the loaded subtable, while the lines
                // above describe the coverage bits.
                if (sub.format == 1) {
                    // The substitution table offset serves as the length, so the entry listing
                    // stops where that table begins. The null path and the 0 are arguments
                    // ttdumpstat ignores.
                    ttdumpstat(fp, nullptr, sub.stateTable, 0, sub.substitutionTableOffset);
                    heading(fp, "   Substitution Table", 18);
                    std::fprintf(fp, "   NewState:      %6d\n", (int)sub.substTable.newState);
                    std::fprintf(fp, "   Flags:         %6x\n", (unsigned)sub.substTable.flags);
                    std::fprintf(fp, "   MarkOffset:    %6d\n", (int)sub.substTable.markOffset);
                    std::fprintf(fp, "   CurrentOffset: %6d\n", (int)sub.substTable.currentOffset);
                    std::fputc('\n', fp);
                } else if (sub.format == 4) {
                    ttdumplookupmort(pSfnt, fp, nullptr, sub.lookup.lookupFormat, sub.lookup.lookupHeader,
                                     sub.lookup.lookupSegments, 0);
                } else {
                    // Any other format gets a one-line remark, and the loop goes on with the next
                    // subtable instead of ending the dump.
                    std::fprintf(fp, "      Subtable Format %6d not implemented yet\n", (int)sub.format);
                    std::fputc('\n', fp);
                }
            }
        }
        std::fputs("\n\n", fp);
    });
}
