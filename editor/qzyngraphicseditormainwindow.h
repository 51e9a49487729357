// An editor main window whose central widget is a graphics view of the
// editor's scene.
#pragma once
#include "qzyneditormainwindow.h"

class QZYNGraphicsEditorScene;

class QZYNGraphicsEditorMainWindow : public QZYNEditorMainWindow
{
    Q_OBJECT
public:
    explicit QZYNGraphicsEditorMainWindow(QZYNEditor *editor = nullptr, QWidget *parent = nullptr,
                                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNGraphicsEditorMainWindow() override;

    // The scene of the central graphics view when it is a graphics editor scene.
    QZYNGraphicsEditorScene *editorScene() const;
};
