// SMF reference data: settings, the process-wide open files, assembled
// characters with their current element, and the preferences page.
#include "qzynsmf.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPen>
#include <cstdio>
#include <vector>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynchartrans.h"
#include "qzynoutline.h"
#include "qzynpathselector.h"
#include "qzynsettingskeys.h"
#include "smf.h"

// As a global it is constructed before main runs, so its constructor touches neither settings nor
// files; both are read when first needed.
QZYNSmfData uSmf;

namespace {

// Walks over the element file: the visitor's first non-zero answer stops
// the walk and is returned.
typedef int (*CharVisitor)(void *context, int32_t charNumber);
typedef int (*ElementVisitor)(void *context, int32_t charNumber, int32_t elementNumber);

int smf_char_loop(const SMF_data *data, void *context, CharVisitor visitor)
{
    // Closed files (null data) count as an empty file, so callers need not test the result of
    // checkRead first.
    if (!data || !visitor || !data->CharElement.smfchar)
        return 0;
    for (int32_t i = 0; i < data->CharElement.num_chars; ++i)
        if (int r = visitor(context, data->CharElement.smfchar[i].charnumber))
            return r;
    return 0;
}

// Visits each element of each character in file order, so an element shared by several characters
// is reported once for each use. A character without an element array is passed over.
int smf_char_element_loop(const SMF_data *data, void *context, ElementVisitor visitor)
{
    if (!data || !visitor || !data->CharElement.smfchar)
        return 0;
    for (int32_t i = 0; i < data->CharElement.num_chars; ++i) {
        const SMFChar &c = data->CharElement.smfchar[i];
        for (int32_t j = 0; c.smfelement && j < c.num_elements; ++j)
            if (int r = visitor(context, c.charnumber, c.smfelement[j].number))
                return r;
    }
    return 0;
}

struct NeighbourSearch
{
    int32_t n, previous = -1, next = -1;
};

// Relies on ascending character numbers: the first larger one ends the walk as the next neighbour.
// With 5, 9, 12, 20 and n = 10, previous goes to 5 and then 9, and 12 becomes next. For n = 9 the
// number itself matches neither test, giving 5 and 12. A side without a neighbour keeps -1.
int smf_char_loop_prevnext(void *context, int32_t charNumber)
{
    NeighbourSearch *s = static_cast<NeighbourSearch *>(context);
    if (charNumber < s->n && charNumber > s->previous)
        s->previous = charNumber;
    if (charNumber > s->n) {
        s->next = charNumber;
        return 1;
    }
    return 0;
}

// Context of the list walks: the count, or the list being filled and the
// element numbers wanted.
struct ListWalk
{
    int32_t count = 0;
    UCL *list = nullptr;
    const zynselection<uint32_t> *elements = nullptr;
};

void fillEntry(UCL *list, int32_t code, int32_t glyph)
{
    UCLEntry *e = uclFillNext(list);
    // With no free entry left the pair is dropped.
    if (!e)
        return;
    UCLCode c;
    UCLGid g;
    uclCodeSetNumber(&c, UCLNumber(code));
    uclGidSetNumber(&g, UCLNumber(glyph));
    uclEntrySetCode(e, &c);
    uclEntrySetGid(e, &g);
}

// Negative numbers are refused before the cast, which would turn -1 into 4294967295 and ask the
// selection for that.
bool wanted(const ListWalk *w, int32_t element)
{
    return element >= 0 && w->elements && w->elements->is_selected(uint32_t(element));
}

} // namespace

// ================================================================ settings

void QZYNSmfSettings::setDefaults()
{
    m_flags = 0;
    m_elementPath.clear();
    m_strokePath.clear();
}

bool QZYNSmfSettings::changeFlags(int flags)
{
    if (flags == m_flags)
        return false;
    m_flags = flags;
    return true;
}

// Null and an empty string both mean "no path". The text is copied before the comparison and
// assignment, so path may even point into field itself.
static bool changePath(QByteArray &field, const char *path)
{
    const QByteArray p(path ? path : "");
    if (p == field)
        return false;
    field = p;
    return true;
}

bool QZYNSmfSettings::changeElementPath(const char *path)
{
    return changePath(m_elementPath, path);
}

bool QZYNSmfSettings::changeStrokePath(const char *path)
{
    return changePath(m_strokePath, path);
}

void QZYNSmfSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    // The store works on local copies; after a read they go through the change methods, and in
    // other modes the members stay as they are.
    int flags = m_flags;
    QByteArray element = m_elementPath, stroke = m_strokePath;
    uSet.io(prefix + "/smf/flags", flags, mode);
    uSet.io(prefix + "/smf/element", element, mode);
    uSet.io(prefix + "/smf/stroke", stroke, mode);
    if (mode != QZYNSettings::Read)
        return;
    // A path is a C string: it ends at its first zero byte.
    changeFlags(flags);
    changeElementPath(element.constData());
    changeStrokePath(stroke.constData());
}

// ================================================================ data

QZYNSmfData::QZYNSmfData() : QObject(nullptr) {}

QZYNSmfData::~QZYNSmfData()
{
    close();
}

// Reads the stored settings into a fresh object and compares, so that true means a real change.
// Open files are left alone; closing them is up to the caller, as in checkPrefs.
bool QZYNSmfData::updateSettings()
{
    QZYNSmfSettings s;
    s.settingsIO(QZYNSettingsKeys::glyphEditorFunctions(), QZYNSettings::Read);
    if (s == m_settings)
        return false;
    m_settings = s;
    return true;
}

void QZYNSmfData::checkPrefs()
{
    if (updateSettings()) {
        // Closing comes before the signal, so that a receiver asking for a character makes
        // checkRead open the files under the new paths instead of reading the old ones.
        close();
        emit prefsChanged();
    }
}

bool QZYNSmfData::isActive()
{
    updateSettings();
    return m_settings.flags() & QZYNSmfSettings::Active;
}

QString QZYNSmfData::encodingName(int sortMode)
{
    updateSettings();
    const QString name = QFileInfo(QFile::decodeName(m_settings.elementPath())).fileName();
    // Bit 2 alone decides: mode 3 is named as sorted by glyph, mode 1 as sorted by element.
    return name + ((sortMode & 2) ? tr("; sorted by glyph") : tr("; sorted by element"));
}

bool QZYNSmfData::open()
{
    updateSettings();
    // Copies: opening closes first, and the settings must not change under us.
    const QByteArray element(m_settings.elementPath());
    const QByteArray stroke(m_settings.strokePath());
    return open(element.constData(), stroke.constData());
}

// Replaces the open pair of files. Both paths are needed; a missing path or a failed open gives
// one warning and false, and the earlier pair is closed in either case.
bool QZYNSmfData::open(const char *elementPath, const char *strokePath)
{
    // Own copies keep the paths valid while the old files are closed, wherever the arguments
    // point.
    const QByteArray element(elementPath ? elementPath : "");
    const QByteArray stroke(strokePath ? strokePath : "");
    close();
    QString message;
    if (element.isEmpty()) {
        message = QObject::tr("SMF element file not specified");
    } else if (stroke.isEmpty()) {
        message = QObject::tr("SMF stroke file not specified");
    } else {
        QZYN::trace("open SMF files \"%s\" and \"%s\"\n", element.constData(), stroke.constData());
        std::fflush(stdout);
        m_data = opensmfc_(element.constData(), stroke.constData(), element.size(), stroke.size());
        if (!m_data)
            message = QObject::tr("Failed to open SMF files \"%1\" and \"%2\"")
                          .arg(QFile::decodeName(element), QFile::decodeName(stroke));
    }
    if (!message.isEmpty())
        QZYNApplication::uWarning(QString("[ERROR] %1.").arg(message), true);
    return m_data != nullptr;
}

void QZYNSmfData::close()
{
    // Makes repeated calls harmless, for example the one from open() when nothing is open yet.
    if (!m_data)
        return;
    QZYN::trace("close SMF files \"%s\" and \"%s\"\n", m_data->elementsmfname ? m_data->elementsmfname : "",
                m_data->strokesmfname ? m_data->strokesmfname : "");
    std::fflush(stdout);
    // The pointer goes in by address because m_data has to be null afterwards: null is how the
    // other methods recognise closed files.
    freeelementstrokesmf_(&m_data);
}

// Opens the files on demand. After a failure m_data stays null, so the next call with true tries
// again and warns again.
bool QZYNSmfData::checkRead(bool openWhenClosed)
{
    if (!m_data && openWhenClosed)
        open();
    return m_data != nullptr;
}

SMFCHAR *QZYNSmfData::getChar(int32_t charNumber)
{
    if (charNumber < 0 || !checkRead(true))
        return nullptr;
    int32_t status = 0;
    return getsmfchar(m_data, charNumber, &status);
}

int QZYNSmfData::charCount(void *context, int32_t)
{
    ++static_cast<ListWalk *>(context)->count;
    return 0;
}

int QZYNSmfData::charFill(void *context, int32_t charNumber)
{
    fillEntry(static_cast<ListWalk *>(context)->list, charNumber, charNumber);
    return 0;
}

// Must apply the same test as elementFill, because its count sets the size of the list that
// elementFill then fills.
int QZYNSmfData::elementCount(void *context, int32_t, int32_t elementNumber)
{
    ListWalk *w = static_cast<ListWalk *>(context);
    if (wanted(w, elementNumber))
        ++w->count;
    return 0;
}

int QZYNSmfData::elementFill(void *context, int32_t charNumber, int32_t elementNumber)
{
    ListWalk *w = static_cast<ListWalk *>(context);
    // The element number is the code and the character number the glyph, so an element used by
    // three characters gives three entries with the same code. In charFill both are the character
    // number.
    if (wanted(w, elementNumber))
        fillEntry(w->list, elementNumber, charNumber);
    return 0;
}

// Both list builders: count, size, fill, attributes, sort.
static void buildList(SMF_data *data, UCL &list, ListWalk &walk, CharVisitor countChars, CharVisitor fillChars,
                      ElementVisitor countElements, ElementVisitor fillElements, int sortMode)
{
    // The caller passes either the two character visitors or the two element visitors and null for
    // the others; the null test selects the walk.
    if (countChars)
        smf_char_loop(data, &walk, countChars);
    else
        smf_char_element_loop(data, &walk, countElements);
    // With nothing to list, or when resizing fails, the filling and sorting are skipped.
    if (walk.count == 0 || uclResize(&list, UCLSize(walk.count)) != UCL_OK)
        return;
    walk.list = &list;
    uclFillBegin(&list);
    if (fillChars)
        smf_char_loop(data, &walk, fillChars);
    else
        smf_char_element_loop(data, &walk, fillElements);
    uclFillEnd(&list);
    uclAttrSetCode(&list, UCLNumType, 4);
    uclAttrSetGid(&list, UCLNumType, 4);
    uclAttrSetFlags(&list, 1, 2);
    // Sorting needs the finished entries, so it comes after uclFillEnd.
    uclSort(&list, sortMode);
}

void QZYNSmfData::findChars(UCL &list, int sortMode)
{
    // The list is cleared before the files are tried, so no entries of an earlier search remain
    // when they cannot be opened.
    uclExit(&list);
    checkRead(true);
    ListWalk walk;
    buildList(m_data, list, walk, charCount, charFill, nullptr, nullptr, sortMode);
}

void QZYNSmfData::findElements(UCL &list, const zynselection<uint32_t> &elements, int sortMode)
{
    uclExit(&list);
    checkRead(true);
    ListWalk walk;
    walk.elements = &elements;
    buildList(m_data, list, walk, nullptr, nullptr, elementCount, elementFill, sortMode);
}

void QZYNSmfData::findElements(int32_t charNumber, int32_t &previous, int32_t &next)
{
    // Set first, so a negative character number gives -1 for both without opening any files.
    previous = next = -1;
    if (charNumber < 0)
        return;
    checkRead(true);
    NeighbourSearch s;
    s.n = charNumber;
    smf_char_loop(m_data, &s, smf_char_loop_prevnext);
    previous = s.previous;
    next = s.next;
}

// ================================================================ character

bool QZYNSmfChar::load(QZYNSmfData &data, int32_t charNumber)
{
    // The order matters: the current element's number is read from the old character before that
    // is freed, and is looked up in the new one afterwards. The user thus stays on the same
    // element when the next character also has it, even at another position.
    saveElement();
    freesmfchar(&m_char);
    m_char = data.getChar(charNumber);
    restoreElement();
    return m_char != nullptr;
}

void QZYNSmfChar::unload()
{
    freesmfchar(&m_char);
}

void QZYNSmfChar::saveElement()
{
    // Keeps the element's number, not its index, since an index means nothing in another
    // character.
    m_saved = m_char && m_current >= 0 && m_current < m_char->num_elements ? m_char->element_number[m_current] : -1;
}

// Tries the saved element, then the one requested through uSmf, and falls back to index 0. With 57
// saved and a new character made of 12, 57 and 80, the current index becomes 1.
void QZYNSmfChar::restoreElement()
{
    int i = m_saved >= 0 ? findElement(m_saved) : -1;
    if (i < 0 && uSmf.requestedElement() >= 0) {
        i = findElement(uSmf.requestedElement());
        // A request is used up only when it is found; otherwise it waits for a later character
        // that has the element.
        if (i >= 0)
            uSmf.setRequestedElement(-1);
    }
    m_current = i >= 0 ? i : 0;
}

int QZYNSmfChar::findElement(int32_t elementNumber) const
{
    if (!m_char || elementNumber < 0)
        return -1;
    for (int32_t i = 0; i < m_char->num_elements; ++i)
        if (m_char->element_number[i] == elementNumber)
            return i;
    return -1;
}

// Without move it tells whether a step in that direction is possible. With move it takes the step
// and tells whether another one could follow, so false can also come after a successful step: with
// 3 elements and index 1, a forward move goes to 2 and returns false.
bool QZYNSmfChar::nextElement(bool backward, bool move)
{
    if (!m_char || m_char->num_elements < 2) {
        m_current = 0;
        return false;
    }
    const int last = m_char->num_elements - 1;
    auto possible = [&] { return backward ? m_current >= 1 : m_current < last; };
    if (!possible())
        return false;
    if (!move)
        return true;
    m_current += backward ? -1 : 1;
    return possible();
}

bool QZYNSmfChar::getElementInfo(int32_t &number, const char *&name, bool &hasPrevious, bool &hasNext)
{
    if (m_char && m_char->num_elements > 0 && m_current >= 0 && m_current < m_char->num_elements) {
        number = m_char->element_number[m_current];
        // The name is taken from the loaded character, so use it only until the next load or
        // unload.
        name = m_char->element_name[m_current];
        // Both calls only ask and leave the current element where it is.
        hasPrevious = nextElement(true, false);
        hasNext = nextElement(false, false);
        return true;
    }
    number = -1;
    name = nullptr;
    hasPrevious = hasNext = false;
    return false;
}

QRectF QZYNSmfChar::boundingRect() const
{
    if (!m_char || m_char->num_elements <= 0)
        return QRectF(0, 0, 0, 0);
    // Starts from the first element's box and not from zeros, which would pull the origin into the
    // result. Boxes from x 100 to 300 and 250 to 600 give x 100 and width 500. The rectangle's
    // top() is the smallest y.
    float xmin = m_char->xmin[0], xmax = m_char->xmax[0], ymin = m_char->ymin[0], ymax = m_char->ymax[0];
    for (int32_t i = 1; i < m_char->num_elements; ++i) {
        xmin = qMin(xmin, m_char->xmin[i]);
        xmax = qMax(xmax, m_char->xmax[i]);
        ymin = qMin(ymin, m_char->ymin[i]);
        ymax = qMax(ymax, m_char->ymax[i]);
    }
    return QRectF(xmin, ymin, xmax - xmin, ymax - ymin);
}

void QZYNSmfChar::draw(QPainter *painter, const QZYNCharTrans &trans) const
{
    if (!painter || !m_char)
        return;
    for (int32_t i = 0; i < m_char->num_elements; ++i) {
        const int32_t a = m_char->element_anf[i], e = m_char->element_end[i];
        // An element whose point range is reversed or leaves the 0..zqtot-1 points is skipped; the
        // others are still drawn.
        if (a < 0 || e < a || e >= m_char->zqtot)
            continue;
        // Both ends belong to the element: points 10 to 24 are 15 points.
        const int n = e - a + 1;
        QZYNBezierOutline outline(n, m_char->x + a, m_char->y + a, m_char->k + a, nullptr, 0, 0, 0, 0, 255);
        QZYNOutlinePath path;
        outline.getOutlinePath(path, trans);
        // The current element is red, the rest black.
        QPen pen(i == m_current ? Qt::red : Qt::black);
        path.draw(painter, pen, Qt::NoBrush);
    }
}

// ================================================================ preferences page

QZYNSmfPreferencesSetup::QZYNSmfPreferencesSetup(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setupUi(this);
    const QStringList patterns{"*.smf", "*"};
    // The names match the patterns by position. The class has no Q_OBJECT, so tr() would look in
    // the context of QWidget; translate names the page's own context.
    const QStringList names{QCoreApplication::translate("QZYNSmfPreferencesSetup", "SMF file"),
                            QCoreApplication::translate("QZYNSmfPreferencesSetup", "All files")};
    m_element = new QZYNPathColEdit(this, m_element_edit, patterns, names, 0, QString(), QString());
    m_stroke = new QZYNPathColEdit(this, m_stroke_edit, patterns, names, 0, QString(), QString());
    // These string-based connections are checked only at run time, so a renamed slot still
    // compiles but the button stops working.
    connect(m_element_button, SIGNAL(clicked(bool)), m_element, SLOT(OnBrowse()));
    connect(m_stroke_button, SIGNAL(clicked(bool)), m_stroke, SLOT(OnBrowse()));
}

static void showPath(QZYNPathColEdit *selector, const char *path)
{
    const QString p = QFile::decodeName(path);
    // An empty path has no file to add, so the selector is emptied instead; otherwise it would
    // keep the path shown before.
    if (!p.isEmpty())
        selector->OnButtonAddFile(p, true);
    else
        selector->OnButtonRemove(QZYNPathCollector::RemoveAll, QString(), true);
}

void QZYNSmfPreferencesSetup::setUiSettings(const QZYNSmfSettings &s)
{
    m_activate_checkbox->setChecked(s.flags() & QZYNSmfSettings::Active);
    showPath(m_element, s.elementPath());
    showPath(m_stroke, s.strokePath());
}

void QZYNSmfPreferencesSetup::getUiSettings(QZYNSmfSettings &s)
{
    // Replaces the whole flag word with 0 or Active (1), so any other stored bits are cleared.
    s.changeFlags(m_activate_checkbox->isChecked() ? 1 : 0);
    // The encoded name is a temporary that lives until the end of the statement, which is enough
    // because the change method copies it.
    s.changeElementPath(QFile::encodeName(m_element->OpenGetPath()).constData());
    s.changeStrokePath(QFile::encodeName(m_stroke->OpenGetPath()).constData());
}
