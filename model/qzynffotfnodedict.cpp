// OpenType node dictionary: construction, the fill operations over the
// generated rows, and the name-ID and language printers.
#include "qzynffotfnodedict.h"

#include <QRegularExpression>
#include <QtAlgorithms>

#include "generated/qzynffotfnodedictrows.h"
#include "qzynffgsublists.h"
#include "qzynfflayoutcontext.h"
#include "qzynffnode.h"
#include "qzynffotfglyfnode.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynffvalue.h"
#include "ttfeattag.h"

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
        // A destructor does not run for an object whose constructor throws, so the texts entered
        // by the fills that had finished are deleted here before the exception goes on.
        release();
        throw;
    }
}

QZYNffOTFNodeDict::~QZYNffOTFNodeDict()
{
    // Texts asked for while the application tears down get the plain
    // answers of the node model, not a dangling dictionary.
    if (QZYNff::NodeDict == this)
        QZYNff::NodeDict = nullptr;
    // Runs only after the global pointer has been cleared, so a lookup through that pointer cannot
    // reach texts that are being deleted.
    release();
}

// The hashes own the strings they point to. qDeleteAll frees the values but leaves the dead
// pointers in the hash, so each hash is cleared right after; a second call then finds nothing to
// delete. A new hash has to be added to the list that fits its key type, text or integer.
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
    // The text goes through tr() once, while the dictionary is being built, so a translator
    // installed later does not change the stored entries. The printers that call tr() themselves
    // follow the translator of the moment.
    for (const nodedictrows::TextRow &r : nodedictrows::BaseRows)
        enter(baseHash, QString::fromLatin1(r.key), tr(r.text));
}

// Node descriptions: the source text of a row is its key (the four tags
// ending in a blank drop it); the readable text comes from the translation.
void QZYNffOTFNodeDict::filldescr()
{
    for (const nodedictrows::TextRow &r : nodedictrows::DescrRows)
        enter(descrHash, QString::fromLatin1(r.key), tr(r.text));
}

// The registered feature tags with their names as the OpenType 1.6 feature
// registry words them.
void QZYNffOTFNodeDict::fillfeature()
{
    for (const RegisteredFeature &r : RegisteredFeatures)
        enter(featureHash, QString::fromLatin1(r.tag), tr(registeredFeatureName(r)));
}

void QZYNffOTFNodeDict::filllanguage()
{
    // Language names are taken as UTF-8 and stored without translation, unlike the base,
    // description, feature and lookup texts; the script names are treated the same way.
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
    // Macintosh and Windows language IDs are separate number spaces, so each platform has its own
    // hash and equal numbers cannot collide.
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
    // The table is asked first, so a listed ID wins over the ranges below. Of the IDs without an
    // entry, 200 gives "Reserved", 256 gives the font-specific text, and zero or a negative number
    // gives the invalid text.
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
    // Platforms other than 1 and 3 have no table here; they end in the same fallback text as an ID
    // that the chosen table does not list.
    const IdHash *table = platform == 1 ? &plat1langHash : platform == 3 ? &plat3langHash : nullptr;
    if (const QString *t = table ? table->value(int32_t(languageID), nullptr) : nullptr)
        out += *t;
    else
        out += tr(UnknownLanguage);
}

// ---------------------------------------------------------------- glyph names

void QZYNffOTFNodeDict::printGlyphName(QString &out, QZYNffNode *node, uint32_t glyph, bool remark)
{
    // Names come from the font that the node belongs to. Without such a font the bare index is
    // printed, for example "GID36" for glyph 36.
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(node, 0))
        font->printGlyphName(out, glyph, remark);
    else
        out += QStringLiteral("GID%1").arg(glyph);
}

// The integer at a field below a node, or the missing glyph index.
static uint32_t glyphAt(QZYNffNode *node, const char *field)
{
    // The flag starts as false, so a null node takes the same way out as a field that cannot be
    // read. The value alone would not do, because 0 is a real glyph index.
    bool ok = false;
    const int g = node ? node->findINumber(field, &ok, 3) : 0;
    return ok ? uint32_t(g) : QZYNffOTFNodeDict::NoGlyph;
}

void QZYNffOTFNodeDict::printGlyphName(QString &out, QZYNffNode *node, const char *field, bool remark)
{
    printGlyphName(out, node, glyphAt(node, field), remark);
}

// Walks the list by loading its elements in turn and appends their names, separated by commas,
// until adding another would pass maxLength. The length counted is that of the whole of out,
// including text it held before the call. The walk moves the list's loaded element and does not
// put it back.
void QZYNffOTFNodeDict::printGlyphNameList(QString &out, QZYNffList *list, const char *field, uint32_t maxLength)
{
    if (!list)
        return;
    const QString more = tr("... (%1 more)");
    list->load(0);
    while (list->loaded()) {
        const unsigned i = list->loadedIndex();
        // The field is looked up from the list itself, so the result depends on the element loaded
        // at that moment; the load has to come before this read.
        const uint32_t glyph = glyphAt(list, field);
        // The last name gets no comma and needs no room kept for the closing remark, since nothing
        // follows it.
        if (i + 1 == list->count()) {
            printGlyphName(out, list, glyph, false);
        } else {
            // The name is built apart from out so that its length is known before it is added; a
            // name that does not fit leaves no trace.
            QString piece;
            printGlyphName(piece, list, glyph, false);
            piece += QLatin1String(", ");
            // Room for the closing remark is counted with every name, so the remark can still be
            // added when a later name is refused. The sum is made in 64 bits so that it cannot
            // wrap before it is compared with the limit.
            if (uint64_t(out.size()) + uint64_t(piece.size()) + uint64_t(more.size()) > maxLength) {
                // The refused element counts among those left out: with 10 elements and a stop at
                // index 7, the text says 3 more, for 7, 8 and 9.
                out += more.arg(list->count() - i);
                return;
            }
            out += piece;
        }
        list->load(i + 1);
    }
}

// ---------------------------------------------------------------- value printers

// The names of the set bits below a count, after the text for none of them
// and before the text for any bit above them; trimmed.
static void printBits(QString &out, int v, const char *const *names, int count, const QString &none,
                      const char *above)
{
    // Collected in a local string because the names carry a trailing blank as separator; trimming
    // out itself could strip blanks the caller had put there.
    QString t;
    // Only the named bits decide on the text for none. With 7 names the mask is 0x7F, so a
    // macStyle of 0x80 gives "Regular (reserved not 0)", while 3 gives "Bold Italic".
    if ((v & ((1 << count) - 1)) == 0)
        t += none;
    for (int b = 0; b < count; ++b)
        if (v & (1 << b))
            t += QLatin1String(names[b]);
    // The shift is done unsigned, so the bits above the named ones are tested without copies of a
    // sign bit moving in.
    if (unsigned(v) >> count)
        t += QLatin1String(above);
    out += t.trimmed();
}

void QZYNffOTFNodeDict::printMacStyleDescription(QString &out, int v)
{
    // The position in the array is the bit number, so the order must not change, and the count
    // passed below must equal the number of names.
    static const char *const bits[] = {"Bold ", "Italic ", "Underline ", "Outline ", "Shadow ", "Condensed ",
                                       "Extended "};
    printBits(out, v, bits, 7, QStringLiteral("Regular "), "(reserved not 0)");
}

void QZYNffOTFNodeDict::printFsSelectionDescription(QString &out, int v)
{
    // Ten names for bits 0 to 9; a value of 0x40 prints "REGULAR", and any higher bit adds the
    // undefined remark.
    static const char *const bits[] = {"ITALIC ", "UNDERSCORE ", "NEGATIVE ", "OUTLINED ", "STRIKEOUT ",
                                       "BOLD ",   "REGULAR ",    "USE_TYPO_METRICS ", "WWS ", "OBLIQUE "};
    printBits(out, v, bits, 10, tr("not assigned "), "(undefined not 0)");
}

void QZYNffOTFNodeDict::printUsWeightClassDescription(QString &out, int w)
{
    static const char *const names[] = {"Thin",   "Extra-light (Ultra-light)", "Light",
                                        "Normal (Regular)", "Medium", "Semi-bold (Demi-bold)",
                                        "Bold",   "Extra-bold (Ultra-bold)",   "Black (Heavy)"};
    // Rounded in 64 bits: w + 50 would overflow near the largest int.
    int64_t c = ((int64_t(w) + 50) / 100) * 100;
    // The result is held between 100 and 900, which keeps the index into the nine names between 0
    // and 8. A weight of 0 becomes 100 and one of 950, rounded to 1000, becomes 900.
    if (c <= 0)
        c = 100;
    if (c > 900)
        c = 900;
    // Exact hundreds from 100 to 900 print the bare name. Others show the guess first: 350 rounds
    // to 400 and gives "invalid, maybe 400 = Normal (Regular)", while 349 goes to 300.
    if (int64_t(w) != c)
        out += tr("invalid, maybe %1 = ").arg(c);
    out += QLatin1String(names[c / 100 - 1]);
}

// ---------------------------------------------------------------- reading

// The key of a node path: without the font's prefix ("OTF/", "TTC/OTFn/"
// after any slashes) and the list indices ("#n"); a collection font's own
// path "/TTC/OTFn" becomes "/TTC/OTF". Every label, comment and description
// asks for it, so it is one scan over the path, not pattern replaces (those
// allocated a match record at each call: a third of a tree walk's time).
QString QZYNffOTFNodeDict::normalisedPath(const QString &path)
{
    const QChar *s = path.constData();
    const int n = path.size();
    // Answers false beyond the end of the path, so the scans below can look ahead without a length
    // test of their own.
    auto digit = [&](int i) { return i < n && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); };
    auto has = [&](int i, const char *text) {
        for (; *text; ++i, ++text)
            if (i >= n || s[i] != QLatin1Char(*text))
                return false;
        return true;
    };
    // Start moves only when a full prefix is found. Otherwise the path is kept from its first
    // character, leading slashes included, and the last step depends on that slash.
    int start = 0;
    int i = 0;
    while (i < n && s[i] == QLatin1Char('/'))
        ++i;
    if (has(i, "OTF/")) {
        start = i + 4;
    } else if (has(i, "TTC/OTF") && digit(i + 7)) {
        // Font numbers may have several digits: "TTC/OTF12/GPOS" is cut to "GPOS". If no slash
        // follows the digits, the path names the font itself and nothing is cut here.
        int j = i + 7;
        while (digit(j))
            ++j;
        if (j < n && s[j] == QLatin1Char('/'))
            start = j + 1;
    }
    QString p;
    p.reserve(n - start);
    for (int k = start; k < n; ++k) {
        // An index goes together with its mark, so "LookupList#3/SubTable#0" becomes
        // "LookupList/SubTable". The inner loop stops on the last digit and the outer step moves
        // past it. A mark with no digit after it is kept.
        if (s[k] == QLatin1Char('#') && digit(k + 1)) {
            while (digit(k + 1))
                ++k;
            continue;
        }
        p += s[k];
    }
    const QLatin1String font("/TTC/OTF");
    if (p.startsWith(font) && p.size() > font.size() && p[font.size()] >= QLatin1Char('0') &&
        p[font.size()] <= QLatin1Char('9')) {
        int j = font.size();
        while (j < p.size() && p[j] >= QLatin1Char('0') && p[j] <= QLatin1Char('9'))
            ++j;
        p.remove(font.size(), j - font.size());
    }
    return p;
}

QString QZYNffOTFNodeDict::description(const QString &path)
{
    const QString key = normalisedPath(path);
    if (const QString *t = descrHash.value(key, nullptr))
        return *t;
    // Reported once: the path becomes its own description.
    qWarning("MISSING_DESCRIPTION_ENTRY {%s}", key.toLocal8Bit().constData());
    // Stored under the normalised key, so paths that differ only in font prefix or list indices
    // share the entry and do not warn again.
    enter(descrHash, key, key);
    return key;
}

static int intOf(QZYNffNode *node)
{
    const QZYNffValue *v = qobject_cast<QZYNffValue *>(node);
    return QZYNff::isValueINumber(v) ? v->inumber() : 0;
}

// The lookup type of the lookup three levels above a coverage, or -1.
static int coverageLookupType(QZYNffNode *node)
{
    // From a coverage the steps lead through the Positioning or Substitution node and the subtable
    // list to the lookup list. The type is read from the lookup loaded there, so a list with no
    // loaded element gives -1.
    QZYNffNode *p = node->parentNode();
    p = p ? p->parentNode() : nullptr;
    p = p ? p->parentNode() : nullptr;
    QZYNffList *l = qobject_cast<QZYNffList *>(p);
    if (!l || l->loadedIndex() == QZYNff::NoIndex)
        return -1;
    bool ok = false;
    const int t = l->findINumber("LookupType", &ok, 3);
    return ok ? t : -1;
}

// Special cases are chosen by the node's path and leave their text in out; whatever leaves it
// empty falls through to the table lookup at the end.
QString QZYNffOTFNodeDict::description(QZYNffNode *node)
{
    if (!node)
        return QZYNffNodeDictionary::tr("node is empty");
    static const QRegularExpression positions("(Backtrack|Input|Lookahead)$");
    static const QRegularExpression gposCoverage(
        "GPOS/LookupList#[0-9]+/SubTable#[0-9]+/Positioning/Coverage(#[0-9]+)*$");
    static const QRegularExpression gsubCoverage(
        "GSUB/LookupList#[0-9]+/SubTable#[0-9]+/Substitution/Coverage(#[0-9]+)*$");
    // The path is kept with its list indices, because the coverage patterns require them;
    // normalising happens only in the lookup by path.
    const QString path = QString::fromLatin1(*node->nodepath());
    QString out;
    // The values are cut to 16 bits before printing, so a negative number does not reach the
    // printers as a sign-extended one.
    if (path.contains("head/Struct/macStyle")) {
        printMacStyleDescription(out, intOf(node) & 0xFFFF);
    } else if (path.contains("OS2/Struct/fsSelection")) {
        printFsSelectionDescription(out, intOf(node) & 0xFFFF);
    } else if (path.contains("OS2/Struct/usWeightClass")) {
        printUsWeightClassDescription(out, intOf(node) & 0xFFFF);
    } else if (path.contains("OS2/Struct/usLowerPointSize")) {
        // The field counts twentieths of a point: 240 is shown as 12 pt and 250 as 12.5 pt.
        out = tr("%1 pt, lower value for multiple optical styles (1 twip = 0.05 pt).").arg(intOf(node) / 20.0, 0, 'g');
    } else if (path.contains("OS2/Struct/usUpperPointSize")) {
        out = tr("%1 pt, upper value for multiple optical styles (1 twip = 0.05 pt).").arg(intOf(node) / 20.0, 0, 'g');
    } else if ((path.contains(QLatin1String("Backtrack")) || path.contains(QLatin1String("Input")) ||
                path.contains(QLatin1String("Lookahead"))) &&
               positions.match(path).hasMatch()) {
        const QZYNffList *l = qobject_cast<QZYNffList *>(node);
        const unsigned n = l ? l->count() : 0;
        // The qualified call reaches the base class. A plain call would come back to this method
        // with the same node and never end.
        out = QZYNffNodeDictionary::description(node);
        out += n == 0 ? tr(" (empty)") : n == 1 ? tr(" (a single position)") : tr(" (%1 positions)").arg(n);
    }
    // (The patterns run only on paths that can match: a run allocates a
    // match record, and the tree views ask for every node's description.)
    const bool coverage = path.contains(QLatin1String("/Coverage"));
    if (coverage && gposCoverage.match(path).hasMatch()) {
        // In GPOS, type 2 is pair adjustment, and 7 and 8 are the contextual and chained
        // contextual lookups. Other types, and -1, leave out empty and so get the general
        // description.
        const int t = coverageLookupType(node);
        if (t == 2)
            out = tr("Indices of first glyphs that may appear in each glyph pair.");
        else if (t == 7 || t == 8)
            out = tr("Indices of first glyphs in any input sequence.");
    } else if (coverage && gsubCoverage.match(path).hasMatch()) {
        const int t = coverageLookupType(node);
        if (t == 5 || t == 6)
            out = tr("Indices of first glyphs in any input sequence.");
    } else if (path.contains("/CFF /")) {
        out = QZYNffNodeDictionary::description(node);
        if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(node, 0)) {
            // Zero is taken as flags not worked out yet, so they are computed before being tested.
            int flags = font->outlineTypeFlags();
            if (flags == 0)
                flags = font->updateTypeFlags();
            if ((flags & 2) && !(flags & 4)) {
                const QByteArray name(node->name());
                if (name == "GlyphInfo") {
                    static const char *const charsets[] = {
                        ", custom-charset", ", ISOAdobe charset", ", Expert charset", ", ISOAdobe or Expert charset",
                        ", Expert Subset charset", ", ISOAdobe or Expert Subset charset",
                        ", Expert or Expert Subset charset", ", ISOAdobe or Expert or Expert Subset charset"};
                    // The value picks the text by its bits: 1 for ISOAdobe, 2 for Expert, 4 for
                    // Expert Subset, so 5 reads "ISOAdobe or Expert Subset". -1 adds nothing, and
                    // other values outside 0 to 7 are shown as custom.
                    const int32_t c = font->cffCharsetCompliance();
                    if (c != -1)
                        out += tr(charsets[c >= 0 && c <= 7 ? c : 0]);
                } else if (name == "Encoding") {
                    const int32_t c = font->cffEncodingCompliance();
                    if (c != -1)
                        out += c == 1 ? tr(", Standard Encoding") : c == 2 ? tr(", Expert Encoding") : tr(", custom-encoding");
                }
            }
        }
    }
    if (out.isEmpty())
        out = description(path);
    return out;
}

// The first match wins: the file node and the node classes are tested before the names, so a table
// node is labelled by its tag whatever its name is.
QString QZYNffOTFNodeDict::label(QZYNffNode *node)
{
    if (!node)
        return QZYNffNodeDictionary::tr("void");
    static const QRegularExpression collectionFont("^OTF([0-9]+)");
    const QByteArray name(node->name());
    QString out;
    if (isNodeFile(node)) {
        out = tr("Root");
    } else if (const QZYNffOTFTabNode *t = qobject_cast<QZYNffOTFTabNode *>(node)) {
        const uint32_t g = t->tag();
        // The tag holds its first character in the highest byte: 0x68656164 gives "head". All four
        // characters are shown, so a tag such as "CFF " keeps its blank.
        const char tag[5] = {char(g >> 24), char(g >> 16), char(g >> 8), char(g), 0};
        out = tr("'%1' table").arg(QString::fromLatin1(tag, 4));
    } else if (qobject_cast<QZYNffGlyfCompositeStruct *>(node)) {
        out = tr("%1 Components").arg(node->findINumber("numberOfParts", nullptr, 3));
    } else if (qobject_cast<QZYNffGSUBLut1GIDSUBList *>(node)) {
        out = tr("GID to SUB list");
    } else if (qobject_cast<QZYNffGSUBLut3GIDALTList *>(node)) {
        out = tr("GID alternate list");
    } else if (qobject_cast<QZYNffGSUBLut4LigatureList *>(node)) {
        out = tr("ligature component list");
    } else if (qobject_cast<QZYNffGSUBLut6Fmt3Struct *>(node)) {
        out = tr("chaining context");
    } else if (name == "OTF") {
        out = tr("OpenType Font Format");
    } else if (name == "TDHeader") {
        out = tr("Offset Table");
    } else if (name == "TDEntry") {
        out = tr("Table Directory");
    } else if (name == "Points") {
        out = tr("Point List");
    } else if (name == "Contours") {
        out = tr("Contour List");
    } else if (name == "Components") {
        out = tr("Components");
    } else if (name == "TTC") {
        out = tr("TrueType Collection Format");
    } else if (name.startsWith("OTF") && collectionFont.match(QString::fromLatin1(name)).hasMatch()) {
        // Fonts are shown counted from one, so index 0 appears as "TTFont 1".
        out = tr("TTFont %1").arg(QZYNffOTF::fontindex(node) + 1);
    } else if (name == "TTCHeader") {
        out = tr("TTC Header");
    } else if (name == "Encoding" || name == "GlyphInfo") {
        // Takes the base class text, so the label lacks the charset or encoding remark that
        // description() adds for these two nodes.
        out = QZYNffNodeDictionary::description(node);
    } else {
        out = description(node);
    }
    return out.isEmpty() ? QStringLiteral("???") : out;
}

QString QZYNffOTFNodeDict::type(QZYNffNode *node)
{
    if (const QZYNffValue *v = qobject_cast<QZYNffValue *>(node)) {
        // Indexed by the value's type number, so the order is fixed. The empty slots are 0, which
        // the range test below excludes, and 2, which is answered earlier because its text needs
        // the length.
        static const char *const names[] = {nullptr,   "CHAR*",  nullptr, "CHAR",   "CHAR(1)",      "BYTE",
                                            "SHORT",   "CHAR(2)", "FWORD", "F2DOT14", "USHORT",     "UFWORD",
                                            "UINT24",  "LONG",   "CHAR(4)", "Fixed", "LONGDATETIME", "ULONG",
                                            "float"};
        const int t = v->type();
        if (t == 2)
            return QStringLiteral("CHAR[%1]").arg(v->length());
        if (t >= 1 && t <= 18)
            return QLatin1String(names[t]);
        return QStringLiteral("void");
    }
    // A null node fails the cast above and arrives here, so it is answered before the list test
    // looks at the node.
    if (!node)
        return tr("void");
    return isNodeList(node) ? tr("list") : tr("struct");
}
