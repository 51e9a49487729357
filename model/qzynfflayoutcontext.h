// Context and chained context subtables of GSUB (types 5, 6) and GPOS
// (types 7, 8): lookup record lists, context rules and their lists, the
// class-based (format 2) structs with their coverage, class definitions and
// class rules, and the coverage-based chained struct (format 3). All are
// read-only views over flat copies that the structs own; the copies are
// never converted back into the subtables.
#pragma once
#include "qzynff.h"
#include "qzynfflayoutlists.h"
#include "qzynffotflistof.h"
#include "ttgsublist.h"

template <> struct QZYNffListShape<LayoutContextLookupList>
{
    static unsigned count(const LayoutContextLookupList &l) { return l.pLayoutContextLookup ? l.count : 0; }
    static auto *at(LayoutContextLookupList &l, unsigned i) { return &l.pLayoutContextLookup[i]; }
};

// The rules of a rule set, plain and chained.
template <class T> struct QZYNffContextRuleShape
{
    static unsigned count(const T &l) { return l.rules ? l.numrules : 0; }
    static auto *at(T &l, unsigned i) { return &l.rules[i]; }
};
template <> struct QZYNffListShape<LayoutContextRuleList> : QZYNffContextRuleShape<LayoutContextRuleList>
{
};
template <> struct QZYNffListShape<LayoutChainContextRuleList> : QZYNffContextRuleShape<LayoutChainContextRuleList>
{
};

class QZYNffLayoutContextLookupList : public QZYNffOTFListOf<LayoutContextLookupList>
{
    Q_OBJECT
public:
    QZYNffLayoutContextLookupList(LayoutContextLookupList *list, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffLayoutContextRule : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutContextRule(LayoutContextRule *rule, QZYNffNode *parent, int access);

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *rule) override;
    void *intern() override { return m_rule; }

private:
    LayoutContextRule *m_rule;
};

class QZYNffLayoutChainContextRule : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutChainContextRule(LayoutChainContextRule *rule, QZYNffNode *parent, int access);

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *rule) override;
    void *intern() override { return m_rule; }

private:
    LayoutChainContextRule *m_rule;
};

class QZYNffLayoutContextRuleList : public QZYNffOTFListOf<LayoutContextRuleList>
{
    Q_OBJECT
public:
    QZYNffLayoutContextRuleList(LayoutContextRuleList *list, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

class QZYNffLayoutChainContextRuleList : public QZYNffOTFListOf<LayoutChainContextRuleList>
{
    Q_OBJECT
public:
    QZYNffLayoutChainContextRuleList(LayoutChainContextRuleList *list, QZYNffNode *parent, const char *name,
                                     int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
};

// Format 2 of the context lookups: the coverage glyphs, one glyph list per
// class of each class definition and the flattened class rules. The four
// classes differ in their subtable, which the access functions read.
class QZYNffLayoutClassContextStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    // How a class's subtable is read: its coverage, its class definitions
    // (0 backtrack, 1 input, 2 lookahead; an unchained subtable has only 1)
    // and the flattening of its rules into one of the two rule copies.
    struct Access
    {
        bool chained;
        const CoverageTable *(*coverage)(const void *subtable);
        void (*classDefinition)(const void *subtable, int which, const void **table, uint16_t *format);
        int16_t (*flatten)(const void *subtable, LayoutContextRuleList *rules, LayoutChainContextRuleList *chains);
    };

    ~QZYNffLayoutClassContextStruct() override;

    void updateChildNodes() override;
    void saveChildNodes() override;
    // Binds and rebuilds every copy.
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createCoverageList();
    void deleteCoverageList();
    void createClassLists();
    void deleteClassLists();
    void createRuleList();
    void deleteRuleList();

protected:
    QZYNffLayoutClassContextStruct(QZYNffNode *parent, const char *name, int access, const Access &read);
    // The message of a failed rule flattening, in the class's words.
    virtual QString flattenFailed() const = 0;

private:
    const Access &m_read;
    void *m_subtable = nullptr;
    LayoutIndexList m_coverage = {0, nullptr};
    LayoutIndexListList m_classes[3] = {{0, nullptr}, {0, nullptr}, {0, nullptr}};
    LayoutContextRuleList m_rules = {0, nullptr};
    LayoutChainContextRuleList m_chainRules = {0, nullptr};
};

class QZYNffGSUBLut5Fmt2Struct : public QZYNffLayoutClassContextStruct
{
    Q_OBJECT
public:
    QZYNffGSUBLut5Fmt2Struct(ContextSubstFormat2Subtable *subtable, QZYNffNode *parent, int access);

protected:
    QString flattenFailed() const override
    {
        return tr("[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.");
    }
};

class QZYNffGPOSLut7Fmt2Struct : public QZYNffLayoutClassContextStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut7Fmt2Struct(ContextPosFormat2Subtable *subtable, QZYNffNode *parent, int access);

protected:
    QString flattenFailed() const override
    {
        return tr("[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.");
    }
};

class QZYNffGSUBLut6Fmt2Struct : public QZYNffLayoutClassContextStruct
{
    Q_OBJECT
public:
    QZYNffGSUBLut6Fmt2Struct(ChainContextSubstFormat2SubTab *subtable, QZYNffNode *parent, int access);

protected:
    QString flattenFailed() const override
    {
        return tr("[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.");
    }
};

class QZYNffGPOSLut8Fmt2Struct : public QZYNffLayoutClassContextStruct
{
    Q_OBJECT
public:
    QZYNffGPOSLut8Fmt2Struct(ContextChainedPosFormat2Subtable *subtable, QZYNffNode *parent, int access);

protected:
    QString flattenFailed() const override
    {
        return tr("[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.");
    }
};

// A format 3 chained context subtable of either table.
union GPOSGSUBLut86Fmt3Union {
    ChainContextSubstFormat3SubTab gsub;
    ChainContextPosFormat3SubTab gpos;
};

// Format 3 of the chained context lookups: one glyph list per backtrack,
// input and lookahead coverage, and the lookup records. A node named
// exactly "Substitution" reads a GSUB subtable, any other a GPOS one.
class QZYNffLayoutChainContextFmt3Struct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    QZYNffLayoutChainContextFmt3Struct(GPOSGSUBLut86Fmt3Union *subtable, QZYNffNode *parent, const char *name,
                                       int access);
    ~QZYNffLayoutChainContextFmt3Struct() override;

    void updateChildNodes() override;
    void saveChildNodes() override;
    void setIntern(void *subtable) override;
    void *intern() override { return m_subtable; }

    void createChainContext();
    void deleteChainContext();
    bool isGSUB() const { return m_gsub; }

private:
    void *m_subtable = nullptr;
    bool m_gsub;
    LayoutCoverageChainContextRule m_copy = {{0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr}};
};

// The GSUB-only form of the format 3 struct.
class QZYNffGSUBLut6Fmt3Struct : public QZYNffLayoutChainContextFmt3Struct
{
    Q_OBJECT
public:
    QZYNffGSUBLut6Fmt3Struct(ChainContextSubstFormat3SubTab *subtable, QZYNffNode *parent, int access);
};

template <class T> T *QZYNff::makeChildNode(QZYNffNode *old, QZYNffNode *parent, const char *name, void *data)
{
    if (T *own = qobject_cast<T *>(old)) {
        own->setIntern(data);
        return own;
    }
    delete old;
    T *made = new T(nullptr, parent, name, 0);
    made->setIntern(data);
    return made;
}
