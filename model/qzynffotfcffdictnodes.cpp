/*
 * Shows font dictionary records as a tree of value nodes and writes edits back into the same
 * records. Static tables describe the fields by name, kind, source structure and byte offset;
 * updateChildNodes() walks such a table to fill the child nodes, and saveChildNodes() walks it
 * again to carry values back. Arrays and the font dictionary list instead keep one set of child
 * nodes, which loadItem() points at the chosen element and unloadItem() writes back to it. The
 * nodes hold bare pointers into the records, so setIntern() must bind a node again when its
 * records are replaced. Both ways of saving share writeText(), writeInteger() and writeReal().
 */
#include "qzynffotfcffdictnodes.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "abf.h"
#include "cffrw.h"
#include "qzynff.h"
#include "qzynffvalue.h"
#include "ugl.h"

namespace {

using F = QZYNffCffDictStruct::Field;
using K = QZYNffCffDictStruct::Kind;

// Sources of the "FontInfo" fields.
enum { Top = 0, Font = 1, Priv = 2 };

// The member name serves both as the node name and for offsetof, so the two cannot drift apart.
// The kind is not checked against the member's type: it selects the reinterpret_cast in the
// dictionary class, so Text must name an abfString, Integer an int32_t and Real a double. The
// final 2 makes the value editable.
#define TOP(name, kind) {#name, K::kind, Top, offsetof(abfTopDict, name), 2}
#define FONT(name, kind) {#name, K::kind, Font, offsetof(abfFontDict, name), 2}
#define PRIV(name, kind) {#name, K::kind, Priv, offsetof(abfPrivateDict, name), 2}
// The box is nested in the top dictionary, so the offset is the sum of the box's own offset and
// that of the edge within it. BBOX(left) yields a field named "FontBBox.left".
#define BBOX(edge) {"FontBBox." #edge, K::Real, Top, offsetof(abfTopDict, FontBBox) + offsetof(abfFontBBox, edge), 2}

// Mixes two sources: the FONT entries are read from the first font dictionary, so this table needs
// both structures to be present.
const F t1Fields[] = {
    TOP(version, Text),      TOP(Notice, Text),           TOP(Copyright, Text),      FONT(FontName, Text),
    TOP(FullName, Text),     TOP(FamilyName, Text),       TOP(Weight, Text),         TOP(isFixedPitch, Integer),
    TOP(ItalicAngle, Real),  TOP(UnderlinePosition, Real), TOP(UnderlineThickness, Real), TOP(UniqueID, Integer),
    BBOX(left),              BBOX(bottom),                BBOX(right),               BBOX(top),
    TOP(StrokeWidth, Real),  TOP(FSType, Integer),        FONT(PaintType, Integer),  TOP(XUID, LongArray),
    FONT(FontMatrix, FloatArray), FONT(Private, Private),
};

// Every entry comes from the top dictionary, so a font without font dictionaries can still be
// shown. CIDCount is spelled out because its access is 1, which also keeps saveChildNodes() from
// writing it.
const F cidFields[] = {
    TOP(version, Text),       TOP(Notice, Text),           TOP(Copyright, Text),          TOP(CIDFontName, Text),
    TOP(FullName, Text),      TOP(FamilyName, Text),       TOP(Weight, Text),             TOP(isFixedPitch, Integer),
    TOP(ItalicAngle, Real),   TOP(UnderlinePosition, Real), TOP(UnderlineThickness, Real), TOP(UniqueID, Integer),
    BBOX(left),               BBOX(bottom),                BBOX(right),                   BBOX(top),
    TOP(StrokeWidth, Real),   TOP(FSType, Integer),        TOP(Registry, Text),           TOP(Ordering, Text),
    TOP(Supplement, Integer), TOP(CIDFontVersion, Real),   TOP(CIDFontRevision, Integer),
    {"CIDCount", K::Integer, Top, offsetof(abfTopDict, CIDCount), 1},
    TOP(UIDBase, Integer),    TOP(XUID, LongArray),        TOP(FDArray, FDArray),
};

const F privateFields[] = {
    PRIV(BlueValues, FloatArray), PRIV(OtherBlues, FloatArray), PRIV(FamilyBlues, FloatArray),
    PRIV(FamilyOtherBlues, FloatArray), PRIV(BlueScale, Real), PRIV(BlueShift, Real),
    PRIV(BlueFuzz, Real), PRIV(StdHW, Real), PRIV(StdVW, Real),
    PRIV(StemSnapH, FloatArray), PRIV(StemSnapV, FloatArray), PRIV(ForceBold, Integer),
    PRIV(LanguageGroup, Integer), PRIV(ExpansionFactor, Real), PRIV(initialRandomSeed, Real),
};

#undef TOP
#undef FONT
#undef PRIV
#undef BBOX

// The text is a copy, so it stays valid after the dictionary string is freed. Latin-1 maps each
// byte to one character, which lets writeText() detect a change by comparing decoded texts.
QString textOf(const abfString &s)
{
    return s.ptr ? QString::fromLatin1(s.ptr) : QString();
}

// A changed text replaces the dictionary string by a heap copy that the
// store owns (the old one is freed); an unchanged one leaves it, absent or
// not.
void writeText(abfString *s, QZYNffValue *v)
{
    // A null and an empty QString compare equal, so an absent string whose node is left empty
    // counts as unchanged and its pointer stays null.
    if (!v || v->value() == textOf(*s))
        return;
    if (QZYNff::moveValue(&s->ptr, v))
        s->impl = -1;
}

// A number the dictionary does not hold (the kit's unset marker, for keys
// without a default) shows as an empty text; typing a number into it sets
// the key, emptying it again takes the key out of the table.
void updateAbsent(QZYNffNode *parent, const char *name, int access)
{
    if (QZYNffValue *v = parent->getChildNode<QZYNffValue>(name)) {
        // Type 1 marks the value as text. writeInteger() and writeReal() test for it to tell an
        // absent key from one that holds a number.
        v->setType(1);
        v->setHex(false);
        v->setValue(QString());
        v->setAccess(access);
        parent->updateChild(v);
        return;
    }
    new QZYNffValue(parent, QString(), name, access);
}

// The number an absent value was given, if any: false when it stays
// absent (empty) or holds no number.
template <class T> bool typedNumber(QZYNffValue *v, T *out)
{
    const QString t = v->value().trimmed();
    bool ok = false;
    const T n = std::is_integral<T>::value ? T(t.toInt(&ok, 0)) : T(t.toDouble(&ok));
    if (ok)
        *out = n;
    return ok;
}

void writeInteger(int32_t *p, QZYNffValue *v)
{
    if (!v)
        return;
    if (v->type() == 1) {
        // Starting from the unset marker lets empty text fall through and store the marker. So ""
        // unsets the key, "12" stores 12, and "abc" returns early with the dictionary unchanged.
        int32_t n = ABF_UNSET_INT;
        if (!typedNumber(v, &n) && !v->value().trimmed().isEmpty())
            return;  // not a number: the dictionary keeps what it has
        *p = n;
        return;
    }
    if (v->inumber() != *p)
        *p = int32_t(v->inumber());
}

// Reals stay doubles: nothing is narrowed on the way back.
void writeReal(double *p, QZYNffValue *v)
{
    if (!v)
        return;
    // Same three outcomes as in writeInteger(): empty text stores the unset marker, "0.5" stores
    // 0.5, and other text that is no number changes nothing.
    if (v->type() == 1) {
        double x = ABF_UNSET_REAL;
        if (!typedNumber(v, &x) && !v->value().trimmed().isEmpty())
            return;
        *p = x;
        return;
    }
    if (v->fnumber() != *p)
        *p = v->fnumber();
}

// Elements of a counted array that may be read: the count within the
// kit's capacity.
template <class A> unsigned elementCount(const A *a, int capacity)
{
    // A negative count is raised to 0 before the conversion to unsigned, which would otherwise
    // turn it into a huge number. With a capacity of 16, a count of 20 gives 16 and a count of -3
    // gives 0.
    return a ? unsigned(std::min(std::max(a->cnt, 0), capacity)) : 0u;
}

// Re-binds the sub-node of class C under name, or has make() create it.
template <class C, class P, class M> void keepSubNode(QZYNffNode *parent, const char *name, P *pointer, M make)
{
    // Reusing a node of the right class keeps the node object and merely points it at the new
    // data. A missing child, or one of another class, fails the cast; the latter is deleted first
    // so that the name is free for the node make() attaches to the parent.
    if (C *own = qobject_cast<C *>(parent->getChildNode(name))) {
        own->setIntern(pointer);
        parent->updateChild(own);
        return;
    }
    delete parent->getChildNode(name);
    make();
}

// A sub-node writes back only when it was opened.
void saveOpened(QZYNffNode *n)
{
    if (n && n->childrenBuilt())
        n->saveChildNodes();
}

} // namespace

// ---------------------------------------------------------------- dictionaries

QZYNffCffDictStruct::QZYNffCffDictStruct(const Field *fields, int fieldCount, QZYNffNode *parent, const char *name,
                                         int access)
    : QZYNffOTFTabStruct(parent, name, access), m_fields(fields), m_fieldCount(fieldCount)
{
}

char *QZYNffCffDictStruct::fieldData(const Field &f) const
{
    // Offsets count bytes, hence the char pointer. The null test comes first so that no offset is
    // added to a missing structure.
    char *d = static_cast<char *>(dictionary(f.source));
    return d ? d + f.offset : nullptr;
}

void QZYNffCffDictStruct::updateChildNodes()
{
    // Each path out of this method, the early one included, pairs prepareUpdate() with
    // finishUpdate().
    prepareUpdate();
    if (!dictionary(0)) {
        finishUpdate();
        return;
    }
    for (int i = 0; i < m_fieldCount; ++i) {
        const Field &f = m_fields[i];
        char *p = fieldData(f);
        if (!p)
            continue;
        switch (f.kind) {
        case Text:
            updateValue(f.name, textOf(*reinterpret_cast<abfString *>(p)), f.access);
            break;
        case Integer:
            // The unset marker is compared exactly and must be caught here, or it would be
            // displayed as if it were a real number.
            if (*reinterpret_cast<int32_t *>(p) == ABF_UNSET_INT)
                updateAbsent(this, f.name, f.access);
            else
                updateINumber(f.name, 13, *reinterpret_cast<int32_t *>(p), false, f.access);
            break;
        case Real:
            if (*reinterpret_cast<double *>(p) == ABF_UNSET_REAL)
                updateAbsent(this, f.name, f.access);
            else
                updateFNumber(f.name, 18, *reinterpret_cast<double *>(p), f.access);
            break;
        case LongArray: {
            abfLongArray *a = reinterpret_cast<abfLongArray *>(p);
            keepSubNode<QZYNffCffLongArray>(this, f.name, a, [&] { new QZYNffCffLongArray(a, this, f.name, 0); });
            break;
        }
        case FloatArray: {
            abfFloatArray *a = reinterpret_cast<abfFloatArray *>(p);
            keepSubNode<QZYNffCffFloatArray>(this, f.name, a, [&] { new QZYNffCffFloatArray(a, this, f.name, 0); });
            break;
        }
        case Private: {
            abfPrivateDict *d = reinterpret_cast<abfPrivateDict *>(p);
            keepSubNode<QZYNffCffPrivateDict>(this, f.name, d, [&] { new QZYNffCffPrivateDict(d, this, 0); });
            break;
        }
        case FDArray: {
            abfFDArray *a = reinterpret_cast<abfFDArray *>(p);
            keepSubNode<QZYNffCffFDArray>(this, f.name, a, [&] { new QZYNffCffFDArray(a, this, 0); });
            break;
        }
        }
    }
    finishUpdate();
}

void QZYNffCffDictStruct::saveChildNodes()
{
    // Source 0 stands for the whole node: the subclasses return null for it when they hold no
    // data.
    if (!dictionary(0))
        return;
    for (int i = 0; i < m_fieldCount; ++i) {
        const Field &f = m_fields[i];
        char *p = fieldData(f);
        if (!p)
            continue;
        switch (f.kind) {
        case Text:
            writeText(reinterpret_cast<abfString *>(p), getChildNode<QZYNffValue>(f.name));
            break;
        case Integer:
            // An access of 1 fails this test (1 & 2 is 0), so a read-only integer such as CIDCount
            // is left as it is.
            if (f.access & 2)
                writeInteger(reinterpret_cast<int32_t *>(p), getChildNode<QZYNffValue>(f.name));
            break;
        case Real:
            writeReal(reinterpret_cast<double *>(p), getChildNode<QZYNffValue>(f.name));
            break;
        default:
            // Arrays and sub-dictionaries write through their own pointers; p served here just to
            // show that the structure exists.
            saveOpened(getChildNode(f.name));
            break;
        }
    }
}

QZYNffCffFontInfoStruct::QZYNffCffFontInfoStruct(UGL *store, bool cid, QZYNffNode *parent, int access)
    : QZYNffCffDictStruct(cid ? cidFields : t1Fields,
                          cid ? int(sizeof cidFields / sizeof cidFields[0]) : int(sizeof t1Fields / sizeof t1Fields[0]),
                          parent, "FontInfo", access),
      m_cid(cid)
{
    // Binding happens here rather than in the base constructor because dictionary() is pure
    // virtual there.
    setIntern(store);
}

void QZYNffCffFontInfoStruct::setIntern(void *store)
{
    m_store = static_cast<UGL *>(store);
    m_top = uglTopDict(m_store);
    // The array's first element is taken only when the count is positive, so m_font is null for an
    // empty list.
    m_font = m_top && abfFDArrayCount(&m_top->FDArray) > 0 ? m_top->FDArray.array : nullptr;
    // A name-keyed font shows its first font dictionary: without one there
    // is nothing to show.
    if (!m_top || (!m_cid && !m_font)) {
        // Clearing all three together makes dictionary(0) return null, which is how the base class
        // recognises a node without data.
        m_store = nullptr;
        m_top = nullptr;
        m_font = nullptr;
    }
    invalidateChildNodes();
}

void *QZYNffCffFontInfoStruct::dictionary(int source) const
{
    return source == Font ? static_cast<void *>(m_font) : static_cast<void *>(m_top);
}

QZYNffCffPrivateDict::QZYNffCffPrivateDict(abfPrivateDict *dictionary, QZYNffNode *parent, int access)
    : QZYNffCffDictStruct(privateFields, int(sizeof privateFields / sizeof privateFields[0]), parent, "Private",
                          access),
      m_private(dictionary)
{
    invalidateChildNodes();
}

void QZYNffCffPrivateDict::setIntern(void *dictionary)
{
    m_private = static_cast<abfPrivateDict *>(dictionary);
    invalidateChildNodes();
}

void *QZYNffCffPrivateDict::dictionary(int) const
{
    // The source is ignored because all fields of this table lie in the one private dictionary;
    // the base's test with source 0 therefore works too.
    return m_private;
}

// ---------------------------------------------------------------- FDArray

QZYNffCffFDArray::QZYNffCffFDArray(abfFDArray *fdarray, QZYNffNode *parent, int access)
    : QZYNffOTFTabList(parent, "FDArray", access)
{
    // The names must match those used in buildChildNodes(), loadItem() and unloadItem(), which
    // find the children by name.
    for (const char *n : {"FontName", "PaintType", "FontMatrix", "Private"})
        m_childNames.push_back(QZYNffPath(n));
    setIntern(fdarray);
}

abfFontDict *QZYNffCffFDArray::fontDict(unsigned index) const
{
    // The bounds test lets callers pass any index: one past the end, or a node without data, gives
    // null.
    return m_fdarray && m_fdarray->array && index < unsigned(abfFDArrayCount(m_fdarray)) ? &m_fdarray->array[index]
                                                                                          : nullptr;
}

void QZYNffCffFDArray::setIntern(void *fdarray)
{
    m_fdarray = static_cast<abfFDArray *>(fdarray);
    const int32_t n = m_fdarray && m_fdarray->array ? abfFDArrayCount(m_fdarray) : 0;
    reset(unsigned(std::max(n, 0)));
    buildChildNodes();
}

void QZYNffCffFDArray::buildChildNodes()
{
    if (!getChildNode<QZYNffValue>("FontName"))
        new QZYNffValue(this, QString(), "FontName", 2);
    if (!getChildNode<QZYNffValue>("PaintType"))
        new QZYNffValue(this, 13, 0, false, "PaintType", 2);
    // The matrix and private nodes start with null data, as they serve all elements in turn;
    // loadItem() binds them. The guards make repeated calls harmless.
    if (!getChildNode<QZYNffCffFloatArray>("FontMatrix"))
        new QZYNffCffFloatArray(nullptr, this, "FontMatrix", 0);
    if (!getChildNode<QZYNffCffPrivateDict>("Private"))
        new QZYNffCffPrivateDict(nullptr, this, 0);
}

bool QZYNffCffFDArray::loadItem(unsigned index)
{
    abfFontDict *fd = fontDict(index);
    if (!fd)
        return true;
    if (QZYNffValue *v = getChildNode<QZYNffValue>("FontName"))
        v->setValue(textOf(fd->FontName));
    if (QZYNffValue *v = getChildNode<QZYNffValue>("PaintType"))
        v->setINumber(fd->PaintType);
    // Rebinding sends later edits below this node to the chosen font dictionary, so saving in
    // unloadItem() needs no index for it.
    if (QZYNffCffFloatArray *m = getChildNode<QZYNffCffFloatArray>("FontMatrix"))
        m->setIntern(&fd->FontMatrix);
    if (QZYNffCffPrivateDict *p = getChildNode<QZYNffCffPrivateDict>("Private"))
        p->setIntern(&fd->Private);
    return true;
}

void QZYNffCffFDArray::unloadItem()
{
    // The element is looked up again from the loaded index; if it is out of range, nothing is
    // written.
    abfFontDict *fd = fontDict(loadedIndex());
    if (!fd)
        return;
    writeText(&fd->FontName, getChildNode<QZYNffValue>("FontName"));
    writeInteger(&fd->PaintType, getChildNode<QZYNffValue>("PaintType"));
    saveOpened(getChildNode("FontMatrix"));
    saveOpened(getChildNode("Private"));
}

// ---------------------------------------------------------------- arrays

QZYNffCffArray::QZYNffCffArray(int valueType, void *array, QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFTabList(parent, name, access), m_valueType(valueType)
{
    m_childNames.push_back(QZYNffPath("Value"));
    // Must follow the setting of m_valueType, since elements() picks the array type by it.
    setIntern(array);
}

unsigned QZYNffCffArray::elements() const
{
    // Only 18 selects the real array; any other value type is treated as integers, so the type
    // must match the pointer passed in. A null array counts as 0 elements.
    return m_valueType == 18 ? elementCount(static_cast<const abfFloatArray *>(m_array), ABF_MAX_FLOAT_ARRAY)
                             : elementCount(static_cast<const abfLongArray *>(m_array), ABF_MAX_LONG_ARRAY);
}

void QZYNffCffArray::setIntern(void *array)
{
    m_array = array;
    reset(elements());
    buildChildNodes();
}

void QZYNffCffArray::buildChildNodes()
{
    if (getChildNode<QZYNffValue>("Value"))
        return;
    if (m_valueType == 18)
        new QZYNffValue(this, 18, 0.0, "Value", 2);
    else
        new QZYNffValue(this, m_valueType, 0, false, "Value", 2);
}

bool QZYNffCffArray::loadItem(unsigned index)
{
    QZYNffValue *v = getChildNode<QZYNffValue>("Value");
    // This test also covers a null array, whose element count is 0, so the casts below are reached
    // with data alone.
    if (!v || index >= elements())
        return true;
    if (m_valueType == 18)
        v->setFNumber(static_cast<abfFloatArray *>(m_array)->array[index]);
    else
        v->setINumber(static_cast<abfLongArray *>(m_array)->array[index]);
    return true;
}

void QZYNffCffArray::unloadItem()
{
    QZYNffValue *v = getChildNode<QZYNffValue>("Value");
    const unsigned index = loadedIndex();
    // The range is tested again before writing, so the index must lie within the current count of
    // the array now bound.
    if (!v || index >= elements())
        return;
    if (m_valueType == 18)
        writeReal(&static_cast<abfFloatArray *>(m_array)->array[index], v);
    else
        writeInteger(&static_cast<abfLongArray *>(m_array)->array[index], v);
}
