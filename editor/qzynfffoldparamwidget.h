// The Mirror and Fold tool's page: three mirror and eight fold modes as
// radio buttons whose ids in their group are the modes 1 to 11; a mode
// without a button shows no change, and the page reports its checked one.
#pragma once
#include <QButtonGroup>

#include "foldparaminit.h"
#include "qzynff.h"
#include "qzynparameterwidget.h"
#include "ui_qzynfffoldsetup.h"

class QZYNffFoldParamWidget : public QZYNParameterWidget<Ui::QZYNFoldSetup, int>, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffFoldParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffFoldParamWidget() override;

    void tellP(const int &mode) override;
    void getP(int &mode) override;
    void setP(const int &mode) override;

    QButtonGroup &buttonGroup() { return m_group; }

signals:
    void parameterChanged(const int &mode);

public slots:
    void setParameter(const int &mode);

private:
    QButtonGroup m_group;
};
