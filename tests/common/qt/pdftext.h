// Printed PDF files read back with poppler's tools: a path for a PDF in the
// test's temporary folder, its page count (pdfinfo), its text laid out as on
// the page (pdftotext) and a picture of its first page.
#pragma once
#include <QString>

namespace velmotest {

QString pdfPath(const QString &name);
// -1 when pdfinfo cannot read the file.
int pdfPages(const QString &pdf);
// The text of the PDF, laid out as on the page (pages separated by form
// feeds), with the ligatures the text layout chose spelt out.
QString pdfText(const QString &pdf);
// Renders the first page as <shots>/<name>-1.png for a person to look at.
void renderShot(const QString &pdf, const QString &name);

} // namespace velmotest
