#pragma once

#include "record/OnlinebewerbungCfg.h"
#include "session/ProgramState.h"
#include "session/WorkLedger.h"

namespace kd {

struct AppContext;
class OnlineBewerbung;

// The online application's work in the ledger, for the program's whole run: the sender's data
// and the mail server as typed, until they are in the user's settings file; and a mail text
// edited by hand, which has no file and lives until it is sent, or the user gives it up when a
// path ends it. The autosave holds both; a recovery writes the settings where the window
// writes them and gives the text back to the window's next opening.
class OnlineWork : public WorkHolder
{
public:
    explicit OnlineWork(AppContext &ctx) : m_ctx(ctx) {}

    // Joins the ledger of `ctx`, once.
    static void join(AppContext &ctx);
    static OnlineWork *of(const AppContext &ctx);

    // The settings file's values in the kept values, and back.
    static OnlinebewerbungCfg settingsOf(const ProgramState::OnlineKept &kept);
    static void keep(const OnlinebewerbungCfg &cfg, ProgramState::OnlineKept &kept);
    // The values another user typed are that user's: `kept` starts empty for `user`.
    static void keepFor(ProgramState::OnlineKept &kept, const QString &user);

    // The mail went out with this text: it is no work any more.
    void mailSent(const QString &text) { m_doneText = text; }

    QString workName() const override { return QStringLiteral("die Angaben der Online-Bewerbung"); }
    bool isModified() const override;
    // Writes the settings; the mail text has no file.
    [[nodiscard]] FileWritten save() override;
    void discard() override;
    // The settings are written; a mail text not sent is asked about.
    bool settle(const QString &title) override;
    [[nodiscard]] FileWritten writeAutosave(AutosaveSet &set) override;
    void recover(const QString &folder) override;

private:
    OnlineBewerbung *window() const;
    // The settings as the window shows them, or kept when it is closed.
    OnlinebewerbungCfg typedSettings() const;
    bool settingsModified() const;
    QString mailText() const;
    QString mailSubject() const;
    bool mailTextModified() const;

    AppContext &m_ctx;
    // The text last sent or given up.
    QString m_doneText;
};

} // namespace kd
