// File filters, path selectors and path collectors: the objects through
// which dialogs ask for files. A selector owns (or shares) a file filter,
// runs the standard file dialogs, remembers folders and paths in the
// settings store and hands its paths out one by one:
//
//   sel.LoopStart(); while (sel.LoopRun()) { use(sel.LoopGetPath()); sel.LoopNext(); }
//
// A collector keeps a set of paths in a combo box, a read-only line edit or
// in memory.
#pragma once
#include <QStringList>

#include "qzyndialogitem.h"

class QComboBox;
class QDropEvent;
class QLineEdit;

class QZYNFileFilter : public QZYNDialogItem
{
    Q_OBJECT
public:
    QZYNFileFilter(QObject *parent, const QString &key);

    void SetFilter(const QStringList &patterns, const QStringList &names, int index);
    virtual void MatchFilterIndex(int index);
    QString getFileDialogFilter() const;
    QString getFileDialogSelectedFilter() const;
    int getFilterIndex(const QString &selectedFilter) const;
    QString GetFltPath(int index = -1) const;
    void SetFltPath(const QString &path, int index = -1);
    bool PassFilter(const QString &path) const;
    void fitPathListSize();
    void settingsIO(QZYNSettings::IOMode mode) override;

    int currentIndex() const { return m_index; }
    int count() const { return m_patterns.size(); }
    const QStringList &patterns() const { return m_patterns; }
    const QStringList &names() const { return m_names; }
    const QStringList &paths() const { return m_paths; }

private:
    QString entry(int i) const;

    int m_index = -1;
    QStringList m_patterns;
    QStringList m_names;
    QStringList m_paths;
};

class QZYNPathSelector : public QZYNDialogItem
{
    Q_OBJECT
public:
    enum ModeBits { MultiSelect = 0x1, SelectAllEntries = 0x2, FilterPaths = 0x80, AlertInvalid = 0x100 };

    QZYNPathSelector(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key, const QString &path);
    ~QZYNPathSelector() override;

    void Update(bool refresh) override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    virtual int GetCount();
    virtual void SetMode(int mode, bool refresh);
    virtual void AddMode(int bits, bool refresh);
    virtual void RmvMode(int bits, bool refresh);
    virtual void SetDirPath(const QString &path);
    virtual int LoopCount();
    virtual void LoopStart();
    virtual int LoopRun();
    virtual void LoopNext();
    virtual QString LoopGetPath();
    virtual QString SaveGetPath(bool confirmOverwrite);
    virtual QString OpenGetPath();
    virtual void OnKillFocusComboDir();
    virtual void OnDblclkListFile();
    virtual void OnClickListFile();
    virtual void OnButtonBrowse();
    virtual void OnButtonSelectAll();
    virtual void OnButtonSelectNon();
    virtual bool SelectFile(const QString &path, bool refresh);
    virtual void SelectAll(bool on, int how);
    virtual bool OnButtonAddFile(const QString &path, bool refresh);
    virtual bool OnButtonAddFiles(QZYNPathSelector *source, bool refresh);
    virtual void OnDropAddFiles(QDropEvent *event, bool refresh);
    virtual void OnButtonRemove(int kind, const QString &path, bool refresh);
    virtual bool addSavePath(QZYNPathSelector *source, bool confirmOverwrite, bool refresh);

    void UpdateFilterPath(bool fromFilter);
    void DeleteSelectedFiles(bool refresh);

    int mode() const { return m_mode; }
    QZYNFileFilter *filter() const { return m_filter; }
    const QString &startPath() const { return m_startPath; }
    const QString &dialogPath() const { return m_dialogPath; }
    bool selectAll() const { return m_selectAll; }

public slots:
    void OnSave();

protected:
    // The kind of selection: 0 one path, 1 the current entry, 2 every entry.
    int selectionKind() const { return (m_mode & SelectAllEntries) ? 2 : (m_mode & MultiSelect) ? 1 : 0; }
    // The loop path found by a subclass: index and path set.
    void setLoopPath(int index, const QString &path)
    {
        m_loopIndex = index;
        m_loopPath = path;
    }

    int m_mode;
    QString m_startPath;
    QString m_dialogPath;
    QZYNFileFilter *m_filter;
    bool m_ownsFilter;
    bool m_selectAll = false;
    int m_loopIndex = -1;
    int m_loopCount = 0;
    QString m_loopPath;
    QString m_savePath;

    static QZYNFileFilter *makeFilter(QObject *parent, const QString &key, const QStringList &patterns,
                                      const QStringList &names);
};

class QZYNPathSelStandard : public QZYNPathSelector
{
    Q_OBJECT
public:
    QZYNPathSelStandard(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key, const QString &path);
    QZYNPathSelStandard(QObject *parent, const QStringList &patterns, const QStringList &names, int mode,
                        const QString &key, const QString &path);

    void Update(bool refresh) override;
    void LoopNext() override;
    QString SaveGetPath(bool confirmOverwrite) override;

private:
    QString startFolder() const;

    QStringList m_files;
};

class QZYNPathCollector : public QZYNPathSelector
{
    Q_OBJECT
public:
    QZYNPathCollector(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key, const QString &path);
    QZYNPathCollector(QObject *parent, const QStringList &patterns, const QStringList &names, int mode,
                      const QString &key, const QString &path);

    void settingsIO(QZYNSettings::IOMode mode) override;
    bool OnButtonAddFile(const QString &path, bool refresh) override;
    bool OnButtonAddFiles(QZYNPathSelector *source, bool refresh) override;
    void OnButtonRemove(int kind, const QString &path, bool refresh) override;
    bool addSavePath(QZYNPathSelector *source, bool confirmOverwrite, bool refresh) override;

    // Removal kinds of Rmv and OnButtonRemove.
    enum RemoveKind { RemoveUnselected = -1, RemovePath = 0, RemoveSelected = 1, RemoveAll = 2 };

    virtual bool Add(const QString &path);
    virtual int Find(const QString &path);
    virtual void Rmv(const QString &path, int kind) = 0;

    // Every entry, through a loop over all of them.
    QStringList allPaths();

public slots:
    void OnBrowse();
    void OnRemove();
    void OnClear();
    void browseSavePath();
};

class QZYNPathColCombo : public QZYNPathCollector
{
    Q_OBJECT
public:
    QZYNPathColCombo(QObject *parent, QComboBox *combo, QZYNFileFilter *filter, int mode, const QString &key,
                     const QString &path);
    QZYNPathColCombo(QObject *parent, QComboBox *combo, const QStringList &patterns, const QStringList &names,
                     int mode, const QString &key, const QString &path);

    void settingsIO(QZYNSettings::IOMode mode) override;
    int GetCount() override;
    void LoopNext() override;
    bool Add(const QString &path) override;
    int Find(const QString &path) override;
    void Rmv(const QString &path, int kind) override;

private:
    void init();

    QComboBox *m_combo;
};

class QZYNPathColEdit : public QZYNPathCollector
{
    Q_OBJECT
public:
    QZYNPathColEdit(QObject *parent, QLineEdit *edit, QZYNFileFilter *filter, int mode, const QString &key,
                    const QString &path);
    QZYNPathColEdit(QObject *parent, QLineEdit *edit, const QStringList &patterns, const QStringList &names,
                    int mode, const QString &key, const QString &path);

    int GetCount() override;
    void LoopNext() override;
    bool Add(const QString &path) override;
    int Find(const QString &path) override;
    void Rmv(const QString &path, int kind) override;

private:
    void init();

    QLineEdit *m_edit;
};

class QZYNPathColMemory : public QZYNPathCollector
{
    Q_OBJECT
public:
    QZYNPathColMemory(QObject *parent, const QStringList &patterns, const QStringList &names, int mode,
                      const QString &key, const QString &path);

    int GetCount() override;
    void LoopNext() override;
    bool Add(const QString &path) override;
    void Rmv(const QString &path, int kind) override;

    const QStringList &paths() const { return m_paths; }

private:
    QStringList m_paths;
};
