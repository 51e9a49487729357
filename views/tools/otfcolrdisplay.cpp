/*
 * Sets up the colour viewer's window by adding the drawing function to the text scene and tying it
 * to the node table; a font set later is passed on to that function.
 */
#include "otfcolrdisplay.h"

#include "otfcolrfunction.h"
#include "qzyneditor.h"
#include "qzynffotf.h"
#include "qzynfftextscene.h"
#include "qzynfftextview.h"
#include "qzynscenerectdisplay.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFColrDisplay::OTFColrDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    // Reads sizes into the splitter, which exists only after setupUi.
    settingsIO(QZYNSettings::Read);
    QZYNffTextScene *scene = m_text_view->textScene();
    auto *function = new OTFColrFunction(m_text_view->itemText());
    scene->addFunction(function);
    scene->addBackgroundItem(new QZYNSceneRectDisplay);
    function->mediate(m_table_widget);
}

OTFColrDisplay::~OTFColrDisplay() = default;

// No pointer to the function is kept: it is searched among the children of the scene's editor, so
// it is found only while it is one of them.
OTFColrFunction *OTFColrDisplay::colrFunction() const
{
    QZYNffTextScene *scene = m_text_view->textScene();
    QObject *editor = scene ? scene->editor() : nullptr;
    if (!editor)
        return nullptr;
    for (QObject *child : editor->children())
        if (auto *f = qobject_cast<OTFColrFunction *>(child))
            return f;
    return nullptr;
}

void OTFColrDisplay::setOTF(QZYNffOTF *otf, uint fontIndex)
{
    if (OTFColrFunction *f = colrFunction())
        f->setFontinfo(otf, fontIndex);
}

void OTFColrDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    uSet.windowGeometry(displayKey("colr/geometry"), *this, mode);
    uSet.splitterSizes(displayKey("colr/splitter"), *m_splitter, mode);
}
