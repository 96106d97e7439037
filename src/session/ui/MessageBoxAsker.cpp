#include "session/ui/MessageBoxAsker.h"

#include "session/ui/TitleBar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace kd {

namespace {

// The application's style with one order of the answers: "Ja | Nein | Abbrechen", as the
// program's own windows have them (the exit dialog), whatever order the desktop's theme gives.
class AnswerOrderStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

Prompt::Answer MessageBoxAsker::ask(const Prompt &prompt)
{
    const Prompt::Answer unanswered = prompt.buttons == Prompt::Buttons::Ok ? Prompt::Answer::Ok : Prompt::Answer::Cancel;
    if (m_refuse && m_refuse())
        return unanswered;
    QMessageBox box(QApplication::activeWindow());
    prepare(box, prompt);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Prompt::Answer::Ok;
    case QMessageBox::Yes:
        return Prompt::Answer::Yes;
    case QMessageBox::No:
        return Prompt::Answer::No;
    default:
        return unanswered;
    }
}

void MessageBoxAsker::prepare(QMessageBox &box, const Prompt &prompt)
{
    // A prompt without a title of its own carries its window's title, else the program's name;
    // left empty, the desktop would show the executable's name.
    QString title = prompt.title;
    if (title.trimmed().isEmpty()) {
        const QWidget *over = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        title = over && !over->windowTitle().trimmed().isEmpty() ? over->windowTitle() : QStringLiteral("KARVOLINDEXAMORA");
    }
    box.setWindowTitle(title);
    // The program's messages break lines with CR LF.
    QString text = prompt.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(text);
    switch (prompt.icon) {
    case Prompt::Icon::None:
        break;
    case Prompt::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Prompt::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Prompt::Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Prompt::Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    using B = QMessageBox::StandardButton;
    QList<B> order;
    switch (prompt.buttons) {
    case Prompt::Buttons::Ok:
        order = {B::Ok};
        break;
    case Prompt::Buttons::YesNo:
        order = {B::Yes, B::No};
        break;
    case Prompt::Buttons::YesNoCancel:
        order = {B::Yes, B::No, B::Cancel};
        break;
    case Prompt::Buttons::OkCancel:
        order = {B::Ok, B::Cancel};
        break;
    }
    QMessageBox::StandardButtons shown;
    for (const B which : order)
        shown |= which;
    box.setStandardButtons(shown);
    if (auto *row = box.findChild<QDialogButtonBox *>(); row && !row->findChild<AnswerOrderStyle *>()) {
        auto *style = new AnswerOrderStyle;
        style->setParent(row);
        row->setStyle(style);
    }
    // Labelled here, not by Qt's translations, so they read German even where those are missing;
    // Alt with the underlined letter answers as a click does.
    const std::pair<B, const char16_t *> labels[] = {{B::Ok, u"OK"}, {B::Yes, u"&Ja"}, {B::No, u"&Nein"}, {B::Cancel, u"&Abbrechen"}};
    for (const auto &[which, label] : labels) {
        if (QAbstractButton *button = box.button(which))
            button->setText(QString::fromUtf16(label));
    }
    for (qsizetype i = 0; i < prompt.labels.size() && i < order.size(); ++i) {
        QAbstractButton *button = box.button(order[i]);
        button->setText(prompt.labels[i]);
        // A named button between the first and the last is another way on, not a refusal: it
        // does not carry the stock mark of "Nein".
        if (i > 0 && i + 1 < order.size())
            button->setIcon(QIcon());
    }
    if (!prompt.labels.isEmpty())
        box.setEscapeButton(box.button(order.first()));
    if (prompt.defaultAnswer) {
        const B chosen = *prompt.defaultAnswer == Prompt::Answer::Ok    ? B::Ok
                         : *prompt.defaultAnswer == Prompt::Answer::Yes ? B::Yes
                         : *prompt.defaultAnswer == Prompt::Answer::No  ? B::No
                                                                        : B::Cancel;
        if (auto *button = qobject_cast<QPushButton *>(box.button(chosen)))
            box.setDefaultButton(button);
    }
    // An escape button nobody sees: × and Esc answer it, and the caller hears "unanswered".
    if (prompt.closeLeavesUnanswered && !box.button(B::Cancel)) {
        QPushButton *unanswered = box.addButton(B::Cancel);
        unanswered->hide();
        box.setEscapeButton(unanswered);
    }
    // The box is as wide as its text, and Qt's own allowance for the title is smaller than a
    // desktop's title bar needs: a row of the title's width keeps the title whole. Added last:
    // setting the icon or the buttons builds the box's layout anew, without the row.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int needed = titleBarWidth(title) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

} // namespace kd
