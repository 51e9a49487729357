/*
 * Shows a growing list of text lines in a scroll area, with search, saving and a status label tied
 * to controls handed in from outside. Text enters through setText, whose flags choose between
 * replacing and appending and whether the view is updated. The vertical scroll bar counts lines
 * and the horizontal one pixels; painting, clicking and the status text derive their line numbers
 * from the former. One marked place (m_foundLine, m_matchPos, m_matchLen) is shared by clicks,
 * search and painting.
 */
#include "qzynlogview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>

#include "qzynapplication.h"
#include "qzynmodal.h"
#include "qzynsavefile.h"
#include "qzynsettings.h"

QZYNLogView::QZYNLogView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setFont(QFont("Courier", 10));
    // Click and search messages replace the line range in the status label for three seconds; a
    // new message restarts the wait.
    m_labelTimer.setSingleShot(true);
    m_labelTimer.setInterval(3000);
    connect(&m_labelTimer, SIGNAL(timeout()), this, SLOT(showLineRange()));
}

QZYNLogView::~QZYNLogView() = default;

void QZYNLogView::connectGui(QAbstractButton *clear, QAbstractButton *save, QAbstractButton *find,
                             QLineEdit *findField, QLabel *status, const QString &saveCaption)
{
    // Earlier connections go first, otherwise connecting the same buttons twice would run each
    // slot twice per click. Any of the controls may be null.
    disconnectGui();
    m_clearButton = clear;
    m_saveButton = save;
    m_findButton = find;
    m_findField = findField;
    m_statusLabel = status;
    m_saveCaption = saveCaption;
    if (m_clearButton)
        connect(m_clearButton, SIGNAL(clicked(bool)), this, SLOT(clearText()));
    if (m_saveButton)
        connect(m_saveButton, SIGNAL(clicked(bool)), this, SLOT(saveText()));
    if (m_findButton)
        connect(m_findButton, SIGNAL(clicked(bool)), this, SLOT(findExpression()));
    if (m_findField)
        connect(m_findField, SIGNAL(textChanged(const QString &)), this, SLOT(updateFindButton()));
}

void QZYNLogView::disconnectGui()
{
    if (m_clearButton)
        disconnect(m_clearButton, nullptr, this, nullptr);
    if (m_saveButton)
        disconnect(m_saveButton, nullptr, this, nullptr);
    if (m_findButton)
        disconnect(m_findButton, nullptr, this, nullptr);
    if (m_findField)
        disconnect(m_findField, nullptr, this, nullptr);
    m_clearButton = m_saveButton = m_findButton = nullptr;
    m_findField = nullptr;
    m_statusLabel = nullptr;
}

int QZYNLogView::lineSpacing() const
{
    // At least 1, because linesPerPage and mousePressEvent divide by it.
    return qMax(1, QFontMetrics(viewport()->font()).lineSpacing());
}

int QZYNLogView::linesPerPage() const
{
    // Takes the size the viewport has without scroll bars and always subtracts the bar, so the
    // count does not change when a bar appears or goes. A height of 215 less a bar of 15 at
    // spacing 16 gives 12 whole lines.
    return (maximumViewportSize().height() - horizontalScrollBar()->height()) / lineSpacing();
}

int QZYNLogView::pageWidth() const
{
    return maximumViewportSize().width() - verticalScrollBar()->width();
}

int QZYNLogView::firstLineInView() const
{
    return verticalScrollBar()->value();
}

int QZYNLogView::lastLineInView() const
{
    const int n = m_lines.size();
    const int f = firstLineInView();
    const int p = linesPerPage();
    return n < f + p ? n - 1 : f + p - 1;
}

void QZYNLogView::layoutVertical()
{
    const int p = linesPerPage();
    const int n = m_lines.size();
    // The highest value puts the last line at the bottom: 100 lines at 20 per page give 0 to 80.
    // The page step keeps one line of the old page in view.
    verticalScrollBar()->setRange(0, p < n ? n - p : 0);
    verticalScrollBar()->setPageStep(p >= 2 ? p - 1 : 1);
}

void QZYNLogView::layoutHorizontal()
{
    const int w = maxLineWidth();
    const int pw = pageWidth();
    horizontalScrollBar()->setRange(0, w > pw ? w - pw : 0);
}

// Measures only the lines in view, so the cost does not grow with the log. The width therefore
// changes with vertical scrolling, and layoutHorizontal has to run again after it.
int QZYNLogView::maxLineWidth()
{
    const QFontMetrics fm(viewport()->font());
    int w = 0;
    const int last = lastLineInView();
    for (int i = qMax(0, firstLineInView()); i <= last && i < m_lines.size(); ++i)
        w = qMax(w, fm.horizontalAdvance(m_lines.at(i)));
    return w;
}

// Flag 1 appends instead of replacing, 2 (only together with 1) starts a new empty line
// afterwards, and 4 updates the view. Appended text continues the last line: "ab" followed by
// "c\nd" gives "abc" and "d".
void QZYNLogView::setText(const QString &text, int flags)
{
    QStringList list;
    if (!text.isEmpty())
        list = text.split('\n');
    if (flags & 1) {
        if (m_lines.isEmpty()) {
            m_lines = list;
        } else if (!list.isEmpty()) {
            m_lines.last() += list.first();
            for (int i = 1; i < list.size(); ++i)
                m_lines.append(list.at(i));
        }
        if (flags & 2)
            m_lines.append(QString());
    } else {
        m_lines = list;
        // The new list has no note in front; a count left above 0 would make dropBeyondBound
        // remove a real line as the old note.
        m_dropped = 0;
    }
    dropBeyondBound();
    if (flags & 4) {
        // The vertical range comes first, since it can move the first line in view, on which the
        // horizontal range depends.
        layoutVertical();
        showLineRange();
        emit lineRangeChanged();
        layoutHorizontal();
        // Lines may have been replaced or shifted, so the mark is dropped and the next search
        // starts at the top.
        m_foundLine = m_matchPos = m_matchLen = 0;
        viewport()->update();
        showLineRange();
        emit lineRangeChanged();
    }
}

void QZYNLogView::setMaxLines(int lines)
{
    // 0 or less means no bound; otherwise at least 2, one line for the note and one for text.
    m_maxLines = lines <= 0 ? 0 : qMax(2, lines);
    dropBeyondBound();
}

// The oldest lines beyond the bound go (one at a time as lines come, each
// a step of the list's front); the first line is the note of how many.
void QZYNLogView::dropBeyondBound()
{
    if (m_maxLines <= 0 || m_lines.size() <= m_maxLines)
        return;
    // A count above 0 means that the first line is the previous note, which is replaced and not
    // counted as a dropped line.
    if (m_dropped > 0)
        m_lines.removeFirst();
    // One place is kept for the note. With a bound of 4, five lines a to e lose a and b and become
    // note, c, d, e; one more line then drops c and the note says 3.
    const int extra = m_lines.size() - (m_maxLines - 1);
    m_lines.erase(m_lines.begin(), m_lines.begin() + extra);
    m_dropped += extra;
    m_lines.prepend(tr("[NOTE] %1 earlier lines dropped: the message window keeps the last %2 lines.")
                        .arg(m_dropped)
                        .arg(m_maxLines));
}

void QZYNLogView::setText(QString text)
{
    setText(text, 4);
}

void QZYNLogView::addLine(QString text)
{
    // The flags leave an empty last line for the next text to fill, and the view scrolls to that
    // line.
    setText(text, 7);
    if (!m_lines.isEmpty())
        scrollToLine(m_lines.size() - 1);
}

void QZYNLogView::addString(QString text)
{
    setText(text, 5);
    if (!m_lines.isEmpty())
        scrollToLine(m_lines.size() - 1);
}

void QZYNLogView::clearText()
{
    setText(QString(), 4);
}

void QZYNLogView::scrollToLine(int i)
{
    const int f = firstLineInView();
    const int p = linesPerPage();
    if (i >= 0 && i < f)
        verticalScrollBar()->setValue(i);
    else if (i < m_lines.size() && i >= f + p)
        verticalScrollBar()->setValue(i - p + 1);
}

void QZYNLogView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    layoutHorizontal();
    if (dy != 0) {
        showLineRange();
        emit lineRangeChanged();
    }
}

void QZYNLogView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutVertical();
    showLineRange();
    emit lineRangeChanged();
    layoutHorizontal();
}

void QZYNLogView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int l = lineSpacing();
    const int x = -horizontalScrollBar()->value();
    // drawText takes the baseline, so the first line is placed one line spacing down.
    int y = l;
    const int last = lastLineInView();
    for (int i = qMax(0, firstLineInView()); i <= last && i < m_lines.size(); ++i, y += l)
        drawLine(painter, x, y, i);
}

void QZYNLogView::drawLine(QPainter &painter, int x, int y, int line)
{
    if (line < 0 || line >= m_lines.size())
        return;
    const QString &text = m_lines.at(line);
    // A clicked line is also m_foundLine, but its match length is 0, so it is drawn plainly.
    if (m_matchLen != 0 && line == m_foundLine) {
        const QFontMetrics fm(painter.font());
        const QString before = text.left(m_matchPos);
        const QString match = text.mid(m_matchPos, m_matchLen);
        const QString after = text.mid(m_matchPos + m_matchLen);
        painter.drawText(x, y, before);
        x += fm.horizontalAdvance(before);
        const QPen pen = painter.pen();
        painter.setPen(Qt::red);
        painter.drawText(x, y, match);
        painter.setPen(pen);
        x += fm.horizontalAdvance(match);
        painter.drawText(x, y, after);
    } else {
        painter.drawText(x, y, text);
    }
}

void QZYNLogView::mousePressEvent(QMouseEvent *event)
{
    const int line = firstLineInView() + event->pos().y() / lineSpacing();
    if (line >= 0 && line < m_lines.size()) {
        // The next search starts at the beginning of the clicked line.
        m_foundLine = line;
        m_matchPos = m_matchLen = 0;
        viewport()->update();
        showLineClicked(line);
        emit lineClicked(line);
    }
}

// Searches from the end of the previous match to the end of the list, so repeated calls step from
// match to match. An invalid pattern skips the loop and is reported like one that is not found.
void QZYNLogView::find(const QString &pattern)
{
    if (pattern != m_findExpr.pattern())
        m_findExpr = QRegularExpression(pattern);
    const int b = m_foundLine;
    int c = b;
    int offset = m_matchPos + m_matchLen;
    if (m_findExpr.isValid()) {
        while (c >= 0 && c < m_lines.size()) {
            const QString &line = m_lines.at(c);
            QRegularExpressionMatch m;
            // Empty matches are skipped: they would find the same place forever.
            while (offset <= line.size()) {
                m = m_findExpr.match(line, offset);
                if (!m.hasMatch() || m.capturedLength(0) > 0)
                    break;
                // With "a*" on "baa" the match at 0 is empty; the search goes on at 1 and finds
                // "aa".
                offset = m.capturedStart(0) + 1;
            }
            if (offset <= line.size() && m.hasMatch() && m.capturedLength(0) > 0) {
                m_foundLine = c;
                m_matchPos = m.capturedStart(0);
                m_matchLen = m.capturedLength(0);
                scrollToLine(c);
                showLineFound(c);
                emit lineFound(c);
                viewport()->update();
                return;
            }
            m_matchPos = m_matchLen = 0;
            m_foundLine = ++c;
            offset = 0;
        }
    }
    // Back to the first line, so that the same search starts over when repeated.
    m_foundLine = m_matchPos = m_matchLen = 0;
    showLineFound(~b);
    emit lineFound(~b);
    viewport()->update();
}

void QZYNLogView::findExpression()
{
    find(m_findField ? m_findField->text() : QString());
}

void QZYNLogView::updateFindButton()
{
    // Without a search field, or with an empty one, the button is disabled.
    if (m_findButton)
        m_findButton->setEnabled(m_findField && !m_findField->text().isEmpty());
}

void QZYNLogView::showLineRange()
{
    if (!m_statusLabel)
        return;
    const int n = m_lines.size();
    if (n == 0)
        m_statusLabel->setText(tr("no lines of nothing"));
    else
        m_statusLabel->setText(tr("line %1-%2 of %3").arg(firstLineInView() + 1).arg(lastLineInView() + 1).arg(n));
}

void QZYNLogView::showLineClicked(int i)
{
    if (!m_statusLabel)
        return;
    m_statusLabel->setText(tr("mouse button pressed at line %1 of %2").arg(i + 1).arg(m_lines.size()));
    m_labelTimer.start();
}

void QZYNLogView::showLineFound(int i)
{
    if (!m_statusLabel)
        return;
    if (i >= 0)
        m_statusLabel->setText(tr("expression found at line %1 of %2").arg(i + 1).arg(m_lines.size()));
    else
        m_statusLabel->setText(tr("expression not found starting from line %1").arg(~i + 1));
    m_labelTimer.start();
}

void QZYNLogView::dump(QTextStream &stream)
{
    // Newlines go between the lines only; the empty last line left by addLine gives the output its
    // final line break.
    stream << m_lines.join("\n");
}

void QZYNLogView::saveText()
{
    QString dir = QDir::current().absolutePath();
    uSet.textIO("/directory/text", dir, QZYNSettings::Read);
    const QString name = QZYNModal::saveFileName(this, m_saveCaption, dir, tr("text file (*.txt)"));
    if (name.isEmpty())
        return;
    // Written beside the file and put in its place once complete; a
    // failure leaves an existing file as it was and says why.
    QZYNSaveFile file(name);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTextStream stream(&file);
        dump(stream);
        // The stream buffers its output: without the flush, a write error would not show in the
        // status checked next, and text could be missing at the commit.
        stream.flush();
        if (stream.status() != QTextStream::Ok)
            file.cancelWriting();
        saved = file.commit();
        QApplication::restoreOverrideCursor();
    }
    if (!saved) {
        // Asked for by the user: the failure comes in a box too.
        QZYNUserAction action(m_saveCaption.isEmpty() ? tr("Save Log Messages") : m_saveCaption);
        QZYNApplication::uWarning(QStringLiteral("[ERROR] %1.").arg(file.failure()), true);
    }
    // The folder is remembered even if saving failed; a cancelled dialog has returned before this
    // and leaves the stored one alone.
    QString folder = QFileInfo(name).absolutePath();
    uSet.textIO("/directory/text", folder, QZYNSettings::Write);
}
