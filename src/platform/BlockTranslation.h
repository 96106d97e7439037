#pragma once

#include "record/Prompt.h"

#include <QHash>
#include <QString>

#include <span>

namespace kd {

class WebTranslation;

// `Uebersetzung`: the English text of one block of German text in a generated document, with
// the document's cache of translated blocks (block ids 10, 20, ...; slot = id / 10 - 1).
// An entry counts only for the very text it was made from, so an edited text is translated
// again. A translation that does not arrive leaves the German text in the document, and the
// user is told once per run.
//
// It never waits for the page: a text it lacks keeps its German text and is noted in the web
// translation's open collection; the translations a `TranslationPrefetch` brought are taken into
// the cache by the next run.
class BlockTranslation
{
public:
    // cache and sources (the German text each entry was made from) live in the application's
    // state and have the same size. documentName ends the failure notice ("im Lebenslauf").
    BlockTranslation(std::span<QString> cache, std::span<QString> sources, WebTranslation *web, AskFunction ask,
                     const QString &documentName);

    // With the English interface nothing is translated (`EingabeSprache` "EN").
    void setInterfaceEnglish(bool english) { m_interfaceEnglish = english; }

    // Starts a generation run: a failed fetch is reported once, in the first run that meets it.
    void beginRun() { m_failureTold = false; }

    // The English text of `nm` for `block`; a block without a slot is kept apart by its text.
    QString Uebersetzung(const QString &nm, int block);

    // The run only finds out which texts it lacks: it writes nothing and hands nothing over.
    bool dryRun() const;

    // Forgets every translation (the generator window's unload).
    void clear();

    // The slot of a block id, or -1.
    int index(int block) const;
    static QString failureText(const QString &documentName);
    QString failureText() const { return failureText(m_documentName); }

private:
    void tellFailure();

    std::span<QString> m_cache;
    std::span<QString> m_sources;
    WebTranslation *m_web;
    AskFunction m_ask;
    QString m_documentName;
    bool m_interfaceEnglish = false;
    bool m_failureTold = false;
    // The web translation's count of failures when the user was last told.
    int m_failuresTold = 0;
    // Translations of texts without a slot, by German text.
    QHash<QString, QString> m_withoutSlot;
};

} // namespace kd
