/*
 * Shows one code in the fonts of the open files side by side, a text line and a label for each
 * font. updateDisplay rebuilds lines, labels and encodings; from there the chosen code set goes
 * into m_codeSet, the range filter cuts it down to m_sliderCodes, the slider's value is an index
 * into that, and updateGidIndex brings the code found there to glyphs, labels, edit and title.
 * m_info runs parallel to the lines of m_text. A position in it is the place from the left,
 * negative when hidden, and the visible positions are kept without gaps.
 */
#include "qzynffcharcompfunction.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "qzyn.h"
#include "qzynffapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "qzynunscaledtextitem.h"

namespace {

// The name of a font in labels, menus and the code-set combo: the file
// name, and for a collection "#" and the font index.
QString fontCollectionName(QZYNffFile *file, unsigned fontIndex)
{
    QZYNffFont *font = QZYNffFont::fontInterface(file);
    if (!font)
        return QString();
    QString name = file->fileName();
    // A negative count marks a file that is no collection. Font 2 of a collection "a.ttc" becomes
    // "a.ttc#2", the form that stringIndexByName takes apart again.
    if (font->fontCollectionCount() >= 0)
        name += QString("#%1").arg(fontIndex);
    return name;
}

// The ranges of a sorted run of codes appended to a set.
class RunCollector
{
public:
    explicit RunCollector(QZYNffCharCompFunction::CodeSet &set) : m_set(set) {}
    // The last run is still open when the codes end and reaches the set only here, so the
    // collector must go out of scope before the set's ranges are fixed.
    ~RunCollector() { flush(); }
    void add(uint32_t code)
    {
        // Codes that continue the run or already lie in it extend it, others start a new one: 65,
        // 66, 66, 67, 70 give (65, 67) and (70, 70). The callers leave out 0xFFFFFFFF, so m_last +
        // 1 does not wrap to 0.
        if (m_open && (code == m_last + 1 || (code >= m_first && code <= m_last))) {
            m_last = std::max(m_last, code);
            return;
        }
        flush();
        m_first = m_last = code;
        m_open = true;
    }
    void flush()
    {
        if (m_open)
            m_set.rangeArray().emplace_back(m_first, m_last);
        m_open = false;
    }

private:
    QZYNffCharCompFunction::CodeSet &m_set;
    uint32_t m_first = 0, m_last = 0;
    bool m_open = false;
};

} // namespace

// These texts are the entries of the code-set combo and also the keys that fillDescriptiveCodeSel
// recognises, so both sides have to use the same constants.
const QString QZYNffCharCompFunction::SelDescrMappedAny = QZYNffCharCompFunction::tr("codes mapped in any font");
const QString QZYNffCharCompFunction::SelDescrMappedAll = QZYNffCharCompFunction::tr("codes mapped in all fonts");
const QString QZYNffCharCompFunction::SelFmtDescrUnmapped =
    QZYNffCharCompFunction::tr("codes mapped in %1 but unmapped in other fonts");

// ---------------------------------------------------------------- CharInfo

QZYNffCharCompFunction::CharInfo::CharInfo()
{
    uclInit(&codes);
}

QZYNffCharCompFunction::CharInfo::~CharInfo()
{
    uclExit(&codes);
    delete label;
}

QZYNffCharCompFunction::CharInfo::CharInfo(CharInfo &&o) noexcept : codes(o.codes), label(o.label), position(o.position)
{
    // The code list was taken over member by member, so the source gets a fresh one and loses its
    // label; otherwise both destructors would release the same data. Resizing m_info moves its
    // entries in this way.
    uclInit(&o.codes);
    o.label = nullptr;
}

QZYNffCharCompFunction::CharInfo &QZYNffCharCompFunction::CharInfo::operator=(CharInfo &&o) noexcept
{
    // Moving an entry onto itself would release its codes and label before they are read.
    if (this != &o) {
        uclExit(&codes);
        delete label;
        codes = o.codes;
        label = o.label;
        position = o.position;
        uclInit(&o.codes);
        o.label = nullptr;
    }
    return *this;
}

// ---------------------------------------------------------------- construction

QZYNffCharCompFunction::QZYNffCharCompFunction(QZYNffItemText *text, QZYNffTextScene *scene, QObject *parent)
    : QZYNffTextFunction(text, scene, parent), m_validator(nullptr, 17, 0x12)
{
    changeActivity(MousePress | ContextMenu);
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(updateDisplay()));
    // Runs before mediate() has attached any widgets, so the steps it calls test the widget
    // pointers for null.
    updateDisplay();
}

QZYNffCharCompFunction::~QZYNffCharCompFunction() = default;

void QZYNffCharCompFunction::mediate(QAbstractSlider *slider, QComboBox *rangeCombo, QComboBox *codeSetCombo,
                                     QLineEdit *codeEdit)
{
    m_slider = slider;
    m_rangeCombo = rangeCombo;
    m_codeSetCombo = codeSetCombo;
    m_codeEdit = codeEdit;
    if (m_codeEdit)
        m_codeEdit->setValidator(&m_validator);
    if (m_rangeCombo)
        m_rangeCombo->clear();
    // Sets and slider are filled before the connections below are made, so the first fill does not
    // come back through the slots.
    updateCodeSetCombo();
    updateDescrCodes();
    if (m_codeEdit)
        connect(m_codeEdit, SIGNAL(editingFinished()), this, SLOT(setSliderIndexByCodeEdit()));
    if (m_slider)
        connect(m_slider, SIGNAL(valueChanged(int)), this, SLOT(updateGidIndex()));
    if (m_rangeCombo) {
        connect(m_rangeCombo, SIGNAL(editTextChanged(const QString &)), this, SLOT(setEmptyCodeRange(QString)));
        connect(m_rangeCombo, SIGNAL(activated(const QString &)), this, SLOT(updateRangeCodes()));
    }
    if (m_codeSetCombo)
        connect(m_codeSetCombo, SIGNAL(activated(const QString &)), this, SLOT(updateDescrCodes()));
}

// ---------------------------------------------------------------- small queries

QZYNffCharacterItem *QZYNffCharCompFunction::lineGlyph(int line) const
{
    return m_text ? m_text->glyphValid(QZYNffItemText::Index(line, 0)) : nullptr;
}

QZYNffCharacterItem *QZYNffCharCompFunction::lineFontGlyph(int line) const
{
    QZYNffCharacterItem *item = lineGlyph(line);
    return item && QZYNffFont::fontInterface(item->fileNode.owner()) ? item : nullptr;
}

int QZYNffCharCompFunction::countInvisible() const
{
    return int(std::count_if(m_info.begin(), m_info.end(), [](const CharInfo &c) { return c.position < 0; }));
}

int QZYNffCharCompFunction::visibleCount() const
{
    const int n = m_text ? int(m_text->length(QZYNffItemText::Index())) : 0;
    return n - countInvisible();
}

int QZYNffCharCompFunction::findPositionIndex(int position) const
{
    // Hidden entries have negative positions, so without this test a search for -1 would find one
    // of them.
    if (position < 0)
        return -1;
    for (size_t i = 0; i < m_info.size(); ++i)
        if (m_info[i].position == position)
            return int(i);
    return -1;
}

double QZYNffCharCompFunction::spacingFactor(int visible)
{
    // The step between neighbours in units of the glyph size: 3.6 for one glyph, 1.8 for two, 1.2
    // otherwise. One or two glyphs thus take the width of three, and a count of 0 does not reach
    // the division.
    return visible == 1 || visible == 2 ? 3.6 / visible : 1.2;
}

uint64_t QZYNffCharCompFunction::codeCount(const CodeSet &set)
{
    // 64 bits are needed because the full range 0 to 0xFFFFFFFF holds 2^32 codes, one more than 32
    // bits can count.
    uint64_t total = 0;
    for (const CodeSet::range &r : set.rangeArray())
        total += uint64_t(r.last) - uint64_t(r.first) + 1;
    return total;
}

int QZYNffCharCompFunction::sliderMaximum(const CodeSet &set)
{
    const uint64_t total = codeCount(set);
    // The slider holds an index, so three codes give a maximum of 2. An empty set gives 0 as one
    // code does, and an index above INT_MAX is out of the slider's reach.
    return total == 0 ? 0 : int(std::min<uint64_t>(total - 1, uint64_t(INT_MAX)));
}

// ---------------------------------------------------------------- building the display

void QZYNffCharCompFunction::updateDisplay()
{
    // The order matters: the lines fix the length of m_info, the encodings are loaded for each
    // line, and the validator and code sets are derived from them. initPosIndices also undoes
    // earlier moves and hiding.
    initFontGlyphs();
    resizeCharInfoList();
    initPosIndices();
    updateFontEncodings();
    updateCodeValidator();
    updateCodeSetCombo();
    updateDescrCodes();
    // Other fonts give another scene rectangle: the views fit it again.
    announceChange();
}

void QZYNffCharCompFunction::initFontGlyphs()
{
    if (!m_text)
        return;
    // The fonts of the open files, in their order; a collection gives each
    // of its fonts.
    std::vector<std::pair<QZYNffFile *, unsigned>> fonts;
    for (QZYNffFile *file : QZYNffApplication::openFileNodes()) {
        QZYNffFont *font = QZYNffFont::fontInterface(file);
        if (!font)
            continue;
        // A file that is no collection counts as one font with index 0.
        int n = font->fontCollectionCount();
        if (n < 0)
            n = 1;
        for (int i = 0; i < n; ++i)
            fonts.emplace_back(file, unsigned(i));
    }
    int s = 0;
    for (const auto &f : fonts) {
        const QZYNffItemText::Index i(s, 0);
        // The line number advances only when a line could be edited, so a font that fails leaves
        // no gap between the lines.
        if (m_text->beginEditGlyph(i)) {
            // The line starts without a glyph; updateFontGlyphs fills in the one for the current
            // code and keeps the size set here.
            m_text->editGlyph(i, f.first, f.second, QZYNffCharacter::NoGlyph, 120, 120, 0, 0, 0, 0, 0xA6C091,
                              Qt::black, 0);
            // The line may have shown another font before, so a selection left on it is cleared.
            if (QZYNffCharacterItem *item = m_text->glyphAccess(i))
                item->stateFlags &= ~QZYNffCharacter::Selected;
            m_text->endEditGlyph(i);
            ++s;
        }
        QZYN::updateConnection(f.first, SIGNAL(attachmentChanged(const char *)), this, SLOT(updateEncoding()), true);
    }
    // Cuts off the lines left over when there are fewer fonts than before.
    m_text->setLength(QZYNffItemText::Index(), unsigned(s));
}

void QZYNffCharCompFunction::resizeCharInfoList()
{
    // The first pass drops the labels of lines that no longer exist, and the one after the resize
    // creates labels for new entries.
    updateScene(false);
    const size_t n = m_text ? m_text->length(QZYNffItemText::Index()) : 0;
    m_info.resize(n);
    updateScene(false);
}

void QZYNffCharCompFunction::initPosIndices()
{
    const size_t n = m_text ? m_text->length(QZYNffItemText::Index()) : 0;
    for (size_t i = 0; i < m_info.size(); ++i)
        if (i < n)
            m_info[i].position = int32_t(i);
}

void QZYNffCharCompFunction::updateScene(bool bclean)
{
    if (bclean) {
        for (CharInfo &c : m_info) {
            // Deleting a graphics item also takes it out of its scene. The entries stay, and a
            // later call with false gives them new labels.
            delete c.label;
            c.label = nullptr;
        }
        return;
    }
    const size_t n = m_text ? m_text->length(QZYNffItemText::Index()) : 0;
    QGraphicsScene *scene = editorScene();
    for (size_t i = 0; i < m_info.size(); ++i) {
        CharInfo &c = m_info[i];
        if (i >= n) {
            delete c.label;
            c.label = nullptr;
            continue;
        }
        if (!c.label)
            c.label = new QZYNUnscaledTextItem;
        // A label made while there was no scene is added on a later pass.
        if (scene && c.label->scene() != scene)
            scene->addItem(c.label);
    }
}

void QZYNffCharCompFunction::updateGraphicsView(QGraphicsView *view, bool bclean)
{
    auto *v = qobject_cast<QZYNffTextView *>(view);
    if (!v)
        return;
    // Cleaning up only switches off the refit on resize and leaves the zoom alone.
    v->setRefitOnResize(!bclean);
    if (bclean || !v->scene())
        return;
    QRectF r = v->scene()->sceneRect();
    // An empty scene would make the fit a zoom step.
    if (!(r.width() > 0 && r.height() > 0))
        return;
    // A small margin on each side: a scene of 300 by 100 grows by 0.4 in each direction.
    const double e = 0.001 * (r.width() + r.height());
    r.adjust(-e, -e, e, e);
    v->zoomAndScroll(&r, false);
}

void QZYNffCharCompFunction::updateFontEncodings()
{
    const int n = m_text ? int(m_text->length(QZYNffItemText::Index())) : 0;
    for (int i = 0; i < n && size_t(i) < m_info.size(); ++i) {
        ZYNCodeGidList &codes = m_info[size_t(i)].codes;
        // The old list is released first, so that a font without a Unicode encoding, or one whose
        // encoding does not load, ends with no codes instead of those of an earlier font.
        uclExit(&codes);
        QZYNffCharacterItem *item = lineGlyph(i);
        QZYNffFont *font = item ? QZYNffFont::fontInterface(item->fileNode.owner()) : nullptr;
        if (!font)
            continue;
        // -1 means that the font has no Unicode encoding; its line then takes the slider's code as
        // a glyph number.
        const int e = font->encodingUnicodeIndex(item->fontIndex);
        if (e != -1 && !font->loadEncoding(item->fontIndex, unsigned(e), codes))
            uclExit(&codes);
    }
}

void QZYNffCharCompFunction::updateEncoding()
{
    // The lines stay as they are and only their codes are read again. The validator comes before
    // the code sets because updateDescrCodes goes on to parse the code edit with it.
    updateFontEncodings();
    updateCodeValidator();
    updateDescrCodes();
}

void QZYNffCharCompFunction::updateCodeValidator()
{
    int size = -1;
    bool hex = false;
    for (const CharInfo &c : m_info) {
        // Hidden lines and lines without an encoding have no say in the form of the code.
        if (c.position < 0 || !uclAttrFlags(&c.codes, 1))
            continue;
        const int s = int(uclAttrCodeSize(&c.codes));
        // The largest code size wins, held to 0 to 4 because it indexes the table below: sizes 1
        // and 2 give 2 and so type 10. If no line counts, size stays -1 and the defaults 13 and
        // 0x11 apply.
        size = std::max(size, std::min(std::max(s, 0), 4));
        hex = hex || uclAttrFlags(&c.codes, 2);
    }
    static const int types[5] = {13, 5, 10, 12, 17};
    int type = 13, mode = 0x11;
    if (size >= 0) {
        type = types[size];
        mode = (hex ? 2 : 1) | 0x10;
    }
    m_validator.setType(type);
    m_validator.setMode(mode);
}

// ---------------------------------------------------------------- code sets

void QZYNffCharCompFunction::fillFontCodeSel(int line, CodeSet &set) const
{
    // Starting from an empty set means that a line of -1, as findPositionIndex returns for a miss,
    // yields no codes.
    set.clear();
    const int n = m_text ? int(m_text->length(QZYNffItemText::Index())) : 0;
    if (line < 0 || line >= n)
        return;
    {
        RunCollector runs(set);
        const UCL *codes = size_t(line) < m_info.size() ? &m_info[size_t(line)].codes : nullptr;
        // A line with an encoding gives its codes. Any other font gives the numbers of its glyphs,
        // in keeping with updateFontGlyphs, which uses the code itself as the glyph number there.
        if (codes && uclAttrFlags(codes, 1)) {
            const UCLSize count = uclNumEntries(codes);
            for (UCLSize k = 0; k < count; ++k) {
                const uint32_t c = uclCodeNumber(uclIndexCode(codes, k));
                if (c != 0xFFFFFFFFu)
                    runs.add(c);
            }
        } else if (QZYNffCharacterItem *item = lineFontGlyph(line)) {
            QZYNffFont *font = QZYNffFont::fontInterface(item->fileNode.owner());
            const int glyphs = font->numGlyphs(item->fontIndex);
            for (int g = 0; g < glyphs; ++g) {
                const ZYNGid id = font->index2zyngid(ZYNGlyphIndex(unsigned(g)), item->fontIndex);
                // A glyph id that is not a number is turned into 0xFFFFFFFF and skipped.
                const uint32_t number = id.type == UCLNumType ? id.value.number : 0xFFFFFFFFu;
                if (number != 0xFFFFFFFFu)
                    runs.add(number);
            }
        }
    }
    set.fix_ranges();
}

void QZYNffCharCompFunction::fillFullCodeSel(CodeSet &set) const
{
    set.clear();
    const int v = visibleCount();
    CodeSet s;
    for (int p = 0; p < v; ++p) {
        fillFontCodeSel(findPositionIndex(p), s);
        // The union is gathered by appending the ranges of each visible font. They may overlap or
        // repeat, so fix_ranges has to follow once all are in.
        set.rangeArray().insert(set.rangeArray().end(), s.rangeArray().begin(), s.rangeArray().end());
    }
    set.fix_ranges();
}

void QZYNffCharCompFunction::fillAllCodeSel(CodeSet &set) const
{
    set.clear();
    const int v = visibleCount();
    if (v <= 0)
        return;
    // The intersection has to start from the first font's codes, since an empty start would stay
    // empty. The loop ends early once nothing is left in common.
    fillFontCodeSel(findPositionIndex(0), set);
    CodeSet s;
    for (int p = 1; p < v && !set.isEmpty(); ++p) {
        fillFontCodeSel(findPositionIndex(p), s);
        set = set & s;
    }
}

void QZYNffCharCompFunction::fillUnmappedCodeSel(int line, CodeSet &set) const
{
    CodeSet unmapped, s;
    const int v = visibleCount();
    for (int p = 0; p < v; ++p) {
        const int l = findPositionIndex(p);
        if (l == line)
            continue;
        fillFontCodeSel(l, s);
        // The complements are joined, so a code counts when at least one other visible font lacks
        // it, not only when all do. With A = {1, 2, 3}, B = {1} and C = {1, 2}, the result for A
        // is {2, 3}. A font that is alone gets an empty set.
        const CodeSet c = ~s;
        unmapped.rangeArray().insert(unmapped.rangeArray().end(), c.rangeArray().begin(), c.rangeArray().end());
    }
    unmapped.fix_ranges();
    fillFontCodeSel(line, s);
    set = unmapped & s;
}

int QZYNffCharCompFunction::stringIndexByName(const QString &name) const
{
    // Splits "a.ttc#2" into the file name "a.ttc" and the font index 2; a name without "#" means
    // font 0.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("([^#]+)(#[0-9]+)?"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return -1;
    const QString fileName = m.captured(1);
    // Starts as true because a missing index is not converted at all; a number too large for
    // unsigned clears it and the name is not found.
    bool ok = true;
    const unsigned fontIndex = m.captured(2).isEmpty() ? 0 : m.captured(2).mid(1).toUInt(&ok);
    if (!ok)
        return -1;
    const int n = m_text ? int(m_text->length(QZYNffItemText::Index())) : 0;
    for (int line = 0; line < n; ++line) {
        QZYNffCharacterItem *item = lineGlyph(line);
        QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
        if (file && file->fileName() == fileName && item->fontIndex == fontIndex)
            return line;
    }
    return -1;
}

void QZYNffCharCompFunction::fillDescriptiveCodeSel(const QString &text, CodeSet &set) const
{
    set.clear();
    if (text == SelDescrMappedAny) {
        fillFullCodeSel(set);
        return;
    }
    if (text == SelDescrMappedAll) {
        fillAllCodeSel(set);
        return;
    }
    // Turns the menu text back into a font name: the parts around "%1" are escaped and matched
    // literally, also in a translation, and what stands between them is captured. A text that fits
    // no pattern, or names no line, leaves the set empty.
    const int at = SelFmtDescrUnmapped.indexOf("%1");
    const QString pattern = QRegularExpression::escape(SelFmtDescrUnmapped.left(at)) + "(.+)" +
                            QRegularExpression::escape(SelFmtDescrUnmapped.mid(at + 2));
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text);
    if (!m.hasMatch())
        return;
    const int line = stringIndexByName(m.captured(1));
    if (line >= 0)
        fillUnmappedCodeSel(line, set);
}

void QZYNffCharCompFunction::updateCodeSetCombo()
{
    if (!m_codeSetCombo)
        return;
    // The choice is kept by its text because the indexes shift when fonts come, go or are hidden.
    // If the text is gone, the first entry, codes mapped in any font, takes its place.
    const QString current = m_codeSetCombo->currentText();
    const QSignalBlocker block(m_codeSetCombo);
    m_codeSetCombo->clear();
    m_codeSetCombo->addItem(SelDescrMappedAny);
    m_codeSetCombo->addItem(SelDescrMappedAll);
    const int v = visibleCount();
    for (int p = 0; p < v; ++p)
        if (QZYNffCharacterItem *item = lineFontGlyph(findPositionIndex(p)))
            m_codeSetCombo->addItem(
                SelFmtDescrUnmapped.arg(fontCollectionName(item->fileNode.owner(), item->fontIndex)));
    const int k = m_codeSetCombo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_codeSetCombo->setCurrentIndex(k >= 0 ? k : 0);
}

void QZYNffCharCompFunction::updateDescrCodes()
{
    const QString text = m_codeSetCombo ? m_codeSetCombo->currentText() : SelDescrMappedAny;
    fillDescriptiveCodeSel(text, m_codeSet);
    updateRangeCodes();
}

void QZYNffCharCompFunction::updateRangeCodes()
{
    // Without a range combo, or with no ranges in its text, the filter stays empty, which
    // setCodeRangeFilter takes as no restriction.
    CodeSet filter;
    if (m_rangeCombo)
        filter.select(m_rangeCombo->currentText().toLatin1().constData());
    setCodeRangeFilter(filter);
}

void QZYNffCharCompFunction::setEmptyCodeRange(QString ranges)
{
    // Called on each change of the text but acts only when it has been cleared; a range still
    // being typed waits until the combo's activated signal.
    if (ranges.isEmpty())
        setCodeRangeFilter(CodeSet());
}

void QZYNffCharCompFunction::setCodeRangeFilter(const CodeSet &ranges)
{
    if (ranges.isEmpty()) {
        m_sliderCodes = m_codeSet;
        m_sliderCodes.fix_ranges();
    } else {
        m_sliderCodes = m_codeSet & ranges;
    }
    // The slider is adjusted with its signals blocked, so the display is brought up to date here
    // by one explicit call, even if the slider's value stayed the same while the code behind it
    // changed.
    updateCodeSlider();
    updateGidIndex();
}

// ---------------------------------------------------------------- slider and code edit

void QZYNffCharCompFunction::updateCodeSlider()
{
    if (!m_slider)
        return;
    // Setting the range may clamp the value and would redraw with a half-updated state. The code
    // in the edit is then looked up in the new set, so the display stays on it where possible.
    const QSignalBlocker block(m_slider);
    m_slider->setRange(0, sliderMaximum(m_sliderCodes));
    setSliderIndexByCodeEdit();
}

void QZYNffCharCompFunction::setSliderIndexByCodeEdit()
{
    if (!m_codeEdit) {
        if (m_slider)
            m_slider->setValue(0);
        return;
    }
    bool ok = false;
    const uint32_t code = uint32_t(m_validator.inumber(m_codeEdit->text(), &ok));
    // Counts the codes before the wanted one, which needs ranges in ascending order. With the
    // ranges (65, 70) and (97, 100), code 98 passes 6 codes and adds 1, giving index 7.
    if (ok && m_slider && m_sliderCodes.is_selected(code)) {
        uint64_t index = 0;
        for (const CodeSet::range &r : m_sliderCodes.rangeArray()) {
            if (code <= r.last) {
                index += uint64_t(code) - uint64_t(r.first);
                break;
            }
            index += uint64_t(r.last) - uint64_t(r.first) + 1;
        }
        // The slider's maximum is capped, so a code far up in a huge set may have no slider
        // position.
        if (index <= uint64_t(m_slider->maximum())) {
            const int before = m_slider->value();
            m_slider->setValue(int(index));
            // The same code typed in another form shows in the usual one.
            if (m_slider->value() == before)
                updateCodeEdit();
            return;
        }
    }
    // The text is no code or not in the set: the edit returns to the code of the slider.
    updateCodeEdit();
}

int QZYNffCharCompFunction::sliderCode() const
{
    if (!m_slider || m_slider->value() < 0)
        return 0;
    // The inverse of setSliderIndexByCodeEdit: with (65, 70) and (97, 100), index 7 passes the 6
    // codes of the first range and ends at 97 + 1 = 98. An empty set gives -1. Codes above INT_MAX
    // come back as negative numbers, so updateFontGlyphs casts the result to uint32_t.
    uint64_t index = uint64_t(m_slider->value());
    for (const CodeSet::range &r : m_sliderCodes.rangeArray()) {
        const uint64_t size = uint64_t(r.last) - uint64_t(r.first) + 1;
        if (index < size)
            return int(uint32_t(r.first + index));
        index -= size;
    }
    return -1;
}

void QZYNffCharCompFunction::updateCodeEdit()
{
    if (m_codeEdit)
        m_codeEdit->setText(m_validator.value(sliderCode()));
}

// ---------------------------------------------------------------- glyphs, labels, title

void QZYNffCharCompFunction::updateGidIndex()
{
    // Glyphs come first: the labels are measured against the new glyph boxes and scene rectangle,
    // and the title reads the glyph set on the item.
    updateFontGlyphs();
    updateFontLabels();
    updateCodeEdit();
    updateWindowTitle();
}

void QZYNffCharCompFunction::updateFontGlyphs()
{
    const int n = m_text ? int(m_text->length(QZYNffItemText::Index())) : 0;
    if (n == 0)
        return;
    const int v = n - countInvisible();
    const uint32_t code = uint32_t(sliderCode());
    const double factor = spacingFactor(v);
    // One repaint and one scene rectangle for all lines.
    m_text->beginEditText();
    for (int i = 0; i < n; ++i) {
        const QZYNffItemText::Index index(i, 0);
        QZYNffCharacterItem *item = lineGlyph(i);
        if (!item || !m_text->beginEditGlyph(index))
            continue;
        const CharInfo *info = size_t(i) < m_info.size() ? &m_info[size_t(i)] : nullptr;
        // Without an encoding the code serves as the glyph number. With one, the code is looked
        // up, and a code the font does not map shows no glyph.
        ZYNGlyphNumber gid = code;
        if (info && uclAttrFlags(&info->codes, 1)) {
            UCLCode c;
            uclCodeInit(&c, UCLNumType);
            uclCodeSetNumber(&c, code);
            const UCLSize k = uclFindCodeB(&info->codes, &c);
            gid = QZYNffCharacter::NoGlyph;
            if (k != UCLSize(-1))
                gid = uclGidNumber(uclIndexGid(&info->codes, k));
        }
        // Size, flags and colour are read back from the item, so that only the glyph changes.
        const double size = item->trans.viewSizeX;
        m_text->editGlyph(index, item->fileNode.owner(), item->fontIndex, gid, size, size, 0, 0, 0, 0,
                          item->settings.showflags(), item->imagecolor(), 0);
        if (!info || info->position < 0) {
            item->hide();
        } else {
            // Follows editGlyph because it uses the item's new matrix. With four visible fonts at
            // size 120, position 2 lies at 2 * 1.2 * 120 = 288, less the matrix's own x shift.
            m_text->setStringPosition(i, info->position * factor * size - item->trans.matrix().dx(), 0);
            item->show();
        }
        m_text->endEditGlyph(index);
    }
    m_text->endEditText();
}

void QZYNffCharCompFunction::updateFontLabels()
{
    QGraphicsScene *scene = m_text ? m_text->scene : nullptr;
    const QRectF sr = scene ? scene->sceneRect() : QRectF();
    const double top = scene ? sr.top() : 0, height = scene ? sr.height() : 0;
    const double factor = spacingFactor(visibleCount());
    // The labels sit below the lowest glyph box, down to the scene's bottom.
    double below = top + height;
    bool any = false;
    for (size_t i = 0; i < m_info.size(); ++i) {
        QZYNffCharacterItem *item = lineGlyph(int(i));
        if (!item || m_info[i].position < 0)
            continue;
        const double bottom = item->mapToScene(item->CharBoxRect()).boundingRect().bottom();
        // The first visible glyph replaces the starting value, the scene's bottom, which would
        // otherwise win every comparison.
        below = any ? std::max(below, bottom) : bottom;
        any = true;
    }
    for (size_t i = 0; i < m_info.size(); ++i) {
        CharInfo &c = m_info[i];
        if (!c.label)
            continue;
        QZYNffCharacterItem *item = lineGlyph(int(i));
        QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
        if (c.position < 0 || !file) {
            c.label->hide();
            continue;
        }
        const double s = item->trans.viewSizeX;
        const QRectF b = item->boundingRect();
        const QPointF p = item->pos();
        // A label is as wide as the step between two glyphs less a tenth,
        // centred under its glyph: neighbouring names keep a gap, and a
        // long one wraps inside its own box.
        const double w = LabelShare * factor * s;
        c.label->beginEdit();
        // Clamped to 0 for a glyph box that reaches below the scene rectangle.
        const double labelHeight = std::max(top + height - below, 0.0);
        c.label->setBoundingRect(QRectF(0, 0, w, labelHeight), false);
        c.label->setText(fontCollectionName(file, item->fontIndex), false);
        // A name shortened to its box shows whole under the pointer.
        c.label->setToolTip(c.label->text());
        // Half the difference in width goes to each side: a label 130 wide under a glyph 120 wide
        // starts 5 to the left of it. Its lower edge is the scene's bottom.
        c.label->setPos(b.left() + p.x() - (w - b.width()) / 2, top + height - labelHeight);
        c.label->show();
        c.label->endEdit();
    }
}

void QZYNffCharCompFunction::updateWindowTitle()
{
    QWidget *window = m_slider ? m_slider->window() : nullptr;
    if (!window)
        return;
    QString name;
    const int v = visibleCount();
    for (int p = 0; p < v; ++p) {
        QZYNffCharacterItem *item = lineGlyph(findPositionIndex(p));
        QZYNffFont *font = item ? QZYNffFont::fontInterface(item->fileNode.owner()) : nullptr;
        // The glyph name comes from the leftmost visible font that really has the glyph; fonts
        // that show none are passed over.
        if (!font || item->gid == QZYNffCharacter::NoGlyph)
            continue;
        const ZYNGid id = item->glyphId();
        if (font->gid2index(id, item->fontIndex) == ZYNGlyphIndex::NoIndex)
            continue;
        name = font->gid2psname(id, item->fontIndex);
        // The second name is the fallback when the font has no PostScript name for the glyph. If
        // both are empty, the title ends with the code.
        if (name.isEmpty())
            name = font->gid2name(id, item->fontIndex);
        break;
    }
    QString title = tr("%1 Side by Side Viewer - %2").arg(QCoreApplication::applicationName(),
                                                          m_validator.value(sliderCode()));
    if (!name.isEmpty())
        title += " - " + name;
    window->setWindowTitle(title);
}

// ---------------------------------------------------------------- mouse and menu

void QZYNffCharCompFunction::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are left for whoever else handles the press.
        event->ignore();
        return;
    }
    // A click beside the glyphs gives an empty list, which clears the selection.
    if (m_text)
        changeTextSelection(m_text->glyphsFB(event->scenePos()));
    event->accept();
}

bool QZYNffCharCompFunction::changeTextSelection(const std::vector<QZYNffItemText::Index> &indexes)
{
    if (!m_text)
        return false;
    const bool any = !indexes.empty();
    const QZYNffItemText::Index target = any ? indexes.front() : QZYNffItemText::Index();
    m_text->beginEditText();
    for (QZYNffItemText::Iterator it(*m_text); it.advance();) {
        const QZYNffItemText::Index index = it.index();
        if (!m_text->beginEditGlyph(index))
            continue;
        if (QZYNffCharacterItem *item = it.item()) {
            // Only the first hit can end up selected, and clicking it again while selected
            // deselects it. The return value tells whether a glyph was hit, not whether one is
            // selected now.
            if (any && index == target && !(item->stateFlags & QZYNffCharacter::Selected))
                item->stateFlags |= QZYNffCharacter::Selected;
            else
                item->stateFlags &= ~QZYNffCharacter::Selected;
        }
        m_text->endEditGlyph(index);
    }
    m_text->endEditText();
    return any;
}

void QZYNffCharCompFunction::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
    std::vector<QZYNffItemText::Index> hits;
    if (m_text)
        hits = m_text->glyphsFB(event->scenePos());
    const int line = hits.empty() ? -1 : hits.front().line;
    const int v = visibleCount();
    QMenu menu;
    // These three stay null when no glyph was hit. The chosen action is not null by the time it is
    // compared, so it cannot match them by accident.
    QAction *left = nullptr, *right = nullptr, *hide = nullptr;
    if (line >= 0 && size_t(line) < m_info.size()) {
        const int p = m_info[size_t(line)].position;
        QZYNffCharacterItem *item = lineGlyph(line);
        left = menu.addAction(tr("Move Left"));
        left->setEnabled(p > 0);
        right = menu.addAction(tr("Move Right"));
        // The last visible glyph, at v - 1, has no right neighbour.
        right->setEnabled(p >= 0 && p < v - 1);
        hide = menu.addAction(
            tr("Hide %1").arg(item ? fontCollectionName(item->fileNode.owner(), item->fontIndex) : QString()));
        hide->setEnabled(p >= 0);
    }
    const bool hidden = countInvisible() > 0;
    QAction *showLeft = menu.addAction(tr("Show Hidden Left"));
    showLeft->setEnabled(hidden);
    QAction *showRight = menu.addAction(tr("Show Hidden Right"));
    showRight->setEnabled(hidden);
    QAction *reset = menu.addAction(tr("Reset"));
    // exec() runs its own event loop, so the fonts may change while the menu is open; the
    // functions called below test the line against m_info again.
    QAction *chosen = menu.exec(event->screenPos());
    if (!chosen)
        return;
    if (chosen == left)
        moveFontGlyphLeft(line);
    else if (chosen == right)
        moveFontGlyphRight(line);
    else if (chosen == hide)
        hideFontGlyph(line);
    else if (chosen == showLeft)
        showAllFontGlyphs(1);
    else if (chosen == showRight)
        showAllFontGlyphs(2);
    else if (chosen == reset)
        showAllFontGlyphs(0);
}

// ---------------------------------------------------------------- order and visibility

void QZYNffCharCompFunction::moveFontGlyphLeft(int line)
{
    if (line < 0 || size_t(line) >= m_info.size())
        return;
    const int p = m_info[size_t(line)].position;
    const int other = p > 0 ? findPositionIndex(p - 1) : -1;
    if (other < 0)
        return;
    m_info[size_t(other)].position = p;
    m_info[size_t(line)].position = p - 1;
    updateGidIndex();
}

void QZYNffCharCompFunction::moveFontGlyphRight(int line)
{
    if (line < 0 || size_t(line) >= m_info.size())
        return;
    const int p = m_info[size_t(line)].position;
    // The test for p matters: a hidden line at -1 would otherwise find the glyph at position 0.
    // The last visible glyph finds no neighbour and stays.
    const int other = p >= 0 ? findPositionIndex(p + 1) : -1;
    if (other < 0)
        return;
    m_info[size_t(other)].position = p;
    m_info[size_t(line)].position = p + 1;
    updateGidIndex();
}

void QZYNffCharCompFunction::hideFontGlyph(int line)
{
    if (line < 0 || size_t(line) >= m_info.size())
        return;
    const int p = m_info[size_t(line)].position;
    if (p < 0)
        return;
    m_info[size_t(line)].position = -1;
    for (CharInfo &c : m_info)
        if (c.position > p)
            --c.position;
    // A hidden font no longer counts for the code form or the sets, so both are derived again; the
    // loaded encodings stay valid.
    updateCodeValidator();
    updateCodeSetCombo();
    updateDescrCodes();
    announceChange();
}

void QZYNffCharCompFunction::showAllFontGlyphs(int kind)
{
    if (kind == 1 || kind == 2) {
        // Counted before the loop, which changes the count as it goes.
        const int hidden = countInvisible();
        // Hidden lines get the first or the last places, in line order. From 0 -1 1 -1, kind 1
        // gives 2 0 3 1 and kind 2 gives 0 2 1 3.
        int next = kind == 1 ? 0 : int(m_info.size()) - hidden;
        for (CharInfo &c : m_info) {
            if (c.position < 0)
                c.position = next++;
            else if (kind == 1)
                c.position += hidden;
        }
    } else {
        // Any other kind shows all fonts in the order of their lines.
        initPosIndices();
    }
    updateCodeValidator();
    updateCodeSetCombo();
    updateDescrCodes();
    announceChange();
}

void QZYNffCharCompFunction::dumpCharInfo() const
{
    const unsigned total = unsigned(m_info.size()), hidden = unsigned(countInvisible());
    std::printf("ntotal=%u, ninvisible=%u, nvisible=%u, ipos=", total, hidden, total - hidden);
    // The positions are printed in line order, hidden lines with their negative value.
    for (const CharInfo &c : m_info)
        std::printf(" %d", int(c.position));
    std::printf("\n");
    std::fflush(stdout);
}
