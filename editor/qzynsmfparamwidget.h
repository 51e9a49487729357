// The SMF navigator's page: the edited glyph's SMF character in a small view
// with its current element in red, the element's number and name, buttons
// stepping through the elements, the previous and next glyph of the font
// that uses the current element (without SMF character: that has SMF data
// at all) with buttons loading them, and the glyph's Unihan information.
#pragma once
#include "qzynff.h"
#include "qzynfffuncsmfparameter.h"
#include "qzynparameterwidget.h"
#include "qzynvalidator.h"
#include "ui_qzynsmfparametersetup.h"

class QZYNGraphicsEditorScene;
class QZYNSmfItem;

class QZYNSmfParamWidget : public QZYNParameterWidget<Ui::QZYNSmfParameterSetup, QZYNffFuncSmfParameter>,
                           public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNSmfParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNSmfParamWidget() override;

    void tellP(const QZYNffFuncSmfParameter &p) override;
    void getP(QZYNffFuncSmfParameter &p) override;
    void setP(const QZYNffFuncSmfParameter &p) override;

    QZYNSmfItem *smfItem() const { return m_item; }
    const QZYNValidator &gidValidator() const { return m_gidValidator; }

    void updateElementInfo();

signals:
    void parameterChanged(const QZYNffFuncSmfParameter &p);

public slots:
    void nextElement();
    void previousElement();
    void activateSmf(bool checked);
    void nextGlyph();
    void updateGidValidator();
    void setParameter(const QZYNffFuncSmfParameter &p);

private:
    void showUnihanInfo(int32_t code);

    QZYNffFuncSmfParameter m_p;
    QZYNSmfItem *m_item = nullptr;
    QZYNValidator m_gidValidator;
};
