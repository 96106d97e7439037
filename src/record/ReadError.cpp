#include "record/ReadError.h"

#include <QDir>

namespace kd {

QString ReadError::text() const
{
    switch (code) {
    case Code::Missing:
        return QStringLiteral("%1: Die Datei existiert nicht").arg(path);
    case Code::NotRegular:
        return QStringLiteral("%1 ist keine gewöhnliche Datei").arg(path);
    case Code::TooLarge: {
        constexpr qint64 kb = 1024;
        constexpr qint64 mb = 1024 * kb;
        const QString most = limit >= mb ? QStringLiteral("%1 MB").arg(limit / mb)
                             : limit >= kb ? QStringLiteral("%1 KB").arg(limit / kb)
                                           : QStringLiteral("%1 Bytes").arg(limit);
        return QStringLiteral("Die Datei \"%1\" ist zu groß (mehr als %2) und wird nicht gelesen.")
            .arg(QDir::toNativeSeparators(path), most);
    }
    case Code::Denied:
    case Code::Failed:
        break;
    }
    return QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace kd
