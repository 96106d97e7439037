/*
 * Adds the sector list and the signature block to an existing letter panel and writes the user's
 * choices into the session state. Each click handler follows one path: ask m_mayChange, store the
 * choice, then call m_regenerate so that the letter is built from the new state. In the other
 * direction activated() and languageChosen() read the state and set the controls. The handlers are
 * bound to signals that only user action sends, so showing values does not start a generation.
 */
#include "output/ui/LetterOptionsPanel.h"

#include "session/AppContext.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

// The panel must already have a layout, because the new controls are appended to it. It also
// becomes the parent of this object, so both end together.
LetterOptionsPanel::LetterOptionsPanel(AppContext &ctx, QFrame *letterPanel, std::function<bool()> mayChange,
                                       std::function<void()> regenerate)
    : QObject(letterPanel)
    , m_ctx(ctx)
    , m_panel(letterPanel)
    , m_mayChange(std::move(mayChange))
    , m_regenerate(std::move(regenerate))
{
    if (auto *classic = m_panel->findChild<QRadioButton *>(QStringLiteral("SchreibenKlassisch")))
        connect(classic, &QRadioButton::clicked, this, [this] { SchreibenKlassischClick(); });

    auto *layout = m_panel->layout();
    auto *sectorLabel = new QLabel(QStringLiteral("Branche wählen:"), m_panel);
    sectorLabel->setObjectName(QStringLiteral("BerufsSegmentLabel"));
    layout->addWidget(sectorLabel);
    m_sector = new QComboBox(m_panel);
    m_sector->setObjectName(QStringLiteral("BerufsSegmentBox"));
    m_sector->addItems({QStringLiteral("Allgemein"), QStringLiteral("Handwerk"), QStringLiteral("Technik"),
                        QStringLiteral("Büro/Verwaltung"), QStringLiteral("Verkauf"), QStringLiteral("Dienstleistung")});
    // QComboBox::activated comes only from the user, so the setCurrentIndex() in activated() does
    // not regenerate the letter. It also comes when the same entry is picked again.
    connect(m_sector, &QComboBox::activated, this, [this](int index) { BerufsSegmentChosen(index); });
    layout->addWidget(m_sector);

    m_signature = new QFrame(m_panel);
    m_signature->setObjectName(QStringLiteral("UnterschriftPicture"));
    auto *signatureLayout = new QVBoxLayout(m_signature);
    signatureLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(m_signature);
    frame->setObjectName(QStringLiteral("UnterschriftHintergrundLabel"));
    frame->setFrameShape(QFrame::Box);
    auto *frameLayout = new QHBoxLayout(frame);
    m_picture = new QLabel(frame);
    m_picture->setObjectName(QStringLiteral("GeladeneUnterschrift"));
    frameLayout->addWidget(m_picture);
    signatureLayout->addWidget(frame);
    m_active = new QRadioButton(QStringLiteral("aktiv (für Online-Bewerbung)"), m_signature);
    m_active->setObjectName(QStringLiteral("UnterschriftAktivOption"));
    m_inactive = new QRadioButton(QStringLiteral("inaktiv (für Brief-Bewerbung)"), m_signature);
    m_inactive->setObjectName(QStringLiteral("UnterschriftInaktivOption"));
    connect(m_active, &QRadioButton::clicked, this, [this] { UnterschriftOptionClick(true); });
    connect(m_inactive, &QRadioButton::clicked, this, [this] { UnterschriftOptionClick(false); });
    signatureLayout->addWidget(m_active);
    signatureLayout->addWidget(m_inactive);
    auto *remove = new QPushButton(QStringLiteral("Unterschrift löschen"), m_signature);
    remove->setObjectName(QStringLiteral("UnterschriftLoeschenButton"));
    connect(remove, &QPushButton::clicked, this, [this] { UnterschriftLoeschenClick(); });
    signatureLayout->addWidget(remove);
    layout->addWidget(m_signature);
}

// Brings the sector, panels and signature in line with the state. The output options panel also
// calls it after a refused change, to take back what the click already showed.
void LetterOptionsPanel::activated()
{
    // A stored sector outside the list shows the first entry and stays unchanged in the record:
    // with six entries, 5 shows "Dienstleistung" and 7 shows "Allgemein".
    const int segment = m_ctx.state.record.BerufsSegment;
    m_sector->setCurrentIndex(segment >= 0 && segment < m_sector->count() ? segment : 0);
    showPanels();
    showSignature();
}

// AusgabeSprache must be set before this call, since showPanels() reads it. German leaves
// SchreibenEnglischGewaehltFlag as it was.
void LetterOptionsPanel::languageChosen()
{
    ApplicationState &a = m_ctx.state.app;
    showPanels();
    if (a.outputLanguage.AusgabeSprache == u"EN")
        a.outputLanguage.SchreibenEnglischGewaehltFlag = -1;
}

void LetterOptionsPanel::showPanels()
{
    // Pupils' letters have neither; English letters have no length or kind of their own.
    const bool shown = m_ctx.state.SchuelerversionFlag != 1 && m_ctx.state.app.outputLanguage.AusgabeSprache != u"EN";
    for (const char16_t *name : {u"Picture2", u"TextlaengePicture", u"TextlaengeLabel"}) {
        if (auto *panel = m_panel->findChild<QWidget *>(QString::fromUtf16(name)))
            panel->setVisible(shown);
    }
}

void LetterOptionsPanel::showSignature()
{
    const ProgramState &s = m_ctx.state;
    // The picture and its frame only while there is one to put into the letter.
    const bool present = s.UnterschriftVorhandenFlag == -1 && !s.record.UnterschriftPfadUndName.isEmpty();
    // An empty path gives a null pixmap, as does a file that cannot be loaded, so both cases end
    // in the hidden frame below.
    const QPixmap picture(present ? s.record.UnterschriftPfadUndName : QString());
    // The height follows the width: a picture of 300 x 100 is shown as 120 x 40.
    m_picture->setPixmap(picture.isNull() ? QPixmap() : picture.scaledToWidth(120, Qt::SmoothTransformation));
    // The parent is the box around the picture. The two options and the delete button lie outside
    // it and stay visible.
    m_picture->parentWidget()->setVisible(!picture.isNull());
    (s.UnterschriftAnschreibenAktivFlag == -1 ? m_active : m_inactive)->setChecked(true);
}

void LetterOptionsPanel::SchreibenKlassischClick()
{
    if (!m_mayChange())
        return;
    ProgramState &s = m_ctx.state;
    // The two wording flags are set together so that only the classic one is on.
    s.benutzerCfg.TextvarianteKlassisch = 1;
    s.benutzerCfg.TextvarianteSelbstsicher = 0;
    s.app.handOver.DesignGeaendertFlag = -1;
    m_regenerate();
}

void LetterOptionsPanel::BerufsSegmentChosen(int index)
{
    if (!m_mayChange())
        return;
    m_ctx.state.record.BerufsSegment = index;
    m_regenerate();
}

void LetterOptionsPanel::UnterschriftOptionClick(bool active)
{
    if (!m_mayChange())
        return;
    // This flag uses -1 for on and 0 for off; showSignature() compares with -1.
    m_ctx.state.UnterschriftAnschreibenAktivFlag = active ? -1 : 0;
    showSignature();
    m_regenerate();
}

void LetterOptionsPanel::UnterschriftLoeschenClick()
{
    if (!m_mayChange())
        return;
    ProgramState &s = m_ctx.state;
    // Flag and path are cleared together, because showSignature() needs both before it loads a
    // picture. The signature belongs to the record, hence the mark for changed data.
    s.UnterschriftVorhandenFlag = 0;
    s.record.UnterschriftPfadUndName.clear();
    s.app.file.DatenGeaendertFlag = -1;
    showSignature();
    m_regenerate();
}

} // namespace kd
