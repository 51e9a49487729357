// The per-user settings store of the application: one global instance uSet
// over QSettings, with two-way helpers for fields (plain values, packed
// switches, lengths of tool parameters), window geometry, main-window state,
// splitter sizes, small records and check boxes. Key prefixes:
// qzynsettingskeys.h.
#pragma once
#include <QColor>
#include <QString>
#include <QVariant>
#include <cmath>
#include <type_traits>

class QSettings;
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

    void windowGeometry(const QString &key, QWidget &widget, IOMode mode);
    void mainWindowState(const QString &key, QMainWindow &mainWindow, IOMode mode);
    void splitterSizes(const QString &key, QSplitter &splitter, IOMode mode);

    template <class T> void settingsIO(const QString &key, T &record, IOMode mode);

    // Two-way field helpers. Read replaces value by the stored one (a missing
    // key keeps the value), Write stores it as a value of its own type.
    template <class T> void io(const QString &key, T &value, IOMode mode) { ioAs<T>(key, value, mode); }
    // The same with the value stored as type S (the type the key has always had).
    template <class S, class T> void ioAs(const QString &key, T &value, IOMode mode)
    {
        if (mode != Read)
            setValue(key, QVariant::fromValue<S>(S(value)));
        else
            value = T(fromStored<S>(this->value(key, QVariant::fromValue<S>(S(value)))));
    }
    // Switches packed into one int key, switch i in bit i (set when the
    // switch is not 0). Reading takes the word built from the switches as
    // its default and sets each switch to 1 or 0 from its bit; higher bits
    // are ignored.
    template <class... S> void flagsIO(const QString &key, IOMode mode, S &...switches)
    {
        static_assert(sizeof...(S) <= 31, "one int holds at most 31 switches");
        int word = 0, bit = 0;
        ((word |= (switches != 0 ? 1 : 0) << bit++), ...);
        io(key, word, mode);
        if (mode != Read)
            return;
        bit = 0;
        ((switches = S((word >> bit++) & 1)), ...);
    }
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

    template <class W> void widgetChecked(const QString &key, W &widget, IOMode mode)
    {
        if (mode != Read)
            setValue(key, QVariant(bool(widget.isChecked())));
        else
            widget.setChecked(value(key, QVariant(bool(widget.isChecked()))).toBool());
    }

private:
    QSettings *settings();
    QSettings *m_settings = nullptr;
};

// A colour stored as text is read as the colour it names (an invalid colour
// when it names none).
template <> QColor QZYNSettings::fromStored<QColor>(const QVariant &v);
template <> void QZYNSettings::settingsIO<QZYNFileSettings>(const QString &key, QZYNFileSettings &record, IOMode mode);

// The one settings store of the process.
extern QZYNSettings uSet;
