// Keeps the glyph editor window's title in step with the shown glyph: the
// application name, "Glyph Editor", the file name (" (read only)" for a
// file that cannot be written), the face of a collection, the glyph number
// and its name in that face; a Save As of the file renames it at once.
#pragma once
#include <QPointer>

#include "qzynffcharacterfunction.h"

class QZYNffFile;

class QZYNffFuncMainWindowTitleSetup : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncMainWindowTitleSetup(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                                   QObject *parent = nullptr);
    ~QZYNffFuncMainWindowTitleSetup() override;

    // The title for a glyph item; without one the title of no file.
    static QString windowTitle(QZYNffCharacterItem *item);

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;

signals:
    void windowTitleChanged(const QString &title);

private slots:
    void updateTitle();

private:
    // Follows the file the item shows (its path changes with a Save As).
    void watchFile();
    QPointer<QZYNffFile> m_watched;
};
