/*
 * Gives the fuzz targets their shared setup, run once through Prepare: a private temporary folder
 * removed at exit, silenced libxml2 errors, and a prompt that never waits for a person. Ecrit and
 * Parametres both call Prepare first, so any target may call them in any order. Echec ends the run
 * with abort.
 */
#include "FuzzCommon.h"

#include "Prompt.h"
#include "XmlSeal.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fuzz {

namespace {

// Answers every dialog with a fixed choice so no input blocks the run; the file and folder pickers
// give an empty path.
class PromptMuet : public IPrompt {
public:
    PromptAnswer Message(const std::string&, const std::string&, PromptButtons b, PromptIcon) override
    {
        switch (b) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
        case PromptButtons::RetryCancel: return PromptAnswer::Retry;
        case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
        default: return PromptAnswer::Ok;
        }
    }
    std::string OpenFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string SaveFileName(const std::string&, const std::string&, const std::string&, const std::string&) override
    {
        return {};
    }
    std::string FolderName(const std::string&, const std::string&) override { return {}; }
};

// Drops every libxml2 message.
void Muet(void*, const char*, ...) {}

// A function-local static, set by Prepare and read again by Nettoie at exit.
std::string& Scratch()
{
    static std::string dossier;
    return dossier;
}

void Nettoie()
{
    std::error_code ec;
    if (!Scratch().empty())
        std::filesystem::remove_all(Scratch(), ec);
}

} // namespace

void Prepare()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    std::string modele = (std::filesystem::temp_directory_path() / "qtrfuzz-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place, hence the writable buffer.
    if (::mkdtemp(modele.data()) == nullptr)
        Echec("no scratch folder");
    Scratch() = modele;
    std::atexit(Nettoie);
    xmlSetGenericErrorFunc(nullptr, Muet);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    static PromptMuet prompt;
    SetPrompt(&prompt);
}

std::string Ecrit(const std::string& nom, std::string_view octets)
{
    Prepare();
    const std::string chemin = Scratch() + "/" + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

const std::string& Parametres()
{
    // Runs once: the map is copied into the scratch folder and sealed there, and an empty read or
    // a seal result other than 1 stops the run.
    static const std::string chemin = [] {
        std::ifstream in(std::string(QTR_SOURCE_DIR) + "/datas/Parameters.xml", std::ios::binary);
        const std::string texte{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string p = Ecrit("Parameters.xml", texte);
        if (texte.empty() || TGestionSignXml().Lock_XML_KorvaneFile(p) != 1)
            Echec("cannot seal the parameter map");
        return p;
    }();
    return chemin;
}

void Echec(const char* quoi)
{
    std::fprintf(stderr, "fuzz: %s\n", quoi);
    // abort makes the fuzzer record the input as a crash.
    std::abort();
}

} // namespace fuzz
