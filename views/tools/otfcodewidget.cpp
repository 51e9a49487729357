/*
 * Builds one row of edits per 'cmap' subtable and stacks the rows under a title for the glyph
 * being shown. The outer widget walks the subtable list, builds a row while its subtable is
 * loaded, and passes on glyph numbers and change notices. A row keeps the file and the path of its
 * mapping list, and turns codes into text and back with validators made from the list's first
 * entry. Edits go to the file, and watchFormat refills the combos from the path that changed. New
 * rows hold no glyph, so setCharInfo has to follow a rebuild.
 */
#include "otfcodewidget.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "otfdisplay.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "qzynvalidator.h"
#include "ttcmap.h"

namespace {

// The number of the first capture of a pattern found in path, or -1.
int capturedNumber(const QRegularExpression &re, const char *path, int group = 1)
{
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(path));
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    // A path holding "List#3" yields 3; digits too large for an int fail the conversion and yield
    // -1, like a path without a match.
    const int n = m.captured(group).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

// ---------------------------------------------------------------- a row

OTFSubCodeWidget::OTFSubCodeWidget(QZYNffCmapSubList *list, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Index and path are read here once, while the list still has this row's subtable loaded; the
    // caller may load the next one as soon as the constructor returns.
    if (list) {
        m_subtableIndex = list->loadedIndex() == NoIndex ? -1 : int(list->loadedIndex());
        m_file = QZYNffOTF::OTFNode(list);
        m_mappingPath = *list->nodepath() + "/GlyphMapping";
    }
    m_subtabLabel = new QLabel(this);
    m_codeCombo = new QComboBox(this);
    m_varselCombo = new QComboBox(this);
    m_delButton = new QPushButton(tr("del"), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(m_subtabLabel);
    layout->addWidget(m_codeCombo);
    layout->addWidget(m_varselCombo);
    layout->addWidget(m_delButton);
    // With the Ignored policy the width hint does not count, so a long subtable comment cannot
    // widen the viewer.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_subtabLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    updateSubtabLabel();
    initCodeCombo();
    m_delButton->setFixedWidth(60);
    connect(m_delButton, SIGNAL(pressed()), this, SLOT(removeCode()));
}

OTFSubCodeWidget::~OTFSubCodeWidget() = default;

// Resolves the mapping list from its path on each call, so no node pointer is held across edits
// that may rebuild the tree. Null when the path no longer leads to a code list.
QZYNffCmapCodeList *OTFSubCodeWidget::GlyphMapping() const
{
    if (!m_file || m_mappingPath.isEmpty())
        return nullptr;
    return qobject_cast<QZYNffCmapCodeList *>(m_file->findNode(m_mappingPath.constData(), 3));
}

// Keeps count and pointer in step: whenever the result is null, count is 0, so callers can hand
// both straight to the search functions.
CodeGID *OTFSubCodeWidget::getCodeGIDList(uint32_t &count) const
{
    count = 0;
    QZYNffCmapCodeList *list = GlyphMapping();
    CodeGID *codes = list ? list->codeList(count) : nullptr;
    if (!codes)
        count = 0;
    return codes;
}

void OTFSubCodeWidget::updateSubtabLabel()
{
    QString text = QStringLiteral("unknown");
    if (QZYNffCmapCodeList *list = GlyphMapping())
        text = QZYNff::nodeComment(list->parentNode());
    m_subtabLabel->setText(QStringLiteral("(%1) ").arg(m_subtableIndex) + text);
}

void OTFSubCodeWidget::initCodeCombo()
{
    QZYNffCmapCodeList *list = GlyphMapping();
    // The fields' types are read from entry 0, so it has to load. Without it no validator is made,
    // and the methods that list, add or remove codes stop at their test for one.
    if (!list || !list->load(0))
        return;
    QZYNValidator **validators[3] = {&m_codeValidator, &m_varselValidator, &m_gidValidator};
    const char *names[3] = {"Code", "varSelector", "GID"};
    for (int i = 0; i < 3; ++i) {
        QZYNffValue *v = list->getChildNode<QZYNffValue>(names[i]);
        *validators[i] = v ? new QZYNValidator(this, v->type(), v->isHex() ? 2 : 1) : nullptr;
    }
    QComboBox *combos[2] = {m_codeCombo, m_varselCombo};
    QZYNValidator *checks[2] = {m_codeValidator, m_varselValidator};
    for (int i = 0; i < 2; ++i) {
        // A list without a varSelector field gets no validator for it. That null pointer is what
        // the rest of the class tests to tell a plain code list from one with selectors.
        if (!checks[i]) {
            combos[i]->hide();
            continue;
        }
        combos[i]->setFixedWidth(110);
        // Typed text must not become an item by itself: items stand for entries of the mapping and
        // are filled in from it.
        combos[i]->setInsertPolicy(QComboBox::NoInsert);
        // A combo has a line edit only once it is editable, so this precedes setting the validator
        // and connecting to lineEdit().
        combos[i]->setEditable(true);
        combos[i]->setValidator(checks[i]);
        // editingFinished also fires when the edit merely loses focus, so addCode runs on
        // unchanged text too and has to recognise a mapping that already exists.
        connect(combos[i]->lineEdit(), SIGNAL(editingFinished()), this, SLOT(addCode()));
        connect(combos[i], SIGNAL(currentIndexChanged(int)), this, SLOT(setCurrentCodeVarselComboIndex(int)));
    }
}

void OTFSubCodeWidget::clearCodeVarselCombo()
{
    // Clearing emits currentIndexChanged, which would make one combo drive the other while they
    // differ. The former blocking state is put back, not simply false, so a block set by a caller
    // stays in force.
    const bool b1 = m_codeCombo->blockSignals(true), b2 = m_varselCombo->blockSignals(true);
    m_codeCombo->clear();
    m_varselCombo->clear();
    m_codeCombo->blockSignals(b1);
    m_varselCombo->blockSignals(b2);
}

int OTFSubCodeWidget::countCodeVarselCombo() const
{
    // Item i of both combos together is one mapping, so with selectors only the pairs present in
    // both count.
    return m_varselValidator ? qMin(m_codeCombo->count(), m_varselCombo->count()) : m_codeCombo->count();
}

void OTFSubCodeWidget::setEnabledCodeVarselCombo(bool enable)
{
    m_codeCombo->setEnabled(enable);
    m_varselCombo->setEnabled(enable && m_varselValidator);
}

void OTFSubCodeWidget::addCodeGIDToCodeVarselCombo(const CodeGID &entry)
{
    m_codeCombo->addItem(m_codeValidator->value(int(entry.code)));
    if (m_varselValidator)
        m_varselCombo->addItem(m_varselValidator->value(int(entry.varsel)));
}

void OTFSubCodeWidget::updateCodeCombo()
{
    clearCodeVarselCombo();
    m_delButton->setEnabled(false);
    if (!m_codeValidator || m_gid == NoIndex)
        return;
    // A code mapped to glyph 0 is a missing character, not a code of
    // .notdef: the row lists none and takes none.
    if (m_gid == 0 || (m_gidValidator && !m_gidValidator->isInRange(int(m_gid)))) {
        setEnabledCodeVarselCombo(false);
        return;
    }
    uint32_t count = 0;
    const CodeGID *codes = getCodeGIDList(count);
    const bool b1 = m_codeCombo->blockSignals(true), b2 = m_varselCombo->blockSignals(true);
    // Each search resumes one past the last hit: with the glyph at entries 5 and 9 it finds 5,
    // starts at 6, finds 9, starts at 10 and ends with NoIndex. The cast keeps 16 bits and would
    // turn glyph 70000 into 4464, so the range test has to come before it.
    for (uint32_t i = codeListFindGID(uint16_t(m_gid), count, codes, 0); i != NoIndex;
         i = codeListFindGID(uint16_t(m_gid), count, codes, i + 1))
        addCodeGIDToCodeVarselCombo(codes[i]);
    if (countCodeVarselCombo() > 0) {
        m_codeCombo->setCurrentIndex(0);
        m_varselCombo->setCurrentIndex(m_varselValidator ? 0 : -1);
    }
    m_codeCombo->blockSignals(b1);
    m_varselCombo->blockSignals(b2);
    setEnabledCodeVarselCombo(true);
    m_delButton->setEnabled(countCodeVarselCombo() > 0);
}

void OTFSubCodeWidget::setCharInfo(unsigned gid)
{
    // The same glyph again costs nothing; changes to its codes arrive through watchFormat instead.
    if (gid == m_gid)
        return;
    m_gid = gid;
    updateCodeCombo();
}

// Keeps the two combos on the same entry. Setting an index emits the signal that calls this slot
// again; the comparisons end that recursion once both agree.
void OTFSubCodeWidget::setCurrentCodeVarselComboIndex(int index)
{
    if (m_codeCombo->currentIndex() != index)
        m_codeCombo->setCurrentIndex(index);
    if (m_varselValidator && m_varselCombo->currentIndex() != index)
        m_varselCombo->setCurrentIndex(index);
}

// Reads what the edits show, which may be typed text that is no item. When it returns false, code
// and varsel may already be partly filled and must not be used.
bool OTFSubCodeWidget::getCodeVarselFromComboEdit(uint32_t &code, uint32_t &varsel) const
{
    code = varsel = 0;
    if (!m_codeValidator)
        return false;
    bool ok = false;
    code = uint32_t(m_codeValidator->inumber(m_codeCombo->currentText(), &ok));
    if (!ok || !m_codeValidator->isInRange(int(code)))
        return false;
    if (!m_varselValidator)
        return true;
    varsel = uint32_t(m_varselValidator->inumber(m_varselCombo->currentText(), &ok));
    return ok && m_varselValidator->isInRange(int(varsel));
}

// Compares display texts, which works because the items were made by the same validators. With
// selectors both texts must match at one index, as a code may occur with several selectors.
int OTFSubCodeWidget::findCodeVarselComboIndex(uint32_t code, uint32_t varsel) const
{
    const QString c = m_codeValidator ? m_codeValidator->value(int(code)) : QString();
    const QString v = m_varselValidator ? m_varselValidator->value(int(varsel)) : QString();
    if (c.isEmpty())
        return -1;
    if (!v.isEmpty()) {
        const int n = countCodeVarselCombo();
        for (int i = 0; i < n; ++i)
            if (m_codeCombo->itemText(i) == c && m_varselCombo->itemText(i) == v)
                return i;
        return -1;
    }
    return m_codeCombo->findText(c, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void OTFSubCodeWidget::addCode()
{
    uint32_t code = 0, varsel = 0;
    if (!m_codeValidator || m_gid == NoIndex || m_gid == 0 || !getCodeVarselFromComboEdit(code, varsel))
        return;
    uint32_t count = 0;
    const CodeGID *codes = getCodeGIDList(count);
    if (!codes || !count)
        return;
    const bool sel = m_varselValidator != nullptr;
    const uint16_t g = uint16_t(m_gid);
    // The code already maps to this glyph, so there is nothing to change.
    if ((sel ? codeListFindCodeVarselGID(code, varsel, g, count, codes) : codeListFindCodeGID(code, g, count, codes))
        != NoIndex)
        return;
    // Here j can only be an entry that gives the code to another glyph. If the code belongs to
    // glyph 36 and the row shows 40, that entry's GID becomes 40 and the list keeps its length.
    const uint32_t j = sel ? codeListFindCodeVarsel(code, varsel, count, codes) : codeListFindCode(code, count, codes);
    const QZYNffSelection whole(m_mappingPath.constData());
    if (j == NoIndex) {
        // A list that cannot grow takes no new mapping.
        QZYNffCmapCodeList *list = GlyphMapping();
        if (!list || !list->canGrow(whole))
            return;
        // The list grows by one and the new mapping is written into entry 0. The file's signals
        // stay blocked until all fields are set, so no listener sees a half-filled entry;
        // fixupSelection then runs on the whole list with signals restored.
        m_file->growSelection(whole, 1, false);
        const bool blocked = m_file->blockSignals(true);
        m_file->changeINumber((m_mappingPath + "#0/Code").constData(), int(code), true);
        if (sel)
            m_file->changeINumber((m_mappingPath + "#0/varSelector").constData(), int(varsel), true);
        m_file->changeINumber((m_mappingPath + "#0/GID").constData(), int(m_gid), true);
        m_file->blockSignals(blocked);
        m_file->fixupSelection(whole, 5, true);
        return;
    }
    m_file->changeINumber(listPathBA(m_mappingPath.constData(), j, "GID").constData(), int(m_gid), true);
    // Finds the moved code only if the combos have been refilled by now; otherwise the current
    // item stays.
    const int i = findCodeVarselComboIndex(code, varsel);
    if (i >= 0)
        setCurrentCodeVarselComboIndex(i);
}

void OTFSubCodeWidget::removeCode()
{
    uint32_t code = 0, varsel = 0;
    if (!m_codeValidator || m_gid == NoIndex || !getCodeVarselFromComboEdit(code, varsel))
        return;
    uint32_t count = 0;
    const CodeGID *codes = getCodeGIDList(count);
    if (!codes || !count)
        return;
    const uint16_t g = uint16_t(m_gid);
    // Code and glyph must both match, so a typed code that belongs to another glyph is not removed
    // from it.
    const uint32_t j = m_varselValidator ? codeListFindCodeVarselGID(code, varsel, g, count, codes)
                                         : codeListFindCodeGID(code, g, count, codes);
    if (j == NoIndex)
        return;
    m_file->removeSelection(QZYNffSelection(m_mappingPath.constData(), j, j), 5, true);
}

void OTFSubCodeWidget::watchFormat(const char *path)
{
    static const QRegularExpression mapping(QStringLiteral("cmap/List#([0-9]+)/GlyphMapping"));
    static const QRegularExpression subtable(QStringLiteral("cmap/List#([0-9]+)"));
    if (!path)
        return;
    // Tested first because the subtable pattern also matches mapping paths, which would refresh
    // the label instead of the codes.
    if (mapping.match(QString::fromLatin1(path)).hasMatch()) {
        // Failed captures give -1, the same value as a row without a subtable, hence the extra
        // test for >= 0 in the branch below.
        if (capturedNumber(mapping, path) == m_subtableIndex)
            updateCodeCombo();
    } else if (capturedNumber(subtable, path) == m_subtableIndex && m_subtableIndex >= 0) {
        updateSubtabLabel();
    }
}

// ---------------------------------------------------------------- the list

OTFCodeWidget::OTFCodeWidget(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
}

OTFCodeWidget::~OTFCodeWidget() = default;

void OTFCodeWidget::setOTF(QZYNffOTF *file, unsigned fontIndex)
{
    m_file = file;
    m_fontIndex = fontIndex;
    updateChildWidgets();
}

void OTFCodeWidget::setFontIndex(unsigned fontIndex)
{
    m_fontIndex = fontIndex;
    updateChildWidgets();
}

void OTFCodeWidget::setCharInfo(unsigned gid)
{
    m_gid = gid;
    for (OTFSubCodeWidget *row : m_rows)
        row->setCharInfo(gid);
}

QList<OTFSubCodeWidget *> OTFCodeWidget::rows() const
{
    return m_rows;
}

void OTFCodeWidget::clearChildWidgets()
{
    delete m_titleLabel;
    m_titleLabel = nullptr;
    for (OTFSubCodeWidget *row : m_rows) {
        // Deletion waits for the event loop, so a row whose own slot led to this rebuild can still
        // return. Hiding it takes it off the screen at once.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
}

void OTFCodeWidget::updateChildWidgets()
{
    clearChildWidgets();
    QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(m_file, m_fontIndex);
    if (!font)
        return;
    QZYNffCmapSubList *list = qobject_cast<QZYNffCmapSubList *>(font->findNode("cmap/List", 3));
    if (!list || list->count() == 0) {
        // A 'cmap' that did not convert says why in place of the title.
        QZYNffXNode cmap;
        cmap.moveOP(m_file, (*font->nodepath() + "/cmap").constData());
        const QString note = OTFDisplay::tableFailureText(cmap);
        if (!note.isEmpty()) {
            m_titleLabel = new QLabel(note, this);
            m_titleLabel->setWordWrap(true);
            layout()->addWidget(m_titleLabel);
        }
        return;
    }
    m_titleLabel = new QLabel(tr("'cmap' subtable codes:"), this);
    layout()->addWidget(m_titleLabel);
    // One list object is moved from subtable to subtable, so the row has to be built before the
    // next load. The loop ends at the first index that does not load.
    for (unsigned i = 0; list->load(i); ++i) {
        auto *row = new OTFSubCodeWidget(list, this);
        layout()->addWidget(row);
        m_rows << row;
    }
}

void OTFCodeWidget::watchFormat(const char *path)
{
    // Paths that end at the table, the subtable list or a whole mapping rebuild all rows. A deeper
    // one, such as "cmap/List#2/GlyphMapping#5/GID", goes to the existing rows, and row 2 refills
    // its codes.
    static const QRegularExpression structural(QStringLiteral(
        "^/TTC$|^/TTC/OTF([0-9]+)$|^/OTF$|cmap$|cmap/List#([0-9]+)/GlyphMapping$|cmap/List$"));
    if (!path)
        return;
    if (structural.match(QString::fromLatin1(path)).hasMatch()) {
        updateChildWidgets();
        const unsigned gid = m_gid;
        // The rebuilt rows have no glyph yet, so the current one is sent to them again.
        setCharInfo(gid);
        return;
    }
    for (OTFSubCodeWidget *row : m_rows)
        row->watchFormat(path);
}
