/*
 * Reads and writes the user's settings through a QSettings object that is made on first use and
 * dropped by flushSettings(). settings() calls openChecked(), which reads the file, has
 * LIB_Conf_Mend sort out what cannot be decoded, and either writes the sound text back or keeps
 * the run's settings in a private folder. checkBeforeSync() repeats the check before QSettings
 * syncs. The helpers further down test a stored value's type and range before it reaches a field:
 * storedNumber() is their common test for numbers, and refused() reports a number that was not
 * taken. m_warnings collects what both parts report.
 */
#include "qzynsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "lib_conf.h"
#include "lib_input.h"
#include "qzynapplication.h"
#include "qzynsavefile.h"
#include "qzynvalidator.h"
#include "velmotools.h"

QZYNSettings uSet;

namespace {

// A settings object whose syncs read only checked text: Qt syncs it by
// itself after a change (an update request at the event loop) and when it
// is deleted, and reads the file again then when another program changed
// it; the owner checks the file first.
class CheckedSettings : public QSettings
{
public:
    CheckedSettings(const QString &path, QZYNSettings &owner)
        : QSettings(path, QSettings::NativeFormat), m_owner(owner)
    {
    }
    // The base destructor, which syncs with the file, runs after this body, so the check is done
    // by then.
    ~CheckedSettings() override { m_owner.checkBeforeSync(fileName()); }

protected:
    bool event(QEvent *e) override
    {
        // The check has to finish before QSettings::event() handles the request, since that is
        // where the sync reads the file.
        if (e->type() == QEvent::UpdateRequest)
            m_owner.checkBeforeSync(fileName());
        return QSettings::event(e);
    }

private:
    // Used up to the destructor, so the owner must outlive this object; QZYNSettings deletes it in
    // flushSettings().
    QZYNSettings &m_owner;
};

} // namespace

QSettings *QZYNSettings::checkedSettings(const QString &path)
{
    return new CheckedSettings(path, *this);
}

bool QZYNSettings::readText(const QString &path, QByteArray &text, bool &truncated, std::string &reason)
{
    LIB_Input_Status input;
    const int fd = LIB_Input_Open(QFile::encodeName(path).constData(), LIB_INPUT_NO_LIMIT, &input);
    if (fd < 0) {
        reason = input.Reason;
        return false;
    }
    QFile file;
    truncated = false;
    // With AutoCloseHandle the QFile closes fd itself; only when it does not take the descriptor
    // is fd closed by hand.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        text = file.read(MaxFileBytes);
        // A file of exactly MaxFileBytes is at its end here and counts as whole; one byte more
        // makes it truncated.
        truncated = !file.atEnd();
    } else {
        ::close(fd);
    }
    return true;
}

void QZYNSettings::mendWarnings(const LIB_Conf_Mended &check, const QString &path, QStringList &warnings)
{
    // Named one by one, the first few of a file damaged all over; the lines
    // kept without the byte order marks they began with apart.
    const int named = 20;
    // Both counters go on past the limit, so the summary lines can tell the rest: with 23 settings
    // left out, 20 are named and one more line speaks of 3.
    int left = 0, marked = 0;
    for (const LIB_Conf_Refused &r : check.Refused) {
        const QString key = QString::fromUtf8(r.Key.c_str());
        if (r.Kept) {
            if (marked++ < named)
                warnings << QCoreApplication::translate("QZYNSettings",
                                                        "[WARNING] Line %1 of the settings file \"%2\" (\"%3\") "
                                                        "begins with a byte order mark: the mark is removed and "
                                                        "the line kept.")
                                .arg(QString::number(qulonglong(r.Line)), path, key);
        } else if (left++ < named) {
            warnings << QCoreApplication::translate("QZYNSettings",
                                                    "[WARNING] The setting \"%1\" in \"%2\" cannot be read (%3): it "
                                                    "is left out and its default is used.")
                            .arg(key, path, QString::fromUtf8(r.Why.c_str()));
        }
    }
    if (left > named)
        warnings << QCoreApplication::translate("QZYNSettings",
                                                "[WARNING] %1 more settings in \"%2\" cannot be read: they are "
                                                "left out and their defaults are used.")
                        .arg(QString::number(left - named), path);
    if (marked > named)
        warnings << QCoreApplication::translate("QZYNSettings",
                                                "[WARNING] %1 more lines of the settings file \"%2\" begin with a "
                                                "byte order mark: the marks are removed and the lines kept.")
                        .arg(QString::number(marked - named), path);
    // An empty Cut_Key means the size bound cut the text; otherwise it is the first key beyond the
    // bound on the number of settings.
    if (check.Cut)
        warnings << (check.Cut_Key.empty()
                         ? QCoreApplication::translate("QZYNSettings",
                                                       "[WARNING] The settings file \"%1\" is larger than %2 MB: "
                                                       "the rest is left out.")
                               .arg(path, QString::number(MaxFileBytes >> 20))
                         : QCoreApplication::translate("QZYNSettings",
                                                       "[WARNING] The settings file \"%1\" holds more than %2 "
                                                       "settings: \"%3\" and those after it are left out.")
                               .arg(path, QString::number(qulonglong(LIB_Conf_Limits().Max_Keys)),
                                    QString::fromUtf8(check.Cut_Key.c_str())));
}

void QZYNSettings::checkBeforeSync(const QString &path)
{
    // The run's own store aside is no other program's to write.
    if (m_session && m_session->isValid() && path.startsWith(m_session->path() + '/'))
        return;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return;
    QByteArray text;
    bool truncated = false;
    std::string reason;
    if (!readText(path, text, truncated, reason))
        return;
    const LIB_Conf_Mended check = LIB_Conf_Mend(text.constData(), size_t(text.size()), truncated);
    // Sound text ends the check here, so an undamaged file is not rewritten before a sync.
    if (!check.Changed())
        return;
    QStringList found;
    mendWarnings(check, path, found);
    const QByteArray bytes(check.Text.data(), int(check.Text.size()));
    QZYNSaveFile out(path);
    // The chain stops at the first step that fails. Without a successful commit() the target stays
    // as it was, and out.reason() tells why.
    if (!(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()))
        found << QCoreApplication::translate("QZYNSettings",
                                             "[WARNING] The settings file \"%1\" cannot be written back (%2): "
                                             "settings are kept only until the program ends.")
                     .arg(path, out.reason());
    // Sent only after the write back, so a log output that reads settings meets the mended file.
    for (const QString &w : found) {
        m_warnings << w;
        QZYNApplication::uWarning(w, true);
    }
}

float QZYNLength::roundedFloat(float value, int decimals)
{
    return roundfloat(value, decimals);
}

QZYNSettings::QZYNSettings() = default;

QZYNSettings::~QZYNSettings()
{
    // Must run while the members still exist: deleting the settings object calls
    // checkBeforeSync(), which uses m_session and m_warnings, and a store kept aside is written
    // into the folder that m_session removes when it is destroyed.
    flushSettings();
}

QSettings *QZYNSettings::settings()
{
    // Created on first use so that the organisation and application names
    // set at start-up are in force.
    if (!m_settings) {
        QStringList found;
        // m_settings is assigned before the warnings go out; a log output that calls settings()
        // then gets this object instead of starting openChecked() a second time.
        m_settings = openChecked(found);
        // Sent once the store is there: a log output may read settings.
        for (const QString &w : found) {
            m_warnings << w;
            QZYNApplication::uWarning(w, true);
        }
    }
    return m_settings;
}

QString QZYNSettings::userFilePath()
{
    // The settings object of an organisation that no one has names the
    // folder and suffix of the user's settings files (the platform's, or
    // those a test set) without reading any file.
    const QString probeName = QStringLiteral(".velmo-settings-place");
    QString probe;
    {
        QSettings p(QSettings::NativeFormat, QSettings::UserScope, probeName, QString());
        probe = p.fileName();
    }
    // The last occurrence is the file name, even if a folder above has the same text in its name.
    // A probe of "/home/u/.config/.velmo-settings-place.conf" gives the folder "/home/u/.config/"
    // and the suffix ".conf"; organisation Org and application App then make
    // "/home/u/.config/Org/App.conf".
    const int at = probe.lastIndexOf(probeName);
    const QString folder = probe.left(at), suffix = probe.mid(at + probeName.size());
    QString org = QCoreApplication::organizationName();
    if (org.isEmpty())
        org = QStringLiteral("Unknown Organization");
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? folder + org + suffix : folder + org + "/" + app + suffix;
}

// Called by settings() only while m_settings is null, so no object of this store is over the
// session folder when that is replaced or removed. The tests go from the path's kind to its access
// and then to its text, and the first that fails picks the store. The caller gets the warnings and
// sends them, since sending one here could call back into settings().
QSettings *QZYNSettings::openChecked(QStringList &warnings)
{
    const QString path = userFilePath();
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(path);
    // The run's own store (kept across flushes), begun with text.
    auto inSession = [&](const QByteArray &text) {
        m_session.reset(new QTemporaryDir());
        const QString kept = m_session->filePath(info.fileName());
        QFile f(kept);
        // Without text no file is made, and the QSettings object begins empty.
        if (!text.isEmpty() && f.open(QIODevice::WriteOnly))
            f.write(text);
        // Closing flushes the text to disk, so the QSettings object made next reads all of it.
        f.close();
        return new QSettings(kept, QSettings::NativeFormat);
    };
    // A file that cannot be read or written: said once, and the run keeps
    // its settings aside, over flushes too, while the file stays so.
    auto aside = [&](const QString &warning, const QByteArray &text) {
        // A session already standing for this path is taken up again with its own contents;
        // warning and text are then ignored, which keeps the warning from being repeated after a
        // flush. A plain QSettings is enough, as checkBeforeSync() passes over this folder anyway.
        if (m_session && m_session->isValid() && m_sessionFor == path)
            return new QSettings(m_session->filePath(info.fileName()), QSettings::NativeFormat);
        m_sessionFor = path;
        warnings << warning;
        return inSession(text);
    };
    // Must come before the test for a missing file: exists() follows the link, so a dangling one
    // would look like a file not yet made.
    if (info.isSymLink() && !info.exists()) {
        // stat's reason for the name the link gives.
        struct stat st;
        // stat() follows the link, so errno tells a missing target (ENOENT) from a loop of links
        // (ELOOP). If the target has appeared since the test above, error is 0 and ENOENT's text
        // is used.
        const int error = ::stat(name.constData(), &st) == 0 ? 0 : errno;
        return aside(QCoreApplication::translate("QZYNSettings",
                                                 "[WARNING] The settings file \"%1\" is a symbolic link to \"%2\", "
                                                 "which cannot be reached (%3): it is not read, and settings are "
                                                 "kept only until the program ends.")
                         .arg(path, info.symLinkTarget(),
                              QString::fromLocal8Bit(std::strerror(error ? error : ENOENT))),
                     QByteArray());
    }
    // A folder or FIFO is turned away before readText() would open it.
    if (info.exists() && !info.isFile())
        return aside(QCoreApplication::translate(
                         "QZYNSettings", "[WARNING] The settings file \"%1\" is not a regular file: it is not read, "
                                         "and settings are kept only until the program ends.")
                         .arg(path),
                     QByteArray());
    LIB_Input_Status writable;
    const bool canWrite = LIB_Input_Writable(name.constData(), &writable);
    const QString unwritable =
        QCoreApplication::translate("QZYNSettings", "[WARNING] The settings file \"%1\" cannot be written (%2): "
                                                    "settings are kept only until the program ends.")
            .arg(path, QString::fromLocal8Bit(writable.Reason.c_str()));
    // A file that does not exist yet has no text to check. If it can be made, QSettings creates it
    // at its first write.
    if (!info.exists()) {
        if (canWrite) {
            m_session.reset();
            return checkedSettings(path);
        }
        return aside(unwritable, QByteArray());
    }
    // Leaves before the file is read again; otherwise mendWarnings() below would repeat its lines
    // after a flush for a file that stays damaged and unwritable.
    if (!canWrite && m_session && m_session->isValid() && m_sessionFor == path)
        return aside(unwritable, QByteArray());
    QByteArray text;
    bool truncated = false;
    std::string reason;
    if (!readText(path, text, truncated, reason))
        return aside(QCoreApplication::translate("QZYNSettings",
                                                 "[WARNING] The settings file \"%1\" cannot be read (%2): it "
                                                 "is not read, and settings are kept only until the program "
                                                 "ends.")
                         .arg(path, QString::fromLocal8Bit(reason.c_str())),
                     QByteArray());
    // The text the settings object will read is the text checked: the
    // mended one checked again until sound (lib_conf.h).
    const LIB_Conf_Mended check = LIB_Conf_Mend(text.constData(), size_t(text.size()), truncated);
    mendWarnings(check, path, warnings);
    // The file can be read but not written: the session begins with its sound text, so the user's
    // settings are in force and only changes are lost at the end of the run.
    if (!canWrite)
        return aside(unwritable, QByteArray(check.Text.data(), int(check.Text.size())));
    // The store is over the user's own file from here on, so a session folder from an earlier pass
    // is removed with its contents.
    m_session.reset();
    if (!check.Changed())
        return checkedSettings(path);
    // The sound rest written back, so that the next start reads it as it is.
    const QByteArray bytes(check.Text.data(), int(check.Text.size()));
    QZYNSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return checkedSettings(path);
    warnings << QCoreApplication::translate("QZYNSettings",
                                            "[WARNING] The settings file \"%1\" cannot be written back (%2): "
                                            "settings are kept only until the program ends.")
                    .arg(path, out.reason());
    // The session takes the mended bytes, not the text of the file, which still holds what was
    // left out.
    return inSession(bytes);
}

QVariant QZYNSettings::value(const QString &key, const QVariant &defaultValue)
{
    return settings()->value(key, defaultValue);
}

void QZYNSettings::setValue(const QString &key, const QVariant &value)
{
    settings()->setValue(key, value);
    m_refusedKeys.remove(key);
}

bool QZYNSettings::contains(const QString &key)
{
    return settings()->contains(key);
}

void QZYNSettings::clear()
{
    settings()->clear();
    m_refusedKeys.clear();
}

void QZYNSettings::flushSettings()
{
    if (m_settings) {
        // The deletion writes pending changes. With the pointer null, the next access goes through
        // settings() and openChecked() again, so the path is worked out and the file checked anew.
        delete m_settings;
        m_settings = nullptr;
    }
}

void QZYNSettings::windowGeometry(const QString &key, QWidget &widget, IOMode mode)
{
    // A widget embedded in another has its place from its parent's layout, so its geometry is
    // neither stored nor restored.
    if (!(widget.windowFlags() & Qt::Window))
        return;
    if (mode != Read)
        setValue(key, widget.saveGeometry());
    else if (contains(key))
        widget.restoreGeometry(value(key).toByteArray());
}

void QZYNSettings::mainWindowState(const QString &key, QMainWindow &mainWindow, IOMode mode)
{
    if (mode != Read)
        setValue(key, mainWindow.saveState(1));
    else if (contains(key))
        mainWindow.restoreState(value(key).toByteArray(), 1);
}

void QZYNSettings::splitterSizes(const QString &key, QSplitter &splitter, IOMode mode)
{
    const QList<int> sizes = splitter.sizes();
    if (mode != Read) {
        for (int i = 0; i < sizes.size(); ++i)
            setValue(QString("%1%2").arg(key).arg(i), sizes.at(i));
        return;
    }
    // Every pane's size must be a whole number of at least 0: a damaged one
    // leaves the splitter as it is (read as 0 it would close its pane).
    QList<int> stored;
    for (int i = 0; i < sizes.size(); ++i) {
        int n = 0;
        // A missing key gives an invalid value, which storedAs() refuses like damaged text, so it
        // leaves the list short.
        if (storedAs(value(QString("%1%2").arg(key).arg(i)), n) && n >= 0)
            stored.append(n);
    }
    // All sizes or none: 200, -5 and 300 leave two sizes for three panes, and the splitter is not
    // touched.
    if (stored.size() == splitter.count() && stored.size() == sizes.size())
        splitter.setSizes(stored);
}

// Sorts by the type held, not by what QVariant could convert: a bool is not in the list, so true
// is not read as 1. The result in x counts only when true is returned, as x may have been set to a
// NaN or an infinity before the last test refuses it.
bool QZYNSettings::storedNumber(const QVariant &v, double &x)
{
    bool ok = false;
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        x = v.toDouble(&ok);
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Text files keep every number as text; a whole number first, so
        // that large integers are not read through a double's rounding.
        const QString t = v.toString().trimmed();
        const qlonglong n = t.toLongLong(&ok);
        if (ok)
            x = double(n);
        else
            x = t.toDouble(&ok);
        break;
    }
    default:
        return false;
    }
    return ok && std::isfinite(x);
}

bool QZYNSettings::accepts(const QZYNValueType &field, double x)
{
    const QZYNValidator v(nullptr, field);
    if (v.isFNumber())
        return v.isInRange(x);
    // The order matters: the cast to qint64 is defined only for a value within its range, which
    // the bound of 4e18 ensures (the type ends near 9.2e18). So 2.5 and 1e19 are refused before
    // the cast is made.
    return x == std::floor(x) && std::fabs(x) < 4e18 && v.isInRange64(qint64(x));
}

namespace {
// A stored value as a warning tells it: a number as it is written (the
// file keeps every number as text), a text cut at 40 characters.
QString described(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString: {
        const QString t = v.toString();
        double x = 0;
        // A numeric text is shown bare, so " 12 " reads as 12. One of more than 40 characters is
        // quoted and cut like other text, which keeps the warning short.
        if (QZYNSettings::storedNumber(v, x) && t.trimmed().size() <= 40)
            return t.trimmed();
        return QCoreApplication::translate("QZYNSettings", "the text \"%1\"")
            .arg(t.size() > 40 ? t.left(40) + QStringLiteral("...") : t);
    }
    // An unquoted comma in the file splits a value into a list: 1,5 typed for a number arrives as
    // two texts and is told as a list of 2 items.
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return QCoreApplication::translate("QZYNSettings", "a list of %1 items").arg(v.toList().size());
    case QMetaType::UnknownType:
        return QCoreApplication::translate("QZYNSettings", "no value");
    default: {
        double x = 0;
        if (QZYNSettings::storedNumber(v, x))
            return v.toString();
        return QCoreApplication::translate("QZYNSettings", "a value of the type %1").arg(QLatin1String(v.typeName()));
    }
    }
}

QString number(double x)
{
    // Whole numbers below 1e15 are written without an exponent and fit qlonglong: 400.0 gives 400.
    // Others get up to ten significant digits, so 0.25 stays 0.25 and 1e20 becomes 1e+20.
    return std::fabs(x) < 1e15 && x == std::floor(x) ? QString::number(qlonglong(x)) : QString::number(x, 'g', 10);
}
} // namespace

void QZYNSettings::refused(const QString &key, const QVariant &stored, const QString &wanted, const QVariant &kept)
{
    if (m_refusedKeys.contains(key))
        return;
    // Entered before the warning is sent, so a log output that reads the same key does not set off
    // a second one.
    m_refusedKeys.insert(key);
    double x = 0;
    const QString keptText = storedNumber(kept, x) ? number(x) : kept.toString();
    // One arg() call with all five texts fills the places in a single pass; with chained calls, a
    // stored text containing "%4" would itself be filled in. A stored 900 for a field of 1 to 400
    // that has 12 reads: holds 900, not a whole number from 1 to 400: it keeps 12.
    const QString w = QCoreApplication::translate("QZYNSettings", "[WARNING] The setting \"%1\" in \"%2\" holds %3, "
                                                                  "not %4: it keeps %5.")
                          .arg(key, userFilePath(), described(stored), wanted, keptText);
    m_warnings << w;
    QZYNApplication::uWarning(w, true);
}

QString QZYNSettings::rangeText(bool whole, double low, double high)
{
    // The bounds of a 64-bit integer or of a float or double say nothing.
    const bool anyLow = whole ? low <= -9007199254740992.0 : low <= -1e30;
    const bool anyHigh = whole ? high >= 9007199254740992.0 : high >= 1e30;
    const QString kind = whole ? QCoreApplication::translate("QZYNSettings", "a whole number")
                               : QCoreApplication::translate("QZYNSettings", "a number");
    // The bounds are dropped only when both are open. A float's full range reads "a number", while
    // an int's is below the limit and is told in figures, from -2147483648 to 2147483647.
    if (anyLow && anyHigh)
        return kind;
    return QCoreApplication::translate("QZYNSettings", "%1 from %2 to %3").arg(kind, number(low), number(high));
}

QString QZYNSettings::fieldText(const QZYNValueType &field)
{
    const QZYNValidator v(nullptr, field);
    if (v.isFNumber())
        return QCoreApplication::translate("QZYNSettings", "a number its field takes");
    int low = 0, high = 0;
    v.range(low, high);
    // low and high begin equal at 0; unless range() gives a low below its high, the general
    // wording is used.
    return low < high ? rangeText(true, low, high)
                      : QCoreApplication::translate("QZYNSettings", "a whole number its field takes");
}

void QZYNSettings::textIO(const QString &key, QString &value, IOMode mode, const QStringList &accepted)
{
    if (mode != Read) {
        io(key, value, mode);
        return;
    }
    const QVariant v = this->value(key);
    // A missing key gives an invalid value, which is no text, so the field keeps its own without a
    // call to contains(). The match with accepted is exact, case included, and a refusal gives no
    // warning.
    if (v.userType() == QMetaType::QString && (accepted.isEmpty() || accepted.contains(v.toString())))
        value = v.toString();
}

void QZYNSettings::textListIO(const QString &key, QStringList &value, IOMode mode)
{
    if (mode != Read) {
        io(key, value, mode);
        return;
    }
    // Asked first because a missing key and a stored empty list both come back as an invalid
    // value: the first must keep the field, the second clears it.
    if (!contains(key))
        return;
    // The file keeps an empty list as no value.
    const QVariant v = this->value(key);
    if (!v.isValid())
        value.clear();
    else if (v.userType() == QMetaType::QStringList)
        value = v.toStringList();
    else if (v.userType() == QMetaType::QString)
        value = QStringList{v.toString()};
}

void QZYNSettings::switchIO(const QString &key, bool &value, IOMode mode)
{
    if (mode != Read) {
        io(key, value, mode);
        return;
    }
    const QVariant v = this->value(key);
    const QString text = v.userType() == QMetaType::QString ? v.toString() : QString();
    double x = 0;
    // The bool is tested by itself because storedNumber() refuses that type. Of texts, "true",
    // "false", "0" and "1" are taken; "True", "yes" and "2" leave the switch as it was.
    if (v.userType() == QMetaType::Bool)
        value = v.toBool();
    else if (text == "true" || text == "false")
        value = text == "true";
    else if (storedNumber(v, x) && (x == 0 || x == 1))
        value = x == 1;
}

template <> QColor QZYNSettings::fromStored<QColor>(const QVariant &v)
{
    // When the key is missing, ioAs() gets back its default, which is a QColor already, so the
    // first branch keeps the field's colour. Text such as "#ff0000" goes through QColor's own
    // parsing.
    return v.userType() == QMetaType::QColor ? v.value<QColor>() : QColor(v.toString());
}

template <> void QZYNSettings::settingsIO<QZYNFileSettings>(const QString &key, QZYNFileSettings &record, IOMode mode)
{
    // The record is a group with one key per field: "file" stores "file/flags". A stored value
    // that is no int leaves flags as it was and is named in a warning.
    numberIO(key + "/flags", record.flags, mode);
}
