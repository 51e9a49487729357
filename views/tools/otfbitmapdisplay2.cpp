/*
 * Builds the window around a glyph scene and hands the form's controls to an OTFBitmapFunction,
 * which does the work from then on. The constructor needs its order: the scene supplies the item
 * for the function, init comes before mediate, and the function joins the scene after that. setOTF
 * passes the font on and adds table failures to the title.
 */
#include "otfbitmapdisplay2.h"

#include "otfbitmapfunction.h"
#include "qzynffcharacterscene.h"
#include "qzynffotf.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

OTFBitmapDisplay2::OTFBitmapDisplay2(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    // The form's size is the least; its columns must not be squeezed below theirs.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));
    retranslateUi(this);
    m_scene = new QZYNffCharacterScene(this);
    m_CharView->setMMUserCoordinateSystem(0, 0, 150, -150);
    m_CharView->setEditorScene(m_scene);
    m_function = new OTFBitmapFunction(m_scene->characterItem());
    m_function->init();
    m_function->mediate(m_ttc_groupbox, m_ttc_combo, m_ebdtbdat_combo, m_size_combo, m_strike_scroll,
                        m_gid_spinbox, m_zoom_spinbox, m_outline_checkbox, m_width_edit, m_height_edit,
                        m_horiBearingX_edit, m_horiBearingY_edit, m_horiAdvance_edit, m_vertBearingX_edit,
                        m_vertBearingY_edit, m_vertAdvance_edit);
    connect(m_new_button, SIGNAL(clicked()), m_function, SLOT(newStrike()));
    connect(m_import_button, SIGNAL(clicked()), m_function, SLOT(importBmpFile()));
    m_scene->addFunction(m_function);
    settingsIO(QZYNSettings::Read);
}

OTFBitmapDisplay2::~OTFBitmapDisplay2()
{
    // The scene outlives this body, so the function leaves it before being deleted; otherwise the
    // scene would keep a dangling pointer.
    m_scene->removeFunction(m_function);
    delete m_function;
}

void OTFBitmapDisplay2::setOTF(QZYNffOTF *otf, uint fontIndex)
{
    updateDisplayTitle(tr("Bitmap Viewer 2"), otf);
    m_function->setFontinfo(otf, fontIndex);
    // A bitmap table that did not convert shows no strike or no glyph; the
    // title says why.
    if (!otf)
        return;
    const QByteArray base = QZYNffOTF::OTFMainNodePath(otf, fontIndex);
    QString note;
    // Both table pairs are tried, and each failure text is appended with its own dash, so several
    // can stand in the title.
    for (const char *table : {"/EBLC", "/EBDT", "/bloc", "/bdat"}) {
        QZYNffXNode h;
        h.moveOP(otf, (base + table).constData());
        const QString text = tableFailureText(h);
        if (!text.isEmpty())
            note += " - " + text;
    }
    if (!note.isEmpty())
        setWindowTitle(QWidget::windowTitle() + note);
}

void OTFBitmapDisplay2::settingsIO(QZYNSettings::IOMode mode)
{
    uSet.windowGeometry(QZYNSettingsKeys::displayKey("bitmap/geometry"), *this, mode);
    // A read restores the window geometry only; on a write the function stores its zoom, outline
    // and autofill as well.
    if (mode != QZYNSettings::Read)
        m_function->settingsIO(QZYNSettings::Write);
}
