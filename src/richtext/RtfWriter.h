#pragma once

#include <QByteArray>

namespace kd {

class RichDocument;

// Writes a RichDocument as RTF that RtfReader reads back unchanged. The colour table keeps the
// document's order, each element written as "\redR\greenG\blueB ;", so that its entries can be
// exchanged by plain text search; text outside ASCII goes out as \'hh or \uN?.
class RtfWriter
{
public:
    static QByteArray write(const RichDocument &document);
};

} // namespace kd
