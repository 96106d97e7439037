// The hover hints of the letter wizard's steps in the main window's hint line, and the context
// menu on their frames. What an answer does lives in the step pages.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardFields.h"
#include "letter/ui/CareerPage.h"
#include "letter/ui/LetterPreviewPanel.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>

namespace kd {

namespace A = LetterWizardAnswers;

namespace {

// The number behind the last "_" of an array element's name, -1 for a plain name.
int elementIndex(const QString &name)
{
    // The search runs from the end, so a name with several underscores is split at the last one:
    // "Frame25_3" gives 3, while "Stelle5Box" has no underscore and gives -1 although it contains
    // a digit.
    const qsizetype underscore = name.lastIndexOf(u'_');
    if (underscore < 0)
        return -1;
    bool ok = false;
    const int n = name.mid(underscore + 1).toInt(&ok);
    // toInt returns 0 when the tail is not a number, and that would pass for element 0; hence the
    // check of ok.
    return ok ? n : -1;
}

// Cuts the element number off, so "StelleWichtig_7" becomes "StelleWichtig". A name whose tail is
// not a number comes back whole, underscore included.
QString elementStem(const QString &name)
{
    const qsizetype underscore = name.lastIndexOf(u'_');
    return elementIndex(name) < 0 ? name : name.left(underscore);
}

// The hover hints of the steps' controls.
const QHash<QString, QString> &hints()
{
    // Built at the first call and kept, so callers may hold the returned reference. The keys must
    // match the controls' object names exactly, as both the filter installation and the lookup go
    // by them.
    static const QHash<QString, QString> table = {
        {QStringLiteral("VoraussetzungFrame"), QStringLiteral(" Die ehrliche Beantwortung ist wichtig für die Formulierung des Schreibens.")},
        {QStringLiteral("Ausbildung4Box"), QStringLiteral(" Die aufgeführten Ausbildungen sind dem Lebenslauf entnommen.")},
        {QStringLiteral("Stelle5Box"), QStringLiteral(" Die aufgeführten Tätigkeiten sind dem Lebenslauf entnommen.")},
        {QStringLiteral("Weiterbildung4Box"), QStringLiteral(" Die aufgeführten Weiterbildungen sind dem Lebenslauf entnommen.")},
        {QStringLiteral("StellenBeschreibungFrame"),
         QStringLiteral(" Bitte beachten Sie unbedingt die nach ''z.B.'' aufgeführten Formulierungen!")},
        {QStringLiteral("SSTab6"), QStringLiteral(" Bitte einfache Formulierung wie unter ''z. B:'' angegeben, verwenden!")},
        {QStringLiteral("BegruendungBox"), QStringLiteral(" Bitte vollständigen Satz formulieren.")},
        {QStringLiteral("Frame16"), QStringLiteral(" Tip: Ein Hinweis auf Vertraulichkeit ist immer empfehlenswert!")},
        {QStringLiteral("Frame27"), QStringLiteral(" Empfehlung: Nur dann 'ja' eingeben, wenn der Führerschein für die neue "
                                                   "Tätigkeit wirklich notwendig ist!")},
    };
    return table;
}

// The hint of a control; the rating options share the hint of their CV boxes.
QString hintOf(const QString &name)
{
    // The ten options of a rating column differ only in their number, so they are compared by
    // stem: "WeiterbildungWichtig_3" and "WeiterbildungUnwichtig_10" both get the text stored for
    // Weiterbildung4Box.
    const QString stem = elementStem(name);
    if (stem == u"StelleWichtig" || stem == u"StelleUnwichtig")
        return hints().value(QStringLiteral("Stelle5Box"));
    if (stem == u"WeiterbildungWichtig" || stem == u"WeiterbildungUnwichtig")
        return hints().value(QStringLiteral("Weiterbildung4Box"));
    // Everything else is looked up by its full name, not its stem. An unknown name yields an empty
    // string, which stepPointerEvent reads as "no hint here".
    return hints().value(name);
}

// Frames that pop up the main window's menu on the right button.
const QStringList &menuFrames()
{
    // Compared with full object names, so each element of Frame25 has to be listed by itself.
    static const QStringList list = {
        QStringLiteral("Frame16"),    QStringLiteral("Frame18"),   QStringLiteral("Frame19"),
        QStringLiteral("Frame20"),    QStringLiteral("Frame25_0"), QStringLiteral("Frame25_1"),
        QStringLiteral("Frame25_2"),  QStringLiteral("Frame25_3"), QStringLiteral("Frame27"),
        QStringLiteral("FristFrame"), QStringLiteral("VoraussetzungFrame"), QStringLiteral("StellenBeschreibungFrame"),
        QStringLiteral("SSTab6")};
    return list;
}

// Names the frames over which a mere mouse move resets the hint line. BeschreibungKeinFrame is the
// one that is not in menuFrames(), which is why installStepHints adds it by hand.
bool clearsInfoLine(const QString &name)
{
    return name == u"Frame18" || name == u"Frame20" || name.startsWith(u"Frame25_") || name == u"BeschreibungKeinFrame";
}

const char16_t *const kSourceKinds[] = {u"j", u"i", u"n"};
const char16_t *const kSourceCaptions[] = {u"Aus welcher Zeitung?", u"Von welcher Homepage?", u"Aus welcher Quelle?"};
const char16_t *const kSourceCaptionsEnglish[] = {u"From which newspaper?", u"From which website?",
                                                  u"From which source?"};

} // namespace

// Runs at the end of build(), because the controls are found by name and must exist by then. Names
// from the two tables that have no widget are skipped.
void SchreibenAssi::installStepHints()
{
    for (const QString &name : hints().keys()) {
        if (QWidget *w = widget(name)) {
            // Without tracking Qt reports mouse moves only while a button is held, and
            // stepPointerEvent would miss plain hovering.
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    // Some names, such as VoraussetzungFrame, were already handled by the loop above. Qt keeps a
    // filter object only once per widget, so their events still arrive a single time.
    for (const QString &name : menuFrames() + QStringList{QStringLiteral("BeschreibungKeinFrame")}) {
        if (QWidget *w = widget(name)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    // The rating options need no tracking, since only Enter matters for them. They are used
    // without a null check: the career page must have built ten rows each for jobs and further
    // training.
    for (int n = 1; n <= 10; ++n) {
        for (const QString &option : {QStringLiteral("StelleWichtig_%1").arg(n), QStringLiteral("StelleUnwichtig_%1").arg(n),
                                      QStringLiteral("WeiterbildungWichtig_%1").arg(n),
                                      QStringLiteral("WeiterbildungUnwichtig_%1").arg(n)})
            widget(option)->installEventFilter(this);
    }
}

// Returns true when the event was used up here and false when it is left to others. The decision
// rests on the object name of the watched widget alone.
bool SchreibenAssi::stepPointerEvent(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    if (event->type() == QEvent::Enter) {
        const QString hint = hintOf(name);
        if (hint.isEmpty())
            return false;
        m_ctx.state.hintLine.InfoTextHinweisSub(hint);
        return true;
    }
    // Moves arrive here without a pressed button only because installStepHints switched tracking
    // on.
    if (event->type() == QEvent::MouseMove && clearsInfoLine(name)) {
        m_ctx.state.hintLine.backgroundHovered();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && menuFrames().contains(name)) {
        // The cast is valid because the event type was checked just above. A press of another
        // button falls through to false, so the widget can still get it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            popupContextMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return false;
}

} // namespace kd
