// The SMF navigator: a dock "SMF" beside the glyph editor showing what the
// SMF reference data and the Unihan database say about the edited glyph
// (looked up by its glyph number), and loading the previous or next glyph
// that uses the current SMF element. Its action sits in no menu: bit 0 of
// the SMF option flags ("/tool/gedt/func/smf/flags") checks it, read again
// whenever the SMF settings change. It never changes the outline.
#pragma once
#include "qzynfffunccharpardocktool.h"
#include "qzynfffuncsmfparameter.h"
#include "qzynsmfparamwidget.h"

class QZYNffFuncSmf : public QZYNffFuncCharParDockTool<QZYNffFuncSmfParameter, QZYNSmfParamWidget>
{
    Q_OBJECT
public:
    QZYNffFuncSmf(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                  QObject *parent = nullptr);
    ~QZYNffFuncSmf() override;

    void updateMainWindow(QMainWindow *window, bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void updateCharacterFunction() override;
    using QZYNffFuncCharParDockTool::updateCharacterFunction;
    int checkP() const override;
    void tellP(const QZYNffFuncSmfParameter &p) override;
    void connectW(QZYNSmfParamWidget *widget) override;

    // The edited glyph's record: number, font and font index (none: -1,
    // null, all ones).
    void getItemParameter(QZYNffFuncSmfParameter &p) const;
    // The navigator's page while its dock is shown, else null.
    QZYNSmfParamWidget *widget(QMainWindow *window) const;

signals:
    void parameterChanged(const QZYNffFuncSmfParameter &p);

public slots:
    void setParameter(const QZYNffFuncSmfParameter &p);
    // Loads the glyph of the record's number into the editor and centres it.
    void execute() override;

private:
    // Set only while execute() loads a glyph.
    int32_t m_load = 0;
};
