/*
 * Turns the font's 'cmap' into a sorted list of code points, hands it to the language model and
 * fills the tree, grid, missing list and message from the model's answers. setOTF() must come
 * first: it points m_xnode at the 'cmap' node, through which later steps find the file, the font
 * index and the failure text. The model holds the checked state: calcLanguages() works only while
 * it is unset, and uncheckLanguages() clears it by passing no codes. Selecting rows runs
 * updateSelectionInfo(), which overwrites the missing list and the grid's label, so methods that
 * clear the selection write these two afterwards.
 */
#include "otfcheckerlanguage.h"

#include <QBrush>
#include <QPrinter>
#include <QTextDocument>
#include <vector>

#include "qzyn.h"
#include "qzynffotf.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynffprinter.h"
#include "qzynffselection.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynunicodelanguagemodel.h"
#include "ucl.h"

namespace {

// The printer takes its ranges as unsigned longs.
zynselection<unsigned long> longSelection(const ZYNIndexSelection &set)
{
    zynselection<unsigned long> out;
    for (const auto &r : set.rangeArray())
        out.rangeArray().emplace_back(r.first, r.last);
    // Ranges were appended directly to the array, so the selection has to put them in order itself
    // before it is used.
    out.fix_ranges();
    return out;
}

} // namespace

// Shows the support levels once by hand, because the boxes are connected only afterwards and
// report nothing but later toggles. The selection model belongs to the model set on the tree, so
// its signal can be connected only after setModel().
OTFCheckerLanguage::OTFCheckerLanguage(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    setupUi(this);
    model = new QZYNUnicodeLanguageModel(this);
    m_language_tree->setModel(model);
    m_language_tree->setRootIndex(QModelIndex());
    updateSupportLevelsShown();
    connect(m_printstatus_button, SIGNAL(clicked(bool)), this, SLOT(printLanguages()));
    connect(m_printglyphs_button, SIGNAL(clicked(bool)), this, SLOT(printGlyphMapping()));
    connect(m_printmissing_button, SIGNAL(clicked(bool)), this, SLOT(printMissingGlyphs()));
    connect(m_check_button, SIGNAL(clicked(bool)), this, SLOT(checkLanguages()));
    connect(m_uncheck_button, SIGNAL(clicked(bool)), this, SLOT(uncheckLanguages()));
    for (QCheckBox *box : {m_misscri_checkbox, m_mislang_checkbox, m_faulty_checkbox, m_complete_checkbox})
        connect(box, SIGNAL(toggled(bool)), this, SLOT(updateSupportLevelsShown()));
    connect(m_language_tree->selectionModel(), SIGNAL(selectionChanged(const QItemSelection &, const QItemSelection &)),
            this, SLOT(updateSelectionInfo()));
    QZYN::updateConnection(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()), true);
}

// Tree and model are both owned by the page, so detaching them here makes the order in which they
// are deleted irrelevant.
OTFCheckerLanguage::~OTFCheckerLanguage()
{
    // The tree goes with the page's children: let it drop the model first.
    m_language_tree->setModel(nullptr);
}

// Reads or writes the four boxes under their display keys, then lets the base class handle its own
// settings.
void OTFCheckerLanguage::settingsIO(QZYNSettings::IOMode mode)
{
    struct Box {
        const char *key;
        QCheckBox *box;
    };
    const Box boxes[] = {{"checker/language/misscri", m_misscri_checkbox},
                         {"checker/language/mislang", m_mislang_checkbox},
                         {"checker/language/faulty", m_faulty_checkbox},
                         {"checker/language/complete", m_complete_checkbox}};
    for (const Box &b : boxes) {
        const QString key = QZYNSettingsKeys::displayKey(QString::fromLatin1(b.key));
        // The box's present state goes in, so a write stores it and a read that leaves the
        // variable alone changes nothing.
        bool checked = b.box->isChecked();
        // In a read, setChecked() emits toggled() for a box that changes, and this refreshes the
        // tree through updateSupportLevelsShown().
        uSet.switchIO(key, checked, mode);
        if (mode == QZYNSettings::Read)
            b.box->setChecked(checked);
    }
    OTFDisplay::settingsIO(mode);
}

// ---------------------------------------------------------------- font

void OTFCheckerLanguage::setOTF(QZYNffOTF *potf, uint fontindex)
{
    // Steps from the file to the chosen font and on to its 'cmap'. m_xnode keeps that last node,
    // so watchFormat() compares changes with the 'cmap' path and not with the whole font.
    QZYNffXNode file(potf);
    QZYNffXNode font = QZYNffOTF::OTFMainXNode(file, fontindex);
    font.moveIP(NoIndex, "cmap");
    m_xnode = font;
    resetFontWidget();
    // Needed for a new font: while the model still counts as checked, calcLanguages() returns
    // early and would show the previous font's result.
    uncheckLanguages();
}

void OTFCheckerLanguage::setFontIndex(int fontindex)
{
    // Switches the font within the same file; a negative index selects font 0.
    setOTF(qobject_cast<QZYNffOTF *>(m_xnode.owner()), uint(fontindex < 0 ? 0 : fontindex));
}

// Points the grid at the current font and its Unicode encoding. Without a font interface or a
// Unicode encoding it returns early, and the grid's label keeps its former text.
void OTFCheckerLanguage::resetFontWidget()
{
    QZYNffFile *file = m_xnode.owner();
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.validate());
    m_fontwidget->changeFontInfo(file, fontIndex);
    if (!font)
        return;
    const int encoding = font->encodingUnicodeIndex(fontIndex);
    if (encoding == -1)
        return;
    // The widget counts encodings one higher than the font does: encoding 0 is set as 1.
    m_fontwidget->setFontEncoding(encoding + 1);
    m_fontwidget_label->setText(tr("Glyph Set: %1").arg(font->encodingName(fontIndex, unsigned(encoding))));
}

// ---------------------------------------------------------------- check

bool OTFCheckerLanguage::calcLanguages()
{
    // A repeated check reuses the model's result until uncheckLanguages() clears it.
    if (model->checked())
        return true;
    ZYNCodeGidList list;
    uclInit(&list);
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(m_xnode.owner());
    const unsigned fontIndex = QZYNffOTF::fontindex(m_xnode.validate());
    const int encoding = font ? font->encodingUnicodeIndex(fontIndex) : -1;
    // Without a Unicode encoding the list stays empty and the model receives null and 0, the same
    // call that uncheckLanguages() makes.
    if (encoding != -1)
        font->loadEncoding(fontIndex, unsigned(encoding), list);
    uclSort(&list, 1);
    const UCLSize n = uclNumEntries(&list);
    // The codes are copied into a plain array, so the list can be released once the model has been
    // called.
    std::vector<int32_t> codes(static_cast<size_t>(n));
    for (UCLSize i = 0; i < n; ++i)
        codes[size_t(i)] = int32_t(uclCodeNumber(uclEntryCode(uclIndexEntry(&list, i))));
    model->checkLanguageSupport(codes.empty() ? nullptr : codes.data(), int32_t(codes.size()));
    uclExit(&list);
    return model->checked();
}

void OTFCheckerLanguage::checkLanguages()
{
    calcLanguages();
    // A selection that is cleared runs updateSelectionInfo(); the missing list and the grid's
    // label are therefore set again at the end.
    m_language_tree->clearSelection();
    // Faulty is what remains: 100 languages with 60 complete and 10 missing give 30 faulty.
    int32_t complete = 0, missing = 0, total = 0;
    if (model->checked(&complete, &missing, &total))
        m_message_label->setText(tr("%1 languages, %2 complete, %3 faulty, %4 missing")
                                     .arg(total)
                                     .arg(complete)
                                     .arg(total - complete - missing)
                                     .arg(missing));
    else {
        // A 'cmap' that did not convert: say where its reading stopped.
        const QString failure = tableFailureText(m_xnode);
        m_message_label->setText(tr("Status information not available.") +
                                 (failure.isEmpty() ? QString() : QLatin1Char('\n') + failure));
    }
    m_missing_view->setText(QString(), 4);
    resetFontWidget();
}

void OTFCheckerLanguage::uncheckLanguages()
{
    model->checkLanguageSupport(nullptr, 0);
    m_language_tree->clearSelection();
    m_message_label->setText(tr("Please press the check button."));
    m_missing_view->setText(QString(), 4);
    resetFontWidget();
}

// Drops the result only when the changed path is related to the 'cmap'; edits elsewhere in the
// font leave it standing.
void OTFCheckerLanguage::watchFormat()
{
    QZYNffFile *file = m_xnode.owner();
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (changed && QZYNff::isRelated(changed->path, m_xnode.path()))
        uncheckLanguages();
}

void OTFCheckerLanguage::updateSupportLevelsShown()
{
    // A ticked box hides its class of rows while the model asks what to show, so each state is
    // inverted.
    model->showSupportLevels(!m_misscri_checkbox->isChecked(), !m_mislang_checkbox->isChecked(),
                             !m_faulty_checkbox->isChecked(), !m_complete_checkbox->isChecked());
}

void OTFCheckerLanguage::updateSelectionInfo()
{
    const QItemSelection selection = m_language_tree->selectionModel()->selection();
    QZYNffFile *file = m_xnode.owner();
    // The file path forms the line above the missing code points, and printMissingGlyphs() prints
    // this same view.
    m_missing_view->setText((file ? file->filePath() : QString()) + QLatin1Char('\n') +
                                model->missingUnicodesText(selection),
                            4);
    m_fontwidget_label->setText(model->existingUnicodesText(selection));
    zynselection<uint32_t> codes = model->existingUnicodes(selection);
    // An empty set would show every cell: this one matches no code.
    if (codes.isEmpty())
        codes.select(0xFFFFFFFFu, 0xFFFFFFFFu);
    m_fontwidget->setCodeSelection(codes);
}

// ---------------------------------------------------------------- print

QString OTFCheckerLanguage::languagesReport() const
{
    const auto esc = [](const QString &s) { return s.toHtmlEscaped(); };
    const QString title = window()->windowTitle() + QStringLiteral(" - ") +
                          (parentWidget() ? parentWidget()->windowTitle() : QString());
    QString html = QStringLiteral("<html>\n<head>\n<title>%1</title>\n</head>\n<body>\n<h2>%1</h2>\n").arg(esc(title));
    html += QStringLiteral("<p><table>\n<thead>\n<tr>");
    const int columns = model->columnCount();
    // The first heading spans two cells, since language rows carry the script in front of their
    // own columns. With 3 model columns the heading has 2 + 1 + 1 = 4 cells and a language row 1 +
    // 3 = 4.
    for (int c = 0; c < columns; ++c)
        html += QStringLiteral("<th colspan=\"%1\">%2</th>")
                    .arg(c == 0 ? 2 : 1)
                    .arg(esc(model->headerData(c, Qt::Horizontal).toString()));
    html += QStringLiteral("</tr></thead>\n");
    // A span of 0 leaves out the colspan attribute. The texts are filled in by one arg() call, so
    // a percent sign followed by a digit in a name is not taken for a placeholder.
    const auto cell = [&](const QModelIndex &i, int span) {
        const QVariant bg = model->data(i, Qt::BackgroundRole);
        const QString text = esc(model->data(i).toString());
        const QString spanText = span ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString();
        if (bg.isValid())
            return QStringLiteral("<td style=\"background-color: %1\"%2>%3</td>")
                .arg(bg.value<QBrush>().color().name(), spanText, text);
        return QStringLiteral("<td%1>%2</td>").arg(spanText, text);
    };
    for (int s = 0; s < model->rowCount(); ++s) {
        const QModelIndex script = model->index(s, 0);
        html += QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c)
            html += cell(model->index(s, c), c == 0 ? 2 : 1);
        html += QStringLiteral("</tr>\n");
        for (int l = 0; l < model->rowCount(script); ++l) {
            // Repeats the script's cell, with its colour, at the start of each of its language
            // rows.
            html += QStringLiteral("<tr>") + cell(script, 0);
            for (int c = 0; c < columns; ++c)
                html += cell(model->index(l, c, script), 0);
            html += QStringLiteral("</tr>\n");
        }
    }
    html += QStringLiteral("</table></p>\n</body>\n</html>\n");
    return html;
}

void OTFCheckerLanguage::printLanguages()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!QZYNModal::printDialog(this, &printer, QAbstractPrintDialog::PrintToFile))
        return;
    QTextDocument doc;
    doc.setHtml(languagesReport());
    doc.print(&printer);
}

void OTFCheckerLanguage::printGlyphMapping()
{
    // Prints with the grid's own font, encoding, ranges, columns and zoom. Two flag bits are
    // forced whatever the grid uses: 0x40000 is cleared and 0x20000 set, so 0x40001 becomes
    // 0x20001.
    QZYNffPrinter::printFont(this, m_fontwidget->file(), m_fontwidget->fontIndex(), m_fontwidget->encodingIndex(),
                             longSelection(m_fontwidget->codeRanges()), longSelection(m_fontwidget->varselRanges()),
                             (m_fontwidget->showFlags & ~0x40000) | 0x20000, m_fontwidget->columns,
                             m_fontwidget->zoomIndex, m_fontwidget_label->text());
}

void OTFCheckerLanguage::printMissingGlyphs()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!QZYNModal::printDialog(this, &printer, QAbstractPrintDialog::PrintToFile))
        return;
    QTextDocument doc;
    doc.setPlainText(m_missing_view->lines().join(QLatin1Char('\n')));
    doc.print(&printer);
}
