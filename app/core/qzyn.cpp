/*
 * Supplies the conversions, checks and small Qt adjustments the application shares, and decides
 * where its trace and log texts go. The trace functions depend on two file-wide flags, one for an
 * unfinished log line and one for tracing, so the order of calls decides where a text ends up. The
 * glyph name readers for GID and uni names share one prefix scanner, and the shift test builds on
 * the shift-and-scale test. The status functions look up words in their own family's table and
 * leave the layout to statusText.
 */
#include "qzyn.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QKeySequence>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstdarg>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "rwbdata.h"
#include "ttmessage.h"
#include "ugl.h"

namespace QZYN {

namespace {
// A logged text whose line is not complete yet: the pieces up to its line
// end go to the log too.
bool g_logLineOpen = false;

bool isLogText(const char *text)
{
    return std::strncmp(text, "[ERROR] ", 8) == 0 || std::strncmp(text, "[WARNING] ", 10) == 0 ||
           std::strncmp(text, "[NOTE] ", 7) == 0;
}

// Trace lines are a developer's view of the work: printed only where
// VELMO_TRACE asks for them (a user's standard output holds only what they
// asked for, such as --help).
bool g_tracing = [] {
    // Read once during static initialisation, so a later change of the environment has no effect;
    // unset, empty and exactly "0" leave tracing off.
    const char *v = std::getenv("VELMO_TRACE");
    return v && *v && std::strcmp(v, "0") != 0;
}();
} // namespace

bool tracing()
{
    return g_tracing;
}

void setTracing(bool on)
{
    g_tracing = on;
}

void dump(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stdout, fmt, ap);
    va_end(ap);
}

// Routes by state first and prefix second: after "[NOTE] a" without a line end, the next text
// "b\n" goes to the log too, even with errorText set, and closes the line. Only the last character
// is examined, so a line end in the middle of a text does not close it. Null or empty text leaves
// the state alone.
void traceText(const char *text, bool errorText)
{
    if (!text || !*text)
        return;
    const size_t n = std::strlen(text);
    const bool lineEnd = text[n - 1] == '\n';
    if (g_logLineOpen || isLogText(text)) {
        g_logLineOpen = !lineEnd;
        QZYNApplication::cMsgProc(text, lineEnd);
        return;
    }
    if (errorText)
        std::fputs(text, stderr);
    else if (g_tracing)
        std::fputs(text, stdout);
}

void trace(const char *fmt, ...)
{
    char small[512];
    va_list ap;
    va_start(ap, fmt);
    va_list again;
    // The first vsnprintf uses up ap, so the second pass for a long text needs its own copy, taken
    // beforehand.
    va_copy(again, ap);
    const int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    // n excludes the terminating zero: 511 characters still fit the buffer, 512 take the heap
    // path. A negative n, a formatting error, prints nothing.
    if (n >= 0 && (size_t)n < sizeof small) {
        traceText(small);
    } else if (n >= 0) {
        QByteArray big((int)n + 1, '\0');
        std::vsnprintf(big.data(), (size_t)n + 1, fmt, again);
        traceText(big.constData());
    }
    va_end(again);
}

// Gives -1 for a code outside 3 to 17, which callers must not use as a width.
int typeBytes(int type)
{
    if (type >= 3 && type <= 5)
        return 1;
    if (type >= 6 && type <= 11)
        return 2;
    if (type == 12)
        return 3;
    if (type >= 13 && type <= 17)
        return 4;
    return -1;
}

// Picks codes that typeBytes maps back to the same width, for example 2 unsigned bytes give 10 and
// typeBytes(10) is 2. There is no signed code for 3 bytes, so that case gives 0 like an unknown
// width.
int NumBytesToType(int bytes, bool isSigned)
{
    switch (bytes) {
    case 1: return isSigned ? 3 : 5;
    case 2: return isSigned ? 6 : 10;
    case 3: return isSigned ? 0 : 12;
    case 4: return isSigned ? 13 : 17;
    default: return 0;
    }
}

int32_t OTFToLibcTime(int32_t otfTime)
{
    // The date is taken as unsigned, so values with the top bit set count as late dates, not
    // negative ones. Dates before 1970 become 0.
    const uint32_t t = uint32_t(otfTime);
    if (t < OTFDateOffset)
        return 0;
    return int32_t(t - OTFDateOffset);
}

int32_t LibcToOTFTime(int32_t unixTime)
{
    const uint32_t t = uint32_t(unixTime);
    // The limit is 2^32 - OTFDateOffset, the first value whose sum would wrap. Reading the input
    // as unsigned lets results of OTFToLibcTime past 2^31 - 1, which come back negative, convert
    // back to the same date. Other negative times give -1.
    if (t < 2212122496u)
        return int32_t(t + OTFDateOffset);
    return -1;
}

// Keeps the larger component and zeroes the other in place: (3, 5) becomes (0, 5). On a tie x is
// kept, so (5, 5) becomes (5, 0); the tolerance makes that choice steady.
QPointF &movePointToNearestAxis(QPointF &p)
{
    // Magnitudes that differ only by the rounding of a view transform (a
    // drag of equal pixels in x and y) count as equal.
    if (std::fabs(p.x()) < std::fabs(p.y()) * (1 - 1e-9))
        p.setX(0);
    else
        p.setY(0);
    return p;
}

bool isMatrixShiftScale(const QTransform &m, double &xscale, double &yscale, double &xshift, double &yshift)
{
    // The outputs hold the identity when the matrix is refused, so callers may use them without
    // testing the result.
    xscale = 1;
    yscale = 1;
    xshift = 0;
    yshift = 0;
    // The comparison is exact, so a tiny shear left by rounding is refused; normalizeMatrix can
    // remove it first. Written as a negated equality, it also refuses NaN.
    if (!(m.m12() == 0.0) || !(m.m21() == 0.0))
        return false;
    xscale = m.m11();
    yscale = m.m22();
    xshift = m.dx();
    yshift = m.dy();
    return true;
}

bool isMatrixShift(const QTransform &m, double &xshift, double &yshift)
{
    double xs, ys;
    if (isMatrixShiftScale(m, xs, ys, xshift, yshift) && std::fabs(xs - 1) <= 1e-8 && std::fabs(ys - 1) <= 1e-8)
        return true;
    // A matrix with a real scale has already filled in its shifts, so they are cleared again
    // before refusing.
    xshift = 0;
    yshift = 0;
    return false;
}

bool isMatrixRotate(const QTransform &m, double &angle, double &cx, double &cy)
{
    angle = 0;
    cx = 0;
    cy = 0;
    // A pure rotation has m11 = m22, m12 = -m21 and a first column of length 1; this rules out
    // scaling and mirroring within 1e-5.
    if (!(std::fabs(m.m12() + m.m21()) < 1e-5 && std::fabs(m.m11() - m.m22()) < 1e-5
          && std::fabs(std::sqrt(m.m11() * m.m11() + m.m21() * m.m21()) - 1) < 1e-5))
        return false;
    angle = std::atan2(m.m12(), m.m11());
    const double s = std::sin(angle), c = std::cos(angle);
    // The centre is the fixed point of the map, found by solving p = R p + d. A quarter turn with
    // dx = 10 and dy = 0 has s = 1 and c = 0, giving (5, 5). Near angle 0 the division by 1 - c
    // would blow up, so the centre stays (0, 0), and a pure shift also passes as a rotation by 0.
    if (std::fabs(1 - c) >= 1e-5) {
        cx = (m.dx() - s * m.dy() / (1 - c)) / 2;
        cy = (s * m.dx() / (1 - c) + m.dy()) / 2;
    }
    return true;
}

bool normalizeMatrix(QTransform &m)
{
    double t[6] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    const double target[6] = {1, 0, 0, 1, 0, 0};
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        // Only entries near their own identity value are snapped: an m11 of 1 + 1e-12 becomes 1,
        // while an m11 near 0 is left. An entry that is already exact also counts, so true does
        // not mean that the matrix changed.
        if (std::fabs(t[i] - target[i]) <= 1e-11) {
            t[i] = target[i];
            any = true;
        }
    }
    if (any)
        m.setMatrix(t[0], t[1], m.m13(), t[2], t[3], m.m23(), t[4], t[5], m.m33());
    return any;
}

bool clockwise(const QPolygon &polygon)
{
    const int n = polygon.size();
    if (n == 0)
        return false;
    // The sum is twice the signed area, negative for clockwise order with y pointing up. The
    // square (0,0), (0,1), (1,1), (1,0) gives -2 and so true; with y pointing down the sense is
    // reversed. Zero area counts as not clockwise. Products are formed in 64 bits so large
    // coordinates do not overflow an int.
    long long sum = 0;
    for (int i = 0; i < n; ++i) {
        const QPoint &a = polygon.at(i);
        const QPoint &b = polygon.at((i + 1) % n);
        sum += (long long)a.x() * b.y() - (long long)a.y() * b.x();
    }
    return sum < 0;
}

QString &addLine(QString &s, const QString &line)
{
    if (!s.isEmpty())
        s += "\n";
    s += line;
    return s;
}

// Reads a number after a fixed prefix the way scanf's %d / %X do (leading
// blanks and a sign allowed, rest ignored); numbers outside 32 bits are not read.
static bool scanPrefixedNumber(const QString &name, const char *prefix, int base, long long &v)
{
    const QByteArray b = name.toLocal8Bit();
    const size_t n = std::strlen(prefix);
    if (std::strncmp(b.constData(), prefix, n) != 0)
        return false;
    const char *start = b.constData() + n;
    // strtoll would accept an empty number after blanks; scanf needs a digit.
    const char *q = start;
    while (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\r' || *q == '\f' || *q == '\v')
        ++q;
    if (*q == '+' || *q == '-')
        ++q;
    // The 0x is skipped only when a hex digit follows; otherwise the 0 itself is the number, as
    // strtoll reads it.
    if (base == 16 && q[0] == '0' && (q[1] == 'x' || q[1] == 'X') && std::isxdigit((unsigned char)q[2]))
        q += 2;
    if (!(base == 16 ? std::isxdigit((unsigned char)*q) : std::isdigit((unsigned char)*q)))
        return false;
    errno = 0;
    char *end = nullptr;
    // Conversion restarts at start, not q, so that strtoll sees the sign; q only served to check
    // that a digit is there.
    v = std::strtoll(start, &end, base);
    if (errno == ERANGE || end == start)
        return false;
    if (base == 10)
        return v >= INT32_MIN && v <= INT32_MAX;
    // %X reads an unsigned number: a sign negates it modulo 2^32.
    return v >= -(long long)UINT32_MAX && v <= (long long)UINT32_MAX;
}

// Text after the digits is ignored, so "GID12.alt" gives 12. As 0 is also a valid number, only ok
// tells it from a failure.
int name2gid(const QString &name, bool *ok)
{
    long long v = 0;
    const bool read = scanPrefixedNumber(name, "GID", 10, v);
    if (ok)
        *ok = read;
    return read ? int(v) : 0;
}

int name2unicode(const QString &name, bool *ok)
{
    long long v = 0;
    const bool read = scanPrefixedNumber(name, "uni", 16, v);
    if (ok)
        *ok = read;
    // Going through uint32_t folds signed input modulo 2^32: "uni20AC" gives 8364, while "uni-1"
    // and "uniFFFFFFFF" both give -1.
    return read ? int(uint32_t(v)) : 0;
}

// Stricter than name2gid: the digits must run to the end of the name, so "CID5.alt" fails, while
// "CID0012" gives 12. Numbers above 32 bits are refused, not cut.
uint32_t name2cid(const QString &name, bool *ok)
{
    static const QRegularExpression re("^CID([0-9]+)$");
    const QRegularExpressionMatch m = re.match(name);
    bool good = false;
    uint32_t v = 0;
    if (m.hasMatch()) {
        const qulonglong x = m.captured(1).toULongLong(&good);
        if (good && x <= 0xFFFFFFFFull)
            v = uint32_t(x);
        else
            good = false;
    }
    if (ok)
        *ok = good;
    return good ? v : 0;
}

static bool isNameChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_';
}

bool checkGlyphName(const QString &name)
{
    // Accepted ahead of the rules because its leading dot would otherwise be refused.
    if (name == QLatin1String(".notdef"))
        return true;
    if (name.isEmpty())
        return false;
    const ushort first = name.at(0).unicode();
    if ((first >= '0' && first <= '9') || first == '.')
        return false;
    for (QChar c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

// Reads one item at pos and moves pos past it, so callers loop until 2. It returns 0 for a
// character, 1 for a glyph name and 2 at the end; a pos out of range also ends the text. In
// EscapedText mode "\(A.alt)x" first gives "A.alt" with pos at 8, then "x".
int scanEscapeSequence(const QString &text, int &pos, QString &out, TextMode mode)
{
    if (pos < 0 || pos >= text.size()) {
        out.clear();
        pos = text.size();
        return 2;
    }
    if (mode != EscapedText || text.at(pos) != QLatin1Char('\\')) {
        out = text.at(pos);
        ++pos;
        return 0;
    }
    ++pos;
    if (pos >= text.size()) {
        // A backslash at the very end escapes nothing.
        out.clear();
        return 0;
    }
    static const QRegularExpression re("\\(([a-zA-Z0-9_.]+)\\)");
    // The match is anchored at pos; otherwise a bracketed name further on would be taken and the
    // text before it skipped.
    const QRegularExpressionMatch m = re.match(text, pos, QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchoredMatchOption);
    if (m.hasMatch()) {
        out = m.captured(1);
        pos = m.capturedEnd(0);
        return 1;
    }
    // Any other escaped character stands for itself, so a doubled backslash gives one, and "\()"
    // gives "(" and then ")".
    out = text.at(pos);
    ++pos;
    return 0;
}

QString checkZynFileName(const QString &path, const char *extensions)
{
    const QFileInfo fi(path);
    const QString fileName = fi.fileName();
    // With extensions given, only the part before the first dot must keep to the character set;
    // without them the whole name must, so a dot is refused.
    const QString name = extensions ? fileName.section('.', 0, 0) : fileName;
    static const QRegularExpression re("^[A-Za-z0-9_+\\-]+$");
    if (!re.match(name).hasMatch())
        return QObject::tr("Invalid file name \"%1\", please keep to character set \"%2\".")
            .arg(fileName, QStringLiteral("A-Za-z0-9_-+"));
    if (extensions && *extensions) {
        const QString ext = QString::fromLatin1(extensions);
        const int dot = fileName.indexOf('.');
        // The suffix is all that follows the first dot, so "a.tar.gz" needs "tar.gz" in the list.
        // Case is ignored, but list items are not trimmed, so the commas must have no blanks
        // beside them.
        const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
        bool found = false;
        for (const QString &item : ext.split(',')) {
            if (!item.isEmpty() && item.toLower() == suffix) {
                found = true;
                break;
            }
        }
        if (!found)
            return QObject::tr("Invalid file name \"%1\", please keep to extension set \"%2\".").arg(fileName, ext);
    }
    return QString();
}

// With UniqueConnection, connecting an existing pair again returns false instead of making the
// slot run twice, so false need not mean a bad signal or slot.
bool updateConnection(QObject *sender, const char *signal, QObject *receiver, const char *member, bool connect)
{
    if (connect)
        return bool(QObject::connect(sender, signal, receiver, member, Qt::UniqueConnection));
    return QObject::disconnect(sender, signal, receiver, member);
}

namespace {

// The application's style with the title rectangle of a group box widened
// to the title's advance and a space.
class GroupBoxTitleStyle : public QProxyStyle
{
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel && !r.isEmpty())
            if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
                const QFontMetrics &fm = box->fontMetrics;
                const int need = fm.horizontalAdvance(box->text) + fm.horizontalAdvance(QLatin1Char(' '));
                if (r.width() < need)
                    r.setWidth(need);
            }
        return r;
    }
};

} // namespace

void keepGroupBoxTitles(QWidget *root)
{
    static QPointer<QStyle> style;
    if (!root || !qApp)
        return;
    if (!style) {
        style = new GroupBoxTitleStyle;
        // One style serves all boxes, because setStyle does not take ownership. The application
        // owns it, and the QPointer becomes null when it is destroyed, so a later application gets
        // a new one.
        style->setParent(qApp);
    }
    // Only boxes that exist now are found; any added later need another call. findChildren leaves
    // out root itself.
    QList<QGroupBox *> boxes = root->findChildren<QGroupBox *>();
    if (auto *self = qobject_cast<QGroupBox *>(root))
        boxes << self;
    for (QGroupBox *box : boxes)
        box->setStyle(style);
}

void updateActionToolTip(QAction &action)
{
    // Drops the mnemonic mark but keeps a doubled ampersand as one: "&Open" becomes "Open" and "A
    // && B" becomes "A & B". Starting from the action's text, not its old tip, keeps repeated
    // calls from piling up shortcuts.
    static const QRegularExpression re("&([^&])");
    QString tip = action.text();
    tip.replace(re, "\\1");
    const QList<QKeySequence> keys = action.shortcuts();
    for (int i = 0; i < keys.size(); ++i) {
        if (i == 0)
            tip += ": " + keys.at(i).toString(QKeySequence::NativeText);
        else
            tip += "; " + keys.at(i).toString(QKeySequence::PortableText);
    }
    action.setToolTip(tip);
}

} // namespace QZYN

QZYNIcon::QZYNIcon(const char *name)
    : QIcon(QString(":/%1.png").arg(QString::fromLatin1(name)))
{
    const QString on = QString(":/%1_on.png").arg(QString::fromLatin1(name));
    if (QFile::exists(on))
        addFile(on, QSize(), QIcon::Normal, QIcon::On);
}

int qzynKnopf(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    switch (button) {
    case Qt::LeftButton: code = 1; break;
    case Qt::MiddleButton: code = 2; break;
    case Qt::RightButton: code = 3; break;
    default: code = 0; break;
    }
    // Ctrl must be the only modifier: Ctrl with the left button gives 4, but Ctrl and Shift
    // together give 1.
    if (code != 0 && modifiers == Qt::ControlModifier)
        code += 3;
    return code;
}

int qzynKnopf(const QGraphicsSceneMouseEvent *event)
{
    if (!event)
        return 0;
    return qzynKnopf(event->button(), event->modifiers());
}

// Drops the Ctrl part of a code, so 1 and 4 both give the left button.
Qt::MouseButton qzynMouseButton(int code)
{
    switch (code) {
    case 1: case 4: return Qt::LeftButton;
    case 2: case 5: return Qt::MiddleButton;
    case 3: case 6: return Qt::RightButton;
    default: return Qt::NoButton;
    }
}

// ---------------------------------------------------------------- status texts

QString QZYN::statusText(int code, const char *words)
{
    if (!words || !*words)
        return QString::number(code);
    // The words are inserted last, so a percent sign in them is not taken for a placeholder.
    return QStringLiteral("%1 (%2)").arg(code).arg(QString::fromLatin1(words));
}

QString QZYN::rwbStatus(int status, const char *oneMeans)
{
    return statusText(status, status == 1 && oneMeans ? oneMeans : rwb_status_text(status));
}

QString QZYN::storeStatus(int status)
{
    return statusText(status, uglStatusText(status));
}

QString QZYN::ttStatus(int status)
{
    // Keeps the low 16 bits as a signed number, so 65535 is shown and looked up as -1.
    const int16_t code = int16_t(status & 0xFFFF);
    return statusText(code, ttStatusText(code));
}
