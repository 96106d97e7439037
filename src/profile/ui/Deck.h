#pragma once

#include "profile/DeckEntry.h"
#include "session/WorkLedger.h"
#include "session/ui/AppWindow.h"

#include <QHash>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace kd {

class RichTextEditor;

// The cover sheet's entry window `DECK`: personal data (page 1) and enclosures (page 2) on the
// left, the read-only preview of design 1 on the right. Every entry goes straight into the
// record and regenerates the preview; the final sheet is the output window's. What the user
// types or ticks marks the record unsaved; the place of the enclosures, a setting of the user's
// that the record relies on, is work of the ledger until it is in the user's settings file.
class Deck : public AppWindow, public WorkHolder
{
    Q_OBJECT

public:
    explicit Deck(AppContext &ctx);
    ~Deck() override;

    static QString name();

    void showWindow() override;
    void closing() override;

    // `TextEinlesenCommand`: the preview again.
    void TextEinlesenCommandClick();
    void weiterClick();
    void ZurueckClick();

    // Page 1 (personal data) or page 2 (enclosures).
    bool onEnclosurePage() const;
    void showPage(int page);

    // The ledger's holder: the enclosures' place chosen here and not yet in the user's settings.
    QString workName() const override { return QStringLiteral("die Eingaben im Deckblatt"); }
    bool isModified() const override;
    [[nodiscard]] FileWritten save() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Moving over the window's background clears the hint line unless a standing text shows.
    void enterEvent(QEnterEvent *event) override;

private:
    void build();
    // Stops the boxes' signals and filters: a box losing the focus while the window goes must
    // not write into a record field through a window that is half destroyed.
    void detachBoxes();
    void applyLanguage();
    void fillFromRecord();
    void boxEdited(DeckEntry::Box box, const QString &text);
    // The user changed the record here (typed, ticked, chose): it is unsaved.
    void markUnsaved();
    void boxLeft(DeckEntry::Box box);
    void restoreCaption();
    void setTick(int tab, bool on);
    void chooseStep(const QStringList &entries);
    void DruckenButtonClick();
    // The hover hints of the buttons and boxes.
    void hovered(QObject *watched);

    DeckEntry m_entry;
    QHash<DeckEntry::Box, QLineEdit *> m_boxes;
    QFrame *m_frame1 = nullptr;
    QFrame *m_frame2 = nullptr;
    QTabBar *m_tab1 = nullptr;
    QTabBar *m_tab2 = nullptr;
    QCheckBox *m_checkAnschreiben = nullptr;
    QCheckBox *m_checkLebenslauf = nullptr;
    QRadioButton *m_placeLetter = nullptr;
    QRadioButton *m_placeSheet = nullptr;
    QPushButton *m_weiter = nullptr;
    QPushButton *m_zurueck = nullptr;
    QFrame *m_assiEnde = nullptr;
    QLabel *m_warning = nullptr;
    QLabel *m_txtInfo = nullptr;
    RichTextEditor *m_toc1 = nullptr;
    QLineEdit *m_lastHighlighted = nullptr;
    bool m_filling = false;
    // The enclosures' place as the user's settings file holds it, as far as this window knows.
    qint16 m_placeStored = 0;
    WorkLedger::Membership m_work;
};

} // namespace kd
