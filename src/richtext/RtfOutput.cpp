#include "richtext/RtfOutput.h"

#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"

namespace kd {

QByteArray RtfOutput::bytes() const
{
    return Cp1252Codec::encode(m_text);
}

bool RtfOutput::writeTo(const QString &path, const QString &document, QString *error, Kind kind) const
{
    QString reason;
    if (path.isEmpty())
        reason = QStringLiteral("Kein Ausgabepfad für %1 festgelegt.").arg(document);
    else if (kind == Kind::Preview ? AtomicFile::writeScratch(path, bytes(), &reason)
                                   : AtomicFile::write(path, bytes(), &reason))
        return true;
    else
        reason = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(path, reason);
    if (error)
        *error = reason;
    return false;
}

} // namespace kd
