/*
 * Shows a font's name records as a two-column table, checks their strings and writes edits back.
 * setFontInfo points the handles at the font's nodes and updateModel builds one row per record;
 * checkNames then fills in the verdicts that data turns into colours. An edit reaches setData
 * through the delegate and stays pending in its row until changeNames writes it or resetNames
 * drops it. Changes to the font arrive in watchFormat, which either rebuilds the rows, losing
 * pending strings, or merely checks them again.
 */
#include "otfnamemodel.h"

#include <QBrush>
#include <QRegularExpression>
#include <QTextEdit>
#include <cmath>
#include <cstring>

#include "otfdisplay.h"
#include "qzynfffile.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnamenode.h"
#include "qzynffotfnodedict.h"
#include "qzynffselection.h"
#include "ttname.h"

namespace {

// Stands for no selection: nameTableIndex returns it for an index outside the rows, and checkName
// and commentLabel test for it.
const unsigned NoRecord = 0xFFFFFFFFu;

// Turns a printer that fills a string argument into one that returns its text, so the result can
// stand directly in an arg() list.
QString description(void (*print)(QString &, int), int v)
{
    QString s;
    print(s, v);
    return s;
}

// The printable ASCII characters 33 to 126 without [](){}<>/%.
bool permittedPostScriptName(const QString &text)
{
    // An empty name is refused here, so checkName reports it under the character rule rather than
    // the length rule.
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        const ushort c = ch.unicode();
        // The range test has to come first. It keeps the cast to char within ASCII, and it keeps 0
        // away from strchr, which would find the terminator of the list and count it as a match.
        if (c < 33 || c > 126 || std::strchr("[](){}<>/%", char(c)))
            return false;
    }
    return true;
}

} // namespace

OTFNameModel::OTFNameModel() : QAbstractItemModel(nullptr)
{
    // This is the single connection to the font: changes to the name list and the style fields are
    // also noticed through the font handle, and watchFormat sorts them by path.
    connect(&m_fontNode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
}

OTFNameModel::~OTFNameModel() = default;

// ---------------------------------------------------------------- font

void OTFNameModel::setFontInfo(QZYNffFile *file, unsigned fontIndex)
{
    QZYNffNode *font = file ? QZYNffOTF::OTFMainNode(file, fontIndex) : nullptr;
    m_fontNode.wrapNode(font);
    struct Handle {
        QZYNffXNode *handle;
        const char *path;
    };
    // The name list feeds the rows; the other four are the style and weight fields that the name
    // ID 2 check compares with the subfamily name.
    const Handle handles[] = {{&m_nameListNode, "name/List"},
                              {&m_macStyleNode, "head/Struct/macStyle"},
                              {&m_fsSelectionNode, "OS2/Struct/fsSelection"},
                              {&m_weightClassNode, "OS2/Struct/usWeightClass"},
                              {&m_italicAngleNode, "post/Header/italicAngle"}};
    // The paths are relative to the font, so m_fontNode must be wrapped before this loop. The
    // model's own handles stay in place and take over just the owner and path of the temporary.
    for (const Handle &h : handles) {
        const QZYNffXNode moved = m_fontNode + h.path;
        h.handle->changeXNodeEssentials(moved.owner(), moved.path());
    }
    updateModel();
}

void OTFNameModel::setFontindex(unsigned fontIndex)
{
    // Keeps the file of the current font and moves to another font in it; the rows are rebuilt, so
    // pending strings are dropped.
    setFontInfo(m_fontNode.owner(), fontIndex);
}

void OTFNameModel::updateModel()
{
    // A font without a name list gives 0 rows rather than an error.
    const int count = m_nameListNode.node() ? m_nameListNode.listCount() : 0;
    // The rows are replaced between the begin and end of a reset, because views hold indexes into
    // the old ones.
    beginResetModel();
    m_names.clear();
    m_names.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_names[size_t(i)].recordIndex = uint32_t(i);
    // checkNames emits dataChanged, which must not reach a view in the middle of a reset. The
    // former blocking state is put back before endResetModel, so that the reset itself is
    // announced.
    const bool blocked = blockSignals(true);
    checkNames();
    blockSignals(blocked);
    endResetModel();
    // Sent here because the signal from checkNames was blocked, and because checkNames sends none
    // when there are no rows. The new rows have no pending strings, hence false.
    emit checkChanged();
    emit altChanged(false);
}

void OTFNameModel::watchFormat()
{
    QZYNffFile *file = m_fontNode.owner();
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (!changed || changed->path.isEmpty())
        return;
    const QByteArray path = changed->path;
    const char *names = m_nameListNode.path();
    // A change at a node above the name list may alter the number of records, so the rows are
    // built anew. The same test with its arguments swapped, further down, catches changes inside
    // the list, where a new check is enough.
    if (QZYNff::isParent(path.constData(), names)) {
        updateModel();
        return;
    }
    // These fields affect verdicts but not rows, so pending strings survive. The path is wrapped
    // in a QByteArray to compare the text and not the pointers.
    for (const QZYNffXNode *h : {&m_macStyleNode, &m_fsSelectionNode, &m_weightClassNode, &m_italicAngleNode})
        if (path == QByteArray(static_cast<const char *>(h->path()))) {
            checkNames();
            return;
        }
    if (QZYNff::isParent(names, path.constData()))
        checkNames();
}

// ---------------------------------------------------------------- checks

QString OTFNameModel::storedString(unsigned recordIndex) const
{
    return m_nameListNode.listValue(recordIndex, "nameString");
}

void OTFNameModel::checkNames()
{
    if (m_names.empty())
        return;
    // All rows are checked even after a single edit, because the rules look across records: ID 4
    // depends on IDs 1 and 2, ID 7 on ID 0, and the two ID 6 records on each other.
    for (NameInfo &row : m_names)
        checkName(row);
    emitAllChanged();
    emit checkChanged();
}

bool OTFNameModel::checkName(NameInfo &row)
{
    // A pending string is judged in place of the stored one, so the user sees the verdict before
    // applying it.
    QString text = row.alteredString;
    if (text.isEmpty()) {
        QZYNffList *list = m_nameListNode.loadList(row.recordIndex);
        text = list ? list->findValue("nameString") : QStringLiteral("none");
    }
    const bool fits = checkName(text, row.recordIndex, row.checkMessage);
    // Verdict 1 also covers records for which no guideline applies, since the check returns true
    // for them.
    row.verdict = fits ? 1 : 2;
    return fits;
}

bool OTFNameModel::isCFF(QString *fontName)
{
    // Table tags have four characters, so the space after CFF belongs to the name. For a font
    // without this table fontName is left untouched.
    if (!(m_fontNode + "CFF ").node())
        return false;
    // CID-keyed fonts have no FontName entry, so their CIDFontName is used instead.
    QZYNffXNode name = m_fontNode + "CFF /FontInfo/FontName";
    if (!name.node())
        name = m_fontNode + "CFF /FontInfo/CIDFontName";
    *fontName = name.value();
    return true;
}

bool OTFNameModel::checkName(const QString &text, unsigned recordIndex, QString &message)
{
    const int count = m_nameListNode.node() ? m_nameListNode.listCount() : 0;
    // Having nothing to check counts as fitting, so no row is marked as wrong for it.
    if (recordIndex == NoRecord || !m_nameListNode.node() || recordIndex >= unsigned(count)) {
        message = tr("No name string selected.");
        return true;
    }
    QString cffName;
    const bool cff = isCFF(&cffName);
    int platform = 0, encoding = 0, language = 0, nameId = -1;
    if (QZYNffList *list = m_nameListNode.loadList(recordIndex)) {
        bool ok = false;
        platform = list->findINumber("platformID", &ok);
        platform = ok ? platform : 0;
        encoding = list->findINumber("encodingID", &ok);
        encoding = ok ? encoding : 0;
        language = list->findINumber("languageID", &ok);
        language = ok ? language : 0;
    }
    if (QZYNffList *list = m_nameListNode.loadList(recordIndex)) {
        bool ok = false;
        nameId = list->findINumber("nameID", &ok);
        if (!ok)
            nameId = -1;
    }
    const QString both = QStringLiteral("\n\n");
    bool fits = true;
    switch (nameId) {
    case 2: {
        // The rule compares with the English word "Regular", so it is applied to the English
        // records and others pass with a notice.
        if (!((platform == 3 && language == 1033) || (platform == 1 && language == 0))) {
            message = tr("No OTF guideline information available about Font Subfamily names with Platform "
                         "ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, "
                         "English).");
            return true;
        }
        const int fs = m_fsSelectionNode.inumber(), mac = m_macStyleNode.inumber();
        const int weight = m_weightClassNode.inumber(), angle = m_italicAngleNode.inumber();
        // Regular means that bits 0 and 5 of fsSelection (italic and bold) are clear, the weight
        // is at most 400, the angle is 0 and macStyle is 0.
        const bool regular = !(fs & 0x21) && weight <= 400 && angle == 0 && mac == 0;
        // The two sides must agree in both directions. At weight 700 "Bold" fits and "Regular"
        // does not; at weight 400 with no style set "Regular" fits and "Book" does not.
        fits = (text == QLatin1String("Regular")) == regular;
        // The values go into one arg() call with several strings, which fills the markers in a
        // single pass, so a percent sign inside a value isn't taken for a marker.
        message = tr("The Font Subfamily name distiguishes the font in a group with the same Font Family name "
                     "(name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, "
                     "black, etc.). A font with no particular differences in weight or style should have the "
                     "string \"Regular\" stored in this position.") +
                  both +
                  tr("Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass "
                     "= %5 (%6), italicAngle = %7.")
                      .arg(m_fsSelectionNode.value(),
                           description(QZYNffOTFNodeDict::printFsSelectionDescription, fs),
                           m_macStyleNode.value(), description(QZYNffOTFNodeDict::printMacStyleDescription, mac),
                           m_weightClassNode.value(),
                           description(QZYNffOTFNodeDict::printUsWeightClassDescription, weight),
                           m_italicAngleNode.value()) +
                  both +
                  (fits ? tr("This Font Subfamily name seems to fit the OTF guidelines.")
                        : tr("This Font Subfamily name does not fit the OTF guidelines."));
        return fits;
    }
    case 4: {
        // Both parts come from the same platform, encoding and language as the record, and include
        // pending edits, so changing ID 1 or 2 changes the verdict here at once.
        const QString family = findNameString(platform, encoding, language, 1, nullptr);
        const QString sub = findNameString(platform, encoding, language, 2, nullptr);
        const bool cffRule = platform == 3 && cff;
        // Family "Foo" with subfamily "Bold" expects "Foo Bold", and with "Regular" just "Foo". A
        // Microsoft record in a CFF font expects the CFF name, whatever IDs 1 and 2 say.
        const QString expected = cffRule ? cffName
                                 : sub == QLatin1String("Regular") ? family
                                                                   : family + QLatin1Char(' ') + sub;
        fits = text == expected;
        message = tr("The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font "
                     "is \"Regular\" as indicated in string 2, then use only the family name contained in string "
                     "1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name "
                     "string must be identical to the PostScript FontName in the CFF Name INDEX.") +
                  both +
                  (cffRule ? tr("PostScript FontName of this CFF OpenType font is \"%1\".").arg(cffName)
                           : tr("Font Family name (ID 1 ) is \"%1\", Font Subfamily name (ID 2) is \"%2\".")
                                 .arg(family, sub)) +
                  both +
                  (fits ? tr("This Full font name string seems to fit the OTF guidelines.")
                        : tr("This Full font name string does not fit the OTF guidelines."));
        return fits;
    }
    case 5: {
        // The pattern is anchored at the start only, so text after the number is ignored: "Version
        // 1.002;beta" fits, while "Version 1" fails for lack of a period and "vERSION 1.0" for its
        // spelling. Being static, it is built once.
        static const QRegularExpression version(QStringLiteral("^(VERSION|version|Version) [0-9]{1,5}\\.[0-9]{1,5}"));
        fits = version.match(text).hasMatch();
        message = tr("Version string should begin with the syntax 'Version <number>.<number>' (upper case, lower "
                     "case, or mixed, with a space between \"Version\" and the number). The string must contain "
                     "a version number of the following form: one or more digits (0-9) of value less than "
                     "65,535, followed by a period, followed by one or more digits of value less than 65,535. "
                     "Any character other than a digit will terminate the minor number. A character such as "
                     "\";\" is helpful to separate different pieces of version information.") +
                  both +
                  (fits ? tr("This version string seems to fit the OTF guidelines.")
                        : tr("This version string does not fit the OTF guidelines."));
        return fits;
    }
    case 6: {
        QString verdict;
        // The tests run from the string itself outwards: length, characters, the matching record
        // of the other platform, then the CFF name. The first one that fails supplies the verdict
        // text. 63 characters pass and 64 fail.
        if (text.size() > 63) {
            verdict = tr("This PostScript name string does not fit the OTF guidelines because it's longer than "
                         "63 characters.");
            fits = false;
        } else if (!permittedPostScriptName(text)) {
            verdict = tr("This PostScript name string does not fit the OTF guidelines because it's not "
                         "restricted to the permitted character subset.");
            fits = false;
        } else {
            // Cleared by each failure below, so that the CFF comparison can't overwrite the reason
            // already found.
            bool checkCFF = true;
            if (platform == 1 && encoding == 0 && language == 0) {
                bool found = false;
                // A (1;0;0) record is compared with its (3;1;1033) partner, and the branch below
                // does the reverse. If one of the two is edited, both rows fail until the other
                // gets the same string.
                const QString other = findNameString(3, 1, 1033, 6, &found);
                if (!found) {
                    verdict = tr("This Macintosh PostScript name string does not fit the OTF guidelines because "
                                 "the respective Microsoft PostScript name string does not exist.");
                    fits = checkCFF = false;
                } else if (other != text) {
                    verdict = tr("This Macintosh PostScript name string does not fit the OTF guidelines because "
                                 "it differs from the respective Microsoft PostScript name string \"%1\".")
                                  .arg(other);
                    fits = checkCFF = false;
                }
            } else if (platform == 3 && encoding == 1 && language == 1033) {
                bool found = false;
                const QString other = findNameString(1, 0, 0, 6, &found);
                if (!found) {
                    verdict = tr("This Microsoft PostScript name string does not fit the OTF guidelines because "
                                 "the respective Macintosh PostScript name string does not exist.");
                    fits = checkCFF = false;
                } else if (other != text) {
                    verdict = tr("This Microsoft PostScript name string does not fit the OTF guidelines because "
                                 "it differs from the respective Macintosh PostScript name string \"%1\".")
                                  .arg(other);
                    fits = checkCFF = false;
                }
            } else {
                verdict = tr("This PostScript name string does not fit the OTF guidelines because it's none of "
                             "the required (Platform;Encoding;Language) sets.");
                fits = checkCFF = false;
            }
            if (checkCFF) {
                // A font without CFF outlines has no further name to match, so it fits at this
                // point.
                if (!cff || text == cffName) {
                    verdict = tr("This PostScript name string seems to fit the OTF guidelines.");
                } else {
                    verdict = tr("This PostScript name string does not fit the OTF guidelines because it differs "
                                 "from the CFF PostScript FontName \"%1\".")
                                  .arg(cffName);
                    fits = false;
                }
            }
        }
        message = tr("The PostScript name string must be no longer than 63 characters, and restricted to the "
                     "printable ASCII subset, codes 33 through 126, except for the 10 characters '[](){}<>/%'. "
                     "OpenType fonts which include a name with name ID of 6 shall include identical names for "
                     "the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) "
                     "(Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must "
                     "also be identical to the font name as stored in the CFF's Name INDEX.") +
                  both + verdict;
        return fits;
    }
    case 7: {
        const QString copyright = findNameString(platform, encoding, language, 0, nullptr);
        fits = text != copyright;
        message = tr("Trademark is used to save any trademark notice/information for this font. Such information "
                     "should be based on legal advice. This is distinctly separate from the copyright.") +
                  both +
                  (fits ? tr("This Trademark string seems to fit the OTF guidelines.")
                        : tr("This Trademark string does not fit the OTF guidelines because it exactly matches "
                             "the copyright notice in the name ID 0 string."));
        return fits;
    }
    default:
        message = tr("No OTF guideline information available about this name string.");
        return true;
    }
}

QString OTFNameModel::findNameString(int platformId, int encodingId, int languageId, int nameId, bool *found)
{
    if (found)
        *found = false;
    QZYNffNameRecordList *list = qobject_cast<QZYNffNameRecordList *>(m_nameListNode.node());
    // Walks the table's own record array to compare the IDs as numbers, without loading a list
    // element for every record.
    const SfntNamingTab *table = list ? static_cast<const SfntNamingTab *>(list->intern()) : nullptr;
    if (!table || !table->pSfntNameRecords)
        return QString();
    for (unsigned i = 0; i < table->numberOfRecords; ++i) {
        const SfntNameRecord &r = table->pSfntNameRecords[i];
        // The arguments are narrowed to the 16 bits of the record fields before comparing.
        if (r.platformId != uint16_t(platformId) || r.encodingId != uint16_t(encodingId) ||
            r.languageId != uint16_t(languageId) || r.nameId != uint16_t(nameId))
            continue;
        if (found)
            *found = true;
        // The position in the record array serves as the record index of the rows, which is how a
        // pending string is found for it.
        const int row = findIndexRow(i);
        if (row >= 0 && !m_names[size_t(row)].alteredString.isEmpty())
            return m_names[size_t(row)].alteredString;
        return storedString(i);
    }
    return QString();
}

int OTFNameModel::findIndexRow(unsigned recordIndex) const
{
    // Searches by the stored record index instead of assuming that it equals the row number; -1
    // means that no row shows the record.
    for (size_t r = 0; r < m_names.size(); ++r)
        if (m_names[r].recordIndex == recordIndex)
            return int(r);
    return -1;
}

unsigned OTFNameModel::nameTableIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_names.size())
        return NoRecord;
    return m_names[size_t(index.row())].recordIndex;
}

QString OTFNameModel::message(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_names.size())
        return QString();
    return m_names[size_t(index.row())].checkMessage;
}

QString OTFNameModel::commentLabel(const QModelIndex &index)
{
    const unsigned i = nameTableIndex(index);
    const int count = m_nameListNode.node() ? m_nameListNode.listCount() : 0;
    // The valid case is handled first, then an empty table, then a missing selection. What remains
    // is an index past the end: with 5 records, index 7 reads "index 7 out of range 0 - 4."
    if (count > 0 && i < unsigned(count))
        return OTFDisplay::nameStringLabel(m_nameListNode, i);
    if (count <= 0)
        return tr("'name' table is empty");
    if (i == NoRecord)
        return tr("no name string selected");
    return tr("'name' table index %1 out of range 0 - %2.").arg(i).arg(count - 1);
}

// ---------------------------------------------------------------- edits

void OTFNameModel::changeNames()
{
    if (m_names.empty())
        return;
    // Each write comes back through watchFormat and may rebuild the rows:
    // take the pending strings first.
    std::vector<std::pair<uint32_t, QString>> pending;
    for (NameInfo &row : m_names) {
        if (!row.alteredString.isEmpty())
            pending.emplace_back(row.recordIndex, row.alteredString);
        row.alteredString.clear();
    }
    // The node and the element are looked up again before each write, as the write before it may
    // have changed the list.
    for (const auto &p : pending)
        if (m_nameListNode.node() && m_nameListNode.loadList(p.first))
            m_nameListNode.changeListValue(p.first, "nameString", p.second, true);
    emitAllChanged();
    emit altChanged(hasAlteredNames());
}

void OTFNameModel::resetNames()
{
    if (m_names.empty())
        return;
    for (NameInfo &row : m_names)
        row.alteredString.clear();
    // The verdicts were made for the pending strings, so they have to be worked out again from the
    // stored ones.
    checkNames();
    emit altChanged(false);
}

bool OTFNameModel::hasAlteredNames() const
{
    for (const NameInfo &row : m_names)
        if (!row.alteredString.isEmpty())
            return true;
    return false;
}

void OTFNameModel::emitAllChanged()
{
    // An empty model is skipped, because its last row would be -1.
    if (!m_names.empty())
        emit dataChanged(index(0, 0), index(int(m_names.size()) - 1, 1));
}

// ---------------------------------------------------------------- item model

bool OTFNameModel::validRow(const QModelIndex &index) const
{
    // Rejects indexes of other models as well as rows and columns out of range. index() creates an
    // index without checking its range, so data, setData and flags rely on this test.
    return index.isValid() && index.model() == this && index.row() >= 0 && size_t(index.row()) < m_names.size() &&
           index.column() >= 0 && index.column() < 2;
}

QModelIndex OTFNameModel::index(int row, int column, const QModelIndex &parent) const
{
    // The table is flat: no index has children, so a valid parent yields an invalid index here and
    // 0 rows and columns below.
    return parent.isValid() ? QModelIndex() : createIndex(row, column);
}

QModelIndex OTFNameModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int OTFNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

int OTFNameModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant OTFNameModel::data(const QModelIndex &index, int role) const
{
    if (!validRow(index))
        return QVariant();
    const NameInfo &row = m_names[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == 0)
            return OTFDisplay::nameAttributesLabel(m_nameListNode, row.recordIndex);
        // Display and editing share this text, so an editor opens with the pending string if there
        // is one.
        return row.alteredString.isEmpty() ? storedString(row.recordIndex) : row.alteredString;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignTop);
    case Qt::BackgroundRole:
        // Grey marks a row not yet tested and red one that does not fit; a fitting row keeps the
        // view's own background. In the string column red text marks a pending change instead.
        if (index.column() == 0 && row.verdict == 0)
            return QBrush(Qt::gray);
        if (index.column() == 0 && row.verdict == 2)
            return QBrush(Qt::red);
        return QVariant();
    case Qt::ForegroundRole:
        if (index.column() == 1 && !row.alteredString.isEmpty())
            return QBrush(Qt::red);
        return QVariant();
    default:
        return QVariant();
    }
}

bool OTFNameModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!validRow(index) || index.column() != 1 || role != Qt::EditRole)
        return false;
    NameInfo &row = m_names[size_t(index.row())];
    const QString text = value.toString();
    // Typing the stored string again withdraws the pending change, so the row no longer counts as
    // altered and changeNames won't write it.
    if (text != storedString(row.recordIndex))
        row.alteredString = text;
    else
        row.alteredString.clear();
    // The verdicts are renewed before altChanged is sent, so a receiver reading them sees the
    // state after the edit.
    checkNames();
    emit altChanged(hasAlteredNames());
    return true;
}

QVariant OTFNameModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal) {
        if (section == 0)
            return QStringLiteral("[p;e;l;id]");
        if (section == 1)
            return tr("Name String");
        return QVariant();
    }
    // Vertical headers show the record index in the name table, counted from 0.
    if (section >= 0 && size_t(section) < m_names.size())
        return unsigned(m_names[size_t(section)].recordIndex);
    return QVariant();
}

Qt::ItemFlags OTFNameModel::flags(const QModelIndex &index) const
{
    // Only the string column can be selected or edited; the attributes in column 0 are shown for
    // information.
    if (validRow(index) && index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

// ---------------------------------------------------------------- delegate

OTFNameDelegate::OTFNameDelegate(QObject *parent) : QItemDelegate(parent)
{
}

QSize OTFNameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    // Gives the string column half as much room again, rounded to the nearest pixel: a hint of 25
    // by 15 becomes 38 by 23.
    if (index.isValid() && index.column() != 0)
        size = QSize(int(std::floor(size.width() * 1.5 + 0.5)), int(std::floor(size.height() * 1.5 + 0.5)));
    return size;
}

QWidget *OTFNameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The editor belongs to the parent passed in, which deletes it at the latest with itself.
    auto *edit = new QTextEdit(parent);
    edit->setFrameStyle(0);
    // Font strings are text: a name like "<b>x</b>" stays as typed.
    edit->setAcceptRichText(false);
    return edit;
}

void OTFNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Set as plain text, so that markup characters in a font string are not interpreted.
    if (auto *edit = qobject_cast<QTextEdit *>(editor))
        edit->setPlainText(index.data(Qt::EditRole).toString());
}

void OTFNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QTextEdit *>(editor);
    // Goes through the model's setData, which decides whether the text is a pending change;
    // nothing is written to the font here.
    if (edit && model)
        model->setData(index, edit->document()->toPlainText(), Qt::EditRole);
}
