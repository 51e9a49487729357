/*
 * Shows one glyph of a font and keeps the scroll bar, the hidden glyph-id box, the code field and
 * the selector field in step with it. Without a code list a scroll position is a glyph id; with
 * one it is an entry of m_codeList, and a glyph id has to be searched for in that list. The
 * methods that change the glyph write these widgets with signals blocked and then call
 * updateMappingTask, which works out the 'cmap' edit that editMapping would carry out. A change of
 * font or list drops the old list first, then sets validators, scroll range and glyph in that
 * order, as each step reads what the one before it set.
 */
#include "otfglyfdisplay.h"

#include <QFocusEvent>
#include <QRegularExpression>

#include "otfcodewidget.h"
#include "qzyn.h"
#include "qzynapplication.h"
#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "qzynffmediator.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynffprinter.h"
#include "qzynffselection.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynvalidator.h"
#include "ttcmap.h"

namespace {

// Marks a failed list search. Zero cannot do so, because entry 0 is a real hit.
const uint32_t None = 0xFFFFFFFF;

bool found(uint32_t i)
{
    return i != None;
}

} // namespace

OTFGlyfDisplay::OTFGlyfDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
    , m_mediator(new QZYNCharSettingsMediator(this))
{
    setupUi(this);
    // The form's size is the least; its columns must not be squeezed below theirs.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
    // Each number ties a checkbox to one display option in the mediator; uiShowFlags reads the
    // boxes back through it, and settingsIO and copyViewOptions set them through it.
    m_mediator->mediate(1, m_image_checkbox);
    m_mediator->mediate(3, m_outline_checkbox);
    m_mediator->mediate(4, m_points_checkbox);
    m_mediator->mediate(5, m_numbers_checkbox);
    m_mediator->mediate(7, m_fontbox_checkbox);
    m_mediator->mediate(10, m_hhea_checkbox);
    m_mediator->mediate(11, m_typo_checkbox);
    m_mediator->mediate(12, m_win_checkbox);
    m_mediator->mediate(23, m_hinting_checkbox);
    m_mediator->mediate(19, m_gridfit_checkbox);
    m_mediator->mediate(20, m_grayscale_checkbox);
    // The mediator's signal is connected further down, so the first state of the boxes is passed
    // on by hand.
    updateCharScrollShowflags();

    m_codeValidator = new QZYNValidator(this);
    m_varselValidator = new QZYNValidator(this, 12, 2);
    m_code_edit->clear();
    m_varsel_edit->clear();
    m_code_edit->setValidator(m_codeValidator);
    m_varsel_edit->setValidator(m_varselValidator);
    // No list is loaded yet, so this sets the code field up for plain glyph ids and the next call
    // hides the selector field.
    updateValidator();
    updateVarselEdit();

    // The spin boxes signal only later changes, so their starting values are handed over here.
    m_CharScroll->setPixelSize(m_ppem_spinbox->value());
    m_CharScroll->setZoomFactor(m_zoom_spinbox->value());

    // The glyph-id box stays in use while hidden: updateMappingTask takes the glyph from it.
    m_button_map->hide();
    m_glyph_label->hide();
    m_gidSpinBox->hide();
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_codeScroll, SIGNAL(valueChanged(int)), this, SLOT(setCodeIndex(int)));
    connect(m_code_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(useCmapSubtable(int)));
    connect(m_code_edit, SIGNAL(editingFinished()), this, SLOT(updateCode()));
    connect(m_varsel_edit, SIGNAL(editingFinished()), this, SLOT(updateCode()));
    connect(m_button_print, SIGNAL(pressed()), this, SLOT(print()));
    connect(m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(updateCharScrollShowflags()));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), m_CharScroll, SLOT(setPixelSize(int)));
    connect(m_zoom_spinbox, SIGNAL(valueChanged(int)), m_CharScroll, SLOT(setZoomFactor(int)));
    connect(m_gidSpinBox, SIGNAL(valueChanged(int)), this, SLOT(setCharInfo(int)));
    connect(m_CharScroll, SIGNAL(gidChanged(int)), this, SIGNAL(gidChanged(int)));
    // Comes after the connections, so that the stored pixel size and zoom set on the spin boxes
    // also reach m_CharScroll.
    settingsIO(QZYNSettings::Read);
}

OTFGlyfDisplay::~OTFGlyfDisplay()
{
    delete[] m_codeList;
}

// ---------------------------------------------------------------- state

QZYNffOTF *OTFGlyfDisplay::OTF() const
{
    // The file is not kept in this class but taken from the node that the glyph widget shows. The
    // result is null when that node has no owner or an owner of another type, so callers test it.
    return qobject_cast<QZYNffOTF *>(m_CharScroll->textWidget()->fileNode.owner());
}

unsigned OTFGlyfDisplay::fontindex() const
{
    return m_CharScroll->textWidget()->fontIndex;
}

int OTFGlyfDisplay::GID() const
{
    return m_CharScroll->GID();
}

bool OTFGlyfDisplay::isCIDFont() const
{
    QZYNffOTF *f = OTF();
    return f && QZYNffOTF::isOTFCID(f, fontindex());
}

// Row 0 of the combo stands for glyph ids, so row 3 is list 2. Without a loaded list the answer is
// -1 whatever the row.
int OTFGlyfDisplay::codeindex() const
{
    return m_code_combo->currentIndex() > 0 && m_codeList ? m_code_combo->currentIndex() - 1 : -1;
}

// In a CID-keyed font row 1 gives -1 and row 2 gives subtable 0; in other fonts row 1 is already
// subtable 0.
int OTFGlyfDisplay::cmapSubtableIndex() const
{
    const int i = codeindex();
    if (i < 0)
        return -1;
    // The CID list comes first in a CID-keyed font; it is no subtable.
    return isCIDFont() ? i - 1 : i;
}

// The scroll bar can stand on an entry of another glyph, since showNoEntry and a typed code
// missing from the list leave it where it was. Comparing the entry's glyph with GID() keeps a
// stale code from being reported.
int OTFGlyfDisplay::glyphcode() const
{
    const int i = m_codeScroll->value();
    if (!m_codeList || i < 0 || uint32_t(i) >= m_numCodes || int(m_codeList[i].gid) != GID())
        return -1;
    return int(m_codeList[i].code);
}

int OTFGlyfDisplay::glyphvarsel() const
{
    const int i = m_codeScroll->value();
    if (!m_codeList || i < 0 || uint32_t(i) >= m_numCodes || int(m_codeList[i].gid) != GID())
        return -1;
    return int(m_codeList[i].varsel);
}

// The flag is set outright and not counted, so a nested call would end the outer blocking early.
// The methods here therefore unblock before they call another method that blocks.
void OTFGlyfDisplay::blockAllSignals(bool block)
{
    m_code_edit->blockSignals(block);
    m_varsel_edit->blockSignals(block);
    m_code_combo->blockSignals(block);
    m_codeScroll->blockSignals(block);
    m_gidSpinBox->blockSignals(block);
}

// Returns to glyph-id mode with the default widths. The validator, the scroll range and the
// selector field still describe the old list afterwards, so the callers have to refresh them.
void OTFGlyfDisplay::dropCodeList()
{
    delete[] m_codeList;
    m_codeList = nullptr;
    m_numCodes = 0;
    m_codeBytes = 4;
    m_varselBytes = 0;
    m_gidBytes = 2;
    m_hexCodes = true;
}

// ---------------------------------------------------------------- edits

void OTFGlyfDisplay::updateValidator()
{
    if (!m_codeList) {
        m_codeValidator->setType(10);
        m_codeValidator->setMode(1);
        return;
    }
    // The width of the list's codes picks the validator type, for example 10 for two bytes and 17
    // for four; the mode follows whether the codes are shown in hex.
    m_codeValidator->setType(m_codeBytes == 1 ? 5 : m_codeBytes == 2 ? 10 : m_codeBytes == 3 ? 12 : 17);
    m_codeValidator->setMode(m_hexCodes ? 2 : 1);
}

void OTFGlyfDisplay::updateVarselEdit()
{
    const bool shown = m_codeList && m_varselBytes != 0;
    // A hidden field is emptied so that a later list with selectors does not start from an old
    // one.
    if (!shown)
        m_varsel_edit->clear();
    m_varsel_edit->setVisible(shown);
}

// Reads a number and reports whether it can be used. The value in n is written even on failure, so
// it counts only when the result is true.
bool OTFGlyfDisplay::getEditINumber(QLineEdit *edit, QZYNValidator *validator, uint32_t &n) const
{
    bool ok = false;
    n = uint32_t(validator->inumber(edit->text(), &ok));
    if (!ok || edit->text().trimmed().isEmpty())
        return false;
    // Without a list the code field holds a glyph id, and its limit is the scroll range instead of
    // the validator's: in a font of 100 glyphs 99 passes and 100 does not.
    if (m_codeList || validator != m_codeValidator)
        return validator->isInRange(int(n));
    return int(n) >= m_codeScroll->minimum() && int(n) <= m_codeScroll->maximum();
}

bool OTFGlyfDisplay::getCodeEdit(uint32_t &code) const
{
    return getEditINumber(m_code_edit, m_codeValidator, code);
}

bool OTFGlyfDisplay::getVarselEdit(uint32_t &varsel) const
{
    // Gives callers selector 0 when the list has no selectors, in which case the field is not read
    // at all.
    varsel = 0;
    return m_varselBytes != 0 && getEditINumber(m_varsel_edit, m_varselValidator, varsel);
}

void OTFGlyfDisplay::setEditINumber(QLineEdit *edit, QZYNValidator *validator, uint32_t n)
{
    // A number the validator does not accept empties the field. Text that is already right is left
    // alone, because setText would move the cursor and drop the undo history.
    const QString text = validator->isInRange(int(n)) ? validator->value(int(n)) : QString();
    if (edit->text() != text)
        edit->setText(text);
}

void OTFGlyfDisplay::setCodeEdit(uint32_t code)
{
    setEditINumber(m_code_edit, m_codeValidator, code);
}

void OTFGlyfDisplay::setVarselEdit(uint32_t varsel)
{
    if (m_varselBytes == 0)
        m_varsel_edit->clear();
    else
        setEditINumber(m_varsel_edit, m_varselValidator, varsel);
}

// ---------------------------------------------------------------- font and list

void OTFGlyfDisplay::setOTF(QZYNffOTF *file, uint fontIndex)
{
    updateDisplayTitle(tr("Glyph Viewer"), file);
    // OTF(), fontindex() and GID() all read from this widget, so it must have the new file before
    // any step below asks for them.
    m_CharScroll->setFontInfo(file, fontIndex);
    const QString damaged = damagedNote();
    if (!damaged.isEmpty())
        setWindowTitle(QWidget::windowTitle() + damaged);
    initFontCollectionCombo(m_ttc_combo, m_ttc_groupbox, file, fontIndex);
    m_isGlyf = file && QZYNffOTF::isOTFglyf(file, fontIndex);
    m_CodeWidget->setOTF(file, fontIndex);
    plugInGlyphInfoControls();
    m_code_edit->clear();
    m_varsel_edit->clear();
    updateCodeCombo(file, fontIndex, QString());
    // Called outright because useCmapSubtable, which takes the same three steps, runs only when
    // the combo signals a new row.
    updateValidator();
    updateScroll();
    updateVarselEdit();
    if (file) {
        // Only this window's own connection is made anew: connections others
        // made from the file to it (the opener's close on destruction) stay.
        disconnect(file, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
        connect(file, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
    }
}

// Switches to another font of the same file and tries to keep the chosen list and the typed code.
void OTFGlyfDisplay::setFontIndex(int fontIndex)
{
    uint32_t code = 0;
    // Has to be read before the list is dropped, since the old list's validator decides whether
    // the text is a valid code.
    const bool valid = getCodeEdit(code);
    const QString text = m_code_combo->currentText();
    QZYNffOTF *file = OTF();
    m_CharScroll->setFontIndex(unsigned(fontIndex));
    m_isGlyf = file && QZYNffOTF::isOTFglyf(file, unsigned(fontIndex));
    m_CodeWidget->setFontIndex(unsigned(fontIndex));
    plugInGlyphInfoControls();
    m_code_edit->clear();
    m_varsel_edit->clear();
    updateCodeCombo(file, unsigned(fontIndex), text);
    updateValidator();
    updateScroll();
    updateVarselEdit();
    // The code is looked up again only if the new font has a list of the same name. Otherwise the
    // number could mean something else, such as a glyph id.
    if (valid && m_codeList && m_code_combo->currentText() == text) {
        setCodeEdit(code);
        updateCode();
    }
}

void OTFGlyfDisplay::updateCodeCombo(QZYNffOTF *file, unsigned fontIndex, const QString &text)
{
    // The old list belongs to the previous state of the font and must not be searched while the
    // combo is being refilled.
    dropCodeList();
    initCodeCombo(m_code_combo, file, fontIndex, text, 0);
}

// Loads the list for a combo row; row 0 or a missing file leaves glyph-id mode. It also serves to
// reload the current row after an edit, as the list is an array read from the nodes and does not
// follow them.
void OTFGlyfDisplay::useCmapSubtable(int index)
{
    // Only when leaving glyph-id mode is the field emptied, as a glyph id is no code. Between two
    // lists the text stays, so that setCharInfo can look for the same code in the new one.
    if (m_codeList)
        delete[] m_codeList;
    else
        m_code_edit->clear();
    // dropCodeList deletes the pointer as well, so it must be null by then.
    m_codeList = nullptr;
    dropCodeList();
    QZYNffOTF *file = OTF();
    if (index > 0 && file) {
        unsigned count = 0;
        CodeGID *codes = nullptr;
        bool hex = true;
        if (file->loadCodeGIDList(fontindex(), unsigned(index - 1), count, codes, m_codeBytes, m_varselBytes,
                                  m_gidBytes, hex)) {
            // This object now owns the array, and it is released with delete[].
            m_codeList = codes;
            m_numCodes = count;
            m_hexCodes = hex;
        }
        if (!m_codeList) {
            // The list could not be read: an empty one takes its place.
            m_codeList = new CodeGID[1]();
            // A list pointer with no entries keeps list mode on, so the scroll bar does not walk
            // through glyph ids while the combo names a list.
            m_numCodes = 0;
        }
    }
    // The validator comes first, because updateScroll ends in setCharInfo, which reads the code
    // field through it.
    updateValidator();
    updateScroll();
    updateVarselEdit();
}

void OTFGlyfDisplay::updateScroll()
{
    QZYNffOTF *file = OTF();
    bool ok = false;
    const int n = file ? QZYNffOTF::findNumberOfGlyphs(file, &ok, fontindex()) : 0;
    const int gid = GID();
    // Narrowing a range can move the value, and the signal from that would show a glyph before
    // both ranges are set.
    blockAllSignals(true);
    m_gidSpinBox->setRange(0, qMax(n - 1, 0));
    const int count = m_codeList ? int(m_numCodes) : n;
    // A list of 300 entries gives 0 to 299; an empty list or a missing file gives 0 to 0.
    m_codeScroll->setRange(0, qMax(count - 1, 0));
    if (m_codeScroll->value() > m_codeScroll->maximum())
        m_codeScroll->setValue(m_codeScroll->maximum());
    blockAllSignals(false);
    // Finds the place of the shown glyph in the new numbering, starting from glyph 0 if none was
    // shown.
    setCharInfo(gid < 0 ? 0 : gid);
}

// ---------------------------------------------------------------- showing glyphs

void OTFGlyfDisplay::setCodeIndex(int i)
{
    // The argument is an entry of the list, or a glyph id when there is no list.
    unsigned g = unsigned(i);
    uint32_t c = 0, s = 0;
    if (m_codeList) {
        // Also catches the empty list, whose scroll bar still stands at 0.
        if (i < 0 || uint32_t(i) >= m_numCodes) {
            showNoEntry(GID() < 0 ? 0 : unsigned(GID()));
            return;
        }
        g = m_codeList[i].gid;
        c = m_codeList[i].code;
        s = m_codeList[i].varsel;
    }
    m_CharScroll->setCharInfo(g);
    // From here on the glyph that the widget reports is used, not the one that was asked for.
    const int G = GID();
    if (m_codeList) {
        m_CharScroll->setGlyphCode(c, s, m_codeBytes, m_varselBytes, m_hexCodes);
    } else {
        m_CharScroll->setGlyphName(QString());
        i = G;
        c = uint32_t(G);
        s = 0;
    }
    m_CodeWidget->setCharInfo(unsigned(G));
    plugInGlyphInfoControls();
    // A signal from the glyph-id box would run setCharInfo, which searches by glyph. If entries 5
    // and 9 both map to glyph 40, choosing 9 could then jump to 5.
    blockAllSignals(true);
    m_gidSpinBox->setValue(G);
    m_codeScroll->setValue(i);
    setCodeEdit(c);
    setVarselEdit(s);
    blockAllSignals(false);
    setWindowTitle(windowTitle(tr("Glyph Viewer"), OTF(), unsigned(G)) + damagedNote());
    // Must follow the writes above, as it reads the glyph-id box and the code field.
    updateMappingTask();
}

QString OTFGlyfDisplay::damagedNote() const
{
    QZYNffOTF *file = OTF();
    if (!file)
        return QString();
    const QByteArray base = QZYNffOTF::OTFMainNodePath(file, fontindex());
    QString note;
    // Table tags have four characters, so 'CFF ' keeps its trailing space in the path.
    for (const char *table : {"/glyf", "/loca", "/CFF ", "/cmap"}) {
        QZYNffXNode h;
        h.moveOP(file, (base + table).constData());
        const QString text = tableFailureText(h);
        if (!text.isEmpty())
            note += " - " + text;
    }
    return note;
}

// Shows a glyph to which no list entry leads. The scroll bar is not moved, since it has no
// position for this glyph, and the emptied code field makes updateMappingTask offer no edit.
void OTFGlyfDisplay::showNoEntry(unsigned gid)
{
    m_CharScroll->setGlyphName(QString());
    m_CodeWidget->setCharInfo(gid);
    plugInGlyphInfoControls();
    blockAllSignals(true);
    m_gidSpinBox->setValue(int(gid));
    m_code_edit->clear();
    m_varsel_edit->clear();
    blockAllSignals(false);
    updateMappingTask();
}

// Shows a glyph by its id. A glyph may have several codes, so the typed code and selector are
// tried first: if 0x20 and 0xA0 both lead to glyph 3 and the field holds A0, the entry for A0 is
// kept.
void OTFGlyfDisplay::setCharInfo(int g)
{
    if (!m_codeList) {
        setCodeIndex(g);
        return;
    }
    m_CharScroll->setCharInfo(unsigned(g));
    const int G = GID();
    const uint16_t gid = uint16_t(G);
    uint32_t c = 0, s = 0;
    const bool cv = getCodeEdit(c), sv = getVarselEdit(s);
    uint32_t entry = None;
    if (cv && sv)
        entry = codeListFindCodeVarselGID(c, s, gid, m_numCodes, m_codeList);
    else if (cv)
        entry = codeListFindCodeGID(c, gid, m_numCodes, m_codeList);
    else if (sv)
        entry = codeListFindVarselGID(s, gid, m_numCodes, m_codeList);
    // The typed code does not lead to this glyph, so an entry that does is taken instead.
    if (!found(entry))
        entry = codeListFindGID(gid, m_numCodes, m_codeList, 0);
    // A glyph of -1 turns into 65535 as a 16-bit id and might match an entry, hence the test of G
    // itself.
    if (found(entry) && G >= 0)
        setCodeIndex(int(entry));
    else
        showNoEntry(G < 0 ? 0 : unsigned(G));
}

void OTFGlyfDisplay::updateCode()
{
    const int G = GID();
    uint32_t c = 0, s = 0;
    const bool cv = getCodeEdit(c), sv = getVarselEdit(s);
    // Nothing usable was typed: list mode empties the code field, while glyph-id mode puts the
    // shown id back.
    if (!cv && !sv) {
        blockAllSignals(true);
        if (m_codeList)
            m_code_edit->clear();
        else
            setCodeEdit(uint32_t(G < 0 ? 0 : G));
        blockAllSignals(false);
        updateMappingTask();
        return;
    }
    if (!m_codeList) {
        setCodeIndex(int(c));
        return;
    }
    const uint16_t gid = uint16_t(G);
    uint32_t hit = None;
    // An entry that leads to the shown glyph wins over one that merely has the same code or
    // selector, so confirming an unchanged field does not jump to another entry.
    if (cv && sv) {
        hit = codeListFindCodeVarselGID(c, s, gid, m_numCodes, m_codeList);
        if (!found(hit))
            hit = codeListFindCodeVarsel(c, s, m_numCodes, m_codeList);
    } else if (cv) {
        hit = codeListFindCodeGID(c, gid, m_numCodes, m_codeList);
        if (!found(hit))
            hit = codeListFindCode(c, m_numCodes, m_codeList);
    } else {
        hit = codeListFindVarselGID(s, gid, m_numCodes, m_codeList);
        if (!found(hit))
            hit = codeListFindVarsel(s, m_numCodes, m_codeList);
    }
    if (found(hit)) {
        setCodeIndex(int(hit));
        return;
    }
    // A code the list does not hold: glyph 0, labelled with it.
    m_CharScroll->setCharInfo(0);
    m_CharScroll->setGlyphCode(c, s, m_codeBytes, m_varselBytes, m_hexCodes);
    m_CodeWidget->setCharInfo(0);
    plugInGlyphInfoControls();
    // The scroll bar is left alone, as no position of it stands for this code.
    blockAllSignals(true);
    m_gidSpinBox->setValue(0);
    if (cv)
        setCodeEdit(c);
    if (sv)
        setVarselEdit(s);
    blockAllSignals(false);
    updateMappingTask();
}

// ---------------------------------------------------------------- info fields

void OTFGlyfDisplay::plugInGlyphInfoControls()
{
    // The fields are freed from the previous glyph's nodes before they are bound to new ones or
    // switched off.
    unplugNplay(this);
    QZYNffOTF *file = OTF();
    const int gid = GID();
    if (m_isGlyf) {
        m_xmin_label->setText("xMin:");
        m_ymin_label->setText("yMin:");
        m_xmax_label->setText("xMax:");
        m_ymax_label->setText("yMax:");
        m_psname_label->setText("'post' name:");
    } else {
        m_xmin_label->setText("left:");
        m_ymin_label->setText("bottom:");
        m_xmax_label->setText("right:");
        m_ymax_label->setText("top:");
        m_psname_label->setText("'CFF ' id:");
    }
    QLineEdit *edits[] = {m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_lsb_edit,
                          m_advw_edit, m_tsb_edit, m_advh_edit, m_psname_edit};
    if (!file || gid < 0) {
        for (QLineEdit *e : edits) {
            e->setText(QStringLiteral("none"));
            e->setEnabled(false);
        }
        return;
    }
    const QByteArray B = QZYNffOTF::OTFMainNodePath(file, fontindex()) + "/";
    const QByteArray G = QByteArray::number(gid);
    const QByteArray Eg = "glyf/List#" + G + "/", Ec = "CFF /GlyphInfo#" + G + "/", Eh = "hmtx/List#" + G + "/",
                     Ev = "vmtx/List#" + G + "/", Ep = "post/List#" + G + "/";
    // The order must match that of the edits array. For glyph 36 the first field is bound to
    // "glyf/List#36/xMin" under the font's path, or to "CFF /GlyphInfo#36/left" when the outlines
    // are not 'glyf'.
    const QByteArray paths[] = {m_isGlyf ? Eg + "xMin" : Ec + "left",
                                m_isGlyf ? Eg + "yMin" : Ec + "bottom",
                                m_isGlyf ? Eg + "xMax" : Ec + "right",
                                m_isGlyf ? Eg + "yMax" : Ec + "top",
                                Eh + "leftSideBearing",
                                Eh + "advanceWidth",
                                Ev + "topSideBearing",
                                Ev + "advanceHeight",
                                m_isGlyf ? Ep + "names" : Ec + "id"};
    for (int i = 0; i < 9; ++i)
        plugNplay<QZYNffValueMediator>(this, file, (B + paths[i]).constData(), edits[i]);
}

// ---------------------------------------------------------------- 'cmap' edits

void OTFGlyfDisplay::updateMappingTask()
{
    // The task is the edit that fits the shown code and glyph: 0 none, 1 remove the entry, 3 add a
    // pair, and 2, 4 or 5 write m_mappingGID into the entry. With one-byte glyph ids, glyph 256
    // and above stay at 0 because the table cannot hold them.
    m_mappingTask = 0;
    m_mappingIndex = -1;
    const uint32_t g = uint32_t(m_gidSpinBox->value());
    m_mappingGID = g;
    uint32_t c = 0;
    // The CID list is no 'cmap' subtable: it takes no mapping edits.
    if (!m_codeList || cmapSubtableIndex() < 0 || (m_gidBytes == 1 && g >= 256) || !getCodeEdit(c))
        return;
    m_mappingCode = c;
    // The exact pair is preferred; failing that, an entry of the same code is taken, which can
    // then be pointed at the new glyph.
    uint32_t e = codeListFindCodeGID(c, uint16_t(g), m_numCodes, m_codeList);
    if (!found(e))
        e = codeListFindCode(c, m_numCodes, m_codeList);
    m_mappingIndex = found(e) ? int(e) : -1;
    if (!found(e)) {
        // With codes of two or more bytes a new pair for glyph 0 is pointless, because a code
        // without an entry already shows glyph 0.
        if (m_codeBytes < 2 || g != 0) {
            // A list that cannot grow takes no new pair.
            QZYNffOTF *file = OTF();
            const QByteArray P = QZYNffOTF::OTFMainNodePath(file, fontindex()) + "/cmap/List#" +
                                 QByteArray::number(cmapSubtableIndex()) + "/GlyphMapping";
            QZYNffNode *list = file ? file->findNode(P.constData(), 3) : nullptr;
            m_mappingTask = list && list->canGrow(QZYNffSelection(P.constData())) ? 3 : 0;
        }
        return;
    }
    const uint32_t mapped = m_codeList[e].gid;
    // The pair exists, so the edit undoes it. With two-byte codes the entry is removed; with
    // one-byte codes it stays and is set to glyph 0.
    if (mapped != 0 && mapped == g) {
        if (m_codeBytes >= 2) {
            m_mappingTask = 1;
        } else {
            m_mappingTask = 4;
            m_mappingGID = 0;
        }
    } else if (mapped != 0) {
        // The code leads to another glyph. Choosing glyph 0 clears the mapping in the same two
        // ways, and another choice redirects it.
        m_mappingTask = g == 0 ? (m_codeBytes > 1 ? 1 : 4) : 2;
    } else {
        m_mappingTask = g != 0 ? 5 : 0;
    }
}

void OTFGlyfDisplay::editMapping()
{
    QZYNffOTF *file = OTF();
    const int subtable = cmapSubtableIndex();
    if (!file || codeindex() == -1)
        return;
    const QByteArray P = QZYNffOTF::OTFMainNodePath(file, fontindex()) + "/cmap/List#" +
                         QByteArray::number(subtable) + "/GlyphMapping";
    // The CID list has no subtable, so it goes to the default branch whatever the task says.
    switch (subtable < 0 ? 0 : m_mappingTask) {
    case 1:
        file->removeSelection(QZYNffSelection(P.constData(), unsigned(m_mappingIndex), unsigned(m_mappingIndex)), 5,
                              true);
        break;
    case 2:
    case 4:
    case 5:
        file->changeINumber(listPathBA(P.constData(), unsigned(m_mappingIndex), "GID").constData(),
                            int(m_mappingGID), true);
        break;
    case 3: {
        const QZYNffSelection whole(P.constData());
        file->growSelection(whole, 1, false);
        // Holds back formatChanged so that watchFormat does not reload the list while only one
        // half of the new pair is written.
        const bool blocked = file->blockSignals(true);
        file->changeINumber((P + "#0/Code").constData(), int(m_mappingCode), true);
        file->changeINumber((P + "#0/GID").constData(), int(m_mappingGID), true);
        file->blockSignals(blocked);
        file->fixupSelection(whole, 5, true);
        break;
    }
    default:
        QZYNApplication::uWarning(tr("[ERROR] Unknown edit 'cmap' task number %1.").arg(m_mappingTask), true);
        return;
    }
    // Copied because the reload runs updateMappingTask, which may overwrite m_mappingCode.
    const uint32_t code = m_mappingCode;
    useCmapSubtable(m_code_combo->currentIndex());
    blockAllSignals(true);
    // The reload may have emptied the field, for instance after a removal; the edited code is put
    // back for the user to see.
    setCodeEdit(code);
    blockAllSignals(false);
}

// ---------------------------------------------------------------- changes

void OTFGlyfDisplay::watchFormat(const char *path)
{
    // The patterns are tried from the widest change to the narrowest, and the first match decides
    // how much is rebuilt. "/OTF/cmap/List#2/GlyphMapping#7/GID" gets to the last one, with
    // subtable 2 and entry 7.
    static const QRegularExpression serious(QStringLiteral("^/TTC$|^/TTC/OTF([0-9]+)$|^/OTF$|cmap$"));
    static const QRegularExpression subtables(
        QStringLiteral("cmap/List$|cmap/List#[0-9]+/platformID$|cmap/List#[0-9]+/encodingID$"));
    static const QRegularExpression mapping(QStringLiteral("cmap/List#([0-9]+)/GlyphMapping$"));
    static const QRegularExpression entry(QStringLiteral("cmap/List#([0-9]+)/GlyphMapping#([0-9]+)/(GID|Code)"));
    if (!path)
        return;
    const QString p = QString::fromLatin1(path);
    QRegularExpressionMatch m;
    if (serious.match(p).hasMatch()) {
        qWarning("*** something serious changed : %s ***", path);
        setOTF(OTF(), fontindex());
    } else if (subtables.match(p).hasMatch()) {
        qWarning("*** subtable list changed : %s ***", path);
        updateCodeCombo(OTF(), fontindex(), m_code_combo->currentText());
    } else if ((m = mapping.match(p)).hasMatch()) {
        bool ok = false;
        const int n = m.captured(1).toInt(&ok);
        // Changes to other subtables do not touch the loaded list. For glyph ids and the CID list
        // the index is -1, which matches no path.
        if (m_codeList && ok && n >= 0 && n == cmapSubtableIndex())
            useCmapSubtable(m_code_combo->currentIndex());
    } else if ((m = entry.match(p)).hasMatch()) {
        bool ok1 = false, ok2 = false;
        const int n = m.captured(1).toInt(&ok1), e = m.captured(2).toInt(&ok2);
        if (ok1 && n >= 0 && n == cmapSubtableIndex() && ok2) {
            // Taken before the reload, which recomputes m_mappingIndex.
            const int remembered = m_mappingIndex;
            useCmapSubtable(m_code_combo->currentIndex());
            // Returns to the entry that was being edited, as the reload may have settled on
            // another one for the same glyph.
            if (e == remembered)
                setCodeIndex(e);
        }
    } else {
        m_CharScroll->watchFormat(path);
    }
    m_CodeWidget->watchFormat(path);
}

// ---------------------------------------------------------------- view options

int OTFGlyfDisplay::uiShowFlags() const
{
    QZYNCharSettings cs(0);
    cs.setShowflags(0x800000);
    cs.setGuideflags(0);
    m_mediator->getUiSettings(cs);
    return cs.showflags();
}

void OTFGlyfDisplay::updateCharScrollShowflags()
{
    m_CharScroll->changeShowFlags(uiShowFlags());
}

void OTFGlyfDisplay::copyViewOptions(QZYNffFontWidget *grid)
{
    if (!grid)
        return;
    if (grid->showFlags != uiShowFlags()) {
        QZYNCharSettings cs(0);
        cs.setShowflags(grid->showFlags);
        cs.setGuideflags(0);
        m_mediator->setUiSettings(cs);
        updateCharScrollShowflags();
    }
    const uint32_t encoding = grid->encodingIndex();
    // Row 0 is glyph ids, so encoding 2 is row 3. A grid without an encoding, or a row this combo
    // lacks, gives row 0; a changed row loads its list through the combo's signal.
    const int index = encoding == NoIndex ? 0 : int(encoding) + 1;
    m_code_combo->setCurrentIndex(index < m_code_combo->count() ? index : 0);
}

// Serves both directions: the locals start with the current values, which are either stored or
// replaced by the stored ones.
void OTFGlyfDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    int flags = uiShowFlags();
    int ppem = m_ppem_spinbox->value();
    int zoom = m_zoom_spinbox->value();
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("glyph/geometry"), *this, mode);
    uSet.numberIO(QZYNSettingsKeys::displayKey("glyph/ppem"), ppem, mode, m_ppem_spinbox->minimum(),
                  m_ppem_spinbox->maximum());
    uSet.numberIO(QZYNSettingsKeys::displayKey("glyph/zoom"), zoom, mode, m_zoom_spinbox->minimum(),
                  m_zoom_spinbox->maximum());
    // Lets the checkboxes be touched only if the stored flags differ from theirs.
    const int before = flags;
    uSet.io(QZYNSettingsKeys::displayKey("glyph/showflags"), flags, mode);
    if (mode != QZYNSettings::Read)
        return;
    // The connections made in the constructor pass both values on to m_CharScroll.
    m_ppem_spinbox->setValue(ppem);
    m_zoom_spinbox->setValue(zoom);
    if (flags != before) {
        QZYNCharSettings cs(0);
        cs.setShowflags(flags);
        cs.setGuideflags(0);
        m_mediator->setUiSettings(cs);
        updateCharScrollShowflags();
    }
}

void OTFGlyfDisplay::print()
{
    const int flags = (m_CharScroll->textWidget()->defaultShowFlags | 0x20000) & ~0x40000;
    // In glyph-id mode the list index, code and selector are -1 and are passed as 0xFFFFFFFF.
    QZYNffPrinter::printCharacter(this, OTF(), fontindex(), unsigned(GID()), unsigned(codeindex()),
                                  unsigned(glyphcode()), unsigned(glyphvarsel()), m_codeBytes, m_varselBytes,
                                  m_hexCodes, 0, flags, 5);
}

void OTFGlyfDisplay::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
    // Comes second so that the focus ends on the glyph area and not on the window itself.
    m_CharScroll->setFocus(Qt::OtherFocusReason);
}

void OTFGlyfDisplay::focusInEvent(QFocusEvent *event)
{
    OTFDisplay::focusInEvent(event);
    emit focusChanged(true);
}

void OTFGlyfDisplay::focusOutEvent(QFocusEvent *event)
{
    OTFDisplay::focusOutEvent(event);
    emit focusChanged(false);
}
