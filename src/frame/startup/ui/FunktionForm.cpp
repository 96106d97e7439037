/*
 * Builds a page that explains the working steps in two bordered columns with an arrow label
 * between them. The constructor lays everything out in one grid: columns and arrow in the top row,
 * two full-width notes below, the close button last. A local helper makes each column, and the
 * page keeps no state of its own after construction.
 */
#include "frame/startup/ui/FunktionForm.h"
#include "session/WindowNames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

// Numbers the steps upwards from `firstNumber`, so a list can continue in another box. The box
// belongs to `parent`, and the labels belong to the box.
QGroupBox *column(const QString &title, int firstNumber, const QStringList &steps, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setMinimumWidth(260);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < steps.size(); ++i) {
        // The number goes in first, so a percent sign inside a step's text can't be taken for a
        // placeholder.
        auto *label = new QLabel(QStringLiteral("%1  %2").arg(firstNumber + i).arg(steps.at(i)), box);
        label->setWordWrap(true);
        // Reserves the height the wrapped text needs at 230 pixels, a little less than the box's
        // minimum of 260.
        label->setMinimumHeight(label->heightForWidth(230));
        layout->addWidget(label);
    }
    // Takes up the spare height, so the steps stay together at the top.
    layout->addStretch();
    return box;
}

} // namespace

FunktionForm::FunktionForm(AppContext &ctx)
    : AppWindow(ctx, WindowNames::FunktionForm, QStringLiteral("So funktioniert der Karvolindexamora"))
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(column(QStringLiteral("Karvolindexamora"), 1,
                             {QStringLiteral("Eingabe Ihrer Bewerbungsdaten"),
                              QStringLiteral("Speichern der eingegebenen Daten (KVF-Format wird vorgegeben)"),
                              QStringLiteral("Der Karvolindexamora formuliert die Bewerbungstexte")},
                             this),
                      0, 0);
    auto *arrow = new QLabel(QStringLiteral("Text-Übergabe\n→"), this);
    arrow->setAlignment(Qt::AlignCenter);
    layout->addWidget(arrow, 0, 1);
    // Starts at 4 because the left column holds steps 1 to 3; a step added there must shift this
    // number.
    layout->addWidget(column(QStringLiteral("Ihr Standard-Textprogramm"), 4,
                             {QStringLiteral("Manuelle Optimierung der Bewerbungstexte möglich"),
                              QStringLiteral("Drucken (Lebenslauf, Anschreiben, Dritte Seite, Deckblatt)"),
                              QStringLiteral("Speichern im normalen Textformat wie z. B. DOC oder RTF u.s.w.)")},
                             this),
                      0, 2);
    auto *advice = new QLabel(QStringLiteral("Zum Verständnis der Arbeitsweise des Karvolindexamoras wird empfohlen, "
                                             "diese Seite sorgfältig durchzulesen. "),
                              this);
    advice->setWordWrap(true);
    layout->addWidget(advice, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("(WORD und WORKS sind eingetragene Warenzeichen von MicroSoft)"), this),
                      2, 0, 1, 3);
    QPushButton *close = button(QStringLiteral("Command1"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, &AppWindow::requestUnload);
    layout->addWidget(close, 3, 2, Qt::AlignRight);
    placeOnMainWindow(500, 400);
}

} // namespace kd
