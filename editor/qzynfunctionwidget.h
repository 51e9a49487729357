// A glyph tool page over a form Ui without a parameter record (the base of
// pages such as the hinting and history docks).
#pragma once
#include "qzynfunctionwidgetbase.h"

template <class Ui> class QZYNFunctionWidget : public QZYNFunctionWidgetBase
{
public:
    explicit QZYNFunctionWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QZYNFunctionWidgetBase(parent, flags)
    {
        ui.setupUi(this);
    }
    ~QZYNFunctionWidget() override = default;

    Ui ui;
};
