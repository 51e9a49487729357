/*
 * Drives three groups of font header fields, each tied to a reference the user picks with radio
 * buttons. setOTF points m_xnode at a font and plugInNodes binds the edits and description labels
 * to its nodes, so the checks have something to read only after that. A check reads the stored
 * numbers afresh, derives the fields that depend on the reference and hands them to the edit
 * mediators as pending values. The apply and uncheck slots pass the same edits through
 * uncheckEdits with true or false. The unchecked signal of a mediator brings its description label
 * back to the stored value.
 */
#include "otfcheckerhead.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnodedict.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "ttutil.h"

namespace {

// The node paths below the font node that the page reads and binds.
const char PathFsSelection[] = "OS2/Struct/fsSelection";
const char PathWeightClass[] = "OS2/Struct/usWeightClass";
const char PathOS2Version[] = "OS2/Struct/version";
const char PathMacStyle[] = "head/Struct/macStyle";
const char PathYMin[] = "head/Struct/yMin";
const char PathYMax[] = "head/Struct/yMax";
const char PathUnitsPerEm[] = "head/Struct/unitsPerEm";
const char PathAscender[] = "hhea/Struct/ascender";
const char PathDescender[] = "hhea/Struct/descender";
const char PathLineGap[] = "hhea/Struct/lineGap";
const char PathTypoAscender[] = "OS2/Struct/sTypoAscender";
const char PathTypoDescender[] = "OS2/Struct/sTypoDescender";
const char PathTypoLineGap[] = "OS2/Struct/sTypoLineGap";
const char PathWinAscent[] = "OS2/Struct/usWinAscent";
const char PathWinDescent[] = "OS2/Struct/usWinDescent";
const char PathPostAngle[] = "post/Header/italicAngle";
// The blank in the tag belongs to the path: sfnt table tags are four characters long, so 'CFF' is
// padded with a space.
const char PathCFFAngle[] = "CFF /FontInfo/ItalicAngle";
const char PathHheaRise[] = "hhea/Struct/caretSlopeRise";
const char PathHheaRun[] = "hhea/Struct/caretSlopeRun";
const char PathVheaRise[] = "vhea/Struct/caretSlopeRise";
const char PathVheaRun[] = "vhea/Struct/caretSlopeRun";

// Returns the changed word and leaves the other bits as they are: setBit(0x40, 5, true) gives
// 0x60, and setBit(0x60, 6, false) gives 0x20.
int setBit(int word, int bit, bool on)
{
    return on ? (word | (1 << bit)) : (word & ~(1 << bit));
}

bool hasBit(int word, int bit)
{
    return (word >> bit) & 1;
}

// The dictionary function fills the string passed to it. The check slots and the reset slots both
// go through this helper, so proposed and stored values are worded alike.
QString macStyleText(int v)
{
    QString s;
    QZYNffOTFNodeDict::printMacStyleDescription(s, v);
    return s;
}

QString fsSelectionText(int v)
{
    QString s;
    QZYNffOTFNodeDict::printFsSelectionDescription(s, v);
    return s;
}

QString weightClassText(int v)
{
    QString s;
    QZYNffOTFNodeDict::printUsWeightClassDescription(s, v);
    return s;
}

} // namespace

OTFCheckerHead::OTFCheckerHead(QWidget *parent, Qt::WindowFlags flags) : OTFDisplay(parent, flags)
{
    // Has to come first: it creates the buttons and edits that the connections below dereference.
    setupUi(this);
    // These string-based connections are matched at run time, so renaming a slot compiles without
    // complaint and merely leaves its button dead.
    connect(m_fmApplyButton, SIGNAL(clicked(bool)), this, SLOT(applyFm()));
    connect(m_fmCheckButton, SIGNAL(clicked(bool)), this, SLOT(checkFm()));
    connect(m_fmUncheckButton, SIGNAL(clicked(bool)), this, SLOT(uncheckFm()));
    connect(m_itApplyButton, SIGNAL(clicked(bool)), this, SLOT(applyIt()));
    connect(m_itCheckButton, SIGNAL(clicked(bool)), this, SLOT(checkIt()));
    connect(m_itUncheckButton, SIGNAL(clicked(bool)), this, SLOT(uncheckIt()));
    connect(m_wsApplyButton, SIGNAL(clicked(bool)), this, SLOT(applyWs()));
    connect(m_wsCheckButton, SIGNAL(clicked(bool)), this, SLOT(checkWs()));
    connect(m_wsUncheckButton, SIGNAL(clicked(bool)), this, SLOT(uncheckWs()));
    // Five edits have a description label beside them; each gets its own slot, so that dropping
    // one value resets one label.
    connect(&m_fsSelectionEdit->mediator, SIGNAL(unchecked(bool)), this, SLOT(resetFsSelectionDescription(bool)));
    connect(&m_macStyleEdit->mediator, SIGNAL(unchecked(bool)), this, SLOT(resetMacStyleDescription(bool)));
    connect(&m_usWeightClassEdit->mediator, SIGNAL(unchecked(bool)), this,
            SLOT(resetUsWeightClassDescription(bool)));
    connect(&m_fsSelectionItalicEdit->mediator, SIGNAL(unchecked(bool)), this,
            SLOT(resetFsSelectionItalicDescription(bool)));
    connect(&m_macStyleItalicEdit->mediator, SIGNAL(unchecked(bool)), this,
            SLOT(resetMacStyleItalicDescription(bool)));
    plugInNodes(true);
}

OTFCheckerHead::~OTFCheckerHead() = default;

// ---------------------------------------------------------------- choices

int OTFCheckerHead::wsUse() const
{
    if (m_macStyleRadio->isChecked())
        return 0;
    if (m_fsSelectionRadio->isChecked())
        return 1;
    if (m_usWeightClassRadio->isChecked())
        return 2;
    return -1;
}

// The reference sits in the remainder by 3 and the box in the quotient: typo with the box checked
// is 3 + 1 = 4. Without a checked radio button the result is -1 and the state of the box is lost.
int OTFCheckerHead::fmUse() const
{
    const int box = m_bboxCheckbox->isChecked() ? 3 : 0;
    if (m_hheaRadio->isChecked())
        return box;
    if (m_typoRadio->isChecked())
        return box + 1;
    if (m_winRadio->isChecked())
        return box + 2;
    return -1;
}

// A checked but disabled 'CFF ' button counts as no choice. plugInNodes relies on this to move the
// choice to 'post' when a font has no such angle.
int OTFCheckerHead::itUse() const
{
    if (m_postRadio->isChecked())
        return 0;
    if (m_cffRadio->isChecked() && m_cffRadio->isEnabled())
        return 1;
    return -1;
}

void OTFCheckerHead::setWsUse(int use)
{
    (use == 1 ? m_fsSelectionRadio : use == 2 ? m_usWeightClassRadio : m_macStyleRadio)->setChecked(true);
}

// Reverses fmUse: 4 selects radios[1], the typo entries, and checks the box. Anything outside 0 to
// 5, including the -1 of fmUse, becomes 3, which is hhea with the box.
void OTFCheckerHead::setFmUse(int use)
{
    if (use < 0 || use > 5)
        use = 3;
    QRadioButton *const radios[3] = {m_hheaRadio, m_typoRadio, m_winRadio};
    radios[use % 3]->setChecked(true);
    m_bboxCheckbox->setChecked(use >= 3);
}

// Asks for the 'CFF ' button only while it is enabled, so the enabled state must be up to date
// before this is called.
void OTFCheckerHead::setItUse(int use)
{
    (use == 1 && m_cffRadio->isEnabled() ? m_cffRadio : m_postRadio)->setChecked(true);
}

void OTFCheckerHead::settingsIO(QZYNSettings::IOMode mode)
{
    const QString fm = QZYNSettingsKeys::displayKey(QStringLiteral("checker/usefm"));
    const QString ws = QZYNSettingsKeys::displayKey(QStringLiteral("checker/usews"));
    const QString it = QZYNSettingsKeys::displayKey(QStringLiteral("checker/useit"));
    // The current choices are loaded first, so that modes other than Read have the state of the
    // buttons to work with; the setters run for Read alone.
    int fmValue = fmUse(), wsValue = wsUse(), itValue = itUse();
    uSet.numberIO(fm, fmValue, mode);
    uSet.numberIO(ws, wsValue, mode);
    uSet.numberIO(it, itValue, mode);
    if (mode == QZYNSettings::Read) {
        // The setters take any number: what is out of range picks the default button.
        setFmUse(fmValue);
        setWsUse(wsValue);
        setItUse(itValue);
    }
    OTFDisplay::settingsIO(mode);
}

// ---------------------------------------------------------------- font

void OTFCheckerHead::setOTF(QZYNffOTF *potf, uint fontindex)
{
    // The node has to be replaced before plugInNodes, which builds its paths from m_xnode. The
    // messages are cleared because they describe a check of the previous font.
    m_xnode.wrapNode(QZYNffOTF::OTFMainNode(potf, fontindex));
    m_fmMessageLabel->clear();
    m_itMessageLabel->clear();
    m_wsMessageLabel->clear();
    plugInNodes(true);
}

void OTFCheckerHead::setFontIndex(int fontindex)
{
    // Keeps the owner of the present node and changes the index only; a negative index selects
    // font 0. The cast gives null if the owner is not a QZYNffOTF.
    setOTF(qobject_cast<QZYNffOTF *>(m_xnode.owner()), uint(fontindex < 0 ? 0 : fontindex));
}

void OTFCheckerHead::plugInNodes(bool plug)
{
    // Old bindings are released before anything else, also when there is no font or plug is false,
    // so no edit stays tied to the former font.
    unplugNplay(this);
    if (!plug || !m_xnode.node())
        return;
    struct Binding {
        QZYNffXLineEdit *edit;
        const char *path;
    };
    // macStyle and fsSelection appear twice, since the weight group and the italic group each have
    // an edit of their own for the same word.
    const Binding edits[] = {
        {m_fsSelectionEdit, PathFsSelection},       {m_usWeightClassEdit, PathWeightClass},
        {m_macStyleEdit, PathMacStyle},             {m_ascenderEdit, PathAscender},
        {m_descenderEdit, PathDescender},           {m_sTypoAscenderEdit, PathTypoAscender},
        {m_sTypoDescenderEdit, PathTypoDescender},  {m_usWinAscentEdit, PathWinAscent},
        {m_usWinDescentEdit, PathWinDescent},       {m_lineGapEdit, PathLineGap},
        {m_sTypoLineGapEdit, PathTypoLineGap},      {m_post_italicAngleEdit, PathPostAngle},
        {m_cff_ItalicAngleEdit, PathCFFAngle},      {m_hhea_caretSlopeRiseEdit, PathHheaRise},
        {m_hhea_caretSlopeRunEdit, PathHheaRun},    {m_vhea_caretSlopeRiseEdit, PathVheaRise},
        {m_vhea_caretSlopeRunEdit, PathVheaRun},    {m_macStyleItalicEdit, PathMacStyle},
        {m_fsSelectionItalicEdit, PathFsSelection},
    };
    for (const Binding &b : edits) {
        QZYNffXNode h = m_xnode + b.path;
        b.edit->mediator.plugNode(h);
        b.edit->mediator.resetPlugs();
        if (b.edit == m_cff_ItalicAngleEdit) {
            // Without a 'CFF ' angle the choice falls back to 'post'.
            m_cffRadio->setEnabled(h.node() != nullptr);
            // Looks redundant but settles the choice after the button was enabled or disabled:
            // with 'CFF ' checked and now disabled, itUse returns -1 and setItUse(-1) checks
            // 'post'.
            setItUse(itUse());
        }
    }
    // Only the path is used here. The entries run parallel to labelWidgets, so both arrays and the
    // loop bound of 5 must change together.
    const Binding labels[] = {
        {nullptr, PathWeightClass}, {nullptr, PathFsSelection}, {nullptr, PathMacStyle},
        {nullptr, PathMacStyle},    {nullptr, PathFsSelection},
    };
    QLabel *const labelWidgets[] = {m_usWeightClassDescriptionLabel, m_fsSelectionDescriptionLabel,
                                    m_macStyleDescriptionLabel, m_macStyleItalicDescriptionLabel,
                                    m_fsSelectionItalicDescriptionLabel};
    for (int i = 0; i < 5; ++i) {
        QZYNffXNode h = m_xnode + labels[i].path;
        if (!h.node() || !labelWidgets[i])
            continue;
        auto *m = new QZYNffCommentMediator(this);
        m->plugNode(h);
        m->plugWidget(labelWidgets[i]);
        m->resetPlugs();
    }
}

// ---------------------------------------------------------------- checks

QString OTFCheckerHead::resultMessage(int count, std::initializer_list<const char *> tables)
{
    // A table the group reads that did not convert reads as zeros: say so.
    QString text = checkerResultMessage(count);
    // Each failure goes on a line of its own below the count, in the order in which the caller
    // lists the tables.
    for (const char *tag : tables) {
        const QString failure = tableFailureText(m_xnode + tag);
        if (!failure.isEmpty())
            text += QLatin1Char('\n') + failure;
    }
    return text;
}

// Reads the node below the font, not the text of an edit. A missing font, table or field gives 0,
// which callers cannot tell from a stored 0; caretSlope therefore treats 0 as missing.
int OTFCheckerHead::storedINumber(const char *path)
{
    QZYNffNode *font = m_xnode.node();
    bool ok = false;
    const int n = font ? font->findINumber(path, &ok) : 0;
    return ok ? n : 0;
}

// The callers count a true result for the group's message and, where the edit has a description,
// switch the label to the text of the proposed value.
bool OTFCheckerHead::checkEdit(QZYNffXLineEdit *edit, const QString &text)
{
    return edit->mediator.checkValue(text);
}

bool OTFCheckerHead::checkEdit(QZYNffXLineEdit *edit, int value)
{
    // The validator of the edit turns the number into text, so the value takes the notation of
    // that field.
    return checkEdit(edit, edit->mediator.validator().value(value));
}

// One loop serves both endings of a check: apply true for the apply slots, false for the uncheck
// slots. The count must match the array, as nothing else bounds it.
void OTFCheckerHead::uncheckEdits(QZYNffXLineEdit *const *edits, int count, bool apply)
{
    for (int i = 0; i < count; ++i)
        edits[i]->mediator.uncheck(apply);
}

int OTFCheckerHead::roundedWeightClass(int weight)
{
    // Halves round up: 349 gives 300 and 350 gives 400. The sum is taken in 64 bits so that a
    // weight near the int maximum cannot overflow; the limits below then turn 0 into 100 and 950
    // into 900.
    int w = int((int64_t(weight) + 50) / 100 * 100);
    if (w <= 0)
        w = 100;
    if (w > 900)
        w = 900;
    return w;
}

void OTFCheckerHead::caretSlope(double angle, int ascender, int unitsPerEm, int &rise, int &run)
{
    // Italic angles count counter-clockwise from the vertical, so a font leaning right has a
    // negative one. The sign is turned to give such a font a positive run.
    const double x = angle * (-M_PI) / 180.0;
    const double s = std::sin(x), c = std::cos(x);
    // The larger component is fixed and the other computed from it, which keeps the divisor away
    // from zero. For -12 degrees and an ascender of 1900 the rise is 1900 and the run floor(1900 *
    // 0.2126 + 0.5) = 404.
    if (std::fabs(c) > std::fabs(s)) {
        rise = ascender ? ascender : 2048;
        if (c < 0)
            rise = -rise;
        run = int(std::floor(rise * (s / c) + 0.5));
        // An upright slope is reduced to the plain pair 1, 0 and keeps only the sign of the rise.
        if (run == 0)
            rise = rise > 0 ? 1 : -1;
    } else {
        // For flat angles the roles change: the run is fixed from unitsPerEm and takes the sign of
        // the sine, and the rise follows from the cotangent.
        run = unitsPerEm ? unitsPerEm : 2048;
        if (s < 0)
            run = -run;
        rise = int(std::floor(run * (c / s) + 0.5));
        if (rise == 0)
            run = run > 0 ? 1 : -1;
    }
}

void OTFCheckerHead::checkWs()
{
    const int V = storedINumber(PathOS2Version);
    int S = storedINumber(PathFsSelection);
    // The weight is rounded before the comparisons below, so a stored 650 already counts as 700
    // and therefore as bold.
    int W = roundedWeightClass(storedINumber(PathWeightClass));
    int M = storedINumber(PathMacStyle);
    switch (wsUse()) {
    case 0:
        // Bold is bit 0 in macStyle but bit 5 in fsSelection. The weight moves only if it
        // contradicts the bit: bold with 400 becomes 700, not bold with 700 becomes 400, while 500
        // and 600 stay either way.
        S = setBit(S, 5, hasBit(M, 0));
        if (hasBit(M, 0) && W <= 400)
            W = 700;
        else if (!hasBit(M, 0) && W >= 700)
            W = 400;
        // Italic, underline and outline sit at different positions in the two words: macStyle bits
        // 1, 2 and 3 correspond to fsSelection bits 0, 1 and 3.
        S = setBit(S, 0, hasBit(M, 1));
        S = setBit(S, 1, hasBit(M, 2));
        S = setBit(S, 3, hasBit(M, 3));
        break;
    case 1:
        M = setBit(M, 0, hasBit(S, 5));
        if (hasBit(S, 5) && W <= 400)
            W = 700;
        else if (!hasBit(S, 5) && W >= 700)
            W = 400;
        M = setBit(M, 1, hasBit(S, 0));
        M = setBit(M, 2, hasBit(S, 1));
        M = setBit(M, 3, hasBit(S, 3));
        break;
    case 2:
        // 500 and 600 do not decide between bold and regular, so both bold bits keep their stored
        // state. The other style bits are not derived from the weight at all.
        if (W >= 700) {
            M = setBit(M, 0, true);
            S = setBit(S, 5, true);
        } else if (W <= 400) {
            M = setBit(M, 0, false);
            S = setBit(S, 5, false);
        }
        break;
    // With no reference checked nothing is copied between the fields, but the rounded weight and
    // the masks below still lead to proposals.
    default:
        break;
    }
    // Bit 6 means regular and excludes italic and bold. This has to follow the switch, which may
    // just have set them: bold macStyle with fsSelection 0x40 gives 0x60 there and 0x20 here.
    if (hasBit(S, 0) || hasBit(S, 5))
        S = setBit(S, 6, false);
    // Bits 7 to 9 are defined from OS/2 version 4 on, so older tables must have them clear. A
    // version that cannot be read is 0 and is treated as old.
    if (V <= 3)
        S &= ~(0x7 << 7);
    // Drops the reserved bits: fsSelection keeps bits 0 to 9, macStyle bits 0 to 6.
    S &= 0x3FF;
    M &= 0x7F;
    int count = 0;
    if (checkEdit(m_fsSelectionEdit, S)) {
        ++count;
        m_fsSelectionDescriptionLabel->setText(fsSelectionText(S));
    }
    if (checkEdit(m_usWeightClassEdit, W)) {
        ++count;
        m_usWeightClassDescriptionLabel->setText(weightClassText(W));
    }
    if (checkEdit(m_macStyleEdit, M)) {
        ++count;
        m_macStyleDescriptionLabel->setText(macStyleText(M));
    }
    m_wsMessageLabel->setText(resultMessage(count, {"OS2", "head"}));
}

void OTFCheckerHead::checkFm()
{
    const int yMin = storedINumber(PathYMin), yMax = storedINumber(PathYMax);
    int hA = storedINumber(PathAscender), hD = storedINumber(PathDescender), hG = storedINumber(PathLineGap);
    int tA = storedINumber(PathTypoAscender), tD = storedINumber(PathTypoDescender);
    int tG = storedINumber(PathTypoLineGap);
    int wA = storedINumber(PathWinAscent), wD = storedINumber(PathWinDescent);
    const int use = fmUse();
    // No checked button falls back to the hhea values; the box then stays out of play, because -1
    // is below 3.
    const int ref = use < 0 ? 0 : use % 3;
    const bool box = use >= 3;
    if (ref == 0) {
        tA = hA;
        tD = hD;
        tG = hG;
    } else if (ref == 1) {
        hA = tA;
        hD = tD;
        hG = tG;
    }
    // The box takes precedence over the reference for the win entries only; hhea and typo still
    // follow the chosen reference. Absolute values are used because win entries count the descent
    // as a positive distance.
    if (box) {
        wA = std::abs(yMax);
        wD = std::abs(yMin);
    } else if (ref == 0) {
        wA = std::abs(hA);
        wD = std::abs(hD);
    } else if (ref == 1) {
        wA = std::abs(tA);
        wD = std::abs(tD);
    }
    if (ref == 2) {
        // The win entries (or the font box) give the ascenders and descenders.
        const int a = box ? std::abs(yMax) : std::abs(wA);
        // The win descent has no sign, so the sign comes from yMin: with usWinDescent 500 and yMin
        // -480 the descenders become -500. With the box, yMin is taken as it stands. The line gaps
        // are left at their stored values in both cases.
        const int d = box ? yMin : (yMin < 0 ? -std::abs(wD) : std::abs(wD));
        hA = tA = a;
        hD = tD = d;
    }
    int count = 0;
    count += checkEdit(m_ascenderEdit, hA);
    count += checkEdit(m_descenderEdit, hD);
    count += checkEdit(m_sTypoAscenderEdit, tA);
    count += checkEdit(m_sTypoDescenderEdit, tD);
    count += checkEdit(m_usWinAscentEdit, wA);
    count += checkEdit(m_usWinDescentEdit, wD);
    count += checkEdit(m_lineGapEdit, hG);
    count += checkEdit(m_sTypoLineGapEdit, tG);
    m_fmMessageLabel->setText(resultMessage(count, {"head", "hhea", "OS2"}));
}

void OTFCheckerHead::checkIt()
{
    double a = 0;
    int f = 0;
    QZYNffNode *font = m_xnode.node();
    if (font && itUse() == 1) {
        bool ok = false;
        a = font->findFNumber(PathCFFAngle, &ok);
        if (!ok)
            a = 0;
        // An angle that is not finite or that 16.16 cannot hold gives no
        // slope: nothing is proposed and the stored values stay.
        if (!std::isfinite(a) || a < -32768.0 || a >= 32768.0) {
            // Proposals of an earlier check belong to a different angle, so they are dropped
            // together with their message before returning.
            QZYNffXLineEdit *edits[8];
            italicEdits(edits);
            uncheckEdits(edits, 8, false);
            m_itMessageLabel->clear();
            return;
        }
        // f is the angle in 16.16, the form 'post' stores: -12 degrees is -786432. It also decides
        // about italic, so an angle too small for 16.16 counts as upright.
        f = DoubleToFixed(a);
    } else if (font) {
        // The stored integer is already 16.16 and is proposed unchanged; only the slope needs it
        // in degrees.
        f = storedINumber(PathPostAngle);
        a = FixedToDouble(f);
    }
    int M = storedINumber(PathMacStyle);
    int S = storedINumber(PathFsSelection);
    // Just the italic bit changes in each word, the rest is passed on as stored.
    M = setBit(M, 1, f != 0);
    S = setBit(S, 0, f != 0);
    int rise = 0, run = 0;
    // Uses the stored hhea ascender, so an ascender still pending in the metrics group has no
    // influence until it is applied.
    caretSlope(a, storedINumber(PathAscender), storedINumber(PathUnitsPerEm), rise, run);
    int count = 0;
    count += checkEdit(m_post_italicAngleEdit, f);
    // Converted from the double here, since the int overload of checkEdit would cut -12.5 to -12.
    count += checkEdit(m_cff_ItalicAngleEdit, m_cff_ItalicAngleEdit->mediator.validator().value(a));
    count += checkEdit(m_hhea_caretSlopeRiseEdit, rise);
    count += checkEdit(m_hhea_caretSlopeRunEdit, run);
    // Rise and run are exchanged for vhea, as the caret of vertical text lies across the line: an
    // upright font gets 1, 0 in hhea and 0, 1 in vhea.
    count += checkEdit(m_vhea_caretSlopeRiseEdit, run);
    count += checkEdit(m_vhea_caretSlopeRunEdit, rise);
    if (checkEdit(m_macStyleItalicEdit, M)) {
        ++count;
        m_macStyleItalicDescriptionLabel->setText(macStyleText(M));
    }
    if (checkEdit(m_fsSelectionItalicEdit, S)) {
        ++count;
        m_fsSelectionItalicDescriptionLabel->setText(fsSelectionText(S));
    }
    m_itMessageLabel->setText(resultMessage(count, {"post", "CFF ", "head", "hhea", "vhea", "OS2"}));
}

// ---------------------------------------------------------------- apply, uncheck

void OTFCheckerHead::applyWs()
{
    QZYNffXLineEdit *const edits[] = {m_fsSelectionEdit, m_usWeightClassEdit, m_macStyleEdit};
    uncheckEdits(edits, 3, true);
    m_wsMessageLabel->clear();
}

void OTFCheckerHead::uncheckWs()
{
    QZYNffXLineEdit *const edits[] = {m_fsSelectionEdit, m_usWeightClassEdit, m_macStyleEdit};
    uncheckEdits(edits, 3, false);
    m_wsMessageLabel->clear();
}

// The caller supplies room for eight pointers. applyFm and uncheckFm both take their list from
// here, so a new edit means changing the count in all three.
void OTFCheckerHead::metricEdits(QZYNffXLineEdit **out)
{
    QZYNffXLineEdit *const e[] = {m_ascenderEdit,      m_descenderEdit,   m_sTypoAscenderEdit,
                                  m_sTypoDescenderEdit, m_usWinAscentEdit, m_usWinDescentEdit,
                                  m_lineGapEdit,       m_sTypoLineGapEdit};
    std::copy(e, e + 8, out);
}

// Also used by checkIt when it gives up on an angle, so it must cover every edit that checkIt
// fills.
void OTFCheckerHead::italicEdits(QZYNffXLineEdit **out)
{
    QZYNffXLineEdit *const e[] = {m_post_italicAngleEdit,    m_cff_ItalicAngleEdit,    m_hhea_caretSlopeRiseEdit,
                                  m_hhea_caretSlopeRunEdit,  m_vhea_caretSlopeRiseEdit, m_vhea_caretSlopeRunEdit,
                                  m_macStyleItalicEdit,      m_fsSelectionItalicEdit};
    std::copy(e, e + 8, out);
}

void OTFCheckerHead::applyFm()
{
    QZYNffXLineEdit *edits[8];
    metricEdits(edits);
    uncheckEdits(edits, 8, true);
    m_fmMessageLabel->clear();
}

void OTFCheckerHead::uncheckFm()
{
    QZYNffXLineEdit *edits[8];
    metricEdits(edits);
    uncheckEdits(edits, 8, false);
    m_fmMessageLabel->clear();
}

void OTFCheckerHead::applyIt()
{
    QZYNffXLineEdit *edits[8];
    italicEdits(edits);
    uncheckEdits(edits, 8, true);
    m_itMessageLabel->clear();
}

void OTFCheckerHead::uncheckIt()
{
    QZYNffXLineEdit *edits[8];
    italicEdits(edits);
    uncheckEdits(edits, 8, false);
    m_itMessageLabel->clear();
}

// ---------------------------------------------------------------- descriptions

void OTFCheckerHead::resetFsSelectionDescription(bool bchange)
{
    // False puts back the text of the stored value. On true the label keeps the text that the
    // check gave it.
    if (!bchange)
        m_fsSelectionDescriptionLabel->setText(fsSelectionText(storedINumber(PathFsSelection)));
}

void OTFCheckerHead::resetMacStyleDescription(bool bchange)
{
    if (!bchange)
        m_macStyleDescriptionLabel->setText(macStyleText(storedINumber(PathMacStyle)));
}

void OTFCheckerHead::resetUsWeightClassDescription(bool bchange)
{
    if (!bchange)
        m_usWeightClassDescriptionLabel->setText(weightClassText(storedINumber(PathWeightClass)));
}

// Works on the label of the italic group alone; the weight group shows the same word in a label of
// its own, which may still describe a pending value.
void OTFCheckerHead::resetFsSelectionItalicDescription(bool bchange)
{
    if (!bchange)
        m_fsSelectionItalicDescriptionLabel->setText(fsSelectionText(storedINumber(PathFsSelection)));
}

void OTFCheckerHead::resetMacStyleItalicDescription(bool bchange)
{
    if (!bchange)
        m_macStyleItalicDescriptionLabel->setText(macStyleText(storedINumber(PathMacStyle)));
}
