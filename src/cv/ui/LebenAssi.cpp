#include "cv/ui/LebenAssi.h"

#include "cv/CvWizardTexts.h"
#include "cv/ui/CvPageHandlers.h"
#include "cv/ui/EditorPreviewTarget.h"
#include "cv/ui/JobsPage.h"
#include "cv/ui/SlotBar.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/FlowLayout.h"
#include "session/ui/Twips.h"
#include "session/ui/ProgramIcons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace kd {

using CvEntryBoxes::Slot;

namespace {

constexpr int kWidth = 14020;          // twips
constexpr int kDesignHeight = 7470;
const QColor kHighlight(0xFF, 0xFF, 0xC0);  // 0xC0FFFF
const QColor kHover(0xFF, 0xFF, 0x80);      // 0x80FFFF
const QColor kGreen(0x00, 0x80, 0x00);      // 0x8000
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

void place(QWidget *w, int left, int top, int width, int height)
{
    if (w)
        w->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

// Rows of label and control on a page.
class PageBuilder
{
public:
    explicit PageBuilder(QWidget *page)
        : m_page(page)
        , m_grid(new QGridLayout(page))
    {
        m_grid->setContentsMargins(6, 6, 6, 6);
        m_grid->setVerticalSpacing(4);
    }

    QLabel *label(const QString &name, const QString &text)
    {
        auto *l = new QLabel(text, m_page);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    }
    QLineEdit *box(const QString &labelName, const QString &labelText, const QString &boxName)
    {
        auto *e = new QLineEdit(m_page);
        e->setObjectName(boxName);
        addRow(labelName.isEmpty() ? nullptr : label(labelName, labelText), e);
        return e;
    }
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
    QPushButton *button(const QString &name, const QString &text)
    {
        auto *b = new QPushButton(text, m_page);
        b->setObjectName(name);
        b->setAutoDefault(false);
        m_grid->addWidget(b, m_row++, 1, Qt::AlignLeft);
        return b;
    }
    void widget(QWidget *w) { m_grid->addWidget(w, m_row++, 0, 1, 2); }
    void finish() { m_grid->setRowStretch(m_row, 1); }
    QWidget *page() const { return m_page; }

private:
    void addRow(QWidget *label, QWidget *control)
    {
        if (label)
            m_grid->addWidget(label, m_row, 0);
        m_grid->addWidget(control, m_row++, 1);
    }

    QWidget *m_page;
    QGridLayout *m_grid;
    int m_row = 0;
};

// The box's background: the highlight of the box being typed in, or the usual one.
void paintBox(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

LebenAssi::LebenAssi(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Dateneingabe Lebenslauf"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    build();
    m_jobs = new JobsPage(*this, ctx, *slotBar(Slot::Job), [this](const QString &anchor, const QString &word) { preview(anchor, word); });
    load();
}

LebenAssi::~LebenAssi() = default;

QWidget *LebenAssi::widget(const QString &name) const
{
    return findChild<QWidget *>(name);
}

bool LebenAssi::shown(const QString &name) const
{
    return isShownControl(name);
}

void LebenAssi::setText(const QString &name, const QString &text)
{
    m_controls.set(name, ControlProperty::Text, text);
}

// ---------------------------------------------------------------------------------------------
// Building the window.

QFrame *LebenAssi::buildPage(const QString &name)
{
    auto *page = new QFrame(this);
    page->setObjectName(name);
    page->setFrameShape(QFrame::NoFrame);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    page->hide();
    return page;
}

void LebenAssi::build()
{
    buildWelcome();
    buildPages();
    buildPreviewPane();
    buildOptions();
    buildFrameButtons();

    auto *title = new QLabel(QStringLiteral("Dateneingabe Lebenslauf - Grunddaten"), this);
    title->setObjectName(QStringLiteral("KopfzeileLinksLabel"));
    auto *previewTitle = new QLabel(QStringLiteral("Textvorschau"), this);
    previewTitle->setObjectName(QStringLiteral("Label2"));
    for (QLabel *l : {title, previewTitle}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->installEventFilter(this);
    }
    auto *note = new QLabel(QStringLiteral("Design-Varianten sind erst später bei der Textausgabe wählbar"), this);
    note->setObjectName(QStringLiteral("Label_26"));
    auto *orderNote = new QLabel(QStringLiteral("(Bestimmt die zeitliche Reihenfolge im Lebenslauf)"), this);
    orderNote->setObjectName(QStringLiteral("Label1_162"));

    // Enter in a box goes to the next control, as the window's default button does.
    auto *command1 = new QPushButton(QStringLiteral("Command1"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFocusPolicy(Qt::NoFocus);
    command1->setFixedSize(1, 1);
    connect(command1, &QPushButton::clicked, this, [this] { focusNextChild(); });

    setMouseTracking(true);
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        const CvEntryBoxes::BoxRule *boxRule = CvEntryBoxes::find(box->objectName());
        if (!boxRule)
            continue;
        m_boxes.insert(box, boxRule);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    }
    m_pages = new CvPageHandlers(*this, m_ctx);
    m_pages->attach();
}

void LebenAssi::buildWelcome()
{
    auto *picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("AssiWillkommenPicture"));
    picture->setAutoFillBackground(true);
    picture->installEventFilter(this);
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
    connect(next, &QPushButton::clicked, this, [this] { Command3Click(); });
    b.finish();
}

void LebenAssi::buildPages()
{
    using P = QPair<QString, QString>;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    const auto yesNo = [&](const QString &yes, const QString &no) {
        return QList<P>{{yes, s(u"ja")}, {no, s(u"nein")}};
    };
    const auto slotBar = [this](Slot slot, const QString &name, int count, const QString &flag, const QString &other = {}) {
        auto *bar = new SlotBar(name, this);
        bar->addNumberedButtons(count);
        connect(bar, &SlotBar::clicked, this, [this, slot, count](const QString &key) {
            for (int n = 1; n <= count; ++n) {
                if (key == QStringLiteral("btn%1").arg(n))
                    selectSlot(slot, n);
            }
        });
        m_slots.insert(slot, SlotPage{bar, 1, count, flag, other});
        return bar;
    };

    // Step 0: basic data.
    {
        PageBuilder b(buildPage(s(u"AssiGrunddaten")));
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
        PageBuilder b(buildPage(s(u"AssiPersoenlicheDaten")));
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
        for (const char16_t *name : {u"Label_29", u"Label_30", u"BerufDerElternBox_0", u"BerufDerElternBox_1"})
            widget(s(name))->hide();
    }
    // Step 2: school.
    {
        PageBuilder b(buildPage(s(u"AssiSchulbildung")));
        b.note(s(u"TextCoolbar"), s(u"Schulbildung"));
        b.widget(slotBar(Slot::School, s(u"CoolbarSchule"), 8, s(u"Flagschule#")));
        b.box(s(u"Label_50"), s(u"Schule:"), s(u"SchuleBox"));
        b.box(s(u"Label_51"), s(u"Ort:"), s(u"OrtSchuleBox"));
        b.box(s(u"Label_52"), s(u"von:"), s(u"SvonBox"));
        b.box(s(u"Label_53"), s(u"bis:"), s(u"SbisBox"));
        b.options(s(u"Label_54"), s(u"Abschluss:"), yesNo(s(u"AbschlussJaOption"), s(u"AbschlussNeinOption")));
        b.box(s(u"LabelBezeichnung"), s(u"Bezeichnung:"), s(u"BezeichnungBox"));
        b.button(s(u"ButtonSchuleWeiter"), s(u"Zur nächsten Schule"))->hide();
        b.note(s(u"HinweisChronologischSchuleLabel"), s(u"Bitte chronologisch eingeben --> Die älteste Schule zuerst!"));
        b.finish();
        widget(s(u"LabelBezeichnung"))->hide();
        widget(s(u"BezeichnungBox"))->hide();
    }
    // Step 3: studies, two panels in one place.
    {
        QFrame *page = buildPage(s(u"AssiStudium"));
        PageBuilder b(page);
        auto *bar = new SlotBar(s(u"Coolbar1"), this);
        m_studyBar = bar;
        bar->addButton(s(u"btnStudium1"), s(u"Studium 1"));
        bar->addButton(s(u"btnStudium2"), s(u"Studium 2"));
        bar->setButtonEnabled(s(u"btnStudium2"), false);
        connect(bar, &SlotBar::clicked, this, [this](const QString &key) {
            const int n = key == u"btnStudium1" ? 1 : key == u"btnStudium2" ? 2 : 0;
            if (n == 0)
                return;
            m_AktuellesStudiumNr = n;
            showControl(QStringLiteral("StudiumPicture_1"), n == 1);
            showControl(QStringLiteral("StudiumPicture_2"), n == 2);
            if (n == 2)
                showControl(QStringLiteral("Label4"), false);
            if (QWidget *uni = widget(QStringLiteral("Uni%1Box").arg(n)); uni && uni->isVisible())
                uni->setFocus();
        });
        b.widget(bar);
        auto *stack = new QWidget(page);
        auto *stackLayout = new QGridLayout(stack);
        stackLayout->setContentsMargins(0, 0, 0, 0);
        for (int n : {1, 2}) {
            auto *panel = new QFrame(stack);
            panel->setObjectName(QStringLiteral("StudiumPicture_%1").arg(n));
            stackLayout->addWidget(panel, 0, 0);
            PageBuilder p(panel);
            const QString N = QString::number(n);
            p.box(u"LabelUni" + N, u"Institut/Akademie " + N + u":", u"Uni" + N + u"Box");
            p.box(u"LabelFach" + N, s(u"Studienfach/Fachrichtung:"), u"Studium" + N + u"Box");
            p.box(u"LabelStOrt" + N, s(u"Ort:"), u"StOrt" + N + u"Box");
            p.box(u"LabelStvon" + N, s(u"von:"), u"Stvon" + N + u"Box");
            p.box(u"LabelStbis" + N, s(u"bis:"), n == 1 ? s(u"StBis1Box") : s(u"Stbis2Box"));
            p.options(u"LabelStAbschluss" + N, s(u"Abschluss:"),
                      yesNo(n == 1 ? s(u"Studium1OptionJa") : s(u"Studium2OptionJA"), u"Studium" + N + u"OptionNein"));
            p.box(u"LabelStudium" + N, s(u"Bezeichnung Abschluss:"), u"StudiumAbschluss" + N + u"Box");
            p.finish();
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
        PageBuilder b(buildPage(s(u"AssiAusbildung")));
        b.note(s(u"Coolbar5"), s(u"Ausbildung"));
        b.widget(slotBar(Slot::Training, s(u"AusbildungCoolbar"), 4, s(u"Flagausbildung#"), s(u"FlagBerufsPraktikum#")));
        b.box(s(u"Label_82"), s(u"Ausbildungsberuf:"), s(u"AusbildungBezeichnungBox"));
        b.box(s(u"Label_83"), s(u"Ausbildungsstelle:"), s(u"AusbildungsStelleBox"));
        b.box(s(u"Label_9"), s(u"Ausbildungsort:"), s(u"AusbildungsOrtBox"));
        b.box(s(u"Label_79"), s(u"von:"), s(u"AvonBox"));
        b.box(s(u"Label_80"), s(u"bis:"), s(u"AbisBox"));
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
        PageBuilder b(buildPage(s(u"AssiBeruf")));
        b.widget(slotBar(Slot::Job, s(u"CoolbarStellen"), 20, s(u"FlagStelle#")));
        b.box(s(u"Label_110"), s(u"Arbeitsstelle:"), s(u"StelleBox"));
        b.box(s(u"Label_111"), s(u"Ort:"), s(u"ArbeitsortBox"));
        b.box(s(u"Label_112"), s(u"Berufsbezeichnung:"), s(u"TaetigkeitBox"));
        b.box(s(u"Label_113"), s(u"von:"), s(u"BvonBox"));
        b.box(s(u"Label_114"), s(u"bis:"), s(u"BbisBox"));
        b.note(s(u"HinweisChronologischeEingabeLabel"), s(u"Bitte die Stellen chronologisch eingeben --> die älteste zuerst"));
        b.button(s(u"ButtonStellenWeiter"), s(u"Zur nächsten Stelle"))->hide();
        b.button(s(u"SchwerpunkteCommand"), s(u"Hier können Sie Schwerpunkte Ihrer Tätigkeit eingeben"))->hide();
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
        PageBuilder b(buildPage(s(u"AssiWeiterbildung")));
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
        PageBuilder b(buildPage(s(u"AssiWehrdienst")));
        b.options(s(u"Label3_150"), s(u"Bitte wählen:"),
                  {{s(u"WehrdienstOption"), s(u"Wehrdienst")}, {s(u"ErsatzdienstOption"), s(u"Ersatzdienst")},
                   {s(u"KeinWehrErsatzOption"), s(u"kein Wehr-/Ersatzdienst")}});
        auto *military = new QGroupBox(s(u"Wehrdienst:"), b.page());
        military->setObjectName(s(u"WehrdienstFrame"));
        PageBuilder m(military);
        m.options(QString(), QString(), {{s(u"BundeswehrOption"), s(u"Bundeswehr")},
                                         {s(u"WehrOrganisationOption"), s(u"Andere Organisation:")}});
        m.box(QString(), QString(), s(u"WehrOrganisationBox"));
        b.widget(military);
        auto *civil = new QGroupBox(s(u"Ersatzdienst:"), b.page());
        civil->setObjectName(s(u"ErsatzdienstFrame"));
        PageBuilder c(civil);
        c.box(s(u"Label_18"), s(u"Bezeichnung der Organisation:"), s(u"ErsatzdienstBox"));
        b.widget(civil);
        b.box(s(u"DienstVonLabel"), s(u"von: "), s(u"DienstvonBox"));
        b.box(s(u"DienstBisLabel"), s(u"bis:"), s(u"DienstBisBox"));
        b.finish();
        for (const char16_t *name : {u"WehrdienstFrame", u"ErsatzdienstFrame", u"WehrOrganisationBox", u"DienstVonLabel",
                                     u"DienstvonBox", u"DienstBisLabel", u"DienstBisBox"})
            widget(s(name))->hide();
    }
    // Step 9: hobbies.
    {
        PageBuilder b(buildPage(s(u"AssiFreizeit")));
        auto *frame = new QGroupBox(s(u" Hobbys und andere Interessen:"), b.page());
        frame->setObjectName(s(u"InteressenSchulversionFrame"));
        PageBuilder f(frame);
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

void LebenAssi::buildPreviewPane()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("TXTRahmen"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toc1 = new RichTextEditor(frame);
    m_toc1->setObjectName(QStringLiteral("Toc1"));
    m_toc1->setReadOnly(true);
    m_toc1->viewport()->setMouseTracking(true);
    layout->addWidget(m_toc1);
    m_previewTarget = std::make_unique<EditorPreviewTarget>(*m_toc1);
    connect(m_toc1, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton)
            previewClicked();
    });
    // The preview takes the focus only from the pointer over its right part, so that the boxes
    // keep it while the pointer passes the page's edge.
    connect(m_toc1, &RichTextEditor::mouseMoved, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
        if (Twips::fromPixels(x) > 3000)
            m_toc1->setFocus();
    });

    auto *info = new QLabel(QStringLiteral("Hier in der Textvorschau sind keine Änderungen möglich.\n"
                                           "Änderungen können später in der Textausgabe gemacht werden!"),
                            this);
    info->setObjectName(QStringLiteral("TXTInfo"));
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    info->installEventFilter(this);
    info->hide();
    auto *caption = new QLabel(QStringLiteral("              Vorschau für Lebenslauf:"), this);
    caption->setObjectName(QStringLiteral("VorschauLabel"));

    m_noticeTimer = m_ctx.timers ? m_ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        showControl(QStringLiteral("TXTInfo"), false);
    };
}

void LebenAssi::buildOptions()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ChronologieLabel"));
    panel->installEventFilter(this);
    // Two lines of room: the options wrap where the preview's width does not hold them all.
    auto *layout = new FlowLayout(panel);
    auto *label10 = new QLabel(QStringLiteral("Lebenslauf:"), panel);
    label10->setObjectName(QStringLiteral("Label_10"));
    layout->addWidget(label10);
    m_chronology = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("chronologisch"), QStringLiteral("umgekehrt-chronologisch"),
                                  QStringLiteral("europäisch")};
    for (int i = 1; i <= 3; ++i) {
        auto *option = new QRadioButton(captions[i - 1], panel);
        option->setObjectName(QStringLiteral("ChronologieOption_%1").arg(i));
        option->hide();
        m_chronology->addButton(option, i);
        layout->addWidget(option);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                chronologyChosen(i);
        });
    }
    m_bold = new QCheckBox(QStringLiteral("Fettschrift"), panel);
    m_bold->setObjectName(QStringLiteral("FettschriftCheck"));
    m_bold->setToolTip(QStringLiteral("Berufsbezeichnungen und Abschlüsse werden in Fettschrift dargestellt"));
    m_short = new QCheckBox(QStringLiteral("Kurztext"), panel);
    m_short->setObjectName(QStringLiteral("KurzeTextlaengeCheck"));
    m_short->setToolTip(QStringLiteral("Text ohne Leerzeilen"));
    for (QCheckBox *check : {m_bold, m_short}) {
        layout->addWidget(check);
        // A tick by mouse or keyboard: `clicked` carries the state the box shows afterwards.
        connect(check, &QCheckBox::clicked, this, [this] { textOptionClicked(); });
    }
}

void LebenAssi::buildFrameButtons()
{
    const auto make = [this](const QString &name, const QString &text, void (LebenAssi::*handler)()) {
        QPushButton *b = button(name, text);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton *back = make(QStringLiteral("Zurueck"), QString(), &LebenAssi::zurueckClick);
    back->setIcon(ProgramIcons::icon(QStringLiteral("go-previous")));
    back->hide();
    make(QStringLiteral("weiter"), QStringLiteral("Weiter"), &LebenAssi::weiterClick);
    make(QStringLiteral("ok"), QStringLiteral("Dateneingabe beenden"), &LebenAssi::okClick);
    make(QStringLiteral("DruckenButton"), QStringLiteral("Entwurf drucken"), &LebenAssi::DruckenButtonClick);
    // Resting and hover colours of the frame buttons.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#ok:hover"
                                   " { background-color: #FFFF80; }"));
}

// ---------------------------------------------------------------------------------------------
// Load, activation, closing.

void LebenAssi::load()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool german = s.language.EingabeSprache() == u"DE";
    s.app.EingabeFormLaedtFlag = -1;
    m_ErstellungAussetzenFlag = 1;

    // Height from the main window's, within the designed limits; the width stays as designed.
    const QRect area = mainWindowArea();
    const int mainHeight = Twips::fromPixels(area.height());
    const int height = std::clamp(mainHeight - 1700, 7450, 12000);
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(height));
    place(widget(QStringLiteral("KopfzeileLinksLabel")), 120, 100, 5890, 300);
    place(widget(QStringLiteral("Label2")), 6120, 100, 2400, 300);
    place(widget(QStringLiteral("VorschauLabel")), 8520, 100, 5400, 300);
    place(widget(QStringLiteral("Zurueck")), 120, height - 500, 900, 375);
    place(widget(QStringLiteral("weiter")), 4610, height - 500, 1400, 375);
    place(widget(QStringLiteral("DruckenButton")), 6120, height - 500, 1900, 375);
    place(widget(QStringLiteral("ok")), 11530, height - 500, 2400, 375);
    place(widget(QStringLiteral("TXTRahmen")), 6120, 400, 7810, height - 1850);
    place(widget(QStringLiteral("TXTInfo")), 6620, 900, 6800, 700);
    place(widget(QStringLiteral("Label_26")), 120, height - 1140, 5890, 250);
    place(widget(QStringLiteral("ChronologieLabel")), 6120, height - 1440, 7950, 600);
    place(widget(QStringLiteral("Label1_162")), 6120, height - 840, 7810, 250);
    place(widget(QStringLiteral("AssiWillkommenPicture")), 0, 0, kWidth, height);
    place(widget(QStringLiteral("AssiWillkommen")), (kWidth - 5412) / 2, height / 2 - 3322 / 2 - 500, 5412, 3322);
    for (const QString &page : CvWizardTexts::pages())
        place(widget(page), 120, 480, 5890, height - 1700);
    place(widget(QStringLiteral("AssiBeruf")), 60, 360, 6010, height - 800);
    // The preview shows the page's whole width, however wide the pane.
    m_toc1->setZoomFollowsWidth();
    // Raised above the jobs page, which reaches down to them.
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"ok", u"AssiWillkommenPicture"})
        widget(QString::fromUtf16(name))->raise();

    // The two studies share one place; the order hint goes once a second study exists.
    if (!s.record.Uni2.isEmpty())
        showControl(QStringLiteral("Label4"), false);
    placeWindow(450);

    s.language.SpracheEinstellenSub();
    if (german) {
        const QStringList tips = {QStringLiteral("Konventioneller Lebenslauf: Die ältesten Daten zuerst"),
                                  QStringLiteral("Innerhalb jedes Eingabeabschnittes die neuesten Daten zuerst "),
                                  QStringLiteral("Zuerst die Berufstätigkeit, dann Studium/Ausbildungen und zuletzt Schulbildung")};
        for (int i = 1; i <= 3; ++i)
            m_chronology->button(i)->setToolTip(tips[i - 1]);
    }
    if (s.wizards.AssistentModusFlag == -1)
        showControl(QStringLiteral("weiter"), true);
    mainWindowStepColours(pupil);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::lebenAssiLaden());

    if (s.language.EingabeSprache() != u"DE")
        s.language.EnglischeMeldungenSub();
    applyPupilLayout(pupil);

    if (s.wizards.AssistentStartFlag == 1) {
        main.setVisible(QStringLiteral("Textausgabe"), false);
        main.set(QStringLiteral("AssistentStatusLeben_0"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
        main.set(QStringLiteral("AssistentStatusLeben_0"), ControlProperty::ForeColor, QColor(Qt::black));
        for (const QString &page : CvWizardTexts::pages())
            showControl(page, page == u"AssiWehrdienst");
        showControl(QStringLiteral("AssiWillkommenPicture"), false);
        showControl(QStringLiteral("Zurueck"), true);
        s.wizards.AssistentStartFlag = 0;
    }

    m_ErstellungAussetzenFlag = 1;
    s.app.file.DatenGeaendertFlag = -1;
    s.app.handOver.LebenslaufDatenGeaendertFlag = -1;
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    fillBoxes();
    fillOptions();
    prepareSlotBars();

    // A remembered place right of the main window is dropped.
    const int mainWidth = Twips::fromPixels(area.width());
    if (s.mainCfg.AssistentLeft > mainWidth - kWidth / 2) {
        s.mainCfg.AssistentLeft = 0;
        placeWindow(100);
    }
    // The pane keeps its margins for every preview loaded into it.
    m_toc1->setMargins(1000, 1000, 1000, 1000);
    m_toc1->setLoadMargins(1000);
    // The ticks show the options as they stand: the flags keep their values for the whole run.
    m_bold->setChecked(s.wizards.OhneFettschriftFlag == 0);
    m_short->setChecked(s.wizards.KurztextFlag == -1);
    s.app.EingabeFormLaedtFlag = 0;

    if (s.language.EingabeSprache() == u"EN") {
        s.record.LebenslaufChronologischFlag = 2;
        for (int i = 1; i <= 3; ++i)
            m_chronology->button(i)->hide();
        showControl(QStringLiteral("Label1_162"), false);
        applyEnglishCaptions();
        for (const char16_t *name : {u"TXTInfo", u"Text33_0", u"Text33_1", u"Text33_2"})
            setText(QString::fromUtf16(name), QString());
    }
}

QRect LebenAssi::mainWindowArea() const
{
    const auto *main = dynamic_cast<const QWidget *>(MainWindow(m_ctx.windows).window());
    return main && main != this ? main->frameGeometry() : QRect();
}

void LebenAssi::placeWindow(int downTwips)
{
    const MainCfg &cfg = m_ctx.state.mainCfg;
    if (cfg.AssistentLeft != 0) {
        move(Twips::toPixels(cfg.AssistentLeft), Twips::toPixels(cfg.AssistentTop));
        return;
    }
    const QRect area = mainWindowArea();
    const int left = (Twips::fromPixels(area.width()) - kWidth) / 2 + 500;
    const int top = Twips::fromPixels(area.height()) / 2 - Twips::fromPixels(height()) / 2 + downTwips;
    move(area.left() + Twips::toPixels(left), area.top() + Twips::toPixels(top));
}

void LebenAssi::mainWindowStepColours(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](const char *array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); };
    if (pupil) {
        for (int i : {3, 5})
            main.set(entry("AssistentStatusLeben", i), ControlProperty::ForeColor, kGrey);
        showControl(QStringLiteral("Label_10"), false);
        return;
    }
    for (int i : {3, 4, 5})
        main.set(entry("AssistentStatusLeben", i), ControlProperty::ForeColor, QStringLiteral("ButtonText"));
    for (int i : {2, 6, 8})
        main.set(entry("AssistentStatusSchreiben", i), ControlProperty::ForeColor, QStringLiteral("ButtonText"));
}

void LebenAssi::applyPupilLayout(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](int i) { return QStringLiteral("AssistentStatusLeben_%1").arg(i); };
    const auto mark = [](int i) { return QStringLiteral("LebenslaufErledigtFlag_%1").arg(i); };
    const auto setTop = [&](int i, int top) {
        main.set(entry(i), ControlProperty::Top, top);
        main.set(mark(i), ControlProperty::Top, top + 40);
    };
    if (pupil) {
        for (int i : {3, 5, 8}) {
            main.setVisible(entry(i), false);
            main.setVisible(mark(i), false);
        }
        for (const auto &[i, top] : {std::pair{4, 1080}, {6, 1320}, {9, 1560}})
            setTop(i, top);
        main.set(QStringLiteral("AssistentLebenPicture"), ControlProperty::Height, 2100);
        showControl(QStringLiteral("InteressenSchulversionFrame"), true);
        setText(QStringLiteral("Label13_26"),
                QStringLiteral("Damit sind schulbegleitende Kurse und Seminare gemeint (z.B. Volkshochschule)"));
        setText(QStringLiteral("ButtonAusbildungWeiter"), QStringLiteral("Zum nächsten Praktikum"));
        setText(QStringLiteral("Label_82"), QStringLiteral("Praktikum"));
        setText(QStringLiteral("Label_83"), QStringLiteral("Praktikumsstelle"));
        showControl(QStringLiteral("Frame1_1"), false);
        showControl(QStringLiteral("ChronologieLabel"), false);
        return;
    }
    for (int i : {3, 5, 7, 8, 9}) {
        main.setVisible(entry(i), true);
        main.setVisible(mark(i), true);
    }
    for (const auto &[i, top] : {std::pair{4, 1320}, {6, 1800}, {7, 2040}, {8, 2280}, {9, 2520}})
        setTop(i, top);
    main.set(QStringLiteral("AssistentLebenPicture"), ControlProperty::Height, 2840);
    setText(QStringLiteral("ButtonAusbildungWeiter"), QStringLiteral("Zur nächsten Ausbildung"));
    setText(QStringLiteral("Label_82"), QStringLiteral("Ausbildungsberuf"));
    setText(QStringLiteral("Label_83"), QStringLiteral("Ausbildungsstelle"));
    showControl(QStringLiteral("Label_103"), true);
    for (int i = 1; i <= 3; ++i)
        m_chronology->button(i)->show();
    showControl(QStringLiteral("Label1_162"), true);
}

void LebenAssi::applyEnglishCaptions()
{
    for (const CvWizardTexts::Caption &caption : CvWizardTexts::english()) {
        // The table also names labels of pages that are not built yet; those are skipped.
        for (const QString &control : caption.controls) {
            if (hasControl(control))
                setText(control, caption.text);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Filling from the record.

bool LebenAssi::internshipMode() const
{
    return MainWindow(m_ctx.windows).get(QStringLiteral("AssistentStatusLeben_7"), ControlProperty::Value).toBool();
}

int LebenAssi::currentSlot(Slot slot) const
{
    return slot == Slot::None ? 1 : m_slots.value(slot).current;
}

SlotBar *LebenAssi::slotBar(Slot slot) const
{
    return m_slots.value(slot).bar;
}

QString Bewerbungsdaten::*LebenAssi::fieldOf(QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    return boxRule ? CvEntryBoxes::field(*boxRule, currentSlot(boxRule->slot), boxRule->slot == Slot::Training && internshipMode())
                : nullptr;
}

QString LebenAssi::anchorOf(QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    return boxRule ? CvEntryBoxes::anchor(*boxRule, currentSlot(boxRule->slot), boxRule->slot == Slot::Training && internshipMode())
                : QString();
}

void LebenAssi::fill(QLineEdit *box, const QString &text)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    if (box->text() != text)
        box->setText(text);
}

void LebenAssi::fillBoxes()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (QString Bewerbungsdaten::*member = fieldOf(it.key()))
            fill(it.key(), r.*member);
    }
    // A gap period after job 1 shows its dates.
    const bool gap = r.Arbeitslos1Flag == 1 || r.ElternZeit1Flag == 1;
    for (const char16_t *name : {u"ArbeitslosVonLabel", u"ArbeitslosVonBox", u"ArbeitslosBisLabel", u"ArbeitslosBisBox"})
        showControl(QString::fromUtf16(name), gap);
    if (gap)
        showControl(QStringLiteral("HinweisChronologischeEingabeLabel"), false);
}

void LebenAssi::fillOptions()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const auto check = [this](const QString &name, bool on) { setOption(name, on); };
    const QString *status[] = {&r.ledig, &r.verheiratet, &r.getrenntlebend, &r.geschieden, &r.verwitwet};
    for (int i = 0; i < 5; ++i)
        check(QStringLiteral("Familienstand_%1").arg(i), *status[i] == u"j");
    if (!internshipMode()) {
        check(QStringLiteral("AusbildungOptionJa"), r.AusbildungAbschluss1 == u"j");
        check(QStringLiteral("AusbildungOptionNein"), r.AusbildungAbschluss1 == u"n");
    }
    // A stored degree shows its name box, as its option's click does.
    const QString *degrees[] = {&r.StudAbschluss1, &r.StudAbschluss2};
    for (int n : {1, 2}) {
        const QString &degree = *degrees[n - 1];
        check(n == 1 ? QStringLiteral("Studium1OptionJa") : QStringLiteral("Studium2OptionJA"), degree == u"j");
        check(QStringLiteral("Studium%1OptionNein").arg(n), degree == u"n");
        showControl(QStringLiteral("LabelStudium%1").arg(n), degree == u"j");
        showControl(QStringLiteral("StudiumAbschluss%1Box").arg(n), degree == u"j");
    }
    // A first study with its end date opens the second.
    if (!r.Stbis1.isEmpty())
        m_studyBar->setButtonEnabled(QStringLiteral("btnStudium2"), true);
    const bool military = r.Wehrdienst == u"j";
    const bool civil = r.Wehrdienst == u"n" && r.Ersatz == u"j";
    check(QStringLiteral("WehrdienstOption"), military);
    showControl(QStringLiteral("WehrdienstFrame"), military);
    check(QStringLiteral("BundeswehrOption"), military && r.Bundeswehr == u"j");
    check(QStringLiteral("WehrOrganisationOption"), military && r.Bundeswehr == u"n");
    showControl(QStringLiteral("WehrOrganisationBox"), military && r.Bundeswehr == u"n");
    check(QStringLiteral("ErsatzdienstOption"), civil);
    showControl(QStringLiteral("ErsatzdienstFrame"), civil);
    for (const char16_t *name : {u"DienstVonLabel", u"DienstvonBox", u"DienstBisLabel", u"DienstBisBox"})
        showControl(QString::fromUtf16(name), military || civil);
}

void LebenAssi::prepareSlotBars()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const auto flag = [&r](const QString &pattern, int n) {
        if (pattern.isEmpty())
            return false;
        qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(QString(pattern).replace(u'#', QString::number(n)));
        return member && r.*member == 1;
    };
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
        SlotPage &page = it.value();
        for (int n = 1; n <= page.count; ++n) {
            const bool filled = flag(page.flag, n) || flag(page.otherFlag, n);
            const QString key = QStringLiteral("btn%1").arg(n);
            page.bar->setButtonColor(key, filled ? kGreen : QColor());
            if (n == 1)
                page.bar->setButtonEnabled(key, true);
            if (n < page.count)
                page.bar->setButtonEnabled(QStringLiteral("btn%1").arg(n + 1), filled);
        }
        page.bar->check(QStringLiteral("btn1"));
    }
}

void LebenAssi::selectSlot(Slot slot, int n)
{
    SlotPage &page = m_slots[slot];
    page.current = n;
    QLineEdit *first = nullptr;
    const Bewerbungsdaten &r = m_ctx.state.record;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->slot != slot)
            continue;
        if (QString Bewerbungsdaten::*member = fieldOf(it.key()))
            fill(it.key(), r.*member);
    }
    static const QHash<Slot, QString> firstBoxes = {{Slot::School, QStringLiteral("SchuleBox")},
                                                    {Slot::Training, QStringLiteral("AusbildungBezeichnungBox")},
                                                    {Slot::Job, QStringLiteral("StelleBox")},
                                                    {Slot::FurtherTraining, QStringLiteral("WeiterbildungBox")}};
    if (slot == Slot::Training && !internshipMode()) {
        const QString answer = r.*CvEntryBoxes::textField(QStringLiteral("AusbildungAbschluss%1").arg(n));
        setOption(QStringLiteral("AusbildungOptionJa"), answer == u"j");
        setOption(QStringLiteral("AusbildungOptionNein"), answer == u"n");
    }
    first = findChild<QLineEdit *>(firstBoxes.value(slot));
    if (first && first->isVisible())
        first->setFocus();
    if (slot == Slot::Job && m_jobs)
        m_jobs->slotSelected(n);
    m_pages->slotChosen(slot, n);
}

// ---------------------------------------------------------------------------------------------
// The entry boxes.

void LebenAssi::boxChanged(QLineEdit *box)
{
    // Filling from the record writes nothing back.
    if (m_filling) {
        m_pages->filled(box);
        return;
    }
    if (QString Bewerbungsdaten::*member = fieldOf(box); member && !CvPageHandlers::storedOnLeaving(box))
        m_ctx.state.record.*member = box->text();
    m_pages->changed(box);
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    if (boxRule && boxRule->slot == Slot::Job && m_jobs)
        m_jobs->boxChanged(box);
    if (boxRule && boxRule->previewOnChange)
        preview(anchorOf(box), QString());
}

bool LebenAssi::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    const int key = event->key();
    if (boxRule.clearsStatusLine)
        MainWindow(m_ctx.windows).set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!boxRule.enterStays)
            focusNextChild();
        return true;
    }
    using A = CvEntryBoxes::Arrows;
    if (key == Qt::Key_Up && (boxRule.arrows == A::Both || boxRule.arrows == A::UpOnly)) {
        focusPreviousChild();
        return true;
    }
    if (key == Qt::Key_Down && (boxRule.arrows == A::Both || boxRule.arrows == A::DownOnly)) {
        focusNextChild();
        return true;
    }
    const bool escape = key == Qt::Key_Escape;
    // Esc shows the stored value again: for the boxes that store only when left it undoes the edit.
    if (escape && boxRule.escape) {
        if (QString Bewerbungsdaten::*member = fieldOf(box))
            box->setText(m_ctx.state.record.*member);
    }
    if (boxRule.counting != CvEntryBoxes::Counting::None) {
        QString partner;
        if (boxRule.counting == CvEntryBoxes::Counting::StudyPair) {
            const QString other = box->objectName() == u"Studium1Box" ? QStringLiteral("Studium2Box") : QStringLiteral("Studium1Box");
            if (auto *p = findChild<QLineEdit *>(other))
                partner = p->text();
        }
        const QString text = event->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        QString Bewerbungsdaten::*member = fieldOf(box);
        const bool fieldEmpty = !member || (m_ctx.state.record.*member).isEmpty();
        const int change = CvEntryBoxes::counterChange(boxRule.counting, key, character, box->text(), partner, fieldEmpty);
        Bewerbungsdaten &r = m_ctx.state.record;
        r.Statusleben = qint16(r.Statusleben + change);
        if (boxRule.counting == CvEntryBoxes::Counting::NameBox) {
            r.StatusSchreiben = qint16(r.StatusSchreiben + change);
            r.StatusDeck = qint16(r.StatusDeck + change);
        }
    }
    return escape && boxRule.escape;
}

void LebenAssi::boxKeyRelease(QLineEdit *box, QKeyEvent *event)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    if (event->isAutoRepeat() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    if (boxRule.slot == Slot::Job && m_jobs && m_jobs->boxKeyRelease(box))
        return;
    if (!boxRule.anchor.isEmpty() && !boxRule.previewOnChange)
        preview(anchorOf(box), QString());
    m_pages->keyReleased(box);
}

void LebenAssi::boxFocusIn(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    if (!boxRule.focusHint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(boxRule.focusHint);
    TextBoxFarbeSub();
    if (boxRule.slot == Slot::Job && m_jobs)
        m_jobs->boxFocusIn(box);
    m_pages->focusIn(box);
}

void LebenAssi::boxFocusOut(QLineEdit *box, Qt::FocusReason reason)
{
    // Only the box with the keyboard focus looks focused; while another window is active the
    // box keeps its colour, as it gets the focus back.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box == m_LetzteFarbigeTextBox) {
        paintBox(box, QApplication::palette().color(QPalette::Base));
        m_LetzteFarbigeTextBoxFlag = 0;
    }
    if (m_boxes.value(box)->leavingClearsHint)
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    m_pages->focusOut(box);
}

void LebenAssi::boxHovered(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    HintLine &hints = m_ctx.state.hintLine;
    const MainWindow main(m_ctx.windows);
    using H = CvEntryBoxes::Hover;
    switch (boxRule.hover) {
    case H::None:
        break;
    case H::ClearHint:
        hints.InfoZeileHinweisLeerenSub();
        break;
    case H::Hint:
        hints.InfoTextHinweisSub(boxRule.hoverText);
        break;
    case H::StandingHint:
        hints.InfoTextZeigenSub(boxRule.hoverText);
        break;
    case H::ClearUnlessStanding:
    case H::ClearAndReset:
        if (hints.InfoTextStehendFlag() != 1)
            main.set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
        if (boxRule.hover == H::ClearAndReset)
            hints.setInfoTextHinweisGezeigtFlag(0);
        break;
    }
}

void LebenAssi::TextBoxFarbeSub()
{
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox)
        paintBox(m_LetzteFarbigeTextBox, QApplication::palette().color(QPalette::Base));
    auto *active = qobject_cast<QLineEdit *>(focusWidget());
    if (!active || !m_boxes.contains(active))
        return;
    paintBox(active, kHighlight);
    m_LetzteFarbigeTextBox = active;
    m_LetzteFarbigeTextBoxFlag = -1;
}

bool LebenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.contains(box)) {
        switch (type) {
        case QEvent::KeyPress:
            return boxKeyPress(box, static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            boxKeyRelease(box, static_cast<QKeyEvent *>(event));
            break;
        case QEvent::FocusIn:
            boxFocusIn(box);
            break;
        case QEvent::FocusOut:
            boxFocusOut(box, static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::Enter:
            boxHovered(box);
            break;
        default:
            break;
        }
        return false;
    }
    const QString name = watched->objectName();
    if (name == u"KopfzeileLinksLabel" || name == u"Label2")
        return dragWizardByLabel(event);
    if (name == u"TXTInfo" && type == QEvent::MouseButtonPress) {
        showControl(name, false);
        return true;
    }
    if (type == QEvent::Enter && (name == u"weiter" || name == u"Zurueck" || name == u"ok")) {
        frameButtonHovered(name);
        return false;
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
        && (watched->parent() == this || name == u"AssiWillkommenPicture")) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if ((type == QEvent::MouseMove || type == QEvent::Enter) && CvWizardTexts::pages().contains(name))
        restingColours();
    return false;
}

void LebenAssi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void LebenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

void LebenAssi::restingColours()
{
    // The colours follow the pointer through the style sheet; what stays is the info line.
    m_ctx.state.hintLine.backgroundHovered();
}

void LebenAssi::frameButtonHovered(const QString &button)
{
    if (button == u"ok") {
        m_ctx.state.hintLine.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
        return;
    }
    TextBoxFarbeSub();
    if (button == u"weiter")
        m_ctx.state.hintLine.buttonHovered(shown(QStringLiteral("AssiWillkommenPicture"))
                                               ? QStringLiteral(" Klicken, um in das erste Eingabe-Menü zu kommen.")
                                               : QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    else
        m_ctx.state.hintLine.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
}

// ---------------------------------------------------------------------------------------------
// Steps, frame buttons and options.

void LebenAssi::showStep(int step)
{
    const ProgramState &s = m_ctx.state;
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool english = s.language.EingabeSprache() == u"EN";
    for (const char16_t *name : {u"Label_29", u"Label_30", u"BerufDerElternBox_0", u"BerufDerElternBox_1"})
        showControl(QString::fromUtf16(name), pupil);
    showControl(QStringLiteral("AssiWillkommenPicture"), false);
    showControl(QStringLiteral("KopfzeileLinksLabel"), true);
    const QString page = CvWizardTexts::page(step);
    for (const QString &p : CvWizardTexts::pages())
        showControl(p, p == page);

    // The order options show with every page that has dated entries.
    if (step == 2 || step == 3 || step == 4 || step == 5 || step == 6 || step == 9) {
        if (!pupil) {
            for (int i = 1; i <= 3; ++i)
                m_chronology->button(i)->show();
            showControl(QStringLiteral("Label1_162"), true);
        }
        if (!shown(QStringLiteral("AssiWillkommenPicture"))) {
            showControl(QStringLiteral("Label_26"), true);
            showControl(QStringLiteral("ChronologieLabel"), true);
        }
    }
    QString caption;
    if (s.language.EingabeSprache() != u"DE") {
        static const std::array<int, 10> titles = {int(LanguageText::EnglischTitelLebenslauf0),
                                                   int(LanguageText::EnglischTitelLebenslauf1),
                                                   int(LanguageText::EnglischTitelLebenslauf2),
                                                   int(LanguageText::EnglischTitelLebenslauf3),
                                                   int(LanguageText::EnglischTitelLebenslauf4),
                                                   int(LanguageText::EnglischTitelLebenslauf5),
                                                   int(LanguageText::EnglischTitelLebenslauf6),
                                                   -1,
                                                   int(LanguageText::EnglischTitelLebenslauf8),
                                                   int(LanguageText::EnglischTitelLebenslauf9)};
        const int title = step == 8 && pupil ? int(LanguageText::EnglischTitelLebenslauf9) : titles[size_t(step)];
        if (title >= 0)
            caption = s.language.message(LanguageText(title));
    }
    switch (step) {
    case 3:
        m_studyBar->check(QStringLiteral("btnStudium1"));
        break;
    case 4:
        setText(QStringLiteral("ButtonAusbildungWeiter"), QStringLiteral("Zur nächsten Ausbildung"));
        if (!pupil) {
            setText(QStringLiteral("Label_82"), english ? QStringLiteral("Apprenticeship trade:") : QStringLiteral("Ausbildungsberuf:"));
            setText(QStringLiteral("Label_83"), english ? QStringLiteral("Apprenticeship:") : QStringLiteral("Ausbildungsstelle:"));
            setText(QStringLiteral("Label_9"), english ? QStringLiteral("Apprenticeship place:") : QStringLiteral("Ausbildungsort:"));
            showControl(QStringLiteral("Frame1_1"), true);
            showControl(QStringLiteral("Label_103"), true);
            setText(QStringLiteral("Label_103"), QStringLiteral("Abschluss:"));
            slotBar(Slot::Training)->check(QStringLiteral("btn1"));
        } else {
            // An apprenticeship entered before the kind changed is no pupil's internship: the
            // page does not show it, but the record keeps it for a change back.
            if (s.record.FlagPraktikum1 == 0)
                fill(findChild<QLineEdit *>(QStringLiteral("AusbildungBezeichnungBox")), QString());
            caption = QStringLiteral("Lebenslauf -Praktikum");
        }
        break;
    case 7:
        setText(QStringLiteral("ButtonAusbildungWeiter"), english ? QStringLiteral("To the next internship") : QStringLiteral("Zum nächsten Praktikum"));
        setText(QStringLiteral("Label_82"), english ? QStringLiteral("Internship:") : QStringLiteral("Praktikumstätigkeit:"));
        setText(QStringLiteral("Label_83"), english ? QStringLiteral("Internship company:") : QStringLiteral("Praktikumsstelle:"));
        setText(QStringLiteral("Label_9"), english ? QStringLiteral("Internship place:") : QStringLiteral("Praktikumsort:"));
        showControl(QStringLiteral("Frame1_1"), false);
        showControl(QStringLiteral("Label_103"), false);
        slotBar(Slot::Training)->check(QStringLiteral("btn1"));
        break;
    default:
        break;
    }
    setText(QStringLiteral("KopfzeileLinksLabel"), CvWizardTexts::header(step, s.language.EingabeSprache(), pupil));
    if (!caption.isEmpty())
        setCaption(caption);
    if (m_jobs)
        m_jobs->stepShown(step);
}

void LebenAssi::weiterClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentLebenPicture"), true);
    if (!main.get(QStringLiteral("AssistentStatus_0"), ControlProperty::Value).toBool()) {
        main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true);
        for (int i = 1; i <= 9; ++i)
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::Value, false);
    }
    if (shown(QStringLiteral("AssiFreizeit"))) {
        // Past the last page the wizard closes (or the letter's opens, which closes this one):
        // that runs once this click is handled.
        WindowRegistry *windows = &m_ctx.windows;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [windows] {
                if (VantorProcedures *procedures = MainWindow(*windows).procedures())
                    procedures->wizardWeiter(0);
            },
            Qt::QueuedConnection);
        return;
    }
    if (VantorProcedures *procedures = main.procedures())
        procedures->wizardWeiter(0);
    placeWindow(450);
    if (s.SchuelerversionFlag == 1) {
        for (int i : {3, 5})
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::ForeColor, kGrey);
    }
    for (int i = 1; i <= 9; ++i)
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
}

void LebenAssi::zurueckClick()
{
    const MainWindow main(m_ctx.windows);
    showControl(QStringLiteral("weiter"), true);
    showControl(QStringLiteral("Zurueck"), true);
    main.setVisible(QStringLiteral("AssistentLebenPicture"), true);
    if (m_ctx.state.wizards.LebenslaufSchritt == 1)
        showControl(QStringLiteral("Zurueck"), false);
    if (VantorProcedures *procedures = main.procedures())
        procedures->wizardZurueck(0);
}

void LebenAssi::okClick()
{
    m_ctx.state.wizards.AssistentModusFlag = 0;
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("AssistentLebenPicture"), false);
    // Closing destroys this window: it happens once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [windows] {
            windows->unload(WindowNames::Leben_Assi);
            windows->unload(WindowNames::Schreiben_Assi);
        },
        Qt::QueuedConnection);
}

void LebenAssi::DruckenButtonClick()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_toc1->print(&printer);
}

void LebenAssi::Command3Click()
{
    weiterClick();
    auto *first = findChild<QLineEdit *>(QStringLiteral("VornameBox"));
    if (first && first->isVisible() && m_ctx.state.app.LebenAssiAktiviertFlag == 0) {
        first->setFocus();
        m_ctx.state.app.LebenAssiAktiviertFlag = -1;
    }
}

void LebenAssi::chronologyChosen(int index)
{
    m_ctx.state.record.LebenslaufChronologischFlag = qint16(index - 1);
    preview(QString(), QStringLiteral("0"));
}

void LebenAssi::textOptionClicked()
{
    ProgramState &s = m_ctx.state;
    s.wizards.OhneFettschriftFlag = m_bold->isChecked() ? 0 : -1;
    s.wizards.KurztextFlag = m_short->isChecked() ? -1 : 0;
    preview(QStringLiteral("0"), QStringLiteral("0"));
}

void LebenAssi::previewClicked()
{
    if (shown(QStringLiteral("TXTInfo"))) {
        showControl(QStringLiteral("TXTInfo"), false);
        return;
    }
    showControl(QStringLiteral("TXTInfo"), true);
    m_noticeTimer->start(5000);
}

// ---------------------------------------------------------------------------------------------
// Activation and closing.

void LebenAssi::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    // The first activation builds the first preview; it must not wait for the window system.
    if (!m_activatedOnce)
        activate();
}

void LebenAssi::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void LebenAssi::activate()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    m_activatedOnce = true;
    main.setVisible(QStringLiteral("Textausgabe"), false);
    const bool anyEntry = r.Flagschule1 == 1 || r.Flagausbildung1 == 1 || r.Flagstudium1 == 1 || r.FlagStelle1 == 1
                          || r.FlagWeiterbildung1 == 1;
    if (anyEntry && !shown(QStringLiteral("AssiWillkommenPicture"))) {
        showControl(QStringLiteral("Label_26"), true);
        showControl(QStringLiteral("ChronologieLabel"), true);
        showControl(QStringLiteral("Label1_162"), true);
        for (int i = 1; i <= 3; ++i)
            m_chronology->button(i)->show();
    }
    if (s.SchuelerversionFlag == 1)
        s.record.LebenslaufChronologischFlag = 0;
    const int order = std::clamp(int(r.LebenslaufChronologischFlag), 0, 2);
    if (QAbstractButton *option = m_chronology->button(order + 1); !option->isChecked())
        option->setChecked(true);
    s.DateiOeffnenFlag = 0;
    m_ErstellungAussetzenFlag = 0;
    for (const char16_t *name : {u"Textausgabe", u"PictureWarten", u"AssistentSchreibenPicture", u"BerufsSegmentPicture"})
        main.setVisible(QString::fromUtf16(name), false);
    if (s.app.LebenAssiAktiviertFlag == 0) {
        preview(QString(), QStringLiteral("0"));
        setFocus();
    }
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("NameBox")); name && name->isVisible())
        findChild<QLineEdit *>(QStringLiteral("VornameBox"))->setFocus();
    s.app.LebenAssiAktiviertFlag = -1;
}

void LebenAssi::closing()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    // The boxes stored every change already; the jobs grid's rows go back into the slots.
    if (m_jobs)
        m_jobs->closing();
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    }
    main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    if (r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j") {
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    }

    s.app.LebenAssiAktiviertFlag = 0;
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_0"), ControlProperty::BackColor, kSkinDocument);
    main.press(QStringLiteral("Command5"));
    for (int i = 0; i <= 9; ++i) {
        if (i != 7)
            main.set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::Value, false);
    }
    m_LetzteFarbigeTextBoxFlag = 0;
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    m_ctx.windows.unload(WindowNames::DruckenLeben);
    if (s.wizards.AssistentWechselFlag != -1) {
        main.setVisible(QStringLiteral("Textausgabe"), true);
        main.setVisible(QStringLiteral("PictureWarten"), false);
    }
}

CvWizardPage LebenAssi::wizardPage() const
{
    static const QHash<QString, WizardPage> pages = {
        {QStringLiteral("AssiGrunddaten"), WizardPage::AssiGrunddaten},
        {QStringLiteral("AssiPersoenlicheDaten"), WizardPage::AssiPersoenlicheDaten},
        {QStringLiteral("AssiSchulbildung"), WizardPage::AssiSchulbildung},
        {QStringLiteral("AssiStudium"), WizardPage::AssiStudium},
        {QStringLiteral("AssiAusbildung"), WizardPage::AssiAusbildung},
        {QStringLiteral("AssiBeruf"), WizardPage::AssiBeruf},
        {QStringLiteral("AssiWeiterbildung"), WizardPage::AssiWeiterbildung},
        {QStringLiteral("AssiWehrdienst"), WizardPage::AssiWehrdienst},
        {QStringLiteral("AssiFreizeit"), WizardPage::AssiFreizeit},
    };
    CvWizardPage p;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        if (shown(it.key()))
            p.page = it.value();
    }
    p.AktuelleSchuleNr = currentSlot(Slot::School);
    p.AktuellesStudiumNr = m_AktuellesStudiumNr;
    p.AktuelleAusbildungNr = currentSlot(Slot::Training);
    p.AktuelleStelleNr = currentSlot(Slot::Job);
    p.AktuelleWeiterbildungNr = currentSlot(Slot::FurtherTraining);
    return p;
}

PreviewTarget *LebenAssi::previewTarget()
{
    return m_previewTarget.get();
}

void LebenAssi::preview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    if (m_ctx.previews)
        m_ctx.previews->cvPreview(TXTPoint, TXTSelstartWort);
}

void LebenAssi::setOption(const QString &name, bool on)
{
    auto *option = findChild<QAbstractButton *>(name);
    if (!option)
        return;
    // An exclusive group cannot clear its last option by itself.
    QButtonGroup *group = option->group();
    const bool exclusive = group && group->exclusive();
    if (group && !on)
        group->setExclusive(false);
    option->setChecked(on);
    if (group && !on)
        group->setExclusive(exclusive);
}

} // namespace kd
