/*
 * Shows messages by passing each call on to a log view, whose text it also returns joined by
 * newlines. Settings restore and save the window's geometry and set how many lines the view may
 * keep.
 */
#include "qzynmessenger.h"

#include <QCoreApplication>

#include "qzynsettingskeys.h"

QZYNMessenger::QZYNMessenger(QWidget *parent, Qt::WindowFlags flags)
    : QZYNDisplay(parent, flags)
{
    setupUi(this);
    setWindowTitle(QCoreApplication::applicationName() + " - " + tr("Messages"));
    m_logview->setMaxLines(DefaultLines);
    settingsIO(QZYNSettings::Read);
    m_logview->connectGui(m_button_clear, m_button_save, m_button_find, m_edit_find, m_label_status,
                          tr("Save Log Messages"));
    m_button_help->hide();
}

QZYNMessenger::~QZYNMessenger() = default;

void QZYNMessenger::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("messenger"), *this, mode);
    // The line bound is only read, so a call that writes ends here after the geometry.
    if (mode != QZYNSettings::Read)
        return;
    int lines = DefaultLines;
    const QZYNSettingsKeys::Range &r = QZYNSettingsKeys::MessengerLines;
    uSet.numberIO(r.key, lines, QZYNSettings::Read, double(r.low), double(r.high));
    m_logview->setMaxLines(lines);
}

void QZYNMessenger::clear()
{
    // Without flag 1 the empty text replaces the old text instead of extending the last line.
    m_logview->setText(QString(), 4);
}

void QZYNMessenger::addLine(QString text)
{
    m_logview->addLine(text);
}

void QZYNMessenger::addString(QString text)
{
    m_logview->addString(text);
}

QString QZYNMessenger::text()
{
    return m_logview->lines().join("\n");
}

void QZYNMessenger::helpMessenger()
{
}
