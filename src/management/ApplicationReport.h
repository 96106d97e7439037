#pragma once

#include "management/ApplicationTable.h"

#include <QString>

namespace kd {

// The list of applications as an HTML page for the browser to show and print ("report.htm"):
// the table's visible columns, every value HTML-escaped.
namespace ApplicationReport {
QString html(const ApplicationTable &table);
} // namespace ApplicationReport

} // namespace kd
