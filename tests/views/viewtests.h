// Helpers of the view tests: an application object with a settable list of
// open files, writable copies of installed fonts, and the node dictionary.
#pragma once
#include <QFile>
#include <QList>
#include <QString>
#include <memory>
#include <string>

#include "../app/qttesthelpers.h"
#include "qzynffapplication.h"
#include "qzynfffile.h"
#include "qzynffotfnodedict.h"
#include "testfonts.h"

namespace velmotest {

// The font-file application of the view tests: its open files are the list
// the test sets (announced with fileNodesChanged()).
class ViewsApplication : public QZYNffApplication
{
public:
    ViewsApplication(int &argc, char **argv) : QZYNffApplication(argc, argv)
    {
        progid = "velmo";
        setApplicationName("Velmo");
        setOrganizationName("ZYN++");
        version = "3.70";
    }
    QList<QZYNffFile *> fileNodes() override { return files; }
    void setFiles(const QList<QZYNffFile *> &f)
    {
        files = f;
        emit fileNodesChanged();
    }
    QList<QZYNffFile *> files;
};

inline ViewsApplication *viewsApp()
{
    return dynamic_cast<ViewsApplication *>(QCoreApplication::instance());
}

// A writable copy of an installed font, named as, in a new folder.
inline QString copyFont(const std::string &name, const QString &as)
{
    const QString target = QString::fromStdString(tempDir()) + "/" + as;
    QFile::remove(target);
    writeFile(target.toStdString(), readFile(fontPath(name)));
    return target;
}

// Installs the node dictionary for the lifetime of the object.
class NodeDictionary
{
public:
    NodeDictionary() : m_dict(new QZYNffOTFNodeDict(nullptr)) { QZYNff::NodeDict = m_dict.get(); }
    ~NodeDictionary() { QZYNff::NodeDict = nullptr; }

private:
    std::unique_ptr<QZYNffOTFNodeDict> m_dict;
};

} // namespace velmotest

#define VELMO_VIEWS_APPLICATION                                                                                        \
    QApplication *velmoCreateTestApplication(int &argc, char **argv)                                                   \
    {                                                                                                                  \
        return new velmotest::ViewsApplication(argc, argv);                                                            \
    }
