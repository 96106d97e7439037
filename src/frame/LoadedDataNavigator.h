#pragma once

#include "frame/FrameWindow.h"

namespace kd {

// The loaded-data navigator `DateiGeladenInfo`: data entry, text output or online application
// for the application just loaded.
class LoadedDataNavigator : public FrameWindowLogic
{
public:
    static QString name() { return QStringLiteral("DateiGeladenInfo"); }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void pressed(const QString &control) override;
    void hovered(const QString &control) override;
};

// The tips window `TIPS`: advice on application documents, the interview and reference phrases.
class TipsWindow : public FrameWindowLogic
{
public:
    static QString name() { return QStringLiteral("TIPS"); }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void activate() override;
    void pressed(const QString &control) override;
};

// The shop notice `Bewerbungsmappen`; its link opens the configured shop address, if any.
class ShopNotice : public FrameWindowLogic
{
public:
    static QString name() { return QStringLiteral("Bewerbungsmappen"); }
    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void pressed(const QString &control) override;
    void deactivated() override;
};

} // namespace kd
