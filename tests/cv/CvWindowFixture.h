#pragma once

#include "cv/CvGeneratorWindow.h"
#include "session/DocumentOutput.h"
#include "session/ProgramState.h"
#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/RtfCharacters.h"
#include "record/DataFileReader.h"

#include "CvFixtures.h"
#include "FakeTranslator.h"
#include "FakePlatform.h"
#include "FixedWidthMeasurer.h"
#include "SchemeColours.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace cvfixtures {

using namespace kd;

// The fixed-width measurer of the expected files, or the real fonts when `fonts` is set.
class FixtureMeasurer : public FixedWidthMeasurer
{
public:
    void setFamily(const QString &family) override
    {
        FixedWidthMeasurer::setFamily(family);
        if (fonts)
            fonts->setFamily(family);
    }
    qreal width(QStringView text) const override { return fonts ? fonts->width(text) : FixedWidthMeasurer::width(text); }
    QList<qreal> prefixWidths(QStringView text) const override
    {
        return fonts ? fonts->prefixWidths(text) : FixedWidthMeasurer::prefixWidths(text);
    }

    // Not owned; null selects the fixed widths. A family set before this pointer is assigned has
    // not reached the real measurer.
    TextMeasurer *fonts = nullptr;
};

class RecordingOutput : public DocumentOutputWindow
{
public:
    struct Loaded
    {
        QString path;
        QString name;
        QString folder;
        QByteArray text; // the file as it was when handed over
    };
    void loadDocument(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override
    {
        // The bytes are taken now because a later run can write the same path again; a file that
        // cannot be read is kept as an empty text.
        loaded.append({rtfPath, proposedName, proposedFolder, AtomicFile::read(rtfPath, test::AnyFileBytes).value_or(QByteArray())});
    }
    void setSaveName(const QString &name, const QString &folder) override { saveNames << name + u"|" + folder; }
    void showOutput() override { ++shown; }
    void setProgress(int value) override { progress << value; }

    QList<Loaded> loaded;
    QStringList saveNames;
    int shown = 0;
    QList<int> progress;
};

// A complete application: the personal data and education of the CV fixture, twenty jobs and
// every slot of the last four sections.
inline Bewerbungsdaten completeApplication()
{
    Bewerbungsdaten r;
    DataFileReader::readFile(test::dataPath(u"cv/lebenslauf.kvf"_qs), r);
    fillTwentyJobs(r);
    fillAllLast(r);
    return r;
}

struct Window
{
    explicit Window(bool online = true)
        : paths(Paths::underRoot(root.path()))
        , onlineState(online)
        , window(state, services())
    {
        QDir().mkpath(paths.tempOrdner());
        QDir().mkpath(paths.datenOrdner());
        state.record = completeApplication();
        state.DatumText = u"14. Dezember 2026"_qs;
        test::setSchemeColours(state);
    }
    CvGeneratorWindow::Services services()
    {
        CvGeneratorWindow::Services s(paths, measurer, output);
        s.ask = [this](const Prompt &prompt) {
            prompts << prompt;
            return Prompt::Answer::Ok;
        };
        s.online = &onlineState;
        s.desktop = &desktop;
        s.translation = translator.web.get();
        s.today = [] { return QDate(2026, 12, 14); };
        return s;
    }
    // The final run as the output window makes it: the translations it lacks are fetched first.
    bool translatedOK()
    {
        // The inner OK is run for the translations it asks for, so its result is dropped; the OK
        // after the prefetch decides.
        translator.prefetch([this] { (void)window.OK(); });
        return window.OK().has_value();
    }
    QString finalText() const
    {
        return RtfCharacters::decode(AtomicFile::read(paths.tempDocument(Paths::TempDocument::LebenslaufTMP), test::AnyFileBytes).value_or(QByteArray()));
    }

    QTemporaryDir root;
    Paths paths;
    ProgramState state;
    FixtureMeasurer measurer;
    RecordingOutput output;
    test::FixedOnlineState onlineState;
    test::RecordingDesktop desktop;
    FakeTranslator translator;
    QList<Prompt> prompts;
    // Declared last on purpose: members are initialised in declaration order, and services() hands
    // the window references and pointers to the members above.
    CvGeneratorWindow window;
};

} // namespace cvfixtures
