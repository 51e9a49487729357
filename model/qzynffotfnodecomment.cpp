// OpenType node dictionary: node comments. The full node path picks the
// first rule that applies; the rule reads values below the node and turns
// glyph IDs, tags, IDs, flags and formats into words. Nothing is cached:
// reading through the node model loads list elements, as every read does.
#include "qzynffotfnodedict.h"

#include <QRegularExpression>
#include <cstring>

#include "generated/ttpostlists.h"
#include "qzynffgposnodes.h"
#include "qzynffgsublists.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfprogramnode.h"
#include "qzynffpath.h"
#include "qzynffvalue.h"
#include "qzynffxnode.h"
#include "ttcmap.h"
#include "ttutil.h"

namespace {

typedef QZYNffOTFNodeDict Dict;

// The longest run of plain characters outside groups and classes that
// every match of pattern holds ("" when it has none, or alternatives at its
// top level). A character before a quantifier may be absent: it ends the run.
QString literalPart(const char *pattern)
{
    QString best, run;
    int depth = 0;
    bool inClass = false;
    auto end = [&] {
        // Only a strictly longer run replaces the best, so the first of equal length wins. For
        // "MarkGlyphSetsDef#[0-9]+/MarkGlyphSet#[0-9]+$" the runs are "MarkGlyphSetsDef#" with 17
        // characters and "/MarkGlyphSet#" with 14, and the first is returned.
        if (run.size() > best.size())
            best = run;
        run.clear();
    };
    for (const char *c = pattern; *c; ++c) {
        if (inClass) {
            if (*c == '\\' && c[1])
                ++c;
            else if (*c == ']')
                inClass = false;
            continue;
        }
        // With top-level alternatives a match may hold just one of them, so no single run is
        // certain; the empty result makes Rule::match() run the pattern on each text.
        if (depth == 0 && *c == '|')
            return QString();
        if (depth == 0 && !std::strchr("\\^$.|?*+()[]{}", *c)) {
            run += QLatin1Char(*c);
            continue;
        }
        // Drops the character a quantifier applies to: "ab?c" yields the runs "a" and "c". A +
        // would guarantee one occurrence, but dropping it too only makes the filter weaker, never
        // wrong.
        if (depth == 0 && std::strchr("?*+{", *c) && !run.isEmpty())
            run.chop(1);
        // Groups contribute nothing, since they may be optional or hold alternatives.
        // "(HorizAxis|VertAxis)[#0-9]*$", for example, has no literal at all.
        end();
        if (*c == '\\' && c[1])
            ++c;
        else if (*c == '[')
            inClass = true;
        else if (*c == '(')
            ++depth;
        else if (*c == ')' && depth > 0)
            --depth;
    }
    end();
    return best;
}

// A pattern found anywhere in a text; patterns are built once. A text
// without the pattern's plain part is passed over without running the
// pattern: a comment tries dozens of rules on every node of a walk, and each
// run allocated a match record.
struct Rule
{
    QRegularExpression re;
    QString literal;
    explicit Rule(const char *pattern) : re(QString::fromLatin1(pattern)), literal(literalPart(pattern)) {}
    bool in(const QString &text) const { return match(text).hasMatch(); }
    QRegularExpressionMatch match(const QString &text) const
    {
        // Finding the literal is necessary but not enough, so a text that holds it still goes
        // through the pattern. The default-constructed match reports hasMatch() as false.
        if (!literal.isEmpty() && !text.contains(literal))
            return QRegularExpressionMatch();
        // The search is not anchored at the start, so a rule matches wherever its table sits
        // within the full node path. A closing $ is what ties a rule to the node itself and not to
        // something above it.
        return re.match(text);
    }
};

QZYNffList *asList(QZYNffNode *node) { return qobject_cast<QZYNffList *>(node); }

bool isLoaded(QZYNffNode *node)
{
    QZYNffList *l = asList(node);
    return l && l->loaded();
}

// The loaded index of a list node, -1 (as unsigned) without one.
uint32_t loadedIndexOf(QZYNffNode *node)
{
    QZYNffList *l = asList(node);
    return l && l->loaded() ? l->loadedIndex() : QZYNff::NoIndex;
}

// A missing field and a stored 0 both return 0; callers that must tell them apart pass ok. A null
// node counts as a missing field.
int intAt(QZYNffNode *node, const char *field, bool *ok = nullptr)
{
    bool found = false;
    const int v = node ? node->findINumber(field, &found, 3) : 0;
    if (ok)
        *ok = found;
    return found ? v : 0;
}

QString valueAt(QZYNffNode *node, const char *field)
{
    return node ? node->findValue(field, nullptr, 3) : QString();
}

// The four characters of a tag value, most significant first; empty for 0.
QString tagKey(QZYNffNode *node, const char *field)
{
    char buf[5];
    int32ToStr(int32_t(intAt(node, field)), buf);
    return QString::fromLatin1(buf);
}

// The name of a tag field in a table, or the fallback.
QString tagName(const Dict::TagHash &table, QZYNffNode *node, const char *field, const QString &fallback)
{
    const QString *t = table.value(tagKey(node, field), nullptr);
    return t ? *t : fallback;
}

} // namespace

// ---------------------------------------------------------------- rule texts

// "glyph name of F" and "glyph list of child L".
#define GLYPH(node, field) printGlyphName(text, node, field, false)
// Both macros append to a local variable called text and need that exact name in scope. A child
// that is missing or not a list reaches printGlyphNameList() as null.
#define GLYPHLIST(node, child) printGlyphNameList(text, asList((node)->findNode(child, 3)), "GID", 64)

// rest is the path after "GDEF/". The closing $ keeps parent and child apart: "AttachList#3" fits
// attach, while "AttachList#3/AttachPoint#1" fits only attachPoint. For attachment points and
// ligature carets the glyph name is taken from the parent's GID.
void QZYNffOTFNodeDict::commentGDEF(QString &text, QZYNffNode *node, const QString &rest)
{
    static const Rule classDef("GlyphClassDef#[0-9]+$");
    static const Rule attach("AttachList#[0-9]+$");
    static const Rule attachPoint("AttachList#[0-9]+/AttachPoint#[0-9]+$");
    static const Rule glyphs("(MarkAttachClassDef|LigCaretList)#[0-9]+$");
    static const Rule ligGlyph("LigCaretList#[0-9]+/LigGlyph#[0-9]+$");
    static const Rule markSets("MarkGlyphSetsDef#[0-9]+$");
    static const Rule markSet("MarkGlyphSetsDef#[0-9]+/MarkGlyphSet#[0-9]+$");
    if (classDef.in(rest)) {
        GLYPH(node, "GID");
        static const char *const classes[] = {", not assigned to a class", ", base glyph", ", ligature glyph",
                                              ", mark glyph", ", component glyph"};
        // Classes 0 to 4 index the array directly; the range test keeps any other stored value
        // from reading outside it.
        const int c = intAt(node, "ClassValue");
        text += tr(c >= 0 && c <= 4 ? classes[c] : ", unknown glyph class");
    } else if (attach.in(rest)) {
        GLYPH(node, "GID");
        if (QZYNffList *points = asList(node->findNode("AttachPoint", 3)))
            attachmentPoints(text, points);
    } else if (attachPoint.in(rest)) {
        QZYNffNode *parent = node->parentNode();
        GLYPH(parent, "GID");
        text += tr(", GID %1, contour point index %2").arg(valueAt(parent, "GID"), valueAt(node, "PointIndex"));
    } else if (glyphs.in(rest)) {
        GLYPH(node, "GID");
    } else if (ligGlyph.in(rest)) {
        GLYPH(node->parentNode(), "GID");
        text += tr(", component %1").arg(loadedIndexOf(node));
        const int f = intAt(node, "CaretValueFormat");
        if (f == 1)
            text += tr(", caret coordinate, no device table");
        else if (f == 2)
            text += tr(", contour point index, no device table");
        else if (f == 3)
            text += tr(", caret coordinate and device table");
        else
            text += tr(", invalid caret value format %1").arg(f);
    } else if (markSets.in(rest)) {
        GLYPHLIST(node, "MarkGlyphSet");
    } else if (markSet.in(rest)) {
        GLYPH(node, "GID");
    }
}

// The point indices of an attachment list, as many as fit.
void QZYNffOTFNodeDict::attachmentPoints(QString &text, QZYNffList *points)
{
    // Walks the list by loading one element after another, so the element the list had loaded
    // before is not kept. The loop ends when load() past the last index leaves nothing loaded; if
    // something is still loaded afterwards, the text was cut.
    text += QLatin1String(" : ");
    const QString more = QZYNffNodeDictionary::tr("... (%1 more)");
    // Room is kept for the closing note, whose untranslated form has 13 characters: 64 - 13 = 51.
    // The length is tested before an index is added, so the last one may run over this limit.
    const int limit = 64 - more.size();
    points->load(0);
    while (points->loaded() && text.size() < limit) {
        const unsigned i = points->loadedIndex();
        text += valueAt(points, "PointIndex");
        if (i + 1 != points->count())
            text += QLatin1String(", ");
        points->load(i + 1);
    }
    // The loaded element is the first one not printed: with 40 points and index 20 loaded, indices
    // 0 to 19 are in the text and 40 - 20 = 20 are reported.
    if (points->loaded())
        text += more.arg(points->count() - points->loadedIndex());
}

// The bits add up, each with its own phrase: a value of 3 at 16 ppem reads "gridfit, grayscale,
// ppem<=16". Zero has a phrase of its own because no bit test would fire.
void QZYNffOTFNodeDict::commentGasp(QString &text, QZYNffNode *node)
{
    const int b = intAt(node, "rangeGaspBehaviour");
    if (b == 0) {
        text += tr("no gridfit, no grayscale, no smoothing, ");
    } else {
        if (b & 1)
            text += tr("gridfit, ");
        if (b & 2)
            text += tr("grayscale, ");
        if (b & 4)
            text += tr("symmetric gridfit, ");
        if (b & 8)
            text += tr("symmetric smoothing, ");
        if (unsigned(b) >> 4)
            text += tr("unknown behaviour, ");
    }
    text += tr("ppem<=%1").arg(intAt(node, "rangeMaxPPEM"));
}

// Serves both 'cmap' and 'name' elements. The array index is the ID itself, so the order is fixed
// and the bounds used below (5, 32 and 10) must follow the array lengths. Platform 3 with encoding
// 10 gives "Microsoft; Unicode full repertoire". Platforms 2 and 4 have no encoding table here and
// always read "unknown encoding".
void QZYNffOTFNodeDict::commentPlatform(QString &text, QZYNffNode *node)
{
    static const char *const platforms[] = {"Unicode", "Macintosh", "ISO", "Microsoft", "Custom"};
    static const char *const unicode[] = {"1.0 semantics",
                                          "1.1 semantics",
                                          "ISO 10646:1993 semantics",
                                          "2.0+ semantics, BMP only",
                                          "2.0+ semantics, full repertoire",
                                          "Variation Sequences"};
    static const char *const macintosh[] = {
        "Roman",   "Japanese", "Chinese (Traditional)", "Korean",    "Arabic",    "Hebrew",   "Greek",
        "Russian", "RSymbol",  "Devanagari",            "Gurmukhi",  "Gujarati",  "Oriya",    "Bengali",
        "Tamil",   "Telugu",   "Kannada",               "Malayalam", "Sinhalese", "Burmese",  "Khmer",
        "Thai",    "Laotian",  "Georgian",              "Armenian",  "Chinese (Simplified)",  "Tibetan",
        "Mongolian", "Geez",   "Slavic",                "Vietnamese", "Sindhi",   "Uninterpreted"};
    static const char *const microsoft[] = {"Symbol", "Unicode BMP only", "ShiftJIS", "PRC", "Big5",
                                            "Wansung", "Johab", nullptr, nullptr, nullptr,
                                            "Unicode full repertoire"};
    const int pl = intAt(node, "platformID");
    const int en = intAt(node, "encodingID");
    text += tr(pl >= 0 && pl <= 4 ? platforms[pl] : "unknown platform");
    text += QLatin1String("; ");
    const char *encoding = nullptr;
    if (pl == 0 && en >= 0 && en <= 5)
        encoding = unicode[en];
    else if (pl == 1 && en >= 0 && en <= 32)
        encoding = macintosh[en];
    else if (pl == 3 && en >= 0 && en <= 10)
        encoding = microsoft[en];
    text += tr(encoding ? encoding : "unknown encoding");
    bool named = false;
    // The presence of nameID, not its value, decides, as 0 is a valid name ID. Without the field
    // the text ends after the encoding.
    const int nameID = intAt(node, "nameID", &named);
    if (named) {
        text += QLatin1String("; ");
        printLanguageName(text, pl, intAt(node, "languageID"));
        text += QLatin1String("; ");
        printNameDescription(text, nameID);
    }
}

// The list index is the character code, and its glyph name is compared with the names that the two
// predefined encodings give that code. Codes where both agree cannot be told apart, hence the
// first branch. A code above 255 compares as ".notdef" and, if the name differs, adds no text, so
// comment() supplies its fallback.
void QZYNffOTFNodeDict::commentCffEncoding(QString &text, QZYNffNode *node)
{
    const uint32_t i = loadedIndexOf(node);
    const QString id = valueAt(node, "id");
    auto nameIn = [i](const char *const *table) {
        const char *n = i <= 255 ? table[i] : nullptr;
        return QString::fromLatin1(n ? n : ".notdef");
    };
    const QString std = nameIn(ttpost_stdenc), exp = nameIn(ttpost_macexprt);
    if (id == std && id == exp)
        text += tr("Standard or Expert Encoding.");
    else if (id == std)
        text += tr("Standard Encoding.");
    else if (id == exp)
        text += tr("Expert Encoding.");
    else if (i <= 255)
        text += tr("custom-encoding; std=%1, exp=%2.").arg(std, exp);
}

// Reads through a separate QZYNffXNode set to the path of the strike list below the node. The
// range is built from the GIDs of the first and last elements only; the list is not scanned, so
// the text relies on the list being in glyph order.
void QZYNffOTFNodeDict::commentStrikes(QString &text, QZYNffNode *node)
{
    QZYNffXNode strikes;
    strikes.changeXNodeEssentials(node->ownerDocument(), QZYNffPath(*node->nodepath() + "/strike"));
    QZYNffList *list = qobject_cast<QZYNffList *>(strikes.validate());
    if (list && list->count() > 0)
        text += tr("GID %1 - %2").arg(strikes.listINumber(0, "GID")).arg(strikes.listINumber(list->count() - 1, "GID"));
    else
        text += tr("empty strike");
}

// Whether the loaded mapping of a format 14 code list is a default one: its
// code and glyph appear in the Unicode subtable that the format 14 subtable
// defers to.
static bool isDefaultMapping(QZYNffNode *node)
{
    QZYNffCmapSubList *subtables = qobject_cast<QZYNffCmapSubList *>(node->parentNode());
    QZYNffCmapCodeList *codes = qobject_cast<QZYNffCmapCodeList *>(node);
    if (!subtables || !codes || !codes->loaded())
        return false;
    const SfntFullCmapTable *table = static_cast<const SfntFullCmapTable *>(subtables->intern());
    const SfntFullCmapSubtbl *sub = static_cast<const SfntFullCmapSubtbl *>(codes->intern());
    // sub has to lie within the table's own array: its index is later computed as a pointer
    // difference, which has meaning only inside one array.
    if (!table || !table->pSfntFullCmapSubtbl || !sub || sub < table->pSfntFullCmapSubtbl ||
        sub >= table->pSfntFullCmapSubtbl + table->NumTables)
        return false;
    const unsigned i = codes->loadedIndex();
    if (i >= sub->glyphMapping.numCodes || !sub->glyphMapping.pCode)
        return false;
    const CodeGID &m = sub->glyphMapping.pCode[i];
    const uint32_t u = SfntCmap14UnicodeMatch(table, uint16_t(sub - table->pSfntFullCmapSubtbl));
    if (u == UINT32_MAX)
        return false;
    const CodeGIDList &l = table->pSfntFullCmapSubtbl[u].glyphMapping;
    // Code and glyph must both agree. If a variation sequence on U+4E00 gives GID 500, it is a
    // default one when the Unicode subtable also maps U+4E00 to 500, and non-default when it maps
    // it to 501 or not at all.
    return l.pCode && codeListFindCodeGID(m.code, m.gid, l.numCodes, l.pCode) != UINT32_MAX;
}

void QZYNffOTFNodeDict::commentBASE(QString &text, QZYNffNode *node, const QString &path)
{
    static const Rule axis("(HorizAxis|VertAxis)[#0-9]*$");
    static const Rule values("BaseValues[#0-9]*$");
    static const Rule minMax("MinMax[#0-9]*$");
    if (axis.in(path)) {
        text += tagName(scriptHash, node, "BaseScriptTag", tr("unknown script"));
        text += QLatin1String(", ");
        text += tagName(baseHash, node, "DefaultBaselineTag", tr("unknown baseline"));
    } else if (values.in(path)) {
        text += tagName(baseHash, node, "BaselineTag", tr("unknown baseline"));
    } else if (minMax.in(path)) {
        // Zero is tested before the lookup because it stands for an absent tag, which is worded
        // differently from a tag that the table does not know.
        text += intAt(node, "BaseLangSysTag") == 0 ? tr("default min/max")
                                                   : tagName(languageHash, node, "BaseLangSysTag", tr("unknown language"));
        text += QLatin1String(", ");
        text += intAt(node, "FeatureTableTag") == 0 ? tr("no feature")
                                                    : tagName(featureHash, node, "FeatureTableTag", tr("unknown feature"));
    }
}

void QZYNffOTFNodeDict::commentColour(QString &text, QZYNffNode *node, const QString &path)
{
    static const Rule base("COLR/BaseGlyphRecords#([0-9]+)$");
    static const Rule layer("COLR/BaseGlyphRecords#([0-9]+)/layers#([0-9]+)$");
    static const Rule palette("CPAL/Struct/palettes#([0-9]+)$");
    static const Rule colour("CPAL/Struct/palettes#([0-9]+)/colorRecords#([0-9]+)$");
    if (path.contains(QLatin1String("COLR/"))) {
        if (base.in(path)) {
            GLYPH(node, "GID");
            if (asList(node->findNode("layers", 3))) {
                text += QLatin1String(" : ");
                GLYPHLIST(node, "layers");
            }
        } else if (layer.in(path)) {
            GLYPH(node, "GID");
            bool ok = false;
            const int p = intAt(node, "paletteIndex", &ok);
            QZYNffOTFMainNode *font = ok ? QZYNffOTF::OTFMainNode(node, 0) : nullptr;
            // Colours are always taken from palette 0, so a paletteIndex of 3 reads
            // "CPAL/Struct/palettes#0/colorRecords#3". Without the index, the font node or such a
            // record, the comment stops at the glyph name.
            const QByteArray at = "CPAL/Struct/palettes#0/colorRecords#" + QByteArray::number(p);
            if (QZYNffNode *c = font ? font->findNode(at.constData(), 3) : nullptr)
                text += tr(", r=%1 g=%2 b=%3 a=%4")
                            .arg(valueAt(c, "red"), valueAt(c, "green"), valueAt(c, "blue"), valueAt(c, "alpha"));
        }
    } else if (palette.in(path)) {
        if (QZYNffList *colours = asList(node->findNode("colorRecords", 3)))
            text += tr("array of %1 colors").arg(colours->count());
    } else if (colour.in(path)) {
        text += tr("RGBA color values");
    }
}

// Runs before commentLayoutB() on the same text and covers parts that GPOS and GSUB share:
// coverage, class definitions and contextual rules. gpos only changes the wording for class rules.
void QZYNffOTFNodeDict::commentLayoutA(QString &text, QZYNffNode *node, const QString &path, bool gpos)
{
    static const Rule glyph("/(Coverage|ClassGIDList)#[0-9]+$");
    static const Rule classDef("/(ClassDef1|ClassDef2|BacktrackClassDef|InputClassDef|LookaheadClassDef)#([0-9]+)$");
    static const Rule classRules("/(ClassRules)#[0-9]+$");
    static const Rule sequence("/(Backtrack|Input|Lookahead)#[0-9]+$");
    static const Rule lookup("/Lookup#[0-9]+$");
    QRegularExpressionMatch m;
    if (glyph.in(path)) {
        GLYPH(node, "GID");
    } else if ((m = classDef.match(path)).hasMatch()) {
        // The class number is the element's index in the path, so "ClassDef1#2" reads "class 2 : "
        // followed by its glyphs, and index 0 reads "no class : ".
        text += m.captured(2) == QLatin1String("0") ? tr("no class : ") : tr("class %1 : ").arg(m.captured(2));
        GLYPHLIST(node, "ClassGIDList");
    } else if (classRules.in(path)) {
        // The pointer turns into a bool: which of the two contextual kinds applies is told by
        // whether a ChainContextRule child exists.
        const bool chaining = node->findNode("ChainContextRule", 3);
        if (gpos)
            text += chaining ? tr("chaining contextual positioning rule, class based")
                             : tr("contextual positioning rule, class based");
        else
            text += chaining ? tr("chaining contextual substitution rule, class based")
                             : tr("contextual substitution rule, class based");
    } else if ((m = sequence.match(path)).hasMatch()) {
        // Three forms of a context position are tried in turn: a coverage list, a single glyph ID,
        // and a class. The comma expression runs intAt() for the sake of ok, because GID 0 is a
        // valid glyph and the value alone would not show that the field exists. A class field of 3
        // under Input gives "any Input class 3 glyph".
        bool ok = false;
        if (asList(node->findNode("Coverage", 3))) {
            GLYPHLIST(node, "Coverage");
        } else if (intAt(node, "GID", &ok), ok) {
            GLYPH(node, "GID");
        } else {
            const int c = intAt(node, "Class", &ok);
            if (ok)
                text += tr("any %1 class %2 glyph").arg(m.captured(1)).arg(c);
        }
    } else if (lookup.in(path)) {
        bool a = false, b = false;
        const int l = intAt(node, "LookupListIndex", &a);
        const int s = intAt(node, "SequenceIndex", &b);
        if (a && b)
            text += tr("apply lookup %1 at position %2").arg(l).arg(s);
    }
}

// Unlike commentLayoutA(), most branches here assign text instead of adding to it, so the order of
// the two calls matters. So does the order of rules: the broad positioning and substitution rules
// come last, as they match anything below a Positioning or Substitution node and would hide
// narrower rules for paths found there.
void QZYNffOTFNodeDict::commentLayoutB(QString &text, QZYNffNode *node, const QString &path, bool gpos)
{
    static const Rule lookupList("LookupList[#0-9]*$");
    static const Rule featureList("FeatureList[#0-9]*$");
    static const Rule langSys("ScriptList#[0-9]+/LangSysList[#0-9]*$");
    static const Rule defaultLangSys("ScriptList#[0-9]+/DefaultLangSys[#0-9]*$");
    static const Rule scriptList("ScriptList[#0-9]*$");
    static const Rule featureIndex("ScriptList#[0-9]+/(DefaultLangSys|LangSysList)#[0-9]+/FeatureIndex[#0-9]*$");
    static const Rule lookupIndex("FeatureList#[0-9]+/LookupIndex[#0-9]*$");
    static const Rule subTable("LookupList#[0-9]+/SubTable[#0-9]*$");
    static const Rule xDevice("XDevTab#[0-9]+$");
    static const Rule yDevice("YDevTab#[0-9]+$");
    static const Rule glyphPair("GIDPairValues#[0-9]+$");
    static const Rule classPair("ClassPairValues#[0-9]+$");
    // The first capture is the element index with its #, the second is the path below it:
    // "Positioning#3/BaseArray#2" splits into "#3" and "/BaseArray#2", and
    // "Positioning/MarkArray#0" into an empty string and "/MarkArray#0".
    static const Rule positioning("Positioning(#[0-9]+)?((/[^/]+)*)$");
    static const Rule substitution("Substitution(#[0-9]+)?((/[^/]+)*)$");
    const char *table = gpos ? "GPOS" : "GSUB";
    QRegularExpressionMatch m;
    if (lookupList.in(path)) {
        if (isLoaded(node)) {
            const int t = intAt(node, "LookupType");
            const QString *name = lookupHash.value(QStringLiteral("%1Lut%2").arg(QLatin1String(table)).arg(t), nullptr);
            text = name ? *name
                        : gpos ? tr("unknown positioning lookup type %1").arg(t)
                               : tr("unknown substitution lookup type %1").arg(t);
        }
    } else if (featureList.in(path)) {
        if (isLoaded(node))
            text = tagName(featureHash, node, "FeatureTag", tr("unknown (not registered)"));
    } else if (langSys.in(path)) {
        if (isLoaded(node))
            text = tagName(languageHash, node, "LangSysTag", tr("unknown (not registered)"));
    } else if (defaultLangSys.in(path)) {
        text = tr("default language");
    } else if (scriptList.in(path)) {
        if (isLoaded(node))
            text = tagName(scriptHash, node, "ScriptTag", tr("unknown (not registered)"));
    } else if (featureIndex.in(path)) {
        if (isLoaded(node)) {
            const uint32_t i = uint32_t(intAt(node, "Index"));
            // The stored index is resolved through a relative path: index 5 reads
            // "../../../FeatureList#5/FeatureTag". The parent of the tag found is the feature
            // list, whose own comment is then added. That call takes the featureList branch, which
            // follows no further index, so the recursion is one level deep. An index with no such
            // feature gives the invalid text.
            const QByteArray at = "../../../FeatureList#" + QByteArray::number(i) + "/FeatureTag";
            if (QZYNffNode *tag = node->findNode(at.constData(), 3))
                text = tr("'%1', ").arg(tagKey(tag, "")) + comment(tag->parentNode());
            else
                text = tr("invalid feature index");
        }
    } else if (lookupIndex.in(path)) {
        const uint32_t i = uint32_t(intAt(node, "Index"));
        const QByteArray at = "../../LookupList#" + QByteArray::number(i) + "/LookupType";
        if (QZYNffNode *type = node->findNode(at.constData(), 3))
            text = tr("lookup type %1, ").arg(intAt(type, "")) + comment(type->parentNode());
        else
            text = tr("invalid lookup index");
    } else if (subTable.in(path)) {
        const int t = intAt(node, "../LookupType");
        const int f = intAt(node, gpos ? "PosFormat" : "SubstFormat");
        const QString *name =
            lookupHash.value(QStringLiteral("%1Lut%2Fmt%3").arg(QLatin1String(table)).arg(t).arg(f), nullptr);
        text = tr("lookup type %1, ").arg(t) +
               (name ? *name : gpos ? tr("unknown positioning format") : tr("unknown substitution format"));
    } else if (gpos && xDevice.in(path)) {
        text = tr("x-correction value for %1 ppem").arg(intAt(node, "Size"));
    } else if (gpos && yDevice.in(path)) {
        text = tr("y-correction value for %1 ppem").arg(intAt(node, "Size"));
    } else if (gpos && glyphPair.in(path)) {
        GLYPH(node, "GID1");
        text += QLatin1String(" - ");
        GLYPH(node, "GID2");
        text += QLatin1String(" adjustment");
    } else if (gpos && classPair.in(path)) {
        text = tr("class %1 - class %2 adjustment").arg(intAt(node, "Class1")).arg(intAt(node, "Class2"));
    } else if (gpos && (m = positioning.match(path)).hasMatch()) {
        positioningDetails(text, node, m.captured(1), m.captured(2));
    } else if (!gpos && (m = substitution.match(path)).hasMatch()) {
        substitutionDetails(text, node, m.captured(1), m.captured(2));
    }
}

// n is the element index after Positioning and t the path below it. With t present, the depth
// decides where the glyph ID sits: in the node itself for an array element, in its parent for an
// anchor below it, and two levels up for an anchor below a ligature component. In each pair of
// rules the form without $ catches the whole subtree and the one with $ singles out the element
// itself.
void QZYNffOTFNodeDict::positioningDetails(QString &text, QZYNffNode *node, const QString &n, const QString &t)
{
    static const Rule mark("/(MarkArray|Mark1Array)#[0-9]+$");
    static const Rule baseIn("/(BaseArray|Mark2Array)#[0-9]+");
    static const Rule base("/(BaseArray|Mark2Array)#[0-9]+$");
    static const Rule ligatureIn("/LigatureArray#[0-9]+");
    static const Rule ligature("/LigatureArray#[0-9]+$");
    static const Rule componentIn("/LigatureArray#[0-9]+/Component#[0-9]+");
    static const Rule component("/LigatureArray#[0-9]+/Component#[0-9]+$");
    static const Rule values("/GIDValues#[0-9]+$");
    if (!t.isEmpty()) {
        if (mark.in(t)) {
            GLYPH(node, "GID");
            text += tr(" attachment position");
        } else if (baseIn.in(t)) {
            if (base.in(t)) {
                GLYPH(node, "GID");
                text += tr(" mark attachment positions");
            } else {
                GLYPH(node->parentNode(), "GID");
                text += tr(" class %1 mark attachment position").arg(intAt(node, "Class"));
            }
        } else if (ligatureIn.in(t)) {
            if (ligature.in(t)) {
                GLYPH(node, "GID");
                text += tr(" component anchor list");
            } else if (componentIn.in(t)) {
                if (component.in(t)) {
                    GLYPH(node->parentNode(), "GID");
                    text += tr(" component %1 mark attachment positions").arg(loadedIndexOf(node));
                } else {
                    QZYNffNode *parent = node->parentNode();
                    // The component in between supplies its loaded index as the component number,
                    // while the node supplies the class. A null parent is passed on as a null
                    // glyph node.
                    GLYPH(parent ? parent->parentNode() : nullptr, "GID");
                    text += tr(" component %1 class %2 mark attachment position")
                                .arg(loadedIndexOf(parent))
                                .arg(intAt(node, "Class"));
                }
            }
        } else if (values.in(t)) {
            GLYPH(node, "GID");
        }
    } else if (!n.isEmpty() && qobject_cast<QZYNffGPOSLut3List *>(node)) {
        GLYPH(node, "GID");
        if (QZYNffNode *entry = node->findNode("EntryAnchor", 3))
            text += tr(", entry x=%1 y=%2").arg(intAt(entry, "XCoord")).arg(intAt(entry, "YCoord"));
        if (QZYNffNode *exit = node->findNode("ExitAnchor", 3))
            text += tr(", exit x=%1 y=%2").arg(intAt(exit, "XCoord")).arg(intAt(exit, "YCoord"));
    }
}

// Below a Substitution element the node is an alternate, sequence or component glyph and the
// parent supplies the other glyph; at the element itself, the list's class tells the lookup type.
// Arrows show the direction of substitution: "->" from input to output, "<-" from a ligature back
// to its components.
void QZYNffOTFNodeDict::substitutionDetails(QString &text, QZYNffNode *node, const QString &n, const QString &t)
{
    static const Rule alternate("/(Alternate|Sequence)[#0-9]*$");
    static const Rule component("/Component[#0-9]*$");
    if (!t.isEmpty()) {
        if (alternate.in(t)) {
            GLYPH(node->parentNode(), "GID");
            text += QLatin1String(" -> ");
            GLYPH(node, "GID");
        } else if (component.in(t)) {
            QString lig, part;
            printGlyphName(lig, node->parentNode(), "LigGlyph", false);
            printGlyphName(part, node, "GID", false);
            text = tr("'%1' component '%2'").arg(lig, part);
        }
    } else if (!n.isEmpty()) {
        if (qobject_cast<QZYNffGSUBLut1GIDSUBList *>(node)) {
            QString from, to;
            printGlyphName(from, node, "GID", false);
            printGlyphName(to, node, "SUB", false);
            text = tr("replace '%1' with '%2'").arg(from, to);
        } else if (qobject_cast<QZYNffGSUBLut2GIDMULList *>(node)) {
            GLYPH(node, "GID");
            text += QLatin1String(" -> ");
            GLYPHLIST(node, "Sequence");
        } else if (qobject_cast<QZYNffGSUBLut3GIDALTList *>(node)) {
            GLYPH(node, "GID");
            text += QLatin1String(" -> ");
            GLYPHLIST(node, "Alternate");
        } else if (qobject_cast<QZYNffGSUBLut4LigatureList *>(node)) {
            GLYPH(node, "LigGlyph");
            text += QLatin1String(" <- ");
            GLYPHLIST(node, "Component");
        }
    }
}

// ---------------------------------------------------------------- comment

QString QZYNffOTFNodeDict::comment(QZYNffNode *node)
{
    // The rules are built on the first call and kept. Those ending in #([0-9]+)$ need an element
    // index, while [#0-9]*$ also matches the bare list, which is why most of those branches test
    // isLoaded() before reading fields. A list with nothing loaded then gets the fallback text.
    static const Rule perGlyph("(glyf|hmtx|loca|vmtx|CFF )/(List|GlyphInfo)#([0-9]+)$");
    static const Rule mapping("cmap/List#([0-9]+)/GlyphMapping#([0-9]+)$");
    static const Rule component("glyf/List#([0-9]+)/glyphData/Components#([0-9]+)$");
    static const Rule kernPair("kern/List#([0-9]+)/KerningPairs#([0-9]+)$");
    static const Rule vorg("VORG/vertOriginYMetrics#([0-9]+)$");
    static const Rule strike("(EBLC|bloc)/bitmapSizeTable#([0-9]+)/strike#([0-9]+)$");
    static const Rule post("post/List[#0-9]*$");
    static const Rule directory("TDEntry[#0-9]*$");
    static const Rule gasp("gasp/List[#0-9]*$");
    static const Rule platform("(cmap|name)/List[#0-9]*$");
    static const Rule points("glyf/List#[0-9]+/glyphData/Points[#0-9]*$");
    static const Rule instructions("Instructions[#0-9]*$");
    static const Rule encoding("CFF /Encoding[#0-9]*$");
    static const Rule cvt("cvt /List#([0-9]+)$");
    static const Rule bitmaps("(EBDT|bdat)/Data#([0-9]+)$");
    static const Rule strikes("(EBLC|bloc)/bitmapSizeTable#([0-9]+)$");

    QString text;
    const QString path = node ? QString::fromLatin1(*node->nodepath()) : QString();
    if (!node) {
        // falls through to the fallback
    } else if (perGlyph.in(path)) {
        // In these per-glyph lists the element's index is the glyph ID, so no GID field is read.
        printGlyphName(text, node, loadedIndexOf(node), QZYNffOTF::isOTFGlyphNameComment(node, 0));
    } else if (mapping.in(path)) {
        GLYPH(node, "GID");
        // A varSelector child marks a mapping of variation sequences; only those are called
        // default or non-default.
        if (node->findNode("varSelector", 3))
            text += isDefaultMapping(node) ? tr(", default") : tr(", non-default");
    } else if (component.in(path)) {
        GLYPH(node, "glyphindex");
    } else if (kernPair.in(path)) {
        GLYPH(node, "left");
        text += QLatin1Char(' ');
        GLYPH(node, "right");
    } else if (vorg.in(path) || strike.in(path)) {
        GLYPH(node, "GID");
    } else if (path.contains(QLatin1String("GDEF/"))) {
        commentGDEF(text, node, path.mid(path.indexOf(QLatin1String("GDEF/")) + 5));
    } else if (post.in(path)) {
        // Indices 0 to 257 are the 258 standard Macintosh glyph names; higher ones refer to name
        // strings stored in the font.
        if (isLoaded(node))
            text += uint16_t(intAt(node, "glyphNameIndex")) > 257 ? tr("Font specific name")
                                                                   : tr("Macintosh standard name");
    } else if (directory.in(path)) {
        // The tag's quotes and slash are removed before description() is asked, so 'OS/2' is
        // looked up as OS2.
        if (isLoaded(node))
            text = description(valueAt(node, "tag").remove(QLatin1Char('\'')).remove(QLatin1Char('/')));
    } else if (gasp.in(path)) {
        if (isLoaded(node))
            commentGasp(text, node);
    } else if (platform.in(path)) {
        if (isLoaded(node))
            commentPlatform(text, node);
    } else if (points.in(path)) {
        if (isLoaded(node))
            text += intAt(node, "flags") & 1 ? tr("on curve") : tr("off curve");
    } else if (instructions.in(path)) {
        if (QZYNffInstructionList *l = qobject_cast<QZYNffInstructionList *>(node))
            text += l->mnemonicString();
    } else if (encoding.in(path)) {
        if (isLoaded(node))
            commentCffEncoding(text, node);
    } else if (cvt.in(path)) {
        text += tr("control value");
    } else if (bitmaps.in(path)) {
        text += tr("bitmap data");
    } else if (strikes.in(path)) {
        commentStrikes(text, node);
    } else if (path.contains(QLatin1String("BASE/"))) {
        if (isLoaded(node))
            commentBASE(text, node, path);
    } else if (path.contains(QLatin1String("COLR/")) || path.contains(QLatin1String("CPAL/"))) {
        if (isLoaded(node))
            commentColour(text, node, path);
    } else if (path.contains(QLatin1String("GPOS")) || path.contains(QLatin1String("GSUB"))) {
        const bool gpos = path.contains(QLatin1String("GPOS"));
        // The first call must stay first because the second may replace its text. Where the second
        // has nothing to say it leaves the text alone, so a coverage glyph named by the first
        // survives even though its path may also fit the broad positioning rule.
        commentLayoutA(text, node, path, gpos);
        commentLayoutB(text, node, path, gpos);
    }
    // Reached with empty text for a null node, for an unmatched path and for a list without a
    // loaded element, so the caller still gets something to show.
    if (text.isEmpty())
        text = node ? QZYNffNodeDictionary::tr("no further information") : QZYNffNodeDictionary::tr("node is empty");
    return text;
}

#undef GLYPH
#undef GLYPHLIST
