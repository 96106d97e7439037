#include "richtext/PdfFontCache.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>

#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qfontsubset_p.h>
#include <QtGui/private/qpdf_p.h>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kd {

namespace {

// The engine's state is private to it; its font subsets are reached through the private part.
struct EngineInside : QPaintEngine
{
    static QPaintEnginePrivate *of(QPaintEngine *engine)
    {
        return (engine->*(&EngineInside::d_ptr)).data();
    }
};

struct Outline
{
    QPainterPath path;
    glyph_metrics_t metrics;
};

// A font file, and what was made up of it in drawing (a bold or slant drawn over a regular face).
struct FaceKey
{
    QFontEngine::FaceId id;
    int synthesized = 0;

    bool operator==(const FaceKey &other) const { return id == other.id && synthesized == other.synthesized; }
};

size_t qHash(const FaceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.id, key.synthesized);
}

// The glyphs of the Basic Multilingual Plane's characters, and the outlines drawn so far.
struct Face
{
    std::shared_ptr<const std::vector<glyph_t>> glyphs;
    QHash<glyph_t, Outline> outlines;
};

constexpr uint PlaneSize = 0x10000;

// A font of one PDF: answers the questions of the PDF's embedding from the run's kept answers and
// hands every other question on to the font it stands in for.
class ServedFontEngine final : public QFontEngine
{
public:
    ServedFontEngine(QFontEngine *font, std::shared_ptr<const std::vector<glyph_t>> glyphs, QHash<glyph_t, Outline> outlines)
        : QFontEngine(font->type())
        , m_font(font)
        , m_glyphs(std::move(glyphs))
        , m_outlines(std::move(outlines))
    {
        fontDef = font->fontDef;
        fsType = font->fsType;
        symbol = font->symbol;
        isSmoothlyScalable = font->isSmoothlyScalable;
        glyphFormat = font->glyphFormat;
    }

    ~ServedFontEngine() override
    {
        if (!m_font->ref.deref())
            delete m_font;
    }

    Q_DISABLE_COPY_MOVE(ServedFontEngine)

    glyph_t glyphIndex(uint ucs4) const override
    {
        return ucs4 < m_glyphs->size() ? (*m_glyphs)[ucs4] : m_font->glyphIndex(ucs4);
    }

    void getUnscaledGlyph(glyph_t glyph, QPainterPath *path, glyph_metrics_t *metrics) override
    {
        if (const auto it = m_outlines.constFind(glyph); it != m_outlines.cend()) {
            *path = it->path;
            *metrics = it->metrics;
            return;
        }
        m_font->getUnscaledGlyph(glyph, path, metrics);
    }

    Properties properties() const override { return m_font->properties(); }
    bool getSfntTableData(uint tag, uchar *buffer, uint *length) const override
    {
        return m_font->getSfntTableData(tag, buffer, length);
    }
    FaceId faceId() const override { return m_font->faceId(); }
    int synthesized() const override { return m_font->synthesized(); }
    QFixed emSquareSize() const override { return m_font->emSquareSize(); }
    bool stringToCMap(const QChar *str, int len, QGlyphLayout *glyphs, int *nglyphs, ShaperFlags flags) const override
    {
        return m_font->stringToCMap(str, len, glyphs, nglyphs, flags);
    }
    void recalcAdvances(QGlyphLayout *glyphs, ShaperFlags flags) const override { m_font->recalcAdvances(glyphs, flags); }
    void addOutlineToPath(qreal x, qreal y, const QGlyphLayout &glyphs, QPainterPath *path,
                          QTextItem::RenderFlags flags) override
    {
        m_font->addOutlineToPath(x, y, glyphs, path, flags);
    }
    glyph_metrics_t boundingBox(const QGlyphLayout &glyphs) override { return m_font->boundingBox(glyphs); }
    glyph_metrics_t boundingBox(glyph_t glyph) override { return m_font->boundingBox(glyph); }
    QFixed ascent() const override { return m_font->ascent(); }
    QFixed capHeight() const override { return m_font->capHeight(); }
    QFixed descent() const override { return m_font->descent(); }
    QFixed leading() const override { return m_font->leading(); }
    QFixed xHeight() const override { return m_font->xHeight(); }
    QFixed averageCharWidth() const override { return m_font->averageCharWidth(); }
    QFixed lineThickness() const override { return m_font->lineThickness(); }
    QFixed underlinePosition() const override { return m_font->underlinePosition(); }
    qreal maxCharWidth() const override { return m_font->maxCharWidth(); }
    qreal minLeftBearing() const override { return m_font->minLeftBearing(); }
    qreal minRightBearing() const override { return m_font->minRightBearing(); }
    int glyphCount() const override { return m_font->glyphCount(); }

private:
    QFontEngine *m_font;
    std::shared_ptr<const std::vector<glyph_t>> m_glyphs;
    QHash<glyph_t, Outline> m_outlines;
};

} // namespace

void PdfFontCache::serveFonts(QPaintEngine *engine)
{
    if (!engine || engine->type() != QPaintEngine::Pdf)
        return;
    auto *pdf = static_cast<QPdfEnginePrivate *>(EngineInside::of(engine));
    static std::mutex mutex;
    static QHash<FaceKey, Face> faces;
    const std::lock_guard lock(mutex);
    for (QFontSubset *subset : std::as_const(pdf->fonts)) {
        QFontEngine *font = subset->fontEngine;
        const FaceKey key{font->faceId(), font->synthesized()};
        // A font without a file to name it by has nothing to be known again by; one that may not
        // be embedded is drawn as outlines.
        if (subset->noEmbed || (key.id.filename.isEmpty() && key.id.uuid.isEmpty()))
            continue;
        Face &face = faces[key];
        if (!face.glyphs) {
            auto glyphs = std::make_shared<std::vector<glyph_t>>(PlaneSize);
            for (uint c = 0; c < PlaneSize; ++c)
                (*glyphs)[c] = font->glyphIndex(c);
            face.glyphs = std::move(glyphs);
        }
        QHash<glyph_t, Outline> outlines;
        outlines.reserve(subset->glyph_indices.size());
        for (const uint glyph : std::as_const(subset->glyph_indices)) {
            auto it = face.outlines.find(glyph);
            if (it == face.outlines.end()) {
                Outline outline;
                font->getUnscaledGlyph(glyph, &outline.path, &outline.metrics);
                it = face.outlines.insert(glyph, outline);
            }
            outlines.insert(glyph, *it);
        }
        // The stand-in takes over the subset's hold on the font and gives it up with its own end.
        auto *served = new ServedFontEngine(font, face.glyphs, std::move(outlines));
        served->ref.ref();
        subset->fontEngine = served;
    }
}

} // namespace kd
