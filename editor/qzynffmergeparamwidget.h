// The Merge tool's page and dialog: the source glyph (open font file, font
// index, glyph), the placement rule, the vertical offset, the numeric
// position and whether the base keeps its advance width. As a page it shows
// "Execute Merge", as the tool's modal dialog Ok and Cancel.
#pragma once
#include <QButtonGroup>

#include "qzynff.h"
#include "qzynfffunccharmergeparameter.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffmergesetup.h"

class QZYNffCharSelector;
class QZYNValidator;

class QZYNffMergeParamWidget : public QZYNParameterWidget<Ui::QZYNffMergeSetup, QZYNffFuncCharMergeParameter>,
                               public QZYNff
{
    Q_OBJECT
public:
    // The type of the offset and position fields; the settings read them against it too.
    static constexpr QZYNValueType NumberField{6, 1, 0};
    explicit QZYNffMergeParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffMergeParamWidget() override;

    // Shows the Execute button (page) or the Ok and Cancel buttons (dialog).
    void setDialogUi(bool dialog);
    void tellP(const QZYNffFuncCharMergeParameter &p) override;
    void getP(QZYNffFuncCharMergeParameter &p) override;
    void setP(const QZYNffFuncCharMergeParameter &p) override;

    QZYNffCharSelector *selector() const { return m_selector; }

signals:
    void parameterChanged(const QZYNffFuncCharMergeParameter &p);

public slots:
    void setParameter(const QZYNffFuncCharMergeParameter &p);

private slots:
    // Around the selector's refill of the font box when the open files
    // change: the refill's own choice of a font is not told, and the source
    // last told by the tool is shown again afterwards.
    void beginFileRefill();
    void endFileRefill();
    void selectorGidChanged();

private:
    bool m_refilling = false;
    bool m_told = false;
    QZYNffFuncCharMergeParameter m_last{};
    QZYNValidator *m_validator = nullptr;
    QButtonGroup *m_group = nullptr;
    QZYNffCharSelector *m_selector = nullptr;
};
