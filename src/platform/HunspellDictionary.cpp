#include "platform/HunspellDictionary.h"

#include "platform/SpellingModule.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QHash>
#include <QStandardPaths>

#include <chrono>
#include <future>
#include <mutex>

namespace kd {

namespace {

// The dictionaries of the run, each opened once: a German one takes a fifth of a second.
struct Opened
{
    std::mutex mutex;
    QHash<QString, std::shared_future<HunspellDictionary::Shared>> dictionaries;
};

// Kept to the process's end: a dictionary closed by the static destructors would call into a
// module whose own statics may be gone by then. The program waits for an opening under way as
// it ends instead.
Opened &opened()
{
    static Opened *all = [] {
        qAddPostRoutine([] {
            Opened &all = opened();
            const std::lock_guard lock(all.mutex);
            for (const auto &dictionary : std::as_const(all.dictionaries))
                dictionary.wait_for(std::chrono::minutes(5));
        });
        return new Opened;
    }();
    return *all;
}

std::shared_future<HunspellDictionary::Shared> opening(const QString &language, std::launch where)
{
    Opened &all = opened();
    const std::lock_guard lock(all.mutex);
    if (const auto found = all.dictionaries.constFind(language); found != all.dictionaries.cend()) {
        switch (found->wait_for(std::chrono::seconds(0))) {
        case std::future_status::timeout: // opening
            return *found;
        case std::future_status::deferred: // to be opened by the first to ask, unless it is ahead
            if (where == std::launch::deferred)
                return *found;
            break;
        case std::future_status::ready: // a failed opening is tried again: a dictionary installed since is found
            if (found->get())
                return *found;
            break;
        }
    }
    std::shared_future<HunspellDictionary::Shared> future = std::async(where, [language]() -> HunspellDictionary::Shared {
        auto dictionary = HunspellDictionary::open(language);
        if (!dictionary)
            return Unexpected<DictionaryError>{dictionary.error()};
        return std::shared_ptr<HunspellDictionary>(std::move(*dictionary));
    }).share();
    all.dictionaries.insert(language, future);
    return future;
}

} // namespace

HunspellDictionary::~HunspellDictionary() = default;

QStringList HunspellDictionary::folders()
{
    QStringList list = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("hunspell"),
                                                 QStandardPaths::LocateDirectory);
    const QString system = QStringLiteral("/usr/share/hunspell");
    if (!list.contains(system) && !list.contains(system + u'/'))
        list << system;
    return list;
}

Expected<std::unique_ptr<HunspellDictionary>, DictionaryError> HunspellDictionary::open(const QString &language,
                                                                                        const QString &moduleFile)
{
    const auto fail = [&language](DictionaryError::Code code, const QString &encoding = {}) {
        return Unexpected<DictionaryError>{{code, language, encoding, {}}};
    };
    // Only a plain language tag names files; nothing from outside becomes a path.
    static const QRegularExpression tag(QStringLiteral("^[a-z]{2,3}_[A-Z]{2}$"));
    if (!tag.match(language).hasMatch())
        return fail(DictionaryError::Code::UnknownLanguage);
    for (const QString &folder : folders()) {
        const QString aff = QDir(folder).filePath(language + u".aff");
        const QString dic = QDir(folder).filePath(language + u".dic");
        if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile())
            continue;
        const auto module = ProgramModule::load<SpellingModule::Entry>(moduleFile);
        if (!module)
            return Unexpected<DictionaryError>{{DictionaryError::Code::Unavailable, language, {}, module.error()}};
        std::unique_ptr<HunspellDictionary> dictionary(new HunspellDictionary);
        dictionary->m_hunspell = (*module)->open(aff, dic);
        const QString encoding = QString::fromLatin1(dictionary->m_hunspell->encoding()).toUpper();
        if (encoding.contains(u"8859-1") || encoding.contains(u"88591"))
            dictionary->m_latin1 = true;
        else if (encoding != u"UTF-8" && encoding != u"UTF8")
            return fail(DictionaryError::Code::UnknownEncoding, encoding);
        return dictionary;
    }
    return fail(DictionaryError::Code::NotInstalled);
}

HunspellDictionary::Shared HunspellDictionary::shared(const QString &language)
{
    // Deferred: a dictionary nobody asked for ahead opens on the calling thread.
    return opening(language, std::launch::deferred).get();
}

void HunspellDictionary::openAhead(const QString &language)
{
    opening(language, std::launch::async);
}

bool HunspellDictionary::isOpen(const QString &language)
{
    Opened &all = opened();
    const std::lock_guard lock(all.mutex);
    const auto found = all.dictionaries.constFind(language);
    return found != all.dictionaries.cend() && found->wait_for(std::chrono::seconds(0)) == std::future_status::ready
        && found->get();
}

std::string HunspellDictionary::encode(const QString &word) const
{
    return m_latin1 ? word.toLatin1().toStdString() : word.toUtf8().toStdString();
}

QString HunspellDictionary::decode(const std::string &bytes) const
{
    return m_latin1 ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                    : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

bool HunspellDictionary::isCorrect(const QString &word)
{
    // A word that the dictionary's code page cannot hold is not in it.
    if (m_latin1 && QString::fromLatin1(word.toLatin1()) != word)
        return false;
    return m_hunspell->spell(encode(word));
}

QStringList HunspellDictionary::suggestions(const QString &word)
{
    if (m_latin1 && QString::fromLatin1(word.toLatin1()) != word)
        return {};
    QStringList list;
    for (const std::string &suggestion : m_hunspell->suggest(encode(word)))
        list << decode(suggestion);
    return list;
}

} // namespace kd
