/*
 * Loads the reference table, marks in it the code points of a font and serves it as a two-level
 * tree, scripts above languages. The tree reads the table through scripts, a filtered list of
 * indices that updateScriptList rebuilds after a check or a change of the show switches; a row
 * number is therefore a place in that list, not in the table. Comparing the missing code points
 * with MaxFaulty gives the levels behind filter, colours and status texts. Without a check the
 * level is 0, and the selection methods give only headings and empty sets.
 */
#include "qzynunicodelanguagemodel.h"

#include <QBrush>
#include <QColor>

namespace {

// Takes the levels of supportLevel; 0, no check yet, falls through to gray.
QBrush levelBrush(int level)
{
    switch (level) {
    case 1: return QBrush(QColor(Qt::red));
    case 2: return QBrush(QColor(Qt::yellow));
    case 3: return QBrush(QColor(Qt::green));
    default: return QBrush(QColor(Qt::gray));
    }
}

// A code point as text: a surrogate pair above U+FFFF.
QString codeText(int32_t code)
{
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

// The most missing code points one text lists.
const int32_t MaxListed = 0x7FFFFFF;

} // namespace

QZYNUnicodeLanguageModel::QZYNUnicodeLanguageModel(QObject *parent) : QAbstractItemModel(parent)
{
    // Null codes load the table without a check, so the tree can list its scripts and languages
    // before a font is known.
    resetLanguageSupport(nullptr, 0);
    updateScriptList();
}

QZYNUnicodeLanguageModel::~QZYNUnicodeLanguageModel()
{
    free_ScriptIndexTable(&scriptTable);
}

// ---------------------------------------------------------------- tree

QModelIndex QZYNUnicodeLanguageModel::index(int row, int column, const QModelIndex &parent) const
{
    // The internal id holds the parent's row, or -1 for a script. Two levels need no more: the
    // third language of script row 5 is row 2 with id 5. Ranges are not tested here but in data
    // and the lookups below.
    return createIndex(row, column, quintptr(parent.isValid() ? parent.row() : -1));
}

QModelIndex QZYNUnicodeLanguageModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || int(child.internalId()) == -1)
        return QModelIndex();
    // A parent is a script, so it gets the -1 mark itself, and column 0, the only column rowCount
    // gives children to.
    return createIndex(int(child.internalId()), 0, quintptr(-1));
}

int QZYNUnicodeLanguageModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(scripts.size());
    // Only a script row's first column has the languages as children.
    if (parent.parent().isValid() || parent.column() != 0)
        return 0;
    if (parent.row() < 0 || size_t(parent.row()) >= scripts.size())
        return 0;
    return int(scripts[size_t(parent.row())].languages.size());
}

int QZYNUnicodeLanguageModel::columnCount(const QModelIndex &) const
{
    return 2;
}

const ScriptLanguageTable *QZYNUnicodeLanguageModel::scriptAt(const QModelIndex &index) const
{
    if (!scriptTable || !index.isValid() || index.model() != this)
        return nullptr;
    // Serves both levels: a script's own row, or for a language the script row kept in its id.
    // Either is a place in scripts, which leads on to the table index.
    const int row = int(index.internalId()) == -1 ? index.row() : int(index.internalId());
    if (row < 0 || size_t(row) >= scripts.size())
        return nullptr;
    return &scriptTable->ScriLangTab[scripts[size_t(row)].script];
}

const LANGUAGE_TABLE *QZYNUnicodeLanguageModel::languageAt(const QModelIndex &index) const
{
    const ScriptLanguageTable *script = scriptAt(index);
    if (!script || int(index.internalId()) == -1)
        return nullptr;
    // scriptAt has already tested this id against scripts, so only the language row is left to
    // check.
    const ScriptInfo &info = scripts[size_t(index.internalId())];
    if (index.row() < 0 || size_t(index.row()) >= info.languages.size())
        return nullptr;
    return &script->langtab[info.languages[size_t(index.row())]];
}

QVariant QZYNUnicodeLanguageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const QModelIndex parent = index.parent();
    // Indexes kept from before a reset may lie past the present rows, since a filter can shorten
    // either level.
    if (index.column() >= columnCount(parent) || index.row() >= rowCount(parent))
        return QVariant();
    if (parent.isValid()) {
        const LANGUAGE_TABLE *language = languageAt(index);
        return language ? languageData(*language, index.column(), role) : QVariant();
    }
    const ScriptLanguageTable *script = scriptAt(index);
    return script ? scriptData(*script, index.column(), role) : QVariant();
}

QVariant QZYNUnicodeLanguageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    if (section == 0)
        return tr("Script / Language");
    if (section == 1)
        return tr("Status");
    return QVariant();
}

// ---------------------------------------------------------------- support

void QZYNUnicodeLanguageModel::resetLanguageSupport(const int32_t *codes, int32_t count)
{
    // The marks of a check go into the table itself, so each check starts from a newly made one.
    // The entries of scripts are neither cleared nor rebuilt here and no view is told; the caller
    // has to do both, as checkLanguageSupport does.
    free_ScriptIndexTable(&scriptTable);
    scriptTable = init_sprachen();
    supportChecked = false;
    // Null codes or a count of 0 leave supportChecked false: an empty font counts as not checked,
    // not as one that lacks everything.
    if (scriptTable && codes && count != 0) {
        fill_statistic_flag(scriptTable, codes, count);
        supportChecked = true;
    }
}

void QZYNUnicodeLanguageModel::checkLanguageSupport(const int32_t *codes, int32_t count)
{
    // The rows index the table that is rebuilt here: the views let go first.
    beginResetModel();
    scripts.clear();
    resetLanguageSupport(codes, count);
    endResetModel();
    // Called after endResetModel because it opens a reset of its own; until then the model has no
    // rows.
    updateScriptList();
}

void QZYNUnicodeLanguageModel::showSupportLevels(bool missingScripts, bool missingLanguages, bool faultyLanguages,
                                                 bool completeLanguages)
{
    // A reset makes a tree view drop its expanded rows and selection, so unchanged switches must
    // not cause one.
    if (missingScripts == showMissingScripts && missingLanguages == showMissingLanguages &&
        faultyLanguages == showFaultyLanguages && completeLanguages == showCompleteLanguages)
        return;
    showMissingScripts = missingScripts;
    showMissingLanguages = missingLanguages;
    showFaultyLanguages = faultyLanguages;
    showCompleteLanguages = completeLanguages;
    updateScriptList();
}

// Rebuilds the shown rows from the table and the four switches. Without a check every language is
// taken, and a switch matters only for a script without languages. With a null table the list
// stays empty.
void QZYNUnicodeLanguageModel::updateScriptList()
{
    beginResetModel();
    scripts.clear();
    for (int32_t i = 0; scriptTable && i < scriptTable->number_of_scripts; ++i) {
        const ScriptLanguageTable &script = scriptTable->ScriLangTab[i];
        ScriptInfo info;
        info.script = i;
        int32_t missing = 0;
        for (int32_t k = 0; k < script.number_of_languages; ++k) {
            const int32_t m = missingOf(script.langtab[k]);
            bool take = true;
            if (supportChecked) {
                if (m > MaxFaulty) {
                    // Counted whether or not the language is shown, so hiding missing languages
                    // does not change which scripts count as missing. With 0, 4 and 35 code points
                    // missing in three languages and the faulty ones hidden, the list becomes 0
                    // and 2, missing is 1, and the script stays for its children.
                    ++missing;
                    take = showMissingLanguages;
                } else if (m <= 0) {
                    take = showCompleteLanguages;
                } else {
                    take = showFaultyLanguages;
                }
            }
            if (take)
                info.languages.push_back(k);
        }
        // A script whose languages are all missing (or that has none) is a
        // missing script: it stays by its own switch, children or not.
        const bool stays = missing == script.number_of_languages ? showMissingScripts : !info.languages.empty();
        if (stays)
            scripts.push_back(info);
    }
    endResetModel();
}

// Counts over all languages of the table entry, hidden ones too, so the filter does not alter a
// script's level or status text.
int QZYNUnicodeLanguageModel::supportLevel(const ScriptLanguageTable &script, int32_t *complete, int32_t *missing,
                                           int32_t *total) const
{
    if (!supportChecked)
        return 0;
    int32_t c = 0, m = 0;
    for (int32_t k = 0; k < script.number_of_languages; ++k) {
        const int32_t n = missingOf(script.langtab[k]);
        if (n <= 0)
            ++c;
        else if (n > MaxFaulty)
            ++m;
    }
    if (complete)
        *complete += c;
    if (missing)
        *missing += m;
    if (total)
        *total += script.number_of_languages;
    // One complete language is enough for 3, however many others are missing; 2 needs one that is
    // at least faulty. A script without languages has c and m at 0 and ends at 1, in line with
    // updateScriptList.
    if (c > 0)
        return 3;
    if (m < script.number_of_languages)
        return 2;
    return 1;
}

int QZYNUnicodeLanguageModel::supportLevel(const LANGUAGE_TABLE &language) const
{
    if (!supportChecked)
        return 0;
    const int32_t n = missingOf(language);
    // The limit itself is still faulty: 20 missing gives 2, 21 gives 1.
    if (n > MaxFaulty)
        return 1;
    return n <= 0 ? 3 : 2;
}

bool QZYNUnicodeLanguageModel::checked(int32_t *complete, int32_t *missing, int32_t *total) const
{
    int32_t c = 0, m = 0, t = 0;
    // supportLevel adds to its counters, so the same three variables gather the sums over all
    // scripts. Without a check they stay 0 and the result is false.
    if (supportChecked && scriptTable)
        for (int32_t i = 0; i < scriptTable->number_of_scripts; ++i)
            supportLevel(scriptTable->ScriLangTab[i], &c, &m, &t);
    if (complete)
        *complete = c;
    if (missing)
        *missing = m;
    if (total)
        *total = t;
    return supportChecked;
}

QVariant QZYNUnicodeLanguageModel::languageData(const LANGUAGE_TABLE &language, int column, int role) const
{
    if (role == Qt::BackgroundRole)
        return levelBrush(supportLevel(language));
    if (role != Qt::DisplayRole)
        return QVariant();
    if (column == 0)
        return QString::fromLatin1(language.language);
    if (!supportChecked)
        return tr("not available");
    const int32_t found = language.number_of_unicodes_found_in_array;
    const int32_t needed = language.number_of_unicodes;
    // 47 of 50 gives 94.0; a language that needs no code points counts as 100 and avoids the
    // division by zero.
    const double share = needed > 0 ? double(found) / double(needed) * 100.0 : 100.0;
    return tr("%1 of %2 unicodes mapped (%3%)").arg(found).arg(needed).arg(share, 0, 'f', 1);
}

QVariant QZYNUnicodeLanguageModel::scriptData(const ScriptLanguageTable &script, int column, int role) const
{
    int32_t complete = 0, missing = 0;
    const int level = supportLevel(script, &complete, &missing, nullptr);
    if (role == Qt::BackgroundRole)
        return levelBrush(level);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (column == 0)
        return QString::fromLatin1(script.script_name);
    switch (level) {
    case 1: return tr("all of %1 languages missing").arg(script.number_of_languages);
    case 2:
        // Level 2 means that no language is complete, so those not missing are all faulty: 5
        // languages with 2 missing read as 3 of 5.
        return tr("%1 of %2 languages faulty")
            .arg(script.number_of_languages - missing)
            .arg(script.number_of_languages);
    case 3: return tr("%1 of %2 languages complete").arg(complete).arg(script.number_of_languages);
    default: return tr("not available");
    }
}

// ---------------------------------------------------------------- selection

QString QZYNUnicodeLanguageModel::existingUnicodesText(const QItemSelection &selection) const
{
    const QModelIndexList indexes = selection.indexes();
    if (indexes.isEmpty())
        return tr("Unicode Glyph Mapping: .../...");
    // Only the first selected index counts. The names are fetched from column 0, so a selection in
    // the status column gives the same heading.
    const QModelIndex first = indexes.first();
    const QModelIndex parent = first.parent();
    if (parent.isValid())
        return QStringLiteral("Unicode Glyph Mapping: %1/%2")
            .arg(data(index(parent.row(), 0)).toString(), data(index(first.row(), 0, parent)).toString());
    return QStringLiteral("Unicode Glyph Mapping: %1/...").arg(data(index(first.row(), 0)).toString());
}

QString QZYNUnicodeLanguageModel::missingUnicodesText(const QItemSelection &selection) const
{
    QString text = existingUnicodesText(selection);
    const QModelIndexList indexes = selection.indexes();
    // A script row keeps the plain heading; code points are listed for a language only.
    if (!supportChecked || !scriptTable || indexes.isEmpty() || !indexes.first().parent().isValid())
        return text;
    const LANGUAGE_TABLE *language = languageAt(indexes.first());
    if (!language)
        return text;
    const int32_t missing = missingOf(*language);
    if (missing == 0) {
        text += tr("\nAll unicodes mapped, this language is fully supported.");
        return text;
    }
    text += tr("\nMissing unicodes:");
    int32_t listed = 0;
    for (int32_t k = 0; k < language->number_of_unicodes && listed < MaxListed; ++k) {
        if (language->found_in_array[k])
            continue;
        const int32_t code = language->unicodes[k];
        // Short codes are padded to four digits, 0x41 to 0041, while 0x1F600 keeps its five.
        // Passing the three texts in one arg call keeps a percent sign among them from being read
        // as a place marker.
        text += QStringLiteral("\n0x%1 '%2' (%3)")
                    .arg(QString::number(uint32_t(code), 16).rightJustified(4, QLatin1Char('0')), codeText(code),
                         QString::fromLatin1(unicode2name(code)));
        ++listed;
    }
    if (missing > MaxListed)
        text += tr("\n... (%1 more)").arg(missing - MaxListed);
    return text;
}

zynselection<uint32_t> QZYNUnicodeLanguageModel::existingUnicodes(const QItemSelection &selection) const
{
    zynselection<uint32_t> set;
    const QModelIndexList indexes = selection.indexes();
    if (supportChecked && scriptTable && !indexes.isEmpty())
        selectExistingUnicodes(indexes.first(), set);
    return set;
}

// Adds to the set without emptying it, which lets a script gather its languages by recursion. It
// does not test supportChecked; existingUnicodes does that first.
void QZYNUnicodeLanguageModel::selectExistingUnicodes(const QModelIndex &index, zynselection<uint32_t> &set) const
{
    if (!index.isValid())
        return;
    if (index.parent().isValid()) {
        const LANGUAGE_TABLE *language = languageAt(index);
        if (!language)
            return;
        auto &ranges = set.rangeArray();
        // Each mapped code point enters as a range with equal ends, 0x41 as (0x41, 0x41);
        // fix_ranges follows these direct appends.
        for (int32_t k = 0; k < language->number_of_unicodes; ++k)
            if (language->found_in_array[k])
                ranges.emplace_back(uint32_t(language->unicodes[k]), uint32_t(language->unicodes[k]));
        set.fix_ranges();
        return;
    }
    // Taken up again in column 0, as rowCount reports no children for the status column. Only
    // shown languages are rows, so those hidden by the switches add nothing.
    const QModelIndex script = this->index(index.row(), 0);
    const int n = rowCount(script);
    for (int k = 0; k < n; ++k)
        selectExistingUnicodes(this->index(k, 0, script), set);
}
