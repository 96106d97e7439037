// OnlineBewerbung's attachments page (folder tree, file list, the list to send and its packing)
// and the preview page.
#include "online/ui/OnlineBewerbung.h"
#include "online/ui/OnlineBewerbungText.h"

#include "online/OnlineAttachments.h"
#include "session/AppContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;

// Fills m_betreffPreview and m_mailPreview through mailPage(), then ties them to m_betreff and
// m_mailText. Those two boxes have to exist by now, since the connects below need them as senders,
// so the page that creates them is built before this one.
QWidget *OnlineBewerbung::buildVorschau()
{
    QWidget *page = mailPage({u"VorschauPage", u"Schritt5Label", u"Schritt 5 von 7", u"VorschauTitelLabel",
                              u"Vorschau Ihrer kompletten Online-Bewerbung", u"BetreffVorschauLabel", u"Betreff:",
                              u"BetreffVorschauBox", u"MailboxTextVorschau"},
                             m_betreffPreview, m_mailPreview);
    // The cast is unchecked: it holds as long as mailPage() lays its page out with a QVBoxLayout.
    // Another layout type there would make the addWidget calls below undefined behaviour.
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(label(s(u"AnlagenVorschauLabel"), s(u"Anlagen:")));
    layout->addWidget(label(s(u"PruefungLabel"), s(u"Prüfung der Anlagen:")));
    m_previewGrid = new QTableView(page);
    m_previewGrid->setObjectName(s(u"VorschauGrid"));
    m_previewGrid->setModel(m_preview);
    // Hiding and sizing a column work on the header's sections, which exist once the model is set;
    // before setModel() both calls would have no effect. The path stays out of sight, and the
    // double-click handler takes it from the model's rows instead.
    m_previewGrid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_previewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_previewGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_previewGrid->setColumnWidth(OnlineAttachments::Anlage, 350);
    connect(m_previewGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid() || !m_ctx.platform.desktop)
            return;
        // The file itself, not its packed copy.
        const QString path = m_preview->rows().value(index.row()).path;
        // An empty path opens nothing and gives no message; the message is for a path that
        // openDocument() reports as not opened.
        if (!path.isEmpty() && !m_ctx.platform.desktop->openDocument(path))
            message(QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(path)));
    });
    layout->addWidget(m_previewGrid, 1);
    layout->addWidget(label(s(u"VorschauHinweisLabel"),
                            s(u"Zum Test können die Anlagen durch Doppelklick gestartet werden. Nach dem Schließen kommen "
                              u"Sie automatisch wieder zum Karvolindexamora zurück.")));

    // The subject and the text have one copy on each page.
    connect(m_betreff, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The comparison ends the round trip: typing in m_betreff sets the preview, whose own
        // signal then finds both texts equal and stops. It also spares the box being typed in a
        // setText(), which would move its cursor to the end.
        if (m_betreffPreview->text() != text)
            m_betreffPreview->setText(text);
    });
    connect(m_betreffPreview, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_betreff->text() != text)
            m_betreff->setText(text);
    });
    // Copies one text box to the other and tells typing from copying by m_filling. The lambda is
    // connected once in each direction, so an edit on either page reaches the other.
    auto mirror = [this](QTextEdit *from, QTextEdit *to) {
        connect(from, &QTextEdit::textChanged, this, [this, from, to] {
            // A change while m_filling is 0 counts as a hand edit and sets the flag to -1. Code
            // that puts text into either box by program has to raise m_filling around it, or the
            // text is taken for the user's own.
            if (m_filling == 0)
                m_MailtextManuellFlag = -1;
            const QString text = from->toPlainText();
            if (to->toPlainText() != text) {
                // setPlainText() fires the other box's textChanged before it returns. That nested
                // call sees m_filling above 0 and leaves the flag alone, then finds equal texts
                // and copies nothing back. Being a counter, m_filling also stays raised when the
                // copy happens inside an outer filling.
                ++m_filling;
                to->setPlainText(text);
                --m_filling;
            }
        });
    };
    mirror(m_mailText, m_mailPreview);
    mirror(m_mailPreview, m_mailText);
    return page;
}

// Builds the page around two file system models: the tree of folders drives the root of the file
// list, and files go from there into m_attachments, shown in m_grid. The signals are connected
// after the widgets have their models and first values.
QWidget *OnlineBewerbung::buildAnlagen()
{
    auto *page = new QWidget(this);
    page->setObjectName(s(u"AnlagenPage"));
    auto *layout = new QGridLayout(page);
    layout->addWidget(label(s(u"Schritt4Label"), s(u"Schritt 4 von 7")), 0, 0);
    layout->addWidget(label(s(u"AnlagenTitelLabel"), s(u"   Anhänge zur Online-Bewerbung festlegen:")), 0, 1);
    layout->addWidget(label(s(u"AnlagenBeispielLabel"), s(u"(z. B. Deckklatt, Anschreiben, Lebenslauf, Zeugnisse. Lichtbild ...)")), 1, 1);

    auto *folderFrame = new QGroupBox(s(u"1) Verzeichnis der Anhänge wählen:"), page);
    auto *folderLayout = new QVBoxLayout(folderFrame);
    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QDir::rootPath());
    m_dirs = new QTreeView(folderFrame);
    m_dirs->setObjectName(s(u"Dir1"));
    m_dirs->setModel(m_dirModel);
    // Column 0 is the name; the other columns of the file system model are hidden, so the tree
    // shows folder names alone.
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_dirs->hideColumn(c);
    m_dirs->setHeaderHidden(true);
    m_dirs->setToolTip(s(u"bitte Doppelklick auf das gewünschte Verzeichnis"));
    folderLayout->addWidget(m_dirs);
    // The tree spans rows 2 and 3 and so stands beside both the file list in row 2 and the
    // attachment list in row 3.
    layout->addWidget(folderFrame, 2, 0, 2, 1);

    auto *fileFrame = new QGroupBox(s(u"2) Wahl der angehängten Dateien:"), page);
    auto *fileLayout = new QVBoxLayout(fileFrame);
    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    // Files that do not match the pattern disappear from the list; with Qt's default they would
    // stay visible but greyed out.
    m_fileModel->setNameFilterDisables(false);
    m_files = new QListView(fileFrame);
    m_files->setObjectName(s(u"File1"));
    m_files->setModel(m_fileModel);
    m_files->setToolTip(s(u"Bitte Doppelklick oder markieren und Schaltfläche \"hinzufügen\" drücken"));
    fileLayout->addWidget(m_files);
    // The selection model is created by setModel(), so this connect has to follow it. The current
    // folder changes by a single click or by the arrow keys too, and setRootPath() returns the
    // index that the file list then shows as its root.
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        const QString folder = m_dirModel->filePath(current);
        m_files->setRootIndex(m_fileModel->setRootPath(folder));
    });
    connect(m_files, &QListView::doubleClicked, this, [this] { addSelectedFile(); });
    // Finishes a rename that was asked for with no file marked: startRename() sets
    // m_renameOnClick, and the next click on a file starts the rename. The flag is cleared first,
    // so later clicks just mark a file.
    connect(m_files, &QListView::clicked, this, [this] {
        if (m_renameOnClick) {
            m_renameOnClick = false;
            startRename();
        }
    });
    m_pattern = new QComboBox(fileFrame);
    m_pattern->setObjectName(s(u"PatternBox"));
    m_pattern->setEditable(true);
    const std::pair<const char16_t *, const char16_t *> patterns[] = {
        {u"alle Dateien *.*", u"*.*"},
        {u"Dateien (*.doc;*.rtf;*.txt;*.pdf;*.jpg;*.jpeg;*.bmp;*.gif;*html)", u"*.doc;*.rtf;*.txt;*.pdf;*.jpg;*.jpeg;*.bmp;*.gif;*.html"},
        {u"Textdateien (*.doc; *.rtf; *.txt; *.pdf)", u"*.doc;*.rtf;*.txt;*.txt;*.pdf"},
        {u"Bilder (*.jpg; *.bmp; *.gif)", u"*.jpg;*.jpeg;*.bmp;*.gif"},
        {u"Dateityp selbst eingeben", u"X.X"},
    };
    for (const auto &[entry, pattern] : patterns)
        m_pattern->addItem(QString::fromUtf16(entry), QString::fromUtf16(pattern));
    m_pattern->setCurrentIndex(1);
    // The signals of the box are connected further down, and activated answers to the user's
    // choice, not to setCurrentIndex(). The filter for entry 1 is therefore set here by hand; it
    // splits into nine patterns, from *.doc to *.html.
    setFilePattern(m_pattern->currentData().toString());
    connect(m_pattern, &QComboBox::activated, this,
            [this](int index) { setFilePattern(m_pattern->itemData(index).toString()); });
    connect(m_pattern, &QComboBox::editTextChanged, this, [this](const QString &text) {
        // Choosing an entry changes the edit text as well. A text found among the entries is left
        // to the activated handler, which uses the entry's data; otherwise a label such as
        // "Textdateien (...)" would itself be applied as a pattern.
        if (m_pattern->findText(text) < 0) {
            QString typed = text;
            while (typed.endsWith(u';'))
                typed.chop(1);
            setFilePattern(typed);
        }
    });
    fileLayout->addWidget(m_pattern);
    auto *fileButtons = new QHBoxLayout;
    QPushButton *add = button(s(u"Command4"), s(u"Markierte Datei anhängen"));
    connect(add, &QPushButton::clicked, this, &OnlineBewerbung::addSelectedFile);
    QPushButton *rename = button(s(u"Umbenennencommand"), s(u"Datei umbenennen"));
    connect(rename, &QPushButton::clicked, this, &OnlineBewerbung::startRename);
    QPushButton *renameOk = button(s(u"UmbenennenOKCommand"), s(u"OK"));
    renameOk->hide();
    connect(renameOk, &QPushButton::clicked, this, &OnlineBewerbung::finishRename);
    // startRename() and finishRename() fetch this box from m_boxes by the same name, and switch
    // the buttons beside it by theirs. A name changed here has to be changed there too.
    QLineEdit *newName = lineBox(s(u"NeuerNameBox"));
    newName->hide();
    // Enter and the loss of focus both end the rename, and a click on OK can bring the loss of
    // focus as well as the click. finishRename() copes with being called twice for one rename.
    connect(newName, &QLineEdit::editingFinished, this, &OnlineBewerbung::finishRename);
    fileButtons->addWidget(add);
    fileButtons->addWidget(rename);
    fileButtons->addWidget(newName);
    fileButtons->addWidget(renameOk);
    fileLayout->addLayout(fileButtons);
    layout->addWidget(fileFrame, 2, 1);

    auto *listBox = new QWidget(page);
    auto *listLayout = new QVBoxLayout(listBox);
    m_grid = new QTableView(listBox);
    m_grid->setObjectName(s(u"Grid"));
    m_grid->setModel(m_attachments);
    m_grid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
    listLayout->addWidget(m_grid, 1);
    auto *listButtons = new QHBoxLayout;
    QPushButton *remove = button(s(u"Command6"), s(u"Markierte Anlage löschen"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // With no current row the model is given -1. The list file and the total are renewed after
        // the call in either case.
        m_attachments->remove(m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1);
        writeList();
        showTotal();
    });
    QPushButton *removeAll = button(s(u"Command2"), s(u"Alle Anhänge löschen"));
    connect(removeAll, &QPushButton::clicked, this, [this] {
        Prompt p{s(u"Hinweis"), s(u"Wollen Sie die komplette Liste leeren?"), Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            m_attachments->clear();
        writeList();
        showTotal();
    });
    listButtons->addWidget(remove);
    listButtons->addWidget(removeAll);
    listLayout->addLayout(listButtons);
    m_gesamtZip = new QCheckBox(s(u"Alle Dateien in einer einzigen ZIP-Datei versenden"), listBox);
    m_gesamtZip->setObjectName(s(u"GesamtZIPCheck"));
    // toggled also fires when code changes the check box, so a value set by program builds or
    // clears the archive just as a click does.
    connect(m_gesamtZip, &QCheckBox::toggled, this, &OnlineBewerbung::gesamtZipChanged);
    listLayout->addWidget(m_gesamtZip);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(label(s(u"SummeLabel"), s(u"Summe Dateigröße:")));
    sizeRow->addWidget(label(s(u"GroesseLabel"), s(u"0")));
    sizeRow->addWidget(label(s(u"KbLabel"), s(u"kB")));
    sizeRow->addWidget(label(s(u"SollLabel"), s(u"(SOLL max. 5000 kB)")));
    sizeRow->addStretch();
    listLayout->addLayout(sizeRow);
    QLabel *zipHint = label(s(u"ZipLabel"), s(u"Es wird dringend empfohlen, große Dateien zu zippen"));
    zipHint->hide();
    listLayout->addWidget(zipHint);
    layout->addWidget(listBox, 3, 1);

    auto *advice = new QGroupBox(s(u"Folgende Anlagen werden empfohlen:"), page);
    auto *adviceLayout = new QVBoxLayout(advice);
    for (const char16_t *line :
         {u"- Lebenslauf (mit Bild, falls nicht auf Deckblatt)", u"- Anschreiben", u"- Ausbildungszeugnis / Studienabschluss",
          u"- Letztes Arbeitszeugnis (falls sinnvoll weitere)", u"- Weiterbildungen (nur wenn relevant)",
          u"- Praktika (nur wenn relevant)", u"- Weitere Anlagen, falls gefordert oder sinnvoll",
          u"- Deckblatt (falls für Ihren Beruf passend)"})
        adviceLayout->addWidget(new QLabel(QString::fromUtf16(line), advice));
    QPushButton *choose = button(s(u"AnhangCommand"), s(u"Anhänge auswählen"));
    connect(choose, &QPushButton::clicked, this, [this] {
        FileDialogs::Request request;
        request.caption = s(u"Anhänge auswählen");
        request.folder = m_ctx.paths().eigeneDateienPfad() + s(u"/karvolindexamora");
        // The filter alternates label and patterns, separated by "|", with the patterns of one
        // entry separated by ";".
        request.filter = s(u"Textdateien (*.doc;*.rtf;*.pdf;*.odt;*.wps;*.wpd;*.jpg;*.bmp)|*.doc;*.rtf;*.pdf;*.odt;*.wps;"
                           u"*.wpd;*.jpg;*.bmp|alle (*.*)|*.*");
        // An empty path means that no file was chosen. A chosen file goes straight to
        // addAttachment() and so is not asked about as a cover sheet, unlike one taken from the
        // file list.
        const QString path = m_ctx.fileDialogs.openFile(request);
        if (!path.isEmpty())
            addAttachment(path);
    });
    adviceLayout->addWidget(choose);
    layout->addWidget(advice, 1, 2, 3, 1);
    layout->addWidget(label(s(u"HinweisAnlagenLabel"),
                            s(u"Hinweis: Bitte beachten Sie, dass die Anhänge verständliche Bezeichnungen haben. "
                              u"Andernfalls empfehlen wir, diese Dateien mit obiger Funktion umzubenennen.")),
                      4, 0, 1, 3);
    return page;
}

void OnlineBewerbung::writeList()
{
    // A list file that cannot be written is ignored: the rows stay in the window.
    (void)m_attachments->writeFile(m_ctx.paths().onlinebewerbungAnlagenCfgDatei(m_ctx.state.AktuellerBenutzer));
}

// Refreshes the size label and the hint to zip. The hint appears from exactly ZipEmpfehlungKb
// upwards.
void OnlineBewerbung::showTotal()
{
    const qint64 total = m_attachments->totalKb();
    // While the check box is on, the label holds the size of the single archive that
    // gesamtZipChanged() put there, so the sum of the rows must not overwrite it. The hint still
    // goes by totalKb().
    if (!m_gesamtZip->isChecked())
        m_controls.set(s(u"GroesseLabel"), ControlProperty::Text, QString::number(total));
    setVisibleControl(s(u"ZipLabel"), total >= OnlineAttachments::ZipEmpfehlungKb);
}

void OnlineBewerbung::addAttachment(const QString &path)
{
    m_attachments->add(path);
    // The last row becomes the current one, which is also the row that the button for deleting the
    // marked attachment acts on.
    m_grid->setCurrentIndex(m_attachments->index(m_attachments->rowCount() - 1, 0));
}

// Serves both the double click in the file list and the add button. Without a current file it does
// nothing.
void OnlineBewerbung::addSelectedFile()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_fileModel->filePath(current);
    // The test ignores case and looks at the start of the name: "Deckblatt_neu.pdf" brings the
    // question, "Mein Deckblatt.pdf" does not.
    if (QFileInfo(path).fileName().toLower().startsWith(s(u"deckblatt"))) {
        Prompt p{s(u"Hinweis"),
                 s(u"Sie haben ein Deckblatt als Anlage gewählt.") + crlf + s(u"Dies ist bei einer Präsentation nicht notwendig,")
                     + crlf + s(u"da die automatische erstellte Hauptseite das Deckblatt ersetzt.") + crlf + crlf
                     + s(u"Soll die Anlage trotzdem angefügt werden?"),
                 Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) != Prompt::Answer::Yes)
            return;
    }
    addAttachment(path);
}

// Opens the rename in place: it keeps the old path in m_renameOld, shows the name box with OK and
// hides the two other buttons until finishRename() restores them. A filled m_renameOld is what
// marks a rename as under way.
void OnlineBewerbung::startRename()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid()) {
        Prompt p{s(u"Hinweis"), s(u"Bitte gewünschte Datei durch 1mal Klicken markieren."), Prompt::Buttons::OkCancel};
        m_ctx.asker.ask(p);
        m_renameOnClick = true;
        return;
    }
    m_renameOld = m_fileModel->filePath(current);
    QLineEdit *box = m_boxes.value(s(u"NeuerNameBox"));
    const QString name = QFileInfo(m_renameOld).fileName();
    box->setText(name);
    box->show();
    box->setFocus();
    // Preselects the name without its last four characters, so that typing keeps a three-letter
    // ending: "Zeugnis.pdf" has 11 characters and 7 are selected. For names of up to four
    // characters qMax gives 0 and nothing is selected.
    box->setSelection(0, int(qMax<qsizetype>(0, name.size() - 4)));
    m_files->setEnabled(false);
    setVisibleControl(s(u"Umbenennencommand"), false);
    setVisibleControl(s(u"Command4"), false);
    setVisibleControl(s(u"UmbenennenOKCommand"), true);
}

void OnlineBewerbung::finishRename()
{
    QLineEdit *box = m_boxes.value(s(u"NeuerNameBox"));
    if (m_renameOld.isEmpty())
        return;
    // The old path is taken and emptied before anything else happens. Hiding the box below can
    // take its focus and fire editingFinished again; that second call finds m_renameOld empty and
    // returns, so a file is renamed once at the most.
    const QString old = std::exchange(m_renameOld, QString());
    const QString newName = box->text().trimmed();
    box->hide();
    m_files->setEnabled(true);
    setVisibleControl(s(u"Umbenennencommand"), true);
    setVisibleControl(s(u"Command4"), true);
    setVisibleControl(s(u"UmbenennenOKCommand"), false);
    // An empty or unchanged name ends the rename silently. Without this test an unchanged name
    // would reach the check below, find the file itself as an existing target and bring up the
    // error message.
    if (newName.isEmpty() || newName == QFileInfo(old).fileName())
        return;
    const QString target = QFileInfo(old).dir().filePath(newName);
    // Only a plain name in the same folder, and never over an existing file.
    const bool plainName = !newName.contains(u'/') && newName != s(u".") && newName != s(u"..");
    // The tests run from left to right, so the rename is tried once the name and the target have
    // passed. A failure at any of the three points gives the same message.
    if (!plainName || QFileInfo::exists(target) || !QFile::rename(old, target))
        message(s(u"Das Umbenennen hat nicht funktioniert. Vermutlich ist die Datei mit einem anderen Programm geöffnet. "
                  u"Bitte schließen und nochmals probieren."));
}

// Runs on both changes of the check box. The folder of the total archive is cleared first, so
// switching on builds afresh and switching off leaves the label to showTotal(), which by then sees
// the box unchecked.
void OnlineBewerbung::gesamtZipChanged()
{
    m_attachments->clearTotalFolder();
    if (m_gesamtZip->isChecked()) {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 270);
        QString error;
        const std::optional<QString> archive = m_attachments->buildTotalArchive(&error);
        // Shows the size of the finished archive in place of the sum of the rows; where no archive
        // came back, the label shows 1.
        m_controls.set(s(u"GroesseLabel"), ControlProperty::Text,
                       QString::number(archive ? OnlineAttachments::fileSizeKb(*archive) : 1));
    } else {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
        showTotal();
    }
}

void OnlineBewerbung::setFilePattern(const QString &pattern)
{
    // Empty parts are dropped, so "*.doc;;*.pdf" gives two filters. An empty pattern gives an
    // empty list, with which the model filters no names and shows all files of the folder.
    m_fileModel->setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
}

} // namespace kd
