#include "velmocharactermainwindow.h"

#include <QCoreApplication>

#include "gridfunction.h"
#include "otffontdisplay.h"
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
#include "qzynfuncmenusetup.h"
#include "qzynfuncview.h"
#include "qzynscenerectdisplay.h"

namespace {

QZYNEditorFunction *makeMenuSetup(QZYNffCharacterItem *)
{
    return new QZYNFuncMenuSetup(nullptr);
}

QZYNEditorFunction *makeCharDup(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharDup(item, nullptr, nullptr);
}

QZYNEditorFunction *makeSmf(QZYNffCharacterItem *item)
{
    return new QZYNffFuncSmf(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCoordinates(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCoordinates(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCrossHairs(QZYNffCharacterItem *)
{
    return new QZYNFuncCrossHairs(nullptr, nullptr);
}

QZYNEditorFunction *makeDockView(QZYNffCharacterItem *)
{
    return new QZYNffFuncDockView(nullptr, nullptr);
}

QZYNEditorFunction *makePointList(QZYNffCharacterItem *)
{
    return new QZYNffFuncPointList(nullptr, nullptr);
}

QZYNEditorFunction *makeCharsetUpdate(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharsetUpdate(item, nullptr, nullptr);
}

QZYNEditorFunction *makeImport(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncImport(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeExport(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncExport(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makePrint(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncPrint(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeTitleSetup(QZYNffCharacterItem *item)
{
    return new QZYNffFuncMainWindowTitleSetup(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharSetup(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharSetup(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharMetrics(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharMetrics(item, nullptr, nullptr);
}

QZYNEditorFunction *makeView(QZYNffCharacterItem *)
{
    auto *f = new QZYNFuncView(nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharEdit(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharEdit(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharNew(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharNew(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharEncoding(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharEncoding(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharFitInView(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharFitInView(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharHinting(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharHinting(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharReview(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharReview(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharSelect(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharSelect(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharShift(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharShift(item, nullptr, nullptr);
    f->QZYNffFuncCharTransform::init();
    f->init();
    return f;
}

QZYNEditorFunction *makeMeasure(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharMeasure(item, nullptr, nullptr);
}

QZYNEditorFunction *makeGrid(QZYNffCharacterItem *item)
{
    return new GridFunction(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharAffineTransform(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharAffineTransform(item, nullptr, nullptr);
    f->QZYNffFuncCharTransform::init();
    f->init();
    return f;
}

QZYNEditorFunction *makeCharQuickMode(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharQuickMode(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeCharDigitize(QZYNffCharacterItem *item)
{
    auto *f = new QZYNffFuncCharDigitize(item, nullptr, nullptr);
    f->init();
    return f;
}

QZYNEditorFunction *makeGuidelines(QZYNffCharacterItem *item)
{
    return new QZYNffFuncGuidelines(item, nullptr, nullptr);
}

QZYNEditorFunction *makeBkg(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharBkg(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharItalic(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharItalic(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharFold(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharFold(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharHl(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharHl(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharTDiscon(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharTDiscon(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharXDiscon(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharXDiscon(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharIDiscon(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharIDiscon(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharMerge(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharMerge(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharCn(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharCn(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharImprove(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharImprove(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharSenseOfRotation(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharSenseOfRotation(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharContourSequence(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharContourSequence(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharRounding(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharRounding(item, nullptr, nullptr);
}

QZYNEditorFunction *makeChannelize(QZYNffCharacterItem *item)
{
    return new QZYNffFuncChannelize(item, nullptr, nullptr);
}

QZYNEditorFunction *makeGlAdjust(QZYNffCharacterItem *item)
{
    return new QZYNffFuncGlAdjust(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharStemAdjust(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharStemAdjust(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharCrop(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharCrop(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharConstruct(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharConstruct(item, nullptr, nullptr);
}

QZYNEditorFunction *makeCharInterpol(QZYNffCharacterItem *item)
{
    return new QZYNffFuncCharInterpol(item, nullptr, nullptr);
}

QString trFN(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

} // namespace

// The glyph editor's functions in registration order; a class not built yet
// has no factory and is skipped. The observers that leave every mouse event
// to the functions after them come right after the menu setup.
const VelmoCharacterMainWindow::FunctionRow VelmoCharacterMainWindow::functionTable[FunctionCount] = {
    {"QZYNFuncMenuSetup", makeMenuSetup},
    {"QZYNffFuncCoordinates", makeCoordinates},
    {"QZYNFuncCrossHairs", makeCrossHairs},
    {"QZYNffFuncDockView", makeDockView},
    {"QZYNffFuncPointList", makePointList},
    {"QZYNffFuncCharsetUpdate", makeCharsetUpdate},
    {"QZYNffFuncImport", makeImport},
    {"QZYNffFuncExport", makeExport},
    {"QZYNffFuncPrint", makePrint},
    {"QZYNffFuncMainWindowTitleSetup", makeTitleSetup},
    {"QZYNffFuncCharEdit", makeCharEdit},
    {"QZYNffFuncCharNew", makeCharNew},
    {"QZYNffFuncCharSetup", makeCharSetup},
    {"QZYNFuncView", makeView},
    {"QZYNffFuncCharEncoding", makeCharEncoding},
    {"QZYNffFuncCharFitInView", makeCharFitInView},
    {"QZYNffFuncCharMeasure", makeMeasure},
    {"GridFunction", makeGrid},
    {"QZYNffFuncGuidelines", makeGuidelines},
    {"QZYNffFuncCharAffineTransform", makeCharAffineTransform},
    {"QZYNffFuncCharItalic", makeCharItalic},
    {"QZYNffFuncCharFold", makeCharFold},
    {"QZYNffFuncCharHl", makeCharHl},
    {"QZYNffFuncCharCn", makeCharCn},
    {"QZYNffFuncCharTDiscon", makeCharTDiscon},
    {"QZYNffFuncCharXDiscon", makeCharXDiscon},
    {"QZYNffFuncCharIDiscon", makeCharIDiscon},
    {"QZYNffFuncCharImprove", makeCharImprove},
    {"QZYNffFuncCharSenseOfRotation", makeCharSenseOfRotation},
    {"QZYNffFuncCharContourSequence", makeCharContourSequence},
    {"QZYNffFuncCharMerge", makeCharMerge},
    {"QZYNffFuncCharHinting", makeCharHinting},
    {"QZYNffFuncCharReview", makeCharReview},
    {"QZYNffFuncCharQuickMode", makeCharQuickMode},
    {"QZYNffFuncCharDigitize", makeCharDigitize},
    {"QZYNffFuncSmf", makeSmf},
    {"QZYNffFuncCharDup", makeCharDup},
    {"QZYNffFuncCharRounding", makeCharRounding},
    {"QZYNffFuncCharStemAdjust", makeCharStemAdjust},
    {"QZYNffFuncCharCrop", makeCharCrop},
    {"QZYNffFuncCharConstruct", makeCharConstruct},
    {"QZYNffFuncChannelize", makeChannelize},
    {"QZYNffFuncGlAdjust", makeGlAdjust},
    {"QZYNffFuncCharInterpol", makeCharInterpol},
    {"QZYNffFuncCharSelect", makeCharSelect},
    {"QZYNffFuncCharShift", makeCharShift},
    {"QZYNffFuncCharMetrics", makeCharMetrics},
    {"QZYNffFuncCharBkg", makeBkg},
};

VelmoCharacterMainWindow::VelmoCharacterMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QZYNffCharacterMainWindow(parent, flags)
{
    QZYNEditorFunction::docksMenuPath.clear();
    QZYNEditorFunction::toolsMenuPath.clear();
    QZYNEditorFunction::docksMenuPath << trFN("&View") << trFN("Dock Widgets");
    QZYNEditorFunction::toolsMenuPath << trFN("&View") << trFN("Tool Bars");
    auto *scene = qobject_cast<QZYNffCharacterScene *>(editorScene());
    if (!scene)
        return;
    QZYNffCharacterItem *item = scene->item;
    scene->addBackgroundItem(new QZYNSceneRectDisplay);
    for (const FunctionRow &row : functionTable)
        if (row.make)
            scene->addFunction(row.make(item));
}

VelmoCharacterMainWindow::~VelmoCharacterMainWindow() = default;

void VelmoCharacterMainWindow::copyOptions(int displayShowFlags, int displayEncoding, bool showFlags, bool encoding)
{
    if (!showFlags && !encoding)
        return;
    QZYNffCharacterItem *item = characterItem();
    if (!item || !item->beginEdit())
        return;
    if (showFlags)
        item->changeShowFlags(displayShowFlags);
    if (encoding) {
        QZYNffCharset &charset = item->makeSupplementaryData(false)
                                     ? item->supData->charset
                                     : QZYNffCharacter::SupDataDefaultObject.charset;
        charset.selectFontEncoding(uint32_t(displayEncoding));
    }
    item->endEdit();
}

void VelmoCharacterMainWindow::copyOptions(OTFFontDisplay *display, bool showFlags, bool encoding)
{
    if (!display)
        return;
    const QZYNffFontWidget *grid = display->fontWidget();
    copyOptions(grid->showFlags, int(grid->encodingIndex()), showFlags, encoding);
}
