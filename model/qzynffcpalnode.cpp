/*
 * Shows the colour palette table as nested nodes: the table node loads the codec's model, its
 * "Struct" child edits the version, and below that sit a list of palettes and a list of colours
 * for the palette loaded at the moment. The nodes point into that one model instead of copying it,
 * so "Struct" drops its children when it is given another model. Edits travel back when an element
 * is unloaded or the children are saved. Format fix-ups go through the palette list, because the
 * size of one palette depends on the others.
 */
#include "qzynffcpalnode.h"

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynfflayoutlists.h"
#include "qzynffvalue.h"

using namespace QZYNffLayout;

QZYNffCPAL2Node::QZYNffCPAL2Node(QZYNffNode *parent, int access) : QZYNffOTFVersion0Table(parent, "CPAL", access) {}

void QZYNffCPAL2Node::updateFormat(const char *path)
{
    QZYNffOTFVersion0Table::updateFormat(path);
    // Set after the base call, so it holds whatever that call left there.
    m_saveState = 1;
}

void QZYNffCPAL2Node::updateChildNodes()
{
    // Loading can leave the model null. Then no "Struct" child is kept, but the update is still
    // closed by finishUpdate.
    if (!m_model)
        loadIntern();
    prepareUpdate();
    if (m_model)
        keepChild<QZYNffCPAL2Struct>("Struct", m_model);
    finishUpdate();
}

// ---------------------------------------------------------------- struct

QZYNffCPAL2Struct::QZYNffCPAL2Struct(SfntCpalTable2 *model, QZYNffNode *parent, int access)
    : QZYNffOTFTabStruct(parent, "Struct", access), m_model(model)
{
    invalidateChildNodes();
}

void QZYNffCPAL2Struct::setIntern(void *model)
{
    m_model = static_cast<SfntCpalTable2 *>(model);
    // The "palettes" child was given the address of a member of the previous model, so it must not
    // outlive the switch.
    invalidateChildNodes();
}

void QZYNffCPAL2Struct::updateChildNodes()
{
    prepareUpdate();
    if (m_model) {
        updateINumber("version", 10, m_model->version, false, 1);
        keepChild<QZYNffCPAL2PaletteList>("palettes", &m_model->palettes);
    }
    finishUpdate();
}

void QZYNffCPAL2Struct::saveChildNodes()
{
    if (!m_model)
        return;
    QZYNff::moveValue(&m_model->version, val(this, "version"), 2);
    saveBuilt(this, "palettes");
}

// ---------------------------------------------------------------- palettes

namespace {
// The text must hold %1 for the node's path and %2 for the status. Both fix-ups below report
// through here.
void formatLevelFailed(QZYNffNode *list, const QString &text, int16_t status)
{
    QZYNApplication::uWarning(text.arg(QString::fromLatin1(*list->nodepath())).arg(QZYN::ttStatus(status)), true);
}
} // namespace

QZYNffCPAL2PaletteList::QZYNffCPAL2PaletteList(SfntCpalColorRecordListList *palettes, QZYNffNode *parent, int access)
    : QZYNffOTFRecordListOf(parent, "palettes", access)
{
    m_childNames = {QZYNffPath("colorRecords")};
    setIntern(palettes);
}

void QZYNffCPAL2PaletteList::buildChildNodes()
{
    // This one child starts without a palette and serves all elements: loadItem points it at the
    // palette to show.
    keepOrMake<QZYNffCPALColorList>(this, "colorRecords", static_cast<SfntCpalColorRecordList *>(nullptr),
                                    [&] { return new QZYNffCPALColorList(nullptr, this, "colorRecords", 0); });
}

bool QZYNffCPAL2PaletteList::loadItem(unsigned index)
{
    SfntCpalColorRecordList *p = item(index);
    if (!p)
        return false;
    getChildNode<QZYNffCPALColorList>("colorRecords")->setIntern(p);
    return true;
}

void QZYNffCPAL2PaletteList::unloadItem()
{
    // Edited colours must reach their palette before loadItem points the shared child at another
    // one.
    if (loadedItem())
        saveBuilt(this, "colorRecords");
}

void QZYNffCPAL2PaletteList::fixupNode(int level)
{
    QZYNffOTFRecordListOf::fixupNode(level);
    if (level < 2 || !m_list)
        return;
    if (const int16_t st = ttcpalFixupPalettes(m_list))
        formatLevelFailed(this, tr("[ERROR] Fixup list node \"%1\" to format level failed with error code %2."), st);
}

int16_t QZYNffCPAL2PaletteList::fixupColorRecordList(SfntCpalColorRecordList *palette)
{
    // The target size comes from the whole list: with palettes of 3 and 5 colours, fixing the
    // first alone brings it to 5.
    return ttcpalFixupPalette(palette, ttcpalPaletteSize(m_list));
}

// ---------------------------------------------------------------- colours of a palette

QZYNffCPALColorList::QZYNffCPALColorList(SfntCpalColorRecordList *palette, QZYNffNode *parent, const char *name,
                                         int access)
    : QZYNffOTFRecordListOf(parent, name, access)
{
    m_childNames = {QZYNffPath("red"), QZYNffPath("green"), QZYNffPath("blue"), QZYNffPath("alpha")};
    setIntern(palette);
}

void QZYNffCPALColorList::buildChildNodes()
{
    for (const char *c : {"red", "green", "blue", "alpha"})
        makeValue(this, c, 5, false, 2);
}

bool QZYNffCPALColorList::loadItem(unsigned index)
{
    SfntCpalColorRecord *c = item(index);
    if (!c)
        return false;
    val(this, "red")->setINumber(c->red);
    val(this, "green")->setINumber(c->green);
    val(this, "blue")->setINumber(c->blue);
    val(this, "alpha")->setINumber(c->alpha);
    return true;
}

void QZYNffCPALColorList::unloadItem()
{
    SfntCpalColorRecord *c = loadedItem();
    if (!c)
        return;
    // The current channel is the fallback, so a channel without a node value stays as it is.
    c->red = uint8_t(valueOr(this, "red", c->red));
    c->green = uint8_t(valueOr(this, "green", c->green));
    c->blue = uint8_t(valueOr(this, "blue", c->blue));
    c->alpha = uint8_t(valueOr(this, "alpha", c->alpha));
}

void QZYNffCPALColorList::fixupNode(int level)
{
    QZYNffOTFRecordListOf::fixupNode(level);
    if (level < 2 || !m_list)
        return;
    // A colour list under another kind of parent has no sibling palettes to match and gets the
    // generic fix-up alone.
    QZYNffCPAL2PaletteList *palettes = qobject_cast<QZYNffCPAL2PaletteList *>(parentNode());
    if (!palettes)
        return;
    if (const int16_t st = palettes->fixupColorRecordList(m_list))
        formatLevelFailed(this, tr("[ERROR] Fixup list node \"%1\" to format level failed with error code %2."), st);
    // The palette was resized beneath this node, so the count is read from it again, for example 4
    // after growing from 2. This also runs after a failed fix-up.
    reset(Shape::count(*m_list));
}
