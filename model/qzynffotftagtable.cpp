// The tag table: for each table tag the node name, the node class and
// whether the node can be removed; and the text dump of each tag. A new
// table node class joins by its row here.
#include <QByteArray>

#include "qzynffotf.h"
#include "qzynffbasenode.h"
#include "qzynffotfcmapnode.h"
#include "qzynffcolrnode.h"
#include "qzynffcpalnode.h"
#include "qzynffeblcnode.h"
#include "qzynffotfdevicenode.h"
#include "qzynffgdefnode.h"
#include "qzynffotfglyfnode.h"
#include "qzynffotfheadnode.h"
#include "qzynfflayouttablenode.h"
#include "qzynffotfkernnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfmetricsnode.h"
#include "qzynffotfnamenode.h"
#include "qzynffotfos2node.h"
#include "qzynffotfpostnode.h"
#include "qzynffotfprogramnode.h"
#include "qzynffotftabnode.h"
#include "qzynffotfvorgnode.h"
#include "qzynffuglnode.h"
#include "ttdump.h"
#include "ttdumpgx.h"
#include "ttmaxp.h"

namespace {

// Fits classes that are constructed from parent and access alone to the one creator signature of
// the rows. The name argument is dropped here, so the class itself has to supply its node name;
// changing the name column of such a row does not rename the node.
template <class T> QZYNffOTFTabNode *fixedName(QZYNffNode *parent, const char *, int access)
{
    return new T(parent, access);
}

// The counterpart for classes that need the row's name. One class can then serve several tags, as
// QZYNffLayoutTableNode does for GPOS and GSUB, and QZYNffUGLNode reads its tag from the name it
// is given, so the padding space in "CFF " counts.
template <class T> QZYNffOTFTabNode *named(QZYNffNode *parent, const char *name, int access)
{
    return new T(parent, name, access);
}

// Packs the characters most significant first, the order in which an sfnt directory stores a tag:
// "cvt " gives 0x63767420. The array reference of length 5 accepts four characters and their
// terminator, so a literal that lacks its padding space does not compile.
constexpr uint32_t tag4(const char (&t)[5])
{
    // The uint8_t casts keep a character above 0x7F from being sign-extended over the bytes
    // already placed.
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8
           | uint32_t(uint8_t(t[3]));
}

// Rows without a class yet (null) make raw nodes with the row's removability.
const QZYNffOTFTabNode::TagEntry tagTable[] = {
    {tag4("BASE"), "BASE", fixedName<QZYNffBASENode>, true},
    {tag4("CFF "), "CFF ", named<QZYNffUGLNode>, false},
    {tag4("COLR"), "COLR", fixedName<QZYNffCOLR2Node>, true},
    {tag4("CPAL"), "CPAL", fixedName<QZYNffCPAL2Node>, true},
    {tag4("EBDT"), "EBDT", named<QZYNffEBDTNode>, true},
    {tag4("EBLC"), "EBLC", named<QZYNffEBLCNode>, true},
    {tag4("GDEF"), "GDEF", fixedName<QZYNffGDEFNode>, true},
    {tag4("GPOS"), "GPOS", named<QZYNffLayoutTableNode>, true},
    {tag4("GSUB"), "GSUB", named<QZYNffLayoutTableNode>, true},
    {tag4("OS/2"), "OS2", fixedName<QZYNffOS2Node>, true},
    {tag4("PCLT"), "PCLT", fixedName<QZYNffPCLTNode>, true},
    {tag4("VORG"), "VORG", fixedName<QZYNffVORGNode>, true},
    {tag4("bdat"), "bdat", named<QZYNffEBDTNode>, true},
    {tag4("bloc"), "bloc", named<QZYNffEBLCNode>, true},
    {tag4("cmap"), "cmap", fixedName<QZYNffCmapNode>, true},
    {tag4("cvt "), "cvt ", fixedName<QZYNffCvtNode>, false},
    {tag4("fpgm"), "fpgm", named<QZYNffProgramNode>, true},
    {tag4("gasp"), "gasp", fixedName<QZYNffGaspNode>, true},
    {tag4("glyf"), "glyf", named<QZYNffUGLNode>, false},
    {tag4("head"), "head", fixedName<QZYNffHeadNode>, false},
    {tag4("hhea"), "hhea", fixedName<QZYNffHheaNode>, false},
    {tag4("hmtx"), "hmtx", fixedName<QZYNffHmtxNode>, true},
    {tag4("kern"), "kern", fixedName<QZYNffKernNode>, true},
    {tag4("loca"), "loca", fixedName<QZYNffUGLLocaNode>, false},
    {tag4("maxp"), "maxp", fixedName<QZYNffMaxpNode>, false},
    {tag4("name"), "name", fixedName<QZYNffNamingNode>, true},
    {tag4("post"), "post", fixedName<QZYNffPostNode>, true},
    {tag4("prep"), "prep", named<QZYNffProgramNode>, true},
    {tag4("vhea"), "vhea", fixedName<QZYNffVheaNode>, true},
    {tag4("vmtx"), "vmtx", fixedName<QZYNffVmtxNode>, true},
};

// The listing of a table as the font holds it (not the edited structure).
template <int16_t (*Dump)(SfntDataPtr, const char *)>
int16_t plain(QZYNffOTFTabNode *, SfntDataPtr sfnt, const char *fileName)
{
    return Dump(sfnt, fileName);
}

// The layout listings name glyphs through the shared glyph-name list, filled
// from the node's font for the one dump.
template <int16_t (*Dump)(SfntDataPtr, const char *)>
int16_t withGlyphNames(QZYNffOTFTabNode *node, SfntDataPtr sfnt, const char *fileName)
{
    // The list is shared, so it has to be filled from this node's font before the dump and freed
    // after it. The status is held in a local so that the freeing also happens when the dump
    // fails.
    QZYNffOTF::fillAdobeNames(QZYNffOTF::OTFMainNode(node, 0));
    const int16_t status = Dump(sfnt, fileName);
    QZYNffOTF::freeAdobeNames();
    return status;
}

// 'EBDT': the bitmaps of every glyph of the font ('maxp' numGlyphs; none
// without it).
int16_t everyBitmap(QZYNffOTFTabNode *, SfntDataPtr sfnt, const char *fileName)
{
    // Stays 0 unless both the lookup and the conversion of 'maxp' succeed.
    uint16_t glyphs = 0;
    SfntDirEntryPtr e = nullptr;
    SfntMaxProfile *maxp = nullptr;
    // The order of the two tests matters: e points to an entry only once the lookup has succeeded,
    // and the conversion reads through it.
    if (SfntGetTabPtr(sfnt, tag4("maxp"), &e) && SfntExtIntMaxpNew(e->ExtTable, &maxp, e->length) == 0)
        glyphs = maxp->numGlyphs;
    // Reached on every path and only after numGlyphs has been copied out, so nothing reads the
    // structure once it is released.
    SfntFreeIntMaxp(&maxp);
    return ttdumprangeEBDT(sfnt, fileName, 0, glyphs);
}

// Tags without a row write the "not yet implemented" note.
const QZYNffOTFTabNode::DumpEntry dumpTable[] = {
    {tag4("BASE"), plain<ttdumpBASE>},
    {tag4("EBDT"), everyBitmap},
    {tag4("EBLC"), plain<ttdumpEBLC>},
    {tag4("GDEF"), withGlyphNames<ttdumpGDEF>},
    {tag4("GPOS"), withGlyphNames<ttdumpGPOSOnly>},
    {tag4("GSUB"), withGlyphNames<ttdumpGSUB>},
    {tag4("LTSH"), plain<ttdumpltsh>},
    {tag4("OS/2"), plain<ttdumpos2>},
    {tag4("VDMX"), plain<ttdumpvdmx>},
    {tag4("VORG"), plain<ttdumpVORG>},
    {tag4("bsln"), plain<ttdumpbsln>},
    {tag4("cmap"), plain<ttdumpcmap>},
    {tag4("cvar"), plain<ttdumpcvar>},
    {tag4("cvt "), plain<ttdumpcvt>},
    {tag4("fdsc"), plain<ttdumpfdsc>},
    {tag4("feat"), plain<ttdumpfeat>},
    {tag4("fpgm"), plain<ttdumpfpgm>},
    {tag4("fvar"), plain<ttdumpfvar>},
    {tag4("gasp"), plain<ttdumpgasp>},
    {tag4("glyf"), plain<ttdumpshort>},
    {tag4("gvar"), plain<ttdumpgvar>},
    {tag4("hdmx"), plain<ttdumphdmx>},
    {tag4("head"), plain<ttdumphead>},
    {tag4("hhea"), plain<ttdumphhea>},
    {tag4("hmtx"), plain<ttdumphmtx>},
    {tag4("just"), plain<ttdumpjust>},
    {tag4("kern"), plain<ttdumpkern>},
    {tag4("lcar"), plain<ttdumplcar>},
    {tag4("loca"), plain<ttdumploca>},
    {tag4("maxp"), plain<ttdumpmaxp>},
    {tag4("mort"), plain<ttdumpmort>},
    {tag4("name"), plain<ttdumpnameraw>},
    {tag4("opbd"), plain<ttdumpopbd>},
    {tag4("post"), plain<ttdumppost>},
    {tag4("prep"), plain<ttdumpprep>},
    {tag4("prop"), plain<ttdumpprop>},
    {tag4("trak"), plain<ttdumptrak>},
    {tag4("vhea"), plain<ttdumpvhea>},
    {tag4("vmtx"), plain<ttdumpvmtx>},
};

} // namespace

// Searches tagTable from the top; the tags are unique, so the first match is the only one. The
// result points into a static table and stays valid, and null means that the tag has no row.
const QZYNffOTFTabNode::TagEntry *QZYNffOTFTabNode::tagEntry(uint32_t tag)
{
    for (const TagEntry &e : tagTable)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

// Takes name and class from the tag's row, or falls back to tableNodeName and a raw node. 'OS/2'
// gives a node named "OS2" with tag 0x4F532F32, while 'LTSH', which has no row, becomes a raw
// QZYNffOTFExtTable that can be removed.
QZYNffOTFTabNode *QZYNffOTFTabNode::createTableNode(uint32_t tag, QZYNffNode *parent, int access)
{
    const TagEntry *row = tagEntry(tag);
    // Held in a local because the creators below receive a pointer into this array.
    const QByteArray name = row ? QByteArray(row->nodeName) : QZYNffOTFMainNode::tableNodeName(tag);
    QZYNffOTFTabNode *node = row && row->create ? row->create(parent, name.constData(), access)
                                                : new QZYNffOTFExtTable(parent, name.constData(), access);
    // The node's name may differ from its tag ('OS/2', damaged tags).
    node->m_tag = tag;
    // Bit 0 of m_editFlags says that the node can be removed. Both branches write it, so the
    // result does not depend on what the node's constructor left there. Tables without a row count
    // as removable; 'head' or 'maxp', whose rows say false, do not.
    if (!row || row->removable)
        node->m_editFlags |= 1;
    else
        node->m_editFlags &= ~1u;
    return node;
}

// Independent of tagTable: 'gvar' has a dumper but no node class, and 'COLR' has a node class but
// no dumper. The null for a tag without a row has to be tested before the result is called.
QZYNffOTFTabNode::Dumper QZYNffOTFTabNode::dumperOf(uint32_t tag)
{
    for (const DumpEntry &e : dumpTable)
        if (e.tag == tag)
            return e.dump;
    return nullptr;
}
