#include "frame/main/ui/Main1.h"

#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "frame/startup/ProgramStart.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "frame/main/ui/Vantor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <iterator>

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
    place(this, 0, 0, 7200, 3600);
    ProgramStart::load(ctx);
}

Main1::~Main1() = default;

void Main1::buildTitle()
{
    if (m_frame)
        return;
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#Main1 { background: #ffffff; }"));
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    place(m_frame, 0, 0, 6600, 3000);
    m_frame->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: #ddecfe; }"));
    m_shape = new QFrame(this);
    m_shape->setObjectName(QStringLiteral("Shape1"));
    m_shape->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #1a3d6e; border-radius: 4px; }"));
    m_shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->hide();
    m_shape->hide();

    const QString shadow = QStringLiteral("color: #b9c8dc; font-size: 28pt; font-weight: bold;");
    m_shadow1 = titleLabel(QStringLiteral("Label11"), m_frame, shadow);
    m_shadow2 = titleLabel(QStringLiteral("Label12"), m_frame, shadow);
    m_editionShadow = titleLabel(QStringLiteral("Label61"), m_frame,
                                 QStringLiteral("color: #b9c8dc; font-size: 14pt; font-style: italic;"));
    m_line1 = titleLabel(QStringLiteral("Label1"), m_frame,
                         QStringLiteral("color: #1a3d6e; font-size: 28pt; font-weight: bold;"));
    m_line2 = titleLabel(QStringLiteral("Label2"), m_frame,
                         QStringLiteral("color: #c0601f; font-size: 28pt; font-weight: bold;"));
    m_edition = titleLabel(QStringLiteral("Label6"), m_frame,
                           QStringLiteral("color: #4a5d78; font-size: 14pt; font-style: italic;"));
    m_version = titleLabel(QStringLiteral("VersionsnummerAnzeige"), m_frame,
                           QStringLiteral("color: #ffffff; font-size: 11pt; font-weight: bold;"));
    m_version->setAlignment(Qt::AlignCenter);
    place(m_line1, 500, 500, 5600, 750);
    place(m_line2, 500, 1250, 5600, 750);
    place(m_edition, 500, 2100, 3000, 450);
    place(m_version, 5000, 2150, 900, 380);
    // Shadows: 40 twips higher and 60 further right; the edition's 20 higher and 40 right.
    m_shadow1->setGeometry(m_line1->geometry().translated(Twips::toPixels(60), -Twips::toPixels(40)));
    m_shadow2->setGeometry(m_line2->geometry().translated(Twips::toPixels(60), -Twips::toPixels(40)));
    m_editionShadow->setGeometry(m_edition->geometry().translated(Twips::toPixels(40), -Twips::toPixels(20)));
    m_shadow1->lower();
    m_shadow2->lower();
    m_editionShadow->lower();
}

void Main1::start(const Options &options)
{
    m_options = options;
    ProgramState &s = m_ctx.state;
    ProgramStart::prepare(m_ctx, options.kommandozeile, QDate::currentDate());
    // Without the title nothing of it is seen: its window is not shown, and its widgets are
    // not built.
    if (!options.animate)
        return;
    buildTitle();

    // The title, centred.
    m_frame->move((width() - m_frame->width()) / 2, (height() - m_frame->height()) / 2);
    m_shape->setGeometry(m_frame->geometry());
    m_frame->show();
    m_shape->show();
    m_shape->raise();
    m_line1->setText(ProgramStart::titleLine1(s));
    m_line2->setText(ProgramStart::titleLine2(s));
    m_shadow1->setText(ProgramStart::titleLine1(s));
    m_shadow2->setText(ProgramStart::titleLine2(s));
    m_shadow1->show();
    m_shadow2->show();

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    const QString timerName = QStringLiteral("TitelTimer");
    m_titleTimer = m_ctx.timers ? m_ctx.timers->create(timerName) : QtTimerSource().create(timerName);
    m_titleTimer->onTimeout = [this] {
        m_titleTimer->stop();
        const int index = m_nextStep++;
        if (m_nextStep < int(std::size(kPauses)))
            m_titleTimer->start(kPauses[m_nextStep]);
        step(index);
    };
    m_nextStep = 0;
    m_titleTimer->start(kPauses[0]);
}

void Main1::step(int index)
{
    const ProgramState &s = m_ctx.state;
    switch (index) {
    case 0:
        m_line1->show();
        break;
    case 1:
        m_line2->show();
        break;
    case 2:
        m_edition->setText(QStringLiteral("Meridal"));
        m_editionShadow->setText(QStringLiteral("Meridal"));
        m_edition->show();
        m_editionShadow->show();
        break;
    case 3: {
        QPalette palette = m_version->palette();
        palette.setColor(m_version->backgroundRole(), QColor(0xC0, 0x60, 0x10));
        m_version->setPalette(palette);
        m_version->setAutoFillBackground(true);
        m_version->setText(ProgramStart::versionNumber(s));
        m_version->show();
        // The title's last pause builds the main window and paints it off screen, so that it
        // shows at once when the title ends.
        runQueuedWhileAlive([ctx = &m_ctx] {
            if (auto *main = ctx->windows.load<Vantor>(WindowNames::Vantor))
                main->prepareFirstPaint();
        });
        break;
    }
    default:
        m_frame->hide();
        m_shape->hide();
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
    // The desktop's file types wait until the window is on screen: writing them would hold its
    // first paint back.
    main->afterFirstPaint([&ctx, options] {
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
