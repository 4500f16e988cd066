/*
 * Matches each diagnostic packet against a fixed table of tags and exact lengths. It raises one
 * atomic flag per tag and keeps the full text of the IO, EO and COR replies. The decoders then
 * parse the kept IO and EO texts into the window's arrays.
 */
#include "Pl_analyseframe.h"

#include "KorvaneTools.h"

// Lengths include the tag: "IO" at 11 is the tag plus nine slot characters, and "EO" at 38 is the
// tag plus 36 hex digits. Tags of equal length, such as "IO" and "IN", are told apart by prefix.
const TPL_AnalyseFrame::Entree TPL_AnalyseFrame::kTable[NbTags] = {
    {"X", 1},    {"IO", 11},  {"IN", 11},  {"VO", 26},  {"VN", 26},  {"@O", 2},  {"@N", 2},
    {"NO", 10},  {"NN", 10},  {"SO", 6},   {"SN", 6},   {"RO", 6},   {"RN", 6},  {"YO", 2},
    {"YN", 2},   {"GO", 2},   {"GN", 2},   {"HO", 2},   {"HN", 2},   {"BO", 8},  {"BN", 8},
    {"EO", 38},  {"EN", 38},  {"ZO", 2},   {"ZN", 2},   {"UO", 10},  {"UN", 10}, {"MO", 25},
    {"MN", 25},  {"WO", 3},   {"WN", 3},   {"2", 34},   {"TC", 4},   {"COW", 3}, {"CNW", 3},
    {"COR", 35}, {"CNR", 35},
};

namespace {

// Status flags of an output byte, in the order the diagnostic frames show them.
constexpr std::uint8_t kMasquesFlags[6] = {0x01, 0x20, 0x80, 0x40, 0x02, 0x08};

} // namespace

TPL_AnalyseFrame::TPL_AnalyseFrame()
{
    RazFlags();
}

void TPL_AnalyseFrame::RazFlags()
{
    for (auto& f : flags_)
        f.store(0);
}

int TPL_AnalyseFrame::IndexDuTag(std::string_view tag)
{
    for (int i = 0; i < NbTags; ++i)
        if (tag == kTable[i].tag)
            return i;
    return -1;
}

bool TPL_AnalyseFrame::TesteEntete(std::string_view paquet, std::string_view tag, int longueur,
                                   std::atomic<std::uint8_t>& drapeau)
{
    if (paquet.size() != static_cast<std::size_t>(longueur) || paquet.substr(0, tag.size()) != tag)
        return false;
    drapeau.store(1);
    return true;
}

bool TPL_AnalyseFrame::AnalyseTrame(std::string_view paquet)
{
    // The first entry whose tag and length both match wins. A packet matching none answers false
    // and leaves every flag and kept text unchanged.
    for (int i = 0; i < NbTags; ++i) {
        // The kept text is stored before the flag goes up: the worker reads it once it sees
        // the flag.
        if (paquet.size() != static_cast<std::size_t>(kTable[i].longueur)
            || paquet.substr(0, std::string_view(kTable[i].tag).size()) != kTable[i].tag)
            continue;
        if (i == IO)
            texteIO_ = std::string(paquet);
        else if (i == EO)
            texteEO_ = std::string(paquet);
        else if (i == COR)
            texteCOR_ = std::string(paquet);
        return TesteEntete(paquet, kTable[i].tag, kTable[i].longueur, flags_[i]);
    }
    return false;
}

void TPL_AnalyseFrame::DecodeTrameIO(std::uint8_t presence[9]) const
{
    // Slot characters start after the two tag characters; a slot past the end of the kept text, or
    // any character other than 'O', reads as absent.
    const std::string_view slots = texteIO_.size() > 2 ? std::string_view(texteIO_).substr(2)
                                                       : std::string_view();
    for (std::size_t i = 0; i < 9; ++i)
        presence[i] = (i < slots.size() && slots[i] == 'O') ? 1 : 0;
}

bool TPL_AnalyseFrame::DecodeTrameEO(std::uint8_t* idModule, std::uint8_t etatsSorties[32],
                                     std::uint8_t flagsSorties[32][6],
                                     std::uint16_t analogiques[4], std::uint8_t touches[42],
                                     std::uint8_t voyants[42]) const
{
    if (texteEO_.size() < 2)
        return false;
    const std::string_view t = std::string_view(texteEO_).substr(2);
    // Gives an empty view for a field that runs past the end of the text.
    auto champ = [&t](std::size_t pos, std::size_t n) {
        return pos + n <= t.size() ? t.substr(pos, n) : std::string_view();
    };
    unsigned char id = 0, page = 0;
    if (!HexVersOctet(champ(0, 2), &id))
        return false;
    *idModule = id;
    if (!HexVersOctet(champ(2, 2), &page))
        return false;

    auto valeurs = [&]() {
        for (int v = 0; v < 4; ++v) {
            int mot = 0;
            if (!HexVersMot(champ(4 + 4 * v, 4), &mot))
                return false;
            analogiques[v] = static_cast<std::uint16_t>(mot);
        }
        return true;
    };

    // Ids 0 to 4 carry 32 outputs on pages 0 and 1, 16 bytes each, and the four analogue words on
    // page 2 and up. Ids 5 and 6 carry 42 inputs on pages 0 to 2, the last with 10, and the words
    // from page 3. A higher id answers false with *idModule already written.
    if (id <= 4) {
        if (page >= 2)
            return valeurs();
        for (int k = 0; k < 16; ++k) {
            unsigned char b = 0;
            if (!HexVersOctet(champ(4 + 2 * k, 2), &b))
                return false;
            const int sortie = page * 16 + k;
            // Bit 0x04 is the state: for b = 0x25 it is 1, and the six flags read 1, 1, 0, 0, 0, 0
            // in kMasquesFlags order.
            etatsSorties[sortie] = (b & 0x04) ? 1 : 0;
            for (int f = 0; f < 6; ++f)
                flagsSorties[sortie][f] = (b & kMasquesFlags[f]) ? 1 : 0;
        }
        return true;
    }
    if (id <= 6) {
        if (page >= 3)
            return valeurs();
        const int nombre = page == 2 ? 10 : 16;
        for (int j = 0; j < nombre; ++j) {
            unsigned char b = 0;
            if (!HexVersOctet(champ(4 + 2 * j, 2), &b))
                return false;
            const int entree = page * 16 + j;
            touches[entree] = (b & 0x04) ? 1 : 0;
            // The top three bits pick the light: 0x00 gives 1, 0x20 gives 0, any other value 2.
            // For example, b = 0x25 gives touch 1 and light 0.
            const int haut = b & 0xE0;
            voyants[entree] = haut == 0x00 ? 1 : (haut == 0x20 ? 0 : 2);
        }
        return true;
    }
    return false;
}
