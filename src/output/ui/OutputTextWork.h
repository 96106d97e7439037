#pragma once

#include "session/WorkLedger.h"

namespace kd {

struct AppContext;

// The output window's text as work of the ledger for the program's run. While the window is
// open it is a holder itself and puts its edited text beside the autosave; this holder brings
// that text back when the user chose to recover the autosave: shown in the output window, still
// unsaved, under the name it had.
class OutputTextWork : public WorkHolder
{
public:
    explicit OutputTextWork(AppContext &ctx) : m_ctx(ctx) {}

    QString workName() const override { return QStringLiteral("der Text in der Textausgabe"); }
    void recover(const QString &folder) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
