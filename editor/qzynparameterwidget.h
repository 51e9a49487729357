// Parameter records of the glyph tools and the page templates over them.
// Records are compared, copied and released through PEqual, PAssign and
// PRelease (byte for byte, nothing to release); a record with padding or an
// owned list specialises the three. A tool whose record holds lengths
// specialises PScale (from one body size to another, 0 counting as 15000)
// and PNUpdate (the reference record brought up to date from the current
// one); the framework never calls those two.
#pragma once
#include <QWidget>
#include <cstring>
#include <type_traits>

#include "qzynfunctionwidgetbase.h"

template <class P> bool PEqual(const P &a, const P &b)
{
    static_assert(std::is_trivially_copyable<P>::value, "specialise PEqual for this record");
    return std::memcmp(&a, &b, sizeof(P)) == 0;
}

template <class P> void PAssign(P &to, const P &from)
{
    static_assert(std::is_trivially_copyable<P>::value, "specialise PAssign for this record");
    std::memcpy(&to, &from, sizeof(P));
}

template <class P> void PRelease(P &)
{
}

// A new record, zero-filled (padding included) before any field is set.
template <class P> void PClear(P &p)
{
    static_assert(std::is_trivially_copyable<P>::value, "specialise PClear for this record");
    std::memset(&p, 0, sizeof(P));
}

template <class P> void PScale(P &p, double fromBody, double toBody);
template <class P> void PNUpdate(P &reference, const P &current, double currentBody);

// A tool page over a form Ui and a record P. The concrete page declares the
// signal parameterChanged(const P&), emitted by tellP, and the slot
// setParameter(const P&), which runs setU.
template <class Ui, class P> class QZYNParameterWidget : public QZYNFunctionWidgetBase
{
public:
    explicit QZYNParameterWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QZYNFunctionWidgetBase(parent, flags)
    {
        ui.setupUi(this);
    }
    ~QZYNParameterWidget() override = default;

    virtual void tellP(const P &p) = 0;
    virtual void getP(P &p) = 0;
    virtual void setP(const P &p) = 0;

    // The form's record.
    P formP()
    {
        P p;
        PClear(p);
        getP(p);
        return p;
    }

    void tellU() override
    {
        P p = formP();
        tellP(p);
        PRelease(p);
    }

    void setENABLED(int flags) override
    {
        if (QWidget *button = findChild<QWidget *>(QStringLiteral("m_exec_button")))
            button->setEnabled(flags != 0);
    }

    // The form shows p: filled and told back when it showed another value.
    void setU(const P &p)
    {
        P cur = formP();
        if (!PEqual(cur, p)) {
            setP(p);
            tellU();
        }
        PRelease(cur);
    }

    Ui ui;
};
