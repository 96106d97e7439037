#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

// How much ink the pages of a PDF carry in a coarse grid: a comparison of two renderings that
// finds a missing background, line or picture but not the small differences of two font
// rasterisers.
namespace kd::test {

struct PageInk
{
    static constexpr int Columns = 14;
    static constexpr int Rows = 20;
    static constexpr int Dpi = 24;
    QList<QList<double>> pages; // per page Columns × Rows cells, row by row: 0 white … 1 black
    // per page the pixel columns that hold a dark vertical stroke of at least an inch: lines,
    // the edges of pictures; too thin to weigh in a cell's mean
    QList<QList<int>> strokes;

    // Renders the PDF with pdftoppm at low resolution; empty when that failed.
    static PageInk of(const QString &pdf)
    {
        PageInk ink;
        QTemporaryDir dir;
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                      {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-thinlinemode"),
                       QStringLiteral("solid"), pdf, dir.filePath(QStringLiteral("p"))});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return ink;
        QStringList files = QDir(dir.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name);
        // pdftoppm pads the page numbers to one width, so the names sort in page order
        for (const QString &file : files) {
            const QImage page(dir.filePath(file));
            if (page.isNull())
                return PageInk();
            QList<double> cells(Columns * Rows, 0.0);
            QList<int> counts(Columns * Rows, 0);
            const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
            for (int y = 0; y < gray.height(); ++y) {
                const uchar *line = gray.constScanLine(y);
                const int row = std::min(Rows - 1, y * Rows / gray.height());
                for (int x = 0; x < gray.width(); ++x) {
                    const int cell = row * Columns + std::min(Columns - 1, x * Columns / gray.width());
                    cells[cell] += (255 - line[x]) / 255.0;
                    ++counts[cell];
                }
            }
            for (int i = 0; i < cells.size(); ++i)
                cells[i] /= std::max(1, counts.at(i));
            ink.pages.append(cells);
            QList<int> strokes;
            for (int x = 0; x < gray.width(); ++x) {
                int run = 0;
                int longest = 0;
                for (int y = 0; y < gray.height(); ++y) {
                    run = gray.constScanLine(y)[x] < 128 ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                if (longest >= Dpi)
                    strokes.append(x);
            }
            ink.strokes.append(strokes);
        }
        return ink;
    }

    // The cells, as "page:column,row", where the two differ by more than `tolerance`, and the
    // strokes one of them lacks; a page that one of them lacks is named whole.
    QStringList differences(const PageInk &other, double tolerance) const
    {
        QStringList out;
        for (int p = 0; p < std::max(pages.size(), other.pages.size()); ++p) {
            if (p >= pages.size() || p >= other.pages.size()) {
                out << QStringLiteral("page %1").arg(p + 1);
                continue;
            }
            for (const int x : strokes.at(p)) {
                const QList<int> &theirs = other.strokes.at(p);
                if (std::none_of(theirs.cbegin(), theirs.cend(), [x](int y) { return std::abs(x - y) <= 2; }))
                    out << QStringLiteral("%1: a stroke at x = %2 px").arg(p + 1).arg(x);
            }
            for (const int x : other.strokes.at(p)) {
                const QList<int> &ours = strokes.at(p);
                if (std::none_of(ours.cbegin(), ours.cend(), [x](int y) { return std::abs(x - y) <= 2; }))
                    out << QStringLiteral("%1: no stroke at x = %2 px").arg(p + 1).arg(x);
            }
            for (int i = 0; i < Columns * Rows; ++i) {
                const double a = pages.at(p).at(i);
                const double b = other.pages.at(p).at(i);
                if (std::abs(a - b) > tolerance)
                    out << QStringLiteral("%1:%2,%3 (%4 / %5)").arg(p + 1).arg(i % Columns).arg(i / Columns)
                               .arg(a, 0, 'f', 2).arg(b, 0, 'f', 2);
            }
        }
        return out;
    }
};

// The pages of a PDF as pictures at `dpi` (pdftoppm), in page order; empty when that failed.
inline QList<QImage> pageImages(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    QList<QImage> pages;
    // pdftoppm pads the page numbers to one width, so the names sort in page order
    for (const QString &file : QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name))
        pages.append(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The pages of a PDF at 50 dpi as a grid of mean colours, each cell about a quarter inch wide and
// a line of text high, with the text's dark pixels left out: a comparison that finds a coloured
// bar, a background or a picture that one rendering lacks or has elsewhere, not the small
// differences of two text rasterisers.
struct PageColours
{
    static constexpr int Dpi = 50;
    static constexpr int CellWidth = 12; // pixels
    static constexpr int CellHeight = 8;
    // A pixel this dark is text (or a line), whose place two rasterisers differ on.
    static constexpr int Dark = 96;
    struct Page
    {
        int columns = 0;
        int rows = 0;
        QList<QRgb> cells; // row by row; the mean of the cell's light pixels, white when all are dark
    };
    QList<Page> pages;

    // Renders the PDF with pdftoppm; empty when that failed.
    static PageColours of(const QString &pdf) { return of(pageImages(pdf, Dpi)); }

    // The grid of pages rendered at Dpi, in page order; empty when one of them is null.
    static PageColours of(const QList<QImage> &pages)
    {
        PageColours colours;
        for (const QImage &image : pages) {
            if (image.isNull())
                return PageColours();
            Page page;
            page.columns = (image.width() + CellWidth - 1) / CellWidth;
            page.rows = (image.height() + CellHeight - 1) / CellHeight;
            QList<std::array<qint64, 4>> sums(page.columns * page.rows, {0, 0, 0, 0});
            for (int y = 0; y < image.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = line[x];
                    if (std::max({qRed(c), qGreen(c), qBlue(c)}) < Dark)
                        continue;
                    std::array<qint64, 4> &sum = sums[(y / CellHeight) * page.columns + x / CellWidth];
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    ++sum[3];
                }
            }
            for (const std::array<qint64, 4> &sum : sums)
                page.cells << (sum[3] == 0 ? qRgb(255, 255, 255)
                                           : qRgb(int(sum[0] / sum[3]), int(sum[1] / sum[3]), int(sum[2] / sum[3])));
            colours.pages << page;
        }
        return colours;
    }

    // The cells, as "page:column,row", whose colour lies by more than `tolerance` in a channel
    // outside the colours of the other's cell there and the cells next to it, in either
    // direction: a cell that an edge a few pixels off covers in part mixes its neighbours'
    // colours and is no difference. A page that one of them lacks is named whole.
    QStringList differences(const PageColours &other, int tolerance = 40) const
    {
        QStringList out;
        const auto within = [tolerance](const Page &page, int column, int row, QRgb colour) {
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            for (int r = std::max(0, row - 1); r <= std::min(page.rows - 1, row + 1); ++r) {
                for (int c = std::max(0, column - 1); c <= std::min(page.columns - 1, column + 1); ++c) {
                    const QRgb near = page.cells.at(r * page.columns + c);
                    const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
                    for (int k = 0; k < 3; ++k) {
                        low[k] = std::min(low[k], channels[k]);
                        high[k] = std::max(high[k], channels[k]);
                    }
                }
            }
            const int channels[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
            for (int k = 0; k < 3; ++k) {
                if (channels[k] < low[k] - tolerance || channels[k] > high[k] + tolerance)
                    return false;
            }
            return true;
        };
        for (int p = 0; p < std::max(pages.size(), other.pages.size()); ++p) {
            if (p >= pages.size() || p >= other.pages.size() || pages.at(p).cells.size() != other.pages.at(p).cells.size()) {
                out << QStringLiteral("page %1").arg(p + 1);
                continue;
            }
            const Page &a = pages.at(p);
            const Page &b = other.pages.at(p);
            for (int i = 0; i < a.cells.size(); ++i) {
                const int column = i % a.columns;
                const int row = i / a.columns;
                if (!within(b, column, row, a.cells.at(i)) || !within(a, column, row, b.cells.at(i)))
                    out << QStringLiteral("%1:%2,%3 (%4 / %5)").arg(p + 1).arg(column).arg(row)
                               .arg(QColor(a.cells.at(i)).name(), QColor(b.cells.at(i)).name());
            }
        }
        return out;
    }
};

} // namespace kd::test
