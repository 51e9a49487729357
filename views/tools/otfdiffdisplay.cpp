/*
 * Rebuilds the list of compared tables from scratch whenever the tab, the font or the open files
 * change, since each of these ends in compareTableAtIndex. The table of the font in m_xnode goes
 * first, the same table of the other open fonts follows, and m_diff_mediator, tied to model and
 * view in the constructor, takes the finished list. A tab's index is also its index in
 * m_table_rpaths, so tabs and paths must stay in step.
 */
#include "otfdiffdisplay.h"

#include <QTabBar>
#include <QTableView>

#include "qzynffapplication.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"

const char *const OTFDiffDisplay::m_table_rpaths[8] = {"head/Struct", "hhea/Struct", "vhea/Struct",
                                                       "OS2/Struct",  "maxp/Struct", "post/Header",
                                                       "CFF /FontInfo", "PCLT/Struct"};

OTFDiffDisplay::OTFDiffDisplay(QWidget *parent, Qt::WindowFlags flags)
    : OTFDisplay(parent, flags)
{
    setupUi(this);
    // The tabs are added before currentChanged is connected, so the first one becoming current
    // starts no comparison; settingsIO below needs their count as its range.
    setupTableTabBar();
    updateDisplayTitle(wname(), nullptr);
    m_diff_mediator.mediate(&m_diff_model, m_diff_table, nullptr, QString(), 0);
    connect(m_table_tabbar, SIGNAL(currentChanged(int)), this, SLOT(compareTableAtIndex(int)));
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(compareTableAtCurrentIndex()));
    settingsIO(QZYNSettings::Read);
}

OTFDiffDisplay::~OTFDiffDisplay() = default;

QString OTFDiffDisplay::wname() const
{
    return tr("Table Comparator");
}

void OTFDiffDisplay::setupTableTabBar() const
{
    for (const char *path : m_table_rpaths)
        m_table_tabbar->addTab(QZYNff::pathDescription(QStringLiteral("/OTF/") + QLatin1String(path)));
}

void OTFDiffDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    using QZYNSettingsKeys::displayKey;
    uSet.windowGeometry(displayKey("otfdiff/geometry"), *this, mode);
    int itable = m_table_tabbar->currentIndex();
    uSet.numberIO(displayKey("otfdiff/itable"), itable, mode, 0, m_table_tabbar->count() - 1);
    if (mode == QZYNSettings::Read && itable >= 0 && itable < m_table_tabbar->count())
        m_table_tabbar->setCurrentIndex(itable);
}

void OTFDiffDisplay::setFontinfo(QZYNffFile *file, unsigned fontIndex)
{
    if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(file, fontIndex))
        m_xnode = font;
    else
        m_xnode = QZYNffXNode::null;
    updateDisplayTitle(wname(), file);
    // Called directly because a new font leaves the tab where it is, so currentChanged is not
    // emitted.
    compareTableAtIndex(m_table_tabbar->currentIndex());
}

void OTFDiffDisplay::compareTableAtCurrentIndex()
{
    compareTableAtIndex(m_table_tabbar->currentIndex());
}

void OTFDiffDisplay::compareTableAtIndex(int itable)
{
    std::vector<QZYNffXNode> list;
    QZYNffXNode first;
    if (m_xnode.validate() && itable >= 0 && itable < 8) {
        const char *path = m_table_rpaths[itable];
        first.changeXNodeEssentials(m_xnode.owner(), m_xnode.path());
        first.moveIP(NoIndex, path);
        list.push_back(first);
        for (QZYNffFile *file : QZYNffApplication::openFileNodes()) {
            if (!QZYNffFont::fontInterface(file))
                continue;
            int n = QZYNffFont::fontInterface(file)->fontCollectionCount();
            // A negative count still gives one pass, with font index 0.
            if (n < 0)
                n = 1;
            for (int i = 0; i < n; ++i) {
                QZYNffXNode h;
                if (QZYNffOTFMainNode *font = QZYNffOTF::OTFMainNode(file, unsigned(i)))
                    h = font;
                h.moveIP(NoIndex, path);
                // The font on display may also be among the open files and is already first in the
                // list. With font 1 of a three-font collection on display, that file gives the
                // order 1, 0, 2.
                if (h.owner() == first.owner() && h.path() == first.path())
                    continue;
                list.push_back(h);
            }
        }
    }
    m_diff_mediator.setNodeList(list);
    m_diff_table->resizeRowsToContents();
    m_diff_mediator.selectXNode(first);
}
