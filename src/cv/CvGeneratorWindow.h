#pragma once

#include "cv/CvGeneratorState.h"
#include "platform/BlockTranslation.h"
#include "richtext/GeneratorHeader.h"
#include "cv/DruckenLeben.h"
#include "record/DateForms.h"
#include "record/Prompt.h"
#include "session/GeneratorWindowCore.h"

#include <QString>
#include <QStringList>

namespace kd {

class DocumentOutputWindow;
class Desktop;
class OnlineState;
class Paths;
class TextMeasurer;
class ThirdPageWriter;
class WebTranslation;
struct ProgramState;

// The CV generator's window `DruckenLeben`, which the user never sees, as a plain class: its
// load, its activation (which hands over to the output window), its unload, the final run behind
// its `OK` and the language choice of its panel.
class CvGeneratorWindow : public GeneratorWindowCore
{
public:
    struct Services : GeneratorServices
    {
        using GeneratorServices::GeneratorServices;
        OnlineState *online = nullptr;
        Desktop *desktop = nullptr;
        ThirdPageWriter *thirdPage = nullptr;
        DateForms::Clock today = &QDate::currentDate;
        QString helpPage; // the shipped help page
    };

    CvGeneratorWindow(ProgramState &state, Services services);

    // The final CV (`OK`): "LebenslaufTMP.rtf" in the temporary folder, handed to the output
    // window. Why not when nothing was handed over (a spell check runs, a write failed).
    GeneratorDone OK() override;

    // `SpracheImage` click: 0 German, 1 English, 2 American English.
    bool SpracheImageClick(int index);
    // `Abbrechen` click: no document counts as generated last; the window unloads.
    void AbbrechenClick();
    // `hilfebutton` click.
    bool hilfebuttonClick();

    static QString onlineRequiredText();
    // The colour-table entries 1 (lines) and 3 (shading) for the style flags and `FarbSchema`.
    static QPair<QString, QString> colourEntries(int MitSchattierung, int MitLinien, int FarbSchema,
                                                 const QStringList &schemeEntries)
    {
        return GeneratorHeader::colourEntries(MitSchattierung, MitLinien, FarbSchema, schemeEntries);
    }
    static QString PlatzhalterfarbeTrennlinien() { return GeneratorHeader::PlatzhalterfarbeTrennlinien(); }
    static QString PlatzhalterfarbeSchattierung() { return GeneratorHeader::PlatzhalterfarbeSchattierung(); }

    CvGeneratorState &generatorState() { return m_genState; }
    DruckenLeben &generator() { return m_generator; }
    BlockTranslation &translation() { return m_translation; }
    const QString &namenDateiStamm() const { return m_NamenDateiStamm; }

protected:
    bool previewing() const override { return m_genState.VorschauFlag != 0; }
    // Forgets the strengths-first order.
    void unloadOwn() override;

private:
    Services m_services;
    CvGeneratorState m_genState;
    DateForms m_dateForms;
    BlockTranslation m_translation;
    DruckenLeben m_generator;
    QString m_NamenDateiStamm;
};

} // namespace kd
