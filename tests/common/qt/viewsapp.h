// The application object of the view and window tests, with a settable list
// of open files, and the node dictionary installed for a scope.
#pragma once
#include <QList>
#include <memory>

#include "qttesthelpers.h"
#include "qzynffapplication.h"
#include "qzynfffile.h"
#include "qzynffotfnodedict.h"

namespace velmotest {

// The font-file application of the view tests: its open files are the list
// the test sets (announced with fileNodesChanged()).
class ViewsApplication : public QZYNffApplication
{
public:
    ViewsApplication(int &argc, char **argv);
    QList<QZYNffFile *> fileNodes() override { return files; }
    void setFiles(const QList<QZYNffFile *> &f);
    QList<QZYNffFile *> files;
};

// The running ViewsApplication, or null.
ViewsApplication *viewsApp();

// Installs the node dictionary for the lifetime of the object.
class NodeDictionary
{
public:
    NodeDictionary();
    ~NodeDictionary();

private:
    std::unique_ptr<QZYNffOTFNodeDict> m_dict;
};

} // namespace velmotest

// Marks a file whose tests run on a ViewsApplication (see tests/qtmain). The
// files that use it are joined into programs of their own
// (<area>_viewsapp_tests<i>, tests/CMakeLists.txt), which get the
// application's one definition from tests/qtmain/viewsapp_main.cpp (it
// overrides tests/qtmain's weak default); a file only declares the function,
// since the files of a program may be compiled as one.
#define VELMO_VIEWS_APPLICATION QApplication *velmoCreateTestApplication(int &argc, char **argv);
