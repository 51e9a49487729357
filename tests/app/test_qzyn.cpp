// Namespace utilities, icons and mouse-button codes.
#include <gtest/gtest.h>

#include <QAction>
#include <QPixmap>
#include <QSignalSpy>
#include <cmath>

#include "qzyn.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_qzyn {

using namespace QZYN;

// Type codes index the table, and -1 marks a code without a width, inside the range or outside it.
// The second table goes the other way, from a byte count and a sign flag to a code: two unsigned
// bytes give 10, and widths[10] is 2 again. Where no code fits, as for three signed bytes, the
// answer is 0, itself a code without a width.
TEST(Qzyn, TypeWidths)
{
    const int widths[] = {-1, -1, -1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4, 4, 4, 4, -1};
    for (int t = 0; t <= 18; ++t)
        EXPECT_EQ(typeBytes(t), widths[t]) << t;
    EXPECT_EQ(typeBytes(-3), -1);
    struct { int n; bool s; int t; } cases[] = {
        {1, false, 5}, {1, true, 3}, {2, false, 10}, {2, true, 6}, {3, false, 12}, {3, true, 0},
        {4, false, 17}, {4, true, 13}, {5, false, 0}, {0, true, 0}};
    for (auto &c : cases)
        EXPECT_EQ(NumBytesToType(c.n, c.s), c.t) << c.n << c.s;
}

// The two clocks lie 2082844800 seconds apart. The dates are unsigned 32-bit values carried in an
// int32_t, so a date past 2147483647 arrives as a negative number and must be read as unsigned
// before the offset is taken off.
TEST(Qzyn, Dates)
{
    EXPECT_EQ(OTFToLibcTime(int32_t(2082844800u)), 0);
    // A date of 0 stays 0 instead of becoming -2082844800.
    EXPECT_EQ(OTFToLibcTime(0), 0);
    EXPECT_EQ(OTFToLibcTime(int32_t(2082844800u + 86400u)), 86400);
    EXPECT_EQ(OTFToLibcTime(int32_t(0xFFFFFFFFu)), int32_t(0xFFFFFFFFu - 2082844800u));
    EXPECT_EQ(LibcToOTFTime(0), int32_t(2082844800u));
    // A plain sum would give 2082844799 here; a time of -1 is answered with -1.
    EXPECT_EQ(LibcToOTFTime(-1), -1);
    // 2212122495 + 2082844800 is 4294967295, the last date that fits 32 bits. Its bit pattern
    // equals that of -1, so the return value alone does not tell this date from a refusal. One
    // second more would need a 33rd bit.
    EXPECT_EQ(uint32_t(LibcToOTFTime(2212122495)), 0xFFFFFFFFu);
    EXPECT_EQ(LibcToOTFTime(int32_t(2212122496u)), -1);
    // Round trip of a current date.
    EXPECT_EQ(OTFToLibcTime(LibcToOTFTime(1700000000)), 1700000000);
}

// The coordinate with the smaller absolute value becomes 0, and the other keeps its sign. On a tie
// the point goes to the x axis, as (5, 5) does.
TEST(Qzyn, NearestAxis)
{
    QPointF a(3, -5), b(5, 5), c(-7, 2);
    EXPECT_EQ(movePointToNearestAxis(a), QPointF(0, -5));
    EXPECT_EQ(movePointToNearestAxis(b), QPointF(5, 0));
    EXPECT_EQ(movePointToNearestAxis(c), QPointF(-7, 0));
    // Equal but for the rounding of a view transform: still equal.
    const double s = 20 * 0.0673;
    // In d the y part is larger by one part in 10^13, which still counts as a tie and gives the x
    // axis. In e it is larger by one part in a thousand, which is a real difference, so y wins.
    QPointF d(s, -s * (1 + 1e-13)), e(s, -s * 1.001);
    EXPECT_EQ(movePointToNearestAxis(d), QPointF(s, 0));
    EXPECT_EQ(movePointToNearestAxis(e), QPointF(0, -s * 1.001));
}

TEST(Qzyn, MatrixTests)
{
    QTransform id;
    double xs, ys, dx, dy, a, cx, cy;
    EXPECT_TRUE(isMatrixShift(id, dx, dy));
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    // The identity leaves every point fixed, so no centre follows from it; the expected answer is
    // angle 0 about the origin.
    EXPECT_TRUE(isMatrixRotate(id, a, cx, cy));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    QTransform id2;
    EXPECT_TRUE(normalizeMatrix(id2));
    EXPECT_EQ(id2, id);

    // The shift-and-scale test is exact: even a shear of 1e-20 fails it, though xs is filled in
    // all the same. normalizeMatrix turns such a remnant into a true 0, so it belongs before the
    // exact tests.
    QTransform tiny(1, 1e-20, 0, 1, 0, 0);
    EXPECT_FALSE(isMatrixShiftScale(tiny, xs, ys, dx, dy));
    EXPECT_EQ(xs, 1);
    EXPECT_TRUE(normalizeMatrix(tiny));
    EXPECT_EQ(tiny.m12(), 0.0);

    QTransform ss(2, 0, 0, 3, 10, 20);
    EXPECT_TRUE(isMatrixShiftScale(ss, xs, ys, dx, dy));
    EXPECT_EQ(xs, 2);
    EXPECT_EQ(ys, 3);
    EXPECT_EQ(dx, 10);
    EXPECT_EQ(dy, 20);
    // dx still holds 10 from the call above, so the 0 checked next shows that a refused matrix
    // overwrites the outputs too.
    EXPECT_FALSE(isMatrixShift(ss, dx, dy));
    EXPECT_EQ(dx, 0);
    QTransform sh(1, 0, 0, 1, 4, -6);
    EXPECT_TRUE(isMatrixShift(sh, dx, dy));
    EXPECT_EQ(dx, 4);
    EXPECT_EQ(dy, -6);

    // Rotation by 90 degrees about (10, 0): the fixed point is recovered.
    QTransform r;
    // QTransform applies the last call to a point first. Together the three map (x, y) to (10 - y,
    // x - 10), which only (10, 0) satisfies as its own image.
    r.translate(10, 0);
    r.rotate(90);
    r.translate(-10, 0);
    EXPECT_TRUE(isMatrixRotate(r, a, cx, cy));
    EXPECT_NEAR(a, M_PI / 2, 1e-9);
    EXPECT_NEAR(cx, 10, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    EXPECT_FALSE(isMatrixRotate(ss, a, cx, cy));

    // Shears of 0.5 are no rounding remnants, so normalizeMatrix refuses and must leave the matrix
    // as it was.
    QTransform far(2, 0.5, 0.5, 3, 7, 7);
    const QTransform copy = far;
    EXPECT_FALSE(normalizeMatrix(far));
    EXPECT_EQ(far, copy);
}

// The sense is that of a y axis pointing up: (0,0), (10,0), (0,10) runs counterclockwise there,
// while on a screen with y down it would look clockwise. An empty polygon is not clockwise.
TEST(Qzyn, Clockwise)
{
    EXPECT_FALSE(clockwise(QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)})));
    EXPECT_TRUE(clockwise(QPolygon({QPoint(0, 0), QPoint(0, 10), QPoint(10, 0)})));
    EXPECT_FALSE(clockwise(QPolygon()));
}

// The newline goes between lines, so there is none before the first or after the last.
TEST(Qzyn, AddLine)
{
    QString s;
    addLine(s, "a");
    addLine(s, "b");
    EXPECT_EQ(s, "a\nb");
}

// Since 0 is also a possible number, only ok tells a failure from a real result. The prefixes are
// case-sensitive, and the caller may pass a null ok to name2gid.
TEST(Qzyn, GeneratedGlyphNames)
{
    bool ok = false;
    EXPECT_EQ(name2gid("GID12", &ok), 12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2gid("GID", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(name2gid("gid12", &ok), 0);
    EXPECT_FALSE(ok);
    // name2gid stops at the first character after the number, so a suffix is ignored; it also
    // takes a blank and a minus sign before the digits.
    EXPECT_EQ(name2gid("GID12.alt", &ok), 12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2gid("GID -3", &ok), -3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2gid("GID99999999999", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(name2gid("GID12", nullptr), 12);

    EXPECT_EQ(name2unicode("uni00E9", &ok), 0xE9);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2unicode("uni00e9", &ok), 0xE9);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2unicode("uni0041.sc", &ok), 0x41);
    EXPECT_TRUE(ok);
    EXPECT_EQ(name2unicode("Uni0041", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(name2unicode("uniZZ", &ok), 0);
    EXPECT_FALSE(ok);

    EXPECT_EQ(name2cid("CID123", &ok), 123u);
    EXPECT_TRUE(ok);
    // name2cid is stricter than name2gid: the digits must run to the end of the name, so a suffix
    // that passes there fails here. A number beyond 32 bits fails as well, while 4294967295 still
    // fits.
    for (const char *bad : {"CID123.vert", "CID", "CID99999999999", "xCID1", "cid1"}) {
        EXPECT_EQ(name2cid(bad, &ok), 0u) << bad;
        EXPECT_FALSE(ok) << bad;
    }
    EXPECT_EQ(name2cid("CID4294967295", &ok), 4294967295u);
    EXPECT_TRUE(ok);
}

// A dot may lead, as in .notdef, yet .null is refused. Digits and dots are fine further on.
TEST(Qzyn, GlyphNameCheck)
{
    for (const char *good : {"A", "a.sc", "_x", ".notdef", "uni00E9", "f_f_i"})
        EXPECT_TRUE(checkGlyphName(good)) << good;
    for (const char *bad : {".null", "1a", "a-b", "", "a b", "\xc3\xa9"})
        EXPECT_FALSE(checkGlyphName(QString::fromUtf8(bad))) << bad;
}

// Each call reads one item at pos and moves pos past it. The result is 0 for a single character, 1
// for a name in \( ), and 2 at the end of the text, where out is emptied. Here pos goes 0, 1, 8,
// 9.
TEST(Qzyn, EscapeSequences)
{
    const QString text = "a\\(b.sc)c";
    int pos = 0;
    QString out;
    EXPECT_EQ(scanEscapeSequence(text, pos, out, EscapedText), 0);
    EXPECT_EQ(out, "a");
    EXPECT_EQ(scanEscapeSequence(text, pos, out, EscapedText), 1);
    EXPECT_EQ(out, "b.sc");
    EXPECT_EQ(scanEscapeSequence(text, pos, out, EscapedText), 0);
    EXPECT_EQ(out, "c");
    EXPECT_EQ(scanEscapeSequence(text, pos, out, EscapedText), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(pos, text.size());

    // Doubled backslash, other escapes, plain mode, trailing backslash.
    const QString t2 = "\\\\\\(x";
    pos = 0;
    EXPECT_EQ(scanEscapeSequence(t2, pos, out, EscapedText), 0);
    EXPECT_EQ(out, "\\");
    EXPECT_EQ(scanEscapeSequence(t2, pos, out, EscapedText), 0);
    EXPECT_EQ(out, "(");
    pos = 0;
    EXPECT_EQ(scanEscapeSequence(text, pos, out, PlainText), 0);
    EXPECT_EQ(scanEscapeSequence(text, pos, out, PlainText), 0);
    EXPECT_EQ(out, "\\");
    const QString t3 = "a\\";
    pos = 1;
    EXPECT_EQ(scanEscapeSequence(t3, pos, out, EscapedText), 0);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(scanEscapeSequence(t3, pos, out, EscapedText), 2);
    // A negative position counts as the end and is set to the text's length, here 2.
    pos = -4;
    EXPECT_EQ(scanEscapeSequence(t3, pos, out, EscapedText), 2);
    EXPECT_EQ(pos, 2);
}

// The result is the message for the user, which quotes the file name without its folder.
// Extensions match in either case, so .ZQ passes for zq, and only the last extension counts:
// font.zq.bak is refused.
TEST(Qzyn, ZynFileNames)
{
    const char *ext = "be,zb,zq,zz,qq";
    const QString blank = checkZynFileName("/tmp/my font.zq", ext);
    EXPECT_EQ(blank, "Invalid file name \"my font.zq\", please keep to character set \"A-Za-z0-9_-+\".");
    EXPECT_EQ(checkZynFileName("/tmp/My_font-2+.ZQ", ext), "");
    EXPECT_EQ(checkZynFileName("/tmp/font.zq.bak", ext),
              "Invalid file name \"font.zq.bak\", please keep to extension set \"be,zb,zq,zz,qq\".");
    EXPECT_NE(checkZynFileName("/tmp/font", ext), "");
    // Without extensions the whole file name is checked.
    EXPECT_NE(checkZynFileName("/tmp/font.zq", nullptr), "");
    EXPECT_EQ(checkZynFileName("/tmp/font", nullptr), "");
    EXPECT_EQ(checkZynFileName("/tmp/font.anything", ""), "");
}

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void ping();
};

// The return value says whether the call changed something. Connecting twice must not add a second
// connection, or one ping from e would reach rs twice; r emits only what e forwards to it.
TEST(Qzyn, UpdateConnection)
{
    Emitter e;
    QSignalSpy spy(&e, SIGNAL(destroyed()));
    Emitter r;
    EXPECT_TRUE(updateConnection(&e, SIGNAL(ping()), &r, SIGNAL(ping()), true));
    EXPECT_FALSE(updateConnection(&e, SIGNAL(ping()), &r, SIGNAL(ping()), true));
    QSignalSpy rs(&r, SIGNAL(ping()));
    emit e.ping();
    EXPECT_EQ(rs.count(), 1);
    EXPECT_TRUE(updateConnection(&e, SIGNAL(ping()), &r, SIGNAL(ping()), false));
    emit e.ping();
    EXPECT_EQ(rs.count(), 1);
}

// The text loses its mnemonic ampersand, while a doubled one stays as a single &. Shortcuts follow
// after a colon, joined by semicolons; without them there is no colon.
TEST(Qzyn, ActionToolTip)
{
    QAction a("&Open", nullptr);
    a.setShortcuts({QKeySequence("Ctrl+O"), QKeySequence("F3")});
    updateActionToolTip(a);
    // Ctrl+O is spelt differently on some platforms, so the expected text is built with NativeText
    // too.
    EXPECT_EQ(a.toolTip(), "Open: " + QKeySequence("Ctrl+O").toString(QKeySequence::NativeText) + "; F3");
    QAction b("Save && &Close", nullptr);
    updateActionToolTip(b);
    EXPECT_EQ(b.toolTip(), "Save & Close");
    QAction c("&Open", nullptr);
    updateActionToolTip(c);
    EXPECT_EQ(c.toolTip(), "Open");
}

TEST(Qzyn, Icons)
{
    QZYNIcon plain("undo");
    EXPECT_FALSE(plain.isNull());
    EXPECT_FALSE(plain.pixmap(32, 32).isNull());
    QZYNIcon lock("lock");
    const QImage off = lock.pixmap(32, 32, QIcon::Normal, QIcon::Off).toImage();
    const QImage on = lock.pixmap(32, 32, QIcon::Normal, QIcon::On).toImage();
    EXPECT_NE(off, on);
    // An unknown name still constructs an icon, but its pixmap is null.
    QZYNIcon missing("no_such_icon");
    EXPECT_TRUE(missing.pixmap(32, 32).isNull());
}

// Left, middle and right are 1 to 3, and Ctrl adds 3, so Ctrl with right is 6. Ctrl together with
// Shift does not count as Ctrl and gives 1 again. Other buttons and a null event give 0.
TEST(Qzyn, ButtonCodes)
{
    EXPECT_EQ(qzynKnopf(Qt::LeftButton, Qt::NoModifier), 1);
    EXPECT_EQ(qzynKnopf(Qt::MiddleButton, Qt::NoModifier), 2);
    EXPECT_EQ(qzynKnopf(Qt::RightButton, Qt::NoModifier), 3);
    EXPECT_EQ(qzynKnopf(Qt::LeftButton, Qt::ControlModifier), 4);
    EXPECT_EQ(qzynKnopf(Qt::RightButton, Qt::ControlModifier), 6);
    EXPECT_EQ(qzynKnopf(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier), 1);
    EXPECT_EQ(qzynKnopf(Qt::XButton1, Qt::ControlModifier), 0);
    EXPECT_EQ(qzynKnopf(Qt::XButton1, Qt::NoModifier), 0);
    EXPECT_EQ(qzynKnopf(nullptr), 0);
    // The way back drops the modifier: 1 and 4 both give the left button. Codes outside 1 to 6
    // give NoButton.
    const Qt::MouseButton back[] = {Qt::NoButton, Qt::LeftButton, Qt::MiddleButton, Qt::RightButton,
                                    Qt::LeftButton, Qt::MiddleButton, Qt::RightButton, Qt::NoButton};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(qzynMouseButton(i), back[i]) << i;
    EXPECT_EQ(qzynMouseButton(-1), Qt::NoButton);
}

} // namespace test_qzyn
} // namespace

#include "test_qzyn.moc"
