/*
 * Builds the welcome panel and the step pages of the CV wizard once, in the constructor, and
 * leaves the pages hidden. PageBuilder puts captions, boxes, options and buttons into a two-column
 * grid, row by row in the order of the calls. Controls get object names, and later steps find them
 * again through widget() and show(), so a name has to be unique within the window and match
 * exactly. Numbered slot bars are handed to m_boxes as they are made, while the bar of the studies
 * page reports its clicks to studyChosen(), which swaps the two study panels.
 */
#include "cv/ui/CvWizardPages.h"

#include "cv/CvEntryBoxes.h"
#include "cv/ui/CvWizardBoxes.h"
#include "cv/ui/SlotBar.h"
#include "session/ui/FlowLayout.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/WidgetControls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kd {

using CvEntryBoxes::Slot;

namespace {

// Rows of label and control on a page.
class PageBuilder
{
public:
    // Passing `page` to the grid installs it as that widget's layout. A widget takes one layout,
    // so each page, frame or group box needs a builder of its own. The builder can go out of scope
    // afterwards: Qt's parents own what it made.
    explicit PageBuilder(QWidget *page)
        : m_page(page)
        , m_grid(new QGridLayout(page))
    {
        m_grid->setContentsMargins(6, 6, 6, 6);
        m_grid->setVerticalSpacing(4);
    }

    // Only creates the label; the caller puts it into the grid.
    QLabel *label(const QString &name, const QString &text)
    {
        auto *l = new QLabel(text, m_page);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    }
    // With an empty `labelName` column 0 of the row stays empty and the box still stands in column
    // 1, in line with the others. Unless set otherwise, Tab follows the order in which the boxes
    // are created, hence the order of these calls.
    QLineEdit *box(const QString &labelName, const QString &labelText, const QString &boxName)
    {
        auto *e = new QLineEdit(m_page);
        e->setObjectName(boxName);
        addRow(labelName.isEmpty() ? nullptr : label(labelName, labelText), e);
        return e;
    }
    // Each call makes its own button group on its own row widget, so the options exclude one
    // another within the row but never those of another row. The group is a child of the row and
    // goes with it.
    QList<QRadioButton *> options(const QString &labelName, const QString &labelText,
                                  const QList<QPair<QString, QString>> &items)
    {
        // The options wrap onto a second line where the page is too narrow for their captions.
        auto *row = new QWidget(m_page);
        auto *layout = new FlowLayout(row);
        auto *group = new QButtonGroup(row);
        QList<QRadioButton *> list;
        for (const auto &[name, text] : items) {
            auto *o = new QRadioButton(text, row);
            o->setObjectName(name);
            group->addButton(o);
            layout->addWidget(o);
            list << o;
        }
        addRow(labelName.isEmpty() ? nullptr : label(labelName, labelText), row);
        return list;
    }
    QLabel *note(const QString &name, const QString &text)
    {
        QLabel *l = label(name, text);
        m_grid->addWidget(l, m_row++, 0, 1, 2);
        return l;
    }
    // In a QDialog a push button is auto-default and could be pressed by Enter from a box;
    // switching that off prevents it. The left alignment keeps the button at its natural width
    // instead of filling the column.
    QPushButton *button(const QString &name, const QString &text)
    {
        auto *b = new QPushButton(text, m_page);
        b->setObjectName(name);
        b->setAutoDefault(false);
        m_grid->addWidget(b, m_row++, 1, Qt::AlignLeft);
        return b;
    }
    // Adding to the grid also makes `w` a child of the page, so a bar created with the window as
    // its parent hides and shows with the page from here on.
    void widget(QWidget *w) { m_grid->addWidget(w, m_row++, 0, 1, 2); }
    // Call it last: m_row is then the first unused row, and its stretch takes the spare height so
    // that the rows stay together at the top. The basic data page has ten boxes and one note in
    // rows 0 to 10, so row 11 stretches.
    void finish() { m_grid->setRowStretch(m_row, 1); }
    QWidget *page() const { return m_page; }

private:
    // Label and control share m_row; it moves on only with the control, which every row has.
    void addRow(QWidget *label, QWidget *control)
    {
        if (label)
            m_grid->addWidget(label, m_row, 0);
        m_grid->addWidget(control, m_row++, 1);
    }

    QWidget *m_page;
    QGridLayout *m_grid;
    // The next free row; the methods that place something use it and then raise it by one.
    int m_row = 0;
};

} // namespace

// The members are set before anything is built, because buildPages() already registers slot bars
// with m_boxes.
CvWizardPages::CvWizardPages(QWidget &window, CvWizardBoxes &boxes, QObject &pointerWatch, std::function<void()> start)
    : QObject(&window)
    , m_window(window)
    , m_boxes(boxes)
    , m_pointerWatch(pointerWatch)
    , m_start(std::move(start))
{
    buildWelcome();
    buildPages();
}

// Searches all descendants of the window, so nested panels are covered too. The result is null
// when no widget has the name.
QWidget *CvWizardPages::widget(const QString &name) const
{
    return m_window.findChild<QWidget *>(name);
}

void CvWizardPages::show(const QString &name, bool visible)
{
    WidgetControls(&m_window).set(name, ControlProperty::Visible, visible);
}

// With mouse tracking on, the page gets move events without a pressed button, which the pointer
// watch can then see. The page is a child of the window, which deletes it.
QFrame *CvWizardPages::page(const QString &name)
{
    auto *page = new QFrame(&m_window);
    page->setObjectName(name);
    page->setFrameShape(QFrame::NoFrame);
    page->setMouseTracking(true);
    page->installEventFilter(&m_pointerWatch);
    page->hide();
    return page;
}

// The outer frame fills its own background, so nothing behind it shows around the inner panel.
// Only the outer frame is hidden: showing it brings the inner one and its texts along.
void CvWizardPages::buildWelcome()
{
    auto *picture = new QFrame(&m_window);
    picture->setObjectName(QStringLiteral("AssiWillkommenPicture"));
    picture->setAutoFillBackground(true);
    picture->installEventFilter(&m_pointerWatch);
    picture->hide();
    auto *inner = new QFrame(picture);
    inner->setObjectName(QStringLiteral("AssiWillkommen"));
    inner->setFrameShape(QFrame::StyledPanel);
    PageBuilder b(inner);
    // What the wizard does, in the words of a first-time user.
    b.note(QStringLiteral("Text33_0"),
           QStringLiteral("Dieser Assistent führt Sie Schritt für Schritt durch alle Angaben zu Ihrem Lebenslauf."));
    b.note(QStringLiteral("Text33_1"),
           QStringLiteral("Die Vorschau rechts zeigt Ihren Lebenslauf und folgt jeder Ihrer Eingaben sofort."));
    b.note(QStringLiteral("Text33_2"), QStringLiteral("Klicken Sie auf „Weiter“, um zu beginnen."));
    QPushButton *next = b.button(QStringLiteral("Command3"), QStringLiteral("Weiter"));
    // With `this` as context the connection ends when this object is destroyed, so m_start is not
    // called through a dead pointer.
    connect(next, &QPushButton::clicked, this, [this] { m_start(); });
    b.finish();
}

// Each step has its own block and builder. Controls that depend on an answer are created like the
// rest and hidden by name at the end of their block. Those calls use the result of widget()
// directly, so the name must belong to a control already built under the window.
void CvWizardPages::buildPages()
{
    using P = QPair<QString, QString>;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    // Takes the object names of the two options; the captions are always "ja" first and "nein"
    // second.
    const auto yesNo = [&](const QString &yes, const QString &no) {
        return QList<P>{{yes, s(u"ja")}, {no, s(u"nein")}};
    };
    // The bar starts as a child of the window and is registered at once, but it has no place until
    // the caller passes it to PageBuilder::widget().
    const auto slotBar = [this](Slot slot, const QString &name, int count, const QString &flag, const QString &other = {}) {
        auto *bar = new SlotBar(name, &m_window);
        bar->addNumberedButtons(count);
        m_boxes.addSlotBar(slot, bar, count, flag, other);
        return bar;
    };

    // Step 0: basic data.
    {
        PageBuilder b(page(s(u"AssiGrunddaten")));
        // The calls set the order of the rows, not the numbers in the names: Label_1 stands above
        // Label_0.
        b.box(s(u"Label_1"), s(u"Vorname:"), s(u"VornameBox"));
        b.box(s(u"Label_0"), s(u"Nachname:"), s(u"NameBox"));
        b.box(s(u"Label_4"), s(u"Straße:"), s(u"StrasseBox"));
        b.box(s(u"Label_2"), s(u"PLZ:"), s(u"PostleitzahlBox"));
        b.box(s(u"Label_3"), s(u"Ort:"), s(u"WohnortBox"));
        b.box(s(u"Label_6"), s(u"Telefon-Nr.:"), s(u"TelefonNrBox"));
        b.box(s(u"Label_31"), s(u"(Handy-Nr.):"), s(u"HandyBox"));
        b.box(s(u"Label_5"), s(u"Email-Adresse:"), s(u"EmailAdresseBox"));
        b.box(s(u"Label_7"), s(u"Ihr Alter (Jahre):"), s(u"AlterBox"));
        b.box(s(u"Label_8"), s(u"Berufsbezeichnung:"), s(u"BerufBox"));
        b.note(s(u"Label_24"), s(u"(der neuen Stelle)"));
        b.finish();
    }
    // Step 1: personal data.
    {
        PageBuilder b(page(s(u"AssiPersoenlicheDaten")));
        b.box(s(u"Label_19"), s(u"Geburtsdatum:"), s(u"GeburtsdatumBox"));
        b.box(s(u"Label_20"), s(u"Geburtsort:"), s(u"GeburtsortBox"));
        b.box(s(u"Label_21"), s(u"Staatsangehörigkeit:"), s(u"StaatsangehBox"));
        b.options(s(u"Label_22"), s(u"Familienstand:"),
                  {{s(u"Familienstand_0"), s(u"ledig")}, {s(u"Familienstand_1"), s(u"verheiratet")},
                   {s(u"Familienstand_2"), s(u"getrennt lebend")}, {s(u"Familienstand_3"), s(u"geschieden")},
                   {s(u"Familienstand_4"), s(u"verwitwet")}});
        b.box(s(u"Label_23"), s(u"Kinderzahl:"), s(u"KinderBox"));
        b.box(s(u"Label_29"), s(u"Beruf des Vaters:"), s(u"BerufDerElternBox_0"));
        b.box(s(u"Label_30"), s(u"Beruf der Mutter:"), s(u"BerufDerElternBox_1"));
        b.finish();
        // Label and box are separate widgets in the grid, so both have to be hidden for a row to
        // disappear.
        for (const char16_t *name : {u"Label_29", u"Label_30", u"BerufDerElternBox_0", u"BerufDerElternBox_1"})
            widget(s(name))->hide();
    }
    // Step 2: school.
    {
        PageBuilder b(page(s(u"AssiSchulbildung")));
        b.note(s(u"TextCoolbar"), s(u"Schulbildung"));
        b.widget(slotBar(Slot::School, s(u"CoolbarSchule"), 8, s(u"Flagschule#")));
        b.box(s(u"Label_50"), s(u"Schule:"), s(u"SchuleBox"));
        b.box(s(u"Label_51"), s(u"Ort:"), s(u"OrtSchuleBox"));
        b.box(s(u"Label_52"), s(u"von:"), s(u"SvonBox"));
        b.box(s(u"Label_53"), s(u"bis:"), s(u"SbisBox"));
        b.options(s(u"Label_54"), s(u"Abschluss:"), yesNo(s(u"AbschlussJaOption"), s(u"AbschlussNeinOption")));
        b.box(s(u"LabelBezeichnung"), s(u"Bezeichnung:"), s(u"BezeichnungBox"));
        // The button starts hidden but already has its row, so it appears in this place when
        // shown.
        b.button(s(u"ButtonSchuleWeiter"), s(u"Zur nächsten Schule"))->hide();
        b.note(s(u"HinweisChronologischSchuleLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Schule zuerst!"));
        b.finish();
        // Shown with "Abschluss: ja", the row keeps its room while hidden: the boxes above do not
        // move aside for its caption, nor the rows below down.
        for (const char16_t *name : {u"LabelBezeichnung", u"BezeichnungBox"}) {
            NamedWidgets::keepPlaceWhenHidden(widget(s(name)));
            widget(s(name))->hide();
        }
    }
    // Step 3: studies, two panels in one place.
    {
        QFrame *studies = page(s(u"AssiStudium"));
        PageBuilder b(studies);
        // This bar is not made by slotBar(): it has two named buttons and is not registered with
        // m_boxes. A click passes the button's key to studyChosen().
        auto *bar = new SlotBar(s(u"Coolbar1"), &m_window);
        m_studyBar = bar;
        bar->addButton(s(u"btnStudium1"), s(u"Studium 1"));
        bar->addButton(s(u"btnStudium2"), s(u"Studium 2"));
        bar->setButtonEnabled(s(u"btnStudium2"), false);
        connect(bar, &SlotBar::clicked, this, [this](const QString &key) { studyChosen(key); });
        b.widget(bar);
        // Both panels go into cell (0, 0) of the same grid and would lie on top of each other if
        // shown together. Panel 2 therefore starts hidden, and studyChosen() shows one and hides
        // the other.
        auto *stack = new QWidget(studies);
        auto *stackLayout = new QGridLayout(stack);
        stackLayout->setContentsMargins(0, 0, 0, 0);
        for (int n : {1, 2}) {
            auto *panel = new QFrame(stack);
            panel->setObjectName(QStringLiteral("StudiumPicture_%1").arg(n));
            stackLayout->addWidget(panel, 0, 0);
            PageBuilder p(panel);
            const QString N = QString::number(n);
            // The names are formed from the panel's number: for n = 2 the label is "LabelUni2",
            // its caption "Institut/Akademie 2:" and the box "Uni2Box".
            p.box(u"LabelUni" + N, u"Institut/Akademie " + N + u":", u"Uni" + N + u"Box");
            p.box(u"LabelFach" + N, s(u"Studienfach/Fachrichtung:"), u"Studium" + N + u"Box");
            p.box(u"LabelStOrt" + N, s(u"Ort:"), u"StOrt" + N + u"Box");
            p.box(u"LabelStvon" + N, s(u"von:"), u"Stvon" + N + u"Box");
            // The names of the two boxes differ in case, StBis1Box and Stbis2Box, and object names
            // are compared case-sensitively, so they are written out instead of being formed from
            // N.
            p.box(u"LabelStbis" + N, s(u"bis:"), n == 1 ? s(u"StBis1Box") : s(u"Stbis2Box"));
            // The "ja" options differ in the same way, OptionJa and OptionJA; the "nein" options
            // follow the pattern.
            p.options(u"LabelStAbschluss" + N, s(u"Abschluss:"),
                      yesNo(n == 1 ? s(u"Studium1OptionJa") : s(u"Studium2OptionJA"), u"Studium" + N + u"OptionNein"));
            p.box(u"LabelStudium" + N, s(u"Bezeichnung Abschluss:"), u"StudiumAbschluss" + N + u"Box");
            p.finish();
            // The lookup works inside the loop because the panel already hangs below the window,
            // through the stack and the page.
            widget(u"LabelStudium" + N)->hide();
            widget(u"StudiumAbschluss" + N + u"Box")->hide();
            if (n == 2)
                panel->hide();
        }
        b.widget(stack);
        b.note(s(u"Label4"), s(u"Bitte chronologisch eingeben --> Das älteste Studium zuerst!"));
        b.finish();
    }
    // Steps 4 and 7: apprenticeships or internships.
    {
        PageBuilder b(page(s(u"AssiAusbildung")));
        b.note(s(u"Coolbar5"), s(u"Ausbildung"));
        // This is the one bar that gets a second flag name, as the page serves two kinds of
        // entries.
        b.widget(slotBar(Slot::Training, s(u"AusbildungCoolbar"), 4, s(u"Flagausbildung#"), s(u"FlagBerufsPraktikum#")));
        b.box(s(u"Label_82"), s(u"Ausbildungsberuf:"), s(u"AusbildungBezeichnungBox"));
        b.box(s(u"Label_83"), s(u"Ausbildungsstelle:"), s(u"AusbildungsStelleBox"));
        b.box(s(u"Label_9"), s(u"Ausbildungsort:"), s(u"AusbildungsOrtBox"));
        b.box(s(u"Label_79"), s(u"von:"), s(u"AvonBox"));
        b.box(s(u"Label_80"), s(u"bis:"), s(u"AbisBox"));
        // A frame with its own builder turns the caption and its options into one widget that can
        // be hidden or shown in a single call.
        auto *completion = new QFrame(b.page());
        completion->setObjectName(s(u"Frame1_1"));
        PageBuilder c(completion);
        c.options(s(u"Label_103"), s(u"Abschluss:"), yesNo(s(u"AusbildungOptionJa"), s(u"AusbildungOptionNein")));
        b.widget(completion);
        b.button(s(u"ButtonAusbildungWeiter"), s(u"Zur nächsten Ausbildung"))->hide();
        b.note(s(u"HinweisAusbildungChronologischLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Eingabe zuerst!"));
        b.finish();
    }
    // Step 5: jobs with key points and gap period.
    {
        PageBuilder b(page(s(u"AssiBeruf")));
        b.widget(slotBar(Slot::Job, s(u"CoolbarStellen"), 20, s(u"FlagStelle#")));
        b.box(s(u"Label_110"), s(u"Arbeitsstelle:"), s(u"StelleBox"));
        b.box(s(u"Label_111"), s(u"Ort:"), s(u"ArbeitsortBox"));
        b.box(s(u"Label_112"), s(u"Berufsbezeichnung:"), s(u"TaetigkeitBox"));
        b.box(s(u"Label_113"), s(u"von:"), s(u"BvonBox"));
        b.box(s(u"Label_114"), s(u"bis:"), s(u"BbisBox"));
        b.note(s(u"HinweisChronologischeEingabeLabel"), s(u"Bitte die Stellen chronologisch eingeben --> die älteste zuerst"));
        b.button(s(u"ButtonStellenWeiter"), s(u"Zur nächsten Stelle"))->hide();
        b.button(s(u"SchwerpunkteCommand"), s(u"Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben"))->hide();
        // The group box hides its boxes and buttons with it. Their own visibility is kept
        // separately, so those not hidden themselves appear as soon as the group box is shown.
        auto *points = new QGroupBox(s(u"Schwerpunkte dieser Tätigkeit in Stichworten:"), b.page());
        points->setObjectName(s(u"SchwerpunktFrame"));
        PageBuilder p(points);
        p.box(s(u"Label_33"), s(u"Punkt 1:"), s(u"Punkt1Box"));
        p.box(s(u"Punkt2Label"), s(u"Punkt 2:"), s(u"Punkt2Box"));
        p.box(s(u"Punkt3Label"), s(u"Punkt3:"), s(u"Punkt3Box"));
        p.button(s(u"Schwerpunkt2Command"), s(u"Weitere Schwerpunkte eingeben?"));
        p.button(s(u"Schwerpunkt3Command"), s(u"Weitere Schwerpunkte eingeben?"));
        p.button(s(u"command2"), s(u"Schwerpunkte beenden"));
        p.note(s(u"Label6"), s(u"Schwerpunkte sollten nur dann angegeben werden, wenn Sie relevant sind!"));
        b.widget(points);
        points->hide();
        // The two questions have separate button groups, so answering one does not clear the
        // other. A single pair of date boxes follows below both.
        b.options(s(u"Label1_1"), s(u"Sind/waren Sie nach dieser Tätigkeit Arbeit suchend?"),
                  yesNo(s(u"ArbeitsLosJaOption"), s(u"ArbeitsLosNeinOption")));
        b.options(s(u"Label1_0"), s(u"Sind/waren Sie nach dieser Tätigkeit in Elternzeit?"),
                  yesNo(s(u"ElternzeitJaOption"), s(u"ElternzeitNeinOption")));
        b.box(s(u"ArbeitslosVonLabel"), s(u"von:"), s(u"ArbeitslosVonBox"));
        b.box(s(u"ArbeitslosBisLabel"), s(u"bis:"), s(u"ArbeitslosBisBox"));
        b.finish();
        for (const char16_t *name : {u"ArbeitslosVonLabel", u"ArbeitslosVonBox", u"ArbeitslosBisLabel", u"ArbeitslosBisBox"})
            widget(s(name))->hide();
    }
    // Step 6: further training.
    {
        PageBuilder b(page(s(u"AssiWeiterbildung")));
        b.widget(slotBar(Slot::FurtherTraining, s(u"Coolbarweiterbildung"), 10, s(u"FlagWeiterbildung#")));
        b.box(s(u"Label_193"), s(u"Bezeichnung der Weiterbildung:"), s(u"WeiterbildungBox"));
        b.box(s(u"Label_12"), s(u"von:"), s(u"WeiterbildungVonBox"));
        b.box(s(u"Label_13"), s(u"bis:"), s(u"WeiterbildungBisBox"));
        b.button(s(u"ButtonWeiterbildungWeiter"), s(u"Zur nächsten Weiterbildung"))->hide();
        b.note(s(u"HinweisChronologischWeiterbildungLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Weiterbildung zuerst!"));
        b.note(s(u"Label13_26"), s(u"Bitte nur zeitlich relevante und definierbare Kurse und Seminare eingeben (z.B. bei der "
                                   u"Volkshochschule oder IHK u.s.w.). "));
        b.note(s(u"Label13_1"), s(u"Allgemeine Kenntnisse können zusätzlich beim Anschreiben eingegeben werden!"));
        b.finish();
    }
    // Step 8: military or civilian service.
    {
        PageBuilder b(page(s(u"AssiWehrdienst")));
        b.options(s(u"Label3_150"), s(u"Bitte wählen:"),
                  {{s(u"WehrdienstOption"), s(u"Wehrdienst")}, {s(u"ErsatzdienstOption"), s(u"Ersatzdienst")},
                   {s(u"KeinWehrErsatzOption"), s(u"kein Wehr-/Ersatzdienst")}});
        auto *military = new QGroupBox(s(u"Wehrdienst:"), b.page());
        military->setObjectName(s(u"WehrdienstFrame"));
        PageBuilder m(military);
        // The empty names leave out the caption. These two options form a group of their own,
        // apart from the three-way choice above the frame.
        m.options(QString(), QString(), {{s(u"BundeswehrOption"), s(u"Bundeswehr")},
                                         {s(u"WehrOrganisationOption"), s(u"Andere Organisation:")}});
        m.box(QString(), QString(), s(u"WehrOrganisationBox"));
        b.widget(military);
        auto *civil = new QGroupBox(s(u"Ersatzdienst:"), b.page());
        civil->setObjectName(s(u"ErsatzdienstFrame"));
        PageBuilder c(civil);
        c.box(s(u"Label_18"), s(u"Bezeichnung der Organisation:"), s(u"ErsatzdienstBox"));
        b.widget(civil);
        // The two date rows stand on the page itself and not in one of the frames, so hiding a
        // frame does not take them away.
        b.box(s(u"DienstVonLabel"), s(u"von: "), s(u"DienstvonBox"));
        b.box(s(u"DienstBisLabel"), s(u"bis:"), s(u"DienstBisBox"));
        b.finish();
        // At first only the three-way choice is left on the page. WehrOrganisationBox is hidden
        // separately, as it would otherwise appear together with its frame.
        for (const char16_t *name : {u"WehrdienstFrame", u"ErsatzdienstFrame", u"WehrOrganisationBox", u"DienstVonLabel",
                                     u"DienstvonBox", u"DienstBisLabel", u"DienstBisBox"})
            widget(s(name))->hide();
    }
    // Step 9: hobbies.
    {
        PageBuilder b(page(s(u"AssiFreizeit")));
        auto *frame = new QGroupBox(s(u" Hobbys und andere Interessen:"), b.page());
        frame->setObjectName(s(u"InteressenSchulversionFrame"));
        PageBuilder f(frame);
        // The names count from 1, FreizeitBox_1 to FreizeitBox_4.
        for (int i = 1; i <= 4; ++i)
            f.box(QString(), QString(), QStringLiteral("FreizeitBox_%1").arg(i));
        b.widget(frame);
        b.note(s(u"Label_32"), s(u"Um dem Arbeitgeber keine falschen Eindruck des Verhältnisses \"Arbeit/Vergnügen\" zu "
                                 u"vermitteln, sollten es nicht zu viele Einträge sein."));
        b.note(s(u"Label_180"), s(u"Bitte vorrangig die Interessen eintragen, die sich in Hinblick auf die neue Stelle positiv "
                                  u"darstellen. "));
        b.finish();
    }
}

// A key that belongs to neither button gives 0 and changes nothing.
void CvWizardPages::studyChosen(const QString &key)
{
    const int n = key == u"btnStudium1" ? 1 : key == u"btnStudium2" ? 2 : 0;
    if (n == 0)
        return;
    // The number is stored before the focus moves, because setFocus() can run focus handlers at
    // once and they should find the new study.
    m_AktuellesStudiumNr = n;
    show(QStringLiteral("StudiumPicture_1"), n == 1);
    show(QStringLiteral("StudiumPicture_2"), n == 2);
    // Choosing study 2 hides the note on the order of entry; going back to study 1 does not show
    // it again here.
    if (n == 2)
        show(QStringLiteral("Label4"), false);
    // isVisible() is true only when the parents are shown as well, so the focus moves only if the
    // studies page is on display. The test has to follow the two show() calls, since before them
    // the box of the chosen panel could still be hidden.
    if (QWidget *uni = widget(QStringLiteral("Uni%1Box").arg(n)); uni && uni->isVisible())
        uni->setFocus();
}

} // namespace kd
