/*
 * Gives the base of the font application: static access to the running application object and,
 * through it, to a virtual list of open files that is empty here.
 */
#include "qzynffapplication.h"

#include "qzynfffile.h"
#include "qzynmodal.h"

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

QString QZYNffApplication::saveFileName(const QZYNffFile *file)
{
    // A null file is allowed; the dialog then gets an empty path to start from.
    return QZYNModal::saveFileName(activeWindow(), tr("Enter file name to save under"), file ? file->filePath() : QString(),
                                   tr("All fonts (*.otf *.ttf *.ttc)"));
}
