// The base of every glyph editor window: a graphics editor main window
// whose central view shows a character scene in millimetre coordinates and
// whose editor is the scene's; it binds font and glyph to the scene's item
// and closes all glyph editor windows of a file before the file closes.
#pragma once
#include "qzyneditor.h"
#include "qzyngraphicseditormainwindow.h"
#include "qzynff.h"

class QZYNffCharacterItem;
class QZYNffCharacterScene;
class QZYNffFile;

class QZYNffCharacterMainWindow : public QZYNGraphicsEditorMainWindow, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffCharacterMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffCharacterMainWindow() override;

    QString settingsKey() const override;
    // The file node of the scene's character item; null without one.
    QZYNffFile *FileNode() const;
    QZYNffCharacterScene *characterScene() const;
    QZYNffCharacterItem *characterItem() const;

    // Asks every glyph editor window of the file to close (Yes to all
    // carried on), then the file's own save question; false when refused.
    static bool closeRequestAll(QZYNffFile *file, QWidget *parent);

public slots:
    void setFontInfo(QZYNffFile *pff, uint fontindex);
    void setFontInfo(QZYNffFile *pff);
    void setCharInfo(uint gid);
    void setFastDisplayMode(bool bmode);
};
