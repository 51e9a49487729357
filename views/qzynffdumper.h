// The node dump window: the whole content of one node as its plain-text
// dump or its XML dump, in a read-only text view with find, line-range
// display and saving; refreshed on related changes in XML mode, closed
// with the node's file.
#pragma once
#include "qzynffdisplay.h"
#include "ui_qzynffdumper.h"

class QZYNffNode;

class QZYNffDumper : public QZYNffDisplay, public Ui::QZYNffDumper
{
    Q_OBJECT
public:
    explicit QZYNffDumper(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffDumper() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    using QZYNffDisplay::watchFormat;

    // The plain-text dump of a node, written by the node into a temporary
    // file that is removed again.
    static QString textDump(QZYNffNode *node);

signals:
    void focusChanged(bool bfocus);

public slots:
    void setNode(QZYNffNode *pnode);
    void updateContents(bool bxml);
    void watchFormat(const char *path);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
