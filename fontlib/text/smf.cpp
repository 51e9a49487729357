/*
 * Reads, writes and joins two comma-separated tables: one lists the elements of each character
 * with a box for each, the other lists the strokes of each element as points. openelementsmf and
 * openstrokesmf fill the two halves of an SMF_data, which may then be sorted, queried or written
 * back in the same column layout. getsmfchar joins the halves by element number and uses scalesmfc
 * to fit the points of each element into its box. Both halves must be loaded before such a join,
 * and the data belongs to the SMF_data until freeelementstrokesmf_ releases it.
 */
#include "smf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib_save.h"
#include "sfnt.h"
#include "tablefile.h"
#include "ttmessage.h"
#include "zynmalloc.h"

namespace {

const size_t kMaxFirstColumn = 999;

// Number in column col of a line; 0 for a column the line does not have.
int32_t num(const ZEILE *z, int64_t col)
{
    // A missing column reads as 0, as does text that does not start with a number, so callers
    // check the column count first where the difference matters.
    if (col < 0 || col >= z->num_spalten || !z->spalte[col].str)
        return 0;
    return (int32_t)strtol(z->spalte[col].str, nullptr, 10);
}

// Writes through a temporary file beside the target.
template <typename F> int writeFile(const char *path, F body)
{
    LIB_Save_File out(path ? path : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return 1;
    }
    // The body returns nothing, so success is decided by Commit alone; a failure of Open or Commit
    // is reported here and gives 1.
    body(out.File());
    if (!out.Commit()) {
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

void writeElements(FILE *f, const SMF_data *p)
{
    const SMF_CharElement *ce = &p->CharElement;
    for (int32_t i = 0; i < ce->num_chars; ++i) {
        const SMFChar *c = &ce->smfchar[i];
        // Each line gets 2 + 5 * num_elements columns, the shape openelementsmf demands:
        // "x4e00,1,5,0,0,255,255" is character 0x4E00 with element 5 in the box from 0,0 to
        // 255,255.
        fprintf(f, "x%x,%d", (unsigned)c->charnumber, (int)c->num_elements);
        for (int32_t e = 0; e < c->num_elements; ++e) {
            const SMFElement *el = &c->smfelement[e];
            fprintf(f, ",%d,%d,%d,%d,%d", (int)el->number, el->xmin, el->ymin, el->xmax, el->ymax);
        }
        fprintf(f, "\n");
    }
}

void writeStrokes(FILE *f, const SMF_data *p)
{
    const SMF_ElementStroke *es = &p->ElementStroke;
    for (int32_t i = 0; i < es->num_elements; ++i) {
        const Element *el = &es->element[i];
        // The stroke count in the third column tells openstrokesmf how many of the following lines
        // belong to this element.
        fprintf(f, "%d,%s,%d\n", (int)el->elementnumber, el->elementname ? el->elementname : "",
                (int)el->number_of_strokes);
        for (int32_t s = 0; s < el->number_of_strokes; ++s) {
            const Stroke *st = &el->stroke[s];
            fprintf(f, "%d,%d", (int)st->strokenumber, (int)st->number_digs);
            for (int32_t d = 0; d < st->number_digs; ++d)
                fprintf(f, ",%d,%d,%d", st->k[d], st->x[d], st->y[d]);
            fprintf(f, ",\n");
        }
    }
}

int printInFolder(SMF_data *psmf, const char *folder, const char *name, void (*w)(FILE *, const SMF_data *))
{
    if (!psmf || !folder || !*folder)
        return 1;
    std::string path = std::string(folder) + "/" + name;
    return writeFile(path.c_str(), [&](FILE *f) { w(f, psmf); });
}

// Reads one stroke line: number, point count m, then the points as k,x,y or as x,y. The column
// count decides which: with m = 4, 14 columns mean triples and 10 mean pairs. Returns false for
// another count or when memory runs out; arrays already allocated then stay in st, for
// freestrokesmf to release.
bool readStroke(Stroke *st, const ZEILE *z)
{
    int32_t nc = z->num_spalten;
    if (nc <= 1)
        return false;
    int32_t m = num(z, 1);
    // The expected column counts in 64 bits: a huge count must not wrap to
    // a small one that the line happens to have.
    const int64_t withKinds = 2 + 3 * (int64_t)m, pointsOnly = 2 + 2 * (int64_t)m;
    if (m < 0 || (nc != withKinds && nc != pointsOnly))
        return false;
    st->strokenumber = num(z, 0);
    st->number_digs = m;
    // At least one entry is requested, because calloc may return null for zero, which would look
    // like a lack of memory.
    size_t cnt = m ? (size_t)m : 1;
    st->k = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    st->x = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    st->y = static_cast<int16_t *>(calloc(cnt, sizeof(int16_t)));
    if (!st->k || !st->x || !st->y)
        return false;
    bool three = nc == withKinds;
    for (int32_t d = 0; d < m; ++d) {
        if (three) {
            st->k[d] = (int16_t)num(z, 2 + 3 * d);
            st->x[d] = (int16_t)num(z, 3 + 3 * d);
            st->y[d] = (int16_t)num(z, 4 + 3 * d);
        } else {
            // A line of pairs has no k, so the first point gets 12 and the following ones 13.
            st->k[d] = d == 0 ? 12 : 13;
            st->x[d] = (int16_t)num(z, 2 + 2 * d);
            st->y[d] = (int16_t)num(z, 3 + 2 * d);
        }
    }
    return true;
}

} // namespace

SMF_data *getsmfdataptr_(int32_t *)
{
    return static_cast<SMF_data *>(zynmalloc(sizeof(SMF_data)));
}

// Replaces the element half of psmf. The struct must be zeroed or hold earlier loaded data, since
// its old name and list are freed here. Returns 0, the status of readtable, or 1 for a malformed
// line or lack of memory. After a malformed line, the characters read before it remain in psmf.
int openelementsmf(SMF_data *psmf, const char *filename)
{
    if (!psmf)
        return 1;
    TABELLE *t = nullptr;
    int st = readtable(&t, filename, ",");
    if (st) {
        freetable(&t);
        return st;
    }
    // Done after the table was read, so a file that readtable refuses leaves the earlier contents
    // in place.
    free(psmf->elementsmfname);
    psmf->elementsmfname = strdup(filename);
    freeelementsmf(&psmf->CharElement);
    SMF_CharElement *ce = &psmf->CharElement;
    // One slot per line is the most that can be needed; num_chars counts the slots filled.
    ce->smfchar = static_cast<SMFChar *>(calloc(t->num_zeilen ? (size_t)t->num_zeilen : 1, sizeof(SMFChar)));
    if (!ce->smfchar || !psmf->elementsmfname) {
        freetable(&t);
        return 1;
    }
    st = 0;
    for (int32_t i = 0; i < t->num_zeilen && !st; ++i) {
        const ZEILE *z = &t->zeile[i];
        if (z->num_spalten <= 1) {
            st = 1;
            break;
        }
        int32_t n = num(z, 1);
        // The product is taken in 64 bits, so a huge n cannot wrap to a matching count. Three
        // elements need exactly 17 columns. Passing this test also keeps the column indexes of the
        // loop below within int32_t.
        if (n < 0 || (int64_t)z->num_spalten != 2 + 5 * (int64_t)n) {
            st = 1;
            break;
        }
        const char *c0 = z->spalte[0].str;
        if (strlen(c0) > kMaxFirstColumn) {
            st = 1; // the character number column is longer than any number
            break;
        }
        SMFChar *c = &ce->smfchar[ce->num_chars];
        // The number may be hexadecimal after an x or decimal: "x4e00" and "19968" give the same
        // character.
        c->charnumber = (c0[0] == 'x' || c0[0] == 'X') ? (int32_t)strtoul(c0 + 1, nullptr, 16)
                                                        : (int32_t)strtol(c0, nullptr, 10);
        c->num_elements = n;
        c->smfelement = static_cast<SMFElement *>(calloc(n ? (size_t)n : 1, sizeof(SMFElement)));
        if (!c->smfelement) {
            st = 1;
            break;
        }
        // Counted once the element array exists, so freeelementsmf visits complete slots only.
        ce->num_chars++;
        for (int32_t e = 0; e < n; ++e) {
            SMFElement *el = &c->smfelement[e];
            el->number = num(z, 2 + 5 * e);
            el->xmin = (int16_t)num(z, 3 + 5 * e);
            el->ymin = (int16_t)num(z, 4 + 5 * e);
            el->xmax = (int16_t)num(z, 5 + 5 * e);
            el->ymax = (int16_t)num(z, 6 + 5 * e);
        }
    }
    freetable(&t);
    return st;
}

int openelementsmffor_(SMF_data **pp, const char *filename)
{
    return openelementsmf(pp ? *pp : nullptr, filename);
}

// Reads blocks of one header line (element number, name, stroke count) followed by that many
// stroke lines. As in openelementsmf, the old contents go once the table is read, and after an
// error the elements read so far stay in psmf for freestrokesmf.
int openstrokesmf(SMF_data *psmf, const char *filename)
{
    if (!psmf)
        return 1;
    TABELLE *t = nullptr;
    int st = readtable(&t, filename, ",");
    if (st) {
        freetable(&t);
        return st;
    }
    free(psmf->strokesmfname);
    psmf->strokesmfname = strdup(filename);
    freestrokesmf(&psmf->ElementStroke);
    SMF_ElementStroke *es = &psmf->ElementStroke;
    int32_t line = 0;
    while (line < t->num_zeilen && !st) {
        const ZEILE *h = &t->zeile[line++];
        // A header without exactly three columns becomes -1 and is refused by the same test as a
        // negative count.
        int32_t s = h->num_spalten == 3 ? num(h, 2) : -1;
        // A block announces no more strokes than there are lines left.
        if (s < 0 || s > t->num_zeilen - line) {
            st = 1;
            break;
        }
        // The array grows by one element and may move, so pointers to earlier elements do not
        // survive this call. On failure es->element still holds the old block.
        Element *na = static_cast<Element *>(realloc(es->element, (size_t)(es->num_elements + 1) * sizeof(Element)));
        if (!na) {
            st = 1;
            break;
        }
        es->element = na;
        // The element is counted and zeroed before anything is allocated for it. If a later step
        // fails, freestrokesmf then finds either a null pointer or memory it can free.
        Element *el = &es->element[es->num_elements++];
        memset(el, 0, sizeof *el);
        el->elementnumber = num(h, 0);
        el->elementname = strdup(h->spalte[1].str);
        el->stroke = static_cast<Stroke *>(calloc(s ? (size_t)s : 1, sizeof(Stroke)));
        if (!el->elementname || !el->stroke) {
            st = 1;
            break;
        }
        // Set once the zeroed stroke array exists and before the strokes are read, so that a
        // stroke left half-filled by readStroke is freed too.
        el->number_of_strokes = s;
        // line cannot pass the end of the table here, since s was checked against the lines left.
        // The break leaves this loop, and st ends the outer one.
        for (int32_t k = 0; k < s; ++k)
            if (!readStroke(&el->stroke[k], &t->zeile[line++])) {
                st = 1;
                break;
            }
    }
    freetable(&t);
    return st;
}

// Loads both files into a new SMF_data or returns null, after a message if one of the files
// failed; the two int arguments are ignored. The caller owns the result and releases it with
// freeelementstrokesmf_.
SMF_data *opensmfc_(const char *elementsmf, const char *strokesmf, int, int)
{
    SMF_data *p = getsmfdataptr_(nullptr);
    if (!p)
        return nullptr;
    if (openelementsmf(p, elementsmf)) {
        ttErrorMessage(" Cannot open element smf file, exiting.\n");
        freeelementstrokesmf_(&p);
        return nullptr;
    }
    if (openstrokesmf(p, strokesmf)) {
        ttErrorMessage(" Cannot open stroke smf file, exiting.\n");
        freeelementstrokesmf_(&p);
        return nullptr;
    }
    return p;
}

void freeelementsmf(SMF_CharElement *pce)
{
    if (!pce)
        return;
    if (pce->smfchar)
        for (int32_t i = 0; i < pce->num_chars; ++i)
            free(pce->smfchar[i].smfelement);
    free(pce->smfchar);
    // Pointer and count are reset together, so the list is a valid empty one that can be freed
    // again or refilled.
    pce->smfchar = nullptr;
    pce->num_chars = 0;
}

void freestrokesmf(SMF_ElementStroke *pes)
{
    if (!pes)
        return;
    // The null tests let this run on elements that openstrokesmf left unfinished.
    for (int32_t i = 0; pes->element && i < pes->num_elements; ++i) {
        Element *el = &pes->element[i];
        for (int32_t s = 0; el->stroke && s < el->number_of_strokes; ++s) {
            free(el->stroke[s].k);
            free(el->stroke[s].x);
            free(el->stroke[s].y);
        }
        free(el->stroke);
        free(el->elementname);
    }
    free(pes->element);
    pes->element = nullptr;
    pes->num_elements = 0;
}

void freeelementstrokesmf_(SMF_data **pp)
{
    if (!pp || !*pp)
        return;
    SMF_data *p = *pp;
    freeelementsmf(&p->CharElement);
    freestrokesmf(&p->ElementStroke);
    free(p->elementsmfname);
    free(p->strokesmfname);
    free(p);
    *pp = nullptr;
}

// The answer is in *ista, the return value is 0 throughout: 2 without data or without the
// character, 1 if the character lacks the element, 0 if the box is below either limit, 3 if it
// meets both. The first matching character and element decide.
int iselementinchar_(SMF_data **pp, int32_t *charnum, int32_t *elemnum, int32_t *dxlimit, int32_t *dylimit,
                     int32_t *ista)
{
    *ista = 2;
    SMF_data *p = pp ? *pp : nullptr;
    if (!p)
        return 0;
    const SMF_CharElement *ce = &p->CharElement;
    for (int32_t i = 0; i < ce->num_chars; ++i) {
        const SMFChar *c = &ce->smfchar[i];
        if (c->charnumber != *charnum)
            continue;
        *ista = 1;
        for (int32_t e = 0; e < c->num_elements; ++e) {
            const SMFElement *el = &c->smfelement[e];
            if (el->number != *elemnum)
                continue;
            // One side below its limit is enough: a box 190 wide and 10 high with both limits at
            // 50 gives 0.
            bool narrow = (el->xmax - el->xmin) < *dxlimit || (el->ymax - el->ymin) < *dylimit;
            *ista = narrow ? 0 : 3;
            return 0;
        }
        return 0;
    }
    return 0;
}

// Appends to liste the stroke numbers of each element of character inumb, in element order. The
// search does not stop at the first match, so repeated characters or elements add their strokes
// again. An unknown character gives an empty list and 0.
int get_stroke_list(SMF_data *psmf, int32_t inumb, int32_t *liste, int32_t *llist, int32_t maxlist)
{
    *llist = 0;
    if (!psmf)
        return 0;
    const SMF_CharElement *ce = &psmf->CharElement;
    const SMF_ElementStroke *es = &psmf->ElementStroke;
    for (int32_t i = 0; i < ce->num_chars; ++i) {
        const SMFChar *c = &ce->smfchar[i];
        if (c->charnumber != inumb)
            continue;
        for (int32_t e = 0; e < c->num_elements; ++e)
            for (int32_t j = 0; j < es->num_elements; ++j) {
                const Element *el = &es->element[j];
                if (el->elementnumber != c->smfelement[e].number)
                    continue;
                for (int32_t s = 0; s < el->number_of_strokes; ++s) {
                    // Tested before each write, so exactly maxlist strokes still succeed. One more
                    // gives 1, with the first maxlist numbers left in liste.
                    if (*llist >= maxlist) {
                        ttMessage("!!! *llist > maxlist !!! ");
                        return 1;
                    }
                    liste[(*llist)++] = el->stroke[s].strokenumber;
                }
            }
    }
    return 0;
}

int buchnum_compare(const void *a, const void *b)
{
    int32_t x = static_cast<const SMFChar *>(a)->charnumber, y = static_cast<const SMFChar *>(b)->charnumber;
    // Compared instead of subtracted, because the difference of two int32_t values can overflow.
    return x < y ? -1 : x > y;
}

int element_compare(const void *a, const void *b)
{
    int32_t x = static_cast<const Element *>(a)->elementnumber, y = static_cast<const Element *>(b)->elementnumber;
    return x < y ? -1 : x > y;
}

// qsort moves the structs whole, together with the arrays they own. The order of entries with
// equal numbers is unspecified, so with duplicates the one that getsmfchar finds first may change.
// The lookups here are linear and do not need sorted data.
void sortelementsmf(SMF_CharElement *pce)
{
    if (pce && pce->smfchar && pce->num_chars > 1)
        qsort(pce->smfchar, (size_t)pce->num_chars, sizeof(SMFChar), buchnum_compare);
}

void sortstrokesmf(SMF_ElementStroke *pes)
{
    if (pes && pes->element && pes->num_elements > 1)
        qsort(pes->element, (size_t)pes->num_elements, sizeof(Element), element_compare);
}

int printelementsmf(SMF_data *psmf, const char *folder)
{
    return printInFolder(psmf, folder, "e.new", writeElements);
}

int printstrokesmf(SMF_data *psmf, const char *folder)
{
    return printInFolder(psmf, folder, "s.new", writeStrokes);
}

int printelementsmfnew(SMF_data *psmf, const char *filename)
{
    // psmf is tested first, so without data the target is not touched. That case and any failed
    // save share the message and the result 1.
    if (psmf && writeFile(filename, [&](FILE *f) { writeElements(f, psmf); }) == 0)
        return 0;
    ttErrorMessage("Unable to open %s\n", filename ? filename : "");
    return 1;
}

int printstrokesmfnew(SMF_data *psmf, const char *filename)
{
    if (psmf && writeFile(filename, [&](FILE *f) { writeStrokes(f, psmf); }) == 0)
        return 0;
    ttErrorMessage("Unable to open %s\n", filename ? filename : "");
    return 1;
}

// Maps n points in place from a source box to the target box, centre on centre. Mode 3 takes 0 to
// 255 on both axes as the source, other modes the extent of the points themselves. Mode 2 uses one
// factor for both axes to keep the proportions; the others stretch each axis on its own.
void scalesmfc(int mode, int32_t n, float *x, float *y, float xmin, float xmax, float ymin, float ymax)
{
    if (n < 0)
        return;
    float sxmin, sxmax, symin, symax;
    if (mode == 3) {
        sxmin = symin = 0;
        sxmax = symax = 255;
    } else {
        sxmin = symin = 100000;
        sxmax = symax = -100000;
        for (int32_t i = 0; i < n; ++i) {
            if (x[i] < sxmin)
                sxmin = x[i];
            if (x[i] > sxmax)
                sxmax = x[i];
            if (y[i] < symin)
                symin = y[i];
            if (y[i] > symax)
                symax = y[i];
        }
    }
    float w = sxmax - sxmin, h = symax - symin;
    // With no extent on an axis the factor avoids a division by zero. Where the extent was
    // measured, its value does not affect the result: all points share one coordinate, and dx or
    // dy moves it to the middle of the target.
    float fx = w != 0 ? (xmax - xmin) / w : 100;
    float fy = h != 0 ? (ymax - ymin) / h : 100;
    // The smaller factor makes both axes fit: a box of 100 by 50 in a target of 200 by 200 has
    // factors 2 and 4, takes 2, and ends up 200 by 100, centred vertically.
    if (mode == 2)
        fx = fy = fx < fy ? fx : fy;
    // The shift brings the scaled source centre onto the target centre. For x from 0 to 100 and a
    // target from 50 to 250, fx is 2 and dx is (300 - 200) / 2 = 50.
    float dx = ((xmax + xmin) - fx * (sxmax + sxmin)) / 2;
    float dy = ((ymax + ymin) - fy * (symax + symin)) / 2;
    for (int32_t i = 0; i < n; ++i) {
        x[i] = x[i] * fx + dx;
        y[i] = y[i] * fy + dy;
    }
}

void freesmfchar(SMFCHAR **pp)
{
    if (!pp || !*pp)
        return;
    SMFCHAR *c = *pp;
    // Names not yet set are null, which free ignores, so getsmfchar can call this at any stage of
    // its work.
    if (c->element_name)
        for (int32_t e = 0; e < c->num_elements; ++e)
            free(c->element_name[e]);
    free(c->element_name);
    free(c->k);
    free(c->x);
    free(c->y);
    free(c->element_anf);
    free(c->element_end);
    free(c->element_number);
    free(c->xmin);
    free(c->xmax);
    free(c->ymin);
    free(c->ymax);
    free(c);
    *pp = nullptr;
}

// Builds a new SMFCHAR for the first character with this number; the caller frees it with
// freesmfchar. On failure it returns null with *status 1 for no data or an unknown character, 2
// for lack of memory or more than SMF_MAX_DIGS points, and 3 for an element absent from the stroke
// data.
SMFCHAR *getsmfchar(SMF_data *psmf, int32_t charnumber, int32_t *status)
{
    *status = 0;
    if (!psmf) {
        ttMessage("SMF seems not to be open. ");
        *status = 1;
        return nullptr;
    }
    const SMFChar *ch = nullptr;
    for (int32_t i = 0; i < psmf->CharElement.num_chars; ++i)
        if (psmf->CharElement.smfchar[i].charnumber == charnumber) {
            ch = &psmf->CharElement.smfchar[i];
            break;
        }
    if (!ch) {
        *status = 1;
        return nullptr;
    }
    SMFCHAR *c = static_cast<SMFCHAR *>(calloc(1, sizeof(SMFCHAR)));
    size_t ne = ch->num_elements ? (size_t)ch->num_elements : 1;
    bool ok = c != nullptr;
    if (ok) {
        c->element_anf = static_cast<int32_t *>(calloc(ne, sizeof(int32_t)));
        c->element_end = static_cast<int32_t *>(calloc(ne, sizeof(int32_t)));
        c->element_number = static_cast<int32_t *>(calloc(ne, sizeof(int32_t)));
        c->element_name = static_cast<char **>(calloc(ne, sizeof(char *)));
        c->xmin = static_cast<float *>(calloc(ne, sizeof(float)));
        c->xmax = static_cast<float *>(calloc(ne, sizeof(float)));
        c->ymin = static_cast<float *>(calloc(ne, sizeof(float)));
        c->ymax = static_cast<float *>(calloc(ne, sizeof(float)));
        // The point total is not known yet, so the three point arrays start at the maximum size
        // and are cut down at the end.
        c->k = static_cast<int16_t *>(calloc(SMF_MAX_DIGS, sizeof(int16_t)));
        c->x = static_cast<float *>(calloc(SMF_MAX_DIGS, sizeof(float)));
        c->y = static_cast<float *>(calloc(SMF_MAX_DIGS, sizeof(float)));
        ok = c->element_anf && c->element_end && c->element_number && c->element_name && c->xmin && c->xmax &&
             c->ymin && c->ymax && c->k && c->x && c->y;
    }
    if (!ok) {
        ttMessage("Malloc failed");
        *status = 2;
        freesmfchar(&c);
        return nullptr;
    }
    // Set after the allocations, because freesmfchar uses it to walk element_name.
    c->num_elements = ch->num_elements;
    for (int32_t e = 0; e < ch->num_elements; ++e) {
        const SMFElement *box = &ch->smfelement[e];
        c->xmin[e] = box->xmin;
        c->xmax[e] = box->xmax;
        c->ymin[e] = box->ymin;
        c->ymax[e] = box->ymax;
        const Element *el = nullptr;
        for (int32_t j = 0; j < psmf->ElementStroke.num_elements; ++j)
            if (psmf->ElementStroke.element[j].elementnumber == box->number) {
                el = &psmf->ElementStroke.element[j];
                break;
            }
        if (!el) {
            ttMessage("Element not found in stroke smf file: %d\n", (int)box->number);
            *status = 3;
            freesmfchar(&c);
            return nullptr;
        }
        c->element_name[e] = strdup(el->elementname ? el->elementname : "");
        if (!c->element_name[e]) {
            ttMessage("Malloc failed");
            *status = 2;
            freesmfchar(&c);
            return nullptr;
        }
        c->element_number[e] = el->elementnumber;
        int32_t first = c->zqtot;
        // element_anf and element_end are inclusive indexes into k, x and y. A first element of 10
        // points gets 0 and 9, and the next one starts at 10. An element without points ends one
        // before its start.
        c->element_anf[e] = first;
        for (int32_t s = 0; s < el->number_of_strokes; ++s) {
            const Stroke *st = &el->stroke[s];
            for (int32_t d = 0; d < st->number_digs; ++d) {
                if (c->zqtot >= SMF_MAX_DIGS) {
                    ttMessage("Too many digs in SMF char.");
                    *status = 2;
                    freesmfchar(&c);
                    return nullptr;
                }
                c->k[c->zqtot] = st->k[d];
                c->x[c->zqtot] = st->x[d];
                c->y[c->zqtot] = st->y[d];
                c->zqtot++;
            }
        }
        c->element_end[e] = c->zqtot - 1;
        // Only the points just added are scaled, each axis stretched to fill the element's box;
        // those of earlier elements already lie in their own boxes.
        scalesmfc(1, c->zqtot - first, c->x + first, c->y + first, c->xmin[e], c->xmax[e], c->ymin[e],
                  c->ymax[e]);
    }
    // Kept at 1 or more, since realloc with size zero may free the block. If shrinking fails, the
    // larger block is still valid and stays in use.
    size_t np = c->zqtot ? (size_t)c->zqtot : 1;
    if (void *k = realloc(c->k, np * sizeof(int16_t)))
        c->k = static_cast<int16_t *>(k);
    if (void *x = realloc(c->x, np * sizeof(float)))
        c->x = static_cast<float *>(x);
    if (void *y = realloc(c->y, np * sizeof(float)))
        c->y = static_cast<float *>(y);
    return c;
}

SMFCHAR *getsmfchar_(SMF_data **pp, int32_t *charnumber, int32_t *status)
{
    // A null pp is passed on as missing data and gives status 1, but charnumber and status
    // themselves must not be null.
    return getsmfchar(pp ? *pp : nullptr, *charnumber, status);
}
