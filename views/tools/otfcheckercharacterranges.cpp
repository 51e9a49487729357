/*
 * Checks the OS/2 range words of a font against its Unicode cmap and offers the result for
 * editing, applying and printing. Values pass from CheckOS2Bits into members that keep the result,
 * from there into the model, and from the model's six words into one edit field per word. Binding
 * a font points the model at the file's table and copies it; a check changes the copy, and
 * applying or unchecking ends by making copy and file equal again. The kept result lasts until the
 * font or its format changes.
 */
#include "otfcheckercharacterranges.h"

#include <QBrush>
#include <QHeaderView>
#include <QPrinter>
#include <QTextDocument>
#include <cstring>
#include <set>

#include "otfcharacterrangesmodel.h"
#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfos2node.h"
#include "qzynffselection.h"
#include "qzynffwidget.h"
#include "qzynffxlineedit.h"
#include "qzynmodal.h"
#include "ttcmap.h"

// The order is that of k in rangeEntry and of flag bits 0-5 in setRangeSupport; the labels, fields
// and reset slots in the constructor are listed in step with it.
const char *const OTFCheckerCharacterRanges::rangesEntries[6] = {
    "OS2/Struct/ulUnicodeRange1", "OS2/Struct/ulUnicodeRange2",  "OS2/Struct/ulUnicodeRange3",
    "OS2/Struct/ulUnicodeRange4", "OS2/Struct/ulCodePageRange1", "OS2/Struct/ulCodePageRange2",
};

OTFCheckerCharacterRanges::OTFCheckerCharacterRanges(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    std::memset(&checkedOS2, 0, sizeof(checkedOS2));
    std::memset(numCodesExpected, 0, sizeof(numCodesExpected));
    std::memset(numCodesFound, 0, sizeof(numCodesFound));
    setupUi(this);
    unicodeRanges.assign(NewUnicodeRanges, NewUnicodeRanges + NUM_NEW_UNICODE_RANGES);
    model = new OTFCharacterRangesModel(this);
    connect(model, SIGNAL(rangesEdited()), this, SLOT(checkEntriesE()));

    QLabel *const names[6] = {m_ucr1_name_label, m_ucr2_name_label, m_ucr3_name_label,
                              m_ucr4_name_label, m_cpr1_name_label, m_cpr2_name_label};
    QLabel *const descriptions[6] = {m_ucr1_description_label, m_ucr2_description_label, m_ucr3_description_label,
                                     m_ucr4_description_label, m_cpr1_description_label, m_cpr2_description_label};
    QZYNffXLineEdit *const edits[6] = {m_ucr1_edit, m_ucr2_edit, m_ucr3_edit, m_ucr4_edit, m_cpr1_edit, m_cpr2_edit};
    const char *const resets[6] = {SLOT(resetU0(bool)), SLOT(resetU1(bool)), SLOT(resetU2(bool)),
                                   SLOT(resetU3(bool)), SLOT(resetC0(bool)), SLOT(resetC1(bool))};
    for (int k = 0; k < 6; ++k) {
        EntryInfo e;
        e.nameLabel = names[k];
        e.descriptionLabel = descriptions[k];
        e.edit = edits[k];
        // Points into the model's own copy, so checkEntriesN reads the current word without any
        // transfer. The address holds because new tables are assigned into modelRanges in place
        // and the model is a child of the page.
        e.value = &OTFCharacterRangesModel::rangeEntry(&model->modelRanges, k);
        entries.push_back(e);
        names[k]->setText(QString::fromLatin1(QZYNff::nodeName(rangesEntries[k])));
        descriptions[k]->setText(QZYNff::pathDescription(QString::fromLatin1(rangesEntries[k])));
        connect(&edits[k]->mediator, SIGNAL(unchecked(bool)), model, resets[k]);
    }
    connect(m_print_button, SIGNAL(clicked(bool)), this, SLOT(printRanges()));
    connect(m_check_button, SIGNAL(clicked(bool)), this, SLOT(checkRanges()));
    connect(m_uncheck_button, SIGNAL(clicked(bool)), this, SLOT(uncheckRanges()));
    connect(m_apply_button, SIGNAL(clicked(bool)), this, SLOT(applyRanges()));
    connect(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    plugInNodes(true);
}

OTFCheckerCharacterRanges::~OTFCheckerCharacterRanges()
{
    // The table goes with the page's children: let it drop the model first.
    m_ranges_table->setModel(nullptr);
}

void OTFCheckerCharacterRanges::setRangeSupport(int flags)
{
    for (int k = 0; k < 6; ++k) {
        EntryInfo &e = entries[size_t(k)];
        // One flag bit for each word: 48 is 110000 in binary and shows k = 4 and 5 only.
        e.shown = (flags >> k) & 1;
        e.nameLabel->setVisible(e.shown);
        e.edit->setVisible(e.shown);
        e.descriptionLabel->setVisible(e.shown);
    }
    model->setRangeSupport(flags);
    m_ranges_table->setModel(model);
    m_ranges_table->setRootIndex(QModelIndex());
    m_ranges_table->resizeColumnsToContents();
    // The fitted width comes from the texts of this moment, before a check has put its counts in.
    // Multiplying first keeps the fraction: 100 becomes 233, where 7 / 3 taken alone would give
    // 200.
    m_ranges_table->setColumnWidth(2, 7 * m_ranges_table->columnWidth(2) / 3);
    m_ranges_table->horizontalHeader()->setStretchLastSection(true);
    // The statistics count Unicode mappings, so a page whose first row is not a Unicode row has no
    // use for them. checkRanges applies the same test before it computes them.
    if (model->rowCount() == 0 || !model->ranges().isUnicodeRow(0)) {
        m_statistics_label->hide();
        m_statistics_line->hide();
    }
}

// ---------------------------------------------------------------- font

void OTFCheckerCharacterRanges::setOTF(QZYNffOTF *potf, uint fontindex)
{
    // The kept result belongs to the previous font. Further down, os2Node has to be set before
    // saveOS2Values reads through it, and the file's table must be in the model before resetModel
    // copies it.
    calculated = false;
    m_message_label->clear();
    m_xnode.wrapNode(QZYNffOTF::OTFMainNode(potf, fontindex));
    os2Node = m_xnode + "OS2/Struct";
    plugInNodes(true);
    model->setFileRanges(saveOS2Values());
    model->resetModel(true);
}

void OTFCheckerCharacterRanges::setFontIndex(int fontindex)
{
    setOTF(qobject_cast<QZYNffOTF *>(m_xnode.owner()), uint(fontindex < 0 ? 0 : fontindex));
}

void OTFCheckerCharacterRanges::plugInNodes(bool plug)
{
    for (int k = 0; k < 6; ++k) {
        QZYNffXNode h = plug ? m_xnode + rangesEntries[k] : QZYNffXNode();
        QZYNffValueMediator &m = entries[size_t(k)].edit->mediator;
        m.plugNode(h);
        m.resetPlugs();
    }
}

const SfntOS2Table *OTFCheckerCharacterRanges::saveOS2Values()
{
    // Null if the font has no OS/2 structure node; the model then takes each file word as 0.
    // Pending changes in the child nodes are saved first, so that the returned table contains
    // them.
    auto *os2 = qobject_cast<QZYNffOS2Struct *>(os2Node.node());
    if (!os2)
        return nullptr;
    if (os2->isModified())
        os2->saveChildNodes();
    return static_cast<const SfntOS2Table *>(os2->intern());
}

const SfntFullCmapSubtbl *OTFCheckerCharacterRanges::getUnicodeCmapSubtbl()
{
    auto *font = qobject_cast<QZYNffOTFMainNode *>(m_xnode.node());
    if (!font)
        return nullptr;
    QZYNffCmapNode *cmap = font->cmapNode();
    if (!cmap)
        return nullptr;
    if (cmap->isModified())
        cmap->saveChildNodes();
    const SfntFullCmapTable *table = font->cmaptable();
    const uint32_t sub = SfntCmapFindUnicodeSubtable(table);
    // The test comes before the indexing, because a failed search leaves no subtable to point to.
    if (!SfntCmapSubtblIsUnicode(table, sub))
        return nullptr;
    return &table->pSfntFullCmapSubtbl[sub];
}

// ---------------------------------------------------------------- check

bool OTFCheckerCharacterRanges::calcModelRanges()
{
    auto *font = qobject_cast<QZYNffOTFMainNode *>(m_xnode.node());
    const SfntFullCmapSubtbl *sub = font ? getUnicodeCmapSubtbl() : nullptr;
    const SfntOS2Table *file = model->fileTable();
    if (!font || !sub || !file) {
        QZYNApplication::uWarning(tr("[ERROR] Calculation of character ranges failed."), true);
        // A table that did not convert: say which and where its reading stopped.
        QStringList failures;
        for (const char *tag : {"OS2", "cmap"}) {
            const QString failure = tableFailureText(m_xnode + tag);
            if (!failure.isEmpty())
                failures << failure;
        }
        if (!failures.isEmpty())
            m_message_label->setText(failures.join(QLatin1Char('\n')));
        return false;
    }
    // Repeated checks of an unchanged font use the kept result. CheckOS2Bits is given checkedOS2,
    // a copy, so the file's own table keeps its values until they are applied.
    if (!calculated) {
        checkedOS2 = *file;
        for (NEW_UNICODE_RANGES &r : unicodeRanges)
            r.NumUnicodesMapped = 0;
        int16_t modified = 0;
        const QByteArray path = m_xnode.owner() ? m_xnode.owner()->filePath().toLocal8Bit() : QByteArray();
        // The page shows the results: the library's diagnostic lines stay off.
        CheckOS2Bits(path.constData(), &checkedOS2, sub, 1, &modified, numCodesExpected, numCodesFound,
                     unicodeRanges.data(), 0);
        calculated = true;
    }
    // Done even when the result was kept, so ticks made by hand since the last check are
    // discarded. updateModel comes last, as it needs the counts; it then takes the Unicode words
    // back to the file's with unused bits cleared, while the code-page words stay as computed.
    model->modelRanges = checkedOS2;
    std::memcpy(model->numCodesExpected, numCodesExpected, sizeof(numCodesExpected));
    std::memcpy(model->numCodesFound, numCodesFound, sizeof(numCodesFound));
    model->unicodeRanges = unicodeRanges;
    model->updateModel();
    return true;
}

bool OTFCheckerCharacterRanges::calcUnicodeStatistics()
{
    auto *font = qobject_cast<QZYNffOTFMainNode *>(m_xnode.node());
    const SfntFullCmapSubtbl *sub = font ? getUnicodeCmapSubtbl() : nullptr;
    if (!sub) {
        m_statistics_label->setText(tr("Uniocde Statistics: not available."));
        return false;
    }
    const CodeGIDList &map = sub->glyphMapping;
    std::set<uint32_t> gids;
    // The set counts a glyph once, however many codes lead to it: 300 codes on 250 glyphs with
    // numGlyphs 260 are reported as 10 glyphs unmapped. A null pCode leaves the set empty.
    for (uint32_t i = 0; map.pCode && i < map.numCodes; ++i)
        gids.insert(map.pCode[i].gid);
    bool ok = false;
    const int glyphs = font->findINumber("maxp/Struct/numGlyphs", &ok);
    const uint32_t total = ok && glyphs > 0 ? uint32_t(glyphs) : 0;
    const uint32_t used = uint32_t(gids.size());
    // More distinct glyph ids mapped than 'maxp' counts leaves none unmapped.
    const uint32_t unmapped = total > used ? total - used : 0;
    m_statistics_label->setText(tr("Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.")
                                    .arg(map.pCode ? map.numCodes : 0)
                                    .arg(used)
                                    .arg(total)
                                    .arg(unmapped));
    return true;
}

int OTFCheckerCharacterRanges::checkEntriesN()
{
    int n = 0;
    // Offers each shown word to its field and counts those where checkValue returns true. Hidden
    // words are passed over, so the Unicode page does not report on code pages.
    for (EntryInfo &e : entries) {
        if (!e.shown)
            continue;
        QZYNffValueMediator &m = e.edit->mediator;
        if (m.checkValue(m.validator().value(int(*e.value))))
            ++n;
    }
    return n;
}

void OTFCheckerCharacterRanges::checkEntriesC()
{
    m_message_label->setText(checkerResultMessage(checkEntriesN()));
}

// Runs after a tick has changed a word. A count of 0 clears the message here, whereas
// checkEntriesC reports it as a result.
void OTFCheckerCharacterRanges::checkEntriesE()
{
    const int n = checkEntriesN();
    if (n <= 0)
        m_message_label->clear();
    else
        m_message_label->setText(checkerResultMessage(n));
}

void OTFCheckerCharacterRanges::checkRanges()
{
    if (calcModelRanges())
        checkEntriesC();
    // Independent of the outcome above: the statistics do not need the OS/2 table, so they can
    // appear for a font where the range check failed for lack of it.
    if (model->rowCount() > 0 && model->ranges().isUnicodeRow(0))
        calcUnicodeStatistics();
}

void OTFCheckerCharacterRanges::applyRanges()
{
    // The shown fields are released with true before the table is read again; saveOS2Values then
    // fetches the file's current values, and after the reset no row is marked red.
    for (EntryInfo &e : entries)
        if (e.shown)
            e.edit->mediator.uncheck(true);
    m_message_label->clear();
    model->setFileRanges(saveOS2Values());
    model->resetModel(true);
}

void OTFCheckerCharacterRanges::uncheckRanges()
{
    // Released with false, and the file's table is not fetched anew; resetModel puts all six words
    // back, also those not shown.
    for (EntryInfo &e : entries)
        if (e.shown)
            e.edit->mediator.uncheck(false);
    m_message_label->clear();
    model->resetModel(true);
}

void OTFCheckerCharacterRanges::watchFormat()
{
    QZYNffFile *file = m_xnode.owner();
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (changed && QZYNff::isRelated(changed->path, os2Node.path())) {
        model->setFileRanges(saveOS2Values());
        bool any = false;
        for (int k = 0; k < 6; ++k) {
            const EntryInfo &e = entries[size_t(k)];
            // A field that is still checked keeps its proposed value, the others follow the file.
            // Repainting waits until all words are done.
            if (e.shown && !e.edit->mediator.isChecked())
                any |= model->resetEntry(k, false);
        }
        if (any)
            model->updateValues();
    }
    // Any change of format drops the kept result, also one outside OS/2, since the cmap enters
    // into it as well.
    calculated = false;
}

// ---------------------------------------------------------------- print

QString OTFCheckerCharacterRanges::rangesReport()
{
    // Built from the fields and the model as they stand, so ticks made by hand and values not yet
    // applied are printed too. The texts go through esc, as titles and names may contain
    // characters that HTML would take as markup.
    const auto esc = [](const QString &s) { return s.toHtmlEscaped(); };
    const QString title = window()->windowTitle() + QStringLiteral(" - ") +
                          (parentWidget() ? parentWidget()->windowTitle() : QString());
    QString html = QStringLiteral("<html>\n<head>\n<title>%1</title>\n</head>\n<body>\n<h2>%1</h2>\n").arg(esc(title));
    html += QStringLiteral("<p><b>%1</b></p>\n<table>\n<thead>\n<tr><th>%2</th><th>%3</th><th>%4</th></tr></thead>")
                .arg(esc(m_os2_group->title() + tr(", entrywise")), esc(QString::fromLatin1(QZYNffWidget::HeadName)),
                     esc(QString::fromLatin1(QZYNffWidget::HeadValue)), esc(QString::fromLatin1(QZYNffWidget::HeadComment)));
    for (const EntryInfo &e : entries) {
        if (!e.shown)
            continue;
        html += QStringLiteral("<tr><td>%1</td><td style=\"color: %2\">%3</td><td>%4</td></tr>")
                    .arg(esc(e.nameLabel->text()),
                         e.edit->mediator.isChecked() ? QStringLiteral("red") : QStringLiteral("black"),
                         esc(e.edit->text()), esc(e.descriptionLabel->text()));
    }
    html += QStringLiteral("</table>\n");
    html += QStringLiteral("<p><b>%1</b></p>\n<p><table>\n<thead>\n<tr>").arg(esc(m_os2_group->title() + tr(", bitwise")));
    for (int c = 0; c < model->columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(esc(model->headerData(c, Qt::Horizontal).toString()));
    html += QStringLiteral("</tr></thead>\n");
    for (int r = 0; r < model->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            const QVariant fg = model->data(i, Qt::ForegroundRole);
            const QVariant check = model->data(i, Qt::CheckStateRole);
            const QString text = esc(model->data(i, Qt::DisplayRole).toString());
            html += fg.isValid() ? QStringLiteral("<td style=\"color: %1\">").arg(fg.value<QBrush>().color().name())
                                 : QStringLiteral("<td>");
            if (check.isValid())
                html += QStringLiteral("[%1] %2</td>")
                            .arg(check.toInt() == Qt::Checked ? QStringLiteral("x") : QStringLiteral(" "), text);
            else
                html += QStringLiteral("%1</td>").arg(text);
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></p>\n</body>\n</html>\n");
    return html;
}

void OTFCheckerCharacterRanges::printRanges()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!QZYNModal::printDialog(this, &printer, QAbstractPrintDialog::PrintToFile))
        return;
    QTextDocument doc;
    doc.setHtml(rangesReport());
    doc.print(&printer);
}
