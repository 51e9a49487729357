// The glyph display window and printing on font 0 of NotoSansCJK-Regular.ttc
// (65,535 glyphs) in its Unicode encoding: a step of the position scroll bar
// with the glyph shown and painted (goal under 20 ms), a paint of the glyph
// (a black square, the view scrolled to its middle) at 4000 ppem and zoom
// 10000 % (goal under 50 ms), and the first 20 pages
// of the font's grid printed into a PDF file (goal under 0.2 s a page).
// Besides, a zoom step and a pixel-size step at that size with their paints.
// Best of five (the print: of three).
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "benchtime.h"
#include "libmessages.h"
#include "qzynffcharscrollarea.h"
#include "qzynffglyfdisplay.h"
#include "qzynffotf.h"
#include "qzynffprinter.h"
#include "qzynmodal.h"
#include "testfonts.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto quiet = std::make_unique<velmotest::LibMessages>();
    QZYNffOTF cjk(QString::fromStdString(velmotest::fontPath("NotoSansCJK-Regular.ttc")), 1);
    const int unicode = cjk.encodingUnicodeIndex(0);

    std::vector<double> step, paint, zoomStep, ppemStep;
    {
        QZYNffGlyfDisplay w;
        w.show();
        w.setFontInfo(&cjk, 0);
        w.findChild<QComboBox *>("m_code_combo")->setCurrentIndex(unicode + 1);
        QScrollBar *bar = w.findChild<QScrollBar *>("m_code_scrollbar");
        QZYNffCharScrollArea *view = w.findChild<QZYNffCharScrollArea *>("m_CharScrollArea");
        QApplication::processEvents();
        QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        for (int round = 0; round < velmobench::rounds(5); ++round) {
            bar->setValue(1000 + round * 100);
            view->viewport()->render(&image);
            const double t0 = velmobench::nowMs();
            bar->setValue(bar->value() + 1);
            view->viewport()->render(&image);
            const double t1 = velmobench::nowMs();
            step.push_back(t1 - t0);
        }
        // A glyph inked in its middle (U+25A0, a black square), where the view looks.
        w.findChild<QLineEdit *>("m_code_edit")->setText("0x25a0");
        w.updateCode();
        w.findChild<QSpinBox *>("m_ppem_spinbox")->setValue(4000);
        w.findChild<QSpinBox *>("m_zoom_spinbox")->setValue(10000);
        QApplication::processEvents();
        // The view scrolled to the middle of the glyph.
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
        view->viewport()->render(&image);
        for (int round = 0; round < velmobench::rounds(5); ++round) {
            const double t0 = velmobench::nowMs();
            view->viewport()->render(&image);
            paint.push_back(velmobench::nowMs() - t0);
        }
        // A step of the zoom (the glyph image is kept) and of the pixel size
        // (the glyph is rendered again at 3999 pixels per em), each with
        // its paint; no goal of their own.
        QSpinBox *zoom = w.findChild<QSpinBox *>("m_zoom_spinbox"), *ppem = w.findChild<QSpinBox *>("m_ppem_spinbox");
        for (int round = 0; round < velmobench::rounds(3); ++round) {
            double t0 = velmobench::nowMs();
            zoom->setValue(round % 2 ? 10000 : 9900);
            view->viewport()->render(&image);
            zoomStep.push_back(velmobench::nowMs() - t0);
            t0 = velmobench::nowMs();
            ppem->setValue(round % 2 ? 4000 : 3999);
            view->viewport()->render(&image);
            ppemStep.push_back(velmobench::nowMs() - t0);
        }
        zoom->setValue(10000);
        ppem->setValue(4000);
        view->viewport()->render(&image);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        std::fprintf(stderr, "4000 ppem, 10000 %%: %d of %d pixels inked\n", ink, image.width() * image.height());
        // The view looks into the black square: it shows ink, or it failed.
        if (ink == 0)
            return velmobench::failed("the glyph display shows no ink of U+25A0");

    }

    // The grid's own show flags (glyph images) and the same with the glyphs
    // drawn as filled outlines, as the glyph window prints.
    std::vector<double> print, printFilled;
    const std::string pdf = velmotest::tempDir() + "/grid.pdf";
    // The smoke run prints the first two pages (each page of the grid takes
    // the same path; with images a page cost 0.3 s under the sanitizers).
    const int pages = velmobench::smoke() ? 2 : 20;
    QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        QZYNModal::Answer a;
        a.button = QMessageBox::Ok;
        r.printer->setOutputFormat(QPrinter::PdfFormat);
        r.printer->setOutputFileName(QString::fromStdString(pdf));
        r.printer->setPrintRange(QPrinter::PageRange);
        r.printer->setFromTo(1, pages);
        return a;
    });
    // The pages a print wrote into the PDF file (0 without one).
    auto printedPages = [&] {
        std::ifstream in(pdf, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (s.compare(0, 5, "%PDF-") != 0)
            return 0;
        int n = 0;
        for (size_t at = 0; (at = s.find("/Type /Page", at)) != std::string::npos; at += 11)
            n += s.compare(at, 12, "/Type /Pages") != 0;
        return n;
    };
    // Each round prints with images, then filled; a print that did not
    // write its pages fails the run.
    for (int round = 0; round < 2 * velmobench::rounds(3); ++round) {
        const int flags = round % 2 ? 0x20C091 | 0x20000 : 0x20C091;
        std::remove(pdf.c_str());
        const double t0 = velmobench::nowMs();
        QZYNffPrinter::printFont(nullptr, &cjk, 0, unsigned(unicode), zynselection<unsigned long>(),
                                 zynselection<unsigned long>(), flags, 10, 5, QString());
        (round % 2 ? printFilled : print).push_back((velmobench::nowMs() - t0) / pages);
        if (printedPages() != pages)
            return velmobench::failed("print round %d wrote %d of %d pages", round / 2, printedPages(), pages);
        std::fprintf(stderr, "print round %d (%s): %.1f ms a page\n", round / 2, round % 2 ? "filled" : "images",
                     (round % 2 ? printFilled : print).back());
    }
    std::fprintf(stderr, "best: zoom step 9900/10000 %% with its paint %.2f ms, ppem step 3999/4000 with its paint %.1f ms\n",
                 velmobench::best(zoomStep), velmobench::best(ppemStep));
    std::fprintf(stderr,
                 "best: scroll-bar step %.2f ms (goal 20), paint at 4000 ppem and 10000 %% %.2f ms (goal 50), "
                 "grid print %.1f ms a page with images, %.1f ms filled (goal 200)\n",
                 velmobench::best(step), velmobench::best(paint), velmobench::best(print),
                 velmobench::best(printFilled));
    return 0;
}
