#include "qzynffapplication.h"

QZYNffApplication::QZYNffApplication(int &argc, char **argv)
    : QZYNApplication(argc, argv)
{
}

QZYNffApplication::~QZYNffApplication() = default;

QZYNffApplication *QZYNffApplication::instance()
{
    return qobject_cast<QZYNffApplication *>(QCoreApplication::instance());
}

QList<QZYNffFile *> QZYNffApplication::openFileNodes()
{
    QZYNffApplication *app = instance();
    return app ? app->fileNodes() : QList<QZYNffFile *>();
}

QList<QZYNffFile *> QZYNffApplication::fileNodes()
{
    return QList<QZYNffFile *>();
}
