// A read-only, line-oriented text view for long logs: paints only the
// lines in view, scrolls by lines, finds a regular expression line by line,
// saves the text and reports the lines in view in a status label. A bound
// on its lines (setMaxLines, the message window's) drops the oldest lines
// beyond it; its first line then says how many were dropped.
#pragma once
#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

class QAbstractButton;
class QLineEdit;
class QLabel;
class QPainter;
class QTextStream;

class QZYNLogView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit QZYNLogView(QWidget *parent = nullptr);
    ~QZYNLogView() override;

    void connectGui(QAbstractButton *clear, QAbstractButton *save, QAbstractButton *find, QLineEdit *findField,
                    QLabel *status, const QString &saveCaption);
    void disconnectGui();

    // flags: 1 append to the last line, 2 (with 1) start a new empty line, 4 lay out.
    void setText(const QString &text, int flags);
    void find(const QString &pattern);
    void scrollToLine(int line);
    int maxLineWidth();
    void dump(QTextStream &stream);
    void drawLine(QPainter &painter, int x, int y, int line);

    // At most `lines` lines kept, the note of the dropped ones included
    // (0: no bound; a bound below 2 counts as 2).
    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }
    // The lines dropped since the text was last replaced or cleared.
    qint64 droppedLines() const { return m_dropped; }

    const QStringList &lines() const { return m_lines; }
    int linesPerPage() const;
    int firstLineInView() const;
    int lastLineInView() const;
    int foundLine() const { return m_foundLine; }
    int matchPosition() const { return m_matchPos; }
    int matchLength() const { return m_matchLen; }

signals:
    void lineRangeChanged();
    void lineClicked(int i);
    void lineFound(int i);

public slots:
    void setText(QString text);
    void addLine(QString text);
    void addString(QString text);
    void clearText();
    void saveText();
    void findExpression();
    void updateFindButton();
    void showLineRange();
    void showLineFound(int i);
    void showLineClicked(int i);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int lineSpacing() const;
    int pageWidth() const;
    void layoutVertical();
    void layoutHorizontal();
    void dropBeyondBound();

    QAbstractButton *m_clearButton = nullptr;
    QAbstractButton *m_saveButton = nullptr;
    QAbstractButton *m_findButton = nullptr;
    QLineEdit *m_findField = nullptr;
    QLabel *m_statusLabel = nullptr;
    QString m_saveCaption;
    QStringList m_lines;
    QRegularExpression m_findExpr;
    QTimer m_labelTimer;
    int m_foundLine = 0;
    int m_matchPos = 0;
    int m_matchLen = 0;
    int m_maxLines = 0;
    qint64 m_dropped = 0;
};
