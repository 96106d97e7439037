#pragma once

#include "platform/BlockTranslation.h"
#include "platform/TranslationBackend.h"
#include "platform/WebTranslation.h"

#include <QUrlQuery>

#include <memory>

// A web translation over a fake page: it answers "EN[<text>]" for every text, or nothing when
// told to stay silent (a time-out), and counts what was sent.
class FakeTranslationPage : public kd::TranslationBackend
{
public:
    std::optional<QString> fetchElementText(const QUrl &address, const QString &, QDeadlineTimer) override
    {
        const QString text = QUrlQuery(address).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
        sent << text;
        if (silent)
            return std::nullopt;
        return u"EN[" + text + u"]";
    }
    QStringList sent;
    bool silent = false;
};

struct FakeTranslator
{
    FakeTranslator()
    {
        auto owned = std::make_unique<FakeTranslationPage>();
        page = owned.get();
        web = std::make_unique<kd::WebTranslation>(std::move(owned), QStringLiteral("https://uebersetzer.example"),
                                                   [this](const kd::Prompt &prompt) {
                                                       prompts << prompt;
                                                       return kd::Prompt::Answer::Ok;
                                                   });
        web->setConsent(kd::WebTranslation::Consent::Given);
    }

    FakeTranslationPage *page = nullptr;
    std::unique_ptr<kd::WebTranslation> web;
    QList<kd::Prompt> prompts;
};
