/*
 * Presents a BASE table as a tree of value nodes and carries edits back into the codec's model.
 * The table node parses the bytes into m_model and hands addresses inside it to the header node
 * and the two axis lists. Each list works on one loaded record: loadItem copies it into the value
 * nodes and points nested lists at its sublists, and unloadItem copies the values back. Edits must
 * therefore be unloaded before the model is written, and no child may use its pointer after the
 * model is freed.
 */
#include "qzynffbasenode.h"

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynfflayoutlists.h"
#include "qzynffvalue.h"
#include "ttutil.h"

using namespace QZYNffLayout;

namespace {


// The four value nodes of one coordinate (format, coordinate, glyph, point).
struct CoordNames
{
    // Child node names under which one coordinate's fields are created, loaded and read back; the
    // three helpers below work with any such set.
    const char *format, *value, *gid, *point;
};

// Has to run before loadCoord, which looks the nodes up by these same names.
void makeCoord(QZYNffNode *n, const CoordNames &c)
{
    makeValue(n, c.format, 10, false, 2);
    makeValue(n, c.value, 6, false, 2);
    makeValue(n, c.gid, 10, false, 2);
    makeValue(n, c.point, 10, false, 2);
}

void loadCoord(QZYNffNode *n, const CoordNames &c, const TTBaseValue &v)
{
    val(n, c.format)->setINumber(v.format);
    val(n, c.value)->setINumber(v.value);
    val(n, c.gid)->setINumber(v.gid);
    val(n, c.point)->setINumber(v.point);
}

// Each present field is passed as the fallback, so a value that cannot be read from its node
// leaves the record as it was. Only the coordinate is narrowed to a signed type: -200 stays -200
// there, while a uint16_t field would turn it into 65336.
void unloadCoord(QZYNffNode *n, const CoordNames &c, TTBaseValue &v)
{
    v.format = uint16_t(valueOr(n, c.format, v.format));
    v.value = int16_t(valueOr(n, c.value, v.value));
    v.gid = uint16_t(valueOr(n, c.gid, v.gid));
    v.point = uint16_t(valueOr(n, c.point, v.point));
}

// An extents record puts its minimum and maximum under the same parent node, so their names have
// to differ.
const CoordNames baseCoord = {"BaseCoordFormat", "Coordinate", "ReferenceGlyph", "BaseCoordPoint"};
const CoordNames minCoord = {"MinFormat", "MinCoord", "MinGlyph", "MinPoint"};
const CoordNames maxCoord = {"MaxFormat", "MaxCoord", "MaxGlyph", "MaxPoint"};

} // namespace

// ---------------------------------------------------------------- table node

QZYNffBASENode::QZYNffBASENode(QZYNffNode *parent, int access) : QZYNffOTFTabNode(parent, "BASE", access)
{
    m_tag = uint32_t(strToInt32("BASE"));
    m_editFlags |= 1;
}

QZYNffBASENode::~QZYNffBASENode()
{
    // The flat model and the file-shaped table come from separate parses and are freed by separate
    // codec functions.
    clearSfntBaseTable();
    SfntFreeIntBaseFlat(&m_model);
}

int16_t QZYNffBASENode::ExtInt(const uint8_t *bytes, uint32_t length)
{
    // The old model goes first, since the parse stores a new one in the same pointer.
    releaseIntern();
    const int16_t st = SfntExtIntBaseFlat(bytes, &m_model, length);
    // A failed parse may have built part of a model; that part is released and the codec's status
    // still reaches the caller.
    if (st != 0)
        SfntFreeIntBaseFlat(&m_model);
    return st;
}

int16_t QZYNffBASENode::IntExt(uint8_t **bytes, uint32_t *length)
{
    return SfntIntExtBaseFlat(m_model, bytes, length);
}

void QZYNffBASENode::releaseIntern()
{
    SfntFreeIntBaseFlat(&m_model);
}

void QZYNffBASENode::updateFormat(const char *path)
{
    QZYNffOTFTabNode::updateFormat(path);
    m_saveState = 1;
}

void QZYNffBASENode::updateChildNodes()
{
    // The model is parsed on first need, so a node that was never opened costs no parse.
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model) {
        keepChild<QZYNffBASEHeaderStruct>("Header", m_model);
        // The axis lists receive addresses of members of m_model, not tables of their own, so they
        // are tied to this model's lifetime.
        keepNamedChild<QZYNffBASEAxisList>("HorizAxis", &m_model->HorizAxis);
        keepNamedChild<QZYNffBASEAxisList>("VertAxis", &m_model->VertAxis);
    }
    finishUpdate();
}

void QZYNffBASENode::clearSfntBaseTable()
{
    if (m_full)
        SfntFreeIntBase(&m_full);
    m_full = nullptr;
}

// Converts by way of bytes: the flat model is written out and parsed again by the parser for the
// file-shaped form. The result is a snapshot that later edits do not reach, and the next call
// frees it, so a caller must not keep the pointer across calls.
SfntBaseTable *QZYNffBASENode::getSfntBaseTable()
{
    clearSfntBaseTable();
    // Pending edits have to be in the model before it is written out, or the snapshot would lack
    // them.
    if (childrenBuilt())
        saveChildNodes();
    // Tested afresh rather than as an else: it covers a node never built as well as one whose
    // children are gone after the save.
    if (!childrenBuilt())
        updateChildNodes();
    uint8_t *bytes = nullptr;
    uint32_t length = 0;
    // Both a zero status and a buffer are required; otherwise m_full stays null from the clearing
    // above.
    if (ExtIntExt(&bytes, &length) == 0 && bytes) {
        if (SfntExtIntBase(bytes, &m_full, length) != 0)
            SfntFreeIntBase(&m_full);
        // The bytes are only a stepping stone and are freed whether or not the second parse
        // succeeded.
        FreeIntExt(&bytes);
    }
    return m_full;
}

// ---------------------------------------------------------------- header

QZYNffBASEHeaderStruct::QZYNffBASEHeaderStruct(TTBaseTable *model, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Header", access), m_model(model)
{
    invalidateChildNodes();
}

void QZYNffBASEHeaderStruct::setIntern(void *model)
{
    m_model = static_cast<TTBaseTable *>(model);
    // The value node still shows the previous model's version, so it has to be built again from
    // the new pointer.
    invalidateChildNodes();
}

void QZYNffBASEHeaderStruct::updateChildNodes()
{
    prepareUpdate();
    if (m_model)
        updateINumber("Version", 15, int(m_model->version), false, 1);
    finishUpdate();
}

void QZYNffBASEHeaderStruct::saveChildNodes()
{
    if (m_model)
        QZYNff::moveValue(&m_model->version, val(this, "Version"), 4);
}

// ---------------------------------------------------------------- scripts of an axis

QZYNffBASEAxisList::QZYNffBASEAxisList(TTBaseAxisList *list, QZYNffNode *parent, const char *name, int access)
    : QZYNffOTFRecordListOf(parent, name, access)
{
    // These names must agree with the ones buildChildNodes creates and loadItem looks up.
    m_childNames = {QZYNffPath("BaseScriptTag"), QZYNffPath("DefaultBaselineTag"), QZYNffPath("BaseValues"),
                    QZYNffPath("MinMax")};
    setIntern(list);
}

void QZYNffBASEAxisList::buildChildNodes()
{
    makeValue(this, "BaseScriptTag", 14, false, 2);
    makeValue(this, "DefaultBaselineTag", 14, false, 2);
    // The nested lists start on a null list and get their data only when loadItem picks a script.
    keepOrMake<QZYNffBASEValueList>(this, "BaseValues", static_cast<TTBaseValueList *>(nullptr),
                                    [&] { return new QZYNffBASEValueList(nullptr, this, 0); });
    keepOrMake<QZYNffBASEExtentsList>(this, "MinMax", static_cast<TTBaseExtentsList *>(nullptr),
                                      [&] { return new QZYNffBASEExtentsList(nullptr, this, 0); });
}

bool QZYNffBASEAxisList::loadItem(unsigned index)
{
    TTBaseAxisEntry *e = item(index);
    if (!e)
        return false;
    val(this, "BaseScriptTag")->setINumber(int(e->scriptTag));
    val(this, "DefaultBaselineTag")->setINumber(int(e->defaultTag));
    // The nested lists now work directly inside this script's entry; loading another script points
    // the same two nodes elsewhere.
    getChildNode<QZYNffBASEValueList>("BaseValues")->setIntern(&e->baseValues);
    getChildNode<QZYNffBASEExtentsList>("MinMax")->setIntern(&e->baseExtents);
    return true;
}

void QZYNffBASEAxisList::unloadItem()
{
    TTBaseAxisEntry *e = loadedItem();
    if (!e)
        return;
    e->scriptTag = uint32_t(valueOr(this, "BaseScriptTag", int(e->scriptTag)));
    e->defaultTag = uint32_t(valueOr(this, "DefaultBaselineTag", int(e->defaultTag)));
    // The nested lists have a loaded record of their own. It must be saved while they still point
    // at this script, before the next loadItem moves them.
    saveBuilt(this, "BaseValues");
    saveBuilt(this, "MinMax");
}

void QZYNffBASEAxisList::fixupNode(int level)
{
    QZYNffOTFRecordListOf::fixupNode(level);
    // Levels 0 and 1 get the generic fix-up only, and an axis without a list has nothing to align.
    if (level < 2 || !m_list)
        return;
    // One call covers the values of all scripts on the axis; a nonzero status is shown with this
    // node's path.
    if (const int16_t st = ttbaseFixupAxisBaseValues(m_list))
        QZYNApplication::uWarning(tr("[ERROR] Fixup list node \"%1\" to format level failed with error code %2.")
                                      .arg(QString::fromLatin1(*nodepath()))
                                      .arg(QZYN::ttStatus(st)),
                                  true);
}

// A value list knows only its own script, so it comes here to be rebuilt against m_list, which
// holds all scripts of the axis.
int16_t QZYNffBASEAxisList::fixupBaseValues(TTBaseValueList *values)
{
    return ttbaseFixupBaseValues(values, m_list, nullptr);
}

// ---------------------------------------------------------------- baseline values of a script

QZYNffBASEValueList::QZYNffBASEValueList(TTBaseValueList *list, QZYNffNode *parent, int access)
    : QZYNffOTFRecordListOf(parent, "BaseValues", access)
{
    m_childNames = {QZYNffPath("BaselineTag"), QZYNffPath(baseCoord.format), QZYNffPath(baseCoord.value),
                    QZYNffPath(baseCoord.gid), QZYNffPath(baseCoord.point)};
    setIntern(list);
}

void QZYNffBASEValueList::buildChildNodes()
{
    makeValue(this, "BaselineTag", 14, false, 2);
    makeCoord(this, baseCoord);
}

bool QZYNffBASEValueList::loadItem(unsigned index)
{
    TTBaseValueEntry *e = item(index);
    if (!e)
        return false;
    val(this, "BaselineTag")->setINumber(int(e->tag));
    loadCoord(this, baseCoord, e->val);
    return true;
}

void QZYNffBASEValueList::unloadItem()
{
    TTBaseValueEntry *e = loadedItem();
    if (!e)
        return;
    e->tag = uint32_t(valueOr(this, "BaselineTag", int(e->tag)));
    unloadCoord(this, baseCoord, e->val);
}

void QZYNffBASEValueList::fixupNode(int level)
{
    QZYNffOTFRecordListOf::fixupNode(level);
    if (level < 2 || !m_list)
        return;
    // A failure leaves the list as far as the rebuild came; it is not reported.
    if (QZYNffBASEAxisList *axis = qobject_cast<QZYNffBASEAxisList *>(parentNode())) {
        axis->fixupBaseValues(m_list);
        // The rebuild can change the number of entries, so the node takes the new count; the old
        // one could lead to entries that no longer exist.
        reset(Shape::count(*m_list));
    }
}

// ---------------------------------------------------------------- min/max extents of a script

QZYNffBASEExtentsList::QZYNffBASEExtentsList(TTBaseExtentsList *list, QZYNffNode *parent, int access)
    : QZYNffOTFRecordListOf(parent, "MinMax", access)
{
    m_childNames = {QZYNffPath("BaseLangSysTag"), QZYNffPath("FeatureTableTag"),
                    QZYNffPath(minCoord.format),  QZYNffPath(minCoord.value),
                    QZYNffPath(minCoord.gid),     QZYNffPath(minCoord.point),
                    QZYNffPath(maxCoord.format),  QZYNffPath(maxCoord.value),
                    QZYNffPath(maxCoord.gid),     QZYNffPath(maxCoord.point)};
    setIntern(list);
}

void QZYNffBASEExtentsList::buildChildNodes()
{
    makeValue(this, "BaseLangSysTag", 14, false, 2);
    makeValue(this, "FeatureTableTag", 14, false, 2);
    // Both coordinates sit flat beside the two tags, which makes ten value nodes for one record.
    makeCoord(this, minCoord);
    makeCoord(this, maxCoord);
}

bool QZYNffBASEExtentsList::loadItem(unsigned index)
{
    TTBaseExtentsEntry *e = item(index);
    if (!e)
        return false;
    val(this, "BaseLangSysTag")->setINumber(int(e->langTag));
    val(this, "FeatureTableTag")->setINumber(int(e->featTag));
    loadCoord(this, minCoord, e->min);
    loadCoord(this, maxCoord, e->max);
    return true;
}

void QZYNffBASEExtentsList::unloadItem()
{
    // Without a loaded record there is nowhere to write the values, so they are left alone.
    TTBaseExtentsEntry *e = loadedItem();
    if (!e)
        return;
    e->langTag = uint32_t(valueOr(this, "BaseLangSysTag", int(e->langTag)));
    e->featTag = uint32_t(valueOr(this, "FeatureTableTag", int(e->featTag)));
    unloadCoord(this, minCoord, e->min);
    unloadCoord(this, maxCoord, e->max);
}
