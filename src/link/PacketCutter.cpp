/*
 * Cuts packets with a three-way test per byte; the only state kept between calls is the partial
 * packet and whether one is open.
 */
#include "PacketCutter.h"

namespace {
constexpr char kDebut = 0x02;
constexpr char kFin = 0x03;
} // namespace

std::vector<std::string> PacketCutter::Ajoute(std::string_view octets)
{
    std::vector<std::string> paquets;
    for (char c : octets) {
        if (c == kDebut) {
            courant_.clear();
            dansPaquet_ = true;
        } else if (!dansPaquet_) {
            continue;
        } else if (c == kFin) {
            paquets.push_back(courant_);
            courant_.clear();
            dansPaquet_ = false;
        } else if (courant_.size() >= tailleMax_) {
            courant_.clear();
            dansPaquet_ = false;
        } else {
            courant_ += c;
        }
    }
    return paquets;
}

void PacketCutter::Reset()
{
    courant_.clear();
    dansPaquet_ = false;
}
