/*
 * Holds one font field as a tree node in several parallel forms: display text, raw bytes, int,
 * 64-bit number and double, with the validator's type deciding which one is primary. A setter
 * checks its input against the validator, then derives the other forms from the accepted one and
 * clears the modified mark; refused input is reported. The change functions wrap the setters and
 * announce through updateFormat only when the displayed text differs. The moveValue functions
 * write a value into a caller's structure or string. The rest creates, refreshes, edits and looks
 * up value nodes by name or path.
 */
#include "qzynffvalue.h"

#include <QTextStream>
#include <cstdlib>
#include <cstring>

#include "qzynapplication.h"
#include "qzynfffile.h"
#include "qzyn.h"

// The validator must exist before the body runs, because each setter formats and checks through
// it. The same holds for the other constructors.
QZYNffValue::QZYNffValue(QZYNffNode *parent, unsigned length, const char *bytes, const char *name, int access)
    : QZYNffNode(parent, name, access), m_validator(new QZYNValidator(nullptr, 2, 1, length))
{
    setFLValue(bytes, length);
}

QZYNffValue::QZYNffValue(QZYNffNode *parent, int type, double x, const char *name, int access)
    : QZYNffNode(parent, name, access), m_validator(new QZYNValidator(nullptr, type, 1, 0))
{
    setFNumber(x);
}

// A number out of range is reported here too; the node then keeps its starting number, or takes
// the lowest one allowed when that does not fit either.
QZYNffValue::QZYNffValue(QZYNffNode *parent, int type, int n, bool hex, const char *name, int access)
    : QZYNffNode(parent, name, access), m_validator(new QZYNValidator(nullptr, type, hex ? 2 : 1, 0))
{
    setINumber(n);
}

QZYNffValue::QZYNffValue(QZYNffNode *parent, const QString &text, const char *name, int access)
    : QZYNffNode(parent, name, access), m_validator(new QZYNValidator(nullptr, 1, 1, 0))
{
    setValue(text);
}

// The node owns the validator that its constructors create.
QZYNffValue::~QZYNffValue()
{
    delete m_validator;
}

QString QZYNffValue::pathText()
{
    return QString::fromLatin1(*nodepath());
}

// Formats lazily: the text is rebuilt from the primary form only after the validator or the global
// number mode has changed. The result refers to m_text, so a caller comparing before and after a
// change must take a copy, as the change functions do.
const QString &QZYNffValue::value()
{
    if (m_validator->changed() || QZYNValidator::bNumModeChanged) {
        const int t = m_validator->type();
        if (t == 1) {
            // text is primary
        } else if (t == 2) {
            // For type 2 the bytes are primary and stay untouched; the numeric types below rebuild
            // their bytes from the new text.
            m_text = m_validator->value(m_bytes.constData(), m_bytes.size());
        } else if (t == 18 || t == 19) {
            m_text = m_validator->value(m_fnumber);
            m_bytes = m_validator->string(m_text);
        } else if (t == 16) {
            m_text = m_validator->value64(m_lnumber);
            m_bytes = m_validator->string(m_text);
        } else {
            m_text = m_validator->value(m_inumber);
            m_bytes = m_validator->string(m_text);
        }
        m_validator->setChanged(false);
    }
    return m_text;
}

// The pointer leads into m_bytes and is good only until the next setter, or a value() call that
// rebuilds the bytes. Nothing is refreshed here, so after a mode change the bytes of a number stay
// as they were until value() is called.
const char *QZYNffValue::flvalue() const
{
    return m_bytes.constData();
}

// For a date (type 16) this is just the low 32 bits; lnumber() gives the whole number.
int QZYNffValue::inumber() const
{
    return m_inumber;
}

double QZYNffValue::fnumber() const
{
    return m_fnumber;
}

// Types other than 16 keep no 64-bit form, so their int is widened with its sign.
qint64 QZYNffValue::lnumber() const
{
    return m_validator->type() == 16 ? m_lnumber : qint64(m_inumber);
}

// Sets a date in full; any other type narrows the number to int and goes through setINumber. The
// two functions hand over to each other by type: setINumber passes on type 16 only, and this one
// everything else, so they cannot loop.
void QZYNffValue::setLNumber(qint64 n)
{
    if (m_validator->type() != 16) {
        setINumber(int(n));
        return;
    }
    if (m_validator->isInRange64(n)) {
        m_lnumber = n;
        // Keeps the low half in step for inumber() and four-byte fields: 4294967301 is 2^32 + 5
        // and leaves 5 here.
        m_inumber = int(uint32_t(n));
        m_text = m_validator->value64(n);
        m_fnumber = double(n);
        m_bytes = m_validator->string(m_text);
        m_validator->setChanged(false);
        m_modified = false;
        return;
    }
    QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" value %2 out of range (%3 - %4).")
                                  .arg(pathText())
                                  .arg(n)
                                  .arg(qint64(QZYN::OTFDateOffset))
                                  .arg(QZYNValidator::MaxDate),
                              true);
    // A refused date leaves the old one in place. If that is out of range as well, the earliest
    // date is taken; the recursion ends because that limit itself must pass the range check.
    if (!m_validator->isInRange64(m_lnumber))
        setLNumber(qint64(QZYN::OTFDateOffset));
}

// Compares displayed texts rather than numbers, so a refused date, or one that shows the same
// text, is not announced.
void QZYNffValue::changeLNum(qint64 n)
{
    const QString before = value();
    setLNumber(n);
    if (value() != before)
        updateFormat(nodepath()->constData());
}

void QZYNffValue::setINumber(int n)
{
    if (m_validator->type() == 16) {
        // A date given in 32 bits: the unsigned low half.
        setLNumber(qint64(uint32_t(n)));
        return;
    }
    if (m_validator->isInRange(n)) {
        m_inumber = n;
        m_text = m_validator->value(n);
        // The double is read back from the formatted text, so the text must be made first.
        m_fnumber = m_validator->fnumber(m_text);
        m_bytes = m_validator->string(m_text);
        m_validator->setChanged(false);
        m_modified = false;
        return;
    }
    int lo, hi;
    m_validator->range(lo, hi);
    if (m_validator->isHex()) {
        QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" value %2%3 out of range (%4 - %5).")
                                      .arg(pathText(), QZYNValidator::HDeco,
                                           QString::number(qulonglong(qlonglong(n)), 16), m_validator->value(lo),
                                           m_validator->value(hi)),
                                  true);
    } else if (m_validator->isSigned()) {
        QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" value %2 out of range (%3 - %4).")
                                      .arg(pathText())
                                      .arg(n)
                                      .arg(lo)
                                      .arg(hi),
                                  true);
    } else {
        QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" value %2 out of range (%3 - %4).")
                                      .arg(pathText())
                                      .arg(unsigned(n))
                                      .arg(unsigned(lo))
                                      .arg(unsigned(hi)),
                                  true);
    }
    // The held number can be out of range when the type was changed just before: a field holding
    // 300 that becomes a one-byte type and is then given 400 can keep neither, so it takes the
    // lower limit. A held number that still fits is kept.
    if (!m_validator->isInRange(m_inumber))
        setINumber(lo);
}

// The integer and the bytes are derived from the formatted text, not from x directly, so they
// follow what is displayed.
void QZYNffValue::setFNumber(double x)
{
    if (m_validator->isInRange(x)) {
        m_fnumber = x;
        m_text = m_validator->value(x);
        m_inumber = m_validator->inumber(m_text);
        m_bytes = m_validator->string(m_text);
        m_validator->setChanged(false);
        m_modified = false;
        return;
    }
    QZYNApplication::uWarning(
        tr("[ERROR] Node \"%1\" floating point value %2 out of range.").arg(pathText(), QString::number(x, 'g', 6)),
        true);
    // Only the floating point types retreat to zero; for another type the double is a derived
    // form, and its primary value is left alone.
    if (m_validator->isFNumber() && !m_validator->isInRange(m_fnumber))
        setFNumber(0.0);
}

// Takes the bytes without a range or length check; setValue checks before calling. Null data gives
// len zero bytes. The bytes are copied, so the caller keeps its buffer.
void QZYNffValue::setFLValue(const char *data, unsigned len)
{
    m_bytes = data ? QByteArray(data, int(len)) : QByteArray(int(len), '\0');
    m_text = m_validator->value(m_bytes.constData(), m_bytes.size());
    m_inumber = m_validator->inumber(m_text);
    m_fnumber = m_validator->fnumber(m_text);
    m_validator->setChanged(false);
    m_modified = false;
}

// Parses the text according to the type and passes it to the matching setter, which checks the
// range. Text that cannot be parsed is reported and leaves every form as it was.
void QZYNffValue::setValue(const QString &text)
{
    const int t = m_validator->type();
    bool ok = false;
    switch (t) {
    // Plain text has no range, so it is accepted as it is; the numbers are whatever the validator
    // reads from it.
    case 1:
        m_text = text;
        m_bytes = m_validator->string(text);
        m_inumber = m_validator->inumber(text);
        m_fnumber = m_validator->fnumber(text);
        m_validator->setChanged(false);
        m_modified = false;
        return;
    case 2: {
        const QByteArray b = m_validator->string(text);
        if (m_validator->isInRange(b.constData()) && unsigned(b.size()) <= m_validator->maxlength())
            setFLValue(b.constData(), unsigned(b.size()));
        else
            QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" string \"%2\" has more than %3 characters.")
                                          .arg(pathText(), text)
                                          .arg(m_validator->length()),
                                      true);
        return;
    }
    case 16: {
        qint64 n = 0;
        ok = m_validator->dateToOTF64(text, n);
        if (!ok) {
            // Numbers are taken as well.
            const int low = m_validator->inumber(text, &ok);
            n = qint64(uint32_t(low));
        }
        if (ok)
            setLNumber(n);
        else
            QZYNApplication::uWarning(tr("[ERROR] Node \"%1\" invalid date/time string \"%2\".").arg(pathText(), text),
                                      true);
        return;
    }
    case 18: case 19: {
        const double x = m_validator->fnumber(text, &ok);
        if (ok)
            setFNumber(x);
        else
            QZYNApplication::uWarning(
                tr("[ERROR] Node \"%1\" invalid floating point number format \"%2\".").arg(pathText(), text), true);
        return;
    }
    default: {
        const int n = m_validator->inumber(text, &ok);
        if (ok)
            setINumber(n);
        else
            QZYNApplication::uWarning(
                tr("[ERROR] Node \"%1\" invalid integer number format \"%2\".").arg(pathText(), text), true);
        return;
    }
    }
}

void QZYNffValue::setLength(unsigned len)
{
    m_validator->setLength(len);
}

void QZYNffValue::setType(int type)
{
    m_validator->setType(type);
}

void QZYNffValue::setHex(bool hex)
{
    m_validator->setMode(hex ? 2 : 1);
}

// A refused entry, or another spelling of the same value, formats to the same text and therefore
// triggers no updateFormat. changeINum and changeFNum work alike.
void QZYNffValue::changeVal(const QString &text)
{
    const QString before = value();
    setValue(text);
    if (value() != before)
        updateFormat(nodepath()->constData());
}

void QZYNffValue::changeINum(int n)
{
    const QString before = value();
    setINumber(n);
    if (value() != before)
        updateFormat(nodepath()->constData());
}

void QZYNffValue::changeFNum(double x)
{
    const QString before = value();
    setFNumber(x);
    if (value() != before)
        updateFormat(nodepath()->constData());
}

// The indentation is the node's depth, counted as slashes in its path: "/a/b" is indented by two
// spaces. The value is escaped, the element name is written as it is.
void QZYNffValue::dumpXML(QTextStream &out, unsigned int, const char *, const char *)
{
    const QByteArray path = *nodepath();
    const int indent = path.count('/');
    const QString n = QString::fromLatin1(name());
    out << QString(indent, QLatin1Char(' ')) << "<" << n << ">" << QZYNff::xmlEscape(value()) << "</" << n << ">\n";
}

// ---------------------------------------------------------------- statics

bool QZYNff::isValueINumber(const QZYNffValue *v)
{
    if (!v)
        return false;
    const int t = v->type();
    return t != 1 && t != 2 && t != 18 && t != 19;
}

bool QZYNff::isNodeINumber(const QZYNffNode *n)
{
    return isValueINumber(qobject_cast<const QZYNffValue *>(n));
}

bool QZYNff::isValueFNumber(const QZYNffValue *v)
{
    return v && (v->type() == 18 || v->type() == 19);
}

bool QZYNff::isNodeFNumber(const QZYNffNode *n)
{
    return isValueFNumber(qobject_cast<const QZYNffValue *>(n));
}

// Copies the value into a structure field of exactly size bytes, in the machine's own byte order.
// A null value means there is nothing to store: it succeeds and leaves the target alone. A size
// that does not match is reported and nothing is written, which protects the neighbouring fields.
bool QZYNff::moveValue(void *target, QZYNffValue *value, unsigned size)
{
    if (!value)
        return true;
    const int t = value->type();
    unsigned provided = 0;
    QByteArray ascii;
    switch (t) {
    case 2: provided = value->length(); break;
    case 3: case 4: case 5: provided = 1; break;
    case 6: case 7: case 8: case 9: case 10: case 11: provided = 2; break;
    case 12: case 13: case 14: case 15: case 17: provided = 4; break;
    case 16: provided = size == 8 ? 8 : 4; break; // a 64-bit date or its low half
    case 18: provided = 4; break;
    case 19: provided = 8; break;
    default:
        // Text must fill the field exactly, as it is copied without a terminator or padding.
        ascii = value->value().toLatin1();
        provided = unsigned(ascii.size());
        break;
    }
    if (provided != size || !target) {
        QZYNApplication::uWarning(QObject::tr("[ERROR] The value of node \"%1\" cannot be stored: it takes %2 bytes, "
                                              "its field %3.")
                                      .arg(QString::fromLatin1(*value->nodepath()))
                                      .arg(provided)
                                      .arg(size),
                                  true);
        return false;
    }
    // Everything goes through memcpy, so the target needs no particular alignment.
    unsigned char *p = static_cast<unsigned char *>(target);
    const int n = value->inumber();
    switch (t) {
    case 2: {
        const QByteArray &b = value->bytes();
        const unsigned k = qMin(unsigned(b.size()), size);
        std::memcpy(p, b.constData(), k);
        // Shorter strings are padded with spaces: "ab" in a four-byte field is stored as a, b and
        // two spaces.
        std::memset(p + k, ' ', size - k);
        break;
    }
    case 3: case 4: case 5: {
        // Narrowing keeps the low bits, so signed and unsigned types share this path: -1 is stored
        // as 0xFF here and as 0xFFFF in the two-byte case.
        const uint8_t v = uint8_t(n);
        std::memcpy(p, &v, 1);
        break;
    }
    case 6: case 7: case 8: case 9: case 10: case 11: {
        const uint16_t v = uint16_t(n);
        std::memcpy(p, &v, 2);
        break;
    }
    case 12: case 13: case 14: case 15: case 17: std::memcpy(p, &n, 4); break;
    case 16:
        if (size == 8) {
            const int64_t l = value->lnumber();
            std::memcpy(p, &l, 8);
        } else {
            // A four-byte field gets the low half of the date.
            std::memcpy(p, &n, 4);
        }
        break;
    case 18: {
        const float f = float(value->fnumber());
        std::memcpy(p, &f, 4);
        break;
    }
    case 19: {
        const double d = value->fnumber();
        std::memcpy(p, &d, 8);
        break;
    }
    default:
        if (size)
            std::memcpy(p, ascii.constData(), size);
        break;
    }
    return true;
}

// Replaces a heap string. The new one comes from strdup and belongs to the target's owner, who
// releases it with free; the old one must be null or come from malloc as well. It is freed only
// after the copy succeeded, so running out of memory leaves the target intact.
bool QZYNff::moveValue(char **target, QZYNffValue *value)
{
    if (!value)
        return true;
    const QByteArray ascii = value->value().toLatin1();
    char *copy = strdup(ascii.constData());
    if (!copy) {
        QZYNApplication::uWarning(
            QObject::tr("[ERROR] The value of node \"%1\" cannot be stored: out of memory.")
                .arg(QString::fromLatin1(*value->nodepath())),
            true);
        return false;
    }
    if (target) {
        if (*target)
            std::free(*target);
        *target = copy;
    } else {
        std::free(copy);
    }
    return true;
}

// ---------------------------------------------------------------- value children and values by path

QZYNffValue *QZYNffNode::updateFLValue(const char *name, unsigned len, const char *data, int access)
{
    if (QZYNffValue *v = getChildNode<QZYNffValue>(name)) {
        v->setType(2);
        v->setFLValue(data, len);
        v->setHex(false);
        v->setAccess(access);
        updateChild(v);
        return v;
    }
    return new QZYNffValue(this, len, data, name, access);
}

QZYNffValue *QZYNffNode::updateFNumber(const char *name, int type, double x, int access)
{
    if (QZYNffValue *v = getChildNode<QZYNffValue>(name)) {
        v->setType(type);
        v->setFNumber(x);
        v->setHex(false);
        v->setAccess(access);
        updateChild(v);
        return v;
    }
    return new QZYNffValue(this, type, x, name, access);
}

QZYNffValue *QZYNffNode::updateLNumber(const char *name, int type, qint64 n, bool hex, int access)
{
    // A date the data holds outside the range a date field takes (before
    // 1970, as some tools leave 'head', or beyond the last day it shows) is
    // shown as the nearest one it takes, without an error: nobody entered
    // it, and the caller writes the data's own value back unless the field
    // is edited.
    if (type == 16 && (n < qint64(QZYN::OTFDateOffset) || n > QZYNValidator::MaxDate))
        n = n < qint64(QZYN::OTFDateOffset) ? qint64(QZYN::OTFDateOffset) : QZYNValidator::MaxDate;
    QZYNffValue *v = updateINumber(name, type, int(n), hex, access);
    // The int passed above carries only the low 32 bits of a date, so the whole number is set
    // again.
    if (v)
        v->setLNumber(n);
    return v;
}

QZYNffValue *QZYNffNode::updateINumber(const char *name, int type, int n, bool hex, int access)
{
    if (QZYNffValue *v = getChildNode<QZYNffValue>(name)) {
        v->setType(type);
        v->setINumber(n);
        // The text was formatted in the former mode by setINumber; value() formats it anew once
        // the validator reports the change.
        v->setHex(hex);
        v->setAccess(access);
        updateChild(v);
        return v;
    }
    return new QZYNffValue(this, type, n, hex, name, access);
}

// An existing child keeps its type, so the text is parsed as a number or date if that is what the
// child holds.
QZYNffValue *QZYNffNode::updateValue(const char *name, const QString &text, int access)
{
    if (QZYNffValue *v = getChildNode<QZYNffValue>(name)) {
        v->setValue(text);
        updateChild(v);
        return v;
    }
    return new QZYNffValue(this, text, name, access);
}

// With log the change is announced through updateFormat; without it the value is set silently and
// only marked. A path that leads to no value node is ignored.
void QZYNffNode::changeValue(const char *path, const QString &text, bool log)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, 3));
    if (!v)
        return;
    if (log) {
        v->changeVal(text);
    } else {
        v->setValue(text);
        // Must follow setValue, which clears the mark when it accepts the text. The number
        // variants below depend on the same order.
        v->setModified(true);
    }
}

void QZYNffNode::changeINumber(const char *path, int n, bool log)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, 3));
    if (!QZYNff::isValueINumber(v))
        return;
    if (log) {
        v->changeINum(n);
    } else {
        v->setINumber(n);
        v->setModified(true);
    }
}

void QZYNffNode::changeLNumber(const char *path, qint64 n, bool log)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, 3));
    if (!QZYNff::isValueINumber(v))
        return;
    if (log) {
        v->changeLNum(n);
    } else {
        v->setLNumber(n);
        v->setModified(true);
    }
}

void QZYNffNode::changeFNumber(const char *path, double x, bool log)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, 3));
    if (!QZYNff::isValueFNumber(v))
        return;
    if (log) {
        v->changeFNum(x);
    } else {
        v->setFNumber(x);
        v->setModified(true);
    }
}

// Returns "none" for a missing node and "noval" for a node that is not a value. A value's own text
// could read the same, so callers that must tell them apart need ok.
QString QZYNffNode::findValue(const char *path, bool *ok, int mode)
{
    QZYNffNode *n = findNode(path, mode);
    if (ok)
        *ok = false;
    if (!n)
        return QStringLiteral("none");
    QZYNffValue *v = qobject_cast<QZYNffValue *>(n);
    if (!v)
        return QStringLiteral("noval");
    if (ok)
        *ok = true;
    return v->value();
}

// Gives 0 both for a stored zero and for a missing or non-integer node; only ok tells them apart.
// A date yields its low 32 bits, so use findLNumber for one.
int QZYNffNode::findINumber(const char *path, bool *ok, int mode)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, mode));
    const bool good = QZYNff::isValueINumber(v);
    if (ok)
        *ok = good;
    return good ? v->inumber() : 0;
}

qint64 QZYNffNode::findLNumber(const char *path, bool *ok, int mode)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, mode));
    const bool good = QZYNff::isValueINumber(v);
    if (ok)
        *ok = good;
    return good ? v->lnumber() : 0;
}

// Accepts floating point types only: an integer node gives 0.0 with ok false, although it also
// holds a double.
double QZYNffNode::findFNumber(const char *path, bool *ok, int mode)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, mode));
    const bool good = QZYNff::isValueFNumber(v);
    if (ok)
        *ok = good;
    return good ? v->fnumber() : 0.0;
}

// The element has to be loaded before its path can be searched. An empty result means a failed
// load, no value at the path, or a value whose text is empty.
QString QZYNffList::value(unsigned index, const char *path)
{
    if (!load(index))
        return QString();
    QZYNffValue *v = qobject_cast<QZYNffValue *>(findNode(path, 3));
    return v ? v->value() : QString();
}
