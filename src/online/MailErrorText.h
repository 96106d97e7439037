#pragma once

#include "platform/MailMessage.h"

#include <QString>

namespace kd {

// The program's words for a mail that was not composed or not sent whole, in German, as the
// send windows show them ("Die Anlage "Lebenslauf.pdf" wurde nicht gefunden ...").
QString mailErrorText(const MailError &error);

} // namespace kd
