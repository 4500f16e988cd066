/*
 * Reads a pad file only after the origin check accepts the very bytes that were read, then keeps
 * the parsed text in memory. From that text it builds two lists of pad names in the chosen
 * language, one for 6-key pads and one for 10-key pads, plus the section number behind each list
 * row. GetFichierPad and GetIndexPad return nothing until a ChargePads call has succeeded. After
 * that they read the stored text, never the file. The row/section translations and PourRegles use
 * the section vectors that ChargePads fills.
 */
#include "Pl_gestionpads.h"

#include "ModelText.h"

#include "OriginCheck.h"
#include "Pictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

std::string Section(int genre, int n)
{
    // Kind 1 selects "PAD10_" and every other value selects "PAD6_", so (1, 3) gives "PAD10_3" and
    // (0, 3) gives "PAD6_3".
    return (genre == 1 ? "PAD10_" : "PAD6_") + std::to_string(n);
}

const char* CleLangue(int langue)
{
    switch (langue) {
    case 1: return "ENGLISH";
    case 2: return "GERMAN";
    case 3: return "ITALIAN";
    case 4: return "SPANISH";
    // Any other language number, including 0 and negative ones, falls back to the French key.
    default: return "FRENCH";
    }
}

} // namespace

TPL_GestionPads::TPL_GestionPads(QObject* owner) : QObject(owner) {}

int TPL_GestionPads::ChargePads(const std::string& chemin, int langue)
{
    // Check and read the same bytes, so what is listed is what was accepted.
    std::ifstream f(chemin, std::ios::binary);
    // An unreadable or refused file returns 0 before any member is touched, so a file accepted
    // earlier stays in use.
    if (!f)
        return 0;
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!TOriginCheck::IsKorvaneText(octets))
        return 0;

    // From here every earlier name, list and section number is replaced by the new file's.
    CheminPads = chemin;
    ini_ = TIniFile();
    ini_.Parse(octets);
    charge_ = true;
    ListePad6.clear();
    ListePad10.clear();
    sections6_.clear();
    sections10_.clear();

    const char* cle = CleLangue(langue);
    // Kind 0 fills the 6-key list and kind 1 the 10-key list. Each scan stops at the first missing
    // number, so with PAD6_0 and PAD6_2 present only section 0 is seen.
    for (int genre = 0; genre <= 1; ++genre) {
        QStringList& liste = Genre10(genre) ? ListePad10 : ListePad6;
        std::vector<int>& sections = Genre10(genre) ? sections10_ : sections6_;
        for (int n = 0; ini_.SectionExists(Section(genre, n)); ++n) {
            if (auto nom = ini_.Value(Section(genre, n), cle)) {
                liste.append(DepuisModele(*nom));
                // If PAD6_1 lacks the language key, sections6_ becomes {0, 2, ...}, and list row 1
                // then stands for section 2.
                sections.push_back(n);
            }
        }
    }
    return 1;
}

int TPL_GestionPads::ChargePadsProgramme(int langue)
{
    return ChargePads(ProgramFile("Images\\Touches\\Pads.ini").toStdString(), langue);
}

std::string TPL_GestionPads::GetFichierPad(int n, int genre) const
{
    if (!charge_ || n < 0)
        return {};
    // A negative number gives an empty name without asking the ini. A missing section or key gives
    // the empty default passed here.
    return ini_.ReadString(Section(genre, n), "FILENAME", std::string());
}

int TPL_GestionPads::GetIndexPad(const std::string& nom, int genre) const
{
    if (!charge_)
        return -1;
    // Every existing section is scanned, including those left out of the list for lacking a name
    // in the chosen language.
    for (int n = 0; ini_.SectionExists(Section(genre, n)); ++n) {
        auto v = ini_.Value(Section(genre, n), "FILENAME");
        if (v && *v == nom)
            return n;
    }
    return -1;
}

const QStringList& TPL_GestionPads::GetListePads(int genre) const
{
    return Genre10(genre) ? ListePad10 : ListePad6;
}

int TPL_GestionPads::SectionDeLigne(int ligne, int genre) const
{
    const std::vector<int>& s = Genre10(genre) ? sections10_ : sections6_;
    // With three listed rows, row 3 or row -1 gives -1.
    return (ligne >= 0 && ligne < static_cast<int>(s.size())) ? s[ligne] : -1;
}

int TPL_GestionPads::LigneDeSection(int section, int genre) const
{
    const std::vector<int>& s = Genre10(genre) ? sections10_ : sections6_;
    // Linear search that returns the first row holding that section.
    auto it = std::find(s.begin(), s.end(), section);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

TPadsQuarnel TPL_GestionPads::PourRegles(int genre) const
{
    TPadsQuarnel pads;
    for (int section : Genre10(genre) ? sections10_ : sections6_) {
        std::string fichier = GetFichierPad(section, genre);
        // The page finds a pad by the first section that names its picture.
        if (GetIndexPad(fichier, genre) == section)
            pads.reconnus.push_back(fichier);
        // Each listed section adds its file to fichiers, even a repeated one, so fichiers stays
        // aligned with the list rows. If sections 2 and 5 both name "a.bmp", only section 2 adds
        // it to reconnus. A section with no FILENAME never matches, since GetIndexPad returns -1
        // for it.
        pads.fichiers.push_back(std::move(fichier));
    }
    return pads;
}
