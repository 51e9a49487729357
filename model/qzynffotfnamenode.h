// 'name' table node: a read-only header and the list of name records, each
// string shown as text decoded with the text codec of its platform and
// encoding and encoded back when the record is unloaded.
#pragma once
#include <QString>

#include "qzynffotftabnode.h"
#include "ttname.h"

class QTextCodec;
class QZYNffValue;

class QZYNffNameHeaderStruct : public QZYNffOTFFieldStruct
{
    Q_OBJECT
public:
    QZYNffNameHeaderStruct(SfntNamingTab *table, QZYNffNode *parent, int access);
    // The header follows the records: nothing is written back.
    void saveChildNodes() override {}
};

class QZYNffNameRecordList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffNameRecordList(SfntNamingTab *table, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    void updateFormat(const char *path) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int mode) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

    // A record of the clipboard block: 16 bytes, host order.
    static const unsigned RecordBytes = 16;

    // The text codec of a record by platform and encoding, or null.
    static QTextCodec *codecForNameRecord(int platform, int encoding, int language);
    // 1 (read-only) for a record without codec, else 0 (inherit).
    static int nameAccessMode(int platform, int encoding, int language);
    static QString nameString2QString(const uint8_t *bytes, unsigned length, int platform, int encoding,
                                      int language);
    // A new malloc'ed encoding of text (at most 65535 bytes) and its length;
    // null and 0 when memory fails.
    static uint8_t *QString2nameString(const QString &text, int platform, int encoding, int language,
                                       uint16_t &length);
    static uint8_t *nameStringCopy(const uint8_t *bytes, unsigned length, int platform, int encoding, int language,
                                   uint16_t &newLength);
    // Stores the text of a value node into a record's string; false when the
    // record keeps its bytes (no codec) or the encoding failed.
    static bool nameStringMoveValue(uint8_t *&string, uint16_t &length, QZYNffValue *value, int platform,
                                    int encoding, int language);
    // True for a PostScript or full name that a CFF font's dictionary holds.
    bool checkCFFName(const QString &text, int platform, int encoding, int language, int nameID);

private:
    SfntNamingTab *m_table = nullptr;
    // The loaded record's text as decoded and its codec: an unchanged text
    // under the same codec keeps the record's bytes.
    QString m_loadedText;
    QTextCodec *m_loadedCodec = nullptr;
};

class QZYNffNamingNode : public QZYNffOTFTabNode
{
    Q_OBJECT
public:
    QZYNffNamingNode(QZYNffNode *parent, int access);
    ~QZYNffNamingNode() override;

    void updateChildNodes() override;
    void *intern() override { return m_name; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    // Merges the records of a raw 'name' table held in the clipboard's last
    // block into the table (replace: records of the block's name ids go).
    void mergeFromClipboard(const QZYNClipboard &clipboard, bool replace);

private:
    SfntNamingTab *m_name = nullptr;
};
