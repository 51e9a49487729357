// In-process clipboards: an ordered list of named binary blocks, and a list
// of clipboards that packs into one block of a clipboard and back.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class QZYNClipboard
{
public:
    QZYNClipboard() = default;

    // Stores length bytes from data (zero bytes when data is null) as block
    // index, replacing it, or appends when index is past the last block.
    void putdata(const void *data, unsigned length, const char *name, unsigned index = 0xFFFFFFFFu);
    void getdata(const char **data, unsigned *length, unsigned index) const;
    void getdata(const char **data, unsigned *length) const;
    const char *dataname(unsigned index) const;
    const char *dataname() const;
    void empty();
    void dump() const;

    int count() const { return m_blocks.size(); }
    QString text;

private:
    QList<QByteArray> m_names;
    QList<QByteArray> m_blocks;
};

class QZYNClipboardList : public QVector<QZYNClipboard>
{
public:
    static const char *const clipboardListIdString;

    void copyToClipboard(QZYNClipboard &target, const char *id) const;
    void pasteFromClipboard(const QZYNClipboard &source, const char *id);
    void dump() const;
};
