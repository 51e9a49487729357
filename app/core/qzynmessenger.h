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

    // Its geometry under "/display/messenger", and, read only, the most
    // lines it holds under "/display/messenger/lines" (from 100 to
    // 10,000,000; DefaultLines without a sound value): the older ones are
    // dropped, a note says how many (a log file keeps every line).
    void settingsIO(QZYNSettings::IOMode mode) override;
    static constexpr int DefaultLines = 10000;

public slots:
    void clear();
    void addLine(QString text);
    void addString(QString text);
    QString text();
    void helpMessenger();
};
