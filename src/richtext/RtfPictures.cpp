#include "richtext/RtfParser.h"

// Pictures: their bytes in hexadecimal or binary, placed in the text or as the page's background.
namespace kd::rtf {

void PictState::controlWord(Word w, int param)
{
    switch (w) {
    case Word::Pngblip:
        kind = "png";
        break;
    case Word::Jpegblip:
        kind = "jpeg";
        break;
    case Word::Picw:
        picw = param;
        break;
    case Word::Pich:
        pich = param;
        break;
    case Word::Picwgoal:
        goalw = std::clamp(param, 0, 200000);
        break;
    case Word::Pichgoal:
        goalh = std::clamp(param, 0, 200000);
        break;
    case Word::Picscalex:
        scalex = param;
        break;
    case Word::Picscaley:
        scaley = param;
        break;
    default:
        break;
    }
}

void PictState::hexDigit(char16_t u)
{
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    if (v < 0)
        return;
    if (nibble < 0) {
        nibble = v;
    } else {
        data.append(char(nibble * 16 + v));
        nibble = -1;
    }
}

// The picture read goes where the group it closed into writes: the text, the background or the
// drawing around it.
void Destinations::insertPicture(Group &g)
{
    PictState pict = std::move(m_pict);
    m_pict = PictState();
    if (pict.kind.isEmpty() || pict.data.isEmpty())
        return;
    if (g.dest == Dest::ShapeValue) {
        m_shape.pict = std::move(pict);
        return;
    }
    if (m_counting && g.dest != Dest::Body)
        return;
    if (g.dest == Dest::Watermark) {
        Watermark w = m_watermark;
        w.image = m_host.decodePicture(pict.data);
        if (w.image.isNull())
            return;
        w.data = pict.data;
        w.kind = pict.kind;
        m_watermark = w;
        return;
    }
    if (g.dest != Dest::Body)
        return;
    m_host.insertPicture(g, pict);
}

void Parser::insertPicture(Group &g, const PictState &pict)
{
    Sink &s = *g.sink;
    m_tables.prepare(s, g.para.intbl);
    flush(s);
    if (m_counting) {
        // Whether it shows depends on whether its bytes decode; so do its pixels' cost.
        m_uncountable = m_uncountable || &s == &m_body;
        charge(m_budget.picture(0));
        return;
    }
    QImage image;
    const qint64 pixels = m_doc->picturePixels();
    const Expected<QString, RichTextError> added = m_doc->addPicture(s.doc, pict.data, pict.kind, &image);
    if (!added) {
        m_refusal = added.error();
        m_tokens.stop(); // nothing more is read
        return;
    }
    charge(m_budget.picture(m_doc->picturePixels() - pixels));
    const QString &name = *added;
    if (name.isEmpty())
        return;
    double w = pict.goalw > 0 ? pict.goalw : image.width() * RichDocument::TwipsPerUnit;
    double h = pict.goalh > 0 ? pict.goalh : image.height() * RichDocument::TwipsPerUnit;
    w = w * std::clamp(pict.scalex, 1, 1000) / 100.0;
    h = h * std::clamp(pict.scaley, 1, 1000) / 100.0;
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(RichDocument::toUnits(std::clamp(w, 15.0, 200000.0)));
    f.setHeight(RichDocument::toUnits(std::clamp(h, 15.0, 200000.0)));
    s.cursor.insertImage(f);
    s.used = true;
    s.afterPar = false;
}

// Pictures count against the document's pixels and its budget; one beyond them ends the reading.
QImage Parser::decodePicture(const QByteArray &data)
{
    const qint64 pixels = m_doc->picturePixels();
    const Expected<QImage, RichTextError> image = m_doc->decodePicture(data);
    if (!image) {
        m_refusal = image.error();
        m_tokens.stop();
        return {};
    }
    charge(m_budget.picture(m_doc->picturePixels() - pixels));
    return *image;
}

} // namespace kd::rtf
