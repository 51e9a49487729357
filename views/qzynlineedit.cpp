/*
 * Holds a line edit's text to a validator: every user edit is checked as it is typed, and the text
 * is reformatted when editing finishes. Two texts back this up: m_editText undoes a refused
 * keystroke, and m_acceptedText replaces input that is still incomplete at the end. Values set by
 * the program pass through the validator's formatting and refresh both when the text changes.
 */
#include "qzynlineedit.h"

#include <QPalette>

#include "qzynvalidator.h"

QZYNLineEdit::QZYNLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    init();
}

void QZYNLineEdit::init()
{
    m_id = 0;
    m_validator = nullptr;
    connect(this, SIGNAL(editingFinished()), this, SLOT(finishInput()));
    connect(this, SIGNAL(textEdited(const QString &)), this, SLOT(checkInput(QString)));
}

// Text already in the field is not checked again here. The base class is not handed the validator,
// so it still reports editingFinished for unacceptable text, which finishInput relies on.
void QZYNLineEdit::setQZYNValidator(const QZYNValidator *v)
{
    m_validator = v;
    setAlignment((v && v->type() == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// Without a validator any text counts as acceptable, whereas string, fnumber and inumber then
// return the default.
QString QZYNLineEdit::value(const QString &def) const
{
    QString t = text();
    int pos = 0;
    if (!m_validator || m_validator->validate(t, pos) == QValidator::Acceptable)
        return text();
    return def;
}

QByteArray QZYNLineEdit::string(const char *def) const
{
    if (m_validator) {
        bool ok = false;
        const QByteArray b = m_validator->string(text(), &ok);
        if (ok)
            return b;
    }
    return def ? QByteArray(def) : QByteArray();
}

double QZYNLineEdit::fnumber(double def) const
{
    if (!m_validator)
        return def;
    bool ok = false;
    const double x = m_validator->fnumber(text(), &ok);
    return ok ? x : def;
}

int QZYNLineEdit::inumber(int def) const
{
    if (!m_validator)
        return def;
    bool ok = false;
    const int n = m_validator->inumber(text(), &ok);
    return ok ? n : def;
}

// Returns true only if the text was replaced; an equal text just loses its changed mark.
bool QZYNLineEdit::showFormatted(const QString &formatted)
{
    if (formatted == text()) {
        markChanged(false);
        return false;
    }
    // The previous blocking state is put back afterwards, so a caller's own block survives.
    const bool blocked = blockSignals(true);
    resetText(formatted);
    blockSignals(blocked);
    return true;
}

bool QZYNLineEdit::changeINumber(int n)
{
    return m_validator ? showFormatted(m_validator->value(n)) : false;
}

bool QZYNLineEdit::changeFNumber(double x)
{
    return m_validator ? showFormatted(m_validator->value(x)) : false;
}

bool QZYNLineEdit::changeString(const char *s)
{
    return m_validator ? showFormatted(m_validator->value(s ? s : "")) : false;
}

bool QZYNLineEdit::changeValue(const QString &t)
{
    return showFormatted(m_validator ? m_validator->value(t) : t);
}

void QZYNLineEdit::setEditText(const QString &t, bool keepCursor, bool storeEdit, bool storeAccepted)
{
    if (keepCursor) {
        // Keeps the cursor's distance from the end: "1234" with the cursor at 2 becomes "1,234"
        // with it at 2 + 5 - 4 = 3.
        const int pos = cursorPosition() + t.length() - text().length();
        setText(t);
        setCursorPosition(pos < 0 ? 0 : pos);
    } else {
        setText(t);
    }
    if (storeEdit)
        m_editText = text();
    if (storeAccepted)
        m_acceptedText = text();
}

void QZYNLineEdit::restoreAccepted()
{
    if (m_validator) {
        // The accepted text can fail too, for instance after a validator change, so it is
        // reformatted first.
        QString t = m_acceptedText;
        int pos = 0;
        if (m_validator->validate(t, pos) != QValidator::Acceptable)
            m_acceptedText = m_validator->value(m_acceptedText);
    }
    setEditText(m_acceptedText, true, true, false);
}

bool QZYNLineEdit::markChanged(bool on)
{
    if (m_changed == on)
        return false;
    m_changed = on;
    QPalette pal = palette();
    pal.setBrush(QPalette::Active, QPalette::Text, QBrush(on ? Qt::red : Qt::black));
    setPalette(pal);
    return true;
}

void QZYNLineEdit::resetText(QString t)
{
    setEditText(t, false, true, true);
    markChanged(false);
}

void QZYNLineEdit::resetText()
{
    markChanged(false);
}

void QZYNLineEdit::checkInput(QString t)
{
    int pos = 0;
    QString copy = t;
    if (!m_validator || m_validator->validate(copy, pos) != QValidator::Invalid) {
        m_editText = text();
    } else {
        // Undo the keystroke, keeping the cursor as far from the end as it was.
        const int d = t.length() - cursorPosition();
        // setText does not emit the base textEdited, so this undo cannot re-enter the slot. With
        // "124" stored and "12x4" typed, d is 1 and the cursor returns to 2.
        setEditText(m_editText, true, false, false);
        setCursorPosition(d > m_editText.length() ? 0 : m_editText.length() - d);
    }
    markChanged(true);
    emit textEdited(m_id, text());
}

void QZYNLineEdit::finishInput()
{
    if (m_validator) {
        QString t = text();
        int pos = 0;
        if (m_validator->validate(t, pos) != QValidator::Acceptable)
            restoreAccepted();
        // Runs for restored text as well, and leaves the changed mark as it is.
        setEditText(m_validator->value(text()), true, true, true);
    }
    emit editingFinished(m_id);
}
