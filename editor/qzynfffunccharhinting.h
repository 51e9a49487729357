// The glyph hinting switch ("Character Hinting"): per glyph, whether the
// font writer autohints it (the outline's autohinting mark) and whether it
// still uses its original hints (no edited outline in the glyph store).
// Both buttons are undoable outline edits; the state is the font's glyph
// flags (1 in the store, 2 edited outline, 4 marked for autohinting).
#pragma once
#include "qzynfffuncchardocktool.h"
#include "qzynffhintingwidget.h"

class QZYNffFuncCharHinting : public QZYNffFuncCharDockTool<QZYNffHintingWidget>
{
    Q_OBJECT
public:
    // Action flags: the buttons they enable.
    enum Flags { AutohintButton = 0x1, OrighintButton = 0x2 };

    QZYNffFuncCharHinting(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharHinting() override;

    void updateFunction(QGraphicsItem *item, const QRectF &rect) override;
    int checkP() const override;
    void connectW(QZYNffHintingWidget *widget) override;

    // What each button will do for the shown glyph.
    QString autohintText() const;
    QString orighintText() const;

signals:
    void autohintTextChanged(const QString &text);
    void orighintTextChanged(const QString &text);

public slots:
    void setAutohintFlag(bool on);
    void setOrighintFlag(bool use);
    void toggleAutohintFlag();
    void toggleOrighintFlag();

private:
    // The font's glyph flags of the shown glyph; 0 without font or glyph.
    int glyphFlags() const;
};
