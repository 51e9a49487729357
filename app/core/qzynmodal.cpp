/*
 * Turns a filled-in request into a modal dialog and packs the user's choice into an answer. The
 * shorthands fill a request and pass it to ask, which lets an installed handler answer it or else
 * calls runDialog for the real Qt dialog. The handler is the only state kept from one call to the
 * next. A handler that wants the real dialog has to call runDialog, because ask would call the
 * handler again.
 */
#include "qzynmodal.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "qzynapplication.h"

namespace QZYNModal {

// A static inside the function is built at the first call, so a handler can be set even while
// other static objects are still being constructed.
static Handler &handler()
{
    static Handler h;
    return h;
}

Handler setHandler(Handler h)
{
    // The old handler is copied out before the new one is moved in, so a caller can restore it
    // later by passing the returned value back.
    Handler old = handler();
    handler() = std::move(h);
    return old;
}

Answer ask(const Request &request)
{
    // A box that tells of a failure of the action the user asked for: the
    // action's own box shows no second one for the same lines.
    if (request.kind == Request::Warning || request.kind == Request::Critical
        || request.kind == Request::Information)
        QZYNUserAction::shown(request.text);
    // An empty std::function tests false, which is how setHandler with an empty handler brings the
    // real dialogs back.
    if (handler())
        return handler()(request);
    return runDialog(request);
}

// A file dialog of the request's kind, run modally.
static Answer runFileDialog(const Request &r)
{
    Answer a;
    QFileDialog d(r.parent, r.title);
    d.setOptions(r.options);
    switch (r.kind) {
    case Request::SaveFileName:
        d.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case Request::OpenFileNames:
        d.setFileMode(QFileDialog::ExistingFiles);
        break;
    case Request::ExistingDirectory:
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly, r.options.testFlag(QFileDialog::ShowDirsOnly));
        break;
    default:
        d.setFileMode(QFileDialog::ExistingFile);
        break;
    }
    // The type list drops down under its box: a popup centred on the
    // current type (the style's default) puts another item under the
    // pointer at every use.
    d.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // The dialog puts the first suffix of a filter chosen after the file
    // onto the proposed name (font.ttf became font.otf under "All fonts"):
    // the filter is chosen first, so the name keeps its suffix.
    if (r.kind != Request::ExistingDirectory) {
        d.setNameFilters(r.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
        if (!r.selectedFilter.isEmpty())
            d.selectNameFilter(r.selectedFilter);
    }
    // A path that is not an existing folder is split: /data/new.txt opens /data and proposes
    // new.txt. An existing folder is opened with no name proposed, and an empty path leaves the
    // dialog's own start folder.
    const QFileInfo proposed(r.directory);
    if (!r.directory.isEmpty() && !proposed.isDir()) {
        d.setDirectory(proposed.absolutePath());
        d.selectFile(proposed.fileName());
    } else if (!r.directory.isEmpty()) {
        d.setDirectory(r.directory);
    }
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
        a.files = d.selectedFiles();
        // Kinds other than OpenFileNames answer with one path at most, so callers can take the
        // first entry.
        if (r.kind != Request::OpenFileNames)
            a.files = QStringList{a.files.first()};
        if (r.kind != Request::ExistingDirectory)
            a.selectedFilter = d.selectedNameFilter();
    } else {
        // A cancelled dialog hands back the filter it was given, so the caller's current filter
        // does not change; the empty file list tells of the cancel.
        a.selectedFilter = r.selectedFilter;
    }
    return a;
}

// A message box with buttons of its own texts, run modally.
static QMessageBox::StandardButton runBox(const Request &r, QMessageBox::Icon icon)
{
    QMessageBox box(icon, r.title, r.text, r.buttons, r.parent);
    box.setDefaultButton(r.defaultButton);
    // button() gives null for a text whose button is not among r.buttons, and that text is
    // skipped.
    for (const auto &t : r.buttonTexts)
        if (QAbstractButton *b = box.button(t.first))
            b->setText(t.second);
    return QMessageBox::StandardButton(box.exec());
}

Answer runDialog(const Request &r)
{
    Answer a;
    if (!r.buttonTexts.empty()) {
        // Indexed by the request's kind, so the order must follow the enum: About is 0,
        // Information 1, Warning 2, Critical 3 and Question 4. The first entry only fills About's
        // place, as the range check below starts at Information.
        const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Information, QMessageBox::Warning,
                                           QMessageBox::Critical, QMessageBox::Question};
        // Kinds outside this range, About among them, go on to the switch, where button texts have
        // no effect.
        if (r.kind >= Request::Information && r.kind <= Request::Question) {
            a.button = runBox(r, icons[r.kind]);
            return a;
        }
    }
    switch (r.kind) {
    case Request::About:
        QMessageBox::about(r.parent, r.title, r.text);
        a.button = QMessageBox::Ok;
        break;
    case Request::Information:
        a.button = QMessageBox::information(r.parent, r.title, r.text, r.buttons, r.defaultButton);
        break;
    case Request::Warning:
        a.button = QMessageBox::warning(r.parent, r.title, r.text, r.buttons, r.defaultButton);
        break;
    case Request::Critical:
        a.button = QMessageBox::critical(r.parent, r.title, r.text, r.buttons, r.defaultButton);
        break;
    case Request::Question:
        a.button = QMessageBox::question(r.parent, r.title, r.text, r.buttons, r.defaultButton);
        break;
    case Request::SaveFileName:
    case Request::OpenFileName:
    case Request::OpenFileNames:
    case Request::ExistingDirectory:
        a = runFileDialog(r);
        break;
    case Request::Color:
        a.color = QColorDialog::getColor(r.color, r.parent, r.title, QColorDialog::ShowAlphaChannel);
        break;
    case Request::Print: {
        // Set before the printer is checked, so a request without a printer answers Cancel and
        // printDialog returns false.
        a.button = QMessageBox::Cancel;
        if (!r.printer)
            break;
        QPrintDialog d(r.printer, r.parent);
        d.setOptions(r.printOptions);
        if (!r.title.isEmpty())
            d.setWindowTitle(r.title);
        if (d.exec() == QDialog::Accepted)
            a.button = QMessageBox::Ok;
        break;
    }
    }
    return a;
}

void about(QWidget *parent, const QString &title, const QString &text)
{
    Request r;
    r.kind = Request::About;
    r.parent = parent;
    r.title = title;
    r.text = text;
    ask(r);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons)
{
    // The default button stays NoButton here, which leaves the choice of the default to the
    // message box.
    Request r;
    r.kind = Request::Question;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    return ask(r).button;
}

static Answer fileRequest(Request::Kind kind, QWidget *parent, const QString &caption, const QString &directory,
                          const QString &filter)
{
    return fileDialog(kind, parent, caption, directory, filter, QString(), {});
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    // An empty string means that the dialog was cancelled.
    const Answer a = fileRequest(Request::SaveFileName, parent, caption, directory, filter);
    return a.files.isEmpty() ? QString() : a.files.first();
}

Answer fileDialog(Request::Kind kind, QWidget *parent, const QString &caption, const QString &directory,
                  const QString &filter, const QString &selectedFilter, QFileDialog::Options options)
{
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = caption;
    r.directory = directory;
    r.filter = filter;
    r.selectedFilter = selectedFilter;
    r.options = options;
    return ask(r);
}

bool printDialog(QWidget *parent, QPrinter *printer, QAbstractPrintDialog::PrintDialogOptions options)
{
    Request r;
    r.kind = Request::Print;
    r.parent = parent;
    r.printer = printer;
    r.printOptions = options;
    return ask(r).button == QMessageBox::Ok;
}

} // namespace QZYNModal
