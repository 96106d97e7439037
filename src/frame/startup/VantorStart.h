#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kd {

struct AppContext;
struct VantorCfg;

// The start sequence that the main window's activation runs: the configuration files, the
// word-processor checks, the user, the offer to restore the autosave after an unclean end, the
// old-version notice, the welcome dialog, the command-line file and the running mark.
class VantorStart
{
public:
    struct Environment
    {
        QDate today;
        QDateTime programFileModified; // invalid when the program file cannot be found
        std::function<void(int ms)> pause = {}; // lets the wait bar be seen; tests leave it empty
    };

    VantorStart(AppContext &ctx, Environment environment);

    // One activation of the main window: the start block while it has not reached its end,
    // then the end block.
    void activate();

    // The word-processor paths that no longer hold a program are cleared with their flags; the
    // messages for Word, WORKS and OpenOffice are returned in that order.
    static QStringList checkTextPrograms(VantorCfg &cfg);
    // Whole months between two days, counted by calendar months.
    static int monthsBetween(const QDate &from, const QDate &to);
    // "älter als 3 Monate." .. "älter als 5 Jahre." for an age in months.
    static QString ageText(int months);

private:
    void startBlock();
    void endBlock();
    void readConfiguration();
    void chooseUser();
    // True when the autosave of this user was restored.
    bool offerRecovery();
    void oldVersionNotice();
    void showWelcome();
    void englishCaptions();
    void waitBar(int squares);

    AppContext &m_ctx;
    Environment m_env;
};

} // namespace kd
