/*
 * Keeps the root node of one opened file: its path, its changed flag and the last reported change,
 * with Save As and Close. An edit reports its path to updateFormat, which records it, emits the
 * change signals and raises the changed flag; saveAs writes the built child nodes and lowers the
 * flag once the write has succeeded. The status tells the outcome of a save, 2 for failure and 1
 * otherwise. The QZYNff functions test access and recognise formats by suffix, and those that
 * describe nodes ask the node dictionary when one is set.
 */
#include "qzynfffile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "qzynapplication.h"
#include "qzynffnodedictionary.h"
#include "qzynffselection.h"

QZYNffFile::QZYNffFile(const QString &path, int access)
    : QZYNffNode(nullptr, nullptr, access)
{
    // The root is its own owner, which is how evalCapabilities reaches the changed flag when asked
    // about the file node itself.
    m_owner = this;
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_encodedPath = QFile::encodeName(m_filePath);
}

QZYNffFile::~QZYNffFile()
{
    delete m_changedItems;
    delete m_createdItems;
    delete m_removedItems;
    m_changedItems = m_createdItems = m_removedItems = nullptr;
}

void QZYNffFile::setFilePath(const QString &path)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    // The encoded path must follow the file path at each change, so both are set together here and
    // in the constructor.
    m_encodedPath = QFile::encodeName(m_filePath);
}

QString QZYNffFile::fileName() const
{
    return QFileInfo(m_filePath).fileName();
}

void QZYNffFile::setPrefs(const char *word)
{
    if (!word)
        return;
    // Words add up, separated by commas: "a" and then "b" gives "a,b". clearPrefs starts afresh.
    if (!m_prefs.isEmpty())
        m_prefs.append(',');
    m_prefs.append(word);
}

int QZYNffFile::access() const
{
    // Access already set on the node wins; only when it is 0 is the disk asked, for writing before
    // reading.
    const int a = QZYNffNode::access();
    if (a != 0)
        return a;
    if (QZYNff::isAccess(m_filePath, 2))
        return 2;
    if (QZYNff::isAccess(m_filePath, 1))
        return 1;
    return 0;
}

void QZYNffFile::setChangedFlag()
{
    // The signal marks a change of state, so repeated edits of a changed file emit it only once.
    if (!m_changed) {
        m_changed = true;
        emit changedFlagChanged();
    }
}

void QZYNffFile::resetChangedFlag()
{
    if (m_changed) {
        m_changed = false;
        emit changedFlagChanged();
    }
}

// Fills the selection in place and creates it on first use; the pointer belongs to the caller.
// NoIndex as first selects the path without ranges, and NoIndex as last makes a range of one item.
void QZYNffFile::resetSelectedItems(QZYNffSelection *&selection, const char *path, unsigned first, unsigned last)
{
    if (!selection)
        selection = new QZYNffSelection();
    selection->path = path ? QByteArray(path) : QByteArray();
    selection->ranges.clear();
    if (first != NoIndex) {
        if (last == NoIndex)
            last = first;
        selection->ranges.select(first, last);
    }
}

void QZYNffFile::updateFormat(const char *path)
{
    m_modified = true;
    if (!signalsBlocked())
        QZYNApplication::uWarning(tr("[NOTE] \"%1\" has been changed at \"%2\".")
                                      .arg(fileName(), QString::fromLatin1(path ? path : "")),
                                  true);
    // Recorded before the signals, so that a slot asking changedItems already finds the new path.
    resetSelectedItems(m_changedItems, path, NoIndex, NoIndex);
    emit formatChanged(m_changedItems->path.constData());
    emit formatChanged();
    setChangedFlag();
    if (!m_built)
        updateChildNodes();
}

int QZYNffFile::saveAs(const QString &path)
{
    m_saveFailure.clear();
    // Tested before anything is altered, so a refused path leaves the file path, the children and
    // the changed flag as they were.
    if (!QZYNff::isAccess(path, 2)) {
        const QString why = writeRefusal(path);
        QZYNApplication::uWarning(tr("[ERROR] File \"%1\" access denied: %2.").arg(path, why), true);
        m_saveFailure = tr("File \"%1\" not saved: %2.").arg(QFileInfo(path).absoluteFilePath(), why);
        m_status = 2;
        return m_status;
    }
    const bool moved = path != m_filePath;
    const QString oldPath = m_filePath;
    if (moved) {
        setFilePath(path);
        if (!m_built)
            updateChildNodes();
        // The old file at the new path is not deleted: the writer replaces it
        // through a temporary file only when the new file is complete.
    }
    if (m_built) {
        // The status tells the outcome of this write.
        m_status = 1;
        saveChildNodes();
        if (m_status == 2) {
            // Nothing was replaced: the node keeps its old path and its changes.
            if (m_saveFailure.isEmpty())
                m_saveFailure = tr("File \"%1\" not saved: %2.").arg(m_filePath, tr("the write failed"));
            if (moved)
                setFilePath(oldPath);
            return m_status;
        }
        // Reached only after a successful write; a failed one returns above and the file stays
        // marked as changed.
        resetChangedFlag();
    }
    // Emitted last, when the new path is final; a failed write has put the old path back without a
    // signal.
    if (moved)
        emit filePathChanged();
    return m_status;
}

bool QZYNffFile::close()
{
    releaseChildNodes();
    m_status = 1;
    return true;
}

// ---------------------------------------------------------------- file functions

QString QZYNff::writeRefusal(const QString &path)
{
    if (path.isEmpty())
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    const QFileInfo fi(path);
    // The file when it is there, else its folder, as the system sees it.
    const QByteArray target = QFile::encodeName(fi.exists() ? fi.absoluteFilePath() : fi.absolutePath());
    errno = 0;
    int error = 0;
    // A folder is caught first, because the access test alone would accept a writable one. A new
    // file needs write and search permission on its folder.
    if (fi.exists() && fi.isDir())
        error = EISDIR;
    else if (access(target.constData(), fi.exists() ? W_OK : (W_OK | X_OK)) != 0)
        error = errno;
    else if (!fi.exists() && !QFileInfo(fi.absolutePath()).isDir())
        error = ENOTDIR;
    // When no test found an error, permission denied is given as the reason.
    const QString reason = QString::fromLocal8Bit(std::strerror(error ? error : EACCES));
    return fi.exists() ? reason
                       : QCoreApplication::translate("QZYNff", "%1 (the folder \"%2\")").arg(reason, fi.absolutePath());
}

bool QZYNff::isAccess(const QString &path, int flags)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    // Write access takes precedence: with flags 3 only writing is tested. A file that does not
    // exist yet counts as writable when its folder is.
    if (flags & 2) {
        if (fi.exists())
            return fi.isWritable();
        const QFileInfo dir(fi.path());
        return dir.isDir() && dir.isWritable();
    }
    if (flags & 1)
        return fi.isReadable();
    // With neither bit set, a path only has to be non-empty.
    return true;
}

QZYNff::Format QZYNff::format(const QString &path)
{
    if (path.isEmpty())
        return NoFileName;
    QFileInfo fi(path);
    // Existence and kind are judged by the link's target, but the suffix is taken from the given
    // path: a link a.ttf to a file data.bin counts as OTFFile.
    if (fi.isSymLink())
        fi = QFileInfo(fi.symLinkTarget());
    if (!fi.exists())
        return FileNotExists;
    if (!fi.isFile())
        return NotRegularFile;
    const QString name = QFileInfo(path).fileName();
    // Only the part after the last dot counts, in lower case, so "x.old.TTF" gives "ttf". A name
    // without a dot is Unsupported.
    const int dot = name.lastIndexOf('.');
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    if (suffix == "fea") return FeaFile;
    if (suffix == "be") return BeFile;
    if (suffix == "zq") return ZqFile;
    if (suffix == "qq") return QqFile;
    if (suffix == "sc") return ScFile;
    if (suffix == "zb") return ZbFile;
    if (suffix == "zz") return ZzFile;
    if (suffix == "otf" || suffix == "ttf") return OTFFile;
    if (suffix == "ttc") return TTCFile;
    return Unsupported;
}

bool QZYNff::isFormat(const QString &path, Format f)
{
    return format(path) == f;
}

bool QZYNff::isValid(const QString &path, Format f, int access)
{
    if (format(path) != f) {
        formatError(path, f);
        return false;
    }
    if (!isAccess(path, access)) {
        QZYNApplication::uWarning(QObject::tr("[ERROR] File \"%1\" access denied.").arg(path), true);
        return false;
    }
    return true;
}

QString QZYNff::formatErrorString(const QString &path, Format f)
{
    switch (f) {
    case NoFileName: return QObject::tr("File not specified.");
    case FileNotExists: return QObject::tr("File \"%1\" does not exist.").arg(path);
    case NotRegularFile: return QObject::tr("File \"%1\" is not a regular file.").arg(path);
    default: return QObject::tr("Format of file \"%1\" not supported.").arg(path);
    }
}

void QZYNff::formatError(const QString &path, Format f)
{
    QZYNApplication::uWarning(QObject::tr("[ERROR] %1").arg(formatErrorString(path, f)), true);
}

// ---------------------------------------------------------------- dictionary texts

QString QZYNff::nodeLabel(QZYNffNode *node)
{
    // Without a dictionary the path of the node stands in for its label, so a label can be shown
    // before one is set.
    if (NodeDict)
        return NodeDict->label(node);
    return node ? QString::fromLatin1(*node->nodepath()) : QObject::tr("void");
}

QString QZYNff::nodeComment(QZYNffNode *node)
{
    return NodeDict ? NodeDict->comment(node) : QObject::tr("node dictionary is empty");
}

QString QZYNff::pathDescription(const QString &path)
{
    return NodeDict ? NodeDict->description(path) : QObject::tr("node dictionary is empty");
}

QString QZYNff::nodeDescription(QZYNffNode *node)
{
    return NodeDict ? NodeDict->description(node) : QObject::tr("node dictionary is empty");
}

QString QZYNff::typeName(QZYNffNode *node)
{
    if (NodeDict)
        return NodeDict->type(node);
    return node ? QString::fromLatin1(node->metaObject()->className()) : QObject::tr("void");
}

QString QZYNff::chainDescription(QZYNffNode *node)
{
    QString text = nodeDescription(node);
    if (!node)
        return text;
    // Walks up to the root and puts each ancestor in front, so for a node C under B under A the
    // text reads A -> B -> C.
    for (QZYNffNode *p = node->parentNode(); p; p = p->parentNode()) {
        if (QZYNffList *l = qobject_cast<QZYNffList *>(p)) {
            // The loaded index is asked only while the list's children are built; otherwise the
            // number shown is NoIndex.
            const unsigned index = l->childrenBuilt() ? l->loadedIndex() : NoIndex;
            // One arg call with all four texts replaces the markers in a single pass, so a percent
            // sign inside a description is not taken for a marker.
            text = QString("%1 -> entry #%2 (%3) -> %4").arg(nodeDescription(p), QString::number(index), nodeComment(p), text);
        } else {
            text = QString("%1 -> %2").arg(nodeDescription(p), text);
        }
    }
    return text;
}

// ---------------------------------------------------------------- dictionary base

QString QZYNffNodeDictionary::label(QZYNffNode *node)
{
    return node ? QString::fromLatin1(node->name()) : tr("void");
}

QString QZYNffNodeDictionary::description(const QString &path)
{
    return path;
}

QString QZYNffNodeDictionary::description(QZYNffNode *node)
{
    // Goes through the overload for paths, so a dictionary that overrides only that one also
    // changes the texts for nodes.
    return node ? description(QString::fromLatin1(*node->nodepath())) : tr("node is empty");
}

QString QZYNffNodeDictionary::comment(QZYNffNode *node)
{
    return node ? tr("no further information") : tr("node is empty");
}

QString QZYNffNodeDictionary::type(QZYNffNode *node)
{
    return node ? QString::fromLatin1(node->metaObject()->className()) : tr("void");
}
