// Writes the RTF files that cost the most time per byte into a folder, for the RTF target to run
// with its time limit: make_rtf_bombs <folder>. Each stands for a shape that once froze the
// window for seconds (a wide grid, many tables, bare cells, a long table, large pictures, a text
// of thousands of pages, paragraphs full of tabs, words too long to break, runs split by format
// changes, many small pictures, many fonts and sizes, long lists, a huge colour table, a row of
// cells without end); the reader must refuse or bound them within the time limit.
#include "CostlyRtf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

using kd::test::repeatedRtf;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray picture = kd::test::whitePng(5600, 5600).toHex();
    const std::pair<const char *, QByteArray> bombs[] = {
        {"grid-64x10000.rtf", repeatedRtf(10000, kd::test::wideGridRow())},
        {"one-row-tables-100000.rtf", repeatedRtf(100000, "\\trowd\\cellx2000\\cellx4000 a%1\\cell b\\cell\\row\r\n")},
        {"bare-cells-200000.rtf", repeatedRtf(200000, "c%1\\cell ")},
        {"rows-100000.rtf", repeatedRtf(100000, "\\trowd\\cellx1000\\cellx2000\\intbl %1\\cell b\\cell\\row\r\n")},
        {"pictures-16x5600.rtf", repeatedRtf(16, "{\\pict\\pngblip\\picwgoal9000\\pichgoal9000 " + picture + "}\\par\r\n")},
        {"pages-2000.rtf", repeatedRtf(100000, "\\pard Ein gew\\'f6hnlicher Absatz mit etwas Text, Nummer %1.\\par\r\n")},
        {"tabs-1000x256.rtf", repeatedRtf(1000, "\\pard " + QByteArray("a\\tab ").repeated(255) + "%1\\par\r\n")},
        {"word-200000.rtf", repeatedRtf(1, QByteArray(200000, 'x'))},
        {"word-1000000.rtf", repeatedRtf(1, QByteArray(1000000, 'x'))},
        {"narrow-word-20000.rtf", repeatedRtf(1, "\\trowd\\cellx15\\intbl " + QByteArray(20000, 'x') + "\\cell\\row")},
        {"word-runs-60x40000.rtf", repeatedRtf(20000, "\\b " + QByteArray(60, 'a') + "\\b0 " + QByteArray(60, 'c'))},
        {"own-formats-2000000.rtf", repeatedRtf(1000000, "\\b a\\b0 b")},
        {"short-runs-4000000.rtf", repeatedRtf(500000, "{\\b abc }{\\i def }")},
        {"pictures-100000x1.rtf", repeatedRtf(100000, "{\\pict\\pngblip " + kd::test::whitePng(1, 1).toHex() + "}")},
        {"sizes-1999x20.rtf", kd::test::fontsAndSizes(1, 1999, 20)},
        {"fonts-4096.rtf", kd::test::fontsAndSizes(4096, 1, 5)},
        {"fonts-512x100.rtf", kd::test::fontsAndSizes(512, 100, 1)},
        {"list-30000.rtf", kd::test::listParagraphs(30000, false)},
        {"numbered-list-30000.rtf", kd::test::listParagraphs(30000, true)},
        {"colours-1500000.rtf", kd::test::colourTable(1500000)},
        {"cells-without-rows-2000000.rtf", kd::test::cellsWithoutRows(2000000)},
    };
    for (const auto &[name, rtf] : bombs) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
            return 1;
    }
    return 0;
}
