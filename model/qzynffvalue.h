// Value nodes: the typed leaves of a node tree. Each keeps its value as
// text, bytes, integer and float, kept in agreement by its validator.
#pragma once
#include <QByteArray>
#include <QString>

#include "qzynffnode.h"
#include "qzynvalidator.h"

class QZYNffValue : public QZYNffNode
{
    Q_OBJECT
public:
    QZYNffValue(QZYNffNode *parent, unsigned length, const char *bytes, const char *name, int access);
    QZYNffValue(QZYNffNode *parent, int type, double x, const char *name, int access);
    QZYNffValue(QZYNffNode *parent, int type, int n, bool hex, const char *name, int access);
    QZYNffValue(QZYNffNode *parent, const QString &text, const char *name, int access);
    ~QZYNffValue() override;

    virtual const QString &value();
    virtual const char *flvalue() const;
    virtual int inumber() const;
    // The whole integer: a date (type 16) keeps 64 bits, inumber() gives
    // its low 32; every other type as inumber().
    qint64 lnumber() const;
    void setLNumber(qint64 n);
    void changeLNum(qint64 n);
    virtual double fnumber() const;
    virtual void changeVal(const QString &text);
    virtual void changeINum(int n);
    virtual void changeFNum(double x);
    virtual void setValue(const QString &text);
    virtual void setFLValue(const char *data, unsigned len);
    virtual void setINumber(int n);
    virtual void setFNumber(double x);
    virtual void setLength(unsigned len);
    virtual void setType(int type);
    virtual void setHex(bool hex);

    void dumpXML(QTextStream &out, unsigned int limit, const char *attrName, const char *attrValue) override;

    int type() const { return m_validator->type(); }
    unsigned length() const { return m_validator->length(); }
    bool isHex() const { return (m_validator->mode() & 2) != 0; }
    QZYNValidator *validator() const { return m_validator; }
    const QByteArray &bytes() const { return m_bytes; }
    void setAccess(int access) { m_access = access; }

private:
    QString pathText();
    QZYNValidator *m_validator;
    QString m_text;
    QByteArray m_bytes;
    int m_inumber = 0;
    qint64 m_lnumber = 0;
    double m_fnumber = 0.0;
};
