#include "letter/LetterWizardSteps.h"

#include <QTest>

using namespace kd;
using namespace kd::LetterWizardSteps;
using namespace Qt::StringLiterals;

namespace {

// A move as text: "3", "requirements", "hint", "document 2", "close", "deck", "cv", "stay",
// with "-weiter" / "-zurueck" when the move hides that button and "+clear" when it clears the
// requirements flag.
QString describe(const Move &m)
{
    QString out;
    switch (m.kind) {
    case Move::Kind::Select:
        out = QString::number(m.step);
        break;
    case Move::Kind::OpenRequirements:
        out = u"requirements"_s;
        break;
    case Move::Kind::RatingHint:
        out = u"hint"_s;
        break;
    case Move::Kind::NextDocument:
        out = u"document %1"_s.arg(m.document);
        break;
    case Move::Kind::Close:
        out = u"close"_s;
        break;
    case Move::Kind::CloseAndShowDeck:
        out = u"deck"_s;
        break;
    case Move::Kind::CloseAndOpenCv:
        out = u"cv"_s;
        break;
    case Move::Kind::Stay:
        out = u"stay"_s;
        break;
    }
    if (m.hideWeiter)
        out += u" -weiter"_s;
    if (m.hideZurueck)
        out += u" -zurueck"_s;
    if (m.clearRequirements)
        out += u" +clear"_s;
    return out;
}

// Flags as letters: p pupil, g guided, r requirements opened, b requirements button hidden,
// e self-rating given, h self-rating hint shown, s last page not shown, c company page shown.
State state(int step, const QString &flags)
{
    State s;
    s.step = step;
    s.pupil = flags.contains(u'p');
    s.guided = flags.contains(u'g');
    s.requirementsOpened = flags.contains(u'r');
    s.requirementsButtonShown = !flags.contains(u'b');
    s.Eignung = flags.contains(u'e') ? u"j"_s : QString();
    s.ratingHintShown = flags.contains(u'h');
    s.lastPageShown = !flags.contains(u's');
    s.companyPageShown = flags.contains(u'c');
    return s;
}

} // namespace

class TestLetterWizardSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("to");

        const auto row = [](int from, const char *button, const char *flags, const char16_t *to) {
            QTest::addRow("%s %d [%s]", button, from, flags) << from << QString::fromLatin1(button)
                                                               << QString::fromLatin1(flags) << QString::fromUtf16(to);
        };
        // Next, normal mode, with the requirements stop at step 1.
        row(0, "weiter", "e", u"1");
        row(1, "weiter", "e", u"requirements");
        row(1, "weiter", "er", u"2");
        row(1, "weiter", "eb", u"2");
        row(2, "weiter", "e", u"3");
        row(3, "weiter", "e", u"4");
        row(4, "weiter", "e", u"5");
        row(5, "weiter", "e", u"6");
        row(6, "weiter", "e", u"7");
        row(7, "weiter", "e", u"8");
        row(8, "weiter", "e", u"9 -weiter");
        row(8, "weiter", "eg", u"9");
        row(9, "weiter", "e", u"close");
        row(9, "weiter", "eg", u"document 2");
        // The self-rating hint, once a run and only on the last page.
        row(9, "weiter", "g", u"hint");
        row(9, "weiter", "gh", u"document 2");
        row(9, "weiter", "gs", u"document 2");
        // Next, pupil mode.
        row(2, "weiter", "pe", u"4");
        row(4, "weiter", "pe", u"5 -weiter");
        row(4, "weiter", "pge", u"5");
        row(5, "weiter", "pe", u"deck");
        row(7, "weiter", "pe", u"9");
        row(9, "weiter", "pge", u"document 3");
        // Back, normal mode.
        row(0, "zurueck", "c", u"cv");
        row(1, "zurueck", "", u"requirements");
        row(1, "zurueck", "r", u"0 -zurueck");
        row(1, "zurueck", "rg", u"0");
        row(1, "zurueck", "b", u"0 -zurueck");
        row(2, "zurueck", "r", u"1 +clear");
        row(3, "zurueck", "", u"2");
        row(4, "zurueck", "", u"3");
        row(5, "zurueck", "", u"4");
        row(6, "zurueck", "", u"5");
        row(7, "zurueck", "", u"6");
        row(8, "zurueck", "", u"7");
        row(9, "zurueck", "", u"8");
        // Back, pupil mode.
        row(4, "zurueck", "p", u"2");
        row(7, "zurueck", "p", u"5");
        row(9, "zurueck", "p", u"7");
        row(0, "zurueck", "p", u"stay");
    }
    void moves()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(QString, flags);
        QFETCH(QString, to);
        const State s = state(from, flags);
        QCOMPARE(describe(button == u"weiter" ? next(s) : back(s)), to);
    }

    // Walking with `weiter` from step 0 to the end and back with `Zurück` visits the steps of
    // each mode in order, the requirements panel opening once on the way.
    void walks_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("backward");
        QTest::newRow("normal") << false << u"0 1 requirements 2 3 4 5 6 7 8 9 document 2"_s << u"9 8 7 6 5 4 3 2 1 0 cv"_s;
        QTest::newRow("pupil") << true << u"0 1 2 4 5 deck"_s << u"5 4 2 1 0 cv"_s;
    }
    void walks()
    {
        QFETCH(bool, pupil);
        QFETCH(QString, forward);
        QFETCH(QString, backward);
        State s;
        s.pupil = pupil;
        s.guided = true;
        s.requirementsButtonShown = !pupil;
        s.Eignung = u"j"_s;
        QStringList seen{u"0"_s};
        for (int guard = 0; guard < 20; ++guard) {
            const Move m = next(s);
            seen << describe(m);
            if (m.kind == Move::Kind::OpenRequirements) {
                s.requirementsOpened = true;
                continue;
            }
            if (m.kind != Move::Kind::Select)
                break;
            s.step = m.step;
        }
        QCOMPARE(seen.join(u' '), forward);

        s.requirementsOpened = true;
        s.step = pupil ? 5 : 9;
        seen = {QString::number(s.step)};
        for (int guard = 0; guard < 20; ++guard) {
            s.companyPageShown = s.step == 0;
            const Move m = back(s);
            seen << describe(m).section(u' ', 0, 0);
            if (m.kind != Move::Kind::Select)
                break;
            s.step = m.step;
        }
        QCOMPARE(seen.join(u' '), backward);
    }
};

QTEST_MAIN(TestLetterWizardSteps)
#include "tst_letterwizardsteps.moc"
