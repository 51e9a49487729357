/*
 * Binds a font's version values to line edits: a fixed set from 'head' and 'CFF ', and one row for
 * each version record in 'name'. updateVersionSetList() finds the records,
 * updateVersionSetWidgets() shows or hides the rows, and plugInNodes() binds the edits, in this
 * order, since the later steps rely on the record indexes and on versionSetCount. Rows are reused
 * and never removed, so versionSets may be longer than versionSetCount.
 */
#include "otfcheckerversion.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "qzynfffile.h"
#include "qzynffotfmainnode.h"
#include "qzynffotf.h"
#include "qzynffotfnamenode.h"
#include "qzynffselection.h"
#include "ttname.h"

namespace {

// The single values, bound in this order below the font node.
struct SingleValue {
    const char *path;
    // A pointer to a member of the form class, so the static table can name an edit before any
    // page exists; plugInNodes() resolves it with this.
    QLineEdit *Ui::OTFCheckerVersion::*edit;
};

const SingleValue singleValues[] = {
    {"head/Struct/fontRevision", &Ui::OTFCheckerVersion::m_headfontrevision_edit},
    {"CFF /FontInfo/version", &Ui::OTFCheckerVersion::m_cffversion_edit},
    {"CFF /FontInfo/CIDFontVersion", &Ui::OTFCheckerVersion::m_cffcidfontversion_edit},
    {"CFF /FontInfo/CIDFontRevision", &Ui::OTFCheckerVersion::m_cffcidfontrevision_edit},
};

const int32_t VersionNameId = 5;

} // namespace

OTFCheckerVersion::OTFCheckerVersion(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    setupUi(this);
    // Row 0 uses the form's own widgets and always exists, so it can serve as the placeholder when
    // there is no version record.
    versionSets.push_back({m_nameversion_label, m_nameversion_edit, -1});
    connect(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
}

OTFCheckerVersion::~OTFCheckerVersion() = default;

void OTFCheckerVersion::setOTF(QZYNffOTF *potf, uint fontindex)
{
    m_xnode.wrapNode(QZYNffOTF::OTFMainNode(potf, fontindex));
    // Kept apart from m_xnode: the single values hang below the font node, the version rows below
    // the name list.
    nameListNode = m_xnode;
    nameListNode.moveIP(NoIndex, "name/List");
    updateVersionSetList();
    updateVersionSetWidgets();
    plugInNodes(true);
}

void OTFCheckerVersion::setFontIndex(int fontindex)
{
    setOTF(qobject_cast<QZYNffOTF *>(nameListNode.owner()), uint(fontindex < 0 ? 0 : fontindex));
}

// Assigns the records found to the rows in turn and returns true when an index or the number of
// rows changed, which means the edits need new bindings.
bool OTFCheckerVersion::updateVersionSetList()
{
    auto *list = qobject_cast<QZYNffNameRecordList *>(nameListNode.validate());
    const SfntNamingTab *table = list ? static_cast<const SfntNamingTab *>(list->intern()) : nullptr;
    bool changed = false;
    unsigned k = 0;
    // Each search starts behind the last hit. With version records at 3 and 9 the rows get 3 and
    // 9, the third search from 10 fails, and k ends as 2.
    for (int32_t start = 0;; ++k) {
        const int32_t index = NameTableFindRecordIndex(table, start, -1, -1, -1, VersionNameId);
        if (index < 0)
            break;
        if (k >= versionSets.size()) {
            // Rows are added without a parent; the group's layout makes the
            // group box their parent.
            auto *label = new QLabel;
            auto *edit = new QLineEdit;
            m_nameversion_group->layout()->addWidget(label);
            m_nameversion_group->layout()->addWidget(edit);
            versionSets.push_back({label, edit, -1});
        }
        if (versionSets[k].recordIndex != index) {
            versionSets[k].recordIndex = index;
            changed = true;
        }
        start = index + 1;
    }
    if (k != versionSetCount) {
        versionSetCount = k;
        changed = true;
    }
    // Surplus rows forget their index, so a row that comes back into use counts as changed and is
    // bound again.
    for (size_t i = k; i < versionSets.size(); ++i)
        versionSets[i].recordIndex = -1;
    return changed;
}

void OTFCheckerVersion::updateVersionSetWidgets()
{
    for (unsigned k = 0; k < versionSets.size(); ++k) {
        VersionSet &row = versionSets[k];
        if (k < versionSetCount) {
            row.label->setText(nameStringLabel(nameListNode, unsigned(row.recordIndex)));
            row.label->show();
            row.edit->show();
            continue;
        }
        // Row 0 stays visible to carry the explanation; the other unused rows are hidden.
        if (k == 0) {
            // The placeholder row says why there is no version string; a
            // table that did not convert is named with where it stopped.
            QString text = nameListNode.validate() ? tr("no version strings in 'name' table")
                                                   : tr("'name' table is missing");
            const QString failure = tableFailureText(nameListNode);
            if (!failure.isEmpty())
                text += QLatin1Char('\n') + failure;
            row.label->setText(text);
            row.edit->setText(QStringLiteral("none"));
        } else {
            row.label->hide();
            row.edit->hide();
        }
        row.edit->setEnabled(false);
    }
}

void OTFCheckerVersion::plugInNodes(bool plug)
{
    // Old bindings go first, so rebinding does not add to them, and a page without a font ends
    // with none.
    unplugNplay(this);
    if (!plug || !m_xnode.validate())
        return;
    for (const SingleValue &v : singleValues)
        plugInMain(v.path, this->*v.edit);
    for (unsigned k = 0; k < versionSetCount && k < versionSets.size(); ++k) {
        // Each edit is bound to its record by index, so the bindings hold only while the indexes
        // do.
        QZYNffXNode h = nameListNode.movedIP(unsigned(versionSets[k].recordIndex), "nameString");
        if (h.validate() && versionSets[k].edit)
            plugNplayValue(this, h.owner(), h.path(), versionSets[k].edit);
    }
}

void OTFCheckerVersion::watchFormat()
{
    QZYNffFile *file = m_xnode.owner();
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (!changed)
        return;
    const QByteArray path = changed->path;
    // Changes unrelated to the name list cannot alter the rows and are ignored.
    if (!QZYNff::isRelated(path.constData(), nameListNode.path()))
        return;
    // Labels are refreshed on each related change, but edits are bound again only when the rows
    // changed, so an edited string keeps its binding.
    const bool rows = updateVersionSetList();
    updateVersionSetWidgets();
    if (rows)
        plugInNodes(true);
}
