/*
 * Shows one glyph in a large view next to a code view, with edits for its code, a scroll bar and
 * its metrics. The list m_codes sets the mode: when an encoding is loaded the bar counts its
 * entries, and when it is empty the bar counts glyphs in font order. setCharInfo() starts from a
 * glyph and updateCode() from typed text; both look up a position and hand it to setCodeIndex(),
 * which brings views, bar, edits and title into line. The shown file, font index and glyph live in
 * the scroll area's view and are read back from there. Edits and bar are changed with their
 * signals blocked, since their slots lead back into these methods.
 */
#include "qzynffglyfdisplay.h"

#include <QFocusEvent>
#include <cmath>

#include "qzyncharsettings.h"
#include "qzynfffile.h"
#include "qzynfffontwidget.h"
#include "qzynffprinter.h"
#include "qzynsettingskeys.h"

namespace {

ZYNCode noCode()
{
    // UCLNoType marks the absence of a code: the readers of the edits return it for empty or
    // invalid text, and isNone() tests for it.
    ZYNCode c;
    uclCodeInit(&c, UCLNoType);
    return c;
}

bool isNone(const ZYNCode &c)
{
    return uclCodeType(&c) == UCLNoType;
}

bool isNumber(UCLCodeType t)
{
    // UCLVarType counts as a number because it carries one, together with a variation selector.
    return t == UCLNumType || t == UCLVarType;
}

// A glyph value rounded to the nearest integer, halves upward.
QString rounded(double v)
{
    // Differs from std::round() for negative halves: 2.5 gives 3, but -2.5 gives -2.
    return QString::number(static_cast<long long>(std::floor(v + 0.5)));
}

void setText(QLineEdit *edit, const QString &text)
{
    // Setting an equal text would still move the cursor to the end and drop the selection and the
    // undo history.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

QZYNffGlyfDisplay::QZYNffGlyfDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffDisplay(parent, flags), m_codeValidator(this, 1, 1), m_varselValidator(this, 12, 2)
{
    // Has to precede whatever reads m_codes, such as updateValidator() below; the destructor
    // releases the list with uclExit().
    uclInit(&m_codes);
    setupUi(this);
    m_code_edit->clear();
    m_code_edit->setValidator(&m_codeValidator);
    m_varsel_edit->clear();
    m_varsel_edit->setValidator(&m_varselValidator);
    m_mediator.mediate(1, m_image_checkbox);
    m_mediator.mediate(3, m_outline_checkbox);
    m_mediator.mediate(4, m_points_checkbox);
    m_mediator.mediate(5, m_numbers_checkbox);
    m_mediator.mediate(7, m_fontbox_checkbox);
    m_mediator.mediate(10, m_hhea_checkbox);
    m_mediator.mediate(11, m_typo_checkbox);
    m_mediator.mediate(12, m_win_checkbox);
    // "Hints" draws the glyph's hints.
    m_mediator.mediate(23, m_hinting_checkbox);
    m_mediator.mediate(19, m_gridfit_checkbox);
    m_mediator.mediate(20, m_grayscale_checkbox);
    // The glyph's name, box and metrics are shown, not edited (see
    // plugInGlyphInfoControls).
    for (QLineEdit *e : {m_psname_edit, m_xmin_edit, m_ymin_edit, m_xmax_edit, m_ymax_edit, m_adw_edit, m_lsb_edit,
                         m_adhcw_edit, m_tsbrsb_edit})
        e->setReadOnly(true);
    // -1 stands for no glyph, the value the scroll area's GID() has in that case.
    m_gid_spinbox->setRange(-1, 0x7FFFFFFF);
    // The starting values are passed on by hand, because the connections that carry later changes
    // are not made yet.
    updateCharScrollShowflags();
    m_CharScrollArea->setPixelSize(m_ppem_spinbox->value());
    m_CharScrollArea->setZoomFactor(m_zoom_spinbox->value());

    // activated fires for a choice by the user alone, so refilling this combo does not call
    // setFontIndex(). The code combo below uses currentIndexChanged, which program changes fire
    // too, and is therefore blocked while it is refilled.
    connect(m_fontindex_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_code_scrollbar, SIGNAL(valueChanged(int)), this, SLOT(setCodeIndex(int)));
    connect(m_code_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(setFontEncoding(int)));
    // editingFinished comes with Return or the loss of focus, so a half-typed code is not looked
    // up.
    connect(m_code_edit, SIGNAL(editingFinished()), this, SLOT(updateCode()));
    connect(m_varsel_edit, SIGNAL(editingFinished()), this, SLOT(updateCode()));
    connect(m_print_button, SIGNAL(pressed()), this, SLOT(print()));
    connect(&m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(updateCharScrollShowflags()));
    connect(m_ppem_spinbox, SIGNAL(valueChanged(int)), m_CharScrollArea, SLOT(setPixelSize(int)));
    connect(m_zoom_spinbox, SIGNAL(valueChanged(int)), m_CharScrollArea, SLOT(setZoomFactor(int)));
    connect(m_CharScrollArea, SIGNAL(gidChanged(int)), this, SIGNAL(gidChanged(int)));

    m_gid_label->hide();
    m_gid_spinbox->hide();
    m_map_button->hide();
    updateValidator();
    updateVarselEdit();
}

QZYNffGlyfDisplay::~QZYNffGlyfDisplay()
{
    uclExit(&m_codes);
}

// ---------------------------------------------------------------- what is shown

unsigned QZYNffGlyfDisplay::fontindex() const
{
    // Read from the text view and not kept here a second time, so Font() and the lookups follow
    // the view as soon as it gets a new font.
    return m_CharScrollArea->textWidget()->fontIndex;
}

QZYNffFile *QZYNffGlyfDisplay::FileNode() const
{
    return m_CharScrollArea->textWidget()->fileNode.owner();
}

QZYNffFont *QZYNffGlyfDisplay::Font() const
{
    return fontFile(FileNode());
}

ZYNGid QZYNffGlyfDisplay::GID() const
{
    const int g = m_CharScrollArea->GID();
    return g < 0 ? zynGidNone() : zynGidNumber(unsigned(g));
}

static bool isFilled(const ZYNCodeGidList &list)
{
    // The test between the two modes: true while an encoding is loaded, false in glyph order.
    return uclAttrFlags(&list, 1) != 0;
}

ZYNCode QZYNffGlyfDisplay::glyphcode() const
{
    if (!isFilled(m_codes))
        return noCode();
    // The bar may stand on an entry that does not belong to the shown glyph, for example when that
    // glyph is not in the encoding. The code is therefore returned only if the entry's glyph is
    // the shown one.
    UCLEntry *e = uclIndexEntry(&m_codes, UCLSize(m_code_scrollbar->value()));
    const ZYNGid g = GID();
    if (e && uclGidCompare(uclEntryGid(e), &g) == 0)
        return *uclEntryCode(e);
    return noCode();
}

int QZYNffGlyfDisplay::codeindex() const
{
    // Item 0 is the glyph order, so item 3 is encoding 2. The result is -1 while no encoding is
    // loaded.
    const int i = m_code_combo->currentIndex();
    return i > 0 && isFilled(m_codes) ? i - 1 : -1;
}

void QZYNffGlyfDisplay::blockAllSignals(bool block)
{
    // Blocks are not counted: the first call with false lifts them all. A blocked stretch must
    // therefore not call a method that blocks for itself, such as setCodeIndex().
    m_code_edit->blockSignals(block);
    m_varsel_edit->blockSignals(block);
    m_code_combo->blockSignals(block);
    m_code_scrollbar->blockSignals(block);
    m_gid_spinbox->blockSignals(block);
}

void QZYNffGlyfDisplay::updateValidator()
{
    // These values serve the glyph order. With an encoding, numeric codes choose the type by code
    // size, so size 2 gives 10 and sizes other than 1, 2 and 3 give 17; name codes take type 1.
    int type = 13, mode = 1;
    if (isFilled(m_codes)) {
        const UCLCodeType t = uclAttrCodeType(&m_codes);
        if (isNumber(t)) {
            const UCLSize size = uclAttrCodeSize(&m_codes);
            type = size == 1 ? 5 : size == 2 ? 10 : size == 3 ? 12 : 17;
        } else if (t == UCLNamType) {
            type = 1;
        }
        mode = uclAttrFlags(&m_codes, 2) ? 2 : 1;
    }
    // The validator is marked as changed only on a real difference, as this method runs several
    // times during one change of font.
    if (type != m_codeValidator.type() || mode != m_codeValidator.mode()) {
        m_codeValidator.setType(type);
        m_codeValidator.setMode(mode);
        m_codeValidator.setChanged(true);
    }
}

void QZYNffGlyfDisplay::updateVarselEdit()
{
    const bool show =
        isFilled(m_codes) && uclAttrCodeType(&m_codes) == UCLVarType && uclAttrVarselSize(&m_codes) != 0;
    // Emptied before it is hidden, so an old selector does not reappear when an encoding with
    // selectors is chosen later.
    if (!show)
        m_varsel_edit->clear();
    m_varsel_edit->setVisible(show);
}

void QZYNffGlyfDisplay::updateScroll()
{
    // The index of the last position: 300 entries give the range 0 to 299. An empty font gives -1,
    // which is raised to 0 when the range is set.
    int last = 0;
    if (isFilled(m_codes))
        last = int(std::min<UCLSize>(uclNumEntries(&m_codes), 0x7FFFFFFF)) - 1;
    else if (QZYNffFont *f = Font())
        last = f->numGlyphs(fontindex()) - 1;
    // A smaller range can move the bar's value, and that would call setCodeIndex() for a position
    // nobody chose.
    blockAllSignals(true);
    m_code_scrollbar->setRange(0, std::max(0, last));
    blockAllSignals(false);
    // The shown glyph has another position in the new order, so it is looked up again. This comes
    // after the block is lifted, because the lookup sets and lifts its own.
    if (m_CharScrollArea->GID() >= 0)
        setCharInfo(m_CharScrollArea->GID());
}

void QZYNffGlyfDisplay::updateCodeCombo(QZYNffFile *file, unsigned fontIndex, const QString &text)
{
    // Refilling may or may not change the current index, so its signal is blocked and the encoding
    // loaded by the one direct call at the end.
    const bool blocked = m_code_combo->blockSignals(true);
    initFontEncodingCombo(*m_code_combo, fontFile(file), fontIndex, text, 0);
    m_code_combo->blockSignals(blocked);
    setFontEncoding(m_code_combo->currentIndex());
}

// ---------------------------------------------------------------- the edits

ZYNCode QZYNffGlyfDisplay::getCodeEdit(QByteArray &buffer) const
{
    ZYNCode c = noCode();
    const bool filled = isFilled(m_codes);
    const UCLCodeType t = uclAttrCodeType(&m_codes);
    const QString text = m_code_edit->text();
    if (filled && t == UCLNamType) {
        // The bytes given to uclCodeSetName() lie in the caller's buffer, so they last beyond this
        // call. updateCode() and setFontIndex() keep theirs until they return.
        buffer = text.toLatin1();
        if (!buffer.isEmpty())
            uclCodeSetName(&c, buffer.constData());
        return c;
    }
    if (filled && !isNumber(t))
        return c;
    bool ok = false;
    const int n = m_codeValidator.inumber(text, &ok);
    if (!ok || !m_codeValidator.isInRange(n))
        return c;
    if (!filled) {
        // Glyph order: a glyph of the shown font.
        QZYNffFont *f = Font();
        if (!f || fontindex() == NoIndex ||
            f->gid2index(zynGidNumber(unsigned(n)), fontindex()) == ZYNGlyphIndex::NoIndex)
            return c;
    }
    // In an encoding with selectors the number goes into a code of that kind with selector 0,
    // which getCodeVarselEdit() and the lookups can take.
    if (filled && t == UCLVarType)
        uclCodeSetNbvs(&c, UCLNumber(n), 0);
    else
        uclCodeSetNumber(&c, UCLNumber(n));
    return c;
}

ZYNCode QZYNffGlyfDisplay::getVarselEdit() const
{
    ZYNCode c = noCode();
    if (!isFilled(m_codes) || uclAttrCodeType(&m_codes) != UCLVarType)
        return c;
    bool ok = false;
    const int n = m_varselValidator.inumber(m_varsel_edit->text(), &ok);
    // The counterpart of getCodeEdit(): the selector is carried with the code number 0.
    if (ok && m_varselValidator.isInRange(n))
        uclCodeSetNbvs(&c, 0, UCLNumber(n));
    return c;
}

ZYNCode QZYNffGlyfDisplay::getCodeVarselEdit(QByteArray &buffer) const
{
    ZYNCode c = noCode();
    if (!isFilled(m_codes) || uclAttrCodeType(&m_codes) != UCLVarType)
        return c;
    const ZYNCode code = getCodeEdit(buffer), selector = getVarselEdit();
    // Both halves have to be valid. Code 100 from one edit and selector 5 from the other arrive as
    // (100, 0) and (0, 5) and are joined to (100, 5).
    if (!isNone(code) && !isNone(selector))
        uclCodeSetNbvs(&c, uclCodeNumber(&code), uclCodeVarsel(&selector));
    return c;
}

void QZYNffGlyfDisplay::setCodeEdit(const ZYNCode &code)
{
    // Stays empty for a missing code or one outside the validator's range, and the edit is then
    // cleared.
    QString text;
    const UCLCodeType t = uclCodeType(&code);
    if (isNumber(t) && m_codeValidator.isInRange(int(uclCodeNumber(&code))))
        text = m_codeValidator.value(int(uclCodeNumber(&code)));
    else if (t == UCLNamType && uclCodeName(&code))
        text = m_codeValidator.value(QString::fromLatin1(uclCodeName(&code)));
    setText(m_code_edit, text);
}

void QZYNffGlyfDisplay::setVarselEdit(const ZYNCode &code)
{
    QString text;
    if (uclCodeType(&code) == UCLVarType && m_varselValidator.isInRange(int(uclCodeVarsel(&code))))
        text = m_varselValidator.value(int(uclCodeVarsel(&code)));
    setText(m_varsel_edit, text);
}

void QZYNffGlyfDisplay::setCodeVarselEdit(const ZYNCode &code)
{
    setCodeEdit(code);
    setVarselEdit(code);
}

void QZYNffGlyfDisplay::emptyEdits()
{
    m_code_edit->clear();
    m_varsel_edit->clear();
}

void QZYNffGlyfDisplay::setGlyphName(const ZYNCode &code)
{
    const UCLCodeType t = uclCodeType(&code);
    // In glyph order there is no code to show, so the view's own name is reset. With an encoding
    // the label follows the kind of code, and a code of no known kind resets it as well.
    if (!isFilled(m_codes))
        m_CharScrollArea->setGlyphName();
    else if (isNumber(t))
        m_CharScrollArea->setGlyphCode(uclCodeNumber(&code), uclCodeVarsel(&code), int(uclAttrCodeSize(&m_codes)),
                                       int(uclAttrVarselSize(&m_codes)), uclAttrFlags(&m_codes, 2) != 0);
    else if (t == UCLNamType && uclCodeName(&code))
        m_CharScrollArea->setGlyphName(QString::fromLatin1(uclCodeName(&code)));
    else
        m_CharScrollArea->setGlyphName();
}

// ---------------------------------------------------------------- choosing

void QZYNffGlyfDisplay::setFontEncoding(int index)
{
    // In glyph order the edit holds a glyph number, which the new encoding would misread as a
    // code. Between two encodings the text stays, so that setCharInfo() can find the same code
    // again.
    if (!isFilled(m_codes))
        m_code_edit->clear();
    // The old list is released before a new one is loaded. Item 0 or a missing font leaves it
    // empty, which is the glyph order.
    uclExit(&m_codes);
    QZYNffFont *f = Font();
    if (index > 0 && f)
        f->loadEncoding(fontindex(), unsigned(index - 1), m_codes);
    // Goes before updateScroll(), because the lookup made there reads and writes the edits through
    // this validator.
    updateValidator();
    updateScroll();
    updateVarselEdit();
}

void QZYNffGlyfDisplay::setCodeIndex(int index)
{
    ZYNCode code = noCode();
    ZYNGid gid = zynGidNone();
    if (isFilled(m_codes)) {
        // An index without an entry leaves code and glyph unset; the view then keeps its glyph and
        // the edits are emptied.
        if (UCLEntry *e = uclIndexEntry(&m_codes, UCLSize(index))) {
            code = *uclEntryCode(e);
            gid = *uclEntryGid(e);
        }
    } else if (QZYNffFont *f = Font()) {
        gid = f->index2zyngid(ZYNGlyphIndex(unsigned(index)), fontindex());
        // If the index has no numeric glyph, the glyph at index 0 takes its place.
        if (uclGidType(&gid) != UCLNumType)
            gid = zynGidNumber(f->index2gid(ZYNGlyphIndex(0), fontindex()));
        if (uclGidType(&gid) == UCLNumType)
            uclCodeSetNumber(&code, uclGidNumber(&gid));
    }
    if (uclGidType(&gid) == UCLNumType && uclGidNumber(&gid) != NoIndex)
        m_CharScrollArea->setCharInfo(uclGidNumber(&gid));
    // Read back from the view, which keeps its former glyph when the position gave none, so code
    // view, spin box and title name the glyph really on display.
    const int shown = m_CharScrollArea->GID();
    // The bar and the edits are set to match the position; unblocked, the bar would call this
    // method again.
    blockAllSignals(true);
    m_CodeWidget->setCharInfo(uint(shown));
    m_gid_spinbox->setValue(shown);
    m_code_scrollbar->setValue(index);
    setCodeVarselEdit(code);
    blockAllSignals(false);
    setGlyphName(code);
    plugInGlyphInfoControls();
    setWindowTitle(windowTitle(tr("Glyph Viewer"), FileNode(), shown < 0 ? NoIndex : unsigned(shown)));
}

void QZYNffGlyfDisplay::setCharInfo(int gid)
{
    if (isFilled(m_codes)) {
        // Done before the search, which looks for the glyph the view reports. A negative number
        // skips this and searches for the glyph already shown.
        if (gid >= 0)
            m_CharScrollArea->setCharInfo(uint(gid));
        const ZYNGid g = GID();
        QByteArray buffer;
        // Several codes can map to one glyph, so the search goes from the closest match to the
        // loosest: code with selector, code, selector, then the first entry of the glyph. If glyph
        // 3 belongs to codes 32 and 160 and the edit holds 160, the bar stays on the entry for 160
        // and does not jump to 32.
        UCLSize i = UCL_NOT_FOUND;
        // The entry of that glyph that the edits name, if any.
        const ZYNCode both = getCodeVarselEdit(buffer);
        if (!isNone(both))
            i = uclFindCodeVarselGid(&m_codes, &both, &g);
        if (i == UCL_NOT_FOUND) {
            const ZYNCode code = getCodeEdit(buffer);
            if (!isNone(code))
                i = uclFindCodeGid(&m_codes, &code, &g);
        }
        if (i == UCL_NOT_FOUND) {
            const ZYNCode selector = getVarselEdit();
            if (!isNone(selector))
                i = uclFindVarselGid(&m_codes, &selector, &g);
        }
        if (i == UCL_NOT_FOUND)
            i = uclFindGid(&m_codes, &g, 0);
        // Positions travel as int through the scroll bar, so larger ones count as not found.
        if (i != UCL_NOT_FOUND && i <= 0x7FFFFFFF) {
            setCodeIndex(int(i));
            return;
        }
        // Not in the encoding: no position, no code.
        blockAllSignals(true);
        m_CodeWidget->setCharInfo(uint(m_CharScrollArea->GID()));
        emptyEdits();
        blockAllSignals(false);
        m_CharScrollArea->setGlyphName();
        plugInGlyphInfoControls();
        return;
    }
    QZYNffFont *f = Font();
    if (gid < 0 || !f)
        return;
    // A glyph's number and its position can differ, so the number is translated before it is used
    // as an index.
    const ZYNGlyphIndex index = f->gid2index(zynGidNumber(unsigned(gid)), fontindex());
    if (index != ZYNGlyphIndex::NoIndex && index.value() <= 0x7FFFFFFF)
        setCodeIndex(int(index.value()));
}

void QZYNffGlyfDisplay::updateCode()
{
    QByteArray buffer;
    ZYNCode code = noCode();
    UCLSize entry = UCL_NOT_FOUND;
    const ZYNGid g = GID();
    const bool filled = isFilled(m_codes);
    if (filled) {
        code = getCodeVarselEdit(buffer);
        // Each stage first looks for an entry that maps the typed text to the glyph already shown,
        // and then for one with another glyph. This way confirming an unchanged code does not move
        // the view to a different entry.
        if (!isNone(code)) {
            entry = uclFindCodeVarselGid(&m_codes, &code, &g);
            if (entry == UCL_NOT_FOUND)
                entry = uclFindCodeVarsel(&m_codes, &code);
        } else if (!isNone(code = getCodeEdit(buffer))) {
            entry = uclFindCodeGid(&m_codes, &code, &g);
            if (entry == UCL_NOT_FOUND)
                entry = uclFindCode(&m_codes, &code);
        } else if (!isNone(code = getVarselEdit())) {
            entry = uclFindVarselGid(&m_codes, &code, &g);
            if (entry == UCL_NOT_FOUND)
                entry = uclFindVarsel(&m_codes, &code);
        }
    } else if (QZYNffFont *f = Font()) {
        code = getCodeEdit(buffer);
        // getCodeEdit() has already refused numbers that are no glyph of this font.
        if (!isNone(code))
            entry = f->gid2index(zynGidNumber(uclCodeNumber(&code)), fontindex()).value();
    }
    // Nothing usable was typed. With an encoding the code edit is emptied; in glyph order the
    // number of the shown glyph is put back.
    if (isNone(code)) {
        blockAllSignals(true);
        if (filled) {
            m_code_edit->clear();
        } else {
            ZYNCode shown = noCode();
            if (m_CharScrollArea->GID() >= 0)
                uclCodeSetNumber(&shown, UCLNumber(m_CharScrollArea->GID()));
            setCodeEdit(shown);
        }
        blockAllSignals(false);
        return;
    }
    // The text is a valid code, but the encoding has no entry for it.
    if (entry == UCL_NOT_FOUND || entry > 0x7FFFFFFF) {
        showUnmapped(code);
        return;
    }
    setCodeIndex(int(entry));
}

bool QZYNffGlyfDisplay::showUnmapped(const ZYNCode &code)
{
    QZYNffFont *f = Font();
    const ZYNGid missing = f ? f->gidMissingSymbol(fontindex()) : zynGidNone();
    // Without a missing symbol there is nothing to show for the code, so the typed text is taken
    // back and the view left alone.
    if (uclGidType(&missing) != UCLNumType || uclGidNumber(&missing) == NoIndex) {
        m_code_edit->clear();
        if (uclCodeType(&code) == UCLVarType)
            m_varsel_edit->clear();
        return false;
    }
    const unsigned glyph = uclGidNumber(&missing);
    // The glyph view shows the missing symbol too, so that it never shows
    // another code's glyph under the typed code.
    m_CharScrollArea->setCharInfo(glyph);
    // The scroll bar is not moved, as there is no entry to point to. glyphcode() allows for this
    // by comparing the glyphs.
    blockAllSignals(true);
    m_CodeWidget->setCharInfo(glyph);
    m_gid_spinbox->setValue(int(std::min<unsigned>(glyph, 0x7FFFFFFF)));
    setCodeEdit(code);
    blockAllSignals(false);
    setGlyphName(code);
    plugInGlyphInfoControls();
    return true;
}

// ---------------------------------------------------------------- binding

void QZYNffGlyfDisplay::setFontInfo(QZYNffFile *pff, uint fontindex)
{
    updateDisplayTitle(tr("Glyph Viewer"), pff);
    initFontCollectionCombo(m_fontindex_combo, m_fontindex_groupbox, pff, fontindex);
    // The views get the font first, because Font() and fontindex(), used by the steps below, read
    // it from there.
    m_CharScrollArea->setFontInfo(pff, fontindex);
    m_CodeWidget->setFontInfo(pff, fontindex);
    plugInGlyphInfoControls();
    // The codes of the former font must be gone before updateCodeCombo(), whose lookup would
    // otherwise prefer entries that match them.
    emptyEdits();
    updateCodeCombo(pff, fontindex, QString());
    updateValidator();
    updateScroll();
    updateVarselEdit();
    if (pff) {
        // Setting the same file again would otherwise connect it twice, and each change would then
        // be handled twice.
        disconnect(pff, nullptr, this, nullptr);
        connect(pff, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
        connect(pff, SIGNAL(attachmentChanged(const char *)), this, SLOT(watchAttachment(const char *)));
    }
}

void QZYNffGlyfDisplay::setFontIndex(int fontindex)
{
    QByteArray buffer;
    // Read while the validator and the code list still belong to the old font; the edits are
    // emptied further down.
    const ZYNCode remembered = getCodeEdit(buffer);
    QZYNffFile *file = FileNode();
    m_CharScrollArea->setFontIndex(uint(fontindex));
    m_CodeWidget->setFontIndex(uint(fontindex));
    plugInGlyphInfoControls();
    emptyEdits();
    // Taken before the refill, which is asked to choose this encoding again in the new font.
    const QString text = m_code_combo->currentText();
    updateCodeCombo(file, unsigned(fontindex), text);
    updateValidator();
    updateScroll();
    updateVarselEdit();
    // The code is kept only if the new font offers the same encoding; under another one the same
    // number could mean a different character. updateCode() then finds the glyph that the new font
    // has for it.
    if (!isNone(remembered) && isFilled(m_codes) && m_code_combo->currentText() == text) {
        setCodeEdit(remembered);
        updateCode();
    }
}

void QZYNffGlyfDisplay::watchAttachment(const char *name)
{
    // Refills the list of encodings and passes the current name along, so the choice can survive.
    if (name && qstrcmp(name, "CHA") == 0)
        updateCodeCombo(FileNode(), fontindex(), m_code_combo->currentText());
}

void QZYNffGlyfDisplay::watchFormat(const char *path)
{
    m_CharScrollArea->watchFormat(path);
    m_CodeWidget->watchFormat(path);
}

// ---------------------------------------------------------------- view options

int QZYNffGlyfDisplay::uiShowFlags() const
{
    QZYNCharSettings s;
    // This bit is set beforehand, and the mediator then enters the states of the check boxes.
    s.setShowflags(0x800000);
    m_mediator.getUiSettings(s);
    return s.showflags();
}

void QZYNffGlyfDisplay::updateCharScrollShowflags()
{
    m_CharScrollArea->changeShowFlags(uiShowFlags());
}

void QZYNffGlyfDisplay::copyViewOptions(QZYNffFontWidget *fontwidget)
{
    if (!fontwidget)
        return;
    // Boxes that already agree are left alone.
    if (fontwidget->showFlags != uiShowFlags()) {
        QZYNCharSettings s;
        s.setShowflags(fontwidget->showFlags);
        m_mediator.setUiSettings(s);
        // The glyph view follows the boxes at once.
        updateCharScrollShowflags();
    }
    const uint32_t e = fontwidget->encodingIndex();
    // Encoding 2 becomes item 3, and no encoding becomes item 0. The limit keeps the added 1
    // within int.
    int item = e == NoIndex ? 0 : int(std::min<uint32_t>(e, 0x7FFFFFFE)) + 1;
    // The font shown here may offer fewer encodings than the grid's; an item past the end falls
    // back to glyph order.
    if (item >= m_code_combo->count())
        item = 0;
    // If the item differs from the current one, the combo's signal loads the encoding through
    // setFontEncoding().
    m_code_combo->setCurrentIndex(item);
}

// ---------------------------------------------------------------- glyph info

void QZYNffGlyfDisplay::plugInGlyphInfoControls()
{
    unplugNplay(this);
    showGlyphInfo();
}

void QZYNffGlyfDisplay::showGlyphInfo()
{
    // All fields start empty and are written at the end, so a missing font, glyph or metric clears
    // what an earlier glyph left behind.
    QString name, box[4], lsb, adw, tsb, adh;
    QZYNffFont *f = Font();
    const int g = m_CharScrollArea->GID();
    if (f && g >= 0) {
        const ZYNGid id = zynGidNumber(unsigned(g));
        name = f->gid2name(id, fontindex());
        const ZYNGlyphIndex index = f->gid2index(id, fontindex());
        double l = 0, r = 0, t = 0, b = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (index != ZYNGlyphIndex::NoIndex && f->loadMetrics(fontindex(), index, &l, &r, &t, &b, &x0, &y0, &x1, &y1)) {
            box[0] = rounded(x0);
            box[1] = rounded(y0);
            box[2] = rounded(x1);
            box[3] = rounded(y1);
            lsb = rounded(l);
            // The advance is put together from left bearing, box width and right bearing: 50 +
            // (550 - 50) + 40 = 590. It is rounded once, after the sum, so rounding errors do not
            // add up.
            adw = rounded(l + (x1 - x0) + r);
            // Without vertical metrics both fields stay empty, which keeps them apart from a real
            // value of 0.
            if (f->fontFlags(fontindex()) & QZYNffFont::FontVerticalMetrics) {
                tsb = rounded(t);
                adh = rounded(t + (y1 - y0) + b);
            }
        }
    }
    setText(m_psname_edit, name);
    setText(m_xmin_edit, box[0]);
    setText(m_ymin_edit, box[1]);
    setText(m_xmax_edit, box[2]);
    setText(m_ymax_edit, box[3]);
    setText(m_lsb_edit, lsb);
    setText(m_adw_edit, adw);
    setText(m_tsbrsb_edit, tsb);
    setText(m_adhcw_edit, adh);
}

void QZYNffGlyfDisplay::updateMappingTask()
{
}

void QZYNffGlyfDisplay::editMapping()
{
}

// ---------------------------------------------------------------- printing

void QZYNffGlyfDisplay::print()
{
    const ZYNCode code = glyphcode();
    const bool filled = isFilled(m_codes);
    // Printing starts from the view's default flags and not from the check boxes, with one bit
    // forced on and one forced off.
    const int flags = (m_CharScrollArea->textWidget()->defaultShowFlags | 0x20000) & ~0x40000;
    // A glyph without a code of the encoding is printed without code label.
    QZYNffPrinter::printCharacter(this, FileNode(), fontindex(), unsigned(m_CharScrollArea->GID()),
                                  unsigned(codeindex()), isNone(code) ? 0xFFFFFFFFu : uclCodeNumber(&code),
                                  uclCodeVarsel(&code), filled ? int(uclAttrCodeSize(&m_codes)) : 0,
                                  filled ? int(uclAttrVarselSize(&m_codes)) : 0,
                                  filled && uclAttrFlags(&m_codes, 2) != 0, 0, flags, 5);
}

// ---------------------------------------------------------------- focus and settings

void QZYNffGlyfDisplay::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
    // The scroll area takes the focus last and keeps it, so the keyboard works on the glyph view.
    m_CharScrollArea->setFocus(Qt::OtherFocusReason);
}

void QZYNffGlyfDisplay::focusInEvent(QFocusEvent *event)
{
    QZYNffDisplay::focusInEvent(event);
    emit focusChanged(true);
}

void QZYNffGlyfDisplay::focusOutEvent(QFocusEvent *event)
{
    QZYNffDisplay::focusOutEvent(event);
    emit focusChanged(false);
}

void QZYNffGlyfDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    uSet.windowGeometry(displayKey("glyph/geometry"), *this, mode);
    // One routine serves both directions: these locals carry the current values out when writing
    // and receive the stored ones when reading. The limits of the spin boxes bound both numbers.
    int ppem = m_ppem_spinbox->value(), zoom = m_zoom_spinbox->value();
    uSet.numberIO(displayKey("glyph/ppem"), ppem, mode, m_ppem_spinbox->minimum(), m_ppem_spinbox->maximum());
    uSet.numberIO(displayKey("glyph/zoom"), zoom, mode, m_zoom_spinbox->minimum(), m_zoom_spinbox->maximum());
    const int flags = uiShowFlags();
    int stored = flags;
    uSet.io(displayKey("glyph/showflags"), stored, mode);
    // Writing is finished here; the rest applies what was read.
    if (mode != QZYNSettings::Read)
        return;
    // The spin boxes pass a changed value on to the glyph view through their signals.
    m_ppem_spinbox->setValue(ppem);
    m_zoom_spinbox->setValue(zoom);
    if (stored != flags) {
        QZYNCharSettings s;
        s.setShowflags(stored);
        m_mediator.setUiSettings(s);
        updateCharScrollShowflags();
    }
}
