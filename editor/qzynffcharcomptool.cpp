/*
 * Builds the window from its form, restores the saved geometry, and hands the form's slider,
 * combos and code edit to a comparison function registered with the text scene.
 */
#include "qzynffcharcomptool.h"

#include "qzynffcharcompfunction.h"
#include "qzynfftextscene.h"
#include "qzynscenerectdisplay.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

QZYNffCharCompTool::QZYNffCharCompTool(QWidget *parent, Qt::WindowFlags flags) : QZYNffDisplay(parent, flags)
{
    // Creates the widgets that the rest of the constructor uses, so it has to come first.
    setupUi(this);
    settingsIO(QZYNSettings::Read);
    // The scene's editor owns the function and the scene its ground item.
    m_function = new QZYNffCharCompFunction(m_text_view->itemText(), nullptr, nullptr);
    m_text_view->textScene()->addFunction(m_function);
    m_text_view->textScene()->addBackgroundItem(new QZYNSceneRectDisplay);
    m_function->mediate(m_gid_scroll, m_coderange_combo, m_codeset_combo, m_code_edit);
}

QZYNffCharCompTool::~QZYNffCharCompTool() = default;

void QZYNffCharCompTool::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::toolKey("glyfcomp/geometry"), *this, mode);
}
