#include "qzynvalidator.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "qzyn.h"
#include "stringlist.h"
#include "ttutil.h"

int QZYNValidator::NumMode = 0;
bool QZYNValidator::bNumModeChanged = false;
const QString QZYNValidator::HDeco = QStringLiteral("0x");
const QString QZYNValidator::NoneName = QStringLiteral("none");

const char *QZYNValidator::dateFormat()
{
    return "yyyy-MMM-dd hh:mm:ss";
}

unsigned QZYNValidator::defaultLengthByType(int type)
{
    switch (type) {
    case 4: return 1;
    case 7: return 2;
    case 14: return 4;
    default: return 0;
    }
}

QZYNValidator::QZYNValidator(QObject *parent, int type, int mode, unsigned len)
    : QValidator(parent), m_type(type), m_mode(mode), m_length(len ? len : defaultLengthByType(type))
{
}

QZYNValidator::QZYNValidator(const QZYNValidator &o)
    : QValidator(nullptr), m_type(o.m_type), m_mode(o.m_mode), m_length(o.m_length)
{
}

QZYNValidator &QZYNValidator::operator=(const QZYNValidator &o)
{
    if (m_type != o.m_type || m_mode != o.m_mode || m_length != o.m_length)
        m_changed = true;
    m_type = o.m_type;
    m_mode = o.m_mode;
    m_length = o.m_length;
    return *this;
}

void QZYNValidator::setType(int type)
{
    if (type != m_type) {
        m_type = type;
        m_changed = true;
    }
}

void QZYNValidator::setMode(int mode)
{
    if (mode != m_mode) {
        m_mode = mode;
        m_changed = true;
    }
}

void QZYNValidator::setLength(uint len)
{
    if (len != m_length) {
        m_length = len;
        m_changed = true;
    }
}

void QZYNValidator::setChanged(bool b)
{
    m_changed = b;
}

void QZYNValidator::setChanged()
{
    m_changed = true;
}

// ---------------------------------------------------------------- queries

unsigned QZYNValidator::maxlength() const
{
    switch (m_type) {
    case 4: return 1;
    case 7: return 2;
    case 14: return 4;
    default: return m_length;
    }
}

bool QZYNValidator::isHex() const
{
    return NumMode == 2 || (NumMode == 0 && (m_mode & 2));
}

bool QZYNValidator::isComposite() const
{
    return NumMode == 0 && (m_mode & 4);
}

bool QZYNValidator::isSigned() const
{
    switch (m_type) {
    case 3: case 4: case 6: case 7: case 8: case 9: case 13: case 14: case 15: return true;
    default: return false;
    }
}

bool QZYNValidator::isFNumber() const
{
    return m_type == 18 || m_type == 19;
}

bool QZYNValidator::isINumberString() const
{
    return m_type == 4 || m_type == 7 || m_type == 14;
}

bool QZYNValidator::isFixedLengthString() const
{
    return m_type == 2 || isINumberString();
}

bool QZYNValidator::isDateTimeString() const
{
    return m_type == 16;
}

bool QZYNValidator::isNone(int n) const
{
    return (n == 0 && (m_mode & 8)) || (n == -1 && (m_mode & 16)) || (n == INT_MAX && (m_mode & 32));
}

void QZYNValidator::range(int &min, int &max) const
{
    switch (m_type) {
    case 3: case 4: min = -128; max = 127; break;
    case 5: min = 0; max = 255; break;
    case 6: case 7: case 8: case 9: min = -32768; max = 32767; break;
    case 10: case 11: min = 0; max = 65535; break;
    case 12: min = 0; max = 16777215; break;
    case 13: case 14: case 15: min = INT_MIN; max = INT_MAX; break;
    case 16: min = int(2082844800u); max = int(4294967294u); break;
    default: min = 0; max = int(0xFFFFFFFFu); break; // unsigned: everything
    }
}

bool QZYNValidator::isInRange(int n) const
{
    if (isNone(n))
        return true;
    int lo, hi;
    range(lo, hi);
    if (isSigned())
        return n >= lo && n <= hi;
    return unsigned(n) >= unsigned(lo) && unsigned(n) <= unsigned(hi);
}

bool QZYNValidator::isInRange(double x) const
{
    if (m_type == 19)
        return std::fabs(x) <= DBL_MAX;
    if (m_type == 18)
        return std::fabs(x) <= DBL_MAX && std::fabs(x) <= double(FLT_MAX);
    return false;
}

bool QZYNValidator::isInRange(const char *s) const
{
    return s && std::strlen(s) <= maxlength();
}

bool QZYNValidator::isTypeCharPrintable(unsigned n) const
{
    int bytes = m_type == 4 ? 1 : m_type == 7 ? 2 : 4;
    for (int i = 0; i < bytes; ++i) {
        const unsigned char c = (n >> (8 * i)) & 0xFF;
        if (!QChar::fromLatin1(char(c)).isPrint())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- formatting

void QZYNValidator::idecValue(unsigned n, QString &out) const
{
    const int v = int(n);
    switch (m_type) {
    case 4:
        if (isTypeCharPrintable(n & 0xFF))
            out = QString("'%1'").arg(QChar::fromLatin1(char(n & 0xFF)));
        else
            out = QString::number(int(int8_t(n & 0xFF)));
        return;
    case 7: {
        if (isTypeCharPrintable(n & 0xFFFF)) {
            char buf[3] = {0, 0, 0};
            int16ToStr(int16_t(n & 0xFFFF), buf);
            out = QString("'%1'").arg(QString::fromLatin1(buf, 2));
        } else {
            out = QString::number(int(int16_t(n & 0xFFFF)));
        }
        return;
    }
    case 14: {
        if (isTypeCharPrintable(n)) {
            char buf[5] = {0, 0, 0, 0, 0};
            int32ToStr(int32_t(n), buf);
            out = QString("'%1'").arg(QString::fromLatin1(buf, 4));
        } else {
            out = QString::number(v);
        }
        return;
    }
    case 9: out = QString::number(F2Dot14ToDouble(F2Dot14(int16_t(n & 0xFFFF))), 'f', 6); return;
    case 15: out = QString::number(FixedToDouble(Fixed(v)), 'f', 3); return;
    case 12: out = QString::number(n & 0xFFFFFF); return;
    case 16: {
        const uint32_t t = n;
        const qint64 secs = t < QZYN::OTFDateOffset ? 0 : qint64(t) - qint64(QZYN::OTFDateOffset);
        const QDateTime dt = QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
        out = QLocale::c().toString(dt, dateFormat());
        return;
    }
    case 17: out = QString::number(n); return;
    case 18: case 19: out = value(double(v)); return;
    default: out = QString::number(v); return;
    }
}

void QZYNValidator::ihexValue(unsigned n, QString &out) const
{
    int digits = 8;
    unsigned v = n;
    if (m_type >= 3 && m_type <= 5) {
        digits = 2;
        v &= 0xFF;
    } else if (m_type >= 6 && m_type <= 11) {
        digits = 4;
        v &= 0xFFFF;
    } else if (m_type == 12) {
        digits = 6;
        v &= 0xFFFFFF;
    }
    out = HDeco + QString("%1").arg(v, digits, 16, QLatin1Char('0'));
}

QString QZYNValidator::inumberToComposite(int n) const
{
    uint32_t num = uint32_t(n), cl = 0, ve = 0;
    numtocv_(&num, &cl, &ve);
    return QString("%1;%2").arg(cl).arg(ve);
}

QString QZYNValidator::value(int n) const
{
    if (isNone(n))
        return NoneName;
    QString out;
    if (isHex())
        ihexValue(unsigned(n), out);
    else if (isComposite())
        out = inumberToComposite(n);
    else
        idecValue(unsigned(n), out);
    return out;
}

void QZYNValidator::fnumValue(double x, QString &out) const
{
    if (m_type != 18 && m_type != 19) {
        out = QString::number(x, 'f', 0);
        return;
    }
    const unsigned p = m_length;
    if (p == 0)
        out = QString::number(x, 'g', m_type == 18 ? 6 : 10);
    else if (p == 999)
        out = QString::number(x, 'f', 0);
    else if (p <= 100)
        out = QString::number(x, 'f', int(p));
    else
        out = QString::number(x, 'g', int(p - 100));
}

QString QZYNValidator::value(double x) const
{
    QString out;
    fnumValue(x, out);
    return out;
}

QString QZYNValidator::value(const char *bytes) const
{
    return value(bytes, bytes ? int(std::strlen(bytes)) : 0);
}

QString QZYNValidator::value(const char *bytes, int len) const
{
    if (isINumber(QString())) {
        QByteArray b(bytes ? bytes : "", bytes ? len : 0);
        return value(inumberStringValue(b.constData()));
    }
    QByteArray b(bytes ? bytes : "", bytes ? len : 0);
    const int zero = b.indexOf('\0');
    if (zero >= 0)
        b.truncate(zero);
    QString s = QString::fromLatin1(b);
    const int ml = int(maxlength());
    if (s.size() > ml)
        s.truncate(ml);
    while (s.size() < ml)
        s.append(QLatin1Char(' '));
    return addApostrophes(s);
}

QString QZYNValidator::value(const QString &text) const
{
    if (isINumber(text) || isINumberString() || m_type == 16) {
        bool ok = false;
        const int n = inumber(text, &ok);
        return value(ok ? n : 0);
    }
    if (isFNumber()) {
        bool ok = false;
        const double x = fnumber(text, &ok);
        return value(ok ? x : 0.0);
    }
    if (m_type == 2) {
        const QByteArray b = string(text);
        return value(b.constData(), b.size());
    }
    return text;
}

// ---------------------------------------------------------------- parsing

QString &QZYNValidator::addApostrophes(QString &text)
{
    text = "'" + text + "'";
    return text;
}

QString &QZYNValidator::removeApostrophes(QString &text)
{
    if (text.startsWith('\''))
        text.remove(0, 1);
    if (text.endsWith('\''))
        text.chop(1);
    return text;
}

QString QZYNValidator::insertHexDeco(const QString &text)
{
    if (text.startsWith('-') || text.startsWith('+'))
        return text.left(1) + HDeco + text.mid(1);
    return HDeco + text;
}

QString QZYNValidator::removeHexDeco(const QString &text)
{
    if (text.startsWith(HDeco))
        return text.mid(HDeco.size());
    if ((text.startsWith('-') || text.startsWith('+')) && text.mid(1).startsWith(HDeco))
        return text.left(1) + text.mid(1 + HDeco.size());
    return text;
}

QByteArray QZYNValidator::string(const QString &text, bool *ok) const
{
    QString t = text;
    removeApostrophes(t);
    if (ok)
        *ok = true;
    return t.toLatin1();
}

int QZYNValidator::inumberStringValue(const char *bytes) const
{
    if (!bytes || !*bytes)
        return 0;
    if (m_type == 4)
        return int(static_cast<signed char>(bytes[0]));
    if (m_type == 7)
        return int(strToInt16(bytes));
    return int(strToInt32(bytes));
}

int QZYNValidator::compositeToINumber(const QString &text, bool *ok) const
{
    static const QRegularExpression re("^\\s*([0-9]+);([0-9]+)\\s*$");
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    if (ok)
        *ok = true;
    bool g1 = false, g2 = false;
    const qulonglong a = m.captured(1).toULongLong(&g1), b = m.captured(2).toULongLong(&g2);
    if (!g1 || !g2 || a > 65535 || b > 65535)
        return 0;
    uint32_t cl = uint32_t(a), ve = uint32_t(b), num = 0;
    cvtonum_(&cl, &ve, &num);
    return int(num);
}

bool QZYNValidator::validateNone(const QString &text) const
{
    if (!(m_mode & (8 | 16 | 32)))
        return false;
    return text.isEmpty() || NoneName.contains(text);
}

int QZYNValidator::none(const QString &text, bool *ok) const
{
    const bool good = validateNone(text);
    if (ok)
        *ok = good;
    if (!good || (m_mode & 8))
        return 0;
    if (m_mode & 16)
        return -1;
    return INT_MAX;
}

// Reads a whole 32-bit number as signed, else unsigned, in the given base.
static bool read32(const QString &text, int base, int &out)
{
    bool ok = false;
    const int s = text.toInt(&ok, base);
    if (ok) {
        out = s;
        return true;
    }
    const uint u = text.toUInt(&ok, base);
    if (ok) {
        out = int(u);
        return true;
    }
    return false;
}

bool QZYNValidator::isINumber(const QString &text) const
{
    switch (m_type) {
    case 1: case 2: case 18: case 19: return false;
    case 4: case 7: case 14: case 16: {
        if (text.isEmpty())
            return isHex();
        int v;
        if (read32(text, 0, v) || read32(removeHexDeco(text), 16, v))
            return true;
        bool ok = false;
        compositeToINumber(text, &ok);
        if (ok)
            return true;
        none(text, &ok);
        return ok;
    }
    default: return true;
    }
}

int QZYNValidator::inumber(const QString &text, bool *ok) const
{
    if (ok)
        *ok = false;
    if (isINumber(text)) {
        int result = 0;
        bool got = false;
        int v = 0;
        if (read32(text, 10, v)) {
            got = true;
            if (m_type == 15)
                result = DoubleToFixed(double(v));
            else if (m_type == 9)
                result = int(DoubleToF2Dot14(double(v)));
            else
                result = v;
        } else if (read32(removeHexDeco(text), 16, v)) {
            got = true;
            result = v;
        } else {
            bool dok = false;
            const double x = text.toDouble(&dok);
            if (dok && std::isfinite(x)) {
                if (m_type == 15) {
                    result = DoubleToFixed(x);
                    got = true;
                } else if (m_type == 9) {
                    result = int(DoubleToF2Dot14(x));
                    got = true;
                } else {
                    const double r = std::floor(x + 0.5);
                    if (r >= double(INT_MIN) && r <= 4294967295.0) {
                        result = r > double(INT_MAX) ? int(uint32_t(r)) : int(r);
                        got = true;
                    }
                }
            }
            if (!got) {
                bool cok = false;
                const int c = compositeToINumber(text, &cok);
                if (cok) {
                    got = true;
                    result = c;
                }
            }
        }
        if (!got)
            return none(text, ok);
        if (isSigned()) {
            const int bytes = QZYN::typeBytes(m_type);
            if (bytes == 1 && result >= 0 && result <= 255)
                result = int(int8_t(uint8_t(result)));
            else if (bytes == 2 && result >= 0 && result <= 65535)
                result = int(int16_t(uint16_t(result)));
        } else if (text.contains('-')) {
            return none(text, ok);
        }
        if (ok)
            *ok = true;
        return result;
    }
    if (isINumberString()) {
        QByteArray b = string(text);
        b.truncate(int(maxlength()));
        if (ok)
            *ok = true;
        return inumberStringValue(b.constData());
    }
    if (m_type == 16) {
        int v = 0;
        const bool good = dateToOTF(text, v);
        if (ok)
            *ok = good;
        return good ? v : 0;
    }
    return 0;
}

bool QZYNValidator::isInRange64(qint64 n) const
{
    if (m_type != 16)
        return n >= INT_MIN && n <= qint64(UINT_MAX) && isInRange(int(n));
    return n >= qint64(QZYN::OTFDateOffset) && n <= MaxDate;
}

QString QZYNValidator::value64(qint64 n) const
{
    if (m_type != 16)
        return value(int(n));
    if (n >= 0 && n <= qint64(UINT_MAX)) {
        if (isNone(int(uint32_t(n))))
            return NoneName;
        if (isHex() || !(n >> 32))
            return value(int(uint32_t(n)));
    }
    if (isHex())
        return HDeco + QString("%1").arg(quint64(n), 16, 16, QLatin1Char('0'));
    const qint64 secs = n < qint64(QZYN::OTFDateOffset) ? 0 : n - qint64(QZYN::OTFDateOffset);
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
    return QLocale::c().toString(dt, dateFormat());
}

bool QZYNValidator::dateToOTF64(const QString &text, qint64 &out) const
{
    QDateTime dt = QLocale::c().toDateTime(text.trimmed(), dateFormat());
    if (!dt.isValid())
        return false;
    dt.setTimeSpec(Qt::LocalTime);
    const qint64 secs = dt.toSecsSinceEpoch() + qint64(QZYN::OTFDateOffset);
    if (secs < qint64(QZYN::OTFDateOffset) || secs > MaxDate)
        return false;
    out = secs;
    return true;
}

bool QZYNValidator::dateToOTF(const QString &text, int &out) const
{
    QDateTime dt = QLocale::c().toDateTime(text.trimmed(), dateFormat());
    if (!dt.isValid())
        return false;
    dt.setTimeSpec(Qt::LocalTime);
    const qint64 secs = dt.toSecsSinceEpoch();
    // OpenType dates run up to 0xFFFFFFFE (0xFFFFFFFF means none).
    if (secs < 0 || secs > qint64(4294967294u) - qint64(QZYN::OTFDateOffset))
        return false;
    out = int(uint32_t(secs + qint64(QZYN::OTFDateOffset)));
    return true;
}

double QZYNValidator::fnumber(const QString &text, bool *ok) const
{
    if (!isFNumber()) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    bool good = false;
    const double x = text.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? x : 0.0;
}

double QZYNValidator::fnumberOrig(const QString &text, double orig, bool *ok) const
{
    bool good = false;
    const double x = fnumber(text, &good);
    if (ok)
        *ok = good;
    if (!good)
        return orig;
    return value(x) == value(orig) ? orig : x;
}

// ---------------------------------------------------------------- checking

bool QZYNValidator::validateINumber(const QString &text) const
{
    static const QRegularExpression reSigned(
        "^(?:([+\\-]?[0-9]*\\.?[0-9]*)|([+\\-]?0x[0-9a-fA-F]*)|([0-9]*;[0-9]*))$");
    static const QRegularExpression reUnsigned("^(?:(\\+?[0-9]*\\.?[0-9]*)|(\\+?0x[0-9a-fA-F]*)|([0-9]*;[0-9]*))$");
    return (isSigned() ? reSigned : reUnsigned).match(text).hasMatch() || validateNone(text);
}

bool QZYNValidator::validateFNumber(const QString &text) const
{
    static const QRegularExpression re("^[+\\-]?[0-9]*\\.?[0-9]*[eE]?[+\\-]?[0-9]*$");
    return re.match(text).hasMatch();
}

QValidator::State QZYNValidator::validate(QString &text, int &) const
{
    if (isINumber(text)) {
        bool ok = false;
        const int n = inumber(text, &ok);
        if (ok)
            return isInRange(n) ? Acceptable : Intermediate;
        return validateINumber(text) ? Intermediate : Invalid;
    }
    if (isFNumber()) {
        bool ok = false;
        const double x = fnumber(text, &ok);
        if (ok)
            return isInRange(x) ? Acceptable : Intermediate;
        return validateFNumber(text) ? Intermediate : Invalid;
    }
    if (m_type == 2 || isINumberString())
        return unsigned(string(text).size()) > maxlength() ? Intermediate : Acceptable;
    if (m_type == 16)
        return QLocale::c().toDateTime(text.trimmed(), dateFormat()).isValid() ? Acceptable : Intermediate;
    return Acceptable;
}

void QZYNValidator::fixupINumber(QString &text) const
{
    if (validateNone(text))
        return;
    const QString t = removeHexDeco(text);
    const bool hadDeco = t != text;
    static const QRegularExpression reS("[^0-9a-fA-F\\.+\\-;]");
    static const QRegularExpression reU("[^0-9a-fA-F\\.+;]");
    QString r = t;
    r.remove(isSigned() ? reS : reU);
    text = hadDeco ? insertHexDeco(r) : r;
}

void QZYNValidator::fixupFNumber(QString &text) const
{
    static const QRegularExpression re("[^eE0-9\\.+\\-]");
    text.remove(re);
}

void QZYNValidator::fixupAlpha(QString &text) const
{
    if (m_type == 2 || isINumberString()) {
        removeApostrophes(text);
        text.truncate(int(maxlength()));
        addApostrophes(text);
    } else if (m_type == 16) {
        const QDateTime dt = QLocale::c().toDateTime(text.trimmed(), dateFormat());
        if (dt.isValid())
            text = QLocale::c().toString(dt, dateFormat());
    }
}

void QZYNValidator::fixup(QString &text) const
{
    if (isINumber(text))
        fixupINumber(text);
    else if (isFNumber())
        fixupFNumber(text);
    else
        fixupAlpha(text);
}
