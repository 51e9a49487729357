// Answers to the application's modal boxes and file dialogs (QZYNModal):
// a test sets who answers while an object lives and reads the questions.
#pragma once
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <vector>

#include "qzynmodal.h"

namespace velmotest {

// Answers every question through f and records the questions; the handler
// set before comes back at the end.
class ModalAnswers
{
public:
    explicit ModalAnswers(std::function<QZYNModal::Answer(const QZYNModal::Request &)> f);
    // Answers every question with one button (which a test may change).
    explicit ModalAnswers(QMessageBox::StandardButton b);
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;

    QMessageBox::StandardButton button = QMessageBox::NoButton;
    std::vector<QZYNModal::Request> requests;

private:
    QZYNModal::Handler m_old;
};

// The answer of a message box closed with b.
QZYNModal::Answer buttonAnswer(QMessageBox::StandardButton b);
// The answer of a file dialog choosing names.
QZYNModal::Answer filesAnswer(const QStringList &names);
// The answer of a print dialog that prints into the PDF file path (pages
// from to to when from is above 0, else all); Cancel for other questions.
QZYNModal::Answer printAnswer(const QZYNModal::Request &request, const QString &path, int from = 0, int to = 0);

} // namespace velmotest
