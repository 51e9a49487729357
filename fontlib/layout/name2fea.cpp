// The name table as feature text: the records of the Macintosh (1) and
// Windows (3) platforms as nameid statements with their strings escaped,
// a comment for a record of any other platform.
#include <algorithm>
#include <cstring>
#include <string>

#include "featurewriterint.h"
#include "ttname.h"

bool feaNameRecordWritable(const SfntNameRecord &r)
{
    if (r.nameId > 32767)
        return false;
    if (r.platformId == 1)
        return r.encodingId <= 32 && r.languageId <= 150;
    if (r.platformId == 3)
        return (r.encodingId <= 6 || r.encodingId == 10) && r.languageId <= 0x7FFF;
    return false;
}

void write_string_attributes(const SfntNameRecord *r, FILE *pDump)
{
    fprintf(pDump, "  nameid %d %d %d %d ", r->nameId, r->platformId, r->encodingId, r->languageId);
}

// A control character would be read as something else (line breaks are
// dropped from strings): escaped like the bytes of 128 and above.
void write_macintosh_string(const SfntNameRecord *r, FILE *pDump)
{
    fputc('"', pDump);
    for (uint16_t i = 0; r->nameString && i < r->length; i++) {
        const uint8_t b = r->nameString[i];
        if (b == 0)
            continue;
        if (b == '\\')
            fputs("\\5c", pDump);
        else if (b == '"')
            fputs("\\22", pDump);
        else if (b >= 128 || b < 32 || b == 127)
            fprintf(pDump, "\\%02x", b);
        else
            fputc(b, pDump);
    }
    fputs("\";\n", pDump);
}

// The model holds the strings of the Unicode encodings as host-order units
// (isNameRecord2ByteSwap); those of other encodings keep their big-endian bytes.
void write_windows_string(const SfntNameRecord *r, FILE *pDump)
{
    const bool host = isNameRecord2ByteSwap(r->platformId, r->encodingId, r->languageId);
    fputc('"', pDump);
    for (uint32_t i = 0; r->nameString && i + 1 < r->length; i += 2) {
        uint16_t u;
        if (host)
            memcpy(&u, r->nameString + i, 2);
        else
            u = uint16_t(r->nameString[i] << 8 | r->nameString[i + 1]);
        if (u == 0)
            continue;
        if (u == '\\')
            fputs("\\005c", pDump);
        else if (u == '"')
            fputs("\\0022", pDump);
        else if (u >= 128 || u < 32 || u == 127)
            fprintf(pDump, "\\%04x", u);
        else
            fputc(int(u), pDump);
    }
    fputs("\";", pDump);
    if (r->length % 2)
        fputs(" # WARNING : left out odd byte at end of string", pDump);
    fputs("\n", pDump);
}

void name2fea(const SfntNamingTab *pName, FILE *pDump)
{
    name2feaSkipping(pName, pDump, {});
}

void name2feaSkipping(const SfntNamingTab *pName, FILE *pDump, const std::vector<uint16_t> &skip)
{
    if (!pName || !pDump)
        return;
    fputs("#\n# Export of the name table\n#\ntable name {\n", pDump);
    uint32_t unsupported = 0, refused = 0;
    uint16_t first = 0;
    std::string refusedIds;
    for (uint16_t i = 0; pName->pSfntNameRecords && i < pName->numberOfRecords; i++) {
        const SfntNameRecord &r = pName->pSfntNameRecords[i];
        if (std::find(skip.begin(), skip.end(), r.nameId) != skip.end())
            continue; // in a featureNames or cvParameters block
        if ((r.platformId == 1 || r.platformId == 3) && !feaNameRecordWritable(r)) {
            fprintf(pDump,
                    "# WARNING : left out name record #%d (name id %d, platform %d, encoding %d, language %d): ids a "
                    "feature file cannot hold\n",
                    i, r.nameId, r.platformId, r.encodingId, r.languageId);
            if (refused++ < 8)
                feaAppendf(refusedIds, "%s#%d (%d %d %d %d)", refusedIds.empty() ? "" : ", ", i, r.nameId, r.platformId,
                           r.encodingId, r.languageId);
        } else if (r.platformId == 1) {
            write_string_attributes(&r, pDump);
            write_macintosh_string(&r, pDump);
        } else if (r.platformId == 3) {
            write_string_attributes(&r, pDump);
            write_windows_string(&r, pDump);
        } else {
            fprintf(pDump, "# WARNING : left out name record #%d of unsupported platform id %d\n", i, r.platformId);
            if (!unsupported++)
                first = i;
        }
    }
    fputs("} name;\n", pDump);
    if (refused)
        feaOmitted(FEA_OMITTED_NAMES, refused,
                   "name: %u records whose ids a feature file cannot hold left out (record, name id, platform, "
                   "encoding and language: %s%s; a Macintosh language is 0 to 150, a Windows one 0 to 0x7FFF)",
                   refused, refusedIds.c_str(), refused > 8 ? ", ..." : "");
    if (unsupported)
        feaOmitted(FEA_OMITTED_NAMES, unsupported,
                   "name: %u records of a platform other than Macintosh and Windows left out (the first #%d of "
                   "platform %d)",
                   unsupported, (int)first, (int)pName->pSfntNameRecords[first].platformId);
}
