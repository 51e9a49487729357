// The per-font interface through which views and tools reach the fonts of
// an opened file, with default answers for formats that know little.
#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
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

typedef UCLGid ZYNGid;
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
    virtual QZYNffXNode glyphXList(unsigned font);
    virtual const char *chaGidKey() const;
    virtual CHALIST *chaList();
    virtual bool changeFontFlags(unsigned font, int flags);
    virtual bool newGlyph(unsigned font);
    virtual bool chaOpen(const QString &path);
    virtual void chaClose();
    virtual ZYNGidFindResult gidFind(const ZYNGid &id, unsigned font);
    virtual unsigned gid2index(ZYNGid id, unsigned font);
    virtual ZYNGid index2zyngid(unsigned glyph, unsigned font);
    virtual QString gid2name(ZYNGid id, unsigned font);
    virtual ZYNGid name2gid(const QString &name, unsigned font);
    virtual std::string index2path(unsigned font, unsigned glyph);
    virtual void path2index(const char *path, unsigned &font, unsigned &glyph);
    virtual bool loadMetrics(unsigned font, unsigned glyph, double *lsb, double *rsb, double *tsb, double *bsb,
                             double *xMin, double *yMin, double *xMax, double *yMax);
    virtual QZYNOutline *loadOutline(unsigned font, unsigned glyph, int pixelWidth, int pixelHeight, double xScale,
                                     double yScale, int loadFlags);
    virtual QZYNImage *loadImage(unsigned font, unsigned glyph, int pixelWidth, int pixelHeight, int flags);
    virtual abfStem *loadStemInfo(unsigned font, unsigned glyph);
    virtual QZYNffNode *pointList(unsigned font, unsigned glyph);
    virtual int glyphVersionOriginal(unsigned font, unsigned glyph);
    virtual int glyphVersionCurrent(unsigned font, unsigned glyph);
    virtual int glyphChanged(unsigned font, unsigned glyph, int direction);
    virtual int glyphFlags(unsigned font, unsigned glyph);
    virtual bool setOutline(unsigned font, unsigned glyph, const QZYNOutline &outline);
    virtual bool setImage(unsigned font, unsigned glyph, const QZYNImage &image);
    virtual bool setHorizontalMetrics(unsigned font, unsigned glyph, double lsb, double adw);
    virtual bool setVerticalMetrics(unsigned font, unsigned glyph, double tsb, double adh);
    virtual bool setGid(unsigned font, unsigned glyph, const ZYNGid &id);
    virtual bool revertGlyph(unsigned font, unsigned glyph);
    virtual bool saveGlyph(unsigned font, unsigned glyph);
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

    unsigned index2gid(unsigned glyph, unsigned font);
    // The name of the glyph with a glyph number (gid2name of its id).
    QString gid2name(unsigned glyphNumber, unsigned font) { return gid2name(zynGidNumber(glyphNumber), font); }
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
