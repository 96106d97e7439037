#pragma once

#include <QFileDevice>
#include <QString>

namespace kd {

// Why a file operation failed, in German for the user's messages (Qt's own texts are English).
QString fileErrorText(QFileDevice::FileError error);

} // namespace kd
