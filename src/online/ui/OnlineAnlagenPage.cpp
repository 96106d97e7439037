/*
 * Builds the page on which the user gathers the files that go out with an online application, and
 * keeps the list of them on disk. Choosing a folder in the tree repoints the file list; a file
 * picked there or in the file dialog goes through addAttachment into the shared OnlineAttachments
 * model, which the grid shows. The model's signals lead back to writeList and showTotal, so the
 * list file and the size line follow the rows. Renaming is a small state of its own, held in
 * m_renameOld and m_renameOnClick, during which the file list is locked. Ticking the ZIP box
 * switches the size line from the sum of the rows to the size of one archive.
 */
#include "online/ui/OnlineAnlagenPage.h"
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
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace kd {

using namespace OnlineBewerbungText;
using OnlinePage::button;
using OnlinePage::label;

// Holds ctx and attachments by reference, so both must outlive the page. The widgets hang below
// the page as Qt children and go with it, which is why the destructor has nothing to delete.
OnlineAnlagenPage::OnlineAnlagenPage(AppContext &ctx, OnlineAttachments &attachments, OnlinePage::Message message,
                                     QWidget *parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_user(ctx.state.AktuellerBenutzer)
    , m_attachments(attachments)
    , m_message(std::move(message))
{
    setObjectName(s(u"AnlagenPage"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(label(this, s(u"Schritt4Label"), s(u"Schritt 4 von 7")), 0, 0);
    layout->addWidget(label(this, s(u"AnlagenTitelLabel"), s(u"   Anhänge zur Online-Bewerbung festlegen:")), 0, 1);
    layout->addWidget(
        label(this, s(u"AnlagenBeispielLabel"), s(u"(z. B. Deckklatt, Anschreiben, Lebenslauf, Zeugnisse. Lichtbild ...)")), 1, 1);

    auto *folderFrame = new QGroupBox(s(u"1) Verzeichnis der Anhänge wählen:"), this);
    auto *folderLayout = new QVBoxLayout(folderFrame);
    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QDir::rootPath());
    m_dirs = new QTreeView(folderFrame);
    m_dirs->setObjectName(s(u"Dir1"));
    m_dirs->setModel(m_dirModel);
    // Column 0 is the folder's name; the model's other columns (size, type, date) are hidden so
    // that the tree shows names only.
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_dirs->hideColumn(c);
    m_dirs->setHeaderHidden(true);
    m_dirs->setToolTip(s(u"bitte Doppelklick auf das gewünschte Verzeichnis"));
    folderLayout->addWidget(m_dirs);
    layout->addWidget(folderFrame, 2, 0, 2, 1);

    auto *fileFrame = new QGroupBox(s(u"2) Wahl der angehängten Dateien:"), this);
    auto *fileLayout = new QVBoxLayout(fileFrame);
    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    // Files that don't match the type filter disappear from the list; by default the model would
    // only grey them out.
    m_fileModel->setNameFilterDisables(false);
    m_files = new QListView(fileFrame);
    m_files->setObjectName(s(u"File1"));
    m_files->setModel(m_fileModel);
    m_files->setToolTip(s(u"Bitte Doppelklick oder markieren und Schaltfläche \"hinzufügen\" drücken"));
    fileLayout->addWidget(m_files);
    // The selection model exists only once setModel has run, so this connection has to follow it.
    // It fires for a click, for the keyboard and for showFolder alike, which keeps the file list
    // in step with the tree however the folder was chosen.
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        const QString folder = m_dirModel->filePath(current);
        // setRootPath makes the model load the folder and returns its index; the view needs that
        // index as its root, or it would go on showing the former folder.
        m_files->setRootIndex(m_fileModel->setRootPath(folder));
    });
    connect(m_files, &QListView::doubleClicked, this, [this] { addSelectedFile(); });
    // Finishes a rename that was asked for while no file was marked: the first click on a file
    // afterwards starts it. The flag is cleared first, so later clicks only mark a file again.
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
    // Set before the signals below are connected, so the filter for this entry has to be applied
    // by hand in the next line.
    m_pattern->setCurrentIndex(1);
    setFilePattern(m_pattern->currentData().toString());
    connect(m_pattern, &QComboBox::activated, this,
            [this](int index) { setFilePattern(m_pattern->itemData(index).toString()); });
    // The edit text also changes when an entry is picked from the list. Such a text is found among
    // the entries and left to the activated handler above; only a text that is no entry counts as
    // a typed pattern.
    connect(m_pattern, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (m_pattern->findText(text) < 0) {
            QString typed = text;
            // Drops semicolons at the end while the user is still typing the next pattern:
            // "*.doc;" filters as "*.doc".
            while (typed.endsWith(u';'))
                typed.chop(1);
            setFilePattern(typed);
        }
    });
    fileLayout->addWidget(m_pattern);
    auto *fileButtons = new QHBoxLayout;
    m_add = button(this, s(u"Command4"), s(u"Markierte Datei anhängen"));
    connect(m_add, &QPushButton::clicked, this, &OnlineAnlagenPage::addSelectedFile);
    m_rename = button(this, s(u"Umbenennencommand"), s(u"Datei umbenennen"));
    connect(m_rename, &QPushButton::clicked, this, &OnlineAnlagenPage::startRename);
    m_renameOk = button(this, s(u"UmbenennenOKCommand"), s(u"OK"));
    m_renameOk->hide();
    connect(m_renameOk, &QPushButton::clicked, this, &OnlineAnlagenPage::finishRename);
    m_newName = OnlinePage::lineBox(this, s(u"NeuerNameBox"));
    m_newName->hide();
    // Enter and leaving the box both end the rename, as does the OK button, so finishRename can be
    // called more than once for one rename and has to cope with that.
    connect(m_newName, &QLineEdit::editingFinished, this, &OnlineAnlagenPage::finishRename);
    fileButtons->addWidget(m_add);
    fileButtons->addWidget(m_rename);
    fileButtons->addWidget(m_newName);
    fileButtons->addWidget(m_renameOk);
    fileLayout->addLayout(fileButtons);
    layout->addWidget(fileFrame, 2, 1);

    auto *listBox = new QWidget(this);
    auto *listLayout = new QVBoxLayout(listBox);
    m_grid = new QTableView(listBox);
    m_grid->setObjectName(s(u"Grid"));
    m_grid->setModel(&m_attachments);
    // The path column stays in the model, where the code needs it, and is hidden from the user
    // only. The column exists for the view only after setModel.
    m_grid->setColumnHidden(OnlineAttachments::Pfad, true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
    listLayout->addWidget(m_grid, 1);
    auto *listButtons = new QHBoxLayout;
    QPushButton *remove = button(this, s(u"Command6"), s(u"Markierte Anlage löschen"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // -1 stands for "no row marked".
        m_attachments.remove(m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1);
        writeList();
        showTotal();
    });
    QPushButton *removeAll = button(this, s(u"Command2"), s(u"Alle Anhänge löschen"));
    connect(removeAll, &QPushButton::clicked, this, [this] {
        // Asks first because the whole list goes at once. With any answer but Yes the rows stay,
        // and the two calls below merely write and show the same list again.
        Prompt p{s(u"Hinweis"), s(u"Wollen Sie die komplette Liste leeren?"), Prompt::Buttons::YesNo};
        if (m_ctx.asker.ask(p) == Prompt::Answer::Yes)
            m_attachments.clear();
        writeList();
        showTotal();
    });
    listButtons->addWidget(remove);
    listButtons->addWidget(removeAll);
    listLayout->addLayout(listButtons);
    m_gesamtZip = new QCheckBox(s(u"Alle Dateien in einer einzigen ZIP-Datei versenden"), listBox);
    m_gesamtZip->setObjectName(s(u"GesamtZIPCheck"));
    connect(m_gesamtZip, &QCheckBox::toggled, this, &OnlineAnlagenPage::gesamtZipChanged);
    listLayout->addWidget(m_gesamtZip);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(label(this, s(u"SummeLabel"), s(u"Summe Dateigröße:")));
    m_size = label(this, s(u"GroesseLabel"), s(u"0"));
    sizeRow->addWidget(m_size);
    sizeRow->addWidget(label(this, s(u"KbLabel"), s(u"kB")));
    sizeRow->addWidget(label(this, s(u"SollLabel"), s(u"(SOLL max. 5000 kB)")));
    sizeRow->addStretch();
    listLayout->addLayout(sizeRow);
    m_zipHint = label(this, s(u"ZipLabel"), s(u"Es wird dringend empfohlen, große Dateien zu zippen"));
    m_zipHint->hide();
    listLayout->addWidget(m_zipHint);
    layout->addWidget(listBox, 3, 1);

    auto *advice = new QGroupBox(s(u"Folgende Anlagen werden empfohlen:"), this);
    auto *adviceLayout = new QVBoxLayout(advice);
    for (const char16_t *line :
         {u"- Lebenslauf (mit Bild, falls nicht auf Deckblatt)", u"- Anschreiben", u"- Ausbildungszeugnis / Studienabschluss",
          u"- Letztes Arbeitszeugnis (falls sinnvoll weitere)", u"- Weiterbildungen (nur wenn relevant)",
          u"- Praktika (nur wenn relevant)", u"- Weitere Anlagen, falls gefordert oder sinnvoll",
          u"- Deckblatt (falls für Ihren Beruf passend)"})
        adviceLayout->addWidget(new QLabel(QString::fromUtf16(line), advice));
    QPushButton *choose = button(this, s(u"AnhangCommand"), s(u"Anhänge auswählen"));
    connect(choose, &QPushButton::clicked, this, &OnlineAnlagenPage::chooseAttachment);
    adviceLayout->addWidget(choose);
    layout->addWidget(advice, 1, 2, 3, 1);
    layout->addWidget(label(this, s(u"HinweisAnlagenLabel"),
                            s(u"Hinweis: Bitte beachten Sie, dass die Anhänge verständliche Bezeichnungen haben. "
                              u"Andernfalls empfehlen wir, diese Dateien mit obiger Funktion umzubenennen.")),
                      4, 0, 1, 3);

    // The page reacts to the model and not only to its own buttons, so rows changed from outside
    // the page reach the list file and the total too.
    connect(&m_attachments, &OnlineAttachments::listChanged, this, [this] {
        writeList();
        showTotal();
    });
    connect(&m_attachments, &OnlineAttachments::sizesChanged, this, [this] {
        writeList();
        showTotal();
    });
}

OnlineAnlagenPage::~OnlineAnlagenPage() = default;

QString OnlineAnlagenPage::dataFolder(const AppContext &ctx)
{
    return QDir::cleanPath(ctx.paths().datenOrdner());
}

void OnlineAnlagenPage::writeList()
{
    // A list file that cannot be written is ignored: the rows stay in the window.
    (void)m_attachments.writeFile(m_ctx.paths().onlinebewerbungAnlagenCfgDatei(m_user));
}

void OnlineAnlagenPage::showTotal()
{
    // The total is the sum over the single files. With the ZIP box ticked the size line belongs to
    // the archive and is left alone, but the packing advice still goes by this sum.
    const qint64 total = m_attachments.totalKb();
    if (!m_gesamtZip->isChecked())
        m_size->setText(QString::number(total));
    m_zipHint->setVisible(total >= OnlineAttachments::ZipEmpfehlungKb);
}

bool OnlineAnlagenPage::packedTogether() const
{
    return m_gesamtZip->isChecked();
}

void OnlineAnlagenPage::showFolder(const QString &folder)
{
    // A folder that no longer exists gives an invalid index, and the tree then keeps its present
    // choice. A valid one becomes the current index, which also fills the file list through
    // currentChanged.
    const QModelIndex dir = m_dirModel->index(folder);
    if (dir.isValid()) {
        m_dirs->setCurrentIndex(dir);
        m_dirs->scrollTo(dir);
    }
}

QString OnlineAnlagenPage::folder() const
{
    const QModelIndex dir = m_dirs->currentIndex();
    return dir.isValid() ? m_dirModel->filePath(dir) : QString();
}

void OnlineAnlagenPage::addAttachment(const QString &path)
{
    m_attachments.add(path);
    // Marks the last row, where a new attachment is expected, so that the user sees it and
    // "Markierte Anlage löschen" would take back just this one.
    m_grid->setCurrentIndex(m_attachments.index(m_attachments.rowCount() - 1, 0));
}

void OnlineAnlagenPage::addSelectedFile()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid())
        return;
    const QString path = m_fileModel->filePath(current);
    // Compared in lower case, so "Deckblatt_neu.PDF" is caught as well, while "Mein Deckblatt.pdf"
    // is not, since only the start of the name counts. The question is asked only for files from
    // the file list, not for those from chooseAttachment.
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

void OnlineAnlagenPage::chooseAttachment()
{
    FileDialogs::Request request;
    request.caption = s(u"Anhänge auswählen");
    request.folder = dataFolder(m_ctx);
    request.filter = s(u"Textdateien (*.doc;*.rtf;*.pdf;*.odt;*.wps;*.wpd;*.jpg;*.bmp)|*.doc;*.rtf;*.pdf;*.odt;*.wps;"
                       u"*.wpd;*.jpg;*.bmp|alle (*.*)|*.*");
    const QString path = m_ctx.fileDialogs.openFile(request);
    // An empty path means that no file was chosen, and the list stays as it is.
    if (!path.isEmpty())
        addAttachment(path);
}

void OnlineAnlagenPage::startRename()
{
    const QModelIndex current = m_files->currentIndex();
    if (!current.isValid()) {
        // The answer doesn't matter here: the prompt only tells the user what to do, and the flag
        // set after it lets the next click on a file carry on with the rename.
        Prompt p{s(u"Hinweis"), s(u"Bitte gewünschte Datei durch 1mal Klicken markieren."), Prompt::Buttons::OkCancel};
        m_ctx.asker.ask(p);
        m_renameOnClick = true;
        return;
    }
    // The full path is remembered now, because the marked file may be another one by the time the
    // name is confirmed. A path that isn't empty also means "rename in progress" to finishRename.
    m_renameOld = m_fileModel->filePath(current);
    const QString name = QFileInfo(m_renameOld).fileName();
    m_newName->setText(name);
    m_newName->show();
    m_newName->setFocus();
    // Selects the name without its last four characters, so that typing keeps a three-letter
    // extension: "Lebenslauf.pdf" has 14 characters and the first 10 are selected. Names shorter
    // than four characters give 0, not a negative length.
    m_newName->setSelection(0, int(qMax<qsizetype>(0, name.size() - 4)));
    setRenaming(true);
}

void OnlineAnlagenPage::finishRename()
{
    // No rename is in progress, or it has already been dealt with, so a second call ends here.
    if (m_renameOld.isEmpty())
        return;
    // Emptied before the box is hidden: hiding takes the focus away, which can emit
    // editingFinished again and call this method while it is still running.
    const QString old = std::exchange(m_renameOld, QString());
    const QString newName = m_newName->text().trimmed();
    m_newName->hide();
    setRenaming(false);
    // An empty or unchanged name counts as giving up and needs no error message.
    if (newName.isEmpty() || newName == QFileInfo(old).fileName())
        return;
    const QString target = QFileInfo(old).dir().filePath(newName);
    // Only a plain name in the same folder, and never over an existing file.
    const bool plainName = !newName.contains(u'/') && newName != s(u".") && newName != s(u"..");
    // Evaluated from left to right, so the file is touched only when the name is plain and the
    // target is free. All three causes end in the same message.
    if (!plainName || QFileInfo::exists(target) || !QFile::rename(old, target))
        m_message(s(u"Das Umbenennen hat nicht funktioniert. Vermutlich ist die Datei mit einem anderen Programm geöffnet. "
                    u"Bitte schließen und nochmals probieren."));
}

void OnlineAnlagenPage::setRenaming(bool renaming)
{
    // The file list is locked while a name is being typed, so that its selection can't move. The
    // name box is not switched here; startRename shows it and finishRename hides it.
    m_files->setEnabled(!renaming);
    m_rename->setVisible(!renaming);
    m_add->setVisible(!renaming);
    m_renameOk->setVisible(renaming);
}

void OnlineAnlagenPage::gesamtZipChanged()
{
    // Runs for ticking and unticking alike, before a new archive is begun, so what an earlier
    // packing left in the total folder is dropped.
    m_attachments.clearTotalFolder();
    if (m_gesamtZip->isChecked()) {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 270);
        // The archive is packed in the background; its size shows when it is ready, unless the
        // box was unticked meanwhile.
        m_size->setText(s(u"…"));
        // The packing may end after the page has gone. The box is a child of the page, so a null
        // pointer here tells the callback not to touch the page either.
        QPointer<QCheckBox> box = m_gesamtZip;
        m_attachments.buildTotalArchive([this, box](const std::optional<QStringList> &archive, const QString &) {
            // Without an archive the line shows 1; otherwise it shows the size in kB of the first
            // file in the returned list.
            if (box && box->isChecked())
                m_size->setText(QString::number(archive ? OnlineAttachments::fileSizeKb(archive->value(0)) : 1));
        });
    } else {
        m_grid->setColumnWidth(OnlineAttachments::Anlage, 170);
        showTotal();
    }
}

void OnlineAnlagenPage::setFilePattern(const QString &pattern)
{
    // "*.doc;*.rtf" becomes two name filters; empty parts, as in "*.doc;;*.rtf", are skipped.
    m_fileModel->setNameFilters(pattern.split(u';', Qt::SkipEmptyParts));
}

} // namespace kd
