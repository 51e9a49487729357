// The per-font interface through which views and tools reach the fonts of
// an opened file, with default answers for formats that know little.
#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <string>
#include <vector>

#include "qzynffxnode.h"
#include "ucl.h"

struct CHALIST;
struct CodeGID;
class QZYNffFile;
class QZYNffNode;
// Glyph outlines and images of the glyph view model, and the stem record of
// the CFF kit, handed out by the font interface.
class QZYNOutline;
class QZYNImage;
struct abfStem;

// Glyph numbers as the interfaces use them. On its way from a font grid to
// the saved font one glyph changes form four times; the signatures name
// each by its type (ZYNGid or ZYNGlyphNumber an id, ZYNGlyphIndex an index;
// ZYNGlyphNumber a plain unsigned number, ZYNGlyphIndex a type of its own
// that a number becomes and gives back only explicitly):
// 1. glyph id (gid): the glyph's number in its font, as the user sees and
//    types it. Font grids and glyph cells (QZYNffCharacter::gid), selectors,
//    glyph URLs and the layout and kern viewers hold ids. A ZYNGid is the
//    typed form: a number (UCLNumType), a glyph name (UCLNamType) or none
//    (UCLNoType); ZYNGlyphNumber is the number of a UCLNumType id, all
//    ones (the number uclGidNumber gives an id of no type,
//    QZYNffCharacter::NoGlyph) where a holder of one shows no glyph.
// 2. glyph path: the node path of the glyph's record in the file's tree
//    ("/OTF/glyf/List#12", "/TTC/OTF2/CFF /GlyphInfo#12"), what a grid
//    hands the main window (takeNode) and a node selection holds;
//    index2path and path2index convert from and to (font, glyph index).
// 3. glyph index (ZYNGlyphIndex): the glyph's place in the font's glyph
//    list and in the glyph store behind it. Every per-glyph call of this
//    interface (loadMetrics, loadOutline, loadImage, setOutline, setImage,
//    revertGlyph, glyphChanged ...) takes an index, and so does the glyph
//    store's node (QZYNffUGLNode) it hands the index on to; gid2index and
//    index2zyngid (index2gid for the plain number) convert,
//    ZYNGlyphIndex::NoIndex is none.
// 4. glyph id again: saving writes each store entry under the id it
//    carries (uglIndexGid) into the target 'glyf' or 'CFF ' table.
// In an OpenType font as read, id and index are one number below
// numGlyphs, so a call given one for the other would go unnoticed there:
// the index's own type keeps the forms apart. A code is something else: a character
// code of an encoding (a cmap subtable, a CHA column, a variation sequence:
// UCLCode, CodeGID::code), which the encodings map to glyph ids.
typedef UCLGid ZYNGid;
typedef unsigned ZYNGlyphNumber;

// A glyph index: made from a number and read as one only explicitly
// (value()), so that a glyph id, a count or a list position handed where an
// index belongs fails to compile instead of going unnoticed. A default one
// is NoIndex, the index of no glyph (all ones, as a -1 of 32 bits).
class ZYNGlyphIndex
{
public:
    static const ZYNGlyphIndex NoIndex;

    constexpr ZYNGlyphIndex() = default;
    constexpr explicit ZYNGlyphIndex(uint32_t index) : m_index(index) {}
    constexpr uint32_t value() const { return m_index; }

    friend constexpr bool operator==(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index == b.m_index; }
    friend constexpr bool operator!=(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index != b.m_index; }
    friend constexpr bool operator<(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index < b.m_index; }
    friend constexpr bool operator<=(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index <= b.m_index; }
    friend constexpr bool operator>(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index > b.m_index; }
    friend constexpr bool operator>=(ZYNGlyphIndex a, ZYNGlyphIndex b) { return a.m_index >= b.m_index; }

private:
    uint32_t m_index = 0xFFFFFFFFu;
};
inline constexpr ZYNGlyphIndex ZYNGlyphIndex::NoIndex{};

// The code/glyph-id list as the application holds it: a UCL with typed
// access to its entries.
struct ZYNCodeGidList : UCL {
    // The code of an entry; a code of no type past the end.
    UCLCode code(UCLSize index) const;
    // The glyph id of an entry; a glyph id of no type past the end.
    ZYNGid gid(UCLSize index) const;
};

// Glyph ids of glyph indices found around an id: the next smaller id, the
// id itself and the next greater id.
struct ZYNGidFindResult
{
    std::vector<unsigned> below;
    std::vector<unsigned> equal;
    std::vector<unsigned> above;
};

ZYNGid zynGidNumber(unsigned n);
ZYNGid zynGidName(const char *name);
ZYNGid zynGidNone();

class QZYNffFont
{
public:
    // Identifiers of font names and font-wide texts.
    enum FontNameId { PostScriptName = 0, FullName, FamilyName, WeightName, VersionName, NoticeName, EncodingName,
                      CopyrightName };

    // Bits of a font's flag word (fontFlags, changeFontFlags).
    enum FontFlag {
        // Glyphs are TrueType (quadratic) or CFF (cubic) outlines.
        FontTrueType = 0x01,
        FontCff = 0x02,
        // The outline kind of the font (its low three bits).
        FontOutlineKind = 0x07,
        // The closing point of a contour that repeats its first point is
        // counted in the point numbering.
        FontCountsClosingPoint = 0x08,
        // A font with none of the low four bits set has no outlines.
        FontOutlineBits = 0x0F,
        // The font has vertical metrics (a 'vmtx' table).
        FontVerticalMetrics = 0x10,
        // Loaded outlines depend on the pixel size: a new pixel size or
        // hinting makes the loaded outline stale.
        FontPixelSizeOutlines = 0x20,
        // The font can store a single glyph (saveGlyph).
        FontSavesSingleGlyph = 0x40,
        // The glyph-number display mode, bits 7 and 8 (gidDisplayMode).
        FontGidDisplayMode = 0x180,
        FontGidDisplayShift = 7
    };

    // Flags of loadOutline and loadImage, as the glyph view model passes
    // them from its show flags.
    enum LoadFlag {
        // loadImage: a rendered image where the asked-for embedded bitmap is missing.
        LoadRenderFallback = 0x1,
        // Grid-fitted (hinted) rendering.
        LoadGridFit = 0x2,
        // A gray (anti-aliased) rendered image, not a black-and-white one.
        LoadGray = 0x4,
        // loadOutline: the outline as saved in the font, without its edits.
        LoadSaved = 0x8,
        // loadImage: the embedded bitmap of the 'EBLC'/'EBDT' strikes, or
        // of the 'bloc'/'bdat' ones.
        LoadEmbeddedBitmap = 0x10000,
        LoadBlocBitmap = 0x20000
    };

    // The font interface of a file node of a font format (5 to 13 and 15),
    // else null (also for null).
    static QZYNffFont *fontInterface(QZYNffFile *file);

    virtual int fontCollectionCount();
    virtual int numGlyphs(unsigned font);
    virtual int fontFlags(unsigned font);
    virtual ZYNGid gidMissingSymbol(unsigned font);
    virtual ZYNGid gidNew(unsigned font);
    virtual QString fontName(unsigned font, FontNameId id, const QString *fallback = nullptr);
    virtual double italicAngle(unsigned font, bool *ok = nullptr);
    virtual double underlinePosition(unsigned font, bool *ok = nullptr);
    virtual double underlineThickness(unsigned font, bool *ok = nullptr);
    virtual bool isFixedPitch(unsigned font, bool *ok = nullptr);
    virtual bool evalAutohintingGuidelines(unsigned font, double body, const int32_t *unicode, const int32_t *gid,
                                           float *out);
    virtual bool loadFontData(unsigned font, double &unitsPerEm, double &xMin, double &yMin, double &xMax,
                              double &yMax, double &ascender, double &descender, double &typoAscender,
                              double &typoDescender, double &winAscent, double &winDescent, int &flags);
    virtual QString fontCollectionName(unsigned font);
    // Why no glyph of the font can be loaded: its outline table cannot be
    // read ("its 'glyf' table cannot be read: ..." with the reader's words);
    // empty when it can, has none, or the font does not say.
    virtual QString glyphsUnread(unsigned font);
    virtual QZYNffXNode glyphXList(unsigned font);
    virtual const char *chaGidKey() const;
    virtual CHALIST *chaList();
    virtual bool changeFontFlags(unsigned font, int flags);
    virtual bool newGlyph(unsigned font);
    virtual bool chaOpen(const QString &path);
    virtual void chaClose();
    virtual ZYNGidFindResult gidFind(const ZYNGid &id, unsigned font);
    virtual ZYNGlyphIndex gid2index(ZYNGid id, unsigned font);
    virtual ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned font);
    virtual QString gid2name(ZYNGid id, unsigned font);
    virtual ZYNGid name2gid(const QString &name, unsigned font);
    virtual std::string index2path(unsigned font, ZYNGlyphIndex glyph);
    virtual void path2index(const char *path, unsigned &font, ZYNGlyphIndex &glyph);
    virtual bool loadMetrics(unsigned font, ZYNGlyphIndex glyph, double *lsb, double *rsb, double *tsb,
                             double *bsb, double *xMin, double *yMin, double *xMax, double *yMax);
    // loadFlags: LoadFlag bits.
    virtual QZYNOutline *loadOutline(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight,
                                     double xScale, double yScale, int loadFlags);
    // flags: LoadFlag bits.
    virtual QZYNImage *loadImage(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, int flags);
    virtual abfStem *loadStemInfo(unsigned font, ZYNGlyphIndex glyph);
    virtual QZYNffNode *pointList(unsigned font, ZYNGlyphIndex glyph);
    virtual int glyphVersionOriginal(unsigned font, ZYNGlyphIndex glyph);
    virtual int glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph);
    // The changed glyph at glyph (direction 0), or the next after or before
    // it (1, -1; from NoIndex the first or last); NoIndex none.
    virtual ZYNGlyphIndex glyphChanged(unsigned font, ZYNGlyphIndex glyph, int direction);
    virtual int glyphFlags(unsigned font, ZYNGlyphIndex glyph);
    virtual bool setOutline(unsigned font, ZYNGlyphIndex glyph, const QZYNOutline &outline);
    virtual bool setImage(unsigned font, ZYNGlyphIndex glyph, const QZYNImage &image);
    virtual bool setHorizontalMetrics(unsigned font, ZYNGlyphIndex glyph, double lsb, double adw);
    virtual bool setVerticalMetrics(unsigned font, ZYNGlyphIndex glyph, double tsb, double adh);
    virtual bool setGid(unsigned font, ZYNGlyphIndex glyph, const ZYNGid &id);
    virtual bool revertGlyph(unsigned font, ZYNGlyphIndex glyph);
    virtual bool saveGlyph(unsigned font, ZYNGlyphIndex glyph);
    virtual int numCodeGIDLists(unsigned font);
    virtual int unicodeCodeGIDListIndex(unsigned font);
    virtual QString codeGIDListName(unsigned font, unsigned list);
    virtual bool loadCodeGIDList(unsigned font, unsigned list, unsigned &count, CodeGID *&codes, int &codeBytes,
                                 int &varselBytes, int &gidBytes, bool &characterCodes);
    virtual int encodingCount(unsigned font);
    virtual int encodingUnicodeIndex(unsigned font);
    virtual int encodingCidIndex(unsigned font);
    virtual int encodingUvsIndex(unsigned font);
    virtual QString encodingName(unsigned font, unsigned encoding);
    virtual bool loadEncoding(unsigned font, unsigned encoding, ZYNCodeGidList &list);

    ZYNGlyphNumber index2gid(ZYNGlyphIndex glyph, unsigned font);
    // The name of the glyph with a glyph number (gid2name of its id).
    QString gid2name(ZYNGlyphNumber glyphNumber, unsigned font) { return gid2name(zynGidNumber(glyphNumber), font); }
    int gidDisplayMode(unsigned font);
    bool fillGidIdentEncoding(unsigned font, ZYNCodeGidList &list);
    void reduceEncoding(unsigned font, ZYNCodeGidList &list);
    ZYNGid pattern2gid(const QString &name, unsigned font);
    QString gid2psname(ZYNGid id, unsigned font);
    // The text the layout file's column `to` holds in the first row whose
    // numeric column `from` holds the number (a string of the table), or null.
    const char *chaConvertNumber(int32_t from, int32_t to, uint32_t number);
    // Key ids of the layout file's columns but the glyph key column: the
    // layout encodings, in column order.
    std::vector<int32_t> chaKeyIds(const char *gidKeyWord);
    int chaCodeIndex(const char *keyWord);

    static QUrl toUrl(const QString &path, unsigned font, const std::vector<ZYNGid> &ids);
    static void fromUrl(const QUrl &url, QString *path, unsigned *font, std::vector<ZYNGid> *ids);

protected:
    ~QZYNffFont() = default;
};

Q_DECLARE_INTERFACE(QZYNffFont, "ZYN.QZYNffFont")
