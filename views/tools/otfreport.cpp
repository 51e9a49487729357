/*
 * Builds an HTML report of the script, language system, feature and lookup chosen in an OpenType
 * layout table, and splits a long report into linked pages. reportLayout starts the text and the
 * other report functions append to it, going from the chosen lookup to its subtables and on to a
 * table for the lookup type. Chaining contexts recurse into the lookups they apply, carrying the
 * path of lookups being written. reportPages works on the finished text by scanning its tags, so
 * font texts have to be escaped and tags balanced wherever they are written.
 */
#include "otfreport.h"

#include <QObject>
#include <QRegularExpression>
#include <vector>

#include "qzynffnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"

namespace OTFReport {

namespace {

// Font texts such as tags, node comments and glyph names pass through here before they join the
// page. A raw less-than sign in a name would otherwise be shown as markup, and reportPages could
// take it for a tag and upset its stack of open tags.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// The lookups whose chaining contexts are being written, outermost first.
using ChainPath = std::vector<uint32_t>;

// The value text at path below element e ("none" when it does not load).
QString listText(QZYNffXNode &list, uint32_t e, const char *path)
{
    return list.listValue(e, path);
}

// The node comment of the list with element e loaded (of no node when it
// does not load).
QString listComment(QZYNffXNode &list, uint32_t e)
{
    return QZYNff::nodeComment(list.loadList(e));
}

// Pass ok wherever an unreadable field must be told apart from a stored zero. Callers that leave
// it out work with whatever number comes back.
int listInt(QZYNffXNode &list, uint32_t e, const char *path, bool *ok = nullptr)
{
    return list.listINumber(e, path, ok);
}

// A handle on the node at path below element e of a list (on no node
// when the element does not load or has no such node).
QZYNffXNode childHandle(QZYNffXNode &list, uint32_t e, const char *path)
{
    QZYNffXNode h;
    QZYNffList *l = list.loadList(e);
    h.wrapNode(l ? l->findNode(path, 3) : nullptr);
    return h;
}

// A handle on no list counts as zero elements. The loops below rely on this: they take the result
// of childHandle without a check and simply do not run when the node is missing.
unsigned countOf(QZYNffXNode &list)
{
    QZYNffList *l = list.listNode();
    return l ? l->count() : 0;
}

// "(g) name" of a glyph id field, "(0) name" for one that cannot be read.
QString glyphCell(QZYNffXNode &mainNode, QZYNffXNode &list, uint32_t e, const char *field)
{
    const int g = listInt(list, e, field);
    return QStringLiteral("(%1) ").arg(g) + esc(glyphName(mainNode, uint32_t(g)));
}

// Declared ahead because the chaining functions call each other in a ring: gsub6Tables calls
// gsub6Fmt3, that calls gsub6Lookups, and gsub6Lookups comes back here for a nested lookup of type
// 6.
void gsub6Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables,
                 ChainPath &path);

void gsub6Fmt3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &substitution,
               ChainPath &path);

// Writes one list item for each readable lookup record of a context, followed by the table of the
// lookup it applies. The path holds the lookups being written around this one and is what ends the
// recursion; on return it is as it was on entry.
void gsub6Lookups(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &substitution,
                  ChainPath &path)
{
    QZYNffXNode records = substitution + "Lookup";
    const unsigned n = countOf(records);
    if (n == 0) {
        out += QStringLiteral("<li><i>") + QObject::tr("no lookups specified to apply at any position") +
               QStringLiteral("</i></li>\n");
        return;
    }
    for (unsigned r = 0; r < n; ++r) {
        bool okS = false, okX = false;
        const int s = listInt(records, r, "SequenceIndex", &okS);
        const int x = listInt(records, r, "LookupListIndex", &okX);
        // Zero is a valid sequence position and a valid lookup index, so the flags decide here and
        // not the values. A record with either field unreadable is left out.
        if (!okS || !okX)
            continue;
        bool okT = false;
        const int t = listInt(lookupList, uint32_t(x), "LookupType", &okT);
        // The type is read from the lookup list at the index the record names. An index that leads
        // to no readable lookup drops the record before its item is opened, so no li tag is left
        // unclosed.
        if (!okT)
            continue;
        QZYNffXNode subs = childHandle(lookupList, uint32_t(x), "SubTable");
        out += QObject::tr("<li><i>at input position %1 apply lookup:</i><br /> (index=%2,type=%3) ")
                   .arg(s)
                   .arg(uint32_t(x))
                   .arg(t);
        out += esc(listComment(lookupList, uint32_t(x)));
        // The Table variants are called here, without the framing item of reportGSUBLut1 and its
        // siblings, because the li is already open. Types not listed keep their line with index,
        // type and comment, but get no table.
        switch (t) {
        case 1: reportGSUBLut1Table(out, mainNode, subs); break;
        case 3: reportGSUBLut3Table(out, mainNode, subs); break;
        case 4: reportGSUBLut4Table(out, mainNode, subs); break;
        case 6: {
            // A lookup already being written on this path, or one too deep,
            // keeps its line without its contexts.
            bool onPath = false;
            for (uint32_t p : path)
                onPath = onPath || p == uint32_t(x);
            // Example: while lookup 5 is written the path is 5; a record applying 7 makes it 5, 7.
            // If 7 applies 5 again, that line is written but not expanded, so a cycle in the font
            // ends. The size test also limits long chains without a cycle.
            if (!onPath && int(path.size()) < ChainingDepth) {
                path.push_back(uint32_t(x));
                gsub6Tables(out, mainNode, lookupList, subs, path);
                // Taken off again so that the path holds just the enclosing lookups. A later
                // record of the same context may then expand the same lookup once more, since
                // repetition side by side is no cycle.
                path.pop_back();
            }
            break;
        }
        default: break;
        }
        out += QStringLiteral("</li>\n");
    }
}

// Writes the three glyph sequences of one format 3 context as list items, then the lookups it
// applies. The caller supplies the surrounding ul.
void gsub6Fmt3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &substitution,
               ChainPath &path)
{
    // One row for each sequence: the node name below the substitution, the opening text, the text
    // for an empty sequence, and whether the columns run backwards. The title leaves its li open
    // and the loop closes it, while the empty text is a complete item.
    struct Part
    {
        const char *name;
        const char *title;
        const char *empty;
        bool back;
    };
    // QT_TRANSLATE_NOOP just marks the strings for extraction; the translation happens at
    // QObject::tr in the loop. The context given here has to remain QObject, or that lookup would
    // not find the translations.
    static const Part parts[] = {
        {"Backtrack", QT_TRANSLATE_NOOP("QObject", "<li><i>backtrack sequence:</i><br />\n"),
         QT_TRANSLATE_NOOP("QObject", "<li><i>backtrack sequence is empty</i><br /></li>\n"), true},
        {"Input", QT_TRANSLATE_NOOP("QObject", "<li><i>input sequence:</i><br />\n"),
         QT_TRANSLATE_NOOP("QObject", "<li><i>input sequence is empty</i><br /></li>\n"), false},
        {"Lookahead", QT_TRANSLATE_NOOP("QObject", "<li><i>lookahead sequence:</i><br />\n"),
         QT_TRANSLATE_NOOP("QObject", "<li><i>lookahead sequence is empty</i><br /></li>\n"), false},
    };
    for (const Part &p : parts) {
        // The table goes into a string of its own because the text before it depends on whether
        // there turns out to be a table at all.
        QString table;
        const bool written = p.back ? reportGSUBLut6Fmt3BackTable(table, mainNode, substitution, p.name)
                                    : reportGSUBLut6Fmt3ForthTable(table, mainNode, substitution, p.name);
        if (written)
            out += QObject::tr(p.title) + table + QStringLiteral("</li>");
        else
            out += QObject::tr(p.empty);
    }
    gsub6Lookups(out, mainNode, lookupList, substitution, path);
}

// Writes the format 3 contexts of a subtable list, both for the reported lookup and for nested
// ones. The items are gathered first so that a lookup without such a subtable does not leave an
// empty ul behind.
void gsub6Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables,
                 ChainPath &path)
{
    QString collected;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        bool ok = false;
        // The order of the two tests matters: the call on the left sets ok before the right side
        // reads it. Swapped, ok would still be false and each subtable would be skipped.
        if (listInt(subtables, i, "SubstFormat", &ok) != 3 || !ok)
            continue;
        // The number is the index of the subtable, not a running count. With subtable formats 3,
        // 1, 3 the report shows context 0 and context 2.
        collected += QObject::tr("<li><b>context %1:</b><br /></li>\n").arg(i);
        QZYNffXNode substitution = childHandle(subtables, i, "Substitution");
        gsub6Fmt3(collected, mainNode, lookupList, substitution, path);
    }
    if (!collected.isEmpty())
        out += QStringLiteral("<ul>") + collected + QStringLiteral("</ul>");
}

// The lookup that holds a subtable list, from the list's path; the start
// of the path of chaining lookups being written.
ChainPath pathOfSubtables(const QZYNffXNode &subtables)
{
    // The number after the hash is the index of the lookup: a path containing
    // LookupList#12/SubTable gives a chain path that holds 12. A context of lookup 12 that applies
    // lookup 12 is then recognised at once. Without a match the path starts empty and the
    // enclosing lookup is not known to the cycle test.
    static const QRegularExpression re(QStringLiteral("LookupList#([0-9]+)/SubTable"));
    const QRegularExpressionMatch m =
        re.match(QString::fromLatin1(static_cast<const char *>(subtables.path())));
    ChainPath path;
    if (m.hasMatch())
        path.push_back(m.captured(1).toUInt());
    return path;
}

// The sequence table of a context: columns in the given order.
bool sequenceTable(QString &out, QZYNffXNode &mainNode, QZYNffXNode &substitution, const char *name, bool back)
{
    QZYNffXNode positions = substitution + name;
    if (!positions.listNode())
        return false;
    const unsigned n = countOf(positions);
    if (n == 0)
        return false;
    out += QStringLiteral("<table><tr>");
    // With back set and three positions the columns read 2, 1, 0. OpenType counts a backtrack
    // sequence away from the input, so the reversed order shows the glyphs as they stand in the
    // text. The loop for the cells has to use the same mapping, or headings and cells would no
    // longer agree.
    for (unsigned k = 0; k < n; ++k)
        out += QObject::tr("<td><b>position %1</b></td>").arg(back ? n - 1 - k : k);
    out += QStringLiteral("</tr>\n<tr>");
    for (unsigned k = 0; k < n; ++k) {
        const unsigned position = back ? n - 1 - k : k;
        out += QStringLiteral("<td>");
        QZYNffXNode coverage = childHandle(positions, position, "Coverage");
        QString separator;
        const unsigned m = countOf(coverage);
        // The separator stays empty until a glyph has been written, so unreadable entries at the
        // start leave no blank line. The breaks matter later too: reportPages can cut a very long
        // cell at one of them.
        for (unsigned g = 0; g < m; ++g)
            if (reportGID(out, separator, mainNode, coverage, g, "GID"))
                separator = QStringLiteral("<br />");
        out += QStringLiteral("</td>");
    }
    out += QStringLiteral("</tr>\n</table>");
    return true;
}

// The glyph texts of the elements of a list below element e, ", " between.
void glyphTexts(QString &out, QZYNffXNode &mainNode, QZYNffXNode &list, uint32_t e, const char *name)
{
    QZYNffXNode items = childHandle(list, e, name);
    QString separator;
    const unsigned n = countOf(items);
    for (unsigned k = 0; k < n; ++k)
        if (reportGID(out, separator, mainNode, items, k, "GID"))
            separator = QStringLiteral(", ");
}

} // namespace

// ---------------------------------------------------------------- the page

void reportLayout(QString &out, const char *tableTag, QZYNffXNode &mainNode, QZYNffXNode &scriptList,
                  QZYNffXNode &featureList, QZYNffXNode &lookupList, QZYNffXNode &langSysList, uint32_t scriptIndex,
                  uint32_t featureIndex, uint32_t lookupIndex, uint32_t langSysIndex)
{
    const QString title = tableTag ? QObject::tr("'%1' Table Report").arg(esc(QString::fromLatin1(tableTag)))
                                   : QObject::tr("no layout table selected");
    out = QStringLiteral("<html>\n<head>\n<title>") + title + QStringLiteral("</title>\n</head>\n<body>\n<h1>") + title +
          QStringLiteral("</h1>\n");
    if (tableTag) {
        out += QStringLiteral("<ul>\n");
        reportScript(out, scriptList, scriptIndex);
        reportLanguageSystem(out, langSysList, langSysIndex);
        reportFeature(out, featureList, featureIndex);
        reportLookup(out, featureList, lookupList, lookupIndex);
        reportSubTables(out, tableTag, mainNode, lookupList, lookupIndex);
        out += QStringLiteral("</ul>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
}

void reportScript(QString &out, QZYNffXNode &scriptList, uint32_t index)
{
    out += QStringLiteral("<li>");
    if (index == QZYNff::NoIndex)
        out += QObject::tr("<b>script:</b> <i>not specified</i>");
    else
        out += QObject::tr("<b>script:</b> (index=%1) ").arg(index) + esc(listText(scriptList, index, "ScriptTag")) +
               QStringLiteral(", ") + esc(listComment(scriptList, index));
    out += QStringLiteral("</li>\n");
}

// The index is shifted by one against the list: 0 means the default language system and 3 means
// element 2, which is also the number shown. NoIndex has to be tested first, as the last branch
// would take it for an element.
void reportLanguageSystem(QString &out, QZYNffXNode &langSysList, uint32_t index)
{
    out += QStringLiteral("<li>");
    if (index == QZYNff::NoIndex)
        out += QObject::tr("<b>language system:</b> <i>not specified</i>");
    else if (index == 0)
        out += QObject::tr("<b>language system:</b> <i>default</i>");
    else
        out += QObject::tr("<b>language system:</b> (index=%1) ").arg(index - 1) +
               esc(listText(langSysList, index - 1, "LangSysTag")) + QStringLiteral(", ") +
               esc(listComment(langSysList, index - 1));
    out += QStringLiteral("</li>\n");
}

void reportFeature(QString &out, QZYNffXNode &featureList, uint32_t index)
{
    out += QStringLiteral("<li>");
    if (index == QZYNff::NoIndex)
        out += QObject::tr("<b>feature:</b> <i>not specified</i>");
    else
        out += QObject::tr("<b>feature:</b> (index=%1) ").arg(index) + esc(listText(featureList, index, "FeatureTag")) +
               QStringLiteral(", ") + esc(listComment(featureList, index));
    out += QStringLiteral("</li>\n");
}

// Writes the index, type and comment of the lookup and the features that use it. The lookup's own
// tables follow as a separate item from reportSubTables.
void reportLookup(QString &out, QZYNffXNode &featureList, QZYNffXNode &lookupList, uint32_t index)
{
    out += QStringLiteral("<li>");
    if (index == QZYNff::NoIndex) {
        out += QObject::tr("<b>lookup:</b> <i>not specified</i>") + QStringLiteral("</li>\n");
        return;
    }
    const int type = listInt(lookupList, index, "LookupType");
    out += QObject::tr("<b>lookup:</b> (index=%1,type=%2) ").arg(index).arg(type);
    out += esc(listComment(lookupList, index));
    reportLookupReferences(out, featureList, index);
    out += QStringLiteral("</li>\n");
}

// Features point to lookups and not the other way round, so this goes through the index list of
// each feature to find the ones naming this lookup. A feature that names it twice is listed twice.
// Lookups reached just through a chaining context count as not directly referred to.
void reportLookupReferences(QString &out, QZYNffXNode &featureList, uint32_t lookupIndex)
{
    QString collected, separator;
    const unsigned n = countOf(featureList);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode indexes = childHandle(featureList, i, "LookupIndex");
        const unsigned m = countOf(indexes);
        for (unsigned k = 0; k < m; ++k) {
            bool ok = false;
            const int x = listInt(indexes, k, "Index", &ok);
            // The flag is needed beside the comparison, since a number that could not be read
            // might otherwise pass for a real index.
            if (!ok || uint32_t(x) != lookupIndex)
                continue;
            collected += separator + QStringLiteral("(%1) ").arg(i) + esc(listText(featureList, i, "FeatureTag"));
            separator = QStringLiteral(", ");
        }
    }
    out += QStringLiteral(",<br />");
    if (collected.isEmpty())
        out += QObject::tr("not directly refered to by any feature.");
    else
        out += QObject::tr("refered to by features: ") + collected + QStringLiteral(".");
}

// Chooses the report by table and lookup type, as the same type number means different things in
// GPOS and GSUB. Tags other than these two add nothing to the page, and a type without a report
// gets an item saying so.
void reportSubTables(QString &out, const char *tableTag, QZYNffXNode &mainNode, QZYNffXNode &lookupList,
                     uint32_t lookupIndex)
{
    const int type = listInt(lookupList, lookupIndex, "LookupType");
    QZYNffXNode subtables = childHandle(lookupList, lookupIndex, "SubTable");
    if (!subtables.listNode())
        return;
    // Held as a QByteArray so that the comparisons below look at the characters; comparing the
    // plain pointers would compare addresses.
    const QByteArray tag(tableTag ? tableTag : "");
    if (tag == "GPOS") {
        switch (type) {
        case 1: reportGPOSLut1(out, mainNode, subtables); break;
        case 2: reportGPOSLut2(out, mainNode, subtables); break;
        // Mark-to-base and mark-to-mark attachment have the same layout and differ in node names
        // and titles, so one function serves both and is given the type.
        case 4:
        case 6: reportGPOSLut46(type, out, mainNode, subtables); break;
        case 5: reportGPOSLut5(out, mainNode, subtables); break;
        default: out += QObject::tr("<li><i>Sorry, no report available for GPOS lookup type %1.</i></li>").arg(type); break;
        }
    } else if (tag == "GSUB") {
        switch (type) {
        case 1: reportGSUBLut1(out, mainNode, subtables); break;
        case 3: reportGSUBLut3(out, mainNode, subtables); break;
        case 4: reportGSUBLut4(out, mainNode, subtables); break;
        case 6: reportGSUBLut6(out, mainNode, lookupList, subtables); break;
        default: out += QObject::tr("<li><i>Sorry, no report available for GSUB lookup type %1.</i></li>").arg(type); break;
        }
    }
}

// ---------------------------------------------------------------- framed items

namespace {

// The li opened here is closed by the caller after its table. The functions that use it add the
// frame to a Table function, which can also be used without one.
QString positioningOpening()
{
    return QStringLiteral("<li><b>") + QObject::tr("positioning table:") + QStringLiteral("</b><br />\n");
}

QString substitutionOpening()
{
    return QStringLiteral("<li>") + QObject::tr("<b>substitution table:</b><br />\n");
}

} // namespace

void reportGPOSLut1(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += positioningOpening();
    reportGPOSLut1Table(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

void reportGPOSLut2(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += positioningOpening();
    reportGPOSLut2Table(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

void reportGPOSLut46(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += positioningOpening();
    reportGPOSLut46Tables(lookupType, out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

void reportGPOSLut5(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += positioningOpening();
    reportGPOSLut5Tables(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

// Frame for the reported lookup itself. The table function it calls is also used by gsub6Lookups,
// inside the item of a chaining record.
void reportGSUBLut1(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += substitutionOpening();
    reportGSUBLut1Table(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

void reportGSUBLut3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += substitutionOpening();
    reportGSUBLut3Table(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

void reportGSUBLut4(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += substitutionOpening();
    reportGSUBLut4Table(out, mainNode, subtables);
    out += QStringLiteral("</li>\n");
}

// Unlike the other substitution reports this one needs the lookup list, because its contexts name
// further lookups by index.
void reportGSUBLut6(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables)
{
    out += QStringLiteral("<li><b>") + QObject::tr("substitution table:") + QStringLiteral("</b><br />\n");
    reportGSUBLut6Tables(out, mainNode, lookupList, subtables);
    out += QStringLiteral("</li>\n");
}

// ---------------------------------------------------------------- tables

void reportGPOSLut1Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QObject::tr("<table><tr><td><b>#</b></td><td><b>glyph</b></td><td><b>positioning</b></td></tr>\n");
    // Rows are numbered through all subtables: if the first has three glyphs, the second starts at
    // row 3. Skipped subtables use up no numbers.
    unsigned row = 0;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        bool ok = false;
        const int format = listInt(subtables, i, "PosFormat", &ok);
        // Both formats are read from the same GIDValues list, so one loop covers them. A subtable
        // with an unreadable or different format is passed over.
        if (!ok || (format != 1 && format != 2))
            continue;
        QZYNffXNode values = childHandle(subtables, i, "Positioning/GIDValues");
        const unsigned m = countOf(values);
        for (unsigned e = 0; e < m; ++e, ++row) {
            out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(row) + glyphCell(mainNode, values, e, "GID") +
                   QStringLiteral("</td><td>");
            QString separator;
            reportValueRecord(out, separator, QStringLiteral(", "), values, e, "XPlc", "YPlc", "XAdv", "YAdv");
            out += QStringLiteral("</td></tr>\n");
        }
    }
    out += QStringLiteral("</table>");
}

// Lists single glyph pairs, which is what format 1 of a pair adjustment holds. Subtables of other
// formats add no rows.
void reportGPOSLut2Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QObject::tr("<table><tr><td><b>#</b></td><td><b>glyph 1</b></td><td><b>glyph 2</b></td><td><b>positioning</b></td>"
              "</tr>\n");
    unsigned row = 0;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        bool ok = false;
        if (listInt(subtables, i, "PosFormat", &ok) != 1 || !ok)
            continue;
        QZYNffXNode pairs = childHandle(subtables, i, "Positioning/GIDPairValues");
        const unsigned m = countOf(pairs);
        for (unsigned e = 0; e < m; ++e, ++row) {
            out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(row) + glyphCell(mainNode, pairs, e, "GID1") +
                   QStringLiteral("</td><td>") + glyphCell(mainNode, pairs, e, "GID2") + QStringLiteral("</td><td>");
            // One separator serves both value records, so the second goes on where the first
            // stopped. With XAdv1 at -40 and XPlc2 at 10 the cell reads XAdv1=-40, XPlc2=10; if
            // the first record is all zero, the cell starts directly with the second.
            QString separator;
            const QString next = QStringLiteral(", ");
            reportValueRecord(out, separator, next, pairs, e, "XPlc1", "YPlc1", "XAdv1", "YAdv1");
            reportValueRecord(out, separator, next, pairs, e, "XPlc2", "YPlc2", "XAdv2", "YAdv2");
            out += QStringLiteral("</td></tr>\n");
        }
    }
    out += QStringLiteral("</table>");
}

void reportGPOSLut46Tables(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    // Type 4 selects the base names; any other value is treated as mark-to-mark. This choice has
    // to agree with the one in reportGPOSBaseArray, which receives the same type.
    const bool base = lookupType == 4;
    out += QStringLiteral("<ul>");
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode array = childHandle(subtables, i, base ? "Positioning/MarkArray" : "Positioning/Mark1Array");
        out += QStringLiteral("<li><b>") + (base ? QObject::tr("mark array:") : QObject::tr("mark 1 array:")) +
               QStringLiteral("</b><br />\n");
        reportGPOSMarkArray(base ? QObject::tr("mark") : QObject::tr("mark 1"), out, mainNode, array);
        array = childHandle(subtables, i, base ? "Positioning/BaseArray" : "Positioning/Mark2Array");
        out += QStringLiteral("</li>\n<li><b>") + (base ? QObject::tr("base array:") : QObject::tr("mark 2 array:")) +
               QStringLiteral("</b><br />\n");
        reportGPOSBaseArray(lookupType, out, mainNode, array);
        out += QStringLiteral("</li>\n");
    }
    out += QStringLiteral("</ul>");
}

// Same form as the mark-to-base report, but the second array is nested one level deeper: ligature,
// component, anchor.
void reportGPOSLut5Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QStringLiteral("<ul>");
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode array = childHandle(subtables, i, "Positioning/MarkArray");
        out += QStringLiteral("<li><b>") + QObject::tr("mark array:") + QStringLiteral("</b><br />\n");
        reportGPOSMarkArray(QObject::tr("mark"), out, mainNode, array);
        array = childHandle(subtables, i, "Positioning/LigatureArray");
        out += QStringLiteral("</li>\n<li><b>") + QObject::tr("ligature array:") + QStringLiteral("</b><br />\n");
        reportGPOSLigatureArray(out, mainNode, array);
        out += QStringLiteral("</li>\n");
    }
    out += QStringLiteral("</ul>");
}

namespace {

// Opens the table and writes its heading row; the caller closes the table. The titles go in as
// HTML without escaping, so pass fixed texts or escaped ones. reportPages repeats this first row
// when it cuts the table.
QString headerCells(const QStringList &titles)
{
    QString out = QStringLiteral("<table><tr><td><b>#</b></td>");
    for (const QString &t : titles)
        out += QStringLiteral("<td><b>") + t + QStringLiteral("</b></td>");
    return out + QStringLiteral("</tr>\n");
}

QString anchorText(QZYNffXNode &anchors, uint32_t a)
{
    QString text, separator;
    reportAnchor(text, separator, QStringLiteral(", "), anchors, a, "XCoord", "YCoord", "AnchPnt");
    return text;
}

} // namespace

// Writes one row for each mark, numbered by its element. If the glyph id cannot be read its cell
// stays empty and the row is kept, so the numbers still match the array.
void reportGPOSMarkArray(const QString &glyphColumn, QString &out, QZYNffXNode &mainNode, QZYNffXNode &marks)
{
    out += headerCells({glyphColumn, QObject::tr("class"), QObject::tr("anchor")});
    const unsigned n = countOf(marks);
    for (unsigned i = 0; i < n; ++i) {
        out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(i);
        reportGID(out, QString(), mainNode, marks, i, "GID");
        out += QStringLiteral("</td><td>") + esc(listText(marks, i, "Class")) + QStringLiteral("</td><td>") +
               anchorText(marks, i) + QStringLiteral("</td></tr>\n");
    }
    out += QStringLiteral("</table>");
}

// Writes one row for each anchor, with the number and glyph shown on the first row of a base. A
// base with three anchors gives one full row and two whose first cells are blank. A base without
// anchors gives no row, so numbers can be missing from the first column.
void reportGPOSBaseArray(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &bases)
{
    out += headerCells({lookupType == 4 ? QObject::tr("base") : QObject::tr("mark 2"), QObject::tr("class"), QObject::tr("anchor")});
    const char *anchorList = lookupType == 4 ? "BaseAnchor" : "Mark2Anchor";
    const unsigned n = countOf(bases);
    for (unsigned i = 0; i < n; ++i) {
        QString index = QString::number(i), glyph;
        reportGID(glyph, QString(), mainNode, bases, i, "GID");
        QZYNffXNode anchors = childHandle(bases, i, anchorList);
        const unsigned m = countOf(anchors);
        for (unsigned a = 0; a < m; ++a) {
            out += QStringLiteral("<tr><td><b>") + index + QStringLiteral("</b></td><td>") + glyph +
                   QStringLiteral("</td><td>") + esc(listText(anchors, a, "Class")) + QStringLiteral("</td><td>") +
                   anchorText(anchors, a) + QStringLiteral("</td></tr>\n");
            // Cleared after the first row has used them, not before, so that following anchors of
            // the same glyph show blank cells.
            index.clear();
            glyph.clear();
        }
    }
    out += QStringLiteral("</table>");
}

void reportGPOSLigatureArray(QString &out, QZYNffXNode &mainNode, QZYNffXNode &ligatures)
{
    out += headerCells({QObject::tr("ligature"), QObject::tr("component"), QObject::tr("class"), QObject::tr("anchor")});
    const unsigned n = countOf(ligatures);
    for (unsigned i = 0; i < n; ++i) {
        QString index = QString::number(i), glyph;
        reportGID(glyph, QString(), mainNode, ligatures, i, "GID");
        QZYNffXNode components = childHandle(ligatures, i, "Component");
        const unsigned m = countOf(components);
        for (unsigned c = 0; c < m; ++c) {
            // Set again for each component, while index and glyph are set once for the ligature. A
            // ligature with two components of two anchors each shows its glyph on row one and its
            // component numbers on rows one and three.
            QString component = QString::number(c);
            QZYNffXNode anchors = childHandle(components, c, "LigatureAnchor");
            const unsigned k = countOf(anchors);
            for (unsigned a = 0; a < k; ++a) {
                out += QStringLiteral("<tr><td><b>") + index + QStringLiteral("</b></td><td>") + glyph +
                       QStringLiteral("</td><td>") + component + QStringLiteral("</td><td>") +
                       esc(listText(anchors, a, "Class")) + QStringLiteral("</td><td>") + anchorText(anchors, a) +
                       QStringLiteral("</td></tr>\n");
                index.clear();
                glyph.clear();
                component.clear();
            }
        }
    }
    out += QStringLiteral("</table>");
}

// Reads the pairs of each subtable without looking at its format, and numbers them through all
// subtables. An id that cannot be read shows as glyph 0, because glyphCell is used here and not
// reportGID.
void reportGSUBLut1Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QObject::tr("<table><tr><td><b>#</b></td><td><b>replace glyph</b></td><td><b>with glyph</b></td></tr>\n");
    unsigned row = 0;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode subs = childHandle(subtables, i, "Substitution");
        const unsigned m = countOf(subs);
        for (unsigned e = 0; e < m; ++e, ++row)
            out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(row) + glyphCell(mainNode, subs, e, "GID") +
                   QStringLiteral("</td><td>") + glyphCell(mainNode, subs, e, "SUB") + QStringLiteral("</td></tr>\n");
    }
    out += QStringLiteral("</table>");
}

void reportGSUBLut3Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QObject::tr("<table><tr><td><b>#</b></td><td><b>glyph</b></td><td><b>alternatives</b></td></tr>\n");
    unsigned row = 0;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode subs = childHandle(subtables, i, "Substitution");
        const unsigned m = countOf(subs);
        for (unsigned e = 0; e < m; ++e, ++row) {
            out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(row);
            reportGID(out, QString(), mainNode, subs, e, "GID");
            out += QStringLiteral("</td><td>");
            // Puts the alternatives of one glyph into a single cell, separated by commas, so the
            // table keeps one row for each replaced glyph.
            glyphTexts(out, mainNode, subs, e, "Alternate");
            out += QStringLiteral("</td></tr>\n");
        }
    }
    out += QStringLiteral("</table>");
}

void reportGSUBLut4Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables)
{
    out += QObject::tr("<table><tr><td><b>#</b></td><td><b>ligature</b></td><td><b>components</b></td></tr>\n");
    unsigned row = 0;
    const unsigned n = countOf(subtables);
    for (unsigned i = 0; i < n; ++i) {
        QZYNffXNode subs = childHandle(subtables, i, "Substitution");
        const unsigned m = countOf(subs);
        for (unsigned e = 0; e < m; ++e, ++row) {
            out += QStringLiteral("<tr><td><b>%1</b></td><td>").arg(row);
            reportGID(out, QString(), mainNode, subs, e, "LigGlyph");
            out += QStringLiteral("</td><td>");
            glyphTexts(out, mainNode, subs, e, "Component");
            out += QStringLiteral("</td></tr>\n");
        }
    }
    out += QStringLiteral("</table>");
}

// The path starts with the lookup that owns these subtables, so a context that applies its own
// lookup is not expanded a second time.
void reportGSUBLut6Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables)
{
    ChainPath path = pathOfSubtables(subtables);
    gsub6Tables(out, mainNode, lookupList, subtables, path);
}

void reportGSUBLut6Fmt3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &substitution)
{
    ChainPath path = pathOfSubtables(substitution);
    gsub6Fmt3(out, mainNode, lookupList, substitution, path);
}

// The columns run from the highest position down to 0, the reverse of
// reportGSUBLut6Fmt3ForthTable. False means that nothing was written.
bool reportGSUBLut6Fmt3BackTable(QString &out, QZYNffXNode &mainNode, QZYNffXNode &substitution,
                                 const char *sequenceName)
{
    return sequenceTable(out, mainNode, substitution, sequenceName, true);
}

bool reportGSUBLut6Fmt3ForthTable(QString &out, QZYNffXNode &mainNode, QZYNffXNode &substitution,
                                  const char *sequenceName)
{
    return sequenceTable(out, mainNode, substitution, sequenceName, false);
}

void reportGSUBLut6Fmt3Lookups(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList,
                               QZYNffXNode &substitution)
{
    ChainPath path = pathOfSubtables(substitution);
    gsub6Lookups(out, mainNode, lookupList, substitution, path);
}

// ---------------------------------------------------------------- fields

bool reportGID(QString &out, const QString &separator, QZYNffXNode &mainNode, QZYNffXNode &list, uint32_t element,
               const char *field)
{
    bool ok = false;
    const int g = listInt(list, element, field, &ok);
    if (!ok)
        return false;
    out += separator + QStringLiteral("(%1) ").arg(g) + esc(glyphName(mainNode, uint32_t(g)));
    return true;
}

// Zero is left out because it moves nothing: an XAdv of -50 gives XAdv=-50, an XAdv of 0 gives no
// text. The field name doubles as the label and is not escaped, so it has to be a plain fixed
// name.
bool reportValue(QString &out, const QString &separator, QZYNffXNode &list, uint32_t element, const char *field)
{
    const int v = listInt(list, element, field);
    if (v == 0)
        return false;
    out += separator + QLatin1String(field) + QLatin1Char('=') + QString::number(v);
    return true;
}

// Differs from reportValue in that 0 is a real point number and has to be shown, so ok tells
// whether there is a point. The value 0xFFFF is read as no point.
bool reportPoint(QString &out, const QString &separator, QZYNffXNode &list, uint32_t element, const char *field)
{
    bool ok = false;
    const int v = listInt(list, element, field, &ok);
    if (!ok || v == 0xFFFF)
        return false;
    out += separator + QLatin1String(field) + QLatin1Char('=') + QString::number(v);
    return true;
}

// Writes the nonzero values of one record. The separator belongs to the caller and changes to next
// after the first value written, so several records can share one run of text.
void reportValueRecord(QString &out, QString &separator, const QString &next, QZYNffXNode &list, uint32_t element,
                       const char *xPlacement, const char *yPlacement, const char *xAdvance, const char *yAdvance)
{
    for (const char *field : {xPlacement, yPlacement, xAdvance, yAdvance})
        if (reportValue(out, separator, list, element, field))
            separator = next;
}

// Coordinates of zero are left out like other values: an anchor at 120, 0 without a point reads
// XCoord=120, and one at 0, 0 leaves the cell empty.
void reportAnchor(QString &out, QString &separator, const QString &next, QZYNffXNode &list, uint32_t element,
                  const char *x, const char *y, const char *point)
{
    if (reportValue(out, separator, list, element, x))
        separator = next;
    if (reportValue(out, separator, list, element, y))
        separator = next;
    if (reportPoint(out, separator, list, element, point))
        separator = next;
}

// The result is plain text, so callers escape it. The cast gives null when the main node is
// missing or of another class, and the name is then made from the number, such as GID12.
QString glyphName(QZYNffXNode &mainNode, uint32_t gid)
{
    QZYNffOTFMainNode *main = qobject_cast<QZYNffOTFMainNode *>(mainNode.node());
    if (!main)
        return QStringLiteral("GID%1").arg(gid);
    QString name;
    main->printGlyphName(name, gid, false);
    return name;
}

// ---------------------------------------------------------------- pages of a long page

namespace {

// A tag that is open at the current place of the scan. The text is kept as it stands in the page
// so that reopening restores its attributes too. The heading fields are offsets into the page,
// with -1 for not seen yet.
struct OpenTag
{
    QString name, text;
    int headingEnd = -1; // a table: the end of its first row (its heading)
    int headingStart = -1;
};

// Builds the line put at the top and bottom of each page. Page 1 has no links backwards and the
// last page none forwards. The form of the link target has to match the pattern in
// reportPageOfLink.
QString pageLinks(int page, int pages)
{
    auto link = [](int to, const QString &text) {
        return QStringLiteral("<a href=\"#report-page-%1\">%2</a>").arg(to).arg(text);
    };
    QString line = QStringLiteral("<p>") + QObject::tr("page %1 of %2").arg(page).arg(pages);
    if (page > 1)
        line += QStringLiteral(" &nbsp; ") + link(1, QObject::tr("first")) + QStringLiteral(" &nbsp; ") +
                link(page - 1, QObject::tr("previous"));
    if (page < pages)
        line += QStringLiteral(" &nbsp; ") + link(page + 1, QObject::tr("next")) + QStringLiteral(" &nbsp; ") +
                link(pages, QObject::tr("last"));
    return line + QStringLiteral("</p>\n");
}

} // namespace

// Returns the page as it is when the limit is not positive, the text is short enough, or the
// expected head or end is missing. The limit is where cutting starts to be allowed, not a maximum:
// a part runs on to the next suitable place, and the repeated head, links and reopened tags are
// not counted.
QStringList reportPages(const QString &page, int limit)
{
    const QString bodyEnd = QStringLiteral("</body>\n</html>\n");
    const int headEnd = page.indexOf(QStringLiteral("</h1>\n"));
    if (limit <= 0 || page.size() <= limit || headEnd < 0 || !page.endsWith(bodyEnd))
        return QStringList{page};
    // The 6 is the length of the h1 end tag with its newline, so the body starts right behind the
    // heading. Everything before it is repeated on each page.
    const int bodyStart = headEnd + 6, bodyStop = page.size() - bodyEnd.size();
    const QString head = page.left(bodyStart);
    // The parts: from begin to end of the page, opened by the tags open at
    // begin (with the table's heading) and closed by those open at end.
    struct Part
    {
        int begin, end;
        QString open, close;
    };
    std::vector<Part> parts;
    std::vector<OpenTag> stack;
    QString opening;
    int begin = bodyStart;
    // Just the tags that can be open at a cut are followed. Others, such as b and i, are not
    // tracked and would not be closed, so they must not span a row end inside a table or a line
    // break inside a cell.
    static const QRegularExpression tag(QStringLiteral("<(/?)(ul|li|table|tr|td|br)\\b[^>]*>"));
    // A cut between begin and end, the next part from next on: the tags
    // open there closed, and opened again (a table with its heading row)
    // before the next part.
    auto cutAt = [&](int end, int next) {
        QString close, open;
        // Closing tags are taken from the innermost outwards, reopened ones from the outermost
        // inwards. For a cut inside a cell this closes td, tr, table and the lists around them.
        for (auto t = stack.rbegin(); t != stack.rend(); ++t)
            close += QStringLiteral("</") + t->name + QStringLiteral(">");
        for (const OpenTag &t : stack) {
            open += t.text;
            if (t.name == QLatin1String("table") && t.headingStart >= 0 && t.headingEnd > t.headingStart)
                open += page.mid(t.headingStart, t.headingEnd - t.headingStart);
        }
        // The part is stored with the old begin and opening; both are then replaced for the part
        // that follows, so this order has to stay.
        parts.push_back(Part{begin, end, opening, close + QStringLiteral("\n")});
        opening = open;
        begin = next;
    };
    QRegularExpressionMatchIterator it = tag.globalMatch(page, bodyStart);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() >= bodyStop)
            break;
        const QString name = m.captured(2);
        if (name == QLatin1String("br")) {
            // A cell of thousands of glyphs (a coverage of a chaining
            // context) is cut between two of its lines.
            if (!stack.empty() && stack.back().name == QLatin1String("td") && m.capturedStart() - begin >= limit)
                cutAt(m.capturedStart(), m.capturedEnd());
            continue;
        }
        if (m.captured(1).isEmpty()) {
            // The first row opened directly in a table is taken as its heading. This is noted
            // before the tr is pushed, while the table is still on top of the stack.
            if (name == QLatin1String("tr") && !stack.empty() && stack.back().name == QLatin1String("table") &&
                stack.back().headingStart < 0)
                stack.back().headingStart = m.capturedStart();
            stack.push_back(OpenTag{name, m.captured(0)});
            continue;
        }
        // An end tag also ends inner tags that were left open, so the stack is taken down to the
        // tag of the same name.
        while (!stack.empty() && stack.back().name != name)
            stack.pop_back();
        if (stack.empty())
            continue;
        stack.pop_back();
        // From here on just the end of a row directly inside a table counts. The tr has been
        // popped already, so a cut now closes and reopens the table but not the finished row.
        if (name != QLatin1String("tr") || stack.empty() || stack.back().name != QLatin1String("table"))
            continue;
        OpenTag &table = stack.back();
        // The end of the first row completes the heading and is no place for a cut. Without this a
        // part could end with a heading and no row beneath it.
        if (table.headingEnd < 0) {
            table.headingEnd = m.capturedEnd();
            continue;
        }
        // Example: with a limit of 1000 and a part beginning at 200, a row ending at 1150 gives
        // 950 and the scan goes on; the next, ending at 1300, gives 1100 and the cut is made
        // there.
        if (m.capturedEnd() - begin >= limit)
            cutAt(m.capturedEnd(), m.capturedEnd());
    }
    // No suitable place was found, as in a long page without long tables, so the page goes back
    // unchanged and without links.
    if (parts.empty())
        return QStringList{page};
    // The last part needs no closing tags, since the rest of the page still contains the end tags
    // for everything its opening reopens.
    parts.push_back(Part{begin, bodyStop, opening, QString()});
    QStringList pages;
    const int n = int(parts.size());
    for (int i = 0; i < n; ++i) {
        const Part &p = parts[size_t(i)];
        const QString links = pageLinks(i + 1, n);
        pages << head + links + p.open + page.mid(p.begin, p.end - p.begin) + p.close + links + bodyEnd;
    }
    return pages;
}

// Gives the page number of a link made by pageLinks, or 0 for any other link; pages count from 1,
// so 0 is free for this. At most nine digits are accepted, which fits an int. The number is not
// compared with a page count here, so that is left to the caller.
int reportPageOfLink(const QString &link)
{
    static const QRegularExpression form(QStringLiteral("^#report-page-([1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch m = form.match(link);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace OTFReport
