// The Language page of the consistency checker: which scripts, languages
// and character sets the font's Unicode mapping supports. Check lets the
// language model mark the font's code points; the tree shows each language's
// share and each script's verdict in colour, four boxes hide classes of
// rows; a selected row shows its mapped glyphs in the grid and its missing
// code points in the list below; the status table, the grid and the missing
// list can be printed. The page writes nothing into the font; a change of
// the font's 'cmap' takes it back to the unchecked state.
#pragma once
#include "otfdisplay.h"
#include "ui_otfcheckerlanguage.h"

class QZYNUnicodeLanguageModel;
class QZYNffOTF;

class OTFCheckerLanguage : public OTFDisplay, public Ui::OTFCheckerLanguage
{
    Q_OBJECT
public:
    explicit OTFCheckerLanguage(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerLanguage() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    bool calcLanguages();
    void resetFontWidget();

    QZYNUnicodeLanguageModel *languageModel() const { return model; }
    // The status table Print Status ... lays out.
    QString languagesReport() const;

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void checkLanguages();
    void uncheckLanguages();
    void watchFormat() override;
    void printLanguages();
    void printGlyphMapping();
    void printMissingGlyphs();
    void updateSelectionInfo();
    void updateSupportLevelsShown();

private:
    QZYNUnicodeLanguageModel *model = nullptr;
};
