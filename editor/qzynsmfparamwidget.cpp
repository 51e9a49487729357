/*
 * Shows one glyph's SMF character and keeps the page's fields and buttons in step with it. The
 * record m_p is the source: setP copies it, then refreshes the number format, the drawn character,
 * the element fields and the Unihan fields, the later steps relying on the earlier ones. The
 * element buttons step the item and refresh the element fields. The glyph buttons read a number
 * back from the neighbouring edit, pass it through setP, report it with tellU and ask for
 * execution.
 */
#include "qzynsmfparamwidget.h"

#include <cstdlib>

#include "qzynfffont.h"
#include "qzyngraphicseditorscene.h"
#include "qzyngraphicseditorview.h"
#include "qzynsmf.h"
#include "qzynsmfitem.h"
#include "qzynunihan.h"
#include "stringlist.h"
#include "ucl.h"

namespace {

// A glyph number of a list entry's glyph id or code; -1 for what is no number.
int32_t numberOf(const ZYNGid &g)
{
    return uclGidType(&g) == UCLNumType ? int32_t(uclGidNumber(&g)) : -1;
}

int32_t numberOf(const UCLCode &c)
{
    return uclCodeType(&c) == UCLNumType ? int32_t(uclCodeNumber(&c)) : -1;
}

// A code/glyph-id list released with the object.
struct ListGuard
{
    ListGuard() { uclInit(&list); }
    ~ListGuard() { uclExit(&list); }
    ListGuard(const ListGuard &) = delete;
    ListGuard &operator=(const ListGuard &) = delete;
    ZYNCodeGidList list;
};

} // namespace

QZYNSmfParamWidget::QZYNSmfParamWidget(QWidget *parent, Qt::WindowFlags flags)
    : QZYNParameterWidget(parent, flags), m_gidValidator(nullptr, 13, 1, 0)
{
    auto *scene = new QZYNGraphicsEditorScene(this);
    scene->fitSceneRect(QRectF(0, 0, 0, 0));
    m_item = new QZYNSmfItem;
    scene->addEditorItem(m_item);
    ui.m_smf_view->setEditorScene(scene);
    connect(ui.m_next_button, SIGNAL(clicked()), this, SLOT(nextElement()));
    connect(ui.m_previous_button, SIGNAL(clicked()), this, SLOT(previousElement()));
    connect(ui.m_smf_checkbox, SIGNAL(clicked(bool)), this, SLOT(activateSmf(bool)));
    // Both glyph buttons share one slot, which tells them apart by sender(), so it does nothing
    // when it is called directly.
    connect(ui.m_nextchar_button, SIGNAL(clicked()), this, SLOT(nextGlyph()));
    connect(ui.m_prevchar_button, SIGNAL(clicked()), this, SLOT(nextGlyph()));
}

QZYNSmfParamWidget::~QZYNSmfParamWidget() = default;

void QZYNSmfParamWidget::tellP(const QZYNffFuncSmfParameter &p)
{
    emit parameterChanged(p);
}

void QZYNSmfParamWidget::getP(QZYNffFuncSmfParameter &p)
{
    // The record comes from m_p and not from the edits, which only display.
    PAssign(p, m_p);
}

void QZYNSmfParamWidget::setParameter(const QZYNffFuncSmfParameter &p)
{
    setU(p);
}

void QZYNSmfParamWidget::updateGidValidator()
{
    const int mode = m_p.font ? m_p.font->gidDisplayMode(m_p.fontIndex) : 1;
    // The mode follows the font, and without a font it is 1. The validator is touched only on a
    // real change, so its changed mark is not set for nothing.
    if (mode != m_gidValidator.mode()) {
        m_gidValidator.setMode(mode);
        m_gidValidator.setChanged(true);
    }
}

void QZYNSmfParamWidget::setP(const QZYNffFuncSmfParameter &p)
{
    PAssign(m_p, p);
    // This has to come before updateElementInfo, which formats the neighbouring glyph numbers with
    // this validator.
    updateGidValidator();
    // While the box is unchecked the item is left alone; activateSmf loads the current glyph once
    // it is checked.
    if (ui.m_smf_checkbox->isChecked())
        m_item->setCharNum(m_p.gid);
    updateElementInfo();
    showUnihanInfo(m_p.gid);
}

void QZYNSmfParamWidget::showUnihanInfo(int32_t code)
{
    QLineEdit *const edits[] = {ui.m_meaning_edit,   ui.m_is_used_in_edit,     ui.m_radical_strokes_edit,
                                ui.m_kFrequency_edit, ui.m_kTotalStrokes_edit, ui.m_kZVariant_edit};
    // Clearing first keeps the previous glyph's data from staying visible when this one has no
    // information or lacks some of the tags.
    for (QLineEdit *e : edits)
        e->clear();
    STRING_PAIR_LIST *info = uUnihan.unicodeInfo(code);
    if (!info)
        return;
    static const struct
    {
        const char *tag, *region;
    } sources[] = {{"kIRG_GSource", "PRC"}, {"kIRG_HSource", "HK"},  {"kIRG_JSource", "JP"},
                   {"kIRG_KPSource", "NKo"}, {"kIRG_KSource", "SKo"}, {"kIRG_TSource", "TW"},
                   {"kIRG_USource", "Uco"}, {"kIRG_VSource", "VI"}};
    const char *const frequencies[] = {QT_TR_NOOP("1 of 5 (very common)"), QT_TR_NOOP("2 of 5 (common)"),
                                       QT_TR_NOOP("3 of 5 (average)"), QT_TR_NOOP("4 of 5 (seldom)"),
                                       QT_TR_NOOP("5 of 5 (very seldom)")};
    QString regions;
    for (int32_t i = 0; i < info->number_of_string_pairs; ++i) {
        const char *tag = info->string_pair[i].s_one, *value = info->string_pair[i].s_two;
        if (!tag || !value)
            continue;
        const QByteArray t(tag);
        const QString latin = QString::fromLatin1(value);
        if (t == "kDefinition") {
            ui.m_meaning_edit->setText(QString::fromUtf8(value));
        } else if (t == "kRSUnicode") {
            ui.m_radical_strokes_edit->setText(latin);
        } else if (t == "kFrequency") {
            const QByteArray v(value);
            // Only a single digit from 1 to 5 indexes the table: "3" picks entry 2, "3 of 5
            // (average)", while "7" or "12" is shown as it came.
            const bool known = v.size() == 1 && v[0] >= '1' && v[0] <= '5';
            ui.m_kFrequency_edit->setText(known ? tr(frequencies[v[0] - '1']) : latin);
        } else if (t == "kTotalStrokes") {
            ui.m_kTotalStrokes_edit->setText(latin);
        } else if (t == "kZVariant") {
            ui.m_kZVariant_edit->setText(latin);
        } else {
            // Regions are joined in the order in which their pairs arrive: a kIRG_GSource pair
            // followed by a kIRG_JSource pair gives "PRC, JP". Tags that are not in the table are
            // skipped.
            for (const auto &s : sources)
                if (t == s.tag) {
                    if (!regions.isEmpty())
                        regions += QStringLiteral(", ");
                    regions += QLatin1String(s.region);
                    break;
                }
        }
    }
    ui.m_is_used_in_edit->setText(regions);
    // The list is released here in two steps, first its pairs and then the structure that held
    // them, so no pointer into it may be used afterwards.
    free_string_pair_list(info);
    free(info);
}

void QZYNSmfParamWidget::updateElementInfo()
{
    int32_t number = -1;
    const char *name = nullptr;
    bool hasPrevious = false, hasNext = false;
    // A neighbour of -1 means none: its edit is emptied and its button disabled at the end.
    int32_t a = -1, b = -1;
    if (ui.m_smf_checkbox->isChecked() && m_p.font && m_p.gid >= 0) {
        QZYNSmfChar &ch = m_item->smfChar();
        ch.getElementInfo(number, name, hasPrevious, hasNext);
        ListGuard l;
        if (number >= 0) {
            // The glyphs using the current element, by glyph number.
            zynselection<uint32_t> e;
            e.select(uint32_t(number), uint32_t(number));
            uSmf.findElements(l.list, e, 3);
            // The search runs over SMF characters, so the list is converted for the font before
            // the glyph is looked up in it.
            m_p.font->reduceEncoding(m_p.fontIndex, l.list);
            const ZYNGid g = zynGidNumber(uint32_t(m_p.gid));
            const UCLSize i = uclFindGidB(&l.list, &g, 0);
            // A glyph that is not in the list leaves both neighbours at -1.
            if (i != UCL_NOT_FOUND) {
                // The first entry has no predecessor, so index 0 must not be stepped back from.
                a = i > 0 ? numberOf(l.list.gid(i - 1)) : -1;
                b = numberOf(l.list.gid(i + 1));
            }
        } else {
            // Every glyph with SMF data.
            uSmf.findChars(l.list, 3);
            m_p.font->reduceEncoding(m_p.fontIndex, l.list);
            UCLCode c;
            uclCodeSetNumber(uclCodeInit(&c, UCLNumType), uint32_t(m_p.gid));
            UCLSize previous = UCL_NOT_FOUND, next = UCL_NOT_FOUND;
            // Here the neighbours are asked for by code, whereas the element branch finds the
            // glyph by id and takes the entries on either side of it.
            uclFindCodePN(&l.list, &c, &previous, &next);
            a = numberOf(l.list.code(previous));
            b = numberOf(l.list.code(next));
        }
    }
    // Element numbers keep this fixed format whatever display mode the font has chosen for glyph
    // numbers.
    const QZYNValidator decimal(nullptr, 13, 1, 0);
    ui.m_number_edit->setText(number >= 0 ? decimal.value(int(number)) : QString());
    ui.m_name_edit->setText(name ? QString::fromLatin1(name) : QString());
    ui.m_previous_button->setEnabled(hasPrevious);
    ui.m_next_button->setEnabled(hasNext);
    ui.m_prevchar_edit->setText(a >= 0 ? m_gidValidator.value(int(a)) : QString());
    ui.m_nextchar_edit->setText(b >= 0 ? m_gidValidator.value(int(b)) : QString());
    ui.m_prevchar_button->setEnabled(a >= 0);
    ui.m_nextchar_button->setEnabled(b >= 0);
}

void QZYNSmfParamWidget::previousElement()
{
    m_item->nextElement(true, true);
    updateElementInfo();
}

void QZYNSmfParamWidget::nextElement()
{
    m_item->nextElement(false, true);
    updateElementInfo();
}

void QZYNSmfParamWidget::activateSmf(bool checked)
{
    // Unchecking loads -1, which empties the item; the labels are refreshed afterwards because
    // they read the item.
    m_item->setCharNum(checked ? m_p.gid : -1);
    updateElementInfo();
}

void QZYNSmfParamWidget::nextGlyph()
{
    QZYNffFuncSmfParameter p;
    getP(p);
    QLineEdit *edit = nullptr;
    if (sender() == ui.m_nextchar_button)
        edit = ui.m_nextchar_edit;
    else if (sender() == ui.m_prevchar_button)
        edit = ui.m_prevchar_edit;
    if (!edit)
        return;
    bool ok = false;
    // The text was written with this same validator, so it reads back in the mode it was shown in.
    // An empty edit that gives no number stops here.
    const int n = m_gidValidator.inumber(edit->text(), &ok);
    if (!ok)
        return;
    p.gid = n;
    // The page shows the new glyph first, then the record is reported, and only then is execution
    // requested, so receivers of parameterChanged have the new glyph before the request.
    setP(p);
    tellU();
    emit executeFunction();
}
