// The node of one font inside an opened font file: the table directory
// header and entries and one table node per directory entry, created by tag.
#pragma once
#include <QByteArray>

#include "qzynffnode.h"
#include "sfnt.h"

class QZYNffOTFTDList;

class QZYNffOTFMainNode : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffOTFMainNode(SfntData *data, QZYNffNode *parent, const char *name, int access);
    ~QZYNffOTFMainNode() override;

    void updateChildNodes() override;
    void updateFormat(const char *path) override;
    void removeChildNode(const char *path, int mode, bool notify) override;
    void fixupNode(int mode) override;
    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void dumpToFile(const char *name) override;
    bool exportFile(const QString &path, const char *format) override;

    void loadTableNode(SfntDirEntry *entry);
    void calctablechecksums();
    void invalidateInstantAccessData();
    int fontindex() const;

    SfntData *fontData() const { return m_data; }
    void setFontData(SfntData *data) { m_data = data; }
    bool modificationTimeMark() const { return m_modifiedMark; }
    void setModificationTimeMark(bool b) { m_modifiedMark = b; }
    int outlineTypeFlags() const { return m_outlineFlags; }
    void setOutlineTypeFlags(int f) { m_outlineFlags = f; }
    bool glyphNamesBuilt() const { return m_namesBuilt; }
    bool unicodeBuilt() const { return m_unicodeBuilt; }

    // The child name of a table tag ("OS2" for 'OS/2').
    static QByteArray tableNodeName(uint32_t tag);

private:
    int m_outlineFlags = 0;
    bool m_unicodeBuilt = false;
    bool m_namesBuilt = false;
    SfntData *m_data;
    bool m_modifiedMark = false;
};

class QZYNffOTFDirHeader : public QZYNffStruct
{
    Q_OBJECT
public:
    QZYNffOTFDirHeader(SfntDirHeader *header, QZYNffNode *parent, const char *name, int access);
    void setHeader(SfntDirHeader *header) { m_header = header; }
    void updateChildNodes() override;
    void saveChildNodes() override;
    void dumpToFile(const char *name) override;

private:
    SfntDirHeader *m_header;
};

class QZYNffOTFTDList : public QZYNffList
{
    Q_OBJECT
public:
    QZYNffOTFTDList(SfntData *data, QZYNffNode *parent, int access);
    void setIntern(void *data);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void dumpToFile(const char *name) override;

private:
    SfntData *m_data = nullptr;
};
