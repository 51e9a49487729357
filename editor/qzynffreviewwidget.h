// The page of the review of changes: Previous and Next changed glyph, Undo
// and Redo of the shown glyph (their texts name the step), Revert to Saved,
// Clear Undo Stack, Revert All and Clear All, each enabled by its bit of the
// tool's action flags.
#pragma once
#include "qzynff.h"
#include "qzynfunctionwidget.h"
#include "ui_qzynffreviewsetup.h"

class QZYNffReviewWidget : public QZYNFunctionWidget<Ui::QZYNffReviewSetup>, public QZYNff
{
    Q_OBJECT
public:
    // The flag bits of the buttons, in the order of the page.
    enum Flags { Previous = 0x01, Next = 0x02, Undo = 0x04, Redo = 0x08, Revert = 0x10, Clear = 0x20,
                 RevertAll = 0x40, ClearAll = 0x80 };

    explicit QZYNffReviewWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffReviewWidget() override;

    void setENABLED(int flags) override;

public slots:
    void setUndoText(const QString &text);
    void setRedoText(const QString &text);
};
