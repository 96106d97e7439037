#include "cv/ui/CvWizardBoxes.h"

#include "cv/ui/CvPageHandlers.h"
#include "cv/ui/JobsPage.h"
#include "cv/ui/SlotBar.h"
#include "session/ui/WidgetControls.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kd {

using CvEntryBoxes::Slot;

namespace {

const QColor kHighlight(0xFF, 0xFF, 0xC0);  // 0xC0FFFF
const QColor kHover(0xFF, 0xFF, 0x80);      // 0x80FFFF
const QColor kGreen(0x00, 0x80, 0x00);      // 0x8000

// The box's background: the highlight of the box being typed in, or the usual one.
void paintBox(QLineEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

CvWizardBoxes::CvWizardBoxes(QWidget &window, AppContext &ctx, Preview preview, MoveFocus moveFocus)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_preview(std::move(preview))
    , m_moveFocus(std::move(moveFocus))
{
}

void CvWizardBoxes::addSlotBar(Slot slot, SlotBar *bar, int count, const QString &flag, const QString &otherFlag)
{
    connect(bar, &SlotBar::clicked, this, [this, slot, count](const QString &key) {
        for (int n = 1; n <= count; ++n) {
            if (key == QStringLiteral("btn%1").arg(n))
                selectSlot(slot, n);
        }
    });
    m_slots.insert(slot, SlotPage{bar, 1, count, flag, otherFlag});
}

void CvWizardBoxes::attach(CvPageHandlers &pages)
{
    m_pages = &pages;
    for (QLineEdit *box : m_window.findChildren<QLineEdit *>()) {
        const CvEntryBoxes::BoxRule *boxRule = CvEntryBoxes::find(box->objectName());
        if (!boxRule)
            continue;
        m_boxes.insert(box, boxRule);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    }
}

void CvWizardBoxes::show(const QString &name, bool visible)
{
    WidgetControls(&m_window).set(name, ControlProperty::Visible, visible);
}

// ---------------------------------------------------------------------------------------------
// Filling from the record.

bool CvWizardBoxes::internshipMode() const
{
    return MainWindow(m_ctx.windows).get(QStringLiteral("AssistentStatusLeben_7"), ControlProperty::Value).toBool();
}

int CvWizardBoxes::currentSlot(Slot slot) const
{
    return slot == Slot::None ? 1 : m_slots.value(slot).current;
}

SlotBar *CvWizardBoxes::slotBar(Slot slot) const
{
    return m_slots.value(slot).bar;
}

QString Bewerbungsdaten::*CvWizardBoxes::fieldOf(QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    return boxRule ? CvEntryBoxes::field(*boxRule, currentSlot(boxRule->slot), boxRule->slot == Slot::Training && internshipMode())
                : nullptr;
}

QString CvWizardBoxes::anchorOf(QLineEdit *box) const
{
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    return boxRule ? CvEntryBoxes::anchor(*boxRule, currentSlot(boxRule->slot), boxRule->slot == Slot::Training && internshipMode())
                : QString();
}

void CvWizardBoxes::fill(QLineEdit *box, const QString &text)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    if (box->text() != text)
        box->setText(text);
}

void CvWizardBoxes::fillBoxes()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (QString Bewerbungsdaten::*member = fieldOf(it.key()))
            fill(it.key(), r.*member);
    }
    // A gap period after job 1 shows its dates.
    const bool gap = r.Arbeitslos1Flag == 1 || r.ElternZeit1Flag == 1;
    for (const char16_t *name : {u"ArbeitslosVonLabel", u"ArbeitslosVonBox", u"ArbeitslosBisLabel", u"ArbeitslosBisBox"})
        show(QString::fromUtf16(name), gap);
    if (gap)
        show(QStringLiteral("HinweisChronologischeEingabeLabel"), false);
}

void CvWizardBoxes::fillOptions()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const auto check = [this](const QString &name, bool on) { setOption(name, on); };
    const QString *status[] = {&r.ledig, &r.verheiratet, &r.getrenntlebend, &r.geschieden, &r.verwitwet};
    for (int i = 0; i < 5; ++i)
        check(QStringLiteral("Familienstand_%1").arg(i), *status[i] == u"j");
    if (!internshipMode()) {
        check(QStringLiteral("AusbildungOptionJa"), r.AusbildungAbschluss1 == u"j");
        check(QStringLiteral("AusbildungOptionNein"), r.AusbildungAbschluss1 == u"n");
    }
    // A stored degree shows its name box, as its option's click does.
    const QString *degrees[] = {&r.StudAbschluss1, &r.StudAbschluss2};
    for (int n : {1, 2}) {
        const QString &degree = *degrees[n - 1];
        check(n == 1 ? QStringLiteral("Studium1OptionJa") : QStringLiteral("Studium2OptionJA"), degree == u"j");
        check(QStringLiteral("Studium%1OptionNein").arg(n), degree == u"n");
        show(QStringLiteral("LabelStudium%1").arg(n), degree == u"j");
        show(QStringLiteral("StudiumAbschluss%1Box").arg(n), degree == u"j");
    }
    // A first study with its end date opens the second.
    if (!r.Stbis1.isEmpty())
        m_window.findChild<SlotBar *>(QStringLiteral("Coolbar1"))->setButtonEnabled(QStringLiteral("btnStudium2"), true);
    const bool military = r.Wehrdienst == u"j";
    const bool civil = r.Wehrdienst == u"n" && r.Ersatz == u"j";
    check(QStringLiteral("WehrdienstOption"), military);
    show(QStringLiteral("WehrdienstFrame"), military);
    check(QStringLiteral("BundeswehrOption"), military && r.Bundeswehr == u"j");
    check(QStringLiteral("WehrOrganisationOption"), military && r.Bundeswehr == u"n");
    show(QStringLiteral("WehrOrganisationBox"), military && r.Bundeswehr == u"n");
    check(QStringLiteral("ErsatzdienstOption"), civil);
    show(QStringLiteral("ErsatzdienstFrame"), civil);
    for (const char16_t *name : {u"DienstVonLabel", u"DienstvonBox", u"DienstBisLabel", u"DienstBisBox"})
        show(QString::fromUtf16(name), military || civil);
}

void CvWizardBoxes::prepareSlotBars()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const auto flag = [&r](const QString &pattern, int n) {
        if (pattern.isEmpty())
            return false;
        qint16 Bewerbungsdaten::*member = CvEntryBoxes::intField(QString(pattern).replace(u'#', QString::number(n)));
        return member && r.*member == 1;
    };
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
        SlotPage &page = it.value();
        for (int n = 1; n <= page.count; ++n) {
            const bool filled = flag(page.flag, n) || flag(page.otherFlag, n);
            const QString key = QStringLiteral("btn%1").arg(n);
            page.bar->setButtonColor(key, filled ? kGreen : QColor());
            if (n == 1)
                page.bar->setButtonEnabled(key, true);
            if (n < page.count)
                page.bar->setButtonEnabled(QStringLiteral("btn%1").arg(n + 1), filled);
        }
        page.bar->check(QStringLiteral("btn1"));
    }
}

void CvWizardBoxes::selectSlot(Slot slot, int n)
{
    SlotPage &page = m_slots[slot];
    page.current = n;
    QLineEdit *first = nullptr;
    const Bewerbungsdaten &r = m_ctx.state.record;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->slot != slot)
            continue;
        if (QString Bewerbungsdaten::*member = fieldOf(it.key()))
            fill(it.key(), r.*member);
    }
    static const QHash<Slot, QString> firstBoxes = {{Slot::School, QStringLiteral("SchuleBox")},
                                                    {Slot::Training, QStringLiteral("AusbildungBezeichnungBox")},
                                                    {Slot::Job, QStringLiteral("StelleBox")},
                                                    {Slot::FurtherTraining, QStringLiteral("WeiterbildungBox")}};
    if (slot == Slot::Training && !internshipMode()) {
        const QString answer = r.*CvEntryBoxes::textField(QStringLiteral("AusbildungAbschluss%1").arg(n));
        setOption(QStringLiteral("AusbildungOptionJa"), answer == u"j");
        setOption(QStringLiteral("AusbildungOptionNein"), answer == u"n");
    }
    first = m_window.findChild<QLineEdit *>(firstBoxes.value(slot));
    if (first && first->isVisible())
        first->setFocus();
    if (slot == Slot::Job && m_jobs)
        m_jobs->slotSelected(n);
    m_pages->slotChosen(slot, n);
}

// ---------------------------------------------------------------------------------------------
// The entry boxes.

void CvWizardBoxes::boxChanged(QLineEdit *box)
{
    // Filling from the record writes nothing back.
    if (m_filling) {
        m_pages->filled(box);
        return;
    }
    if (QString Bewerbungsdaten::*member = fieldOf(box); member && !CvPageHandlers::storedOnLeaving(box))
        m_ctx.state.record.*member = box->text();
    m_pages->changed(box);
    const CvEntryBoxes::BoxRule *boxRule = m_boxes.value(box);
    if (boxRule && boxRule->slot == Slot::Job && m_jobs)
        m_jobs->boxChanged(box);
    if (boxRule && boxRule->previewOnChange)
        m_preview(anchorOf(box), QString());
}

QLineEdit *CvWizardBoxes::pendingBox() const
{
    auto *box = qobject_cast<QLineEdit *>(m_window.focusWidget());
    if (m_windowGoing || !box || !m_boxes.contains(box) || !CvPageHandlers::storedOnLeaving(box))
        return nullptr;
    return box;
}

bool CvWizardBoxes::commitFocused()
{
    QLineEdit *box = pendingBox();
    QString Bewerbungsdaten::*member = box ? fieldOf(box) : nullptr;
    if (!member || m_ctx.state.record.*member == box->text())
        return false;
    m_ctx.state.record.*member = box->text();
    return true;
}

bool CvWizardBoxes::hasPending() const
{
    QLineEdit *box = pendingBox();
    QString Bewerbungsdaten::*member = box ? fieldOf(box) : nullptr;
    return member && m_ctx.state.record.*member != box->text();
}

void CvWizardBoxes::pendingInto(Bewerbungsdaten &record) const
{
    QLineEdit *box = pendingBox();
    if (QString Bewerbungsdaten::*member = box ? fieldOf(box) : nullptr)
        record.*member = box->text();
}

bool CvWizardBoxes::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    const int key = event->key();
    if (boxRule.clearsStatusLine)
        MainWindow(m_ctx.windows).set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!boxRule.enterStays)
            m_moveFocus(true);
        return true;
    }
    using A = CvEntryBoxes::Arrows;
    if (key == Qt::Key_Up && (boxRule.arrows == A::Both || boxRule.arrows == A::UpOnly)) {
        m_moveFocus(false);
        return true;
    }
    if (key == Qt::Key_Down && (boxRule.arrows == A::Both || boxRule.arrows == A::DownOnly)) {
        m_moveFocus(true);
        return true;
    }
    const bool escape = key == Qt::Key_Escape;
    // Esc shows the stored value again: for the boxes that store only when left it undoes the edit.
    if (escape && boxRule.escape) {
        if (QString Bewerbungsdaten::*member = fieldOf(box))
            box->setText(m_ctx.state.record.*member);
    }
    if (boxRule.counting != CvEntryBoxes::Counting::None) {
        QString partner;
        if (boxRule.counting == CvEntryBoxes::Counting::StudyPair) {
            const QString other = box->objectName() == u"Studium1Box" ? QStringLiteral("Studium2Box") : QStringLiteral("Studium1Box");
            if (auto *p = m_window.findChild<QLineEdit *>(other))
                partner = p->text();
        }
        const QString text = event->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        QString Bewerbungsdaten::*member = fieldOf(box);
        const bool fieldEmpty = !member || (m_ctx.state.record.*member).isEmpty();
        const int change = CvEntryBoxes::counterChange(boxRule.counting, key, character, box->text(), partner, fieldEmpty);
        Bewerbungsdaten &r = m_ctx.state.record;
        r.Statusleben = qint16(r.Statusleben + change);
        if (boxRule.counting == CvEntryBoxes::Counting::NameBox) {
            r.StatusSchreiben = qint16(r.StatusSchreiben + change);
            r.StatusDeck = qint16(r.StatusDeck + change);
        }
    }
    return escape && boxRule.escape;
}

void CvWizardBoxes::boxKeyRelease(QLineEdit *box, QKeyEvent *event)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    if (event->isAutoRepeat() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    if (boxRule.slot == Slot::Job && m_jobs && m_jobs->boxKeyRelease(box))
        return;
    if (!boxRule.anchor.isEmpty() && !boxRule.previewOnChange)
        m_preview(anchorOf(box), QString());
    m_pages->keyReleased(box);
}

void CvWizardBoxes::boxFocusIn(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    if (!boxRule.focusHint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(boxRule.focusHint);
    TextBoxFarbeSub();
    if (boxRule.slot == Slot::Job && m_jobs)
        m_jobs->boxFocusIn(box);
    m_pages->focusIn(box);
}

void CvWizardBoxes::boxFocusOut(QLineEdit *box, Qt::FocusReason reason)
{
    // Only the box with the keyboard focus looks focused; while another window is active the
    // box keeps its colour, as it gets the focus back.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box == m_LetzteFarbigeTextBox) {
        paintBox(box, QApplication::palette().color(QPalette::Base));
        m_LetzteFarbigeTextBoxFlag = 0;
    }
    if (m_boxes.value(box)->leavingClearsHint)
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    m_pages->focusOut(box);
}

void CvWizardBoxes::boxHovered(QLineEdit *box)
{
    const CvEntryBoxes::BoxRule &boxRule = *m_boxes.value(box);
    HintLine &hints = m_ctx.state.hintLine;
    const MainWindow main(m_ctx.windows);
    using H = CvEntryBoxes::Hover;
    switch (boxRule.hover) {
    case H::None:
        break;
    case H::ClearHint:
        hints.InfoZeileHinweisLeerenSub();
        break;
    case H::Hint:
        hints.InfoTextHinweisSub(boxRule.hoverText);
        break;
    case H::StandingHint:
        hints.InfoTextZeigenSub(boxRule.hoverText);
        break;
    case H::ClearUnlessStanding:
    case H::ClearAndReset:
        if (hints.InfoTextStehendFlag() != 1)
            main.set(QStringLiteral("InfoZeileStatusBar"), ControlProperty::Text, QString());
        if (boxRule.hover == H::ClearAndReset)
            hints.setInfoTextHinweisGezeigtFlag(0);
        break;
    }
}

void CvWizardBoxes::TextBoxFarbeSub()
{
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox)
        paintBox(m_LetzteFarbigeTextBox, QApplication::palette().color(QPalette::Base));
    auto *active = qobject_cast<QLineEdit *>(m_window.focusWidget());
    if (!active || !m_boxes.contains(active))
        return;
    paintBox(active, kHighlight);
    m_LetzteFarbigeTextBox = active;
    m_LetzteFarbigeTextBoxFlag = -1;
}

bool CvWizardBoxes::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (m_windowGoing || !box || !m_boxes.contains(box))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return boxKeyPress(box, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        boxKeyRelease(box, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusIn:
        boxFocusIn(box);
        break;
    case QEvent::FocusOut:
        boxFocusOut(box, static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::Enter:
        boxHovered(box);
        break;
    default:
        break;
    }
    return false;
}

void CvWizardBoxes::setOption(const QString &name, bool on)
{
    if (auto *option = m_window.findChild<QAbstractButton *>(name))
        WidgetControls::setOptionChecked(option, on);
}

} // namespace kd
