// Starts Velmo: the application object with its identity, the log on
// standard output and in the message window, the built-in translation and
// the node dictionary;
// every argument is opened as a font file and its tables are listed in the
// log. (The browser main window is not there yet; the message window is
// shown instead.)
#include <QFileInfo>
#include <cstdio>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "chafun.h"
#include "qzynapplication.h"
#include "qzynffotf.h"
#include "qzynffotfnodedict.h"
#include "qzynffotfmainnode.h"

namespace {
class StarterApplication : public QZYNApplication
{
public:
    StarterApplication(int &argc, char **argv) : QZYNApplication(argc, argv)
    {
        progid = "velmo";
        setApplicationName("Velmo");
        setOrganizationName("ZYN++");
        version = "3.70";
        openLog(stdout);
        createLogWindow(nullptr);
        initTranslator();
        // Node texts are fixed when the dictionary is built: after the translation.
        QZYNff::NodeDict = new QZYNffOTFNodeDict(this);
    }
};
} // namespace

int main(int argc, char **argv)
{
    chainit(&ChaList);
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        std::printf("[ERROR] Unable to load the FreeType library.\n");
        return 1;
    }
    int rc = 0;
    {
        StarterApplication app(argc, argv);
        std::vector<QZYNffOTF *> files;
        const QStringList args = app.arguments();
        for (int i = 1; i < args.size(); ++i) {
            QZYNffOTF *f = new QZYNffOTF(args.at(i), 0);
            files.push_back(f);
            const int n = f->fontCollectionCount();
            for (int k = 0; k < (n < 0 ? 1 : n); ++k) {
                if (QZYNffOTFMainNode *m = f->mainNode(unsigned(k)))
                    QZYNApplication::uWarning(
                        QString("[NOTE] %1: font %2 with %3 tables.")
                            .arg(QFileInfo(args.at(i)).fileName())
                            .arg(k)
                            .arg(m->fontData() && m->fontData()->SDHead ? m->fontData()->SDHead->numTables : 0),
                        true);
            }
        }
        app.showMessenger();
        if (app.logWindow())
            app.logWindow()->setAttribute(Qt::WA_QuitOnClose, true);
        rc = app.exec();
        for (QZYNffOTF *f : files)
            delete f;
    }
    FT_Done_FreeType(ft);
    QZYNff::printNodeCounters(stderr);
    return rc;
}
