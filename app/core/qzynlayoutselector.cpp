// Layout selector: CHA path and encoding key of a dialog.
#include "qzynlayoutselector.h"

#include <QComboBox>
#include <QLineEdit>

#include "qzynpathselector.h"

// The type of pathWidget picks the collector: a line edit, a combo box or, for anything else
// including null, a list in memory, where m_chaPath itself holds the chosen path. keyCombo may be
// null; the encoding key is then just a stored text.
QZYNLayoutSelector::QZYNLayoutSelector(QObject *parent, QWidget *pathWidget, QComboBox *keyCombo, const QString &key,
                                       const QString &encodingKey, const QString &chaPath)
    : QZYNDialogItem(parent, key), m_combo(keyCombo), m_encodingKey(encodingKey), m_chaPath(chaPath)
{
    m_patterns << "*.cha" << "*";
    m_names << tr("ZYN++ character layout files") << tr("All files");
    if (m_combo) {
        m_combo->setEditable(false);
        connect(m_combo, SIGNAL(activated(int)), this, SIGNAL(triggered()));
    }
    // Without a settings key the collector gets none either, instead of a bare "/chasel" that such
    // selectors would share.
    const QString colKey = key.isEmpty() ? QString() : key + "/chasel";
    if (QLineEdit *edit = qobject_cast<QLineEdit *>(pathWidget)) {
        m_collector = new QZYNPathColEdit(this, edit, m_patterns, m_names, 0, colKey, m_chaPath);
    } else if (QComboBox *combo = qobject_cast<QComboBox *>(pathWidget)) {
        m_collector = new QZYNPathColCombo(this, combo, m_patterns, m_names, 0, colKey, m_chaPath);
        connect(m_collector, SIGNAL(triggered()), this, SLOT(OnSelect()));
    } else {
        m_collector = new QZYNPathColMemory(this, m_patterns, m_names, QZYNPathSelector::SelectAllEntries, colKey,
                                            m_chaPath);
        // Has to be set before Update below, which calls GetChaPath and so depends on where the
        // path is kept.
        m_inMemory = true;
    }
    m_collector->OnButtonAddFile(m_chaPath, true);
    Update(true);
}

QString QZYNLayoutSelector::GetChaPath()
{
    if (m_inMemory || !m_collector)
        return m_chaPath;
    // An empty answer goes to the caller as it is, while m_chaPath keeps the last path that was
    // not empty.
    const QString p = m_collector->OpenGetPath();
    if (!p.isEmpty())
        m_chaPath = p;
    return p;
}

QString QZYNLayoutSelector::GetEncodingKey()
{
    if (!m_combo)
        return m_encodingKey;
    // Nothing selected gives an empty key, but m_encodingKey still remembers the previous one.
    if (m_combo->currentIndex() < 0)
        return QString();
    const QString k = TranslateKeys(m_combo->currentText());
    if (!k.isEmpty())
        m_encodingKey = k;
    return k;
}

void QZYNLayoutSelector::Update(bool)
{
    if (m_collector) {
        const QString p = GetChaPath();
        if (!p.isEmpty())
            m_chaPath = p;
    }
    if (m_combo) {
        // The remembered key goes in by reference as the one wanted; afterwards it is replaced by
        // what the combo box shows, which is empty when nothing is selected.
        InitCHAData(*m_combo, GetChaPath(), m_encodingKey);
        m_encodingKey = GetEncodingKey();
    }
}

int QZYNLayoutSelector::GetCount()
{
    return m_collector ? m_collector->GetCount() : 0;
}

void QZYNLayoutSelector::OnButtonAddFile(const QString &path, bool refresh)
{
    if (m_collector)
        m_collector->OnButtonAddFile(path, refresh);
    // Without refresh the combo box still lists the keys of the earlier path, so the last of
    // several additions should refresh.
    if (refresh)
        Update(true);
}

void QZYNLayoutSelector::OnButtonRemove(int kind)
{
    if (m_collector) {
        m_collector->OnButtonRemove(kind, QString(), true);
        // In memory mode GetChaPath does not ask the collector, so the path that remains is
        // fetched here, before Update uses it.
        if (m_inMemory)
            m_chaPath = m_collector->OpenGetPath();
    }
    Update(true);
}

void QZYNLayoutSelector::OnButtonBrowse()
{
    QZYNPathSelStandard dialog(nullptr, m_patterns, m_names, QZYNPathSelector::MultiSelect, QString(), m_chaPath);
    if (m_collector)
        m_collector->OnButtonAddFiles(&dialog, true);
    Update(true);
}

void QZYNLayoutSelector::Copy(QZYNLayoutSelector &other)
{
    if (m_collector && other.m_collector) {
        other.m_collector->AddMode(QZYNPathSelector::SelectAllEntries, false);
        m_collector->OnButtonRemove(QZYNPathCollector::RemoveAll, QString(), true);
        m_collector->OnButtonAddFiles(other.m_collector, true);
        other.m_collector->RmvMode(QZYNPathSelector::SelectAllEntries, false);
    }
    const QString p = other.GetChaPath();
    if (m_inMemory || !m_collector) {
        m_chaPath = p;
    } else {
        m_collector->OnButtonRemove(QZYNPathCollector::RemovePath, p, false);
        m_collector->OnButtonAddFile(p, true);
        m_chaPath = m_collector->OpenGetPath();
    }
    m_encodingKey = other.GetEncodingKey();
    if (m_combo) {
        // Comes after m_chaPath is settled in either branch, because the keys offered are those of
        // that file.
        InitCHAData(*m_combo, m_chaPath, m_encodingKey);
        m_encodingKey = GetEncodingKey();
    }
}

void QZYNLayoutSelector::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNDialogItem::settingsIO(mode);
    // When the check refuses, path and key stay as they are and no sub-key is read or written.
    if (!settingsCheckKey(mode))
        return;
    const QString key = settingsKey();
    if (mode != QZYNSettings::Read) {
        if (m_collector)
            m_collector->settingsIO(QZYNSettings::Write);
        // The result is written rather than m_encodingKey: with nothing selected it is empty,
        // while the member keeps the old key.
        QString encodingKey = GetEncodingKey();
        uSet.textIO(key + "/chapath", m_chaPath, mode);
        uSet.textIO(key + "/codekey", encodingKey, mode);
        return;
    }
    if (m_collector) {
        m_collector->settingsIO(QZYNSettings::Read);
        m_collector->Update(true);
    }
    uSet.textIO(key + "/chapath", m_chaPath, mode);
    // Read into the member only; Update hands it to InitCHAData when it next fills the combo box.
    uSet.textIO(key + "/codekey", m_encodingKey, mode);
}

// The signal follows the change, so a listener asking for path and key gets the new state. It is
// emitted even if the dialog added nothing.
void QZYNLayoutSelector::OnBrowse()
{
    OnButtonBrowse();
    emit triggered();
}

void QZYNLayoutSelector::OnRemove()
{
    OnButtonRemove(QZYNPathCollector::RemoveSelected);
    emit triggered();
}

void QZYNLayoutSelector::OnClear()
{
    OnButtonRemove(QZYNPathCollector::RemoveAll);
    emit triggered();
}
