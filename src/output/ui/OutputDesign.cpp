/*
 * Turns clicks on the separation and colour options into changes of the RTF text in the editor.
 * The click handlers work out a style and a colour entry and pass both to recolour(), which
 * exchanges the entries in the text's colour table. The hand-over state remembers which entries
 * the text holds now; recolour() searches for these and replaces them only after the editor has
 * taken the new text. The constructor also places the generation options and the background
 * gallery in the design panel, and activated() brings them up to date.
 */
#include "output/ui/OutputDesign.h"

#include "output/ColourScheme.h"
#include "output/OutputDocuments.h"
#include "output/ui/BackgroundGallery.h"
#include "output/ui/OutputOptionsPanel.h"
#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/DocumentOutput.h"

#include <QColorDialog>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// The position is the style number: selectedStyle() returns it and ColourScheme::OhneLinien is
// used as an index, so the order must match the constants in ColourScheme.
const char16_t *const kSeparation[] = {u"OptionMitSchattierung", u"OptionMitLinien", u"OptionOhneLinien"};
// The position is the scheme number. 0 is grey, which gets a table of its own in recolour(), and 5
// is the user's own colour.
const char16_t *const kColours[] = {u"FarbeOptionGrau", u"FarbeOptionBlau", u"FarbeOptionGruen",
                                    u"FarbeOptionRot", u"FarbeOptionGelb", u"FarbeIndividuellOption"};

} // namespace

// The design panel must already hold the options under the names above and `FarbePicture` with a
// layout, as the found controls are used at once. The panel's own layout must be a QVBoxLayout
// that ends with its stretch.
OutputDesign::OutputDesign(AppContext &ctx, Host host)
    : QObject(nullptr)
    , m_ctx(ctx)
    , m_host(std::move(host))
{
    m_chooseColour = [this](const QColor &initial) {
        return QColorDialog::getColor(initial, m_host.window, QStringLiteral("Farbe frei wählen"));
    };
    QFrame *panel = m_host.designPanel;
    // The press handlers keep this reference, so the session state has to outlive the options.
    OutputState &o = m_ctx.state.app.output;
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = panel->findChild<QRadioButton *>(QString::fromUtf16(kSeparation[i]));
        m_separation[i] = option;
        option->setEnabled(true);
        // The press only marks the design; the release (the click) changes it.
        connect(option, &QRadioButton::pressed, this, [&o] { o.DesignNichtGespeichertFlag = -1; });
        connect(option, &QRadioButton::clicked, this, [this, i] { separationChosen(i); });
    }
    m_colourPanel = panel->findChild<QWidget *>(QStringLiteral("FarbePicture"));
    // No colour can be chosen without a graphic separation, however the option was selected.
    connect(m_separation[ColourScheme::OhneLinien], &QRadioButton::toggled, this,
            [this](bool on) { m_colourPanel->setVisible(!on); });
    for (int i = 0; i < 6; ++i) {
        QRadioButton *option = panel->findChild<QRadioButton *>(QString::fromUtf16(kColours[i]));
        m_colours[i] = option;
        option->setEnabled(true);
        connect(option, &QRadioButton::pressed, this, [&o] { o.DesignNichtGespeichertFlag = -1; });
        // Bound to clicked and not to toggled: colourChosen() sets the check marks of all six
        // options itself, and toggled would call it again from there.
        connect(option, &QRadioButton::clicked, this, [this, i] { colourChosen(i); });
    }
    auto *free = new QPushButton(QStringLiteral("Farbe frei wählen"), m_colourPanel);
    free->setObjectName(QStringLiteral("FarbeCommand"));
    m_colourPanel->layout()->addWidget(free);
    connect(free, &QPushButton::clicked, this, [this] { FarbeCommandClick(); });

    // The generation options and the gallery below the colours, above the panel's stretch.
    auto *layout = qobject_cast<QVBoxLayout *>(panel->layout());
    // The options panel is built first and then told of the gallery, which it collapses and
    // restores around its own panels.
    m_options = new OutputOptionsPanel(ctx, m_host.window, m_host.editor, m_host.shownKind, m_host.pressOk,
                                       m_host.mayRegenerate);
    m_gallery = new BackgroundGallery(ctx, m_host.editor, m_host.shownKind);
    m_options->setGallery(m_gallery);
    // Each insertion goes before the last item. With five items the options take index 4 and push
    // the stretch to 5; then the gallery takes 5, so it stands below the options.
    layout->insertWidget(layout->count() - 1, m_options);
    layout->insertWidget(layout->count() - 1, m_gallery);
}

OutputDesign::~OutputDesign() = default;

// Shows the stored own colour, if there is one, and passes the document kind on to the options
// panel.
void OutputDesign::activated(int kind)
{
    const ProgramState &s = m_ctx.state;
    if (!s.benutzerCfg.FarbeintragIndividuell.isEmpty()) {
        showOwnColour(ColourScheme::fromFreieFarbe(s.benutzerCfg.FreieFarbe));
    }
    // Set here as well, because the toggled handler runs only when the option changes, not for a
    // state it already has.
    m_colourPanel->setVisible(selectedStyle() != ColourScheme::OhneLinien);
    m_options->activated(kind);
    m_gallery->pressCategory(QStringLiteral("btnGrau"));
}

void OutputDesign::takenOver()
{
    // isVisibleTo() asks whether the panel would show with its window, so it also answers
    // correctly while the window itself is hidden.
    if (m_host.designPanel->isVisibleTo(m_host.window))
        m_gallery->pressCategory(QStringLiteral("btnGrau"));
}

// The first checked option counts; with none checked the answer is 0, grey.
int OutputDesign::selectedScheme() const
{
    for (int i = 0; i < 6; ++i) {
        if (m_colours[i]->isChecked())
            return i;
    }
    return 0;
}

int OutputDesign::selectedStyle() const
{
    for (int i = 0; i < 3; ++i) {
        if (m_separation[i]->isChecked())
            return i;
    }
    return ColourScheme::MitSchattierung;
}

// The result may be empty, for scheme 5 until an own colour was chosen. colourChosen() then stops,
// while separationChosen() falls back to grey.
QString OutputDesign::schemeEntry(int scheme) const
{
    const ProgramState &s = m_ctx.state;
    if (scheme == 5)
        return s.benutzerCfg.FarbeintragIndividuell;
    return s.schemeEntries().value(scheme);
}

void OutputDesign::colourChosen(int scheme)
{
    // The options are no exclusive group: the chosen one is selected, the others not.
    for (int i = 0; i < 6; ++i)
        m_colours[i]->setChecked(i == scheme);
    // Stored before the entry is looked up, so the scheme is remembered even if it has no colour
    // and the text stays as it is.
    m_ctx.state.app.output.FarbSchemaAusgabe = qint16(scheme);
    const QString colour = schemeEntry(scheme);
    if (colour.isEmpty())
        return;
    recolour(false, selectedStyle(), colour, scheme == 0);
}

// Writes the style into the configuration of the documents in use, then switches the shown text to
// it. Unlike a colour choice it passes styleSwitch as true, so recolour() uses switchStyle() and
// not exchange().
void OutputDesign::separationChosen(int style)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    m_colourPanel->setVisible(style != ColourScheme::OhneLinien);
    // The style of every document the window shows.
    bool any = false;
    for (int kind : {DocumentKind::Lebenslauf, DocumentKind::Anschreiben, DocumentKind::DritteSeite,
                     DocumentKind::Deckblatt}) {
        // No flag for the kind, or a flag of 0, means that the document is not in use, and its
        // style stays.
        const qint16 *flag = OutputDocuments::currentFlag(a, kind);
        if (!flag || *flag == 0)
            continue;
        any = true;
        std::array<qint16 *, 3> flags = ColourScheme::styleFlags(s.benutzerCfg, kind);
        // Exactly one of the three flags is 1 afterwards: style 1 gives 0, 1, 0.
        for (int i = 0; i < 3; ++i)
            *flags[i] = i == style ? 1 : 0;
    }
    // With no document flagged, the style goes to the kind the window reports as shown, so the
    // choice is not lost.
    if (!any) {
        std::array<qint16 *, 3> flags = ColourScheme::styleFlags(s.benutzerCfg, m_host.shownKind());
        for (int i = 0; i < 3; ++i)
            *flags[i] = i == style ? 1 : 0;
    }
    QString colour = schemeEntry(selectedScheme());
    if (colour.isEmpty())
        colour = s.FarbeintragGrau;
    recolour(true, style, colour, false);
}

// Stores the chosen colour in two forms: FreieFarbe, from which activated() rebuilds the swatch,
// and FarbeintragIndividuell, the entry that goes into the text. Both must change together.
void OutputDesign::FarbeCommandClick()
{
    ProgramState &s = m_ctx.state;
    BenutzerCfg &cfg = s.benutzerCfg;
    const QColor preset = ColourScheme::dialogPreset(cfg.FarbSchema, m_host.window->palette().button().color(),
                                                     cfg.FreieFarbe);
    const QColor chosen = m_chooseColour ? m_chooseColour(preset) : QColor();
    // A cancelled dialog changes nothing.
    if (!chosen.isValid())
        return;
    cfg.FreieFarbe = ColourScheme::toFreieFarbe(chosen);
    cfg.FarbeintragIndividuell = ColourScheme::entry(chosen);
    cfg.FarbSchema = 5;
    s.app.output.FarbSchemaAusgabe = 5;
    showOwnColour(QColor(chosen.rgb()));
    for (int i = 0; i < 6; ++i)
        m_colours[i]->setChecked(i == 5);
    recolour(false, selectedStyle(), cfg.FarbeintragIndividuell, false);
}

void OutputDesign::showOwnColour(const QColor &colour)
{
    // The colour shows in a swatch beside the caption: a filled option would look chosen
    // beside the one that is.
    const int side = m_colours[5]->fontMetrics().height();
    QPixmap swatch(side, side);
    swatch.fill(colour);
    QPainter border(&swatch);
    border.setPen(m_colours[5]->palette().color(QPalette::WindowText));
    // A one-pixel pen draws drawRect() one pixel wider and higher than its rectangle, so the
    // rectangle is reduced by one: on a swatch of 16 pixels the lines lie at 0 and 15.
    border.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the icon is made from it.
    border.end();
    m_colours[5]->setIcon(QIcon(swatch));
    m_colours[5]->show();
}

// Works on a copy of the text and hands it to the editor only when the entries were exchanged.
// Returns true also when nothing had to change.
bool OutputDesign::recolour(bool styleSwitch, int style, const QString &colour, bool grey)
{
    ProgramState &s = m_ctx.state;
    ApplicationState &a = s.app;
    m_options->hideLetterOptions();
    a.handOver.DesignGeaendertFlag = -1;
    const int kind = m_host.shownKind();
    // These are the entries the text should hold now, copied before the change. After a switch
    // from blue to red the next call must look for red, which is why the end of this method stores
    // the new pair.
    const ColourScheme::Entries current{a.handOver.FarbeintragTrennlinienAktuell, a.handOver.FarbeintragSchattierungAktuell};
    const ColourScheme::Entries next = ColourScheme::forStyle(style, colour);
    const auto change = [&](QByteArray &text) {
        return styleSwitch ? ColourScheme::switchStyle(text, current, next)
                           : ColourScheme::exchange(text, current, next);
    };

    QByteArray text = m_host.editor->rtfText();
    ColourScheme::Result result = change(text);
    // This also runs when the entries were not found, so grey can succeed where another colour
    // ends in the message below. In that case the table starts from a fresh copy of the editor's
    // text.
    if (grey && result != ColourScheme::Result::Unchanged) {
        // The grey table puts the grey entries in whatever the table held before.
        if (std::optional<QByteArray> table = ColourScheme::greyTable(
                result == ColourScheme::Result::Changed ? text : m_host.editor->rtfText(), kind, style)) {
            text = *table;
            result = ColourScheme::Result::Changed;
        }
    }
    if (result == ColourScheme::Result::Unchanged)
        return true;
    if (result != ColourScheme::Result::Changed) {
        Prompt prompt;
        prompt.title = QStringLiteral("Design");
        prompt.text = QStringLiteral("Die Farben dieses Textes können nicht geändert werden, weil seine Farbtabelle "
                                     "die Farben des Designs nicht enthält.\r\n"
                                     "Mit \"Text neu laden\" wird der Text im gewählten Design neu erstellt.");
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
        return false;
    }
    // If the editor refuses the text, the remembered entries stay and still match what it shows.
    if (!m_host.editor->setRtf(text))
        return false;

    if (kind == DocumentKind::Deckblatt) {
        // The cover sheet's three designs change together; the shown one is the editor's text.
        const BenutzerCfg &cfg = s.benutzerCfg;
        // The flags are tested in order: design 2 comes before 3, and design 1 is taken when
        // neither flag is 1.
        const int shown = cfg.DeckblattDesign2Flag == 1 ? 2 : cfg.DeckblattDesign3Flag == 1 ? 3 : 1;
        const Paths::TempDocument files[] = {Paths::TempDocument::DeckblattTMP1, Paths::TempDocument::DeckblattTMP2,
                                             Paths::TempDocument::DeckblattTMP3};
        for (int d = 1; d <= 3; ++d) {
            const QString path = m_ctx.paths().tempDocument(files[d - 1]);
            // Scratch files of the designs not shown: a failed write shows in that design only.
            if (d == shown) {
                (void)AtomicFile::write(path, text);
                continue;
            }
            // A design file that cannot be read, or whose entries do not change, is left as it is.
            // The grey table is applied to the shown design only.
            std::optional<QByteArray> design = AtomicFile::read(path, RichDocument::MaxFileBytes);
            if (design && change(*design) == ColourScheme::Result::Changed)
                (void)AtomicFile::write(path, *design);
        }
    }
    a.handOver.FarbeintragTrennlinienAktuell = next.lines;
    a.handOver.FarbeintragSchattierungAktuell = next.shading;
    return true;
}

} // namespace kd
