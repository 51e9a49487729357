/*
 * Holds a character database in memory, where each code point has a record of tag and value
 * strings, and converts it between tab-separated text and a compact binary form. Both readers fill
 * the same UNIHAN_INFO: the text reader goes through unihan_insert, which finds records with a
 * hash index, while the binary reader builds the arrays directly and leaves the index to be made
 * on demand. The keyword table ukw links the two forms, turning tags into the numbers stored in
 * the binary file and back. Lookups scan the records and need no index. A UNIHAN_INFO must start
 * zeroed, and code that reorders its records has to drop the index.
 */
#include "unihan.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "lib_save.h"
#include "sfnt.h"
#include "tablefile.h"
#include "ttcursor.h"
#include "ttmessage.h"
#include "ttutil.h"
#include "zynmalloc.h"

namespace {

// Size of the tag statistics arrays. collectTags ignores further distinct tags once this many are
// held, but goes on counting those it has.
const int32_t kMaxTagStats = 200;
// The binary form writes lengths and field counts through int16_t, and this is the largest value
// that type holds.
const size_t kMaxField = 32767;

// Code point to record position, so that inserting many lines stays linear.
struct UnihanIndex {
    size_t capacity = 0;
    std::unordered_map<int32_t, int32_t> pos;
};

// Returns an index that matches the records, building one when none exists or when its size
// differs from num_unicodes. The size is the only test made: a change that keeps the count but
// moves records goes unnoticed, so such code must call dropIndex, as unihan_sort does.
UnihanIndex *indexOf(UNIHAN_INFO *u)
{
    UnihanIndex *ix = static_cast<UnihanIndex *>(u->index);
    if (ix && ix->pos.size() == (size_t)u->num_unicodes)
        return ix;
    delete ix;
    ix = new UnihanIndex;
    // The true size of the array is not known here, so the records in use are taken as its
    // capacity. With 300 records just loaded from a binary file, the next new code point makes
    // unihan_insert reallocate to 600.
    ix->capacity = (size_t)u->num_unicodes;
    // emplace keeps an existing entry, so if a code point occurs twice the index points to its
    // first record, the same one findRecord returns.
    for (int32_t i = 0; i < u->num_unicodes; ++i)
        ix->pos.emplace(u->ui[i].unicode, i);
    u->index = ix;
    return ix;
}

// index is an untyped pointer in UNIHAN_INFO; the cast is needed so that delete runs the
// destructor and releases the map. The null left behind makes the next indexOf build a fresh
// index.
void dropIndex(UNIHAN_INFO *u)
{
    delete static_cast<UnihanIndex *>(u->index);
    u->index = nullptr;
}

// A linear scan that works whether or not an index exists and in any record order. The pointer it
// returns goes into the ui array, so it is valid only until a record is added, the array is sorted
// or the data is freed.
UNICODE_INFO *findRecord(UNIHAN_INFO *u, int32_t unicode)
{
    for (int32_t i = 0; i < u->num_unicodes; ++i)
        if (u->ui[i].unicode == unicode)
            return &u->ui[i];
    return nullptr;
}

// Releases the strings of the first num_fields entries, then the array. The binary reader relies
// on this: it raises num_fields only after both strings of a field are stored, so a half-read
// record can be released here.
void freeRecord(UNICODE_INFO *r)
{
    for (int32_t f = 0; r->field && f < r->num_fields; ++f) {
        free(r->field[f].field_tag);
        free(r->field[f].field_value);
    }
    free(r->field);
    r->field = nullptr;
    r->num_fields = 0;
}

// Empties the structure but does not free the UNIHAN_INFO itself. With the count at 0 and both
// pointers null, it can be filled again through unihan_insert.
void freeAll(UNIHAN_INFO *u)
{
    for (int32_t i = 0; u->ui && i < u->num_unicodes; ++i)
        freeRecord(&u->ui[i]);
    free(u->ui);
    u->ui = nullptr;
    u->num_unicodes = 0;
    dropIndex(u);
}

// Counts how often each tag occurs and returns the number of distinct tags, sorted by name. stats
// must have room for kMaxTagStats entries. The tag pointers are borrowed from the records, so the
// result must not outlive them. For records with tags A, B and A, the result is A with 2 and B
// with 1.
int32_t collectTags(UNIHAN_INFO *u, TAG_STAT *stats)
{
    int32_t n = 0;
    for (int32_t i = 0; i < u->num_unicodes; ++i)
        for (int32_t f = 0; f < u->ui[i].num_fields; ++f) {
            const char *tag = u->ui[i].field[f].field_tag;
            int32_t k = 0;
            // Searching linearly is affordable because n never exceeds kMaxTagStats. While
            // counting, the array is in order of first appearance; it is sorted only at the end.
            while (k < n && strcmp(stats[k].tag, tag) != 0)
                ++k;
            if (k < n)
                stats[k].how_often++;
            else if (n < kMaxTagStats) {
                stats[n].tag = tag;
                stats[n].how_often = 1;
                ++n;
            }
        }
    qsort(stats, (size_t)n, sizeof(TAG_STAT), tagstat_compare);
    return n;
}

} // namespace

// Returns 0 for a null or unknown tag. The table's first entry also has the number 0, so callers
// treat only results above 0 as a known tag.
int32_t keyword2numval(const char *keyword)
{
    if (!keyword)
        return 0;
    for (int i = 0; i < UNIHAN_NUM_KEYWORDS; ++i)
        if (strcmp(ukw[i].unihan_keyword, keyword) == 0)
            return ukw[i].numeric_val;
    return 0;
}

// The table is searched by number and must not be indexed with it, because its entries are not in
// numeric order: kCihaiT has number 8 but stands at index 3, and index 8 holds number 7. The
// string returned belongs to the table, so callers copy it if they need to own it, as
// unihan_readbinary does.
const char *numval2keyword(unsigned short numval)
{
    for (int i = 0; i < UNIHAN_NUM_KEYWORDS; ++i)
        if (ukw[i].numeric_val == numval)
            return ukw[i].unihan_keyword;
    return nullptr;
}

// Each output pointer may be null if the caller does not want that text. On an unknown number it
// returns 1 and leaves all outputs untouched, so they may be read only after a result of 0. The
// strings belong to the keyword table and must not be freed.
int numval2rest(unsigned short numval, const char **keyword, const char **status, const char **category,
                const char **delimiter, const char **syntax, const char **short_description)
{
    for (int i = 0; i < UNIHAN_NUM_KEYWORDS; ++i)
        if (ukw[i].numeric_val == numval) {
            if (keyword)
                *keyword = ukw[i].unihan_keyword;
            if (status)
                *status = ukw[i].status;
            if (category)
                *category = ukw[i].category;
            if (delimiter)
                *delimiter = ukw[i].delimiter;
            if (syntax)
                *syntax = ukw[i].syntax;
            if (short_description)
                *short_description = ukw[i].short_description;
            return 0;
        }
    return 1;
}

// Returns 0 on success and 1 on a short write. A length of zero or less counts as success and does
// not touch the stream.
int writebuffer(FILE *fp, const unsigned char *buf, int32_t len)
{
    if (len <= 0)
        return 0;
    return fwrite(buf, 1, (size_t)len, fp) == (size_t)len ? 0 : 1;
}

// Compares instead of subtracting, since the difference of two int32_t values can overflow and
// give the wrong sign.
int uicompare(const void *a, const void *b)
{
    int32_t x = static_cast<const UNICODE_INFO *>(a)->unicode, y = static_cast<const UNICODE_INFO *>(b)->unicode;
    return x < y ? -1 : x > y;
}

int tagstat_compare(const void *a, const void *b)
{
    return strcmp(static_cast<const TAG_STAT *>(a)->tag, static_cast<const TAG_STAT *>(b)->tag);
}

// For arrays of char pointers: the arguments point to the elements, so each has to be dereferenced
// once to reach the string.
int charcompare(const void *a, const void *b)
{
    return strcmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}

// Adds one tag and value to a code point, creating its record when needed, and stores copies of
// both strings. A tag occurs once per code point: a second insert of the same tag returns 1 and
// the first value stays. Inserting kMandarin and then kCantonese for 0x4E00 gives one record with
// two fields.
int unihan_insert(UNIHAN_INFO *unihan, int32_t unicode, const char *fieldtag, const char *value)
{
    if (!unihan || !fieldtag || !value)
        return 1;
    UnihanIndex *ix = indexOf(unihan);
    UNICODE_INFO *r;
    auto it = ix->pos.find(unicode);
    if (it != ix->pos.end()) {
        // The index stores positions rather than pointers, because realloc may move the whole
        // array when a record is added.
        r = &unihan->ui[it->second];
        for (int32_t f = 0; f < r->num_fields; ++f)
            if (strcmp(r->field[f].field_tag, fieldtag) == 0) {
                ttMessage("Tag already exists !!!!!!\n");
                return 1;
            }
    } else {
        // A full array doubles, starting from 256 records. ui and capacity change only when
        // realloc succeeds, so after a failure the old records are still there and still described
        // correctly.
        if ((size_t)unihan->num_unicodes >= ix->capacity) {
            size_t cap = ix->capacity ? ix->capacity * 2 : 256;
            void *p = realloc(unihan->ui, cap * sizeof(UNICODE_INFO));
            if (!p)
                return 1;
            unihan->ui = static_cast<UNICODE_INFO *>(p);
            ix->capacity = cap;
        }
        r = &unihan->ui[unihan->num_unicodes];
        // Memory from realloc is undefined. The null field pointer set here is what lets the
        // realloc further down act as a first allocation, and the zero count places the first
        // field at index 0.
        memset(r, 0, sizeof *r);
        r->unicode = unicode;
        // The map entry and the count have to grow together, since indexOf takes unequal sizes as
        // a sign that the index is out of date and would rebuild it on each insert.
        ix->pos.emplace(unicode, unihan->num_unicodes);
        unihan->num_unicodes++;
    }
    char *t = strdup(fieldtag), *v = strdup(value);
    FIELD *nf = static_cast<FIELD *>(realloc(r->field, (size_t)(r->num_fields + 1) * sizeof(FIELD)));
    if (!t || !v || !nf) {
        free(t);
        free(v);
        // If realloc succeeded but a string copy failed, the old array may already have been
        // freed, so the new block must be stored. num_fields is unchanged, and the extra slot is
        // simply not in use.
        if (nf)
            r->field = nf;
        return 1;
    }
    r->field = nf;
    nf[r->num_fields].field_tag = t;
    nf[r->num_fields].field_value = v;
    r->num_fields++;
    return 0;
}

// Imports lines of the form "U+4E00", tag, value, separated by tabs. Returns 0 on success; on the
// first malformed line it stops with 1, and the records inserted up to that point stay in unihan.
// New data is added to what unihan already holds.
int unihan_read_ascii(const char *filename, UNIHAN_INFO *unihan)
{
    if (!unihan)
        return 1;
    ttMessage("Processing %s....\n", filename ? filename : "");
    ttMessage("readtable\n");
    TABELLE *t = nullptr;
    if (readtable(&t, filename, "\t")) {
        ttErrorMessage("Error during read %s.txt.\n", filename ? filename : "");
        // readtable can fail after storing part of the file, so the table is freed on this path as
        // well; freetable accepts a null table.
        freetable(&t);
        return 1;
    }
    ttMessage("readtable done, del leading\n");
    // Must run before the checks below, so that blanks around a column do not hide the "U+" or the
    // "#" at its start, and do not end up in the stored tag or value.
    del_leading_trailing_blanks(t);
    ttMessage("delleading done, inserting...\n");
    int st = 0;
    for (int32_t i = 0; i < t->num_zeilen; ++i) {
        const ZEILE *z = &t->zeile[i];
        // Empty lines have no fields, and the count is tested first because spalte is null for
        // them. Lines whose first column starts with "#" are comments.
        if (z->num_spalten == 0 || z->spalte[0].str[0] == '#')
            continue;
        const char *line = z->ganze_zeile ? z->ganze_zeile : "";
        // A line that ends right after the second tab has only two fields, because the splitter
        // stores no empty field at the end of a line. It is therefore reported here, as is a line
        // with a column missing.
        if (z->num_spalten < 3) {
            ttErrorMessage("Unexpected line with less than 3 cols %d: %s\n", (int)i, line);
            st = 1;
            break;
        }
        if (z->num_spalten > 3) {
            ttErrorMessage("Unexpected line with more than 3 cols %d: %s\n", (int)i, line);
            st = 1;
            break;
        }
        if (strncmp(z->spalte[0].str, "U+", 2) != 0) {
            ttErrorMessage("Unexpected line starting without U+ %d: %s\n", (int)i, line);
            st = 1;
            break;
        }
        // Skips "U+" and reads the rest as hexadecimal, so "U+4E00" becomes 19968. Leading zeros
        // make no difference, which lets the five-digit form written by print_unihan be read back.
        int32_t cp = (int32_t)strtol(z->spalte[0].str + 2, nullptr, 16);
        // The result is not checked: a tag repeated for the same code point is reported by
        // unihan_insert, the earlier value is kept and the import goes on.
        unihan_insert(unihan, cp, z->spalte[1].str, z->spalte[2].str);
    }
    if (!st)
        ttMessage("delleading done, inserting...\n");
    freetable(&t);
    return st;
}

// Releases the contents only. A UNIHAN_INFO obtained from unihan_readbinary is itself a heap
// block, which the caller still has to free afterwards.
void unihan_free(UNIHAN_INFO *unihan)
{
    if (!unihan) {
        ttMessage("<unihan_list> got null pointer for unihan!\n");
        return;
    }
    freeAll(unihan);
}

// Writes a 12-byte header (magic, version, record count), then for each record the code point in 4
// bytes, the field count in 2, and for each field its keyword number and length in 2 bytes each,
// followed by the value without a terminating zero. One record with a single one-character value
// takes 12 + 6 + 4 + 1 = 23 bytes. A first pass checks limits and adds up the size, a second fills
// the buffer; the output is opened only after both.
int unihan_binarize(UNIHAN_INFO *unihan, const char *filename)
{
    if (!unihan)
        return 1;
    // The image is sized exactly; fields whose tags the keyword table does
    // not hold cannot be numbered and are left out.
    uint64_t size = 12;
    int32_t skipped = 0;
    for (int32_t i = 0; i < unihan->num_unicodes; ++i) {
        const UNICODE_INFO *r = &unihan->ui[i];
        size += 6;
        int32_t known = 0;
        for (int32_t f = 0; f < r->num_fields; ++f) {
            // The fill pass below must skip exactly the same fields. If the two tests differed,
            // the writes would no longer fit the size worked out here.
            if (keyword2numval(r->field[f].field_tag) <= 0) {
                ++skipped;
                continue;
            }
            size_t l = strlen(r->field[f].field_value);
            // A value longer than this would not fit the 2-byte length, so nothing is written at
            // all rather than a shortened value.
            if (l > kMaxField) {
                ttMessage("Error: value too long for tag %s\n", r->field[f].field_tag);
                return 1;
            }
            size += 4 + l;
            ++known;
        }
        if ((size_t)known > kMaxField) {
            ttMessage("Error: too many fields for unicode 0x%x\n", (unsigned)r->unicode);
            return 1;
        }
    }
    // The sum is kept in 64 bits so it cannot wrap before this test. The limit comes from
    // writebuffer, which takes the length as int32_t.
    if (size > INT32_MAX) {
        ttMessage("<binarize> malloc failed!\n");
        return 1;
    }
    uint8_t *img = static_cast<uint8_t *>(calloc(1, (size_t)size));
    if (!img) {
        ttMessage("<binarize> malloc failed!\n");
        return 1;
    }
    uint8_t *p = img;
    int32ToChar4((int32_t)UNIHAN_MAGIC, p);
    int32ToChar4(UNIHAN_VERSION, p + 4);
    int32ToChar4(unihan->num_unicodes, p + 8);
    p += 12;
    for (int32_t i = 0; i < unihan->num_unicodes; ++i) {
        const UNICODE_INFO *r = &unihan->ui[i];
        int32ToChar4(r->unicode, p);
        // The number of fields is known only after the unknown tags have been skipped, so its
        // place is remembered here and filled in after the loop. A record with no known tags is
        // still written, with a count of 0, which keeps the record count in the header right.
        uint8_t *pcount = p + 4;
        p += 6;
        int16_t known = 0;
        for (int32_t f = 0; f < r->num_fields; ++f) {
            int32_t nv = keyword2numval(r->field[f].field_tag);
            if (nv <= 0)
                continue;
            size_t l = strlen(r->field[f].field_value);
            // Progress output is limited to the fields of the first record.
            if (i == 0) {
                ttMessage("writing short numerical value %d\n", (int)nv);
                ttMessage("writing short len %d\n", (int)l);
            }
            int16ToChar2((int16_t)nv, p);
            int16ToChar2((int16_t)l, p + 2);
            memcpy(p + 4, r->field[f].field_value, l);
            p += 4 + l;
            ++known;
        }
        int16ToChar2(known, pcount);
    }
    if (skipped)
        ttMessage("Left out %d fields whose tags are not in the keyword table\n", (int)skipped);
    ttMessage("Length of binarized buffer %d\n", (int)size);
    LIB_Save_File out(filename ? filename : "");
    if (!out.Open()) {
        ttMessage("Error: cannot open output file: %s\n", filename ? filename : "");
        ttSaveFailure(out);
        free(img);
        return 1;
    }
    // The cast cannot lose anything, since size was checked against INT32_MAX above. The buffer is
    // freed as soon as the write returns, so neither exit below has to do it.
    const bool ok = writebuffer(out.File(), img, (int32_t)size) == 0;
    free(img);
    if (!ok)
        out.Fail(EIO);
    if (!out.Commit()) {
        ttMessage("Error: cannot write to file: %s\n", filename);
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

// Rebuilds the records from the form unihan_binarize writes. Returns a new UNIHAN_INFO, which the
// caller empties with unihan_free and then frees, or null on failure; partial results are not
// handed out. index stays null from calloc, and the first unihan_insert builds it.
UNIHAN_INFO *unihan_readbinary(const char *filename)
{
    char *buf = nullptr;
    int32_t len = 0, st = 0;
    fileintobuffer(filename, &buf, &len, &st);
    if (st) {
        ttMessage("<readbinary> Error: cannot read from file: %s\n", filename ? filename : "");
        if (st != 9)
            free(buf);
        return nullptr;
    }
    TTCursor c(buf, (uint32_t)len);
    uint32_t magic = c.u32();
    if (!c.ok() || magic != UNIHAN_MAGIC) {
        ttMessage("Error: bad magic number %x expected %x in: %s\n", magic, UNIHAN_MAGIC, filename);
        free(buf);
        return nullptr;
    }
    // The magic number and version are checked before anything else is read, since the layout of
    // the rest depends on them.
    int32_t version = (int32_t)c.u32();
    if (!c.ok() || version != UNIHAN_VERSION) {
        ttMessage("Error: bad version number %d , %d expected: %s\n", (int)version, UNIHAN_VERSION, filename);
        free(buf);
        return nullptr;
    }
    int32_t n = (int32_t)c.u32();
    UNIHAN_INFO *u = static_cast<UNIHAN_INFO *>(calloc(1, sizeof(UNIHAN_INFO)));
    // Every record takes at least 6 bytes: a count beyond the file is damage.
    bool damaged = !c.ok() || n < 0 || !c.fits((uint64_t)n, 6);
    if (!u || damaged) {
        if (damaged)
            ttMessage("<readbinary> Error: damaged file: %s\n", filename);
        free(u);
        free(buf);
        return nullptr;
    }
    // calloc with a count of 0 may return null, which would look like running out of memory.
    // Asking for at least one element keeps an empty file distinct from a failure.
    u->ui = static_cast<UNICODE_INFO *>(calloc(n ? (size_t)n : 1, sizeof(UNICODE_INFO)));
    bool fail = !u->ui;
    for (int32_t i = 0; i < n && !fail; ++i) {
        UNICODE_INFO *r = &u->ui[i];
        r->unicode = (int32_t)c.u32();
        int32_t nf = c.u16();
        // Each field takes at least 4 bytes, its keyword number and its length. Checking the count
        // against what is left in the file stops a damaged count before memory is allocated for
        // it: with 10 bytes left, a count of 3 is rejected because it needs 12.
        if (!c.ok() || !c.fits((uint64_t)nf, 4)) {
            ttMessage("<readbinary> Error: damaged file: %s\n", filename);
            fail = true;
            break;
        }
        // The count is raised before the fields are read, so that freeAll reaches this record if
        // something below fails. Its field pointer is still null from calloc, which freeRecord
        // accepts.
        u->num_unicodes = i + 1;
        r->field = static_cast<FIELD *>(calloc(nf ? (size_t)nf : 1, sizeof(FIELD)));
        if (!r->field) {
            fail = true;
            break;
        }
        for (int32_t f = 0; f < nf; ++f) {
            unsigned short kw = c.u16();
            uint16_t l = c.u16();
            const uint8_t *val = c.take(l);
            if (!c.ok() || !val) {
                ttMessage("<readbinary> Error: damaged file: %s\n", filename);
                fail = true;
                break;
            }
            const char *tag = numval2keyword(kw);
            // A number that is not in the keyword table makes the whole file fail, so a file
            // written with a larger table cannot be read with a smaller one.
            if (!tag) {
                ttErrorMessage("bad keyword, exiting.\n");
                fail = true;
                break;
            }
            // The file stores the value without a terminating zero, so the copy gets one extra
            // byte for it.
            char *v = static_cast<char *>(malloc((size_t)l + 1));
            char *t = strdup(tag);
            if (!v || !t) {
                free(v);
                free(t);
                fail = true;
                break;
            }
            memcpy(v, val, l);
            v[l] = 0;
            r->field[f].field_tag = t;
            r->field[f].field_value = v;
            // Set only after both strings are in place, because freeRecord releases as many fields
            // as this count says.
            r->num_fields = f + 1;
        }
    }
    // The cursor reads from this buffer, so it can go only after the last record. The values were
    // copied and do not point into it.
    free(buf);
    if (fail) {
        freeAll(u);
        free(u);
        return nullptr;
    }
    u->num_unicodes = n;
    return u;
}

UNIHAN_INFO *unihanreadbinary_(const char *filename)
{
    return unihan_readbinary(filename);
}

// Writes one line per field, such as "U+04E00", the tag and the value separated by tabs, which is
// the layout unihan_read_ascii takes. Tags missing from the keyword table are written too, unlike
// in the binary form. Records without fields leave no line. Returns 0 on success, 1 if the output
// could not be opened or completed.
int print_unihan(UNIHAN_INFO *unihan, const char *filename)
{
    if (!unihan) {
        ttMessage("<print_unihan> got null pointer for unihan!\n");
        return 1;
    }
    LIB_Save_File out(filename ? filename : "");
    if (!out.Open()) {
        ttMessage("<print_unihan> cannot open output file %s\n", filename ? filename : "");
        ttSaveFailure(out);
        return 1;
    }
    FILE *f = out.File();
    for (int32_t i = 0; i < unihan->num_unicodes; ++i) {
        const UNICODE_INFO *r = &unihan->ui[i];
        for (int32_t k = 0; k < r->num_fields; ++k)
            fprintf(f, "U+%05X\t%s\t%s\n", (unsigned)r->unicode, r->field[k].field_tag, r->field[k].field_value);
    }
    if (!out.Commit()) {
        ttMessage("<print_unihan> cannot open output file %s\n", filename);
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

// Returns a new list of tag and value pairs, in the order in which the fields are stored. An
// unknown code point gives an empty list, while null means there was no database or no memory. The
// caller releases the contents with free_string_pair_list and then frees the list itself, as
// unihanlist_ does.
STRING_PAIR_LIST *unihan_list(UNIHAN_INFO *unihan, int32_t unicode)
{
    if (!unihan) {
        ttMessage("<unihan_list> got null pointer for unihan!\n");
        return nullptr;
    }
    STRING_PAIR_LIST *l = static_cast<STRING_PAIR_LIST *>(malloc(sizeof(STRING_PAIR_LIST)));
    if (!l)
        return nullptr;
    init_string_pair_list(l);
    const UNICODE_INFO *r = findRecord(unihan, unicode);
    if (!r) {
        ttMessage("Unicode not found: %x", (unsigned)unicode);
        return l;
    }
    for (int32_t f = 0; f < r->num_fields; ++f)
        append_string_pair(l, r->field[f].field_tag, r->field[f].field_value);
    return l;
}

// Sets a flag to 1 for each source whose tag is present on the code point; the value of the tag is
// not looked at. Null flag pointers are skipped. All flags are cleared before the first check that
// can fail, so they are defined even when 1 is returned.
int unihan_irg(UNIHAN_INFO *unihan, int32_t unicode, int32_t *GSource, int32_t *HSource, int32_t *JSource,
               int32_t *KPSource, int32_t *KSource, int32_t *TSource, int32_t *USource, int32_t *VSource)
{
    // The order has to match tags below, since both arrays are walked with the same index k.
    int32_t *flags[8] = {GSource, HSource, JSource, KPSource, KSource, TSource, USource, VSource};
    static const char *const tags[8] = {"kIRG_GSource",  "kIRG_HSource", "kIRG_JSource", "kIRG_KPSource",
                                        "kIRG_KSource",  "kIRG_TSource", "kIRG_USource", "kIRG_VSource"};
    for (int32_t *p : flags)
        if (p)
            *p = 0;
    if (!unihan) {
        ttMessage("<unihan_list> got null pointer for unihan!\n");
        return 1;
    }
    const UNICODE_INFO *r = findRecord(unihan, unicode);
    if (!r) {
        ttMessage("Unicode not found: %x", (unsigned)unicode);
        return 1;
    }
    for (int32_t f = 0; f < r->num_fields; ++f)
        for (int k = 0; k < 8; ++k)
            if (flags[k] && strcmp(r->field[f].field_tag, tags[k]) == 0)
                *flags[k] = 1;
    return 0;
}

// Prints the fields of a code point and then the regions that use it. *unicode is read in any case
// and must be valid, while a missing database is reported by the functions called. The return
// value is 0 even when nothing was found.
int unihanlist_(UNIHAN_INFO **ppunihan, int32_t *unicode)
{
    UNIHAN_INFO *u = ppunihan ? *ppunihan : nullptr;
    ttMessage("\n");
    ttMessage("Looking up unicode in unihan.db...\n");
    STRING_PAIR_LIST *l = unihan_list(u, *unicode);
    if (l) {
        dump_string_pair_list(l);
        free_string_pair_list(l);
        free(l);
    }
    int32_t f[8];
    // The arguments follow the parameter order of unihan_irg, and where uses the same order, so
    // f[2] stands for the J source and prints the line for Japan.
    if (unihan_irg(u, *unicode, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]) == 0) {
        static const char *const where[8] = {"    --- PRC/Singapore", "    --- HongKong SAR", "    --- Japan",
                                             "    --- North Korea",   "    --- South Korea",  "    --- Taiwan",
                                             "    --- Unicode",       "    --- Vietnam"};
        ttMessage("This unicode is used in: \n");
        for (int k = 0; k < 8; ++k)
            if (f[k])
                ttMessage("%s\n", where[k]);
    }
    return 0;
}

// Returns the value stored for the tag, or null if the code point or the tag is absent. The string
// still belongs to the record: the caller must not free it, and it goes away with unihan_free.
const char *list_unicode_tag_pair(UNIHAN_INFO *unihan, int32_t unicode, const char *tag)
{
    if (!unihan) {
        ttMessage("<list_unicode_tag_pair> got null pointer for unihan!\n");
        return nullptr;
    }
    const UNICODE_INFO *r = findRecord(unihan, unicode);
    if (!r || !tag)
        return nullptr;
    for (int32_t f = 0; f < r->num_fields; ++f)
        if (strcmp(r->field[f].field_tag, tag) == 0)
            return r->field[f].field_value;
    return nullptr;
}

// Prints each match but stores at most maxvals code points, so *num_found is the number stored,
// and a result equal to maxvals may mean that there were more. Without codes nothing is stored and
// the count stays 0. A null tag gives no matches and still returns 0.
int list_unicode_with_tag(UNIHAN_INFO *unihan, const char *tag, int32_t *codes, int32_t maxvals, int32_t *num_found)
{
    if (num_found)
        *num_found = 0;
    if (!unihan) {
        ttMessage("<list_unicode_with_tag> got null pointer for unihan!\n");
        return 1;
    }
    if (!tag)
        return 0;
    for (int32_t i = 0; i < unihan->num_unicodes; ++i) {
        const UNICODE_INFO *r = &unihan->ui[i];
        for (int32_t f = 0; f < r->num_fields; ++f)
            if (strcmp(r->field[f].field_tag, tag) == 0) {
                ttMessage("unicode 0x%x tag %s value %s\n", (unsigned)r->unicode, tag, r->field[f].field_value);
                if (num_found && codes && *num_found < maxvals)
                    codes[(*num_found)++] = r->unicode;
            }
    }
    return 0;
}

// Finds the code points whose kRSUnicode value begins with the given radical and returns the
// additional stroke counts beside them. codes and num_add_strokes are filled in step, and either
// may be null; matches are counted up to maxvals even then. Without num_found nothing is stored.
int list_unicode_with_radical(UNIHAN_INFO *unihan, int32_t iradical, int32_t *codes, int32_t *num_add_strokes,
                              int32_t maxvals, int32_t *num_found)
{
    if (num_found)
        *num_found = 0;
    if (!unihan) {
        ttMessage("<list_unicode_with_radical> got null pointer for unihan!\n");
        return 1;
    }
    for (int32_t i = 0; i < unihan->num_unicodes; ++i) {
        const UNICODE_INFO *r = &unihan->ui[i];
        for (int32_t f = 0; f < r->num_fields; ++f) {
            if (strcmp(r->field[f].field_tag, "kRSUnicode") != 0)
                continue;
            // "radical.strokes"; a simplified radical carries an apostrophe
            // before the point, which is skipped.
            const char *v = r->field[f].field_value;
            char *end;
            // For "85'.3" strtol stops at the apostrophe with 85, the loop steps over it, and the
            // number after the point gives 3 strokes. A value that does not start with a number,
            // or has no point after it, is passed over.
            long rad = strtol(v, &end, 10);
            if (end == v)
                continue;
            while (*end == '\'')
                ++end;
            if (*end != '.')
                continue;
            long strokes = strtol(end + 1, nullptr, 10);
            if (rad == iradical && num_found && *num_found < maxvals) {
                if (codes)
                    codes[*num_found] = r->unicode;
                if (num_add_strokes)
                    num_add_strokes[*num_found] = (int32_t)strokes;
                (*num_found)++;
            }
        }
    }
    return 0;
}

void list_all_tags(UNIHAN_INFO *unihan)
{
    if (!unihan) {
        ttMessage("<list_all_tags> got null pointer for unihan!\n");
        return;
    }
    // The entries point at tag strings inside the records, so they are used only here, while the
    // database is unchanged.
    TAG_STAT stats[kMaxTagStats];
    int32_t n = collectTags(unihan, stats);
    for (int32_t k = 0; k < n; ++k)
        ttMessage("tag #%d:  %s num_occurences %d\n", (int)k, stats[k].tag, (int)stats[k].how_often);
}

void list_all_tags_detailed(UNIHAN_INFO *unihan)
{
    if (!unihan) {
        ttMessage("<list_all_tags_deataild> got null pointer for unihan!\n");
        return;
    }
    TAG_STAT stats[kMaxTagStats];
    int32_t n = collectTags(unihan, stats);
    for (int32_t k = 0; k < n; ++k) {
        int32_t nv = keyword2numval(stats[k].tag);
        const char *kw, *status, *category, *delimiter, *syntax, *desc;
        // The order of the tests matters: the six pointers are not initialised and are set only
        // when numval2rest returns 0. Tags without a keyword number take the short form below.
        if (nv > 0 && numval2rest((unsigned short)nv, &kw, &status, &category, &delimiter, &syntax, &desc) == 0) {
            ttMessage("tag %d: %s (occurs %d times)\n", (int)k, stats[k].tag, (int)stats[k].how_often);
            ttMessage("        status           :%s\n", status);
            ttMessage("        category         :%s\n", category);
            ttMessage("        delimiter        :%s\n", delimiter);
            ttMessage("        syntax           :%s\n", syntax);
            ttMessage("        short_description:%s\n", desc);
            ttMessage("\n");
        } else {
            ttMessage("tag #%d:  %s\n", (int)k, stats[k].tag);
        }
    }
}

// Puts the records in ascending order of code point. Only the record structures move; their field
// arrays stay where they are, so value strings handed out earlier remain valid, whereas pointers
// to records do not.
void unihan_sort(UNIHAN_INFO *unihan)
{
    if (!unihan || !unihan->ui || unihan->num_unicodes < 2)
        return;
    qsort(unihan->ui, (size_t)unihan->num_unicodes, sizeof(UNICODE_INFO), uicompare);
    // The count is unchanged by sorting, so indexOf could not tell that the stored positions are
    // out of date. Without this call the next unihan_insert could add a field to the wrong code
    // point.
    dropIndex(unihan);
}

// The keyword table. Its numbers are part of the binary form and never change.

const UNIHAN_KEYWORDS ukw[UNIHAN_NUM_KEYWORDS] = {
    {0, "UnknownKeyword", "unknown", "unknown", "unknown", "unknown", "unknown"},
    {1, "kAccountingNumeric", "Informative", "Numeric Values", "space", "[0-9]+", "The value of the character when used in the writing of accounting numerals"},
    {2, "kBigFive", "Informative", "Other Mappings", "N/A", "[0-9A-F]{4}", "The Big Five mapping for this character in hex"},
    {8, "kCihaiT", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}\\.[0-9]{3}", "The position of this character in the Cihai (辭海) dictionary"},
    {3, "kCangjie", "Informative", "Dictionary-like Data", "N/A", "[A-Z]+", "The cangjie input code for the character"},
    {4, "kCantonese", "Informative", "Readings", "space", "[a-z]{1,6}[1-6]", "The Cantonese pronunciation(s) for this character using the jyutping romanization"},
    {5, "kCCCII", "Informative", "Other Mappings", "space", "[0-9A-F]{6}", "The CCCII mapping for this character in hex"},
    {6, "kCheungBauer", "Informative", "Dictionary-like Data", "space", "[0-9]{3}\\/[0-9]{2};[A-Z]*;[a-z1-6\\[\\]\\/,]+", "Data regarding the character in Cheung Kwan-hin and Robert S. Bauer, The Representation of Cantonese with Chinese Characters"},
    {7, "kCheungBauerIndex", "Informative", "Dictionary Indices", "space", "[0-9]{3}\\.[01][0-9]", "The position of the character in Cheung Kwan-hin and Robert S. Bauer, The Representation of Cantonese with Chinese Characters"},
    {9, "kCNS1986", "Informative", "Other Mappings", "N/A", "[12E]-[0-9A-F]{4}", "The CNS 11643-1986 mapping for this character in hex"},
    {10, "kCNS1992", "Informative", "Other Mappings", "N/A", "[1-9]-[0-9A-F]{4}", "The CNS 11643-1992 mapping for this character in hex"},
    {11, "kCompatibilityVariant", "Normative", "Variants", "N/A", "U\\+[23]?[0-9A-F]{4}", "The compatibility decomposition for this ideograph"},
    {12, "kCowles", "Informative", "Dictionary Indices", "space", "[0-9]{1,4}(\\.[0-9]{1,2})?", "The index or indices of this character in Roy T. Cowles, A Pocket Dictionary of Cantonese"},
    {13, "kDaeJaweon", "Informative", "Dictionary Indices", "N/A", "[0-9]{4}\\.[0-9]{2}[0158]", "The position of this character in the Dae Jaweon (Korean) dictionary used in the four-dictionary sorting algorithm"},
    {14, "kDefinition", "Provisional", "Readings", "N/A", "[^\\t\\\"]+", "An English definition for this character"},
    {15, "kEACC", "Informative", "Other Mappings", "N/A", "[0-9A-F]{6}", "The EACC mapping for this character in hex"},
    {16, "kFenn", "Informative", "Dictionary-like Data", "space", "[0-9]+a?[A-KP*]", "Data on the character from The Five Thousand Dictionary (aka Fenn's Chinese-English Dictionary)"},
    {17, "kFennIndex", "Informative", "Dictionary Indices", "space", "[0-9][0-9]{0,2}\\.[01][0-9]", "The position of this character in Fenn's Chinese-English Pocket Dictionary"},
    {18, "kFourCornerCode", "Informative", "Dictionary-like Data", "space", "[0-9]{4}(\\.[0-9])?", "The four-corner code(s) for the character"},
    {19, "kFrequency", "Informative", "Dictionary-like Data", "N/A", "[1-5]", "A rough frequency measurement for the character based on analysis of traditional Chinese USENET postings"},
    {20, "kGB0", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 2312-80 mapping for this character in ku/ten form"},
    {21, "kGB1", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 12345-90 mapping for this character in ku/ten form"},
    {22, "kGB3", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 7589-87 mapping for this character in ku/ten form"},
    {23, "kGB5", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 7590-87 mapping for this character in ku/ten form"},
    {24, "kGB7", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 8565-89 mapping for this character in ku/ten form"},
    {25, "kGB8", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The GB 8565-89 mapping for this character in ku/ten form"},
    {26, "kGradeLevel", "Informative", "Dictionary-like Data", "N/A", "[1-6]", "The primary grade in the Hong Kong school system by which a student is expected to know the character"},
    {27, "kGSR", "Informative", "Dictionary Indices", "space", "[0-9]{4}[a-vx-z]\\'*", "The position of this character in Bernhard Karlgren's Grammata Serica Recensa"},
    {28, "kHangul", "Provisional", "Readings", "space", "[\\x{1100}-\\x{11FF}\\x{AC00}-\\x{D7A3}]+", "The modern Korean pronunciation(s) for this character in Hangul"},
    {29, "kHanYu", "Informative", "Dictionary Indices", "space", "[1-8][0-9]{4}\\.[0-3][0-9][0-3]", "The position of this character in the Hanyu Da Zidian (HDZ) Chinese character dictionary"},
    {30, "kHanyuPinlu", "Provisional", "Readings", "space", "[a-z\\x{300}-\\x{302}\\x{304}\\x{308}\\x{30C}]+\\([0-9]+\\)", "The Pronunciations and Frequencies of this character, based in part on those appearing in the Xiandai Hanyu Pinlu Cidian"},
    {31, "kHanyuPinyin", "Provisional", "Readings", "space", "(\\d{5}\\.\\d{2}0,)*\\d{5}\\.\\d{2}0:([a-z\\x{300}-\\x{302}\\x{304}\\x{308}\\x{30C}]+,)*[a-z\\x{300}-\\x{302}\\x{304}\\x{308}\\x{30C}]+", "The 漢語拼音 Hànyǔ Pīnyīn reading(s) appearing in the edition of 《漢語大字典》 Hànyǔ Dà Zìdiǎn (HDZ)"},
    {32, "kHDZRadBreak", "Informative", "Dictionary Indices", "N/A", "[\\x{2F00}-\\x{2FD5}]\\[U\\+2F[0-9A-D][0-9A-F]\\]:[1-8][0-9]{4}\\.[0-3][0-9]0", "Indicates that Hanyu Da Zidian has a radical break beginning at this character's position"},
    {33, "kHKGlyph", "Informative", "Dictionary Indices", "space", "[0-9]{4}", "The index of the character in 常用字字形表 (二零零零年修訂本)"},
    {34, "kHKSCS", "Informative", "Other Mappings", "N/A", "[0-9A-F]{4}", "Mappings to the Big Five extended code points used for the Hong Kong Supplementary Character Set"},
    {35, "kIBMJapan", "Informative", "Other Mappings", "N/A", "F[ABC][0-9A-F]{2}", "The IBM Japanese mapping for this character in hexadecimal"},
    {36, "kIICore", "Normative", "IRG Sources", "N/A", "[ABC][GHJKMPT]{1,7}", "Used for characters which are in the International Ideograph Core"},
    {37, "kIRGDaeJaweon", "Normative", "Dictionary Indices", "N/A", "[0-9]{4}\\.[0-9]{2}[01]", "The position of this character in the Dae Jaweon (Korean) dictionary used in the four-dictionary sorting algorithm"},
    {38, "kIRGDaiKanwaZiten", "Normative", "Dictionary Indices", "N/A", "[0-9]{5}\\'?", "The index of this character in the Dai Kanwa Ziten, aka Morohashi dictionary (Japanese) used in the four-dictionary sorting algorithm"},
    {39, "kIRG_GSource", "Normative", "IRG Sources", "N/A", "G(4K|BK|CH|CY|FZ|HC|HZ|KX|[0-9]|S|T|U|H|E|K|Z)(-[0-9A-F]{4,6})?", "The IRG \"G\" source mapping for this character in hex"},
    {40, "kIRGHanyuDaZidian", "Normative", "Dictionary Indices", "N/A", "[1-8][0-9]{4}\\.[0-3][0-9][01]", "The position of this character in the Hanyu Da Zidian (PRC) dictionary used in the four-dictionary sorting algorithm"},
    {41, "kIRG_HSource", "Normative", "IRG Sources", "N/A", "H-[0-9A-F]{4}", "The IRG \"H\" source mapping for this character in hex"},
    {42, "kIRG_JSource", "Normative", "IRG Sources", "N/A", "J[0134A]-[0-9A-F]{4}", "The IRG \"J\" source mapping for this character in hex"},
    {43, "kIRGKangXi", "Normative", "Dictionary Indices", "N/A", "[01][0-9]{3}\\.[0-7][0-9][01]", "The official IRG position of this character in the 康熙字典 Kangxi Dictionary used in the four-dictionary sorting algorithm"},
    {44, "kIRG_KPSource", "Normative", "IRG Sources", "N/A", "KP[01]-[0-9A-F]{4}", "The IRG \"KP\" source mapping for this character in hex"},
    {45, "kIRG_KSource", "Normative", "IRG Sources", "N/A", "K[0-5]-[0-9A-F]{4}", "The IRG \"K\" source mapping for this character in hex"},
    {46, "kIRG_MSource", "Normative", "IRG Sources", "N/A", "MAC-[0-9]{5}", "The IRG \"M\" source mapping for this character"},
    {47, "kIRG_TSource", "Normative", "IRG Sources", "N/A", "T[1-7B-F]-[0-9A-F]{4}", "The IRG \"T\" source mapping for this character in hex"},
    {48, "kIRG_USource", "Normative", "IRG Sources", "N/A", "U\\+2?[0-9A-F]{4}", "The IRG \"U\" source mapping for this character"},
    {49, "kIRG_VSource", "Normative", "IRG Sources", "N/A", "V[0-3]-[0-9A-F]{4}", "The IRG \"V\" source mapping for this character in hex"},
    {50, "kJapaneseKun", "Provisional", "Readings", "space", "[A-Z]+", "The Japanese pronunciation(s) of this character"},
    {51, "kJapaneseOn", "Provisional", "Readings", "space", "[A-Z]+", "The Sino-Japanese pronunciation(s) of this character"},
    {52, "kJis0", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The JIS X 0208-1990 mapping for this character in ku/ten form"},
    {53, "kJIS0213", "Informative", "Other Mappings", "N/A", "[12],[0-9]{2},[0-9]{1,2}", "The JIS X 0213-2000 mapping for this character in min,ku,ten form"},
    {54, "kJis1", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The JIS X 0212-1990 mapping for this character in ku/ten form"},
    {55, "kKangXi", "Informative", "Dictionary Indices", "space", "[0-9]{4}\\.[0-9]{2}[01]", "The position of this character in the 康熙字典 Kangxi Dictionary"},
    {56, "kKarlgren", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}[A*]?", "The index of this character in Analytic Dictionary of Chinese and Sino-Japanese by Bernhard Karlgren"},
    {57, "kKorean", "Provisional", "Readings", "space", "[A-Z]+", "The Korean pronunciation(s) of this character, using the Yale romanization system"},
    {58, "kKPS0", "Informative", "Other Mappings", "N/A", "[0-9A-F]{4}", "The KP 9566-97 mapping for this character in hexadecimal form"},
    {59, "kKPS1", "Informative", "Other Mappings", "N/A", "[0-9A-F]{4}", "The KPS 10721-2000 mapping for this character in hexadecimal form"},
    {60, "kKSC0", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The KS X 1001:1992 (KS C 5601-1989) mapping for this character in ku/ten form"},
    {61, "kKSC1", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The KS X 1002:1991 (KS C 5657-1991) mapping for this character in ku/ten form"},
    {62, "kLau", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}", "The index of this character in A Practical Cantonese-English Dictionary by Sidney Lau"},
    {63, "kMainlandTelegraph", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The PRC telegraph code for this character, derived from \"Kanzi denpou koudo henkan-hyou\""},
    {64, "kMandarin", "Provisional", "Readings", "space", "[a-z\\x{300}-\\x{302}\\x{304}\\x{308}\\x{30C}]+", "The most customary pinyin reading for this character"},
    {65, "kMatthews", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}(a|\\.5)?", "The index of this character in Mathews' Chinese-English Dictionary"},
    {66, "kMeyerWempe", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}[a-t*]?", "The index of this character in the Student's Cantonese-English Dictionary by Bernard F. Meyer and Theodore F. Wempe"},
    {67, "kMorohashi", "Informative", "Dictionary Indices", "space", "[0-9]{5}\\'?", "The index of this character in the Dai Kanwa Ziten, aka Morohashi dictionary (Japanese)"},
    {68, "kNelson", "Informative", "Dictionary Indices", "space", "[0-9]{4}", "The index of this character in The Modern Reader's Japanese-English Character Dictionary by Andrew Nathaniel Nelson"},
    {69, "kOtherNumeric", "Informative", "Numeric Values", "space", "[0-9]+", "The numeric value for the character in certain unusual, specialized contexts"},
    {70, "kPhonetic", "Informative", "Dictionary Indices", "space", "[1-9][0-9]{0,3}[A-D]?\\*?", "The phonetic index for the character from Ten Thousand Characters: An Analytic Dictionary, by G. Hugh Casey"},
    {71, "kPrimaryNumeric", "Informative", "Numeric Values", "space", "[0-9]+", "The value of the character when used in the writing of numbers in the standard fashion"},
    {72, "kPseudoGB1", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "A \"GB 12345-90\" code point assigned this character for the purposes of including it within Unihan"},
    {73, "kRSAdobe_Japan1_6", "Informative", "Radical-Stroke Counts", "space", "[CV]\\+[0-9]{1,5}\\+[1-9][0-9]{0,2}\\.[1-9][0-9]?\\.[0-9]{1,2}", "Information on the glyphs in Adobe-Japan1-6 as contributed by Adobe"},
    {74, "kRSJapanese", "Informative", "Radical-Stroke Counts", "space", "[1-9][0-9]{0,2}\\.[0-9]{1,2}", "A Japanese radical/stroke count for this character in the form \"radical.additional strokes\""},
    {75, "kRSKangXi", "Informative", "Radical-Stroke Counts", "space", "[1-9][0-9]{0,2}\\.-?[0-9]{1,2}", "The KangXi radical/stroke count for this character consistent with the value of the kKangXi field in the form \"radical.additional strokes\""},
    {76, "kRSKanWa", "Informative", "Radical-Stroke Counts", "space", "[1-9][0-9]{0,2}\\.-?[0-9]{1,2}", "A Morohashi radical/stroke count for this character in the form \"radical.additional strokes\""},
    {77, "kRSKorean", "Informative", "Radical-Stroke Counts", "space", "[1-9][0-9]{0,2}\\.[0-9]{1,2}", "A Korean radical/stroke count for this character in the form \"radical.additional strokes\""},
    {78, "kRSUnicode", "Informative", "Radical-Stroke Counts", "space", "[1-9][0-9]{0,2}\\'?\\.[0-9]{1,2}", "A standard radical/stroke count for this character in the form \"radical.additional strokes\""},
    {79, "kSBGY", "Informative", "Dictionary Indices", "space", "[0-9]{3}\\.[0-7][0-9]", "The position of this character in the Song Ben Guang Yun (SBGY) Medieval Chinese character dictionary"},
    {80, "kSemanticVariant", "Provisional", "Variants", "space", "U\\+[23]?[0-9A-F]{4}(<k[A-Za-z:]+(,k[A-Za-z]+)*)?", "The Unicode value for a semantic variant for this character"},
    {81, "kSimplifiedVariant", "Provisional", "Variants", "space", "U\\+[23]?[0-9A-F]{4}", "The Unicode value for the simplified Chinese variant for this character (if any)"},
    {82, "kSpecializedSemanticVariant", "Provisional", "Variants", "space", "U\\+[23]?[0-9A-F]{4}(<k[A-Za-z:]+(,k[A-Za-z]+)*)?", "The Unicode value for a specialized semantic variant for this character"},
    {83, "kTaiwanTelegraph", "Informative", "Other Mappings", "N/A", "[0-9]{4}", "The Taiwanese telegraph code for this character, derived from \"Kanzi denpou koudo henkan-hyou\""},
    {84, "kTang", "Provisional", "Readings", "space", "\\*?[A-Za-z()\\x{E6}\\x{251}\\x{259}\\x{25B}\\x{300}\\x{30C}]+", "The Tang dynasty pronunciation(s) of this character"},
    {85, "kTotalStrokes", "Informative", "Dictionary-like Data", "space", "[1-9][0-9]{0,2}", "The total number of strokes in the character (including the radical)"},
    {86, "kTraditionalVariant", "Provisional", "Variants", "space", "U\\+[23]?[0-9A-F]{4}", "The Unicode value(s) for the traditional Chinese variant(s) for this character"},
    {87, "kVietnamese", "Provisional", "Readings", "space", "[A-Za-z\\x{110}\\x{111}\\x{300}-\\x{303}\\x{306}\\x{309}\\x{31B}\\x{323}]+", "The character's pronunciation(s) in Quốc ngữ"},
    {88, "kXerox", "Informative", "Other Mappings", "N/A", "[0-9]{3}:[0-9]{3}", "The Xerox code for this character"},
    {89, "kXHC1983", "Informative", "Readings", "space", "[0-9]{4}\\.[0-9]{3}\\*?(,[0-9]{4}\\.[0-9]{3}\\*?)*:[a-z\\x{300}\\x{301}\\x{304}\\x{308}\\x{30C}]+", "One or more Hànyǔ Pīnyīn readings as given in the Xiàndài Hànyǔ Cídiǎn"},
    {90, "kZVariant", "Provisional", "Variants", "space", "U\\+[23]?[0-9A-F]{4}(<k[A-Za-z]+(:[TBZ]+)?(,k[A-Za-z]+(:[TBZ]+)?)*)?", "The Unicode value(s) for known z-variants of this character"},
};
