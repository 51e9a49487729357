// Linked into every Qt benchmark (tests/CMakeLists.txt): a modal box that a
// step opens (the warning of a refused action, a question) has nobody to
// answer it in a benchmark run, which would wait for ever. Each is answered
// here (Ok, Cancel or No, no file, no colour), said on standard output and
// counted as a failure: a run that showed one ends with status 1 whatever its
// main returned. A benchmark that asks questions on purpose installs its own
// handler for them.
//
// Under the leak checker it also keeps the offscreen platform's screens
// reachable, as the Qt test programs' main does (keptscreens.h): Qt never
// frees them, and the benchmark's run would end with their blocks reported
// as leaks.
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "keptscreens.h"
#include "qzynmodal.h"

namespace {

int boxes = 0;

void failIfShown()
{
    if (!boxes)
        return;
    std::printf("bench: %d modal box%s shown: the run failed\n", boxes, boxes == 1 ? "" : "es");
    std::fflush(stdout);
    _exit(1);
}

QZYNModal::Answer answer(const QZYNModal::Request &r)
{
    ++boxes;
    std::printf("bench: a modal box (a failure of the step that opened it): %s: %s\n",
                r.title.toLocal8Bit().constData(), r.text.toLocal8Bit().constData());
    QZYNModal::Answer a;
    switch (r.kind) {
    case QZYNModal::Request::Question:
        a.button = r.buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::No;
        break;
    case QZYNModal::Request::About:
    case QZYNModal::Request::Information:
    case QZYNModal::Request::Warning:
    case QZYNModal::Request::Critical:
        a.button = QMessageBox::Ok;
        break;
    case QZYNModal::Request::Print:
        a.button = QMessageBox::Cancel;
        break;
    default:
        break;
    }
    return a;
}

// Run when the application object is made, its platform and screens with it.
void keepScreens()
{
    velmotest::keepScreens();
}
Q_COREAPP_STARTUP_FUNCTION(keepScreens)

struct Install
{
    Install()
    {
        QZYNModal::setHandler(answer);
        std::atexit(failIfShown);
    }
} install;

} // namespace
