// The base of the transformation forms: the matrix and transform flags
// shown, the validators of translation fields (no decimals) and of matrix
// factors (six significant digits), and the binding to one transformation
// tool, with which the form keeps matrix, flags and executability in step.
#pragma once
#include <QPointer>
#include <QTransform>

#include "qzynff.h"
#include "qzynfffuncchartransform.h"
#include "qzynfunctionwidgetbase.h"

class QLabel;
class QZYNValidator;

class QZYNffTransformWidget : public QZYNFunctionWidgetBase, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffTransformWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffTransformWidget() override;

    const QTransform &matrix() const { return m_matrix; }
    int flags() const { return m_flags; }
    QZYNffFuncCharTransform *function() const { return m_function; }

    // Binds the form to a tool (null: to none), unbinding it from the last.
    void setFunction(QZYNffFuncCharTransform *function);

    // Elements equal to within 1e-12 of their size count as unchanged.
    virtual bool changeMatrix(const QTransform &m);
    virtual bool changeFlags(int flags);
    virtual void setEXEC(int enable);
    virtual void setRSET(bool enable);
    virtual void updateMatrixUi();
    virtual void updateFlagsUi();

signals:
    void matrixChanged(const QTransform &matrix);
    void flagsChanged(int flags);

public slots:
    void connectFunction(bool bconnect);
    void setMatrix(const QTransform &matrix);
    void setFlags(int flags);
    void resetMatrix();
    void enableExecute(int enable);
    void enableReset(bool enable);

protected:
    // A formula label in a fixed-pitch face, chosen by its style hint
    // whatever families are installed.
    static void setFormulaFont(QLabel *label, double pointSize = 0);
    // A scene matrix of the bound tool in glyph units (unchanged without a
    // tool).
    QTransform glyphMatrix(const QTransform &sceneMatrix) const;

    QTransform m_matrix;
    int m_flags = 0;
    QZYNValidator *m_shiftValidator = nullptr;
    QZYNValidator *m_factorValidator = nullptr;
    QPointer<QZYNffFuncCharTransform> m_function;
};
