/*
 * Joins a font grid to the controls around it and keeps the two in step. Zoom and column boxes
 * drive the grid directly; the display check boxes go through the mediator, whose change signal
 * makes the window read all flags back and hand them to the grid. A new file, font or encoding
 * goes to the grid first, then empties the typed ranges, which belong to the old code list. Range
 * text is parsed into an index selection before it reaches the grid. Settings are restored at the
 * end of construction, because they travel over the connections made there.
 */
#include "otffontdisplay.h"

#include <QFocusEvent>

#include "qzyncharsettings.h"
#include "qzyncharsettingsmediator.h"
#include "qzynffotf.h"
#include "qzynffprinter.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "ucl.h"
#include "zynselection.h"

OTFFontDisplay::OTFFontDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
    , m_mediator(new QZYNCharSettingsMediator(this))
{
    setupUi(this);
    m_mediator->mediate(1, m_image_checkbox);
    m_mediator->mediate(3, m_outline_checkbox);
    m_mediator->mediate(4, m_points_checkbox);
    m_mediator->mediate(5, m_numbers_checkbox);
    m_mediator->mediate(7, m_fontbox_checkbox);
    m_mediator->mediate(10, m_hhea_checkbox);
    m_mediator->mediate(11, m_typo_checkbox);
    m_mediator->mediate(12, m_win_checkbox);
    m_mediator->mediate(19, m_gridfit_checkbox);
    m_mediator->mediate(20, m_grayscale_checkbox);
    // No connection exists yet, so the starting values of the boxes are handed to the grid by
    // hand.
    updateFontWidgetShowflags();
    m_fontwidget->setZoomIndex(m_zoom_spinbox->value());
    m_fontwidget->setColumns(m_split_spinbox->value());
    m_fontwidget->hiliteMode = 2;
    // Stays hidden until setFontEncoding() finds an encoding with variation selectors.
    m_varselrange_combo->hide();

    connect(m_mediator, SIGNAL(propertyChanged(int)), this, SLOT(updateFontWidgetShowflags()));
    // currentIndexChanged also fires when code changes the combo, while activated on the
    // collection combo below comes from the user alone.
    connect(m_code_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(setFontEncoding(int)));
    connect(m_ttc_combo, SIGNAL(activated(int)), this, SLOT(setFontIndex(int)));
    connect(m_split_spinbox, SIGNAL(valueChanged(int)), m_fontwidget, SLOT(setColumns(int)));
    connect(m_zoom_spinbox, SIGNAL(valueChanged(int)), m_fontwidget, SLOT(setZoomIndex(int)));
    // Columns are tied in both directions. The loop ends by itself, since a spin box given the
    // value it already has emits no valueChanged.
    connect(m_fontwidget, SIGNAL(columnsChanged(int)), m_split_spinbox, SLOT(setValue(int)));
    connect(m_fontwidget, SIGNAL(selectNode(QZYNffFile *, const char *)), this,
            SIGNAL(selectNode(QZYNffFile *, const char *)));
    connect(m_fontwidget, SIGNAL(takeNode(QZYNffFile *, const char *)), this,
            SIGNAL(takeNode(QZYNffFile *, const char *)));
    connect(m_button_print, SIGNAL(clicked()), this, SLOT(print()));
    // Each range combo has two connections: edits act at once when they leave the text empty,
    // while a typed range waits until it is activated.
    connect(m_coderange_combo, SIGNAL(editTextChanged(const QString &)), this,
            SLOT(setEmptyCodeSelection(QString)));
    connect(m_coderange_combo, SIGNAL(activated(const QString &)), this, SLOT(setCodeSelection(QString)));
    connect(m_varselrange_combo, SIGNAL(editTextChanged(const QString &)), this,
            SLOT(setEmptyVarselSelection(QString)));
    connect(m_varselrange_combo, SIGNAL(activated(const QString &)), this, SLOT(setVarselSelection(QString)));
    connect(m_fontwidget, SIGNAL(charWidgetPressed(int)), m_fontwidget, SLOT(updateHiliteSelection(int)));
    // Must follow the connections: the zoom and column values read here reach the grid through the
    // boxes' valueChanged signals.
    settingsIO(QZYNSettings::Read);
}

OTFFontDisplay::~OTFFontDisplay() = default;

void OTFFontDisplay::setOTF(QZYNffOTF *file, uint fontIndex)
{
    updateDisplayTitle(tr("Font Viewer"), file);
    initFontCollectionCombo(m_ttc_combo, m_ttc_groupbox, file, fontIndex);
    initFontEncodingCombo(*m_code_combo, fontFile(file), fontIndex, QString(), 0);
    m_fontwidget->changeFontInfo(file, fontIndex);
    // Clearing an editable combo also empties its edit text. If there was any, editTextChanged
    // reaches the setEmpty...Selection() slot and the old range is dropped from the grid.
    m_coderange_combo->clear();
    m_varselrange_combo->clear();
    if (file) {
        // Only the viewer's own connection is made anew; those of others
        // from the file to it (a close when the file goes) stay.
        disconnect(file, SIGNAL(attachmentChanged(const char *)), this, SLOT(watchAttachment(const char *)));
        // Without the disconnect before it, setting the same file twice would run
        // watchAttachment() twice for one signal.
        connect(file, SIGNAL(attachmentChanged(const char *)), this, SLOT(watchAttachment(const char *)));
    }
}

void OTFFontDisplay::setFontIndex(int index)
{
    m_fontwidget->changeFontIndex(unsigned(index));
    m_coderange_combo->clear();
    m_varselrange_combo->clear();
    // Called as if the file had announced the change: this refills the encoding combo for the new
    // font and tries to keep the encoding chosen by its text.
    watchAttachment("CHA");
}

void OTFFontDisplay::setFocus()
{
    // This method hides QWidget::setFocus(), hence the explicit base call. The grid takes the
    // focus last, so keys end up there.
    QWidget::setFocus(Qt::OtherFocusReason);
    m_fontwidget->setFocus(Qt::OtherFocusReason);
}

void OTFFontDisplay::setFontEncoding(int index)
{
    m_fontwidget->setFontEncoding(index);
    m_coderange_combo->clear();
    m_varselrange_combo->clear();
    // Read after the grid has switched, since the code list is that of its current encoding.
    const UCL &list = m_fontwidget->codeList();
    m_varselrange_combo->setVisible(uclAttrFlags(&list, 1) != 0 && uclAttrVarselSize(&list) != 0);
}

void OTFFontDisplay::watchAttachment(const char *name)
{
    if (!name || qstrcmp(name, "CHA") != 0)
        return;
    // The text is saved before the refill, because the same encoding may sit at another index
    // afterwards.
    const QString text = m_code_combo->currentText();
    // Refilling may move the current index several times; with signals blocked, setFontEncoding()
    // runs once, at the end, with the final index.
    const bool blocked = m_code_combo->blockSignals(true);
    initFontEncodingCombo(*m_code_combo, static_cast<QZYNffFontInfo *>(m_fontwidget), text, 0);
    m_code_combo->blockSignals(blocked);
    setFontEncoding(m_code_combo->currentIndex());
}

void OTFFontDisplay::applyRangeText(QComboBox *combo, const QString &text, bool codes)
{
    ZYNIndexSelection set;
    set.select(text.toLatin1().constData());
    // Text that selects nothing is taken out of the list and the edit field, so that it is not
    // offered again. The empty selection is still passed on below, which lifts any earlier range.
    if (set.count() == 0) {
        combo->removeItem(combo->currentIndex());
        combo->setEditText(QString());
    }
    if (codes)
        m_fontwidget->setCodeSelection(set);
    else
        m_fontwidget->setVarselSelection(set);
}

void OTFFontDisplay::setCodeSelection(QString text)
{
    applyRangeText(m_coderange_combo, text, true);
}

void OTFFontDisplay::setVarselSelection(QString text)
{
    applyRangeText(m_varselrange_combo, text, false);
}

void OTFFontDisplay::setEmptyCodeSelection(QString text)
{
    // Runs on each edit but acts on empty text alone, so a half-typed range leaves the grid as it
    // is.
    if (text.isEmpty())
        m_fontwidget->setCodeSelection(ZYNIndexSelection());
}

void OTFFontDisplay::setEmptyVarselSelection(QString text)
{
    if (text.isEmpty())
        m_fontwidget->setVarselSelection(ZYNIndexSelection());
}

void OTFFontDisplay::print()
{
    // Printing uses the grid's state but adjusts a copy of its flags: 0x20000 is set and 0x40000
    // cleared, so 0x840000 is printed as 0x820000 while the screen keeps 0x840000. The ranges go
    // along as text.
    QZYNffPrinter::printFont(this, m_fontwidget->file(), m_fontwidget->fontIndex(), m_fontwidget->encodingIndex(),
                             m_coderange_combo->currentText(), m_varselrange_combo->currentText(),
                             (m_fontwidget->showFlags | 0x20000) & ~0x40000, m_fontwidget->columns,
                             m_fontwidget->zoomIndex);
}

int OTFFontDisplay::uiShowFlags() const
{
    QZYNCharSettings cs(0);
    cs.setShowflags(0x800000);
    cs.setGuideflags(0);
    m_mediator->getUiSettings(cs);
    return cs.showflags();
}

void OTFFontDisplay::updateFontWidgetShowflags()
{
    QZYNCharSettings cs(0);
    cs.setShowflags(uiShowFlags());
    cs.setGuideflags(0);
    m_fontwidget->setShowFlags(cs);
}

void OTFFontDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    // The variables start with what the controls show, so the same calls below serve both
    // directions: writing stores these values, reading replaces them.
    int flags = uiShowFlags();
    int zoom = m_zoom_spinbox->value();
    int split = m_split_spinbox->value();
    // Within what the boxes show: a number beyond keeps the box's value.
    uSet.numberIO(QZYNSettingsKeys::displayKey("font/zoom"), zoom, mode, m_zoom_spinbox->minimum(),
                  m_zoom_spinbox->maximum());
    uSet.numberIO(QZYNSettingsKeys::displayKey("font/split"), split, mode, m_split_spinbox->minimum(),
                  m_split_spinbox->maximum());
    if (mode == QZYNSettings::Read) {
        m_zoom_spinbox->setValue(zoom);
        m_split_spinbox->setValue(split);
    }
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("font/geometry"), *this, mode);
    const int before = flags;
    uSet.io(QZYNSettingsKeys::displayKey("font/showflags"), flags, mode);
    // Stored flags are put into the check boxes and read back from there, so that boxes and grid
    // agree. Equal flags need no update.
    if (mode == QZYNSettings::Read && flags != before) {
        QZYNCharSettings cs(0);
        cs.setShowflags(flags);
        cs.setGuideflags(0);
        m_mediator->setUiSettings(cs);
        updateFontWidgetShowflags();
    }
}

void OTFFontDisplay::focusInEvent(QFocusEvent *event)
{
    OTFDisplay::focusInEvent(event);
    emit focusChanged(true);
}

void OTFFontDisplay::focusOutEvent(QFocusEvent *event)
{
    OTFDisplay::focusOutEvent(event);
    emit focusChanged(false);
}
