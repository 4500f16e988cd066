// Reply analyser of the diagnostic window: recognises a packet (the characters between STX
// and ETX) by tag and exact length, raises that tag's flag and keeps the last network-status,
// module-state and configuration-read replies for decoding.
//
// Threads: all of it runs in the diagnostic's polling worker: its receive pump hands each
// packet to AnalyseTrame, and the same thread reads and clears the flags and calls the
// decoders after it has seen the matching flag set.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

class TPL_AnalyseFrame {
public:
    // Index of each tag's flag, in the order the tags are tried.
    enum Tag {
        X, IO, IN, VO, VN, AtO, AtN, NO, NN, SO, SN, RO, RN, YO, YN, GO, GN, HO, HN, BO, BN,
        EO, EN, ZO, ZN, UO, UN, MO, MN, WO, WN, Deux, TC, COW, CNW, COR, CNR, NbTags
    };
    struct Entree {
        const char* tag;
        int longueur; // characters between STX and ETX
    };
    static const Entree kTable[NbTags];

    TPL_AnalyseFrame();

    void RazFlags();
    bool AnalyseTrame(std::string_view paquet);
    // True, with `drapeau` set to 1, when `paquet` begins with `tag` and has `longueur`
    // characters.
    static bool TesteEntete(std::string_view paquet, std::string_view tag, int longueur,
                            std::atomic<std::uint8_t>& drapeau);

    std::atomic<std::uint8_t>& Flag(Tag t) { return flags_[t]; }
    std::uint8_t FlagValue(Tag t) const { return flags_[t].load(); }
    // Index of a tag text in the table, -1 when unknown.
    static int IndexDuTag(std::string_view tag);

    // Last replies kept whole, tag included.
    const std::string& TexteIO() const { return texteIO_; }
    const std::string& TexteEO() const { return texteEO_; }
    const std::string& TexteCOR() const { return texteCOR_; }

    // Presence of the nine bus slots from the kept "IO" reply: 1 present, 0 absent.
    void DecodeTrameIO(std::uint8_t presence[9]) const;
    // Decodes the kept "EO" reply into the diagnostic window's arrays; only the entries of
    // the decoded page change. False when the reply cannot be decoded (entries decoded
    // before the first bad digit keep their new values).
    bool DecodeTrameEO(std::uint8_t* idModule, std::uint8_t etatsSorties[32],
                       std::uint8_t flagsSorties[32][6], std::uint16_t analogiques[4],
                       std::uint8_t touches[42], std::uint8_t voyants[42]) const;

private:
    std::atomic<std::uint8_t> flags_[NbTags];
    std::string texteIO_, texteEO_, texteCOR_;
};
