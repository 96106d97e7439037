/*
 * Edits the sender and recipient of an application and turns them into six address lines, shown in
 * two small previews and printed from there. An edit goes from a box through boxEdited into the
 * record, then AdresseAusfuellenSub rebuilds the label texts and ZeilenPlatzierungSub sets which
 * lines show and where. Printing reads its texts back from the preview labels, so these must be up
 * to date before DruckenCommandClick. The layout follows from four flags, set by clicking a
 * preview and by the two size options. While m_filling is set, changes come from loading the
 * record and don't mark the application as changed.
 */
#include "output/ui/DruckenAdresseForm.h"

#include "record/Prompt.h"
#include "richtext/ui/Printing.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kd {

namespace {

using namespace EnvelopeLines;

const QColor kFocusColour(0xFF, 0xFF, 0xC0); // 0xC0FFFF in the BGR notation of the design

// `name` does three jobs: object name of the box, key in m_boxes and selector in field(). It has
// to match in all three places.
struct BoxInfo
{
    const char16_t *name;
    const char16_t *caption;
};

// In the order of the window, for the arrow keys.
const BoxInfo kSender[] = {{u"VornameBox", u"Vorname:"}, {u"NameBox", u"Nachname:"}, {u"StrasseBox", u"Straße:"},
                           {u"PostleitzahlBox", u"PLZ:"}, {u"WohnortBox", u"Ort:"}};
// AnredeBox is missing here because build() puts it into the name frame, which is hidden when
// there is no contact person.
const BoxInfo kRecipient[] = {{u"FirmennameBox", u"Firmenname:"}, {u"FirmenabteilungBox", u"Abteilung:"},
                              {u"FirmenstrasseBox", u"Straße:"}, {u"FirmenortBox", u"PLZ Ort:"}};

// Gives a reference into the record, so the same lookup serves for loading a box and for writing
// it back. The last return takes whatever name is left over: a new box without its own line here
// would write into Anrede.
QString &field(Bewerbungsdaten &r, QStringView box)
{
    if (box == u"VornameBox") return r.Vorname;
    if (box == u"NameBox") return r.NName;
    if (box == u"StrasseBox") return r.Strasse;
    if (box == u"PostleitzahlBox") return r.Postleitzahl;
    if (box == u"WohnortBox") return r.Wohnort;
    if (box == u"FirmennameBox") return r.Firmenname;
    if (box == u"FirmenabteilungBox") return r.FirmenAbteilung;
    if (box == u"FirmenstrasseBox") return r.Firmenstrasse;
    if (box == u"FirmenortBox") return r.Firmenort;
    return r.Anrede; // AnredeBox
}

// The index is shared by both label arrays, by the text arrays in AdresseAusfuellenSub and by the
// tops in ZeilenPlatzierungSub, so a change of order has to be made in all of them. build()
// appends the preview's suffix, which gives TXTFirma1 on the sheet and TXTFirma2 on the envelope.
const char16_t *kLineNames[] = {u"TXTAbsender", u"TXTFirma", u"TXTAbteilung", u"TXTAnsprechpartner", u"TXTStrasse",
                                u"TXTOrt"};

// A preview is the print made small: each line shows whole in its room, the long sender line
// in a smaller font than the others.
void showWhole(QLabel *line, const QString &text)
{
    line->setText(text);
    // Starts from the frame's font, not the label's own, so that a line shrunk for a long text
    // grows again once the text gets shorter.
    QFont font = line->parentWidget()->font();
    // Tries smaller sizes in half-point steps: from 9 points it goes 9, 8.5, 8 and so on down to
    // 6. If even the last size is too wide, the line keeps that size and is cut off by its label.
    for (qreal size = font.pointSizeF(); size >= 6; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= line->width() && metrics.height() <= line->height())
            break;
    }
    line->setFont(font);
}

} // namespace

DruckenAdresseForm::DruckenAdresseForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Kuvert-Beschriftung"))
{
    // The printer is chosen as for every print of the program, PDF included: without a default
    // printer there would be nothing to print on.
    m_printerSetup = [this](QPrinter &printer) { return Printing::choosePrinter(printer, this); };
    // Has to come before the lines below, which use the name frame, the size options and the marks
    // that it creates. Checking m_a4 runs its handler, which sets both size flags, and
    // choosePreview makes the sheet the first choice.
    build();
    ctx.windows.unload(UnloadLists::druckenAdresseFormLaden());
    m_nameFrame->setVisible(ctx.state.record.Ansprech == u"j");
    m_a4->setChecked(true);
    choosePreview(true);
    placeWhenShown(500, 400);
}

DruckenAdresseForm::~DruckenAdresseForm()
{
    // The child widgets are deleted later by the QWidget base, when the members of this class are
    // already gone, so their signals are cut here.
    detach();
}

// Runs from closing() and again from the destructor; a second run changes nothing. Nothing in this
// class unblocks the signals, so after it the boxes and options no longer write into the record.
void DruckenAdresseForm::detach()
{
    for (QLineEdit *edit : std::as_const(m_boxes)) {
        edit->blockSignals(true);
        edit->removeEventFilter(this);
    }
    for (QRadioButton *o : {m_ja, m_nein, m_salutation[0], m_salutation[1], m_salutation[2], m_a4, m_a5})
        if (o)
            o->blockSignals(true);
}

void DruckenAdresseForm::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    root->addLayout(top);

    // The connection keeps its own copy of the name, since it outlives `info`, which for AnredeBox
    // is a temporary. The entry in m_boxes matters as much as the widget: AdresseAusfuellenSub
    // looks up all ten boxes there without a null check.
    auto makeBox = [this](const BoxInfo &info, QGridLayout *grid, int row, QWidget *parent) {
        grid->addWidget(new QLabel(QString::fromUtf16(info.caption), parent), row, 0);
        auto *edit = new QLineEdit(parent);
        const QString boxName = QString::fromUtf16(info.name);
        edit->setObjectName(boxName);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, boxName](const QString &text) { boxEdited(boxName, text); });
        grid->addWidget(edit, row, 1);
        m_boxes.insert(boxName, edit);
    };

    auto *sender = new QFrame(this);
    sender->setObjectName(QStringLiteral("AssiGrunddaten"));
    auto *senderGrid = new QGridLayout(sender);
    senderGrid->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Absender")), 0, 0, 1, 2);
    int row = 1;
    for (const BoxInfo &info : kSender)
        makeBox(info, senderGrid, row++, sender);
    top->addWidget(sender);

    auto *recipient = new QFrame(this);
    recipient->setObjectName(QStringLiteral("AssiFirmenadresse"));
    auto *recipientGrid = new QGridLayout(recipient);
    recipientGrid->addWidget(label(QStringLiteral("Label8_12"), QStringLiteral("Firmenadresse")), 0, 0, 1, 2);
    row = 1;
    for (const BoxInfo &info : kRecipient)
        makeBox(info, recipientGrid, row++, recipient);
    recipientGrid->addWidget(new QLabel(QStringLiteral("Ansprechpartner:"), recipient), row, 0);
    auto *yesNo = new QHBoxLayout;
    m_ja = option(QStringLiteral("AnsprechpartnerOptionJa"), QStringLiteral("ja"));
    m_nein = option(QStringLiteral("ansprechpartnerOptionNein"), QStringLiteral("nein"));
    yesNo->addWidget(m_ja);
    yesNo->addWidget(m_nein);
    recipientGrid->addLayout(yesNo, row++, 1);
    m_nameFrame = new QFrame(recipient);
    m_nameFrame->setObjectName(QStringLiteral("NameFrame"));
    auto *nameGrid = new QGridLayout(m_nameFrame);
    const QString salutations[] = {QStringLiteral("Herr"), QStringLiteral("Frau"), QStringLiteral("Fräulein")};
    const QString salutationNames[] = {QStringLiteral("HerrOption"), QStringLiteral("FrauOption"),
                                       QStringLiteral("FraeuleinOption")};
    auto *salutationRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_salutation[i] = new QRadioButton(salutations[i], m_nameFrame);
        m_salutation[i]->setObjectName(salutationNames[i]);
        salutationRow->addWidget(m_salutation[i]);
        const QString word = salutations[i];
        // Changing from Herr to Frau fires toggled twice, once with false for Herr and once with
        // true for Frau; just the second one writes. The record is set before AdresseAusfuellenSub
        // because that reads Geschlecht from it.
        connect(m_salutation[i], &QRadioButton::toggled, this, [this, word](bool on) {
            if (!on)
                return;
            m_ctx.state.record.Geschlecht = word;
            // fillFromRecord checks options too, and showing a stored value must not count as an
            // edit.
            if (!m_filling)
                m_ctx.state.app.file.DatenGeaendertFlag = -1;
            AdresseAusfuellenSub();
        });
    }
    nameGrid->addLayout(salutationRow, 0, 0, 1, 2);
    makeBox({u"AnredeBox", u"Name:"}, nameGrid, 1, m_nameFrame);
    recipientGrid->addWidget(m_nameFrame, row, 0, 1, 2);
    top->addWidget(recipient);
    // Ansprech has to be in the record before the two calls at the end: the texts and the
    // placement both depend on it.
    connect(m_ja, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_nameFrame->show();
        m_ctx.state.record.Ansprech = QStringLiteral("j");
        if (!m_filling)
            m_ctx.state.app.file.DatenGeaendertFlag = -1;
        AdresseAusfuellenSub();
        ZeilenPlatzierungSub();
    });
    // The texts stay as they are here. It is the new placement that can hide the contact line, by
    // giving it a negative top.
    connect(m_nein, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_nameFrame->hide();
        m_ctx.state.record.Ansprech = QStringLiteral("n");
        if (!m_filling)
            m_ctx.state.app.file.DatenGeaendertFlag = -1;
        ZeilenPlatzierungSub();
    });

    // The two previews, each with its six lines at their fixed places.
    auto *previews = new QHBoxLayout;
    root->addLayout(previews);
    // `pitch`: the least distance of two lines in the preview, in twips; a line is no higher, so
    // that none lies over the next.
    auto makePreview = [this](const QString &name, int suffix, std::array<QLabel *, 6> &lines, int width, int height,
                              int pitch) {
        auto *frame = new QFrame(this);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::Box);
        frame->setFixedSize(Twips::toPixels(width), Twips::toPixels(height));
        frame->installEventFilter(this);
        for (int i = 0; i < 6; ++i) {
            auto *line = new QLabel(frame);
            line->setObjectName(QString::fromUtf16(kLineNames[i]) + QString::number(suffix));
            // The line starts 300 twips from the left and is 400 narrower than the frame, so it
            // ends 100 before the right edge: for the sheet's 4200 it runs from 300 to 4100. The
            // top of 0 holds until ZeilenPlatzierungSub moves the line.
            line->setGeometry(Twips::toPixels(300), 0, Twips::toPixels(width - 400), pitch / Twips::perPixel);
            // A click on a text line thus lands on the frame, where eventFilter takes it as the
            // choice of this preview.
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            lines[size_t(i)] = line;
        }
        return frame;
    };
    auto *sheetColumn = new QVBoxLayout;
    sheetColumn->addWidget(label(QStringLiteral("Label1"), QStringLiteral(" Zum Druck auf normalem Papier")));
    sheetColumn->addWidget(label(QStringLiteral("Label6"),
                                 QStringLiteral("Als Beilegeblatt im Kuvert oder zum Ausschneiden und Aufkleben")));
    m_sheet = makePreview(QStringLiteral("Picture2"), 1, m_sheetLines, 4200, 1500, 160);
    sheetColumn->addWidget(m_sheet);
    sheetColumn->addWidget(label(QStringLiteral("Label4"), QStringLiteral("(gewünschtes Feld anklicken)")));
    sheetColumn->addWidget(label(QStringLiteral("BackLabel1"), QStringLiteral("▲")));
    previews->addLayout(sheetColumn);
    auto *envelopeColumn = new QVBoxLayout;
    envelopeColumn->addWidget(label(QStringLiteral("Label2"), QStringLiteral(" Direkt auf Kuvert drucken")));
    m_envelope = makePreview(QStringLiteral("Picture1"), 2, m_envelopeLines, 4800, 2700, 240);
    envelopeColumn->addWidget(m_envelope);
    envelopeColumn->addWidget(label(QStringLiteral("Label5"), QStringLiteral("(gewünschtes Feld anklicken)")));
    m_a4 = option(QStringLiteral("DINA4Option"), QStringLiteral("DIN A4"));
    m_a5 = option(QStringLiteral("DINA5Option"), QStringLiteral("DIN A5"));
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(m_a4);
    sizes->addWidget(m_a5);
    envelopeColumn->addLayout(sizes);
    envelopeColumn->addWidget(label(QStringLiteral("BackLabel2"), QStringLiteral("▲")));
    previews->addLayout(envelopeColumn);
    // The size options form their own group, apart from the contact options.
    for (QRadioButton *o : {m_a4, m_a5, m_ja, m_nein})
        o->setAutoExclusive(false);
    // With automatic exclusion switched off, the option has to clear its partner itself. That
    // fires the partner's toggled with false, which returns at once, so the two handlers don't
    // call each other in a circle.
    connect(m_a4, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_a5->setChecked(false);
        m_KuvertDINA4Flag = true;
        m_KuvertDINA5Flag = 0;
    });
    connect(m_a5, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_a4->setChecked(false);
        m_KuvertDINA4Flag = false;
        m_KuvertDINA5Flag = -1;
    });
    // A second connection on the same signal. Qt calls slots in the order they were connected, so
    // the record and the previews are already renewed when the other option is cleared.
    connect(m_ja, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_nein->setChecked(false);
    });
    connect(m_nein, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_ja->setChecked(false);
    });

    auto *buttons = new QHBoxLayout;
    QPushButton *print = button(QStringLiteral("DruckenCommand"), QStringLiteral("Druck starten"));
    QPushButton *cancel = button(QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->hide();
    buttons->addWidget(m_progress);
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, [this] { DruckenCommandClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { requestUnload(); });
}

void DruckenAdresseForm::showWindow()
{
    // Showing comes first, as the box takes the focus further down just when it is visible.
    AppWindow::showWindow();
    fillFromRecord();
    if (QLineEdit *first = m_boxes.value(QStringLiteral("VornameBox")); first && first->isVisible())
        first->setFocus();
    // Needed although filling the boxes runs the same steps: setText with an unchanged text sends
    // no signal, so an empty record would otherwise leave the lines unplaced.
    AdresseAusfuellenSub();
    ZeilenPlatzierungSub();
}

void DruckenAdresseForm::fillFromRecord()
{
    Bewerbungsdaten &r = m_ctx.state.record;
    // Restored on leaving the function, whichever way. The handlers still run in the meantime and
    // write the same values back, but they leave DatenGeaendertFlag alone.
    const QScopedValueRollback filling(m_filling, true);
    // Each box shows the beginning of its text.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        it.value()->setText(field(r, it.key()));
        it.value()->setCursorPosition(0);
    }
    if (r.Ansprech == u"j")
        m_ja->setChecked(true);
    // The option's caption is compared with the stored word, so the captions are data as well:
    // rewording one would stop it from matching records saved earlier. A word that fits none
    // leaves the options as they are.
    for (QRadioButton *o : m_salutation) {
        if (o->text() == r.Geschlecht)
            o->setChecked(true);
    }
}

void DruckenAdresseForm::boxEdited(const QString &box, const QString &text)
{
    field(m_ctx.state.record, box) = text;
    // Edits here are edits of the application: saved, or asked about at the end.
    if (!m_filling)
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
    AdresseAusfuellenSub();
    // Whether the department is empty decides on the placement, so typing its first letter or
    // deleting its last can shift the lines. A change of street or town alters just the text.
    if (box == u"FirmenabteilungBox" || box == u"AnredeBox")
        ZeilenPlatzierungSub();
}

// Address texts come from the boxes, while Ansprech, Geschlecht and Anrede come from the record;
// callers therefore update the record first.
void DruckenAdresseForm::AdresseAusfuellenSub()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    Boxes b;
    auto text = [this](const char16_t *name) { return m_boxes.value(QString::fromUtf16(name))->text(); };
    b.Vorname = text(u"VornameBox");
    b.NName = text(u"NameBox");
    b.Strasse = text(u"StrasseBox");
    b.Postleitzahl = text(u"PostleitzahlBox");
    b.Wohnort = text(u"WohnortBox");
    b.Firmenname = text(u"FirmennameBox");
    b.FirmenAbteilung = text(u"FirmenabteilungBox");
    b.Firmenstrasse = text(u"FirmenstrasseBox");
    b.Firmenort = text(u"FirmenortBox");
    b.Ansprech = r.Ansprech;
    b.Geschlecht = r.Geschlecht;
    b.AnredeBox = text(u"AnredeBox");
    b.Anrede = r.Anrede;
    // The namespace has to be written out, as the plain name would find this member function. The
    // sender line shown at the moment goes in as well, so the labels must exist by now.
    const Lines l = EnvelopeLines::AdresseAusfuellenSub(b, m_sheetLines[0]->text());
    // The two lists differ at index 3 alone, where each preview has its own form of the contact
    // line.
    const QString sheet[] = {l.absender, l.firma, l.abteilung, l.ansprechpartner1, l.strasse, l.ort};
    const QString envelope[] = {l.absender, l.firma, l.abteilung, l.ansprechpartner2, l.strasse, l.ort};
    for (int i = 0; i < 6; ++i) {
        showWhole(m_sheetLines[size_t(i)], sheet[i]);
        showWhole(m_envelopeLines[size_t(i)], envelope[i]);
    }
}

void DruckenAdresseForm::ZeilenPlatzierungSub()
{
    const std::optional<EnvelopeLines::Placement> placement = EnvelopeLines::ZeilenPlatzierungSub(
        m_ctx.state.record.Ansprech, !m_boxes.value(QStringLiteral("FirmenabteilungBox"))->text().isEmpty());
    // Without a placement for this Ansprech the lines stay where they are.
    if (!placement)
        return;
    for (int i = 0; i < 6; ++i) {
        for (auto [line, top] : {std::pair{m_sheetLines[size_t(i)], placement->sheet[size_t(i)]},
                                 std::pair{m_envelopeLines[size_t(i)], placement->envelope[size_t(i)]}}) {
            // A negative top means that the line is left out. The label keeps its text, so hiding
            // a line doesn't empty it for the print.
            line->setVisible(top >= 0);
            if (top >= 0)
                line->move(line->x(), Twips::toPixels(top));
        }
    }
}

// Exactly one of the two flags is -1 afterwards: a click on the envelope gives 0 for the sheet and
// -1 for the envelope. The marks under the previews follow the same value.
void DruckenAdresseForm::choosePreview(bool sheet)
{
    setVisibleControl(QStringLiteral("BackLabel1"), sheet);
    setVisibleControl(QStringLiteral("BackLabel2"), !sheet);
    m_AdressblattFlag = sheet ? -1 : 0;
    m_KuvertDirektFlag = sheet ? 0 : -1;
}

RichTextDone DruckenAdresseForm::printLayout(QPrinter &printer, Layout layout, const Lines &lines,
                                             const QString &Ansprech)
{
    // Works from its arguments alone, so it can print without a window. Page size and orientation
    // are set before painter.begin, because the painter takes its page from the printer at that
    // point.
    const LayoutMargins s = margins(layout);
    switch (layout) {
    case Layout::Sheet:
        printer.setPageSize(QPageSize(QPageSize::A4));
        break;
    case Layout::EnvelopeA4:
        printer.setPageSize(QPageSize(QPageSize::EnvelopeC4));
        break;
    case Layout::EnvelopeA5:
        printer.setPageSize(QPageSize(QPageSize::EnvelopeC5));
        break;
    }
    printer.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotPrinted)};
    const qreal dpi = printer.resolution();
    // A twip is 1/1440 inch: a margin of 720 twips at 600 dpi gives 300 device dots.
    const qreal left = s.leftMarginTwips / 1440.0 * dpi;
    qreal y = 0;
    // Measured with the printer's metrics, not the screen's, as y counts in printer dots.
    auto lineHeight = [&](int points) {
        QFont font = painter.font();
        font.setPointSize(points);
        return QFontMetricsF(font, &printer).lineSpacing();
    };
    for (int i = 0; i < s.emptyLines; ++i)
        y += lineHeight(s.emptyLinePoints);
    for (const PrintedLine &line : printedBlock(lines, Ansprech, layout)) {
        QFont font = painter.font();
        font.setPointSize(line.points);
        font.setBold(line.bold);
        font.setUnderline(line.underline);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &printer);
        // drawText wants the baseline, while y is the top of the line, so the ascent is added.
        // Everything goes on one page; no new page is started for a long block.
        painter.drawText(QPointF(left, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    if (!painter.end())
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotFinished)};
    return {};
}

bool DruckenAdresseForm::DruckenCommandClick()
{
    const std::optional<Layout> layout =
        chooseLayout(m_AdressblattFlag, m_KuvertDirektFlag, m_KuvertDINA4Flag, m_KuvertDINA5Flag);
    // Reached when the flags name no layout, as after closing(), which clears both preview flags.
    if (!layout) {
        message(QStringLiteral("Bitte wählen Sie die gewünschte Version durch Anklicken des Vorschaubildes"));
        return false;
    }
    m_progress->setValue(50);
    m_progress->show();
    Lines lines;
    // Taken from the labels, so the paper shows the words of the preview. The sheet's labels serve
    // for both layouts, except for the contact line, which is read from each preview.
    lines.absender = m_sheetLines[0]->text();
    lines.firma = m_sheetLines[1]->text();
    lines.abteilung = m_sheetLines[2]->text();
    lines.ansprechpartner1 = m_sheetLines[3]->text();
    lines.ansprechpartner2 = m_envelopeLines[3]->text();
    lines.strasse = m_sheetLines[4]->text();
    lines.ort = m_sheetLines[5]->text();
    QPrinter printer(QPrinter::HighResolution);
    // The lambdas refer to local variables, so they may be called just until print returns. False
    // covers a print that did not take place, and then the success message is skipped.
    const bool printed = Printing::print(
        printer, m_printerSetup,
        [&](QPrinter *chosen) { return printLayout(*chosen, *layout, lines, m_ctx.state.record.Ansprech); },
        m_ctx.asker.function(), [this](const QString &) {
            return windowMessage(QStringLiteral("Beim Drucken ist ein Fehler aufgetreten.\r\nBitte Drucker überprüfen!"),
                                 Prompt::Icon::Exclamation);
        });
    if (!printed) {
        m_progress->hide();
        return false;
    }
    m_progress->setValue(100);
    message(QStringLiteral("Der Druck wurde durchgeführt!"));
    m_progress->hide();
    return true;
}

bool DruckenAdresseForm::eventFilter(QObject *watched, QEvent *event)
{
    // The press is used up here. Other events of the two frames go on to the base class.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_sheet || watched == m_envelope)) {
        choosePreview(watched == m_sheet);
        return true;
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !m_boxes.values().contains(edit))
        return AppWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The old box loses its colour when another box gets the focus, not when it loses its own.
        // Going from a box to a button thus leaves the box coloured.
        if (m_lastHighlighted && m_lastHighlighted != edit)
            m_lastHighlighted->setPalette(QPalette());
        ReadableColours::paintBox(edit, kFocusColour);
        m_lastHighlighted = edit;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up in the first box and Down in the last are left to the box, so the arrow keys don't
        // wrap around.
        if (key == Qt::Key_Up && edit->objectName() != u"VornameBox") {
            focusNextPrevChild(false);
            return true;
        }
        if (key == Qt::Key_Down && edit->objectName() != u"AnredeBox") {
            focusNextPrevChild(true);
            return true;
        }
    }
    // The box must still get the event itself: without it there would be no cursor on focus and no
    // typing.
    return false;
}

void DruckenAdresseForm::closing()
{
    // Signals are cut before the main window is called, so nothing it sets off can reach the
    // record through these boxes.
    detach();
    m_AdressblattFlag = 0;
    m_KuvertDirektFlag = 0;
    const MainWindow main(m_ctx.windows);
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
}

} // namespace kd
