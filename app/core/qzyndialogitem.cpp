// Dialog items: settings key protocol, modal queries, path checks and path
// arithmetic, temporary files and folders, CHA encoding keys.
#include "qzyndialogitem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdlib>
#include <cstring>

#include "chafun.h"
#include "qzynapplication.h"
#include "qzynmodal.h"

namespace {

// CHA column keys and the names under which the user sees them.
const char *const EncodingKeys[][2] = {
    {"ANNum", "ANSI-Number"},          {"QDNum", "QuickDraw-Number"},    {"PSNum", "PostScript-Number"},
    {"ANNumLat1", "PC-West"},          {"QDNumLat1", "MAC-West"},        {"ANNumLat2", "PC-East"},
    {"QDNumLat2", "MAC-East"},         {"ANNumGr", "PC-Greek"},          {"QDNumGr", "MAC-Greek"},
    {"ANNumTu", "PC-Turkish"},         {"QDNumTu", "MAC-Turkish"},       {"ANNumCy", "PC-Cyrillic"},
    {"QDNumCy", "MAC-Cyrillic"},       {"ANNumHe", "PC-Hebrew"},         {"QDNumHe", "MAC-Hebrew"},
    {"ANNumBa", "PC-Baltic"},          {"QDNumRo", "MAC-Romanian"},      {"ANNumSym", "PC-Symbol"},
    {"QDNumSym", "MAC-Symbol"},        {"ANNumKazahk", "PC-Kazahk"},     {"QDNumKazahk", "MAC-Kazahk"},
    {"ANNumUzbek", "PC-Uzbek"},        {"QDNumUzbek", "MAC-Uzbek"},
};

// Common path of the queries and alerts below. The parent is the window active at the time of the
// call, or null if the application has none.
QMessageBox::StandardButton box(QZYNModal::Request::Kind kind, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons)
{
    QZYNModal::Request r;
    r.kind = kind;
    r.parent = QApplication::activeWindow();
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    return QZYNModal::ask(r).button;
}

// A CHA table that is released whatever happens.
struct ChaTable
{
    CHALIST t;
    // Initialised at once, so the destructor can close the table even if open() was never called
    // or failed.
    ChaTable() { chainit(&t); }
    ~ChaTable() { chaclose(&t); }
    // Not copyable, because two copies would close the same table twice.
    ChaTable(const ChaTable &) = delete;
    ChaTable &operator=(const ChaTable &) = delete;
    int open(const QString &path) { return chaopen(QFile::encodeName(path).constData(), &t); }
};

} // namespace

QZYNDialogItem::QZYNDialogItem(QObject *parent, const QString &key) : QObject(parent), m_key(key) {}

void QZYNDialogItem::Update(bool) {}

void QZYNDialogItem::settingsIO(QZYNSettings::IOMode mode)
{
    // metaObject() is virtual, so this names the object's actual class rather than this base.
    QString own = QString::fromLatin1(metaObject()->className());
    // Reading is left out: the stored class is compared in settingsCheckKey(), and here it would
    // just land in a local variable.
    if (mode != QZYNSettings::Read && !m_key.isEmpty())
        uSet.textIO(m_key + "/class", own, mode);
}

// Tells whether this object may use the settings under its key. Modes other than Read need just a
// key; for Read the stored class must equal this object's class. A missing class entry returns
// false silently, and a different class warns if asked to.
bool QZYNDialogItem::settingsCheckKey(QZYNSettings::IOMode mode, bool warn)
{
    if (m_key.isEmpty())
        return false;
    if (mode != QZYNSettings::Read)
        return true;
    const QString classKey = m_key + "/class";
    if (!uSet.contains(classKey))
        return false;
    // A class stored as anything but a text names none.
    QString stored;
    uSet.textIO(classKey, stored, QZYNSettings::Read);
    const QString own = QString::fromLatin1(metaObject()->className());
    if (stored == own)
        return true;
    // The three texts go into one arg() call, so a percent sequence inside a stored name or key is
    // not taken for a placeholder.
    if (warn)
        QZYNApplication::uWarning(
        tr("[WARNING] Failed to read %1 settings with key %2 into %3 object.").arg(stored, m_key, own), true);
    return false;
}

// Loads first and updates afterwards, so Update() works with the new values. The class check is
// not part of this call.
void QZYNDialogItem::readSettings()
{
    settingsIO(QZYNSettings::Read);
    Update(true);
}

void QZYNDialogItem::writeSettings()
{
    settingsIO(QZYNSettings::Write);
}

void QZYNDialogItem::OnSelect()
{
    // Runs before the signal, so receivers find the item already updated.
    Update(true);
    emit triggered();
}

// ---------------------------------------------------------------- queries

QMessageBox::StandardButton QZYNDialogItem::userQueryYesNoCancel(const QString &text, const QString &title)
{
    return box(QZYNModal::Request::Question, text, title.isEmpty() ? tr("yes or no or cancel question") : title,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

bool QZYNDialogItem::userQueryOkCancel(const QString &text, const QString &title)
{
    // An answer other than Ok counts as refusal.
    return box(QZYNModal::Request::Question, text, title.isEmpty() ? tr("ok or cancel question") : title,
               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QZYNDialogItem::userQueryYesNo(const QString &text, const QString &title)
{
    return box(QZYNModal::Request::Question, text, title.isEmpty() ? tr("yes or no question") : title,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QZYNDialogItem::userAlert(const QString &text, const QString &title)
{
    box(QZYNModal::Request::Warning, text, title.isEmpty() ? tr("alert") : title, QMessageBox::Ok);
}

// Asks without looking at the disk; whether the file exists is for the caller to find out.
QMessageBox::StandardButton QZYNDialogItem::ConfirmFileOverwrite(const QString &path)
{
    return box(QZYNModal::Request::Question, tr("Replace existing file \"%1\"?").arg(path), tr("confirmation"),
               QMessageBox::Ok | QMessageBox::Cancel);
}

QMessageBox::StandardButton QZYNDialogItem::ConfirmFileOverwrite(const QStringList &names)
{
    // With nothing to replace there is nothing to ask, so the answer is Ok without a dialog.
    if (names.isEmpty())
        return QMessageBox::Ok;
    if (names.size() == 1)
        return ConfirmFileOverwrite(names.first());
    // The separator carries the inner quotes and the text the outer ones: a and b appear as "a",
    // "b".
    return box(QZYNModal::Request::Question, tr("Replace existing files \"%1\"?").arg(names.join("\", \"")),
               tr("confirmation"), QMessageBox::Ok | QMessageBox::Cancel);
}

// ---------------------------------------------------------------- paths

bool QZYNDialogItem::DoesFileExist(const QString &path)
{
    // A folder counts as existing too.
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Returns the first problem found. A path that does not exist is fine unless mustExist is set, and
// mustWrite is then not tested, so PathOk does not promise that the file can be created.
int QZYNDialogItem::CheckPathName(const QString &path, bool mustExist, bool wantDir, bool mustWrite)
{
    if (path.isEmpty())
        return PathEmpty;
    const QFileInfo fi(path);
    if (!fi.exists()) {
        if (!mustExist)
            return PathOk;
        return wantDir ? DirMissing : FileMissing;
    }
    if (wantDir && !fi.isDir())
        return NotADirectory;
    if (!wantDir && !fi.isFile())
        return NotAFile;
    if (mustWrite && !fi.isWritable())
        return NotWritable;
    return PathOk;
}

void QZYNDialogItem::AlertInvalPath(const QString &path, int code, bool show)
{
    if (!show || code == PathOk)
        return;
    QString text;
    switch (code) {
    case FileMissing:
        text = tr("File \"%1\" does not exist.").arg(path);
        break;
    case DirMissing:
        text = tr("Directory \"%1\" does not exist.").arg(path);
        break;
    case NotAFile:
        text = tr("\"%1\" is a directory but should be a file.").arg(path);
        break;
    case NotADirectory:
        text = tr("\"%1\" is a file but should be a directory.").arg(path);
        break;
    // PathEmpty and NotWritable have no text of their own and end up here.
    default:
        text = tr("Please enter a valid file name.");
        break;
    }
    box(QZYNModal::Request::Warning, text, tr("alert"), QMessageBox::Ok);
}

// Tries the path itself, then its parent, then the home folder. For "/data/out.ttf" with an
// existing folder "/data" the result is "/data" and ok is true; ok is false only for the home
// folder fallback.
QString QZYNDialogItem::validDirPath(const QString &path, bool *ok)
{
    bool found = true;
    QString result = path;
    if (CheckPathName(path, true, true, false) != PathOk) {
        QString folder, base, suffix;
        SplitPath(path, folder, base, suffix);
        if (CheckPathName(folder, true, true, false) == PathOk) {
            result = folder;
        } else {
            result = GetPersonalPath();
            found = false;
        }
    }
    if (ok)
        *ok = found;
    return result;
}

void QZYNDialogItem::SplitPath(const QString &path, QString &folder, QString &base, QString &suffix)
{
    const QFileInfo fi(path);
    // QFileInfo::path() gives "." for a bare file name; an empty folder is returned instead, so
    // callers can tell that none was given.
    folder = path == fi.fileName() ? QString() : fi.path();
    // The base ends at the first dot and the suffix starts after the last: "a/b.tar.gz" gives "a",
    // "b" and "gz", with "tar" in none of them.
    base = fi.baseName();
    suffix = fi.suffix();
}

// The extension is passed without its dot: "x/font.old.pfa" with folder "out" and extension "ttf"
// gives "out/font.ttf".
QString QZYNDialogItem::BuildOutputPath(const QString &path, const QString &folder, const QString &extension)
{
    QString name = QFileInfo(path).baseName();
    if (!extension.isEmpty())
        name += "." + extension;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

// Swaps the part after the last dot: "a.PFA" with "ttf" and the pattern "pf[ab]" gives "a.ttf". A
// suffix that does not match the pattern gives an empty string, while an invalid pattern filters
// nothing.
QString QZYNDialogItem::ReplaceExtension(const QString &path, const QString &extension, const QString &pattern)
{
    if (path.isEmpty())
        return QString();
    const QString suffix = QFileInfo(path).suffix();
    if (!pattern.isEmpty()) {
        // The group keeps alternatives inside the anchors; without it "ttf|otf" would be anchored
        // at one end each.
        const QRegularExpression re("\\A(?:" + pattern + ")\\z", QRegularExpression::CaseInsensitiveOption);
        if (re.isValid() && !re.match(suffix).hasMatch())
            return QString();
    }
    QString result = path.left(path.size() - suffix.size());
    // Adds the dot for a name without one, so "font" becomes "font.ttf", and does not double it
    // for "font.".
    if (!result.endsWith('.'))
        result += '.';
    return result + extension;
}

QString QZYNDialogItem::GetPersonalPath(const QString &relative)
{
    // QDir::filePath() returns an absolute argument unchanged, so such a path does not end up
    // below the home folder.
    return relative.isEmpty() ? QDir::homePath() : QDir::home().filePath(relative);
}

QString QZYNDialogItem::GetExePath(const QString &relative)
{
    const QString dir = QCoreApplication::applicationDirPath();
    return relative.isEmpty() ? dir : QDir(dir).filePath(relative);
}

QString QZYNDialogItem::GetComboText(const QComboBox &combo)
{
    // In an editable box the typed text counts, which need not be one of its items.
    return combo.lineEdit() ? combo.lineEdit()->text() : combo.currentText();
}

// ---------------------------------------------------------------- temporary files

QString QZYNDialogItem::GetTempFilePath(const QString &suffix)
{
    QTemporaryFile f(QDir::tempPath() + "/qzynpathXXXXXX" + suffix);
    // The file stays on disk, empty, after the object is gone and so reserves its name; deleting
    // it is up to the caller.
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    const QString path = f.fileName();
    f.close();
    return path;
}

// The folder is made by mkdtemp at once, so no other process can take its
// name between choosing and creating it.
QString QZYNDialogItem::MakeTempDirectory()
{
    // mkdtemp() writes the final name into this buffer, so it must be modifiable and end with the
    // six X characters.
    QByteArray name = QFile::encodeName(QDir::tempPath() + "/qzynpathXXXXXX");
    if (!mkdtemp(name.data()))
        return QString();
    return QFile::decodeName(name);
}

void QZYNDialogItem::RemoveTempDirectory(const QString &path)
{
    if (!path.isEmpty())
        QDir().rmdir(path);
}

// ---------------------------------------------------------------- CHA encoding keys

QString QZYNDialogItem::TranslateKeys(const QString &text)
{
    // Looks up both directions in one pass: "ANNumLat1" gives "PC-West" and the reverse. This
    // works because no key equals a visible name. The match is case-sensitive, and an unknown text
    // gives an empty string.
    for (const auto &pair : EncodingKeys) {
        if (text == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
        if (text == QLatin1String(pair[1]))
            return QString::fromLatin1(pair[0]);
    }
    return QString();
}

QString QZYNDialogItem::standardEncodingKey()
{
    return QStringLiteral("PSNum");
}

// Returns 0 if the file opens and has the key, 1 if it does not exist, 2 if it cannot be opened
// and 3 if the key is absent. An empty key asks for the first two checks only.
int QZYNDialogItem::CheckChaFile(const QString &path, const QString &key)
{
    if (!DoesFileExist(path))
        return 1;
    ChaTable cha;
    if (cha.open(path) != 0)
        return 2;
    if (key.isEmpty())
        return 0;
    return chakeyid(cha.t, key.toLatin1().constData()) < 0 ? 3 : 0;
}

// Here key goes in as the wanted column key and comes out as the selected one. It is empty
// afterwards if the table cannot be opened or has no known column.
void QZYNDialogItem::InitCHAData(QComboBox &combo, const QString &path, QString &key)
{
    combo.clear();
    ChaTable cha;
    if (path.isEmpty() || cha.open(path) != 0) {
        key.clear();
        return;
    }
    const int16_t columns = chakeys(cha.t);
    for (int16_t i = 0; i < columns; ++i) {
        const char *word = cha.t.pChaColomn[i].pchKey;
        const QString name = word ? TranslateKeys(QString::fromLatin1(word)) : QString();
        // Columns without a visible name are skipped, so a combo index is not a column index.
        if (!name.isEmpty())
            combo.addItem(name);
    }
    const QString wanted = TranslateKeys(key);
    int index = wanted.isEmpty() ? -1 : combo.findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The fallback is the standard key, then the first item, then none.
    if (index < 0) {
        key = standardEncodingKey();
        index = combo.findText(TranslateKeys(key), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            index = combo.count() > 0 ? 0 : -1;
    }
    if (index < 0) {
        key.clear();
        return;
    }
    combo.setCurrentIndex(index);
    // Taken from the item really selected, because the first-item fallback leaves the standard key
    // in here. With "PC-West" selected, key becomes "ANNumLat1".
    key = TranslateKeys(combo.itemText(index));
}
