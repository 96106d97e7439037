/*
 * Builds the about window and cuts the program version into a year and a number for display.
 * Constructing it also acts on the rest of the program: it sets the language, hides a main-window
 * picture and unloads a list of windows before its own labels are created.
 */
#include "frame/startup/ui/Info.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kd {

Info::Info(AppContext &ctx)
    : AppWindow(ctx, WindowNames::Info, QStringLiteral("Info"))
{
    ctx.state.language.SpracheEinstellenSub();
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::infoLaden());

    auto *layout = new QGridLayout(this);
    auto *name = new QLabel(QStringLiteral("KARVOLIN-DEXAMORA"), this);
    QFont big = name->font();
    big.setBold(true);
    // Scales the default size instead of fixing one: 10 points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    name->setFont(big);
    layout->addWidget(name, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Bewerbungen schreiben leicht gemacht"), this), 1, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Version"), this), 2, 0);
    auto *year = new QLabel(versionYear(ctx.state.ProgrammVersion), this);
    year->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(year, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Versionsnummer"), this), 3, 0);
    auto *number = new QLabel(versionNumber(ctx.state.ProgrammVersion), this);
    number->setObjectName(QStringLiteral("Label5"));
    layout->addWidget(number, 3, 1);
    QPushButton *close = button(QStringLiteral("Command1"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, &AppWindow::requestUnload);
    layout->addWidget(close, 4, 1, Qt::AlignRight);
    placeOnMainWindow(500, 400);
}

QString Info::versionYear(const QString &programmVersion)
{
    // A version shorter than four characters comes back whole.
    return programmVersion.left(4);
}

QString Info::versionNumber(const QString &programmVersion)
{
    // Position 5 is the first character after a four-digit year and the slash. "2012/4.10" has
    // nine characters and gives "4.10"; other lengths give at most three, and five characters or
    // fewer give an empty string.
    return programmVersion.mid(5, programmVersion.size() == 9 ? 4 : 3);
}

} // namespace kd
