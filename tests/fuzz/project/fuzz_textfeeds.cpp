// libFuzzer entry: any bytes are read as the texts the program gets from elsewhere: the update
// server's version text, the job feed, and the user's word list.
#include "Scratch.h"
#include "frame/jobfeed/JobFeed.h"
#include "output/PersonalWordList.h"
#include "updater/VersionText.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString wordListPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_textfeeds";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    wordListPath = scratchDir().filePath(QStringLiteral("Wörterbuch.txt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<kd::VersionsText> text = kd::VersionsText::parse(bytes))
        (void)kd::UpdateOffer::evaluate(*text, QStringLiteral("2012.4.3"), QStringLiteral("2012"), 0);
    (void)kd::ProgramVersion::parse(QString::fromLatin1(bytes));
    (void)kd::JobFeed::parse(bytes);

    QFile file(wordListPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    // Looked up only: an added word is written to the disk for good, far too slow for each run.
    const QString word = QString::fromLatin1(bytes.left(12)).simplified().section(u' ', 0, 0);
    (void)kd::PersonalWordList(wordListPath).contains(word);
    return 0;
}
