// Binds glyph display settings to the widgets a window offers for them:
// check boxes and checkable actions for 32 display properties, colour
// buttons with their labels for 32 colours. Only widgets that are not
// hidden are read or written.
#pragma once
#include <QColor>
#include <QObject>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QZYNCharSettings;
class QZYNCharProfiles;

class QZYNCharSettingsMediator : public QObject
{
    Q_OBJECT
public:
    enum { NumProperties = 32, NumColors = 32 };
    // The profile switch ("2nd Options").
    enum { SecondaryProperty = 31 };

    explicit QZYNCharSettingsMediator(QObject *parent = nullptr);

    void mediate(int property, QCheckBox *checkbox);
    void mediate(int property, QAction *action);
    void mediate(int color, QPushButton *button, QLabel *label);
    void unmediateCheckbox(int property);
    void unmediateAction(int property);
    void unmediateColor(int color);

    QCheckBox *propertyCheckbox(int property, bool availableOnly) const;
    QAction *propertyAction(int property, bool availableOnly) const;
    QPushButton *colorButton(int color, bool availableOnly) const;
    QLabel *colorLabel(int color, bool availableOnly) const;

    bool property(int property, bool *ok = nullptr) const;
    bool changeProperty(int property, bool on);
    QColor color(int color, bool *ok = nullptr) const;
    bool changeColor(int color, const QColor &c);

    // Property or colour index of the sender of the signal being handled, or -1.
    int propertyId() const;
    int colorId() const;

    // Bit 0 set hides, clear shows the widgets that do not apply to the
    // background glyph.
    void configure(int mode);

    void getUiSettings(QZYNCharSettings &s) const;
    // Only the properties whose controls show another state than the record
    // are written into it: the other bits stay exactly as they are.
    void getUiChanges(QZYNCharSettings &s) const;
    void setUiSettings(const QZYNCharSettings &s);
    void getUiSettings(QZYNCharProfiles &p) const;
    void setUiSettings(const QZYNCharProfiles &p);

    // Whether a record's flags check a property, and the record changed as a
    // checked or unchecked property leaves it.
    static bool isChecked(const QZYNCharSettings &s, int property);
    static void applyProperty(QZYNCharSettings &s, int property, bool on);

signals:
    void colorChanged(int id);
    void propertyChanged(int id);

public slots:
    void selectColor();
    void tellProperty();

private:
    QLabel *m_labels[NumColors] = {};
    QPushButton *m_buttons[NumColors] = {};
    QCheckBox *m_checkboxes[NumProperties] = {};
    QAction *m_actions[NumProperties] = {};
};
