// The last two levels of the node editor chain: edit type 3 shows the node
// dump, edit type 4 a widget that the application draws for the whole file
// (made, set up, printed and asked for its selection through the browser
// application's draw-window hooks).
#pragma once
#include "qzynffpoweredit.h"

class QZYNffDumpWindow : public QZYNffPowerEdit
{
    Q_OBJECT
public:
    QZYNffDumpWindow(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffDumpWindow() override;

public slots:
    void makeWidget() override;
};

class QZYNffDrawWindow : public QZYNffDumpWindow
{
    Q_OBJECT
public:
    QZYNffDrawWindow(QZYNffFile *file, const char *path, QObject *parent, const char *name);
    ~QZYNffDrawWindow() override;

    QZYNffNode *node() override;
    QZYNffSelection selection() override;

public slots:
    void makeWidget() override;
    void print() override;
};
