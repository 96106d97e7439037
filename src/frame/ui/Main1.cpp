#include "frame/ui/Main1.h"

#include "session/AppContext.h"
#include "frame/ProgramStart.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "frame/ui/Vantor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <iterator>
#include <numeric>

namespace kd {

namespace {

QLabel *titleLabel(const QString &name, QWidget *parent, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();
    return label;
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                        Twips::toPixels(height));
}

// Pauses between the title's elements, ms; each from the moment the previous one appeared.
constexpr int kPauses[] = {1000, 500, 500, 500, 3000};

} // namespace

Main1::Main1(AppContext &ctx)
    : AppWindow(ctx, WindowNames::Main1, QStringLiteral("Main"), Frame{false, false})
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#Main1 { background: #ffffff; }"));
    place(this, 0, 0, 7200, 3600);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 0, 0, 6600, 3000);
    frame->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: #ddecfe; }"));
    auto *shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #1a3d6e; border-radius: 4px; }"));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    shape->hide();

    const QString shadow = QStringLiteral("color: #b9c8dc; font-size: 28pt; font-weight: bold;");
    QLabel *shadow1 = titleLabel(QStringLiteral("Label11"), frame, shadow);
    QLabel *shadow2 = titleLabel(QStringLiteral("Label12"), frame, shadow);
    QLabel *shadow6 = titleLabel(QStringLiteral("Label61"), frame,
                                 QStringLiteral("color: #b9c8dc; font-size: 14pt; font-style: italic;"));
    QLabel *line1 = titleLabel(QStringLiteral("Label1"), frame,
                               QStringLiteral("color: #1a3d6e; font-size: 28pt; font-weight: bold;"));
    QLabel *line2 = titleLabel(QStringLiteral("Label2"), frame,
                               QStringLiteral("color: #c0601f; font-size: 28pt; font-weight: bold;"));
    QLabel *edition = titleLabel(QStringLiteral("Label6"), frame,
                                 QStringLiteral("color: #4a5d78; font-size: 14pt; font-style: italic;"));
    QLabel *version = titleLabel(QStringLiteral("VersionsnummerAnzeige"), frame,
                                 QStringLiteral("color: #ffffff; font-size: 11pt; font-weight: bold;"));
    version->setAlignment(Qt::AlignCenter);
    place(line1, 500, 500, 5600, 750);
    place(line2, 500, 1250, 5600, 750);
    place(edition, 500, 2100, 3000, 450);
    place(version, 5000, 2150, 900, 380);
    // Shadows: 40 twips higher and 60 further right; the edition's 20 higher and 40 right.
    shadow1->setGeometry(line1->geometry().translated(Twips::toPixels(60), -Twips::toPixels(40)));
    shadow2->setGeometry(line2->geometry().translated(Twips::toPixels(60), -Twips::toPixels(40)));
    shadow6->setGeometry(edition->geometry().translated(Twips::toPixels(40), -Twips::toPixels(20)));
    shadow1->lower();
    shadow2->lower();
    shadow6->lower();

    ProgramStart::load(ctx);
}

void Main1::start(const Options &options)
{
    m_options = options;
    ProgramState &s = m_ctx.state;
    ProgramStart::prepare(m_ctx, options.kommandozeile, QDate::currentDate());

    // The title, centred.
    auto *frame = findChild<QFrame *>(QStringLiteral("Frame1"));
    auto *shape = findChild<QFrame *>(QStringLiteral("Shape1"));
    frame->move((width() - frame->width()) / 2, (height() - frame->height()) / 2);
    shape->setGeometry(frame->geometry());
    frame->show();
    shape->show();
    shape->raise();
    m_controls.set(QStringLiteral("Label1"), ControlProperty::Text, ProgramStart::titleLine1(s));
    m_controls.set(QStringLiteral("Label2"), ControlProperty::Text, ProgramStart::titleLine2(s));
    m_controls.set(QStringLiteral("Label11"), ControlProperty::Text, ProgramStart::titleLine1(s));
    m_controls.set(QStringLiteral("Label12"), ControlProperty::Text, ProgramStart::titleLine2(s));
    for (const QString &shadowName : {QStringLiteral("Label11"), QStringLiteral("Label12")})
        m_controls.set(shadowName, ControlProperty::Visible, true);

    if (!options.animate) {
        for (int i = 0; i < 4; ++i)
            step(i);
        m_controls.set(QStringLiteral("Frame1"), ControlProperty::Visible, false);
        m_controls.set(QStringLiteral("Shape1"), ControlProperty::Visible, false);
        return;
    }
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    int delay = 0;
    for (int i = 0; i < 5; ++i) {
        delay += kPauses[i];
        QTimer::singleShot(delay, this, [this, i] { step(i); });
    }
}

int Main1::titleDurationMs()
{
    return std::accumulate(std::begin(kPauses), std::end(kPauses), 0);
}

void Main1::step(int index)
{
    const ProgramState &s = m_ctx.state;
    switch (index) {
    case 0:
        m_controls.set(QStringLiteral("Label1"), ControlProperty::Visible, true);
        break;
    case 1:
        m_controls.set(QStringLiteral("Label2"), ControlProperty::Visible, true);
        break;
    case 2:
        m_controls.set(QStringLiteral("Label6"), ControlProperty::Text, QStringLiteral("Meridal"));
        m_controls.set(QStringLiteral("Label61"), ControlProperty::Text, QStringLiteral("Meridal"));
        m_controls.set(QStringLiteral("Label6"), ControlProperty::Visible, true);
        m_controls.set(QStringLiteral("Label61"), ControlProperty::Visible, true);
        break;
    case 3:
        m_controls.set(QStringLiteral("VersionsnummerAnzeige"), ControlProperty::BackColor,
                       QColor(0xC0, 0x60, 0x10));
        m_controls.set(QStringLiteral("VersionsnummerAnzeige"), ControlProperty::Text, ProgramStart::versionNumber(s));
        m_controls.set(QStringLiteral("VersionsnummerAnzeige"), ControlProperty::Visible, true);
        break;
    default:
        m_controls.set(QStringLiteral("Frame1"), ControlProperty::Visible, false);
        m_controls.set(QStringLiteral("Shape1"), ControlProperty::Visible, false);
        hide();
        {
            // The main window's start may unload this window: it runs after this handler.
            runQueued([ctx = &m_ctx, pause = m_options.pause] { showMainWindow(*ctx, pause); });
        }
        break;
    }
}

void Main1::showMainWindow(AppContext &ctx, const std::function<void(int)> &pause)
{
    ProgramState &s = ctx.state;
    Options options;
    if (auto *title = ctx.windows.find<Main1>(WindowNames::Main1)) {
        options = title->m_options;
        title->hideWindow();
    }
    auto *main = ctx.windows.load<Vantor>(WindowNames::Vantor);
    if (!main)
        return;
    main->setCaption(ProgramStart::mainCaption(s));
    main->show();
    // The desktop's file types wait until the window is up: writing them and updating the
    // desktop's databases would hold the window back.
    QTimer::singleShot(0, main, [&ctx, options] {
        ProgramStart::registerFileTypes(ctx, options.kommandozeile, options.programPath);
    });
    main->placeWaitPanel();
    // The online state is asked where a web feature needs it: asking here would load the
    // system's network information before the window shows.
    main->raise();
    main->activateWindow();
    main->activate(pause);
    // The start window has done its part once the main window is active.
    ctx.windows.unload(WindowNames::Main1);
}

} // namespace kd
