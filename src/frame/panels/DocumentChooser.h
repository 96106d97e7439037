#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "session/WindowNames.h"
#include "record/Bewerbungsdaten.h"

namespace kd {

// The document chooser `Profi`: opens the data entry of one document, or the guided mode from
// the first CV page; each activation enables the output entries the record has data for.
class DocumentChooser : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::Profi; }
    using FrameWindowLogic::FrameWindowLogic;

    // The output-selector entries the record's data allow, in the order CV, letter, third
    // page, cover sheet.
    struct OutputEntries
    {
        bool lebenslauf = false;
        bool anschreiben = false;
        bool dritteSeite = false;
        bool deckblatt = false;
        bool operator==(const OutputEntries &) const = default;
    };
    static OutputEntries outputEntries(const Bewerbungsdaten &record);

    void load() override;
    void activate() override;
    void pressed(const QString &control) override;

private:
    void chooseDocument(int document);
    void guidedMode();
};

} // namespace kd
