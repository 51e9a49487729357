// Glyph-name index of a format 2.0 'post' table: lookups, naming, filling,
// reorganising, resizing and the ranges as length-prefixed strings.
#include <cstring>

#include "string2sid.h"
#include "ttpost.h"
#include "zynmalloc.h"

// Maps glyph ids to names in two steps: pGlyphNameIndex gives a name index per glyph, and that
// index selects either a standard name or, from TTPOST_FIRST_OWN_NAME upwards, a string in
// pNewNames. Names are added through the append function, and the index array grows and shrinks
// separately. Removing glyphs or renaming them therefore leaves unused strings behind until the
// reorganising step drops them. The extern functions carry glyph ranges in and out as strings with
// a leading length byte. The check here guards most of the editing functions: a nonzero count must
// come with its array.
static bool consistent(const SfntPostNameIndex *n)
{
    return n && !(n->lNewNames && !n->pNewNames) && !(n->numberOfGlyphs && !n->pGlyphNameIndex);
}

uint16_t ttpostNameIndexCount(const SfntPostNameIndex *n) { return n ? n->numberOfGlyphs : 0; }

uint16_t *ttpostNameIndexIndexList(SfntPostNameIndex *n) { return n ? n->pGlyphNameIndex : nullptr; }

int32_t ttpostNameIndexIndex(const SfntPostNameIndex *n, int32_t gid)
{
    if (!consistent(n) || gid < 0 || gid >= n->numberOfGlyphs)
        return -1;
    return n->pGlyphNameIndex[gid];
}

// Needs no table for standard indices, so n may be null there. An own-name slot that holds null is
// returned as null, not as defname.
const char *ttpostNameByIndex(const SfntPostNameIndex *n, int32_t nid, const char *defname)
{
    if (nid < 0)
        return defname;
    if (nid < TTPOST_FIRST_OWN_NAME)
        return ttpost_applestd[nid];
    if (n && n->pNewNames && (uint32_t)(nid - TTPOST_FIRST_OWN_NAME) < n->lNewNames)
        return n->pNewNames[nid - TTPOST_FIRST_OWN_NAME];
    return defname;
}

const char *ttpostFontNameByIndex(int32_t nid)
{
    if (nid < 0 || nid >= TTPOST_FIRST_OWN_NAME)
        return nullptr;
    // The two respelled arrays run in parallel: entry i of the first holds the standard index
    // whose spelling is replaced by entry i of the second.
    for (int i = 0; i < TTPOST_NUM_RESPELLED; i++)
        if (ttpost_applestd_respelled[i] == nid)
            return ttpost_applestd_fontname[i];
    return ttpost_applestd[nid];
}

const char *ttpostNameIndexName(const SfntPostNameIndex *n, int32_t gid)
{
    int32_t nid = ttpostNameIndexIndex(n, gid);
    return nid < 0 ? nullptr : ttpostNameByIndex(n, nid, nullptr);
}

// Stores a private copy of pname at the end of the own names, without looking for duplicates. The
// new name's index is TTPOST_FIRST_OWN_NAME - 1 + lNewNames after the call.
int16_t ttpostNameIndexAppend(SfntPostNameIndex *n, const char *pname)
{
    if (!n || (n->lNewNames && !n->pNewNames) || n->lNewNames >= TTPOST_MAX_OWN_NAMES)
        return TT_SYNTAX_ERR;
    if (!pname)
        pname = "";
    // The copy is made before the array grows, so a failure of either allocation leaves the count
    // and the existing names as they were.
    char *copy = (char *)zynmalloc(strlen(pname) + 1);
    if (!copy)
        return TT_NO_MEM_AVAIL;
    strcpy(copy, pname);
    void *grown =
        memresize(n->pNewNames, sizeof(char *) * n->lNewNames, sizeof(char *) * n->lNewNames,
                  (int32_t)sizeof(char *));
    if (!grown) {
        fifa(&copy);
        return TT_NO_MEM_AVAIL;
    }
    n->pNewNames = (char **)grown;
    n->pNewNames[n->lNewNames++] = copy;
    return TT_OK;
}

// Finds an index for pname, adding the name if create is set, and returns -1 on failure. A
// standard name is reused only when it sits at the glyph's own position; elsewhere the same
// spelling becomes an own name.
int32_t ttpostIndexByName(SfntPostNameIndex *n, const char *pname, int32_t gid, int create)
{
    if (!pname || !strcmp(pname, ".notdef"))
        return 0;
    const char *own = ttpostNameByIndex(n, gid, nullptr);
    if (own && !strcmp(own, pname))
        return gid;
    if (n && n->pNewNames)
        for (uint32_t i = 0; i < n->lNewNames; i++)
            if (n->pNewNames[i] && !strcmp(n->pNewNames[i], pname))
                return TTPOST_FIRST_OWN_NAME + (int32_t)i;
    if (!create || ttpostNameIndexAppend(n, pname))
        return -1;
    return TTPOST_FIRST_OWN_NAME - 1 + (int32_t)n->lNewNames;
}

// A given name takes precedence over nid: nid is kept only if it already spells that name. Without
// a name, nid is used directly, and one that leads to no name is stored as 0.
int16_t ttpostNameIndexSet(SfntPostNameIndex *n, int32_t gid, int32_t nid, const char *name)
{
    if (!consistent(n) || gid < 0 || gid >= n->numberOfGlyphs)
        return TT_SYNTAX_ERR;
    if (name) {
        const char *cur = ttpostNameByIndex(n, nid, nullptr);
        if (!cur || strcmp(cur, name)) {
            nid = ttpostIndexByName(n, name, gid, 1);
            if (nid < 0)
                return TT_NO_MEM_AVAIL;
        }
    }
    n->pGlyphNameIndex[gid] = ttpostNameByIndex(n, nid, nullptr) ? (uint16_t)nid : 0;
    return TT_OK;
}

void ttpostNameIndexValidate(SfntPostNameIndex *n)
{
    if (!consistent(n))
        return;
    for (uint32_t i = 0; i < n->numberOfGlyphs; i++)
        if (n->pGlyphNameIndex[i] >= TTPOST_FIRST_OWN_NAME + n->lNewNames)
            n->pGlyphNameIndex[i] = 0;
}

int16_t ttpostNameIndexFill(SfntPostNameIndex *n, const char *const *pglyphnames,
                            uint32_t nglyphnames)
{
    // The own-name list has to be empty on entry, because ids are turned into indices without
    // adding lNewNames.
    if (!consistent(n) || (nglyphnames && !pglyphnames))
        return TT_SYNTAX_ERR;
    uint32_t count = nglyphnames < n->numberOfGlyphs ? nglyphnames : n->numberOfGlyphs;
    // Equal names share one id, ids from 1 in order of first appearance.
    SITable ids;
    siInit(&ids);
    int16_t st = TT_OK;
    // Glyph 0 is skipped, and null or .notdef names leave their slot as it was.
    for (uint32_t i = 1; i < count; i++) {
        const char *name = pglyphnames[i];
        if (!name || !strcmp(name, ".notdef"))
            continue;
        if (i < TTPOST_FIRST_OWN_NAME && !strcmp(name, ttpost_applestd[i])) {
            n->pGlyphNameIndex[i] = (uint16_t)i;
            continue;
        }
        SISid id = siAssignSid(&ids, name);
        if (id == SI_NO_SID) {
            st = TT_NO_MEM_AVAIL;
            break;
        }
        // For the names .notdef, foo, bar, foo the ids are 1, 2, 1, so glyphs 1 to 3 get
        // TTPOST_FIRST_OWN_NAME plus 0, 1 and 0. An index that doesn't fit 16 bits becomes 0.
        uint32_t nid = TTPOST_FIRST_OWN_NAME - 1 + id;
        n->pGlyphNameIndex[i] = nid > 0xFFFF ? 0 : (uint16_t)nid;
    }
    // The own names in id order; names past the last index have no glyph.
    for (SISid id = 1; !st && id <= siCount(&ids) && n->lNewNames < TTPOST_MAX_OWN_NAMES; id++)
        st = ttpostNameIndexAppend(n, siString(&ids, id));
    siExit(&ids);
    return st;
}

// Drops own names that no glyph uses and closes the gaps. With names A, B, C and glyphs using A
// and C, B is freed, C moves to slot 1 and its glyphs are renumbered to match.
int16_t ttpostNameIndexReorg(SfntPostNameIndex *n)
{
    if (!consistent(n))
        return TT_SYNTAX_ERR;
    // Must run first: it keeps the lookups in pNewNames and newpos below within lNewNames.
    ttpostNameIndexValidate(n);
    if (!n->lNewNames)
        return TT_OK;
    // Slots are set but not cleared during marking, so the array has to start zeroed.
    uint32_t *newpos = (uint32_t *)zynmalloc(sizeof(uint32_t) * n->lNewNames);
    if (!newpos)
        return TT_NO_MEM_AVAIL;
    // newpos[k] != 0 marks own name k as used.
    for (uint32_t g = 0; g < n->numberOfGlyphs; g++) {
        uint16_t &idx = n->pGlyphNameIndex[g];
        if (idx < TTPOST_FIRST_OWN_NAME)
            continue;
        const char *own = n->pNewNames[idx - TTPOST_FIRST_OWN_NAME];
        if (own && !strcmp(own, ".notdef"))
            idx = 0;
        else if (g < TTPOST_FIRST_OWN_NAME && own && !strcmp(own, ttpost_applestd[g]))
            idx = (uint16_t)g;
        else
            newpos[idx - TTPOST_FIRST_OWN_NAME] = 1;
    }
    uint32_t kept = 0;
    for (uint32_t k = 0; k < n->lNewNames; k++) {
        if (newpos[k]) {
            n->pNewNames[kept] = n->pNewNames[k];
            // The mark has been read by now, so the slot can be reused for the name's new
            // position.
            newpos[k] = kept++;
        } else {
            fifa(&n->pNewNames[k]);
        }
    }
    // The moved pointers still stand in the tail; clearing it leaves each string with one owner.
    for (uint32_t k = kept; k < n->lNewNames; k++)
        n->pNewNames[k] = nullptr;
    n->lNewNames = kept;
    for (uint32_t g = 0; g < n->numberOfGlyphs; g++) {
        uint16_t &idx = n->pGlyphNameIndex[g];
        if (idx >= TTPOST_FIRST_OWN_NAME)
            idx = (uint16_t)(TTPOST_FIRST_OWN_NAME + newpos[idx - TTPOST_FIRST_OWN_NAME]);
    }
    if (!kept)
        fifa(&n->pNewNames);
    fifa(&newpos);
    return TT_OK;
}

// Inserts num slots before ipos, or removes -num slots from ipos on. Own names are not touched.
int16_t ttpostNameIndexResize(SfntPostNameIndex *n, int32_t ipos, int32_t num)
{
    if (!consistent(n))
        return TT_SYNTAX_ERR;
    int32_t count = n->numberOfGlyphs;
    if (ipos < 0)
        ipos = 0;
    if (ipos > count)
        ipos = count;
    if (num > 0 && count + num > 0xFFFF)
        num = 0xFFFF - count;  // the glyph count is 16 bits
    // With 10 glyphs, ipos 8 and num -5, only two can go, so num becomes -2.
    if (num < 0 && -num > count - ipos)
        num = -(count - ipos);
    if (!num)
        return TT_OK;
    void *p = memresize(n->pGlyphNameIndex, 2u * (size_t)count, 2u * (size_t)ipos, 2 * num);
    if (!p)
        return TT_NO_MEM_AVAIL;
    n->pGlyphNameIndex = (uint16_t *)p;
    n->numberOfGlyphs = (uint16_t)(count + num);
    if (!n->numberOfGlyphs)
        fifa(&n->pGlyphNameIndex);
    return TT_OK;
}

// Valid glyph range [ifirst, ilast] of the index; false when empty.
static bool glyphRange(const SfntPostNameIndex *n, int32_t ifirst, int32_t &ilast)
{
    if (!consistent(n) || ifirst < 0 || ilast < ifirst || ifirst >= n->numberOfGlyphs)
        return false;
    if (ilast >= n->numberOfGlyphs)
        ilast = n->numberOfGlyphs - 1;
    return true;
}

static uint32_t externLength(const char *s)
{
    size_t l = strlen(s);
    return l > 255 ? 255 : (uint32_t)l;
}

uint32_t ttpostNameIndexExternSize(const SfntPostNameIndex *n, int32_t ifirst, int32_t ilast)
{
    if (!glyphRange(n, ifirst, ilast))
        return 0;
    // One length byte per glyph is counted up front. After the first nameless glyph no text is
    // added, which matches the zero lengths the writer emits from there on.
    uint32_t size = (uint32_t)(ilast - ifirst + 1);
    for (int32_t g = ifirst; g <= ilast; g++) {
        const char *s = ttpostNameIndexName(n, g);
        if (!s)
            break;
        size += externLength(s);
    }
    return size;
}

uint32_t ttpostNameIndexWriteExtern(const SfntPostNameIndex *n, int32_t ifirst, int32_t ilast,
                                    uint8_t *pout, uint32_t lout)
{
    if (!pout || !glyphRange(n, ifirst, ilast))
        return 0;
    uint32_t pos = 0;
    bool named = true;
    for (int32_t g = ifirst; g <= ilast && pos < lout; g++) {
        const char *s = named ? ttpostNameIndexName(n, g) : nullptr;
        if (!s)
            named = false;
        uint32_t l = s ? externLength(s) : 0;
        // pos < lout holds here, so the subtraction can't wrap. With 4 bytes left, "space" is
        // written as length 3 and "spa".
        if (l > lout - pos - 1)
            l = lout - pos - 1;  // the last string is cut to end within lout
        pout[pos++] = (uint8_t)l;
        if (l)
            memcpy(pout + pos, s, l);
        pos += l;
    }
    return pos;
}

int16_t ttpostNameIndexExternInsert(SfntPostNameIndex *n, int32_t ipos, int32_t num,
                                    const uint8_t *pin, uint32_t lin)
{
    if (!consistent(n))
        return TT_SYNTAX_ERR;
    // Clamped here as well as in the resize, since ipos + i is used afterwards, when the count has
    // changed.
    if (ipos < 0)
        ipos = 0;
    if (ipos > n->numberOfGlyphs)
        ipos = n->numberOfGlyphs;
    uint16_t before = n->numberOfGlyphs;
    if (int16_t st = ttpostNameIndexResize(n, ipos, num))
        return st;
    // Taken from the counts because the resize may have inserted fewer than num; a negative num
    // gives no names to read.
    int32_t inserted = (int32_t)n->numberOfGlyphs - before;
    char name[256];
    uint32_t pos = 0;
    for (int32_t i = 0; i < inserted && pin && pos < lin; i++) {
        uint32_t l = pin[pos++];
        // A length byte that runs past the input is cut to what is left; 255 bytes plus the
        // terminator fit name exactly.
        if (l > lin - pos)
            l = lin - pos;
        memcpy(name, pin + pos, l);
        name[l] = 0;
        pos += l;
        if (!l)
            continue;  // an empty string leaves the slot unnamed
        if (int16_t st = ttpostNameIndexSet(n, ipos + i, -1, name))
            return st;
    }
    return TT_OK;
}
