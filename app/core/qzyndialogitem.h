// The non-visual objects behind the file fields of dialogs (file filters,
// path selectors, layout selectors) share this base: a settings key with the
// class name stored under it, the slots through which a dialog drives them,
// and, as static members, the application's modal queries, path checks and
// path arithmetic, temporary files and folders, and the encoding keys of
// character layout (CHA) files.
#pragma once
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include "qzynsettings.h"

class QComboBox;

class QZYNDialogItem : public QObject
{
    Q_OBJECT
public:
    // Results of CheckPathName.
    enum PathCheck {
        PathOk = 0,
        PathEmpty = 1,
        FileMissing = 2,
        DirMissing = 3,
        NotAFile = 4,
        NotADirectory = 5,
        NotWritable = 6
    };

    QZYNDialogItem(QObject *parent, const QString &key);

    virtual void Update(bool refresh);
    virtual void settingsIO(QZYNSettings::IOMode mode);
    // Whether the object's own sub-keys may be read (mode 0) or written now.
    // A class mismatch is logged unless warn is false (a subclass asking
    // again after its base has asked).
    bool settingsCheckKey(QZYNSettings::IOMode mode, bool warn = true);
    const QString &settingsKey() const { return m_key; }

    static QMessageBox::StandardButton userQueryYesNoCancel(const QString &text, const QString &title = QString());
    static bool userQueryOkCancel(const QString &text, const QString &title = QString());
    static bool userQueryYesNo(const QString &text, const QString &title = QString());
    static void userAlert(const QString &text, const QString &title = QString());
    static QMessageBox::StandardButton ConfirmFileOverwrite(const QString &path);
    static QMessageBox::StandardButton ConfirmFileOverwrite(const QStringList &names);

    static bool DoesFileExist(const QString &path);
    static int CheckPathName(const QString &path, bool mustExist, bool wantDir, bool mustWrite);
    static void AlertInvalPath(const QString &path, int code, bool show);
    static QString validDirPath(const QString &path, bool *ok);
    static void SplitPath(const QString &path, QString &folder, QString &base, QString &suffix);
    static QString BuildOutputPath(const QString &path, const QString &folder, const QString &extension);
    static QString ReplaceExtension(const QString &path, const QString &extension, const QString &pattern);
    static QString GetPersonalPath(const QString &relative = QString());
    static QString GetExePath(const QString &relative = QString());
    static QString GetComboText(const QComboBox &combo);

    static QString GetTempFilePath(const QString &suffix = QString());
    static QString MakeTempDirectory();
    static void RemoveTempDirectory(const QString &path);

    static QString TranslateKeys(const QString &text);
    static QString standardEncodingKey();
    // 0 usable, 1 missing file, 2 unreadable or no CHA file, 3 key not in the file.
    static int CheckChaFile(const QString &path, const QString &key);
    static void InitCHAData(QComboBox &combo, const QString &path, QString &key);

signals:
    void triggered();

public slots:
    void readSettings();
    void writeSettings();
    void OnSelect();

private:
    QString m_key;
};
