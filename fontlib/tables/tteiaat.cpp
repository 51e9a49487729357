// Reading the AAT and variation tables, AAT lookup tables and state tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ttaat.h"
#include "ttcursor.h"
#include "zynmalloc.h"
#include "ttmessage.h"

namespace {

// n zeroed records, after checking that n records of `stored` bytes each can
// be behind the cursor (st 7006), or null with st 7002.
template <typename T> T *records(TTCursor &c, uint64_t n, uint64_t stored, int16_t &st)
{
    // A status already set makes the call do nothing, so callers can chain reads and test st
    // afterwards.
    if (st)
        return nullptr;
    // Checked before allocating, so that a count from the file cannot ask for more memory than the
    // bytes behind it justify. `stored` is the size in the file, which may differ from sizeof(T).
    if (!c.fits(n, stored)) {
        st = TT_SYNTAX_ERR;
        return nullptr;
    }
    // No records is not an error: the result is null with st still 0. Callers must therefore test
    // st and not the pointer.
    if (n == 0)
        return nullptr;
    T *p = static_cast<T *>(zynmalloc(sizeof(T) * (size_t)n));
    if (!p)
        st = TT_NO_MEM_AVAIL;
    return p;
}

// The model goes into *pp before anything is read, so that the public readers can release it when
// a later step fails.
template <typename T> T *newModel(T **pp, int16_t &st)
{
    *pp = static_cast<T *>(zynmalloc(sizeof(T)));
    st = *pp ? 0 : TT_NO_MEM_AVAIL;
    return *pp;
}

// Reads the format word and then the lookup's body. The glyph count passed is 0, so a format 0
// lookup, whose length depends on that count, comes back without values.
int16_t readLookup(TTCursor &c, SfntAatLookup *l)
{
    l->lookupFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    return SfntExtIntLookupTable(&c, l->lookupFormat, 0, &l->lookupHeader, &l->lookupSegments, &l->unitSize,
                                 &l->nUnits);
}

} // namespace

// Reads a lookup whose format word the caller has already taken. Formats 0 and 8 deliver their
// values in *ppHeader alone; 2, 4 and 6 deliver five header words there and the units in *ppUnits.
// Arrays are handed out as soon as they exist, also when the read then fails, so the caller's
// model owns them either way.
int16_t SfntExtIntLookupTable(TTCursor *pc, uint16_t format, uint16_t glyphCount, uint16_t **ppHeader,
                              uint8_t **ppUnits, uint16_t *pUnitSize, uint16_t *pNUnits)
{
    *ppHeader = nullptr;
    *ppUnits = nullptr;
    *pUnitSize = *pNUnits = 0;
    TTCursor &c = *pc;
    int16_t st = 0;
    if (format == 0) {
        uint16_t *h = records<uint16_t>(c, glyphCount, 2, st);
        // The test of h covers both a glyph count of 0 and a failed allocation.
        for (uint32_t i = 0; h && i < glyphCount; ++i)
            h[i] = c.u16();
        *ppHeader = h;
        *pUnitSize = 2;
        *pNUnits = glyphCount;
        return st;
    }
    if (format == 8) {
        // The two initialisers run from left to right, so the first glyph is read before the
        // count.
        uint16_t first = c.u16(), count = c.u16();
        if (!c.fits(count, 2))
            return TT_SYNTAX_ERR;
        uint16_t *h = static_cast<uint16_t *>(zynmalloc(2 * ((size_t)count + 2)));
        if (!h)
            return TT_NO_MEM_AVAIL;
        {
            // The first glyph and the count stay in front of the values: the value of glyph g is
            // h[2 + g - first]. The unit count handed out includes these two words, so 10 values
            // give 12.
            h[0] = first;
            h[1] = count;
            for (uint32_t i = 0; i < count; ++i)
                h[2 + i] = c.u16();
        }
        *ppHeader = h;
        *pUnitSize = 2;
        *pNUnits = (uint16_t)(count + 2);
        return c.ok() ? st : (int16_t)TT_SYNTAX_ERR;
    }
    if (format != 2 && format != 4 && format != 6)
        return 0; // empty lookup
    // The binary search header: unit size, number of units and three search words. Only the first
    // two steer the reading below.
    uint16_t *h = records<uint16_t>(c, 5, 2, st);
    if (!h)
        return st;
    *ppHeader = h;
    for (int i = 0; i < 5; ++i)
        h[i] = c.u16();
    uint16_t unitSize = h[0], n = h[1];
    // Format 4 has one unit more in the file than its header counts. With n = 3 four units are
    // read, while *pNUnits stays 3.
    uint32_t stored = format == 4 ? (uint32_t)n + 1 : n;
    if (!c.fits(stored, unitSize))
        return TT_SYNTAX_ERR;
    // Room for n + 1 units in every format covers the extra one of format 4. The last byte keeps
    // the request above zero when the unit size is 0.
    uint8_t *u = static_cast<uint8_t *>(zynmalloc(((size_t)n + 1) * unitSize + 1));
    if (!u)
        return TT_NO_MEM_AVAIL;
    *ppUnits = u;
    *pUnitSize = unitSize;
    *pNUnits = n;
    // A 4-byte value: format 2 with unit size 8, format 6 with unit size 6.
    uint32_t longAt = (format == 2 && unitSize == 8) ? 4 : (format == 6 && unitSize == 6) ? 2 : 0xFFFFFFFFu;
    for (uint32_t k = 0; k < stored; ++k) {
        uint8_t *unit = u + (size_t)k * unitSize;
        // Each unit is converted field by field, since the byte order can only be changed when the
        // field widths are known. Format 6 with size 6 goes as 2 + 4 bytes, format 2 with size 8
        // as 2 + 2 + 4, and a unit of 5 bytes as 2 + 2 + 1.
        for (uint32_t b = 0; b < unitSize;) {
            uint32_t size = (b == longAt && b + 4 <= unitSize) ? 4 : b + 2 <= unitSize ? 2 : 1;
            c.hostField(unit + b, size);
            b += size;
        }
    }
    return c.ok() ? 0 : (int16_t)TT_SYNTAX_ERR;
}

// n is a position among the units, not a glyph index. A position out of range, or a format other
// than 0 and 6, leaves *pvalue as it was and still returns 0, so the caller has to preset it.
int16_t SfntGetLookupValue(uint32_t n, uint16_t format, const uint16_t *header, const uint8_t *units,
                           uint32_t *pvalue, uint16_t unitSize, uint16_t nUnits)
{
    if (!pvalue || n >= nUnits)
        return 0;
    if (format == 0 && header) {
        *pvalue = header[n];
    } else if (format == 6 && units) {
        // A format 6 unit is a glyph index and its value. The unit size tells the width of the
        // value: 4 means 16 bits, 6 means 32 bits, matching the fields SfntExtIntLookupTable
        // converted.
        const uint8_t *unit = units + (size_t)n * unitSize;
        if (unitSize == 4) {
            uint16_t v;
            // Copied with memcpy because the units are a byte array and the value need not lie on
            // an aligned address.
            memcpy(&v, unit + 2, 2);
            *pvalue = v;
        } else if (unitSize == 6) {
            uint32_t v;
            // Bytes 2 to 5 were converted as one 4-byte field when the lookup was read, so they
            // can be copied whole.
            memcpy(&v, unit + 2, 4);
            *pvalue = v;
        }
    }
    return 0;
}

// Reads the state table that starts at the cursor's position. The four header offsets count from
// that start. The work is done on sub-cursors, so the caller's position stays at the start of the
// table, which readMort relies on afterwards.
int16_t SfntExtIntStateTable(TTCursor *pc, SfntStateTable **ppState, uint32_t /*tag*/, uint32_t length)
{
    int16_t st;
    SfntStateTable *s = newModel(ppState, st);
    if (!s)
        return st;
    // Limiting the cursor to `length` keeps every part read through it inside the state table.
    TTCursor c = pc->sub(pc->pos, length);
    s->stateSize = c.u16();
    s->classTable = c.u16();
    s->stateArray = c.u16();
    s->entryTable = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // An offset of 0 means that the part is absent; its pointer stays null. The same holds for the
    // state array and the entry table below.
    if (s->classTable) {
        TTCursor k = c.sub(s->classTable);
        s->pClassSub = static_cast<SfntClassSubtable *>(zynmalloc(sizeof(SfntClassSubtable)));
        if (!s->pClassSub)
            return TT_NO_MEM_AVAIL;
        s->pClassSub->firstGlyph = k.u16();
        uint16_t n = k.u16();
        s->pClassSub->classArray = records<uint8_t>(k, n, 1, st);
        if (st)
            return st;
        // The count is set only once the array is there, so a failed read never leaves a count
        // without its array.
        s->pClassSub->nGlyphs = n;
        k.bytes(s->pClassSub->classArray, n);
    }
    if (s->stateArray) {
        // A state size of 0 would divide by zero below, and an entry table in front of the state
        // array would make the difference negative.
        if (!s->stateSize || s->entryTable < s->stateArray)
            return TT_SYNTAX_ERR;
        // The file gives no number of states; it follows from the gap up to the entry table. With
        // the state array at 20, the entry table at 52 and a state size of 8, there are 32 / 8 = 4
        // states. Leftover bytes are dropped.
        uint32_t numStates = (uint32_t)(s->entryTable - s->stateArray) / s->stateSize;
        ttMessage("numStates: %d\n", (int)numStates);
        TTCursor a = c.sub(s->stateArray);
        s->pStateArray = static_cast<SfntStateArray *>(zynmalloc(sizeof(SfntStateArray)));
        if (!s->pStateArray)
            return TT_NO_MEM_AVAIL;
        s->pStateArray->stateArray = records<uint8_t>(a, (uint64_t)numStates * s->stateSize, 1, st);
        if (st)
            return st;
        a.bytes(s->pStateArray->stateArray, numStates * s->stateSize);
        s->numStates = numStates;
    }
    if (s->entryTable) {
        // Without this test the unsigned subtraction below would wrap to a huge length.
        if (length < s->entryTable)
            return TT_SYNTAX_ERR;
        // The entries take the rest of the table, so their number follows from its length. 47
        // bytes are rounded down to 46, which hold 11 entries of 4 bytes; the remainder is
        // ignored.
        uint32_t tableLength = (length - s->entryTable) & ~1u;
        ttMessage("TableLength: %d\n", (int)tableLength);
        TTCursor e = c.sub(s->entryTable);
        uint32_t n = tableLength / 4;
        s->pEntrySub = records<SfntEntrySubtable>(e, n, 4, st);
        if (st)
            return st;
        for (uint32_t i = 0; i < n; ++i) {
            s->pEntrySub[i].newState = e.u16();
            s->pEntrySub[i].flags = e.u16();
        }
        s->numEntries = n;
    }
    return c.status();
}

static int16_t readBsln(const uint8_t *p, SfntBslnTable **pp, uint32_t length)
{
    int16_t st;
    SfntBslnTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    t->defaultBaseline = c.u16();
    // Formats 0 and 1 have the 32 deltas right behind the header. For any other format just the
    // header fields are filled.
    if (t->format == 0 || t->format == 1)
        for (int i = 0; i < 32; ++i)
            t->deltas[i] = c.u16();
    return c.status();
}

// axisCount comes from the caller, because the table does not store it although the length of
// every coordinate set depends on it.
static int16_t readCvar(const uint8_t *p, SfntCvarTable **pp, uint32_t length, uint16_t axisCount)
{
    int16_t st;
    SfntCvarTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->tupleVariationCount = c.u16();
    t->dataOffset = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    t->axisCount = axisCount;
    // Headers of at least four bytes; the serialized data from dataOffset on,
    // each variation's share of it following the one before.
    const uint16_t n = t->tupleVariationCount & 0x0FFF;
    t->variation = records<SfntCvtVariations>(c, n, 4, st);
    if (st)
        return st;
    t->variationCount = n;
    // Two positions advance side by side: c runs through the headers, while `data` runs through
    // the serialized bytes.
    uint64_t data = t->dataOffset;
    for (uint32_t i = 0; i < n && !st; ++i) {
        SfntCvtVariations &v = t->variation[i];
        v.tupleSize = c.u16();
        v.tupleIndex = c.u16();
        // Bit 0x8000 announces an embedded peak (one set of coordinates), bit 0x4000 an
        // intermediate region (two sets, start and end). With both bits and 2 axes that makes 3 *
        // 2 = 6 values, and they must be read here for c to reach the next header.
        const uint32_t coords = ((v.tupleIndex & 0x8000) ? 1u : 0u) + ((v.tupleIndex & 0x4000) ? 2u : 0u);
        v.coordinates = records<int16_t>(c, (uint64_t)coords * axisCount, 2, st);
        for (uint32_t k = 0; !st && k < coords * axisCount; ++k)
            v.coordinates[k] = c.s16();
        if (st)
            return st;
        TTCursor d = c.sub(data, v.tupleSize);
        v.packedData = records<uint8_t>(d, v.tupleSize, 1, st);
        if (!st)
            d.bytes(v.packedData, v.tupleSize);
        if (!st && !d.ok())
            st = TT_SYNTAX_ERR;
        // The next variation's bytes begin where this one's end, so a wrong step here would shift
        // all the data after it.
        data += v.tupleSize;
    }
    return st ? st : c.status();
}

static int16_t readFdsc(const uint8_t *p, SfntFdscTable **pp, uint32_t length)
{
    int16_t st;
    SfntFdscTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    uint32_t n = c.u32();
    // A descriptor takes 8 bytes in the file, a 4-byte tag and a 4-byte value.
    t->array = records<fontDescriptor>(c, n, 8, st);
    if (st)
        return st;
    t->descriptorCount = n;
    for (uint32_t i = 0; i < n; ++i) {
        t->array[i].tag = c.u32();
        t->array[i].value = c.s32();
    }
    return c.status();
}

// The name records are read in one run first, then the setting arrays they point to, then the
// feature sets with their pairs. All offsets count from the start of the table.
static int16_t readFeat(const uint8_t *p, SfntFeatTable **pp, uint32_t length)
{
    int16_t st;
    SfntFeatTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    uint16_t nNames = c.u16(), nSets = c.u16();
    t->featureSetOffset = c.u32();
    // 12 bytes per name record: two 16-bit fields, a 32-bit offset and two more 16-bit fields.
    t->pSfntFeatureNameArrays = records<SfntFeatureNameArray>(c, nNames, 12, st);
    if (st)
        return st;
    t->featureNameCount = nNames;
    for (uint32_t i = 0; i < nNames; ++i) {
        SfntFeatureNameArray &f = t->pSfntFeatureNameArrays[i];
        f.feature = c.u16();
        f.nSettings = c.u16();
        f.settingTable = c.u32();
        f.featureFlags = c.u16();
        f.nameIndex = c.s16();
    }
    // Features may share setting arrays, but thousands naming one long array
    // would copy it thousands of times: the copies are spent from the budget.
    for (uint32_t i = 0; i < nNames && !st; ++i) {
        SfntFeatureNameArray &f = t->pSfntFeatureNameArrays[i];
        // Charged before the copy is allocated, at the 4 stored bytes of each setting: 1000
        // features sharing 500 settings cost 2,000,000 bytes of budget.
        if (!c.spend(4ull * f.nSettings))
            return TT_SYNTAX_ERR;
        TTCursor s = c.sub(f.settingTable);
        f.pSfntSettingNameArrays = records<SfntSettingNameArray>(s, f.nSettings, 4, st);
        for (uint32_t k = 0; !st && k < f.nSettings; ++k) {
            f.pSfntSettingNameArrays[k].setting = s.u16();
            f.pSfntSettingNameArrays[k].nameIndex = s.s16();
        }
    }
    if (st)
        return st;
    TTCursor r = c.sub(t->featureSetOffset);
    // 8 bytes is the least a set record takes; one with the extra value handled below takes 12.
    t->pSfntSetRecords = records<SfntFeatureSetRecord>(r, nSets, 8, st);
    if (st)
        return st;
    t->featureSetCount = nSets;
    for (uint32_t i = 0; i < nSets && !st; ++i) {
        SfntFeatureSetRecord &s = t->pSfntSetRecords[i];
        s.pairCount = r.u16();
        s.nameIndex = r.s16();
        // The second read also moves r on by 4 bytes, so the next record is found in either
        // layout. As records may then be longer than the 8 bytes checked above, r is tested again
        // after each one.
        int32_t v = r.s32();
        // A value that cannot be an offset: the real one follows.
        if (v < 0 || (uint32_t)v > length)
            v = r.s32();
        s.pairOffset = v;
        if (!r.ok())
            return TT_SYNTAX_ERR;
        // Sets may point at the same pairs too, so their copies are charged like the setting
        // arrays.
        if (!c.spend(4ull * s.pairCount))
            return TT_SYNTAX_ERR;
        TTCursor q = c.sub((uint32_t)v);
        s.pSfntSetPairs = records<SfntSettingPair>(q, s.pairCount, 4, st);
        for (uint32_t k = 0; !st && k < s.pairCount; ++k) {
            s.pSfntSetPairs[k].featureType = q.u16();
            s.pSfntSetPairs[k].featureSetting = q.u16();
        }
    }
    return st ? st : c.status();
}

namespace {

// The coordinate widths that can be converted. Everything else, 0 included, makes readFvar pass
// over that layout.
bool validSize(uint32_t s) { return s == 1 || s == 2 || s == 4; }

} // namespace

// The axes, tuples and instances lie one behind another from offsetToData on, and one cursor runs
// through them. Each part must therefore be read in this order and to its end before the next one
// starts.
static int16_t readFvar(const uint8_t *p, SfntFvarTable **pp, uint32_t length)
{
    int16_t st;
    SfntFvarTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->offsetToData = c.u16();
    t->countSizePairs = c.u16();
    // The number of count/size pairs decides the header: one pair has axes only, two add the
    // instances, and three or more put the tuples between axes and instances.
    if (t->countSizePairs >= 1) {
        t->axisCount = c.u16();
        t->axisSize = c.u16();
    }
    if (t->countSizePairs == 2) {
        // The published layout: axes and instances.
        t->instanceCount = c.u16();
        t->instanceSize = c.u16();
    } else if (t->countSizePairs >= 3) {
        t->tupleCount = c.u16();
        t->tupleSize = c.u16();
        t->instanceCount = c.u16();
        t->instanceSize = c.u16();
    }
    if (!c.ok())
        return TT_SYNTAX_ERR;
    TTCursor d = c.sub(t->offsetToData);
    uint16_t na = t->axisCount;
    // An axis takes 20 bytes: a tag and three 4-byte values, then two 16-bit fields.
    t->axis = records<SfntFontVariationAxis>(d, na, 20, st);
    for (uint32_t i = 0; !st && i < na; ++i) {
        SfntFontVariationAxis &a = t->axis[i];
        a.axisTag = d.u32();
        a.minValue = d.s32();
        a.defaultValue = d.s32();
        a.maxValue = d.s32();
        a.flags = d.u16();
        a.nameID = d.u16();
    }
    // Returning here without axes also protects the divisions by na below.
    if (st || !na)
        return st ? st : d.status();
    // Tuples: axisCount coordinates of tupleSize / axisCount bytes.
    if (t->tupleCount && t->tupleSize % na == 0 && validSize(t->tupleSize / na)) {
        // For example, a tuple size of 12 with 3 axes gives coordinates of 4 bytes.
        uint16_t cs = (uint16_t)(t->tupleSize / na);
        t->tupleCoor = records<uint8_t>(d, (uint64_t)t->tupleCount * t->tupleSize, 1, st);
        for (uint64_t i = 0; !st && i < (uint64_t)t->tupleCount * na; ++i)
            d.hostField(t->tupleCoor + i * cs, cs);
        // Set only after success, so a nonzero width goes with an array that has been filled.
        if (!st)
            t->tupleCoordSize = cs;
    }
    if (st || !t->instanceCount)
        return st ? st : d.status();
    // Instances: nameID and coordinates of (instanceSize - 2) / axisCount bytes;
    // the published layout (nameID, flags, 4-byte coordinates) otherwise.
    uint32_t is = t->instanceSize;
    uint16_t cs = 0;
    uint32_t skip = 0;
    // With 2 axes, an instance of 10 bytes gives (10 - 2) / 2 = 4: 4-byte coordinates right behind
    // the name. One of 12 bytes gives 5, which is no valid width, so it falls to the second
    // layout, needing 4 + 8 = 12 bytes, and the flags are skipped. The test for 2 keeps the
    // unsigned subtraction from wrapping.
    if (is >= 2 && (is - 2) % na == 0 && validSize((is - 2) / na))
        cs = (uint16_t)((is - 2) / na);
    else if (is >= 4 + 4u * na)
        cs = 4, skip = 2;
    // A size that fits neither layout is no error: the axes are kept and the instances are left
    // out.
    if (!cs)
        return d.status();
    t->instance = records<SfntFontInstance>(d, t->instanceCount, is, st);
    for (uint32_t i = 0; !st && i < t->instanceCount; ++i) {
        // Every instance gets a cursor of exactly its own size. Bytes behind the coordinates are
        // thus passed over, and a coordinate cannot run into the next instance.
        TTCursor r = d.sub(d.pos + (uint64_t)i * is, is);
        SfntFontInstance &in = t->instance[i];
        in.nameID = r.u16();
        r.skip(skip);
        in.Coord = static_cast<uint8_t *>(zynmalloc((size_t)na * cs));
        if (!in.Coord)
            return TT_NO_MEM_AVAIL;
        for (uint32_t a = 0; a < na; ++a)
            r.hostField(in.Coord + a * cs, cs);
        if (!r.ok())
            return TT_SYNTAX_ERR;
    }
    if (!st)
        t->instanceCoordSize = cs;
    return st;
}

static int16_t readGvar(const uint8_t *p, SfntGvarTable **pp, uint32_t length)
{
    int16_t st;
    SfntGvarTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->axisCount = c.u16();
    t->sharedTupleCount = c.u16();
    t->sharedTuplesOffset = c.u32();
    t->glyphCount = c.u16();
    t->flags = c.u16();
    t->glyphVariationDataArrayOffset = c.u32();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Offsets of glyphCount + 1 glyphs: 16-bit halves (flag bit 0 clear) or
    // 32-bit, kept in bytes.
    const uint32_t n = (uint32_t)t->glyphCount + 1;
    const bool longOffsets = t->flags & 1;
    t->offsets = records<uint32_t>(c, n, longOffsets ? 4 : 2, st);
    if (st)
        return st;
    // Short offsets are stored halved: 0x0010 stands for byte 32. The model holds bytes in both
    // cases, so its users need not look at the flag.
    for (uint32_t i = 0; i < n; ++i)
        t->offsets[i] = longOffsets ? c.u32() : 2u * c.u16();
    TTCursor s = c.sub(t->sharedTuplesOffset);
    // The cast matters: two 16-bit values would be multiplied as int, which large counts overflow.
    const uint64_t coords = (uint64_t)t->sharedTupleCount * t->axisCount;
    t->sharedTuples = records<int16_t>(s, coords, 2, st);
    for (uint64_t i = 0; !st && i < coords; ++i)
        t->sharedTuples[i] = s.s16();
    if (st)
        return st;
    // The tuple variation count of each glyph's data (0 for a glyph without).
    t->tupleVariationCount = static_cast<uint16_t *>(zynmalloc(2 * (size_t)n));
    if (!t->tupleVariationCount)
        return TT_NO_MEM_AVAIL;
    for (uint32_t g = 0; g + 1 < n; ++g) {
        t->tupleVariationCount[g] = 0;
        // Falling offsets are refused before the subtraction below, which would wrap.
        if (t->offsets[g + 1] < t->offsets[g])
            return TT_SYNTAX_ERR;
        // Equal offsets mean a glyph without variation data, whose count stays 0.
        if (t->offsets[g + 1] == t->offsets[g])
            continue;
        // The offsets count from the glyph data array, not from the table. The sum is made in 64
        // bits so that it cannot wrap back into the table.
        TTCursor d = c.sub((uint64_t)t->glyphVariationDataArrayOffset + t->offsets[g],
                           t->offsets[g + 1] - t->offsets[g]);
        // The first word of the glyph's data, kept whole; the upper four bits, which readCvar
        // masks off for its count, are still in it.
        t->tupleVariationCount[g] = d.u16();
        if (!d.ok())
            return TT_SYNTAX_ERR;
    }
    // The last offset belongs to no glyph; its slot is there so that both arrays have n entries.
    t->tupleVariationCount[n - 1] = 0;
    return st ? st : c.status();
}

namespace {

// Reads a lookup and the list of action records directly behind it. The lookup is read through the
// same cursor, so its end is where the record count is expected. `horizontal` affects the message
// only.
int16_t readPCTable(TTCursor &c, SfntPCTable *pc, bool horizontal)
{
    pc->pclookupFormat = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    int16_t st = SfntExtIntLookupTable(&c, pc->pclookupFormat, 0, &pc->pclookupHeader, &pc->pclookupSegments,
                                       &pc->pcUnitSize, &pc->pcNUnits);
    if (st)
        return st;
    uint32_t n = c.u32();
    if (horizontal)
        ttMessage("pPCARecords->actionCount: %d\n", (int)n);
    // Every subrecord takes at least 8 bytes.
    pc->pcaRecords.pcaSRecord = records<SfntPCASubRecord>(c, n, 8, st);
    if (st)
        return st;
    pc->pcaRecords.actionCount = n;
    for (uint32_t i = 0; i < n; ++i) {
        // Kept for the jump at the end of the loop: a record starting at 100 with length 20 is
        // followed by one at 120, however much of it was read.
        uint32_t start = c.pos;
        SfntPCASubRecord &r = pc->pcaRecords.pcaSRecord[i];
        r.actionClass = c.u16();
        r.actionType = c.u16();
        uint32_t len = c.u32();
        r.actionLength = (uint16_t)len;
        // The 8 bytes are the record's own header. With a shorter length the next record would
        // start inside it.
        if (!c.ok() || len < 8)
            return TT_SYNTAX_ERR;
        // The type selects which of the three data structures is made. Each is stored in the
        // record before it is filled, so a failure further on still leaves it reachable for
        // release.
        if (r.actionType == 0) {
            SfntPCAType0 *d = static_cast<SfntPCAType0 *>(zynmalloc(sizeof(SfntPCAType0)));
            if (!(r.Type0Data = d))
                return TT_NO_MEM_AVAIL;
            d->lowerLimit = c.s32();
            d->upperLimit = c.s32();
            d->order = c.u16();
            uint16_t k = c.u16();
            d->glyphs = records<uint16_t>(c, k, 2, st);
            if (st)
                return st;
            d->decomposedCount = k;
            for (uint32_t j = 0; j < k; ++j)
                d->glyphs[j] = c.u16();
        } else if (r.actionType == 1) {
            SfntPCAType1 *d = static_cast<SfntPCAType1 *>(zynmalloc(sizeof(SfntPCAType1)));
            if (!(r.Type1Data = d))
                return TT_NO_MEM_AVAIL;
            d->glyph = c.u16();
        } else if (r.actionType == 2) {
            SfntPCAType2 *d = static_cast<SfntPCAType2 *>(zynmalloc(sizeof(SfntPCAType2)));
            if (!(r.Type2Data = d))
                return TT_NO_MEM_AVAIL;
            d->substTreshhold = (Fixed)c.u16();
            d->addglyph = c.u16();
            d->substglyph = c.u16();
        }
        // Records of other types keep their header only; the jump passes over their body, as it
        // does over padding behind a known one.
        if (!c.ok() || !c.seek((uint64_t)start + len))
            return TT_SYNTAX_ERR;
    }
    return 0;
}

// Reads one direction's header and all that hangs on it: the lookup, the width delta clusters and
// the optional postcompensation table. The offsets in the header count from the start of the whole
// table, so they are followed from `table` and not from the header's cursor.
int16_t readJustHeader(const TTCursor &table, uint16_t offset, SfntJustHeader *h, bool horizontal)
{
    TTCursor c = table.sub(offset);
    h->justClassTableOffset = c.u16();
    h->wdcTableOffset = c.u16();
    h->pcTableOffset = c.u16();
    int16_t st = readLookup(c, &h->lookup);
    if (st)
        return st;
    TTCursor w = table.sub(h->wdcTableOffset);
    h->wdClusters = static_cast<SfntWidthDeltaClusters *>(zynmalloc(sizeof(SfntWidthDeltaClusters)));
    if (!h->wdClusters)
        return TT_NO_MEM_AVAIL;
    uint32_t n = w.u32();
    // A pair takes 24 bytes: the class, four 4-byte limits and two 16-bit flag words.
    h->wdClusters->wdPairs = records<SfntWidthDeltaPair>(w, n, 24, st);
    if (st)
        return st;
    h->wdClusters->count = n;
    for (uint32_t i = 0; i < n; ++i) {
        SfntWidthDeltaPair &pr = h->wdClusters->wdPairs[i];
        pr.justClass = w.u32();
        pr.wdRecord.beforeGrowLimit = w.s32();
        pr.wdRecord.beforeShrinkLimit = w.s32();
        pr.wdRecord.afterGrowLimit = w.s32();
        pr.wdRecord.afterShrinkLimit = w.s32();
        pr.wdRecord.growFlags = w.u16();
        pr.wdRecord.shrinkFlags = w.u16();
    }
    if (!w.ok())
        return TT_SYNTAX_ERR;
    // An offset of 0 means no postcompensation table; pcTable then stays null.
    if (h->pcTableOffset) {
        h->pcTable = static_cast<SfntPCTable *>(zynmalloc(sizeof(SfntPCTable)));
        if (!h->pcTable)
            return TT_NO_MEM_AVAIL;
        TTCursor pc = table.sub(h->pcTableOffset);
        return readPCTable(pc, h->pcTable, horizontal);
    }
    return 0;
}

// Entries read at the offsets that a format 6 lookup's values give.
template <typename T, typename F>
int16_t entriesAtValues(const TTCursor &table, const SfntAatLookup &l, T **pentries, uint32_t *pn, F readOne)
{
    // Any other format, or a lookup without units, gives no entries and no error. Otherwise entry
    // i belongs to unit i of the lookup, and that is where its glyph is found.
    int16_t st = 0;
    if (l.lookupFormat != 6 || !l.nUnits)
        return 0;
    *pentries = static_cast<T *>(zynmalloc(sizeof(T) * l.nUnits));
    if (!*pentries)
        return TT_NO_MEM_AVAIL;
    *pn = l.nUnits;
    for (uint32_t i = 0; i < l.nUnits && !st; ++i) {
        // Must start at 0, because SfntGetLookupValue writes nothing for unit sizes other than 4
        // and 6.
        uint32_t v = 0;
        SfntGetLookupValue(i, l.lookupFormat, l.lookupHeader, l.lookupSegments, &v, l.unitSize, l.nUnits);
        TTCursor e = table.sub(v);
        st = readOne(e, (*pentries)[i]);
        // Reading past the end is caught here for all entry readers, so a reader of fixed fields
        // needs no test of its own.
        if (!st && !e.ok())
            st = TT_SYNTAX_ERR;
    }
    return st;
}

} // namespace

static int16_t readJust(const uint8_t *p, SfntJustTable **pp, uint32_t length)
{
    int16_t st;
    SfntJustTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    t->horizOffset = c.u16();
    t->vertOffset = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // An offset of 0 means that the direction is absent. The vertical part is read only if the
    // horizontal one did not fail.
    if (t->horizOffset)
        st = readJustHeader(c, t->horizOffset, &t->horizTable, true);
    if (!st && t->vertOffset)
        st = readJustHeader(c, t->vertOffset, &t->vertTable, false);
    return st;
}

static int16_t readLcar(const uint8_t *p, SfntLcarTable **pp, uint32_t length)
{
    int16_t st;
    SfntLcarTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    st = readLookup(c, &t->lookup);
    if (st)
        return st;
    // Glyphs may share caret lists, but thousands naming one long list would
    // copy it thousands of times: the copies are spent from the budget.
    return entriesAtValues(c, t->lookup, &t->entries, &t->numEntries, [&](TTCursor &e, SfntLigCClassEntry &x) {
        int16_t s = 0;
        uint16_t n = e.u16();
        // Charged before allocating, at 2 bytes for each caret value.
        if (!e.spend(2ull * n))
            return (int16_t)TT_SYNTAX_ERR;
        x.partials = records<int16_t>(e, n, 2, s);
        if (s)
            return s;
        // Set after the array exists, so a failed entry never shows a count for a null array.
        x.count = n;
        for (uint32_t k = 0; k < n; ++k)
            x.partials[k] = e.s16();
        return (int16_t)0;
    });
}

static int16_t readOpbd(const uint8_t *p, SfntOpbdTable **pp, uint32_t length)
{
    int16_t st;
    SfntOpbdTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    st = readLookup(c, &t->lookup);
    if (st)
        return st;
    // An entry is four signed words in the order left, top, right, bottom. The reader always
    // reports success and leaves overruns to entriesAtValues.
    return entriesAtValues(c, t->lookup, &t->entries, &t->numEntries, [](TTCursor &e, SfntOpbdEntry &x) {
        x.left = e.s16();
        x.top = e.s16();
        x.right = e.s16();
        x.bottom = e.s16();
        return (int16_t)0;
    });
}

static int16_t readProp(const uint8_t *p, SfntPropTable **pp, uint32_t length)
{
    int16_t st;
    SfntPropTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    t->defaultprops = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // Format 0 has no lookup: the default properties are then all that the table says.
    return t->format ? readLookup(c, &t->lookup) : (int16_t)0;
}

// Chains hold features and subtables. Both chains and subtables are found by adding up their
// stored lengths, not by where the reading stopped, so unread parts do no harm to what follows.
static int16_t readMort(const uint8_t *p, SfntMortTable **pp, uint32_t length)
{
    int16_t st;
    SfntMortTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    uint32_t n = c.u32();
    // A chain takes at least 12 bytes.
    t->chain = records<SfntMortChain>(c, n, 12, st);
    if (st)
        return st;
    t->nChains = n;
    uint64_t chainStart = c.pos;
    for (uint32_t i = 0; i < n; ++i) {
        // A fresh cursor for each chain. The running position has 64 bits, so adding 32-bit
        // lengths does not wrap it.
        TTCursor ch = c.sub(chainStart);
        SfntMortChain &m = t->chain[i];
        m.defaultFlags = ch.u32();
        m.chainLength = ch.u32();
        uint16_t nf = ch.u16(), ns = ch.u16();
        // The 12 bytes are the chain's header: flags, length and two 16-bit counts. A smaller
        // length would put the next chain inside this one.
        if (!ch.ok() || m.chainLength < 12)
            return TT_SYNTAX_ERR;
        // 12 bytes per feature: two 16-bit fields and two 32-bit flag masks.
        m.mortFeat = records<SfntMortFeature>(ch, nf, 12, st);
        if (st)
            return st;
        m.nFeatureEntries = nf;
        for (uint32_t k = 0; k < nf; ++k) {
            m.mortFeat[k].featureType = ch.u16();
            m.mortFeat[k].featureSetting = ch.u16();
            m.mortFeat[k].enableFlags = ch.u32();
            m.mortFeat[k].disableFlags = ch.u32();
        }
        m.subtable = records<SfntMortSubtable>(ch, ns, 8, st);
        if (st)
            return st;
        m.nSubtables = ns;
        uint64_t subStart = ch.pos;
        for (uint32_t k = 0; k < ns; ++k) {
            TTCursor s = ch.sub(subStart);
            SfntMortSubtable &m2 = m.subtable[k];
            m2.length = s.u16();
            m2.coverage = s.u16();
            m2.subFeatureFlags = s.u32();
            // The low three bits of the coverage word are the subtable type: 0x8004 gives 4. Types
            // 1 (contextual) and 4 (simple lookup) are read in full, the others only as a header.
            m2.format = m2.coverage & 7;
            if (!s.ok() || m2.length < 8)
                return TT_SYNTAX_ERR;
            if (m2.format == 1) {
                // Looks ahead without moving the cursor: the state table's header is four words,
                // so the substitution offset lies 8 bytes behind its start. It is needed first,
                // because it also limits the state table.
                m2.substitutionTableOffset = s.u16at((uint64_t)s.pos + 8);
                if (!s.ok())
                    return TT_SYNTAX_ERR;
                // The substitution offset serves as the state table's length, so the entries end
                // where the substitution table begins. With the entry table at 60 and the offset
                // at 100, 40 bytes give 10 entries.
                st = SfntExtIntStateTable(&s, &m2.stateTable, 0, m2.substitutionTableOffset);
                if (st)
                    return st;
                // s still stands at the start of the state table, from which this offset counts.
                TTCursor q = s.sub((uint64_t)s.pos + m2.substitutionTableOffset);
                m2.substTable.newState = q.u16();
                m2.substTable.flags = q.u16();
                m2.substTable.markOffset = q.u16();
                m2.substTable.currentOffset = q.u16();
                if (!q.ok())
                    return TT_SYNTAX_ERR;
            } else if (m2.format == 4) {
                st = readLookup(s, &m2.lookup);
                if (st)
                    return st;
            }
            subStart += m2.length;
        }
        chainStart += m.chainLength;
    }
    return 0;
}

namespace {

// Reads the tracking data of one direction. The offsets to the sizes and to the values count from
// the start of the whole table, so they are followed from `table`.
int16_t readTrackData(const TTCursor &table, uint16_t offset, SfntTrackData *d)
{
    TTCursor c = table.sub(offset);
    uint16_t nt = c.u16(), ns = c.u16();
    d->sizeTableOffset = c.u32();
    int16_t st = 0;
    // 8 bytes per track: the track value, a name index and an offset.
    d->trackTable = records<SfntTrackTableEntry>(c, nt, 8, st);
    if (st)
        return st;
    d->nTracks = nt;
    d->nSizes = ns;
    // Tracks may share value arrays, but not so many that the copies exceed
    // the read's budget.
    if (!table.spend(2ull * nt * ns))
        return TT_SYNTAX_ERR;
    // All track records are read before any values, since they lie in one run while the value
    // arrays are elsewhere.
    for (uint32_t i = 0; i < nt; ++i) {
        d->trackTable[i].track = c.s32();
        d->trackTable[i].nameIndex = c.u16();
        d->trackTable[i].offset = c.u16();
    }
    for (uint32_t i = 0; i < nt && !st; ++i) {
        TTCursor v = table.sub(d->trackTable[i].offset);
        // Every track has ns values, one for each size: value k goes with sizeTable[k].
        d->trackTable[i].trakValues = records<int16_t>(v, ns, 2, st);
        for (uint32_t k = 0; !st && k < ns; ++k)
            d->trackTable[i].trakValues[k] = v.s16();
    }
    if (st)
        return st;
    TTCursor s = table.sub(d->sizeTableOffset);
    d->sizeTable = records<Fixed>(s, ns, 4, st);
    for (uint32_t k = 0; !st && k < ns; ++k)
        d->sizeTable[k] = s.s32();
    return st ? st : c.status();
}

} // namespace

static int16_t readTrak(const uint8_t *p, SfntTrakTable **pp, uint32_t length)
{
    int16_t st;
    SfntTrakTable *t = newModel(pp, st);
    if (!t)
        return st;
    TTTableCursor c(p, length);
    t->version = c.s32();
    t->format = c.u16();
    t->horizOffset = c.u16();
    t->vertOffset = c.u16();
    t->reserved = c.u16();
    if (!c.ok())
        return TT_SYNTAX_ERR;
    // An offset of 0 leaves that direction's data empty. The vertical data is read only after the
    // horizontal part succeeded.
    if (t->horizOffset)
        st = readTrackData(c, t->horizOffset, &t->horizData);
    if (!st && t->vertOffset)
        st = readTrackData(c, t->vertOffset, &t->vertData);
    return st;
}

// Public readers: on a failure nothing is handed out (the model read so far is released).
int16_t SfntExtIntBsln(const uint8_t *p, SfntBslnTable **pp, uint32_t length)
{
    // TTReadResult gets the address pp, not the model, so it sees what the reader stored there and
    // can release it with the given function. The readers below follow the same pattern.
    return TTReadResult(readBsln(p, pp, length), pp, SfntFreeIntBsln);
}
// Without an axis count the variations come back without coordinates; SfntExtIntCvarAxes takes the
// count.
int16_t SfntExtIntCvar(const uint8_t *p, SfntCvarTable **pp, uint32_t length)
{
    return SfntExtIntCvarAxes(p, pp, length, 0);
}
// axisCount should be the number of axes in the same font's fvar table, as the coordinate sets
// have one value per axis.
int16_t SfntExtIntCvarAxes(const uint8_t *p, SfntCvarTable **pp, uint32_t length, uint16_t axisCount)
{
    return TTReadResult(readCvar(p, pp, length, axisCount), pp, SfntFreeIntCvar);
}
int16_t SfntExtIntFdsc(const uint8_t *p, SfntFdscTable **pp, uint32_t length)
{
    return TTReadResult(readFdsc(p, pp, length), pp, SfntFreeIntFdsc);
}
int16_t SfntExtIntFeat(const uint8_t *p, SfntFeatTable **pp, uint32_t length)
{
    return TTReadResult(readFeat(p, pp, length), pp, SfntFreeIntFeat);
}
int16_t SfntExtIntFvar(const uint8_t *p, SfntFvarTable **pp, uint32_t length)
{
    return TTReadResult(readFvar(p, pp, length), pp, SfntFreeIntFvar);
}
int16_t SfntExtIntGvar(const uint8_t *p, SfntGvarTable **pp, uint32_t length)
{
    return TTReadResult(readGvar(p, pp, length), pp, SfntFreeIntGvar);
}
int16_t SfntExtIntJust(const uint8_t *p, SfntJustTable **pp, uint32_t length)
{
    return TTReadResult(readJust(p, pp, length), pp, SfntFreeIntJust);
}
int16_t SfntExtIntLcar(const uint8_t *p, SfntLcarTable **pp, uint32_t length)
{
    return TTReadResult(readLcar(p, pp, length), pp, SfntFreeIntLcar);
}
int16_t SfntExtIntOpbd(const uint8_t *p, SfntOpbdTable **pp, uint32_t length)
{
    return TTReadResult(readOpbd(p, pp, length), pp, SfntFreeIntOpbd);
}
int16_t SfntExtIntProp(const uint8_t *p, SfntPropTable **pp, uint32_t length)
{
    return TTReadResult(readProp(p, pp, length), pp, SfntFreeIntProp);
}
int16_t SfntExtIntMort(const uint8_t *p, SfntMortTable **pp, uint32_t length)
{
    return TTReadResult(readMort(p, pp, length), pp, SfntFreeIntMort);
}
int16_t SfntExtIntTrak(const uint8_t *p, SfntTrakTable **pp, uint32_t length)
{
    return TTReadResult(readTrak(p, pp, length), pp, SfntFreeIntTrak);
}
