// The metrics of the edited glyph in the "Properties" dock, below the
// display options: its bounding box, numbers of points and contours, side
// bearings and advances, kept current after every glyph load and edit. A
// side bearing or advance typed in the panel is applied at once as the
// undoable edit "Character Metrics": the outline's header takes the new
// advances and side bearings, its points stay, and the font's metric tables
// follow when the glyph is written back. No menu entry, no tool box page,
// no canvas events, no settings.
#pragma once
#include "qzynffcharmetricsparamwidget.h"
#include "qzynfffunccharmetricsparameter.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffCharacter;
class QZYNffFile;

class QZYNffFuncCharMetrics
    : public QZYNffFuncCharParDockTool<QZYNffFuncCharMetricsParameter, QZYNffCharMetricsParamWidget>
{
    Q_OBJECT
public:
    using P = QZYNffFuncCharMetricsParameter;

    QZYNffFuncCharMetrics(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                          QObject *parent = nullptr);
    ~QZYNffFuncCharMetrics() override;

    // The metrics of a character's glyph, or of any glyph of a font file
    // (its outline loaded for the counts and released again); all zero
    // without a font, a valid font index or the glyph.
    static void getCharMetrics(QZYNffCharacter *character, P &p);
    static void getCharMetrics(QZYNffFile *file, unsigned fontIndex, ZYNGid gid, P &p);
    // The metrics of the function's glyph item.
    void getItemParameter(P &p) const;

    int checkP() const override;
    void updateCharacterFunction() override;
    using QZYNffCharacterFunction::updateCharacterFunction;
    QZYNOutline *editOutline(QZYNOutline *outline) override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void tellP(const P &p) override;
    void connectW(QZYNffCharMetricsParamWidget *widget) override;

signals:
    void parameterChanged(const QZYNffFuncCharMetricsParameter &p);

public slots:
    void setParameter(const QZYNffFuncCharMetricsParameter &p);
    void updateActivities() override;

private:
    // The glyph's metrics as of the item's last change (every change of the
    // glyph reaches the function as one).
    P m_glyph;
};
