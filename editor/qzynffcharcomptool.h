// The side-by-side viewer: one character code in every font of every open
// font file, next to each other on one text scene with the font names
// below, stepped through a set of codes with the scroll bar, a typed code,
// code ranges and a code set. The window is the form; its comparison
// function does the work.
#pragma once
#include "qzynffdisplay.h"
#include "ui_qzynffcharcomptool.h"

class QZYNffCharCompFunction;

class QZYNffCharCompTool : public QZYNffDisplay, public Ui::QZYNffCharCompTool
{
    Q_OBJECT
public:
    explicit QZYNffCharCompTool(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffCharCompTool() override;

    // The window geometry under "/tool/glyfcomp/geometry".
    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffCharCompFunction *function() const { return m_function; }

private:
    QZYNffCharCompFunction *m_function = nullptr;
};
