#pragma once

#include "session/Asker.h"
#include "session/FileDialogs.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <optional>

namespace kd::test {

// Answers questions from a queue and records every prompt. A prompt with no queued answer is
// recorded as unexpected and answered with Cancel (Ok for a plain message).
class QueuedAsker : public Asker
{
public:
    QQueue<Prompt::Answer> answers;
    QList<Prompt> asked;
    int unexpected = 0;
    // Answers first where it has an answer (a test that answers one kind of question itself).
    std::function<std::optional<Prompt::Answer>(const Prompt &)> responder;
    // Answers what the queue does not: the program's message box, for a question left open.
    Asker *delegate = nullptr;
    // Runs while a question is open, before it is answered (e.g. to make room on a full disk).
    std::function<void(const Prompt &)> whileOpen;

    Prompt::Answer ask(const Prompt &prompt) override
    {
        asked.append(prompt);
        if (whileOpen)
            whileOpen(prompt);
        if (responder) {
            if (const std::optional<Prompt::Answer> answer = responder(prompt))
                return *answer;
        }
        if (!answers.isEmpty())
            return answers.dequeue();
        if (delegate)
            return delegate->ask(prompt);
        if (prompt.buttons == Prompt::Buttons::Ok)
            return Prompt::Answer::Ok;
        ++unexpected;
        return Prompt::Answer::Cancel;
    }
};

// Answers file dialogs from a queue of paths ("" = cancel) and records every request.
class QueuedFileDialogs : public FileDialogs
{
public:
    QQueue<QString> paths;
    QList<Request> requests;
    QList<Kind> kinds; // of each request
    int unexpected = 0;
    // Runs while a dialog is open, before it answers (e.g. to let a test's clock run on).
    std::function<void()> whileOpen;
    // Answers what the queue does not: the program's file dialogs, for a dialog left open.
    FileDialogs *delegate = nullptr;

    QString openFile(const Request &request) override { return next(request, Kind::Open); }
    QString saveFile(const Request &request) override { return next(request, Kind::Save); }
    QString chooseFolder(const Request &request) override { return next(request, Kind::Folder); }

private:
    QString next(const Request &request, Kind kind)
    {
        requests.append(request);
        kinds.append(kind);
        if (whileOpen)
            whileOpen();
        if (paths.isEmpty() && delegate) {
            switch (kind) {
            case Kind::Open:
                return delegate->openFile(request);
            case Kind::Save:
                return delegate->saveFile(request);
            case Kind::Folder:
                return delegate->chooseFolder(request);
            }
        }
        if (paths.isEmpty()) {
            ++unexpected;
            return {};
        }
        return paths.dequeue();
    }
};

} // namespace kd::test
