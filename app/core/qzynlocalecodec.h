// The text codec of the locale when the locale's encoding is UTF-8: UTF-8
// in which every byte that does not belong to a valid sequence stands for
// itself, as the lone low surrogate U+DC80 to U+DCFF, and goes back to the
// same byte. So a file name given in bytes that are not valid UTF-8 (on the
// command line, from the file system) turns into a text and back into the
// same name, and the file opens; texts of valid UTF-8 convert as before.
#pragma once
#include <QByteArray>
#include <QList>
#include <QTextCodec>

class QZYNLocaleCodec : public QTextCodec
{
public:
    QByteArray name() const override;
    QList<QByteArray> aliases() const override;
    int mibEnum() const override;

    // Makes the codec the locale's codec when the locale's own is UTF-8;
    // any other locale keeps its codec. Once per process; later calls do
    // nothing.
    static void install();

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
};
