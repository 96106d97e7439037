// The output window's choice between the newly made text and the one saved before.
#include "output/ui/TextausgabeChoicePanel.h"

#include "session/ui/NamedWidgets.h"
#include "session/AppContext.h"

#include <QFrame>
#include <QGridLayout>

namespace kd {

using NamedWidgets::button;
using NamedWidgets::label;

// The base class reads host.window before host is moved, so from here on the window is taken from
// m_host.
TextausgabeChoicePanel::TextausgabeChoicePanel(AppContext &ctx, Host host)
    : QObject(host.window)
    , m_host(std::move(host))
{
    QWidget *window = m_host.window;
    m_panel = new QFrame(window);
    m_panel->setObjectName(QStringLiteral("RTFOeffnenInfoPicture"));
    m_panel->setFrameShape(QFrame::Box);
    auto *layout = new QGridLayout(m_panel);
    layout->addWidget(label(window, QStringLiteral("Label1"),
                            QStringLiteral(" Hinweis: Sie hatten einen fertigen Text geladen und nun eine neue "
                                           "automatische Texterstellung gestartet. Womit möchten Sie weiterarbeiten?")),
                      0, 0, 1, 2);
    QPushButton *close = button(window, QStringLiteral("InfoSchliessenButton"), QStringLiteral("X"));
    close->setFixedWidth(28);
    layout->addWidget(close, 0, 2);
    m_command3 = button(window, QStringLiteral("Command3"),
                        QStringLiteral("Den zuletzt optimierten und bereits gespeicherten Text anzeigen"));
    // The saved text cannot be chosen until setSavedEnabled(true) is called, while the key for the
    // new text starts enabled.
    m_command3->setEnabled(false);
    m_command2 = button(window, QStringLiteral("Command2"), QStringLiteral("Den neu erstellten Text anzeigen"));
    QPushButton *takeOver =
        button(window, QStringLiteral("UebernehmenButton"), QStringLiteral("Text übernehmen und weiterarbeiten"));
    layout->addWidget(m_command3, 1, 0);
    layout->addWidget(m_command2, 1, 1);
    layout->addWidget(takeOver, 2, 0, 1, 2);
    // The lambdas below refer to the application state itself, so it must outlive this panel. They
    // read folder and name at the moment of the press and so use the values valid then, not those
    // from when the panel was built.
    ApplicationState &a = ctx.state.app;
    // Pressing a choice first puts back the names it belongs to; a press from code does not.
    connect(m_command2, &QPushButton::pressed, this,
            [this, &a] { putBack(a.output.GeoeffneterTextOrdner, a.output.GeoeffneterTextName); });
    connect(m_command3, &QPushButton::pressed, this,
            [this, &a] { putBack(a.handOver.FruehererTextPfad, a.handOver.FruehererTextName); });
    // A button sends pressed before clicked, so folder and name are already put back when the host
    // is asked to show the text.
    connect(m_command2, &QPushButton::clicked, this, [this] { m_host.showNew(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { m_host.showSaved(); });
    connect(takeOver, &QPushButton::clicked, this, [this] { m_host.takeOver(); });
    connect(close, &QPushButton::clicked, this, [this] { m_host.close(); });
    // The panel starts hidden, and its close key only calls the host, which decides what happens
    // to the panel.
    m_panel->hide();
}

TextausgabeChoicePanel::~TextausgabeChoicePanel() = default;

void TextausgabeChoicePanel::setNewEnabled(bool enabled)
{
    m_command2->setEnabled(enabled);
}

// A disabled button sends neither pressed nor clicked, so switching a choice off also keeps its
// folder and name from being put back.
void TextausgabeChoicePanel::setSavedEnabled(bool enabled)
{
    m_command3->setEnabled(enabled);
}

// Folder and name are handled separately, and an empty one leaves the host's present value alone.
// With an empty folder and the name "Brief" only setName is called.
void TextausgabeChoicePanel::putBack(const QString &folder, const QString &name)
{
    if (!folder.isEmpty())
        m_host.setFolder(folder);
    if (!name.isEmpty())
        m_host.setName(name);
}

} // namespace kd
