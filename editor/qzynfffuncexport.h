// The glyph editor's "E&xport ..." command: writes the outline of the edited
// glyph into a single-glyph file: an EPS file (the application as creator,
// the font file's and the glyph's names as title), an SVG font or an
// editable SVG file (the font's name, the glyph's name and the font's ascent
// and descent). The
// writer follows the filter chosen in the file dialog, never the typed
// extension; the filter and the folder are remembered under
// "/filter/charexport" and "/directory/<type>" (shared with the import).
// The glyph and its undo list stay as they are.
#pragma once
#include <QString>
#include <QStringList>

#include "qzynffcharacterfunction.h"
#include "rwbdata.h"

class QAction;

class QZYNffFuncExport : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    // The file types the command writes.
    enum FileType { NoType = 0, EpsType, SvgType, EditableSvgType };

    QZYNffFuncExport(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                     QObject *parent = nullptr);
    ~QZYNffFuncExport() override;

    // Makes the action.
    void init() override;

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    using QZYNffCharacterFunction::updateCharacterFunction;

    // The filter texts (translated) and the filters the file dialog offers,
    // in its order.
    static QString epsFilter();
    static QString editableSvgFilter();
    static QString svgFilter();
    static QStringList offeredFilters();
    static FileType filterType(const QString &filter);
    static QString directoryKey(FileType type);
    // The name a file of that type is written under: a name ending in the
    // other type's suffix gets the type's own instead, a name without
    // either gets it added (any case of the letters is the suffix).
    static QString fileNameForType(const QString &fileName, FileType type);

public slots:
    void exportCharacter();

private:
    // The outline buffer of the edited glyph; null without a loaded outline.
    rwb_data *glyphBuffer() const;
    void writeEps(rwb_data *buffer, const QString &fileName, const QByteArray &encoded);
    void writeSvg(rwb_data *buffer, int kind, const QString &fileName, const QByteArray &encoded);

    QAction *m_export = nullptr;
};
