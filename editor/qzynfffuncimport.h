// The glyph editor's "&Import ..." command: reads one glyph outline from an
// EPS or an SVG file and appends its contours to the edited glyph as one
// undoable change ("import EPS", "import SVG"). An EPS outline is confirmed
// with its bounding box and may be scaled by a factor, the glyph keeping its
// metrics; an SVG glyph keeps its metrics or takes the imported ones. The reader follows the filter chosen in the file dialog, never the
// file's extension; the filter and the folder are remembered under
// "/filter/charimport" and "/directory/<type>" (shared with the export).
#pragma once
#include <QString>
#include <QStringList>

#include "qzynffcharacterfunction.h"
#include "rwbdata.h"

class QAction;

class QZYNffFuncImport : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    // The file types the command reads.
    enum FileType { NoType = 0, EpsType, SvgType };

    QZYNffFuncImport(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                     QObject *parent = nullptr);
    ~QZYNffFuncImport() override;

    // Makes the action.
    void init() override;
    QAction *importAction() const { return m_import; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    using QZYNffCharacterFunction::updateCharacterFunction;

    // The filter texts (translated) and the filters the file dialog offers,
    // in its order.
    static QString epsFilter();
    static QString svgFilter();
    static QStringList offeredFilters();
    static FileType filterType(const QString &filter);
    // The settings key of a type's folder.
    static QString directoryKey(FileType type);

public slots:
    void importCharacter();

private:
    // Reads the chosen file of a type into a new buffer, after its
    // confirmation; null when the run ends (logged, buffer released).
    // takeMetrics tells whether the imported metrics are taken over.
    rwb_data *readEps(const QString &fileName, const QByteArray &encoded);
    rwb_data *readSvg(const QString &fileName, const QByteArray &encoded, bool &takeMetrics);
    // Appends the imported outline to the glyph as one undoable change; an
    // EPS outline (orient) is first turned to run as the glyph's contours
    // run (or as its outline kind expects).
    void insertImported(rwb_data *buffer, bool takeMetrics, const QString &fileName, bool orient);

    QAction *m_import = nullptr;
};
