#pragma once

#include "platform/MailMessage.h"

#include <QString>

#include <optional>

namespace kd {

class InstallationSettings;

// What the feedback window shows, as its checks and its mail see it.
struct FeedbackForm
{
    enum class Category { None, Problem, Rating, Question }; // Option1 problem, Option2 rating, Option3 question
    Category category = Category::None;
    QString rating;  // caption of the chosen rating option, empty when none
    QString message; // Text1
    QString mail;    // MailFeedbackBox
    QString firstName;
    QString surname;
    QString phone;
};

// A check that stops the send: its message and the control that gets the focus (empty: none).
struct FormProblem
{
    QString text;
    QString focus;
    bool selectRating = false; // select the rating category (Option2)
};

namespace FeedbackMails {

// The rating captions in the order of their options; the last three ask for a reason.
const QStringList &ratings();
// The first rejected word inside the text (lower-cased, also inside longer words); empty: none.
QString rejectedWord(const QString &text);

// The checks of "Abschicken" in their order, after the already-sent check; nullopt: send.
std::optional<FormProblem> check(const FeedbackForm &form);
// The feedback mail: recipient and subject by category, the user's own address as sender, and a
// body of only what the form shows. nullopt with a message when an address is missing.
std::optional<MailMessage> feedbackMail(const FeedbackForm &form, const InstallationSettings &settings,
                                        FormProblem *problem);

// What the recommendation window shows.
struct RecommendationForm
{
    QString senderName;     // Text1 "Ihr Name"
    QString senderAddress;  // Text2 "Ihre Mailadresse"
    QString recipientName;  // EmpfehlungNameBox
    QString recipientAddress; // MailEmpfehlungBox
    QString message;        // EmpfehlungNachrichtBox
};
std::optional<MailMessage> recommendationMail(const RecommendationForm &form, const InstallationSettings &settings,
                                              FormProblem *problem);

} // namespace FeedbackMails

} // namespace kd
