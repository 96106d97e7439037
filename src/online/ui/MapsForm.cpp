#include "online/ui/MapsForm.h"

#include "platform/PageAddress.h"
#include "session/AppContext.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString kFocusStyle = QStringLiteral("background-color: #FFFFC0; color: #000000;"); // 0xC0FFFF

QString crlf()
{
    return QStringLiteral("\r\n");
}

} // namespace

MapsForm::MapsForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Lage und Ernfernung der Arbeitsstelle"))
{
    ctx.state.language.SpracheEinstellenSub();
    Bewerbungsdaten &r = ctx.state.record;

    auto *grid = new QGridLayout;
    auto *own = label(QStringLiteral("Label1"), QStringLiteral("Eigene Adresse:"));
    own->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(own, 0, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Label5_1"), QStringLiteral("Straße:")), 1, 0);
    grid->addWidget(box(QStringLiteral("AdresseBox_0"), r.Strasse), 1, 1);
    grid->addWidget(label(QStringLiteral("Label5_0"), QStringLiteral("PLZ")), 2, 0);
    grid->addWidget(box(QStringLiteral("AdresseBox_1"), r.Postleitzahl), 2, 1);
    grid->addWidget(label(QStringLiteral("Label5_2"), QStringLiteral("Wohnort:")), 3, 0);
    grid->addWidget(box(QStringLiteral("AdresseBox_2"), r.Wohnort), 3, 1);

    // `Firmenort` holds the postcode, a blank and the town.
    const qsizetype blank = r.Firmenort.indexOf(u' ');
    const QString plz = blank < 0 ? QString() : r.Firmenort.left(blank);
    const QString town = blank < 0 ? r.Firmenort : r.Firmenort.mid(blank + 1);
    auto *company = label(QStringLiteral("Label2"), QStringLiteral("Firmenadresse:"));
    company->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(company, 0, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Label8_1"), QStringLiteral("Straße:")), 1, 2);
    grid->addWidget(box(QStringLiteral("FirmenstrasseBox"), r.Firmenstrasse), 1, 3);
    grid->addWidget(label(QStringLiteral("Label8_2"), QStringLiteral("PLZ")), 2, 2);
    m_firmenPlz = box(QStringLiteral("FirmenPLZBox"), plz);
    grid->addWidget(m_firmenPlz, 2, 3);
    grid->addWidget(label(QStringLiteral("Label8_0"), QStringLiteral("Ort")), 3, 2);
    m_firmenort = box(QStringLiteral("FirmenortBox"), town);
    grid->addWidget(m_firmenort, 3, 3);

    // What the user types is the application's own address: it goes into the record at once.
    const QList<std::pair<int, QString Bewerbungsdaten::*>> own3 = {
        {0, &Bewerbungsdaten::Strasse}, {1, &Bewerbungsdaten::Postleitzahl}, {2, &Bewerbungsdaten::Wohnort}};
    for (const auto &[index, field] : own3) {
        connect(m_boxes.at(index), &QLineEdit::textEdited, this, [this, field](const QString &text) {
            m_ctx.state.record.*field = text;
            m_ctx.state.app.file.DatenGeaendertFlag = -1;
        });
    }
    connect(m_boxes.at(3), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_ctx.state.record.Firmenstrasse = text;
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
    });
    // A new postcode is stored at once too, not only with the next change of the town.
    connect(m_firmenPlz, &QLineEdit::textEdited, this, &MapsForm::companyTownChanged);
    connect(m_firmenort, &QLineEdit::textEdited, this, &MapsForm::companyTownChanged);

    const InstallationSettings &settings = ctx.platform.settings;
    QPushButton *map = button(QStringLiteral("MapCommand"), QStringLiteral("Lage der Firma auf Landkarte zeigen"));
    map->setVisible(settings.isEnabled(InstallationSettings::Key::KartenSeitenAdresse));
    connect(map, &QPushButton::clicked, this, [this] { (void)showMap(); });
    QPushButton *route = button(QStringLiteral("RouteCommand"), QStringLiteral("Fahrtweg zur Arbeitsstelle anzeigen"));
    route->setVisible(settings.isEnabled(InstallationSettings::Key::RoutenSeitenAdresse));
    connect(route, &QPushButton::clicked, this, [this] { (void)showRoute(); });
    QLabel *hint = label(QStringLiteral("Label3"),
                         QStringLiteral("Falls keine Karte angezeigt wird, bitte Adresse nach Fehlern überprüfen"));
    hint->hide();
    QPushButton *close = button(QStringLiteral("SchliessenCommand"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, &AppWindow::requestUnload);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(map);
    buttons->addWidget(route);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(hint);
    layout->addLayout(buttons);
}

QLineEdit *MapsForm::box(const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    edit->setMinimumWidth(220);
    edit->installEventFilter(this);
    m_boxes.append(edit);
    return edit;
}

void MapsForm::companyTownChanged()
{
    const QString plz = m_firmenPlz->text();
    m_ctx.state.record.Firmenort = plz.isEmpty() ? m_firmenort->text() : plz + u' ' + m_firmenort->text();
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
}

bool MapsForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !m_boxes.contains(edit))
        return AppWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (m_coloured && m_coloured != edit)
            m_coloured->setStyleSheet(QString());
        edit->setStyleSheet(kFocusStyle);
        m_coloured = edit;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const qsizetype at = m_boxes.indexOf(edit);
        // Enter and the down key move on, the up key back; the last box has no down key.
        const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Down && edit != m_firmenort);
        if (forward || key == Qt::Key_Up) {
            const qsizetype next = forward ? at + 1 : at - 1;
            if (next >= 0 && next < m_boxes.size())
                m_boxes.at(next)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

bool MapsForm::companyAddressMissing()
{
    if (!m_firmenort->text().isEmpty())
        return false;
    message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.") + crlf()
            + QStringLiteral("Danach bitte nochmals die Kartenanzeige starten"));
    return true;
}

bool MapsForm::open(const QUrl &url)
{
    setVisibleControl(QStringLiteral("Label3"), true);
    if (url.isEmpty() || !m_ctx.platform.desktop)
        return false;
    return m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

bool MapsForm::showMap()
{
    if (companyAddressMissing())
        return false;
    const Bewerbungsdaten &r = m_ctx.state.record;
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::KartenSeitenAdresse);
    return open(PageAddress::mapUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse)));
}

bool MapsForm::showRoute()
{
    if (companyAddressMissing())
        return false;
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (r.Strasse.isEmpty()) {
        message(QStringLiteral("Bitte geben Sie Ihre Adresse ein.") + crlf()
                + QStringLiteral("Danach bitte den Routenplaner nochmals starten"));
        return false;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::RoutenSeitenAdresse);
    return open(PageAddress::routeUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse),
                                      PageAddress::homePlace(r.Postleitzahl, r.Wohnort, r.Strasse)));
}

} // namespace kd
