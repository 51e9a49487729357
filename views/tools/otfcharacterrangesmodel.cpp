/*
 * Builds a table of OS/2 range bits and serves it through Qt's item model interface.
 * setRangeSupport picks the rows, Unicode blocks first and code-page bits after them, and the
 * text, colour and tick of a row are found through that list. Ticks come from modelRanges, an
 * editable copy of the range words; red marks come from comparing it with the file's table, to
 * which only a pointer is kept. The page fills modelRanges and the counts after a check and then
 * calls updateModel, while a user's tick goes through setData and is reported with rangesEdited.
 */
#include "otfcharacterrangesmodel.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <cstring>

namespace {

// The number is shown as it stands; the description is only marked for translation here and is
// looked up when a row is built. The position in the array is the code-page bit, so entries may
// not be moved or left out.
struct CodePageRow {
    const char *number;
    const char *description;
};

// The 64 code-page bits: the Windows or OEM code page number (three-digit
// numbers with a leading blank, so that they line up) and the name.
const CodePageRow CodePageRows[64] = {
    {"1252", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Latin 1")},
    {"1250", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Latin 2: Eastern Europe")},
    {"1251", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Cyrillic")},
    {"1253", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Greek")},
    {"1254", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Turkish")},
    {"1255", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Hebrew")},
    {"1256", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Arabic")},
    {"1257", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Windows Baltic")},
    {"1258", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Vietnamese")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI")},
    {" 874", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Thai")},
    {" 932", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "JIS/Japan")},
    {" 936", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Chinese: Simplified chars--PRC and Singapore")},
    {" 949", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Korean Wansung")},
    {" 950", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Chinese: Traditional chars--Taiwan and Hong Kong")},
    {"1361", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Korean Johab")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for Alternate ANSI & OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Macintosh Character Set (US Roman)")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "OEM Character Set")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Symbol Character Set")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {"", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Reserved for OEM")},
    {" 869", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "IBM Greek")},
    {" 866", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Russian")},
    {" 865", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Nordic")},
    {" 864", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Arabic")},
    {" 863", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Canadian French")},
    {" 862", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Hebrew")},
    {" 861", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Icelandic")},
    {" 860", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Portuguese")},
    {" 857", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "IBM Turkish")},
    {" 855", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "IBM Cyrillic; primarily Russian")},
    {" 852", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Latin 2")},
    {" 775", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "MS-DOS Baltic")},
    {" 737", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Greek; former 437 G")},
    {" 708", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "Arabic; ASMO 708")},
    {" 850", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "WE/Latin 1")},
    {" 437", QT_TRANSLATE_NOOP("OTFCharacterRangesModel", "US")},
};

// Lower-case hex, padded to four digits but not cut: 0x41 gives 0041 and 0x10000 gives 10000. The
// cast to unsigned keeps a negative value from being written with a minus sign.
QString hex4(int32_t v)
{
    return QString::number(uint32_t(v), 16).rightJustified(4, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------- rows

void OTFCharacterRangesModel::RangeInfoList::setRangeSupport(int flags)
{
    entries.clear();
    for (int i = 0; i < NUM_NEW_UNICODE_RANGES; ++i) {
        const NEW_UNICODE_RANGES &r = NewUnicodeRanges[i];
        // Bit 57 lies in word 57 / 32 = 1 and so is taken when flag 2 is set. Division rounds
        // towards zero, so a bit number of -1 would land in word 0; that is why negative numbers
        // are refused separately. Words above 3 have no ulUnicodeRange to go with.
        const int word = r.bitnumber / 32;
        if (r.bitnumber < 0 || word > 3 || !(flags & (1 << word)))
            continue;
        RangeInfo e;
        e.bitNumber = r.bitnumber;
        // The index in NewUnicodeRanges also fits the model's unicodeRanges, which is copied from
        // it in the same order; rangeStatusAt reads the counts through it.
        e.tableRow = i;
        e.rangeText = QStringLiteral("0x%1-0x%2").arg(hex4(r.firstunicode), hex4(r.lastunicode));
        e.description = QString::fromLatin1(r.descriptor);
        entries.push_back(e);
    }
    // Taken before the code-page rows are added: this count is the border by which isUnicodeRow
    // tells the two kinds apart.
    numUnicodeEntries = int(entries.size());
    for (int half = 0; half < 2; ++half) {
        if (!(flags & (0x10 << half)))
            continue;
        for (int b = half * 32; b < half * 32 + 32; ++b) {
            RangeInfo e;
            e.bitNumber = b;
            e.tableRow = -1;
            e.rangeText = QString::fromLatin1(CodePageRows[b].number);
            e.description = OTFCharacterRangesModel::tr(CodePageRows[b].description);
            entries.push_back(e);
        }
    }
}

int OTFCharacterRangesModel::RangeInfoList::ibitAt(int row) const
{
    // Code-page bits follow the 128 Unicode bits, so code-page bit 3 becomes 131. The row must
    // exist, since entryAt does not check it.
    const RangeInfo &e = entryAt(row);
    return isUnicodeRow(row) ? e.bitNumber : e.bitNumber + 128;
}

// ---------------------------------------------------------------- model

OTFCharacterRangesModel::OTFCharacterRangesModel(QObject *parent) : QAbstractItemModel(parent)
{
    std::memset(&modelRanges, 0, sizeof(modelRanges));
    std::memset(numCodesExpected, 0, sizeof(numCodesExpected));
    std::memset(numCodesFound, 0, sizeof(numCodesFound));
    unicodeRanges.assign(NewUnicodeRanges, NewUnicodeRanges + NUM_NEW_UNICODE_RANGES);
    rangeList.setRangeSupport(0);
}

OTFCharacterRangesModel::~OTFCharacterRangesModel() = default;

uint32_t &OTFCharacterRangesModel::rangeEntry(SfntOS2Table *table, int k)
{
    static uint32_t dummy;
    // Cleared on each call, so that a value written through the reference for a null table or a k
    // out of range is not read back by the next caller.
    dummy = 0;
    if (!table || k < 0 || k > 5)
        return dummy;
    return k < 4 ? table->ulUnicodeRange[k] : table->ulCodePageRange[k - 4];
}

const uint32_t &OTFCharacterRangesModel::rangeEntry(const SfntOS2Table *table, int k)
{
    return rangeEntry(const_cast<SfntOS2Table *>(table), k);
}

QModelIndex OTFCharacterRangesModel::index(int row, int column, const QModelIndex &parent) const
{
    // The table is flat: no index has children. There is no upper limit on row and column here,
    // which is why data, setData and flags check the row themselves.
    if (parent.isValid() || row < 0 || column < 0)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex OTFCharacterRangesModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int OTFCharacterRangesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rangeList.entries.size());
}

int OTFCharacterRangesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

void OTFCharacterRangesModel::setRangeSupport(int flags)
{
    const int before = rowCount();
    beginResetModel();
    rangeList.setRangeSupport(flags);
    endResetModel();
    if (std::max(before, rowCount()) > 0 && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 3));
}

void OTFCharacterRangesModel::setFileRanges(const SfntOS2Table *table)
{
    // Only the pointer is kept, and checkedAt reads through it whenever a row is painted, so the
    // table has to outlive its use here. modelRanges is left as it is; callers follow with
    // resetModel or resetEntry to bring the copy into line.
    fileRanges = table;
    updateValues();
}

// Returns true only if the word really changed. Without a file table the word goes back to 0.
// Passing update as false lets a caller reset several words and repaint once.
bool OTFCharacterRangesModel::resetEntry(int k, bool update)
{
    if (k < 0 || k > 5)
        return false;
    uint32_t &word = rangeEntry(&modelRanges, k);
    const uint32_t file = fileRanges ? rangeEntry(fileRanges, k) : 0;
    if (word == file)
        return false;
    word = file;
    if (update)
        updateValues();
    return true;
}

bool OTFCharacterRangesModel::resetModel(bool update)
{
    bool changed = false;
    // The words go one by one first to learn whether any of them differs; the copy after the loop
    // brings over the remaining fields of the table too, which do not count as a change.
    for (int k = 0; k < 6; ++k)
        changed |= resetEntry(k, false);
    if (fileRanges)
        modelRanges = *fileRanges;
    else
        std::memset(&modelRanges, 0, sizeof(modelRanges));
    if (changed && update)
        updateValues();
    return changed;
}

void OTFCharacterRangesModel::columnDataChanged(int column)
{
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void OTFCharacterRangesModel::updateValues()
{
    columnDataChanged(0);
}

void OTFCharacterRangesModel::updateModel()
{
    // The Unicode words go back to the file's values, whatever the page has copied into them; the
    // code-page words keep what the page put there.
    for (int k = 0; k < 4; ++k)
        resetEntry(k, false);
    int32_t mapped[128] = {0};
    // Blocks that share a bit have their counts added up: two blocks with 0 and 12 mapped codes
    // give 12, and the bit stays as the file has it. A bit without any block in the list counts 0
    // and is cleared.
    for (const NEW_UNICODE_RANGES &r : unicodeRanges)
        if (r.bitnumber >= 0 && r.bitnumber < 128)
            mapped[r.bitnumber] += r.NumUnicodesMapped;
    // A check only clears the bits of ranges without a mapped code; bit 57
    // follows the codes beyond U+FFFF either way.
    for (int b = 0; b < 128; ++b)
        if (mapped[b] == 0)
            os2ClearRangeBit(&modelRanges, b);
    // Done after the loop, since unlike the others this bit may also be switched on where the file
    // has it off.
    os2ChangeRangeBit(&modelRanges, 57, mapped[57] != 0);
    updateValues();
    columnDataChanged(2);
    emit columnChanged(2);
}

// Connected by the page to the unchecked signal of the first word's field; the five slots below do
// the same for the other words. False puts the word back to the file's value and repaints, true
// leaves the model alone.
void OTFCharacterRangesModel::resetU0(bool bchanged)
{
    if (!bchanged)
        resetEntry(0, true);
}

void OTFCharacterRangesModel::resetU1(bool bchanged)
{
    if (!bchanged)
        resetEntry(1, true);
}

void OTFCharacterRangesModel::resetU2(bool bchanged)
{
    if (!bchanged)
        resetEntry(2, true);
}

void OTFCharacterRangesModel::resetU3(bool bchanged)
{
    if (!bchanged)
        resetEntry(3, true);
}

void OTFCharacterRangesModel::resetC0(bool bchanged)
{
    if (!bchanged)
        resetEntry(4, true);
}

void OTFCharacterRangesModel::resetC1(bool bchanged)
{
    if (!bchanged)
        resetEntry(5, true);
}

// ---------------------------------------------------------------- texts

bool OTFCharacterRangesModel::checkedAt(int row) const
{
    if (!fileRanges)
        return false;
    const int bit = rangeList.ibitAt(row);
    return os2RangeBit(&modelRanges, bit) != os2RangeBit(fileRanges, bit);
}

QString OTFCharacterRangesModel::bitNameAt(int row) const
{
    const RangeInfo &e = rangeList.entryAt(row);
    return rangeList.isUnicodeRow(row) ? tr("Unicode Bit %1").arg(e.bitNumber)
                                       : tr("Code Page Bit %1").arg(e.bitNumber);
}

QString OTFCharacterRangesModel::rangeNameAt(int row) const
{
    const RangeInfo &e = rangeList.entryAt(row);
    if (rangeList.isUnicodeRow(row))
        return e.rangeText;
    if (e.rangeText.isEmpty())
        return QString();
    // When Unicode rows are listed too, the column is headed Range and the number needs its
    // prefix; in a pure code-page table the heading already says Code Page.
    if (rangeList.numUnicodeEntries > 0)
        return tr("Code Page %1").arg(e.rangeText);
    return QStringLiteral("%1").arg(e.rangeText);
}

QString OTFCharacterRangesModel::rangeStatusAt(int row) const
{
    const RangeInfo &e = rangeList.entryAt(row);
    if (rangeList.isUnicodeRow(row)) {
        if (e.tableRow < 0 || size_t(e.tableRow) >= unicodeRanges.size())
            return tr("not available");
        const NEW_UNICODE_RANGES &r = unicodeRanges[size_t(e.tableRow)];
        // For this bit only the number of mapped codes is given. The test comes before the one on
        // numAssignedUnicodes, so the number is shown even if that count is 0.
        if (r.bitnumber == 57)
            return tr("%1 codes mapped").arg(r.NumUnicodesMapped);
        if (r.numAssignedUnicodes <= 0)
            return tr("not available");
        return tr("%1 of %2 codes mapped").arg(r.NumUnicodesMapped).arg(r.numAssignedUnicodes);
    }
    // The count arrays hold the 64 code-page bits, so they take the row's own bit number, not the
    // combined one from ibitAt. With 200 codes found and 256 expected the text reads 200 of 256
    // codes mapped.
    const int b = e.bitNumber;
    if (numCodesExpected[b] == 0)
        return tr("not available");
    return tr("%1 of %2 codes mapped").arg(numCodesFound[b]).arg(numCodesExpected[b]);
}

// ---------------------------------------------------------------- item model

QVariant OTFCharacterRangesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() >= 4 || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return bitNameAt(row);
        case 1: return rangeNameAt(row);
        case 2: return rangeStatusAt(row);
        default: return rangeList.entryAt(row).description;
        }
    case Qt::ForegroundRole:
        if (index.column() == 0)
            return QBrush(checkedAt(row) ? QColor(Qt::red) : QColor(Qt::black));
        break;
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return os2RangeBit(&modelRanges, rangeList.ibitAt(row)) ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return QVariant();
}

bool OTFCharacterRangesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() >= rowCount() ||
        role != Qt::CheckStateRole)
        return false;
    const bool on = value.toInt() == int(Qt::Checked);
    // Signals go out only if os2ChangeRangeBit reports a change. rangesEdited is emitted nowhere
    // else in the model, so resets and updateModel do not start the page's checkEntriesE; by the
    // time that runs, modelRanges holds the new bit.
    if (os2ChangeRangeBit(&modelRanges, rangeList.ibitAt(index.row()), on ? 1 : 0)) {
        updateValues();
        emit rangesEdited();
    }
    return true;
}

QVariant OTFCharacterRangesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("Bit");
    case 1: return rangeList.numUnicodeEntries > 0 ? tr("Range") : tr("Code Page");
    case 2: return tr("Status");
    case 3: return tr("Description");
    default: return QVariant();
    }
}

Qt::ItemFlags OTFCharacterRangesModel::flags(const QModelIndex &index) const
{
    // Items can be ticked but not selected; columns 1 to 3 get no flags and are for reading only.
    if (index.isValid() && index.model() == this && index.column() == 0 && index.row() < rowCount())
        return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}
