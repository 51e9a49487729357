// The whole feature file import into NotoSansCJK-Regular.ttc's first font
// (65,535 glyphs): a feature text of about 1 MB (featuretext.h; glyphs by
// CID, 1 to 65,535, of which only 65,535 is missing) through
// ZEROzez::ImportFeatures with the feature compiler, GSUB and GPOS (goal
// under 10 s). Best of three rounds, and the first; then the same text
// without its ligature lookups (best of three), and texts of ligature rules
// only, once each: the compiler's time grows with the square of the
// number of ligature rules in the text. With any argument the import's
// messages are shown.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchtime.h"
#include "featuretext.h"
#include "libmessages.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

namespace {

// Imports text into rounds fresh copies of the font; the times in ms, or
// an empty list with error set.
std::vector<double> importTimes(const std::string &dir, const std::string &text, int rounds, QString &error)
{
    const std::string fea = dir + "/bench.fea";
    velmotest::writeFile(fea, text);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const std::string copy = dir + "/cjk" + std::to_string(round) + ".ttc";
        velmotest::writeFile(copy, velmotest::readFile(velmotest::fontPath("NotoSansCJK-Regular.ttc")));
        QZYNffOTF f(QString::fromStdString(copy), 0);
        QZYNffXNode h(&f);
        const double t = velmobench::nowMs();
        error = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(fea), 12);
        if (!error.isEmpty())
            return {};
        times.push_back(velmobench::nowMs() - t);
    }
    return times;
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = argc > 1 ? nullptr : std::make_unique<velmotest::LibMessages>();
    const std::string dir = velmotest::tempDir();
    QString error;
    const std::string text = velmobench::featureText("\\%u", 65535);
    const std::vector<double> whole = importTimes(dir, text, 3, error);
    std::vector<double> rest, series;
    if (error.isEmpty())
        rest = importTimes(dir, velmobench::featureText("\\%u", 65535, false), 3, error);
    static const unsigned ligatures[] = {2000, 4000, 8000, 12000};
    for (unsigned n : ligatures)
        if (error.isEmpty()) {
            const std::vector<double> t = importTimes(dir, velmobench::ligatureText("\\%u", 65535, n), 1, error);
            series.push_back(t.empty() ? 0 : t[0]);
        }
    quiet.reset();
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("feature import of a 1 MB feature file into NotoSansCJK font 0, GSUB and GPOS (best of 3, first): "
                "%.0f ms, %.0f ms\n",
                velmobench::best(whole), whole.front());
    std::printf("the same without its %zu ligature rules (best of 3): %.0f ms\n", count(text, "\nlookup G") * 40,
                velmobench::best(rest));
    std::printf("ligature rules only:");
    for (size_t i = 0; i < series.size(); ++i)
        std::printf(" %u: %.0f ms%s", ligatures[i], series[i], i + 1 < series.size() ? "," : "\n");
    return 0;
}
