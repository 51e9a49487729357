// Base of every window that shows something of an opened font file: one
// node handle with a hook for its format changes, and the operations those
// windows share: file, collection and encoding combos, ascender/descender
// label sets, titles, the question before closing a changed file, line
// spacing, integer lists read from nodes, the glyph list label and the
// value mediators that bind line edits to value nodes.
#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "qzyndisplay.h"
#include "qzynff.h"
#include "qzynffxnode.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QZYNffFile;
class QZYNffFont;
class QZYNffFontInfo;
class QZYNffNode;
class QZYNValidator;
class QZYNffValueMediator;

class QZYNffDisplay : public QZYNDisplay, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffDisplay() override;

    QZYNffXNode &xnode() { return m_xnode; }

    void updateDisplayTitle(const QString &text, QZYNffFile *file);
    // Binds edit to the value node at path relative to the window's node.
    void plugInMain(const char *path, QLineEdit *edit);

    // The font interface of a font file (formats 5 to 13 and 15), else null.
    static QZYNffFont *fontFile(QZYNffFile *file);
    static bool isReadOnly(QZYNffFile *file);
    // The last component of a file's path; empty without a file.
    static QString fileName(QZYNffFile *file);

    static int setComboFileNode(QComboBox *box, QZYNffFile *file);
    static QZYNffFile *comboFileNode(QComboBox *box, int index = -1);
    static void initFileCombo(QComboBox *box, const QList<QZYNffFile *> &files, bool fullPath);
    static void initFileCombo(QComboBox *box, bool fullPath);
    static void initFontCollectionCombo(QComboBox *box, QWidget *companion, QZYNffFile *file, unsigned fontIndex);
    static void initFontEncodingCombo(QComboBox &box, QZYNffFont *font, unsigned fontIndex, const QString &current,
                                      int fallback);
    static void initFontEncodingCombo(QComboBox &box, QZYNffFontInfo *info, const QString &current, int fallback);
    static QZYNffFile *getFileNodeByPath(QString path);
    static void connectFileOpenButton(QAbstractButton *button);
    static bool getAppSingleFontInfo(QZYNffFile **file, unsigned *fontIndex, QZYNffFont **font, double *unitsPerEm);
    static void getHVLineSpacing(QZYNffFile *file, unsigned fontIndex, double &horizontal, double &vertical);
    static void initGidLabel(QLabel *label, QZYNffFile *file, unsigned fontIndex);
    static void setEditINumber(int n, QZYNValidator &validator, QLineEdit &edit);
    static void ascDscLabelStrings(QString *texts, QZYNff::Format format);
    static void initAscDscObjects(QObject *const *objects, QZYNff::Format format);
    static void initAscDscWidgets(QWidget *const *widgets, QZYNff::Format format);
    // True when closing may go on: unchanged, saved, discarded or read only
    // and accepted; false on Cancel and when the save failed.
    static bool saveRequest(QZYNffFile *file, QWidget *parent);
    // Whether the last saveRequest that refused to close did so because the
    // save failed (not because the user cancelled).
    static bool saveRequestFailed();
    // Saves a file as every command of the program does (path empty: under
    // its own name). Its own file changed on disk since it was last read or
    // saved (another program or instance wrote it) is overwritten only when
    // the user says so, or the font goes under another name; a failure is
    // told in a box naming the file and the reason. The status of saveAs
    // (1 saved, 2 failed), 0 when the user cancelled.
    static int saveFile(QZYNffFile *file, QWidget *parent, const QString &path = QString());
    static void fillIndexList(std::vector<unsigned> &list, QZYNffNode *node, const char *path, bool append);
    static QString nodeWindowCaption(QZYNffXNode &handle);
    // The application name, text, the file's name (" (read only)"), the
    // face of a collection (", face 2 of 3"), and with a glyph id its
    // number and its name in that face.
    static QString windowTitle(const QString &text, QZYNffFile *file, unsigned gid, unsigned fontIndex = 0);
    using QWidget::windowTitle;
    static void plugNplayValue(QObject *parent, QZYNffFile *file, const char *path, QWidget *widget);
    // The same binding through a mediator of type M (QZYNffValueMediator).
    template <class M> static void plugNplay(QObject *parent, QZYNffFile *file, const char *path, QWidget *widget);
    static QObject *unplugNplay(QObject *object);

public slots:
    void activateWatchFormat(bool bactive);
    void activateWatchFormat();
    virtual void watchFormat();

protected:
    QZYNffXNode m_xnode;
};

template <>
void QZYNffDisplay::plugNplay<QZYNffValueMediator>(QObject *parent, QZYNffFile *file, const char *path,
                                                   QWidget *widget);
