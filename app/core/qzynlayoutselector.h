// The object behind a pair of dialog fields that choose a character layout:
// the path of a CHA file (a line edit, a combo box or a list in memory) and
// one of its encoding keys (a combo box of display names).
#pragma once
#include <QStringList>

#include "qzyndialogitem.h"

class QComboBox;
class QWidget;
class QZYNPathCollector;

class QZYNLayoutSelector : public QZYNDialogItem
{
    Q_OBJECT
public:
    QZYNLayoutSelector(QObject *parent, QWidget *pathWidget, QComboBox *keyCombo, const QString &key,
                       const QString &encodingKey, const QString &chaPath);

    QString GetChaPath();
    QString GetEncodingKey();
    void Update(bool refresh) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    int GetCount();
    void OnButtonAddFile(const QString &path, bool refresh);
    void OnButtonRemove(int kind);
    void OnButtonBrowse();
    void Copy(QZYNLayoutSelector &other);

    QZYNPathCollector *collector() const { return m_collector; }
    bool inMemory() const { return m_inMemory; }

public slots:
    void OnBrowse();
    void OnRemove();
    void OnClear();

private:
    QStringList m_patterns;
    QStringList m_names;
    QZYNPathCollector *m_collector = nullptr;
    QComboBox *m_combo;
    QString m_encodingKey;
    QString m_chaPath;
    bool m_inMemory = false;
};
