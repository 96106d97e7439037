/*
 * Paints pale page backgrounds from a number alone and stores them as JPEG files on demand. draw()
 * splits the number into family, motif and variant, picks two colours and hands them to one of six
 * motif painters, which measure in fractions of the page so that the picture scales with its
 * width. ensureFile() checks the number, returns a file that already exists, and otherwise draws,
 * encodes and writes one. Nothing is kept in memory between calls, and changed drawing code does
 * not reach files already on disk.
 */
#include "output/DesignPictures.h"

#include "record/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace kd::DesignPictures {

namespace {

// The families' base colours: dark enough to be seen at the low strengths used below.
QColor familyColour(int family, int variant)
{
    // `variant` matters just for the mixed family. Its pairs name families 2 to 4, so the
    // recursion ends after one step.
    switch (family) {
    case 1:
        return QColor(120, 124, 130);
    case 2:
        return QColor(60, 120, 190);
    case 3:
        return QColor(80, 150, 70);
    case 4:
        return QColor(230, 130, 40);
    case 5:
        return QColor(225, 190, 40);
    default: {
        // mixed: two families side by side, a different pair for each variant
        static const int pairs[3] = {2, 3, 4};
        return familyColour(pairs[variant % 3], 0);
    }
    }
}

QColor secondColour(int family, int picture)
{
    // A plain family gets a lighter tone of its own colour.
    if (family != 6)
        return familyColour(family, 0).lighter(125);
    // Indexed by motif, while the first colour of the mixed family goes by variant. Picture 602
    // has variant 0 and motif 1, hence blue with yellow.
    static const int others[6] = {4, 5, 2, 1, 3, 2};
    return familyColour(others[(picture - 1) % 6], 0);
}

// The colour at a strength between 0 (white) and 1 (the colour itself).
QColor pale(const QColor &c, double strength)
{
    // Each channel moves from 255 towards its own value: 120 at strength 0.5 gives 255 - 67.5,
    // rounded to 188. A strength above 1 could leave the channel range. The result is opaque, so
    // shapes painted later cover earlier ones.
    const auto mix = [strength](int v) { return int(std::lround(255 - (255 - v) * strength)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

void frame(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    // The margin grows with the variant from 3.5 to 4.5 and 5.5 percent of the page width; at 420
    // pixels that is 14.7, 18.9 and 23.1.
    const double m = page.width() * (0.035 + 0.01 * variant);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pale(c, 0.55), page.width() * 0.006));
    p.drawRect(page.adjusted(m, m, -m, -m));
    p.setPen(QPen(pale(c2, 0.35), page.width() * 0.002));
    const double m2 = m + page.width() * 0.012;
    p.drawRect(page.adjusted(m2, m2, -m2, -m2));
    // The dots sit on the corners of the outer line and are painted last, so they cover the
    // joints.
    if (variant == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(pale(c, 0.5));
        const double r = page.width() * 0.012;
        for (const QPointF &corner : {QPointF(m, m), QPointF(page.width() - m, m), QPointF(m, page.height() - m),
                                      QPointF(page.width() - m, page.height() - m)})
            p.drawEllipse(corner, r, r);
    }
}

void corners(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    const double w = page.width();
    const double len = w * (0.18 + 0.05 * variant);
    const double m = w * 0.04;
    p.setBrush(Qt::NoBrush);
    // The four rounds go top left, top right, bottom left, bottom right. `dx` and `dy` point into
    // the page from each corner, so the same drawing code serves all of them mirrored.
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const bool bottom = i >= 2;
        const double x = right ? page.width() - m : m;
        const double y = bottom ? page.height() - m : m;
        const double dx = right ? -1 : 1;
        const double dy = bottom ? -1 : 1;
        p.setPen(QPen(pale(c, 0.6), w * 0.008, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + dx * len, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + dy * len));
        p.setPen(QPen(pale(c2, 0.4), w * 0.003, Qt::SolidLine, Qt::RoundCap));
        const double o = w * 0.018;
        p.drawLine(QPointF(x + dx * o, y + dy * o), QPointF(x + dx * len * 0.7, y + dy * o));
        p.drawLine(QPointF(x + dx * o, y + dy * o), QPointF(x + dx * o, y + dy * len * 0.7));
        // The arc joins the two arms at 45 percent of their length and still uses the thin pen set
        // for the inner lines. The missing brush keeps it from being filled.
        if (variant >= 1) {
            QPainterPath arc;
            arc.moveTo(x + dx * len * 0.45, y);
            arc.quadTo(x + dx * len * 0.45, y + dy * len * 0.45, x, y + dy * len * 0.45);
            p.drawPath(arc);
        }
    }
}

void topBand(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    // The band takes 4.5, 6 or 7.5 percent of the page height; the foot strip and the line below
    // the band follow from it.
    const double h = page.height() * (0.045 + 0.015 * variant);
    QLinearGradient g(0, 0, page.width(), 0);
    g.setColorAt(0, pale(c, 0.45));
    g.setColorAt(1, pale(c2, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, page.width(), h));
    p.setBrush(pale(c, 0.35));
    p.drawRect(QRectF(0, page.height() - h * 0.35, page.width(), h * 0.35));
    p.setPen(QPen(pale(c, 0.5), page.width() * 0.003));
    p.drawLine(QPointF(page.width() * 0.06, h * 1.35), QPointF(page.width() * 0.94, h * 1.35));
}

void sideBand(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    // The lines beside the band are placed at multiples of its width, so they keep clear of it as
    // it widens with the variant.
    const double w = page.width() * (0.05 + 0.015 * variant);
    QLinearGradient g(0, 0, 0, page.height());
    g.setColorAt(0, pale(c, 0.5));
    g.setColorAt(1, pale(c2, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, w, page.height()));
    p.setPen(QPen(pale(c, 0.45), page.width() * 0.003));
    p.drawLine(QPointF(w * 1.35, 0), QPointF(w * 1.35, page.height()));
    if (variant == 2) {
        p.setPen(QPen(pale(c2, 0.4), page.width() * 0.002));
        p.drawLine(QPointF(w * 1.6, 0), QPointF(w * 1.6, page.height()));
    }
}

void gradient(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    QLinearGradient g(0, 0, 0, page.height());
    g.setColorAt(0, pale(c, 0.28 + 0.06 * variant));
    // Two white stops hold the page pure white from 16 to 86 percent of its height, where the text
    // goes.
    g.setColorAt(0.16, Qt::white);
    g.setColorAt(0.86, Qt::white);
    g.setColorAt(1, pale(c2, 0.22 + 0.05 * variant));
    p.fillRect(page, g);
    QRadialGradient r(QPointF(page.width(), 0), page.width() * 0.45);
    r.setColorAt(0, pale(c2, 0.2));
    // The glow fades into transparent white. Opaque white would wipe out the vertical gradient,
    // because the last stop also fills the page beyond the radius.
    r.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(page, r);
}

void waves(QPainter &p, const QRectF &page, const QColor &c, const QColor &c2, int variant)
{
    const double w = page.width();
    const double h = page.height();
    p.setPen(Qt::NoPen);
    // the highest wave first, so the lower ones lie on top of it
    for (int i = 1 + variant; i >= 0; --i) {
        QPainterPath path;
        // A higher `i` lifts the wave by 1.8 percent of the page height. There are two to four
        // waves, depending on the variant.
        const double base = h * (0.93 - 0.018 * i);
        path.moveTo(0, h);
        path.lineTo(0, base);
        path.cubicTo(w * 0.3, base - h * 0.05, w * 0.6, base + h * 0.04, w, base - h * 0.02);
        path.lineTo(w, h);
        path.closeSubpath();
        // Strength rises towards the front: with variant 2 the rearmost wave has 0.24 and the
        // front one 0.42. Even waves take the first colour, odd ones the second.
        p.setBrush(pale(i % 2 == 0 ? c : c2, 0.18 + 0.06 * (2 + variant - i)));
        p.drawPath(path);
    }
    QPainterPath top;
    top.moveTo(0, 0);
    top.lineTo(w, 0);
    top.lineTo(w, h * 0.035);
    top.cubicTo(w * 0.6, h * 0.06, w * 0.35, h * 0.01, 0, h * 0.045);
    top.closeSubpath();
    p.setBrush(pale(c, 0.3));
    p.drawPath(top);
}

} // namespace

bool isValid(int DesignNummer)
{
    if (DesignNummer == 0)
        return true;
    const int family = DesignNummer / 100;
    const int picture = DesignNummer % 100;
    // Both parts need their bounds: 100 fails on picture 0, 119 on picture 19, and a negative
    // number on its family.
    return family >= 1 && family <= Categories && picture >= 1 && picture <= PerCategory;
}

QString fileName(int DesignNummer)
{
    return u"Design" + QString::number(DesignNummer) + u".jpg";
}

QImage draw(int DesignNummer, int width)
{
    const int height = int(std::lround(width * 29.7 / 21.0));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An unknown number yields the same white page as 0, so a caller that must tell them apart has
    // to ask isValid() first.
    if (DesignNummer == 0 || !isValid(DesignNummer))
        return image;
    const int family = DesignNummer / 100;
    const int picture = DesignNummer % 100;
    // Number 615 is family 6, picture 15: 14 % 6 gives motif 2, the top band, and 14 / 6 gives
    // variant 2, so orange comes with blue. With at most 18 pictures the variant stays within 0 to
    // 2.
    const int motif = (picture - 1) % 6;
    const int variant = (picture - 1) / 6;
    const QColor c = familyColour(family, variant);
    const QColor c2 = secondColour(family, picture);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, width, height);
    switch (motif) {
    case 0:
        frame(p, page, c, c2, variant);
        break;
    case 1:
        corners(p, page, c, c2, variant);
        break;
    case 2:
        topBand(p, page, c, c2, variant);
        break;
    case 3:
        sideBand(p, page, c, c2, variant);
        break;
    case 4:
        gradient(p, page, c, c2, variant);
        break;
    default:
        waves(p, page, c, c2, variant);
        break;
    }
    return image;
}

Expected<QString, FileError> ensureFile(const QString &folder, int DesignNummer)
{
    if (!isValid(DesignNummer))
        return Unexpected<FileError>{{FileError::Code::NotInGallery, {}}};
    const QString path = folder + fileName(DesignNummer);
    // Existence is enough; the content of the file is not examined.
    if (QFileInfo::exists(path))
        return path;
    // Encoding goes to memory first, so a failure there leaves nothing on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!draw(DesignNummer).save(&buffer, "JPEG", 88))
        return Unexpected<FileError>{{FileError::Code::NotDrawn, {}}};
    QDir().mkpath(folder);
    if (const FileWritten written = AtomicFile::write(path, bytes); !written)
        return Unexpected<FileError>{{FileError::Code::NotWritten, written.error()}};
    return path;
}

} // namespace kd::DesignPictures
