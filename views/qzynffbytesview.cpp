#include "qzynffbytesview.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const int BytesPerLine = 16;
// Lines the size hint makes room for.
const int HintLines = 32;
} // namespace

// ---------------------------------------------------------------- model

QZYNffBytesModel::QZYNffBytesModel(QObject *parent) : QAbstractListModel(parent) {}

void QZYNffBytesModel::setBytes(const QByteArray &bytes)
{
    // Equal content returns before the reset, which would otherwise lose the list's selection and
    // scroll position.
    if (bytes == m_bytes)
        return;
    beginResetModel();
    m_bytes = bytes;
    endResetModel();
}

QString QZYNffBytesModel::lineText(const QByteArray &bytes, int line)
{
    const int at = line * BytesPerLine;
    if (line < 0 || at >= bytes.size())
        return QString();
    const int n = qMin(BytesPerLine, bytes.size() - at);
    QString hex, text;
    for (int i = 0; i < BytesPerLine; ++i) {
        if (i == BytesPerLine / 2)
            hex += QLatin1Char(' ');
        if (i < n) {
            // Without the cast to uchar, a byte such as F0 could widen as a negative char and
            // print as fffffff0.
            const uchar b = uchar(bytes.at(at + i));
            hex += QStringLiteral(" %1").arg(uint(b), 2, 16, QLatin1Char('0'));
            const QChar c = QChar::fromLatin1(char(b));
            text += c.isPrint() ? c : QLatin1Char('.');
        } else {
            // Three blanks stand in for a byte, so the character column of a short line stays
            // aligned.
            hex += QStringLiteral("   ");
        }
    }
    // Both strings go in through one arg call, so a "%1" or "%3" among the file's own characters
    // is not taken for a placeholder.
    return QStringLiteral("%1 %2  |%3|").arg(uint(at), 8, 16, QLatin1Char('0')).arg(hex, text);
}

int QZYNffBytesModel::rowCount(const QModelIndex &parent) const
{
    // Rounds up: 20 bytes make (20 + 15) / 16 = 2 rows, and none make 0.
    return parent.isValid() ? 0 : (m_bytes.size() + BytesPerLine - 1) / BytesPerLine;
}

QVariant QZYNffBytesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || role != Qt::DisplayRole)
        return QVariant();
    return lineText(m_bytes, index.row());
}

// ---------------------------------------------------------------- view

QZYNffBytesView::QZYNffBytesView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->setMargin(4);
    m_note->hide();
    layout->addWidget(m_note);
    m_model = new QZYNffBytesModel(this);
    m_lines = new QListView(this);
    m_lines->setModel(m_model);
    // Lets the list measure one row instead of all, which matters for long tables.
    m_lines->setUniformItemSizes(true);
    m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->installEventFilter(this);
    layout->addWidget(m_lines, 1);
    setFocusProxy(m_lines);
}

void QZYNffBytesView::setBytes(const QByteArray &bytes, const QString &note)
{
    m_model->setBytes(bytes);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

QString QZYNffBytesView::note() const
{
    return m_note->text();
}

int QZYNffBytesView::lineCount() const
{
    return m_model->rowCount();
}

QString QZYNffBytesView::lineText(int line) const
{
    return QZYNffBytesModel::lineText(m_model->bytes(), line);
}

QSize QZYNffBytesView::sizeHint() const
{
    const QFontMetrics fm(m_lines->font());
    const int frame = 2 * m_lines->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int w = fm.horizontalAdvance(QZYNffBytesModel::lineText(QByteArray(BytesPerLine, 'x'), 0)) + frame + bar +
                  2 * fm.averageCharWidth();
    // No bytes still reserve one line; 1000 bytes make 63 lines, capped at 32.
    const int shown = qMax(1, qMin(lineCount(), HintLines));
    int h = shown * (fm.height() + 2) + frame;
    // isVisibleTo also holds before the view itself is on screen, when isVisible would be false
    // and the note's height would be missed.
    if (m_note->isVisibleTo(this)) {
        h += m_note->heightForWidth(w) + 2;
    }
    return QSize(w, h);
}

bool QZYNffBytesView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lines && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit focusChanged(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}
