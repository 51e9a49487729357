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
    const char *name = c.dataname();
    if (!name)
        return "";
    const char *slash = strrchr(name, '/');
    return slash ? slash + 1 : name;
}

uint16_t be16(const QByteArray &b, int at)
{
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
    auto fits = [n](int at, int bytes) { return at >= 0 && bytes >= 0 && at + bytes <= n; };
    if (!fits(0, 10))
        return false;
    const int scriptList = be16(b, 4), featureList = be16(b, 6), lookupList = be16(b, 8);
    if (featureList == 0 || lookupList == 0 || !fits(featureList, 2) || !fits(lookupList, 2))
        return false;
    lookups = be16(b, lookupList);
    const int featureCount = be16(b, featureList);
    features = 0;
    if (scriptList == 0)
        return true;
    if (!fits(scriptList, 2))
        return false;
    // The tag of feature index i; 0 when it lies outside.
    auto tag = [&](int i) -> uint32_t {
        const int at = featureList + 2 + 6 * i;
        if (i >= featureCount || !fits(at, 4))
            return 0;
        return uint32_t(be16(b, at)) << 16 | be16(b, at + 2);
    };
    auto langSys = [&](int at) {
        if (!fits(at, 6))
            return false;
        std::vector<uint32_t> tags;
        const int required = be16(b, at + 2), count = be16(b, at + 4);
        if (!fits(at + 6, 2 * count))
            return false;
        if (required != 0xFFFF)
            tags.push_back(tag(required));
        for (int k = 0; k < count; ++k)
            tags.push_back(tag(be16(b, at + 6 + 2 * k)));
        std::sort(tags.begin(), tags.end());
        features += int(std::unique(tags.begin(), tags.end()) - tags.begin());
        return true;
    };
    const int scripts = be16(b, scriptList);
    if (!fits(scriptList + 2, 6 * scripts))
        return false;
    for (int s = 0; s < scripts; ++s) {
        const int script = scriptList + be16(b, scriptList + 2 + 6 * s + 4);
        if (!fits(script, 4))
            return false;
        const int defaultLang = be16(b, script), langs = be16(b, script + 2);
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
    auto *node = qobject_cast<QZYNffOTFTabNode *>(table);
    return node && layoutCounts(node->tableBytes(), features, lookups);
}

QString countsText(int features, int lookups)
{
    return OTFFeatureImportDialog::tr("lookups: %1, features of the language systems: %2").arg(lookups).arg(features);
}

} // namespace

QString OTFFeatureImportDialog::effectText(const char *tag, const QByteArray &compiled, QZYNffNode *fontNode)
{
    const QString t = QString::fromLatin1(tag);
    QZYNffNode *old = fontNode ? fontNode->findNode(tag, 3) : nullptr;
    if (t == QLatin1String("name")) {
        const int records = compiled.size() >= 4 ? be16(compiled, 2) : 0;
        if (!old)
            return tr("The font has no 'name' table: the imported one (records: %1) is added.").arg(records);
        return tr("The imported records (%1) are merged into the font's 'name' table: the font's records of the same "
                  "name IDs are replaced, the others kept.")
            .arg(records);
    }
    const bool layout = t == QLatin1String("GPOS") || t == QLatin1String("GSUB");
    int nf = 0, nl = 0;
    const QString imported = layout && layoutCounts(compiled, nf, nl) ? countsText(nf, nl) : QString();
    if (!old) {
        if (imported.isEmpty())
            return tr("The font has no '%1' table: the imported one is added.").arg(t);
        return tr("The font has no '%1' table: the imported one (%2) is added.").arg(t, imported);
    }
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

bool OTFFeatureImportDialog::confirmLayoutTables(std::vector<QZYNClipboard> &tables, QZYNffNode *fontNode)
{
    OTFFeatureImportDialog dlg(QApplication::activeWindow());
    int found[5];
    for (int i = 0; i < 5; ++i) {
        found[i] = -1;
        for (size_t k = 0; k < tables.size(); ++k)
            if (strcmp(tagOf(tables[k]), Tags[i]) == 0) {
                found[i] = (int)k;
                break;
            }
        dlg.box(i)->setChecked(found[i] >= 0);
        dlg.box(i)->setEnabled(found[i] >= 0);
        if (found[i] >= 0) {
            const char *bytes = nullptr;
            unsigned length = 0;
            tables[size_t(found[i])].getdata(&bytes, &length);
            dlg.m_effect[i]->setText(
                effectText(Tags[i], QByteArray::fromRawData(bytes ? bytes : "", bytes ? int(length) : 0), fontNode));
            dlg.m_effect[i]->show();
        }
    }
    // The lines wrap at the form's width; the dialog grows to hold them.
    dlg.layout()->activate();
    dlg.resize(dlg.width(), qMax(dlg.height(), dlg.layout()->totalHeightForWidth(dlg.width())));
    if (dlg.exec() == QDialog::Accepted) {
        std::vector<QZYNClipboard> chosen;
        for (int i = 0; i < 5; ++i)
            if (found[i] >= 0 && dlg.box(i)->isChecked())
                chosen.push_back(tables[(size_t)found[i]]);
        tables.swap(chosen);
    } else {
        tables.clear();
        QZYNApplication::uWarning(tr("[NOTE] Import feature file canceled by user."), true);
    }
    return !tables.empty();
}
