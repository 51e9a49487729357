// The glyph set and glyph-number menus of the glyph editor: "Glyph Set"
// lists the ways of listing the font's glyphs (glyph order, each encoding of
// the font, the two orders of the SMF element file while its data is
// active), which decide the order of Previous and Next and the meaning of a
// typed code; "Character Number" writes glyph numbers in decimal,
// hexadecimal or composite form, a choice the font keeps in its flags.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;
class QActionGroup;
class QZYNffCharset;

class QZYNffFuncCharEncoding : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharEncoding(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                           QObject *parent = nullptr);
    ~QZYNffFuncCharEncoding() override;

    QAction *decimalAction() const { return m_decimal; }
    QAction *hexadecimalAction() const { return m_hexadecimal; }
    QAction *compositeAction() const { return m_composite; }
    QAction *numberMenuAction() const { return m_numberMenu; }
    QActionGroup *encodingGroup() const { return m_encodings; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;

    // Whether the font takes a change of its glyph-number bits (tried and
    // undone).
    static bool fontCanChangeGidDisplay(QZYNffFont *font, unsigned fontIndex);

public slots:
    void setGidDisplayMode(QAction *action);
    void selectFontCharSetEncoding(QAction *action);

private:
    void updateCharsetFunction();
    void updateEncodingActions(QZYNffCharset *set);
    void updateCheckedEncodingAction(QZYNffCharset *set);

    QAction *m_decimal = nullptr;
    QAction *m_hexadecimal = nullptr;
    QAction *m_composite = nullptr;
    QAction *m_numberMenu = nullptr;
    QActionGroup *m_encodings = nullptr;
};
