#include "record/DateiOeffnen.h"

#include "frame/AppContext.h"
#include "frame/MainWindow.h"
#include "frame/UnloadLists.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DateiSpeichernUnter.h"
#include "record/FieldTable.h"
#include "record/Neudatei.h"
#include "record/NotesFile.h"
#include "record/RecentDataFiles.h"

namespace kd {

namespace {

const QString kSicherungName = QStringLiteral("Sicherung.kvs");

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
    explicit Loader(AppContext &ctx) : m_ctx(ctx), s(ctx.state), a(ctx.state.app), main(ctx.windows) {}

    DateiOeffnen::Result run();

private:
    void closingSteps();
    void musterAndJobs();
    bool read(DateiOeffnen::Result &result);
    void afterRead();

    AppContext &m_ctx;
    ProgramState &s;
    ApplicationState &a;
    const MainWindow main;
};

DateiOeffnen::Result Loader::run()
{
    ManagedWindow *window = m_ctx.windows.load(DateiOeffnen::name());
    main.statusBarSquares(25);

    if (s.KommandozeileOeffnenFlag != -1) {
        if (s.vantorCfg.SitzungLaeuftFlag == 1) {
            a.AktuelleDatenDateiName = kSicherungName;
            a.AktuelleDatenDatei = m_ctx.paths().sicherungKvs();
        } else {
            main.setBusyPointer(true);
            a.DateinameEingabe = window ? window->controlProperty(QStringLiteral("FileText"), ControlProperty::Text).toString()
                                        : QStringLiteral("*.kvf");
            if (s.GrunddatenLadenFlag == -1) {
                a.AktuelleDatenDatei = m_ctx.paths().grunddatenDatei(s.AktuellerBenutzer);
                a.AktuelleDatenDateiName = a.AktuelleDatenDatei.mid(a.AktuelleDatenDatei.lastIndexOf(u'/') + 1);
            }
        }
    }

    s.GewaehlteDateiPfad = a.AktuelleDatenDatei;
    if (s.KommandozeileOeffnenFlag == -1) {
        s.GewaehlteDateiPfad = a.AktuelleDatenDatei = s.Kommandozeile;
        splitPath(s.Kommandozeile, a.AktuelleDatenDateiName, a.AktuelleDatenDateiOrdner);
    }
    if (s.DateiDirektOeffnenFlag == 1)
        splitPath(a.AktuelleDatenDatei, a.AktuelleDatenDateiName, a.AktuelleDatenDateiOrdner);

    DateiOeffnen::Result result;
    result.path = s.GewaehlteDateiPfad;
    if (read(result)) {
        result.loaded = true;
        afterRead();
        closingSteps();
        return result;
    }

    // Not a data file.
    main.setCaption(main.captionBase(s));
    if (s.TextGeoeffnetFlag == -1) {
        m_ctx.windows.unload(DateiOeffnen::name());
        musterAndJobs();
        return result;
    }
    const QString path = s.GewaehlteDateiPfad;
    const bool textFile = path.endsWith(u"doc", Qt::CaseInsensitive) || path.endsWith(u"rtf", Qt::CaseInsensitive);
    Prompt prompt;
    prompt.icon = Prompt::Icon::Exclamation;
    prompt.title = s.language.message(LanguageText::EnglischTitelDateiFehler, QStringLiteral("Datei-Fehler!"));
    prompt.text = s.language.message(
        LanguageText::EnglischMeldungKeineDatei,
        textFile ? QStringLiteral("Dies ist keine KARVOLINDEXAMORA-Datei, sondern eine Textdatei!\r\n"
                                  "Bitte verwenden Sie hierfür die Funktion ''Bewerbung mit Textdatei öffnen''\r\n"
                                  "im Menüpunkt ''Datei''")
                 : QStringLiteral("Keine KARVOLINDEXAMORA-Datei!"));
    m_ctx.asker.ask(prompt);

    // Second chance through the open dialog.
    main.setBusyPointer(false);
    FileDialogs::Request request;
    request.folder = m_ctx.paths().datenOrdner();
    request.filter = QStringLiteral("Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*");
    const QString chosen = m_ctx.fileDialogs.openFile(request);
    a.AktuelleDatenDatei = chosen;
    if (chosen.isEmpty()) {
        a.AktuelleDatenDateiName.clear();
    } else {
        splitPath(chosen, a.AktuelleDatenDateiName, a.AktuelleDatenDateiOrdner);
        s.KommandozeileOeffnenFlag = 0;
        s.vantorCfg.SitzungLaeuftFlag = 0;
        s.GrunddatenLadenFlag = 0;
        result = Loader(m_ctx).run();
    }
    closingSteps();
    return result;
}

bool Loader::read(DateiOeffnen::Result &result)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(s.GewaehlteDateiPfad);
    if (!bytes)
        return false;
    result.kind = DataFileReader::detect(Cp1252Codec::decode(*bytes));
    if (result.kind == DataFileKind::NotADataFile)
        return false;
    if (result.kind == DataFileKind::OldCommaFormat) {
        main.waitSquares(1);
        main.setVisible(QStringLiteral("PictureWarten"), true);
    }

    // A clean record, so nothing of the previous application stays behind; the current one
    // stays untouched until the file has proved to be a data file.
    Bewerbungsdaten fresh;
    keepFieldsOutsideTheFile(s.record, fresh);
    SequentialValue reserve = s.userCfg.BenutzerReserve5;
    DataFileReadOptions options;
    options.progress = [this](int squares) { main.statusBarSquares(squares); };
    options.benutzerReserve5 = &reserve;
    result.kind = DataFileReader::read(*bytes, fresh, options);
    if (result.kind == DataFileKind::NotADataFile)
        return false;
    s.record = std::move(fresh);
    s.userCfg.BenutzerReserve5 = reserve;

    // The notes of this data file; the autosave and the basic data have none of their own.
    a.NotizenText.clear();
    a.notizenGeladen = false;
    const bool ordinaryFile = s.vantorCfg.SitzungLaeuftFlag != 1 && s.GrunddatenLadenFlag != -1;
    if (ordinaryFile) {
        if (const std::optional<QString> notes = NotesFile::read(m_ctx.paths().notizenDatei(s.GewaehlteDateiPfad))) {
            a.NotizenText = *notes;
            a.notizenGeladen = true;
        }
    }

    if (result.kind == DataFileKind::Tagged) {
        if (s.record.BerufsArt == 5 || s.record.BerufsArt == 6)
            s.SchuelerversionFlag = 1;
        if (s.record.BerufsArt == 6)
            s.PraktikumFlag = 1;
    }
    return true;
}

void Loader::afterRead()
{
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);

    if (s.vantorCfg.SitzungLaeuftFlag != 1) {
        RecentDataFiles::enter(s.vantorCfg, s.GewaehlteDateiPfad);
        main.showRecentFiles(s.vantorCfg);
    }

    const QString header = s.record.Dateikennung;
    if (header == u"KARVOLINDEXAMORA" || header == u"VANTOR") {
        if (s.GrunddatenLadenFlag == -1)
            a.AktuelleDatenDateiName = u"Grunddaten von " + s.AktuellerBenutzer + u".kvf";
        const QString &n = a.AktuelleDatenDateiName;
        const QString recovery = QStringLiteral("Sicherungskopie ... bitte unter gewünschtem Namen abspeichern!");
        const bool pupilsList = main.pupilsListShown(s);
        QString caption;
        if (pupilsList && s.vantorCfg.SitzungLaeuftFlag == 1)
            caption = u"KARVOLINDEXAMORA TOVEK - " + recovery;
        else if (pupilsList)
            caption = u"KARVOLINDEXAMORA TOVEK - " + n;
        else if (s.vantorCfg.SitzungLaeuftFlag == 1)
            caption = u"KARVOLINDEXAMORA Meridal - " + recovery;
        else if (s.SchuelerversionFlag == 1)
            caption = u"KARVOLINDEXAMORA Meridal - " + n + u" ( = TOVEK-Datei)";
        else
            caption = u"KARVOLINDEXAMORA Meridal - " + n;
        main.setCaption(caption);
    }

    if (s.DateiDirektOeffnenFlag == 1) {
        const QString f = a.AktuelleDatenDatei.mid(a.AktuelleDatenDatei.lastIndexOf(u'/') + 1);
        if (main.pupilsListShown(s))
            main.setCaption(u"KARVOLINDEXAMORA TOVEK - " + f);
        else if (s.SchuelerversionFlag == 1)
            main.setCaption(u"KARVOLINDEXAMORA Meridal - " + f + u" ( = Tovek-Datei)");
        else
            main.setCaption(u"KARVOLINDEXAMORA Meridal - " + f);
        if (ManagedWindow *host = m_ctx.windows.load(DateiSpeichernUnter::name()))
            host->setControlProperty(QStringLiteral("FileText"), ControlProperty::Text, f);
    }

    main.statusBarSquares(84);
    s.DatensatzBereitFlag = 1;

    for (const char16_t *button : {u"AusgabeLebenslaufButton", u"AusgabeAnschreibenButton", u"AusgabeDeckblattButton",
                                   u"AusgabeDritteSeiteButton"})
        main.set(QString::fromUtf16(button), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("Textausgabe"), true);
    main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("AssistentLebenPicture"), false);

    if (s.TextGeoeffnetFlag != -1) {
        if (ManagedWindow *info = m_ctx.windows.load(QStringLiteral("DateiGeladenInfo")))
            info->setCaption(u"Die Datei '" + a.AktuelleDatenDateiName + u"' wurde geladen");
    }

    m_ctx.windows.unload(DateiOeffnen::name());
}

void Loader::closingSteps()
{
    if (s.SchuelerversionFlag != 1)
        main.setVisible(QStringLiteral("BerufsartBox"), true);
    main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, int(s.record.BerufsArt));
    main.BerufsartBoxSub();
    if (s.record.BerufsArt == 5) {
        s.SchuelerversionFlag = 1;
        main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 0);
    } else if (s.record.BerufsArt == 6) {
        s.SchuelerversionFlag = 1;
        s.PraktikumFlag = 1;
        main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 1);
    }

    // Data of an ordinary application are not taken over as a pupils' application.
    const Bewerbungsdaten &r = s.record;
    if (s.SchuelerversionFlag == 1
        && (r.FlagStelle1 == 1 || r.FlagStelle2 == 1 || r.Flagstudium1 == 1 || r.Flagstudium2 == 1
            || r.FlagEigenschaften == 1 || r.FlagGrund == 1)) {
        Neudatei(m_ctx);
        main.setVisible(QStringLiteral("AssistentPicture_0"), false);
        main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
        a.DatenGeaendertFlag = 0;
        main.setVisible(QStringLiteral("PictureWarten"), true);
        showNamed(m_ctx.windows, QStringLiteral("NeuAlt"));
        for (int i = 0; i < 3; ++i) {
            const QString entry = QStringLiteral("AssistentStatus_%1").arg(i);
            main.set(entry, ControlProperty::BackColor, QStringLiteral("ButtonFace"));
            main.set(entry, ControlProperty::ForeColor, QStringLiteral("ButtonText"));
        }
        Prompt prompt;
        prompt.icon = Prompt::Icon::Stop;
        prompt.title = s.language.message(LanguageText::EnglischTitelFehler, QStringLiteral("Fehler!"));
        prompt.text = s.language.message(LanguageText::EnglischMeldungSchuelerDaten, pupilDataMessage());
        m_ctx.asker.ask(prompt);
        s.SchuelerversionFlag = 0;
    }

    if (s.SchuelerversionFlag == 1)
        main.set(QStringLiteral("AssistentStatus_3"), ControlProperty::Top, 960);
    main.setBusyPointer(false);
    s.GrunddatenLadenFlag = 0;
    if (s.vantorCfg.SitzungLaeuftFlag == 0 || s.KommandozeileOeffnenFlag == -1) {
        s.Kommandozeile.clear();
        if (s.TextGeoeffnetFlag != -1)
            showNamed(m_ctx.windows, QStringLiteral("DateiGeladenInfo"));
    }
    s.DateiDirektOeffnenFlag = 0;
    s.vantorCfg.SitzungLaeuftFlag = 0;
    s.KommandozeileOeffnenFlag = 0;
    main.setVisible(QStringLiteral("PictureWarten"), false);
    main.setVisible(QStringLiteral("InfoZeileStatusBar"), false);
    musterAndJobs();
}

void Loader::musterAndJobs()
{
    // The sample application is never saved over.
    if (a.AktuelleDatenDateiName.compare(u"muster.kvf", Qt::CaseInsensitive) == 0) {
        a.AktuelleDatenDateiName = QStringLiteral("muster_neu.kvf");
        a.AktuelleDatenDatei = m_ctx.paths().musterNeu();
    }
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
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
    setControlProperty(QStringLiteral("Dir1"), ControlProperty::Text, ctx.state.LetzterDialogOrdner);
}

void DateiOeffnen::closing()
{
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("PictureWarten"), false);
    if (m_ctx.state.app.DateinameEingabe.isEmpty()) {
        main.setVisible(QStringLiteral("PictureWarten"), true);
        showNamed(m_ctx.windows, QStringLiteral("NeuAlt"));
        main.startTimerStartSchulversion(1);
    }
    m_ctx.state.DateiOeffnenFlag = 1;
}

DateiOeffnen::Result DateiOeffnen::Oeffnen(AppContext &ctx)
{
    return Loader(ctx).run();
}

} // namespace kd
