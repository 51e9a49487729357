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
