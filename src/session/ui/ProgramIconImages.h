#pragma once

#include <QtGlobal>

namespace kd::ProgramIconImages {

// One icon image, its pixels premultiplied ARGB in the machine's byte order, line after line.
struct Image
{
    const char16_t *name; // the icon theme's name, "document-open"
    int size;             // the folder it lies in: 16, 22, 24, 32
    int width;
    int height;
    const quint32 *pixels;
};

// Every image of session/ui/icons, written at the build (kd_iconpack).
extern const Image images[];
extern const int imageCount;

} // namespace kd::ProgramIconImages
