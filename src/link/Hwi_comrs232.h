// Framed request/response over an open serial port. The caller owns the port (opened, named
// and set to the right character format) and, for the event-driven call, the event and the
// flag bytes; these functions keep no state between calls and never open or close the port.
// Texts are byte strings, one byte per character.
#pragma once

#include "SerialPort.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr char kSTX = 0x02;
constexpr char kETX = 0x03;
constexpr char kACK = 0x06;

// STX, text, ETX, then two upper-case hex digits of the exclusive-or of the text's bytes.
std::string ConstruitTrame(std::string_view texte);

// Sends `texte` and expects `attendu` within `delaiPremierOctet` ms for the first byte and
// the completion window for the rest. Framed: both are framed and the reply is ACK + frame.
// Answers 1 when exactly the expected bytes came, else 0.
int EnvoieCommande(SerialPort& port, std::string_view texte, std::string_view attendu,
                   int delaiPremierOctet, bool encadre);

// Sends `requete` (framed or not) and awaits ACK + frame of (`tag` + `nbDonnees` hex
// characters). Answers 1 and the data characters in `donnees` when such a reply came with
// valid check digits; else 0 and `donnees` unchanged.
int EnvoieRequete(SerialPort& port, std::string_view requete, std::string_view tag,
                  int nbDonnees, int delaiPremierOctet, bool encadre, std::string* donnees);

// Sends `texte` and accepts reply 1, 2 or 3, or any reply longer than `longueurMin` bytes
// that is not the refusal. Framed: the text and the four replies are framed (ACK + frame).
int EnvoieCommandeChoix(SerialPort& port, std::string_view texte, std::string_view reponse1,
                        std::string_view reponse2, std::string_view reponse3,
                        std::string_view refus, int longueurMin, int delaiPremierOctet,
                        bool encadre);

// Sends the frame of `commande` without clearing the buffers (the replies are read by the
// port's packet handler, which sets the flags and then the event). Answers 1, 2 or 3 for
// the first of flags A, B, C found set, 0 on time-out or when none is set. Null flags are
// allowed.
int EnvoieCommandeEvenement(SerialPort& port, std::string_view commande,
                            ManualResetEvent& evenement, std::atomic<std::uint8_t>* drapeauA,
                            std::atomic<std::uint8_t>* drapeauB,
                            std::atomic<std::uint8_t>* drapeauC, int delai);

// Waits at most `delai` ms for `evenement`; true when it came. The diagnostic worker passes
// one that reads the port meanwhile, so the replies reach its packet handler in the thread
// that owns the port.
using AttenteEvenement = std::function<bool(ManualResetEvent& evenement, int delai)>;

// The same, waiting through `attente` instead of a plain wait on the event.
int EnvoieCommandeEvenement(SerialPort& port, std::string_view commande,
                            ManualResetEvent& evenement, std::atomic<std::uint8_t>* drapeauA,
                            std::atomic<std::uint8_t>* drapeauB,
                            std::atomic<std::uint8_t>* drapeauC, int delai,
                            const AttenteEvenement& attente);
