#include "output/ui/CoverSheetDesigns.h"

#include "output/CoverSheetDesignFiles.h"
#include "output/OutputDocuments.h"
#include "platform/Paths.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/DocumentOutput.h"
#include "session/FileDialogs.h"
#include "session/IntervalTimer.h"
#include "session/LetterGreetings.h"
#include "session/ui/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>

namespace kd {

namespace {

namespace Files = CoverSheetDesignFiles;

constexpr int kPhotoWidth = 150;     // pixels
constexpr int kSignatureWidth = 200; // pixels
// The alignment commands of "links", "Mitte", "rechts".
constexpr int kAlignLeft = 656;
constexpr int kAlignCentre = 657;
constexpr int kAlignRight = 658;

// Design 3's decoration lines run down the middle of the sheet above and below the title.
constexpr int kLineX = 4700;
constexpr int kUpperLine[] = {50, 5000};
constexpr int kLowerLine[] = {8500, 13000};
constexpr int kTitleGap = 200; // twips kept free above and below the title

struct Span
{
    int top;
    int bottom;
};

// The title block of design 3 (its run of centred paragraphs: the title, the job line and the
// profession), in twips from the sheet's top.
std::optional<Span> titleBlock(const RichDocument &document)
{
    const QTextDocument *body = document.body();
    QAbstractTextDocumentLayout *layout = body->documentLayout();
    const auto centred = [](const QTextBlock &b) { return (b.blockFormat().alignment() & Qt::AlignHCenter) != 0; };
    QTextBlock block = body->begin();
    while (block.isValid() && !(centred(block) && !block.text().trimmed().isEmpty()))
        block = block.next();
    if (!block.isValid())
        return std::nullopt;
    Span span{RichDocument::layoutToTwips(layout->blockBoundingRect(block).top()), 0};
    for (; block.isValid() && centred(block); block = block.next()) {
        if (!block.text().trimmed().isEmpty())
            span.bottom = RichDocument::layoutToTwips(layout->blockBoundingRect(block).bottom());
    }
    return span;
}

// The message for a picture file that cannot be taken: the reason it could not be read (too
// large, no access), or that it is no picture.
Prompt unreadablePicture(const QString &path, const QString &reason)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Bild einfügen");
    prompt.text = !reason.isEmpty() ? reason
                                    : u"Die Datei \"" + QDir::toNativeSeparators(path)
                                          + u"\" ist kein lesbares Bild.\r\nBitte eine Bilddatei (JPG, GIF, BMP oder PNG) wählen.";
    prompt.icon = Prompt::Icon::Exclamation;
    return prompt;
}

} // namespace

CoverSheetDesigns::CoverSheetDesigns(AppContext &ctx, QWidget &window, RichTextEditor &toc1,
                                     std::function<void(int)> command)
    : QObject(&window)
    , m_ctx(ctx)
    , m_window(window)
    , m_toc1(toc1)
    , m_command(std::move(command))
{
    m_panel = new QFrame(&window);
    m_panel->setObjectName(QStringLiteral("LichtbildDesignPicture"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);

    m_designOptions = new QFrame(m_panel);
    m_designOptions->setObjectName(QStringLiteral("DruckenDeckblattPicture"));
    auto *designs = new QVBoxLayout(m_designOptions);
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(QStringLiteral("Design %1").arg(i + 1), m_designOptions);
        o->setObjectName(QStringLiteral("DeckblattDesign%1Option").arg(i + 1));
        designs->addWidget(o);
        m_design[i] = o;
        const int design = i + 1;
        connect(o, &QRadioButton::clicked, this, [this, design] { showDesign(design); });
    }
    // The miniature of the chosen design, the whole page however small, beside the main editor
    // under the designs: over the editor it would hide the page being edited.
    m_toc2 = new RichTextEditor(m_designOptions);
    m_toc2->setObjectName(QStringLiteral("Toc2"));
    m_toc2->setReadOnly(true);
    m_toc2->setZoomFollowsWidth();
    m_toc2->setFixedSize(Twips::toPixels(3300), Twips::toPixels(4500));
    designs->addWidget(m_toc2);
    m_toc2->hide();
    layout->addWidget(m_designOptions);

    m_photo = new QPushButton(QStringLiteral("Lichtbild einfügen"), m_panel);
    m_photo->setObjectName(QStringLiteral("BildEinfuegenButton"));
    connect(m_photo, &QPushButton::clicked, this, [this] { insertPhoto(); });
    layout->addWidget(m_photo);
    m_alignment = new QFrame(m_panel);
    m_alignment->setObjectName(QStringLiteral("LichtbildHintergrundPicture"));
    auto *align = new QVBoxLayout(m_alignment);
    const QString captions[] = {QStringLiteral("links"), QStringLiteral("Mitte"), QStringLiteral("rechts")};
    for (int i = 0; i < 3; ++i) {
        m_align[i] = new QRadioButton(captions[i], m_alignment);
        m_align[i]->setObjectName(QStringLiteral("BildAusrichtungOption_%1").arg(i));
        align->addWidget(m_align[i]);
    }
    m_align[2]->setChecked(true);
    layout->addWidget(m_alignment);
    m_signature = new QPushButton(QStringLiteral("Unterschrift einfügen"), m_panel);
    m_signature->setObjectName(QStringLiteral("UnterschriftEinfuegenButton"));
    m_signature->setToolTip(QStringLiteral("Digitale Unterschrift als Bild einfügen"));
    connect(m_signature, &QPushButton::clicked, this, [this] { insertSignature(); });
    layout->addWidget(m_signature);

    QtTimerSource qtTimers;
    m_timer = m_ctx.timers ? m_ctx.timers->create(QStringLiteral("DeckblattTOCTimer"))
                           : qtTimers.create(QStringLiteral("DeckblattTOCTimer"));
    m_timer->onTimeout = [this] { timerTick(); };

    connect(&m_toc1, &RichTextEditor::keyPressed, this, [this](int, Qt::KeyboardModifiers) { restartTimer(); });
    connect(&m_toc1, &RichTextEditor::mouseReleased, this, [this](Qt::MouseButton, int, int) { restartTimer(); });
}

CoverSheetDesigns::~CoverSheetDesigns() = default;

bool CoverSheetDesigns::coverSheetShown() const
{
    return m_ctx.state.app.handOver.AusgabeDeckblattAktiv != 0;
}

QString CoverSheetDesigns::chosenFile() const
{
    return Files::designFile(m_ctx.paths(), Files::chosenDesign(m_ctx.state.benutzerCfg));
}

void CoverSheetDesigns::refresh()
{
    const ApplicationState &a = m_ctx.state.app;
    const int kind = OutputDocuments::currentKind(a);
    const bool english = a.outputLanguage.AusgabeSprache == u"EN";
    const bool cover = kind == DocumentKind::Deckblatt;
    m_designOptions->setVisible(cover);
    m_photo->setVisible(!english && (cover || kind == DocumentKind::Lebenslauf));
    m_alignment->setVisible(m_photo->isVisibleTo(&m_window));
    m_signature->setVisible(!english && (kind == DocumentKind::Lebenslauf || kind == DocumentKind::Anschreiben));
    if (!cover) {
        m_toc2->hide();
        m_timer->stop();
    }
}

void CoverSheetDesigns::documentLoaded()
{
    refresh();
    if (!coverSheetShown())
        return;
    const int design = Files::chosenDesign(m_ctx.state.benutzerCfg);
    m_design[design - 1]->setChecked(true);
    if (design == 3)
        drawDesign3Lines();
    offerDesignAlignment();
    m_toc2->loadFile(chosenFile());
    m_toc2->show();
}

void CoverSheetDesigns::showDesign(int design)
{
    // Edits of the design shown so far that the timer has not kept yet go into its file first.
    if (timerActive())
        timerTick();
    BenutzerCfg &cfg = m_ctx.state.benutzerCfg;
    Files::choose(cfg, design);
    // The colour options show the current scheme; nothing is recoloured here.
    const char *colours[] = {"FarbeOptionGrau", "FarbeOptionBlau", "FarbeOptionGruen", "FarbeOptionRot",
                             "FarbeOptionGelb", "FarbeIndividuellOption"};
    for (int i = 0; i < 6; ++i) {
        if (auto *o = m_window.findChild<QRadioButton *>(QString::fromLatin1(colours[i])))
            o->setChecked(i == cfg.FarbSchema);
    }
    // Design 3 has no shading: its separation and colour choices go.
    for (const char *name : {"LabelTrennung", "OptionMitSchattierung", "OptionMitLinien", "OptionOhneLinien", "FarbePicture"}) {
        if (auto *w = m_window.findChild<QWidget *>(QString::fromLatin1(name)))
            w->setVisible(design != 3);
    }
    const QString file = chosenFile();
    m_toc1.loadFile(file);
    m_toc2->loadFile(file);
    if (design == 3)
        drawDesign3Lines();
    offerDesignAlignment();
}

void CoverSheetDesigns::offerDesignAlignment()
{
    // The photo is offered the alignment of its line in the design: centred over a centred
    // block, else right.
    const QTextCursor marker = m_toc1.document().body()->find(QString::fromUtf16(Files::LichtbildMarke));
    if (marker.isNull())
        return;
    const bool centred = (marker.block().blockFormat().alignment() & Qt::AlignHCenter) != 0;
    m_align[centred ? 1 : 2]->setChecked(true);
}

void CoverSheetDesigns::drawDesign3Lines()
{
    qint16 &drawn = m_ctx.state.app.handOver.Design3LinienGezeichnetFlag;
    if (drawn != 0)
        return;
    // The lines keep clear of the title block wherever the address above pushes it.
    int upperEnd = kUpperLine[1];
    int lowerStart = kLowerLine[0];
    if (const std::optional<Span> title = titleBlock(m_toc1.document())) {
        upperEnd = std::min(upperEnd, title->top - kTitleGap);
        lowerStart = std::max(lowerStart, title->bottom + kTitleGap);
    }
    if (upperEnd > kUpperLine[0]) {
        m_toc1.setCaretPosition(1);
        m_toc1.insertLineObject(kLineX, kUpperLine[0], kLineX, upperEnd);
    }
    if (lowerStart < kLowerLine[1]) {
        m_toc1.setCaretPosition(1);
        m_toc1.insertLineObject(kLineX, lowerStart, kLineX, kLowerLine[1]);
    }
    drawn = 1;
}

void CoverSheetDesigns::restartTimer()
{
    if (!coverSheetShown())
        return;
    m_timer->stop();
    m_timer->start(1500);
}

bool CoverSheetDesigns::timerActive() const
{
    return m_timer->isActive();
}

void CoverSheetDesigns::timerTick()
{
    m_timer->stop();
    if (!coverSheetShown())
        return;
    const QString file = chosenFile();
    if (m_toc1.saveFile(file))
        m_toc2->loadFile(file);
}

QString CoverSheetDesigns::choosePicture(const QString &caption)
{
    FileDialogs::Request request;
    request.caption = caption;
    request.folder = FileDialogs::picturesFolder();
    request.filter = QStringLiteral("Bilder (*.jpg;*.gif;*.bmp;*.png)|*.jpg;*.gif;*.bmp;*.png|alle (*.*)|*.*");
    return m_ctx.fileDialogs.openFile(request);
}

int CoverSheetDesigns::alignmentCommand() const
{
    if (m_align[0]->isChecked())
        return kAlignLeft;
    if (m_align[1]->isChecked())
        return kAlignCentre;
    return kAlignRight;
}

bool CoverSheetDesigns::insertPicture(int widthPixels, const QString &path, const QSize &pixels)
{
    const Expected<int, RichTextError> id = m_toc1.insertPictureFile(path);
    if (!id) {
        m_ctx.asker.ask(unreadablePicture(path, richTextErrorText(id.error())));
        return false;
    }
    const QSize size = Files::shownSize(pixels, widthPixels);
    m_toc1.setPictureSize(*id, size.width(), size.height());
    return true;
}

std::optional<QSize> CoverSheetDesigns::readablePicture(const QString &path)
{
    const Expected<QSize, RichTextError> pixels = Files::pictureSize(path);
    // A file that is no picture is told to choose one; one that cannot be read says why.
    if (!pixels)
        m_ctx.asker.ask(unreadablePicture(
            path, pixels.error().code == RichTextError::Code::NotPicture ? QString() : richTextErrorText(pixels.error())));
    return pixels;
}

namespace {

// The position of the photo's marker in the cover sheet's body; in a sheet saved for the
// recipient, which lacks it, that of the photo there; -1 without either.
int markerPosition(const RichDocument &document)
{
    const QTextCursor found = document.body()->find(QString::fromUtf16(Files::LichtbildMarke));
    if (!found.isNull())
        return found.selectionStart();
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().position();
        }
    }
    return -1;
}

// Height in twips of the laid-out paragraph.
int heightOf(const QTextBlock &block)
{
    const QRectF rect = block.document()->documentLayout()->blockBoundingRect(block);
    return RichDocument::layoutToTwips(rect.bottom()) - RichDocument::layoutToTwips(rect.top());
}

bool isEmptyParagraph(const QTextBlock &block)
{
    return block.length() <= 1 && !block.textList();
}

} // namespace

void CoverSheetDesigns::makeRoomForPhoto(int marker, int lineHeight)
{
    // The design keeps empty lines below the photo's marker for the photo: as many of them as
    // the photo is taller than the marker's line go, so that the sheet keeps its page and what
    // follows stands where it stood. The last empty line above each text or bar stays: a title
    // never moves up against the bar above it.
    const QTextDocument *body = m_toc1.document().body();
    const QTextBlock photoLine = body->findBlock(marker);
    int room = heightOf(photoLine) - lineHeight;
    QList<QPair<int, int>> ranges;
    for (QTextBlock block = photoLine.next(); block.isValid() && room > 0; block = block.next()) {
        if (!isEmptyParagraph(block) || !block.next().isValid() || !isEmptyParagraph(block.next()))
            continue;
        const int height = heightOf(block);
        if (height > room)
            break;
        room -= height;
        ranges.append({block.position() - 1, block.position()});
    }
    // From the last, so that the positions before stay valid.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it)
        m_toc1.removeRange(it->first, it->second);
}

void CoverSheetDesigns::endLineAtMarker(int marker)
{
    // What stands around the photo on the marker's line is blanks and tabs (and what is left of
    // the hidden placeholder): word processors let trailing blanks hang past an aligned line's
    // edge, our layout counts them, and a tab in front of a centred photo moves it off the
    // middle; without them the photo stands at the same place in both.
    const QTextBlock line = m_toc1.document().body()->findBlock(marker);
    const QString text = line.text();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end < text.size())
        m_toc1.removeRange(line.position() + int(end), line.position() + int(text.size()));
    qsizetype start = 0;
    while (start < end && text.at(start).isSpace())
        ++start;
    if (start > 0)
        m_toc1.removeRange(line.position(), line.position() + int(start));
}

bool CoverSheetDesigns::insertPhoto()
{
    // A cancelled dialog keeps the photo chosen before; a file that cannot be taken changes
    // nothing: the picture is read before the document or the record changes.
    const QString path = choosePicture(QStringLiteral("Lichtbild einfügen"));
    if (path.isEmpty())
        return false;
    const std::optional<QSize> pixels = readablePicture(path);
    if (!pixels)
        return false;
    ApplicationState &a = m_ctx.state.app;
    const int kind = OutputDocuments::currentKind(a);
    if (kind == DocumentKind::Deckblatt) {
        const QString file = chosenFile();
        if (!m_toc1.saveFile(file) || !Files::removePhotoPlaceholder(file) || !m_toc1.loadFile(file))
            return false;
        // The picture goes on the marker's line, in front of the marker.
        const int marker = markerPosition(m_toc1.document());
        const int at = std::max(0, marker);
        const int lineHeight = heightOf(m_toc1.document().body()->findBlock(at));
        m_toc1.setCaretPosition(at + 1);
        m_command(alignmentCommand());
        if (!insertPicture(kPhotoWidth, path, *pixels))
            return false;
        if (marker >= 0) {
            makeRoomForPhoto(at, lineHeight);
            endLineAtMarker(at);
        }
        m_ctx.state.record.BildPfadUndName = path;
        a.output.TextGeaendertFlag = -1;
        if (m_toc1.saveFile(file))
            m_toc2->loadFile(file);
        return true;
    }
    if (kind == DocumentKind::Lebenslauf) {
        m_toc1.setCaretPosition(1);
        m_command(alignmentCommand());
        m_toc1.setCaretPosition(1);
        if (!insertPicture(kPhotoWidth, path, *pixels))
            return false;
        m_ctx.state.record.BildPfadUndName = path;
        a.output.TextGeaendertFlag = -1;
        m_toc1.setCaretPosition(2);
        m_toc1.insertText(QStringLiteral("\r\n"));
        m_command(kAlignCentre);
        return true;
    }
    return false;
}

namespace {

// The letter's greeting paragraph, the last one of the text; invalid when there is none.
QTextBlock greetingOf(const RichDocument &document)
{
    for (QTextBlock block = document.body()->lastBlock(); block.isValid(); block = block.previous()) {
        if (LetterGreetings::isGreeting(block.text()))
            return block;
    }
    return {};
}

} // namespace

bool CoverSheetDesigns::insertSignature()
{
    const QString path = choosePicture(QStringLiteral("Unterschrift einfügen"));
    if (path.isEmpty())
        return false;
    const std::optional<QSize> pixels = readablePicture(path);
    if (!pixels)
        return false;
    ProgramState &s = m_ctx.state;
    const bool letter = OutputDocuments::currentKind(s.app) == DocumentKind::Anschreiben;
    const QTextBlock greeting = letter ? greetingOf(m_toc1.document()) : QTextBlock();
    const bool underGreeting = greeting.isValid();
    const int pages = m_toc1.pageCount();
    if (underGreeting) {
        // Under the greeting, where the letter generator puts the signature: in the empty line
        // below it, or in a new one.
        const QTextBlock below = greeting.next();
        if (below.isValid() && below.length() <= 1) {
            m_toc1.setCaretPosition(below.position() + 1);
        } else {
            m_toc1.setCaretPosition(greeting.position() + greeting.length());
            m_toc1.insertText(QStringLiteral("\r\n"));
        }
    } else {
        // The CV's, or a letter's whose greeting is gone: a new last line.
        m_toc1.setCaretPosition(m_toc1.plainText().size() + 1);
        m_toc1.insertText(QStringLiteral("\r\n"));
    }
    if (!insertPicture(kSignatureWidth, path, *pixels))
        return false;
    if (underGreeting) {
        // The picture stands in the space for the signature: where it takes the letter's end
        // onto another page, the empty lines below it give way, down to one above the rule, as a
        // typesetter keeps the letter to its pages.
        // Tried on a copy first: the lines go only where their going brings the pages back.
        const auto spare = [](const RichDocument &document) { // the empty lines that may go, one left
            int count = 0;
            QTextBlock below = greetingOf(document).next().next();
            for (; below.isValid() && below.length() <= 1 && below.next().isValid() && below.next().length() <= 1;
                 below = below.next())
                ++count;
            return count;
        };
        int going = 0;
        if (m_toc1.pageCount() > pages) {
            RichDocument trial;
            if (trial.setRtf(m_toc1.document().toRtf())) {
                const int most = spare(trial);
                while (going < most && trial.layoutPages() > pages) {
                    const QTextBlock below = greetingOf(trial).next().next();
                    QTextCursor cursor(below);
                    cursor.deleteChar();
                    trial.keepWithNext();
                    ++going;
                }
                if (trial.layoutPages() > pages)
                    going = 0;
            }
        }
        for (int i = 0; i < going; ++i) {
            const QTextBlock below = greetingOf(m_toc1.document()).next().next();
            m_toc1.removeRange(below.position(), below.position() + 1);
        }
    } else {
        // The last line of text above (the CV's place and date) stays on the signature's page,
        // with the empty lines between: no page holds the signature alone.
        const QTextBlock signature = m_toc1.document().body()->lastBlock();
        QTextBlock text = signature.previous();
        while (text.isValid() && text.text().trimmed().isEmpty())
            text = text.previous();
        if (text.isValid())
            m_toc1.keepWithNext(text.position(), signature.position());
    }
    s.record.UnterschriftPfadUndName = path;
    s.UnterschriftVorhandenFlag = -1;
    // The letter made again (by its options) keeps the signature the user put in.
    if (letter)
        s.UnterschriftAnschreibenAktivFlag = -1;
    s.app.output.TextGeaendertFlag = -1;
    if (!underGreeting)
        m_toc1.setCaretPosition(m_toc1.plainText().size() + 1);
    Q_EMIT signatureInserted();
    return true;
}

} // namespace kd
