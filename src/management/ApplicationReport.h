#pragma once

#include "management/ApplicationTable.h"

#include <QPageLayout>
#include <QString>

namespace kd {

// The list of applications as an HTML page for the browser to show and print ("report.htm"):
// the table's visible columns, every value HTML-escaped.
namespace ApplicationReport {
// A4 landscape with margins of 10 mm: the table's 19 columns need the width.
QPageLayout defaultPage();
// `page`: the paper, orientation and margins the browser prints the list with.
QString html(const ApplicationTable &table, const QPageLayout &page = defaultPage());
} // namespace ApplicationReport

} // namespace kd
