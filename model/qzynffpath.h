// A node path held as a byte string: steps separated by "/", list element
// indices after a number sign.
#pragma once
#include <QByteArray>
#include <cstdint>

// Null text becomes an empty string, so a path can be handed on as a C string without a test. The
// pointers given out refer to m_text and hold only until the path is changed or destroyed.
class QZYNffPath
{
public:
    QZYNffPath(const char *text = nullptr) : m_text(text ? text : "") {}
    QZYNffPath(const QByteArray &text) : m_text(text) {}
    QZYNffPath &operator=(const char *text)
    {
        m_text = text ? text : "";
        return *this;
    }
    operator const char *() const { return m_text.constData(); }
    QZYNffPath operator+(unsigned index) const;
    QZYNffPath operator+(const char *rel) const;
    QZYNffPath operator+(const QZYNffPath &rel) const { return *this + rel.constData(); }
    bool operator==(const QZYNffPath &o) const { return m_text == o.m_text; }
    bool operator!=(const QZYNffPath &o) const { return m_text != o.m_text; }

    const char *constData() const { return m_text.constData(); }
    const QByteArray &bytes() const { return m_text; }
    // Open to writing for the functions that edit a path in place, such as QZYNff::movePathI.
    QByteArray &bytes() { return m_text; }
    int size() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QByteArray m_text;
};
