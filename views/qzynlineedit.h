// A line edit that checks every keystroke with a value validator: a
// rejected keystroke is undone with the cursor kept, finished input is put
// into the validator's canonical form, unapplied edits show in red.
#pragma once
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <cstdint>

class QZYNValidator;

class QZYNLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit QZYNLineEdit(QWidget *parent = nullptr);

    void init();
    void setQZYNValidator(const QZYNValidator *v);
    void setId(int32_t id) { m_id = id; }
    int32_t id() const { return m_id; }
    bool isChanged() const { return m_changed; }
    const QString &editText() const { return m_editText; }
    const QString &acceptedText() const { return m_acceptedText; }

    QString value(const QString &def) const;
    QByteArray string(const char *def) const;
    double fnumber(double def) const;
    int inumber(int def) const;

    bool changeString(const char *s);
    bool changeValue(const QString &text);
    bool changeFNumber(double x);
    bool changeINumber(int n);

    void setEditText(const QString &text, bool keepCursor, bool storeEdit, bool storeAccepted);
    void restoreAccepted();
    bool markChanged(bool on);

signals:
    void editingFinished(int id);
    void textEdited(int id, QString text);

public slots:
    void resetText(QString text);
    void resetText();

protected slots:
    void checkInput(QString text);
    void finishInput();

private:
    bool showFormatted(const QString &text);

    const QZYNValidator *m_validator = nullptr;
    QString m_editText;
    QString m_acceptedText;
    bool m_changed = false;
    int32_t m_id = 0;
};
