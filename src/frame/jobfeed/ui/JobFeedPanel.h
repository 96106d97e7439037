#pragma once

#include "frame/jobfeed/JobFeed.h"
#include "frame/jobfeed/JobFeedDownload.h"

#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd {

struct AppContext;
class ElidingLabel;

// The job-offer panel `JobPicture` of the main window: the query boxes, up to ten rows of offers
// from the feed, paging, and the offer's page in the desktop's browser. It builds its controls
// inside the panel it is given and lays them out when the panel changes size.
class JobFeedPanel : public QObject
{
    Q_OBJECT

public:
    // `WhenShown` leaves the controls unbuilt until the panel first shows, a refresh needs them
    // or `ensureBuilt` asks: the main window starts with the panel hidden.
    enum class Build { Now, WhenShown };

    JobFeedPanel(AppContext &ctx, QFrame *panel, Build when = Build::Now);
    ~JobFeedPanel() override;

    void ensureBuilt();
    bool isBuilt() const { return m_heading != nullptr; }
    // Whether `name` is one of the controls the panel builds: the main window builds an
    // unbuilt panel before it looks such a name up.
    static bool isControlName(const QString &name);

    // `JobbörseAktualisierungSub`: shows the offers of the current query, downloading the feed
    // when the query changed; the rows follow when the answer is in.
    void refresh();
    // "<< Erste Stelle": a new search from the first page.
    void firstPage();
    // "Nächste Stellen >>".
    void nextPage();
    // "Details" of row `row`: false when the row's link is no http or https address.
    bool openOffer(int row);

    int page() const { return m_page; }
    int pageCount() const;
    int rowsPerPage() const;
    bool isDownloading() const { return m_download.isRunning(); }

    static QString hintOffline() { return QStringLiteral("Keine Stellenangebote gefunden oder Sie sind nicht online"); }
    static QString hintOverloaded()
    {
        return QStringLiteral("Die Jobsuche ist zur Zeit ausgelastet. Bitte später probieren.");
    }
    // What the page label says of a feed that was too long to be fetched whole.
    static QString truncatedText(qsizetype shown, int announced);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        QFrame *box = nullptr;
        ElidingLabel *titel = nullptr;
        ElidingLabel *firma = nullptr;
        ElidingLabel *ort = nullptr;
        QLabel *datum = nullptr;
        QLabel *link = nullptr;
        QPushButton *details = nullptr;
    };

    void build();
    void layout();
    void writeHeading();
    void showPage();
    void showHint(const QString &text);
    void writePageLabel();
    void downloaded(JobFeedDownload::Outcome outcome, const QByteArray &body);
    void queryBoxLeft(QLineEdit *box);

    AppContext &m_ctx;
    QFrame *m_panel;
    JobFeedDownload m_download;
    QList<Row> m_rows;
    QLabel *m_heading = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_next = nullptr;
    QLineEdit *m_suchtextBox = nullptr;
    QLineEdit *m_plzBox = nullptr;
    QLineEdit *m_kmBox = nullptr;
    QList<std::pair<QWidget *, QRect>> m_fixed; // controls at designed places (twips)

    JobFeed::Content m_content; // `JobFeedText`, read
    // The address of the last successful download: search word, postcode, radius and the kind
    // for pupils.
    QUrl m_addressZuletzt;
    bool m_truncated = false; // the feed was cut at the download's size limit
    int m_page = 1;
    bool m_geschlossen = false; // `JobbörseGeschlossenFlag`: closed for this run
};

} // namespace kd
