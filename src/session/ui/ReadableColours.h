#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace kd::ReadableColours {

// How far apart two colours are for the eye: 1 (alike) to 21 (black on white).
double contrast(const QColor &a, const QColor &b);

// The least contrast a text needs against its background to be read comfortably.
inline constexpr double kReadable = 4.5;

// The text colour for a face the program sets: the desktop's own text colour where it reads on
// that face (a light desktop keeps its look), else black or white, whichever reads better.
QColor textOn(const QColor &background);

// The colour a text meant to stand out (a title, a warning, a link) keeps where it reads on the
// background, else the same hue lighter or darker until it does.
QColor readable(const QColor &preferred, const QColor &background, double least = kReadable);

// A box's face with its text: under a dark desktop theme a light highlight would otherwise
// carry the theme's light text.
void paintBox(QWidget *box, const QColor &background);

} // namespace kd::ReadableColours
