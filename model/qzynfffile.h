// The file node: root of the node tree of one opened file, with its path,
// format, access, changed flag and last changed node, Save As and Close.
#pragma once
#include <QByteArray>
#include <QString>

#include "qzynffnode.h"

class QZYNffFile : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffFile(const QString &path, int access);
    ~QZYNffFile() override;

    int format() const override { return m_format; }
    int access() const override;
    void updateFormat(const char *path) override;
    QZYNffSelection *changedItems() const override { return m_changedItems; }
    QZYNffSelection *createdItems() const override { return m_createdItems; }
    QZYNffSelection *removedItems() const override { return m_removedItems; }
    virtual void setFilePath(const QString &path);

    QString fileName() const;
    const QString &filePath() const { return m_filePath; }
    const QByteArray &prefs() const { return m_prefs; }
    void setPrefs(const char *word);
    void clearPrefs() { m_prefs.clear(); }
    void setFormat(int format) { m_format = format; }
    bool changed() const { return m_changed; }
    void setChangedFlag();
    void resetChangedFlag();
    static void resetSelectedItems(QZYNffSelection *&selection, const char *path, unsigned first, unsigned last);
    int saveAs(const QString &path);
    bool close();
    // Why the last save failed, for the box that tells the user: what could
    // not be written or converted and the system's reason; empty after a
    // save that succeeded.
    const QString &saveFailure() const { return m_saveFailure; }
    // Whether the file on disk is no longer what this node last read or
    // saved (another program or instance wrote it since); the base knows
    // no file's state and answers false.
    virtual bool changedOnDisk() { return false; }

signals:
    void formatChanged(const char *path);
    void formatChanged();
    void changedFlagChanged();
    void filePathChanged();
    void attachmentChanged(const char *name);
    void attributesChanged();

protected:
    QString m_filePath;
    QByteArray m_encodedPath;
    QByteArray m_prefs;
    int m_format = 0;
    bool m_changed = false;
    QString m_saveFailure;
    QZYNffSelection *m_changedItems = nullptr;
    QZYNffSelection *m_createdItems = nullptr;
    QZYNffSelection *m_removedItems = nullptr;
};
