// Helpers of the node dictionary tests: a built-in translation installed
// for a scope, and the toolkit's warnings collected for a scope.
#pragma once
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>

namespace velmotest {

// Installs one of the built-in translations (":/velmo_en" ...) for the
// lifetime of the object; none for a null resource.
class Translation
{
public:
    explicit Translation(const char *resource)
    {
        if (resource) {
            EXPECT_TRUE(tr.load(resource)) << resource;
            QCoreApplication::installTranslator(&tr);
            installed = true;
        }
    }
    ~Translation()
    {
        if (installed)
            QCoreApplication::removeTranslator(&tr);
    }

private:
    QTranslator tr;
    bool installed = false;
};

// Collects the toolkit's warnings while alive. Warnings of failed connections
// ("QObject::connect: ...") still reach the handler installed before (the
// test main's, which fails the test).
class Warnings
{
public:
    Warnings() { m_old = qInstallMessageHandler(&Warnings::handler); current() = this; }
    ~Warnings()
    {
        qInstallMessageHandler(m_old);
        current() = nullptr;
    }
    QStringList texts;

private:
    static Warnings *&current()
    {
        static Warnings *w = nullptr;
        return w;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (!current())
            return;
        current()->texts << text;
        if (current()->m_old && text.startsWith(QLatin1String("QObject::")))
            current()->m_old(type, context, text);
    }
    QtMessageHandler m_old = nullptr;
};

} // namespace velmotest
