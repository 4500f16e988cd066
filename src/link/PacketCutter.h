// Cuts the received byte stream into packets: the bytes between STX and ETX, without them.
// A new STX restarts the packet; bytes outside a packet are dropped; a packet that grows past
// the cap is dropped whole, so a lost ETX cannot make the buffer grow without end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class PacketCutter {
public:
    explicit PacketCutter(std::size_t tailleMax = 256) : tailleMax_(tailleMax) {}

    // Feeds received bytes; answers the packets completed by them, in order.
    std::vector<std::string> Ajoute(std::string_view octets);
    void Reset();

private:
    std::size_t tailleMax_;
    std::string courant_;
    bool dansPaquet_ = false;
};
