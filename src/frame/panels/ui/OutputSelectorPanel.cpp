#include "frame/panels/ui/OutputSelectorPanel.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kd {

OutputSelectorPanel::OutputSelectorPanel(AppContext &ctx, QWidget *parent)
    : QFrame(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("Textausgabe"));
    setFrameShape(QFrame::StyledPanel);
    setGeometry(Twips::toPixels(120), Twips::toPixels(120), Twips::toPixels(2400), Twips::toPixels(4200));
    auto *layout = new QVBoxLayout(this);
    // The panel is never lower than its entries need, and narrow margins leave the captions
    // their room at the panel's design width.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto *title = new QLabel(QStringLiteral("TEXTAUSGABE"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Ändern/Drucken"), this));

    for (OutputSelector::Entry entry : OutputSelector::entries()) {
        auto *button = new QPushButton(OutputSelector::caption(entry), this);
        button->setObjectName(OutputSelector::control(entry));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setAutoFillBackground(true);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, OutputSelector::otherColour());
        palette.setColor(QPalette::ButtonText, Qt::white);
        button->setPalette(palette);
        layout->addWidget(button);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, entry] { OutputSelector::select(m_ctx, entry); });
        // The third-page and envelope entries have no context menu.
        if (entry != OutputSelector::Entry::DritteSeite && entry != OutputSelector::Entry::Adresse) {
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(button, &QWidget::customContextMenuRequested, this,
                    [this, button](const QPoint &pos) { Q_EMIT contextMenuWanted(button->mapToGlobal(pos)); });
        } else {
            button->setContextMenuPolicy(Qt::PreventContextMenu);
        }
    }
    layout->addStretch();
}

void OutputSelectorPanel::applyLanguage(bool english)
{
    for (OutputSelector::Entry entry : OutputSelector::entries()) {
        if (auto *button = findChild<QPushButton *>(OutputSelector::control(entry)))
            button->setText(english ? OutputSelector::englishCaption(entry) : OutputSelector::caption(entry));
    }
}

void OutputSelectorPanel::enterEvent(QEnterEvent *event)
{
    // The online button's hover colour goes when the pointer reaches the panel.
    MainWindow(m_ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
    QFrame::enterEvent(event);
}

bool OutputSelectorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The entries stack in the layout; a Top set by the kind switches (meant for the hidden
    // third-page entry's gap, which the layout closes itself) would move one over another.
    if (event->type() == QEvent::Move && !m_relaying && layout()) {
        const QScopedValueRollback relaying(m_relaying, true);
        layout()->invalidate();
        layout()->activate();
    }
    return QFrame::eventFilter(watched, event);
}

void OutputSelectorPanel::mousePressEvent(QMouseEvent *event)
{
    // Presses the entries pass on (the right button on the third-page and envelope entries)
    // are theirs, not the panel's.
    if (qobject_cast<QPushButton *>(childAt(event->position().toPoint()))) {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton)
        Q_EMIT contextMenuWanted(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        OutputSelector::panelClicked(m_ctx);
    QFrame::mousePressEvent(event);
}

} // namespace kd
