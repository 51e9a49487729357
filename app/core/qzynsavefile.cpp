/*
 * Streams bytes written through QIODevice into a LIB_Save_File, which holds the new file until
 * commit() ends it. open() hands over the sync choice and starts the file, writeData() passes
 * bytes to its FILE, and commit() closes the device and asks for the file to be put in place. They
 * share m_cancelled: once it is set, writes return -1 and commit() returns false.
 */
#include "qzynsavefile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>

#include "lib_save.h"

QZYNSaveFile::QZYNSaveFile(const QString &name, QObject *parent)
    : QIODevice(parent), m_name(name), m_file(new LIB_Save_File(QFile::encodeName(name).toStdString()))
{
}

QZYNSaveFile::~QZYNSaveFile() = default;

bool QZYNSaveFile::open(OpenMode mode)
{
    // ReadWrite contains the ReadOnly bit, so it is refused as well.
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly) || (mode & Append)) {
        setErrorString(QCoreApplication::translate("QZYNSaveFile", "unsupported open mode"));
        return false;
    }
    m_file->Set_Sync(m_sync);
    if (!m_file->Open()) {
        setErrorString(failure());
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

void QZYNSaveFile::close()
{
    cancelWriting();
}

void QZYNSaveFile::setSync(bool sync)
{
    m_sync = sync;
    m_file->Set_Sync(sync);
}

bool QZYNSaveFile::commit()
{
    if (!isOpen())
        return false;
    // The base class's close() is named because this class's own close() cancels the writing.
    // isOpen() is false afterwards, so a second commit() returns false at once.
    QIODevice::close();
    if (m_cancelled) {
        m_file->Cancel();
        return false;
    }
    if (!m_file->Commit()) {
        setErrorString(failure());
        return false;
    }
    return true;
}

void QZYNSaveFile::cancelWriting()
{
    if (!isOpen())
        return;
    m_cancelled = true;
    m_file->Fail(0, "cancelled");
}

QString QZYNSaveFile::pendingFileName()
{
    FILE *fp = m_file->File();
    if (!isOpen() || m_cancelled || !fp)
        return QString();
    // Written bytes may still sit in the FILE buffer, and a reader opening the returned name would
    // miss them.
    if (std::fflush(fp) != 0) {
        m_file->Fail(errno);
        setErrorString(failure());
        return QString();
    }
    return QFile::decodeName(QByteArray::fromStdString(m_file->Temp_Name()));
}

QString QZYNSaveFile::reason() const
{
    return QString::fromLocal8Bit(m_file->Reason().c_str());
}

QString QZYNSaveFile::failure() const
{
    return failure(m_name, reason());
}

QString QZYNSaveFile::failure(const QString &name, const QString &reason)
{
    const QString why = reason.isEmpty() ? QCoreApplication::translate("QZYNSaveFile", "write error") : reason;
    return QCoreApplication::translate("QZYNSaveFile", "file \"%1\" not written: %2").arg(name, why);
}

qint64 QZYNSaveFile::readData(char *, qint64)
{
    return -1;
}

qint64 QZYNSaveFile::writeData(const char *data, qint64 size)
{
    FILE *fp = m_file->File();
    if (!fp || m_cancelled || size < 0)
        return -1;
    const size_t written = std::fwrite(data, 1, size_t(size), fp);
    if (written != size_t(size)) {
        setErrorString(failure());
        return -1;
    }
    return qint64(written);
}
