// Text dumps of TrueType glyph outlines: one glyph with its contours,
// instructions or components and the absolute coordinates of its points.
#include "ttdumpglyf.h"

#include <vector>

#include "ttdump.h"
#include "ttgeticode.h"
#include "ttglyf.h"
#include "ttglyfbridge.h"
#include "tthead.h"
#include "ttmaxp.h"

namespace
{

// Byte-wise read, so p needs no alignment. Callers check first that both bytes lie inside the
// record or table; the bytes 01 2C give 300.
uint16_t be16(const uint8_t *p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

uint32_t be32(const uint8_t *p)
{
    // Each high byte is widened before its shift, because a byte of 0x80 or more shifted by 24 as
    // a plain int would run into the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The point store of one glyph body, sized to what the glyph needs: flag
// byte, label (12 contour start, 13 on the curve, 14 off the curve) and
// absolute coordinates per entry, every contour closed by a copy of its
// first point.
struct PointStore {
    // The four arrays are resized together and share one index: entry k is flag[k], label[k], x[k]
    // and y[k].
    std::vector<uint8_t> flag;
    std::vector<int16_t> label;
    std::vector<float> x, y;
    // add() does not move this index; the caller does so after a successful add. Entries of a
    // record that failed to unpack therefore stay beyond last and are overwritten by the next
    // component.
    int32_t last = -1;  // index of the last filled entry

    // Unpacks a simple glyph record at entry `from`; the number of entries
    // written (0 for a glyph without contours), -1 for a record that does
    // not unpack.
    int32_t add(const uint8_t *record, uint32_t length, int32_t from)
    {
        const int16_t contours = SfntGetExtGlyphNumberOfContours(record, length);
        if (contours <= 0)
            return 0;
        // Room for the points, one closing copy per contour and one more entry: two contours with
        // 4 and 3 points ask for 7 + 2 + 1 = 10.
        const int32_t need = int32_t(SfntGetExtGlyphNumberOfPoints(record, length)) + contours + 1;
        const size_t size = size_t(from) + size_t(need);
        // The resize keeps the entries below `from` but may move the arrays, so the data()
        // pointers below are taken after it.
        flag.resize(size), label.resize(size), x.resize(size), y.resize(size);
        int16_t st = 0;
        const int32_t r = getglyfdata(record, length, flag.data() + from, label.data() + from, x.data() + from,
                                      y.data() + from, need, &st);
        return r < 0 || st ? -1 : r + 1;
    }
    // The entry of point p among entries [first, end]: the closing copies of
    // the contours are not counted. -1 when there is no such point.
    int32_t entryOf(int32_t p, int32_t first, int32_t end) const
    {
        int32_t n = 0;
        for (int32_t k = first; k <= end; ++k) {
            // The test for k == end comes first, so label[k + 1] is not read past the range. With
            // contours of 3 and 2 points in entries 0 to 3 and 4 to 6, entries 3 and 6 are closing
            // copies, and point 3 is entry 4.
            const bool closing = k == end || label[k + 1] == 12;
            if (closing)
                continue;
            if (n++ == p)
                return k;
        }
        return -1;
    }
};

// Each text is padded to 13 characters so that the coordinate columns line up.
const char *labelText(int16_t label)
{
    switch (label) {
    case 12: return "START_POINT  ";
    case 13: return "CORNER_POINT ";
    case 14: return "CURVE_POINT  ";
    case 15: return "TANGENT_POINT";
    default: return "?            ";
    }
}

void instructionSection(FILE *fp, const uint8_t *record, uint32_t length, uint32_t at)
{
    // The sum is formed in 64 bits so that a large offset cannot wrap round and pass the test.
    if (uint64_t(at) + 2 > length) {
        ttdumpNote(fp);
        return;
    }
    const uint16_t n = be16(record + at);
    std::fputc('\n', fp);
    std::fprintf(fp, "   InstructionLength [bytes]: %6d\n", (int)int16_t(n));
    std::fputs("\n   Instructions:\n   -------------\n\n", fp);
    // The length and the heading are already written here, so a glyph whose program is cut short
    // still shows the length it claims, followed by the note.
    if (uint64_t(at) + 2 + n > length) {
        ttdumpNote(fp);
        return;
    }
    ttdumpInstructions(fp, record + at + 2, record + at + 2 + n);
}

// The components of a composite record, placing their points in the store;
// where the records run past the glyph the note line ends the list.
void composite(const TTDumpGlyphData &d, const uint8_t *record, uint32_t length, PointStore &store, FILE *fp)
{
    std::fputs("   Composite character\n   -------------------\n\n", fp);
    // The component records start behind the contour count and the four bounding box words, 10
    // bytes in all. The caller has checked that these exist.
    uint32_t pos = 10;
    uint16_t flags = 0;
    do {
        // The order of the two tests matters: the flags may only be read once 4 bytes are known to
        // be there, and the flags decide how long the whole component record is.
        if (uint64_t(pos) + 4 > length || uint64_t(pos) + ttglyfPartLength(be16(record + pos)) > length) {
            ttdumpNote(fp);
            return;
        }
        flags = be16(record + pos);
        const uint16_t glyph = be16(record + pos + 2);
        int32_t a1, a2;
        const uint8_t *args = record + pos + 4;
        // Bit 0x0001 selects words over bytes, bit 0x0002 signed offsets over unsigned point
        // numbers. The byte 0xFE is the offset -2 or the point 254.
        if (flags & 0x0001) {
            a1 = (flags & 0x0002) ? int32_t(int16_t(be16(args))) : int32_t(be16(args));
            a2 = (flags & 0x0002) ? int32_t(int16_t(be16(args + 2))) : int32_t(be16(args + 2));
        } else {
            a1 = (flags & 0x0002) ? int32_t(int8_t(args[0])) : int32_t(args[0]);
            a2 = (flags & 0x0002) ? int32_t(int8_t(args[1])) : int32_t(args[1]);
        }
        // The position moves on before any `continue` below. A `continue` jumps to the loop
        // condition, so a component without usable points is passed over and the next one is still
        // read from the right place.
        pos += ttglyfPartLength(flags);
        std::fprintf(fp, "   Flags[hex]:           %6x\n", (unsigned)flags);
        std::fprintf(fp, "   Index:                %6d\n", (int)glyph);
        std::fprintf(fp, "   Argument 1:           %6d\n", (int)a1);
        std::fprintf(fp, "   Argument 2:           %6d\n\n", (int)a2);
        std::fputs((flags & 0x0002) ? "   Arguments are values !\n\n" : "   Arguments are points !\n\n", fp);
        if (flags & 0x0200)
            std::fprintf(fp, "   Use metrics of index: %6d\n\n", (int)glyph);
        if (flags & 0x0008)
            std::fputs("   Scale this part !\n\n", fp);
        else if (flags & 0x0040)
            std::fputs("   Scale this part in x and y !\n\n", fp);
        else if (flags & 0x0080)
            std::fputs("   Use 2x2 matrix for this part !\n\n", fp);
        // The component's points: simple glyphs only (one level deep).
        const uint8_t *part = nullptr;
        uint32_t partLength = 0;
        if (!ttdumpGlyphRecord(d, glyph, &part, &partLength)) {
            ttdumpNote(fp);
            continue;
        }
        if (partLength == 0 || SfntGetExtGlyphNumberOfContours(part, partLength) < 0)
            continue;
        // With no points stored yet there is nothing to match against, so a first component with
        // point arguments keeps its own coordinates.
        const bool empty = store.last < 0;
        const int32_t from = store.last + 1;
        const int32_t added = store.add(part, partLength, from);
        if (added < 0) {
            ttdumpNote(fp);
            continue;
        }
        if (added == 0)
            continue;
        const int32_t end = from + added - 1;
        float dx = 0, dy = 0;
        if (flags & 0x0002) {
            dx = float(a1), dy = float(a2);
        } else if (!empty) {
            // A point of the earlier components meets a point of this one;
            // points that do not exist leave the component where it is.
            const int32_t p1 = store.entryOf(a1, 0, from - 1), p2 = store.entryOf(a2, from, end);
            // The first number counts through all earlier components, the second through this one
            // only. If p1 is at (300, 50) and p2 at (100, 20), the component moves by (200, 30)
            // and the two points coincide.
            if (p1 >= 0 && p2 >= 0)
                dx = store.x[p1] - store.x[p2], dy = store.y[p1] - store.y[p2];
        }
        // The closing copies are moved as well, which keeps each contour closed.
        for (int32_t k = from; k <= end; ++k)
            store.x[k] += dx, store.y[k] += dy;
        store.last = end;
    } while (flags & 0x0020);
    // Only the flags of the last component decide this, and pos then stands right behind its
    // record, where the instruction length is.
    if (flags & 0x0100)
        instructionSection(fp, record, length, pos);
}

} // namespace

bool ttdumpGlyphRecord(const TTDumpGlyphData &d, uint32_t g, const uint8_t **record, uint32_t *length)
{
    *record = nullptr;
    *length = 0;
    if (!d.loca || !d.glyf)
        return false;
    uint64_t start, next;
    if (d.format == 1) {
        // Entries g and g + 1 are both read, as the second marks the end of the glyph. Glyph 3 in
        // the long format needs bytes 12 to 19, so at least 20 bytes of 'loca'.
        if ((uint64_t(g) + 2) * 4 > d.locaLength)
            return false;
        start = be32(d.loca + 4 * size_t(g));
        next = be32(d.loca + 4 * size_t(g) + 4);
    } else {
        if ((uint64_t(g) + 2) * 2 > d.locaLength)
            return false;
        // Short entries hold half the byte offset: a stored 291 stands for 582.
        start = 2u * uint64_t(be16(d.loca + 2 * size_t(g)));
        next = 2u * uint64_t(be16(d.loca + 2 * size_t(g) + 2));
    }
    // Together the two tests also bound start, since start <= next <= glyfLength. Equal offsets
    // pass and give the empty glyph.
    if (next < start || next > d.glyfLength)
        return false;
    *record = d.glyf + start;
    *length = uint32_t(next - start);
    return true;
}

int16_t dumpglyfdata(SfntDataPtr, const TTDumpGlyphData &d, const uint8_t *record, uint32_t length, FILE *fp)
{
    PointStore store;
    const int16_t contours = length >= 10 ? int16_t(be16(record)) : 0;
    if (length < 10) {
        ttdumpNote(fp);
    } else if (contours >= 0) {
        // With 3 contours the end points fill bytes 10 to 15. Only these are checked here;
        // instructionSection checks the length word at 16 itself.
        bool inside = uint64_t(10) + 2u * uint64_t(contours) <= length;
        for (int32_t j = 0; inside && j < contours; ++j)
            std::fprintf(fp, "   EndPtsOfContours[%6d]:  %6d\n", (int)j, (int)be16(record + 10 + 2 * j));
        if (!inside) {
            ttdumpNote(fp);
        } else {
            instructionSection(fp, record, length, 10u + 2u * uint32_t(contours));
            std::fputs("\n\n", fp);
            const int32_t added = store.add(record, length, 0);
            if (added < 0)
                ttdumpNote(fp);
            else
                store.last = added - 1;
        }
    } else {
        composite(d, record, length, store, fp);
    }
    // The last entry is the closing copy of the last contour. The loop below stops before it, so
    // it is not printed.
    const int32_t L = store.last > 0 ? store.last : 0;
    std::fputc('\n', fp);
    std::fputs("   -------------------------------\n   Absolute Character Coordinates:\n"
               "   -------------------------------\n\n",
               fp);
    std::fputs("   Index:      Label:                X:           Y:\n"
               "   -----------------------------------------------------\n\n",
               fp);
    std::fprintf(fp, "   %3d. Contour:\n   -------------\n", 1);
    int32_t c = 0;
    for (int32_t k = 0; k < L; ++k) {
        // Entry k is a closing copy when a start point follows. It is skipped and the new contour
        // begins. For entries 0 to 3 and 4 to 6 the loop prints 0, 1, 2, then entry 4 as index 3
        // and entry 5 as index 4.
        if (k > 0 && store.label[k + 1] == 12) {
            ++k;
            ++c;
            std::fprintf(fp, "\n   %3d. Contour:\n   -------------\n", (int)(c + 1));
        }
        // Subtracting the c closing copies passed so far gives the point number that entryOf()
        // counts by.
        std::fprintf(fp, "   %4d          %s    %8.2f    %8.2f\n", (int)(k - c), labelText(store.label[k]),
                     (double)store.x[k], (double)store.y[k]);
    }
    return 0;
}

int16_t ttdumpglyf(SfntDataPtr pSfnt, const char *FullName, uint16_t i)
{
    // Shared by the two callbacks: the first fills it from 'head', 'loca' and 'glyf', the second
    // reads it. It only borrows the table bytes, and nothing is freed here.
    TTDumpGlyphData d{};
    return ttdumpFrame(FullName, TTDUMP_OPEN_FIRST, [&] {
        const int16_t st = ttdumpNeeded<SfntFontHeader>(pSfnt, "head", 3, SfntExtIntHead, SfntFreeIntHead,
                                                        [&](const SfntFontHeader *h) { d.format = h->indexToLocFormat; });
        if (st != TT_OK)
            return st;
        SfntDirEntry *le = ttdumpFind(pSfnt, "loca");
        if (!le)
            return int16_t(4);
        SfntDirEntry *ge = ttdumpFind(pSfnt, "glyf");
        if (!ge)
            return int16_t(8);
        d.loca = le->ExtTable, d.locaLength = le->length, d.glyf = ge->ExtTable, d.glyfLength = ge->length;
        return int16_t(TT_OK);
    }, [&](FILE *fp) {
        const uint8_t *record = nullptr;
        uint32_t length = 0;
        const bool inside = ttdumpGlyphRecord(d, i, &record, &length);
        // Length 0 alone does not mean empty, since a glyph outside the tables gives 0 too;
        // `inside` tells them apart.
        if (inside && length == 0) {
            ttdumpLine(fp, "   ****************************************");
            ttdumpLinef(fp, "   ******* glyph [%6d] is empty ********", (int)i);
            ttdumpLine(fp, "   ****************************************");
            ttdumpLine(fp, nullptr);
        } else {
            ttdumpLine(fp, nullptr);
            ttdumpLine(fp, "   ****************************************");
            ttdumpLinef(fp, "   ************ glyph [%6d] ************", (int)i);
            ttdumpLine(fp, "   ****************************************");
            ttdumpLine(fp, nullptr);
            if (inside)
                dumpglyfdata(pSfnt, d, record, length, fp);
            else
                ttdumpNote(fp);
            std::fputs("\n\n", fp);
        }
        ttdumpLine(fp, nullptr);
    });
}

int16_t ttdumpallglyfs(SfntDataPtr pSfnt, const char *FullName)
{
    uint16_t n = 0;
    const int16_t st = ttdumpFrame(FullName, TTDUMP_OPEN_FIRST, [&] {
        return ttdumpNeeded<SfntMaxProfile>(pSfnt, "maxp", 5, SfntExtIntMaxpNew, SfntFreeIntMaxp,
                                            [&](const SfntMaxProfile *m) { n = m->numGlyphs; });
    }, [](FILE *fp) {
        ttdumpLine(fp, "   ****************************************");
        ttdumpLine(fp, "   ********* List of all Glyphs ***********");
        ttdumpLine(fp, "   ****************************************");
        ttdumpLine(fp, nullptr);
    });
    // Without the heading (no file, no 'maxp') no glyph is listed; the
    // result is the heading's status.
    if (st != TTDUMP_OK && st != TTDUMP_CLOSE_ERR)
        return st;
    // The status of a single glyph is dropped, so one that cannot be dumped does not stop the
    // list.
    for (uint32_t i = 0; i < n; ++i)
        ttdumpglyf(pSfnt, FullName, uint16_t(i));
    return st;
}
