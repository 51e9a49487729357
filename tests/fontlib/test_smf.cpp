/*
 * Writes small comma-separated element and stroke tables into the temporary directory, loads them
 * through the SMF reader and checks what comes back. One table places numbered elements in boxes
 * per character, the other gives the strokes of those elements; the element number joins the two.
 * The tests follow the data from parsing through box queries and scaling to assembled characters,
 * then write the tables out and read them again. Each test opens its own handle and releases it at
 * the end, since the loaded tables belong to the caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "libmessages.h"
#include "smf.h"
#include "smffixture.h"
#include "testfonts.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_smf {

namespace {

std::string fixture(const std::string &name, const std::string &text)
{
    // Reusing a name targets the same path, so tests that share a name such as s.smf must write
    // the text they need before opening it.
    std::string p = velmotest::tempDir() + "/" + name;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(velmotest::writeFile(p, text));
    return p;
}

// A row is the character code, the element count, then five columns per element: number, xmin,
// ymin, xmax, ymax. Two elements therefore need 2 + 2 * 5 = 12 columns. A leading x marks a
// hexadecimal code; the 20 in the second row is decimal.
const char *kElements = "x4e00,2,10,0,0,100,50,11,0,50,100,100\n"
                        "20,1,12,0,0,100,50\n";
// Elements 10 "ten", 11 "eleven" and 12 "flat", shared with the navigator tests.
const char *const kStrokes = velmotest::kSmfStrokes;

} // namespace

TEST(Smf, ReadsBothFiles)
{
    SMF_data *p = opensmfc_(fixture("e.smf", kElements).c_str(), fixture("s.smf", kStrokes).c_str(), 0, 0);
    ASSERT_NE(p, nullptr);
    // Counts are checked with ASSERT so that a short table ends the test before the array accesses
    // below it.
    ASSERT_EQ(p->CharElement.num_chars, 2);
    const SMFChar &c = p->CharElement.smfchar[0];
    EXPECT_EQ(c.charnumber, 0x4E00);
    ASSERT_EQ(c.num_elements, 2);
    EXPECT_EQ(c.smfelement[0].number, 10);
    EXPECT_EQ(c.smfelement[0].xmax, 100);
    EXPECT_EQ(c.smfelement[0].ymax, 50);
    EXPECT_EQ(c.smfelement[1].ymin, 50);
    EXPECT_EQ(p->CharElement.smfchar[1].charnumber, 20);

    ASSERT_EQ(p->ElementStroke.num_elements, 3);
    const Element &e10 = p->ElementStroke.element[0];
    EXPECT_STREQ(e10.elementname, "ten");
    ASSERT_EQ(e10.number_of_strokes, 1);
    const Stroke &s = e10.stroke[0];
    EXPECT_EQ(s.strokenumber, 3);
    ASSERT_EQ(s.number_digs, 2);
    EXPECT_EQ(s.k[0], 12);
    EXPECT_EQ(s.k[1], 13);
    EXPECT_EQ(s.x[1], 20);
    // labels from the file
    const Stroke &s11 = p->ElementStroke.element[1].stroke[0];
    EXPECT_EQ(s11.k[0], 12);
    EXPECT_EQ(s11.x[1], 10);

    // Element 11 has the box 0..100 by 50..100, so it is 100 wide and 50 high. Limits equal to
    // that size give 3, and a width limit of 101 gives 0. An element the character does not use
    // gives 1, an unknown character 2.
    int32_t ch = 0x4E00, el = 11, dx = 100, dy = 50, ista = -1;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 3);
    dx = 101;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 0);
    el = 99;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 1);
    ch = 1;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 2);

    // The list joins the strokes of the character's elements in order: stroke 3 of element 10
    // comes first, then the two of element 11.
    int32_t list[8], n = -1;
    EXPECT_EQ(get_stroke_list(p, 0x4E00, list, &n, 8), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[2], 2);
    // a full list is an error status, not the end of the program
    {
        velmotest::LibMessages m;
        EXPECT_EQ(get_stroke_list(p, 0x4E00, list, &n, 2), 1);
        EXPECT_EQ(m.take(), "!!! *llist > maxlist !!! ");
    }
    // With room for two of the three strokes, the count stays at the two that fitted.
    EXPECT_EQ(n, 2);
    freeelementstrokesmf_(&p);
    EXPECT_EQ(p, nullptr);
    // The first call set p to null, so this one checks that releasing an empty handle does no
    // harm.
    freeelementstrokesmf_(&p);

    // a box 30 wide and 40 high reaches the limits (30, 40) but not (31, 40)
    p = opensmfc_(fixture("e3.smf", "x4e01,1,10,5,5,35,45\n").c_str(), fixture("s.smf", kStrokes).c_str(), 0, 0);
    ASSERT_NE(p, nullptr);
    ch = 0x4E01, el = 10, dx = 30, dy = 40;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 3);
    dx = 31;
    iselementinchar_(&p, &ch, &el, &dx, &dy, &ista);
    EXPECT_EQ(ista, 0);
    freeelementstrokesmf_(&p);
}

TEST(Smf, FormatErrors)
{
    // One handle serves all the calls below, so a rejected file must leave it fit for the next
    // open.
    SMF_data *p = getsmfdataptr_(nullptr);
    ASSERT_NE(p, nullptr);
    // Two elements are announced but the row has 11 columns instead of 12.
    EXPECT_EQ(openelementsmf(p, fixture("bad1", "x4e00,2,10,0,0,100,50,11,0,50,100\n").c_str()), 1);
    EXPECT_EQ(openelementsmf(p, fixture("bad2", "x4e00\n").c_str()), 1);
    EXPECT_EQ(openelementsmf(p, fixture("bad3", "x" + std::string(1200, '1') + ",0\n").c_str()), 1);
    // A character with no elements is valid and still counts as an entry.
    EXPECT_EQ(openelementsmffor_(&p, fixture("ok", "x41,0\n").c_str()), 0);
    EXPECT_EQ(p->CharElement.num_chars, 1);
    {
        velmotest::LibMessages m;
        EXPECT_EQ(openelementsmf(p, (velmotest::tempDir() + "/missing").c_str()), 1);
        EXPECT_NE(m.errors.find("cannot open input file "), std::string::npos) << m.errors;
    }
    EXPECT_EQ(openstrokesmf(p, fixture("sb1", "10,ten\n").c_str()), 1);
    EXPECT_EQ(openstrokesmf(p, fixture("sb2", "10,ten,2\n3,2,5,5,20,20\n").c_str()), 1);   // missing line
    // Two points need 2 + 2 * 2 = 6 columns without labels; this line has five.
    EXPECT_EQ(openstrokesmf(p, fixture("sb3", "10,ten,1\n3,2,5,5,20\n").c_str()), 1);      // column count
    EXPECT_EQ(openstrokesmf(p, fixture("sb4", "10,ten,99999999\n3,1,5,5\n").c_str()), 1); // count
    // A point count whose 3 * m wraps to 2 in 32 bits on a four-column line:
    // it crashed the reader (three arrays of m entries read far past the line).
    EXPECT_EQ(openstrokesmf(p, fixture("sb5", "10,ten,1\n7,1431655766,1,2\n").c_str()), 1);
    // This count and the next are the two ends of the signed 32-bit range.
    EXPECT_EQ(openstrokesmf(p, fixture("sb6", "10,ten,1\n7,2147483647,1,2\n").c_str()), 1);
    EXPECT_EQ(openstrokesmf(p, fixture("sb7", "10,ten,1\n7,-2147483648,1,2\n").c_str()), 1);
    freeelementstrokesmf_(&p);

    velmotest::LibMessages m;
    // The stroke table is good here, so the null result comes from the element table alone.
    EXPECT_EQ(opensmfc_(fixture("bad4", "1\n").c_str(), fixture("s.smf", kStrokes).c_str(), 0, 0), nullptr);
    EXPECT_EQ(m.errors, " Cannot open element smf file, exiting.\n");
}

TEST(Smf, ScalingModes)
{
    float x[] = {5, 20, 10}, y[] = {0, 10, 5};
    // Mode 1 stretches each axis on its own: x runs from 5 to 20, so 10 lands at (10 - 5) / 15 *
    // 100 = 33.3.
    scalesmfc(1, 3, x, y, 0, 100, 0, 50);
    EXPECT_NEAR(x[0], 0, 1e-4);
    EXPECT_NEAR(y[0], 0, 1e-4);
    EXPECT_NEAR(x[1], 100, 1e-4);
    EXPECT_NEAR(y[1], 50, 1e-4);
    EXPECT_NEAR(x[2], 100.0 / 3, 1e-3);
    EXPECT_NEAR(y[2], 25, 1e-4);

    float x2[] = {5, 20, 10}, y2[] = {0, 10, 5};
    // Mode 2 uses one factor for both axes, the smaller of 100 / 15 and 50 / 10, which is 5. The
    // width becomes 75 and the spare 25 is split evenly, so x starts at 12.5 and 10 lands at 12.5
    // + 5 * 5 = 37.5.
    scalesmfc(2, 3, x2, y2, 0, 100, 0, 50);
    EXPECT_NEAR(x2[0], 12.5, 1e-4);
    EXPECT_NEAR(y2[0], 0, 1e-4);
    EXPECT_NEAR(x2[1], 87.5, 1e-4);
    EXPECT_NEAR(y2[1], 50, 1e-4);
    EXPECT_NEAR(x2[2], 37.5, 1e-4);
    EXPECT_NEAR(y2[2], 25, 1e-4);

    // Points of equal x have no width to divide by; they go to the middle of the target range.
    float x3[] = {7, 7}, y3[] = {0, 10};
    scalesmfc(1, 2, x3, y3, 0, 100, 0, 50);
    EXPECT_NEAR(x3[0], 50, 1e-4);
    EXPECT_NEAR(x3[1], 50, 1e-4);
}

TEST(Smf, AssemblesCharacters)
{
    SMF_data *p = opensmfc_(fixture("e.smf", kElements).c_str(), fixture("s.smf", kStrokes).c_str(), 0, 0);
    ASSERT_NE(p, nullptr);
    int32_t st = -1;
    SMFCHAR *c = getsmfchar(p, 0x4E00, &st);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(st, 0);
    ASSERT_EQ(c->zqtot, 5);
    ASSERT_EQ(c->num_elements, 2);
    // Point ranges are zero-based with an inclusive end: element 10 owns points 0 and 1, element
    // 11 points 2 to 4, five in all.
    EXPECT_EQ(c->element_anf[1], 2);
    EXPECT_EQ(c->element_end[1], 4);
    EXPECT_STREQ(c->element_name[1], "eleven");
    // element 10's stroke (5,5)-(20,20) fills its box 0..100 x 0..50
    EXPECT_NEAR(c->x[0], 0, 1e-4);
    EXPECT_NEAR(c->y[1], 50, 1e-4);
    EXPECT_NEAR(c->y[2], 50, 1e-4); // element 11 in y 50..100
    freesmfchar(&c);
    EXPECT_EQ(c, nullptr);

    int32_t ch = 20;
    c = getsmfchar_(&p, &ch, &st);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->x[2], 100.0 / 3, 1e-3);
    freesmfchar(&c);

    EXPECT_EQ(getsmfchar(p, 77, &st), nullptr);
    EXPECT_EQ(st, 1);
    {
        velmotest::LibMessages m;
        EXPECT_EQ(getsmfchar(nullptr, 77, &st), nullptr);
        EXPECT_EQ(m.take(), "SMF seems not to be open. ");
    }
    freeelementstrokesmf_(&p);

    // missing element, too many points
    std::string big = "10,big,1\n1,501";
    for (int i = 0; i < 501; ++i)
        big += ",1,1";
    p = opensmfc_(fixture("e2.smf", "x30,1,99,0,0,10,10\nx31,1,10,0,0,10,10\n").c_str(),
                  fixture("s2.smf", big + "\n").c_str(), 0, 0);
    ASSERT_NE(p, nullptr);
    velmotest::LibMessages m;
    EXPECT_EQ(getsmfchar(p, 0x30, &st), nullptr);
    EXPECT_EQ(st, 3);
    EXPECT_EQ(getsmfchar(p, 0x31, &st), nullptr);
    EXPECT_EQ(st, 2);
    // Both failures report into the same capture, so the texts arrive joined in call order.
    EXPECT_EQ(m.take(),
              "Element not found in stroke smf file: 99\nToo many digs in SMF char.");
    freeelementstrokesmf_(&p);
}

TEST(Smf, WrittenTablesReadBackEqual)
{
    SMF_data *p = opensmfc_(fixture("e.smf", kElements).c_str(), fixture("s.smf", kStrokes).c_str(), 0, 0);
    ASSERT_NE(p, nullptr);
    std::string dir = velmotest::tempDir();
    EXPECT_EQ(printelementsmf(p, dir.c_str()), 0);
    EXPECT_EQ(printstrokesmf(p, dir.c_str()), 0);
    EXPECT_EQ(printelementsmf(p, nullptr), 1);
    // Codes are written in hexadecimal whatever form they were read in: decimal 20 becomes x14.
    EXPECT_EQ(velmotest::readFile(dir + "/e.new"), "x4e00,2,10,0,0,100,50,11,0,50,100,100\nx14,1,12,0,0,100,50\n");
    SMF_data *q = opensmfc_((dir + "/e.new").c_str(), (dir + "/s.new").c_str(), 0, 0);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->ElementStroke.num_elements, p->ElementStroke.num_elements);
    for (int32_t i = 0; i < p->ElementStroke.num_elements; ++i) {
        const Element &a = p->ElementStroke.element[i], &b = q->ElementStroke.element[i];
        EXPECT_STREQ(a.elementname, b.elementname);
        // Equal counts are required before indexing, since the loops run to the sizes in p while
        // also reading q.
        ASSERT_EQ(a.number_of_strokes, b.number_of_strokes);
        for (int32_t s = 0; s < a.number_of_strokes; ++s) {
            ASSERT_EQ(a.stroke[s].number_digs, b.stroke[s].number_digs);
            for (int32_t d = 0; d < a.stroke[s].number_digs; ++d) {
                EXPECT_EQ(a.stroke[s].k[d], b.stroke[s].k[d]);
                EXPECT_EQ(a.stroke[s].x[d], b.stroke[s].x[d]);
                EXPECT_EQ(a.stroke[s].y[d], b.stroke[s].y[d]);
            }
        }
    }
    EXPECT_EQ(q->CharElement.smfchar[1].charnumber, 20);
    // Unlike printelementsmf, which gets a directory, this call names the output file itself.
    EXPECT_EQ(printelementsmfnew(q, (dir + "/copy.txt").c_str()), 0);
    EXPECT_EQ(velmotest::readFile(dir + "/copy.txt"), velmotest::readFile(dir + "/e.new"));

    // Sorting reorders the tables in place, so it comes after the comparisons that rely on file
    // order. Code 20 moves ahead of 0x4E00.
    sortelementsmf(&p->CharElement);
    EXPECT_EQ(p->CharElement.smfchar[0].charnumber, 20);
    sortstrokesmf(&p->ElementStroke);
    EXPECT_EQ(p->ElementStroke.element[2].elementnumber, 12);
    freeelementstrokesmf_(&p);
    freeelementstrokesmf_(&q);
}

} // namespace test_smf
} // namespace
