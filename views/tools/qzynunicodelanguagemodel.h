// The language support table of the checker's Language page: the library's
// reference table of scripts and their languages and character sets, each
// with the code points it needs. A check marks the code points a font maps;
// the tree then shows per language how many it has and per script how many
// languages are complete (nothing missing), faulty (1 to 20 missing) or
// missing (more than 20), each in its colour, and hides the classes the
// page asks to hide. For a selected row it gives the heading, the missing
// code points and the mapped ones for the glyph grid.
#pragma once
#include <QAbstractItemModel>
#include <QItemSelection>
#include <cstdint>
#include <vector>

#include "sprachen.h"
#include "zynselection.h"

class QZYNUnicodeLanguageModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct ScriptInfo
    {
        std::vector<int32_t> languages; // shown languages: indices into langtab
        int32_t script = 0;             // index into ScriLangTab
    };

    // A language with more missing code points than this is missing.
    enum { MaxFaulty = 20 };

    explicit QZYNUnicodeLanguageModel(QObject *parent = nullptr);
    ~QZYNUnicodeLanguageModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void resetLanguageSupport(const int32_t *codes, int32_t count);
    void checkLanguageSupport(const int32_t *codes, int32_t count);
    void showSupportLevels(bool missingScripts, bool missingLanguages, bool faultyLanguages, bool completeLanguages);
    void updateScriptList();

    // 0 without a check, 1 missing, 2 faulty, 3 complete; the counters are
    // added to where given.
    int supportLevel(const ScriptLanguageTable &script, int32_t *complete, int32_t *missing, int32_t *total) const;
    int supportLevel(const LANGUAGE_TABLE &language) const;
    bool checked(int32_t *complete = nullptr, int32_t *missing = nullptr, int32_t *total = nullptr) const;

    QVariant scriptData(const ScriptLanguageTable &script, int column, int role) const;
    QVariant languageData(const LANGUAGE_TABLE &language, int column, int role) const;

    QString existingUnicodesText(const QItemSelection &selection) const;
    QString missingUnicodesText(const QItemSelection &selection) const;
    zynselection<uint32_t> existingUnicodes(const QItemSelection &selection) const;
    void selectExistingUnicodes(const QModelIndex &index, zynselection<uint32_t> &set) const;

    const ScriptIndexTable *table() const { return scriptTable; }

private:
    static int32_t missingOf(const LANGUAGE_TABLE &language)
    {
        return language.number_of_unicodes - language.number_of_unicodes_found_in_array;
    }
    // The language or script of a valid index of this model, else null.
    const LANGUAGE_TABLE *languageAt(const QModelIndex &index) const;
    const ScriptLanguageTable *scriptAt(const QModelIndex &index) const;

    ScriptIndexTable *scriptTable = nullptr;
    bool supportChecked = false;
    bool showMissingScripts = true;
    bool showMissingLanguages = true;
    bool showFaultyLanguages = true;
    bool showCompleteLanguages = true;
    std::vector<ScriptInfo> scripts;
};
