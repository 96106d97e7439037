#pragma once

#include "record/Prompt.h"

#include <QSet>
#include <QString>

#include <functional>
#include <span>

namespace kd {

class WebTranslation;

// `Uebersetzung`: the English text of one block of German text in a generated document, with
// the document's cache of translated blocks (block ids 10, 20, ...; slot = id / 10 - 1).
// An entry counts only for the very text it was made from, so an edited text is translated
// again. A translation that does not arrive leaves the German text in the document, and the
// user is told once per run.
class BlockTranslation
{
public:
    // cache and sources (the German text each entry was made from) live in the application's
    // state and have the same size. documentName ends the failure notice ("im Lebenslauf").
    BlockTranslation(std::span<QString> cache, std::span<QString> sources, WebTranslation *web, AskFunction ask,
                     const QString &documentName);

    // With the English interface nothing is translated (`EingabeSprache` "EN").
    void setInterfaceEnglish(bool english) { m_interfaceEnglish = english; }
    // A progress bar advanced by `step` per translation, starting again at 1 from `restartAt` on.
    void setProgress(std::function<void(int)> progress, int step, int restartAt = 80);

    // Starts a generation run: a failed translation is reported again once, and texts that
    // failed are asked for again.
    void beginRun()
    {
        m_failureTold = false;
        m_webFailedThisRun = false;
        m_failedThisRun.clear();
    }

    // The English text of `nm` for `block`; a block without a slot is translated but not kept.
    QString Uebersetzung(const QString &nm, int block);

    // Forgets every translation (the generator window's unload).
    void clear();

    // The slot of a block id, or -1.
    int index(int block) const;
    static QString failureText(const QString &documentName);
    QString failureText() const { return failureText(m_documentName); }

private:
    void advanceProgress();

    std::span<QString> m_cache;
    std::span<QString> m_sources;
    WebTranslation *m_web;
    AskFunction m_ask;
    QString m_documentName;
    bool m_interfaceEnglish = false;
    bool m_failureTold = false;
    bool m_webFailedThisRun = false;
    // Texts that got no translation in this run: the preview's second pass does not wait again.
    QSet<QString> m_failedThisRun;
    std::function<void(int)> m_progress;
    int m_step = 2;
    int m_restartAt = 80;
    int m_value = 0;
};

} // namespace kd
