#pragma once

#include "session/DataFileCommands.h"

namespace kd {

struct AppContext;

// The main window's data-file commands as other windows reach them.
class FrameDataFileCommands : public DataFileCommands
{
public:
    explicit FrameDataFileCommands(AppContext &ctx) : m_ctx(ctx) {}

    void openDataFile(const QString &path) override;

private:
    AppContext &m_ctx;
};

} // namespace kd
