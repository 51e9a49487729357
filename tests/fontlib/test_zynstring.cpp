/*
 * Checks byte strings, cursors that mark a range of a string by position and size, and a stack
 * that collects edits before running them. Nearly every case builds a string, places cursors on it
 * by offsets, runs one operation and compares the selected or whole text through the text()
 * helpers. Offsets count bytes from 0 and a range excludes its end, so expected positions can be
 * counted off the literals. A replacement changes the string under its cursors, so later steps in
 * a test depend on the earlier ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "testfonts.h"
#include "zynstring.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zynstring {

namespace {

std::string text(const ZynString *s)
{
    // An emptied string has a null ptr, so the size test keeps null from reaching the std::string
    // constructor.
    return s->size ? std::string(s->ptr, s->size) : std::string();
}

std::string text(const ZynCursor *c)
{
    return c->size ? std::string(zyncrsPtr(c), c->size) : std::string();
}

struct Str {
    ZynString s;
    explicit Str(const char *t = nullptr)
    {
        zynstrInit(&s);
        zynstrAppendC(&s, t);
    }
    ~Str() { zynstrExit(&s); }
};

} // namespace

TEST(ZynString, StatusAndBasics)
{
    EXPECT_EQ(zynstrStatus(nullptr), ZYNSTR_DATA_ERROR);
    EXPECT_EQ(zynstrStatusClear(nullptr), ZYNSTR_DATA_ERROR);
    EXPECT_FALSE(zynstrStatusOk(nullptr));
    Str a("abc");
    EXPECT_EQ(zynstrSize(&a.s), 3u);
    EXPECT_EQ(zynstrAt(&a.s, 2), 'c');
    EXPECT_EQ(zynstrAt(&a.s, 3), -1);
    EXPECT_EQ(zynstrStatusSet(&a.s, 2), 2);
    EXPECT_FALSE(zynstrStatusOk(&a.s));
    EXPECT_EQ(zynstrAppendC(&a.s, "x"), &a.s); // resizing clears the status
    EXPECT_TRUE(zynstrStatusOk(&a.s));
    // Source and destination share one buffer here, which may move while it grows from 4 to 8
    // bytes.
    EXPECT_EQ(zynstrAppendS(&a.s, &a.s), &a.s); // appending itself
    EXPECT_EQ(text(&a.s), "abcxabcx");
    ASSERT_NE(zynstrResize(&a.s, 10), nullptr);
    EXPECT_EQ(zynstrAt(&a.s, 9), 0);
    // Success is told by the return value, since the buffer pointer itself becomes null at size 0.
    ASSERT_NE(zynstrResize(&a.s, 0), nullptr);
    EXPECT_EQ(a.s.ptr, nullptr);

    ZynString *p = zynstrAlloc();
    ASSERT_NE(p, nullptr);
    char *bytes = static_cast<char *>(malloc(4));
    memcpy(bytes, "wxyz", 4);
    zynstrAttach(p, bytes, 4);
    EXPECT_EQ(text(p), "wxyz");
    char *out = nullptr;
    size_t n = 0;
    // Detaching hands back the very buffer that was attached and leaves the string empty, so the
    // caller has to free it.
    zynstrDetach(p, &out, &n);
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(zynstrSize(p), 0u);
    free(out);
    zynstrAppendC(p, "kept until freed");
    zynstrFree(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(ZynString, TidyLineEnds)
{
    ZynString s;
    zynstrInit(&s);
    // The length 6 leaves out the terminating zero; \r\n shrinks to one \n and the lone \r becomes
    // \n, giving 5 bytes.
    zynstrAttach(&s, strdup("A\r\nB\rD"), 6);
    ASSERT_EQ(zynstrTidy(&s), &s);
    EXPECT_EQ(text(&s), "A\nB\nD");
    zynstrExit(&s);
}

TEST(ZynString, LoadAndSave)
{
    std::string dir = velmotest::tempDir();
    Str a("x\r\ny");
    EXPECT_EQ(zynstrSave(&a.s, (dir + "/f.txt").c_str()), 0);
    EXPECT_EQ(zynstrSave(nullptr, (dir + "/f.txt").c_str()), ZYNSTR_DATA_ERROR);
    EXPECT_EQ(zynstrSave(&a.s, (dir + "/no/dir").c_str()), ZYNSTR_FILE_ERROR);
    // With null a new string is allocated; the final 1 tidies line ends, while 0 below returns the
    // saved bytes unchanged.
    ZynString *l = zynstrLoad(nullptr, (dir + "/f.txt").c_str(), 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(text(l), "x\ny");
    EXPECT_EQ(zynstrLoad(l, (dir + "/f.txt").c_str(), 0), l);
    EXPECT_EQ(text(l), "x\r\ny");
    // A failed load still returns the string, emptied, so only its status reveals the error.
    EXPECT_EQ(zynstrLoad(l, (dir + "/missing").c_str(), 0), l);
    EXPECT_EQ(zynstrSize(l), 0u);
    EXPECT_EQ(zynstrStatus(l), ZYNSTR_FILE_ERROR);
    zynstrFree(&l);
}

TEST(ZynCursor, Moves)
{
    Str a("0123456789");
    ZynCursor c;
    zyncrsMoveS(&c, &a.s);
    zyncrsMovePF(&c, 0, ZYNCRS_END);
    EXPECT_EQ(c.pos, 10u);
    EXPECT_EQ(c.size, 0u);
    zyncrsMovePF(&c, 2, ZYNCRS_BEGIN);
    zyncrsMovePF(&c, -3, ZYNCRS_POS);
    EXPECT_EQ(c.pos, 0u);
    zyncrsMovePF(&c, 4, ZYNCRS_POS | ZYNCRS_SELECT);
    EXPECT_EQ(text(&c), "0123");
    zyncrsMovePF(&c, 99, ZYNCRS_POS);
    EXPECT_EQ(c.pos, 10u);
    zyncrsMovePF(&c, 6, ZYNCRS_BEGIN);
    // Selecting backwards puts pos at the lower end: from 6 by -2 gives pos 4, size 2.
    zyncrsMovePF(&c, -2, ZYNCRS_POS | ZYNCRS_SELECT);
    EXPECT_EQ(text(&c), "45");

    zyncrsMoveSBE(&c, &a.s, 20, 30);
    EXPECT_EQ(c.pos, 10u);
    EXPECT_EQ(c.size, 0u);
    // An end before the begin gives an empty range at the begin, not a swapped one.
    zyncrsMoveSBE(&c, &a.s, 5, 2);
    EXPECT_EQ(c.pos, 5u);
    EXPECT_EQ(c.size, 0u);
    zyncrsMoveSF(&c, &a.s, ZYNCRS_SELECT);
    EXPECT_EQ(c.size, 10u);
    EXPECT_EQ(zyncrsAt(&c, 9), '9');
    EXPECT_EQ(zyncrsAt(&c, 10), -1);
    zyncrsMoveSF(&c, &a.s, ZYNCRS_END);
    EXPECT_EQ(c.pos, 10u);
}

TEST(ZynCursor, BracketsAndBlanks)
{
    Str a("a(bc)d");
    ZynCursor c;
    zyncrsMoveSF(&c, &a.s, ZYNCRS_SELECT);
    zyncrsMoveBracket(&c, '(', ')');
    EXPECT_EQ(text(&c), "bc");
    zyncrsMoveSBE(&c, &a.s, 0, 4); // no ) inside
    zyncrsMoveBracket(&c, '(', ')');
    EXPECT_EQ(c.pos, 0u);
    EXPECT_EQ(c.size, 4u);

    Str b("x\n   word  \r\nnext");
    zyncrsMoveSBE(&c, &b.s, 5, 9);
    ASSERT_EQ(text(&c), "word");
    // The word is alone on its line, so the range grows from 5..9 to 2..13, taking indentation and
    // line end but not the preceding \n.
    zyncrsMoveSpace(&c);
    EXPECT_EQ(text(&c), "   word  \r\n");

    Str lf("  word\nrest");
    zyncrsMoveSBE(&c, &lf.s, 2, 6);
    zyncrsMoveSpace(&c);
    EXPECT_EQ(text(&c), "  word\n");

    Str d("one word   two");
    zyncrsMoveSBE(&c, &d.s, 4, 8);
    // More text follows on the line, so only the blanks after the word are taken and the one
    // before it still separates "one" from "two".
    zyncrsMoveSpace(&c);
    EXPECT_EQ(text(&c), "word   ");

    Str e("x = word  \n");
    zyncrsMoveSBE(&c, &e.s, 4, 8);
    // Text precedes the word and only blanks follow, so blanks on both sides go but the \n stays
    // to end the line.
    zyncrsMoveSpace(&c);
    EXPECT_EQ(text(&c), " word  ");

    Str f("a\r\n \tword");
    zyncrsMoveSBE(&c, &f.s, 5, 9);
    zyncrsMoveSpaceBefore(&c);
    EXPECT_EQ(text(&c), "\r\n \tword");
}

TEST(ZynCursor, ContainsIntersectAndReplace)
{
    Str a("abcdefgh"), b("XYZUV");
    ZynCursor c1, c2, r;
    zyncrsMoveSBE(&c1, &a.s, 1, 5);
    zyncrsMoveSBE(&c2, &a.s, 5, 7);
    EXPECT_TRUE(zyncrsContains(&c1, &c1));
    zyncrsMoveSF(&r, &b.s, ZYNCRS_SELECT);
    EXPECT_FALSE(zyncrsContains(&r, &c1));
    // Ranges 1..5 and 5..7 merely touch: the result is empty but keeps its string. With a gap, as
    // in 6..7 below, pstr is null, so test pstr rather than size.
    zyncrsIntersect(&c1, &c2, &r);
    EXPECT_EQ(r.pstr, &a.s);
    EXPECT_EQ(r.pos, 5u);
    EXPECT_EQ(r.size, 0u);
    zyncrsMoveSBE(&c2, &a.s, 6, 7);
    zyncrsIntersect(&c1, &c2, &r);
    EXPECT_EQ(r.pstr, nullptr);

    ZynCursor old, neu;
    zyncrsMoveSBE(&old, &a.s, 2, 5); // cde
    zyncrsMoveSF(&neu, &b.s, ZYNCRS_SELECT);
    EXPECT_EQ(zyncrsReplace(&old, &neu), 0);
    EXPECT_EQ(text(&a.s), "abXYZUVfgh");
    EXPECT_EQ(old.pos, 2u);
    EXPECT_EQ(old.size, 5u);

    // a source on the same string goes through a copy
    zyncrsMoveSBE(&old, &a.s, 0, 2);
    zyncrsMoveSBE(&neu, &a.s, 7, 10);
    EXPECT_EQ(zyncrsReplace(&old, &neu), 0);
    EXPECT_EQ(text(&a.s), "fghXYZUVfgh");
    // The source cursor comes back moved from pos 7 to 0, so its earlier offset no longer holds
    // after the call.
    EXPECT_EQ(neu.pos, 0u);
    EXPECT_EQ(text(&neu), "fgh");
    ZynCursor none;
    zyncrsInit(&none);
    EXPECT_EQ(zyncrsReplace(&none, &neu), ZYNSTR_DATA_ERROR);

    // shrinking
    zyncrsMoveSBE(&old, &a.s, 3, 8);
    // A cursor without a string is valid as the source and means deletion, whereas as the target
    // it is a data error.
    zyncrsInit(&neu);
    EXPECT_EQ(zyncrsReplace(&old, &neu), 0);
    EXPECT_EQ(text(&a.s), "fghfgh");
}

TEST(ZynEditStack, AppliesBackToFront)
{
    Str a("0123456789abcdef");
    ZynStringEditStack *ses = zynsesAlloc();
    ASSERT_NE(ses, nullptr);
    ZynCursor o1, o2;
    zyncrsMoveSBE(&o1, &a.s, 10, 12); // "ab"
    zyncrsMoveSBE(&o2, &a.s, 2, 3);   // "2"
    EXPECT_EQ(zynsesPushC(ses, &o1, "<AB>"), 0);
    Str rep("[two]");
    EXPECT_EQ(zynsesPushS(ses, &o2, &rep.s), 0);
    EXPECT_EQ(zynsesSize(ses), 2u);
    EXPECT_EQ(zynsesPush(nullptr, &o1, &o2), ZYNSTR_DATA_ERROR);
    // Both cursors hold offsets into the unedited text. Running "[two]" first would shift "ab"
    // from 10 to 14; starting at the back leaves offset 2 valid.
    EXPECT_EQ(zynsesExec(ses), 0);
    EXPECT_EQ(text(&a.s), "01[two]3456789<AB>cdef");
    EXPECT_EQ(zynsesSize(ses), 0u);
    EXPECT_EQ(ses->clipboard.ptr, nullptr);
    EXPECT_EQ(zynsesExec(nullptr), 0);

    // sorting puts the later position last, so it is applied first
    ZynSec s1, s2;
    zynsecSet(&s1, &o1, nullptr, 0);
    zynsecSet(&s2, &o2, nullptr, 1);
    // Position decides the order: 10 sorts after 2 although s1 was given the lower last argument.
    EXPECT_GT(ZynSec_comp(&s1, &s2), 0);
    zynsesFree(&ses);
    EXPECT_EQ(ses, nullptr);
}

} // namespace test_zynstring
} // namespace
