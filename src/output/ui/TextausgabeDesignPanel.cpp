// The output window's design panel: the separation and colour options and the cover sheet's
// designs, in a scroll area beside the editor.
#include "output/ui/TextausgabeDesignPanel.h"

#include "output/ui/CoverSheetDesigns.h"
#include "session/ui/NamedWidgets.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace kd {

namespace {

// Scrolls the design panel vertically; as wide as the panel and its scroll bar, as high as the
// room beside the editor.
class DesignScrollArea : public QScrollArea
{
public:
    explicit DesignScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {panelWidth(), 0}; }
    QSize minimumSizeHint() const override { return {panelWidth(), 0}; }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The panel shows other parts per document: the width follows.
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    int panelWidth() const
    {
        const int panel = widget() ? widget()->minimumSizeHint().width() : 0;
        return panel + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();
    }
};

const char16_t *const kColourOptions[] = {u"FarbeOptionGrau", u"FarbeOptionBlau", u"FarbeOptionGruen",
                                          u"FarbeOptionRot", u"FarbeOptionGelb", u"FarbeIndividuellOption"};

} // namespace

TextausgabeDesignPanel::TextausgabeDesignPanel(AppContext &ctx, QWidget &window, RichTextEditor &editor,
                                               std::function<void(int)> command)
    : QObject(&window)
{
    // The design panel scrolls when it is taller than the room beside the editor: the window
    // keeps its height whatever the panel shows.
    auto *scroll = new DesignScrollArea(&window);
    scroll->setObjectName(QStringLiteral("DesignPictureScroll"));
    m_scroll = scroll;

    m_panel = new QFrame(&window);
    m_panel->setObjectName(QStringLiteral("DesignPicture"));
    auto *layout = new QVBoxLayout(m_panel);
    QLabel *separationLabel =
        NamedWidgets::label(&window, QStringLiteral("LabelTrennung"), QStringLiteral("Absatz-Trennung:"));
    layout->addWidget(separationLabel);
    m_separation[0] = NamedWidgets::option(&window, QStringLiteral("OptionMitSchattierung"),
                                                 QStringLiteral("mit Schattierung"));
    m_separation[1] =
        NamedWidgets::option(&window, QStringLiteral("OptionMitLinien"), QStringLiteral("mit Trennlinien"));
    m_separation[2] = NamedWidgets::option(&window, QStringLiteral("OptionOhneLinien"),
                                                 QStringLiteral("ohne grafische Trennung"));
    for (QRadioButton *o : m_separation) {
        layout->addWidget(o);
        // The design is changed by later tools; here the options show the text's style.
        o->setEnabled(false);
    }
    auto *colours = new QFrame(m_panel);
    colours->setObjectName(QStringLiteral("FarbePicture"));
    auto *colourLayout = new QVBoxLayout(colours);
    const QString captions[] = {QStringLiteral("  grau"),  QStringLiteral("  blau"), QStringLiteral("  grün"),
                                QStringLiteral("  orange"), QStringLiteral("  gelb"), QStringLiteral("  Eigene Farbe")};
    for (int i = 0; i < 6; ++i) {
        auto *o = new QRadioButton(captions[i], colours);
        o->setObjectName(QString::fromUtf16(kColourOptions[i]));
        o->setAutoExclusive(false);
        o->setEnabled(false);
        colourLayout->addWidget(o);
        m_colours[i] = o;
    }
    m_colours[5]->hide();
    layout->addWidget(colours);
    // The separation and colour choices keep their room while a design hides them: the controls
    // below stay where the user's next click expects them.
    for (QWidget *w : std::initializer_list<QWidget *>{separationLabel, m_separation[0], m_separation[1],
                                                       m_separation[2], colours})
        NamedWidgets::keepPlaceWhenHidden(w);
    m_coverSheet = new CoverSheetDesigns(ctx, window, editor, std::move(command));
    layout->addWidget(m_coverSheet->panel());
    layout->addStretch(1);
    scroll->setWidget(m_panel);
}

TextausgabeDesignPanel::~TextausgabeDesignPanel() = default;

void TextausgabeDesignPanel::selectSeparation(int style)
{
    if (style >= 0 && style < 3)
        m_separation[style]->setChecked(true);
}

int TextausgabeDesignPanel::selectedSeparation() const
{
    for (int style = 0; style < 3; ++style) {
        if (m_separation[style]->isChecked())
            return style;
    }
    return -1;
}

void TextausgabeDesignPanel::selectColour(int scheme)
{
    for (int i = 0; i < 6; ++i)
        m_colours[i]->setChecked(i == scheme);
}

} // namespace kd
