#include "qzynsettings.h"

#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

#include "qzynvalidator.h"
#include "velmotools.h"

QZYNSettings uSet;

float QZYNLength::roundedFloat(float value, int decimals)
{
    return roundfloat(value, decimals);
}

QZYNSettings::QZYNSettings() = default;

QZYNSettings::~QZYNSettings()
{
    flushSettings();
}

QSettings *QZYNSettings::settings()
{
    // Created on first use so that the organisation and application names
    // set at start-up are in force.
    if (!m_settings)
        m_settings = new QSettings();
    return m_settings;
}

QVariant QZYNSettings::value(const QString &key, const QVariant &defaultValue)
{
    return settings()->value(key, defaultValue);
}

void QZYNSettings::setValue(const QString &key, const QVariant &value)
{
    settings()->setValue(key, value);
}

bool QZYNSettings::contains(const QString &key)
{
    return settings()->contains(key);
}

void QZYNSettings::clear()
{
    settings()->clear();
}

void QZYNSettings::flushSettings()
{
    if (m_settings) {
        delete m_settings;
        m_settings = nullptr;
    }
}

void QZYNSettings::windowGeometry(const QString &key, QWidget &widget, IOMode mode)
{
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
    QList<int> stored;
    for (int i = 0; i < sizes.size(); ++i) {
        const QString k = QString("%1%2").arg(key).arg(i);
        if (contains(k))
            stored.append(value(k, sizes.at(i)).toInt());
    }
    if (stored.size() == splitter.count() && stored.size() == sizes.size())
        splitter.setSizes(stored);
}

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
    return x == std::floor(x) && std::fabs(x) < 4e18 && v.isInRange64(qint64(x));
}

template <> QColor QZYNSettings::fromStored<QColor>(const QVariant &v)
{
    return v.userType() == QMetaType::QColor ? v.value<QColor>() : QColor(v.toString());
}

template <> void QZYNSettings::settingsIO<QZYNFileSettings>(const QString &key, QZYNFileSettings &record, IOMode mode)
{
    io(key + "/flags", record.flags, mode);
}
