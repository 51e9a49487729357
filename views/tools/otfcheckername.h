// The Name page of the consistency checker: the records of the font's
// 'name' table in a table (attributes, string reaching the right edge), the
// selected record's description and guideline verdict below, Reset and
// Apply for the strings the user typed. The name model does the checking,
// the writing and the watching of the font.
#pragma once
#include "otfdisplay.h"
#include "otfnamemodel.h"
#include "ui_otfcheckername.h"

class QZYNffOTF;

class OTFCheckerName : public OTFDisplay, public Ui_OTFCheckerName
{
    Q_OBJECT
public:
    explicit OTFCheckerName(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCheckerName() override;

    OTFNameModel &model() { return nameModel; }
    void updateNameViewSize();

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
    void resetNames();
    void applyNames();
    void updateNameLabels();
    void setApplyEnabled(bool enable);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    OTFNameModel nameModel;
};
