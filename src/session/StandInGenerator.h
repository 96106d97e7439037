#pragma once

#include "session/DocumentOutput.h"
#include "session/PlainWindow.h"

namespace kd {

struct AppContext;

// The generator window of a document whose generator is not built yet (`DruckenDritteSeite`,
// `DruckenDeck`), keeping the hand-over contract: showing the third page's window hands over to
// the output window, its unload ends the document's current-document mark, and its `OK` writes
// the document's temporary file with the colour table of the contract and hands it over with
// the proposed file name and the data folder. The text itself only names the document.
class StandInGenerator : public PlainWindow, public DocumentGenerator
{
public:
    // `kind`: DocumentKind::DritteSeite or Deckblatt.
    StandInGenerator(AppContext &ctx, DocumentOutputWindow &output, int kind);

    static QString windowName(int kind);
    // "DritteSeite_" + name stem, "Deckblatt_" + company stem (or "Deckblatt").
    static QString proposedName(const AppContext &ctx, int kind);

    void closing() override;
    void showWindow() override;
    void showModal() override { showWindow(); }
    bool OK(QString *error) override;

protected:
    void pressed(const QString &control) override;

private:
    AppContext &m_ctx;
    DocumentOutputWindow &m_output;
    int m_kind;
};

} // namespace kd
