// The "Autohinting" page of the program's preferences: stem kinds, the
// straight-stem tolerances with their body size, the key characters of the
// alignment zones and the autohint-on-save option.
#pragma once
#include <QWidget>
#include <cstdint>

#include "qzynautohintsettings.h"
#include "qzynvalidator.h"
#include "ui_qzynautohintingsetup.h"

class QZYNLineEdit;

class QZYNAutohintingSetup : public QWidget, public Ui_QZYNAutohintingSetup
{
    Q_OBJECT
public:
    explicit QZYNAutohintingSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int32_t flags() const;
    bool changeFlags(int32_t flags);
    int32_t keycode(const QZYNLineEdit *field, int32_t value) const;
    void changeKeycode(QZYNLineEdit *field, int32_t value);
    double metrics(const QZYNLineEdit *field, double value) const;
    void changeMetrics(QZYNLineEdit *field, double value);

    void setUiSettings(const QZYNAutohintSettings &s);
    void getUiSettings(QZYNAutohintSettings &s) const;

    QZYNLineEdit *gidField(int row) const { return row >= 0 && row < KeyRows ? m_gid[row] : nullptr; }

private:
    enum { KeyRows = QZYNAutohintSettings::KeyCount };
    QZYNValidator *m_unicode_validator;
    QZYNValidator *m_gid_validator;
    QZYNValidator *m_metrics_validator;
    QZYNLineEdit *m_unicode[KeyRows];
    QZYNLineEdit *m_gid[KeyRows];
};
