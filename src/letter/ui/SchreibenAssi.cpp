// The letter wizard's window: its frame and buttons, the load and layout, the events, moving
// between steps and the close. The pages, panels and answers live in SchreibenAssiPages.cpp,
// SchreibenAssiPanels.cpp, SchreibenAssiAnswers.cpp and SchreibenAssiSteps.cpp.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterJobView.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardSteps.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

namespace {

constexpr int kWidth = 14020; // twips
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

} // namespace

SchreibenAssi::SchreibenAssi(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Dateneingabe Anschreiben"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    build();
    load();
}

SchreibenAssi::~SchreibenAssi() = default;

void SchreibenAssi::buildWindowControls()
{
    auto *title = new QLabel(str(u"Anschreiben - Firmenadresse"), this);
    title->setObjectName(str(u"FormCaption"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->installEventFilter(this);
    caption(this, str(u"Label1"))->hide();
    caption(this, str(u"Label16_17"))->installEventFilter(this);
    caption(this, str(u"Label16_11"));
    auto *kindLabel = new QLabel(str(u"Art:"), this);
    kindLabel->setObjectName(str(u"Label16_9"));
    auto *kinds = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QAbstractButton *kind = choice(this, indexed(u"BerufstypOption", i), QString(), QString(), kinds);
        connect(kind, &QAbstractButton::clicked, this, [this, i] { kindChosen(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto *note = new QLabel(this);
        note->setObjectName(indexed(u"Text1", i));
        note->hide();
    }
    QAbstractButton *modern = choice(this, str(u"ModernCheck"));
    connect(modern, &QAbstractButton::clicked, this, [this, modern] {
        m_ctx.state.benutzerCfg.TextvarianteSelbstsicher = modern->isChecked() ? 1 : 0;
        changed(LetterWizardAnchors::anchor(QStringLiteral("ModernCheck")));
        if (isVisible())
            widget(QStringLiteral("BlindButton"))->setFocus();
    });
    for (const char16_t *name : {u"TXTEinButton", u"BlindButton"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), this);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
    }
    const auto make = [this](const QString &name, void (SchreibenAssi::*handler)()) {
        QPushButton *b = button(name, LetterWizardTexts::german(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton *back = make(str(u"Zurueck"), &SchreibenAssi::zurueckClick);
    back->hide();
    QPushButton *next = make(str(u"weiter"), &SchreibenAssi::weiterClick);
    next->hide();
    // The career bar shows already while the button is down that leads to the career step.
    connect(next, &QPushButton::pressed, this, [this] {
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), m_ctx.state.wizards.AnschreibenSchritt == 2);
    });
    connect(back, &QPushButton::pressed, this, [this] {
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), m_ctx.state.wizards.AnschreibenSchritt == 4);
    });
    make(str(u"OK"), &SchreibenAssi::okClick)->installEventFilter(this);
    next->installEventFilter(this);
    back->installEventFilter(this);
    make(str(u"DruckenButton"), &SchreibenAssi::DruckenButtonClick);
    auto *routeClose = new QPushButton(LetterWizardTexts::german(str(u"RouteSchliessenCommand")), this);
    routeClose->setObjectName(str(u"RouteSchliessenCommand"));
    routeClose->hide();
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#OK:hover"
                                   " { background-color: #FFFF80; }"));
}

// ---------------------------------------------------------------------------------------------
// Loading.

int SchreibenAssi::wizardHeight(int mainWindowHeight)
{
    return std::clamp(mainWindowHeight - 1700, 7450, 12000);
}

QRect SchreibenAssi::mainWindowArea() const
{
    const auto *main = dynamic_cast<const QWidget *>(MainWindow(m_ctx.windows).window());
    return main && main != this ? main->frameGeometry() : QRect();
}

void SchreibenAssi::load()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    // Loading only shows the record: the application is no more changed afterwards than before.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;

    s.app.EingabeFormLaedtFlag = -1;
    // The preview shows the page's whole width, however wide the pane.
    m_toc1->setZoomFollowsWidth();
    s.app.handOver.AnschreibenDatenGeaendertFlag = -1;
    if (pupil)
        showControl(QStringLiteral("VoraussetzungPicture"), false);
    // The letter shows the ten highest used job slots; the record keeps its own order.
    m_jobOffset = LetterJobView::offset(s.record);
    if (s.BlindbewerbungFlag == -1 || pupil)
        showControl(QStringLiteral("StellenprofilButton"), false);
    layOut(wizardHeight(Twips::fromPixels(mainWindowArea().height())));
    placeWindow();
    main.setVisible(QStringLiteral("Textausgabe"), false);

    if (!completenessCheck()) {
        m_loadStopped = true;
        return;
    }
    main.setVisible(QStringLiteral("Textausgabe"), false);
    applyKindLayout();
    m_ErstellungAussetzenFlag = 1;
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    fill();
    markTabs();
    s.language.SpracheEinstellenSub();
    if (s.wizards.AssistentModusFlag == -1) {
        showControl(QStringLiteral("weiter"), true);
        showControl(QStringLiteral("Zurueck"), true);
    }
    applyPupilLayout(pupil);
    main.setVisible(QStringLiteral("Textausgabe"), false);
    if (s.benutzerCfg.TextvarianteSelbstsicher == 1)
        setChecked(QStringLiteral("ModernCheck"), true);
    m_knowledgeTabs->setCurrentIndex(0);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::schreibenAssiLaden());
    setCaptionText(QStringLiteral("Frame18"), pupil ? QStringLiteral("Sind Sie noch in schulischer Ausbildung?")
                                                     : QStringLiteral("Sind Sie noch in einem Arbeitsverhältnis?"));
    checkPosition();
    if (s.systemKind.XPStyleFlag == 0) {
        for (QLineEdit *e : findChildren<QLineEdit *>())
            e->setFrame(false);
    }
    s.app.EingabeFormLaedtFlag = 0;
    if (s.language.englishCaptions()) {
        applyEnglishCaptions();
        // The captions that follow the answers, in English too.
        applyStepDependents();
    }
    s.app.file.DatenGeaendertFlag = changedBefore;
    // The first preview follows once the window exists for the preview to find (first show).
}

bool SchreibenAssi::completenessCheck()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    if (s.wizards.FehlendeLebenslaufDatenHinweisFlag != 0)
        return true;
    if (r.Flagschule1 != 0 && !r.Wohnort.isEmpty() && !r.Vorname.isEmpty() && !r.NName.isEmpty())
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis:");
    prompt.text = LetterWizardTexts::completenessQuestion();
    if (s.language.EingabeSprache() != u"DE") {
        s.language.EnglischeMeldungenSub();
        prompt.text = s.language.message(LanguageText::EnglischMeldungAnschreiben);
    }
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    const bool toCv = m_ctx.asker.ask(prompt) == Prompt::Answer::Yes;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    // The status panel's document entries load and unload wizards: they run once this load is
    // over, when the registry knows this window.
    WindowRegistry *windows = &m_ctx.windows;
    if (toCv) {
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, false);
                              MainWindow(*windows).set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true); });
        return false;
    }
    if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true); });
    s.wizards.FehlendeLebenslaufDatenHinweisFlag = -1;
    return true;
}

void SchreibenAssi::layOut(int height)
{
    m_height = height;
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(height));
    const QStringList pages = {str(u"AssiFirmenadresse"), str(u"AssiStellenangebot"), str(u"AssiArbeitsbeginn"),
                               str(u"AssiWerdegang"),     str(u"AssiFremdsprachen"),  str(u"AssiKenntnisse"),
                               str(u"AssiEigenschaften"), str(u"AssiDienstreise"),    str(u"AssiGrund"),
                               str(u"AssiSonstiges"),     str(u"AssiAnlagen"),        str(u"AssiEnde")};
    for (const QString &p : pages)
        place(widget(p), 120, 480, 5890, height - 1700);
    place(widget(str(u"FormCaption")), 120, 100, 5890, 300);
    place(widget(str(u"Label16_17")), 6120, 100, 2400, 300);
    place(widget(str(u"Picture11")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXT")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXTInfo")), 6620, 900, 6800, 700);
    place(widget(str(u"InfoZeile")), 120, height - 1000, 5890, 250);
    place(widget(str(u"StellenprofilPicture")), 6120, 400, 7810, 1000);
    const int kindLefts[] = {6900, 9000, 10550, 12300};
    const int kindWidths[] = {2050, 1500, 1700, 1600};
    for (int i = 0; i < 4; ++i)
        place(widget(indexed(u"BerufstypOption", i)), kindLefts[i], 0, kindWidths[i], 250);
    place(widget(str(u"Label16_9")), 6120, 0, 750, 250);
    place(widget(str(u"Label16_11")), 120, 0, 5890, 250);
    place(widget(str(u"ModernCheck")), 120, height - 1250, 5890, 250);
    place(widget(str(u"Zurueck")), 120, 0, 900, 375);
    place(widget(str(u"weiter")), 4610, 0, 1400, 375);
    place(widget(str(u"DruckenButton")), 6120, 0, 1900, 375);
    place(widget(str(u"RouteSchliessenCommand")), 8120, 0, 1900, 375);
    place(widget(str(u"OK")), 11530, 0, 2400, 375);
    place(widget(str(u"VoraussetzungPicture")), 0, 0, 5890, 2700);
    place(widget(str(u"StellenprofilButton")), 0, 0, 5890, 375);

    // The designed heights and tops, through the controls so that they keep their twips.
    const auto set = [this](const QString &name, ControlProperty property, int twips) {
        m_controls.set(name, property, twips);
    };
    set(str(u"AssiStellenangebot"), ControlProperty::Height, height - 1400);
    set(str(u"VoraussetzungPicture"), ControlProperty::Top, height <= 8500 ? 3720 : height - 5500);
    set(str(u"StellenprofilButton"), ControlProperty::Top, height - 2500);
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"RouteSchliessenCommand", u"OK"})
        set(str(name), ControlProperty::Top, height - 600);
    set(str(u"Picture11"), ControlProperty::Height, height - 1500);
    set(str(u"TXT"), ControlProperty::Height, height - 1500);
    set(str(u"StellenprofilPicture"), ControlProperty::Height, height - 1500);
    set(str(u"Label16_11"), ControlProperty::Top, height - 1000);
    set(str(u"Label16_9"), ControlProperty::Top, height - 1000);
    for (int i = 0; i < 4; ++i)
        set(indexed(u"BerufstypOption", i), ControlProperty::Top, height - 1000);
    // The covers of the preview box lie exactly over it.
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        if (QWidget *w = widget(str(name)))
            w->setGeometry(widget(str(u"TXT"))->geometry());
    }
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"OK", u"StellenprofilPicture", u"TXTInfo"})
        widget(str(name))->raise();
}

void SchreibenAssi::placeWindow()
{
    const MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const MainWindow main(m_ctx.windows);
    const int border = main.get(QStringLiteral("Border"), ControlProperty::Width).toInt();
    const int mainWidth = Twips::fromPixels(area.width());
    const int mainHeight = Twips::fromPixels(area.height());
    const int left = cfg.AssistentLeft == 0 ? (mainWidth - border) / 2 - kWidth / 2 + border : cfg.AssistentLeft;
    const int top = cfg.AssistentTop == 0 ? mainHeight / 2 - m_height / 2 : cfg.AssistentTop;
    const QPoint origin = cfg.AssistentLeft == 0 ? area.topLeft() : QPoint();
    move(origin + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void SchreibenAssi::checkPosition()
{
    MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const int mainWidth = Twips::fromPixels(area.width());
    if (cfg.AssistentLeft <= mainWidth - kWidth / 2)
        return;
    // A remembered place off to the right is dropped.
    cfg.AssistentLeft = 0;
    const int left = (mainWidth - kWidth) / 2 + 500;
    const int top = Twips::fromPixels(area.height()) / 2 - m_height / 2 + 100;
    move(area.topLeft() + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void SchreibenAssi::applyKindLayout()
{
    const ProgramState &s = m_ctx.state;
    const int kind = s.record.BerufsArt;
    if (kind == 1)
        setCaptionText(QStringLiteral("GehaltFrame"), QStringLiteral("Ist die Angabe einer Lohnvorstellung gefordert?"));
    if (s.SchuelerversionFlag == 1) {
        for (int i = 0; i < 4; ++i)
            showControl(indexed(u"BerufstypOption", i), false);
    }
    showControl(QStringLiteral("LeitendTaetigFrame"), kind == 3);
}

void SchreibenAssi::applyPupilLayout(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](int i) { return QStringLiteral("AssistentStatusSchreiben_%1").arg(i); };
    const auto mark = [](int i) { return QStringLiteral("AnschreibenErledigtFlag_%1").arg(i); };
    const auto setTop = [&](int i, int top) {
        main.set(entry(i), ControlProperty::Top, top);
        main.set(mark(i), ControlProperty::Top, top + 40);
    };
    for (int i : {3, 6, 7, 8, 9}) {
        main.setVisible(entry(i), !pupil);
        main.setVisible(mark(i), !pupil);
    }
    setTop(4, pupil ? 1080 : 1320);
    setTop(5, pupil ? 1320 : 1560);
    main.set(QStringLiteral("AssistentSchreibenPicture"), ControlProperty::Height, pupil ? 1650 : 2850);
    if (!pupil)
        return;
    setCaptionText(QStringLiteral("Label16_8"), QStringLiteral("Wann können Sie beginnen?"));
    for (int bar : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32})
        showControl(QStringLiteral("CoolbarTextVarianten_%1").arg(bar), false);
    showControl(QStringLiteral("ModernCheck"), false);
    for (int i = 0; i < 4; ++i) {
        QWidget *cover = widget(indexed(u"SchulversionAbdeckung", i));
        m_controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Top, 600);
        m_controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Left, 120);
        cover->raise();
    }
}

// ---------------------------------------------------------------------------------------------
// The first preview, activation and the window's events.

void SchreibenAssi::firstPreview()
{
    ProgramState &s = m_ctx.state;
    m_previewBuilt = true;
    showControl(QStringLiteral("TXT"), false);
    s.DateiOeffnenFlag = 0;
    m_ErstellungAussetzenFlag = 0;
    // Building the preview changes nothing of the application.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(QString(), QStringLiteral("0"));
    s.app.file.DatenGeaendertFlag = changedBefore;
}

void SchreibenAssi::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_previewBuilt && !m_loadStopped)
        firstPreview();
    activate();
}

void SchreibenAssi::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void SchreibenAssi::activate()
{
    if (QWidget *job = widget(QStringLiteral("BerufBox")); job && job->isVisible())
        job->setFocus();
    // A box still showing its hint keeps the hint's colour.
    if (auto *free = findChild<QLineEdit *>(QStringLiteral("StellenprofilTextBox_8"));
        free && !free->text().contains(u"In diesem Feld bitte kompletten")) {
        QPalette palette = free->palette();
        palette.setColor(QPalette::Text, Qt::black);
        free->setPalette(palette);
    }
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

bool SchreibenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    stepPointerEvent(watched, event);
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_texts.contains(box)) {
        switch (type) {
        case QEvent::KeyPress:
            return boxKeyPress(box, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            boxFocusIn(box);
            break;
        case QEvent::FocusOut:
            boxFocusOut(box);
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_knowledgeTabs && type == QEvent::FocusIn) {
        // The tabs pass the focus on to the box they show.
        if (QWidget *box = widget(QStringLiteral("SonstigeKenntnisseBox_%1").arg(m_knowledgeTabs->currentIndex() + 1)))
            box->setFocus();
        return false;
    }
    const QString name = watched->objectName();
    if (name == u"FormCaption" || name == u"Label16_17" || name == u"Label2")
        return dragWizardByLabel(event);
    if (type == QEvent::Enter && (name == u"weiter" || name == u"Zurueck" || name == u"OK")) {
        frameButtonHovered(name);
        return false;
    }
    if (type != QEvent::MouseButtonPress) {
        if (type == QEvent::MouseMove && name.startsWith(u"Assi"))
            restingColours();
        return AppWindow::eventFilter(watched, event);
    }
    if (name == u"TXTInfo") {
        showControl(name, false);
        return true;
    }
    if (name == u"EigeneAdresseSchliessenLabel") {
        showControl(QStringLiteral("EigeneAdressePicture"), false);
        return true;
    }
    if (stepLabelPressed(name))
        return true;
    if (name == u"WeiterLowClick1" || name == u"ZurueckLowClick1") {
        const int step = m_knowledgeTabs->currentIndex() + (name == u"WeiterLowClick1" ? 1 : -1);
        m_knowledgeTabs->setCurrentIndex(std::clamp(step, 0, 3));
        return true;
    }
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && name.startsWith(u"Assi")) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return AppWindow::eventFilter(watched, event);
}

void SchreibenAssi::frameButtonHovered(const QString &button)
{
    // The colours follow the pointer through the style sheet; the hints stay.
    HintLine &hints = m_ctx.state.hintLine;
    if (button == u"OK") {
        hints.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
    } else if (button == u"Zurueck") {
        hints.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiAnlagen"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das Abschluss-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiEnde"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in den Assistenten zu beenden."));
    } else {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    }
}

void SchreibenAssi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void SchreibenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

void SchreibenAssi::restingColours()
{
    // The buttons' colours follow the pointer through the style sheet.
    if (!isShownControl(QStringLiteral("AssiWerdegang")))
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), false);
    m_ctx.state.hintLine.backgroundHovered();
}

// ---------------------------------------------------------------------------------------------
// The frame buttons.

void SchreibenAssi::selectStep(int step)
{
    const MainWindow main(m_ctx.windows);
    for (int i = 0; i <= 9; ++i) {
        if (i != step)
            main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    }
    main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(step), ControlProperty::Value, true);
}

void SchreibenAssi::afterMove()
{
    if (m_ctx.state.SchuelerversionFlag != 1)
        return;
    const MainWindow main(m_ctx.windows);
    for (int i : {6, 8})
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::ForeColor, QColor(0x80, 0x80, 0x80));
}

LetterWizardSteps::State SchreibenAssi::beginMove()
{
    const ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    showControl(QStringLiteral("StellenprofilPicture"), false);
    showControl(QStringLiteral("weiter"), true);
    showControl(QStringLiteral("Zurueck"), true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), true);
    if (pupil)
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), true);

    LetterWizardSteps::State state;
    state.step = s.wizards.AnschreibenSchritt;
    state.pupil = pupil;
    state.guided = s.wizards.AssistentModusFlag == -1;
    state.requirementsOpened = s.app.StellenprofilOffenFlag == -1;
    state.requirementsButtonShown = isShownControl(QStringLiteral("StellenprofilButton"));
    state.lastPageShown = isShownControl(QStringLiteral("AssiSonstiges"));
    state.ratingHintShown = s.wizards.EignungHinweisGezeigtFlag == -1;
    state.Eignung = s.record.Eignung;
    state.companyPageShown = isShownControl(QStringLiteral("AssiFirmenadresse"));
    return state;
}

void SchreibenAssi::weiterClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::next(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
            main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true);
        if (move.hideWeiter)
            showControl(QStringLiteral("weiter"), false);
        selectStep(move.step);
        break;
    case Kind::OpenRequirements:
        requirementsClick();
        break;
    case Kind::RatingHint: {
        s.wizards.EignungHinweisGezeigtFlag = -1;
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = QStringLiteral("Bitte bewerten Sie Ihre Voraussetzungen für diese Stelle!");
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
        break;
    }
    case Kind::NextDocument: {
        // The main window closes this wizard and opens the next: once this click is handled.
        const int document = move.document;
        runQueued([windows, document] {
            MainWindow(*windows).set(QStringLiteral("AssistentStatus_%1").arg(document), ControlProperty::Value, true);
        });
        break;
    }
    case Kind::Close:
        main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
        requestUnload();
        break;
    case Kind::CloseAndShowDeck:
        requestUnload();
        runQueued([windows] {
            if (ManagedWindow *deck = windows->load(WindowNames::DECK))
                deck->showWindow();
        });
        break;
    default:
        break;
    }
    afterMove();
}

void SchreibenAssi::zurueckClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::back(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        if (move.hideZurueck)
            showControl(QStringLiteral("Zurueck"), false);
        selectStep(move.step);
        if (move.clearRequirements)
            s.app.StellenprofilOffenFlag = 0;
        break;
    case Kind::OpenRequirements:
        requirementsClick();
        break;
    case Kind::CloseAndOpenCv:
        // To the CV wizard's last step, once this click is handled.
        requestUnload();
        runQueued([windows] {
            const MainWindow m(*windows);
            m.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("AssistentLebenPicture"), true);
            m.set(QStringLiteral("AssistentStatusLeben_9"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("Textausgabe"), false);
        });
        break;
    default:
        break;
    }
    afterMove();
}

void SchreibenAssi::okClick()
{
    m_ctx.state.wizards.AssistentModusFlag = 0;
    MainWindow(m_ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    // Closing destroys this window: it happens once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    runQueued([windows] {
        windows->unload(WindowNames::Schreiben_Assi);
        windows->unload(WindowNames::Leben_Assi);
    });
}

// ---------------------------------------------------------------------------------------------
// The preview's view of the wizard.

PreviewTarget *SchreibenAssi::previewTarget()
{
    return m_pane.get();
}

LetterWizardPage SchreibenAssi::visiblePage() const
{
    static const std::pair<const char16_t *, LetterWizardPage> pages[] = {
        {u"StellenprofilPicture", LetterWizardPage::StellenprofilPicture},
        {u"AssiFirmenadresse", LetterWizardPage::AssiFirmenadresse},
        {u"AssiStellenangebot", LetterWizardPage::AssiStellenangebot},
        {u"AssiWerdegang", LetterWizardPage::AssiWerdegang},
        {u"AssiKenntnisse", LetterWizardPage::AssiKenntnisse},
        {u"AssiEigenschaften", LetterWizardPage::AssiEigenschaften},
        {u"AssiFremdsprachen", LetterWizardPage::AssiFremdsprachen},
        {u"AssiGrund", LetterWizardPage::AssiGrund},
        {u"AssiArbeitsbeginn", LetterWizardPage::AssiArbeitsbeginn},
        {u"AssiSonstiges", LetterWizardPage::AssiSonstiges},
    };
    for (const auto &[page, value] : pages) {
        if (isShownControl(str(page)))
            return value;
    }
    return LetterWizardPage::None;
}

// ---------------------------------------------------------------------------------------------
// Closing: the main window's state back, the application recorded.

void SchreibenAssi::closing()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;

    // The query before closing: the outputs the data allow.
    main.setVisible(QStringLiteral("WerdegangCoolbar"), false);
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        for (const char16_t *name : {u"AssistentLebenPicture", u"AssistentSchreibenPicture", u"BerufsSegmentPicture"})
            main.setVisible(QString::fromUtf16(name), false);
        main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    }
    const bool letterReady = r.FlagStellenangebot == 1 && !r.Firmenname.isEmpty() && (r.FlagBeginn == 1 || pupil);
    if (letterReady)
        main.set(QStringLiteral("AusgabeAnschreibenButton"), ControlProperty::Enabled, true);
    if (r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j")
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
    main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
    m_ctx.windows.unload(WindowNames::DruckenSchreiben);

    // The unload.
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::BackColor, kSkinDocument);
    main.press(QStringLiteral("Command5"));
    // The table writes its file at once and reports a failed write itself.
    if (m_ctx.applicationLog)
        m_ctx.applicationLog->BewerbungsZeileAnfuegen(ApplicationLogEntry::fromLetter(s));
    m_LetzteFarbigeTextBoxFlag = 0;
    for (int i = 0; i <= 9; ++i)
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    main.setVisible(QStringLiteral("PictureWarten"), false);
    if (s.wizards.AssistentWechselFlag == 0)
        main.setVisible(QStringLiteral("Textausgabe"), true);
    main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
}

} // namespace kd
