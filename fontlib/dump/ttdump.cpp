// Text dumps of the font tables, one ttdump<table> function a table, each
// writing its banner and lines through the shared frame at the top. The
// AAT/GX tables and the 'glyf' listing have files of their own
// (ttdumpgx.cpp, ttdumpglyf.cpp). Sections, in order:
//   dump file, line writer, banners, file header, table directory, fpgm/prep
//       ttdumpOpen, ttdumpLine, ttdumpBanner, dumpfileheader, ttdumpdir, ttdumpfpgm
//   shared pieces (notes, table lookup, fixed, tag and date texts)  ttdumpNote, ttdumpFind
//   head, hhea, hmtx, maxp, loca, vhea, vmtx     ttdumphead ... ttdumpvmtx
//   name; OS/2, post; hdmx, LTSH, VDMX, gasp, cvt  ttdumpname, ttdumpos2, ttdumppost, ttdumphdmx ...
//   cmap (formats 0, 2, 4, 6, 12, 14); kern       ttdumpcmap, ttdumpkern
//   layout common listings (scripts, features, coverage, classes)  dumpScriptListTable
//   GSUB subtables (single to chained contextual), lookups  dumpSubTableSingle, ttdumpGSUB
//   GPOS: value records, anchors, devices; single, pair, extension, lookups; attachment;
//       contextual subtables; drivers and VORG    DumpValueRecord, ttdumpGPOS, ttdumpVORG
//   whole-font drivers; short 'glyf' listing      ttdumprequired, ttdumpoptional, ttdumpshort
//   GDEF; BASE; embedded bitmaps (EBLC/EBDT)      ttdumpGDEF, ttdumpBASE, ttdumpEBLC, ttdumpEBDT

#include "ttdump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <string>
#include <vector>

#include "ttbase.h"
#include "ttcmap.h"
#include "ttdevice.h"
#include "ttdumpglyf.h"
#include "ttdumpgx.h"
#include "ttgdef.h"
#include "ttgeticode.h"
#include "ttgpos.h"
#include "tteblc.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"
#include "ttgsub.h"
#include "tthead.h"
#include "tthhea.h"
#include "ttkern.h"
#include "ttlayout.h"
#include "ttmaxp.h"
#include "ttmessage.h"
#include "ttmetrics.h"
#include "ttname.h"
#include "ttos2.h"
#include "ttpost.h"
#include "ttutil.h"

// Writes plain-text listings of font tables, appended to the file named by FullName. An entry
// point hands ttdumpFrame or ttdumpTable a converting step, a release function where a structure
// is made, and a listing body, usually as lambdas; ttdumpNeeded fetches a second table that the
// first depends on. Values pass from the converting step to the body through locals held by
// reference, so the order of the steps matters. Bodies write through ttdumpLine, ttdumpLinef and
// ttdumpIndentf, and ttdumpNote marks places where a table's counts reach past its data. Results
// are small int16_t statuses.
FILE *ttdumpOpen(const char *FullName)
{
    if (!FullName)
        return nullptr;
    // Append mode: successive dumps to one name add to the same file, each behind the last. A null
    // name gives null just as a failed fopen does, so the caller has a single test to make.
    return std::fopen(FullName, "a+");
}

int16_t ttdumpClose(FILE *fp)
{
    if (!fp)
        return TTDUMP_CLOSE_ERR;
    // The error flag has to be read before fclose, after which fp may no longer be used. The close
    // itself runs whatever the flag says, so the stream is released on the failing path as well.
    const bool failed = std::ferror(fp) != 0;
    return std::fclose(fp) == 0 && !failed ? TTDUMP_OK : TTDUMP_CLOSE_ERR;
}

// Writes the text and a line end. A null text gives an empty line, which is how the listings space
// their blocks; a text that already ends in a line end therefore leaves an empty line behind it.
void ttdumpLine(FILE *fp, const char *text)
{
    // Lines are not flushed one by one (layout dumps of large fonts run to
    // many megabytes); a write error shows when the file is closed.
    if (text)
        std::fputs(text, fp);
    std::fputc('\n', fp);
}

void ttdumpLinef(FILE *fp, const char *format, ...)
{
    // The line is cut at 255 characters and still gets its closing zero, so a long path or name
    // shortens the output instead of running over the buffer. Text that must appear whole goes
    // through ttdumpIndentf or fprintf, which have no such limit.
    char line[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    ttdumpLine(fp, line);
}

static const char *const kStars = "   ****************************************";

// The title brings its own indentation and side stars. To line up with kStars it needs three
// blanks and 40 characters, the shape that ttdumpTitleLine builds.
void ttdumpBanner(FILE *fp, const char *titleLine)
{
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, titleLine);
    ttdumpLine(fp, kStars);
    ttdumpLine(fp, nullptr);
}

// Builds a banner title from a tag and a text, centred between stars. A null title counts as an
// empty text, and an output size of 0 writes nothing at all.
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
    // For 'hmtx' and "horizontal metrics" the middle part has 29 characters, which leaves 11
    // stars: 5 on the left and 6 on the right, the odd one always going right. A middle part of
    // more than 38 characters still gets one star on each side, and the line then grows past its
    // usual width.
    const int stars = width - len > 2 ? width - len : 2;
    const int left = stars / 2, right = stars - left;
    std::snprintf(out, outSize, "   %.*s%s%.*s", left, "****************************************", middle, right,
                  "****************************************");
}

// Both numbers come from the directory entry, not from the converted table, so they show what the
// font states. Without an entry they are listed as 0.
void ttdumpPosition(FILE *fp, const SfntDirEntry *entry)
{
    ttdumpLinef(fp, "   Offset: %8d", entry ? int(entry->offset) : 0);
    ttdumpLinef(fp, "   Length: %8d", entry ? int(entry->length) : 0);
    ttdumpLine(fp, nullptr);
}

// Splits at the last slash, which itself goes to neither part. "/fonts/a.ttf" gives "/fonts" and
// "a.ttf"; "a.ttf" alone gives an empty directory; a path that ends in a slash gives an empty
// name.
void ttdumpSplitPath(const char *path, char *dir, size_t dirSize, char *name, size_t nameSize)
{
    // Both outputs are emptied first, so a null path still leaves valid strings for the caller to
    // print. A size of 0 skips the write because there is no room even for the closing zero.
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

// Writes the title of the whole listing, the current date and the font's path. It needs no table,
// so the status step gives TT_OK at once, and a null pSfnt only leaves the two path lines empty.
int16_t dumpfileheader(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpFrame(FullName, TTDUMP_CREATE_FIRST, [] { return int16_t(TT_OK); }, [&](FILE *fp) {
        ttdumpLine(fp, "   True Type Table Listing");
        ttdumpLine(fp, "   -----------------------");
        ttdumpLine(fp, nullptr);
        const time_t now = std::time(nullptr);
        // time gives time_t(-1) when no clock can be read. The date line is then left out and the
        // rest of the header is written as usual; a value of 0 is treated the same way.
        if (now != 0 && now != time_t(-1)) {
            struct tm tmv;
            char buf[64];
            if (localtime_r(&now, &tmv) && asctime_r(&tmv, buf)) {
                // The asctime text ends in its own line end: an empty line follows.
                ttdumpLinef(fp, "   Date:\t%s", buf);
            }
        }
        // A path part of more than 1023 characters is cut here, and ttdumpLinef then limits the
        // printed line to 255 characters including its label.
        char dir[1024], name[1024];
        ttdumpSplitPath(pSfnt ? pSfnt->fname : nullptr, dir, sizeof dir, name, sizeof name);
        ttdumpLinef(fp, "   Directory:\t%s", dir);
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "   Filename:\t%s", name);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// Lists the table directory from the font's header structure without converting a table. When the
// header is missing, the banner and the header lines are still written, with 0 for each value.
int16_t ttdumpdir(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpFrame(FullName, TTDUMP_CONVERT_FIRST, [] { return int16_t(TT_OK); }, [&](FILE *fp) {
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
        // The loop uses h without a test of its own, so it depends on SfntNumEntries giving 0 when
        // there is no directory header.
        for (uint32_t i = 0; i < n; ++i) {
            const SfntDirEntry &e = h->SDEntries[i];
            char tag[5] = {0, 0, 0, 0, 0};
            int32ToStr(int32_t(e.tag), tag);
            // Tags of damaged fonts may hold control bytes: show them as dots.
            for (int k = 0; k < 4; ++k)
                if ((unsigned char)tag[k] < 0x20 || (unsigned char)tag[k] > 0x7e)
                    tag[k] = '.';
            // The checksum is cast to unsigned long because %lX expects that type, which can be
            // wider than the 32-bit field.
            ttdumpLinef(fp, "   %s    %8d    %8d    %10lX", tag, int(e.offset), int(e.length), (unsigned long)e.checkSum);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// fpgm and prep: the program's instruction listing.
static int16_t dumpProgram(SfntDataPtr pSfnt, const char *FullName, const char *tag, int16_t missing, const char *title)
{
    // The lookup runs before the frame so that both lambdas can share e. The first returns the
    // caller's missing-table status when e is null, and the listing body relies on that: it reads
    // e without another test.
    const SfntDirEntry *e = ttdumpFind(pSfnt, tag);
    return ttdumpFrame(FullName, TTDUMP_CONVERT_FIRST, [&] { return e ? int16_t(TT_OK) : missing; }, [&](FILE *fp) {
        ttdumpBanner(fp, title);
        ttdumpPosition(fp, e);
        const uint8_t *p = e->ExtTable;
        // The end pointer is formed only from a non-null start, so an entry without loaded data
        // passes on a null pair instead of doing arithmetic on a null pointer.
        ttdumpInstructions(fp, p, p ? p + e->length : p);
        std::fputs("\n\n\n", fp);
    });
}

// 14 is the status for a missing 'fpgm' table, and the same number is the place of its message in
// TL_Error_Text. The other table codes used with that array follow the same numbering, for example
// 3 for 'head' and 44 for 'EBLC'.
int16_t ttdumpfpgm(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "fpgm", 14, "   ********* 'fpgm' - font program ********");
}

// Differs from ttdumpfpgm only in tag, title and missing-table status, here 18.
int16_t ttdumpprep(SfntDataPtr pSfnt, const char *FullName)
{
    return dumpProgram(pSfnt, FullName, "prep", 18, "   ********** 'prep' - CVT program ********");
}

// ---------------------------------------------------------------------------
// Shared pieces of the table dumps
// ---------------------------------------------------------------------------

const char *const ttdumpNoteOutside = "   [data outside the table: not listed]";

// Written in place of values that the table's own counts promise but its data does not hold. With
// midline set, the unfinished row is ended first so that the note starts on a line of its own.
void ttdumpNote(FILE *fp, bool midline)
{
    if (midline)
        std::fputc('\n', fp);
    ttdumpLine(fp, ttdumpNoteOutside);
}

// Gives null for a null font, a font without a directory header and a tag that is not found, so
// callers need one test for the three cases. They read ExtTable and length from the entry, and
// none of them frees it.
SfntDirEntry *ttdumpFind(SfntDataPtr pSfnt, const char *tag)
{
    SfntDirEntryPtr e = nullptr;
    if (!pSfnt || !pSfnt->SDHead || !SfntGetTabPtr(pSfnt, (uint32_t)strToInt32(tag), &e))
        return nullptr;
    return e;
}

// Returns the value of a 16.16 number so that it can stand directly in a print argument:
// 0x00018000 gives 1.5.
double ttdumpFixed(Fixed f)
{
    double d = 0.0;
    fixed2double(f, &d);
    return d;
}

// Takes the bytes from the top down, so 0x68656164 gives "head" whatever the byte order of the
// host. The bytes are copied as they are, control bytes included, and out must have room for five
// of them.
void ttdumpTagText(uint32_t tag, char out[5])
{
    out[0] = char(tag >> 24);
    out[1] = char(tag >> 16);
    out[2] = char(tag >> 8);
    out[3] = char(tag);
    out[4] = '\0';
}

// Turns a stored font date into asctime text. That text carries its own line end, and so does the
// "?" used when the conversion fails; callers therefore print the result without adding another.
void ttdumpDateText(uint32_t stored, char *out, size_t outSize)
{
    // 64-bit time: the unsigned stored seconds since 1904 reach to 2040
    // without wrapping at 2038.
    const time_t t = time_t(int64_t(stored) - int64_t(2082844800));
    struct tm tmv;
    char buf[64];
    if (outSize == 0)
        return;
    // localtime_r uses the time zone of the machine that writes the dump, so the same font can
    // show different hours on different machines.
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
    ttdumpBanner(fp, titleLine);
    ttdumpPosition(fp, e);
}

// Host-order 16-bit word i of a converted body; false past its end.
bool word16(const uint8_t *p, uint32_t lbytes, uint32_t i, uint16_t *w)
{
    // The end of the word is computed in 64 bits. In 32 bits a large i would wrap round to a small
    // offset and pass the test. With lbytes 10, word 4 (bytes 8 and 9) is the last one accepted.
    if (!p || (uint64_t)i * 2 + 2 > lbytes)
        return false;
    // Copied with memcpy because nothing guarantees that p is aligned for a 16-bit read.
    std::memcpy(w, p + (size_t)i * 2, 2);
    return true;
}

// The 32-bit counterpart of word16, used for the groups of cmap format 12. The index counts 32-bit
// words, so word 3 is bytes 12 to 15.
bool word32(const uint8_t *p, uint32_t lbytes, uint32_t i, uint32_t *w)
{
    if (!p || (uint64_t)i * 4 + 4 > lbytes)
        return false;
    std::memcpy(w, p + (size_t)i * 4, 4);
    return true;
}

// Reads two bytes of an unconverted table as a big-endian word. It makes no range test, so callers
// have to compare the offset with the length of the data first.
uint16_t rawBe16(const uint8_t *p, uint32_t off)
{
    return uint16_t(p[off] << 8 | p[off + 1]);
}
uint32_t rawBe32(const uint8_t *p, uint32_t off)
{
    // The top bytes are widened to uint32_t before the shift: a byte of 0x80 or more moved up by
    // 24 bits would not fit a signed int.
    return uint32_t(p[off]) << 24 | uint32_t(p[off + 1]) << 16 | uint32_t(p[off + 2]) << 8 | p[off + 3];
}

// Ten values to a row, labelled with the position of the row's first value.
struct ValueRows {
    FILE *fp;
    // Place in the row of the value that comes next, from 1 to 10.
    int counter = 1;
    // The first row's label is written on construction, so an array without values still shows one
    // label.
    ValueRows(FILE *f, int firstLabel) : fp(f) { std::fprintf(fp, "   %3d:", firstLabel); }
    // nextLabel is the position of the value after this one and is used only when a row fills up.
    // Starting from label 0, the tenth call ends the row and writes "10:", so a count that is a
    // multiple of ten leaves a last row with a label and no values.
    void add(int value, int nextLabel)
    {
        std::fprintf(fp, " %6d", value);
        if (counter == 10) {
            // Goes to 0, not 1, because the increment below runs on this path as well and brings
            // it to 1 for the new row.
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

// head, hhea and vhea open the dump file before converting the table; a
// failed conversion gives the converter's status.
int16_t ttdumphead(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntFontHeader>(pSfnt, FullName, "head", 3, TTDUMP_OPEN_FIRST, SfntExtIntHead, SfntFreeIntHead,
                                       "   ********* 'head' - font header *********",
                                       [](FILE *fp, SfntDirEntry *, SfntFontHeader *h) {
        char date[80];
        ttdumpLinef(fp, "   Version:               %6.4f", ttdumpFixed(h->version));
        ttdumpLinef(fp, "   FontRevision:          %6.4f", ttdumpFixed(h->fontRevision));
        // The casts to unsigned long match the %lX conversions of the checksum, the magic number
        // and the stored dates.
        ttdumpLinef(fp, "   CheckSumAdjustment:  %08lX", (unsigned long)h->checkSumAdjustment);
        ttdumpLinef(fp, "   MagicNumber:         %08lX", (unsigned long)h->magicNumber);
        ttdumpLinef(fp, "   Flags:                   %04X", (unsigned)h->flags);
        ttdumpLinef(fp, "   UnitsPerEm:             %5d", (int)h->unitsPerEm);
        ttdumpLinef(fp, "   Created:             %08lx", (unsigned long)h->created);
        ttdumpDateText(h->created, date, sizeof date);
        // Written with fprintf and not with ttdumpLinef: the date text ends in its own line end,
        // and a second one would put an empty line behind it.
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
        // The last field is written without a line end. Of the three line ends that follow, the
        // first closes this line and the other two leave empty lines before the next table.
        std::fprintf(fp, "   GlyphDataFormat:    %9d", (int)h->glyphDataFormat);
        std::fputs("\n\n\n", fp);
    });
}

// The number of long metrics in the last line is the value that ttdumphmtx needs to make sense of
// 'hmtx', since that table holds no count.
int16_t ttdumphhea(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntHorHeader>(pSfnt, FullName, "hhea", 7, TTDUMP_OPEN_FIRST, SfntExtIntHhea, SfntFreeIntHhea,
                                      "   ****** 'hhea' - horizontal header ******",
                                      [](FILE *fp, SfntDirEntry *, SfntHorHeader *h) {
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
        std::fprintf(fp, "   NumberLongMetrics:       %6d", (int)h->numberLongMetrics);
        std::fputs("\n\n\n", fp);
    });
}

// Number of glyphs from 'maxp' (5 when missing, else the converter's status).
static int16_t glyphCount(SfntDataPtr pSfnt, uint16_t *numGlyphs)
{
    // numGlyphs is set only inside the lambda. When the table cannot be had it keeps the caller's
    // value, so callers start it at 0 and look at the status before they use it.
    return ttdumpNeeded<SfntMaxProfile>(pSfnt, "maxp", 5, SfntExtIntMaxpNew, SfntFreeIntMaxp,
                                        [&](const SfntMaxProfile *m) { *numGlyphs = m->numGlyphs; });
}

int16_t ttdumphmtx(SfntDataPtr pSfnt, const char *FullName)
{
    // Filled by the converting step and read again by the listing body; both lambdas hold these
    // two by reference.
    uint16_t numLong = 0, numGlyphs = 0;
    // 'hmtx' says neither how many glyphs it covers nor how many of them have an advance width.
    // The converting step therefore takes the first number from 'maxp' and the second from 'hhea',
    // and the first status other than TT_OK ends the step before the metrics are converted.
    return ttdumpTable<LongHorMetric>(pSfnt, FullName, "hmtx", 6, TTDUMP_CONVERT_FIRST,
                                      [&](SfntDirEntry *e, LongHorMetric **m) {
        int16_t st = ttdumpNeeded<SfntHorHeader>(pSfnt, "hhea", 7, SfntExtIntHhea, SfntFreeIntHhea,
                                                 [&](const SfntHorHeader *h) { numLong = h->numberLongMetrics; });
        if (st == TT_OK)
            st = glyphCount(pSfnt, &numGlyphs);
        return st != TT_OK ? st : SfntExtIntHmtx(e->ExtTable, numGlyphs, numLong, m, e->length);
    }, SfntFreeIntHmtx, "   ***** 'hmtx' - horizontal metrics ******", [&](FILE *fp, SfntDirEntry *, LongHorMetric *m) {
        ttdumpLine(fp, "   index  advanceWidth  leftSideBearing");
        ttdumpLine(fp, "   ------------------------------------");
        ttdumpLine(fp, nullptr);
        for (uint32_t i = 0; i < numGlyphs; ++i) {
            // Glyphs from numLong on store only a side bearing and share the advance width of the
            // last full entry, which the quote mark stands for. With numLong 3, glyphs 0 to 2 show
            // a width and glyph 3 is the first with a quote mark.
            if (i < numLong)
                ttdumpLinef(fp, "   %6d  %6d    %6d", (int)i, (int)m[i].advanceWidth, (int)m[i].leftSideBearing);
            else
                ttdumpLinef(fp, "   %6d     \"   %6d", (int)i, (int)m[i].leftSideBearing);
        }
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpmaxp(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntMaxProfile>(pSfnt, FullName, "maxp", 5, SfntExtIntMaxpNew, SfntFreeIntMaxp,
                                       "   ******* 'maxp' - maximum profile *******",
                                       [&](FILE *fp, SfntDirEntry *, SfntMaxProfile *m) {
        ttdumpLinef(fp, "   Version:               %6.4f", ttdumpFixed(m->version));
        // Each label is also the format string of its line, so a new row needs a label with
        // exactly one integer conversion. The values are widened to int at the call.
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

int16_t ttdumploca(SfntDataPtr pSfnt, const char *FullName)
{
    // Both pass from the converting step to the body. The width of the 'loca' entries is stated in
    // 'head', so isLong has to be known before the table can be read.
    bool isLong = false;
    SfntDirEntry *e = nullptr;
    // The body reads the raw big-endian table. Nothing is converted, so this frame gets no release
    // function.
    return ttdumpFrame(FullName, TTDUMP_CONVERT_FIRST, [&] {
        const int16_t st = ttdumpNeeded<SfntFontHeader>(pSfnt, "head", 3, SfntExtIntHead, SfntFreeIntHead,
                                                        [&](const SfntFontHeader *h) { isLong = h->indexToLocFormat == 1; });
        if (st != TT_OK)
            return st;
        // Looked up only after 'head' has been read, so a font that lacks both tables reports 3
        // and not 4.
        return (e = ttdumpFind(pSfnt, "loca")) ? int16_t(TT_OK) : int16_t(4);
    }, [&](FILE *fp) {
        // Counted in 32 bits: a long table of 65,536 entries is listed whole.
        const uint32_t n = e->ExtTable ? (isLong ? e->length / 4 : e->length / 2) : 0;
        openingLines(fp, "   ****** 'loca' - Index to Location ******", e);
        ttdumpLinef(fp, "   %d locations:", (int)n);
        ttdumpLine(fp, "   -------------");
        ttdumpLine(fp, nullptr);
        // n comes from the table length, not from the glyph count. The division drops a partial
        // entry at the end, which also keeps each read below inside the table: 10 bytes hold five
        // short entries or two long ones.
        for (uint32_t i = 0; i < n; ++i) {
            // Short entries store half of the byte offset, so a stored 291 is listed as 582. Long
            // entries are byte offsets already.
            const uint32_t off = isLong ? rawBe32(e->ExtTable, 4 * i) : 2u * rawBe16(e->ExtTable, 2 * i);
            std::fprintf(fp, "   %5d->%6ld", (int)i, (long)off);
            // Five entries to a line; a last line that is not full is ended by the closing line
            // ends.
            if ((i + 1) % 5 == 0)
                std::fputc('\n', fp);
        }
        std::fputs("\n\n\n", fp);
    });
}

int16_t ttdumpvhea(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntVheaTable>(pSfnt, FullName, "vhea", 36, TTDUMP_OPEN_FIRST, SfntExtIntVhea, SfntFreeIntVhea,
                                      "   **** 'vhea' - vertical header table ****",
                                      [](FILE *fp, SfntDirEntry *, SfntVheaTable *v) {
        ttdumpLine(fp, "   Vertical header table Version");
        ttdumpLine(fp, "   -----------------------------");
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "   Version:                 %6.4f", ttdumpFixed(v->version));
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   Vertical font data");
        ttdumpLine(fp, "   ------------------");
        ttdumpLine(fp, nullptr);
        // Works like the table in ttdumpmaxp, with the label as format. The value is an int so
        // that signed and unsigned 16-bit fields can stand in one table without losing sign or
        // range.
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
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpvmtx(SfntDataPtr pSfnt, const char *FullName)
{
    // The vertical counterpart of ttdumphmtx: the number of long entries comes from 'vhea' and the
    // number of glyphs from 'maxp', both before 'vmtx' itself is converted. The listing needs the
    // two numbers as well.
    uint16_t numLong = 0, numGlyphs = 0;
    return ttdumpTable<SfntVmtxTable>(pSfnt, FullName, "vmtx", 35, TTDUMP_CONVERT_FIRST,
                                      [&](SfntDirEntry *e, SfntVmtxTable **v) {
        int16_t st = ttdumpNeeded<SfntVheaTable>(pSfnt, "vhea", 36, SfntExtIntVhea, SfntFreeIntVhea,
                                                 [&](const SfntVheaTable *h) { numLong = h->numberOfLongVerMetrics; });
        if (st == TT_OK)
            st = glyphCount(pSfnt, &numGlyphs);
        return st != TT_OK ? st : SfntExtIntVmtx(e->ExtTable, v, numGlyphs, numLong, e->length);
    }, SfntFreeIntVmtx, "   *** 'vmtx' - vertical metrics table ****", [&](FILE *fp, SfntDirEntry *, SfntVmtxTable *v) {
        ttdumpLinef(fp, "   NumberOfLongVerMetrics: %6d", (int)numLong);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   vMetrics array");
        ttdumpLine(fp, "   --------------");
        ttdumpLine(fp, nullptr);
        // Long entries lie in two parallel arrays, a height and a bearing for each glyph, so both
        // arrays have to be present before the rows are written.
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
        // These glyphs have a bearing but no height of their own. Row j belongs to glyph numLong +
        // j: with 100 glyphs and numLong 1 there are 99 rows, and row 0 is glyph 1. The member
        // read here differs from topSideBearing only in the case of its letters.
        if (trailing != 0 && v->topsidebearing) {
            ttdumpLine(fp, "   Entry:    top side bearing:");
            ttdumpLine(fp, "   ---------------------------");
            for (uint32_t j = 0; j < trailing; ++j)
                ttdumpLinef(fp, "   %6d      %6d", (int)j, (int)v->topsidebearing[j]);
        }
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// name
// ---------------------------------------------------------------------------

namespace
{

// Indexed by platform id, 0 to 3. The texts are padded to one width because the print formats use
// a plain %s and leave the column alignment to them.
const char *const kPlatformText[] = {"Apple Unicode", "Macintosh    ", "ISO          ", "Microsoft    "};
// Indexed by the encoding id of platform 1, 33 texts for ids 0 to 32. recordTexts holds that upper
// limit as a number, so the two have to be changed together.
const char *const kMacEncoding[] = {
    "Roman      ", "Japanese   ", "Chinese    ", "Korean     ", "Arabic     ", "Hebrew     ", "Greek      ",
    "Russian    ", "RSymbol    ", "Devanagari ", "Gurmukhi   ", "Gujarati   ", "Oriya      ", "Bengali    ",
    "Tamil      ", "Telugu     ", "Kannada    ", "Malayalam  ", "Sinhalese  ", "Burmese    ", "Khmer      ",
    "Thai       ", "Laotian    ", "Georgian   ", "Armenian   ", "Sim. Chin. ", "Tibetan    ", "Mongolian  ",
    "Geezo      ", "Slavic     ", "Vietnamese ", "Sindhi     ", "Uninterp   "};
// Encoding ids 0 to 2 of platform 2, with the limit again kept in recordTexts.
const char *const kIsoEncoding[] = {"7-bit ASCII", "ISO 10646  ", "ISO 8859-1 "};
const char *const kMsEncoding[] = {"Undefined  ", "UGL        "};
// Indexed by name id, 0 to 7. Records with higher ids are listed with their number and no text.
const char *const kNameText[] = {"Copyright Notice", "Font Family Name", "Font Subfamily Name", "Unique Name",
                                 "Font Full Name",   "Version",          "PostScript Name",     "Trademark"};

// The texts that go with one name record. Platform and encoding start as blanks as wide as the
// table texts, so an id without a text leaves the columns behind it in place; the name is the last
// column and can start empty.
struct RecordTexts {
    const char *platform = "             ";
    const char *encoding = "           ";
    const char *name = "";
};

// The meaning of an encoding id depends on the platform, so the platform chooses the table before
// the id is used as an index. Platform 3 with encoding 1 gives "UGL"; platform 3 with encoding 10
// keeps the blank default.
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

// Opening of both name listings. They pass no title to ttdumpTable and write the banner here,
// together with the two header lines.
void nameHeader(FILE *fp, const SfntDirEntry *e, const SfntNamingTab *n)
{
    openingLines(fp, "   ********* 'name' - naming table ********", e);
    ttdumpLinef(fp, "   Format selector:        %d", (int)n->format);
    ttdumpLinef(fp, "   Number of NameRecords:  %d", (int)n->numberOfRecords);
    ttdumpLine(fp, nullptr);
}

} // namespace

// Lists each record's text both as characters and as hexadecimal bytes, in the byte order of the
// font. The bytes are counted by r.length, so zero bytes inside the text do not end it.
int16_t ttdumpnameraw(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntNamingTab>(pSfnt, FullName, "name", 11, SfntExtIntNameRaw, SfntFreeIntName, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntNamingTab *n) {
        nameHeader(fp, e, n);
        for (uint32_t i = 0; i < n->numberOfRecords; ++i) {
            // Not const, because the byte swap below writes into the converted record itself.
            SfntNameRecord &r = n->pSfntNameRecords[i];
            const RecordTexts t = recordTexts(r);
            ttdumpLine(fp, "   Index:  Length:  PlatformID:       EncodingID:   LanguageID:   NameID:");
            ttdumpLine(fp, "   --------------------------------------------------------------------------------------");
            ttdumpLinef(fp, "   %2d      %4d     %2d, %s %2d, %s %4d        %2d, %s", (int)i, (int)r.length,
                        (int)r.platformId, t.platform, (int)r.encodingId, t.encoding, (int)r.languageId, (int)r.nameId,
                        t.name);
            ttdumpLine(fp, nullptr);
            uint8_t *b = r.nameString;
            // A record without a string counts as empty: its two headings are still written, with
            // nothing behind them.
            const uint32_t len = b ? r.length : 0;
            // Two-byte text back into the font's byte order.
            if (isNameRecord2ByteSwap(r.platformId, r.encodingId, r.languageId))
                for (uint32_t k = 0; k + 1 < len; k += 2) {
                    // Bytes k and k + 1 form a 16-bit unit in host order. Storing its high byte
                    // first gives the font's order on any host. The loop condition leaves an odd
                    // last byte as it is.
                    uint16_t u;
                    std::memcpy(&u, b + k, 2);
                    b[k] = uint8_t(u >> 8);
                    b[k + 1] = uint8_t(u);
                }
            ttdumpLine(fp, "    ASCII:");
            std::fputs("    ", fp);
            for (uint32_t k = 0; k < len; ++k) {
                // Bytes from 0x80 up are written as escapes and zero bytes are left out, so
                // two-byte Latin text reads as plain letters in this block. The HEX block below
                // shows the zero bytes.
                if (b[k] >= 0x80)
                    std::fprintf(fp, "\\x%02x", (unsigned)b[k]);
                else if (b[k] != 0)
                    std::fputc(b[k], fp);
            }
            std::fputs("\n\n", fp);
            std::fputs("    HEX:", fp);
            for (uint32_t k = 0; k < len; ++k) {
                // Rows of 32 bytes in groups of four. The line end comes before bytes 0, 32, 64
                // and so on, so the heading line is ended by the first byte.
                if (k % 32 == 0)
                    std::fputs("\n   ", fp);
                std::fprintf(fp, k % 4 == 0 ? " %02x" : "%02x", (unsigned)b[k]);
            }
            std::fputs("\n\n", fp);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    });
}

// The readable form of the name listing: SfntExtIntName supplies the strings, and neither the
// record length nor the bytes in hexadecimal are shown.
int16_t ttdumpname(SfntDataPtr pSfnt, const char *FullName)
{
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
            std::fputs("    ", fp);
            // Stops at the first zero byte and does not look at r.length, so it depends on strings
            // that the converter has ended with a zero. Bytes from 0x80 up appear as blanks.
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
    // No title is passed because this banner is wider than the shared one; the body writes its own
    // stars and then the position lines.
    return ttdumpTable<SfntOS2Table>(pSfnt, FullName, "OS/2", 12, SfntExtIntOS2, SfntFreeIntOS2, nullptr,
                                     [&](FILE *fp, SfntDirEntry *e, SfntOS2Table *o) {
        ttdumpLine(fp, "   *********************************************");
        ttdumpLine(fp, "   * 'OS/2' - OS/2 and Windows specific metrix *");
        ttdumpLine(fp, "   *********************************************");
        ttdumpLine(fp, nullptr);
        ttdumpPosition(fp, e);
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
        // Widening through int32_t keeps the sign, so a negative class is listed with eight
        // hexadecimal digits that begin with ffff.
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
        // The vendor field is four characters without a closing zero. The precision in the format
        // stops the read after the fourth.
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
        // Later versions append fields to the table, so each group is listed only for versions
        // that carry it. Version 0 stops before this group, version 1 stops after it, and a
        // version above 5 is listed like version 0.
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

int16_t ttdumppost(SfntDataPtr pSfnt, const char *FullName)
{
    // 'cmap' is converted along with 'post' only to show the character codes of each glyph. f0
    // points into that structure, so it has to stay alive until the listing is done; the release
    // step then frees both.
    SfntCmapTable *cmap = nullptr;
    const SfntCmapSubtbl *f0 = nullptr;
    bool hasF4 = false;
    SfntDirEntry *e = nullptr;
    return ttdumpFrame<SfntPostHeader>(FullName, TTDUMP_CONVERT_FIRST, [&](SfntPostHeader **ph) {
        SfntDirEntry *ce = ttdumpFind(pSfnt, "cmap");
        // line
        if (!ce)
            return int16_t(9);
        // 'cmap' is handled first, so a font without it ends with status 9 even if its 'post'
        // table is present.
        const int16_t st = SfntExtIntCmap(ce->ExtTable, &cmap, ce->length);
        if (TTFailed(st))
            return st;
        // Keeps the last format 0 subtable for the QuickDraw column and notes whether there is a
        // format 4 subtable, which the UGL column depends on.
        for (uint32_t i = 0; i < cmap->NumTables; ++i) {
            const SfntCmapSubtbl &sub = cmap->pSubTables[i];
            if (sub.format == 0)
                f0 = &sub;
            if (sub.format == 4)
                hasF4 = true;
        }
        // e is assigned in this step because the body needs the entry as well: the position lines
        // and the raw bytes both come from it.
        if (!(e = ttdumpFind(pSfnt, "post")))
            return int16_t(2);
        return SfntExtIntPost(e->ExtTable, ph, e->length);
    }, [&](SfntPostHeader **ph) {
        SfntFreeIntPost(ph);
        SfntFreeIntCmap(&cmap);
    }, [&](FILE *fp, SfntPostHeader *ph) {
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
        // 0x20000 is 2.0 as a 16.16 number, the version with an index for each glyph and names
        // behind the indices. Versions 1.0 and 3.0 have no such list, so for them the dump ends
        // after the header lines.
        if (ph->formatType == 0x20000) {
            ttdumpLine(fp, "   GlyphInd QuickDraw   UGL    PSInd    PSName ");
            ttdumpLine(fp, "   --------------------------------------------");
            // The index array and the names are read from the raw table and not from ph. Offsets
            // below count from the start of the table and its words are big-endian.
            const uint8_t *raw = e->ExtTable;
            const uint32_t len = raw ? e->length : 0;
            // First QuickDraw code of each glyph byte.
            int qd[256];
            // -1 stays in place for glyphs that no QuickDraw code leads to, and is listed as such.
            for (int &q : qd)
                q = -1;
            // pcode leads from code to glyph; this loop turns it round. Going down from 255 lets
            // the lowest code overwrite the others: if codes 65 and 97 both lead to glyph 5, qd[5]
            // ends as 65.
            if (f0 && f0->pcode)
                for (int k = 255; k >= 0; --k)
                    if ((uint32_t)k < f0->lcode)
                        qd[f0->pcode[k]] = k;
            // The glyph count follows the 32-byte header, so it can be read only from 34 bytes on.
            // A shorter table counts as having no glyphs, and the note line says why none are
            // listed.
            const uint32_t numGlyphs = len >= 34 ? rawBe16(raw, 32) : 0;
            if (len < 34)
                ttdumpNote(fp);
            // Where the custom names start: after the whole index array.
            std::vector<uint32_t> names;
            // The index array takes two bytes for each glyph behind byte 34: with 300 glyphs the
            // names start at byte 634.
            const uint64_t namesStart = 34 + 2 * (uint64_t)numGlyphs;
            // A name is a length byte followed by that many characters, so the next one can be
            // found only by walking through them. A name that would run past the table is not
            // stored; the step over it also ends the walk, so names[k] is the k-th stored name
            // without gaps.
            for (uint64_t pos = namesStart; pos < len; pos += 1 + raw[pos])
                if (pos + 1 + raw[pos] <= len)
                    names.push_back((uint32_t)pos);
            for (uint32_t j = 0; j < numGlyphs; ++j) {
                // A glyph count larger than the index array ends the list at the first entry that
                // is not wholly inside the table.
                if (34 + 2 * (uint64_t)j + 2 > len) {
                    ttdumpNote(fp);
                    break;
                }
                // Format 0 stores glyph numbers in single bytes, so glyphs from 256 on cannot have
                // an entry in qd and show -1.
                const int quick = j < 256 ? qd[j] : -1;
                // 0xFFFF is listed where no code is looked up: for glyph 0, and for all glyphs of
                // a font without a format 4 subtable.
                const unsigned ugl = (!hasF4 || j == 0) ? 0xFFFFu : Index2UGL(cmap, (uint16_t)j);
                const uint16_t psind = rawBe16(raw, 34 + 2 * j);
                // Indices up to 257 stand for the standard names, which are not stored in the
                // font, so only the number is listed.
                if (psind <= 257) {
                    ttdumpLinef(fp, " %6d    %6d    %6x  %6d  ", (int)j, quick, ugl, (int)psind);
                    continue;
                }
                // No line end is written yet, because the name still has to follow on this line.
                // The note for a missing name is therefore called with midline set.
                std::fprintf(fp, " %6d    %6d    %6x  %6d     ", (int)j, quick, ugl, (int)psind);
                // Stored names are counted from 0 and the indices from 258: index 260 is names[2].
                const uint32_t k = psind - 258u;
                if (k >= names.size()) {
                    ttdumpNote(fp, true);
                    continue;
                }
                const uint32_t pos = names[k];
                // raw[pos] is the number of characters and they begin one byte behind it. The walk
                // above has already made sure that they lie inside the table. Zero bytes are not
                // written.
                for (uint32_t c = 0; c < raw[pos]; ++c)
                    if (raw[pos + 1 + c])
                        std::fputc(raw[pos + 1 + c], fp);
                std::fputc('\n', fp);
            }
        } else if (ph->formatType != 0x10000 && ph->formatType != 0x30000) {
            ttdumpLinef(fp, "   Format %10.4f not implemented yet !", ttdumpFixed(ph->formatType));
        }
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// hdmx, LTSH, VDMX, gasp, cvt
// ---------------------------------------------------------------------------

int16_t ttdumphdmx(SfntDataPtr pSfnt, const char *FullName)
{
    // A device record has one width for each glyph and does not say how many, so the count is
    // fetched from 'maxp' before 'hdmx' is converted.
    uint16_t numGlyphs = 0;
    SfntDirEntry *e = nullptr;
    return ttdumpFrame<SfntHdmxTable>(FullName, TTDUMP_CONVERT_FIRST, [&](SfntHdmxTable **h) {
        const int16_t st = glyphCount(pSfnt, &numGlyphs);
        if (st != TT_OK)
            return st;
        if (!(e = ttdumpFind(pSfnt, "hdmx")))
            return int16_t(15);
        return SfntExtIntHdmx(e->ExtTable, h, numGlyphs, e->length);
    }, SfntFreeIntHdmx, [&](FILE *fp, SfntHdmxTable *h) {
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
        // One row for each glyph, with the device records as columns in the order of the pixel
        // sizes listed above.
        for (uint32_t i = 0; i < h->numGlyphs; ++i) {
            std::fprintf(fp, "   %3d        ", (int)i);
            int inLine = 0;
            for (uint32_t r = 0; r < h->numrec; ++r) {
                // A record without a width array shows 0 for each glyph, which keeps the columns
                // of the other records in place.
                const uint8_t *w = h->pDeviceRec[r].width;
                std::fprintf(fp, "%4d", w ? (int)w[i] : 0);
                // Rows are broken after 16 widths only when there are more than 16 records: 20
                // records give lines of 16 and 4, while exactly 16 stay on one line without an
                // empty continuation.
                if (++inLine == 16 && h->numrec > 16) {
                    std::fputs("\n              ", fp);
                    inLine = 0;
                }
            }
            std::fputc('\n', fp);
        }
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpltsh(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntLTSHTable>(pSfnt, FullName, "LTSH", 17, SfntExtIntLTSH, SfntFreeIntLTSH,
                                      "   ****** 'LTSH' - Linear Threshold *******",
                                      [&](FILE *fp, SfntDirEntry *, SfntLTSHTable *l) {
        ttdumpLinef(fp, "   version:       %8d", (int)l->version);
        ttdumpLinef(fp, "   numTables:     %8d", (int)l->numGlyphs);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   Glyph Index:    Vertical pel height:");
        ttdumpLine(fp, "   ------------------------------------");
        std::fprintf(fp, "   %5d:          ", 0);
        // Ten values to a row. The label of the next row is written together with the tenth value
        // and is the index of the glyph that follows. Without the array only the first label
        // appears.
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
    return ttdumpTable<SfntVDMXTable>(pSfnt, FullName, "VDMX", 21, SfntExtIntVDMX, SfntFreeIntVDMX,
                                      "   *** 'VDMX' - vertical device metrics ***",
                                      [&](FILE *fp, SfntDirEntry *, SfntVDMXTable *v) {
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
        // The groups are walked by ratio and not by numRecs, since pgroups and poffset are indexed
        // in the same way as pratRange: group r holds the height records for ratio r.
        for (uint32_t r = 0; r < v->numRatios; ++r) {
            const SfntVdmxGroup &g = v->pgroups[r];
            ttdumpLine(fp, "  **************");
            ttdumpLinef(fp, "  *  group %3d *", (int)r);
            ttdumpLine(fp, "  **************");
            ttdumpLine(fp, nullptr);
            // The line end inside the format comes on top of the one from ttdumpLinef and leaves
            // an empty line before the group's header.
            ttdumpLinef(fp, "   Offset: %d\n", (int)v->poffset[r]);
            ttdumpLinef(fp, "   recs: %5d  starz: %3d  endz: %3d", (int)g.recs, (int)g.startsz, (int)g.endsz);
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, "   record   yPelHeight   yMax   yMin");
            ttdumpLine(fp, "   ---------------------------------");
            // yPelHeight is the size a record is for; yMax and yMin are the extents at that size.
            // A group without entries lists only its headings.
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
    // This banner is narrower than the shared one, so no title is passed and the body writes the
    // stars itself.
    return ttdumpTable<SfntGaspTable>(pSfnt, FullName, "gasp", 46, SfntExtIntGasp, SfntFreeIntGasp, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntGaspTable *g) {
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, "   * 'gasp' - Greyscale Table        *");
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, nullptr);
        ttdumpPosition(fp, e);
        ttdumpLinef(fp, "   Version:            %6d", (int)g->version);
        ttdumpLinef(fp, "   Number of Ranges:   %6d", (int)g->numRanges);
        // Each pair of lines is the upper size limit of a range and the behaviour flags that hold
        // up to that size.
        for (uint32_t r = 0; r < g->numRanges && g->gaspRange; ++r) {
            ttdumpLinef(fp, "   RangeMaxPPeM:       %6d", (int)g->gaspRange[r].rangeMaxPPEM);
            ttdumpLinef(fp, "   Behaviour   :       %6d", (int)g->gaspRange[r].rangeGaspBehaviour);
        }
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpcvt(SfntDataPtr pSfnt, const char *FullName)
{
    // Tags have four characters, and the blank at the end of "cvt " is one of them. The lookup
    // would not find the table without it.
    return ttdumpTable<SfntCvtTable>(pSfnt, FullName, "cvt ", 13, SfntExtIntCvt, SfntFreeIntCvt,
                                     "   ****** 'cvt' - Control Value Table *****",
                                     [&](FILE *fp, SfntDirEntry *, SfntCvtTable *c) {
        ttdumpLine(fp, "          Cvt Values:");
        ttdumpLine(fp, "   Index:");
        ttdumpLine(fp, nullptr);
        std::fprintf(fp, "   %5d:    ", 0);
        // A missing value array counts as no entries, so the listing ends after the label of row
        // 0.
        const uint32_t n = c->value ? c->NumEntries : 0;
        for (uint32_t i = 0; i < n; ++i) {
            std::fprintf(fp, "%6d  ", (int)c->value[i]);
            // Eight values to a row. The label written here belongs to the next value, so a count
            // that is a multiple of eight ends on a label without values.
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
    // first and count are in 16-bit words of the subtable body, which begins behind the format,
    // length and language fields. Word 0 of a format 4 body, for example, is the doubled segment
    // count.
    ValueRows rows(fp, firstLabel);
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t w;
        // The test is made for each word and not once for the array, so the part that is present
        // is listed before the note line.
        if (!word16(s.pcode, s.lcode, first + i, &w)) {
            ttdumpNote(fp, true);
            return false;
        }
        // The cast through int16_t brings the sign back: a stored 0xFFF0 is listed as -16 when
        // isSigned is set and as 65520 otherwise. The label handed on is the one of the following
        // value.
        rows.add(isSigned ? (int)(int16_t)w : (int)w, firstLabel + (int)i + 1);
    }
    return true;
}

// Words of the body (length - 6 bytes, within what the converter kept).
uint32_t bodyWords(const SfntCmapSubtbl &s)
{
    // The six header bytes are counted in the length but are not part of the body: a length of 262
    // gives 128 words. A length below 6 counts as an empty body, where the subtraction would
    // otherwise go below zero.
    const uint32_t n = s.length >= 6 ? (s.length - 6u) / 2 : 0;
    // The stated length may promise more than lcode holds, so the smaller number of words is used.
    return n < s.lcode / 2 ? n : s.lcode / 2;
}

void cmapFormat0(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    ValueRows rows(fp, 0);
    for (int i = 0; i < 256; ++i) {
        // Format 0 has one byte for each code, so the position is compared with lcode directly and
        // not through word16.
        if (!s.pcode || (uint32_t)i >= s.lcode) {
            ttdumpNote(fp, true);
            break;
        }
        rows.add(s.pcode[i], i + 1);
    }
}

void cmapFormat2(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLine(fp, "   subHeaderKeys:");
    ttdumpLine(fp, "   --------------");
    ttdumpLine(fp, nullptr);
    // The 256 keys have to be complete before the sub-headers can be found. Leaving here when they
    // are not also means that the key reads in the next loop cannot fail.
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
    // A key is the byte offset of an 8-byte sub-header, so the largest key tells how many there
    // are: 16 gives 16 / 8 + 1 = 3. With all keys 0 there is still sub-header 0.
    const uint32_t numSub = maxKey / 8u + 1;
    for (uint32_t k = 0; k < numSub; ++k) {
        uint16_t f, c, d, r;
        // A sub-header is four words behind the 256 keys, so number 2 starts at word 264. The
        // fields are read before the line is written, so a sub-header that is cut off is not
        // listed in part.
        if (!word16(s.pcode, s.lcode, 256 + 4 * k, &f) || !word16(s.pcode, s.lcode, 257 + 4 * k, &c) ||
            !word16(s.pcode, s.lcode, 258 + 4 * k, &d) || !word16(s.pcode, s.lcode, 259 + 4 * k, &r)) {
            ttdumpNote(fp);
            return;
        }
        // Of the four words only the delta is signed.
        ttdumpLinef(fp, "   %3d. first: %5d, count: %5d, idDelta: %5d, i dRangeOffset: %5d", (int)k, (int)f, (int)c,
                    (int)(int16_t)d, (int)r);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    // The glyph array has no count of its own and fills what is left of the body. If the body ends
    // before it, the count becomes 0 instead of wrapping round.
    const uint32_t first = 256 + 4 * numSub, end = bodyWords(s);
    wordRows(fp, s, first, end > first ? end - first : 0, 0, false);
}

// The body is four header words, the end codes, a pad word, then start codes, deltas, range
// offsets and the glyph array. The place of each part depends on the segment count, so the listing
// ends at the first part that is not there.
void cmapFormat4(FILE *fp, const SfntCmapSubtbl &s)
{
    uint16_t h[4] = {0, 0, 0, 0};
    for (uint32_t i = 0; i < 4; ++i)
        if (!word16(s.pcode, s.lcode, i, &h[i])) {
            ttdumpNote(fp);
            return;
        }
    // The first word is twice the number of segments, so it is halved before it is used as a word
    // count.
    const uint32_t segCount = h[0] >> 1;
    ttdumpLinef(fp, "   SegCountX2:      %6d", (int)h[0]);
    ttdumpLinef(fp, "   SearchRange:     %6d", (int)h[1]);
    ttdumpLinef(fp, "   EntrySelector:   %6d", (int)h[2]);
    ttdumpLinef(fp, "   RangeShift:      %6d", (int)h[3]);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   EndCount [dec]:");
    ttdumpLine(fp, "   --------------- ");
    ttdumpLine(fp, nullptr);
    if (!wordRows(fp, s, 4, segCount, 0, false))
        return;
    std::fputc('\n', fp);
    ttdumpLine(fp, nullptr);
    uint16_t pad;
    // The pad word separates the end codes from the start codes. It is listed like a field, and if
    // it is missing nothing behind it can be present either.
    if (!word16(s.pcode, s.lcode, 4 + segCount, &pad)) {
        ttdumpNote(fp);
        return;
    }
    ttdumpLinef(fp, "   ReservedPad:     %6d", (int)pad);
    ttdumpLine(fp, nullptr);
    // The three arrays behind the pad word have the same length and differ only in their headings
    // and in the sign: the deltas are listed as signed values.
    const struct {
        const char *title, *dashes;
        bool isSigned;
    } arrays[] = {{"   StartCount [dec]:", "   -----------------", false},
                  {"   IdDelta:", "   --------", true},
                  {"   RangeOffset:", "   ------------", false}};
    for (int a = 0; a < 3; ++a) {
        ttdumpLine(fp, arrays[a].title);
        ttdumpLine(fp, arrays[a].dashes);
        ttdumpLine(fp, nullptr);
        // The 5 steps over the header and the pad word, and the 1 in 1 + a over the end codes.
        // With 3 segments the end codes are words 4 to 6, the pad is word 7 and these arrays start
        // at words 8, 11 and 14.
        if (!wordRows(fp, s, 5 + segCount * (1 + a), segCount, 0, arrays[a].isSigned))
            return;
        std::fputc('\n', fp);
        ttdumpLine(fp, nullptr);
    }
    ttdumpLine(fp, "   GlyphIndexArray:");
    ttdumpLine(fp, "   ----------------");
    ttdumpLine(fp, nullptr);
    // Four arrays of segCount words, five single words, then the glyph ids: with 3 segments they
    // start at word 17. As in format 2 the end of the body sets their number.
    const uint32_t first = 5 + 4 * segCount, end = bodyWords(s);
    wordRows(fp, s, first, end > first ? end - first : 0, 0, false);
}

void cmapFormat6(FILE *fp, const SfntCmapSubtbl &s)
{
    uint16_t firstCode, count;
    // The ids can be listed only if both the first code and the count can be read, so a body
    // shorter than two words gets the note line alone.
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
    // The ids begin at word 2. The row labels start at firstCode and thus show character codes,
    // unlike the labels in the other formats, which count positions.
    wordRows(fp, s, 2, count, firstCode, false);
}

// Length, language and group count come from 32-bit members of the converted subtable. pcode
// begins directly with the first group, as the index 3 * g shows.
void cmapFormat12(FILE *fp, const SfntCmapSubtbl &s)
{
    ttdumpLinef(fp, "   Length:       %6d", (int)s.long_length);
    ttdumpLinef(fp, "   Language:     %6d", (int)s.long_language);
    ttdumpLinef(fp, "   NumOfGroups:  %6d", (int)s.long_nGroups);
    ttdumpLine(fp, nullptr);
    for (uint32_t g = 0; g < s.long_nGroups; ++g) {
        uint32_t a, b, c;
        // A group is three 32-bit words: first code, last code and the glyph of the first code.
        // The group count comes from the font, so the listing ends at the first group that is not
        // complete.
        if (!word32(s.pcode, s.lcode, 3 * g, &a) || !word32(s.pcode, s.lcode, 3 * g + 1, &b) ||
            !word32(s.pcode, s.lcode, 3 * g + 2, &c)) {
            ttdumpNote(fp);
            return;
        }
        // The number in brackets counts the codes with both ends included: 0x41 to 0x5a gives 26.
        // The glyphs of a group are consecutive, so the start glyph is enough.
        ttdumpLinef(fp, "       group %4d StrtCode: %5x EndCode: %5x StrtGID: %5d (#Glfs %d)", (int)g, (unsigned)a,
                    (unsigned)b, (int)c, (int)(b - a + 1));
    }
}

// Uses the converted selector records and never touches pcode. For each selector there can be a
// list of sequences that take the default glyph and a list of sequences with a glyph of their own.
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
        // An offset of 0 means that the selector has no such table. The offset is tested because
        // defUVStab is a member and exists in any case.
        if (v.defaultUVSOffset != 0) {
            ttdumpLine(fp, "            Listing of the DefaultUVS follows:");
            ttdumpLinef(fp, "            numUnicodeValueRanges:     %d", (int)v.defUVStab.numUnicodeValueRanges);
            ttdumpLine(fp, nullptr);
            // The count shown is additionalCount, which leaves out the start value: 0 is a range
            // of one character and 3 a range of four.
            for (int32_t k = 0; k < v.defUVStab.numUnicodeValueRanges && v.defUVStab.pUniValRange; ++k)
                ttdumpLinef(fp, "                #%d startUnicodeValue %x count %d", (int)k,
                            (unsigned)v.defUVStab.pUniValRange[k].startUnicodeValue,
                            (int)v.defUVStab.pUniValRange[k].additionalCount);
        }
        // Here each mapping names one character and the glyph that replaces its default one under
        // this selector.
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
    return ttdumpTable<SfntCmapTable>(pSfnt, FullName, "cmap", 9, SfntExtIntCmap, SfntFreeIntCmap,
                                      "   * 'cmap' - character to glyph mapping  *",
                                      [&](FILE *fp, SfntDirEntry *, SfntCmapTable *cmap) {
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
            // Format 12 has 32-bit length and language fields, and cmapFormat12 lists them itself.
            // The 16-bit lines would only repeat or contradict them.
            if (s.format != 12) {
                // Format 14 keeps no 16-bit fields: both show 0.
                ttdumpLinef(fp, "   Length:          %6d", s.format == 14 ? 0 : (int)s.length);
                ttdumpLinef(fp, "   Version:         %6d", s.format == 14 ? 0 : (int)s.version);
                ttdumpLine(fp, nullptr);
            }
            // Every case ends in the common line ends below the switch; format 4 writes two more
            // of its own before that.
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
            // A format without a listing leaves its header lines and this text, and the loop goes
            // on with the next subtable.
            default:
                std::fprintf(fp, "   Format %d not implemented yet !", (int)s.format);
                std::fputs("\n\n", fp);
                break;
            }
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
    // off counts bytes here, where word16 counts words. The sum is made in 64 bits because offsets
    // taken from the font could come close to the top of the 32-bit range and wrap.
    if (!d || (uint64_t)off + 2 > len)
        return false;
    *w = KernDataWord(d, off);
    return true;
}

void kernFormat0(FILE *fp, const uint8_t *d, uint32_t len)
{
    ttdumpLine(fp, "   Kerning pairs subtable (Format 0)");
    ttdumpLine(fp, "   ---------------------------------");
    ttdumpLine(fp, nullptr);
    uint16_t h[4] = {0, 0, 0, 0};
    // A subtable too short for its four header words gets the note line and the same two empty
    // lines as a complete one, so the distance to the next subtable does not change.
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
        // Each pair takes six bytes behind the 8-byte header, so pair 2 starts at byte 20. The
        // kerning value is signed, the two glyph numbers are not.
        const uint32_t off = 8 + 6 * p;
        if (!kernWord(d, len, off, &l) || !kernWord(d, len, off + 2, &r) || !kernWord(d, len, off + 4, &v)) {
            ttdumpNote(fp);
            break;
        }
        ttdumpLinef(fp, "%6d     %6d     %6d        %6d", (int)p, (int)l, (int)r, (int)(int16_t)v);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
}

// States 0 to 2 have fixed roles; from 3 on they are defined by the font and share one text.
const char *stateName(uint32_t s)
{
    switch (s) {
    case 0: return "start of text state";
    case 1: return "start of line state";
    case 2: return "in-word state";
    default: return "vendor specific";
    }
}

// Walks the class table, state array, entry table and value table in that order. The header
// offsets are taken from the start of d. Only the class table states its size, so the number of
// states, entries and values is worked out from the distance to the part that follows; a distance
// that is zero or negative gives none.
void kernFormat1(FILE *fp, const uint8_t *d, uint32_t len, uint32_t headerLen, uint32_t subLength)
{
    ttdumpLine(fp, "   State subtable (Format 1) (Offset = 16)");
    ttdumpLine(fp, "   ---------------------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   StateHeader:");
    ttdumpLine(fp, "   ------------");
    ttdumpLine(fp, nullptr);
    uint16_t h[5];
    // Five header words: the state size and four offsets. Without them none of the parts can be
    // found.
    for (uint32_t i = 0; i < 5; ++i)
        if (!kernWord(d, len, 2 * i, &h[i])) {
            ttdumpNote(fp);
            return;
        }
    // Taken as signed, so that a value from 0x8000 up is negative and is refused where the states
    // are counted.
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
    uint16_t firstGlyph = 0, nGlyphs = 0;
    // The second read runs only if the first succeeds. When either fails, nGlyphs keeps its 0 and
    // haveClass keeps the class loop from running.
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
    ttdumpLinef(fp, "   4 -> %3d = Defined by font developer", stateSize - 1);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "   Glyph:                Class Code:");
    ttdumpLine(fp, "   ---------------------------------");
    ttdumpLine(fp, nullptr);
    std::fprintf(fp, "   %5d:", (int)(int16_t)firstGlyph);
    // A count from 0x8000 up is negative as a signed word and would be huge as a uint32_t; the
    // last condition keeps such a count from starting the loop.
    for (uint32_t k = 0; haveClass && k < (uint32_t)(int16_t)nGlyphs && (int16_t)nGlyphs > 0; ++k) {
        // The class codes are single bytes behind the first glyph and the count, which together
        // take four bytes.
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
    // A state array at 100, an entry table at 124 and a state size of 8 give (124 - 100) / 8 = 3
    // states. With none the heading is left out too.
    if (numStates != 0) {
        ttdumpLine(fp, "   StateArray");
        ttdumpLine(fp, "   ----------");
        ttdumpLine(fp, nullptr);
    }
    for (uint32_t s = 0; s < numStates; ++s) {
        // States follow each other without gaps, so the position is state number times state size.
        // The offset in the heading counts from the start of the state table, as the header
        // offsets do.
        const uint32_t off = stateArray + s * (uint32_t)stateSize;
        ttdumpLinef(fp, "   %3d. State (%s)\t(Offset = %6d)", (int)s, stateName(s), (int)off);
        ttdumpLine(fp, "   ----------");
        ttdumpLine(fp, nullptr);
        std::fprintf(fp, "   %5d:", 0);
        // A state has one byte for each class, and the byte is the number of an entry in the entry
        // table below.
        for (uint32_t k = 0; k < (uint32_t)stateSize; ++k) {
            if ((uint64_t)off + k >= len) {
                ttdumpNote(fp, true);
                break;
            }
            std::fprintf(fp, "%4d  ", (int)d[off + k]);
            // A new row label is written only if another value follows, so a state size of 10 does
            // not end in an empty labelled row. In that case the other branch just ends the line.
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
    // An entry is two words, an offset and a flags word, which makes four bytes: an entry table at
    // 124 and a value table at 148 give 6 entries.
    const uint32_t numEntries = valueTable > entryTable ? (valueTable - entryTable) / 4 : 0;
    for (uint32_t k = 0; k < numEntries; ++k) {
        uint16_t w, f;
        if (!kernWord(d, len, entryTable + 4 * k, &w) || !kernWord(d, len, entryTable + 4 * k + 2, &f)) {
            ttdumpNote(fp);
            break;
        }
        // The description is put together before the line is written. Further texts are added at
        // the current end with the room that is left, so the buffer cannot overflow, and the
        // padded empty strings move each of them to the column of the first.
        char desc[320];
        if (f == 0) {
            std::snprintf(desc, sizeof desc, "- No action");
        } else {
            desc[0] = '\0';
            // The top two bits are flags and the low 14 bits an offset. 0x8010 is listed as a push
            // with offset 16, 0x4000 as staying on the glyph with offset 0.
            if (f & 0x8000)
                std::snprintf(desc, sizeof desc, "- Push this glyph onto the kerning stack\n%39s", "");
            if (f & 0x4000)
                std::snprintf(desc + std::strlen(desc), sizeof desc - std::strlen(desc),
                              "- Don't advance to the next glyph before going to the new state\n%38s", "");
            // Added whenever the word is not 0, also for an offset of 0.
            std::snprintf(desc + std::strlen(desc), sizeof desc - std::strlen(desc),
                          "- Offset from start of state table = %d", (int)(f & 0x3FFF));
        }
        std::fprintf(fp, "   %6d    %6d        %6x      %s\n", (int)k, (int)w, (unsigned)f, desc);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    // The value table reaches to the end of the subtable. subLength includes the subtable header
    // while valueTable counts from behind it, so headerLen has to come off too. Length 100, header
    // 8 and offset 72 leave 20 bytes, or 10 values. The signed 64-bit result lets lengths that do
    // not fit together give no values instead of a huge number.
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
    // The number of values comes from the stated length, so each read is still tested against the
    // data that is really there.
    for (uint32_t v = 0; v < numValues; ++v) {
        uint16_t w;
        if (!kernWord(d, len, valueTable + 2 * v, &w)) {
            ttdumpNote(fp);
            break;
        }
        ttdumpLinef(fp, "   %6d       %6x             %6d", (int)v, (unsigned)w, (int)(int16_t)w);
    }
}

} // namespace

int16_t ttdumpkern(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntKernTable>(pSfnt, FullName, "kern", 16, SfntExtIntKern, SfntFreeIntKern,
                                      "   ******** 'kern' - kerning table ********",
                                      [&](FILE *fp, SfntDirEntry *, SfntKernTable *k) {
        ttdumpLine(fp, "   Kerning table header");
        ttdumpLine(fp, "   --------------------");
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "   Version:  %6d", (int)k->version);
        ttdumpLinef(fp, "   NTables:  %6d", (int)k->numTables);
        ttdumpLine(fp, nullptr);
        // Size of a subtable header: 6 bytes in version 0 and 8 in the other form, which also has
        // the tuple index. kernFormat1 needs it to find the end of the value table.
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
            // Number of data bytes behind the subtable header. It is the limit for the reads in
            // kernFormat0 and kernFormat1, while the Length line above shows what the font states.
            const uint32_t len = KernKSTdataLength(&s, k->version);
            if (s.format == 0)
                kernFormat0(fp, s.KSTdata, len);
            else if (s.format == 1 && k->version == 1)
                kernFormat1(fp, s.KSTdata, len, headerLen, s.length);
            else
                ttdumpLinef(fp, "   Kerning Table Format %d not implemented yet", (int)s.format);
        }
    });
}

// ---------------------------------------------------------------------------
// Layout common listings
// ---------------------------------------------------------------------------

AdobeNames *adobenames = nullptr;

// Gives "?" as long as no name list is set, for glyphs beyond the list and for the -1 that
// coverageGlyph returns, so callers can print the result without a test.
const char *ttdumpGlyphName(int32_t glyph)
{
    // Once set, adobenames has to point to TTDUMP_NUM_GLYPHNAMES entries; this constant is the
    // only limit that is tested.
    if (!adobenames || glyph < 0 || glyph >= TTDUMP_NUM_GLYPHNAMES)
        return "?";
    const char *n = adobenames[glyph].PostScriptName;
    // A name is returned only if its closing zero lies inside the field. memchr does not look past
    // the field's size, which strlen would do on an unfinished name.
    return std::memchr(n, 0, sizeof adobenames[glyph].PostScriptName) ? n : "?";
}

// Writes straight to the file, so the line has no length limit as in ttdumpLinef. A b of 0 or
// below writes no blanks. The format has to be a fixed string: font texts belong in the arguments.
void ttdumpIndentf(FILE *fp, int32_t b, const char *format, ...)
{
    for (int32_t i = 0; i < b; ++i)
        std::fputc(' ', fp);
    va_list ap;
    va_start(ap, format);
    std::vfprintf(fp, format, ap);
    va_end(ap);
    std::fputc('\n', fp);
}

// Top level of the path from script to language system to feature index. Each level lists its own
// records and calls the next one. The feature indices at the end refer to the feature list, which
// is dumped on its own.
int16_t dumpScriptListTable(const ScriptListTable *p, FILE *fp)
{
    ttdumpLine(fp, "    List of the ScriptListTable");
    ttdumpLine(fp, "    ---------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Number of Script Records: %d", (int)p->ScriptCount);
    ttdumpLine(fp, nullptr);
    char tag[5];
    // The array is tested in the loop condition, so a count without converted records lists
    // nothing. The loops of the other layout listings are built the same way.
    for (uint32_t i = 0; i < p->ScriptCount && p->pScriptRec; ++i) {
        const ScriptRecord &r = p->pScriptRec[i];
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "        List of ScriptRecord # %d", (int)i);
        ttdumpLine(fp, "        ------------------------------");
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
        ttdumpTagText(r.ScriptTag, tag);
        ttdumpLinef(fp, "        ScriptTag: %s", tag);
        ttdumpLine(fp, nullptr);
        dumpScriptTable(&r.ScriTab, fp);
    }
    return 0;
}

int16_t dumpScriptTable(const ScriptTable *p, FILE *fp)
{
    ttdumpLine(fp, "            List of Script Table");
    ttdumpLine(fp, "            --------------------");
    ttdumpLinef(fp, "            Offset to DefaultLangSysTable: %d", (int)p->OffToDefLangSysTab);
    // Offset 0 says that the script has no default language system. The structure is a member and
    // exists anyway, so the offset is what decides.
    if (p->OffToDefLangSysTab != 0) {
        ttdumpLine(fp, nullptr);
        dumpDefaultLangSysTable(&p->DefaultLangSysTable, fp);
    }
    ttdumpLinef(fp, "            Number of LangSysRecords for this script: %d", (int)p->LangSysCount);
    char tag[5];
    // Languages with their own settings; for any other language of the script the default system
    // above applies.
    for (uint32_t j = 0; j < p->LangSysCount && p->pLangSysRec; ++j) {
        const LangSysRecord &r = p->pLangSysRec[j];
        ttdumpTagText(r.LangSysTag, tag);
        ttdumpLinef(fp, "            LangSysRec %d LangSysTag %s Offset to LangSysTable %d", (int)j, tag,
                    (int)r.OffToLangSysTable);
        ttdumpLine(fp, nullptr);
        dumpLangSysTable(&r.LanSysTab, fp);
    }
    return 0;
}

static void langSys(const LangSysTable *p, FILE *fp, const char *title, const char *rule, const char *closing)
{
    // The default and the named language systems differ only in these three texts. They are passed
    // as arguments to "%s" and not as formats.
    ttdumpIndentf(fp, 16, "%s", title);
    ttdumpIndentf(fp, 16, "%s", rule);
    ttdumpIndentf(fp, 16, "LookupOrder: %d", (int)p->LookupOrder);
    // 0xFFFF is the reserved value for no required feature and must not be read as an index.
    if (p->ReqFeatureIndex == 0xFFFF)
        ttdumpIndentf(fp, 16, "Index of a feature required for this language system: (none)");
    else
        ttdumpIndentf(fp, 16, "Index of a feature required for this language system: %d", (int)p->ReqFeatureIndex);
    ttdumpIndentf(fp, 16, "Number of FeatureIndex values for this language system: %d", (int)p->FeatureCount);
    for (uint32_t k = 0; k < p->FeatureCount && p->pFeatureIndex; ++k) {
        ttdumpIndentf(fp, 20, "Feature index # %d: %d", (int)k, (int)p->pFeatureIndex[k]);
        // Refers to the heading that dumpFeatureListTable gives each record. If the wording or the
        // numbering there changes, this text has to follow.
        ttdumpIndentf(fp, 20, "---> see \"List of FeatureRecord # %d\" below", (int)p->pFeatureIndex[k]);
    }
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 16, "%s", closing);
}

int16_t dumpDefaultLangSysTable(const LangSysTable *p, FILE *fp)
{
    langSys(p, fp, "List of DefaultLangSys table", "----------------------------",
            "(End dump of DefaultLangSys table)");
    return 0;
}

int16_t dumpLangSysTable(const LangSysTable *p, FILE *fp)
{
    langSys(p, fp, "Dump of LangSys table", "---------------------", "(End dump of LangSys table");
    return 0;
}

// Lists the feature records in their stored order, under the numbers that the language systems
// use. Feature parameters are not written out here; featureAndLookupListing does that.
int16_t dumpFeatureListTable(const FeatureListTable *p, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 4, "List of the FeatureListTable");
    ttdumpIndentf(fp, 4, "----------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 4, "Number of FeatureRecords in this table: %d", (int)p->FeatureCount);
    ttdumpLine(fp, nullptr);
    char tag[5];
    for (uint32_t i = 0; i < p->FeatureCount && p->pFeatureRecord; ++i) {
        const FeatureRecord &r = p->pFeatureRecord[i];
        ttdumpIndentf(fp, 8, "List of FeatureRecord # %d", (int)i);
        ttdumpIndentf(fp, 8, "------------------------------");
        ttdumpLine(fp, nullptr);
        ttdumpTagText(r.FeatureTag, tag);
        ttdumpIndentf(fp, 8, "FeatureTag: %s", tag);
        ttdumpIndentf(fp, 8, "Offset to Feature table: %d", (int)r.OffToFeatureTable);
        ttdumpLine(fp, nullptr);
        dumpFeatureTable(&r.FeatTable, fp);
    }
    return 0;
}

// Shows the lookups of a feature as numbers only. featureLookups is the variant that writes each
// lookup out behind its number.
int16_t dumpFeatureTable(const FeatureTable *p, FILE *fp)
{
    ttdumpLine(fp, "            List of Feature Table");
    ttdumpLine(fp, "            ---------------------");
    ttdumpLinef(fp, "            Offset to FeatureParams (MUST BE 0): %d", (int)p->FeatureParams);
    ttdumpLinef(fp, "            Number of LookupList indices for this feature: %d", (int)p->LookupCount);
    for (uint32_t j = 0; j < p->LookupCount && p->pLookupListIndex; ++j)
        ttdumpLinef(fp, "            LookupList index # %d: %d", (int)j, (int)p->pLookupListIndex[j]);
    return 0;
}

// The tag decides which members of params have a meaning: cv01 to cv99, size, and ss01 to ss20
// each have a set of their own. The header and the first field share a line, and the fields after
// it are lined up below the first.
int16_t dumpFeatureParams(uint32_t tag, const FeatureParameters *params, int32_t NumBlanks, FILE *fp)
{
    if (!params)
        return 0;
    char t[5];
    ttdumpTagText(tag, t);
    char header[32];
    std::snprintf(header, sizeof header, "FeatureParams: %s ", t);
    for (int32_t i = 0; i < NumBlanks; ++i)
        std::fputc(' ', fp);
    std::fputs(header, fp);
    // Column at which the fields start. With NumBlanks 8 and the 20 characters of "FeatureParams:
    // ss01 " it is 28.
    const int32_t c = NumBlanks + (int32_t)std::strlen(header);
    int num = 0;
    // Every field after the first starts its own line at c blanks.
    bool first = true;
    // Leaves out the blanks for the first field, which stands right behind the header. endLine is
    // false for the last field of a block, because the line ends at the bottom of the function
    // close it.
    auto field = [&](bool endLine, const char *f, int v) {
        if (!first)
            for (int32_t i = 0; i < c; ++i)
                std::fputc(' ', fp);
        first = false;
        std::fprintf(fp, f, v);
        if (endLine)
            std::fputc('\n', fp);
    };
    // "cv07" gives 7. A tag without a number, such as "cvt ", does not match, and the range test
    // turns away cv00.
    if (std::sscanf(t, "cv%d", &num) == 1 && num >= 1 && num <= 99) {
        field(true, "format = %d", params->format);
        field(true, "featUiLabelNameId = %d", params->featUiLabelNameId);
        field(true, "featUiTooltipTextNameId = %d", params->featUiTooltipTextNameId);
        field(true, "sampleTextNameId = %d", params->sampleTextNameId);
        field(true, "numNamedParameters = %d", params->numNamedParameters);
        field(true, "firstParamUiLabelNameId = %d", params->firstParamUiLabelNameId);
        field(true, "charCount = %d", params->charCount);
        if (!params->character)
            return 0;
        for (int32_t i = 0; i < c; ++i)
            std::fputc(' ', fp);
        std::fputs("list of characters with glyph variants (unicodes):", fp);
        // k % 8 is 0 for the first character too, so the heading line is ended before the first
        // row of eight codes.
        for (uint32_t k = 0; k < params->charCount; ++k) {
            if (k % 8 == 0) {
                std::fputc('\n', fp);
                for (int32_t i = 0; i < c; ++i)
                    std::fputc(' ', fp);
            }
            std::fprintf(fp, " %03x", (unsigned)params->character[k]);
        }
    } else if (std::strcmp(t, "size") == 0) {
        field(true, "design_size = %d", params->design_size);
        field(true, "subfamily_id = %d", params->subfamily_id);
        field(true, "subfamily_name_id = %d", params->subfamily_name_id);
        field(true, "min_size = %d", params->min_size);
        // Last field of the size block, so the common line ends below finish its line.
        field(false, "max_size = %d", params->max_size);
    } else if (std::sscanf(t, "ss%d", &num) == 1 && num >= 1 && num <= 20) {
        field(true, "Version = %d", params->Version);
        field(false, "UINameID = %d", params->UINameID);
    } else {
        for (int32_t i = 0; i < c; ++i)
            std::fputc(' ', fp);
        std::fputs("dump not supported for this feature)", fp);
    }
    std::fputs("\n\n", fp);
    return 0;
}

// Lists a coverage table at indentation b, with glyph names where they are known. pCoverageTable
// has no type of its own: CoverageFormat says what it points to, so each cast stands behind the
// test of its format. Another format shows only its number.
void dumpCoverageTableIndent(const CoverageTable *p, FILE *fp, int32_t b)
{
    ttdumpIndentf(fp, b, "dumpCoverageTable: List of the Coverage Table");
    ttdumpIndentf(fp, b, "--------------------------------------------");
    // A null table is noted and not followed, so callers can pass on optional coverage pointers
    // without a test.
    if (!p) {
        ttdumpIndentf(fp, b, "Pointer to Coverage Table is NULL, returning. ");
        return;
    }
    ttdumpIndentf(fp, b, "Format of this Coverage Table: %d", (int)p->CoverageFormat);
    if (p->CoverageFormat == 1 && p->pCoverageTable) {
        const CoverageFormat1 *c = static_cast<const CoverageFormat1 *>(p->pCoverageTable);
        ttdumpIndentf(fp, b + 4, "Number of Glyphs in the Glyph array: %d", (int)c->GlyphCount);
        // In format 1 the position in the array is the coverage index, the number by which other
        // tables refer to the glyph.
        for (uint32_t i = 0; i < c->GlyphCount && c->GlyphArray; ++i)
            ttdumpIndentf(fp, b + 8, "Glyph ID # %d: %d <%s>", (int)i, (int)c->GlyphArray[i],
                          ttdumpGlyphName(c->GlyphArray[i]));
    } else if (p->CoverageFormat == 2 && p->pCoverageTable) {
        const CoverageFormat2 *c = static_cast<const CoverageFormat2 *>(p->pCoverageTable);
        ttdumpIndentf(fp, b + 4, "Number of Range Records: %d", (int)c->RangeCount);
        for (uint32_t i = 0; i < c->RangeCount && c->pRanRec; ++i) {
            const RangeRecord &r = c->pRanRec[i];
            // Only the index of the first glyph is stored and the others count on from it: with
            // Start 40 and index 7, glyph 42 has coverage index 9.
            ttdumpIndentf(fp, b + 8,
                          "Range Record # %d First GlyphID %d <%s> Last GlyphID %d <%s> Coverage Index of first "
                          "GlyphID %d",
                          (int)i, (int)r.Start, ttdumpGlyphName(r.Start), (int)r.End, ttdumpGlyphName(r.End),
                          (int)r.StartCoverageIndex);
        }
    }
    ttdumpIndentf(fp, b, "(End of dump of the Coverage Table)");
    ttdumpLine(fp, nullptr);
}

// The common case at the fixed indentation of 8 blanks.
void dumpCoverageTable(const CoverageTable *p, FILE *fp)
{
    dumpCoverageTableIndent(p, fp, 8);
}

// The caller passes the format because it is kept beside the untyped pointer. A known format with
// a null pointer ends in the same text as an unknown one.
int16_t dumpClassDefinitionTable(uint16_t ClassFormat, const void *pClassDef, FILE *fp)
{
    ttdumpLine(fp, "    *********** Dump of the ClassDefinition Table  ********************");
    ttdumpLine(fp, nullptr);
    if (ClassFormat == 1 && pClassDef) {
        const ClassDefFormat1Table *c = static_cast<const ClassDefFormat1Table *>(pClassDef);
        ttdumpLinef(fp, "        ClassFormat %d ", (int)c->ClassFormat);
        ttdumpLinef(fp, "        StartGlyph  %d ", (int)c->StartGlyph);
        ttdumpLinef(fp, "        GlyphCount  %d ", (int)c->GlyphCount);
        // Format 1 has a class for each glyph of one run, so entry i belongs to glyph StartGlyph +
        // i: with StartGlyph 50, entry 3 is glyph 53.
        for (uint32_t i = 0; i < c->GlyphCount && c->ClassValueArray; ++i) {
            ttdumpLinef(fp, "            ClassValueArray[%d] = %d", (int)i, (int)c->ClassValueArray[i]);
            ttdumpLine(fp, nullptr);
        }
    } else if (ClassFormat == 2 && pClassDef) {
        const ClassDefFormat2Table *c = static_cast<const ClassDefFormat2Table *>(pClassDef);
        ttdumpLinef(fp, "    ClassRangeCount %d ", (int)c->ClassRangeCount);
        ttdumpLine(fp, nullptr);
        // Format 2 gives one class to each range of glyphs, both ends included. Glyphs that are in
        // no range belong to class 0.
        for (uint32_t i = 0; i < c->ClassRangeCount && c->pClassRangeRecord; ++i) {
            const ClassRangeRecord &r = c->pClassRangeRecord[i];
            ttdumpLinef(fp, "        ClassRange %d Start %d End %d Class %d ", (int)i, (int)r.Start, (int)r.End,
                        (int)r.Class);
        }
    } else {
        ttdumpLine(fp, "    ******* ClassDefinition Table  other than format 1/2 not supported ************");
        ttdumpLine(fp, nullptr);
    }
    return 0;
}

// The same two formats as dumpClassDefinitionTable, but at an indentation chosen by the caller and
// with an end line, for use inside other subtables.
int16_t dumpClassDefinitionTableIndent(uint16_t ClassFormat, const void *pClassDef, FILE *fp, int32_t b)
{
    ttdumpIndentf(fp, b, "Dump of the ClassDefinition Table");
    ttdumpIndentf(fp, b, "---------------------------------");
    if (ClassFormat == 1 && pClassDef) {
        const ClassDefFormat1Table *c = static_cast<const ClassDefFormat1Table *>(pClassDef);
        ttdumpIndentf(fp, b + 4, "ClassFormat %d ", (int)c->ClassFormat);
        ttdumpIndentf(fp, b + 4, "StartGlyph  %d ", (int)c->StartGlyph);
        ttdumpIndentf(fp, b + 4, "GlyphCount  %d ", (int)c->GlyphCount);
        for (uint32_t i = 0; i < c->GlyphCount && c->ClassValueArray; ++i)
            ttdumpIndentf(fp, b + 8, "ClassValueArray[%d] = %d", (int)i, (int)c->ClassValueArray[i]);
    } else if (ClassFormat == 2 && pClassDef) {
        const ClassDefFormat2Table *c = static_cast<const ClassDefFormat2Table *>(pClassDef);
        ttdumpIndentf(fp, b + 4, "ClassRangeCount %d ", (int)c->ClassRangeCount);
        for (uint32_t i = 0; i < c->ClassRangeCount && c->pClassRangeRecord; ++i) {
            const ClassRangeRecord &r = c->pClassRangeRecord[i];
            ttdumpIndentf(fp, b + 8, "ClassRange %d Start %d End %d Class %d ", (int)i, (int)r.Start, (int)r.End,
                          (int)r.Class);
        }
    } else {
        ttdumpIndentf(fp, b, "******* ClassDefinition Table  other than format 1/2 not supported ************");
        return 0;
    }
    ttdumpIndentf(fp, b, "(End Dump of the ClassDefinition Table)");
    ttdumpLine(fp, nullptr);
    return 0;
}

int16_t dumpClassDefTabIndent(const void *pCDT, FILE *fp, int32_t b)
{
    // No format is passed in here. The first 16-bit word behind the pointer is taken as the
    // format, so both structures have to keep ClassFormat as their first member. A null pointer
    // counts as format 0 and leads to the error line.
    const uint16_t format = pCDT ? *static_cast<const uint16_t *>(pCDT) : 0;
    if (format == 1) {
        const ClassDefFormat1Table *c = static_cast<const ClassDefFormat1Table *>(pCDT);
        ttdumpIndentf(fp, b, "Dump of the ChainContextSubstFormat1SubTab");
        ttdumpIndentf(fp, b, "------------------------------------------");
        ttdumpIndentf(fp, b, "Format of this table: %d ", (int)c->ClassFormat);
        ttdumpIndentf(fp, b, "Start Glyph: %d ", (int)c->StartGlyph);
        ttdumpIndentf(fp, b, "Glyph Count: %d ", (int)c->GlyphCount);
        for (uint32_t i = 0; i < c->GlyphCount && c->ClassValueArray; ++i)
            ttdumpIndentf(fp, b + 4, "ClassValueArray[%d]: %d", (int)i, (int)c->ClassValueArray[i]);
        ttdumpIndentf(fp, b, "(End dump of the ChainContextSubstFormat1SubTab)");
    } else if (format == 2) {
        const ClassDefFormat2Table *c = static_cast<const ClassDefFormat2Table *>(pCDT);
        ttdumpIndentf(fp, b, "Dump of the ChainContextSubstFormat2SubTab");
        ttdumpIndentf(fp, b, "------------------------------------------");
        ttdumpIndentf(fp, b, "Format of this table: %d ", (int)c->ClassFormat);
        ttdumpIndentf(fp, b, "ClassRangeCount: %d ", (int)c->ClassRangeCount);
        for (uint32_t i = 0; i < c->ClassRangeCount && c->pClassRangeRecord; ++i) {
            const ClassRangeRecord &r = c->pClassRangeRecord[i];
            ttdumpIndentf(fp, b, "ClassRangeRecord[%d]: Start %d End %d Class %d", (int)i, (int)r.Start, (int)r.End,
                          (int)r.Class);
        }
        ttdumpIndentf(fp, b, "(End dump of the ChainContextSubstFormat2SubTab)");
    } else {
        ttdumpIndentf(fp, b, "Error: Bad ClassDefTab %d: ", (int)format);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// GSUB
// ---------------------------------------------------------------------------

static int32_t coverageGlyph(const CoverageTable *c, int32_t index)
{
    // Finds the glyph at a coverage index, the reverse of what a coverage table is normally used
    // for. The -1 stays when there is no table, and ttdumpGlyphName shows it as "?".
    int32_t g = -1;
    if (c)
        GetSingleCoverageValue(c, index, &g);
    return g;
}

int16_t dumpSubTableSingle(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "                List of the SingleSubstitutionTable");
    ttdumpLine(fp, "                -----------------------------------");
    // Format 1 has a single delta for all covered glyphs, so one line is enough. Format 2 has a
    // substitute glyph of its own for each coverage index.
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable) {
        const SingleSubstFormat1SubTab *s = static_cast<const SingleSubstFormat1SubTab *>(pSTS->pSubTable);
        ttdumpLinef(fp, "                Add to original GlyphID to get substitute GlyphID %d", (int)s->DeltaGlyphID);
    } else if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        const SingleSubstFormat2SubTab *s = static_cast<const SingleSubstFormat2SubTab *>(pSTS->pSubTable);
        ttdumpLinef(fp, "                Number of GlyphIDs in the Substitute array: %d", (int)s->GlyphCount);
        ttdumpLine(fp, nullptr);
        for (uint32_t i = 0; i < s->GlyphCount && s->Substitute; ++i) {
            // Entry i of Substitute replaces the glyph at coverage index i. The subtable does not
            // store that glyph next to its substitute, so it is looked up again for each line.
            const int32_t g = coverageGlyph(&s->CoverTab, (int32_t)i);
            ttdumpLinef(fp, "                # %d: sub GID %d <%s> by GID %d <%s>", (int)i, (int)g, ttdumpGlyphName(g),
                        (int)s->Substitute[i], ttdumpGlyphName(s->Substitute[i]));
        }
        ttdumpLine(fp, nullptr);
    } else {
        ttdumpLine(fp, "unknown format identifier for single subst subtable !\n");
    }
    return 0;
}

int16_t dumpSequenceTable(const SequenceTable *pst, FILE *fp)
{
    ttdumpLine(fp, "                List of the Sequence Table ");
    ttdumpLine(fp, "                ---------------------------");
    ttdumpLinef(fp, "                GlyphCount %d", (int)pst->GlyphCount);
    for (uint32_t k = 0; k < pst->GlyphCount && pst->Substitute; ++k)
        ttdumpLinef(fp, "    Substitute %d\n", (int)pst->Substitute[k]);
    return 0;
}

int16_t dumpSubTableMultiple(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "                List of the MultipleSubstitutionTable");
    ttdumpLine(fp, "                --------------------__---------------");
    ttdumpLinef(fp, "                Format of this SingleSubstitutionTable: %d", (int)pSTS->SubstFormat);
    // Multiple substitution has only format 1. The test comes before the cast, because SubstFormat
    // is what gives pSubTable its type.
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, "unknown format identifier for multiple substitution subtable !\n");
        return 0;
    }
    const MultipleSubstFormat1SubTable *m = static_cast<const MultipleSubstFormat1SubTable *>(pSTS->pSubTable);
    ttdumpLinef(fp, "                Offset to Coverage table: %d", (int)m->Coverage);
    ttdumpLinef(fp, "                SequenceCount %d", (int)m->SequenceCount);
    dumpCoverageTable(&m->CoverTab, fp);
    ttdumpLine(fp, " Dump of the Sequence Tables follows.");
    // The offsets and the converted sequence tables are parallel arrays. Sequence i is the row of
    // glyphs that replaces the glyph at coverage index i.
    for (uint32_t i = 0; i < m->SequenceCount && m->Sequence && m->pSequenceTable; ++i) {
        ttdumpLinef(fp, "    Sequence[%d] = %d\n", (int)i, (int)m->Sequence[i]);
        dumpSequenceTable(&m->pSequenceTable[i], fp);
    }
    return 0;
}

int16_t dumpSubTableAlternate(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "        List of the AlternateSubstitutionTable");
    ttdumpLine(fp, "        --------------------------------------");
    ttdumpLine(fp, " ");
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, "Error: pSubTableStruct->SubstFormat == 1 expected !");
        // The status goes no further than dumpLookupTableGSUB, which does not look at it. The
        // error line in the dump is what remains, and the next subtable is listed.
        return 1;
    }
    const AlternateSubstFormat1SubTab *a = static_cast<const AlternateSubstFormat1SubTab *>(pSTS->pSubTable);
    int32_t count = 0;
    if (a->CoverageTab)
        GetNumberOfCoverageValues(a->CoverageTab, &count);
    // There should be one set of alternates for each covered glyph. A difference is noted, and the
    // listing then follows the number of sets.
    if (count != (int32_t)a->AlternateSetCount)
        ttdumpLinef(fp, "Number of coverage values %d does not match number of AlternateSets %d ! ", (int)count,
                    (int)a->AlternateSetCount);
    for (uint32_t i = 0; i < a->AlternateSetCount && a->AlternateSet; ++i) {
        const AlternateSetTable &set = a->AlternateSet[i];
        // Set i holds the choices for the glyph at coverage index i.
        const int32_t g = coverageGlyph(a->CoverageTab, (int32_t)i);
        ttdumpLinef(fp, "            Substitute GlyphID %d <%s> by one of these %d IDs:", (int)g, ttdumpGlyphName(g),
                    (int)set.GlyphCount);
        for (uint32_t k = 0; k < set.GlyphCount && set.Alternate; ++k)
            ttdumpLinef(fp, "                %8d <%s>", (int)set.Alternate[k], ttdumpGlyphName(set.Alternate[k]));
    }
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    return 0;
}

int16_t dumpSubTableLigature(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "                List of the LigatureSubstitutionTable");
    ttdumpLine(fp, "                -------------------------------------");
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, "Error: pSubTableStruct->SubstFormat == 1 expected !");
        return 1;
    }
    const LigatureSubstFormat1SubTab *l = static_cast<const LigatureSubstFormat1SubTab *>(pSTS->pSubTable);
    for (uint32_t i = 0; i < l->LigSetCount && l->LigatureSet; ++i) {
        // Set i holds the ligatures that begin with the glyph at coverage index i, so g is the
        // first component of all ligatures in the set.
        const int32_t g = coverageGlyph(l->CoverageTab, (int32_t)i);
        const LigatureSetTable &set = l->LigatureSet[i];
        for (uint32_t j = 0; j < set.LigatureCount && set.Ligature; ++j) {
            const LigatureTable &lig = set.Ligature[j];
            ttdumpLinef(fp,
                        "                Substitute ligature with GlyphID %d <%s> by these %d IDs:", (int)lig.LigGlyph,
                        ttdumpGlyphName(lig.LigGlyph), (int)lig.CompCount);
            // The covered glyph is written first because the component array does not contain it.
            ttdumpLinef(fp, "                   %d <%s>", (int)g, ttdumpGlyphName(g));
            // Component has CompCount - 1 entries: a ligature of three glyphs has the first from
            // the coverage table and two here. Writing the test as k + 1 < CompCount also keeps a
            // count of 0 from wrapping round to a huge limit.
            for (uint32_t k = 0; k + 1 < lig.CompCount && lig.Component; ++k)
                ttdumpLinef(fp, "                   %d <%s> ", (int)lig.Component[k],
                            ttdumpGlyphName(lig.Component[k]));
        }
    }
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    return 0;
}

// Contextual class subtables of GSUB and GPOS: the same listing with the
// table's own words.
namespace
{

// Texts of one table's class-based contextual listing. The members with a %d in them are used as
// formats. kSubstTexts and kPosTexts are filled by position, so a member that is added or moved
// has to be changed in both, with the same number of conversions.
struct ContextTexts {
    const char *kind; // "Substitution" or "Positioning"
    const char *formatLabel, *setCountLabel, *setLabel, *setTable, *noRules, *ruleTitle, *ruleDashes, *countLabel,
        *setTitle, *setDashes, *ruleCountLabel, *ruleLabel, *closing;
};

const ContextTexts kSubstTexts = {"Substitution",
                                  "SubstFormat:          %d",
                                  "SubClassSetCnt:       %d",
                                  "SubClassSet[%d] (offset) : %d",
                                  "Dump of SubstClassSetTable[%d] follows:",
                                  "No SubstClassRules for SubClassSetTable[%d].",
                                  "Dump of the SubClassRuleTab",
                                  "---------------------------",
                                  "SubstCount %d ",
                                  "Dump of the SubClassSetTab",
                                  "--------------------------",
                                  "SubClassRuleCnt %d ",
                                  "SubClassRule[%d] (offset) : %d",
                                  "(End of the SubClassSetTable)"};
const ContextTexts kPosTexts = {"Positioning",
                                "PosFormat:            %d",
                                "PosClassSetCnt:       %d",
                                "PosClassSet[%d] (offset) : %d",
                                "Dump of PosClassSetTable[%d] follows:",
                                "No PosClassRules for PosClassSetTable[%d].",
                                "Dump of the PosClassRuleTab",
                                "---------------------------",
                                "PosCount %d ",
                                "Dump of the PosClassSetTable",
                                "----------------------------",
                                "PosClassRuleCnt %d ",
                                "PosClassRule[%d] (offset) : %d",
                                "(End of the PosClassSetTable)"};

// Record can be any type with SequenceIndex and LookupListIndex, which lets the rules of GSUB and
// GPOS share this listing although their structures differ.
template <typename Record>
void classRule(FILE *fp, int32_t b, const ContextTexts &t, uint16_t glyphCount, uint16_t count, const uint16_t *cls,
               const Record *recs)
{
    ttdumpIndentf(fp, b, "%s", t.ruleTitle);
    ttdumpIndentf(fp, b, "%s", t.ruleDashes);
    ttdumpIndentf(fp, b, "GlyphCount (Class has 1 member less!) %d ", (int)glyphCount);
    ttdumpIndentf(fp, b, t.countLabel, (int)count);
    // cls has no entry for the first glyph, whose class is already given by the set that holds the
    // rule. A rule for 3 glyphs has cls[0] and cls[1], for the second and third.
    for (uint32_t k = 0; k + 1 < glyphCount && cls; ++k)
        ttdumpIndentf(fp, b + 4, "Glyph[%d]: %d", (int)k, (int)cls[k]);
    // Each record names a position in the matched sequence and the lookup to apply there, by its
    // number in the lookup list.
    for (uint32_t r = 0; r < count && recs; ++r)
        ttdumpIndentf(fp, b + 4, "SequenceIndex %d  LookupListIndex %d ", (int)recs[r].SequenceIndex,
                      (int)recs[r].LookupListIndex);
    ttdumpIndentf(fp, b, "%s", t.closing);
}

// Lists one set of rules: the offset line of a rule, then the rule itself, indented by 8 further
// blanks. The rule function is passed in so that each table's own type reaches classRule.
template <typename Rule, typename DumpRule>
void classSet(FILE *fp, int32_t b, const ContextTexts &t, uint16_t count, const uint16_t *offs, const Rule *rules,
              DumpRule dumpRule)
{
    ttdumpIndentf(fp, b, "%s", t.setTitle);
    ttdumpIndentf(fp, b, "%s", t.setDashes);
    ttdumpIndentf(fp, b, t.ruleCountLabel, (int)count);
    for (uint32_t r = 0; r < count && offs && rules; ++r) {
        ttdumpIndentf(fp, b + 4, t.ruleLabel, (int)r, (int)offs[r]);
        dumpRule(&rules[r], fp, b + 8);
    }
    ttdumpIndentf(fp, b, "%s", t.closing);
}

// f holds pointers to the members of a subtable and not their values, so GSUB and GPOS structures
// with different member names can be read by the same code. A null f stands for a subtable that
// was not converted.
template <typename Set, typename DumpSet>
int16_t contextualSubtable(const SubTableStruct *pSTS, FILE *fp, const ContextTexts &t,
                           const LayoutContextClassFields<Set> *f, DumpSet dumpSet)
{
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 8, "Contextual %s Subtable", t.kind);
    // Line of dashes as long as the heading: "Contextual " and " Subtable" have 20 characters, to
    // which the kind is added, 32 for "Substitution".
    ttdumpIndentf(fp, 8, "%s", std::string(std::strlen(t.kind) + 20, '-').c_str());
    if (pSTS->SubstFormat == 1) {
        ttdumpIndentf(fp, 12, "Sorry, Contextual %s Subtable Format 1 not implemented yet.", t.kind);
        return 0;
    }
    // An unknown format, or format 2 without a converted subtable, leaves just the heading in the
    // dump.
    if (pSTS->SubstFormat != 2 || !f)
        return 0;
    ttdumpIndentf(fp, 12, "Contextual %s Subtable Format 2", t.kind);
    ttdumpIndentf(fp, 12, t.formatLabel, (int)pSTS->SubstFormat);
    ttdumpIndentf(fp, 12, "CoverageOff (offset): %d", (int)*f->coverageOff);
    ttdumpIndentf(fp, 12, "ClassDef (offset):    %d", (int)*f->classDefOff);
    ttdumpIndentf(fp, 12, "ClassDefTabFormat:    %d", (int)*f->classDefFormat);
    ttdumpIndentf(fp, 12, t.setCountLabel, (int)*f->setCount);
    ttdumpLine(fp, nullptr);
    dumpCoverageTableIndent(*f->coverage, fp, 16);
    ttdumpLine(fp, nullptr);
    dumpClassDefinitionTableIndent(*f->classDefFormat, *f->classDef, fp, 16);
    // The set data is read through the pointers once, before the two loops that use it.
    const uint16_t n = *f->setCount;
    const uint16_t *offs = *f->setOffs;
    const Set *sets = *f->sets;
    for (uint32_t i = 0; i < n && offs; ++i)
        ttdumpIndentf(fp, 16, t.setLabel, (int)i, (int)offs[i]);
    for (uint32_t i = 0; i < n && offs; ++i) {
        // Set i is for sequences whose first glyph has class i. An offset of 0 says that no rule
        // starts with that class, which is usual and not an error.
        if (offs[i] != 0 && sets) {
            ttdumpIndentf(fp, 16, t.setTable, (int)i);
            dumpSet(&sets[i], fp, 20);
        } else {
            ttdumpIndentf(fp, 16, t.noRules, (int)i);
        }
    }
    return 0;
}

} // namespace

// Ties the GSUB member names to the shared rule listing. It keeps the signature that classSet
// expects of a rule function.
int16_t dumpSubstClassRuleTab(const SubClassRuleTab *p, FILE *fp, int32_t b)
{
    classRule(fp, b, kSubstTexts, p->GlyphCount, p->SubstCount, p->Class, p->pSubstLookupRecord);
    return 0;
}

// Passes dumpSubstClassRuleTab on, so the chain runs from the subtable to its sets to their rules
// with the same texts throughout.
int16_t dumpSubstClassSetTable(const SubClassSetTab *p, FILE *fp, int32_t b)
{
    classSet(fp, b, kSubstTexts, p->SubClassRuleCnt, p->SubClassRule, p->pSubClassRuleTab, dumpSubstClassRuleTab);
    return 0;
}

int16_t dumpContextualSubstitutionSubtable(const SubTableStruct *pSTS, FILE *fp)
{
    auto *c = static_cast<ContextSubstFormat2Subtable *>(pSTS->pSubTable);
    // f has to live in this function, because only its address is passed on. The empty value gives
    // both branches of the ?: the same type; without a subtable a null pointer is passed and the
    // value is not read.
    const auto f = c ? GsubContextFields(c) : LayoutContextClassFields<SubClassSetTab>{};
    return contextualSubtable(pSTS, fp, kSubstTexts, c ? &f : nullptr, dumpSubstClassSetTable);
}

// The GPOS rule listing; n is the indentation here.
int16_t dumpPosClassRuleTab(const PosClassRuleTab *p, FILE *fp, int32_t n)
{
    classRule(fp, n, kPosTexts, p->GlyphCount, p->PosCount, p->Class, p->pPosLookupRecord);
    return 0;
}

int16_t dumpPosClassSetTable(const PosClassSetTable *p, FILE *fp, int32_t n)
{
    classSet(fp, n, kPosTexts, p->PosClassRuleCnt, p->PosClassRule, p->pPosClassRuleTab, dumpPosClassRuleTab);
    return 0;
}

// The GPOS twin of dumpContextualSubstitutionSubtable. Only the structure, the texts and the set
// function differ.
int16_t dumpContextualPositioningSubtable(const SubTableStruct *pSTS, FILE *fp)
{
    auto *c = static_cast<ContextPosFormat2Subtable *>(pSTS->pSubTable);
    const auto f = c ? GposContextFields(c) : LayoutContextClassFields<PosClassSetTable>{};
    return contextualSubtable(pSTS, fp, kPosTexts, c ? &f : nullptr, dumpPosClassSetTable);
}

// n is the number of the rule and b the indentation. The GPOS rule and set listings use the name n
// for the indentation, so the arguments do not carry over from one to the other.
int16_t dumpChainSubClassRuleSubTable(const ChainSubClassRuleTable *p, int32_t n, FILE *fp, int32_t b)
{
    ttdumpIndentf(fp, b, "Dump of the ChainSubClassRuleSubTable # %d", (int)n);
    ttdumpIndentf(fp, b, "-----------------------------------------------");
    ttdumpIndentf(fp, b, "BacktrackGlyphCount %d", (int)p->BacktrackGlyphCount);
    for (uint32_t k = 0; k < p->BacktrackGlyphCount && p->BackTrack; ++k)
        ttdumpIndentf(fp, b + 4, "Backtrack[%d] (GID) = %d", (int)k, (int)p->BackTrack[k]);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, b, "InputGlyphCount %d", (int)p->InputGlyphCount);
    // Only the input array leaves out its first entry, which the class set already fixes. The
    // backtrack and lookahead arrays are complete, so their loops run to the full count.
    for (uint32_t k = 0; k + 1 < p->InputGlyphCount && p->Input; ++k)
        ttdumpIndentf(fp, b + 4, "Input[%d] (GID) = %d", (int)k, (int)p->Input[k]);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, b, "LookaheadGlyphCount %d", (int)p->LookaheadGlyphCount);
    for (uint32_t k = 0; k < p->LookaheadGlyphCount && p->LookAhead; ++k)
        ttdumpIndentf(fp, b + 4, "LookAhead[%d] (GID) = %d", (int)k, (int)p->LookAhead[k]);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, b, "SubstCount %d", (int)p->SubstCount);
    // SequenceIndex counts within the input glyphs, the first one being 0; the glyphs around them
    // only decide whether the rule applies.
    for (uint32_t r = 0; r < p->SubstCount && p->pSubstLookupRecord; ++r)
        ttdumpIndentf(fp, b + 4, "SubstLookupRecord[%d] SequenceIndex %d LookupListIndex %d", (int)r,
                      (int)p->pSubstLookupRecord[r].SequenceIndex, (int)p->pSubstLookupRecord[r].LookupListIndex);
    ttdumpIndentf(fp, b, "(End dump of the ChainSubClassRuleSubTable # %d)", (int)n);
    return 0;
}

int16_t dumpChainSubClassSetSubTable(const ChainSubClassSetSubTable *p, int32_t n, FILE *fp, int32_t b)
{
    ttdumpIndentf(fp, b, "Dump of the ChainSubClassSetSubTable # %d", (int)n);
    ttdumpIndentf(fp, b, "--------------------------------------------");
    ttdumpIndentf(fp, b, "ChainSubClassRuleCnt: %d", (int)p->ChainSubClassRuleCnt);
    // Offsets and rules are listed in two separate loops, so one of the arrays can be missing
    // without hiding the other.
    for (uint32_t r = 0; r < p->ChainSubClassRuleCnt && p->pChainSubClassRuleOff; ++r)
        ttdumpIndentf(fp, b + 4, "Offset to ChainSubClassRuleTab # %d:%d", (int)r, (int)p->pChainSubClassRuleOff[r]);
    for (uint32_t r = 0; r < p->ChainSubClassRuleCnt && p->pChainSubClassRuleSubTable; ++r)
        dumpChainSubClassRuleSubTable(&p->pChainSubClassRuleSubTable[r], (int32_t)r, fp, b + 8);
    ttdumpIndentf(fp, b + 4, "(End dump of the ChainSubClassSetSubTable # %d)", (int)n);
    return 0;
}

// The coverage table says which glyphs can start a match. The three class tables sort the glyphs
// before, inside and after the input, and the rule sets at the end are written in terms of those
// classes.
int16_t dumpChainContextSubstFormat2SubTab(const ChainContextSubstFormat2SubTab *p, FILE *fp, int32_t b)
{
    ttdumpIndentf(fp, b, "Dump of the ChainContextSubstFormat2SubTab");
    ttdumpIndentf(fp, b, "------------------------------------------");
    ttdumpIndentf(fp, b, "Format of this table: %d ", (int)p->SubstFormat);
    ttdumpIndentf(fp, b, "CoverageOff:          %d ", (int)p->CoverageOff);
    ttdumpIndentf(fp, b, "BacktrackClassDefOff: %d ", (int)p->BacktrackClassDefOff);
    ttdumpIndentf(fp, b, "InputClassDefOff:     %d ", (int)p->InputClassDefOff);
    ttdumpIndentf(fp, b, "LookaheadClassDefOff: %d ", (int)p->LookaheadClassDefOff);
    ttdumpIndentf(fp, b, "ChainSubClassSetCnt:  %d ", (int)p->ChainSubClassSetCnt);
    ttdumpLine(fp, nullptr);
    dumpCoverageTableIndent(p->pCoverageTable, fp, b + 4);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, b, "Offsets to  ChainSubClassSet follow:");
    for (uint32_t i = 0; i < p->ChainSubClassSetCnt && p->ChainSubClassSet; ++i)
        ttdumpIndentf(fp, b + 4, "Offset:  [%d] %d ", (int)i, (int)p->ChainSubClassSet[i]);
    // The three class definitions are treated alike, so heading, format and pointer are collected
    // in a small local table and listed in one loop.
    const struct {
        const char *name;
        uint16_t format;
        const void *table;
    } defs[] = {{"Backtrack", p->FormatOfBacktrackClassDef, p->BacktrackClassDef},
                {"Input", p->FormatOfInputClassDef, p->InputClassDef},
                {"Lookahead", p->FormatOfLookaheadClassDef, p->LookaheadClassDef}};
    for (const auto &d : defs) {
        ttdumpIndentf(fp, b, "dump of %sClassDef follows:", d.name);
        // A format of 0 stands for a class table that the subtable does not have. It is tested
        // here because dumpClassDefTabIndent would report it as an error.
        if (d.format != 0)
            dumpClassDefTabIndent(d.table, fp, b);
        else
            ttdumpIndentf(fp, b, "No %sClassDef Table found.", d.name);
    }
    for (uint32_t i = 0; i < p->ChainSubClassSetCnt && p->pChainSubClassSetTable; ++i)
        dumpChainSubClassSetSubTable(&p->pChainSubClassSetTable[i], (int32_t)i, fp, b + 4);
    ttdumpIndentf(fp, b, "(End dump of the ChainContextSubstFormat2SubTab)");
    return 0;
}

// Declared ahead because the GSUB format 3 listing below uses it, while the definition stands with
// the contextual listings of GPOS.
static void chainCoverages(FILE *fp, uint16_t nb, const CoverageTable *back, uint16_t ni, const CoverageTable *in,
                           uint16_t nl, const CoverageTable *ahead);

int16_t dumpSubTableChainingContext(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "        List of the ChainingContextSubstitutionTable");
    ttdumpLine(fp, "        --------------------------------------------");
    if (pSTS->SubstFormat == 1) {
        ttdumpLine(fp, "Error: CHAINING_CONTEXT_SUBST_FORMAT_1_SUBTABLE not yet supported !");
        return 1;
    }
    if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        dumpChainContextSubstFormat2SubTab(static_cast<const ChainContextSubstFormat2SubTab *>(pSTS->pSubTable), fp,
                                           12);
        return 0;
    }
    // Format 3 has a coverage table for each position of the sequence where format 2 has classes.
    // The three lists are written first and the lookups to apply after them.
    if (pSTS->SubstFormat == 3 && pSTS->pSubTable) {
        const ChainContextSubstFormat3SubTab *c = static_cast<const ChainContextSubstFormat3SubTab *>(pSTS->pSubTable);
        chainCoverages(fp, c->BacktrackGlyphCount, c->CoverageTabBack, c->InputGlyphCount, c->CoverageTabInput,
                       c->LookaheadGlyphCount, c->CoverageTabLookahead);
        ttdumpLinef(fp, "        SubstCount %d", (int)c->SubstCount);
        for (uint32_t r = 0; r < c->SubstCount && c->pSubstLookupRecord; ++r) {
            ttdumpLine(fp, nullptr);
            ttdumpLinef(fp, "        SubstLookupRecord # %d SequenceIndex %d LookupListIndex %d", (int)r,
                        (int)c->pSubstLookupRecord[r].SequenceIndex, (int)c->pSubstLookupRecord[r].LookupListIndex);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
        return 0;
    }
    // Reached by unknown formats, and by formats 2 and 3 when their subtable was not converted.
    ttdumpLinef(fp, "Error: unknown CHAINING_CONTEXT_SUBSTITUTION Format %d", (int)pSTS->SubstFormat);
    return 1;
}

// Needed ahead of its definition: an extension subtable wraps another subtable, so
// dumpSubTableExtension and this function call each other.
static int16_t dumpGsubSubtable(uint16_t type, const SubTableStruct *pSTS, FILE *fp);

// The extension subtable of both layout tables: title lines, the wrapped
// type's pointer line (lines[type], types 1 to maxType) and its listing.
template <typename Dispatch>
static void extensionListing(const SubTableStruct *pSTS, FILE *fp, const char *title, const char *dashes,
                             const char *badFormat, const char *const *lines, uint16_t maxType, Dispatch dispatch)
{
    ttdumpLine(fp, " ");
    ttdumpLine(fp, " ");
    ttdumpLine(fp, title);
    ttdumpLine(fp, dashes);
    ttdumpLinef(fp, "        Format of this Extension subtable %d", (int)pSTS->SubstFormat);
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, badFormat);
        return;
    }
    // GPOS extensions are read through this GSUB structure too, so the GPOS converter has to store
    // them in the same type.
    const ExtensionSubstFormat1SubTab *x = static_cast<const ExtensionSubstFormat1SubTab *>(pSTS->pSubTable);
    ttdumpLinef(fp, "        ExtensionLookupType %d\n", (int)x->ExtensionLookupType);
    ttdumpLinef(fp, "        ExtensionOffset %d\n", (int)x->ExtensionOffset);
    const uint16_t t = x->ExtensionLookupType;
    // maxType keeps the wrapped type inside lines. It also stops one short of the extension type
    // itself, 7 in GSUB and 9 in GPOS, so an extension cannot lead into another one and the
    // recursion ends after a single step.
    if (t >= 1 && t <= maxType) {
        ttdumpLine(fp, lines[t]);
        // The pointer line is written even if the wrapped subtable was not converted; only its
        // listing is then left out.
        if (x->pSTS)
            dispatch(t, x->pSTS);
    } else {
        ttdumpLine(fp, "        (UNKNOWN ExtensionLookupType, not yet implemented)");
    }
}

int16_t dumpSubTableExtension(const SubTableStruct *pSTS, FILE *fp)
{
    // Indexed by lookup type with an unused entry 0, so the last index has to equal the 6 that is
    // passed as maxType.
    static const char *const kLines[] = {
        nullptr,
        "        (This extension points to a Single Substitution Subtable)\n",
        "        (This extension points to a GSUB_LOOKUP_TYPE_MULTIPLE Subtable)\n",
        "        (This extension points to an Alternate Substitution Subtable)\n",
        "        (This extension points to a Ligature Substitution Subtable)\n",
        "        (This extension points to a GSUB_LOOKUP_TYPE_CONTEXT Subtable)\n",
        "        (This extension points to a GSUB_LOOKUP_TYPE_CHAINING_CONTEXT Subtable)\n"};
    extensionListing(pSTS, fp, "        List of the Extension Substitution",
                     "        ----------------------------------", "        UNKNOWN FORMAT", kLines, 6,
                     [&](uint16_t t, const SubTableStruct *sub) { dumpGsubSubtable(t, sub, fp); });
    return 0;
}

// The numbers are the lookup types of GSUB. In dumpGposSubtable the same numbers stand for other
// subtables, so the two tables cannot share one switch.
static int16_t dumpGsubSubtable(uint16_t type, const SubTableStruct *pSTS, FILE *fp)
{
    switch (type) {
    case 1: return dumpSubTableSingle(pSTS, fp);
    case 2: return dumpSubTableMultiple(pSTS, fp);
    case 3: return dumpSubTableAlternate(pSTS, fp);
    case 4: return dumpSubTableLigature(pSTS, fp);
    case 5: return dumpContextualSubstitutionSubtable(pSTS, fp);
    case 6: return dumpSubTableChainingContext(pSTS, fp);
    case 7: return dumpSubTableExtension(pSTS, fp);
    default: ttdumpLine(fp, "unknown Lookup Type !"); return 0;
    }
}

int16_t dumpLookupTableGSUB(const LookupTable *p, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "            List of the LookupTable");
    ttdumpLine(fp, "            ----------------------------");
    ttdumpLinef(fp, "            LookupType: %d", (int)p->LookupType);
    ttdumpLinef(fp, "            LookupFlag: %x", (unsigned)p->LookupFlag);
    // Bit 0x0010 says that the lookup names a mark filtering set. Without it the member has no
    // meaning and is not shown.
    if (p->LookupFlag & 0x0010)
        ttdumpLinef(fp, "            MarkFilteringSet: %d", (int)p->MarkFilteringSet);
    ttdumpLinef(fp, "            Number of subtables for this lookup: %d", (int)p->SubTableCount);
    for (uint32_t j = 0; j < p->SubTableCount && p->pSTS; ++j) {
        ttdumpLinef(fp, "            Offset to SubTable # %d: %d", (int)j, (int)p->pSTS[j].OffToSubTable);
        // The type is stated once for the lookup and holds for all its subtables, while the format
        // can change from one subtable to the next.
        dumpGsubSubtable(p->LookupType, &p->pSTS[j], fp);
    }
    return 0;
}

int16_t dumpLookupListTableGSUB(const LookupListTable *p, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "    List of the LookupListTable");
    ttdumpLine(fp, "    ----------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Number of Lookups in this table: %d", (int)p->LookupCount);
    ttdumpLine(fp, nullptr);
    // The lookups are numbered here in the order of the list. Feature tables and contextual rules
    // refer to them by this number.
    for (uint32_t i = 0; i < p->LookupCount && p->pLookupTable; ++i) {
        ttdumpLinef(fp, "        Offset to Lookup Table # %d: %d", (int)i,
                    p->OffToLookupTables ? (int)p->OffToLookupTables[i] : 0);
        dumpLookupTableGSUB(&p->pLookupTable[i], fp);
    }
    return 0;
}

// The feature-and-lookup listing of both layout tables; lookup(feature table)
// lists the lookups of one feature.
template <typename PerFeature>
static void featureAndLookupListing(const FeatureListTable *pFLT, FILE *fp, const char *title, PerFeature lookups)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, title);
    ttdumpLine(fp, "    -------------------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Number of FeatureRecords in this table: %d", (int)pFLT->FeatureCount);
    ttdumpLine(fp, nullptr);
    char tag[5];
    for (uint32_t i = 0; i < pFLT->FeatureCount && pFLT->pFeatureRecord; ++i) {
        const FeatureRecord &r = pFLT->pFeatureRecord[i];
        ttdumpLinef(fp, "        List of FeatureRecord # %d", (int)i);
        ttdumpLine(fp, "        ------------------------------");
        ttdumpTagText(r.FeatureTag, tag);
        ttdumpLinef(fp, "        FeatureTag: %s", tag);
        // The offset decides whether Parameters holds anything. A feature without parameters gets
        // an empty line in their place.
        if (r.FeatTable.FeatureParams != 0)
            dumpFeatureParams(r.FeatureTag, &r.FeatTable.Parameters, 8, fp);
        else
            ttdumpLine(fp, nullptr);
        // The caller supplies the listing of the lookups, which leaves this function free of any
        // choice between GSUB and GPOS.
        lookups(&r.FeatTable);
    }
}

// The lookups of one feature; an index beyond the lookup list gets the note line.
template <typename DumpLookup>
static void featureLookups(const FeatureTable *pFT, const LookupListTable *pLLT, FILE *fp, DumpLookup dumpLookup)
{
    ttdumpLinef(fp, "            Number of LookupList indices for this feature: %d", (int)pFT->LookupCount);
    for (uint32_t j = 0; j < pFT->LookupCount && pFT->pLookupListIndex; ++j) {
        // Lookup numbers come from the font and can be too large, so the number is written first
        // and then tested before it is used as an index.
        const uint16_t idx = pFT->pLookupListIndex[j];
        ttdumpLinef(fp, "            LookupList index # %d: %d", (int)j, (int)idx);
        if (pLLT && idx < pLLT->LookupCount && pLLT->pLookupTable)
            dumpLookup(&pLLT->pLookupTable[idx], fp);
        else
            ttdumpNote(fp);
    }
}

int16_t dumpFeature_and_Lookup_Table_GSUB(const FeatureTable *pFT, const LookupListTable *pLLT, FILE *fp)
{
    featureLookups(pFT, pLLT, fp, dumpLookupTableGSUB);
    return 0;
}

// Lists by feature, with the lookups of each one directly below it; a lookup that several features
// use appears several times. ttdumpGSUB instead writes features and lookups as two separate
// blocks.
int16_t dumpFeature_and_Lookup_ListTables_GSUB(const FeatureListTable *pFLT, const LookupListTable *pLLT, FILE *fp)
{
    featureAndLookupListing(pFLT, fp, "    List of the GSUB Features and Lookups",
                            [&](const FeatureTable *ft) { dumpFeature_and_Lookup_Table_GSUB(ft, pLLT, fp); });
    return 0;
}

// tag needs room for five bytes. An index outside the list gives the empty string, and the result
// is 0 in both cases, so callers have to look at the text.
int16_t getFeatureTag_GSUB(const FeatureListTable *pFLT, int32_t n, char *tag)
{
    tag[0] = '\0';
    if (pFLT && n >= 0 && n < (int32_t)pFLT->FeatureCount && pFLT->pFeatureRecord)
        ttdumpTagText(pFLT->pFeatureRecord[n].FeatureTag, tag);
    return 0;
}

// Banner, position and header lines of GSUB and GPOS (four leading blanks).
static void layoutHeader(FILE *fp, const SfntDirEntry *e, const SfntLayoutTable *t, const char *title,
                         const char *stars = "    ***************************************", bool gsub = true)
{
    // GSUB and GPOS banners differ in the number of stars and in the empty lines at the end. The
    // defaults of stars and gsub are the GSUB form, and the GPOS dumps pass both.
    ttdumpLine(fp, stars);
    ttdumpLine(fp, title);
    ttdumpLine(fp, stars);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Offset: %8d", (int)e->offset);
    ttdumpLinef(fp, "    Length: %8d", (int)e->length);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    version:       %6.2f", ttdumpFixed(t->Version));
    ttdumpLinef(fp, "    Offset to ScriptList table: %d", (int)t->OffToScriptListTab);
    ttdumpLinef(fp, "    Offset to FeatureList table: %d", (int)t->OffToFeatListTab);
    ttdumpLinef(fp, "    Offset to LookupList table: %d", (int)t->OffToLookupListTab);
    ttdumpLine(fp, nullptr);
    if (gsub) {
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    }
}

static const char *const kEquals = "========================================================";

int16_t ttdumpGSUB(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntGsubTable>(pSfnt, FullName, "GSUB", 49, SfntExtIntGsub, SfntFreeIntGsub, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntGsubTable *t) {
        layoutHeader(fp, e, t, "    *  'GSUB' - Glyph Substitution Table  *");
        ttdumpLine(fp, kEquals);
        ttdumpLine(fp, nullptr);
        // Scripts, features and lookups follow in the order in which they refer to each other, so
        // a number met in one block is explained in a later one.
        dumpScriptListTable(&t->ScriLisTab, fp);
        // The feature records that the language systems refer to.
        dumpFeatureListTable(&t->FeatLisTab, fp);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, kEquals);
        ttdumpLine(fp, nullptr);
        dumpLookupListTableGSUB(&t->LookLisTab, fp);
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// GPOS: value records, anchors, device tables
// ---------------------------------------------------------------------------

void DumpValueRecord(FILE *fp, const char *prefix, uint16_t format, const ValueRecord *v)
{
    static const char *const kLabels[] = {"Xplacement", "Yplacement", "Xadvance", "Yadvance",
                                          "Xpladevice", "Ypladevice", "Xadvdev",  "Yadvdev"};
    // A value record holds only the fields whose format bit is set, packed one behind the other,
    // so the position counts set bits and not bit numbers. Format 0x0005 has two values: Val[0] is
    // Xplacement from bit 0 and Val[1] is Xadvance from bit 2.
    int pos = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (format & (1u << bit)) {
            // Without values each field of the format is still named, with 0. Bits above the
            // eighth are not looked at, and a format of 0 writes nothing.
            ttdumpLinef(fp, "%s %s %d", prefix, kLabels[bit], v && v->Val ? (int)v->Val[pos] : 0);
            ++pos;
        }
}

// The value block of a single adjustment: labels at b blanks.
static void valueBlock(FILE *fp, int32_t b, uint16_t format, const ValueRecord *v)
{
    static const char *const kLabels[] = {"XPLACEMENT: ", "YPLACEMENT: ", "XADVANCE:   ", "YADVANCE:   ",
                                          "XPLADEVICE: ", "YPLADEVICE: ", "XADVDEV:    ", "YADVDEV:    "};
    // The packing is that of DumpValueRecord: a format of 0x0004 alone has its one value, the x
    // advance, in Val[0].
    int pos = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (format & (1u << bit)) {
            ttdumpIndentf(fp, b, "%s%d", kLabels[bit], v && v->Val ? (int)v->Val[pos] : 0);
            ++pos;
        }
}

int16_t dumpDeviceTable(const DeviceTable *d, FILE *fp, int32_t n)
{
    // Takes the place of a missing table so that the dump keeps its shape. Its sizes are 0, and
    // its DeltaFormat of 0 makes the value loop run no times.
    static const DeviceTable zero = {0, 0, 0, nullptr};
    if (!d)
        d = &zero;
    ttdumpIndentf(fp, n, "Dump of DeviceTable");
    ttdumpIndentf(fp, n, "-------------------");
    ttdumpIndentf(fp, n + 4, "StartSize  : %d", (int)d->StartSize);
    ttdumpIndentf(fp, n + 4, "EndSize    : %d", (int)d->EndSize);
    ttdumpIndentf(fp, n + 4, "DeltaFormat: %d", (int)d->DeltaFormat);
    // Both ends count: sizes 12 to 14 are three values.
    const uint16_t sizes = uint16_t(d->EndSize - d->StartSize + 1);
    int16_t st = 0;
    // The number of 16-bit words follows from the number of sizes and the width of a delta. For
    // DeltaFormat 0 it is 0 without a call.
    const uint16_t words = d->DeltaFormat == 0 ? 0 : NumShortsInDeviceTableValues(sizes, d->DeltaFormat, &st);
    uint32_t size = d->StartSize;
    for (uint32_t w = 0; w < words && d->DeltaValue; ++w) {
        const uint16_t word = d->DeltaValue[w];
        ttdumpIndentf(fp, n + 8, "val [%d]: 0x%x", (int)w, (unsigned)word);
        // Bits for one delta: formats 1, 2 and 3 pack eight, four or two signed values into a
        // word. For any other format only the words themselves are listed.
        int bits = d->DeltaFormat == 1 ? 2 : d->DeltaFormat == 2 ? 4 : d->DeltaFormat == 3 ? 8 : 0;
        if (!bits)
            continue;
        // The first size is in the top bits of the word. With StartSize 12, EndSize 14 and format
        // 2, the word 0x1F20 gives 1 at 12 ppem, -1 at 13 and 2 at 14. The last four bits belong
        // to size 15, which is past EndSize, and are not listed.
        for (int j = 0; j < 16 / bits; ++j) {
            int raw = (word >> (16 - bits * (j + 1))) & ((1 << bits) - 1);
            // Extends the sign by hand: in 4 bits the values 8 to 15 stand for -8 to -1, so 16 is
            // taken off.
            if (raw >= (1 << (bits - 1)))
                raw -= 1 << bits;
            if (size <= d->EndSize)
                ttdumpIndentf(fp, n + 8, "    at %d ppem:  0x%x  =   %d", (int)size, (unsigned)j, raw);
            // Runs on across words, since the sizes go on in the next word where this one ends.
            ++size;
        }
    }
    ttdumpIndentf(fp, n, "(End dump of DeviceTable)");
    return 0;
}

// The coordinates are common to all anchor formats. Format 2 adds a contour point and format 3 two
// device tables; either of these may be null, which dumpDeviceTable accepts. The anchor itself
// must not be null.
void dumpAnchorTable(const AnchorTable *a, FILE *fp, int32_t n)
{
    ttdumpIndentf(fp, n, "Format of this Anchor Table: %d", (int)a->AnchorFormat);
    ttdumpIndentf(fp, n, "X/Yanc %5d/%5d ", (int)a->XCoordinate, (int)a->YCoordinate);
    if (a->AnchorFormat == 2) {
        ttdumpIndentf(fp, n, " AnchorTableFmt2: Index to glyph contour point %d ", (int)a->AnchorPoint);
    } else if (a->AnchorFormat == 3) {
        ttdumpLinef(fp, " AnchorTableFmt3: Offset to XDeviceTable %d ", (int)a->XDeviceTable);
        dumpDeviceTable(a->pXDeviceTable, fp, n + 4);
        ttdumpLinef(fp, " AnchorTableFmt3: Offset to YDeviceTable %d ", (int)a->YDeviceTable);
        dumpDeviceTable(a->pYDeviceTable, fp, n + 4);
    }
}

// ---------------------------------------------------------------------------
// GPOS: single, pair, extension, lookups
// ---------------------------------------------------------------------------

int16_t dumpSingleAdjPosSubTab(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLinef(fp, "    Dump of the SingleAdjPosSubTab Format %d", (int)pSTS->SubstFormat);
    ttdumpLine(fp, "    ----------------------------------------");
    // Format 1 has one value record for all covered glyphs, so the glyphs are listed first and the
    // values once behind them.
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable) {
        const SingleAdjustPos1SubTab *s = static_cast<const SingleAdjustPos1SubTab *>(pSTS->pSubTable);
        int32_t count = 0;
        if (s->CoverageTab)
            GetNumberOfCoverageValues(s->CoverageTab, &count);
        ttdumpLine(fp, " ");
        ttdumpLinef(fp, "        For the following %d GlyphID(s):", (int)count);
        std::fputs("     ", fp);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t g = coverageGlyph(s->CoverageTab, i);
            std::fprintf(fp, " %5d <%s>\n     ", (int)g, ttdumpGlyphName(g));
        }
        ttdumpLine(fp, " ");
        ttdumpLine(fp, " ");
        ttdumpLine(fp, "        the following Positioning must be done:");
        ttdumpLine(fp, " ");
        valueBlock(fp, 8, s->ValueFormat, s->Value);
        ttdumpLine(fp, " ");
    } else if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        const SingleAdjustPos2SubTab *s = static_cast<const SingleAdjustPos2SubTab *>(pSTS->pSubTable);
        int32_t count = 0;
        if (s->CoverageTab)
            GetNumberOfCoverageValues(s->CoverageTab, &count);
        // In format 2 value record i belongs to coverage index i. The loop follows the coverage
        // table, so a covered glyph without a record is still named.
        for (int32_t i = 0; i < count; ++i) {
            const int32_t g = coverageGlyph(s->CoverageTab, i);
            ttdumpLinef(fp, "            Positioning for GlyphID %d <%s>", (int)g, ttdumpGlyphName(g));
            // Glyphs beyond the value records: the note line.
            if (i < (int32_t)s->ValueCount && s->Value)
                valueBlock(fp, 12, s->ValueFormat, &s->Value[i]);
            else
                ttdumpNote(fp);
            ttdumpLine(fp, " ");
        }
    } else {
        ttdumpLine(fp, "Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !");
        ttdumpLinef(fp, "unknown format identifier for single positioning subtable ! %d", (int)pSTS->SubstFormat);
    }
    return 0;
}

int16_t dumpPairAdjustmentPosSubTab(const SubTableStruct *pSTS, FILE *fp)
{
    if (pSTS->SubstFormat == 1 && pSTS->pSubTable) {
        const PairPositionFormat1Subtable *p = static_cast<const PairPositionFormat1Subtable *>(pSTS->pSubTable);
        ttdumpLine(fp, "        Dump of the PairPositionFormat1Subtable");
        ttdumpLine(fp, "        ---------------------------------------");
        ttdumpLinef(fp, "        pPPF1ST->ValueFormat1 %d", (int)p->ValueFormat1);
        ttdumpLinef(fp, "        pPPF1ST->ValueFormat2 %d", (int)p->ValueFormat2);
        ttdumpLinef(fp, "        pPPF1ST->PairSetCount %d", (int)p->PairSetCount);
        // Numbers the pairs through all sets of the subtable, starting with 1.
        int counter = 0;
        for (uint32_t s = 0; s < p->PairSetCount && p->PairSetTab; ++s) {
            // Pair set s belongs to the glyph at coverage index s. That glyph is the left one in
            // all pairs of the set, and the records name only the right one.
            const int32_t first = coverageGlyph(p->CoverageTab, (int32_t)s);
            const PairSetTable &set = p->PairSetTab[s];
            for (uint32_t k = 0; k < set.PairValueCount && set.PairValueRec; ++k) {
                const PairValueRecord &r = set.PairValueRec[k];
                ++counter;
                ttdumpLinef(fp, "            Pair # %d: Left char. %d <%s> / Right char. %d <%s>", counter, (int)first,
                            ttdumpGlyphName(first), (int)r.SecondGlyph, ttdumpGlyphName(r.SecondGlyph));
                // The two value formats are stated once for the subtable, so all its pairs have
                // the same fields. A format of 0 writes no lines for that side.
                DumpValueRecord(fp, "                Position left char: ", p->ValueFormat1, r.Value1);
                DumpValueRecord(fp, "                Position right char: ", p->ValueFormat2, r.Value2);
            }
        }
    } else if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        const PairPositionFormat2Subtable *p = static_cast<const PairPositionFormat2Subtable *>(pSTS->pSubTable);
        ttdumpLine(fp, "        Short Listing of the PAIR_POS_FORMAT_2_SUBTABLE");
        ttdumpLine(fp, "        (Coverage table lists all possible LEFT glyphs)");
        ttdumpLine(fp, "        -----------------------------------------------");
        dumpCoverageTable(p->CoverageTab, fp);
        ttdumpLinef(fp, "         ValueFormat1: %d", (int)p->ValueFormat1);
        ttdumpLinef(fp, "         ValueFormat2: %d", (int)p->ValueFormat2);
        ttdumpLinef(fp, "         ClassDef1:    %d", (int)p->ClassDef1);
        ttdumpLinef(fp, "         ClassDef2:    %d", (int)p->ClassDef2);
        ttdumpLinef(fp, "         Class1Count:    %d", (int)p->Class1Count);
        ttdumpLinef(fp, "         Class2Count:    %d", (int)p->Class2Count);
        ttdumpLine(fp, "        NOTE: The above listing of the PAIR_POS_FORMAT_2_SUBTABLE in not yet complete !");
        // The first class table sorts the left glyphs and the second the right ones; a class
        // number from each picks the values for the pair.
        dumpClassDefinitionTable(p->ClassDefFormat1TabFormat, p->pClassDefFormat1Tab, fp);
        dumpClassDefinitionTable(p->ClassDefFormat2TabFormat, p->pClassDefFormat2Tab, fp);
    } else {
        ttdumpLine(fp, "Error: GPOS pSubTableStruct->SubstFormat == 1/2 expected !");
    }
    return 0;
}

// inExtension tells whether the subtable was reached through an extension. It matters only for
// types 6 and 9.
static int16_t dumpGposSubtable(uint16_t type, const SubTableStruct *pSTS, FILE *fp, bool inExtension)
{
    switch (type) {
    case 1: return dumpSingleAdjPosSubTab(pSTS, fp);
    case 2: return dumpPairAdjustmentPosSubTab(pSTS, fp);
    case 3: return dumpGposCursivePosFormat1Subtable(pSTS, fp);
    case 4: return dumpMarkToBase(pSTS, fp);
    case 5: return dumpMarkToLigature(pSTS, fp);
    case 6:
        if (inExtension)
            return dumpMarkToBase(pSTS, fp);
        ttdumpLinef(fp, "Sorry, GPOS Lookup Type %d cannot be listed yet !", 6);
        return 0;
    case 7: return dumpContextualPositioningSubtable(pSTS, fp);
    case 8: return dumpChainingContextualPositioningSubtable(pSTS, fp);
    case 9:
        // An extension inside an extension ends in the text for unknown types. Following it would
        // let this function and dumpGposSubTableExtension call each other again and again.
        if (!inExtension)
            return dumpGposSubTableExtension(pSTS, fp);
        break;
    default: break;
    }
    ttdumpLine(fp, "unknown Lookup Type !");
    return 0;
}

int16_t dumpGposSubTableExtension(const SubTableStruct *pSTS, FILE *fp)
{
    // Indexed by the GPOS lookup type with entry 0 unused. The last entry is number 8, the maxType
    // passed below.
    static const char *const kLines[] = {
        nullptr,
        "        (This extension points to a GPOS_LOOKUP_TYPE_SINGLE_ADJUSTMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_PAIR_ADJUSTMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_CURSIVE_ATTACHMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_MARK_TO_BASE_ATTACHMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_MARK_TO_LIGATURE_ATTACHMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_MARK_TO_MARK_ATTACHMENT)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_CONTEXT_POSITIONING)\n",
        "        (This extension points to a GPOS_LOOKUP_TYPE_CHAINED_CONTEXT_POSITIONING)\n"};
    extensionListing(pSTS, fp, "        List of the GPOS Extension SubTable",
                     "        -----------------------------------",
                     "        UNKNOWN FORMAT, pSubTableStruct->SubstFormat == 1 expected.", kLines, 8,
                     [&](uint16_t t, const SubTableStruct *sub) { dumpGposSubtable(t, sub, fp, true); });
    return 0;
}

int16_t dumpLookupTableGPOS(const LookupTable *p, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        List of the LookupTable");
    ttdumpLine(fp, "        ----------------------------");
    ttdumpLinef(fp, "        LookupType: %d", (int)p->LookupType);
    ttdumpLinef(fp, "        LookupFlag: %x", (unsigned)p->LookupFlag);
    if (p->LookupFlag & 0x0010)
        ttdumpLinef(fp, "        MarkFilteringSet: %d", (int)p->MarkFilteringSet);
    ttdumpLinef(fp, "        Number of subtables for this lookup: %d", (int)p->SubTableCount);
    for (uint32_t i = 0; i < p->SubTableCount && p->pSTS; ++i) {
        ttdumpLinef(fp, "        Offset to SubTable # %d: %d", (int)i, (int)p->pSTS[i].OffToSubTable);
        // false marks a subtable that the lookup holds directly and not through an extension.
        dumpGposSubtable(p->LookupType, &p->pSTS[i], fp, false);
    }
    return 0;
}

int16_t dumpFeature_and_Lookup_Table_GPOS(const FeatureTable *pFT, const LookupListTable *pLLT, FILE *fp)
{
    featureLookups(pFT, pLLT, fp, dumpLookupTableGPOS);
    return 0;
}

// Gives the GPOS lookups below the features that use them, as ttdumpGPOSOnly needs it.
int16_t dumpFeature_and_Lookup_ListTables_GPOS(const FeatureListTable *pFLT, const LookupListTable *pLLT, FILE *fp)
{
    featureAndLookupListing(pFLT, fp, "    List of the GPOS Features and Lookups",
                            [&](const FeatureTable *ft) { dumpFeature_and_Lookup_Table_GPOS(ft, pLLT, fp); });
    return 0;
}

static void lookupListHead(const LookupListTable *p, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "    List of the LookupListTable");
    ttdumpLine(fp, "    ----------------------------");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Number of Lookups in this table: %d", (int)p->LookupCount);
    ttdumpLine(fp, nullptr);
}

// Lists each lookup once under its number, with its subtables written out in full.
int16_t dumpLookupListTableGPOS(const LookupListTable *p, FILE *fp)
{
    lookupListHead(p, fp);
    for (uint32_t i = 0; i < p->LookupCount && p->pLookupTable; ++i) {
        ttdumpLinef(fp, "        Offset to Lookup Table # %d: %d", (int)i,
                    p->OffToLookupTables ? (int)p->OffToLookupTables[i] : 0);
        dumpLookupTableGPOS(&p->pLookupTable[i], fp);
    }
    return 0;
}

// Shows only where the subtables of a lookup lie. It goes with dumpOffsetsLookupListTableGPOS, for
// a look at the structure of the list without the contents.
int16_t dumpOffsetsLookupTableGPOS(const LookupTable *p, int32_t num, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "                List of the LookupTable # %d", (int)num);
    for (uint32_t j = 0; j < p->SubTableCount && p->pSTS; ++j)
        ttdumpLinef(fp, "                Offset to SubTable # %d: %d", (int)j, (int)p->pSTS[j].OffToSubTable);
    return 0;
}

int16_t dumpOffsetsLookupListTableGPOS(const LookupListTable *p, FILE *fp)
{
    lookupListHead(p, fp);
    for (uint32_t i = 0; i < p->LookupCount && p->pLookupTable; ++i) {
        ttdumpLinef(fp, "        Offset to Lookup Table # %d: %d", (int)i,
                    p->OffToLookupTables ? (int)p->OffToLookupTables[i] : 0);
        dumpOffsetsLookupTableGPOS(&p->pLookupTable[i], (int32_t)i, fp);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// GPOS: attachment subtables
// ---------------------------------------------------------------------------

int16_t dumpGposCursivePosFormat1Subtable(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 8, "CursivePosFormat1 Subtable");
    ttdumpIndentf(fp, 8, "--------------------------");
    // Cursive attachment has format 1 only. The test stands before the cast, since nothing else
    // says what pSubTable points to.
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpIndentf(fp, 8, "CursivePosFormat1 Subtable: unknown format");
        return 0;
    }
    const CursivePosFormat1SubTable *c = static_cast<const CursivePosFormat1SubTable *>(pSTS->pSubTable);
    ttdumpIndentf(fp, 8, "PosFormat:                        %d", (int)c->PosFormat);
    ttdumpIndentf(fp, 8, "CoverageOff (offset):             %d", (int)c->CoverageOff);
    dumpCoverageTableIndent(&c->CoverageTab, fp, 12);
    ttdumpIndentf(fp, 8, "EntryExitCount :    %d", (int)c->EntryExitCount);
    // Record i belongs to the glyph at coverage index i. Text is joined by laying the exit anchor
    // of one glyph on the entry anchor of the next.
    for (uint32_t i = 0; i < c->EntryExitCount && c->pEntryExitRecord; ++i) {
        const EntryExitRecord &r = c->pEntryExitRecord[i];
        ttdumpIndentf(fp, 12, "EntryExitRecord[%d]:  ", (int)i);
        ttdumpIndentf(fp, 16, "EntryAnchor Off  %d ", (int)r.EntryAnchorOff);
        // Offset 0 means that the glyph has no such anchor. EntryAnchorTab is a member and would
        // otherwise be listed with values the font does not give.
        if (r.EntryAnchorOff != 0) {
            dumpAnchorTable(&r.EntryAnchorTab, fp, 20);
            ttdumpIndentf(fp, 16, "EntryAnchor Off  %d ", (int)r.EntryAnchorOff);
        }
        ttdumpLine(fp, nullptr);
        ttdumpIndentf(fp, 16, "ExitAnchor Off   %d ", (int)r.ExitAnchorOff);
        if (r.ExitAnchorOff != 0) {
            dumpAnchorTable(&r.ExitAnchorTab, fp, 20);
            ttdumpIndentf(fp, 16, "ExitAnchor Off   %d ", (int)r.ExitAnchorOff);
        }
        ttdumpLine(fp, nullptr);
    }
    return 0;
}

int16_t dumpMarkToBase(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        MarkToBase Attachment Positioning Subtable");
    ttdumpLine(fp, "        ------------------------------------------");
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, "        Error: GPOS pSubTableStruct->SubstFormat == 1 expected ! ");
        return 0;
    }
    // Marks and bases have a coverage table each. The two arrays listed below are indexed by these
    // tables, marks by one and bases by the other.
    const MarkBasePosFormat1Subtable *m = static_cast<const MarkBasePosFormat1Subtable *>(pSTS->pSubTable);
    ttdumpLinef(fp, "        Offset to MarkCoverage table %d", (int)m->MarkCoverage);
    ttdumpLinef(fp, "        Offset to BaseCoverage table %d", (int)m->BaseCoverage);
    ttdumpLinef(fp, "        ClassCount %d", (int)m->ClassCount);
    ttdumpLinef(fp, "        Offset to MarkArray table %d", (int)m->MarkArray);
    ttdumpLinef(fp, "        Offset to BaseArray table %d", (int)m->BaseArray);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        CoverageTable for Base Characters follows:");
    dumpCoverageTable(m->pBaseCoverageTable, fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        CoverageTable for Mark Characters follows:");
    dumpCoverageTable(m->pMarkCoverageTable, fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        BaseArray table");
    ttdumpLine(fp, "        ---------------");
    ttdumpLinef(fp, "        BaseCount %d", (int)m->BAT.BaseCount);
    ttdumpLine(fp, nullptr);
    // Base i is the glyph at index i of the base coverage table. It has an anchor for each mark
    // class, so a mark of class c is attached at anchors[c].
    for (uint32_t i = 0; i < m->BAT.BaseCount && m->BAT.pBaseRecord; ++i) {
        const int32_t g = coverageGlyph(m->pBaseCoverageTable, (int32_t)i);
        std::fprintf(fp, "        #%5d GID%5d", (int)i, (int)g);
        const BaseAnchorStruct *anchors = m->BAT.pBaseRecord[i].pBaseAnchor;
        for (uint32_t c = 0; c < m->ClassCount && anchors; ++c) {
            const AnchorTable &a = anchors[c].Anchor;
            std::fprintf(fp, " Class %d X/Yanc %5d/%5d ", (int)c, (int)a.XCoordinate, (int)a.YCoordinate);
            // Formats 2 and 3 end the line after their further data. A plain anchor does not, so
            // the classes of such a base stand side by side and the glyph name closes the row.
            if (a.AnchorFormat == 2) {
                std::fprintf(fp, " AnchorTableFmt2: Index to glyph contour point %d \n", (int)a.AnchorPoint);
            } else if (a.AnchorFormat == 3) {
                std::fprintf(fp, " AnchorTableFmt3: Offset to XDeviceTable %d \n", (int)a.XDeviceTable);
                dumpDeviceTable(a.pXDeviceTable, fp, 12);
                ttdumpLinef(fp, " AnchorTableFmt3: Offset to YDeviceTable %d ", (int)a.YDeviceTable);
                dumpDeviceTable(a.pYDeviceTable, fp, 12);
            }
        }
        ttdumpLinef(fp, "<%s>", ttdumpGlyphName(g));
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        MarkArray table");
    ttdumpLine(fp, "        ---------------");
    ttdumpLinef(fp, "        MarkCount %d", (int)m->MAT.MarkCount);
    ttdumpLine(fp, nullptr);
    for (uint32_t i = 0; i < m->MAT.MarkCount && m->MAT.pMarkRecord; ++i) {
        // A mark has one anchor and one class. The class chooses among the anchors of a base in
        // the block above.
        const MarkRecord &r = m->MAT.pMarkRecord[i];
        const int32_t g = coverageGlyph(m->pMarkCoverageTable, (int32_t)i);
        std::fprintf(fp, "        #%5d GID%5d Class: %d X/Yanc %5d/%5d ", (int)i, (int)g, (int)r.Class,
                     (int)r.Anchor.XCoordinate, (int)r.Anchor.YCoordinate);
        if (r.Anchor.AnchorFormat == 2)
            std::fprintf(fp, " AnchorTableFmt2: Index to glyph contour point %d ", (int)r.Anchor.AnchorPoint);
        else if (r.Anchor.AnchorFormat == 3)
            std::fprintf(fp, " AnchorTableFmt3: Offset to XDeviceTable %d  AnchorTableFmt3: Offset to YDeviceTable %d ",
                         (int)r.Anchor.XDeviceTable, (int)r.Anchor.YDeviceTable);
        ttdumpLinef(fp, "<%s>", ttdumpGlyphName(g));
    }
    return 0;
}

int16_t dumpMarkToLigature(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        MarkToLigature Attachment Positioning Subtable");
    ttdumpLine(fp, "        ------------------------------------------");
    if (pSTS->SubstFormat != 1 || !pSTS->pSubTable) {
        ttdumpLine(fp, "Error: <fillMarkToLigatureSubTab> GPOS pSubTableStruct->SubstFormat == 1 expected !");
        // Nothing in the chain of GPOS listings uses this status; the dump goes on behind the
        // error line.
        return 1;
    }
    const MarkLigPosFormat1Subtable *m = static_cast<const MarkLigPosFormat1Subtable *>(pSTS->pSubTable);
    ttdumpLinef(fp, "        Offset to MarkCoverage table %d", (int)m->MarkCoverageOff);
    ttdumpLinef(fp, "        Offset to LigCoverage table %d", (int)m->LigCoverageOff);
    ttdumpLinef(fp, "        ClassCount %d", (int)m->ClassCount);
    ttdumpLinef(fp, "        Offset to MarkArray table %d", (int)m->MarkArrayOff);
    ttdumpLinef(fp, "        Offset to LigArray table %d", (int)m->LigArrayOff);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        MarkCoverageTable:");
    dumpCoverageTable(m->pMarkCoverageTable, fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        LigatureCoverageTable:");
    dumpCoverageTable(m->pLigCoverageTable, fp);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "         -------------- LigArray table --------------");
    int32_t count = 0;
    if (m->pLigCoverageTable)
        GetNumberOfCoverageValues(m->pLigCoverageTable, &count);
    // Each covered ligature should have an attach table. A mismatch is reported and the listing
    // then goes by LigCount.
    if (count != (int32_t)m->LArrT.LigCount)
        ttdumpLinef(fp, "ERROR: Unexpected: pMLPF1S->LArrT.LigCount != num_vals_LigCoverage %d %d",
                    (int)m->LArrT.LigCount, (int)count);
    for (uint32_t i = 0; i < m->LArrT.LigCount && m->LArrT.pLigAttTab; ++i) {
        const LigAttachTable &l = m->LArrT.pLigAttTab[i];
        const int32_t g = coverageGlyph(m->pLigCoverageTable, (int32_t)i);
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "        Ligature Nr. %d ", (int)i);
        ttdumpLine(fp, "        ---------------------");
        ttdumpLinef(fp, "        GlyphID is %d <%s>", (int)g, ttdumpGlyphName(g));
        ttdumpLinef(fp, "        Number of Components %d", (int)l.ComponentCount);
        // The components are the letters that the ligature was made of. Each has its own set of
        // anchors, so a mark can be placed over the letter it belongs to.
        for (uint32_t j = 0; j < l.ComponentCount && l.pComponentRecord; ++j) {
            const ComponentRecord &c = l.pComponentRecord[j];
            ttdumpLinef(fp, "            Component %d", (int)j);
            ttdumpLine(fp, "            ---------------");
            for (uint32_t k = 0; k < m->ClassCount; ++k) {
                ttdumpLinef(fp, "            for Class %d:", (int)k);
                // Anchors are indexed by mark class. An offset of 0 means that marks of this class
                // cannot be attached to this component; the offset array has to be there for that
                // to be known.
                if (c.LigAnchorOff && c.LigAnchorOff[k] != 0 && c.pAnchor)
                    ttdumpLinef(fp, "            x/y : %d/%d  ", (int)c.pAnchor[k].XCoordinate,
                                (int)c.pAnchor[k].YCoordinate);
                else
                    ttdumpLine(fp, "            No attachments.");
            }
        }
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "        MarkArray table");
    ttdumpLine(fp, "        ---------------");
    ttdumpLinef(fp, "        MarkCount %d", (int)m->MAT.MarkCount);
    ttdumpLine(fp, nullptr);
    // The mark rows follow the pattern of those in dumpMarkToBase, with the class that selects the
    // anchor in the ligature block above.
    for (uint32_t i = 0; i < m->MAT.MarkCount && m->MAT.pMarkRecord; ++i) {
        const MarkRecord &r = m->MAT.pMarkRecord[i];
        const int32_t g = coverageGlyph(m->pMarkCoverageTable, (int32_t)i);
        std::fprintf(fp, "        #%5d GID%5d Class: %d X/Yanc %5d/%5d ", (int)i, (int)g, (int)r.Class,
                     (int)r.Anchor.XCoordinate, (int)r.Anchor.YCoordinate);
        if (r.Anchor.AnchorFormat == 2) {
            std::fprintf(fp, " AnchorTableFmt2: Index to glyph contour point %d \n", (int)r.Anchor.AnchorPoint);
        } else if (r.Anchor.AnchorFormat == 3) {
            std::fprintf(fp, " AnchorTableFmt3: Offset to XDeviceTable %d \n", (int)r.Anchor.XDeviceTable);
            ttdumpLinef(fp, " AnchorTableFmt3: Offset to YDeviceTable %d ", (int)r.Anchor.YDeviceTable);
        }
        ttdumpLinef(fp, "<%s>", ttdumpGlyphName(g));
    }
    return 0;
}

// ---------------------------------------------------------------------------
// GPOS: contextual subtables
// ---------------------------------------------------------------------------

int16_t dumpChainPosClassRuleSubTable(const ChainPosClassRuleSubTable *p, FILE *fp, int32_t n)
{
    // The counts are listed together first and the arrays after them. The arrays hold class
    // numbers, not glyph ids.
    ttdumpIndentf(fp, n, "Dump of the ChainPosClassRuleSubTable");
    ttdumpIndentf(fp, n, "-------------------------------------");
    ttdumpIndentf(fp, n, "BacktrackGlyphCount:  %d ", (int)p->BacktrackGlyphCount);
    ttdumpIndentf(fp, n, "InputGlyphCount:      %d ", (int)p->InputGlyphCount);
    ttdumpIndentf(fp, n, "LookaheadGlyphCount:  %d ", (int)p->LookaheadGlyphCount);
    ttdumpIndentf(fp, n, "PosCount:             %d ", (int)p->PosCount);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, n + 4, "Array of backtracking classes follows");
    for (uint32_t i = 0; i < p->BacktrackGlyphCount && p->Backtrack; ++i)
        ttdumpIndentf(fp, n + 4, "Backtrack[%d]: %d ", (int)i, (int)p->Backtrack[i]);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, n + 4, "Array of input classes follows (one less than InputGlyphCount !");
    // One entry fewer than the count, because the number of the class set is the class of the
    // first glyph.
    for (uint32_t i = 0; i + 1 < p->InputGlyphCount && p->Input; ++i)
        ttdumpIndentf(fp, n + 4, "Input[%d]:     %d ", (int)i, (int)p->Input[i]);
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, n + 4, "Array of lookahead classes follows");
    for (uint32_t i = 0; i < p->LookaheadGlyphCount && p->Lookahead; ++i)
        ttdumpIndentf(fp, n + 4, "Lookahead[%d]: %d ", (int)i, (int)p->Lookahead[i]);
    ttdumpLine(fp, nullptr);
    for (uint32_t r = 0; r < p->PosCount && p->pPosLookupRecord; ++r)
        ttdumpIndentf(fp, n + 4, "PosLookupRecord[%d]: SequenceIndex %d LookupListIndex %d", (int)r,
                      (int)p->pPosLookupRecord[r].SequenceIndex, (int)p->pPosLookupRecord[r].LookupListIndex);
    return 0;
}

int16_t dumpChainPosClassSetTable(const ChainPosClassSetTable *p, FILE *fp, int32_t n)
{
    ttdumpIndentf(fp, n, "Dump of the ChainPosClassSetTable");
    ttdumpIndentf(fp, n, "---------------------------------");
    ttdumpIndentf(fp, n, "ChainPosClassRuleCnt %d ", (int)p->ChainPosClassRuleCnt);
    // Offsets and rules are parallel arrays and are listed together, so both have to be present.
    for (uint32_t r = 0; r < p->ChainPosClassRuleCnt && p->ChainPosClassRuleOff && p->pChainPosClassRuleSubTable; ++r) {
        ttdumpIndentf(fp, n + 4, "ChainPosClassRuleOff[%d] (offset) : %d", (int)r, (int)p->ChainPosClassRuleOff[r]);
        dumpChainPosClassRuleSubTable(&p->pChainPosClassRuleSubTable[r], fp, n + 8);
    }
    ttdumpIndentf(fp, n, "(End of the PosClassSetTable)");
    return 0;
}

// Coverage lists of a chained format 3 subtable (GSUB and GPOS share the layout).
static void chainCoverages(FILE *fp, uint16_t nb, const CoverageTable *back, uint16_t ni, const CoverageTable *in,
                           uint16_t nl, const CoverageTable *ahead)
{
    // Each position of the sequence has its own coverage table, and the counts are numbers of
    // tables. Backtrack tables start next to the input and lead away from it, so they are in the
    // reverse of the reading order.
    ttdumpLinef(fp, "        BacktrackGlyphCount: %d", (int)nb);
    ttdumpLinef(fp, "        so now %d Backtrack CoverageTable(s) follow:", (int)nb);
    ttdumpLine(fp, nullptr);
    for (uint32_t k = 0; k < nb && back; ++k) {
        dumpCoverageTable(&back[k], fp);
        ttdumpLine(fp, nullptr);
    }
    ttdumpLinef(fp, "        InputGlyphCount: %d", (int)ni);
    ttdumpLinef(fp, "        so now %d Input CoverageTable(s) follow:", (int)ni);
    ttdumpLine(fp, nullptr);
    for (uint32_t k = 0; k < ni && in; ++k) {
        dumpCoverageTable(&in[k], fp);
        ttdumpLine(fp, nullptr);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "        LookaheadGlyphCount %d", (int)nl);
    ttdumpLinef(fp, "        so now %d Lookahead CoverageTable(s) follow: ", (int)nl);
    ttdumpLine(fp, nullptr);
    for (uint32_t k = 0; k < nl && ahead; ++k) {
        dumpCoverageTable(&ahead[k], fp);
        ttdumpLine(fp, nullptr);
    }
}

int16_t dumpChainingContextualPositioningSubtable(const SubTableStruct *pSTS, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpIndentf(fp, 8, "Chaining Contextual Positioning Subtable");
    ttdumpIndentf(fp, 8, "----------------------------------------");
    // Tested before the subtable pointer, so the message appears whether or not anything was
    // converted.
    if (pSTS->SubstFormat == 1) {
        ttdumpIndentf(fp, 12, "Sorry, Chaining Contextual Positioning Subtable Format 1 not implemented yet.");
        return 0;
    }
    if (pSTS->SubstFormat == 2 && pSTS->pSubTable) {
        const ContextChainedPosFormat2Subtable *c =
            static_cast<const ContextChainedPosFormat2Subtable *>(pSTS->pSubTable);
        ttdumpIndentf(fp, 12, "Chaining Contextual Positioning Subtable Format 2");
        ttdumpIndentf(fp, 12, "PosFormat:                        %d", (int)c->PosFormat);
        ttdumpIndentf(fp, 12, "CoverageOff (offset):             %d", (int)c->CoverageOff);
        ttdumpIndentf(fp, 12, "BacktrackClassDefOff (offset):    %d", (int)c->BacktrackClassDefOff);
        ttdumpIndentf(fp, 12, "FormatOfBacktrackClassDef:        %d", (int)c->FormatOfBacktrackClassDef);
        ttdumpIndentf(fp, 12, "InputClassDefOff:                 %d", (int)c->InputClassDefOff);
        ttdumpIndentf(fp, 12, "FormatOfInputClassDef:            %d", (int)c->FormatOfInputClassDef);
        ttdumpIndentf(fp, 12, "LookaheadClassDefOff:             %d", (int)c->LookaheadClassDefOff);
        ttdumpIndentf(fp, 12, "FormatOfLookaheadClassDef:        %d", (int)c->FormatOfLookaheadClassDef);
        ttdumpIndentf(fp, 12, "ChainPosClassSetCnt:              %d", (int)c->ChainPosClassSetCnt);
        ttdumpLine(fp, nullptr);
        dumpCoverageTableIndent(c->pCoverageTable, fp, 12);
        ttdumpLine(fp, nullptr);
        ttdumpIndentf(fp, 12, "Dump of BacktrackClassDef follows:");
        // Each class table is an untyped pointer with its format in a member beside it, and the
        // two are passed on together. A table that is not there gets the text for unsupported
        // formats.
        dumpClassDefinitionTableIndent(c->FormatOfBacktrackClassDef, c->BacktrackClassDef, fp, 12);
        ttdumpLine(fp, nullptr);
        ttdumpIndentf(fp, 12, "Dump of InputClassDef follows:");
        dumpClassDefinitionTableIndent(c->FormatOfInputClassDef, c->InputClassDef, fp, 12);
        ttdumpLine(fp, nullptr);
        ttdumpIndentf(fp, 12, "Dump of LookaheadClassDef follows:");
        dumpClassDefinitionTableIndent(c->FormatOfLookaheadClassDef, c->LookaheadClassDef, fp, 12);
        ttdumpLine(fp, nullptr);
        for (uint32_t i = 0; i < c->ChainPosClassSetCnt && c->ChainPosClassSet; ++i)
            ttdumpIndentf(fp, 16, "ChainPosClassSet[%d] (offset) : %d", (int)i, (int)c->ChainPosClassSet[i]);
        for (uint32_t i = 0; i < c->ChainPosClassSetCnt && c->pChainPosClassSetTable; ++i) {
            // An empty set is recognised by its number of rules and not by the offset listed
            // above.
            if (c->pChainPosClassSetTable[i].ChainPosClassRuleCnt != 0) {
                ttdumpIndentf(fp, 16, "Dump of ChainPosClassSetTable[%d] follows:", (int)i);
                dumpChainPosClassSetTable(&c->pChainPosClassSetTable[i], fp, 20);
            } else {
                ttdumpIndentf(fp, 16, "No ChainPosClassSetTable for ChainPosClassSetTable[%d].", (int)i);
            }
        }
        return 0;
    }
    // The GPOS form of format 3 shares chainCoverages with GSUB; only the records behind the lists
    // have another type.
    if (pSTS->SubstFormat == 3 && pSTS->pSubTable) {
        const ChainContextPosFormat3SubTab *c = static_cast<const ChainContextPosFormat3SubTab *>(pSTS->pSubTable);
        chainCoverages(fp, c->BacktrackGlyphCount, c->CoverageTabBack, c->InputGlyphCount, c->CoverageTabInput,
                       c->LookaheadGlyphCount, c->CoverageTabLookahead);
        ttdumpLinef(fp, "        PosCount %d", (int)c->PosCount);
        for (uint32_t r = 0; r < c->PosCount && c->pPosLookupRecord; ++r) {
            ttdumpLine(fp, nullptr);
            ttdumpLinef(fp, "        PosLookupRecord # %d SequenceIndex %d LookupListIndex %d", (int)r,
                        (int)c->pPosLookupRecord[r].SequenceIndex, (int)c->pPosLookupRecord[r].LookupListIndex);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// GPOS drivers, VORG
// ---------------------------------------------------------------------------

int16_t ttdumpGPOSOnly(SfntDataPtr pSfnt, const char *FullName)
{
    // Lists the lookups below their features and leaves out 'GDEF' and 'VORG'. ttdumpGPOS lists
    // features and lookups as separate blocks and adds those two tables.
    return ttdumpTable<SfntGposTable>(pSfnt, FullName, "GPOS", 48, SfntExtIntGpos, SfntFreeIntGpos, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntGposTable *t) {
        layoutHeader(fp, e, t, "    *  'GPOS' - Glyph Positioning Table  *",
                     "    **************************************", false);
        dumpScriptListTable(&t->ScriLisTab, fp);
        dumpFeature_and_Lookup_ListTables_GPOS(&t->FeatLisTab, &t->LookLisTab, fp);
        ttdumpLine(fp, nullptr);
    });
}

// Shared by ttdumpVORG and the end of ttdumpGPOS. A glyph that is not in the array uses the
// default origin from the header lines.
static void vorgLines(FILE *fp, const SfntVorgTable *v)
{
    ttdumpLine(fp, "    VORG Header");
    ttdumpLine(fp, "    -----------");
    ttdumpLinef(fp, "    majorVersion %d", (int)v->majorVersion);
    ttdumpLinef(fp, "    minorVersion %d", (int)v->minorVersion);
    ttdumpLinef(fp, "    defaultVertOriginY %d", (int)v->defaultVertOriginY);
    ttdumpLinef(fp, "    numVertOriginYMetrics %d", (int)v->numVertOriginYMetrics);
    for (uint32_t i = 0; i < v->numVertOriginYMetrics && v->pvertOriginYMetricsArray; ++i)
        ttdumpLinef(fp, "        #%d GlyphIndex %05d VertOriginY %05d", (int)i,
                    (int)v->pvertOriginYMetricsArray[i].glyphIndex, (int)v->pvertOriginYMetricsArray[i].vertOriginY);
}

int16_t ttdumpVORG(SfntDataPtr pSfnt, const char *FullName)
{
    // A missing table is not a failure here. The converting step then gives TT_OK and leaves the
    // pointer null, and the body turns that into a line of text, so the dump says that the table
    // is absent.
    return ttdumpFrame<SfntVorgTable>(FullName, TTDUMP_OPEN_FIRST, [&](SfntVorgTable **v) {
        SfntDirEntry *e = ttdumpFind(pSfnt, "VORG");
        return e ? SfntExtIntVorg(e->ExtTable, v, e->length) : int16_t(TT_OK);
    }, SfntFreeIntVorg, [](FILE *fp, SfntVorgTable *v) {
        if (v)
            vorgLines(fp, v);
        else
            ttdumpLine(fp, "    No VORG Table present");
    });
}

// Texts for the glyph classes that GDEF defines. They are printed behind each range in the
// combined GPOS listing, and numbers outside 1 to 4 get a text as well.
static const char *gdefClassName(uint16_t c)
{
    switch (c) {
    case 1: return " (Simple glyph)";
    case 2: return " (Ligature glyph)";
    case 3: return " (Mark glyph)";
    case 4: return " (Component glyph)";
    default: return " (Unknown class)";
    }
}

namespace
{

// The GDEF listing's banner, position and version lines (its own width and
// indentation), in the GDEF dump and in the combined GPOS listing.
void gdefOpening(FILE *fp, const SfntDirEntry *e, const SfntGdefTable *g)
{
    ttdumpLine(fp, "    **************************************");
    ttdumpLine(fp, "    *  'GDEF' - Glyph Definition Table   *");
    ttdumpLine(fp, "    **************************************");
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Offset: %8d", (int)e->offset);
    ttdumpLinef(fp, "    Length: %8d", (int)e->length);
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "    Version %x ", (unsigned)g->Version);
}

} // namespace

int16_t ttdumpGPOS(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntGposTable>(pSfnt, FullName, "GPOS", 48, SfntExtIntGpos, SfntFreeIntGpos, nullptr,
                                      [&](FILE *fp, SfntDirEntry *e, SfntGposTable *t) {
        layoutHeader(fp, e, t, "    *  'GPOS' - Glyph Positioning Table  *", "    **************************************",
                     false);
        dumpScriptListTable(&t->ScriLisTab, fp);
        dumpFeatureListTable(&t->FeatLisTab, fp);
        dumpLookupListTableGPOS(&t->LookLisTab, fp);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "    Trying to dump the GDEF Table...");
        // Looked up separately because the position lines need the directory entry, which the
        // lambda below is not given.
        SfntDirEntry *ge = ttdumpFind(pSfnt, "GDEF");
        if (!ge) {
            ttdumpLine(fp, "    NO GDEF TABLE PRESENT");
        } else {
            // Converts 'GDEF' while the GPOS body is still writing; the lines of the lambda go
            // into the same open file. The entry has been found already, so the 0 passed as the
            // missing-table status does not come into play.
            const int16_t st = ttdumpNeeded<SfntGdefTable>(pSfnt, "GDEF", 0, SfntExtIntGdef, SfntFreeIntGdef,
                                                           [&](const SfntGdefTable *g) {
                gdefOpening(fp, ge, g);
                ttdumpLinef(fp, "    Offset to class definition table %d ", (int)g->GlyphClassDefOff);
                ttdumpLinef(fp, "    Offset to list of glyphs with attachment %d ", (int)g->AttachListOff);
                ttdumpLinef(fp, "    Offset to list of positioning points for ligature carets %d ", (int)g->LigCaretListOff);
                ttdumpLine(fp, nullptr);
                ttdumpLinef(fp, "    Offset to class definition table for mark attachments %d ", (int)g->MarkAttachClassDefOff);
                ttdumpLine(fp, nullptr);
                ttdumpLine(fp, "    *********** ClassDefinition Table ********************");
                ttdumpLine(fp, nullptr);
                if (g->GlyphClassDefOff == 0) {
                    ttdumpLine(fp, "    Offset is 0, No GlyphClassDefinition Table present");
                } else {
                    ttdumpLinef(fp, "    Format of the class definition table %d ", (int)g->FormatOfGlyphClassDef);
                    if (g->FormatOfGlyphClassDef == 2 && g->pGlyphClassDef) {
                        const ClassDefFormat2Table *c = static_cast<const ClassDefFormat2Table *>(g->pGlyphClassDef);
                        ttdumpLinef(fp, "    ClassRangeCount %d ", (int)c->ClassRangeCount);
                        ttdumpLine(fp, nullptr);
                        for (uint32_t i = 0; i < c->ClassRangeCount && c->pClassRangeRecord; ++i) {
                            const ClassRangeRecord &r = c->pClassRangeRecord[i];
                            ttdumpLinef(fp, "        ClassRange %d Start %d End %d Class %d %s", (int)i, (int)r.Start,
                                        (int)r.End, (int)r.Class, gdefClassName(r.Class));
                        }
                    } else {
                        ttdumpLinef(fp, "Not Yet Implemeted, format  %d ", (int)g->FormatOfGlyphClassDef);
                    }
                }
                ttdumpLine(fp, nullptr);
                ttdumpLine(fp, "    *********** AttachList ********************");
                ttdumpLine(fp, nullptr);
                ttdumpLine(fp, g->AttachListOff == 0 ? "    Offset is 0, No AttachList present"
                                                     : "    Not Yet implemented: AttachList ");
                ttdumpLine(fp, nullptr);
                ttdumpLine(fp, nullptr);
                ttdumpLine(fp, "    *********** LigatureCaretList ********************");
                if (g->LigCaretListOff == 0 || !g->pLigCaretListTable) {
                    ttdumpLine(fp, "Offset is 0, No LigCaretList present");
                } else {
                    ttdumpLinef(fp, "    LigGlyphCount is %d", (int)g->pLigCaretListTable->LigGlyphCount);
                    if (g->pLigCaretListTable->LigGlyphCount != 0)
                        dumpCoverageTable(g->pLigCaretListTable->pCoverageTable, fp);
                }
            });
            // A 'GDEF' table that cannot be converted ends the dump with its status, before 'VORG'
            // is tried.
            if (st)
                return st;
        }
        ttdumpLine(fp, "    Trying to dump the VORG Table...");
        // With 0 as the status for a missing table, the status alone cannot tell an absent table
        // from a listed one. The flag does: it is set only when the lambda has run.
        bool found = false;
        const int16_t st = ttdumpNeeded<SfntVorgTable>(pSfnt, "VORG", 0, SfntExtIntVorg, SfntFreeIntVorg,
                                                       [&](const SfntVorgTable *v) {
            found = true;
            vorgLines(fp, v);
        });
        if (!found && !st)
            ttdumpLine(fp, "    No VORG Table present");
        // A 'VORG' table that cannot be converted writes no line, but its status becomes the
        // result of the dump.
        return st;
    });
}

// ---------------------------------------------------------------------------
// Whole-font drivers
// ---------------------------------------------------------------------------

namespace
{

// One table dump and the name that its message uses.
struct DriverRow {
    int16_t (*dump)(SfntDataPtr, const char *);
    const char *tag;
};

void runDumps(SfntDataPtr pSfnt, const char *FullName, const DriverRow *rows, size_t n, const char *message)
{
    // Each function adds its part to the same file. One that fails is reported through ttMessage
    // and the loop goes on, so a missing table does not keep the later ones out. The message has
    // to take the name and the status, in that order.
    for (size_t i = 0; i < n; ++i)
        if (const int16_t st = rows[i].dump(pSfnt, FullName))
            ttMessage(message, rows[i].tag, (int)st);
}

} // namespace

int16_t ttdumprequired(SfntDataPtr pSfnt, const char *FullName)
{
    // The directory goes first and is the only part whose failure ends the dump. Failures of
    // single tables are reported by runDumps, and the result is still 0.
    const int16_t st = ttdumpdir(pSfnt, FullName);
    if (st)
        return st;
    static const DriverRow rows[] = {{ttdumpcmap, "cmap"}, {ttdumphead, "head"}, {ttdumphhea, "hhea"},
                                     {ttdumphmtx, "hmtx"}, {ttdumploca, "loca"}, {ttdumpmaxp, "maxp"},
                                     {ttdumpname, "name"}, {ttdumppost, "post"}, {ttdumpos2, "OS/2"}};
    runDumps(pSfnt, FullName, rows, sizeof rows / sizeof rows[0], "\n>>> ERROR during listing '%s' table (%d) !\n");
    return 0;
}

int16_t ttdumpoptional(SfntDataPtr pSfnt, const char *FullName)
{
    // The file header opens the listing, and only its failure is returned to the caller.
    const int16_t st = dumpfileheader(pSfnt, FullName);
    if (st)
        return st;
    static const DriverRow rows[] = {{ttdumpcvt, "cvt"},   {ttdumpfpgm, "fpgm"}, {ttdumphdmx, "hdmx"},
                                     {ttdumpkern, "kern"}, {ttdumpltsh, "LTSH"}, {ttdumpprep, "prep"},
                                     {ttdumpvdmx, "VDMX"}, {ttdumpmort, "mort"}, {ttdumpvhea, "vhea"},
                                     {ttdumpvmtx, "vmtx"}};
    // Fonts often lack these tables, so the text is worded as information, not as an error.
    runDumps(pSfnt, FullName, rows, sizeof rows / sizeof rows[0], "\n>>> INFO:  can't list '%s' table (%d) !\n");
    return 0;
}

// ---------------------------------------------------------------------------
// Short character listing of the 'glyf' table
// ---------------------------------------------------------------------------

int16_t ttdumpshort(SfntDataPtr pSfnt, const char *FullName)
{
    // Does not use ttdumpFrame. The tables are gathered first and the file is opened last, so a
    // font that lacks one of them leaves the dump file untouched. 'cmap' alone may be absent; the
    // Unicode column then shows "-" for each glyph.
    SfntCmapTable *cmap = nullptr;
    bool format4 = false;
    if (SfntDirEntry *ce = ttdumpFind(pSfnt, "cmap")) {
        const int16_t st = SfntExtIntCmap(ce->ExtTable, &cmap, ce->length);
        if (TTFailed(st)) {
            // The release object is made further down, so this early return has to free the
            // structure itself.
            SfntFreeIntCmap(&cmap);
            return st;
        }
        for (uint32_t i = 0; i < cmap->NumTables && cmap->pSubTables; ++i)
            format4 = format4 || cmap->pSubTables[i].format == 4;
    }
    // Every other table; the cmap structure is released on every path.
    struct Release {
        // Addresses of the two pointers and not their values, because hmtx is still null when the
        // object is made and is filled later.
        SfntCmapTable **c;
        LongHorMetric **m;
        ~Release()
        {
            SfntFreeIntCmap(c);
            SfntFreeIntHmtx(m);
        }
    };
    LongHorMetric *hmtx = nullptr;
    Release release{&cmap, &hmtx};
    // What ttdumpGlyphRecord needs to find a glyph: the raw 'loca' and 'glyf' tables with their
    // lengths, and the entry width from 'head'.
    TTDumpGlyphData d{};
    SfntDirEntry *e = ttdumpFind(pSfnt, "head");
    if (!e)
        return 3;
    SfntFontHeader *head = nullptr;
    int16_t st = SfntExtIntHead(e->ExtTable, &head, e->length);
    if (TTFailed(st))
        return st;
    // Only this one value is needed, so it is copied out and the header freed at once. The number
    // of long metrics below is taken from 'hhea' in the same way.
    d.format = head->indexToLocFormat;
    SfntFreeIntHead(&head);
    if (!(e = ttdumpFind(pSfnt, "hhea")))
        return 7;
    SfntHorHeader *hhea = nullptr;
    if (TTFailed(st = SfntExtIntHhea(e->ExtTable, &hhea, e->length)))
        return st;
    const uint16_t numLong = hhea->numberLongMetrics;
    SfntFreeIntHhea(&hhea);
    uint16_t numGlyphs = 0;
    if ((st = glyphCount(pSfnt, &numGlyphs)) != TT_OK)
        return st;
    if (!(e = ttdumpFind(pSfnt, "hmtx")))
        return 6;
    // The metrics depend on both counts, so 'hhea' and 'maxp' have to be read before this call.
    // From here on the release object frees hmtx on each return.
    if (TTFailed(st = SfntExtIntHmtx(e->ExtTable, numGlyphs, numLong, &hmtx, e->length)))
        return st;
    if (!(e = ttdumpFind(pSfnt, "loca")))
        return 4;
    d.loca = e->ExtTable, d.locaLength = e->length;
    if (!(e = ttdumpFind(pSfnt, "glyf")))
        return 8;
    d.glyf = e->ExtTable, d.glyfLength = e->length;
    FILE *fp = ttdumpOpen(FullName);
    if (!fp)
        return TTDUMP_OPEN_ERR;
    ttdumpBanner(fp, "   ******** Short character listing *******");
    ttdumpLine(fp, "   index Unicode   contours  #digs  totw   lsb   rsb   xmin   xmax   ymin   ymax");
    ttdumpLine(fp, "   -----------------------------------------------------------------------------");
    ttdumpLine(fp, nullptr);
    // The buffers are declared outside the loop so that their memory is used again from glyph to
    // glyph.
    std::vector<uint8_t> flags;
    std::vector<int16_t> labels;
    std::vector<float> xs, ys;
    for (uint32_t g = 0; g < numGlyphs; ++g) {
        const uint8_t *rec = nullptr;
        uint32_t len = 0;
        // Length 0 is a glyph without an outline, such as a space, and is listed with zeros. A
        // length of 1 to 9 cannot hold the 10-byte glyph header and gets the note line.
        if (!ttdumpGlyphRecord(d, g, &rec, &len) || (len != 0 && len < 10)) {
            ttdumpNote(fp);
            continue;
        }
        int16_t contours = 0, digits = 0, box[4] = {0, 0, 0, 0};
        if (len != 0) {
            contours = int16_t(rawBe16(rec, 0));
            for (int k = 0; k < 4; ++k)
                box[k] = int16_t(rawBe16(rec, 2 + 2 * k));  // xMin yMin xMax yMax
            if (contours > 0) {
                // Counted by unpacking the points, as the glyph listing does.
                const int32_t need = int32_t(SfntGetExtGlyphNumberOfPoints(rec, len)) + contours + 1;
                // Room for each point, one further entry for each contour and one spare. The four
                // arrays have the same size, which getglyfdata receives as its limit.
                flags.resize(size_t(need)), labels.resize(size_t(need)), xs.resize(size_t(need)), ys.resize(size_t(need));
                int16_t pst = 0;
                const int32_t r = getglyfdata(rec, len, flags.data(), labels.data(), xs.data(), ys.data(), need, &pst);
                if (r < 0 || pst) {
                    ttdumpNote(fp);
                    continue;
                }
                // Takes the additional entry of each contour off again: a result of 11 with 2
                // contours gives 10.
                digits = int16_t(r + 1 - contours);
            } else if (contours < 0) {
                digits = int16_t(-contours);  // E is 0 for a composite glyph
            }
        }
        // A glyph the cmap maps to no code (.notdef among them) shows "-":
        // 0 is the code of a glyph mapped to U+0000 only.
        const uint32_t code = g > 0 && format4 ? Index2UGLong(cmap, uint16_t(g)) : 0;
        // The code 0 found above can also mean that there is none, so the table is asked the other
        // way round: the glyph counts as coded only if code 0 leads back to it.
        const bool coded = code != 0 || (g > 0 && format4 && UGLong2Index(cmap, 0) == g);
        char codeText[16] = "-";
        if (coded)
            std::snprintf(codeText, sizeof codeText, "%d", (int)code);
        const int16_t totw = int16_t(hmtx[g].advanceWidth), lsb = hmtx[g].leftSideBearing;
        // What is left of the advance after the left bearing and the width of the outline: 600 -
        // 50 - (550 - 50) = 50.
        const int16_t rsb = int16_t(totw - lsb - int16_t(box[2] - box[0]));
        // The columns are ordered xmin, xmax, ymin, ymax, so the box is not printed in its stored
        // order.
        ttdumpLinef(fp, "  %5d %8s  %8d  %5d  %5d %5d %5d %6d %6d %6d %6d", (int)g, codeText, (int)contours,
                    (int)digits, (int)totw, (int)lsb, (int)rsb, (int)box[0], (int)box[2], (int)box[1], (int)box[3]);
    }
    // The result of the close is returned, so a write that failed anywhere in the listing reaches
    // the caller.
    return ttdumpClose(fp);
}

// ---------------------------------------------------------------------------
// GDEF
// ---------------------------------------------------------------------------

int16_t ttdumpAttachPointTable(const AttachPointTable *pAPT, FILE *fp, int32_t NumBlanks)
{
    // A null table is listed as one with 0 points. The other GDEF listings test their pointers
    // before the call.
    ttdumpIndentf(fp, NumBlanks, "Dump of AttachPointTable");
    ttdumpIndentf(fp, NumBlanks, "------------------------");
    ttdumpIndentf(fp, NumBlanks, "PointCount %d", pAPT ? (int)pAPT->PointCount : 0);
    for (uint32_t i = 0; pAPT && pAPT->PointIndex && i < pAPT->PointCount; ++i)
        ttdumpIndentf(fp, NumBlanks + 4, "PointIndex[%d]: %d ", (int)i, (int)pAPT->PointIndex[i]);
    return 0;
}

namespace
{

// One section of the GDEF listing: title, body at indentation 8, end line
// and the line ends after it.
template <typename Body> void gdefSection(FILE *fp, const char *title, const char *end, int lineEnds, Body body)
{
    ttdumpIndentf(fp, 4, "%s", title);
    ttdumpLine(fp, nullptr);
    // The indentation is passed in, so all sections use the same one. A body that returns early
    // leaves only the lambda, and the end line below is still written.
    body(8);
    std::fprintf(fp, "    %s", end);
    // The first of these line ends closes the end line, the others leave empty lines: 4 gives
    // three of them.
    for (int i = 0; i < lineEnds; ++i)
        std::fputc('\n', fp);
}

} // namespace

int16_t ttdumpGDEF(SfntDataPtr pSfnt, const char *FullName)
{
    SfntDirEntry *e = nullptr;
    return ttdumpFrame<SfntGdefTable>(FullName, TTDUMP_OPEN_FIRST, [&](SfntGdefTable **g) {
        // A font without 'GDEF' gives TT_OK with a null g, so the file is written and says that
        // the table is absent. When g is set, e is set as well, and the body relies on that.
        return (e = ttdumpFind(pSfnt, "GDEF")) ? SfntExtIntGdef(e->ExtTable, g, e->length) : int16_t(TT_OK);
    }, SfntFreeIntGdef, [&](FILE *fp, SfntGdefTable *g) {
        if (!g) {
            ttdumpLine(fp, "    NO GDEF TABLE PRESENT");
            return;
        }
        gdefOpening(fp, e, g);
        ttdumpLinef(fp, "    Offset to class definition table for glyphs: %d ", (int)g->GlyphClassDefOff);
        ttdumpLinef(fp, "    Offset to list of glyphs with attachment: %d ", (int)g->AttachListOff);
        ttdumpLinef(fp, "    Offset to list of positioning points for ligature carets: %d ", (int)g->LigCaretListOff);
        ttdumpLinef(fp, "    Offset to class definition table for mark attachments: %d ", (int)g->MarkAttachClassDefOff);
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "    Offset to the table of mark set definitions: %d ", (int)g->MarkGlyphSetsDefOff);
        ttdumpLine(fp, nullptr);
        gdefSection(fp, "*********** Dump of Glyph ClassDefinition Table ********************",
                    "(End dump of Glyph ClassDefinition Table)", 3, [&](int b) {
            // The offset tells whether the font has this part; no class table is touched when it
            // is 0.
            if (g->GlyphClassDefOff == 0) {
                ttdumpIndentf(fp, b, "Offset is 0, No GlyphClassDefinition Table present");
                return;
            }
            ttdumpIndentf(fp, b, "Pre-defined class values are:");
            ttdumpLine(fp, nullptr);
            for (const char *c : {"    1: Simple glyph", "    2: Ligature glyph", "    3: Mark glyph", "    4: Component glyph"})
                ttdumpIndentf(fp, b, "%s", c);
            dumpClassDefinitionTableIndent(g->FormatOfGlyphClassDef, g->pGlyphClassDef, fp, b);
        });
        gdefSection(fp, "*********** Dump of AttachList ********************", "(End dump of AttachList) ", 4, [&](int b) {
            if (g->AttachListOff == 0) {
                ttdumpIndentf(fp, b, "Offset is 0, No AttachList present");
                return;
            }
            // The table is a member and not a pointer, so the offset tested above is the only sign
            // that it holds anything.
            const AttachListTable &a = g->AttachListTab;
            ttdumpIndentf(fp, b, "Dump of the AttachListTable");
            ttdumpIndentf(fp, b, "---------------------------");
            ttdumpIndentf(fp, b, "Offset to CoverageTable: %d", (int)a.CoverageOff);
            ttdumpIndentf(fp, b, "GlyphCount:              %d", (int)a.GlyphCount);
            ttdumpIndentf(fp, b, "Dump of Coverage Table follows:");
            dumpCoverageTableIndent(a.pCoverageTable, fp, 12);
            // The offsets come as one block and the attach point tables as a second one. Entry i
            // in both belongs to the glyph at index i of the coverage table.
            for (uint32_t i = 0; a.AttachPoint && i < a.GlyphCount; ++i)
                ttdumpIndentf(fp, b, "Offset to AttachPointTable:              %d", (int)a.AttachPoint[i]);
            for (uint32_t i = 0; a.pAttachPointTable && i < a.GlyphCount; ++i)
                ttdumpAttachPointTable(&a.pAttachPointTable[i], fp, b);
        });
        gdefSection(fp, "*********** Dump of LigatureCaretList ********************", "(End dump LigatureCaretList)", 4,
                    [&](int b) {
            // This part is held by pointer, so the offset and the pointer are both tested before
            // it is read.
            const LigCaretListTable *l = g->pLigCaretListTable;
            if (g->LigCaretListOff == 0 || !l) {
                ttdumpIndentf(fp, b, "Offset is 0, No LigCaretList present");
                return;
            }
            ttdumpIndentf(fp, b, "LigGlyphCount is %d", (int)l->LigGlyphCount);
            ttdumpLine(fp, nullptr);
            if (l->LigGlyphCount == 0)
                return;
            dumpCoverageTable(l->pCoverageTable, fp);
            ttdumpLine(fp, nullptr);
            // Entry i belongs to the ligature at coverage index i. Its caret values are the places
            // between the letters where a text cursor can stand.
            for (uint32_t i = 0; l->pLigGlyph && i < l->LigGlyphCount; ++i) {
                const LigGlyph &lg = l->pLigGlyph[i];
                ttdumpIndentf(fp, b, "Dump of LigatureGlyph %d ", (int)i);
                ttdumpIndentf(fp, b, "-------------------------");
                ttdumpIndentf(fp, b, "CaretCount %d ", (int)lg.CaretCount);
                for (uint32_t j = 0; lg.pCarValTab && j < lg.CaretCount; ++j) {
                    const CaretValueTable &c = lg.pCarValTab[j];
                    ttdumpIndentf(fp, b + 4, "Dump of CaretValueTable #%d at offset %d", (int)j,
                                  lg.CaretValueOff ? (int)lg.CaretValueOff[j] : 0);
                    ttdumpIndentf(fp, b + 4, "Format of CaretValueTable is %d", (int)c.CaretValueFormat);
                    // The format tells which members hold something: a coordinate, a contour
                    // point, or a coordinate with a device table. An unknown format is reported
                    // through ttMessage and leaves only the format line in the dump.
                    switch (c.CaretValueFormat) {
                    case 1:
                        ttdumpIndentf(fp, b + 4, "Coordinate: %d", (int)c.Coordinate);
                        break;
                    case 2:
                        ttdumpIndentf(fp, b + 4, "CaretValuePoint: %d", (int)c.CaretValuePoint);
                        break;
                    case 3:
                        ttdumpIndentf(fp, b + 4, "Coordinate: %d", (int)c.Coordinate);
                        ttdumpIndentf(fp, b + 4, "DeviceTableOff: %d", (int)c.DeviceTableOff);
                        dumpDeviceTable(&c.devtab, fp, 20);
                        break;
                    default:
                        ttMessage("unknown caret value format: %d\n", (int)c.CaretValueFormat);
                    }
                }
                ttdumpLine(fp, nullptr);
            }
        });
        gdefSection(fp, "*********** Dump of MarkAttachmentClassDef ********************", "(End dump MarkAttachmentClassDef)",
                    4, [&](int b) {
            if (g->MarkAttachClassDefOff != 0)
                dumpClassDefinitionTableIndent(g->FormatOfMarkAttachClassDef, g->pMarkAttachClassDef, fp, b);
            else
                ttdumpIndentf(fp, b, "Offset is 0, No MarkAttachClassDefinition table present.");
        });
        gdefSection(fp, "*********** Dump of MarkGlyphSetsTable ********************", "(End dump MarkGlyphSetsTable)", 2,
                    [&](int b) {
            const MarkGlyphSetsTable *m = g->pMarkGlyphSetsTable;
            if (g->MarkGlyphSetsDefOff == 0) {
                ttdumpIndentf(fp, b, "Offset is 0, No MarkGlyphSetsTable present.");
                return;
            }
            // Kept apart from the case above: here the font names a table, but there is no
            // converted one to list.
            if (!m) {
                ttdumpIndentf(fp, b, "Pointer is 0, MarkGlyphSetsTable data not available.");
                return;
            }
            ttdumpIndentf(fp, b, "MarkSetTableFormat is %d", (int)m->MarkSetTableFormat);
            ttdumpIndentf(fp, b, "MarkSetCount is %d", (int)m->MarkSetCount);
            ttdumpLine(fp, nullptr);
            // Lookups choose one of these sets by number, the MarkFilteringSet shown in the lookup
            // listings. The numbering starts at 0 in both.
            for (uint32_t i = 0; m->pCoverageTab && i < m->MarkSetCount; ++i) {
                ttdumpIndentf(fp, b, "MarkSet coverage table #%d:", (int)i);
                dumpCoverageTableIndent(&m->pCoverageTab[i], fp, 12);
            }
        });
    });
}

// ---------------------------------------------------------------------------
// BASE
// ---------------------------------------------------------------------------

int16_t dumpBaseCoordFormatx(const BaselineFormat *pBF, FILE *fp)
{
    // A null pointer counts as format 0, so the line with the format is written in any case.
    const uint16_t format = pBF ? pBF->BaseCoordFormat : 0;
    ttdumpLinef(fp, "\t\t\t\t Format of this BaseCoord is %d", (int)format);
    const void *f = pBF ? pBF->pFormatStruct : nullptr;
    // The format says which structure pFormatStruct points to. The coordinate is common to the
    // three; format 2 adds a point on a reference glyph and format 3 a device table. A known
    // format without its structure is reported as unknown, through ttMessage and not in the dump.
    if (format == 1 && f) {
        ttdumpLinef(fp, "\t\t\t\t X/Y value is %d", (int)static_cast<const BaseCoordFormat1 *>(f)->Coordinate);
    } else if (format == 2 && f) {
        const BaseCoordFormat2 *c = static_cast<const BaseCoordFormat2 *>(f);
        ttdumpLinef(fp, "\t\t\t\t X/Y value is %d", (int)c->Coordinate);
        ttdumpLinef(fp, "\t\t\t\t Reference Glyph ID is %d", (int)c->ReferenceGlyph);
        ttdumpLinef(fp, "\t\t\t\t Index of contour point on the reference glyph %d", (int)c->BaseCoordPoint);
    } else if (format == 3 && f) {
        const BaseCoordFormat3 *c = static_cast<const BaseCoordFormat3 *>(f);
        ttdumpLinef(fp, "\t\t\t\t X/Y value is %d", (int)c->Coordinate);
        ttdumpLinef(fp, "\t\t\t\t Offset to Device tagble for X or Y value is %d", (int)c->DeviceTableOff);
    } else {
        ttMessage("dumpBaseCoordFormatx: UNKNOWN FORMAT for BaseCoordFormat %d\n", (int)format);
    }
    return 0;
}

int16_t dumpBaseScriptTable(const BaseScriptTable *p, FILE *fp)
{
    char tag[5];
    ttdumpLinef(fp, "           Offset to BaseValuesTable %d", (int)p->BaseValues);
    // The baseline values and the default extents are members of the script table. Their offsets
    // tell whether they hold anything, so each is tested before its block is read.
    if (p->BaseValues) {
        ttdumpLinef(fp, "               Index Number of default baseline for this script %d", (int)p->BVT.DefaultIndex);
        ttdumpLinef(fp, "               Number of BaseCoord tables defined %d", (int)p->BVT.BaseCoordCount);
        // Entry j belongs to the baseline tag at position j in the tag list of the axis, and
        // DefaultIndex counts in the same way.
        for (uint32_t j = 0; p->BVT.pBLF && j < p->BVT.BaseCoordCount; ++j) {
            ttdumpLinef(fp, "                   offset to BaseCoord %d", (int)p->BVT.pBLF[j].Offset);
            dumpBaseCoordFormatx(&p->BVT.pBLF[j], fp);
        }
    }
    ttdumpLinef(fp, "           Offset to Default MinMaxTable %d", (int)p->DefaultMinMax);
    if (p->DefaultMinMax) {
        const MinMaxTable &m = p->MMT;
        ttdumpLinef(fp, "               Offset to BaseCoord table defining min ext value %d", (int)m.MinCoord.Offset);
        dumpBaseCoordFormatx(&m.MinCoord, fp);
        ttdumpLinef(fp, "               Offset to BaseCoord table defining max ext value %d", (int)m.MaxCoord.Offset);
        dumpBaseCoordFormatx(&m.MaxCoord, fp);
        ttdumpLinef(fp, "               Number of FeatMinMaxRecords %d", (int)m.FeatMinMaxCount);
        // Features can have extents of their own that replace the default ones above.
        for (uint32_t j = 0; m.pFeatMMR && j < m.FeatMinMaxCount; ++j) {
            const FeatMinMaxRecord &r = m.pFeatMMR[j];
            ttdumpTagText(r.FeatureTableTag, tag);
            ttdumpLinef(fp, "\t\t\tFeatMinMaxRec # %d Tag %s Off to BaseCoordTable (min) %d Off to BaseCoordTable (max) %d",
                        (int)j, tag, (int)r.MinCoord.Offset, (int)r.MaxCoord.Offset);
            ttdumpLine(fp, "\t\t\t\tBaseCoordTable defining minimum extent value");
            dumpBaseCoordFormatx(&r.MinCoord, fp);
            ttdumpLine(fp, "\t\t\t\tBaseCoordTable defining maximum extent value");
            dumpBaseCoordFormatx(&r.MaxCoord, fp);
        }
    }
    ttdumpLinef(fp, "           Number of BaseLangSysRecords %d", (int)p->BaseLangSysCount);
    ttdumpLine(fp, nullptr);
    // Lists the languages by tag and offset only; the extents behind the offset are not followed
    // here.
    for (uint32_t j = 0; p->BasLanSysRec && j < p->BaseLangSysCount; ++j) {
        ttdumpTagText(p->BasLanSysRec[j].tag, tag);
        ttdumpLinef(fp, "             Tag:  %s  Offset to MinMaxTable: %d\n", tag, (int)p->BasLanSysRec[j].MinMax);
    }
    return 0;
}

int16_t dumpAxisTable(const AxisTable *a, FILE *fp)
{
    char tag[5];
    ttdumpLinef(fp, "   Offset to BaseTagList table %d ", (int)a->BaseTagListOffset);
    ttdumpLinef(fp, "   Offset to BaseScriptList table %d ", (int)a->BaseScriptListOffset);
    ttdumpLine(fp, nullptr);
    // Either list can be absent. A missing tag list is noted and the scripts are still listed,
    // while a missing script list ends the axis, since nothing comes behind it.
    if (a->BaseTagListOffset) {
        ttdumpLinef(fp, "   BaseTagCount %d", (int)a->BasTagLisTab.BaseTagCount);
        for (uint32_t i = 0; a->BasTagLisTab.BaselineTag && i < a->BasTagLisTab.BaseTagCount; ++i) {
            ttdumpTagText(a->BasTagLisTab.BaselineTag[i], tag);
            ttdumpLinef(fp, "       Tag:  %s", tag);
        }
    } else {
        ttdumpLine(fp, "   No BaseTagListTable found");
    }
    if (!a->BaseScriptListOffset) {
        ttdumpLine(fp, "   No BaseScriptListTable found");
        return 0;
    }
    ttdumpLinef(fp, "   BaseScriptCount %d", (int)a->BasScriLisTab.BaseScriptCount);
    ttdumpLine(fp, nullptr);
    // One block for each script. The script table is a member of the record, so it can be listed
    // without another lookup.
    for (uint32_t i = 0; a->BasScriLisTab.BSR && i < a->BasScriLisTab.BaseScriptCount; ++i) {
        const BaseScriptRecord &r = a->BasScriLisTab.BSR[i];
        ttdumpTagText(r.tag, tag);
        ttdumpLinef(fp, "       Tag:  %s  Offset: %d", tag, (int)r.BaseScript);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "           List of BaseScriptTable");
        ttdumpLine(fp, "           -----------------------");
        dumpBaseScriptTable(&r.BST, fp);
    }
    return 0;
}

int16_t ttdumpBASE(SfntDataPtr pSfnt, const char *FullName)
{
    return ttdumpTable<SfntBaseTable>(pSfnt, FullName, "BASE", 46, SfntExtIntBase, SfntFreeIntBase, nullptr,
                                      [](FILE *fp, SfntDirEntry *e, SfntBaseTable *b) {
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, "   * 'BASE' - Baseline Table         *");
        ttdumpLine(fp, "   ***********************************");
        ttdumpLine(fp, nullptr);
        ttdumpPosition(fp, e);
        ttdumpLinef(fp, "   version:       %6.2f", ttdumpFixed(b->version));
        ttdumpLinef(fp, "   Offset to horizontal Axis Table:   %6d", (int)b->HorizAxis);
        ttdumpLinef(fp, "   Offset to vertical Axis Table:     %6d", (int)b->VertAxis);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
        // Each axis has its own offset, and a font may have one, both or neither. The listing says
        // for each whether it was found.
        if (b->HorizAxis) {
            ttdumpLine(fp, "   List of Horizontal Axis Table ");
            ttdumpLine(fp, "   ----------------------------- ");
            dumpAxisTable(&b->HorAxisTable, fp);
        } else {
            ttdumpLine(fp, "   No Horizontal Axis Table found");
            ttdumpLine(fp, "   ------------------------------ ");
        }
        if (b->VertAxis) {
            ttdumpLine(fp, "   List of Vertical Axis Table ");
            ttdumpLine(fp, "   --------------------------- ");
            dumpAxisTable(&b->VerAxisTable, fp);
        } else {
            ttdumpLine(fp, "   No Vertical Axis Table found");
            ttdumpLine(fp, "   ---------------------------- ");
        }
        ttdumpLine(fp, nullptr);
    });
}

// ---------------------------------------------------------------------------
// Embedded bitmaps (EBLC/EBDT)
// ---------------------------------------------------------------------------

const char *const TL_Error_Text[58] = {"Buffer too small !",
                                       "Bad Index !",
                                       "'post' table not found !",
                                       "'head' table not found !",
                                       "'loca' table not found !",
                                       "'maxp' table not found !",
                                       "'hmtx' table not found !",
                                       "'hhea' table not found !",
                                       "'glyp' table not found !",
                                       "'cmap' table not found !",
                                       "Can't open file !",
                                       "'name' table not found !",
                                       "'OS/2' table not found !",
                                       "'cvt' table not found !",
                                       "'fpgm' table not found !",
                                       "'hdmx' table not found !",
                                       "'kern' table not found !",
                                       "'LTSH' table not found !",
                                       "'prep' table not found !",
                                       "'WIN' table not found !",
                                       "Can't read file !",
                                       "'VDMX' table not found !",
                                       "'FOCA' table not found !",
                                       "'PCLT' table not found !",
                                       "ZYN Number not found !",
                                       "'mort' table not found !",
                                       "Character layout file ($lg/tt.cha) not found !",
                                       "'bsln' table not found !",
                                       "'fdsc' table not found !",
                                       "'feat' table not found !",
                                       "Can't write file !",
                                       "'cvar' table not found !",
                                       "'gvar' table not found !",
                                       "'fvar' table not found !",
                                       "'prop' table not found !",
                                       "'vmtx' table not found !",
                                       "'vhea' table not found !",
                                       "'trak' table not found !",
                                       "'opbd' table not found !",
                                       "'lcar' table not found !",
                                       "Can't close file !",
                                       "'just' table not found !",
                                       "ZYN_LINE_PRINTER environment not found !",
                                       "ZYN_PS_PRINTER environment not found !",
                                       "'EBLC' table not found !",
                                       "'EBDT' table not found !",
                                       "'gasp' table not found !",
                                       "'BASE' table not found !",
                                       "'GPOS' table not found !",
                                       "'GSUB' table not found !",
                                       " Allocation Failure !",
                                       "'HFMX' table not found !",
                                       "'CID' table not found !",
                                       "'BBOX' table not found !",
                                       "'ALMX' table not found !",
                                       "'FNAM' table not found !",
                                       "'VFMX' table not found !",
                                       "Unused Error Message   !"};

// ibit counts from 1, and bit 1 is the top bit of the first byte. Bit 10 gives k = 9, which is
// byte 1 shifted down by 7 - 1 = 6. Bit 0 and a null buffer give 0; the length of the buffer is
// not known here, so the caller has to stay inside it.
void ebdtgetbit(const uint8_t *bb, uint32_t ibit, uint32_t *black)
{
    if (!black)
        return;
    *black = 0;
    if (!bb || ibit == 0)
        return;
    const uint32_t k = ibit - 1;
    *black = (bb[k / 8] >> (7 - k % 8)) & 1u;
}

namespace
{

// One picture row after another: bit k of row r is bit rowStart(r) + c.
void bitPicture(const uint8_t *p, uint8_t width, uint8_t height, FILE *fp, bool byteAligned)
{
    if (!p)
        return;
    ttdumpLine(fp, nullptr);
    std::fputs("                ", fp);
    // Byte-aligned rows are padded to whole bytes. A width of 10 then takes 16 bits a row, so row
    // 1 starts at bit 16; without alignment it starts at bit 10.
    const uint32_t rowBits = byteAligned ? uint32_t((width + 7) / 8) * 8 : width;
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            uint32_t black = 0;
            // The 1 is added because ebdtgetbit counts bits from 1.
            ebdtgetbit(p, r * rowBits + c + 1, &black);
            std::fputc(black ? '*' : '.', fp);
        }
        ttdumpLine(fp, nullptr);
        // Indents the row that follows. It is written after the last row too, so whatever comes
        // next starts behind these blanks.
        std::fputs("                ", fp);
    }
}

// The bytes [o, o + n) of the EBDT table (o counted from its start, its
// version included); null when they are not all in the table.
const uint8_t *ebdtBytes(const SfntEbdtTable *t, uint64_t o, uint64_t n)
{
    // Gives an empty range an address. Null already means outside the table, so a bitmap with a
    // width or height of 0 needs another result.
    static const uint8_t none = 0;
    // bitmaps begins behind the 4-byte version, so table offset 4 is its first byte. The order of
    // the tests matters: o - 4 is formed only once o is at least 4, and the rest of the table only
    // once that lies inside it, so neither subtraction can go below zero.
    if (!t || o < 4 || o - 4 > t->filled_len || n > t->filled_len - (o - 4))
        return nullptr;
    if (n == 0)
        return &none;
    return t->bitmaps ? t->bitmaps + (o - 4) : nullptr;
}

// The bytes of a width x height bitmap of the image format (6 byte-aligned
// rows, every other format bit-aligned).
uint64_t bitmapBytes(uint16_t imageFormat, uint8_t width, uint8_t height)
{
    // A 10 x 3 bitmap takes 2 * 3 = 6 bytes with aligned rows, but only (30 + 7) / 8 = 4 bytes
    // when the rows follow each other bit by bit.
    if (imageFormat == 6)
        return uint64_t(height) * ((width + 7u) / 8u);
    return (uint64_t(width) * height + 7u) / 8u;
}

// The picture of the bitmap at table offset o, or the note line when it
// does not lie inside the table.
void imagePicture(const SfntEbdtTable *t, uint64_t o, uint16_t imageFormat, uint8_t width, uint8_t height, FILE *fp)
{
    // The whole bitmap is tested against the table once, so the single bits can be read later
    // without further tests.
    const uint8_t *p = ebdtBytes(t, o, bitmapBytes(imageFormat, width, height));
    if (!p) {
        ttdumpNote(fp);
        return;
    }
    // Has to agree with bitmapBytes: the same format number decides how many bytes were tested and
    // how the rows are walked. If only one of them changed, the reads could leave the tested
    // range.
    if (imageFormat == 6)
        ebdtdspbits8(p, width, height, fp);
    else
        ebdtdspbits(p, width, height, fp);
}

// Used for the metrics that index format 5 states once for all its glyphs and for those that stand
// before each image under index format 1.
void metricLines(FILE *fp, const bigGlyphMetrics &m)
{
    ttdumpLinef(fp, "             height           %8d", (int)m.height);
    ttdumpLinef(fp, "             width            %8d", (int)m.width);
    ttdumpLinef(fp, "             horiBearingX     %8d", (int)m.horiBearingX);
    ttdumpLinef(fp, "             horiBearingY     %8d", (int)m.horiBearingY);
    ttdumpLinef(fp, "             horiAdvance      %8d", (int)m.horiAdvance);
    ttdumpLinef(fp, "             vertBearingX     %8d", (int)m.vertBearingX);
    ttdumpLinef(fp, "             vertBearingY     %8d", (int)m.vertBearingY);
    ttdumpLinef(fp, "             vertAdvance      %8d", (int)m.vertAdvance);
}

// An image under index format 1: its eight bytes of big metrics, then the
// bitmap. Images with small metrics (formats 1 and 2) and composite images
// (8 and 9) do not have that layout and get the note line instead, as does
// an image that runs out of the table.
void indexFormat1Image(const SfntEbdtTable *t, uint64_t o, uint16_t imageFormat, FILE *fp)
{
    const uint8_t *m = nullptr;
    // The metrics are fetched in the last operand, so the table is looked at only for image
    // formats that get this far, and m is set when the branch is not taken.
    if (imageFormat == 1 || imageFormat == 2 || imageFormat == 8 || imageFormat == 9 || !(m = ebdtBytes(t, o, 8))) {
        ttdumpNote(fp);
        return;
    }
    // The bytes come straight from the raw image data, so each is assigned by hand. Sizes and
    // advances are unsigned; the four bearings are signed, so 0xFE means -2.
    bigGlyphMetrics g;
    g.height = m[0];
    g.width = m[1];
    g.horiBearingX = int8_t(m[2]);
    g.horiBearingY = int8_t(m[3]);
    g.horiAdvance = m[4];
    g.vertBearingX = int8_t(m[5]);
    g.vertBearingY = int8_t(m[6]);
    g.vertAdvance = m[7];
    metricLines(fp, g);
    // The bitmap starts behind the eight bytes of metrics, and its size comes from the values just
    // read.
    imagePicture(t, o + 8, imageFormat, g.width, g.height, fp);
}

// Ten values to a row, the first of a row with its own format; then two
// line ends.
template <typename V>
void tenToARow(FILE *fp, const V *values, uint32_t n, const char *firstFormat)
{
    for (uint32_t i = 0; i < n; ++i) {
        // firstFormat brings the indentation of a row and, like the other format, has to take one
        // int.
        std::fprintf(fp, i % 10 == 0 ? firstFormat : " %6d", (int)values[i]);
        // The line is ended right after the tenth value, so a count that is a multiple of ten is
        // followed by one more empty line than other counts are.
        if (i % 10 == 9)
            ttdumpLine(fp, nullptr);
    }
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, nullptr);
}

void indexSubtableListing(const indexSubTableArray &a, const indexSubHeader &h, uint32_t i,
                          const SfntEbdtTable *ebdt, FILE *fp)
{
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "             %d. Index Sub Table", (int)i);
    ttdumpLine(fp, "             -------------------------------");
    ttdumpLinef(fp, "             Index Format:                %d", (int)h.indexFormat);
    ttdumpLinef(fp, "             Image Format:                %d", (int)h.imageFormat);
    ttdumpLinef(fp, "             Image Data Offset:           %d", (int)h.imageDataOffset);
    ttdumpLine(fp, nullptr);
    if (h.indexFormat == 1 && h.indST1 && h.indST1->offsetArray) {
        // There is one offset more than there are glyphs, for the end of the last image: glyphs 10
        // to 12 have 4 offsets.
        const uint32_t n = uint32_t(a.lastGlyphIndex) - a.firstGlyphIndex + 2;
        const uint32_t *off = h.indST1->offsetArray;
        ttdumpLine(fp, "             Offsets:        ");
        tenToARow(fp, off, n, "             %6d");
        // Without bitmap data the listing stops after the index data.
        if (!ebdt)
            return;
        // Stops one short of n, because the last offset is an end and does not start an image.
        for (uint32_t j = 0; j + 1 < n; ++j) {
            ttdumpLinef(fp, " %6d", (int)off[j]);
            ttdumpLinef(fp, "          GlyphID (test)      %8d", (int)(a.firstGlyphIndex + j));
            // Offsets in the array count from the subtable's image data, which itself counts from
            // the start of 'EBDT'. The sum is made in 64 bits so that it cannot wrap before
            // ebdtBytes tests it.
            indexFormat1Image(ebdt, uint64_t(h.imageDataOffset) + off[j], h.imageFormat, fp);
        }
    } else if (h.indexFormat == 5 && h.indST5) {
        // In index format 5 all images have the same size and the same metrics, so no offsets are
        // stored. The glyph codes need not be consecutive, which is why they are listed.
        const indexSubTable5 &s = *h.indST5;
        ttdumpLinef(fp, "             image size       %8d", (int)s.imageSize);
        metricLines(fp, s.bigMetrics);
        ttdumpLinef(fp, "             numGlyphs        %8d", (int)s.numGlyphs);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "             Glyph Codes:        ");
        tenToARow(fp, s.glyphCodeArray, s.glyphCodeArray ? s.numGlyphs : 0, "           %6d");
        if (!ebdt)
            return;
        for (uint32_t j = 0; j < s.numGlyphs && s.glyphCodeArray; ++j) {
            ttdumpLinef(fp, " %6d", (int)s.glyphCodeArray[j]);
            // Image j is found by multiplying: with an image size of 20, image 3 starts 60 bytes
            // behind the subtable's image data.
            imagePicture(ebdt, uint64_t(h.imageDataOffset) + uint64_t(j) * s.imageSize, h.imageFormat,
                         s.bigMetrics.width, s.bigMetrics.height, fp);
        }
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, nullptr);
    } else {
        ttdumpLine(fp, "       Unimplemented Index Format !!!");
    }
}

const char *const kEbStars = "   ********************************************";

// Both tables converted (the codes 44, 45 or a converter's status).
// EBLC with its EBDT: 44 without EBLC, 45 without EBDT, else the converters'
// status; ebRelease frees both.
int16_t ebConvert(SfntDataPtr pSfnt, SfntEblcTable **eblc, SfntEbdtTable **ebdt)
{
    SfntDirEntry *l = ttdumpFind(pSfnt, "EBLC");
    if (!l)
        return 44;
    const int16_t st = SfntExtIntEblc(l->ExtTable, eblc, l->length);
    // Only a status that TTFailed counts as a failure stops here; any other lets the bitmap data
    // be converted too.
    if (TTFailed(st))
        return st;
    SfntDirEntry *d = ttdumpFind(pSfnt, "EBDT");
    // 'EBLC' is already converted at this point, so *eblc can hold a structure although the status
    // is 45. ebRelease takes both pointers for that reason.
    if (!d)
        return 45;
    return SfntExtIntEbdt(d->ExtTable, ebdt, d->length);
}

void ebRelease(SfntEblcTable **eblc, SfntEbdtTable **ebdt)
{
    SfntFreeIntEblc(eblc);
    SfntFreeIntEbdt(ebdt);
}

// s is the number to be shown. Callers pass their index plus 1, so the strikes count from 1 in the
// dump.
void strikeHeader(FILE *fp, uint32_t s)
{
    ttdumpLine(fp, nullptr);
    ttdumpLinef(fp, "   strike number %6d", (int)s);
    ttdumpLine(fp, "   --------------------");
    ttdumpLine(fp, nullptr);
}

void ebdtBanner(FILE *fp)
{
    ttdumpLine(fp, kEbStars);
    ttdumpLine(fp, "   **'EBDT' - embedded Bitmap Data Table     **");
    ttdumpLine(fp, kEbStars);
    ttdumpLine(fp, nullptr);
}

} // namespace

// The public form for bitmaps whose rows follow each other without padding, as in the image
// formats other than 6. The buffer has to hold all width * height bits.
void ebdtdspbits(const uint8_t *pbufdt, uint8_t width, uint8_t height, FILE *pDump)
{
    bitPicture(pbufdt, width, height, pDump, false);
}

// The public form for image format 6, where each row starts on a new byte.
void ebdtdspbits8(const uint8_t *pbufdt, uint8_t width, uint8_t height, FILE *pDump)
{
    bitPicture(pbufdt, width, height, pDump, true);
}

void eblcdumpmetrics(const sbitLineMetrics *m, FILE *fp)
{
    ttdumpLinef(fp, "           ascender:                 %8d", (int)m->ascender);
    ttdumpLinef(fp, "           descender:                %8d", (int)m->descender);
    ttdumpLinef(fp, "           widthMax:                 %8d", (int)m->widthMax);
    ttdumpLinef(fp, "           caretSlopeNumerator:      %8d", (int)m->caretSlopeNumerator);
    ttdumpLinef(fp, "           caretSlopeDenominator:    %8d", (int)m->caretSlopeDenominator);
    ttdumpLinef(fp, "           caretOffset:              %8d", (int)m->caretOffset);
    ttdumpLinef(fp, "           minOriginSB:              %8d", (int)m->minOriginSB);
    ttdumpLinef(fp, "           minAdvanceSB:             %8d", (int)m->minAdvanceSB);
    ttdumpLinef(fp, "           maxBeforeBL:              %8d", (int)m->maxBeforeBL);
    ttdumpLinef(fp, "           minAfterBL:               %8d", (int)m->minAfterBL);
    ttdumpLinef(fp, "           pad1:                     %8d", (int)m->pad1);
    ttdumpLinef(fp, "           pad2:                     %8d", (int)m->pad2);
}

// Lists one strike, that is, the bitmaps for one pixel size: its header fields first, then the
// glyph ranges, then each index subtable with its images. Without pEbdt the images are left out
// and the rest is unchanged.
void eblcdumpstrike(const bitmapSizeTable *b, const SfntEbdtTable *pEbdt, FILE *fp)
{
    ttdumpLinef(fp, "       indexSubTableArrayOffset:     %8d", (int)b->indexSubTableArrayOffset);
    ttdumpLinef(fp, "       indexTableSize:               %8d", (int)b->indexTableSize);
    ttdumpLinef(fp, "       NumberOfIndexSubTables:       %8d", (int)b->numberOfIndexSubTables);
    ttdumpLinef(fp, "       colorRef:                     %8d", (int)b->colorRef);
    ttdumpLine(fp, "       horizontal line metrics:");
    eblcdumpmetrics(&b->hori, fp);
    ttdumpLine(fp, "       vertical line metrics:");
    eblcdumpmetrics(&b->vert, fp);
    ttdumpLinef(fp, "       startGlyphIndex:              %8d", (int)b->startGlyphIndex);
    ttdumpLinef(fp, "       endGlyphIndex:                %8d", (int)b->endGlyphIndex);
    ttdumpLinef(fp, "       horizontal pixels per em:     %8d", (int)b->ppemX);
    ttdumpLinef(fp, "       vertical pixels per em:       %8d", (int)b->ppemY);
    ttdumpLinef(fp, "       bitDepth:                     %8d", (int)b->bitDepth);
    ttdumpLinef(fp, "       flags:                        %8d", (int)b->flags);
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "       List Of Index Sub Table Arrays:");
    ttdumpLine(fp, nullptr);
    ttdumpLine(fp, "             #  firstGlyph  lastGlyph  AddOffset");
    ttdumpLine(fp, "           -------------------------------------");
    // An entry is spread over two arrays, the glyph range in indSTA and the format and offsets in
    // indSHD. If either is missing, no subtable is listed.
    const uint32_t n = b->indSTA && b->indSHD ? b->numberOfIndexSubTables : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const indexSubTableArray &a = b->indSTA[i];
        ttdumpLinef(fp, "          %4d      %6d     %6d     %6d", (int)(i + 1), (int)a.firstGlyphIndex,
                    (int)a.lastGlyphIndex, (int)a.additionalOffsetToIndexSubtable);
    }
    ttdumpLine(fp, " ");
    ttdumpLine(fp, "       List Of Index Sub Tables:");
    // A second pass over the same entries, numbered from 1 as in the overview table above, so that
    // the two can be matched.
    for (uint32_t i = 0; i < n; ++i)
        indexSubtableListing(b->indSTA[i], b->indSHD[i], i + 1, pEbdt, fp);
}

// Shows the images of one glyph within a strike. The subtables are all searched, so a glyph that
// is in none of them leaves only the two lines with the pixel sizes.
void ebdtdumpstrike(const bitmapSizeTable *b, const SfntEbdtTable *pEbdt, uint16_t glyphindex, FILE *fp)
{
    ttdumpLinef(fp, "       horizontal pixels per em:     %8d", (int)b->ppemX);
    ttdumpLinef(fp, "       vertical pixels per em:       %8d", (int)b->ppemY);
    const uint32_t n = b->indSTA && b->indSHD ? b->numberOfIndexSubTables : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const indexSubTableArray &a = b->indSTA[i];
        const indexSubHeader &h = b->indSHD[i];
        if (h.indexFormat == 1 && h.indST1 && h.indST1->offsetArray) {
            // Format 1 covers consecutive glyphs, so the range test is enough and the distance
            // from the first glyph is the index: glyph 12 in a range that starts at 10 uses
            // offsetArray[2].
            if (glyphindex >= a.firstGlyphIndex && glyphindex <= a.lastGlyphIndex)
                indexFormat1Image(pEbdt, uint64_t(h.imageDataOffset) + h.indST1->offsetArray[glyphindex - a.firstGlyphIndex],
                                  h.imageFormat, fp);
        } else if (h.indexFormat == 5 && h.indST5) {
            const indexSubTable5 &s = *h.indST5;
            // The glyphs of format 5 are listed by number and may have gaps, so the array is
            // searched. The position j finds the image, not the glyph number.
            for (uint32_t j = 0; j < s.numGlyphs && s.glyphCodeArray; ++j) {
                if (s.glyphCodeArray[j] != glyphindex)
                    continue;
                ttdumpLinef(fp, "             image size       %8d", (int)s.imageSize);
                metricLines(fp, s.bigMetrics);
                ttdumpLinef(fp, " %6d", (int)glyphindex);
                imagePicture(pEbdt, uint64_t(h.imageDataOffset) + uint64_t(j) * s.imageSize, h.imageFormat,
                             s.bigMetrics.width, s.bigMetrics.height, fp);
                ttdumpLine(fp, nullptr);
            }
        } else {
            ttdumpLine(fp, "       Unimplemented Index Format !!!");
        }
    }
}

int16_t ttdumpEBLC(SfntDataPtr pSfnt, const char *FullName)
{
    // The frame carries one converted structure, the 'EBLC' table. The bitmap data is kept here,
    // and the lambdas reach it by reference to fill, read and free it.
    SfntEbdtTable *ebdt = nullptr;
    return ttdumpFrame<SfntEblcTable>(FullName, TTDUMP_CONVERT_FIRST,
                                      [&](SfntEblcTable **eblc) { return ebConvert(pSfnt, eblc, &ebdt); },
                                      [&](SfntEblcTable **eblc) { ebRelease(eblc, &ebdt); },
                                      [&](FILE *fp, SfntEblcTable *eblc) {
        ttdumpLine(fp, kEbStars);
        ttdumpLine(fp, "   **'EBLC' - embedded Bitmap Location Table **");
        ttdumpLine(fp, "   **'EBDT' - embedded Bitmap Data Table     **");
        ttdumpLine(fp, kEbStars);
        ttdumpLine(fp, nullptr);
        ttdumpLine(fp, "   Embedded Bitmap Location Table header");
        ttdumpLine(fp, "   -------------------------------------");
        ttdumpLine(fp, nullptr);
        ttdumpLinef(fp, "   Version  :               %6.4f", ttdumpFixed(eblc->version));
        ttdumpLinef(fp, "   # strikes:               %6d", (int)eblc->numSizes);
        ttdumpLine(fp, nullptr);
        for (uint32_t s = 0; s < eblc->numSizes && eblc->subTables; ++s) {
            strikeHeader(fp, s + 1);
            // The strikes say where the images are and the bitmap data holds them, so both
            // structures are needed for the pictures.
            eblcdumpstrike(&eblc->subTables[s], ebdt, fp);
        }
    });
}

int16_t ttdumprangeEBDT(SfntDataPtr pSfnt, const char *FullName, uint16_t first, uint16_t last)
{
    // The file is opened first; tables that cannot be had give their status
    // text in the file.
    SfntEbdtTable *ebdt = nullptr;
    // Keeps the real status of the conversion, while the converting step reports TT_OK so that the
    // body runs and can write the text.
    int16_t tables = TT_OK;
    return ttdumpFrame<SfntEblcTable>(FullName, TTDUMP_OPEN_FIRST, [&](SfntEblcTable **eblc) {
        tables = ebConvert(pSfnt, eblc, &ebdt);
        return int16_t(TT_OK);
    }, [&](SfntEblcTable **eblc) { ebRelease(eblc, &ebdt); }, [&](FILE *fp, SfntEblcTable *eblc) {
        // When the tables could not be had, eblc may not be set, so the body has to return before
        // it is used. The kept status becomes the result.
        if (tables != TT_OK) {
            // TL_Error_Text has 58 entries, so 57 is the last index. 44 gives the text for 'EBLC'
            // and 45 the one for 'EBDT'; a status outside the range is returned without a text.
            if (tables >= 1 && tables <= 57)
                ttdumpLine(fp, TL_Error_Text[tables]);
            return tables;
        }
        ebdtBanner(fp);
        for (uint32_t s = 0; s < eblc->numSizes && eblc->subTables; ++s) {
            strikeHeader(fp, s + 1);
            // last is not included: 10 and 12 list glyphs 10 and 11, and equal values list none.
            // The glyph loop is inside the strike loop, so the range is gone through once for each
            // pixel size.
            for (uint32_t g = first; g < last; ++g) {
                ttdumpLine(fp, "      *****************************************");
                ttdumpLinef(fp, "      ************ glyph [%6d] *************", (int)g);
                ttdumpLine(fp, "      *****************************************");
                ttdumpLine(fp, nullptr);
                ebdtdumpstrike(&eblc->subTables[s], ebdt, uint16_t(g), fp);
                ttdumpLine(fp, nullptr);
            }
        }
        return int16_t(TT_OK);
    });
}

int16_t ttdumpEBDT(SfntDataPtr pSfnt, const char *FullName, uint16_t glyphindex)
{
    SfntEbdtTable *ebdt = nullptr;
    // Follows one glyph through all strikes. Here the status of ebConvert is the result of the
    // converting step itself, so a font without the tables ends with 44 or 45; no text is written
    // for it as in ttdumprangeEBDT.
    return ttdumpFrame<SfntEblcTable>(FullName, TTDUMP_CONVERT_FIRST,
                                      [&](SfntEblcTable **eblc) { return ebConvert(pSfnt, eblc, &ebdt); },
                                      [&](SfntEblcTable **eblc) { ebRelease(eblc, &ebdt); },
                                      [&](FILE *fp, SfntEblcTable *eblc) {
        ebdtBanner(fp);
        for (uint32_t s = 0; s < eblc->numSizes && eblc->subTables; ++s) {
            strikeHeader(fp, s + 1);
            // Called for each strike whether or not it has the glyph, so the pixel sizes of
            // strikes without it appear in the dump too.
            ebdtdumpstrike(&eblc->subTables[s], ebdt, glyphindex, fp);
        }
    });
}
