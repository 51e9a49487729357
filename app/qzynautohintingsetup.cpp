/*
 * Moves the autohinting settings between a QZYNAutohintSettings record and the widgets of the
 * preferences page. The constructor gathers the edit fields into two arrays indexed by key row,
 * which setUiSettings() and getUiSettings() then walk in step with the arrays of the record. Check
 * boxes travel as one flag word, through flags() and changeFlags(). The small field helpers accept
 * a null field: reading gives back the value passed in, writing does nothing.
 */
#include "qzynautohintingsetup.h"

#include "qzynlineedit.h"

QZYNAutohintingSetup::QZYNAutohintingSetup(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Must come first: it creates the edit fields whose pointers are copied and used below.
    setupUi(this);
    // Unicode values in hexadecimal with 0 as no value; glyph ids in
    // decimal with -1 as no value; metrics as decimal doubles.
    m_unicode_validator = new QZYNValidator(this, 17, 2 | 8);
    m_gid_validator = new QZYNValidator(this, 10, 1 | 16);
    m_metrics_validator = new QZYNValidator(this, 19, 1);
    // The position in this list is the row, and so the index into the unicode and gid arrays of
    // the settings; the glyph id list below must keep the same order. Row 0 is the baseline and
    // row 10 the descender. A larger KeyCount without a new field here would leave null pointers,
    // which the loop at the end would call through.
    QZYNLineEdit *const unicode[KeyRows] = {
        m_baseline_unicode_edit, m_baseline_overshoot_unicode_edit, m_ascender_unicode_edit,
        m_ascender_overshoot_unicode_edit, m_xheight_unicode_edit, m_xheight_overshoot_unicode_edit,
        m_capheight_unicode_edit, m_capheight_overshoot_unicode_edit, m_figureheight_unicode_edit,
        m_figureheight_overshoot_unicode_edit, m_descender_unicode_edit};
    QZYNLineEdit *const gid[KeyRows] = {
        m_baseline_gid_edit, m_baseline_overshoot_gid_edit, m_ascender_gid_edit, m_ascender_overshoot_gid_edit,
        m_xheight_gid_edit, m_xheight_overshoot_gid_edit, m_capheight_gid_edit, m_capheight_overshoot_gid_edit,
        m_figureheight_gid_edit, m_figureheight_overshoot_gid_edit, m_descender_gid_edit};
    m_stemtol_edit->setQZYNValidator(m_metrics_validator);
    m_stemlen_edit->setQZYNValidator(m_metrics_validator);
    m_bodysize_edit->setQZYNValidator(m_metrics_validator);
    for (int i = 0; i < KeyRows; ++i) {
        m_unicode[i] = unicode[i];
        m_gid[i] = gid[i];
        m_unicode[i]->setQZYNValidator(m_unicode_validator);
        m_gid[i]->setQZYNValidator(m_gid_validator);
    }
}

int32_t QZYNAutohintingSetup::flags() const
{
    int32_t f = 0;
    if (m_straightstems_checkbox->isChecked())
        f |= QZYNAutohintSettings::StraightStems;
    if (m_curvestems_checkbox->isChecked())
        f |= QZYNAutohintSettings::CurveStems;
    if (m_diagonalstems_checkbox->isChecked())
        f |= QZYNAutohintSettings::DiagonalStems;
    if (m_ignore_baselines_checkbox->isChecked())
        f |= QZYNAutohintSettings::IgnoreBaselines;
    if (m_autohint_all_unhinted_checkbox->isChecked())
        f |= QZYNAutohintSettings::AutohintOnSave;
    return f;
}

bool QZYNAutohintingSetup::changeFlags(int32_t f)
{
    // Compares with what the boxes show now, not with a stored value. A bit outside the five
    // handled here has no box, so a word that contains one differs each time and gives true even
    // when no box moves.
    if (f == flags())
        return false;
    m_straightstems_checkbox->setChecked(f & QZYNAutohintSettings::StraightStems);
    m_curvestems_checkbox->setChecked(f & QZYNAutohintSettings::CurveStems);
    m_diagonalstems_checkbox->setChecked(f & QZYNAutohintSettings::DiagonalStems);
    m_ignore_baselines_checkbox->setChecked(f & QZYNAutohintSettings::IgnoreBaselines);
    m_autohint_all_unhinted_checkbox->setChecked(f & QZYNAutohintSettings::AutohintOnSave);
    return true;
}

int32_t QZYNAutohintingSetup::keycode(const QZYNLineEdit *field, int32_t value) const
{
    return field ? field->inumber(value) : value;
}

void QZYNAutohintingSetup::changeKeycode(QZYNLineEdit *field, int32_t value)
{
    if (field)
        field->changeINumber(value);
}

double QZYNAutohintingSetup::metrics(const QZYNLineEdit *field, double value) const
{
    return field ? field->fnumber(value) : value;
}

void QZYNAutohintingSetup::changeMetrics(QZYNLineEdit *field, double value)
{
    if (field)
        field->changeFNumber(value);
}

void QZYNAutohintingSetup::setUiSettings(const QZYNAutohintSettings &s)
{
    changeFlags(s.flags);
    changeMetrics(m_stemtol_edit, s.stemtol);
    changeMetrics(m_stemlen_edit, s.stemlen);
    changeMetrics(m_bodysize_edit, s.bodysize);
    for (int i = 0; i < KeyRows; ++i) {
        changeKeycode(m_unicode[i], s.unicode[i]);
        changeKeycode(m_gid[i], s.gid[i]);
    }
}

void QZYNAutohintingSetup::getUiSettings(QZYNAutohintSettings &s) const
{
    s.flags = flags();
    // The old value of the record is the fallback, so the record is read as well as written here
    // and the caller must pass it in initialised.
    s.stemtol = metrics(m_stemtol_edit, s.stemtol);
    s.stemlen = metrics(m_stemlen_edit, s.stemlen);
    s.bodysize = metrics(m_bodysize_edit, s.bodysize);
    for (int i = 0; i < KeyRows; ++i) {
        s.unicode[i] = keycode(m_unicode[i], s.unicode[i]);
        s.gid[i] = keycode(m_gid[i], s.gid[i]);
    }
}
