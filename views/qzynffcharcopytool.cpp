/*
 * Ties a source and a target glyph selector to the form's widgets and keeps the options and the
 * copy button in step with them. The constructor applies the initial options by calling the slots
 * directly and connects the signals afterwards, so the first calls do not re-enter through the
 * checkboxes. From then on each font, glyph or validity change in either selector runs updateUi.
 */
#include "qzynffcharcopytool.h"

#include <QCoreApplication>

#include "qzyn.h"
#include "qzynffcharselector.h"
#include "qzynsettings.h"

QZYNffCharCopyTool::QZYNffCharCopyTool(QWidget *parent, Qt::WindowFlags f) : QZYNffDisplay(parent, f)
{
    // 1.
    setupUi(this);
    // 2.
    settingsIO(QZYNSettings::Read);
    // 3.
    sourceSelector = new QZYNffCharSelector(this, m_source_font_combo, m_source_ttc_combo, nullptr,
                                            m_source_charwidget, m_source_scroll, m_source_gid_edit,
                                            m_source_unicode_edit, m_source_gid_label, m_source_unicode_label);
    targetSelector = new QZYNffCharSelector(this, m_target_font_combo, m_target_ttc_combo, nullptr,
                                            m_target_charwidget, m_target_scroll, m_target_gid_edit,
                                            m_target_unicode_edit, m_target_gid_label, m_target_unicode_label);
    // 4.
    fitTargetToSourceChar(m_match_gid_checkbox->isChecked());
    // This slot and the one before it use the selectors, so both must exist by now.
    updateSupersedeMode(m_supersede_checkbox->isChecked());
    updateUi();
    // 5.
    connect(m_same_as_source_checkbox, SIGNAL(toggled(bool)), this, SLOT(fitTargetToSourceFont(bool)));
    connect(m_match_gid_checkbox, SIGNAL(toggled(bool)), this, SLOT(fitTargetToSourceChar(bool)));
    connect(m_supersede_checkbox, SIGNAL(toggled(bool)), this, SLOT(updateSupersedeMode(bool)));
    connect(m_copy_button, SIGNAL(clicked()), this, SLOT(apply()));
    for (QZYNffCharSelector *s : {sourceSelector, targetSelector}) {
        connect(s, SIGNAL(fontSelChanged(QZYNffFile *, uint)), this, SLOT(updateUi()));
        connect(s, SIGNAL(gidSelChanged(ZYNGid)), this, SLOT(updateUi()));
        connect(s, SIGNAL(validityChanged(bool)), this, SLOT(updateUi()));
    }
    // 6.
    connectFileOpenButton(m_open_button);
    // 7.
    setWindowTitle(QCoreApplication::applicationName() + " " + tr("Glyph Copy Tool"));
}

QZYNffCharCopyTool::~QZYNffCharCopyTool() = default;

void QZYNffCharCopyTool::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry("/tool/glyfcopy/geometry", *this, mode);
}

void QZYNffCharCopyTool::updateUi()
{
    m_copy_button->setEnabled(sourceSelector && targetSelector && sourceSelector->isValid() &&
                              targetSelector->isValid());
}

void QZYNffCharCopyTool::fitTargetToSourceFont(bool bfit)
{
    targetSelector->lockFontSel(*sourceSelector, bfit);
}

// Passes bfit to two connections: one carries the source's glyph to the target, the other watches
// the target for a differing choice.
void QZYNffCharCopyTool::fitTargetToSourceChar(bool bfit)
{
    QZYN::updateConnection(sourceSelector, SIGNAL(gidSelChanged(ZYNGid)), targetSelector, SLOT(setGid(ZYNGid)),
                           bfit);
    QZYN::updateConnection(targetSelector, SIGNAL(gidSelChanged(ZYNGid)), this, SLOT(checkTargetToSourceChar()),
                           bfit);
    if (bfit) {
        const ZYNGid g = sourceSelector->getGid();
        // Brings the target into line at once, without waiting for the next source change; a
        // source GID that is not a number is passed as NoIndex.
        targetSelector->setGid(g.type == UCLNumType ? uint(g.value.number) : NoIndex);
    }
    // setChecked emits toggled, which calls this slot again with the same value; the comparison
    // ends that second pass.
    if (m_match_gid_checkbox->isChecked() != bfit)
        m_match_gid_checkbox->setChecked(bfit);
}

void QZYNffCharCopyTool::fitTargetToSourceChar()
{
    fitTargetToSourceChar(false);
}

void QZYNffCharCopyTool::checkTargetToSourceChar()
{
    const ZYNGid s = sourceSelector->getGid(), t = targetSelector->getGid();
    // A target change that came from following the source compares equal and keeps the match on.
    // With source 36 and target moved to 40, the match is released and the box unchecked.
    if (uclGidCompare(&s, &t) != 0)
        fitTargetToSourceChar(false);
}

void QZYNffCharCopyTool::updateSupersedeMode(bool bsupersede)
{
    // Bit 0x1 alters how the target selector treats a code its font does not map, and changing it
    // evaluates the code field again.
    targetSelector->changeFlags(bsupersede, 0x1);
    updateUi();
}
