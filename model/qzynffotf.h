// The file node of an opened OpenType or TrueType font or collection:
// reading through the sfnt codec, the tree of its fonts, writing and saving,
// and the static operations that find the font of any node.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chafun.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "sfnt.h"

class QZYNffOTFMainNode;
class QZYNffOTFTabNode;
class QZYNffCmapNode;
struct SfntFullCmapTable;
struct UGL;

class QZYNffOTF : public QZYNffFile, public QZYNffFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)
public:
    QZYNffOTF(const QString &path, int access);
    ~QZYNffOTF() override;

    int otfread();
    int sfntread();
    int ttcread();
    int otfwrite();
    void showWrittenValues();
    void noteReadFailure(int16_t status);
    int sfntwrite();
    int ttcwrite();
    void otfdispos();
    void sfntdispos();
    void ttcdispos();

    void updateChildNodes() override;
    void releaseChildNodes() override;
    void saveChildNodes() override;
    void updateFormat(const char *path) override;
    void setFilePath(const QString &path) override;
    bool importFile(const QString &path, const char *format) override;
    bool exportFile(const QString &path, const char *format) override;
    void dumpToFile(const char *fileName) override;

    void updateModificationDateAndTime();
    // A table node whose conversion failed while the file was saved: the
    // file is then not written.
    void noteTableSaveFailure(const QByteArray &path);
    // A save changes nothing until the file is written: a table node that
    // put its new bytes into the directory hands the rest of its save (its
    // structure released, read again from the new bytes) to the file node,
    // which does it once the file was written; when the write fails the
    // directory is put back as before the save and the node keeps its
    // structure and edits. False outside a save: the node completes at once.
    bool holdSaved(QZYNffOTFTabNode *node);
    // A change the save makes beside the node saving (another font's 'head'),
    // undone when the save fails; outside a save nothing is kept.
    void undoOnFailure(std::function<void()> undo);
    // Whether the file on disk is no longer the one last read or saved: its
    // size, modification time and file (device and inode) as then cost no
    // read; where they differ, its bytes are compared with those kept.
    bool changedOnDisk() override;
    // How often changedOnDisk read the file to compare it (for tests).
    int diskComparisons() const { return m_diskComparisons; }
    void sendSuppressedSignals();
    void updatePrefs();
    // Glyph NoIndex: rebuilds the preference string and, when it asks for
    // autohinting, hands the autohint settings to the font's glyph store
    // (a body of 15000 units); a glyph index does so when the glyph is marked
    // for autohinting.
    void updateAutohintingParameters(unsigned font, ZYNGlyphIndex glyph);
    // The eleven guideline heights of the key glyphs (glyph indices, else
    // the cmap glyphs of the Unicode values) measured by the glyph store at
    // the given body; they become the store's guideline values. Always true.
    bool evalAutohintingGuidelines(unsigned font, double body, const int32_t *unicode, const int32_t *gid,
                                   float *out) override;

    QZYNffOTFMainNode *mainNode(unsigned font);
    int fontCollectionCount() override;
    // Units per em and bounding box of 'head', ascender and descender of
    // 'hhea', typographic and Windows ascender and descender of 'OS/2'; the
    // interface's defaults stand in for missing tables and values.
    bool loadFontData(unsigned font, double &unitsPerEm, double &xMin, double &yMin, double &xMax, double &yMax,
                      double &ascender, double &descender, double &typoAscender, double &typoDescender,
                      double &winAscent, double &winDescent, int &flags) override;
    // Names from the CFF FontInfo entries (CFF fonts), the 'name' table and
    // words from 'OS/2' and 'head'; the encoding name from the glyph store.
    QString fontName(unsigned font, FontNameId id, const QString *fallback = nullptr) override;
    QString fontCollectionName(unsigned font) override;
    QString glyphsUnread(unsigned font) override;
    // 'post' header values; ok false without the value.
    double italicAngle(unsigned font, bool *ok = nullptr) override;
    double underlinePosition(unsigned font, bool *ok = nullptr) override;
    double underlineThickness(unsigned font, bool *ok = nullptr) override;
    bool isFixedPitch(unsigned font, bool *ok = nullptr) override;
    int glyphVersionOriginal(unsigned font, ZYNGlyphIndex glyph) override;
    ZYNGlyphIndex glyphChanged(unsigned font, ZYNGlyphIndex glyph, int direction) override;
    // -1 while the glyph is changed in the store, else the file's version.
    int glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph) override;
    // 0 without a store entry; else 1, plus 2 for an edited outline, plus 4
    // when that outline is marked for autohinting.
    int glyphFlags(unsigned font, ZYNGlyphIndex glyph) override;
    // 1 without CFF outlines, 2 with them; 0x10 with 'vmtx'; 0x20 always.
    int fontFlags(unsigned font) override;

    // Outlines: unchanged glyphs through FreeType from the stored file,
    // changed ones from the glyph store; the points in font coordinates of
    // the glyph (load flags: 2 hinted, 8 the source outline).
    QZYNOutline *loadOutline(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, double xScale,
                             double yScale, int loadFlags) override;
    // Stores the outline in the glyph store and its side bearings and
    // advances in 'hmtx' and 'vmtx'.
    bool setOutline(unsigned font, ZYNGlyphIndex glyph, const QZYNOutline &outline) override;
    // Side bearings and box from 'glyf' (or the CFF glyph records), 'hmtx'
    // and 'vmtx'; 0 for what is missing.
    bool loadMetrics(unsigned font, ZYNGlyphIndex glyph, double *lsb, double *rsb, double *tsb, double *bsb,
                     double *xMin, double *yMin, double *xMax, double *yMax) override;
    // loadMetrics of count glyphs from first, the lists found once: eight
    // values a glyph into values (lsb, rsb, tsb, bsb, xMin, yMin, xMax,
    // yMax), for the exports that ask it of every glyph.
    void loadMetricsOfGlyphs(unsigned font, unsigned first, unsigned count, double *values);
    // Side bearing floored, advance rounded half up; false beyond the list.
    bool setHorizontalMetrics(unsigned font, ZYNGlyphIndex glyph, double lsb, double adw) override;
    bool setVerticalMetrics(unsigned font, ZYNGlyphIndex glyph, double tsb, double adh) override;
    // Images: the embedded bitmap of kind 1 (LoadEmbeddedBitmap) or 5
    // (LoadBlocBitmap), else, or with LoadRenderFallback when it is missing,
    // FreeType's rendering of an unchanged glyph (LoadGridFit hinted,
    // LoadGray gray) placed in the glyph's own coordinates.
    QZYNImage *loadImage(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, int flags) override;
    // Stores the image in the strike of its ppem, in the tables that the
    // preference string names ("EBEbdt", "EBBdat", else as "EBAny"); glyph
    // -1 only makes the strike.
    bool setImage(unsigned font, ZYNGlyphIndex glyph, const QZYNImage &image) override;
    // The attached character layout file: its table (null without one), and
    // the key ids of its "GlyInd", "UNINum" and "PSName" columns (-1 without).
    CHALIST *chaList() override;
    bool chaOpen(const QString &path) override;
    void chaClose() override;
    int32_t chaGlyphKeyId() const { return m_glyphKey; }
    int32_t chaUnicodeKeyId() const { return m_unicodeKey; }
    int32_t chaPSNameKeyId() const { return m_psNameKey; }
    // True when the layout file names glyphs: a "PSName" column and a glyph
    // or Unicode column.
    bool chaNamesGlyphs() const { return m_psNameKey > 0 && (m_glyphKey > 0 || m_unicodeKey > 0); }
    // The font node's name of a glyph number (".noindex." for other ids).
    QString gid2name(ZYNGid id, unsigned font) override;
    // The layout file's "PSName" column first, then the font's own names.
    ZYNGid name2gid(const QString &name, unsigned font) override;
    // Encodings: the CID encoding (CID-keyed fonts), the cmap subtables in
    // table order, then the layout file's encodings.
    int encodingCount(unsigned font) override;
    QString encodingName(unsigned font, unsigned encoding) override;
    int encodingUnicodeIndex(unsigned font) override;
    int encodingCidIndex(unsigned font) override;
    int encodingUvsIndex(unsigned font) override;
    bool loadEncoding(unsigned font, unsigned encoding, ZYNCodeGidList &list) override;
    bool loadCmapEncoding(unsigned font, unsigned subtable, ZYNCodeGidList *list);
    bool loadCIDEncoding(unsigned font, ZYNCodeGidList *list);
    // Code lists: the CID list and the cmap subtables (-1 the glyph index list).
    int numCodeGIDLists(unsigned font) override;
    int unicodeCodeGIDListIndex(unsigned font) override;
    QString codeGIDListName(unsigned font, unsigned list) override;
    bool loadCodeGIDList(unsigned font, unsigned list, unsigned &count, CodeGID *&codes, int &codeBytes,
                         int &varselBytes, int &gidBytes, bool &characterCodes) override;
    QZYNffCmapNode *cmapNode(unsigned font);
    SfntFullCmapTable *cmaptable(unsigned font);
    // "maxp/Struct/numGlyphs"; 0 without a font node.
    int numGlyphs(unsigned font) override;
    ZYNGlyphIndex gid2index(ZYNGid id, unsigned font) override;
    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned font) override;
    // A handle on "glyf/List" or "CFF /GlyphInfo" as the outline kind says.
    QZYNffXNode glyphXList(unsigned font) override;
    QZYNffNode *uglNode(unsigned font);
    UGL *glyphlist(unsigned font);

    // New glyphs: the index the next one gets (none at 65535 glyphs), and a
    // copy of glyph 0 appended ("GID%d" or the next CID named in CFF fonts).
    ZYNGid gidNew(unsigned font) override;
    bool newGlyph(unsigned font) override;
    // Forgets the glyph's edit and restores its metrics from the stored file;
    // a font that holds nothing else unsaved is no longer marked changed.
    bool revertGlyph(unsigned font, ZYNGlyphIndex glyph) override;
    // Clears the changed mark when every table node marked changed writes
    // what the file holds (the glyph stores by their change tracking).
    void clearChangedWhenAsSaved();
    abfStem *loadStemInfo(unsigned font, ZYNGlyphIndex glyph) override;
    // Save road: 'maxp' maxima for the autohinted glyphs, and the outline
    // tables forced to be written when autohinting on saving is asked for.
    void updateAutohintStatistics();
    void updateAutohintUglNode();
    static bool isOTFglyf(QZYNffNode *node, unsigned font);
    static bool isOTFCFF(QZYNffNode *node, unsigned font);
    static bool isOTFCID(QZYNffNode *node, unsigned font);
    std::string index2path(unsigned font, ZYNGlyphIndex glyph) override;
    void path2index(const char *path, unsigned &font, ZYNGlyphIndex &glyph) override;

    SfntData *singleFont() const { return m_sfnt; }
    TTCFont *collection() const { return m_ttc; }
    // The version of the glyphs as read from or last written to the file: a
    // number of its own for every read and write of any file in the process
    // (a save within the second of the read still tells the two apart).
    int32_t fileVersion() const { return m_fileVersion; }
    // The next number of that process-wide count (never 0 or -1).
    static int32_t nextFileVersion();
    // Status of the last read or write.
    int lastStatus() const { return m_lastStatus; }
    // The file's bytes as last read or written: the fonts' FreeType faces
    // are made from them (null when they could not be read). Every read and
    // every successful write renews them and closes the faces made from the
    // bytes before; a face keeps its own reference until it is closed.
    std::shared_ptr<const QByteArray> faceBytes() const { return m_faceBytes; }

    // Static operations on any node of a font file.
    static bool isOTF(const QZYNffNode *node);
    static bool isOTFX(const QZYNffXNode &handle);
    static QZYNffOTF *OTFNode(const QZYNffNode *node);
    // The collection of the file a node belongs to; null for a single font.
    static const TTCFont *collectionOf(const QZYNffNode *node);
    static QZYNffOTFMainNode *OTFMainNode(QZYNffNode *node, unsigned font);
    static QZYNffOTFMainNode *OTFMainNode(const QZYNffXNode &handle, unsigned font);
    static QZYNffXNode OTFMainXNode(const QZYNffXNode &handle, unsigned font);
    static SfntData *findSfntData(QZYNffNode *node, unsigned font);
    static QZYNffNode *OTFMainChildNode(const char *relPath, QZYNffNode *node, unsigned font);
    static QByteArray OTFMainNodePath(QZYNffNode *node, unsigned font);
    static std::string OTFMainNodePathP(QZYNffNode *node, unsigned font);
    static QByteArray OTFFullPath(const char *relPath, QZYNffNode *node, unsigned font);
    static QByteArray otfkeypath(const char *path);
    static uint32_t tableTag(const char *path);
    static unsigned fontindex(QZYNffNode *node);
    // Whether glyph names are shown with their remark in node comments: a
    // name-keyed CFF font, or a layout file with PostScript names and a
    // glyph or Unicode column. False without a font node.
    static bool isOTFGlyphNameComment(QZYNffNode *node, unsigned font);
    // "maxp/Struct/numGlyphs" of the font of a node (built on demand).
    static int findNumberOfGlyphs(QZYNffNode *node, bool *ok, unsigned font);
    // The shared glyph-name list of the layout dumps: every glyph index gets
    // the font's own name when it has one shorter than 32 bytes, else
    // "GID%d". Filled just before a GDEF, GPOS or GSUB dump, freed after it.
    static int fillAdobeNames(QZYNffOTFMainNode *font);
    static void freeAdobeNames();

private:
    // A font of the collection that shares a glyph's outline table but not
    // its 'hmtx' with the font edited, and the glyph's metrics there.
    struct MetricsFollower
    {
        unsigned font;
        int advance, bearing;
    };
    // Those fonts of a glyph of font; the numbers (from 1) of the fonts
    // that share the outline table but cannot take the glyph's metrics in
    // cannot.
    std::vector<MetricsFollower> sharingFonts(unsigned font, ZYNGlyphIndex glyph, QStringList &cannot);
    // Reads the file's bytes for the faces anew and closes every face made
    // before (each font loads unchanged glyphs from the new bytes).
    void renewFaceBytes();
    // The save under way: the directories as before it, the table nodes
    // whose save completes once the file is written, the changes undone
    // when it fails.
    struct SaveTransaction;
    void beginSave();
    void endSave(bool written);
    // Size, modification time and file of the path as last read or written.
    struct DiskStamp
    {
        bool valid = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const DiskStamp &o) const
        {
            return valid == o.valid && device == o.device && inode == o.inode && size == o.size &&
                   seconds == o.seconds && nanoseconds == o.nanoseconds;
        }
    };
    static DiskStamp stampOf(int fd);

    SfntData *m_sfnt = nullptr;
    TTCFont *m_ttc = nullptr;
    std::shared_ptr<const QByteArray> m_faceBytes;
    CHALIST m_cha;
    int32_t m_glyphKey = -1;
    int32_t m_unicodeKey = -1;
    int32_t m_psNameKey = -1;
    std::vector<QByteArray> *m_pending = nullptr;
    int32_t m_fileVersion = 0;
    int m_lastStatus = 0;
    bool m_saving = false;
    std::vector<QByteArray> m_saveFailures;
    std::unique_ptr<SaveTransaction> m_transaction;
    DiskStamp m_disk;
    int m_diskComparisons = 0;
};
