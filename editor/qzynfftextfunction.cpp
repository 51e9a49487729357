#include "qzynfftextfunction.h"

#include "qzynfftextscene.h"

QZYNffTextFunction::QZYNffTextFunction(QZYNffItemText *text, QZYNffTextScene *scene, QObject *parent)
    : QZYNGraphicsEditorFunction(nullptr, parent), m_text(text)
{
    // Registered once the text is known, so that the scene's first calls find it.
    init(scene);
}

QZYNffTextFunction::~QZYNffTextFunction() = default;
