// Statement parser: the scanner. A mode-driven matcher over the token table
// below: in each of the eight modes it extends a token while a pattern of the
// mode can continue and takes the first listed pattern among those that match
// the text read; it never backs up to a shorter token (a text that forms no
// complete token is reported as "invalid token" and skipped). It skips white
// space, line ends, comments and the contents of strings, handles include
// directives itself and builds the attribute of every token it hands to the
// grammar.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "feaglyphname.h"
#include "pedfeatint.h"

namespace {

const char *const kTokenNames[kPedTokenCount] = {
    "Invalid", "Eof", "[\\ \\t]+", "\\r\\n", "[\\r\\n]", "K_include", ";", "T_TAG", "[\\ \\t]+", "\\r\\n",
    "[\\r\\n]", "T_LABEL", "[\\ \\t]+", "\\r\\n", "[\\r\\n]", "INCLFILE", "[\\ \\t]+", "\\r\\n", "[\\r\\n]", "\\{",
    "#~[\\r\\n]*", "[\\ \\t]+", "\\r\\n", "[\\r\\n]", "\\r\\n", "[\\r\\n]", "~[]", "\"", "\\r\\n", "[\\r\\n]",
    "[\\0x20-\\0x7E]", "#~[\\r\\n]*", "[\\ \\t]+", "\\r\\n", "[\\r\\n]",
    // 35 to 124: the keywords
    "K_feature", "K_table", "K_script", "K_language", "K_languagesystem", "K_subtable", "K_lookup", "K_lookupflag",
    "K_RightToLeft", "K_IgnoreBaseGlyphs", "K_IgnoreLigatures", "K_IgnoreMarks", "K_UseMarkFilteringSet",
    "K_MarkAttachmentType", "K_anon", "K_includeDFLT", "K_excludeDFLT", "K_include_dflt", "K_exclude_dflt",
    "K_useExtension", "K_BeginValue", "K_EndValue", "K_enumerate", "K_except", "K_ignore", "K_substitute",
    "K_reverse", "K_by", "K_from", "K_position", "K_parameters", "K_feat_names", "K_sizemenuname",
    "K_contourpoint", "K_device", "K_anchor", "K_anchordef", "K_valueRecordDef", "K_mark", "K_markClass",
    "K_cursive", "K_markBase", "K_markLigature", "K_LigatureComponent", "K_caret", "K_NULL", "K_BASE",
    "K_HorizAxis_BaseTagList", "K_HorizAxis_BaseScriptList", "K_VertAxis_BaseTagList",
    "K_VertAxis_BaseScriptList", "K_GDEF", "K_GlyphClassDef", "K_Attach", "K_GDEFMarkAttachClass",
    "K_LigatureCaret1", "K_LigatureCaret2", "K_LigatureCaret3", "K_head", "K_FontRevision", "K_hhea",
    "K_Ascender", "K_Descender", "K_LineGap", "K_CaretOffset", "K_name", "K_nameid", "K_OS_2", "K_FSType",
    "K_FSType2", "K_Panose", "K_TypoAscender", "K_TypoDescender", "K_TypoLineGap", "K_winAscent",
    "K_winDescent", "K_XHeight", "K_CapHeight", "K_UnicodeRange", "K_CodePageRange", "K_WeightClass",
    "K_WidthClass", "K_Vendor", "K_vhea", "K_VertTypoAscender", "K_VertTypoDescender", "K_VertTypoLineGap",
    "K_vmtx", "K_VertOriginY", "K_VertAdvanceY",
    // 125 to 140
    "T_FONTREV", "T_NUMEXT", "T_NUM", "T_GCLASS", "T_CID", "T_GNAME", "T_STRING", "\\[", "\\-", "\\]", "'", ",",
    "=", ";", "\\{", "\\}"};

struct Keyword {
    const char *text;
    int tok;
};

// Keywords of start mode as written (the include keyword and the names of
// start mode that consist of name characters; "OS/2", "<" and ">" are
// matched apart).
const Keyword kKeywords[] = {
    {"include", TK_include},
    {"feature", TK_feature},
    {"table", TK_table},
    {"script", TK_script},
    {"language", TK_language},
    {"languagesystem", TK_languagesystem},
    {"subtable", TK_subtable},
    {"lookup", TK_lookup},
    {"lookupflag", TK_lookupflag},
    {"RightToLeft", TK_RightToLeft},
    {"IgnoreBaseGlyphs", TK_IgnoreBaseGlyphs},
    {"IgnoreLigatures", TK_IgnoreLigatures},
    {"IgnoreMarks", TK_IgnoreMarks},
    {"UseMarkFilteringSet", TK_UseMarkFilteringSet},
    {"MarkAttachmentType", TK_MarkAttachmentType},
    {"anon", TK_anon},
    {"anonymous", TK_anon},
    {"includeDFLT", TK_includeDFLT},
    {"excludeDFLT", TK_excludeDFLT},
    {"include_dflt", TK_include_dflt},
    {"exclude_dflt", TK_exclude_dflt},
    {"useExtension", TK_useExtension},
    {"enum", TK_enumerate},
    {"enumerate", TK_enumerate},
    {"except", TK_except},
    {"ignore", TK_ignore},
    {"sub", TK_substitute},
    {"substitute", TK_substitute},
    {"rsub", TK_reverse},
    {"reversesub", TK_reverse},
    {"by", TK_by},
    {"from", TK_from},
    {"pos", TK_position},
    {"position", TK_position},
    {"parameters", TK_parameters},
    {"featureNames", TK_feat_names},
    {"sizemenuname", TK_sizemenuname},
    {"contourpoint", TK_contourpoint},
    {"device", TK_device},
    {"anchor", TK_anchor},
    {"anchorDef", TK_anchordef},
    {"valueRecordDef", TK_valueRecordDef},
    {"mark", TK_mark},
    {"markClass", TK_markClass},
    {"cursive", TK_cursive},
    {"base", TK_markBase},
    {"lig", TK_markLigature},
    {"ligature", TK_markLigature},
    {"ligComponent", TK_LigatureComponent},
    {"caret", TK_caret},
    {"NULL", TK_NULL},
    {"BASE", TK_BASE},
    {"HorizAxis.BaseTagList", TK_HorizAxis_BaseTagList},
    {"HorizAxis.BaseScriptList", TK_HorizAxis_BaseScriptList},
    {"VertAxis.BaseTagList", TK_VertAxis_BaseTagList},
    {"VertAxis.BaseScriptList", TK_VertAxis_BaseScriptList},
    {"GDEF", TK_GDEF},
    {"GlyphClassDef", TK_GlyphClassDef},
    {"Attach", TK_Attach},
    {"MarkAttachClass", TK_GDEFMarkAttachClass},
    {"LigatureCaretByPos", TK_LigatureCaret1},
    {"LigatureCaretByIndex", TK_LigatureCaret2},
    {"LigatureCaretByDev", TK_LigatureCaret3},
    {"head", TK_head},
    {"FontRevision", TK_FontRevision},
    {"hhea", TK_hhea},
    {"Ascender", TK_Ascender},
    {"Descender", TK_Descender},
    {"LineGap", TK_LineGap},
    {"CaretOffset", TK_CaretOffset},
    {"name", TK_name},
    {"nameid", TK_nameid},
    {"FSType", TK_FSType},
    {"fsType", TK_FSType2},
    {"Panose", TK_Panose},
    {"TypoAscender", TK_TypoAscender},
    {"TypoDescender", TK_TypoDescender},
    {"TypoLineGap", TK_TypoLineGap},
    {"winAscent", TK_winAscent},
    {"winDescent", TK_winDescent},
    {"XHeight", TK_XHeight},
    {"CapHeight", TK_CapHeight},
    {"UnicodeRange", TK_UnicodeRange},
    {"CodePageRange", TK_CodePageRange},
    {"WeightClass", TK_WeightClass},
    {"WidthClass", TK_WidthClass},
    {"Vendor", TK_Vendor},
    {"vhea", TK_vhea},
    {"VertTypoAscender", TK_VertTypoAscender},
    {"VertTypoDescender", TK_VertTypoDescender},
    {"VertTypoLineGap", TK_VertTypoLineGap},
    {"vmtx", TK_vmtx},
    {"VertOriginY", TK_VertOriginY},
    {"VertAdvanceY", TK_VertAdvanceY},
};
constexpr size_t kKeywordCount = sizeof kKeywords / sizeof kKeywords[0];
constexpr size_t kKeywordMaxLen = 24;

struct KeywordIndex {
    Keyword sorted[kKeywordCount];
    KeywordIndex()
    {
        std::copy(kKeywords, kKeywords + kKeywordCount, sorted);
        std::sort(sorted, sorted + kKeywordCount,
                  [](const Keyword &a, const Keyword &b) { return strcmp(a.text, b.text) < 0; });
    }
    int find(const char *text, size_t len) const
    {
        if (len > kKeywordMaxLen)
            return -1;
        std::string_view key(text, len);
        size_t lo = 0, hi = kKeywordCount;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            int c = key.compare(sorted[mid].text);
            if (c == 0)
                return sorted[mid].tok;
            if (c < 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        return -1;
    }
};

const KeywordIndex &keywords()
{
    static const KeywordIndex index;
    return index;
}

inline bool isNameChar(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}
inline bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
inline bool isHex(int c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The character source: the byte at the read offset of the current state's
// range, -1 past its end (or past the end of its text).
inline int ped_next()
{
    PedFctx *f = ped_g.fcx;
    PedStat *s = f ? f->pstate : nullptr;
    if (!s || !s->rdSource.pstr)
        return -1;
    const ZynString *str = s->rdSource.pstr;
    size_t at = s->rdSource.pos + s->rdPosition;
    if (s->rdPosition >= s->rdSource.size || at >= str->size || at < s->rdSource.pos)
        return -1;
    s->rdPosition++;
    return (unsigned char)str->ptr[at];
}

inline void adv()
{
    pedlg_state &L = ped_g.lex;
    if (L.textlen < kPedTokenBuffer - 1)
        L.text[L.textlen++] = (char)L.ch;
    L.chOffset++;
    L.ch = ped_next();
}

inline void startToken()
{
    pedlg_state &L = ped_g.lex;
    L.begin = L.chOffset;
    L.textlen = 0;
}

inline void endToken()
{
    pedlg_state &L = ped_g.lex;
    L.end = L.chOffset;
    L.text[L.textlen] = 0;
}

inline void newLine()
{
    pedlg_state &L = ped_g.lex;
    L.line++;
    L.lineStartOffset = L.chOffset;
}

// White space and line ends, common to every mode: true when the current
// character began one (it is then consumed and counted).
bool skipSpace()
{
    pedlg_state &L = ped_g.lex;
    if (L.ch == ' ' || L.ch == '\t') {
        while (L.ch == ' ' || L.ch == '\t')
            adv();
        return true;
    }
    if (L.ch == '\r') {
        adv();
        if (L.ch == '\n')
            adv();
        newLine();
        return true;
    }
    if (L.ch == '\n') {
        adv();
        newLine();
        return true;
    }
    return false;
}

void invalidToken()
{
    endToken();
    if (ped_g.perror)
        ped_g.perror("invalid token");
}

void setMode(int mode)
{
    ped_g.lex.mode = mode;
}

int tagReturnMode()
{
    return ped_g.fcb.tagrmget ? ped_g.fcb.tagrmget(ped_g.fcx) : 0;
}

// Start mode: the token number, or -1 for a skipped token.
int scanStart()
{
    pedlg_state &L = ped_g.lex;
    int c = L.ch;
    if (c == '#') {
        while (L.ch >= 0 && L.ch != '\r' && L.ch != '\n')
            adv();
        return -1;
    }
    switch (c) {
    case '"':
        adv();
        setMode(PED_MODE_STRING);
        return TK_T_STRING;
    case '[':
        adv();
        return TK_LBracket;
    case ']':
        adv();
        return TK_RBracket;
    case '\'':
        adv();
        return TK_Quote;
    case ',':
        adv();
        return TK_Comma;
    case '=':
        adv();
        return TK_Equals;
    case ';':
        adv();
        return TK_Semicolon;
    case '{':
        adv();
        return TK_LBrace;
    case '}':
        adv();
        return TK_RBrace;
    case '<':
        adv();
        return TK_BeginValue;
    case '>':
        adv();
        return TK_EndValue;
    case '-':
        // A number's sign, also of a number with a fraction (the axis
        // locations of STAT: -12.5).
        adv();
        if (L.ch >= '1' && L.ch <= '9') {
            while (isDigit(L.ch))
                adv();
            if (L.ch != '.')
                return TK_T_NUM;
            adv();
            if (!isDigit(L.ch)) {
                invalidToken();
                return -1;
            }
            while (isDigit(L.ch))
                adv();
            return TK_T_FONTREV;
        }
        return TK_Hyphen;
    case '@':
        adv();
        if (!isNameChar(L.ch)) {
            invalidToken();
            return -1;
        }
        while (isNameChar(L.ch) || L.ch == '-')
            adv();
        return TK_T_GCLASS;
    case '\\': {
        // A CID is digits only: a hyphen after them is the range operator
        // ("\\10-\\20"). A glyph name takes every character the feature
        // file writers write (feaglyphname.h), the first one too.
        adv();
        if (!feaGlyphNameChar(L.ch)) {
            invalidToken();
            return -1;
        }
        bool digits = isDigit(L.ch);
        adv();
        while (digits ? isNameChar(L.ch) : feaGlyphNameChar(L.ch)) {
            digits = digits && isDigit(L.ch);
            adv();
        }
        return digits ? TK_T_CID : TK_T_GNAME;
    }
    default:
        break;
    }
    if (!isNameChar(c) && !feaGlyphNameStart(c)) {
        adv();
        invalidToken();
        return -1;
    }
    // A run of name characters, classified as it is read (the token text
    // may be cut at the buffer). A name that begins with a letter or one of
    // "_.+*:^~!" takes every glyph name character after its first one
    // (feaglyphname.h: glyph names such as ra-sidd.ini or a~b); after a
    // digit a hyphen, "/" and the like end the token, so that numbers keep
    // their sign and the range operator stays a token. The letters OS stop
    // before a slash, which makes the keyword OS/2 or nothing.
    size_t n = 0, dots = 0, firstDot = 0;
    bool allDigits = true, digitsOrDots = true, hexTail = true, octTail = true;
    int c0 = c, c1 = 0;
    const bool hyphens = !isDigit(c0);
    while (isNameChar(L.ch) || (hyphens && feaGlyphNameChar(L.ch))) {
        if (n == 2 && c0 == 'O' && c1 == 'S' && L.ch == '/')
            break;
        int d = L.ch;
        if (n == 1)
            c1 = d;
        if (d == '.') {
            if (dots == 0)
                firstDot = n;
            ++dots;
        }
        if (!isDigit(d)) {
            allDigits = false;
            if (d != '.')
                digitsOrDots = false;
        }
        if (n >= 2 && !isHex(d))
            hexTail = false;
        if (n >= 1 && !(d >= '0' && d <= '7'))
            octTail = false;
        adv();
        ++n;
    }
    if (n == 2 && c0 == 'O' && c1 == 'S' && L.ch == '/') {
        adv();
        if (L.ch == '2') {
            adv();
            return TK_OS_2;
        }
        invalidToken();
        return -1;
    }
    int kw = keywords().find(L.text, n < L.textlen ? n : L.textlen);
    if (kw >= 0 && n == L.textlen)
        return kw;
    if (digitsOrDots && dots == 1 && firstDot > 0 && firstDot + 1 < n)
        return TK_T_FONTREV;
    if (c0 == '0' && c1 == 'x' && n > 2 && hexTail)
        return TK_T_NUMEXT;
    if (c0 == '0' && n > 1 && octTail)
        return TK_T_NUMEXT;
    if (allDigits && (n == 1 || c0 != '0'))
        return TK_T_NUM;
    return TK_T_GNAME;
}

// Tag mode: one to four printable characters other than ";"; a word that
// begins like the include keyword is read on as far as it follows it.
int scanTag()
{
    pedlg_state &L = ped_g.lex;
    if (L.ch == ';') {
        adv();
        setMode(tagReturnMode());
        return -1;
    }
    if (!(L.ch >= 33 && L.ch <= 126)) {
        adv();
        invalidToken();
        return -1;
    }
    static const char kInclude[] = "include";
    size_t n = 0;
    bool inc = true;
    while (L.ch >= 33 && L.ch <= 126 && L.ch != ';') {
        bool incNext = inc && n < 7 && L.ch == kInclude[n];
        if (n >= 4 && !incNext)
            break;
        inc = incNext;
        adv();
        ++n;
        if (inc && n == 7)
            break;
    }
    if (inc && n == 7)
        return TK_include;
    if (n > 4) {
        invalidToken();
        return -1;
    }
    setMode(tagReturnMode());
    return TK_T_TAG;
}

int scanLabel()
{
    pedlg_state &L = ped_g.lex;
    if (!isNameChar(L.ch)) {
        adv();
        invalidToken();
        return -1;
    }
    while (isNameChar(L.ch))
        adv();
    setMode(PED_MODE_START);
    return TK_T_LABEL;
}

// Include mode: "(", one or more characters other than ")", ")". The name is
// reported as a statement of type 1; the pending name and value of the
// grammar are kept across it.
int scanInclude()
{
    pedlg_state &L = ped_g.lex;
    if (L.ch != '(') {
        adv();
        invalidToken();
        return -1;
    }
    adv();
    size_t n = 0;
    while (L.ch >= 0 && L.ch != ')') {
        adv();
        ++n;
    }
    if (L.ch < 0) {
        L.textlen = 0; // unfinished name: lost
        return TK_Eof;
    }
    if (n == 0) {
        invalidToken();
        return -1;
    }
    adv();
    endToken();
    PedFctx *f = ped_g.fcx;
    PedStat *s = f ? f->pstate : nullptr;
    int32_t keepValue = s ? s->stmtValue : 0;
    SISid keepSid = s ? s->stmtSid : SI_NO_SID;
    if (s) {
        s->stmtValue = ped_g.incContext; // where it stands
        s->stmtSid = SI_NO_SID;
    }
    if (ped_g.fcb.stmtname)
        ped_g.fcb.stmtname(f, L.text);
    if (ped_g.fcb.ped_statement)
        ped_g.fcb.ped_statement(f, PED_INCLUDE, L.begin, 0);
    if (s && f->pstate == s) {
        s->stmtValue = keepValue;
        s->stmtSid = keepSid;
    }
    setMode(ped_g.fcb.incrmget ? ped_g.fcb.incrmget(f) : 0);
    return -1;
}

int scanString()
{
    pedlg_state &L = ped_g.lex;
    if (L.ch == '"') {
        adv();
        setMode(PED_MODE_START);
        return -1;
    }
    // Printable ASCII and the bytes of UTF-8 characters (a name string is
    // UTF-8 text, as makeotfexe reads it; the compiler checks the bytes).
    auto inString = [](int ch) { return (ch >= 32 && ch <= 126) || (ch >= 128 && ch <= 255); };
    if (inString(L.ch)) {
        while (inString(L.ch) && L.ch != '"') {
            adv();
            if (L.textlen >= kPedTokenBuffer - 1)
                L.textlen = 0; // skipped text: nothing keeps it
        }
        return -1;
    }
    adv();
    invalidToken();
    return -1;
}

// The three modes that nothing selects, as their token table says.
int scanAnon(int mode)
{
    pedlg_state &L = ped_g.lex;
    if (mode == 4) {
        if (L.ch == '{') {
            adv();
            return TK_Anon1Brace;
        }
    } else if (mode == 5) {
        if (L.ch == '#') {
            while (L.ch >= 0 && L.ch != '\r' && L.ch != '\n')
                adv();
            return -1;
        }
    } else if (mode == 6) {
        adv();
        return TK_AnonBodyByte;
    }
    adv();
    invalidToken();
    return -1;
}

void reportAttr(const char *text)
{
    if (ped_g.perror)
        ped_g.perror(text);
}

int32_t decimal(const char *p, bool *neg)
{
    *neg = false;
    if (*p == '-') {
        *neg = true;
        ++p;
    }
    int64_t v = 0;
    for (; isDigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        if (v > (int64_t)INT32_MAX + 1)
            v = (int64_t)INT32_MAX + 1;
    }
    if (*neg)
        return v > (int64_t)INT32_MAX ? INT32_MIN : (int32_t)-v;
    return v > INT32_MAX ? INT32_MAX : (int32_t)v;
}

} // namespace

const char *ped_token_name(int tok)
{
    return tok >= 0 && tok < kPedTokenCount ? kTokenNames[tok] : kTokenNames[0];
}

uint32_t str2tag(const char *text)
{
    uint32_t tag = 0;
    bool end = !text;
    for (int i = 0; i < 4; ++i) {
        unsigned char c = ' ';
        if (!end && text[i])
            c = (unsigned char)text[i];
        else
            end = true;
        tag = (tag << 8) | c;
    }
    return tag;
}

const char *ped_strtag(uint32_t tag)
{
    static char buf[5];
    for (int i = 0; i < 4; ++i)
        buf[i] = (char)((tag >> (24 - 8 * i)) & 0xFF);
    buf[4] = 0;
    return buf;
}

const char *ped_strmod()
{
    static const char *const kModes[] = {"start mode",         "tag mode",           "label mode",
                                         "include mode",       "anon header 1 mode", "anon header 2 mode",
                                         "anon body mode",     "string mode"};
    int m = ped_g.lex.mode;
    return m >= 0 && m <= 7 ? kModes[m] : "unknown mode";
}

// The body of an anonymous block, read right after its tag: blanks and line
// ends up to "{", the rest of that line (blanks, a comment), then whole lines
// up to one that holds, between blanks, "}", the tag and ";". The closing
// line is read through its ";"; the scanner goes on in start mode after it.
// Returns the offset after that ";", 0 when "{" is missing (the scanner
// then stays at the offending character) or the input ends first.
uint32_t ped_scan_anon(const char *tag)
{
    pedlg_state &L = ped_g.lex;
    L.mode = PED_MODE_START;
    startToken();
    while (L.ch == ' ' || L.ch == '\t' || L.ch == '\r' || L.ch == '\n')
        skipSpace();
    if (L.ch != '{')
        return 0;
    adv();
    // The rest of the header line.
    for (;;) {
        startToken();
        if (L.ch < 0)
            return 0;
        if (L.ch == '\r' || L.ch == '\n') {
            skipSpace();
            break;
        }
        if (L.ch == ' ' || L.ch == '\t') {
            skipSpace();
            continue;
        }
        if (L.ch == '#') {
            while (L.ch >= 0 && L.ch != '\r' && L.ch != '\n')
                adv();
            continue;
        }
        while (L.ch >= 0 && L.ch != ' ' && L.ch != '\t' && L.ch != '\r' && L.ch != '\n' && L.ch != '#')
            adv();
        invalidToken();
    }
    // Body lines: each is matched against the closing line as it is read.
    const size_t taglen = strlen(tag);
    for (;;) {
        startToken();
        if (L.ch < 0)
            return 0;
        int state = 0; // 0 leading blanks, 1 after "}", 2 in the tag, 3 after the tag
        size_t matched = 0;
        bool closing = true;
        while (L.ch >= 0 && L.ch != '\r' && L.ch != '\n') {
            int c = L.ch;
            bool blank = c == ' ' || c == '\t';
            if (closing) {
                if (state == 0 && c == '}')
                    state = 1;
                else if ((state == 0 || state == 1 || state == 3) && blank)
                    ;
                else if ((state == 1 || state == 2) && matched < taglen && c == tag[matched]) {
                    state = 2;
                    ++matched;
                } else if ((state == 2 || state == 3) && matched == taglen && c == ';') {
                    adv();
                    endToken();
                    return L.chOffset;
                } else if (state == 2 && matched == taglen && blank)
                    state = 3;
                else
                    closing = false;
            }
            adv();
            if (L.textlen >= kPedTokenBuffer - 1)
                L.textlen = 0; // body text: nothing keeps it
        }
        if (L.ch < 0)
            return 0;
        skipSpace();
    }
}

void ped_scan_begin()
{
    pedlg_state &L = ped_g.lex;
    L.lineStartOffset = 0;
    L.mode = PED_MODE_START;
    L.chOffset = 0;
    L.begin = L.end = 0;
    L.line = 1;
    L.textlen = 0;
    L.text[0] = 0;
    L.ch = ped_next();
}

void ped_scan_mode(int mode)
{
    ped_g.lex.mode = mode;
}

bool ped_scan_exhausted()
{
    return ped_g.lex.ch < 0;
}

// The attribute of a token handed to the grammar, with the checks on names
// and numbers.
void ped_zzcr_attr(PedToken *t, int tok, const char *text, size_t len)
{
    t->tok = tok;
    t->ival = 0;
    t->uval = 0;
    t->text[0] = 0;
    switch (tok) {
    case TK_T_TAG:
    case TK_name:
    case TK_GDEF:
    case TK_BASE:
    case TK_head:
    case TK_hhea:
    case TK_vmtx:
    case TK_OS_2:
    case TK_vhea:
        t->uval = str2tag(text);
        break;
    default:
        break;
    }
    if (tok == TK_T_TAG || tok == TK_OS_2) {
        snprintf(t->text, sizeof t->text, "%s", text);
        return;
    }
    if (tok == TK_T_NUM) {
        bool neg;
        t->ival = decimal(text, &neg);
        snprintf(t->text, sizeof t->text, "%s", text);
        return;
    }
    if (tok == TK_T_NUMEXT) {
        uint64_t v = 0;
        const char *p = text;
        if (p[0] == '0' && p[1] == 'x') {
            for (p += 2; isHex(*p); ++p) {
                int d = isDigit(*p) ? *p - '0' : (*p | 0x20) - 'a' + 10;
                v = v * 16 + (uint64_t)d;
                if (v > UINT32_MAX)
                    v = UINT32_MAX;
            }
        } else {
            for (++p; *p >= '0' && *p <= '7'; ++p) {
                v = v * 8 + (uint64_t)(*p - '0');
                if (v > UINT32_MAX)
                    v = UINT32_MAX;
            }
        }
        t->uval = (uint32_t)v;
        t->ival = (int32_t)(uint32_t)v;
        snprintf(t->text, sizeof t->text, "%s", text);
        return;
    }
    if (tok == TK_T_CID) {
        bool neg;
        t->ival = decimal(text + 1, &neg);
        if (t->ival < 0 || t->ival > 65535)
            reportAttr("not in range 0 .. 65535");
        snprintf(t->text, sizeof t->text, "%s", text);
        return;
    }
    // Every other token: its text (a glyph name without its backslash), cut
    // to 63 characters.
    const char *p = text;
    size_t n = len;
    if (n >= kPedAttrText)
        reportAttr(ped_errVA("token too long; max length is %d", (int)(kPedAttrText - 1)));
    if (tok == TK_T_GNAME && n > 0 && p[0] == '\\') {
        ++p;
        --n;
    }
    if (n > kPedAttrText - 1)
        n = kPedAttrText - 1;
    memcpy(t->text, p, n);
    t->text[n] = 0;
    if ((tok == TK_T_GNAME && strcmp(t->text, ".notdef") != 0) || tok == TK_T_LABEL) {
        if (isDigit((unsigned char)t->text[0]) || t->text[0] == '.')
            reportAttr("invalid first character in name");
    }
}

int ped_scan_token(PedToken *tok)
{
    pedlg_state &L = ped_g.lex;
    for (;;) {
        if (ped_g.aborted) {
            startToken();
            endToken();
            ped_zzcr_attr(tok, TK_Eof, "", 0);
            tok->begin = tok->end = L.chOffset;
            tok->line = L.line;
            tok->lineStart = L.lineStartOffset;
            return TK_Eof;
        }
        startToken();
        int t;
        if (L.ch < 0) {
            t = TK_Eof;
        } else if (L.mode < 6 ? skipSpace() : (L.ch == '\r' || L.ch == '\n') && skipSpace()) {
            continue;
        } else {
            switch (L.mode) {
            case PED_MODE_START:
                t = scanStart();
                break;
            case PED_MODE_TAG:
                t = scanTag();
                break;
            case PED_MODE_LABEL:
                t = scanLabel();
                break;
            case PED_MODE_INCLUDE:
                t = scanInclude();
                break;
            case PED_MODE_STRING:
                t = scanString();
                break;
            default:
                t = scanAnon(L.mode);
                break;
            }
        }
        if (t < 0)
            continue;
        endToken();
        if (t == TK_include) {
            // Handled here: never reaches the grammar.
            if (ped_g.fcb.incrmset)
                ped_g.fcb.incrmset(ped_g.fcx, L.mode, L.begin);
            setMode(PED_MODE_INCLUDE);
            continue;
        }
        switch (t) {
        case TK_feature:
        case TK_languagesystem:
            if (ped_g.fcb.tagrmset)
                ped_g.fcb.tagrmset(ped_g.fcx, 0);
            setMode(PED_MODE_TAG);
            break;
        case TK_script:
        case TK_language:
        case TK_HorizAxis_BaseTagList:
        case TK_HorizAxis_BaseScriptList:
        case TK_VertAxis_BaseTagList:
        case TK_VertAxis_BaseScriptList:
            setMode(PED_MODE_TAG);
            break;
        case TK_lookup:
            setMode(PED_MODE_LABEL);
            break;
        default:
            break;
        }
        tok->begin = L.begin;
        tok->end = L.end;
        tok->line = L.line;
        tok->lineStart = L.lineStartOffset;
        ped_zzcr_attr(tok, t, L.text, L.textlen);
        return t;
    }
}
