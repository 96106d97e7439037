#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kd {

// A question or message that a routine puts to the user. The routines only describe it; the
// window layer shows it as a message box, and tests answer it from a queue.
struct Prompt
{
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Icon { None, Information, Question, Exclamation, Stop };
    enum class Answer { Ok, Yes, No, Cancel };

    QString title;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // Captions of the buttons in their order, where "Ja", "Nein" and "Abbrechen" would not say
    // what they do; Escape then answers as the first button, never as the last.
    QStringList labels = {};
    // × and Escape leave the question unanswered (Answer::Cancel) rather than answering "Nein":
    // for a question whose "Nein" throws something away.
    bool closeLeavesUnanswered = false;
    // The answer Enter gives; empty: the first button's. A question whose first button ends
    // running work sets the one that lets it go on.
    std::optional<Answer> defaultAnswer = {};
};

// Shows a prompt and returns the user's answer.
using AskFunction = std::function<Prompt::Answer(const Prompt &)>;

} // namespace kd
