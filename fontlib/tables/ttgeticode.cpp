// TrueType instruction decoder and instruction listing.
#include "ttgeticode.h"

#include <cstring>

namespace {

// Decodes TrueType bytecode one instruction at a time into text and pushed values, and prints
// whole programs from it. The decoder handles the two counted pushes itself, then tries the opcode
// families, whose low bits are flags, then the plain names. The listing loop passes its cursor to
// the decoder, which moves it past the opcode and any inline data, and prints the returned text
// before the next call reuses the buffer.
struct Family {
    uint8_t first, last;
    const char *name;
    // Number of flag bits shown in binary between the brackets, at most 5 in this table.
    int digits;
};

const Family kFamilies[] = {
    {0x00, 0x01, "SVTCA", 1},  {0x02, 0x03, "SPVTCA", 1}, {0x04, 0x05, "SFVTCA", 1}, {0x06, 0x07, "SPVTL", 1},
    {0x08, 0x09, "SFVTL", 1},  {0x2E, 0x2F, "MDAP", 1},   {0x30, 0x31, "IUP", 1},    {0x32, 0x33, "SHP", 1},
    {0x34, 0x35, "SHC", 1},    {0x36, 0x37, "SHZ", 1},    {0x3A, 0x3B, "MSIRP", 1},  {0x3E, 0x3F, "MIAP", 1},
    {0x46, 0x47, "GC", 1},     {0x49, 0x4A, "MD", 1},     {0x68, 0x6B, "ROUND", 2},  {0x6C, 0x6F, "NROUND", 2},
    {0x86, 0x87, "SDPVTL", 1}, {0xB0, 0xB7, "PUSHB", 3},  {0xB8, 0xBF, "PUSHW", 3},  {0xC0, 0xDF, "MDRP", 5},
    {0xE0, 0xFF, "MIRP", 5},
};

// Instructions without flag bits, by opcode; null for family members and
// undefined bytes.
const char *plainName(uint8_t b)
{
    // Scanned in full, so order does not matter. 0x40 and 0x41 are absent because the decoder
    // handles them first; undefined bytes such as 0x28 fall through to null.
    static const struct {
        uint8_t op;
        const char *name;
    } names[] = {
        {0x0A, "SPVFS"},    {0x0B, "SFVFS"},     {0x0C, "GPV"},      {0x0D, "GFV"},      {0x0E, "SFVTPV"},
        {0x0F, "ISECT"},    {0x10, "SRP0"},      {0x11, "SRP1"},     {0x12, "SRP2"},     {0x13, "SZP0"},
        {0x14, "SZP1"},     {0x15, "SZP2"},      {0x16, "SZPS"},     {0x17, "SLOOP"},    {0x18, "RTG"},
        {0x19, "RTHG"},     {0x1A, "SMD"},       {0x1B, "ELSE"},     {0x1C, "JMPR"},     {0x1D, "SCVTCI"},
        {0x1E, "SSWCI"},    {0x1F, "SSW"},       {0x20, "DUP"},      {0x21, "POP"},      {0x22, "CLEAR"},
        {0x23, "SWAP"},     {0x24, "DEPTH"},     {0x25, "CINDEX"},   {0x26, "MINDEX"},   {0x27, "ALIGNPTS"},
        {0x29, "UTP"},      {0x2A, "LOOPCALL"},  {0x2B, "CALL"},     {0x2C, "FDEF"},     {0x2D, "ENDF"},
        {0x38, "SHPIX"},    {0x39, "IP"},        {0x3C, "ALIGNRP"},  {0x3D, "RTDG"},     {0x42, "WS"},
        {0x43, "RS"},       {0x44, "WCVTP"},     {0x45, "RCVT"},     {0x48, "SCFS"},     {0x4B, "MPPEM"},
        {0x4C, "MPS"},      {0x4D, "FLIPON"},    {0x4E, "FLIPOFF"},  {0x4F, "DEBUG"},    {0x50, "LT"},
        {0x51, "LTEQ"},     {0x52, "GT"},        {0x53, "GTEQ"},     {0x54, "EQ"},       {0x55, "NEQ"},
        {0x56, "ODD"},      {0x57, "EVEN"},      {0x58, "IF"},       {0x59, "EIF"},      {0x5A, "AND"},
        {0x5B, "OR"},       {0x5C, "NOT"},       {0x5D, "DELTAP1"},  {0x5E, "SDB"},      {0x5F, "SDS"},
        {0x60, "ADD"},      {0x61, "SUB"},       {0x62, "DIV"},      {0x63, "MUL"},      {0x64, "ABS"},
        {0x65, "NEG"},      {0x66, "FLOOR"},     {0x67, "CEILING"},  {0x70, "WCVTF"},    {0x71, "DELTAP2"},
        {0x72, "DELTAP3"},  {0x73, "DELTAC1"},   {0x74, "DELTAC2"},  {0x75, "DELTAC3"},  {0x76, "SROUND"},
        {0x77, "S45ROUND"}, {0x78, "JROT"},      {0x79, "JROF"},     {0x7A, "ROFF"},     {0x7C, "RUTG"},
        {0x7D, "RDTG"},     {0x7E, "SANGW"},     {0x7F, "AA"},       {0x80, "FLIPPT"},   {0x81, "FLIPRGON"},
        {0x82, "FLIPRGOFF"}, {0x85, "SCANCTRL"}, {0x88, "GETINFO"},  {0x89, "IDEF"},     {0x8A, "ROLL"},
        {0x8B, "MAX"},      {0x8C, "MIN"},       {0x8D, "SCANTYPE"}, {0x8E, "INSTCTRL"},
    };
    for (const auto &n : names)
        if (n.op == b)
            return n.name;
    return nullptr;
}

const Family *familyOf(uint8_t b)
{
    for (const Family &f : kFamilies)
        if (b >= f.first && b <= f.last)
            return &f;
    return nullptr;
}

} // namespace

char *ttgeticode(const uint8_t **p0, int32_t *stack, int32_t *count, int32_t stacklength, const uint8_t *pend)
{
    static char str[512];
    const uint8_t *p = *p0;
    // At the end of the data the text is empty and *p0 does not move, so a caller's loop must test
    // the position itself.
    if (!p || (pend && p >= pend)) {
        str[0] = '\0';
        return str;
    }
    uint8_t b = *p;
    // A null pend means no limit is checked. Comparing q with pend first keeps the difference from
    // being negative when it is cast to size_t.
    auto avail = [&](const uint8_t *q, size_t n) { return !pend || (q <= pend && (size_t)(pend - q) >= n); };

    // Inline data: n values of size bytes after skip header bytes.
    uint32_t n = 0, size = 0, skip = 1;
    if (b == 0x40 || b == 0x41) {
        // A count byte missing at the end of the data is taken as 0, so nothing is collected.
        n = avail(p + 1, 1) ? p[1] : 0;
        size = b == 0x40 ? 1 : 2;
        skip = 2;
        snprintf(str, sizeof str, "%s[%u]", b == 0x40 ? "NPUSHB" : "NPUSHW", n);
    } else if (const Family *f = familyOf(b)) {
        char bits[8];
        int v = b - f->first;
        // Writes the offset within the family as binary, highest bit first: 0xE5 is 5 past 0xE0,
        // giving MIRP[00101].
        for (int i = 0; i < f->digits; ++i)
            bits[i] = (char)('0' + ((v >> (f->digits - 1 - i)) & 1));
        bits[f->digits] = '\0';
        snprintf(str, sizeof str, "%s[%s]", f->name, bits);
        // The low three bits hold the number of values less one: 0xB2 pushes 3 bytes, 0xB9 pushes
        // 2 words.
        if (b >= 0xB0 && b <= 0xBF) {
            n = (uint32_t)(b & 7) + 1;
            size = b <= 0xB7 ? 1 : 2;
        }
    } else if (const char *name = plainName(b)) {
        snprintf(str, sizeof str, "%s[]", name);
    } else {
        snprintf(str, sizeof str, "UNKOWN: 0x%X", (unsigned)b);
    }

    const uint8_t *data = p + skip;
    // Collecting is optional; without a stack, or with a full one, the inline data is still
    // skipped below.
    if (n && stack && count && *count < stacklength) {
        for (uint32_t i = 0; i < n && *count < stacklength; ++i) {
            const uint8_t *q = data + (size_t)i * size;
            if (!avail(q, size))
                break;
            // Words are big-endian and signed: the bytes FF 38 become -200, while a single byte FF
            // stays 255.
            stack[(*count)++] = size == 1 ? (int32_t)q[0] : (int32_t)(int16_t)((q[0] << 8) | q[1]);
        }
    }
    // Advances by the declared size, not by the number of values collected, so the next opcode is
    // found even when the stack filled up.
    const uint8_t *next = data + (size_t)n * size;
    // Truncated inline data would carry the cursor past pend; the second test catches a pointer
    // that wrapped around.
    if (pend && (next > pend || next < p))
        next = pend;
    *p0 = next;
    return str;
}

void ttdumpInstructions(FILE *fp, const uint8_t *start, const uint8_t *end)
{
    if (!fp)
        return;
    int column = 3;
    fputs("   ", fp);
    auto wrap = [&]() {
        // Counts the field just written. From 3 the column goes 17, 31, 45, 59, 73, so the break
        // comes after the fifth field.
        column += 14;
        if (column > 70) {
            fputs("\n   ", fp);
            column = 3;
        }
    };
    // One instruction pushes at most 255 values and count restarts at 0 each time, so this array
    // cannot fill up.
    static int32_t stack[2048];
    const uint8_t *p = start;
    while (p && p < end) {
        int32_t count = 0;
        const char *text = ttgeticode(&p, stack, &count, 2048, end);
        fprintf(fp, "%14s", text);
        wrap();
        // Goes backwards so that the top of the stack comes first: a push of 5 then 9 lists 9,
        // then 5.
        for (int32_t i = count - 1; i >= 0; --i) {
            fprintf(fp, "%14d", (int)stack[i]);
            wrap();
        }
    }
}
