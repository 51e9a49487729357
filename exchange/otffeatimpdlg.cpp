/*
 * Lets the user choose which tables compiled from a feature file go into the font, and explains
 * under each box what taking it would do. confirmLayoutTables matches the compiled blocks to the
 * five boxes by tag, writes the effect lines, runs the dialog and reduces the caller's vector to
 * the checked tables. Most lines depend on one table alone and are written once by effectText. The
 * line for a GDEF that replaces the font's own depends on which other tables are taken, so
 * updateGdefEffect recomputes it by a trial join whenever the GPOS or GSUB box changes.
 */
#include "otffeatimpdlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <vector>

#include "qzynapplication.h"
#include "qzynffnode.h"
#include "qzynffotftabnode.h"
#include "qzynffvalue.h"
#include "ttlayoutjoin.h"
#include "ttmessage.h"
#include "zerozez.h"

// The position here is the index used for box(), m_effect and m_found; the code below relies on 1
// being GDEF, 2 GPOS and 3 GSUB.
const char *const OTFFeatureImportDialog::Tags[5] = {"BASE", "GDEF", "GPOS", "GSUB", "name"};

OTFFeatureImportDialog::OTFFeatureImportDialog(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    for (int i = 0; i < 5; ++i) {
        connect(box(i), SIGNAL(toggled(bool)), this, SLOT(updateAcceptable()));
        // The effect line, indented under its box; shown where it says something.
        m_effect[i] = new QLabel(this);
        m_effect[i]->setObjectName(QStringLiteral("m_effect_%1").arg(QLatin1String(Tags[i])));
        m_effect[i]->setWordWrap(true);
        m_effect[i]->setIndent(24);
        m_effect[i]->hide();
        // The index is looked up anew for each box, because every label inserted before it has
        // moved the later boxes down by one.
        ui.verticalLayout->insertWidget(ui.verticalLayout->indexOf(box(i)) + 1, m_effect[i]);
    }
    updateAcceptable();
}

QCheckBox *OTFFeatureImportDialog::box(int i) const
{
    QCheckBox *const boxes[5] = {ui.m_checkbox_BASE, ui.m_checkbox_GDEF, ui.m_checkbox_GPOS, ui.m_checkbox_GSUB,
                                 ui.m_checkbox_name};
    return i >= 0 && i < 5 ? boxes[i] : nullptr;
}

void OTFFeatureImportDialog::updateAcceptable()
{
    bool any = false;
    for (int i = 0; i < 5; ++i)
        any |= box(i)->isChecked();
    if (QPushButton *ok = ui.m_button_box->button(QDialogButtonBox::Ok))
        ok->setEnabled(any);
}

namespace {

// The last step of the clipboard's last block name.
const char *tagOf(const QZYNClipboard &c)
{
    // A name such as "a/b/GPOS" gives "GPOS", a name without a slash is its own tag, and a null
    // name gives an empty string, which matches none of the Tags.
    const char *name = c.dataname();
    if (!name)
        return "";
    const char *slash = strrchr(name, '/');
    return slash ? slash + 1 : name;
}

uint16_t be16(const QByteArray &b, int at)
{
    // Big-endian, as font data is: bytes 01 2C give 300. The casts keep a byte above 7F from being
    // sign-extended. The caller must have checked that both bytes lie inside the array.
    return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
}

// What 'GPOS' or 'GSUB' bytes register and hold: the feature tags of
// every language system together (a compiler shares one feature record
// among the language systems that have the same lookups, a font may hold
// one a language system: the records' count compares unlike things) and
// the lookups; false when a list lies outside the bytes.
bool layoutCounts(const QByteArray &b, int &features, int &lookups)
{
    const int n = b.size();
    // Each read below is preceded by this check. Offsets and counts are 16-bit values, so the sums
    // stay far inside an int.
    auto fits = [n](int at, int bytes) { return at >= 0 && bytes >= 0 && at + bytes <= n; };
    if (!fits(0, 10))
        return false;
    // The header's three offsets count from the start of the table.
    const int scriptList = be16(b, 4), featureList = be16(b, 6), lookupList = be16(b, 8);
    // A missing feature or lookup list makes the table unreadable here, while a missing script
    // list only means that no features are registered.
    if (featureList == 0 || lookupList == 0 || !fits(featureList, 2) || !fits(lookupList, 2))
        return false;
    // Set before the scripts are walked, so a false result can leave partial counts behind; they
    // are to be used only when the function returns true.
    lookups = be16(b, lookupList);
    const int featureCount = be16(b, featureList);
    features = 0;
    if (scriptList == 0)
        return true;
    if (!fits(scriptList, 2))
        return false;
    // The tag of feature index i; 0 when it lies outside.
    auto tag = [&](int i) -> uint32_t {
        // The list starts with a 2-byte count, then holds 6 bytes a record, a 4-byte tag and a
        // 2-byte offset: the record of index 3 is at featureList + 20.
        const int at = featureList + 2 + 6 * i;
        if (i >= featureCount || !fits(at, 4))
            return 0;
        return uint32_t(be16(b, at)) << 16 | be16(b, at + 2);
    };
    // Adds the distinct feature tags of the language system at this offset to the total: the
    // required feature's index is at +2, the count of the others at +4 and their indexes from +6.
    auto langSys = [&](int at) {
        if (!fits(at, 6))
            return false;
        std::vector<uint32_t> tags;
        const int required = be16(b, at + 2), count = be16(b, at + 4);
        if (!fits(at + 6, 2 * count))
            return false;
        // FFFF means that the language system has no required feature.
        if (required != 0xFFFF)
            tags.push_back(tag(required));
        for (int k = 0; k < count; ++k)
            tags.push_back(tag(be16(b, at + 6 + 2 * k)));
        // unique() drops only neighbouring duplicates, hence the sort. Indexes for kern, liga and
        // kern count as 2 features; a second language system with liga alone brings the total to
        // 3.
        std::sort(tags.begin(), tags.end());
        features += int(std::unique(tags.begin(), tags.end()) - tags.begin());
        return true;
    };
    const int scripts = be16(b, scriptList);
    if (!fits(scriptList + 2, 6 * scripts))
        return false;
    for (int s = 0; s < scripts; ++s) {
        // A script record is 6 bytes, tag then offset; the offset at +4 counts from the script
        // list, while those of the language systems below count from their script.
        const int script = scriptList + be16(b, scriptList + 2 + 6 * s + 4);
        if (!fits(script, 4))
            return false;
        const int defaultLang = be16(b, script), langs = be16(b, script + 2);
        // An offset of 0 means that the script has no default language system.
        if (defaultLang && !langSys(script + defaultLang))
            return false;
        if (!fits(script + 4, 6 * langs))
            return false;
        for (int l = 0; l < langs; ++l)
            if (!langSys(script + be16(b, script + 4 + 6 * l + 4)))
                return false;
    }
    return true;
}

// The font's counts as its table holds them now (edits included).
bool fontLayoutCounts(QZYNffNode *table, int &features, int &lookups)
{
    // A null node, or one of another class, gives a null cast and so false.
    auto *node = qobject_cast<QZYNffOTFTabNode *>(table);
    return node && layoutCounts(node->tableBytes(), features, lookups);
}

QString countsText(int features, int lookups)
{
    return OTFFeatureImportDialog::tr("lookups: %1, features of the language systems: %2").arg(lookups).arg(features);
}

} // namespace

namespace {

// The line's sentence on the other fonts of a collection that share the
// font's table of tag (empty: none).
QString sharingText(const char *tag, QZYNffNode *fontNode)
{
    // The sentence starts with a space because the callers append it directly to their own text.
    const QStringList sharing = ZEROzez::FontsSharing(fontNode, tag);
    if (sharing.isEmpty())
        return QString();
    const bool one = sharing.size() == 1, name = qstrcmp(tag, "name") == 0;
    const QString text =
        name ? (one ? OTFFeatureImportDialog::tr("Font %1 of the collection shares the font's 'name' table: it takes "
                                                 "the merged records too.")
                    : OTFFeatureImportDialog::tr("Fonts %1 of the collection share the font's 'name' table: they "
                                                 "take the merged records too."))
             : (one ? OTFFeatureImportDialog::tr("Font %1 of the collection shares the font's '%2' table: it takes "
                                                 "the imported one too.")
                    : OTFFeatureImportDialog::tr("Fonts %1 of the collection share the font's '%2' table: they take "
                                                 "the imported one too."));
    return QStringLiteral(" ") + text.arg(sharing.join(QStringLiteral(", ")), QString::fromLatin1(tag));
}

} // namespace

QString OTFFeatureImportDialog::effectText(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode)
{
    const QString text = effectTextAlone(tag, compiled, fontNode);
    // Sharing matters only where the font already has the table; one that is added new has no
    // other users.
    return text + (fontNode && fontNode->findNode(tag, 3) ? sharingText(tag, fontNode) : QString());
}

QString OTFFeatureImportDialog::effectTextAlone(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode)
{
    const QString t = QString::fromLatin1(tag);
    QZYNffNode *old = fontNode ? fontNode->findNode(tag, 3) : nullptr;
    if (t == QLatin1String("name")) {
        // The record count of a 'name' table is its second 16-bit field, at bytes 2 and 3; shorter
        // data counts as 0 records.
        const int records = compiled.size() >= 4 ? be16(compiled, 2) : 0;
        if (!old)
            return tr("The font has no 'name' table: the imported one (records: %1) is added.").arg(records);
        return tr("The imported records (%1) are merged into the font's 'name' table: the font's records of the same "
                  "name IDs are replaced, the others kept.")
            .arg(records);
    }
    const bool layout = t == QLatin1String("GPOS") || t == QLatin1String("GSUB");
    int nf = 0, nl = 0;
    // Empty for BASE and GDEF, and also for a GPOS or GSUB whose lists cannot be read; the texts
    // below then leave the counts out or say "unreadable".
    const QString imported = layout && layoutCounts(compiled, nf, nl) ? countsText(nf, nl) : QString();
    if (!old) {
        if (imported.isEmpty())
            return tr("The font has no '%1' table: the imported one is added.").arg(t);
        return tr("The font has no '%1' table: the imported one (%2) is added.").arg(t, imported);
    }
    // BASE and GDEF have no lookups to count, so they get the plain sentence. In
    // confirmLayoutTables a GDEF reaches this function only when the font has none of its own.
    if (!layout)
        return tr("The font's whole '%1' table is replaced by the imported one.").arg(t);
    int of = 0, ol = 0;
    const QString before = fontLayoutCounts(old, of, ol) ? countsText(of, ol) : QString();
    const QString loss = variationLoss(tag, fontNode);
    return tr("The font's whole '%1' table (%2) is replaced by the imported one (%3): features and lookups that "
              "the feature file does not hold are lost.")
               .arg(t, before.isEmpty() ? tr("unreadable") : before, imported.isEmpty() ? tr("unreadable") : imported) +
           (loss.isEmpty() ? QString() : QStringLiteral(" ") + loss);
}

QString OTFFeatureImportDialog::variationLoss(const char *tag, QZYNffNode *fontNode)
{
    auto *old = fontNode ? qobject_cast<QZYNffOTFTabNode *>(fontNode->findNode(tag, 3)) : nullptr;
    const bool gpos = std::strcmp(tag, "GPOS") == 0;
    // Empty means that there is nothing to report: no such table in the font, a tag other than
    // GPOS or GSUB, a table that does not read, or one without variation data.
    if (!old || (!gpos && std::strcmp(tag, "GSUB") != 0))
        return QString();
    const QByteArray b = old->tableBytes();
    uint32_t devices = 0, records = 0;
    if (!ttLayoutVariationData(reinterpret_cast<const uint8_t *>(b.constData()), uint32_t(b.size()), gpos, &devices,
                               &records) ||
        (!devices && !records))
        return QString();
    QStringList what;
    if (devices)
        what << tr("%1 device tables of variation indexes (its positions at other instances)").arg(devices);
    if (records)
        what << tr("its feature variations (%1 records)").arg(records);
    return tr("The font's variation data in it is lost: %1.").arg(what.join(tr(" and ")));
}

namespace {

// "a, b and c".
QString listed(const QStringList &parts)
{
    // Covers the short lists: none gives an empty text and one gives the part itself, so last()
    // below is reached only with two or more.
    if (parts.size() < 2)
        return parts.join(QString());
    return OTFFeatureImportDialog::tr("%1 and %2").arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")),
                                                        parts.last());
}

} // namespace

// Builds the GDEF line from a trial run: it joins the taken tables with the font's GDEF in memory,
// compares the result with the font's present GDEF and lists what would be lost, changed or
// gained. A refused join or an unreadable table ends it early with a sentence saying so.
QString OTFFeatureImportDialog::gdefEffectText(const std::vector<QZYNClipboard> &taken, QZYNffNode *fontNode,
                                               GdefOrigin origin)
{
    QString head = tr("The font's 'GDEF' table is replaced by the imported one");
    if (origin == GdefInferred)
        head += tr(", which the compiler inferred from the rules (the feature file has no GDEF block)");
    else if (origin == GdefClassesInferred)
        head += tr(", whose glyph classes the compiler inferred from the rules (the feature file's GDEF block "
                   "gives none)");
    head += QStringLiteral(".");
    // The tables' readers trace what they read: not the user's here.
    struct Quiet {
        // Setting the silent sink returns the previous one, and the destructor puts that back on
        // every return path below.
        TTMessageSink old = ttSetMessageSink(TTMessageSink{[](void *, int16_t, uint32_t, const char *) {}, nullptr});
        ~Quiet() { ttSetMessageSink(old); }
    } quiet;
    QByteArray after;
    QStringList notes;
    // Both inferred origins are passed as true, whether the whole GDEF or just its glyph classes
    // came from the compiler. A text that is not empty is the reason for a refusal.
    const QString refusal = ZEROzez::JoinedGdef(fontNode, taken, origin != GdefGiven, &after, &notes);
    if (!refusal.isEmpty())
        return head + QStringLiteral(" ") + tr("With the tables checked the import is refused: %1.").arg(refusal);
    auto *node = fontNode ? qobject_cast<QZYNffOTFTabNode *>(fontNode->findNode("GDEF", 3)) : nullptr;
    // Without a GDEF in the font this stays empty, and the comparison gets a null pointer with
    // length 0.
    const QByteArray before = node ? node->tableBytes() : QByteArray();
    GdefChanges c;
    if (ttGdefCompare(before.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(before.constData()),
                      uint32_t(before.size()),
                      after.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(after.constData()),
                      uint32_t(after.size()), &c) != 0)
        return head + QStringLiteral(" ") + tr("The font's 'GDEF' does not read: what it held is not known.");
    QStringList what;
    // Glyph classes, by the font's class.
    static const char *const kinds[5] = {QT_TRANSLATE_NOOP("OTFFeatureImportDialog", "glyphs of other classes"),
                                         QT_TRANSLATE_NOOP("OTFFeatureImportDialog", "base glyphs"),
                                         QT_TRANSLATE_NOOP("OTFFeatureImportDialog", "ligatures"),
                                         QT_TRANSLATE_NOOP("OTFFeatureImportDialog", "marks"),
                                         QT_TRANSLATE_NOOP("OTFFeatureImportDialog", "components")};
    QStringList lost;
    // Marks are named first and the remaining group last. With 2 of 40 marks and 5 of 200 base
    // glyphs affected the parts read "2 of its 40 marks" and "5 of its 200 base glyphs", which
    // listed() joins with "and".
    for (int k : {3, 1, 2, 4, 0})
        if (c.classLost[k])
            lost << tr("%1 of its %2 %3").arg(c.classLost[k]).arg(c.classes[k]).arg(tr(kinds[k]));
    // When the whole class definition goes, this one sentence replaces the counts for each class.
    if (c.hadClassDef && !c.classDefAfter)
        what << tr("its glyph class definition goes (the glyphs are then classed by their Unicode properties)");
    else if (!lost.isEmpty())
        what << tr("%1 lose or change their glyph class").arg(listed(lost));
    if (c.classGained)
        what << tr("%1 glyphs of no class get one").arg(c.classGained);
    if (c.attachChanged)
        what << tr("%1 of its %2 glyphs with a mark attachment class lose or change it")
                    .arg(c.attachChanged)
                    .arg(c.attachClassed);
    if (c.attachGained)
        what << tr("%1 glyphs get a mark attachment class").arg(c.attachGained);
    if (c.caretsLost)
        what << tr("the ligature carets of %1 of its %2 ligatures with carets go").arg(c.caretsLost).arg(c.carets);
    if (c.caretsChanged)
        what << tr("those of %1 change").arg(c.caretsChanged);
    if (c.caretsGained)
        what << tr("%1 glyphs get carets").arg(c.caretsGained);
    if (c.pointsLost || c.pointsChanged)
        what << tr("the attachment points of %1 of its %2 glyphs with points go or change")
                    .arg(c.pointsLost + c.pointsChanged)
                    .arg(c.points);
    // Three sets before and none after reads as "go"; three before and four after, with one of the
    // old ones different, takes the second branch and gives all three numbers.
    if (c.markSets && !c.markSetsAfter)
        what << tr("its %1 mark glyph sets go").arg(c.markSets);
    else if (c.markSetsChanged || c.markSets != c.markSetsAfter)
        what << tr("its %1 mark glyph sets become %2 (%3 of its sets differ or go)")
                    .arg(c.markSets)
                    .arg(c.markSetsAfter)
                    .arg(c.markSetsChanged);
    if (c.caretVariations)
        what << tr("%1 device tables of variation indexes of its carets go").arg(c.caretVariations);
    QString text = head + QStringLiteral(" ");
    if (what.isEmpty())
        text += tr("With the tables checked the font's glyph classes, mark attachment classes, ligature carets, "
                   "attachment points and mark glyph sets stay as they are.");
    else
        text += tr("With the tables checked, of the font's 'GDEF': %1.").arg(what.join(QStringLiteral("; ")));
    // The notes are picked by their wording: one that does not contain "glyph class" is not shown,
    // so rewording such a note where it is made would drop it from this line.
    for (const QString &n : notes)
        if (n.contains(QLatin1String("glyph class")))
            text += QStringLiteral(" ") + tr("(As the import joins them, %1.)").arg(n);
    // Added here because this text does not pass through effectText().
    return text + sharingText("GDEF", fontNode);
}

void OTFFeatureImportDialog::updateGdefEffect()
{
    const int g = 1; // GDEF
    // Without a GDEF in both the import and the font there is nothing to compare, and the line
    // from effectText() stays.
    if (!m_tables || m_found[g] < 0 || !m_fontNode || !m_fontNode->findNode("GDEF", 3))
        return;
    std::vector<QZYNClipboard> taken;
    // The GDEF counts as taken even while its box is unchecked, because its line tells what
    // checking it would do. The other tables count only when checked.
    for (int i = 0; i < 5; ++i)
        if (m_found[i] >= 0 && (i == g || box(i)->isChecked()))
            taken.push_back((*m_tables)[size_t(m_found[i])]);
    m_effect[g]->setText(gdefEffectText(taken, m_fontNode, m_origin));
    // A longer line: the dialog grows to hold it.
    if (QLayout *l = layout()) {
        // The layout must take in the new text before its height is asked for. The dialog only
        // grows here; a shorter text leaves its size alone.
        l->activate();
        if (l->hasHeightForWidth() && l->totalHeightForWidth(width()) > height())
            resize(width(), l->totalHeightForWidth(width()));
    }
}

bool OTFFeatureImportDialog::confirmLayoutTables(std::vector<QZYNClipboard> &tables, QZYNffNode *fontNode,
                                                 GdefOrigin origin)
{
    OTFFeatureImportDialog dlg(QApplication::activeWindow());
    // The dialog borrows the caller's vector and indexes it through m_found, so the vector must
    // keep its contents until exec() has returned.
    dlg.m_tables = &tables;
    dlg.m_fontNode = fontNode;
    dlg.m_origin = origin;
    int *found = dlg.m_found;
    const bool fontGdef = fontNode && fontNode->findNode("GDEF", 3);
    for (int i = 0; i < 5; ++i) {
        found[i] = -1;
        // The first block with the tag wins; a later one with the same tag is not offered and is
        // dropped on OK as well.
        for (size_t k = 0; k < tables.size(); ++k)
            if (strcmp(tagOf(tables[k]), Tags[i]) == 0) {
                found[i] = (int)k;
                break;
            }
        // A GDEF the compiler inferred is not taken over the font's own by
        // default: the font's glyph classes are what its tables were made
        // with.
        dlg.box(i)->setChecked(found[i] >= 0 && !(i == 1 && origin == GdefInferred && fontGdef));
        // An inferred GDEF left unchecked stays enabled, so the user can still take it.
        dlg.box(i)->setEnabled(found[i] >= 0);
        if (found[i] >= 0) {
            const char *bytes = nullptr;
            unsigned length = 0;
            tables[size_t(found[i])].getdata(&bytes, &length);
            // The line for a GDEF that replaces the font's own is left to updateGdefEffect(),
            // which needs the state of all boxes. fromRawData() does not copy: the bytes must
            // outlive the call, and null data is passed as an empty array.
            if (i != 1 || !fontGdef)
                dlg.m_effect[i]->setText(effectText(
                    Tags[i], QByteArray::fromRawData(bytes ? bytes : "", bytes ? int(length) : 0), fontNode));
            dlg.m_effect[i]->show();
        }
    }
    // The GDEF line follows the GSUB and GPOS boxes: the tables the font
    // keeps beside it.
    dlg.updateGdefEffect();
    // Connected after the boxes have been preset, so that the trial join runs once for the first
    // text and not for each preset.
    connect(dlg.box(2), SIGNAL(toggled(bool)), &dlg, SLOT(updateGdefEffect()));
    connect(dlg.box(3), SIGNAL(toggled(bool)), &dlg, SLOT(updateGdefEffect()));
    // The lines wrap at the form's width; the dialog grows to hold them.
    dlg.layout()->activate();
    // The wrapped labels make the needed height depend on the width, so it is asked for at the
    // present width.
    dlg.resize(dlg.width(), qMax(dlg.height(), dlg.layout()->totalHeightForWidth(dlg.width())));
    if (dlg.exec() == QDialog::Accepted) {
        // Copied into a new vector because found[] indexes the old one. The result is in the order
        // of Tags, which may differ from the order in which the tables came.
        std::vector<QZYNClipboard> chosen;
        for (int i = 0; i < 5; ++i)
            if (found[i] >= 0 && dlg.box(i)->isChecked())
                chosen.push_back(tables[(size_t)found[i]]);
        tables.swap(chosen);
    } else {
        // Cancelling empties the caller's vector, so false goes together with no tables to import.
        tables.clear();
        QZYNApplication::uWarning(tr("[NOTE] Import feature file canceled by user."), true);
    }
    return !tables.empty();
}
