#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace kd {

// Width of a text in the document's font at 11 points, in twips. The line writer breaks lines
// with it; tests use a fixed-width stand-in so that wrapping is exact.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // The font family of the document ("arial", "times new roman", ...).
    virtual void setFamily(const QString &family) = 0;
    virtual qreal width(QStringView text) const = 0;
    // The widths of every start of the text: element k equals width(text.first(k)) exactly,
    // for k from 0 to text.size(). Each character is measured once, so that breaking a long
    // paragraph costs no more than its length.
    virtual QList<qreal> prefixWidths(QStringView text) const = 0;
    // The pages a reader sets a whole RTF text on, its keeps and pictures counted; 0 where the
    // measurer lays out no pages (the tests' stand-in, a program without fonts).
    virtual int pages(QByteArrayView rtf) const
    {
        Q_UNUSED(rtf);
        return 0;
    }
};

} // namespace kd
