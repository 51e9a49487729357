#include "qzynclipboard.h"

#include <cstdio>
#include <cstring>

#include "qzyn.h"

void QZYNClipboard::putdata(const void *data, unsigned length, const char *name, unsigned index)
{
    QByteArray block;
    if (data)
        block = QByteArray(static_cast<const char *>(data), int(length));
    else if (length > 0)
        block = QByteArray(int(length), '\0');
    const QByteArray n = name ? QByteArray(name) : QByteArray("");
    if (index < unsigned(m_blocks.size())) {
        m_blocks[int(index)] = block;
        m_names[int(index)] = n;
    } else {
        m_blocks.append(block);
        m_names.append(n);
    }
}

void QZYNClipboard::getdata(const char **data, unsigned *length, unsigned index) const
{
    if (data)
        *data = nullptr;
    if (length)
        *length = 0;
    if (index < unsigned(m_blocks.size())) {
        const QByteArray &b = m_blocks.at(int(index));
        if (data)
            *data = b.constData();
        if (length)
            *length = unsigned(b.size());
    }
}

void QZYNClipboard::getdata(const char **data, unsigned *length) const
{
    if (m_blocks.isEmpty()) {
        if (data)
            *data = nullptr;
        if (length)
            *length = 0;
        return;
    }
    getdata(data, length, unsigned(m_blocks.size() - 1));
}

const char *QZYNClipboard::dataname(unsigned index) const
{
    if (index < unsigned(m_names.size()))
        return m_names.at(int(index)).constData();
    return nullptr;
}

const char *QZYNClipboard::dataname() const
{
    if (m_names.isEmpty())
        return nullptr;
    return m_names.last().constData();
}

void QZYNClipboard::empty()
{
    m_blocks.clear();
    m_names.clear();
    text.clear();
}

void QZYNClipboard::dump() const
{
    QZYN::dump("%d blocks, %d names\n", m_blocks.size(), m_names.size());
    for (int i = 0; i < m_blocks.size() && i < m_names.size(); ++i)
        QZYN::dump("#%d : %d bytes named \"%s\"\n", i, m_blocks.at(i).size(), m_names.at(i).constData());
}

const char *const QZYNClipboardList::clipboardListIdString = "QZYNClipboardList::clipboardListIdString";

static void appendU32(QByteArray &out, uint32_t v)
{
    // Host byte order, as the packed list is only exchanged within the process.
    out.append(reinterpret_cast<const char *>(&v), 4);
}

void QZYNClipboardList::copyToClipboard(QZYNClipboard &target, const char *id) const
{
    target.empty();
    QByteArray out;
    appendU32(out, uint32_t(size()));
    for (const QZYNClipboard &c : *this) {
        appendU32(out, uint32_t(c.count()));
        for (int i = 0; i < c.count(); ++i) {
            const char *name = c.dataname(unsigned(i));
            const uint32_t nl = name ? uint32_t(std::strlen(name)) : 0;
            appendU32(out, nl);
            if (nl)
                out.append(name, int(nl));
            const char *data = nullptr;
            unsigned len = 0;
            c.getdata(&data, &len, unsigned(i));
            appendU32(out, uint32_t(len));
            if (len)
                out.append(data, int(len));
        }
    }
    target.putdata(out.constData(), unsigned(out.size()), id, 0xFFFFFFFFu);
}

namespace {
struct Reader
{
    const char *p;
    size_t left;
    bool u32(uint32_t &v)
    {
        if (left < 4)
            return false;
        std::memcpy(&v, p, 4);
        p += 4;
        left -= 4;
        return true;
    }
    bool bytes(size_t n, const char *&out)
    {
        if (left < n)
            return false;
        out = p;
        p += n;
        left -= n;
        return true;
    }
};
} // namespace

void QZYNClipboardList::pasteFromClipboard(const QZYNClipboard &source, const char *id)
{
    clear();
    const char *name = source.dataname();
    if (!name || !id || std::strcmp(name, id) != 0)
        return;
    const char *data = nullptr;
    unsigned len = 0;
    source.getdata(&data, &len);
    Reader r{data, len};
    uint32_t count = 0;
    if (!r.u32(count))
        return;
    for (uint32_t k = 0; k < count; ++k) {
        uint32_t blocks = 0;
        if (!r.u32(blocks)) {
            clear();
            return;
        }
        QZYNClipboard c;
        for (uint32_t i = 0; i < blocks; ++i) {
            uint32_t nl = 0, dl = 0;
            const char *nb = nullptr, *db = nullptr;
            if (!r.u32(nl) || !r.bytes(nl, nb) || !r.u32(dl) || !r.bytes(dl, db)) {
                clear();
                return;
            }
            const QByteArray n(nb, int(nl));
            c.putdata(db, dl, n.constData(), i);
        }
        append(c);
    }
}

void QZYNClipboardList::dump() const
{
    QZYN::dump("%d clipboards in list\n", size());
    for (int i = 0; i < size(); ++i) {
        QZYN::dump("clipboard #%d:\n", i);
        at(i).dump();
    }
}
