// The Header page of the consistency checker: three groups of header values
// (Weight and Style; Font Metrics; Italic Angle), each checked against the
// reference the user chooses. Check shows the values that follow from the
// reference in red as pending values of the edits, a click on a value drops it, Apply writes the rest into the font
// and Uncheck drops them all.
#pragma once
#include <initializer_list>

#include "otfdisplay.h"
#include "ui_otfcheckerhead.h"

class QZYNffOTF;

class OTFCheckerHead : public OTFDisplay, public Ui::OTFCheckerHead
{
    Q_OBJECT
public:
    explicit OTFCheckerHead(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerHead() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    // The references: wsUse 0 macStyle, 1 fsSelection, 2 usWeightClass;
    // fmUse 0 hhea, 1 typo, 2 win entries, plus 3 with the font box;
    // itUse 0 'post', 1 'CFF ' angle; -1 when no button is checked.
    int wsUse() const;
    int fmUse() const;
    int itUse() const;
    void setWsUse(int use);
    void setFmUse(int use);
    void setItUse(int use);

    // The expected usWeightClass of a stored one: rounded to hundreds, 100 to 900.
    static int roundedWeightClass(int weight);
    // The caret slope (rise, run) of an italic angle in degrees: the rise
    // from the ascender, or the run from unitsPerEm when flatter than 45
    // degrees (2048 for a missing value).
    static void caretSlope(double angle, int ascender, int unitsPerEm, int &rise, int &run);

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void applyFm();
    void applyIt();
    void applyWs();
    void checkFm();
    void checkIt();
    void checkWs();
    void uncheckFm();
    void uncheckIt();
    void uncheckWs();
    void resetFsSelectionDescription(bool bchange);
    void resetMacStyleDescription(bool bchange);
    void resetUsWeightClassDescription(bool bchange);
    void resetFsSelectionItalicDescription(bool bchange);
    void resetMacStyleItalicDescription(bool bchange);

private:
    void plugInNodes(bool plug);
    QString resultMessage(int count, std::initializer_list<const char *> tables);
    int storedINumber(const char *path);
    bool checkEdit(QZYNffXLineEdit *edit, const QString &text);
    bool checkEdit(QZYNffXLineEdit *edit, int value);
    void metricEdits(QZYNffXLineEdit **out);
    void italicEdits(QZYNffXLineEdit **out);
    void uncheckEdits(QZYNffXLineEdit *const *edits, int count, bool apply);
};
