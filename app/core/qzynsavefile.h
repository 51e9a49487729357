// The Qt road of whole-file writing: a QIODevice over the library's
// beside-file writer (LIB_Save_File, Util/sys/lib_save.h), in the shape of
// QSaveFile. The file is written beside its target (a name made by mkstemp,
// the target's mode or the mask's for a new file) and put in its place by
// commit() once flushed and synced; the folder is synced after the rename.
// A failure, or a device dropped without commit(), leaves the target as it
// was and removes the new file; failure() names the file and the reason.
#pragma once
#include <QIODevice>
#include <QString>
#include <memory>

class LIB_Save_File;

class QZYNSaveFile : public QIODevice
{
public:
    explicit QZYNSaveFile(const QString &name, QObject *parent = nullptr);
    ~QZYNSaveFile() override;

    QString fileName() const { return m_name; }
    // Write-only (Text allowed, which changes nothing here); false with
    // the reason when the folder does not take the new file.
    bool open(OpenMode mode) override;
    // Not used: the file is ended by commit() or cancelWriting().
    void close() override;
    bool isSequential() const override { return true; }
    // Without a sync, for a batch that syncs its folder once at its end.
    void setSync(bool sync);
    // Puts the file in place; false with the reason, the target as it was.
    bool commit();
    // The file is dropped; commit() then fails.
    void cancelWriting();
    // The new file beside the target, everything written so far flushed to
    // it, for a reader to check before commit() (empty when it is not open
    // or the flush failed: then reason() tells why and commit() fails).
    QString pendingFileName();

    // "No space left on device" (empty while nothing failed).
    QString reason() const;
    // "file \"<name>\" not written: <reason>".
    QString failure() const;
    // The same of any writer's failure ("write error" for an empty reason).
    static QString failure(const QString &name, const QString &reason);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QString m_name;
    std::unique_ptr<LIB_Save_File> m_file;
    bool m_sync = true;
    bool m_cancelled = false;
};
