// The HTML page about one lookup of a font's 'GPOS' or 'GSUB' table that
// the layout viewer shows in its Report tab: where the lookup was reached
// from (script, language system, feature), its index, type and the features
// that refer to it, and its subtables as tables of glyphs, values and
// anchors, chaining substitutions of format 3 with their sequences and the
// lookups they apply. Free functions without state, reading the font only
// through node handles; every text taken from the font is HTML-escaped.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class QZYNffXNode;

namespace OTFReport {

// Replaces out by the page. Indexes NoIndex: not specified; the language
// system index 0 is the script's default, k > 0 element k-1 of langSysList.
void reportLayout(QString &out, const char *tableTag, QZYNffXNode &mainNode, QZYNffXNode &scriptList,
                  QZYNffXNode &featureList, QZYNffXNode &lookupList, QZYNffXNode &langSysList, uint32_t scriptIndex,
                  uint32_t featureIndex, uint32_t lookupIndex, uint32_t langSysIndex);

void reportScript(QString &out, QZYNffXNode &scriptList, uint32_t index);
void reportLanguageSystem(QString &out, QZYNffXNode &langSysList, uint32_t index);
void reportFeature(QString &out, QZYNffXNode &featureList, uint32_t index);
void reportLookup(QString &out, QZYNffXNode &featureList, QZYNffXNode &lookupList, uint32_t index);
void reportLookupReferences(QString &out, QZYNffXNode &featureList, uint32_t lookupIndex);
void reportSubTables(QString &out, const char *tableTag, QZYNffXNode &mainNode, QZYNffXNode &lookupList,
                     uint32_t lookupIndex);

void reportGPOSLut1(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut2(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut46(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut5(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut1(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut4(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut6(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables);

void reportGPOSLut1Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut2Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut46Tables(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGPOSLut5Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut1Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut3Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut4Table(QString &out, QZYNffXNode &mainNode, QZYNffXNode &subtables);
void reportGSUBLut6Tables(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &subtables);

void reportGPOSMarkArray(const QString &glyphColumn, QString &out, QZYNffXNode &mainNode, QZYNffXNode &marks);
void reportGPOSBaseArray(int lookupType, QString &out, QZYNffXNode &mainNode, QZYNffXNode &bases);
void reportGPOSLigatureArray(QString &out, QZYNffXNode &mainNode, QZYNffXNode &ligatures);

void reportGSUBLut6Fmt3(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList, QZYNffXNode &substitution);
bool reportGSUBLut6Fmt3BackTable(QString &out, QZYNffXNode &mainNode, QZYNffXNode &substitution,
                                 const char *sequenceName);
bool reportGSUBLut6Fmt3ForthTable(QString &out, QZYNffXNode &mainNode, QZYNffXNode &substitution,
                                  const char *sequenceName);
void reportGSUBLut6Fmt3Lookups(QString &out, QZYNffXNode &mainNode, QZYNffXNode &lookupList,
                               QZYNffXNode &substitution);

bool reportGID(QString &out, const QString &separator, QZYNffXNode &mainNode, QZYNffXNode &list, uint32_t element,
               const char *field);
bool reportValue(QString &out, const QString &separator, QZYNffXNode &list, uint32_t element, const char *field);
bool reportPoint(QString &out, const QString &separator, QZYNffXNode &list, uint32_t element, const char *field);
// Separators: written before each field; after a field, separator becomes next.
void reportValueRecord(QString &out, QString &separator, const QString &next, QZYNffXNode &list, uint32_t element,
                       const char *xPlacement, const char *yPlacement, const char *xAdvance, const char *yAdvance);
void reportAnchor(QString &out, QString &separator, const QString &next, QZYNffXNode &list, uint32_t element,
                  const char *x, const char *y, const char *point);

// The glyph's name ("GID<g>" without a font main node), not escaped.
QString glyphName(QZYNffXNode &mainNode, uint32_t gid);

// The page cut into pages of about limit characters each, for a viewer
// that lays out one at a time: each holds the page's head and title, one
// part of the body cut between two rows of a table or two lines of a cell
// (the lists, table, row and cell open there taken up again on the next
// page, a table with its heading row) and, above and below, the line of
// links to the other pages ("#report-page-<n>", n from 1). A page no
// longer than limit, or one that has no place to cut, comes back whole.
QStringList reportPages(const QString &page, int limit);
// The page number of a link of that line, 0 for any other link.
int reportPageOfLink(const QString &link);

// How deep chaining lookups that a record applies are expanded inline.
constexpr int ChainingDepth = 4;

} // namespace OTFReport
