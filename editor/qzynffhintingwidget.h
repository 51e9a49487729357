// The page of the glyph hinting switch: one button that turns the glyph's
// autohinting mark on or off and one that makes the glyph leave its
// original hints; the tool sets both texts (what the button will do).
#pragma once
#include "qzynff.h"
#include "qzynfunctionwidget.h"
#include "ui_qzynffhintingsetup.h"

class QZYNffHintingWidget : public QZYNFunctionWidget<Ui::QZYNffHintingSetup>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffHintingWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffHintingWidget() override;

    // Bit 0x1 enables the autohinting button, bit 0x2 the original-hints one.
    void setENABLED(int flags) override;

public slots:
    void setAutohintText(const QString &text);
    void setOrighintText(const QString &text);
};
