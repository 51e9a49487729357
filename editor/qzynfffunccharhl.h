// The Hidden Lines tool ("Hidden Lines"): combines the selected contours of
// the edited glyph by intersection, one of the two differences or union
// (codes 0 to 3), removing the lines hidden inside other contours; the
// unselected contours follow the result unchanged, the advance width stays
// and the left side bearing follows the new xMin. The worker runs on a copy
// of the outline, which becomes the glyph's outline, one undo step, only
// when the worker succeeded and the outline changed; a refusal is logged
// with its status, the words of its cause (with what could not be united)
// and the glyph. A combination that runs past half a second shows a
// progress dialog with Cancel ("HiddenLinesProgress"); Cancel leaves the
// glyph as it was, with a note. The code is stored under
// "/function/hl/mode".
#pragma once
#include <cstdint>

#include "qzynffhlparamwidget.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffFuncCharHl : public QZYNffFuncCharParDockTool<int32_t, QZYNffHlParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncCharHl(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                     QObject *parent = nullptr);
    ~QZYNffFuncCharHl() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    int checkP() const override;
    void tellP(const int32_t &code) override;
    void connectW(QZYNffHlParamWidget *widget) override;

signals:
    void parameterChanged(const int32_t &code);

public slots:
    void setParameter(const int32_t &code);

private:
    QString glyphText() const;
};
