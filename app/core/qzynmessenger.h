// The message window: a display window with a log view, clear, save and
// find controls and a status label.
#pragma once
#include "qzyndisplay.h"
#include "ui_qzynmessenger.h"

class QZYNMessenger : public QZYNDisplay, public Ui::QZYNMessenger
{
    Q_OBJECT
public:
    explicit QZYNMessenger(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNMessenger() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

public slots:
    void clear();
    void addLine(QString text);
    void addString(QString text);
    QString text();
    void helpMessenger();
};
