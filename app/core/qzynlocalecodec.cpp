#include "qzynlocalecodec.h"

namespace {

// UTF-8's number; the codec itself has none of its own.
const int Utf8Mib = 106;

void appendUtf8(QByteArray &out, uint u)
{
    if (u < 0x80) {
        out.append(char(u));
    } else if (u < 0x800) {
        out.append(char(0xC0 | (u >> 6)));
        out.append(char(0x80 | (u & 0x3F)));
    } else if (u < 0x10000) {
        out.append(char(0xE0 | (u >> 12)));
        out.append(char(0x80 | ((u >> 6) & 0x3F)));
        out.append(char(0x80 | (u & 0x3F)));
    } else {
        out.append(char(0xF0 | (u >> 18)));
        out.append(char(0x80 | ((u >> 12) & 0x3F)));
        out.append(char(0x80 | ((u >> 6) & 0x3F)));
        out.append(char(0x80 | (u & 0x3F)));
    }
}

// The length of the sequence a lead byte starts and the range its second
// byte must lie in (which excludes overlong forms, encoded surrogates and
// values past U+10FFFF); 0 for a byte that starts no sequence.
int sequenceLength(uchar lead, uchar &low, uchar &high)
{
    low = 0x80;
    high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

QByteArray QZYNLocaleCodec::name() const
{
    return QByteArrayLiteral("x-UTF-8-bytes");
}

QList<QByteArray> QZYNLocaleCodec::aliases() const
{
    return QList<QByteArray>();
}

int QZYNLocaleCodec::mibEnum() const
{
    return -Utf8Mib;
}

void QZYNLocaleCodec::install()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QTextCodec *current = QTextCodec::codecForLocale();
    if (!current || current->mibEnum() != Utf8Mib)
        return;
    // Codecs register themselves on construction and the toolkit deletes
    // them at exit.
    QTextCodec::setCodecForLocale(new QZYNLocaleCodec);
}

// A stream may end inside a sequence: with a state, up to three bytes wait
// for the next call (state_data[0] their count, state_data[1] the bytes);
// without one they stand for themselves.
QString QZYNLocaleCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    QByteArray bytes;
    if (state && state->state_data[0] > 0 && state->state_data[0] <= 3)
        for (uint k = 0; k < state->state_data[0]; ++k)
            bytes.append(char((state->state_data[1] >> (8 * k)) & 0xFF));
    if (state)
        state->state_data[0] = state->state_data[1] = 0;
    if (in && length > 0)
        bytes.append(in, length);
    const int n = bytes.size();
    const uchar *b = reinterpret_cast<const uchar *>(bytes.constData());
    QString out;
    out.reserve(n);
    int i = 0;
    while (i < n) {
        const uchar c = b[i];
        if (c < 0x80) {
            out.append(QChar(c));
            ++i;
            continue;
        }
        uchar low = 0, high = 0;
        const int len = sequenceLength(c, low, high);
        int k = 1;
        bool complete = len > 0;
        for (; complete && k < len; ++k) {
            if (i + k >= n)
                break;
            const uchar next = b[i + k];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                complete = false;
        }
        if (complete && i + len > n && state) {
            // The start of a sequence the next call completes.
            state->state_data[0] = uint(n - i);
            for (int m = i; m < n; ++m)
                state->state_data[1] |= uint(b[m]) << (8 * (m - i));
            break;
        }
        if (!complete || i + len > n) {
            out.append(QChar(ushort(0xDC00 + c)));
            ++i;
            continue;
        }
        uint u = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
        for (k = 1; k < len; ++k)
            u = (u << 6) | (b[i + k] & 0x3F);
        if (u >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(u)));
            out.append(QChar(QChar::lowSurrogate(u)));
        } else {
            out.append(QChar(ushort(u)));
        }
        i += len;
    }
    if (state)
        state->remainingChars = int(state->state_data[0]);
    return out;
}

// A high surrogate at the end of the text waits in state_data[2] for the
// low one of the next call. The lone low surrogates U+DC80 to U+DCFF are
// the bytes they stand for; any other lone surrogate cannot be encoded.
QByteArray QZYNLocaleCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    const char replacement = state && (state->flags & ConvertInvalidToNull) ? '\0' : '?';
    QByteArray out;
    out.reserve(length > 0 ? length : 0);
    ushort pending = 0;
    if (state && state->remainingChars > 0 && QChar::isHighSurrogate(state->state_data[2]))
        pending = ushort(state->state_data[2]);
    if (state) {
        state->remainingChars = 0;
        state->state_data[2] = 0;
    }
    int invalid = 0;
    for (int i = 0; i < length || pending; ++i) {
        if (pending) {
            const ushort next = i < length ? in[i].unicode() : 0;
            if (i < length && QChar::isLowSurrogate(next)) {
                appendUtf8(out, QChar::surrogateToUcs4(pending, next));
                pending = 0;
                continue;
            }
            if (i >= length && state) {
                state->state_data[2] = pending;
                state->remainingChars = 1;
                break;
            }
            out.append(replacement);
            ++invalid;
            pending = 0;
            if (i >= length)
                break;
        }
        const ushort u = in[i].unicode();
        if (QChar::isHighSurrogate(u)) {
            pending = u;
        } else if (QChar::isLowSurrogate(u)) {
            if (u >= 0xDC80 && u <= 0xDCFF) {
                out.append(char(u - 0xDC00));
            } else {
                out.append(replacement);
                ++invalid;
            }
        } else {
            appendUtf8(out, u);
        }
    }
    if (state)
        state->invalidChars += invalid;
    return out;
}
