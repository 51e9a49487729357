// Mediators bind one node of an opened font file to one widget of a window
// through a node handle, so the binding survives rebuilds and closing: the
// value mediator binds a value node to a line edit (typed, validated, with
// unapplied typing and proposed values shown in red), the comment mediator
// binds any node to a label showing its description.
#pragma once
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "qzynff.h"
#include "qzynffxnode.h"
#include "qzynvalidator.h"

class QLabel;
class QLineEdit;
class QWidget;

class QZYNffMediator : public QObject, public QZYNff
{
    Q_OBJECT
public:
    // State bits: the widget shows unapplied typing, or a proposed value.
    enum { Changed = 1, Checked = 2 };

    explicit QZYNffMediator(QObject *parent);
    ~QZYNffMediator() override;

    virtual void plugNode(QZYNffXNode &node);
    virtual void plugWidget(QWidget *widget) = 0;
    virtual void resetPlugs() = 0;
    virtual bool markWidgetChanged(bool on);
    virtual bool markWidgetChecked(bool on);

    QZYNffXNode &xnode() { return m_xnode; }
    uint32_t state() const { return m_state; }
    bool isChanged() const { return (m_state & Changed) != 0; }
    bool isChecked() const { return (m_state & Checked) != 0; }

public slots:
    virtual void watchFormat(const char *path) = 0;
    virtual void changeFormat();

protected:
    bool setStateBit(uint32_t bit, bool on);

    QZYNffXNode m_xnode;
    uint32_t m_state = 0;
};

class QZYNffValueMediator : public QZYNffMediator
{
    Q_OBJECT
public:
    explicit QZYNffValueMediator(QObject *parent);
    ~QZYNffValueMediator() override;

    void plugWidget(QWidget *widget) override;
    void resetPlugs() override;
    bool markWidgetChanged(bool on) override;
    bool markWidgetChecked(bool on) override;

    // Shows text as a proposed value when it differs from the node's value.
    bool checkValue(const QString &text);
    // Ends a proposal: applies it, or shows the node's value again.
    void uncheck(bool apply);
    void setEditText(const QString &text, bool keepCursor, bool store);
    void setEditColor(const QColor &color);

    QLineEdit *edit() const { return m_edit; }
    const QZYNValidator &validator() const { return m_validator; }

signals:
    void unchecked(bool bchange);

public slots:
    void watchFormat(const char *path) override;
    void changeFormat() override;
    void checkInput(QString text);

private:
    // A plugged edit may be destroyed before the mediator.
    QPointer<QLineEdit> m_edit;
    QZYNValidator m_validator;
    QString m_lastText;
};

class QZYNffCommentMediator : public QZYNffMediator
{
    Q_OBJECT
public:
    explicit QZYNffCommentMediator(QObject *parent);
    ~QZYNffCommentMediator() override;

    void plugWidget(QWidget *widget) override;
    void resetPlugs() override;

    QLabel *label() const { return m_label; }

public slots:
    void watchFormat(const char *path) override;

private:
    QPointer<QLabel> m_label;
};
