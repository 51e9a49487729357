// Statement parser: the grammar. One recursive-descent function per rule,
// deciding by one token of look-ahead; each rule records its statements
// through the callback table and, after a syntax error, skips to a token of
// its follow set (kept as a static token set) and returns. Tokens are read on
// demand, so a statement is recorded before the token after it is scanned.
// No loop repeats without consuming a token, so every input ends.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "pedfeatint.h"

namespace {

struct TS {
    uint64_t w[3];
};

constexpr TS ts(std::initializer_list<int> toks)
{
    TS s = {{0, 0, 0}};
    for (int t : toks)
        s.w[t >> 6] |= uint64_t(1) << (t & 63);
    return s;
}

constexpr TS operator|(const TS &a, const TS &b)
{
    return TS{{a.w[0] | b.w[0], a.w[1] | b.w[1], a.w[2] | b.w[2]}};
}

inline bool in(const TS &s, int t)
{
    return (s.w[t >> 6] >> (t & 63)) & 1u;
}

// Token sets.
constexpr TS kFileStart = ts({TK_feature, TK_table, TK_languagesystem, TK_lookup, TK_anon, TK_anchordef,
                              TK_valueRecordDef, TK_markClass, TK_T_GCLASS, TK_Semicolon});
constexpr TS kTopFollow = kFileStart | ts({TK_Eof});
constexpr TS kStmtStart = ts({TK_feature, TK_script, TK_language, TK_subtable, TK_lookupflag, TK_enumerate,
                              TK_except, TK_ignore, TK_substitute, TK_reverse, TK_position, TK_parameters,
                              TK_feat_names, TK_sizemenuname, TK_markClass, TK_T_GCLASS, TK_Semicolon});
constexpr TS kStmtFollow = kStmtStart | ts({TK_lookup, TK_RBrace});
constexpr TS kSemi = ts({TK_Semicolon});
constexpr TS kNamedFlags = ts({TK_RightToLeft, TK_IgnoreBaseGlyphs, TK_IgnoreLigatures, TK_IgnoreMarks,
                               TK_UseMarkFilteringSet, TK_MarkAttachmentType});
constexpr TS kFlagFollow = kNamedFlags | ts({TK_T_NUM, TK_Semicolon});
constexpr TS kItemStart = ts({TK_T_GNAME, TK_T_CID, TK_T_GCLASS, TK_LBracket});
constexpr TS kClassFollow = ts({TK_lookup, TK_BeginValue, TK_substitute, TK_reverse, TK_by, TK_from, TK_mark,
                                TK_cursive, TK_markBase, TK_markLigature, TK_T_NUM, TK_T_GCLASS, TK_T_CID,
                                TK_T_GNAME, TK_LBracket, TK_Quote, TK_Comma, TK_Semicolon});
constexpr TS kGlyphFollow = kClassFollow | ts({TK_Hyphen, TK_RBracket});
constexpr TS kInt16Follow = ts({TK_EndValue, TK_contourpoint, TK_T_NUM, TK_T_GCLASS, TK_T_CID, TK_T_GNAME,
                                TK_LBracket, TK_Comma, TK_Semicolon});
constexpr TS kUInt16Follow = kNamedFlags | ts({TK_EndValue, TK_T_NUM, TK_Semicolon});
constexpr TS kParamFollow = ts({TK_T_FONTREV, TK_T_NUM, TK_Semicolon});
constexpr TS kExtFollow = ts({TK_T_NUMEXT, TK_T_NUM, TK_T_STRING});
constexpr TS kContourFollow = ts({TK_EndValue});
constexpr TS kValueFollow = ts({TK_T_GCLASS, TK_T_CID, TK_T_GNAME, TK_LBracket, TK_Semicolon});
constexpr TS kAnchorFollow = ts({TK_BeginValue, TK_mark, TK_T_GCLASS, TK_T_CID, TK_T_GNAME, TK_LBracket,
                                 TK_Semicolon});
constexpr TS kPatternFollow = ts({TK_substitute, TK_reverse, TK_by, TK_from, TK_T_NUM, TK_Comma, TK_Semicolon});
constexpr TS kPattern2Follow = ts({TK_lookup, TK_BeginValue, TK_mark, TK_cursive, TK_markBase, TK_markLigature,
                                   TK_T_NUM, TK_Semicolon});
constexpr TS kPattern3Follow = kItemStart | ts({TK_lookup, TK_BeginValue, TK_T_NUM, TK_Semicolon});
constexpr TS kMarkRuleFollow = kItemStart | ts({TK_Semicolon});
constexpr TS kPosForms = ts({TK_lookup, TK_BeginValue, TK_mark, TK_cursive, TK_markBase, TK_markLigature,
                             TK_T_NUM});
constexpr TS kAxisHFollow = ts({TK_VertAxis_BaseTagList, TK_RBrace});
constexpr TS kAxisVFollow = ts({TK_RBrace});
constexpr TS kCommaSemi = ts({TK_Comma, TK_Semicolon});
constexpr TS kOs2Entries = ts({TK_TypoAscender, TK_TypoDescender, TK_TypoLineGap, TK_winAscent, TK_winDescent,
                               TK_XHeight, TK_CapHeight, TK_Panose, TK_FSType, TK_FSType2, TK_WeightClass,
                               TK_WidthClass, TK_UnicodeRange, TK_CodePageRange, TK_Vendor});
constexpr TS kGdefEntries = ts({TK_GlyphClassDef, TK_Attach, TK_LigatureCaret1, TK_LigatureCaret2});
constexpr TS kNameEntries = ts({TK_nameid});
constexpr TS kTables = ts({TK_BASE, TK_GDEF, TK_head, TK_hhea, TK_name, TK_OS_2, TK_vhea, TK_vmtx});
constexpr TS kHheaEntries = ts({TK_Ascender, TK_Descender, TK_LineGap, TK_CaretOffset});
constexpr TS kVheaEntries = ts({TK_VertTypoAscender, TK_VertTypoDescender, TK_VertTypoLineGap});
constexpr TS kVmtxEntries = ts({TK_VertOriginY, TK_VertAdvanceY});
constexpr TS kNumbers = ts({TK_T_NUM, TK_T_NUMEXT});
constexpr TS kDeviceFollow = ts({TK_BeginValue, TK_EndValue, TK_Semicolon});

// Look-ahead, read on demand.
inline int LA()
{
    if (!ped_g.laValid) {
        ped_scan_token(&ped_g.la);
        ped_g.laValid = true;
    }
    return ped_g.la.tok;
}

inline const PedToken &cur()
{
    LA();
    return ped_g.la;
}

inline void consume()
{
    LA();
    ped_g.laValid = false;
    ++ped_g.ntok;
}

void syn(int etok)
{
    int t = LA();
    ped_zzsyn("", t, "", nullptr, etok, 1, ped_g.lex.text);
}

void synSet(const TS &s)
{
    int t = LA();
    ped_zzsyn("", t, "", s.w, 0, 1, ped_g.lex.text);
}

inline bool match(int t)
{
    if (LA() == t)
        return true;
    syn(t);
    return false;
}

// Matches and consumes.
inline bool take(int t)
{
    if (!match(t))
        return false;
    consume();
    return true;
}

// Skips to a token of the follow set; a recovery that skipped nothing makes
// the next one consume exactly one token, so the parser always advances.
void resynch(const TS &follow)
{
    if (!ped_g.resynchConsumed) {
        consume();
        LA();
        ped_g.resynchConsumed = true;
        return;
    }
    if (in(follow, LA()) || LA() == TK_Eof) {
        ped_g.resynchConsumed = false;
        return;
    }
    while (!in(follow, LA()) && LA() != TK_Eof)
        consume();
    ped_g.resynchConsumed = true;
}

inline void record(int32_t kind, uint32_t start, uint32_t end)
{
    if (ped_g.fcb.ped_statement)
        ped_g.fcb.ped_statement(ped_g.fcx, kind, start, end >= start ? end - start : 0);
}

inline void setName(const char *name)
{
    if (ped_g.fcb.stmtname)
        ped_g.fcb.stmtname(ped_g.fcx, name);
}

inline void setValue(int32_t v)
{
    if (ped_g.fcb.stmtvalue)
        ped_g.fcb.stmtvalue(ped_g.fcx, v);
}

inline void tagMode()
{
    ped_scan_mode(PED_MODE_TAG);
}

inline void copyText(char *dst, const char *src)
{
    size_t n = strlen(src);
    if (n > kPedAttrText - 1)
        n = kPedAttrText - 1;
    memcpy(dst, src, n);
    dst[n] = 0;
}

// Words of the feature file syntax that are keywords only where they stand
// (cvParameters, required, the OS/2 entries LowerOpSize, UpperOpSize and
// FamilyClass, the STAT table and its entries): elsewhere they stay glyph
// names. A name written with a backslash is never such a word.
inline bool isWord(const char *w)
{
    return LA() == TK_T_GNAME && strcmp(ped_g.lex.text, w) == 0;
}

// --------------------------------------------------------------------------
// Glyphs, classes, numbers, value records and anchors

void ped_glyph()
{
    if (LA() == TK_T_GNAME) {
        setName(cur().text);
        record(PED_GLYPH, cur().begin, cur().end);
        consume();
        return;
    }
    if (LA() == TK_T_CID) {
        setName(nullptr);
        setValue(cur().ival);
        record(PED_GLYPH, cur().begin, cur().end);
        consume();
        return;
    }
    synSet(ts({TK_T_CID, TK_T_GNAME}));
    resynch(kGlyphFollow);
}

void ped_glyphClass()
{
    uint32_t start;
    int n = 0;
    if (LA() == TK_T_GCLASS) {
        setName(cur().text);
        record(PED_GCLASS_REF, cur().begin, cur().end);
        consume();
        return;
    }
    if (LA() != TK_LBracket) {
        synSet(ts({TK_T_GCLASS, TK_LBracket}));
        goto fail;
    }
    start = cur().begin;
    consume();
    for (;;) {
        uint64_t mark = ped_g.ntok;
        if (LA() == TK_T_GNAME || LA() == TK_T_CID) {
            ped_glyph();
            if (LA() == TK_Hyphen) {
                record(PED_GRANGE, cur().begin, cur().end);
                consume();
                ped_glyph();
            } else if (!in(ts({TK_T_GCLASS, TK_T_GNAME, TK_T_CID, TK_RBracket}), LA())) {
                synSet(ts({TK_T_GCLASS, TK_T_CID, TK_T_GNAME, TK_Hyphen, TK_RBracket}));
                goto fail;
            }
        } else if (LA() == TK_T_GCLASS) {
            setName(cur().text);
            record(PED_GCLASS_REF, cur().begin, cur().end);
            consume();
        } else {
            break;
        }
        ++n;
        if (ped_g.ntok == mark)
            break;
    }
    if (n == 0) {
        synSet(ts({TK_T_GCLASS, TK_T_CID, TK_T_GNAME}));
        goto fail;
    }
    if (!match(TK_RBracket))
        goto fail;
    record(PED_GCLASS, start, cur().end);
    consume();
    return;
fail:
    resynch(kClassFollow);
}

inline bool itemStart()
{
    return in(kItemStart, LA());
}

void ped_item()
{
    if (LA() == TK_T_GNAME || LA() == TK_T_CID)
        ped_glyph();
    else
        ped_glyphClass();
}

void ped_numUInt8()
{
    if (!match(TK_T_NUM)) {
        resynch(kFlagFollow);
        return;
    }
    if (cur().ival < 0 || cur().ival > 255)
        ped_g.perror("not in range 0 .. 255");
    consume();
}

// The size of the number's text, 0 after a syntax error.
uint32_t ped_numInt16()
{
    if (!match(TK_T_NUM)) {
        resynch(kInt16Follow);
        return 0;
    }
    int32_t v = cur().ival;
    if (v < -32767 || v > 32767)
        ped_g.perror("not in range -32767 .. 32767");
    setValue(v);
    uint32_t size = cur().end - cur().begin;
    consume();
    return size;
}

uint16_t ped_numUInt16()
{
    if (!match(TK_T_NUM)) {
        resynch(kUInt16Follow);
        return 0;
    }
    int32_t v = cur().ival;
    if (v < 0 || v > 65535)
        ped_g.perror("not in range 0 .. 65535");
    setValue(v);
    consume();
    return (uint16_t)v;
}

// A value of the size feature's parameters: a 16-bit field, in decipoints
// (a number with a fraction is in points: its tenfold, rounded).
void ped_parameterValue()
{
    if (LA() == TK_T_FONTREV || LA() == TK_T_NUM) {
        const double v = LA() == TK_T_NUM ? (double)cur().ival : strtod(cur().text, nullptr) * 10 + 0.5;
        if (!(v >= 0 && v < 65536))
            ped_g.perror(ped_errVA("size parameter %s not in range 0 .. 65535 (in decipoints: 6553.5 points)",
                                   cur().text));
        consume();
        return;
    }
    synSet(ts({TK_T_FONTREV, TK_T_NUM}));
    resynch(kParamFollow);
}

void ped_numUInt16Ext()
{
    if (LA() == TK_T_NUMEXT || LA() == TK_T_NUM) {
        consume();
        return;
    }
    synSet(ts({TK_T_NUMEXT, TK_T_NUM}));
    resynch(kExtFollow);
}

// The value of the current number token (decimal, or "0x" hexadecimal, or
// octal after a leading zero; the scanner saturates what passes 32 bits).
int64_t numberValue()
{
    return LA() == TK_T_NUMEXT ? (int64_t)cur().uval : (int64_t)cur().ival;
}

// A number of a field that holds lo to hi (a decimal number or one with a
// base prefix): out of that range it is an error at the number that names
// the field and its range. Returns the value (-1 after a syntax error).
int64_t ped_numField(const char *field, int64_t lo, int64_t hi)
{
    if (LA() != TK_T_NUMEXT && LA() != TK_T_NUM) {
        synSet(ts({TK_T_NUMEXT, TK_T_NUM}));
        resynch(kExtFollow);
        return -1;
    }
    const int64_t v = numberValue();
    if (v < lo || v > hi)
        ped_g.perror(ped_errVA("%s %s not in range %lld .. %lld", field, cur().text, (long long)lo, (long long)hi));
    consume();
    return v;
}

// The platform, encoding and language ids of a name record, each checked
// against what the name table defines for the platform: platform 1
// (Macintosh: encodings 0 to 32, languages 0 to 150) or 3 (Windows:
// encodings 0 to 6 and 10, languages below 0x8000, the language-tag ids of
// a format 1 table not being written).
void ped_nameRecordIds()
{
    if (!in(kNumbers, LA()))
        return;
    const int64_t platform = numberValue();
    if (platform != 1 && platform != 3)
        ped_g.perror(ped_errVA("platform id %s not 1 (Macintosh) or 3 (Windows)", cur().text));
    consume();
    if (!in(kNumbers, LA()))
        return;
    const int64_t encoding = numberValue();
    if (platform == 1 && (encoding < 0 || encoding > 32))
        ped_g.perror(ped_errVA("Macintosh encoding id %s not in range 0 .. 32", cur().text));
    if (platform == 3 && (encoding < 0 || (encoding > 6 && encoding != 10)))
        ped_g.perror(ped_errVA("Windows encoding id %s not one of 0 .. 6 and 10", cur().text));
    consume();
    if (platform == 1)
        ped_numField("Macintosh language id", 0, 150);
    else if (platform == 3)
        ped_numField("Windows language id", 0, 0x7FFF);
    else
        ped_numUInt16Ext();
}

uint32_t ped_metric()
{
    uint32_t start = cur().begin;
    uint32_t size = ped_numInt16();
    record(PED_METRIC, start, start + size);
    return size;
}

void ped_valueRecord3()
{
    uint32_t start = cur().begin;
    uint32_t size = ped_metric();
    record(PED_VALUE_A, start, start + size);
}

void ped_contourpoint()
{
    if (!match(TK_contourpoint)) {
        resynch(kContourFollow);
        return;
    }
    consume();
    ped_numUInt16();
}

// A device table: "<", "device", then "NULL" or pairs of a size and a
// correction separated by ",", then ">". Records kind 31 over it with the
// number of pairs as value; its numbers record nothing.
void ped_device()
{
    uint32_t start = cur().begin;
    int32_t n = 0;
    if (!take(TK_BeginValue) || !take(TK_device))
        goto fail;
    if (LA() == TK_NULL) {
        consume();
    } else {
        for (;;) {
            if (!take(TK_T_NUM) || !take(TK_T_NUM))
                goto fail;
            ++n;
            if (LA() != TK_Comma)
                break;
            consume();
        }
    }
    if (!match(TK_EndValue))
        goto fail;
    setValue(n);
    record(PED_DEVICE, start, cur().end);
    consume();
    return;
fail:
    resynch(kDeviceFollow);
}

void ped_valueRecord()
{
    uint32_t start = cur().begin;
    if (!take(TK_BeginValue))
        goto fail;
    if (LA() == TK_T_GNAME || LA() == TK_NULL) {
        consume();
    } else if (LA() == TK_T_NUM) {
        for (int i = 0; i < 4; ++i)
            ped_metric();
        if (LA() == TK_BeginValue)
            for (int i = 0; i < 4; ++i)
                ped_device();
    } else {
        synSet(ts({TK_NULL, TK_T_NUM, TK_T_GNAME}));
        goto fail;
    }
    if (!match(TK_EndValue))
        goto fail;
    record(PED_VALUE_B, start, cur().end);
    consume();
    return;
fail:
    resynch(kValueFollow);
}

// An anchor; true for the NULL anchor.
bool ped_anchor()
{
    bool null = false;
    if (!take(TK_BeginValue))
        goto fail;
    if (!take(TK_anchor))
        goto fail;
    if (LA() == TK_T_NUM) {
        ped_metric();
        ped_metric();
        if (LA() == TK_contourpoint)
            ped_contourpoint();
        else if (LA() == TK_BeginValue) {
            ped_device();
            ped_device();
        } else if (LA() != TK_EndValue) {
            synSet(ts({TK_BeginValue, TK_EndValue, TK_contourpoint}));
            goto fail;
        }
    } else if (LA() == TK_NULL || LA() == TK_T_GNAME) {
        null = LA() == TK_NULL;
        consume();
    } else {
        synSet(ts({TK_NULL, TK_T_NUM, TK_T_GNAME}));
        goto fail;
    }
    if (!take(TK_EndValue))
        goto fail;
    return null;
fail:
    resynch(kAnchorFollow);
    return false;
}

void ped_glyphClassAssign()
{
    char name[kPedAttrText];
    if (!match(TK_T_GCLASS))
        goto fail;
    copyText(name, cur().text);
    consume();
    if (!take(TK_Equals))
        goto fail;
    ped_glyphClass();
    setName(name);
    return;
fail:
    resynch(kSemi);
}

// --------------------------------------------------------------------------
// Patterns, substitution, positioning and mark rules

void markCheck(bool markedOK)
{
    if (LA() == TK_Quote) {
        if (!markedOK)
            ped_g.perror("marked glyphs not allowed in this rule");
        consume();
    }
}

// The lookup references after one item: any number of "lookup" and a label
// (several lookups at one position run in their order).
bool lookupRefs()
{
    while (LA() == TK_lookup) {
        consume();
        if (!take(TK_T_LABEL))
            return false;
    }
    return true;
}

void ped_pattern(bool markedOK)
{
    if (!itemStart()) {
        synSet(kItemStart);
        goto fail;
    }
    do {
        uint64_t mark = ped_g.ntok;
        ped_item();
        markCheck(markedOK);
        if (!lookupRefs())
            goto fail;
        if (ped_g.ntok == mark)
            break;
    } while (itemStart());
    return;
fail:
    resynch(kPatternFollow);
}

int ped_pattern2(bool markedOK)
{
    int n = 0;
    if (!itemStart()) {
        synSet(kItemStart);
        goto fail;
    }
    do {
        uint64_t mark = ped_g.ntok;
        ped_item();
        markCheck(markedOK);
        ++n;
        if (ped_g.ntok == mark)
            break;
    } while (itemStart());
    return n;
fail:
    resynch(kPattern2Follow);
    return n;
}

void ped_pattern3(bool markedOK)
{
    if (!itemStart()) {
        synSet(kItemStart);
        resynch(kPattern3Follow);
        return;
    }
    ped_item();
    markCheck(markedOK);
}

void ped_ignoresub_or_pos()
{
    if (!take(TK_ignore))
        goto fail;
    if (LA() != TK_substitute && LA() != TK_reverse && LA() != TK_position) {
        synSet(ts({TK_substitute, TK_reverse, TK_position}));
        goto fail;
    }
    consume();
    ped_pattern(true);
    while (LA() == TK_Comma) {
        consume();
        ped_pattern(true);
    }
    return;
fail:
    resynch(kSemi);
}

void replacement()
{
    if (LA() == TK_NULL)
        consume();
    else
        ped_pattern(false);
}

int ped_substitute()
{
    int r = 0;
    if (LA() == TK_except) {
        consume();
        ped_pattern(true);
        while (LA() == TK_Comma) {
            consume();
            ped_pattern(true);
        }
        if (LA() != TK_substitute && LA() != TK_reverse) {
            synSet(ts({TK_substitute, TK_reverse, TK_Comma}));
            goto fail;
        }
    }
    if (LA() == TK_reverse) {
        consume();
        ped_pattern(true);
        if (LA() == TK_by) {
            consume();
            replacement();
        } else if (LA() != TK_Semicolon) {
            synSet(ts({TK_by, TK_Semicolon}));
            goto fail;
        }
        r = PED_RSUB;
    } else if (LA() == TK_substitute) {
        consume();
        ped_pattern(true);
        if (LA() == TK_by || LA() == TK_from) {
            r = LA() == TK_by ? PED_SUBST_BY : PED_SUBST_FROM;
            consume();
            replacement();
        } else if (LA() != TK_Semicolon) {
            synSet(ts({TK_by, TK_from, TK_Semicolon}));
            goto fail;
        }
    } else {
        synSet(ts({TK_except, TK_substitute, TK_reverse}));
        goto fail;
    }
    return r ? r : PED_SUBST;
fail:
    resynch(kSemi);
    return r == PED_RSUB ? 0 : r;
}

void ped_mark_statement()
{
    char name[kPedAttrText];
    if (!take(TK_markClass))
        goto fail;
    if (!itemStart()) {
        synSet(kItemStart);
        goto fail;
    }
    ped_item();
    ped_anchor();
    if (!match(TK_T_GCLASS))
        goto fail;
    copyText(name, cur().text);
    consume();
    setName(name);
    return;
fail:
    resynch(kSemi);
}

void ped_cursive(bool markedOK)
{
    if (!itemStart()) {
        synSet(kItemStart);
        resynch(kMarkRuleFollow);
        return;
    }
    ped_item();
    markCheck(markedOK);
    ped_anchor();
    ped_anchor();
}

// Mark-to-base and mark-to-mark (ligature false), mark-to-ligature (true).
void markAttachment(bool markedOK, bool ligature)
{
    if (!itemStart()) {
        synSet(kItemStart);
        goto fail;
    }
    ped_item();
    markCheck(markedOK);
    while (itemStart()) {
        uint64_t mark = ped_g.ntok;
        ped_item();
        markCheck(markedOK);
        if (ped_g.ntok == mark)
            break;
    }
    if (!match(TK_BeginValue))
        goto fail;
    do {
        uint64_t mark = ped_g.ntok;
        // A ligature's component without anchors is <anchor NULL> alone
        // (as makeotfexe takes it); every other anchor names its mark class.
        const bool null = ped_anchor();
        if (!(ligature && null && LA() != TK_mark)) {
            if (!take(TK_mark))
                goto fail;
            if (!take(TK_T_GCLASS))
                goto fail;
        }
        if (ligature && LA() == TK_LigatureComponent)
            consume();
        if (LA() == TK_Quote)
            consume();
        if (ped_g.ntok == mark)
            break;
    } while (LA() == TK_BeginValue);
    return;
fail:
    resynch(kMarkRuleFollow);
}

void ped_baseToMark(bool markedOK)
{
    markAttachment(markedOK, false);
}

void ped_ligatureMark(bool markedOK)
{
    markAttachment(markedOK, true);
}

// The optional pattern after a cursive or mark attachment rule.
bool trailingPattern()
{
    if (itemStart()) {
        ped_pattern2(true);
        return true;
    }
    if (LA() != TK_Semicolon) {
        synSet(kItemStart | kSemi);
        return false;
    }
    return true;
}

void optionalValue(bool *ok)
{
    if (LA() == TK_BeginValue)
        ped_valueRecord();
    else if (LA() == TK_T_NUM)
        ped_valueRecord3();
    else if (!itemStart() && LA() != TK_Semicolon) {
        synSet(kItemStart | ts({TK_BeginValue, TK_T_NUM, TK_Semicolon}));
        *ok = false;
    }
}

} // namespace

int ped_position()
{
    int r = 0, count = 0;
    bool ok = true;
    if (LA() == TK_enumerate)
        consume();
    if (!take(TK_position))
        goto fail;
    if (itemStart())
        count = ped_pattern2(true);
    else if (!in(kPosForms, LA())) {
        synSet(kItemStart | kPosForms);
        goto fail;
    }
    r = count == 2 ? PED_POS_PAIR : count == 1 ? PED_POS_SINGLE : PED_POS;
    switch (LA()) {
    case TK_BeginValue:
    case TK_T_NUM:
        if (LA() == TK_BeginValue)
            ped_valueRecord();
        else
            ped_valueRecord3();
        while (itemStart()) {
            uint64_t mark = ped_g.ntok;
            ped_pattern3(true);
            optionalValue(&ok);
            if (!ok)
                goto fail;
            r = PED_POS;
            if (ped_g.ntok == mark)
                break;
        }
        break;
    case TK_lookup:
        if (!lookupRefs())
            goto fail;
        r = PED_POS;
        while (itemStart()) {
            uint64_t mark = ped_g.ntok;
            ped_pattern3(true);
            if (!lookupRefs())
                goto fail;
            if (ped_g.ntok == mark)
                break;
        }
        break;
    case TK_cursive:
    case TK_markBase:
    case TK_mark:
    case TK_markLigature: {
        // Cursive, mark-to-base, mark-to-mark (the form of mark-to-base) and
        // mark-to-ligature attachment.
        int form = LA();
        consume();
        if (form == TK_cursive)
            ped_cursive(true);
        else if (form == TK_markLigature)
            ped_ligatureMark(true);
        else
            ped_baseToMark(true);
        r = PED_POS;
        if (!trailingPattern())
            goto fail;
        break;
    }
    default:
        synSet(kPosForms);
        goto fail;
    }
    return r ? r : PED_POS;
fail:
    resynch(kSemi);
    return r;
}

namespace {

// --------------------------------------------------------------------------
// Simple statements

void ped_featureUse()
{
    if (!take(TK_feature))
        goto fail;
    if (!take(TK_T_TAG))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

void ped_scriptAssign()
{
    if (!take(TK_script))
        goto fail;
    if (!match(TK_T_TAG))
        goto fail;
    setName(ped_strtag(cur().uval));
    consume();
    return;
fail:
    resynch(kSemi);
}

void ped_languageAssign()
{
    uint32_t tag;
    int32_t value = 1;
    if (!take(TK_language))
        goto fail;
    if (!match(TK_T_TAG))
        goto fail;
    tag = cur().uval;
    consume();
    if (LA() == TK_excludeDFLT || LA() == TK_exclude_dflt) {
        value = 0;
        consume();
    } else if (LA() == TK_includeDFLT || LA() == TK_include_dflt) {
        consume();
    }
    // "required": the language system's required feature (value plus 2).
    if (isWord("required")) {
        consume();
        value += 2;
    }
    setValue(value);
    setName(ped_strtag(tag));
    return;
fail:
    resynch(kSemi);
}

void ped_namedLookupFlagValue()
{
    switch (LA()) {
    case TK_RightToLeft:
    case TK_IgnoreBaseGlyphs:
    case TK_IgnoreLigatures:
    case TK_IgnoreMarks:
        consume();
        return;
    case TK_UseMarkFilteringSet:
        // A class name, or a class written in place.
        consume();
        if (LA() == TK_LBracket)
            ped_glyphClass();
        else if (!take(TK_T_GCLASS))
            goto fail;
        return;
    case TK_MarkAttachmentType:
        consume();
        if (LA() == TK_T_NUM)
            ped_numUInt8();
        else if (LA() == TK_T_GCLASS)
            consume();
        else if (LA() == TK_LBracket)
            ped_glyphClass();
        else {
            synSet(ts({TK_T_NUM, TK_T_GCLASS, TK_LBracket}));
            goto fail;
        }
        return;
    default:
        synSet(kNamedFlags);
        break;
    }
fail:
    resynch(kFlagFollow);
}

void ped_lookupflagAssign()
{
    int n = 0;
    if (!take(TK_lookupflag))
        goto fail;
    for (;;) {
        uint64_t mark = ped_g.ntok;
        if (LA() == TK_T_NUM)
            ped_numUInt16();
        else if (in(kNamedFlags, LA()))
            ped_namedLookupFlagValue();
        else
            break;
        ++n;
        if (ped_g.ntok == mark)
            break;
    }
    if (n == 0) {
        synSet(kNamedFlags | ts({TK_T_NUM}));
        goto fail;
    }
    return;
fail:
    resynch(kSemi);
}

void ped_subtable()
{
    if (!match(TK_subtable)) {
        resynch(kSemi);
        return;
    }
    consume();
}

void ped_sizemenuname()
{
    if (!take(TK_sizemenuname))
        goto fail;
    ped_nameRecordIds();
    if (!take(TK_T_STRING))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

void ped_parameters()
{
    if (!take(TK_parameters))
        goto fail;
    if (LA() != TK_T_FONTREV && LA() != TK_T_NUM) {
        synSet(ts({TK_T_FONTREV, TK_T_NUM}));
        goto fail;
    }
    while (LA() == TK_T_FONTREV || LA() == TK_T_NUM)
        ped_parameterValue();
    return;
fail:
    resynch(kSemi);
}

// One name entry of a featureNames, cvParameters or STAT block: "name",
// no number, one number (the platform) or three (platform, encoding,
// language), the string, ";".
bool nameEntry()
{
    if (!take(TK_name))
        return false;
    ped_nameRecordIds();
    return take(TK_T_STRING) && take(TK_Semicolon);
}

// The entries of a braced block, each followed by ";" (an entry may be
// empty): entry() reads one at the current token and gives 1, or 0 when the
// token begins none (the list ends), or -1 after a syntax error (reported);
// an entry that ends with its own ";" gives 2. False after a syntax error.
template <typename F> bool entryList(F entry)
{
    for (;;) {
        uint64_t mark = ped_g.ntok;
        int r = LA() == TK_Semicolon ? 1 : entry();
        if (r < 0)
            return false;
        if (r == 0)
            return true;
        if (r == 1 && !take(TK_Semicolon))
            return false;
        if (ped_g.ntok == mark)
            return true;
    }
}

// Name entries and empty statements; n counts them.
bool nameEntries(int *n)
{
    while (LA() == TK_name || LA() == TK_Semicolon) {
        if (LA() == TK_Semicolon)
            consume();
        else if (!nameEntry())
            return false;
        ++*n;
    }
    return true;
}

// "{", name entries (at least one when `one`), "}".
bool nameBlock(bool one)
{
    int n = 0;
    if (!take(TK_LBrace))
        return false;
    const int32_t outer = ped_g.incContext;
    const size_t before = ped_g.nstatements;
    ped_g.incContext = PED_INC_NAMES;
    const bool ok = nameEntries(&n);
    ped_g.incContext = outer;
    if (!ok)
        return false;
    // An include in the block (a statement of its own) gives its entries.
    if (one && n == 0 && (LA() != TK_RBrace || ped_g.nstatements == before)) {
        synSet(ts({TK_name, TK_Semicolon}));
        return false;
    }
    return take(TK_RBrace);
}

// featureNames { name entries }  (its ";" is the statement's)
void ped_featureNames()
{
    if (!take(TK_feat_names) || !nameBlock(true))
        resynch(kSemi);
}

// cvParameters { FeatUILabelNameID { ... }; FeatUITooltipTextNameID { ... };
// SampleTextNameID { ... }; ParamUILabelNameID { ... }; Character n; }
void ped_cvParameters()
{
    static const char *const kBlocks[] = {"FeatUILabelNameID", "FeatUITooltipTextNameID", "SampleTextNameID",
                                          "ParamUILabelNameID"};
    consume(); // the word cvParameters
    if (!take(TK_LBrace) || !entryList([] {
            for (const char *b : kBlocks)
                if (isWord(b)) {
                    consume();
                    return nameBlock(true) ? 1 : -1;
                }
            if (!isWord("Character"))
                return 0;
            consume();
            if (!in(kNumbers, LA())) {
                synSet(kNumbers);
                return -1;
            }
            ped_numField("Character", 0, 0x10FFFF);
            return 1;
        }) || !take(TK_RBrace))
        resynch(kSemi);
}

void ped_statement()
{
    int32_t kind = PED_STATEMENT;
    int k;
    setName(nullptr);
    uint32_t start = cur().begin;
    switch (LA()) {
    case TK_feature:
        ped_featureUse();
        break;
    case TK_script:
        ped_scriptAssign();
        kind = PED_SCRIPT;
        break;
    case TK_language:
        ped_languageAssign();
        kind = PED_LANGUAGE;
        break;
    case TK_lookupflag:
        ped_lookupflagAssign();
        kind = PED_LOOKUPFLAG;
        break;
    case TK_T_GCLASS:
        ped_glyphClassAssign();
        kind = PED_GCLASS_ASSIGN;
        break;
    case TK_ignore:
        ped_ignoresub_or_pos();
        break;
    case TK_except:
    case TK_substitute:
    case TK_reverse:
        k = ped_substitute();
        kind = k ? k : PED_STATEMENT;
        break;
    case TK_markClass:
        ped_mark_statement();
        break;
    case TK_enumerate:
    case TK_position:
        k = ped_position();
        kind = k ? k : PED_STATEMENT;
        break;
    case TK_parameters:
        ped_parameters();
        break;
    case TK_sizemenuname:
        ped_sizemenuname();
        break;
    case TK_subtable:
        ped_subtable();
        break;
    case TK_feat_names:
        ped_featureNames();
        kind = PED_FEATURE_NAMES;
        break;
    case TK_Semicolon:
        break;
    default:
        if (isWord("cvParameters")) {
            ped_cvParameters();
            kind = PED_CV_PARAMETERS;
            break;
        }
        synSet(kStmtStart);
        goto fail;
    }
    if (!match(TK_Semicolon))
        goto fail;
    record(kind, start, cur().end);
    consume();
    return;
fail:
    resynch(kStmtFollow);
}

void ped_lookupBlockOrUse();

// Statements of a block: one or more; feature blocks also take lookups.
bool statementLoop(bool lookups)
{
    int n = 0;
    const size_t before = ped_g.nstatements;
    for (;;) {
        uint64_t mark = ped_g.ntok;
        if (in(kStmtStart, LA()) || (lookups && isWord("cvParameters")))
            ped_statement();
        else if (lookups && LA() == TK_lookup)
            ped_lookupBlockOrUse();
        else
            break;
        ++n;
        if (ped_g.ntok == mark)
            break;
    }
    // A block of includes only (without their ";", which would be empty
    // statements): each include is a statement of its own, and gives the
    // block's statements.
    if (n == 0 && LA() == TK_RBrace && ped_g.nstatements != before)
        return true;
    if (n == 0) {
        synSet(lookups ? kStmtStart | ts({TK_lookup}) : kStmtStart);
        return false;
    }
    return true;
}

// The closing tag or label of a block (the current token) against the
// opening one: a different one is an error at the closing one.
void closingMatches(uint32_t tag, const char *label)
{
    if (label ? strcmp(cur().text, label) == 0 : cur().uval == tag)
        return;
    char open[kPedAttrText];
    copyText(open, label ? label : ped_strtag(tag));
    for (size_t n = strlen(open); n > 0 && open[n - 1] == ' ';)
        open[--n] = 0;
    if (ped_g.perror)
        ped_g.perror(ped_errVA("closing %s '%s' doesn't match starting %s '%s' of block", label ? "label" : "tag",
                               cur().text, label ? "label" : "tag", open));
}

// The body of a block after its opening tag or label: optional
// "useExtension", "{", its statements (feature blocks also take lookups),
// "}", then the closing tag or label read in closeMode, which must be the
// opening tag (feature blocks) or label (lookup blocks). False after a
// syntax error (reported).
bool blockBody(bool lookups, int closeMode, int closeTok, uint32_t tag, const char *label)
{
    if (LA() == TK_useExtension)
        consume();
    if (LA() != TK_LBrace) {
        synSet(ts({TK_useExtension, TK_LBrace}));
        return false;
    }
    consume();
    const int32_t outer = ped_g.incContext;
    ped_g.incContext = lookups ? PED_INC_FEATURE : PED_INC_LOOKUP;
    const bool ok = statementLoop(lookups);
    ped_g.incContext = outer;
    if (!ok)
        return false;
    if (!match(TK_RBrace))
        return false;
    ped_scan_mode(closeMode);
    consume();
    if (!match(closeTok))
        return false;
    closingMatches(tag, label);
    consume();
    return true;
}

void ped_lookupBlockOrUse()
{
    char label[kPedAttrText] = "";
    int32_t kind = PED_LOOKUP_USE;
    uint32_t start = cur().begin;
    if (!take(TK_lookup))
        goto fail;
    if (!match(TK_T_LABEL))
        goto fail;
    copyText(label, cur().text);
    consume();
    if (LA() == TK_useExtension || LA() == TK_LBrace) {
        if (!blockBody(false, PED_MODE_LABEL, TK_T_LABEL, 0, label))
            goto fail;
        kind = PED_LOOKUP_FEATURE;
    }
    if (!match(TK_Semicolon))
        goto fail;
    setName(label);
    record(kind, start, cur().end);
    consume();
    return;
fail:
    resynch(kStmtFollow);
}

void ped_languagesystemAssign()
{
    if (!take(TK_languagesystem))
        goto fail;
    if (!match(TK_T_TAG))
        goto fail;
    setName(ped_strtag(cur().uval));
    record(PED_TAG, cur().begin, cur().end);
    tagMode();
    consume();
    if (!match(TK_T_TAG))
        goto fail;
    setName(ped_strtag(cur().uval));
    record(PED_TAG, cur().begin, cur().end);
    consume();
    return;
fail:
    resynch(kSemi);
}

// valueRecordDef, a value record (a number or one in angle brackets), its
// name: sets the name.
void ped_valueRecordDef()
{
    char name[kPedAttrText];
    if (!take(TK_valueRecordDef))
        goto fail;
    if (LA() == TK_BeginValue)
        ped_valueRecord();
    else if (LA() == TK_T_NUM)
        ped_valueRecord3();
    else {
        synSet(ts({TK_BeginValue, TK_T_NUM}));
        goto fail;
    }
    if (!match(TK_T_GNAME))
        goto fail;
    copyText(name, cur().text);
    consume();
    setName(name);
    return;
fail:
    resynch(kSemi);
}

// anchorDef, x and y, an optional contour point (left pending as value), its
// name: sets the name.
void ped_anchorDef()
{
    char name[kPedAttrText];
    if (!take(TK_anchordef))
        goto fail;
    ped_metric();
    ped_metric();
    if (LA() == TK_contourpoint)
        ped_contourpoint();
    if (!match(TK_T_GNAME))
        goto fail;
    copyText(name, cur().text);
    consume();
    setName(name);
    return;
fail:
    resynch(kSemi);
}

void ped_topLevelStatement()
{
    int32_t kind = PED_STATEMENT;
    setName(nullptr);
    uint32_t start = cur().begin;
    switch (LA()) {
    case TK_T_GCLASS:
        ped_glyphClassAssign();
        kind = PED_GCLASS_ASSIGN;
        break;
    case TK_languagesystem:
        ped_languagesystemAssign();
        kind = PED_LANGSYS;
        break;
    case TK_markClass:
        ped_mark_statement();
        kind = PED_MARK_STATEMENT;
        break;
    case TK_valueRecordDef:
        ped_valueRecordDef();
        kind = PED_VALUE_RECORD_DEF;
        break;
    case TK_anchordef:
        ped_anchorDef();
        kind = PED_ANCHOR_DEF;
        break;
    default:
        break;
    }
    if (!match(TK_Semicolon))
        goto fail;
    record(kind, start, cur().end);
    consume();
    return;
fail:
    resynch(kTopFollow);
}

// anon TAG { lines } TAG; (also "anonymous"): the body is skipped line by
// line up to the line of "}", the tag and ";" (the scanner's anonymous block
// reader); records kind 34 from "anon" through that ";" named by the tag.
void ped_anonBlock()
{
    char tag[kPedAttrText];
    uint32_t start = cur().begin, end;
    if (!match(TK_anon))
        goto fail;
    tagMode();
    consume();
    if (!match(TK_T_TAG))
        goto fail;
    copyText(tag, cur().text);
    consume();
    end = ped_scan_anon(tag);
    if (!end) {
        if (LA() == TK_Eof)
            syn(TK_RBrace);
        else
            syn(TK_LBrace);
        goto fail;
    }
    setName(ped_strtag(str2tag(tag)));
    record(PED_ANON, start, end);
    return;
fail:
    resynch(kTopFollow);
}

// --------------------------------------------------------------------------
// Table blocks

// While a table block is read, an include in it stands for entries of that
// table (its statement's value says which); the block must hold entries,
// its own or included ones.
struct TableIncludes {
    int32_t outer;
    size_t before;
    explicit TableIncludes(int32_t context) : outer(ped_g.incContext), before(ped_g.nstatements)
    {
        ped_g.incContext = context;
    }
    ~TableIncludes() { ped_g.incContext = outer; }
    TableIncludes(const TableIncludes &) = delete;
    TableIncludes &operator=(const TableIncludes &) = delete;
    // False (expected set to what may begin an entry) when the block read n
    // entries of its own and included none.
    bool entries(int n, const TS &expected) const
    {
        if (n > 0 || ped_g.nstatements != before)
            return true;
        synSet(expected);
        return false;
    }
};

// The opening keyword of a table block and its "{": the keyword's tag.
bool openTable(int keyword, const char *rule, uint32_t *tag)
{
    *tag = cur().uval;
    if (!take(keyword) || !match(TK_LBrace))
        return false;
    ped_printf("%s: %s opening bracket '{'\n", ped_strcrs(), rule);
    consume();
    return true;
}

// The closing tag of a table block: sets the name to the opening tag.
bool closeTable(uint32_t tag)
{
    if (!match(TK_RBrace))
        return false;
    tagMode();
    consume();
    if (!match(TK_T_TAG))
        return false;
    closingMatches(tag, nullptr);
    setName(ped_strtag(tag));
    setValue(0);
    consume();
    return true;
}

// The entries of an OS/2 block (or of a file it includes); n counts them.
bool os2Entries(int *n)
{
    while (in(kOs2Entries, LA()) || LA() == TK_Semicolon || isWord("LowerOpSize") || isWord("UpperOpSize") ||
           isWord("FamilyClass")) {
        uint64_t mark = ped_g.ntok;
        switch (LA()) {
        case TK_TypoAscender:
        case TK_TypoDescender:
        case TK_TypoLineGap:
        case TK_winAscent:
        case TK_winDescent:
            consume();
            ped_numInt16();
            break;
        case TK_XHeight:
        case TK_CapHeight:
            consume();
            ped_metric();
            break;
        case TK_Panose:
            consume();
            do
                ped_numUInt8();
            while (LA() == TK_T_NUM);
            break;
        case TK_FSType:
        case TK_FSType2:
        case TK_WeightClass:
        case TK_WidthClass:
            consume();
            ped_numUInt16();
            break;
        case TK_UnicodeRange:
        case TK_CodePageRange:
            consume();
            do
                ped_numUInt16();
            while (LA() == TK_T_NUM);
            break;
        case TK_Vendor:
            consume();
            if (!take(TK_T_STRING))
                return false;
            break;
        case TK_Semicolon:
            break;
        default:
            if (isWord("LowerOpSize") || isWord("UpperOpSize")) {
                consume();
                ped_numUInt16();
                break;
            }
            if (isWord("FamilyClass")) {
                consume();
                ped_numUInt16Ext();
                break;
            }
            return false;
        }
        if (!match(TK_Semicolon))
            return false;
        ped_printf("%s: OS/2 table entry terminator ';'\n", ped_strcrs());
        consume();
        ++*n;
        if (ped_g.ntok == mark)
            break;
    }
    return true;
}

void ped_table_OS_2()
{
    uint32_t tag;
    TableIncludes inc(PED_INC_OS_2);
    int n = 0;
    if (!openTable(TK_OS_2, "table_OS_2", &tag) || !os2Entries(&n) || !inc.entries(n, kOs2Entries | kSemi))
        goto fail;
    ped_printf("%s: table_OS_2 closing bracket '}'\n", ped_strcrs());
    if (!closeTable(tag))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

void ped_baseScript()
{
    if (!match(TK_T_TAG))
        goto fail;
    tagMode();
    consume();
    if (!take(TK_T_TAG))
        goto fail;
    do
        ped_numInt16();
    while (LA() == TK_T_NUM);
    return;
fail:
    resynch(kCommaSemi);
}

// The axis lists of BASE; vertical when vert.
void axisSpecs(bool vert)
{
    int tagList = vert ? TK_VertAxis_BaseTagList : TK_HorizAxis_BaseTagList;
    int scriptList = vert ? TK_VertAxis_BaseScriptList : TK_HorizAxis_BaseScriptList;
    if (!take(tagList))
        goto fail;
    if (!match(TK_T_TAG))
        goto fail;
    do {
        tagMode();
        consume();
    } while (LA() == TK_T_TAG);
    if (!take(scriptList))
        goto fail;
    ped_baseScript();
    while (LA() == TK_Comma) {
        uint64_t mark = ped_g.ntok;
        tagMode();
        consume();
        ped_baseScript();
        if (ped_g.ntok == mark)
            break;
    }
    if (!take(TK_Semicolon))
        goto fail;
    return;
fail:
    resynch(vert ? kAxisVFollow : kAxisHFollow);
}

// The axes of a BASE block (or of a file it includes), horizontal before
// vertical; n counts them.
void baseEntries(int *n)
{
    while (LA() == TK_Semicolon)
        consume();
    if (LA() == TK_HorizAxis_BaseTagList) {
        axisSpecs(false);
        ++*n;
    }
    while (LA() == TK_Semicolon)
        consume();
    if (LA() == TK_VertAxis_BaseTagList) {
        axisSpecs(true);
        ++*n;
    }
    while (LA() == TK_Semicolon)
        consume();
}

void ped_table_BASE()
{
    uint32_t tag;
    TableIncludes inc(PED_INC_BASE);
    int n = 0;
    if (!openTable(TK_BASE, "table_BASE", &tag))
        goto fail;
    baseEntries(&n);
    if (!inc.entries(n, ts({TK_HorizAxis_BaseTagList})))
        goto fail;
    ped_printf("%s: table_BASE closing bracket '}'\n", ped_strcrs());
    if (!closeTable(tag))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

void ped_glyphClassOptional()
{
    if (LA() == TK_T_GCLASS || LA() == TK_LBracket)
        ped_glyphClass();
    else if (LA() != TK_Comma && LA() != TK_Semicolon) {
        synSet(ts({TK_T_GCLASS, TK_LBracket, TK_Comma, TK_Semicolon}));
        resynch(kCommaSemi);
    }
}

// The entries of a GDEF block (or of a file it includes).
bool gdefEntries()
{
    while (in(kGdefEntries, LA()) || LA() == TK_Semicolon) {
        uint64_t mark = ped_g.ntok;
        switch (LA()) {
        case TK_GlyphClassDef:
            consume();
            ped_glyphClassOptional();
            for (int i = 0; i < 3; ++i) {
                if (!take(TK_Comma))
                    return false;
                ped_glyphClassOptional();
            }
            break;
        case TK_Attach:
        case TK_LigatureCaret1:
        case TK_LigatureCaret2:
            consume();
            ped_pattern(false);
            do
                ped_metric();
            while (LA() == TK_T_NUM);
            break;
        default:
            break;
        }
        if (!take(TK_Semicolon))
            return false;
        if (ped_g.ntok == mark)
            break;
    }
    return true;
}

void ped_table_GDEF()
{
    uint32_t tag;
    TableIncludes inc(PED_INC_GDEF);
    if (!openTable(TK_GDEF, "table_GDEF", &tag) || !gdefEntries())
        goto fail;
    if (LA() != TK_RBrace) {
        synSet(kGdefEntries | ts({TK_Semicolon, TK_RBrace}));
        goto fail;
    }
    ped_printf("%s: table_GDEF closing bracket '}'\n", ped_strcrs());
    if (!closeTable(tag))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

// The entries of a name block (or of a file it includes); n counts them.
bool nameTableEntries(int *n)
{
    while (LA() == TK_nameid || LA() == TK_Semicolon) {
        uint64_t mark = ped_g.ntok;
        if (LA() == TK_nameid) {
            consume();
            ped_numField("name id", 0, 32767);
            ped_nameRecordIds();
            if (!take(TK_T_STRING))
                return false;
        }
        if (!match(TK_Semicolon))
            return false;
        ped_printf("%s: name table entry terminator ';'\n", ped_strcrs());
        consume();
        ++*n;
        if (ped_g.ntok == mark)
            break;
    }
    return true;
}

void ped_table_name()
{
    uint32_t tag;
    TableIncludes inc(PED_INC_NAME);
    int n = 0;
    if (!openTable(TK_name, "table_name", &tag) || !nameTableEntries(&n) || !inc.entries(n, kNameEntries | kSemi))
        goto fail;
    ped_printf("%s: table_name closing bracket '}'\n", ped_strcrs());
    if (!closeTable(tag))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

// The tables head, hhea, vhea and vmtx: one or more entries, each the
// keyword of an entry and its operands, then ";" (an entry may be empty).
// head: FontRevision and a number with a fraction; hhea and vhea: a metric
// (kind 23); vmtx: a glyph (kind 17) and a metric.
bool metricsEntries(int keyword, const TS &entries, int *n)
{
    while (in(entries, LA()) || LA() == TK_Semicolon) {
        uint64_t mark = ped_g.ntok;
        if (in(entries, LA())) {
            int entry = LA();
            consume();
            if (entry == TK_FontRevision) {
                if (!take(TK_T_FONTREV))
                    return false;
            } else {
                if (keyword == TK_vmtx)
                    ped_glyph();
                ped_metric();
            }
        }
        if (!take(TK_Semicolon))
            return false;
        ++*n;
        if (ped_g.ntok == mark)
            break;
    }
    return true;
}

// The entries of the tables head, hhea, vhea and vmtx by the block's
// keyword, and the include context of the block.
const TS &metricsEntriesOf(int keyword)
{
    static const TS head = ts({TK_FontRevision});
    return keyword == TK_head ? head : keyword == TK_hhea ? kHheaEntries : keyword == TK_vhea ? kVheaEntries
                                                                                              : kVmtxEntries;
}

int32_t metricsContext(int keyword)
{
    return keyword == TK_head ? PED_INC_HEAD : keyword == TK_hhea ? PED_INC_HHEA : keyword == TK_vhea ? PED_INC_VHEA
                                                                                                      : PED_INC_VMTX;
}

void metricsTable(int keyword, const char *rule)
{
    uint32_t tag;
    TableIncludes inc(metricsContext(keyword));
    const TS &entries = metricsEntriesOf(keyword);
    int n = 0;
    if (!openTable(keyword, rule, &tag) || !metricsEntries(keyword, entries, &n) || !inc.entries(n, entries | kSemi))
        goto fail;
    if (!closeTable(tag))
        goto fail;
    return;
fail:
    resynch(kSemi);
}

// A number of a STAT entry: an integer or one with a fraction.
bool statNumber()
{
    if (LA() == TK_T_NUM || LA() == TK_T_FONTREV) {
        consume();
        return true;
    }
    synSet(ts({TK_T_FONTREV, TK_T_NUM}));
    return false;
}

// An axis tag of STAT, read in tag mode after the word before it.
bool statTag()
{
    tagMode();
    consume();
    return take(TK_T_TAG);
}

// AxisValue { location TAG number... ; name ...; flag word...; }
bool statAxisValue()
{
    consume(); // AxisValue
    return take(TK_LBrace) && entryList([] {
               if (isWord("location")) {
                   if (!statTag() || !statNumber())
                       return -1;
                   while (LA() == TK_T_NUM || LA() == TK_T_FONTREV)
                       consume();
                   return 1;
               }
               if (LA() == TK_name)
                   return nameEntry() ? 2 : -1;
               if (!isWord("flag"))
                   return 0;
               consume();
               if (!isWord("OlderSiblingFontAttribute") && !isWord("ElidableAxisValueName")) {
                   synSet(ts({TK_T_GNAME}));
                   return -1;
               }
               while (isWord("OlderSiblingFontAttribute") || isWord("ElidableAxisValueName"))
                   consume();
               return 1;
           }) && take(TK_RBrace);
}

// table STAT { ElidedFallbackName { names }; ElidedFallbackNameID n;
// DesignAxis TAG n { names }; AxisValue { ... }; } STAT;
// The entries of a STAT block (or of a file it includes).
bool statEntries()
{
    return entryList([] {
        if (isWord("ElidedFallbackName")) {
            consume();
            return nameBlock(true) ? 1 : -1;
        }
        if (isWord("ElidedFallbackNameID")) {
            consume();
            ped_numUInt16();
            return 1;
        }
        if (isWord("DesignAxis")) {
            if (!statTag())
                return -1;
            ped_numUInt16();
            return nameBlock(true) ? 1 : -1;
        }
        if (isWord("AxisValue"))
            return statAxisValue() ? 1 : -1;
        return 0;
    });
}

void ped_table_STAT()
{
    TableIncludes inc(PED_INC_STAT);
    consume(); // STAT
    if (!take(TK_LBrace) || !statEntries() || !closeTable(str2tag("STAT")))
        resynch(kSemi);
}

void ped_tableBlock()
{
    uint32_t start = cur().begin;
    if (!take(TK_table))
        goto fail;
    switch (LA()) {
    case TK_BASE:
        ped_table_BASE();
        break;
    case TK_GDEF:
        ped_table_GDEF();
        break;
    case TK_name:
        ped_table_name();
        break;
    case TK_OS_2:
        ped_table_OS_2();
        break;
    case TK_head:
        metricsTable(TK_head, "table_head");
        break;
    case TK_hhea:
        metricsTable(TK_hhea, "table_hhea");
        break;
    case TK_vhea:
        metricsTable(TK_vhea, "table_vhea");
        break;
    case TK_vmtx:
        metricsTable(TK_vmtx, "table_vmtx");
        break;
    default:
        if (isWord("STAT")) {
            ped_table_STAT();
            break;
        }
        synSet(kTables);
        goto fail;
    }
    if (!match(TK_Semicolon))
        goto fail;
    ped_printf("%s: table block terminator ';'\n", ped_strcrs());
    record(PED_TABLE, start, cur().end);
    consume();
    return;
fail:
    resynch(kTopFollow);
}

} // namespace

// --------------------------------------------------------------------------
// Files and blocks

void ped_featureBlock()
{
    uint32_t tag = 0;
    uint32_t start = cur().begin;
    if (!take(TK_feature))
        goto fail;
    if (!match(TK_T_TAG))
        goto fail;
    tag = cur().uval;
    consume();
    if (!blockBody(true, PED_MODE_TAG, TK_T_TAG, tag, nullptr))
        goto fail;
    if (!match(TK_Semicolon))
        goto fail;
    setName(ped_strtag(tag));
    record(PED_FEATURE, start, cur().end);
    consume();
    return;
fail:
    resynch(kTopFollow);
}

void ped_lookupBlockStandAlone()
{
    char label[kPedAttrText] = "";
    uint32_t start = cur().begin;
    if (!take(TK_lookup))
        goto fail;
    if (!match(TK_T_LABEL))
        goto fail;
    copyText(label, cur().text);
    consume();
    if (!blockBody(false, PED_MODE_LABEL, TK_T_LABEL, 0, label))
        goto fail;
    if (!match(TK_Semicolon))
        goto fail;
    setName(label);
    record(PED_LOOKUP_STANDALONE, start, cur().end);
    consume();
    return;
fail:
    resynch(kTopFollow);
}

void ped_includedFile(int32_t context)
{
    ped_g.incContext = context;
    if (LA() != TK_Eof) {
        bool ok;
        int n = 0;
        switch (context) {
        case PED_INC_NAMES:
            ok = nameEntries(&n);
            break;
        case PED_INC_BASE:
            baseEntries(&n);
            ok = true;
            break;
        case PED_INC_GDEF:
            ok = gdefEntries();
            break;
        case PED_INC_NAME:
            ok = nameTableEntries(&n);
            break;
        case PED_INC_OS_2:
            ok = os2Entries(&n);
            break;
        case PED_INC_HEAD:
            ok = metricsEntries(TK_head, metricsEntriesOf(TK_head), &n);
            break;
        case PED_INC_HHEA:
            ok = metricsEntries(TK_hhea, metricsEntriesOf(TK_hhea), &n);
            break;
        case PED_INC_VHEA:
            ok = metricsEntries(TK_vhea, metricsEntriesOf(TK_vhea), &n);
            break;
        case PED_INC_VMTX:
            ok = metricsEntries(TK_vmtx, metricsEntriesOf(TK_vmtx), &n);
            break;
        case PED_INC_STAT:
            ok = statEntries();
            break;
        default:
            ok = statementLoop(context == PED_INC_FEATURE);
        }
        if (!ok)
            resynch(ts({TK_Eof}));
    }
    ped_g.incContext = PED_INC_TOP;
    if (!ped_scan_exhausted() && ped_g.perror)
        ped_g.perror("expecting EOF");
}

void ped_featureFile()
{
    int n = 0;
    for (;;) {
        uint64_t mark = ped_g.ntok;
        int t = LA();
        if (t == TK_languagesystem || t == TK_markClass || t == TK_T_GCLASS || t == TK_Semicolon ||
            t == TK_valueRecordDef || t == TK_anchordef)
            ped_topLevelStatement();
        else if (t == TK_anon)
            ped_anonBlock();
        else if (t == TK_feature)
            ped_featureBlock();
        else if (t == TK_table)
            ped_tableBlock();
        else if (t == TK_lookup)
            ped_lookupBlockStandAlone();
        else
            break;
        ++n;
        if (ped_g.ntok == mark)
            break;
    }
    if (n == 0) {
        synSet(kFileStart);
        resynch(ts({TK_Eof}));
        return;
    }
    if (!ped_scan_exhausted() && ped_g.perror)
        ped_g.perror("expecting EOF");
}
