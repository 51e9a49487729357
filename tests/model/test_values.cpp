// Value nodes: creation and update by name, setters with their range and
// format errors, change notification up to the file node, access by path
// and copying into structure fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "qttesthelpers.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_values {

using namespace velmotest;

namespace {
using velmotest::captureOut;
// The smallest tree the value tests need: a file node with one structure "s" below it, so the
// paths in messages start with "/s/".
struct Tree
{
    TestFile f;
    NamedStruct *s;
    Tree()
    {
        // The name has to be in place before childNodes() runs, since the lookup below expects a
        // node called "s". The static_cast checks nothing, so the name must stand for a structure
        // and not a list.
        f.names = {"s"};
        f.childNodes(3);
        s = static_cast<NamedStruct *>(f.getChildNode("s"));
        s->setChildrenBuilt(true);
    }
};
} // namespace


TEST(Values, UpdateByNameReusesTheNode)
{
    Tree t;
    QZYNffValue *v = t.s->updateINumber("Version", 15, 65536, false, 1);
    EXPECT_EQ(v->value(), "1.000");
    EXPECT_EQ(v->inumber(), 65536);
    EXPECT_EQ(v->ownAccess(), 1);
    // A second update under the same name changes the existing node, so pointers held by callers
    // stay valid. 98304 / 65536 gives the 1.500 read through the old pointer.
    QZYNffValue *again = t.s->updateINumber("Version", 15, 98304, false, 1);
    EXPECT_EQ(again, v);
    EXPECT_EQ(v->value(), "1.500");
    QZYNffValue *txt = t.s->updateValue("name", "'abc'", 0);
    EXPECT_EQ(txt->value(), "'abc'");
    // value() keeps the apostrophes for display, while flvalue() gives the bare characters.
    EXPECT_STREQ(txt->flvalue(), "abc");
    // The size is passed separately because the data may hold zero bytes, which would end a C
    // string early; they are displayed as spaces.
    QZYNffValue *b = t.s->updateFLValue("tag", 4, "AB\0\0", 0);
    EXPECT_EQ(b->value(), "'AB  '");
    QZYNffValue *fl = t.s->updateFNumber("f", 18, 0.5, 0);
    EXPECT_EQ(fl->value(), "0.5");
    EXPECT_EQ(t.s->getChildNode<QZYNffValue>("f"), fl);
    EXPECT_EQ(t.s->getChildNode<QZYNffValue>("nothing"), nullptr);
}

TEST(Values, RangeErrorsAndFallbacks)
{
    Tree t;
    QZYNffValue *c = t.s->updateINumber("c", 3, 5, false, 0);
    // The numeric setter refuses what the type can't hold and keeps the old 5. The text setter
    // below accepts the same 200 as the unsigned spelling of a byte and stores 200 - 256 = -56
    // without a message.
    std::string out = captureOut([&] { c->setINumber(200); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/c\" value 200 out of range (-128 - 127).\n");
    EXPECT_EQ(c->inumber(), 5);
    out = captureOut([&] { c->setValue("200"); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(c->inumber(), -56);
    QZYNffValue *h = t.s->updateINumber("h", 10, 1, true, 0);
    // A node created with the hexadecimal flag reports both the value and its limits in
    // hexadecimal; the refused number appears at 64 bits, hence sixteen digits for -2.
    out = captureOut([&] { h->setINumber(-2); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/h\" value 0xfffffffffffffffe out of range (0x0000 - 0xffff).\n");
    QZYNffValue *u = t.s->updateINumber("u", 10, 1, false, 0);
    out = captureOut([&] { u->setINumber(70000); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/u\" value 70000 out of range (0 - 65535).\n");
    QZYNffValue *d = nullptr;
    // The constructor can't refuse, so an out-of-range start value is reported and replaced by the
    // lowest valid date. It runs inside the capture because the message comes from construction
    // itself.
    out = captureOut([&] { d = new QZYNffValue(t.s, 16, 0, false, "date", 0); });
    EXPECT_NE(out.find("out of range"), std::string::npos);
    EXPECT_EQ(uint32_t(d->inumber()), 2082844800u);
    out = captureOut([&] { d->setValue("yesterday"); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/date\" invalid date/time string \"yesterday\".\n");
    out = captureOut([&] { u->setValue("x1"); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/u\" invalid integer number format \"x1\".\n");
    QZYNffValue *f = t.s->updateFNumber("f", 18, 1.0, 0);
    out = captureOut([&] { f->setValue("abc"); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/f\" invalid floating point number format \"abc\".\n");
    // 1e300 is a valid double but exceeds the float range of type 18, so the node keeps 1.0.
    out = captureOut([&] { f->setFNumber(1e300); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/f\" floating point value 1e+300 out of range.\n");
    EXPECT_EQ(f->fnumber(), 1.0);
    QZYNffValue *s = t.s->updateFLValue("s", 4, "abcd", 0);
    // Too long a text is an error for a node, whereas the validator's value() just cuts it.
    out = captureOut([&] { s->setValue("'abcde'"); });
    EXPECT_EQ(out, "[ERROR] Node \"/s/s\" string \"'abcde'\" has more than 4 characters.\n");
}

TEST(Values, ChangeNotificationReachesTheFile)
{
    Tree t;
    QZYNffValue *v = t.s->updateINumber("n", 13, 7, false, 0);
    // Setting the number already held is no change: no note is printed and the file stays
    // unchanged.
    std::string out = captureOut([&] { v->changeINum(7); });
    EXPECT_EQ(out, "");
    EXPECT_FALSE(t.f.changed());
    // A change made by path with notification on marks the structure and the file and prints one
    // note naming both the file and the node.
    out = captureOut([&] { t.f.changeINumber("s/n", 8, true); });
    EXPECT_EQ(out, "[NOTE] \"test.otf\" has been changed at \"/s/n\".\n");
    EXPECT_TRUE(t.f.changed());
    EXPECT_TRUE(t.s->isModified());
    EXPECT_EQ(v->inumber(), 8);
    // Both flags are lowered first, so that what is seen next comes from the following call alone.
    t.f.resetChangedFlag();
    v->setModified(false);
    // With notification off, the node is marked modified even though the number is still 8, but
    // neither the file's flag nor a note follows.
    out = captureOut([&] { t.f.changeINumber("s/n", 8, false); });
    EXPECT_EQ(out, "");
    EXPECT_TRUE(v->isModified());
    EXPECT_FALSE(t.f.changed());

    QZYNffValue *txt = t.s->updateValue("txt", "x", 0);
    t.f.changeINumber("s/txt", 5, true); // not an integer value: nothing
    EXPECT_EQ(txt->value(), "x");
    out = captureOut([&] { t.f.changeValue("s/txt", "y", true); });
    EXPECT_EQ(txt->value(), "y");
    QZYNffValue *fl = t.s->updateFNumber("fl", 19, 1.0, 0);
    // A leading slash in the path makes no difference to the lookup.
    captureOut([&] { t.f.changeFNumber("/s/fl", 2.5, true); });
    EXPECT_EQ(fl->fnumber(), 2.5);

    // Starts true, so the false checked below must have been written by findValue(). The text
    // tells a node without a value ("noval") from a path that leads nowhere ("none").
    bool ok = true;
    EXPECT_EQ(t.f.findValue("s", &ok), "noval");
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.f.findValue("nowhere", &ok), "none");
    EXPECT_EQ(t.f.findValue("s/n", &ok), "8");
    EXPECT_TRUE(ok);
    EXPECT_EQ(t.f.findINumber("s/n", &ok), 8);
    // No conversion between kinds: asking the floating point 2.5 for an integer gives 0 and a
    // false ok, not 2.
    EXPECT_EQ(t.f.findINumber("s/fl", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.f.findFNumber("s/fl", &ok), 2.5);
    EXPECT_TRUE(QZYNff::isNodeINumber(v));
    EXPECT_FALSE(QZYNff::isNodeINumber(txt));
    EXPECT_TRUE(QZYNff::isNodeFNumber(fl));
    EXPECT_FALSE(QZYNff::isNodeFNumber(nullptr));
}

// 65537 is displayed as 1.000, which reads back as 65536. Switching the mode back and forth would
// lose the last bit if the node rebuilt its number from the text, so the loop repeats the switch
// and the stored number is checked afterwards.
TEST(Values, NumbersModeKeepsTheNumber)
{
    Tree t;
    QZYNffValue *v = t.s->updateINumber("fixed", 15, 65537, false, 0);
    EXPECT_EQ(v->value(), "1.000");
    // Restored by hand at the end, which works because EXPECT failures don't leave the function.
    // An ASSERT in between would return early and leave the process-wide mode changed.
    const int saved = QZYNValidator::NumMode;
    const bool savedFlag = QZYNValidator::bNumModeChanged;
    for (int i = 0; i < 3; ++i) {
        QZYNValidator::NumMode = 2;
        QZYNValidator::bNumModeChanged = true;
        EXPECT_EQ(v->value(), "0x00010001");
        QZYNValidator::NumMode = 0;
        EXPECT_EQ(v->value(), "1.000");
    }
    EXPECT_EQ(v->inumber(), 65537);
    QZYNValidator::NumMode = saved;
    QZYNValidator::bNumModeChanged = savedFlag;
    // The node's own flag gives hexadecimal text once the process-wide mode is back to its saved
    // value.
    v->setHex(true);
    EXPECT_TRUE(v->isHex());
    EXPECT_EQ(v->value(), "0x00010001");
}

TEST(Values, MoveIntoStructureFields)
{
    Tree t;
    QZYNffValue *s = t.s->updateFLValue("s", 4, "wxyz", 0);
    s->setValue("'ab'");
    char buf[4];
    EXPECT_TRUE(QZYNff::moveValue(buf, s, 4));
    // The field holds exactly four characters, padded with spaces and without a terminator, so the
    // string is built with an explicit length.
    EXPECT_EQ(std::string(buf, 4), "ab  ");
    QZYNffValue *l = t.s->updateINumber("l", 13, -2, false, 0);
    int16_t small = 0;
    // The size of the type decides, not the number: -2 would fit in two bytes, but a four-byte
    // value is refused for a two-byte field.
    const std::string out = captureOut([&] { EXPECT_FALSE(QZYNff::moveValue(&small, l, 2)); });
    EXPECT_EQ(out, "[ERROR] The value of node \"/s/l\" cannot be stored: it takes 4 bytes, its field 2.\n");
    int32_t big = 0;
    EXPECT_TRUE(QZYNff::moveValue(&big, l, 4));
    EXPECT_EQ(big, -2);
    QZYNffValue *u = t.s->updateINumber("u", 10, 65535, false, 0);
    uint16_t us = 0;
    EXPECT_TRUE(QZYNff::moveValue(&us, u, 2));
    EXPECT_EQ(us, 65535);
    QZYNffValue *f = t.s->updateFNumber("f", 18, 1.25, 0);
    float fv = 0;
    EXPECT_TRUE(QZYNff::moveValue(&fv, f, 4));
    EXPECT_EQ(fv, 1.25f);
    // A null node counts as success and its size isn't checked, so callers may pass the result of
    // a failed lookup.
    EXPECT_TRUE(QZYNff::moveValue(&fv, nullptr, 99));
    QZYNffValue *txt = t.s->updateValue("t", "hello", 0);
    // moveValue() gets the address of the pointer and may replace it, so the text comes from the
    // heap, and the test frees whatever str points at afterwards.
    char *str = strdup("old");
    EXPECT_TRUE(QZYNff::moveValue(&str, txt));
    EXPECT_STREQ(str, "hello");
    std::free(str);
    // Exactly the five letters of "hello": with a size given, the text is copied into the array
    // and no room is needed for a terminator.
    char tb[5];
    EXPECT_TRUE(QZYNff::moveValue(tb, txt, 5));
    EXPECT_EQ(std::string(tb, 5), "hello");
}

TEST(Values, ListValueByIndex)
{
    TestFile f;
    f.names = {"L"};
    f.lists["L"] = 3;
    f.childNodes(3);
    RecordList *l = static_cast<RecordList *>(f.getChildNode("L"));
    l->fa->setINumber(0);
    // An index past the list's 3 entries and an unknown field name both give an empty text instead
    // of an error.
    EXPECT_EQ(l->value(9, "a"), "");
    EXPECT_EQ(l->value(2, "zz"), "");
}

} // namespace test_values
} // namespace
