// The consistency checker: a tool window on one font of an opened font
// file that examines the font page by page. It hands the font and the font
// index of its TTC selector to every page in tab order; the pages hold the
// node handles and share one protocol (bind, Check, drop single values,
// Apply, Uncheck, follow the font).
#pragma once
#include "otfdisplay.h"
#include "ui_otfchecker.h"

class QZYNffFile;
class QZYNffOTF;

class OTFChecker : public OTFDisplay, public Ui::OTFChecker
{
    Q_OBJECT
public:
    explicit OTFChecker(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFChecker() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

signals:
    // A glyph taken from a page (the Language page's grid), for the browser
    // to open.
    void takeNode(QZYNffFile *pff, const char *path);

public slots:
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int fontindex);
};
