/*
 * Installs a handler for QZYNModal requests that records each request before answering it, and
 * puts the previous handler back on destruction, so nested ModalAnswers must end in reverse order
 * of creation.
 */
#include "modalanswers.h"

#include <QPrinter>

namespace velmotest {

ModalAnswers::ModalAnswers(std::function<QZYNModal::Answer(const QZYNModal::Request &)> f)
{
    m_old = QZYNModal::setHandler([this, f](const QZYNModal::Request &r) {
        requests.push_back(r);
        return f(r);
    });
}

ModalAnswers::ModalAnswers(QMessageBox::StandardButton b) : button(b)
{
    // Reads button through this at every request, so changing it affects the next answer; the
    // object must stay at its address meanwhile.
    m_old = QZYNModal::setHandler([this](const QZYNModal::Request &r) {
        requests.push_back(r);
        return buttonAnswer(button);
    });
}

ModalAnswers::~ModalAnswers()
{
    QZYNModal::setHandler(m_old);
}

QZYNModal::Answer buttonAnswer(QMessageBox::StandardButton b)
{
    QZYNModal::Answer a;
    a.button = b;
    return a;
}

QZYNModal::Answer filesAnswer(const QStringList &names)
{
    QZYNModal::Answer a;
    a.files = names;
    return a;
}

QZYNModal::Answer printAnswer(const QZYNModal::Request &request, const QString &path, int from, int to)
{
    if (request.kind != QZYNModal::Request::Print || !request.printer)
        return buttonAnswer(QMessageBox::Cancel);
    QPrinter *p = request.printer;
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    // With from at 0 or below, to is ignored and the printer keeps its range; 2 and 3 select pages
    // 2 to 3.
    if (from > 0) {
        p->setPrintRange(QPrinter::PageRange);
        p->setFromTo(from, to);
    }
    return buttonAnswer(QMessageBox::Ok);
}

} // namespace velmotest
