// Writes the RTF files that cost the most time per byte into a folder, for the RTF target to run
// with its time limit: make_rtf_bombs <folder>. Each stands for a shape that once froze the
// window for seconds (a wide grid, many tables, bare cells, a long table, large pictures, a text
// of thousands of pages); the reader must refuse or bound them within the time limit.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace {

QByteArray repeated(int count, const QByteArray &piece, const QByteArray &head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n")
{
    QByteArray rtf = head;
    for (int i = 0; i < count; ++i)
        rtf += QByteArray(piece).replace("%1", QByteArray::number(i));
    return rtf + "\\pard Ende\\par}";
}

QByteArray whitePng(int side)
{
    QImage white(side, side, QImage::Format_Grayscale8);
    white.fill(255);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "PNG");
    return png;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QByteArray grid = "\\trowd";
    for (int c = 1; c <= 64; ++c)
        grid += "\\cellx" + QByteArray::number(c * 150);
    grid += "\\intbl";
    for (int c = 0; c < 64; ++c)
        grid += " %1\\cell";
    const std::pair<const char *, QByteArray> bombs[] = {
        {"grid-64x10000.rtf", repeated(10000, grid + "\\row\r\n")},
        {"one-row-tables-100000.rtf", repeated(100000, "\\trowd\\cellx2000\\cellx4000 a%1\\cell b\\cell\\row\r\n")},
        {"bare-cells-200000.rtf", repeated(200000, "c%1\\cell ")},
        {"rows-100000.rtf", repeated(100000, "\\trowd\\cellx1000\\cellx2000\\intbl %1\\cell b\\cell\\row\r\n")},
        {"pictures-16x5600.rtf", repeated(16, "{\\pict\\pngblip\\picwgoal9000\\pichgoal9000 " + whitePng(5600).toHex() + "}\\par\r\n")},
        {"pages-2000.rtf", repeated(100000, "\\pard Ein gew\\'f6hnlicher Absatz mit etwas Text, Nummer %1.\\par\r\n")},
    };
    for (const auto &[name, rtf] : bombs) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
            return 1;
    }
    return 0;
}
