#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>
#include <QStringList>

namespace kd {

struct AppContext;
class StatusSwitch;

// The main window's career bar `WerdegangCoolbar`: a flyout of letter step 3 that switches the
// career frames of the letter wizard.
class CareerBar
{
public:
    explicit CareerBar(AppContext &ctx) : m_ctx(ctx) {}

    // The bar's button keys, in order.
    static QStringList keys();
    // Whether the button's category is rated (picture 54) or not (picture 55).
    static bool rated(const Bewerbungsdaten &r, const QString &key);
    // The last job slot rated "j" and filled, 0 when there is none.
    static int describedJob(const Bewerbungsdaten &r);

    // A click on the bar's button with this key.
    void clicked(const QString &key);
    // The pointer over a letter step entry: entry 3 opens the bar, another closes it unless
    // step 3 is chosen.
    void letterEntryHovered(int index);
    // The pointer over the bar: letter step 3 is chosen.
    void barHovered(StatusSwitch &panel);
    // The mouse released on a letter step entry.
    void letterEntryReleased(int index);
    // Shows each button as rated or not.
    void refreshPictures();

private:
    AppContext &m_ctx;
};

} // namespace kd
