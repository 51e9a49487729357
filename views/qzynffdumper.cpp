/*
 * Keeps a handle to one node and rebuilds the shown text from it when the node is set or the XML
 * check box is toggled. Both routes end in updateContents, which asks the node for one of its two
 * dumps and hands the finished string to the log view. The XML dump is streamed straight into
 * memory, while the plain one goes through textDump and the disk.
 */
#include "qzynffdumper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdlib>
#include <unistd.h>

#include "qzynfffile.h"
#include "qzynffnode.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

QZYNffDumper::QZYNffDumper(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffDisplay(parent, flags)
{
    // The widgets must exist before settingsIO restores the check box, and the toggled connection
    // is made after that, so restoring the setting does not start a dump while no node is set.
    setupUi(this);
    settingsIO(QZYNSettings::Read);
    m_logview->connectGui(nullptr, m_button_save, m_button_find, m_edit_find, m_label_status,
                          tr("Dump File Format Node"));
    connect(m_xml_checkbox, SIGNAL(toggled(bool)), this, SLOT(updateContents(bool)));
    connect(&m_xnode, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
    connect(&m_xnode, SIGNAL(droppedOwner()), this, SLOT(close()));
}

QZYNffDumper::~QZYNffDumper() = default;

void QZYNffDumper::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.widgetChecked(QZYNSettingsKeys::displayKey("textdumper/xml"), *m_xml_checkbox, mode);
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("textdumper/geometry"), *this, mode);
}

void QZYNffDumper::setNode(QZYNffNode *pnode)
{
    // The handle takes the owner document and the node's path; the caption and the text below are
    // both read through it, so it has to move first.
    if (pnode)
        m_xnode.moveOP(pnode->ownerDocument(), pnode->nodepath()->constData());
    else
        m_xnode.moveOP(nullptr, nullptr);
    setWindowTitle(QZYNffDisplay::nodeWindowCaption(m_xnode));
    updateContents(m_xml_checkbox->isChecked());
}

QString QZYNffDumper::textDump(QZYNffNode *node)
{
    if (!node)
        return QString();
    QByteArray name = QDir::toNativeSeparators(QDir::tempPath() + "/velmoXXXXXX").toLocal8Bit();
    // mkstemp replaces the X characters in the buffer with the name of a file it creates. The
    // descriptor is closed at once because dumpToFile is given only the name.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return QString();
    ::close(fd);
    node->dumpToFile(name.constData());
    QString text;
    QFile file(QString::fromLocal8Bit(name));
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    return text;
}

void QZYNffDumper::updateContents(bool bxml)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (QZYNffNode *node = m_xnode.node()) {
        QString text;
        if (bxml) {
            QTextStream out(&text);
            node->dumpXML(out, NoIndex, nullptr, nullptr);
            out.flush();
        } else {
            // A list is dumped as a whole, not its loaded element.
            if (QZYNffList *list = qobject_cast<QZYNffList *>(node))
                list->load(NoIndex);
            text = textDump(node);
        }
        m_logview->setText(text, 4);
    }
    QApplication::restoreOverrideCursor();
}

void QZYNffDumper::watchFormat(const char *path)
{
    if (m_xml_checkbox->isChecked() && QZYNff::isRelated(m_xnode.path(), path))
        updateContents(true);
}

void QZYNffDumper::focusInEvent(QFocusEvent *event)
{
    QZYNffDisplay::focusInEvent(event);
    emit focusChanged(true);
}

void QZYNffDumper::focusOutEvent(QFocusEvent *event)
{
    QZYNffDisplay::focusOutEvent(event);
    emit focusChanged(false);
}
