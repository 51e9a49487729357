// The base of the glyph tools: a character function with one checkable
// action, placed in a menu, in the shared tool box (with the tool's page) or
// in a dock of its own, in an exclusive action group of the editor, and
// enabled for a range of selection modes. While the action is checked the
// tool takes mouse releases: a right-button release on the canvas runs it.
#pragma once
#include <QIcon>
#include <QStringList>
#include <functional>
#include <vector>

#include "qzynffcharacterfunction.h"
#include "qzynshortcuts.h"

class QAction;
class QDockWidget;
class QZYNToolBox;

class QZYNffFuncCharSimpleTool : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharSimpleTool(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                             QObject *parent = nullptr);
    ~QZYNffFuncCharSimpleTool() override;

    // shortcut: the tool's entry of the shortcut table (QZYNShortcut::Entry),
    // NoEntry for a tool without keys.
    void setFunctionAttributes(const QString &text, const QIcon &icon, int shortcut, const QStringList &menuPath,
                               const QString &toolBox, const QString &group, SelMode selMin, SelMode selMax);

    void updateShortcuts() override;
    void updateEditor(bool remove) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    int isExecutable() const override;
    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    virtual int checkP() const;
    virtual void updateP();
    virtual QDockWidget *makeDock(QMainWindow *window, bool remove);
    virtual QWidget *makeWidget(QZYNToolBox *toolBox, QAction *action, bool remove);

    bool sharedDockName() const;

    QAction *toolAction() const { return action; }
    const QString &toolName() const { return name; }
    const QString &toolBoxName() const { return toolBox; }

public slots:
    void activateFunction(bool bactive);
    void updateActivities() override;

protected:
    // The flags of the selected contours (one a contour) of an outline with
    // points and a selection; empty without them.
    static std::vector<int32_t> selectedContours(QZYNOutline *outline);
    // work(copy) on a copy of the outline inside an edit bracket with room
    // for room points, the origin saved: false cancels the bracket (no
    // result); else the bracket closes, the origin comes back, the
    // selection is cleared where clearSelection says so, and the copy is the
    // result where it changed. Null also where the bracket does not open.
    static QZYNOutline *editCopy(QZYNOutline *outline, int32_t room, bool clearSelection,
                                 const std::function<bool(QZYNOutline &copy)> &work);

    int shortcut = 0;
    QAction *action = nullptr;
    QStringList menuPath;
    QString toolBox;
    QString name;
    QString group;
    int selMin = QZYNOutlineSelection::SelNone;
    int selMax = QZYNOutlineSelection::SelNone;
};
