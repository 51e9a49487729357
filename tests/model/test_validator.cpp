// The value validator: parsing, formatting, range checks, typing states
// and repairs for every value type; the process-wide numbers mode.
#include <gtest/gtest.h>

#include <QDateTime>
#include <climits>

#include "qzynvalidator.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_validator {

namespace {
// Holds the process-wide NumMode at m for one scope. The destructor puts the old value back even
// when a failed ASSERT leaves the test early, so later tests don't inherit the mode.
struct NumModeGuard
{
    // The initializer reads the old mode before the body overwrites it; assigning first would save
    // m itself and restore nothing.
    explicit NumModeGuard(int m) : saved(QZYNValidator::NumMode) { QZYNValidator::NumMode = m; }
    ~NumModeGuard() { QZYNValidator::NumMode = saved; }
    int saved;
};

// Builds a throwaway validator for one parse, so no mode or changed flag carries over between
// checks. Failure shows in ok alone, since 0 is also a valid result.
int parse(int type, const QString &text, bool *ok = nullptr, int mode = 1, unsigned len = 0)
{
    QZYNValidator v(nullptr, type, mode, len);
    return v.inumber(text, ok);
}

// Takes the text by value because validate() wants a modifiable QString and cursor position; the
// copy lets callers pass literals.
QValidator::State state(int type, QString text, int mode = 1, unsigned len = 0)
{
    QZYNValidator v(nullptr, type, mode, len);
    int pos = 0;
    return v.validate(text, pos);
}
} // namespace

// With length 0 the validator falls back on the length of its type (1, 2 and 4 bytes for types 4,
// 7 and 14), while the string type 2 keeps the 6 it is given.
TEST(Validator, ConstructionQueriesAndSlots)
{
    QZYNValidator c4(nullptr, 4, 1, 0), c7(nullptr, 7, 1, 0), c14(nullptr, 14, 1, 0), s2(nullptr, 2, 1, 6);
    EXPECT_EQ(c4.length(), 1u);
    EXPECT_EQ(c7.length(), 2u);
    EXPECT_EQ(c14.maxlength(), 4u);
    EXPECT_EQ(s2.maxlength(), 6u);
    EXPECT_EQ(QZYNValidator::defaultLengthByType(5), 0u);
    EXPECT_TRUE(c14.isSigned());
    EXPECT_FALSE(QZYNValidator(nullptr, 17, 1, 0).isSigned());
    EXPECT_TRUE(QZYNValidator(nullptr, 18, 1, 0).isFNumber());
    EXPECT_TRUE(s2.isFixedLengthString());
    EXPECT_TRUE(QZYNValidator(nullptr, 16, 1, 0).isDateTimeString());
    EXPECT_FALSE(c4.changed());
    // The changed flag follows real differences: setting the type or length already held leaves it
    // down, while going from mode 1 to mode 2 raises it.
    c4.setType(4);
    EXPECT_FALSE(c4.changed());
    c4.setMode(2);
    EXPECT_TRUE(c4.changed());
    c4.setChanged(false);
    c4.setLength(1);
    EXPECT_FALSE(c4.changed());
    QZYNValidator copy(c7);
    EXPECT_EQ(copy.type(), 7);
    EXPECT_FALSE(copy.changed());
    // Assignment compares too: taking over c7's equal settings leaves the flag down, and c14's
    // different type raises it.
    copy = c7;
    EXPECT_FALSE(copy.changed());
    copy = c14;
    EXPECT_TRUE(copy.changed());
    int lo, hi;
    QZYNValidator(nullptr, 16, 1, 0).range(lo, hi);
    // Date limits don't fit a signed int, so they travel as bit patterns and have to be compared
    // as unsigned.
    EXPECT_EQ(unsigned(lo), 2082844800u);
    EXPECT_EQ(unsigned(hi), 4294967294u);
}

// Type 9 counts 16384 to the unit and type 15 counts 65536, so "1.5" gives 24576 and 98304.
// Decimal text is a real number, clamped when too large: "2.5" would be 40960 and becomes 32767,
// as does "16384". Hexadecimal text is the raw stored number instead: 0x4000 is 16384, and 0xc000
// wraps to 49152 - 65536 = -16384.
TEST(Validator, F2Dot14AndFixed)
{
    struct { int type; const char *text; int expected; } cases[] = {
        {9, "1.5", 24576}, {9, "1", 16384}, {9, "2.5", 32767}, {9, "0x4000", 16384}, {9, "16384", 32767},
        {9, "-1", -16384}, {9, "0xc000", -16384}, {15, "1", 65536}, {15, "1.5", 98304}, {15, "0x18000", 98304},
        {15, "-2.25", -147456}};
    for (auto &c : cases) {
        bool ok = false;
        EXPECT_EQ(parse(c.type, c.text, &ok), c.expected) << c.type << " " << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
    EXPECT_EQ(QZYNValidator(nullptr, 9, 1, 0).value(16384), "1.000000");
    EXPECT_EQ(QZYNValidator(nullptr, 15, 1, 0).value(65536), "1.000");
    EXPECT_EQ(QZYNValidator(nullptr, 15, 2, 0).value(65536), "0x00010000");
    // 65537 is 1.0000153, which three decimals show as 1.000. The text therefore can't be parsed
    // back to the same number.
    EXPECT_EQ(QZYNValidator(nullptr, 15, 1, 0).value(65537), "1.000");
}

TEST(Validator, IntegerTypes)
{
    bool ok = false;
    // Type 3 also takes the unsigned spelling of a byte: 200 - 256 = -56. 300 fits neither reading
    // and comes back unwrapped, and validate() holds it at Intermediate so that typing can go on.
    EXPECT_EQ(parse(3, "200", &ok), -56);
    EXPECT_TRUE(ok);
    EXPECT_EQ(parse(3, "300", &ok), 300);
    EXPECT_EQ(state(3, "300"), QValidator::Intermediate);
    EXPECT_EQ(state(3, "-129"), QValidator::Intermediate);
    EXPECT_EQ(state(3, "-12"), QValidator::Acceptable);
    EXPECT_EQ(parse(6, "65535", &ok), -1);
    // Letters a to f make the text hexadecimal even without a 0x prefix.
    EXPECT_EQ(parse(10, "ff", &ok), 255);
    EXPECT_TRUE(ok);
    // A minus sign can never become right for an unsigned type, so it is Invalid and not merely
    // Intermediate.
    EXPECT_EQ(parse(10, "-5", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(state(10, "-5"), QValidator::Invalid);
    EXPECT_EQ(state(10, "12."), QValidator::Acceptable); // a real number rounds
    EXPECT_EQ(parse(10, "12.5", &ok), 13);
    EXPECT_EQ(state(10, "0x"), QValidator::Intermediate);
    EXPECT_EQ(state(10, "xyz"), QValidator::Invalid);
    // Unsigned 32-bit values are carried in an int: 4294967295 is stored as -1, and value() turns
    // it back into the unsigned text.
    EXPECT_EQ(parse(17, "4294967295", &ok), -1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(QZYNValidator(nullptr, 17, 1, 0).value(-1), "4294967295");
    EXPECT_TRUE(QZYNValidator(nullptr, 17, 1, 0).isInRange(int(0xFFFFFFFFu)));
    EXPECT_FALSE(QZYNValidator(nullptr, 10, 1, 0).isInRange(65536));
    EXPECT_EQ(QZYNValidator(nullptr, 12, 1, 0).value(0x123456), QString::number(0x123456));
    EXPECT_EQ(QZYNValidator(nullptr, 12, 2, 0).value(0x123456), "0x123456");
    // Hexadecimal output is cut to the width of the type: 0x1ff loses its ninth bit, and -1 shows
    // four digits for type 6 but eight for type 13.
    EXPECT_EQ(QZYNValidator(nullptr, 5, 2, 0).value(0x1ff), "0xff");
    EXPECT_EQ(QZYNValidator(nullptr, 6, 2, 0).value(-1), "0xffff");
    EXPECT_EQ(QZYNValidator(nullptr, 13, 2, 0).value(-1), "0xffffffff");
    EXPECT_EQ(parse(13, "-0x10", &ok), -16);
    EXPECT_EQ(parse(13, "abc", &ok), 0xabc);
    EXPECT_EQ(parse(13, "", &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Validator, CharacterCodesAndTags)
{
    QZYNValidator tag(nullptr, 14, 1, 0);
    bool ok = false;
    const int cmap = tag.inumber("'cmap'", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cmap, strToInt32("cmap"));
    EXPECT_EQ(tag.value(cmap), "'cmap'");
    // Apostrophes decide the reading: without them "face" is a hexadecimal number, not a tag.
    // Quoted tags are padded with spaces or cut to four characters.
    EXPECT_EQ(tag.inumber("face", &ok), 0xFACE);
    EXPECT_EQ(tag.inumber("'ab'", &ok), strToInt32("ab  "));
    // A number whose bytes aren't all printable, such as 1, is shown as a number and not as a
    // quoted tag.
    EXPECT_EQ(tag.value(1), "1");
    EXPECT_EQ(tag.inumber("'toolong'", &ok), strToInt32("tool"));
    QZYNValidator c2(nullptr, 7, 1, 0);
    EXPECT_EQ(c2.value(c2.inumber("'AB'")), "'AB'");
    QZYNValidator c1(nullptr, 4, 1, 0);
    EXPECT_EQ(c1.value('x'), "'x'");
    EXPECT_EQ(c1.value(7), "7");
    // inumber() cuts a long tag, but validate() reports it as unfinished; a short one is accepted
    // because padding completes it.
    EXPECT_EQ(state(14, "'cmaps'"), QValidator::Intermediate);
    EXPECT_EQ(state(14, "'cma'"), QValidator::Acceptable);
    // Hexadecimal numbers mode: numbers instead of quoted tags.
    NumModeGuard g(2);
    // tag was built before the guard changed the mode, so value() must look at NumMode on each
    // call and not only at construction.
    EXPECT_EQ(tag.value(cmap), "0x636d6170");
    EXPECT_TRUE(tag.isINumber(""));
}

// Values shown are always four characters wide here: zero bytes and missing characters become
// spaces, and extra ones are cut. string() only strips the apostrophes and adds no padding.
TEST(Validator, FixedLengthStrings)
{
    QZYNValidator s(nullptr, 2, 1, 4);
    const char ab[4] = {'A', 'B', 0, 0};
    EXPECT_EQ(s.value(ab, 4), "'AB  '");
    EXPECT_EQ(s.value("ABCDEF"), "'ABCD'");
    EXPECT_EQ(s.value(QString("'xy'")), "'xy  '");
    EXPECT_EQ(s.string("'ab'"), "ab");
    QString t = "'abcdef";
    // fixup() keeps the first four characters and adds the missing closing apostrophe.
    s.fixup(t);
    EXPECT_EQ(t, "'abcd'");
    EXPECT_EQ(state(2, "'abcde'", 1, 4), QValidator::Intermediate);
}

TEST(Validator, Dates)
{
    QZYNValidator d(nullptr, 16, 1, 0);
    bool ok = false;
    const int n = d.inumber("2024-Mar-05 10:20:30", &ok);
    ASSERT_TRUE(ok);
    QDateTime local(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime);
    // The stored count is Unix seconds plus 2082844800, about 3.79 billion for this date. That is
    // negative as an int, so it goes through uint32_t before widening; a direct cast to qint64
    // would keep the sign.
    EXPECT_EQ(qint64(uint32_t(n)), local.toSecsSinceEpoch() + 2082844800LL);
    EXPECT_EQ(d.value(n), "2024-Mar-05 10:20:30");
    // Dates past 2038 are unsigned 32-bit values.
    const int late = d.inumber("2039-Jan-01 00:00:00", &ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(uint32_t(late), 0x80000000u);
    EXPECT_EQ(d.value(late), "2039-Jan-01 00:00:00");
    // The range starts at the Unix epoch. Midnight on this day lies before it in every time zone,
    // so the check doesn't depend on the machine's zone.
    d.inumber("1969-Dec-31 00:00:00", &ok);
    EXPECT_FALSE(ok);
    d.inumber("not a date", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(state(16, "2024-Mar-05 10:20:30"), QValidator::Acceptable);
    EXPECT_EQ(state(16, "2024-Mar-05"), QValidator::Intermediate);
    QString t = "2024-Mar-05 10:20:30 ";
    d.fixup(t);
    EXPECT_EQ(t, "2024-Mar-05 10:20:30");
    // Zero is below the lower limit, so an all-zero date field counts as out of range; the limit
    // itself is inside.
    EXPECT_FALSE(d.isInRange(0));
    EXPECT_TRUE(d.isInRange(int(2082844800u)));
}

TEST(Validator, CompositeAndNone)
{
    QZYNValidator c(nullptr, 17, 4, 0);
    // Mode 4 shows the high and low 16 bits as two numbers: 131075 = 2 * 65536 + 3.
    EXPECT_EQ(c.value(131075), "2;3");
    bool ok = false;
    EXPECT_EQ(c.inumber("2;3", &ok), 131075);
    EXPECT_TRUE(ok);
    EXPECT_EQ(c.inumber("70000;1", &ok), 0);
    EXPECT_TRUE(ok);
    QZYNValidator n(nullptr, 13, 33, 0);
    EXPECT_EQ(n.value(INT_MAX), "none");
    // Remains of the word "none" left while editing still read as none, which this mode stores as
    // INT_MAX. "e" alone is a hexadecimal digit and gives 14.
    for (const char *t : {"none", "no", "ne", ""}) {
        EXPECT_EQ(n.inumber(t, &ok), INT_MAX) << t;
        EXPECT_TRUE(ok) << t;
    }
    EXPECT_EQ(n.inumber("e", &ok), 14);
    QZYNValidator m(nullptr, 6, 17, 0);
    // The stored number for none depends on the mode: -1 here, INT_MAX above.
    EXPECT_EQ(m.value(-1), "none");
    EXPECT_EQ(m.inumber("n", &ok), -1);
    EXPECT_FALSE(QZYNValidator(nullptr, 6, 1, 0).validateNone(""));
}

TEST(Validator, Floats)
{
    // For floating point types the length argument selects the display precision and not a byte
    // count.
    QZYNValidator f0(nullptr, 18, 1, 0), f2(nullptr, 18, 1, 2), f103(nullptr, 18, 1, 103), f999(nullptr, 18, 1, 999);
    EXPECT_EQ(f0.value(0.123456789), "0.123457");
    EXPECT_EQ(f2.value(0.123456789), "0.12");
    EXPECT_EQ(f103.value(0.123456789), "0.123");
    EXPECT_EQ(f999.value(0.123456789), "0");
    EXPECT_EQ(QZYNValidator(nullptr, 19, 1, 0).value(0.123456789012), "0.123456789");
    EXPECT_FALSE(QZYNValidator(nullptr, 13, 1, 0).isInRange(1.0));
    // Type 18 is limited to what a float holds, about 3.4e38; type 19 takes the full double range.
    EXPECT_FALSE(f0.isInRange(1e39));
    EXPECT_TRUE(QZYNValidator(nullptr, 19, 1, 0).isInRange(1e39));
    bool ok = false;
    EXPECT_DOUBLE_EQ(f0.fnumber("1.5e3", &ok), 1500.0);
    EXPECT_TRUE(ok);
    f0.fnumber("x", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(QZYNValidator(nullptr, 13, 1, 0).fnumber("1.5", &ok), 0.0);
    EXPECT_FALSE(ok);
    // The displayed text of a number keeps the full number.
    EXPECT_EQ(f2.fnumberOrig("0.12", 0.123456, &ok), 0.123456);
    // "0.13" is not how the original is displayed, so the typed number wins over the stored one.
    EXPECT_EQ(f2.fnumberOrig("0.13", 0.123456, &ok), 0.13);
    EXPECT_EQ(state(18, "1e"), QValidator::Intermediate);
    EXPECT_EQ(state(18, "abc"), QValidator::Invalid);
    EXPECT_EQ(state(18, "1e39"), QValidator::Intermediate);
    QString t = "1,5x";
    // The comma is dropped, not turned into a decimal point, so "1,5x" becomes 15 and not 1.5.
    f0.fixup(t);
    EXPECT_EQ(t, "15");
}

TEST(Validator, FixupAndDecorations)
{
    QZYNValidator s(nullptr, 13, 1, 0), u(nullptr, 10, 1, 0);
    QString t = "0x1g-2";
    // A signed type keeps a minus sign even in the middle of the text; the unsigned one below
    // drops it along with the space.
    s.fixup(t);
    EXPECT_EQ(t, "0x1-2");
    t = "-0x1f";
    s.fixup(t);
    EXPECT_EQ(t, "-0x1f");
    t = "1-2 3";
    u.fixup(t);
    EXPECT_EQ(t, "123");
    EXPECT_EQ(QZYNValidator::insertHexDeco("-1f"), "-0x1f");
    EXPECT_EQ(QZYNValidator::removeHexDeco("-0x1f"), "-1f");
    // Only a leading 0x, after an optional sign, is a prefix; an x elsewhere stays.
    EXPECT_EQ(QZYNValidator::removeHexDeco("10x"), "10x");
    QString q = "'a'";
    EXPECT_EQ(QZYNValidator::removeApostrophes(q), "a");
    EXPECT_EQ(u.value(QString("0x10")), "16");
    EXPECT_EQ(QZYNValidator(nullptr, 1, 1, 0).value(QString("text")), "text");
}

} // namespace test_validator
} // namespace
