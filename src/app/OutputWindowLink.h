#pragma once

#include "cv/CvOutputWindow.h"

namespace kd {

struct AppContext;

// The output window `TextausgabeForm` as the CV generator sees it, reached through the window
// registry and its named controls.
class OutputWindowLink : public CvOutputWindow
{
public:
    explicit OutputWindowLink(AppContext &ctx) : m_ctx(ctx) {}

    void loadCv(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) override;
    void setSaveName(const QString &name, const QString &folder) override;
    void show() override;
    void setProgress(int value) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
