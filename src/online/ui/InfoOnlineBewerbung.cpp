/*
 * Shows a read-only help window about applying by e-mail, with three headed text boxes. The static
 * functions hold the wording with CR LF between paragraphs, the constructor creates the boxes, and
 * writeTexts() finds them by object name and fills them. That happens once at construction and
 * again whenever the window becomes active. Opening the window also sets up the language, hides a
 * picture of the main window and unloads the windows on its list.
 */
#include "online/ui/InfoOnlineBewerbung.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

QString InfoOnlineBewerbung::wannText()
{
    // Adjacent literals are joined without a break, so the only line break is the CR LF between
    // the two paragraphs. Each piece has to carry its own trailing space, or words would run
    // together.
    return QStringLiteral("Im Rahmen des zunehmenden Einsatzes von EDV und Internet rückt das Verschicken von Papier "
                          "immer mehr in den Hintergrund. Manche Arbeitgeber möchten bereits heute explizit eine "
                          "E-Mail-Bewerbung haben. Vor allem in der IT-Branche kann eine E-Mail-Bewerbung ratsam oder "
                          "sogar gefordert sein. ")
           + crlf
           + QStringLiteral("Nicht zu vergessen ist natürlich die Kosteneinsparung im Vergleich zum Versand mit der Post. "
                            "Auch das Lichtbild entfällt, sollte aber, wenn möglich, als digitales Bild (möglichst im "
                            "JPG-Format) auf dem Deckblatt, dem Anschreiben oder dem Lebenslauf eingefügt sein. Da oft "
                            "mehrere Bewerbungen notwendig sind, können darüber schon erhebliche Ausgaben "
                            "zusammenkommen.");
}

QString InfoOnlineBewerbung::wasZuBeachtenText()
{
    return QStringLiteral("Eine E-Mail-Bewerbung ist eine formelle Kontaktaufnahme zu Arbeitgebern und deshalb sollte "
                          "auch hier unbedingt auf eine gute Form und auf Höflichkeit geachtet werden. Umgangssprachliche "
                          "Wendungen sollten vermieden werden.")
           + crlf
           + QStringLiteral("Für die Anlagen sollte man das RTF-Format verwenden, da dies von fast allen Textprogrammen "
                            "gelesen werden kann. Die vom Karvolindexamora erstellten Texte sind bereits entsprechend "
                            "formatiert.");
}

QString InfoOnlineBewerbung::inhaltText()
{
    // Five entries joined by CR LF give four breaks and none at the end. The last entry consists
    // of two adjacent literals; a comma between them would split the sentence into two lines.
    return QStringList{QStringLiteral("- E-Mail-Kurzbewerbung"), QStringLiteral("- Deckblatt (wenn Sie möchten)"),
                       QStringLiteral("- Lebenslauf"), QStringLiteral("- Anschreiben"),
                       QStringLiteral("Zeugnisse und andere Dokumente werden nach Aufforderung des Arbeitgebers "
                                      "zugeschickt oder spätestens beim Vorstellungsgespräch mitgebracht.")}
        .join(crlf);
}

InfoOnlineBewerbung::InfoOnlineBewerbung(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Informationen zur Online-Bewerbung"))
{
    // These three calls act on the application around this window and come before its own widgets
    // are built.
    ctx.state.language.SpracheEinstellenSub();
    MainWindow(ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    ctx.windows.unload(UnloadLists::infoOnlineBewerbungLaden());

    auto *layout = new QVBoxLayout(this);
    // Pairs each heading with the object name of its box. writeTexts() uses the same three names,
    // so a new section needs an entry in both places.
    const QList<std::pair<QString, QString>> sections = {
        {QStringLiteral("Bewerbung per E-Mail oder Brief? "), QStringLiteral("WannTextBox")},
        {QStringLiteral("Was ist bei der E-Mail-Bewerbung zu beachten?"), QStringLiteral("WasZubeachtenBox")},
        {QStringLiteral("Inhalt der E-Mail-Bewerbung:"), QStringLiteral("InhaltBox")},
    };
    for (const auto &[heading, box] : sections) {
        // The heading's own name is derived from the box: "InhaltBox" gives "InhaltBoxLabel".
        QLabel *title = label(box + QStringLiteral("Label"), heading);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
        auto *text = new QTextEdit(this);
        // The name is the only link to writeTexts(), as no pointer to the box is kept. A name that
        // does not match there leaves the box empty without any error.
        text->setObjectName(box);
        text->setReadOnly(true);
        // Equal stretch lets the three boxes share the spare height evenly.
        layout->addWidget(text, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *close = button(QStringLiteral("Command1"), QStringLiteral("Abbrechen"));
    connect(close, &QPushButton::clicked, this, &AppWindow::requestUnload);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Has to follow the loop, because findChild() can only find boxes that already exist.
    writeTexts();
    resize(620, 600);
    placeWhenShown(500, 400);
}

void InfoOnlineBewerbung::writeTexts()
{
    // The boxes show the paragraphs on lines of their own.
    auto show = [this](const QString &box, const QString &text) {
        // `text` is const and replace() works in place, hence the copy. A name without a box is
        // skipped.
        if (auto *edit = findChild<QTextEdit *>(box))
            edit->setPlainText(QString(text).replace(crlf, QStringLiteral("\n")));
    };
    show(QStringLiteral("WannTextBox"), wannText());
    show(QStringLiteral("WasZubeachtenBox"), wasZuBeachtenText());
    show(QStringLiteral("InhaltBox"), inhaltText());
}

void InfoOnlineBewerbung::changeEvent(QEvent *event)
{
    // The base class handles the event first, so its own reaction to changes stays intact.
    AppWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow() keeps only the gain. Rewriting loses no input since the boxes are
    // read-only, which would not hold if they became editable.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        writeTexts();
}

} // namespace kd
