#pragma once

#include "OutputProgram.h"

#include "profile/ui/Deck.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace kd::test {

// What a cover sheet holds at most: five enclosures, two of them long, and an e-mail address
// too long for the line it shares with its label.
inline const QString kLongEmail = QStringLiteral("bewerbung.kowalczyk-renate@beispiel.de");
inline const QStringList kFiveEnclosures = {QStringLiteral("Zertifikat / Gefahrgutbeauftragter"),
                                            QStringLiteral("Arbeitszeugnisse der letzten drei Arbeitgeber"),
                                            QStringLiteral("Bachelorzeugnis")};

// The cover-sheet window as the user fills it for the open application: the e-mail address
// typed anew, the enclosures on the sheet with the letter and the CV ticked and up to four
// typed, closed with OK. False when a step found no control.
inline bool enterCoverSheet(OutputProgram &p, const QString &email, const QStringList &enclosures)
{
    auto *deck = p.windows.load<Deck>(Deck::name());
    if (!deck)
        return false;
    deck->showWindow();
    const auto type = [deck](const QString &name, const QString &text) {
        auto *edit = deck->findChild<QLineEdit *>(name);
        if (!edit)
            return false;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        return true;
    };
    deck->showPage(0);
    if (!type(QStringLiteral("EmailAdresseBox"), email))
        return false;
    deck->showPage(1);
    auto *onSheet = deck->findChild<QRadioButton *>(QStringLiteral("AnlagenOrtOption_2"));
    auto *cv = deck->findChild<QCheckBox *>(QStringLiteral("CheckLebenslauf"));
    if (!onSheet || !cv)
        return false;
    onSheet->click();
    if (!cv->isChecked())
        cv->click();
    for (qsizetype i = 0; i < enclosures.size() && i < 4; ++i) {
        if (!type(QStringLiteral("Anlage%1Box").arg(i + 1), enclosures.at(i)))
            return false;
    }
    deck->pressControl(QStringLiteral("OK"));
    OutputProgram::settle();
    return !p.windows.isLoaded(Deck::name());
}

} // namespace kd::test
