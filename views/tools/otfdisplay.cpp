/*
 * Turns font nodes and layout tables into glyph lists, labels and combo entries for the displays
 * built on this class. The sequence loaders copy glyph indexes out of the table structures,
 * initGlyphSequenceCombos shows one combo per position, and glyphIndex maps a position and an
 * entry back to a glyph. Records are read through list nodes that hold one loaded element at a
 * time, so a value must be read before another index is loaded. Failures come back as false, null,
 * NoIndex or an empty or "none" text, not as messages.
 */
#include "otfdisplay.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "qzynffeblcnode.h"
#include "qzynffnode.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotftabnode.h"
#include "qzynidcombobox.h"
#include "ttlayoutlist.h"

OTFDisplay::OTFDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffDisplay(parent, flags)
{
}

OTFDisplay::~OTFDisplay() = default;

void OTFDisplay::showValueRecordWidgets(int valueFormat, QWidget *xPla, QWidget *yPla, QWidget *xAdv, QWidget *yAdv)
{
    QWidget *const w[4] = {xPla, yPla, xAdv, yAdv};
    // Bit i of valueFormat belongs to w[i]: 5 (binary 101) shows xPla and xAdv and hides the other
    // two. Higher bits are ignored, and a null widget is skipped.
    for (int i = 0; i < 4; ++i)
        if (w[i])
            w[i]->setVisible(valueFormat & (1 << i));
}

unsigned OTFDisplay::glyphIndex(int row, int column, const GIDListSequence &sequence)
{
    // A combo without a selection reports -1, so negative values are accepted and answered with
    // NoIndex.
    if (row < 0 || column < 0 || size_t(row) >= sequence.size() || size_t(column) >= sequence[size_t(row)].size())
        return NoIndex;
    return sequence[size_t(row)][size_t(column)];
}

QString OTFDisplay::checkerResultMessage(int count)
{
    return count ? tr("Click on values you don't want to apply.") : tr("All values match.");
}

namespace {

// The list node of a handle with its element index loaded, or null.
QZYNffList *loadedRecord(QZYNffXNode &handle, unsigned index)
{
    // A handle that doesn't validate, a node of another type and an index that can't be loaded all
    // give null, so callers need a single test.
    QZYNffList *list = qobject_cast<QZYNffList *>(handle.validate());
    return list && list->load(index) ? list : nullptr;
}

// The internal structure of the table list a handle denotes, or null.
void *tabListIntern(QZYNffXNode &handle)
{
    // The cast proves only that the node is a table list, not which structure it holds; the caller
    // must cast the result to the type that belongs to its handle.
    QZYNffOTFTabList *list = qobject_cast<QZYNffOTFTabList *>(handle.validate());
    return list ? list->intern() : nullptr;
}

void appendIndexList(OTFDisplay::GIDList &out, const LayoutIndexList &list)
{
    if (list.pIndex)
        out.insert(out.end(), list.pIndex, list.pIndex + list.count);
}

} // namespace

QString OTFDisplay::nameAttributesLabel(QZYNffXNode &names, unsigned index)
{
    const char *const fields[4] = {"nameID", "languageID", "encodingID", "platformID"};
    QString text[4];
    for (int i = 0; i < 4; ++i) {
        QZYNffList *list = loadedRecord(names, index);
        text[i] = list ? list->findValue(fields[i]) : QStringLiteral("none");
    }
    // The texts were gathered from nameID to platformID and are printed the other way round: 4,
    // 1033, 1 and 3 become [3;1;1033;4].
    return QObject::tr("[%1;%2;%3;%4]").arg(text[3], text[2], text[1], text[0]);
}

QString OTFDisplay::nameStringLabel(QZYNffXNode &names, unsigned index)
{
    const QString comment = QZYNff::nodeComment(loadedRecord(names, index));
    // The two-string arg fills %2 and %3 in one pass, so a percent sequence inside the label is
    // not taken for a placeholder.
    return QObject::tr("#%1 %2 %3").arg(index).arg(nameAttributesLabel(names, index), comment);
}

// ---------------------------------------------------------------- glyph combos

void OTFDisplay::initGlyphCombo(QComboBox *combo, const GIDList &gids, QZYNffOTFMainNode *font, unsigned *current,
                                bool append, bool keepCurrent)
{
    if (!combo)
        return;
    // Read before clear() drops it; the old choice is found again by name, as its index may differ
    // in the new list.
    const QString before = combo->currentText();
    if (!append)
        combo->clear();
    if (font) {
        for (unsigned gid : gids) {
            QString name;
            font->printGlyphName(name, gid, false);
            combo->addItem(name, QVariant(gid));
        }
    }
    if (keepCurrent) {
        const int i = combo->findText(before, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            combo->setCurrentIndex(i);
    }
    // Read after filling and reselecting, so it is the glyph the combo really shows, or NoIndex
    // when the combo is empty. A null combo returns earlier and leaves *current untouched.
    if (current)
        *current = combo->currentIndex() < 0 ? NoIndex : combo->currentData().toUInt();
    combo->setEnabled(combo->count() > 1);
}

void OTFDisplay::initGlyphCombo(QComboBox *combo, QZYNffNode *node, const char *path, bool append, bool keepCurrent)
{
    GIDList gids;
    fillIndexList(gids, node, path, false);
    initGlyphCombo(combo, gids, QZYNffOTF::OTFMainNode(node, 0), nullptr, append, keepCurrent);
}

void OTFDisplay::initGlyphSequenceCombos(const GIDListSequence *sequence, QObject *receiver, const char *member,
                                         QWidget *container, QZYNffOTFMainNode *font, bool reverse)
{
    if (!container)
        return;
    // Rows are found by object name, "label0" and "combo0" onwards, and reused between calls.
    // Without a grid layout no row is touched and only the container's visibility changes.
    if (QGridLayout *grid = qobject_cast<QGridLayout *>(container->layout())) {
        const int size = sequence ? int(sequence->size()) : 0;
        for (int i = 0; i < size; ++i) {
            const QString n = QString::number(i);
            QLabel *label = container->findChild<QLabel *>(QStringLiteral("label") + n);
            if (!label) {
                label = new QLabel(container);
                label->setObjectName(QStringLiteral("label") + n);
                label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                grid->addWidget(label, i, 0);
            }
            // Reversing affects the label only: three rows read 2, 1, 0 while their combos keep
            // the ids 0, 1, 2. The sequence must already be in display order.
            label->setText(QStringLiteral("%1").arg(reverse ? size - 1 - i : i));
            QZYNIDComboBox *combo = container->findChild<QZYNIDComboBox *>(QStringLiteral("combo") + n);
            if (!combo) {
                combo = new QZYNIDComboBox(container, i);
                combo->setObjectName(QStringLiteral("combo") + n);
                // Connected only on creation, since connecting a reused combo again would run the
                // slot twice per signal. The receiver of the first call therefore stays for later
                // ones.
                if (receiver && member) {
                    QObject::connect(combo, SIGNAL(activated(int, int)), receiver, member);
                    QObject::connect(combo, SIGNAL(highlighted(int, int)), receiver, member);
                }
                grid->addWidget(combo, i, 1);
            }
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            initGlyphCombo(combo, (*sequence)[size_t(i)], font, nullptr, false, false);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
            label->show();
            combo->show();
        }
        // Hides rows left from a longer sequence. After five rows, a call with three hides 3 and 4
        // and stops at 5; this works because rows are created without gaps from 0.
        for (int i = size;; ++i) {
            const QString n = QString::number(i);
            QLabel *label = container->findChild<QLabel *>(QStringLiteral("label") + n);
            QZYNIDComboBox *combo = container->findChild<QZYNIDComboBox *>(QStringLiteral("combo") + n);
            if (!label && !combo)
                break;
            if (label)
                label->hide();
            if (combo) {
                combo->clear();
                combo->hide();
            }
        }
    }
    // A null sequence hides the container, while an empty one leaves it visible without rows.
    container->setVisible(sequence != nullptr);
}

// ---------------------------------------------------------------- class and coverage lists

bool OTFDisplay::loadClassGIDList(GIDList &out, unsigned classValue, QZYNffXNode &classDef, QZYNffXNode &coverage)
{
    out.clear();
    const auto *classes = static_cast<const LayoutIndexListList *>(tabListIntern(classDef));
    const auto *cover = static_cast<const LayoutIndexList *>(tabListIntern(coverage));
    if (!classes)
        return false;
    // NoIndex stands for no class at all and succeeds with an empty list, unlike a class number
    // beyond the table, which fails below.
    if (classValue == NoIndex)
        return true;
    if (classValue >= classes->count || !classes->pIndexList)
        return false;
    const LayoutIndexList &list = classes->pIndexList[classValue];
    // Keeps the order of the class list and drops glyphs outside the coverage, if there is one: 5,
    // 9, 12 with coverage 9, 12, 40 gives 9, 12.
    for (unsigned i = 0; list.pIndex && i < list.count; ++i)
        if (!cover || LayoutIndexListFind(cover, list.pIndex[i]) >= 0)
            out.push_back(list.pIndex[i]);
    return true;
}

bool OTFDisplay::loadCoverageGIDListSequence(GIDListSequence &out, QZYNffXNode &coverages, bool reverse)
{
    out.clear();
    const auto *seq = static_cast<const LayoutIndexListList *>(tabListIntern(coverages));
    if (!seq)
        return false;
    // Sized up front so that an empty coverage still holds its position. With reverse and three
    // coverages, out[0] takes list 2 and out[2] takes list 0.
    out.resize(seq->count);
    for (unsigned i = 0; seq->pIndexList && i < seq->count; ++i)
        appendIndexList(out[i], seq->pIndexList[reverse ? seq->count - 1 - i : i]);
    return true;
}

bool OTFDisplay::loadClassGIDListSequence(GIDListSequence &out, QZYNffXNode &classes, QZYNffXNode &classDef,
                                          QZYNffXNode &coverage, bool reverse)
{
    out.clear();
    const auto *seq = static_cast<const LayoutIndexList *>(tabListIntern(classes));
    if (!seq)
        return false;
    out.resize(seq->count);
    QZYNffXNode none;
    for (unsigned i = 0; i < seq->count; ++i) {
        const unsigned k = reverse ? seq->count - 1 - i : i;
        const unsigned value = seq->pIndex ? seq->pIndex[k] : 0;
        // The coverage limits only the first stored position, k == 0, which is the last entry of
        // out when reversed. A failure here leaves out at full size but only partly filled, so
        // callers must heed the result.
        if (!loadClassGIDList(out[i], value, classDef, k == 0 ? coverage : none))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- bitmap combos

void OTFDisplay::initEBDTbdatCombo(QComboBox *combo, QWidget *, QZYNffOTF *file, unsigned fontIndex)
{
    if (!combo)
        return;
    const QString before = combo->currentText();
    // Keeps slots from running on a half-filled combo. The earlier state is restored at the end,
    // so a block set by the caller survives.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(file, fontIndex)) {
        if (font->findNode("bloc", 3) && font->findNode("bdat", 3))
            combo->addItem(QObject::tr("bloc/bdat"));
        if (font->findNode("EBLC", 3) && font->findNode("EBDT", 3))
            combo->addItem(QObject::tr("EBLC/EBDT"));
    }
    combo->setEnabled(combo->count() > 1);
    // Matched by text because EBLC/EBDT is entry 0 or 1, depending on whether bloc/bdat precedes
    // it.
    matchCurrentComboBoxItem(combo, before, -1);
    combo->blockSignals(blocked);
}

void OTFDisplay::initEBDTSizeCombo(QComboBox *combo, QWidget *, QZYNffOTF *file, unsigned fontIndex, int kind)
{
    if (!combo)
        return;
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    QZYNffXNode strikes;
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(file, fontIndex))
        if (QZYNffEBLCNode *location = font->getBitmapLocationNode(kind))
            strikes = location->findNode("bitmapSizeTable", 3);
    const int n = strikes.listCount();
    for (int i = 0; i < n; ++i) {
        // A strike that can't be loaded still gets an entry, so the combo index remains the strike
        // index.
        QZYNffList *list = loadedRecord(strikes, unsigned(i));
        const QString x = list ? list->findValue("ppemX") : QStringLiteral("none");
        const QString y = list ? list->findValue("ppemY") : QStringLiteral("none");
        combo->addItem(QObject::tr("%1 x %2").arg(x, y));
    }
    combo->setEnabled(combo->count() > 1);
    combo->blockSignals(blocked);
}

bool OTFDisplay::initCodeCombo(QComboBox *combo, QZYNffNode *node, unsigned fontIndex, const QString &text,
                               int fallback)
{
    if (!combo)
        return false;
    combo->clear();
    combo->addItem(QObject::tr("Glyph Index (GID)"));
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(node, fontIndex)) {
        // This optional entry shifts the cmap entries: the first of them is at index 2 with it and
        // at 1 without.
        if (font->typeflags() & 0x4)
            combo->addItem(QObject::tr("Character Identifier (CID)"));
        if (QZYNffList *list = qobject_cast<QZYNffCmapSubList *>(font->findNode("cmap/List", 3)))
            for (unsigned n = 0; list->load(n); ++n)
                combo->addItem(QZYNff::nodeComment(list));
    }
    return matchCurrentComboBoxItem(combo, text, fallback);
}

// ---------------------------------------------------------------- damaged tables

QString OTFDisplay::tableFailureText(const QZYNffXNode &handle)
{
    QZYNffFile *file = handle.owner();
    if (!file)
        return QString();
    // The table step: the one after "/OTF" or "/TTC/OTF<n>".
    static const QRegularExpression re(QStringLiteral("^(/OTF|/TTC/OTF[0-9]+)/([^/#]+)"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(static_cast<const char *>(handle.path())));
    if (!m.hasMatch())
        return QString();
    // The match ends at the table step, so "/OTF/GPOS/LookupList" is cut to "/OTF/GPOS" and any
    // handle inside a table leads to the node that holds its load status.
    const QByteArray tablePath = m.captured(0).toLatin1();
    QZYNffOTFTabNode *table = qobject_cast<QZYNffOTFTabNode *>(file->findNode(tablePath.constData(), 3));
    // A table not read yet is read now: its status is what a viewer needs.
    if (table && !table->intern())
        table->updateChildNodes();
    // An empty text covers both a missing table node and a status of 0, so it does not prove that
    // the table exists.
    if (!table || table->loadStatus() == 0)
        return QString();
    return table->readFailure();
}
