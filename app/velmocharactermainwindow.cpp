/*
 * Equips a glyph editor window with its editing functions. The constructor walks a static table of
 * factories, and each one builds a function for the scene's glyph item, runs its init() and
 * returns it for registration. After that the window can take over show flags and a font encoding
 * from a font display, as one bracketed edit of the glyph item.
 */
#include "velmocharactermainwindow.h"

#include <QCoreApplication>
#include <type_traits>

#include "gridfunction.h"
#include "otffontdisplay.h"
#include "qzynffcharacterfunction.h"
#include "qzynffcharacteritem.h"
#include "qzynffcharacterscene.h"
#include "qzynffcharset.h"
#include "qzynfffontwidget.h"
#include "qzynfffunccharaffinetransform.h"
#include "qzynfffunccharbkg.h"
#include "qzynfffunccharcn.h"
#include "qzynfffunccharcontoursequence.h"
#include "qzynfffuncchardigitize.h"
#include "qzynfffuncchardup.h"
#include "qzynfffuncchardiscon.h"
#include "qzynfffunccharedit.h"
#include "qzynfffunccharencoding.h"
#include "qzynfffunccharfitinview.h"
#include "qzynfffunccharfold.h"
#include "qzynfffunccharhinting.h"
#include "qzynfffunccharhl.h"
#include "qzynfffunccharimprove.h"
#include "qzynfffunccharitalic.h"
#include "qzynfffunccharmeasure.h"
#include "qzynfffunccharmerge.h"
#include "qzynfffunccharmetrics.h"
#include "qzynfffunccharnew.h"
#include "qzynfffunccharquickmode.h"
#include "qzynfffunccharreview.h"
#include "qzynfffunccharrounding.h"
#include "qzynfffuncchannelize.h"
#include "qzynfffuncgladjust.h"
#include "qzynfffunccharstemadjust.h"
#include "qzynfffunccharcrop.h"
#include "qzynfffunccharconstruct.h"
#include "qzynfffunccharselect.h"
#include "qzynfffunccharsetup.h"
#include "qzynfffunccharshift.h"
#include "qzynfffunccharsenseofrotation.h"
#include "qzynfffunccharsetupdate.h"
#include "qzynfffunccoordinates.h"
#include "qzynfffuncdockview.h"
#include "qzynfffuncexport.h"
#include "qzynfffuncguidelines.h"
#include "qzynfffuncimport.h"
#include "qzynfffuncinterpol.h"
#include "qzynfffuncmainwindowtitlesetup.h"
#include "qzynfffuncpointlist.h"
#include "qzynfffuncprint.h"
#include "qzynfffuncsmf.h"
#include "qzynfunccrosshairs.h"
#include "qzyngraphicseditorfunction.h"
#include "qzynfuncmenusetup.h"
#include "qzynfuncview.h"
#include "qzynscenerectdisplay.h"

namespace {

// Every function of the glyph editor is made the same way: built for the
// scene's glyph item (a character function) or on its own, with no scene
// and no parent, its init() run once, then handed to the scene, which
// registers it.
template <class F> QZYNEditorFunction *makeFunction(QZYNffCharacterItem *item)
{
    F *f = nullptr;
    // The character test comes first, so a class derived from both bases is built with the glyph
    // item. As the choice is made at compile time, F needs only the constructor of its own branch.
    if constexpr (std::is_base_of<QZYNffCharacterFunction, F>::value)
        f = new F(item, nullptr, nullptr);
    else if constexpr (std::is_base_of<QZYNGraphicsEditorFunction, F>::value)
        f = new F(nullptr, nullptr);
    else
        f = new F(nullptr);
    // This conversion gives every factory the same signature, which the table needs, and stops the
    // build when a row names a class that is no QZYNEditorFunction.
    QZYNEditorFunction *function = f;
    function->init();
    return function;
}

// Looks a text up in the translation context "FN" instead of this window's own class context.
QString trFN(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

// One row: the class's name, spelled from the class itself, and its factory.
#define FUNCTION_ROW(F) {#F, &makeFunction<F>}

// The glyph editor's functions in registration order; a class not built yet
// has no factory and is skipped. The observers that leave every mouse event
// to the functions after them come right after the menu setup.
const VelmoCharacterMainWindow::FunctionRow VelmoCharacterMainWindow::functionTable[FunctionCount] = {
    FUNCTION_ROW(QZYNFuncMenuSetup),
    FUNCTION_ROW(QZYNffFuncCoordinates),
    FUNCTION_ROW(QZYNFuncCrossHairs),
    FUNCTION_ROW(QZYNffFuncDockView),
    FUNCTION_ROW(QZYNffFuncPointList),
    FUNCTION_ROW(QZYNffFuncCharsetUpdate),
    FUNCTION_ROW(QZYNffFuncImport),
    FUNCTION_ROW(QZYNffFuncExport),
    FUNCTION_ROW(QZYNffFuncPrint),
    FUNCTION_ROW(QZYNffFuncMainWindowTitleSetup),
    FUNCTION_ROW(QZYNffFuncCharEdit),
    FUNCTION_ROW(QZYNffFuncCharNew),
    FUNCTION_ROW(QZYNffFuncCharSetup),
    FUNCTION_ROW(QZYNFuncView),
    FUNCTION_ROW(QZYNffFuncCharEncoding),
    FUNCTION_ROW(QZYNffFuncCharFitInView),
    FUNCTION_ROW(QZYNffFuncCharMeasure),
    FUNCTION_ROW(GridFunction),
    FUNCTION_ROW(QZYNffFuncGuidelines),
    FUNCTION_ROW(QZYNffFuncCharAffineTransform),
    FUNCTION_ROW(QZYNffFuncCharItalic),
    FUNCTION_ROW(QZYNffFuncCharFold),
    FUNCTION_ROW(QZYNffFuncCharHl),
    FUNCTION_ROW(QZYNffFuncCharCn),
    FUNCTION_ROW(QZYNffFuncCharTDiscon),
    FUNCTION_ROW(QZYNffFuncCharXDiscon),
    FUNCTION_ROW(QZYNffFuncCharIDiscon),
    FUNCTION_ROW(QZYNffFuncCharImprove),
    FUNCTION_ROW(QZYNffFuncCharSenseOfRotation),
    FUNCTION_ROW(QZYNffFuncCharContourSequence),
    FUNCTION_ROW(QZYNffFuncCharMerge),
    FUNCTION_ROW(QZYNffFuncCharHinting),
    FUNCTION_ROW(QZYNffFuncCharReview),
    FUNCTION_ROW(QZYNffFuncCharQuickMode),
    FUNCTION_ROW(QZYNffFuncCharDigitize),
    FUNCTION_ROW(QZYNffFuncSmf),
    FUNCTION_ROW(QZYNffFuncCharDup),
    FUNCTION_ROW(QZYNffFuncCharRounding),
    FUNCTION_ROW(QZYNffFuncCharStemAdjust),
    FUNCTION_ROW(QZYNffFuncCharCrop),
    FUNCTION_ROW(QZYNffFuncCharConstruct),
    FUNCTION_ROW(QZYNffFuncChannelize),
    FUNCTION_ROW(QZYNffFuncGlAdjust),
    FUNCTION_ROW(QZYNffFuncCharInterpol),
    FUNCTION_ROW(QZYNffFuncCharSelect),
    FUNCTION_ROW(QZYNffFuncCharShift),
    FUNCTION_ROW(QZYNffFuncCharMetrics),
    FUNCTION_ROW(QZYNffFuncCharBkg),
};

#undef FUNCTION_ROW

VelmoCharacterMainWindow::VelmoCharacterMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffCharacterMainWindow(parent, flags)
{
    // These lists are static and shared by all editor windows. Without the clearing, a second
    // window would append to them and get the path "&View", "Dock Widgets", "&View", "Dock
    // Widgets". They are filled before the functions are made, so constructors and init() already
    // find them set.
    QZYNEditorFunction::docksMenuPath.clear();
    QZYNEditorFunction::toolsMenuPath.clear();
    QZYNEditorFunction::docksMenuPath << trFN("&View") << trFN("Dock Widgets");
    QZYNEditorFunction::toolsMenuPath << trFN("&View") << trFN("Tool Bars");
    auto *scene = qobject_cast<QZYNffCharacterScene *>(editorScene());
    if (!scene)
        return;
    QZYNffCharacterItem *item = scene->item;
    scene->addBackgroundItem(new QZYNSceneRectDisplay);
    // Building and adding alternate: when a function's init() runs, the functions of earlier rows
    // are already in the scene and those of later rows do not exist yet. A function that looks for
    // another one in init() therefore depends on the row order.
    for (const FunctionRow &row : functionTable)
        if (row.make)
            scene->addFunction(row.make(item));
}

VelmoCharacterMainWindow::~VelmoCharacterMainWindow() = default;

void VelmoCharacterMainWindow::copyOptions(int displayShowFlags, int displayEncoding, bool showFlags, bool encoding)
{
    // Returning here avoids opening an edit that would change nothing.
    if (!showFlags && !encoding)
        return;
    // When beginEdit() refuses, nothing is copied and endEdit() is not called.
    QZYNffCharacterItem *item = characterItem();
    if (!item || !item->beginEdit())
        return;
    if (showFlags)
        item->changeShowFlags(displayShowFlags);
    if (encoding) {
        // Both branches yield a reference, so the selection below changes the original charset and
        // not a copy. If the glyph has no supplementary data, that original is the static default
        // object, and the choice then reaches beyond this one glyph.
        QZYNffCharset &charset = item->makeSupplementaryData(false)
                                     ? item->supData->charset
                                     : QZYNffCharacter::SupDataDefaultObject.charset;
        charset.selectFontEncoding(uint32_t(displayEncoding));
    }
    // Closes the edit begun above. A new early return between the two calls would leave the edit
    // open.
    item->endEdit();
}

void VelmoCharacterMainWindow::copyOptions(OTFFontDisplay *display, bool showFlags, bool encoding)
{
    if (!display)
        return;
    // The values come from the display's grid at this moment; later changes in the display do not
    // follow into the glyph.
    const QZYNffFontWidget *grid = display->fontWidget();
    copyOptions(grid->showFlags, int(grid->encodingIndex()), showFlags, encoding);
}
