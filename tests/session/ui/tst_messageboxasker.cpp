#include "WindowFit.h"
#include "TestSupport.h"

#include "app/ProgramMain.h"
#include "session/ui/MessageBoxAsker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<kd::Prompt::Answer>)

// The program's questions read German whatever the desktop's language.
class TestMessageBoxAsker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsAreGerman_data()
    {
        QTest::addColumn<Prompt::Buttons>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ok") << Prompt::Buttons::Ok << QStringList{u"OK"_s};
        // Each answer but OK (Return) has its letter for Alt.
        QTest::newRow("yes no") << Prompt::Buttons::YesNo << QStringList{u"&Ja"_s, u"&Nein"_s};
        QTest::newRow("yes no cancel") << Prompt::Buttons::YesNoCancel << QStringList{u"&Ja"_s, u"&Nein"_s, u"&Abbrechen"_s};
    }
    void buttonsAreGerman()
    {
        QFETCH(Prompt::Buttons, buttons);
        QFETCH(QStringList, labels);
        QMessageBox box;
        Prompt prompt;
        prompt.title = u"Titel"_s;
        prompt.text = u"Zeile 1\r\nZeile 2"_s;
        prompt.buttons = buttons;
        MessageBoxAsker::prepare(box, prompt);
        QStringList shown;
        for (QAbstractButton *button : box.buttons())
            shown << button->text();
        shown.sort();
        labels.sort();
        QCOMPARE(shown, labels);
        QCOMPARE(box.text(), u"Zeile 1\nZeile 2"_s);
        QCOMPARE(box.windowTitle(), u"Titel"_s);
    }

    // Every question shows its answers in one order, "Ja | Nein | Abbrechen" as the exit dialog
    // has them, also where the desktop's theme orders dialog buttons the other way round.
    void answersInOneOrder_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("Windows order") << int(QDialogButtonBox::WinLayout);
        QTest::newRow("GNOME order") << int(QDialogButtonBox::GnomeLayout);
        QTest::newRow("KDE order") << int(QDialogButtonBox::KdeLayout);
        QTest::newRow("macOS order") << int(QDialogButtonBox::MacLayout);
    }
    void answersInOneOrder()
    {
        QFETCH(int, layout);
        // The desktop's theme, as the application's style that orders the buttons its way.
        class DesktopOrder : public QProxyStyle
        {
        public:
            DesktopOrder(int order)
                : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
                , m_order(order)
            {
            }
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returned) const override
            {
                return hint == SH_DialogButtonLayout ? m_order : QProxyStyle::styleHint(hint, option, widget, returned);
            }

        private:
            int m_order;
        };
        const QString before = QApplication::style()->name();
        QApplication::setStyle(new DesktopOrder(layout));
        const auto restore = qScopeGuard([&before] { QApplication::setStyle(QStyleFactory::create(before)); });
        QMessageBox box;
        Prompt prompt;
        prompt.title = u"Speichern"_s;
        prompt.text = u"Wollen Sie die Daten speichern?"_s;
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        MessageBoxAsker::prepare(box, prompt);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::HangLimitMs));
        const int ja = box.button(QMessageBox::Yes)->x();
        const int nein = box.button(QMessageBox::No)->x();
        const int abbrechen = box.button(QMessageBox::Cancel)->x();
        QVERIFY2(ja < nein && nein < abbrechen, qPrintable(u"Ja %1, Nein %2, Abbrechen %3"_s.arg(ja).arg(nein).arg(abbrechen)));
    }

    // Named buttons: the one between the first and the last (the end's "Anderer Ort …") is no
    // refusal and does not carry the mark of "Nein"; the box fits its text and buttons.
    void namedMiddleButtonCarriesNoRefusalMark()
    {
        QMessageBox box;
        Prompt prompt;
        prompt.title = u"Beenden"_s;
        prompt.icon = Prompt::Icon::Exclamation;
        prompt.text = u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:\r\n"
                      u"/home/erika/Dokumente/Karvolindexamora/Verwaltung-Erika.dat: Zugriff verweigert\r\n\r\n"
                      u"Wiederholen: noch einmal speichern, etwa nachdem Sie sich die Schreibrechte für den Ordner "
                      u"verschafft haben.\r\nAnderer Ort: an einem Ort Ihrer Wahl speichern.\r\n"
                      u"Trotzdem beenden: ohne zu speichern beenden; die Eingaben gehen verloren."_s;
        prompt.buttons = Prompt::Buttons::YesNoCancel;
        prompt.labels = {u"Wiederholen"_s, u"Anderer Ort …"_s, u"Trotzdem beenden"_s};
        MessageBoxAsker::prepare(box, prompt);
        QAbstractButton *elsewhere = box.button(QMessageBox::No);
        QCOMPARE(elsewhere->text(), u"Anderer Ort …"_s);
        QVERIFY(elsewhere->icon().isNull());
        QCOMPARE(box.escapeButton(), box.button(QMessageBox::Yes));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, test::HangLimitMs));
        WindowFit::saveShot(&box, u"box the end question"_s);
        QVERIFY2(WindowFit::faults(&box).isEmpty(), qPrintable(WindowFit::faults(&box).join(u'\n')));
    }

    // A question whose "Nein" throws something away is left unanswered by × and Esc; any
    // other Yes/No question takes them as "Nein", as the desktop does. Enter answers as the
    // first button, unless the prompt names another: a question whose "Ja" ends running work
    // lets Enter keep it going.
    void leavingTheBoxAnswers_data()
    {
        QTest::addColumn<bool>("leavesUnanswered");
        QTest::addColumn<QString>("how"); // "Esc", "close", "Enter"
        QTest::addColumn<std::optional<Prompt::Answer>>("preferred");
        QTest::addColumn<Prompt::Answer>("answer");
        const std::optional<Prompt::Answer> none;
        QTest::newRow("Esc, unanswered") << true << u"Esc"_s << none << Prompt::Answer::Cancel;
        QTest::newRow("×, unanswered") << true << u"close"_s << none << Prompt::Answer::Cancel;
        QTest::newRow("Esc, Nein") << false << u"Esc"_s << none << Prompt::Answer::No;
        QTest::newRow("Enter, none named") << false << u"Enter"_s << none << Prompt::Answer::Yes;
        QTest::newRow("Enter, Nein named") << false << u"Enter"_s << std::optional(Prompt::Answer::No) << Prompt::Answer::No;
    }
    void leavingTheBoxAnswers()
    {
        QFETCH(bool, leavesUnanswered);
        QFETCH(QString, how);
        QFETCH(std::optional<Prompt::Answer>, preferred);
        QFETCH(Prompt::Answer, answer);
        Prompt prompt;
        prompt.text = u"Sollen die alten Daten wieder hergestellt werden?"_s;
        prompt.buttons = Prompt::Buttons::YesNo;
        prompt.closeLeavesUnanswered = leavesUnanswered;
        prompt.defaultAnswer = preferred;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&closer, how] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            closer.stop();
            if (how == u"close")
                box->close();
            else
                QTest::keyClick(box, how == u"Esc" ? Qt::Key_Escape : Qt::Key_Return);
        });
        closer.start(20);
        MessageBoxAsker asker;
        QCOMPARE(asker.ask(prompt), answer);
    }

    // A prompt without a title shows its window's title or the program's name, never the
    // executable's.
    void untitledPromptsCarryAName_data()
    {
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("over a window") << u"Bewerbungsverwaltung"_s << u"Bewerbungsverwaltung"_s;
        QTest::newRow("over an untitled window") << QString() << u"KARVOLINDEXAMORA"_s;
        QTest::newRow("over no window") << u"-"_s << u"KARVOLINDEXAMORA"_s;
    }
    void untitledPromptsCarryAName()
    {
        QFETCH(QString, windowTitle);
        QFETCH(QString, shown);
        QWidget window;
        window.setWindowTitle(windowTitle);
        QMessageBox box(windowTitle == u"-" ? nullptr : &window);
        Prompt prompt;
        prompt.text = u"Die Datei wurde gespeichert."_s;
        MessageBoxAsker::prepare(box, prompt);
        QCOMPARE(box.windowTitle(), shown);
    }

    // A short question under any title of the program's message boxes shows the whole title in
    // the title bar, and its text and buttons whole.
    void titleShowsWhole()
    {
        const QStringList titles = promptTitles();
        QVERIFY2(titles.size() > 40, qPrintable(titles.join(u", "_s)));
        QStringList found;
        for (const QString &title : titles) {
            QMessageBox box;
            Prompt prompt;
            prompt.title = title;
            prompt.text = u"Jetzt speichern?"_s;
            prompt.buttons = Prompt::Buttons::YesNo;
            MessageBoxAsker::prepare(box, prompt);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box, test::HangLimitMs));
            // The window manager frames the box once it maps it.
            if (WindowFit::onDesktop())
                QVERIFY2(test::waitFor([&box] { return box.windowHandle()->frameMargins().top() > 0; }), qPrintable(title));
            WindowFit::saveShot(&box, u"box "_s + title);
            for (const QString &fault : WindowFit::faults(&box))
                found << title + u": "_s + fault;
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }

private:
    // The titles of the program's message boxes as its sources write them: the literals of a
    // statement that sets a prompt's title (the German and the English one), the first of a
    // Prompt{…}, those of a named title constant, of the save question and of the maintenance
    // questions, the English interface's titles, and the windows' captions, which a message
    // without a title of its own carries.
    static QStringList promptTitles()
    {
        // A string literal, u"…" or "…", with its escapes.
        static const QRegularExpression literal(u"u?\"((?:[^\"\\\\]|\\\\.)*)\""_s);
        static const QRegularExpression titled(
            u"\\b(?:title|k\\w*Title|caption)\\s*=|saveQuestion\\(|\\bquestion\\(|setCaption\\(|\\b(?:AppWindow|DriveFolderWindow)\\(ctx,"_s);
        static const QRegularExpression prompt(u"Prompt\\{\\s*(?:QStringLiteral\\(|s\\()?u?\"((?:[^\"\\\\]|\\\\.)*)\""_s);
        static const QRegularExpression englishTitle(u"KD_ENTRY\\(EnglischTitel\\w*,([^)]*)\\)"_s);
        QStringList titles;
        const auto take = [&titles](const QString &text) {
            if (!text.isEmpty() && !text.contains(u'\\') && text.size() < 80 && !titles.contains(text))
                titles << text;
        };
        QDirIterator sources(test::dataPath(u"../../src"_s), {u"*.cpp"_s}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QString &statement : code.split(u';')) {
                if (const QRegularExpressionMatch at = titled.match(statement); at.hasMatch()) {
                    for (const QRegularExpressionMatch &m : literal.globalMatch(statement.mid(at.capturedEnd())))
                        take(m.captured(1));
                }
                for (const QRegularExpressionMatch &m : prompt.globalMatch(statement))
                    take(m.captured(1));
                for (const QRegularExpressionMatch &entry : englishTitle.globalMatch(statement)) {
                    for (const QRegularExpressionMatch &m : literal.globalMatch(entry.captured(1)))
                        take(m.captured(1));
                }
            }
        }
        return titles;
    }
};

KD_WINDOW_FIT_MAIN(TestMessageBoxAsker)
#include "tst_messageboxasker.moc"
