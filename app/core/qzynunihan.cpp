// Unihan reference data: fixed settings and the process-wide database.
#include "qzynunihan.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "qzyn.h"
#include "lib_input.h"
#include "qzynapplication.h"
#include "qzynsettingskeys.h"
#include "unihan.h"

// Built before main() runs, when no application object exists yet, so the constructor passes a
// null parent and reads nothing; the database is loaded by the first request that needs it.
QZYNUnihanInfo uUnihan;

namespace {

// The static lives inside the function, so it is made at its first use whatever the order of other
// global objects. The reference lets setProgramFolder() write to the same string that
// programFolder() reads.
QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

// ================================================================ settings

void QZYNUnihanSettings::setDefaults()
{
    m_flags = Active;
    m_dbPath.clear();
}

bool QZYNUnihanSettings::changeFlags(int flags)
{
    if (flags == m_flags)
        return false;
    m_flags = flags;
    return true;
}

bool QZYNUnihanSettings::changeDbPath(const char *path)
{
    // A null path becomes the empty path, so changing from empty to null counts as no change and
    // returns false.
    const QByteArray p(path ? path : "");
    if (p == m_dbPath)
        return false;
    m_dbPath = p;
    return true;
}

void QZYNUnihanSettings::settingsIO(const QString &, QZYNSettings::IOMode mode)
{
    if (mode == QZYNSettings::Read)
        setDefaults();
}

// ================================================================ database

QZYNUnihanInfo::QZYNUnihanInfo() : QObject(nullptr) {}

QZYNUnihanInfo::~QZYNUnihanInfo()
{
    close();
}

QString QZYNUnihanInfo::programFolder()
{
    // Asked anew at each open, so a changed folder counts from the next open() on; data already in
    // memory stays until close().
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void QZYNUnihanInfo::setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

bool QZYNUnihanInfo::updateSettings()
{
    QZYNUnihanSettings s;
    s.settingsIO(QZYNSettingsKeys::glyphEditorFunctions(), QZYNSettings::Read);
    if (s == m_settings)
        return false;
    m_settings = s;
    return true;
}

void QZYNUnihanInfo::checkPrefs()
{
    if (updateSettings()) {
        // The old data goes before the signal, so a receiver that asks for a code point at once
        // makes checkRead() load the database again.
        close();
        emit prefsChanged();
    }
}

bool QZYNUnihanInfo::isActive()
{
    updateSettings();
    return m_settings.flags() & QZYNUnihanSettings::Active;
}

bool QZYNUnihanInfo::open()
{
    updateSettings();
    return open(m_settings.dbPath());
}

bool QZYNUnihanInfo::open(const char *)
{
    // Frees the data held so far, so a reopen does not leak it and a failed one leaves m_data null
    // instead of the old contents.
    close();
    const QString folder = programFolder();
    const QByteArray folderBytes = QFile::encodeName(folder);
    QZYN::trace("QZYNUnihanInfo ---> App Path is %s\n", folderBytes.constData());
    std::fflush(stdout);
    const QString path = folder + "/unihan.db";
    // The file-system encoding, so that a folder outside Latin-1 is found; a
    // path too long for the reader is refused rather than cut.
    const QByteArray bytes = QFile::encodeName(path);
    // Only a regular file: a FIFO or device would block or never end.
    LIB_Input_Status input;
    // The longest path that passes has 1023 bytes, one less than MaxPathBytes. The length is
    // tested first, so a longer path reaches neither the check nor the reader.
    if (bytes.size() < MaxPathBytes && LIB_Input_Check(bytes.constData(), uint64_t(INT32_MAX) - 100, &input))
        m_data = unihan_readbinary(bytes.constData());
    // Reached with null in three cases: the path was too long, the check refused the file, or the
    // reader returned nothing. Only a reason given by the check is added to the text.
    if (!m_data) {
        QString text = QObject::tr("Failed to open Unihan DB file \"%1\"").arg(path);
        if (input.Error)
            text += QStringLiteral(": ") + QString::fromLocal8Bit(input.Reason.c_str());
        QZYNApplication::uWarning(QString("[ERROR] %1.").arg(text), true);
    }
    return m_data != nullptr;
}

void QZYNUnihanInfo::close()
{
    if (!m_data)
        return;
    // The contents are released first, then the structure itself, which needs its pointers until
    // then. Setting the pointer to null makes a second close() harmless and lets checkRead() open
    // again.
    unihan_free(m_data);
    std::free(m_data);
    m_data = nullptr;
}

bool QZYNUnihanInfo::checkRead(bool openWhenClosed)
{
    // The result of open() shows in m_data. After a failure that stays null, so the next request
    // tries again and warns again.
    if (!m_data && openWhenClosed)
        open();
    return m_data != nullptr;
}

STRING_PAIR_LIST *QZYNUnihanInfo::unicodeInfo(int32_t code)
{
    return checkRead(true) ? unihan_list(m_data, code) : nullptr;
}
