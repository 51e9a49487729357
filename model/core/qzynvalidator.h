// Type record and edit validator of typed values: value type code, display
// mode and length; turns numbers and bytes into text and back, judges typed
// text and repairs it. A process-wide numbers mode switches every integer
// display between each validator's own mode, decimal and hexadecimal.
#pragma once
#include <QByteArray>
#include <QString>
#include <QValidator>

// A validator's type record alone: value type code, display mode and length.
// A page names one constant per kind of field and makes its validator from
// it; the settings store checks what it reads for the field against the same
// constant, so both accept the same range.
struct QZYNValueType
{
    int type = 1;
    int mode = 1;
    unsigned length = 0;
};

class QZYNValidator : public QValidator
{
    Q_OBJECT
public:
    QZYNValidator(QObject *parent = nullptr, int type = 1, int mode = 1, unsigned len = 0);
    QZYNValidator(QObject *parent, const QZYNValueType &t) : QZYNValidator(parent, t.type, t.mode, t.length) {}
    QZYNValidator(const QZYNValidator &o);
    QZYNValidator &operator=(const QZYNValidator &o);

    static int NumMode;
    static bool bNumModeChanged;
    static const QString HDeco;
    static const QString NoneName;
    static unsigned defaultLengthByType(int type);

    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

    int type() const { return m_type; }
    int mode() const { return m_mode; }
    unsigned length() const { return m_length; }
    bool changed() const { return m_changed; }

    unsigned maxlength() const;
    bool isHex() const;
    bool isComposite() const;
    bool isSigned() const;
    bool isFNumber() const;
    bool isINumberString() const;
    bool isFixedLengthString() const;
    bool isDateTimeString() const;
    bool isNone(int n) const;
    void range(int &min, int &max) const;
    bool isInRange(int n) const;
    // Dates (type 16) hold all 64 bits of the seconds since 1904.
    bool isInRange64(qint64 n) const;
    QString value64(qint64 n) const;
    bool dateToOTF64(const QString &text, qint64 &out) const;
    // Latest date shown: 9999-12-31 23:59:59 UTC in seconds since 1904.
    static const qint64 MaxDate = 253402300799ll + 2082844800ll;
    bool isInRange(double x) const;
    bool isInRange(const char *s) const;

    QString value(int n) const;
    QString value(double x) const;
    QString value(const char *bytes) const;
    QString value(const char *bytes, int len) const;
    QString value(const QString &text) const;

    bool isINumber(const QString &text) const;
    int inumber(const QString &text, bool *ok = nullptr) const;
    double fnumber(const QString &text, bool *ok = nullptr) const;
    double fnumberOrig(const QString &text, double orig, bool *ok = nullptr) const;
    QByteArray string(const QString &text, bool *ok = nullptr) const;
    int inumberStringValue(const char *bytes) const;
    int compositeToINumber(const QString &text, bool *ok = nullptr) const;
    int none(const QString &text, bool *ok = nullptr) const;
    bool validateNone(const QString &text) const;
    bool validateINumber(const QString &text) const;
    bool validateFNumber(const QString &text) const;
    void fixupINumber(QString &text) const;
    void fixupFNumber(QString &text) const;
    void fixupAlpha(QString &text) const;

    void idecValue(unsigned n, QString &out) const;
    void ihexValue(unsigned n, QString &out) const;
    void fnumValue(double x, QString &out) const;
    QString inumberToComposite(int n) const;
    static QString &addApostrophes(QString &text);
    static QString &removeApostrophes(QString &text);
    static QString insertHexDeco(const QString &text);
    static QString removeHexDeco(const QString &text);
    bool isTypeCharPrintable(unsigned n) const;

    // The date format of LONGDATETIME values, read and written in the C locale.
    static const char *dateFormat();

public slots:
    void setType(int type);
    void setMode(int mode);
    void setLength(uint len);
    void setChanged(bool bchanged);
    void setChanged();

private:
    bool dateToOTF(const QString &text, int &out) const;
    int m_type;
    int m_mode;
    unsigned m_length;
    bool m_changed = false;
};
