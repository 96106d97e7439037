/*
 * Turns the table of applications into one complete HTML page, built in memory and returned as a
 * string. A single list of columns, chosen from the headings, drives both the heading row and the
 * cells, which keeps them aligned. The page layout affects just the @page rule. The table is read
 * and not changed.
 */
#include "management/ApplicationReport.h"

#include <QRectF>

namespace kd::ApplicationReport {

namespace {

// The mark column comes first without a test; from SpalteBewerbungAls on, a column needs a
// heading. Pupil mode empties three headings and so drops those columns. Columns count from 1,
// header sections from 0, hence the "- 1".
QList<int> reportColumns(const ApplicationTable &table)
{
    QList<int> columns{Spalte::Marke};
    for (int spalte = Spalte::SpalteBewerbungAls; spalte <= Spalte::Count; ++spalte) {
        if (!table.headerData(spalte - 1, Qt::Horizontal).toString().isEmpty())
            columns << spalte;
    }
    return columns;
}

} // namespace

QPageLayout defaultPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QString html(const ApplicationTable &table, const QPageLayout &page)
{
    // fullRect follows the orientation: A4 landscape gives "297.0mm 210.0mm". The margins are
    // passed in CSS order, top, right, bottom, left.
    const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = page.margins(QPageLayout::Millimeter);
    const auto mm = [](double value) -> QString { return QString::number(value, 'f', 1) + u"mm"; };
    const QList<int> columns = reportColumns(table);
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Verwaltung Ihrer Bewerbungen</title>\n<style>\n"
        "body { font-family: Arial, sans-serif; font-size: 10pt; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #808080; padding: 2px 4px; text-align: left; vertical-align: top; }\n"
        "th { background: #e0e0e0; }\n"
        "@page { size: %1 %2; margin: %3 %4 %5 %6; }\n"
        "</style>\n</head>\n<body>\n<table>\n<tr>")
                      .arg(mm(paper.width()), mm(paper.height()), mm(margins.top()), mm(margins.right()),
                           mm(margins.bottom()), mm(margins.left()));
    for (const int spalte : columns)
        out += u"<th>" + table.headerData(spalte - 1, Qt::Horizontal).toString().toHtmlEscaped() + u"</th>";
    out += QStringLiteral("</tr>\n");
    for (int row = 0; row < table.rows(); ++row) {
        out += QStringLiteral("<tr>");
        for (const int spalte : columns)
            out += u"<td>" + table.text(row, spalte).toHtmlEscaped() + u"</td>";
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>\n");
    return out;
}

} // namespace kd::ApplicationReport
