/*
 * Holds the application object whose open files a test sets, and keeps QZYNff::NodeDict pointing
 * at a dictionary while a NodeDictionary lives.
 */
#include "viewsapp.h"

namespace velmotest {

ViewsApplication::ViewsApplication(int &argc, char **argv) : QZYNffApplication(argc, argv)
{
    progid = "velmo";
    setApplicationName("Velmo");
    setOrganizationName("ZYN++");
    version = "3.70";
}

void ViewsApplication::setFiles(const QList<QZYNffFile *> &f)
{
    // Replaced before the signal, so that slots calling fileNodes() see the new list.
    files = f;
    emit fileNodesChanged();
}

ViewsApplication *viewsApp()
{
    return dynamic_cast<ViewsApplication *>(QCoreApplication::instance());
}

NodeDictionary::NodeDictionary() : m_dict(new QZYNffOTFNodeDict(nullptr))
{
    QZYNff::NodeDict = m_dict.get();
}

NodeDictionary::~NodeDictionary()
{
    QZYNff::NodeDict = nullptr;
}

} // namespace velmotest
