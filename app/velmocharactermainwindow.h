// The program's glyph editor window: a glyph editor window that registers
// the glyph editor's functions with its scene, in one fixed order (the
// order of their menus, tool bars, tool box entries and docks, and the order
// in which the scene offers them every event).
#pragma once
#include "qzynffcharactermainwindow.h"

class OTFFontDisplay;
class QZYNEditorFunction;
class QZYNffCharacterItem;

class VelmoCharacterMainWindow : public QZYNffCharacterMainWindow
{
    Q_OBJECT
public:
    explicit VelmoCharacterMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VelmoCharacterMainWindow() override;

    // One row of the registration table: the class name and a factory that
    // builds the function and runs its init() (null while the class is not
    // built yet).
    struct FunctionRow
    {
        const char *className;
        QZYNEditorFunction *(*make)(QZYNffCharacterItem *item);
    };
    // The 35 rows of the glyph editor's own functions, with the observers
    // of the mouse after the menu setup and the further tools between the
    // digitizer and the selection function.
    static constexpr int FunctionCount = 48;
    static const FunctionRow functionTable[FunctionCount];

    // Copies the options of a font display into the edited glyph: its glyph
    // show flags (with showFlags) and its font encoding index (with encoding).
    void copyOptions(int displayShowFlags, int displayEncoding, bool showFlags, bool encoding);
    // The same from a font display's grid; nothing without a display.
    void copyOptions(OTFFontDisplay *display, bool showFlags, bool encoding);
};
