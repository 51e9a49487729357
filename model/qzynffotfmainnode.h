// The node of one font inside an opened font file: the table directory
// header and entries and one table node per directory entry, created by tag.
#pragma once
#include <QByteArray>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "qzynfffont.h"
#include "qzynffnode.h"
#include "sfnt.h"

class QZYNffOTFTDList;
struct UGL;

class QZYNffEBDTNode;
class QZYNffEBLCNode;
class QZYNffSelection;
class QZYNImage;
struct SfntEbdtTable;
struct SfntFullEblcTable;
struct SfntFullEblcSizeTable;
struct SfntEblcStrikeGlyph;
class QZYNffCmapNode;
struct SfntFullCmapTable;
struct CodeGID;
struct N2GList;
struct GlyphNameSubstitutes;

class QZYNffOTFMainNode : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffOTFMainNode(SfntData *data, QZYNffNode *parent, const char *name, int access);
    ~QZYNffOTFMainNode() override;

    void updateChildNodes() override;
    // Also a changed table node whose children were invalidated since (or
    // never built) is saved: its structure holds the change.
    void saveChildNodes() override;
    void updateFormat(const char *path) override;
    void removeChildNode(const char *path, int mode, bool notify) override;
    void fixupNode(int mode) override;
    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void dumpToFile(const char *name) override;
    bool exportFile(const QString &path, const char *format) override;

    void loadTableNode(SfntDirEntry *entry);
    void calctablechecksums();
    void invalidateInstantAccessData();
    int fontindex() const;
    // Works out the outline-type flag word (1 'glyf', 2 'CFF ', 6 CID-keyed
    // 'CFF ', 8 'CFF2', whose outlines come from FreeType and are not
    // edited; the top bit alone for none) and returns it; a 'CFF ' font's
    // glyph store is read for it.
    int updateTypeFlags();
    // The glyph data node ("CFF " or "glyf") and its glyph store; null while
    // the font has none.
    QZYNffNode *uglNode();
    UGL *glyphlist();
    // Why the glyph data table ('CFF ', else 'glyf') cannot be read (read
    // now when it was not tried yet): "its 'glyf' table cannot be read: a
    // damaged 'loca' table ... (24)"; empty when it reads or is not there.
    QString outlinesUnread();
    // The CFF charset and encoding compliance of the glyph list (bits of
    // the predefined charsets; 1 Standard, 2 Expert encoding), kept until
    // the instant-access data is invalidated; -1 without a glyph list.
    int32_t cffCharsetCompliance();
    int32_t cffEncodingCompliance();
    // The embedded-bitmap data table node of a kind ("EBDT" for 1 and 3,
    // "bdat" for 5 or for 1 without "EBDT"), and its model as now loaded
    // (never loaded by the call); null when absent.
    QZYNffEBDTNode *getBitmapDataNode(int kind);
    SfntEbdtTable *getBitmapDataIntern(int kind);
    // The location table node of a kind ("EBLC" for 1 and 3, "bloc" for 5 or
    // for 1 without "EBLC"), its strike list's edits saved into the model
    // first; and that model, read when not yet.
    QZYNffEBLCNode *getBitmapLocationNode(int kind);
    SfntFullEblcTable *getBitmapLocationIntern(int kind);
    // The strike glyph of a glyph at a ppem pair and its strike (size table);
    // none for glyph NoIndex or without a location table.
    SfntEblcStrikeGlyph *getBitmapGlyph(unsigned glyph, int ppemX, int ppemY, SfntFullEblcSizeTable **sizeTable,
                                        int kind);
    // The location node of the kind, made with its data table (version 2.0,
    // no strikes) when there is none; an empty selection then gets the font
    // node's path. Making replaces tables of those tags; a failure keeps them.
    QZYNffEBLCNode *makeBitmapLocationNode(int kind, QZYNffSelection &selection);
    QZYNffEBLCNode *createBitmapLocationNode(int kind, QZYNffSelection &selection);
    // Stores an image as the glyph's bitmap in the strike of its ppem (the
    // tables made first when missing) and fixes up what changed.
    bool setImage(const ZYNGid &gid, const QZYNImage &image, int kind);
    // The glyph rendered by FreeType (monochrome unless gray) from the stored
    // file, placed as FreeType places it; the caller owns it.
    QZYNImage *loadFTImage(unsigned glyph, int pixelWidth, int pixelHeight, bool gray, bool hinted);
    // The embedded bitmap of the glyph in the strike of that ppem pair; none
    // when missing or when its bytes do not hold its metrics and rows.
    QZYNImage *loadEBImage(unsigned glyph, int pixelWidth, int pixelHeight, int kind);

    // A name or font-wide text of the font: the fallback (or the interface's
    // text that it is not available) where the font has none.
    QString fontName(QZYNffFont::FontNameId id, const QString *fallback = nullptr);
    // The word of an 'OS/2' weight class rounded to hundreds.
    static const char *weightWord(int weightClass);

    SfntData *fontData() const { return m_data; }
    // Takes (new) font data when the file node rebuilds its fonts: the
    // children are rebuilt, the outline kind is determined anew and the
    // FreeType face, opened on the old file, is closed.
    void reuse(SfntData *data);
    bool modificationTimeMark() const { return m_modifiedMark; }
    void setModificationTimeMark(bool b) { m_modifiedMark = b; }
    int outlineTypeFlags() const { return m_outlineFlags; }
    void setOutlineTypeFlags(int f) { m_outlineFlags = f; }
    bool glyphNamesBuilt() const { return m_namesBuilt; }

    // Outline load buffers: every load overwrites them. They are made when
    // first asked for (a collection's fonts whose outlines are never loaded
    // make none); null without memory.
    static constexpr int PointBufferSize = 30000;
    int16_t pointCount() const { return m_pointCount; }
    int16_t *pointLabels() const { return pointBuffers() ? m_labels : nullptr; }
    float *pointX() const { return pointBuffers() ? m_x : nullptr; }
    float *pointY() const { return pointBuffers() ? m_y : nullptr; }

    // The FreeType face of the font as last read or saved, none until opened.
    FT_Face face() const { return m_face; }
    void setFace(FT_Face face);
    void closeFace();
    // Opens the face anew on the file node's bytes as last read or saved
    // (QZYNffOTF::faceBytes; FreeType's error code); ftFace opens it on
    // first use; ftDoneFace closes it (0 when none was open). The file node
    // closes it at every read and save: a face never shows the outlines of
    // an older state of the file.
    int ftNewFace();
    FT_Face ftFace();
    int ftDoneFace();
    // The glyph index FreeType takes for a glyph: the glyph index itself, for
    // CID-keyed CFF fonts too (FreeType addresses OpenType CFF glyphs by index).
    unsigned gid2FTGlyphIndex(unsigned glyph);
    // The exact bounds of a glyph's outline in font units (xMin, yMin,
    // xMax, yMax) through FreeType, the default instance of a variable
    // font; false when FreeType cannot load it.
    bool ftBounds(unsigned glyph, int box[4]);
    // The one FreeType library of the process, created on first use; the
    // program entry releases it after the last face is closed.
    static FT_Library freeTypeLibrary();
    static void releaseFreeTypeLibrary();

    // Outline loads into the point buffers. A pixel width of 0 is the units
    // per em, a pixel height of 0 the pixel width; the scales apply to
    // FreeType's 26.6 coordinates. ftXYK writes the contours as loaded
    // (labels 12 start, 13 on, 14 off, each contour closed by its start
    // again), each started on its first on-curve point or, without one, on
    // the implied point between its last and first points; ftOutline adds the implied on-curve points of 'glyf' outlines
    // or marks the tangent points of CFF ones; uglOutline copies the glyph
    // store's outline (mode 1 the edit or the source, 3 the source);
    // loadOutline chooses between FreeType (unchanged glyphs of the font
    // itself) and the store (QZYNffFont::LoadSaved: the source outline,
    // LoadGridFit: hinted); uglOutline's mode is UGL_DRAW_ flags. An
    // unhinted CFF glyph of the font itself comes from the store's CFF
    // reader too, its tangent points marked as FreeType's are: FreeType
    // loads unhinted CFF glyphs in whole font units, and a charstring holds
    // fractions (16.16 numbers).
    bool cffOutline(unsigned glyph, int &count, const float *&x, const float *&y, const short *&labels);
    bool ftXYK(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale, bool hinted);
    bool ftOutline(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale, bool hinted,
                   int &count, const float *&x, const float *&y, const short *&labels);
    bool uglOutline(unsigned glyph, int mode, int &count, const float *&x, const float *&y, const short *&labels,
                    int &autohinting);
    bool loadOutline(unsigned glyph, int pixelWidth, int pixelHeight, double xScale, double yScale, int loadFlags,
                     int &count, const float *&x, const float *&y, const short *&labels, int &autohinting);
    // The outline-type flags, determined when not yet known.
    int typeflags() { return m_outlineFlags ? m_outlineFlags : updateTypeFlags(); }
    // The glyph store's maxima (values) and the glyphs that set them, with
    // the font programs of 'fpgm' (-2) and 'prep' (-3) counted for the
    // longest instructions (index 10).
    bool statistics(int32_t *values, int32_t *glyphs);
    // Autohinting on saving: the first id of the autohinter's font program
    // functions (ttfuncautoh.h) that the glyph programs are to call: where
    // 'fpgm' defines them already, there; else maxp.maxFunctionDefs, above
    // every function of the font's own. -1 where the programs are to call
    // none: a font that is no 'glyf' font, one of a collection (its fonts
    // may share 'fpgm' with counts of their own) or one whose font program
    // holds unsaved edits.
    int32_t autohintFunctionBase();
    // Defines those functions at base in 'fpgm' unless it does already (a
    // new 'fpgm' for a font without one) and raises maxp.maxFunctionDefs to
    // count them: the font program's length, -1 when it could not be put.
    int32_t defineAutohintFunctions(int32_t base);
    // 'glyf' fonts: glyph b is a component of glyph a at any depth.
    bool hasComponent(unsigned a, unsigned b);

    // Glyph-name table (one owned string or null per glyph index) and
    // glyph-to-Unicode table, with their counts and the cmap subtables the
    // Unicode table came from.
    int glyphNameCount() const { return m_glyphNameCount; }
    void setGlyphNameTable(char **names, int count);
    void clearGlyphNameTable();
    uint32_t *unicodeTable() const { return m_unicodes; }
    int unicodeCount() const { return m_unicodeCount; }
    void setUnicodeTable(uint32_t *codes, int count);
    void clearUnicodeTable();
    int unicode2ByteIndex() const { return m_uni2Index; }
    int unicode4ByteIndex() const { return m_uni4Index; }
    void setUnicodeSubtableIndices(int twoByte, int fourByte)
    {
        m_uni2Index = twoByte;
        m_uni4Index = fourByte;
    }
    // Builds the glyph-name table from the glyph list of "CFF /GlyphInfo"
    // (its "id" values) or else "post/List" (its "names"), one entry per
    // glyph of "maxp/Struct/numGlyphs"; no table without either list.
    void buildGlyphNames();
    // The font's own name of a glyph (the table built first when needed), or null.
    const char *otfGlyphName(unsigned glyph);
    // The name that files written for other tools (feature files, AFM) give
    // a glyph: the font's own as its 'post' table or CFF charset holds it and
    // as fontTools and FreeType report it (the standard Macintosh names
    // spelled as fonts spell them: .null, nonmarkingreturn,
    // nonbreakingspace; a glyph of a CID-keyed CFF "cid%05d" of its CID, CID
    // 0 ".notdef", as fontTools names them); for a font without names (post
    // format 3) the layout file's PostScript name, else as fontTools names
    // them: ".notdef" for glyph 0, "uni%04X" or "u%X" of the Unicode value,
    // "glyph%05d". Never null; a composed name lives in the generated-name
    // buffer until the next call.
    const char *fontGlyphName(unsigned glyph) { return fontGlyphName(glyph, nullptr, false); }
    // The same with the glyph store node of a CID-keyed font looked up once
    // for many glyphs (given: found, maybe null, by the caller).
    const char *fontGlyphName(unsigned glyph, QZYNffNode *store, bool given);
    // The name fontTools gives glyph of a font without glyph names (no
    // names in 'post', no 'CFF '): from the lowest code any Unicode subtable
    // maps to it (platform 0, or 3 with encoding 0, 1 or 10) the Adobe Glyph
    // List For New Fonts name, "uni%04X" or "u%X", made unique with
    // ".alt%d"; ".notdef" for glyph 0 and "glyph%05d" for a glyph without
    // a code.
    const char *fontToolsGlyphName(unsigned glyph);
    // Whether the font names glyph itself ('post' or 'CFF ').
    bool hasOwnGlyphName(unsigned glyph) { return otfGlyphName(glyph) != nullptr; }
    // The name of a glyph, first found: ".noindex." for -1, the layout
    // file's PostScript name, the font's own name, "uni%04X" or "uni%08X" of
    // its Unicode value, else "GID%d" (the composed names in the
    // generated-name buffer, valid until the next call). Never null.
    const char *gid2name(unsigned glyph);
    // The glyph's PostScript name in the attached layout file (looked up by
    // glyph index, else by Unicode value), or null.
    const char *chaPSName(unsigned glyph);
    // The number id of the first glyph whose own name is the name, or none.
    ZYNGid otfGlyphName2gid(const QString &name);
    // Appends the glyph's name and, when asked, its origin: whether the
    // layout file names it, else where the font's own name stands in the
    // predefined CFF charsets.
    void printGlyphName(QString &text, unsigned glyph, bool remark);
    // A character layout file of the font (index, Unicode, name and the
    // Latin-1 number per glyph) and a glyph-name list ("index; name" lines);
    // false when the file cannot be written. With sync false the list is
    // written without a sync (a file of a private folder that is removed
    // soon after: the feature import's).
    bool writeCHAFile(const QString &path);
    bool writeN2GFile(const QString &path, bool sync = true);
    // The text of that list, as writeN2GFile writes it.
    QByteArray n2gText();
    // The same list read into list (as n2gListRead reads that text) without
    // the text; own and written, when given, the font's names (fontGlyphName)
    // and those the feature export writes (feaGlyphNameSubstitutes of them),
    // made once for both. 0, or 1 without memory.
    int n2gList(N2GList *list, const std::vector<std::string> *own = nullptr,
                const GlyphNameSubstitutes *written = nullptr);
    void setGlyphNamesBuilt(bool b) { m_namesBuilt = b; }

    // The 'cmap' node and its model (built first; none while it has no
    // children).
    QZYNffCmapNode *cmapNode();
    SfntFullCmapTable *cmaptable();
    // A copy of the mappings of cmap subtable `subtable` (the caller
    // releases it with delete[]) with the widths of its codes, selectors and
    // glyph ids; false without one.
    bool loadCmapSubtable(unsigned subtable, unsigned &count, CodeGID *&codes, int &codeBytes, int &varselBytes,
                          int &gidBytes);
    // The CID and glyph index pairs of a CID-keyed glyph store (delete[]).
    bool loadCIDCodeList(unsigned &count, CodeGID *&codes, int &codeBytes, int &gidBytes);
    // The glyph-to-Unicode table: every glyph keeps the first code of the
    // 2-byte Unicode subtable that maps to it, else the first code beyond
    // the Basic Multilingual Plane of the (3,10) format-12 subtable.
    void buildUnicodes();
    void clearUnicodes();
    // The Unicode of a glyph: 0 without one, -1 without a table or beyond it.
    int32_t uniCode(unsigned glyph);
    uint32_t *uniCodeList();
    // The glyph of a code in the Unicode subtables (first mapping; glyph 0
    // is none), or NoIndex.
    unsigned uniCode2GID(int32_t code);

    // Copies of the glyph names (gid2name, or fontGlyphName with fontNames),
    // one per glyph of "maxp/Struct/numGlyphs", and their count. Null when
    // memory fails.
    char **allocCStringNameList(int32_t &count, bool fontNames = false);
    static void freeCStringNameList(char **names, int32_t count);

    // The child name of a table tag ("OS2" for 'OS/2').
    static QByteArray tableNodeName(uint32_t tag);

private:
    int32_t m_outlineFlags = 0;
    bool m_complianceKnown = false;
    int32_t m_charsetCompliance = -1;
    int32_t m_encodingCompliance = -1;
    char m_generatedName[32] = {0};
    bool m_unicodeBuilt = false;
    bool m_namesBuilt = false;
    char **m_glyphNames = nullptr;
    // Glyphs whose 'post' name index is a standard one that the font spells
    // otherwise than m_glyphNames (fontGlyphName), and whether the names are
    // the CIDs of a CID-keyed CFF.
    std::vector<std::pair<unsigned, const char *>> m_fontSpelled;
    // The names fontTools gives the glyphs of a font without glyph names
    // (fontToolsGlyphName), made when first asked for.
    std::vector<std::string> m_fontToolsNames;
    bool m_cidNames = false;
    uint32_t *m_unicodes = nullptr;
    int m_glyphNameCount = 0;
    int m_unicodeCount = 0;
    int m_uni2Index = int(0xFFFFFFFFu);
    int m_uni4Index = int(0xFFFFFFFFu);
    // Code to glyph of the 2-byte and 4-byte Unicode subtables, in code
    // order, the first mapping of each code only.
    std::vector<std::pair<uint32_t, uint16_t>> m_uni2Lookup;
    std::vector<std::pair<uint32_t, uint16_t>> m_uni4Lookup;
    // Makes the outline load buffers unless made; false without memory.
    bool pointBuffers() const;
    int16_t m_pointCount = 0;
    mutable int16_t *m_labels = nullptr;
    mutable float *m_x = nullptr;
    mutable float *m_y = nullptr;
    FT_Face m_face = nullptr;
    // The bytes m_face reads (FreeType keeps no copy of them).
    std::shared_ptr<const QByteArray> m_faceBytes;
    SfntData *m_data;
    bool m_modifiedMark = false;
};

class QZYNffOTFDirHeader : public QZYNffStruct
{
    Q_OBJECT
public:
    QZYNffOTFDirHeader(SfntDirHeader *header, QZYNffNode *parent, const char *name, int access);
    void setHeader(SfntDirHeader *header) { m_header = header; }
    void updateChildNodes() override;
    void saveChildNodes() override;
    void dumpToFile(const char *name) override;

private:
    SfntDirHeader *m_header;
};

class QZYNffOTFTDList : public QZYNffList
{
    Q_OBJECT
public:
    QZYNffOTFTDList(SfntData *data, QZYNffNode *parent, int access);
    void setIntern(void *data);
    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void dumpToFile(const char *name) override;

private:
    SfntData *m_data = nullptr;
};
