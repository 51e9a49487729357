// The font exchange operations on one font of an opened file: a class
// without data whose static operations take a node handle on any node of
// the file (or on the node they name) and the font's index (0 for a single
// font, the position in a collection otherwise). Operations that can fail
// return an error text, empty on success; the caller logs it. Every change
// to the font goes through the node model's selection operations and value
// changes with notification, so the file is marked changed and open views
// follow.
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "string2sid.h"

class QZYNClipboard;
class QZYNffNode;
class QZYNffXNode;
struct CodeGID;
struct PedPairList;
struct ZynString;
struct SfntBaseTable;
struct SfntGdefTable;
struct SfntLayoutTable;
struct SfntNamingTab;

// The names of a pair list: one string-to-id table, owned for the holder's
// lifetime.
struct ZYNSITable
{
    SITable table;
    ZYNSITable() { siInit(&table); }
    ~ZYNSITable() { siExit(&table); }
    ZYNSITable(const ZYNSITable &) = delete;
    ZYNSITable &operator=(const ZYNSITable &) = delete;
};

class ZEROzez
{
    Q_DECLARE_TR_FUNCTIONS(ZEROzez)

public:
    // The export command: asks for formats and paths in the export dialog,
    // then writes, in this order, the outline font file, ZFM, CHA, AFM, UVS
    // and feature file, each announced by a note; a failure is logged and
    // never stops the exports after it. Always the empty text.
    static QString Export(QZYNffXNode &handle, unsigned font);
    // Raises the integer at path below the destination's node to the
    // source's value (with change notification) when both exist and the
    // source's is greater.
    static void updateINumMax(QZYNffXNode &destination, QZYNffXNode &source, const char *path);

    // Every glyph of the font as a Sorven outline font file (kind by the
    // path's extension; ZQ and ZZ at body 15000, else at units per em);
    // glyph 0 is numbered last. Written beside the target and renamed over
    // it after success: a failure leaves an existing file as it was.
    static QString ExportFont(QZYNffXNode &handle, unsigned font, const QString &path);
    // The ZFM metadata of the font's tables as last read or saved.
    static QString ExportZfm(QZYNffXNode &handle, unsigned font, const QString &path);
    // The character layout: one row per glyph and code point with its
    // character number, Unicode code, CID and name.
    static QString ExportCha(QZYNffXNode &handle, unsigned font, const QString &path);

    // Feature files: the layout tables a mask selects, by bit.
    enum LayoutTableBit { LayoutBASE = 1, LayoutGDEF = 2, LayoutGPOS = 4, LayoutGSUB = 8, LayoutName = 16,
                          AllLayoutTables = 31 };

    // The layout tables of the mask as their table nodes hold them (null
    // where the font lacks one); pointers of clear bits are not touched.
    static void getExportLayoutTables(const QZYNffXNode &handle, unsigned font, int mask, SfntBaseTable **base,
                                      SfntGdefTable **gdef, SfntLayoutTable **gpos, SfntLayoutTable **gsub,
                                      SfntNamingTab **name);
    // Writes the given tables (any may be null) as a feature file; the
    // handle is on the font node. A 'GPOS' or 'GSUB' of the mask that the
    // font has but that did not convert (its pointer null) is named with
    // its note in a comment at the head of the file and in a warning, the
    // other tables are written, and the result says what is missing.
    static QString ExportFeatures(QZYNffXNode &main, SfntBaseTable *base, SfntGdefTable *gdef, SfntLayoutTable *gpos,
                                  SfntLayoutTable *gsub, SfntNamingTab *name, const QString &path,
                                  int mask = AllLayoutTables);
    // The tables of the mask as a feature file; mask -1 takes all five and
    // lets the user choose among those the font has.
    static QString ExportFeatures(QZYNffXNode &handle, unsigned font, const QString &path, int mask);
    // The check the feature export runs on its text before the file (path)
    // is put in place: empty when the import's statement parser takes it
    // and every glyph it names is in the import's glyph-name list of the
    // font, else the first fault.
    static QString FeatureTextReadBack(QZYNffXNode &handle, unsigned font, const QString &path,
                                       const QByteArray &text);

    // 'cmap' subtables and mappings.

    // The index of the Unicode variation sequence subtable (platform 0,
    // encoding 5, format 14) in the subtable list the handle designates
    // ("cmap/List"), made (without mappings) when create is set and there is
    // none; 0xFFFFFFFF when there is none.
    static unsigned getUvsCmapSubtableIndex(QZYNffXNode &list, bool create);
    // For a code above 0xFFFF: a (3,10,12) subtable holding every mapping of
    // the font's 2-byte Unicode subtable, when the font has none yet.
    static QString Make4ByteCmapSubtable(QZYNffXNode &handle, unsigned font, unsigned code);
    // Maps code to glyph gid in one subtable (a code beyond the subtable's
    // format changes nothing).
    static QString SetCmapCodeGID(QZYNffXNode &handle, unsigned font, unsigned subtable, unsigned code,
                                  unsigned gid);
    // Maps code to glyph gid in every Unicode subtable.
    static QString SetCmapUnicodeGID(QZYNffXNode &handle, unsigned font, unsigned code, unsigned gid);

    // AFM 3.0 metrics of the font at 1000 units per em, with the kerning
    // pairs of 'kern' (or of the GPOS pair adjustments with useGpos).
    static QString ExportAfm(QZYNffXNode &handle, unsigned font, const QString &path, bool useGpos);

    // The kinds of file the browser's import takes.
    enum ImportKind { UnknownImport, ChaImport, FeatureImport, UvsImport };
    // The kind a file shows, by its first bytes where they tell it (a
    // character layout's version or table marker, a variation sequence
    // line, a feature file's statement), else by its suffix (.cha, .fea,
    // .uvs); UnknownImport when neither tells it or the file cannot be read.
    static ImportKind importKindOf(const QString &path);

    // Unicode variation sequence files.

    // Whether the font's 'cmap' holds a variation sequence subtable.
    static bool hasUvsCmapSubtable(QZYNffXNode &handle, unsigned font);
    // Writes the font's variation sequences into a file.
    static QString ExportUvs(QZYNffXNode &handle, unsigned font, const QString &path);
    // The check the UVS export runs on its file before it is put in place:
    // empty when the UVS import's reader gives the sequences written, in
    // their order, else what differs.
    static QString UvsFileReadBack(QZYNffXNode &handle, unsigned font, const QString &file,
                                   const std::vector<CodeGID> &written);
    // Replaces the mappings of the font's variation sequence subtable (made
    // when needed) by the records of a file.
    static QString ImportUvsFile(QZYNffXNode &handle, unsigned font, const QString &path);

    // Feature file import.

    // Compiles a feature file against the font's glyph names and adds,
    // replaces or merges the compiled layout tables the mask selects
    // (LayoutTableBit; -1 all five, chosen by the user in the import dialog).
    static QString ImportFeatures(QZYNffXNode &handle, unsigned font, const QString &path, int mask);
    // Compiles the feature file in a private temporary folder and fills
    // tables with the compiled tables of the mask (order BASE, GDEF, GPOS,
    // GSUB, name), each a clipboard of one block "/OTF/<tag>".
    static QString getImportLayoutTables(QZYNffXNode &handle, unsigned font, int mask, const QString &path,
                                         std::vector<QZYNClipboard> &tables);
    // Adds or replaces each table of the vector in the font node the handle
    // denotes ('name' is merged into an existing 'name' table). First the
    // GDEF is joined with the tables the font keeps: a GDEF replaced keeps
    // what the font's kept GSUB and GPOS name in the old one, a GSUB or
    // GPOS taken brings what it names in the compiled GDEF (compiledGdef,
    // when the vector holds none) into the font's; an import that would
    // lose some of it is refused (the text says what) and changes nothing.
    // A compiled GDEF of inferred glyph classes (classesInferred: the file
    // gives none) that replaces the font's keeps the font's class of every
    // glyph the font's kept GSUB and GPOS rely on. The result is empty, or,
    // once the tables are taken, names what the font loses beyond the
    // tables (the variation data of the tables replaced) and the other fonts
    // of a collection that share a table replaced or merged into.
    static QString ImportFeatures(QZYNffXNode &fontNode, std::vector<QZYNClipboard> &tables,
                                  const QZYNClipboard *compiledGdef = nullptr, bool classesInferred = false);
    // The 'GDEF' the font holds once it takes tables (the join of
    // ImportFeatures): gdef gets its bytes (the font's own where none of
    // the tables changes it; empty: none); notes what was joined. Empty, or
    // the refusal of the join.
    static QString JoinedGdef(QZYNffNode *fontNode, const std::vector<QZYNClipboard> &tables, bool classesInferred,
                              QByteArray *gdef, QStringList *notes = nullptr);
    // The other fonts of the collection of the font node (numbers from 1)
    // that share its table of tag: empty for a single font.
    static QStringList FontsSharing(QZYNffNode *fontNode, const char *tag);
    // Merges the raw 'name' table of the clipboard's last block into the
    // font's 'name' table node.
    static QString MergeNameTableFromClipboard(QZYNffXNode &fontNode, QZYNClipboard &clipboard, bool replace);

    // 'kern' table conversions, over the pairs of the first subtable.

    // Appends one pair positioning statement per pair ("pos LEFT RIGHT
    // <0 0 VALUE 0>;"), each line begun by the indentation (two blanks when
    // null). Pairs naming a glyph the font lacks are left out (a warning
    // counts them).
    static QString KernTabToFea(const QZYNffXNode &handle, unsigned font, ZynString &out, const char *indent);
    // A new pair list of the pairs, their glyph names entered into names;
    // the caller owns *out (null on failure). A null out only reports.
    static QString KernTabToPairList(const QZYNffXNode &handle, unsigned font, ZYNSITable &names, PedPairList **out);
    // A handle on "kern/List" element 0 "KerningPairs" of the font, after
    // adding an empty 'kern' table (one empty horizontal format 0 subtable)
    // when the font has none.
    static QZYNffXNode makeKernTab(const QZYNffXNode &handle, unsigned font);

    // Font statistics.

    // Collects the statistics of the font node's glyphs (the file's
    // preference text emptied first) and applies them. Always empty.
    static QString UpdateStatistics(QZYNffXNode &fontNode);
    // Writes each of the 25 values whose glyph id is 0 or more into 'head',
    // the CFF FontBBox, 'hhea', 'vhea' and 'maxp', where node and value
    // exist, with change notification. Always empty.
    static QString UpdateStatistics(QZYNffXNode &fontNode, const int32_t *values, const int32_t *glyphs);

    // Glyph copy between fonts.

    // Copies glyph sourceGlyph of the source font onto glyph targetGlyph of
    // the target font (0xFFFFFFFF appends a new glyph). A composite copied
    // into a 'glyf' font of the source's units per em brings its components
    // along as new glyphs; elsewhere it is copied as its outline. A code
    // above 0 is mapped to the glyph in every Unicode 'cmap' subtable.
    // With finish, the target's 'maxp' maxima (from the source with
    // instructions) and statistics follow. Stops at the first failure; what
    // was changed until then stays.
    static QString CopyGlyph(QZYNffXNode &source, unsigned sourceFont, QZYNffXNode &target, unsigned targetFont,
                             unsigned sourceGlyph, unsigned targetGlyph, int32_t code, bool copyInstructions,
                             bool finish);
};
