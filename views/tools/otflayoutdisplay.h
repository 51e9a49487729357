// The 'GPOS'/'GSUB' table viewer: a tool window on one font that narrows
// the font's layout tables down by table, script, language system, feature
// and lookup, and shows the selected lookup as the node table of its
// subtables (Data), as an HTML report (Report) and in the lookup display
// made for its table and type (Image), whose writing direction it shares.
// Only the visible tab is rebuilt; the others follow when they are shown.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "otfdisplay.h"
#include "ui_otflayoutdisplay.h"

class QLayout;
class QZYNffList;
class QZYNffOTF;

class OTFLayoutDisplay : public OTFDisplay, public Ui::OTFLayoutDisplay
{
    Q_OBJECT
public:
    explicit OTFLayoutDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFLayoutDisplay() override;

    QZYN::WritingDirection direction() override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    // The selection values: -1 (all bits set) for none.
    int layoutIndex() const;
    int scriptListIndex() const;
    int langSysIndex() const;
    int featureIndex() const;
    int lookupIndex() const;
    const QByteArray &layoutName() const { return m_layoutName; }
    // How often the Data (0), Report (1) and Image (2) tab was rebuilt.
    int rebuildCount(int tab) const { return tab >= 0 && tab < 3 ? m_rebuilds[tab] : 0; }
    // The widget on the Image page: a lookup display or a message label.
    QWidget *imageWidget() const;

public slots:
    void setDirection(QZYN::WritingDirection wd) override;
    void setOTF(QZYNffOTF *potf, uint fontindex);
    void setFontIndex(int index);
    void selectLayout(int index);
    void selectScript(int index);
    void selectLanguage(int index);
    void selectFeature(int index);
    void selectLookup(int index);
    void selectDirection(int index);
    void selectSubTableView(int index);

private slots:
    // A link of the Report tab's page line: that page shown.
    void showReportPage(const QUrl &link);

public:
    // The Report tab's pages (one unless the report is long) and the one
    // shown, from 0.
    const QStringList &reportPages() const { return m_reportPages; }
    int reportPage() const { return m_reportPage; }
    // Characters of the report laid out at a time in the Report tab.
    static constexpr int ReportPageLimit = 200000;

private:
    bool scriptHasDefaultLanguage();
    QZYNffNode *findDefaultLanguageSystemList();
    QZYNffNode *findLanguageSystemList();
    QZYNffNode *findFeatureIndexList();
    QZYNffNode *findLookupIndexList();
    QZYNffNode *findSubTableList(int *lookupType);

    void updateLayoutName();
    void updateLayoutXNodes();
    void updateLangSysXNodes();
    void updateFeatIndXNode();
    void updateLookIndXNode();
    void updateLayoutCombo();
    void updateScriptCombo();
    void updateLanguageCombo();
    void updateFeatureCombo();
    void updateLookupCombo();
    void matchCurrentScriptItem(const QString &previous);
    void matchCurrentLanguageItem(const QString &previous);
    void matchCurrentFeatureItem(const QString &previous);
    bool matchCurrentLookupItem(const QString &previous);
    QString lookupComboItem(QZYNffList *lookups);
    QString featureComboItem(QZYNffList *features);
    void updateDirectionCombo();
    void updateSubTableView();
    void updateQZYNffWidget();
    void updateTextBrowser();
    void updateImageView();
    void emptyImageView(QLayout *layout, int lookupType);
    template <class T> void updateLayoutDisplay(QWidget *&current, QLayout *layout, QZYNffNode *lookupNode);
    void clearViewFlags();

    QByteArray m_layoutName;
    QZYNffXNode m_lookupIndexXNode;
    QZYNffXNode m_featureIndexXNode;
    QZYNffXNode m_langSysListXNode;
    QZYNffXNode m_defaultLangSysXNode;
    QZYNffXNode m_lookupListXNode;
    QZYNffXNode m_featureListXNode;
    QZYNffXNode m_scriptListXNode;
    std::vector<uint32_t> m_lookupItemMap;
    bool m_hasLookupMap = false;
    int m_gposItemIndex = -1;
    int m_gsubItemIndex = -1;
    int m_languageItemOffset = 0;
    std::vector<int32_t> m_featureItemMap;
    bool m_hasFeatureMap = false;
    bool m_dataViewCurrent = false;
    bool m_reportViewCurrent = false;
    bool m_imageViewCurrent = false;
    int m_directionItemIndex = 0;
    int m_rebuilds[3] = {0, 0, 0};
    QStringList m_reportPages;
    int m_reportPage = 0;
};
