// 'GSUB' and 'GPOS' table nodes: the layout structure read with extension
// lookups unwrapped, its header, script, feature and lookup lists and the
// subtable list that makes each subtable's data node by lookup type and
// format. Written back plain, with every lookup an extension lookup when a
// 16-bit offset overflows, or as read when writing fails.
#pragma once
#include "qzynfflayoutlists.h"
#include "qzynffotftabnode.h"
#include "ttlayout.h"

class QZYNffLayoutTableNode : public QZYNffOTFExtTable
{
    Q_OBJECT
public:
    QZYNffLayoutTableNode(QZYNffNode *parent, const char *name, int access);
    ~QZYNffLayoutTableNode() override;

    void updateChildNodes() override;
    void updateFormat(const char *path) override;
    void *intern() override { return m_table; }
    int16_t ExtInt(const uint8_t *bytes, uint32_t length) override;
    int16_t IntExt(uint8_t **bytes, uint32_t *length) override;
    void releaseIntern() override;

    bool isGPOS() const { return m_gpos; }
    // The writers' starting capacity.
    static const uint32_t WriteCapacity = 10000000;

private:
    SfntLayoutTable *m_table = nullptr;
    bool m_gpos;
};

class QZYNffLayoutHeaderStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutHeaderStruct(SfntLayoutTable *table, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    SfntLayoutTable *m_table;
};

class QZYNffLayoutScriptList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutScriptList(ScriptListTable *table, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    ScriptListTable *m_table = nullptr;
};

// The default language system of a script (one element, or none), and the
// language-system records of a script: the required feature and the
// feature indices of each.
class QZYNffLayoutDefLangSysList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutDefLangSysList(LangSysTable *table, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    LangSysTable *m_table = nullptr;
    LayoutIndexList m_features = {0, nullptr};
};

class QZYNffLayoutLangSysList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutLangSysList(ScriptTable *table, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    ScriptTable *m_table = nullptr;
    LayoutIndexList m_features = {0, nullptr};
};

class QZYNffLayoutFeatureList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutFeatureList(FeatureListTable *table, QZYNffNode *parent, int access);
    bool canGrow(const QZYNffSelection &selection) override;
    void buildChildNodes() override;
    void removeChildNode(const char *path, int mode, bool notify) override;
    void pasteClipboardToNode(const QZYNClipboard &, const QZYNffSelection &) override {}
    void growNode(const QZYNffSelection &selection) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

    // The element whose "FeatureParams" the selection names, else -1.
    int indexOfSelectedFeatureParameter(const QZYNffSelection &selection);
    // True for the 'size' and 'ss01' to 'ss20' features.
    bool isFeatureParameterSupportedAt(unsigned index) const;

private:
    FeatureListTable *m_table = nullptr;
    LayoutIndexList m_lookups = {0, nullptr};
};

// The parameters of a 'size' feature and of a stylistic set: the only
// editable values of the common part.
class QZYNffLayoutFeatureParams_size : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutFeatureParams_size(FeatureParameters *params, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void copyNodeToClipboard(QZYNClipboard &) override {}
    void setIntern(void *params) override;
    void *intern() override { return m_params; }

private:
    FeatureParameters *m_params;
};

class QZYNffLayoutFeatureParams_ssNN : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutFeatureParams_ssNN(FeatureParameters *params, QZYNffNode *parent, int access);
    void updateChildNodes() override;
    void saveChildNodes() override;
    void copyNodeToClipboard(QZYNClipboard &) override {}
    void setIntern(void *params) override;
    void *intern() override { return m_params; }

private:
    FeatureParameters *m_params;
};

class QZYNffLayoutLookupList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutLookupList(LookupListTable *table, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *table) override;
    void *intern() override { return m_table; }

private:
    LookupListTable *m_table = nullptr;
};

class QZYNffLayoutSubtableList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffLayoutSubtableList(LookupTable *lookup, QZYNffNode *parent, int access);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *lookup) override;
    void *intern() override { return m_lookup; }

    // The two halves of the data node factory.
    bool loadSubstitutionData(unsigned index);
    bool loadPositioningData(unsigned index);

    // Makes the data node of a row: keeps the present node (may be null)
    // when it has the row's class, else deletes it and makes one under the
    // list named name; binds it to data. Returns the node.
    typedef QZYNffNode *(*Creator)(QZYNffNode *present, QZYNffLayoutSubtableList *list, const char *name, void *data);
    // One row of the factory: table, lookup type, format, class.
    struct Row
    {
        bool gpos;
        uint16_t type;
        uint16_t format;
        Creator create;
    };
    // Sets the class of a row; returns the one it had. False gpos is 'GSUB'.
    static Creator setRowCreator(bool gpos, uint16_t type, uint16_t format, Creator create);

    bool isGPOS() const { return m_gpos; }
    QZYNffNode *dataNode() const { return getChildNode(m_dataName); }

private:
    bool loadData(unsigned index);
    LookupTable *m_lookup = nullptr;
    bool m_gpos;
    const char *m_formatName;
    const char *m_dataName;
    int m_type = -1;
    int m_format = -1;
};
