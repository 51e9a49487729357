// The base of a tool window that copies one glyph from a source font to a
// target glyph of a target font: two glyph selectors over a form with a
// source and a target group; the target follows the source on request (same
// font, same glyph); the copy button is enabled only while both selections
// are valid; the window geometry is kept. The copy itself, apply(), belongs
// to a concrete tool window, which reads the options "Copy Instructions",
// "Save Target Font after Copy" and the supersede choice.
#pragma once
#include "qzynffdisplay.h"
#include "ui_qzynffcharcopytool.h"

class QZYNffCharSelector;

class QZYNffCharCopyTool : public QZYNffDisplay, public Ui::QZYNffCharCopyTool
{
    Q_OBJECT
public:
    explicit QZYNffCharCopyTool(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QZYNffCharCopyTool() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffCharSelector *sourceSelector = nullptr;
    QZYNffCharSelector *targetSelector = nullptr;

public slots:
    virtual void apply() = 0;
    virtual void updateUi();
    void fitTargetToSourceFont(bool bfit);
    void fitTargetToSourceChar(bool bfit);
    void fitTargetToSourceChar();
    void checkTargetToSourceChar();
    void updateSupersedeMode(bool bsupersede);
};
