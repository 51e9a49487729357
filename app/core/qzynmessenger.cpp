#include "qzynmessenger.h"

#include <QCoreApplication>

#include "qzynsettingskeys.h"

QZYNMessenger::QZYNMessenger(QWidget *parent, Qt::WindowFlags flags)
    : QZYNDisplay(parent, flags)
{
    setupUi(this);
    setWindowTitle(QCoreApplication::applicationName() + " - " + tr("Messages"));
    settingsIO(QZYNSettings::Read);
    m_logview->connectGui(m_button_clear, m_button_save, m_button_find, m_edit_find, m_label_status,
                          tr("Save Log Messages"));
    m_button_help->hide();
}

QZYNMessenger::~QZYNMessenger() = default;

void QZYNMessenger::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("messenger"), *this, mode);
}

void QZYNMessenger::clear()
{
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
