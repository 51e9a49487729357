// The construction tool's page: the shape (triangle, rectangle, polygon,
// star, circle, ellipse, ids 1 to 6 of a button group) and the corner and
// point counts of polygon and star (0 to 255); the drag's coordinates and
// the equal-sides switch are kept as they come. The execute button is
// hidden: a drag on the canvas builds the shape.
#pragma once
#include "foldparaminit.h"
#include "qzynff.h"
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynffconstructsetup.h"

class QButtonGroup;
class QZYNValidator;

class QZYNffConstructParamWidget : public QZYNParameterWidget<Ui::QZYNffConstructSetup, ConstructParam>, public QZYNff
{
    Q_OBJECT
public:
    // The type of the corner and star point counts; the settings read them against it too.
    static constexpr QZYNValueType CountField{5, 1, 0};
    explicit QZYNffConstructParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffConstructParamWidget() override;

    void tellP(const ConstructParam &p) override;
    void getP(ConstructParam &p) override;
    void setP(const ConstructParam &p) override;

signals:
    void parameterChanged(const ConstructParam &p);

public slots:
    void setParameter(const ConstructParam &p);

private:
    QZYNValidator *m_validator = nullptr;
    QButtonGroup *m_group = nullptr;
    ConstructParam m_kept;
};
