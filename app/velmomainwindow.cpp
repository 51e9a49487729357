#include "velmomainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "qzynffbrowserwidget.h"
#include "qzynffcharcomptool.h"
#include "qzynfffile.h"
#include "qzynffotf.h"
#include "qzynfffontinfo.h"
#include "velmocharactermainwindow.h"

VelmoMainWindow::VelmoMainWindow()
{
    // The program creates no empty fonts.
    m_new->setVisible(false);
    m_tools = new QMenu(tr("&Tools"), this);
    menuBar()->insertMenu(m_helpMenu, m_tools);
    m_compView = m_tools->addAction(tr("Side by Side Viewer"));
    connect(m_compView, SIGNAL(triggered(bool)), this, SLOT(toolCompView()));
    m_glyphEdit = m_tools->addAction(tr("Glyph Editor"));
    connect(m_glyphEdit, SIGNAL(triggered(bool)), this, SLOT(toolGlyphEdit()));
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

void VelmoMainWindow::toolCompView()
{
    auto *w = new QZYNffCharCompTool(this, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void VelmoMainWindow::toolGlyphEdit()
{
    QZYNffFile *file = nullptr;
    unsigned fontIndex = 0;
    if (activeFont(file, fontIndex))
        openGlyphEditTool(file, fontIndex, 0, false);
}

QMainWindow *VelmoMainWindow::openGlyphEditTool(QZYNffFile *file, unsigned fontIndex, unsigned glyphIndex, bool)
{
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    if (!font || fontIndex == QZYNff::NoIndex)
        return nullptr;
    auto *w = new VelmoCharacterMainWindow(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setFontInfo(file, fontIndex);
    w->settingsIO(QZYNSettings::Read);
    w->show();
    const ZYNGid id = font->index2zyngid(glyphIndex, fontIndex);
    w->setCharInfo(id.type == UCLNumType ? unsigned(id.value.number) : QZYNff::NoIndex);
    return w;
}
