/*
 * Writes readable listings of a font's tables to a text file, one table per call. dumpfileheader
 * empties the file and the other dumps append to it, so it has to run before them. A typical dump
 * looks up the table's directory entry, has a converter build a record in host byte order, prints
 * the fields, frees the record and closes the file; 'loca', 'fpgm', 'prep' and the glyph names of
 * 'post' are read from the raw table bytes instead. The dumps share no state but the file, which
 * is reopened for each table. Where a listing would run past the table's data, a note line takes
 * the place of the rest.
 */
#include "ttdump.h"

#include <cstdarg>
#include <cstring>
#include <ctime>

#include <vector>

#include "ttcmap.h"
#include "ttdevice.h"
#include "ttgeticode.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttmaxp.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "ttutil.h"

// Append mode keeps what earlier dumps wrote and creates the file when it does not exist yet. A
// null name gives null, just as a failed open does, and the dumps turn both into TTDUMP_OPEN_ERR.
FILE *ttdumpOpen(const char *FullName)
{
    if (!FullName)
        return nullptr;
    return std::fopen(FullName, "a+");
}

// The one place where write errors of a whole dump come to light: the stream's error flag is
// sticky, so a failed write anywhere before the close still gives TTDUMP_CLOSE_ERR. A null stream
// gives the same status.
int16_t ttdumpClose(FILE *fp)
{
    if (!fp)
        return TTDUMP_CLOSE_ERR;
    // Has to be read before fclose, because the stream may not be touched once it is closed. The
    // close itself can fail too, when the last buffered bytes cannot be written.
    const bool failed = std::ferror(fp) != 0;
    return std::fclose(fp) == 0 && !failed ? TTDUMP_OK : TTDUMP_CLOSE_ERR;
}

// Writes the text and a line end. A null text gives an empty line, which is how the dumps space
// their sections.
void ttdumpLine(FILE *fp, const char *text)
{
    // Lines are not flushed one by one (layout dumps of large fonts run to
    // many megabytes); a write error shows when the file is closed.
    if (text)
        std::fputs(text, fp);
    std::fputc('\n', fp);
}

// Formats into a fixed buffer and adds the line end through ttdumpLine. The format must therefore
// bring no line end of its own unless an empty line is wanted after it.
void ttdumpLinef(FILE *fp, const char *format, ...)
{
    // Text beyond 255 characters is cut by vsnprintf, yet the line end still follows because it is
    // added afterwards. Lines that may grow longer, or that are built up piece by piece, go
    // through fprintf instead.
    char line[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    ttdumpLine(fp, line);
}

// Three blanks of indent and 40 stars, the width that ttdumpTitleLine also fills.
static const char *const kStars = "   ****************************************";

// Frames a title between two star lines and leaves an empty line after it. The title is written as
// it stands, so it has to carry its own indent and stars.
void ttdumpBanner(FILE *fp, const char *titleLine)
{
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, titleLine);
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, nullptr);
}

// Builds a banner title from a tag and a text, centred between stars to a width of 40 columns
// after the indent. A null title counts as empty text, and a null or zero-sized output is left
// alone.
void ttdumpTitleLine(uint32_t tag, const char *title, char *out, size_t outSize)
{
    if (!out || outSize == 0)
        return;
    // Five zero bytes, so that the four tag characters end in a terminator.
    char t[5] = {0, 0, 0, 0, 0};
    int32ToStr(int32_t(tag), t);
    char middle[200];
    std::snprintf(middle, sizeof middle, " '%s' - %s ", t, title ? title : "");
    const int width = 40;
    const int len = int(std::strlen(middle));
    // Tag 'head' with the title "font header" makes a middle part of 22 characters, which leaves
    // 18 stars, 9 on each side. An odd count puts the extra star on the right. A middle part of 38
    // or more characters still gets one star on each side, and the line then grows past 40
    // columns.
    const int stars = width - len > 2 ? width - len : 2;
    const int left = stars / 2, right = stars - left;
    // The precision of %.*s takes only the first left or right stars of the 40-star text.
    std::snprintf(out, outSize, "   %.*s%s%.*s", left, "****************************************", middle, right,
                  "****************************************");
}

// Shows where the table lies in the font, taken from its directory entry; a null entry shows as
// two zeros.
void ttdumpPosition(FILE *fp, const SfntDirEntry *entry)
{
    ttdumpLinef(fp, "   Offset: %8d", entry ? int(entry->offset) : 0);
    ttdumpLinef(fp, "   Length: %8d", entry ? int(entry->length) : 0);
    ttdumpLine(fp, nullptr);
}

// Splits at the last slash: "/a/b.ttf" gives "/a" and "b.ttf", "b.ttf" gives an empty directory,
// and so does "/b.ttf". Parts longer than their buffer are cut but stay terminated.
void ttdumpSplitPath(const char *path, char *dir, size_t dirSize, char *name, size_t nameSize)
{
    // Both results are emptied first, so a null path leaves two valid empty strings. A buffer of
    // size 0 is not written at all.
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
    // The precision limits the copy to the bytes before the slash, since the directory part has no
    // terminator of its own.
    std::snprintf(dir, dirSize, "%.*s", int(slash - path), path);
    std::snprintf(name, nameSize, "%s", slash + 1);
}

// Starts a new listing with the date and the font's path. A null font is accepted and shows an
// empty directory and file name.
int16_t dumpfileheader(SfntDataPtr pSfnt, const char *FullName)
{
    if (!FullName)
        return TTDUMP_OPEN_ERR;
    // Mode "w+" drops the old contents, unlike the append mode of the table dumps. Calling this
    // after a table dump into the same file would erase that dump.
    FILE *fp = std::fopen(FullName, "w+");
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpLine(fp, "   True Type Table Listing");
    ttdumpLine(fp, "   -----------------------");
    ttdumpLine(fp, nullptr);
    const time_t now = std::time(nullptr);
    // time gives -1 on failure; with that value or 0 the date line is left out and the rest of the
    // header still follows.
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

// Lists the table directory: the header fields, then one line per entry. Without a directory
// header the fields show as 0.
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
    // The loop below reads h without a test of its own, so it relies on this count being 0 when
    // there is no directory header.
    const uint32_t n = SfntNumEntries(pSfnt);
    for (uint32_t i = 0; i < n; ++i) {
        const SfntDirEntry &e = h->SDEntries[i];
        // The fifth byte stays 0 and ends the text that the %s below reads.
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
static int16_t dumpProgram(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing, const char *title)
{
    // The bytes are listed straight from the table, with no converted record to free. The caller
    // passes the status for a missing table, and that case returns before the file is opened, so
    // nothing is written.
    SfntDirEntryPtr e = nullptr;
    if (!SfntGetTabPtr(pSfnt, (uint32_t)strToInt32(tag), &e))
        return missing;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpBanner(fp, title);
    ttdumpPosition(fp, e);
    const uint8_t *p = e->ExtTable;
    // The listing takes a begin and an end pointer. When the table has no data both are null, an
    // empty range, and no length is added to a null pointer.
    ttdumpInstructions(fp, p, p ? p + e->length : p);
    std::fputs("\n\n\n", fp);
    return ttdumpClose(fp);
}

// Gives 14 when the font has no 'fpgm' table.
int16_t ttdumpfpgm(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "fpgm", 14, "   ********* 'fpgm' - font program ********");
}

// Gives 18 when the font has no 'prep' table.
int16_t ttdumpprep(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "prep", 18, "   ********** 'prep' - CVT program ********");
}

// ---------------------------------------------------------------------------
// Shared pieces of the table dumps
// ---------------------------------------------------------------------------

const char *const ttdumpNoteOutside = "   [data outside the table: not listed]";

// Marks the place where a listing stops because the data ends. Pass midline when the current
// output line is already begun: it is ended first, so that the note stands on a line of its own.
void ttdumpNote(FILE *fp, bool midline)
{
    if (midline)
        std::fputc('\n', fp);
    ttdumpLine(fp, ttdumpNoteOutside);
}

// Looks up a table by its four-character tag. A null font, a font without directory header and a
// missing table all give null, so callers need a single test. The entry belongs to the font and is
// not freed by the dumps.
SfntDirEntry *ttdumpFind(SfntDataPtr pSfnt, const char *tag)
{
    SfntDirEntryPtr e = nullptr;
    if (!pSfnt || !pSfnt->SDHead || !SfntGetTabPtr(pSfnt, (uint32_t)strToInt32(tag), &e))
        return nullptr;
    return e;
}

// Turns a 16.16 fixed-point number into a double for printing: 0x00018000 shows as 1.5.
double ttdumpFixed(Fixed f)
{
    double d = 0.0;
    fixed2double(f, &d);
    return d;
}

// Takes the characters from the highest byte down, so 0x68656164 gives "head". Bytes are passed on
// unchanged, control bytes included, and out needs room for five characters.
void ttdumpTagText(uint32_t tag, char out[5])
{
    out[0] = char(tag >> 24);
    out[1] = char(tag >> 16);
    out[2] = char(tag >> 8);
    out[3] = char(tag);
    out[4] = '\0';
}

// Turns a font time stamp into local date text. The result ends in a line end in both branches, so
// callers print it without adding one.
void ttdumpDateText(uint32_t stored, char *out, size_t outSize)
{
    // 64-bit time: the unsigned stored seconds since 1904 reach to 2040
    // without wrapping at 2038.
    const time_t t = time_t(int64_t(stored) - int64_t(2082844800));
    // The constant is the number of seconds from 1904 to 1970, so a stored value of 2082844800 is
    // the start of 1970 in UTC. Smaller values give a negative time, a date before 1970.
    struct tm tmv;
    char buf[64];
    if (outSize == 0)
        return;
    if (localtime_r(&t, &tmv) && asctime_r(&tmv, buf))
        std::snprintf(out, outSize, "%s", buf);
    else
        std::snprintf(out, outSize, "?\n");
}

namespace
{

// The frame's opening: banner, empty line, position lines.
void openingLines(FILE *fp, const char *titleLine, const SfntDirEntry *e)
{
    // The banner already ends in an empty line and so do the position lines, so the fields of a
    // table can follow at once.
    ttdumpBanner(fp, titleLine);
    ttdumpPosition(fp, e);
}

// Host-order 16-bit word i of a converted body; false past its end.
bool word16(const uint8_t *p, uint32_t lbytes, uint32_t i, uint16_t *w)
{
    // The index counts words, not bytes, and the sum is taken in 64 bits so that a large index
    // cannot wrap and pass the test. With 10 bytes, word 4 ends exactly at 10 and is read, while
    // word 5 would need 12 and is refused.
    if (!p || (uint64_t)i * 2 + 2 > lbytes)
        return false;
    // A copy rather than a pointer cast, because the body is a byte array and need not be aligned.
    // On failure *w is left as it was.
    std::memcpy(w, p + (size_t)i * 2, 2);
    return true;
}

// The 32-bit counterpart of word16, for the bodies of format 12. The index counts four-byte words,
// so 12 bytes hold the words 0 to 2.
bool word32(const uint8_t *p, uint32_t lbytes, uint32_t i, uint32_t *w)
{
    if (!p || (uint64_t)i * 4 + 4 > lbytes)
        return false;
    std::memcpy(w, p + (size_t)i * 4, 4);
    return true;
}

// Reads a big-endian word of an unconverted table. There is no bounds test here: the caller has to
// make sure that off + 2 lies within the table.
uint16_t rawBe16(const uint8_t *p, uint32_t off)
{
    return uint16_t(p[off] << 8 | p[off + 1]);
}
// As rawBe16, for four bytes. The cast before each shift matters: a byte of 0x80 or more shifted
// by 24 would not fit a signed int.
uint32_t rawBe32(const uint8_t *p, uint32_t off)
{
    return uint32_t(p[off]) << 24 | uint32_t(p[off + 1]) << 16 | uint32_t(p[off + 2]) << 8 | p[off + 3];
}

// Ten values to a row, labelled with the position of the row's first value.
struct ValueRows {
    FILE *fp;
    // Position in the row that the next value takes, 1 to 10.
    int counter = 1;
    // Writes the first label at once, so a listing without values still shows one label. Rows are
    // left open at the end; the caller ends the last line.
    ValueRows(FILE *f, int firstLabel) : fp(f) { std::fprintf(fp, "   %3d:", firstLabel); }
    // Adds one value. nextLabel is used only when this value fills the row, and then has to be the
    // position of the value that comes next.
    void add(int value, int nextLabel)
    {
        std::fprintf(fp, " %6d", value);
        // After the tenth value a new line with its label is begun. The counter goes to 0 here
        // because the increment below brings it back to 1. A count that is a multiple of ten
        // therefore ends in a label with no values behind it.
        if (counter == 10) {
            counter = 0;
            std::fprintf(fp, "\n   %3d:", nextLabel);
        }
        ++counter;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// head, hhea, hmtx, maxp, loca, vhea, vmtx
// ---------------------------------------------------------------------------

int16_t ttdumphead(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 3 when the font has no 'head' table, before the file is opened.
    SfntDirEntry *e = ttdumpFind(pSfnt, "head");
    if (!e)
        return 3;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    SfntFontHeader *h = nullptr;
    // The converter allocates the record and SfntFreeIntHead releases it below. When it fails, its
    // status is returned rather than a file status, and nothing has been added to the listing.
    int16_t st = SfntExtIntHead(e->ExtTable, &h, e->length);
    if (TTFailed(st)) {
        std::fclose(fp);
        return st;
    }
    openingLines(fp, "   ********* 'head' - font header *********", e);
    char date[80];
    ttdumpLinef(fp, "   Version:               %6.4f", ttdumpFixed(h->version));
    ttdumpLinef(fp, "   FontRevision:          %6.4f", ttdumpFixed(h->fontRevision));
    ttdumpLinef(fp, "   CheckSumAdjustment:  %08lX", (unsigned long)h->checkSumAdjustment);
    ttdumpLinef(fp, "   MagicNumber:         %08lX", (unsigned long)h->magicNumber);
    ttdumpLinef(fp, "   Flags:                   %04X", (unsigned)h->flags);
    ttdumpLinef(fp, "   UnitsPerEm:             %5d", (int)h->unitsPerEm);
    ttdumpLinef(fp, "   Created:             %08lx", (unsigned long)h->created);
    ttdumpDateText(h->created, date, sizeof date);
    // Written with fprintf because the date text already ends its line.
    std::fprintf(fp, "        %s", date);
    ttdumpLinef(fp, "   Modified:            %08lx", (unsigned long)h->modified);
    ttdumpDateText(h->modified, date, sizeof date);
    std::fprintf(fp, "        %s", date);
    ttdumpLinef(fp, "   XMin:                  %6d", (int)h->xMin);
    ttdumpLinef(fp, "   XMax:                  %6d", (int)h->xMax);
    ttdumpLinef(fp, "   YMin:                  %6d", (int)h->yMin);
    ttdumpLinef(fp, "   YMax:                  %6d", (int)h->yMax);
    ttdumpLinef(fp, "   MacStyle:           %9d", (int)h->macStyle);
    ttdumpLinef(fp, "   LowestRecPPEM:      %9d", (int)h->lowestRecPPEM);
    ttdumpLinef(fp, "   FontDirectionHint:  %9d", (int)h->fontDirectionHint);
    ttdumpLinef(fp, "   IndexToLocFormat:   %9d", (int)h->indexToLocFormat);
    // The last field is written without a line end: the first of the three that follow ends this
    // line and the other two leave empty lines.
    std::fprintf(fp, "   GlyphDataFormat:    %9d", (int)h->glyphDataFormat);
    std::fputs("\n\n\n", fp);
    SfntFreeIntHead(&h);
    return ttdumpClose(fp);
}

int16_t ttdumphhea(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 7 when the font has no 'hhea' table.
    SfntDirEntry *e = ttdumpFind(pSfnt, "hhea");
    if (!e)
        return 7;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    SfntHorHeader *h = nullptr;
    int16_t st = SfntExtIntHhea(e->ExtTable, &h, e->length);
    if (TTFailed(st)) {
        // The converter's status, not the open-failure code.
        std::fclose(fp);
        return st;
    }
    openingLines(fp, "   ****** 'hhea' - horizontal header ******", e);
    ttdumpLinef(fp, "   Version:                 %6.4f", ttdumpFixed(h->version));
    ttdumpLinef(fp, "   Ascender:                %6d", (int)h->ascender);
    ttdumpLinef(fp, "   Descender:               %6d", (int)h->descender);
    ttdumpLinef(fp, "   LineGap:                 %6d", (int)h->lineGap);
    ttdumpLinef(fp, "   AdvanceWidthMax:         %6d", (int)h->advanceWidthMax);
    ttdumpLinef(fp, "   MinLeftSideBearing:      %6d", (int)h->minLeftSideBearing);
    ttdumpLinef(fp, "   MinRightSideBearing:     %6d", (int)h->minRightSideBearing);
    ttdumpLinef(fp, "   XMaxExtend:              %6d", (int)h->xMaxExtent);
    ttdumpLinef(fp, "   CaretSlopeRise:          %6d", (int)h->caretSlopeRise);
    ttdumpLinef(fp, "   CaretSlopeRun:           %6d", (int)h->caretSlopeRun);
    ttdumpLinef(fp, "   MaxInterCharExpansion:   %6d", (int)h->maxInterCharExpansion);
    ttdumpLinef(fp, "   MaxInterCharCompression: %6d", (int)h->maxInterCharCompression);
    ttdumpLinef(fp, "   SpaceCharMax:            %6d", (int)h->spaceCharMax);
    ttdumpLinef(fp, "   SpaceCharMin:            %6d", (int)h->spaceCharMin);
    ttdumpLinef(fp, "   SlopRatio:               %6d", (int)h->slopRatio);
    ttdumpLinef(fp, "   MetricDataFormat:        %6d", (int)h->metricDataFormat);
    // Left open on purpose, as the text that follows begins with this line's end.
    std::fprintf(fp, "   NumberLongMetrics:       %6d", (int)h->numberLongMetrics);
    std::fputs("\n\n\n", fp);
    SfntFreeIntHhea(&h);
    return ttdumpClose(fp);
}

// Number of glyphs from 'maxp' (5 when missing, else the converter's status).
static int16_t glyphCount(SfntDataPtr pSfnt, uint16_t *numGlyphs)
{
    // The count is needed by the tables that hold data per glyph but do not describe their own
    // extent. *numGlyphs is set only when TT_OK is returned.
    SfntDirEntry *m = ttdumpFind(pSfnt, "maxp");
    if (!m)
        return 5;
    SfntMaxProfile *mp = nullptr;
    int16_t st = SfntExtIntMaxpNew(m->ExtTable, &mp, m->length);
    if (TTFailed(st))
        return st;
    *numGlyphs = mp->numGlyphs;
    SfntFreeIntMaxp(&mp);
    return TT_OK;
}

// Lists the horizontal metrics. The table does not say how it is divided, so 'hhea' supplies the
// number of long metrics and 'maxp' the number of glyphs. All of this is read before the file is
// opened, so a missing or damaged table adds nothing to the listing.
int16_t ttdumphmtx(SfntDataPtr pSfnt, const char *FullName)
{
    SfntDirEntry *e = ttdumpFind(pSfnt, "hmtx");
    if (!e)
        return 6;
    SfntDirEntry *he = ttdumpFind(pSfnt, "hhea");
    if (!he)
        return 7;
    SfntHorHeader *hh = nullptr;
    int16_t st = SfntExtIntHhea(he->ExtTable, &hh, he->length);
    if (TTFailed(st))
        return st;
    // Copied out because the header is freed right after.
    const uint16_t numLong = hh->numberLongMetrics;
    SfntFreeIntHhea(&hh);
    uint16_t numGlyphs = 0;
    if ((st = glyphCount(pSfnt, &numGlyphs)) != TT_OK)
        return st;
    LongHorMetric *m = nullptr;
    st = SfntExtIntHmtx(e->ExtTable, numGlyphs, numLong, &m, e->length);
    if (TTFailed(st))
        return st;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp) {
        // The metrics are already allocated when the file is opened, so a failed open has to
        // release them.
        SfntFreeIntHmtx(&m);
        return TTDUMP_OPEN_ERR;
    }
    openingLines(fp, "   ***** 'hmtx' - horizontal metrics ******", e);
    ttdumpLine(fp, "   index  advanceWidth  leftSideBearing");
    ttdumpLine(fp, "   ------------------------------------");
    ttdumpLine(fp, nullptr);
    // One line per glyph. Glyphs from numLong on have only a side bearing of their own and share
    // the last advance width, so a ditto mark stands in the width column: with 3 long metrics and
    // 5 glyphs, glyphs 3 and 4 show it.
    for (uint32_t i = 0; i < numGlyphs; ++i) {
        if (i < numLong)
            ttdumpLinef(fp, "   %6d  %6d    %6d", (int)i, (int)m[i].advanceWidth, (int)m[i].leftSideBearing);
        else
            ttdumpLinef(fp, "   %6d     \"   %6d", (int)i, (int)m[i].leftSideBearing);
    }
    SfntFreeIntHmtx(&m);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

int16_t ttdumpmaxp(SfntDataPtr pSfnt, const char *FullName)
{
    // ttdumpTable is handed the status for a missing table, the converter with its matching free
    // function, and the title. The body passed to it only prints the record.
    return ttdumpTable<SfntMaxProfile>(pSfnt, FullName, "maxp", 5, SfntExtIntMaxpNew, SfntFreeIntMaxp,
                                       "   ******* 'maxp' - maximum profile *******",
                                       [&](FILE *fp, SfntDirEntry *e, SfntMaxProfile *m) {
        ttdumpLinef(fp, "   Version:               %6.4f", ttdumpFixed(m->version));
        // Each label doubles as the printf format of its line, so it has to hold exactly one
        // conversion for an int.
        const struct {
            const char *label;
            uint16_t value;
        } rows[] = {
            {"   NumGlyphs:             %6d", m->numGlyphs},
            {"   MaxPoints:             %6d", m->maxPoints},
            {"   MaxContours:           %6d", m->maxContours},
            {"   MaxCompositePoints:    %6d", m->maxCompositePoints},
            {"   MaxCompositeContours:  %6d", m->maxCompositeContours},
            {"   MaxZones:              %6d", m->maxZones},
            {"   MaxTwilightPoints:     %6d", m->maxTwilightPoints},
            {"   MaxStorage:            %6d", m->maxStorage},
            {"   MaxFunctionDefs:       %6d", m->maxFunctionDefs},
            {"   MaxInstructionDefs:    %6d", m->maxInstructionDefs},
            {"   MaxStackElements:      %6d", m->maxStackElements},
            {"   MaxSizeOfInstructions: %6d", m->maxSizeOfInstructions},
            {"   MaxComponentElements:  %6d", m->maxComponentElements},
            {"   MaxComponentDepth:     %6d", m->maxComponentDepth},
        };
        for (const auto &r : rows)
            ttdumpLinef(fp, r.label, (int)r.value);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// Lists glyph offsets. 'head' tells whether they are stored in two or four bytes, so it is read
// first: its absence gives 3, and that of 'loca' itself gives 4.
int16_t ttdumploca(SfntDataPtr pSfnt, const char *FullName)
{
    SfntDirEntry *he = ttdumpFind(pSfnt, "head");
    if (!he)
        return 3;
    SfntFontHeader *h = nullptr;
    int16_t st = SfntExtIntHead(he->ExtTable, &h, he->length);
    if (TTFailed(st))
        return st;
    // Only the value 1 selects four-byte offsets; anything else is read as the short form. The
    // flag is kept because the header is freed next.
    const bool isLong = h->indexToLocFormat == 1;
    SfntFreeIntHead(&h);
    SfntDirEntry *e = ttdumpFind(pSfnt, "loca");
    if (!e)
        return 4;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    // Counted in 32 bits: a long table of 65,536 entries is listed whole.
    const uint32_t n = e->ExtTable ? (isLong ? e->length / 4 : e->length / 2) : 0;
    openingLines(fp, "   ****** 'loca' - Index to Location ******", e);
    ttdumpLinef(fp, "   %d locations:", (int)n);
    ttdumpLine(fp, "   -------------");
    ttdumpLine(fp, nullptr);
    for (uint32_t i = 0; i < n; ++i) {
        // The short form stores half the offset, so a stored 100 means byte 200. The factor is
        // unsigned and the result has 32 bits, so the largest stored value, 65535, gives 131070
        // without wrapping. The index stays below n, which was derived from the table's length, so
        // the unchecked raw reads stay inside it.
        const uint32_t off = isLong ? rawBe32(e->ExtTable, 4 * i) : 2u * rawBe16(e->ExtTable, 2 * i);
        std::fprintf(fp, "   %5d->%6ld", (int)i, (long)off);
        // Five entries to a line. The line end after the loop closes a row that is not full.
        if ((i + 1) % 5 == 0)
            std::fputc('\n', fp);
    }
    std::fputs("\n\n\n", fp);
    return ttdumpClose(fp);
}

int16_t ttdumpvhea(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 36 when the font has no 'vhea' table.
    SfntDirEntry *e = ttdumpFind(pSfnt, "vhea");
    if (!e)
        return 36;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    // As for 'head', a converter failure closes the file and returns the converter's status, with
    // nothing added to the listing.
    SfntVheaTable *v = nullptr;
    int16_t st = SfntExtIntVhea(e->ExtTable, &v, e->length);
    if (TTFailed(st)) {
        std::fclose(fp);
        return st;
    }
    openingLines(fp, "   **** 'vhea' - vertical header table ****", e);
    ttdumpLine(fp, "   Vertical header table Version");
    ttdumpLine(fp, "   -----------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "   Version:                 %6.4f", ttdumpFixed(v->version));
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Vertical font data");
    ttdumpLine(fp, "   ------------------");
    ttdumpLine(fp, nullptr);
    // The label is also the format string, with one int conversion in each.
    const struct {
        const char *label;
        int value;
    } rows[] = {
        {"   Ascender:                %6d", v->ascender},
        {"   Descender:               %6d", v->descender},
        {"   LineGap:                 %6d", v->lineGap},
        {"   AdvanceHeightMax:        %6d", v->advanceHeightMax},
        {"   MinTopSideBearing:       %6d", v->minTopSideBearing},
        {"   MinBottomSideBearing:    %6d", v->minBottomSideBearing},
        {"   YMaxExtend:              %6d", v->yMaxExtent},
        {"   CaretSlopeRise:          %6d", v->caretSlopeRise},
        {"   CaretSlopeRun:           %6d", v->caretSlopeRun},
        {"   CaretOffset:             %6d", v->caretOffset},
        {"   Reserved0:               %6d", v->reserved0},
        {"   Reserved1:               %6d", v->reserved1},
        {"   Reserved2:               %6d", v->reserved2},
        {"   Reserved3:               %6d", v->reserved3},
        {"   MetricDataFormat:        %6d", v->metricDataFormat},
        {"   NumberOfLongVerMetrics:  %6d", v->numberOfLongVerMetrics},
    };
    for (const auto &r : rows)
        ttdumpLinef(fp, r.label, r.value);
    SfntFreeIntVhea(&v);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

// Lists the vertical metrics in the two parts in which they are stored: height and bearing pairs,
// then bearings alone. A missing 'vmtx' gives 35 and a missing 'vhea' 36; as with the horizontal
// metrics, all input is converted before the file is opened.
int16_t ttdumpvmtx(SfntDataPtr pSfnt, const char *FullName)
{
    SfntDirEntry *e = ttdumpFind(pSfnt, "vmtx");
    if (!e)
        return 35;
    SfntDirEntry *ve = ttdumpFind(pSfnt, "vhea");
    if (!ve)
        return 36;
    SfntVheaTable *vh = nullptr;
    int16_t st = SfntExtIntVhea(ve->ExtTable, &vh, ve->length);
    if (TTFailed(st))
        return st;
    // Kept in a local, since the header that holds it is freed next and the count is needed for
    // the conversion and for both loops.
    const uint16_t numLong = vh->numberOfLongVerMetrics;
    SfntFreeIntVhea(&vh);
    uint16_t numGlyphs = 0;
    if ((st = glyphCount(pSfnt, &numGlyphs)) != TT_OK)
        return st;
    SfntVmtxTable *v = nullptr;
    st = SfntExtIntVmtx(e->ExtTable, &v, numGlyphs, numLong, e->length);
    if (TTFailed(st))
        return st;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp) {
        // Releases the converted metrics, which would otherwise be lost on this exit.
        SfntFreeIntVmtx(&v);
        return TTDUMP_OPEN_ERR;
    }
    openingLines(fp, "   *** 'vmtx' - vertical metrics table ****", e);
    ttdumpLinef(fp, "   NumberOfLongVerMetrics: %6d", (int)numLong);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   vMetrics array");
    ttdumpLine(fp, "   --------------");
    ttdumpLine(fp, nullptr);
    // The headings and rows of the pairs are left out together when there are none. The loop runs
    // over the long metrics and not over the glyphs.
    if (numLong != 0 && v->advanceHeight && v->topSideBearing) {
        ttdumpLine(fp, "   Glyph:    AdvanceHeight:   TopSideBearing:");
        ttdumpLine(fp, "   ------------------------------------------");
        for (uint32_t i = 0; i < numLong; ++i)
            ttdumpLinef(fp, "   %6d      %6d          %6d", (int)i, (int)v->advanceHeight[i],
                        (int)v->topSideBearing[i]);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Top-side bearings array");
    ttdumpLine(fp, "   -----------------------");
    ttdumpLine(fp, nullptr);
    // More long metrics than glyphs: no trailing entries.
    const uint32_t trailing = numGlyphs > numLong ? uint32_t(numGlyphs - numLong) : 0;
    // The field topsidebearing, all in lower case, holds the trailing bearings, while
    // topSideBearing above belongs to the pairs. Entries are numbered from the start of this
    // array, so entry j belongs to glyph numLong + j: with 10 glyphs and 4 long metrics there are
    // 6 entries, and entry 0 is glyph 4.
    if (trailing != 0 && v->topsidebearing) {
        ttdumpLine(fp, "   Entry:    top side bearing:");
        ttdumpLine(fp, "   ---------------------------");
        for (uint32_t j = 0; j < trailing; ++j)
            ttdumpLinef(fp, "   %6d      %6d", (int)j, (int)v->topsidebearing[j]);
    }
    SfntFreeIntVmtx(&v);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

// ---------------------------------------------------------------------------
// name
// ---------------------------------------------------------------------------

namespace
{

// Indexed by platform ID, 0 to 3. The texts are padded to one width so that the columns after them
// line up.
const char *const kPlatformText[] = {"Apple Unicode", "Macintosh    ", "ISO          ", "Microsoft    "};
// Indexed by the encoding ID of platform 1, 0 to 32. The bounds in recordTexts have to follow when
// an entry is added to one of these tables.
const char *const kMacEncoding[] = {
    "Roman      ", "Japanese   ", "Chinese    ", "Korean     ", "Arabic     ", "Hebrew     ", "Greek      ",
    "Russian    ", "RSymbol    ", "Devanagari ", "Gurmukhi   ", "Gujarati   ", "Oriya      ", "Bengali    ",
    "Tamil      ", "Telugu     ", "Kannada    ", "Malayalam  ", "Sinhalese  ", "Burmese    ", "Khmer      ",
    "Thai       ", "Laotian    ", "Georgian   ", "Armenian   ", "Sim. Chin. ", "Tibetan    ", "Mongolian  ",
    "Geezo      ", "Slavic     ", "Vietnamese ", "Sindhi     ", "Uninterp   "};
// Indexed by the encoding ID of platform 2, 0 to 2.
const char *const kIsoEncoding[] = {"7-bit ASCII", "ISO 10646  ", "ISO 8859-1 "};
// Indexed by the encoding ID of platform 3; only 0 and 1 have a text.
const char *const kMsEncoding[] = {"Undefined  ", "UGL        "};
// Indexed by name ID, 0 to 7.
const char *const kNameText[] = {"Copyright Notice", "Font Family Name", "Font Subfamily Name", "Unique Name",
                                 "Font Full Name",   "Version",          "PostScript Name",     "Trademark"};

// The texts shown beside the numeric IDs of a name record. The defaults are blanks as wide as the
// table texts, so an ID without a text keeps the columns in place.
struct RecordTexts {
    const char *platform = "             ";
    const char *encoding = "           ";
    const char *name = "";
};

// Chooses the texts for a record and tests each ID against the size of its table before indexing.
// Platform 3 with encoding 1 gives "Microsoft" and "UGL"; platform 3 with encoding 10 keeps the
// blank encoding text. Platform 0 has no encoding texts at all.
RecordTexts recordTexts(const SfntNameRecord &r)
{
    RecordTexts t;
    if (r.platformId <= 3)
        t.platform = kPlatformText[r.platformId];
    if (r.platformId == 1 && r.encodingId <= 32)
        t.encoding = kMacEncoding[r.encodingId];
    else if (r.platformId == 2 && r.encodingId <= 2)
        t.encoding = kIsoEncoding[r.encodingId];
    else if (r.platformId == 3 && r.encodingId <= 1)
        t.encoding = kMsEncoding[r.encodingId];
    if (r.nameId <= 7)
        t.name = kNameText[r.nameId];
    return t;
}

// The common opening of both name dumps, banner included.
void nameHeader(FILE *fp, const SfntDirEntry *e, const SfntNamingTab *n)
{
    openingLines(fp, "   ********* 'name' - naming table ********", e);
    ttdumpLinef(fp, "   Format selector:        %d", (int)n->format);
    ttdumpLinef(fp, "   Number of NameRecords:  %d", (int)n->numberOfRecords);
    ttdumpLine(fp, nullptr);
}

} // namespace

int16_t ttdumpnameraw(SfntDataPtr pSfnt, const char *FullName)
{
    // Lists the strings byte by byte, as text and in hex. The title argument is null because the
    // body writes its opening itself through nameHeader.
    return ttdumpTable<SfntNamingTab>(pSfnt, FullName, "name", 11, SfntExtIntNameRaw, SfntFreeIntName, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntNamingTab *n) {
        nameHeader(fp, e, n);
        for (uint32_t i = 0; i < n->numberOfRecords; ++i) {
            // Not const, because the byte swap below changes the string in place.
            SfntNameRecord &r = n->pSfntNameRecords[i];
            const RecordTexts t = recordTexts(r);
            ttdumpLine(fp, "   Index:  Length:  PlatformID:       EncodingID:   LanguageID:   NameID:");
            ttdumpLine(fp, "   --------------------------------------------------------------------------------------");
            ttdumpLinef(fp, "   %2d      %4d     %2d, %s %2d, %s %4d        %2d, %s", (int)i, (int)r.length,
                        (int)r.platformId, t.platform, (int)r.encodingId, t.encoding, (int)r.languageId, (int)r.nameId,
                        t.name);
            ttdumpLine(fp, nullptr);
            uint8_t *b = r.nameString;
            // A record without a string counts as empty, whatever length it states, so none of the
            // loops below touches the null pointer.
            const uint32_t len = b ? r.length : 0;
            // Two-byte text back into the font's byte order.
            if (isNameRecord2ByteSwap(r.platformId, r.encodingId, r.languageId))
                for (uint32_t k = 0; k + 1 < len; k += 2) {
                    // The word is read in host order and written back high byte first, so the
                    // letter A becomes 00 41 on any host. The loop condition k + 1 < len leaves an
                    // odd last byte untouched.
                    uint16_t u;
                    std::memcpy(&u, b + k, 2);
                    b[k] = uint8_t(u >> 8);
                    b[k + 1] = uint8_t(u);
                }
            ttdumpLine(fp, "    ASCII:");
            std::fputs("    ", fp);
            for (uint32_t k = 0; k < len; ++k) {
                // Bytes from 0x80 up are shown as \x and two hex digits, and zero bytes are
                // dropped, so the two-byte text 00 41 00 42 reads "AB". Other bytes go out
                // unchanged, control characters included.
                if (b[k] >= 0x80)
                    std::fprintf(fp, "\\x%02x", (unsigned)b[k]);
                else if (b[k] != 0)
                    std::fputc(b[k], fp);
            }
            std::fputs("\n\n", fp);
            std::fputs("    HEX:", fp);
            for (uint32_t k = 0; k < len; ++k) {
                // 32 bytes to a row. The line break is written before the first byte of a row, so
                // an empty string leaves only the heading.
                if (k % 32 == 0)
                    std::fputs("\n   ", fp);
                // The two formats differ only in a leading blank, which separates the row into
                // groups of four bytes.
                std::fprintf(fp, k % 4 == 0 ? " %02x" : "%02x", (unsigned)b[k]);
            }
            std::fputs("\n\n", fp);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpname(SfntDataPtr pSfnt, const char *FullName)
{
    // The plain variant: it uses the other name converter and prints the strings as text only. As
    // in the raw dump the opening comes from nameHeader, hence the null title.
    return ttdumpTable<SfntNamingTab>(pSfnt, FullName, "name", 11, SfntExtIntName, SfntFreeIntName, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntNamingTab *n) {
        nameHeader(fp, e, n);
        for (uint32_t i = 0; i < n->numberOfRecords; ++i) {
            const SfntNameRecord &r = n->pSfntNameRecords[i];
            const RecordTexts t = recordTexts(r);
            ttdumpLine(fp, "   Index:  PlatformID:       EncodingID:   LanguageID:   NameID:");
            ttdumpLine(fp, "   -----------------------------------------------------------------------------");
            ttdumpLinef(fp, "   %2d      %2d, %s %2d, %s %4d        %2d, %s", (int)i, (int)r.platformId, t.platform,
                        (int)r.encodingId, t.encoding, (int)r.languageId, (int)r.nameId, t.name);
            ttdumpLine(fp, nullptr);
            // The text is printed up to its first zero byte; the record's length is not consulted,
            // so the string has to be terminated. Bytes from 0x80 up become blanks, and a null
            // string gives an empty line.
            std::fputs("    ", fp);
            for (const uint8_t *c = r.nameString; c && *c; ++c)
                std::fputc(*c >= 0x80 ? ' ' : *c, fp);
            std::fputs("\n\n", fp);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// OS/2, post
// ---------------------------------------------------------------------------

int16_t ttdumpos2(SfntDataPtr pSfnt, const char *FullName)
{
    // The title argument is null because this table's banner is wider than the common 40 columns
    // and the body writes it itself.
    return ttdumpTable<SfntOS2Table>(pSfnt, FullName, "OS/2", 12, SfntExtIntOS2, SfntFreeIntOS2, nullptr,
                                     [&](FILE *fp, SfntDirEntry *e, SfntOS2Table *o) {
        ttdumpLine(fp, "   *********************************************");
        ttdumpLine(fp, "   * 'OS/2' - OS/2 and Windows specific metrix *");
        ttdumpLine(fp, "   *********************************************");
        ttdumpLine(fp, nullptr);
        ttdumpPosition(fp, e);
        // Fields that share one format are listed from a table; each label is the format for its
        // value.
        const struct {
            const char *label;
            int value;
        } rows[] = {
            {"   Version:            %6d", o->version},
            {"   AvgCharWidth:       %6d", o->xAvgCharWidth},
            {"   WeightClass:        %6d", o->usWeightClass},
            {"   WidthClass:         %6d", o->usWidthClass},
            {"   FsType:             %6d", o->fsType},
            {"   SubscriptXSize:     %6d", o->ySubscriptXSize},
            {"   SubscriptYSize:     %6d", o->ySubscriptYSize},
            {"   SubscriptXOffset:   %6d", o->ySubscriptXOffset},
            {"   SubscriptYOffset:   %6d", o->ySubscriptYOffset},
            {"   SuperscriptXSize:   %6d", o->ySuperscriptXSize},
            {"   SuperscriptYSize:   %6d", o->ySuperscriptYSize},
            {"   SuperscriptXOffset: %6d", o->ySuperscriptXOffset},
            {"   SuperscriptYOffset: %6d", o->ySuperscriptYOffset},
            {"   StrikeOutSize:      %6d", o->yStrikeoutSize},
            {"   StrikeOutPosition:  %6d", o->yStrikeoutPosition},
        };
        for (const auto &r : rows)
            ttdumpLinef(fp, r.label, r.value);
        ttdumpLinef(fp, "   FamilyClass [hex]:  %6x", (unsigned)(int32_t)o->sFamilyClass);
        const TT_PANOSE &p = o->panose;
        ttdumpLinef(fp, "   PANOSE.bFamilyType: %6d", (int)p.bFamilyType);
        ttdumpLinef(fp, "   PANOSE.bSerifStyle: %6d", (int)p.bSerifStyle);
        ttdumpLinef(fp, "   PANOSE.bWeight:     %6d", (int)p.bWeight);
        ttdumpLinef(fp, "   PANOSE.bProportion: %6d", (int)p.bProportion);
        ttdumpLinef(fp, "   PANOSE.bContrast:   %6d", (int)p.bContrast);
        ttdumpLinef(fp, "   PANOSE.bStrokeVariation:%2d", (int)p.bStrokeVariation);
        ttdumpLinef(fp, "   PANOSE.bArmStyle:   %6d", (int)p.bArmStyle);
        ttdumpLinef(fp, "   PANOSE.bLetterform: %6d", (int)p.bLetterform);
        ttdumpLinef(fp, "   PANOSE.bMidline:    %6d", (int)p.bMidline);
        ttdumpLinef(fp, "   PANOSE.bXHeight:    %6d", (int)p.bXHeight);
        for (int k = 0; k < 4; ++k)
            ttdumpLinef(fp, "   UnicodeRange[%d]:    %8.8X", k, (unsigned)o->ulUnicodeRange[k]);
        // The vendor ID is four characters without a guaranteed terminator; the precision stops
        // the output after the fourth.
        ttdumpLinef(fp, "   VendorID:               %.4s", o->achVendID);
        const struct {
            const char *label;
            int value;
        } rows2[] = {
            {"   fsSelection:        %6d", o->fsSelection},     {"   FirstCharIndex:     %6d", o->usFirstCharIndex},
            {"   LastCharIndex:      %6d", o->usLastCharIndex}, {"   TypoAscender:       %6d", o->sTypoAscender},
            {"   TypoDescender:      %6d", o->sTypoDescender},  {"   TypoLineGap:        %6d", o->sTypoLineGap},
            {"   WinAscent:          %6d", o->usWinAscent},     {"   WinDescent:         %6d", o->usWinDescent},
        };
        for (const auto &r : rows2)
            ttdumpLinef(fp, r.label, r.value);
        // The code page ranges belong to versions 1 to 5. For version 0 and for versions above 5
        // the listing goes straight to its end.
        if (o->version >= 1 && o->version <= 5) {
            ttdumpLinef(fp, "   CodePageRange[0]:   %8.8X", (unsigned)o->ulCodePageRange[0]);
            ttdumpLinef(fp, "   CodePageRange[1]:   %8.8X", (unsigned)o->ulCodePageRange[1]);
        }
        // Version 5 holds every field of versions 2 to 4 as well.
        if (o->version >= 2 && o->version <= 5) {
            ttdumpLinef(fp, "   xHeight:            %6d", (int)o->sxHeight);
            ttdumpLinef(fp, "   CapHeight:          %6d", (int)o->sCapHeight);
            ttdumpLinef(fp, "   DefaultChar:        %6d", (int)o->usDefaultChar);
            ttdumpLinef(fp, "   BreakChar:          %6d", (int)o->usBreakChar);
            ttdumpLinef(fp, "   MaxContext:         %6d", (int)o->usMaxContext);
        }
        ttdumpLine(fp, nullptr);
    });
}

// Lists the PostScript data and, for format 2.0, a line per glyph with its character codes and
// name. The codes come from 'cmap', so that table is required even though 'post' is the one
// listed: without it the result is 9, and without 'post' it is 2.
int16_t ttdumppost(SfntDataPtr pSfnt, const char *FullName)
{
    SfntDirEntry *ce = ttdumpFind(pSfnt, "cmap");
    if (!ce)
        return 9;
    SfntCmapTable *cmap = nullptr;
    int16_t st = SfntExtIntCmap(ce->ExtTable, &cmap, ce->length);
    if (TTFailed(st))
        return st;
    // Points into the converted cmap, which therefore has to stay allocated until the glyph lines
    // are written. When there are several subtables of format 0, the last one is used.
    const SfntCmapSubtbl *f0 = nullptr;
    bool hasF4 = false;
    for (uint32_t i = 0; i < cmap->NumTables; ++i) {
        const SfntCmapSubtbl &sub = cmap->pSubTables[i];
        if (sub.format == 0)
            f0 = &sub;
        if (sub.format == 4)
            hasF4 = true;
    }
    SfntDirEntry *e = ttdumpFind(pSfnt, "post");
    if (!e) {
        // From here on each early exit has to free the cmap, and the later ones the 'post' header
        // as well.
        SfntFreeIntCmap(&cmap);
        return 2;
    }
    SfntPostHeader *ph = nullptr;
    st = SfntExtIntPost(e->ExtTable, &ph, e->length);
    if (TTFailed(st)) {
        SfntFreeIntCmap(&cmap);
        return st;
    }
    FILE *fp = ttdumpOpen(FullName);
    if (!fp) {
        SfntFreeIntPost(&ph);
        SfntFreeIntCmap(&cmap);
        return TTDUMP_OPEN_ERR;
    }
    openingLines(fp, "   **** 'post' - PostScript information ***", e);
    ttdumpLinef(fp, "   FormatType:         %10.4f", ttdumpFixed(ph->formatType));
    ttdumpLinef(fp, "   ItalicAngle:        %10.4f", ttdumpFixed(ph->italicAngle));
    ttdumpLinef(fp, "   underlinePosition:  %10d", (int)ph->underlinePosition);
    ttdumpLinef(fp, "   underlineThickness: %10d", (int)ph->underlineThickness);
    ttdumpLinef(fp, "   isFixedPitch:       %10d", (int)ph->isFixedPitch);
    ttdumpLinef(fp, "   minMemType42:       %10d", (int)ph->minMemType42);
    ttdumpLinef(fp, "   maxMemType42:       %10d", (int)ph->maxMemType42);
    ttdumpLinef(fp, "   minMemType1:        %10d", (int)ph->minMemType1);
    ttdumpLinef(fp, "   maxMemType1:        %10d", (int)ph->maxMemType1);
    ttdumpLine(fp, nullptr);
    // The format is a 16.16 number, so 0x20000 is 2.0, the format that carries a name index for
    // each glyph.
    if (ph->formatType == 0x20000) {
        ttdumpLine(fp, "   GlyphInd QuickDraw   UGL    PSInd    PSName ");
        ttdumpLine(fp, "   --------------------------------------------");
        // The converted header holds only the fixed fields printed above; the glyph indices and
        // names are read from the table's own big-endian bytes.
        const uint8_t *raw = e->ExtTable;
        const uint32_t len = raw ? e->length : 0;
        // First QuickDraw code of each glyph byte.
        int qd[256];
        // -1 marks a glyph that no character code leads to, and it is printed as such.
        for (int &q : qd)
            q = -1;
        // The codes are walked downwards so that the lowest one is written last and stays: when
        // codes 32 and 202 both lead to glyph 3, qd[3] ends as 32. Codes beyond the stored bytes
        // are skipped.
        if (f0 && f0->pcode)
            for (int k = 255; k >= 0; --k)
                if ((uint32_t)k < f0->lcode)
                    qd[f0->pcode[k]] = k;
        // The header takes 32 bytes, the glyph count stands at byte 32 and the index array begins
        // at byte 34. A table shorter than 34 bytes counts as having no glyphs and gets the note
        // line.
        const uint32_t numGlyphs = len >= 34 ? rawBe16(raw, 32) : 0;
        if (len < 34)
            ttdumpNote(fp);
        // Where the custom names start: after the whole index array.
        std::vector<uint32_t> names;
        // 258 glyphs take 516 bytes of indices, so their names start at byte 550. Computed in 64
        // bits, like the walk below.
        const uint64_t namesStart = 34 + 2 * (uint64_t)numGlyphs;
        // Each name is a length byte followed by that many characters, so the next one starts 1 +
        // length bytes further on. Only the start is recorded. A name whose characters would pass
        // the end is not recorded, and its step ends the loop, so recorded names can be read below
        // without further tests.
        for (uint64_t pos = namesStart; pos < len; pos += 1 + raw[pos])
            if (pos + 1 + raw[pos] <= len)
                names.push_back((uint32_t)pos);
        for (uint32_t j = 0; j < numGlyphs; ++j) {
            // The stated glyph count may be larger than the table has room for. The listing stops
            // at the first index that is not wholly inside.
            if (34 + 2 * (uint64_t)j + 2 > len) {
                ttdumpNote(fp);
                break;
            }
            // The format 0 subtable stores glyphs in single bytes, so only glyphs below 256 can
            // have a code there.
            const int quick = j < 256 ? qd[j] : -1;
            // 0xFFFF stands for no code. It is used for glyph 0 and for all glyphs when the cmap
            // has no subtable of format 4.
            const unsigned ugl = (!hasF4 || j == 0) ? 0xFFFFu : Index2UGL(cmap, (uint16_t)j);
            const uint16_t psind = rawBe16(raw, 34 + 2 * j);
            // Indices 0 to 257 refer to the standard glyph names, which are not stored in the
            // font; only the number is listed for them.
            if (psind <= 257) {
                ttdumpLinef(fp, " %6d    %6d    %6x  %6d  ", (int)j, quick, ugl, (int)psind);
                continue;
            }
            std::fprintf(fp, " %6d    %6d    %6x  %6d     ", (int)j, quick, ugl, (int)psind);
            // Custom names are numbered from 258 on, so index 260 is the third stored name,
            // names[2].
            const uint32_t k = psind - 258u;
            // An index without a stored name gets the note. The line has already been started, so
            // the note ends it first, and the listing goes on with the next glyph.
            if (k >= names.size()) {
                ttdumpNote(fp, true);
                continue;
            }
            const uint32_t pos = names[k];
            // The length byte bounds the name, since it has no terminator. Zero bytes within it
            // are left out.
            for (uint32_t c = 0; c < raw[pos]; ++c)
                if (raw[pos + 1 + c])
                    std::fputc(raw[pos + 1 + c], fp);
            std::fputc('\n', fp);
        }
    } else if (ph->formatType != 0x10000 && ph->formatType != 0x30000) {
        // Reached for formats other than 1.0, 2.0 and 3.0, for instance 0x28000, shown as 2.5.
        // Formats 1.0 and 3.0 end after the header fields without a message.
        ttdumpLinef(fp, "   Format %10.4f not implemented yet !", ttdumpFixed(ph->formatType));
    }
    ttdumpLine(fp, nullptr);
    SfntFreeIntPost(&ph);
    SfntFreeIntCmap(&cmap);
    return ttdumpClose(fp);
}

// ---------------------------------------------------------------------------
// hdmx, LTSH, VDMX, gasp, cvt
// ---------------------------------------------------------------------------

int16_t ttdumphdmx(SfntDataPtr pSfnt, const char *FullName)
{
    // The device records hold one width per glyph, so the converter needs the glyph count. A
    // missing 'maxp' therefore gives 5 before 'hdmx' is looked up, whose own absence gives 15.
    uint16_t numGlyphs = 0;
    int16_t st = glyphCount(pSfnt, &numGlyphs);
    if (st != TT_OK)
        return st;
    SfntDirEntry *e = ttdumpFind(pSfnt, "hdmx");
    if (!e)
        return 15;
    SfntHdmxTable *h = nullptr;
    st = SfntExtIntHdmx(e->ExtTable, &h, numGlyphs, e->length);
    if (TTFailed(st))
        return st;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp) {
        // The records are converted before the file is opened and have to be released when that
        // fails.
        SfntFreeIntHdmx(&h);
        return TTDUMP_OPEN_ERR;
    }
    openingLines(fp, "   ** 'hdmx' - horizontal device metrics **", e);
    ttdumpLinef(fp, "   Version:                    %6d", (int)h->version);
    ttdumpLinef(fp, "   Number of device records:   %6d", (int)h->numrec);
    ttdumpLinef(fp, "   Size of each device record: %6d", (int)h->size);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Pixel Size:    Maximum Width:");
    ttdumpLine(fp, "   -----------------------------");
    for (uint32_t r = 0; r < h->numrec; ++r)
        ttdumpLinef(fp, "   %3d            %3d", (int)h->pDeviceRec[r].pixelsize, (int)h->pDeviceRec[r].maxwidth);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Glyph Index:  Advance Widths:");
    ttdumpLine(fp, "   -------------------------------");
    // The table stores a list of glyph widths per pixel size. This listing turns it round: one row
    // per glyph, with a column per device record in the order of the list above.
    for (uint32_t i = 0; i < h->numGlyphs; ++i) {
        std::fprintf(fp, "   %3d        ", (int)i);
        int inLine = 0;
        for (uint32_t r = 0; r < h->numrec; ++r) {
            const uint8_t *w = h->pDeviceRec[r].width;
            // A record without widths shows 0, which keeps the columns in step.
            std::fprintf(fp, "%4d", w ? (int)w[i] : 0);
            // Breaks a row after 16 columns and indents the rest below the first value: 20 records
            // give 16 values and then 4. With exactly 16 records there is nothing to carry over,
            // and the second condition suppresses the break.
            if (++inLine == 16 && h->numrec > 16) {
                std::fputs("\n              ", fp);
                inLine = 0;
            }
        }
        std::fputc('\n', fp);
    }
    SfntFreeIntHdmx(&h);
    ttdumpLine(fp, nullptr);
    return ttdumpClose(fp);
}

int16_t ttdumpltsh(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 17 when the font has no 'LTSH' table.
    return ttdumpTable<SfntLTSHTable>(pSfnt, FullName, "LTSH", 17, SfntExtIntLTSH, SfntFreeIntLTSH,
                                      "   ****** 'LTSH' - Linear Threshold *******",
                                      [&](FILE *fp, SfntDirEntry *e, SfntLTSHTable *l) {
        ttdumpLinef(fp, "   version:       %8d", (int)l->version);
        ttdumpLinef(fp, "   numTables:     %8d", (int)l->numGlyphs);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   Glyph Index:    Vertical pel height:");
        ttdumpLine(fp, "   ------------------------------------");
        // The label of the first row is written ahead of the loop, and the loop writes the next
        // one after each tenth value. Without values just the label 0 remains.
        std::fprintf(fp, "   %5d:          ", 0);
        for (uint32_t i = 0; i < l->numGlyphs && l->yPels; ++i) {
            std::fprintf(fp, "%5d", (int)l->yPels[i]);
            if ((i + 1) % 10 == 0)
                std::fprintf(fp, "\n   %5d:          ", (int)(i + 1));
        }
        std::fputc('\n', fp);
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpvdmx(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 21 when the font has no 'VDMX' table.
    return ttdumpTable<SfntVDMXTable>(pSfnt, FullName, "VDMX", 21, SfntExtIntVDMX, SfntFreeIntVDMX,
                                      "   *** 'VDMX' - vertical device metrics ***",
                                      [&](FILE *fp, SfntDirEntry *e, SfntVDMXTable *v) {
        ttdumpLinef(fp, "   Version:   %6d", (int)v->version);
        ttdumpLinef(fp, "   NumRecs:   %6d", (int)v->numRecs);
        ttdumpLinef(fp, "   NumRatios: %6d", (int)v->numRatios);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   bCharSet   xRatio   yStartRatio   yEndRatio");
        ttdumpLine(fp, "   -------------------------------------------");
        for (uint32_t r = 0; r < v->numRatios; ++r) {
            const SfntRatios &q = v->pratRange[r];
            ttdumpLinef(fp, "    %3d        %3d      %3d           %3d", (int)q.bCharSet, (int)q.xRatio,
                        (int)q.yStartRatio, (int)q.yEndRatio);
        }
        ttdumpLine(fp, nullptr);
        // Groups are listed per ratio: the offset and group arrays are indexed by ratio number,
        // not by the record count shown at the top. Ratios that share a group in the font thus
        // show its contents once each.
        for (uint32_t r = 0; r < v->numRatios; ++r) {
            const SfntVdmxGroup &g = v->pgroups[r];
            ttdumpLine(fp, "  **************");
            ttdumpLinef(fp, "  *  group %3d *", (int)r);
            ttdumpLine(fp, "  **************");
            ttdumpLine(fp, nullptr);
            // The line end inside the format comes on top of the one ttdumpLinef adds, which
            // leaves an empty line after the offset.
            ttdumpLinef(fp, "   Offset: %d\n", (int)v->poffset[r]);
            ttdumpLinef(fp, "   recs: %5d  starz: %3d  endz: %3d", (int)g.recs, (int)g.startsz, (int)g.endsz);
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, "   record   yPelHeight   yMax   yMin");
            ttdumpLine(fp, "   ---------------------------------");
            for (uint32_t k = 0; k < g.recs && g.pentry; ++k)
                ttdumpLinef(fp, "    %3d      %3d          %3d    %3d", (int)k, (int)g.pentry[k].yPelHeight,
                            (int)g.pentry[k].yMax, (int)g.pentry[k].yMin);
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, nullptr);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpgasp(SfntDataPtr pSfnt, const char *FullName)
{
    // Gives 46 when the font has no 'gasp' table. The title is null because the body writes a
    // banner narrower than the common one.
    return ttdumpTable<SfntGaspTable>(pSfnt, FullName, "gasp", 46, SfntExtIntGasp, SfntFreeIntGasp, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntGaspTable *g) {
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, "   * 'gasp' - Greyscale Table        *");
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, nullptr);
        ttdumpPosition(fp, e);
        ttdumpLinef(fp, "   Version:            %6d", (int)g->version);
        ttdumpLinef(fp, "   Number of Ranges:   %6d", (int)g->numRanges);
        // The second condition covers a record without a range array, which lists no ranges
        // whatever count it states.
        for (uint32_t r = 0; r < g->numRanges && g->gaspRange; ++r) {
            ttdumpLinef(fp, "   RangeMaxPPeM:       %6d", (int)g->gaspRange[r].rangeMaxPPEM);
            ttdumpLinef(fp, "   Behaviour   :       %6d", (int)g->gaspRange[r].rangeGaspBehaviour);
        }
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpcvt(SfntDataPtr pSfnt, const char *FullName)
{
    // The tag is four characters long, so 'cvt ' needs its trailing blank to be found. A missing
    // table gives 13.
    return ttdumpTable<SfntCvtTable>(pSfnt, FullName, "cvt ", 13, SfntExtIntCvt, SfntFreeIntCvt,
                                     "   ****** 'cvt' - Control Value Table *****",
                                     [&](FILE *fp, SfntDirEntry *e, SfntCvtTable *c) {
        ttdumpLine(fp, "          Cvt Values:");
        ttdumpLine(fp, "   Index:");
        ttdumpLine(fp, nullptr);
        std::fprintf(fp, "   %5d:    ", 0);
        // A record without values counts as having no entries, so the loop needs no further test.
        const uint32_t n = c->value ? c->NumEntries : 0;
        for (uint32_t i = 0; i < n; ++i) {
            std::fprintf(fp, "%6d  ", (int)c->value[i]);
            // Eight values to a row. The label for the next row is written as soon as a row is
            // full, so a multiple of eight ends in a label without values.
            if ((i + 1) % 8 == 0)
                std::fprintf(fp, "\n   %5d:    ", (int)(i + 1));
        }
        std::fputc('\n', fp);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// cmap
// ---------------------------------------------------------------------------

namespace
{

// Value rows of count 16-bit words of a body from word first on; false when
// the body ends before them (the note line is then written).
bool wordRows(FILE *fp, const SfntCmapSubtbl &s, uint32_t first, uint32_t count, int firstLabel, bool isSigned)
{
    // first is a word index into the body, while firstLabel is only what the rows show. The last
    // row is left open on success, and the caller ends it.
    ValueRows rows(fp, firstLabel);
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t w;
        // Each word is tested by itself, so the values that are there are still listed when the
        // stated count is too large.
        if (!word16(s.pcode, s.lcode, first + i, &w)) {
            ttdumpNote(fp, true);
            return false;
        }
        // The label passed on is that of the following value: with firstLabel 32 the tenth value
        // passes 42, which heads the second row. Signed words show 0xFFFD as -3 and unsigned ones
        // as 65533.
        rows.add(isSigned ? (int)(int16_t)w : (int)w, firstLabel + (int)i + 1);
    }
    return true;
}

// Words of the body (length - 6 bytes, within what the converter kept).
uint32_t bodyWords(const SfntCmapSubtbl &s)
{
    // The stated length includes 6 header bytes that are not part of the body; a length below 6
    // counts as 0 instead of wrapping. A length of 262 means 128 words, but if only 200 bytes were
    // kept the result is 100.
    const uint32_t n = s.length >= 6 ? (s.length - 6u) / 2 : 0;
    return n < s.lcode / 2 ? n : s.lcode / 2;
}

// The body is one glyph byte for each of the 256 character codes, so the row labels are character
// codes.
void cmapFormat0(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    ValueRows rows(fp, 0);
    for (int i = 0; i < 256; ++i) {
        // A body shorter than 256 bytes ends the listing at its last byte with the note.
        if (!s.pcode || (uint32_t)i >= s.lcode) {
            ttdumpNote(fp, true);
            break;
        }
        rows.add(s.pcode[i], i + 1);
    }
}

// The body holds 256 keys, then subheaders of four words each, then the glyph array. The number of
// subheaders is not stored and has to be derived from the keys.
void cmapFormat2(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLine(fp, "   subHeaderKeys:");
    ttdumpLine(fp, "   --------------");
    ttdumpLine(fp, nullptr);
    // Success here also means that the 256 key words exist, so the second pass over them below
    // cannot fail.
    if (!wordRows(fp, s, 0, 256, 0, false))
        return;
    std::fputc('\n', fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   subHeaders:");
    ttdumpLine(fp, "   -----------");
    ttdumpLine(fp, nullptr);
    uint16_t maxKey = 0;
    for (uint32_t i = 0; i < 256; ++i) {
        uint16_t w = 0;
        word16(s.pcode, s.lcode, i, &w);
        if (w > maxKey)
            maxKey = w;
    }
    // A key is eight times the number of its subheader, because a subheader takes 8 bytes. A
    // largest key of 24 thus means subheaders 0 to 3, four in all; keys that are all 0 still leave
    // subheader 0.
    const uint32_t numSub = maxKey / 8u + 1;
    for (uint32_t k = 0; k < numSub; ++k) {
        uint16_t f, c, d, r;
        // Subheader k starts at word 256 + 4 * k, so number 2 begins at word 264. All four words
        // have to be present, or the listing ends here.
        if (!word16(s.pcode, s.lcode, 256 + 4 * k, &f) || !word16(s.pcode, s.lcode, 257 + 4 * k, &c) ||
            !word16(s.pcode, s.lcode, 258 + 4 * k, &d) || !word16(s.pcode, s.lcode, 259 + 4 * k, &r)) {
            ttdumpNote(fp);
            return;
        }
        ttdumpLinef(fp, "   %3d. first: %5d, count: %5d, idDelta: %5d, i dRangeOffset: %5d", (int)k, (int)f, (int)c,
                    (int)(int16_t)d, (int)r);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    // The glyph array follows the last subheader, at word 272 when there are four. When the body
    // ends before that point the count is 0; subtracting without the test would wrap to a huge
    // number.
    const uint32_t first = 256 + 4 * numSub, end = bodyWords(s);
    wordRows(fp, s, first, end > first ? end - first : 0, 0, false);
}

// Lists the header words, the four arrays with one entry per segment, and the glyph array. All
// positions depend on the segment count, so the first piece that is missing ends the listing.
void cmapFormat4(FILE *fp, const SfntCmapSubtbl &s)
{
    uint16_t h[4] = {0, 0, 0, 0};
    for (uint32_t i = 0; i < 4; ++i)
        if (!word16(s.pcode, s.lcode, i, &h[i])) {
            ttdumpNote(fp);
            return;
        }
    // The header stores twice the number of segments.
    const uint32_t segCount = h[0] >> 1;
    ttdumpLinef(fp, "   SegCountX2:      %6d", (int)h[0]);
    ttdumpLinef(fp, "   SearchRange:     %6d", (int)h[1]);
    ttdumpLinef(fp, "   EntrySelector:   %6d", (int)h[2]);
    ttdumpLinef(fp, "   RangeShift:      %6d", (int)h[3]);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   EndCount [dec]:");
    ttdumpLine(fp, "   --------------- ");
    ttdumpLine(fp, nullptr);
    // The end codes begin right behind the four header words.
    if (!wordRows(fp, s, 4, segCount, 0, false))
        return;
    std::fputc('\n', fp);
    ttdumpLine(fp, nullptr);
    uint16_t pad;
    // One unused word separates the end codes from the start codes. It is the reason why the
    // arrays below start from 5 and not from 4.
    if (!word16(s.pcode, s.lcode, 4 + segCount, &pad)) {
        ttdumpNote(fp);
        return;
    }
    ttdumpLinef(fp, "   ReservedPad:     %6d", (int)pad);
    ttdumpLine(fp, nullptr);
    // Only the deltas are signed: a stored 65507 is a shift by -29.
    const struct {
        const char *title, *dashes;
        bool isSigned;
    } arrays[] = {{"   StartCount [dec]:", "   -----------------", false},
                  {"   IdDelta:", "   --------", true},
                  {"   RangeOffset:", "   ------------", false}};
    // The three arrays follow one another, each segCount words long. With 3 segments the end codes
    // are words 4 to 6, the pad is word 7, and the arrays start at words 8, 11 and 14.
    for (int a = 0; a < 3; ++a) {
        ttdumpLine(fp, arrays[a].title);
        ttdumpLine(fp, arrays[a].dashes);
        ttdumpLine(fp, nullptr);
        if (!wordRows(fp, s, 5 + segCount * (1 + a), segCount, 0, arrays[a].isSigned))
            return;
        std::fputc('\n', fp);
        ttdumpLine(fp, nullptr);
    }
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    // The glyph array takes what is left after the four segment arrays, from word 17 on with 3
    // segments. It has no stored count, so the subtable's length sets its end; a length that ends
    // earlier gives no values.
    const uint32_t first = 5 + 4 * segCount, end = bodyWords(s);
    wordRows(fp, s, first, end > first ? end - first : 0, 0, false);
}

// A dense range: the first code, the number of entries and then a glyph for each code.
void cmapFormat6(FILE *fp, const SfntCmapSubtbl &s)
{
    uint16_t firstCode, count;
    if (!word16(s.pcode, s.lcode, 0, &firstCode) || !word16(s.pcode, s.lcode, 1, &count)) {
        ttdumpNote(fp);
        return;
    }
    ttdumpLinef(fp, "   FirstCode:       %6d", (int)firstCode);
    ttdumpLinef(fp, "   EntryCount:      %6d", (int)count);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   GlyphIdArray:");
    ttdumpLine(fp, "   -------------");
    ttdumpLine(fp, nullptr);
    // The glyphs start at word 2, after the two header words. The first code serves as the first
    // label, so the rows are labelled with character codes.
    wordRows(fp, s, 2, count, firstCode, false);
}

// Ranges of consecutive codes in 32-bit fields. The header values come from the converted record;
// the body holds only the groups.
void cmapFormat12(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLinef(fp, "   Length:       %6d", (int)s.long_length);
    ttdumpLinef(fp, "   Language:     %6d", (int)s.long_language);
    ttdumpLinef(fp, "   NumOfGroups:  %6d", (int)s.long_nGroups);
    ttdumpLine(fp, nullptr);
    for (uint32_t g = 0; g < s.long_nGroups; ++g) {
        uint32_t a, b, c;
        // A group is three 32-bit words, so group g starts at word 3 * g. A group that is not
        // wholly present ends the listing with the note, so a large stated count does no more than
        // that.
        if (!word32(s.pcode, s.lcode, 3 * g, &a) || !word32(s.pcode, s.lcode, 3 * g + 1, &b) ||
            !word32(s.pcode, s.lcode, 3 * g + 2, &c)) {
            ttdumpNote(fp);
            return;
        }
        // Both end codes are included in a group, hence the + 1: 0x20 to 0x7E is 95 glyphs.
        ttdumpLinef(fp, "       group %4d StrtCode: %5x EndCode: %5x StrtGID: %5d (#Glfs %d)", (int)g, (unsigned)a,
                    (unsigned)b, (int)c, (int)(b - a + 1));
    }
}

// Variation selectors. This format is listed from the converted records and not from body words,
// with up to two lists for each selector.
void cmapFormat14(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLine(fp, "   CMAP Type 14 found.");
    ttdumpLine(fp, "   -------------------");
    ttdumpLinef(fp, "   Length (long) :     %6d", (int)s.long_length);
    ttdumpLinef(fp, "   NumVarSelectorRecords:     %6d", (int)s.numVarSelectorRecords);
    ttdumpLine(fp, nullptr);
    for (uint32_t r = 0; r < s.numVarSelectorRecords && s.pVarSelRec; ++r) {
        const VariationSelectorRecord &v = s.pVarSelRec[r];
        ttdumpLinef(fp, "        List of VarSelectorRecord #%d :  ", (int)r);
        ttdumpLinef(fp, "        VarSelector:     %x", (unsigned)v.varSelector);
        ttdumpLinef(fp, "        defaultUVSOffset:     %d", (int)v.defaultUVSOffset);
        ttdumpLinef(fp, "        nondefaultUVSOffset:     %d", (int)v.nonDefaultUVSOffset);
        ttdumpLine(fp, nullptr);
        // An offset of 0 means that the selector has no such list. The same holds for the second
        // list below, and a selector may have either, both or neither.
        if (v.defaultUVSOffset != 0) {
            ttdumpLine(fp, "            Listing of the DefaultUVS follows:");
            ttdumpLinef(fp, "            numUnicodeValueRanges:     %d", (int)v.defUVStab.numUnicodeValueRanges);
            ttdumpLine(fp, nullptr);
            // The count in a range is the number of additional values after the start: start 4e00
            // with count 2 covers three values. The loop also stops at once when the record has no
            // range array.
            for (int32_t k = 0; k < v.defUVStab.numUnicodeValueRanges && v.defUVStab.pUniValRange; ++k)
                ttdumpLinef(fp, "                #%d startUnicodeValue %x count %d", (int)k,
                            (unsigned)v.defUVStab.pUniValRange[k].startUnicodeValue,
                            (int)v.defUVStab.pUniValRange[k].additionalCount);
        }
        if (v.nonDefaultUVSOffset != 0) {
            ttdumpLine(fp, "            Listing of the NonDefaultUVS follows:");
            ttdumpLinef(fp, "            numUVSMappings:     %d", (int)v.nondefUVStab.numUVSMappings);
            for (int32_t k = 0; k < v.nondefUVStab.numUVSMappings && v.nondefUVStab.pUVSMapping; ++k)
                ttdumpLinef(fp, "                #%d unicodeValue %x glyphID %d", (int)k,
                            (unsigned)v.nondefUVStab.pUVSMapping[k].unicodeValue,
                            (int)v.nondefUVStab.pUVSMapping[k].glyphID);
        }
    }
}

} // namespace

int16_t ttdumpcmap(SfntDataPtr pSfnt, const char *FullName)
{
    // Lists each subtable under its own heading and leaves the body to the function for its
    // format. A missing table gives 9.
    return ttdumpTable<SfntCmapTable>(pSfnt, FullName, "cmap", 9, SfntExtIntCmap, SfntFreeIntCmap,
                                      "   * 'cmap' - character to glyph mapping  *",
                                      [&](FILE *fp, SfntDirEntry *e, SfntCmapTable *cmap) {
        ttdumpLinef(fp, "   version:       %8d", (int)cmap->version);
        ttdumpLinef(fp, "   numTables:     %8d", (int)cmap->NumTables);
        ttdumpLine(fp, nullptr);
        for (uint32_t i = 0; i < cmap->NumTables; ++i) {
            const SfntCmapSubtbl &s = cmap->pSubTables[i];
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, "   --------------------");
            ttdumpLinef(fp, "   %d. Table", (int)(i + 1));
            ttdumpLine(fp, "   --------------------");
            ttdumpLine(fp, nullptr);
            ttdumpLinef(fp, "   Platform ID:     %6d", (int)s.platID);
            ttdumpLinef(fp, "   Encoding ID:     %6d", (int)s.encoID);
            ttdumpLinef(fp, "   Format:          %6d", (int)s.format);
            // Format 12 has 32-bit length and language fields, which cmapFormat12 prints itself,
            // so the 16-bit lines are left out for it.
            if (s.format != 12) {
                // Format 14 keeps no 16-bit fields: both show 0.
                ttdumpLinef(fp, "   Length:          %6d", s.format == 14 ? 0 : (int)s.length);
                ttdumpLinef(fp, "   Version:         %6d", s.format == 14 ? 0 : (int)s.version);
                ttdumpLine(fp, nullptr);
            }
            // The format functions return nothing: one that meets the end of its data writes the
            // note and returns, and the listing goes on with the next subtable.
            switch (s.format) {
            case 0: cmapFormat0(fp, s); break;
            case 2: cmapFormat2(fp, s); break;
            case 4:
                cmapFormat4(fp, s);
                std::fputs("\n\n", fp);
                break;
            case 6: cmapFormat6(fp, s); break;
            case 12: cmapFormat12(fp, s); break;
            case 14: cmapFormat14(fp, s); break;
            default:
                // An unknown format is only named; its header fields have already been listed
                // above.
                std::fprintf(fp, "   Format %d not implemented yet !", (int)s.format);
                std::fputs("\n\n", fp);
                break;
            }
            // Besides spacing the subtables, this ends the last value row, which formats 0, 2 and
            // 6 leave open.
            std::fputs("\n\n", fp);
        }
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// kern
// ---------------------------------------------------------------------------

namespace
{

// Host-order word at a byte offset of the subtable data; false past its end.
bool kernWord(const uint8_t *d, uint32_t len, uint32_t off, uint16_t *w)
{
    // The offset counts bytes, unlike the word index of word16. With 8 bytes of data, offset 6 can
    // still be read and offset 7 cannot.
    if (!d || (uint64_t)off + 2 > len)
        return false;
    *w = KernDataWord(d, off);
    return true;
}

// A list of glyph pairs with a kerning value each. d and len cover the data behind the subtable
// header, so offset 0 is the pair count.
void kernFormat0(FILE *fp, const uint8_t *d, uint32_t len)
{
    ttdumpLine(fp, "   Kerning pairs subtable (Format 0)");
    ttdumpLine(fp, "   ---------------------------------");
    ttdumpLine(fp, nullptr);
    // Four words make up the header of the list. If one of them is missing nothing of it is
    // printed, only the note.
    uint16_t h[4] = {0, 0, 0, 0};
    for (uint32_t i = 0; i < 4; ++i)
        if (!kernWord(d, len, 2 * i, &h[i])) {
            ttdumpNote(fp);
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, nullptr);
            return;
        }
    ttdumpLinef(fp, "   NPairs:         %6d", (int)h[0]);
    ttdumpLinef(fp, "   SearchRange:    %6d", (int)h[1]);
    ttdumpLinef(fp, "   EntrySelector:  %6d", (int)h[2]);
    ttdumpLinef(fp, "   RangeShift:     %6d", (int)h[3]);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   pair:  left Index:  right Index:  value:");
    ttdumpLine(fp, "   ----------------------------------------");
    for (uint32_t p = 0; p < h[0]; ++p) {
        uint16_t l, r, v;
        // The pairs follow the 8 header bytes and take 6 bytes each, so pair 2 starts at byte 20.
        const uint32_t off = 8 + 6 * p;
        // The stated number of pairs is not relied on: the first pair that is not wholly inside
        // the data ends the list.
        if (!kernWord(d, len, off, &l) || !kernWord(d, len, off + 2, &r) || !kernWord(d, len, off + 4, &v)) {
            ttdumpNote(fp);
            break;
        }
        // The value is signed, as kerning mostly draws glyphs together: 0xFFCE shows as -50. The
        // glyph indices are unsigned.
        ttdumpLinef(fp, "%6d     %6d     %6d        %6d", (int)p, (int)l, (int)r, (int)(int16_t)v);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
}

// The first three states have fixed meanings; the font defines the rest.
const char *stateName(uint32_t s)
{
    switch (s) {
    case 0: return "start of text state";
    case 1: return "start of line state";
    case 2: return "in-word state";
    default: return "vendor specific";
    }
}

// Lists a kerning state machine: glyph classes, states, actions and values. The header gives only
// the offsets of the four tables, so sizes are taken from the distance between neighbours: states
// reach to the entry table, entries to the value table, and values to the end of the subtable.
// headerLen and subLength serve that last step alone. Offsets count from the start of d.
void kernFormat1(FILE *fp, const uint8_t *d, uint32_t len, uint32_t headerLen, uint32_t subLength)
{
    ttdumpLine(fp, "   State subtable (Format 1) (Offset = 16)");
    ttdumpLine(fp, "   ---------------------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   StateHeader:");
    ttdumpLine(fp, "   ------------");
    ttdumpLine(fp, nullptr);
    uint16_t h[5];
    for (uint32_t i = 0; i < 5; ++i)
        if (!kernWord(d, len, 2 * i, &h[i])) {
            ttdumpNote(fp);
            return;
        }
    // The state size is the number of classes, one byte per class in each state. It is taken as
    // signed so that a negative value can be told apart below.
    const int stateSize = (int16_t)h[0];
    const uint32_t classTable = h[1], stateArray = h[2], entryTable = h[3], valueTable = h[4];
    ttdumpLinef(fp, "   StateSize:   %6d", stateSize);
    ttdumpLinef(fp, "   ClassTable:  %6d", (int)classTable);
    ttdumpLinef(fp, "   StateArray:  %6d", (int)stateArray);
    ttdumpLinef(fp, "   EntryTable:  %6d", (int)entryTable);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "   ValueTable:  %6d", (int)valueTable);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Class Subtable");
    ttdumpLine(fp, "   --------------");
    ttdumpLine(fp, nullptr);
    // Preset to 0, as the lines below print both values even when the class table lies outside the
    // data.
    uint16_t firstGlyph = 0, nGlyphs = 0;
    const bool haveClass = kernWord(d, len, classTable, &firstGlyph) && kernWord(d, len, classTable + 2, &nGlyphs);
    if (!haveClass)
        ttdumpNote(fp);
    ttdumpLinef(fp, "   FirstGlyph:  %6d", (int)(int16_t)firstGlyph);
    ttdumpLinef(fp, "   NGlyphs:     %6d", (int)(int16_t)nGlyphs);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   ClassArray");
    ttdumpLine(fp, "   ----------");
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Class Code Description:");
    ttdumpLine(fp, "   -----------------------");
    ttdumpLine(fp, "   0 =        End of text");
    ttdumpLine(fp, "   1 =        Out of bounds");
    ttdumpLine(fp, "   2 =        Deleted");
    ttdumpLine(fp, "   3 =        End of line");
    // Classes 0 to 3 are fixed and the font's own follow, so a state size of 7 shows "4 -> 6".
    ttdumpLinef(fp, "   4 -> %3d = Defined by font developer", stateSize - 1);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Glyph:                Class Code:");
    ttdumpLine(fp, "   ---------------------------------");
    ttdumpLine(fp, nullptr);
    std::fprintf(fp, "   %5d:", (int)(int16_t)firstGlyph);
    // The glyph count is signed and may be negative. The test for a positive count matters because
    // the cast to unsigned would turn -1 into a very large limit.
    for (uint32_t k = 0; haveClass && k < (uint32_t)(int16_t)nGlyphs && (int16_t)nGlyphs > 0; ++k) {
        // The class bytes follow the two words for first glyph and count, one byte per glyph. The
        // rows are labelled with glyph numbers and not with positions in the array.
        const uint64_t off = (uint64_t)classTable + 4 + k;
        if (off >= len) {
            ttdumpNote(fp, true);
            break;
        }
        std::fprintf(fp, "%4d  ", (int)d[off]);
        if ((k + 1) % 10 == 0)
            std::fprintf(fp, "\n   %5d:", (int)(int16_t)firstGlyph + (int)k + 1);
    }
    std::fputc('\n', fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    // A state size of 0 or below gives no states.
    const uint32_t numStates =
        stateSize > 0 && entryTable > stateArray ? (entryTable - stateArray) / (uint32_t)stateSize : 0;
    // The heading is written only when there are states to list.
    if (numStates != 0) {
        ttdumpLine(fp, "   StateArray");
        ttdumpLine(fp, "   ----------");
        ttdumpLine(fp, nullptr);
    }
    // With the state array at 40, the entry table at 54 and a state size of 7 there are 14 / 7 = 2
    // states, at offsets 40 and 47. The division drops an incomplete state at the end.
    for (uint32_t s = 0; s < numStates; ++s) {
        const uint32_t off = stateArray + s * (uint32_t)stateSize;
        ttdumpLinef(fp, "   %3d. State (%s)\t(Offset = %6d)", (int)s, stateName(s), (int)off);
        ttdumpLine(fp, "   ----------");
        ttdumpLine(fp, nullptr);
        std::fprintf(fp, "   %5d:", 0);
        // One entry number per class. Data that ends within a state gives the note for that state,
        // and the loop then goes on to the next one.
        for (uint32_t k = 0; k < (uint32_t)stateSize; ++k) {
            if ((uint64_t)off + k >= len) {
                ttdumpNote(fp, true);
                break;
            }
            std::fprintf(fp, "%4d  ", (int)d[off + k]);
            // A new row label is written only if more classes follow, so a state size of 10 or 20
            // does not end in an empty label.
            if ((k + 1) % 10 == 0 && k + 1 < (uint32_t)stateSize)
                std::fprintf(fp, "\n   %5d:", (int)(k + 1));
            else if ((k + 1) % 10 == 0)
                std::fputc('\n', fp);
        }
        std::fputc('\n', fp);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    }
    ttdumpLine(fp, "   Entry Subtable");
    ttdumpLine(fp, "   --------------");
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Entry:    Offset:    Action (hex):      Description:");
    ttdumpLine(fp, "   ----------------------------------------------------");
    ttdumpLine(fp, nullptr);
    // An entry is two words, the new state's offset and the action flags. An entry table at 54 and
    // a value table at 66 give 12 / 4 = 3 entries; offsets in the wrong order give none.
    const uint32_t numEntries = valueTable > entryTable ? (valueTable - entryTable) / 4 : 0;
    for (uint32_t k = 0; k < numEntries; ++k) {
        uint16_t w, f;
        if (!kernWord(d, len, entryTable + 4 * k, &w) || !kernWord(d, len, entryTable + 4 * k + 2, &f)) {
            ttdumpNote(fp);
            break;
        }
        char desc[320];
        // A flag word of 0 is its own case. Otherwise the text is put together from the flag bits,
        // one line for each part.
        if (f == 0) {
            std::snprintf(desc, sizeof desc, "- No action");
        } else {
            // Has to be emptied first: the later parts are appended at strlen(desc), and the push
            // text may be left out.
            desc[0] = '\0';
            // The padded empty string after the line end writes the blanks that bring the next
            // part under the description column.
            if (f & 0x8000)
                std::snprintf(desc, sizeof desc, "- Push this glyph onto the kerning stack\n%39s", "");
            if (f & 0x4000)
                std::snprintf(desc + std::strlen(desc), sizeof desc - std::strlen(desc),
                              "- Don't advance to the next glyph before going to the new state\n%38s", "");
            // The low 14 bits hold an offset from the start of the state table, which points to
            // the kerning values. Flags of 0x8024 thus mean push, then offset 36. This part is
            // written for each nonzero flag word.
            std::snprintf(desc + std::strlen(desc), sizeof desc - std::strlen(desc),
                          "- Offset from start of state table = %d", (int)(f & 0x3FFF));
        }
        // Written directly because a description with all three parts makes the text longer than
        // the 255 characters ttdumpLinef keeps.
        std::fprintf(fp, "   %6d    %6d        %6x      %s\n", (int)k, (int)w, (unsigned)f, desc);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    // The stated length includes the subtable header, while the value offset counts from behind
    // it, so both are subtracted. A length of 80, a header of 8 and a value table at 66 leave 6
    // bytes, 3 values. Signed 64-bit arithmetic lets a length that is too small come out negative,
    // which gives no values.
    const int64_t valueBytes = (int64_t)subLength - headerLen - valueTable;
    const uint32_t numValues = valueBytes > 0 ? uint32_t(valueBytes / 2) : 0;
    if (numValues != 0) {
        ttdumpLinef(fp, "   Value Table (Offset = %d)", (int)valueTable);
        ttdumpLine(fp, "   -----------");
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   action:    value (hex):    value (dec):");
        ttdumpLine(fp, "   ---------------------------------------");
        ttdumpLine(fp, nullptr);
    }
    for (uint32_t v = 0; v < numValues; ++v) {
        uint16_t w;
        // The number of values rests on the stated length, so each read is still tested against
        // the data really there.
        if (!kernWord(d, len, valueTable + 2 * v, &w)) {
            ttdumpNote(fp);
            break;
        }
        // The same word twice: as raw bits in hex and as a signed number.
        ttdumpLinef(fp, "   %6d       %6x             %6d", (int)v, (unsigned)w, (int)(int16_t)w);
    }
}

} // namespace

int16_t ttdumpkern(SfntDataPtr pSfnt, const char *FullName)
{
    // Lists the table header and then each subtable with its header and, for the formats handled
    // here, its data. A missing table gives 16.
    return ttdumpTable<SfntKernTable>(pSfnt, FullName, "kern", 16, SfntExtIntKern, SfntFreeIntKern,
                                      "   ******** 'kern' - kerning table ********",
                                      [&](FILE *fp, SfntDirEntry *e, SfntKernTable *k) {
        ttdumpLine(fp, "   Kerning table header");
        ttdumpLine(fp, "   --------------------");
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "   Version:  %6d", (int)k->version);
        ttdumpLinef(fp, "   NTables:  %6d", (int)k->numTables);
        ttdumpLine(fp, nullptr);
        // The subtable header takes 6 bytes in version 0 and 8 in the other version, which adds
        // the tuple index printed below.
        const uint32_t headerLen = k->version == 0 ? 6 : 8;
        for (uint32_t n = 0; n < k->numTables && k->subTables; ++n) {
            const SfntKernSubTableHeader &s = k->subTables[n];
            ttdumpLinef(fp, "   %3d. Kerning Subtable:", (int)(n + 1));
            ttdumpLine(fp, "   ----------------------");
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, "   Kerning table subtable header");
            ttdumpLine(fp, "   -----------------------------");
            ttdumpLine(fp, nullptr);
            ttdumpLinef(fp, "   Format:         %6d", (int)s.format);
            ttdumpLinef(fp, "   Version:        %6d", (int)s.version);
            ttdumpLinef(fp, "   Length:         %6d", (int)s.length);
            ttdumpLinef(fp, "   Coverage (hex): %6x", (unsigned)s.coverage);
            if (k->version != 0)
                ttdumpLinef(fp, "   TupleIndex:     %6d", (int)s.tupleIndex);
            ttdumpLine(fp, nullptr);
            // The number of data bytes behind the subtable header. The format functions test their
            // reads against it, not against the length printed above.
            const uint32_t len = KernKSTdataLength(&s, k->version);
            // Format 0 is listed for both table versions, format 1 only for version 1. Anything
            // else gets a message, and the loop goes on with the next subtable.
            if (s.format == 0)
                kernFormat0(fp, s.KSTdata, len);
            else if (s.format == 1 && k->version == 1)
                kernFormat1(fp, s.KSTdata, len, headerLen, s.length);
            else
                ttdumpLinef(fp, "   Kerning Table Format %d not implemented yet", (int)s.format);
        }
    });
}
