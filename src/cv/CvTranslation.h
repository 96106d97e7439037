#pragma once

#include "record/Prompt.h"

#include <QSet>
#include <QString>

#include <array>
#include <functional>

namespace kd {

class WebTranslation;

// `Uebersetzung`: the English text of one block of the user's own text in the CV (a job's key
// point, a hobby line), with the cache `UebersetzungLebenslauf` by block id 10 .. 990.
// An entry counts only for the very text it was made from, so an edited text is translated
// again. A translation that does not arrive leaves the German text in the CV, and the user is
// told once per run.
class CvTranslation
{
public:
    static constexpr int kBlocks = 99;
    using Cache = std::array<QString, kBlocks>;

    // cache and sources live in the application's state; a new application clears them.
    CvTranslation(Cache &cache, Cache &sources, WebTranslation *web, AskFunction ask);

    // With the English interface nothing is translated (`EingabeSprache` "EN").
    void setInterfaceEnglish(bool english) { m_interfaceEnglish = english; }
    // The output window's progress bar; advanced by `step` per translation (2, or 1 after a
    // language switch), starting again at 1 from 80 on.
    void setProgress(std::function<void(int)> progress, int step);

    // Starts a generation run: a failed translation is reported again once, and texts that
    // failed are asked for again.
    void beginRun()
    {
        m_failureTold = false;
        m_failedThisRun.clear();
    }

    // The English text of `nm` for `block` (10, 20, ... 990); other ids are translated but not kept.
    QString Uebersetzung(const QString &nm, int block);

    // Forgets every translation (the generator window's unload).
    void clear();

    static int index(int block) { return block >= 10 && block <= 990 && block % 10 == 0 ? block / 10 - 1 : -1; }
    static QString failureText();

private:
    void advanceProgress();

    Cache &m_cache;
    Cache &m_sources;
    WebTranslation *m_web;
    AskFunction m_ask;
    bool m_interfaceEnglish = false;
    bool m_failureTold = false;
    // Texts that got no translation in this run: the preview's second pass does not wait again.
    QSet<QString> m_failedThisRun;
    std::function<void(int)> m_progress;
    int m_step = 2;
    int m_value = 0;
};

} // namespace kd
