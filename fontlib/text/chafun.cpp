#include "chafun.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib_input.h"
#include "lib_save.h"
#include "sfnt.h"
#include "tablefile.h"
#include "ttmessage.h"
#include "zynmalloc.h"

const char *const Keys[CHA_NUMKEYS] = {
    "INDEX",     "ZYNNum",     "ZYNComp",     "PSNum",      "PSName",      "QDNum",      "ANNum",
    "HPNum",     "IFNum",      "CGNum",       "ISONum",     "UNINum",      "CharClass",  "StatClass",
    "KernClass", "JISNum",     "JEFNum",      "KUTENNum",   "KenjiBangoNum", "GlyInd",   "GBNum",
    "SJISNum",   "PixSizeX",   "PixSizeY",    "GridX",      "GridY",       "YMin",       "YMax",
    "LSB",       "RSB",        "MSGB",        "MSB5",       "MacGB",       "MacB5",      "ZYNVNum",
    "PCSJNum",   "CID",        "CIDFontNum",  "TTFontNum",  "KJNum",       "KJISNum",    "DKUTENNum",
    "UNINumUp",  "ANNumLat1",  "QDNumLat1",   "ANNumLat2",  "QDNumLat2",   "ANNumGr",    "QDNumGr",
    "ANNumTu",   "QDNumTu",    "ANNumCy",     "QDNumCy",    "ANNumHe",     "QDNumHe",    "ANNumBa",
    "QDNumRo",   "ANNumSym",   "QDNumSym",    "ANNumKazahk", "QDNumKazahk", "ANNumUzbek", "QDNumUzbek",
    "GlyIndMAC", "SJISNumMAC", "QDNumMAC",    "MACPSName",  "UPRESS",      "GdefClass",  "UNKNOWN"};

CHALIST ChaList;

namespace {

enum { TYPE_TEXT = 0, TYPE_SHORT = 1, TYPE_LONG = 2 };

int valType(int32_t key)
{
    switch (key) {
    case 4:
    case 14:
    case 69:
        return TYPE_TEXT;
    case 3:
    case 5:
    case 6:
        return TYPE_SHORT;
    default:
        return TYPE_LONG;
    }
}

bool isMetricKey(int32_t key)
{
    return key >= 26 && key <= 29;
}

int32_t missingLong(int32_t key)
{
    return isMetricKey(key) ? INT32_MIN : -1;
}

bool presentLong(int32_t key, int32_t v)
{
    return isMetricKey(key) ? v != INT32_MIN : v >= 0;
}

bool isComment(const std::string &l)
{
    return !l.empty() && (l[0] == 'c' || l[0] == 'C');
}

std::string trim(const std::string &s)
{
    size_t a = 0, b = s.size();
    while (a < b && isspace((unsigned char)s[a]))
        ++a;
    while (b > a && isspace((unsigned char)s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

// Fields separated by ';'; a ';' at the end adds no field.
template <typename F> void forFields(const std::string &l, F f)
{
    size_t pos = 0;
    while (pos < l.size()) {
        size_t e = l.find(';', pos);
        if (e == std::string::npos)
            e = l.size();
        if (!f(l.substr(pos, e - pos)))
            return;
        pos = e + 1;
    }
}

int32_t clamp32(long long v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int32_t)v;
}

// Decimal with optional sign; failing that "x" and hexadecimal digits.
bool parseNumber(const std::string &field, int32_t *out)
{
    const char *s = field.c_str();
    while (isspace((unsigned char)*s))
        ++s;
    char *end;
    errno = 0;
    long long v = strtoll(s, &end, 10);
    if (end != s) {
        *out = clamp32(v);
        return true;
    }
    if (*s == 'x' || *s == 'X') {
        v = strtoll(s + 1, &end, 16);
        if (end != s + 1) {
            *out = clamp32(v);
            return true;
        }
    }
    return false;
}

// Stores one field into row `row` of column `c`; false when out of memory.
bool storeField(CHAKEY *c, int32_t row, const std::string *field)
{
    int t = valType(c->lKeyID);
    if (t == TYPE_TEXT) {
        std::string v = field ? trim(*field) : std::string();
        char *p = static_cast<char *>(malloc(v.size() + 1));
        if (!p)
            return false;
        memcpy(p, v.c_str(), v.size() + 1);
        char **a = static_cast<char **>(c->pEntries);
        free(a[row]);
        a[row] = p;
        return true;
    }
    int32_t v;
    bool ok = field && parseNumber(*field, &v);
    if (t == TYPE_SHORT)
        static_cast<int16_t *>(c->pEntries)[row] = ok ? (int16_t)(uint16_t)(uint32_t)v : (int16_t)-1;
    else
        static_cast<int32_t *>(c->pEntries)[row] = ok ? v : missingLong(c->lKeyID);
    return true;
}

bool presentAt(const CHAKEY *c, int32_t row)
{
    switch (valType(c->lKeyID)) {
    case TYPE_TEXT: {
        const char *s = static_cast<char *const *>(c->pEntries)[row];
        return s && *s;
    }
    case TYPE_SHORT:
        return static_cast<const int16_t *>(c->pEntries)[row] >= 0;
    default:
        return presentLong(c->lKeyID, static_cast<const int32_t *>(c->pEntries)[row]);
    }
}

bool matchesAt(const CHAKEY *c, int32_t row, const void *value)
{
    switch (valType(c->lKeyID)) {
    case TYPE_TEXT: {
        const char *s = static_cast<char *const *>(c->pEntries)[row];
        const char *k = static_cast<const char *>(value);
        return s && k && strcmp(s, k) == 0;
    }
    case TYPE_SHORT:
        return static_cast<const int16_t *>(c->pEntries)[row] == *static_cast<const int16_t *>(value);
    default:
        return static_cast<const int32_t *>(c->pEntries)[row] == *static_cast<const int32_t *>(value);
    }
}

// Appends the value of every column of key `to` at `row`; true when the
// output became full.
bool appendRow(const CHALIST *t, int32_t row, int32_t to, int16_t *pn, void *out, int16_t max)
{
    for (int16_t k = 0; k < t->sNoOfKeys; ++k) {
        const CHAKEY *c = &t->pChaColomn[k];
        if (c->lKeyID != to || !c->pEntries)
            continue;
        if (*pn < max) {
            switch (valType(to)) {
            case TYPE_TEXT: {
                char *s = static_cast<char *const *>(c->pEntries)[row];
                static_cast<char **>(out)[*pn] = s; // written, counted only when present
                if (s && *s)
                    ++*pn;
                break;
            }
            case TYPE_SHORT:
                if (presentAt(c, row))
                    static_cast<int16_t *>(out)[(*pn)++] = static_cast<const int16_t *>(c->pEntries)[row];
                break;
            default:
                if (presentAt(c, row))
                    static_cast<int32_t *>(out)[(*pn)++] = static_cast<const int32_t *>(c->pEntries)[row];
                break;
            }
        }
        if (*pn >= max)
            return true;
    }
    return false;
}

bool appendIndex(int32_t row, int16_t *pn, void *out, int16_t max)
{
    if (*pn < max)
        static_cast<int32_t *>(out)[(*pn)++] = row;
    return *pn >= max;
}

} // namespace

void chainit(CHALIST *pChaList)
{
    if (!pChaList)
        return;
    pChaList->pchName = nullptr;
    pChaList->pChaFile = nullptr;
    pChaList->sNoOfKeys = 0;
    pChaList->lNoOfEntries = 0;
    pChaList->pChaColomn = nullptr;
}

const char *chaStatusText(int16_t status)
{
    const char *text = utilStatusText(CHA_STATUS_TABLE, status);
    return text ? text : "unknown status";
}

int16_t chaopen(const char *pchChaName, CHALIST *pChaList)
{
    if (!pChaList)
        return 2;
    if (!pchChaName)
        return 1;
    size_t nl = strlen(pchChaName);
    pChaList->pchName = static_cast<char *>(malloc(nl + 1));
    if (!pChaList->pchName)
        return 2;
    memcpy(pChaList->pchName, pchChaName, nl + 1);
    // Only a regular file: a FIFO or device would block or never end.
    FILE *f = LIB_Input_Fopen(pchChaName, LIB_INPUT_NO_LIMIT, nullptr, "r");
    if (!f)
        return 1;
    pChaList->pChaFile = f;

    // First pass: markers, key line, field and row counts.
    long lineNo = 0, versionLine = 0, startLine = 0, endLine = 0, keyLine = 0;
    long nfields = 0;
    int32_t nrows = 0;
    std::string l;
    while (zynreadline(f, l)) {
        ++lineNo;
        if (isComment(l))
            continue;
        bool marker = false;
        if (!versionLine && l.find("Version 002.000") != std::string::npos)
            versionLine = lineNo;
        if (!startLine && l.find("Starttable") != std::string::npos) {
            startLine = lineNo;
            marker = true;
        }
        if (!endLine && l.find("Endtable") != std::string::npos) {
            endLine = lineNo;
            marker = true;
        }
        if (marker || !startLine || endLine || l.find(';') == std::string::npos)
            continue;
        if (!keyLine) {
            keyLine = lineNo;
            forFields(l, [&](const std::string &) {
                ++nfields;
                return true;
            });
        } else if (nrows < INT32_MAX) {
            ++nrows;
        }
    }
    if (!versionLine || !startLine || !keyLine || !endLine || nfields > INT16_MAX) {
        fclose(f);
        pChaList->pChaFile = nullptr;
        return 3;
    }

    // Second pass: columns from the key line, then the rows.
    rewind(f);
    pChaList->pChaColomn = static_cast<CHAKEY *>(calloc((size_t)nfields, sizeof(CHAKEY)));
    if (!pChaList->pChaColomn)
        return 2;
    lineNo = 0;
    while (lineNo < keyLine && zynreadline(f, l))
        ++lineNo;
    if (lineNo != keyLine) {
        fclose(f);
        pChaList->pChaFile = nullptr;
        return 3; // the file changed between the passes
    }
    bool ok = true;
    forFields(l, [&](const std::string &field) {
        if (pChaList->sNoOfKeys >= nfields)
            return false;
        std::string name = trim(field);
        int32_t key = CHA_UNKNOWN;
        for (int32_t k = 1; k <= 68; ++k)
            if (name == Keys[k]) {
                key = k;
                break;
            }
        CHAKEY *c = &pChaList->pChaColomn[pChaList->sNoOfKeys];
        size_t kl = strlen(Keys[key]);
        c->pchKey = static_cast<char *>(malloc(kl + 1));
        if (!c->pchKey) {
            ok = false;
            return false;
        }
        memcpy(c->pchKey, Keys[key], kl + 1);
        c->lKeyID = key;
        size_t esize = valType(key) == TYPE_TEXT ? sizeof(char *) : valType(key) == TYPE_SHORT ? 2 : 4;
        c->pEntries = calloc(nrows ? (size_t)nrows : 1, esize);
        if (!c->pEntries) {
            ok = false;
            return false;
        }
        pChaList->sNoOfKeys++;
        return true;
    });
    if (!ok)
        return 2;

    while (pChaList->lNoOfEntries < nrows && zynreadline(f, l)) {
        ++lineNo;
        if (lineNo >= endLine)
            break;
        if (isComment(l) || l.find(';') == std::string::npos)
            continue;
        // Counted first, so that chaclose also frees a row cut short by a failure.
        int32_t row = pChaList->lNoOfEntries++;
        int16_t col = 0;
        forFields(l, [&](const std::string &field) {
            if (col >= pChaList->sNoOfKeys)
                return false;
            if (!storeField(&pChaList->pChaColomn[col], row, &field)) {
                ok = false;
                return false;
            }
            ++col;
            return true;
        });
        for (; ok && col < pChaList->sNoOfKeys; ++col)
            if (!storeField(&pChaList->pChaColomn[col], row, nullptr))
                ok = false;
        if (!ok)
            return 2;
    }
    fclose(f);
    pChaList->pChaFile = nullptr;
    return 0;
}

void chaclose(CHALIST *pChaList)
{
    if (!pChaList)
        return;
    if (pChaList->pChaColomn) {
        for (int16_t k = 0; k < pChaList->sNoOfKeys; ++k) {
            CHAKEY *c = &pChaList->pChaColomn[k];
            if (valType(c->lKeyID) == TYPE_TEXT && c->pEntries) {
                char **a = static_cast<char **>(c->pEntries);
                for (int32_t r = 0; r < pChaList->lNoOfEntries; ++r)
                    free(a[r]);
            }
            free(c->pEntries);
            free(c->pchKey);
        }
        free(pChaList->pChaColomn);
    }
    free(pChaList->pchName);
    if (pChaList->pChaFile)
        fclose(pChaList->pChaFile);
    chainit(pChaList);
}

int32_t chalines(CHALIST table)
{
    return table.lNoOfEntries;
}

int16_t chakeys(CHALIST table)
{
    return table.sNoOfKeys;
}

int32_t chakeyid_ptr(const CHALIST *t, const char *pchKeyWord)
{
    if (!t || !pchKeyWord)
        return -1;
    if (strcmp(pchKeyWord, "INDEX") == 0)
        return 0;
    for (int16_t k = 0; k < t->sNoOfKeys; ++k)
        if (t->pChaColomn[k].pchKey && strcmp(t->pChaColomn[k].pchKey, pchKeyWord) == 0)
            return t->pChaColomn[k].lKeyID;
    return -1;
}

int32_t chakeyid(CHALIST table, const char *pchKeyWord)
{
    return chakeyid_ptr(&table, pchKeyWord);
}

int16_t chacolomn(CHALIST table, int32_t lKey)
{
    if (lKey == 0)
        return 1;
    int16_t n = 0;
    for (int16_t k = 0; k < table.sNoOfKeys; ++k)
        if (table.pChaColomn[k].lKeyID == lKey)
            ++n;
    return n;
}

int32_t chanumval_ptr(const CHALIST *t, int32_t lKey)
{
    if (!t || lKey == -1)
        return 0;
    if (lKey == 0)
        return t->lNoOfEntries;
    int32_t n = 0;
    for (int16_t k = 0; k < t->sNoOfKeys; ++k) {
        const CHAKEY *c = &t->pChaColomn[k];
        if (c->lKeyID != lKey || !c->pEntries)
            continue;
        for (int32_t r = 0; r < t->lNoOfEntries; ++r)
            if (presentAt(c, r))
                ++n;
    }
    return n;
}

int32_t chanumval(CHALIST table, int32_t lKey)
{
    return chanumval_ptr(&table, lKey);
}

int32_t chamaxval_ptr(const CHALIST *t, int32_t lKey)
{
    if (!t || lKey == -1)
        return -1;
    if (lKey == 0)
        return t->lNoOfEntries - 1;
    int32_t m = -1;
    if (valType(lKey) == TYPE_TEXT || t->lNoOfEntries <= 0)
        return m;
    for (int16_t k = 0; k < t->sNoOfKeys; ++k) {
        const CHAKEY *c = &t->pChaColomn[k];
        if (c->lKeyID != lKey || !c->pEntries)
            continue;
        for (int32_t r = 0; r < t->lNoOfEntries; ++r) {
            int32_t v = valType(lKey) == TYPE_SHORT ? static_cast<const int16_t *>(c->pEntries)[r]
                                                    : static_cast<const int32_t *>(c->pEntries)[r];
            if ((r == 0 && m == -1) || v > m)
                m = v;
        }
    }
    return m;
}

int32_t chamaxval(CHALIST table, int32_t lKey)
{
    return chamaxval_ptr(&table, lKey);
}

int16_t chaconvert_ptr(const CHALIST *t, int32_t lKeyFrom, int32_t lKeyTo, const void *pcEntryFrom,
                       int16_t *psNumOfEntriesTo, void *pcEntriesTo, int16_t sMaxNoOfEntriesTo)
{
    int16_t dummy = 0;
    int16_t *pn = psNumOfEntriesTo ? psNumOfEntriesTo : &dummy;
    *pn = 0;
    if (lKeyFrom == -1 || lKeyTo == -1 || !t)
        return 1;
    if (!pcEntryFrom || !pcEntriesTo || sMaxNoOfEntriesTo <= 0)
        return 1;
    if (lKeyFrom == 0) {
        int32_t row = *static_cast<const int32_t *>(pcEntryFrom);
        if (row < 0 || row >= t->lNoOfEntries)
            return 0;
        if (lKeyTo == 0)
            return appendIndex(row, pn, pcEntriesTo, sMaxNoOfEntriesTo) ? 1 : 0;
        return appendRow(t, row, lKeyTo, pn, pcEntriesTo, sMaxNoOfEntriesTo) ? 1 : 0;
    }
    for (int16_t k = 0; k < t->sNoOfKeys; ++k) {
        const CHAKEY *c = &t->pChaColomn[k];
        if (c->lKeyID != lKeyFrom || !c->pEntries)
            continue;
        for (int32_t r = 0; r < t->lNoOfEntries; ++r) {
            if (!matchesAt(c, r, pcEntryFrom))
                continue;
            bool full = lKeyTo == 0 ? appendIndex(r, pn, pcEntriesTo, sMaxNoOfEntriesTo)
                                    : appendRow(t, r, lKeyTo, pn, pcEntriesTo, sMaxNoOfEntriesTo);
            if (full)
                return 1;
        }
    }
    return 0;
}

int16_t chaconvert(CHALIST table, int32_t lKeyFrom, int32_t lKeyTo, const void *pcEntryFrom,
                   int16_t *psNumOfEntriesTo, void *pcEntriesTo, int16_t sMaxNoOfEntriesTo)
{
    return chaconvert_ptr(&table, lKeyFrom, lKeyTo, pcEntryFrom, psNumOfEntriesTo, pcEntriesTo,
                          sMaxNoOfEntriesTo);
}

void *chapointer(CHALIST table, int32_t lKey)
{
    if (lKey <= 0)
        return nullptr;
    for (int16_t k = 0; k < table.sNoOfKeys; ++k)
        if (table.pChaColomn[k].lKeyID == lKey)
            return table.pChaColomn[k].pEntries;
    return nullptr;
}

int chadump(const char *fname, const char *text, CHALIST table)
{
    LIB_Save_File out(fname ? fname : "");
    if (!out.Open()) {
        ttSaveFailure(out);
        return 1;
    }
    FILE *f = out.File();
    if (text)
        fprintf(f, "********  %s  ********\n\n", text);
    fprintf(f, "pchName: %s\n", table.pchName ? table.pchName : "");
    fprintf(f, "sNoOfKeys: %d\n", table.sNoOfKeys);
    fprintf(f, "lNoOfEntries: %ld\n", (long)table.lNoOfEntries);
    fprintf(f, "pChaColomn: \n");
    if (table.sNoOfKeys > 0 && table.pChaColomn) {
        for (int16_t k = 0; k < table.sNoOfKeys; ++k)
            fprintf(f, "%s%ld", k ? " ; " : "", (long)table.pChaColomn[k].lKeyID);
        fprintf(f, "\n");
        for (int16_t k = 0; k < table.sNoOfKeys; ++k)
            fprintf(f, "%s%s", k ? " ; " : "", table.pChaColomn[k].pchKey ? table.pChaColomn[k].pchKey : "");
        fprintf(f, "\n");
        for (int32_t r = 0; r < table.lNoOfEntries; ++r) {
            for (int16_t k = 0; k < table.sNoOfKeys; ++k) {
                const CHAKEY *c = &table.pChaColomn[k];
                if (k)
                    fprintf(f, " ; ");
                if (!c->pEntries)
                    continue;
                switch (valType(c->lKeyID)) {
                case TYPE_TEXT: {
                    const char *s = static_cast<char *const *>(c->pEntries)[r];
                    fprintf(f, "%s", s ? s : "");
                    break;
                }
                case TYPE_SHORT:
                    fprintf(f, "%d", static_cast<const int16_t *>(c->pEntries)[r]);
                    break;
                default:
                    fprintf(f, "%ld", (long)static_cast<const int32_t *>(c->pEntries)[r]);
                    break;
                }
            }
            fprintf(f, "\n");
        }
    }
    if (!out.Commit()) {
        ttSaveFailure(out);
        return 1;
    }
    return 0;
}

int chavaltype(CHALIST, int32_t lkey)
{
    return valType(lkey);
}

const char *chakeyat(CHALIST table, int16_t sIndex)
{
    if (sIndex < 0 || sIndex >= table.sNoOfKeys || !table.pChaColomn)
        return nullptr;
    return table.pChaColomn[sIndex].pchKey;
}

int32_t chakeyidat(CHALIST table, int16_t sIndex)
{
    if (sIndex < 0 || sIndex >= table.sNoOfKeys || !table.pChaColomn)
        return -1;
    return table.pChaColomn[sIndex].lKeyID;
}

const char *chakeyword(CHALIST table, int32_t lkey)
{
    if (lkey == 0)
        return "INDEX";
    if (lkey < 0)
        return nullptr;
    for (int16_t k = 0; k < table.sNoOfKeys; ++k)
        if (table.pChaColomn[k].lKeyID == lkey)
            return table.pChaColomn[k].pchKey;
    return nullptr;
}
