/*
 * Applies GSUB and GPOS lookups of a font to a glyph sequence at a given position. ApplyLookup
 * chooses the table from the path of the lookup list, the table's function reads the lookup type
 * and finds the subtables, and a function for that type tries them in order, leaving the work on
 * the glyphs to the OTFApply functions. ApplyLookupRecordArray sits on top and runs the lookups
 * named by a context rule. A lookup that matches nothing counts as applied; false stands for
 * unreadable data, an unsupported type or a failed call, and is mostly reported by a warning on
 * the way up.
 */
#include "otflayoutapply.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "otfapplyfuncs.h"
#include "qzynapplication.h"
#include "qzynffgposnodes.h"
#include "qzynffgsublists.h"
#include "qzynfflayoutlists.h"
#include "qzynffnode.h"
#include "qzynffxnode.h"

namespace {

// The context must be the same string as in the QT_TRANSLATE_NOOP marks below, or the messages
// passed in through a variable are not found in the translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("OTFLayoutApply", text);
}

QByteArray pathOf(const QZYNffXNode &handle)
{
    return QByteArray(static_cast<const char *>(handle.path()));
}

// The element index of a list step of a path ("LookupList#3"), -1 without.
long long stepIndex(const QByteArray &path, const char *step)
{
    // The step name must start the path or follow a slash and be followed directly by # and
    // digits. In "GSUB/LookupList#3/SubTable#1", "LookupList" gives 3 and "SubTable" gives 1.
    const QRegularExpression re(QStringLiteral("(^|/)%1#([0-9]+)").arg(QLatin1String(step)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(path));
    return m.hasMatch() ? m.captured(2).toLongLong() : -1;
}

// The data node of subtable i of class C, or null; the element is loaded.
template <class C> C *subtableData(QZYNffXNode &subtables, unsigned i, const char *path)
{
    QZYNffList *list = subtables.loadList(i);
    return list ? qobject_cast<C *>(list->findNode(path, 3)) : nullptr;
}

// The loop of the substitution and single adjustment lookups: the first
// subtable that covers the glyph decides; one without data makes the
// lookup fail unless a later one covers it.
template <class Call> bool applySubtables(QZYNffXNode &subtables, Call call)
{
    bool result = true;
    for (unsigned i = 0;; ++i) {
        // The list is fetched anew in each round, because the call loads elements through the same
        // handle. A lookup without subtables ends here at once with true.
        QZYNffList *list = subtables.listNode();
        if (!list || i >= list->count())
            return result;
        int r = 0;
        // The callback returns false when the subtable has no usable data, and otherwise puts the
        // outcome in r: -1 for a glyph that is not covered, 0 for success, anything else for
        // failure.
        if (!call(i, r)) {
            result = false;
            continue;
        }
        if (r == -1)
            continue;
        // Ends the search even on failure. Outcomes of -1 then 0 give true, no data then 0 also
        // gives true, no data then -1 gives false, and -1 then 2 gives false.
        return r == 0;
    }
}

} // namespace

namespace OTFLayoutApply {

// Runs the records in their stored order, each on the sequence as the ones before left it. The
// first failure ends the run, and nothing here undoes the records already applied.
bool ApplyLookupRecordArray(QZYNffXNode &lookupList, QZYNffXNode &records, OTFApplySequence *sequence,
                            uint32_t position)
{
    for (unsigned i = 0;; ++i) {
        QZYNffList *list = records.listNode();
        if (!list || i >= list->count())
            return true;
        bool ok = false;
        if (!records.loadList(i))
            return false;
        const int lookupIndex = records.listINumber(i, "LookupListIndex", &ok);
        if (!ok)
            return false;
        // Loaded again before the second field is read, as the list holds one current element that
        // other reads may have moved.
        if (!records.loadList(i))
            return false;
        const int sequenceIndex = records.listINumber(i, "SequenceIndex", &ok);
        if (!ok)
            return false;
        // SequenceIndex counts from the start of the match: with position 5 and index 2 the lookup
        // is applied at glyph 7.
        if (ApplyLookup(lookupList, uint32_t(lookupIndex), sequence, position + uint32_t(sequenceIndex)))
            continue;

        const QByteArray tablePath = pathOf(lookupList);
        const QByteArray rulePath = pathOf(records);
        // These numbers come from the path of the records, so the message names the contextual
        // lookup that holds the rule. The lookup that failed is named by the warning of
        // ApplyGSUBLookup or ApplyGPOSLookup, where one of them was reached.
        const QString lookup = QString::number(stepIndex(rulePath, "LookupList"));
        const QString subtable = QString::number(stepIndex(rulePath, "SubTable"));
        QString text;
        if (tablePath.contains("GPOS"))
            text = tr("[WARNING] Failed to apply rule #%1 in (chaining) contextual ").arg(i) +
                   tr("positioning lookup #%1, subtable #%2.").arg(lookup, subtable);
        else if (tablePath.contains("GSUB"))
            text = tr("[WARNING] Failed to apply rule #%1 in (chaining) contextual ").arg(i) +
                   tr("substitution lookup #%1, subtable #%2.").arg(lookup, subtable);
        else
            text = tr("[ERROR] The lookups of a context rule cannot be applied: the rule is in no 'GSUB' or 'GPOS' table.");
        QZYNApplication::uWarning(text, true);
        return false;
    }
}

bool ApplyLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position)
{
    const QByteArray path = pathOf(lookupList);
    if (path.contains("GPOS"))
        return ApplyGPOSLookup(lookupList, lookupIndex, sequence, position);
    if (path.contains("GSUB"))
        return ApplyGSUBLookup(lookupList, lookupIndex, sequence, position);
    // No warning is given here; ApplyLookupRecordArray reports this case with its own error text.
    return false;
}

namespace {

// Type and subtable handle of lookup n; false when either is not readable.
bool lookupAccess(QZYNffXNode &lookupList, uint32_t n, int &type, QZYNffXNode &subtables)
{
    bool typeRead = false;
    type = 0;
    if (QZYNffList *list = lookupList.loadList(n))
        type = list->findINumber("LookupType", &typeRead, 3);
    if (!typeRead)
        type = 0;
    // The lookup is loaded a second time so that "SubTable" is looked up in element n, whatever
    // reading the type did to the list.
    QZYNffList *list = lookupList.loadList(n);
    subtables.wrapNode(list ? list->findNode("SubTable", 3) : nullptr);
    subtables.validate();
    return subtables.listNode() && typeRead;
}

} // namespace

bool ApplyGSUBLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position)
{
    int type = 0;
    QZYNffXNode subtables;
    if (!lookupAccess(lookupList, lookupIndex, type, subtables)) {
        QZYNApplication::uWarning(tr("[ERROR] Access to GSUB lookup list failed at index %1.").arg(lookupIndex),
                                  true);
        return false;
    }
    bool ok = false;
    const char *what = nullptr;
    // Types without a case, among them alternate substitution (3), end in the default branch. No
    // case leads back to ApplyLookupRecordArray, so a context rule cannot start another contextual
    // lookup from here.
    switch (type) {
    case 1:
        ok = ApplyGSUBLut1(subtables, sequence, position);
        what = QT_TRANSLATE_NOOP("OTFLayoutApply", "[WARNING] Failed to apply single substitution lookup #%1.");
        break;
    case 2:
        ok = ApplyGSUBLut2(subtables, sequence, position);
        what = QT_TRANSLATE_NOOP("OTFLayoutApply", "[WARNING] Failed to apply multiple substitution lookup #%1.");
        break;
    case 4:
        ok = ApplyGSUBLut4(subtables, sequence, position);
        what = QT_TRANSLATE_NOOP("OTFLayoutApply", "[WARNING] Failed to apply ligature substitution lookup #%1.");
        break;
    default:
        QZYNApplication::uWarning(tr("[WARNING] Don't know how to apply a substitution lookup of type %1.").arg(type),
                                  true);
        return false;
    }
    // A glyph that no subtable covers gives true, so this warning appears only for missing data or
    // a failed substitution.
    if (!ok)
        QZYNApplication::uWarning(tr(what).arg(lookupIndex), true);
    return ok;
}

bool ApplyGPOSLookup(QZYNffXNode &lookupList, uint32_t lookupIndex, OTFApplySequence *sequence, uint32_t position)
{
    int type = 0;
    QZYNffXNode subtables;
    if (!lookupAccess(lookupList, lookupIndex, type, subtables)) {
        QZYNApplication::uWarning(tr("[ERROR] Access to GPOS lookup list index failed at index %1.").arg(lookupIndex),
                                  true);
        return false;
    }
    bool ok = false;
    const char *what = nullptr;
    switch (type) {
    case 1:
        ok = ApplyGPOSLut1(subtables, sequence, position);
        what = QT_TRANSLATE_NOOP("OTFLayoutApply", "[WARNING] Failed to apply single adjustment lookup #%1.");
        break;
    case 2:
        ok = ApplyGPOSLut2(subtables, sequence, position);
        what = QT_TRANSLATE_NOOP("OTFLayoutApply", "[WARNING] Failed to apply pair adjustment lookup #%1.");
        break;
    default:
        QZYNApplication::uWarning(tr("[WARNING] Don't know how to apply a positioning lookup of type %1.").arg(type),
                                  true);
        return false;
    }
    // For pair adjustment this is reached only by an unknown subtable format or a failed call,
    // since ApplyGPOSLut2 skips subtables without data.
    if (!ok)
        QZYNApplication::uWarning(tr(what).arg(lookupIndex), true);
    return ok;
}

bool ApplyGSUBLut1(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position)
{
    return applySubtables(subtables, [&](unsigned i, int &r) {
        auto *node = subtableData<QZYNffGSUBLut1GIDSUBList>(subtables, i, "Substitution");
        if (!node || !node->gidsublist())
            return false;
        r = OTFApplyGSUBLut1(node->gidsublist(), sequence, position);
        return true;
    });
}

bool ApplyGSUBLut2(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position)
{
    return applySubtables(subtables, [&](unsigned i, int &r) {
        auto *node = subtableData<QZYNffGSUBLut2GIDMULList>(subtables, i, "Substitution");
        auto *table = node ? static_cast<MultipleSubstFormat1SubTable *>(node->intern()) : nullptr;
        // The glyph list and the sequence table are used side by side, so both must be present;
        // SequenceCount goes along as the size of the table.
        if (!table || !table->pSequenceTable || !node->gidlist())
            return false;
        r = OTFApplyGSUBLut2(node->gidlist(), table->pSequenceTable, sequence, position, table->SequenceCount);
        return true;
    });
}

bool ApplyGSUBLut4(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position)
{
    return applySubtables(subtables, [&](unsigned i, int &r) {
        auto *node = subtableData<QZYNffGSUBLut4LigatureList>(subtables, i, "Substitution");
        if (!node || !node->ligatureList())
            return false;
        r = OTFApplyGSUBLut4(node->ligatureList(), sequence, position);
        return true;
    });
}

bool ApplyGPOSLut1(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position)
{
    return applySubtables(subtables, [&](unsigned i, int &r) {
        // The values lie one level deeper than in the substitution lookups, under
        // "Positioning/GIDValues".
        auto *node = subtableData<QZYNffGPOSLut1GIDValueList>(subtables, i, "Positioning/GIDValues");
        if (!node || !node->list())
            return false;
        r = OTFApplyGPOSLut1(node->list(), sequence, position);
        return true;
    });
}

// Has its own loop because the results mean something else than in applySubtables: 0 is "no pair
// here, try the next subtable", a negative value is success and a positive one is failure. With -1
// the lookup is done here, while applySubtables would go on searching.
bool ApplyGPOSLut2(QZYNffXNode &subtables, OTFApplySequence *sequence, uint32_t position)
{
    // A lookup with no pair for the two glyphs changes nothing and counts
    // as applied, as a substitution that does not cover its glyph does.
    for (unsigned i = 0;; ++i) {
        QZYNffList *list = subtables.listNode();
        if (!list || i >= list->count())
            return true;
        bool ok = false;
        // The format is read for each subtable, as one lookup may mix lists of glyph pairs (1)
        // with class pairs (2).
        const int format = subtables.listINumber(i, "PosFormat", &ok);
        int r = 0;
        if (ok && format == 1) {
            auto *pairs = subtableData<QZYNffGPOSLut2Fmt1PairList>(subtables, i, "Positioning/GIDPairValues");
            if (!pairs || !pairs->list())
                continue;
            // The three null arguments stand for the coverage and the two class definitions, which
            // only the format 2 call passes.
            r = OTFApplyGPOSLut2(nullptr, nullptr, nullptr, pairs->list(), sequence, position);
        } else if (ok && format == 2) {
            auto *coverage = subtableData<QZYNffLayoutIndexList>(subtables, i, "Positioning/Coverage");
            auto *class1 = subtableData<QZYNffLayoutIndexListList>(subtables, i, "Positioning/ClassDef1");
            auto *class2 = subtableData<QZYNffLayoutIndexListList>(subtables, i, "Positioning/ClassDef2");
            auto *pairs = subtableData<QZYNffGPOSLut2Fmt2PairList>(subtables, i, "Positioning/ClassPairValues");
            // All four nodes must be there, with their internal tables, before the call. If one is
            // missing the subtable is skipped, and unlike in applySubtables this does not make the
            // lookup fail.
            if (!coverage || !class1 || !class2 || !pairs || !coverage->intern() || !class1->intern() ||
                !class2->intern() || !pairs->list())
                continue;
            r = OTFApplyGPOSLut2(static_cast<LayoutIndexList *>(coverage->intern()),
                                 static_cast<LayoutIndexListList *>(class1->intern()),
                                 static_cast<LayoutIndexListList *>(class2->intern()), pairs->list(), sequence,
                                 position);
        } else {
            QZYNApplication::uWarning(
                tr("[WARNING] Cannot apply unknown pair adjustment subtable format %1.").arg(ok ? format : 0), true);
            // An unknown or unreadable format ends the whole lookup, even if a later subtable
            // could have matched the pair.
            return false;
        }
        if (r == 0)
            continue;
        return r < 0;
    }
}

} // namespace OTFLayoutApply
