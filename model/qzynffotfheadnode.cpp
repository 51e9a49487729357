/*
 * Describes the 'head', 'hhea', 'maxp' and 'vhea' tables as arrays of field rows and ties each
 * array to the functions that read, write and free its table. A node constructor passes a tag and
 * a codec to QZYNffOTFStructTable; the codec names the struct class, and that class hands its rows
 * to QZYNffOTFFieldStruct. Because the rows carry offsets into the decoded structure, one generic
 * base serves four different layouts. Only 'head' and 'maxp' add behaviour: a mark for an edited
 * date and a shorter field list for the 6-byte form.
 */
#include "qzynffotfheadnode.h"

#include <cstddef>
#include <cstring>

#include "qzynffotf.h"
#include "qzynffotfmainnode.h"

typedef QZYNffOTFFieldStruct::Field Field;

// Builds one row from a structure member: the member's name doubles as the node name, and its
// offset and size let generic code find the value. F(SfntHorHeader, ascender, 8, false, 2) gives
// {"ascender", 8, false, 2, offset, size}. Renaming a member therefore renames its node, and code
// that compares node names, such as the test for "modified" below, must follow.
#define F(S, name, type, hex, access) {#name, type, hex, access, offsetof(S, name), unsigned(sizeof(S::name))}

static const Field headFields[] = {
    F(SfntFontHeader, version, 15, true, 1),
    F(SfntFontHeader, fontRevision, 15, false, 2),
    F(SfntFontHeader, checkSumAdjustment, 17, true, 1),
    F(SfntFontHeader, magicNumber, 17, true, 1),
    F(SfntFontHeader, flags, 10, true, 2),
    F(SfntFontHeader, unitsPerEm, 10, false, 2),
    F(SfntFontHeader, created, 16, false, 2),
    F(SfntFontHeader, modified, 16, false, 2),
    F(SfntFontHeader, xMin, 8, false, 2),
    F(SfntFontHeader, yMin, 8, false, 2),
    F(SfntFontHeader, xMax, 8, false, 2),
    F(SfntFontHeader, yMax, 8, false, 2),
    F(SfntFontHeader, macStyle, 10, true, 2),
    F(SfntFontHeader, lowestRecPPEM, 10, false, 2),
    F(SfntFontHeader, fontDirectionHint, 6, false, 2),
    F(SfntFontHeader, indexToLocFormat, 6, false, 1),
    F(SfntFontHeader, glyphDataFormat, 6, false, 1),
};

static const Field hheaFields[] = {
    F(SfntHorHeader, version, 15, true, 1),
    F(SfntHorHeader, ascender, 8, false, 2),
    F(SfntHorHeader, descender, 8, false, 2),
    F(SfntHorHeader, lineGap, 8, false, 2),
    F(SfntHorHeader, advanceWidthMax, 11, false, 2),
    F(SfntHorHeader, minLeftSideBearing, 8, false, 2),
    F(SfntHorHeader, minRightSideBearing, 8, false, 2),
    F(SfntHorHeader, xMaxExtent, 8, false, 2),
    F(SfntHorHeader, caretSlopeRise, 6, false, 2),
    F(SfntHorHeader, caretSlopeRun, 6, false, 2),
    F(SfntHorHeader, maxInterCharExpansion, 8, false, 2),
    F(SfntHorHeader, maxInterCharCompression, 8, false, 2),
    F(SfntHorHeader, spaceCharMax, 8, false, 2),
    F(SfntHorHeader, spaceCharMin, 8, false, 2),
    F(SfntHorHeader, slopRatio, 10, false, 2),
    F(SfntHorHeader, metricDataFormat, 6, false, 2),
    F(SfntHorHeader, numberLongMetrics, 10, false, 1),
};

// Row order matters here: shownFields() cuts the list to its first two rows for the short table,
// so version and numGlyphs must stay in front.
static const Field maxpFields[] = {
    F(SfntMaxProfile, version, 15, true, 1),
    F(SfntMaxProfile, numGlyphs, 10, false, 1),
    F(SfntMaxProfile, maxPoints, 10, false, 2),
    F(SfntMaxProfile, maxContours, 10, false, 2),
    F(SfntMaxProfile, maxCompositePoints, 10, false, 2),
    F(SfntMaxProfile, maxCompositeContours, 10, false, 2),
    F(SfntMaxProfile, maxZones, 10, false, 2),
    F(SfntMaxProfile, maxTwilightPoints, 10, false, 2),
    F(SfntMaxProfile, maxStorage, 10, false, 2),
    F(SfntMaxProfile, maxFunctionDefs, 10, false, 2),
    F(SfntMaxProfile, maxInstructionDefs, 10, false, 2),
    F(SfntMaxProfile, maxStackElements, 10, false, 2),
    F(SfntMaxProfile, maxSizeOfInstructions, 10, false, 2),
    F(SfntMaxProfile, maxComponentElements, 10, false, 2),
    F(SfntMaxProfile, maxComponentDepth, 10, false, 2),
};

static const Field vheaFields[] = {
    F(SfntVheaTable, version, 15, true, 1),
    F(SfntVheaTable, ascender, 6, false, 2),
    F(SfntVheaTable, descender, 6, false, 2),
    F(SfntVheaTable, lineGap, 6, false, 2),
    F(SfntVheaTable, advanceHeightMax, 6, false, 2),
    F(SfntVheaTable, minTopSideBearing, 6, false, 2),
    F(SfntVheaTable, minBottomSideBearing, 6, false, 2),
    F(SfntVheaTable, yMaxExtent, 6, false, 2),
    F(SfntVheaTable, caretSlopeRise, 6, false, 2),
    F(SfntVheaTable, caretSlopeRun, 6, false, 2),
    F(SfntVheaTable, caretOffset, 6, false, 2),
    F(SfntVheaTable, reserved0, 6, false, 2),
    F(SfntVheaTable, reserved1, 6, false, 2),
    F(SfntVheaTable, reserved2, 6, false, 2),
    F(SfntVheaTable, reserved3, 6, false, 2),
    F(SfntVheaTable, metricDataFormat, 6, false, 2),
    F(SfntVheaTable, numberOfLongVerMetrics, 10, false, 1),
};

#undef F

// Takes the row count from the array type, so a row can be added above without touching a number.
// A plain pointer does not match the parameter and fails to compile.
template <class T, size_t N> static int countOf(const T (&)[N])
{
    return int(N);
}

// ---------------------------------------------------------------- structs

QZYNffHeadStruct::QZYNffHeadStruct(SfntFontHeader *header, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(header, headFields, countOf(headFields), parent, access)
{
}

void QZYNffHeadStruct::updateFormat(const char *path)
{
    // The mark depends on the node name alone, and the null test must come before strcmp. Other
    // fields go straight to the base call, which runs in either case.
    const char *last = QZYNff::nodeName(path);
    if (last && std::strcmp(last, "modified") == 0)
        if (QZYNffOTFMainNode *m = QZYNffOTF::OTFMainNode(this, 0))
            m->setModificationTimeMark(true);
    QZYNffOTFFieldStruct::updateFormat(path);
}

QZYNffHheaStruct::QZYNffHheaStruct(SfntHorHeader *header, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(header, hheaFields, countOf(hheaFields), parent, access)
{
}

QZYNffMaxpStruct::QZYNffMaxpStruct(SfntMaxProfile *profile, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(profile, maxpFields, countOf(maxpFields), parent, access)
{
}

int QZYNffMaxpStruct::shownFields() const
{
    // The length counts bytes: 4 for the version and 2 for the glyph count make 6, which gives 2
    // rows. A 32-byte table gives the full m_fieldCount, and so does a null structure, because the
    // && is evaluated before the ?:.
    const SfntMaxProfile *p = static_cast<const SfntMaxProfile *>(m_structure);
    return p && p->length == 6 ? 2 : m_fieldCount;
}

QZYNffVheaStruct::QZYNffVheaStruct(SfntVheaTable *header, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(header, vheaFields, countOf(vheaFields), parent, access)
{
}

// ---------------------------------------------------------------- table nodes

// 'maxp' is written with the structure's own glyph count.
static int16_t writeMaxp(const SfntMaxProfile *p, uint8_t **bytes, uint32_t *length)
{
    // The library writer wants the glyph count as a separate argument, while the codec's write
    // function has only three parameters. The structure is read here, so p must not be null.
    return SfntIntExtMaxpNew(p, p->numGlyphs, bytes, length);
}

// The arguments after the structure type are its reader, writer and release function, then the
// node class that shows it. All five must belong to the same table.
typedef QZYNffOTFCodecOf<SfntFontHeader, SfntExtIntHead, SfntIntExtHead, SfntFreeIntHead, QZYNffHeadStruct> HeadCodec;
typedef QZYNffOTFCodecOf<SfntHorHeader, SfntExtIntHhea, SfntIntExtHhea, SfntFreeIntHhea, QZYNffHheaStruct> HheaCodec;
typedef QZYNffOTFCodecOf<SfntMaxProfile, SfntExtIntMaxpNew, writeMaxp, SfntFreeIntMaxp, QZYNffMaxpStruct> MaxpCodec;
typedef QZYNffOTFCodecOf<SfntVheaTable, SfntExtIntVhea, SfntIntExtVhea, SfntFreeIntVhea, QZYNffVheaStruct> VheaCodec;

// The tag is the table name as four ASCII bytes, first letter highest: 'h' 0x68, 'e' 0x65, 'a'
// 0x61, 'd' 0x64.
QZYNffHeadNode::QZYNffHeadNode(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "head", 0x68656164u, HeadCodec::codec, access)
{
}

QZYNffHheaNode::QZYNffHheaNode(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "hhea", 0x68686561u, HheaCodec::codec, access)
{
}

QZYNffMaxpNode::QZYNffMaxpNode(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "maxp", 0x6D617870u, MaxpCodec::codec, access)
{
}

QZYNffVheaNode::QZYNffVheaNode(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "vhea", 0x76686561u, VheaCodec::codec, access)
{
}
