/*
 * Presents the 'OS/2' and 'PCLT' tables as fields by describing each C structure with a static
 * array of rows: label, value type, hex flag, access, offset and size. The base class
 * QZYNffOTFFieldStruct receives the array and its length. For OS/2, shownFields() reads the
 * version out of the structure and gives the number of leading rows that apply, and updateFormat()
 * rebuilds the children when that version changes. The codec typedefs join the conversion
 * functions to the view class for each table node.
 */
#include "qzynffotfos2node.h"

#include <cstddef>
#include <cstring>

typedef QZYNffOTFFieldStruct::Field Field;

// Label, offset and size all come from the member itself, so a row follows the structure when the
// member moves or changes width; the value type has to be kept in step by hand.
#define F(S, name, type, hex) {#name, type, hex, 2, offsetof(S, name), unsigned(sizeof(S::name))}
// For members whose label differs from the C name, such as array elements. The size is given by
// hand and must equal the member's width.
#define FA(S, label, member, type, hex, size) {label, type, hex, 2, offsetof(S, member), size}

// The order matters: a version shows a leading run of these rows, so a new field must stand behind
// all fields of earlier versions.
static const Field os2Fields[] = {
    F(SfntOS2Table, version, 10, true),
    F(SfntOS2Table, xAvgCharWidth, 6, false),
    F(SfntOS2Table, usWeightClass, 10, false),
    F(SfntOS2Table, usWidthClass, 10, false),
    F(SfntOS2Table, fsType, 6, true),
    F(SfntOS2Table, ySubscriptXSize, 6, false),
    F(SfntOS2Table, ySubscriptYSize, 6, false),
    F(SfntOS2Table, ySubscriptXOffset, 6, false),
    F(SfntOS2Table, ySubscriptYOffset, 6, false),
    F(SfntOS2Table, ySuperscriptXSize, 6, false),
    F(SfntOS2Table, ySuperscriptYSize, 6, false),
    F(SfntOS2Table, ySuperscriptXOffset, 6, false),
    F(SfntOS2Table, ySuperscriptYOffset, 6, false),
    F(SfntOS2Table, yStrikeoutSize, 6, false),
    F(SfntOS2Table, yStrikeoutPosition, 6, false),
    F(SfntOS2Table, sFamilyClass, 6, true),
    FA(SfntOS2Table, "panose.bFamilyType", panose.bFamilyType, 3, true, 1),
    FA(SfntOS2Table, "panose.bSerifStyle", panose.bSerifStyle, 3, true, 1),
    FA(SfntOS2Table, "panose.bWeight", panose.bWeight, 3, true, 1),
    FA(SfntOS2Table, "panose.bProportion", panose.bProportion, 3, true, 1),
    FA(SfntOS2Table, "panose.bContrast", panose.bContrast, 3, true, 1),
    FA(SfntOS2Table, "panose.bStrokeVariation", panose.bStrokeVariation, 3, true, 1),
    FA(SfntOS2Table, "panose.bArmStyle", panose.bArmStyle, 3, true, 1),
    FA(SfntOS2Table, "panose.bLetterform", panose.bLetterform, 3, true, 1),
    FA(SfntOS2Table, "panose.bMidline", panose.bMidline, 3, true, 1),
    FA(SfntOS2Table, "panose.bXHeight", panose.bXHeight, 3, true, 1),
    FA(SfntOS2Table, "ulUnicodeRange1", ulUnicodeRange[0], 17, true, 4),
    FA(SfntOS2Table, "ulUnicodeRange2", ulUnicodeRange[1], 17, true, 4),
    FA(SfntOS2Table, "ulUnicodeRange3", ulUnicodeRange[2], 17, true, 4),
    FA(SfntOS2Table, "ulUnicodeRange4", ulUnicodeRange[3], 17, true, 4),
    FA(SfntOS2Table, "achVendID", achVendID, 2, false, 4),
    F(SfntOS2Table, fsSelection, 10, true),
    F(SfntOS2Table, usFirstCharIndex, 10, true),
    F(SfntOS2Table, usLastCharIndex, 10, true),
    F(SfntOS2Table, sTypoAscender, 6, false),
    F(SfntOS2Table, sTypoDescender, 6, false),
    F(SfntOS2Table, sTypoLineGap, 6, false),
    F(SfntOS2Table, usWinAscent, 10, false),
    F(SfntOS2Table, usWinDescent, 10, false),
    // version 1
    FA(SfntOS2Table, "ulCodePageRange1", ulCodePageRange[0], 17, true, 4),
    FA(SfntOS2Table, "ulCodePageRange2", ulCodePageRange[1], 17, true, 4),
    // versions 2 to 4
    F(SfntOS2Table, sxHeight, 6, false),
    F(SfntOS2Table, sCapHeight, 6, false),
    F(SfntOS2Table, usDefaultChar, 10, true),
    F(SfntOS2Table, usBreakChar, 10, true),
    F(SfntOS2Table, usMaxContext, 10, false),
    // version 5
    F(SfntOS2Table, usLowerPointSize, 10, false),
    F(SfntOS2Table, usUpperPointSize, 10, false),
};
// Running totals, not sizes of the groups: 39 rows for version 0, 39 + 2 = 41, 41 + 5 = 46, 46 + 2
// = 48. A row added to one group raises its total and each later one.
enum { OS2Version0 = 39, OS2Version1 = 41, OS2Version2 = 46, OS2Version5 = 48 };

#undef F
// The same row with the access passed in, since the PCLT Version row takes 1 where the others take
// 2.
#define F(S, name, type, hex, access) {#name, type, hex, access, offsetof(S, name), unsigned(sizeof(S::name))}

// CharacterComplement is split into eight one-byte values, at offsets 0 to 7 from the start of the
// member.
static const Field pcltFields[] = {
    F(SfntPcltTable, Version, 15, true, 1),
    F(SfntPcltTable, FontNumber, 17, true, 2),
    F(SfntPcltTable, Pitch, 10, false, 2),
    F(SfntPcltTable, xHeight, 10, false, 2),
    F(SfntPcltTable, Style, 10, false, 2),
    F(SfntPcltTable, TypeFamily, 10, true, 2),
    F(SfntPcltTable, CapHeight, 10, false, 2),
    F(SfntPcltTable, SymbolSet, 10, false, 2),
    F(SfntPcltTable, Typeface, 2, false, 2),
    {"CharacterComplement1", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 0, 1},
    {"CharacterComplement2", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 1, 1},
    {"CharacterComplement3", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 2, 1},
    {"CharacterComplement4", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 3, 1},
    {"CharacterComplement5", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 4, 1},
    {"CharacterComplement6", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 5, 1},
    {"CharacterComplement7", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 6, 1},
    {"CharacterComplement8", 4, true, 2, offsetof(SfntPcltTable, CharacterComplement) + 7, 1},
    F(SfntPcltTable, FileName, 2, false, 2),
    F(SfntPcltTable, StrokeWeight, 4, true, 2),
    F(SfntPcltTable, WidthType, 4, true, 2),
    F(SfntPcltTable, SerifStyle, 4, true, 2),
    F(SfntPcltTable, Reserved, 4, true, 2),
};

#undef F
#undef FA

template <class T, size_t N> static int countOf(const T (&)[N])
{
    // N is deduced from the array type, so passing a pointer fails to compile instead of giving a
    // wrong count.
    return int(N);
}

// Guards the total only: a row moved from one version group to another still passes, so 39, 41 and
// 46 need checking by hand.
static_assert(sizeof(os2Fields) / sizeof(os2Fields[0]) == OS2Version5, "field counts of the versions");

// ---------------------------------------------------------------- OS/2

QZYNffOS2Struct::QZYNffOS2Struct(SfntOS2Table *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, os2Fields, countOf(os2Fields), parent, access)
{
}

// The result is a length of os2Fields: version 1 gives 41 and ends with ulCodePageRange2, version
// 3 gives 46 and ends with usMaxContext.
int QZYNffOS2Struct::fieldsOfVersion(uint16_t version)
{
    // A version above 5 is written in the version 5 layout: it shows that.
    switch (version) {
    case 0: return OS2Version0;
    case 1: return OS2Version1;
    case 2: case 3: case 4: return OS2Version2;
    default: return OS2Version5;
    }
}

int QZYNffOS2Struct::shownFields() const
{
    // The version is read afresh on each call, so the count follows the structure at once; a null
    // structure shows no fields.
    const SfntOS2Table *t = static_cast<const SfntOS2Table *>(m_structure);
    return t ? fieldsOfVersion(t->version) : 0;
}

void QZYNffOS2Struct::updateFormat(const char *path)
{
    const char *last = QZYNff::nodeName(path);
    if (last && std::strcmp(last, "version") == 0) {
        if (m_built)
            saveChildNodes();
        // Invalidating comes after saving because shownFields() takes the version from the
        // structure, not from the child value.
        invalidateChildNodes();
        // The node's own path replaces that of the version value, so the base class is told of a
        // change to the whole structure. The copy keeps the text alive during the call.
        const QByteArray own = *nodepath();
        QZYNffOTFFieldStruct::updateFormat(own.constData());
        return;
    }
    QZYNffOTFFieldStruct::updateFormat(path);
}

typedef QZYNffOTFCodecOf<SfntOS2Table, SfntExtIntOS2, SfntIntExtOs2T, SfntFreeIntOS2, QZYNffOS2Struct> OS2Codec;

// The node name leaves out the slash of the tag 'OS/2', as a slash separates the parts of a node
// path.
QZYNffOS2Node::QZYNffOS2Node(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "OS2", 0x4F532F32u, OS2Codec::codec, access)
{
}

// ---------------------------------------------------------------- PCLT

QZYNffPCLTStruct::QZYNffPCLTStruct(SfntPcltTable *table, QZYNffNode *parent, int access)
    : QZYNffOTFFieldStruct(table, pcltFields, countOf(pcltFields), parent, access)
{
}

typedef QZYNffOTFCodecOf<SfntPcltTable, SfntExtIntPclt, SfntIntExtPclt, SfntFreeIntPclt, QZYNffPCLTStruct> PCLTCodec;

QZYNffPCLTNode::QZYNffPCLTNode(QZYNffNode *parent, int access)
    : QZYNffOTFStructTable(parent, "PCLT", 0x50434C54u, PCLTCodec::codec, access)
{
}
