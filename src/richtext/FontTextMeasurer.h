#pragma once

#include "richtext/TextMeasurer.h"

#include <QHash>
#include <QRawFont>

#include <array>

namespace kd {

// Measures with the font's own advance widths at 11 points (design metrics, no kerning), in
// twips. Arial and Times New Roman are served by their metric twins Liberation Sans and
// Liberation Serif. Needs a QGuiApplication for the font database; without a usable font it
// counts every character as half an em.
class FontTextMeasurer : public TextMeasurer
{
public:
    explicit FontTextMeasurer(const QString &family = QStringLiteral("arial"));

    void setFamily(const QString &family) override;
    qreal width(QStringView text) const override;
    QList<qreal> prefixWidths(QStringView text) const override;
    int pages(QByteArrayView rtf) const override;

    // The family that is actually used for a document font name.
    static QString installedFamily(const QString &family);
    // Twips per em at 11 points.
    static constexpr qreal kEmTwips = 220.0;

private:
    qreal advance(char16_t c) const;

    QString m_family;
    QRawFont m_font;
    // Advances already looked up: Latin-1 in a flat table (negative: not yet), the rest hashed.
    mutable std::array<qreal, 256> m_latin1;
    mutable QHash<char16_t, qreal> m_advances;
};

} // namespace kd
