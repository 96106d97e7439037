/*
 * Builds the panel from which the user picks a page background and passes the choice to the editor
 * as a watermark. A category button opens a grid of thumbnails, and a click on one applies that
 * numbered picture; the other route is a picture file of the user's own, with options for size and
 * wash-out. The routes share the picture path, the design flags and a change counter in the
 * application state, where the path and the "design changed" flag decide whether the own-picture
 * route opens a dialog or applies the current file again. An event filter on the gallery and its
 * buttons moves a highlight frame to the thumbnail under the mouse.
 */
#include "output/ui/BackgroundGallery.h"

#include "output/DesignPictures.h"
#include "session/ui/FlowLayout.h"
#include "output/OutputDocuments.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/DocumentOutput.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// The key serves both as the button's object name and as the word pressCategory looks for, so
// changing one changes what callers must pass.
struct Category
{
    const char16_t *key;
    const char16_t *caption;
};

// The order is fixed: entry c - 1 belongs to category c, and the category is the hundreds part of
// a picture number. There must be at least DesignPictures::Categories entries, since the
// constructor indexes the array up to that count.
const Category kCategories[] = {{u"btnGrau", u" grau "},     {u"btnBlau", u" blau "}, {u"btnGruen", u" grün "},
                                {u"btnOrange", u" orange "}, {u"btnGelb", u" gelb "}, {u"btnMix", u" mix "}};

const QSize kThumb(40, 57);

// The design number of every kind the window shows.
qint16 *designNumber(ApplicationState &a, int kind)
{
    // The result is a pointer so that recordNumber can write through it. It is null for any other
    // kind, so a caller that passes further kinds has to test it.
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return &a.handOver.DesignNummerLebenslauf;
    case DocumentKind::Anschreiben:
        return &a.handOver.DesignNummerAnschreiben;
    case DocumentKind::DritteSeite:
        return &a.handOver.DesignNummerDritteSeite;
    case DocumentKind::Deckblatt:
        return &a.handOver.DesignNummerDeckblatt;
    default:
        return nullptr;
    }
}

// The button is returned unconnected. Both bars use the same button name, so the constructor looks
// it up inside each bar and not in the whole gallery.
QToolBar *deleteBar(const QString &name, QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    auto *b = new QToolButton(bar);
    b->setObjectName(QStringLiteral("btnLoeschen"));
    b->setText(QStringLiteral("✕"));
    b->setToolTip(QStringLiteral("Hintergrundbild löschen"));
    bar->addWidget(b);
    return bar;
}

} // namespace

// The editor is kept as a plain pointer and used on later clicks, so it must stay valid as long as
// the gallery does. The shown kind is a callback because the document can change while the gallery
// is open.
BackgroundGallery::BackgroundGallery(AppContext &ctx, RichTextEditor *editor, std::function<int()> shownKind,
                                     QWidget *parent)
    : QFrame(parent)
    , m_ctx(ctx)
    , m_editor(editor)
    , m_shownKind(std::move(shownKind))
{
    setObjectName(QStringLiteral("HintergrundAusListeWaehlenPicture"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The own picture and the small delete button of the design panel.
    auto *ownRow = new QHBoxLayout;
    auto *own = new QToolBar(this);
    own->setObjectName(QStringLiteral("HintergrundEinfuegenButton"));
    auto *ownButton = new QToolButton(own);
    ownButton->setObjectName(QStringLiteral("btnEigenesBildEinfuegen"));
    ownButton->setText(QStringLiteral("Eigenes Hintergrundbild einfügen"));
    own->addWidget(ownButton);
    connect(ownButton, &QToolButton::clicked, this, [this] { ownPicture(); });
    ownRow->addWidget(own, 1);
    QToolBar *delete0 = deleteBar(QStringLiteral("HintergrundLoeschenCoolbar_0"), this);
    ownRow->addWidget(delete0);
    layout->addLayout(ownRow);

    m_stretch = new QCheckBox(QStringLiteral("Größe an Seite anpassen (andernfalls Originalgröße)"), this);
    m_stretch->setObjectName(QStringLiteral("WasserzeichenStretchCheck"));
    m_stretch->setChecked(true);
    m_washOut = new QCheckBox(QStringLiteral("als Wasserzeichen (verschwommen)"), this);
    m_washOut->setObjectName(QStringLiteral("WasserzeichenCheck"));
    for (QCheckBox *box : {m_stretch, m_washOut}) {
        // The options concern only an own picture and stay hidden until one has been chosen.
        box->hide();
        layout->addWidget(box);
        // The options apply the current picture again as they now stand.
        connect(box, &QCheckBox::clicked, this, [this] {
            // The flag has to be set before the call: with -1 and a stored path ownPicture skips
            // its dialog and applies that picture with the new options.
            m_ctx.state.app.handOver.DesignGeaendertFlag = -1;
            ownPicture();
        });
    }

    // The category bar with the gallery's own delete button.
    auto *barRow = new QHBoxLayout;
    // The categories wrap onto a second row where the design panel is narrow: none hides behind
    // an extension button.
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("Coolbar3"));
    auto *barLayout = new FlowLayout(m_bar, 0, 0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QToolButton(m_bar);
    label->setObjectName(QStringLiteral("btn0"));
    label->setText(QStringLiteral("Designs:  "));
    label->setEnabled(false);
    label->setAutoRaise(true);
    barLayout->addWidget(label);
    m_barGroup = new QButtonGroup(this);
    // An exclusive group would not let its checked button be unchecked, and collapse needs all of
    // them off. showCategory therefore keeps the single selection itself.
    m_barGroup->setExclusive(false);
    for (int c = 1; c <= DesignPictures::Categories; ++c) {
        auto *b = new QToolButton(m_bar);
        b->setObjectName(QString::fromUtf16(kCategories[c - 1].key));
        b->setText(QString::fromUtf16(kCategories[c - 1].caption));
        b->setCheckable(true);
        b->setAutoRaise(true);
        // The id is the category number, which showCategory compares to find the button to check.
        m_barGroup->addButton(b, c);
        barLayout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, c] { showCategory(c); });
    }
    barRow->addWidget(m_bar, 1);
    QToolBar *delete1 = deleteBar(QStringLiteral("HintergrundLoeschenCoolbar_1"), this);
    barRow->addWidget(delete1);
    layout->addLayout(barRow);
    // The small buttons remove the background as code does: path, numbers and the saved state
    // stay.
    for (QToolBar *bar : {delete0, delete1}) {
        connect(bar->findChild<QToolButton *>(QStringLiteral("btnLoeschen")), &QToolButton::clicked, this,
                [this] { removeBackground(); });
    }

    for (int c = 1; c <= DesignPictures::Categories; ++c) {
        m_panels[c - 1] = buildCategory(c);
        m_panels[c - 1]->hide();
        layout->addWidget(m_panels[c - 1]);
    }
    // The gallery filters its own events too, so that leaving it reaches eventFilter and hides the
    // highlight.
    installEventFilter(this);
}

QWidget *BackgroundGallery::buildCategory(int category)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(u"HintergrundPicture_" + QString::number(category));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(6);
    for (int p = 1; p <= DesignPictures::PerCategory; ++p) {
        // Picture 5 of category 3 is number 305. The object name carries this number, and both
        // showCategory and eventFilter depend on that form.
        const int n = category * 100 + p;
        auto *thumb = new QToolButton(panel);
        thumb->setObjectName(u"DesignImage_" + QString::number(n));
        thumb->setIconSize(kThumb);
        thumb->setAutoRaise(true);
        thumb->setToolTip(QString::number(n));
        thumb->installEventFilter(this);
        // The lambda holds a reference to the output state, not a copy, so the state has to
        // outlive the button.
        OutputState &o = m_ctx.state.app.output;
        connect(thumb, &QToolButton::pressed, this, [&o] { o.DesignNichtGespeichertFlag = -1; });
        connect(thumb, &QToolButton::clicked, this, [this, n] { applyPicture(n); });
        // Six thumbnails go in a row: p = 8 lands in row 1, column 1, counted from 0.
        grid->addWidget(thumb, (p - 1) / 6, (p - 1) % 6);
    }
    auto *remove = new QPushButton(QStringLiteral("Hintergrundbild löschen"), panel);
    remove->setObjectName(u"HintergrundbildLoeschenCommand_" + QString::number(category - 1));
    remove->installEventFilter(this);
    // A press with the mouse also forgets the picture; a click from code only removes it.
    connect(remove, &QPushButton::pressed, this, [this] {
        ApplicationState &a = m_ctx.state.app;
        a.output.DesignNichtGespeichertFlag = -1;
        a.handOver.HintergrundBildPfad.clear();
        // The number 0 stands for no design picture. The press signal comes before the click
        // signal, so path and number are cleared before the watermark goes.
        recordNumber(0);
    });
    connect(remove, &QPushButton::clicked, this, [this] { removeBackground(); });
    // Row 3 lies below the thumbnails as long as a category has at most 18 of them, which fill
    // rows 0 to 2.
    grid->addWidget(remove, 3, 0, 1, 6);

    // The frame is in no layout, because eventFilter places it by hand. As a child of the panel it
    // shares the thumbnails' coordinates, so their geometry can be used directly.
    auto *frame = new QFrame(panel);
    frame->setObjectName(u"PictureHintergrundLabel_" + QString::number(category));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    frame->setStyleSheet(QStringLiteral("color: #3a6fb0;"));
    // The frame is raised above the thumbnail it surrounds. Without this attribute it would take
    // the clicks meant for the picture.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    m_frames[category - 1] = frame;
    return panel;
}

QString BackgroundGallery::pictureFolder() const
{
    return m_ctx.paths().programmDatenOrdner() + u"images/";
}

// A key that matches no category changes nothing; the open panel stays open.
void BackgroundGallery::pressCategory(const QString &key)
{
    for (int c = 1; c <= DesignPictures::Categories; ++c) {
        if (key == QString::fromUtf16(kCategories[c - 1].key))
            showCategory(c);
    }
}

void BackgroundGallery::collapse()
{
    m_collapsed = true;
    for (QAbstractButton *b : m_barGroup->buttons())
        b->setChecked(false);
    for (QWidget *panel : m_panels)
        panel->hide();
    hideFrames();
}

void BackgroundGallery::restore()
{
    m_collapsed = false;
    pressCategory(QStringLiteral("btnGrau"));
}

void BackgroundGallery::showCategory(int category)
{
    m_collapsed = false;
    // A click has already toggled the checkable button. Setting every state again keeps the button
    // of an open category checked when it is clicked a second time.
    for (QAbstractButton *b : m_barGroup->buttons())
        b->setChecked(m_barGroup->id(b) == category);
    for (QWidget *panel : m_panels)
        panel->hide();
    // The test stands after the hiding, so a number out of range closes all panels and unchecks
    // all buttons. It also guards the index into m_panels below.
    if (category < 1 || category > DesignPictures::Categories)
        return;
    // Read from the files on every click; a picture that cannot be read keeps its thumbnail.
    const QString folder = pictureFolder();
    for (int p = 1; p <= DesignPictures::PerCategory; ++p) {
        const int n = category * 100 + p;
        // A file that cannot be provided becomes an empty path, which loads as a null pixmap and
        // is skipped like an unreadable one.
        const QString path = DesignPictures::ensureFile(folder, n).value_or(QString());
        const QPixmap pixmap(path);
        if (pixmap.isNull())
            continue;
        if (auto *thumb = m_panels[category - 1]->findChild<QToolButton *>(u"DesignImage_" + QString::number(n)))
            thumb->setIcon(QIcon(pixmap.scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    m_panels[category - 1]->show();
}

// Gives the number to each document kind whose current flag is set, so one choice can reach
// several documents at once. A kind without a flag is passed over.
void BackgroundGallery::recordNumber(int DesignNummer)
{
    ApplicationState &a = m_ctx.state.app;
    for (int kind : {DocumentKind::Lebenslauf, DocumentKind::Anschreiben, DocumentKind::DritteSeite,
                     DocumentKind::Deckblatt}) {
        const qint16 *flag = OutputDocuments::currentFlag(a, kind);
        // The dereference below is valid because the loop names exactly the four kinds for which
        // designNumber returns a pointer.
        if (flag && *flag != 0)
            *designNumber(a, kind) = qint16(DesignNummer);
    }
}

void BackgroundGallery::applyPicture(int DesignNummer)
{
    ApplicationState &a = m_ctx.state.app;
    m_stretch->hide();
    m_washOut->hide();
    // A picture that cannot be made or read changes nothing.
    const QString path = DesignPictures::ensureFile(pictureFolder(), DesignNummer).value_or(QString());
    // The editor gets the picture before any state is written, so path, number and flags keep
    // describing the old background when it refuses the new one.
    if (path.isEmpty() || !m_editor->setWatermarkFile(path, false))
        return;
    a.handOver.HintergrundBildPfad = path;
    recordNumber(DesignNummer);
    // Back at 0, the flag makes the next click on the own-picture button open the dialog instead
    // of applying this design picture again.
    a.handOver.DesignGeaendertFlag = 0;
    // The counter runs from 1 to 32767 and then starts again at 1, because 32768 does not fit into
    // a qint16.
    a.handOver.HintergrundBildID = qint16(a.handOver.HintergrundBildID < 32767 ? a.handOver.HintergrundBildID + 1 : 1);
    if (m_shownKind() == DocumentKind::Deckblatt) {
        // The chosen cover-sheet design keeps its background when the designs are switched.
        const BenutzerCfg &cfg = m_ctx.state.benutzerCfg;
        // The flag of the second design is tested before that of the third, and the first design
        // is the fallback when neither is 1. The file is written after the watermark was set, so
        // that the saved RTF contains it.
        const Paths::TempDocument file = cfg.DeckblattDesign2Flag == 1   ? Paths::TempDocument::DeckblattTMP2
                                         : cfg.DeckblattDesign3Flag == 1 ? Paths::TempDocument::DeckblattTMP3
                                                                         : Paths::TempDocument::DeckblattTMP1;
        (void)AtomicFile::write(m_ctx.paths().tempDocument(file), m_editor->rtfText());
    }
}

// Only the view changes here. The stored path survives, so a caller that wants the picture
// forgotten has to clear it separately, as the panel's remove button does on its press.
void BackgroundGallery::removeBackground()
{
    m_editor->clearWatermark();
    m_stretch->hide();
    m_washOut->hide();
}

// Serves both the button and the two options. The button normally finds the flag at 0 and asks for
// a file; an option sets it to -1 first, and the dialog is skipped if a path is stored.
void BackgroundGallery::ownPicture()
{
    ApplicationState &a = m_ctx.state.app;
    // Without a picture to apply again, the user is asked for one.
    if (a.handOver.DesignGeaendertFlag == 0 || a.handOver.HintergrundBildPfad.isEmpty()) {
        FileDialogs::Request request;
        request.caption = QStringLiteral("Eigenes Hintergrundbild einfügen");
        request.folder = FileDialogs::picturesFolder();
        request.filter = QStringLiteral("Bilder (*.jpg;*.gif;*.bmp;*.png)|*.jpg;*.gif;*.bmp;*.png|alle (*.*)|*.*");
        const QString chosen = m_ctx.fileDialogs.openFile(request);
        // A cancelled dialog keeps the picture there was.
        if (chosen.isEmpty())
            return;
        // Refused before anything opens it: a named pipe would keep the window waiting.
        if (const auto regular = AtomicFile::isRegularFile(chosen); !regular) {
            refuse(chosen, fileErrorText(regular.error()));
            return;
        }
        a.handOver.HintergrundBildPfad = chosen;
        a.output.DesignNichtGespeichertFlag = -1;
        m_stretch->setEnabled(true);
        m_washOut->setEnabled(true);
        m_stretch->show();
        m_washOut->show();
        // An own picture belongs to no category, so the open panel closes and no category button
        // stays checked.
        collapse();
    }
    // The request to apply the picture again is used up here. If the flag stayed at -1, the next
    // click on the button would reuse the old file instead of asking.
    a.handOver.DesignGeaendertFlag = 0;
    if (a.handOver.HintergrundBildPfad.isEmpty())
        return;
    // Once, on the text shown.
    int width = 0;
    int height = 0;
    // Width and height stay 0 while the picture is to fit the page. The file is checked again
    // because an option click arrives here without the dialog's check, and the file may have
    // changed since.
    if (!m_stretch->isChecked() && AtomicFile::isRegularFile(a.handOver.HintergrundBildPfad)) {
        const QSize size = QImageReader(a.handOver.HintergrundBildPfad).size();
        // The pixel size is scaled by 15 for the editor: 600 by 800 pixels are passed as 9000 by
        // 12000.
        width = size.width() * 15;
        height = size.height() * 15;
    }
    const RichTextDone set =
        m_editor->setWatermarkFile(a.handOver.HintergrundBildPfad, m_washOut->isChecked(), width, height);
    if (set) {
        // The counter moves only when the editor accepted the picture, with the same wrap to 1 as
        // in applyPicture.
        a.handOver.HintergrundBildID = qint16(a.handOver.HintergrundBildID < 32767 ? a.handOver.HintergrundBildID + 1 : 1);
        return;
    }
    refuse(a.handOver.HintergrundBildPfad, richTextErrorText(set.error()));
}

void BackgroundGallery::refuse(const QString &path, const QString &error)
{
    Prompt prompt;
    prompt.title = QStringLiteral("Hintergrundbild");
    prompt.text = u"Das Bild \"" + path + u"\" kann nicht als Hintergrund verwendet werden."
                  + (error.isEmpty() ? QString() : u"\r\n\r\n" + error);
    prompt.icon = Prompt::Icon::Exclamation;
    m_ctx.asker.ask(prompt);
}

void BackgroundGallery::hideFrames()
{
    for (QFrame *frame : m_frames)
        frame->hide();
}

// Watches the thumbnails, the remove buttons and the gallery itself, and passes each event on to
// the base class, so the buttons keep their normal behaviour.
bool BackgroundGallery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Leave) {
        hideFrames();
    } else if (event->type() == QEvent::Enter) {
        const QString name = watched->objectName();
        if (name.startsWith(u"DesignImage_")) {
            auto *thumb = static_cast<QWidget *>(watched);
            // The prefix "DesignImage_" is 12 characters long. "DesignImage_305" gives 305,
            // category 3 and frame index 2; a name without a valid number gives 0 and fails the
            // range test.
            const int category = name.mid(12).toInt() / 100;
            if (category >= 1 && category <= DesignPictures::Categories) {
                QFrame *frame = m_frames[category - 1];
                // The frame reaches 3 pixels beyond the thumbnail on each side. Each category has
                // one frame, so entering the next thumbnail moves it and nothing has to be hidden
                // first.
                frame->setGeometry(thumb->geometry().adjusted(-3, -3, 3, 3));
                frame->show();
                frame->raise();
            }
        } else if (name.startsWith(u"HintergrundbildLoeschenCommand_")) {
            hideFrames();
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kd
