#include "richtext/RtfOutput.h"

#include "record/Cp1252Codec.h"

namespace kd {

QByteArray RtfOutput::bytes() const
{
    return Cp1252Codec::encode(m_text);
}

} // namespace kd
