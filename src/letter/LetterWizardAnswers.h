#pragma once

#include "letter/LetterWizardTexts.h"
#include "record/Bewerbungsdaten.h"

#include <QString>
#include <QStringList>

namespace kd {

// What an answer in the letter wizard's steps 1 to 9 and on the enclosures page does to the
// record beyond storing its value: the done flags, the answer counts (`StatusSchreiben`,
// `StatusDeck`) and the fields an answer empties. Widget-free, so the rules are tested alone.
namespace LetterWizardAnswers {

// The record as the wizard shows its answers: an answer to a question the wizard does not show
// in this state is left out, so that no letter prints it. A pupil (`pupil`) never sees the
// career ratings, the qualities, trips, reason and the other questions of step 9, nor the
// requirements, the self-rating and the salary; those three belong to a job offer with its
// source; a follow-up question counts only under its question's answer.
Bewerbungsdaten shownAnswers(Bewerbungsdaten r, bool pupil);

// The article that goes with a source's name, guessed from its ending ("Nordstadt Zeitung" ->
// "der"); empty when no ending is known.
QString articleGuess(const QString &sourceName);

// The opening-sentence options: the option captioned "Formulierung 1:" (`Einleitung2Option`)
// stands for `Einleitung` 2 and `Einleitungssatz2`, the one captioned "Formulierung 2:" for 1.
struct Opening
{
    int Einleitung = 0; // 0: not an opening option
    QString sentenceTag;
    QString box;
};
Opening opening(const QString &option);
// The own opening sentence as stored: always ending with ". ".
QString completedSentence(const QString &typed);
// The prompt the own sentence's box shows until the user writes his own.
bool isOwnSentencePrompt(const QString &text);

// The prepared openings 1 and 2 (`Einleitung`): the program proposes them from the job title,
// the kind of application and the pupils' modes (apprenticeship, internship). A proposal the user did not edit follows these
// wherever they change; a sentence the user wrote stays as written. The record keeps the
// sentence's text (`Einleitungssatz1`, `Einleitungssatz2`, so that every version of the program
// reads it) and, in `Einleitung1` and `Einleitung2`, a seal that marks the text as the
// program's proposal: a number made from the text, so that a text changed where the seal is not
// kept (an older version, another window) no longer counts as proposed.
QString proposedOpening(const Bewerbungsdaten &r, int Einleitung, LetterWizardTexts::Applicant who);
// Whether the stored sentence of opening 1 or 2 is the program's proposal: empty, or sealed.
bool openingProposed(const Bewerbungsdaten &r, int Einleitung);
// Stores the sentence of opening 1 or 2, sealed when it is the proposal made from the record.
void storeOpening(Bewerbungsdaten &r, int Einleitung, const QString &sentence, LetterWizardTexts::Applicant who);

// Step 1.
void jobOffer(Bewerbungsdaten &r, bool offer);
void suitability(Bewerbungsdaten &r, const QString &Eignung);

// Step 2.
void currentJob(Bewerbungsdaten &r, const QString &JetzigeStelle);

// Step 3: rating a CV entry. `stem` is the record's stem of the kind ("WerdegangTaetigkeit"),
// `slot` 1 based. True when the rating counted as the kind's first answer (slot 1 unrated).
bool rateCareer(Bewerbungsdaten &r, const QString &stem, int slot, bool important);
// The key of the main window's career bar for a rating stem ("WerdegangTaetigkeit" -> "btnStellen").
QString careerKey(const QString &stem);
// The rating stem of an option array ("StelleWichtig" -> "WerdegangTaetigkeit"), empty for others.
QString ratingStem(const QString &optionStem);
bool described(const Bewerbungsdaten &r);
// The job the description belongs to: the highest shown slot (1..10) rated "j" whose CV entry
// is filled (record slot = shown slot + `offset`); 0 when there is none.
int describedJob(const Bewerbungsdaten &r, int offset);

// The key that reaches a box, for the first-input counts.
enum class Key { Character, Backspace, Other };
// +1 when the key starts the empty box's text, -1 when Backspace takes its only character.
int firstInput(const QString &text, Key key);
// Other knowledge, boxes 0..3: the change of box `box`'s tab mark and of `StatusSchreiben`;
// the step counts once for all four boxes.
struct Mark
{
    int tab = 0;
    int count = 0;
};
Mark knowledgeKey(const QStringList &boxes, int box, Key key);
// Knowledge box n (1..4) edited: its field and flag.
void knowledge(Bewerbungsdaten &r, int n, const QString &text);

// Step 4: a level of language n (1..4) chosen.
void languageLevel(Bewerbungsdaten &r, int n, const QString &level);
// The name of language n edited; true when emptying it cleared its level.
bool languageNamed(Bewerbungsdaten &r, int n, const QString &name);

// Step 6: a quality answered (`tag` is the quality's field).
void quality(Bewerbungsdaten &r, const QString &tag, const QString &value);

// Step 7.
void trips(Bewerbungsdaten &r, const QString &Reise);
void moving(Bewerbungsdaten &r, const QString &Umzug);

// Step 8: reason 1..9.
void reason(Bewerbungsdaten &r, int Grund);

// Step 9.
void confidential(Bewerbungsdaten &r, const QString &Vertraulich);

// The enclosures page.
void cvEnclosed(Bewerbungsdaten &r, bool checked);
void letterEnclosed(Bewerbungsdaten &r, bool checked);
void enclosure(Bewerbungsdaten &r, int n, const QString &text);

} // namespace LetterWizardAnswers

} // namespace kd
