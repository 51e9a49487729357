/*
 * Snapshots process-wide state as lines of text when a test or a suite starts, takes a second
 * snapshot when it ends, and turns each difference into a GoogleTest failure. The listener keeps
 * one snapshot for the running suite and one for the running test, so it relies on the nested
 * order in which GoogleTest calls it. Numeric work areas are not compared; they are simply reset
 * before each test.
 */
#include "processguard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <locale>

#include <unistd.h>

#include "elcom.h"
#include "kont.h"
#include "rwbsvg.h"
#include "rwsfile.h"
#include "stemfind.h"
#include "tgf_model.h"
#include "ttmessage.h"
#include "util_out.h"
#include "zqcontour.h"
#include "zqdisco.h"
#include "zqimprove.h"
#include "zqkern.h"

namespace velmotest {

namespace {

std::string pointerText(const void *p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", p);
    return buf;
}

} // namespace

void StateGuardListener::OnTestSuiteStart(const ::testing::TestSuite &)
{
    // Cleared per suite, so that a report made in one suite does not silence the end check of the
    // next.
    m_reported = false;
    m_suite = state();
}

void StateGuardListener::OnTestStart(const ::testing::TestInfo &)
{
    // The reset comes before the snapshot, so that nothing it alters can be charged to the test.
    testStarts();
    m_test = state();
}

void StateGuardListener::OnTestEnd(const ::testing::TestInfo &)
{
    testEnds();
    const std::string text = stateChanges(m_test, state());
    if (!text.empty()) {
        ADD_FAILURE() << "The test left process-wide state changed (restore it before the test ends):\n" << text;
        // Said once, by the test, not again by its suite.
        m_reported = true;
    }
}

void StateGuardListener::OnTestSuiteEnd(const ::testing::TestSuite &suite)
{
    suiteEnds();
    const std::string text = stateChanges(m_suite, state());
    if (!text.empty() && !m_reported)
        ADD_FAILURE() << "The test suite " << suite.name()
                      << " left process-wide state changed (its SetUpTestSuite or TearDownTestSuite):\n"
                      << text;
}

std::vector<std::string> StateGuardListener::state()
{
    return processState();
}

void StateGuardListener::testStarts()
{
    resetNumericState();
}

std::vector<std::string> processState()
{
    std::vector<std::string> lines;
    // A null locale name only asks for the current setting and changes nothing.
    const char *c = std::setlocale(LC_ALL, nullptr);
    lines.push_back(std::string("C locale ") + (c ? c : "?"));
    lines.push_back("C++ locale " + std::locale().name());
    char buf[4096];
    lines.push_back(std::string("working folder ") + (getcwd(buf, sizeof buf) ? buf : "?"));
    // The sinks are read by setting them back as they were.
    const TTMessageSink tt = ttSetMessageSink(TTMessageSink{nullptr, nullptr});
    // The setter returns the sink it replaces, so the null sink is in place only until this call.
    ttSetMessageSink(tt);
    lines.push_back("font library message sink " + pointerText(reinterpret_cast<const void *>(tt.proc)) + " " +
                    pointerText(tt.ctx));
    const UtilOutputSink util = utilSetOutputSink(UtilOutputSink{nullptr, nullptr});
    utilSetOutputSink(util);
    lines.push_back("geometry library output sink " + pointerText(reinterpret_cast<const void *>(util.proc)) + " " +
                    pointerText(util.ctx));
    return lines;
}

std::string stateChanges(const std::vector<std::string> &before, const std::vector<std::string> &after)
{
    std::string text;
    // Lines are matched by content, not by position, and the label that starts each line keeps
    // different settings apart. A move from /a to /b gives "was: working folder /a" and, after the
    // other "was" lines, "now: working folder /b".
    for (const std::string &line : before)
        if (std::find(after.begin(), after.end(), line) == after.end())
            text += "  was: " + line + "\n";
    for (const std::string &line : after)
        if (std::find(before.begin(), before.end(), line) == before.end())
            text += "  now: " + line + "\n";
    return text;
}

void resetNumericState()
{
    kont_reset();
    zqkern_reset();
    zqcontour_reset();
    bezq12many_reset();
    ttqqbezq_reset();
    disco_reset();
    improve_reset();
    elcom_reset();
    afglobal_reset();
    StemFinderReset();
    rws_reset();
    svgimport_reset();
    TGF_Contour_Closed_Reset();
}

// GoogleTest's listener list takes ownership of the new object and deletes it.
void installProcessGuard()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuardListener);
}

} // namespace velmotest
