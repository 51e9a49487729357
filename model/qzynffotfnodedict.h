// The OpenType node dictionary: the application's one source of node texts,
// with the name tables of baseline, feature, language-system and script
// tags, lookup types and formats, name IDs and Macintosh and Windows
// language IDs. The tables are filled once, in the constructor; translated
// rows take the translation installed at that moment. GUI thread only.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

#include "qzynffnodedictionary.h"

class QZYNffOTFNodeDict : public QZYNffNodeDictionary
{
    Q_OBJECT
public:
    // Every table maps its key to a text the dictionary owns.
    typedef QHash<QString, QString *> TagHash;
    typedef QHash<int32_t, QString *> IdHash;

    explicit QZYNffOTFNodeDict(QObject *parent);
    ~QZYNffOTFNodeDict() override;

    QString label(QZYNffNode *node) override;
    QString description(const QString &path) override;
    QString description(QZYNffNode *node) override;
    // A readable explanation of the node's values; never empty.
    QString comment(QZYNffNode *node) override;
    QString type(QZYNffNode *node) override;

    // The key of a node path: without the leading font part and list
    // indices; every font of a collection shares "/TTC/OTF".
    static QString normalisedPath(const QString &path);

    // Append the names of the 'head' macStyle bits, the OS/2 fsSelection
    // bits and the OS/2 weight class.
    static void printMacStyleDescription(QString &out, int macStyle);
    static void printFsSelectionDescription(QString &out, int fsSelection);
    static void printUsWeightClassDescription(QString &out, int weight);

    // Appends the meaning of a name ID.
    void printNameDescription(QString &out, int nameID) const;
    // Appends the name of a Macintosh (platform 1) or Windows (platform 3)
    // language ID.
    void printLanguageName(QString &out, int platform, int languageID) const;

    // Glyph indices of 4294967295 stand for a missing index.
    static constexpr uint32_t NoGlyph = 0xFFFFFFFFu;
    // Appends the name of a glyph of the font enclosing the node ("GID%1"
    // outside a font), with its remark when asked.
    void printGlyphName(QString &out, QZYNffNode *node, uint32_t glyph, bool remark);
    // The same with the glyph index read from a value below the node.
    void printGlyphName(QString &out, QZYNffNode *node, const char *field, bool remark);
    // Appends the glyph names of every element of a list, separated by
    // ", ", cut with "... (%1 more)" where the text would grow beyond a
    // length. Leaves the list with no element loaded, or the one it
    // stopped at.
    void printGlyphNameList(QString &out, QZYNffList *list, const char *field, uint32_t maxLength);

    const TagHash &baseTable() const { return baseHash; }
    const TagHash &descrTable() const { return descrHash; }
    const TagHash &featureTable() const { return featureHash; }
    const TagHash &languageTable() const { return languageHash; }
    const TagHash &scriptTable() const { return scriptHash; }
    const TagHash &lookupTable() const { return lookupHash; }
    const IdHash &plat1langTable() const { return plat1langHash; }
    const IdHash &plat3langTable() const { return plat3langHash; }
    const IdHash &namedescrTable() const { return namedescrHash; }

protected:
    void fillbase();
    void filldescr();
    void fillfeature();
    void filllanguage();
    void fillscript();
    void filllookup();
    void fillplat1lang();
    void fillplat3lang();
    void fillnamedescr();

    // Stores a text under a key; a text already there is released.
    template <class Hash, class Key> static void enter(Hash &table, const Key &key, const QString &text)
    {
        std::unique_ptr<QString> t(new QString(text));
        QString *&slot = table[key];
        delete slot;
        slot = t.release();
    }

private:
    void release();

    // The rule sets of the comments; each appends to or sets the text.
    void commentGDEF(QString &text, QZYNffNode *node, const QString &rest);
    void attachmentPoints(QString &text, QZYNffList *points);
    void commentGasp(QString &text, QZYNffNode *node);
    void commentPlatform(QString &text, QZYNffNode *node);
    void commentCffEncoding(QString &text, QZYNffNode *node);
    void commentStrikes(QString &text, QZYNffNode *node);
    void commentBASE(QString &text, QZYNffNode *node, const QString &path);
    void commentColour(QString &text, QZYNffNode *node, const QString &path);
    void commentLayoutA(QString &text, QZYNffNode *node, const QString &path, bool gpos);
    void commentLayoutB(QString &text, QZYNffNode *node, const QString &path, bool gpos);
    void positioningDetails(QString &text, QZYNffNode *node, const QString &n, const QString &t);
    void substitutionDetails(QString &text, QZYNffNode *node, const QString &n, const QString &t);

    TagHash baseHash;
    TagHash descrHash;
    TagHash featureHash;
    TagHash languageHash;
    TagHash scriptHash;
    TagHash lookupHash;
    IdHash plat1langHash;
    IdHash plat3langHash;
    IdHash namedescrHash;
};
