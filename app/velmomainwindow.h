// The program's main window: the browser main window with New hidden and a
// Tools menu before Help, which opens tools on the font the user works on.
// The menu shows only while it has entries.
#pragma once
#include "qzynffbrowsermainwindow.h"

class QMenu;

class VelmoMainWindow : public QZYNffBrowserMainWindow
{
    Q_OBJECT
public:
    VelmoMainWindow();
    ~VelmoMainWindow() override;

    // The file that owns the editor in focus and the font of the node
    // selected in its tree (0 without one); false without such a file.
    bool activeFont(QZYNffFile *&file, unsigned &fontIndex);

    QMenu *toolsMenu() const { return m_tools; }

private:
    QMenu *m_tools = nullptr;
};
