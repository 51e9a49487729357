// OpenType node dictionary: construction, the fill operations over the
// generated rows, and the name-ID and language printers.
#include "qzynffotfnodedict.h"

#include <QtAlgorithms>

#include "generated/qzynffotfnodedictrows.h"

namespace {
// Fallback texts of the printers. They are translatable, but kept out of
// the extracted messages: no translation resource holds a message for them.
const char UnknownLanguage[] = "unknown language";
const char InvalidNameID[] = "invalid name ID";
const char FontSpecificName[] = "font-specific name";
} // namespace

QZYNffOTFNodeDict::QZYNffOTFNodeDict(QObject *parent) : QZYNffNodeDictionary(parent)
{
    try {
        fillbase();
        filldescr();
        fillfeature();
        filllanguage();
        fillscript();
        filllookup();
        fillplat1lang();
        fillplat3lang();
        fillnamedescr();
    } catch (...) {
        release();
        throw;
    }
}

QZYNffOTFNodeDict::~QZYNffOTFNodeDict()
{
    release();
}

void QZYNffOTFNodeDict::release()
{
    for (TagHash *t : {&baseHash, &descrHash, &featureHash, &languageHash, &scriptHash, &lookupHash}) {
        qDeleteAll(*t);
        t->clear();
    }
    for (IdHash *t : {&plat1langHash, &plat3langHash, &namedescrHash}) {
        qDeleteAll(*t);
        t->clear();
    }
}

// ---------------------------------------------------------------- fills

void QZYNffOTFNodeDict::fillbase()
{
    for (const nodedictrows::TextRow &r : nodedictrows::BaseRows)
        enter(baseHash, QString::fromLatin1(r.key), tr(r.text));
}

// Node-path descriptions are not entered yet: a description falls back to
// its normalised path.
void QZYNffOTFNodeDict::filldescr() {}

// Feature tags are not entered yet.
void QZYNffOTFNodeDict::fillfeature() {}

void QZYNffOTFNodeDict::filllanguage()
{
    for (const nodedictrows::TextRow &r : nodedictrows::LanguageRows)
        enter(languageHash, QString::fromLatin1(r.key), QString::fromUtf8(r.text));
}

void QZYNffOTFNodeDict::fillscript()
{
    for (const nodedictrows::TextRow &r : nodedictrows::ScriptRows)
        enter(scriptHash, QString::fromLatin1(r.key), QString::fromUtf8(r.text));
}

void QZYNffOTFNodeDict::filllookup()
{
    for (const nodedictrows::TextRow &r : nodedictrows::LookupRows)
        enter(lookupHash, QString::fromLatin1(r.key), tr(r.text));
}

void QZYNffOTFNodeDict::fillplat1lang()
{
    for (const nodedictrows::IdRow &r : nodedictrows::Plat1LangRows)
        enter(plat1langHash, r.key, QString::fromUtf8(r.text));
}

void QZYNffOTFNodeDict::fillplat3lang()
{
    for (const nodedictrows::IdRow &r : nodedictrows::Plat3LangRows)
        enter(plat3langHash, r.key, QString::fromUtf8(r.text));
}

void QZYNffOTFNodeDict::fillnamedescr()
{
    for (const nodedictrows::IdRow &r : nodedictrows::NameDescrRows)
        enter(namedescrHash, r.key, QString::fromUtf8(r.text));
}

// ---------------------------------------------------------------- printers

void QZYNffOTFNodeDict::printNameDescription(QString &out, int nameID) const
{
    if (const QString *t = namedescrHash.value(int32_t(nameID), nullptr))
        out += *t;
    else if (nameID <= 0)
        out += tr(InvalidNameID);
    else if (nameID <= 255)
        out += QLatin1String("Reserved");
    else
        out += tr(FontSpecificName);
}

void QZYNffOTFNodeDict::printLanguageName(QString &out, int platform, int languageID) const
{
    const IdHash *table = platform == 1 ? &plat1langHash : platform == 3 ? &plat3langHash : nullptr;
    if (const QString *t = table ? table->value(int32_t(languageID), nullptr) : nullptr)
        out += *t;
    else
        out += tr(UnknownLanguage);
}
