// The feature file statement parser: scanner tokens, the statements of every
// grammar rule with their ranges, names and values, the context operations,
// syntax messages with their recorded positions, includes inside a root
// folder and the budgets for outside input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "feaglyphname.h"
#include "libmessages.h"
#include "pedfeat.h"
#include "pedmessages.h"
#include "pedfeatint.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_pedfeat {

namespace {

// The buffer is shared by the tests here: ped_init(collectMsg) installs the collector, a test
// clears g_msgs just before the parse it wants to watch, and reads it straight afterwards. Text
// left from an earlier parse would otherwise be taken for a message of the new one.
std::string &g_msgs = velmotest::pedMessages();
const auto collectMsg = velmotest::pedCollectMessage;

// Owns one context together with the statements parsed in it, so that a failed ASSERT, which
// returns early from the test, still releases both. The result starts at -1, which differs from
// the 0 of a completed parse, so a parse that was not run can't pass for a good one.
struct Parsed {
    PedFctx *fcx = nullptr;
    PedStmtList list;
    int result = -1;
    std::string msgs;
    // The list is made valid before anything else because the destructor hands it to
    // PedStmtList_exit even when no parse took place.
    Parsed() { PedStmtList_init(&list); }
    ~Parsed()
    {
        // The statements go first, since their cursors point into text held through the context
        // and their names are ids in its string table. The context pointer may still be null here;
        // ped_ctx_free takes that as nothing to do.
        PedStmtList_exit(&list);
        ped_ctx_free(&fcx);
    }
    // A copy would hold the same list and context, and the two destructors would release them
    // twice.
    Parsed(const Parsed &) = delete;
    Parsed &operator=(const Parsed &) = delete;
};

// Cuts the statement's range out of the text its cursor refers to, with pos as a byte offset and
// size as a byte count. In "feature liga { sub f i by f_i; } liga;" the substitution has pos 15
// and size 15, which gives "sub f i by f_i;". The context must still be alive.
std::string stmtText(const PedStmt &s)
{
    // A cursor that was not set on a text has no string to read from, so it counts as empty text.
    if (!s.crs.pstr)
        return "";
    return std::string(s.crs.pstr->ptr + s.crs.pos, s.crs.size);
}

// One statement as "kind name value 'text'" (name "-" for none).
std::string describe(PedFctx *fcx, const PedStmt &s)
{
    std::string r = std::to_string(s.type) + " ";
    // An unset name is tested for before the string table is asked. Tags come out padded to four
    // characters, which is why a feature f reads "3 f    0" in the expected texts, with the three
    // padding blanks and the separating one.
    r += s.sid == SI_NO_SID ? "-" : siString(ped_ctx_strings(fcx), s.sid);
    r += " " + std::to_string(s.value) + " '" + stmtText(s) + "'";
    return r;
}

// Joins the descriptions in list order with " | " between them, so one string comparison checks
// the number, order, names, values and ranges of the statements at once.
std::string describeAll(PedFctx *fcx, const PedStmtList &l)
{
    std::string r;
    for (size_t i = 0; i < l.count; ++i) {
        // The separator goes before each entry but the first, so an empty list gives an empty
        // string.
        if (i)
            r += " | ";
        r += describe(fcx, l.entries[i]);
    }
    return r;
}

// Runs one parse from a clean start. The order matters: the collector is installed and the buffer
// emptied before the parse, and the messages are copied out after it, because the next parse
// clears the buffer. The length is passed separately, so a text with zero bytes in it, as in the
// binary test, goes in whole.
void parseText(Parsed *p, const std::string &text, const char *name = "t.fea")
{
    ped_init(collectMsg);
    g_msgs.clear();
    p->fcx = ped_ctx_alloc();
    // ped_stmt_select with the list as its argument is the callback that stores the reported
    // statements, in the order they are reported.
    p->result = ped_ctx_parse_text(p->fcx, name, text.data(), text.size(), &p->list, ped_stmt_select);
    p->msgs = g_msgs;
}

// Statements in compact form: kind and name (when set) only.
std::string kinds(PedFctx *fcx, const PedStmtList &l)
{
    // Values and texts are left out, so "pos a b 10;" becomes "17:a 17:b 23 21 16": two glyphs,
    // the number, the value record made of it and the pair rule. Entries without a name show their
    // kind alone.
    std::string r;
    for (size_t i = 0; i < l.count; ++i) {
        if (i)
            r += " ";
        r += std::to_string(l.entries[i].type);
        if (l.entries[i].sid != SI_NO_SID)
            r += std::string(":") + siString(ped_ctx_strings(fcx), l.entries[i].sid);
    }
    return r;
}

// A context holding one text, and a cursor over all of it.
PedFctx *contextWith(const std::string &text, ZynCursor *crs)
{
    // The caller owns the returned context and must free it with ped_ctx_free. The cursor refers
    // to the context's string, so it is of no use after that.
    ped_init(collectMsg);
    PedFctx *fcx = ped_ctx_alloc();
    EXPECT_EQ(0, ped_ctx_text_push(fcx, "x", text.data(), text.size()));
    zyncrsInit(crs);
    // Index -1 means the file pushed last, which is the one text just added. The cursor is then
    // moved over the whole of it.
    zyncrsMoveSF(crs, ped_ctx_file_string_at(fcx, -1), ZYNCRS_SELECT);
    return fcx;
}

// ---------------------------------------------------------------------------
// Scanner

struct Tok {
    // A copy of what the scanner returned, kept in a std::string so that it outlives the PedToken,
    // which exists for one turn of the scan loop only.
    int tok;
    std::string text;
    int32_t ival;
    int32_t line;
};

// Every token the grammar would see, with the messages of the scan. A mode
// change before a token is given as "\x01" (tag mode) in the text.
std::vector<Tok> scanAll(const std::string &text, std::string *msgs, std::vector<PedStmt> *incs = nullptr)
{
    // Drives the scanner without the grammar, so it has to set up by hand what a parse would: a
    // state on the context's stack with its source, callback and callback argument, and the global
    // pointer through which the scanner finds the context. All of it must be in place before
    // ped_scan_begin. Modes that the grammar would set are not set here, so the results show what
    // the scanner does by itself.
    ZynCursor crs;
    PedFctx *fcx = contextWith(text, &crs);
    g_msgs.clear();
    PedStmtList l;
    PedStmtList_init(&l);
    EXPECT_EQ(0, ped_ctx_state_push(fcx));
    // The pushed state is what pstate points at, and these three fields belong to that state.
    // Setting them before the push would have nothing to write to.
    fcx->pstate->rdSource = crs;
    // Includes are not returned as tokens; the scanner reports them as statements through this
    // callback, and they end up in this list.
    fcx->pstate->ctx = &l;
    fcx->pstate->func = ped_stmt_select;
    // Neither ped_scan_begin nor ped_scan_token takes a context, so the current one is passed
    // through this global.
    ped_g.fcx = fcx;
    ped_scan_begin();
    std::vector<Tok> out;
    // Ends the loop after 1000 tokens if the end token does not arrive, so an error in the scanner
    // shows as a wrong token list and not as a test that hangs.
    for (int guard = 0; guard < 1000; ++guard) {
        PedToken t;
        int n = ped_scan_token(&t);
        // The end token is stored before the loop is left, which is why the expected token texts
        // end in "Eof()".
        out.push_back({n, t.text, t.ival, t.line});
        if (n == 1)
            break;
    }
    // The global is reset before the context is freed below, so that it is not left pointing at
    // released memory.
    ped_g.fcx = nullptr;
    ped_ctx_state_pop(fcx);
    // The entries are appended to the caller's vector, which is not cleared first. Their cursors
    // still point into the text of the context that is freed just below, so a caller may read the
    // kind and the position and size, but not the text.
    if (incs)
        for (size_t i = 0; i < l.count; ++i)
            incs->push_back(l.entries[i]);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
    *msgs = g_msgs;
    return out;
}

// Prints the tokens as name and text, so "a;" gives "T_GNAME(a) ;(;) Eof()". Values and line
// numbers are not part of it; AttributesAndLines checks those.
std::string tokString(const std::vector<Tok> &v)
{
    std::string r;
    for (const Tok &t : v) {
        if (!r.empty())
            r += " ";
        r += std::string(ped_token_name(t.tok)) + "(" + t.text + ")";
    }
    return r;
}

// Compares the whole token sequence of each short text, so a token too many, a token split in two
// or a lost remainder fails as well as a wrong kind.
TEST(PedScanner, TokenCases)
{
    // The tokens are compared in full, but msg only has to occur somewhere in the collected
    // messages.
    struct Case {
        const char *in;
        const char *tokens;
        const char *msg; // a text the messages contain, "" for none
    };
    // Several rows show where one token ends. A hyphen directly before a nonzero number is part of
    // it, so "-5" is one token, but "-0" and "- 5" are two. "08" is no octal number and "0x" has
    // no digits, so both fall back to a glyph name with a message. After "script" a tag takes at
    // most four characters: "abcde" gives the tag abcd, and the left over e is scanned as a glyph
    // name.
    const Case cases[] = {
        {"feature2", "T_GNAME(feature2) Eof()", ""},
        {"\\feature", "T_GNAME(feature) Eof()", ""},
        {"feature", "K_feature(feature) Eof()", ""},
        {"-5", "T_NUM(-5) Eof()", ""},
        {"- 5", "\\-(-) T_NUM(5) Eof()", ""},
        {"-0", "\\-(-) T_NUM(0) Eof()", ""},
        {"0x1F 017", "T_NUMEXT(0x1F) T_NUMEXT(017) Eof()", ""},
        {"08", "T_GNAME(08) Eof()", "invalid first character in name"},
        {"0x", "T_GNAME(0x) Eof()", "invalid first character in name"},
        {"1.5 00.5", "T_FONTREV(1.5) T_FONTREV(00.5) Eof()", ""},
        {"1.", "T_GNAME(1.) Eof()", "invalid first character in name"},
        {"0X1f", "T_GNAME(0X1f) Eof()", "invalid first character in name"},
        {"\\123", "T_CID(\\123) Eof()", ""},
        {"\\123a", "T_GNAME(123a) Eof()", "invalid first character in name"},
        {"\\70000", "T_CID(\\70000) Eof()", "not in range 0 .. 65535"},
        {"script abcde", "K_script(script) T_TAG(abcd) T_GNAME(e) Eof()", ""},
        {"OS/2 OS/x", "K_OS_2(OS/2) T_GNAME(x) Eof()", "invalid token"},
        {"@ @a", "T_GCLASS(@a) Eof()", "invalid token"},
        {"\\ a", "T_GNAME(a) Eof()", "invalid token"},
        {"a\n\rb", "T_GNAME(a) T_GNAME(b) Eof()", ""},
        {"\"a\tb\" c", "T_STRING(\") T_GNAME(c) Eof()", "invalid token"},
        {"\"a b\" c", "T_STRING(\") T_GNAME(c) Eof()", ""},
        // The bytes of UTF-8 characters in a string (a tab stays invalid).
        {"\"Zo\xC3\xAB \xE2\x82\xAC\" c", "T_STRING(\") T_GNAME(c) Eof()", ""},
        {"sub substitute rsub reversesub pos position enum enumerate anon anonymous",
         "K_substitute(sub) K_substitute(substitute) K_reverse(rsub) K_reverse(reversesub) K_position(pos) "
         "K_position(position) K_enumerate(enum) K_enumerate(enumerate) K_anon(anon) K_anon(anonymous) Eof()",
         ""},
        {"HorizAxis.BaseTagList", "K_HorizAxis_BaseTagList(HorizAxis.BaseTagList) Eof()", ""},
        {"<>[]-',=;{}", "K_BeginValue(<) K_EndValue(>) \\[([) \\](]) \\-(-) '(') ,(,) =(=) ;(;) \\{({) \\}(}) Eof()",
         ""},
        {"a # comment ; b\nc", "T_GNAME(a) T_GNAME(c) Eof()", ""},
        {"lookup 1abc", "K_lookup(lookup) T_LABEL(1abc) Eof()", "invalid first character in name"},
        {"language aa{", "K_language(language) T_TAG(aa{) Eof()", ""},
        {"feature liga{", "K_feature(feature) T_TAG(liga) \\{({) Eof()", ""},
        {".notdef", "T_GNAME(.notdef) Eof()", ""},
        // A hyphen inside a name that begins with a letter, "_" or "." is a
        // name character; after digits, alone or first it is not.
        {"ra-sidd.ini a-z a- a - z a -z", "T_GNAME(ra-sidd.ini) T_GNAME(a-z) T_GNAME(a-) T_GNAME(a) \\-(-) T_GNAME(z) "
                                          "T_GNAME(a) \\-(-) T_GNAME(z) Eof()",
         ""},
        {"@a-b \\a-b \\12-\\13 10-20", "T_GCLASS(@a-b) T_GNAME(a-b) T_CID(\\12) \\-(-) T_CID(\\13) T_NUM(10) T_NUM(-20) Eof()",
         ""},
        {"sub-x lookup L-1", "T_GNAME(sub-x) K_lookup(lookup) T_LABEL(L) T_NUM(-1) Eof()", ""},
        // A negative number with a fraction.
        {"-12.5 -1.x", "T_FONTREV(-12.5) T_GNAME(x) Eof()", "invalid token"},
        // The characters of development glyph names, with and without a
        // backslash; after a backslash any of them begins a name, without
        // one not a digit, a hyphen or a slash.
        {"\\a~x \\V^y \\C!z \\D+p*q \\E:q/r \\F-r \\-x \\/y",
         "T_GNAME(a~x) T_GNAME(V^y) T_GNAME(C!z) T_GNAME(D+p*q) T_GNAME(E:q/r) T_GNAME(F-r) T_GNAME(-x) T_GNAME(/y) "
         "Eof()",
         ""},
        {"a~x +b *c :d ^e ~f !g a/b", "T_GNAME(a~x) T_GNAME(+b) T_GNAME(*c) T_GNAME(:d) T_GNAME(^e) T_GNAME(~f) "
                                      "T_GNAME(!g) T_GNAME(a/b) Eof()",
         ""},
        {"1/2", "T_NUM(1) T_NUM(2) Eof()", "invalid token"},
        {"/a", "T_GNAME(a) Eof()", "invalid token"},
        {"\\OS/2 OS/2x", "T_GNAME(OS/2) K_OS_2(OS/2) T_GNAME(x) Eof()", ""},
    };
    // Each row gets a context of its own through scanAll, so no scanner mode or message carries
    // over from the row before.
    for (const Case &c : cases) {
        std::string msgs;
        std::vector<Tok> v = scanAll(c.in, &msgs);
        EXPECT_EQ(c.tokens, tokString(v)) << c.in;
        // An empty msg is a demand and not a gap: the scan must then give no message whatever, so
        // a new warning on a valid text fails the row.
        if (*c.msg)
            EXPECT_NE(std::string::npos, msgs.find(c.msg)) << c.in << ": " << msgs;
        else
            EXPECT_EQ("", msgs) << c.in;
    }
}

// Checks the value and the line number that the grammar receives with each token, which tokString
// doesn't show.
TEST(PedScanner, AttributesAndLines)
{
    std::string msgs;
    std::vector<Tok> v = scanAll("-5 0x1F 017\r\n\\123 \\70000\n\rx", &msgs);
    // Five numbers, the name x and the end token make seven. This is an ASSERT because the lines
    // below index up to v[5], which would read past the end of a shorter vector.
    ASSERT_EQ(7u, v.size());
    EXPECT_EQ(-5, v[0].ival);
    // Hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(31, v[1].ival);
    // A leading zero makes the number octal: 1 * 8 + 7 = 15, not 17.
    EXPECT_EQ(15, v[2].ival);
    EXPECT_EQ(1, v[2].line);
    EXPECT_EQ(123, v[3].ival);
    EXPECT_EQ(2, v[3].line); // CR LF: one line
    // The value above 65535 is reported in a message, as TokenCases shows, but it reaches the
    // token unchanged and is not clamped to the limit.
    EXPECT_EQ(70000, v[4].ival);
    EXPECT_EQ(4, v[5].line); // LF CR: two lines
    // A long name: reported and cut to 63 characters; the buffer holds 1999.
    std::string longName(100000, 'a');
    v = scanAll(longName + " b", &msgs);
    // The cut name, b and the end token. The rest of the 100,000 characters is dropped and doesn't
    // come back as more names.
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ(std::string(63, 'a'), v[0].text);
    EXPECT_EQ("b", v[1].text);
    EXPECT_NE(std::string::npos, msgs.find("token too long; max length is 63"));
}

// Checks the places where the scanner meets an include, or something that begins like one, in the
// middle of other work.
TEST(PedScanner, TagModeInclude)
{
    std::string msgs;
    // A word beginning like "include" that stops after its fifth letter is
    // an invalid token; "incl" alone is a tag.
    std::vector<Tok> v = scanAll("script inclu", &msgs);
    // The five letters are consumed with the error, so neither a tag nor a glyph name comes out of
    // them.
    EXPECT_EQ("K_script(script) Eof()", tokString(v));
    EXPECT_NE(std::string::npos, msgs.find("invalid token"));
    v = scanAll("script incl", &msgs);
    EXPECT_EQ("K_script(script) T_TAG(incl) Eof()", tokString(v));
    // An include file name with a blank: one type 1 statement whose name is the
    // whole parenthesised text; the semicolon reaches the grammar.
    std::vector<PedStmt> incs;
    v = scanAll("include (my file.fea);", &msgs, &incs);
    // The include itself is missing from the tokens because it went out as a statement. The
    // grammar sees only the semicolon, which it takes as an empty statement of kind 28.
    EXPECT_EQ(";(;) Eof()", tokString(v));
    ASSERT_EQ(1u, incs.size());
    EXPECT_EQ(PED_INCLUDE, incs[0].type);
    // The range runs from the i of "include" through the closing parenthesis, 21 bytes in all, and
    // leaves the semicolon out.
    EXPECT_EQ(0u, incs[0].crs.pos);
    EXPECT_EQ(strlen("include (my file.fea)"), incs[0].crs.size);
    // An unterminated include name is lost at the end.
    incs.clear();
    // The name needs its closing parenthesis to become a statement. When the text ends first,
    // nothing is reported and the scan goes straight to the end token.
    v = scanAll("include (abc", &msgs, &incs);
    EXPECT_EQ("Eof()", tokString(v));
    EXPECT_TRUE(incs.empty());
    // Unterminated string.
    v = scanAll("\"abc", &msgs);
    // The string token's text is only the opening quote, as for a terminated string, and the scan
    // still ends normally.
    EXPECT_EQ("T_STRING(\") Eof()", tokString(v));
}

// The scanner reads back every glyph name the feature file writers write
// (feaglyphname.h): a character makes a name of "\\a", it and "b" exactly
// when the writers take it as a name character; a name the writers hold
// writable scans as that one name.
TEST(PedScanner, WritersGlyphNamesReadBack)
{
    // Covers the single byte values except 0, including those above 127. The int keeps the loop
    // able to end; an unsigned char could not reach 256.
    for (int c = 1; c < 256; ++c) {
        if (c == '#' || c == '"' || c == '\n' || c == '\r')
            continue; // a comment, a string or a line end ends the name as well
        // The character stands in the middle, so only its use inside a name is tested. A
        // semicolon, for example, splits "a;b" into three tokens, and feaGlyphNameChar must then
        // say no.
        const std::string name = std::string("a") + char(c) + "b";
        std::string msgs;
        const std::string tokens = tokString(scanAll("\\" + name, &msgs));
        // Comparing the two answers for equality checks both directions: no character the writers
        // accept may break a name, and none they reject may pass the scanner as part of one.
        EXPECT_EQ(feaGlyphNameChar(c), tokens == "T_GNAME(" + name + ") Eof()") << c << ": " << tokens;
    }
    // Names that begin with a hyphen or a slash are readable only behind a backslash, so the scan
    // below adds one to each name.
    for (const char *name : {"A~x", "V^y", "C!z", "D+p*q", "E:q/r", "F-r", "-x", "/y", ".null", "_a", "uni0041.alt"}) {
        ASSERT_TRUE(feaGlyphNameWritable(name)) << name;
        std::string msgs;
        EXPECT_EQ(std::string("T_GNAME(") + name + ") Eof()", tokString(scanAll(std::string("\\") + name, &msgs)))
            << name;
    }
    // Each of these would not read back as one glyph name: the empty name, a digit in front, or a
    // blank, comment sign, semicolon or brace inside.
    for (const char *name : {"", "1a", "a b", "a#b", "a;b", "a}b", "NULL#0"})
        EXPECT_FALSE(feaGlyphNameWritable(name)) << name;
    // The limit of 63 is the scanner's own. A name of 64 characters would be cut by it to 63 and
    // come back as another glyph.
    EXPECT_TRUE(feaGlyphNameWritable(std::string(63, 'a').c_str()));
    EXPECT_FALSE(feaGlyphNameWritable(std::string(64, 'a').c_str()));
}

// Pins the numbering and the spelling of the tokens and kinds. The literal numbers are intended:
// an entry added in the middle of a table shifts the later ones, and these spot checks along the
// range notice it.
TEST(PedScanner, Names)
{
    EXPECT_STREQ("Invalid", ped_token_name(0));
    EXPECT_STREQ("Eof", ped_token_name(1));
    EXPECT_STREQ("K_include", ped_token_name(5));
    EXPECT_STREQ("K_feature", ped_token_name(35));
    EXPECT_STREQ("K_VertAdvanceY", ped_token_name(124));
    EXPECT_STREQ("T_STRING", ped_token_name(131));
    EXPECT_STREQ("\\}", ped_token_name(140));
    // This second set of names is the one used in syntax messages: keywords as written in a
    // feature file, token classes without their "T_", and punctuation in quotes. The expected
    // "missing { ... }" lists in the tests below depend on it.
    EXPECT_STREQ("OS/2", ped_zztokenPrint(TK_OS_2));
    EXPECT_STREQ("feature", ped_zztokenPrint(TK_feature));
    EXPECT_STREQ("NUM", ped_zztokenPrint(TK_T_NUM));
    EXPECT_STREQ("\"[\"", ped_zztokenPrint(TK_LBracket));
    EXPECT_STREQ("\";\"", ped_zztokenPrint(TK_Semicolon));
    EXPECT_STREQ("Eof", ped_zztokenPrint(TK_Eof));
    // The first letter goes into the highest byte: l is 6C, i is 69, g is 67 and a is 61.
    EXPECT_EQ(0x6C696761u, str2tag("liga"));
    // A tag of three letters is filled up with a blank, 0x20, in the lowest byte. The way back
    // below keeps that blank, so "DEU" returns as "DEU ".
    EXPECT_EQ(0x44455520u, str2tag("DEU"));
    EXPECT_STREQ("DEU ", ped_strtag(str2tag("DEU")));
    EXPECT_STREQ("statement", ped_type_name(28));
    EXPECT_STREQ("value record definition", ped_type_name(29));
    EXPECT_STREQ("anonymous block", ped_type_name(34));
    // Kinds outside the table, on either side, give a made up name with the number and don't read
    // past the table.
    EXPECT_STREQ("type 35", ped_type_name(35));
    EXPECT_STREQ("type -1", ped_type_name(-1));
    // Zero stays zero, so a callback that succeeds does not disturb the parse. Other results are
    // moved up by 10000, here 3 to 10003, which keeps them apart from small results such as 4 for
    // a budget.
    EXPECT_EQ(0, ped_callback_error(0));
    EXPECT_EQ(10003, ped_callback_error(3));
}

// ---------------------------------------------------------------------------
// Grammar: the statements of each example, in order, with name, value and text

TEST(PedGrammar, StatementExamples)
{
    // The expected list is in the form of describeAll, with the ranges written out as text, so a
    // range that is off by one blank fails the row.
    struct Case {
        const char *in;
        const char *out;
        bool clean; // no message expected
    };
    // The value field means different things by kind. A markClass carries the contour point, 5 in
    // the example; a glyph written as \123 carries 123 and has no name; a language statement has
    // 1, or 0 with exclude_dflt; a lookupflag has its number. A lookup block is kind 4 at the top
    // level but 5 inside a feature, and a mere reference to a lookup is 6.
    const Case cases[] = {
        {"languagesystem DFLT dflt;",
         "24 DFLT 0 'DFLT' | 24 dflt 0 'dflt' | 7 - 0 'languagesystem DFLT dflt;'", true},
        {"feature liga { sub f i by f_i; } liga;",
         "17 f 0 'f' | 17 i 0 'i' | 17 f_i 0 'f_i' | 11 - 0 'sub f i by f_i;' | 3 liga 0 'feature liga { sub f i by "
         "f_i; } liga;'",
         true},
        // A closing label or tag other than the opening one is an error; the
        // block keeps its opening name.
        {"feature kern { lookup L1 { pos a b 10; } L2; } kern;",
         "17 a 0 'a' | 17 b 0 'b' | 23 - 10 '10' | 21 - 0 '10' | 16 - 0 'pos a b 10;' | 5 L1 0 'lookup L1 { pos a b "
         "10; } L2;' | 3 kern 0 'feature kern { lookup L1 { pos a b 10; } L2; } kern;'",
         false},
        {"feature kern { lookup L1; } kern;", "6 L1 0 'lookup L1;' | 3 kern 0 'feature kern { lookup L1; } kern;'",
         true},
        {"feature x { ; } x;", "28 - 0 ';' | 3 x    0 'feature x { ; } x;'", true},
        {"markClass [acute] <anchor 120 -20 contourpoint 5> @TOP;",
         "17 acute 0 'acute' | 18 - 0 '[acute]' | 23 - 120 '120' | 23 - -20 '-20' | 9 @TOP 5 'markClass [acute] "
         "<anchor 120 -20 contourpoint 5> @TOP;'",
         true},
        {"feature mark { markClass a <anchor 0 0> @T; } mark;",
         "17 a 0 'a' | 23 - 0 '0' | 23 - 0 '0' | 28 @T 0 'markClass a <anchor 0 0> @T;' | 3 mark 0 'feature mark { "
         "markClass a <anchor 0 0> @T; } mark;'",
         true},
        {"feature f { language DEU exclude_dflt; language DEU; script latn; } f;",
         "27 DEU  0 'language DEU exclude_dflt;' | 27 DEU  1 'language DEU;' | 26 latn 0 'script latn;' | 3 f    0 "
         "'feature f { language DEU exclude_dflt; language DEU; script latn; } f;'",
         true},
        {"feature f { lookupflag RightToLeft IgnoreMarks; lookupflag 8; lookupflag MarkAttachmentType @M; } f;",
         "25 - 0 'lookupflag RightToLeft IgnoreMarks;' | 25 - 8 'lookupflag 8;' | 25 - 0 'lookupflag "
         "MarkAttachmentType @M;' | 3 f    0 'feature f { lookupflag RightToLeft IgnoreMarks; lookupflag 8; "
         "lookupflag MarkAttachmentType @M; } f;'",
         true},
        {"@X = [a - z @X];",
         "17 a 0 'a' | 20 - 0 '-' | 17 z 0 'z' | 19 @X 0 '@X' | 18 - 0 '[a - z @X]' | 8 @X 0 '@X = [a - z @X];'",
         true},
        {"@C = [\\123];", "17 - 123 '\\123' | 18 - 0 '[\\123]' | 8 @C 0 '@C = [\\123];'", true},
        {"@UC = [A B];", "17 A 0 'A' | 17 B 0 'B' | 18 - 0 '[A B]' | 8 @UC 0 '@UC = [A B];'", true},
        {"feature f { pos a <10 0 20 0>; } f;",
         "17 a 0 'a' | 23 - 10 '10' | 23 - 0 '0' | 23 - 20 '20' | 23 - 0 '0' | 22 - 0 '<10 0 20 0>' | 15 - 0 'pos a "
         "<10 0 20 0>;' | 3 f    0 'feature f { pos a <10 0 20 0>; } f;'",
         true},
        {"feature f { pos a b -50; } f;",
         "17 a 0 'a' | 17 b 0 'b' | 23 - -50 '-50' | 21 - 0 '-50' | 16 - 0 'pos a b -50;' | 3 f    0 'feature f { "
         "pos a b -50; } f;'",
         true},
        {"table OS/2 { TypoAscender 800; Panose 2 0 5 3 0 0 0 0 0 0; Vendor \"ABCD\"; } OS/2;",
         "2 OS/2 0 'table OS/2 { TypoAscender 800; Panose 2 0 5 3 0 0 0 0 0 0; Vendor \"ABCD\"; } OS/2;'", true},
        {"table OS/2 { XHeight 500; CapHeight 700; } OS/2;",
         "23 - 500 '500' | 23 - 700 '700' | 2 OS/2 0 'table OS/2 { XHeight 500; CapHeight 700; } OS/2;'", true},
        {"table name { nameid 1 \"x\"; } xxxx;", "2 name 0 'table name { nameid 1 \"x\"; } xxxx;'", false},
        {"table GDEF { } GDEF;", "2 GDEF 0 'table GDEF { } GDEF;'", true},
        {"table GDEF { GlyphClassDef @BASE, , @MARK, ; } GDEF;",
         "19 @BASE 0 '@BASE' | 19 @MARK 0 '@MARK' | 2 GDEF 0 'table GDEF { GlyphClassDef @BASE, , @MARK, ; } GDEF;'",
         true},
        {"table GDEF { Attach a 5; LigatureCaretByPos f_i 300; } GDEF;",
         "17 a 0 'a' | 23 - 5 '5' | 17 f_i 0 'f_i' | 23 - 300 '300' | 2 GDEF 0 'table GDEF { Attach a 5; "
         "LigatureCaretByPos f_i 300; } GDEF;'",
         true},
        {"table BASE { HorizAxis.BaseTagList ideo romn; HorizAxis.BaseScriptList latn romn -120 0, cyrl romn -120 0; "
         "} BASE;",
         "2 BASE 0 'table BASE { HorizAxis.BaseTagList ideo romn; HorizAxis.BaseScriptList latn romn -120 0, cyrl "
         "romn -120 0; } BASE;'",
         true},
        {"table name { ; } name;", "2 name 0 'table name { ; } name;'", true},
        {"table name { nameid 1 3 \"x\"; nameid 1 3 1 0x409 \"y\"; } name;",
         "2 name 0 'table name { nameid 1 3 \"x\"; nameid 1 3 1 0x409 \"y\"; } name;'", true},
        // The OS/2 recovery case: kind 2 through the bad entry's ";", then
        // "expecting EOF" and nothing more.
        {"table OS/2 { Ascender 5; TypoAscender 3; } OS/2;", "2 - 0 'table OS/2 { Ascender 5;'", false},
        {"feature liga { sub a by b; } liga; } ",
         "17 a 0 'a' | 17 b 0 'b' | 11 - 0 'sub a by b;' | 3 liga 0 'feature liga { sub a by b; } liga;'", false},
        // A stray "}" as the very last byte: no message.
        {"feature liga { sub a by b; } liga; }",
         "17 a 0 'a' | 17 b 0 'b' | 11 - 0 'sub a by b;' | 3 liga 0 'feature liga { sub a by b; } liga;'", true},
        {"lookup L { sub a by b; } L;", "17 a 0 'a' | 17 b 0 'b' | 11 - 0 'sub a by b;' | 4 L 0 'lookup L { sub a by "
                                        "b; } L;'",
         true},
        {"include (a.fea); include(b.fea);",
         "1 (a.fea) 0 'include (a.fea)' | 28 - 0 ';' | 1 (b.fea) 0 'include(b.fea)' | 28 - 0 ';'", true},
        {"feature f { parameters 10.0 0 80 139; sizemenuname 3 1 0x409 \"x\"; subtable; feature aalt; } f;",
         "28 - 0 'parameters 10.0 0 80 139;' | 28 - 0 'sizemenuname 3 1 0x409 \"x\";' | 28 - 0 'subtable;' | 28 - 0 "
         "'feature aalt;' | 3 f    0 'feature f { parameters 10.0 0 80 139; sizemenuname 3 1 0x409 \"x\"; subtable; "
         "feature aalt; } f;'",
         true},
    };
    for (const Case &c : cases) {
        Parsed p;
        parseText(&p, c.in);
        // Syntax errors don't change the result. A text with errors still returns 0, so a caller
        // that wants to know must look at the messages or the recorded errors.
        EXPECT_EQ(0, p.result) << c.in;
        EXPECT_EQ(c.out, describeAll(p.fcx, p.list)) << c.in;
        // Unlike the other tables, this one does not say which message is expected, only whether
        // there is one.
        if (c.clean)
            EXPECT_EQ("", p.msgs) << c.in;
        else
            EXPECT_NE("", p.msgs) << c.in;
    }
}

// Kinds of rules (the glyph, class and number records around them in
// compact form), and whether a message is expected.
TEST(PedGrammar, RuleKinds)
{
    struct Case {
        const char *rule; // inside "feature f { ... } f;"
        const char *kinds;
        const char *msg; // a text of the messages, "" for none
    };
    // The last kind in a row is the rule's own; those before it are its parts. A refused rule
    // often still gets a record: "pos a b -32768;" is reported as the pair 16 although its number
    // gives a range message. A rule that fails early, such as "pos ;", comes out as 28. Numbers
    // inside anchors are reported as 23 each, while <anchor NULL> has none.
    const Case cases[] = {
        {"sub a by b;", "17:a 17:b 11", ""},
        {"sub a from [b c];", "17:a 17:b 17:c 18 12", ""},
        {"sub a' lookup L1 b;", "17:a 17:b 10", ""},
        {"sub a by b';", "17:a 17:b 11", "marked glyphs not allowed in this rule"},
        {"rsub a' b by c;", "17:a 17:b 17:c 13", ""},
        {"rsub a' b;", "17:a 17:b 13", ""},
        {"except x sub a' by b;", "17:x 17:a 17:b 11", ""},
        {"except x pos a' 10;", "17:x 28", "syntax error at \"pos\""},
        {"ignore sub a' b, c d';", "17:a 17:b 17:c 17:d 28", ""},
        {"sub f i by NULL;", "17:f 17:i 11", ""},
        {"pos a <10 0 20 0>;", "17:a 23 23 23 23 22 15", ""},
        {"pos a b c 10;", "17:a 17:b 17:c 23 21 14", ""},
        {"pos a 10 b 20;", "17:a 23 21 17:b 23 21 14", ""},
        {"pos base [a e] <anchor 250 450> mark @TOP;", "17:a 17:e 18 23 23 14", ""},
        {"pos lig f_i <anchor 100 500> mark @TOP ligComponent <anchor 400 500> mark @TOP;", "17:f_i 23 23 23 23 14",
         ""},
        {"pos lig f_i <anchor 100 500> ligComponent;", "17:f_i 23 23 14", "syntax error at \"ligComponent\" missing mark"},
        // A component without anchors: <anchor NULL> alone (a non-null
        // anchor still names its mark class); in the other forms every
        // anchor names one.
        {"pos lig f_i <anchor 100 500> mark @TOP ligComponent <anchor NULL>;", "17:f_i 23 23 14", ""},
        {"pos lig f_i <anchor NULL> ligComponent <anchor NULL> mark @TOP;", "17:f_i 14", ""},
        {"pos lig f_i <anchor NULL> ligComponent <anchor 400 500>;", "17:f_i 23 23 14", "syntax error at \";\" missing mark"},
        {"pos base a <anchor NULL>;", "17:a 14", "syntax error at \";\" missing mark"},
        // Lookahead glyphs between a mark rule's marked glyph and its anchors.
        {"pos base [a e]' x <anchor 250 450> mark @TOP z;", "17:a 17:e 18 17:x 23 23 17:z 14", ""},
        {"pos cursive a <anchor 0 0> <anchor 500 0>;", "17:a 23 23 23 23 14", ""},
        {"pos mark acute <anchor 0 0> mark @TOP;", "17:acute 23 23 14", ""},
        {"pos a' lookup L1 b';", "17:a 17:b 14", ""},
        {"pos ;", "28", "syntax error"},
        {"pos a <anchor NULL>;", "17:a 15", "syntax error"},
        {"enum pos @A @B -20;", "19:@A 19:@B 23 21 16", ""},
        {"pos @A <anchor NULL> mark @T;", "19:@A 19:@T 14", "syntax error at \"anchor\""},
        {"pos a <NAMED>;", "17:a 22 15", ""},
        {"pos a b -32768;", "17:a 17:b 23 21 16", "not in range -32767 .. 32767"},
        {"pos a b c;", "17:a 17:b 17:c 14", "syntax error at \";\""},
        {"sizemenuname 1 2 \"x\";", "28", "syntax error at \"\"\""},
        {"lookupflag 70000;", "25", "not in range 0 .. 65535"},
        {"lookupflag MarkAttachmentType 300;", "25", "not in range 0 .. 255"},
        {"@C = [];", "8:@C", "syntax error at \"]\""},
    };
    for (const Case &c : cases) {
        Parsed p;
        // The rule is wrapped so that it stands where it is allowed, and so that the end of the
        // block is there to recover to.
        std::string text = std::string("feature f { ") + c.rule + " } f;";
        parseText(&p, text);
        std::string k = kinds(p.fcx, p.list);
        std::string expect = std::string(c.kinds);
        // The block's own record is expected in each row, also after a syntax error. It proves
        // that the parser found its way back inside the block and still closed it properly. The
        // blanks after f are the padding of the tag to four characters.
        EXPECT_EQ(expect.empty() ? "3:f   " : expect + " 3:f   ", k) << c.rule << "\n" << p.msgs;
        if (*c.msg)
            EXPECT_NE(std::string::npos, p.msgs.find(c.msg)) << c.rule << ": " << p.msgs;
        else
            EXPECT_EQ("", p.msgs) << c.rule;
    }
}

// The statements of the feature file syntax beyond the base grammar (the
// syntax the external feature compiler takes), each with its range, name
// and value, and no message.
TEST(PedGrammar, FeatureFileSyntaxBeyondTheBase)
{
    struct Case {
        const char *in;
        const char *out;
    };
    // The value of a device table, kind 31, is the number of its size and delta pairs: 2 for
    // "<device 11 -1, 12 -2>", 1 for "<device 11 1>" and 0 for NULL. Its numbers get no records of
    // their own. For language statements, "exclude_dflt required" gives 0 + 2 = 2 and "required"
    // alone gives 1 + 2 = 3.
    const Case cases[] = {
        // Hyphens in glyph and class names; "a-z" is one glyph statement
        // (whoever knows the glyphs reads it as a range when no glyph has
        // that name), "a - z" and "a -z" are ranges.
        {"@C = [a-z a - z a -z \\1-\\3 @a-b];",
         "17 a-z 0 'a-z' | 17 a 0 'a' | 20 - 0 '-' | 17 z 0 'z' | 17 a 0 'a' | 20 - 0 '-' | 17 z 0 'z' | 17 - 1 "
         "'\\1' | 20 - 0 '-' | 17 - 3 '\\3' | 19 @a-b 0 '@a-b' | 18 - 0 '[a-z a - z a -z \\1-\\3 @a-b]' | 8 @C 0 "
         "'@C = [a-z a - z a -z \\1-\\3 @a-b];'"},
        {"feature liga { sub ra-sidd.ini by ra; } liga;",
         "17 ra-sidd.ini 0 'ra-sidd.ini' | 17 ra 0 'ra' | 11 - 0 'sub ra-sidd.ini by ra;' | 3 liga 0 'feature liga "
         "{ sub ra-sidd.ini by ra; } liga;'"},
        // Several lookups at one position, in substitutions and positionings.
        {"feature f { sub a' lookup L1 lookup L2 b; pos a' lookup L1 lookup L2 b' lookup L3; } f;",
         "17 a 0 'a' | 17 b 0 'b' | 10 - 0 'sub a' lookup L1 lookup L2 b;' | 17 a 0 'a' | 17 b 0 'b' | 14 - 0 'pos "
         "a' lookup L1 lookup L2 b' lookup L3;' | 3 f    0 'feature f { sub a' lookup L1 lookup L2 b; pos a' lookup "
         "L1 lookup L2 b' lookup L3; } f;'"},
        // Named value records and anchors (the top level only).
        {"valueRecordDef <0 0 -50 0> KA;",
         "23 - 0 '0' | 23 - 0 '0' | 23 - -50 '-50' | 23 - 0 '0' | 22 - 0 '<0 0 -50 0>' | 29 KA 0 'valueRecordDef <0 0 "
         "-50 0> KA;'"},
        {"valueRecordDef -20 KB;", "23 - -20 '-20' | 21 - 0 '-20' | 29 KB 0 'valueRecordDef -20 KB;'"},
        {"anchorDef 300 0 contourpoint 5 A2;",
         "23 - 300 '300' | 23 - 0 '0' | 30 A2 5 'anchorDef 300 0 contourpoint 5 A2;'"},
        // Device tables, null value records and null anchors.
        {"feature kern { pos a b <0 0 -50 0 <device 11 -1, 12 -2> <device NULL> <device NULL> <device NULL>>; } kern;",
         "17 a 0 'a' | 17 b 0 'b' | 23 - 0 '0' | 23 - 0 '0' | 23 - -50 '-50' | 23 - 0 '0' | 31 - 2 '<device 11 -1, 12 "
         "-2>' | 31 - 0 '<device NULL>' | 31 - 0 '<device NULL>' | 31 - 0 '<device NULL>' | 22 - 0 '<0 0 -50 0 <device "
         "11 -1, 12 -2> <device NULL> <device NULL> <device NULL>>' | 16 - 0 'pos a b <0 0 -50 0 <device 11 -1, 12 -2> "
         "<device NULL> <device NULL> <device NULL>>;' | 3 kern 0 'feature kern { pos a b <0 0 -50 0 <device 11 -1, 12 "
         "-2> <device NULL> <device NULL> <device NULL>>; } kern;'"},
        {"markClass acute <anchor 0 0 <device 11 1> <device NULL>> @T;",
         "17 acute 0 'acute' | 23 - 0 '0' | 23 - 0 '0' | 31 - 1 '<device 11 1>' | 31 - 0 '<device NULL>' | 9 @T 0 "
         "'markClass acute <anchor 0 0 <device 11 1> <device NULL>> @T;'"},
        {"feature kern { pos a b <NULL>; } kern;",
         "17 a 0 'a' | 17 b 0 'b' | 22 - 0 '<NULL>' | 16 - 0 'pos a b <NULL>;' | 3 kern 0 'feature kern { pos a b "
         "<NULL>; } kern;'"},
        {"feature mark { pos base a <anchor NULL> mark @T; } mark;",
         "17 a 0 'a' | 14 - 0 'pos base a <anchor NULL> mark @T;' | 3 mark 0 'feature mark { pos base a <anchor NULL> "
         "mark @T; } mark;'"},
        // "required" adds 2 to the language statement's value.
        {"feature f { language DEU exclude_dflt required; language DEU required; } f;",
         "27 DEU  2 'language DEU exclude_dflt required;' | 27 DEU  3 'language DEU required;' | 3 f    0 'feature f { "
         "language DEU exclude_dflt required; language DEU required; } f;'"},
        // A class written in place after the two class flags.
        {"feature f { lookupflag UseMarkFilteringSet [acute grave]; lookupflag MarkAttachmentType [acute]; } f;",
         "17 acute 0 'acute' | 17 grave 0 'grave' | 18 - 0 '[acute grave]' | 25 - 0 'lookupflag UseMarkFilteringSet "
         "[acute grave];' | 17 acute 0 'acute' | 18 - 0 '[acute]' | 25 - 0 'lookupflag MarkAttachmentType [acute];' | "
         "3 f    0 'feature f { lookupflag UseMarkFilteringSet [acute grave]; lookupflag MarkAttachmentType [acute]; "
         "} f;'"},
        // Feature names and character variant parameters.
        {"feature ss01 { featureNames { name \"Alt\"; name 3 1 0x409 \"Alt\"; }; } ss01;",
         "32 - 0 'featureNames { name \"Alt\"; name 3 1 0x409 \"Alt\"; };' | 3 ss01 0 'feature ss01 { featureNames { "
         "name \"Alt\"; name 3 1 0x409 \"Alt\"; }; } ss01;'"},
        {"lookup L { featureNames { name \"A\"; }; } L;",
         "32 - 0 'featureNames { name \"A\"; };' | 4 L 0 'lookup L { featureNames { name \"A\"; }; } L;'"},
        {"feature cv01 { cvParameters { FeatUILabelNameID { name \"x\"; }; ParamUILabelNameID { name 1 \"p\"; }; "
         "Character 0x61; Character 98; }; } cv01;",
         "33 - 0 'cvParameters { FeatUILabelNameID { name \"x\"; }; ParamUILabelNameID { name 1 \"p\"; }; Character "
         "0x61; Character 98; };' | 3 cv01 0 'feature cv01 { cvParameters { FeatUILabelNameID { name \"x\"; }; "
         "ParamUILabelNameID { name 1 \"p\"; }; Character 0x61; Character 98; }; } cv01;'"},
        // The words of cvParameters, STAT and the OS/2 additions stay glyph
        // names elsewhere.
        {"@W = [Character required flag location STAT];",
         "17 Character 0 'Character' | 17 required 0 'required' | 17 flag 0 'flag' | 17 location 0 'location' | 17 "
         "STAT 0 'STAT' | 18 - 0 '[Character required flag location STAT]' | 8 @W 0 '@W = [Character required flag "
         "location STAT];'"},
        // Anonymous blocks: the body up to the line of "}", the tag and ";".
        {"anon sbit {\n  72 % x ; } foo\n} sbit;\nfeature f { ; } f;",
         "34 sbit 0 'anon sbit {\n  72 % x ; } foo\n} sbit;' | 28 - 0 ';' | 3 f    0 'feature f { ; } f;'"},
        {"anonymous ab { # c\n } ab ;", "34 ab   0 'anonymous ab { # c\n } ab ;'"},
        // Tables head, hhea, vhea, vmtx, STAT and the OS/2 additions.
        {"table head { FontRevision 1.1; } head;", "2 head 0 'table head { FontRevision 1.1; } head;'"},
        {"table hhea { CaretOffset -50; Ascender 800; ; LineGap 10; } hhea;",
         "23 - -50 '-50' | 23 - 800 '800' | 23 - 10 '10' | 2 hhea 0 'table hhea { CaretOffset -50; Ascender 800; ; "
         "LineGap 10; } hhea;'"},
        {"table vhea { VertTypoAscender 500; VertTypoDescender -500; VertTypoLineGap 0; } vhea;",
         "23 - 500 '500' | 23 - -500 '-500' | 23 - 0 '0' | 2 vhea 0 'table vhea { VertTypoAscender 500; "
         "VertTypoDescender -500; VertTypoLineGap 0; } vhea;'"},
        {"table vmtx { VertOriginY a 800; VertAdvanceY \\12 1000; } vmtx;",
         "17 a 0 'a' | 23 - 800 '800' | 17 - 12 '\\12' | 23 - 1000 '1000' | 2 vmtx 0 'table vmtx { VertOriginY a 800; "
         "VertAdvanceY \\12 1000; } vmtx;'"},
        {"table OS/2 { LowerOpSize 80; UpperOpSize 120; FamilyClass 0x0805; WeightClass 400; } OS/2;",
         "2 OS/2 0 'table OS/2 { LowerOpSize 80; UpperOpSize 120; FamilyClass 0x0805; WeightClass 400; } OS/2;'"},
        {"table STAT { ElidedFallbackName { name \"Regular\"; }; ElidedFallbackNameID 2; DesignAxis wght 0 { name "
         "\"Weight\"; }; DesignAxis opsz 1 { name 3 1 0x409 \"Optical\"; }; AxisValue { location wght 400 300 500; "
         "name \"Regular\"; flag OlderSiblingFontAttribute ElidableAxisValueName; }; AxisValue { location slnt -12.5; "
         "location opsz 8.5; name \"LC\"; }; } STAT;",
         "2 STAT 0 'table STAT { ElidedFallbackName { name \"Regular\"; }; ElidedFallbackNameID 2; DesignAxis wght 0 { "
         "name \"Weight\"; }; DesignAxis opsz 1 { name 3 1 0x409 \"Optical\"; }; AxisValue { location wght 400 300 "
         "500; name \"Regular\"; flag OlderSiblingFontAttribute ElidableAxisValueName; }; AxisValue { location slnt "
         "-12.5; location opsz 8.5; name \"LC\"; }; } STAT;'"},
    };
    for (const Case &c : cases) {
        Parsed p;
        parseText(&p, c.in);
        EXPECT_EQ(0, p.result) << c.in;
        EXPECT_EQ(c.out, describeAll(p.fcx, p.list)) << c.in;
        EXPECT_EQ("", p.msgs) << c.in;
        // Messages and recorded errors are separate outputs, so both are checked to be empty.
        EXPECT_EQ(0u, ped_ctx_error_count(p.fcx)) << c.in;
    }
}

// Refused statements: the first recorded error with its file, line and
// column.
TEST(PedGrammar, RefusedWithTheirPositions)
{
    struct Case {
        const char *in;
        const char *error;
    };
    // Columns count from 1. In "feature liga { sub a by b; } ligx;" the part up to and including
    // the blank after the brace is 29 characters long, so the wrong tag is at column 30. With the
    // block spread over three lines the same kind of error is at 3:3, because the column starts
    // again on each line.
    const Case cases[] = {
        {"feature liga { sub a by b; } ligx;", "t.fea:1:30: closing tag 'ligx' doesn't match starting tag 'liga' of block"},
        {"lookup L1 { sub a by b; } L2;", "t.fea:1:27: closing label 'L2' doesn't match starting label 'L1' of block"},
        {"feature kern { lookup L1 { pos a b 10; } L2; } kern;",
         "t.fea:1:42: closing label 'L2' doesn't match starting label 'L1' of block"},
        {"feature f {\n  sub a by b;\n} fx;", "t.fea:3:3: closing tag 'fx' doesn't match starting tag 'f' of block"},
        {"table hhea { Ascender 800; } head;", "t.fea:1:30: closing tag 'head' doesn't match starting tag 'hhea' of block"},
        {"table OS/2 { FSType 0; } OS/3;", "t.fea:1:26: closing tag 'OS/3' doesn't match starting tag 'OS/2' of block"},
        {"table STAT { ElidedFallbackNameID 2; } stat;",
         "t.fea:1:40: closing tag 'stat' doesn't match starting tag 'STAT' of block"},
        {"table head { FontRevision 2; } head;", "t.fea:1:27: syntax error at \"2\" missing FONTREV"},
        {"table vmtx { VertOriginY [a b] 800; } vmtx;", "t.fea:1:26: syntax error at \"[\" missing { CID GNAME }"},
        {"table hhea { } hhea;",
         "t.fea:1:14: syntax error at \"}\" missing { Ascender Descender LineGap CaretOffset \";\" }"},
        {"feature ss01 { featureNames { }; } ss01;", "t.fea:1:31: syntax error at \"}\" missing { name \";\" }"},
        {"feature f { valueRecordDef 1 A; } f;", "t.fea:1:13: syntax error at \"valueRecordDef\" missing"},
        {"feature f { language DEU required exclude_dflt; } f;",
         "t.fea:1:35: syntax error at \"exclude_dflt\" missing \";\""},
        {"feature kern { pos a <0 0 0 0 <device 1>>; } kern;", "t.fea:1:40: syntax error at \">\" missing NUM"},
        {"anon sbit {\n 1\n", "t.fea:3:1: syntax error at \"EOF\" missing \"}\""},
        {"anon sbit { x\n} sbit;", "t.fea:1:13: invalid token"},
        {"anon sbit\n 1\n} sbit;", "t.fea:2:2: syntax error at \"1\" missing \"{\""},
    };
    for (const Case &c : cases) {
        Parsed p;
        parseText(&p, c.in);
        // One error or more: after the first the parser goes on and may record others, which are
        // not compared here. The ASSERT makes sure there is an entry 0 to format.
        ASSERT_LE(1u, ped_ctx_error_count(p.fcx)) << c.in;
        char buf[256];
        std::string e = ped_error_format(p.fcx, ped_ctx_error_at(p.fcx, 0), buf, sizeof buf);
        // A position of 0 means that the formatted error begins with the expected text. Some rows
        // stop before the end of the list of missing tokens and so don't depend on its full
        // wording.
        EXPECT_EQ(0u, e.find(c.error)) << c.in << "\n" << e;
    }
}

// Errors that the parser has to recover from at the outermost level, or that leave a block
// incomplete. The kinds show how much of the text still came through.
TEST(PedGrammar, SyntaxErrorsAtTopLevel)
{
    struct Case {
        const char *in;
        const char *kinds;
        const char *msg;
    };
    // An empty text, or one of comments only, is a syntax error at the end of the text, because at
    // least one statement is required. A failed block may still leave a record: "table name { }
    // name;" gives 2 without a name, while the rows whose table has a bad entry but reaches its
    // closing tag give 2 with the name.
    const Case cases[] = {
        {"", "", "[WARNING] Parser message: line 1: syntax error at \"EOF\" missing { feature table languagesystem "
                 "lookup anon anchordef valueRecordDef markClass GCLASS \";\" }.\n"},
        {"# only a comment\n  ", "", "syntax error at \"EOF\""},
        {"feature x { } x;", "28", "syntax error at \"}\""},
        {"lookup L { lookup M; } L;", "", "syntax error"},
        {"table cmap { } cmap;", "28",
         "[WARNING] Parser message: line 1: syntax error at \"cmap\" missing { BASE GDEF head hhea name OS/2 vhea "
         "vmtx }.\n"},
        {"table name { } name;", "2", "syntax error at \"}\""},
        // anchorDef stands at the top level only: the feature block fails
        // and the parse resumes there.
        {"feature f { anchorDef 1 2 A; } f;", "23 23 30:A", "syntax error at \"anchorDef\""},
        {"table OS/2 { } OS/2;", "2", "syntax error at \"}\""},
        {"table GDEF { GlyphClassDef a, , , ; } GDEF;", "2:GDEF", "syntax error at \"a\""},
        {"table name { nameid 1 2 3 \"x\"; } name;", "2:name", "syntax error at \"\"\" missing { NUMEXT NUM }"},
        {"table BASE { HorizAxis.BaseTagList ideo romn HorizAxis.BaseScriptList latn romn 0; } BASE;", "2:BASE",
         "syntax error"},
        {"languagesystem DFLT;", "24:DFLT", "syntax error"},
    };
    for (const Case &c : cases) {
        Parsed p;
        parseText(&p, c.in);
        // Still 0 for each of these broken texts; result codes other than 0 stand for other
        // failures, such as a budget or a missing argument.
        EXPECT_EQ(0, p.result);
        EXPECT_EQ(c.kinds, kinds(p.fcx, p.list)) << c.in;
        EXPECT_NE(std::string::npos, p.msgs.find(c.msg)) << c.in << ": " << p.msgs;
    }
}

// Follows two errors in one text through both outputs, the message line, which has only a line
// number, and the record, which also has the file and the column.
TEST(PedGrammar, RecordedErrorPositions)
{
    Parsed p;
    // The second block ends its first line with CR LF, so the line number of the second error also
    // shows that such a pair is counted once.
    parseText(&p, "feature liga {\n  sub a by b;\n  sub c by ;\n} liga;\nfeature x {\r\n  pos a [ ] 10;\n} x;\n",
              "dir/x.fea");
    // One message line per syntax error.
    size_t lines = 0, pos = 0;
    while ((pos = p.msgs.find("[WARNING] Parser message: line ", pos)) != std::string::npos) {
        ++lines;
        // Steps past the start of the match just found; without it the next search would return
        // the same place for ever.
        ++pos;
    }
    ASSERT_EQ(2u, lines) << p.msgs;
    EXPECT_NE(std::string::npos, p.msgs.find("line 3: syntax error at \";\""));
    ASSERT_EQ(2u, ped_ctx_error_count(p.fcx));
    char buf[256];
    EXPECT_STREQ("dir/x.fea:3:12: syntax error at \";\" missing { GCLASS CID GNAME \"[\" }",
                 ped_error_format(p.fcx, ped_ctx_error_at(p.fcx, 0), buf, sizeof buf));
    EXPECT_STREQ("dir/x.fea:6:11: syntax error at \"]\" missing { GCLASS CID GNAME }",
                 ped_error_format(p.fcx, ped_ctx_error_at(p.fcx, 1), buf, sizeof buf));
    // The index equal to the count is the first one outside, and it gives null, so a caller may
    // loop until null.
    EXPECT_EQ(nullptr, ped_ctx_error_at(p.fcx, 2));
    // The statement after the bad one is still reported.
    EXPECT_EQ("17:a 17:b 11 17:c 11 3:liga 17:a 23 21 16 3:x   ", kinds(p.fcx, p.list));
}

// ---------------------------------------------------------------------------
// Context

TEST(PedContext, FilesAndStatements)
{
    ped_init(collectMsg);
    PedFctx *fcx = ped_ctx_alloc();
    // An index of -1 stands for the last file, so without any file it must give null and not an
    // entry before the start.
    EXPECT_EQ(nullptr, ped_ctx_file_at(fcx, -1));
    EXPECT_EQ(nullptr, ped_ctx_file_at(fcx, 0));
    EXPECT_EQ(1, ped_ctx_text_push(nullptr, "x", "a", 1));
    // A null text is refused when a size comes with it but accepted with size 0, as the next line
    // shows: that makes an empty file, and even its name may be null.
    EXPECT_EQ(1, ped_ctx_text_push(fcx, "x", nullptr, 1));
    EXPECT_EQ(0, ped_ctx_text_push(fcx, nullptr, nullptr, 0));
    EXPECT_EQ(0, ped_ctx_text_push(fcx, "second", ";", 1));
    // Counts the two pushes that returned 0. The refused one before them left no entry behind.
    EXPECT_EQ(2u, ped_ctx_file_count(fcx));
    EXPECT_STREQ("second", ped_ctx_file_name_at(fcx, -1));
    EXPECT_EQ(0u, zynstrSize(ped_ctx_file_string_at(fcx, 0)));
    EXPECT_EQ(nullptr, ped_ctx_file_at(fcx, 2));
    // Only -1 has a meaning among the negative indexes; -2 doesn't count further back from the
    // end.
    EXPECT_EQ(nullptr, ped_ctx_file_at(fcx, -2));
    EXPECT_EQ(1, ped_ctx_file_push(fcx, "/nonexistent/file.fea"));
    EXPECT_EQ(1, ped_ctx_file_push(fcx, "/dev/zero")); // no endless read
    // The failed reads have added nothing, so index -1 still names "second". The reparse further
    // down relies on that.
    EXPECT_EQ(2u, ped_ctx_file_count(fcx));

    PedStmtList l;
    PedStmtList_init(&l);
    EXPECT_EQ(0u, ped_stmt_count(nullptr));
    EXPECT_EQ(nullptr, ped_stmt_at(&l, -1));
    // A reparse of an index naming no file parses an empty text.
    g_msgs.clear();
    EXPECT_EQ(0, ped_ctx_reparse(fcx, 7, &l, ped_stmt_select));
    EXPECT_NE(std::string::npos, g_msgs.find("syntax error at \"EOF\""));
    EXPECT_EQ(0u, l.count);
    // Reads the last file again, whose text is ";", and so gets one empty statement. The ASSERT
    // after it also protects the calls below that take the address of l.entries[0].
    EXPECT_EQ(0, ped_ctx_reparse(fcx, -1, &l, ped_stmt_select));
    ASSERT_EQ(1u, l.count);
    EXPECT_EQ(nullptr, ped_stmt_at(&l, 1));
    EXPECT_NE(nullptr, ped_stmt_at(&l, 0));
    // Parse entries: missing arguments.
    EXPECT_EQ(1, ped_ctx_parse(nullptr, &l.entries[0].crs, 0, &l, ped_stmt_select));
    EXPECT_EQ(1, ped_ctx_parse(fcx, nullptr, 0, &l, ped_stmt_select));
    EXPECT_EQ(1, ped_ctx_parse_stmt(fcx, nullptr, &l, ped_stmt_select));
    EXPECT_EQ(1, ped_ctx_parse_file(fcx, nullptr, &l, ped_stmt_select));
    // A path that can't be read gives 2, where a missing path gives 1, so a caller can tell a bad
    // call from a bad file.
    EXPECT_EQ(2, ped_ctx_parse_file(fcx, "/nonexistent", &l, ped_stmt_select));
    EXPECT_EQ(1, ped_ctx_reparse(nullptr, 0, &l, ped_stmt_select));
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
    // ped_ctx_free takes the address of the pointer and sets it to null. That is what makes the
    // second call below harmless: it finds null and does nothing.
    EXPECT_EQ(nullptr, fcx);
    ped_ctx_free(&fcx);
}

// Parses single statements again from their recorded range and compares the result with what the
// whole parse gave for the same place. The kind in the record decides which grammar rule the range
// is read with.
TEST(PedContext, ParseStatementAgain)
{
    Parsed p;
    parseText(&p, "@A = [a b];\nlookup L { pos a b 10; } L;\nfeature kern { pos [a b] c -20; lookup L; } kern;\n"
                  "table GDEF { } GDEF;\n");
    // The statements are picked from this parse below, so it has to be free of errors first.
    ASSERT_EQ("", p.msgs);
    struct Case {
        int type;
        const char *kinds; // of the statement's own parse
    };
    // The blocks, kinds 3 and 4, and the class definition, kind 8, report their parts and then
    // themselves again. The pair rule 16 gives its parts only. A single glyph gives nothing, and
    // neither does the GDEF table, which is empty here.
    const Case cases[] = {
        {4, "17:a 17:b 23 21 16 4:L"},
        {3, "17:a 17:b 18 17:c 23 21 16 6:L 3:kern"},
        {16, "17:a 17:b 23 21"},
        {2, ""},
        {17, ""},
        {8, "17:a 17:b 18 8:@A"},
    };
    for (const Case &c : cases) {
        const PedStmt *st = nullptr;
        // Stops at the first statement of the kind. For 16 that is "pos a b 10;" in the lookup and
        // not the rule in the feature, which is why its expected parts begin with two plain
        // glyphs.
        for (size_t i = 0; i < p.list.count && !st; ++i)
            if (p.list.entries[i].type == c.type)
                st = &p.list.entries[i];
        ASSERT_NE(nullptr, st) << c.type;
        // The new records go to a list of their own. Adding them to p.list could move its entries
        // while st still points at one of them.
        PedStmtList again;
        PedStmtList_init(&again);
        g_msgs.clear();
        EXPECT_EQ(0, ped_ctx_parse_stmt(p.fcx, st, &again, ped_stmt_select));
        EXPECT_EQ(c.kinds, kinds(p.fcx, again)) << c.type;
        // Ranges of the parts agree with the whole parse's.
        for (size_t i = 0; i < again.count; ++i)
            EXPECT_TRUE(zyncrsContains(&st->crs, &again.entries[i].crs));
        PedStmtList_exit(&again);
    }
    // A position rule parsed alone: its parts, no record of its own.
    const PedStmt *pos = nullptr;
    // Here the loop runs on to the end, so the last pair rule wins: "pos [a b] c -20;", whose
    // class gives the extra 18 in the expected kinds.
    for (size_t i = 0; i < p.list.count; ++i)
        if (p.list.entries[i].type == PED_POS_PAIR)
            pos = &p.list.entries[i];
    ASSERT_NE(nullptr, pos);
    PedStmtList again;
    PedStmtList_init(&again);
    // A copy with only the kind changed, from the exact one to the general PED_POS. The range
    // stays the same, so the test shows that the general kind is enough to read any such rule's
    // parts, here this one's, without touching the list's own entry.
    PedStmt fake = *pos;
    fake.type = PED_POS;
    EXPECT_EQ(0, ped_ctx_parse_stmt(p.fcx, &fake, &again, ped_stmt_select));
    EXPECT_EQ("17:a 17:b 18 17:c 23 21", kinds(p.fcx, again));
    // The buffer was last cleared in the final round of the loop above, so this covers that round
    // and the parse of the altered copy.
    EXPECT_EQ("", g_msgs);
    PedStmtList_exit(&again);
}

// Used in place of ped_stmt_select to see the records exactly as they are reported. It appends a
// copy of each one to the vector passed as ctx and returns 0, which tells the caller to carry on.
int clampCallback(void *ctx, PedStmt *stmt)
{
    // Reports a statement with an oversized range, then one with none set.
    std::vector<PedStmt> *v = static_cast<std::vector<PedStmt> *>(ctx);
    v->push_back(*stmt);
    return 0;
}

// Calls the setters that the grammar uses directly, without a parse. Value and name are set first
// and belong to the next statement reported; ped_ctx_setStatement then takes a kind, a position
// and a size.
TEST(PedContext, ReportsClampedAndCleared)
{
    ZynCursor crs;
    // The six bytes of this text are the limit that both ranges below are cut to.
    PedFctx *fcx = contextWith("abcdef", &crs);
    std::vector<PedStmt> got;
    ASSERT_EQ(0, ped_ctx_state_push(fcx));
    fcx->pstate->rdSource = crs;
    fcx->pstate->ctx = &got;
    fcx->pstate->func = clampCallback;
    ped_ctx_setStmtValue(fcx, 7);
    ped_ctx_setStmtName(fcx, "nm");
    // Starts inside the text but is far too long: from position 4 only 6 - 4 = 2 bytes are left,
    // so the size becomes 2.
    ped_ctx_setStatement(fcx, 17, 4, 100);
    // Starts behind the end: the position is moved back to 6 and nothing remains, so the size is
    // 0. No value or name was set since the last report, so this record must show neither.
    ped_ctx_setStatement(fcx, 17, 100, 5);
    ped_ctx_setFlags(fcx, 6);
    ped_ctx_clearFlags(fcx, 2);
    // 6 has the bits 4 and 2 set; clearing 2 leaves 4.
    EXPECT_EQ(4, fcx->pstate->flags);
    ped_ctx_setTagReturnMode(fcx, 2);
    EXPECT_EQ(2, ped_ctx_tagReturnMode(fcx));
    ped_ctx_setIncReturnMode(fcx, 1, 3);
    EXPECT_EQ(1, ped_ctx_incReturnMode(fcx));
    EXPECT_EQ(3u, fcx->pstate->incStart);
    EXPECT_EQ(0, ped_ctx_state_pop(fcx));
    // The stack is empty after the first pop, and a further one returns 1 and changes nothing that
    // the calls below depend on.
    EXPECT_EQ(1, ped_ctx_state_pop(fcx));
    EXPECT_EQ(0, ped_ctx_tagReturnMode(nullptr));
    ped_ctx_setStatement(fcx, 17, 0, 1); // no state: nothing
    // Two and not three: the report made after the state was popped had no callback to go to.
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(7, got[0].value);
    EXPECT_STREQ("nm", siString(ped_ctx_strings(fcx), got[0].sid));
    EXPECT_EQ(4u, got[0].crs.pos);
    EXPECT_EQ(2u, got[0].crs.size);
    // The 7 and the name "nm" were used up by the first report. If they stayed set, each later
    // statement would inherit the name of an earlier one.
    EXPECT_EQ(0, got[1].value);
    EXPECT_EQ(SI_NO_SID, got[1].sid);
    EXPECT_EQ(6u, got[1].crs.pos);
    EXPECT_EQ(0u, got[1].crs.size);
    ped_ctx_free(&fcx);
}

// Reads a real file, since the conversion of line ends is done when a file is loaded. The parser
// tests on texts show that CR LF passed in memory is handled by the scanner instead.
TEST(PedContext, FileLineEnds)
{
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the X
    // characters.
    char dir[] = "/tmp/pedfeatXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string f = std::string(dir) + "/crlf.fea";
    // Binary mode keeps the C library from changing the line ends that the test is about.
    FILE *fp = fopen(f.c_str(), "wb");
    // Three kinds of line end in one file: CR LF, CR alone and LF.
    fputs("feature liga {\r\n sub a by b;\r sub c by ;\n} liga;\r\n", fp);
    fclose(fp);
    ped_init(collectMsg);
    g_msgs.clear();
    PedFctx *fcx = ped_ctx_alloc();
    PedStmtList l;
    PedStmtList_init(&l);
    EXPECT_EQ(0, ped_ctx_parse_file(fcx, f.c_str(), &l, ped_stmt_select));
    // CR and CR LF became LF: the text is shorter and the error on line 3.
    EXPECT_EQ(strlen("feature liga {\n sub a by b;\n sub c by ;\n} liga;\n"),
              zynstrSize(ped_ctx_file_string_at(fcx, -1)));
    EXPECT_NE(std::string::npos, g_msgs.find("line 3: syntax error")) << g_msgs;
    ASSERT_EQ(1u, ped_ctx_error_count(fcx));
    EXPECT_EQ(3, ped_ctx_error_at(fcx, 0)->line);
    EXPECT_EQ(11, ped_ctx_error_at(fcx, 0)->column);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
    // The file goes first, because rmdir removes empty folders only.
    unlink(f.c_str());
    rmdir(dir);
}

// Checks the helpers that work on a finished list: looking up by position, the two sort orders,
// the groups of kinds and the dumps. The steps build on each other, as the sorts change the list
// in place.
TEST(PedContext, OrdersAndContainer)
{
    Parsed p;
    parseText(&p, "feature liga { sub f i by f_i; } liga;");
    // In order of reporting: f, i, f_i, the substitution and the feature, at the indexes 0 to 4.
    ASSERT_EQ(5u, p.list.count);
    // The substitution's glyph i: its container is the lowest index holding it.
    ZynCursor c = p.list.entries[1].crs;
    // The cursor is the one of entry 1 itself. The substitution at 3 and the feature at 4 hold it
    // too, but have higher indexes. Since parts are reported before the whole, the lowest index is
    // also the innermost statement.
    EXPECT_EQ(1, ped_stmt_find_container(&p.list, &c));
    ZynCursor none;
    zyncrsInit(&none);
    // A cursor that refers to no text lies in no statement.
    EXPECT_EQ(-1, ped_stmt_find_container(&p.list, &none));
    EXPECT_EQ(-1, ped_stmt_find_container(nullptr, &c));
    ped_stmt_sort_by_cursor(&p.list);
    // Sorted by position, with the enclosing statement before its parts: the feature starts at 0,
    // the substitution at 15 and the glyphs at 19, 21 and 26.
    EXPECT_EQ("3:liga 11 17:f 17:i 17:f_i", kinds(p.fcx, p.list));
    ste_info d;
    // Fills in the description through which the general sort works on this list; d refers to the
    // list and doesn't hold the entries itself.
    PedStmtList_info(&p.list, 0, &d, STE_FL_GET);
    ste_sort(&d, nullptr);
    EXPECT_EQ(3, p.list.entries[0].type);
    EXPECT_EQ(17, p.list.entries[4].type);
    EXPECT_TRUE(ped_type_is_subst(11));
    EXPECT_FALSE(ped_type_is_subst(14));
    EXPECT_TRUE(ped_type_is_pos(16));
    // Kind 15, the rule for a single glyph such as "pos a <10 0 20 0>;", is not in the group that
    // this function tests for, although 14 and 16 come from the same keyword.
    EXPECT_FALSE(ped_type_is_pos(15));
    // Must exist before the dumps are made, because it collects what they print; take() then hands
    // the text over.
    velmotest::LibMessages lm;
    // Returns the number of statements dumped, which has to be the length of the list.
    EXPECT_EQ(5u, ped_stmt_dump(ped_ctx_strings(p.fcx), &p.list));
    ped_ctx_dump(p.fcx);
    std::string dump = lm.take();
    EXPECT_NE(std::string::npos, dump.find("statements->count = 5\n"));
    EXPECT_NE(std::string::npos, dump.find("type = 3 (feature), value = 0, sid = "));
    EXPECT_NE(std::string::npos, dump.find("Begin PED feature context dump:\n"));
    EXPECT_NE(std::string::npos, dump.find("#0, sid = 1 (t.fea), size = 38\n"));
}

// ---------------------------------------------------------------------------
// Budgets and damage

TEST(PedBudget, SizesAndCounts)
{
    ped_init(collectMsg);
    PedFctx *fcx = ped_ctx_alloc();
    // One byte more than is allowed. It must be refused with 3 before anything is stored, so the
    // file count stays 0.
    std::string big(kPedMaxText + 1, ';');
    EXPECT_EQ(3, ped_ctx_text_push(fcx, "big", big.data(), big.size()));
    EXPECT_EQ(0u, ped_ctx_file_count(fcx));
    // Five million statements: the parse stops at the budget.
    std::string many(5000000, ';');
    size_t count = 0;
    g_msgs.clear();
    // Counts the statements and stores none, which keeps the memory use low for millions of them.
    // The lambda captures nothing, as it has to convert to a plain function pointer; the counter
    // comes in through ctx.
    int r = ped_ctx_parse_text(fcx, "many", many.data(), many.size(), &count, [](void *ctx, PedStmt *) {
        ++*static_cast<size_t *>(ctx);
        return 0;
    });
    EXPECT_EQ(4, r);
    // Exactly the budget: the statement that would exceed it is not passed to the callback.
    EXPECT_EQ(kPedMaxStatements, count);
    EXPECT_NE(std::string::npos, g_msgs.find("[ERROR] Parser message: too many statements\n"));
    // Errors: at most 1,000, then the parse stops.
    std::string bad;
    // A lone "@" is an invalid token and gives one error, so 2000 of them are twice the limit of
    // errors.
    for (int i = 0; i < 2000; ++i)
        bad += "@ ";
    g_msgs.clear();
    // Errors add up in a context over its parses, so what the earlier parse may have left is
    // subtracted below.
    size_t before = ped_ctx_error_count(fcx);
    // Without a callback the parse still runs and records its errors.
    r = ped_ctx_parse_text(fcx, "bad", bad.data(), bad.size(), &count, nullptr);
    EXPECT_EQ(4, r);
    EXPECT_EQ(kPedMaxErrors, ped_ctx_error_count(fcx) - before);
    // The records grow geometrically (one copy of the list per error made
    // a damaged text's parse quadratic).
    EXPECT_GE(fcx->errors.alloc, ped_ctx_error_count(fcx));
    // At most about twice what is in use, with 16 as an allowance for small counts. Together with
    // the line above it this pins growth by a factor, and not a reservation far too large from the
    // start.
    EXPECT_LT(fcx->errors.alloc, 2 * ped_ctx_error_count(fcx) + 16);
    EXPECT_NE(std::string::npos, g_msgs.find("[ERROR] Parser message: too many errors\n"));
    ped_ctx_free(&fcx);
}

// Holds the result of the latest nested parse. The -1 would remain if the callback were not called
// at all.
int g_nested = -1;
// Starts another parse on the same context from inside a running one. It returns 0 whatever came
// of it, so that the outer parse goes on and its own result can be checked.
int nestedParse(void *ctx, PedStmt *stmt)
{
    g_nested = ped_ctx_parse_stmt(static_cast<PedFctx *>(ctx), stmt, nullptr, nullptr);
    return 0;
}

TEST(PedBudget, NestedParseRefused)
{
    ZynCursor crs;
    PedFctx *fcx = contextWith("lookup L { sub a by b; } L;", &crs);
    // This state and the one of the parse below are both on the stack when the callback runs, so
    // the parse it starts would need a third one on top.
    ASSERT_EQ(0, ped_ctx_state_push(fcx));
    int r = ped_ctx_parse(fcx, &crs, 0, fcx, nestedParse);
    EXPECT_EQ(0, r);
    // Only the state pushed by the test is left. Neither the outer parse nor the refused one may
    // leave its own behind.
    ASSERT_EQ(1u, fcx->states.count);
    EXPECT_EQ(2, g_nested) << "the last nested parse (of the lookup) was refused";
    ped_ctx_state_pop(fcx);
    ped_ctx_free(&fcx);
}

// Gives the parser input that is far from valid and checks only what must hold for any input: that
// it returns, with 0 or with the error budget, and that no range reaches beyond the text. Callers
// cut text out by these ranges without checking them again, as stmtText does.
TEST(PedBudget, BinaryAndEdges)
{
    // Binary bytes, deep brackets, unterminated strings and names: every
    // input ends with some messages and ranges inside the text.
    std::vector<std::string> inputs;
    std::string bin;
    // 37 is odd, so the low byte runs through all 256 values before it repeats, the zero byte
    // among them. The 4096 bytes hold each value 16 times, in an order that is not sorted.
    for (int i = 0; i < 4096; ++i)
        bin += (char)((i * 37 + 11) & 0xFF);
    inputs.push_back(bin);
    inputs.push_back(std::string(20000, '['));
    inputs.push_back("feature f { sub a by \"unterminated ; } f;");
    inputs.push_back("include (never closed");
    inputs.push_back(std::string("feature ") + std::string(100000, 'x'));
    inputs.push_back(std::string(50000, '}'));
    for (const std::string &in : inputs) {
        Parsed p;
        parseText(&p, in);
        // Syntax errors alone leave the result at 0. Texts with a thousand errors or more end
        // early with 4.
        EXPECT_TRUE(p.result == 0 || p.result == 4); // 4: the error budget
        for (size_t i = 0; i < p.list.count; ++i)
            EXPECT_LE(p.list.entries[i].crs.pos + p.list.entries[i].crs.size, in.size());
    }
}

// ---------------------------------------------------------------------------
// Includes

struct TempTree {
    // A folder of its own for each test, with a root that includes may use, a subfolder in it, and
    // a neighbour that lies outside the root. The neighbour is needed for the tests of refused
    // paths; both have the same parent, so "../outside" leads from one to the other.
    std::string root, outside;
    // The template has 17 characters and its end mark, so 32 are enough. It must be writable,
    // since mkdtemp puts the real name into it.
    char dir[32];
    TempTree()
    {
        strcpy(dir, "/tmp/pedincXXXXXX");
        EXPECT_NE(nullptr, mkdtemp(dir));
        root = std::string(dir) + "/root";
        outside = std::string(dir) + "/outside";
        // The root has to exist before its subfolder can be made in it.
        mkdir(root.c_str(), 0700);
        mkdir((root + "/sub").c_str(), 0700);
        mkdir(outside.c_str(), 0700);
    }
    ~TempTree()
    {
        // Removes the whole tree with what the tests wrote. A symbolic link in it is deleted as a
        // link, and its target is not followed.
        std::string cmd = std::string("rm -rf '") + dir + "'";
        EXPECT_EQ(0, system(cmd.c_str()));
    }
    // Replaces a file that already exists, which the tests use to write top.fea again for each
    // case. It has to return void because of the ASSERT inside; that one leaves only this
    // function, and the test itself runs on.
    void write(const std::string &path, const std::string &text)
    {
        FILE *fp = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, fp);
        fputs(text.c_str(), fp);
        fclose(fp);
    }
};

// Follows includes through several folders. A name is relative to the file the include stands in:
// "../back.fea" in sub/deep.fea means back.fea in the root.
TEST(PedInclude, InsideRoot)
{
    TempTree t;
    // Blanks around a name are no part of it; blanks inside it are.
    t.write(t.root + "/top.fea", "include( sibling.fea );\ninclude (sub/deep.fea);\ninclude(\tsub/two words.fea);\n"
                                 "@T = [t];\n");
    t.write(t.root + "/sibling.fea", "@S = [s];\n");
    t.write(t.root + "/sub/two words.fea", "@W = [w];\n");
    t.write(t.root + "/sub/deep.fea", "include(../back.fea);\n@D = [d];\n");
    t.write(t.root + "/back.fea", "@B = [b];\n");
    ped_init(collectMsg);
    g_msgs.clear();
    PedFctx *fcx = ped_ctx_alloc();
    PedStmtList l;
    PedStmtList_init(&l);
    // Parsing the file only reports its includes as statements and opens none of them. They are
    // read by the separate call further down, which appends to the same list.
    ASSERT_EQ(0, ped_ctx_parse_file(fcx, (t.root + "/top.fea").c_str(), &l, ped_stmt_select));
    char path[4096];
    ASSERT_EQ(PED_INCLUDE, l.entries[0].type);
    // Gives the path without reading the file. The name in the statement still has its parentheses
    // and the blanks around it; the result must have neither.
    EXPECT_EQ(0, ped_ctx_include_path(fcx, &l.entries[0], nullptr, path, sizeof path));
    EXPECT_NE(nullptr, strstr(path, "/root/sibling.fea"));
    // No root is given here, yet sub/deep.fea may reach up to "../back.fea". The allowed folder is
    // therefore not narrowed to the subfolder of each including file.
    EXPECT_EQ(0, ped_ctx_parse_includes(fcx, nullptr, &l, ped_stmt_select));
    EXPECT_EQ("", g_msgs);
    EXPECT_EQ(0u, ped_ctx_error_count(fcx));
    // The top file and four included ones, each loaded once.
    EXPECT_EQ(5u, ped_ctx_file_count(fcx));
    // Statements of each file after its including file: top, sibling, deep,
    // back (which deep includes), the one of two words.
    std::string classes;
    for (size_t i = 0; i < l.count; ++i)
        if (l.entries[i].type == PED_GCLASS_ASSIGN)
            classes += siString(ped_ctx_strings(fcx), l.entries[i].sid);
    // @T is first although it stands last in top.fea, because the includes are read after their
    // whole file. Then they go in order and into the depth: back.fea, included by deep.fea, comes
    // before the third include of top.fea.
    EXPECT_EQ("@T@S@D@B@W", classes);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
}

// A file parsed with its includes (the parse's messages collected): the
// context and the statements, freed with it.
struct ParsedWithIncludes {
    // The context is made by this initializer, so it exists before the constructor's body starts
    // to parse.
    PedFctx *fcx = ped_ctx_alloc();
    PedStmtList l;
    // A value of -1 in included means that the file itself could not be parsed and its includes
    // were not tried.
    int parsed = -1, included = -1; // the results of the parse and of the includes' parse
    // Both steps are run here so that a test can look at the result as a constant. It reports
    // nothing itself; the test has to check parsed and included before it relies on the list.
    explicit ParsedWithIncludes(const std::string &path)
    {
        ped_init(collectMsg);
        g_msgs.clear();
        PedStmtList_init(&l);
        parsed = ped_ctx_parse_file(fcx, path.c_str(), &l, ped_stmt_select);
        if (parsed == 0)
            included = ped_ctx_parse_includes(fcx, nullptr, &l, ped_stmt_select);
    }
    ~ParsedWithIncludes()
    {
        PedStmtList_exit(&l);
        ped_ctx_free(&fcx);
    }
    ParsedWithIncludes(const ParsedWithIncludes &) = delete;
    ParsedWithIncludes &operator=(const ParsedWithIncludes &) = delete;
};

// An include stands wherever a statement may: its file is read as what may
// stand there (feature or lookup block statements, name entries), with no
// error; statements of a block in an included file are refused at top level
// as before.
TEST(PedInclude, InsideBlocks)
{
    TempTree t;
    t.write(t.root + "/kern.fea", "pos a b -10;\nlookup INNER { pos a c -5; } INNER;\n");
    t.write(t.root + "/rules.fea", "sub a by b;\ninclude(more.fea);\n");
    t.write(t.root + "/more.fea", "sub c by d;\n");
    t.write(t.root + "/names.fea", "name \"Fancy\";\nname 1 \"Fancy Mac\";\n");
    t.write(t.root + "/top.fea", "languagesystem DFLT dflt;\nfeature kern {\n include(kern.fea);\n} kern;\n"
                                 "lookup L {\n include(rules.fea);\n} L;\n"
                                 "feature ss01 {\n featureNames {\n  include(names.fea);\n };\n sub a by b;\n} ss01;\n"
                                 "include(kern.fea);\n");
    ped_init(collectMsg);
    g_msgs.clear();
    PedFctx *fcx = ped_ctx_alloc();
    PedStmtList l;
    PedStmtList_init(&l);
    ASSERT_EQ(0, ped_ctx_parse_file(fcx, (t.root + "/top.fea").c_str(), &l, ped_stmt_select));
    // Still 0 although one included file has a syntax error. The call returns 5 when an include is
    // refused, as the test Refusals shows, not when its text is wrong.
    EXPECT_EQ(0, ped_ctx_parse_includes(fcx, nullptr, &l, ped_stmt_select));
    // Only the top-level include of kern.fea fails (a rule at top level): a
    // syntax error recorded in it.
    ASSERT_EQ(1u, ped_ctx_error_count(fcx)) << g_msgs;
    char buf[512];
    EXPECT_NE(nullptr, strstr(ped_error_format(fcx, ped_ctx_error_at(fcx, 0), buf, sizeof buf), "kern.fea:1:1"))
        << buf;
    // The statements of the included files: the pair, the lookup, the two
    // substitutions, the name entries (in the featureNames statement's own
    // file, as entries).
    int pairs = 0, lookups = 0, subs = 0;
    // The value of an include statement says which kind of block it stands in, and so with which
    // rules its file is to be read.
    std::vector<int32_t> includeValues;
    for (size_t i = 0; i < l.count; ++i) {
        const PedStmt &s = l.entries[i];
        if (s.type == PED_INCLUDE)
            includeValues.push_back(s.value);
        // The comparison gives 0 or 1, so each line counts the statements of one kind.
        pairs += s.type == PED_POS_PAIR;
        lookups += s.type == PED_LOOKUP_FEATURE;
        subs += s.type == PED_SUBST_BY;
    }
    // The first four are the includes of top.fea in order. The last one stands in rules.fea, which
    // was read for a lookup block, and inherits that place; its record follows because the
    // statements of included files are appended.
    EXPECT_EQ((std::vector<int32_t>{PED_INC_FEATURE, PED_INC_LOOKUP, PED_INC_NAMES, PED_INC_TOP, PED_INC_LOOKUP}),
              includeValues);
    // One pair is in kern.fea itself and one in its lookup INNER. It is a lower bound because the
    // second, failed reading at the top level may add more.
    EXPECT_GE(pairs, 2);
    // The lookup has this kind only when it is read inside a feature. Read at the top level it
    // would be of the other kind, so one is expected although the file is included twice.
    EXPECT_EQ(1, lookups);
    // One each from rules.fea, more.fea and the block ss01.
    EXPECT_GE(subs, 3);
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
    // A featureNames block of nothing at all stays an error.
    fcx = ped_ctx_alloc();
    PedStmtList_init(&l);
    // An array, so that sizeof gives its length; the 1 taken off is the closing zero byte, which
    // is not part of the text.
    const char empty[] = "feature ss01 { featureNames { }; sub a by b; } ss01;\n";
    ped_ctx_parse_text(fcx, "e.fea", empty, sizeof empty - 1, &l, ped_stmt_select);
    EXPECT_EQ(1u, ped_ctx_error_count(fcx));
    PedStmtList_exit(&l);
    ped_ctx_free(&fcx);
}

// An include inside a table block stands for entries of that table: each
// file is read as the entries of the block it stands in (with or without
// the ";" after it, beside entries of the block's own, or alone), with no
// error; entries of another table in an included file are an error, and a
// block of nothing at all stays one.
TEST(PedInclude, InsideTableBlocks)
{
    TempTree t;
    // The entries are valid for the block of that tag, and context is the value that an include
    // statement in such a block must carry.
    struct Table {
        const char *tag, *entries;
        int32_t context;
    };
    const Table tables[] = {
        {"GDEF", "GlyphClassDef [a], , [acute], ;\nAttach a 1;\n", PED_INC_GDEF},
        {"name", "nameid 9 \"Designer\";\nnameid 9 1 \"Designer Mac\";\n", PED_INC_NAME},
        {"OS/2", "FSType 0;\nVendor \"ZYN \";\nTypoAscender 800;\n", PED_INC_OS_2},
        {"hhea", "Ascender 900;\nCaretOffset 0;\n", PED_INC_HHEA},
        {"head", "FontRevision 1.5;\n", PED_INC_HEAD},
        {"vhea", "VertTypoAscender 500;\n", PED_INC_VHEA},
        {"vmtx", "VertOriginY a 800;\n", PED_INC_VMTX},
        {"BASE", "HorizAxis.BaseTagList ideo romn;\nHorizAxis.BaseScriptList latn romn -120 0;\n", PED_INC_BASE},
        {"STAT", "ElidedFallbackNameID 2;\nDesignAxis wght 0 { name \"Weight\"; };\n", PED_INC_STAT},
    };
    std::string top = "languagesystem DFLT dflt;\n";
    std::vector<int32_t> want;
    for (const Table &tb : tables) {
        std::string file = tb.tag;
        // "OS/2" becomes "OS2", because the slash would otherwise make the name a path into a
        // folder that doesn't exist.
        file.erase(std::remove(file.begin(), file.end(), '/'), file.end());
        t.write(t.root + "/" + file + ".fea", tb.entries);
        // Alone with its ";", then without one before entries of the
        // block's own (the file's entries again).
        top += std::string("table ") + tb.tag + " {\n include(" + file + ".fea);\n} " + tb.tag + ";\n";
        // The include has no semicolon here, and the block goes on with entries of its own. They
        // are the same text as the file's, which is known to be valid in this block.
        top += std::string("table ") + tb.tag + " {\n include(" + file + ".fea)\n" + tb.entries + "} " + tb.tag +
               ";\n";
        // Twice, once for each of the two blocks just written. The order of want is the order of
        // the includes in the text.
        want.push_back(tb.context);
        want.push_back(tb.context);
    }
    // A name table's include that holds GDEF entries.
    t.write(t.root + "/wrong.fea", "GlyphClassDef [a], , , ;\n");
    const std::string wrong = "table name {\n include(wrong.fea);\n} name;\n";
    // First without the wrong file, where no error at all is allowed, and then with it, where
    // exactly one is. Without the first round an error of another block could hide behind the
    // expected one.
    for (const bool withWrong : {false, true}) {
        t.write(t.root + "/top.fea", top + (withWrong ? wrong : ""));
        const ParsedWithIncludes p(t.root + "/top.fea");
        const PedStmtList &l = p.l;
        PedFctx *fcx = p.fcx;
        ASSERT_EQ(0, p.parsed);
        EXPECT_EQ(0, p.included);
        std::vector<int32_t> values;
        for (size_t i = 0; i < l.count; ++i)
            if (l.entries[i].type == PED_INCLUDE)
                values.push_back(l.entries[i].value);
        std::vector<int32_t> expected = want;
        // The include of the wrong file is itself valid and is reported like the others, with the
        // context of the name table it stands in.
        if (withWrong)
            expected.push_back(PED_INC_NAME);
        // Compares the whole sequence, so a missing include or one with the context of a
        // neighbouring block fails.
        EXPECT_EQ(expected, values);
        if (!withWrong) {
            EXPECT_EQ(0u, ped_ctx_error_count(fcx)) << g_msgs;
        } else {
            ASSERT_EQ(1u, ped_ctx_error_count(fcx)) << g_msgs;
            char buf[512];
            // Found at the first character of the included file, under that file's name and not
            // the including one's.
            EXPECT_NE(nullptr, strstr(ped_error_format(fcx, ped_ctx_error_at(fcx, 0), buf, sizeof buf),
                                      "wrong.fea:1:1"))
                << buf;
        }
    }
    // Blocks of nothing at all stay errors.
    for (const char *empty : {"table OS/2 { } OS/2;\n", "table name { } name;\n", "table hhea { } hhea;\n",
                              "table BASE { } BASE;\n"}) {
        PedFctx *fcx = ped_ctx_alloc();
        PedStmtList l;
        PedStmtList_init(&l);
        ped_ctx_parse_text(fcx, "e.fea", empty, strlen(empty), &l, ped_stmt_select);
        EXPECT_EQ(1u, ped_ctx_error_count(fcx)) << empty;
        PedStmtList_exit(&l);
        ped_ctx_free(&fcx);
    }
}

// Checks each reason for not following an include. In each case the file around it parses
// normally; only the reading of the includes returns 5, and it leaves one error that names the
// reason.
TEST(PedInclude, Refusals)
{
    TempTree t;
    // The class @X exists only in this file, so its name in the list would show that the file was
    // read after all.
    t.write(t.outside + "/secret.fea", "@X = [x];\n");
    t.write(t.root + "/cycle.fea", "include(cycle.fea);\n");
    // The link lies inside the root but leads out of it. It is refused only if the path is judged
    // by where it really ends and not by how it is written.
    ASSERT_EQ(0, symlink((t.outside + "/secret.fea").c_str(), (t.root + "/link.fea").c_str()));
    // A chain of 17 nested includes.
    for (int i = 0; i < 18; ++i)
        t.write(t.root + "/n" + std::to_string(i) + ".fea",
                i < 17 ? "include(n" + std::to_string(i + 1) + ".fea);\n" : "@LAST = [z];\n");
    struct Case {
        const char *text;
        const char *error; // recorded error text
    };
    // Kept in a variable of its own because the table below stores only a pointer to its
    // characters.
    std::string abs = "include(" + t.outside + "/secret.fea);\n";
    const Case cases[] = {
        {abs.c_str(), "outside"},
        {"include(../outside/secret.fea);\n", "outside"},
        {"include(link.fea);\n", "outside"},
        {"include(cycle.fea);\n", "forms a cycle"},
        {"include(n0.fea);\n", "nested too deeply"},
        {"include(missing.fea);\n", "can't be read"},
    };
    // Each round uses a new context, so the error count starts from 0 and the nesting of an
    // earlier case has no effect.
    for (const Case &c : cases) {
        t.write(t.root + "/top.fea", c.text);
        ped_init(collectMsg);
        g_msgs.clear();
        PedFctx *fcx = ped_ctx_alloc();
        PedStmtList l;
        PedStmtList_init(&l);
        // Returns 0 even where the include is to be refused, since this call only records it as a
        // statement.
        ASSERT_EQ(0, ped_ctx_parse_file(fcx, (t.root + "/top.fea").c_str(), &l, ped_stmt_select));
        EXPECT_EQ(5, ped_ctx_parse_includes(fcx, t.root.c_str(), &l, ped_stmt_select)) << c.text;
        // One error also for the chain and the cycle: the refusal stops at the point where it
        // occurs and is not reported again on each level above it.
        ASSERT_EQ(1u, ped_ctx_error_count(fcx)) << c.text;
        const PedError *e = ped_ctx_error_at(fcx, 0);
        EXPECT_NE(nullptr, strstr(e->text, c.error)) << e->text;
        // The error is placed at the include statement, which begins its line in each of these
        // files.
        EXPECT_EQ(1, e->column);
        // Nothing of the refused file was read.
        for (size_t i = 0; i < l.count; ++i)
            if (l.entries[i].type == PED_GCLASS_ASSIGN) {
                // The names that mark the outside file and the end of the chain. The other files
                // of a chain may have been read up to the limit, so only these two are tested for.
                EXPECT_STRNE("@X", siString(ped_ctx_strings(fcx), l.entries[i].sid));
                EXPECT_STRNE("@LAST", siString(ped_ctx_strings(fcx), l.entries[i].sid));
            }
        if (strcmp(c.error, "outside") == 0) {
            // The text quotes the root as it was passed in, so the reader of the message sees
            // which folder the include had to stay in.
            std::string want = "outside \"" + t.root + "\" refused";
            EXPECT_NE(nullptr, strstr(e->text, want.c_str())) << e->text;
            char buf[512];
            // Asking for the path alone gives the same refusal, with a code of its own, 2. Entry 0
            // is the include of top.fea, its only statement besides the semicolon.
            EXPECT_EQ(2, ped_ctx_include_path(fcx, &l.entries[0], t.root.c_str(), buf, sizeof buf));
        }
        EXPECT_NE(std::string::npos, g_msgs.find("[WARNING] Parser message: include")) << g_msgs;
        PedStmtList_exit(&l);
        ped_ctx_free(&fcx);
    }
}

} // namespace

} // namespace test_pedfeat
} // namespace
