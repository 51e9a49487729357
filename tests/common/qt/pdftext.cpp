/*
 * Runs poppler's command line tools through runCommand and reads their output back from a file in
 * tempDir(). Paths are put between single quotes in the command, so they must not contain one.
 */
#include "pdftext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "testfonts.h"

namespace velmotest {

QString pdfPath(const QString &name)
{
    return QString::fromStdString(tempDir()) + "/" + name + ".pdf";
}

int pdfPages(const QString &pdf)
{
    const std::string out = tempDir() + "/pdfinfo.txt";
    if (runCommand("pdfinfo '" + pdf.toStdString() + "' > '" + out + "'") != 0)
        return -1;
    // MultilineOption lets ^ match at every line start, so the Pages line need not come first.
    const QRegularExpressionMatch m =
        QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
            .match(QString::fromStdString(readFile(out)));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString &pdf)
{
    const std::string out = tempDir() + "/pdftext.txt";
    if (runCommand("pdftotext -layout '" + pdf.toStdString() + "' '" + out + "'") != 0)
        return QString();
    QString text = QString::fromUtf8(QByteArray::fromStdString(readFile(out)));
    // Listed in code point order from U+FB00, which the loop relies on: i = 3 turns U+FB03 into
    // ffi.
    const char *spelt[] = {"ff", "fi", "fl", "ffi", "ffl"};
    for (int i = 0; i < 5; ++i)
        text.replace(QChar(0xFB00 + i), QString::fromLatin1(spelt[i]));
    return text;
}

void renderShot(const QString &pdf, const QString &name)
{
    const QString dir = QString::fromUtf8(VELMO_TEST_SHOTS);
    QDir().mkpath(dir);
    // EXPECT_EQ records a failed rendering but lets the test go on.
    EXPECT_EQ(runCommand("pdftoppm -png -r 40 -f 1 -l 1 '" + pdf.toStdString() + "' '" +
                         (dir + "/" + name).toStdString() + "'"),
              0);
}

} // namespace velmotest
