// The background glyph tool's page: "Show Background Glyph", the font and
// glyph (by number, code or preview; locked while matched with the edited
// glyph), the alignment with its offset in units of the background font,
// and the display options of the background glyph.
#pragma once
#include "qzynff.h"
#include "qzynfffunccharbkgparam.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffcharbkgsetup.h"

class QButtonGroup;
class QZYNCharSettingsMediator;
class QZYNffCharSelector;
class QZYNValidator;

class QZYNffCharBkgParamWidget : public QZYNParameterWidget<Ui::QZYNffCharBkgSetup, QZYNffFuncCharBkgParam>,
                                 public QZYNff
{
    Q_OBJECT
public:
    // The type of the offset fields; the settings read them against it too.
    static constexpr QZYNValueType OffsetField{13, 1, 0};
    using P = QZYNffFuncCharBkgParam;

    explicit QZYNffCharBkgParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffCharBkgParamWidget() override;

    void setENABLED(int flags) override;
    void tellP(const P &p) override;
    void getP(P &p) override;
    void setP(const P &p) override;

    void changeShowflags(int flags);
    int showflags() const;
    QZYNffCharSelector *selector() const { return m_selector; }

signals:
    void parameterChanged(const QZYNffFuncCharBkgParam &p);

public slots:
    void updateAscDscWidgets(QZYNffFile *file, uint fontIndex);
    void onDxyEditFinished();
    void onPosIdChanged(int id);
    void setParameter(const QZYNffFuncCharBkgParam &p);

private:
    void showOffsets(int id);

    QZYNValidator *m_validator = nullptr;
    QZYNCharSettingsMediator *m_mediator = nullptr;
    QZYNffCharSelector *m_selector = nullptr;
    QButtonGroup *m_group = nullptr;
    int m_offsets[2 * QZYNffFuncCharBkgParam::Alignments] = {};
    int m_showflags = 0;
};
