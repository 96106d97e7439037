#include "frame/ui/Ende.h"

#include "session/AppContext.h"
#include "frame/StandInWindows.h"
#include "frame/VantorClose.h"
#include "session/ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace kd {

Ende::Ende(AppContext &ctx)
    : m_ctx(ctx)
    , m_description(*frameWindowDescription(QStringLiteral("Ende")))
{
    setObjectName(QStringLiteral("Ende"));
    setWindowTitle(m_description.caption);
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral(" Wollen Sie die eingegebenen Daten speichern? "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    layout->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    auto *hint = new QLabel(QStringLiteral("Ihre Bewerbungsdaten wurden seit dem letzten Speichern geändert."), frame);
    hint->setWordWrap(true);
    inner->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    inner->addLayout(buttons);
    const auto add = [&](const QString &name, const QString &text, const QString &icon) {
        auto *b = new QPushButton(QIcon::fromTheme(icon), text, frame);
        b->setObjectName(name);
        b->setMinimumWidth(Twips::toPixels(1500));
        buttons->addWidget(b);
        return b;
    };
    QPushButton *ja = add(QStringLiteral("Ja"), QStringLiteral("Ja"), QStringLiteral("document-save"));
    QPushButton *nein = add(QStringLiteral("Nein"), QStringLiteral("Nein"), QStringLiteral("edit-delete"));
    QPushButton *abbrechen = add(QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen"), QStringLiteral("process-stop"));
    ja->setDefault(true);
    connect(ja, &QPushButton::clicked, this, [this] { later([](AppContext &c) { VantorClose::endeJa(c); }); });
    connect(nein, &QPushButton::clicked, this, [this] {
        later([](AppContext &c) {
            if (VantorClose::endeNein(c) == VantorClose::Outcome::Ended)
                VantorClose::endProgram(c);
        });
    });
    connect(abbrechen, &QPushButton::clicked, this, [this] { later(&VantorClose::endeAbbrechen); });

    if (m_description.load)
        m_description.load(ctx, *this);
    // Centred on the work area right of the main window's left panel.
    if (ManagedWindow *main = ctx.windows.find(QStringLiteral("Vantor"))) {
        if (auto *mainWidget = dynamic_cast<QWidget *>(main)) {
            adjustSize();
            const int border = main->controlProperty(QStringLiteral("Border"), ControlProperty::Width).toInt();
            const QRect frameRect = mainWidget->geometry();
            const int left = (Twips::fromPixels(frameRect.width()) - border) / 2 - Twips::fromPixels(width()) / 2
                + border - 400;
            const int top = Twips::fromPixels(frameRect.height()) / 2 - Twips::fromPixels(height()) / 2 + 400;
            move(frameRect.left() + Twips::toPixels(left), frameRect.top() + Twips::toPixels(top));
            // Stays above the main window without becoming its child: the registry owns it.
            if (mainWidget->windowHandle()) {
                winId();
                windowHandle()->setTransientParent(mainWidget->windowHandle());
            }
        }
    }
}

void Ende::closing()
{
    if (m_description.closing)
        m_description.closing(m_ctx);
}

void Ende::showWindow()
{
    show();
    raise();
    activateWindow();
}

void Ende::later(std::function<void(AppContext &)> handling)
{
    AppContext *ctx = &m_ctx;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [ctx, handling] { handling(*ctx); }, Qt::QueuedConnection);
}

void Ende::closeEvent(QCloseEvent *event)
{
    // The close box means "Abbrechen".
    event->ignore();
    later(&VantorClose::endeAbbrechen);
}

void Ende::reject()
{
    later(&VantorClose::endeAbbrechen);
}

} // namespace kd
