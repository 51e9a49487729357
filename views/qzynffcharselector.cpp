/*
 * Keeps a font choice, a glyph preview, an index slider, a GID field and a code field on the same
 * glyph. User input from the slider or a field ends in setGid or setCharIndex, which update the
 * other widgets with their signals blocked and then emit gidSelChanged if the preview or a field
 * changed. The selected glyph has no member of its own: it is read from the preview, or from the
 * slider when the preview has none. m_codeList links codes to GIDs for the current font and must
 * be reloaded before a code is looked up after a font change.
 */
#include "qzynffcharselector.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <string>

#include "qzyn.h"
#include "qzyndisplay.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffontwidget.h"
#include "qzynvalidator.h"

namespace {

// Turns the NoIndex marker into a GID without a value, so it does not pass for a glyph number.
ZYNGid numericOrNone(uint gid)
{
    return gid == QZYNff::NoIndex ? zynGidNone() : zynGidNumber(gid);
}

} // namespace

// Preview, slider, edits and code label may be null and are tested before use here. m_codeList has
// to be initialised before the closing watchFontSelection, which releases and refills it. That
// call also emits fontSelChanged before an owner can connect, so an owner must fetch the first
// state itself.
QZYNffCharSelector::QZYNffCharSelector(QObject *parent, QComboBox *fileCombo, QComboBox *fontIndexCombo,
                                       QAbstractButton *openButton, QZYNffCharWidget *charWidget,
                                       QAbstractSlider *indexSlider, QLineEdit *gidEdit, QLineEdit *codeEdit,
                                       QLabel *gidLabel, QLabel *codeLabel)
    : QObject(parent), m_charWidget(charWidget), m_indexSlider(indexSlider), m_gidEdit(gidEdit),
      m_codeEdit(codeEdit), m_gidLabel(gidLabel), m_codeLabel(codeLabel)
{
    // 1.
    uclInit(&m_codeList);
    m_gidValidator = new QZYNValidator(this, 17, 1);
    m_codeValidator = new QZYNValidator(this, 17, 2);
    // 2.
    m_fontSelector = new QZYNffFontSelector(this, fileCombo, fontIndexCombo, openButton);
    // A format change comes with a path and may spare the full refresh; an attachment change
    // refreshes everything.
    connect(m_fontSelector, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
    connect(m_fontSelector, SIGNAL(attachmentChanged(const char *)), this, SLOT(watchFormat()));
    connect(m_fontSelector, SIGNAL(selectionChanged(QZYNffFile *, uint)), this, SLOT(watchFontSelection()));
    // 3.
    if (m_charWidget)
        m_charWidget->setZoomIndex(10);
    // 4.
    if (m_indexSlider)
        connect(m_indexSlider, SIGNAL(valueChanged(int)), this, SLOT(setCharIndex(int)));
    // 5.
    if (m_codeEdit) {
        m_codeEdit->setValidator(m_codeValidator);
        // Slots run in the order of connection: the text is taken first, which clears the modified
        // flag, and updateValidity then sees the cleared flag. The reverse order would report the
        // field as still pending.
        connect(m_codeEdit, SIGNAL(editingFinished()), this, SLOT(setGidFromCodeEdit()));
        connect(m_codeEdit, SIGNAL(editingFinished()), this, SLOT(updateValidity()));
        connect(m_codeEdit, SIGNAL(textChanged(const QString &)), this, SLOT(updateValidity()));
    }
    // 6.
    if (m_gidEdit) {
        m_gidEdit->setValidator(m_gidValidator);
        connect(m_gidEdit, SIGNAL(editingFinished()), this, SLOT(setGidFromGidEdit()));
        connect(m_gidEdit, SIGNAL(editingFinished()), this, SLOT(updateValidity()));
        connect(m_gidEdit, SIGNAL(textChanged(const QString &)), this, SLOT(updateValidity()));
    }
    // 7.
    watchFontSelection();
}

QZYNffCharSelector::~QZYNffCharSelector()
{
    uclExit(&m_codeList);
}

// ---------------------------------------------------------------- queries

QZYNffFile *QZYNffCharSelector::getFile() const
{
    return m_fontSelector->getFile();
}

uint QZYNffCharSelector::getFontIndex() const
{
    return m_fontSelector->getFontindex();
}

QZYNffFont *QZYNffCharSelector::getFont() const
{
    return m_fontSelector->getFont();
}

int QZYNffCharSelector::getNumGlyphs() const
{
    QZYNffFont *f = getFont();
    // A negative count from the font is treated as no glyphs, which keeps the unsigned comparison
    // in getGid(uint) valid.
    return f ? std::max(0, f->numGlyphs(getFontIndex())) : 0;
}

int QZYNffCharSelector::getCharIndex() const
{
    return m_indexSlider ? m_indexSlider->value() : -1;
}

uint QZYNffCharSelector::getGid(uint index) const
{
    QZYNffFont *f = getFont();
    // An index of -1 arrives as 4294967295 and is refused by the same bound.
    if (!f || index >= uint(getNumGlyphs()))
        return NoIndex;
    const ZYNGid id = f->index2zyngid(ZYNGlyphIndex(index), getFontIndex());
    return id.type == UCLNumType ? id.value.number : NoIndex;
}

ZYNGid QZYNffCharSelector::getGid() const
{
    // The preview comes first because, under flag 0x2, it can show a GID that has no index and so
    // no slider position.
    if (m_charWidget && m_charWidget->gid != QZYNffCharacter::NoGlyph)
        return zynGidNumber(m_charWidget->gid);
    return numericOrNone(getGid(uint(getCharIndex())));
}

ZYNCode QZYNffCharSelector::getUnicode() const
{
    ZYNCode code;
    uclCodeInit(&code, UCLNoType);
    bool ok = false;
    // Reads the text in the field, taken or not, rather than the code of the selected glyph.
    // Without a readable number the code keeps UCLNoType.
    const int n = m_codeEdit ? m_codeValidator->inumber(m_codeEdit->text(), &ok) : 0;
    if (m_codeEdit && ok)
        uclCodeSetNumber(&code, UCLNumber(n));
    return code;
}

ZYNGid QZYNffCharSelector::getGidMissingSymbol() const
{
    QZYNffFont *f = getFont();
    return f ? f->gidMissingSymbol(getFontIndex()) : zynGidNone();
}

const QZYNOutlineSelection *QZYNffCharSelector::getContours() const
{
    if (!m_charWidget)
        return nullptr;
    // The outline must be loaded before the message state and the pointer are tested. The result
    // points into the preview's outline, so it must not be kept beyond that outline's life.
    m_charWidget->loadOutline();
    if (m_charWidget->messageState != QZYNffCharacter::MessageNone || !m_charWidget->glyphOutline)
        return nullptr;
    return &m_charWidget->glyphOutline->selection;
}

void QZYNffCharSelector::dumpSelection() const
{
    QZYNffFile *f = getFile();
    const QByteArray path = f ? f->filePath().toLocal8Bit() : QByteArray("<no file>");
    const ZYNGid g = getGid();
    // The number as the format's unsigned long, whatever its width.
    std::printf("Selected character: file=\"%s\", fontindex=%u, gid=%lu\n", path.constData(), getFontIndex(),
                static_cast<unsigned long>(g.type == UCLNumType ? g.value.number : NoIndex));
    std::fflush(stdout);
}

// ---------------------------------------------------------------- commands

void QZYNffCharSelector::setEnabled(bool enable)
{
    m_fontSelector->setEnabled(enable);
    if (m_indexSlider)
        m_indexSlider->setEnabled(enable);
    if (m_gidEdit)
        m_gidEdit->setEnabled(enable);
    if (m_codeEdit)
        m_codeEdit->setEnabled(enable);
}

void QZYNffCharSelector::lockFontSel(const QZYNffCharSelector &other, bool lock)
{
    m_fontSelector->lock(*other.m_fontSelector, lock);
}

// Bit 0x1 changes what an unmapped code selects, 0x2 lets setGid show a GID the font has no index
// for, and 0x4 enables contour selection and is passed on for the forwarding of its signal.
// Returns whether the flags changed.
bool QZYNffCharSelector::changeFlags(int flags)
{
    if (flags == m_flags)
        return false;
    m_flags = flags;
    // The code in the field may lead to another glyph under the new flags, so it is evaluated
    // again.
    setGidFromCodeEdit();
    if (m_charWidget) {
        const bool contours = m_flags & 0x4;
        m_charWidget->setContoursEnabled(contours);
        m_charWidget->setAutozoomEnabled(contours);
        QZYN::updateConnection(m_charWidget, SIGNAL(contoursChanged(const QZYNOutlineSelection &)), this,
                               SIGNAL(contourSelChanged(const QZYNOutlineSelection &)), contours);
    }
    return true;
}

bool QZYNffCharSelector::changeFlags(bool set, int mask)
{
    return changeFlags(set ? m_flags | mask : m_flags & ~mask);
}

// ---------------------------------------------------------------- selection

void QZYNffCharSelector::setFontSel(QZYNffFile *pff, uint fontindex)
{
    m_fontSelector->setSelection(pff, fontindex);
}

bool QZYNffCharSelector::previewGid(uint gid)
{
    if (!m_charWidget || m_charWidget->gid == gid)
        return false;
    // Signals are held back because the callers emit gidSelChanged themselves; the earlier
    // blocking state is restored, which keeps nested blocking intact.
    const bool blocked = m_charWidget->blockSignals(true);
    m_charWidget->setCharInfo(gid);
    m_charWidget->blockSignals(blocked);
    return true;
}

void QZYNffCharSelector::setCharIndex(int index)
{
    if (m_indexSlider)
        index = std::min(std::max(index, m_indexSlider->minimum()), m_indexSlider->maximum());
    else
        index = -1;
    // With a slider the index is now within its range: 250 on a range of 0 to 99 becomes 99.
    // Without one it is -1, for which getGid gives NoIndex.
    const uint gid = getGid(uint(index));
    const bool a = previewGid(gid);
    if (m_indexSlider && m_indexSlider->value() != index) {
        // valueChanged is connected to this slot, so an unblocked setValue would call it again.
        const bool blocked = m_indexSlider->blockSignals(true);
        m_indexSlider->setValue(index);
        m_indexSlider->blockSignals(blocked);
    }
    const bool b = updateGidEdit(gid);
    const bool c = updateCodeEdit(gid);
    // The three results are gathered first because joining the calls with || would skip the later
    // updates once one returned true.
    if (a || b || c)
        emit gidSelChanged(zynGidNumber(gid));
}

void QZYNffCharSelector::setGid(uint gid)
{
    QZYNffFont *f = getFont();
    const ZYNGlyphIndex index = f ? f->gid2index(zynGidNumber(gid), getFontIndex()) : ZYNGlyphIndex::NoIndex;
    // Under 0x2 a GID without an index is still previewed and written to the fields, while the
    // slider stays where it was. Without the flag it goes on to setCharIndex, which clamps it to
    // the slider's range.
    if (index == ZYNGlyphIndex::NoIndex && (m_flags & 0x2)) {
        const bool changed = previewGid(gid);
        updateGidEdit(gid);
        updateCodeEdit(gid);
        if (changed)
            emit gidSelChanged(zynGidNumber(gid));
        return;
    }
    setCharIndex(int(index.value()));
}

void QZYNffCharSelector::setGid(ZYNGid gg)
{
    setGid(gg.type == UCLNumType ? uint(gg.value.number) : NoIndex);
}

bool QZYNffCharSelector::updateGidEdit(uint gid)
{
    if (!m_gidEdit)
        return false;
    // No glyph shows an empty field, not the number 4294967295.
    const QString text = gid == NoIndex ? QString() : m_gidValidator->value(int(gid));
    if (m_gidEdit->text() == text)
        return false;
    const bool blocked = m_gidEdit->blockSignals(true);
    m_gidEdit->setText(text);
    m_gidEdit->setModified(false);
    m_gidEdit->blockSignals(blocked);
    // The blocked textChanged would have done this, so validity is brought up to date by hand.
    updateValidity();
    return true;
}

bool QZYNffCharSelector::updateCodeEdit(uint gid)
{
    if (!m_codeEdit)
        return false;
    QString text;
    if (uclAttrFlags(&m_codeList, 1)) {
        const ZYNGid g = zynGidNumber(gid);
        UCLSize at = UCL_NOT_FOUND;
        bool ok = false;
        const int t = m_codeEdit ? m_codeValidator->inumber(m_codeEdit->text(), &ok) : 0;
        // Several codes may share a glyph. If 0x20 and 0xA0 both lead to glyph 3 and the field
        // holds 0xA0, the search for the pair finds it and the field keeps it; the search by GID
        // alone could replace it with 0x20.
        if (ok) {
            ZYNCode c;
            uclCodeInit(&c, UCLNumType);
            uclCodeSetNumber(&c, UCLNumber(t));
            at = uclFindCodeGid(&m_codeList, &c, &g);
        }
        if (at == UCL_NOT_FOUND)
            at = uclFindGid(&m_codeList, &g, 0);
        if (at != UCL_NOT_FOUND)
            text = m_codeValidator->value(int(uclCodeNumber(uclEntryCode(uclIndexEntry(&m_codeList, at)))));
    }
    return updateCodeEdit(text);
}

bool QZYNffCharSelector::updateCodeEdit(const QString &text)
{
    if (!m_codeEdit || m_codeEdit->text() == text)
        return false;
    const bool blocked = m_codeEdit->blockSignals(true);
    m_codeEdit->setText(text);
    m_codeEdit->setModified(false);
    m_codeEdit->blockSignals(blocked);
    updateValidity();
    return true;
}

void QZYNffCharSelector::setGidFromGidEdit()
{
    if (!m_gidEdit)
        return;
    // Cleared up front because updateGidEdit returns early when the text is already right, and the
    // field would then stay pending.
    m_gidEdit->setModified(false);
    bool ok = false;
    const int n = m_gidValidator->inumber(m_gidEdit->text(), &ok);
    // Text that cannot be read as a number selects NoIndex.
    setGid(ok ? uint(n) : NoIndex);
}

void QZYNffCharSelector::setGidFromCodeEdit()
{
    if (!m_codeEdit)
        return;
    m_codeEdit->setModified(false);
    if (!uclAttrFlags(&m_codeList, 1))
        return;
    bool ok = false;
    const uint c = uint(m_codeValidator->inumber(m_codeEdit->text(), &ok));
    ZYNCode code;
    uclCodeInit(&code, UCLNumType);
    uclCodeSetNumber(&code, c);
    const UCLSize at = uclFindCode(&m_codeList, &code);
    ZYNGid target = zynGidNone();
    if (at != UCL_NOT_FOUND) {
        const UCLGid *g = uclEntryGid(uclIndexEntry(&m_codeList, at));
        if (g && g->type == UCLNumType)
            target = *g;
        // A mapped code needs no restoring, so the write at the end is switched off.
        ok = false;
    } else if (m_flags & 0x1) {
        // Under 0x1 a current glyph that has no code keeps its place, so a new code can be typed
        // for it; a glyph that already has one gives way to the missing symbol.
        const ZYNGid current = getGid();
        if (current.type == UCLNumType && uclFindGid(&m_codeList, &current, 0) != UCL_NOT_FOUND)
            target = getGidMissingSymbol();
    } else {
        target = getGidMissingSymbol();
    }
    // No target means staying put: the slider's own position is applied again, which also rewrites
    // the fields.
    if (target.type != UCLNumType) {
        if (m_indexSlider)
            setCharIndex(m_indexSlider->value());
    } else {
        setGid(uint(target.value.number));
    }
    // setGid has replaced an unmapped code with that of the glyph it chose, or with nothing.
    // Typing 0x41 in a font without it would otherwise wipe the entry, so the typed code is put
    // back; zero and unreadable text are not.
    if (ok && c != 0)
        updateCodeEdit(m_codeValidator->value(int(c)));
}

void QZYNffCharSelector::setContours(QZYNOutlineSelection contours)
{
    if (m_charWidget)
        m_charWidget->selectContours(contours);
}

// ---------------------------------------------------------------- font changes

void QZYNffCharSelector::updateCharWidgets()
{
    // Code and GID are saved first, since the slider, preview and list are about to be set for the
    // new font. The list must be reloaded before reselect, which looks the code up in it.
    QString text = m_codeEdit ? m_codeEdit->text() : QString();
    const uint gid = m_charWidget ? m_charWidget->gid : NoIndex;
    QZYNDisplay::initSlider(m_indexSlider, getNumGlyphs());
    QZYNffDisplay::initGidLabel(m_gidLabel, getFile(), getFontIndex());
    if (m_charWidget)
        m_charWidget->setFontInfo(getFile(), getFontIndex());
    updateCodeGidList();
    reselect(text, gid);
}

void QZYNffCharSelector::reselect(QString text, uint gid)
{
    if (!uclAttrFlags(&m_codeList, 1))
        text.clear();
    // The code takes precedence over the GID, because one character can have different glyph
    // numbers in two fonts. It has to be in the field first, as setGidFromCodeEdit reads it from
    // there.
    if (!text.isEmpty()) {
        updateCodeEdit(text);
        setGidFromCodeEdit();
    } else {
        setGid(gid);
    }
}

// Returns the glyph whose own outline or metrics the path names, and NoIndex for anything else,
// including a null path or no font.
uint QZYNffCharSelector::changedGlyph(const char *path) const
{
    QZYNffFont *f = getFont();
    if (!f || !path)
        return NoIndex;
    unsigned font = NoIndex;
    ZYNGlyphIndex glyph;
    f->path2index(path, font, glyph);
    // The path must equal the one the font builds for that glyph; a path that merely resolves to
    // the glyph is not enough.
    if (glyph != ZYNGlyphIndex::NoIndex && font == getFontIndex() && f->index2path(font, glyph) == path)
        return glyph.value();
    // A glyph's metrics record (or one of its values) in the font's 'hmtx'
    // or 'vmtx' list, as a metric change and its undo name it: the record's
    // number is the glyph's.
    const std::string first = f->index2path(getFontIndex(), ZYNGlyphIndex(0));
    size_t table = first.find("/glyf/");
    if (table == std::string::npos)
        table = first.find("/CFF /");
    if (table == std::string::npos)
        return NoIndex;
    const std::string p(path);
    // Keeps the part up to and including the slash before the table name. If glyph 0 has the path
    // "/a/glyf/b", the prefix is the 3 characters "/a/"; for "/a/hmtx/List#12/c" the digits then
    // start at 13 and give glyph 12.
    const size_t prefix = table + 1;
    const int count = getNumGlyphs();
    if (count <= 0)
        return NoIndex;
    if (p.compare(0, prefix, first, 0, prefix) != 0)
        return NoIndex;
    for (const char *list : {"hmtx/List#", "vmtx/List#"}) {
        const size_t n = std::strlen(list);
        if (p.compare(prefix, n, list) != 0)
            continue;
        size_t at = prefix + n;
        uint64_t number = 0;
        const size_t digits = at;
        // Reading stops once the number exceeds 32 bits, so a long run of digits cannot overflow
        // the 64-bit value.
        while (at < p.size() && p[at] >= '0' && p[at] <= '9' && number <= 0xFFFFFFFFu)
            number = number * 10 + unsigned(p[at++] - '0');
        // At least one digit is required, followed by a slash or the end, and the number must be
        // below the glyph count: "List#" and "List#12x" are refused.
        if (at == digits || (at < p.size() && p[at] != '/') || number >= uint64_t(count))
            return NoIndex;
        return uint(number);
    }
    return NoIndex;
}

void QZYNffCharSelector::loadCodeGidList(QZYNffFont *font, uint fontIndex)
{
    // Released and initialised again, so codes of the previous font cannot remain when there is no
    // font or it has no Unicode encoding.
    uclExit(&m_codeList);
    uclInit(&m_codeList);
    int type = 17;
    if (font) {
        const int unicode = font->encodingUnicodeIndex(fontIndex);
        // The validator gets type 10 when a filled list has a code size other than 4, and keeps 17
        // in the other cases, an empty list included.
        if (unicode != -1 && font->loadEncoding(fontIndex, uint(unicode), m_codeList) &&
            uclAttrFlags(&m_codeList, 1) && uclAttrCodeSize(&m_codeList) != 4)
            type = 10;
    }
    m_codeValidator->setType(type);
    m_codeValidator->setMode(2);
}

void QZYNffCharSelector::updateCodeGidList()
{
    loadCodeGidList(getFont(), getFontIndex());
    const bool filled = uclAttrFlags(&m_codeList, 1);
    if (m_codeEdit) {
        // A font without codes hides the field and its label.
        m_codeEdit->setEnabled(filled);
        m_codeEdit->setVisible(filled);
    }
    if (m_codeLabel)
        m_codeLabel->setVisible(filled);
}

void QZYNffCharSelector::updateGidValidator()
{
    QZYNffFont *f = getFont();
    // The edit's text was written in the mode of before.
    const QZYNValidator before(nullptr, m_gidValidator->type(), m_gidValidator->mode());
    m_gidValidator->setMode(f ? f->gidDisplayMode(getFontIndex()) : 1);
    if (m_gidEdit && (m_gidValidator->changed() || QZYNValidator::bNumModeChanged)) {
        bool ok = false;
        // The old text is read in the old mode and written back in the new one, so the number
        // stays and its notation changes. Text that cannot be read is left alone.
        const int n = before.inumber(m_gidEdit->text(), &ok);
        if (ok)
            updateGidEdit(uint(n));
    }
    // Reset after use, so that the next call does not react to this change again.
    m_gidValidator->setChanged(false);
}

void QZYNffCharSelector::watchFormat()
{
    updateCharWidgets();
}

void QZYNffCharSelector::watchFormat(const char *path)
{
    if (changedGlyph(path) == NoIndex) {
        updateCharWidgets();
        return;
    }
    // A glyph's own change (its outline or metrics, as an edit or an undo
    // makes it) leaves the glyph count and every code as they were, so the
    // selection stands and the preview follows its glyph by itself. A code
    // typed and not yet taken is taken, as after any change.
    if (m_codeEdit && m_codeEdit->isModified())
        reselect(m_codeEdit->text(), m_charWidget ? m_charWidget->gid : NoIndex);
}

void QZYNffCharSelector::watchFontSelection()
{
    // The signal goes out last, when the widgets, code list and GID notation already belong to the
    // new font, because receivers read them back from here.
    updateCharWidgets();
    updateGidValidator();
    emit fontSelChanged(getFile(), getFontIndex());
}

void QZYNffCharSelector::updateValidity()
{
    // Text typed but not yet taken makes the selection invalid, except that an emptied code field
    // counts as valid: a glyph need not have a code.
    const bool valid = (!m_gidEdit || !m_gidEdit->isModified()) &&
                       (!m_codeEdit || !m_codeEdit->isModified() || m_codeEdit->text().isEmpty());
    if (valid == m_valid)
        return;
    m_valid = valid;
    emit validityChanged(valid);
}
