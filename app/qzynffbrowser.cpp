/*
 * Makes the browsing area and passes the editor commands on to it. The widget is fetched through
 * browserWidget() at each command, and once it is gone the commands do nothing. The edit type is
 * also stored in the editor itself, so it is kept without a widget.
 */
#include "qzynffbrowser.h"

#include "qzynffbrowserwidget.h"

QZYNffBrowser::QZYNffBrowser(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffEditor(file, path, parent, name)
{
    QZYNffBrowserWidget *w = new QZYNffBrowserWidget(this, "browserwidget");
    connect(w, SIGNAL(editCaptionChanged(const QString&)), this, SLOT(setEditTitle(QString)));
    m_widget = w;
    // The widget may be deleted with its parent widget before this object, so the editor has to
    // hear of it and not keep a dangling pointer.
    connect(w, SIGNAL(destroyed()), this, SLOT(forgetWidget()));
}

QZYNffBrowser::~QZYNffBrowser() = default;

QZYNffBrowserWidget *QZYNffBrowser::browserWidget() const
{
    return qobject_cast<QZYNffBrowserWidget *>(m_widget);
}

void QZYNffBrowser::setEditType(EditType type)
{
    // Stored without rebuilding: the browsing area passes it to its editors.
    m_type = m_kind = type;
    if (QZYNffBrowserWidget *w = browserWidget())
        w->setEditType(type);
}

void QZYNffBrowser::makeWidget()
{
    // Nothing is made anew here: the existing browsing area refreshes its current editor.
    if (QZYNffBrowserWidget *w = browserWidget())
        w->updateEditor();
}

// The first argument is the slot's signature, the second the call on the widget. They are separate
// because names and arguments can differ: close() becomes closeFile(), and selectNeighborA()
// becomes selectNeighbor(false).
#define FORWARD(method, call)                                                                                          \
    void QZYNffBrowser::method                                                                                         \
    {                                                                                                                  \
        if (QZYNffBrowserWidget *w = browserWidget())                                                                  \
            w->call;                                                                                                   \
    }

FORWARD(importFile(), importFile())
FORWARD(exportFile(), exportFile())
FORWARD(print(), print())
FORWARD(copy(), copy())
FORWARD(cut(), cut())
FORWARD(paste(), paste())
FORWARD(create(), create())
FORWARD(fixup(int level), fixup(level))
FORWARD(selectParent(), selectParent())
FORWARD(selectNeighborA(), selectNeighbor(false))
FORWARD(selectNeighborB(), selectNeighbor(true))
FORWARD(newFile(), newFile())
FORWARD(open(), open())
FORWARD(openPath(QString filepath), openPath(filepath))
FORWARD(close(), closeFile())
FORWARD(closeAll(), closeAll())
FORWARD(save(), save())
FORWARD(saveAs(), saveAs())
FORWARD(saveAll(), saveAll())

#undef FORWARD
