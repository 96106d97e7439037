/*
 * Sets up a letter generator window that runs in a temporary folder, with a complete sample
 * application already in its state. The constructor fills the state once the members exist; a test
 * may then change it, run the window and read the finished document back through finalBytes() or
 * finalText(). Documents handed to the output window and questions put to the user are stored in
 * lists instead of being shown.
 */
#pragma once

#include "letter/LetterGeneratorWindow.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/RtfCharacters.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"

#include "FakeTranslator.h"
#include "FixedWidthMeasurer.h"
#include "SchemeColours.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace letterfixtures {

using namespace kd;

class RecordingLetterOutput : public DocumentOutputWindow
{
public:
    struct Loaded
    {
        QString path;
        QString name;
        QString folder;
    };
    void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override
    {
        loaded.append({rtfPath, proposedName, proposedFolder});
    }
    void setSaveName(const QString &, const QString &) override {}
    void showOutput() override { ++shown; }
    void setProgress(int) override {}

    QList<Loaded> loaded;
    int shown = 0;
};

// A German application to a newspaper offer with a female contact person; the company's name
// holds the characters RTF reserves.
inline Bewerbungsdaten newspaperApplication()
{
    Bewerbungsdaten r;
    r.Vorname = u"Jörg"_qs;
    r.NName = u"Muster"_qs;
    r.Strasse = u"Kaiser-Wilhelm-Ring 12"_qs;
    r.Postleitzahl = u"40545"_qs;
    r.Wohnort = u"Düsseldorf"_qs;
    r.TelefonNr = u"0211 123456"_qs;
    r.Handynummer = u"0170 9876543"_qs;
    r.EmailAdresse = u"joerg@example.org"_qs;
    // The name ends in one backslash after C++ escaping, so both braces and the backslash must be
    // escaped in the RTF and come back unchanged from decoding.
    r.Firmenname = u"{Müller} & Söhne\\"_qs;
    r.FirmenAbteilung = u"Personalabteilung"_qs;
    r.Ansprech = u"j"_qs;
    r.Geschlecht = u"Frau"_qs;
    r.Anrede = u"Meier"_qs;
    r.Firmenstrasse = u"Hauptstraße 5"_qs;
    r.Firmenort = u"80331 München"_qs;
    r.Beruf = u"Bürokaufmann"_qs;
    r.VarianteStellenangebot = 1;
    r.StellenAngebot = u"j"_qs;
    r.StellenAngebotZ = u"j"_qs;
    r.Zeitung = u"Rundschau"_qs;
    r.Artikel = u"der"_qs;
    r.Anzeigendatum = u"12.03.2010"_qs;
    return r;
}

struct Window
{
    Window()
        : paths(Paths::underRoot(root.path()))
        , window(state, services())
    {
        QDir().mkpath(paths.tempOrdner());
        QDir().mkpath(paths.datenOrdner());
        state.record = newspaperApplication();
        state.DatumText = u"14. Dezember 2026"_qs;
        test::setSchemeColours(state);
        state.benutzerCfg.FarbSchema = 1;
        state.benutzerCfg.AnschreibenMitSchattierungFlag = 1;
    }
    LetterGeneratorWindow::Services services()
    {
        LetterGeneratorWindow::Services s(paths, measurer, output);
        // The handler captures this, so a Window has to stay at its address while the generator
        // can still ask. Every question is answered with Ok.
        s.ask = [this](const Prompt &prompt) {
            prompts << prompt;
            return Prompt::Answer::Ok;
        };
        s.translation = translator.web.get();
        // Keep this the same day as DatumText in the constructor, or the two dates a letter can
        // draw on will disagree.
        s.today = [] { return QDate(2026, 12, 14); };
        return s;
    }
    // The final run as the output window makes it: the translations it lacks are fetched first.
    bool translatedOK()
    {
        // The result of this run is dropped; the second run alone decides the return value.
        // Questions from both runs collect in prompts.
        translator.prefetch([this] { (void)window.OK(); });
        return window.OK().has_value();
    }
    QByteArray finalBytes() const
    {
        // A failed read yields an empty array, the same as an empty document.
        return AtomicFile::read(paths.tempDocument(Paths::TempDocument::AnschreibenTMP), test::AnyFileBytes).value_or(QByteArray());
    }
    QString finalText() const { return RtfCharacters::decode(finalBytes()); }

    QTemporaryDir root;
    Paths paths;
    ProgramState state;
    FixedWidthMeasurer measurer;
    RecordingLetterOutput output;
    FakeTranslator translator;
    QList<Prompt> prompts;
    // Has to stay the last member: its initialiser calls services(), which uses paths, measurer,
    // output and translator, and members are built in the order they are declared.
    LetterGeneratorWindow window;
};

} // namespace letterfixtures
