#pragma once

#include <QObject>
#include <QUrl>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kd {

struct AppContext;
class TranslationPrefetch;

// The tools of the main window's side bar `BarRechtsPicture` and the menu "Extras": the
// German-English translation panel `ÜbersetzungsPicture`, the salary calculator (a page of the
// maker's web site, opened in the desktop's browser) and the route planner `MapsForm`.
class SideBarTools : public QObject
{
    Q_OBJECT

public:
    // Adds the tools to `sideBar` (`barWidthTwips` wide); the translation panel goes to `area`
    // when `ensurePanel` builds it.
    SideBarTools(AppContext &ctx, QWidget *area, QFrame *sideBar, int barWidthTwips);
    // Builds the hidden translation panel, once.
    void ensurePanel();
    bool isPanelBuilt() const { return m_panel != nullptr; }
    // Whether `name` is a control of the translation panel, built or not.
    static bool isPanelControlName(const QString &name);

    static QString waitingText() { return QStringLiteral("             ..... bitte warten ...."); }
    static QString inputPrompt() { return QStringLiteral("Wörter oder Text eingeben"); }
    static QString offlineMessage()
    {
        return QStringLiteral("Für die Übersetzungsfunktion müssen Sie online sein.\r\n"
                              "Bitte online gehen und ggf. in der Firewall freigeben!");
    }
    // The salary calculator's page: "gehaltsrechner.htm" on the maker's web site; empty when
    // the site is not set.
    static QUrl salaryPage(const QUrl &site);

    // The side bar's translation button: offline it only tells so; the menu entry tells so and
    // opens the panel anyway.
    void openTranslation(bool fromMenu);
    // Sends the typed text; the output box shows the translation when it arrives. A start
    // while one is under way lets the earlier one go.
    void translate();
    bool openSalaryCalculator();
    void openRoutePlanner();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool online();
    void placePanel();

    AppContext &m_ctx;
    QWidget *m_area;
    QFrame *m_panel = nullptr;
    QPlainTextEdit *m_input = nullptr;
    QPlainTextEdit *m_output = nullptr;
    QPushButton *m_start = nullptr;
    // The typed text's translation, fetched away from the GUI thread; a child of this object.
    TranslationPrefetch *m_prefetch = nullptr;
    QString m_sent;
};

} // namespace kd
