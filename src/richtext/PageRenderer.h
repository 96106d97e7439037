#pragma once

#include "richtext/RichTextError.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QPageLayout;
class QPaintEngine;
class QPainter;
class QPagedPaintDevice;

namespace kd {

class RichDocument;
struct PageSetup;

// Draws the pages of a RichDocument: white sheet, watermark, body text of the page, header and
// footer with their fields filled, line objects. One renderer serves the screen, PDF and print.
class PageRenderer
{
public:
    explicit PageRenderer(const RichDocument &document, QDate date = QDate::currentDate());

    int pageCount() const;
    // Size of one sheet in units (pixels at 96 dpi).
    QSizeF pageSize() const;

    // Paints page `index` (0-based) into `target`, given in the painter's coordinates.
    // `overlays` are drawn over the body text only (selections, the spell-check marks on screen).
    // Where `exposed` (in the painter's coordinates) is given, only the body text within it is drawn.
    void paintPage(QPainter *painter, int index, const QRectF &target,
                   const QList<QAbstractTextDocumentLayout::Selection> &overlays = {},
                   int cursorPosition = -1, const QRectF &exposed = QRectF()) const;

    // Prints every page onto a PDF writer or printer, sized to the document's paper; `finishing`,
    // where given, sees the device's engine after the last page, before the engine ends.
    // NotPrinted where the device takes no page, NotFinished where it does not finish them.
    RichTextDone print(QPagedPaintDevice *device, const std::function<void(QPaintEngine *)> &finishing = {}) const;

    // A document's paper and margins (twips) as a printer's page layout (points), and back: a
    // value within a point of the document's own stays as it was, as page dialogs work in whole
    // points.
    static QPageLayout pageLayout(const PageSetup &page);
    static PageSetup withPageLayout(PageSetup page, const QPageLayout &layout);

private:
    // `walkStart` carries where the last page's walk over the body's blocks began (see print).
    void paintPage(QPainter *painter, int index, const QRectF &target,
                   const QList<QAbstractTextDocumentLayout::Selection> &overlays, int cursorPosition,
                   const QRectF &exposed, int *walkStart) const;
    void paintHeaderFooter(QPainter *painter, int index, bool header) const;

    const RichDocument &m_document;
    QDate m_date;
};

} // namespace kd
