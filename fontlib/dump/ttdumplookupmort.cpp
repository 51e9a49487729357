// Listing of AAT lookup tables: the general listing and the one of 'mort'
// non-contextual subtables with the character numbers of every glyph.
#include <cstring>

#include "ttdump.h"
#include "ttdumpgx.h"
#include "ttnumconvlong.h"

namespace
{

// Indexed by the format number itself, so the caller has to bound the index first; formats 1, 3, 5
// and 7 are named "Unknown" here.
const char *const kLookupFormat[9] = {"Simple array format", "Unknown", "Segment single format",
                                      "Unknown",             "Segment array format", "Unknown",
                                      "Single Table format", "Unknown", "Trimmed array format"};

// Copies the two bytes without swapping, because the segments already hold host-order words;
// memcpy also keeps the read legal at odd addresses.
uint16_t host16(const uint8_t *p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

} // namespace

// The value of a segment (formats 2, 4: at byte 4) or entry (format 6: at
// byte 2) by unit size; other unit sizes keep the previous row's value. The
// lookup reader stores the unit's words in host order, a 4-byte value as one
// word where it knows it (format 2 unit size 8, format 6 unit size 6).
int32_t ttdumpLookupUnitValue(uint16_t format, uint16_t unitSize, const uint8_t *unit, int32_t previous)
{
    // A format 2 or 4 segment starts with two glyph words, a format 6 entry with one, so the
    // value's width is the unit size less this offset. Format 6 with unit size 4 gives 4 == 2 + 2,
    // a 16-bit value at byte 2.
    const uint32_t at = format == 6 ? 2 : 4;
    if (unitSize == at + 1)
        return unit[at];
    if (unitSize == at + 2)
        return host16(unit + at);
    if (unitSize == at + 4) {
        // Format 4 keeps its four bytes as two host words, high word first: 0x0001 and 0x0002
        // combine to 0x00010002. Reading them as one 32-bit word would swap the halves on a
        // little-endian host.
        if (format == 4)
            return int32_t(uint32_t(host16(unit + at)) << 16 | host16(unit + at + 2));
        uint32_t v;
        std::memcpy(&v, unit + at, 4);
        return int32_t(v);
    }
    // Callers start with 0, so a table whose unit size carries no value lists 0 in every row.
    return previous;
}

void ttdumpDashes(FILE *fp, int n)
{
    // The precision cuts the literal to n hyphens; an n beyond its length prints the whole literal
    // and no more.
    std::fprintf(fp, "   %.*s\n", n, "--------------------------------------------------------------------------------");
}

void ttdumpLookupListing(FILE *fp, SfntDataPtr pSfnt, bool withNumbers, uint16_t format, const uint16_t *header,
                         const uint8_t *segments, uint16_t numGlyphs)
{
    // Bounds the index into kLookupFormat. Format 8 gets its name only in the variant that also
    // lists it; the general listing prints "unknown" and later takes the unsupported branch.
    const uint16_t named = withNumbers ? 8 : 7;
    std::fprintf(fp, "   Lookup Table Format %d ('%s')\n", (int)format, format <= named ? kLookupFormat[format] : "unknown");
    ttdumpDashes(fp, 48);
    std::fputc('\n', fp);
    const bool search = format == 2 || format == 4 || format == 6;
    if (format == 0) {
        std::fputs("   Glyph:    Value:\n", fp);
        ttdumpDashes(fp, 16);
        std::fputc('\n', fp);
        for (uint32_t i = 0; i < numGlyphs; ++i) {
            // For format 0 the header pointer is the value array itself and must hold numGlyphs
            // words. Without it one note replaces all rows.
            if (!header) {
                ttdumpNote(fp);
                break;
            }
            std::fprintf(fp, "   UnitSize:       %6d\n", (int)header[i]);
        }
    } else if (search && header) {
        std::fputs("   Binary Search Header\n", fp);
        ttdumpDashes(fp, 20);
        std::fputc('\n', fp);
        static const char *const labels[5] = {"   UnitSize:       %6d\n", "   NUnits:         %6d\n",
                                              "   SearchRange:    %6d\n", "   EntrySelector:  %6d\n",
                                              "   RangeShift:     %6d\n"};
        for (int i = 0; i < 5; ++i)
            std::fprintf(fp, labels[i], (int)header[i]);
        std::fputc('\n', fp);
    } else if (format == 8 && withNumbers && header) {
        std::fprintf(fp, "   firstGlyph %d \n", (int)header[0]);
        std::fprintf(fp, "   glyphCount %d \n", (int)header[1]);
        // The values follow the two leading words, so the header must hold 2 + glyphCount words.
        // With firstGlyph 10, value number 3 belongs to glyph 13.
        for (uint32_t i = 0; i < header[1]; ++i)
            std::fprintf(fp, "   Value number %6d:       %6d\n", (int)i, (int)header[2 + i]);
        std::fputc('\n', fp);
    } else {
        // Formats 2, 4, 6 and 8 also end here when their header is null; the row loops below test
        // the header again and stay silent.
        std::fputc('\n', fp);
        std::fprintf(fp, "   LookupTable Format %d not supported !\n", (int)format);
        std::fputc('\n', fp);
    }
    const uint16_t unitSize = search && header ? header[0] : 0, nUnits = search && header ? header[1] : 0;
    if ((format == 2 || format == 4) && header) {
        std::fputs("   LastGlyph:    FirstGlyph:    Value:\n", fp);
        ttdumpDashes(fp, 35);
        std::fputc('\n', fp);
        // Declared outside the loop because a unit without a value repeats the one carried over
        // from the row before.
        int32_t value = 0;
        for (uint32_t i = 0; i < nUnits; ++i) {
            // Both glyph words must lie inside the unit, hence at least 4 bytes. The note is
            // written once, and not at all when nUnits is 0.
            if (!segments || unitSize < 4) {
                ttdumpNote(fp);
                break;
            }
            const uint8_t *unit = segments + (size_t)i * unitSize;
            value = ttdumpLookupUnitValue(format, unitSize, unit, value);
            // The last glyph comes before the first one in the unit. No segment is filtered, so an
            // end marker counted in nUnits gets a row too.
            std::fprintf(fp, "   %6d         %6d       %6d\n", (int)host16(unit), (int)host16(unit + 2), (int)value);
        }
    } else if (format == 6 && header) {
        if (withNumbers) {
            std::fputs("   Entry:   Glyph:   UNICode:     ZYNNumber:    ZYNVNumber: Value:\n", fp);
            ttdumpDashes(fp, 66);
        } else {
            std::fputs("   Entry:    Glyph:    Value:\n", fp);
            ttdumpDashes(fp, 26);
        }
        std::fputc('\n', fp);
        int32_t value = 0;
        for (uint32_t i = 0; i < nUnits; ++i) {
            if (!segments || unitSize < 2) {
                ttdumpNote(fp);
                break;
            }
            const uint8_t *unit = segments + (size_t)i * unitSize;
            value = ttdumpLookupUnitValue(format, unitSize, unit, value);
            const uint16_t glyph = host16(unit);
            if (withNumbers) {
                // The call receives a copy of the glyph by address, so the printed glyph number
                // can't change. Results are reset to 0 for each row, which keeps one glyph's
                // numbers from showing up under the next.
                uint16_t index = glyph, twoByte = 0;
                uint32_t zyn = 0, uni = 0, zynv = 0;
                int16_t qd = 0;
                ttnumconvlong(pSfnt, &index, &zyn, &qd, &twoByte, &uni, &zynv);
                std::fprintf(fp, "   %6d   %6d       %4x         %6d    %6d    %6d\n", (int)i, (int)glyph,
                             (unsigned)uni, (int)zyn, (int)zynv, (int)value);
            } else {
                std::fprintf(fp, "   %6d    %6d    %6d\n", (int)i, (int)glyph, (int)value);
            }
        }
    }
    std::fputs("\n\n", fp);
}

int16_t ttdumplookupmort(SfntDataPtr pSfnt, FILE *pDump, const char *FullName, uint16_t lookupFormat,
                         const uint16_t *lookupHeader, const uint8_t *lookupSegments, uint16_t numGlyphs)
{
    // A given pDump wins over FullName and stays open, as it belongs to the caller; a file opened
    // here is closed here, and its close status is the result.
    FILE *fp = pDump ? pDump : ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpLookupListing(fp, pSfnt, true, lookupFormat, lookupHeader, lookupSegments, numGlyphs);
    return pDump ? int16_t(TTDUMP_OK) : ttdumpClose(fp);
}
