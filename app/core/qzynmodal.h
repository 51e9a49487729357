// Every modal question of the application (message boxes, file, colour and
// print dialogs) goes through QZYNModal::ask, whose handler can be replaced, so
// that tests and scripted runs can answer without a user.
#pragma once
#include <QAbstractPrintDialog>
#include <QColor>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

namespace QZYNModal {

struct Request
{
    enum Kind { About, Information, Warning, Critical, Question, SaveFileName, OpenFileName, OpenFileNames, ExistingDirectory, Color, Print };
    Kind kind = Information;
    QWidget *parent = nullptr;
    QString title;      // window title or dialog caption
    QString text;       // message text
    QString directory;  // starting folder or file of a file dialog
    QString filter;     // file filter of a file dialog
    QString selectedFilter;           // filter a file dialog preselects
    QFileDialog::Options options = {}; // folders only, no overwrite confirmation
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // the box's default
    // Texts of a message box's buttons other than the standard ones
    // ("Overwrite" on Yes); the answer is the standard button all the same.
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttonTexts;
    QColor color;       // starting colour of a colour dialog (alpha shown)
    // The printer a print dialog sets up (output, file, page range) and the
    // options the dialog offers (print to file, page range).
    QPrinter *printer = nullptr;
    QAbstractPrintDialog::PrintDialogOptions printOptions = {};
};

struct Answer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QStringList files; // chosen files or folder; empty when cancelled
    QString selectedFilter;
    QColor color; // chosen colour; invalid when cancelled
    // A print dialog answers Ok when accepted (the request's printer set up),
    // else Cancel.
};

using Handler = std::function<Answer(const Request &)>;

// Installs a handler (an empty one restores the real dialogs); returns the previous one.
Handler setHandler(Handler handler);
Answer ask(const Request &request);
// The real modal dialogs.
Answer runDialog(const Request &request);

// Shorthands.
void about(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons);
QString saveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);
// A file dialog with a preselected filter and dialog options; the answer
// carries the chosen paths and the filter the user picked.
Answer fileDialog(Request::Kind kind, QWidget *parent, const QString &caption, const QString &directory,
                  const QString &filter, const QString &selectedFilter, QFileDialog::Options options);
// The print dialog over printer with the offered options; true when accepted.
bool printDialog(QWidget *parent, QPrinter *printer, QAbstractPrintDialog::PrintDialogOptions options);

} // namespace QZYNModal
