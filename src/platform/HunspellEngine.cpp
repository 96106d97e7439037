// The dictionaries through hunspell, built into the module the program loads with its first
// dictionary (SpellingModule); the program's side is HunspellDictionary.
#include "platform/ModuleBuild.h"
#include "platform/SpellingModule.h"

#include <QFile>

#include <hunspell.hxx>

namespace kd {

namespace {

class HunspellFiles : public HunspellEngine
{
public:
    HunspellFiles(const QString &affFile, const QString &dicFile)
        : m_hunspell(QFile::encodeName(affFile).constData(), QFile::encodeName(dicFile).constData())
    {
    }

    QByteArray encoding() const override { return QByteArray(m_hunspell.get_dict_encoding().c_str()); }
    bool spell(const std::string &word) override { return m_hunspell.spell(word); }
    std::vector<std::string> suggest(const std::string &word) override { return m_hunspell.suggest(word); }

private:
    Hunspell m_hunspell;
};

std::unique_ptr<HunspellEngine> openFiles(const QString &affFile, const QString &dicFile)
{
    return std::make_unique<HunspellFiles>(affFile, dicFile);
}

} // namespace

} // namespace kd

// The module's one export: the program finds the dictionaries through it (ProgramModule::load).
extern "C" Q_DECL_EXPORT const kd::SpellingModule::Entry *kd_spelling_module_entry()
{
    static const kd::SpellingModule::Entry entry{kd::ModuleBuild, &kd::openFiles};
    return &entry;
}
