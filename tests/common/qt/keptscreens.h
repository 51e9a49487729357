// Under the leak checker: what the offscreen platform makes for its one
// screen outlives the application, since Qt never frees it (five blocks,
// 264 bytes at the end of every Qt test program, found by running them all
// under LSan: the plugin's screen and cursor, the QScreen with its private
// part, the platform screen's private part). A program keeps pointers to
// the screens in a global, so that these blocks stay reachable and are no
// leaks; nothing of the program is hidden, and there is no suppression to
// match. (Matching a suppression by function symbolizes the leaks' stacks:
// about 0.19 s at the end of every test process, a fifth of the Qt tests'
// time under the sanitizers.) Used by the Qt test programs' main and the Qt
// benchmarks; header only, so that both take it without another library.
#pragma once

#include <QGuiApplication>
#include <QScreen>

namespace velmotest {

#if defined(__SANITIZE_ADDRESS__)
inline void *volatile keptScreens[16];
#endif

// Keeps the application's screens reachable (nothing without the leak
// checker); called once the application object and its platform exist.
inline void keepScreens()
{
#if defined(__SANITIZE_ADDRESS__)
    int kept = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (kept + 2 > int(sizeof keptScreens / sizeof keptScreens[0]))
            break;
        keptScreens[kept++] = screen;
        keptScreens[kept++] = screen->handle();
    }
#endif
}

} // namespace velmotest
