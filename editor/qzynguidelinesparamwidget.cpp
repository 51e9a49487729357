/*
 * Connects a parameter page with a guideline record and supplies the compare, copy, release and
 * clear operations the parameter templates need for it. The record has three fixed parts and a
 * separately held list of character lines. setP writes a record to the fields and keeps a copy in
 * m_shown; getP starts from that copy and lays the field values over it, so what the page has no
 * field for survives a round trip. A record must be cleared before first use and released at the
 * end.
 */
#include "qzynguidelinesparamwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "qzynvalidator.h"

namespace {

bool sameLine(const CharLine &a, const CharLine &b)
{
    // The type tells which member of line is in use, so it is compared before any of them is read.
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case UCGL_HORI:
        return a.line.hori == b.line.hori;
    case UCGL_VERT:
        return a.line.vert == b.line.vert;
    case UCGL_DIAG:
        return a.line.diag.x == b.line.diag.x && a.line.diag.y == b.line.diag.y && a.line.diag.w == b.line.diag.w;
    case UCGL_PARA: {
        const ParaLine &p = a.line.para, &q = b.line.para;
        return p.x0 == q.x0 && p.y0 == q.y0 && p.s0 == q.s0 && p.c0 == q.c0 && p.x1 == q.x1 && p.y1 == q.y1 &&
               p.s1 == q.s1 && p.c1 == q.c1;
    }
    default:
        // Lines of any other type have no values compared here: equal types make them equal.
        return true;
    }
}

} // namespace

template <> bool PEqual<ZynGuidelines>(const ZynGuidelines &a, const ZynGuidelines &b)
{
    // The three fixed parts are records of 32-bit fields without padding.
    if (std::memcmp(&a.hlines, &b.hlines, sizeof(HorLines)) != 0 ||
        std::memcmp(&a.vlines, &b.vlines, sizeof(VertLines)) != 0 ||
        std::memcmp(&a.griddata, &b.griddata, sizeof(grid_data)) != 0)
        return false;
    // Without an entries array the count is taken as 0, so a record with a stale count equals an
    // empty one and the loop does not read through null.
    const uint32_t na = a.clines.entries ? a.clines.count : 0, nb = b.clines.entries ? b.clines.count : 0;
    if (na != nb)
        return false;
    for (uint32_t i = 0; i < na; ++i)
        if (!sameLine(a.clines.entries[i], b.clines.entries[i]))
            return false;
    return true;
}

template <> void PAssign<ZynGuidelines>(ZynGuidelines &to, const ZynGuidelines &from)
{
    // Self-assignment stops here, before the list copy would have the same record as source and
    // target.
    if (&to == &from)
        return;
    to.hlines = from.hlines;
    to.vlines = from.vlines;
    to.griddata = from.griddata;
    zynguidelines_copyCharLines(&to, const_cast<ZynGuidelines *>(&from));
}

template <> void PRelease<ZynGuidelines>(ZynGuidelines &p)
{
    zynguidelines_clearCharLines(&p);
}

// Makes raw memory a valid empty record. It overwrites the list pointer without releasing it, so a
// record that already holds lines needs PRelease first.
template <> void PClear<ZynGuidelines>(ZynGuidelines &p)
{
    std::memset(&p, 0, sizeof(p));
    zynguidelines_init(&p);
}

QZYNGuidelinesParamWidget::QZYNGuidelinesParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags)
{
    // Must precede setU and any setP or getP, which read or assign m_shown; until here it is
    // uninitialised.
    PClear(m_shown);
    m_ints = new QZYNValidator(this, IntField);
    m_floats = new QZYNValidator(this, FloatField);
    QLineEdit *const ver[8] = {ui.m_ver1_edit, ui.m_ver2_edit, ui.m_ver3_edit, ui.m_ver4_edit,
                               ui.m_ver5_edit, ui.m_ver6_edit, ui.m_ver7_edit, ui.m_ver8_edit};
    QLineEdit *const hor[8] = {ui.m_hor1_edit, ui.m_hor2_edit, ui.m_hor3_edit, ui.m_hor4_edit,
                               ui.m_hor5_edit, ui.m_hor6_edit, ui.m_hor7_edit, ui.m_hor8_edit};
    for (int i = 0; i < 8; ++i) {
        m_ver[i] = ver[i];
        m_hor[i] = hor[i];
    }
    // With a validator set, a line edit holds back editingFinished on Return until the text is
    // acceptable, so executeParameter is not triggered by a half-typed number.
    for (QLineEdit *e : m_ver)
        e->setValidator(m_ints);
    for (QLineEdit *e : m_hor)
        e->setValidator(m_ints);
    ui.m_em_size_edit->setValidator(m_ints);
    ui.m_em_offset_edit->setValidator(m_ints);
    ui.m_angle_edit->setValidator(m_floats);
    for (QLineEdit *e : m_ver)
        connect(e, SIGNAL(editingFinished()), this, SLOT(executeParameter()));
    for (QLineEdit *e : m_hor)
        connect(e, SIGNAL(editingFinished()), this, SLOT(executeParameter()));
    for (QLineEdit *e : {ui.m_em_size_edit, ui.m_em_offset_edit, ui.m_percent_edit, ui.m_angle_edit})
        connect(e, SIGNAL(editingFinished()), this, SLOT(executeParameter()));
    // clicked() is sent for user action and not by setChecked, so setP can fill the boxes without
    // starting executeParameter.
    for (QCheckBox *c : {ui.m_lsb_check, ui.m_rsb_check, ui.m_xmin_check, ui.m_xmax_check, ui.m_center_width_check,
                         ui.m_center_twid_check, ui.m_em_check, ui.m_frame_check})
        connect(c, SIGNAL(clicked()), this, SLOT(executeParameter()));
    connect(ui.m_clear_button, SIGNAL(clicked()), this, SLOT(clearCharGuidelines()));
    connect(ui.m_default_button, SIGNAL(clicked()), this, SLOT(executeReset()));
    ZynGuidelines initial;
    PClear(initial);
    setU(initial);
    PRelease(initial);
}

QZYNGuidelinesParamWidget::~QZYNGuidelinesParamWidget()
{
    PRelease(m_shown);
}

void QZYNGuidelinesParamWidget::tellP(const ZynGuidelines &p)
{
    emit parameterChanged(p);
}

void QZYNGuidelinesParamWidget::setParameter(const ZynGuidelines &p)
{
    setU(p);
}

// Reads the page into p, which must be a cleared or valid record. Besides reading, it rewrites the
// fields and m_shown through setP.
void QZYNGuidelinesParamWidget::getP(ZynGuidelines &p)
{
    // Brings along the character lines and grid data, which have no field here; without this copy
    // each edit of a number would lose them.
    PAssign(p, m_shown);
    for (int i = 0; i < m_horCount; ++i)
        p.hlines.horlines[i] = m_ints->inumber(m_hor[i]->text());
    for (int i = 0; i < m_verCount; ++i)
        p.vlines.lines[i] = m_ints->inumber(m_ver[i]->text());
    p.vlines.EmsquareSize = m_ints->inumber(ui.m_em_size_edit->text());
    p.vlines.EmsquareOffsetY = m_ints->inumber(ui.m_em_offset_edit->text());
    p.vlines.FrameSize = m_ints->inumber(ui.m_percent_edit->text());
    p.vlines.ItalicAngle = float(m_floats->fnumber(ui.m_angle_edit->text()));
    p.vlines.DispLsb = ui.m_lsb_check->isChecked() ? 1 : 0;
    p.vlines.DispRsb = ui.m_rsb_check->isChecked() ? 1 : 0;
    p.vlines.DispXmin = ui.m_xmin_check->isChecked() ? 1 : 0;
    p.vlines.DispXmax = ui.m_xmax_check->isChecked() ? 1 : 0;
    p.vlines.DispCenter = ui.m_center_width_check->isChecked() ? 1 : 0;
    p.vlines.DispCenterWidth = ui.m_center_twid_check->isChecked() ? 1 : 0;
    p.vlines.DispEmsquare = ui.m_em_check->isChecked() ? 1 : 0;
    p.vlines.DispFrame = ui.m_frame_check->isChecked() ? 1 : 0;
    // The page shows the canonical text of what it read.
    setP(p);
}

// setText does not send editingFinished, so filling the fields causes no new round of reading and
// reporting.
void QZYNGuidelinesParamWidget::setP(const ZynGuidelines &p)
{
    for (int i = 0; i < m_horCount; ++i)
        m_hor[i]->setText(m_ints->value(int(p.hlines.horlines[i])));
    for (int i = 0; i < m_verCount; ++i)
        m_ver[i]->setText(m_ints->value(int(p.vlines.lines[i])));
    ui.m_em_size_edit->setText(m_ints->value(int(p.vlines.EmsquareSize)));
    ui.m_em_offset_edit->setText(m_ints->value(int(p.vlines.EmsquareOffsetY)));
    ui.m_percent_edit->setText(m_ints->value(int(p.vlines.FrameSize)));
    ui.m_angle_edit->setText(m_floats->value(double(p.vlines.ItalicAngle)));
    ui.m_lsb_check->setChecked(p.vlines.DispLsb != 0);
    ui.m_rsb_check->setChecked(p.vlines.DispRsb != 0);
    ui.m_xmin_check->setChecked(p.vlines.DispXmin != 0);
    ui.m_xmax_check->setChecked(p.vlines.DispXmax != 0);
    ui.m_center_width_check->setChecked(p.vlines.DispCenter != 0);
    ui.m_center_twid_check->setChecked(p.vlines.DispCenterWidth != 0);
    ui.m_em_check->setChecked(p.vlines.DispEmsquare != 0);
    ui.m_frame_check->setChecked(p.vlines.DispFrame != 0);
    // The copy is the starting point of the next getP, so it must include the parts that are not
    // on the page.
    PAssign(m_shown, p);
}

void QZYNGuidelinesParamWidget::clearCharGuidelines()
{
    ZynGuidelines s;
    PClear(s);
    // Reading the page first keeps the current entries of the other fields; only the character
    // lines are dropped from the result.
    getP(s);
    zynguidelines_clearCharLines(&s);
    // Stores the emptied list in m_shown before anyone is told. Otherwise the next getP would
    // bring the old lines back.
    setP(s);
    tellU();
    emit executeFunction();
    // The local record is released last, after the listeners have been told.
    PRelease(s);
}
