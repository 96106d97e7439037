#pragma once

#include "output/EnvelopeLines.h"
#include "richtext/ui/Printing.h"
#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

#include <QHash>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QRadioButton;

namespace kd {

// The envelope window `DruckenAdresseForm` ("Kuvert-Beschriftung"): edits the sender and the
// recipient of the application, shows them in a sheet preview and an envelope preview, and
// prints the chosen one as plain lines on the printer the print dialog chooses.
class DruckenAdresseForm : public AppWindow
{
    Q_OBJECT

public:
    explicit DruckenAdresseForm(AppContext &ctx);
    ~DruckenAdresseForm() override;

    static QString name() { return WindowNames::DruckenAdresseForm; }

    void showWindow() override;
    void closing() override;

    // How printing chooses its printer: the program shows the print dialog; tests prepare the
    // printer themselves. False cancels the print.
    void setPrinterSetup(Printing::Chooser setup) { m_printerSetup = std::move(setup); }

    // Prints the layout onto the printer as the window does (page size, orientation, margin);
    // the window words a failure itself.
    static RichTextDone printLayout(QPrinter &printer, EnvelopeLines::Layout layout, const EnvelopeLines::Lines &lines,
                                    const QString &Ansprech);

    int AdressblattFlag() const { return m_AdressblattFlag; }
    int KuvertDirektFlag() const { return m_KuvertDirektFlag; }

    // `DruckenCommand`.
    bool DruckenCommandClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void fillFromRecord();
    void boxEdited(const QString &box, const QString &text);
    void AdresseAusfuellenSub();
    void ZeilenPlatzierungSub();
    void choosePreview(bool sheet);
    void detach();

    QHash<QString, QLineEdit *> m_boxes;
    QFrame *m_sheet = nullptr;    // Picture2
    QFrame *m_envelope = nullptr; // Picture1
    QFrame *m_nameFrame = nullptr;
    QRadioButton *m_ja = nullptr;
    QRadioButton *m_nein = nullptr;
    QRadioButton *m_salutation[3] = {};
    QRadioButton *m_a4 = nullptr;
    QRadioButton *m_a5 = nullptr;
    QProgressBar *m_progress = nullptr;
    std::array<QLabel *, 6> m_sheetLines = {};
    std::array<QLabel *, 6> m_envelopeLines = {};
    QLineEdit *m_lastHighlighted = nullptr;
    Printing::Chooser m_printerSetup;
    int m_AdressblattFlag = 0;
    int m_KuvertDirektFlag = 0;
    bool m_KuvertDINA4Flag = true;
    int m_KuvertDINA5Flag = 0;
    bool m_filling = false;
};

} // namespace kd
