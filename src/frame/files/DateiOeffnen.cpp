#include "frame/files/DateiOeffnen.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/ApplicationNotes.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/Cp1252Codec.h"
#include "frame/files/AutosaveFiles.h"
#include "frame/files/ApplicationWork.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "record/FieldTable.h"
#include "frame/files/Neudatei.h"
#include "frame/files/RecentDataFiles.h"

#include <QDir>
#include <QFileInfo>

namespace kd {

namespace {


// Name and folder of a path, split at its last separator; a path without one is all name.
void splitPath(const QString &path, QString &name, QString &folder)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) {
        name = path;
        return;
    }
    name = path.mid(slash + 1);
    folder = path.left(slash);
}

void showNamed(WindowRegistry &windows, const QString &name)
{
    if (ManagedWindow *w = windows.load(name))
        w->showWindow();
}

// Fields that do not travel in the data file (the per-user settings carry them) survive a load.
void keepFieldsOutsideTheFile(const Bewerbungsdaten &from, Bewerbungsdaten &to)
{
    for (const FieldInfo &field : fieldTable()) {
        if (field.file != FileRule::NotWritten)
            continue;
        if (field.text)
            to.*field.text = from.*field.text;
        if (field.integer)
            to.*field.integer = from.*field.integer;
        if (field.boolean)
            to.*field.boolean = from.*field.boolean;
    }
}

QString pupilDataMessage()
{
    return QStringLiteral("Diese Daten wurden nicht für die TOVEK-Version erstellt.\r\n"
                          "Es wurde bereits wieder der passende Berufstyp eingestellt.\r\n\r\n"
                          "Zur Schülerversion bitte eine neue Bewerbung starten und dann Berufstyp wählen!");
}

class Loader
{
public:
    // `fileBefore`: the application's file before the caller named the one to load.
    Loader(AppContext &ctx, DateiOeffnen::Request request, const ApplicationState::CurrentFile &fileBefore)
        : m_ctx(ctx), m_state(ctx.state), m_app(ctx.state.app), m_main(ctx.windows), m_request(request)
        , m_fileBefore(fileBefore), m_captionBefore(m_main.caption())
    {
    }

    DateiOeffnen::Result run();

private:
    void closingSteps();
    void musterAndJobs();
    bool read(DateiOeffnen::Result &result);
    void afterRead();

    AppContext &m_ctx;
    ProgramState &m_state;
    ApplicationState &m_app;
    const MainWindow m_main;
    const DateiOeffnen::Request m_request;
    QString m_readError; // why the file could not be read, when it could not
    bool m_utf8 = false; // another program wrote the file in UTF-8
    bool m_complete = true; // the file ends with its end tag
    const ApplicationState::CurrentFile m_fileBefore;
    const QString m_captionBefore;
    bool m_nothingLoaded = false; // the second chance was cancelled

    bool is(DateiOeffnen::Source source) const { return m_request.source == source; }
};

DateiOeffnen::Result Loader::run()
{
    ManagedWindow *window = m_ctx.windows.load(DateiOeffnen::name());
    m_main.statusBarSquares(25);

    if (!is(DateiOeffnen::Source::CommandLine)) {
        if (m_state.vantorCfg.SitzungLaeuftFlag == 1) {
            m_app.file.AktuelleDatenDatei = m_ctx.paths().sicherungKvs();
            splitPath(m_app.file.AktuelleDatenDatei, m_app.file.AktuelleDatenDateiName, m_app.file.AktuelleDatenDateiOrdner);
        } else {
            m_main.setBusyPointer(true);
            m_app.file.DateinameEingabe = window ? window->controlProperty(QStringLiteral("FileText"), ControlProperty::Text).toString()
                                        : QStringLiteral("*.kvf");
            if (is(DateiOeffnen::Source::BasicData)) {
                m_app.file.AktuelleDatenDatei = m_ctx.paths().grunddatenDatei(m_state.AktuellerBenutzer);
                splitPath(m_app.file.AktuelleDatenDatei, m_app.file.AktuelleDatenDateiName, m_app.file.AktuelleDatenDateiOrdner);
            }
        }
    }

    m_state.saveLoad.GewaehlteDateiPfad = m_app.file.AktuelleDatenDatei;
    if (is(DateiOeffnen::Source::CommandLine)) {
        m_state.saveLoad.GewaehlteDateiPfad = m_app.file.AktuelleDatenDatei = m_state.Kommandozeile;
        splitPath(m_state.Kommandozeile, m_app.file.AktuelleDatenDateiName, m_app.file.AktuelleDatenDateiOrdner);
    }
    if (is(DateiOeffnen::Source::RecentEntry))
        splitPath(m_app.file.AktuelleDatenDatei, m_app.file.AktuelleDatenDateiName, m_app.file.AktuelleDatenDateiOrdner);

    DateiOeffnen::Result result;
    result.path = m_state.saveLoad.GewaehlteDateiPfad;
    if (read(result)) {
        result.loaded = true;
        afterRead();
        closingSteps();
        if (m_utf8) {
            // Read as the program's own files are: its umlauts show as two characters each.
            m_ctx.asker.ask(Prompt{QStringLiteral("Hinweis"),
                                   u"Die Datei \"" + m_app.file.AktuelleDatenDateiName
                                       + u"\" wurde von einem anderen Programm in der Zeichenkodierung UTF-8 "
                                         u"gespeichert. Umlaute und Sonderzeichen erscheinen deshalb verfälscht "
                                         u"(etwa \"Ã¤\" statt \"ä\"): Bitte prüfen Sie Ihre Angaben.",
                                   Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
        }
        if (!m_complete) {
            // What the file held up to its cut is loaded; a save over it would make the loss
            // behind the cut permanent, so the file stays as it is.
            m_ctx.asker.ask(Prompt{QStringLiteral("Datei unvollständig"),
                                   u"Die Datei \"" + QFileInfo(result.path).fileName()
                                       + u"\" ist unvollständig: Ihr Ende fehlt, vielleicht wurde sie beim Speichern "
                                         u"oder Kopieren abgeschnitten. Geladen ist, was sie bis dahin enthält; die "
                                         u"Angaben dahinter fehlen. Bitte prüfen Sie Ihre Daten.\r\n\r\nDie Datei "
                                         u"selbst bleibt unverändert erhalten: Zum Speichern wählen Sie bitte einen "
                                         u"neuen Namen.",
                                   Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
        }
        return result;
    }

    // Not a data file.
    m_main.setCaption(m_main.captionBase(m_state));
    if (m_state.TextGeoeffnetFlag == -1) {
        m_ctx.windows.unload(DateiOeffnen::name());
        musterAndJobs();
        return result;
    }
    const QString path = m_state.saveLoad.GewaehlteDateiPfad;
    const bool textFile = path.endsWith(u"doc", Qt::CaseInsensitive) || path.endsWith(u"rtf", Qt::CaseInsensitive);
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.title = m_state.language.message(LanguageText::EnglischTitelDateiFehler, QStringLiteral("Datei-Fehler!"));
    prompt.text = m_state.language.message(
        LanguageText::EnglischMeldungKeineDatei,
        textFile ? QStringLiteral("Dies ist keine KARVOLINDEXAMORA-Datei, sondern eine Textdatei!\r\n"
                                  "Bitte verwenden Sie hierfür die Funktion ''Bewerbung mit Textdatei öffnen''\r\n"
                                  "im Menüpunkt ''Datei''")
                 : QStringLiteral("Keine KARVOLINDEXAMORA-Datei!"));
    // A file far larger than any data file is refused unread, and said so.
    if (QFileInfo(path).size() > DataFileReader::MaxFileBytes)
        prompt.text = QStringLiteral("Die Datei ist zu groß für eine KARVOLINDEXAMORA-Datei (mehr als %1 MB) und "
                                     "wird nicht geöffnet.")
                          .arg(DataFileReader::MaxFileBytes / (1024 * 1024));
    // A file that was never read (no permission, gone) is no verdict on its content.
    else if (!m_readError.isEmpty())
        prompt.text = u"Die Datei konnte nicht gelesen werden:\r\n" + m_readError;
    m_ctx.asker.ask(prompt);

    // Second chance through the open dialog.
    m_main.setBusyPointer(false);
    FileDialogs::Request request;
    request.folder = m_ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    const QString chosen = m_ctx.fileDialogs.openFile(request);
    if (chosen.isEmpty()) {
        // Nothing was loaded: the application in memory stays with its file and caption, and
        // nothing reports a load.
        m_app.file = m_fileBefore;
        m_nothingLoaded = true;
    } else {
        m_app.file.AktuelleDatenDatei = chosen;
        splitPath(chosen, m_app.file.AktuelleDatenDateiName, m_app.file.AktuelleDatenDateiOrdner);
        m_state.vantorCfg.SitzungLaeuftFlag = 0;
        result = Loader(m_ctx, {}, m_fileBefore).run();
    }
    closingSteps();
    if (m_nothingLoaded)
        m_main.setCaption(m_captionBefore);
    return result;
}

bool Loader::read(DateiOeffnen::Result &result)
{
    const FileBytes bytes = AtomicFile::read(m_state.saveLoad.GewaehlteDateiPfad, DataFileReader::MaxFileBytes);
    if (!bytes) {
        // A missing file is answered as any file that is none of ours.
        if (QFileInfo::exists(m_state.saveLoad.GewaehlteDateiPfad))
            m_readError = fileErrorText(bytes.error());
        return false;
    }
    result.kind = DataFileReader::detect(Cp1252Codec::decode(*bytes));
    if (result.kind == DataFileKind::NotADataFile)
        return false;
    m_utf8 = Cp1252Codec::looksLikeUtf8(*bytes);
    if (result.kind == DataFileKind::OldCommaFormat) {
        m_main.waitSquares(1);
        m_main.setVisible(QStringLiteral("PictureWarten"), true);
    }

    // A clean record, so nothing of the previous application stays behind; the current one
    // stays untouched until the file has proved to be a data file.
    Bewerbungsdaten fresh;
    keepFieldsOutsideTheFile(m_state.record, fresh);
    SequentialValue reserve = m_state.userCfg.BenutzerReserve5;
    DataFileReadOptions options;
    options.progress = [this](int squares) { m_main.statusBarSquares(squares); };
    options.benutzerReserve5 = &reserve;
    options.complete = &m_complete;
    result.kind = DataFileReader::read(*bytes, fresh, options);
    if (result.kind == DataFileKind::NotADataFile)
        return false;
    m_app.file.incompleteFile = m_complete ? QString() : m_state.saveLoad.GewaehlteDateiPfad;
    m_state.record = std::move(fresh);
    m_state.userCfg.BenutzerReserve5 = reserve;
    m_state.beginApplication();

    // The notes of this data file; the autosave and the basic data have none of their own. Notes
    // that cannot be read are nobody's: a save leaves their file as it is.
    m_app.NotizenText.clear();
    m_app.notizenGeladen = true;
    const bool ordinaryFile = m_state.vantorCfg.SitzungLaeuftFlag != 1 && !is(DateiOeffnen::Source::BasicData);
    if (ordinaryFile) {
        const Expected<QString, ReadError> notes = ApplicationNotes::read(m_ctx, m_state.saveLoad.GewaehlteDateiPfad);
        m_app.NotizenText = notes ? *notes : QString();
        m_app.notizenGeladen = notes || notes.error().code == ReadError::Code::Missing;
    }

    // The application's kind is the file's, also after a pupil's file was open.
    if (result.kind == DataFileKind::Tagged) {
        m_state.SchuelerversionFlag = m_state.record.BerufsArt == 5 || m_state.record.BerufsArt == 6 ? 1 : 0;
        m_state.PraktikumFlag = m_state.record.BerufsArt == 6 ? 1 : 0;
    }
    return true;
}

void Loader::afterRead()
{
    m_main.setVisible(QStringLiteral("AssistentPicture_0"), true);

    if (m_state.vantorCfg.SitzungLaeuftFlag != 1) {
        RecentDataFiles::enter(m_state.vantorCfg, m_state.saveLoad.GewaehlteDateiPfad);
        m_main.showRecentFiles(m_state.vantorCfg);
    }

    const QString header = m_state.record.Dateikennung;
    if (header == u"KARVOLINDEXAMORA" || header == u"VANTOR") {
        if (is(DateiOeffnen::Source::BasicData))
            m_app.file.AktuelleDatenDateiName = u"Grunddaten von " + m_state.AktuellerBenutzer + u".kvf";
        const QString &n = m_app.file.AktuelleDatenDateiName;
        const QString recovery = QStringLiteral("Sicherungskopie ... bitte unter gewünschtem Namen abspeichern!");
        const bool pupilsList = m_main.pupilsListShown(m_state);
        QString caption;
        if (pupilsList && m_state.vantorCfg.SitzungLaeuftFlag == 1)
            caption = u"KARVOLINDEXAMORA TOVEK - " + recovery;
        else if (pupilsList)
            caption = u"KARVOLINDEXAMORA TOVEK - " + n;
        else if (m_state.vantorCfg.SitzungLaeuftFlag == 1)
            caption = u"KARVOLINDEXAMORA Meridal - " + recovery;
        else if (m_state.SchuelerversionFlag == 1)
            caption = u"KARVOLINDEXAMORA Meridal - " + n + u" ( = TOVEK-Datei)";
        else
            caption = u"KARVOLINDEXAMORA Meridal - " + n;
        m_main.setCaption(caption);
    }

    if (is(DateiOeffnen::Source::RecentEntry)) {
        const QString f = m_app.file.AktuelleDatenDatei.mid(m_app.file.AktuelleDatenDatei.lastIndexOf(u'/') + 1);
        if (m_main.pupilsListShown(m_state))
            m_main.setCaption(u"KARVOLINDEXAMORA TOVEK - " + f);
        else if (m_state.SchuelerversionFlag == 1)
            m_main.setCaption(u"KARVOLINDEXAMORA Meridal - " + f + u" ( = Tovek-Datei)");
        else
            m_main.setCaption(u"KARVOLINDEXAMORA Meridal - " + f);
        if (ManagedWindow *host = m_ctx.windows.load(DateiSpeichernUnter::name()))
            host->setControlProperty(QStringLiteral("FileText"), ControlProperty::Text, f);
    }

    m_main.statusBarSquares(84);
    m_state.DatensatzBereitFlag = 1;

    for (const char16_t *button : {u"AusgabeLebenslaufButton", u"AusgabeAnschreibenButton", u"AusgabeDeckblattButton",
                                   u"AusgabeDritteSeiteButton"})
        m_main.set(QString::fromUtf16(button), ControlProperty::Enabled, true);
    m_main.setVisible(QStringLiteral("Textausgabe"), true);
    m_main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
    m_main.setVisible(QStringLiteral("AssistentLebenPicture"), false);

    if (m_state.TextGeoeffnetFlag != -1) {
        if (ManagedWindow *info = m_ctx.windows.load(WindowNames::DateiGeladenInfo))
            info->setCaption(u"Die Datei '" + m_app.file.AktuelleDatenDateiName + u"' wurde geladen");
    }

    m_ctx.windows.unload(DateiOeffnen::name());
}

void Loader::closingSteps()
{
    if (m_state.SchuelerversionFlag != 1)
        m_main.setVisible(QStringLiteral("BerufsartBox"), true);
    m_main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, int(m_state.record.BerufsArt));
    m_main.BerufsartBoxSub();
    if (m_state.record.BerufsArt == 5) {
        m_state.SchuelerversionFlag = 1;
        m_main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 0);
    } else if (m_state.record.BerufsArt == 6) {
        m_state.SchuelerversionFlag = 1;
        m_state.PraktikumFlag = 1;
        m_main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 1);
    }

    // Data of an ordinary application are not taken over as a pupils' application.
    const Bewerbungsdaten &r = m_state.record;
    bool refused = false;
    if (m_state.SchuelerversionFlag == 1
        && (r.FlagStelle1 == 1 || r.FlagStelle2 == 1 || r.Flagstudium1 == 1 || r.Flagstudium2 == 1
            || r.FlagEigenschaften == 1 || r.FlagGrund == 1)) {
        Neudatei(m_ctx);
        m_main.setVisible(QStringLiteral("AssistentPicture_0"), false);
        m_main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        ApplicationWork::stored(m_ctx);
        m_main.setVisible(QStringLiteral("PictureWarten"), true);
        showNamed(m_ctx.windows, WindowNames::NeuAlt);
        for (int i = 0; i < 3; ++i) {
            const QString entry = QStringLiteral("AssistentStatus_%1").arg(i);
            m_main.set(entry, ControlProperty::BackColor, QStringLiteral("ButtonFace"));
            m_main.set(entry, ControlProperty::ForeColor, QStringLiteral("ButtonText"));
        }
        Prompt prompt;
        prompt.icon = Prompt::Icon::Stop;
        prompt.title = m_state.language.message(LanguageText::EnglischTitelFehler, QStringLiteral("Fehler!"));
        prompt.text = m_state.language.message(LanguageText::EnglischMeldungSchuelerDaten, pupilDataMessage());
        m_ctx.asker.ask(prompt);
        m_state.SchuelerversionFlag = 0;
        refused = true;
    }

    if (m_state.SchuelerversionFlag == 1)
        m_main.set(QStringLiteral("AssistentStatus_3"), ControlProperty::Top, 960);
    m_main.setBusyPointer(false);
    if (m_state.vantorCfg.SitzungLaeuftFlag == 0 || is(DateiOeffnen::Source::CommandLine)) {
        m_state.Kommandozeile.clear();
        // After refused data the welcome dialog stays; the navigator would report a load that
        // was undone and close it.
        if (m_state.TextGeoeffnetFlag != -1 && !refused && !m_nothingLoaded)
            showNamed(m_ctx.windows, WindowNames::DateiGeladenInfo);
    }
    m_state.vantorCfg.SitzungLaeuftFlag = 0;
    m_main.setVisible(QStringLiteral("PictureWarten"), false);
    m_main.setVisible(QStringLiteral("InfoZeileStatusBar"), false);
    musterAndJobs();
}

void Loader::musterAndJobs()
{
    // The sample application is never saved over.
    if (m_app.file.AktuelleDatenDateiName.compare(u"muster.kvf", Qt::CaseInsensitive) == 0) {
        m_app.file.AktuelleDatenDateiName = QStringLiteral("muster_neu.kvf");
        m_app.file.AktuelleDatenDatei = m_ctx.paths().musterNeu();
    }
    m_main.JobboerseAktualisierungSub();
    m_main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
}

} // namespace

DateiOeffnen::DateiOeffnen(AppContext &ctx)
    : PlainWindow(name(), QStringLiteral("Datei öffnen"), {QStringLiteral("FileText"), QStringLiteral("Dir1")})
    , m_ctx(ctx)
{
    ctx.state.language.SpracheEinstellenSub();
    setControlProperty(QStringLiteral("FileText"), ControlProperty::Text, QStringLiteral("*.kvf"));
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::dateiOeffnenLaden());
    // The notes window writes what it shows into the notes of its own data file: it goes before
    // another application comes, so that nothing typed afterwards reaches the old one's notes.
    ctx.windows.unload(WindowNames::NotizenForm);
    setControlProperty(QStringLiteral("Dir1"), ControlProperty::Text, ctx.state.saveLoad.LetzterDialogOrdner);
}

void DateiOeffnen::closing()
{
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("PictureWarten"), false);
    if (m_ctx.state.app.file.DateinameEingabe.isEmpty()) {
        main.setVisible(QStringLiteral("PictureWarten"), true);
        showNamed(m_ctx.windows, WindowNames::NeuAlt);
        main.startTimerStartSchulversion(1);
    }
    m_ctx.state.DateiOeffnenFlag = 1;
}

DateiOeffnen::Result DateiOeffnen::Oeffnen(AppContext &ctx, Request request)
{
    const Result result = Loader(ctx, request, request.fileBefore.value_or(ctx.state.app.file)).run();
    // What the windows did to the record as it loaded is part of it as loaded.
    if (result.loaded)
        ApplicationWork::stored(ctx);
    // Another application replaced the one the autosave held, unless the autosave was loaded.
    if (result.loaded && QDir::cleanPath(result.path) != QDir::cleanPath(ctx.paths().sicherungKvs()))
        AutosaveFiles::drop(ctx);
    return result;
}

} // namespace kd
