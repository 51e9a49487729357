// The bytes of a table that has no node structure to show (a tag without a
// node class, or a table whose conversion failed): a read-only listing of
// sixteen bytes a line (offset, hexadecimal bytes, Latin-1 characters) under
// a note that says why the table is shown so. Lines are made when shown, so
// a table of any length lists at once.
#pragma once
#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QListView;

class QZYNffBytesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit QZYNffBytesModel(QObject *parent = nullptr);

    void setBytes(const QByteArray &bytes);
    const QByteArray &bytes() const { return m_bytes; }
    // The text of line `line`: offset, the bytes in hexadecimal, the bytes
    // as characters (dots for those that do not print).
    static QString lineText(const QByteArray &bytes, int line);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QByteArray m_bytes;
};

class QZYNffBytesView : public QWidget
{
    Q_OBJECT
public:
    explicit QZYNffBytesView(QWidget *parent = nullptr);

    // The bytes listed and the note above them (none when empty).
    void setBytes(const QByteArray &bytes, const QString &note);
    QString note() const;
    int lineCount() const;
    QString lineText(int line) const;
    QListView *lines() const { return m_lines; }

    QSize sizeHint() const override;

signals:
    void focusChanged(bool bfocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_note = nullptr;
    QListView *m_lines = nullptr;
    QZYNffBytesModel *m_model = nullptr;
};
