// The font-file application interface: the list of open file nodes, which
// display windows and tools read, and the signal that it changed.
#pragma once
#include <QList>

#include "qzynapplication.h"
#include "qzynff.h"

class QZYNffFile;

class QZYNffApplication : public QZYNApplication, public QZYNff
{
    Q_OBJECT
public:
    QZYNffApplication(int &argc, char **argv);
    ~QZYNffApplication() override;

    // The application object, or null when there is none of this class.
    static QZYNffApplication *instance();
    // The open files of the application object; empty without one.
    static QList<QZYNffFile *> openFileNodes();

    // The open file nodes in opening order; the base has none.
    virtual QList<QZYNffFile *> fileNodes();
    // The name a file is to be saved under, asked of the user (empty when
    // cancelled): the base asks with a plain file dialog, the browser with
    // its own.
    virtual QString saveFileName(const QZYNffFile *file);

signals:
    void fileNodesChanged();
};
