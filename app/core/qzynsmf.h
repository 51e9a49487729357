// SMF reference data: CJK characters composed of elements, each element
// drawn from strokes. The process keeps one open pair of SMF files (uSmf),
// named in the settings; a QZYNSmfChar is one assembled character with a
// current element; QZYNSmfPreferencesSetup is a page for the settings.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QWidget>
#include <cstdint>

#include "qzynsettings.h"
#include "ucl.h"
#include "zynselection.h"

struct SMF_data;
struct SMFCHAR;
class QPainter;
class QZYNCharTrans;
class QZYNPathColEdit;

#include "ui_qzynsmfpreferencessetup.h"

class QZYNSmfSettings
{
public:
    enum Flags { Active = 0x1 };

    QZYNSmfSettings() { setDefaults(); }
    void setDefaults();
    int flags() const { return m_flags; }
    const char *elementPath() const { return m_elementPath.constData(); }
    const char *strokePath() const { return m_strokePath.constData(); }
    bool changeFlags(int flags);
    bool changeElementPath(const char *path);
    bool changeStrokePath(const char *path);
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);
    bool operator==(const QZYNSmfSettings &o) const
    {
        return m_flags == o.m_flags && m_elementPath == o.m_elementPath && m_strokePath == o.m_strokePath;
    }
    bool operator!=(const QZYNSmfSettings &o) const { return !(*this == o); }

private:
    int m_flags = 0;
    QByteArray m_elementPath;
    QByteArray m_strokePath;
};

class QZYNSmfData : public QObject
{
    Q_OBJECT
public:
    QZYNSmfData();
    ~QZYNSmfData() override;

    bool updateSettings();
    bool isActive();
    QString encodingName(int sortMode);
    bool open();
    bool open(const char *elementPath, const char *strokePath);
    void close();
    bool checkRead(bool openWhenClosed);
    bool isOpen() const { return m_data != nullptr; }
    // A newly assembled character, owned by the caller (freesmfchar); null
    // for a negative number, closed files or a character the files lack.
    SMFCHAR *getChar(int32_t charNumber);
    void findChars(UCL &list, int sortMode);
    void findElements(UCL &list, const zynselection<uint32_t> &elements, int sortMode);
    void findElements(int32_t charNumber, int32_t &previous, int32_t &next);

    const QZYNSmfSettings &settings() const { return m_settings; }
    int32_t requestedElement() const { return m_requested; }
    void setRequestedElement(int32_t element) { m_requested = element; }

    static int charCount(void *context, int32_t charNumber);
    static int charFill(void *context, int32_t charNumber);
    static int elementCount(void *context, int32_t charNumber, int32_t elementNumber);
    static int elementFill(void *context, int32_t charNumber, int32_t elementNumber);

signals:
    void prefsChanged();

public slots:
    void checkPrefs();

private:
    SMF_data *m_data = nullptr;
    QZYNSmfSettings m_settings;
    int32_t m_requested = -1;
};

// The SMF data of the process.
extern QZYNSmfData uSmf;

class QZYNSmfChar
{
public:
    QZYNSmfChar() = default;
    ~QZYNSmfChar() { unload(); }
    QZYNSmfChar(const QZYNSmfChar &) = delete;
    QZYNSmfChar &operator=(const QZYNSmfChar &) = delete;

    bool load(QZYNSmfData &data, int32_t charNumber);
    void unload();
    bool nextElement(bool backward, bool move);
    bool getElementInfo(int32_t &number, const char *&name, bool &hasPrevious, bool &hasNext);
    void saveElement();
    void restoreElement();
    QRectF boundingRect() const;
    int findElement(int32_t elementNumber) const;
    void draw(QPainter *painter, const QZYNCharTrans &trans) const;

    const SMFCHAR *character() const { return m_char; }
    int currentElement() const { return m_current; }

private:
    SMFCHAR *m_char = nullptr;
    int m_current = 0;
    int32_t m_saved = -1;
};

// A preferences page for the SMF settings ("SMF Reference Data" in the
// program's preferences dialog).
class QZYNSmfPreferencesSetup : public QWidget, public Ui::QZYNSmfPreferencesSetup
{
public:
    explicit QZYNSmfPreferencesSetup(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void getUiSettings(QZYNSmfSettings &s);
    void setUiSettings(const QZYNSmfSettings &s);

private:
    QZYNPathColEdit *m_element;
    QZYNPathColEdit *m_stroke;
};
