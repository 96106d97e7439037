/*
 * Keeps unsaved settings and a hand-edited mail text from being lost when the program closes,
 * autosaves or recovers. Each value is taken from the open window, or from the program state when
 * the window is closed, so callers need not know which applies. Settings count as work while they
 * differ from the stored ones; the mail text counts while it differs from the text last sent or
 * given up. The autosave writes up to three files, and recover puts their contents back into the
 * state.
 */
#include "online/ui/OnlineWork.h"

#include "online/ui/OnlineBewerbung.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/WindowNames.h"

#include <QFileInfo>

#include <array>
#include <optional>
#include <utility>

namespace kd {

namespace {

// Beside the autosave: the settings in the settings file's form, the mail text with its
// subject on the first line, and the employer as typed on the firm page, a line each.
const QString kSettings = QStringLiteral("/Onlinebewerbung.cfg");
const QString kMailText = QStringLiteral("/Mailtext.txt");
const QString kEmployer = QStringLiteral("/Arbeitgeber.txt");

// The employer's values in the order of their lines.
std::array<QString *, 6> employerValues(ApplicationState::OnlineCompany &company)
{
    // The pointers lead into the given company and are valid as long as it lives. Writing and
    // reading share this order, so changing it would put the values of existing autosave files
    // into the wrong fields.
    return {&company.OnlineFirma,        &company.OnlineFirmaAbteilung, &company.OnlineFirmaAnrede,
            &company.OnlineFirmaStrasse, &company.OnlineFirmaOrt,       &company.OnlineFirmaMail};
}

// The settings file's values and where the program keeps them between the window's openings.
const std::pair<QString OnlinebewerbungCfg::*, QString ProgramState::OnlineKept::*> kSettingFields[] = {
    {&OnlinebewerbungCfg::OnlineVorname, &ProgramState::OnlineKept::OnlineVorname},
    {&OnlinebewerbungCfg::OnlineName, &ProgramState::OnlineKept::OnlineName},
    {&OnlinebewerbungCfg::OnlineStrasse, &ProgramState::OnlineKept::OnlineStrasse},
    {&OnlinebewerbungCfg::OnlinePLZ, &ProgramState::OnlineKept::OnlinePLZ},
    {&OnlinebewerbungCfg::OnlineOrt, &ProgramState::OnlineKept::OnlineOrt},
    {&OnlinebewerbungCfg::OnlineTelefon, &ProgramState::OnlineKept::OnlineTelefon},
    {&OnlinebewerbungCfg::OnlineMail, &ProgramState::OnlineKept::OnlineMail},
    {&OnlinebewerbungCfg::OnlineSMTPServer, &ProgramState::OnlineKept::OnlineSMTPServer},
    {&OnlinebewerbungCfg::OnlineSMTPBenutzer, &ProgramState::OnlineKept::OnlineSMTPBenutzer},
};

} // namespace

// The ledger takes ownership; a second call finds the holder already there and does nothing.
void OnlineWork::join(AppContext &ctx)
{
    if (!of(ctx))
        ctx.ledger.adopt(std::make_unique<OnlineWork>(ctx));
}

OnlineWork *OnlineWork::of(const AppContext &ctx)
{
    return ctx.ledger.adopted<OnlineWork>();
}

OnlinebewerbungCfg OnlineWork::settingsOf(const ProgramState::OnlineKept &kept)
{
    OnlinebewerbungCfg cfg;
    // The table drives both directions, here and in keep, so a setting missing from it would be
    // lost without any error.
    for (const auto &[inFile, inMemory] : kSettingFields)
        cfg.*inFile = kept.*inMemory;
    return cfg;
}

// For the same user nothing changes. For another one all values are dropped except the test mail
// flag, which is saved before the reset and put back.
void OnlineWork::keepFor(ProgramState::OnlineKept &kept, const QString &user)
{
    if (kept.user == user)
        return;
    const qint16 test = kept.TestmailFlag;
    kept = {};
    kept.TestmailFlag = test;
    kept.user = user;
}

void OnlineWork::keep(const OnlinebewerbungCfg &cfg, ProgramState::OnlineKept &kept)
{
    for (const auto &[inFile, inMemory] : kSettingFields)
        kept.*inMemory = cfg.*inFile;
}

OnlineBewerbung *OnlineWork::window() const
{
    // Null when the window is not open, which every caller checks or has ruled out beforehand.
    return dynamic_cast<OnlineBewerbung *>(m_ctx.windows.find(WindowNames::OnlineBewerbung));
}

OnlinebewerbungCfg OnlineWork::typedSettings() const
{
    const OnlineBewerbung *w = window();
    return w ? w->typedSettings() : settingsOf(m_ctx.state.online);
}

bool OnlineWork::settingsModified() const
{
    // Closed, the window has written them; the boxes it fills from the record are no work.
    const OnlineBewerbung *w = window();
    // Without a user there is no settings file to write to, so nothing counts as unsaved.
    if (!w || !w->settingsTyped() || m_ctx.state.AktuellerBenutzer.isEmpty())
        return false;
    const std::optional<OnlinebewerbungCfg> &stored = w->storedSettings();
    // Typed settings with no stored ones are unsaved; values typed back to what is stored are not.
    return !stored || typedSettings() != *stored;
}

QString OnlineWork::mailText() const
{
    const OnlineBewerbung *w = window();
    return w ? w->mailText() : m_ctx.state.online.OnlineMailtext;
}

QString OnlineWork::mailSubject() const
{
    const OnlineBewerbung *w = window();
    return w ? w->mailSubject() : m_ctx.state.online.OnlineBetreff;
}

bool OnlineWork::mailTextModified() const
{
    const OnlineBewerbung *w = window();
    const bool byHand = w ? w->mailTextByHand() : m_ctx.state.online.MailtextManuellFlag == -1;
    // After text A was sent, an edit to B is work again, and changing it back to A is not.
    return byHand && mailText() != m_doneText;
}

bool OnlineWork::isModified() const
{
    return settingsModified() || mailTextModified();
}

FileWritten OnlineWork::save()
{
    // Nothing to write counts as success.
    if (!settingsModified())
        return {};
    const OnlinebewerbungCfg typed = typedSettings();
    const FileWritten written = typed.write(m_ctx.paths().onlinebewerbungCfgDatei(m_ctx.state.AktuellerBenutzer));
    // settingsModified returned true, which it does only with an open window, so the pointer is
    // not null here.
    if (written)
        window()->settingsWritten(typed);
    return written;
}

// Remembers the present text as dealt with: mailTextModified stays false until the text changes
// again.
void OnlineWork::discard()
{
    m_doneText = mailText();
}

// Returns false only when the user refuses to lose the mail text. Settings that could not be
// written are reported, but do not stop the caller.
bool OnlineWork::settle(const QString &title)
{
    if (const FileWritten written = save(); !written) {
        Prompt prompt;
        prompt.title = title;
        prompt.text = u"Die Einstellungen der Online-Bewerbung konnten nicht gespeichert werden:\r\n"
            + fileErrorText(written.error());
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
    }
    if (!mailTextModified())
        return true;
    Prompt prompt;
    prompt.title = title;
    prompt.text = QStringLiteral("Der von Ihnen bearbeitete Mail-Text der Online-Bewerbung ist noch nicht versandt und geht "
                                 "dabei verloren.\r\n\r\nTrotzdem fortfahren?");
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    if (m_ctx.asker.ask(prompt) != Prompt::Answer::Yes)
        return false;
    discard();
    return true;
}

// Parts without unsaved work get no file. The first failure returns at once, so the parts after it
// are not written.
FileWritten OnlineWork::writeAutosave(AutosaveSet &set)
{
    if (settingsModified()) {
        if (const FileWritten written = typedSettings().write(set.folder() + kSettings); !written)
            return written;
    }
    // The employer typed on the firm page lives only in memory (the record takes its mail
    // address alone): the application's autosave keeps it.
    ApplicationState::OnlineCompany employer = m_ctx.state.app.online;
    if (employer != ApplicationState::OnlineCompany{}) {
        QStringList lines;
        // Line breaks inside a value would shift the values after it, so each becomes a space:
        // "Nord", a line feed and "Lager" are stored as "Nord Lager", and the file keeps its six
        // lines.
        for (const QString *value : employerValues(employer))
            lines << QString(*value).replace(u'\r', u' ').replace(u'\n', u' ');
        if (const FileWritten written = AtomicFile::write(set.folder() + kEmployer, lines.join(u'\n').toUtf8()); !written)
            return written;
    }
    if (!mailTextModified())
        return {};
    return AtomicFile::write(set.folder() + kMailText, QString(mailSubject() + u'\n' + mailText()).toUtf8());
}

// The user check comes first because keepFor empties the kept values for a new user; run later, it
// would wipe what was just recovered.
void OnlineWork::recover(const QString &folder)
{
    ProgramState &st = m_ctx.state;
    // What is recovered is this user's: the window's next opening keeps it.
    keepFor(st.online, st.AktuellerBenutzer);
    if (QFileInfo::exists(folder + kSettings) && !st.AktuellerBenutzer.isEmpty()) {
        OnlinebewerbungCfg cfg;
        // A file that was not read completely is passed over, and the present settings stay.
        if (cfg.read(folder + kSettings).status == ConfigReadResult::Status::Complete) {
            keep(cfg, st.online);
            // Where the window's close writes them: the window reads them at its next opening.
            if (const FileWritten written = cfg.write(m_ctx.paths().onlinebewerbungCfgDatei(st.AktuellerBenutzer)); !written)
                qWarning("Online-Bewerbung: %s", qUtf8Printable(fileErrorText(written.error())));
        }
    }
    // Without a readable file the employer in memory stays. With one, all six values are replaced,
    // and a missing line gives an empty value.
    if (const std::optional<QByteArray> employer = AtomicFile::read(folder + kEmployer, 64 * 1024)) {
        const QStringList lines = QString::fromUtf8(*employer).split(u'\n');
        qsizetype line = 0;
        for (QString *value : employerValues(st.app.online))
            *value = lines.value(line++);
    }
    const std::optional<QByteArray> bytes = AtomicFile::read(folder + kMailText, 1024 * 1024);
    if (!bytes)
        return;
    const QString text = QString::fromUtf8(*bytes);
    // The first line break parts subject and text, and later ones belong to the text: the lines
    // "Bewerbung", "Hallo", "Danke" give the subject "Bewerbung" and a text of two lines. Without
    // a break, `line` is -1; left(-1) returns the whole string as subject, and the text is empty.
    const qsizetype line = text.indexOf(u'\n');
    st.online.OnlineBetreff = text.left(line);
    st.online.OnlineMailtext = line < 0 ? QString() : text.mid(line + 1);
    // Marks the text as edited by hand, so that mailTextModified counts it as work while the
    // window is closed.
    st.online.MailtextManuellFlag = -1;
}

} // namespace kd
