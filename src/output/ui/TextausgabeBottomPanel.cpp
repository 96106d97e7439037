// The output window's bottom row: the save name, the progress bars and the keys.
#include "output/ui/TextausgabeBottomPanel.h"

#include "session/ui/NamedWidgets.h"
#include "session/AppContext.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>

namespace kd {

using NamedWidgets::button;
using NamedWidgets::label;

TextausgabeBottomPanel::TextausgabeBottomPanel(AppContext &ctx, Host host)
    : QObject(host.window)
    , m_host(std::move(host))
{
    // Without a timer source in the context a Qt one is used. That source is local and ends with
    // the constructor; only the timer it made is kept.
    TimerSource *source = ctx.timers;
    QtTimerSource qtTimers;
    m_progressTimer = source ? source->create(QStringLiteral("ProgressTimer")) : qtTimers.create(QStringLiteral("ProgressTimer"));
    // The callback uses m_progressBar, which is created further down. The timer is started only in
    // startProgress, when the constructor has finished.
    m_progressTimer->onTimeout = [this] {
        // Ten ticks take the bar from 0 to 100; the tenth resets it, hides it and stops the timer.
        // The step must reach 100 exactly, because QProgressBar ignores values beyond its range:
        // with steps of 30 it would stay at 90 and the timer would go on.
        m_progressBar->setValue(m_progressBar->value() + 10);
        if (m_progressBar->value() >= 100) {
            m_progressBar->setValue(0);
            m_progressBar->hide();
            m_progressTimer->stop();
        }
    };

    QWidget *window = m_host.window;
    m_panel = new QFrame(window);
    m_panel->setObjectName(QStringLiteral("BottomMenuePicture"));
    auto *layout = new QGridLayout(m_panel);
    layout->setContentsMargins(0, 2, 0, 0);
    // Labels and buttons are created on the window, and adding them to the layout makes them
    // children of the panel, so they show and hide with it.
    layout->addWidget(label(window, QStringLiteral("Label8"), QStringLiteral("Dateiname (Änderung möglich)")), 0, 0);
    m_nameBox = new QLineEdit(m_panel);
    m_nameBox->setObjectName(QStringLiteral("TextLadenSpeichernNameBox"));
    // textChanged is also sent when setName changes the text, so the tool tip follows both typing
    // and code: "Brief" gives "Brief.rtf". The box itself holds the name as typed, and name()
    // returns it without adding the ending.
    connect(m_nameBox, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_nameBox->setToolTip(text + u".rtf"); });
    m_folderBox = new QLineEdit(m_panel);
    m_folderBox->setObjectName(QStringLiteral("TextLadenSpeichernPfadBox"));
    // The user can only read the folder; it changes through setFolder.
    m_folderBox->setReadOnly(true);
    layout->addWidget(m_nameBox, 0, 1);
    layout->addWidget(m_folderBox, 1, 0, 1, 2);

    QPushButton *save = button(window, QStringLiteral("SpeichernButton"), QStringLiteral("Text speichern"));
    connect(save, &QPushButton::clicked, this, [this] { m_host.save(); });
    m_pdfCheck = new QCheckBox(QStringLiteral("auch PDF erstellen"), m_panel);
    m_pdfCheck->setObjectName(QStringLiteral("PDFCheck"));
    m_progressBar = new QProgressBar(m_panel);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_progressBar1 = new QProgressBar(m_panel);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_progressBar1->hide();
    // Shown while an English document waits for its translations: the run then goes on with
    // the German texts.
    m_cancelTranslation = button(window, QStringLiteral("UebersetzungAbbrechen"), QStringLiteral("Abbrechen"));
    m_cancelTranslation->hide();
    connect(m_cancelTranslation, &QPushButton::clicked, this, [this] { m_host.cancelTranslation(); });
    QPushButton *spelling = button(window, QStringLiteral("RechtschreibungCommand"), QStringLiteral("Rechtschreibprüfung"));
    connect(spelling, &QPushButton::clicked, this, [this] { m_host.spelling(); });
    QPushButton *print = button(window, QStringLiteral("DruckenButton"), QStringLiteral("Drucken"));
    connect(print, &QPushButton::clicked, this, [this] { m_host.print(); });
    QPushButton *ok = button(window, QStringLiteral("OK"), QStringLiteral("Textausgabe starten"));
    connect(ok, &QPushButton::clicked, this, [this] { m_host.ok(); });
    QPushButton *close = button(window, QStringLiteral("Abbrechen"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, [this] { m_host.close(); });

    // This layout gets its parent from addLayout below. Hidden widgets take no room in it, so the
    // progress bars and the cancel key leave no gap, and the stretch pushes the last four keys to
    // the right.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(m_pdfCheck);
    buttons->addWidget(m_progressBar);
    buttons->addWidget(m_progressBar1);
    buttons->addWidget(m_cancelTranslation);
    buttons->addStretch(1);
    buttons->addWidget(spelling);
    buttons->addWidget(print);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

// Defined here and not in the header, because deleting the timer through its unique_ptr needs the
// full type, which the header only declares.
TextausgabeBottomPanel::~TextausgabeBottomPanel() = default;

QString TextausgabeBottomPanel::name() const
{
    return m_nameBox->text();
}

QString TextausgabeBottomPanel::folder() const
{
    return m_folderBox->text();
}

void TextausgabeBottomPanel::setName(const QString &name)
{
    m_nameBox->setText(name);
}

void TextausgabeBottomPanel::setFolder(const QString &folder)
{
    m_folderBox->setText(folder);
}

bool TextausgabeBottomPanel::pdf() const
{
    return m_pdfCheck->isChecked();
}

// Starting from 0 each time lets a new save restart a bar that is still running or was stopped
// halfway.
void TextausgabeBottomPanel::startProgress()
{
    m_progressBar->setValue(0);
    m_progressBar->show();
    m_progressTimer->start(10);
}

// Stops the ticks only; the bar keeps its value and visibility until startProgress is called
// again.
void TextausgabeBottomPanel::stopProgress()
{
    m_progressTimer->stop();
}

// A value of 0 resets the bar without showing or hiding it, and 1 or more brings it up. Values
// outside 0 to 100 do not change what it displays.
void TextausgabeBottomPanel::setProgress(int value)
{
    m_progressBar1->setValue(value);
    if (value > 0)
        m_progressBar1->show();
}

// The value is kept, so the next setProgress above 0 shows the bar again with the new one.
void TextausgabeBottomPanel::hideProgress()
{
    m_progressBar1->hide();
}

// Switches only the cancel key; the generation's progress bar is controlled separately by
// setProgress and hideProgress.
void TextausgabeBottomPanel::showTranslationWait(bool waiting)
{
    m_cancelTranslation->setVisible(waiting);
}

} // namespace kd
