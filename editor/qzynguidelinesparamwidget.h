// The guidelines tool's page: eight horizontal and eight vertical font
// guidelines ("none" for an unset one), the metric lines shown (side
// bearings, extremes, two centre lines), the em square with its size and
// offset, a frame at a percentage of it and the italic angle. Every
// finished edit and click applies the set; "Clear Glyph Guidelines" drops
// the glyph guidelines, "Default" takes the font's values.
#pragma once
#include "qzynvalidator.h"
#include "qzynparameterwidget.h"
#include "ui_qzynguidelinessetup.h"
#include "zynguidelines.h"

class QLineEdit;
class QZYNValidator;

// Guideline sets own their list of glyph guidelines: they are compared by
// content (fields and entries, never padding or the list's address), copied
// deep and released.
template <> bool PEqual<ZynGuidelines>(const ZynGuidelines &a, const ZynGuidelines &b);
template <> void PAssign<ZynGuidelines>(ZynGuidelines &to, const ZynGuidelines &from);
template <> void PRelease<ZynGuidelines>(ZynGuidelines &p);
template <> void PClear<ZynGuidelines>(ZynGuidelines &p);

class QZYNGuidelinesParamWidget : public QZYNParameterWidget<Ui::QZYNGuidelinesSetup, ZynGuidelines>
{
    Q_OBJECT
public:
    // The types of the whole-number and angle fields; the settings read them against them too.
    static constexpr QZYNValueType IntField{13, 32, 0};
    static constexpr QZYNValueType FloatField{18, 1, 0};
    explicit QZYNGuidelinesParamWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNGuidelinesParamWidget() override;

    void tellP(const ZynGuidelines &p) override;
    void getP(ZynGuidelines &p) override;
    void setP(const ZynGuidelines &p) override;

    QLineEdit *verEdit(int i) const { return m_ver[i]; }
    QLineEdit *horEdit(int i) const { return m_hor[i]; }
    const ZynGuidelines &shown() const { return m_shown; }

signals:
    void parameterChanged(const ZynGuidelines &p);

public slots:
    void clearCharGuidelines();
    void setParameter(const ZynGuidelines &p);

private:
    QZYNValidator *m_ints = nullptr;
    QZYNValidator *m_floats = nullptr;
    QLineEdit *m_ver[8];
    int m_verCount = 8;
    QLineEdit *m_hor[8];
    int m_horCount = 8;
    ZynGuidelines m_shown;
};
