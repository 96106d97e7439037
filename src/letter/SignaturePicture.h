#pragma once

#include <QString>

namespace kd {

// The signature picture that takes the place of the letter's signature mark in the final text.
namespace SignaturePicture {

// Width of the signature in the letter: the output window's 200 pixels.
inline constexpr int WidthTwips = 3000;

// The picture file as one RTF picture group, WidthTwips wide with its proportions kept; PNG and
// JPEG go in as they are, other picture kinds as PNG. Empty when the file is no readable picture.
QString rtfGroup(const QString &path);

} // namespace SignaturePicture

} // namespace kd
