// The CFF font dictionary nodes: "FontInfo" of a name-keyed or CID-keyed
// 'CFF ' font, its "Private" dictionaries, the "FDArray" of a CID-keyed font
// and the counted integer and real arrays ("XUID", "FontMatrix", the blue
// zones and stem snaps). They show the dictionaries that the glyph store
// keeps for the font (the CFF kit's abstract font records) and write edits
// back into them; the glyph data node then writes the whole 'CFF ' table.
// They point into the store and free nothing but the strings they replace.
#pragma once
#include <cstddef>

#include "qzynffotftabnode.h"

struct UGL;
struct abfTopDict;
struct abfFontDict;
struct abfPrivateDict;
struct abfLongArray;
struct abfFloatArray;
struct abfFDArray;
class QZYNffValue;

// A dictionary shown from a field table: texts, integers and reals as value
// nodes, sub-dictionaries and arrays as child nodes, in table order. A value
// moves back only when it differs from the dictionary's, so an entry the font
// lacks stays absent and an opened dictionary writes back what it read.
class QZYNffCffDictStruct : public QZYNffOTFTabStruct
{
    Q_OBJECT
public:
    enum Kind { Text, Integer, Real, LongArray, FloatArray, Private, FDArray };
    struct Field
    {
        const char *name;
        Kind kind;
        int source;    // which structure (dictionary()) holds the field
        size_t offset; // in that structure
        int access;    // of a value: 1 read-only, 2 editable
    };

    QZYNffCffDictStruct(const Field *fields, int fieldCount, QZYNffNode *parent, const char *name, int access);

    void updateChildNodes() override;
    void saveChildNodes() override;

protected:
    // The structure that holds the fields of a source; null when the node
    // holds no data.
    virtual void *dictionary(int source) const = 0;

private:
    // Where a field lies in its structure; null when that is absent.
    char *fieldData(const Field &f) const;

    const Field *m_fields;
    int m_fieldCount;
};

// "FontInfo": the top dictionary of the store's font and, for a name-keyed
// font, its first font dictionary.
class QZYNffCffFontInfoStruct : public QZYNffCffDictStruct
{
    Q_OBJECT
public:
    QZYNffCffFontInfoStruct(UGL *store, bool cid, QZYNffNode *parent, int access);

    void setIntern(void *store) override;
    void *intern() override { return m_store; }

protected:
    void *dictionary(int source) const override;

private:
    bool m_cid;
    UGL *m_store = nullptr;
    abfTopDict *m_top = nullptr;
    abfFontDict *m_font = nullptr;
};

// The two kinds of a node that shows either kind of CFF font: one class per
// kind (its class name is the node's type), the kind passed on to the shared
// base. moc cannot take a template with Q_OBJECT, so each kind is a shell
// that inherits this constructor.
template <class Base, bool Cid> class QZYNffCffKeyed : public Base
{
public:
    QZYNffCffKeyed(UGL *store, QZYNffNode *parent, int access) : Base(store, Cid, parent, access) {}
};

// Name-keyed: the first font dictionary's name, paint type, matrix and
// private dictionary are shown as if they belonged to the top dictionary.
class QZYNffCffT1FontInfoStruct : public QZYNffCffKeyed<QZYNffCffFontInfoStruct, false>
{
    Q_OBJECT
public:
    using QZYNffCffKeyed::QZYNffCffKeyed;
};

// CID-keyed: the top dictionary with its FDArray.
class QZYNffCffCIDFontInfoStruct : public QZYNffCffKeyed<QZYNffCffFontInfoStruct, true>
{
    Q_OBJECT
public:
    using QZYNffCffKeyed::QZYNffCffKeyed;
};

// "Private": one private dictionary.
class QZYNffCffPrivateDict : public QZYNffCffDictStruct
{
    Q_OBJECT
public:
    QZYNffCffPrivateDict(abfPrivateDict *dictionary, QZYNffNode *parent, int access);

    void setIntern(void *dictionary) override;
    void *intern() override { return m_private; }

protected:
    void *dictionary(int source) const override;

private:
    abfPrivateDict *m_private = nullptr;
};

// "FDArray": one element per font dictionary, with its name, paint type,
// matrix and private dictionary.
class QZYNffCffFDArray : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCffFDArray(abfFDArray *fdarray, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *fdarray) override;
    void *intern() override { return m_fdarray; }

private:
    abfFontDict *fontDict(unsigned index) const;

    abfFDArray *m_fdarray = nullptr;
};

// A counted array of the kit; its elements can be edited, the list neither
// grows nor shrinks, and no element beyond the count or the kit's capacity
// is read or written. The value type says which kind of array is held:
// 13 integers (abfLongArray), 18 reals (abfFloatArray).
class QZYNffCffArray : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCffArray(int valueType, void *array, QZYNffNode *parent, const char *name, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void setIntern(void *array) override;
    void *intern() override { return m_array; }

private:
    unsigned elements() const;

    void *m_array = nullptr;
    int m_valueType;
};

// 32-bit integers ("XUID").
class QZYNffCffLongArray : public QZYNffCffArray
{
    Q_OBJECT
public:
    QZYNffCffLongArray(abfLongArray *array, QZYNffNode *parent, const char *name, int access)
        : QZYNffCffArray(13, array, parent, name, access)
    {
    }
};

// Reals, kept as doubles end to end.
class QZYNffCffFloatArray : public QZYNffCffArray
{
    Q_OBJECT
public:
    QZYNffCffFloatArray(abfFloatArray *array, QZYNffNode *parent, const char *name, int access)
        : QZYNffCffArray(18, array, parent, name, access)
    {
    }
};
