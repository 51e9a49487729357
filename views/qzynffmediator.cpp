/*
 * Keeps a widget in step with one node and, for line edits, writes typing back to it. plugNode and
 * plugWidget make the binding and resetPlugs shows it; afterwards watchFormat refreshes the widget
 * when the node handle reports a change. In the value mediator typing passes through checkInput
 * and is applied by changeFormat, while checkValue opens a proposal and uncheck ends it. The
 * Changed and Checked bits decide whether changeFormat may write to the node.
 */
#include "qzynffmediator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "qzynffnode.h"
#include "qzynffvalue.h"

QZYNffMediator::QZYNffMediator(QObject *parent)
    : QObject(parent)
{
    // watchFormat is virtual, so this one connection reaches the override of the derived mediator.
    connect(&m_xnode, SIGNAL(formatChanged(const char *)), this, SLOT(watchFormat(const char *)));
}

QZYNffMediator::~QZYNffMediator() = default;

void QZYNffMediator::plugNode(QZYNffXNode &node)
{
    m_xnode.changeXNodeEssentials(node.owner(), node.path());
}

void QZYNffMediator::changeFormat()
{
}

bool QZYNffMediator::setStateBit(uint32_t bit, bool on)
{
    // The result tells whether the bit flipped: in state 1, setting bit 2 gives state 3 and true,
    // setting it again gives false. The value mediator's overrides recolour the edit only on a
    // flip.
    const uint32_t s = on ? (m_state | bit) : (m_state & ~bit);
    if (s == m_state)
        return false;
    m_state = s;
    return true;
}

bool QZYNffMediator::markWidgetChanged(bool on)
{
    return setStateBit(Changed, on);
}

bool QZYNffMediator::markWidgetChecked(bool on)
{
    return setStateBit(Checked, on);
}

// Value mediator.

QZYNffValueMediator::QZYNffValueMediator(QObject *parent)
    : QZYNffMediator(parent), m_validator(nullptr, 1, 1, 0)
{
}

QZYNffValueMediator::~QZYNffValueMediator() = default;

void QZYNffValueMediator::plugWidget(QWidget *widget)
{
    QLineEdit *e = qobject_cast<QLineEdit *>(widget);
    // Plugging the same edit again would double its connections.
    if (e == m_edit)
        return;
    if (m_edit) {
        disconnect(this, nullptr, m_edit, nullptr);
        disconnect(m_edit, nullptr, this, nullptr);
    }
    m_edit = e;
    if (e) {
        connect(e, SIGNAL(editingFinished()), this, SLOT(changeFormat()));
        // textEdited comes from the user's typing only, so the setText calls made here do not run
        // back into checkInput.
        connect(e, SIGNAL(textEdited(const QString &)), this, SLOT(checkInput(QString)));
    }
}

void QZYNffValueMediator::resetPlugs()
{
    QZYNffNode *n = m_xnode.node();
    QZYNffValue *v = qobject_cast<QZYNffValue *>(n);
    if (v && v->validator())
        m_validator = *v->validator();
    else
        m_validator = QZYNValidator(nullptr, 1, 1, 0);
    if (!m_edit)
        return;
    // The former blocking state is put back at the end, so an edit the caller has blocked stays
    // blocked.
    const bool blocked = m_edit->blockSignals(true);
    const bool text = m_validator.type() == 1;
    m_edit->setAlignment((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    m_edit->setEnabled(n && (n->access() & 2));
    setEditText(m_xnode.value(), false, true);
    // Clearing both marks also takes back the red text and the read-only state; typing not yet
    // applied is lost here.
    markWidgetChanged(false);
    markWidgetChecked(false);
    if (text)
        m_edit->home(false);
    else
        m_edit->end(false);
    m_edit->blockSignals(blocked);
}

void QZYNffValueMediator::checkInput(QString text)
{
    if (!m_edit)
        return;
    int pos = 0;
    // Rejected input is replaced by the last accepted text, but the edit still counts as changed.
    if (m_validator.validate(text, pos) != QValidator::Invalid)
        m_lastText = m_edit->text();
    else
        setEditText(m_lastText, true, false);
    markWidgetChanged(true);
}

// Only what was typed goes back to the node: a field that ends editing by
// losing its focus may show the value of a node that an edit replaced
// under it (a paste over its row), which must not overwrite the new value.
void QZYNffValueMediator::changeFormat()
{
    if (isChecked() || !m_edit || !isChanged())
        return;
    if (QZYNffValue *v = qobject_cast<QZYNffValue *>(m_xnode.node()))
        v->changeVal(m_edit->text());
    // The text is read back from the node, which may hold something other than what was typed.
    setEditText(m_xnode.value(), false, true);
    markWidgetChanged(false);
}

void QZYNffValueMediator::watchFormat(const char *path)
{
    if (!QZYNff::isParent(path, m_xnode.path()))
        return;
    // A pending proposal is ended through uncheck, so that unchecked is emitted besides the
    // refresh.
    if (isChecked())
        uncheck(false);
    else
        resetPlugs();
}

bool QZYNffValueMediator::checkValue(const QString &text)
{
    QZYNffValue *v = qobject_cast<QZYNffValue *>(m_xnode.node());
    if (v && text != v->value()) {
        setEditText(text, false, true);
        markWidgetChecked(true);
        return true;
    }
    uncheck(false);
    return false;
}

void QZYNffValueMediator::uncheck(bool apply)
{
    if (!isChecked())
        return;
    if (apply) {
        // changeFormat writes only with Checked clear and Changed set, so both are arranged before
        // the call.
        markWidgetChecked(false);
        markWidgetChanged(true);
        changeFormat();
    } else {
        resetPlugs();
    }
    emit unchecked(apply);
}

bool QZYNffValueMediator::markWidgetChecked(bool on)
{
    if (!QZYNffMediator::markWidgetChecked(on))
        return false;
    if (m_edit) {
        m_edit->setReadOnly(on);
        setEditColor(on ? QColor(Qt::red) : QColor(Qt::black));
    }
    return true;
}

bool QZYNffValueMediator::markWidgetChanged(bool on)
{
    if (!QZYNffMediator::markWidgetChanged(on))
        return false;
    setEditColor(on ? QColor(Qt::red) : QColor(Qt::black));
    return true;
}

void QZYNffValueMediator::setEditColor(const QColor &color)
{
    if (!m_edit)
        return;
    QPalette p = m_edit->palette();
    // The Disabled colour group is left alone, so a disabled edit keeps its own text colour.
    p.setBrush(QPalette::Active, QPalette::Text, QBrush(color));
    p.setBrush(QPalette::Inactive, QPalette::Text, QBrush(color));
    m_edit->setPalette(p);
}

void QZYNffValueMediator::setEditText(const QString &text, bool keepCursor, bool store)
{
    if (!m_edit)
        return;
    if (keepCursor) {
        const int oldLength = m_edit->text().length();
        const int oldPos = m_edit->cursorPosition();
        m_edit->setText(text);
        // The cursor keeps its distance from the end: putting 123 back over 12x3 with the cursor
        // at 3 gives 3 + 3 - 4 = 2.
        m_edit->setCursorPosition(qMax(0, oldPos + text.length() - oldLength));
    } else {
        m_edit->setText(text);
    }
    if (store)
        m_lastText = m_edit->text();
}

// Comment mediator.

QZYNffCommentMediator::QZYNffCommentMediator(QObject *parent)
    : QZYNffMediator(parent)
{
}

QZYNffCommentMediator::~QZYNffCommentMediator() = default;

void QZYNffCommentMediator::plugWidget(QWidget *widget)
{
    // Any widget but a label leaves the pointer null, and resetPlugs then does nothing.
    m_label = qobject_cast<QLabel *>(widget);
}

void QZYNffCommentMediator::resetPlugs()
{
    if (m_label)
        m_label->setText(QZYNff::nodeDescription(m_xnode.node()));
}

void QZYNffCommentMediator::watchFormat(const char *path)
{
    if (QZYNff::isParent(path, m_xnode.path()))
        resetPlugs();
}
