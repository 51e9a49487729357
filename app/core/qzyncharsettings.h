// Glyph display settings: which elements a glyph view draws (two flag
// words) and in which of 32 colours, with the defaults of the three display
// roles, and a list of alternative records of one role ("profiles").
#pragma once
#include <QColor>
#include <QString>
#include <QVector>

#include "qzynsettings.h"

class QZYNCharSettings
{
public:
    // 0 viewers and glyph cells, 1 the glyph editor's foreground glyph,
    // 2 its background glyph.
    enum Role { Viewer = 0, Foreground = 1, Background = 2 };
    enum { ColorCount = 32 };
    // Colour indices.
    enum Color {
        ColDefault, ColImage, ColOutline, ColPntStart, ColPntAnchor, ColPntSoftAnchor, ColPntControl,
        ColPntNumber, ColClsAnchor, ColClsNumber, ColSideBearings, ColBaseline, ColAscDsc, ColTypoAscDsc,
        ColWinAscDsc, ColCharBox, ColHinting, ColSelection, ColInfoText, ColWarnText, ColErrorText, ColGrid,
        ColGuideH, ColGuideV, ColGuideC, ColStemsL, ColStemsD, ColStemsG, ColInflection, ColFlatCurve,
        ColTrgImage, ColTrgOutline
    };

    explicit QZYNCharSettings(int role = Viewer);

    QZYNCharSettings &setDefaults(int role);
    static QColor bkgColor(const QColor &c);

    bool operator==(const QZYNCharSettings &o) const;
    bool operator!=(const QZYNCharSettings &o) const { return !(*this == o); }

    void characterColorIO(const QString &key, int index, QZYNSettings::IOMode mode);
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);

    // Relative key ("/char/col/...") of a colour index; empty outside 0..31.
    static QString colorKey(int index);

    int showflags() const { return m_showflags; }
    int guideflags() const { return m_guideflags; }
    void setShowflags(int f) { m_showflags = f; }
    void setGuideflags(int f) { m_guideflags = f; }
    // Colour at an index; colour 0 for an index outside 0..31.
    const QColor &color(int index) const;
    void setColor(int index, const QColor &c);

private:
    QColor m_colors[ColorCount];
    int m_showflags = 0;
    int m_guideflags = 0;
};

// Alternative records of one kind with the index of the one in use. Every
// access by index takes an index outside the list as 0.
template <class T> class QZYNProfiles
{
public:
    virtual ~QZYNProfiles() = default;

    int current() const { return m_current; }
    void setCurrent(int index) { m_current = clamp(index); }
    int count() const { return m_profiles.size(); }
    int clamp(int index) const { return index < 0 || index >= m_profiles.size() ? 0 : index; }
    const T &settings(int index) const { return m_profiles.at(clamp(index)); }
    const T &currentSettings() const { return settings(m_current); }

    // Index 0, exactly two entries, both with the role 0 defaults.
    void setDefaults()
    {
        m_current = 0;
        m_profiles.resize(2);
        for (T &p : m_profiles)
            p.setDefaults(0);
    }
    bool changeSettings(int index, const T &s)
    {
        if (m_profiles.isEmpty())
            return false;
        T &p = m_profiles[clamp(index)];
        if (p == s)
            return false;
        p = s;
        return true;
    }
    bool operator==(const QZYNProfiles &o) const
    {
        if (m_current != o.m_current)
            return false;
        for (int i = 0; i < m_profiles.size(); ++i)
            if (o.m_profiles.isEmpty() || !(m_profiles.at(i) == o.settings(i)))
                return false;
        return true;
    }
    bool operator!=(const QZYNProfiles &o) const { return !(*this == o); }

    // The index under prefix + "/profile"; profile 0 under the prefix, profile
    // k >= 1 under the prefix followed by k + 1.
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
    {
        int c = m_current;
        uSet.numberIO(prefix + "/profile", c, mode);
        if (mode == QZYNSettings::Read)
            m_current = clamp(c);
        for (int k = 0; k < m_profiles.size(); ++k)
            m_profiles[k].settingsIO(k == 0 ? prefix : prefix + QString::number(k + 1), mode);
    }

protected:
    int m_current = 0;
    QVector<T> m_profiles;
};

class QZYNCharProfiles : public QZYNProfiles<QZYNCharSettings>
{
public:
    explicit QZYNCharProfiles(int role = QZYNCharSettings::Viewer);
    ~QZYNCharProfiles() override;
    // Every profile that differs from the role's defaults takes them; the
    // current index stays.
    QZYNCharProfiles &setDefaults(int role);
    using QZYNProfiles<QZYNCharSettings>::setDefaults;
};
