/*
 * Keeps two font selections, source and target, in step and copies a glyph from one to the other.
 * On each side a change runs downwards: file combo, collection combo, scroll range, then glyph
 * widget, index field and Unicode field. The fields feed back into the same setters, which write
 * with signals blocked so that an update does not start another. Changes made to a font elsewhere
 * re-enter at the scroll range step, except during the tool's own copy, after which apply()
 * refreshes once.
 */
#include "otfglyfcopytool.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <algorithm>

#include "qzynapplication.h"
#include "qzynffapplication.h"
#include "qzynffcharwidget.h"
#include "qzynffdisplay.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "qzynvalidator.h"
#include "zerozez.h"

namespace {

// connectSide() uses these texts both to connect and to disconnect. As they differ, source and
// target can watch the same file without one side cutting the other's connection.
const char WatchSource[] = SLOT(watchSourceFormat(const char *));
const char WatchTarget[] = SLOT(watchTargetFormat(const char *));

// Replaces the text without textChanged, so the copy button is not re-evaluated in mid-update.
// QLineEdit::setText() also clears the modified flag. The former blocking state is restored, not
// simply switched off.
void setTextBlocked(QLineEdit *edit, const QString &text)
{
    const bool blocked = edit->blockSignals(true);
    edit->setText(text);
    edit->blockSignals(blocked);
}

// A Unicode field: the validator of its 2- or 4-byte type that takes no
// code above 10FFFF (no typing on makes one smaller) and holds a surrogate
// as unfinished (typing on may make it a character of plane 13).
class UnicodeValidator : public QZYNValidator
{
public:
    explicit UnicodeValidator(QObject *parent) : QZYNValidator(parent, 17, 2, 0) {}
    State validate(QString &text, int &pos) const override
    {
        const State s = QZYNValidator::validate(text, pos);
        // Whatever the base does not accept keeps its verdict. Empty text passes too, as it stands
        // for no Unicode value.
        if (s != Acceptable || text.isEmpty())
            return s;
        bool ok = false;
        const uint32_t code = uint32_t(inumber(text, &ok));
        if (!ok)
            return s;
        if (code > 0x10FFFF)
            return Invalid;
        // For example 0xD83D is held as unfinished, while one more digit 0 makes it 0xD83D0, which
        // passes. While unfinished, the field withholds editingFinished() unless a fixup repairs
        // the text, so no glyph is looked up for it.
        return code >= 0xD800 && code <= 0xDFFF ? Intermediate : Acceptable;
    }
};

} // namespace

OTFGlyfCopyTool::OTFGlyfCopyTool(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    settingsIO(QZYNSettings::Read);
    // The validators must exist before updateFontCombos() below, which sets their type and reads
    // the fields through them. The Unicode ones are separate because their type follows the font
    // of their side; glyph indices share one.
    m_source_unicode_validator = new UnicodeValidator(this);
    m_target_unicode_validator = new UnicodeValidator(this);
    m_gid_validator = new QZYNValidator(this, 10, 1, 0);
    setWindowTitle(QApplication::applicationName() + " " + tr("Glyph Copy Tool"));
    m_source_charwidget->setZoomIndex(10);
    m_target_charwidget->setZoomIndex(10);
    m_source_gid_edit->setValidator(m_gid_validator);
    m_target_gid_edit->setValidator(m_gid_validator);
    m_source_unicode_edit->setValidator(m_source_unicode_validator);
    m_target_unicode_edit->setValidator(m_target_unicode_validator);

    connect(m_source_font_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(updateSourceTTCCombo(int)));
    connect(m_target_font_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(updateTargetTTCCombo(int)));
    // activated does not fire when code sets the index, so code that does so has to call the
    // scroll update itself, as fitTargetToSourceFont() does.
    connect(m_source_ttc_combo, SIGNAL(activated(int)), this, SLOT(updateSourceScroll(int)));
    connect(m_target_ttc_combo, SIGNAL(activated(int)), this, SLOT(updateTargetScroll(int)));
    connect(m_source_scroll, SIGNAL(valueChanged(int)), this, SLOT(updateSourceCharWidget(int)));
    connect(m_target_scroll, SIGNAL(valueChanged(int)), this, SLOT(updateTargetCharWidget(int)));
    connect(m_source_unicode_edit, SIGNAL(editingFinished()), this, SLOT(selectSourceUnicode()));
    connect(m_source_gid_edit, SIGNAL(editingFinished()), this, SLOT(selectSourceGID()));
    connect(m_target_unicode_edit, SIGNAL(editingFinished()), this, SLOT(selectTargetUnicode()));
    connect(m_target_gid_edit, SIGNAL(editingFinished()), this, SLOT(selectTargetGID()));
    // Connected after the select slots on purpose: Qt calls slots in the order of connection, so
    // on editingFinished the modified flag is already cleared when the button is evaluated.
    // textChanged turns the button off while a field is being typed in.
    for (QLineEdit *edit : {m_source_unicode_edit, m_source_gid_edit, m_target_unicode_edit, m_target_gid_edit}) {
        connect(edit, SIGNAL(editingFinished()), this, SLOT(enableDisableCopyButton()));
        connect(edit, SIGNAL(textChanged(const QString &)), this, SLOT(enableDisableCopyButton()));
    }
    connect(m_same_as_source_checkbox, SIGNAL(toggled(bool)), this, SLOT(fitTargetToSourceFont(bool)));
    connect(m_supersede_checkbox, SIGNAL(toggled(bool)), this, SLOT(updateSupersedeMode(bool)));
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(updateFontCombos()));
    connect(m_copy_button, SIGNAL(clicked()), this, SLOT(apply()));
    connectFileOpenButton(m_open_button);
    // The signals above report later changes alone, so the files already open and the initial
    // state of the check box are applied by hand.
    updateFontCombos();
    updateSupersedeMode(m_supersede_checkbox->isChecked());
}

OTFGlyfCopyTool::~OTFGlyfCopyTool() = default;

void OTFGlyfCopyTool::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::toolKey("glyfcopy/geometry"), *this, mode);
}

// ---------------------------------------------------------------- queries

unsigned OTFGlyfCopyTool::sourceFontIndex() const
{
    // An empty combo or one without a current entry (-1) counts as font 0.
    return m_source_ttc_combo->count() ? unsigned(std::max(m_source_ttc_combo->currentIndex(), 0)) : 0;
}

unsigned OTFGlyfCopyTool::targetFontIndex() const
{
    return m_target_ttc_combo->count() ? unsigned(std::max(m_target_ttc_combo->currentIndex(), 0)) : 0;
}

QZYNffOTF *OTFGlyfCopyTool::sourceFileNode(int index) const
{
    // The cast yields null for a node that is not an OpenType file, so callers have to expect
    // null.
    return qobject_cast<QZYNffOTF *>(comboFileNode(m_source_font_combo, index));
}

QZYNffOTF *OTFGlyfCopyTool::targetFileNode(int index) const
{
    return qobject_cast<QZYNffOTF *>(comboFileNode(m_target_font_combo, index));
}

QZYNffOTF *OTFGlyfCopyTool::sourceFileNode() const
{
    return sourceFileNode(-1);
}

QZYNffOTF *OTFGlyfCopyTool::targetFileNode() const
{
    return targetFileNode(-1);
}

unsigned OTFGlyfCopyTool::sourceGID() const
{
    return unsigned(m_gid_validator->inumber(m_source_gid_edit->text()));
}

unsigned OTFGlyfCopyTool::targetGID() const
{
    return unsigned(m_gid_validator->inumber(m_target_gid_edit->text()));
}

int32_t OTFGlyfCopyTool::sourceUnicode() const
{
    return m_source_unicode_validator->inumber(m_source_unicode_edit->text());
}

int32_t OTFGlyfCopyTool::targetUnicode() const
{
    return m_target_unicode_validator->inumber(m_target_unicode_edit->text());
}

// ---------------------------------------------------------------- file and font selection

void OTFGlyfCopyTool::updateFontCombos()
{
    initFileCombo(m_source_font_combo, true);
    initFileCombo(m_target_font_combo, true);
    // Called explicitly because the current index can stay the same while the file behind it
    // changes. The source comes last: with "same as source" checked, its update fits the target to
    // it and so has the final word.
    updateTargetTTCCombo(m_target_font_combo->currentIndex());
    updateSourceTTCCombo(m_source_font_combo->currentIndex());
}

void OTFGlyfCopyTool::updateSourceTTCCombo(int index)
{
    initFontCollectionCombo(m_source_ttc_combo, nullptr, sourceFileNode(index), 0);
    updateSourceScroll(m_source_ttc_combo->currentIndex());
}

void OTFGlyfCopyTool::updateTargetTTCCombo(int index)
{
    initFontCollectionCombo(m_target_ttc_combo, nullptr, targetFileNode(index), 0);
    updateTargetScroll(m_target_ttc_combo->currentIndex());
}

void OTFGlyfCopyTool::updateUnicodeValidator(QZYNValidator *validator, QZYNffOTFMainNode *font)
{
    bool fourBytes = false;
    if (font) {
        // The Unicode table is built on demand, and has to be there before the font is asked for
        // its 4-byte subtable.
        if (!font->unicodeTable())
            font->buildUnicodes();
        fourBytes = font->unicode4ByteIndex() != -1;
    }
    // Without a font, or with -1 for the subtable, the field takes the 2-byte type.
    validator->setType(fourBytes ? 17 : 10);
}

void OTFGlyfCopyTool::updateSourceScroll(int index)
{
    // Read first, because setRange() below may move the scroll bar, whose signal rewrites the
    // glyph-index field.
    const unsigned remembered = sourceGID();
    const unsigned f = index < 0 ? 0 : unsigned(index);
    QZYNffOTF *file = sourceFileNode();
    const int n = file ? int(file->numGlyphs(f)) : 0;
    // Set before the range changes, since the slot behind the scroll bar looks up Unicode values
    // in this node and would otherwise use the previous font's.
    m_source_main_node = QZYNffOTF::OTFMainNode(file, f);
    updateUnicodeValidator(m_source_unicode_validator, m_source_main_node);
    m_source_charwidget->setFontInfo(file, f);
    m_source_scroll->setRange(0, n > 0 ? n - 1 : 0);
    connectSourceFont(true);
    // Returns to the glyph shown before, as far as the new font has it: with 500 remembered and
    // 300 glyphs, the range is 0 to 299 and glyph 299 is shown.
    setSourceGID(remembered, true);
    // The target follows at the end, when the source's selectors and fields are settled.
    if (m_same_as_source_checkbox->isChecked())
        fitTargetToSourceFont(true);
}

void OTFGlyfCopyTool::updateTargetScroll(int index)
{
    // Read before the range changes, as on the source side.
    const unsigned remembered = targetGID();
    const unsigned f = index < 0 ? 0 : unsigned(index);
    QZYNffOTF *file = targetFileNode();
    const int n = file ? int(file->numGlyphs(f)) : 0;
    m_target_main_node = QZYNffOTF::OTFMainNode(file, f);
    updateUnicodeValidator(m_target_unicode_validator, m_target_main_node);
    m_target_charwidget->setFontInfo(file, f);
    m_target_scroll->setRange(0, n > 0 ? n - 1 : 0);
    connectTargetFont(true);
    // setRange() signals nothing when the old value still fits, so the glyph is refreshed by hand.
    // A font without glyphs skips this.
    if (n > 0)
        updateTargetCharWidget(m_target_scroll->value());
    setTargetGID(remembered, true);
}

// ---------------------------------------------------------------- glyph and Unicode fields

unsigned OTFGlyfCopyTool::clampedGID(unsigned gid, const QScrollBar *scroll)
{
    // Tested before the clamping below, so that "no glyph" gives the first glyph and is not
    // treated as a large index.
    if (gid == NoIndex)
        return 0;
    // With a maximum of 299, index 500 becomes 299 and 12 stays 12. An empty font has the maximum
    // 0 and so gives 0.
    return std::min(gid, unsigned(std::max(scroll->maximum(), 0)));
}

void OTFGlyfCopyTool::showGID(unsigned gid, QZYNffCharWidget *widget, QScrollBar *scroll, QLineEdit *edit) const
{
    // Each part is written only if it differs, and with its signals blocked. Otherwise the scroll
    // bar would call back into the setters with withUnicode set and overwrite a Unicode value the
    // user has just typed.
    if (widget->gid != gid) {
        const bool blocked = widget->blockSignals(true);
        widget->setCharInfo(gid);
        widget->blockSignals(blocked);
    }
    if (scroll->value() != int(gid)) {
        const bool blocked = scroll->blockSignals(true);
        scroll->setValue(int(gid));
        scroll->blockSignals(blocked);
    }
    const QString text = m_gid_validator->value(int(gid));
    if (edit->text() != text)
        setTextBlocked(edit, text);
}

void OTFGlyfCopyTool::setSourceGID(unsigned gid, bool withUnicode)
{
    gid = clampedGID(gid, m_source_scroll);
    showGID(gid, m_source_charwidget, m_source_scroll, m_source_gid_edit);
    // A glyph without a Unicode value, or a side without a font, gives 0, which empties the field.
    if (withUnicode)
        setSourceUnicode(m_source_main_node ? m_source_main_node->uniCode(gid) : 0);
}

void OTFGlyfCopyTool::setTargetGID(unsigned gid, bool withUnicode)
{
    // In supersede mode a glyph without Unicode stays shown (it is the one
    // to be superseded) when an unmapped value was asked for.
    const unsigned shown = m_target_charwidget->gid;
    // Must look at the index as it was asked for; after clamping, each value would be in range.
    const bool inRange = gid != NoIndex && gid <= unsigned(m_target_scroll->maximum());
    const bool shownMapped = m_target_main_node && shown != NoIndex && m_target_main_node->uniCode(shown) != 0;
    // Say glyph 40 is shown, has no Unicode value, and a code is typed whose lookup gives NoIndex.
    // In supersede mode all four conditions are false and glyph 40 stays. In append mode the last
    // one holds, and the display moves to glyph 0.
    const bool follow = withUnicode || inRange || shownMapped || !m_supersede_checkbox->isChecked();
    gid = clampedGID(gid, m_target_scroll);
    if (follow)
        showGID(gid, m_target_charwidget, m_target_scroll, m_target_gid_edit);
    if (withUnicode)
        setTargetUnicode(m_target_main_node ? m_target_main_node->uniCode(gid) : 0);
}

void OTFGlyfCopyTool::setSourceUnicode(int32_t code)
{
    setTextBlocked(m_source_unicode_edit, code ? m_source_unicode_validator->value(int(code)) : QString());
}

void OTFGlyfCopyTool::setTargetUnicode(int32_t code)
{
    setTextBlocked(m_target_unicode_edit, code ? m_target_unicode_validator->value(int(code)) : QString());
}

void OTFGlyfCopyTool::selectSourceGID()
{
    setSourceGID(sourceGID(), true);
    // Needed even though setText() clears the flag: showGID() leaves the field alone when its text
    // is already right, and a flag left set would keep the copy button off.
    m_source_gid_edit->setModified(false);
}

void OTFGlyfCopyTool::selectTargetGID()
{
    setTargetGID(targetGID(), true);
    m_target_gid_edit->setModified(false);
}

void OTFGlyfCopyTool::selectSourceUnicode()
{
    const int32_t u = sourceUnicode();
    // Passing false keeps the glyph's own Unicode value out of the field. If a font maps both 0x20
    // and 0xA0 to one glyph, typing 0xA0 must not turn into 0x20, so the typed code is written
    // back next.
    setSourceGID(m_source_main_node ? m_source_main_node->uniCode2GID(u) : NoIndex, false);
    setSourceUnicode(u);
    m_source_unicode_edit->setModified(false);
}

void OTFGlyfCopyTool::selectTargetUnicode()
{
    const int32_t u = targetUnicode();
    // A code the font does not map is a valid entry here: it stays in the field, and apply()
    // passes it on as the value for the copied glyph.
    setTargetGID(m_target_main_node ? m_target_main_node->uniCode2GID(u) : NoIndex, false);
    setTargetUnicode(u);
    m_target_unicode_edit->setModified(false);
}

void OTFGlyfCopyTool::updateSourceCharWidget(int index)
{
    // A negative index becomes NoIndex, which the setter turns into glyph 0.
    setSourceGID(index < 0 ? NoIndex : unsigned(index), true);
}

void OTFGlyfCopyTool::updateTargetCharWidget(int index)
{
    setTargetGID(index < 0 ? NoIndex : unsigned(index), true);
}

// ---------------------------------------------------------------- modes

void OTFGlyfCopyTool::fitTargetToSourceFont(bool fit)
{
    if (fit) {
        // If this changes the index, the signal refills the target's collection combo. The font
        // index can therefore be compared and set only afterwards.
        m_target_font_combo->setCurrentIndex(m_source_font_combo->currentIndex());
        if (m_target_ttc_combo->currentIndex() != m_source_ttc_combo->currentIndex()) {
            m_target_ttc_combo->setCurrentIndex(m_source_ttc_combo->currentIndex());
            // Setting the index by code does not emit activated, so the scroll update is called
            // here.
            updateTargetScroll(m_target_ttc_combo->currentIndex());
        }
        // While the target is tied to the source, its selectors are locked to keep the user from
        // choosing another font.
        m_target_font_combo->setEnabled(false);
        m_target_ttc_combo->setEnabled(false);
    } else {
        m_target_font_combo->setEnabled(true);
        updateTargetTTCCombo(m_target_font_combo->currentIndex());
    }
}

void OTFGlyfCopyTool::updateSupersedeMode(bool supersede)
{
    if (supersede) {
        m_target_gid_label->setText(tr("Target Glyph Index (GID):"));
        m_copy_button->setText(tr("Supersede Target Glyph by Source Glyph"));
    } else {
        m_target_gid_label->setText(tr("Glyph Index (GID) Selector:"));
        m_copy_button->setText(tr("Append Source Glyph to Target Font"));
        // In supersede mode the display may have stayed on an unmapped glyph despite the typed
        // code. Append mode has no such exception, so the code is looked up again.
        if (targetUnicode() != 0)
            selectTargetUnicode();
    }
}

void OTFGlyfCopyTool::enableDisableCopyButton()
{
    // The button is off while a field holds text not yet taken over by its select slot. An emptied
    // Unicode field does not count as pending, since having no Unicode value is allowed; an
    // emptied glyph-index field does.
    const bool off = m_source_gid_edit->isModified() || m_target_gid_edit->isModified()
        || (m_source_unicode_edit->isModified() && !m_source_unicode_edit->text().isEmpty())
        || (m_target_unicode_edit->isModified() && !m_target_unicode_edit->text().isEmpty());
    m_copy_button->setEnabled(!off);
}

// ---------------------------------------------------------------- following the fonts

void OTFGlyfCopyTool::connectSide(QZYNffOTF *file, const char *slot, bool on)
{
    // The file watched before is not remembered, so the slot is removed from all open files. This
    // also prevents a double connection when the same file is chosen again. With on false, it
    // stops here.
    for (QZYNffFile *f : QZYNffApplication::openFileNodes())
        if (f)
            disconnect(f, SIGNAL(formatChanged(const char *)), this, slot);
    if (on && file)
        connect(file, SIGNAL(formatChanged(const char *)), this, slot);
}

void OTFGlyfCopyTool::connectSourceFont(bool on)
{
    connectSide(sourceFileNode(), WatchSource, on);
}

void OTFGlyfCopyTool::connectTargetFont(bool on)
{
    connectSide(targetFileNode(), WatchTarget, on);
}

void OTFGlyfCopyTool::watchSourceFormat(const char *)
{
    // During a copy the font is in the middle of being changed, so the refresh is left to the end
    // of apply().
    if (!m_copying)
        updateSourceScroll(m_source_ttc_combo->currentIndex());
}

void OTFGlyfCopyTool::watchTargetFormat(const char *)
{
    // Also muted during a copy; apply() then updates the target in any case.
    if (!m_copying)
        updateTargetScroll(m_target_ttc_combo->currentIndex());
}

// ---------------------------------------------------------------- the copy

void OTFGlyfCopyTool::apply()
{
    QZYNffOTF *sourceFile = sourceFileNode();
    QZYNffOTF *targetFile = targetFileNode();
    QZYNffXNode source, target;
    source.wrapNode(sourceFile);
    target.wrapNode(targetFile);
    // NoIndex asks for an appended glyph. In supersede mode the glyph on display is replaced,
    // which is why setTargetGID() may hold on to it.
    const unsigned t = m_supersede_checkbox->isChecked() ? m_target_charwidget->gid : NoIndex;
    // The flag encloses just the copy call, so that changes signalled later, for example while
    // saving, are followed again.
    m_copying = true;
    const QString e = ZEROzez::CopyGlyph(source, sourceFontIndex(), target, targetFontIndex(),
                                         m_source_charwidget->gid, t, targetUnicode(),
                                         m_copy_instructions_checkbox->isChecked(), true);
    m_copying = false;
    // The copy reports failure through a text; an empty one means success.
    if (!e.isEmpty()) {
        const QString m = tr("[ERROR] Glyph Copy Tool failure : %1.").arg(e);
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Warning;
        r.parent = this;
        r.title = QStringLiteral("Glyph Copy Tool");
        r.text = m;
        QZYNModal::ask(r);
        QZYNApplication::uWarning(m, true);
    } else if (targetFile && targetFile->changed()) {
        if (m_save_target_checkbox->isChecked()) {
            QZYNModal::Request r;
            r.kind = QZYNModal::Request::Question;
            r.parent = this;
            r.title = tr("Glyph Copy Tool");
            r.text = tr("Save changes to file \"%1\"?").arg(targetFile->filePath());
            r.buttons = QMessageBox::Yes | QMessageBox::No;
            r.defaultButton = QMessageBox::No;
            // The File menu's Save: written beside the file, then renamed
            // over it; the changed flag goes only when it was written.
            if (QZYNModal::ask(r).button == QMessageBox::Yes && targetFile->childrenBuilt())
                QZYNffDisplay::saveFile(targetFile, this);
        }
        // Asked again because the user may have declined to save, the option may be off or the
        // save may not have gone through; in each case the font still counts as changed.
        if (targetFile->changed()) {
            const QString m = tr("[WARNING] Glyph display may fail because target font has not been saved.");
            QZYNModal::Request r;
            r.kind = QZYNModal::Request::Warning;
            r.parent = this;
            r.title = QStringLiteral("Glyph Copy Tool");
            r.text = m;
            QZYNModal::ask(r);
            QZYNApplication::uWarning(m, true);
        }
    }
    // Makes up for the signals ignored during the copy: glyph count, validator and fields are
    // taken anew from the target.
    updateTargetScroll(m_target_ttc_combo->currentIndex());
    // An appended glyph comes last: a font of 300 glyphs now reaches up to index 300. The range
    // had to be updated first, and the scroll bar's signal then shows the glyph.
    if (t == NoIndex)
        m_target_scroll->setValue(m_target_scroll->maximum());
    // When both sides show the same font of the same file, the source has changed as well and
    // would otherwise keep its old scroll range.
    if (source.owner() == target.owner() && source.path() == target.path()
        && m_source_ttc_combo->currentIndex() == m_target_ttc_combo->currentIndex())
        updateSourceScroll(m_source_ttc_combo->currentIndex());
}
