/*
 * Reads delimited text into a table of lines and fields, edits and sorts it, and writes it back.
 * readCore passes each line from zynreadline through growLines and splitLine, which hands the
 * pieces to appendField. The output routines rebuild every line from its fields with lineText, so
 * edits to fields reach the output while ganze_zeile keeps the text as it was read. The strings
 * and arrays are malloc blocks owned by the table and released by freetable. A read that fails
 * partway still hands over the lines stored so far, so the caller has to free the table after such
 * an error too.
 */
#include "tablefile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib_input.h"
#include "lib_save.h"
#include "sfnt.h"
#include "ttmessage.h"
#include "zynmalloc.h"

int32_t ispalt_sort = 0;
int32_t sort_method = 0;
int32_t order_sort = 1;

namespace {

const int32_t kLineStep = 100;
const int32_t kFieldStep = 10;

void noMemory()
{
    ttErrorMessage("cannot allocate memory for table struct\n");
}

char *copyN(const char *s, size_t n)
{
    char *p = static_cast<char *>(malloc(n + 1));
    if (p) {
        memcpy(p, s, n);
        p[n] = 0;
    }
    return p;
}

// Makes room for at least one more line, or returns false and leaves the table as it was. The
// capacity runs 0, 100, 200, 400; the test against INT32_MAX / 2 keeps the doubling from
// overflowing.
bool growLines(TABELLE *t)
{
    if (t->num_zeilen < t->num_alloc_zeilen)
        return true;
    // Doubled each time: a step of fixed size copies the lines read so far
    // again and again (quadratic in the line count).
    if (t->num_alloc_zeilen > INT32_MAX / 2)
        return false;
    int32_t n = t->num_alloc_zeilen ? 2 * t->num_alloc_zeilen : kLineStep;
    ZEILE *z = static_cast<ZEILE *>(realloc(t->zeile, (size_t)n * sizeof(ZEILE)));
    if (!z)
        return false;
    // realloc leaves the added part undefined. Zeroed slots count as empty lines with null
    // pointers, which freezeile accepts.
    memset(z + t->num_alloc_zeilen, 0, (size_t)(n - t->num_alloc_zeilen) * sizeof(ZEILE));
    t->zeile = z;
    t->num_alloc_zeilen = n;
    return true;
}

// Appends a copy of n bytes as the last field, growing the array 10, 20, 40. num_spalten rises
// only once the copy exists, so a failure leaves the earlier fields intact.
bool appendField(ZEILE *z, const char *s, size_t n, char delimiter)
{
    if (z->num_spalten >= z->num_alloc_spalten) {
        if (z->num_alloc_spalten > INT32_MAX / 2)
            return false;
        int32_t na = z->num_alloc_spalten ? 2 * z->num_alloc_spalten : kFieldStep;
        SPALTE *sp = static_cast<SPALTE *>(realloc(z->spalte, (size_t)na * sizeof(SPALTE)));
        if (!sp)
            return false;
        memset(sp + z->num_alloc_spalten, 0, (size_t)(na - z->num_alloc_spalten) * sizeof(SPALTE));
        z->spalte = sp;
        z->num_alloc_spalten = na;
    }
    char *c = copyN(s, n);
    if (!c)
        return false;
    z->spalte[z->num_spalten].str = c;
    z->spalte[z->num_spalten].delimiter = delimiter;
    z->num_spalten++;
    return true;
}

// With a tab as separator, "a\t\tb" gives "a", an empty field and "b" with delimiter 0. "a\t"
// gives just one field, since its delimiter already records the tab, and an empty line gives none.
bool splitLine(ZEILE *z, const char *line, const char *seps)
{
    const char *p = line;
    for (;;) {
        size_t n = strcspn(p, seps);
        if (p[n] == 0) {
            if (n == 0)
                return true;
            return appendField(z, p, n, 0);
        }
        if (!appendField(z, p, n, p[n]))
            return false;
        p += n + 1;
    }
}

// Returns 0 on success. If the input cannot be opened, *pptab is null, which freetable accepts.
// The name "-" reads stdin, which is left open. With no separators each non-empty line becomes a
// single field.
int readCore(TABELLE **pptab, const char *filename, const char *comment, const char *seps)
{
    if (!pptab)
        return 1;
    *pptab = nullptr;
    bool isStdin = filename && strcmp(filename, "-") == 0;
    // A named file only when regular: a FIFO or device would block or never end.
    LIB_Input_Status in;
    FILE *f = isStdin ? stdin : filename ? LIB_Input_Fopen(filename, LIB_INPUT_NO_LIMIT, &in, "r") : nullptr;
    if (!f) {
        ttErrorMessage("cannot open input file %s: %s\n", filename ? filename : "(null)",
                       filename ? in.Reason.c_str() : "no name");
        return 1;
    }
    TABELLE *t = static_cast<TABELLE *>(calloc(1, sizeof(TABELLE)));
    if (!t) {
        noMemory();
        if (!isStdin)
            fclose(f);
        return 1;
    }
    *pptab = t;
    if (!seps)
        seps = "";
    std::string line;
    int status = 0;
    while (zynreadline(f, line)) {
        // The line is cut where the comment text first occurs. A line that was all comment is
        // still stored, without fields, so table indexes keep matching line numbers in the input.
        if (comment && *comment) {
            size_t c = line.find(comment);
            if (c != std::string::npos)
                line.resize(c);
        }
        if (!growLines(t)) {
            status = 1;
            break;
        }
        ZEILE *z = &t->zeile[t->num_zeilen];
        memset(z, 0, sizeof *z);
        // The line counts as soon as it exists, so a failure leaves nothing unowned.
        t->num_zeilen++;
        // strlen stops at an embedded zero byte just as splitLine does, so the whole-line copy and
        // the fields cover the same text.
        z->ganze_zeile = copyN(line.data(), strlen(line.c_str()));
        if (!z->ganze_zeile || !splitLine(z, line.c_str(), seps)) {
            status = 1;
            break;
        }
    }
    if (status)
        noMemory();
    if (!isStdin)
        fclose(f);
    return status;
}

// Line i of the table as written: each column's text and delimiter.
std::string lineText(const ZEILE *z)
{
    std::string line;
    for (int32_t j = 0; z->spalte && j < z->num_spalten; ++j) {
        if (z->spalte[j].str)
            line += z->spalte[j].str;
        if (z->spalte[j].delimiter)
            line += z->spalte[j].delimiter;
    }
    line += '\n';
    return line;
}

void printTo(FILE *f, const TABELLE *t)
{
    if (!t || !t->zeile)
        return;
    for (int32_t i = 0; i < t->num_zeilen; ++i)
        fputs(lineText(&t->zeile[i]).c_str(), f);
}

// "x1F" is read as hexadecimal 31 and "12ab" as decimal 12; text without leading digits, including
// an empty string, gives 0.
long long readNumber(const char *s)
{
    if (*s == 'x' || *s == 'X')
        return strtoll(s + 1, nullptr, 16);
    return strtoll(s, nullptr, 10);
}

// What sort_table sorts by: field number, 0 numeric or text, +1 or -1.
struct SortSettings {
    int32_t column, method, order;
};

// A line too short for the column sorts as an empty string: 0 in a numeric sort, ahead of all
// other text in an ascending text sort.
const char *sortField(const ZEILE *z, int32_t column)
{
    if (column < 0 || !z->spalte || column >= z->num_spalten || !z->spalte[column].str)
        return "";
    return z->spalte[column].str;
}

// The order value is returned as the sign of the result, so -1 reverses the sort and 0 would make
// all lines equal.
int compareLines(const ZEILE *p1, const ZEILE *p2, const SortSettings &how)
{
    const char *a = sortField(p1, how.column);
    const char *b = sortField(p2, how.column);
    if (how.method) {
        int c = strcmp(a, b);
        return c < 0 ? -how.order : c > 0 ? how.order : 0;
    }
    long long x = readNumber(a), y = readNumber(b);
    return x > y ? how.order : x < y ? -how.order : 0;
}

} // namespace

// Joins chunks of up to 4095 characters until one ends in a newline. A line of 5000 characters
// arrives as 4095 and then 905 plus the newline.
bool zynreadline(FILE *stream, std::string &line)
{
    char buf[4096];
    line.clear();
    bool any = false;
    while (zynfgets(buf, sizeof buf, stream)) {
        any = true;
        size_t n = strlen(buf);
        if (n && buf[n - 1] == '\n') {
            line.append(buf, n - 1);
            return true;
        }
        line.append(buf, n);
        // A chunk that is neither full nor ended by a newline is the last line of the stream. A
        // full one may continue, so the loop asks again; if nothing follows, any still reports the
        // line.
        if (n < sizeof buf - 1)
            return true;
    }
    return any;
}

int readtable(TABELLE **pptab, const char *filename, const char *seps)
{
    return readCore(pptab, filename, nullptr, seps);
}

int readtable_discard_comments(TABELLE **pptab, const char *filename, const char *comment, const char *seps)
{
    return readCore(pptab, filename, comment, seps);
}

// Empties the line but keeps its slot and num_zeilen. Zeroing the slot makes a second call on it
// harmless; delete_line is the one that closes the gap.
int freezeile(TABELLE *ptab, int32_t izeile)
{
    if (!ptab || !ptab->zeile)
        return 0;
    if (izeile < 0 || izeile >= ptab->num_zeilen) {
        ttErrorMessage("freezeile no such line %d\n", (int)izeile);
        return 0;
    }
    ZEILE *z = &ptab->zeile[izeile];
    if (z->spalte) {
        for (int32_t j = 0; j < z->num_spalten; ++j)
            free(z->spalte[j].str);
        free(z->spalte);
    }
    free(z->ganze_zeile);
    memset(z, 0, sizeof *z);
    return 0;
}

int freetable(TABELLE **pptab)
{
    if (!pptab || !*pptab)
        return 0;
    TABELLE *t = *pptab;
    for (int32_t i = 0; t->zeile && i < t->num_zeilen; ++i)
        freezeile(t, i);
    free(t->zeile);
    free(t);
    *pptab = nullptr;
    return 0;
}

int printtable(const TABELLE *ptab, const char *filename)
{
    LIB_Save_File out(filename ? filename : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return 1;
    }
    printTo(out.File(), ptab);
    if (!out.Commit()) {
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

int printtablefor_(TABELLE **pptab, const char *filename, int32_t *ista, int)
{
    int r = printtable(pptab ? *pptab : nullptr, filename);
    if (ista)
        *ista = r;
    return r;
}

int listtable(const TABELLE *ptab)
{
    if (ptab && ptab->zeile)
        for (int32_t i = 0; i < ptab->num_zeilen; ++i)
            ttMessage("%s", lineText(&ptab->zeile[i]).c_str());
    return 0;
}

// Only the first character of delimiter is used. Fields that already have a delimiter keep it.
int insert_missing_delimiter(TABELLE *ptab, const char *delimiter)
{
    if (!ptab || !ptab->zeile || !delimiter)
        return 0;
    for (int32_t i = 0; i < ptab->num_zeilen; ++i) {
        ZEILE *z = &ptab->zeile[i];
        for (int32_t j = 0; z->spalte && j < z->num_spalten; ++j)
            if (!z->spalte[j].delimiter)
                z->spalte[j].delimiter = delimiter[0];
    }
    return 0;
}

void delete_leading_blanks(char *string)
{
    if (!string)
        return;
    size_t n = 0;
    while (string[n] == ' ')
        ++n;
    // The regions overlap, hence memmove; the + 1 moves the terminating zero along.
    if (n)
        memmove(string, string + n, strlen(string + n) + 1);
}

void delete_trailing_blanks(char *s)
{
    if (!s)
        return;
    size_t n = strlen(s);
    while (n && s[n - 1] == ' ')
        s[--n] = 0;
}

int del_leading_trailing_blanks(TABELLE *ptab)
{
    if (!ptab || !ptab->zeile)
        return 0;
    for (int32_t i = 0; i < ptab->num_zeilen; ++i) {
        ZEILE *z = &ptab->zeile[i];
        for (int32_t j = 0; z->spalte && j < z->num_spalten; ++j) {
            delete_leading_blanks(z->spalte[j].str);
            delete_trailing_blanks(z->spalte[j].str);
        }
    }
    return 0;
}

int check_for_blanks(const TABELLE *ptab)
{
    if (!ptab || !ptab->zeile)
        return 0;
    for (int32_t i = 0; i < ptab->num_zeilen; ++i) {
        const ZEILE *z = &ptab->zeile[i];
        for (int32_t j = 0; z->spalte && j < z->num_spalten; ++j)
            if (z->spalte[j].str && strchr(z->spalte[j].str, ' '))
                ttMessage("blanks in %s, zeile %d spalte %d\n", z->spalte[j].str, (int)(i + 1), (int)(j + 1));
    }
    return 0;
}

int delete_line(TABELLE *ptab, int32_t line)
{
    if (line < 0) {
        ttMessage("<delete_line> cannot delete negative lines.\n");
        return 1;
    }
    if (!ptab || !ptab->zeile || line >= ptab->num_zeilen) {
        ttMessage("<delete_line> no such line %d\n", (int)line);
        return 1;
    }
    freezeile(ptab, line);
    memmove(&ptab->zeile[line], &ptab->zeile[line + 1], (size_t)(ptab->num_zeilen - line - 1) * sizeof(ZEILE));
    ptab->num_zeilen--;
    // After the move the old last slot still holds the same pointers as its neighbour. Clearing it
    // leaves each block with one owner.
    memset(&ptab->zeile[ptab->num_zeilen], 0, sizeof(ZEILE));
    return 0;
}

// line may equal num_zeilen, which appends. The new line has no fields until insert_column fills
// it.
int insert_line(TABELLE *ptab, int32_t line)
{
    if (line < 0) {
        ttMessage("<insert_line> cannot insert negative lines.\n");
        return 1;
    }
    if (!ptab || line > ptab->num_zeilen) {
        ttMessage("<insert_line> cannot create gaps when inserting lines\n");
        return 1;
    }
    if (!growLines(ptab)) {
        noMemory();
        return 1;
    }
    memmove(&ptab->zeile[line + 1], &ptab->zeile[line], (size_t)(ptab->num_zeilen - line) * sizeof(ZEILE));
    // The slot still holds the pointers of the line just moved down, so it must be cleared before
    // use.
    memset(&ptab->zeile[line], 0, sizeof(ZEILE));
    ptab->num_zeilen++;
    return 0;
}

// Only appends: column must equal the line's current field count. If the last field has delimiter
// 0, the new text is written directly after it, so "a\tb" plus "c" prints as "a\tbc";
// insert_missing_delimiter beforehand prevents that.
int insert_column(TABELLE *ptab, int32_t line, int32_t column, const char *content, const char *separator)
{
    if (line < 0) {
        ttMessage("<insert_column> cannot insert into negative lines.\n");
        return 1;
    }
    if (!ptab || !ptab->zeile || line >= ptab->num_zeilen) {
        ttMessage("<insert_column> no such line %d\n", (int)line);
        return 1;
    }
    ZEILE *z = &ptab->zeile[line];
    if (column < 0) {
        ttMessage("<insert_column> cannot insert into negative columns.\n");
        return 1;
    }
    if (column < z->num_spalten) {
        ttMessage("<insert_column> column exists already.\n");
        return 1;
    }
    if (column > z->num_spalten) {
        ttMessage("<insert_column> cannot insert columns with leaks.\n");
        return 1;
    }
    if (!content)
        content = "";
    if (!appendField(z, content, strlen(content), separator ? separator[0] : 0)) {
        noMemory();
        return 1;
    }
    return 0;
}

int zeilencompare(const void *p1, const void *p2)
{
    return compareLines(static_cast<const ZEILE *>(p1), static_cast<const ZEILE *>(p2),
                        {ispalt_sort, sort_method, order_sort});
}

// The globals are set even when there is no table to sort and 1 is returned, so a later
// zeilencompare sees them.
int sort_table(TABELLE *ptab, int32_t column, int32_t imethod, int32_t order)
{
    ispalt_sort = column;
    sort_method = imethod;
    order_sort = order;
    if (!ptab || !ptab->zeile)
        return 1;
    // The settings travel with the comparison, so a sort never depends on
    // what another caller set in the meantime. A stable sort keeps equal
    // lines in their order.
    const SortSettings how = {column, imethod, order};
    if (ptab->num_zeilen > 1)
        std::stable_sort(ptab->zeile, ptab->zeile + ptab->num_zeilen,
                         [&how](const ZEILE &a, const ZEILE &b) { return compareLines(&a, &b, how) < 0; });
    return 0;
}

// Returns the next token as a malloc copy the caller frees, and moves *pptr past the separator
// without changing the text. "a;b;" yields "a", "b", then null; ";x" starts with an empty token.
// *separator is 0 when the token ran to the end.
char *stringbreak(char **pptr, const char *seps, char *separator)
{
    if (separator)
        *separator = 0;
    if (!pptr || !*pptr)
        return nullptr;
    char *s = *pptr;
    size_t n = strcspn(s, seps ? seps : "");
    if (s[n] == 0 && n == 0)
        return nullptr;
    char *tok = copyN(s, n);
    if (s[n]) {
        if (separator)
            *separator = s[n];
        *pptr = s + n + 1;
    } else {
        *pptr = s + n;
    }
    return tok;
}
