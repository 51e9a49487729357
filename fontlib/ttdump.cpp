#include "ttdump.h"

#include <cstdarg>
#include <cstring>
#include <ctime>

#include "ttgeticode.h"
#include "ttutil.h"

FILE *ttdumpOpen(const char *FullName)
{
    if (!FullName)
        return nullptr;
    return std::fopen(FullName, "a+");
}

int16_t ttdumpClose(FILE *fp)
{
    if (!fp)
        return TTDUMP_CLOSE_ERR;
    return std::fclose(fp) == 0 ? TTDUMP_OK : TTDUMP_CLOSE_ERR;
}

void ttdumpLine(FILE *fp, const char *text)
{
    if (text)
        std::fputs(text, fp);
    std::fputc('\n', fp);
    std::fflush(fp);
}

void ttdumpLinef(FILE *fp, const char *format, ...)
{
    char line[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    ttdumpLine(fp, line);
}

static const char *const kStars = "   ****************************************";

void ttdumpBanner(FILE *fp, const char *titleLine)
{
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, titleLine);
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, nullptr);
}

void ttdumpTitleLine(uint32_t tag, const char *title, char *out, size_t outSize)
{
    if (!out || outSize == 0)
        return;
    char t[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), t);
    char middle[200];
    std::snprintf(middle, sizeof middle, " '%s' - %s ", t, title ? title : "");
    const int width = 40;
    const int len = int(std::strlen(middle));
    const int stars = width - len > 2 ? width - len : 2;
    const int left = stars / 2, right = stars - left;
    std::snprintf(out, outSize, "   %.*s%s%.*s", left, "****************************************", middle, right,
                  "****************************************");
}

void ttdumpPosition(FILE *fp, const SfntDirEntry *entry)
{
    ttdumpLinef(fp, "   Offset: %8d", entry ? int(entry->offset) : 0);
    ttdumpLinef(fp, "   Length: %8d", entry ? int(entry->length) : 0);
    ttdumpLine(fp, nullptr);
}

void ttdumpSplitPath(const char *path, char *dir, size_t dirSize, char *name, size_t nameSize)
{
    if (dirSize)
        dir[0] = '\0';
    if (nameSize)
        name[0] = '\0';
    if (!path)
        return;
    const char *slash = std::strrchr(path, '/');
    if (!slash) {
        std::snprintf(name, nameSize, "%s", path);
        return;
    }
    std::snprintf(dir, dirSize, "%.*s", int(slash - path), path);
    std::snprintf(name, nameSize, "%s", slash + 1);
}

int16_t dumpfileheader(SfntDataPtr pSfnt, const char *FullName)
{
    if (!FullName)
        return TTDUMP_OPEN_ERR;
    FILE *fp = std::fopen(FullName, "w+");
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpLine(fp, "   True Type Table Listing");
    ttdumpLine(fp, "   -----------------------");
    ttdumpLine(fp, nullptr);
    const time_t now = std::time(nullptr);
    if (now != 0 && now != time_t(-1)) {
        struct tm tmv;
        char buf[64];
        if (localtime_r(&now, &tmv) && asctime_r(&tmv, buf)) {
            // The asctime text ends in its own line end: an empty line follows.
            ttdumpLinef(fp, "   Date:\t%s", buf);
        }
    }
    char dir[1024], name[1024];
    ttdumpSplitPath(pSfnt ? pSfnt->fname : nullptr, dir, sizeof dir, name, sizeof name);
    ttdumpLinef(fp, "   Directory:\t%s", dir);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "   Filename:\t%s", name);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

int16_t ttdumpdir(SfntDataPtr pSfnt, const char *FullName)
{
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpBanner(fp, "   *********** Table Directory ************");
    const SfntDirHeader *h = pSfnt ? pSfnt->SDHead : nullptr;
    double version = 0.0;
    if (h)
        fixed2double(h->version, &version);
    ttdumpLinef(fp, "   version:       %6.2f", version);
    ttdumpLinef(fp, "   numTables:     %6d", h ? int(h->numTables) : 0);
    ttdumpLinef(fp, "   searchRange:   %6d", h ? int(h->searchRange) : 0);
    ttdumpLinef(fp, "   entrySelector: %6d", h ? int(h->entrySelector) : 0);
    ttdumpLinef(fp, "   rangeShift:    %6d", h ? int(h->rangeShift) : 0);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   tag       offset      length      checksum");
    ttdumpLine(fp, "   ------------------------------------------");
    const uint32_t n = SfntNumEntries(pSfnt);
    for (uint32_t i = 0; i < n; ++i) {
        const SfntDirEntry &e = h->SDEntries[i];
        char tag[5] = {0, 0, 0, 0, 0};
        int32ToStr(int32_t(e.tag), tag);
        // Tags of damaged fonts may hold control bytes: show them as dots.
        for (int k = 0; k < 4; ++k)
            if ((unsigned char)tag[k] < 0x20 || (unsigned char)tag[k] > 0x7e)
                tag[k] = '.';
        ttdumpLinef(fp, "   %s    %8d    %8d    %10lX", tag, int(e.offset), int(e.length), (unsigned long)e.checkSum);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

// fpgm and prep: the program's instruction listing.
static int16_t dumpProgram(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing,
                           const char *title)
{
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(pSfnt, (uint32_t)strToInt32(tag), &e))
        return missing;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpBanner(fp, title);
    ttdumpPosition(fp, e);
    const uint8_t *p = e->ExtTable;
    ttdumpInstructions(fp, p, p ? p + e->length : p);
    std::fputs("\n\n\n", fp);
    return ttdumpClose(fp);
}

int16_t ttdumpfpgm(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "fpgm", 14, "   ********* 'fpgm' - font program ********");
}

int16_t ttdumpprep(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "prep", 18, "   ********** 'prep' - CVT program ********");
}
