// A combo box with an integer id that it puts in front of the item index
// of its activated and highlighted signals, so that one slot can serve a
// row of such combos.
#pragma once
#include <QComboBox>

class QZYNIDComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit QZYNIDComboBox(QWidget *parent = nullptr, int id = 0);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

signals:
    void activated(int id, int index);
    void highlighted(int id, int index);

public slots:
    void emitExtendedActivatedSignal(int index);
    void emitExtendedHighlightedSignal(int index);

private:
    int m_id = 0;
};
