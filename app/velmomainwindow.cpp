#include "velmomainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qzynffbrowserwidget.h"
#include "qzynfffile.h"
#include "qzynffotf.h"

VelmoMainWindow::VelmoMainWindow()
{
    // The program creates no empty fonts.
    m_new->setVisible(false);
    m_tools = new QMenu(tr("&Tools"), this);
    menuBar()->insertMenu(m_helpMenu, m_tools);
    m_tools->menuAction()->setVisible(!m_tools->actions().isEmpty());
}

VelmoMainWindow::~VelmoMainWindow() = default;

bool VelmoMainWindow::activeFont(QZYNffFile *&file, unsigned &fontIndex)
{
    file = activeFileFormat();
    fontIndex = 0;
    if (file && QZYNffOTF::isOTF(file)) {
        QZYNffBrowserWidget *w = browserWidget();
        if (QZYNffEditor *s = w ? w->findSelector(file) : nullptr) {
            const QByteArray path = s->selection().path;
            if (!path.isEmpty())
                fontIndex = QZYNffOTF::fontindex(file->findNode(path.constData(), 3));
        }
    }
    return file != nullptr;
}
