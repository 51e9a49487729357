// The base of every glyph tool page: the Execute, Cancel and Reset signals,
// the slots a page's buttons and edits use, and a close that keeps the page
// and cancels the tool.
#pragma once
#include <QWidget>

class QCloseEvent;

class QZYNFunctionWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit QZYNFunctionWidgetBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNFunctionWidgetBase() override;

    virtual void setDialogUi(bool dialog);
    virtual void tellU();
    virtual void setENABLED(int flags);

    QSize sizeHint() const override;

signals:
    void cancelFunction();
    void executeFunction();
    void resetFunction();

public slots:
    void executeParameter();
    void executeReset();
    void tellParameter();
    void enableActions(int flags);

protected:
    void closeEvent(QCloseEvent *event) override;
};
