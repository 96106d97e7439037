/*
 * Checks the rules by which hover hints and standing texts share one info line. HintLine writes
 * through an InfoLineView and keeps two marks: one says a hover hint has been shown, the other
 * that a standing text holds the line. The tests send sequences of hover, background and close
 * events and compare the fake view's panel with both marks after the steps that matter. The
 * interface language decides whether hover hints appear, and both the language and the view may be
 * absent.
 */
#include "session/HintLine.h"
#include "session/InfoLineView.h"
#include "session/InterfaceLanguage.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// The info line as the main window keeps it: the label's caption is copied into panel 1.
class FakeInfoLine : public InfoLineView
{
public:
    void showInfoText(const QString &text) override
    {
        label = text;
        labelVisible = true;
        panel = text;
    }
    // Empties the panel but leaves the label as it was, so the two can differ after a clear.
    void clearStatusPanel() override { panel.clear(); }

    QString label;
    // Set by the first text and not reset here, so it tells only that some text has been shown.
    bool labelVisible = false;
    QString panel;
};

} // namespace

class TestHintLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverHintIsWrittenOncePerControl()
    {
        FakeInfoLine view;
        const InterfaceLanguage german(u"DE"_s);
        HintLine hints(&german, &view);
        // The first hint sets the shown mark to 1, and while it is 1 a second hint is dropped: the
        // panel keeps " Erster Hinweis.".
        hints.InfoTextHinweisSub(u" Erster Hinweis."_s);
        hints.InfoTextHinweisSub(u" Zweiter Hinweis."_s);
        QCOMPARE(view.panel, u" Erster Hinweis."_s);
        QVERIFY(view.labelVisible);
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(1));

        hints.buttonHovered(u" Knopf."_s); // a skinned button replaces the hint
        QCOMPARE(view.panel, u" Knopf."_s);

        // Leaving the control clears the hint and puts the shown mark back to 0, which lets the
        // next hint through.
        hints.backgroundHovered();
        QCOMPARE(view.panel, QString());
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(0));
        hints.InfoTextHinweisSub(u" Dritter Hinweis."_s);
        QCOMPARE(view.panel, u" Dritter Hinweis."_s);
    }

    void standingTextSurvivesTheBackground()
    {
        FakeInfoLine view;
        // With no language object, hover hints still appear, as they do in German.
        HintLine hints(nullptr, &view);
        hints.InfoTextZeigenSub(u" Bitte warten ..."_s);
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(1));
        // Repeated because background events can come many times in a row; a standing text must
        // not wear off after the first.
        for (int i = 0; i < 5; ++i)
            hints.backgroundHovered();
        QCOMPARE(view.panel, u" Bitte warten ..."_s);

        // The next hover hint ends the standing mark and, with the shown-flag 0, replaces the text.
        hints.InfoTextHinweisSub(u" Hinweis."_s);
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(0));
        QCOMPARE(view.panel, u" Hinweis."_s);
        hints.backgroundHovered();
        QCOMPARE(view.panel, QString());
    }

    // A window that closes takes its hover hint with it, from the caption too; a standing text
    // stays.
    void closedWindowTakesItsHint()
    {
        FakeInfoLine view;
        HintLine hints(nullptr, &view);
        hints.buttonHovered(u" Klicken, um den Eingabe-Assistenten zu beenden."_s);
        // The label can be emptied only through showInfoText, as clearStatusPanel touches just the
        // panel. Closing therefore has to write an empty text.
        hints.windowClosed();
        QCOMPARE(view.label, QString());
        QCOMPARE(view.panel, QString());
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(0));

        hints.InfoTextZeigenSub(u" Daten gespeichert"_s);
        hints.windowClosed();
        QCOMPARE(view.label, u" Daten gespeichert"_s);
        QCOMPARE(view.panel, u" Daten gespeichert"_s);
    }

    void hoverClearWithHintShownOnlyEndsTheStandingMark()
    {
        FakeInfoLine view;
        HintLine hints(nullptr, &view);
        hints.InfoTextHinweisSub(u" Hinweis."_s);
        hints.InfoTextZeigenSub(u" Stehend."_s);
        hints.InfoZeileHinweisLeerenSub();
        QCOMPARE(view.panel, u" Stehend."_s);
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(0));

        // With the shown mark at 0 the same call takes its other path: it empties the panel and
        // leaves the mark at 1, whereas backgroundHovered leaves it at 0.
        hints.setInfoTextHinweisGezeigtFlag(0);
        hints.InfoZeileHinweisLeerenSub();
        QCOMPARE(view.panel, QString());
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(1));
    }

    void englishInterfaceHasNoHoverHints()
    {
        FakeInfoLine view;
        const InterfaceLanguage english(u"EN"_s);
        HintLine hints(&english, &view);
        // The hint and the hover clear that follow must change neither text nor marks: standing
        // stays 1, shown stays 0.
        hints.InfoTextZeigenSub(u" Stehend."_s);
        hints.InfoTextHinweisSub(u" Hinweis."_s);
        hints.InfoZeileHinweisLeerenSub();
        QCOMPARE(view.panel, u" Stehend."_s);
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(1));
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(0));

        hints.InfoZeileLeerenSub(); // works in every language
        QCOMPARE(view.panel, QString());
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(0));
    }

    void emptyLanguageCountsAsGerman()
    {
        FakeInfoLine view;
        InterfaceLanguage language;
        HintLine hints(&language, &view);
        hints.InfoTextHinweisSub(u" Hinweis."_s);
        QCOMPARE(view.panel, u" Hinweis."_s);

        // An unknown code from a hand-edited "main.cfg" shows no hover hints.
        language.setEingabeSprache(u"FR"_s);
        // The background must still clear under an unknown code, or the last compare would find "
        // Hinweis.". The new code takes effect although hints was built before it was set.
        hints.backgroundHovered();
        hints.InfoTextHinweisSub(u" Anderer Hinweis."_s);
        QCOMPARE(view.panel, QString());
    }

    void withoutMainWindowOnlyTheFlagsMove()
    {
        HintLine hints;
        // With no view the marks still follow the calls: the standing text is ended by the hint,
        // leaving standing 0 and shown 1.
        hints.InfoTextZeigenSub(u" x"_s);
        hints.InfoTextHinweisSub(u" y"_s);
        QCOMPARE(hints.InfoTextStehendFlag(), qint16(0));
        QCOMPARE(hints.InfoTextHinweisGezeigtFlag(), qint16(1));
        HintLine::LeereRoutineSub();
    }
};

QTEST_APPLESS_MAIN(TestHintLine)
#include "tst_hintline.moc"
