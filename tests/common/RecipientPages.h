#pragma once

#include "PageInk.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// What a recipient sees on the pages of a PDF, whoever drew it: the text runs with their
// colours, the pictures of the pages, and the checks every page of every document must pass.
namespace kd::test {

// A run of text as poppler's pdftohtml gives it: its box in points from the page's top left
// corner and the colour it is drawn in.
struct TextRun
{
    QRectF box;
    QColor colour;
    QString text;
};

// The text runs of each page of a PDF; empty when pdftohtml failed.
inline QList<QList<TextRun>> textRuns(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftohtml")),
                  {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"), QStringLiteral("1"),
                   QStringLiteral("-stdout"), pdf});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    QList<QList<TextRun>> pages;
    QHash<QString, QColor> fonts;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page") {
            pages.append(QList<TextRun>());
        } else if (xml.name() == u"fontspec") {
            fonts.insert(a.value(QStringLiteral("id")).toString(), QColor(a.value(QStringLiteral("color")).toString()));
        } else if (xml.name() == u"text" && !pages.isEmpty()) {
            TextRun run;
            run.box = QRectF(a.value(QStringLiteral("left")).toDouble(), a.value(QStringLiteral("top")).toDouble(), a.value(QStringLiteral("width")).toDouble(),
                             a.value(QStringLiteral("height")).toDouble());
            run.colour = fonts.value(a.value(QStringLiteral("font")).toString(), QColor(Qt::black));
            run.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            pages.last().append(run);
        }
    }
    return pages;
}

// The greatest difference of two colours in one channel.
inline int colourDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The colour behind a box of a page: the one most of its pixels have (text covers less of a
// line's box than what it stands on).
inline QColor colourBehind(const QImage &page, const QRectF &box)
{
    const QRect pixels = box.toAlignedRect().intersected(page.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb c = line[x];
            ++counts[qRgb(qRed(c) & 0xf0, qGreen(c) & 0xf0, qBlue(c) & 0xf0)];
        }
    }
    QRgb most = qRgb(255, 255, 255);
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor(qRed(most) | 8, qGreen(most) | 8, qBlue(most) | 8);
}

// The runs of a page whose colour is within `distance` of the colour behind them: text nobody
// can read. A rule of underscores is a line drawn as text, no text to read.
inline QStringList unreadableRuns(const QList<TextRun> &runs, const QImage &page, int dpi, int distance = 48)
{
    QStringList out;
    const double scale = dpi / 72.0;
    for (const TextRun &run : runs) {
        if (run.text.trimmed().isEmpty() || run.text.trimmed().count(u'_') == run.text.trimmed().size())
            continue;
        const QRectF box(run.box.topLeft() * scale, run.box.size() * scale);
        const QColor behind = colourBehind(page, box);
        if (colourDistance(run.colour, behind) < distance)
            out << QStringLiteral("\"%1\" in %2 on %3").arg(run.text, run.colour.name(), behind.name());
    }
    return out;
}

// Whether a page shows the background picture stretched over it: of the places where the
// picture is not white, most show its colour (text, bars and pictures of the text cover some).
inline bool carriesBackground(const QImage &page, const QImage &background)
{
    constexpr int Cell = 12; // pixels
    const QImage picture = background.scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    const auto mean = [](const QImage &image, const QRect &cell, bool lightOnly) {
        qint64 sum[3] = {0, 0, 0};
        qint64 count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QRgb c = line[x];
                if (lightOnly && std::max({qRed(c), qGreen(c), qBlue(c)}) < 96)
                    continue; // text
                sum[0] += qRed(c);
                sum[1] += qGreen(c);
                sum[2] += qBlue(c);
                ++count;
            }
        }
        return count == 0 ? QColor() : QColor(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
    };
    int coloured = 0;
    int shown = 0;
    for (int top = 0; top + Cell <= page.height(); top += Cell) {
        for (int left = 0; left + Cell <= page.width(); left += Cell) {
            const QRect cell(left, top, Cell, Cell);
            const QColor wanted = mean(picture, cell, false);
            if (colourDistance(wanted, Qt::white) < 12)
                continue;
            ++coloured;
            const QColor there = mean(page, cell, true);
            if (there.isValid() && colourDistance(there, wanted) <= 12)
                ++shown;
        }
    }
    return coloured > 0 && shown * 2 >= coloured;
}

// The white strips across a page over its background picture: rows of places, wider than any
// picture of the documents, where the page is white and the picture is not. Each as
// "row, from column, to column" in 12 x 4 pixel places.
inline QStringList whiteStrips(const QImage &page, const QImage &background)
{
    constexpr int Width = 12;
    constexpr int Height = 4;
    constexpr int Widest = 12; // places: pictures are narrower
    const QImage picture = background.scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    const auto light = [](const QImage &image, int left, int top, int limit) {
        for (int y = top; y < top + Height; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = left; x < left + Width; ++x) {
                if (std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) < limit)
                    return false;
            }
        }
        return true;
    };
    QStringList out;
    for (int top = 0; top + Height <= page.height(); top += Height) {
        int run = 0;
        for (int left = 0; left + Width <= page.width(); left += Width) {
            const bool hole = light(page, left, top, 250) && !light(picture, left, top, 245);
            run = hole ? run + 1 : 0;
            if (run == Widest)
                out << QStringLiteral("%1, from %2").arg(top / Height).arg(left / Width - Widest + 1);
        }
    }
    return out;
}

} // namespace kd::test
