// The per-user settings store of the application: one global instance uSet
// over QSettings, with two-way helpers for fields (plain values, packed
// switches, lengths of tool parameters), window geometry, main-window state,
// splitter sizes, small records and check boxes. Key prefixes:
// qzynsettingskeys.h.
//
// The settings file can be edited by hand. The checked helpers (io and
// ioAs of a number, numberIO, flagsIO, io with a validator type,
// storedLengthIO, lengthIO, textIO, textListIO, switchIO, widgetChecked)
// take a number read back only when it is a finite number that the field's
// type holds, within the range the field names, and, where a field names
// its page's validator type (QZYNValueType), only within what that
// validator accepts; anything else leaves the field as it was (its
// default), and a number left unread is named in one warning of the run.
//
// The file itself is outside input too: before the settings object reads
// it, the store checks it (lib_conf.h) and writes it back without the keys
// whose values cannot be decoded safely, without the byte order marks that
// begin later lines (the lines kept) and without what lies beyond the key
// and size bounds, each named in a warning (warnings()), and checks
// the text it wrote again until it is sound. A settings path that is no
// regular file (a folder, a FIFO), a dangling link, a file that cannot be
// read or one whose folder takes no new file is said in one warning with
// the system's reason, and the settings of that run are kept in a private
// folder until it ends.
#pragma once
#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

class QSettings;
struct LIB_Conf_Mended;
class QTemporaryDir;
struct QZYNValueType;
class QWidget;
class QMainWindow;
class QSplitter;

// File options record: bit 0 of flags asks for subroutinized CFF charstrings.
class QZYNFileSettings
{
public:
    int flags = 0;
    bool operator==(const QZYNFileSettings &o) const { return flags == o.flags; }
    bool operator!=(const QZYNFileSettings &o) const { return !(*this == o); }
};

// Lengths of tool parameters are stored for a body of 15000 units and shown
// rescaled to the units per em of the edited font. A stored length stays
// exactly as it is while the shown one is its rescaled value (the user left
// it alone), so that fonts of other sizes edited in between never make it
// drift by rounding.
struct QZYNLength
{
    static constexpr double StoredBody = 15000;
    // Rounding by type: a float to one decimal, any other length to a whole number.
    static constexpr int ByType = -1;

    // value rescaled from one body size to another: a size of 0 counts as
    // 15000, equal sizes leave it as it is; a float is rounded to decimals
    // places (roundfloat), a double to decimals places, an integer to a
    // whole number, halves away from zero.
    template <class T> static T scaled(T value, double fromBody, double toBody, int decimals = ByType)
    {
        if (fromBody == 0)
            fromBody = StoredBody;
        if (toBody == 0)
            toBody = StoredBody;
        if (fromBody == toBody)
            return value;
        const double v = double(value) * toBody / fromBody;
        if constexpr (std::is_same_v<T, float>) {
            return roundedFloat(float(v), decimals == ByType ? 1 : decimals);
        } else if constexpr (std::is_floating_point_v<T>) {
            const double f = std::pow(10.0, decimals == ByType ? 0 : decimals);
            return T(std::round(v * f) / f);
        } else {
            return T(std::llround(v));
        }
    }
    // The stored length (body 15000) brought up to date from the shown one
    // (body `body`): kept when the shown value is the stored one rescaled,
    // else the shown value rescaled to 15000.
    template <class T> static T updated(T stored, T shown, double body, int decimals = ByType)
    {
        if (shown == scaled(stored, StoredBody, body, decimals))
            return stored;
        return scaled(shown, body, StoredBody, decimals);
    }
    // The library's roundfloat: value to decimals places, halves away from zero.
    static float roundedFloat(float value, int decimals);
};

class QZYNSettings
{
public:
    // Direction of a settings transfer: 0 reads, any other value writes.
    enum IOMode { Read = 0, Write = 1 };

    QZYNSettings();
    ~QZYNSettings();
    QZYNSettings(const QZYNSettings &) = delete;
    QZYNSettings &operator=(const QZYNSettings &) = delete;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    void setValue(const QString &key, const QVariant &value);
    bool contains(const QString &key);
    void clear();
    // Writes pending changes and forgets the QSettings object; the next
    // access creates a new one.
    void flushSettings();
    // Whether the QSettings object currently exists.
    bool hasSettingsObject() const { return m_settings != nullptr; }
    // The user's settings file (its place from the application's names).
    static QString userFilePath();
    // The warnings about the settings file given so far in this run, each
    // also sent to the log when it was found.
    const QStringList &warnings() const { return m_warnings; }
    // The most bytes of a settings file read; beyond them the file is cut.
    static constexpr qint64 MaxFileBytes = 8 << 20;

    void windowGeometry(const QString &key, QWidget &widget, IOMode mode);
    void mainWindowState(const QString &key, QMainWindow &mainWindow, IOMode mode);
    void splitterSizes(const QString &key, QSplitter &splitter, IOMode mode);

    template <class T> void settingsIO(const QString &key, T &record, IOMode mode);

    // Two-way field helpers. Read replaces value by the stored one (a missing
    // key keeps the value), Write stores it as a value of its own type. A
    // number is read as numberIO reads it.
    template <class T> void io(const QString &key, T &value, IOMode mode)
    {
        if constexpr (isNumber<T>())
            numberIO(key, value, mode);
        else
            ioAs<T>(key, value, mode);
    }
    // The same with the value stored as type S (the type the key has always
    // had); a number is read as numberIO reads it.
    template <class S, class T> void ioAs(const QString &key, T &value, IOMode mode)
    {
        if (mode != Read)
            setValue(key, QVariant::fromValue<S>(S(value)));
        else if constexpr (isNumber<S>() && isNumber<T>())
            numberIO(key, value, mode);
        else
            value = T(fromStored<S>(this->value(key, QVariant::fromValue<S>(S(value)))));
    }
    // The checked helpers of the tool records, written as io writes. A
    // number field: a stored value that is no finite number that T holds (a
    // whole one for an integer T), or one beyond low and high where they are
    // given, is left unread: the field keeps its value (its default), and
    // one warning of the run names the key (refused()).
    template <class T> void numberIO(const QString &key, T &value, IOMode mode)
    {
        static_assert(isNumber<T>(), "numbers only");
        numberIO(key, value, mode, double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max()));
    }
    template <class T> void numberIO(const QString &key, T &value, IOMode mode, double low, double high)
    {
        static_assert(isNumber<T>(), "numbers only");
        if (mode != Read) {
            setValue(key, QVariant::fromValue<T>(value));
            return;
        }
        const QVariant v = this->value(key);
        if (!v.isValid() && !contains(key))
            return;
        T s;
        if (storedAs(v, s) && double(s) >= low && double(s) <= high)
            value = s;
        else
            refused(key, v, rangeText(std::is_integral_v<T>, low, high), QVariant::fromValue<T>(value));
    }
    // A number field shown through a validator of type `field`: a stored
    // value outside what that validator accepts is left unread too.
    template <class T> void io(const QString &key, T &value, IOMode mode, const QZYNValueType &field)
    {
        static_assert(isNumber<T>(), "a validator checks numbers");
        if (mode != Read) {
            io(key, value, mode);
            return;
        }
        const QVariant v = this->value(key);
        if (!v.isValid() && !contains(key))
            return;
        T s;
        if (storedAs(v, s) && accepts(field, double(s)))
            value = s;
        else
            refused(key, v, fieldText(field), QVariant::fromValue<T>(value));
    }
    // A length stored for a body of 15000 units and shown for one of `body`
    // units (0 counts as 15000) through a validator of type `field`: a
    // stored length whose shown value that validator refuses is left
    // unread, so a length typed for a small body stays readable while it
    // is shown for one.
    template <class T>
    void storedLengthIO(const QString &key, T &stored, IOMode mode, const QZYNValueType &field, double body)
    {
        static_assert(isNumber<T>(), "a validator checks numbers");
        // The shown value as a double: no overflow of T on the way.
        if (mode != Read) {
            io(key, stored, mode);
            return;
        }
        const QVariant v = this->value(key);
        if (!v.isValid() && !contains(key))
            return;
        T s;
        if (storedAs(v, s) && accepts(field, QZYNLength::scaled(double(s), QZYNLength::StoredBody, body,
                                                                std::is_integral_v<T> ? 0 : 6)))
            stored = s;
        else
            refused(key, v, fieldText(field), QVariant::fromValue<T>(stored));
    }
    // Switches packed into one int key, switch i in bit i (set when the
    // switch is not 0). Reading takes the word built from the switches as
    // its default and sets each switch to 1 or 0 from its bit; higher bits
    // are ignored, and a stored word that is no int keeps every switch.
    template <class... S> void flagsIO(const QString &key, IOMode mode, S &...switches)
    {
        static_assert(sizeof...(S) <= 31, "one int holds at most 31 switches");
        int word = 0, bit = 0;
        ((word |= (switches != 0 ? 1 : 0) << bit++), ...);
        numberIO(key, word, mode);
        if (mode != Read)
            return;
        bit = 0;
        ((switches = S((word >> bit++) & 1)), ...);
    }
    // A text field, written as io writes: a stored value that is no text (a
    // list, bytes, a value of another kind) is left unread, and so is a text
    // that `accepted` does not hold where it names any.
    void textIO(const QString &key, QString &value, IOMode mode, const QStringList &accepted = QStringList());
    // A list of texts, written as io writes: read back from a stored list of
    // texts, a single text (the file keeps a list of one as its item) or an
    // empty list; any other stored value is left unread.
    void textListIO(const QString &key, QStringList &value, IOMode mode);
    // A switch, written as io writes (a bool): read back from a bool, the
    // texts "true" and "false" the file keeps it as, or the numbers 0 and 1;
    // any other stored value is left unread.
    void switchIO(const QString &key, bool &value, IOMode mode);
    // A length of a tool parameter as stored (body 15000) and as shown (body
    // `body`, the units per em of the edited font; 0 counts as 15000). Both
    // directions first bring the stored length up to date from the shown one
    // (QZYNLength::updated); Write then stores it, Read reads it (a missing
    // key keeps it) and sets the shown length to its rescaled value.
    template <class T>
    void lengthIO(const QString &key, T &stored, T &shown, double body, IOMode mode, int decimals = QZYNLength::ByType)
    {
        stored = QZYNLength::updated(stored, shown, body, decimals);
        io(key, stored, mode);
        if (mode == Read)
            shown = QZYNLength::scaled(stored, QZYNLength::StoredBody, body, decimals);
    }
    // A stored value as type T.
    template <class T> static T fromStored(const QVariant &v) { return v.value<T>(); }
    // Arithmetic types other than bool: read back as checked numbers.
    template <class T> static constexpr bool isNumber()
    {
        return std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    }
    // The stored value as a finite number: a number, or a text that is one
    // as a whole; false for any other value, NaN and the infinities.
    static bool storedNumber(const QVariant &v, double &x);
    // Whether a validator of type `field` accepts x (a whole number for an
    // integer type).
    static bool accepts(const QZYNValueType &field, double x);
    // The stored value as type T: false when it is no finite number, not a
    // whole one for an integer type, or beyond what T holds.
    template <class T> static bool storedAs(const QVariant &v, T &out)
    {
        double x = 0;
        if (!storedNumber(v, x))
            return false;
        if constexpr (std::is_integral_v<T>) {
            // Whole numbers that a double holds exactly, within T.
            constexpr double exact = 9007199254740992.0;
            const double lo = std::max(double(std::numeric_limits<T>::min()), -exact);
            const double hi = std::min(double(std::numeric_limits<T>::max()), exact);
            if (x != std::floor(x) || x < lo || x > hi)
                return false;
        } else if (std::fabs(x) > double(std::numeric_limits<T>::max())) {
            return false;
        }
        out = T(x);
        return true;
    }

    // A stored value a checked helper did not take: one warning a run for
    // each key (until the key is written or the store cleared), naming the
    // key, what it holds, what the field takes (wanted) and the value kept.
    void refused(const QString &key, const QVariant &stored, const QString &wanted, const QVariant &kept);
    // "a whole number from 1 to 400", "a number from 0 to 1".
    static QString rangeText(bool whole, double low, double high);
    // What a validator of type field takes, in those words.
    static QString fieldText(const QZYNValueType &field);

    // A check box's state, read and written as a switch (switchIO).
    template <class W> void widgetChecked(const QString &key, W &widget, IOMode mode)
    {
        bool checked = widget.isChecked();
        switchIO(key, checked, mode);
        if (mode == Read)
            widget.setChecked(checked);
    }

    // Before the settings object syncs with its file (Qt's own sync after a
    // change, and the flush): the file, which another program may have
    // written since it was read, is checked again, its sound rest written
    // back and what was left out warned about, so that Qt reads only
    // checked text.
    void checkBeforeSync(const QString &path);

private:
    QSettings *settings();
    // Makes the settings object over the checked file.
    QSettings *openChecked(QStringList &warnings);
    // The file's text read (at most MaxFileBytes; truncated says whether
    // there was more), or false with the reason where it cannot be opened.
    static bool readText(const QString &path, QByteArray &text, bool &truncated, std::string &reason);
    // The warnings of what a check left out of the file at path.
    static void mendWarnings(const LIB_Conf_Mended &check, const QString &path, QStringList &warnings);
    // The settings object over path, with its syncs checked.
    QSettings *checkedSettings(const QString &path);
    QSettings *m_settings = nullptr;
    // Where the settings of a run whose file cannot be read are kept.
    std::unique_ptr<QTemporaryDir> m_session;
    QString m_sessionFor; // the user's file it stands for
    QStringList m_warnings;
    // The keys refused() has warned about.
    QSet<QString> m_refusedKeys;
};

// A colour stored as text is read as the colour it names (an invalid colour
// when it names none).
template <> QColor QZYNSettings::fromStored<QColor>(const QVariant &v);
template <> void QZYNSettings::settingsIO<QZYNFileSettings>(const QString &key, QZYNFileSettings &record, IOMode mode);

// The one settings store of the process.
extern QZYNSettings uSet;
