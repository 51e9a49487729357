// The file node of an opened OpenType or TrueType font or collection:
// reading through the sfnt codec, the tree of its fonts, writing and saving,
// and the static operations that find the font of any node.
#pragma once
#include <QByteArray>
#include <QString>
#include <ctime>
#include <string>
#include <vector>

#include "chafun.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "sfnt.h"

class QZYNffOTFMainNode;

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
    const std::vector<QByteArray> &tableSaveFailures() const { return m_saveFailures; }
    void sendSuppressedSignals();
    void updatePrefs();
    // Glyph -1: rebuilds the preference string and, when it asks for
    // autohinting, hands the autohint settings to the font's glyph store
    // (a body of 15000 units); a glyph index does so when the glyph is marked
    // for autohinting.
    void updateAutohintingParameters(unsigned font, int32_t glyph);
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
    // 'post' header values; ok false without the value.
    double italicAngle(unsigned font, bool *ok = nullptr) override;
    double underlinePosition(unsigned font, bool *ok = nullptr) override;
    double underlineThickness(unsigned font, bool *ok = nullptr) override;
    bool isFixedPitch(unsigned font, bool *ok = nullptr) override;
    int glyphVersionOriginal(unsigned font, unsigned glyph) override;
    int glyphChanged(unsigned font, unsigned glyph, int direction) override;
    std::string index2path(unsigned font, unsigned glyph) override;
    void path2index(const char *path, unsigned &font, unsigned &glyph) override;

    SfntData *singleFont() const { return m_sfnt; }
    TTCFont *collection() const { return m_ttc; }
    time_t readTime() const { return m_readTime; }
    // Status of the last read or write.
    int lastStatus() const { return m_lastStatus; }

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
    SfntData *m_sfnt = nullptr;
    TTCFont *m_ttc = nullptr;
    CHALIST m_cha;
    int32_t m_glyphKey = -1;
    int32_t m_unicodeKey = -1;
    int32_t m_psNameKey = -1;
    std::vector<QByteArray> *m_pending = nullptr;
    time_t m_readTime = 0;
    int m_lastStatus = 0;
    bool m_saving = false;
    std::vector<QByteArray> m_saveFailures;
};
