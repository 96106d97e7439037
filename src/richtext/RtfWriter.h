#pragma once

#include <QByteArray>
#include <QSize>

namespace kd {

class RichDocument;

// Writes a RichDocument as RTF that RtfReader reads back unchanged. The colour table keeps the
// document's order, each element written as "\redR\greenG\blueB ;", so that its entries can be
// exchanged by plain text search; text outside ASCII goes out as \'hh or \uN?.
namespace RtfWriter {

QByteArray write(const RichDocument &document);
// One picture group "{\\pict...}" of PNG or JPEG bytes ("png" / "jpeg"), shown at the goal
// size in twips.
QByteArray pictureGroup(const QByteArray &data, const QByteArray &kind, QSize pixels, QSize goalTwips);

} // namespace RtfWriter

} // namespace kd
