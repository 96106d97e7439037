#pragma once

#include "record/Bewerbungsdaten.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kd {

// The entry fields of the third-page wizard and the rules that tie them together, as data and
// plain functions: which record field a box writes, which item of the page its preview points
// at, the level rules of languages and IT skills and the reason rules of the motivation page.
// The wizard window applies them; every edit writes the record at once.
namespace ThirdPageEntries {

// The arrow keys a box answers: Up to the previous field, Down to the next.
enum class Arrows { None, Both, UpOnly, DownOnly };

struct TextBox
{
    QString name; // objectName; arrays as "AbschlussBox_0"
    QString Bewerbungsdaten::*field = nullptr;
    QString anchor;
    int step = 0;
    bool restoresCaption = false; // puts the main window's caption back after a text opened without data
    Arrows arrows = Arrows::Both;
};

const QList<TextBox> &textBoxes();
const TextBox *textBox(const QString &name);

// What the window does after an edit besides writing the record: the preview's anchor, the
// options it clears, the groups it enables or disables, and the done mark of step 7.
struct Effect
{
    QString anchor;
    bool restoresCaption = false;
    QStringList clearedOptions;
    std::optional<bool> unemploymentEnabled;
    std::optional<bool> jobChangeEnabled;
    bool tickMark7 = false;
};

// A text box changed (the language and IT rules included). An unknown box writes nothing.
Effect textChanged(Bewerbungsdaten &r, const QString &box, const QString &text);
// A level option of language row 1..4 or IT row 0..5 chosen: "k", "g" or "f".
Effect languageLevelChosen(Bewerbungsdaten &r, int row, const QString &code);
Effect itLevelChosen(Bewerbungsdaten &r, int row, const QString &code);
Effect competitionKnowledge(Bewerbungsdaten &r, bool ticked);

// The options of the motivation page.
enum class Reason { ErsteStelle, Arbeitslos, Stellenwechsel, KeinGrund, Betriebsbedingt, EigeneKuendigung, KeineKuendigung };
Effect reasonChosen(Bewerbungsdaten &r, Reason reason);
QString reasonOption(Reason reason); // objectName
// The job-change check boxes `Check1` .. `Check3`: identification, development, advancement.
Effect jobChangeTicked(Bewerbungsdaten &r, int check, bool ticked);

// The option names of the level rows.
QString languageOption(int row, const QString &code);
QString itOption(int row, const QString &code);

// The controls as the record gives them, for filling the pages; filling writes nothing back.
struct Controls
{
    QHash<QString, QString> texts;
    QSet<QString> checked; // options and check boxes
    bool unemploymentEnabled = false;
    bool jobChangeEnabled = false;
};
Controls fromRecord(const Bewerbungsdaten &r);

// The third page can be output: one of the ten fields of the closing check holds text.
bool hasOutputData(const Bewerbungsdaten &r);

// The captions of the English interface, by objectName.
const QHash<QString, QString> &englishCaptions();

} // namespace ThirdPageEntries

} // namespace kd
